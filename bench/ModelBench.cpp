// The note-on burst of the string model: a 16-note chord from key 24 upward
// with three sub-voices on each of two oscillators (96 strings), struck again
// every 250 ms of a 48 kHz host, with the engine at 96 kHz. Every strike
// plucks all 96 strings inside one control block, which makes the host block
// that holds it the slowest one.
//
// Every iteration renders the same two seconds (eight strikes; 375 host
// blocks), after one warm-up pass. Counters: slowest_block_ms is the slowest
// 256-sample host block, taking for each block position the fastest of the
// iterations, so that a block disturbed by other work on the machine does
// not count (budget: half the block's real-time duration, 2.67 ms);
// slowest_block_raw_ms is the slowest block of all iterations as measured;
// realtime_factor is audio time over render time for the whole run. All
// count the thread's CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <memory>
#include <vector>

#include "common/Driver.h"
#include "engine/Headless.h"
#include "engine/Rng.h"
#include "engine/Schema.h"
#include "engine/Synth.h"
#include "engine/models/Modal.h"
#include "engine/models/String.h"

using namespace tarnwick;

namespace {

constexpr double kHostRate = 48000.0;
constexpr double kEngineRate = 2.0 * kHostRate;
constexpr int kHostBlock = 256;
constexpr int kStrikeEvery = 12000;  // host samples: 250 ms
constexpr int kFirstKey = 24;
constexpr int kKeys = 16;
constexpr int kUnison = 3;
constexpr int kOscs = 2;
constexpr double kSeconds = 2.0;     // audio per benchmark iteration

// Per-thread CPU time: the build machine is shared, and a block that was
// preempted says nothing about the engine.
struct Clock {
    using time_point = double;
    static double now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
    }
};

float keyHz(int key) { return 440.0f * std::exp2((key - 69) / 12.0f); }

constexpr int kBlocksPerPass = static_cast<int>(kSeconds * kHostRate) / kHostBlock;
static_assert(kBlocksPerPass * kHostBlock == static_cast<int>(kSeconds * kHostRate));
static_assert(static_cast<int>(kSeconds * kHostRate) % kStrikeEvery == 0);

struct BurstStats {
    std::vector<double> fastest = std::vector<double>(kBlocksPerPass, 1e9);
    double rawSlowest = 0.0;
    double renderSeconds = 0.0;
    double audioSeconds = 0.0;

    void block(int index, double seconds) {
        fastest[static_cast<std::size_t>(index)] = std::min(fastest[static_cast<std::size_t>(index)], seconds);
        rawSlowest = std::max(rawSlowest, seconds);
        renderSeconds += seconds;
    }
};

void report(benchmark::State& state, const BurstStats& s) {
    state.counters["slowest_block_ms"] = 1000.0 * *std::max_element(s.fastest.begin(), s.fastest.end());
    state.counters["slowest_block_raw_ms"] = 1000.0 * s.rawSlowest;
    state.counters["budget_ms"] = 0.5 * 1000.0 * kHostBlock / kHostRate;
    state.counters["realtime_factor"] = s.renderSeconds > 0.0 ? s.audioSeconds / s.renderSeconds : 0.0;
}

// The string models alone, driven as the oscillator engine drives them: set
// once per 32-sample control block per sub-voice, one tick per sample, the
// sub-voices detuned by the default 12 cents (offsets 0, 0.98, -1) and set
// together; each string renders its block at once.
struct StringBank {
    model::String strings[kKeys][kOscs][kUnison];
    Rng rng[kKeys][kOscs];
    float hz[kKeys][kOscs][kUnison] = {};
    bool pending[kKeys][kOscs] = {};

    StringBank() {
        const float offsets[kUnison] = {0.0f, 0.98f, -1.0f};
        for (int k = 0; k < kKeys; ++k)
            for (int o = 0; o < kOscs; ++o) {
                rng[k][o].seed(static_cast<unsigned>(k + 100 * (o + 1)));
                for (int u = 0; u < kUnison; ++u) {
                    strings[k][o][u].prepare(kEngineRate);
                    hz[k][o][u] = keyHz(kFirstKey + k) * std::exp2(12.0f * offsets[u] / 1200.0f);
                }
            }
    }

    void strike() {
        for (auto& key : pending)
            for (bool& p : key) p = true;
    }

    // n engine samples, at most one control block.
    float renderBlock(int n) {
        float acc = 0.0f;
        for (int k = 0; k < kKeys; ++k)
            for (int o = 0; o < kOscs; ++o) {
                model::String::setGroup(strings[k][o], kUnison, hz[k][o], 0.5f, 1.0f, rng[k][o], pending[k][o]);
                pending[k][o] = false;
                for (int u = 0; u < kUnison; ++u) {
                    float out[32];
                    strings[k][o][u].tickBlock(out, n);
                    for (int i = 0; i < n; ++i) acc += out[i];
                }
            }
        return acc;
    }
};

void BM_StringModelsNoteOnBurst(benchmark::State& state) {
    auto bank = std::make_unique<StringBank>();
    headless::DenormalGuard noDenormals;
    BurstStats stats;
    auto pass = [&](BurstStats* into) {
        for (int b = 0; b < kBlocksPerPass; ++b) {
            const long pos = static_cast<long>(b) * kHostBlock;
            const double t0 = Clock::now();
            // 16-host-sample chunks, one 32-sample control block each.
            for (long c = pos; c < pos + kHostBlock; c += 16) {
                if (c % kStrikeEvery == 0) bank->strike();
                benchmark::DoNotOptimize(bank->renderBlock(32));
            }
            if (into) into->block(b, Clock::now() - t0);
        }
    };
    pass(nullptr);
    for (auto _ : state) {
        pass(&stats);
        stats.audioSeconds += kSeconds;
    }
    report(state, stats);
}
BENCHMARK(BM_StringModelsNoteOnBurst)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same burst through the whole voice engine: STRING on both oscillators
// with unison 3, sixteen voices, the chord released and struck again every
// 250 ms, host blocks split at the strikes and into 16-sample chunks.
void BM_SynthStringNoteOnBurst(benchmark::State& state) {
    ParamMap map = headless::defaults();
    map["a_engine"] = 16.0f;
    map["b_engine"] = 16.0f;
    map["a_unison"] = 3.0f;
    map["b_unison"] = 3.0f;
    map["b_level"] = 0.75f;
    map["voices"] = 16.0f;
    Globals g;
    FXRack::Params fx;
    headless::apply(map, g, fx, 120.0);

    auto synth = std::make_unique<Synth>();
    headless::Driver driver(*synth);
    driver.setSound(g, fx, 2.0f);
    driver.prepare(kHostRate);
    std::vector<float> left(2 * kHostBlock), right(2 * kHostBlock);

    headless::DenormalGuard noDenormals;
    BurstStats stats;
    long now = 0;
    auto pass = [&](BurstStats* into) {
        for (int b = 0; b < kBlocksPerPass; ++b, now += kHostBlock) {
            const double t0 = Clock::now();
            long done = 0;
            while (done < kHostBlock) {
                const long at = now + done;
                if (at % kStrikeEvery == 0) {
                    for (int k = 0; k < kKeys; ++k) driver.noteOff(kFirstKey + k);
                    for (int k = 0; k < kKeys; ++k) driver.noteOn(kFirstKey + k, 100);
                }
                const long nextStrike = (at / kStrikeEvery + 1) * kStrikeEvery;
                const long piece = std::min<long>(kHostBlock - done, nextStrike - at);
                driver.render(left.data() + 2 * done, right.data() + 2 * done, static_cast<int>(piece));
                done += piece;
            }
            const double s = Clock::now() - t0;
            benchmark::DoNotOptimize(left[0]);
            if (into) into->block(b, s);
        }
    };
    pass(nullptr);
    for (auto _ : state) {
        pass(&stats);
        stats.audioSeconds += kSeconds;
    }
    report(state, stats);
}
BENCHMARK(BM_SynthStringNoteOnBurst)->Unit(benchmark::kMillisecond)->Iterations(10);

// One modal bank: set per control block and 32 ticks, as one MODAL sub-voice.
void BM_ModalBankControlBlock(benchmark::State& state) {
    model::Modal m;
    m.prepare(kEngineRate);
    int block = 0;
    for (auto _ : state) {
        m.set(220.0f, 0.37f, 1.0f, (block++ & 1023) == 0);
        float acc = 0.0f;
        for (int i = 0; i < 32; ++i) acc += m.tick();
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_ModalBankControlBlock);

// One string: set per control block and 32 ticks, without plucks.
void BM_StringControlBlock(benchmark::State& state) {
    model::String s;
    s.prepare(kEngineRate);
    Rng rng;
    s.set(110.0f, 0.5f, 1.0f, rng, true);
    for (auto _ : state) {
        s.set(110.0f, 0.5f, 1.0f, rng, false);
        float acc = 0.0f;
        for (int i = 0; i < 32; ++i) acc += s.tick();
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_StringControlBlock);

} // namespace
