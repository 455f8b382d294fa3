#include <gtest/gtest.h>

#include "engine/Lanes.h"
#include "engine/Rng.h"
#include "engine/Simd.h"

#include <vector>

using tarnwick::Rng;

TEST(Rng, SeedZeroActsAsSeedOne) {
    Rng a, b;
    a.seed(0);
    b.seed(1);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.next(), b.next());
}

TEST(Rng, UnseededStartsFromOne) {
    Rng r;
    std::uint32_t x = 1;
    x ^= x << 13; x ^= x >> 17; x ^= x << 5;
    EXPECT_EQ(r.next(), x);
}

TEST(Rng, SeedHashMatchesKnownValues) {
    // Worked by hand from the seeding rule: t = s + 0x9E3779B9, then the mix.
    auto mix = [](std::uint32_t t) {
        t ^= t >> 16; t *= 0x21F0AAADu; t ^= t >> 15; t *= 0x735A2D97u; t ^= t >> 15;
        return t;
    };
    for (unsigned s : {1u, 2u, 1234u, 0xFFFFFFFFu}) {
        Rng r;
        r.seed(s);
        EXPECT_EQ(r.state, mix(s + 0x9E3779B9u)) << s;
    }
    // The one seed whose sum wraps to zero falls back to state 1.
    Rng z;
    z.seed(0u - 0x9E3779B9u);
    EXPECT_EQ(z.state, 1u);
}

TEST(Rng, SameSeedSameSequenceAndDrawsStayInRange) {
    Rng a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100000; ++i) {
        const float u = a.uniform();
        ASSERT_EQ(u, b.uniform());
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const float v = a.bipolar();
        ASSERT_EQ(v, b.bipolar());
        ASSERT_GE(v, -1.0f);
        ASSERT_LT(v, 1.0f);
    }
}

TEST(Rng, UniformUsesTheTopTwentyFourBits) {
    Rng r;
    r.state = 0xFFFFFFFFu;   // next() of this state, then the top 24 bits
    Rng copy = r;
    const std::uint32_t x = copy.next();
    EXPECT_EQ(r.uniform(), static_cast<float>(x >> 8) / 16777216.0f);
}

// Values drawn a block at a time are next() one by one and leave the same
// state; turned into white samples eight at a time where the processor has
// AVX2, they are bipolar() of each value: every length up to a few vectors.
TEST(Rng, BlockDrawsAreTheValuesOneByOne) {
    for (int n = 0; n <= 41; ++n) {
        Rng one, block;
        one.seed(static_cast<unsigned>(500 + n));
        block.seed(static_cast<unsigned>(500 + n));
        std::vector<std::uint32_t> got(static_cast<std::size_t>(n) + 1, 0u);
        std::vector<float> want(static_cast<std::size_t>(n));
        block.next(got.data(), n);
        Rng white = one;
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(got[static_cast<std::size_t>(i)], one.next()) << n << " " << i;
            want[static_cast<std::size_t>(i)] = white.bipolar();
        }
        EXPECT_EQ(got[static_cast<std::size_t>(n)], 0u) << "wrote past " << n;
        EXPECT_EQ(block.state, one.state) << n;
#if TARNWICK_AVX2
        if (tarnwick::simd::supported() == tarnwick::simd::Level::Avx2) {
            std::vector<float> w(static_cast<std::size_t>(n) + 8, 7.0f);
            const int done = tarnwick::lanes::avx2::bipolar(got.data(), w.data(), n);
            EXPECT_EQ(done, n - n % 8);
            for (int i = 0; i < done; ++i)
                ASSERT_EQ(w[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)]) << n << " " << i;
            EXPECT_EQ(w[static_cast<std::size_t>(done)], 7.0f) << "wrote past " << done;
        }
#endif
    }
}
