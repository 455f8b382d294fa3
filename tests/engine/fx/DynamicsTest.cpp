/*
 * Measures the equaliser, compressor and multiband stage, either inside an FXRack or by calling
 * their set and process directly. Sines show the gain at one frequency, steady constants put a
 * known level into the lowest band, and noise compared sample for sample shows that a stage which
 * is off leaves the signal alone. Smoothers and envelopes carry over from one call to the next, so
 * levels are read late in a buffer and a switched-off stage first gets a run to fade out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::Comp;
using tarnwick::EQ3;
using tarnwick::FXRack;
using tarnwick::MultiBand;
using namespace fxtest;

// ---- Equaliser ----

namespace {
struct EqCase {
    float low, mid, midF, high;
    double probeHz;
    double expectDb;
    double tolDb;
};

// Plays a quiet sine through a new rack and compares its amplitude afterwards with the 0.05 that
// went in. The new rack keeps one case's filter state out of the next.
double eqGainDb(const EqCase& c, double sr) {
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p;
    p.eqOn = true; p.eqLow = c.low; p.eqMid = c.mid; p.eqMidF = c.midF; p.eqHigh = c.high;
    const std::size_t n = static_cast<std::size_t>(sr * 0.6);
    Stereo s = sine(n, c.probeHz, sr, 0.05f);
    run(rack, p, s);
    // Measure over a whole number of cycles after 0.3 s.
    const std::size_t from = static_cast<std::size_t>(sr * 0.3);
    // Rounding down to whole cycles keeps a partial cycle from skewing the amplitude. At 96 kHz a
    // 12 Hz probe gives 3 cycles and 24000 samples, from 28800 to 52800 of 57600.
    const std::size_t cycles = static_cast<std::size_t>(0.25 * c.probeHz);
    const std::size_t len = static_cast<std::size_t>(std::round(cycles * sr / c.probeHz));
    return toDb(amplitudeAt(s.left, from, len, c.probeHz, sr) / 0.05);
}
} // namespace

TEST(EQ3, BandGainsMeasuredAtTheirFrequencies) {
    const EqCase cases[] = {
        {12.0f, 0.0f, 1000.0f, 0.0f, 120.0, 6.0, 0.3},     // shelf midpoint at its corner
        {12.0f, 0.0f, 1000.0f, 0.0f, 12.0, 12.0, 0.3},
        {-12.0f, 0.0f, 1000.0f, 0.0f, 12.0, -12.0, 0.3},
        {12.0f, 0.0f, 1000.0f, 0.0f, 4000.0, 0.0, 0.1},
        {0.0f, 9.0f, 1000.0f, 0.0f, 1000.0, 9.0, 0.1},      // peak gain at its centre
        {0.0f, -12.0f, 300.0f, 0.0f, 300.0, -12.0, 0.1},
        {0.0f, 12.0f, 5000.0f, 0.0f, 5000.0, 12.0, 0.1},
        {0.0f, 12.0f, 5000.0f, 0.0f, 200.0, 0.0, 0.3},
        {0.0f, 0.0f, 1000.0f, -12.0f, 6000.0, -6.0, 0.3},
        {0.0f, 0.0f, 1000.0f, 12.0f, 30000.0, 12.0, 0.5},
        {0.0f, 0.0f, 1000.0f, 12.0f, 300.0, 0.0, 0.1},
        {0.0f, 0.0f, 1000.0f, 0.0f, 2000.0, 0.0, 1e-4},     // flat
    };
    // The 30 kHz probe needs the 96 kHz rate; 48 kHz would carry nothing above 24 kHz.
    for (const EqCase& c : cases)
        EXPECT_NEAR(eqGainDb(c, 96000.0), c.expectDb, c.tolDb)
            << c.low << " " << c.mid << "@" << c.midF << " " << c.high << " probe " << c.probeHz;
}

TEST(EQ3, ZeroGainsAreUnityUpToRounding) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.eqOn = true;
    Stereo in = noise(9600, 0.5f);
    Stereo out = in;
    run(rack, p, out);
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_NEAR(out.left[i], in.left[i], 1e-4f) << i;
        ASSERT_NEAR(out.right[i], in.right[i], 1e-4f) << i;
    }
}

TEST(EQ3, OnlyTheChangedBandIsRecomputed) {
    EQ3 eq;
    eq.prepare(48000.0);
    eq.set(true, 6.0f, 3.0f, 1000.0f, -3.0f);
    // These are copies, not references, so the second set cannot change what the comparison uses.
    // That call differs in the mid frequency alone.
    const tarnwick::fx::Biquad low = eq.lowLeft, mid = eq.midLeft, high = eq.highLeft;
    eq.set(true, 6.0f, 3.0f, 2000.0f, -3.0f);
    EXPECT_EQ(eq.lowLeft.b0, low.b0);
    EXPECT_EQ(eq.lowLeft.a1, low.a1);
    EXPECT_EQ(eq.highLeft.b0, high.b0);
    EXPECT_EQ(eq.highLeft.a2, high.a2);
    EXPECT_NE(eq.midLeft.a1, mid.a1);
    EXPECT_EQ(eq.midRight.a1, eq.midLeft.a1);
    EXPECT_EQ(eq.lastMidFrequency, 2000.0f);
}

TEST(EQ3, ResetForgetsTheRememberedValues) {
    EQ3 eq;
    eq.prepare(48000.0);
    eq.set(true, 6.0f, 3.0f, 1000.0f, -3.0f);
    eq.reset();
    // -1000 equals none of the settings these tests use, so the next set finds a change in each
    // band and computes its coefficients again.
    EXPECT_EQ(eq.lastLow, -1000.0f);
    EXPECT_EQ(eq.lastMidFrequency, -1000.0f);
    EXPECT_EQ(eq.amount, 0.0f);
    EXPECT_EQ(eq.amountTarget, 0.0f);
}

TEST(EQ3, SwitchedOffIsTransparentAfterItsFade) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.eqOn = true; p.eqLow = 12.0f; p.eqHigh = -12.0f;
    Stereo warm = noise(4800, 0.3f);
    run(rack, p, warm);
    p.eqOn = false;
    // 0.3 s is left for the fade. After it the output must match the input exactly, which shelves
    // of 12 dB would prevent if some of their amount remained.
    Stereo fade = noise(14400, 0.3f, 3);
    run(rack, p, fade);
    Stereo in = noise(4800, 0.3f, 5);
    Stereo out = in;
    run(rack, p, out);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
}

// ---- Compressor ----

TEST(Comp, MakeUpGainTable) {
    struct Case { float amount; float threshold; float ratio; float makeUp; };
    // The rows follow threshold = -6 - 24 * amount, ratio = 3 + 3 * amount and make-up = 0.55 *
    // -threshold * (1 - 1 / ratio), with amount held to 0..1. An amount of 0.3 gives -13.2 dB, 3.9
    // and 0.55 * 13.2 * 0.7436 = 5.40 dB.
    const Case cases[] = {
        {0.0f, -6.0f, 3.0f, 2.2f}, {0.3f, -13.2f, 3.9f, 5.40f}, {1.0f, -30.0f, 6.0f, 13.75f},
        {2.0f, -30.0f, 6.0f, 13.75f}, {-1.0f, -6.0f, 3.0f, 2.2f},
    };
    for (const Case& c : cases) {
        FXRack rack;
        rack.prepare(48000.0);
        FXRack::Params p;
        p.compOn = true; p.compAmt = c.amount;
        rack.set(p);
        EXPECT_NEAR(rack.comp.threshold, c.threshold, 1e-4f) << c.amount;
        EXPECT_NEAR(rack.comp.ratio, c.ratio, 1e-4f) << c.amount;
        EXPECT_NEAR(rack.comp.makeUp, c.makeUp, 0.01f) << c.amount;
    }
}

TEST(Comp, BelowThresholdOnlyTheMakeUpApplies) {
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p;
    p.compOn = true; p.compAmt = 0.0f; p.compMix = 1.0f;
    Stereo s = sine(24000, 1000.0, sr, 0.2f);  // about -17 dB mean square
    run(rack, p, s);
    EXPECT_NEAR(toDb(amplitudeAt(s.left, 12000, 9600, 1000.0, sr) / 0.2), 2.2, 0.01);
    EXPECT_EQ(rack.comp.gainReduction, 0.0f);
}

TEST(Comp, LoudSignalIsReducedBySlopeTimesExcess) {
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p;
    p.compOn = true; p.compAmt = 1.0f; p.compMix = 1.0f;  // -30 dB, 6:1, +13.75 dB
    Stereo s = sine(24000, 1000.0, sr, 0.9f);
    run(rack, p, s);
    const double levelDb = 10.0 * std::log10(0.9 * 0.9 / 2.0);
    // The level is -3.93 dB, 26.07 dB over the threshold, of which 6:1 removes five sixths: about
    // -21.7 dB. With the make-up the tone ends near 8 dB below its input.
    const double reduction = -(levelDb + 30.0) * (1.0 - 1.0 / 6.0);
    EXPECT_NEAR(rack.comp.gainReduction, reduction, 0.3);
    EXPECT_NEAR(toDb(amplitudeAt(s.left, 12000, 9600, 1000.0, sr) / 0.9), reduction + 13.75, 0.3);
}

TEST(Comp, ReducesFastAndRecoversSlowly) {
    const double sr = 48000.0;
    Comp c;
    c.prepare(sr);
    c.set(true, 1.0f, 1.0f);
    // Let the mix settle on a quiet signal, then step up.
    Stereo quiet = sine(4800, 1000.0, sr, 0.01f);
    c.process(quiet.left.data(), quiet.right.data(), 4800);
    Stereo loud = sine(24000, 1000.0, sr, 0.9f);
    std::vector<float> gr;
    for (std::size_t i = 0; i < loud.size(); ++i) {
        // One-sample blocks let gainReduction be recorded for each sample; the detector state
        // stays in c between calls.
        c.process(&loud.left[i], &loud.right[i], 1);
        gr.push_back(c.gainReduction);
    }
    const float settled = gr.back();
    ASSERT_LT(settled, -15.0f);
    // Reductions are negative, so less than a fraction of settled means deeper than it. 1e9 stands
    // for never reached and fails the upper bound.
    auto firstBelow = [&](float frac) {
        for (std::size_t i = 0; i < gr.size(); ++i) if (gr[i] < frac * settled) return static_cast<double>(i) / sr;
        return 1e9;
    };
    // Detector (10 ms) plus 5 ms attack: 90 % within a few tens of ms.
    EXPECT_LT(firstBelow(0.9f), 0.05);
    EXPECT_GT(firstBelow(0.9f), 0.005);

    Stereo silence(48000);
    std::vector<float> rel;
    for (std::size_t i = 0; i < silence.size(); ++i) {
        c.process(&silence.left[i], &silence.right[i], 1);
        rel.push_back(c.gainReduction);
    }
    // Counts samples until no more than a tenth of the reduction is left. A 120 ms smoother alone
    // needs 0.12 * ln 10 = 0.28 s for that; a reduction that never lets go runs to the end at 1 s
    // and fails the upper bound.
    std::size_t back = 0;
    while (back < rel.size() && rel[back] < 0.1f * settled) ++back;
    // 120 ms release (after the detector has fallen below threshold).
    EXPECT_GT(back / sr, 0.2);
    EXPECT_LT(back / sr, 0.5);
}

TEST(Comp, SwitchedOffIsTransparentAfterItsFade) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.compOn = true; p.compAmt = 1.0f;
    Stereo warm = noise(4800, 0.5f);
    run(rack, p, warm);
    p.compOn = false;
    Stereo fade = noise(14400, 0.5f, 3);
    run(rack, p, fade);
    Stereo in = noise(4800, 0.5f, 5);
    Stereo out = in;
    run(rack, p, out);
    EXPECT_EQ(out.left, in.left);
}

// ---- Multiband ----

TEST(MultiBand, SilenceGetsNoLift) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.ottOn = true; p.ottDepth = 1.0f;
    Stereo s(24000);
    run(rack, p, s);
    // Silence lies under the level where lifting begins, so the bands keep a gain of exactly 0 dB
    // instead of a large lift.
    EXPECT_EQ(rack.multiBand.reductionLow, 0.0f);
    EXPECT_EQ(rack.multiBand.reductionMid, 0.0f);
    EXPECT_EQ(rack.multiBand.reductionHigh, 0.0f);
    for (float v : s.left) ASSERT_EQ(v, 0.0f);
}

TEST(MultiBand, QuietLowBandIsLiftedTowardItsUpwardThreshold) {
    // A constant at -50 dB sits in the low band only (the 120 Hz low-pass
    // passes it whole); lift = (-34 + 50) * (1 - 1/3.5) at depth 1.
    MultiBand mb;
    mb.prepare(48000.0);
    mb.set(true, 1.0f, 0.0f);
    const float level = std::pow(10.0f, -50.0f / 20.0f);
    Stereo s(48000);
    std::fill(s.left.begin(), s.left.end(), level);
    std::fill(s.right.begin(), s.right.end(), level);
    mb.process(s.left.data(), s.right.data(), 48000);
    // A positive value means lift and a negative one reduction. Here 16 * 0.714 gives 11.43 dB.
    EXPECT_NEAR(mb.reductionLow, 16.0 * (1.0 - 1.0 / 3.5), 0.05);
    EXPECT_NEAR(mb.reductionLow, 11.43, 0.05);
    EXPECT_EQ(mb.reductionMid, 0.0f);
    EXPECT_NEAR(toDb(s.left.back() / level), 11.43, 0.05);
}

TEST(MultiBand, LiftIsCappedAndLoudBandsAreCompressed) {
    struct Case { float depth; float levelDb; float expect; };
    // Upward: min((-34 - L) * U, 20 * depth); downward: -(L + 20) * D.
    const Case cases[] = {
        {0.2f, -55.0f, std::min((-34.0f + 55.0f) * (1.0f - 1.0f / 1.5f), 4.0f)},
        {1.0f, -10.0f, -(-10.0f + 20.0f) * (1.0f - 1.0f / 10.0f)},
        {0.5f, -25.0f, 0.0f},     // between the thresholds
        {1.0f, -65.0f, 0.0f},     // below the -60 dB floor
    };
    for (const Case& c : cases) {
        MultiBand mb;
        mb.prepare(48000.0);
        mb.set(true, c.depth, 0.0f);
        const float level = std::pow(10.0f, c.levelDb / 20.0f);
        Stereo s(48000);
        std::fill(s.left.begin(), s.left.end(), level);
        std::fill(s.right.begin(), s.right.end(), level);
        mb.process(s.left.data(), s.right.data(), 48000);
        EXPECT_NEAR(mb.reductionLow, c.expect, 0.05) << c.depth << " " << c.levelDb;
    }
}

TEST(MultiBand, DepthZeroKeepsLevelsButRaisesTheHighBand) {
    const double sr = 48000.0;
    struct Case { double hz; double gainDb; };
    // One tone falls in each band. The factor 1.12 adds 0.98 dB to the high band even at depth 0.
    const Case cases[] = {{40.0, 0.0}, {500.0, 0.0}, {12000.0, 20.0 * std::log10(1.12)}};
    for (const Case& c : cases) {
        FXRack rack;
        rack.prepare(sr);
        FXRack::Params p;
        p.ottOn = true; p.ottDepth = 0.0f;
        Stereo s = sine(24000, c.hz, sr, 0.3f);
        run(rack, p, s);
        EXPECT_NEAR(toDb(amplitudeAt(s.left, 12000, 9600, c.hz, sr) / 0.3), c.gainDb, 0.1) << c.hz;
    }
}

TEST(MultiBand, SwitchedOffFadesOutThenIsSkipped) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.ottOn = true; p.ottDepth = 1.0f;
    Stereo warm = noise(9600, 0.3f);
    run(rack, p, warm);
    p.ottOn = false;
    // 0.3 s is twenty time constants of the smoother, which leaves about 2e-9 of the starting
    // amount.
    Stereo fade = noise(14400, 0.3f, 3);
    run(rack, p, fade);
    // After the 15 ms smoother has settled the band states stay untouched.
    const float env = rack.multiBand.envelopeMid;
    Stereo in = noise(4800, 0.3f, 5);
    Stereo out = in;
    run(rack, p, out);
    EXPECT_EQ(out.left, in.left);
    // Noise would move the envelope if the bands were still computed, so exact equality shows that
    // they are skipped.
    EXPECT_EQ(rack.multiBand.envelopeMid, env);
}
