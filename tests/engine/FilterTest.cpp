#include "FastMath.h"
#include "Filter.h"
#include "Rng.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using tarnwick::Filter;

constexpr double kRate = 96000.0;
constexpr double kTwoPi = 6.283185307179586476925;

// Steady-state gain of the filter for a sine at hz (left channel; the right
// channel gets the inverted sine and must give the inverted result).
double sineGain(int type, float cutoff, float res, double hz, float drive = 0.0f, double amp = 0.1) {
    Filter f;
    f.prepare(kRate);
    f.clearState();
    const int settle = static_cast<int>(kRate * 0.25);
    const int periods = std::max(1, static_cast<int>(0.1 * hz));
    const int n = static_cast<int>(std::round(periods * kRate / hz));
    double re = 0, im = 0;
    for (int i = 0; i < settle + n; ++i) {
        if (i % 32 == 0) f.set(type, cutoff, res, drive);
        const double ph = kTwoPi * hz * i / kRate;
        float l = static_cast<float>(amp * std::sin(ph));
        float r = -l;
        f.tickStereo(l, r);
        EXPECT_FLOAT_EQ(r, -l);
        if (i >= settle) {
            re += l * std::sin(ph);
            im += l * std::cos(ph);
        }
    }
    return 2.0 * std::sqrt(re * re + im * im) / n / amp;
}

// ---------------------------------------------------------------------------
// Fast base-2 exponential (the per-sample cutoff conversion)

TEST(FastExp2, WithinOneMillionthRelativeOverTheFilterRange) {
    double worst = 0;
    for (int i = 0; i <= 400000; ++i) {
        const float x = static_cast<float>(-16.0 + 32.0 * i / 400000);
        const double exact = std::exp2(static_cast<double>(x));
        worst = std::max(worst, std::fabs(tarnwick::fastmath::exp2(x) - exact) / exact);
    }
    EXPECT_LT(worst, 1e-6);
    EXPECT_EQ(tarnwick::fastmath::exp2(0.0f), 1.0f);
    EXPECT_EQ(tarnwick::fastmath::exp2(3.0f), 8.0f);
    EXPECT_EQ(tarnwick::fastmath::exp2(-2.0f), 0.25f);
}

// ---------------------------------------------------------------------------
// Settings

TEST(Filter, ResonanceDriveAndCutoffAreHeldInRange) {
    Filter f;
    f.prepare(kRate);
    f.set(0, 1000.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.damping, 0.06f);
    EXPECT_FLOAT_EQ(f.driveGain, 12.0f);
    EXPECT_FLOAT_EQ(f.driveComp, 1.0f / std::sqrt(12.0f));
    f.set(0, 5.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(f.damping, 2.0f);
    EXPECT_FLOAT_EQ(f.driveGain, 1.0f);
    EXPECT_FLOAT_EQ(f.targetPitch, std::log2(20.0f / 440.0f));
    f.set(0, 90000.0f, 2.0f, 5.0f);
    EXPECT_FLOAT_EQ(f.targetPitch, std::log2(0.245f * 96000.0f / 440.0f));
    EXPECT_FLOAT_EQ(f.damping, 0.06f);
    EXPECT_FLOAT_EQ(f.driveGain, 12.0f);
    f.set(0, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
          std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(f.targetPitch, std::log2(20.0f / 440.0f));
    EXPECT_FLOAT_EQ(f.damping, 2.0f);
    EXPECT_FLOAT_EQ(f.driveGain, 1.0f);
}

TEST(Filter, DriveZeroLeavesTheSignalUntouchedDriveOneShapesAndCompensates) {
    // "HP" far below the signal passes it nearly unchanged, so the drive stage shows.
    for (float x : {0.01f, 0.2f, 0.5f}) {
        Filter a, b;
        a.prepare(kRate);
        b.prepare(kRate);
        a.set(Filter::kHp, 20.0f, 0.0f, 0.0f);
        b.set(Filter::kHp, 20.0f, 0.0f, 1.0f);
        a.pitch = a.targetPitch;  // skip the glide from 1000 Hz
        b.pitch = b.targetPitch;
        // Step input: the first output of an HP at 20 Hz is almost the input.
        float la = x, ra = x, lb = x, rb = x;
        a.tickStereo(la, ra);
        b.tickStereo(lb, rb);
        const float z = std::min(12.0f * x, 4.97f);
        const float shaped = z * (27 + z * z) / (27 + 9 * z * z) / std::sqrt(12.0f);
        EXPECT_NEAR(la / x, 1.0, 2e-3) << x;
        EXPECT_NEAR(lb / shaped, 1.0, 2e-3) << x;
    }
}

TEST(Filter, CutoffGlidesWithAThreeMillisecondConstantFrom1000Hz) {
    Filter f;
    f.prepare(kRate);
    EXPECT_FLOAT_EQ(f.pitch, std::log2(1000.0f / 440.0f));
    f.set(Filter::kLp12, 8000.0f, 0.0f, 0.0f);
    const int n = static_cast<int>(0.003 * kRate);
    for (int i = 0; i < n; ++i) {
        float l = 0, r = 0;
        f.tickStereo(l, r);
    }
    const double start = std::log2(1000.0 / 440.0), target = std::log2(8000.0 / 440.0);
    EXPECT_NEAR(f.pitch, target + (start - target) * std::exp(-1.0), 1e-3);
}

TEST(Filter, ClearStateKeepsCutoffAndSettings) {
    Filter f;
    f.prepare(kRate);
    f.set(Filter::kCombPlus, 300.0f, 0.8f, 0.4f);
    for (int i = 0; i < 2000; ++i) {
        float l = 0.5f, r = -0.5f;
        f.tickStereo(l, r);
    }
    const float pitch = f.pitch, damping = f.damping;
    f.clearState();
    EXPECT_EQ(f.pitch, pitch);
    EXPECT_EQ(f.damping, damping);
    EXPECT_EQ(f.type, Filter::kCombPlus);
    // Silence in, silence out: no state survived.
    for (int i = 0; i < 4000; ++i) {
        float l = 0, r = 0;
        f.tickStereo(l, r);
        ASSERT_EQ(l, 0.0f) << i;
        ASSERT_EQ(r, 0.0f) << i;
    }
}

// ---------------------------------------------------------------------------
// Responses measured on sines

struct GainCase {
    const char* name;
    int type;
    float cutoff;
    float res;
    double hz;
    double lo;
    double hi;
};

class FilterGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(FilterGain, SineGainInExpectedRange) {
    const GainCase& c = GetParam();
    const double g = sineGain(c.type, c.cutoff, c.res, c.hz);
    EXPECT_GE(g, c.lo) << c.name;
    EXPECT_LE(g, c.hi) << c.name;
}

const GainCase kGainCases[] = {
    // State-variable types: k = 2 at resonance 0, so |H| at the cutoff is 1/k.
    {"LP12 passband", Filter::kLp12, 2000.0f, 0.0f, 100.0, 0.99, 1.01},
    {"LP12 at cutoff", Filter::kLp12, 2000.0f, 0.0f, 2000.0, 0.49, 0.51},
    {"LP12 octave above", Filter::kLp12, 2000.0f, 0.0f, 8000.0, 0.04, 0.08},
    {"LP12 resonant peak", Filter::kLp12, 2000.0f, 1.0f, 2000.0, 15.0, 18.0},
    {"LP24 at cutoff", Filter::kLp24, 2000.0f, 0.0f, 2000.0, 0.24, 0.26},
    {"LP24 two octaves above", Filter::kLp24, 2000.0f, 0.0f, 8000.0, 0.0, 0.005},
    {"BP centre res 0", Filter::kBp, 1500.0f, 0.0f, 1500.0, 0.99, 1.01},
    {"BP centre res 0.5", Filter::kBp, 1500.0f, 0.5f, 1500.0, 0.99, 1.01},
    {"BP centre res 1", Filter::kBp, 1500.0f, 1.0f, 1500.0, 0.98, 1.02},
    {"BP off centre res 1", Filter::kBp, 1500.0f, 1.0f, 3000.0, 0.0, 0.05},
    {"HP stopband", Filter::kHp, 2000.0f, 0.0f, 100.0, 0.0, 0.005},
    {"HP passband", Filter::kHp, 2000.0f, 0.0f, 20000.0, 0.98, 1.02},
    {"NOTCH centre", Filter::kNotch, 2000.0f, 0.0f, 2000.0, 0.0, 0.01},
    {"NOTCH passband", Filter::kNotch, 2000.0f, 0.0f, 200.0, 0.98, 1.01},
    // Unknown types pass the signal through.
    {"type 8", 8, 200.0f, 1.0f, 3000.0, 0.9999, 1.0001},
    {"type -1", -1, 200.0f, 1.0f, 3000.0, 0.9999, 1.0001},
    {"type INT_MIN", INT_MIN, 200.0f, 1.0f, 3000.0, 0.9999, 1.0001},
};
INSTANTIATE_TEST_SUITE_P(Types, FilterGain, ::testing::ValuesIn(kGainCases));

TEST(Filter, CombPlusPeaksExactlyAtItsCutoffDespiteTheLoopLowPass) {
    // At 100 Hz and 96 kHz the delay is 960 samples minus the loop filter's
    // phase delay (about 7 samples); uncorrected it would peak near 99.3 Hz.
    const double at = sineGain(Filter::kCombPlus, 100.0f, 1.0f, 100.0);
    EXPECT_GT(at, sineGain(Filter::kCombPlus, 100.0f, 1.0f, 99.6));
    EXPECT_GT(at, sineGain(Filter::kCombPlus, 100.0f, 1.0f, 100.4));
    EXPECT_GT(at, 5 * sineGain(Filter::kCombPlus, 100.0f, 1.0f, 150.0));
    EXPECT_GT(sineGain(Filter::kCombPlus, 100.0f, 1.0f, 300.0), 5 * sineGain(Filter::kCombPlus, 100.0f, 1.0f, 250.0));
}

TEST(Filter, CombMinusResonatesAtOddMultiplesOfHalfTheCutoff) {
    const double g50 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 50.0);
    const double g100 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 100.0);
    const double g150 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 150.0);
    const double g200 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 200.0);
    EXPECT_GT(g50, 5 * g100);
    EXPECT_GT(g150, 5 * g100);
    EXPECT_GT(g150, 5 * g200);
}

TEST(Filter, FormantMovesFromTheFirstToTheLastVowel) {
    // At 200 Hz or lower: formants near 320 and 800 Hz; at 4 kHz or higher:
    // near 320 and 2500 Hz.
    for (float low : {200.0f, 50.0f}) {
        for (float high : {4000.0f, 15000.0f}) {
            EXPECT_GT(sineGain(Filter::kFormant, low, 0.8f, 800.0), 3 * sineGain(Filter::kFormant, high, 0.8f, 800.0));
            EXPECT_GT(sineGain(Filter::kFormant, high, 0.8f, 2500.0), 3 * sineGain(Filter::kFormant, low, 0.8f, 2500.0));
            const double a = sineGain(Filter::kFormant, low, 0.8f, 320.0);
            const double b = sineGain(Filter::kFormant, high, 0.8f, 320.0);
            EXPECT_NEAR(a / b, 1.0, 0.05);
        }
    }
    // The second formant peaks where the table puts it.
    const double peak = sineGain(Filter::kFormant, 4000.0f, 1.0f, 2500.0);
    EXPECT_GT(peak, sineGain(Filter::kFormant, 4000.0f, 1.0f, 2300.0));
    EXPECT_GT(peak, sineGain(Filter::kFormant, 4000.0f, 1.0f, 2700.0));
}

// ---------------------------------------------------------------------------
// Robustness

TEST(Filter, ExtremeSettingsStayFiniteForEveryType) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float cutoffs[] = {5.0f, 20.0f, 110.0f, 1000.0f, 12000.0f, 30000.0f, 1e9f, -inf, inf, nan};
    for (double rate : {44100.0, 96000.0, 192000.0}) {
        for (int type = -1; type <= 8; ++type) {
            Filter f;
            f.prepare(rate);
            f.clearState();
            tarnwick::Rng rng;
            rng.seed(static_cast<unsigned>(type + 10));
            double peak = 0;
            for (float cutoff : cutoffs) {
                for (int i = 0; i < 1024; ++i) {
                    if (i % 32 == 0) f.set(type, cutoff, 1.0f, 1.0f);
                    // Loud noise with occasional large impulses.
                    float l = 8.0f * rng.bipolar() + (i % 97 == 0 ? 1000.0f : 0.0f);
                    float r = 8.0f * rng.bipolar() - (i % 89 == 0 ? 1000.0f : 0.0f);
                    f.tickStereo(l, r);
                    ASSERT_TRUE(std::isfinite(l) && std::isfinite(r))
                        << "type " << type << " cutoff " << cutoff << " rate " << rate;
                    peak = std::max({peak, std::fabs(static_cast<double>(l)), std::fabs(static_cast<double>(r))});
                }
            }
            if (type >= 0 && type <= 7) {
                EXPECT_LT(peak, 200.0) << "type " << type << " rate " << rate;
            }
        }
    }
}

TEST(Filter, BlockProcessingMatchesSampleBySample) {
    // The block path evaluates the cutoff smoothing in closed form, so the
    // two agree to float rounding, not bit for bit.
    const int lengths[] = {1, 3, 4, 7, 32, 70, 129, 32, 32, 32};
    for (int type = -1; type <= 8; ++type) {
        for (float drive : {0.0f, 0.7f}) {
            Filter a, b;
            a.prepare(kRate);
            b.prepare(kRate);
            tarnwick::Rng rng;
            rng.seed(static_cast<unsigned>(type + 77));
            std::vector<float> l(256), r(256);
            int block = 0;
            double worst = 0;
            for (int n : lengths) {
                const float cutoff = 60.0f * std::pow(2.0f, static_cast<float>(block++ % 9));
                a.set(type, cutoff, 0.3f + 0.1f * (block % 7), drive);
                b.set(type, cutoff, 0.3f + 0.1f * (block % 7), drive);
                for (int i = 0; i < n; ++i) {
                    l[static_cast<size_t>(i)] = 3.0f * rng.bipolar();
                    r[static_cast<size_t>(i)] = rng.bipolar();
                }
                std::vector<float> bl(l.begin(), l.begin() + n), br(r.begin(), r.begin() + n);
                for (int i = 0; i < n; ++i) a.tickStereo(l[static_cast<size_t>(i)], r[static_cast<size_t>(i)]);
                b.processBlock(bl.data(), br.data(), n);
                for (int i = 0; i < n; ++i) {
                    const size_t k = static_cast<size_t>(i);
                    worst = std::max({worst, std::fabs(l[k] - bl[k]) / (1.0 + std::fabs(l[k])),
                                      std::fabs(r[k] - br[k]) / (1.0 + std::fabs(r[k]))});
                }
            }
            EXPECT_LT(worst, 2e-5) << "type " << type << " drive " << drive;
            EXPECT_NEAR(a.pitch, b.pitch, 1e-5);
            if (type < 0 || type > 7) {
                EXPECT_EQ(worst, 0.0);
            }
        }
    }
}

TEST(Filter, SetTickAndClearDoNotAllocate) {
    for (int type = 0; type < Filter::kTypeCount; ++type) {
        Filter f;
        f.prepare(kRate);
        std::size_t count = 0;
        {
            sorvane::test::AllocGuard g;
            for (int block = 0; block < 8; ++block) {
                if (block == 4) f.clearState();
                f.set(type, 200.0f * (block + 1), 0.5f, 0.5f);
                for (int i = 0; i < 32; ++i) {
                    float l = 0.3f, r = -0.2f;
                    f.tickStereo(l, r);
                }
                float bl[32] = {0.1f}, br[32] = {-0.4f};
                f.processBlock(bl, br, 32);
            }
            count = g.count();
        }
        EXPECT_EQ(count, 0u) << "type " << type;
    }
}

TEST(Filter, PrepareAgainKeepsLinesAndClearsThem) {
    Filter f;
    f.prepare(kRate);
    const float* before = f.combLeft.data();
    const std::size_t size = f.combLeft.size();
    EXPECT_GE(size, static_cast<std::size_t>(kRate / 16 + 8));
    EXPECT_EQ(size & (size - 1), 0u);
    f.set(Filter::kCombMinus, 500.0f, 0.9f, 0.0f);
    for (int i = 0; i < 3000; ++i) {
        float l = 1.0f, r = 1.0f;
        f.tickStereo(l, r);
    }
    EXPECT_TRUE(f.dirty);
    f.prepare(kRate);
    EXPECT_EQ(f.combLeft.data(), before);
    EXPECT_FALSE(f.dirty);
    for (float v : f.combLeft) ASSERT_EQ(v, 0.0f);
    for (float v : f.combRight) ASSERT_EQ(v, 0.0f);
}

TEST(Filter, LongCombRunKeepsItsWritePositionInsideTheLine) {
    Filter f;
    f.prepare(kRate);
    f.set(Filter::kCombPlus, 440.0f, 0.5f, 0.0f);
    for (int i = 0; i < 20000; ++i) {
        float l = (i % 200) < 100 ? 0.2f : -0.2f, r = l;
        f.tickStereo(l, r);
        ASSERT_GE(f.writeIndex, 0);
        ASSERT_LE(f.writeIndex, f.mask);
    }
}

} // namespace
