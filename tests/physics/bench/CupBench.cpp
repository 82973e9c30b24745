// 5,000 fruit halves fall through the walls and down the chute into the cup: how many arrive,
// how long the slowest flight takes in game time, and what the frames cost. Cut as in play (one
// fruit a frame), and all at once (a crowd the game never makes, for the broad phase).
#include <benchmark/benchmark.h>

#include "CupScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kHalves = 5000;
constexpr int kSettleFrames = 20 * 60;

void Run(benchmark::State& state, int fruitsPerFrame) {
    engine::InstallPhysics();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene::Current().Clear();
        engine::Random::InitState(7);
        cupscene::Cup& cup = cupscene::Build();
        state.ResumeTiming();
        int cut = 0;
        int frames = 0;
        while (cut < kHalves / 2) {
            for (int i = 0; i < fruitsPerFrame && cut < kHalves / 2; ++i, ++cut) cupscene::CutFruit();
            engine::Scene::Current().Frame(kFrame);
            ++frames;
        }
        for (int i = 0; i < kSettleFrames && cup.arrived < kHalves; ++i, ++frames)
            engine::Scene::Current().Frame(kFrame);
        state.counters["arrived"] = cup.arrived;
        state.counters["slowest_s"] = cup.slowest;
        state.counters["frames"] = frames;
        state.counters["ms_per_frame"] =
            benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    engine::Scene::Current().Clear();
}

void BM_HalvesCutOneFruitAFrame(benchmark::State& state) {
    Run(state, 1);
}
void BM_HalvesAllAtOnce(benchmark::State& state) {
    Run(state, kHalves / 2);
}

}  // namespace

BENCHMARK(BM_HalvesCutOneFruitAFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalvesAllAtOnce)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
