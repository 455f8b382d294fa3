#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Headless.h"
#include "engine/Wavetables.h"

using namespace tarnwick;

// Generating the whole wavetable set, as the first prepared instance does.
static void BM_WavetableBuild(benchmark::State& state) {
    std::unique_ptr<float[]> set(new float[wt::kTotal]);
    for (auto _ : state) {
        wt::detail::fillSet(set.get());
        benchmark::DoNotOptimize(set[12345]);
    }
}
BENCHMARK(BM_WavetableBuild)->Unit(benchmark::kMillisecond);

// Converting one complete parameter map into engine and effect settings.
static void BM_ApplyCompleteMap(benchmark::State& state) {
    const ParamMap m = headless::defaults();
    Globals g;
    FXRack::Params fx;
    for (auto _ : state) {
        headless::apply(m, g, fx, 120.0);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_ApplyCompleteMap)->Unit(benchmark::kMicrosecond);
