#include "speed/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimes, PercentilesByNearestRank) {
    speed::FrameTimes t;
    // Out of order on purpose: the summary must sort.
    for (double ms : {9.0, 1.0, 5.0, 3.0, 7.0, 2.0, 10.0, 4.0, 8.0, 6.0}) t.Add(ms);
    struct Case {
        double p, expected;
    };
    for (Case c : {Case{0, 1}, Case{10, 1}, Case{50, 5}, Case{55, 6}, Case{90, 9}, Case{99, 10}, Case{100, 10},
                   Case{150, 10}, Case{-5, 1}}) {
        EXPECT_EQ(t.Percentile(c.p), c.expected) << "p" << c.p;
    }
    EXPECT_EQ(t.Median(), 5);
    EXPECT_EQ(t.Total(), 55);
}

TEST(FrameTimes, EmptyAndSingle) {
    speed::FrameTimes t;
    EXPECT_EQ(t.Median(), 0);
    EXPECT_EQ(t.Percentile(99), 0);
    t.Add(4.5);
    EXPECT_EQ(t.Median(), 4.5);
    EXPECT_EQ(t.Percentile(99), 4.5);
}

TEST(FrameTimes, TickRecordsTheGapsBetweenCalls) {
    speed::FrameTimes t;
    t.Tick();
    EXPECT_EQ(t.Count(), 0u);
    t.Tick();
    t.Tick();
    EXPECT_EQ(t.Count(), 2u);
    EXPECT_GE(t.Percentile(0), 0);
    t.Clear();
    t.Tick();
    EXPECT_EQ(t.Count(), 0u) << "after Clear the next tick starts the clock again";
}

}  // namespace
