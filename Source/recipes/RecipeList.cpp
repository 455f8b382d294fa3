#include "Rounds.h"

namespace halvorin {
namespace review {

namespace {
std::vector<Recipe> join() {
    using RoundFn = const std::vector<Recipe>& (*)();
    static const RoundFn rounds[] = {roundOneRecipes, roundTwoRecipes, roundThreeRecipes, roundFourRecipes,
                                     roundFiveRecipes, roundSixRecipes, roundSevenRecipes};
    std::vector<Recipe> all(rounds[0]());
    for (std::size_t i = 1; i < std::size(rounds); ++i) {
        const auto& r = rounds[i]();
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}
} // namespace

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> list = join();
    return list;
}

} // namespace review
} // namespace halvorin
