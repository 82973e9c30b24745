/*
 * Times the bot's play in a window, then runs the programs that lie beside this one and prints
 * ratios and raw figures as one line of JSON. The window is closed before the others start, so it
 * does not take processor time from them. Each of them reports through the last JSON object it
 * prints. A bare-loop or hook-bench that is not there leaves its figures null instead of stopping
 * the run.
 */
#include "Bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Bot.h"
#include "app/Launch.h"
#include "engine/window/App.h"
#include "game/content/HotUpdate.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kFixedStartWaits = 3;  // the first start's loading screen holds this long on purpose
constexpr int kBenchLevels = 3;
constexpr double kMostWindowSeconds = 240;
// The headless run plays up to the second count and samples memory at both, so what the first 100
// levels allocate stays out of the growth.
constexpr int kGrowthFrom = 100, kGrowthTo = 620;
constexpr int kIdleSeconds = 10;  // on the home screen, at the frame cap, against the bare loop held the same

// User and system time of the whole process so far, every thread (the driver's too) counted.
double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// The CPU time that frames of the screen now shown take over some seconds of real time, untouched.
double IdleCpuSeconds(double seconds) {
    // RunFrame is called directly, not through the bot, so no tap is made and the bot's frame
    // count stands still meanwhile.
    double cpuBefore = CpuSeconds();
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) engine::App::RunFrame();
    return CpuSeconds() - cpuBefore;
}

// Seconds since this process started.
double SinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or a closing one, so
    // reading starts after the last. Skipping two characters makes the state, field 3, the first
    // word read.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    long long startTicks = 0;
    // Field 22 is the start time in clock ticks since boot.
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) startTicks = std::stoll(field);
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    // With an uptime of 500 s and a start at tick 49,700, at 100 ticks a second, the process is 3
    // s old.
    return uptime - double(startTicks) / double(sysconf(_SC_CLK_TCK));
}

// VmHWM is the kernel's high-water mark in kB, so memory already given back still counts. Without
// such a line the result is 0.
double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Takes a copy, so sorting leaves the caller's frames in order. The rank is rounded to the
// nearest: of 5 values, 0.5 gives index 2 and 0.99 gives index 4.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

// The last line of a program's output that parses as a JSON object.
std::optional<Json> LastJsonLine(const std::string& command) {
    // popen goes through the shell, which is what lets the callers put redirections in the
    // command.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::array<char, 4096> buffer;
    std::string out;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
    std::optional<Json> last;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that is not JSON yields a discarded value, which is
        // no object, so log lines between the results are passed over.
        Json j = Json::parse(line, nullptr, false);
        if (j.is_object()) last = j;
    }
    return last;
}

// No value becomes JSON null. Otherwise 1.2345 with 2 digits goes through 123.45 and 123 to 1.23.
Json Number(std::optional<double> v, int digits) {
    if (!v) return nullptr;
    double k = std::pow(10.0, digits);
    return std::round(*v * k) / k;
}

}  // namespace

int Bench::Run(const char* self) {
    fs::path folder = fs::path(self).parent_path();
    // The process id keeps runs side by side apart, and clearing the folder first makes each run
    // start from an empty profile.
    fs::path profile = fs::temp_directory_path() / fmt::format("playtest-bench-{}", getpid());
    fs::remove_all(profile);
    Options options;
    options.profile = profile;
    options.seed = 1;
    engine::AppOptions app;
    app.viewWidth = 540;
    app.viewHeight = 960;
    Launch launch;
    if (int rc = launch.Open(options, app)) {
        launch.Close();
        return rc;
    }

    // In the window: frames of play (and of the panels met), busy time only, the hold excluded.
    Bot bot(1, {});
    std::optional<double> startSeconds, idleCpu;
    std::vector<double> playFrames, allFrames;
    auto begin = std::chrono::steady_clock::now();
    while (bot.LevelsWon() < kBenchLevels && !bot.Stuck()) {
        Bot::Screen screen = bot.Look();
        // The home screen counts once the loading screen has gone.
        bool loading = engine::Scene::Current().FindObjectOfType<HotUpdate>() != nullptr;
        // Taken once, before the bot's first action on the home screen. The start time is read
        // before the idle measurement, which would otherwise add its 10 seconds.
        if (!startSeconds && screen == Bot::Screen::Home && !loading) {
            startSeconds = SinceProcessStart();
            idleCpu = IdleCpuSeconds(kIdleSeconds);
        }
        // busySeconds is a running total, so the difference around one call is that frame's share.
        double before = engine::App::stats().busySeconds;
        bot.PlayFrame();
        double ms = (engine::App::stats().busySeconds - before) * 1000;
        if (screen == Bot::Screen::Play) playFrames.push_back(ms);
        // Panels count towards the 99th percentile but not the median, which stays a figure of
        // play alone.
        if (screen == Bot::Screen::Play || screen == Bot::Screen::Panel) allFrames.push_back(ms);
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() > kMostWindowSeconds) break;
    }
    double rss = PeakRssMb();
    launch.Close();
    fs::remove_all(profile);

    std::optional<Json> bare, bareIdle, hook;
    if (fs::exists(folder / "bare-loop")) {
        bare = LastJsonLine((folder / "bare-loop").string());
        bareIdle = LastJsonLine(fmt::format("{} --cap {} --seconds {}", (folder / "bare-loop").string(),
                                            int(engine::App::kFrameRate), kIdleSeconds));
    }
    // The hook bench's own timing rounds only: its Google Benchmark tables add nothing here.
    if (fs::exists(folder / "hook-bench"))
        hook = LastJsonLine(fmt::format("{} --benchmark_filter=^$ 2>/dev/null", (folder / "hook-bench").string()));
    std::optional<Json> headless = LastJsonLine(fmt::format("{} --levels {} --seed 1 --rss-at {} 2>/dev/null",
                                                            (folder / "playtest").string(), kGrowthTo, kGrowthFrom));

    double median = Percentile(playFrames, 0.5), p99 = Percentile(allFrames, 0.99);
    // A program that gave no result, a key it lacks and a value that is no number all end as an
    // empty optional, which Number prints as null.
    auto field = [](const std::optional<Json>& j, const char* key) -> std::optional<double> {
        if (!j || !j->contains(key) || !(*j)[key].is_number()) return std::nullopt;
        return (*j)[key].get<double>();
    };
    std::optional<double> bareMedian = field(bare, "median_ms"), bareRss = field(bare, "peak_rss_mb");
    // This JSON type keeps its keys sorted, so the printed order is alphabetical, not the order of
    // these assignments.
    Json out;
    // A median of 1.2 ms against 0.4 ms for the bare loop gives 3. A bare median of zero gives
    // null, so nothing is divided by it.
    out["frame_ratio"] = bareMedian && *bareMedian > 0 ? Number(median / *bareMedian, 2) : Json(nullptr);
    out["frame_p99_ratio"] = bareMedian && *bareMedian > 0 ? Number(p99 / *bareMedian, 2) : Json(nullptr);
    out["rss_over_bare_mb"] = bareRss ? Number(rss - *bareRss, 1) : Json(nullptr);
    std::optional<double> bareCpu = field(bareIdle, "cpu_seconds");
    out["idle_cpu_ratio"] = idleCpu && bareCpu && *bareCpu > 0 ? Number(*idleCpu / *bareCpu, 2) : Json(nullptr);
    // A home screen reached 4.25 s after the process started is reported as 1.25.
    out["start_over_waits_s"] = startSeconds ? Number(*startSeconds - kFixedStartWaits, 2) : Json(nullptr);
    std::optional<double> sim, growth;
    if (headless && (*headless)["wall_seconds"].get<double>() > 0)
        sim = (*headless)["game_seconds"].get<double>() / (*headless)["wall_seconds"].get<double>();
    if (headless && headless->contains("rss_at_from") && headless->contains("rss_at_to") &&
        (*headless)["rss_at_from"].is_number() && (*headless)["rss_at_to"].is_number())
        growth = (*headless)["rss_at_to"].get<double>() - (*headless)["rss_at_from"].get<double>();
    out["sim_speed"] = Number(sim, 1);
    out["rss_growth_mb"] = Number(growth, 2);
    out["hook_ns"] = Number(field(hook, "hook_ns"), 3);
    out["frame_median_ms"] = Number(median, 3);
    out["frame_p99_ms"] = Number(p99, 3);
    out["rss_mb"] = Number(rss, 1);
    out["bare_median_ms"] = Number(bareMedian, 3);
    out["bare_rss_mb"] = Number(bareRss, 1);
    out["idle_cpu_s"] = Number(idleCpu, 3);
    out["bare_idle_cpu_s"] = Number(bareCpu, 3);
    out["levels_in_window"] = bot.LevelsWon();
    fmt::print("{}\n", out.dump());
    return 0;
}
