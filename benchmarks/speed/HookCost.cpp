#include "speed/HookCost.h"

#include <time.h>

#include <algorithm>
#include <limits>

#include "engine/script/Hotfix.h"

namespace speed {

namespace {
constexpr int kRounds = 7;

// The thread's own processor time: on a shared machine, time spent waiting for a core is not the call's.
double ThreadNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

template <class Call>
double NsPerCall(int64_t calls, Call call) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        double start = ThreadNs();
        for (int64_t i = 0; i < calls; ++i) call();
        best = std::min(best, (ThreadNs() - start) / static_cast<double>(calls));
    }
    return best;
}
}  // namespace

[[gnu::noinline]] int64_t HookProbe::Hooked(int64_t by) {
    HOTFIX(Hooked, by);
    return total += by;
}

[[gnu::noinline]] int64_t HookProbe::Bare(int64_t by) {
    return total += by;
}

[[gnu::noinline]] int64_t HookProbe::HookedWide(int64_t by, int32_t times, float scale, bool twice) {
    HOTFIX(HookedWide, by, times, scale, twice);
    total += static_cast<int64_t>(static_cast<float>(by * times) * scale);
    return twice ? total += by : total;
}

[[gnu::noinline]] int64_t HookProbe::BareWide(int64_t by, int32_t times, float scale, bool twice) {
    total += static_cast<int64_t>(static_cast<float>(by * times) * scale);
    return twice ? total += by : total;
}

HookTimes MeasureHook(int64_t calls) {
    HookProbe probe;
    // Read through a volatile so that the compiler cannot fold the calls of the loop into one.
    volatile int64_t by = 1;
    HookTimes t;
    // Alternated, so that a change in the machine's load falls on both alike.
    volatile int32_t times = 2;
    volatile float scale = 0.5f;
    volatile bool twice = true;
    constexpr double kNone = std::numeric_limits<double>::max();
    t.bareNs = t.hookedNs = t.bareWideNs = t.hookedWideNs = kNone;
    for (int pass = 0; pass < 2; ++pass) {
        t.bareNs = std::min(t.bareNs, NsPerCall(calls, [&] { probe.Bare(by); }));
        t.hookedNs = std::min(t.hookedNs, NsPerCall(calls, [&] { probe.Hooked(by); }));
        t.bareWideNs = std::min(t.bareWideNs, NsPerCall(calls, [&] { probe.BareWide(by, times, scale, twice); }));
        t.hookedWideNs = std::min(t.hookedWideNs, NsPerCall(calls, [&] { probe.HookedWide(by, times, scale, twice); }));
    }
    return t;
}

}  // namespace speed

DESCRIBE(speed::HookProbe, total, Hooked, Bare, HookedWide, BareWide)
