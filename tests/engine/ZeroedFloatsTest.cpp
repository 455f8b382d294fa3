#include <gtest/gtest.h>

#include <cstring>

#include "engine/ZeroedFloats.h"

using tarnwick::ZeroedFloats;

// Small buffers (the allocator's) and large ones (pages of their own) alike:
// zeros read as zeros, other fill values fill, copies and moves keep the
// contents, and a reassignment starts from zeros again.
TEST(ZeroedFloats, BehavesAsAVectorOfFloatsForTheLinesUses) {
    for (std::size_t n : {std::size_t{3}, std::size_t{100}, std::size_t{8192}, std::size_t{100000}}) {
        ZeroedFloats a;
        EXPECT_TRUE(a.empty());
        a.assign(n, 0.0f);
        ASSERT_EQ(a.size(), n);
        for (float v : a) ASSERT_EQ(v, 0.0f);
        a[n - 1] = 2.5f;
        a[0] = -1.0f;
        ZeroedFloats copy(a);
        EXPECT_EQ(copy[0], -1.0f);
        EXPECT_EQ(copy[n - 1], 2.5f);
        EXPECT_NE(copy.data(), a.data());
        ZeroedFloats moved(std::move(copy));
        EXPECT_EQ(moved[n - 1], 2.5f);
        a.assign(n, 0.0f);
        EXPECT_EQ(a[0], 0.0f);
        EXPECT_EQ(a[n - 1], 0.0f);
        a.assign(n, 0.25f);
        EXPECT_EQ(a[n / 2], 0.25f);
        a.assign(n, -0.0f);
        EXPECT_TRUE(std::signbit(a[n - 1]));
        a = moved;
        EXPECT_EQ(a[n - 1], 2.5f);
    }
}
