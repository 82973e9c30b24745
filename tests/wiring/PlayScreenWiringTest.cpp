// The shipped play screen by taps: a lost run revived by a video and by coins, the coin-shop box
// over the miss panel, the coin display on the stored balance, and the task panel flying shut to
// the red-packet bar's withdraw button.
#include "../offers/OfferScenario.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Image.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/core/Test.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/rewards/TaskMg.h"
#include "game/ui/UIPopUpView.h"
#include "game/webservices/AdController.h"
#include "game/webservices/FacebookController.h"

namespace {

class PlayScreenWiring : public offers::OfferScenario {
protected:
    static constexpr int kMostRunFrames = 60 * 240;
    static constexpr int kFramesBetweenThrows = 12;

    void SetUp() override {
        OfferScenario::SetUp();
        // Past the first levels' guides: the next start plays level 4 from the home screen.
        PassLevels(3);
        StartAgain();
    }
    void StartAgain() {
        // The process's single components start over with the game.
        AdController::checkExist = false;
        FacebookController::install = false;
        NextDay();
    }

    static engine::SceneObject* Screen() { return Panels() ? Panels()->_gameManagerObj.Get() : nullptr; }
    static engine::SceneObject* MissPanel() { return Panels() ? Panels()->_knifeMissedObj.Get() : nullptr; }
    static KnifeScript* Knife() { return engine::Scene::Current().FindObjectOfType<KnifeScript>(); }

    // Throws at the middle of the field until the lives are gone and the miss panel shows; a level
    // that is won on the way goes on to the next.
    bool LoseTheRun() {
        engine::Vec2 field{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
        int frame = 0;
        return RunUntil(
            [&] {
                if (Active(MissPanel())) return true;
                if (++frame % kFramesBetweenThrows) return false;
                engine::SceneObject* levelEnd = Panels()->_levelCompObj.Get();
                if (Active(levelEnd) && Active(Find(levelEnd, "Buttons/Next"))) {
                    engine::Rect r = engine::UiWalk::ScreenRect(*Find(levelEnd, "Buttons/Next")->rectTransform());
                    engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
                } else if (!PanelManager::_panelShow && !Active(levelEnd)) {
                    engine::Input::InjectTap(field);
                }
                return false;
            },
            kMostRunFrames);
    }
    // The play goes on: no panel over it and the knife may be thrown.
    static bool PlayGoesOn() {
        KnifeScript* knife = Knife();
        return !Active(MissPanel()) && !Modules::isGameOver && knife && !knife->cantPlay;
    }
    // A picture of this very frame, without waiting for the screen to settle.
    void ShotNow(const std::string& name) {
        const char* folder = std::getenv("PULPSTRIKE_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        engine::App::RequestScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
    std::string CoinText() { return TextOf(Screen(), "Canvas/Hud/CoinBalance/Value"); }
};

TEST_F(PlayScreenWiring, AVideoReviveGoesOnAndRaisesTheCoinPrice) {
    engine::Settings::SetInt("Coins", 15);
    ASSERT_TRUE(LoseTheRun());
    Frames(30);
    Shot("MissPanel");
    EXPECT_EQ(Modules::countTimeRebornCoin, 0);
    Tap(Find(MissPanel(), "Video"));
    ASSERT_TRUE(WatchVideo());
    ASSERT_TRUE(RunUntil(PlayGoesOn, 120));
    EXPECT_EQ(Modules::countTimeRebornCoin, 1);
    EXPECT_EQ(Logged("no AdController"), 0);
    EXPECT_EQ(Logged("closeVideo: done"), 1);

    // The next revive by coins costs 20: 15 coins are too few, and the coin-shop box opens over
    // the miss panel, where its button is the one a tap reaches.
    ASSERT_TRUE(LoseTheRun());
    Frames(30);
    Tap(Find(MissPanel(), "Coins"));
    auto* gm = Screen()->GetComponent<Fruit::GameManager>();
    ASSERT_TRUE(Active(gm->boxShopCoin.Get()));
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 15);
    Shot("CoinShopOverMissPanel");
    Tap(Find(gm->boxShopCoin.Get(), "Ok"));
    EXPECT_FALSE(Active(gm->boxShopCoin.Get()));
    EXPECT_TRUE(Active(MissPanel()));
}

TEST_F(PlayScreenWiring, ACoinRevivePaysAndTheCoinDisplayShowsTheStoredBalance) {
    engine::Settings::SetInt("Coins", 1234);
    StartAgain();
    EXPECT_EQ(CoinText(), "1234");
    EXPECT_EQ(TextOf(Screen(), "Canvas/Hud/CoinBalance/Tip"), "约0.12元");
    Shot("CoinDisplay");
    ASSERT_TRUE(LoseTheRun());
    Frames(30);
    int revives = Modules::countTimeRebornCoin;
    Tap(Find(MissPanel(), "Coins"));
    ASSERT_TRUE(RunUntil(PlayGoesOn, 60));
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 1234 - 10 * (revives + 1));
    EXPECT_EQ(CoinText(), std::to_string(1234 - 10 * (revives + 1)));
    EXPECT_EQ(Modules::countTimeRebornCoin, revives + 1);
}

TEST_F(PlayScreenWiring, TheTaskPanelFliesShutToTheBarsWithdrawButton) {
    engine::SceneObject* withdraw = Find(Screen(), "Canvas/Hud/TxBg/Withdraw");
    ASSERT_NE(withdraw, nullptr);
    Tap(withdraw);
    ASSERT_TRUE(RunUntil([] { return Active(Panels()->_taskPalObj.Get()); }, 300));
    Frames(40);
    TaskMg* tasks = Panels()->_taskPalObj->GetComponent<TaskMg>();
    ASSERT_EQ(tasks->_btnTrans.Get(), withdraw);
    Shot("TaskPanelOpen");
    Tap(Find(Panels()->_taskPalObj.Get(), "Body/CloseButton"));
    // Most of the way through the half-second flight the body is near the button and small.
    Frames(24);
    ShotNow("TaskPanelClosing");
    engine::Vec3 at = tasks->_rootObj->transform().position();
    engine::Vec3 to = withdraw->transform().position();
    engine::Vec3 from{0, 0, 0};
    EXPECT_LT(glm::distance(at, to), 0.25f * glm::distance(from, to));
    EXPECT_LT(tasks->_rootObj->transform().localScale().x, 0.25f);
    ASSERT_TRUE(RunUntil([] { return !Active(Panels()->_taskPalObj.Get()); }, 120));
}

TEST_F(PlayScreenWiring, TheThreeKnifeOfferAsksForOneVideoHoweverOftenItIsTapped) {
    auto videos = [] {
        const auto& calls = standin::StandinHost::Calls();
        return std::count(calls.begin(), calls.end(), "RewardAdShow");
    };
    Tap(HomeButton("ThreeKnife"));
    ASSERT_TRUE(RunUntil([] { return Active(Panels()->_threeKnifePanelObj.Get()); }, 120));
    Frames(30);
    engine::SceneObject* get = Find(Panels()->_threeKnifePanelObj.Get(), "Body/Get");
    long before = videos();
    Tap(get);
    Tap(get);
    Tap(get);
    EXPECT_EQ(videos(), before + 1);
}

TEST_F(PlayScreenWiring, ATapOnTheBadgeShowsTheBadgeOfTheLevelReached) {
    engine::SceneObject* badge = Find(Screen(), "Canvas/Hud/Badge");
    auto* picture = Find(badge, "Picture")->GetComponent<engine::Image>();
    ASSERT_GE(Modules::listLevelBadge.size(), 4u);
    EXPECT_EQ(picture->sprite.Get(), Modules::listLevelBadge[0].badge.Get());
    Modules::oldIndexBadge = 3;  // as a level past the fourth badge's sets it
    Tap(badge);
    EXPECT_EQ(picture->sprite.Get(), Modules::listLevelBadge[3].badge.Get());
}

TEST_F(PlayScreenWiring, TheLeaderboardPopsInAndOut) {
    engine::SceneObject* board = Find(Screen(), "Canvas/RankManager");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->GetComponent<UIPopUpView>(), nullptr);
    Tap(HomeButton("Leaderboard"));
    ASSERT_TRUE(Active(board));
    EXPECT_LT(board->transform().localScale().x, 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(board->transform().localScale().x, 1);
    Tap(Find(board, "Body/CloseButton"));
    EXPECT_TRUE(Active(board));  // still popping out
    Frames(30);
    EXPECT_FALSE(Active(board));
}

// The developer's pool check, placed as a panel: its buttons are drawn where they take taps.
TEST_F(PlayScreenWiring, ThePoolChecksButtonsAreDrawnWhereTheyAreTapped) {
    engine::Ref<engine::SceneObject> panel;
    GameApplication::Instance->GetPanel(PosTrans::GameCanvas, "PoolCheck",
                                        [&](GameApplication::ObjectRef p) { panel = p; });
    ASSERT_TRUE(RunUntil([&] { return bool(panel); }, 120));
    Frames(2);
    auto* check = panel->GetComponent<::Test>();
    ASSERT_NE(check, nullptr);
    for (const char* label : {"Enqueue", "Dequeue", "FristScenes", "sendScenes"})
        EXPECT_EQ(TextOf(panel.Get(), std::string("Buttons/") + label + "/Label"), label);
    // Each drawing covers its tap area: Dequeue, 100 x 30 pixels, 50 pixels below the top left.
    engine::Rect drawn = engine::UiWalk::ScreenRect(*Find(panel.Get(), "Buttons/Dequeue")->rectTransform());
    float top = static_cast<float>(engine::Screen::height()) - ::Test::kDequeueY;
    EXPECT_NEAR(drawn.x, ::Test::kButtonX, 0.5f);
    EXPECT_NEAR(drawn.y + drawn.height, top, 0.5f);
    EXPECT_NEAR(drawn.width, ::Test::kButtonWidth, 0.5f);
    EXPECT_NEAR(drawn.height, ::Test::kButtonHeight, 0.5f);
    Shot("PoolCheck");
    Tap(Find(panel.Get(), "Buttons/Dequeue"));
    Tap(Find(panel.Get(), "Buttons/Dequeue"));
    EXPECT_EQ(check->list.size(), 2u);
    Tap(Find(panel.Get(), "Buttons/Enqueue"));
    EXPECT_EQ(check->list.size(), 1u);
    EXPECT_EQ(ObjectPoolCtrl::pools.at("Test").pool.size(), 9u);
}

// The ad network's reward event reaches the advertisement component in the first scene, which
// pays the pending reward of the older flow: 200 coins, shown on the coin display.
TEST_F(PlayScreenWiring, TheHostsRewardEventPaysCoinsOntoTheDisplay) {
    engine::Settings::SetInt("Coins", 40);
    Modules::typeReward = 1;  // as the coin video's button sets it
    engine::HostBridge::Post("AdController", "onAppLovinEventReceived", "{\"event\":\"REWARDAPPROVEDINFO\"}");
    Frames(2);
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 240);
    EXPECT_EQ(CoinText(), "240");
    engine::HostBridge::Post("AdController", "onAppLovinEventReceived", "{\"event\":\"OTHER\"}");
    Frames(2);
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 240);
}

}  // namespace
