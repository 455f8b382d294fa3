#pragma once
#include "Recipe.h"
// The stored rows of round five, for the round's own table code and its tests.

namespace halvorin {
namespace review {

using RoundFivePair = Override;

struct RoundFiveRow {
    const char* name;
    const char* sound;
    const char* genres;
    const char* description;
    const RoundFivePair* pairs;  // sorted identifiers, then the reverb switch
    int count;
    float macros[4];
    float gateMs;
};

constexpr int kRoundFiveRows = 75;

// The 75 rows in table order.
const RoundFiveRow* roundFiveTable();

} // namespace review
} // namespace halvorin
