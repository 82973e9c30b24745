#pragma once
// The game as the program starts it, headless, on the built package, with a fresh profile, the
// stand-in web API on loopback and the stand-in host; frames are run until something is seen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Package.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/window/App.h"
#include "game/core/GameApplication.h"
#include "game/core/GameStart.h"
#include "game/core/Util.h"
#include "game/ui/PanelManager.h"
#include "standin/host/StandinHost.h"
#include "standin/server/ApiServer.h"

namespace scenario {

namespace fs = std::filesystem;

class StartupScenario : public ::testing::Test {
protected:
    static constexpr int kMostFrames = 60 * 30;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests are named "Case/N"
        root = fs::temp_directory_path() / ("startup-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        engine::Profile::Open(root / "profile");
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        fs::path package = fs::path(PULPSTRIKE_BUILD_DIR) / "package";
        engine::BuildSettings::Load(package / "settings.toml");
        engine::storage::Package::SetFolder(package);
        engine::WebRequest::SetDeterministic(true);
        engine::storage::FileWorker::SetWaitForJobs(true);
        // A fixed day: the backgrounds change at Christmas.
        auto day = std::chrono::sys_days(std::chrono::year(2024) / 6 / 10) + std::chrono::hours(10);
        Util::SetClock([day] { return std::chrono::system_clock::time_point(day); });
        server.SetClock([day] { return std::chrono::system_clock::to_time_t(day); });
        StartServerAndApp();
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Fault) faults.emplace_back(text);
            lines.emplace_back(text);
            if (onLine) onLine(text);
        });
    }

    void TearDown() override {
        engine::App::Shutdown();
        engine::Log::RemoveSink(sink);
        standin::StandinHost::Uninstall();
        server.Stop();
        engine::Settings::Close();
        engine::Profile::Close();
        fs::remove_all(root);
        EXPECT_TRUE(faults.empty()) << faults.front();
    }

    void StartServerAndApp() {
        baseUrl = server.Start(engine::Profile::Folder(), fs::path(PULPSTRIKE_SOURCE_DIR) / "assets/standin/api.yaml",
                               engine::BuildSettings::Get("app-secret"));
        engine::BuildSettings::Set("api-url", baseUrl);
        engine::App::Options options;
        options.headless = true;
        ASSERT_TRUE(engine::App::Start(options));
        engine::WebRequest::Install();
        engine::HostBridge::Install();
        standin::StandinHost::Options host;
        host.stateFile = engine::Profile::Folder() / "host.json";
        standin::StandinHost::Install(host);
    }
    // Ends the game and its servers as the program ends, and starts them again on the same profile:
    // what a player's second start finds (the process's static game state aside).
    void Restart() {
        engine::App::Shutdown();
        standin::StandinHost::Uninstall();
        server.Stop();
        Modules::_gameIsCanStart = false;
        Modules::_uc_token.clear();
        StartServerAndApp();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::RunFrame();
    }
    // Runs frames until `seen` holds; false when it did not within the budget.
    bool RunUntil(const std::function<bool()>& seen, int most = kMostFrames) {
        for (int i = 0; i < most; ++i) {
            if (seen()) return true;
            engine::App::RunFrame();
        }
        return seen();
    }

    static PanelManager* Panels() { return PanelManager::Instance.Get(); }
    static bool OnLoadingScreen() {
        return Panels() && Panels()->_loadingObj && Panels()->_loadingObj->activeInHierarchy();
    }
    // The login chain's user information has shown the play screen.
    static bool OnFirstPlayableScreen() {
        PanelManager* pm = Panels();
        return pm && pm->_loadingObj && !pm->_loadingObj->activeSelf() && pm->_backgroundObj &&
               pm->_backgroundObj->activeInHierarchy() && pm->_gameManagerObj &&
               pm->_gameManagerObj->activeInHierarchy();
    }
    int Logged(std::string_view text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    fs::path root;
    standin::ApiServer server;
    std::string baseUrl;
    std::vector<std::string> lines, faults;
    std::function<void(std::string_view)> onLine;  // sees every log line as it is written
    int sink = 0;
};

}  // namespace scenario
