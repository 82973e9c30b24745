#pragma once
// The game as the program starts it, headless, on the built package, against the stand-in web API
// on loopback and the stand-in host (short videos, its link dialog answered by a tap), with a clock
// that the scenario moves on by whole days. Taps go through the engine's input at a control's centre.
#include <gtest/gtest.h>

#include <unistd.h>
#include "game/core/GameStart.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Package.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"
#include "game/core/Modules.h"
#include "game/core/Util.h"
#include "game/gameplay/PlayRules.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "standin/host/StandinHost.h"
#include "standin/server/ApiServer.h"
#include "standin/server/StandinStore.h"

namespace rewards2 {

namespace fs = std::filesystem;

class RewardScenario : public ::testing::Test {
protected:
    static constexpr int kMostFrames = 60 * 60;
    static constexpr double kVideoSeconds = 0.05;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("rewards2-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        engine::Profile::Open(root / "profile");
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        fs::path package = fs::path(PULPSTRIKE_BUILD_DIR) / "package";
        engine::BuildSettings::Load(package / "settings.toml");
        engine::storage::Package::SetFolder(package);
        engine::WebRequest::SetDeterministic(true);
        engine::storage::FileWorker::SetWaitForJobs(true);
        Util::SetClock([this] { return std::chrono::system_clock::time_point(now); });
        server.SetClock(
            [this] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::time_point(now)); });
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Fault) faults.emplace_back(text);
        });
        StartServerAndApp();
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
        host.videoSeconds = kVideoSeconds;
        host.interstitialSeconds = kVideoSeconds;
        standin::StandinHost::Install(host);
        // A drawing hook makes the host show its link dialog, which the scenario answers by a tap.
        standin::StandinHost::SetDrawHook([](const standin::StandinHost::Placeholder&) {});
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(RunUntil(OnHomeScreen)) << "the game did not reach its home screen";
    }

    // The player's next start, on the next local day.
    void NextDay() {
        now += std::chrono::hours(24);
        engine::App::Shutdown();
        standin::StandinHost::Uninstall();
        server.Stop();
        Modules::_gameIsCanStart = false;
        Modules::_uc_token.clear();
        StartServerAndApp();
    }

    // The level-end report of a passed level, as the blender cup posts it.
    void PassLevels(int passed) {
        ASSERT_TRUE(DataManager::Instance);
        DataManager::Instance->HttpPost(WebType::UpdateLevel, PlayRules::LevelForm(passed, 0),
                                        PlayRules::LevelSignText(passed, 0));
        Frames(10);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Frame() {
        engine::App::RunFrame();
        if (PopTip* tip = PopTip::Instance.Get())
            if (tip->_popTip && tip->_popTip->activeSelf() && tip->_tipTxt &&
                (toasts.empty() || toasts.back() != tip->_tipTxt->text))
                toasts.push_back(tip->_tipTxt->text);
    }
    bool RunUntil(const std::function<bool()>& seen, int most = kMostFrames) {
        for (int i = 0; i < most; ++i) {
            if (seen()) return true;
            Frame();
        }
        return seen();
    }
    bool Toasted(const std::string& text) const {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }

    // A tap at the centre of `object`'s rectangle, then the frames that hand it over.
    void Tap(engine::SceneObject* object) {
        ASSERT_TRUE(object && object->activeInHierarchy()) << "nothing to tap";
        engine::Rect r = engine::UiWalk::ScreenRect(*object->rectTransform());
        engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
        Frames(2);
    }
    static engine::SceneObject* Find(engine::SceneObject* from, const std::string& path) {
        if (!from) return nullptr;
        engine::Transform* t = from->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    static engine::SceneObject* HomeButton(const std::string& name) {
        PanelManager* pm = PanelManager::Instance.Get();
        return pm && pm->_gameManagerObj ? Find(pm->_gameManagerObj.Get(), "Canvas/Buttons/" + name) : nullptr;
    }
    static std::string TextOf(engine::SceneObject* from, const std::string& path) {
        engine::SceneObject* o = Find(from, path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static bool Active(engine::SceneObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(engine::SceneObject* from, const std::string& path) {
        engine::SceneObject* o = Find(from, path);
        return o && o->activeInHierarchy();
    }

    // A rewarded video that the host shows and the player watches to its end.
    bool WatchVideo() {
        using standin::StandinHost;
        if (!RunUntil([] { return StandinHost::Showing().kind == StandinHost::Placeholder::Kind::RewardedVideo; }, 60))
            return false;
        bool ended = RunUntil([] { return StandinHost::Showing().kind == StandinHost::Placeholder::Kind::None; }, 600);
        Frames(4);  // the reward message and its handler
        return ended;
    }
    // Lets every interstitial that shows end by itself.
    void PassInterstitials() {
        using standin::StandinHost;
        RunUntil([] { return StandinHost::Showing().kind == StandinHost::Placeholder::Kind::None; }, 600);
    }
    // The link dialog of the host, answered "link" by the player.
    bool AcceptLinkDialog() {
        using standin::StandinHost;
        if (!RunUntil([] { return StandinHost::Showing().kind == StandinHost::Placeholder::Kind::BindDialog; }, 120))
            return false;
        StandinHost::AnswerBind(true);
        return true;
    }

    // A book of the server's only player, read from its state file.
    nlohmann::ordered_json Book(const std::string& topic) {
        standin::StandinStore store(engine::Profile::Folder() / "standin-server.sqlite");
        auto players = store.Players();
        if (players.empty()) return {};
        return store.Book(players.front().uid, topic);
    }
    // The withdrawals of one kind that the server has paid out.
    std::vector<int64_t> Paid(const std::string& kind) {
        std::vector<int64_t> amounts;
        auto wallet = Book("wallet");
        if (wallet.contains("withdrawals"))
            for (const auto& w : wallet["withdrawals"])
                if (w.value("kind", std::string()) == kind) amounts.push_back(w.value("amount", int64_t{0}));
        return amounts;
    }

    // With PULPSTRIKE_SHOTS set to a folder, saves the screen as NAME.png there, for looking at.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("PULPSTRIKE_SHOTS");
        if (!folder) return;
        fs::create_directories(folder);
        Frames(30);  // lets pop-ins and pulses settle
        engine::App::RequestScreenshot(fs::path(folder) / (name + ".png"));
        Frame();
    }

    static PanelManager* Panels() { return PanelManager::Instance.Get(); }
    static bool OnHomeScreen() {
        PanelManager* pm = Panels();
        return pm && pm->_loadingObj && !pm->_loadingObj->activeSelf() && pm->_gameManagerObj &&
               pm->_gameManagerObj->activeInHierarchy() && DataManager::Instance;
    }

    fs::path root;
    standin::ApiServer server;
    std::string baseUrl;
    // Monday 10 June 2024, 10:00: far from the Christmas backgrounds.
    std::chrono::sys_seconds now{std::chrono::sys_days(std::chrono::year(2024) / 6 / 10) + std::chrono::hours(10)};
    std::vector<std::string> faults;
    std::vector<std::string> toasts;
    int sink = 0;
};

}  // namespace rewards2
