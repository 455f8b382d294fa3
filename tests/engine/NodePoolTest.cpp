#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/NodePool.h"
#include "engine/Schema.h"

using namespace tarnwick;

TEST(NodePool, BlocksAreAlignedDistinctAndReused) {
    std::vector<void*> blocks;
    std::set<std::uintptr_t> seen;
    for (int i = 0; i < 1000; ++i) {
        void* p = detail::poolAllocate(72);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
        EXPECT_TRUE(seen.insert(reinterpret_cast<std::uintptr_t>(p)).second);
        blocks.push_back(p);
    }
    // Every byte of a block is usable.
    for (void* p : blocks) std::memset(p, 0xAB, 72);
    void* last = blocks.back();
    detail::poolFree(last, 72);
    EXPECT_EQ(detail::poolAllocate(72), last);
    for (void* p : blocks) detail::poolFree(p, 72);
    // Sizes beyond the pooled classes come from the global allocator.
    void* big = detail::poolAllocate(4096);
    std::memset(big, 0, 4096);
    detail::poolFree(big, 4096);
}

TEST(NodePool, MapsBuiltOnManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> sizes(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &sizes] {
            for (int i = 0; i < 50; ++i) {
                ParamMap m = headless::defaults();
                m["extra"] = static_cast<float>(t);
                ParamMap copy = m;
                sizes[t] = static_cast<int>(copy.size());
            }
        });
    for (auto& th : threads) th.join();
    for (int s : sizes) EXPECT_EQ(s, 205);
}

// Maps built inside a scope take their nodes from the scope's own chunks;
// maps that outlive the scope stay whole until their last node goes, from
// whichever thread frees it, and maps built after the scope take the
// process-wide pool again.
TEST(NodePool, ScopedMapsOutliveTheirScopeAndFreeFromAnyThread) {
    std::vector<ParamMap> kept;
    {
        NodeScope scope;
        for (int i = 0; i < 20; ++i) {
            ParamMap m = headless::defaults();
            m["extra"] = static_cast<float>(i);
            if (i % 5 == 0) kept.push_back(std::move(m));
        }
#if !defined(SORVANE_PLAIN_MAP_ALLOCATOR)
        EXPECT_GT(scope.mappedBytes(), 0u);  // sanitizer builds' maps take no pool nodes
#endif
    }
    ASSERT_EQ(kept.size(), 4u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].size(), 205u);
        EXPECT_EQ(kept[i].at("extra"), static_cast<float>(5 * i));
    }
    ParamMap after = kept[0];  // a copy made outside the scope
    std::thread other([&kept] { kept.clear(); });
    other.join();
    EXPECT_EQ(after.at("extra"), 0.0f);
    {
        NodeScope empty;  // a scope that allocates nothing holds nothing
        EXPECT_EQ(empty.mappedBytes(), 0u);
    }
}
