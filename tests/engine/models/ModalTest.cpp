/*
 * Checks the modal resonator bank, eight decaying sine resonators whose frequencies, levels and
 * decays are mixed from two neighbouring models. The main test compares tick with a closed-form
 * sum computed here from separate tables. The others read the bank's coefficients and state to
 * check the frequency limit, decay times, strikes and extreme settings. A strike happens when set
 * is told a note starts, or on the first set after prepare; other calls retune the bank while it
 * rings.
 */
#include "engine/models/Modal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "AllocCounter.h"

using tarnwick::model::Modal;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The resonator rows the tests check against, written out independently of
// the engine's table.
struct Row { double ratio[8]; double level[8]; double decay[8]; double scale; };
// The rows hold frequency relative to the fundamental, level, and decay relative to the
// fundamental. The last number is the fundamental's 60 dB decay time in seconds at 330 Hz and
// ratio 1.
const Row kModel0 = {{1, 3.98, 9.95, 17.6, 24.2, 31, 38.5, 46},
                     {1, 0.42, 0.16, 0.07, 0.04, 0.02, 0.01, 0.005},
                     {1, 0.3, 0.14, 0.09, 0.06, 0.05, 0.04, 0.03}, 1.1};
const Row kModel3 = {{1, 2.32, 4.25, 6.63, 9.38, 12.5, 16, 19.8},
                     {1, 0.55, 0.38, 0.22, 0.13, 0.08, 0.05, 0.03},
                     {1, 0.8, 0.6, 0.45, 0.32, 0.24, 0.18, 0.13}, 4.2};
const Row kModel4 = {{1, 2.756, 5.404, 8.933, 13.34, 18.64, 24.81, 31.87},
                     {1, 0.7, 0.5, 0.33, 0.2, 0.12, 0.07, 0.04},
                     {1, 0.78, 0.58, 0.42, 0.3, 0.22, 0.16, 0.12}, 6.0};
const Row kModel7 = {{1, 1.48, 2.06, 2.09, 2.71, 3.41, 3.46, 4.12},
                     {1, 0.72, 0.6, 0.5, 0.44, 0.3, 0.26, 0.2},
                     {1, 0.9, 0.8, 0.78, 0.62, 0.5, 0.48, 0.38}, 6.5};

// The struck bank in closed form: resonator i adds gain r^n sin(n theta).
std::vector<double> expectedOutput(const Row& a, const Row& b, double w, double hz, double ratio, double sr, int n) {
    // Decay grows as pitch falls: at 82.5 Hz, sqrt(330 / 82.5) = 2 doubles model 0's 1.1 s to 2.2
    // s. The floor of 20 Hz stops the growth and avoids dividing by zero.
    const double scale = std::sqrt(330.0 / std::max(20.0, hz)) * ratio * (a.scale + (b.scale - a.scale) * w);
    double gain[8], r[8], theta[8], sum = 0.0;
    for (int i = 0; i < 8; ++i) {
        // Frequencies mix geometrically while levels and decays mix linearly. Halfway between
        // models 3 and 4 the second resonator sits at sqrt(2.32 * 2.756) = 2.529 times the
        // fundamental.
        const double fi = hz * std::pow(a.ratio[i], 1.0 - w) * std::pow(b.ratio[i], w);
        gain[i] = fi < 0.45 * sr ? a.level[i] + (b.level[i] - a.level[i]) * w : 0.0;
        sum += gain[i];
        const double t = std::clamp((a.decay[i] + (b.decay[i] - a.decay[i]) * w) * scale, 0.01, 40.0);
        // e^-6.91 is about 0.001, so the resonator is 60 dB down after t seconds.
        r[i] = std::exp(-6.91 / (t * sr));
        theta[i] = 2.0 * kPi * std::min(fi, 0.45 * sr) / sr;
    }
    std::vector<double> y(static_cast<std::size_t>(n));
    // Starts at 1 because the bank rotates before it gives its first output; at k = 0 the sine
    // would be 0.
    for (int k = 1; k <= n; ++k) {
        double s = 0.0;
        for (int i = 0; i < 8; ++i) s += gain[i] * std::pow(r[i], k) * std::sin(k * theta[i]);
        // Dividing by the sum of the levels keeps a struck bank within 0.85. The floor of 0.001
        // covers a bank whose levels are all zero.
        y[static_cast<std::size_t>(k - 1)] = 0.85 / std::max(0.001, sum) * s;
    }
    return y;
}

// One setting of the bank and the mix it should lead to. Morph times 7 gives the lower model and
// the weight: 0.5 gives 3.5, so models 3 and 4 at w = 0.5, while 1.0 gives model 7 alone.
struct MixCase {
    const char* what;
    float morph;
    const Row* a;
    const Row* b;
    double w;
    float hz;
    float ratio;
    double sr;
};

class ModalMix : public ::testing::TestWithParam<MixCase> {};

TEST_P(ModalMix, StruckBankRingsAsTheMixedModelPredicts) {
    const MixCase c = GetParam();
    Modal m;
    m.prepare(c.sr);
    m.set(c.hz, c.morph, c.ratio, true);
    const int n = 3000;
    const auto want = expectedOutput(*c.a, *c.b, c.w, c.hz, c.ratio, c.sr, n);
    double err = 0.0, peak = 0.0;
    for (int k = 0; k < n; ++k) {
        const float y = m.tick();
        err = std::max(err, std::fabs(y - want[static_cast<std::size_t>(k)]));
        peak = std::max(peak, std::fabs(want[static_cast<std::size_t>(k)]));
    }
    // Makes sure the prediction itself has sound in it; an error measured against near silence
    // would prove nothing.
    EXPECT_GT(peak, 0.05);
    EXPECT_LT(err, 2e-3 * std::max(1.0, peak)) << c.what;
}

// In the last case the limit of 21.6 kHz removes just the top resonator, at 4.12 * 6000 = 24720
// Hz; the seventh, at 20760 Hz, still sounds.
INSTANTIATE_TEST_SUITE_P(
    Models, ModalMix,
    ::testing::Values(MixCase{"model 0 alone", 0.0f, &kModel0, &kModel0, 0.0, 262.0f, 1.0f, 96000.0},
                      MixCase{"models 3 and 4 equally", 0.5f, &kModel3, &kModel4, 0.5, 330.0f, 1.0f, 96000.0},
                      MixCase{"model 7 alone", 1.0f, &kModel7, &kModel7, 0.0, 440.0f, 2.0f, 48000.0},
                      MixCase{"models 3 and 4, short decays", 0.5f, &kModel3, &kModel4, 0.5, 1000.0f, 0.1f, 48000.0},
                      // 5 kHz at 48 kHz: only the first two resonators lie
                      // below 21.6 kHz; the rest fall silent and leave outScale.
                      MixCase{"model 0 above the limit", 0.0f, &kModel0, &kModel0, 0.0, 5000.0f, 1.0f, 48000.0},
                      MixCase{"model 7 above the limit", 1.0f, &kModel7, &kModel7, 0.0, 6000.0f, 1.0f, 48000.0}));

TEST(Modal, ResonatorsAtOrAboveTheLimitFallSilentAndLeaveTheScale) {
    Modal m;
    m.prepare(48000.0);
    m.set(5000.0f, 0.0f, 1.0f, true);
    // The second resonator lies at 3.98 * 5000 = 19900 Hz, under 21600, and the third at 49750 Hz.
    // The levels that remain add up to 1.42.
    EXPECT_NEAR(m.gain[0], 1.0f, 1e-6f);
    EXPECT_NEAR(m.gain[1], 0.42f, 1e-6f);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(m.gain[i], 0.0f) << i;
    EXPECT_NEAR(m.outScale, 0.85f / 1.42f, 1e-6f);

    // Exactly at the limit counts as above it.
    m.set(21600.0f, 0.0f, 1.0f, true);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.gain[i], 0.0f) << i;
    float peak = 0.0f;
    for (int k = 0; k < 512; ++k) peak = std::max(peak, std::fabs(m.tick()));
    // With no level left the scale is 0.85 / 0.001 = 850, so the state has to be exactly zero for
    // silence.
    EXPECT_EQ(peak, 0.0f);
}

TEST(Modal, ResonatorsPushedPastTheLimitWhileRingingFallSilent) {
    // A ringing bank glided up until every resonator passes 0.45 of the rate
    // goes quiet instead of ringing on through a scale of 0.85 / 0.001.
    Modal m;
    m.prepare(48000.0);
    // A ratio of 4 lengthens the decays, so the bank is still ringing when it is pushed past the
    // limit.
    m.set(220.0f, 0.4f, 4.0f, true);
    for (int k = 0; k < 2000; ++k) m.tick();
    m.set(30000.0f, 0.4f, 4.0f, false);
    for (int k = 0; k < 64; ++k) EXPECT_EQ(m.tick(), 0.0f) << k;

    // Part of the bank past the limit: what remains is the audible part.
    m.set(220.0f, 0.0f, 1.0f, true);
    for (int k = 0; k < 100; ++k) m.tick();
    m.set(3000.0f, 0.0f, 1.0f, false); // resonators 3 and up silenced
    for (int i = 3; i < 8; ++i) EXPECT_EQ(m.re[i], 0.0f);
    float peak = 0.0f;
    for (int k = 0; k < 2000; ++k) peak = std::max(peak, std::fabs(m.tick()));
    // Each remaining resonator stays within the level it was struck at, and the scale divides by
    // the sum of those levels, hence the bound.
    EXPECT_LE(peak, 0.85f);
}

TEST(Modal, MorphMixesNeighbouringModelsLevelsAndFrequencies) {
    Modal m;
    m.prepare(96000.0);
    struct Case { float morph; const Row* a; const Row* b; double w; };
    const Case cases[] = {{0.5f, &kModel3, &kModel4, 0.5}, {1.0f, &kModel7, &kModel7, 0.0},
                          {3.5f / 7.0f, &kModel3, &kModel4, 0.5}, {0.0f, &kModel0, &kModel0, 0.0}};
    for (const Case& c : cases) {
        // At 100 Hz the highest resonator reaches 4600 Hz, far below the limit, so no level is cut
        // and no frequency held back.
        m.set(100.0f, c.morph, 1.0f, true);
        for (int i = 0; i < 8; ++i) {
            const double level = c.a->level[i] + (c.b->level[i] - c.a->level[i]) * c.w;
            const double hz = 100.0 * std::sqrt(std::pow(c.a->ratio[i], 2.0 * (1.0 - c.w)) * std::pow(c.b->ratio[i], 2.0 * c.w));
            EXPECT_NEAR(m.gain[i], level, 1e-5) << c.morph << " " << i;
            // The angle of the rotation coefficients is the phase step per sample. atan2 ignores a
            // factor common to both, so the reading does not depend on the decay.
            EXPECT_NEAR(std::atan2(m.sinR[i], m.cosR[i]) * 96000.0 / (2.0 * kPi), hz, 1e-3 * hz) << c.morph << " " << i;
        }
    }
}

TEST(Modal, DecayScaleStopsFallingAt20Hz) {
    Modal a, b, c;
    for (Modal* m : {&a, &b, &c}) m->prepare(48000.0);
    a.set(20.0f, 0.3f, 1.0f, true);
    b.set(8.0f, 0.3f, 1.0f, true);
    c.set(40.0f, 0.3f, 1.0f, true);
    for (int i = 0; i < 8; ++i) {
        // 8 Hz is treated as 20 Hz in the decay scale, so the factors must be identical and not
        // just close.
        EXPECT_EQ(a.decay[i], b.decay[i]) << i;
        EXPECT_LT(c.decay[i], a.decay[i]) << i; // higher up decays sooner
    }
}

TEST(Modal, DecayTimesMeasuredOnTheFundamental) {
    // Model 0, fundamental resonator: 1.1 s at 330 Hz and ratio 1, scaled by
    // the ratio and by sqrt(330 / f); 40 s at most, 10 ms at least.
    struct Case { float hz; float ratio; double t60; };
    // The fourth case would come to sqrt(330 / 20) * 1.1 * 20 = 89 s and is held at 40. The last
    // is sqrt(0.1) * 1.1 * 0.1 = 0.0348 s.
    const Case cases[] = {{330.0f, 1.0f, 1.1}, {330.0f, 3.0f, 3.3}, {82.5f, 1.0f, 2.2}, {20.0f, 20.0f, 40.0},
                          {3300.0f, 0.1f, 0.0348}};
    const double sr = 48000.0;
    for (const Case& c : cases) {
        Modal m;
        m.prepare(sr);
        m.set(c.hz, 0.0f, c.ratio, true);
        // The fundamental's envelope, read from its resonator state.
        const int n = static_cast<int>(std::min(c.t60, 0.5) * sr);
        // Long decays are measured over their first 0.5 s and extended. At 1.1 s the level is down
        // 27.3 dB by then, and 60 * 0.5 / 27.3 gives 1.1 again.
        for (int k = 0; k < n; ++k) m.tick();
        const double level = std::hypot(m.re[0], m.im[0]) / m.gain[0];
        const double t60 = -60.0 * (n / sr) / (20.0 * std::log10(level));
        EXPECT_NEAR(t60, c.t60, 0.03 * c.t60) << c.hz << " " << c.ratio;
    }
}

TEST(Modal, NoteStartStrikesAfreshAndOtherwiseKeepsRinging) {
    Modal fresh, m;
    fresh.prepare(48000.0);
    m.prepare(48000.0);
    // This bank is struck but not ticked until the comparison at the end, so it holds the pure
    // strike state.
    fresh.set(220.0f, 0.6f, 1.0f, true);
    m.set(220.0f, 0.6f, 1.0f, true);
    for (int k = 0; k < 1000; ++k) m.tick();
    // A control update without a note start keeps the running state.
    const float re3 = m.re[3];
    m.set(330.0f, 0.6f, 1.0f, false);
    EXPECT_EQ(m.re[3], re3);
    // A note start cuts what rings and starts from the strike state.
    m.set(220.0f, 0.6f, 1.0f, true);
    // Exact equality shows that nothing of the earlier ringing or the 330 Hz retune survives a
    // strike.
    for (int k = 0; k < 256; ++k) ASSERT_EQ(m.tick(), fresh.tick()) << k;
}

// The note start flag is false here, yet the bank must sound: without a strike it would have no
// state to ring from. prepare clears both the state and the flag, so the next set strikes again.
TEST(Modal, FirstSetAfterPrepareStrikes) {
    Modal m;
    m.prepare(48000.0);
    m.set(440.0f, 0.2f, 1.0f, false);
    EXPECT_TRUE(m.initialised);
    float peak = 0.0f;
    for (int k = 0; k < 256; ++k) peak = std::max(peak, std::fabs(m.tick()));
    EXPECT_GT(peak, 0.1f);
    m.prepare(48000.0);
    EXPECT_FALSE(m.initialised);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.re[i], 0.0f);
}

TEST(Modal, NoAllocationAfterPrepare) {
    Modal m;
    m.prepare(96000.0);
    float acc = 0.0f;
    {
        // The guard opens after prepare and covers control updates, strikes and ticks over a sweep
        // of pitch and morph.
        sorvane::test::AllocGuard g;
        for (int i = 0; i < 8192; ++i) {
            if (i % 32 == 0) m.set(50.0f + i, i / 8192.0f, 1.0f, i % 2048 == 0);
            acc += m.tick();
        }
        EXPECT_EQ(g.count(), 0u);
    }
    EXPECT_TRUE(std::isfinite(acc));
}

TEST(Modal, StaysFiniteAndBoundedAcrossExtremeSettings) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float freqs[] = {-inf, -1e30f, -5.0f, 0.0f, 1e-30f, 19.0f, 440.0f, 19999.0f, 86399.0f, 1e9f, inf, nan};
    const float morphs[] = {-3.0f, 0.0f, 0.5f, 6.0f / 7.0f, 1.0f, 9.0f, nan, inf};
    const float ratios[] = {-1.0f, 0.0f, 0.1f, 20.0f, 1e6f, nan, inf};
    for (double sr : {44100.0, 96000.0, 192000.0}) {
        Modal m;
        m.prepare(sr);
        bool finite = true;
        float peak = 0.0f;
        for (float f : freqs)
            for (float mo : morphs)
                for (float r : ratios) {
                    for (int i = 0; i < 64; ++i) {
                        // Strikes happen just at morph 0.5, besides the first set after prepare.
                        // The other settings hit a bank that is still ringing, which is the harder
                        // case.
                        if (i % 32 == 0) m.set(f, mo, r, i == 0 && mo == 0.5f);
                        const float y = m.tick();
                        finite = finite && std::isfinite(y);
                        // std::max keeps the old peak when y is NaN, so the peak cannot reveal
                        // one; the separate flag does.
                        peak = std::max(peak, std::fabs(y));
                    }
                    for (int i = 0; i < 8; ++i) {
                        // A factor of 1 or more would let the state grow or ring without end. The
                        // comparison is false for NaN too, so a NaN factor also fails here.
                        ASSERT_LT(m.decay[i], 1.0f);
                        ASSERT_TRUE(std::isfinite(m.cosR[i]) && std::isfinite(m.sinR[i]));
                    }
                }
        EXPECT_TRUE(finite) << sr;
        // A fresh strike peaks below 0.85; a bank re-mixed while it rings may
        // rise above that (the scale follows the new levels), but not far.
        EXPECT_LE(peak, 2.0f) << sr;
        // Rules out a bank that passes the bounds by staying silent.
        EXPECT_GT(peak, 0.0f);
    }
}

} // namespace
