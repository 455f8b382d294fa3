// The instrument at a 48 kHz host rate on one core: the whole render chain
// (engine and rack at 96 kHz, decimator, level, pan, limiter, gate) in host
// blocks of 512 samples. "xRealTime" is seconds of audio per second of CPU
// time. The program switch benchmark reports the slowest 256-sample block
// (thread CPU time) of a switch with 16 voices sounding against a quarter
// of its budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "BenchSounds.h"
#include "common/Driver.h"
#include "instrument/Instrument.h"
#include "InstrumentTestAccess.h"

namespace {

constexpr double kHostRate = 48000.0;

halvorin::Patch benchPatch(const tarnwick::Globals& g, const tarnwick::FXParams& fx) {
    halvorin::Patch p;
    p.globals = g;
    p.fx = fx;
    return p;
}

// Sound 0: the worst-case engine setting with all eight effects; sound 1:
// the same on another oscillator engine; sound 2: the typical sound with a
// chorus and a hall; sound 3: the typical sound with every effect off.
const std::vector<halvorin::Patch>& sounds() {
    static const std::vector<halvorin::Patch> s = [] {
        tarnwick::FXParams typicalFx;
        typicalFx.modOn = true;
        typicalFx.modMix = 0.3f;
        typicalFx.revOn = true;
        typicalFx.revType = 2;
        typicalFx.revMix = 0.25f;
        return std::vector<halvorin::Patch>{benchPatch(sorvane::bench::worstSound(2), sorvane::bench::allEight()),
                                            benchPatch(sorvane::bench::worstSound(8), sorvane::bench::allEight()),
                                            benchPatch(sorvane::bench::typicalSound(), typicalFx),
                                            benchPatch(sorvane::bench::typicalSound(), tarnwick::FXParams{})};
    }();
    return s;
}

std::unique_ptr<halvorin::Instrument> playing(int program, int notes, bool fromBank = false) {
    auto inst = fromBank ? std::make_unique<halvorin::Instrument>() : std::make_unique<halvorin::Instrument>(sounds());
    inst->prepare(kHostRate);
    inst->request(program);
    inst->setReleaseBehavior(true, 30.0f);
    // Motion above 50 keeps the auto-pan busy; every macro off its home.
    inst->setControls({80, 65, 40, 70, 50, 50}, false, 120.0);
    for (int k = 0; k < notes; ++k) inst->noteOn(36 + 3 * k, 0.8f, 1 + k % 16);
    inst->setModWheel(0.5f);
    inst->setChannelPressure(0.3f);
    return inst;
}

void runBlocks(benchmark::State& state, int program, int notes, bool fromBank = false) {
    constexpr int kBlock = 512;
    auto inst = playing(program, notes, fromBank);
    std::vector<float> left(kBlock), right(kBlock);
    tarnwick::headless::DenormalGuard noDenormals;
    for (int i = 0; i < 20; ++i) inst->render(left.data(), right.data(), kBlock);
    for (auto _ : state) {
        inst->render(left.data(), right.data(), kBlock);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBlock / kHostRate, benchmark::Counter::kIsRate);
}

void BM_InstrumentWorstCase(benchmark::State& state) { runBlocks(state, 0, 16); }
void BM_InstrumentTypical(benchmark::State& state) { runBlocks(state, 2, 8); }
void BM_InstrumentTypicalEffectsOff(benchmark::State& state) { runBlocks(state, 3, 8); }
// Eight notes of the default bank sound, "Burnished Skyline".
void BM_InstrumentDefaultSound(benchmark::State& state) { runBlocks(state, 36, 8, true); }

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Each iteration switches between the two worst-case programs while 16
// voices sound (or, with range 0 set to 0, only asks for the sounding one
// again: the same blocks without a switch, for comparison) and renders
// 256-sample blocks until the fade is back at full level or, without a
// switch, for as many blocks; the slowest block of all is reported.
void BM_InstrumentProgramSwitch(benchmark::State& state) {
    constexpr int kBlock = 256;
    const bool switching = state.range(0) != 0;
    auto inst = playing(0, 16);
    std::vector<float> left(kBlock), right(kBlock);
    tarnwick::headless::DenormalGuard noDenormals;
    for (int i = 0; i < 40; ++i) inst->render(left.data(), right.data(), kBlock);
    double slowest = 0.0;
    int target = 1;
    const auto timed = [&] {
        const double t0 = threadSeconds();
        inst->render(left.data(), right.data(), kBlock);
        slowest = std::max(slowest, threadSeconds() - t0);
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    };
    for (auto _ : state) {
        if (switching) {
            inst->request(target);
            target = 1 - target;
            do timed();
            while (halvorin::InstrumentTestAccess::switchPending(*inst) || halvorin::InstrumentTestAccess::fade(*inst) < 1.0f);
        } else {
            inst->request(halvorin::InstrumentTestAccess::program(*inst));
            for (int b = 0; b < 8; ++b) timed();
        }
    }
    state.counters["slowest_block_ms"] = 1000.0 * slowest;
    state.counters["quarter_budget_ms"] = 0.25 * 1000.0 * kBlock / kHostRate;
}

} // namespace

BENCHMARK(BM_InstrumentWorstCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstrumentTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstrumentTypicalEffectsOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstrumentDefaultSound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstrumentProgramSwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
