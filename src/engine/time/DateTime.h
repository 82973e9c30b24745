#pragma once
// A calendar date and time of day, to the millisecond, with no time zone of its own: the clock
// hands out local ones (Clock::Now) and UTC ones (Clock::UtcNow).
#include <compare>
#include <cstdint>

#include "engine/reflect/Describe.h"

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Milliseconds since 1970-01-01 00:00:00, reading this date as UTC. Out-of-range fields roll
    // over (the 32nd of January is the 1st of February).
    int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

DESCRIBE_SHARED(engine::DateTime, year, month, day, hour, minute, second, millisecond, ToUnixMilliseconds, DayOfWeek)
