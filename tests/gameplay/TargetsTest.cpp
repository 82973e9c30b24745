// Points placing their targets from the level's row, the level gate, the tutorial's placement,
// and the level timer.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayField.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/Data.h"
#include "game/gameplay/RandomFruits.h"
#include "game/gameplay/TimerController.h"
#include "game/webservices/DataManager.h"

namespace {

// Prepares what the points read when they start: the saved level, the fruit and bomb templates
// held by Modules, and a field to place shapes in. A test then saves its level, sets a row with
// UseRow and calls Round.
class TargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time from sharing one
        // settings file.
        settings = std::filesystem::temp_directory_path() /
                   ("targets-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        engine::Settings::Open(settings);
        // With this key saved, points place targets by the level's row; the tutorial test deletes
        // it to get the guide placement.
        engine::Settings::SetInt("Guide", 1);
        for (const char* kind : {"apple", "orange", "watermelon", "lemon", "kiwi", "peach"})
            Modules::listFriuts.emplace_back(&field.Load(std::string("Gameplay/Fruit_") + kind).Root());
        Modules::listBooms = {&field.Load("Gameplay/Boom").Root(), &field.Load("Gameplay/BoomGold").Root()};
        Modules::fruitGuideBoom = &field.Load("Gameplay/GuideBoom").Root();
    }
    void TearDown() override {
        engine::Settings::Close();
        std::filesystem::remove(settings);
    }
    // The same row fills all three entries, so the levels 2 and 3 that the tests save get these
    // values whichever entry is read.
    void UseRow(FruitData row) {
        auto table = std::make_shared<Data>();
        table->fruitDatas.assign(3, row);
        Data::Use(table);
    }
    // Places a shape as the cup does and lets its points start.
    engine::SceneObject& Round(const std::string& shape) {
        auto& s = field.PlaceAt(shape, {0, 1.8f, 0});
        // The per-round counters are cleared before the step, since the points add to them as they
        // start. Modules::boomCount is left alone because it runs over the whole level.
        Modules::TotalFruit = 0;
        DataManager::perRoundBoomCount = 0;
        field.Step();
        return s;
    }
    // Looks exactly two levels down, as a target is a child of its point and the point a child of
    // the shape.
    int Tagged(engine::SceneObject& shape, const std::string& tag) {
        int n = 0;
        for (auto* p : shape.transform().Children())
            for (auto* t : p->Children()) n += t->gameObject().tag == tag ? 1 : 0;
        return n;
    }

    std::filesystem::path settings;
    // Its destructor clears the scene, which happens after TearDown has closed the settings.
    PlayField field;
};

// A rotating shape turns and its targets ride along on their hinges, keeping their distance.
TEST_F(TargetsTest, TargetsRideTheTurningShape) {
    engine::Settings::SetInt("LevCount", 2);
    UseRow({2, 2, 100, 50, 0, 70, 30, 0});
    auto& shape = Round("Shapes/Rotate01");
    engine::Transform* target = shape.transform().GetChild(0)->GetChild(0);
    engine::Vec3 before = target->position();
    field.Step(60);
    engine::Vec3 after = target->position();
    // The target must really have moved in this second; one that stood still would pass the
    // distance check below as well.
    EXPECT_GT(glm::length(after - before), 0.5f);
    // Distances are taken from (0, 1.8), the centre the shape was placed at, with a little play
    // allowed for the hinge.
    float r0 = glm::length(engine::Vec2(before.x, before.y - 1.8f));
    float r1 = glm::length(engine::Vec2(after.x, after.y - 1.8f));
    EXPECT_NEAR(r0, r1, 0.05f);
}

TEST_F(TargetsTest, WithoutBombsEveryPointHoldsAFruit) {
    engine::Settings::SetInt("LevCount", 2);
    UseRow({2, 2, 100, 50, 0, 70, 30, 0});
    auto& shape = Round("Shapes/Rotate01");
    EXPECT_EQ(Modules::TotalFruit, shape.transform().childCount());
    EXPECT_EQ(Tagged(shape, "Fruits"), shape.transform().childCount());
    EXPECT_EQ(DataManager::pointCount, shape.transform().childCount());
}

// Bombs stay within the level's caps, do not count as targets, and a round keeps its fruit.
TEST_F(TargetsTest, BombsStayWithinTheCapsAndARoundKeepsAFruit) {
    engine::Settings::SetInt("LevCount", 3);
    Modules::isHbVersion = true;
    UseRow({3, 1, 100, 50, 4, 40, 100, 4});  // one round: every point may draw a bomb
    Modules::boomCount = 0;
    int bombs = 0;
    // The cap of 4 holds for all 20 rounds together, since only the per-round counters start again
    // in Round.
    for (int round = 0; round < 20; ++round) {
        auto& shape = Round("Shapes/Rotate03");
        int here = Tagged(shape, "Boom") + Tagged(shape, "BoomGold");
        bombs += here;
        // Each point holds one target, either a fruit or a bomb, and only the fruit is in
        // TotalFruit.
        EXPECT_EQ(Modules::TotalFruit + here, shape.transform().childCount());
        EXPECT_GE(Modules::TotalFruit, 1);
        EXPECT_EQ(Tagged(shape, "BoomGold"), here);  // a red-packet chance of 100 %
        engine::Scene::Current().Destroy(&shape);
    }
    EXPECT_EQ(bombs, Modules::boomCount);
    EXPECT_LE(Modules::boomCount, 4);
    // Without this check the cap would also pass if no bomb had been drawn at all.
    EXPECT_GT(Modules::boomCount, 0);
}

TEST_F(TargetsTest, TheLevelGateDrawsAgainAndFallsBackToAnOpenKind) {
    engine::Settings::SetInt("LevCount", 2);
    UseRow({2, 2, 100, 50, 0, 70, 30, 0});
    // Every kind but lemon (3) opens later; the draw must end on lemon.
    Modules::listIndexFruits.clear();
    // Each entry opens its kind at level 50, far above the saved level 2. The number is the kind's
    // place in Modules::listFriuts, in the order SetUp fills it.
    for (int k = 0; k < 6; ++k)
        if (k != 3) Modules::listIndexFruits.emplace_back(k, 50, engine::Ref<engine::SceneObject>());
    auto& shape = Round("Shapes/Rotate01");
    // Comparing pointers is enough to tell the kind, because the field hands out one sprite per
    // key and placed copies share it with their template.
    for (auto* p : shape.transform().Children())
        EXPECT_EQ(p->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite.Get(),
                  field.Load("Gameplay/Fruit_lemon").Root().GetComponent<engine::SpriteRenderer>()->sprite.Get());
    // Every kind gated: the round still places fruit and does not hang.
    Modules::listIndexFruits.emplace_back(3, 50, engine::Ref<engine::SceneObject>());
    auto& gated = Round("Shapes/Rotate02");
    EXPECT_EQ(Modules::TotalFruit, gated.transform().childCount());
    // The list is static and would gate the fruit of later tests.
    Modules::listIndexFruits.clear();
}

TEST_F(TargetsTest, TheTutorialPlacesGuideFruitsAndTheGuideBombAtPoint09) {
    engine::Settings::DeleteKey("Guide");
    engine::Settings::SetInt("LevCount", 1);
    Modules::isHbVersion = true;
    auto& shape = Round("Shapes/Rotate22");
    // The guide bomb counts as a target, unlike ordinary bombs: eight fruits and the bomb make 9.
    EXPECT_EQ(Modules::TotalFruit, 9);
    EXPECT_EQ(Tagged(shape, "GuideBoom"), 1);
    EXPECT_EQ(shape.transform().Find("Point09")->GetChild(0)->gameObject().tag, "GuideBoom");
    EXPECT_EQ(Tagged(shape, "Fruits"), 8);
}

// CallStart takes a share of 150 s, so 1 gives 150 and 0.2 gives 30. On resuming, the larger of
// that share and the time left wins: 30 stays 30, and 10 is raised to 30.
TEST(LevelTimer, ResumingNeverShortensTheTimeLeft) {
    engine::SceneObject& bar = engine::SceneObject::Create("Timer");
    auto& timer = bar.AddComponent<TimerController>();
    timer.CallStart(1);
    EXPECT_FLOAT_EQ(timer.timeRun, 150);
    timer.timeRun = 30;
    timer.StopProcess();
    timer.CallStart(0.2f);
    EXPECT_FLOAT_EQ(timer.timeRun, 30);
    timer.timeRun = 10;
    timer.CallStart(0.2f);
    EXPECT_FLOAT_EQ(timer.timeRun, 30);
    // Less than one frame of about 0.017 s is left, so a single frame ends the level. The time is
    // then held at exactly 0 instead of going negative.
    timer.timeRun = 0.01f;
    Modules::isGameOver = false;
    engine::Scene::Current().Frame(1 / 60.f);
    EXPECT_TRUE(Modules::isGameOver);
    EXPECT_FALSE(timer.timeStart);
    EXPECT_EQ(timer.timeRun, 0);
    // No fixture owns a field here, so the test empties the shared scene itself.
    engine::Scene::Current().Clear();
}

// A paused warning goes on from where it stopped, but only once the warning is due again: a revive
// that gives back 30 s does not sound it at once.
TEST(LevelTimer, APausedWarningWaitsUntilItIsDueAgain) {
    // WAV numbers are stored low byte first; each char keeps the low eight bits of the shifted
    // value.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t data = 8000 * 2 * 20;  // 20 s of 8 kHz mono
    // The 36 is the part of the 44-byte header after the RIFF size field. The format is PCM, one
    // channel, 8000 samples a second of 2 bytes each, so 16000 bytes a second. The samples are all
    // zero, which is silence.
    std::string wav = "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) +
                      u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
    std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::FromBytes("warning", wav);
    ASSERT_TRUE(clip);
    engine::SceneObject& bar = engine::SceneObject::Create("Timer");
    // The timer is never handed this source; it works the one on its own object.
    auto& warning = bar.AddComponent<engine::AudioSource>();
    warning.clip = clip.get();
    auto& timer = bar.AddComponent<TimerController>();
    auto frame = [] { engine::Scene::Current().Frame(1 / 60.f); };
    timer.CallStart(1);
    timer.timeRun = 5;
    frame();
    ASSERT_TRUE(warning.isPlaying());
    timer.StopProcess();
    EXPECT_TRUE(warning.isPaused());
    // The time goes back up to 30 s, where no warning is due, so the next frame must leave the
    // sound paused.
    timer.CallStart(0.2f);
    EXPECT_FLOAT_EQ(timer.timeRun, 30);
    frame();
    EXPECT_TRUE(warning.isPaused());
    // One frame takes this to about 9.993 s, just under 10, and the paused sound goes on.
    timer.timeRun = 10.01f;
    frame();
    EXPECT_FALSE(warning.isPaused());
    EXPECT_TRUE(warning.isPlaying());
    engine::Scene::Current().Clear();
}

}  // namespace
