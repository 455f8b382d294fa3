#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/fx/Decibels.h"

namespace {

// The library's results for values the compiler cannot see (its own
// logarithm or power of a constant is correctly rounded, the library's not
// always).
float libraryLog10(float x) {
    volatile float v = x;
    return std::log10(static_cast<float>(v));
}
float libraryPowerOfTen(float y) {
    volatile float v = y;
    return std::pow(10.0f, static_cast<float>(v));
}

std::uint32_t bitsOf(float x) {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

void expectSame(float got, float want, float arg) {
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << std::hexfloat << arg;
    } else {
        EXPECT_EQ(bitsOf(got), bitsOf(want)) << std::hexfloat << arg << " gives " << got << ", the library " << want;
    }
}

} // namespace

TEST(Decibels, TheFormsAgreeWithTheLibraryHere) {
    // On the x86-64 C library the engine is built against, the table forms
    // are the ones in use; elsewhere the library is called.
#if defined(__GLIBC__) && defined(__x86_64__)
    EXPECT_TRUE(tarnwick::fx::decibels::agrees);
#endif
}

TEST(Decibels, LogarithmEdgesAndSweepGiveTheLibraryBits) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> args = {1.0f, 0.5f, 2.0f, 0.99999994f, 1.0000001f, 10.0f, 1e-10f, 1e-12f,
                               0x1p-126f, 0x1p-127f, 1e-45f, 0.0f, -0.0f, -1.0f, 3.4028235e38f, inf, nan};
    // Mantissas across every table interval, exponents across the range.
    for (int e = -130; e <= 130; e += 7)
        for (int m = 0; m < 64; ++m) args.push_back(std::ldexp(1.0f + static_cast<float>(m) / 64.0f + 1e-3f, e));
    for (float x : args) expectSame(tarnwick::fx::log10(x), libraryLog10(x), x);
}

TEST(Decibels, PowerEdgesAndSweepGiveTheLibraryBits) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Around zero the result sits near half an ulp above or below 1.
    std::vector<float> args = {0.0f, -0.0f, 0x1p-126f, -0x1p-126f, 0x1p-140f, 0x1.bcb768p-26f,
                               0x1.bcb8p-26f, -3e-8f, 37.99f, 38.0f, -37.99f, -38.0f, -44.0f, 39.0f,
                               100.0f, inf, -inf, nan};
    for (int i = -4000; i <= 4000; ++i) args.push_back(static_cast<float>(i) * 0.0099731f);
    for (float y : args) expectSame(tarnwick::fx::powerOfTen(y), libraryPowerOfTen(y), y);
}

TEST(Decibels, RunFormsGiveTheLibraryBitsInEveryLane) {
    // Runs of every length up to 13, with arguments outside the forms' range
    // (zero, negative, infinite, tiny) in some groups of four.
    const float inf = std::numeric_limits<float>::infinity();
    for (int count = 0; count <= 13; ++count) {
        std::vector<float> logs, powers;
        for (int i = 0; i < count; ++i) {
            logs.push_back(i == 6 ? 0.0f : i == 9 ? -2.0f : std::ldexp(1.3f + 0.07f * static_cast<float>(i), 3 * i - 20));
            powers.push_back(i == 5 ? inf : i == 10 ? 0x1p-140f : -3.3f + 0.61f * static_cast<float>(i));
        }
        std::vector<float> gotLogs = logs, gotPowers = powers;
        tarnwick::fx::log10s(gotLogs.data(), count);
        tarnwick::fx::powersOfTen(gotPowers.data(), count);
        for (int i = 0; i < count; ++i) {
            expectSame(gotLogs[static_cast<std::size_t>(i)], libraryLog10(logs[static_cast<std::size_t>(i)]), logs[static_cast<std::size_t>(i)]);
            expectSame(gotPowers[static_cast<std::size_t>(i)], libraryPowerOfTen(powers[static_cast<std::size_t>(i)]),
                       powers[static_cast<std::size_t>(i)]);
        }
    }
    // A dense sweep through the four-lane path.
    std::vector<float> levels, gains;
    for (int i = 1; i <= 40000; ++i) {
        levels.push_back(1e-12f * std::pow(1.0009f, static_cast<float>(i)));
        gains.push_back(-6.0f + 0.0003f * static_cast<float>(i));
    }
    std::vector<float> gotLevels = levels, gotGains = gains;
    tarnwick::fx::log10s(gotLevels.data(), static_cast<int>(gotLevels.size()));
    tarnwick::fx::powersOfTen(gotGains.data(), static_cast<int>(gotGains.size()));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        expectSame(gotLevels[i], libraryLog10(levels[i]), levels[i]);
        expectSame(gotGains[i], libraryPowerOfTen(gains[i]), gains[i]);
    }
}
