/*
 * Checks a single plucked string, partly by reading its fields right after set and partly by
 * measuring what tick renders. prepare sizes and clears the line, set tunes the loop and plucks
 * when a pluck is due, and tick then gives one sample at a time, so they must be called in that
 * order. The caller owns the generator, whose state runs on from one pluck to the next. Several
 * tests expect one decay law: the T60 is 3.2 s * sqrt(220 / f) * ratio^1.5, held between 0.04 and
 * 60 s.
 */
#include "engine/models/String.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "AllocCounter.h"
#include "engine/Rng.h"

using tarnwick::Rng;
using tarnwick::model::String;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Plucks a fresh string and renders n samples, calling set once per 32-sample
// control block the way the oscillator engine does.
std::vector<float> renderString(double sr, float hz, float morph, float ratio, int n, unsigned seed = 7) {
    String s;
    s.prepare(sr);
    Rng rng;
    rng.seed(seed);
    std::vector<float> out(static_cast<std::size_t>(n));
    bool noteOn = true;
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) {
            s.set(hz, morph, ratio, rng, noteOn);
            noteOn = false;
        }
        out[static_cast<std::size_t>(i)] = s.tick();
    }
    return out;
}

// Magnitude of the Hann-windowed DFT of x[start, start + len) at hz.
double toneLevel(const std::vector<float>& x, std::size_t start, std::size_t len, double hz, double sr) {
    double re = 0.0, im = 0.0;
    const double w = 2.0 * kPi * hz / sr;
    for (std::size_t i = 0; i < len; ++i) {
        // The half-sample offset makes the window symmetric. The result is not scaled by len, so
        // compare only levels taken over equal lengths.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * (i + 0.5) / len);
        const double v = x[start + i] * hann;
        re += v * std::cos(w * i);
        im -= v * std::sin(w * i);
    }
    return std::sqrt(re * re + im * im);
}

// Time for the fundamental to fall by 60 dB, from a least-squares fit of its
// level in dB over consecutive windows between t0 and t1 seconds.
double measureT60(const std::vector<float>& x, double hz, double sr, double t0, double t1, double window) {
    const auto len = static_cast<std::size_t>(window * sr);
    std::vector<double> ts, db;
    // Windows do not overlap, and one that would pass t1 is dropped. At least two must fit, or the
    // slope below becomes 0 / 0.
    for (auto start = static_cast<std::size_t>(t0 * sr); start + len <= static_cast<std::size_t>(t1 * sr);
         start += len) {
        // Each level is placed at the middle of its window. The missing scale in toneLevel only
        // shifts all dB values alike and leaves the slope as it is.
        ts.push_back((start + len / 2.0) / sr);
        db.push_back(20.0 * std::log10(toneLevel(x, start, len, hz, sr)));
    }
    const double n = static_cast<double>(ts.size());
    const double mt = std::accumulate(ts.begin(), ts.end(), 0.0) / n;
    const double md = std::accumulate(db.begin(), db.end(), 0.0) / n;
    double num = 0.0, den = 0.0;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        num += (ts[i] - mt) * (db[i] - md);
        den += (ts[i] - mt) * (ts[i] - mt);
    }
    const double slope = num / den; // dB per second, negative
    // For example, a slope of -18.75 dB per second gives a T60 of 3.2 s.
    return -60.0 / slope;
}

// Fundamental frequency from the normalised autocorrelation peak near the
// expected period, refined by a parabola through the best lag.
double measurePitch(const std::vector<float>& x, std::size_t start, std::size_t len, double expectedHz, double sr) {
    const double period = sr / expectedHz;
    // At 220 Hz and 48 kHz the period is 218.2 samples and the lags searched are 152 to 285. That
    // leaves out half and double the period, so the result cannot be an octave off.
    const int lo = std::max(2, static_cast<int>(period * 0.7));
    const int hi = static_cast<int>(period * 1.3) + 2;
    std::vector<double> ac(static_cast<std::size_t>(hi + 2), 0.0);
    // One extra lag on each side gives the parabola its neighbours even when the peak is at the
    // edge of the range. x must therefore reach at least start + len + hi + 1 samples.
    for (int lag = lo - 1; lag <= hi + 1; ++lag) {
        double s = 0.0, e0 = 0.0, e1 = 0.0;
        for (std::size_t i = start; i < start + len; ++i) {
            s += static_cast<double>(x[i]) * x[i + static_cast<std::size_t>(lag)];
            e0 += static_cast<double>(x[i]) * x[i];
            e1 += static_cast<double>(x[i + static_cast<std::size_t>(lag)]) * x[i + static_cast<std::size_t>(lag)];
        }
        // Dividing by the energy of both stretches stops the decay from favouring short lags. The
        // tiny constant avoids 0 / 0 on silence.
        ac[static_cast<std::size_t>(lag)] = s / std::sqrt(e0 * e1 + 1e-30);
    }
    int best = lo;
    for (int lag = lo; lag <= hi; ++lag)
        if (ac[static_cast<std::size_t>(lag)] > ac[static_cast<std::size_t>(best)]) best = lag;
    const double a = ac[static_cast<std::size_t>(best - 1)];
    const double b = ac[static_cast<std::size_t>(best)];
    const double c = ac[static_cast<std::size_t>(best + 1)];
    const double d = a - 2.0 * b + c;
    // With values 0.90, 1.00 and 0.94 around the peak, d is -0.16 and the shift is 0.5 * -0.04 /
    // -0.16 = 0.125 samples towards the higher neighbour. Three values on a straight line give d =
    // 0 and no shift.
    const double shift = d != 0.0 ? 0.5 * (a - c) / d : 0.0;
    return sr / (best + shift);
}

struct DecayCase {
    float hz;
    float morph;
    float ratio;
    double expectedT60;
    double t0, t1, window; // analysis span and window, seconds
};

class StringDecay : public ::testing::TestWithParam<DecayCase> {};

TEST_P(StringDecay, FundamentalFallsBy60dBInTheTimeThatFollowsPitchAndRatio) {
    const DecayCase c = GetParam();
    const double sr = 48000.0;
    // The spare samples keep the last analysis window inside the render.
    const auto x = renderString(sr, c.hz, c.morph, c.ratio, static_cast<int>(c.t1 * sr) + 64);
    const double t60 = measureT60(x, c.hz, sr, c.t0, c.t1, c.window);
    EXPECT_NEAR(t60, c.expectedT60, 0.05 * c.expectedT60) << "hz " << c.hz << " ratio " << c.ratio;
}

// From the decay law, ratio 4 gives 3.2 * 8 = 25.6 s and 110 Hz gives 3.2 * 1.414 = 4.525 s. The
// last two rows would come to about 572 s and 0.034 s without the limits. The shortest decay needs
// 4 ms windows, which still hold 8 periods of 2 kHz.
INSTANTIATE_TEST_SUITE_P(
    DecayPoints, StringDecay,
    ::testing::Values(
        DecayCase{220.0f, 0.5f, 1.0f, 3.2, 0.2, 2.0, 0.05},        // reference point
        DecayCase{220.0f, 0.0f, 1.0f, 3.2, 0.2, 2.0, 0.05},        // dark: cutoff raised to hold the decay
        DecayCase{220.0f, 1.0f, 1.0f, 3.2, 0.2, 2.0, 0.05},        // bright
        DecayCase{220.0f, 0.5f, 4.0f, 25.6, 0.2, 3.0, 0.05},       // ratio^1.5
        DecayCase{110.0f, 0.5f, 1.0f, 4.525, 0.2, 2.5, 0.05},      // sqrt(220 / f)
        DecayCase{55.0f, 0.5f, 20.0f, 60.0, 0.3, 4.0, 0.1},        // limited to 60 s
        DecayCase{2000.0f, 0.5f, 0.1f, 0.04, 0.004, 0.036, 0.004}  // limited to 0.04 s
        ));

TEST(String, ExcitationStaysWithinItsBoundsAndHasZeroMean) {
    struct Case { double sr; float hz; float morph; unsigned seed; };
    // The periods range from about 2824 samples, for 17 Hz at 48 kHz, down to about 2.2, for 21
    // kHz at 44.1 kHz, which is held at 0.45 of the rate.
    const Case cases[] = {
        {48000.0, 17.0f, 0.0f, 1},    {48000.0, 82.4f, 0.3f, 2},  {48000.0, 440.0f, 1.0f, 3},
        {96000.0, 32.7f, 0.0f, 4},    {96000.0, 1000.0f, 0.7f, 5}, {96000.0, 12000.0f, 1.0f, 6},
        {44100.0, 21000.0f, 0.5f, 7}, {192000.0, 60.0f, 0.2f, 8},
    };
    for (const Case& c : cases) {
        String s;
        s.prepare(c.sr);
        Rng rng;
        rng.seed(c.seed);
        s.set(c.hz, c.morph, 1.0f, rng, true);
        const int L = std::max(2, static_cast<int>(std::lround(s.targetDelay)));
        // A pluck fills the line from index 0 and leaves the write index just past the burst, so
        // the burst can be read back as the first L samples.
        ASSERT_EQ(s.writeIndex, L);
        double sum = 0.0, sq = 0.0, peak = 0.0;
        for (int i = 0; i < L; ++i) {
            const double v = s.line[static_cast<std::size_t>(i)];
            sum += v;
            sq += v * v;
            peak = std::max(peak, std::fabs(v));
        }
        const double rms = std::sqrt(sq / L);
        SCOPED_TRACE(testing::Message() << "sr " << c.sr << " hz " << c.hz << " morph " << c.morph);
        // Which limit a burst meets first depends on its shape: if its peak is more than 0.98 /
        // 0.3 = 3.27 times its RMS, the peak decides, otherwise the RMS does.
        EXPECT_LE(peak, 0.98 + 1e-6);
        EXPECT_LE(rms, 0.3 + 1e-6);
        EXPECT_NEAR(sum / L, 0.0, 1e-6);
        // One of the two limits is reached exactly.
        EXPECT_NEAR(std::max(peak / 0.98, rms / 0.3), 1.0, 1e-5);
        // The rest of the line must be silent, since the burst alone is meant to sound.
        for (std::size_t i = static_cast<std::size_t>(L); i < s.line.size(); ++i) ASSERT_EQ(s.line[i], 0.0f);
    }
}

TEST(String, LineIsASixteenthOfASecondRoundedUpToAPowerOfTwo) {
    // 65400 / 16 = 4087.5 fits into 4096, but 65500 / 16 = 4093.75 must already give 8192, so the
    // line keeps a few samples beyond the sixteenth. The longest loop, 1/17 s at the pitch floor,
    // is shorter than a sixteenth of a second.
    const std::pair<double, std::size_t> cases[] = {{44100.0, 4096}, {48000.0, 4096}, {96000.0, 8192},
                                                    {192000.0, 16384}, {65400.0, 4096}, {65500.0, 8192}};
    for (const auto& [sr, size] : cases) {
        String s;
        s.prepare(sr);
        EXPECT_EQ(s.line.size(), size) << sr;
        // With a power of two, an index wraps by a bitwise and with size - 1.
        EXPECT_EQ(s.mask, static_cast<int>(size) - 1);
    }
}

TEST(String, MorphZeroSetsExcitationAndLoopLowPassesAtTheirFloors) {
    // With a short decay the decay target does not force the loop cutoff up,
    // so it stays at 1.5 f (at least 120 Hz).
    const double sr = 48000.0;
    struct Case { float hz; double loopCutoff; };
    const Case cases[] = {{440.0f, 660.0}, {40.0f, 120.0}};
    for (const Case& c : cases) {
        String s;
        s.prepare(sr);
        Rng rng;
        // At 440 Hz, ratio 0.1 asks for a gain of only about 0.803 per period. The low-pass at 660
        // Hz passes 0.832 of the fundamental, so its cutoff need not rise.
        s.set(c.hz, 0.0f, 0.1f, rng, true);
        EXPECT_NEAR(s.lpCoef, 1.0 - std::exp(-2.0 * kPi * c.loopCutoff / sr), 1e-6) << c.hz;
    }
    // A long decay forces the loop cutoff higher than 1.5 f.
    String s;
    s.prepare(sr);
    Rng rng;
    // Ratio 1 needs about 0.993 per period, more than the 0.832 that a 660 Hz cutoff lets through,
    // so the cutoff has to go up.
    s.set(440.0f, 0.0f, 1.0f, rng, true);
    EXPECT_GT(s.lpCoef, 1.0 - std::exp(-2.0 * kPi * 700.0 / sr));
    EXPECT_LE(s.loopGain, String::kMaxLoopGain);

    // Excitation: the burst's spectrum falls off above max(2.5 f, 150 Hz).
    // Compare the energy of two bursts whose filters differ only in that.
    auto burstCentroid = [&](float hz, float morph) {
        String b;
        b.prepare(sr);
        Rng r;
        // Equal seeds give both bursts the same raw noise, so the comparison shows the filter and
        // not chance.
        r.seed(3);
        b.set(hz, morph, 1.0f, r, true);
        const int L = b.writeIndex;
        double diff = 0.0, energy = 0.0;
        for (int i = 1; i < L; ++i) {
            // For a sine, the difference between neighbouring samples grows with its frequency, so
            // the ratio of the two sums rises as the burst gets brighter.
            const double d = b.line[static_cast<std::size_t>(i)] - b.line[static_cast<std::size_t>(i - 1)];
            diff += d * d;
            energy += static_cast<double>(b.line[static_cast<std::size_t>(i)]) * b.line[static_cast<std::size_t>(i)];
        }
        return std::sqrt(diff / energy); // grows with the burst's bandwidth
    };
    EXPECT_LT(burstCentroid(110.0f, 0.0f), burstCentroid(110.0f, 1.0f) * 0.5);
}

TEST(String, LoopLowPassMatchesAGainBisection) {
    // The loop cutoff found by bisecting on the low-pass gain at the
    // fundamental, evaluated at every midpoint, step by step.
    auto reference = [](double sr, double f, double morph, double ratio) {
        const double w = 2.0 * kPi * f / sr;
        double t = 3.2 * std::sqrt(220.0 / f) * std::pow(ratio, 1.5);
        t = std::clamp(t, 0.04, 60.0);
        // The sound falls by 60 dB over t * f periods, so each pass may keep 10^(-3 / (t * f)). At
        // 220 Hz and 3.2 s that is 704 passes at 0.99024 each.
        const double g = std::pow(10.0, -3.0 / (t * f));
        double c = std::clamp(1.5 * f * std::exp2(6.2 * morph), 120.0, 0.49 * sr);
        // The loop gain can make up for the low-pass only as far as 0.99985, so the filter itself
        // must pass at least this much. The cap stays below 1, which a low-pass reaches at no
        // frequency above zero.
        const double target = std::min(0.999999, g / 0.99985);
        auto gain = [&](double cut) {
            const double e = std::exp(-2.0 * kPi * cut / sr);
            return (1.0 - e) / std::sqrt(std::max(1e-12, e * e - 2.0 * e * std::cos(w) + 1.0));
        };
        // The cutoff is only ever raised. When the starting value already passes enough, the loop
        // gain takes off the rest.
        if (gain(c) < target) {
            double lo = c, hi = 0.49 * sr;
            for (int i = 0; i < 13; ++i) {
                // The geometric mean halves the interval in octaves rather than in hertz.
                const double mid = std::sqrt(lo * hi);
                (gain(mid) < target ? lo : hi) = mid;
            }
            // When the last midpoint falls short, the upper bound is taken. It either meets the
            // target or is still the highest cutoff allowed.
            const double mid = std::sqrt(lo * hi);
            c = gain(mid) < target ? hi : mid;
        }
        const double e = std::exp(-2.0 * kPi * c / sr);
        return std::make_pair(1.0 - e, std::min(0.99985, g / std::max(0.001, gain(c))));
    };
    int compared = 0;
    for (double sr : {44100.0, 96000.0, 192000.0})
        for (double f : {17.0, 32.7, 55.0, 220.0, 1000.0, 4186.0, 15000.0})
            for (double morph : {0.0, 0.2, 0.6, 1.0})
                for (double ratio : {0.1, 0.5, 1.0, 4.0, 20.0}) {
                    if (f > 0.45 * sr) continue;
                    String s;
                    s.prepare(sr);
                    Rng rng;
                    s.set(static_cast<float>(f), static_cast<float>(morph), static_cast<float>(ratio), rng, false);
                    // The arguments pass through float so that the reference starts from the same
                    // rounded values as set.
                    const auto [coef, gain] = reference(sr, static_cast<float>(f), static_cast<float>(morph),
                                                        static_cast<float>(ratio));
                    SCOPED_TRACE(testing::Message() << sr << " " << f << " " << morph << " " << ratio);
                    EXPECT_NEAR(s.lpCoef, coef, 1e-6 + 1e-4 * coef);
                    EXPECT_NEAR(s.loopGain, gain, 1e-6);
                    ++compared;
                }
    // The lists give 3 * 7 * 4 * 5 = 420 combinations, all under 0.45 of their sample rate. The
    // check fails if an edit leaves too few of them compared.
    EXPECT_GT(compared, 350);
}

TEST(String, FrequencyIsHeldBetweenTheFloorAndTheCeiling) {
    const double sr = 48000.0;
    const int n = 16384;
    // Below the floor and above the ceiling the string plays the limit, sample
    // for sample.
    EXPECT_EQ(renderString(sr, 10.0f, 0.5f, 1.0f, n), renderString(sr, 17.0f, 0.5f, 1.0f, n));
    EXPECT_EQ(renderString(sr, -300.0f, 0.5f, 1.0f, n), renderString(sr, 17.0f, 0.5f, 1.0f, n));
    EXPECT_EQ(renderString(sr, 1e6f, 0.5f, 1.0f, n), renderString(sr, 0.45f * 48000.0f, 0.5f, 1.0f, n));
    // One hertz above the floor must sound different, which shows that the equal renders above
    // come from the limit and not from a string that ignores its pitch.
    EXPECT_NE(renderString(sr, 18.0f, 0.5f, 1.0f, n), renderString(sr, 17.0f, 0.5f, 1.0f, n));

    // And the floor really sounds at 17 Hz.
    const auto low = renderString(sr, 10.0f, 0.5f, 1.0f, 48000);
    // The 20000 samples hold about seven periods of 2824 samples, and the longest lag still ends
    // well inside the render. The tolerance is 1 percent.
    EXPECT_NEAR(measurePitch(low, 8000, 20000, 17.0, sr), 17.0, 0.17);

}

TEST(String, SoundsAtTheRequestedPitch) {
    struct Case { double sr; float hz; float morph; };
    const Case cases[] = {{48000.0, 55.0f, 0.0f},  {48000.0, 220.0f, 0.5f}, {48000.0, 440.0f, 1.0f},
                          {48000.0, 1760.0f, 0.0f}, {96000.0, 3000.0f, 0.3f}, {96000.0, 32.7f, 0.5f}};
    for (const Case& c : cases) {
        const auto x = renderString(c.sr, c.hz, c.morph, 1.0f, static_cast<int>(0.4 * c.sr));
        // Measures from 0.1 to 0.3 s of a 0.4 s render. The 0.1 s left over covers the longest
        // lag, about 40 ms at 32.7 Hz.
        const double hz = measurePitch(x, static_cast<std::size_t>(0.1 * c.sr), static_cast<std::size_t>(0.2 * c.sr),
                                       c.hz, c.sr);
        EXPECT_NEAR(hz, c.hz, 0.005 * c.hz) << "sr " << c.sr << " hz " << c.hz << " morph " << c.morph;
    }
}

// At the top of the keyboard the loop is only a few dozen samples long (C8
// at the 96 kHz a 48 kHz host runs the engine at: 22.9 samples), where the
// fractional read and the loop low-pass act on the upper partials most:
// each partial still sits on its harmonic. Every partial is found as the
// strongest frequency within three semitones below and one and a half
// above it.
TEST(String, PartialsStayHarmonicAtTheShortestLoops) {
    struct Case {
        double sr;
        float hz;
        float morph, ratio;
        int partials;
    };
    const Case cases[] = {{96000.0, 4186.01f, 0.85f, 0.9f, 3},
                          {96000.0, 4186.01f, 1.0f, 1.2f, 3},
                          {96000.0, 2093.0f, 0.85f, 0.9f, 5},
                          {48000.0, 2093.0f, 0.75f, 1.2f, 3}};
    for (const Case& c : cases) {
        const auto x = renderString(c.sr, c.hz, c.morph, c.ratio, static_cast<int>(0.1 * c.sr));
        const auto start = static_cast<std::size_t>(0.005 * c.sr);
        const auto len = static_cast<std::size_t>(0.08 * c.sr);
        for (int k = 1; k <= c.partials; ++k) {
            double best = 0.0, bestCents = 0.0;
            for (double cents = -300.0; cents <= 150.0; cents += 1.0) {
                // Each partial is searched in 451 steps of one cent. The third partial of 4186 Hz
                // lies at 12558 Hz, where the tolerance of 5 cents is about 36 Hz.
                const double level = toneLevel(x, start, len, k * c.hz * std::exp2(cents / 1200.0), c.sr);
                if (level > best) {
                    best = level;
                    bestCents = cents;
                }
            }
            EXPECT_NEAR(bestCents, 0.0, 5.0) << "sr " << c.sr << " hz " << c.hz << " partial " << k;
        }
    }
}

TEST(String, RetuningGlidesWithoutANewPluck) {
    const double sr = 48000.0;
    String s;
    s.prepare(sr);
    Rng rng;
    rng.seed(11);
    std::vector<float> x;
    for (int i = 0; i < 9600; ++i) {
        if (i % 32 == 0) s.set(220.0f, 0.5f, 1.0f, rng, i == 0);
        x.push_back(s.tick());
    }
    const std::uint32_t rngAfterPluck = rng.state;
    for (int i = 0; i < 19200; ++i) {
        // The note-on flag stays false, so the string has to reach the new pitch by moving its
        // delay while the old sound rings on.
        if (i % 32 == 0) s.set(330.0f, 0.5f, 1.0f, rng, false);
        x.push_back(s.tick());
    }
    EXPECT_EQ(rng.state, rngAfterPluck); // no fresh burst drawn
    // The measurement begins 9600 samples, or 0.2 s, after the retune, when the glide has settled.
    // 1.7 Hz is about half a percent.
    EXPECT_NEAR(measurePitch(x, 9600 + 9600, 6000, 330.0, sr), 330.0, 1.7);
    // The glide is smooth: no sample-to-sample jump at the retune.
    for (std::size_t i = 9590; i < 9700; ++i) EXPECT_LT(std::fabs(x[i + 1] - x[i]), 0.25f) << i;
}

TEST(String, NoteStartReplacesTheLineWithAFreshBurst) {
    const double sr = 48000.0;
    String s;
    s.prepare(sr);
    Rng rng;
    rng.seed(5);
    s.set(220.0f, 0.5f, 1.0f, rng, true);
    // Must be copied before the first tick, because ticking writes into the line and moves
    // writeIndex.
    const std::vector<float> first(s.line.begin(), s.line.begin() + s.writeIndex);
    // 5000 ticks go once round the whole line of 4096 samples, so the second pluck meets old sound
    // everywhere.
    for (int i = 0; i < 5000; ++i) s.tick();
    s.set(220.0f, 0.5f, 1.0f, rng, true);
    const std::vector<float> second(s.line.begin(), s.line.begin() + s.writeIndex);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
    // A pluck starts at its target delay instead of gliding there, and clears the filter's memory
    // so that nothing of the old note leaks in.
    EXPECT_EQ(s.delay, s.targetDelay);
    EXPECT_EQ(s.lpState, 0.0f);
}

TEST(String, RendersIdenticallyAfterEveryPreparation) {
    const double sr = 96000.0;
    // The string lives outside the lambda, so the second run starts from the state the first one
    // left.
    String s;
    auto run = [&] {
        s.prepare(sr);
        Rng rng;
        rng.seed(42);
        std::vector<float> out;
        for (int i = 0; i < 4096; ++i) {
            // The note-on flag is never set here: a newly prepared string is plucked by its first
            // set in any case, and later calls only retune it.
            if (i % 32 == 0) s.set(146.8f, 0.4f, 1.5f, rng, false);
            out.push_back(s.tick());
        }
        return out;
    };
    const auto a = run();
    const auto b = run(); // the line was dirty; prepare clears it
    EXPECT_EQ(a, b);
    // Guards against two silent runs counting as equal.
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](float v) { return v != 0.0f; }));
}

TEST(String, NoAllocationAfterPrepare) {
    String s;
    s.prepare(96000.0);
    Rng rng;
    float acc = 0.0f;
    {
        sorvane::test::AllocGuard g;
        for (int note = 0; note < 8; ++note) {
            for (int i = 0; i < 2048; ++i) {
                // The eight notes go from 20 to 2120 Hz with rising morph and ratio, so retuning,
                // filter changes and plucks all run under the guard.
                if (i % 32 == 0) s.set(20.0f + 300.0f * note, 0.1f * note, 0.5f + note, rng, i == 0);
                acc += s.tick();
            }
        }
        EXPECT_EQ(g.count(), 0u);
    }
    EXPECT_TRUE(std::isfinite(acc));
}

TEST(String, StaysFiniteAndBoundedAcrossExtremeSettings) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float freqs[] = {-inf, -1e30f, -5.0f, 0.0f, 1e-30f, 16.99f, 17.0f, 440.0f, 19999.0f, 86399.0f, 1e9f, inf, nan};
    const float morphs[] = {-3.0f, 0.0f, 0.5f, 1.0f, 9.0f, nan, inf};
    const float ratios[] = {-1.0f, 0.0f, 0.1f, 20.0f, 1e6f, nan, inf};
    for (double sr : {44100.0, 96000.0, 192000.0}) {
        String s;
        s.prepare(sr);
        Rng rng;
        float peak = 0.0f;
        bool finite = true;
        for (float f : freqs)
            for (float m : morphs)
                for (float r : ratios) {
                    // Strike, then jump to the next setting mid-note without a
                    // new pluck: both paths must stay finite.
                    for (int i = 0; i < 128; ++i) {
                        // Apart from the very first call, only morph 0.5 strikes. All other
                        // settings take over a string that is already ringing, so a bad value left
                        // in the line would carry on into the next setting.
                        if (i % 32 == 0) s.set(f, m, r, rng, i == 0 && m == 0.5f);
                        const float y = s.tick();
                        finite = finite && std::isfinite(y);
                        peak = std::max(peak, std::fabs(y));
                    }
                }
        EXPECT_TRUE(finite) << sr;
        // 0.98 is the peak limit of the burst, so this also says that neither the loop nor a jump
        // in settings may make the sound louder than the pluck.
        EXPECT_LE(peak, 0.98f + 1e-5f) << sr;
        EXPECT_GT(peak, 0.0f);
        // Read once per sample rate, so it is the gain left by the last setting, where pitch is
        // NaN and morph and ratio are infinite.
        EXPECT_LE(s.loopGain, String::kMaxLoopGain);
    }
}

} // namespace

namespace {

TEST(String, BlockTicksMatchSingleTicks) {
    String a, b;
    a.prepare(96000.0);
    b.prepare(96000.0);
    Rng ra, rb;
    std::vector<float> x, y(32);
    bool same = true;
    for (int block = 0; block < 200; ++block) {
        // Every block moves the pitch by 7 Hz, so the delay is gliding while the block is rendered
        // and both ways of ticking must step it alike.
        const float hz = 40.0f + 7.0f * block;
        a.set(hz, 0.3f, 1.0f, ra, block % 50 == 0);
        b.set(hz, 0.3f, 1.0f, rb, block % 50 == 0);
        // Block lengths run through 1 to 32, never more than y can hold. Blocks 0, 50, 100 and 150
        // start with a pluck.
        const int n = 1 + block % 32;
        b.tickBlock(y.data(), n);
        for (int i = 0; i < n; ++i) same = same && a.tick() == y[static_cast<std::size_t>(i)];
    }
    EXPECT_TRUE(same);
    // Equal samples alone would not show that the block version stores its state back; these
    // fields decide how the next block goes on.
    EXPECT_EQ(a.writeIndex, b.writeIndex);
    EXPECT_EQ(a.delay, b.delay);
    EXPECT_EQ(a.lpState, b.lpState);
}

} // namespace
