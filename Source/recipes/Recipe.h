#pragma once
#include <cstddef>
#include <vector>

#include "../engine/Schema.h"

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
struct Override {
    const char* id;
    float value;
};

// The schema defaults with the pairs laid over them in order.
tarnwick::ParamMap overDefaults(const Override* pairs, std::size_t count);

// A recipe stored as its texts, its override list, its macro homes and its
// gate; the note ending is Natural.
struct StoredRecipe {
    const char* name;
    const char* sound;
    const char* genres;
    const char* description;
    const Override* pairs;
    int count;
    float macros[4];
    float gateMs = 30.0f;
};

// The recipes of a stored table, in table order.
std::vector<Recipe> buildStored(const StoredRecipe* rows, std::size_t count);

} // namespace review
} // namespace halvorin
