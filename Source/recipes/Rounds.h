#pragma once
#include <array>
#include <vector>

#include "recipes/Recipe.h"

namespace halvorin {
namespace review {

// Each round's recipes, built once on first use.
const std::vector<Recipe>& roundOneRecipes();
const std::vector<Recipe>& roundTwoRecipes();
const std::vector<Recipe>& roundThreeRecipes();
const std::vector<Recipe>& roundFourRecipes();
const std::vector<Recipe>& roundFiveRecipes();
const std::vector<Recipe>& roundSixRecipes();
const std::vector<Recipe>& roundSevenRecipes();

// Output trims in dB, one per recipe of each round, in round order.
extern const std::array<float, 100> outputTrimsDb;
extern const std::array<float, 64> roundTwoTrimsDb;
extern const std::array<float, 250> roundThreeTrimsDb;
extern const std::array<float, 250> roundFourTrimsDb;
extern const std::array<float, 75> roundFiveTrimsDb;
extern const std::array<float, 110> roundSixTrimsDb;
extern const std::array<float, 37> roundSevenTrimsDb;

// The seven rounds joined in round order.
const std::vector<Recipe>& recipes();

// The same list built anew, for a caller that keeps it only for a while
// (the bank keeps its patches, not the maps they were made from).
std::vector<Recipe> buildJoinedRecipes();

} // namespace review
} // namespace halvorin
