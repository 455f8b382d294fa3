// Oscillator engine and voice filter cost at the engine rate of 96 kHz (twice
// a 48 kHz host). Counters: "x_realtime" is how many times faster than real
// time one object runs; a voice holds two oscillators and two filters.
#include "engine/Filter.h"
#include "engine/OscEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double kRate = 96000.0;
constexpr int kBlock = 32;
constexpr int kBlocks = 3000;  // one second at 96 kHz

tarnwick::OscParams oscParams(int engine, int unison) {
    tarnwick::OscParams p;
    p.engine = engine;
    p.unison = unison;
    p.morph = 0.35f;
    p.level = 0.8f;
    p.detune = 18.0f;
    p.width = 0.8f;
    p.blend = 0.8f;
    p.ratio = 2.0f;
    return p;
}

// Arguments: unison; 0 for sample-by-sample render, 1 for renderBlock.
void runOsc(benchmark::State& state, int engine) {
    const int unison = static_cast<int>(state.range(0));
    const bool blockwise = state.range(1) != 0;
    tarnwick::OscEngine osc;
    osc.prepare(kRate, 100);
    osc.noteOn(false);
    const tarnwick::OscParams p = oscParams(engine, unison);
    float acc = 0.0f;
    int block = 0;
    float l[kBlock], r[kBlock], m[kBlock];
    for (auto _ : state) {
        // A slow pitch and morph movement so the control maths runs as in a voice.
        const float wobble = static_cast<float>(block++ % 64) * (1.0f / 64.0f);
        osc.update(p, 220.0f + wobble, 0.1f * wobble, 0, 0, 0, 0, 0);
        if (blockwise) {
            osc.renderBlock(l, r, m, kBlock);
        } else {
            for (int i = 0; i < kBlock; ++i) {
                l[i] = r[i] = 0.0f;
                m[i] = osc.render(l[i], r[i]);
            }
        }
        acc += l[kBlock - 1] + r[kBlock - 1] + m[kBlock - 1];
        benchmark::DoNotOptimize(acc);
    }
    const double samples = static_cast<double>(state.iterations()) * kBlock;
    state.SetItemsProcessed(static_cast<int64_t>(samples));
    state.counters["x_realtime"] =
        benchmark::Counter(samples / kRate, benchmark::Counter::kIsRate);
}

void BM_OscWavetable(benchmark::State& state) { runOsc(state, 0); }
void BM_OscWavetableSpectra(benchmark::State& state) { runOsc(state, 15); }
void BM_OscFm2Op(benchmark::State& state) { runOsc(state, 8); }
void BM_OscFeedback(benchmark::State& state) { runOsc(state, 19); }
void BM_OscAir(benchmark::State& state) { runOsc(state, 18); }

BENCHMARK(BM_OscWavetable)->ArgsProduct({{1, 2, 7}, {0, 1}});
BENCHMARK(BM_OscWavetableSpectra)->ArgsProduct({{7}, {0, 1}});
BENCHMARK(BM_OscFm2Op)->ArgsProduct({{1, 2, 7}, {0, 1}});
BENCHMARK(BM_OscFeedback)->ArgsProduct({{7}, {0, 1}});
BENCHMARK(BM_OscAir)->ArgsProduct({{7}, {0, 1}});

// Arguments: filter type; 0 for sample-by-sample tickStereo, 1 for processBlock.
void BM_Filter(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const bool block = state.range(1) != 0;
    tarnwick::Filter f;
    f.prepare(kRate);
    f.clearState();
    // Sawtooth input with drive; the cutoff sweeps every block as an envelope would.
    float saw = 0.0f;
    float acc = 0.0f;
    int count = 0;
    float l[kBlock], r[kBlock];
    for (auto _ : state) {
        const float sweep = static_cast<float>(count++ % 200) * (1.0f / 200.0f);
        f.set(type, 200.0f + 6000.0f * sweep, 0.7f, 0.3f);
        for (int i = 0; i < kBlock; ++i) {
            saw += 0.003f;
            if (saw >= 1.0f) saw -= 2.0f;
            l[i] = saw;
            r[i] = -saw;
        }
        if (block) {
            f.processBlock(l, r, kBlock);
        } else {
            for (int i = 0; i < kBlock; ++i) f.tickStereo(l[i], r[i]);
        }
        acc += l[kBlock - 1] + r[kBlock - 1];
        benchmark::DoNotOptimize(acc);
    }
    const double samples = static_cast<double>(state.iterations()) * kBlock;
    state.SetItemsProcessed(static_cast<int64_t>(samples));
    state.counters["x_realtime"] =
        benchmark::Counter(samples / kRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Filter)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}});

} // namespace
