#pragma once
#include <cstddef>

#include "engine/Schema.h"
#include "recipes/Recipe.h"

namespace halvorin {
namespace review {

// The nine recipe templates of the first two rounds, named in kKindNames.
enum class Kind : int {
    Classic = 0,
    DualAnalog = 1,
    Fm = 2,
    Harmonix = 3,
    Bells = 4,
    Formant = 5,
    Digital = 6,
    Evolve = 7,
    Grit = 8,
};

// The names of the kinds as sound files write them, in value order.
constexpr const char* kKindNames[] = {"Classic", "DualAnalog", "Fm",      "Harmonix", "Bells",
                                      "Formant", "Digital",    "Evolve",  "Grit"};

// A complete parameter map for a template: schema defaults, the settings all
// templates share, then the template's own settings and routes. A kind
// outside 1..8 gives the shared settings only.
tarnwick::ParamMap start(Kind kind);

// Writes modulation slot `slot` (source, destination, amount); the slot's
// curve is left as it was.
void route(tarnwick::ParamMap& map, int slot, int source, int destination, float amount);

// A template map with overrides laid over it in order, then the route
// triples (source, destination, amount) written into slots 1, 2, 3, ...
// Source and destination are truncated toward zero.
tarnwick::ParamMap fromTemplate(Kind kind, const Override* overrides, std::size_t overrideCount,
                                const float (*routes)[3], std::size_t routeCount);

// The round-two builder: a template map with overrides and routes, the given
// macro homes, and Motion and Space lowered to 0 (from homes of 50 or less)
// when the finished sound has no motion source or no reverb and delay.
Recipe makeRoundTwoRecipe(const char* name, const char* sound, const char* genres, const char* description,
                          Kind kind, const float (&macros)[4], const Override* overrides, std::size_t overrideCount,
                          const float (*routes)[3], std::size_t routeCount);

} // namespace review
} // namespace halvorin
