// The level table: its rows by level, its CSV form, and the rules the shipped table keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/Template.h"
#include "game/gameplay/Data.h"

namespace {

// Binary mode keeps line endings as they are stored. A file that cannot be opened gives an empty
// string, so a wrong path shows up in the callers' checks.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::filesystem::path kAssets = std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets";

}  // namespace

// The table has 609 rows and levels count from 1, so level 610 is row 1 again. A whole multiple
// must give the last row and not 0: level 1218 is 2 * 609 and lands on row 609.
TEST(LevelTable, RowsRepeatAfterTheTableEnds) {
    struct Case {
        int level, row;
    } cases[] = {{1, 1}, {608, 608}, {609, 609}, {610, 1}, {1217, 608}, {1218, 609}, {1219, 1}};
    for (auto c : cases) EXPECT_EQ(Data::RowOfLevel(c.level), c.row) << "level " << c.level;
}

TEST(LevelTable, CsvSkipsBlankLinesAndReadsBadCellsAsZero) {
    // The text mixes both line endings, holds an empty line and a line of bare commas, neither of
    // which makes a row, and ends without a newline.
    Data d = Data::ReadCsv(
        "level,round,a,b,c,d,e,f\r\n1,2,100,50,0,70,30,0\r\n\r\n,,,,,,,\n2,x,-3,4.5,1,2,3,4\n3,1,1,1,1,1,1,1");
    ASSERT_EQ(d.fruitDatas.size(), 3u);
    EXPECT_EQ(d.fruitDatas[0], (FruitData{1, 2, 100, 50, 0, 70, 30, 0}));
    // The cells x, -3 and 4.5 are not whole non-negative numbers, so each reads as 0 while the
    // cells after them keep their columns.
    EXPECT_EQ(d.fruitDatas[1], (FruitData{2, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(d.fruitDatas[2].level, 3u);
    // Row counts from 1 and does not wrap as RowOfLevel does: with three rows, 0 and 4 both give
    // null.
    EXPECT_EQ(d.Row(3), &d.fruitDatas[2]);
    EXPECT_EQ(d.Row(0), nullptr);
    EXPECT_EQ(d.Row(4), nullptr);
    EXPECT_TRUE(Data::ReadCsv("level,round\n").fruitDatas.empty());
}

// The shipped table: every row can be finished and the game starts gently.
TEST(LevelTable, ShippedTableKeepsTheRulesOfPlay) {
    Data d = Data::ReadCsv(ReadFile(kAssets / "tables" / "FruitData.csv"));
    // This must stop the test on failure, because the loops below use the result of Row for levels
    // up to 349 without a null check.
    ASSERT_EQ(d.fruitDatas.size(), static_cast<size_t>(Data::kTableRows));
    // The smallest shape's point count bounds both bomb caps, so a round always holds a fruit.
    size_t smallest = 1000;
    for (const auto& e : std::filesystem::directory_iterator(kAssets / "templates" / "Shapes")) {
        std::string text = ReadFile(e.path());
        size_t points = 0;
        for (size_t at = text.find("- type: RandomFruits"); at != std::string::npos;
             at = text.find("- type: RandomFruits", at + 1))
            ++points;
        smallest = std::min(smallest, points);
    }
    for (size_t i = 0; i < d.fruitDatas.size(); ++i) {
        const FruitData& r = d.fruitDatas[i];
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(r.level, i + 1);
        EXPECT_GE(r.round, 1u);
        EXPECT_LE(r.levelBoomCount, 7u);
        EXPECT_LT(r.levelBoomCount, smallest);
        EXPECT_LT(r.roundPerBoom, smallest);
        EXPECT_LE(r.rotaryProbability, 100u);
        EXPECT_LE(r.redPackageBoomProbability, 100u);
    }
    // Gentle at first: the first levels are short, rotating and free of bombs; later ones are longer.
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(d.Row(level)->levelBoomCount, 0u);
        EXPECT_EQ(d.Row(level)->rotaryProbability, 100u);
        EXPECT_LE(d.Row(level)->round, 2u);
    }
    double early = 0, late = 0;
    // Both sums cover 50 levels, 1 to 50 and 300 to 349, so the totals compare directly.
    for (int level = 1; level <= 50; ++level) early += d.Row(level)->round + d.Row(level)->levelBoomCount;
    for (int level = 300; level < 350; ++level) late += d.Row(level)->round + d.Row(level)->levelBoomCount;
    EXPECT_LT(early, late);
}

TEST(LevelTable, WeaponTableNamesEverySkinPicture) {
    std::string text = ReadFile(kAssets / "tables" / "WeaponData.csv");
    for (int n = 0; n < 10; ++n) {
        char name[16];
        // Two digits with a leading zero give knife_00 to knife_09; eight characters and the
        // terminator fit the buffer.
        std::snprintf(name, sizeof name, "knife_%02d", n);
        EXPECT_NE(text.find(name), std::string::npos) << name;
        EXPECT_TRUE(std::filesystem::exists(kAssets / "art" / "Game" / (std::string(name) + ".svg"))) << name;
    }
}
