// The newer sounds and the expansion sounds: presets in the engine preset
// form, generated from sounds/new and sounds/expansion at build time.
#include "bank/Presets.h"

namespace halvorin {

const std::vector<tarnwick::Preset>& newPresets() {
    static const std::vector<tarnwick::Preset>* const patches =
        // Allocated once, never destroyed: callers may outlive static destruction.
        new std::vector<tarnwick::Preset>(tarnwick::presetsFromRows(newSounds()));
    return *patches;
}

const std::vector<ExpansionEntry>& expansionPresets() {
    static const std::vector<ExpansionEntry>* const entries = new std::vector<ExpansionEntry>([] {
        const tarnwick::SoundTable rows = expansionSounds();
        std::vector<tarnwick::Preset> presets = tarnwick::presetsFromRows(rows);
        std::vector<ExpansionEntry> out;
        out.reserve(presets.size());
        for (std::size_t i = 0; i < presets.size(); ++i)
            out.push_back(ExpansionEntry{std::move(presets[i]), rows[i].description});
        return out;
    }());
    return *entries;
}

} // namespace halvorin
