// The engine's factory presets: 192 named settings in fixed order, each the
// list of parameter values it sets on top of the schema defaults.
// Generated data; edit with care: every list keeps its identifiers unique and
// its values inside the schema ranges.
#include "FactoryPresets.h"

#include <iterator>

namespace tarnwick {
namespace {

// Init
constexpr PresetValue kP000[] = {
    {"master_gain", -12.4f},
};

// Sub Zero
constexpr PresetValue kP001[] = {
    {"master_gain", -14.1f}, {"a_morph", 0.0f}, {"a_octave", -1.0f}, {"sub_level", 0.8f}, {"sub_oct", 0.0f},
    {"voice_mode", 2.0f}, {"glide", 0.06f}, {"f1_cutoff", 320.0f}, {"f1_type", 0.0f}, {"env1_d", 0.6f},
    {"env1_s", 0.85f}, {"env1_r", 0.1f}, {"env1_vel", 0.3f}, {"fx_rev_on", 0.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.35f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.4f}, {"fx_eq_on", 1.0f},
    {"fx_eq_low", 2.5f},
};

// Zennaway Therapy
constexpr PresetValue kP002[] = {
    {"master_gain", -14.4f}, {"voice_mode", 1.0f}, {"glide", 0.05f}, {"a_morph", 0.29f}, {"a_octave", -1.0f},
    {"b_morph", 0.29f}, {"b_level", 0.5f}, {"sub_level", 0.45f}, {"f1_cutoff", 520.0f}, {"f1_res", 0.32f},
    {"f1_env", 0.42f}, {"env1_s", 0.9f}, {"env1_r", 0.16f}, {"env1_vel", 0.5f}, {"env2_d", 0.32f},
    {"env2_s", 0.18f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.4f},
    {"fx_sat_mix", 0.4f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.5f}, {"fx_comp_on", 1.0f}, {"fx_rev_on", 0.0f},
};

// Acid Tang
constexpr PresetValue kP003[] = {
    {"master_gain", -16.9f}, {"voice_mode", 1.0f}, {"glide", 0.07f}, {"a_morph", 0.29f}, {"a_octave", -1.0f},
    {"sub_level", 0.35f}, {"f1_type", 1.0f}, {"f1_cutoff", 380.0f}, {"f1_res", 0.72f}, {"f1_drive", 0.35f},
    {"f1_env", 0.6f}, {"env1_d", 0.65f}, {"env1_s", 0.85f}, {"env1_r", 0.14f}, {"env1_vel", 0.3f},
    {"env2_d", 0.24f}, {"env2_s", 0.0f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.2f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.4f}, {"mm14_src", 14.0f}, {"mm14_dst", 12.0f},
    {"mm14_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.45f},
    {"fx_sat_mix", 0.8f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f}, {"fx_rev_on", 0.0f},
};

// FM Knuckle
constexpr PresetValue kP004[] = {
    {"master_gain", -14.9f}, {"voice_mode", 1.0f}, {"a_engine", 8.0f}, {"a_morph", 0.38f}, {"a_ratio", 1.0f},
    {"a_octave", -1.0f}, {"a_retrig", 1.0f}, {"sub_level", 0.45f}, {"f1_cutoff", 2400.0f}, {"env1_d", 0.45f},
    {"env1_s", 0.55f}, {"env1_r", 0.18f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.18f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.4f}, {"fx_rev_on", 0.0f},
};

// Wobble Court
constexpr PresetValue kP005[] = {
    {"master_gain", -20.8f}, {"voice_mode", 1.0f}, {"a_engine", 6.0f}, {"a_morph", 0.3f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"sub_level", 0.45f}, {"f1_cutoff", 420.0f}, {"f1_res", 0.38f}, {"f1_drive", 0.23f},
    {"env1_d", 0.65f}, {"env1_r", 0.08f}, {"env1_vel", 0.5f}, {"mm13_src", 13.0f}, {"mm13_dst", 16.0f},
    {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 2.0f}, {"fx_sat_drive", 0.4f},
    {"fx_sat_mix", 0.6f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.3f}, {"fx_rev_on", 0.0f},
};

// Growler
constexpr PresetValue kP006[] = {
    {"master_gain", -12.3f}, {"voice_mode", 1.0f}, {"a_engine", 6.0f}, {"a_morph", 0.55f},
    {"a_octave", -1.0f}, {"sub_level", 0.35f}, {"f1_cutoff", 700.0f}, {"f1_res", 0.42f}, {"env1_d", 0.75f},
    {"env1_s", 0.7f}, {"env1_r", 0.17f}, {"env2_d", 0.44f}, {"env2_s", 0.18f}, {"mm13_src", 13.0f},
    {"mm13_dst", 16.0f}, {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.5f}, {"fx_sat_mix", 0.3f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f},
    {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.45f}, {"fx_rev_on", 0.0f},
};

// Pluck Bass
constexpr PresetValue kP007[] = {
    {"master_gain", 1.1f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_octave", -1.0f}, {"a_retrig", 1.0f},
    {"sub_level", 0.6f}, {"f1_cutoff", 450.0f}, {"f1_drive", 0.33f}, {"f1_env", 0.5f}, {"env1_d", 0.35f},
    {"env1_s", 0.2f}, {"env1_r", 0.19f}, {"env1_vel", 0.2f}, {"env2_d", 0.18f}, {"env2_s", 0.0f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.33f}, {"fx_sat_mix", 0.7f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.4f}, {"fx_rev_on", 0.0f},
};

// Tube Funk
constexpr PresetValue kP008[] = {
    {"master_gain", -17.8f}, {"voice_mode", 1.0f}, {"a_morph", 0.43f}, {"a_octave", -1.0f},
    {"sub_level", 0.35f}, {"sub_wave", 2.0f}, {"f1_cutoff", 900.0f}, {"f1_env", 0.35f}, {"env1_r", 0.15f},
    {"env1_vel", 0.55f}, {"env2_d", 0.25f}, {"env2_s", 0.1f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.42f},
    {"fx_sat_mix", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f}, {"fx_rev_on", 0.0f},
};

// Neuro Fold
constexpr PresetValue kP009[] = {
    {"master_gain", -19.3f}, {"voice_mode", 1.0f}, {"a_engine", 1.0f}, {"a_morph", 0.6f}, {"a_octave", -1.0f},
    {"sub_level", 0.55f}, {"f1_type", 0.0f}, {"f1_cutoff", 1100.0f}, {"f1_res", 0.3f}, {"env1_r", 0.15f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 2.0f}, {"fx_sat_drive", 0.35f}, {"fx_sat_mix", 0.4f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.5f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.5f}, {"fx_rev_on", 0.0f},
};

// Low Rider
constexpr PresetValue kP010[] = {
    {"master_gain", -21.1f}, {"voice_mode", 2.0f}, {"glide", 0.09f}, {"a_morph", 0.14f}, {"a_octave", -1.0f},
    {"sub_level", 0.6f}, {"f1_type", 0.0f}, {"f1_cutoff", 520.0f}, {"f1_drive", 0.24f}, {"env1_a", 0.004f},
    {"env1_d", 0.65f}, {"env1_r", 0.14f}, {"env1_vel", 0.6f}, {"env2_d", 0.27f}, {"env2_s", 0.05f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.43f}, {"fx_eq_on", 1.0f},
    {"fx_eq_low", 2.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.4f}, {"fx_rev_on", 0.0f},
};

// Dannefor Memory
constexpr PresetValue kP011[] = {
    {"master_gain", -21.3f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_octave", -1.0f},
    {"b_morph", 0.43f}, {"b_fine", 6.0f}, {"b_level", 0.55f}, {"sub_level", 0.65f}, {"f1_cutoff", 780.0f},
    {"f1_res", 0.26f}, {"f1_env", 0.4f}, {"env1_r", 0.15f}, {"env1_vel", 0.3f}, {"env2_d", 0.4f},
    {"env2_s", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.36f},
    {"fx_sat_mix", 0.75f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.5f}, {"fx_rev_on", 0.0f},
};

// Knock
constexpr PresetValue kP012[] = {
    {"master_gain", -7.5f}, {"voice_mode", 1.0f}, {"a_morph", 0.0f}, {"a_octave", -1.0f}, {"a_retrig", 1.0f},
    {"sub_level", 0.6f}, {"f1_cutoff", 900.0f}, {"env1_d", 0.28f}, {"env1_s", 0.0f}, {"env1_r", 0.2f},
    {"env3_d", 0.06f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f}, {"mm1_amt", 0.3f},
    {"mm1_curve", 1.0f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.24f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.5f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.25f},
    {"fx_rev_on", 0.0f},
};

// Vexmoor Low
constexpr PresetValue kP013[] = {
    {"master_gain", -16.4f}, {"voice_mode", 1.0f}, {"a_morph", 0.43f}, {"a_octave", -1.0f},
    {"sub_level", 0.7f}, {"f1_type", 0.0f}, {"f1_cutoff", 420.0f}, {"f1_res", 0.15f}, {"env1_d", 0.65f},
    {"env1_s", 0.65f}, {"env1_r", 0.16f}, {"env1_vel", 0.5f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.45f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.26f},
    {"fx_sat_mix", 0.4f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.35f}, {"fx_rev_on", 0.0f},
};

// Dub Pressure
constexpr PresetValue kP014[] = {
    {"master_gain", -10.6f}, {"voice_mode", 1.0f}, {"a_morph", 0.1f}, {"a_octave", -1.0f},
    {"sub_level", 0.7f}, {"sub_oct", 0.0f}, {"f1_cutoff", 300.0f}, {"env1_s", 0.65f}, {"env1_r", 0.08f},
    {"env1_vel", 0.5f}, {"env2_d", 0.33f}, {"env2_s", 0.05f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.26f}, {"fx_sat_mix", 0.35f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.0f},
    {"fx_eq_high", 3.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.3f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_lp", 1800.0f}, {"fx_dly_mix", 0.16f}, {"fx_rev_on", 0.0f},
};

// Saw Authority
constexpr PresetValue kP015[] = {
    {"master_gain", -12.4f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_octave", -1.0f},
    {"a_unison", 3.0f}, {"a_detune", 10.0f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"b_level", 0.45f},
    {"sub_level", 0.55f}, {"f1_cutoff", 1400.0f}, {"f1_res", 0.12f}, {"env1_r", 0.14f}, {"env2_d", 0.31f},
    {"env2_s", 0.15f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.19f},
    {"fx_sat_mix", 0.35f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.4f}, {"fx_rev_on", 0.0f},
};

// Square One
constexpr PresetValue kP016[] = {
    {"master_gain", -21.9f}, {"voice_mode", 1.0f}, {"a_morph", 0.43f}, {"a_octave", -1.0f},
    {"sub_level", 0.5f}, {"sub_wave", 2.0f}, {"f1_type", 1.0f}, {"f1_cutoff", 800.0f}, {"f1_env", 0.39f},
    {"env1_r", 0.09f}, {"env1_vel", 0.5f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.7f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.5f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.35f},
    {"fx_rev_on", 0.0f},
};

// Filthgate
constexpr PresetValue kP017[] = {
    {"master_gain", -23.5f}, {"voice_mode", 1.0f}, {"a_engine", 6.0f}, {"a_morph", 0.72f},
    {"a_octave", -1.0f}, {"sub_level", 0.3f}, {"f1_cutoff", 1300.0f}, {"f1_res", 0.35f}, {"env1_s", 0.75f},
    {"env1_r", 0.1f}, {"env1_vel", 0.55f}, {"mm13_src", 13.0f}, {"mm13_dst", 22.0f}, {"mm13_amt", 0.4f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 2.0f}, {"fx_sat_drive", 0.6f}, {"fx_eq_on", 1.0f},
    {"fx_eq_low", 2.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.45f}, {"fx_rev_on", 0.0f},
};

// Vox Throat
constexpr PresetValue kP018[] = {
    {"master_gain", -10.2f}, {"voice_mode", 1.0f}, {"a_engine", 5.0f}, {"a_morph", 0.4f}, {"a_octave", -1.0f},
    {"sub_level", 0.4f}, {"filter_routing", 1.0f}, {"f1_cutoff", 900.0f}, {"f2_on", 1.0f}, {"f2_type", 7.0f},
    {"f2_cutoff", 1200.0f}, {"env1_d", 0.4f}, {"env1_s", 0.75f}, {"env1_r", 0.16f}, {"env1_vel", 0.4f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.36f}, {"fx_sat_mix", 0.6f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.35f},
    {"fx_rev_on", 0.0f},
};

// Bell Bottom
constexpr PresetValue kP019[] = {
    {"master_gain", -8.0f}, {"voice_mode", 1.0f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 2.0f},
    {"a_octave", -1.0f}, {"b_morph", 0.49f}, {"b_coarse", -12.0f}, {"b_level", 0.4f}, {"sub_level", 0.5f},
    {"f1_cutoff", 2200.0f}, {"f1_res", 0.13f}, {"f1_drive", 0.4f}, {"env1_r", 0.1f}, {"env1_vel", 0.25f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.25f},
    {"fx_rev_on", 0.0f},
};

// Driven Zennaway
constexpr PresetValue kP020[] = {
    {"master_gain", -10.8f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_octave", -1.0f},
    {"b_morph", 0.45f}, {"b_level", 0.5f}, {"sub_level", 0.65f}, {"f1_cutoff", 650.0f}, {"f1_res", 0.36f},
    {"f1_drive", 0.45f}, {"env1_d", 0.6f}, {"env1_s", 0.85f}, {"env1_r", 0.19f}, {"env1_vel", 0.25f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.62f}, {"fx_sat_mix", 0.4f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_eq_high", 1.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.35f}, {"fx_rev_on", 0.0f},
};

// Pump Royale
constexpr PresetValue kP021[] = {
    {"master_gain", -21.7f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_octave", -1.0f},
    {"a_unison", 3.0f}, {"a_detune", 14.0f}, {"sub_level", 0.65f}, {"f1_cutoff", 1600.0f}, {"env1_r", 0.13f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.21f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f},
    {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.6f}, {"fx_rev_on", 0.0f},
};

// Cinema Sub
constexpr PresetValue kP022[] = {
    {"master_gain", -16.9f}, {"voice_mode", 2.0f}, {"glide", 0.12f}, {"a_morph", 0.0f}, {"a_octave", -1.0f},
    {"sub_level", 0.8f}, {"sub_oct", 1.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 220.0f}, {"env1_d", 0.45f},
    {"env1_s", 0.85f}, {"env1_r", 0.6f}, {"env1_vel", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.32f},
    {"fx_sat_mix", 0.45f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.25f}, {"fx_rev_on", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_mix", 0.1f},
};

// Click Machine
constexpr PresetValue kP023[] = {
    {"master_gain", -7.8f}, {"voice_mode", 1.0f}, {"a_engine", 4.0f}, {"a_morph", 0.1f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"sub_level", 0.5f}, {"noise_level", 0.08f}, {"f1_cutoff", 1200.0f},
    {"env1_a", 0.004f}, {"env1_d", 0.22f}, {"env1_s", 0.35f}, {"env1_r", 0.14f}, {"env1_vel", 0.25f},
    {"env2_d", 0.24f}, {"env2_s", 0.14f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.4f},
    {"fx_sat_mix", 0.65f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_eq_midf", 2100.0f},
    {"fx_comp_on", 1.0f}, {"fx_rev_on", 0.0f},
};

// Supersaw Anthem
constexpr PresetValue kP024[] = {
    {"master_gain", -16.4f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 28.0f}, {"a_width", 0.9f},
    {"a_blend", 0.88f}, {"b_morph", 0.29f}, {"b_octave", 1.0f}, {"b_level", 0.35f}, {"f1_cutoff", 6500.0f},
    {"f1_res", 0.1f}, {"env1_a", 0.005f}, {"env1_s", 0.9f}, {"env1_r", 0.35f}, {"lfo2_shape", 1.0f},
    {"lfo2_rate", 5.3f}, {"lfo2_fade", 0.6f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.008f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.2f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.2f}, {"fx_rev_size", 0.62f}, {"fx_rev_mix", 0.22f},
    {"analog", 0.38f},
};

// Acid Alley
constexpr PresetValue kP025[] = {
    {"master_gain", -7.1f}, {"voice_mode", 1.0f}, {"glide", 0.06f}, {"a_morph", 0.29f}, {"a_unison", 3.0f},
    {"a_detune", 17.0f}, {"a_width", 0.8f}, {"f1_cutoff", 900.0f}, {"f1_res", 0.68f}, {"f1_env", 0.55f},
    {"env1_r", 0.4f}, {"env2_d", 0.22f}, {"env2_s", 0.1f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.35f}, {"mm14_src", 14.0f}, {"mm14_dst", 12.0f}, {"mm14_amt", 0.3f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.22f}, {"fx_rev_size", 0.52f}, {"fx_rev_mix", 0.23f},
    {"analog", 0.38f},
};

// FM Scream
constexpr PresetValue kP026[] = {
    {"master_gain", -17.2f}, {"a_engine", 8.0f}, {"a_morph", 0.62f}, {"a_ratio", 2.0f}, {"a_unison", 3.0f},
    {"a_detune", 21.0f}, {"f1_cutoff", 5200.0f}, {"env1_s", 0.9f}, {"env1_r", 0.25f}, {"lfo2_shape", 1.0f},
    {"lfo2_rate", 5.1f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.016f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.45f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_dly_mix", 0.3f}, {"fx_rev_mix", 0.28f}, {"analog", 0.38f},
};

// PWM Classic
constexpr PresetValue kP027[] = {
    {"master_gain", -13.7f}, {"a_morph", 0.55f}, {"lfo1_rate", 0.6f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.3f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.02f}, {"lfo2_rate", 5.2f},
    {"lfo2_fade", 0.5f}, {"f1_cutoff", 5500.0f}, {"env1_s", 0.95f}, {"env1_r", 0.25f}, {"fx_mod_on", 1.0f},
    {"fx_mod_mix", 0.35f}, {"fx_rev_mix", 0.18f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.4f}, {"analog", 0.38f},
};

// Chip Hero
constexpr PresetValue kP028[] = {
    {"master_gain", -4.6f}, {"voice_mode", 1.0f}, {"a_engine", 4.0f}, {"a_morph", 0.0f}, {"a_unison", 3.0f},
    {"a_detune", 11.0f}, {"a_width", 0.9f}, {"f1_on", 1.0f}, {"f1_cutoff", 9500.0f}, {"env1_a", 0.001f},
    {"env1_r", 0.08f}, {"lfo2_rate", 4.8f}, {"lfo2_fade", 0.7f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.015f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.2f},
    {"fx_rev_mix", 0.28f}, {"analog", 0.38f},
};

// Vox Talker
constexpr PresetValue kP029[] = {
    {"master_gain", -7.7f}, {"a_engine", 5.0f}, {"a_morph", 0.3f}, {"a_unison", 4.0f}, {"a_detune", 21.0f},
    {"a_width", 0.9f}, {"b_level", 0.4f}, {"f1_cutoff", 4800.0f}, {"env1_r", 0.45f}, {"lfo2_rate", 5.8f},
    {"lfo2_fade", 0.8f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.008f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 6.0f}, {"fx_dly_mix", 0.16f}, {"fx_rev_mix", 0.17f}, {"analog", 0.38f},
};

// Glass Whistle
constexpr PresetValue kP030[] = {
    {"master_gain", -10.7f}, {"voice_mode", 2.0f}, {"glide", 0.05f}, {"a_engine", 7.0f}, {"a_morph", 0.05f},
    {"a_unison", 3.0f}, {"a_detune", 12.0f}, {"b_morph", 0.4f}, {"b_level", 0.45f}, {"noise_level", 0.04f},
    {"noise_color", 0.6f}, {"f1_cutoff", 7200.0f}, {"env1_a", 0.03f}, {"env1_s", 0.92f}, {"env1_r", 0.35f},
    {"lfo2_rate", 5.6f}, {"lfo2_fade", 0.6f}, {"mm1_src", 5.0f}, {"mm1_dst", 1.0f}, {"mm1_amt", 0.019f},
    {"mm2_src", 9.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.22f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_dly_mix", 0.19f}, {"fx_rev_size", 0.55f}, {"fx_rev_mix", 0.24f}, {"analog", 0.38f},
};

// Vexmoor Riot
constexpr PresetValue kP031[] = {
    {"master_gain", -9.3f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_unison", 3.0f}, {"a_detune", 16.0f},
    {"a_width", 0.85f}, {"f1_cutoff", 3200.0f}, {"f1_res", 0.3f}, {"env1_r", 0.2f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.55f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_dly_mix", 0.22f}, {"fx_rev_mix", 0.19f}, {"analog", 0.38f},
};

// Soft Sine Song
constexpr PresetValue kP032[] = {
    {"master_gain", -10.9f}, {"voice_mode", 2.0f}, {"glide", 0.08f}, {"a_morph", 0.03f}, {"a_unison", 3.0f},
    {"a_detune", 15.0f}, {"a_width", 0.95f}, {"b_morph", 0.14f}, {"b_octave", 1.0f}, {"b_level", 0.25f},
    {"f1_cutoff", 4200.0f}, {"env1_a", 0.02f}, {"env1_s", 0.9f}, {"env1_r", 0.45f}, {"lfo2_rate", 5.2f},
    {"lfo2_fade", 0.8f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.011f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.32f}, {"fx_sat_mix", 0.5f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 3.0f}, {"fx_dly_mix", 0.18f}, {"fx_rev_size", 0.62f}, {"fx_rev_mix", 0.22f},
    {"analog", 0.38f},
};

// Drift King
constexpr PresetValue kP033[] = {
    {"master_gain", -14.2f}, {"a_morph", 0.29f}, {"a_unison", 2.0f}, {"a_detune", 9.0f}, {"a_width", 0.9f},
    {"b_morph", 0.29f}, {"b_octave", 1.0f}, {"b_fine", -7.0f}, {"b_level", 0.5f}, {"f1_cutoff", 3800.0f},
    {"f1_res", 0.2f}, {"f1_env", 0.25f}, {"env1_s", 0.95f}, {"env1_r", 0.3f}, {"env2_a", 0.011f},
    {"env2_d", 0.5f}, {"env2_s", 0.35f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.18f},
    {"fx_sat_mix", 0.3f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_mix", 0.2f},
    {"fx_rev_mix", 0.18f}, {"analog", 0.38f},
};

// Power Fifth
constexpr PresetValue kP034[] = {
    {"master_gain", -17.3f}, {"a_morph", 0.29f}, {"b_morph", 0.29f}, {"b_coarse", 7.0f}, {"b_level", 0.6f},
    {"f1_cutoff", 3000.0f}, {"env1_r", 0.3f}, {"lfo2_rate", 5.6f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.017f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.5f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.27f}, {"fx_rev_mix", 0.19f},
    {"analog", 0.38f},
};

// Formant Funk
constexpr PresetValue kP035[] = {
    {"master_gain", -5.2f}, {"a_engine", 2.0f}, {"a_morph", 0.35f}, {"a_unison", 3.0f}, {"a_detune", 15.0f},
    {"a_width", 0.95f}, {"filter_routing", 1.0f}, {"f1_cutoff", 2600.0f}, {"f2_on", 1.0f}, {"f2_type", 2.0f},
    {"f2_cutoff", 1400.0f}, {"f2_res", 0.4f}, {"env1_s", 0.95f}, {"env1_r", 0.35f}, {"lfo2_shape", 1.0f},
    {"lfo2_rate", 5.3f}, {"lfo2_fade", 0.5f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_dly_mix", 0.18f}, {"fx_rev_mix", 0.26f}, {"analog", 0.38f},
};

// Evolver Solo
constexpr PresetValue kP036[] = {
    {"master_gain", -1.1f}, {"voice_mode", 2.0f}, {"glide", 0.1f}, {"a_engine", 1.0f}, {"a_morph", 0.35f},
    {"a_unison", 3.0f}, {"a_detune", 14.0f}, {"f1_cutoff", 5000.0f}, {"env1_r", 0.25f}, {"lfo1_fade", 1.2f},
    {"lfo2_rate", 5.1f}, {"lfo2_fade", 1.0f}, {"mm2_src", 4.0f}, {"mm2_dst", 4.0f}, {"mm2_amt", 0.1f},
    {"mm3_src", 5.0f}, {"mm3_dst", 1.0f}, {"mm3_amt", 0.008f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_mix", 0.17f}, {"fx_rev_mix", 0.24f}, {"analog", 0.38f},
};

// Crushed Velvet
constexpr PresetValue kP037[] = {
    {"master_gain", -13.6f}, {"a_morph", 0.5f}, {"a_unison", 3.0f}, {"a_detune", 8.0f}, {"a_width", 0.85f},
    {"b_morph", 0.39f}, {"b_level", 0.35f}, {"f1_cutoff", 3200.0f}, {"f1_res", 0.15f}, {"env1_a", 0.008f},
    {"env1_s", 0.95f}, {"env1_r", 0.35f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f}, {"fx_sat_drive", 0.22f},
    {"fx_sat_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_mix", 0.3f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 3.0f}, {"fx_dly_fb", 0.38f}, {"fx_dly_mix", 0.29f},
    {"fx_rev_mix", 0.15f}, {"analog", 0.38f},
};

// Ring Leader
constexpr PresetValue kP038[] = {
    {"master_gain", -12.7f}, {"a_morph", 0.29f}, {"a_unison", 3.0f}, {"a_detune", 12.0f}, {"a_width", 0.95f},
    {"b_morph", 0.45f}, {"b_level", 0.45f}, {"ring_level", 0.45f}, {"f1_cutoff", 4000.0f}, {"env1_s", 0.8f},
    {"env1_r", 0.4f}, {"lfo2_rate", 5.7f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.013f},
    {"mm13_src", 13.0f}, {"mm13_dst", 15.0f}, {"mm13_amt", 0.5f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_mix", 0.16f}, {"fx_rev_mix", 0.2f}, {"analog", 0.38f},
};

// Prophet Memory
constexpr PresetValue kP039[] = {
    {"master_gain", -13.0f}, {"a_morph", 0.29f}, {"a_unison", 3.0f}, {"a_detune", 13.0f}, {"a_width", 0.75f},
    {"b_morph", 0.5f}, {"b_octave", 0.0f}, {"b_fine", 6.0f}, {"b_level", 0.55f}, {"f1_cutoff", 2800.0f},
    {"f1_res", 0.22f}, {"f1_env", 0.35f}, {"env1_a", 0.004f}, {"env1_s", 0.8f}, {"env1_r", 0.32f},
    {"env2_d", 0.6f}, {"env2_s", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_mix", 0.3f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.19f}, {"fx_rev_size", 0.42f},
    {"fx_rev_mix", 0.17f}, {"analog", 0.38f},
};

// Laser Harpoon
constexpr PresetValue kP040[] = {
    {"master_gain", -9.6f}, {"voice_mode", 1.0f}, {"glide", 0.03f}, {"a_morph", 0.43f}, {"a_coarse", 12.0f},
    {"a_unison", 5.0f}, {"b_morph", 0.37f}, {"b_level", 0.35f}, {"f1_cutoff", 6000.0f}, {"env1_r", 0.35f},
    {"env3_d", 0.12f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f}, {"mm1_amt", 0.7f},
    {"mm1_curve", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.17f},
    {"fx_rev_mix", 0.25f}, {"analog", 0.38f},
};

// Octave Runner
constexpr PresetValue kP041[] = {
    {"master_gain", -13.3f}, {"a_morph", 0.29f}, {"a_width", 0.95f}, {"b_morph", 0.43f}, {"b_octave", 1.0f},
    {"b_level", 0.5f}, {"f1_cutoff", 4200.0f}, {"env1_r", 0.2f}, {"lfo2_rate", 5.6f}, {"lfo2_fade", 0.5f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_mix", 0.17f}, {"fx_rev_mix", 0.23f}, {"analog", 0.38f},
};

// Neon Nights
constexpr PresetValue kP042[] = {
    {"master_gain", -14.9f}, {"a_morph", 0.36f}, {"a_unison", 5.0f}, {"a_detune", 18.0f}, {"a_width", 0.85f},
    {"a_blend", 0.75f}, {"b_morph", 0.43f}, {"b_octave", 1.0f}, {"b_level", 0.4f}, {"f1_cutoff", 5200.0f},
    {"f1_res", 0.12f}, {"env1_s", 0.95f}, {"env1_r", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.15f}, {"fx_sat_mix", 0.75f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_fb", 0.38f}, {"fx_dly_mix", 0.24f}, {"fx_rev_size", 0.58f}, {"fx_rev_mix", 0.25f},
    {"analog", 0.38f},
};

// Grit Preacher
constexpr PresetValue kP043[] = {
    {"master_gain", -6.6f}, {"voice_mode", 1.0f}, {"a_engine", 6.0f}, {"a_morph", 0.4f}, {"a_unison", 3.0f},
    {"a_detune", 15.0f}, {"f1_cutoff", 2800.0f}, {"env1_s", 0.85f}, {"env1_r", 0.45f}, {"lfo2_rate", 5.1f},
    {"lfo2_fade", 0.6f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.019f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.5f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_mix", 0.23f}, {"fx_rev_mix", 0.15f}, {"analog", 0.38f},
};

// Harmonix Flute
constexpr PresetValue kP044[] = {
    {"master_gain", -11.6f}, {"voice_mode", 2.0f}, {"glide", 0.06f}, {"a_engine", 7.0f}, {"a_morph", 0.18f},
    {"a_unison", 4.0f}, {"a_detune", 11.0f}, {"b_morph", 0.38f}, {"b_octave", -1.0f}, {"b_level", 0.25f},
    {"noise_level", 0.06f}, {"noise_color", 0.7f}, {"f1_cutoff", 5000.0f}, {"env1_a", 0.06f},
    {"env1_s", 0.9f}, {"env1_r", 0.3f}, {"lfo2_rate", 5.0f}, {"lfo2_fade", 0.7f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.4f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.27f},
    {"fx_rev_mix", 0.2f}, {"analog", 0.38f},
};

// Bend Sovereign
constexpr PresetValue kP045[] = {
    {"master_gain", -10.7f}, {"voice_mode", 2.0f}, {"glide", 0.15f}, {"a_morph", 0.43f}, {"a_unison", 4.0f},
    {"a_detune", 14.0f}, {"a_width", 0.85f}, {"f1_cutoff", 3500.0f}, {"env1_s", 0.9f}, {"env1_r", 0.45f},
    {"lfo2_shape", 1.0f}, {"lfo2_rate", 5.5f}, {"lfo2_fade", 0.5f}, {"mm2_src", 5.0f}, {"mm2_dst", 1.0f},
    {"mm2_amt", 0.008f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.25f},
    {"fx_rev_mix", 0.23f}, {"analog", 0.38f},
};

// Saturn V
constexpr PresetValue kP046[] = {
    {"master_gain", -16.4f}, {"a_morph", 0.29f}, {"a_unison", 5.0f}, {"a_detune", 22.0f}, {"a_width", 0.85f},
    {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"b_level", 0.5f}, {"f1_cutoff", 4200.0f}, {"f1_res", 0.18f},
    {"env1_s", 0.9f}, {"env1_r", 0.45f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.45f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.35f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.18f}, {"fx_rev_mix", 0.16f}, {"analog", 0.38f},
};

// Last Encore
constexpr PresetValue kP047[] = {
    {"master_gain", -20.2f}, {"a_morph", 0.4f}, {"a_unison", 3.0f}, {"a_detune", 15.0f}, {"b_morph", 0.29f},
    {"b_octave", 0.0f}, {"b_fine", 5.0f}, {"b_level", 0.35f}, {"f1_cutoff", 3600.0f}, {"env1_a", 0.01f},
    {"env1_s", 0.85f}, {"env1_r", 0.5f}, {"lfo2_shape", 1.0f}, {"lfo2_rate", 5.3f}, {"lfo2_fade", 0.9f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.02f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.36f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_lp", 4200.0f},
    {"fx_dly_mix", 0.24f}, {"fx_rev_size", 0.7f}, {"fx_rev_mix", 0.3f}, {"analog", 0.38f},
};

// Supersaw Cathedral
constexpr PresetValue kP048[] = {
    {"master_gain", -13.2f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 24.0f}, {"a_width", 0.85f},
    {"a_blend", 0.85f}, {"b_engine", 7.0f}, {"b_morph", 0.3f}, {"b_octave", 0.0f}, {"b_level", 0.4f},
    {"b_unison", 4.0f}, {"b_detune", 16.0f}, {"b_width", 0.85f}, {"f1_cutoff", 3200.0f}, {"env1_a", 0.5f},
    {"env1_s", 0.79f}, {"env1_r", 2.2f}, {"lfo1_rate", 0.34f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.12f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.15f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f},
    {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.38f}, {"fx_sat_mix", 0.45f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.78f}, {"fx_rev_mix", 0.35f}, {"analog", 0.45f},
};

// Velvet Dreams
constexpr PresetValue kP049[] = {
    {"master_gain", -15.6f}, {"a_morph", 0.22f}, {"a_unison", 7.0f}, {"a_detune", 14.0f}, {"a_width", 0.85f},
    {"b_morph", 0.43f}, {"b_octave", -1.0f}, {"b_level", 0.4f}, {"b_unison", 5.0f}, {"b_detune", 16.0f},
    {"b_width", 0.75f}, {"f1_cutoff", 1800.0f}, {"f1_res", 0.12f}, {"env1_a", 0.8f}, {"env1_d", 1.8f},
    {"env1_s", 0.85f}, {"env1_r", 2.2f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.11f}, {"mm1_src", 9.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.21f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.75f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_mix", 0.3f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.15f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_mix", 0.32f}, {"analog", 0.45f},
};

// Midnight Haze
constexpr PresetValue kP050[] = {
    {"master_gain", -8.7f}, {"a_engine", 1.0f}, {"a_morph", 0.3f}, {"a_unison", 7.0f}, {"a_detune", 12.0f},
    {"a_width", 0.9f}, {"b_morph", 0.14f}, {"b_octave", 0.0f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 14.0f}, {"b_width", 0.95f}, {"noise_level", 0.03f}, {"noise_color", 0.8f},
    {"f1_cutoff", 1400.0f}, {"env1_a", 1.1f}, {"env1_d", 2.3f}, {"env1_s", 0.89f}, {"env1_r", 2.6f},
    {"lfo1_rate", 0.3f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.1f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.1f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f},
    {"mm13_dst", 4.0f}, {"mm13_amt", 0.45f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.17f}, {"fx_sat_mix", 0.6f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.65f},
    {"fx_mod_mix", 0.4f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.72f}, {"fx_rev_mix", 0.34f},
    {"analog", 0.45f},
};

// Celestial Drift
constexpr PresetValue kP051[] = {
    {"master_gain", -10.5f}, {"a_engine", 7.0f}, {"a_morph", 0.45f}, {"a_unison", 7.0f}, {"a_detune", 15.0f},
    {"a_width", 0.9f}, {"b_engine", 3.0f}, {"b_morph", 0.2f}, {"b_octave", 1.0f}, {"b_level", 0.35f},
    {"b_unison", 4.0f}, {"b_detune", 15.0f}, {"b_width", 0.9f}, {"f1_cutoff", 4200.0f}, {"env1_a", 1.4f},
    {"env1_d", 2.4f}, {"env1_s", 0.83f}, {"env1_r", 3.2f}, {"lfo1_rate", 0.4f}, {"lfo3_shape", 1.0f},
    {"lfo3_rate", 0.05f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f}, {"mm7_src", 6.0f},
    {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f},
    {"mm14_src", 14.0f}, {"mm14_dst", 21.0f}, {"mm14_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.4f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 3.0f}, {"fx_dly_mix", 0.15f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.82f}, {"fx_rev_mix", 0.38f}, {"analog", 0.45f},
};

// Lo-Fi Nostalgia Pad
constexpr PresetValue kP052[] = {
    {"master_gain", -16.3f}, {"a_morph", 0.22f}, {"a_unison", 7.0f}, {"a_detune", 18.0f}, {"a_width", 0.95f},
    {"b_morph", 0.48f}, {"b_level", 0.35f}, {"b_unison", 3.0f}, {"b_detune", 16.0f}, {"b_width", 0.85f},
    {"noise_level", 0.04f}, {"noise_color", 0.3f}, {"f1_cutoff", 1600.0f}, {"env1_a", 0.45f},
    {"env1_d", 2.5f}, {"env1_s", 0.76f}, {"env1_r", 1.6f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.06f},
    {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.26f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f},
    {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.5f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.38f}, {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 0.0f}, {"fx_mod_rate", 0.22f}, {"fx_mod_depth", 0.6f}, {"fx_mod_mix", 0.45f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.25f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.61f}, {"fx_rev_mix", 0.36f}, {"analog", 0.45f},
};

// First Light
constexpr PresetValue kP053[] = {
    {"master_gain", -12.3f}, {"a_engine", 7.0f}, {"a_morph", 0.3f}, {"a_unison", 7.0f}, {"a_detune", 13.0f},
    {"a_width", 0.85f}, {"b_morph", 0.14f}, {"b_octave", 1.0f}, {"b_level", 0.35f}, {"b_unison", 4.0f},
    {"b_detune", 8.0f}, {"f1_cutoff", 2600.0f}, {"f1_env", 0.2f}, {"env1_a", 1.2f}, {"env1_d", 1.3f},
    {"env1_s", 0.87f}, {"env1_r", 2.4f}, {"env2_a", 2.2f}, {"env2_d", 3.0f}, {"env2_s", 0.6f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.05f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.2f},
    {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.35f},
    {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.5f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 3.0f}, {"fx_dly_mix", 0.17f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f},
    {"fx_rev_mix", 0.3f}, {"analog", 0.45f},
};

// Choir Aether
constexpr PresetValue kP054[] = {
    {"master_gain", -4.7f}, {"a_engine", 5.0f}, {"a_morph", 0.35f}, {"a_unison", 5.0f}, {"a_detune", 15.0f},
    {"a_width", 0.85f}, {"b_morph", 0.35f}, {"b_level", 0.35f}, {"b_unison", 5.0f}, {"b_detune", 12.0f},
    {"b_width", 0.85f}, {"f1_cutoff", 3000.0f}, {"env1_a", 0.9f}, {"env1_d", 1.9f}, {"env1_s", 0.85f},
    {"env1_r", 2.2f}, {"lfo1_rate", 0.13f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.06f}, {"mm1_src", 4.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.15f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f},
    {"mm13_src", 13.0f}, {"mm13_dst", 4.0f}, {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.18f}, {"fx_sat_mix", 0.5f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.61f},
    {"fx_rev_mix", 0.28f}, {"analog", 0.45f},
};

// Warm Blanket
constexpr PresetValue kP055[] = {
    {"master_gain", -11.0f}, {"a_morph", 0.2f}, {"a_unison", 7.0f}, {"a_detune", 16.0f}, {"a_width", 0.9f},
    {"b_fine", -9.0f}, {"f1_cutoff", 1500.0f}, {"f1_type", 0.0f}, {"env1_a", 0.6f}, {"env1_r", 1.4f},
    {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.3f}, {"fx_rev_size", 0.6f}, {"fx_rev_mix", 0.3f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.5f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f},
    {"mm7_amt", 0.3f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.07f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.25f}, {"fx_sat_mix", 0.55f}, {"b_morph", 0.286f}, {"b_level", 0.45f},
    {"b_unison", 3.0f}, {"b_detune", 14.0f}, {"b_width", 0.9f}, {"analog", 0.45f},
};

// Glass Cathedral
constexpr PresetValue kP056[] = {
    {"master_gain", -14.4f}, {"a_engine", 3.0f}, {"a_morph", 0.35f}, {"a_octave", 1.0f}, {"a_unison", 7.0f},
    {"a_detune", 10.0f}, {"a_width", 0.95f}, {"b_morph", 0.14f}, {"b_octave", 1.0f}, {"b_level", 0.35f},
    {"b_unison", 5.0f}, {"b_detune", 15.0f}, {"b_width", 0.95f}, {"f1_cutoff", 5200.0f}, {"env1_a", 0.7f},
    {"env1_d", 1.3f}, {"env1_s", 0.78f}, {"env1_r", 3.0f}, {"lfo1_rate", 0.24f}, {"lfo3_shape", 0.0f},
    {"lfo3_rate", 0.11f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.3f}, {"mm7_src", 6.0f},
    {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f}, {"mm13_amt", 0.3f},
    {"mm14_src", 14.0f}, {"mm14_dst", 21.0f}, {"mm14_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.35f}, {"fx_sat_mix", 0.75f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.5f},
    {"fx_mod_mix", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.85f}, {"fx_rev_pre", 40.0f},
    {"fx_rev_mix", 0.4f}, {"analog", 0.45f},
};

// Dark Matter
constexpr PresetValue kP057[] = {
    {"master_gain", -7.5f}, {"a_engine", 6.0f}, {"a_morph", 0.2f}, {"a_unison", 7.0f}, {"a_detune", 17.0f},
    {"a_width", 0.95f}, {"b_morph", 0.38f}, {"b_level", 0.3f}, {"b_width", 0.9f}, {"f1_cutoff", 700.0f},
    {"f1_res", 0.25f}, {"env1_a", 1.5f}, {"env1_r", 3.0f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.17f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.74f}, {"fx_rev_mix", 0.39f},
    {"analog", 0.45f},
};

// Shimmer Veil
constexpr PresetValue kP058[] = {
    {"master_gain", -11.2f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 19.0f}, {"a_width", 0.8f},
    {"b_engine", 3.0f}, {"b_morph", 0.45f}, {"b_octave", 0.0f}, {"b_level", 0.4f}, {"b_unison", 3.0f},
    {"b_detune", 13.0f}, {"b_width", 0.85f}, {"f1_cutoff", 3800.0f}, {"env1_a", 1.2f}, {"env1_s", 0.79f},
    {"env1_r", 3.2f}, {"lfo3_shape", 0.0f}, {"lfo3_rate", 0.1f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.28f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f},
    {"mm13_dst", 10.0f}, {"mm13_amt", 0.3f}, {"mm14_src", 14.0f}, {"mm14_dst", 30.0f}, {"mm14_amt", 0.3f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.27f}, {"fx_sat_mix", 0.8f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 2.0f}, {"fx_mod_fb", 0.35f}, {"fx_mod_mix", 0.5f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.8f}, {"fx_rev_mix", 0.4f}, {"fx_rev_shimmer", 0.35f},
    {"analog", 0.45f},
};

// PWM Horizon
constexpr PresetValue kP059[] = {
    {"master_gain", -12.7f}, {"a_morph", 0.57f}, {"a_unison", 7.0f}, {"a_detune", 12.0f}, {"a_width", 0.9f},
    {"b_morph", 0.5f}, {"b_octave", 1.0f}, {"b_fine", -8.0f}, {"b_level", 0.4f}, {"b_unison", 3.0f},
    {"b_detune", 16.0f}, {"b_width", 0.8f}, {"f1_cutoff", 2400.0f}, {"f1_res", 0.12f}, {"env1_a", 0.6f},
    {"env1_d", 1.4f}, {"env1_s", 0.79f}, {"env1_r", 1.8f}, {"lfo1_rate", 0.35f}, {"lfo3_shape", 1.0f},
    {"lfo3_rate", 0.05f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.3f}, {"mm7_src", 6.0f},
    {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.36f}, {"fx_sat_mix", 0.4f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_mix", 0.4f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.66f}, {"fx_rev_mix", 0.3f}, {"analog", 0.45f},
};

// Fifth Element
constexpr PresetValue kP060[] = {
    {"master_gain", -12.7f}, {"a_morph", 0.29f}, {"a_pan", -0.35f}, {"a_unison", 7.0f}, {"a_detune", 16.0f},
    {"a_width", 0.9f}, {"b_morph", 0.29f}, {"b_coarse", 7.0f}, {"b_level", 0.5f}, {"b_pan", 0.35f},
    {"b_unison", 4.0f}, {"b_detune", 10.0f}, {"b_width", 0.85f}, {"f1_cutoff", 2200.0f}, {"env1_a", 0.8f},
    {"env1_s", 0.81f}, {"env1_r", 2.0f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.08f}, {"mm1_src", 9.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.29f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.35f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.45f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.76f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.3f}, {"analog", 0.45f},
};

// Hollow Earth
constexpr PresetValue kP061[] = {
    {"master_gain", -10.0f}, {"a_engine", 2.0f}, {"a_morph", 0.6f}, {"a_unison", 7.0f}, {"a_detune", 12.0f},
    {"a_width", 0.8f}, {"b_morph", 0.39f}, {"b_level", 0.4f}, {"b_unison", 4.0f}, {"b_detune", 16.0f},
    {"b_width", 0.75f}, {"f1_cutoff", 1200.0f}, {"env1_a", 1.0f}, {"env1_s", 0.89f}, {"env1_r", 2.5f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.07f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.23f},
    {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f},
    {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.32f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.61f}, {"fx_rev_mix", 0.34f}, {"analog", 0.45f},
};

// Breath of Air
constexpr PresetValue kP062[] = {
    {"master_gain", -16.1f}, {"a_morph", 0.02f}, {"a_unison", 7.0f}, {"a_detune", 12.0f}, {"a_width", 0.75f},
    {"b_morph", 0.31f}, {"b_octave", -1.0f}, {"b_level", 0.35f}, {"b_unison", 4.0f}, {"b_detune", 9.0f},
    {"b_width", 0.75f}, {"noise_level", 0.12f}, {"noise_color", 0.55f}, {"f1_cutoff", 3500.0f},
    {"env1_a", 1.2f}, {"env1_s", 0.82f}, {"env1_r", 2.4f}, {"lfo1_rate", 0.14f}, {"lfo3_shape", 1.0f},
    {"lfo3_rate", 0.12f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"mm7_src", 6.0f},
    {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.4f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.15f}, {"fx_rev_type", 0.0f},
    {"fx_rev_size", 0.75f}, {"fx_rev_mix", 0.29f}, {"analog", 0.45f},
};

// Cloud Nine
constexpr PresetValue kP063[] = {
    {"master_gain", -11.8f}, {"a_morph", 0.2f}, {"a_unison", 7.0f}, {"a_detune", 20.0f}, {"a_width", 0.9f},
    {"b_engine", 5.0f}, {"b_morph", 0.53f}, {"b_level", 0.45f}, {"b_unison", 3.0f}, {"b_detune", 15.0f},
    {"b_width", 0.9f}, {"f1_cutoff", 3000.0f}, {"env1_a", 0.9f}, {"env1_s", 0.76f}, {"env1_r", 2.8f},
    {"lfo1_rate", 0.26f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.09f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.1f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f},
    {"mm13_dst", 10.0f}, {"mm13_amt", 0.35f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.5f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.68f}, {"fx_rev_mix", 0.35f}, {"analog", 0.45f},
};

// Submarine Pad
constexpr PresetValue kP064[] = {
    {"master_gain", -11.2f}, {"a_morph", 0.14f}, {"a_unison", 7.0f}, {"a_detune", 18.0f}, {"a_width", 0.95f},
    {"b_morph", 0.42f}, {"b_octave", 1.0f}, {"b_level", 0.5f}, {"b_unison", 5.0f}, {"b_detune", 11.0f},
    {"b_width", 0.8f}, {"f1_cutoff", 600.0f}, {"f1_res", 0.3f}, {"env1_a", 1.0f}, {"env1_s", 0.82f},
    {"env1_r", 2.0f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.09f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.23f}, {"mm8_src", 6.0f}, {"mm8_dst", 10.0f}, {"mm8_amt", 0.14f}, {"mm13_src", 13.0f},
    {"mm13_dst", 10.0f}, {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.4f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.71f},
    {"fx_rev_mix", 0.25f}, {"analog", 0.45f},
};

// Digital Rain
constexpr PresetValue kP065[] = {
    {"master_gain", -10.2f}, {"a_engine", 4.0f}, {"a_morph", 0.42f}, {"a_unison", 7.0f}, {"a_detune", 11.0f},
    {"a_width", 0.95f}, {"b_engine", 3.0f}, {"b_morph", 0.3f}, {"b_octave", 1.0f}, {"b_level", 0.3f},
    {"b_unison", 3.0f}, {"b_detune", 16.0f}, {"b_width", 0.9f}, {"f1_cutoff", 3400.0f}, {"f1_res", 0.18f},
    {"env1_a", 0.35f}, {"env1_d", 2.1f}, {"env1_s", 0.76f}, {"env1_r", 2.2f}, {"lfo1_rate", 0.18f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.11f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f},
    {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f},
    {"mm13_amt", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f}, {"fx_sat_drive", 0.25f},
    {"fx_sat_mix", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.25f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.22f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.72f},
    {"fx_rev_mix", 0.34f}, {"analog", 0.45f},
};

// Organ Dusk
constexpr PresetValue kP066[] = {
    {"master_gain", -12.4f}, {"a_engine", 7.0f}, {"a_morph", 0.55f}, {"a_width", 0.8f}, {"b_engine", 7.0f},
    {"b_morph", 0.3f}, {"b_coarse", 12.0f}, {"b_level", 0.4f}, {"b_unison", 5.0f}, {"b_detune", 14.0f},
    {"b_width", 0.95f}, {"f1_cutoff", 3000.0f}, {"env1_a", 0.25f}, {"env1_s", 0.85f}, {"env1_r", 1.2f},
    {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.28f},
    {"fx_sat_mix", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_mod_mix", 0.25f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.82f}, {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.27f},
    {"analog", 0.45f},
};

// Tape Memory
constexpr PresetValue kP067[] = {
    {"master_gain", -17.6f}, {"a_morph", 0.26f}, {"a_unison", 7.0f}, {"a_detune", 15.0f}, {"a_width", 0.9f},
    {"b_morph", 0.14f}, {"b_octave", 1.0f}, {"b_fine", -10.0f}, {"b_level", 0.35f}, {"b_unison", 3.0f},
    {"b_detune", 16.0f}, {"b_width", 0.7f}, {"noise_level", 0.03f}, {"noise_color", 0.4f},
    {"f1_cutoff", 1700.0f}, {"env1_a", 0.7f}, {"env1_d", 1.5f}, {"env1_s", 0.87f}, {"env1_r", 2.0f},
    {"lfo1_rate", 0.4f}, {"lfo3_shape", 0.0f}, {"lfo3_rate", 0.07f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.2f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f},
    {"mm13_dst", 10.0f}, {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.42f}, {"fx_sat_mix", 0.75f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f},
    {"fx_mod_rate", 0.16f}, {"fx_mod_depth", 0.7f}, {"fx_mod_mix", 0.5f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_mix", 0.28f}, {"analog", 0.45f},
};

// Aurora Borealis
constexpr PresetValue kP068[] = {
    {"master_gain", -6.9f}, {"a_engine", 1.0f}, {"a_morph", 0.4f}, {"a_unison", 7.0f}, {"a_detune", 18.0f},
    {"a_width", 0.85f}, {"b_engine", 7.0f}, {"b_morph", 0.29f}, {"b_level", 0.5f}, {"b_unison", 3.0f},
    {"b_detune", 14.0f}, {"b_width", 0.7f}, {"f1_cutoff", 3000.0f}, {"env1_a", 1.6f}, {"env1_d", 1.6f},
    {"env1_s", 0.8f}, {"env1_r", 3.5f}, {"lfo1_rate", 0.12f}, {"lfo1_fade", 3.0f}, {"lfo3_shape", 0.0f},
    {"lfo3_rate", 0.05f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.2f}, {"mm7_src", 6.0f},
    {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f}, {"mm13_amt", 0.5f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.19f}, {"fx_sat_mix", 0.5f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.86f}, {"fx_rev_mix", 0.4f}, {"analog", 0.45f},
};

// Solemn Vows
constexpr PresetValue kP069[] = {
    {"master_gain", -8.6f}, {"a_engine", 5.0f}, {"a_morph", 0.25f}, {"a_unison", 7.0f}, {"a_detune", 13.0f},
    {"a_width", 0.9f}, {"b_engine", 7.0f}, {"b_morph", 0.29f}, {"b_octave", 1.0f}, {"b_level", 0.4f},
    {"b_unison", 5.0f}, {"b_detune", 8.0f}, {"b_width", 0.75f}, {"f1_cutoff", 2200.0f}, {"env1_a", 1.0f},
    {"env1_d", 2.3f}, {"env1_s", 0.8f}, {"env1_r", 2.5f}, {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.07f},
    {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.22f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f},
    {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f}, {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.75f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.69f}, {"fx_rev_mix", 0.26f}, {"analog", 0.45f},
};

// Stutter Field
constexpr PresetValue kP070[] = {
    {"master_gain", -19.2f}, {"a_morph", 0.43f}, {"a_unison", 7.0f}, {"a_detune", 14.0f}, {"a_width", 0.75f},
    {"b_morph", 0.51f}, {"b_octave", -1.0f}, {"b_level", 0.25f}, {"b_unison", 5.0f}, {"b_detune", 12.0f},
    {"f1_cutoff", 2600.0f}, {"env1_a", 0.2f}, {"env1_d", 2.5f}, {"env1_s", 0.82f}, {"env1_r", 1.2f},
    {"lfo1_shape", 4.0f}, {"lfo1_rate", 0.35f}, {"lfo1_sync", 9.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 6.0f},
    {"mm1_amt", 0.45f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.6f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.27f}, {"fx_sat_mix", 0.35f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.27f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.69f},
    {"fx_rev_mix", 0.37f}, {"analog", 0.45f},
};

// Wide Open Plains
constexpr PresetValue kP071[] = {
    {"master_gain", -11.1f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 22.0f}, {"a_width", 1.0f},
    {"b_morph", 0.37f}, {"b_octave", 0.0f}, {"b_level", 0.3f}, {"b_unison", 5.0f}, {"b_detune", 8.0f},
    {"b_width", 0.75f}, {"f1_cutoff", 2800.0f}, {"env1_a", 0.9f}, {"env1_s", 0.9f}, {"env1_r", 2.6f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.08f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f},
    {"mm2_src", 8.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.18f}, {"mm3_src", 11.0f}, {"mm3_dst", 14.0f},
    {"mm3_amt", 0.25f}, {"mm4_src", 9.0f}, {"mm4_dst", 1.0f}, {"mm4_amt", 0.02f}, {"mm7_src", 6.0f},
    {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.4f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.17f}, {"fx_sat_mix", 0.6f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.81f}, {"fx_rev_mix", 0.25f}, {"analog", 0.45f},
};

// Monolith
constexpr PresetValue kP072[] = {
    {"master_gain", -13.1f}, {"a_morph", 0.29f}, {"a_octave", 0.0f}, {"a_unison", 7.0f}, {"a_detune", 17.0f},
    {"a_width", 0.95f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"b_level", 0.55f}, {"b_unison", 5.0f},
    {"b_detune", 14.0f}, {"b_width", 0.9f}, {"sub_level", 0.3f}, {"sub_oct", 0.0f}, {"f1_cutoff", 2000.0f},
    {"f1_res", 0.15f}, {"f1_env", 0.3f}, {"env1_a", 0.9f}, {"env1_d", 2.0f}, {"env1_s", 0.85f},
    {"env1_r", 3.0f}, {"env2_a", 1.8f}, {"env2_d", 2.5f}, {"env2_s", 0.5f}, {"lfo1_rate", 0.28f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.1f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f},
    {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.32f},
    {"fx_sat_mix", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.3f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.8f}, {"fx_rev_mix", 0.35f}, {"analog", 0.45f},
};

// Vowel Drift
constexpr PresetValue kP073[] = {
    {"master_gain", -11.5f}, {"a_engine", 2.0f}, {"a_morph", 0.4f}, {"a_unison", 4.0f}, {"a_detune", 18.0f},
    {"a_width", 0.8f}, {"b_morph", 0.43f}, {"b_octave", 1.0f}, {"b_level", 0.4f}, {"b_unison", 3.0f},
    {"b_detune", 15.0f}, {"b_width", 0.8f}, {"filter_routing", 2.0f}, {"filter_mix", 0.5f},
    {"f1_cutoff", 1800.0f}, {"f2_on", 1.0f}, {"f2_type", 7.0f}, {"f2_cutoff", 900.0f}, {"f2_key", 0.5f},
    {"env1_a", 1.1f}, {"env1_d", 1.7f}, {"env1_s", 0.82f}, {"env1_r", 1.2f}, {"lfo1_rate", 0.15f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.15f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f},
    {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.21f},
    {"fx_sat_mix", 0.8f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.82f}, {"fx_rev_damp", 0.3f},
    {"fx_rev_mix", 0.28f}, {"analog", 0.45f},
};

// Frozen Lake
constexpr PresetValue kP074[] = {
    {"master_gain", -11.5f}, {"a_engine", 3.0f}, {"a_morph", 0.2f}, {"a_unison", 7.0f}, {"a_detune", 20.0f},
    {"a_width", 0.8f}, {"b_engine", 7.0f}, {"b_morph", 0.52f}, {"b_octave", 1.0f}, {"b_level", 0.45f},
    {"b_width", 0.85f}, {"f1_cutoff", 5000.0f}, {"env1_a", 1.2f}, {"env1_s", 0.79f}, {"env1_r", 3.2f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.11f}, {"mm1_src", 9.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.2f},
    {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.35f}, {"mm14_src", 14.0f}, {"mm14_dst", 21.0f}, {"mm14_amt", 0.25f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.75f}, {"fx_rev_type", 0.0f},
    {"fx_rev_size", 0.68f}, {"fx_rev_mix", 0.27f}, {"analog", 0.45f},
};

// Analog Sunset
constexpr PresetValue kP075[] = {
    {"master_gain", -16.9f}, {"a_morph", 0.3f}, {"a_fine", 6.0f}, {"a_unison", 7.0f}, {"a_detune", 16.0f},
    {"a_width", 0.88f}, {"b_morph", 0.5f}, {"b_octave", 0.0f}, {"b_fine", -7.0f}, {"b_level", 0.45f},
    {"b_unison", 3.0f}, {"b_detune", 12.0f}, {"b_width", 0.7f}, {"f1_type", 0.0f}, {"f1_cutoff", 2100.0f},
    {"f1_res", 0.16f}, {"f1_env", 0.22f}, {"env1_a", 0.7f}, {"env1_d", 2.2f}, {"env1_s", 0.83f},
    {"env1_r", 2.2f}, {"env2_a", 1.2f}, {"env2_d", 2.2f}, {"env2_s", 0.55f}, {"lfo1_rate", 0.36f},
    {"lfo3_shape", 1.0f}, {"lfo3_rate", 0.08f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.2f},
    {"mm2_src", 9.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.29f}, {"mm2_curve", 1.0f}, {"mm3_src", 8.0f},
    {"mm3_dst", 10.0f}, {"mm3_amt", 0.21f}, {"mm7_src", 6.0f}, {"mm7_dst", 25.0f}, {"mm7_amt", 0.3f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.28f}, {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_rate", 0.21f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.45f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 7.0f}, {"fx_dly_fb", 0.41f}, {"fx_dly_mix", 0.3f}, {"fx_rev_type", 0.0f},
    {"fx_rev_size", 0.66f}, {"fx_rev_damp", 0.3f}, {"fx_rev_mix", 0.3f}, {"analog", 0.45f},
};

// Ghost Harmonics
constexpr PresetValue kP076[] = {
    {"master_gain", -8.2f}, {"a_engine", 7.0f}, {"a_morph", 0.8f}, {"a_fine", 6.0f}, {"a_unison", 3.0f},
    {"a_detune", 12.0f}, {"a_width", 0.8f}, {"b_morph", 0.35f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 11.0f}, {"b_width", 0.7f}, {"f1_cutoff", 4500.0f}, {"env1_a", 1.3f}, {"env1_d", 1.6f},
    {"env1_s", 0.86f}, {"env1_r", 3.0f}, {"lfo1_rate", 0.14f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.15f}, {"mm13_src", 13.0f}, {"mm13_dst", 4.0f}, {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.25f}, {"fx_sat_mix", 0.5f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.67f}, {"fx_rev_mix", 0.35f}, {"analog", 0.45f},
};

// FM Kalimba
constexpr PresetValue kP077[] = {
    {"master_gain", -5.0f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 3.0f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 5200.0f}, {"f1_env", 0.3f}, {"f1_key", 0.45f}, {"env1_d", 0.6f}, {"env1_s", 0.0f},
    {"env1_r", 0.5f}, {"env1_vel", 0.5f}, {"env2_a", 0.019f}, {"env2_d", 0.25f}, {"env2_s", 0.0f},
    {"env2_vel", 0.35f}, {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.2f},
};

// Ice Pick
constexpr PresetValue kP078[] = {
    {"master_gain", -1.9f}, {"a_engine", 8.0f}, {"a_morph", 0.5f}, {"a_ratio", 4.0f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 8000.0f}, {"f1_env", 0.35f}, {"env1_d", 0.25f}, {"env1_s", 0.0f}, {"env1_vel", 0.3f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.29f}, {"fx_rev_type", 1.0f},
    {"fx_rev_mix", 0.27f},
};

// Dance Floor Pluck
constexpr PresetValue kP079[] = {
    {"master_gain", -5.3f}, {"a_retrig", 1.0f}, {"f1_cutoff", 5000.0f}, {"f1_key", 0.55f}, {"env1_d", 0.8f},
    {"env1_s", 0.0f}, {"env1_r", 0.6f}, {"env1_vel", 0.25f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_fb", 0.41f}, {"fx_dly_mix", 0.16f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.41f},
    {"fx_rev_mix", 0.28f},
};

// Koto Garden
constexpr PresetValue kP080[] = {
    {"master_gain", -5.6f}, {"a_engine", 7.0f}, {"a_morph", 0.62f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 3600.0f}, {"f1_env", 0.45f}, {"env1_d", 0.9f}, {"env1_s", 0.0f}, {"env1_r", 0.6f},
    {"env1_vel", 0.5f}, {"env2_d", 0.3f}, {"env2_s", 0.0f}, {"env2_vel", 0.55f}, {"lfo2_rate", 5.0f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.008f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_mix", 0.22f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.65f}, {"fx_rev_mix", 0.22f},
};

// Resonance Ping
constexpr PresetValue kP081[] = {
    {"master_gain", 4.0f}, {"a_morph", 0.29f}, {"a_retrig", 1.0f}, {"f1_cutoff", 1200.0f}, {"f1_res", 0.85f},
    {"f1_env", 0.5f}, {"env1_d", 0.3f}, {"env1_s", 0.0f}, {"env1_r", 0.5f}, {"env1_vel", 0.45f},
    {"env2_a", 0.01f}, {"env2_d", 0.15f}, {"env2_s", 0.0f}, {"env2_vel", 0.35f}, {"fx_rev_type", 1.0f},
    {"fx_rev_mix", 0.21f},
};

// Chiptune Chirp
constexpr PresetValue kP082[] = {
    {"master_gain", 1.6f}, {"a_engine", 4.0f}, {"a_morph", 0.0f}, {"a_retrig", 1.0f}, {"f1_cutoff", 2700.0f},
    {"f1_env", 0.48f}, {"f1_key", 0.5f}, {"env1_d", 0.2f}, {"env1_s", 0.0f}, {"env1_r", 0.25f},
    {"env2_d", 0.36f}, {"env2_s", 0.0f}, {"env2_vel", 0.4f}, {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.18f},
};

// Nylon Dream
constexpr PresetValue kP083[] = {
    {"master_gain", -6.5f}, {"a_morph", 0.16f}, {"a_retrig", 1.0f}, {"b_engine", 7.0f}, {"b_morph", 0.3f},
    {"b_level", 0.3f}, {"f1_cutoff", 2600.0f}, {"f1_env", 0.35f}, {"env1_d", 1.1f}, {"env1_s", 0.0f},
    {"env1_r", 0.5f}, {"env1_vel", 0.6f}, {"env2_d", 0.35f}, {"env2_s", 0.0f}, {"env2_vel", 0.35f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_mix", 0.5f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_dly_mix", 0.24f}, {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.2f},
};

// Gamelan Drop
constexpr PresetValue kP084[] = {
    {"master_gain", -2.3f}, {"a_engine", 8.0f}, {"a_morph", 0.6f}, {"a_ratio", 2.76f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 4200.0f}, {"f1_key", 0.6f}, {"env1_d", 1.2f}, {"env1_s", 0.0f}, {"env1_r", 0.3f},
    {"env1_vel", 0.6f}, {"fx_eq_on", 1.0f}, {"fx_rev_type", 1.0f}, {"fx_rev_damp", 0.3f},
    {"fx_rev_mix", 0.23f},
};

// Rubber Band
constexpr PresetValue kP085[] = {
    {"master_gain", -6.7f}, {"a_retrig", 1.0f}, {"f1_cutoff", 4000.0f}, {"env1_d", 1.2f}, {"env1_s", 0.0f},
    {"env1_vel", 0.35f}, {"env2_a", 0.019f}, {"env2_d", 0.36f}, {"env2_s", 0.0f}, {"env2_vel", 0.45f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.17f}, {"fx_rev_type", 1.0f},
    {"fx_rev_mix", 0.24f},
};

// Music Box Waltz
constexpr PresetValue kP086[] = {
    {"master_gain", -6.6f}, {"a_engine", 3.0f}, {"a_morph", 0.45f}, {"a_octave", 1.0f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 7000.0f}, {"f1_env", 0.5f}, {"f1_key", 0.4f}, {"env1_d", 1.4f}, {"env1_s", 0.0f},
    {"env1_r", 0.9f}, {"env1_vel", 0.45f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.5f},
    {"fx_rev_mix", 0.26f},
};

// Bottle Cap
constexpr PresetValue kP087[] = {
    {"master_gain", -3.1f}, {"a_engine", 8.0f}, {"a_ratio", 3.5f}, {"a_retrig", 1.0f}, {"f1_cutoff", 2800.0f},
    {"f1_env", 0.35f}, {"f1_key", 0.6f}, {"env1_d", 0.35f}, {"env1_s", 0.0f}, {"env1_r", 0.2f},
    {"env1_vel", 0.25f}, {"env2_d", 0.34f}, {"env2_s", 0.0f}, {"env2_vel", 0.55f}, {"fx_rev_type", 1.0f},
    {"fx_rev_mix", 0.28f},
};

// Harp of Gold
constexpr PresetValue kP088[] = {
    {"master_gain", -7.9f}, {"a_engine", 7.0f}, {"a_morph", 0.35f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 4400.0f}, {"f1_env", 0.3f}, {"f1_key", 0.5f}, {"env1_a", 0.001f}, {"env1_d", 1.6f},
    {"env1_s", 0.0f}, {"env1_r", 1.2f}, {"env1_vel", 0.4f}, {"env2_a", 0.016f}, {"env2_d", 0.4f},
    {"env2_s", 0.0f}, {"env2_vel", 0.45f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.65f},
    {"fx_rev_mix", 0.28f},
};

// Pizzicato Pop
constexpr PresetValue kP089[] = {
    {"master_gain", -7.0f}, {"a_engine", 8.0f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f}, {"f1_cutoff", 2900.0f},
    {"f1_key", 0.6f}, {"env1_d", 1.05f}, {"env1_s", 0.0f}, {"env1_r", 0.25f}, {"env1_vel", 0.6f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 3.0f}, {"fx_dly_mix", 0.29f}, {"fx_rev_type", 1.0f},
    {"fx_rev_mix", 0.22f},
};

// Toybox
constexpr PresetValue kP090[] = {
    {"master_gain", -3.8f}, {"a_engine", 8.0f}, {"a_ratio", 4.0f}, {"a_retrig", 1.0f}, {"f1_cutoff", 4700.0f},
    {"f1_env", 0.47f}, {"f1_key", 0.4f}, {"env1_s", 0.0f}, {"env1_r", 0.3f}, {"env1_vel", 0.35f},
    {"env2_d", 0.19f}, {"env2_s", 0.0f}, {"env2_vel", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.27f},
};

// Grit Stab
constexpr PresetValue kP091[] = {
    {"master_gain", -6.4f}, {"a_retrig", 1.0f}, {"sub_level", 0.25f}, {"f1_cutoff", 3000.0f},
    {"f1_env", 0.4f}, {"f1_key", 0.35f}, {"env1_d", 0.9f}, {"env1_s", 0.0f}, {"env1_r", 0.55f},
    {"env1_vel", 0.25f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.27f},
    {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.21f},
};

// Night Market
constexpr PresetValue kP092[] = {
    {"master_gain", 4.0f}, {"a_engine", 6.0f}, {"a_morph", 0.2f}, {"a_retrig", 1.0f}, {"f1_cutoff", 2400.0f},
    {"f1_key", 0.5f}, {"env1_d", 0.3f}, {"env1_s", 0.0f}, {"env1_r", 0.55f}, {"env1_vel", 0.2f},
    {"env2_a", 0.007f}, {"env2_d", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.45f}, {"fx_rev_type", 1.0f},
    {"fx_rev_mix", 0.27f},
};

// Steel Tongue
constexpr PresetValue kP093[] = {
    {"master_gain", -8.6f}, {"a_engine", 8.0f}, {"a_morph", 0.25f}, {"a_ratio", 2.0f}, {"a_retrig", 1.0f},
    {"f1_on", 0.0f}, {"f1_env", 0.4f}, {"f1_key", 0.4f}, {"env1_d", 1.5f}, {"env1_s", 0.0f}, {"env1_r", 0.6f},
    {"env1_vel", 0.6f}, {"fx_rev_on", 1.0f}, {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.15f},
};

// Raindrop Etude
constexpr PresetValue kP094[] = {
    {"master_gain", -4.1f}, {"a_engine", 3.0f}, {"a_morph", 0.25f}, {"a_retrig", 1.0f}, {"b_engine", 8.0f},
    {"b_morph", 0.25f}, {"b_ratio", 2.0f}, {"b_level", 0.3f}, {"f1_cutoff", 5200.0f}, {"env1_d", 0.8f},
    {"env1_s", 0.0f}, {"env1_r", 0.7f}, {"env1_vel", 0.6f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_fb", 0.45f}, {"fx_dly_mix", 0.22f}, {"fx_rev_type", 1.0f}, {"fx_rev_mix", 0.24f},
};

// Velmaine Mk1
constexpr PresetValue kP095[] = {
    {"master_gain", -16.2f}, {"a_engine", 8.0f}, {"a_morph", 0.28f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f},
    {"b_morph", 0.05f}, {"b_level", 0.15f}, {"f1_cutoff", 4200.0f}, {"env1_d", 2.6f}, {"env1_s", 0.25f},
    {"env1_r", 0.45f}, {"env1_vel", 0.55f}, {"lfo2_rate", 4.6f}, {"mm2_src", 7.0f}, {"mm2_dst", 10.0f},
    {"mm2_amt", 0.28f}, {"mm9_src", 5.0f}, {"mm9_dst", 6.0f}, {"mm9_amt", -0.25f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.22f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f},
    {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.35f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.57f},
    {"fx_rev_mix", 0.23f}, {"analog", 0.4f},
};

// DX Bell EP
constexpr PresetValue kP096[] = {
    {"master_gain", -15.1f}, {"a_engine", 8.0f}, {"a_morph", 0.34f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_morph", 0.2f}, {"b_ratio", 14.0f}, {"b_level", 0.3f}, {"f1_cutoff", 7500.0f},
    {"env1_a", 0.004f}, {"env1_d", 2.4f}, {"env1_s", 0.2f}, {"env1_r", 0.5f}, {"env1_vel", 0.5f},
    {"env3_d", 0.35f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.33f}, {"fx_sat_mix", 0.3f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_mix", 0.3f},
    {"fx_eq_on", 1.0f}, {"fx_eq_high", 3.0f}, {"fx_rev_size", 0.57f}, {"fx_rev_mix", 0.15f}, {"analog", 0.4f},
};

// Dusty Tamsel
constexpr PresetValue kP097[] = {
    {"master_gain", -18.1f}, {"a_engine", 8.0f}, {"a_morph", 0.24f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f},
    {"b_morph", 0.0f}, {"b_level", 0.25f}, {"noise_level", 0.02f}, {"noise_color", 0.2f},
    {"f1_cutoff", 2600.0f}, {"env1_a", 0.002f}, {"env1_d", 2.2f}, {"env1_s", 0.3f}, {"env1_r", 0.4f},
    {"env1_vel", 0.5f}, {"env3_d", 0.45f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.4f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_mod_rate", 0.34f}, {"fx_mod_depth", 0.6f},
    {"fx_mod_mix", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.46f}, {"fx_rev_mix", 0.19f},
    {"analog", 0.4f},
};

// DX Heaven
constexpr PresetValue kP098[] = {
    {"master_gain", -14.0f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_morph", 0.18f}, {"b_ratio", 2.0f}, {"b_fine", 4.0f}, {"b_level", 0.35f},
    {"b_unison", 4.0f}, {"b_detune", 11.0f}, {"f1_cutoff", 6500.0f}, {"f1_key", 0.45f}, {"env1_a", 0.002f},
    {"env1_d", 3.0f}, {"env1_s", 0.35f}, {"env1_r", 0.7f}, {"env1_vel", 0.45f}, {"env2_d", 0.6f},
    {"env2_s", 0.4f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.4f},
    {"mm2_src", 7.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.3f}, {"mm3_src", 9.0f}, {"mm3_dst", 10.0f},
    {"mm3_amt", 0.23f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.45f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.25f}, {"fx_sat_mix", 0.3f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 0.0f}, {"fx_mod_rate", 0.31f}, {"fx_mod_mix", 0.35f}, {"fx_eq_on", 1.0f},
    {"fx_eq_high", 3.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.19f},
    {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_mix", 0.26f}, {"analog", 0.4f},
};

// Velvet EP
constexpr PresetValue kP099[] = {
    {"master_gain", -15.1f}, {"a_engine", 8.0f}, {"a_morph", 0.22f}, {"a_ratio", 1.0f}, {"b_engine", 8.0f},
    {"b_morph", 0.14f}, {"b_ratio", 1.0f}, {"b_level", 0.3f}, {"b_retrig", 1.0f}, {"f1_cutoff", 3200.0f},
    {"f1_key", 0.45f}, {"env1_a", 0.003f}, {"env1_d", 2.8f}, {"env1_s", 0.3f}, {"env1_r", 0.5f},
    {"env1_vel", 0.5f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.25f}, {"fx_sat_mix", 0.4f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 3.0f}, {"fx_mod_rate", 0.2f}, {"fx_mod_mix", 0.3f}, {"fx_rev_type", 0.0f},
    {"fx_rev_size", 0.61f}, {"fx_rev_mix", 0.17f}, {"analog", 0.4f},
};

// Drawbar Service
constexpr PresetValue kP100[] = {
    {"master_gain", -16.2f}, {"a_engine", 7.0f}, {"a_morph", 0.45f}, {"f1_on", 0.0f}, {"f1_key", 0.45f},
    {"env1_a", 0.004f}, {"env1_d", 1.8f}, {"env1_s", 1.0f}, {"env1_r", 0.08f}, {"env1_vel", 0.65f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.23f}, {"fx_sat_mix", 0.35f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 3.0f}, {"fx_mod_rate", 0.39f}, {"fx_mod_depth", 0.5f}, {"fx_mod_mix", 0.4f},
    {"fx_rev_size", 0.58f}, {"fx_rev_mix", 0.23f}, {"analog", 0.4f},
};

// Rock Organ
constexpr PresetValue kP101[] = {
    {"master_gain", -19.5f}, {"a_engine", 7.0f}, {"a_morph", 0.6f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 5600.0f}, {"f1_key", 0.45f}, {"env1_a", 0.004f}, {"env1_d", 2.3f}, {"env1_s", 1.0f},
    {"env1_r", 0.06f}, {"env1_vel", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.5f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_mod_mix", 0.3f}, {"fx_rev_mix", 0.18f}, {"analog", 0.4f},
};

// Funky Clav
constexpr PresetValue kP102[] = {
    {"master_gain", -10.0f}, {"a_morph", 0.71f}, {"a_retrig", 1.0f}, {"b_morph", 0.04f}, {"b_level", 0.15f},
    {"b_retrig", 1.0f}, {"f1_cutoff", 2200.0f}, {"f1_env", 0.45f}, {"env1_d", 0.5f}, {"env1_s", 0.2f},
    {"env1_r", 0.3f}, {"env1_vel", 0.5f}, {"env2_d", 0.2f}, {"env2_s", 0.1f}, {"env2_vel", 0.4f},
    {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.29f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_mix", 0.3f},
    {"fx_rev_type", 2.0f}, {"fx_rev_mix", 0.18f}, {"analog", 0.4f},
};

// Tine Time
constexpr PresetValue kP103[] = {
    {"master_gain", -15.4f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 1.0f}, {"b_engine", 8.0f},
    {"b_morph", 0.09f}, {"b_ratio", 7.0f}, {"b_level", 0.3f}, {"b_retrig", 1.0f}, {"f1_cutoff", 2700.0f},
    {"f1_key", 0.4f}, {"env1_d", 2.2f}, {"env1_s", 0.25f}, {"env1_r", 0.35f}, {"env1_vel", 0.55f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.6f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_mix", 0.35f}, {"fx_rev_mix", 0.17f},
    {"analog", 0.4f},
};

// Harpsi Court
constexpr PresetValue kP104[] = {
    {"master_gain", -8.7f}, {"a_morph", 0.86f}, {"a_retrig", 1.0f}, {"f1_cutoff", 6000.0f}, {"env1_d", 1.2f},
    {"env1_s", 0.0f}, {"env1_r", 0.55f}, {"env1_vel", 0.65f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.36f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_mod_rate", 0.4f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.3f}, {"fx_eq_on", 1.0f}, {"fx_eq_mid", 2.0f},
    {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_mix", 0.22f}, {"analog", 0.4f},
};

// Glass Keys
constexpr PresetValue kP105[] = {
    {"master_gain", -12.1f}, {"a_engine", 3.0f}, {"a_morph", 0.3f}, {"a_retrig", 1.0f}, {"b_engine", 8.0f},
    {"b_morph", 0.2f}, {"b_ratio", 1.0f}, {"b_level", 0.35f}, {"f1_cutoff", 6800.0f}, {"env1_a", 0.004f},
    {"env1_d", 2.0f}, {"env1_s", 0.3f}, {"env1_r", 0.6f}, {"env1_vel", 0.4f}, {"mm1_src", 7.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.22f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.37f},
    {"fx_mod_mix", 0.25f}, {"fx_eq_on", 1.0f}, {"fx_eq_mid", -3.0f}, {"fx_eq_midf", 1550.0f},
    {"fx_eq_high", 3.0f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.62f}, {"fx_rev_mix", 0.28f},
    {"analog", 0.4f},
};

// Lo-Fi Nostalgia
constexpr PresetValue kP106[] = {
    {"master_gain", -16.9f}, {"a_engine", 8.0f}, {"a_morph", 0.2f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f},
    {"b_morph", 0.11f}, {"b_level", 0.3f}, {"noise_level", 0.03f}, {"noise_color", 0.25f},
    {"f1_cutoff", 2200.0f}, {"env1_a", 0.002f}, {"env1_d", 2.0f}, {"env1_s", 0.35f}, {"env1_r", 0.45f},
    {"env1_vel", 0.45f}, {"mm1_src", 7.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.27f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.45f}, {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 0.0f}, {"fx_mod_rate", 0.18f}, {"fx_mod_depth", 0.65f}, {"fx_mod_mix", 0.4f},
    {"fx_eq_on", 1.0f}, {"fx_eq_high", 1.5f}, {"fx_rev_size", 0.56f}, {"fx_rev_mix", 0.2f}, {"analog", 0.4f},
};

// House Piano Stab
constexpr PresetValue kP107[] = {
    {"master_gain", -7.1f}, {"a_engine", 8.0f}, {"a_morph", 0.45f}, {"a_ratio", 1.0f}, {"a_retrig", 1.0f},
    {"b_morph", 0.14f}, {"b_level", 0.3f}, {"f1_cutoff", 4800.0f}, {"env1_d", 0.7f}, {"env1_s", 0.0f},
    {"env1_r", 0.65f}, {"env1_vel", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.42f}, {"fx_sat_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f},
    {"fx_mod_rate", 0.25f}, {"fx_mod_depth", 0.55f}, {"fx_mod_mix", 0.45f}, {"fx_eq_on", 1.0f},
    {"fx_eq_mid", 0.0f}, {"fx_eq_high", 3.0f}, {"fx_rev_mix", 0.19f}, {"analog", 0.4f},
};

// Celesta Night
constexpr PresetValue kP108[] = {
    {"master_gain", -10.4f}, {"a_engine", 3.0f}, {"a_morph", 0.2f}, {"a_octave", 1.0f}, {"a_retrig", 1.0f},
    {"b_morph", 0.14f}, {"b_level", 0.3f}, {"b_retrig", 1.0f}, {"f1_cutoff", 7500.0f}, {"env1_d", 1.6f},
    {"env1_s", 0.0f}, {"env1_r", 0.8f}, {"env1_vel", 0.65f}, {"env3_d", 0.4f}, {"env3_s", 0.0f},
    {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.37f}, {"fx_sat_mix", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f},
    {"fx_mod_rate", 0.39f}, {"fx_mod_mix", 0.4f}, {"fx_rev_type", 0.0f}, {"fx_rev_size", 0.65f},
    {"fx_rev_mix", 0.3f}, {"analog", 0.4f},
};

// Tamsel Grit
constexpr PresetValue kP109[] = {
    {"master_gain", -15.9f}, {"a_engine", 8.0f}, {"a_morph", 0.36f}, {"a_ratio", 1.0f}, {"b_morph", 0.02f},
    {"b_level", 0.2f}, {"f1_cutoff", 2100.0f}, {"f1_key", 0.5f}, {"env1_a", 0.003f}, {"env1_d", 2.0f},
    {"env1_s", 0.3f}, {"env1_r", 0.55f}, {"env1_vel", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.55f}, {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f},
    {"fx_mod_rate", 0.27f}, {"fx_mod_depth", 0.5f}, {"fx_mod_mix", 0.4f}, {"fx_rev_mix", 0.15f},
    {"analog", 0.4f},
};

// Square Comp Keys
constexpr PresetValue kP110[] = {
    {"master_gain", -18.0f}, {"a_morph", 0.43f}, {"a_retrig", 1.0f}, {"b_morph", 0.05f}, {"b_level", 0.2f},
    {"f1_cutoff", 1800.0f}, {"f1_key", 0.35f}, {"env1_a", 0.004f}, {"env1_d", 0.6f}, {"env1_s", 0.3f},
    {"env1_r", 0.5f}, {"env1_vel", 0.45f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.37f}, {"fx_sat_mix", 0.8f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f},
    {"fx_mod_rate", 0.43f}, {"fx_mod_depth", 0.6f}, {"fx_mod_mix", 0.25f}, {"fx_eq_on", 1.0f},
    {"fx_eq_mid", -0.5f}, {"fx_eq_midf", 550.0f}, {"fx_eq_high", 2.0f}, {"fx_rev_size", 0.6f},
    {"fx_rev_mix", 0.28f}, {"analog", 0.4f},
};

// Pipe Dream
constexpr PresetValue kP111[] = {
    {"master_gain", -17.0f}, {"a_engine", 7.0f}, {"a_morph", 0.3f}, {"a_retrig", 1.0f}, {"f1_on", 0.0f},
    {"f1_key", 0.55f}, {"env1_a", 0.05f}, {"env1_d", 1.3f}, {"env1_s", 1.0f}, {"env1_r", 0.4f},
    {"env1_vel", 0.65f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.3f},
    {"fx_sat_mix", 0.8f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_mod_rate", 0.4f},
    {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.4f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.64f},
    {"fx_rev_mix", 0.25f}, {"analog", 0.4f},
};

// Vibraphone Blue
constexpr PresetValue kP112[] = {
    {"master_gain", -11.5f}, {"a_engine", 8.0f}, {"a_morph", 0.18f}, {"a_ratio", 4.0f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 3300.0f}, {"f1_key", 0.3f}, {"env1_d", 2.5f}, {"env1_s", 0.0f}, {"env1_r", 0.55f},
    {"env1_vel", 0.6f}, {"lfo2_rate", 5.2f}, {"lfo2_fade", 0.4f}, {"mm9_src", 5.0f}, {"mm9_dst", 6.0f},
    {"mm9_amt", -0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.15f},
    {"fx_sat_mix", 0.65f}, {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.41f}, {"fx_rev_mix", 0.18f},
    {"analog", 0.4f},
};

// Accordion Street
constexpr PresetValue kP113[] = {
    {"master_gain", -12.9f}, {"a_engine", 2.0f}, {"a_morph", 0.5f}, {"a_retrig", 1.0f}, {"b_morph", 0.15f},
    {"b_fine", 8.0f}, {"b_level", 0.4f}, {"b_retrig", 1.0f}, {"f1_cutoff", 5600.0f}, {"env1_a", 0.03f},
    {"env1_d", 3.0f}, {"env1_s", 1.0f}, {"env1_r", 0.5f}, {"env1_vel", 0.45f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.41f}, {"fx_sat_mix", 0.3f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 3.0f}, {"fx_mod_rate", 0.43f}, {"fx_mod_depth", 0.5f}, {"fx_mod_mix", 0.5f},
    {"fx_rev_size", 0.62f}, {"fx_rev_mix", 0.22f}, {"analog", 0.4f},
};

// Tubular Gold
constexpr PresetValue kP114[] = {
    {"master_gain", -12.7f}, {"a_engine", 8.0f}, {"a_morph", 0.45f}, {"a_ratio", 2.76f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"f1_on", 0.0f}, {"env1_d", 2.2f}, {"env1_s", 0.0f}, {"env1_r", 2.1f},
    {"env3_a", 0.0005f}, {"env3_d", 0.3f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.7f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f},
    {"fx_rev_mix", 0.39f},
};

// Crystal Cavern
constexpr PresetValue kP115[] = {
    {"master_gain", -12.4f}, {"a_engine", 8.0f}, {"a_morph", 0.35f}, {"a_ratio", 3.5f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 6000.0f}, {"env1_d", 2.7f}, {"env1_s", 0.0f}, {"env1_r", 1.8f}, {"env3_d", 0.3f},
    {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.65f}, {"mm1_curve", 1.0f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.26f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.76f}, {"fx_rev_mix", 0.32f}, {"fx_rev_shimmer", 0.26f},
};

// Big Ben Calling
constexpr PresetValue kP116[] = {
    {"master_gain", -13.1f}, {"a_engine", 8.0f}, {"a_morph", 0.5f}, {"a_ratio", 2.4f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"f1_on", 0.0f}, {"env1_d", 2.5f}, {"env1_s", 0.0f}, {"env1_r", 2.6f},
    {"env3_a", 0.0005f}, {"env3_d", 1.15f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.5f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.82f},
    {"fx_rev_mix", 0.36f},
};

// Gamelan Temple
constexpr PresetValue kP117[] = {
    {"master_gain", -5.3f}, {"a_engine", 8.0f}, {"a_morph", 0.4f}, {"a_ratio", 2.7f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"b_morph", 0.0f}, {"b_coarse", 7.0f}, {"b_level", 0.2f}, {"f1_on", 0.0f},
    {"env1_s", 0.0f}, {"env1_r", 1.7f}, {"env3_d", 0.5f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.6f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.83f},
    {"fx_rev_mix", 0.27f},
};

// Glassblower
constexpr PresetValue kP118[] = {
    {"master_gain", -11.9f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 4.2f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"f1_cutoff", 9000.0f}, {"env1_d", 3.3f}, {"env1_s", 0.0f}, {"env1_r", 2.4f},
    {"env3_a", 0.001f}, {"env3_d", 0.4f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.7f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.69f},
    {"fx_rev_mix", 0.29f},
};

// FM Cathedral
constexpr PresetValue kP119[] = {
    {"master_gain", -5.6f}, {"a_engine", 8.0f}, {"a_morph", 0.55f}, {"a_ratio", 1.41f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_morph", 0.07f}, {"b_ratio", 3.0f}, {"b_level", 0.3f}, {"f1_cutoff", 6600.0f},
    {"env1_s", 0.0f}, {"env1_r", 2.3f}, {"env3_d", 0.3f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.6f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.82f},
    {"fx_rev_mix", 0.27f},
};

// Night Chimes
constexpr PresetValue kP120[] = {
    {"master_gain", -14.1f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 3.0f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_morph", 0.14f}, {"b_ratio", 5.0f}, {"b_level", 0.3f}, {"f1_cutoff", 4000.0f},
    {"env1_d", 4.4f}, {"env1_s", 0.0f}, {"env1_r", 3.2f}, {"env3_d", 0.35f}, {"env3_s", 0.0f},
    {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.45f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.71f}, {"fx_rev_mix", 0.26f},
};

// Bronze Age
constexpr PresetValue kP121[] = {
    {"master_gain", -6.1f}, {"a_engine", 8.0f}, {"a_morph", 0.5f}, {"a_ratio", 1.73f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_ratio", 2.5f}, {"b_level", 0.3f}, {"b_retrig", 1.0f}, {"ring_level", 0.4f},
    {"f1_cutoff", 8800.0f}, {"env1_s", 0.0f}, {"env1_r", 2.0f}, {"env3_d", 0.35f}, {"env3_s", 0.0f},
    {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.5f}, {"mm1_curve", 1.0f}, {"fx_rev_size", 0.74f},
    {"fx_rev_mix", 0.36f},
};

// Star Dust
constexpr PresetValue kP122[] = {
    {"master_gain", -4.5f}, {"a_engine", 8.0f}, {"a_morph", 0.25f}, {"a_ratio", 5.0f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_morph", 0.14f}, {"b_ratio", 7.0f}, {"b_level", 0.3f}, {"b_retrig", 1.0f},
    {"f1_cutoff", 7300.0f}, {"env1_d", 4.8f}, {"env1_s", 0.0f}, {"env1_r", 3.5f}, {"env3_d", 0.65f},
    {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.45f}, {"mm1_curve", 1.0f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_mix", 0.27f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_mix", 0.36f},
};

// Cowbell County
constexpr PresetValue kP123[] = {
    {"master_gain", -11.3f}, {"a_engine", 8.0f}, {"a_morph", 0.6f}, {"a_ratio", 1.48f}, {"a_retrig", 1.0f},
    {"ring_level", 0.35f}, {"f1_cutoff", 4700.0f}, {"env1_d", 2.6f}, {"env1_s", 0.0f}, {"env1_r", 3.4f},
    {"env1_vel", 0.5f}, {"env3_a", 0.001f}, {"env3_d", 0.5f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.65f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.72f},
    {"fx_rev_mix", 0.33f},
};

// Prayer Bowl
constexpr PresetValue kP124[] = {
    {"master_gain", -5.9f}, {"a_engine", 8.0f}, {"a_morph", 0.22f}, {"a_ratio", 2.24f}, {"a_retrig", 1.0f},
    {"b_engine", 8.0f}, {"b_morph", 0.08f}, {"b_ratio", 1.5f}, {"b_level", 0.3f}, {"f1_on", 0.0f},
    {"env1_s", 0.0f}, {"env1_r", 1.8f}, {"env3_d", 0.45f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.65f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.76f},
    {"fx_rev_mix", 0.28f},
};

// Carillon Run
constexpr PresetValue kP125[] = {
    {"master_gain", -13.5f}, {"a_engine", 8.0f}, {"a_morph", 0.45f}, {"a_ratio", 2.0f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"f1_cutoff", 6900.0f}, {"env1_d", 4.9f}, {"env1_s", 0.0f}, {"env1_r", 2.5f},
    {"env1_vel", 0.5f}, {"env3_a", 0.001f}, {"env3_d", 0.55f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.45f}, {"mm1_curve", 1.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.8f},
    {"fx_rev_mix", 0.38f},
};

// Trance Engine
constexpr PresetValue kP126[] = {
    {"master_gain", -8.0f}, {"a_morph", 0.29f}, {"a_unison", 5.0f}, {"a_detune", 20.0f}, {"a_blend", 0.8f},
    {"a_retrig", 1.0f}, {"sub_level", 0.2f}, {"f1_type", 0.0f}, {"f1_cutoff", 2300.0f}, {"env1_d", 0.2f},
    {"env1_s", 0.6f}, {"env1_r", 0.28f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f},
    {"mm1_src", 4.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.2f}, {"arp_on", 1.0f}, {"arp_mode", 2.0f},
    {"arp_rate", 4.0f}, {"arp_oct", 2.0f}, {"arp_gate", 0.4f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_dly_fb", 0.33f}, {"fx_dly_mix", 0.2f},
};

// Acid Conveyor
constexpr PresetValue kP127[] = {
    {"master_gain", -5.4f}, {"voice_mode", 1.0f}, {"a_morph", 0.29f}, {"a_unison", 3.0f}, {"a_detune", 9.0f},
    {"a_retrig", 1.0f}, {"sub_level", 0.2f}, {"f1_cutoff", 600.0f}, {"f1_res", 0.7f}, {"f1_env", 0.55f},
    {"env1_r", 0.14f}, {"env2_d", 0.2f}, {"env2_s", 0.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 5.0f},
    {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.3f}, {"mm14_src", 14.0f},
    {"mm14_dst", 12.0f}, {"mm14_amt", 0.35f}, {"arp_on", 1.0f}, {"arp_mode", 0.0f}, {"arp_rate", 4.0f},
    {"arp_oct", 1.0f}, {"arp_gate", 0.45f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.2f},
    {"fx_rev_mix", 0.12f},
};

// Chip Cascade
constexpr PresetValue kP128[] = {
    {"master_gain", -7.5f}, {"a_engine", 4.0f}, {"a_morph", 0.0f}, {"a_coarse", 12.0f}, {"a_unison", 3.0f},
    {"a_detune", 12.0f}, {"a_retrig", 1.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 1250.0f}, {"f1_drive", 0.34f},
    {"env1_r", 0.29f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 5.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"arp_on", 1.0f}, {"arp_mode", 0.0f}, {"arp_rate", 6.0f},
    {"arp_oct", 3.0f}, {"arp_gate", 0.6f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.29f},
};

// Dream Sequence
constexpr PresetValue kP129[] = {
    {"master_gain", -18.0f}, {"a_engine", 7.0f}, {"a_morph", 0.4f}, {"b_engine", 3.0f}, {"b_morph", 0.35f},
    {"b_level", 0.35f}, {"f1_cutoff", 2500.0f}, {"f1_res", 0.53f}, {"env1_d", 0.23f}, {"env1_r", 0.25f},
    {"lfo1_shape", 4.0f}, {"lfo1_sync", 7.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.3f}, {"arp_on", 1.0f}, {"arp_mode", 2.0f}, {"arp_rate", 2.0f}, {"arp_oct", 2.0f},
    {"arp_gate", 0.45f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.4f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 3500.0f}, {"fx_dly_mix", 0.18f},
    {"fx_rev_mix", 0.18f},
};

// Sample Hold Me
constexpr PresetValue kP130[] = {
    {"master_gain", -10.7f}, {"a_unison", 5.0f}, {"a_detune", 9.0f}, {"a_retrig", 1.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1400.0f}, {"f1_res", 0.5f}, {"env1_d", 0.39f}, {"env1_s", 0.45f}, {"env1_r", 0.19f},
    {"lfo1_shape", 5.0f}, {"lfo1_rate", 0.8f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.5f},
    {"fx_rev_mix", 0.14f},
};

// Trance Gate Choir
constexpr PresetValue kP131[] = {
    {"master_gain", -2.2f}, {"a_engine", 5.0f}, {"a_morph", 0.35f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 1300.0f}, {"env1_s", 0.25f}, {"env1_r", 0.24f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 9.0f},
    {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 6.0f}, {"mm1_amt", 0.45f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_dly_mix", 0.27f}, {"fx_rev_mix", 0.13f},
};

// Sidechain Dreams
constexpr PresetValue kP132[] = {
    {"master_gain", -3.9f}, {"a_morph", 0.29f}, {"a_unison", 3.0f}, {"a_detune", 16.0f}, {"a_retrig", 1.0f},
    {"sub_level", 0.3f}, {"f1_cutoff", 850.0f}, {"env1_d", 0.16f}, {"env1_s", 0.5f}, {"env1_r", 0.25f},
    {"lfo1_shape", 2.0f}, {"lfo1_sync", 5.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 6.0f},
    {"mm1_amt", 0.35f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.35f}, {"fx_rev_mix", 0.1f},
};

// Wobble Walk
constexpr PresetValue kP133[] = {
    {"master_gain", -2.7f}, {"a_engine", 6.0f}, {"a_morph", 0.4f}, {"a_width", 0.8f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 1300.0f}, {"env1_s", 0.6f}, {"env1_r", 0.27f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 7.0f},
    {"mm1_src", 4.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.15f}, {"mm13_src", 13.0f}, {"mm13_dst", 16.0f},
    {"mm13_amt", 0.4f}, {"arp_on", 1.0f}, {"arp_mode", 4.0f}, {"arp_rate", 2.0f}, {"arp_oct", 1.0f},
    {"arp_gate", 0.4f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.32f},
    {"fx_dly_mix", 0.15f}, {"fx_rev_mix", 0.19f},
};

// Ratchet Works
constexpr PresetValue kP134[] = {
    {"master_gain", -7.1f}, {"a_morph", 0.43f}, {"a_unison", 3.0f}, {"a_detune", 15.0f}, {"a_retrig", 1.0f},
    {"f1_cutoff", 1150.0f}, {"env1_d", 0.26f}, {"env1_s", 0.25f}, {"env1_r", 0.27f}, {"lfo1_shape", 5.0f},
    {"lfo1_sync", 7.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.15f},
    {"arp_on", 1.0f}, {"arp_mode", 0.0f}, {"arp_rate", 6.0f}, {"arp_oct", 1.0f}, {"arp_gate", 0.35f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_dly_fb", 0.41f}, {"fx_dly_mix", 0.25f},
    {"fx_rev_mix", 0.17f},
};

// Morph Cycler
constexpr PresetValue kP135[] = {
    {"master_gain", -7.1f}, {"a_engine", 1.0f}, {"a_morph", 0.3f}, {"a_octave", -1.0f}, {"a_unison", 3.0f},
    {"a_detune", 10.0f}, {"a_retrig", 1.0f}, {"f1_cutoff", 800.0f}, {"f1_res", 0.21f}, {"f1_drive", 0.32f},
    {"env1_r", 0.2f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 4.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.2f}, {"fx_eq_on", 1.0f}, {"fx_eq_mid", -1.0f}, {"fx_eq_midf", 1850.0f},
    {"fx_rev_mix", 0.2f},
};

// Random Access
constexpr PresetValue kP136[] = {
    {"master_gain", -7.2f}, {"a_engine", 4.0f}, {"a_morph", 0.3f}, {"a_unison", 4.0f}, {"a_detune", 13.0f},
    {"a_retrig", 1.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 850.0f}, {"f1_drive", 0.15f}, {"env1_s", 0.25f},
    {"env1_r", 0.16f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.4f}, {"arp_on", 1.0f}, {"arp_mode", 3.0f}, {"arp_rate", 4.0f},
    {"arp_oct", 2.0f}, {"arp_gate", 0.65f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.25f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.21f}, {"fx_rev_mix", 0.14f},
};

// Night Drive
constexpr PresetValue kP137[] = {
    {"master_gain", -6.2f}, {"a_morph", 0.29f}, {"a_unison", 5.0f}, {"a_detune", 12.0f}, {"a_retrig", 1.0f},
    {"sub_level", 0.3f}, {"f1_cutoff", 1500.0f}, {"f1_drive", 0.15f}, {"env1_s", 0.6f}, {"env1_r", 0.25f},
    {"lfo1_shape", 1.0f}, {"lfo1_sync", 7.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.15f}, {"mm14_src", 14.0f}, {"mm14_dst", 20.0f}, {"mm14_amt", 0.3f}, {"arp_on", 1.0f},
    {"arp_mode", 0.0f}, {"arp_rate", 4.0f}, {"arp_oct", 1.0f}, {"arp_gate", 0.45f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_lp", 3000.0f}, {"fx_dly_mix", 0.29f}, {"fx_rev_mix", 0.16f},
};

// Pulse Width Runner
constexpr PresetValue kP138[] = {
    {"master_gain", -9.8f}, {"a_morph", 0.6f}, {"a_unison", 4.0f}, {"a_detune", 16.0f}, {"a_retrig", 1.0f},
    {"f1_type", 1.0f}, {"f1_cutoff", 1700.0f}, {"env1_s", 0.35f}, {"env1_r", 0.11f}, {"lfo1_shape", 5.0f},
    {"lfo1_rate", 0.3f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.2f}, {"arp_on", 1.0f}, {"arp_mode", 1.0f}, {"arp_rate", 4.0f}, {"arp_oct", 2.0f},
    {"arp_gate", 0.45f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.38f},
    {"fx_dly_mix", 0.15f}, {"fx_rev_mix", 0.17f},
};

// Vox Looper
constexpr PresetValue kP139[] = {
    {"master_gain", -3.2f}, {"a_engine", 5.0f}, {"a_morph", 0.4f}, {"a_unison", 5.0f}, {"a_detune", 16.0f},
    {"a_retrig", 1.0f}, {"b_morph", 0.42f}, {"b_level", 0.3f}, {"f1_cutoff", 2250.0f}, {"env1_s", 0.45f},
    {"env1_r", 0.1f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 5.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 10.0f}, {"mm1_amt", 0.3f}, {"arp_on", 1.0f}, {"arp_mode", 4.0f}, {"arp_rate", 3.0f},
    {"arp_oct", 1.0f}, {"arp_gate", 0.5f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_mix", 0.3f},
    {"fx_rev_mix", 0.13f},
};

// Bell Carousel
constexpr PresetValue kP140[] = {
    {"master_gain", -4.8f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 3.0f}, {"a_unison", 4.0f},
    {"a_detune", 13.0f}, {"a_retrig", 1.0f}, {"f1_cutoff", 1550.0f}, {"env1_s", 0.45f}, {"env1_r", 0.12f},
    {"lfo1_shape", 1.0f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 10.0f},
    {"mm1_amt", 0.35f}, {"arp_on", 1.0f}, {"arp_mode", 2.0f}, {"arp_rate", 2.0f}, {"arp_oct", 2.0f},
    {"arp_gate", 0.45f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_dly_fb", 0.39f},
    {"fx_dly_mix", 0.25f},
};

// Slow Pan Galaxy
constexpr PresetValue kP141[] = {
    {"master_gain", -2.6f}, {"a_engine", 7.0f}, {"a_morph", 0.4f}, {"a_unison", 3.0f}, {"a_detune", 11.0f},
    {"f1_cutoff", 1950.0f}, {"f1_drive", 0.15f}, {"env1_s", 0.25f}, {"env1_r", 0.13f}, {"lfo1_shape", 5.0f},
    {"lfo1_rate", 0.1f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 14.0f},
    {"mm1_amt", 0.6f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_fb", 0.36f},
    {"fx_dly_mix", 0.24f}, {"fx_rev_mix", 0.19f},
};

// Deep Space Drone
constexpr PresetValue kP142[] = {
    {"master_gain", -5.9f}, {"a_morph", 0.14f}, {"a_level", 0.65f}, {"a_unison", 3.0f}, {"a_detune", 10.0f},
    {"a_width", 0.85f}, {"b_engine", 1.0f}, {"b_morph", 0.32f}, {"b_level", 0.25f}, {"b_unison", 5.0f},
    {"b_detune", 14.0f}, {"f1_cutoff", 900.0f}, {"env1_a", 1.0f}, {"env1_s", 1.0f}, {"env1_r", 3.1f},
    {"env2_d", 2.0f}, {"env2_s", 0.4f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.1f}, {"lfo3_shape", 6.0f},
    {"lfo3_rate", 0.1f}, {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.15f},
    {"mm8_src", 6.0f}, {"mm8_dst", 30.0f}, {"mm8_amt", 0.26f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.4f}, {"mm14_src", 14.0f}, {"mm14_dst", 30.0f}, {"mm14_amt", 0.3f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.16f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.83f},
    {"fx_rev_mix", 0.35f}, {"analog", 0.45f},
};

// Solar Ascension
constexpr PresetValue kP143[] = {
    {"master_gain", -4.2f}, {"a_engine", 7.0f}, {"a_morph", 0.6f}, {"a_level", 0.6f}, {"a_unison", 4.0f},
    {"a_detune", 15.0f}, {"a_width", 0.85f}, {"b_engine", 3.0f}, {"b_morph", 0.45f}, {"b_level", 0.5f},
    {"f1_type", 0.0f}, {"f1_cutoff", 2250.0f}, {"env1_a", 1.7f}, {"env1_s", 1.0f}, {"env1_r", 5.3f},
    {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.12f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.12f},
    {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.15f}, {"mm8_src", 6.0f},
    {"mm8_dst", 30.0f}, {"mm8_amt", 0.18f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f},
    {"fx_rev_mix", 0.36f}, {"fx_rev_shimmer", 0.45f}, {"fx_rev_shim_pitch", 1.0f}, {"analog", 0.45f},
};

// Abyss Gate
constexpr PresetValue kP144[] = {
    {"master_gain", 0.0f}, {"a_morph", 0.25f}, {"a_octave", -1.0f}, {"a_level", 0.7f}, {"a_unison", 3.0f},
    {"a_detune", 15.0f}, {"a_width", 0.85f}, {"b_morph", 0.36f}, {"b_coarse", -5.0f}, {"b_level", 0.25f},
    {"noise_level", 0.17f}, {"noise_color", 0.3f}, {"f1_cutoff", 800.0f}, {"env1_a", 1.6f}, {"env1_s", 1.0f},
    {"env1_r", 3.2f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.14f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.09f},
    {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.3f}, {"mm8_src", 6.0f},
    {"mm8_dst", 30.0f}, {"mm8_amt", 0.28f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.88f},
    {"fx_rev_mix", 0.38f}, {"analog", 0.45f},
};

// Winter Wind
constexpr PresetValue kP145[] = {
    {"master_gain", 3.5f}, {"a_morph", 0.33f}, {"a_octave", -1.0f}, {"a_level", 0.15f}, {"a_unison", 5.0f},
    {"a_detune", 8.0f}, {"a_width", 0.75f}, {"b_morph", 0.2f}, {"b_level", 0.5f}, {"b_unison", 3.0f},
    {"b_detune", 11.0f}, {"noise_level", 0.85f}, {"noise_color", 0.7f}, {"f1_type", 2.0f},
    {"f1_cutoff", 1600.0f}, {"f1_res", 0.5f}, {"env1_a", 1.9f}, {"env1_s", 1.0f}, {"env1_r", 4.1f},
    {"lfo1_shape", 6.0f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.12f}, {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f},
    {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f}, {"mm8_src", 6.0f}, {"mm8_dst", 30.0f}, {"mm8_amt", 0.16f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.89f}, {"fx_rev_mix", 0.44f}, {"analog", 0.45f},
};

// Cave Painting
constexpr PresetValue kP146[] = {
    {"master_gain", 3.5f}, {"a_engine", 2.0f}, {"a_morph", 0.5f}, {"a_octave", -1.0f}, {"a_level", 0.7f},
    {"a_unison", 3.0f}, {"a_detune", 8.0f}, {"a_width", 0.75f}, {"b_morph", 0.32f}, {"b_level", 0.4f},
    {"b_unison", 4.0f}, {"b_detune", 8.0f}, {"noise_level", 0.13f}, {"f1_cutoff", 1400.0f}, {"env1_a", 2.4f},
    {"env1_s", 1.0f}, {"env1_r", 3.0f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.08f}, {"lfo3_shape", 6.0f},
    {"lfo3_rate", 0.19f}, {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f},
    {"mm8_src", 6.0f}, {"mm8_dst", 30.0f}, {"mm8_amt", 0.3f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.73f},
    {"fx_rev_mix", 0.45f}, {"analog", 0.45f},
};

// Static Bed
constexpr PresetValue kP147[] = {
    {"master_gain", 4.0f}, {"a_engine", 4.0f}, {"a_morph", 0.86f}, {"a_octave", 0.0f}, {"a_level", 0.3f},
    {"a_unison", 3.0f}, {"a_detune", 12.0f}, {"a_width", 0.95f}, {"b_morph", 0.18f}, {"b_level", 0.25f},
    {"noise_level", 0.35f}, {"noise_color", 0.2f}, {"f1_cutoff", 3000.0f}, {"env1_a", 2.8f}, {"env1_s", 1.0f},
    {"env1_r", 3.2f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.14f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.14f},
    {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.25f}, {"mm8_src", 6.0f},
    {"mm8_dst", 30.0f}, {"mm8_amt", 0.16f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.9f},
    {"fx_rev_mix", 0.4f}, {"analog", 0.45f},
};

// Scanner Sweep
constexpr PresetValue kP148[] = {
    {"master_gain", -1.9f}, {"a_engine", 1.0f}, {"a_morph", 0.5f}, {"a_octave", 1.0f}, {"a_level", 0.75f},
    {"a_unison", 5.0f}, {"a_detune", 10.0f}, {"a_width", 0.75f}, {"b_morph", 0.31f}, {"b_level", 0.5f},
    {"f1_cutoff", 1600.0f}, {"f1_res", 0.45f}, {"env1_a", 2.1f}, {"env1_s", 1.0f}, {"env1_r", 3.5f},
    {"lfo1_shape", 6.0f}, {"lfo1_sync", 1.0f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.2f}, {"lfo3_mono", 1.0f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.2f}, {"mm8_src", 6.0f}, {"mm8_dst", 10.0f},
    {"mm8_amt", 0.16f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.92f}, {"fx_rev_mix", 0.38f},
    {"analog", 0.45f},
};

// Ghost Choir
constexpr PresetValue kP149[] = {
    {"master_gain", 3.5f}, {"a_engine", 5.0f}, {"a_morph", 0.55f}, {"a_unison", 5.0f}, {"a_detune", 9.0f},
    {"a_width", 0.85f}, {"b_engine", 2.0f}, {"b_morph", 0.33f}, {"b_level", 0.35f}, {"b_unison", 3.0f},
    {"b_detune", 16.0f}, {"noise_level", 0.17f}, {"f1_cutoff", 1500.0f}, {"env1_a", 1.7f}, {"env1_s", 1.0f},
    {"env1_r", 5.5f}, {"lfo1_shape", 6.0f}, {"lfo1_mono", 1.0f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.12f},
    {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.3f}, {"mm8_src", 6.0f},
    {"mm8_dst", 30.0f}, {"mm8_amt", 0.28f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.89f},
    {"fx_rev_mix", 0.47f}, {"analog", 0.45f},
};

// Insect Kingdom
constexpr PresetValue kP150[] = {
    {"master_gain", -1.1f}, {"a_engine", 4.0f}, {"a_morph", 0.7f}, {"a_octave", 0.0f}, {"a_level", 0.75f},
    {"a_unison", 3.0f}, {"a_detune", 14.0f}, {"a_width", 0.75f}, {"b_engine", 4.0f}, {"b_morph", 0.54f},
    {"b_level", 0.3f}, {"noise_level", 0.22f}, {"ring_level", 0.4f}, {"f1_type", 0.0f},
    {"f1_cutoff", 1150.0f}, {"env1_a", 1.9f}, {"env1_d", 3.5f}, {"env1_s", 1.0f}, {"env1_r", 4.1f},
    {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.17f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.16f},
    {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"mm8_src", 6.0f},
    {"mm8_dst", 30.0f}, {"mm8_amt", 0.15f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.8f},
    {"fx_rev_mix", 0.37f}, {"analog", 0.45f},
};

// Riser 16 Bars
constexpr PresetValue kP151[] = {
    {"master_gain", 3.5f}, {"a_octave", 0.0f}, {"a_level", 0.65f}, {"a_unison", 4.0f}, {"a_detune", 8.0f},
    {"a_width", 0.8f}, {"b_morph", 0.23f}, {"b_level", 0.25f}, {"noise_level", 0.3f}, {"noise_color", 0.6f},
    {"f1_type", 2.0f}, {"f1_cutoff", 600.0f}, {"env1_a", 8.0f}, {"env1_d", 3.0f}, {"env1_s", 1.0f},
    {"env1_r", 4.1f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.2f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.3f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.89f}, {"fx_rev_damp", 0.55f},
    {"fx_rev_mix", 0.46f}, {"analog", 0.45f},
};

// Fallout Shelter
constexpr PresetValue kP152[] = {
    {"master_gain", 2.4f}, {"a_engine", 6.0f}, {"a_morph", 0.3f}, {"a_level", 0.75f}, {"a_unison", 5.0f},
    {"a_detune", 16.0f}, {"a_width", 0.75f}, {"b_morph", 0.23f}, {"b_level", 0.45f}, {"noise_level", 0.19f},
    {"noise_color", 0.45f}, {"f1_cutoff", 1000.0f}, {"env1_a", 2.5f}, {"env1_s", 1.0f}, {"env1_r", 5.1f},
    {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.18f}, {"lfo1_sync", 2.0f}, {"lfo3_shape", 6.0f},
    {"lfo3_rate", 0.1f}, {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.3f},
    {"mm8_src", 6.0f}, {"mm8_dst", 30.0f}, {"mm8_amt", 0.3f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.91f},
    {"fx_rev_mix", 0.35f}, {"analog", 0.45f},
};

// Metal Garden
constexpr PresetValue kP153[] = {
    {"master_gain", -1.7f}, {"a_engine", 3.0f}, {"a_morph", 0.7f}, {"a_octave", -1.0f}, {"a_level", 0.6f},
    {"a_width", 0.75f}, {"b_engine", 6.0f}, {"b_morph", 0.51f}, {"b_octave", 0.0f}, {"b_level", 0.4f},
    {"ring_level", 0.35f}, {"f1_type", 0.0f}, {"f1_cutoff", 1400.0f}, {"env1_a", 2.5f}, {"env1_s", 1.0f},
    {"env1_r", 4.0f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.13f}, {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.05f},
    {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"mm8_src", 6.0f},
    {"mm8_dst", 30.0f}, {"mm8_amt", 0.29f}, {"fx_mod_fb", 0.5f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.76f}, {"fx_rev_mix", 0.44f}, {"analog", 0.45f},
};

// Heat Haze
constexpr PresetValue kP154[] = {
    {"master_gain", -0.4f}, {"a_morph", 0.3f}, {"a_octave", 0.0f}, {"a_level", 0.7f}, {"a_unison", 3.0f},
    {"a_detune", 14.0f}, {"a_width", 0.9f}, {"b_morph", 0.12f}, {"b_level", 0.3f}, {"b_unison", 5.0f},
    {"b_detune", 14.0f}, {"noise_level", 0.21f}, {"noise_color", 0.45f}, {"f1_cutoff", 1500.0f},
    {"env1_a", 2.2f}, {"env1_s", 1.0f}, {"env1_r", 4.6f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.18f},
    {"lfo3_shape", 6.0f}, {"lfo3_rate", 0.16f}, {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.3f}, {"mm8_src", 6.0f}, {"mm8_dst", 30.0f}, {"mm8_amt", 0.23f}, {"fx_mod_fb", 0.4f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.73f}, {"fx_rev_mix", 0.48f}, {"analog", 0.45f},
};

// Sub Rumbler
constexpr PresetValue kP155[] = {
    {"master_gain", -12.7f}, {"a_morph", 0.0f}, {"a_octave", -1.0f}, {"a_level", 0.8f}, {"a_unison", 5.0f},
    {"a_detune", 14.0f}, {"a_width", 0.95f}, {"b_morph", 0.47f}, {"b_level", 0.35f}, {"sub_level", 0.7f},
    {"sub_oct", 1.0f}, {"f1_type", 0.0f}, {"f1_cutoff", 300.0f}, {"env1_a", 1.1f}, {"env1_d", 2.4f},
    {"env1_s", 1.0f}, {"env1_r", 5.5f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.08f}, {"lfo3_shape", 6.0f},
    {"lfo3_rate", 0.07f}, {"lfo3_mono", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f},
    {"mm8_src", 6.0f}, {"mm8_dst", 30.0f}, {"mm8_amt", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f},
    {"fx_dly_mix", 0.27f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.81f}, {"fx_rev_damp", 0.6f},
    {"fx_rev_mix", 0.43f}, {"analog", 0.45f},
};

// Solina Dream
constexpr PresetValue kP156[] = {
    {"master_gain", -15.1f}, {"a_morph", 0.29f}, {"a_octave", 0.0f}, {"a_fine", 7.0f}, {"a_level", 0.65f},
    {"a_unison", 7.0f}, {"a_detune", 18.0f}, {"a_width", 0.85f}, {"b_morph", 0.43f}, {"b_octave", 1.0f},
    {"b_level", 0.4f}, {"b_unison", 3.0f}, {"b_detune", 10.0f}, {"b_width", 0.75f}, {"f1_type", 1.0f},
    {"f1_cutoff", 3400.0f}, {"f1_res", 0.1f}, {"f1_drive", 0.4f}, {"env1_a", 0.3f}, {"env1_d", 1.2f},
    {"env1_s", 0.9f}, {"env1_r", 1.0f}, {"env1_vel", 0.25f}, {"env2_a", 0.75f}, {"env2_d", 1.6f},
    {"env2_s", 0.6f}, {"lfo1_shape", 0.0f}, {"lfo1_rate", 0.75f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.09f}, {"mm2_src", 8.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.23f}, {"mm2_curve", 1.0f},
    {"mm3_src", 9.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.24f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f},
    {"mm13_amt", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.24f},
    {"fx_sat_mix", 0.65f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.3f},
    {"fx_mod_depth", 0.65f}, {"fx_mod_mix", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", -2.0f},
    {"fx_eq_mid", -1.5f}, {"fx_eq_midf", 2200.0f}, {"fx_eq_high", 2.5f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 3.0f}, {"fx_dly_fb", 0.37f}, {"fx_dly_mix", 0.19f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.64f}, {"fx_rev_mix", 0.28f}, {"analog", 0.5f},
};

// Cinema Legato
constexpr PresetValue kP157[] = {
    {"master_gain", -24.0f}, {"voice_mode", 2.0f}, {"glide", 0.14f}, {"a_morph", 0.29f}, {"a_octave", 0.0f},
    {"a_unison", 7.0f}, {"a_detune", 14.0f}, {"a_width", 0.9f}, {"b_morph", 0.29f}, {"b_octave", -1.0f},
    {"b_level", 0.4f}, {"b_unison", 5.0f}, {"b_detune", 12.0f}, {"b_width", 0.95f}, {"f1_cutoff", 2600.0f},
    {"f1_res", 0.1f}, {"f1_env", 0.2f}, {"env1_a", 0.35f}, {"env1_d", 0.6f}, {"env1_s", 0.92f},
    {"env1_r", 1.2f}, {"env1_vel", 0.4f}, {"env2_a", 0.6f}, {"env2_d", 1.5f}, {"env2_s", 0.6f},
    {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.5f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.12f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.41f}, {"fx_sat_mix", 0.35f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.27f}, {"fx_mod_depth", 0.3f},
    {"fx_mod_mix", 0.4f}, {"fx_eq_on", 1.0f}, {"fx_eq_midf", 1750.0f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 3.0f}, {"fx_dly_mix", 0.17f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.78f},
    {"fx_rev_mix", 0.34f}, {"analog", 0.5f},
};

// Marcato Attack
constexpr PresetValue kP158[] = {
    {"master_gain", -9.4f}, {"a_morph", 0.29f}, {"a_octave", 0.0f}, {"a_fine", 7.0f}, {"a_unison", 7.0f},
    {"a_detune", 17.0f}, {"a_width", 0.75f}, {"b_morph", 0.35f}, {"b_octave", 1.0f}, {"b_level", 0.25f},
    {"b_unison", 3.0f}, {"b_detune", 12.0f}, {"b_width", 0.9f}, {"f1_cutoff", 2300.0f}, {"f1_env", 0.35f},
    {"env1_a", 0.02f}, {"env1_d", 0.4f}, {"env1_s", 0.7f}, {"env1_r", 1.4f}, {"env1_vel", 0.6f},
    {"lfo1_shape", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"mm2_src", 8.0f},
    {"mm2_dst", 10.0f}, {"mm2_amt", 0.24f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.3f}, {"fx_sat_mix", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.25f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.61f},
    {"fx_rev_mix", 0.27f}, {"analog", 0.5f},
};

// Brass Mk2
constexpr PresetValue kP159[] = {
    {"master_gain", -12.3f}, {"a_morph", 0.29f}, {"a_octave", 0.0f}, {"a_fine", 8.0f}, {"a_level", 0.6f},
    {"a_unison", 3.0f}, {"a_detune", 11.0f}, {"a_width", 0.8f}, {"b_morph", 0.5f}, {"b_octave", 1.0f},
    {"b_level", 0.5f}, {"b_unison", 3.0f}, {"b_detune", 12.0f}, {"b_width", 0.9f}, {"sub_level", 0.3f},
    {"f1_type", 0.0f}, {"f1_cutoff", 1500.0f}, {"f1_env", 0.45f}, {"f1_key", 0.55f}, {"env1_a", 0.03f},
    {"env1_d", 1.0f}, {"env1_s", 0.7f}, {"env1_r", 0.5f}, {"env1_vel", 0.55f}, {"env2_a", 0.08f},
    {"env2_d", 0.65f}, {"env2_s", 0.3f}, {"env2_vel", 0.3f}, {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.35f},
    {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.11f}, {"mm2_src", 8.0f}, {"mm2_dst", 10.0f},
    {"mm2_amt", 0.29f}, {"mm2_curve", 1.0f}, {"mm3_src", 7.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.2f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.45f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.65f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_rate", 0.27f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.45f}, {"fx_eq_on", 1.0f},
    {"fx_eq_mid", 2.0f}, {"fx_eq_midf", 1650.0f}, {"fx_eq_high", 1.5f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_dly_fb", 0.43f}, {"fx_dly_mix", 0.22f}, {"fx_rev_type", 1.0f},
    {"fx_rev_size", 0.52f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.15f}, {"analog", 0.4f},
};

// Funk Daps
constexpr PresetValue kP160[] = {
    {"master_gain", -8.4f}, {"a_morph", 0.29f}, {"a_octave", 0.0f}, {"a_fine", 5.0f}, {"a_unison", 5.0f},
    {"a_detune", 15.0f}, {"a_width", 0.9f}, {"b_morph", 0.54f}, {"b_octave", -1.0f}, {"b_level", 0.35f},
    {"b_unison", 5.0f}, {"b_detune", 11.0f}, {"b_width", 0.8f}, {"f1_type", 0.0f}, {"f1_cutoff", 1200.0f},
    {"f1_env", 0.55f}, {"env1_a", 0.06f}, {"env1_d", 0.3f}, {"env1_s", 0.5f}, {"env1_r", 0.4f},
    {"env1_vel", 0.25f}, {"env2_a", 0.12f}, {"env2_d", 0.2f}, {"env2_s", 0.2f}, {"env2_vel", 0.55f},
    {"lfo1_shape", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.07f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.27f}, {"fx_sat_mix", 0.75f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 3.0f}, {"fx_mod_rate", 0.36f}, {"fx_mod_depth", 0.65f}, {"fx_mod_mix", 0.5f},
    {"fx_eq_on", 1.0f}, {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 1850.0f}, {"fx_rev_type", 1.0f},
    {"fx_rev_size", 0.41f}, {"fx_rev_mix", 0.17f}, {"analog", 0.4f},
};

// FM Blare
constexpr PresetValue kP161[] = {
    {"master_gain", -13.0f}, {"a_engine", 8.0f}, {"a_morph", 0.55f}, {"a_ratio", 1.0f}, {"a_octave", 0.0f},
    {"a_fine", 6.0f}, {"a_unison", 3.0f}, {"a_detune", 10.0f}, {"a_width", 0.9f}, {"b_morph", 0.48f},
    {"b_octave", 1.0f}, {"b_coarse", 12.0f}, {"b_level", 0.4f}, {"b_unison", 4.0f}, {"b_detune", 16.0f},
    {"f1_cutoff", 1650.0f}, {"f1_env", 0.42f}, {"env1_a", 0.04f}, {"env1_d", 0.85f}, {"env1_s", 0.8f},
    {"env1_r", 0.4f}, {"env1_vel", 0.4f}, {"env2_a", 0.05f}, {"env2_d", 0.75f}, {"env2_s", 0.35f},
    {"lfo1_shape", 1.0f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.08f}, {"mm13_src", 13.0f},
    {"mm13_dst", 10.0f}, {"mm13_amt", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_rate", 0.44f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.25f}, {"fx_eq_on", 1.0f},
    {"fx_eq_midf", 550.0f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.58f}, {"fx_rev_mix", 0.28f},
    {"analog", 0.4f},
};

// Solina Sunrise
constexpr PresetValue kP162[] = {
    {"master_gain", -12.0f}, {"a_morph", 0.36f}, {"a_unison", 7.0f}, {"a_detune", 20.0f}, {"a_width", 0.95f},
    {"b_morph", 0.43f}, {"b_octave", 1.0f}, {"b_level", 0.35f}, {"b_unison", 3.0f}, {"b_detune", 11.0f},
    {"b_width", 0.7f}, {"f1_cutoff", 4200.0f}, {"env1_a", 0.45f}, {"env1_s", 0.92f}, {"env1_r", 1.2f},
    {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.17f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.36f}, {"fx_sat_mix", 0.65f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_rate", 0.44f}, {"fx_mod_depth", 0.7f}, {"fx_mod_mix", 0.4f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.7f}, {"fx_rev_mix", 0.3f}, {"analog", 0.5f},
};

// Chamber Dusk
constexpr PresetValue kP163[] = {
    {"master_gain", -12.1f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 11.0f}, {"a_width", 0.95f},
    {"b_morph", 0.55f}, {"b_octave", -1.0f}, {"b_level", 0.25f}, {"b_unison", 5.0f}, {"b_detune", 8.0f},
    {"b_width", 0.75f}, {"f1_cutoff", 2000.0f}, {"f1_res", 0.12f}, {"env1_a", 0.25f}, {"env1_s", 0.86f},
    {"env1_r", 0.9f}, {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.36f}, {"fx_sat_mix", 0.6f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_mod_depth", 0.6f}, {"fx_mod_mix", 0.35f},
    {"fx_rev_type", 1.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_mix", 0.24f}, {"analog", 0.5f},
};

// Octave Section
constexpr PresetValue kP164[] = {
    {"master_gain", -13.5f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 12.0f}, {"a_width", 0.75f},
    {"b_morph", 0.29f}, {"b_octave", 1.0f}, {"b_level", 0.5f}, {"b_unison", 3.0f}, {"b_detune", 11.0f},
    {"b_width", 0.7f}, {"f1_cutoff", 3500.0f}, {"env1_a", 0.36f}, {"env1_s", 0.89f}, {"env1_r", 0.9f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.6f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_mod_mix", 0.35f}, {"fx_rev_type", 2.0f},
    {"fx_rev_size", 0.48f}, {"fx_rev_mix", 0.25f}, {"analog", 0.5f},
};

// Tape Strings
constexpr PresetValue kP165[] = {
    {"master_gain", -14.2f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_detune", 16.0f}, {"a_width", 0.9f},
    {"b_morph", 0.43f}, {"b_octave", 1.0f}, {"b_level", 0.3f}, {"b_unison", 3.0f}, {"b_detune", 15.0f},
    {"b_width", 0.75f}, {"f1_cutoff", 2400.0f}, {"env1_a", 0.4f}, {"env1_d", 0.9f}, {"env1_s", 0.93f},
    {"env1_r", 1.1f}, {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.16f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.45f}, {"fx_sat_mix", 0.7f}, {"fx_mod_on", 1.0f},
    {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.25f}, {"fx_mod_depth", 0.6f}, {"fx_mod_mix", 0.3f},
    {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_mix", 0.26f}, {"analog", 0.5f},
};

// Pizzicato Section
constexpr PresetValue kP166[] = {
    {"master_gain", -3.3f}, {"a_morph", 0.29f}, {"a_unison", 5.0f}, {"a_detune", 13.0f}, {"a_width", 0.85f},
    {"b_morph", 0.34f}, {"b_octave", 1.0f}, {"b_level", 0.4f}, {"b_unison", 4.0f}, {"b_detune", 9.0f},
    {"f1_cutoff", 3600.0f}, {"env1_a", 0.002f}, {"env1_d", 0.35f}, {"env1_s", 0.0f}, {"env1_r", 0.3f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.15f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f},
    {"fx_mod_rate", 0.44f}, {"fx_mod_mix", 0.45f}, {"fx_rev_size", 0.45f}, {"fx_rev_mix", 0.26f},
    {"analog", 0.5f},
};

// String Machine 78
constexpr PresetValue kP167[] = {
    {"master_gain", -17.8f}, {"a_morph", 0.43f}, {"a_fine", 5.0f}, {"a_unison", 7.0f}, {"a_detune", 22.0f},
    {"a_width", 0.75f}, {"b_morph", 0.53f}, {"b_octave", 1.0f}, {"b_level", 0.3f}, {"b_unison", 3.0f},
    {"b_detune", 15.0f}, {"b_width", 0.85f}, {"f1_cutoff", 3000.0f}, {"env1_a", 0.2f}, {"env1_d", 1.4f},
    {"env1_s", 0.85f}, {"env1_r", 0.8f}, {"mm1_src", 8.0f}, {"mm1_dst", 10.0f}, {"mm1_amt", 0.25f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f}, {"fx_sat_drive", 0.3f}, {"fx_sat_mix", 0.6f},
    {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_mod_rate", 0.32f}, {"fx_mod_depth", 0.75f},
    {"fx_mod_mix", 0.55f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.65f}, {"fx_rev_mix", 0.28f},
    {"analog", 0.5f},
};

// Brass Section
constexpr PresetValue kP168[] = {
    {"master_gain", -14.6f}, {"a_morph", 0.29f}, {"a_unison", 5.0f}, {"a_detune", 14.0f}, {"a_width", 0.8f},
    {"b_morph", 0.43f}, {"b_fine", -6.0f}, {"b_level", 0.45f}, {"b_unison", 5.0f}, {"b_detune", 14.0f},
    {"f1_cutoff", 1300.0f}, {"f1_res", 0.14f}, {"f1_env", 0.5f}, {"env1_a", 0.06f}, {"env1_s", 0.85f},
    {"env1_r", 0.4f}, {"env1_vel", 0.45f}, {"env2_a", 0.09f}, {"env2_d", 0.7f}, {"env2_s", 0.45f},
    {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.3f}, {"fx_sat_on", 1.0f},
    {"fx_sat_drive", 0.15f}, {"fx_sat_mix", 0.3f}, {"fx_rev_size", 0.62f}, {"fx_rev_mix", 0.24f},
    {"analog", 0.4f},
};

// Sforzando Hit
constexpr PresetValue kP169[] = {
    {"master_gain", -13.8f}, {"a_morph", 0.29f}, {"a_fine", 8.0f}, {"a_unison", 4.0f}, {"a_detune", 10.0f},
    {"a_width", 0.85f}, {"b_morph", 0.45f}, {"b_level", 0.35f}, {"b_unison", 5.0f}, {"b_detune", 9.0f},
    {"f1_cutoff", 1250.0f}, {"f1_env", 0.6f}, {"env1_a", 0.01f}, {"env1_d", 0.5f}, {"env1_s", 0.55f},
    {"env1_r", 0.55f}, {"env1_vel", 0.2f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.24f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.28f}, {"analog", 0.4f},
};

// Solo Horn Call
constexpr PresetValue kP170[] = {
    {"master_gain", -6.7f}, {"voice_mode", 2.0f}, {"glide", 0.07f}, {"a_morph", 0.32f}, {"a_unison", 3.0f},
    {"a_detune", 12.0f}, {"b_morph", 0.32f}, {"b_level", 0.35f}, {"b_unison", 3.0f}, {"b_detune", 16.0f},
    {"f1_cutoff", 1400.0f}, {"f1_env", 0.45f}, {"env1_a", 0.03f}, {"env1_s", 0.9f}, {"env1_r", 0.6f},
    {"env2_a", 0.06f}, {"env2_d", 0.3f}, {"env2_s", 0.5f}, {"env2_vel", 0.55f}, {"fx_sat_on", 1.0f},
    {"fx_sat_drive", 0.27f}, {"fx_rev_size", 0.49f}, {"fx_rev_mix", 0.27f}, {"analog", 0.4f},
};

// Fanfare Stack
constexpr PresetValue kP171[] = {
    {"master_gain", -16.9f}, {"a_morph", 0.29f}, {"a_unison", 3.0f}, {"a_detune", 13.0f}, {"b_morph", 0.45f},
    {"b_coarse", 7.0f}, {"b_level", 0.5f}, {"f1_cutoff", 1800.0f}, {"f1_env", 0.49f}, {"env1_a", 0.09f},
    {"env1_s", 0.75f}, {"env1_r", 0.3f}, {"mm13_src", 13.0f}, {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.6f}, {"fx_rev_size", 0.65f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"analog", 0.4f},
};

// Soft Flugel
constexpr PresetValue kP172[] = {
    {"master_gain", -12.8f}, {"a_morph", 0.16f}, {"a_unison", 3.0f}, {"a_detune", 11.0f}, {"b_morph", 0.29f},
    {"b_fine", 4.0f}, {"b_level", 0.3f}, {"b_unison", 4.0f}, {"b_detune", 14.0f}, {"f1_cutoff", 1100.0f},
    {"f1_res", 0.1f}, {"f1_env", 0.3f}, {"env1_a", 0.09f}, {"env1_s", 0.88f}, {"env1_r", 0.45f},
    {"env1_vel", 0.45f}, {"env2_a", 0.12f}, {"env2_d", 0.8f}, {"env2_s", 0.5f}, {"lfo1_shape", 0.0f},
    {"lfo2_rate", 4.8f}, {"lfo2_fade", 0.7f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.06f},
    {"mm2_src", 5.0f}, {"mm2_dst", 1.0f}, {"mm2_amt", 0.018f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.19f},
    {"fx_sat_mix", 0.5f}, {"fx_rev_size", 0.58f}, {"fx_rev_mix", 0.24f}, {"analog", 0.4f},
};

// Marcato Power
constexpr PresetValue kP173[] = {
    {"master_gain", -13.8f}, {"a_morph", 0.29f}, {"a_fine", 5.0f}, {"a_unison", 5.0f}, {"a_detune", 13.0f},
    {"b_morph", 0.29f}, {"b_level", 0.35f}, {"b_unison", 5.0f}, {"b_detune", 14.0f}, {"f1_cutoff", 1550.0f},
    {"f1_env", 0.5f}, {"env1_a", 0.015f}, {"env1_s", 0.7f}, {"env1_r", 0.4f}, {"env1_vel", 0.45f},
    {"env2_a", 0.1f}, {"env2_d", 0.75f}, {"env2_s", 0.55f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.24f},
    {"fx_rev_size", 0.55f}, {"fx_rev_mix", 0.18f}, {"analog", 0.4f},
};

// Choir Of One
constexpr PresetValue kP174[] = {
    {"master_gain", -10.2f}, {"a_engine", 5.0f}, {"a_morph", 0.3f}, {"a_unison", 4.0f}, {"a_detune", 11.0f},
    {"b_engine", 7.0f}, {"b_morph", 0.28f}, {"b_level", 0.2f}, {"f1_cutoff", 2500.0f}, {"env1_a", 0.3f},
    {"env1_s", 0.87f}, {"env1_r", 0.7f}, {"mm1_src", 9.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.27f},
    {"mm2_src", 8.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.19f},
    {"fx_rev_size", 0.42f}, {"fx_rev_mix", 0.18f}, {"analog", 0.45f},
};

// Oohs and Aahs
constexpr PresetValue kP175[] = {
    {"master_gain", -6.8f}, {"a_engine", 2.0f}, {"a_morph", 0.45f}, {"b_morph", 0.3f}, {"b_level", 0.25f},
    {"f1_cutoff", 2400.0f}, {"env1_a", 0.27f}, {"env1_r", 0.8f}, {"mm1_src", 9.0f}, {"mm1_dst", 4.0f},
    {"mm1_amt", 0.21f}, {"mm2_src", 8.0f}, {"mm2_dst", 10.0f}, {"mm2_amt", 0.23f}, {"mm13_src", 13.0f},
    {"mm13_dst", 4.0f}, {"mm13_amt", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.15f},
    {"fx_sat_mix", 0.4f}, {"fx_rev_size", 0.63f}, {"fx_rev_mix", 0.27f}, {"analog", 0.45f},
};

// Robot Diction
constexpr PresetValue kP176[] = {
    {"master_gain", -8.5f}, {"a_engine", 2.0f}, {"a_morph", 0.5f}, {"b_morph", 0.16f}, {"b_level", 0.2f},
    {"b_width", 0.95f}, {"f1_cutoff", 2200.0f}, {"env1_a", 0.16f}, {"env1_s", 0.83f}, {"env1_r", 0.9f},
    {"mm1_src", 9.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.26f}, {"mm2_src", 8.0f}, {"mm2_dst", 10.0f},
    {"mm2_amt", 0.15f}, {"mm2_curve", 1.0f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.26f},
    {"fx_sat_mix", 0.8f}, {"fx_rev_size", 0.5f}, {"fx_rev_mix", 0.2f}, {"analog", 0.45f},
};

// Whisper Network
constexpr PresetValue kP177[] = {
    {"master_gain", -9.7f}, {"a_engine", 5.0f}, {"a_morph", 0.6f}, {"a_level", 0.65f}, {"a_width", 0.9f},
    {"b_morph", 0.28f}, {"b_level", 0.3f}, {"noise_level", 0.15f}, {"noise_color", 0.5f},
    {"f1_cutoff", 2000.0f}, {"env1_a", 0.22f}, {"env1_s", 0.87f}, {"env1_r", 1.3f}, {"mm2_src", 9.0f},
    {"mm2_dst", 4.0f}, {"mm2_amt", 0.32f}, {"mm2_curve", 1.0f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.28f}, {"fx_rev_size", 0.56f}, {"fx_rev_mix", 0.28f}, {"analog", 0.45f},
};

// Boy Soprano
constexpr PresetValue kP178[] = {
    {"master_gain", -9.3f}, {"a_engine", 2.0f}, {"a_morph", 0.7f}, {"b_morph", 0.11f}, {"b_level", 0.35f},
    {"b_unison", 3.0f}, {"b_detune", 10.0f}, {"f1_cutoff", 2300.0f}, {"env1_a", 0.35f}, {"env1_s", 0.84f},
    {"env1_r", 1.0f}, {"lfo2_shape", 1.0f}, {"lfo2_rate", 5.3f}, {"lfo2_fade", 1.0f}, {"mm2_src", 5.0f},
    {"mm2_dst", 1.0f}, {"mm2_amt", 0.009f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.19f},
    {"fx_sat_mix", 0.4f}, {"fx_rev_size", 0.49f}, {"fx_rev_mix", 0.19f}, {"analog", 0.45f},
};

// Vowel Motion
constexpr PresetValue kP179[] = {
    {"master_gain", -10.1f}, {"a_engine", 2.0f}, {"a_morph", 0.3f}, {"a_level", 0.75f},
    {"f1_cutoff", 3200.0f}, {"env1_a", 0.16f}, {"env1_s", 0.84f}, {"env1_r", 0.7f}, {"lfo1_shape", 0.0f},
    {"lfo1_rate", 0.5f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f}, {"mm2_src", 9.0f},
    {"mm2_dst", 4.0f}, {"mm2_amt", 0.27f}, {"mm3_src", 8.0f}, {"mm3_dst", 10.0f}, {"mm3_amt", 0.15f},
    {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.23f}, {"fx_rev_mix", 0.27f}, {"analog", 0.45f},
};

// Throat Singer
constexpr PresetValue kP180[] = {
    {"master_gain", -6.4f}, {"voice_mode", 2.0f}, {"a_engine", 5.0f}, {"a_morph", 0.15f}, {"b_morph", 0.16f},
    {"b_level", 0.2f}, {"f1_cutoff", 3300.0f}, {"env1_a", 0.15f}, {"env1_s", 0.83f}, {"env1_r", 0.6f},
    {"lfo1_shape", 1.0f}, {"lfo1_rate", 0.8f}, {"mm1_src", 4.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.1f},
    {"mm2_src", 9.0f}, {"mm2_dst", 4.0f}, {"mm2_amt", 0.27f}, {"mm2_curve", 1.0f}, {"mm13_src", 13.0f},
    {"mm13_dst", 4.0f}, {"mm13_amt", 0.4f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.32f},
    {"fx_sat_mix", 0.55f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.21f},
    {"fx_rev_size", 0.4f}, {"fx_rev_mix", 0.21f}, {"analog", 0.45f},
};

// Halo Voices
constexpr PresetValue kP181[] = {
    {"master_gain", -15.7f}, {"a_morph", 0.14f}, {"a_level", 0.6f}, {"b_engine", 5.0f}, {"b_morph", 0.5f},
    {"b_octave", -1.0f}, {"b_level", 0.4f}, {"f1_cutoff", 1800.0f}, {"env1_a", 0.21f}, {"env1_s", 0.88f},
    {"env1_r", 0.7f}, {"mm1_src", 9.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.34f}, {"mm2_src", 8.0f},
    {"mm2_dst", 10.0f}, {"mm2_amt", 0.18f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 0.0f},
    {"fx_sat_drive", 0.37f}, {"fx_rev_size", 0.5f}, {"fx_rev_mix", 0.15f}, {"analog", 0.45f},
};

// Kick Solid
constexpr PresetValue kP182[] = {
    {"master_gain", -10.6f}, {"a_morph", 0.0f}, {"a_octave", -1.0f}, {"a_retrig", 1.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 3300.0f}, {"env1_a", 0.0005f}, {"env1_d", 0.35f}, {"env1_s", 0.0f}, {"env1_r", 0.43f},
    {"env3_d", 0.045f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f}, {"mm1_amt", 0.45f},
    {"mm1_curve", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 4.0f}, {"fx_eq_high", 2.5f}, {"fx_comp_on", 1.0f},
    {"fx_rev_on", 0.0f},
};

// Kick Boom 909
constexpr PresetValue kP183[] = {
    {"master_gain", -10.9f}, {"a_morph", 0.0f}, {"a_retrig", 1.0f}, {"f1_on", 0.0f}, {"f1_type", 0.0f},
    {"env1_a", 0.0005f}, {"env1_d", 0.6f}, {"env1_s", 0.0f}, {"env1_vel", 0.3f}, {"env3_d", 0.06f},
    {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f}, {"mm1_amt", 0.5f}, {"mm1_curve", 1.0f},
    {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_eq_high", 1.5f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.3f}, {"fx_rev_on", 0.0f},
};

// Snare Synthetic
constexpr PresetValue kP184[] = {
    {"master_gain", -3.6f}, {"a_morph", 0.14f}, {"a_octave", 0.0f}, {"a_level", 0.65f}, {"a_retrig", 1.0f},
    {"noise_level", 0.6f}, {"noise_color", 0.3f}, {"f1_type", 0.0f}, {"f1_cutoff", 800.0f},
    {"env1_a", 0.0005f}, {"env1_d", 0.22f}, {"env1_s", 0.0f}, {"env3_d", 0.03f}, {"env3_s", 0.0f},
    {"mm1_src", 3.0f}, {"mm1_dst", 1.0f}, {"mm1_amt", 0.25f}, {"mm1_curve", 1.0f}, {"mm13_src", 13.0f},
    {"mm13_dst", 10.0f}, {"mm13_amt", 0.55f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 2.0f}, {"fx_eq_high", 1.0f},
    {"fx_comp_on", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.17f},
    {"fx_rev_on", 0.0f},
};

// Hat Tight
constexpr PresetValue kP185[] = {
    {"master_gain", 4.0f}, {"a_octave", 0.0f}, {"a_level", 0.05f}, {"a_retrig", 1.0f}, {"noise_level", 0.7f},
    {"f1_type", 3.0f}, {"f1_cutoff", 8000.0f}, {"env1_a", 0.0005f}, {"env1_d", 0.05f}, {"env1_s", 0.0f},
    {"env1_r", 0.13f}, {"env1_vel", 0.45f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", -3.0f}, {"fx_eq_high", 1.0f},
    {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.5f}, {"fx_rev_on", 0.0f},
};

// Hat Open Air
constexpr PresetValue kP186[] = {
    {"master_gain", 3.5f}, {"a_level", 0.05f}, {"a_retrig", 1.0f}, {"noise_level", 0.7f}, {"f1_type", 3.0f},
    {"f1_cutoff", 7000.0f}, {"env1_a", 0.0005f}, {"env1_s", 0.0f}, {"env1_r", 0.05f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.5f},
};

// Disco Tom
constexpr PresetValue kP187[] = {
    {"master_gain", -9.6f}, {"a_morph", 0.05f}, {"a_octave", -1.0f}, {"a_retrig", 1.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 5800.0f}, {"env1_a", 0.0005f}, {"env1_d", 0.4f}, {"env1_s", 0.0f}, {"env1_r", 0.12f},
    {"env1_vel", 0.55f}, {"env3_d", 0.15f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f},
    {"mm1_amt", 0.35f}, {"mm1_curve", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 4.0f}, {"fx_eq_high", 2.5f},
    {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.3f}, {"fx_rev_on", 0.0f},
};

// Zap Gun
constexpr PresetValue kP188[] = {
    {"master_gain", -4.7f}, {"a_morph", 0.29f}, {"a_octave", 0.0f}, {"a_retrig", 1.0f}, {"f1_type", 0.0f},
    {"f1_cutoff", 5000.0f}, {"env1_a", 0.0005f}, {"env1_d", 0.25f}, {"env1_s", 0.0f}, {"env1_r", 0.08f},
    {"env1_vel", 0.55f}, {"env3_d", 0.1f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f},
    {"mm1_amt", 0.9f}, {"mm1_curve", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", 3.0f}, {"fx_eq_high", 2.5f},
    {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.3f}, {"fx_rev_on", 0.0f},
};

// Blip Perc
constexpr PresetValue kP189[] = {
    {"master_gain", -1.5f}, {"a_engine", 8.0f}, {"a_morph", 0.3f}, {"a_ratio", 2.0f}, {"a_octave", 0.0f},
    {"a_retrig", 1.0f}, {"f1_cutoff", 1500.0f}, {"env1_a", 0.0005f}, {"env1_d", 0.12f}, {"env1_s", 0.0f},
    {"env1_r", 0.22f}, {"env3_d", 0.04f}, {"env3_s", 0.0f}, {"mm1_src", 3.0f}, {"mm1_dst", 1.0f},
    {"mm1_amt", 0.5f}, {"mm1_curve", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_eq_high", 2.5f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.45f},
};

// Metal Tick
constexpr PresetValue kP190[] = {
    {"master_gain", 2.0f}, {"a_engine", 8.0f}, {"a_morph", 0.7f}, {"a_ratio", 3.5f}, {"a_level", 0.65f},
    {"a_retrig", 1.0f}, {"ring_level", 0.5f}, {"f1_cutoff", 4500.0f}, {"env1_a", 0.0005f}, {"env1_d", 0.08f},
    {"env1_s", 0.0f}, {"env1_r", 0.32f}, {"mm1_src", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_amt", 0.6f},
    {"mm1_curve", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", -3.0f}, {"fx_eq_high", 3.0f}, {"fx_comp_on", 1.0f},
    {"fx_comp_amt", 0.4f},
};

// Crash Wash
constexpr PresetValue kP191[] = {
    {"master_gain", -5.9f}, {"a_octave", 0.0f}, {"a_level", 0.1f}, {"a_retrig", 1.0f}, {"noise_level", 0.6f},
    {"noise_color", 0.2f}, {"f1_type", 3.0f}, {"f1_cutoff", 4000.0f}, {"env1_a", 0.0005f}, {"env1_d", 2.5f},
    {"env1_s", 0.0f}, {"env1_r", 0.1f}, {"env1_vel", 0.35f}, {"fx_eq_on", 1.0f}, {"fx_eq_low", -3.0f},
    {"fx_eq_high", 3.0f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.45f}, {"fx_rev_on", 0.0f},
};

// The table that turns the separate value lists into an ordered bank. Each row gives the name, the
// category, the value list and its length, in that order. Row n points at the array with the same
// number, so row 0 is kP000 and row 191 is kP191. Nothing enforces that match: a row that names
// the wrong array still compiles and gives a preset another one's sound. A new preset needs both
// an array and a row, and a row inserted in the middle shifts the index of those after it.
// Categories are not contiguous: STRINGS and BRASS each appear in two separate runs.
constexpr PresetRow kRows[] = {
    {"Init", "INIT", kP000, std::size(kP000)},
    {"Sub Zero", "BASS", kP001, std::size(kP001)},
    {"Zennaway Therapy", "BASS", kP002, std::size(kP002)},
    {"Acid Tang", "BASS", kP003, std::size(kP003)},
    {"FM Knuckle", "BASS", kP004, std::size(kP004)},
    {"Wobble Court", "BASS", kP005, std::size(kP005)},
    {"Growler", "BASS", kP006, std::size(kP006)},
    {"Pluck Bass", "BASS", kP007, std::size(kP007)},
    {"Tube Funk", "BASS", kP008, std::size(kP008)},
    {"Neuro Fold", "BASS", kP009, std::size(kP009)},
    {"Low Rider", "BASS", kP010, std::size(kP010)},
    {"Dannefor Memory", "BASS", kP011, std::size(kP011)},
    {"Knock", "BASS", kP012, std::size(kP012)},
    {"Vexmoor Low", "BASS", kP013, std::size(kP013)},
    {"Dub Pressure", "BASS", kP014, std::size(kP014)},
    {"Saw Authority", "BASS", kP015, std::size(kP015)},
    {"Square One", "BASS", kP016, std::size(kP016)},
    {"Filthgate", "BASS", kP017, std::size(kP017)},
    {"Vox Throat", "BASS", kP018, std::size(kP018)},
    {"Bell Bottom", "BASS", kP019, std::size(kP019)},
    {"Driven Zennaway", "BASS", kP020, std::size(kP020)},
    {"Pump Royale", "BASS", kP021, std::size(kP021)},
    {"Cinema Sub", "BASS", kP022, std::size(kP022)},
    {"Click Machine", "BASS", kP023, std::size(kP023)},
    {"Supersaw Anthem", "LEAD", kP024, std::size(kP024)},
    {"Acid Alley", "LEAD", kP025, std::size(kP025)},
    {"FM Scream", "LEAD", kP026, std::size(kP026)},
    {"PWM Classic", "LEAD", kP027, std::size(kP027)},
    {"Chip Hero", "LEAD", kP028, std::size(kP028)},
    {"Vox Talker", "LEAD", kP029, std::size(kP029)},
    {"Glass Whistle", "LEAD", kP030, std::size(kP030)},
    {"Vexmoor Riot", "LEAD", kP031, std::size(kP031)},
    {"Soft Sine Song", "LEAD", kP032, std::size(kP032)},
    {"Drift King", "LEAD", kP033, std::size(kP033)},
    {"Power Fifth", "LEAD", kP034, std::size(kP034)},
    {"Formant Funk", "LEAD", kP035, std::size(kP035)},
    {"Evolver Solo", "LEAD", kP036, std::size(kP036)},
    {"Crushed Velvet", "LEAD", kP037, std::size(kP037)},
    {"Ring Leader", "LEAD", kP038, std::size(kP038)},
    {"Prophet Memory", "LEAD", kP039, std::size(kP039)},
    {"Laser Harpoon", "LEAD", kP040, std::size(kP040)},
    {"Octave Runner", "LEAD", kP041, std::size(kP041)},
    {"Neon Nights", "LEAD", kP042, std::size(kP042)},
    {"Grit Preacher", "LEAD", kP043, std::size(kP043)},
    {"Harmonix Flute", "LEAD", kP044, std::size(kP044)},
    {"Bend Sovereign", "LEAD", kP045, std::size(kP045)},
    {"Saturn V", "LEAD", kP046, std::size(kP046)},
    {"Last Encore", "LEAD", kP047, std::size(kP047)},
    {"Supersaw Cathedral", "PAD", kP048, std::size(kP048)},
    {"Velvet Dreams", "PAD", kP049, std::size(kP049)},
    {"Midnight Haze", "PAD", kP050, std::size(kP050)},
    {"Celestial Drift", "PAD", kP051, std::size(kP051)},
    {"Lo-Fi Nostalgia Pad", "PAD", kP052, std::size(kP052)},
    {"First Light", "PAD", kP053, std::size(kP053)},
    {"Choir Aether", "PAD", kP054, std::size(kP054)},
    {"Warm Blanket", "PAD", kP055, std::size(kP055)},
    {"Glass Cathedral", "PAD", kP056, std::size(kP056)},
    {"Dark Matter", "PAD", kP057, std::size(kP057)},
    {"Shimmer Veil", "PAD", kP058, std::size(kP058)},
    {"PWM Horizon", "PAD", kP059, std::size(kP059)},
    {"Fifth Element", "PAD", kP060, std::size(kP060)},
    {"Hollow Earth", "PAD", kP061, std::size(kP061)},
    {"Breath of Air", "PAD", kP062, std::size(kP062)},
    {"Cloud Nine", "PAD", kP063, std::size(kP063)},
    {"Submarine Pad", "PAD", kP064, std::size(kP064)},
    {"Digital Rain", "PAD", kP065, std::size(kP065)},
    {"Organ Dusk", "PAD", kP066, std::size(kP066)},
    {"Tape Memory", "PAD", kP067, std::size(kP067)},
    {"Aurora Borealis", "PAD", kP068, std::size(kP068)},
    {"Solemn Vows", "PAD", kP069, std::size(kP069)},
    {"Stutter Field", "PAD", kP070, std::size(kP070)},
    {"Wide Open Plains", "PAD", kP071, std::size(kP071)},
    {"Monolith", "PAD", kP072, std::size(kP072)},
    {"Vowel Drift", "PAD", kP073, std::size(kP073)},
    {"Frozen Lake", "PAD", kP074, std::size(kP074)},
    {"Analog Sunset", "PAD", kP075, std::size(kP075)},
    {"Ghost Harmonics", "PAD", kP076, std::size(kP076)},
    {"FM Kalimba", "PLUCK", kP077, std::size(kP077)},
    {"Ice Pick", "PLUCK", kP078, std::size(kP078)},
    {"Dance Floor Pluck", "PLUCK", kP079, std::size(kP079)},
    {"Koto Garden", "PLUCK", kP080, std::size(kP080)},
    {"Resonance Ping", "PLUCK", kP081, std::size(kP081)},
    {"Chiptune Chirp", "PLUCK", kP082, std::size(kP082)},
    {"Nylon Dream", "PLUCK", kP083, std::size(kP083)},
    {"Gamelan Drop", "PLUCK", kP084, std::size(kP084)},
    {"Rubber Band", "PLUCK", kP085, std::size(kP085)},
    {"Music Box Waltz", "PLUCK", kP086, std::size(kP086)},
    {"Bottle Cap", "PLUCK", kP087, std::size(kP087)},
    {"Harp of Gold", "PLUCK", kP088, std::size(kP088)},
    {"Pizzicato Pop", "PLUCK", kP089, std::size(kP089)},
    {"Toybox", "PLUCK", kP090, std::size(kP090)},
    {"Grit Stab", "PLUCK", kP091, std::size(kP091)},
    {"Night Market", "PLUCK", kP092, std::size(kP092)},
    {"Steel Tongue", "PLUCK", kP093, std::size(kP093)},
    {"Raindrop Etude", "PLUCK", kP094, std::size(kP094)},
    {"Velmaine Mk1", "KEYS", kP095, std::size(kP095)},
    {"DX Bell EP", "KEYS", kP096, std::size(kP096)},
    {"Dusty Tamsel", "KEYS", kP097, std::size(kP097)},
    {"DX Heaven", "KEYS", kP098, std::size(kP098)},
    {"Velvet EP", "KEYS", kP099, std::size(kP099)},
    {"Drawbar Service", "KEYS", kP100, std::size(kP100)},
    {"Rock Organ", "KEYS", kP101, std::size(kP101)},
    {"Funky Clav", "KEYS", kP102, std::size(kP102)},
    {"Tine Time", "KEYS", kP103, std::size(kP103)},
    {"Harpsi Court", "KEYS", kP104, std::size(kP104)},
    {"Glass Keys", "KEYS", kP105, std::size(kP105)},
    {"Lo-Fi Nostalgia", "KEYS", kP106, std::size(kP106)},
    {"House Piano Stab", "KEYS", kP107, std::size(kP107)},
    {"Celesta Night", "KEYS", kP108, std::size(kP108)},
    {"Tamsel Grit", "KEYS", kP109, std::size(kP109)},
    {"Square Comp Keys", "KEYS", kP110, std::size(kP110)},
    {"Pipe Dream", "KEYS", kP111, std::size(kP111)},
    {"Vibraphone Blue", "KEYS", kP112, std::size(kP112)},
    {"Accordion Street", "KEYS", kP113, std::size(kP113)},
    {"Tubular Gold", "BELLS", kP114, std::size(kP114)},
    {"Crystal Cavern", "BELLS", kP115, std::size(kP115)},
    {"Big Ben Calling", "BELLS", kP116, std::size(kP116)},
    {"Gamelan Temple", "BELLS", kP117, std::size(kP117)},
    {"Glassblower", "BELLS", kP118, std::size(kP118)},
    {"FM Cathedral", "BELLS", kP119, std::size(kP119)},
    {"Night Chimes", "BELLS", kP120, std::size(kP120)},
    {"Bronze Age", "BELLS", kP121, std::size(kP121)},
    {"Star Dust", "BELLS", kP122, std::size(kP122)},
    {"Cowbell County", "BELLS", kP123, std::size(kP123)},
    {"Prayer Bowl", "BELLS", kP124, std::size(kP124)},
    {"Carillon Run", "BELLS", kP125, std::size(kP125)},
    {"Trance Engine", "SEQ", kP126, std::size(kP126)},
    {"Acid Conveyor", "SEQ", kP127, std::size(kP127)},
    {"Chip Cascade", "SEQ", kP128, std::size(kP128)},
    {"Dream Sequence", "SEQ", kP129, std::size(kP129)},
    {"Sample Hold Me", "SEQ", kP130, std::size(kP130)},
    {"Trance Gate Choir", "SEQ", kP131, std::size(kP131)},
    {"Sidechain Dreams", "SEQ", kP132, std::size(kP132)},
    {"Wobble Walk", "SEQ", kP133, std::size(kP133)},
    {"Ratchet Works", "SEQ", kP134, std::size(kP134)},
    {"Morph Cycler", "SEQ", kP135, std::size(kP135)},
    {"Random Access", "SEQ", kP136, std::size(kP136)},
    {"Night Drive", "SEQ", kP137, std::size(kP137)},
    {"Pulse Width Runner", "SEQ", kP138, std::size(kP138)},
    {"Vox Looper", "SEQ", kP139, std::size(kP139)},
    {"Bell Carousel", "SEQ", kP140, std::size(kP140)},
    {"Slow Pan Galaxy", "SEQ", kP141, std::size(kP141)},
    {"Deep Space Drone", "ATMOS", kP142, std::size(kP142)},
    {"Solar Ascension", "ATMOS", kP143, std::size(kP143)},
    {"Abyss Gate", "ATMOS", kP144, std::size(kP144)},
    {"Winter Wind", "ATMOS", kP145, std::size(kP145)},
    {"Cave Painting", "ATMOS", kP146, std::size(kP146)},
    {"Static Bed", "ATMOS", kP147, std::size(kP147)},
    {"Scanner Sweep", "ATMOS", kP148, std::size(kP148)},
    {"Ghost Choir", "ATMOS", kP149, std::size(kP149)},
    {"Insect Kingdom", "ATMOS", kP150, std::size(kP150)},
    {"Riser 16 Bars", "ATMOS", kP151, std::size(kP151)},
    {"Fallout Shelter", "ATMOS", kP152, std::size(kP152)},
    {"Metal Garden", "ATMOS", kP153, std::size(kP153)},
    {"Heat Haze", "ATMOS", kP154, std::size(kP154)},
    {"Sub Rumbler", "ATMOS", kP155, std::size(kP155)},
    {"Solina Dream", "STRINGS", kP156, std::size(kP156)},
    {"Cinema Legato", "STRINGS", kP157, std::size(kP157)},
    {"Marcato Attack", "STRINGS", kP158, std::size(kP158)},
    {"Brass Mk2", "BRASS", kP159, std::size(kP159)},
    {"Funk Daps", "BRASS", kP160, std::size(kP160)},
    {"FM Blare", "BRASS", kP161, std::size(kP161)},
    {"Solina Sunrise", "STRINGS", kP162, std::size(kP162)},
    {"Chamber Dusk", "STRINGS", kP163, std::size(kP163)},
    {"Octave Section", "STRINGS", kP164, std::size(kP164)},
    {"Tape Strings", "STRINGS", kP165, std::size(kP165)},
    {"Pizzicato Section", "STRINGS", kP166, std::size(kP166)},
    {"String Machine 78", "STRINGS", kP167, std::size(kP167)},
    {"Brass Section", "BRASS", kP168, std::size(kP168)},
    {"Sforzando Hit", "BRASS", kP169, std::size(kP169)},
    {"Solo Horn Call", "BRASS", kP170, std::size(kP170)},
    {"Fanfare Stack", "BRASS", kP171, std::size(kP171)},
    {"Soft Flugel", "BRASS", kP172, std::size(kP172)},
    {"Marcato Power", "BRASS", kP173, std::size(kP173)},
    {"Choir Of One", "VOX", kP174, std::size(kP174)},
    {"Oohs and Aahs", "VOX", kP175, std::size(kP175)},
    {"Robot Diction", "VOX", kP176, std::size(kP176)},
    {"Whisper Network", "VOX", kP177, std::size(kP177)},
    {"Boy Soprano", "VOX", kP178, std::size(kP178)},
    {"Vowel Motion", "VOX", kP179, std::size(kP179)},
    {"Throat Singer", "VOX", kP180, std::size(kP180)},
    {"Halo Voices", "VOX", kP181, std::size(kP181)},
    {"Kick Solid", "DRUMS", kP182, std::size(kP182)},
    {"Kick Boom 909", "DRUMS", kP183, std::size(kP183)},
    {"Snare Synthetic", "DRUMS", kP184, std::size(kP184)},
    {"Hat Tight", "DRUMS", kP185, std::size(kP185)},
    {"Hat Open Air", "DRUMS", kP186, std::size(kP186)},
    {"Disco Tom", "DRUMS", kP187, std::size(kP187)},
    {"Zap Gun", "DRUMS", kP188, std::size(kP188)},
    {"Blip Perc", "DRUMS", kP189, std::size(kP189)},
    {"Metal Tick", "DRUMS", kP190, std::size(kP190)},
    {"Crash Wash", "DRUMS", kP191, std::size(kP191)},
};

} // namespace

// Converts plain constant rows into Preset objects, keeping the order of the rows and the order of
// the values inside each row. The caller must pass at least count readable rows, and each row's
// values pointer must cover its own count entries, because the lengths are taken on trust from the
// table. A count of zero returns an empty vector without reading rows at all. Identifiers and
// values are handed on as written, without a range or duplicate check, so the lists themselves
// have to keep those rules. An allocation failure leaves through the exception, and the partly
// built vector is destroyed on the way out.
std::vector<Preset> presetsFromRows(const PresetRow* rows, std::size_t count) {
    std::vector<Preset> out;
    // The final size is known, so one allocation serves the whole outer vector and no finished
    // preset has to be moved again while the bank grows. For the factory table this is 192 slots.
    // Only capacity is set here; the size stays zero until the push_back calls below.
    out.reserve(count);
    // The position in the result equals the position in the table, as no row is skipped or merged.
    // Code that refers to a preset by index therefore depends on the row order.
    for (std::size_t r = 0; r < count; ++r) {
        // A fresh object for every row, so no values can carry over from the preset before it.
        Preset p;
        p.name = rows[r].name;
        // The category is carried as the text in the row, so a misspelt one would become a
        // category of its own instead of raising an error.
        p.category = rows[r].category;
        // Sized from the row's own count, since the lists differ widely in length. The Init list
        // has a single entry, for example, while Sub Zero has 21.
        p.values.reserve(rows[r].count);
        // Only the values named in the list are added; an identifier that is missing stays missing
        // in the result and is not filled in here. Init, for example, yields just master_gain at
        // -12.4. Whatever applies a preset must therefore start from the schema defaults, or
        // parameters from the sound loaded before would remain in force. Switches and selectors
        // travel as floats like the rest, such as fx_rev_on at 0.0 or voice_mode at 2.0, because
        // an entry holds one number and no type.
        for (std::size_t k = 0; k < rows[r].count; ++k)
            p.values.emplace_back(rows[r].values[k].id, rows[r].values[k].value);
        // Moved instead of copied, so the value list just built changes owner without a second
        // allocation. After this line p must not be read again, and it goes out of scope at once.
        out.push_back(std::move(p));
    }
    // Returned by value, which hands the vector to the caller by move or with no copy at all. The
    // caller owns the result, and it does not depend on the local variables here.
    return out;
}

// Gives access to the one shared factory bank, which is built from kRows on the first call and
// reused on each later one. The first call allocates memory for every preset and can throw, so it
// belongs outside the audio thread; later calls only return the reference. The result is const
// because all callers see the same object, and anyone who wants to edit a preset must work on a
// copy.
const std::vector<Preset>& factoryPresets() {
    // A local static is initialised once, and the language makes other threads wait if they arrive
    // during that first call. If building the bank throws, it counts as not initialised and the
    // next call tries again. The rows are compile-time constants, so this also works when another
    // file's static initialiser calls it before main. Taking the count from the table with
    // std::size means that an added or removed row needs no change here.
    static const std::vector<Preset> bank = presetsFromRows(kRows, std::size(kRows));
    // The reference stays valid until static objects are destroyed at program exit, and because
    // the bank is never changed after it is built, pointers and indices into it stay valid as
    // long.
    return bank;
}

} // namespace tarnwick
