#include "app/Launch.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/net/WebRequest.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Package.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "game/core/GameStart.h"
#include "game/core/Modules.h"
#include "standin/host/HostOverlay.h"
#include "standin/host/StandinHost.h"

namespace {

// Falls back to the working folder when the link cannot be read.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// One line naming what is wrong, never a crash.
int Fail(const std::string& message) {
    fmt::print(stderr, "pulpstrike: {}\n", message);
    return 1;
}

}  // namespace

int Launch::Open(const Options& options, engine::AppOptions app, const std::function<void()>& beforeFirstScene) {
    try {
        engine::Profile::Open(options.profile);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // The log lies in the profile folder, so the profile must be open first.
    engine::Log::OpenFile(engine::Profile::Folder() / "pulpstrike.log");
    engine::Log::SetVerbose(options.verbose);
    try {
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        std::filesystem::path package = ExecutableFolder() / "package";
        // The packaged file is optional and loads first, so that the --config file can be laid
        // over it.
        if (std::filesystem::exists(package / "settings.toml")) engine::BuildSettings::Load(package / "settings.toml");
        if (!options.config.empty()) engine::BuildSettings::Load(options.config);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    engine::storage::Package::SetFolder(ExecutableFolder() / "package");
    if (options.headless) {
        // Simulated time: every reply and file load is awaited between frames, in the order asked.
        engine::WebRequest::SetDeterministic(true);
        engine::storage::FileWorker::SetWaitForJobs(true);
    }

    // With no web API configured, the stand-in answers on a free loopback port.
    if (engine::BuildSettings::Get("api-url").empty()) {
        try {
            std::string base = standinServer_.Start(engine::Profile::Folder(), ExecutableFolder() / "standin/api.yaml",
                                                    engine::BuildSettings::Get("app-secret"));
            engine::BuildSettings::Set("api-url", base);
            if (engine::BuildSettings::Get("score-url").empty())
                engine::BuildSettings::Set("score-url", standinServer_.ScoreUrl());
        } catch (const std::exception& e) {
            return Fail(std::string("the stand-in web API could not start: ") + e.what());
        }
    }
    Modules::SetScoreServer(engine::BuildSettings::Get("score-url"));
    if (options.seed) engine::Random::InitState(*options.seed);

    app.headless = options.headless;
    if (options.frames) app.frames = *options.frames;
    if (!options.screenshot.empty()) app.screenshot = options.screenshot.string();
    if (!engine::App::Start(app)) return 1;
    // Set only after a successful start, so that Close does not shut down an app that never ran.
    // If the first scene then fails to load, Close still ends the app.
    open_ = true;
    engine::WebRequest::Install();
    engine::HostBridge::Install();
    standin::StandinHost::Install({.stateFile = engine::Profile::Folder() / "host.json"});
    // In a window the placeholders are drawn and answered by the player; headless runs script them.
    if (!options.headless) standin::HostOverlay::Install();
    if (beforeFirstScene) beforeFirstScene();
    if (!StartGame()) return Fail("the first scene could not be read from the application package");
    return 0;
}

void Launch::Close() {
    if (open_) engine::App::Shutdown();
    open_ = false;
    standinServer_.Stop();
}
