#include "RecipeTables.h"
#include "Rounds.h"

namespace halvorin {
namespace review {

tarnwick::ParamMap overDefaults(const Override* pairs, std::size_t count) {
    tarnwick::ParamMap map = tarnwick::headless::defaults();
    for (std::size_t i = 0; i < count; ++i) map[pairs[i].id] = pairs[i].value;
    return map;
}

std::vector<Recipe> buildRecipes(tarnwick::SoundTable rows) {
    std::vector<Recipe> recipes;
    recipes.reserve(rows.size());
    for (const tarnwick::SoundRow& row : rows) {
        Recipe r;
        r.name = row.name;
        r.sound = row.sound;
        r.genres = row.genres;
        r.description = row.description;
        r.params = row.kind >= 0 ? fromTemplate(static_cast<Kind>(row.kind), row.pairs, row.count, row.routes, row.routeCount)
                                 : overDefaults(row.pairs, row.count);
        for (int m = 0; m < 4; ++m) r.macros[m] = row.macros[m];
        r.tailMode = row.tailMode;
        r.gateMs = row.gateMs;
        recipes.push_back(std::move(r));
    }
    return recipes;
}

namespace {
// A round's recipes, built from its table on first use.
template <SoundTable (*Table)()>
const std::vector<Recipe>& builtOnce() {
    static const std::vector<Recipe> table = buildRecipes(Table());
    return table;
}
} // namespace

const std::vector<Recipe>& roundOneRecipes() { return builtOnce<roundOneTable>(); }

// Round two lowers the Motion and Space homes of sounds that give those
// knobs nothing to act on.
const std::vector<Recipe>& roundTwoRecipes() {
    static const std::vector<Recipe> table = [] {
        std::vector<Recipe> out;
        const SoundTable rows = roundTwoTable();
        out.reserve(rows.size());
        for (const SoundRow& row : rows)
            out.push_back(makeRoundTwoRecipe(row.name, row.sound, row.genres, row.description, static_cast<Kind>(row.kind),
                                             row.macros, row.pairs, row.count, row.routes, row.routeCount));
        return out;
    }();
    return table;
}

const std::vector<Recipe>& roundThreeRecipes() { return builtOnce<roundThreeTable>(); }
const std::vector<Recipe>& roundFourRecipes() { return builtOnce<roundFourTable>(); }
const std::vector<Recipe>& roundFiveRecipes() { return builtOnce<roundFiveTable>(); }
const std::vector<Recipe>& roundSixRecipes() { return builtOnce<roundSixTable>(); }
const std::vector<Recipe>& roundSevenRecipes() { return builtOnce<roundSevenTable>(); }

std::vector<std::pair<const char*, float>> roundFourOverrides(std::size_t index) {
    std::vector<std::pair<const char*, float>> list;
    const SoundTable rows = roundFourTable();
    if (index >= rows.size()) return list;
    const SoundRow& row = rows[index];
    for (std::size_t i = 0; i < row.count; ++i) list.emplace_back(row.pairs[i].id, row.pairs[i].value);
    return list;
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
