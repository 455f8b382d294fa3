#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/Numeric.h"
#include "engine/fx/Sines.h"

using tarnwick::fx::sines;

namespace {

// The library's sine of a value the compiler cannot see (its own sine of a
// constant is correctly rounded, which the library's is not always).
float librarySine(float x) {
    volatile float v = x;
    return std::sin(static_cast<float>(v));
}

std::uint32_t bitsOf(float x) {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

void expectLibraryBits(const std::vector<float>& in) {
    std::vector<float> out(in.size(), 0.5f);
    sines(in.data(), out.data(), static_cast<int>(in.size()));
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float want = librarySine(in[i]);
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(out[i])) << std::hexfloat << in[i];
        } else {
            EXPECT_EQ(bitsOf(out[i]), bitsOf(want)) << std::hexfloat << in[i] << " gives " << out[i]
                                                    << ", the library " << want;
        }
    }
}

} // namespace

TEST(Sines, EdgeArgumentsGiveTheLibraryBits) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zeros, the tiny range, the reduction's boundaries, quadrant edges, the
    // arguments on which fused and plain arithmetic round apart, and the
    // range the run form leaves to the library.
    expectLibraryBits({0.0f, -0.0f, 1e-30f, -1e-30f, 0x1p-12f, 0x1.fffffep-13f, 0.74999994f, 0.75f,
                       0.7853982f, 1.5707964f, -1.5707964f, 3.1415927f, 4.712389f, 6.2831855f,
                       0x1.ab6152p+5f, 0x1.46b80ep+6f, 0x1.46ba88p+6f, 0x1.52e6cp+6f, 0x1.9eb0a8p+6f,
                       0x1.d0f4aap+6f, -0x1.ab6152p+5f, -0x1.d0f4aap+6f, 119.99999f, 120.0f, -120.0f,
                       1000.0f, 1e20f, inf, -inf, nan});
}

TEST(Sines, PhaseSweepsOfEveryLengthGiveTheLibraryBits) {
    // The effects' arguments: 2 pi and pi times phases, plus offsets, and
    // runs of every length so each tail of the lane loops is covered.
    for (int count = 0; count <= 37; ++count) {
        std::vector<float> in;
        float phase = 0.0123f * static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            phase += 0.0371f;
            if (phase >= 1.0f) phase -= 1.0f;
            in.push_back(tarnwick::kTwoPiF * (phase + (i % 3 == 0 ? 0.667f : 0.0f)));
        }
        expectLibraryBits(in);
    }
    std::vector<float> dense;
    for (int i = -200000; i <= 200000; ++i) dense.push_back(static_cast<float>(i) * 3.1e-4f);
    expectLibraryBits(dense);
}

TEST(Sines, InPlaceRunsMatchSeparateOutput) {
    std::vector<float> in;
    for (int i = 0; i < 29; ++i) in.push_back(0.37f * static_cast<float>(i) - 4.0f);
    std::vector<float> out(in.size());
    sines(in.data(), out.data(), static_cast<int>(in.size()));
    sines(in.data(), in.data(), static_cast<int>(in.size()));
    for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(bitsOf(in[i]), bitsOf(out[i])) << i;
}
