#pragma once
// Shared main of the page-script generators: writes to the file named by the
// only argument, or to standard output without one.
#include <exception>
#include <fstream>
#include <iostream>
#include <ostream>

namespace sorvane::tools {

template <typename Write>
int writeScript(int argc, char** argv, const char* program, Write write) {
    try {
        if (argc > 2) {
            std::cerr << "usage: " << program << " [output file]\n";
            return 2;
        }
        if (argc == 2) {
            std::ofstream out(argv[1], std::ios::binary);
            if (!out) {
                std::cerr << "cannot write " << argv[1] << "\n";
                return 1;
            }
            write(out);
            return out ? 0 : 1;
        }
        write(std::cout);
        return std::cout ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace sorvane::tools
