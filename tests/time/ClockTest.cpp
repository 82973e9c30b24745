/*
 * Checks dates, the game clock, seeded random numbers and animation curves against values worked
 * out by hand. Clock and Random keep their settings behind static calls, so a test sets the mode
 * or seed before it reads, and the clock test ends by going back to the system clock. Game time
 * moves through the fixture's frames of 1/60 s.
 */
#include <set>

#include "TimeFixture.h"
#include "engine/time/AnimationCurve.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

using namespace engine;

TEST(DateTime, UnixRoundTripDayOfWeekAndRollOver) {
    // Weekdays count from Sunday as 0, so Thursday, 1 January 1970 is 4. The last row lies before
    // the epoch: -1000 ms must come back as 31 December 1969, which a division that rounds towards
    // zero would put on the wrong day.
    struct Row {
        DateTime date;
        int64_t ms;
        int weekday;
    };
    const Row rows[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 0, 4},
        {{2024, 12, 22, 0, 0, 0, 0}, 1734825600000, 0},
        {{2000, 2, 29, 23, 59, 59, 999}, 951868799999, 2},
        {{1969, 12, 31, 23, 59, 59, 0}, -1000, 3},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.date.ToUnixMilliseconds(), r.ms);
        EXPECT_EQ(DateTime::FromUnixMilliseconds(r.ms), r.date);
        EXPECT_EQ(r.date.DayOfWeek(), r.weekday);
    }
    // Month 13 of 2024 rolls over to January 2025, and its day 32 to 1 February.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(DateTime{2024, 13, 32}.ToUnixMilliseconds()), (DateTime{2025, 2, 1}));
}

TEST_F(TimeTest, ClockFixedOrMovingWithGameTimeInAGivenZone) {
    // The offset is in seconds and Fix takes local time, so 20:30 here is 12:30 in UTC. The 120
    // frames are two seconds that a fixed clock must ignore.
    Clock::SetUtcOffset(8 * 3600);
    Clock::Fix({2024, 12, 24, 20, 30, 0});
    Frames(120);
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 12, 24, 20, 30, 0}));
    EXPECT_EQ(Clock::UtcNow(), (DateTime{2024, 12, 24, 12, 30, 0}));
    EXPECT_EQ(Clock::UnixMilliseconds(), (DateTime{2024, 12, 24, 12, 30, 0}.ToUnixMilliseconds()));
    EXPECT_EQ(Clock::ToLocal(Clock::FromLocal({2024, 12, 27, 23, 59, 59})), (DateTime{2024, 12, 27, 23, 59, 59}));

    Clock::StartAt({2024, 12, 21, 23, 59, 59});
    // Sixty frames make one second, which carries 23:59:59 over midnight into the 22nd.
    Frames(60);
    DateTime now = Clock::Now();
    EXPECT_EQ(now.day, 22);
    EXPECT_EQ(now.second, 0);
    Clock::UseSystemClock();
    EXPECT_GT(Clock::Now().year, 2023);
}

TEST(Random, SeededRangesAreRepeatableAndKeepTheirBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);

    std::set<int> seen;
    // With 10,000 draws over 200 values, each is expected about 50 times, so a value that never
    // turns up points to a wrong range and not to bad luck.
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(-100, 100);
        ASSERT_GE(v, -100);
        ASSERT_LT(v, 100);
        seen.insert(v);
        float f = Random::Range(300.0f, 500.0f);
        ASSERT_GE(f, 300.0f);
        ASSERT_LE(f, 500.0f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(seen.size(), 200u);  // every value of [-100, 100) and no other
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    int ones = 0;
    for (int i = 0; i < 1000; ++i) ones += Random::Range(0, 2);
    // The spread of such a count is about 16, so 80 leaves five times that.
    EXPECT_NEAR(ones, 500, 80);
}

TEST(AnimationCurve, KeysWithTangentsHeldOutsideAndSteps) {
    // A line of slope 2 from (0, 0) to (2, 4). Outside its keys the nearest key's value holds.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 4);

    // Flat tangents: a smooth step, half way at the middle, a quarter-time value of 0.15625.
    AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);
    // A key is time, value, tangent in, tangent out. At the middle each tangent weighs 1/8: 2/8 +
    // 2/8 = 0.5.
    AnimationCurve swing({{0, 0, 0, 2}, {1, 0, -2, 0}});
    EXPECT_NEAR(swing.Evaluate(0.5f), 0.5f, 1e-6);

    // An infinite tangent holds the first value right up to the next key.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
    AnimationCurve none;
    EXPECT_FLOAT_EQ(none.Evaluate(3), 0);
    // AddKey returns the place in time order: the key at 1 goes before the one at 2, so both calls
    // return 0.
    EXPECT_EQ(none.AddKey(2, 7), 0);
    EXPECT_EQ(none.AddKey(1, 3), 0);
    EXPECT_FLOAT_EQ(none.Evaluate(5), 7);
    EXPECT_EQ(none.length(), 2);
}
