#include "Rounds.h"

namespace halvorin {
namespace review {

// This round's table is not written yet: it contributes no recipes.
const std::vector<Recipe>& roundSixRecipes() {
    static const std::vector<Recipe> table;
    return table;
}

const std::array<float, 110> roundSixTrimsDb{};

} // namespace review
} // namespace halvorin
