// What the hot-fix hook adds to a call that no patch replaces (hook_ns): the hooked method against its
// twin without the hook. Ends with one JSON line: {"hook_ns": ...}.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "speed/HookCost.h"

namespace {

void Bare(benchmark::State& state) {
    speed::HookProbe probe;
    int64_t by = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(by);
        benchmark::DoNotOptimize(probe.Bare(by));
    }
}

void Hooked(benchmark::State& state) {
    speed::HookProbe probe;
    int64_t by = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(by);
        benchmark::DoNotOptimize(probe.Hooked(by));
    }
}

}  // namespace

BENCHMARK(Bare);
BENCHMARK(Hooked);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    speed::HookTimes t = speed::MeasureHook();
    std::printf("{\"hook_ns\":%.3f,\"hooked_call_ns\":%.3f,\"bare_call_ns\":%.3f,\"hook_ns_four_parameters\":%.3f}\n",
                t.AddedNs(), t.hookedNs, t.bareNs, t.AddedWideNs());
    return 0;
}
