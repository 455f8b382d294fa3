#pragma once
#include <cstddef>
#include <vector>

#include "Schema.h"

namespace tarnwick {

// One (identifier, value) pair of a preset table, kept as constant data.
struct PresetValue {
    const char* id;
    float value;
};

// One preset of a table: its name, category and value list.
struct PresetRow {
    const char* name;
    const char* category;
    const PresetValue* values;
    std::size_t count;
};

// Builds presets from constant rows, in row order, copying each value list.
std::vector<Preset> presetsFromRows(const PresetRow* rows, std::size_t count);

// The engine's 192 factory presets in their fixed order, built on first use.
const std::vector<Preset>& factoryPresets();

} // namespace tarnwick
