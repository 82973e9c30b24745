#include <gtest/gtest.h>

#include "engine/graphics/Font.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextLayout.h"

using namespace engine;

TEST(RichText, ColourTagsByHexAndNameNestAndOtherTagsStayText) {
    Color base{1, 1, 1, 0.5f};
    RichText r = RichText::Parse("a<color=#ff0000>红<color=yellow>黄</color>b</color>c<x>", base);
    EXPECT_EQ(r.chars, U"a红黄bc<x>");
    ASSERT_EQ(r.colors.size(), r.chars.size());
    EXPECT_EQ(r.colors[0], base);
    EXPECT_EQ(r.colors[1], (Color{1, 0, 0, 0.5f}));  // the text's own alpha carries over
    EXPECT_EQ(r.colors[2], (Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(r.colors[3], (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(r.colors[4], base);
    // An unknown colour, an unclosed tag and tags with tags off are all plain text.
    EXPECT_EQ(RichText::Parse("<color=nope>x</color>", base).chars, U"<color=nope>x");
    EXPECT_EQ(RichText::Parse("<color=red>x", base).colors[0], (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(RichText::Parse("<color=red>x</color>", base, false).chars, U"<color=red>x</color>");
    EXPECT_EQ(RichText::Parse("<b>粗</b><size=40>大</size>", base).chars, U"粗大");
    Color c;
    EXPECT_TRUE(RichText::ParseColor("#00ff0080", &c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(RichText::ParseColor("#00ff0", &c));
    EXPECT_EQ(DecodeUtf8("\xE4\xBD\xA0\xFF"), U"你\uFFFD");
    EXPECT_EQ(EncodeUtf8(U"你好"), "你好");
}

class LayoutTest : public ::testing::Test {
protected:
    FontFace& Face() { return *Font::Default().Face(40); }
    TextLayout Lay(const char* text, float width, TextSettings s = {}, float height = 1000) {
        TextLayout l;
        l.Build(RichText::Parse(text, Color{}), Face(), s, Rect{0, 0, width, height});
        return l;
    }
    std::u32string Line(const TextLayout& l, int i) {
        std::u32string out;
        for (auto& c : l.chars)
            if (c.line == i && c.code != '\n') out += c.code;
        return out;
    }
};

TEST_F(LayoutTest, WrapsChineseAnywhereLatinAtSpacesAndNeverStartsALineWithClosingPunctuation) {
    float w = Face().Advance(U'水');
    ASSERT_GT(w, 20);
    TextLayout l = Lay("水果飞刀红包", w * 4 + 1);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(Line(l, 0), U"水果飞刀");
    EXPECT_EQ(Line(l, 1), U"红包");
    // "，" would start the second line: the break moves one character back.
    l = Lay("水果飞刀，红包", w * 4 + 1);
    EXPECT_EQ(Line(l, 0), U"水果飞");
    EXPECT_EQ(Line(l, 1), U"刀，红包");
    float word = Face().Advance('a') * 3;
    l = Lay("aaa aaa aaa", word + Face().Advance(' ') + 1);
    EXPECT_EQ(Line(l, 0), U"aaa ");  // the space stays at the end of the line
    EXPECT_EQ(Line(l, 1), U"aaa ");
    EXPECT_EQ(Line(l, 2), U"aaa");
    // A word longer than the line is cut where it must be; hard breaks always break.
    l = Lay("aaaaaaaaaaaa", word * 2 + 1);
    EXPECT_EQ(l.lines.size(), 2u);
    l = Lay("一\n\n二", 1000);
    EXPECT_EQ(l.lines.size(), 3u);
    TextSettings nowrap;
    nowrap.wrap = false;
    EXPECT_EQ(Lay("水果飞刀红包", w * 2, nowrap).lines.size(), 1u);
}

TEST_F(LayoutTest, AlignmentLineSpacingAndTruncation) {
    float lh = Face().lineHeight();
    TextSettings s;
    s.alignment = 4;  // middle centre
    TextLayout l = Lay("水", 400, s, 400);
    float w = Face().Advance(U'水');
    EXPECT_NEAR(l.chars[0].cursor.x, (400 - w) / 2, 0.01);
    float glyph = Face().ascent() - Face().descent();
    EXPECT_NEAR(l.lines[0].top, 200 + glyph / 2, 0.01);
    s.alignment = 8;  // lower right
    l = Lay("水", 400, s, 400);
    EXPECT_NEAR(l.chars[0].cursor.x, 400 - w, 0.01);
    EXPECT_NEAR(l.chars[0].cursor.y, -Face().descent(), 0.01);
    s = {};
    s.lineSpacing = 1.5f;
    l = Lay("一\n二", 400, s);
    EXPECT_NEAR(l.chars[0].cursor.y - l.chars[2].cursor.y, lh * 1.5f, 0.01);
    EXPECT_NEAR(l.blockHeight, lh * 1.5f + glyph, 0.01);
    // Lines that do not fit the height are dropped (one line always shows); overflow keeps them.
    s = {};
    l = Lay("一\n二\n三", 400, s, glyph + lh + 1);
    EXPECT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.totalLines, 3);
    s.truncate = false;
    EXPECT_EQ(Lay("一\n二\n三", 400, s, 1).lines.size(), 3u);
}
