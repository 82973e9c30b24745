// The coin burst of a won contest level, played by taps on the shipped game against the stand-in:
// after a sign-in has flown its red packets (which brings the bar's effects to the front of the
// game canvas), the next level's coins fly while the contest panel opens over the home screen, and
// the panel covers them.
#include "../offers/OfferScenario.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiWalk.h"
#include "game/gameplay/GameManager.h"
#include "game/rewards/AtListPanel.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/WorldHeroMgr.h"

namespace ranking {
namespace {

class CoinBurstScenario : public offers::OfferScenario {
protected:
    CoinBurstScenario() { scoreServer = true; }
    DataManager& Dm() { return *DataManager::Instance; }
    engine::SceneObject* Hero() {
        auto* hero = dynamic_cast<WorldHeroMgr*>(Dm()._worldHeroMgr.Get());
        return hero ? &hero->gameObject() : nullptr;
    }
    engine::SceneObject* AtList() {
        auto* panel = dynamic_cast<AtListPanel*>(Dm()._atListPanel.Get());
        return panel ? &panel->gameObject() : nullptr;
    }
    static engine::SceneObject* SignIn() {
        PanelManager* pm = Panels();
        return pm ? pm->_signInPalObj.Get() : nullptr;
    }
    static bool Under(const engine::Transform* t, const engine::SceneObject* root) {
        for (; t; t = t->parent())
            if (&t->gameObject() == root) return true;
        return false;
    }
    // The coins of the burst that are drawn, and those of them drawn after the first graphic of
    // `panel`, that is over it.
    struct Count {
        int coins = 0, over = 0;
    };
    static Count CoinsOver(const engine::SceneObject* panel) {
        Count n;
        engine::SceneObject* holder = PopManager::Instance ? PopManager::Instance->parentOfCurrency.Get() : nullptr;
        if (!holder || !panel) return n;
        std::vector<engine::Canvas*> canvases;
        engine::UiWalk::CanvasesTopFirst(canvases);
        bool panelSeen = false;
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {  // in drawing order
            std::vector<engine::UiItem> items;
            std::vector<engine::ScreenClip> clips;
            engine::UiWalk::Collect(**canvas, items, clips);
            for (const engine::UiItem& item : items) {
                if (!item.drawn || item.alpha <= 0) continue;
                const engine::Transform& at = item.graphic->transform();
                if (Under(&at, panel)) panelSeen = true;
                if (!Under(&at, holder)) continue;
                ++n.coins;
                n.over += panelSeen;
            }
        }
        return n;
    }
};

TEST_F(CoinBurstScenario, APanelOpenedWithTheContestCoinsCoversThem) {
    // Level 11 reached, and the next start finds the contest running.
    PassLevels(10);
    NextDay();
    ASSERT_TRUE(RunUntil([] { return WorldHeroMgr::_statusActivity == 1 && WorldHeroMgr::_limitStartTime == 0; }));
    ASSERT_FALSE(engine::Settings::HasKey("AciStartViewFirst"));

    // The day's sign-in, whose red packets fly to its button.
    Frames(60);
    PassInterstitials();
    if (!Shown(SignIn())) Tap(HomeButton("SignIn"));
    ASSERT_TRUE(RunUntil([] { return Shown(SignIn()); }));
    Frames(30);
    Tap(Find(SignIn(), "Body/SignButton"));
    ASSERT_TRUE(WatchVideo());
    Seconds(2);
    Tap(Find(SignIn(), "Body/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown(SignIn()); }, 120));
    PassInterstitials();

    // Level 11 won during the contest: its score claimed (pressed: the level-complete panel that the
    // level post shows lies over the claim button here), then on to the next level.
    PassLevels(11);
    engine::Settings::SetInt("GetRewardCount", 0);  // the first claim is never doubled by a video
    Dm().SetItemRandm(0);
    Dm().GetAtListScore();
    ASSERT_TRUE(RunUntil([&] { return Shown(AtList()); }));
    ASSERT_TRUE(RunUntil([&] { return Shown(AtList(), "Body/GetReward"); }, 60 * 5));
    Press(Find(AtList(), "Body/GetReward"));
    ASSERT_TRUE(RunUntil([&] { return !Shown(AtList()); }, 60 * 5));
    Fruit::GameManager* gm = PlayRules::Gm().Get();
    ASSERT_TRUE(gm && gm->LevComp);
    ASSERT_TRUE(RunUntil([&] { return Shown(gm->LevComp.Get(), "Buttons/Next"); }, 60 * 4));
    ASSERT_GT(PopManager::Instance->AtListScore, 0);
    Tap(Find(gm->LevComp.Get(), "Buttons/Next"));

    // The burst and the contest panel that opens on the first contest level: every frame where both
    // show, no coin is drawn over the panel.
    int framesBoth = 0, framesOver = 0;
    bool shot = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Frames(1);
        if (!Shown(Hero())) continue;
        Count n = CoinsOver(Hero());
        if (n.coins == 0) continue;
        ++framesBoth;
        framesOver += n.over > 0;
        if (!shot && framesBoth == 20) {
            Shot("coins-under-contest-panel");
            shot = true;
        }
    }
    EXPECT_GT(framesBoth, 0) << "the coins never flew while the contest panel showed";
    EXPECT_EQ(framesOver, 0) << "coins were drawn over the contest panel on " << framesOver << " of " << framesBoth
                             << " frames";
}

}  // namespace
}  // namespace ranking
