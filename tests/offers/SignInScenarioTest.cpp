// The daily sign-in by taps against the stand-in server: seven days of signing in, the level and
// video stages (the fixed 200 of stage 3 needs a second day of videos), the account link, and the
// withdrawal, with the server's books beside what the panel shows.
#include "OfferScenario.h"
#include "game/rewards/DaysMgr.h"

namespace offers {

class SignInScenario : public OfferScenario {
protected:
    static engine::SceneObject* Panel() {
        PanelManager* pm = Panels();
        return pm ? pm->_signInPalObj.Get() : nullptr;
    }
    static bool PanelShown() { return Panel() && Panel()->activeInHierarchy(); }
    std::string Money() { return TextOf(Panel(), "Body/Money/Amount"); }
    std::string Condition() { return TextOf(Panel(), "Body/Condition"); }
    // Opens the panel from the home screen unless the day's first start already showed it.
    void OpenPanel() {
        Frames(60);  // the day's sign-in configuration, which may open the panel by itself
        PassInterstitials();
        if (!PanelShown()) Tap(HomeButton("SignIn"));
        ASSERT_TRUE(RunUntil(PanelShown));
        Frames(30);
    }
    void ClosePanel() {
        Tap(Find(Panel(), "Body/CloseButton"));
        ASSERT_TRUE(RunUntil([] { return !PanelShown(); }, 120));
        PassInterstitials();
    }
    // Taps the watch-video button through one paid video, letting the interstitial of every fifth pass.
    void WatchOnPanel() {
        Tap(Find(Panel(), "Body/AdButton"));
        ASSERT_TRUE(WatchVideo());
        Frames(8);  // the 0.1 s click lock
        auto* days = Panel()->GetComponent<DaysMgr>();
        if (days->_signAdCount % DaysMgr::kInterstitialEvery == 0) {
            Frames(130);
            PassInterstitials();
        }
    }
};

TEST_F(SignInScenario, SevenDaysOfSignInThenTheStagesAndTheLinkPayTheCollectedMoney) {
    PassLevels(9);  // the withdrawal's level stage asks for level 10
    const char* collected[] = {"3元", "5元", "7元", "8元", "9元", "9.5元", "10元"};
    const int collectedFen[] = {300, 500, 700, 800, 900, 950, 1000};
    for (int day = 0; day < 7; ++day) {
        NextDay();
        ASSERT_EQ(engine::Settings::GetInt("LevCount"), 10);
        OpenPanel();
        if (day == 0) Shot("SignIn-open");
        Tap(Find(Panel(), "Body/SignButton"));
        ASSERT_TRUE(WatchVideo());
        ASSERT_TRUE(RunUntil([&] { return Money() == collected[day]; }, 120)) << "day " << day << ": " << Money();
        EXPECT_FALSE(Shown(Panel(), "Body/SignButton/Finger"));
        if (day == 0) Shot("SignIn-signed");
        Tap(Find(Panel(), "Body/SignButton"));  // a second sign-in the same day
        EXPECT_TRUE(Toasted("今日已签到"));
        EXPECT_EQ(Book("sign_in").value("amount", 0), collectedFen[day]);
        ClosePanel();
    }
    EXPECT_EQ(Book("sign_in").value("days", 0), 7);

    // Stage 1 and 2: the first press shows the level condition, the next one the video stage.
    OpenPanel();
    ASSERT_EQ(Money(), "10元");
    Tap(Find(Panel(), "Body/TxButton"));
    EXPECT_NE(Condition().find("10关"), std::string::npos) << Condition();
    EXPECT_NE(Condition().find("(10/10)"), std::string::npos) << Condition();
    Tap(Find(Panel(), "Body/TxButton"));
    ASSERT_TRUE(Shown(Panel(), "Body/AdButton"));
    EXPECT_FALSE(Shown(Panel(), "Body/TxButton"));
    EXPECT_NE(Condition().find("3个广告"), std::string::npos) << Condition();
    Shot("SignIn-videos");

    // Stage 3 at the third video takes a fixed 200 off the count; the day's 200 videos then run out.
    for (int i = 0; i < 3; ++i) WatchOnPanel();
    EXPECT_EQ(engine::Settings::GetInt("SignLevel3"), 1);
    EXPECT_EQ(engine::Settings::GetInt("SignAdCount"), -197);
    EXPECT_NE(Condition().find("(-197/5)"), std::string::npos) << Condition();
    for (int i = 0; i < 197; ++i) ASSERT_NO_FATAL_FAILURE(WatchOnPanel());
    EXPECT_EQ(engine::Settings::GetInt("SignAdCountTag"), DaysMgr::kDailyVideoCap);
    Tap(Find(Panel(), "Body/AdButton"));
    EXPECT_TRUE(Toasted("今日观看次数已满，请明日再来"));
    EXPECT_EQ(standin::StandinHost::Showing().kind, standin::StandinHost::Placeholder::Kind::None);
    ClosePanel();

    // The next day's five videos reach stage 4; the withdrawal goes through the account link.
    NextDay();
    OpenPanel();
    ASSERT_TRUE(Shown(Panel(), "Body/AdButton"));
    for (int i = 0; i < 5; ++i) WatchOnPanel();
    EXPECT_EQ(engine::Settings::GetInt("SignLevel4"), 1);
    ASSERT_TRUE(Shown(Panel(), "Body/TxButton"));
    EXPECT_TRUE(Paid("sign_in").empty());
    Tap(Find(Panel(), "Body/TxButton"));
    ASSERT_TRUE(Shown(Panel(), "BindPrompt"));
    Shot("SignIn-link");
    Tap(Find(Panel(), "BindPrompt/Body/BindButton"));
    ASSERT_TRUE(AcceptLinkDialog());
    ASSERT_TRUE(RunUntil([&] { return Toasted("提现成功"); }, 300));
    RunUntil([&] { return Money() == "0元"; }, 60);
    Shot("SignIn-withdrawn");

    EXPECT_EQ(Money(), "0元");
    EXPECT_EQ(Paid("sign_in"), std::vector<int64_t>{1000});
    EXPECT_EQ(Book("sign_in").value("amount", -1), 0);
    for (const char* key : {"SignLevel1", "SignLevel2", "SignLevel3", "SignLevel4", "SignAdCount"})
        EXPECT_FALSE(engine::Settings::HasKey(key)) << key;
    EXPECT_NE(Condition().find("<color=#ff0000>10元</color>"), std::string::npos) << Condition();
}

}  // namespace offers
