#include <gtest/gtest.h>

#include "Schema.h"

using namespace tarnwick;

TEST(Schema, HasTwoHundredFourEntriesInOrder) {
    const auto& s = schema::specs();
    ASSERT_EQ(s.size(), 204u);
    EXPECT_EQ(s.front().id, "master_gain");
    EXPECT_EQ(s.back().id, "fx_ott_time");
    EXPECT_EQ(&s, &schema::specs());
}
