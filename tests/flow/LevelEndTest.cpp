// A won level from the blender cup's last round through the level-complete panel to the next level,
// straight to the next level's home screen under the daily limit, and the level slider's steps.
#include "../scenario/Scenario.h"
#include "engine/graphics/Animator.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/Data.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelComp.h"
#include "game/gameplay/MixerScript.h"
#include "game/rewards/PopManager.h"
#include "game/webservices/DataManager.h"

namespace {

using engine::Settings;

class LevelEndTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        auto table = std::make_shared<Data>();
        for (uint32_t level = 1; level <= 10; ++level) table->fruitDatas.push_back({level, 2, 50, 0, 0, 0, 0, 0});
        Data::Use(table);
        PlaceFile("PlayScreen.yaml");
        mixer =
            Place("name: Mixer\nchildren:\n  - {name: Clean}\n  - name: Cup\n    components: [{type: MixerScript}]\n")
                .transform()
                .Find("Cup")
                ->gameObject()
                .GetComponent<MixerScript>();
        Frames(1);
        PlaceStartup();
        gm = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
        ASSERT_NE(gm, nullptr);
        Settings::SetInt("Guide", 1);
        Modules::isHbVersion = true;
    }
    // The cup sees the level's last round filled.
    void WinLevel(int level) {
        Settings::SetInt("LevCount", level);
        DataManager::round = 2;
        gm->gameObject().GetComponent<engine::Animator>()->SetInteger("Playable", 1);
        Modules::_isGame = true;
        mixer->FruitDesIns();
    }

    MixerScript* mixer = nullptr;
    Fruit::GameManager* gm = nullptr;
};

TEST_F(LevelEndTest, AWonLevelShowsItsPanelWhoseNextButtonStartsTheNextLevel) {
    engine::SceneObject& panel = Place(
        "name: LevelComp\nrect: true\nactive: false\ncomponents:\n  - type: LevelComp\n    _nowLevel: Body/Now:Text\n"
        "    _nextLevel: Body/Next:Text\n    _scoreTxt: Body/Score:Text\n    _backGroupObj: Buttons\n"
        "children:\n  - name: Body\n    rect: true\n    children:\n      - {name: Now, rect: true, components: [{type: "
        "Text}]}\n"
        "      - {name: Next, rect: true, components: [{type: Text}]}\n"
        "      - {name: Score, rect: true, components: [{type: Text}]}\n  - {name: Buttons, rect: true, active: "
        "false}\n");
    // This scene has no start-up to place the panel: it is placed already, as after a first win.
    gm->LevComp = &panel;
    gm->ScoreCount = 240;  // the run's total; the level earned 38 of it
    ASSERT_TRUE(DataManager::Instance);
    DataManager::Instance->SetItemRandm(38);
    WinLevel(7);

    EXPECT_EQ(Settings::GetInt("LevCount"), 8);
    EXPECT_TRUE(Modules::isVictory);
    ASSERT_EQ(gm->LevComp.Get(), &panel);
    EXPECT_TRUE(panel.activeSelf());
    auto& comp = *panel.GetComponent<LevelComp>();
    EXPECT_EQ(comp._nowLevel->text, "7");
    EXPECT_EQ(comp._nextLevel->text, "8");
    EXPECT_EQ(comp._scoreTxt->text, "38");  // "本关得分": this level's score, as posted
    Seconds(2.1);
    EXPECT_TRUE(comp._backGroupObj->activeSelf());

    comp.ClickNextLevel();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(Modules::isVictory);
    EXPECT_EQ(gm->LevelText->text, "8");
    EXPECT_EQ(gm->SliderValue, 0);
    EXPECT_EQ(Settings::GetInt("LevCount"), 8);
    EXPECT_EQ(Faults(), 0);
}

TEST_F(LevelEndTest, UnderTheDailyLimitAWonLevelGoesStraightToTheNextLevelsHomeScreen) {
    Modules::user_ad_max = true;
    PopManager::Instance->Value_level = 0.2f;
    WinLevel(5);
    EXPECT_EQ(Settings::GetInt("LevCount"), 6);
    EXPECT_FALSE(Modules::isVictory);
    EXPECT_FALSE(gm->LevComp);  // never placed
    EXPECT_FALSE(Modules::_isGame);
    EXPECT_EQ(gm->gameObject().GetComponent<engine::Animator>()->GetInteger("Playable"), 0);
    EXPECT_EQ(gm->LevelText->text, "6");
    EXPECT_EQ(PopManager::Instance->Value_level, 0.0f);
    EXPECT_EQ(Faults(), 0);
}

TEST_F(LevelEndTest, EachCutFruitMovesTheLevelSliderByItsShareOfTheLevel) {
    // Level 4: two rounds, six points of which one holds a bomb: a tenth per fruit.
    Settings::SetInt("LevCount", 4);
    DataManager::pointCount = 6;
    DataManager::perRoundBoomCount = 1;
    for (int cut = 1; cut <= 3; ++cut) {
        gm->SliderSet(1);
        EXPECT_FLOAT_EQ(gm->SliderValue, 0.1f * cut);
    }
    Seconds(1);
    EXPECT_NEAR(gm->LevelSlider->value, 0.3f, 0.01f);  // the slider has followed
    // The tutorial's placement leaves the point count at 0: its first cut fills the slider.
    gm->SliderLoad();
    DataManager::pointCount = 0;
    DataManager::perRoundBoomCount = 0;
    gm->SliderSet(1);
    EXPECT_EQ(gm->SliderValue, 1);
    gm->SliderReduct(0.25f);
    EXPECT_FLOAT_EQ(gm->SliderValue, 0.75f);
}

}  // namespace
