#pragma once
#include <cstddef>
#include <vector>

#include "Templates.h"

namespace halvorin {
namespace review {

// A read-only view of one row of a round's source table, as written, before
// any map is built. Used to check the tables themselves.
struct TableRow {
    const char* name;
    const char* sound;
    const char* genres;
    const char* description;
    Kind kind;                   // Classic for rounds without templates
    const Override* overrides;
    std::size_t overrideCount;
    const float (*routes)[3];    // null when the round has no route list
    std::size_t routeCount;
    const float* macros;         // null when the round states no macros
};

std::vector<TableRow> roundOneTable();
std::vector<TableRow> roundTwoTable();
std::vector<TableRow> roundSevenTable();

} // namespace review
} // namespace halvorin
