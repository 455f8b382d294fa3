#pragma once
// Reading the sound files under sounds/ and writing them as constant tables.
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sorvane::soundgen {

// How one folder of sounds/ becomes one table of the program.
struct TableSpec {
    const char* folder;       // folder under sounds/
    const char* header;       // header that declares the table function
    const char* space;        // namespace of the table function
    const char* function;     // SoundTable function()
    const char* trims;        // name of the trim array, or nullptr
    bool templated;           // template and routes (rounds one and two)
    bool texts;               // genres and description are required
    bool describedOnly;       // description is required, genres not allowed
    bool recipe;              // macros, tail, gate_ms and trim_db are allowed
    bool base;                // base.toml holds keys every sound sets
};

// The ten tables, in bank order.
const std::vector<TableSpec>& tables();
const TableSpec* findTable(const std::string& folder);

// One sound as read from its file, with every value as a number.
struct Sound {
    std::string stem;
    std::string name, sound, genres, description;
    long nameLine = 1;  // the line of its name in its file
    int kind = -1;
    std::vector<std::pair<std::string, float>> pairs;
    std::vector<std::array<float, 3>> routes;
    float macros[4] = {50.0f, 50.0f, 50.0f, 50.0f};
    int tailMode = 1;
    float gateMs = 30.0f;
    float trimDb = 0.0f;
};

// Reads the folder's order file and every sound it lists, in that order.
// Each fault is appended to problems as "file:line: message".
std::vector<Sound> readTable(const std::filesystem::path& dir, const TableSpec& table, std::vector<std::string>& problems);

// The C++ source of the table: its rows, its table function and, for a
// round, its trim array.
std::string tableSource(const TableSpec& table, const std::vector<Sound>& sounds);

} // namespace sorvane::soundgen
