// The gameplay checks of the global game state.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/graphics/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "game/core/Modules.h"

namespace {

// Gives each test its own settings file, so saved levels and coins do not carry over. The static
// fields of Modules are not reset here; they outlive a test.
class ModulesGameplay : public ::testing::Test {
protected:
    void SetUp() override {
        file = std::filesystem::temp_directory_path() / ("modules-" + std::to_string(::getpid()) + ".db");
        engine::Settings::Open(file);
    }
    void TearDown() override {
        // The settings are closed before their file is removed, and the clock goes back to system
        // time for tests that follow.
        engine::Settings::Close();
        std::filesystem::remove(file);
        engine::Clock::UseSystemClock();
    }
    std::filesystem::path file;
};

// An argument of false adds one to countPlayWow and true sets it to 0. The eighth call with false
// also ends at 0, which is why the count is read at 7 first.
TEST_F(ModulesGameplay, EightScoringThrowsInARowCheer) {
    Modules::countPlayWow = 0;
    for (int i = 0; i < 7; ++i) Modules::CheckPlayWow(false);
    EXPECT_EQ(Modules::countPlayWow, 7);
    Modules::CheckPlayWow(false);
    EXPECT_EQ(Modules::countPlayWow, 0);
    for (int i = 0; i < 5; ++i) Modules::CheckPlayWow(false);
    Modules::CheckPlayWow(true);  // a life-costing miss starts again
    EXPECT_EQ(Modules::countPlayWow, 0);
}

// Both end days count. November 24 lies inside the day range, so it shows that the month is tested
// too.
TEST_F(ModulesGameplay, ChristmasIsTheTwentySecondToTheTwentySeventh) {
    struct Case {
        int month, day;
        bool christmas;
    } cases[] = {{12, 21, false}, {12, 22, true}, {12, 27, true}, {12, 28, false}, {11, 24, false}};
    for (auto c : cases) {
        engine::Clock::Fix({2026, c.month, c.day, 12, 0, 0});
        EXPECT_EQ(Modules::CheckChristmas(), c.christmas) << c.month << "/" << c.day;
    }
}

// A level gets the last badge whose own level is strictly below it: with badges at 1 and 10, level
// 10 still has the first and level 11 has the second.
TEST_F(ModulesGameplay, BadgesCountFromTheLevelBelow) {
    engine::Sprite first, second;
    Modules::listLevelBadge = {LevelBadge(1, &first), LevelBadge(10, &second)};
    EXPECT_EQ(Modules::GetBadgeForLevel(10).Get(), &first);
    EXPECT_EQ(Modules::GetBadgeForLevel(11).Get(), &second);
    EXPECT_EQ(Modules::GetBadgeForLevel(1).Get(), &first);  // none below: entry 0
    engine::Settings::SetInt("LevCount", 10);
    Modules::CheckNewBadge();
    EXPECT_EQ(Modules::oldIndexBadge, 0);
    engine::Settings::SetInt("LevCount", 11);
    Modules::CheckNewBadge();
    EXPECT_EQ(Modules::oldIndexBadge, 1);
    // The list is static while its sprites are locals of this test, so the entries must not stay
    // behind.
    Modules::listLevelBadge.clear();
}

TEST_F(ModulesGameplay, CocktailProgressBetweenTwoCocktails) {
    Modules::listLevelCocktail = {LevelCocktail(1, {}), LevelCocktail(6, {}), LevelCocktail(11, {})};
    engine::Settings::SetInt("LevCount", 8);
    Modules::UpdateListCocktailNow();
    EXPECT_EQ(Modules::oldIndexFinal, 1);
    EXPECT_EQ(Modules::listCocktailNow.size(), 6u);  // cups 1 to 5 and cup 6 (no sheet: empty entries)
    // Level 8 lies between the cocktails at 6 and 11: (8 - 6) / (11 - 6) = 0.4. Level 12 is past
    // the last one, so there is no next cocktail and endProcess is set.
    EXPECT_FLOAT_EQ(Modules::processCocktail, 0.4f);
    EXPECT_FALSE(Modules::endProcess);
    engine::Settings::SetInt("LevCount", 12);
    Modules::UpdateListCocktailNow();
    EXPECT_EQ(Modules::oldIndexFinal, 2);
    EXPECT_TRUE(Modules::endProcess);
    Modules::listLevelCocktail.clear();
}

// typeReward picks the payment: 1 adds 200 coins, 0 raises countTimeAdAllow and leaves the coins
// alone.
TEST_F(ModulesGameplay, RewardVideoPaysByPurpose) {
    Modules::typeReward = 1;
    engine::Settings::SetInt("Coins", 5);
    Modules::RewardVideo();
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 205);
    EXPECT_EQ(Modules::timeReward, 1);
    Modules::typeReward = 0;
    Modules::RewardVideo();
    EXPECT_EQ(Modules::countTimeAdAllow, 1);
    Modules::typeReward = 7;  // unknown: nothing
    Modules::RewardVideo();
    EXPECT_EQ(Modules::countTimeAdAllow, 1);
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 205);
}

}  // namespace
