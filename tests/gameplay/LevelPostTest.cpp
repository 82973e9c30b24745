// What a won level posts: the form's fields, its signing text and the progress text.
#include <gtest/gtest.h>

#include "game/gameplay/PlayRules.h"
#include "game/webservices/WebForm.h"

// Pins the order, names and decimal text of the posted fields, and the signing text: the level's
// digits followed directly by the score's, so a zero score still adds its digit.
TEST(LevelPost, FormAndSigningText) {
    auto form = PlayRules::LevelForm(12, 345);
    auto fields = form->Fields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"user_level", "12"}));
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"user_score", "345"}));
    EXPECT_EQ(PlayRules::LevelSignText(12, 345), "12345");
    EXPECT_EQ(PlayRules::LevelSignText(7, 0), "70");
}

// 0.0123456 rounds to 0.01235, hence 1.235; 0.000004 rounds down to 0, while 0.000006 rounds up to
// 0.00001, hence 0.001.
TEST(LevelPost, ProgressIsRoundedToFiveDecimalsThenWrittenAsPercent) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0, "0"},         {1, "100"},          {0.2f, "20"}, {0.0123456f, "1.235"}, {0.333333f, "33.333"},
                 {0.000004f, "0"}, {0.000006f, "0.001"}};
    for (auto c : cases) EXPECT_EQ(PlayRules::ProgressText(c.value), c.text) << c.value;
}
