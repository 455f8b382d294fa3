// Writes the page's copy of the bank: sorvane_presetsjs [output file]
// (standard output when no file is named).
#include "../common/WriteScript.h"
#include "bank/Bank.h"

int main(int argc, char** argv) {
    return sorvane::tools::writeScript(argc, argv, "sorvane_presetsjs",
                                       [](std::ostream& out) { halvorin::writePresetsScript(out, halvorin::bank()); });
}
