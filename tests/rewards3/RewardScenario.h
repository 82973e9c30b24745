/*
 * Boots the real game in the test process and drives it frame by frame. A test calls Start first,
 * then steps with Frame, Frames, Seconds or RunUntil and acts on scene objects through Find and
 * Press. Frame copies the engine's time into gameSeconds and Now adds that to startSeconds; the
 * game's clock and the server's clock both read Now, so they cannot drift apart. The log sink set
 * up by Start fills lines and faults, and TearDown takes everything down again and fails the test
 * if a Fault was logged.
 */
#pragma once
// The game as the program starts it, headless, on the built package, with a fresh profile, the
// stand-in web API and score server on loopback and the stand-in host. The clock of both sides
// starts at a chosen moment and moves with game time, so that countdowns meet the server's times.
#include <gtest/gtest.h>

#include <unistd.h>
#include "game/core/GameStart.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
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
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/window/App.h"
#include "game/core/Modules.h"
#include "game/core/Util.h"
#include "game/ui/PanelManager.h"
#include "standin/host/StandinHost.h"
#include "standin/server/ApiServer.h"

namespace rewards3 {

namespace fs = std::filesystem;

class RewardScenario : public ::testing::Test {
protected:
    // The default limit of RunUntil: 2400 frames, which is 40 seconds at the 60 frames a second
    // that Seconds reckons with.
    static constexpr int kMostFrames = 60 * 40;

    // `start` is the local and server time at the first frame; `rulesEdit` rewrites the stand-in's
    // rules text before the server reads it.
    void Start(std::chrono::sys_seconds start, const std::function<std::string(std::string)>& rulesEdit = {}) {
        // The last argument 0 lets a driver already set in the environment win over the dummy one.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side out of each
        // other's folders.
        root = fs::temp_directory_path() / ("rewards3-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The profile comes before the settings, whose database lies in its folder.
        engine::Profile::Open(root / "profile");
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        fs::path package = fs::path(PULPSTRIKE_BUILD_DIR) / "package";
        engine::BuildSettings::Load(package / "settings.toml");
        engine::storage::Package::SetFolder(package);
        engine::WebRequest::SetDeterministic(true);
        engine::storage::FileWorker::SetWaitForJobs(true);
        // Set before the two clocks below are handed out, as both read it through Now.
        startSeconds = start.time_since_epoch().count();
        Util::SetClock([this] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now())); });
        server.SetClock([this] { return static_cast<std::time_t>(Now()); });
        std::ifstream in(fs::path(PULPSTRIKE_SOURCE_DIR) / "assets/standin/api.yaml");
        std::string rules((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (rulesEdit) rules = rulesEdit(rules);
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the server opens it.
        std::ofstream(root / "api.yaml") << rules;
        baseUrl = server.Start(engine::Profile::Folder(), root / "api.yaml", engine::BuildSettings::Get("app-secret"));
        // The address is known only once the server has started, so the packaged URLs are replaced
        // here, ahead of StartGame.
        engine::BuildSettings::Set("api-url", baseUrl);
        engine::BuildSettings::Set("score-url", server.ScoreUrl());
        Modules::SetScoreServer(server.ScoreUrl());
        engine::App::Options options;
        options.headless = true;
        ASSERT_TRUE(engine::App::Start(options));
        engine::WebRequest::Install();
        engine::HostBridge::Install();
        standin::StandinHost::Options host;
        host.stateFile = engine::Profile::Folder() / "host.json";
        host.videoSeconds = 0.2;
        standin::StandinHost::Install(host);
        // Added before StartGame, so that faults logged while the game starts count too. The text
        // is only a view, hence the copies.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Fault) faults.emplace_back(text);
            lines.emplace_back(text);
        });
        ASSERT_TRUE(StartGame());
    }

    void TearDown() override {
        // The app goes down first, while the sink, host and server still stand, so a fault logged
        // during shutdown still fails the test. The folder is removed only after the settings and
        // profile in it are closed.
        engine::App::Shutdown();
        engine::Log::RemoveSink(sink);
        standin::StandinHost::Uninstall();
        server.Stop();
        engine::Settings::Close();
        engine::Profile::Close();
        fs::remove_all(root);
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    }

    // Fractions are cut off: a start of 1000 and 2.9 game seconds give 1002.
    int64_t Now() const { return startSeconds + static_cast<int64_t>(gameSeconds.load()); }

    void Frame() {
        engine::App::RunFrame();
        // Stored after the frame, so code running inside a frame sees the time at which the
        // previous one ended.
        gameSeconds.store(engine::Time::time());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Part frames are dropped: 1.5 gives 90 frames, 0.01 gives none.
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    bool RunUntil(const std::function<bool()>& seen, int most = kMostFrames) {
        for (int i = 0; i < most; ++i) {
            if (seen()) return true;
            Frame();
        }
        return seen();
    }

    static PanelManager* Panels() { return PanelManager::Instance.Get(); }
    static bool OnPlayScreen() {
        PanelManager* pm = Panels();
        return pm && pm->_loadingObj && !pm->_loadingObj->activeSelf() && pm->_gameManagerObj &&
               pm->_gameManagerObj->activeInHierarchy();
    }
    // A press of the button on `object`, as a tap on it delivers.
    static void Press(engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        // A hidden button fails the test here, since a player could not tap it.
        ASSERT_TRUE(object->activeInHierarchy()) << object->GetName();
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->GetName();
        button->onClick.Invoke();
    }
    // A null start or a path that is not there gives null, so lookups can be nested and Press
    // reports the failure.
    static engine::SceneObject* Find(engine::SceneObject* from, const std::string& path) {
        if (!from) return nullptr;
        engine::Transform* t = from->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    int Logged(std::string_view text) const {
        int n = 0;
        // A line counts once, however often it holds the text.
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    // A picture of the screen as it stands, for looking at the panels.
    void Shot(const std::string& name) {
        fs::path dir = fs::path(PULPSTRIKE_BUILD_DIR) / "shots" / "rewards3";
        fs::create_directories(dir);
        engine::App::RequestScreenshot(dir / (name + ".png"));
        // The request needs a frame to be carried out, so a shot also moves the game on by one
        // frame.
        Frame();
    }

    fs::path root;
    standin::ApiServer server;
    std::string baseUrl;
    int64_t startSeconds = 0;
    // Atomic, so that Now may be called from another thread while Frame stores.
    std::atomic<double> gameSeconds{0};
    std::vector<std::string> lines, faults;
    int sink = 0;
};

}  // namespace rewards3
