#include "Rounds.h"

namespace halvorin {
namespace review {

// This round's table is not written yet: it contributes no recipes.
const std::vector<Recipe>& roundFourRecipes() {
    static const std::vector<Recipe> table;
    return table;
}

const std::array<float, 250> roundFourTrimsDb{};

} // namespace review
} // namespace halvorin
