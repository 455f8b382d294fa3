// The expansion sounds: 34 presets in the engine preset form, each with a
// one-sentence description.
// Generated data; every list keeps its identifiers unique and its values inside
// the schema ranges.
#include "Presets.h"

#include <iterator>

namespace halvorin {
namespace {

using tarnwick::PresetRow;
using tarnwick::PresetValue;

// Silk Atlas
constexpr PresetValue kE000[] = {
    {"master_gain", -16.0f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1900.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.9f}, {"env1_d", 1.8f}, {"env1_s", 0.84f}, {"env1_r", 2.6f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.64f}, {"fx_rev_mix", 0.24f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.23f}, {"a_engine", 0.0f}, {"a_morph", 0.36f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 13.0f}, {"a_width", 0.76f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 7.0f}, {"b_morph", 0.04f}, {"b_level", 0.23f}, {"b_unison", 3.0f},
    {"b_detune", 6.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 0.0f},
    {"f1_env", 0.16f}, {"env2_a", 2.1f}, {"env2_d", 2.8f}, {"env2_s", 0.6f}, {"lfo1_rate", 0.13f},
    {"lfo1_retrig", 0.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.055f}, {"lfo2_shape", 6.0f},
    {"lfo2_rate", 0.6f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"fx_sat_on", 1.0f},
    {"fx_sat_drive", 0.16f}, {"fx_sat_mix", 0.3f},
};

// Choir of Light
constexpr PresetValue kE001[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2200.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 0.0f},
    {"f2_cutoff", 2400.0f}, {"env1_a", 0.9f}, {"env1_d", 1.6f}, {"env1_s", 0.86f}, {"env1_r", 2.5f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.62f}, {"fx_rev_mix", 0.29f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_mod_depth", 0.42f}, {"fx_mod_mix", 0.28f}, {"a_engine", 5.0f}, {"a_morph", 0.4f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 10.0f}, {"a_width", 0.74f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.14f}, {"b_level", 0.35f}, {"b_unison", 3.0f},
    {"b_detune", 5.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", -5.0f},
    {"filter_routing", 2.0f}, {"filter_mix", 0.45f}, {"f2_key", 0.4f}, {"lfo1_rate", 0.08f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.07f}, {"fx_mod_type", 1.0f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 3000.0f}, {"fx_dly_mix", 0.12f},
};

// Pearl Tide
constexpr PresetValue kE002[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 1.2f}, {"env1_d", 2.0f}, {"env1_s", 0.87f}, {"env1_r", 2.3f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.61f}, {"fx_rev_mix", 0.27f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f},
    {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.3f}, {"a_engine", 8.0f}, {"a_morph", 0.12f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 11.0f}, {"a_width", 0.74f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 3.0f}, {"b_morph", 0.3f}, {"b_level", 0.16f}, {"b_unison", 3.0f},
    {"b_detune", 7.0f}, {"b_width", 0.5f}, {"b_octave", 1.0f}, {"b_ratio", 1.0f}, {"b_fine", 5.0f},
    {"lfo1_shape", 5.0f}, {"lfo1_rate", 0.12f}, {"lfo1_sync", 3.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 5.0f},
    {"mm1_amt", 0.12f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"fx_mod_type", 1.0f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_mix", 0.12f},
};

// Burnished Air
constexpr PresetValue kE003[] = {
    {"master_gain", -4.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.03f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2300.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.7f}, {"env1_d", 1.6f}, {"env1_s", 0.84f}, {"env1_r", 2.8f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.67f}, {"fx_rev_mix", 0.22f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.16f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.22f}, {"a_engine", 0.0f}, {"a_morph", 0.3f}, {"a_level", 0.7f},
    {"a_unison", 3.0f}, {"a_detune", 8.0f}, {"a_width", 0.76f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 2.0f}, {"b_morph", 0.35f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 5.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 5.0f},
    {"lfo1_rate", 0.14f}, {"mm1_src", 4.0f}, {"mm1_dst", 5.0f}, {"mm1_amt", 0.15f}, {"lfo2_rate", 0.55f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"mm3_src", 9.0f}, {"mm3_dst", 10.0f},
    {"mm3_amt", 0.19f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_mix", 0.12f},
};

// Distant Lanterns
constexpr PresetValue kE004[] = {
    {"master_gain", -7.6f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.12f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.8f}, {"env1_d", 2.1f}, {"env1_s", 0.84f}, {"env1_r", 2.6f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.66f}, {"fx_rev_mix", 0.22f},
    {"fx_rev_damp", 0.65f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f},
    {"fx_mod_depth", 0.33f}, {"fx_mod_mix", 0.25f}, {"a_engine", 3.0f}, {"a_morph", 0.3f}, {"a_level", 0.7f},
    {"a_unison", 3.0f}, {"a_detune", 10.0f}, {"a_width", 0.72f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.14f}, {"b_level", 0.25f}, {"b_unison", 3.0f},
    {"b_detune", 5.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 5.0f},
    {"lfo1_rate", 0.11f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.05f}, {"lfo2_rate", 0.6f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_dly_fb", 0.45f}, {"fx_dly_lp", 2400.0f}, {"fx_dly_mix", 0.22f},
};

// Ocean Glass
constexpr PresetValue kE005[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.12f}, {"f2_on", 1.0f}, {"f2_type", 0.0f},
    {"f2_cutoff", 1800.0f}, {"env1_a", 1.2f}, {"env1_d", 1.8f}, {"env1_s", 0.87f}, {"env1_r", 2.0f},
    {"env1_vel", 0.15f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_mix", 0.26f},
    {"fx_rev_damp", 0.51f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_depth", 0.42f}, {"fx_mod_mix", 0.27f}, {"a_engine", 1.0f}, {"a_morph", 0.2f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 9.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 8.0f}, {"b_morph", 0.15f}, {"b_level", 0.28f}, {"b_unison", 3.0f},
    {"b_detune", 5.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 3.0f}, {"b_fine", 3.0f},
    {"filter_routing", 2.0f}, {"filter_mix", 0.5f}, {"f2_key", 0.4f}, {"f1_env", 0.3f}, {"env2_a", 3.0f},
    {"env2_d", 3.1f}, {"env2_s", 0.6f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.05f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f},
};

// Paper Halo
constexpr PresetValue kE006[] = {
    {"master_gain", -6.1f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.04f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1600.0f}, {"f1_key", 0.5f}, {"f1_res", 0.13f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 1.0f}, {"env1_d", 2.0f}, {"env1_s", 0.84f}, {"env1_r", 2.5f},
    {"env1_vel", 0.2f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.71f}, {"fx_rev_mix", 0.24f},
    {"fx_rev_damp", 0.55f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f},
    {"fx_mod_depth", 0.42f}, {"fx_mod_mix", 0.21f}, {"a_engine", 8.0f}, {"a_morph", 0.18f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 9.0f}, {"a_width", 0.8f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.14f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 9.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 4.0f},
    {"noise_color", 0.35f}, {"lfo1_rate", 0.18f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.04f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f},
    {"fx_sat_drive", 0.12f}, {"fx_sat_mix", 0.2f},
};

// Stillwater
constexpr PresetValue kE007[] = {
    {"master_gain", -5.3f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2600.0f}, {"f1_key", 0.5f}, {"f1_res", 0.14f}, {"f2_on", 1.0f}, {"f2_type", 4.0f},
    {"f2_cutoff", 1200.0f}, {"env1_a", 0.6f}, {"env1_d", 1.7f}, {"env1_s", 0.86f}, {"env1_r", 2.6f},
    {"env1_vel", 0.15f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.69f}, {"fx_rev_mix", 0.25f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_depth", 0.42f}, {"fx_mod_mix", 0.28f}, {"a_engine", 7.0f}, {"a_morph", 0.22f}, {"a_level", 0.7f},
    {"a_unison", 3.0f}, {"a_detune", 10.0f}, {"a_width", 0.78f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.0f}, {"b_level", 0.25f}, {"b_unison", 1.0f},
    {"b_detune", 9.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", -3.0f},
    {"f2_key", 0.3f}, {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.06f}, {"lfo1_fade", 1.0f}, {"lfo1_retrig", 0.0f},
    {"mm1_src", 4.0f}, {"mm1_dst", 11.0f}, {"mm1_amt", 0.18f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.005f},
};

// Orchid Room
constexpr PresetValue kE008[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 1.0f},
    {"f1_cutoff", 1300.0f}, {"f1_key", 0.5f}, {"f1_res", 0.08f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 1.2f}, {"env1_d", 1.9f}, {"env1_s", 0.8f}, {"env1_r", 2.1f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_mix", 0.28f},
    {"fx_rev_damp", 0.57f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.23f}, {"a_engine", 5.0f}, {"a_morph", 0.62f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 14.0f}, {"a_width", 0.72f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.5f}, {"b_level", 0.28f}, {"b_unison", 3.0f},
    {"b_detune", 5.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 4.0f},
    {"f1_env", 0.25f}, {"env2_a", 1.8f}, {"env2_d", 2.4f}, {"env2_s", 0.55f}, {"lfo1_rate", 0.2f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.08f}, {"fx_mod_type", 1.0f},
};

// Golden Thread
constexpr PresetValue kE009[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.2f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 1.1f}, {"env1_d", 2.0f}, {"env1_s", 0.85f}, {"env1_r", 2.6f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.71f}, {"fx_rev_mix", 0.26f},
    {"fx_rev_damp", 0.6f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.29f}, {"a_engine", 0.0f}, {"a_morph", 0.86f}, {"a_level", 0.7f},
    {"a_unison", 3.0f}, {"a_detune", 7.0f}, {"a_width", 0.8f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.29f}, {"b_level", 0.2f}, {"b_unison", 3.0f},
    {"b_detune", 5.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 3.0f},
    {"lfo1_rate", 0.09f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.05f}, {"lfo2_rate", 0.23f},
    {"mm2_src", 5.0f}, {"mm2_dst", 5.0f}, {"mm2_amt", 0.08f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 3000.0f}, {"fx_dly_mix", 0.12f},
};

// Violet Cinema
constexpr PresetValue kE010[] = {
    {"master_gain", -4.5f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2400.0f}, {"f1_key", 0.5f}, {"f1_res", 0.15f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.8f}, {"env1_d", 2.0f}, {"env1_s", 0.85f}, {"env1_r", 2.7f},
    {"env1_vel", 0.15f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.69f}, {"fx_rev_mix", 0.25f},
    {"fx_rev_damp", 0.54f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.16f},
    {"fx_mod_depth", 0.33f}, {"fx_mod_mix", 0.29f}, {"a_engine", 0.0f}, {"a_morph", 0.29f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 10.0f}, {"a_width", 0.78f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 5.0f}, {"b_morph", 0.3f}, {"b_level", 0.32f}, {"b_unison", 3.0f},
    {"b_detune", 7.0f}, {"b_width", 0.5f}, {"b_octave", 1.0f}, {"b_ratio", 1.0f}, {"b_fine", -5.0f},
    {"f1_env", 0.2f}, {"env2_a", 2.6f}, {"env2_d", 2.5f}, {"env2_s", 0.65f}, {"mm1_src", 4.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.05f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f},
};

// Moonlit Brass
constexpr PresetValue kE011[] = {
    {"master_gain", -6.5f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.5f}, {"env1_d", 1.7f}, {"env1_s", 0.86f}, {"env1_r", 2.6f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.72f}, {"fx_rev_mix", 0.27f},
    {"fx_rev_damp", 0.57f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_depth", 0.33f}, {"fx_mod_mix", 0.2f}, {"a_engine", 0.0f}, {"a_morph", 0.29f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 13.0f}, {"a_width", 0.72f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.5f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 9.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 4.0f},
    {"f1_env", 0.3f}, {"env2_a", 1.2f}, {"env2_d", 2.9f}, {"env2_s", 0.5f}, {"lfo1_rate", 0.14f},
    {"lfo1_fade", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.075f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f},
};

// Linen Sky
constexpr PresetValue kE012[] = {
    {"master_gain", -6.6f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1600.0f}, {"f1_key", 0.5f}, {"f1_res", 0.15f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.6f}, {"env1_d", 2.0f}, {"env1_s", 0.81f}, {"env1_r", 2.1f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.65f}, {"fx_rev_mix", 0.25f},
    {"fx_rev_damp", 0.64f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.16f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.24f}, {"a_engine", 8.0f}, {"a_morph", 0.1f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 13.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 3.0f},
    {"a_fine", 0.0f}, {"b_engine", 7.0f}, {"b_morph", 0.3f}, {"b_level", 0.22f}, {"b_unison", 3.0f},
    {"b_detune", 6.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", -4.0f},
    {"f1_env", 0.18f}, {"env2_d", 2.8f}, {"env2_s", 0.6f}, {"lfo1_rate", 0.1f}, {"mm1_src", 4.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.075f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_mix", 0.12f},
};

// Mercury Veil
constexpr PresetValue kE013[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.15f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.6f}, {"env1_d", 1.6f}, {"env1_s", 0.85f}, {"env1_r", 2.5f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.61f}, {"fx_rev_mix", 0.3f},
    {"fx_rev_damp", 0.61f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.29f}, {"a_engine", 4.0f}, {"a_morph", 0.4f}, {"a_level", 0.7f},
    {"a_unison", 3.0f}, {"a_detune", 12.0f}, {"a_width", 0.74f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 1.0f}, {"b_morph", 0.35f}, {"b_level", 0.35f}, {"b_unison", 3.0f},
    {"b_detune", 9.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", -3.0f},
    {"filter_routing", 2.0f}, {"filter_mix", 0.55f}, {"lfo1_rate", 0.1f}, {"lfo1_retrig", 0.0f},
    {"mm1_src", 4.0f}, {"mm1_dst", 5.0f}, {"mm1_amt", 0.12f}, {"lfo2_rate", 0.5f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.005f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_mix", 0.12f},
};

// Satin Solo
constexpr PresetValue kE014[] = {
    {"master_gain", -4.0f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 4100.0f}, {"f1_key", 0.5f}, {"f1_res", 0.28f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.013f}, {"env1_d", 1.0f}, {"env1_s", 0.83f}, {"env1_r", 0.35f},
    {"env1_vel", 0.3f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.49f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_damp", 0.54f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.27f},
    {"fx_mod_depth", 0.25f}, {"fx_mod_mix", 0.21f}, {"a_engine", 7.0f}, {"a_morph", 0.35f},
    {"a_level", 0.72f}, {"a_unison", 2.0f}, {"a_detune", 7.0f}, {"a_width", 0.5f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.14f}, {"b_level", 0.3f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", -5.0f}, {"voice_mode", 2.0f}, {"glide", 0.09f}, {"env2_a", 0.01f}, {"env2_d", 0.8f},
    {"env2_s", 0.35f}, {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.2f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.29f}, {"lfo2_rate", 5.1f}, {"lfo2_fade", 1.4f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.009f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.18f}, {"fx_sat_mix", 0.34f},
};

// Honeycomb
constexpr PresetValue kE015[] = {
    {"master_gain", -8.0f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 4400.0f}, {"f1_key", 0.5f}, {"f1_res", 0.21f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.011f}, {"env1_d", 1.0f}, {"env1_s", 0.9f}, {"env1_r", 0.25f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.55f}, {"fx_rev_mix", 0.17f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.18f}, {"a_engine", 7.0f}, {"a_morph", 0.25f},
    {"a_level", 0.72f}, {"a_unison", 2.0f}, {"a_detune", 7.0f}, {"a_width", 0.5f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.29f}, {"b_level", 0.15f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", 5.0f}, {"f1_env", 0.2f}, {"env2_d", 0.75f}, {"env2_s", 0.4f}, {"lfo1_rate", 0.25f},
    {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.01f}, {"mm3_src", 8.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.15f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.29f}, {"fx_dly_mix", 0.19f},
};

// Opal Voice
constexpr PresetValue kE016[] = {
    {"master_gain", -3.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3000.0f}, {"f1_key", 0.5f}, {"f1_res", 0.12f}, {"f2_on", 1.0f}, {"f2_type", 2.0f},
    {"f2_cutoff", 1500.0f}, {"env1_a", 0.013f}, {"env1_d", 0.9f}, {"env1_s", 0.87f}, {"env1_r", 0.25f},
    {"env1_vel", 0.3f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.47f}, {"fx_rev_mix", 0.17f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.29f},
    {"fx_mod_depth", 0.27f}, {"fx_mod_mix", 0.21f}, {"a_engine", 5.0f}, {"a_morph", 0.45f},
    {"a_level", 0.72f}, {"a_unison", 2.0f}, {"a_detune", 7.0f}, {"a_width", 0.5f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 2.0f}, {"b_morph", 0.4f}, {"b_level", 0.5f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", 4.0f}, {"filter_routing", 2.0f}, {"filter_mix", 0.5f}, {"f2_key", 0.5f}, {"f2_res", 0.35f},
    {"env2_d", 0.65f}, {"env2_s", 0.35f}, {"lfo1_rate", 0.2f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.24f}, {"lfo2_rate", 5.6f}, {"lfo2_fade", 1.2f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.009f}, {"fx_mod_type", 0.0f},
};

// Northern Lights
constexpr PresetValue kE017[] = {
    {"master_gain", -7.6f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 5000.0f}, {"f1_key", 0.5f}, {"f1_res", 0.18f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.01f}, {"env1_d", 0.7f}, {"env1_s", 0.82f}, {"env1_r", 0.3f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.52f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_damp", 0.53f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_depth", 0.33f}, {"fx_mod_mix", 0.24f}, {"a_engine", 0.0f}, {"a_morph", 0.29f},
    {"a_level", 0.72f}, {"a_unison", 5.0f}, {"a_detune", 14.0f}, {"a_width", 0.85f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 4.0f}, {"b_morph", 0.0f}, {"b_level", 0.2f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.5f}, {"b_octave", 1.0f}, {"b_ratio", 1.0f},
    {"b_fine", 3.0f}, {"env2_a", 0.01f}, {"env2_d", 0.85f}, {"env2_s", 0.4f}, {"lfo1_rate", 0.35f},
    {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.28f}, {"lfo2_shape", 1.0f}, {"lfo2_rate", 5.4f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f}, {"mm3_src", 8.0f}, {"mm3_dst", 10.0f},
    {"mm3_amt", 0.16f},
};

// Felt Ribbon
constexpr PresetValue kE018[] = {
    {"master_gain", -4.0f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2600.0f}, {"f1_key", 0.5f}, {"f1_res", 0.14f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.02f}, {"env1_d", 1.0f}, {"env1_s", 0.9f}, {"env1_r", 0.35f},
    {"env1_vel", 0.3f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.45f}, {"fx_rev_mix", 0.14f},
    {"fx_rev_damp", 0.49f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f},
    {"fx_mod_depth", 0.29f}, {"fx_mod_mix", 0.22f}, {"a_engine", 8.0f}, {"a_morph", 0.2f}, {"a_level", 0.72f},
    {"a_unison", 2.0f}, {"a_detune", 7.0f}, {"a_width", 0.5f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.14f}, {"b_level", 0.3f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 5.0f},
    {"voice_mode", 2.0f}, {"glide", 0.13f}, {"f1_env", 0.26f}, {"env2_d", 0.6f}, {"env2_s", 0.4f},
    {"lfo1_rate", 0.35f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.3f}, {"lfo2_rate", 5.3f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_fb", 0.33f}, {"fx_dly_mix", 0.18f},
};

// Prism Runner
constexpr PresetValue kE019[] = {
    {"master_gain", -13.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3400.0f}, {"f1_key", 0.5f}, {"f1_res", 0.19f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.013f}, {"env1_d", 0.8f}, {"env1_s", 0.87f}, {"env1_r", 0.35f},
    {"env1_vel", 0.25f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.47f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_damp", 0.48f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f},
    {"fx_mod_depth", 0.31f}, {"fx_mod_mix", 0.25f}, {"a_engine", 0.0f}, {"a_morph", 0.5f}, {"a_level", 0.72f},
    {"a_unison", 2.0f}, {"a_detune", 7.0f}, {"a_width", 0.5f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 8.0f}, {"b_morph", 0.25f}, {"b_level", 0.28f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.5f}, {"b_octave", 0.0f}, {"b_ratio", 2.0f}, {"b_fine", 4.0f},
    {"f1_env", 0.35f}, {"env2_d", 0.25f}, {"env2_s", 0.1f}, {"lfo1_rate", 0.45f}, {"lfo1_sync", 7.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_retrig", 0.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.12f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f},
};

// Worn Ivory
constexpr PresetValue kE020[] = {
    {"master_gain", -14.8f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 5000.0f}, {"f1_key", 0.5f}, {"f1_res", 0.12f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.002f}, {"env1_d", 2.3f}, {"env1_s", 0.25f}, {"env1_r", 0.45f},
    {"env1_vel", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.45f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_damp", 0.56f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.33f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.3f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_level", 0.72f},
    {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 8.0f}, {"b_morph", 0.25f}, {"b_level", 0.15f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 7.0f}, {"b_fine", 3.0f},
    {"a_retrig", 1.0f}, {"f1_env", 0.21f}, {"env2_a", 0.002f}, {"env2_d", 1.0f}, {"env2_s", 0.25f},
    {"lfo1_rate", 4.2f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.23f}, {"mm2_src", 9.0f},
    {"mm2_dst", 4.0f}, {"mm2_amt", 0.21f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f},
    {"fx_sat_drive", 0.14f}, {"fx_sat_mix", 0.25f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.3f},
    {"fx_comp_mix", 0.7f}, {"fx_mod_type", 0.0f},
};

// Copper Tines
constexpr PresetValue kE021[] = {
    {"master_gain", -11.0f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3700.0f}, {"f1_key", 0.5f}, {"f1_res", 0.12f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.002f}, {"env1_d", 2.5f}, {"env1_s", 0.34f}, {"env1_r", 0.45f},
    {"env1_vel", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.54f}, {"fx_rev_mix", 0.21f},
    {"fx_rev_damp", 0.46f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.34f},
    {"fx_mod_depth", 0.29f}, {"fx_mod_mix", 0.28f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_level", 0.72f},
    {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 3.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.0f}, {"b_level", 0.3f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 5.0f},
    {"a_retrig", 1.0f}, {"lfo1_shape", 1.0f}, {"lfo1_rate", 5.0f}, {"lfo1_fade", 1.0f}, {"mm1_src", 7.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.21f},
    {"fx_sat_mix", 0.26f}, {"fx_eq_on", 1.0f}, {"fx_eq_high", 1.5f}, {"fx_mod_type", 1.0f},
};

// Glass Chapel
constexpr PresetValue kE022[] = {
    {"master_gain", -9.1f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 4400.0f}, {"f1_key", 0.5f}, {"f1_res", 0.08f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.002f}, {"env1_d", 2.3f}, {"env1_s", 0.26f}, {"env1_r", 0.55f},
    {"env1_vel", 0.5f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.49f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_damp", 0.54f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.29f},
    {"fx_mod_depth", 0.28f}, {"fx_mod_mix", 0.3f}, {"a_engine", 3.0f}, {"a_morph", 0.35f}, {"a_level", 0.72f},
    {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 7.0f}, {"b_morph", 0.3f}, {"b_level", 0.3f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 4.0f},
    {"a_retrig", 1.0f}, {"b_retrig", 1.0f}, {"f1_env", 0.22f}, {"env2_a", 0.002f}, {"env2_d", 0.6f},
    {"env2_s", 0.3f}, {"lfo1_rate", 4.9f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.29f},
    {"fx_mod_type", 0.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 3.0f}, {"fx_dly_fb", 0.35f},
    {"fx_dly_lp", 2000.0f}, {"fx_dly_mix", 0.16f},
};

// Soft Focus
constexpr PresetValue kE023[] = {
    {"master_gain", -12.0f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3900.0f}, {"f1_key", 0.5f}, {"f1_res", 0.08f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.002f}, {"env1_d", 1.9f}, {"env1_s", 0.3f}, {"env1_r", 0.6f},
    {"env1_vel", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.46f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.33f},
    {"fx_mod_depth", 0.26f}, {"fx_mod_mix", 0.27f}, {"a_engine", 0.0f}, {"a_morph", 0.14f},
    {"a_level", 0.72f}, {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 8.0f}, {"b_morph", 0.2f}, {"b_level", 0.35f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", -5.0f}, {"a_retrig", 1.0f}, {"f1_env", -0.2f}, {"env2_d", 0.9f}, {"env2_s", 0.3f},
    {"lfo1_rate", 4.0f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.21f}, {"mm2_src", 9.0f},
    {"mm2_dst", 4.0f}, {"mm2_amt", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.17f},
    {"fx_sat_mix", 0.35f},
};

// Reed Letters
constexpr PresetValue kE024[] = {
    {"master_gain", -12.9f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3700.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.002f}, {"env1_d", 2.2f}, {"env1_s", 0.45f}, {"env1_r", 0.55f},
    {"env1_vel", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.52f}, {"fx_rev_mix", 0.21f},
    {"fx_rev_damp", 0.54f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.27f},
    {"fx_mod_depth", 0.32f}, {"fx_mod_mix", 0.25f}, {"a_engine", 0.0f}, {"a_morph", 0.5f}, {"a_level", 0.72f},
    {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.29f}, {"b_level", 0.3f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", 4.0f},
    {"a_retrig", 1.0f}, {"f1_env", 0.4f}, {"env2_d", 0.4f}, {"env2_s", 0.25f}, {"lfo1_retrig", 0.0f},
    {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.29f}, {"fx_eq_on", 1.0f}, {"fx_eq_high", 1.5f},
    {"fx_mod_type", 3.0f},
};

// Quiet Tines
constexpr PresetValue kE025[] = {
    {"master_gain", -10.4f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2600.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.002f}, {"env1_d", 3.2f}, {"env1_s", 0.24f}, {"env1_r", 0.55f},
    {"env1_vel", 0.45f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.54f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_damp", 0.46f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_depth", 0.31f}, {"fx_mod_mix", 0.26f}, {"a_engine", 8.0f}, {"a_morph", 0.15f},
    {"a_level", 0.72f}, {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 7.0f}, {"b_morph", 0.14f}, {"b_level", 0.21f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", -3.0f}, {"lfo1_rate", 4.1f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f},
    {"mm2_src", 9.0f}, {"mm2_dst", 4.0f}, {"mm2_amt", 0.17f}, {"mm3_src", 8.0f}, {"mm3_dst", 10.0f},
    {"mm3_amt", 0.15f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.17f}, {"fx_sat_mix", 0.31f},
    {"fx_eq_on", 1.0f}, {"fx_eq_high", 1.5f}, {"fx_mod_type", 1.0f},
};

// Rain on Glass
constexpr PresetValue kE026[] = {
    {"master_gain", -4.7f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2900.0f}, {"f1_key", 0.5f}, {"f1_res", 0.17f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_s", 0.0f}, {"env1_r", 0.5f},
    {"env1_vel", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.46f}, {"fx_rev_mix", 0.19f},
    {"fx_rev_damp", 0.57f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.27f},
    {"fx_mod_depth", 0.24f}, {"fx_mod_mix", 0.15f}, {"a_engine", 8.0f}, {"a_morph", 0.35f},
    {"a_level", 0.75f}, {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f},
    {"a_ratio", 3.5f}, {"a_fine", 0.0f}, {"b_engine", 3.0f}, {"b_morph", 0.4f}, {"b_level", 0.25f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", 4.0f}, {"a_retrig", 1.0f}, {"f1_env", 0.36f}, {"env2_a", 0.001f}, {"env2_d", 0.4f},
    {"env2_s", 0.0f}, {"lfo1_rate", 3.1f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.26f},
    {"mm2_src", 2.0f}, {"mm2_dst", 4.0f}, {"mm2_amt", 0.17f}, {"mm3_src", 9.0f}, {"mm3_dst", 10.0f},
    {"mm3_amt", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.27f},
    {"fx_dly_mix", 0.14f}, {"fx_rev_shimmer", 0.12f},
};

// Marble Steps
constexpr PresetValue kE027[] = {
    {"master_gain", -3.7f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2700.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.001f}, {"env1_d", 0.7f}, {"env1_s", 0.0f}, {"env1_r", 0.5f},
    {"env1_vel", 0.45f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.44f}, {"fx_rev_mix", 0.17f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.32f},
    {"fx_mod_depth", 0.26f}, {"fx_mod_mix", 0.17f}, {"a_engine", 0.0f}, {"a_morph", 0.14f},
    {"a_level", 0.75f}, {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.0f}, {"b_level", 0.3f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", 3.0f}, {"env2_a", 0.001f}, {"env2_d", 0.28f}, {"env2_s", 0.0f}, {"lfo1_shape", 1.0f},
    {"lfo1_rate", 3.4f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.23f}, {"mm2_src", 2.0f},
    {"mm2_dst", 4.0f}, {"mm2_amt", 0.16f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.31f},
    {"fx_dly_mix", 0.17f},
};

// Cedar Spark
constexpr PresetValue kE028[] = {
    {"master_gain", -4.7f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.05f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.001f}, {"env1_d", 1.0f}, {"env1_s", 0.0f}, {"env1_r", 0.65f},
    {"env1_vel", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.44f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_damp", 0.56f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.33f},
    {"fx_mod_depth", 0.27f}, {"fx_mod_mix", 0.21f}, {"a_engine", 0.0f}, {"a_morph", 0.29f},
    {"a_level", 0.75f}, {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f},
    {"a_ratio", 1.0f}, {"a_fine", 0.0f}, {"b_engine", 7.0f}, {"b_morph", 0.2f}, {"b_level", 0.15f},
    {"b_unison", 1.0f}, {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f},
    {"b_fine", 3.0f}, {"noise_color", 0.7f}, {"f1_env", 0.39f}, {"env2_d", 0.33f}, {"env2_s", 0.0f},
    {"lfo1_rate", 3.6f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"mm2_src", 2.0f},
    {"mm2_dst", 4.0f}, {"mm2_amt", 0.19f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.14f},
    {"fx_sat_mix", 0.25f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.29f},
    {"fx_dly_mix", 0.19f},
};

// Lantern Harp
constexpr PresetValue kE029[] = {
    {"master_gain", -7.4f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3900.0f}, {"f1_key", 0.5f}, {"f1_res", 0.14f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.001f}, {"env1_d", 1.6f}, {"env1_s", 0.0f}, {"env1_r", 0.9f},
    {"env1_vel", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.52f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_mod_depth", 0.21f}, {"fx_mod_mix", 0.19f}, {"a_engine", 7.0f}, {"a_morph", 0.4f}, {"a_level", 0.75f},
    {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 8.0f}, {"b_morph", 0.12f}, {"b_level", 0.14f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", 1.0f}, {"b_ratio", 3.0f}, {"b_fine", 4.0f},
    {"a_retrig", 1.0f}, {"b_retrig", 1.0f}, {"env2_d", 0.31f}, {"env2_s", 0.0f}, {"lfo1_rate", 4.0f},
    {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.21f}, {"mm2_src", 2.0f}, {"mm2_dst", 4.0f},
    {"mm2_amt", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.26f},
    {"fx_dly_lp", 3800.0f}, {"fx_dly_mix", 0.16f},
};

// Plum Blossom
constexpr PresetValue kE030[] = {
    {"master_gain", -5.5f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.11f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_s", 0.0f}, {"env1_r", 0.7f},
    {"env1_vel", 0.45f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.42f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_damp", 0.57f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.33f},
    {"fx_mod_depth", 0.29f}, {"fx_mod_mix", 0.16f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_level", 0.75f},
    {"a_unison", 1.0f}, {"a_detune", 12.0f}, {"a_width", 0.7f}, {"a_octave", 0.0f}, {"a_ratio", 1.41f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.7f}, {"b_level", 0.2f}, {"b_unison", 1.0f},
    {"b_detune", 8.0f}, {"b_width", 0.6f}, {"b_octave", -1.0f}, {"b_ratio", 1.0f}, {"b_fine", -5.0f},
    {"a_retrig", 1.0f}, {"b_retrig", 1.0f}, {"f1_env", 0.36f}, {"env2_a", 0.001f}, {"env2_d", 0.25f},
    {"env2_s", 0.0f}, {"lfo1_rate", 3.4f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.23f},
    {"mm2_src", 2.0f}, {"mm2_dst", 4.0f}, {"mm2_amt", 0.24f}, {"fx_mod_type", 0.0f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.26f}, {"fx_dly_lp", 2800.0f}, {"fx_dly_mix", 0.16f},
};

// Silver Ensemble
constexpr PresetValue kE031[] = {
    {"master_gain", -13.4f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3600.0f}, {"f1_key", 0.5f}, {"f1_res", 0.13f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.12f}, {"env1_d", 1.3f}, {"env1_s", 0.88f}, {"env1_r", 1.1f},
    {"env1_vel", 0.3f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.65f}, {"fx_rev_mix", 0.23f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f},
    {"fx_mod_depth", 0.59f}, {"fx_mod_mix", 0.39f}, {"a_engine", 0.0f}, {"a_morph", 0.5f}, {"a_level", 0.7f},
    {"a_unison", 7.0f}, {"a_detune", 15.0f}, {"a_width", 0.85f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.29f}, {"b_level", 0.3f}, {"b_unison", 5.0f},
    {"b_detune", 10.0f}, {"b_width", 0.8f}, {"b_octave", 1.0f}, {"b_ratio", 1.0f}, {"b_fine", 5.0f},
    {"f1_env", 0.2f}, {"env2_a", 0.5f}, {"env2_d", 1.2f}, {"env2_s", 0.55f}, {"lfo1_rate", 0.18f},
    {"lfo1_fade", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"lfo2_shape", 1.0f},
    {"lfo2_rate", 5.2f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.006f}, {"mm3_src", 9.0f},
    {"mm3_dst", 4.0f}, {"mm3_amt", 0.2f},
};

// Chamber Glow
constexpr PresetValue kE032[] = {
    {"master_gain", -5.7f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 2000.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.1f}, {"env1_d", 1.4f}, {"env1_s", 0.92f}, {"env1_r", 1.3f},
    {"env1_vel", 0.3f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.45f}, {"fx_rev_mix", 0.25f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_mod_depth", 0.58f}, {"fx_mod_mix", 0.39f}, {"a_engine", 0.0f}, {"a_morph", 0.29f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 14.0f}, {"a_width", 0.85f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 5.0f}, {"b_morph", 0.3f}, {"b_level", 0.28f}, {"b_unison", 5.0f},
    {"b_detune", 13.0f}, {"b_width", 0.8f}, {"b_octave", 0.0f}, {"b_ratio", 1.0f}, {"b_fine", -4.0f},
    {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.16f}, {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.19f},
    {"lfo2_rate", 5.1f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.006f}, {"fx_sat_on", 1.0f},
    {"fx_sat_drive", 0.15f}, {"fx_sat_mix", 0.3f}, {"fx_mod_type", 1.0f},
};

// Golden Bow
constexpr PresetValue kE033[] = {
    {"master_gain", -9.5f}, {"analog", 0.28f}, {"sub_level", 0.0f}, {"noise_level", 0.0f}, {"f1_type", 4.0f},
    {"f1_cutoff", 1800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.13f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"f2_cutoff", 65.0f}, {"env1_a", 0.24f}, {"env1_d", 1.2f}, {"env1_s", 0.89f}, {"env1_r", 1.1f},
    {"env1_vel", 0.3f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.67f}, {"fx_rev_mix", 0.28f},
    {"fx_rev_damp", 0.6f}, {"fx_rev_pre", 23.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_mod_depth", 0.55f}, {"fx_mod_mix", 0.45f}, {"a_engine", 7.0f}, {"a_morph", 0.3f}, {"a_level", 0.7f},
    {"a_unison", 5.0f}, {"a_detune", 12.0f}, {"a_width", 0.85f}, {"a_octave", 0.0f}, {"a_ratio", 1.0f},
    {"a_fine", 0.0f}, {"b_engine", 0.0f}, {"b_morph", 0.29f}, {"b_level", 0.28f}, {"b_unison", 5.0f},
    {"b_detune", 14.0f}, {"b_width", 0.8f}, {"b_octave", 1.0f}, {"b_ratio", 1.0f}, {"b_fine", -4.0f},
    {"f1_env", 0.18f}, {"env2_a", 0.45f}, {"env2_d", 1.2f}, {"env2_s", 0.55f}, {"lfo1_rate", 0.07f},
    {"mm1_src", 4.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.15f}, {"lfo2_rate", 5.3f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.006f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.15f},
    {"fx_sat_mix", 0.3f},
};

// Each row ties a name and a category to one value list and that list's length. The lists differ
// in length, so the count has to travel with the array: kE000 holds 60 values and kE008 holds 52.
// Both mentions in a row must name the same array, because the compiler accepts a mismatch: kE000
// paired with std::size(kE008) would lose its last 8 values, and the reverse would claim 8 values
// that do not exist. Rows run in category blocks: PAD 0 to 13, LEAD 14 to 19, KEYS 20 to 25, PLUCK
// 26 to 30, STRINGS 31 to 33.
constexpr PresetRow kRows[] = {
    {"Silk Atlas", "PAD", kE000, std::size(kE000)},
    {"Choir of Light", "PAD", kE001, std::size(kE001)},
    {"Pearl Tide", "PAD", kE002, std::size(kE002)},
    {"Burnished Air", "PAD", kE003, std::size(kE003)},
    {"Distant Lanterns", "PAD", kE004, std::size(kE004)},
    {"Ocean Glass", "PAD", kE005, std::size(kE005)},
    {"Paper Halo", "PAD", kE006, std::size(kE006)},
    {"Stillwater", "PAD", kE007, std::size(kE007)},
    {"Orchid Room", "PAD", kE008, std::size(kE008)},
    {"Golden Thread", "PAD", kE009, std::size(kE009)},
    {"Violet Cinema", "PAD", kE010, std::size(kE010)},
    {"Moonlit Brass", "PAD", kE011, std::size(kE011)},
    {"Linen Sky", "PAD", kE012, std::size(kE012)},
    {"Mercury Veil", "PAD", kE013, std::size(kE013)},
    {"Satin Solo", "LEAD", kE014, std::size(kE014)},
    {"Honeycomb", "LEAD", kE015, std::size(kE015)},
    {"Opal Voice", "LEAD", kE016, std::size(kE016)},
    {"Northern Lights", "LEAD", kE017, std::size(kE017)},
    {"Felt Ribbon", "LEAD", kE018, std::size(kE018)},
    {"Prism Runner", "LEAD", kE019, std::size(kE019)},
    {"Worn Ivory", "KEYS", kE020, std::size(kE020)},
    {"Copper Tines", "KEYS", kE021, std::size(kE021)},
    {"Glass Chapel", "KEYS", kE022, std::size(kE022)},
    {"Soft Focus", "KEYS", kE023, std::size(kE023)},
    {"Reed Letters", "KEYS", kE024, std::size(kE024)},
    {"Quiet Tines", "KEYS", kE025, std::size(kE025)},
    {"Rain on Glass", "PLUCK", kE026, std::size(kE026)},
    {"Marble Steps", "PLUCK", kE027, std::size(kE027)},
    {"Cedar Spark", "PLUCK", kE028, std::size(kE028)},
    {"Lantern Harp", "PLUCK", kE029, std::size(kE029)},
    {"Plum Blossom", "PLUCK", kE030, std::size(kE030)},
    {"Silver Ensemble", "STRINGS", kE031, std::size(kE031)},
    {"Chamber Glow", "STRINGS", kE032, std::size(kE032)},
    {"Golden Bow", "STRINGS", kE033, std::size(kE033)},
};

// One sentence per row of kRows, in the same order.
constexpr const char* kDescriptions[] = {
    "Warm saw/pulse silk over a steady harmonic center; slow filter opening.",
    "A vowel choir above a triangle body, with separate low-pass filters for each layer.",
    "Soft fundamental FM beneath sparse bell overtones; gentle stepped timbral motion.",
    "Muted saw warmth under a gently moving band-pass vowel; airy rather than heavily detuned.",
    "Slow bell harmonics anchored by a quiet triangle, with long filtered echoes.",
    "A slowly brightening waveform against a soft third-ratio FM layer, filtered independently.",
    "A soft FM/triangle chord with a little noise and low-level digital wear.",
    "A restrained harmonic bed with a slowly wandering notch and a clean sine center.",
    "Dark vowel resonance with a pulse body; the envelope gently opens the 24 dB filter.",
    "A narrow pulse weave and resonant-saw undertone moving at independent slow rates.",
    "Octave choir behind a saw ensemble; a gradual filter swell keeps the entry soft.",
    "Slow synth-brass bloom: saw and pulse layers, rising filter attack and a clear center.",
    "Low-index third-ratio FM with a soft harmonic layer; sustained, open and lightly textured.",
    "A filtered stepped waveform inside a softer evolving layer, with slow spectral motion.",
    "Legato resonant-wave lead with a triangle body and a late, shallow vibrato.",
    "Rounded harmonic lead with a restrained saw edge and touch-controlled brightness.",
    "Two vocal spectra with separate filters; a playable synth vowel, with delayed vibrato.",
    "Wide saw lead with a quieter stepped octave; bright attack without extreme detune.",
    "A soft legato FM/triangle lead; slow portamento and gentle pitch movement.",
    "Articulate pulse/FM lead with a short filter fall and tempo-linked movement.",
    "A worn FM keyboard with a short metallic tine, velocity articulation and restrained bit texture.",
    "Third-ratio FM tine over a sine body; brighter under velocity and softened by tape.",
    "A bell keyboard with harmonic sustain, an audible dry strike and a separate dark echo.",
    "Triangle/FM comp keys with a gently closing filter and fuller sustained body.",
    "A warm reed-like pulse/saw keyboard, shaped by a plucked filter and light phasing.",
    "Dark low-index FM with a gentle harmonic body; long decay and a shallow ensemble.",
    "A short FM strike and bell layer, with a trace of octave shimmer in the tail.",
    "A rounded triangle/sine pluck with modest ambience and a firm fundamental.",
    "A woody subtractive pluck: filtered saw, quiet harmonic body and a little colored attack noise.",
    "A harmonic pluck with a quiet third-ratio octave and a slower amplitude decay.",
    "A gently inharmonic FM pluck with a low resonant-wave body and filtered dotted echoes.",
    "A bright pulse-led string ensemble with a saw octave, faster bow attack and slow pulse motion.",
    "A closer, darker saw/voice section with a faster bow-like attack and short room.",
    "A harmonic body and saw octave with a slowly moving notch for an expressive bowed color.",
};
// Stops the build when a row is added or removed without its sentence, or the other way round.
// Both tables hold 34 elements now, so every row number from 0 to 33 is also a valid index into
// kDescriptions, which build() relies on when it indexes both by the same i. Only the lengths are
// compared, not the order: swapping two sentences still compiles and gives two sounds each other's
// text. When a row is inserted in the middle, put its sentence at the same position.
static_assert(std::size(kRows) == std::size(kDescriptions));

// Turns the constant tables into the finished list in two stages: tarnwick::presetsFromRows
// converts the rows into engine presets, then the loop joins each preset to the sentence at the
// same position. Position is the sole link between the two, since kDescriptions carries no names
// to match on. The function keeps no state and would redo the whole conversion on each call, so
// expansionPresets() calls it from a static initializer and keeps the result. An exception, such
// as a failed allocation, passes through to that initializer.
std::vector<ExpansionEntry> build() {
    // The table goes in with its element count, because a built-in array passed as a pointer no
    // longer carries its length. What follows depends on getting the presets back in row order,
    // one per row: presets[14] has to be Satin Solo, because kDescriptions[14] is the sentence
    // about the legato resonant-wave lead. A conversion that skipped or reordered a row would
    // shift the sentences against the sounds from that point on. The vector is deliberately not
    // const, since the loop moves its elements out.
    std::vector<tarnwick::Preset> presets = tarnwick::presetsFromRows(kRows, std::size(kRows));
    // Collects the pairs in the same order as kRows, so an entry's index in the result is also its
    // row number; Worn Ivory, row 20, ends up at index 20. Reordering kRows therefore reorders
    // what callers of expansionPresets() see, and anything that remembers a sound by its index
    // would then point at a different one.
    std::vector<ExpansionEntry> out;
    // Makes room for all entries at once, so the push_back calls below never have to reallocate
    // and shift entries already stored. It sets capacity only and the size stays 0, which is why
    // the loop appends instead of assigning to out[i]; indexing here would reach elements that do
    // not exist yet. With no presets this asks for nothing, the loop body does not run and the
    // result is an empty vector.
    out.reserve(presets.size());
    // One index walks both sequences, so i = 0 pairs Silk Atlas with the warm saw/pulse sentence
    // and i = 33 pairs Golden Bow with the last one. The bound is the number of presets, so that
    // number must not exceed the 34 sentences. std::move lets the entry take over the preset's
    // contents where its type supports moving; afterwards presets[i] is left in a moved-from state
    // and must not be read again, which holds because each index is visited once. The sentence is
    // a string literal, which exists for the whole run of the program.
    for (std::size_t i = 0; i < presets.size(); ++i)
        out.push_back(ExpansionEntry{std::move(presets[i]), kDescriptions[i]});
    // Returning the local by name lets the vector be built directly in the caller's object or
    // moved into it, so the entries are not copied one by one. The emptied presets vector is
    // destroyed here, which is fine because its contents were handed to the entries in the loop.
    return out;
}

} // namespace

// Gives access to the one shared list, built on demand. The first call pays for converting all the
// rows; later calls just return the same object, so it can be called repeatedly without keeping a
// copy. If the first call would come from a time-critical path, call the function once beforehand,
// because building the list allocates memory. The vector is const, so a caller that wants to alter
// a preset has to copy the entry and change the copy.
const std::vector<ExpansionEntry>& expansionPresets() {
    // A function-local static is initialized the first time control reaches it, and the language
    // guarantees this happens once even when several threads arrive together: one runs build()
    // while the others wait for it to finish. If build() throws, the static counts as
    // uninitialized, the exception reaches the caller and the next call tries again. Making this a
    // plain local would rebuild the list on each call and leave the returned reference dangling.
    // kRows and kDescriptions are constexpr, so they are ready even if the first call comes during
    // the startup of another source file.
    static const std::vector<ExpansionEntry> entries = build();
    // Returns a reference to the static itself, not a copy. As the vector is never resized after
    // it is built, references, pointers and iterators to its entries stay valid between calls,
    // until static objects are destroyed at program exit. Code that runs in the destructor of
    // another static object should not count on the list still being there.
    return entries;
}

} // namespace halvorin
