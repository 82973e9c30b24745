// The video player's cost: plays a one-minute 540 x 960 clip with sound (made on first use in the
// build folder) in a window, or headless with --headless, and prints the frame times and memory.
//   video-bench [--headless] [--seconds N]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClipMaker.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "engine/window/App.h"

namespace {

// Resident memory in KiB at this moment, not the kernel's high-water mark; main builds its peak
// from a sample after each game frame. Returns 0 when the line is not found.
long RssKib() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Takes the values by copy because it sorts them; p is a fraction from 0 to 1. With 200 values,
// 0.5 picks index 100; 1.0 would give index 200, one past the end, so the index is held to the
// last value.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int seconds = 60;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) headless = true;
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atoi(argv[++i]);
    }
    // The length is part of the name, so each value of --seconds has its own clip, and one already
    // on disk is played again without being made anew.
    std::filesystem::path clip = std::filesystem::path(PULPSTRIKE_BUILD_DIR) / "video-clips" /
                                 ("clip-" + std::to_string(seconds) + "s-540x960.mp4");
    if (!std::filesystem::exists(clip)) {
        std::filesystem::create_directories(clip.parent_path());
        std::string error;
        std::printf("making %s ...\n", clip.filename().c_str());
        if (!clips::MakeClip(clip, {540, 960, 30, 30 * seconds, true, true, 2'000'000}, &error)) {
            std::fprintf(stderr, "video-bench: %s\n", error.c_str());
            return 1;
        }
    }
    engine::App::Options options;
    options.headless = headless;
    if (!engine::App::Start(options)) return 1;
    // Thirty frames run before the memory and CPU baselines are taken, so that start-up work is
    // not charged to the video.
    for (int i = 0; i < 30; ++i) engine::App::RunFrame();
    long before = RssKib(), peak = before;
    double cpuBefore = CpuSeconds();
    engine::VideoPlayer::Play("file://" + clip.string(), engine::Color{0, 0, 1, 1});
    std::vector<double> busy;
    int64_t shownFrames = 0;
    const engine::VideoFrame* last = nullptr;
    while (engine::VideoPlayer::IsPlaying()) {
        engine::App::RunFrame();
        busy.push_back(engine::App::stats().lastFrameBusySeconds * 1000);
        peak = std::max(peak, RssKib());
        auto f = engine::VideoPlayer::ShownFrame();
        // A video frame can stay up for several game frames, so it counts only when the pointer
        // differs from the one seen last.
        if (f && f.get() != last) ++shownFrames, last = f.get();
    }
    double cpu = CpuSeconds() - cpuBefore;
    double mean = 0;
    for (double b : busy) mean += b;
    mean = busy.empty() ? 0 : mean / double(busy.size());
    std::printf("mode %s, %zu game frames, %lld video frames shown (of %d)\n", headless ? "headless" : "window",
                busy.size(), static_cast<long long>(shownFrames), 30 * seconds);
    std::printf("frame busy ms: mean %.2f  median %.2f  p95 %.2f  p99 %.2f  max %.2f\n", mean, Percentile(busy, 0.5),
                Percentile(busy, 0.95), Percentile(busy, 0.99), Percentile(busy, 1.0));
    std::printf("memory: %ld KiB before, peak %ld KiB while playing (+%ld KiB), %ld KiB after\n", before, peak,
                peak - before, RssKib());
    // The share counts 60 game frames as one second: 3600 frames make 60 s, of which 15 s of CPU
    // time is 25%.
    std::printf("process CPU while playing: %.1f s (%.0f%% of one core)\n", cpu,
                busy.empty() ? 0 : 100 * cpu / (double(busy.size()) / 60));
    engine::App::Shutdown();
    return 0;
}
