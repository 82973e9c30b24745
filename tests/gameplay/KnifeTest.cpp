// Knives played through taps on the real templates: the first tap, a throw to the top edge, a cut,
// a bomb's blast and the three-knife volley.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayField.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/FruitBlastScript.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/MixerScript.h"

namespace {

class KnifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::filesystem::temp_directory_path() /
                   ("knife-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        engine::Settings::Open(settings);
        engine::Settings::SetInt("LevCount", 3);
        engine::Settings::SetInt("Guide", 1);
        field = std::make_unique<PlayField>();
        field->Place("View/Mixer");
        manager = &field->Place("View/KnifeManager");
        Modules::_gameIsCanStart = true;
        Modules::effectExlosion = &field->Load("Gameplay/Explosion").Root();
        field->Step();
    }
    void TearDown() override {
        field.reset();
        engine::Settings::Close();
        std::filesystem::remove(settings);
    }

    KnifeScript* Middle() {
        for (auto& k : KnifeManager::Instance->knifeList)
            if (k && k->transform().position().x == 0) return k.Get();
        return nullptr;
    }
    std::vector<KnifeScript*> Flying() {
        std::vector<KnifeScript*> out;
        for (auto* k : engine::Scene::Current().FindObjectsOfType<KnifeScript>())
            if (k->clicked) out.push_back(k);
        return out;
    }
    // Frames until the flying knife has stopped reacting or left, at most two seconds.
    int FlyUntil(const std::function<bool()>& done) {
        for (int f = 1; f <= 120; ++f) {
            field->Step();
            if (done()) return f;
        }
        return -1;
    }

    std::filesystem::path settings;
    std::unique_ptr<PlayField> field;
    engine::SceneObject* manager = nullptr;
};

TEST_F(KnifeTest, FirstTapStartsTheLevelAndTheSecondThrows) {
    KnifeScript* knife = Middle();
    ASSERT_NE(knife, nullptr);
    // The side knives are listed but wait hidden and locked until the power-up.
    ASSERT_EQ(KnifeManager::Instance->knifeList.size(), 3u);
    EXPECT_FALSE(KnifeManager::Instance->knifeList[1]->gameObject().activeSelf());
    EXPECT_TRUE(KnifeManager::Instance->knifeList[1]->cantPlay);
    field->Tap();
    EXPECT_EQ(knife->Playable, 1);
    EXPECT_TRUE(Modules::_isGame);
    EXPECT_FALSE(knife->clicked);
    field->Tap();
    EXPECT_TRUE(knife->clicked);
    EXPECT_EQ(KnifeManager::Instance->knifeList.size(), 2u);
    field->Step(13);  // the replacement waits 0.2 s after the throw
    ASSERT_EQ(KnifeManager::Instance->knifeList.size(), 3u);
    KnifeScript* next = KnifeManager::Instance->knifeList[2].Get();
    EXPECT_NE(next, knife);
    EXPECT_FALSE(next->clicked);
    EXPECT_NEAR(next->transform().position().x, 0, 1e-4f);
}

// A knife that hits nothing reaches the top edge in well under a second and is a miss; it is
// gone 1.5 s after the throw.
TEST_F(KnifeTest, AMissReachesTheTopEdgeInWellUnderASecond) {
    Middle()->Playable = 1;
    field->Tap();
    ASSERT_EQ(Flying().size(), 1u);
    engine::Ref<KnifeScript> knife(Flying()[0]);
    int frames = FlyUntil([&] { return !knife->canCheck; });
    ASSERT_GT(frames, 0);
    std::printf("knife to the top edge in %.3f s\n", frames * PlayField::kFrame);
    EXPECT_LT(frames * PlayField::kFrame, 0.5f);
    field->Step(90);
    EXPECT_FALSE(knife);
}

TEST_F(KnifeTest, ACutFruitSplitsScoresAndIsNoMiss) {
    auto& fruit = field->PlaceAt("Gameplay/Fruit_apple", {0, 1.8f, 0});
    auto* blast = fruit.GetComponent<FruitBlastScript>();
    Middle()->Playable = 1;
    Modules::countPlayWow = 0;
    field->Step();
    field->Tap();
    engine::Ref<KnifeScript> knife(Flying()[0]);
    FlyUntil([&] { return fruit.transform().childCount() == 0; });
    EXPECT_EQ(fruit.transform().childCount(), 0);  // the four parts fly free
    EXPECT_EQ(knife->FruitsDes, 1);
    EXPECT_FALSE(blast->mScoreTxt->text.empty());
    EXPECT_EQ(blast->mScoreTxt->text, "+1");
    FlyUntil([&] { return knife->transform().position().y > 5.2f; });
    field->Step(2);
    EXPECT_TRUE(knife->canCheck);  // it scored: the top edge is no miss
    EXPECT_EQ(Modules::countPlayWow, 1);
}

// An ordinary bomb: one explosion, its parts gone, the fruits in its radius cut as part of the
// throw's combo, the fruit beyond it left whole.
TEST_F(KnifeTest, ABombBlastCutsTheFruitsAroundIt) {
    auto& bomb = field->PlaceAt("Gameplay/Boom", {0, 1.8f, 0});
    bomb.SetName("Boom1");
    auto& near1 = field->PlaceAt("Gameplay/Fruit_kiwi", {1.2f, 2.4f, 0});
    auto& near2 = field->PlaceAt("Gameplay/Fruit_lemon", {-1.3f, 1.4f, 0});
    auto& far = field->PlaceAt("Gameplay/Fruit_plum", {2.2f, -1.5f, 0});
    Middle()->Playable = 1;
    field->Step();
    field->Tap();
    engine::Ref<KnifeScript> knife(Flying()[0]);
    FlyUntil([&] { return bomb.transform().childCount() == 0; });
    EXPECT_EQ(knife->BoomsDes, 1);
    EXPECT_EQ(knife->FruitsDes, 2);
    EXPECT_FALSE(knife->canCheck);  // a bomb ends the knife's contacts, and costs no life
    EXPECT_EQ(near1.transform().childCount(), 0);
    EXPECT_EQ(near2.transform().childCount(), 0);
    EXPECT_EQ(far.transform().childCount(), 4);
    int explosions = 0;
    for (auto& root : engine::Scene::Current().Roots()) explosions += root->GetName() == "Explosion" ? 1 : 0;
    EXPECT_EQ(explosions, 1);
}

// Two bombs side by side: the hit one shows a second explosion for its neighbour and leaves it whole.
TEST_F(KnifeTest, ANeighbourBombIsNotSetOff) {
    auto& hit = field->PlaceAt("Gameplay/Boom", {0, 1.8f, 0});
    hit.SetName("Boom1");
    auto& other = field->PlaceAt("Gameplay/Boom", {1.2f, 1.8f, 0});
    other.SetName("Boom2");
    Middle()->Playable = 1;
    field->Step();
    field->Tap();
    FlyUntil([&] { return hit.transform().childCount() == 0; });
    EXPECT_EQ(other.transform().childCount(), 1);
    int explosions = 0;
    for (auto& root : engine::Scene::Current().Roots()) explosions += root->GetName() == "Explosion" ? 1 : 0;
    EXPECT_EQ(explosions, 2);
}

// Three knives: one tap throws all three, the volley's cuts count together, and only every third
// lost knife is a counted miss.
TEST_F(KnifeTest, ThreeKnifeVolley) {
    Modules::_isGame = true;
    KnifeManager::Instance->DoAddKnife();
    ASSERT_TRUE(Modules::isThreeKnife);
    field->Step();
    ASSERT_EQ(KnifeManager::Instance->knifeList.size(), 3u);
    for (auto& k : KnifeManager::Instance->knifeList) EXPECT_EQ(k->Playable, 1);
    field->PlaceAt("Gameplay/Fruit_apple", {-1, 2, 0});
    field->PlaceAt("Gameplay/Fruit_peach", {1, 2.5f, 0});
    field->Step();
    field->Tap();
    std::vector<KnifeScript*> volley = Flying();
    ASSERT_EQ(volley.size(), 3u);
    EXPECT_EQ(KnifeManager::Instance->kinfeCount, 3);
    field->Step(40);
    EXPECT_EQ(Modules::fruitCutCount, 2);  // both side knives cut, and the volley counts them together
    // The middle knife hit nothing, yet the volley scored: no miss.
    EXPECT_EQ(KnifeManager::Instance->failedKinfeCount, 0);

    // A volley that hits nothing: three lost knives, the third of which is a counted miss.
    field->Step(60);  // the first volley's knives are gone 1.5 s after their throw
    field->Tap();
    std::vector<engine::Ref<KnifeScript>> missed;
    for (auto* k : Flying()) missed.emplace_back(k);
    ASSERT_EQ(missed.size(), 3u);
    EXPECT_EQ(Modules::fruitCutCount, 0);
    field->Step(40);
    int counted = 0;
    for (auto& k : missed) counted += k->canCheck ? 0 : 1;
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(KnifeManager::Instance->failedKinfeCount, 0);
}

TEST_F(KnifeTest, AnOpenPanelOrTheDailyLimitThrowsNothing) {
    KnifeScript* knife = Middle();
    knife->Playable = 1;
    KnifeManager::Instance->SearchKnife(true);  // a panel opened: the knives are locked
    field->Tap();
    EXPECT_FALSE(knife->clicked);
    KnifeManager::Instance->SearchKnife(false);
    Modules::user_ad_max = true;
    field->Tap();
    EXPECT_FALSE(knife->clicked);
    Modules::user_ad_max = false;
    Modules::isGameOver = true;
    field->Tap();
    EXPECT_FALSE(knife->clicked);
    Modules::isGameOver = false;
    field->Tap();
    EXPECT_TRUE(knife->clicked);
}

}  // namespace
