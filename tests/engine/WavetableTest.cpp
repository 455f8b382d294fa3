/*
 * Checks the band-limited wave tables that wt::tables hands out. Levels are read through wt::level
 * and judged in the time domain, by mean, peak and wrap sample, or in the spectrum, by which
 * harmonics remain. The transform itself is tested by a round trip, since the spectral tests lean
 * on it. The last two tests cover first calls from several threads and the choice of a level for
 * an increment.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/Wavetables.h"

using namespace tarnwick;

namespace {

struct Spectrum {
    std::vector<float> re, im;
};

// Copies one cycle into the real part, because the transform works in place and the table must
// stay as it is. The extra wrap sample at kSize is left out, as it would make the length 2049
// instead of 2048.
Spectrum spectrumOf(const float* level) {
    Spectrum s{std::vector<float>(level, level + wt::kSize), std::vector<float>(wt::kSize, 0.0f)};
    wt::detail::fft(s.re.data(), s.im.data(), false);
    return s;
}

// A sine of amplitude A gives a bin of size A * 2048 / 2, so dividing by 1024 returns A itself for
// bins 1 to 1023.
double magnitude(const Spectrum& s, int k) { return std::hypot(s.re[k], s.im[k]) / 1024.0; }

template <typename F>
void forEachLevel(F f) {
    const float* set = wt::tables();
    for (int i = 0; i < wt::kTables; ++i)
        for (int fr = 0; fr < wt::kFrames; ++fr)
            for (int d = 0; d < wt::kLevels; ++d) f(i, fr, d, wt::level(set, i, fr, d));
}

} // namespace

TEST(Wavetables, EveryLevelWrapsAndHasZeroMean) {
    forEachLevel([](int i, int f, int d, const float* lv) {
        ASSERT_EQ(lv[wt::kSize], lv[0]) << i << "/" << f << "/" << d;
        double sum = 0.0;
        for (int n = 0; n < wt::kSize; ++n) sum += lv[n];
        ASSERT_NEAR(sum / wt::kSize, 0.0, 1e-6) << i << "/" << f << "/" << d;
    });
}

TEST(Wavetables, LevelZeroPeaksAtExactlyOne) {
    const float* set = wt::tables();
    for (int i = 0; i < wt::kTables; ++i)
        for (int f = 0; f < wt::kFrames; ++f) {
            const float* lv = wt::level(set, i, f, 0);
            float peak = 0.0f;
            for (int n = 0; n < wt::kSize; ++n) peak = std::max(peak, std::fabs(lv[n]));
            EXPECT_EQ(peak, 1.0f) << "table " << i << " frame " << f;
        }
}

TEST(Wavetables, EachLevelIsBandLimitedToItsHarmonics) {
    forEachLevel([](int i, int f, int d, const float* lv) {
        // Level 0 stops at 1023 because bin 1024 is the Nyquist bin of 2048 samples. Level 3 may
        // hold 1024 >> 3 = 128 harmonics, so bins 129 to 1024 must be empty.
        const int limit = d == 0 ? 1023 : (1024 >> d);
        const Spectrum s = spectrumOf(lv);
        double worst = 0.0;
        for (int k = limit + 1; k <= 1024; ++k) worst = std::max(worst, magnitude(s, k));
        ASSERT_LT(worst, 2e-5) << "table " << i << " frame " << f << " level " << d;
    });
}

TEST(Wavetables, TopLevelIsASingleFundamental) {
    forEachLevel([](int i, int f, int d, const float* lv) {
        if (d != 10) return;
        // One harmonic only: the waveform is a sine, so its spectrum beyond
        // bin 1 is empty and its shape matches sin with some phase.
        const Spectrum s = spectrumOf(lv);
        const double a1 = magnitude(s, 1);
        for (int k = 2; k <= 1024; ++k) ASSERT_LT(magnitude(s, k), 1e-5) << i << "/" << f;
        // For a * sin(wn + p), bin 1 is proportional to sin(p) - i cos(p), so atan2(re, -im) gives
        // p back.
        const double phase = std::atan2(s.re[1], -s.im[1]);
        for (int n = 0; n < wt::kSize; n += 97)
            ASSERT_NEAR(lv[n], a1 * std::sin(2.0 * M_PI * n / 2048.0 + phase), 2e-5) << i << "/" << f;
    });
}

TEST(Wavetables, ClassicAndHarmonixFirstFramesArePureUnitSines) {
    const float* set = wt::tables();
    for (int table : {0, 7})
        for (int d = 0; d < wt::kLevels; ++d) {
            const float* lv = wt::level(set, table, 0, d);
            for (int n = 0; n < wt::kSize; ++n)
                ASSERT_NEAR(lv[n], std::sin(2.0 * M_PI * n / 2048.0), 1e-5) << table << " level " << d << " n " << n;
        }
}

TEST(Wavetables, NarrowPulsesCarryNoDc) {
    const float* set = wt::tables();
    for (int f = 3; f < 8; ++f)
        for (int d = 0; d < wt::kLevels; ++d) {
            const float* lv = wt::level(set, 0, f, d);
            double sum = 0.0;
            for (int n = 0; n < wt::kSize; ++n) {
                sum += lv[n];
            }
            EXPECT_NEAR(sum / wt::kSize, 0.0, 1e-6) << f << "/" << d;
        }
}

TEST(Wavetables, TineFirstFrameHoldsOnlyHarmonicsOneToFour) {
    const Spectrum s = spectrumOf(wt::level(wt::tables(), 12, 0, 0));
    for (int k = 1; k <= 4; ++k) EXPECT_GT(magnitude(s, k), 0.01) << k;
    for (int k = 5; k <= 1024; ++k) ASSERT_LT(magnitude(s, k), 1e-5) << k;
}

TEST(Wavetables, BellPartialsSitWhereTheirStretchPutsThem) {
    // Frame 0 places partials at 1, 3, 5, 7, 8, 10, 12, 14, 15, 17, 19, 21;
    // frame 7 at 1, 3, 5, 7, 10, 12, 14, 17, 19, 22, 24, 27.
    const std::array<std::vector<int>, 2> expected = {std::vector<int>{1, 3, 5, 7, 8, 10, 12, 14, 15, 17, 19, 21},
                                                      std::vector<int>{1, 3, 5, 7, 10, 12, 14, 17, 19, 22, 24, 27}};
    const int frames[2] = {0, 7};
    for (int j = 0; j < 2; ++j) {
        const Spectrum s = spectrumOf(wt::level(wt::tables(), 3, frames[j], 0));
        std::vector<int> found;
        // Bins up to 64 are searched, well past the highest expected 27, so a stray partial there
        // lengthens the list and fails the comparison as surely as a missing one.
        for (int k = 1; k <= 64; ++k)
            if (magnitude(s, k) > 1e-4) found.push_back(k);
        EXPECT_EQ(found, expected[j]) << "frame " << frames[j];
    }
}

TEST(Wavetables, FftRoundTripsAPartial) {
    // re and im hold the spectrum until the inverse transform, then re holds the samples. Bins 0
    // and 1024 must add nothing, or the result would leave the sine by far more than 1e-5.
    wt::detail::Builder b;
    b.clear();
    b.addPartial(5, 0.5, 0.3);
    b.addPartial(0, 1.0, 0.0);    // ignored
    b.addPartial(1024, 1.0, 0.0); // ignored
    wt::detail::fft(b.re, b.im, true);
    for (int n = 0; n < wt::kSize; ++n)
        ASSERT_NEAR(b.re[n], 0.5 * std::sin(2.0 * M_PI * 5 * n / 2048.0 + 0.3), 1e-5) << n;
}

TEST(Wavetables, ConcurrentFirstCallsBuildOnce) {
    // The slots exist before the threads start, so each thread writes its own element and the
    // vector never moves under them.
    std::vector<const float*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = wt::tables(); });
    for (auto& t : threads) t.join();
    for (const float* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(wt::detail::buildCount(), 1);
    EXPECT_EQ(wt::tables(), seen[0]);
}

TEST(Wavetables, LevelForAnIncrementKeepsTheHighestHarmonicBelowTheLimit) {
    // Level d holds 1024 >> d harmonics (1023 at d = 0): the chosen level is
    // the richest whose top harmonic times the increment stays at or below
    // 0.45 of the rate.
    using tarnwick::wt::levelFor;
    for (int d = 0; d <= 10; ++d) {
        const float top = static_cast<float>(1024 >> d);
        // top is a power of two, so the division is exact in float and edge * top is 0.45f again.
        // For d = 3, top is 128 and edge about 0.0035; the next float up must move to level 4.
        const float edge = 0.45f / top;  // highest increment level d still plays
        EXPECT_EQ(levelFor(edge), d) << d;
        EXPECT_EQ(levelFor(std::nextafter(edge, 0.0f)), d) << d;
        if (d < 10) {
            EXPECT_EQ(levelFor(std::nextafter(edge, 1.0f)), d + 1) << d;
        }
    }
    EXPECT_EQ(levelFor(0.0f), 0);
    EXPECT_EQ(levelFor(1e-9f), 0);
    EXPECT_EQ(levelFor(0.45f), 10);
}
