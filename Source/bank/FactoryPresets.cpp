// The engine's factory presets: named settings in fixed order, each the list
// of parameter values it sets on top of the schema defaults. The rows are
// generated from sounds/factory at build time.
#include "bank/FactoryPresets.h"

namespace tarnwick {

std::vector<Preset> presetsFromRows(SoundTable rows) {
    std::vector<Preset> out;
    out.reserve(rows.size());
    for (const SoundRow& row : rows) {
        Preset p;
        p.name = row.name;
        p.category = row.sound;
        p.values.reserve(row.count);
        for (std::size_t k = 0; k < row.count; ++k) p.values.emplace_back(row.pairs[k].id, row.pairs[k].value);
        out.push_back(std::move(p));
    }
    return out;
}

const std::vector<Preset>& factoryPresets() {
    // Allocated once, never destroyed: callers may outlive static destruction.
    static const std::vector<Preset>* const bank = new std::vector<Preset>(presetsFromRows(factorySounds()));
    return *bank;
}

} // namespace tarnwick
