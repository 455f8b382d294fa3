#pragma once
// The stored rows of round six, for the round's own table code and its tests.
#include "Recipe.h"

namespace halvorin {
namespace review {

using RoundSixPair = Override;
using RoundSixRow = StoredRecipe;

constexpr int kRoundSixRows = 110;

// The 110 rows in table order.
const RoundSixRow* roundSixTable();

} // namespace review
} // namespace halvorin
