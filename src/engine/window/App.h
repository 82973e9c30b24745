#pragma once
// The main loop: opens the window (or the headless surface), installs the engine's frame steps,
// and runs frames of the current scene until the scene asks to quit, the window closes or the frame
// count is reached. Windowed, frames are held at 60 a second whatever the display does; headless,
// each frame is exactly 1/60 s of game time and nothing sleeps.
//
//     engine::App::Options o;
//     o.headless = true; o.frames = 120; o.screenshot = "last.png";
//     if (!engine::App::Start(o)) return 1;   // prints why (no display: names --headless)
//     BuildFirstScene();
//     return engine::App::Run();
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;     // leave after this many frames; -1: run until quit
    std::string screenshot;  // save the last frame here as PNG
    int viewWidth = 1080;    // headless view size
    int viewHeight = 1920;
    std::string title = "Pulpstrike";
    bool drawEveryFrame = false;  // headless: draw all frames, not only those looked at
    bool uncapped = false;        // windowed: no hold of the frame rate, for measuring frame times
};

struct AppStats {
    int64_t frames = 0;
    double seconds = 0;      // real time spent in Run
    double busySeconds = 0;  // of which working (not waiting for the frame's time)
    double lastFrameBusySeconds = 0;
    double averageFps() const { return seconds > 0 ? frames / seconds : 0; }
};

class App {
public:
    static constexpr double kFrameRate = 60;

    using Options = AppOptions;
    using Stats = AppStats;

    // Opens the window or surface and installs the frame steps. False after printing the reason.
    static bool Start(const Options& options);
    // Runs frames as the options say; saves the screenshot; 0, or 1 when the screenshot failed.
    static int Run();
    // One frame: events, the scene's frame, drawing, presenting and the frame-rate hold. False
    // once the app should end.
    static bool RunFrame();
    // Saves the view as PNG after the next frame is drawn; `done` learns whether it worked.
    static void RequestScreenshot(std::filesystem::path file, std::function<void(bool)> done = {});
    // Ends Run after the current frame.
    static void Stop() { stop_ = true; }
    // The program's quit: Run ends after the current frame and every component of the active
    // objects hears OnApplicationQuit.
    static void Quit();
    static void Shutdown();

    static const Stats& stats() { return stats_; }
    static bool IsHeadless() { return options_.headless; }

private:
    static bool SaveScreenshot();
    static inline Options options_;
    static inline Stats stats_;
    static inline bool stop_ = false;
    static inline std::filesystem::path pendingShot_;
    static inline std::function<void(bool)> pendingDone_;
    static inline double nextFrameAt_ = 0;
    static inline double lastFrameAt_ = 0;
    static inline bool shotFailed_ = false;
};

}  // namespace engine
