// What the hook costs: an unpatched call, a call patched by a C++ function, one patched from Lua.
#include <benchmark/benchmark.h>

#include "engine/script/Hotfix.h"
#include "engine/script/LuaEnv.h"

namespace {

// Times one small method in three states: with its patch slot empty, with a C++ function in the
// slot, and with a Lua function there. The slot belongs to the class and not to one Meter, so both
// patched runs clear it when they end.
class Meter {
    PATCHABLE(Meter)
public:
    int Step(int by) {
        HOTFIX(Step, by);
        return total += by;
    }
    int total = 0;
};

}  // namespace

DESCRIBE(Meter, total, Step)

namespace {

auto& StepSlot() {
    // Step is the one method named in DESCRIBE, so it has index 0 although total stands before it.
    return *engine::reflect::InfoOf<Meter>().methods[0].slot;
}

void Unpatched(benchmark::State& state) {
    Meter m;
    for (auto _ : state) benchmark::DoNotOptimize(m.Step(1));
}

void PatchedByCpp(benchmark::State& state) {
    Meter m;
    // Argument 0 is the object, as `self` is in the Lua patch, so a[1] is `by`.
    StepSlot().Set([](std::span<const engine::reflect::Value> a) -> engine::reflect::ValueList { return {a[1]}; });
    for (auto _ : state) benchmark::DoNotOptimize(m.Step(1));
    StepSlot().Clear();
}

void PatchedByLua(benchmark::State& state) {
    engine::script::LuaEnv env;
    env.DoString("hotfix(Classes.Meter, 'Step', function(self, by) return by end)", "bench");
    Meter m;
    for (auto _ : state) benchmark::DoNotOptimize(m.Step(1));
    StepSlot().Clear();
}

}  // namespace

BENCHMARK(Unpatched);
BENCHMARK(PatchedByCpp);
BENCHMARK(PatchedByLua);
BENCHMARK_MAIN();
