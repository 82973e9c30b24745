#pragma once
// The game played from its first screen, with the task panel and the wallet at hand; pictures of
// the panels are saved when PULPSTRIKE_SHOTS names a folder.
#include "../scenario/Scenario.h"
#include "game/rewards/MyWallet.h"
#include "game/rewards/TaskItem.h"
#include "game/rewards/TaskMg.h"

namespace redpackets {

class RedPacketScenario : public scenario::GameScenario {
protected:
    RedPacketScenario() { playInSetUp = true; }

    static engine::SceneObject* TaskPanel() { return Panels() ? Panels()->_taskPalObj.Get() : nullptr; }
    static engine::SceneObject* Wallet() { return Panels() ? Panels()->_myWalletObj.Get() : nullptr; }
    static TaskMg* Tasks() { return TaskPanel() ? TaskPanel()->GetComponent<TaskMg>() : nullptr; }
    static MyWallet* WalletMg() { return Wallet() ? Wallet()->GetComponent<MyWallet>() : nullptr; }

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
};

}  // namespace redpackets
