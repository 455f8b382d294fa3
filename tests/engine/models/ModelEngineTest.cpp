// The STRING and MODAL engines of the oscillator engine: one physical model
// per sub-voice, at most three strings and two modal banks.
#include "engine/OscEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "AllocCounter.h"

using tarnwick::OscEngine;
using tarnwick::OscParams;

namespace {

constexpr double kRate = 96000.0;
constexpr double kPi = 3.14159265358979323846;

// Level, detune, width and blend are the same for every run, so two renders differ only in the
// arguments given here and in fields a test changes afterwards.
OscParams params(int engine, int unison, float morph = 0.5f, float ratio = 1.0f) {
    OscParams p;
    p.engine = engine;
    p.unison = unison;
    p.morph = morph;
    p.ratio = ratio;
    p.level = 1.0f;
    p.detune = 12.0f;
    p.width = 0.7f;
    p.blend = 0.8f;
    return p;
}

struct Stereo {
    std::vector<float> left, right, mono;
};

// Calls update before sample 0 and then once every 32 samples, so a pending note start takes
// effect from the first sample. The count restarts with each call: 6000 samples and then 320 make
// 188 + 10 updates.
Stereo render(OscEngine& osc, const OscParams& p, float hz, int n, float morphMod = 0.0f, float ratioMod = 0.0f) {
    Stereo s;
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) osc.update(p, hz, morphMod, 0, 0, 0, 0, ratioMod);
        float l = 0, r = 0;
        s.mono.push_back(osc.render(l, r));
        s.left.push_back(l);
        s.right.push_back(r);
    }
    return s;
}

// A fresh engine with a fixed seed draws the same noise each time, which lets a caller compare two
// renders sample for sample.
Stereo play(int engine, int unison, float hz, int n, unsigned seed = 5) {
    OscEngine osc;
    osc.prepare(kRate, seed);
    osc.noteOn(false);
    return render(osc, params(engine, unison), hz, n);
}

// Size of the Hann-windowed DFT at hz. It is not divided by len, so only levels taken with the
// same len can be compared. The caller must keep start + len within x.
double toneLevel(const std::vector<float>& x, std::size_t start, std::size_t len, double hz, double sr) {
    double re = 0.0, im = 0.0;
    const double w = 2.0 * kPi * hz / sr;
    for (std::size_t i = 0; i < len; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * (i + 0.5) / len);
        re += x[start + i] * hann * std::cos(w * i);
        im -= x[start + i] * hann * std::sin(w * i);
    }
    return std::hypot(re, im);
}

TEST(ModelEngines, SubVoicesAreLimitedToThreeStringsAndTwoModalBanks) {
    // sameAs is the unison count whose sound must be matched exactly, models the number of
    // sub-voices the engine must report. Counts over the limit drop to it and counts below one
    // rise to one, so a modal unison of -4 plays as 1.
    struct Case { int engine; int unison; int sameAs; int models; };
    const Case cases[] = {{OscEngine::kString, 5, 3, 3}, {OscEngine::kString, 7, 3, 3},
                          {OscEngine::kModal, 3, 2, 2},  {OscEngine::kModal, 9, 2, 2},
                          {OscEngine::kString, 0, 1, 1}, {OscEngine::kModal, -4, 1, 1}};
    for (const Case& c : cases) {
        OscEngine osc;
        osc.prepare(kRate, 9);
        osc.noteOn(false);
        const auto a = render(osc, params(c.engine, c.unison), 196.0f, 4096);
        EXPECT_EQ(osc.voices, c.models) << c.engine << " " << c.unison;
        const auto b = play(c.engine, c.sameAs, 196.0f, 4096, 9);
        // Exact equality means that tuning, panning and gain must all come out as for the limited
        // count, not for the requested one.
        EXPECT_EQ(a.left, b.left) << c.engine << " " << c.unison;
        EXPECT_EQ(a.right, b.right) << c.engine << " " << c.unison;
        EXPECT_GT(*std::max_element(a.mono.begin(), a.mono.end()), 0.01f);
    }
    // Only the sub-voices in use are excited.
    OscEngine osc;
    osc.prepare(kRate, 1);
    // noteOn is not called here: after prepare the first update excites the models anyway.
    render(osc, params(OscEngine::kString, 2), 110.0f, 64);
    EXPECT_TRUE(osc.strings[0].plucked && osc.strings[1].plucked);
    EXPECT_FALSE(osc.strings[2].plucked);
    render(osc, params(OscEngine::kModal, 1), 110.0f, 64);
    EXPECT_TRUE(osc.modals[0].initialised);
    EXPECT_FALSE(osc.modals[1].initialised);
}

TEST(ModelEngines, EachSubVoiceModelRunsAtItsDetunedFrequency) {
    // Sub-voices detuned by 200 cents at offsets 0, 0.98 and -1: the spectrum
    // carries each pitch, and little half-way between them.
    const float hz = 220.0f;
    for (int engine : {OscEngine::kString, OscEngine::kModal}) {
        OscEngine osc;
        osc.prepare(kRate, 5);
        osc.noteOn(false);
        OscParams p = params(engine, 3);
        p.detune = 200.0f;
        const auto s = render(osc, p, hz, 48000);
        const int models = engine == OscEngine::kString ? 3 : 2;
        // With hz = 220 the pitches are 220, 246.4 and 196.0 Hz. The quiet spots tested lie 100
        // cents nearer the centre, at 232.5 and 207.7 Hz; the undetuned sub-voice also uses 207.7
        // Hz.
        const double cents[] = {0.0, 0.98 * 200.0, -200.0};
        for (int j = 0; j < models; ++j) {
            const double f = hz * std::exp2(cents[j] / 1200.0);
            const double between = hz * std::exp2((cents[j] + (cents[j] < 0 ? 100.0 : -100.0)) / 1200.0);
            // Skips the first 50 ms and analyses 0.4 s. DFT bins are then 2.5 Hz apart and a Hann
            // peak reaches two bins to each side, so a partial more than 11 Hz away barely leaks
            // into the level between.
            EXPECT_GT(toneLevel(s.mono, 4800, 38400, f, kRate), 10.0 * toneLevel(s.mono, 4800, 38400, between, kRate))
                << engine << " sub-voice " << j;
        }
        if (engine == OscEngine::kModal) {
            // No third bank: nothing at -200 cents.
            const double f = hz * std::exp2(-200.0 / 1200.0);
            EXPECT_LT(toneLevel(s.mono, 4800, 38400, f, kRate), 0.05 * toneLevel(s.mono, 4800, 38400, hz, kRate));
        }
    }
}

TEST(ModelEngines, RatioAndMorphModulationReachTheModels) {
    // String decay: ratio 0.5 plus a ratio modulation of 0.5 is ratio 1, 3.2 s
    // at 220 Hz; measured on the fundamental of one sub-voice.
    OscEngine osc;
    osc.prepare(kRate, 4);
    osc.noteOn(false);
    // If the modulation were lost, ratio 0.5 would shorten the decay to 3.2 * 0.5^1.5 = 1.13 s,
    // far outside the tolerance below.
    const auto x = render(osc, params(OscEngine::kString, 1, 0.5f, 0.5f), 220.0f,
                          static_cast<int>(1.6 * kRate), 0.0f, 0.5f);
    const std::size_t win = static_cast<std::size_t>(0.05 * kRate);
    std::vector<double> t, db;
    // Each window holds 4800 samples, or 11 periods of 220 Hz. A last window that would run past
    // the end is left out.
    for (std::size_t at = static_cast<std::size_t>(0.2 * kRate); at + win <= x.mono.size(); at += win) {
        t.push_back((at + win / 2.0) / kRate);
        db.push_back(20.0 * std::log10(toneLevel(x.mono, at, win, 220.0, kRate)));
    }
    const double mt = std::accumulate(t.begin(), t.end(), 0.0) / t.size();
    const double md = std::accumulate(db.begin(), db.end(), 0.0) / db.size();
    double num = 0, den = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        num += (t[i] - mt) * (db[i] - md);
        den += (t[i] - mt) * (t[i] - mt);
    }
    // The quotient is the least-squares slope in dB per second. A T60 of 3.2 s needs -18.75, and
    // the tolerance is 5 percent.
    EXPECT_NEAR(-60.0 / (num / den), 3.2, 0.16);

    // Modal: morph 0.25 plus a morph modulation of 0.25 mixes models 3 and 4.
    OscEngine m;
    m.prepare(kRate, 4);
    // 32 samples make exactly one update, so the bank holds the coefficients of a single set call,
    // as ref does.
    render(m, params(OscEngine::kModal, 1, 0.25f), 100.0f, 32, 0.25f);
    tarnwick::model::Modal ref;
    ref.prepare(kRate);
    ref.set(100.0f, 0.5f, 1.0f, true);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(m.modals[0].gain[i], ref.gain[i]) << i;
        EXPECT_FLOAT_EQ(m.modals[0].cosR[i], ref.cosR[i]) << i;
    }
}

TEST(ModelEngines, NoteStartReachesTheModelsAtTheNextUpdate) {
    OscEngine osc;
    osc.prepare(kRate, 21);
    const OscParams p = params(OscEngine::kString, 3);
    render(osc, p, 330.0f, 6000);
    // Updates without a note start draw nothing from the generator.
    const auto before = osc.rng.state;
    render(osc, p, 330.0f, 320);
    EXPECT_EQ(osc.rng.state, before);
    // A note start re-plucks every string in use at the next update.
    osc.noteOn(true);
    const std::vector<float> old(osc.strings[1].line.begin(), osc.strings[1].line.begin() + 64);
    render(osc, p, 330.0f, 32);
    EXPECT_NE(osc.rng.state, before);
    // A pluck leaves the write index at the rounded delay and each sample moves it on by one,
    // hence + 32. Without the pluck it would also carry the 6320 samples rendered before, which is
    // no whole number of turns of the line.
    EXPECT_EQ(osc.strings[1].writeIndex, (std::lround(osc.strings[1].targetDelay) + 32) & osc.strings[1].mask);
    EXPECT_FALSE(osc.noteOnPending);

    // Modal: a note start strikes both banks afresh.
    OscEngine m;
    m.prepare(kRate, 21);
    const OscParams q = params(OscEngine::kModal, 2, 0.8f);
    render(m, q, 330.0f, 5000);
    m.noteOn(false);
    // The bank has rung for 5000 samples by now. Matching a fresh engine from the first sample
    // means the strike leaves nothing of that ringing behind.
    const auto struck = render(m, q, 330.0f, 256);
    OscEngine fresh;
    fresh.prepare(kRate, 21);
    const auto first = render(fresh, q, 330.0f, 256);
    EXPECT_EQ(struck.mono, first.mono);
}

TEST(ModelEngines, FiniteForExtremeModelSettingsAndNoAllocation) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The finite values sit around the pitch limits: 17 Hz is the floor, and 43200 Hz is 0.45 of
    // the sample rate, the ceiling.
    const float freqs[] = {nan, -inf, -1.0f, 0.0f, 5.0f, 17.0f, 43199.0f, 43200.0f, 1e7f, inf};
    const float morphs[] = {nan, -1.0f, 0.0f, 1.0f, 4.0f};
    const float ratios[] = {nan, -30.0f, 0.0f, 20.0f, inf};
    for (int engine : {OscEngine::kString, OscEngine::kModal}) {
        OscEngine osc;
        osc.prepare(kRate, 2);
        OscParams p = params(engine, 7);
        bool finite = true;
        std::size_t allocations = 0;
        {
            // The guard starts after prepare, which may allocate. Results are gathered in plain
            // variables and checked once the guard is gone, so the test's own messages cannot add
            // to the count.
            sorvane::test::AllocGuard g;
            for (float hz : freqs)
                for (float mo : morphs)
                    for (float r : ratios) {
                        p.morph = mo;
                        p.ratio = r;
                        osc.noteOn(hz == 5.0f);
                        // Three updates per setting. The engine is not prepared again between
                        // settings, so a NaN that got into its state could still show up in later
                        // ones.
                        for (int i = 0; i < 96; ++i) {
                            if (i % 32 == 0) osc.update(p, hz, 0, 0, 0, 0, 0, 0);
                            float l = 0, rr = 0;
                            const float y = osc.render(l, rr);
                            finite = finite && std::isfinite(l) && std::isfinite(rr) && std::isfinite(y);
                        }
                    }
            allocations = g.count();
        }
        EXPECT_TRUE(finite) << engine;
        EXPECT_EQ(allocations, 0u) << engine;
    }
}

} // namespace
