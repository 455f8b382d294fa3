#pragma once
// The stored rows of round five, for the round's own table code and its tests.
#include "Recipe.h"

namespace halvorin {
namespace review {

using RoundFivePair = Override;
using RoundFiveRow = StoredRecipe;

constexpr int kRoundFiveRows = 75;

// The 75 rows in table order.
const RoundFiveRow* roundFiveTable();

} // namespace review
} // namespace halvorin
