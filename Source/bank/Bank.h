#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "bank/Patch.h"
#include "bank/Presets.h"
#include "recipes/Recipe.h"

namespace halvorin {

// Identity and shown name of one of the 87 older, newer and expansion sounds.
struct PresetIdentity {
    const char* identity;
    const char* displayName;
};

constexpr int kPresetEntries = 87;
constexpr int kBankSize = 973;

extern const PresetIdentity presetIdentities[kPresetEntries];
extern const char* const favorites[14];
extern const char* const companions[8];
extern const int litePrograms[90];

namespace loudness {
// Per-sound loudness correction: an output trim and the sound's level in dB
// at macro positions 0, 25, 50, 75 and 100 for each of the four macros.
struct LoudnessEntry {
    int bankIndex;
    float trimDb;
    float profile[20];
};
extern const LoudnessEntry entries[];
extern const std::size_t entryCount;
} // namespace loudness

// A view of a constant table of floats.
struct FloatTable {
    const float* data;
    std::size_t size;
    float at(std::size_t i) const;   // throws std::out_of_range past the end
};

// Everything the bank is built from. bank() passes the shipped tables;
// tests pass their own to reach the consistency errors.
struct BankSources {
    const std::vector<tarnwick::Preset>* factory;
    const std::vector<tarnwick::Preset>* newSounds;
    const std::vector<ExpansionEntry>* expansion;
    const std::vector<review::Recipe>* recipes;
    const PresetIdentity* identities;
    std::size_t identityCount;
    FloatTable trims[7];
    const loudness::LoudnessEntry* loudness;
    std::size_t loudnessCount;
};

BankSources shippedSources();

// Builds the bank from the given tables; throws on inconsistent tables.
std::vector<Patch> buildBank(const BankSources& sources);

// The 973 sounds in their fixed order, built once on first use.
const std::vector<Patch>& bank();

// Lowest bank index whose shown name, or else identity, equals the text.
// Throws std::runtime_error "Missing bank entry: <text>" when none does.
int indexOf(const std::string& text);

// The bank index to play for a requested program: itself when this edition
// offers it, otherwise the fallback sound. Never allocates after its first call.
int reachableProgram(int program);

// Favourites, companions, newer and expansion sounds, as bank indices.
const std::vector<int>& curationOrder();

// The 90 browsable sounds in native order.
const std::vector<int>& curated();

// The page's browsing order of the offered sounds.
extern const int pageBrowsingOrder[90];

// Writes the page's copy of the bank.
void writePresetsScript(std::ostream& out, const std::vector<Patch>& patches);

} // namespace halvorin
