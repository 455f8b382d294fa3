#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/SoundRow.h"
#include "recipes/Templates.h"

namespace halvorin {
namespace review {

using tarnwick::SoundRow;
using tarnwick::SoundTable;

// Each round's sounds as written in sounds/round1 .. sounds/round7, before
// any map is built (generated at build time). A row's kind is its template
// (rounds one and two) or -1.
SoundTable roundOneTable();
SoundTable roundTwoTable();
SoundTable roundThreeTable();
SoundTable roundFourTable();
SoundTable roundFiveTable();
SoundTable roundSixTable();
SoundTable roundSevenTable();

// The override list of round four's recipe at the 0-based index, as written;
// empty past the end of the round.
std::vector<std::pair<const char*, float>> roundFourOverrides(std::size_t index);

} // namespace review
} // namespace halvorin
