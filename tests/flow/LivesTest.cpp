// Lives, the miss panel, the four revives and the speed boost.
#include "../scenario/Scenario.h"
#include "engine/graphics/Animator.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/ButtonManager.h"
#include "game/gameplay/CoinScript.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeMissed.h"
#include "game/gameplay/LifeController.h"
#include "game/gameplay/XSpeedController.h"

namespace {

using engine::Settings;

// Covers how a run is lost and bought back: the life row, the miss panel with its ring, the
// revivals by coins, video, cash or countdown, and the timed speed boost. The pieces meet in the
// static state of Modules, the stored coins and the references held by the GameManager, so the
// tests set those first and then read them again. Timed endings are reached by stepping game time,
// and video results are delivered by calling the host's callback directly.
class LivesTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        PlaceFile("PlayScreen.yaml");
        missed = &PlaceFile("MissPanel.yaml");
        Frames(1);
        gm = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
        ASSERT_NE(gm, nullptr);
        // All three references share one panel, so whichever of them the game code uses, the tests
        // can watch its effect on missed.
        gm->GameOver = missed;
        gm->boxFailed = missed;
        Modules::boxFailed = missed;
    }
    LifeController& Lives() { return *gm->lifeControl->GetComponent<LifeController>(); }
    // The icons are the children of the life row, so i must be a valid child index, 0 to 2 on this
    // screen.
    std::string IconState(int i) {
        return gm->lifeControl->transform()
            .GetChild(i)
            ->gameObject()
            .GetComponent<engine::Animator>()
            ->currentStateName();
    }

    Fruit::GameManager* gm = nullptr;
    engine::SceneObject* missed = nullptr;
};

TEST_F(LivesTest, EachMissTakesOneIconAndTheLastOneEndsTheRun) {
    LifeController& lives = Lives();
    lives.ReductLife(1);
    lives.ReductLife(1);
    EXPECT_FALSE(lives.CheckGameOver());
    // Icons are lost from index 0 upwards: two misses take 0 and 1 and leave 2 idle.
    EXPECT_EQ(IconState(0), LifeController::kLostState);
    EXPECT_EQ(IconState(2), LifeController::kIdleState);
    // Three asked for with one left: that one only.
    lives.ReductLife(3);
    // indexNow counts lost lives and stops at the number of icons: 2 + 3 gives 3, not 5.
    EXPECT_EQ(lives.indexNow, 3);
    EXPECT_TRUE(lives.CheckGameOver());
    lives.ReductLife(1);
    EXPECT_EQ(lives.indexNow, 3);
    lives.ResetLife();
    EXPECT_EQ(lives.indexNow, 0);
    EXPECT_EQ(IconState(0), LifeController::kIdleState);
    // Zero and negative amounts are ignored; otherwise -2 would push indexNow below 0.
    for (int none : {0, -2}) {
        lives.ReductLife(none);
        EXPECT_EQ(lives.indexNow, 0);
    }
}

TEST_F(LivesTest, ARowWithoutIconsIsOverFromTheStart) {
    engine::SceneObject& row = Place("name: Lives\ncomponents: [{type: LifeController}]\n");
    // No life lost out of no icons already counts as all lost.
    EXPECT_TRUE(row.GetComponent<LifeController>()->CheckGameOver());
}

TEST_F(LivesTest, TheMissPanelRunsItsRingDownAndThenEndsTheRun) {
    auto& panel = *missed->GetComponent<KnifeMissed>();
    engine::SceneObject& giveUp = *panel._backGroupObj;
    Modules::_isGame = true;
    Modules::isFailuer = true;
    missed->SetActive(true);
    // Checked at 0.6 s, 2.1 s and 6.1 s after opening: first the ad without the give-up button,
    // then the button with the run still on, then the end of the run.
    Seconds(0.6);
    EXPECT_EQ(HostCalls("NativeAdShow"), 1);
    EXPECT_FALSE(giveUp.activeSelf());
    EXPECT_LT(panel._fillAniImg->fillAmount, 1.0f);
    Seconds(1.5);
    EXPECT_TRUE(giveUp.activeSelf());
    EXPECT_TRUE(Modules::_isGame);
    Seconds(4);
    EXPECT_FALSE(Modules::_isGame);
    EXPECT_FALSE(missed->activeSelf());
    EXPECT_EQ(panel._fillAmount, 0.0f);
    EXPECT_LT(panel._fillAniImg->fillAmount, 0.01f);
    EXPECT_FALSE(Modules::isFailuer);
    EXPECT_TRUE(Logged("ButConTrollerMgr NOsthans"));
}

TEST_F(LivesTest, ARevivingHideBeforeTheRingRunsOutNeverEndsTheRun) {
    Modules::_isGame = true;
    missed->SetActive(true);
    // Long enough for the ring to be under way but short of its end, so the hide has a running
    // countdown to cancel.
    Seconds(3);
    missed->SetActive(false);
    EXPECT_EQ(HostCalls("NativeAdHide"), 1);
    // Hiding the panel also asks the host to cache a native ad.
    EXPECT_EQ(HostCalls("NativeAdCache"), 1);
    // Well past the moment the ring would have run out, so an end that was still pending would
    // show.
    Seconds(10);
    EXPECT_TRUE(Modules::_isGame);
    EXPECT_FALSE(Logged("ButConTrollerMgr NOsthans"));
    // Giving up is the player's own end of the run.
    missed->SetActive(true);
    missed->GetComponent<KnifeMissed>()->ClickAgain();
    EXPECT_FALSE(Modules::_isGame);
}

TEST_F(LivesTest, ARevivalByCoinsCostsTenMoreEachTimeWithinALevel) {
    engine::SceneObject& button = Place("name: Pay\ncomponents: [{type: ButtonManager}]\n");
    auto& pay = *button.GetComponent<ButtonManager>();
    // The price is 10 × (countTimeRebornCoin + 1). The first revival takes 10 of the 15 coins, and
    // the second would need 20 with 5 left.
    Settings::SetInt("Coins", 15);
    Modules::isGameOver = true;
    pay.ContinueBuyCoin(nullptr);
    EXPECT_EQ(Settings::GetInt("Coins"), 5);
    EXPECT_EQ(Modules::countTimeRebornCoin, 1);
    EXPECT_FALSE(Modules::isGameOver);
    auto& coins = *engine::Scene::Current().FindObjectOfType<CoinScript>();
    EXPECT_EQ(coins.CoinText->text, "5");

    // The second costs 20: too few coins open the coin shop and change nothing.
    Modules::isGameOver = true;
    pay.ContinueBuyCoin(nullptr);
    EXPECT_EQ(Settings::GetInt("Coins"), 5);
    EXPECT_TRUE(gm->boxShopCoin->activeSelf());
    EXPECT_TRUE(Modules::isGameOver);

    // A new level: 10 again.
    ButControlMgr::Instance->NextLevel();
    // Exactly the price: NextLevel set the revival count back to 0, and a balance equal to the
    // cost is enough.
    Settings::SetInt("Coins", 10);
    pay.ContinueBuyCoin(nullptr);
    EXPECT_EQ(Settings::GetInt("Coins"), 0);
    EXPECT_EQ(Modules::countTimeRebornCoin, 1);
    EXPECT_EQ(Lives().indexNow, 0);
}

TEST_F(LivesTest, ARevivalByVideoPaysOnlyOnAGrantedReward) {
    engine::SceneObject& button = Place("name: Watch\ncomponents: [{type: ButtonManager}]\n");
    missed->SetActive(true);
    Modules::isGameOver = true;
    Lives().ReductLife(3);
    // Hides the panel and asks the host for the video; the revival itself waits for
    // RewardAdResult.
    button.GetComponent<ButtonManager>()->WatchVideo();
    EXPECT_FALSE(missed->activeSelf());
    EXPECT_EQ(HostCalls("RewardAdShow"), 1);
    GetJavaManager::GetInstance().RewardAdResult(false);
    EXPECT_TRUE(Modules::isGameOver);
    EXPECT_EQ(Modules::countTimeRebornCoin, 0);
    // No second WatchVideo is needed: the refusal leaves the pending revival in place, and this
    // grant completes it.
    GetJavaManager::GetInstance().RewardAdResult(true);
    EXPECT_FALSE(Modules::isGameOver);
    EXPECT_EQ(Modules::countTimeRebornCoin, 1);
    EXPECT_EQ(HostCallsWith("MobOnEvent", "click_rebirth"), 1);
    EXPECT_EQ(Lives().indexNow, 3);  // lives are not given back
}

TEST_F(LivesTest, TheHostsCashRevivalGivesBackEveryLife) {
    Lives().ReductLife(3);
    missed->SetActive(true);
    gm->ReceiveCashDeduct("");
    // Unlike the video revival, which leaves indexNow at 3, this one resets the row.
    EXPECT_EQ(Lives().indexNow, 0);
}

TEST_F(LivesTest, TheReviveCountdownShowsTenToOneAndEndsTheRunTenSecondsOn) {
    Modules::_isGame = true;
    gm->BtnControl();
    // The countdown text is found by its position in the panel, so the order of children in
    // MissPanel.yaml matters.
    engine::Text& text = *missed->transform().GetChild(8)->gameObject().GetComponent<engine::Text>();
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(text.text, "10");
    // Four whole seconds have passed, so 10 - 4 = 6. The extra 0.05 s keeps the check clear of the
    // tick itself.
    Seconds(4.05);
    EXPECT_EQ(text.text, "6");
    Seconds(5);
    EXPECT_EQ(text.text, "1");
    EXPECT_TRUE(Modules::_isGame);
    Seconds(1);
    EXPECT_FALSE(text.gameObject().activeSelf());
    EXPECT_FALSE(Modules::_isGame);
}

TEST_F(LivesTest, TheBoostRunsTwoMinutesAndAsksForNoVideoMeanwhile) {
    // The Animator must carry the show and hide states under these exact names, since the test
    // reads them back.
    engine::SceneObject& barObj = Place(
        "name: Boost\ncomponents:\n  - type: XSpeedController\n    process: Fill:Image\n  - type: Animator\n"
        "    states: [{name: Idle}, {name: Bar3XProcessShow}, {name: Bar3XProcessHide}]\n"
        "children:\n  - {name: Fill, rect: true, components: [{type: Image}]}\n");
    auto& boost = *barObj.GetComponent<XSpeedController>();
    boost.CallStart();
    EXPECT_EQ(barObj.GetComponent<engine::Animator>()->currentStateName(), "Bar3XProcessShow");
    // Set to 0 so that a request for a video would be visible as a change.
    Modules::typeReward = 0;
    boost.CallWatchAd();
    EXPECT_EQ(Modules::typeReward, 0);
    Seconds(60);
    // 60 s of the 120 s leaves the bar at half.
    EXPECT_NEAR(boost.process->fillAmount, 0.5f, 0.01f);
    Seconds(60.1);
    EXPECT_FALSE(boost.startRun);
    EXPECT_EQ(boost.runProcess, 0);
    EXPECT_EQ(barObj.GetComponent<engine::Animator>()->currentStateName(), "Bar3XProcessHide");
    // With the boost over, the same call now marks the boost as the reward being asked for.
    boost.CallWatchAd();
    EXPECT_EQ(Modules::typeReward, XSpeedController::kBoostReward);
}

}  // namespace
