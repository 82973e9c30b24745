// One level end has one outcome, on the built package by taps: the throw that loses the last life
// while the cup is about to fill. The loss that shows first is the outcome (the level-complete panel
// never shows over it, nor stays over the home screen); a cup that fills before the miss panel
// opens wins the level, and the miss panel never shows.
#include "../scenario/Scenario.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/Input.h"
#include "game/core/Modules.h"
#include "game/gameplay/FruitData.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/LevelComp.h"
#include "game/gameplay/LifeController.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/WebType.h"

namespace {

using engine::SceneObject;

class OutcomeScenario : public scenario::GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
        // Past the tutorial: the server has level 1 won, so the next start is at level 2.
        DataManager::Instance->HttpPost(WebType::UpdateLevel, PlayRules::LevelForm(1, 0),
                                        PlayRules::LevelSignText(1, 0));
        ASSERT_TRUE(RunUntil([this] { return server.RequestCount("/user/updateLevel") == 1; }));
        Frames(5);
        Restart();
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
        ASSERT_EQ(engine::Settings::GetInt("LevCount"), 2);
        ASSERT_TRUE(RunUntil([] { return !PanelManager::_panelShow; }));
        Frames(60);
        gm = Screen();
        ASSERT_NE(gm, nullptr);
        // After the restart the home screen's start star names the level to play, as the HUD does.
        ASSERT_TRUE(gm->LevelTextTwo);
        EXPECT_EQ(gm->LevelTextTwo->text, "2");
        EXPECT_EQ(gm->LevelText->text, "2");
        levelPosts = server.RequestCount("/user/updateLevel");
    }

    static Fruit::GameManager* Screen() { return engine::Scene::Current().FindObjectOfType<Fruit::GameManager>(); }
    static MixerScript* Cup() { return engine::Scene::Current().FindObjectOfType<MixerScript>(); }
    static LifeController* Lives() {
        Fruit::GameManager* g = Screen();
        return g && g->lifeControl ? g->lifeControl->GetComponent<LifeController>() : nullptr;
    }
    static bool Shown(SceneObject* o) { return o && o->activeInHierarchy(); }
    bool MissPanelShown() const { return Shown(Panels()->_knifeMissedObj.Get()); }
    bool LevelCompleteShown() const { return Shown(gm->LevComp.Get()); }

    // A tap on the empty middle of the play screen, as a finger gives it.
    void TapScreen() {
        engine::Input::InjectTap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f});
        Frames(2);
    }

    // The level's last round with one piece missing from the cup, no target left in the knife's
    // way and one life left: the next throw misses and loses the last life.
    void LastRoundOnePieceShortOnTheLastLife() {
        TapScreen();  // the first tap starts the level and its first round
        ASSERT_TRUE(Modules::_isGame);
        Frames(10);
        const FruitData* row = PlayRules::LevelRow(2);
        ASSERT_NE(row, nullptr);
        DataManager::round = static_cast<int>(row->round);
        ASSERT_GT(Modules::TotalFruit, 0);
        Cup()->FruitCount = Modules::TotalFruit - 1;
        ASSERT_TRUE(gm->activeFruitCont);
        engine::Scene::Current().Destroy(gm->activeFruitCont.Get());
        LifeController* lives = Lives();
        ASSERT_NE(lives, nullptr);
        int icons = lives->transform().childCount();
        lives->ReductLife(icons - 1);
        ASSERT_FALSE(lives->CheckGameOver());
        Frames(30);
    }

    // The last counted half of an earlier cut reaches the cup.
    void LastPieceReachesTheCup() {
        SceneObject& piece = SceneObject::Create("Half");
        piece.tag = "Cutted";
        Cup()->OnTriggerEnter(piece.transform());
        Frames(2);
    }

    Fruit::GameManager* gm = nullptr;
    int levelPosts = 0;
};

TEST_F(OutcomeScenario, TheLossThatShowsFirstIsTheOnlyOutcome) {
    LastRoundOnePieceShortOnTheLastLife();
    TapScreen();  // the throw that misses
    ASSERT_TRUE(RunUntil([this] { return MissPanelShown(); }, 120));
    ASSERT_TRUE(Lives()->CheckGameOver());
    LastPieceReachesTheCup();
    Frames(60);
    EXPECT_FALSE(LevelCompleteShown());
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 2);
    EXPECT_EQ(server.RequestCount("/user/updateLevel"), levelPosts);
    EXPECT_TRUE(MissPanelShown());

    // The ring runs out: home at the same level, and nothing of the won level comes back.
    ASSERT_TRUE(RunUntil([this] { return !MissPanelShown(); }, 60 * 8));
    Frames(120);
    EXPECT_FALSE(Modules::_isGame);
    EXPECT_FALSE(LevelCompleteShown());
    EXPECT_FALSE(Modules::isVictory);
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 2);
    EXPECT_EQ(server.RequestCount("/user/updateLevel"), levelPosts);
    // The level can be played again from the home screen.
    TapScreen();
    EXPECT_TRUE(Modules::_isGame);
}

TEST_F(OutcomeScenario, ACupThatFillsBeforeTheMissPanelOpensWinsTheLevel) {
    LastRoundOnePieceShortOnTheLastLife();
    TapScreen();  // the throw that misses
    ASSERT_TRUE(RunUntil([this] { return Lives()->CheckGameOver(); }, 120));
    LastPieceReachesTheCup();  // within the half second before the miss panel
    ASSERT_TRUE(RunUntil([this] { return LevelCompleteShown(); }, 120));
    Frames(120);
    EXPECT_FALSE(MissPanelShown());
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 3);
    EXPECT_EQ(server.RequestCount("/user/updateLevel"), levelPosts + 1);
}

}  // namespace
