#include "Rounds.h"

namespace halvorin {
namespace review {

tarnwick::ParamMap overDefaults(const Override* pairs, std::size_t count) {
    tarnwick::ParamMap map = tarnwick::headless::defaults();
    for (std::size_t i = 0; i < count; ++i) map[pairs[i].id] = pairs[i].value;
    return map;
}

std::vector<Recipe> buildStored(const StoredRecipe* rows, std::size_t count) {
    std::vector<Recipe> recipes;
    for (std::size_t k = 0; k < count; ++k) {
        const StoredRecipe& row = rows[k];
        Recipe r;
        r.name = row.name;
        r.sound = row.sound;
        r.genres = row.genres;
        r.description = row.description;
        r.params = overDefaults(row.pairs, static_cast<std::size_t>(row.count));
        for (int m = 0; m < 4; ++m) r.macros[m] = row.macros[m];
        r.tailMode = 1;
        r.gateMs = row.gateMs;
        recipes.push_back(std::move(r));
    }
    return recipes;
}

namespace {
std::vector<Recipe> join() {
    using RoundFn = const std::vector<Recipe>& (*)();
    static const RoundFn rounds[] = {roundOneRecipes, roundTwoRecipes, roundThreeRecipes, roundFourRecipes,
                                     roundFiveRecipes, roundSixRecipes, roundSevenRecipes};
    // Each round is built in round order; the list is sized once so that no
    // recipe is copied twice while it grows.
    const std::vector<Recipe>* built[std::size(rounds)];
    std::size_t total = 0;
    for (std::size_t i = 0; i < std::size(rounds); ++i) {
        built[i] = &rounds[i]();
        total += built[i]->size();
    }
    std::vector<Recipe> all;
    all.reserve(total);
    for (const auto* r : built) all.insert(all.end(), r->begin(), r->end());
    return all;
}
} // namespace

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> list = join();
    return list;
}

} // namespace review
} // namespace halvorin
