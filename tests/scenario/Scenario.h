#pragma once
// The fixtures of the tests that play scenes and the game: a folder of the test's own, the log as it
// is written, frames, taps and finding objects (`Fixture`); on it the game as the program starts it,
// headless, on the built package, against the stand-in web API on loopback and the stand-in host,
// with a clock of both sides that the test moves on (`GameScenario`); and scenes placed from
// templates, with frames of exactly 1/60 s and a recording host (`SceneScenario`).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Package.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"
#include "game/core/GameApplication.h"
#include "game/core/GameStart.h"
#include "game/core/Modules.h"
#include "game/core/Util.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "standin/host/StandinHost.h"
#include "standin/server/ApiServer.h"
#include "standin/server/StandinStore.h"

namespace scenario {

namespace fs = std::filesystem;

class Fixture : public ::testing::Test {
protected:
    // A fresh folder named after the test, and the log from now on.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests are named "Case/N"
        root = fs::temp_directory_path() / ("pulpstrike-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Fault) faults.emplace_back(text);
            lines.emplace_back(text);
            if (onLine) onLine(text);
        });
        faultsBefore = engine::Log::FaultCount();
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        fs::remove_all(root);
    }

    // One frame of the scene or the game.
    virtual void Frame() = 0;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until `seen` holds; false when it did not within `most` frames.
    bool RunUntil(const std::function<bool()>& seen, int most = kMostFrames) {
        for (int i = 0; i < most; ++i) {
            if (seen()) return true;
            Frame();
        }
        return seen();
    }

    // A tap at the middle of a control as the player's finger would give it, then two frames.
    void Tap(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr) << "nothing to tap";
        ASSERT_TRUE(o->activeInHierarchy()) << o->GetName();
        engine::Rect r = engine::UiWalk::ScreenRect(*o->rectTransform());
        engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
        Frames(2);
    }
    // A press of the button on `object`, as a tap on it delivers.
    static void Press(engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->GetName();
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->GetName();
        button->onClick.Invoke();
    }
    // The object at `path` under `from`.
    static engine::SceneObject* Find(engine::SceneObject* from, const std::string& path) {
        if (!from) return nullptr;
        engine::Transform* t = from->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    static engine::SceneObject* Under(engine::SceneObject* from, const std::string& path) { return Find(from, path); }
    // The first object of this name anywhere under `root`.
    static engine::SceneObject* Named(engine::SceneObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (engine::Transform* c : root->transform().Children()) {
            if (c->gameObject().GetName() == name) return &c->gameObject();
            if (engine::SceneObject* o = Named(&c->gameObject(), name)) return o;
        }
        return nullptr;
    }
    static bool Shown(engine::SceneObject* o) { return o && o->activeInHierarchy(); }
    static bool Active(engine::SceneObject* o) { return Shown(o); }
    static bool Shown(engine::SceneObject* from, const std::string& path) { return Shown(Find(from, path)); }
    static std::string TextOf(engine::SceneObject* from, const std::string& path) {
        engine::SceneObject* o = Find(from, path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    // The log lines written so far that contain `text`.
    int Logged(std::string_view text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    // The faults logged since the test began.
    int64_t Faults() const { return engine::Log::FaultCount() - faultsBefore; }

    static constexpr int kMostFrames = 60 * 60;

    fs::path root;
    std::vector<std::string> lines, faults;
    std::function<void(std::string_view)> onLine;  // sees every log line as it is written
    int sink = 0;
    int64_t faultsBefore = 0;
};

// The game on the built package. SetUp starts the stand-in server and host and the engine; the game
// itself starts with `Play()` or, when the fixture's constructor sets `playInSetUp`, in SetUp. A
// fixture that sets `startInSetUp` false calls `Start` itself. A test ends with no fault logged.
class GameScenario : public Fixture {
protected:
    static constexpr std::time_t kOneDay = 24 * 3600;
    // Monday 10 June 2024, 10:00: far from the Christmas backgrounds.
    static constexpr std::chrono::sys_seconds kMonday{std::chrono::sys_days(std::chrono::year(2024) / 6 / 10) +
                                                      std::chrono::hours(10)};

    void SetUp() override {
        Fixture::SetUp();
        if (startInSetUp) Start(kMonday);
    }
    void TearDown() override {
        engine::App::Shutdown();
        standin::StandinHost::Uninstall();
        server.Stop();
        engine::Settings::Close();
        engine::Profile::Close();
        Fixture::TearDown();
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    }

    // A fresh profile on the built package, the clock of both sides at `start`, then the servers and
    // the engine; `rulesEdit` rewrites the stand-in's rules text before the server reads it.
    void Start(std::chrono::sys_seconds start, const std::function<std::string(std::string)>& rulesEdit = {}) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Profile::Open(root / "profile");
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        fs::path package = fs::path(PULPSTRIKE_BUILD_DIR) / "package";
        engine::BuildSettings::Load(package / "settings.toml");
        engine::storage::Package::SetFolder(package);
        engine::WebRequest::SetDeterministic(true);
        engine::storage::FileWorker::SetWaitForJobs(true);
        clockSeconds = start.time_since_epoch().count();
        Util::SetClock([this] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now())); });
        server.SetClock([this] { return static_cast<std::time_t>(Now()); });
        rules = fs::path(PULPSTRIKE_SOURCE_DIR) / "assets/standin/api.yaml";
        if (rulesEdit) {
            std::ifstream in(rules);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            rules = root / "api.yaml";
            std::ofstream(rules) << rulesEdit(text);
        }
        StartServerAndApp();
        if (playInSetUp) {
            Play();
            ASSERT_TRUE(RunUntil(OnHomeScreen)) << "the game did not reach its home screen";
        }
    }

    void StartServerAndApp() {
        baseUrl = server.Start(engine::Profile::Folder(), rules, engine::BuildSettings::Get("app-secret"));
        engine::BuildSettings::Set("api-url", baseUrl);
        if (scoreServer) {
            engine::BuildSettings::Set("score-url", server.ScoreUrl());
            Modules::SetScoreServer(server.ScoreUrl());
        }
        engine::App::Options options;
        options.headless = true;
        ASSERT_TRUE(engine::App::Start(options));
        engine::WebRequest::Install();
        engine::HostBridge::Install();
        standin::StandinHost::Options host;
        host.stateFile = engine::Profile::Folder() / "host.json";
        if (videoSeconds) host.videoSeconds = *videoSeconds;
        if (interstitialSeconds) host.interstitialSeconds = *interstitialSeconds;
        standin::StandinHost::Install(host);
    }
    // The game's start, with the host's link dialog shown (a drawing hook makes the host show it; the
    // scenario answers it by a tap).
    void Play() {
        standin::StandinHost::SetDrawHook([](const standin::StandinHost::Placeholder&) {});
        ASSERT_TRUE(StartGame());
    }
    // Ends the game and its servers as the program ends, and starts them again on the same profile:
    // what a player's second start finds (the process's static game state aside). A fixture that
    // plays in SetUp starts the game again.
    void Restart() {
        engine::App::Shutdown();
        standin::StandinHost::Uninstall();
        server.Stop();
        Modules::_gameIsCanStart = false;
        Modules::_uc_token.clear();
        StartServerAndApp();
        if (playInSetUp) Play();
    }
    // The player's next start, on the next local day, up to the home screen.
    void NextDay() {
        Later(kOneDay);
        Restart();
        if (!playInSetUp) Play();
        ASSERT_TRUE(RunUntil(OnHomeScreen)) << "the game did not reach its home screen";
    }
    // Moves the clock of both sides on.
    void Later(std::time_t seconds) { clockSeconds += seconds; }
    // The clock of both sides, in seconds since the epoch.
    int64_t Now() const {
        return clockSeconds.load() + (followGameTime ? static_cast<int64_t>(gameSeconds.load()) : 0);
    }

    void Frame() override {
        engine::App::RunFrame();
        gameSeconds.store(engine::Time::time());
        if (PopTip* tip = PopTip::Instance.Get())
            if (tip->_popTip && tip->_popTip->activeSelf() && tip->_tipTxt &&
                (toasts.empty() || toasts.back() != tip->_tipTxt->text))
                toasts.push_back(tip->_tipTxt->text);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
    // A toast of this text was shown.
    bool Toasted(const std::string& text) const {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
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
    // The play screen with the data manager that serves its panels.
    static bool OnHomeScreen() { return OnFirstPlayableScreen() && DataManager::Instance; }
    static engine::SceneObject* HomeButton(const std::string& name) {
        PanelManager* pm = Panels();
        return pm && pm->_gameManagerObj ? Find(pm->_gameManagerObj.Get(), "Canvas/Buttons/" + name) : nullptr;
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

    // The server's book of a topic for the one player, read from its store.
    standin::StandinStore::Json Book(const std::string& topic) {
        standin::StandinStore store(engine::Profile::Folder() / "standin-server.sqlite");
        auto players = store.Players();
        EXPECT_EQ(players.size(), 1u);
        return players.empty() ? standin::StandinStore::Json::object() : store.Book(players[0].uid, topic);
    }
    // The withdrawals of one kind that the server has paid out.
    std::vector<int64_t> Paid(const std::string& kind) {
        std::vector<int64_t> amounts;
        for (const auto& w : Book("wallet").value("withdrawals", standin::StandinStore::Json::array()))
            if (w.value("kind", std::string()) == kind) amounts.push_back(w.value("amount", int64_t{0}));
        return amounts;
    }
    int64_t WithdrawnAmount(const std::string& kind) {
        int64_t total = 0;
        for (int64_t a : Paid(kind)) total += a;
        return total;
    }

    // With PULPSTRIKE_SHOTS set to a folder, saves the screen as NAME.png there, for looking at.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("PULPSTRIKE_SHOTS");
        if (!folder) return;
        fs::create_directories(folder);
        Frames(30);  // lets pop-ins and pulses settle
        bool done = false;
        engine::App::RequestScreenshot(fs::path(folder) / (name + ".png"), [&](bool) { done = true; });
        RunUntil([&] { return done; }, 10);
    }

    // Set by a fixture's constructor.
    bool startInSetUp = true;                                 // false: the test calls Start
    bool playInSetUp = false;                                 // the game started, and its home screen reached, in SetUp
    bool scoreServer = false;                                 // the game's score server is the stand-in's
    bool followGameTime = false;                              // the clock moves with game time as well
    std::optional<double> videoSeconds, interstitialSeconds;  // the host's, when not its own

    standin::ApiServer server;
    std::string baseUrl;
    fs::path rules;
    std::atomic<int64_t> clockSeconds{0};
    std::atomic<double> gameSeconds{0};
    std::vector<std::string> toasts;
};

struct HostCall {
    std::string method;
    std::vector<engine::reflect::Value> args;
};

// Scenes placed from templates, with stored settings in the test's folder, frames of exactly
// 1/60 s, and a host that records what it is asked.
class SceneScenario : public Fixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Fixture::SetUp();
        engine::Settings::Open(root / "settings.db");
        engine::InstallRoutines();
        engine::InstallTimers();
        engine::HostBridge::Install();
        engine::AssetCatalog::InstallResolvers();
        engine::Random::InitState(7);
        engine::HostBridge::SetHost([this](std::string_view method, const std::vector<engine::reflect::Value>& args) {
            host.push_back({std::string(method), args});
            return engine::reflect::Value();
        });
    }
    void TearDown() override {
        GetJavaManager::GetInstance().rewardAct = nullptr;
        engine::HostBridge::SetHost(nullptr);
        engine::Template::SetTemplateResolver(nullptr);
        engine::Scene::Current().Clear();
        engine::Settings::Close();
        Fixture::TearDown();
    }

    void Frame() override { engine::Scene::Current().Frame(kFrame); }
    // Frames until `seconds` of game time have passed from now.
    void Seconds(double seconds) {
        double until = engine::Time::time() + seconds - 1e-7;
        while (engine::Time::time() < until) engine::Scene::Current().Frame(kFrame);
    }

    // Places a copy of the template written in `yaml`.
    engine::SceneObject& Place(const std::string& yaml, const std::string& name = "test.yaml") {
        templates.push_back(engine::Template::Parse(yaml, name));
        return engine::Scene::Current().Instantiate(templates.back()->Root());
    }
    // A template file beside the scene tests, in tests/flow/.
    static std::string ReadFile(const std::string& file) {
        std::ifstream in(std::string(PULPSTRIKE_SOURCE_DIR) + "/tests/flow/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Places a copy of a template file beside the scene tests.
    engine::SceneObject& PlaceFile(const std::string& file) { return Place(ReadFile(file), file); }
    // Lets other templates place the template file `file` through `use: name`.
    void Register(const std::string& name, const std::string& file) {
        named[name] = engine::Template::Parse(ReadFile(file), file);
        engine::Template::SetTemplateResolver([this](std::string_view n) -> const engine::Template* {
            auto it = named.find(std::string(n));
            return it == named.end() ? nullptr : it->second.get();
        });
    }

    // A plain sprite of the catalogue under `key` ("Game/knife_02" is the sprite knife_02).
    static void AddSprite(const std::string& key, int size = 8) {
        auto texture = std::make_unique<engine::Texture>(size, size, engine::Color{1, 1, 1, 1});
        engine::Texture& t = engine::AssetCatalog::Add(key + "#texture", std::move(texture));
        auto sprite = std::make_unique<engine::Sprite>(&t, engine::Rect{0, 0, float(size), float(size)});
        engine::AssetCatalog::Add(key, std::move(sprite));
    }

    int HostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : host) n += c.method == method;
        return n;
    }
    // The host calls of `method` whose first argument's text contains `part`.
    int HostCallsWith(const std::string& method, const std::string& part) const {
        int n = 0;
        for (const auto& c : host)
            n += c.method == method && !c.args.empty() && c.args[0].ToText().find(part) != std::string::npos;
        return n;
    }

    std::vector<HostCall> host;
    std::vector<std::unique_ptr<engine::Template>> templates;
    std::map<std::string, std::unique_ptr<engine::Template>> named;
};

}  // namespace scenario
