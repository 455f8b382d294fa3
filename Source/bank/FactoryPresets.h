#pragma once
#include <vector>

#include "engine/Schema.h"
#include "engine/SoundRow.h"

namespace tarnwick {

// Builds presets from sound rows, in row order: each preset takes the row's
// name, its sound as the category, and a copy of its value list.
std::vector<Preset> presetsFromRows(SoundTable rows);

// The factory presets as written in sounds/factory, in their fixed order
// (generated at build time).
SoundTable factorySounds();

// The engine's 192 factory presets in their fixed order, built on first use.
const std::vector<Preset>& factoryPresets();

} // namespace tarnwick
