#pragma once
#include <string>

#include "engine/FXRack.h"
#include "engine/Headless.h"
#include "engine/Schema.h"
#include "engine/Settings.h"

namespace halvorin {

// One sound of the bank: texts, converted engine and effect settings, the
// choices the conversion folds away, and the sound's instrument settings.
struct Patch {
    std::string name;
    std::string id;
    std::string sound;
    std::string group = "Earlier bank";
    std::string description;
    bool candidate = false;
    tarnwick::Globals globals;
    tarnwick::FXRack::Params fx;
    int lfoSync[3] = {0, 0, 0};
    int delaySync = 0;
    bool arpOn = false;
    int arpMode = 0;
    int arpRate = 4;
    int arpOct = 1;
    float arpGate = 0.7f;
    float pbRange = 2.0f;
    float macros[4] = {50.0f, 50.0f, 50.0f, 50.0f};
    int reviewRound = 0;
    unsigned char tailMode = 1;   // 0 quick, 1 natural release
    float gateMs = 30.0f;
    float outputGain = 1.0f;
    float loudnessProfile[20] = {};
};

// Copies the arpeggiator settings of a parameter map into a patch; an absent
// identifier falls back to its schema default.
template <typename Map>
void readArp(Patch& p, const Map& map) {
    auto get = [&map](const char* id, float fallback) -> float {
        const auto it = map.find(id);
        return it != map.end() ? it->second : fallback;
    };
    using tarnwick::schema::choiceIndexOf;
    using tarnwick::schema::choiceCount;
    p.arpOn = get("arp_on", 0.0f) > 0.5f;
    p.arpMode = choiceIndexOf(get("arp_mode", 0.0f), choiceCount(tarnwick::schema::kArpModes));
    p.arpRate = choiceIndexOf(get("arp_rate", 4.0f), choiceCount(tarnwick::schema::kArpRates));
    p.arpOct = tarnwick::truncToInt(get("arp_oct", 1.0f));
    p.arpGate = get("arp_gate", 0.7f);
}

// Steps shared by presets and recipes: converts a complete map into the
// patch's engine settings, sync choices, bend range and arpeggiator.
void fillFromMap(Patch& p, const tarnwick::ParamMap& map);

Patch makePatch(const tarnwick::Preset& preset);

} // namespace halvorin
