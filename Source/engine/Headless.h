#pragma once
#include "engine/FXRack.h"
#include "engine/Schema.h"
#include "engine/Settings.h"

namespace tarnwick {
namespace schema {
// Beats per LFO cycle, delay time and arpeggiator step, parallel to the
// choice lists kLfoSyncs, kDlySyncs and kArpRates. Entry 0 of the first two
// stands for the free choice and is never used.
extern const float kLfoSyncBeats[12];
extern const float kDlySyncBeats[10];
extern const float kArpRateBeats[7];

// Truncates and clamps into [0, count - 1]: safe to use as a table index.
int choiceIndexOf(float v, int count) noexcept;

// Synced LFO rate in Hz and synced delay time in seconds at a tempo;
// out-of-list sync values are clamped into the list. The one place where a
// sync choice meets the tempo: rate = bpm / (60 x beats), with the product
// in single precision and the division in double; time = beats x (60 / bpm)
// in double. Both are stored as float.
float lfoSyncRate(int sync, double bpm) noexcept;
float delaySyncTime(int sync, double bpm) noexcept;

// The glide knob law: amount 0..100 spans 5 ms to 2 s exponentially (100 ms
// at 50), computed in double and stored as float. glideAmount is its inverse
// in single precision, limited to 0..100.
inline constexpr double kGlideShortest = 0.005;   // seconds at amount 0
inline constexpr double kGlideSpan = 400.0;       // longest over shortest glide
inline constexpr float kLogGlideSpan = 5.9914646f; // ln 400
float glideTime(float amount) noexcept;
float glideAmount(float seconds) noexcept;
} // namespace schema

namespace headless {
// Converts a complete parameter map into engine and effect settings at a
// tempo. Throws std::out_of_range on a missing identifier. Leaves the live
// controller fields and the effect modulation offsets untouched.
void apply(const ParamMap& map, Globals& g, FXRack::Params& fx, double bpm);
} // namespace headless
} // namespace tarnwick
