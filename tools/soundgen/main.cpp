// sorvane_soundgen TABLE SOUNDS_DIR OUTPUT: reads the sound files of one
// table (a folder of SOUNDS_DIR, such as round1) and writes the table as C++
// source. Every fault is printed as "file:line: message"; any fault fails.
#include <fstream>
#include <iostream>

#include "SoundFiles.h"

int main(int argc, char** argv) {
    using namespace sorvane::soundgen;
    if (argc != 4) {
        std::cerr << "usage: sorvane_soundgen TABLE SOUNDS_DIR OUTPUT\n";
        return 2;
    }
    const TableSpec* table = findTable(argv[1]);
    if (table == nullptr) {
        std::cerr << "sorvane_soundgen: no table '" << argv[1] << "'\n";
        return 2;
    }
    std::vector<std::string> problems;
    const auto sounds = readTable(std::filesystem::path(argv[2]) / table->folder, *table, problems);
    for (const std::string& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) return 1;
    const std::string source = tableSource(*table, sounds);
    std::ofstream out(argv[3], std::ios::binary);
    out << source;
    if (!out) {
        std::cerr << "sorvane_soundgen: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
