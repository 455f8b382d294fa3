#include <gtest/gtest.h>

#include "Rng.h"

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
