/*
 * Turns a preset into a Patch by expanding it to a parameter map, from which fillFromMap derives
 * the settings.
 */
#include "bank/Patch.h"

namespace halvorin {

void fillFromMap(Patch& p, const tarnwick::ParamMap& map) {
    using namespace tarnwick::schema;
    tarnwick::headless::apply(map, p.globals, p.fx, 120.0);
    // Unlike readArp, these lookups name no fallback, so the map must hold the sync identifiers
    // and pb_range.
    p.lfoSync[0] = choiceIndexOf(map.at("lfo1_sync"), choiceCount(kLfoSyncs));
    p.lfoSync[1] = choiceIndexOf(map.at("lfo2_sync"), choiceCount(kLfoSyncs));
    p.lfoSync[2] = choiceIndexOf(map.at("lfo3_sync"), choiceCount(kLfoSyncs));
    p.delaySync = choiceIndexOf(map.at("fx_dly_sync"), choiceCount(kDlySyncs));
    p.pbRange = map.at("pb_range");
    readArp(p, map);
}

Patch makePatch(const tarnwick::Preset& preset) {
    const tarnwick::ParamMap map = tarnwick::headless::presetValues(preset);
    Patch p;
    p.id = preset.name;
    p.name = p.id;
    p.sound = preset.category;
    fillFromMap(p, map);
    return p;
}

} // namespace halvorin
