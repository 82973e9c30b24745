#pragma once
// Measures what the hot-fix hook adds to a call that no patch replaces: one method with the hook and
// its twin without it, each kept out of line so that the call itself is what is timed.
#include <cstdint>

#include "engine/reflect/Describe.h"

namespace speed {

class HookProbe {
    PATCHABLE(HookProbe)
public:
    // Both add `by` to the total; only the first carries the hook.
    int64_t Hooked(int64_t by);
    int64_t Bare(int64_t by);
    // The same with the four parameters of a typical game method.
    int64_t HookedWide(int64_t by, int32_t times, float scale, bool twice);
    int64_t BareWide(int64_t by, int32_t times, float scale, bool twice);

    int64_t total = 0;
};

// Nanoseconds per call of each twin, the fastest of a few rounds of `calls` calls.
struct HookTimes {
    double hookedNs = 0;
    double bareNs = 0;
    double hookedWideNs = 0;
    double bareWideNs = 0;
    double AddedNs() const { return hookedNs - bareNs; }
    double AddedWideNs() const { return hookedWideNs - bareWideNs; }
};
HookTimes MeasureHook(int64_t calls = 10'000'000);

}  // namespace speed
