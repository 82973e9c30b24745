// The reservation withdrawal by taps against the stand-in server: reserved by a video, waiting with
// its countdown until the next day, then the level and video conditions, the account link and the
// withdrawal, after which the home button is gone for good.
#include "OfferScenario.h"
#include "game/rewards/Subscribe.h"

namespace offers {

class ReservationScenario : public OfferScenario {
protected:
    static engine::SceneObject* Panel() {
        PanelManager* pm = Panels();
        return pm ? pm->_subscribe.Get() : nullptr;
    }
    static bool PanelShown() { return Panel() && Panel()->activeInHierarchy(); }
    void OpenPanel() {
        Frames(60);
        PassInterstitials();
        Tap(HomeButton("Subscribe"));
        ASSERT_TRUE(RunUntil(PanelShown, 120));
        Frames(30);
    }
    void ClosePanel() {
        Tap(Find(Panel(), "Body/CloseButton"));
        ASSERT_TRUE(RunUntil([] { return !PanelShown(); }, 120));
        PassInterstitials();
    }
};

TEST_F(ReservationScenario, ReservedTodayOpensTomorrowAndPaysOnceThroughTheLink) {
    PassLevels(3);
    NextDay();
    ASSERT_EQ(engine::Settings::GetInt("LevCount"), 4);
    ASSERT_TRUE(Active(HomeButton("Subscribe")));

    // Not reserved: a paid video reserves; the reservation waits for the end of the local day.
    OpenPanel();
    EXPECT_EQ(TextOf(Panel(), "Body/Packet/Amount"), "2元");
    EXPECT_TRUE(Shown(Panel(), "Body/Hint"));
    Shot("Subscribe-open");
    Tap(Find(Panel(), "Body/MainButton"));
    ASSERT_TRUE(WatchVideo());
    ASSERT_TRUE(RunUntil([&] { return Panel()->GetComponent<Subscribe>()->_status == Subscribe::kReserved; }, 120));
    EXPECT_TRUE(Book("reservation").value("reserved", false));
    // 10:00 plus the frames played: 13 hours and 59 minutes remain of the day.
    EXPECT_EQ(TextOf(Panel(), "Body/Countdown"), "13小时59分钟后可领取");
    EXPECT_FALSE(Shown(Panel(), "Body/Hint"));
    Shot("Subscribe-reserved");
    Tap(Find(Panel(), "Body/MainButton"));  // waiting: the button does nothing
    EXPECT_TRUE(Paid("reservation").empty());
    ClosePanel();

    // The next day it is open: the level is confirmed by a press, then three videos are due.
    NextDay();
    OpenPanel();
    auto* panel = Panel()->GetComponent<Subscribe>();
    ASSERT_EQ(panel->_status, Subscribe::kOpen);
    EXPECT_EQ(TextOf(Panel(), "Body/Condition"), "需达到第3关(4/3)");
    Shot("Subscribe-open-level");
    Tap(Find(Panel(), "Body/MainButton"));
    EXPECT_EQ(TextOf(Panel(), "Body/Condition"), "需观看3次广告(0/3)");
    ASSERT_TRUE(Shown(Panel(), "Body/WatchButton"));
    EXPECT_FALSE(Shown(Panel(), "Body/MainButton"));
    Shot("Subscribe-open-videos");
    for (int i = 1; i <= 3; ++i) {
        Tap(Find(Panel(), "Body/WatchButton"));
        ASSERT_TRUE(WatchVideo());
        EXPECT_EQ(TextOf(Panel(), "Body/Condition"), "需观看3次广告(" + std::to_string(i) + "/3)");
        if (i < 3) {
            Tap(Find(Panel(), "Body/WatchButton"));  // within the 3 s lock
            EXPECT_TRUE(Toasted("操作频繁，请稍后再试"));
            Frames(60 * 3 + 5);
        }
    }
    ASSERT_TRUE(Shown(Panel(), "Body/MainButton"));
    EXPECT_EQ(engine::Settings::GetInt("SubscribeAdCount"), 3);

    // The withdrawal needs the account link first; the host's dialog links it and the money is paid.
    Tap(Find(Panel(), "Body/MainButton"));
    ASSERT_TRUE(Shown(Panel(), "BindPrompt"));
    Shot("Subscribe-link");
    Tap(Find(Panel(), "BindPrompt/Body/BindButton"));
    ASSERT_TRUE(AcceptLinkDialog());
    ASSERT_TRUE(RunUntil([&] { return Toasted("提现成功"); }, 300));
    Frames(10);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Active(HomeButton("Subscribe")));
    EXPECT_EQ(engine::Settings::GetInt("SubscribeFinish"), 1);
    EXPECT_EQ(Paid("reservation"), std::vector<int64_t>{200});
    EXPECT_TRUE(Book("reservation").value("drawn", false));

    // A second withdrawal of the same reservation is refused and changes nothing.
    size_t toastsBefore = toasts.size();
    panel->SubscribeTradeout();
    Frames(20);
    EXPECT_EQ(toasts.size(), toastsBefore) << "a refused withdrawal shows nothing";
    EXPECT_EQ(Paid("reservation"), std::vector<int64_t>{200});
    EXPECT_FALSE(Active(HomeButton("Subscribe")));

    // Finished for good: a later start keeps the button away.
    NextDay();
    EXPECT_FALSE(Active(HomeButton("Subscribe")));
}

}  // namespace offers
