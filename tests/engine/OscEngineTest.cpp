/*
 * Tests the oscillator by driving it through the order its state depends on: prepare with a rate
 * and seed, noteOn to set the phases, update to turn settings and modulation offsets into
 * increments and gains, then render or renderBlock. Some tests judge the audio alone, by measured
 * pitch, spectrum or mean; others read the engine's fields or replay its equations in double
 * precision. The block, steady-update and paired kernels are held against a simpler path that
 * starts from the same seed and receives the same updates, mostly bit for bit. Shared helpers
 * build neutral settings, render mono audio and measure it.
 */
#include "engine/FastMath.h"
#include "engine/Lanes.h"
#include "engine/OscEngine.h"
#include "SimdLevels.h"
#include "engine/Wavetables.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using tarnwick::OscEngine;
using tarnwick::OscParams;

constexpr double kRate = 96000.0;
constexpr double kTwoPi = 6.283185307179586476925;

// Equal temperament around key 69 at 440 Hz: key 21 lies 48 semitones, or four octaves, lower and
// gives 440 / 16 = 27.5 Hz.
double keyHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Zero detune and width put all sub-voices on one pitch in the centre, and a blend of 1 weights
// them equally, so a test changes just the settings it is about. Ratio and pan keep the defaults
// of OscParams.
OscParams params(int engine, int unison = 1, float morph = 0.0f) {
    OscParams p;
    p.engine = engine;
    p.unison = unison;
    p.morph = morph;
    p.level = 1.0f;
    p.detune = 0.0f;
    p.width = 0.0f;
    p.blend = 1.0f;
    return p;
}

// Renders n mono samples (the returned mono sum), updating every 32 samples
// as the voice does.
std::vector<float> renderMono(OscEngine& osc, const OscParams& p, float hz, int n) {
    std::vector<float> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // After the settings and the pitch, update takes offsets for morph, level, pan, detune,
        // width and ratio, in that order. All are zero here, so the settings in p act alone.
        if (i % 32 == 0) osc.update(p, hz, 0, 0, 0, 0, 0, 0);
        float l = 0, r = 0;
        out[static_cast<size_t>(i)] = osc.render(l, r);
    }
    return out;
}

// Frequency of a periodic signal near `expected`: the lag of best
// self-similarity close to M whole periods, refined by a parabola, so the lag
// error divides by M. A first pass over at most 60 periods searches within
// 0.5 % of the expected pitch (less than a third of a period either side); the
// second pass uses as many periods as the signal allows around the first result.
double measureHz(const std::vector<float>& x, double expected, double rate) {
    // The window covers two expected periods or 2048 samples, whichever is longer. maxLag keeps
    // the furthest read, x[window - 1 + maxLag], inside the signal, including the extra lag that
    // the parabola needs on the right of the best one.
    const int window = static_cast<int>(std::max(2.0 * rate / expected, 2048.0));
    const int maxLag = static_cast<int>(x.size()) - window - 2;
    auto diff = [&](int lag) {
        double s = 0;
        for (int n = 0; n < window; ++n) {
            const double d = x[static_cast<size_t>(n)] - x[static_cast<size_t>(n + lag)];
            s += d * d;
        }
        return s;
    };
    // Scans whole-sample lags for the smallest squared difference, then fits a parabola through
    // that lag and its two neighbours. With differences 3, 1 and 2 the correction is 0.5 * (3 - 2)
    // / 3, about 0.17 of a sample towards the smaller neighbour. A flat or inverted triple gives
    // no correction and avoids a division by zero.
    auto bestLag = [&](double lo, double hi) {
        int best = static_cast<int>(lo);
        double bestV = diff(best);
        for (int lag = best + 1; lag <= std::min(static_cast<int>(hi) + 1, maxLag - 1); ++lag) {
            const double v = diff(lag);
            if (v < bestV) { bestV = v; best = lag; }
        }
        const double a = diff(best - 1), b = bestV, c = diff(best + 1);
        const double denom = a - 2 * b + c;
        return best + (denom > 0 ? 0.5 * (a - c) / denom : 0.0);
    };
    double period = rate / expected;
    // The factor 1.006 leaves room for the 0.5 % search above the expected pitch. For 43200
    // samples at 27.5 Hz the window is 6981 and maxLag 36217, so 10 periods fit and both passes
    // use 10; at 440 Hz 187 fit and the first pass stops at 60. The signal must hold at least one
    // such period beyond the window, because both passes divide by these counts.
    const int all = static_cast<int>((maxLag - 2) / (period * 1.006));
    const int first = std::min(all, 60);
    // At 60 periods, 0.5 % is 0.3 of a period, so the search cannot slip to 59 or 61 periods. The
    // second pass keeps the same reach of 0.3 around the refined period, since a fixed percentage
    // of a longer lag could cover a neighbouring multiple.
    period = bestLag(first * period * 0.995, first * period * 1.005) / first;
    period = bestLag(all * period - 0.3 * period, all * period + 0.3 * period) / all;
    return rate / period;
}

// Magnitude of the component at hz (Goertzel over whole periods), relative
// to the signal's rms: guards against a period that is a multiple of the true one.
double fundamentalShare(const std::vector<float>& x, double hz, double rate) {
    // Cutting the sum to whole periods stops a partial cycle from leaking into the result. For
    // 43200 samples at 27.5 Hz, 12.375 cycles are cut to 12, or 41890 samples. A pure sine at hz
    // scores about 1.41, its peak over its rms, and silence scores 0.
    const int n = static_cast<int>(std::floor(static_cast<double>(x.size()) * hz / rate) * rate / hz);
    double re = 0, im = 0, pw = 0;
    for (int i = 0; i < n; ++i) {
        const double ph = kTwoPi * hz * i / rate;
        re += x[static_cast<size_t>(i)] * std::cos(ph);
        im += x[static_cast<size_t>(i)] * std::sin(ph);
        pw += static_cast<double>(x[static_cast<size_t>(i)]) * x[static_cast<size_t>(i)];
    }
    const double amp = 2.0 * std::sqrt(re * re + im * im) / n;
    const double rms = std::sqrt(pw / n);
    return rms > 0 ? amp / rms : 0.0;
}

// ---------------------------------------------------------------------------
// Fast sine

TEST(FastSine, WithinOneMillionthOfExactOverThePhaseRangeFmUses) {
    // FM arguments reach fmIndex / 2 pi + 1 < 2.3 cycles; check well beyond.
    double worst = 0, worstVec = 0;
    alignas(16) float t4[4], y4[4];
    // The sweep from -4 to 4 cycles moves in steps of 4 millionths of a cycle, four points at a
    // time so that the scalar and the four-lane version see the same inputs. The last group runs
    // three steps past 4.
    const int steps = 2000000;
    for (int i = 0; i <= steps; i += 4) {
        for (int k = 0; k < 4; ++k) t4[k] = static_cast<float>(-4.0 + 8.0 * (i + k) / steps);
        tarnwick::fastmath::store4(y4, tarnwick::fastmath::sin2pi(tarnwick::fastmath::load4(t4)));
        for (int k = 0; k < 4; ++k) {
            // The exact value is taken at the float already rounded into t4, so the rounding of
            // the argument does not count as an error of the sine.
            const double exact = std::sin(kTwoPi * static_cast<double>(t4[k]));
            worst = std::max(worst, std::fabs(tarnwick::fastmath::sin2pi(t4[k]) - exact));
            worstVec = std::max(worstVec, std::fabs(y4[k] - exact));
        }
    }
    EXPECT_LT(worst, 1e-6);
    EXPECT_LT(worstVec, 1e-6);
}

TEST(FastSine, ExactAtQuarterCyclesAndOddSymmetric) {
    using tarnwick::fastmath::sin2pi;
    EXPECT_NEAR(sin2pi(0.25f), 1.0f, 1e-7);
    EXPECT_NEAR(sin2pi(-0.25f), -1.0f, 1e-7);
    EXPECT_NEAR(sin2pi(0.5f), 0.0f, 1e-7);
    EXPECT_EQ(sin2pi(0.0f), 0.0f);
    // Symmetry is demanded bit for bit, unlike the quarter-cycle values above, which may differ
    // from the exact ones by 1e-7.
    for (float t : {0.01f, 0.13f, 0.37f, 0.49f, 1.7f}) EXPECT_EQ(sin2pi(-t), -sin2pi(t)) << t;
}

// ---------------------------------------------------------------------------
// Pitch from rendered audio

struct PitchCase {
    const char* name;
    int engine;
    float morph;
    float ratio;
    int key;
};

class OscPitch : public ::testing::TestWithParam<PitchCase> {};

// Checks the pitch a listener would hear instead of the stored increment. The render lasts 0.45 s,
// or 43200 samples, which holds more than 12 periods even at key 21. The allowed 0.1 % is about
// 1.7 cents.
TEST_P(OscPitch, RenderedFrequencyWithinATenthOfAPercent) {
    const PitchCase& c = GetParam();
    OscEngine osc;
    osc.prepare(kRate, 100);
    OscParams p = params(c.engine, 1, c.morph);
    p.ratio = c.ratio;
    osc.noteOn(false);
    const double hz = keyHz(c.key);
    const int n = static_cast<int>(kRate * 0.45);
    const std::vector<float> x = renderMono(osc, p, static_cast<float>(hz), n);
    const double measured = measureHz(x, hz, kRate);
    EXPECT_NEAR(measured / hz, 1.0, 0.001) << c.name << " key " << c.key << " measured " << measured;
    // The period search alone would accept a tone at a harmonic of hz, which also repeats after
    // each period of hz. Requiring energy at hz itself rules that out; the bound of 0.3 is far
    // below a sine's 1.41 because bright sounds spread their energy over harmonics.
    EXPECT_GT(fundamentalShare(x, hz, kRate), 0.3) << c.name << " key " << c.key;
}

// A morph of 2 / 7 lands exactly on frame 2, since morph 1 is frame 7. The FM rows use
// whole-number ratios, so the modulator repeats within each carrier period and the sound keeps the
// carrier's pitch; a ratio such as 1.5 would lengthen the period.
const PitchCase kPitchCases[] = {
    {"CLASSIC sine", 0, 0.0f, 1.0f, 21},   {"CLASSIC sine", 0, 0.0f, 1.0f, 69},
    {"CLASSIC sine", 0, 0.0f, 1.0f, 108},  {"CLASSIC saw", 0, 2.0f / 7, 1.0f, 21},
    {"CLASSIC saw", 0, 2.0f / 7, 1.0f, 69}, {"CLASSIC saw", 0, 2.0f / 7, 1.0f, 108},
    {"FM 2-OP", 8, 0.3f, 1.0f, 21},        {"FM 2-OP", 8, 0.3f, 1.0f, 69},
    {"FM 2-OP", 8, 0.3f, 1.0f, 108},       {"FM 2-OP ratio 2", 8, 0.2f, 2.0f, 69},
    {"FEEDBACK", 19, 0.6f, 1.0f, 21},      {"FEEDBACK", 19, 0.6f, 1.0f, 69},
    {"FEEDBACK", 19, 0.6f, 1.0f, 108},
};
INSTANTIATE_TEST_SUITE_P(Engines, OscPitch, ::testing::ValuesIn(kPitchCases));

// ---------------------------------------------------------------------------
// Sub-voice count, spread, gains

TEST(OscEngine, SubVoiceCountFollowsUnisonAndModelLimits) {
    // The requested count is held between 1 and 7 for most engines, while engine 16 stops at 3 and
    // engine 17 at 2. The INT_MIN and INT_MAX rows make sure that the request is limited without
    // overflow.
    struct Case { int engine; int unison; int voices; };
    const Case cases[] = {
        {0, 0, 1}, {0, -5, 1}, {0, 1, 1}, {0, 7, 7}, {0, 9, 7}, {0, INT_MAX, 7}, {0, INT_MIN, 1},
        {8, 9, 7}, {16, 5, 3}, {16, 2, 2}, {17, 5, 2}, {17, 1, 1}, {18, 7, 7}, {19, 7, 7},
    };
    for (const Case& c : cases) {
        OscEngine osc;
        osc.prepare(kRate, 1);
        osc.update(params(c.engine, c.unison), 220.0f, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(osc.voices, c.voices) << "engine " << c.engine << " unison " << c.unison;
    }
}

// At 1200 cents the offset is the shift in octaves, so log2 of the increment's ratio to the base
// pitch returns it directly: an offset of 0.98 multiplies the frequency by about 1.97. At 1000 Hz
// that stays far below the 0.45 rate limit, which would otherwise flatten the upper offsets. Row v
// - 1 belongs to v sub-voices, and the centre one comes first.
TEST(OscEngine, SpreadOffsetsPlaceSubVoicesAsTabled) {
    // Offsets recovered from the increments at a detune of 1200 cents:
    // increment_i = f * 2^(o_i) / rate.
    const std::vector<std::vector<double>> table = {
        {0}, {0, 0.98}, {0, 0.98, -1}, {0, 0.3347, -0.3415, 0.98}, {0, 0.3347, -0.3415, 0.98, -1},
        {0, 0.1785, -0.1822, 0.5227, -0.5334, 0.98}, {0, 0.1785, -0.1822, 0.5227, -0.5334, 0.98, -1},
    };
    for (int v = 1; v <= 7; ++v) {
        OscEngine osc;
        osc.prepare(kRate, 1);
        OscParams p = params(0, v);
        p.detune = 1200.0f;
        const float hz = 1000.0f;
        osc.update(p, hz, 0, 0, 0, 0, 0, 0);
        ASSERT_EQ(osc.voices, v);
        for (int i = 0; i < v; ++i) {
            const double o = std::log2(osc.increment[i] * kRate / hz);
            EXPECT_NEAR(o, table[static_cast<size_t>(v - 1)][static_cast<size_t>(i)], 2e-4)
                << v << " voices, sub-voice " << i;
        }
    }
}

TEST(OscEngine, BlendAndLevelKeepSummedPowerAndCentreGainIsUnity) {
    // The centre sub-voice weighs 1 and the others weigh the blend, and the sum of squares is
    // scaled back to one. Two sub-voices at blend 0.5 give 1 + 0.25, hence 1 / sqrt(1.25) for the
    // centre; seven at blend 1 give 1 / sqrt(7).
    struct Case { int unison; float blend; float level; double centreAmp; };
    const Case cases[] = {
        {1, 0.0f, 1.0f, 1.0},               // one sub-voice: blend ignored, level not reduced
        {1, 1.0f, 1.0f, 1.0},
        {7, 1.0f, 1.0f, 1.0 / std::sqrt(7.0)},
        {7, 1.0f, 3.0f, 1.5 / std::sqrt(7.0)},  // level clamped to 1.5 first
        {2, 0.5f, 1.0f, 1.0 / std::sqrt(1.25)},
    };
    for (const Case& c : cases) {
        OscEngine osc;
        osc.prepare(kRate, 1);
        OscParams p = params(0, c.unison);
        p.blend = c.blend;
        p.level = c.level;
        p.width = 0.0f;
        osc.update(p, 220.0f, 0, 0, 0, 0, 0, 0);
        // Centre pan: each side carries the amplitude.
        EXPECT_NEAR(osc.gainLeft[0], c.centreAmp, 1e-4) << c.unison << " " << c.blend;
        EXPECT_NEAR(osc.gainRight[0], c.centreAmp, 1e-4);
        // Half the sum of the squared sides is a sub-voice's squared amplitude wherever it is
        // panned, so the total must be the limited level squared: a level of 3 is held at 1.5 and
        // gives 2.25.
        double power = 0;
        for (int i = 0; i < osc.voices; ++i)
            power += 0.5 * (osc.gainLeft[i] * osc.gainLeft[i] + osc.gainRight[i] * osc.gainRight[i]);
        EXPECT_NEAR(power, std::min(1.5f, c.level) * std::min(1.5f, c.level), 1e-3);
    }
}

TEST(OscEngine, TwoSubVoicesSitAsymmetricallyAboveAndRight) {
    OscEngine osc;
    osc.prepare(kRate, 1);
    OscParams p = params(0, 2);
    p.detune = 20.0f;
    p.width = 1.0f;
    osc.update(p, 440.0f, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(osc.increment[1] / osc.increment[0], std::pow(2.0, 0.98 * 20 / 1200), 1e-6);
    // Panning follows an equal-power quarter circle in which position -1 is angle 0, the centre is
    // pi / 4 and +1 is pi / 2. Position 0.98 gives about 1.555 radians, nearly hard right.
    // Dividing the centre gain by cos(pi / 4) recovers the amplitude that both sub-voices share at
    // blend 1.
    const double theta = (0.98 + 1.0) * kTwoPi / 8.0;
    EXPECT_NEAR(osc.gainLeft[1], std::cos(theta) * osc.gainLeft[0] / std::cos(kTwoPi / 8.0), 1e-4);
    EXPECT_GT(osc.gainRight[1], osc.gainLeft[1]);
}

// At 96 kHz the limit of 0.45 is 43200 Hz. Higher pitches, infinity included, are held there and
// read level 10, which has a single harmonic left because 1024 >> 10 is 1.
TEST(OscEngine, FrequencyAtOrAboveLimitPlaysHighestLevel) {
    OscEngine osc;
    osc.prepare(kRate, 1);
    for (float hz : {0.45f * 96000.0f, 60000.0f, 1e9f, std::numeric_limits<float>::infinity()}) {
        osc.update(params(0), hz, 0, 0, 0, 0, 0, 0);
        EXPECT_FLOAT_EQ(osc.increment[0], 0.45f) << hz;
        EXPECT_EQ(osc.mipLevel[0], 10) << hz;
    }
    // The lowest level whose highest harmonic stays at or below 0.45 of the rate.
    for (float hz : {20.0f, 100.0f, 440.0f, 3000.0f, 10000.0f}) {
        osc.update(params(0), hz, 0, 0, 0, 0, 0, 0);
        // Level d holds 1024 >> d harmonics. At 440 Hz the increment is about 0.00458, so 64
        // harmonics reach 0.29 and fit while 128 would reach 0.59, which makes level 4 the right
        // one.
        const int d = osc.mipLevel[0];
        EXPECT_LE((1024 >> d) * osc.increment[0], 0.45f) << hz;
        // Level 0 has no richer level to compare with, and a shift by -1 would be undefined. The
        // 20 Hz case ends here, since its 1024 harmonics reach just 0.21 of the rate.
        if (d > 0) {
            EXPECT_GT((1024 >> (d - 1)) * osc.increment[0], 0.45f) << hz;
        }
    }
}

// At 100 Hz half the morph range gives an index of 4, but at 10 kHz even full morph is held to
// 1.82, because each step of the index widens the sidebands and a high carrier has little room
// left below half the rate.
TEST(OscEngine, FmIndexFollowsMorphAndStaysBelowNyquistLimit) {
    OscEngine osc;
    osc.prepare(kRate, 1);
    OscParams p = params(8, 1, 0.5f);
    osc.update(p, 100.0f, 0, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(osc.fmIndex, 4.0f);
    p.morph = 1.0f;
    osc.update(p, 10000.0f, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(osc.fmIndex, 1.82f, 1e-5);
    p.ratio = 50.0f;  // held at 20
    osc.update(p, 100.0f, 0, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(osc.fmRatio, 20.0f);
}

// With no modulation depth the carrier must come out alone. noteOn(true) starts it at phase 0, so
// the samples can be compared with a plain sine without aligning them; 960 samples are ten periods
// of 96. The tolerance leaves room for the float phase to drift as it accumulates.
TEST(OscEngine, FmAtMorphZeroIsAPureSine) {
    OscEngine osc;
    osc.prepare(kRate, 3);
    osc.noteOn(true);
    const std::vector<float> x = renderMono(osc, params(8, 1, 0.0f), 1000.0f, 960);
    for (int i = 0; i < 960; ++i)
        ASSERT_NEAR(x[static_cast<size_t>(i)], std::sin(kTwoPi * 1000.0 * i / kRate), 2e-4) << i;
}

// ---------------------------------------------------------------------------
// Wavetable reading

TEST(OscEngine, MorphReadsTheFramesItNames) {
    const float* set = tarnwick::wt::tables();
    struct Case { float morph; int f0; int f1; float w; };
    // Morph spans seven gaps between eight frames: 6.5 / 7 lies halfway between frames 6 and 7,
    // and 1 names frame 7 twice, so that no frame beyond the last is read.
    const Case cases[] = {{1.0f, 7, 7, 0.0f}, {6.5f / 7.0f, 6, 7, 0.5f}, {0.0f, 0, 1, 0.0f}};
    for (int engine : {0, 3, 9, 15}) {
        // Engine 8 has no table of its own, so the wavetable engines after it sit one place lower:
        // engine 9 reads table 8 and engine 15 table 14.
        const int table = engine >= 8 ? engine - 1 : engine;
        for (const Case& c : cases) {
            OscEngine osc;
            osc.prepare(kRate, 5);
            osc.noteOn(true);  // phase 0
            const float hz = 30.0f;  // level 0
            const std::vector<float> x = renderMono(osc, params(engine, 1, c.morph), hz, 64);
            const float* a = tarnwick::wt::level(set, table, c.f0, 0);
            const float* b = tarnwick::wt::level(set, table, c.f1, 0);
            float ph = 0.0f;
            const float inc = static_cast<float>(hz / kRate);
            // The reference repeats the engine's two interpolations, first between neighbouring
            // samples of the 2048-point cycle in each frame, then between the frames. At 30 Hz the
            // phase reaches only about 0.02 after 64 samples, so it needs no wrap here.
            for (int i = 0; i < 64; ++i) {
                const float xx = ph * 2048.0f;
                const int j = static_cast<int>(xx);
                const float r = xx - j;
                const float lo = a[j] + (a[j + 1] - a[j]) * r;
                const float up = b[j] + (b[j + 1] - b[j]) * r;
                ASSERT_NEAR(x[static_cast<size_t>(i)], lo + (up - lo) * c.w, 1e-5)
                    << "engine " << engine << " morph " << c.morph << " sample " << i;
                ph += inc;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// FM, feedback and noise against their equations in double precision

TEST(OscEngine, FmFeedbackAndAirFollowTheirEquations) {
    struct Case { int engine; int unison; float morph; float ratio; float hz; };
    const Case cases[] = {
        {8, 3, 0.6f, 1.0f, 220.0f}, {8, 7, 1.0f, 3.5f, 110.0f}, {8, 2, 0.3f, 0.5f, 2000.0f},
        {19, 3, 0.8f, 1.0f, 330.0f}, {19, 7, 1.0f, 1.0f, 3000.0f},
        {18, 2, 0.4f, 2.0f, 500.0f}, {18, 5, 0.9f, 1.0f, 1500.0f},
    };
    for (const Case& c : cases) {
        OscEngine osc;
        osc.prepare(kRate, 77);
        osc.noteOn(false);
        OscParams p = params(c.engine, c.unison, c.morph);
        p.ratio = c.ratio;
        p.detune = 25.0f;
        p.width = 0.5f;
        osc.update(p, c.hz, 0, 0, 0, 0, 0, 0);
        const int v = osc.voices;
        // Reference state, starting from the engine's.
        double ph[7], mp[7], y1[7] = {}, y2[7] = {}, dc[7] = {}, s[7][4] = {};
        for (int i = 0; i < v; ++i) {
            ph[i] = osc.phase[i];
            mp[i] = osc.modPhase[i];
        }
        // The generator is copied after noteOn and update have run, so the reference draws the
        // same noise as the engine. It must then draw one value per sub-voice and sample, in
        // sub-voice order, or the two sequences part.
        tarnwick::Rng rng = osc.rng;
        double worst = 0, level = 0;
        for (int n = 0; n < 512; ++n) {
            float l = 0, r = 0;
            const float mono = osc.render(l, r);
            double refL = 0, refR = 0;
            for (int i = 0; i < v; ++i) {
                double y = 0;
                const double inc = osc.increment[i];
                if (c.engine == 8) {
                    y = std::sin(osc.fmIndex * std::sin(kTwoPi * mp[i]) + kTwoPi * ph[i]);
                    // The modulator phase, too, steps in float as the engine's.
                    float m = static_cast<float>(mp[i]) + osc.increment[i] * osc.fmRatio;
                    // The modulator may advance by several cycles per sample, up to 0.45 * 20 = 9
                    // at the limits of increment and ratio, so its whole part is removed with
                    // floor. The carrier never steps by more than 0.45, and one subtraction is
                    // enough for it below.
                    if (m >= 1.0f) m -= std::floor(m);
                    mp[i] = m;
                } else if (c.engine == 19) {
                    // Feedback weakens as pitch rises. At 330 Hz the bracket exceeds 1 and is held
                    // there, giving 1.9 * 0.8 = 1.52 at morph 0.8; at 3000 Hz it falls just under
                    // 0.2 and is held there, giving 0.38 at morph 1. The sine is fed the average
                    // of its last two outputs.
                    const double amount = std::clamp(1.35 - inc * kRate / 2600.0, 0.2, 1.0) * 1.9 * osc.morph;
                    // Coefficient of a one-pole tracker at 18 Hz, about 0.00118 at this rate. It
                    // follows the slow mean of the raw signal, and that mean is subtracted after
                    // it has been updated. The feedback memory keeps the raw value, so removing
                    // the offset does not alter the loop.
                    const double coef = 1.0 - std::exp(-kTwoPi * 18.0 / kRate);
                    const double raw = std::sin(kTwoPi * ph[i] + amount * (y1[i] + y2[i]) / 2.0);
                    y2[i] = y1[i];
                    y1[i] = raw;
                    dc[i] += (raw - dc[i]) * coef;
                    y = raw - dc[i];
                } else {
                    const double f = inc * kRate;
                    // Morph lowers the resonance exponentially, from a Q of 250 at 0 to 1.6 at 1.
                    // The damping k is its inverse, and k times the band output has unity gain at
                    // the centre frequency.
                    const double q = 250.0 * std::pow(0.0064, static_cast<double>(osc.morph));
                    const double k = 1.0 / q;
                    const double f1 = std::clamp(f, 20.0, 0.44 * kRate);
                    const double g1 = std::tan(kTwoPi / 2 * f1 / kRate);
                    const double x = rng.bipolar();
                    // One step of a state-variable filter with trapezoidal integrators. The band
                    // output must be solved before the low output, and both before the two states
                    // are moved, because each new state is twice the output minus the old state.
                    double bp = (g1 * (x - s[i][1]) + s[i][0]) / (1 + g1 * (g1 + k));
                    double lp = s[i][1] + g1 * bp;
                    s[i][0] = 2 * bp - s[i][0];
                    s[i][1] = 2 * lp - s[i][1];
                    y = k * bp;
                    const double f2 = f * c.ratio;
                    // The second band filters the same noise sample with its own pair of states
                    // and is added at 0.6. It is left out when the ratio is within 0.01 of 1,
                    // where it would nearly double the first band, or when it would fall outside
                    // 20 Hz to 0.44 of the rate.
                    if (std::fabs(c.ratio - 1.0) > 0.01 && f2 > 20.0 && f2 < 0.44 * kRate) {
                        const double g2 = std::tan(kTwoPi / 2 * f2 / kRate);
                        bp = (g2 * (x - s[i][3]) + s[i][2]) / (1 + g2 * (g2 + k));
                        lp = s[i][3] + g2 * bp;
                        s[i][2] = 2 * bp - s[i][2];
                        s[i][3] = 2 * lp - s[i][3];
                        y += 0.6 * k * bp;
                    }
                    // Narrow bands pass little noise power, so the gain grows as the band shrinks,
                    // up to 60. At 500 Hz and morph 0.4 the Q is about 33 and the gain about 13.5.
                    y *= std::min(60.0, 0.3 / std::sqrt(std::max(1e-7, kTwoPi / 2 * f1 / (q * kRate))));
                }
                // The carrier phase steps in float exactly as the engine's does.
                float next = static_cast<float>(ph[i]) + osc.increment[i];
                if (next >= 1.0f) next -= 1.0f;
                ph[i] = next;
                refL += osc.gainLeft[i] * y;
                refR += osc.gainRight[i] * y;
            }
            worst = std::max({worst, std::fabs(l - refL), std::fabs(r - refR),
                              std::fabs(mono - 0.5 * (refL + refR))});
            level = std::max(level, std::fabs(refL));
        }
        // Guards the comparison below: an engine and a reference that were both silent would agree
        // perfectly.
        EXPECT_GT(level, 0.1) << "engine " << c.engine;
        EXPECT_LT(worst, 2e-5 * std::max(1.0, level)) << "engine " << c.engine << " unison " << c.unison;
    }
}

// ---------------------------------------------------------------------------
// Phases, notes, determinism

TEST(OscEngine, RetrigStartsEverySubVoiceAtPhaseZero) {
    OscEngine osc;
    osc.prepare(kRate, 7);
    osc.noteOn(true);
    for (int i = 0; i < OscEngine::kMaxUnison; ++i) {
        EXPECT_EQ(osc.phase[i], 0.0f);
        EXPECT_EQ(osc.modPhase[i], 0.0f);
    }
    osc.noteOn(false);
    int differing = 0;
    for (int i = 1; i < OscEngine::kMaxUnison; ++i) differing += osc.phase[i] != osc.phase[0];
    EXPECT_GT(differing, 0);
}

// The seed decides both the starting phases that noteOn(false) scatters and the noise that engine
// 18 draws, so equal seeds must give equal samples down to the last bit.
TEST(OscEngine, SameSeedRendersIdenticalSamplesOtherSeedDiffers) {
    for (int engine : {0, 8, 18, 19}) {
        OscEngine a, b, c;
        a.prepare(kRate, 101);
        b.prepare(kRate, 101);
        c.prepare(kRate, 102);
        const OscParams p = params(engine, 5, 0.4f);
        std::vector<float> x[3];
        OscEngine* e[3] = {&a, &b, &c};
        for (int k = 0; k < 3; ++k) {
            e[k]->noteOn(false);
            x[k] = renderMono(*e[k], p, 330.0f, 512);
        }
        EXPECT_EQ(x[0], x[1]) << engine;
        EXPECT_NE(x[0], x[2]) << engine;
    }
}

TEST(OscEngine, DetuneZeroKeepsSubVoicesInUnison) {
    OscEngine osc;
    osc.prepare(kRate, 1);
    OscParams p = params(0, 7);
    p.detune = 0.0f;
    // The offset of -50 cents is added to a detune of 0 and the sum is held at 0. Without that
    // hold the sub-voices would spread again with their directions swapped.
    osc.update(p, 523.25f, 0, 0, 0, -50.0f, 0, 0);  // negative modulation holds at 0
    for (int i = 1; i < 7; ++i) EXPECT_EQ(osc.increment[i], osc.increment[0]);
}

// ---------------------------------------------------------------------------
// AIR and FEEDBACK

TEST(OscEngine, AirAddsASecondBandOnlyWhenRatioMovesIt) {
    struct Case { float ratio; float hz; bool dual; };
    const Case cases[] = {
        {1.0f, 440.0f, false}, {1.005f, 440.0f, false}, {2.0f, 440.0f, true},
        {2.0f, 30000.0f, false},  // second band above 0.44 of the rate
        {0.1f, 150.0f, false},    // second band at 15 Hz
    };
    for (const Case& c : cases) {
        OscEngine osc;
        osc.prepare(kRate, 1);
        OscParams p = params(18, 1, 0.5f);
        p.ratio = c.ratio;
        osc.update(p, c.hz, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(osc.air[0].dual, c.dual) << c.ratio << " " << c.hz;
        if (c.dual) {
            // The coefficient must follow the moved frequency: 440 Hz at ratio 2 is 880 Hz, for
            // which tan(pi * 880 / 96000) is about 0.0288.
            EXPECT_NEAR(osc.air[0].g2, std::tan(kTwoPi / 2 * c.hz * c.ratio / kRate), 1e-5);
        }
    }
}

TEST(OscEngine, AirIsNoiseCentredOnItsFrequency) {
    OscEngine osc;
    osc.prepare(kRate, 9);
    // At morph 0 the band is about 2000 / 250 = 8 Hz wide. Since noise has no steady phase, the
    // test compares the share at the centre with that at 3 kHz instead of expecting a sine's
    // score.
    const std::vector<float> x = renderMono(osc, params(18, 1, 0.0f), 2000.0f, 48000);
    // At Q 250 nearly all energy lies near 2 kHz.
    const double near = fundamentalShare(x, 2000.0, kRate);
    const double off = fundamentalShare(x, 3000.0, kRate);
    EXPECT_GT(near, 5 * off);
}

TEST(OscEngine, FeedbackOutputHasNoDcOffset) {
    OscEngine osc;
    osc.prepare(kRate, 1);
    const std::vector<float> x = renderMono(osc, params(19, 1, 1.0f), 200.0f, 96000);
    double mean = 0;
    // The first half second is skipped so that the slow offset tracker can settle. The remaining
    // 48000 samples are 100 whole periods of 200 Hz, so the tone itself averages out and what is
    // left is the offset.
    for (size_t i = 48000; i < x.size(); ++i) mean += x[i];
    mean /= 48000.0;
    EXPECT_LT(std::fabs(mean), 0.01);
}

// ---------------------------------------------------------------------------
// Robustness

TEST(OscEngine, EngineNumbersOutsideTheListStayInBounds) {
    struct Case { int engine; int table; OscEngine::Path path; };
    // Numbers below 0 act as engine 0 and numbers above 19 as engine 19. The table index is kept
    // between 0 and 14 even for engines that take another path, so it stays a valid index
    // whichever number arrives.
    const Case cases[] = {
        {INT_MIN, 0, OscEngine::Path::Wavetable}, {-1, 0, OscEngine::Path::Wavetable},
        {7, 7, OscEngine::Path::Wavetable},       {8, 7, OscEngine::Path::Fm},
        {9, 8, OscEngine::Path::Wavetable},       {15, 14, OscEngine::Path::Wavetable},
        {16, 14, OscEngine::Path::String},        {17, 14, OscEngine::Path::Modal},
        {18, 14, OscEngine::Path::Air},           {19, 14, OscEngine::Path::Feedback},
        {20, 14, OscEngine::Path::Feedback},      {INT_MAX, 14, OscEngine::Path::Feedback},
    };
    for (const Case& c : cases) {
        OscEngine osc;
        osc.prepare(kRate, 1);
        osc.noteOn(false);
        const std::vector<float> x = renderMono(osc, params(c.engine, 7, 0.7f), 440.0f, 256);
        EXPECT_EQ(osc.table, c.table) << c.engine;
        EXPECT_EQ(osc.path, c.path) << c.engine;
        for (float v : x) ASSERT_TRUE(std::isfinite(v)) << c.engine;
    }
}

TEST(OscEngine, ExtremeSettingsStayFiniteAndBoundedForEveryEngine) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float freqs[] = {0.0f, 8.18f, 27.5f, 4186.0f, 12543.9f, 43199.0f, 1e6f, -100.0f, nan, inf};
    struct Mod { float morph, level, detune, width, ratio, pan; };
    const Mod mods[] = {
        {0, 0, 0, 0, 0, 0}, {1, 1.5f, 100, 1, 20, 0}, {-3, 9, 1e4f, 5, -9, 3},
        {nan, nan, nan, nan, nan, 0}, {inf, inf, inf, inf, inf, 0}, {0.5f, 0, 1e30f, 0, 0.1f, -2},
    };
    for (int engine = 0; engine < 20; ++engine) {
        for (const Mod& m : mods) {
            // One oscillator runs through the whole list of frequencies without being prepared
            // again, so a NaN or infinity that got into a phase, filter or feedback state would
            // show up in the samples that follow. 43199 Hz sits just below the frequency limit of
            // 43200.
            OscEngine osc;
            osc.prepare(kRate, 11);
            osc.noteOn(false);
            OscParams p = params(engine, 7, 1.0f);
            p.blend = 1.0f;
            p.ratio = 20.0f;
            double peak = 0;
            for (float hz : freqs) {
                for (int i = 0; i < 64; ++i) {
                    if (i % 32 == 0) osc.update(p, hz, m.morph, m.level, m.pan, m.detune, m.width, m.ratio);
                    float l = 0, r = 0;
                    const float mono = osc.render(l, r);
                    ASSERT_TRUE(std::isfinite(l) && std::isfinite(r) && std::isfinite(mono))
                        << "engine " << engine << " hz " << hz << " morph mod " << m.morph;
                    peak = std::max({peak, std::fabs(static_cast<double>(l)), std::fabs(static_cast<double>(r))});
                }
            }
            // Unity-peak tables at level 1.5 spread over seven sub-voices; AIR
            // may ring up to its gain limit.
            EXPECT_LT(peak, engine == 18 ? 200.0 : 10.0) << "engine " << engine;
        }
    }
}

TEST(OscEngine, BlockRenderingMatchesSampleBySampleAtEveryKernelWidth) {
    // Lengths that are no multiple of four or eight force the kernels through their remainders,
    // and the lengths above 32 go beyond the usual update interval.
    const int lengths[] = {32, 1, 3, 4, 7, 31, 64, 70};
    for (tarnwick::simd::Level level : sorvane::test::simdLevels())
    for (int engine : {0, 5, 8, 12, 16, 17, 18, 19, 25, -2})
    // A morph between frames, and one on the last frame (whose upper frame
    // is itself).
    for (float morph : {0.45f, 1.0f}) {
        for (int unison : {1, 2, 3, 4, 5, 6, 7}) {
            // Declared ahead of the oscillators so that prepare, update and both ways of rendering
            // run under the same capped level.
            sorvane::test::SimdCap cap(level);
            OscEngine a, b;
            a.prepare(kRate, 42);
            b.prepare(kRate, 42);
            a.noteOn(false);
            b.noteOn(false);
            OscParams p = params(engine, unison, morph);
            p.detune = 35.0f;
            p.width = 0.8f;
            p.ratio = 1.7f;
            int block = 0;
            for (int n : lengths) {
                // 667 Hz lies just under a table level's edge: the detuned
                // sub-voices read from two levels.
                const float pitches[] = {110.0f, 220.0f, 330.0f, 440.0f, 550.0f, 667.0f};
                // The counter rises here, before the morph offset below uses it, so both updates
                // see the same value from 1 to 8. At 667 Hz, 64 harmonics reach 0.445 of the rate
                // and fit, but the sub-voice 34.3 cents higher is near 680 Hz and passes the 675
                // Hz edge into the next level.
                const float hz = pitches[block++ % 6];
                a.update(p, hz, 0.01f * block, 0, 0, 0, 0, 0);
                b.update(p, hz, 0.01f * block, 0, 0, 0, 0, 0);
                std::vector<float> l(static_cast<size_t>(n)), r(l), m(l);
                b.renderBlock(l.data(), r.data(), m.data(), n);
                for (int i = 0; i < n; ++i) {
                    float sl = 0, sr = 0;
                    const float sm = a.render(sl, sr);
                    // FEEDBACK (19 and above) sums its sub-voices in another
                    // order in blocks: equal to float rounding.
                    const float tol = engine >= 19 ? 2e-6f : 0.0f;
                    ASSERT_NEAR(sl, l[static_cast<size_t>(i)], tol)
                        << "engine " << engine << " unison " << unison << " block " << n << " sample " << i
                        << " at " << tarnwick::simd::name(level);
                    ASSERT_NEAR(sr, r[static_cast<size_t>(i)], tol);
                    ASSERT_NEAR(sm, m[static_cast<size_t>(i)], tol);
                }
            }
            // Equal samples are not enough: a state that differs after the last block would spoil
            // the next one. Even FEEDBACK, whose sums may round differently, must keep its
            // per-sub-voice states exactly equal.
            for (int i = 0; i < OscEngine::kMaxUnison; ++i) {
                EXPECT_EQ(a.phase[i], b.phase[i]);
                EXPECT_EQ(a.modPhase[i], b.modPhase[i]);
                EXPECT_EQ(a.feedback[i].y1, b.feedback[i].y1);
                EXPECT_EQ(a.feedback[i].dcState, b.feedback[i].dcState);
            }
        }
    }
}

// An update whose settings and offsets repeat the last ones refreshes the
// increments and table levels alone, and frame pointers are remade only when
// the table, frame pair or a level moves. Against an oscillator made to take
// the whole update every block, every value the kernels read and every
// rendered sample agree bit for bit, while the frequency glides across table
// levels and a setting, an offset or the sub-voice count now and then
// changes.
TEST(OscEngine, RepeatedSettingsUpdateLikeAWholeUpdate) {
    // A pointer to member lets one table schedule changes to different settings, each applied
    // before the update of its block and then left in force.
    struct Change {
        int block;
        float OscParams::*field;
        float value;
    };
    for (int engine : {0, 3, 14, 8, 16})
    for (int unison : {1, 2, 4, 5, 7}) {
        OscEngine steady, whole;
        steady.prepare(kRate, 7);
        whole.prepare(kRate, 7);
        steady.noteOn(false);
        whole.noteOn(false);
        OscParams p = params(engine, unison, 0.6f);
        p.detune = 30.0f;
        p.width = 0.7f;
        p.pan = -0.2f;
        p.level = 0.9f;
        p.ratio = 1.5f;
        const Change changes[] = {{40, &OscParams::level, 0.5f}, {55, &OscParams::morph, 0.1f},
                                  {70, &OscParams::detune, 5.0f}, {85, &OscParams::pan, 0.4f}};
        float morphMod = 0.0f;
        for (int block = 0; block < 100; ++block) {
            for (const Change& c : changes)
                if (c.block == block) p.*c.field = c.value;
            if (block == 60) morphMod = 0.25f;
            // The sub-voice count changes for blocks 90 to 94 and returns at 95, with a morph
            // change in between at 92. Frame pointers kept for the old count must not survive
            // either switch.
            if (block == 90) p.unison = unison > 3 ? 2 : 7;
            if (block == 92) p.morph = 0.95f;
            if (block == 95) p.unison = unison;
            // A ratio offset that moves from block 20 on: it changes the FM
            // engine, while a wavetable engine keeps its steady update.
            const float ratioMod = block < 20 ? 0.0f : 0.01f * static_cast<float>(block % 9);
            // A glide over four octaves and back, crossing table levels,
            // then a held pitch.
            const float hz = 60.0f * std::exp2(4.0f * std::sin(0.05f * static_cast<float>(std::min(block, 80))));
            // These fields record what the last update was given and which frames it pointed at.
            // Resetting them before each update makes nothing match, so this oscillator recomputes
            // everything while the other may take its shortcut.
            whole.steadyInputs = false;
            whole.framesVoices = 0;
            whole.framesTable = whole.framesFirst = -1;
            steady.update(p, hz, morphMod, 0, 0, 0, 0, ratioMod);
            whole.update(p, hz, morphMod, 0, 0, 0, 0, ratioMod);
            const auto same = [&](const float* a, const float* b, const char* what) {
                // Compares the full kLanes rather than just the sounding sub-voices, since vector
                // kernels load whole lanes and a stale value in an idle one could reach the mix.
                for (int i = 0; i < OscEngine::kLanes; ++i)
                    ASSERT_EQ(a[i], b[i]) << what << " lane " << i << " engine " << engine << " unison " << unison
                                          << " block " << block;
            };
            same(steady.laneIncrement, whole.laneIncrement, "lane increment");
            same(steady.gainLeft, whole.gainLeft, "left gain");
            same(steady.gainRight, whole.gainRight, "right gain");
            same(steady.gainMono, whole.gainMono, "mono gain");
            for (int i = 0; i < steady.voices; ++i) {
                ASSERT_EQ(steady.increment[i], whole.increment[i]) << "block " << block;
                ASSERT_EQ(steady.mipLevel[i], whole.mipLevel[i]) << "block " << block;
                ASSERT_EQ(steady.frameLow[i], whole.frameLow[i]) << "block " << block << " lane " << i;
                ASSERT_EQ(steady.frameHigh[i], whole.frameHigh[i]) << "block " << block << " lane " << i;
                ASSERT_EQ(steady.frameOffset[i], whole.frameOffset[i]) << "block " << block << " lane " << i;
            }
            ASSERT_EQ(steady.frameStep, whole.frameStep);
            ASSERT_EQ(steady.frameMix, whole.frameMix);
            std::vector<float> l1(32), r1(32), m1(32), l2(32), r2(32), m2(32);
            steady.renderBlock(l1.data(), r1.data(), m1.data(), 32);
            whole.renderBlock(l2.data(), r2.data(), m2.data(), 32);
            for (int i = 0; i < 32; ++i) {
                ASSERT_EQ(l1[static_cast<size_t>(i)], l2[static_cast<size_t>(i)]) << "block " << block;
                ASSERT_EQ(r1[static_cast<size_t>(i)], r2[static_cast<size_t>(i)]) << "block " << block;
                ASSERT_EQ(m1[static_cast<size_t>(i)], m2[static_cast<size_t>(i)]) << "block " << block;
            }
        }
    }
}

// The audio path must stay off the heap, since an allocation can block for an unbounded time. The
// run includes a new note at block 4, both kinds of rendering, and engine 20, which lies beyond
// the list.
TEST(OscEngine, NoteUpdateAndRenderDoNotAllocate) {
    for (int engine = 0; engine < 21; ++engine) {
        OscEngine osc;
        osc.prepare(kRate, 3);
        const OscParams p = params(engine, 7, 0.6f);
        std::size_t count = 0;
        {
            sorvane::test::AllocGuard g;
            for (int block = 0; block < 8; ++block) {
                if (block == 4) osc.noteOn(block & 1);
                osc.update(p, 220.0f, 0.1f, 0, 0, 5, 0.2f, 0.5f);
                for (int i = 0; i < 32; ++i) {
                    float l = 0, r = 0;
                    osc.render(l, r);
                }
                float bl[32], br[32], bm[32];
                osc.renderBlock(bl, br, bm, 32);
            }
            // Copied out so that the check, whose failure message may allocate, runs after the
            // guard's scope has ended.
            count = g.count();
        }
        EXPECT_EQ(count, 0u) << "engine " << engine;
    }
}

} // namespace

namespace {

struct PairRow {
    int engineA, unisonA, engineB, unisonB;
    float hzA, hzB;
    bool mono;
};

// Both oscillators of a voice rendered together by kernel against each
// one's own renderBlock: samples and phases bit for bit over rounds of the
// given block lengths, at every kernel width.
using PairKernel = void (*)(OscEngine&, OscEngine&, float* const*, float* const*, int);
// The wide kernel runs just at the AVX2 level and the base kernel at the others. Each oscillator
// has a twin with the same seed and updates, but A and B use different seeds so that swapped
// outputs or phases cannot pass. An ASSERT here leaves this helper, not the test that called it.
void expectPairMatchesEachAlone(const PairRow* rows, int rowCount, const int* lengths, int lengthCount,
                                PairKernel base, PairKernel wide) {
    for (tarnwick::simd::Level level : sorvane::test::simdLevels())
    for (int k = 0; k < rowCount; ++k) {
        const PairRow& row = rows[k];
        sorvane::test::SimdCap cap(level);
        OscEngine a, b, refA, refB;
        a.prepare(kRate, 11);
        refA.prepare(kRate, 11);
        b.prepare(kRate, 12);
        refB.prepare(kRate, 12);
        OscParams pa = params(row.engineA, row.unisonA, 0.4f), pb = params(row.engineB, row.unisonB, 0.85f);
        pa.detune = pb.detune = 15.0f;
        pa.width = pb.width = 0.6f;
        for (int round = 0; round < 3 * lengthCount; ++round) {
            const int n = lengths[round % lengthCount];
            // The bend repeats every 7 rounds and the morph offset every 5, so no combination
            // recurs within the 30 rounds that ten lengths give. A's pitch is raised while B's is
            // lowered, which keeps the two moving apart.
            const float bend = 1.0f + 0.01f * static_cast<float>(round % 7);
            for (OscEngine* o : {&a, &refA}) o->update(pa, row.hzA * bend, 0.03f * static_cast<float>(round % 5), 0, 0, 0, 0, 0);
            for (OscEngine* o : {&b, &refB}) o->update(pb, row.hzB / bend, 0, 0, 0, 0, 0, 0);
            // Each output has room for 80 samples, which must cover the longest block length in
            // the callers' lists, now 70.
            alignas(32) float out[6][80] = {}, ref[6][80] = {};
            // A null third pointer asks for no mono sum. Those outputs then stay zero on both
            // sides, and the comparison below holds for them as well.
            float* const outA[3] = {out[0], out[1], row.mono ? out[2] : nullptr};
            float* const outB[3] = {out[3], out[4], row.mono ? out[5] : nullptr};
            (level == tarnwick::simd::Level::Avx2 ? wide : base)(a, b, outA, outB, n);
            refA.renderBlock(ref[0], ref[1], row.mono ? ref[2] : nullptr, n);
            refB.renderBlock(ref[3], ref[4], row.mono ? ref[5] : nullptr, n);
            for (int c = 0; c < 6; ++c)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(out[c][i], ref[c][i]) << "row " << k << " output " << c << " sample " << i << " round "
                                                    << round << " at " << tarnwick::simd::name(level);
            // Phases are compared after each round over all lanes, idle ones included, so that a
            // wrap handled differently is caught in the block where it happens.
            for (int v = 0; v < OscEngine::kLanes; ++v) {
                ASSERT_EQ(a.phase[v], refA.phase[v]) << "row " << k << " lane " << v;
                ASSERT_EQ(b.phase[v], refB.phase[v]) << "row " << k << " lane " << v;
            }
        }
    }
}

#if TARNWICK_AVX2
constexpr PairKernel kWavetablePairWide = tarnwick::lanes::avx2::wavetablePair;
// Gives the AVX2 kernel a plain function with the signature of PairKernel, so that it can be
// passed through the same parameter as the others.
void lanesPairWide(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) {
    tarnwick::lanes::avx2::wavetableLanesPair(a, b, outA, outB, n);
}
constexpr PairKernel kWavetableLanesPairWide = lanesPairWide;
#else
// In builds without AVX2 code the base kernels stand in for the wide ones, which lets the tests
// below compile and run unchanged.
constexpr PairKernel kWavetablePairWide = tarnwick::lanes::wavetablePairBase;
constexpr PairKernel kWavetableLanesPairWide = tarnwick::lanes::wavetableLanesPairBase;
#endif

// Both oscillators with one or two sub-voices (their phases as lanes of one
// vector): every pairing of one and two sub-voices, with and without the
// mono sum, blocks of odd lengths, high pitches that wrap often.
TEST(OscEngineBlock, WavetablePairMatchesEachOscillatorAlone) {
    // At 17000 Hz the phase advances by about 0.18 per sample and wraps roughly every sixth one,
    // while its partner at 55 Hz hardly moves. This catches a wrap that is applied to the wrong
    // oscillator's lanes.
    const PairRow rows[] = {
        {0, 1, 1, 1, 220.0f, 331.0f, true},   {0, 2, 1, 2, 110.0f, 9000.0f, false},
        {3, 1, 5, 2, 17000.0f, 55.0f, true}, {14, 2, 0, 1, 440.0f, 440.0f, false},
    };
    const int lengths[] = {32, 17, 5, 1, 32, 31, 32, 8, 32, 3};
    expectPairMatchesEachAlone(rows, 4, lengths, 10, tarnwick::lanes::wavetablePairBase, kWavetablePairWide);
}

// Both oscillators with three to seven sub-voices (their positions stepped
// side by side): pairings of one and two lane groups at every width, with
// and without the mono sum, blocks longer than one stretch, high pitches
// that wrap often, a moving frame mix and sub-voices on two table levels.
TEST(OscEngineBlock, WavetableLanesPairMatchesEachOscillatorAlone) {
    // Row 5 starts A at 667 Hz with seven sub-voices. Once the bend reaches 1.01 the centre is
    // near 674 Hz while the highest, 14.7 cents up, is near 679 Hz, so they lie on either side of
    // the 675 Hz table level edge.
    const PairRow rows[] = {
        {2, 7, 3, 7, 65.0f, 98.0f, true},     {0, 3, 1, 7, 12000.0f, 220.0f, false},
        {5, 5, 14, 4, 440.0f, 15000.0f, true}, {3, 4, 2, 3, 55.0f, 3000.0f, false},
        {15, 6, 0, 5, 880.0f, 880.0f, true},  {1, 7, 2, 6, 667.0f, 1334.0f, false},
    };
    // 70 and 64 make the kernel split a block into stretches, and the short lengths between them
    // check that positions carry over correctly from one call to the next.
    const int lengths[] = {32, 17, 5, 1, 70, 31, 64, 8, 32, 3};
    expectPairMatchesEachAlone(rows, 6, lengths, 10, tarnwick::lanes::wavetableLanesPairBase,
                               kWavetableLanesPairWide);
}

} // namespace
