// Whole-engine speed at a 48 kHz host rate (engine at 96 kHz), voices only,
// driven in chunks of 16 host samples as the instrument drives it. The
// counter "xRealTime" is seconds of audio rendered per second of CPU time.
#include <benchmark/benchmark.h>

#include "BenchSounds.h"

#include <memory>
#include <vector>

#include "common/Driver.h"
#include "engine/Synth.h"

using namespace tarnwick;

namespace {

constexpr double kHostRate = 48000.0;
constexpr int kHostBlock = 512;

void runVoices(benchmark::State& state, const Globals& sound, int notes) {
    auto synth = std::make_unique<Synth>();
    headless::Driver driver(*synth);
    driver.setSound(sound, FXRack::Params{}, 2.0f);
    driver.prepare(kHostRate);
    std::vector<float> left(2 * kHostBlock), right(2 * kHostBlock);
    headless::DenormalGuard noDenormals;
    for (int k = 0; k < notes; ++k) driver.noteOn(36 + 3 * k, 100);
    driver.controller(1, 64);
    driver.channelPressure(40);
    for (int i = 0; i < 20; ++i) driver.render(left.data(), right.data(), kHostBlock);

    for (auto _ : state) {
        driver.render(left.data(), right.data(), kHostBlock);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kHostBlock / kHostRate, benchmark::Counter::kIsRate);
}

void BM_VoicesTypical(benchmark::State& state) { runVoices(state, sorvane::bench::typicalSound(), 8); }
void BM_VoicesWorstCase(benchmark::State& state) { runVoices(state, sorvane::bench::worstSound(2), 16); }
void BM_VoicesFmStress(benchmark::State& state) { runVoices(state, sorvane::bench::worstSound(8), 16); }

} // namespace

BENCHMARK(BM_VoicesTypical)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_VoicesWorstCase)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_VoicesFmStress)->Unit(benchmark::kMicrosecond)->UseRealTime();
