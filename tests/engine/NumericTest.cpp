/*
 * Pins the edge behaviour of the float helpers in engine/Numeric.h by running tables of inputs
 * through clampf and truncToInt and comparing the results, like the pi constants, with exact
 * equality.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/Numeric.h"

namespace {

using namespace tarnwick;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Numeric, ClampSendsNaNToTheLowerBound) {
    struct Case { float x, lo, hi, expected; };
    const Case cases[] = {
        {0.5f, 0.0f, 1.0f, 0.5f},   {-3.0f, 0.0f, 1.0f, 0.0f}, {7.0f, 0.0f, 1.0f, 1.0f},
        {kNaN, 0.0f, 1.0f, 0.0f},   {kNaN, -4.0f, 4.0f, -4.0f}, {kInf, 0.0f, 1.0f, 1.0f},
        {-kInf, -1.0f, 1.0f, -1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(clampf(c.x, c.lo, c.hi), c.expected) << c.x;
}

// A plain cast from float to int is undefined in C++ for NaN and for values whose truncation does
// not fit, so the table fixes those results: NaN gives 0 and out-of-range values saturate, as 1e30
// does at INT_MAX.
TEST(Numeric, TruncationIsDefinedForEveryFloat) {
    struct Case { float x; int expected; };
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {kNaN, 0},
        {-kNaN, 0},
        {1e30f, INT_MAX},
        {-1e30f, INT_MIN},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {2147483520.0f, 2147483520},   // the largest float below 2^31
        {2147483648.0f, INT_MAX},
        {-2147483648.0f, INT_MIN},     // exactly representable
        {-2147483520.0f, -2147483520},
    };
    for (const Case& c : cases) EXPECT_EQ(truncToInt(c.x), c.expected) << c.x;
}

// The float constants must equal the double value rounded once to float.
TEST(Numeric, PiInBothPrecisions) {
    EXPECT_EQ(kPi, std::acos(-1.0));
    EXPECT_EQ(kTwoPi, 2.0 * std::acos(-1.0));
    EXPECT_EQ(kPiF, static_cast<float>(std::acos(-1.0)));
    EXPECT_EQ(kTwoPiF, static_cast<float>(2.0 * std::acos(-1.0)));
}

} // namespace
