// The level flow: the next level, the pass-level interstitial, a lost run, the first-time pop-ups
// and the home screen's start animation.
#include "../scenario/Scenario.h"
#include "engine/graphics/Animator.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LifeController.h"
#include "game/rewards/PopManager.h"
#include "game/webservices/DataManager.h"

namespace {

using engine::Settings;

// Exercises the level transitions of ButControlMgr on a placed play screen. The tests seed stored
// settings and the static state in Modules, make a transition, and read its effects from the
// GameManager, the life row, the settings and the recorded host calls. Settings and Modules are
// shared by all these classes, so the seeding has to come before the call. Delayed effects need
// game time stepped past their delay.
class LevelFlowTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        PlaceFile("PlayScreen.yaml");
        Frames(1);
        flow = ButControlMgr::Instance.Get();
        gm = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
        ASSERT_NE(flow, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    // The Animator sits on the GameManager's own object; its "Playable" integer is 1 during a run
    // and 0 on the home screen.
    engine::Animator& Screen() { return *gm->gameObject().GetComponent<engine::Animator>(); }
    LifeController& Lives() { return *gm->lifeControl->GetComponent<LifeController>(); }

    ButControlMgr* flow = nullptr;
    Fruit::GameManager* gm = nullptr;
};

TEST_F(LevelFlowTest, UnderTheDailyLimitTheNextLevelNeedsNoLevelCompletePanel) {
    // The cup goes straight to the next level under the daily limit: no panel was ever placed.
    Modules::user_ad_max = true;
    // The state of a run under way, with two lives lost and two coin revivals made, so that each
    // reset checked below has something to undo.
    Settings::SetInt("LevCount", 5);
    Modules::_isGame = true;
    Modules::countTimeRebornCoin = 2;
    Screen().SetInteger("Playable", 1);
    gm->SliderValue = 0.7f;
    Lives().ReductLife(2);
    ASSERT_FALSE(gm->LevComp);

    flow->NextLevel();

    EXPECT_EQ(Faults(), 0);
    EXPECT_FALSE(Modules::_isGame);
    EXPECT_EQ(Screen().GetInteger("Playable"), 0);
    EXPECT_EQ(gm->SliderValue, 0);
    // NextLevel shows the stored level and does not raise it: the count is 5 before and after.
    EXPECT_EQ(gm->LevelText->text, "5");
    EXPECT_EQ(Lives().indexNow, 0);
    EXPECT_EQ(Modules::countTimeRebornCoin, 0);
    EXPECT_EQ(Settings::GetInt("LevCount"), 5);
}

TEST_F(LevelFlowTest, TheNextLevelHidesAPlacedLevelCompletePanel) {
    engine::SceneObject& panel = Place("name: LevelComp\nrect: true\n");
    gm->LevComp = &panel;
    flow->GoHomeClick();
    EXPECT_FALSE(panel.activeSelf());
    // The flow ends up holding the same panel that was set on the GameManager.
    EXPECT_EQ(flow->_levelComp.Get(), &panel);
}

TEST_F(LevelFlowTest, ThePassLevelInterstitialFollowsEveryFifthLevelAfterTheTenth) {
    // "LevCount" has already been raised past the level just won.
    struct Case {
        int levCount;
        int interstitials;
    } cases[] = {{11, 0}, {16, 1}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 1}, {6, 0}};
    // The level won is levCount - 1: 16 and 21 mean levels 15 and 20, which show the ad. 11 means
    // level 10, a multiple of five but not past the tenth, and 6 means level 5, so neither does.
    for (const auto& c : cases) {
        Settings::SetInt("LevCount", c.levCount);
        // Drops the calls of the previous case, so each count covers one GoGame.
        host.clear();
        flow->GoGame();
        // The ad comes between 1.5 s and 1.7 s after GoGame. Stepping past that in each case also
        // keeps a delayed ad from landing in the next one.
        Seconds(1.5);
        EXPECT_EQ(HostCalls("IntersAdShow"), 0) << c.levCount;
        Seconds(0.2);
        EXPECT_EQ(HostCalls("IntersAdShow"), c.interstitials) << c.levCount;
        if (c.interstitials) {
            EXPECT_EQ(DataManager::Instance->_intersAd_type, "PassLevel");
        }
    }
}

TEST_F(LevelFlowTest, ALostRunReplaysTheLevelWithoutItsBonusAndItsShareOfTheBar) {
    Settings::SetInt("LevCount", 7);
    Settings::SetInt("Guide", 1);
    gm->ScoreCount = 500;
    // The bonus to be taken back: 500 - 120 = 380.
    DataManager::Instance->SetItemRandm(120);
    PopManager& bar = *PopManager::Instance;
    bar.SetSlider(30);
    // The part of the bar earned in this level. SetSlider(30) stands for 0.30, so losing the run
    // leaves 0.30 - 0.05 = 0.25.
    bar.Value_level = 0.05f;
    Modules::_isGame = true;
    Lives().ReductLife(3);

    flow->NoThanks();

    EXPECT_EQ(Settings::GetInt("LevCount"), 7);
    EXPECT_EQ(gm->ScoreCount, 380);
    EXPECT_EQ(gm->Score->text, "380");
    // Cleared with the deduction, so the second NoThanks below has no bonus left to subtract.
    EXPECT_EQ(DataManager::Instance->ItemRandom, 0);
    EXPECT_NEAR(bar._hbSlider->value, 0.25f, 1e-6);
    EXPECT_EQ(bar.Value_level, 0.0f);
    EXPECT_FALSE(Modules::_isGame);
    EXPECT_EQ(Lives().indexNow, 0);
    EXPECT_EQ(Settings::GetInt("Guide"), 1);
    // Closing the tutorial's last panel ends the tutorial the same way.
    Settings::SetInt("Guide", 2);
    flow->NoThanks();
    EXPECT_EQ(Settings::GetInt("Guide"), 3);
    EXPECT_EQ(Faults(), 0);
}

TEST_F(LevelFlowTest, EachReturnHomeOpensAtMostTheFirstTimePopUpsItsLevelAllows) {
    Modules::isHbVersion = true;
    Settings::SetInt("first", 1);
    Place("name: WorldHerosPanel\n");
    engine::SceneObject& rankButton =
        Place("name: Rank\nchildren:\n  - {name: C0}\n  - {name: C1}\n  - {name: C2}\n  - {name: Dot}\n");
    // The ranking button needs four children, because the test reads its dot by index 3.
    DataManager::Instance->_btnSBObj = &rankButton;
    engine::SceneObject& signIn = *gm->_btnSignInObj;
    engine::SceneObject& subscribe = *gm->_btnSubscribeObj;

    Settings::SetInt("LevCount", 2);
    flow->DealShowPanel();
    EXPECT_TRUE(gm->TxGuideObj->activeSelf());
    EXPECT_FALSE(Settings::HasKey("ShowSubscribeFirst"));

    // Level 6 with the reservation not yet offered: the reservation only.
    Settings::SetInt("LevCount", 6);
    flow->DealShowPanel();
    EXPECT_EQ(Settings::GetInt("ShowSubscribeFirst"), 1);
    // "first" moves on by one with each offer: 1 to 2 here, 2 to 3 at the sign-in.
    EXPECT_EQ(Settings::GetInt("first"), 2);
    EXPECT_TRUE(subscribe.activeSelf());
    EXPECT_TRUE(subscribe.transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(subscribe.transform().GetChild(2)->gameObject().activeSelf());
    EXPECT_FALSE(Settings::HasKey("SignInFirst"));
    EXPECT_FALSE(flow->isGoHome);

    // The next return at level 11: the sign-in and the activity ranking.
    Settings::SetInt("LevCount", 11);
    flow->DealShowPanel();
    EXPECT_EQ(Settings::GetInt("SignInFirst"), 1);
    EXPECT_EQ(Settings::GetInt("first"), 3);
    EXPECT_TRUE(signIn.activeSelf());
    EXPECT_FALSE(signIn.transform().GetChild(2)->gameObject().activeSelf());
    EXPECT_EQ(Settings::GetInt("AciStartViewFirst"), 1);
    EXPECT_FALSE(rankButton.transform().GetChild(3)->gameObject().activeSelf());

    // Once offered, none comes again.
    signIn.SetActive(false);
    // The panel was hidden by hand just before, so a repeated offer would show up as an active
    // panel.
    flow->DealShowPanel();
    EXPECT_FALSE(signIn.activeSelf());
    EXPECT_FALSE(flow->isGoHome);
}

TEST_F(LevelFlowTest, TheSignInWaitsWhileItsPanelWasOpenedByThePlayer) {
    Modules::isHbVersion = true;
    // "first" at 2 with the reservation offered is the state the previous test reaches just before
    // its sign-in.
    Settings::SetInt("first", 2);
    Settings::SetInt("ShowSubscribeFirst", 1);
    Settings::SetInt("SignInPanelIsOpen", 1);
    Settings::SetInt("LevCount", 8);
    flow->DealShowPanel();
    // The key stays unwritten, so the offer is put off and not used up.
    EXPECT_FALSE(Settings::HasKey("SignInFirst"));
}

TEST_F(LevelFlowTest, TheHomeButtonStopsTheStartAnimationASecondLater) {
    Seconds(1.2);  // the controller's own stop at start
    Screen().SetEnabled(true);
    // Switched off so that GoHomeClick can be seen switching it back on.
    gm->_tapToPlayObj->GetComponent<engine::Image>()->SetEnabled(false);
    flow->GoHomeClick();
    EXPECT_TRUE(gm->_tapToPlayObj->GetComponent<engine::Image>()->enabled());
    // Still running at 0.9 s and stopped by 1.1 s, which brackets the one-second delay.
    Seconds(0.9);
    EXPECT_TRUE(Screen().enabled());
    Seconds(0.2);
    EXPECT_FALSE(Screen().enabled());
}

}  // namespace
