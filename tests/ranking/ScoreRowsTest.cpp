// The score server's row format, avatar addresses and crops, and the picked picture's scaling.
#include <gtest/gtest.h>

#include "engine/graphics/Texture.h"
#include "game/core/Modules.h"
#include "game/rewards/AtListPanel.h"
#include "game/rewards/AvatarChoose.h"
#include "game/rewards/ScoreServer.h"

using Lines = std::vector<ScoreServer::Line>;

// Rows are compared as whole vectors, so a missing, extra or trimmed field fails just like a wrong
// one. The literal word null and an empty reply both give no rows.
TEST(ScoreRows, RepliesSplitIntoLinesAndFields) {
    struct Case {
        std::string reply;
        Lines rows;
    } cases[] = {
        {"null", {}},
        {"", {}},
        {"7;Ann;12;3;2;dev-a", {{"7", "Ann", "12", "3", "2", "dev-a"}}},
        // Trailing line feeds make no empty last line; nothing else is trimmed.
        {"1;A;5;0;1;x\n2;B ;4;0;1;y\n\n\n", {{"1", "A", "5", "0", "1", "x"}, {"2", "B ", "4", "0", "1", "y"}}},
        // An empty line in the middle is a line of one empty field.
        {"1;A;5;0;1;x\n\n2;B;4;0;1;y", {{"1", "A", "5", "0", "1", "x"}, {""}, {"2", "B", "4", "0", "1", "y"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreServer::Rows(c.reply), c.rows) << c.reply;
}

TEST(ScoreRows, NumbersMustBeWholeDecimalIntegers) {
    ScoreServer::Line line{"0", "Ann", "12", "x3", "", "-4", "7 "};
    // 99 matches neither expected number, so a call that returned true without writing v would be
    // caught.
    int v = 99;
    EXPECT_TRUE(ScoreServer::Int(line, 2, v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(ScoreServer::Int(line, 5, v));
    EXPECT_EQ(v, -4);
    // Index 3 starts with a letter, 4 is empty, 6 has a trailing space, and 7 is one past the last
    // field, so a row that is too short is refused instead of being read out of bounds.
    for (size_t bad : {size_t{3}, size_t{4}, size_t{6}, size_t{7}}) EXPECT_FALSE(ScoreServer::Int(line, bad, v)) << bad;
}

TEST(ScoreRows, TextFieldsMustBeWholeUtf8) {
    // Whole, then cut inside a character, a stray continuation byte, an overlong "/", a surrogate.
    ScoreServer::Line line{"水果 A", "a\xE6\xB0", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    std::string out;
    EXPECT_TRUE(ScoreServer::Text(line, 0, out));
    EXPECT_EQ(out, "水果 A");
    // The last entry, F4 90 80 80, encodes U+110000, one past the highest code point, so its bytes
    // look well formed and only a range check refuses it.
    for (size_t bad = 1; bad < line.size(); ++bad) EXPECT_FALSE(ScoreServer::Text(line, bad, out)) << bad;
}

TEST(ScoreRows, NamesLoseTheRowFormatsSeparators) {
    // Separators are removed, not replaced, so the parts close up; the carriage return goes as
    // well as the line feed.
    EXPECT_EQ(ScoreServer::CleanName("a;b\nc\r\nd"), "abcd");
    EXPECT_EQ(ScoreServer::CleanName("果汁 王"), "果汁 王");
}

TEST(ScoreRows, AvatarAddressEscapesTheDeviceAsOneSegment) {
    // The server must be set before the address is built, because linkGetAvatar is process-wide
    // and read on both sides of the comparison.
    Modules::SetScoreServer("http://127.0.0.1:1/");
    std::string address = ScoreServer::AvatarAddress("a/b z");
    EXPECT_EQ(address, Modules::linkGetAvatar + "a%2Fb%20z.jpg");
    // The first check would accept whatever folder linkGetAvatar names; this one pins the literal
    // path.
    EXPECT_TRUE(address.ends_with("/avatars/a%2Fb%20z.jpg"));
}

TEST(ScoreRows, DownloadedAvatarsAreCutFromTheLowerLeftCorner) {
    // Each axis is cut on its own to the smaller of its size and 128: 64x200 gives 64x128, and a
    // picture below 128 both ways stays whole.
    struct Case {
        int w, h, cutW, cutH;
    } cases[] = {{300, 200, 128, 128}, {64, 200, 64, 128}, {100, 100, 100, 100}};
    for (const auto& c : cases) {
        engine::Texture picture(c.w, c.h);
        engine::Sprite* s = ScoreServer::Crop(picture);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->rect.x, 0);
        EXPECT_EQ(s->rect.y, 0);
        EXPECT_EQ(s->rect.width, c.cutW) << c.w << "x" << c.h;
        EXPECT_EQ(s->rect.height, c.cutH) << c.w << "x" << c.h;
        EXPECT_EQ(s->pivot, engine::Vec2(0, 0));
    }
}

TEST(AvatarPicture, TheShorterSideBecomes128) {
    // Both sides are scaled by 128 over the shorter one: for 129x1000 the height is 1000 * 128 /
    // 129 = 992.2, kept as 992.
    struct Case {
        int w, h, outW, outH;
    } cases[] = {{1000, 500, 256, 128}, {500, 1000, 128, 256}, {300, 300, 128, 128}, {129, 1000, 128, 992}};
    for (const auto& c : cases) {
        engine::Texture picture(c.w, c.h, engine::Color{1, 0, 0, 1});
        auto out = AvatarChoose::Resize(picture);
        EXPECT_EQ(out->width(), c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(out->height(), c.outH) << c.w << "x" << c.h;
        // The source is plain red, so a red middle pixel shows that the picture was really copied
        // and not just a blank one of the right size made.
        EXPECT_EQ(out->GetPixel(c.outW / 2, c.outH / 2).r, 1);
    }
}

TEST(AtListClaims, DoublingScheduleByClaimCount) {
    // Claim n doubles when the draw r (1..100) is at most 17 (n - 1), always at 7, never at 1 or past 7.
    struct Case {
        int count, r;
        bool doubles;
    } cases[] = {{1, 1, false},  {2, 17, true}, {2, 18, false}, {3, 34, true},  {3, 50, false}, {4, 50, true},
                 {4, 52, false}, {5, 68, true}, {6, 85, true},  {6, 86, false}, {7, 100, true}, {8, 1, false}};
    // Claim 2 has the limit 17, so 17 doubles and 18 does not. Claim 7 would have 102, above the
    // largest draw. Claim 8 would have 119, so it needs a rule of its own to refuse even a draw of
    // 1.
    for (const auto& c : cases) EXPECT_EQ(AtListPanel::ClaimDoubles(c.count, c.r), c.doubles) << c.count << "/" << c.r;
}
