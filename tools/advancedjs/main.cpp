// Writes the page's catalogue of the advanced controls:
// sorvane_advancedjs [output file] (standard output when no file is named).
#include "../common/WriteScript.h"
#include "instrument/Advanced.h"

int main(int argc, char** argv) {
    return sorvane::tools::writeScript(argc, argv, "sorvane_advancedjs",
                                       [](std::ostream& out) { halvorin::advanced::writeControlsScript(out); });
}
