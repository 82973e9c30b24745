#pragma once
// The local clock as an input: game code reads the date and time only here, so that tests and
// simulated runs can fix it (the game changes its backgrounds by the date).
//
//     Clock::Fix({2024, 12, 24, 20, 0, 0});   // stands still on Christmas Eve
//     Clock::StartAt({2024, 12, 24, 20});     // from then on, moving with game time
#include <cstdint>

#include "engine/reflect/Describe.h"
#include "engine/time/DateTime.h"

namespace engine {

class Clock {
    DESCRIBED(Clock)
public:
    // Now, as milliseconds since 1970-01-01 00:00:00 UTC.
    static int64_t UnixMilliseconds();
    // Now, in local time and in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    // An instant as local time, and a local time as an instant.
    static DateTime ToLocal(int64_t unixMilliseconds);
    static int64_t FromLocal(const DateTime& local);
    // Local time minus UTC at that instant, in seconds.
    static int UtcOffsetSeconds(int64_t unixMilliseconds);

    // Holds the clock at this local time.
    static void Fix(const DateTime& local);
    // Sets the clock to this local time, from where it moves on with game time.
    static void StartAt(const DateTime& local);
    // Takes local time as UTC plus a fixed offset instead of the system's time zone.
    static void SetUtcOffset(int seconds);
    // Back to the system's clock and time zone.
    static void UseSystemClock();
};

}  // namespace engine

DESCRIBE_SHARED(engine::Clock, UnixMilliseconds, Now, UtcNow, ToLocal, FromLocal, UtcOffsetSeconds)
