#include "Rounds.h"

namespace halvorin {
namespace review {

// This round's table is not written yet: it contributes no recipes.
const std::vector<Recipe>& roundSevenRecipes() {
    static const std::vector<Recipe> table;
    return table;
}

const std::array<float, 37> roundSevenTrimsDb{};

} // namespace review
} // namespace halvorin
