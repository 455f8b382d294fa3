// The newer sounds: eight presets written in the engine preset form.
// Generated data; every list keeps its identifiers unique and its values inside
// the schema ranges.
#include "Presets.h"

#include <iterator>

namespace halvorin {
namespace {

using tarnwick::PresetRow;
using tarnwick::PresetValue;

// After Hours
constexpr PresetValue kN000[] = {
    {"master_gain", -16.0f}, {"analog", 0.36f}, {"a_morph", 0.48f}, {"a_unison", 5.0f}, {"a_detune", 11.0f},
    {"a_width", 0.72f}, {"b_engine", 8.0f}, {"b_morph", 0.11f}, {"b_ratio", 1.0f}, {"b_level", 0.32f},
    {"b_fine", -4.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 1800.0f}, {"f1_key", 0.45f}, {"f1_res", 0.13f},
    {"f1_env", 0.18f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 95.0f}, {"env1_a", 0.65f},
    {"env1_d", 1.6f}, {"env1_s", 0.83f}, {"env1_r", 2.2f}, {"env1_vel", 0.2f}, {"env2_a", 1.8f},
    {"env2_d", 2.4f}, {"env2_s", 0.5f}, {"env2_r", 2.0f}, {"lfo1_rate", 0.19f}, {"lfo1_retrig", 0.0f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.09f}, {"lfo2_shape", 6.0f}, {"lfo2_rate", 0.8f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.006f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.18f},
    {"fx_sat_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.23f},
    {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.28f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.68f},
    {"fx_rev_damp", 0.68f}, {"fx_rev_pre", 24.0f}, {"fx_rev_mix", 0.26f},
};

// Slow Bloom
constexpr PresetValue kN001[] = {
    {"master_gain", -11.1f}, {"analog", 0.34f}, {"a_engine", 1.0f}, {"a_morph", 0.24f}, {"a_unison", 5.0f},
    {"a_detune", 13.0f}, {"a_width", 0.8f}, {"b_engine", 7.0f}, {"b_morph", 0.18f}, {"b_octave", 1.0f},
    {"b_level", 0.28f}, {"b_unison", 3.0f}, {"b_detune", 8.0f}, {"b_width", 0.6f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1500.0f}, {"f1_key", 0.4f}, {"f1_res", 0.12f}, {"f1_env", 0.32f}, {"env1_a", 1.6f},
    {"env1_d", 2.2f}, {"env1_s", 0.86f}, {"env1_r", 2.8f}, {"env1_vel", 0.15f}, {"env2_a", 3.2f},
    {"env2_d", 3.0f}, {"env2_s", 0.55f}, {"env2_r", 2.6f}, {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.11f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.12f}, {"lfo2_shape", 6.0f}, {"lfo2_rate", 0.6f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"mm3_src", 9.0f}, {"mm3_dst", 10.0f},
    {"mm3_amt", 0.22f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.16f}, {"fx_sat_mix", 0.3f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_mod_depth", 0.42f},
    {"fx_mod_mix", 0.3f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.32f},
    {"fx_dly_lp", 3200.0f}, {"fx_dly_mix", 0.14f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.74f},
    {"fx_rev_damp", 0.62f}, {"fx_rev_pre", 30.0f}, {"fx_rev_mix", 0.3f},
};

// Porcelain
constexpr PresetValue kN002[] = {
    {"master_gain", -12.9f}, {"analog", 0.22f}, {"a_engine", 8.0f}, {"a_morph", 0.26f}, {"a_ratio", 1.0f},
    {"a_level", 0.7f}, {"a_retrig", 1.0f}, {"b_engine", 3.0f}, {"b_morph", 0.2f}, {"b_octave", 1.0f},
    {"b_level", 0.2f}, {"b_retrig", 1.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 3800.0f}, {"f1_key", 0.5f},
    {"f1_res", 0.1f}, {"f1_env", 0.22f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 80.0f},
    {"env1_a", 0.002f}, {"env1_d", 2.4f}, {"env1_s", 0.28f}, {"env1_r", 0.6f}, {"env1_vel", 0.5f},
    {"env2_a", 0.002f}, {"env2_d", 0.9f}, {"env2_s", 0.25f}, {"env2_r", 0.5f}, {"lfo1_rate", 4.8f},
    {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"mm2_src", 9.0f}, {"mm2_dst", 4.0f},
    {"mm2_amt", 0.2f}, {"mm3_src", 8.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.15f}, {"fx_sat_on", 1.0f},
    {"fx_sat_drive", 0.14f}, {"fx_sat_mix", 0.3f}, {"fx_eq_on", 1.0f}, {"fx_eq_high", 1.5f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_rate", 0.3f}, {"fx_mod_depth", 0.3f},
    {"fx_mod_mix", 0.25f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.52f}, {"fx_rev_damp", 0.4f},
    {"fx_rev_pre", 18.0f}, {"fx_rev_mix", 0.2f},
};

// Amber Current
constexpr PresetValue kN003[] = {
    {"master_gain", -11.1f}, {"analog", 0.3f}, {"voice_mode", 2.0f}, {"glide", 0.085f}, {"a_morph", 0.4f},
    {"a_unison", 3.0f}, {"a_detune", 9.0f}, {"a_width", 0.6f}, {"b_morph", 0.43f}, {"b_octave", -1.0f},
    {"b_level", 0.35f}, {"b_fine", 5.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 3200.0f}, {"f1_key", 0.35f},
    {"f1_res", 0.18f}, {"f1_env", 0.28f}, {"env1_a", 0.012f}, {"env1_d", 0.9f}, {"env1_s", 0.88f},
    {"env1_r", 0.35f}, {"env1_vel", 0.3f}, {"env2_a", 0.01f}, {"env2_d", 0.7f}, {"env2_s", 0.45f},
    {"env2_r", 0.4f}, {"lfo1_rate", 0.35f}, {"lfo1_retrig", 0.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.08f}, {"lfo2_rate", 5.4f}, {"lfo2_fade", 0.8f}, {"lfo2_retrig", 1.0f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.012f}, {"mm3_src", 9.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.3f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f}, {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.22f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.34f}, {"fx_dly_lp", 4200.0f},
    {"fx_dly_mix", 0.2f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_mix", 0.18f},
};

// Velvet Cinema
constexpr PresetValue kN004[] = {
    {"master_gain", -11.1f}, {"analog", 0.4f}, {"a_morph", 0.3f}, {"a_unison", 7.0f}, {"a_detune", 15.0f},
    {"a_width", 0.85f}, {"a_blend", 0.75f}, {"b_morph", 0.45f}, {"b_level", 0.3f}, {"b_unison", 5.0f},
    {"b_detune", 10.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 2600.0f}, {"f1_key", 0.4f}, {"f1_res", 0.1f},
    {"f1_env", 0.2f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 110.0f}, {"f2_res", 0.1f},
    {"env1_a", 0.38f}, {"env1_d", 1.2f}, {"env1_s", 0.9f}, {"env1_r", 1.2f}, {"env1_vel", 0.25f},
    {"env2_a", 0.6f}, {"env2_d", 1.6f}, {"env2_s", 0.6f}, {"env2_r", 1.2f}, {"lfo1_rate", 0.3f},
    {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.22f}, {"lfo2_rate", 5.0f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.006f}, {"mm3_src", 9.0f}, {"mm3_dst", 4.0f}, {"mm3_amt", 0.2f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.15f}, {"fx_sat_mix", 0.3f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.22f}, {"fx_mod_depth", 0.55f}, {"fx_mod_mix", 0.4f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.25f}, {"fx_dly_lp", 3000.0f}, {"fx_dly_mix", 0.1f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.28f},
};

// Glass Orchard
constexpr PresetValue kN005[] = {
    {"master_gain", -11.1f}, {"analog", 0.2f}, {"a_engine", 7.0f}, {"a_morph", 0.42f}, {"a_ratio", 1.0f},
    {"a_retrig", 1.0f}, {"b_engine", 8.0f}, {"b_morph", 0.22f}, {"b_ratio", 4.0f}, {"b_octave", 0.0f},
    {"b_level", 0.22f}, {"b_retrig", 1.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 3000.0f}, {"f1_key", 0.5f},
    {"f1_res", 0.14f}, {"env1_a", 0.001f}, {"env1_d", 0.9f}, {"env1_s", 0.0f}, {"env1_r", 0.7f},
    {"env1_vel", 0.45f}, {"env2_a", 0.001f}, {"env2_d", 0.35f}, {"env2_s", 0.0f}, {"env2_r", 0.4f},
    {"lfo1_rate", 3.0f}, {"lfo1_retrig", 0.0f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.2f},
    {"mm2_src", 2.0f}, {"mm2_dst", 5.0f}, {"mm2_amt", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.12f},
    {"fx_sat_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f}, {"fx_mod_depth", 0.3f},
    {"fx_mod_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_hp", 300.0f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.18f}, {"fx_rev_type", 1.0f},
    {"fx_rev_size", 0.48f}, {"fx_rev_damp", 0.45f}, {"fx_rev_pre", 8.0f}, {"fx_rev_mix", 0.2f},
};

// Blue Hour
constexpr PresetValue kN006[] = {
    {"master_gain", -11.1f}, {"analog", 0.38f}, {"a_morph", 0.3f}, {"a_unison", 5.0f}, {"a_detune", 10.0f},
    {"a_width", 0.75f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 9.0f}, {"b_width", 0.65f}, {"f1_type", 0.0f}, {"f1_cutoff", 1300.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.15f}, {"f1_env", 0.16f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 70.0f},
    {"env1_a", 0.9f}, {"env1_d", 2.0f}, {"env1_s", 0.85f}, {"env1_r", 2.4f}, {"env1_vel", 0.2f},
    {"env2_a", 1.4f}, {"env2_d", 2.6f}, {"env2_s", 0.45f}, {"env2_r", 2.2f}, {"lfo1_shape", 1.0f},
    {"lfo1_rate", 0.14f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"lfo2_rate", 0.5f},
    {"lfo2_fade", 1.5f}, {"mm2_src", 5.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.06f}, {"mm3_src", 9.0f},
    {"mm3_dst", 10.0f}, {"mm3_amt", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.2f},
    {"fx_sat_mix", 0.35f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 1.0f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.2f}, {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.3f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.72f}, {"fx_rev_damp", 0.7f}, {"fx_rev_pre", 26.0f}, {"fx_rev_mix", 0.3f},
};

// Second Sun
constexpr PresetValue kN007[] = {
    {"master_gain", -11.0f}, {"analog", 0.3f}, {"a_engine", 0.0f}, {"a_morph", 0.32f}, {"a_ratio", 1.0f},
    {"a_level", 0.7f}, {"a_unison", 5.0f}, {"a_detune", 16.0f}, {"a_width", 0.8f}, {"b_engine", 8.0f},
    {"b_morph", 0.2f}, {"b_octave", 1.0f}, {"b_level", 0.25f}, {"b_unison", 2.0f}, {"b_detune", 9.0f},
    {"filter_routing", 0.0f}, {"filter_mix", 0.4f}, {"f1_type", 1.0f}, {"f1_cutoff", 4800.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.16f}, {"f1_env", 0.26f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 120.0f}, {"f2_env", 0.1f}, {"f2_key", 0.3f}, {"env1_a", 0.006f}, {"env1_d", 0.8f},
    {"env1_s", 0.85f}, {"env1_r", 0.4f}, {"env1_vel", 0.3f}, {"env2_a", 0.005f}, {"env2_d", 0.6f},
    {"env2_s", 0.4f}, {"env2_r", 0.4f}, {"lfo1_rate", 0.5f}, {"lfo1_retrig", 0.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.07f}, {"lfo2_rate", 5.3f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.01f}, {"mm3_src", 9.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.3f}, {"fx_eq_on", 1.0f},
    {"fx_eq_high", 1.5f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_mod_depth", 0.35f},
    {"fx_mod_mix", 0.25f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.56f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_pre", 14.0f}, {"fx_rev_mix", 0.2f},
};

// Row order is the order of the presets: buildBank appends them front to back and then checks each
// bank entry against an identity table by position, so a row that is moved, added or dropped makes
// that check throw unless the table changes with it. The lists differ in length (After Hours has
// 51 pairs, Porcelain 54), and a pointer to the first pair carries no count, so each row names its
// list twice. Both mentions must be the same list, or the reader would stop early or run past the
// end.
constexpr PresetRow kRows[] = {
    {"After Hours", "PAD", kN000, std::size(kN000)},
    {"Slow Bloom", "PAD", kN001, std::size(kN001)},
    {"Porcelain", "KEYS", kN002, std::size(kN002)},
    {"Amber Current", "LEAD", kN003, std::size(kN003)},
    {"Velvet Cinema", "STRINGS", kN004, std::size(kN004)},
    {"Glass Orchard", "PLUCK", kN005, std::size(kN005)},
    {"Blue Hour", "PAD", kN006, std::size(kN006)},
    {"Second Sun", "LEAD", kN007, std::size(kN007)},
};

} // namespace

// The lists behind these presets are sparse: After Hours names no a_engine, while Second Sun sets
// it to 0. The bank uses the result twice, first in buildBank, which makes one patch per preset
// and puts it in the group New sounds, and later in curationOrder, which looks up each preset name
// in the finished bank. A preset added here therefore has to reach the bank under a name or id
// that indexOf can find, since that lookup throws otherwise.
const std::vector<tarnwick::Preset>& newPresets() {
    // The conversion from rows runs on the first call and only then; the language makes other
    // threads that arrive meanwhile wait for it. Building inside the function rather than at
    // namespace scope also keeps it independent of the order in which source files initialise
    // their globals, and kRows is constexpr, so it is ready however early the call comes. If the
    // conversion throws, the static stays unset and the next call tries again. The count passed
    // here is the number of rows, 8, not the number of values in them.
    static const std::vector<tarnwick::Preset> patches = tarnwick::presetsFromRows(kRows, std::size(kRows));
    // Callers share this one vector instead of getting a copy. shippedWith stores its address in
    // BankSources, which works because the static outlives the call. The vector is const, so it
    // cannot grow and move its elements while someone iterates over it.
    return patches;
}

} // namespace halvorin
