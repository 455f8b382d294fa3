#pragma once
#include <array>
#include <cstddef>
#include <ostream>

#include "engine/FXRack.h"
#include "bank/Patch.h"
#include "engine/Settings.h"

namespace halvorin {
namespace advanced {

// How a control's value is read: a travel from the sound's own setting
// toward the range's ends, a choice index (-1 follows the sound), or the
// setting itself.
enum AdvancedKind : int { Relative = 0, Choice = 1, Absolute = 2 };

struct AdvancedSpec {
    const char* id;
    const char* label;
    const char* group;
    AdvancedKind kind;
    float min;
    float max;
    const char* unit;
    bool logarithmic;
    const char* choices;  // labels joined by '|'; empty when none
    float defaultValue;
};

constexpr std::size_t kCount = 66;
using Values = std::array<float, kCount>;

// Indices the instrument and the processor name directly.
enum Index : std::size_t {
    kOsc1Engine = 0,
    kOsc1Tune = 2,
    kOsc2Engine = 4,
    kOsc2Tune = 6,
    kFilter1On = 23,
    kFilter1Type = 24,
    kFilter2On = 27,
    kFilter2Type = 28,
    kTailMode = 40,
    kGateMs = 41,
    kOsc1Unison = 50,
    kOsc2Unison = 53,
    kLfoSync = 61,
    kDelaySync = 63,
    kArpOn = 64,
    kArpRate = 65,
};

// Engine and filter choices: changing one under a sounding note waits for a
// fade switch.
constexpr std::size_t kStructural[6] = {kOsc1Engine, kOsc2Engine, kFilter1On,
                                        kFilter1Type, kFilter2On, kFilter2Type};

extern const std::array<AdvancedSpec, kCount> specs;

// The table's defaults, in table order.
Values defaults() noexcept;

// Nearest integer, halves away from zero, in single precision.
float roundChoice(float x) noexcept;

// The cleaned value of control index (below kCount) for any float.
float sanitize(std::size_t index, float value) noexcept;

// The sound's own setting under the current macros, in the control's unit.
// The patch is read only by the LFO and delay sync and the two arpeggiator
// controls; an index of kCount or more gives 0.
float read(std::size_t index, const tarnwick::Globals& globals, const tarnwick::FXRack::Params& params,
           const Patch* patch) noexcept;

// The setting that value produces from base.
float resolve(std::size_t index, float base, float value) noexcept;

// Writes the effective values into the two records; controls at travel 0 or
// following the sound leave their fields alone.
void apply(tarnwick::Globals& globals, tarnwick::FXRack::Params& params, const Values& values) noexcept;

// The macro law: the patch's settings reshaped by motion, texture, color,
// space (macros[0..3]), the glide switch and amount (macros[4]) and the
// tempo. macros[5] is not read. Both records are overwritten completely.
void recipe(const Patch& patch, const std::array<float, 6>& macros, bool glide, double bpm,
            tarnwick::Globals& globals, tarnwick::FXRack::Params& params) noexcept;

// Writes the page's catalogue of the controls (advanced-controls.js).
void writeControlsScript(std::ostream& out);

} // namespace advanced
} // namespace halvorin
