#pragma once
#include <cstddef>

namespace tarnwick {

// One (identifier, value) pair of a sound as written.
struct SoundPair {
    const char* id;
    float value;
};

// One sound as its file under sounds/ writes it, turned into constant data
// at build time. Every table of sounds (the engine's factory presets, the
// newer and expansion sounds, each recipe round) is a list of these rows;
// fields a table does not use keep the values given below.
struct SoundRow {
    const char* name;
    const char* sound;           // sound category, one upper-case word
    const char* genres;          // "" where the table has none
    const char* description;     // "" where the table has none
    int kind;                    // recipe template, -1 for the schema defaults
    const SoundPair* pairs;      // the parameter values, in written order
    std::size_t count;
    const float (*routes)[3];    // source, destination, amount; slots 1, 2, ...
    std::size_t routeCount;
    float macros[4];             // home positions 0..100; 50 where unstated
    unsigned char tailMode;      // 0 quick, 1 natural
    float gateMs;
    float trimDb;                // output trim; 0 where the table has none
};

// A table of sound rows in table order.
struct SoundTable {
    const SoundRow* rows;
    std::size_t count;

    const SoundRow* begin() const { return rows; }
    const SoundRow* end() const { return rows + count; }
    std::size_t size() const { return count; }
    const SoundRow& operator[](std::size_t i) const { return rows[i]; }
};

} // namespace tarnwick
