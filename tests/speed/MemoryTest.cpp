#include "speed/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr const char* kStatus =
    "Name:\tbare-loop\n"
    "VmPeak:\t  300000 kB\n"
    "VmHWM:\t   51200 kB\n"
    "VmRSS:\t   40960 kB\n"
    "VmHWMx:\t      1 kB\n"
    "Threads:\t4\n";

TEST(Memory, ReadsStatusFieldsInMebibytes) {
    EXPECT_EQ(speed::StatusFieldMb(kStatus, "VmHWM"), 50.0);
    EXPECT_EQ(speed::StatusFieldMb(kStatus, "VmRSS"), 40.0);
    // A field whose name only starts like the one asked for is not it; one without kB is no size.
    EXPECT_EQ(speed::StatusFieldMb("VmHWMx:\t 1 kB\n", "VmHWM"), std::nullopt);
    EXPECT_EQ(speed::StatusFieldMb(kStatus, "Threads"), std::nullopt);
    EXPECT_EQ(speed::StatusFieldMb(kStatus, "VmSwap"), std::nullopt);
    EXPECT_EQ(speed::StatusFieldMb("VmHWM:\t kB\n", "VmHWM"), std::nullopt);
    EXPECT_EQ(speed::StatusFieldMb("VmHWM:   2048 kB", "VmHWM"), 2.0) << "a last line without its newline";
}

TEST(Memory, PeakFollowsWhatTheProcessTouched) {
    auto before = speed::PeakRssMb();
    ASSERT_TRUE(before.has_value());
    constexpr size_t kBytes = 64u << 20;
    auto block = std::make_unique<char[]>(kBytes);
    std::memset(block.get(), 1, kBytes);
    // Read back, so that the stores cannot be dropped as dead.
    EXPECT_EQ(static_cast<volatile char*>(block.get())[kBytes - 1], 1);
    auto after = speed::PeakRssMb();
    ASSERT_TRUE(after.has_value());
    EXPECT_GE(*after - *before, 60.0);
    EXPECT_GE(*after, *speed::RssMb());
}

}  // namespace
