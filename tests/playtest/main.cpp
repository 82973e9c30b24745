// The playtest bot's program: plays the real game headless against the stand-ins on a temporary
// profile, and ends with one line of JSON; non-zero on a fault or when stuck.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "Bench.h"
#include "Bot.h"
#include "app/Launch.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/core/Util.h"
#include "standin/host/StandinHost.h"

namespace {

namespace fs = std::filesystem;

// The monkey starts from these stored levels, one per seed.
constexpr int kMonkeyLevels[] = {1, 2, 3, 6, 11, 16, 40, 100, 300, 609};
// At 60 frames a second this is about one skip in 67 s of game time.
constexpr int kDaySkipChance = 4000;        // one frame in this many moves the clock to the next day
constexpr int kDailyLimitFrames = 60 * 20;  // at the daily limit this long, the bot comes back tomorrow

// The kernel gives these fields in kB, so "VmRSS: 204800 kB" comes back as 200. A missing field or
// an unreadable file gives 0.
double RssMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return 0;
}

// VmHWM is the highest resident size the process has reached, so it can be read at the end without
// sampling on the way.
double PeakRssMb() {
    return RssMb("VmHWM:");
}

// The game's clock follows game time from a fixed ordinary day (the backgrounds change at
// Christmas), and days can be skipped.
struct GameClock {
    const Bot* bot = nullptr;
    int days = 0;
    // Time comes from the frames played, not from the machine's speed, so equal runs see equal
    // times. After 3600 frames and one skipped day it reads one minute past ten on the day after
    // the start.
    std::chrono::system_clock::time_point Now() const {
        auto start = std::chrono::sys_days(std::chrono::year(2024) / 6 / 10) + std::chrono::hours(10);
        auto played = std::chrono::milliseconds(bot ? int64_t(bot->GameSeconds() * 1000) : 0);
        return std::chrono::system_clock::time_point(start) + played + std::chrono::hours(24 * days);
    }
};

}  // namespace

// Plays in up to two phases: random taps if asked for, then purposeful play until enough levels
// are won, the bot is stuck or a fault is logged. A failed launch returns its own code.
int main(int argc, char** argv) {
    CLI::App cli{"The playtest bot: plays the game headless by taps, as a player does."};
    int levels = 0, rssAt = 0, fromLevel = 0, progress = 0;
    int64_t monkey = 0;
    uint64_t seed = 1;
    std::string shots;
    bool bench = false, verbose = false, keep = false;
    cli.add_option("--levels", levels, "play from a new profile until N levels are won");
    cli.add_option("--monkey", monkey, "tap at random for N frames, then win a level");
    cli.add_option("--seed", seed, "fix chance (the game's and the bot's)");
    cli.add_option("--shots", shots, "save a PNG of each distinct screen into this folder");
    cli.add_flag("--bench", bench, "measure the speed figures in a 540 x 960 window");
    cli.add_option("--from-level", fromLevel, "start the new profile at this stored level");
    cli.add_option("--rss-at", rssAt, "note the memory in use once this many levels are won, and at the end");
    cli.add_option("--progress", progress, "every N levels won, write a line of progress to standard error");
    cli.add_flag("--verbose", verbose, "copy the game's log to the terminal");
    cli.add_flag("--keep-profile", keep, "leave the temporary profile in place");
    std::string ownProfile;
    cli.add_option("--profile", ownProfile, "play on this profile from where it stands, and keep it");
    CLI11_PARSE(cli, argc, argv);
    // The bench takes over before any profile is made or game launched, so the other options have
    // no effect on it.
    if (bench) return Bench::Run(argc > 0 ? argv[0] : "playtest");
    if (levels <= 0 && monkey <= 0) levels = 1;

    auto wallStart = std::chrono::steady_clock::now();
    // The process id keeps parallel runs with one seed apart. Ids are reused, so a leftover folder
    // of the same name is cleared first; a profile named by the user is never cleared.
    fs::path profile = fs::temp_directory_path() / fmt::format("playtest-{}-{}", seed, getpid());
    if (!ownProfile.empty())
        profile = ownProfile, keep = true;
    else
        fs::remove_all(profile);
    Options options;
    options.profile = profile;
    options.headless = true;
    options.seed = seed;
    options.verbose = verbose;

    Bot bot(seed ^ 0x5bd1e995u, shots);
    GameClock clock{&bot};
    // Set before the launch so that start-up already reads game time. The web server gets the same
    // clock below, which keeps both sides on the same day.
    Util::SetClock([&clock] { return clock.Now(); });
    std::string firstFault;
    int sink = engine::Log::AddSink([&firstFault](engine::LogLevel level, std::string_view text) {
        // Only the first fault is kept, as later ones may merely follow from it.
        if (level == engine::LogLevel::Fault && firstFault.empty()) firstFault = text;
    });

    // Seed 23 gives index 3, level 6, and 23 / 10 = 2 is even, so redPacket is true. Twenty seeds
    // in a row cover every level with both settings.
    int startLevel = monkey > 0 ? kMonkeyLevels[seed % std::size(kMonkeyLevels)] : fromLevel;
    bool redPacket = monkey > 0 ? (seed / std::size(kMonkeyLevels)) % 2 == 0 : Modules::isHbVersion;
    Launch launch;
    launch.Server().SetClock([&clock] { return std::chrono::system_clock::to_time_t(clock.Now()); });
    int rc = launch.Open(options, {}, [&] {
        Modules::isHbVersion = redPacket;
        // A start level of 0 leaves the stored level alone, which lets a profile given with
        // --profile go on from where it stands.
        if (startLevel > 0) engine::Settings::SetInt("LevCount", startLevel);
    });
    if (rc) {
        launch.Close();
        return rc;
    }

    auto faulted = [] { return engine::Log::FaultCount() > 0; };
    if (monkey > 0) {
        // Day skips draw from their own generator, so they take no numbers from the bot's
        // sequence.
        std::mt19937_64 days(seed);
        for (int64_t i = 0; i < monkey && !faulted(); ++i) {
            if (days() % kDaySkipChance == 0) ++clock.days;
            bot.MonkeyFrame();
        }
        // The random taps may end during a pause of the app, which would hold up the play that
        // follows.
        engine::Scene::Current().SetPaused(false);
        // Levels won by chance do not count towards the goal: after two of them the target is
        // three. This replaces any --levels value.
        levels = bot.LevelsWon() + 1;
        bot.ResetProgress();
    }
    std::optional<double> rssFrom;
    int limitFrames = 0, daysAway = 0, nextReport = progress;
    while (bot.LevelsWon() < levels && !bot.Stuck() && !faulted()) {
        bot.PlayFrame();
        // Noted once only, so that the figure at the end can be compared with it to show growth.
        if (rssAt > 0 && !rssFrom && bot.LevelsWon() >= rssAt) rssFrom = RssMb("VmRSS:");
        if (progress > 0 && bot.LevelsWon() >= nextReport) {
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            fmt::print(stderr, "playtest: {} levels won, {} frames, {:.0f} s, {} lost, {} days away, {:.1f} MB\n",
                       bot.LevelsWon(), bot.Frames(), wall, bot.Lost(), daysAway, RssMb("VmRSS:"));
            nextReport = bot.LevelsWon() + progress;
        }
        // The daily advertisement limit ends play for the day, as it does for a player, who comes
        // back the next day and starts the program again.
        limitFrames = Modules::user_ad_max ? limitFrames + 1 : 0;
        // The count restarts whenever the limit flag is off, so only an unbroken stretch of more
        // than 1200 frames, 20 s of game time, ends the day.
        if (limitFrames > kDailyLimitFrames) {
            limitFrames = 0;
            ++daysAway;
            // The day moves on before the game reopens, so start-up already sees the new date.
            ++clock.days;
            launch.Close();
            standin::StandinHost::Uninstall();
            // Statics outlive the closed game within this process, where a real restart would
            // reset them, so they are put back by hand.
            Modules::_gameIsCanStart = false;
            Modules::user_ad_max = false;
            // The stand-in web API starts anew on a new port.
            engine::BuildSettings::Set("api-url", "");
            engine::BuildSettings::Set("score-url", "");
            // The same options reopen the same profile. No setup step is passed, since writing the
            // start level again would undo the levels won.
            if (int rc = launch.Open(options, {})) return rc;
            bot.ResetProgress();
        }
    }

    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The ordered type writes the fields in the order they are added here.
    nlohmann::ordered_json out;
    out["levels_won"] = bot.LevelsWon();
    out["frames"] = bot.Frames();
    out["faults"] = engine::Log::FaultCount();
    out["stuck"] = bot.Stuck();
    out["game_seconds"] = std::round(bot.GameSeconds() * 100) / 100;
    out["wall_seconds"] = std::round(wall * 100) / 100;
    out["rss_mb"] = std::round(PeakRssMb() * 10) / 10;
    // Written as text because many JSON readers hold numbers as doubles, which lose digits above
    // 2^53.
    out["state_hash"] = fmt::format("{:016x}", bot.StateHash());
    out["throws"] = bot.Throws();
    out["lost_runs"] = bot.Lost();
    out["daily_limit"] = Modules::user_ad_max;
    out["days_away"] = daysAway;
    out["shapes_played"] = bot.ShapesPlayed();
    if (rssAt > 0) {
        // Null tells a run that ended before reaching that many levels from one that measured a
        // value.
        out["rss_at_from"] = rssFrom ? nlohmann::ordered_json(*rssFrom) : nlohmann::ordered_json(nullptr);
        out["rss_at_to"] = RssMb("VmRSS:");
    }
    // The play loop ends only on the goal, a fault or being stuck, so a run with neither of the
    // last two has won its levels.
    bool failed = engine::Log::FaultCount() > 0 || bot.Stuck();
    engine::Log::RemoveSink(sink);
    launch.Close();
    if (!keep) fs::remove_all(profile);
    if (!firstFault.empty()) fmt::print(stderr, "playtest: first fault: {}\n", firstFault);
    // The result alone is printed here to standard output; the progress lines and the first fault
    // go to standard error.
    fmt::print("{}\n", out.dump());
    return failed ? 1 : 0;
}
