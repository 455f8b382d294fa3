// Writes the page's copy of the bank: sorvane_presetsjs [output file]
// (standard output when no file is named).
#include <fstream>
#include <iostream>

#include "Bank.h"

int main(int argc, char** argv) {
    try {
        if (argc > 2) {
            std::cerr << "usage: sorvane_presetsjs [output file]\n";
            return 2;
        }
        if (argc == 2) {
            std::ofstream out(argv[1], std::ios::binary);
            if (!out) {
                std::cerr << "cannot write " << argv[1] << "\n";
                return 1;
            }
            halvorin::writePresetsScript(out, halvorin::bank());
            return out ? 0 : 1;
        }
        halvorin::writePresetsScript(std::cout, halvorin::bank());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "sorvane_presetsjs: " << e.what() << "\n";
        return 1;
    }
}
