// The article share by taps against the stand-in server: shares to a group and to the timeline,
// the click lock, the counts after returning from the share, the account link, and a withdrawal
// whose repeated request the server refuses without changing either side.
#include "OfferScenario.h"
#include "game/rewards/SharePanel.h"

namespace offers {

class ShareScenario : public OfferScenario {
protected:
    static engine::SceneObject* Panel() {
        PanelManager* pm = Panels();
        return pm ? pm->_sharePanelObj.Get() : nullptr;
    }
    static bool PanelShown() { return Panel() && Panel()->activeInHierarchy(); }
    std::string Count() { return TextOf(Panel(), "Body/Count"); }
    // Leaving for the share and coming back, which refreshes the counts.
    void ReturnFromShare() {
        engine::Scene::Current().SetFocused(false);
        Frames(2);
        engine::Scene::Current().SetFocused(true);
        Frames(10);
    }
};

TEST_F(ShareScenario, FiveSharesThenTheLinkPayOnceAndARepeatIsRefused) {
    ASSERT_TRUE(Active(HomeButton("ButOpenSharePanel")));
    Tap(HomeButton("ButOpenSharePanel"));
    ASSERT_TRUE(RunUntil(PanelShown, 120));
    EXPECT_EQ(Count(), "有效次数：0/5");
    EXPECT_TRUE(Shown(Panel(), "Body/ShareView"));
    EXPECT_FALSE(Shown(Panel(), "Body/TxButton"));
    Frames(60 * 3 + 10);
    EXPECT_TRUE(Shown(Panel(), "Body/Finger")) << "the finger hint shows 3 s after opening";
    Shot("Share-open");

    int shared = 0;
    for (int i = 0; i < 5; ++i) {
        Tap(Find(Panel(), i % 2 ? "Body/ShareView/Timeline" : "Body/ShareView/Group"));
        Frames(5);
        EXPECT_FALSE(Shown(Panel(), "Body/Finger"));
        Tap(Find(Panel(), "Body/ShareView/Group"));  // within the 3 s lock
        EXPECT_TRUE(Toasted("正在跳转，请稍等"));
        Frames(60 * 3 + 5);
        ReturnFromShare();
        ++shared;
        EXPECT_EQ(Count(), "有效次数：" + std::to_string(shared) + "/5");
        EXPECT_EQ(Book("share").value("times", 0), shared) << "one share for each press outside the lock";
    }
    int hostShares = 0;
    for (const auto& call : standin::StandinHost::Calls()) hostShares += call == "ShareWX" || call == "ShareWXLine";
    EXPECT_EQ(hostShares, 5);
    ASSERT_TRUE(Shown(Panel(), "Body/TxButton"));
    EXPECT_FALSE(Shown(Panel(), "Body/ShareView"));
    Shot("Share-ready");

    // Unlinked: the prompt links the account, and the player presses the withdrawal again.
    Tap(Find(Panel(), "Body/TxButton"));
    ASSERT_TRUE(Shown(Panel(), "BindPrompt"));
    Shot("Share-link");
    Tap(Find(Panel(), "BindPrompt/Body/BindButton"));
    ASSERT_TRUE(AcceptLinkDialog());
    ASSERT_TRUE(RunUntil([&] { return Toasted("微信绑定成功") && Modules::wx_bang != 0; }, 300));
    EXPECT_TRUE(Paid("share").empty()) << "the link alone withdraws nothing";

    // The withdrawal pays once; the same request again, as a hurried second press sends it, is refused.
    Tap(Find(Panel(), "Body/TxButton"));
    ASSERT_TRUE(RunUntil([&] { return Toasted("提现成功"); }, 300));
    Frames(20);
    EXPECT_FALSE(Toasted("提现失败"));
    DataManager::Instance->ArticleTradeout();
    ASSERT_TRUE(RunUntil([&] { return Toasted("提现失败"); }, 120));
    EXPECT_EQ(Paid("share"), std::vector<int64_t>{30});
    EXPECT_EQ(Book("share").value("times", -1), 0);
    EXPECT_EQ(Count(), "有效次数：0/5");
    EXPECT_TRUE(Shown(Panel(), "Body/ShareView"));
    EXPECT_FALSE(Shown(Panel(), "Body/TxButton"));
    Shot("Share-withdrawn");
}

}  // namespace offers
