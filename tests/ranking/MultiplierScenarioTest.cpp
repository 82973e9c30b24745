// The red-packet bar's step per cut fruit follows the server's multiplier tier of the level being
// played: the shipped game logs in against the stand-in, whose tiers are set apart from the bar's
// default; a level is played by taps, won, and the next start plays the following level.
#include <cmath>
#include <regex>

#include "RankingScenario.h"
#include "engine/graphics/Screen.h"
#include "engine/window/Input.h"
#include "game/gameplay/FruitBlastScript.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/rewards/PopManager.h"
#include "game/webservices/DataManager.h"

namespace ranking {
namespace {

using namespace std::chrono;

// Tiers from the level number minus 1: level 1 plays at 2000, level 2 and on at 5000. Neither is
// the bar's own default of 4000.
constexpr int kFirstTier = 2000;
constexpr int kSecondTier = 5000;
// The stand-in's first red packet: 30 fen, so one cut moves the bar by 1 / (0.3 x multiplier),
// rounded to five decimals.
constexpr float kFirstTierStep = 0.00167f;   // 1 / 600
constexpr float kSecondTierStep = 0.00067f;  // 1 / 1500

class MultiplierScenario : public RankingScenario {
protected:
    void SetUp() override {
        RankingScenario::SetUp();
        Start(sys_days(year(2024) / 6 / 10) + hours(10), [](std::string rules) {
            std::regex tiers(R"(default_hongbao_xishu:\n(    - \{level: \d+, xishu: \d+\}\n)+)");
            std::string ours = "default_hongbao_xishu:\n    - {level: 0, xishu: " + std::to_string(kFirstTier) +
                               "}\n    - {level: 1, xishu: " + std::to_string(kSecondTier) + "}\n";
            std::string edited = std::regex_replace(rules, tiers, ours);
            EXPECT_NE(edited, rules) << "the stand-in's rules no longer list the tiers this way";
            return edited;
        });
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    }

    static PopManager& Bar() { return *PopManager::Instance; }

    static KnifeScript* ReadyKnife() {
        if (!KnifeManager::Instance) return nullptr;
        for (auto& k : KnifeManager::Instance->knifeList)
            if (k && k->gameObject().activeInHierarchy() && !k->clicked && !k->cantPlay) return k.Get();
        return nullptr;
    }
    // A whole fruit stands over the knife's lane, a little ahead of its flight.
    static bool FruitOverLane(float lane) {
        for (auto* t : engine::Scene::Current().FindObjectsOfType<FruitBlastScript>()) {
            if (t->gameObject().tag != "Fruits" || t->transform().childCount() != FruitBlastScript::kFruitParts)
                continue;
            engine::Vec3 p = t->transform().position();
            if (p.y > -2 && std::abs(p.x - lane) < 0.25f) return true;
        }
        return false;
    }
    // A tap on empty play space: it starts a level from the home screen and throws a waiting knife.
    void TapField() {
        engine::Input::InjectTap({0.5f * engine::Screen::width(), 0.55f * engine::Screen::height()});
        Frame();
    }
    // Plays the current level by taps until cut fruit has moved the level's share of the bar three
    // times, and hands back the smallest of those moves: one cut (a knife may cut two fruits at
    // once); -1 when none came.
    float OneCutStep() {
        float last = Bar().Value_level, smallest = -1;
        int moves = 0;
        for (int f = 0; f < kMostFrames && moves < 3; ++f) {
            if (float move = Bar().Value_level - last; move > 0) {
                smallest = moves++ == 0 ? move : std::min(smallest, move);
            }
            last = Bar().Value_level;
            KnifeScript* knife = ReadyKnife();
            if (knife && (knife->Playable == 0 || FruitOverLane(knife->transform().position().x)))
                TapField();
            else
                Frame();
        }
        return smallest;
    }
    // Plays on by taps until the level is won and its panel is up. A lost run goes home, where a
    // tap starts the level again.
    bool WinLevel(int level) {
        for (int f = 0; f < 60 * 600; ++f) {
            bool won = engine::Settings::GetInt("LevCount") > level;
            if (won && LevelComplete()) return true;
            KnifeScript* knife = ReadyKnife();
            bool aim = knife && knife->Playable != 0 && FruitOverLane(knife->transform().position().x);
            if (aim || (knife && knife->Playable == 0 && !won))
                TapField();
            else
                Frame();
        }
        return false;
    }
    // The player's next start on the same profile, against the same server's books.
    void NextStart() {
        Restart();
        PanelManager::_panelShow = false;  // a new process starts with no panel up
        ASSERT_TRUE(StartGame());
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    }
    static engine::SceneObject* LevelComplete() {
        Fruit::GameManager* gm = Panels() ? Panels()->gm.As<Fruit::GameManager>().Get() : nullptr;
        engine::SceneObject* panel = gm ? gm->LevComp.Get() : nullptr;
        return panel && panel->activeInHierarchy() ? panel : nullptr;
    }
};

TEST_F(MultiplierScenario, EachLevelsBarStepFollowsTheServersTierForThatLevel) {
    ASSERT_EQ(engine::Settings::GetInt("LevCount"), 1);
    ASSERT_TRUE(RunUntil([] { return Modules::isHaveHb && Modules::hb_num > 0; }));
    ASSERT_FLOAT_EQ(Modules::hb_num, 0.3f);
    // The login carried the tiers to the still hidden bar, and no step of it failed.
    EXPECT_EQ(Bar().BeiList.size(), 2u);
    EXPECT_EQ(Logged("报错了="), 0);

    EXPECT_NEAR(OneCutStep(), kFirstTierStep, 1e-6);
    EXPECT_EQ(Bar().BeiLv, kFirstTier);

    // The level is won by taps and booked on the server; the next start logs in at level 2.
    ASSERT_TRUE(WinLevel(1));
    ASSERT_TRUE(RunUntil([&] { return Logged("更新关卡数据回调UpdateUserLevel") > 0; }));
    NextStart();
    ASSERT_EQ(engine::Settings::GetInt("LevCount"), 2);
    ASSERT_TRUE(RunUntil([] { return Modules::isHaveHb && PopManager::Instance; }));
    EXPECT_EQ(Logged("报错了="), 0);
    EXPECT_EQ(Bar().BeiLv, kSecondTier);

    EXPECT_NEAR(OneCutStep(), kSecondTierStep, 1e-6);
    EXPECT_EQ(Bar().BeiLv, kSecondTier);
}

}  // namespace
}  // namespace ranking
