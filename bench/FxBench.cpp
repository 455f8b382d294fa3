// Effects rack speed at a 96 kHz engine rate in blocks of 32 samples (one
// instrument chunk). The counter "xRealTime" is seconds of audio processed
// per second of wall time.
#include <benchmark/benchmark.h>

#include "BenchSounds.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "common/Driver.h"
#include "engine/FXRack.h"
#include "engine/Synth.h"

using namespace tarnwick;

namespace {

constexpr double kEngineRate = 96000.0;
constexpr int kBlock = 32;
constexpr int kBuffer = 96000;  // one second of input, cycled

std::vector<float> noise(std::uint32_t seed) {
    std::vector<float> v(kBuffer);
    std::uint32_t x = seed;
    for (float& s : v) {
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        s = 0.4f * (static_cast<float>(x >> 8) * (1.0f / 16777216.0f) * 2.0f - 1.0f);
    }
    return v;
}

void runRack(benchmark::State& state, const FXRack::Params& p) {
    auto rack = std::make_unique<FXRack>();
    rack->prepare(kEngineRate);
    const std::vector<float> inL = noise(1), inR = noise(2);
    std::vector<float> left(kBlock), right(kBlock);
    headless::DenormalGuard noDenormals;
    int pos = 0;
    auto step = [&]() {
        std::copy(inL.begin() + pos, inL.begin() + pos + kBlock, left.begin());
        std::copy(inR.begin() + pos, inR.begin() + pos + kBlock, right.begin());
        pos = (pos + kBlock) % kBuffer;
        rack->set(p);
        rack->process(left.data(), right.data(), kBlock);
    };
    for (int i = 0; i < 3000; ++i) step();  // fades settled, lines filled
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBlock / kEngineRate, benchmark::Counter::kIsRate);
}

void BM_RackAllEffects(benchmark::State& state) { runRack(state, sorvane::bench::allEight()); }
void BM_RackAllOff(benchmark::State& state) { runRack(state, FXRack::Params{}); }

// One effect at a time (0 saturator ... 7 reverb), the settings of allEight.
void BM_RackSingleEffect(benchmark::State& state) {
    const FXRack::Params all = sorvane::bench::allEight();
    FXRack::Params p = all;
    p.satOn = p.tapeOn = p.modOn = p.eqOn = p.compOn = p.ottOn = p.dlyOn = p.revOn = false;
    switch (state.range(0)) {
    case 0: p.satOn = true; break;
    case 1: p.tapeOn = true; break;
    case 2: p.modOn = true; break;
    case 3: p.eqOn = true; break;
    case 4: p.compOn = true; break;
    case 5: p.ottOn = true; break;
    case 6: p.dlyOn = true; break;
    default: p.revOn = true; break;
    }
    runRack(state, p);
}

// The worst-case engine setting of the voice benchmarks, followed by the rack
// with all eight effects, driven in 16-host-sample chunks as the instrument
// does at a 48 kHz host rate.

void BM_EngineWorstCaseWithRack(benchmark::State& state) {
    constexpr double kHostRate = 48000.0;
    constexpr int kHostBlock = 512;
    auto synth = std::make_unique<Synth>();
    auto rack = std::make_unique<FXRack>();
    headless::Driver driver(*synth);
    driver.setSound(sorvane::bench::worstSound(2), sorvane::bench::allEight(), 2.0f);
    driver.prepare(kHostRate);
    rack->prepare(driver.engineRate());
    std::vector<float> left(2 * kHostBlock), right(2 * kHostBlock);
    headless::DenormalGuard noDenormals;
    for (int k = 0; k < 16; ++k) driver.noteOn(36 + 3 * k, 100);
    driver.controller(1, 64);
    driver.channelPressure(40);
    auto block = [&]() {
        for (int done = 0; done < kHostBlock; done += headless::Driver::kChunk) {
            float* l = left.data() + 2 * done;
            float* r = right.data() + 2 * done;
            driver.renderChunk(l, r, headless::Driver::kChunk);
            rack->set(driver.effectParams());
            rack->process(l, r, 2 * headless::Driver::kChunk);
            if (rack->wasReset) {
                synth->hardKill();
                synth->resetVoices();
            }
        }
    };
    for (int i = 0; i < 20; ++i) block();
    for (auto _ : state) {
        block();
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kHostBlock / kHostRate, benchmark::Counter::kIsRate);
}

// The three effects that run at every setting (no idle rule), each on its
// own at a 96 kHz engine rate in blocks of 32: switched off with the
// default settings (range 1 = 0; the typical sound's case) or on with the
// settings of allEight (range 1 = 1). Range 0: 0 modulation effect, 1 delay,
// 2 reverb.
void BM_AlwaysRunning(benchmark::State& state) {
    const bool on = state.range(1) != 0;
    const FXRack::Params all = on ? sorvane::bench::allEight() : FXRack::Params{};
    auto rack = std::make_unique<FXRack>();
    rack->prepare(kEngineRate);
    auto set = [&] {
        switch (state.range(0)) {
        case 0:
            rack->modFx.set(on, all.modType, all.modRate, all.modDepth, all.modFb, all.modMix);
            break;
        case 1:
            rack->delay.set(on, all.dlyTime, all.dlyFb, all.dlyPing, all.dlyHp, all.dlyLp, all.dlyMix);
            break;
        default:
            rack->plate.set(on, all.revType, all.revSize, all.revDamp, all.revPre, all.revMix, all.revShimmer,
                            all.revShimPitch);
            break;
        }
    };
    auto process = [&](float* l, float* r) {
        switch (state.range(0)) {
        case 0: rack->modFx.process(l, r, kBlock); break;
        case 1: rack->delay.process(l, r, kBlock); break;
        default: rack->plate.process(l, r, kBlock); break;
        }
    };
    const std::vector<float> inL = noise(1), inR = noise(2);
    std::vector<float> left(kBlock), right(kBlock);
    headless::DenormalGuard noDenormals;
    int pos = 0;
    auto step = [&]() {
        std::copy(inL.begin() + pos, inL.begin() + pos + kBlock, left.begin());
        std::copy(inR.begin() + pos, inR.begin() + pos + kBlock, right.begin());
        pos = (pos + kBlock) % kBuffer;
        set();
        process(left.data(), right.data());
    };
    for (int i = 0; i < 9000; ++i) step();  // three seconds: fades settled, lines filled
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBlock / kEngineRate, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_RackAllEffects)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RackAllOff)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RackSingleEffect)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_AlwaysRunning)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineWorstCaseWithRack)->Unit(benchmark::kMicrosecond)->UseRealTime();
