// Pulpstrike: reads the options, opens the player's profile and starts the game.
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "app/Options.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Package.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/window/App.h"
#include "game/core/GameStart.h"
#include "game/core/Modules.h"
#include "game/core/UpdateHostMgr.h"
#include "game/ui/PanelManager.h"
#include "standin/host/StandinHost.h"
#include "standin/server/ApiServer.h"

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// The line that --report-home prints, once, when the login has shown the home screen.
constexpr const char* kHomeShown = "pulpstrike: home screen shown";

bool HomeScreenShown() {
    PanelManager* pm = PanelManager::Instance.Get();
    return pm && pm->_loadingObj && !pm->_loadingObj->activeSelf() && pm->_backgroundObj &&
           pm->_backgroundObj->activeInHierarchy() && pm->_gameManagerObj && pm->_gameManagerObj->activeInHierarchy();
}

void WatchForHomeScreen() {
    static bool reported = false;
    UpdateHostMgr::GetInstance().AddUpdateListener(+[] {
        if (reported || !HomeScreenShown()) return;
        reported = true;
        fmt::print("{}\n", kHomeShown);
        std::fflush(stdout);
    });
}

// One line naming what is wrong, never a crash.
int Fail(const std::string& message) {
    fmt::print(stderr, "pulpstrike: {}\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto rc = ParseOptions(argc, argv, options)) return *rc;
    try {
        engine::Profile::Open(options.profile);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    engine::Log::OpenFile(engine::Profile::Folder() / "pulpstrike.log");
    engine::Log::SetVerbose(options.verbose);
    try {
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        std::filesystem::path package = ExecutableFolder() / "package";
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
    standin::ApiServer standinServer;
    if (engine::BuildSettings::Get("api-url").empty()) {
        try {
            std::string base = standinServer.Start(engine::Profile::Folder(), ExecutableFolder() / "standin/api.yaml",
                                                   engine::BuildSettings::Get("app-secret"));
            engine::BuildSettings::Set("api-url", base);
            if (engine::BuildSettings::Get("score-url").empty())
                engine::BuildSettings::Set("score-url", standinServer.ScoreUrl());
        } catch (const std::exception& e) {
            return Fail(std::string("the stand-in web API could not start: ") + e.what());
        }
    }
    Modules::SetScoreServer(engine::BuildSettings::Get("score-url"));
    if (options.seed) engine::Random::InitState(*options.seed);

    engine::App::Options app;
    app.headless = options.headless;
    app.frames = options.frames.value_or(-1);
    app.screenshot = options.screenshot.string();
    if (!engine::App::Start(app)) return 1;
    engine::WebRequest::Install();
    engine::HostBridge::Install();
    standin::StandinHost::Install({.stateFile = engine::Profile::Folder() / "host.json"});
    if (!StartGame()) return Fail("the first scene could not be read from the application package");
    if (options.reportHome) WatchForHomeScreen();
    int rc = engine::App::Run();
    engine::App::Shutdown();
    standinServer.Stop();
    return rc;
}
