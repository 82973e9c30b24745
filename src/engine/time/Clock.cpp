/*
 * Answers what time it is from one shared state, which selects the system clock, a fixed instant
 * or an instant that advances with game time. Instants are UTC milliseconds throughout, and local
 * time is derived from them through either a fixed offset or the system's zone. Mode and offset
 * are set independently.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/time/Time.h"

namespace engine {
namespace {

enum class Mode { System, Fixed, GameTime };

struct State {
    Mode mode = Mode::System;
    int64_t base = 0;           // the instant set, in milliseconds
    double gameTimeAt = 0;      // game time when it was set
    std::optional<int> offset;  // a fixed zone, in seconds
};

// Created on first use, so it is ready even for calls made during static initialisation.
State& S() {
    static State s;
    return s;
}

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds down where plain division rounds toward zero: -1 ms belongs to second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int SystemOffset(int64_t ms) {
    std::time_t t = static_cast<std::time_t>(FloorDiv(ms, 1000));
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

int64_t Clock::UnixMilliseconds() {
    auto& s = S();
    switch (s.mode) {
        case Mode::Fixed:
            return s.base;
        case Mode::GameTime:
            // Started at game time 10, a game time of 12.5 gives base + 2500.
            return s.base + static_cast<int64_t>((Time::time() - s.gameTimeAt) * 1000.0);
        case Mode::System:
            break;
    }
    return SystemMilliseconds();
}

DateTime Clock::Now() {
    return ToLocal(UnixMilliseconds());
}

DateTime Clock::UtcNow() {
    return DateTime::FromUnixMilliseconds(UnixMilliseconds());
}

int Clock::UtcOffsetSeconds(int64_t unixMilliseconds) {
    auto& s = S();
    return s.offset ? *s.offset : SystemOffset(unixMilliseconds);
}

DateTime Clock::ToLocal(int64_t unixMilliseconds) {
    return DateTime::FromUnixMilliseconds(unixMilliseconds + int64_t{UtcOffsetSeconds(unixMilliseconds)} * 1000);
}

int64_t Clock::FromLocal(const DateTime& local) {
    int64_t asUtc = local.ToUnixMilliseconds();
    auto& s = S();
    if (s.offset) return asUtc - int64_t{*s.offset} * 1000;
    // The offset that applies at the instant itself; two rounds settle a change of summer time.
    int64_t guess = asUtc - int64_t{SystemOffset(asUtc)} * 1000;
    // Example: the zone goes from +1 to +2 hours at 01:00 UTC. For local 01:30 the first lookup,
    // at 01:30 UTC, gives +2 and a guess of 23:30 the day before; there +1 applies, so the result
    // is 00:30 UTC.
    return asUtc - int64_t{SystemOffset(guess)} * 1000;
}

void Clock::Fix(const DateTime& local) {
    auto& s = S();
    // Converted with the offset in force now. A later SetUtcOffset leaves this instant alone but
    // changes the local time shown for it, so the offset should be set first.
    s.base = FromLocal(local);
    s.mode = Mode::Fixed;
}

void Clock::StartAt(const DateTime& local) {
    auto& s = S();
    s.base = FromLocal(local);
    s.gameTimeAt = Time::time();
    s.mode = Mode::GameTime;
}

void Clock::SetUtcOffset(int seconds) {
    S().offset = seconds;
}

void Clock::UseSystemClock() {
    auto& s = S();
    s.mode = Mode::System;
    // Drops the fixed offset as well, even if the clock itself was never changed.
    s.offset.reset();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Clock)
