/*
 * Checks a stereo filter with several types by its settings, its measured response, its agreement
 * with plain equations and its stability. Tests call prepare, then set, then process samples,
 * often repeating set at block starts. A set call stores a target pitch and the sample calls glide
 * towards it, so sineGain waits before it measures. ReferenceFilter repeats the equations in
 * double precision and runs on the same noise as the Filter, while other tests compare tickStereo,
 * processBlock, processPair and beginChunk with one another at several SIMD levels. Samples are
 * overwritten in place, so comparisons copy the input first.
 */
#include "engine/FastMath.h"
#include "engine/Filter.h"
#include "SimdLevels.h"
#include "engine/Rng.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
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
    // A quarter of a second is 24000 samples, which leaves the 3 ms cutoff glide far behind before
    // the measurement starts.
    const int settle = static_cast<int>(kRate * 0.25);
    // Measuring over whole periods keeps the sine and cosine sums from leaking into each other.
    // 100 Hz gives 10 periods in 9600 samples; 99.6 Hz gives 9 periods, rounded to 8675 samples.
    // Below 10 Hz one period is still used.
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
        // Multiplying by sine and cosine at the input frequency picks out that frequency at
        // whatever phase the filter gives it, and other frequencies average out.
        if (i >= settle) {
            re += l * std::sin(ph);
            im += l * std::cos(ph);
        }
    }
    // An output of A * sin(ph) sums to re = A * n / 2 and im = 0, so the result is A / amp. Taking
    // the root of both squares makes it independent of phase.
    return 2.0 * std::sqrt(re * re + im * im) / n / amp;
}

// ---------------------------------------------------------------------------
// Fast base-2 exponential (the per-sample cutoff conversion)

TEST(FastExp2, WithinOneMillionthRelativeOverTheFilterRange) {
    double worst = 0;
    for (int i = 0; i <= 400000; ++i) {
        const float x = static_cast<float>(-16.0 + 32.0 * i / 400000);
        // The exact value is taken at the already rounded float x, so the rounding of x does not
        // count as an error of exp2.
        const double exact = std::exp2(static_cast<double>(x));
        worst = std::max(worst, std::fabs(tarnwick::fastmath::exp2(x) - exact) / exact);
    }
    EXPECT_LT(worst, 1e-6);
    // Whole octaves must come out exact, not merely within the tolerance above.
    EXPECT_EQ(tarnwick::fastmath::exp2(0.0f), 1.0f);
    EXPECT_EQ(tarnwick::fastmath::exp2(3.0f), 8.0f);
    EXPECT_EQ(tarnwick::fastmath::exp2(-2.0f), 0.25f);
}

// ---------------------------------------------------------------------------
// Settings

TEST(Filter, ResonanceDriveAndCutoffAreHeldInRange) {
    Filter f;
    f.prepare(kRate);
    // Resonance 1 would give a damping of 2 * (1 - 0.985) = 0.03, which is held at 0.06. Drive 1
    // gives a gain of 1 + 11 = 12.
    f.set(0, 1000.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(f.damping, 0.06f);
    EXPECT_FLOAT_EQ(f.driveGain, 12.0f);
    EXPECT_FLOAT_EQ(f.driveComp, 1.0f / std::sqrt(12.0f));
    f.set(0, 5.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(f.damping, 2.0f);
    EXPECT_FLOAT_EQ(f.driveGain, 1.0f);
    // Pitch counts octaves from 440 Hz. The 5 Hz request is raised to 20 Hz, and the 90000 Hz one
    // below is lowered to 0.245 of the sample rate, 23520 Hz.
    EXPECT_FLOAT_EQ(f.targetPitch, std::log2(20.0f / 440.0f));
    f.set(0, 90000.0f, 2.0f, 5.0f);
    EXPECT_FLOAT_EQ(f.targetPitch, std::log2(0.245f * 96000.0f / 440.0f));
    EXPECT_FLOAT_EQ(f.damping, 0.06f);
    EXPECT_FLOAT_EQ(f.driveGain, 12.0f);
    // NaN must land on the lower bound of each setting. Left in place, it would spread into the
    // pitch glide and stay there, since a sum with NaN is NaN.
    f.set(0, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
          std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(f.targetPitch, std::log2(20.0f / 440.0f));
    EXPECT_FLOAT_EQ(f.damping, 2.0f);
    EXPECT_FLOAT_EQ(f.driveGain, 1.0f);
}

// Settings made from resonance and drive are kept while both repeat: a
// filter set again and again, with one of the two changing now and then,
// and with the type changing under them, holds what a filter set once to
// the same values holds.
TEST(Filter, RepeatedSetHoldsWhatOneSetGives) {
    struct Row {
        int type;
        float res, drive;
    };
    // -0.0f and 0.0f compare equal although their bits differ, so settings kept from one of these
    // rows may serve the other and must still match a fresh filter.
    const Row rows[] = {{1, 0.3f, 0.0f}, {1, 0.3f, 0.0f}, {1, 0.7f, 0.0f}, {1, 0.7f, 0.5f}, {1, 0.3f, 0.5f},
                        {7, 0.3f, 0.5f}, {7, 0.9f, 0.5f}, {5, 0.9f, 0.5f}, {6, 0.9f, 0.2f}, {2, 0.9f, 0.2f},
                        {2, -0.0f, 0.2f}, {2, 0.0f, 0.2f}, {0, 0.0f, 1.0f}};
    Filter f;
    f.prepare(kRate);
    float hz = 300.0f;
    for (const Row& row : rows) {
        for (int k = 0; k < 3; ++k) {
            // The cutoff changes on each call while resonance and drive repeat. 300 * 1.3^17 is
            // about 25950, so from the 17th call on it is held at 23520 Hz.
            hz *= 1.3f;
            f.set(row.type, hz, row.res, row.drive);
            Filter once;
            once.prepare(kRate);
            once.set(row.type, hz, row.res, row.drive);
            // Exact equality, because kept values must be the very ones a fresh computation gives,
            // with no drift over repeated calls.
            ASSERT_EQ(f.damping, once.damping) << row.type << " " << row.res << " " << row.drive;
            ASSERT_EQ(f.driveGain, once.driveGain) << row.type << " " << row.res << " " << row.drive;
            ASSERT_EQ(f.driveComp, once.driveComp) << row.type << " " << row.res << " " << row.drive;
            ASSERT_EQ(f.targetPitch, once.targetPitch);
            // The step from {1, 0.3, 0.5} to {7, 0.3, 0.5} changes the type alone. The formant
            // setting must be right there even though neither resonance nor drive has moved.
            if (row.type == Filter::kFormant) {
                ASSERT_EQ(f.formantDamping, once.formantDamping);
            }
            if (row.type == Filter::kCombPlus || row.type == Filter::kCombMinus) {
                ASSERT_EQ(f.combFeedback, once.combFeedback);
                ASSERT_EQ(f.combGain, once.combGain);
                ASSERT_EQ(f.loopCoef, once.loopCoef);
                ASSERT_EQ(f.phaseDelay, once.phaseDelay);
            }
        }
    }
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
        // The expected curve is gain 12, clip at 4.97, rational shape, then division by sqrt(12).
        // For x = 0.2, z is 2.4 and shaped is about 0.288; for x = 0.5, z is clipped to 4.97 and
        // shaped is about 0.298.
        const float z = std::min(12.0f * x, 4.97f);
        const float shaped = z * (27 + z * z) / (27 + 9 * z * z) / std::sqrt(12.0f);
        // At 20 Hz with a damping of 2 the first output falls short of the input by about 0.13
        // percent, inside the 0.2 percent allowed here.
        EXPECT_NEAR(la / x, 1.0, 2e-3) << x;
        EXPECT_NEAR(lb / shaped, 1.0, 2e-3) << x;
    }
}

TEST(Filter, CutoffGlidesWithAThreeMillisecondConstantFrom1000Hz) {
    Filter f;
    f.prepare(kRate);
    EXPECT_FLOAT_EQ(f.pitch, std::log2(1000.0f / 440.0f));
    f.set(Filter::kLp12, 8000.0f, 0.0f, 0.0f);
    // One time constant, 288 samples at 96 kHz.
    const int n = static_cast<int>(0.003 * kRate);
    for (int i = 0; i < n; ++i) {
        float l = 0, r = 0;
        f.tickStereo(l, r);
    }
    const double start = std::log2(1000.0 / 440.0), target = std::log2(8000.0 / 440.0);
    // The glide is exponential in octaves, not in hertz. From 1000 to 8000 Hz is 3 octaves; after
    // one time constant 3 / e = 1.10 octaves remain, so the cutoff stands near 3720 Hz.
    EXPECT_NEAR(f.pitch, target + (start - target) * std::exp(-1.0), 1e-3);
}

TEST(Filter, ClearStateKeepsCutoffAndSettings) {
    Filter f;
    f.prepare(kRate);
    f.set(Filter::kCombPlus, 300.0f, 0.8f, 0.4f);
    // Fills the comb lines with signal: at 300 Hz the loop is about 320 samples long, so 2000
    // samples go round it several times.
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
        // The 4000 silent samples cover the loop about twelve times, so anything left in a line
        // would come out here. Exact zero is required, not just a small value.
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
    // Bounds on the ratio of output to input amplitude, both inclusive and not in decibels.
    double lo;
    double hi;
};

// Hands one table row to the test body. Each row runs as a test of its own, so a failing row does
// not hide the others.
class FilterGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(FilterGain, SineGainInExpectedRange) {
    const GainCase& c = GetParam();
    const double g = sineGain(c.type, c.cutoff, c.res, c.hz);
    EXPECT_GE(g, c.lo) << c.name;
    EXPECT_LE(g, c.hi) << c.name;
}

// At four times the cutoff a damping of 2 gives about 1 / (1 + 16) = 0.059, and two such stages
// give about 0.0035. At resonance 1 the damping is 0.06, so the LP12 peak is about 1 / 0.06 =
// 16.7. BP is scaled by its damping, which keeps its centre at 1 for each resonance; one octave
// off centre at resonance 1 it is down to about 0.12 / 3 = 0.04.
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
    // A peak left near 99.3 Hz would make 99.6 Hz louder than 100 Hz, so this comparison catches a
    // missing delay correction and the next one catches too large a correction.
    EXPECT_GT(at, sineGain(Filter::kCombPlus, 100.0f, 1.0f, 99.6));
    EXPECT_GT(at, sineGain(Filter::kCombPlus, 100.0f, 1.0f, 100.4));
    EXPECT_GT(at, 5 * sineGain(Filter::kCombPlus, 100.0f, 1.0f, 150.0));
    // The comb also peaks at whole multiples of its cutoff: 300 Hz fits three periods into the
    // loop, while 250 Hz fits two and a half and cancels.
    EXPECT_GT(sineGain(Filter::kCombPlus, 100.0f, 1.0f, 300.0), 5 * sineGain(Filter::kCombPlus, 100.0f, 1.0f, 250.0));
}

TEST(Filter, CombMinusResonatesAtOddMultiplesOfHalfTheCutoff) {
    const double g50 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 50.0);
    const double g100 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 100.0);
    const double g150 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 150.0);
    const double g200 = sineGain(Filter::kCombMinus, 100.0f, 1.0f, 200.0);
    // The loop inverts the signal, so a tone builds up when the delay holds an odd number of half
    // periods. At 50 Hz the 960 samples are half a period and at 150 Hz one and a half, while 100
    // and 200 Hz fit whole periods and cancel.
    EXPECT_GT(g50, 5 * g100);
    EXPECT_GT(g150, 5 * g100);
    EXPECT_GT(g150, 5 * g200);
}

TEST(Filter, FormantMovesFromTheFirstToTheLastVowel) {
    // At 200 Hz or lower: formants near 320 and 800 Hz; at 4 kHz or higher:
    // near 320 and 2500 Hz.
    for (float low : {200.0f, 50.0f}) {
        for (float high : {4000.0f, 15000.0f}) {
            // 50 Hz must act like 200 Hz and 15000 Hz like 4000 Hz, because the position between
            // vowels is held at the ends of its range.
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
// Against the filter written out step by step in double precision

// The filter as the plain per-sample equations: cutoff smoothing, drive,
// tangent approximation, state-variable stages, formant pair and comb.
struct ReferenceFilter {
    double rate = kRate;
    int type = 0;
    // Pitches are in octaves from 440 Hz. The smoothing step is 1 - exp(-1 / 288), about 0.0035 of
    // the remaining distance per sample.
    double pitch = std::log2(1000.0 / 440.0), target = pitch, smooth = 1.0 - std::exp(-1.0 / (0.003 * kRate));
    double k = 2.0, driveGain = 1.0, driveComp = 1.0, fk = 1.0 / 3.0;
    // Two integrator states per stage: rows 0 and 1 are the first stage of the left and right
    // channel, rows 2 and 3 the second stage or second formant.
    double s[4][2] = {};
    double fb = 0, cg = 1, loopCoef = 1, phaseDelay = 0, dcCoef = 0;
    // 8192 is a power of two, so & 8191 wraps an index, including the negative ones read before
    // the line has filled. The longest delay, 96000 / 20 = 4800 samples, fits.
    std::vector<double> line[2] = {std::vector<double>(8192), std::vector<double>(8192)};
    double loop[2] = {}, dc[2] = {};
    long writeIndex = 0;

    // Approximates tan(pi * x) for x = frequency / sample rate. Above 0.25 it uses tan(a) = 1 /
    // tan(pi / 2 - a), which keeps the fraction's argument small; both forms give about 1 at 0.25.
    // The limit of 0.499 keeps u above zero and so the division finite.
    static double warp(double x) {
        x = std::min(std::max(x, 1e-4), 0.499);
        if (x <= 0.25) {
            const double u = M_PI * x;
            return u * (15 - u * u) / (15 - 6 * u * u);
        }
        const double u = M_PI * (0.5 - x);
        return (15 - 6 * u * u) / (u * (15 - u * u));
    }
    // One step of a state-variable stage with trapezoidal integrators. Solving for bp in closed
    // form removes the delay from the feedback path. Each state then becomes twice its output
    // minus its old value, so st must be updated after bp and lp are known.
    static void stage(double x, double g, double kk, double* st, double& bp, double& lp) {
        bp = (g * (x - st[1]) + st[0]) / (1 + g * (g + kk));
        lp = st[1] + g * bp;
        st[0] = 2 * bp - st[0];
        st[1] = 2 * lp - st[1];
        // Both states shrink by the same factor, which keeps their ratio: (16, 4) becomes (8, 2).
        const double big = std::max(std::fabs(st[0]), std::fabs(st[1]));
        if (big > 8) {
            st[0] *= 8 / big;
            st[1] *= 8 / big;
        }
    }
    void set(int t, double fc, double res, double drive) {
        type = t;
        fc = std::min(std::max(fc, 20.0), 0.245 * rate);
        target = std::log2(fc / 440.0);
        // Damping runs from 2 at resonance 0 down to 0.06, so the stage does not reach zero
        // damping and ring for ever.
        k = std::max(0.06, 2 * (1 - 0.985 * res));
        driveGain = 1 + 11 * drive;
        driveComp = 1 / std::sqrt(driveGain);
        const double c = 0.3 + 0.68 * res;
        fb = t == 5 ? c : -c;
        // Offsets the level gained in the loop. At resonance 1, c is 0.98 and feedback could raise
        // a peak up to 50 times; multiplied by 0.02^0.7 = 0.065 that becomes about 3.2.
        cg = std::pow(1 - c, 0.7);
        // The loop low-pass follows the cutoff at 16 times its frequency, within 2000 and 18000 Hz
        // at this rate: 100 Hz gives 2000, 1000 Hz gives 16000 and 2000 Hz gives 18000.
        const double cut = 16 * fc < 2000 ? 2000 : std::min({16 * fc, 0.45 * rate, 18000.0});
        const double p = std::exp(-2 * M_PI * cut / rate);
        loopCoef = 1 - p;
        const double w = 2 * M_PI * fc / rate;
        // Delay in samples that the loop low-pass adds at the cutoff: its phase lag divided by the
        // angular frequency. The comb read subtracts it so that the whole loop lasts one period.
        phaseDelay = std::atan2(p * std::sin(w), 1 - p * std::cos(w)) / std::max(w, 1e-6);
        // A one-pole average at 28 Hz; subtracting it from the comb output removes the constant
        // part that feedback can build up.
        dcCoef = 1 - std::exp(-2 * M_PI * 28 / rate);
        fk = 1 / (3 + 17 * res);
    }
    void tick(double& l, double& r) {
        // The glide moves before the pitch is used, so the first sample after a set call already
        // has a shifted cutoff.
        pitch += (target - pitch) * smooth;
        const double f = 440 * std::exp2(pitch);
        const double g = warp(f / rate);
        double* io[2] = {&l, &r};
        // Drive 0 gives a gain of exactly 1, so the shaper is skipped and the input passes
        // unchanged; the curve would bend it slightly even at gain 1.
        if (driveGain > 1.001) {
            for (double* x : io) {
                const double z = std::min(std::max(driveGain * *x, -4.97), 4.97);
                *x = z * (27 + z * z) / (27 + 9 * z * z) * driveComp;
            }
        }
        for (int c = 0; c < 2; ++c) {
            double& x = *io[c];
            double bp, lp;
            if (type <= 4) {
                stage(x, g, k, s[c], bp, lp);
                if (type == 0) x = lp;
                if (type == 1) {
                    double b2, l2;
                    stage(lp, g, k, s[2 + c], b2, l2);
                    x = l2;
                }
                // The plain band-pass peaks at 1 / k, so multiplying by k keeps the centre at 1
                // for each resonance.
                if (type == 2) x = k * bp;
                if (type == 3) x = x - k * bp - lp;
                // Low-pass plus high-pass, which cancel at the cutoff and leave the notch.
                if (type == 4) x = lp + (x - k * bp - lp);
            } else if (type == 7) {
                const double f1[5] = {8.3219, 8.9658, 9.6439, 8.9658, 8.3219};
                const double f2[5] = {9.6439, 9.9658, 10.3443, 10.8918, 11.2877};
                // Maps 200 to 4000 Hz, a span of 4.3219 octaves, onto 0 to 4 along the tables,
                // which hold log2 of hertz. About 894 Hz gives 2, the entry for 800 and 1300 Hz.
                const double v = std::min(std::max((pitch + 1.1375) / 4.3219, 0.0), 1.0) * 4;
                // Held at 3 so that h + 1 stays inside the five entries; at the top end v = 4
                // gives h = 3 and w = 1, the last entry exactly.
                const int h = std::min(static_cast<int>(v), 3);
                const double w = v - h;
                const double g1 = warp(std::exp2(f1[h] + (f1[h + 1] - f1[h]) * w) / rate);
                const double g2 = warp(std::exp2(f2[h] + (f2[h + 1] - f2[h]) * w) / rate);
                double bpA, lpA, bpB, lpB;
                stage(x, g1, fk, s[c], bpA, lpA);
                stage(x, g2, fk, s[2 + c], bpB, lpB);
                x = 0.22 * lpA + 1.4 * fk * bpA + fk * bpB;
            } else {
                // At least 2 samples, so that j + 1 is at most writeIndex - 1 and both samples
                // read for the interpolation are already written.
                const double d = std::max(2.0, rate / f - phaseDelay);
                const double q = static_cast<double>(writeIndex) - d;
                const long j = static_cast<long>(std::floor(q));
                const double fr = q - static_cast<double>(j);
                std::vector<double>& ln = line[c];
                const double v = ln[static_cast<size_t>(j & 8191)] +
                                 (ln[static_cast<size_t>((j + 1) & 8191)] - ln[static_cast<size_t>(j & 8191)]) * fr;
                loop[c] += (v - loop[c]) * loopCoef;
                // Limits what goes into the line, which bounds the loop however loud the input is.
                const double wv = std::min(std::max(fb * loop[c] + x, -16.0), 16.0);
                ln[static_cast<size_t>(writeIndex & 8191)] = wv;
                const double o = wv * cg;
                dc[c] += (o - dc[c]) * dcCoef;
                x = o - dc[c];
            }
        }
        // Advances once per stereo sample, after both channels have used the same position.
        if (type == 5 || type == 6) ++writeIndex;
    }
};

TEST(Filter, FollowsTheStepByStepEquationsForEveryType) {
    for (int type = 0; type < Filter::kTypeCount; ++type) {
        // Runs the same noise once through tickStereo and once through processBlock; the seed
        // depends on the type alone.
        for (bool block : {false, true}) {
            Filter f;
            f.prepare(kRate);
            ReferenceFilter ref;
            tarnwick::Rng rng;
            rng.seed(5u + static_cast<unsigned>(type));
            double worst = 0, level = 0;
            float l[32], r[32];
            for (int b = 0; b < 300; ++b) {
                // Cutoff swept up and down over the blocks, as an envelope would.
                const double cutoff = 150.0 * std::pow(2.0, 5.0 * std::fabs(std::sin(b * 0.05)));
                // Resonance steps through 0.2, 0.5 and 0.8 while drive is on in every fourth
                // block, so the combinations come round over 12 blocks.
                const float res = 0.2f + 0.6f * static_cast<float>(b % 3) / 2.0f;
                const float drive = b % 4 == 0 ? 0.5f : 0.0f;
                f.set(type, static_cast<float>(cutoff), res, drive);
                ref.set(type, static_cast<float>(cutoff), res, drive);
                for (int i = 0; i < 32; ++i) {
                    l[i] = 0.5f * rng.bipolar();
                    r[i] = 0.5f * rng.bipolar();
                }
                double rl[32], rr[32];
                // The reference runs first on its own copy, because the filter overwrites l and r.
                for (int i = 0; i < 32; ++i) {
                    rl[i] = l[i];
                    rr[i] = r[i];
                    ref.tick(rl[i], rr[i]);
                }
                if (block) {
                    f.processBlock(l, r, 32);
                } else {
                    for (int i = 0; i < 32; ++i) f.tickStereo(l[i], r[i]);
                }
                for (int i = 0; i < 32; ++i) {
                    worst = std::max({worst, std::fabs(l[i] - rl[i]), std::fabs(r[i] - rr[i])});
                    level = std::max({level, std::fabs(rl[i]), std::fabs(rr[i])});
                }
            }
            // Two silent outputs would agree perfectly, so the reference must be audible for the
            // next check to mean anything.
            EXPECT_GT(level, 0.05) << "type " << type;
            // The comb reads its line at a float position: looser there.
            const double tol = type == 5 || type == 6 ? 5e-4 : 1e-5;
            EXPECT_LT(worst, tol * std::max(1.0, level)) << "type " << type << (block ? " block" : " per sample");
        }
    }
}

// ---------------------------------------------------------------------------
// Robustness

TEST(Filter, ExtremeSettingsStayFiniteForEveryType) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // State carries over from one cutoff to the next within a type, so the jumps between extremes
    // are tested too, with NaN last.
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
                    // Checked on each sample, since a NaN in the filter state would otherwise only
                    // show up as a strange peak.
                    ASSERT_TRUE(std::isfinite(l) && std::isfinite(r))
                        << "type " << type << " cutoff " << cutoff << " rate " << rate;
                    peak = std::max({peak, std::fabs(static_cast<double>(l)), std::fabs(static_cast<double>(r))});
                }
            }
            // The bound covers the real filter types. Full drive squeezes even the impulses of
            // about 1000 to roughly 0.3 before the filter stage, so 200 leaves room for resonance.
            if (type >= 0 && type <= 7) {
                EXPECT_LT(peak, 200.0) << "type " << type << " rate " << rate;
            }
        }
    }
}

TEST(Filter, BlockProcessingMatchesSampleBySampleAtEveryKernelWidth) {
    // The block path evaluates the cutoff smoothing in closed form, so the
    // two agree to float rounding, not bit for bit.
    const int lengths[] = {1, 3, 4, 7, 32, 70, 129, 32, 32, 32};
    for (tarnwick::simd::Level level : sorvane::test::simdLevels())
    for (int type = -1; type <= 8; ++type) {
        for (float drive : {0.0f, 0.7f}) {
            sorvane::test::SimdCap cap(level);
            Filter a, b;
            a.prepare(kRate);
            b.prepare(kRate);
            tarnwick::Rng rng;
            rng.seed(static_cast<unsigned>(type + 77));
            std::vector<float> l(256), r(256);
            int block = 0;
            double worst = 0;
            for (int n : lengths) {
                // Starts at 60 Hz and doubles per block up to 15360 Hz, then drops back to 60 Hz
                // for the last one, so the glide has a long way to go.
                const float cutoff = 60.0f * std::pow(2.0f, static_cast<float>(block++ % 9));
                a.set(type, cutoff, 0.3f + 0.1f * (block % 7), drive);
                b.set(type, cutoff, 0.3f + 0.1f * (block % 7), drive);
                for (int i = 0; i < n; ++i) {
                    l[static_cast<size_t>(i)] = 3.0f * rng.bipolar();
                    r[static_cast<size_t>(i)] = rng.bipolar();
                }
                // Copied before the sample-by-sample loop overwrites l and r.
                std::vector<float> bl(l.begin(), l.begin() + n), br(r.begin(), r.begin() + n);
                for (int i = 0; i < n; ++i) a.tickStereo(l[static_cast<size_t>(i)], r[static_cast<size_t>(i)]);
                b.processBlock(bl.data(), br.data(), n);
                for (int i = 0; i < n; ++i) {
                    const size_t k = static_cast<size_t>(i);
                    // Dividing by 1 + |value| makes the error absolute for quiet samples and
                    // relative for loud ones, so small outputs do not inflate it.
                    worst = std::max({worst, std::fabs(l[k] - bl[k]) / (1.0 + std::fabs(l[k])),
                                      std::fabs(r[k] - br[k]) / (1.0 + std::fabs(r[k]))});
                }
            }
            EXPECT_LT(worst, 2e-5) << "type " << type << " drive " << drive << " at " << tarnwick::simd::name(level);
            // The closed-form glide must also end at the same pitch, or the error would carry into
            // later blocks.
            EXPECT_NEAR(a.pitch, b.pitch, 1e-5);
            // Unknown types do the same thing on both paths, so no rounding difference is allowed.
            if (type < 0 || type > 7) {
                EXPECT_EQ(worst, 0.0);
            }
        }
    }
}

// Two filters at once give each filter's own processBlock samples bit for
// bit, at every kernel width: same and different types, chunks shorter than
// the two-step lag of "LP 24", long ones, and loud input that hits the state
// limit.
TEST(Filter, PairMatchesEachFilterAloneBitForBit) {
    const int lengths[] = {1, 2, 3, 5, 32, 32, 17, 64, 70, 32};
    struct Row { int typeA, typeB; float gain; };
    // Rows with two different types or with types 5 and 7 must give the same samples as two
    // separate calls too, whatever work the pair can share.
    const Row rows[] = {{1, 1, 1.0f}, {1, 1, 40.0f}, {0, 0, 1.0f}, {2, 2, 40.0f}, {3, 3, 1.0f},
                        {4, 4, 1.0f}, {1, 0, 1.0f}, {5, 1, 1.0f}, {7, 7, 1.0f}};
    for (tarnwick::simd::Level level : sorvane::test::simdLevels())
    for (const Row& row : rows) {
        sorvane::test::SimdCap cap(level);
        Filter a, b, refA, refB;
        // a and b go through processPair, refA and refB through processBlock, with equal settings
        // and copies of the same input.
        for (Filter* f : {&a, &b, &refA, &refB}) f->prepare(kRate);
        tarnwick::Rng rng;
        rng.seed(static_cast<unsigned>(row.typeA * 10 + row.typeB + 5));
        std::vector<float> aL(128), aR(128), bL(128), bR(128);
        int block = 0;
        for (int n : lengths) {
            const float cutA = 80.0f * std::pow(2.0f, static_cast<float>(block % 8));
            const float cutB = 9000.0f / std::pow(2.0f, static_cast<float>(block % 6));
            const float res = 0.2f + 0.11f * static_cast<float>(block % 8);
            a.set(row.typeA, cutA, res, 0.3f);
            refA.set(row.typeA, cutA, res, 0.3f);
            // Side b has no drive, so at gain 40 its stages get the full input. Its cutoff falls
            // from 9000 Hz while side a's rises from 80 Hz, so settings mixed up between the two
            // would show.
            b.set(row.typeB, cutB, 1.0f - res, 0.0f);
            refB.set(row.typeB, cutB, 1.0f - res, 0.0f);
            ++block;
            for (int i = 0; i < n; ++i) {
                aL[i] = row.gain * rng.bipolar();
                aR[i] = row.gain * rng.bipolar();
                bL[i] = row.gain * rng.bipolar();
                bR[i] = row.gain * rng.bipolar();
            }
            // The reference input must be copied here, since processPair writes its output over
            // the originals.
            std::vector<float> rAL(aL.begin(), aL.begin() + n), rAR(aR.begin(), aR.begin() + n);
            std::vector<float> rBL(bL.begin(), bL.begin() + n), rBR(bR.begin(), bR.begin() + n);
            Filter::processPair(a, aL.data(), aR.data(), b, bL.data(), bR.data(), n);
            refA.processBlock(rAL.data(), rAR.data(), n);
            refB.processBlock(rBL.data(), rBR.data(), n);
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(aL[i], rAL[i]) << row.typeA << "/" << row.typeB << " n " << n << " i " << i << " at "
                                         << tarnwick::simd::name(level);
                ASSERT_EQ(aR[i], rAR[i]) << row.typeA << "/" << row.typeB << " n " << n << " i " << i;
                ASSERT_EQ(bL[i], rBL[i]) << row.typeA << "/" << row.typeB << " n " << n << " i " << i;
                ASSERT_EQ(bR[i], rBR[i]) << row.typeA << "/" << row.typeB << " n " << n << " i " << i;
            }
        }
        // Equal output alone could hide a state that differs and would only be heard in a later
        // block.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(a.svfState[k][0], refA.svfState[k][0]);
            EXPECT_EQ(a.svfState[k][1], refA.svfState[k][1]);
            EXPECT_EQ(b.svfState[k][0], refB.svfState[k][0]);
            EXPECT_EQ(b.svfState[k][1], refB.svfState[k][1]);
        }
    }
}

// The drive before the filter stage, run a chunk at a time, is the
// per-sample shape bit for bit at every kernel width: chunk lengths around
// the vector widths, input across the clip point and through zero.
TEST(Filter, ChunkDriveIsThePerSampleShapeBitForBit) {
    const int lengths[] = {1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 32, 45, 64};
    for (tarnwick::simd::Level level : sorvane::test::simdLevels())
    for (float drive : {0.05f, 0.7f, 1.0f}) {
        sorvane::test::SimdCap cap(level);
        Filter f;
        f.prepare(kRate);
        f.set(Filter::kLp24, 1200.0f, 0.4f, drive);
        tarnwick::Rng rng;
        rng.seed(91);
        for (int n : lengths) {
            float L[Filter::kChunk], R[Filter::kChunk], pitches[Filter::kChunk];
            float inL[Filter::kChunk], inR[Filter::kChunk];
            for (int i = 0; i < n; ++i) {
                inL[i] = L[i] = 0.6f * rng.bipolar() * static_cast<float>(1 + i % 4);
                // Sample 2 of the right channel is negative zero, whose sign the drive must treat
                // as the per-sample shape does.
                inR[i] = R[i] = i == 2 ? -0.0f : 0.05f * rng.bipolar();
            }
            // The buffers hold the driven samples after this call, which is why the inputs were
            // kept in inL and inR.
            ASSERT_TRUE(f.beginChunk(L, R, n, pitches));
            for (int i = 0; i < n; ++i) {
                const float wantL = Filter::driveShape(inL[i], f.driveGain, f.driveComp);
                const float wantR = Filter::driveShape(inR[i], f.driveGain, f.driveComp);
                // Compares bytes because == treats -0.0 and 0.0 as equal.
                ASSERT_EQ(std::memcmp(&L[i], &wantL, sizeof(float)), 0)
                    << L[i] << " vs " << wantL << " n " << n << " i " << i << " drive " << drive << " at "
                    << tarnwick::simd::name(level);
                ASSERT_EQ(std::memcmp(&R[i], &wantR, sizeof(float)), 0)
                    << R[i] << " vs " << wantR << " n " << n << " i " << i << " drive " << drive;
            }
        }
    }
}

TEST(Filter, SetTickAndClearDoNotAllocate) {
    for (int type = 0; type < Filter::kTypeCount; ++type) {
        Filter f;
        f.prepare(kRate);
        // Filled inside the guarded scope and checked after it, so the check itself is not part of
        // the measured work.
        std::size_t count = 0;
        {
            sorvane::test::AllocGuard g;
            for (int block = 0; block < 8; ++block) {
                // Clears halfway through, when there is signal in the state, so that clearing a
                // used filter is covered as well.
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
    // 96000 / 16 + 8 is 6008, so with the power-of-two check below the line has at least 8192
    // samples, enough for the 4800 of the 20 Hz floor.
    EXPECT_GE(size, static_cast<std::size_t>(kRate / 16 + 8));
    // A power of two has a single bit set, which lets the filter wrap positions with a mask.
    EXPECT_EQ(size & (size - 1), 0u);
    f.set(Filter::kCombMinus, 500.0f, 0.9f, 0.0f);
    for (int i = 0; i < 3000; ++i) {
        float l = 1.0f, r = 1.0f;
        f.tickStereo(l, r);
    }
    EXPECT_TRUE(f.dirty);
    f.prepare(kRate);
    // The same address means that the second prepare reused the memory.
    EXPECT_EQ(f.combLeft.data(), before);
    EXPECT_FALSE(f.dirty);
    for (float v : f.combLeft) ASSERT_EQ(v, 0.0f);
    for (float v : f.combRight) ASSERT_EQ(v, 0.0f);
}

TEST(Filter, LongCombRunKeepsItsWritePositionInsideTheLine) {
    Filter f;
    f.prepare(kRate);
    f.set(Filter::kCombPlus, 440.0f, 0.5f, 0.0f);
    // 20000 samples pass the end of an 8192-sample line twice, so wrapping is exercised and not
    // just the first fill.
    for (int i = 0; i < 20000; ++i) {
        float l = (i % 200) < 100 ? 0.2f : -0.2f, r = l;
        f.tickStereo(l, r);
        ASSERT_GE(f.writeIndex, 0);
        ASSERT_LE(f.writeIndex, f.mask);
    }
}

} // namespace
