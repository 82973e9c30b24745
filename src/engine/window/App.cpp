#include "engine/window/App.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/graphics/Graphics.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Widgets.h"
#include "engine/window/Input.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a stall is not replayed as one long frame
// Blocks from this size up get mappings of their own, which go back to the system when freed. The
// allocator would otherwise raise this bound to the largest block ever freed: after the first
// restart the bundles and pictures of the next session would land in the heap among long-lived
// small blocks, and each restart would leave the heap a megabyte or more larger.
constexpr int kOwnMappingBytes = 128 * 1024;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool App::Start(const Options& o) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    options_ = o;
    stats_ = Stats{};
    stop_ = false;
    Window::Options w;
    w.headless = o.headless;
    w.viewWidth = o.viewWidth;
    w.viewHeight = o.viewHeight;
    w.title = o.title;
    std::string error;
    if (!Window::Open(w, &error)) {
        std::fprintf(stderr, "pulpstrike: %s\n", error.c_str());
        Log::Error(error);
        return false;
    }
    InstallRoutines();
    Graphics::Install();
    Widgets::Install();
    AudioClip::RegisterMaker();
    Audio::Open();
    Input::Reset();
    Graphics::SetDrawEnabled(!o.headless || o.drawEveryFrame);
    lastFrameAt_ = nextFrameAt_ = Now();
    return true;
}

void App::RequestScreenshot(std::filesystem::path file, std::function<void(bool)> done) {
    pendingShot_ = std::move(file);
    pendingDone_ = std::move(done);
}

bool App::SaveScreenshot() {
    auto picture = Window::Capture();
    bool ok = picture && picture->SavePng(pendingShot_);
    if (!ok) Log::Error("cannot save the screenshot " + pendingShot_.string());
    auto done = std::move(pendingDone_);
    pendingShot_.clear();
    pendingDone_ = nullptr;
    if (done) done(ok);
    return ok;
}

bool App::RunFrame() {
    double start = Now();
    if (!Window::PollEvents()) return false;
    Window::BeginFrame();
    Input::BeginFrame();
    bool lastFrame = options_.frames >= 0 && stats_.frames + 1 >= options_.frames;
    if (lastFrame && !options_.screenshot.empty() && pendingShot_.empty())
        RequestScreenshot(options_.screenshot, [](bool ok) { shotFailed_ = !ok; });
    bool headless = options_.headless;
    bool shoot = !pendingShot_.empty();
    if (headless) Graphics::SetDrawEnabled(options_.drawEveryFrame || shoot);

    float dt;
    if (headless) {
        dt = float(1.0 / kFrameRate);
    } else {
        dt = float(std::min(kMaxFrameSeconds, std::max(0.0, start - lastFrameAt_)));
        if (stats_.frames == 0) dt = float(1.0 / kFrameRate);
    }
    lastFrameAt_ = start;
    Scene::Current().Frame(dt);
    if (shoot) SaveScreenshot();
    Window::Present();
    ++stats_.frames;
    double end = Now();
    stats_.busySeconds += end - start;
    stats_.lastFrameBusySeconds = end - start;

    if (!headless && !options_.uncapped) {
        // Hold the frame rate: wait for this frame's slot, and start counting afresh after a stall.
        nextFrameAt_ += 1.0 / kFrameRate;
        if (nextFrameAt_ < end - 1.0 / kFrameRate) nextFrameAt_ = end;
        double wait = nextFrameAt_ - Now();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return !stop_ && !Scene::Current().QuitRequested() && !(options_.frames >= 0 && stats_.frames >= options_.frames);
}

void App::Quit() {
    Scene::Current().Quit();
}

int App::Run() {
    double start = Now();
    nextFrameAt_ = start;
    shotFailed_ = false;
    while (RunFrame()) {
    }
    // However the loop ended (window closed, a quit asked for, the frames run), it ended on purpose.
    Scene::Current().ApplicationQuit();
    // A run that ended by quitting still leaves its last frame when asked for one.
    if (!options_.screenshot.empty() && options_.frames < 0) {
        Graphics::SetDrawEnabled(true);
        Window::BeginFrame();
        Graphics::DrawFrame();
        RequestScreenshot(options_.screenshot, [](bool ok) { shotFailed_ = !ok; });
        SaveScreenshot();
    }
    stats_.seconds = Now() - start;
    return shotFailed_ ? 1 : 0;
}

void App::Shutdown() {
    Scene::Current().Clear();
    StopEveryRoutine();
    Window::Close();
}

}  // namespace engine
