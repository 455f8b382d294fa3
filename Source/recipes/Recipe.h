#pragma once
#include <cstddef>
#include <vector>

#include "engine/Schema.h"
#include "engine/SoundRow.h"

namespace halvorin {
namespace review {

// One factory sound written down as data. The texts are string literals;
// the recipe owns only its map.
struct Recipe {
    const char* name = "";
    const char* sound = "";
    const char* genres = "";
    const char* description = "";
    tarnwick::ParamMap params;
    float macros[4] = {50.0f, 50.0f, 50.0f, 50.0f};
    unsigned char tailMode = 1;   // 0 Quick, 1 Natural
    float gateMs = 30.0f;
};

// One (identifier, value) pair of a recipe table.
using Override = tarnwick::SoundPair;

// The schema defaults with the pairs laid over them in order.
tarnwick::ParamMap overDefaults(const Override* pairs, std::size_t count);

// The recipes of a table of sound rows, in table order. A row with a
// template kind starts from that template, lays its pairs over it and writes
// its routes; a row without one lays its pairs over the schema defaults.
// Texts, macro homes, note ending and gate come from the row as written.
std::vector<Recipe> buildRecipes(tarnwick::SoundTable rows);

} // namespace review
} // namespace halvorin
