#pragma once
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

} // namespace review
} // namespace halvorin
