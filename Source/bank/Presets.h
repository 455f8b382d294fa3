#pragma once
#include <vector>

#include "bank/FactoryPresets.h"
#include "engine/Schema.h"
#include "engine/SoundRow.h"

namespace halvorin {

// An expansion sound: a preset and its one-sentence description.
struct ExpansionEntry {
    tarnwick::Preset preset;
    const char* description = "";
};

// The newer and the expansion sounds as written in sounds/new and
// sounds/expansion (generated at build time).
tarnwick::SoundTable newSounds();
tarnwick::SoundTable expansionSounds();

// The eight newer sounds, in table order, built on first use.
const std::vector<tarnwick::Preset>& newPresets();

// The 34 expansion sounds, in table order, built on first use.
const std::vector<ExpansionEntry>& expansionPresets();

} // namespace halvorin
