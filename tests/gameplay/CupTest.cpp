// The blender cup's count of a round: slots, the reset after the ninth piece, the pieces that do
// not count, and the tutorial's round that ends one piece early.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayField.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/MixerScript.h"
#include "game/webservices/DataManager.h"

namespace {

class CupTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::filesystem::temp_directory_path() /
                   ("cup-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        engine::Settings::Open(settings);
        engine::Settings::SetInt("LevCount", 4);
        engine::Settings::SetInt("Guide", 1);
        mixer = &field.Place("View/Mixer");
        cup = mixer->GetComponentInChildren<MixerScript>();
        field.Step();
        slots = cup->transform().GetChild(0);
        clean = mixer->transform().GetChild(0);
    }
    void TearDown() override {
        engine::Settings::Close();
        std::filesystem::remove(settings);
    }

    // A half falls in: the cup hears of its collider.
    void Piece(const std::string& tag) {
        auto& half = field.PlaceAt("Gameplay/Fruit_orange", {-1.8f, -3.6f, 0});
        engine::Transform* part = half.transform().GetChild(tag == "Cutted" ? 2 : 1);
        part->SetParent(nullptr, true);
        part->gameObject().SetActive(true);
        engine::Scene::Current().Destroy(&half);
        cup->OnTriggerEnter(*part->gameObject().GetComponent<engine::Collider2D>());
    }
    std::vector<int> Shown() {
        std::vector<int> out;
        for (int i = 0; i < slots->childCount(); ++i)
            if (slots->GetChild(i)->gameObject().activeSelf()) out.push_back(i);
        return out;
    }

    std::filesystem::path settings;
    PlayField field;
    engine::SceneObject* mixer = nullptr;
    MixerScript* cup = nullptr;
    engine::Transform* slots = nullptr;
    engine::Transform* clean = nullptr;
};

TEST_F(CupTest, TwelvePiecesFillTheSlotsResetAfterTheNinthAndEndTheRound) {
    Modules::TotalFruit = 12;
    clean->gameObject().SetActive(false);
    for (int i = 0; i < 9; ++i) Piece("Cutted");
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(clean->gameObject().activeSelf());
    Piece("Cutted");  // the tenth resets the cup and shows slot 9
    EXPECT_EQ(Shown(), (std::vector<int>{9}));
    EXPECT_TRUE(clean->gameObject().activeSelf());
    Piece("CuttedExtra");  // the other half does not count
    EXPECT_EQ(cup->FruitCount, 10);
    Piece("Cutted");
    EXPECT_EQ(Shown(), (std::vector<int>{0, 9}));
    Piece("Cutted");  // the twelfth ends the round
    EXPECT_EQ(cup->FruitCount, 0);
    field.Step(3);
    EXPECT_TRUE(engine::Scene::Current().FindAllWithTag("Cutted").empty());
    EXPECT_TRUE(engine::Scene::Current().FindAllWithTag("CuttedExtra").empty());
}

TEST_F(CupTest, TheTutorialRoundEndsOnePieceEarly) {
    engine::Settings::DeleteKey("Guide");
    engine::Settings::SetInt("LevCount", 1);
    Modules::isHbVersion = true;
    Modules::TotalFruit = 9;  // eight guide fruits and the guide bomb, which yields no piece
    for (int i = 0; i < 7; ++i) Piece("Cutted");
    EXPECT_EQ(cup->FruitCount, 7);
    Piece("Cutted");
    EXPECT_EQ(cup->FruitCount, 0);
}

TEST_F(CupTest, TeardownClearsTheLevelsCounters) {
    Modules::TotalFruit = 5;
    Piece("Cutted");
    Modules::boomCount = 3;
    DataManager::round = 2;
    cup->DesFruitCon();
    EXPECT_EQ(cup->FruitCount, 0);
    EXPECT_EQ(Modules::TotalFruit, 0);
    EXPECT_EQ(Modules::boomCount, 0);
    EXPECT_EQ(DataManager::round, 0);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
