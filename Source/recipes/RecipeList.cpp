#include "recipes/RecipeTables.h"
#include "recipes/Rounds.h"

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
template <SoundTable (*Table)()>
std::vector<Recipe> builtFrom() {
    return buildRecipes(Table());
}

// Round two lowers the Motion and Space homes of sounds that give those
// knobs nothing to act on.
std::vector<Recipe> builtRoundTwo() {
    std::vector<Recipe> out;
    const SoundTable rows = roundTwoTable();
    out.reserve(rows.size());
    for (const SoundRow& row : rows)
        out.push_back(makeRoundTwoRecipe(row.name, row.sound, row.genres, row.description, static_cast<Kind>(row.kind),
                                         row.macros, row.pairs, row.count, row.routes, row.routeCount));
    return out;
}

using BuildFn = std::vector<Recipe> (*)();
constexpr BuildFn kRounds[] = {builtFrom<roundOneTable>, builtRoundTwo, builtFrom<roundThreeTable>,
                               builtFrom<roundFourTable>, builtFrom<roundFiveTable>, builtFrom<roundSixTable>,
                               builtFrom<roundSevenTable>};

// A round's recipes, built on first use; allocated once, never destroyed:
// callers may outlive static destruction.
template <int Round>
const std::vector<Recipe>& builtOnce() {
    static const std::vector<Recipe>* const table = new std::vector<Recipe>(kRounds[Round]());
    return *table;
}
} // namespace

const std::vector<Recipe>& roundOneRecipes() { return builtOnce<0>(); }
const std::vector<Recipe>& roundTwoRecipes() { return builtOnce<1>(); }
const std::vector<Recipe>& roundThreeRecipes() { return builtOnce<2>(); }
const std::vector<Recipe>& roundFourRecipes() { return builtOnce<3>(); }
const std::vector<Recipe>& roundFiveRecipes() { return builtOnce<4>(); }
const std::vector<Recipe>& roundSixRecipes() { return builtOnce<5>(); }
const std::vector<Recipe>& roundSevenRecipes() { return builtOnce<6>(); }

std::vector<std::pair<const char*, float>> roundFourOverrides(std::size_t index) {
    std::vector<std::pair<const char*, float>> list;
    const SoundTable rows = roundFourTable();
    if (index >= rows.size()) return list;
    const SoundRow& row = rows[index];
    for (std::size_t i = 0; i < row.count; ++i) list.emplace_back(row.pairs[i].id, row.pairs[i].value);
    return list;
}

std::vector<Recipe> buildJoinedRecipes() {
    // Each round is built in round order and moved into a list sized once.
    std::vector<Recipe> built[std::size(kRounds)];
    std::size_t total = 0;
    for (std::size_t i = 0; i < std::size(kRounds); ++i) {
        built[i] = kRounds[i]();
        total += built[i].size();
    }
    std::vector<Recipe> all;
    all.reserve(total);
    for (auto& round : built)
        for (Recipe& r : round) all.push_back(std::move(r));
    return all;
}

const std::vector<Recipe>& recipes() {
    // Allocated once, never destroyed: callers may outlive static destruction.
    static const std::vector<Recipe>* const list = new std::vector<Recipe>(buildJoinedRecipes());
    return *list;
}

} // namespace review
} // namespace halvorin
