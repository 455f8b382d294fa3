#include "Rounds.h"

namespace halvorin {
namespace review {

// This round's table is not written yet: it contributes no recipes.
const std::vector<Recipe>& roundTwoRecipes() {
    static const std::vector<Recipe> table;
    return table;
}

const std::array<float, 64> roundTwoTrimsDb{};

} // namespace review
} // namespace halvorin
