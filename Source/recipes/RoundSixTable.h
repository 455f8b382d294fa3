#pragma once
#include "Recipe.h"
// The stored rows of round six, for the round's own table code and its tests.

namespace halvorin {
namespace review {

using RoundSixPair = Override;

struct RoundSixRow {
    const char* name;
    const char* sound;
    const char* genres;
    const char* description;
    const RoundSixPair* pairs;
    int count;
    float macros[4];
};

constexpr int kRoundSixRows = 110;

// The 110 rows in table order.
const RoundSixRow* roundSixTable();

} // namespace review
} // namespace halvorin
