#pragma once
// The game on the built package against the stand-in web API and host, driven by taps on the real
// panels; the server's books are read from its store, and pictures of the panels are saved when
// PULPSTRIKE_SHOTS names a folder.
#include <cstdlib>
#include <ctime>
#include <string>

#include "../startup/ScenarioFixture.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/Input.h"
#include "game/rewards/MyWallet.h"
#include "game/rewards/TaskItem.h"
#include "game/rewards/TaskMg.h"
#include "game/webservices/DataManager.h"
#include "standin/host/StandinHost.h"
#include "standin/server/StandinStore.h"

namespace rewards1 {

class RewardScenario : public scenario::StartupScenario {
protected:
    static constexpr std::time_t kDay = 24 * 3600;

    void SetUp() override {
        StartupScenario::SetUp();
        // A clock that the scenario can move on, on both sides.
        now = Util::Now();
        Util::SetClock([this] { return std::chrono::system_clock::from_time_t(now); });
        server.SetClock([this] { return now; });
        ShowLinkDialog();
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    }

    void NextDay() { now += kDay; }
    // The player's next start on the same profile, up to the game's first scene.
    void Restart() {
        StartupScenario::Restart();
        ShowLinkDialog();
        ASSERT_TRUE(StartGame());
    }
    // A drawing hook makes the host show its link dialog, which the scenario answers by a tap.
    static void ShowLinkDialog() {
        standin::StandinHost::SetDrawHook([](const standin::StandinHost::Placeholder&) {});
    }

    // A tap at the middle of a control as the player's finger would give it, then two frames.
    void Tap(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->GetName();
        engine::Rect r = engine::UiWalk::ScreenRect(*o->rectTransform());
        engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
        Frames(2);
    }
    static engine::SceneObject* Under(engine::SceneObject* root, const std::string& path) {
        if (!root) return nullptr;
        engine::Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // The first object of this name anywhere under `root`.
    static engine::SceneObject* Named(engine::SceneObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (engine::Transform* c : root->transform().Children()) {
            if (c->gameObject().GetName() == name) return &c->gameObject();
            if (engine::SceneObject* o = Named(&c->gameObject(), name)) return o;
        }
        return nullptr;
    }
    static engine::SceneObject* TaskPanel() { return Panels() ? Panels()->_taskPalObj.Get() : nullptr; }
    static engine::SceneObject* Wallet() { return Panels() ? Panels()->_myWalletObj.Get() : nullptr; }
    static TaskMg* Tasks() { return TaskPanel() ? TaskPanel()->GetComponent<TaskMg>() : nullptr; }
    static MyWallet* WalletMg() { return Wallet() ? Wallet()->GetComponent<MyWallet>() : nullptr; }
    static bool Shown(engine::SceneObject* o) { return o && o->activeInHierarchy(); }

    // The home screen's withdraw button opens the task panel with the server's list.
    void OpenTaskPanel() {
        Tap(Named(Panels()->_gameManagerObj.Get(), "Withdraw"));
        ASSERT_TRUE(RunUntil([] { return Shown(TaskPanel()) && Tasks() && !Tasks()->taskItmes.empty(); }));
        Frames(30);  // the pop-in
        // The body itself pops in, on a second opening too (after it flew shut).
        ASSERT_TRUE(RunUntil([] { return Tasks()->_rootObj->transform().localScale().x == 1; }));
    }
    TaskItem* Row(int status) {
        for (auto& row : Tasks()->taskItmes)
            if (row && row->_status == status && row->gameObject().activeInHierarchy()) return row.Get();
        return nullptr;
    }
    // One rewarded video on the current row, watched to its end, and the cool-down that follows.
    void WatchOnCurrentRow() {
        TaskItem* row = Row(TaskItem::kCurrent);
        ASSERT_NE(row, nullptr);
        int replies = Logged("UpdateHbTaskCallBack ==");
        Tap(row->_corButObj.Get());
        ASSERT_TRUE(RunUntil([&] { return Logged("UpdateHbTaskCallBack ==") > replies; }));
        engine::Ref<TaskItem> kept(row);
        ASSERT_TRUE(
            RunUntil([&] { return !kept || kept->_status != TaskItem::kCurrent || Shown(kept->_corButObj.Get()); }));
        Frames(100);  // the progress animation
    }

    // The server's book of a topic for the one player, read from its store.
    standin::StandinStore::Json Book(const std::string& topic) {
        standin::StandinStore store(engine::Profile::Folder() / "standin-server.sqlite");
        auto players = store.Players();
        EXPECT_EQ(players.size(), 1u);
        return players.empty() ? standin::StandinStore::Json::object() : store.Book(players[0].uid, topic);
    }
    int64_t WithdrawnAmount(const std::string& kind) {
        int64_t total = 0;
        for (const auto& w : Book("wallet").value("withdrawals", standin::StandinStore::Json::array()))
            if (w.value("kind", "") == kind) total += w.value("amount", int64_t{0});
        return total;
    }

    void Shot(const std::string& name) {
        const char* folder = std::getenv("PULPSTRIKE_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        bool done = false;
        engine::App::RequestScreenshot(std::filesystem::path(folder) / (name + ".png"), [&](bool) { done = true; });
        RunUntil([&] { return done; }, 10);
    }

    std::time_t now = 0;
};

}  // namespace rewards1
