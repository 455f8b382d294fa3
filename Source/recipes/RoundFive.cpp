#include "Rounds.h"

namespace halvorin {
namespace review {

// This round's table is not written yet: it contributes no recipes.
const std::vector<Recipe>& roundFiveRecipes() {
    static const std::vector<Recipe> table;
    return table;
}

const std::array<float, 75> roundFiveTrimsDb{};

} // namespace review
} // namespace halvorin
