#include "Rounds.h"

#include <cstddef>
#include <string>
#include <utility>

#include "../engine/Schema.h"
namespace halvorin {
namespace review {

namespace {
struct Row {
    const char* name;
    const char* sound;
    const char* genres;
    const char* description;
    const Override* overrides;
    std::size_t count;
};

// 415 Glasshouse Morning
constexpr Override kList415[] = {
    {"a_detune", 14.0f}, {"a_engine", 15.0f}, {"a_level", 0.47f}, {"a_morph", 0.89f}, {"a_unison", 3.0f},
    {"a_width", 0.84f}, {"analog", 0.46f}, {"b_detune", 0.0f}, {"b_level", 0.33f}, {"b_morph", 0.5714286f},
    {"env1_a", 1.25f}, {"env1_d", 1.2f}, {"env1_r", 0.57f}, {"env1_s", 0.9f}, {"env1_vel", 0.34f},
    {"f1_cutoff", 3450.0f}, {"f1_key", 0.35f}, {"f1_res", 0.14f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.38f},
    {"fx_mod_mix", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.246f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.63f}, {"lfo1_rate", 0.25f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.34f}, {"lfo2_retrig", 0.0f},
    {"lfo2_shape", 6.0f}, {"mm1_amt", 0.09f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.06f},
    {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", -0.2f}, {"mm3_dst", 5.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.18f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.31f}, {"mm5_dst", 7.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 416 Tape Halo
constexpr Override kList416[] = {
    {"a_detune", 9.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 5.0f}, {"a_width", 0.5f},
    {"analog", 0.3f}, {"b_detune", 11.0f}, {"b_level", 0.3f}, {"b_morph", 0.14285715f}, {"b_unison", 2.0f},
    {"b_width", 0.6f}, {"env1_a", 0.66f}, {"env1_d", 1.61f}, {"env1_r", 0.89f}, {"env1_s", 0.9f},
    {"env1_vel", 0.31f}, {"env3_a", 2.95f}, {"env3_d", 2.0f}, {"env3_r", 0.61f}, {"env3_s", 0.84f},
    {"f1_cutoff", 2800.0f}, {"f1_key", 0.4f}, {"f1_res", 0.26f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.34f},
    {"fx_mod_mix", 0.26f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_mix", 0.21f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.36f}, {"fx_sat_mix", 0.53f}, {"fx_sat_on", 1.0f},
    {"lfo1_rate", 0.37f}, {"lfo1_retrig", 0.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.17f},
    {"mm1_dst", 19.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.13f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.27f}, {"mm3_dst", 4.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.24f}, {"mm4_dst", 4.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.4f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 417 Vowel Garden
constexpr Override kList417[] = {
    {"a_detune", 14.0f}, {"a_engine", 6.0f}, {"a_level", 0.6f}, {"a_morph", 0.58f}, {"a_unison", 3.0f},
    {"a_width", 0.82f}, {"analog", 0.6f}, {"b_detune", 5.0f}, {"b_level", 0.41f}, {"b_morph", 0.0f},
    {"b_unison", 3.0f}, {"env1_a", 0.5f}, {"env1_d", 1.41f}, {"env1_r", 0.41f}, {"env1_s", 0.94f},
    {"env1_vel", 0.37f}, {"f1_cutoff", 2850.0f}, {"f1_key", 0.35f}, {"f1_res", 0.24f}, {"f1_type", 2.0f},
    {"f2_cutoff", 1250.0f}, {"f2_on", 1.0f}, {"f2_res", 0.55f}, {"f2_type", 2.0f}, {"filter_routing", 1.0f},
    {"fx_eq_high", -1.0f}, {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 900.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.27f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 30.0f}, {"fx_rev_size", 0.53f},
    {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.2f}, {"lfo1_retrig", 0.0f}, {"master_gain", -10.5f},
    {"mm1_amt", 0.15f}, {"mm1_dst", 11.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.13f}, {"mm2_dst", 4.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", -0.09f}, {"mm3_dst", 5.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.25f},
    {"mm4_dst", 4.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.18f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
    {"noise_level", 0.05f}, {"fx_rev_on", 1.0f},
};

// 418 Shimmer Field
constexpr Override kList418[] = {
    {"a_detune", 5.0f}, {"a_engine", 13.0f}, {"a_level", 0.51f}, {"a_morph", 0.16f}, {"a_unison", 4.0f},
    {"a_width", 0.86f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_level", 0.29f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"env1_a", 0.21f}, {"env1_d", 1.2f}, {"env1_r", 0.6f}, {"env1_s", 0.93f},
    {"env1_vel", 0.3f}, {"f1_cutoff", 2400.0f}, {"f1_drive", 0.2f}, {"f1_key", 0.38f}, {"f1_res", 0.1f},
    {"f1_type", 0.0f}, {"fx_mod_depth", 0.36f}, {"fx_mod_mix", 0.45f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.34f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_shimmer", 0.3f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.29f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 1.0f}, {"master_gain", -11.5f}, {"mm1_amt", 0.42f},
    {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.19f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f},
    {"mm3_amt", 0.29f}, {"mm3_dst", 7.0f}, {"mm3_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 419 Undertow
constexpr Override kList419[] = {
    {"a_detune", 13.0f}, {"a_engine", 1.0f}, {"a_level", 0.45f}, {"a_morph", 0.88f}, {"a_octave", -1.0f},
    {"a_unison", 5.0f}, {"a_width", 0.75f}, {"analog", 0.36f}, {"b_detune", 13.0f}, {"b_engine", 11.0f},
    {"b_level", 0.3f}, {"b_morph", 0.9f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.5f},
    {"env1_a", 0.015f}, {"env1_d", 1.2f}, {"env1_r", 0.89f}, {"env1_s", 0.86f}, {"env1_vel", 0.3f},
    {"f1_cutoff", 1350.0f}, {"f1_key", 0.4f}, {"f1_res", 0.17f}, {"f1_type", 0.0f}, {"fx_eq_high", -1.0f},
    {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.48f}, {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.25f}, {"fx_rev_damp", 0.56f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_size", 0.68f}, {"lfo1_rate", 0.29f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 1.0f},
    {"lfo2_rate", 0.2f}, {"lfo2_retrig", 0.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.28f},
    {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.11f}, {"mm2_dst", 4.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.11f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.21f}, {"mm4_dst", 10.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.37f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 420 Reso Choir
constexpr Override kList420[] = {
    {"a_detune", 8.0f}, {"a_engine", 10.0f}, {"a_level", 0.63f}, {"a_morph", 0.42f}, {"a_pan", -0.55f},
    {"a_unison", 2.0f}, {"a_width", 0.68f}, {"analog", 0.22f}, {"b_detune", 3.0f}, {"b_engine", 10.0f},
    {"b_level", 0.3f}, {"b_morph", 0.66f}, {"b_pan", 0.55f}, {"b_unison", 2.0f}, {"b_width", 0.61f},
    {"env1_a", 0.77f}, {"env1_d", 1.2f}, {"env1_r", 0.89f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f},
    {"f1_on", 0.0f}, {"f2_cutoff", 110.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_mod_depth", 0.51f},
    {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_rev_damp", 0.67f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f},
    {"lfo1_rate", 0.22f}, {"lfo1_retrig", 0.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.26f},
    {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.25f}, {"mm2_dst", 5.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", -0.1f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 13.0f},
    {"mm4_src", 9.0f}, {"mm5_amt", 0.23f}, {"mm5_dst", 27.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 421 Whistling Ridge
constexpr Override kList421[] = {
    {"a_detune", 8.0f}, {"a_level", 0.55f}, {"a_morph", 0.14285715f}, {"a_unison", 3.0f}, {"a_width", 0.8f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_morph", 0.0f}, {"env1_a", 0.65f}, {"env1_d", 1.0f},
    {"env1_r", 0.756f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"f1_cutoff", 1500.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"f2_cutoff", 1050.0f}, {"f2_key", 1.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.88f}, {"f2_type", 2.0f}, {"filter_mix", 0.55f}, {"filter_routing", 2.0f},
    {"fx_eq_high", -1.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.55f},
    {"fx_rev_mix", 0.173f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.507f}, {"fx_rev_type", 2.0f},
    {"lfo1_rate", 0.5f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_fade", 1.2f},
    {"lfo2_rate", 4.6f}, {"mm1_amt", 0.035f}, {"mm1_dst", 11.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.012f},
    {"mm2_dst", 11.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.12f}, {"mm3_dst", 9.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.25f}, {"mm4_dst", 27.0f}, {"mm4_src", 8.0f}, {"mm5_amt", -0.25f}, {"mm5_dst", 13.0f},
    {"mm5_src", 9.0f}, {"noise_color", 0.85f}, {"noise_level", 0.55f}, {"fx_rev_on", 1.0f},
};

// 422 Octave Cathedral
constexpr Override kList422[] = {
    {"a_detune", 13.0f}, {"a_engine", 7.0f}, {"a_level", 0.57f}, {"a_morph", 0.06f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.5f}, {"b_detune", 11.0f}, {"b_engine", 7.0f}, {"b_level", 0.37f},
    {"b_morph", 1.0f}, {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 0.43f},
    {"env1_d", 1.22f}, {"env1_r", 0.46f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"f1_cutoff", 1800.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_shim_pitch", 2.0f}, {"fx_rev_shimmer", 0.25f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f},
    {"lfo1_rate", 0.07f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.31f}, {"lfo2_retrig", 0.0f},
    {"master_gain", -10.5f}, {"mm1_amt", 0.13f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.33f},
    {"mm2_dst", 14.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.19f}, {"mm3_dst", 7.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.28f}, {"mm4_dst", 12.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.34f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 423 Sync Horizon
constexpr Override kList423[] = {
    {"a_detune", 10.0f}, {"a_engine", 9.0f}, {"a_level", 0.7f}, {"a_morph", 0.08f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.27f}, {"b_detune", 0.0f}, {"b_level", 0.41f}, {"b_morph", 0.5714286f},
    {"env1_a", 0.44f}, {"env1_d", 1.13f}, {"env1_r", 0.89f}, {"env1_s", 0.9f}, {"env1_vel", 0.26f},
    {"env3_a", 1.2f}, {"env3_d", 0.61f}, {"env3_r", 1.0f}, {"env3_s", 0.7f}, {"f1_cutoff", 3700.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.3f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.45f}, {"fx_dly_lp", 4050.0f},
    {"fx_dly_mix", 0.13f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.45f},
    {"fx_mod_mix", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.21f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.62f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.61f},
    {"lfo1_rate", 0.1f}, {"lfo1_retrig", 0.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.6f}, {"mm1_dst", 4.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.0033f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.21f},
    {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.24f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.39f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 424 Bowed Glass
constexpr Override kList424[] = {
    {"a_detune", 17.0f}, {"a_engine", 3.0f}, {"a_level", 0.4f}, {"a_morph", 0.31f}, {"a_unison", 3.0f},
    {"analog", 0.27f}, {"b_detune", 3.0f}, {"b_engine", 15.0f}, {"b_level", 0.3f}, {"b_morph", 0.93f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 0.5f}, {"env1_d", 1.04f},
    {"env1_r", 0.89f}, {"env1_s", 0.9f}, {"env1_vel", 0.37f}, {"f1_cutoff", 3150.0f}, {"f1_key", 0.43f},
    {"f1_res", 0.4f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.53f}, {"fx_mod_mix", 0.34f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.31f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.47f}, {"lfo1_retrig", 0.0f}, {"lfo2_fade", 1.6f},
    {"lfo2_rate", 5.4f}, {"lfo2_shape", 1.0f}, {"master_gain", -12.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 6.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", -0.2f}, {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.14f},
    {"mm3_dst", 10.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.003f}, {"mm4_dst", 1.0f}, {"mm4_src", 5.0f},
    {"mm5_amt", -0.04f}, {"mm5_dst", 4.0f}, {"mm5_src", 10.0f}, {"mm6_amt", 0.27f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", 0.21f}, {"mm7_dst", 5.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 425 Velvet Static
constexpr Override kList425[] = {
    {"a_detune", 10.0f}, {"a_engine", 4.0f}, {"a_level", 0.59f}, {"a_morph", 0.85f}, {"a_unison", 4.0f},
    {"a_width", 0.68f}, {"analog", 0.46f}, {"b_detune", 0.0f}, {"b_level", 0.44f}, {"b_morph", 0.14285715f},
    {"env1_a", 0.74f}, {"env1_d", 1.23f}, {"env1_r", 0.8f}, {"env1_s", 0.88f}, {"env1_vel", 0.45f},
    {"f1_cutoff", 3050.0f}, {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.43f},
    {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.53f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 13.0f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.41f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.21f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"lfo2_mono", 1.0f}, {"lfo2_rate", 6.3f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -5.5f}, {"mm1_amt", 0.09f}, {"mm1_dst", 9.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.0009f},
    {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.08f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.25f}, {"mm4_dst", 5.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.31f}, {"mm5_dst", 10.0f},
    {"mm5_src", 9.0f}, {"noise_color", 0.61f}, {"noise_level", 0.03f}, {"fx_rev_on", 1.0f},
};

// 426 Pressure Sky
constexpr Override kList426[] = {
    {"a_detune", 6.0f}, {"a_level", 0.45f}, {"a_morph", 0.42857143f}, {"a_unison", 2.0f}, {"a_width", 0.76f},
    {"analog", 0.4f}, {"b_detune", 1.0f}, {"b_engine", 1.0f}, {"b_level", 0.3f}, {"b_morph", 0.78f},
    {"b_unison", 2.0f}, {"env1_a", 0.27f}, {"env1_d", 1.02f}, {"env1_r", 0.87f}, {"env1_s", 0.9f},
    {"env1_vel", 0.29f}, {"env2_a", 2.0f}, {"env2_d", 1.77f}, {"env2_r", 0.78f}, {"env2_s", 0.41f},
    {"env2_vel", 0.47f}, {"f1_cutoff", 3400.0f}, {"f1_env", 0.3f}, {"f1_key", 0.4f}, {"f1_res", 0.09f},
    {"fx_eq_low", -0.5f}, {"fx_eq_mid", -1.5f}, {"fx_eq_midf", 1650.0f}, {"fx_eq_on", 1.0f},
    {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 17.0f}, {"fx_rev_size", 0.6f}, {"lfo1_rate", 0.09f},
    {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.34f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -10.5f}, {"mm1_amt", 0.35f}, {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.07f},
    {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", -0.04f}, {"mm3_dst", 5.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.31f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.15f}, {"mm5_dst", 19.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 21.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.22f},
    {"mm7_dst", 7.0f}, {"mm7_src", 8.0f}, {"mm8_amt", 0.3f}, {"mm8_dst", 30.0f}, {"mm8_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 427 Harbor Lights
constexpr Override kList427[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.0f}, {"a_morph", 0.71f}, {"a_pan", 0.15f},
    {"analog", 0.49f}, {"b_detune", 4.0f}, {"b_morph", 0.0f}, {"b_unison", 4.0f}, {"b_width", 0.6f},
    {"env1_d", 1.18f}, {"env1_r", 0.72f}, {"env1_s", 0.95f}, {"env1_vel", 0.3f}, {"env2_a", 0.39f},
    {"env2_d", 2.04f}, {"env2_r", 0.79f}, {"env2_s", 0.15f}, {"env2_vel", 0.5f}, {"env3_a", 1.84f},
    {"env3_d", 0.2f}, {"env3_r", 0.7f}, {"env3_s", 0.89f}, {"f1_cutoff", 2400.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.21f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.47f}, {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.19f}, {"fx_rev_damp", 0.78f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_size", 0.63f}, {"lfo1_rate", 0.33f}, {"lfo1_retrig", 0.0f}, {"master_gain", -15.0f},
    {"mm1_amt", 0.85f}, {"mm1_dst", 6.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.55f}, {"mm2_dst", 7.0f},
    {"mm2_src", 3.0f}, {"mm3_amt", 0.06f}, {"mm3_dst", 10.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.19f},
    {"mm4_dst", 4.0f}, {"mm4_src", 11.0f}, {"mm5_amt", -0.2f}, {"mm5_dst", 25.0f}, {"mm5_src", 8.0f},
    {"mm6_amt", 0.3f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 428 Meridian
constexpr Override kList428[] = {
    {"a_engine", 15.0f}, {"a_level", 0.39f}, {"a_morph", 0.81f}, {"a_unison", 2.0f}, {"a_width", 0.9f},
    {"analog", 0.24f}, {"b_detune", 8.0f}, {"b_level", 0.3f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f},
    {"b_unison", 3.0f}, {"b_width", 0.73f}, {"env1_a", 0.54f}, {"env1_d", 1.2f}, {"env1_r", 0.57f},
    {"env1_s", 0.95f}, {"env1_vel", 0.2f}, {"f1_cutoff", 2400.0f}, {"f1_key", 0.25f}, {"f1_res", 0.25f},
    {"fx_eq_high", -2.5f}, {"fx_eq_low", 2.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.37f},
    {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.19f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.75f}, {"lfo1_rate", 0.2f}, {"lfo1_retrig", 0.0f},
    {"lfo2_rate", 0.09f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f}, {"master_gain", -10.5f},
    {"mm1_amt", 0.07f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.09f}, {"mm2_dst", 4.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.35f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.32f},
    {"mm4_dst", 4.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 429 Low Sun
constexpr Override kList429[] = {
    {"a_detune", 3.0f}, {"a_engine", 12.0f}, {"a_level", 0.56f}, {"a_morph", 0.72f}, {"a_unison", 3.0f},
    {"a_width", 0.89f}, {"b_detune", 11.0f}, {"b_engine", 7.0f}, {"b_level", 0.3f}, {"b_morph", 0.31f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.86f}, {"env1_a", 0.3f}, {"env1_d", 1.21f},
    {"env1_r", 0.74f}, {"env1_s", 0.95f}, {"env1_vel", 0.3f}, {"env2_a", 0.091f}, {"env2_d", 1.53f},
    {"env2_r", 0.9f}, {"env2_s", 0.7f}, {"env2_vel", 0.45f}, {"f1_cutoff", 2350.0f}, {"f1_env", 0.2f},
    {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"fx_eq_high", 1.5f}, {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.44f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 1.0f}, {"lfo1_rate", 0.23f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"lfo2_fade", 1.3f}, {"lfo2_rate", 4.8f}, {"lfo2_retrig", 0.0f}, {"master_gain", -14.0f},
    {"mm1_amt", 0.2f}, {"mm1_dst", 5.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", -0.07f}, {"mm3_dst", 5.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.15f},
    {"mm4_dst", 7.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.16f}, {"mm5_dst", 5.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 430 Fold Bloom
constexpr Override kList430[] = {
    {"a_detune", 8.0f}, {"a_engine", 11.0f}, {"a_level", 0.58f}, {"a_morph", 0.09f}, {"a_pan", -0.3f},
    {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.54f}, {"b_detune", 0.0f}, {"b_engine", 11.0f},
    {"b_level", 0.34f}, {"b_morph", 0.68f}, {"b_octave", -1.0f}, {"b_pan", 0.3f}, {"env1_a", 0.67f},
    {"env1_d", 1.2f}, {"env1_r", 0.65f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"env2_a", 0.77f},
    {"env2_d", 1.47f}, {"env2_r", 0.81f}, {"env2_s", 0.35f}, {"env2_vel", 0.49f}, {"f1_cutoff", 600.0f},
    {"f1_drive", 0.25f}, {"f1_env", 0.46f}, {"f1_key", 0.43f}, {"f1_res", 0.44f}, {"f1_type", 0.0f},
    {"fx_mod_depth", 0.44f}, {"fx_mod_mix", 0.34f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 21.0f}, {"fx_rev_size", 0.5f},
    {"fx_sat_drive", 0.26f}, {"fx_sat_mix", 0.51f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_rate", 0.07f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.11f},
    {"lfo2_shape", 6.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.45f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.14f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.07f}, {"mm3_dst", 5.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.14f}, {"mm4_dst", 19.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.15f},
    {"mm5_dst", 28.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 431 Thermal
constexpr Override kList431[] = {
    {"a_detune", 18.0f}, {"a_engine", 8.0f}, {"a_level", 0.6f}, {"a_morph", 0.08f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.38f}, {"b_engine", 8.0f}, {"b_level", 0.27f}, {"b_morph", 0.94f},
    {"b_octave", -1.0f}, {"b_ratio", 2.0f}, {"env1_a", 0.5f}, {"env1_d", 1.2f}, {"env1_r", 0.89f},
    {"env1_s", 0.9f}, {"env1_vel", 0.37f}, {"env2_a", 0.045f}, {"env2_d", 2.5f}, {"env2_r", 0.6f},
    {"env2_s", 0.51f}, {"env2_vel", 0.4f}, {"f1_cutoff", 1750.0f}, {"f1_key", 0.46f}, {"fx_rev_damp", 0.51f},
    {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f},
    {"fx_sat_drive", 0.38f}, {"fx_sat_mix", 0.16f}, {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.1f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"master_gain", -8.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 4.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.11f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f},
    {"mm3_dst", 5.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.16f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.26f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 432 Subaquatic
constexpr Override kList432[] = {
    {"a_detune", 8.0f}, {"a_level", 0.56f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 0.9f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_level", 0.22f}, {"b_morph", 0.0f}, {"b_octave", 1.0f},
    {"env1_a", 0.79f}, {"env1_d", 1.03f}, {"env1_r", 0.89f}, {"env1_s", 0.89f}, {"env1_vel", 0.27f},
    {"f1_cutoff", 2400.0f}, {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_eq_mid", 0.5f},
    {"fx_eq_midf", 2400.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.44f}, {"fx_mod_fb", 0.62f},
    {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f}, {"fx_mod_type", 2.0f},
    {"fx_rev_damp", 0.59f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 5.0f}, {"fx_rev_size", 0.6f},
    {"fx_sat_drive", 0.33f}, {"fx_sat_mix", 0.61f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 0.12f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.27f}, {"lfo2_retrig", 0.0f},
    {"lfo2_shape", 6.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.1f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.28f}, {"mm2_dst", 14.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.35f}, {"mm3_dst", 25.0f},
    {"mm3_src", 8.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 4.0f}, {"mm4_src", 9.0f}, {"noise_color", 0.68f},
    {"noise_level", 0.02f}, {"fx_rev_on", 1.0f},
};

// 433 Paper Lanterns
constexpr Override kList433[] = {
    {"a_detune", 8.0f}, {"a_engine", 14.0f}, {"a_level", 0.6f}, {"a_morph", 0.45f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.51f}, {"b_detune", 1.0f}, {"b_engine", 12.0f}, {"b_level", 0.25f},
    {"b_morph", 0.47f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 1.02f},
    {"env1_d", 1.2f}, {"env1_r", 0.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.37f}, {"f1_cutoff", 3650.0f},
    {"f1_key", 0.42f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.37f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.62f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f},
    {"lfo1_rate", 0.24f}, {"lfo1_retrig", 0.0f}, {"lfo2_fade", 1.0f}, {"lfo2_rate", 5.0f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.11f},
    {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.003f}, {"mm3_dst", 1.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.16f}, {"mm4_dst", 5.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.29f}, {"mm5_dst", 28.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 434 Sidechain Bloom
constexpr Override kList434[] = {
    {"a_detune", 9.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 0.9f},
    {"analog", 0.3f}, {"b_detune", 13.0f}, {"b_engine", 15.0f}, {"b_level", 0.3f}, {"b_morph", 0.31f},
    {"b_unison", 2.0f}, {"b_width", 0.61f}, {"env1_a", 0.5f}, {"env1_d", 1.22f}, {"env1_r", 0.38f},
    {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"f1_cutoff", 2800.0f}, {"f1_key", 0.34f}, {"f1_res", 0.05f},
    {"f1_type", 0.0f}, {"fx_comp_mix", 0.6f}, {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.55f},
    {"fx_mod_mix", 0.16f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.53f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 19.0f}, {"fx_rev_size", 0.52f},
    {"fx_sat_drive", 0.55f}, {"fx_sat_mix", 0.26f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 2.0f}, {"lfo1_sync", 5.0f}, {"master_gain", -19.5f},
    {"mm1_amt", -0.42f}, {"mm1_curve", 2.0f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", -0.3f},
    {"mm2_curve", 2.0f}, {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.17f}, {"mm3_dst", 4.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.11f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.28f},
    {"mm5_dst", 7.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.37f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 435 Ice Choir
constexpr Override kList435[] = {
    {"a_detune", 8.0f}, {"a_engine", 5.0f}, {"a_level", 0.6f}, {"a_morph", 0.31f}, {"a_unison", 2.0f},
    {"a_width", 0.82f}, {"analog", 0.29f}, {"b_detune", 3.0f}, {"b_engine", 2.0f}, {"b_level", 0.32f},
    {"b_morph", 0.23f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"env1_a", 0.51f}, {"env1_d", 1.28f},
    {"env1_r", 0.86f}, {"env1_s", 0.96f}, {"env1_vel", 0.24f}, {"f1_cutoff", 3650.0f}, {"f1_drive", 0.19f},
    {"f1_key", 0.4f}, {"f1_res", 0.09f}, {"f2_cutoff", 200.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"fx_eq_low", -2.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_mix", 0.28f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.32f}, {"fx_rev_damp", 0.42f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_shim_pitch", 1.0f}, {"fx_rev_shimmer", 0.18f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f},
    {"lfo1_rate", 0.07f}, {"lfo1_retrig", 0.0f}, {"lfo2_fade", 1.3f}, {"lfo2_rate", 5.2f},
    {"lfo2_retrig", 0.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.0028f}, {"mm1_dst", 1.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.22f},
    {"mm3_dst", 4.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.22f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.34f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 436 Felt Horizon
constexpr Override kList436[] = {
    {"a_detune", 6.0f}, {"a_level", 0.35f}, {"a_morph", 0.14285715f}, {"a_unison", 5.0f}, {"a_width", 0.92f},
    {"analog", 0.37f}, {"b_detune", 10.0f}, {"b_level", 0.28f}, {"b_morph", 0.0f}, {"b_unison", 3.0f},
    {"b_width", 0.6f}, {"env1_a", 0.64f}, {"env1_d", 1.51f}, {"env1_r", 0.89f}, {"env1_s", 0.86f},
    {"env1_vel", 0.3f}, {"f1_cutoff", 1750.0f}, {"f1_key", 0.34f}, {"f1_res", 0.1f}, {"fx_eq_high", -2.5f},
    {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.48f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.1f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.21f}, {"fx_rev_pre", 9.0f},
    {"fx_rev_size", 0.54f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.3f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.05f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"master_gain", -11.0f}, {"mm1_amt", 0.39f}, {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.14f},
    {"mm2_dst", 10.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 4.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.14f}, {"mm4_dst", 29.0f}, {"mm4_src", 9.0f}, {"sub_level", 0.12f}, {"fx_rev_on", 1.0f},
};

// 437 Copper Dawn
constexpr Override kList437[] = {
    {"a_detune", 11.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.43f}, {"a_unison", 4.0f},
    {"a_width", 0.9f}, {"analog", 0.3f}, {"b_detune", 10.0f}, {"b_engine", 12.0f}, {"b_level", 0.36f},
    {"b_morph", 0.54f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 0.99f},
    {"env1_d", 1.45f}, {"env1_r", 0.57f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"env2_a", 0.033f},
    {"env2_d", 1.79f}, {"env2_r", 0.73f}, {"env2_s", 0.34f}, {"env2_vel", 0.55f}, {"env3_a", 3.2f},
    {"env3_d", 0.83f}, {"env3_r", 0.39f}, {"env3_s", 1.0f}, {"f1_cutoff", 2400.0f}, {"f1_env", 0.4f},
    {"f1_key", 0.38f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"f2_cutoff", 150.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_rev_damp", 0.65f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_size", 0.68f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.39f}, {"fx_sat_mix", 0.36f},
    {"fx_sat_on", 1.0f}, {"lfo1_fade", 0.9f}, {"lfo1_rate", 5.0f}, {"lfo1_shape", 6.0f},
    {"master_gain", -16.5f}, {"mm1_amt", 0.5f}, {"mm1_dst", 4.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.25f},
    {"mm2_dst", 11.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.17f}, {"mm3_dst", 4.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.18f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 438 Granite Drift
constexpr Override kList438[] = {
    {"a_detune", 7.0f}, {"a_engine", 6.0f}, {"a_level", 0.63f}, {"a_morph", 0.61f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.31f}, {"b_detune", 0.0f}, {"b_level", 0.24f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"env1_a", 0.34f}, {"env1_d", 1.22f}, {"env1_r", 0.65f}, {"env1_s", 0.9f},
    {"env1_vel", 0.36f}, {"f1_cutoff", 2050.0f}, {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"fx_eq_high", -3.5f},
    {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.21f},
    {"fx_rev_pre", 16.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"fx_sat_mix", 0.26f},
    {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.23f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"lfo2_rate", 0.26f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f}, {"master_gain", -11.5f},
    {"mm1_amt", 0.25f}, {"mm1_dst", 15.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.09f}, {"mm2_dst", 4.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.18f}, {"mm3_dst", 15.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.22f},
    {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.28f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f},
    {"ring_level", 0.18f}, {"fx_rev_on", 1.0f},
};

// 439 Two Moons
constexpr Override kList439[] = {
    {"a_detune", 13.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.68f}, {"a_unison", 3.0f},
    {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.36f}, {"b_morph", 0.34f},
    {"b_octave", -1.0f}, {"env1_a", 0.68f}, {"env1_d", 1.2f}, {"env1_r", 0.89f}, {"env1_s", 0.95f},
    {"env1_vel", 0.25f}, {"f1_cutoff", 3100.0f}, {"f1_key", 0.37f}, {"f1_res", 0.49f}, {"f1_type", 0.0f},
    {"f2_cutoff", 4200.0f}, {"f2_key", 0.5f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"filter_routing", 2.0f},
    {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.44f}, {"fx_mod_mix", 0.28f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f}, {"fx_rev_damp", 0.66f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.65f}, {"lfo1_rate", 0.18f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.08f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.19f}, {"mm2_dst", 4.0f}, {"mm2_src", 8.0f}, {"mm3_amt", 0.16f}, {"mm3_dst", 4.0f},
    {"mm3_src", 9.0f}, {"mm4_amt", 0.23f}, {"mm4_dst", 28.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 440 Slow Negative
constexpr Override kList440[] = {
    {"a_detune", 8.0f}, {"a_engine", 1.0f}, {"a_level", 0.57f}, {"a_morph", 0.79f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.35f}, {"b_detune", 0.0f}, {"b_level", 0.26f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"env1_a", 0.62f}, {"env1_d", 1.2f}, {"env1_r", 0.88f}, {"env1_s", 0.88f},
    {"env1_vel", 0.25f}, {"env2_a", 0.11f}, {"env2_d", 2.17f}, {"env2_r", 1.0f}, {"env2_s", 0.42f},
    {"env2_vel", 0.46f}, {"env3_a", 2.32f}, {"env3_d", 0.7f}, {"env3_r", 0.1f}, {"env3_s", 0.83f},
    {"f1_cutoff", 2450.0f}, {"f1_env", 0.1f}, {"f1_key", 0.39f}, {"fx_dly_fb", 0.41f}, {"fx_dly_lp", 5000.0f},
    {"fx_dly_mix", 0.19f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_eq_low", 0.5f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 19.0f},
    {"fx_rev_size", 0.58f}, {"fx_sat_drive", 0.37f}, {"fx_sat_mix", 0.33f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.3f}, {"lfo1_retrig", 0.0f}, {"master_gain", -10.5f},
    {"mm1_amt", 0.4f}, {"mm1_curve", 1.0f}, {"mm1_dst", 6.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.06f},
    {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.29f}, {"mm3_dst", 4.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.16f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 441 Radio Garden
constexpr Override kList441[] = {
    {"a_detune", 7.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 0.83f},
    {"analog", 0.46f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.3f}, {"b_morph", 0.56f},
    {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"env1_a", 0.5f}, {"env1_d", 0.89f}, {"env1_r", 0.55f},
    {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"f1_cutoff", 2900.0f}, {"f1_key", 0.4f}, {"f1_res", 0.1f},
    {"f1_type", 0.0f}, {"f2_cutoff", 1400.0f}, {"f2_key", 0.3f}, {"f2_on", 1.0f}, {"f2_res", 0.4f},
    {"f2_type", 4.0f}, {"fx_mod_depth", 0.44f}, {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.36f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_size", 0.68f}, {"lfo1_rate", 0.08f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.43f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 1.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.15f},
    {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 11.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.07f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.23f}, {"mm4_dst", 27.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.4f}, {"mm5_dst", 27.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.23f},
    {"mm6_dst", 4.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 442 Hollow Hours
constexpr Override kList442[] = {
    {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_pan", -0.4f}, {"a_unison", 3.0f}, {"a_width", 0.73f},
    {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.23f}, {"b_morph", 0.17f}, {"b_octave", -1.0f},
    {"b_pan", 0.4f}, {"env1_a", 0.5f}, {"env1_d", 1.23f}, {"env1_r", 0.89f}, {"env1_s", 0.93f},
    {"env1_vel", 0.28f}, {"f1_cutoff", 2400.0f}, {"f1_key", 0.5f}, {"f1_res", 0.62f}, {"f1_type", 0.0f},
    {"f2_cutoff", 180.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.43f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 24.0f}, {"fx_rev_size", 0.58f},
    {"fx_rev_type", 2.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.22f}, {"lfo1_retrig", 0.0f},
    {"mm1_amt", 0.21f}, {"mm1_curve", 3.0f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", -0.4f},
    {"mm2_dst", 4.0f}, {"mm2_src", 10.0f}, {"mm3_amt", 0.32f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.17f}, {"mm4_dst", 27.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 443 Ember Room
constexpr Override kList443[] = {
    {"a_detune", 6.0f}, {"a_engine", 9.0f}, {"a_level", 0.32f}, {"a_morph", 0.27f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.3f}, {"b_detune", 8.0f}, {"b_engine", 7.0f}, {"b_level", 0.3f},
    {"b_morph", 0.93f}, {"b_unison", 2.0f}, {"env1_a", 0.69f}, {"env1_d", 1.2f}, {"env1_r", 0.58f},
    {"env1_s", 0.9f}, {"env1_vel", 0.38f}, {"env2_a", 0.34f}, {"env2_d", 1.3f}, {"env2_r", 0.7f},
    {"env2_s", 0.41f}, {"env2_vel", 0.51f}, {"f1_cutoff", 2750.0f}, {"f1_env", 0.15f}, {"f1_key", 0.4f},
    {"f1_res", 0.14f}, {"fx_dly_lp", 4050.0f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.36f},
    {"fx_mod_mix", 0.21f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.46f}, {"fx_sat_mix", 0.4f}, {"fx_sat_on", 1.0f},
    {"lfo1_rate", 0.06f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.15f}, {"lfo2_retrig", 0.0f},
    {"master_gain", -16.5f}, {"mm1_amt", 0.23f}, {"mm1_dst", 5.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.08f},
    {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.35f}, {"mm4_dst", 22.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 10.0f},
    {"mm5_src", 9.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 12.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 444 Frost Pattern
constexpr Override kList444[] = {
    {"a_detune", 10.0f}, {"a_engine", 3.0f}, {"a_level", 0.37f}, {"a_morph", 0.49f}, {"a_unison", 3.0f},
    {"a_width", 0.82f}, {"analog", 0.53f}, {"b_detune", 0.0f}, {"b_level", 0.25f}, {"b_morph", 0.0f},
    {"env1_a", 0.5f}, {"env1_d", 1.31f}, {"env1_r", 1.15f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f},
    {"f1_cutoff", 1800.0f}, {"f1_key", 0.37f}, {"fx_mod_depth", 0.53f}, {"fx_mod_mix", 0.37f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.21f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.64f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 2.1f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 5.0f}, {"lfo2_rate", 0.1f}, {"lfo2_retrig", 0.0f},
    {"master_gain", -10.5f}, {"mm1_amt", 0.5f}, {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.21f},
    {"mm2_dst", 4.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 4.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", -0.08f}, {"mm4_dst", 5.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.18f}, {"mm5_dst", 4.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 445 Lantern Tide
constexpr Override kList445[] = {
    {"a_detune", 7.0f}, {"a_engine", 1.0f}, {"a_level", 0.6f}, {"a_morph", 0.59f}, {"a_unison", 2.0f},
    {"analog", 0.35f}, {"b_detune", 9.0f}, {"b_engine", 13.0f}, {"b_morph", 0.51f}, {"b_octave", -1.0f},
    {"b_unison", 2.0f}, {"b_width", 1.0f}, {"env1_a", 0.2f}, {"env1_d", 0.98f}, {"env1_r", 0.89f},
    {"env1_s", 0.82f}, {"env1_vel", 0.3f}, {"env3_a", 2.32f}, {"env3_d", 0.94f}, {"env3_r", 0.51f},
    {"env3_s", 0.88f}, {"f1_cutoff", 2400.0f}, {"f1_drive", 0.12f}, {"f1_key", 0.47f}, {"f1_res", 0.16f},
    {"f1_type", 0.0f}, {"fx_eq_high", -1.5f}, {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.33f}, {"fx_mod_mix", 0.36f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f},
    {"fx_rev_damp", 0.44f}, {"fx_rev_mix", 0.2f}, {"fx_rev_shimmer", 0.22f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.37f}, {"fx_sat_mix", 0.85f}, {"fx_sat_on", 1.0f},
    {"lfo1_rate", 0.17f}, {"lfo1_retrig", 0.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.34f},
    {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.18f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.07f}, {"mm3_dst", 5.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 7.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.27f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.28f},
    {"mm6_dst", 28.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 446 Monsoon Window
constexpr Override kList446[] = {
    {"a_detune", 8.0f}, {"a_engine", 1.0f}, {"a_level", 0.23f}, {"a_morph", 0.52f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_level", 0.18f}, {"b_morph", 0.14285715f},
    {"env1_a", 0.47f}, {"env1_d", 0.3f}, {"env1_r", 0.86f}, {"env1_s", 0.94f}, {"env1_vel", 0.3f},
    {"f1_cutoff", 3000.0f}, {"f1_key", 0.38f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f},
    {"fx_dly_hp", 250.0f}, {"fx_dly_lp", 4550.0f}, {"fx_dly_mix", 0.24f}, {"fx_dly_on", 1.0f},
    {"fx_eq_high", -1.5f}, {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.44f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.66f}, {"fx_rev_type", 1.0f},
    {"fx_sat_mix", 0.38f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.06f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.36f}, {"lfo2_retrig", 0.0f},
    {"lfo2_shape", 6.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.11f}, {"mm1_dst", 9.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.06f}, {"mm2_dst", 9.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.11f}, {"mm3_dst", 4.0f},
    {"mm3_src", 8.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.14f},
    {"mm5_dst", 9.0f}, {"mm5_src", 9.0f}, {"noise_level", 0.1f}, {"fx_rev_on", 1.0f},
};

// 447 Cassette Choir
constexpr Override kList447[] = {
    {"a_detune", 4.0f}, {"a_engine", 5.0f}, {"a_level", 0.6f}, {"a_morph", 0.2f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.51f}, {"b_detune", 13.0f}, {"b_engine", 5.0f}, {"b_level", 0.3f},
    {"b_morph", 0.56f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.87f}, {"env1_a", 0.95f},
    {"env1_d", 0.85f}, {"env1_r", 0.58f}, {"env1_s", 1.0f}, {"env1_vel", 0.31f}, {"f1_cutoff", 5200.0f},
    {"f1_key", 0.33f}, {"f1_res", 0.13f}, {"fx_eq_high", -1.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.52f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.19f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.44f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.55f},
    {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.63f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 0.2f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"master_gain", -10.5f},
    {"mm1_amt", 0.003f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.13f}, {"mm2_dst", 4.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.16f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.14f},
    {"mm4_dst", 7.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.33f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
    {"noise_level", 0.04f}, {"fx_rev_on", 1.0f},
};

// 448 Solar Wind
constexpr Override kList448[] = {
    {"a_detune", 8.0f}, {"a_level", 0.15f}, {"a_morph", 0.2857143f}, {"a_unison", 7.0f}, {"a_width", 0.9f},
    {"analog", 0.22f}, {"b_detune", 10.0f}, {"b_morph", 0.0f}, {"b_unison", 2.0f}, {"b_width", 0.71f},
    {"env1_a", 0.81f}, {"env1_d", 1.2f}, {"env1_r", 0.89f}, {"env1_s", 0.86f}, {"env1_vel", 0.3f},
    {"f1_cutoff", 2400.0f}, {"f1_key", 0.4f}, {"f1_res", 0.37f}, {"f1_type", 3.0f}, {"f2_cutoff", 1800.0f},
    {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"filter_mix", 0.35f}, {"filter_routing", 2.0f},
    {"fx_eq_high", -2.0f}, {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.4f},
    {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.21f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 24.0f}, {"fx_rev_shimmer", 0.38f},
    {"fx_rev_size", 0.57f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.17f}, {"lfo1_retrig", 0.0f},
    {"master_gain", -16.0f}, {"mm1_amt", 0.05f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.12f},
    {"mm2_dst", 27.0f}, {"mm2_src", 8.0f}, {"mm3_amt", 0.28f}, {"mm3_dst", 29.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.16f}, {"mm4_dst", 11.0f}, {"mm4_src", 9.0f}, {"sub_level", 0.5f}, {"fx_rev_on", 1.0f},
};

// 449 Blue Ember
constexpr Override kList449[] = {
    {"a_detune", 20.0f}, {"a_engine", 8.0f}, {"a_level", 0.59f}, {"a_morph", 0.73f}, {"a_ratio", 3.53f},
    {"a_unison", 3.0f}, {"a_width", 0.88f}, {"analog", 0.49f}, {"b_detune", 0.0f}, {"b_level", 0.3f},
    {"b_morph", 0.14285715f}, {"env1_a", 0.5f}, {"env1_d", 1.8f}, {"env1_r", 0.7f}, {"env1_s", 0.9f},
    {"env1_vel", 0.34f}, {"f1_cutoff", 3550.0f}, {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"fx_eq_low", 0.5f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.41f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.37f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.28f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -15.5f}, {"mm1_amt", 0.09f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.0036f},
    {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.27f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.27f}, {"mm4_dst", 10.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 450 Night Bloom 808
constexpr Override kList450[] = {
    {"a_detune", 8.0f}, {"a_engine", 4.0f}, {"a_level", 0.6f}, {"a_morph", 0.95f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.31f}, {"b_detune", 13.0f}, {"b_level", 0.38f}, {"b_morph", 0.14285715f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.67f}, {"env1_a", 0.5f}, {"env1_d", 1.11f},
    {"env1_r", 0.79f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"env2_a", 0.085f}, {"env2_d", 1.76f},
    {"env2_r", 0.67f}, {"env2_s", 0.51f}, {"env2_vel", 0.45f}, {"f1_cutoff", 2350.0f}, {"f1_env", 0.35f},
    {"f1_key", 0.4f}, {"f1_res", 0.26f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.38f}, {"fx_dly_hp", 300.0f},
    {"fx_dly_lp", 3200.0f}, {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_eq_high", 0.5f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_mix", 0.42f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.14f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.58f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.434f}, {"fx_sat_mix", 0.57f},
    {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.06f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"lfo2_rate", 0.11f}, {"master_gain", -10.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 7.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.1f}, {"mm2_dst", 5.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.08f}, {"mm3_dst", 4.0f},
    {"mm3_src", 8.0f}, {"mm4_amt", 0.39f}, {"mm4_dst", 7.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 451 Chrome Fog
constexpr Override kList451[] = {
    {"a_detune", 8.0f}, {"a_engine", 15.0f}, {"a_level", 0.6f}, {"a_morph", 0.22f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.28f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.2857143f},
    {"env1_a", 0.5f}, {"env1_d", 1.2f}, {"env1_r", 0.77f}, {"env1_s", 0.91f}, {"env1_vel", 0.29f},
    {"f1_cutoff", 2400.0f}, {"f1_key", 0.36f}, {"f1_res", 0.31f}, {"fx_mod_depth", 0.48f},
    {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.56f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.46f}, {"fx_sat_mix", 0.42f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 3.0f}, {"lfo1_rate", 0.43f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.16f},
    {"lfo2_shape", 6.0f}, {"master_gain", -8.5f}, {"mm1_amt", 0.09f}, {"mm1_dst", 9.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.08f}, {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.21f}, {"mm3_dst", 28.0f},
    {"mm3_src", 8.0f}, {"mm4_amt", 0.27f}, {"mm4_dst", 10.0f}, {"mm4_src", 9.0f}, {"noise_color", 0.82f},
    {"fx_rev_on", 1.0f},
};

// 452 Parhelion
constexpr Override kList452[] = {
    {"a_engine", 11.0f}, {"a_level", 0.5f}, {"a_morph", 0.54f}, {"a_unison", 4.0f}, {"a_width", 0.9f},
    {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 11.0f}, {"b_level", 0.3f}, {"b_morph", 0.05f},
    {"b_octave", -1.0f}, {"env1_a", 0.66f}, {"env1_d", 1.26f}, {"env1_r", 0.89f}, {"env1_s", 0.96f},
    {"env1_vel", 0.3f}, {"f1_cutoff", 2400.0f}, {"f1_key", 0.28f}, {"f1_res", 0.26f}, {"f1_type", 0.0f},
    {"fx_eq_high", -1.5f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.51f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.72f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.08f},
    {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.35f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -10.5f}, {"mm1_amt", 0.16f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", -0.16f},
    {"mm2_dst", 5.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.06f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.42f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.29f}, {"mm5_dst", 6.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", -0.29f}, {"mm6_dst", 6.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 453 Organ Loft Haze
constexpr Override kList453[] = {
    {"a_detune", 13.0f}, {"a_engine", 7.0f}, {"a_level", 0.45f}, {"a_morph", 0.05f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.28f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.5f},
    {"b_morph", 0.67f}, {"b_octave", -1.0f}, {"env1_a", 0.76f}, {"env1_d", 1.46f}, {"env1_r", 0.81f},
    {"env1_s", 0.89f}, {"env1_vel", 0.3f}, {"f1_cutoff", 2400.0f}, {"f1_key", 0.39f}, {"f1_res", 0.1f},
    {"fx_mod_depth", 0.37f}, {"fx_mod_mix", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 18.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.27f}, {"fx_sat_mix", 0.4f},
    {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.43f}, {"lfo1_retrig", 0.0f},
    {"master_gain", -10.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.12f},
    {"mm2_dst", 9.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.32f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.14f}, {"mm4_dst", 5.0f}, {"mm4_src", 9.0f}, {"noise_color", 0.59f}, {"fx_rev_on", 1.0f},
};

// 454 Afterglow Reel
constexpr Override kList454[] = {
    {"a_detune", 8.0f}, {"a_engine", 9.0f}, {"a_level", 0.29f}, {"a_morph", 0.38f}, {"a_unison", 3.0f},
    {"analog", 0.3f}, {"b_detune", 5.0f}, {"b_level", 0.43f}, {"b_morph", 0.2857143f}, {"b_octave", 1.0f},
    {"b_unison", 2.0f}, {"env1_a", 0.5f}, {"env1_d", 1.2f}, {"env1_r", 0.12f}, {"env1_vel", 0.3f},
    {"env2_a", 0.01f}, {"env2_d", 1.67f}, {"env2_r", 0.8f}, {"env2_s", 0.46f}, {"env2_vel", 0.45f},
    {"f1_cutoff", 3000.0f}, {"f1_env", 0.3f}, {"f1_key", 0.38f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.28f},
    {"fx_dly_lp", 3950.0f}, {"fx_dly_mix", 0.16f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_eq_high", -2.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 19.0f}, {"fx_rev_size", 0.54f}, {"lfo1_rate", 0.4f},
    {"lfo1_retrig", 0.0f}, {"master_gain", -13.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.17f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 4.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.15f},
    {"mm5_dst", 12.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 455 Neon Tether
constexpr Override kList455[] = {
    {"a_detune", 7.0f}, {"a_engine", 9.0f}, {"a_level", 0.69f}, {"a_morph", 0.32f}, {"a_retrig", 1.0f},
    {"a_unison", 3.0f}, {"a_width", 1.0f}, {"analog", 0.13f}, {"b_detune", 0.0f}, {"b_level", 0.41f},
    {"b_morph", 0.0f}, {"env1_a", 0.013f}, {"env1_d", 0.44f}, {"env1_r", 0.22f}, {"env1_s", 0.87f},
    {"env1_vel", 0.47f}, {"env2_a", 0.017f}, {"env2_d", 0.28f}, {"env2_r", 0.2f}, {"env2_s", 0.16f},
    {"env2_vel", 0.9f}, {"f1_cutoff", 5450.0f}, {"f1_drive", 0.37f}, {"f1_env", 0.24f}, {"f1_key", 0.4f},
    {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 4550.0f}, {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.42f}, {"fx_rev_pre", 5.0f}, {"fx_rev_size", 0.46f},
    {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.53f}, {"fx_sat_on", 1.0f}, {"lfo1_fade", 0.65f},
    {"lfo1_rate", 5.2f}, {"master_gain", -12.5f}, {"mm1_amt", 0.0038f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.13f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.21f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.26f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 456 Growl Wire
constexpr Override kList456[] = {
    {"a_detune", 7.0f}, {"a_engine", 9.0f}, {"a_level", 0.65f}, {"a_morph", 0.41f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.25f}, {"b_detune", 3.0f}, {"b_engine", 9.0f}, {"b_level", 0.39f},
    {"b_morph", 0.87f}, {"b_octave", -1.0f}, {"b_unison", 3.0f}, {"env1_a", 0.063f}, {"env1_d", 0.3f},
    {"env1_r", 0.13f}, {"env1_s", 0.81f}, {"env1_vel", 0.48f}, {"env2_a", 0.023f}, {"env2_d", 0.16f},
    {"env2_r", 0.23f}, {"env2_s", 0.19f}, {"env2_vel", 0.58f}, {"f1_cutoff", 3000.0f}, {"f1_env", 0.22f},
    {"f1_key", 0.4f}, {"f1_res", 0.29f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.28f}, {"fx_dly_lp", 6000.0f},
    {"fx_dly_mix", 0.19f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_mod_depth", 0.54f},
    {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.4f}, {"fx_rev_mix", 0.22f},
    {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.47f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.47f},
    {"fx_sat_mix", 0.74f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.33f},
    {"master_gain", -13.5f}, {"mm1_amt", 0.22f}, {"mm1_dst", 5.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.19f},
    {"mm2_dst", 6.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.13f}, {"mm3_dst", 10.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", -0.08f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 12.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.45f}, {"mm6_dst", 4.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.3f},
    {"mm7_dst", 5.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 457 Alto After Hours
constexpr Override kList457[] = {
    {"a_detune", 0.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.72f}, {"analog", 0.3f},
    {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.35f}, {"b_morph", 0.36f}, {"b_octave", 1.0f},
    {"env1_a", 0.07f}, {"env1_d", 0.3f}, {"env1_r", 0.16f}, {"env1_s", 0.87f}, {"env1_vel", 0.5f},
    {"env2_a", 0.004f}, {"env2_d", 0.26f}, {"env2_r", 0.2f}, {"env2_s", 0.18f}, {"env2_vel", 0.62f},
    {"env3_a", 0.002f}, {"env3_d", 0.17f}, {"env3_r", 0.15f}, {"env3_s", 0.0f}, {"f1_cutoff", 3000.0f},
    {"f1_drive", 0.57f}, {"f1_key", 0.55f}, {"f1_res", 0.14f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.29f},
    {"fx_dly_lp", 3600.0f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_eq_mid", 1.5f},
    {"fx_eq_midf", 1400.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.49f}, {"fx_mod_mix", 0.25f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.12f},
    {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.27f},
    {"fx_sat_mix", 0.55f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.46f},
    {"lfo1_rate", 5.5f}, {"lfo1_shape", 6.0f}, {"master_gain", -13.5f}, {"mm1_amt", -0.02f},
    {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 9.0f}, {"mm2_src", 3.0f},
    {"mm3_amt", 0.24f}, {"mm3_dst", 5.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 4.0f},
    {"mm4_src", 3.0f}, {"mm5_amt", 0.0032f}, {"mm5_dst", 1.0f}, {"mm5_src", 4.0f}, {"mm6_amt", 0.14f},
    {"mm6_dst", 4.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.23f}, {"mm7_dst", 10.0f}, {"mm7_src", 8.0f},
    {"mm8_amt", 0.19f}, {"mm8_dst", 5.0f}, {"mm8_src", 9.0f}, {"noise_color", 0.4f}, {"fx_rev_on", 1.0f},
};

// 458 Bazaar Reed
constexpr Override kList458[] = {
    {"a_detune", 7.0f}, {"a_engine", 12.0f}, {"a_level", 0.65f}, {"a_morph", 0.16f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_fine", 6.0f},
    {"b_level", 0.43f}, {"b_morph", 0.57f}, {"env1_a", 0.03f}, {"env1_r", 0.16f}, {"env1_vel", 0.5f},
    {"env2_a", 0.018f}, {"env2_d", 0.2f}, {"env2_r", 0.2f}, {"env2_vel", 0.4f}, {"env3_a", 0.002f},
    {"env3_d", 0.13f}, {"env3_r", 0.05f}, {"env3_s", 0.0f}, {"f1_cutoff", 6200.0f}, {"f1_key", 0.5f},
    {"f1_res", 0.14f}, {"f1_type", 2.0f}, {"f2_cutoff", 2800.0f}, {"f2_env", 0.2f}, {"f2_on", 1.0f},
    {"f2_res", 0.19f}, {"f2_type", 0.0f}, {"fx_dly_lp", 4250.0f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 1400.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.2f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_rev_mix", 0.12f}, {"fx_rev_size", 0.42f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.45f},
    {"fx_sat_mix", 0.69f}, {"fx_sat_on", 1.0f}, {"lfo1_fade", 0.5f}, {"lfo1_rate", 6.0f}, {"lfo2_rate", 5.4f},
    {"lfo2_shape", 6.0f}, {"master_gain", -13.5f}, {"mm1_amt", -0.02f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.9f}, {"mm2_dst", 7.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.1f}, {"mm3_dst", 11.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.0061f}, {"mm4_dst", 1.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.0025f},
    {"mm5_dst", 1.0f}, {"mm5_src", 5.0f}, {"mm6_amt", 0.08f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f},
    {"mm7_amt", 0.29f}, {"mm7_dst", 6.0f}, {"mm7_src", 8.0f}, {"mm8_amt", 0.5f}, {"mm8_dst", 16.0f},
    {"mm8_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 459 Brass Knuckle
constexpr Override kList459[] = {
    {"a_detune", 5.0f}, {"a_engine", 12.0f}, {"a_level", 0.65f}, {"a_morph", 0.67f}, {"a_unison", 2.0f},
    {"a_width", 0.66f}, {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.35f},
    {"b_morph", 0.07f}, {"env1_a", 0.09f}, {"env1_d", 0.61f}, {"env1_r", 0.16f}, {"env1_s", 0.69f},
    {"env1_vel", 0.55f}, {"env2_a", 0.006f}, {"env2_d", 0.37f}, {"env2_r", 0.22f}, {"env2_s", 0.55f},
    {"env2_vel", 0.57f}, {"env3_a", 0.002f}, {"env3_d", 0.13f}, {"env3_r", 0.092f}, {"env3_s", 0.0f},
    {"f1_cutoff", 6050.0f}, {"f1_env", 0.12f}, {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.34f},
    {"fx_dly_lp", 4000.0f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_mod_depth", 0.55f}, {"fx_mod_mix", 0.26f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.12f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f},
    {"fx_sat_mix", 0.3f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.5f},
    {"lfo1_rate", 5.8f}, {"master_gain", -15.5f}, {"mm1_amt", -0.02f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.06f}, {"mm2_dst", 5.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.0076f}, {"mm3_dst", 1.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.1f}, {"mm4_dst", 6.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.05f},
    {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.0072f}, {"mm6_dst", 1.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.35f}, {"mm7_dst", 16.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 460 Quorvel Finch
constexpr Override kList460[] = {
    {"a_detune", 0.0f}, {"a_engine", 11.0f}, {"a_level", 0.59f}, {"a_morph", 0.85f}, {"a_retrig", 1.0f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.31f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f},
    {"env1_a", 0.041f}, {"env1_d", 0.35f}, {"env1_r", 0.22f}, {"env1_s", 0.87f}, {"env1_vel", 0.5f},
    {"env2_a", 0.008f}, {"env2_d", 0.47f}, {"env2_r", 0.19f}, {"env2_s", 0.29f}, {"env2_vel", 0.64f},
    {"f1_cutoff", 2900.0f}, {"f1_key", 0.32f}, {"f1_res", 0.46f}, {"fx_dly_fb", 0.24f},
    {"fx_dly_lp", 5300.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_mod_depth", 0.42f}, {"fx_mod_mix", 0.18f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.36f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 11.0f}, {"fx_rev_size", 0.66f},
    {"lfo1_fade", 0.46f}, {"lfo1_rate", 5.1f}, {"mm1_amt", 0.26f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.0034f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.18f},
    {"mm5_dst", 12.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.33f}, {"mm6_dst", 4.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 461 Talkbox Avenue
constexpr Override kList461[] = {
    {"a_detune", 10.0f}, {"a_level", 0.63f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 0.82f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.33f}, {"b_morph", 0.0f}, {"b_octave", 1.0f},
    {"env1_a", 0.032f}, {"env1_d", 0.44f}, {"env1_r", 0.3f}, {"env1_s", 0.72f}, {"env1_vel", 0.55f},
    {"env2_a", 0.004f}, {"env2_d", 0.31f}, {"env2_r", 0.2f}, {"env2_s", 0.31f}, {"env2_vel", 0.68f},
    {"f1_cutoff", 3000.0f}, {"f1_drive", 0.56f}, {"f1_key", 0.2f}, {"f1_type", 2.0f}, {"f2_cutoff", 900.0f},
    {"f2_env", 0.25f}, {"f2_key", 0.43f}, {"f2_on", 1.0f}, {"f2_res", 0.6f}, {"f2_type", 2.0f},
    {"filter_routing", 1.0f}, {"fx_dly_fb", 0.38f}, {"fx_dly_lp", 3000.0f}, {"fx_dly_mix", 0.14f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.13f},
    {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.46f}, {"fx_rev_type", 1.0f}, {"lfo1_fade", 0.35f},
    {"lfo1_rate", 5.5f}, {"master_gain", -12.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 10.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.3f}, {"mm2_dst", 11.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 27.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.0015f}, {"mm4_dst", 1.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.12f},
    {"mm5_dst", 11.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 462 Far Whistler
constexpr Override kList462[] = {
    {"a_detune", 7.0f}, {"a_level", 0.72f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_morph", 0.0f}, {"b_octave", 1.0f}, {"env1_a", 0.04f},
    {"env1_d", 0.38f}, {"env1_r", 0.16f}, {"env1_s", 0.81f}, {"env1_vel", 0.5f}, {"env3_a", 0.002f},
    {"env3_d", 0.12f}, {"env3_r", 0.12f}, {"env3_s", 0.0f}, {"f1_cutoff", 1550.0f}, {"f1_key", 0.55f},
    {"f1_res", 0.15f}, {"f1_type", 0.0f}, {"f2_cutoff", 1400.0f}, {"f2_key", 1.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.93f}, {"f2_type", 2.0f}, {"filter_mix", 0.4f}, {"filter_routing", 2.0f},
    {"fx_dly_fb", 0.33f}, {"fx_dly_lp", 5500.0f}, {"fx_dly_mix", 0.08f}, {"fx_dly_on", 1.0f},
    {"fx_mod_depth", 0.34f}, {"fx_mod_mix", 0.27f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.16f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.1f}, {"fx_rev_type", 2.0f}, {"fx_sat_mix", 0.5f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.5f}, {"lfo1_rate", 4.6f}, {"lfo2_rate", 5.0f},
    {"lfo2_shape", 6.0f}, {"master_gain", -4.0f}, {"mm1_amt", 0.0089f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.0025f}, {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 27.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.16f},
    {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.27f}, {"mm6_dst", 22.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.26f}, {"mm7_dst", 4.0f}, {"mm7_src", 9.0f}, {"mm8_amt", -0.012f}, {"mm8_dst", 1.0f},
    {"mm8_src", 3.0f}, {"noise_color", 0.5f}, {"noise_level", 0.3f}, {"fx_rev_on", 1.0f},
};

// 463 Vacuum Tube Theremin
constexpr Override kList463[] = {
    {"a_detune", 15.0f}, {"a_level", 0.65f}, {"a_morph", 0.5714286f}, {"a_unison", 2.0f}, {"a_width", 1.0f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.38f}, {"b_morph", 0.7f},
    {"b_octave", -1.0f}, {"env1_a", 0.006f}, {"env1_d", 1.0f}, {"env1_r", 0.15f}, {"env1_s", 0.87f},
    {"env1_vel", 0.5f}, {"f1_cutoff", 3000.0f}, {"f1_key", 0.4f}, {"f1_res", 0.14f}, {"fx_dly_fb", 0.27f},
    {"fx_dly_lp", 5550.0f}, {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_mod_depth", 0.49f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.27f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.5f}, {"fx_sat_drive", 0.53f},
    {"fx_sat_mix", 0.58f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"glide", 0.14f}, {"lfo1_fade", 0.5f},
    {"lfo1_rate", 5.7f}, {"master_gain", -13.5f}, {"mm1_amt", 0.0068f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.23f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.18f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.012f}, {"mm4_dst", 1.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.23f},
    {"mm5_dst", 4.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.35f}, {"mm6_dst", 16.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 464 Twin Pulse Alley
constexpr Override kList464[] = {
    {"a_detune", 7.0f}, {"a_level", 0.65f}, {"a_morph", 0.5714286f}, {"a_pan", -0.6f}, {"a_unison", 2.0f},
    {"a_width", 0.86f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.5714286f},
    {"b_pan", 0.6f}, {"env1_a", 0.009f}, {"env1_r", 0.16f}, {"env1_s", 0.87f}, {"env1_vel", 0.48f},
    {"f1_cutoff", 3300.0f}, {"f1_key", 0.45f}, {"f1_res", 0.32f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_lp", 5050.0f}, {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_mod_depth", 0.42f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.5f},
    {"fx_rev_damp", 0.48f}, {"fx_rev_mix", 0.12f}, {"fx_rev_size", 0.46f}, {"lfo1_rate", 0.25f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 4.0f}, {"lfo2_rate", 0.5f}, {"lfo2_retrig", 0.0f},
    {"lfo3_fade", 0.6f}, {"lfo3_rate", 5.5f}, {"master_gain", -17.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 4.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 5.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.09f},
    {"mm3_dst", 10.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.0035f}, {"mm4_dst", 1.0f}, {"mm4_src", 6.0f},
    {"mm5_amt", 0.17f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.11f}, {"mm6_dst", 5.0f},
    {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 465 Rave Archive
constexpr Override kList465[] = {
    {"a_detune", 24.0f}, {"a_level", 0.6f}, {"a_morph", 0.5714286f}, {"a_unison", 5.0f}, {"a_width", 1.0f},
    {"analog", 0.3f}, {"b_detune", 18.0f}, {"b_level", 0.45f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f},
    {"b_unison", 3.0f}, {"b_width", 0.8f}, {"env1_a", 0.006f}, {"env1_d", 0.5f}, {"env1_s", 0.9f},
    {"env1_vel", 0.4f}, {"env3_a", 0.002f}, {"env3_d", 0.38f}, {"env3_r", 0.2f}, {"env3_s", 0.0f},
    {"f1_cutoff", 4200.0f}, {"f1_key", 0.35f}, {"f1_res", 0.15f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.6f},
    {"fx_mod_mix", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.45f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.12f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.5f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_rate", 3.4f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 1.0f}, {"master_gain", -16.0f}, {"mm1_amt", 0.06f}, {"mm1_curve", 1.0f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.16f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", -0.08f},
    {"mm3_dst", 1.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.1f}, {"mm4_dst", 19.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.15f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"fx_rev_on", 1.0f},
};

// 466 Glass Dialect
constexpr Override kList466[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.7f}, {"a_morph", 0.18f}, {"a_ratio", 3.0f},
    {"a_retrig", 1.0f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.55f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.53f}, {"env1_r", 0.16f}, {"env1_s", 0.85f},
    {"env1_vel", 0.62f}, {"env2_a", 0.019f}, {"env2_d", 0.29f}, {"env2_r", 0.2f}, {"env2_s", 0.13f},
    {"env2_vel", 0.76f}, {"f1_cutoff", 5350.0f}, {"f1_drive", 0.18f}, {"f1_key", 0.4f}, {"f1_res", 0.39f},
    {"f1_type", 0.0f}, {"fx_dly_fb", 0.42f}, {"fx_dly_lp", 5400.0f}, {"fx_dly_mix", 0.13f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.11f},
    {"fx_rev_pre", 25.0f}, {"fx_rev_size", 0.51f}, {"fx_sat_drive", 0.7f}, {"fx_sat_mix", 0.48f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.5f}, {"lfo1_rate", 4.7f},
    {"master_gain", -13.5f}, {"mm1_amt", 0.55f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.0084f},
    {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.07f}, {"mm3_dst", 6.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.0093f}, {"mm4_dst", 1.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.08f}, {"mm5_dst", 23.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 467 Operator Brass
constexpr Override kList467[] = {
    {"a_detune", 3.0f}, {"a_engine", 8.0f}, {"a_level", 0.65f}, {"a_morph", 0.21f}, {"a_retrig", 1.0f},
    {"a_unison", 2.0f}, {"a_width", 0.81f}, {"analog", 0.21f}, {"b_detune", 0.0f}, {"b_engine", 8.0f},
    {"b_level", 0.43f}, {"b_morph", 0.19f}, {"b_octave", -1.0f}, {"b_ratio", 2.0f}, {"env1_a", 0.013f},
    {"env1_d", 0.3f}, {"env1_r", 0.16f}, {"env1_s", 0.87f}, {"env1_vel", 0.5f}, {"env2_a", 0.01f},
    {"env2_d", 0.34f}, {"env2_r", 0.3f}, {"env2_s", 0.35f}, {"env2_vel", 0.74f}, {"f1_cutoff", 7400.0f},
    {"f1_key", 0.49f}, {"fx_dly_fb", 0.31f}, {"fx_dly_lp", 4000.0f}, {"fx_dly_mix", 0.15f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.75f}, {"fx_mod_mix", 0.28f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.36f}, {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.12f},
    {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.5f}, {"fx_sat_mix", 0.47f},
    {"fx_sat_on", 1.0f}, {"lfo1_fade", 0.63f}, {"lfo1_rate", 5.4f}, {"master_gain", -9.5f}, {"mm1_amt", 0.3f},
    {"mm1_dst", 5.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.0046f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.2f}, {"mm3_dst", 23.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.12f}, {"mm4_dst", 4.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.38f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 468 Cartridge Hero
constexpr Override kList468[] = {
    {"a_detune", 7.0f}, {"a_engine", 4.0f}, {"a_level", 0.69f}, {"a_morph", 0.82f}, {"a_pan", -0.4f},
    {"a_retrig", 1.0f}, {"a_unison", 3.0f}, {"a_width", 0.4f}, {"analog", 0.25f}, {"b_detune", 0.0f},
    {"b_level", 0.35f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f}, {"b_pan", 0.4f}, {"b_retrig", 1.0f},
    {"env1_a", 0.004f}, {"env1_d", 0.31f}, {"env1_r", 0.14f}, {"env1_s", 0.78f}, {"env1_vel", 0.49f},
    {"f1_cutoff", 1750.0f}, {"f1_key", 0.27f}, {"f1_res", 0.14f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.27f},
    {"fx_dly_lp", 4450.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f},
    {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.14f}, {"fx_sat_mix", 0.66f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 3.0f}, {"lfo1_fade", 0.41f}, {"lfo1_rate", 6.3f}, {"lfo2_shape", 5.0f},
    {"lfo2_sync", 9.0f}, {"master_gain", -13.5f}, {"mm1_amt", 0.0044f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.0033f}, {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.12f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.25f},
    {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 469 Tine Flute
constexpr Override kList469[] = {
    {"a_detune", 13.0f}, {"a_engine", 13.0f}, {"a_level", 0.64f}, {"a_morph", 0.91f}, {"a_unison", 3.0f},
    {"a_width", 0.9f}, {"analog", 0.24f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.14285715f},
    {"b_octave", -1.0f}, {"env1_a", 0.007f}, {"env1_r", 0.16f}, {"env1_s", 0.73f}, {"env1_vel", 0.49f},
    {"env2_a", 0.01f}, {"env2_d", 0.21f}, {"env2_r", 0.2f}, {"env2_s", 0.12f}, {"env2_vel", 0.56f},
    {"env3_a", 0.002f}, {"env3_d", 0.2f}, {"env3_r", 0.12f}, {"env3_s", 0.0f}, {"f1_cutoff", 4100.0f},
    {"f1_env", 0.3f}, {"f1_key", 0.27f}, {"f1_res", 0.14f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.37f},
    {"fx_dly_lp", 4500.0f}, {"fx_dly_mix", 0.26f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.13f}, {"fx_rev_size", 0.5f}, {"lfo1_fade", 0.47f},
    {"lfo1_rate", 6.2f}, {"master_gain", -13.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.4f}, {"mm2_dst", 7.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.0016f}, {"mm3_dst", 1.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.0101f},
    {"mm5_dst", 1.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.18f}, {"mm6_dst", 5.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.52f}, {"fx_rev_on", 1.0f},
};

// 470 Prism Tongue
constexpr Override kList470[] = {
    {"a_detune", 8.0f}, {"a_engine", 15.0f}, {"a_level", 0.62f}, {"a_morph", 0.5f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.2f}, {"b_detune", 5.0f}, {"b_engine", 2.0f}, {"b_level", 0.4f},
    {"b_morph", 0.3f}, {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 0.004f}, {"env1_d", 0.3f},
    {"env1_r", 0.12f}, {"env1_s", 0.9f}, {"env1_vel", 0.62f}, {"f1_cutoff", 750.0f}, {"f1_key", 0.5f},
    {"f1_res", 0.28f}, {"f1_type", 2.0f}, {"f2_cutoff", 3200.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f},
    {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.14f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 8.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 6.0f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.4f}, {"fx_sat_on", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f},
    {"lfo2_mono", 1.0f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f}, {"lfo2_sync", 7.0f},
    {"master_gain", -5.5f}, {"mm1_amt", 0.45f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.4f},
    {"mm2_dst", 5.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.16f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.3f}, {"mm4_dst", 10.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.25f}, {"mm5_dst", 12.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.15f}, {"mm6_dst", 10.0f}, {"mm6_src", 7.0f}, {"fx_rev_on", 1.0f},
};

// 471 Velocity Octave
constexpr Override kList471[] = {
    {"a_detune", 0.0f}, {"a_level", 0.63f}, {"a_morph", 0.5714286f}, {"analog", 0.25f}, {"b_detune", 11.0f},
    {"b_engine", 9.0f}, {"b_morph", 0.26f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.76f},
    {"env1_a", 0.004f}, {"env1_d", 0.55f}, {"env1_r", 0.23f}, {"env1_s", 0.86f}, {"env1_vel", 0.48f},
    {"env2_a", 0.009f}, {"env2_d", 0.26f}, {"env2_r", 0.22f}, {"env2_s", 0.0f}, {"env2_vel", 0.76f},
    {"f1_cutoff", 2400.0f}, {"f1_env", 0.32f}, {"f1_key", 0.36f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.59f},
    {"fx_mod_mix", 0.29f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.31f}, {"fx_rev_damp", 0.41f},
    {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.41f}, {"lfo1_fade", 0.5f},
    {"lfo1_rate", 5.3f}, {"master_gain", -16.0f}, {"mm1_amt", 0.35f}, {"mm1_curve", 1.0f}, {"mm1_dst", 5.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.27f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.0015f},
    {"mm3_dst", 1.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.5f}, {"mm4_dst", 7.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.0082f}, {"mm5_dst", 1.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.26f}, {"mm6_dst", 5.0f},
    {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 472 Clangor
constexpr Override kList472[] = {
    {"a_detune", 7.0f}, {"a_level", 0.63f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 0.87f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f},
    {"env1_a", 0.018f}, {"env1_d", 0.74f}, {"env1_r", 0.08f}, {"env1_s", 0.79f}, {"env1_vel", 0.5f},
    {"env3_a", 0.002f}, {"env3_d", 0.13f}, {"env3_r", 0.12f}, {"env3_s", 0.0f}, {"f1_cutoff", 4450.0f},
    {"f1_drive", 0.75f}, {"f1_key", 0.35f}, {"f1_res", 0.3f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.28f},
    {"fx_dly_lp", 4700.0f}, {"fx_dly_mix", 0.19f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.1f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f},
    {"lfo1_rate", 1.1f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"master_gain", -16.5f},
    {"mm1_amt", 0.4f}, {"mm1_dst", 15.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 15.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.22f}, {"mm3_dst", 4.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.4f},
    {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.25f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f},
    {"mm6_amt", 0.35f}, {"mm6_dst", 15.0f}, {"mm6_src", 9.0f}, {"ring_level", 0.2f}, {"fx_rev_on", 1.0f},
};

// 473 Andes Pipe
constexpr Override kList473[] = {
    {"a_detune", 10.0f}, {"a_level", 0.65f}, {"a_morph", 0.14285715f}, {"a_unison", 2.0f}, {"a_width", 0.56f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_morph", 0.14285715f}, {"env1_a", 0.02f}, {"env1_d", 0.43f},
    {"env1_r", 0.16f}, {"env1_s", 0.91f}, {"env1_vel", 0.49f}, {"env3_a", 0.002f}, {"env3_d", 0.12f},
    {"env3_r", 0.17f}, {"env3_s", 0.0f}, {"f1_cutoff", 3550.0f}, {"f1_drive", 0.34f}, {"f1_key", 0.55f},
    {"f1_res", 0.49f}, {"f1_type", 0.0f}, {"f2_cutoff", 1800.0f}, {"f2_key", 1.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.75f}, {"f2_type", 2.0f}, {"filter_mix", 0.35f}, {"filter_routing", 2.0f},
    {"fx_dly_lp", 4300.0f}, {"fx_dly_mix", 0.22f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_mod_depth", 0.33f}, {"fx_mod_mix", 0.22f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.18f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 2.0f},
    {"fx_sat_drive", 0.41f}, {"fx_sat_mix", 0.61f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_fade", 0.5f}, {"lfo1_rate", 5.0f}, {"master_gain", -11.5f}, {"mm1_amt", 0.01f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 9.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.0044f},
    {"mm3_dst", 1.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 10.0f}, {"mm4_src", 4.0f},
    {"mm5_amt", 0.2f}, {"mm5_dst", 11.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.0106f}, {"mm6_dst", 1.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", 0.35f}, {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"mm8_amt", 0.55f},
    {"mm8_dst", 14.0f}, {"mm8_src", 10.0f}, {"noise_color", 0.6f}, {"noise_level", 0.1f}, {"fx_rev_on", 1.0f},
};

// 474 Overdriven Filament
constexpr Override kList474[] = {
    {"a_detune", 6.0f}, {"a_level", 0.65f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 0.76f},
    {"analog", 0.29f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.2857143f}, {"env1_a", 0.004f},
    {"env1_r", 0.16f}, {"env1_s", 0.9f}, {"env1_vel", 0.53f}, {"env2_a", 0.009f}, {"env2_d", 0.6f},
    {"env2_r", 0.2f}, {"env2_s", 0.2f}, {"env2_vel", 0.66f}, {"f1_cutoff", 3000.0f}, {"f1_drive", 0.32f},
    {"f1_env", 0.4f}, {"f1_key", 0.57f}, {"f1_res", 0.14f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.2f},
    {"fx_dly_lp", 4650.0f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_eq_high", -2.0f}, {"fx_eq_low", -1.0f}, {"fx_eq_mid", 2.0f}, {"fx_eq_midf", 1800.0f},
    {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.43f}, {"fx_mod_mix", 0.36f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.27f}, {"fx_rev_damp", 0.46f}, {"fx_rev_mix", 0.12f}, {"fx_rev_size", 0.5f},
    {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.76f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_rate", 0.83f}, {"lfo1_shape", 6.0f}, {"master_gain", -13.5f}, {"mm1_amt", 0.11f},
    {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.18f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f},
    {"mm3_amt", 0.22f}, {"mm3_dst", 7.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.01f}, {"mm4_dst", 1.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 22.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 475 Aah Avenue
constexpr Override kList475[] = {
    {"a_detune", 6.0f}, {"a_engine", 5.0f}, {"a_level", 0.6f}, {"a_morph", 0.44f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 2.0f}, {"b_level", 0.35f},
    {"b_morph", 0.74f}, {"b_octave", 1.0f}, {"env1_a", 0.041f}, {"env1_d", 0.55f}, {"env1_r", 0.16f},
    {"env1_s", 0.73f}, {"env1_vel", 0.55f}, {"f1_cutoff", 3000.0f}, {"f1_key", 0.36f}, {"f1_type", 0.0f},
    {"f2_cutoff", 150.0f}, {"f2_key", 0.15f}, {"f2_on", 1.0f}, {"f2_res", 0.31f}, {"f2_type", 3.0f},
    {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 4200.0f}, {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.17f}, {"fx_rev_size", 0.53f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"lfo2_shape", 1.0f}, {"master_gain", -8.5f},
    {"mm1_amt", 0.0053f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 5.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.24f},
    {"mm4_dst", 27.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.22f}, {"mm5_dst", 11.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 476 Silk Road Strings
constexpr Override kList476[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.65f}, {"a_morph", 0.61f}, {"analog", 0.25f},
    {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.41f}, {"b_morph", 0.15f}, {"b_octave", 1.0f},
    {"env1_a", 0.009f}, {"env1_d", 0.49f}, {"env1_r", 0.2f}, {"env1_s", 0.74f}, {"env1_vel", 0.51f},
    {"env2_a", 0.008f}, {"env2_r", 0.24f}, {"env2_s", 0.17f}, {"env2_vel", 0.66f}, {"env3_a", 0.002f},
    {"env3_d", 0.06f}, {"env3_r", 0.17f}, {"env3_s", 0.0f}, {"env3_vel", 0.69f}, {"f1_cutoff", 3950.0f},
    {"f1_env", 0.26f}, {"f1_key", 0.4f}, {"f1_res", 0.71f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.24f},
    {"fx_dly_lp", 4200.0f}, {"fx_dly_mix", 0.1f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.19f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.54f},
    {"fx_rev_type", 2.0f}, {"lfo1_fade", 0.5f}, {"lfo1_rate", 6.1f}, {"master_gain", -9.5f},
    {"mm1_amt", -0.02f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.13f},
    {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.11f}, {"mm5_dst", 4.0f}, {"mm5_src", 8.0f},
    {"mm6_amt", 0.27f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 477 Acid Congregation
constexpr Override kList477[] = {
    {"a_detune", 7.0f}, {"a_level", 0.7f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 1.0f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.25f}, {"b_morph", 0.42857143f}, {"env1_d", 0.3f},
    {"env1_r", 0.1f}, {"env1_s", 0.75f}, {"env1_vel", 0.65f}, {"env2_a", 0.002f}, {"env2_d", 0.2f},
    {"env2_r", 0.15f}, {"env2_s", 0.06f}, {"env2_vel", 0.85f}, {"f1_cutoff", 380.0f}, {"f1_drive", 0.3f},
    {"f1_env", 0.42f}, {"f1_key", 0.3f}, {"f1_res", 0.72f}, {"fx_dly_fb", 0.4f}, {"fx_dly_hp", 300.0f},
    {"fx_dly_lp", 3500.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.15f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.15f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.08f}, {"fx_rev_size", 0.4f}, {"fx_rev_type", 1.0f},
    {"fx_sat_mix", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.8f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"master_gain", -24.0f}, {"mm1_amt", 0.22f},
    {"mm1_dst", 10.0f}, {"mm1_src", 7.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 12.0f}, {"mm2_src", 7.0f},
    {"mm3_amt", 0.35f}, {"mm3_dst", 10.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.15f}, {"mm4_dst", 12.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.06f}, {"mm5_dst", 10.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.1f},
    {"mm6_dst", 10.0f}, {"mm6_src", 4.0f}, {"mm7_amt", 0.35f}, {"mm7_dst", 14.0f}, {"mm7_src", 11.0f},
    {"fx_rev_on", 1.0f},
};

// 478 Quint Organ Lead
constexpr Override kList478[] = {
    {"a_detune", 7.0f}, {"a_engine", 15.0f}, {"a_level", 0.65f}, {"a_morph", 0.77f}, {"a_retrig", 1.0f},
    {"a_unison", 2.0f}, {"a_width", 1.0f}, {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_engine", 7.0f},
    {"b_level", 0.35f}, {"b_morph", 0.74f}, {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 0.2f},
    {"env1_r", 0.16f}, {"env1_s", 0.87f}, {"env1_vel", 0.5f}, {"env3_a", 0.002f}, {"env3_d", 0.2f},
    {"env3_r", 0.12f}, {"env3_s", 0.0f}, {"env3_vel", 0.64f}, {"f1_cutoff", 3000.0f}, {"f1_key", 0.35f},
    {"f1_res", 0.04f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.55f}, {"fx_mod_mix", 0.29f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.38f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.41000000000000003f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_size", 0.5f}, {"lfo1_fade", 0.5f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 4.7f}, {"lfo1_retrig", 0.0f}, {"master_gain", -13.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.0021f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.07f},
    {"mm3_dst", 6.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.19f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.15f}, {"mm5_dst", 19.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.35f}, {"mm6_dst", 10.0f},
    {"mm6_src", 9.0f}, {"noise_color", 0.37f}, {"fx_rev_on", 1.0f},
};

// 479 Struck Then Sung
constexpr Override kList479[] = {
    {"a_detune", 13.0f}, {"a_engine", 3.0f}, {"a_level", 0.0f}, {"a_morph", 0.24f}, {"a_octave", 1.0f},
    {"a_pan", 0.2f}, {"a_unison", 2.0f}, {"a_width", 1.0f}, {"analog", 0.29f}, {"b_detune", 11.0f},
    {"b_engine", 5.0f}, {"b_morph", 0.06f}, {"b_unison", 2.0f}, {"b_width", 0.2f}, {"env1_a", 0.004f},
    {"env1_d", 0.33f}, {"env1_r", 0.2f}, {"env1_s", 1.0f}, {"env1_vel", 0.56f}, {"env2_a", 0.04f},
    {"env2_r", 0.2f}, {"env2_s", 0.18f}, {"env2_vel", 0.62f}, {"env3_a", 0.12f}, {"env3_d", 0.6f},
    {"env3_r", 0.3f}, {"env3_s", 0.85f}, {"f1_cutoff", 3000.0f}, {"f1_key", 0.28f}, {"f1_res", 0.17f},
    {"f2_cutoff", 140.0f}, {"f2_on", 1.0f}, {"f2_res", 0.36f}, {"f2_type", 3.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_lp", 4200.0f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.36f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.47f}, {"lfo1_rate", 0.39f}, {"lfo1_retrig", 0.0f},
    {"lfo2_rate", 0.74f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 1.0f}, {"master_gain", -13.5f},
    {"mm1_amt", 0.65f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.8f}, {"mm2_dst", 6.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.005f},
    {"mm4_dst", 3.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 5.0f}, {"mm5_src", 5.0f},
    {"mm6_amt", 0.0086f}, {"mm6_dst", 1.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.33f}, {"mm7_dst", 7.0f},
    {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 480 G-Funk Sine
constexpr Override kList480[] = {
    {"a_detune", 7.0f}, {"a_level", 0.63f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 0.88f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.2f}, {"b_morph", 0.0f}, {"b_octave", -1.0f},
    {"env1_a", 0.004f}, {"env1_d", 0.34f}, {"env1_r", 0.22f}, {"env1_vel", 0.5f}, {"f1_cutoff", 3000.0f},
    {"f1_key", 0.32f}, {"f1_res", 0.23f}, {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.22f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.12f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.35f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.39f},
    {"fx_sat_mix", 0.69f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"glide", 0.09f}, {"lfo1_fade", 0.51f},
    {"lfo1_rate", 5.7f}, {"master_gain", -12.5f}, {"mm1_amt", 0.0085f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.11f}, {"mm2_dst", 10.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.4f}, {"mm4_dst", 22.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.35f},
    {"mm5_dst", 16.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 481 Jetstream
constexpr Override kList481[] = {
    {"a_detune", 8.0f}, {"a_level", 0.65f}, {"a_morph", 0.42857143f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.05f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f},
    {"env1_a", 0.004f}, {"env1_d", 0.66f}, {"env1_r", 0.21f}, {"env1_s", 0.45f}, {"env1_vel", 0.5f},
    {"f1_cutoff", 3000.0f}, {"f1_key", 0.4f}, {"f1_res", 0.26f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_lp", 4400.0f}, {"fx_dly_mix", 0.11f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_mod_depth", 0.41f}, {"fx_mod_fb", 0.6f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.43f},
    {"fx_mod_type", 3.0f}, {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.14f}, {"fx_rev_size", 0.54f},
    {"fx_rev_type", 1.0f}, {"lfo1_fade", 0.52f}, {"lfo1_rate", 5.8f}, {"lfo1_retrig", 0.0f},
    {"lfo2_mono", 1.0f}, {"lfo2_rate", 0.59f}, {"lfo2_retrig", 0.0f}, {"master_gain", -13.5f},
    {"mm1_amt", 0.0027f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.21f}, {"mm2_dst", 4.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.26f}, {"mm3_dst", 5.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.18f},
    {"mm4_dst", 4.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.29f}, {"mm5_dst", 7.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 482 Wobble Council
constexpr Override kList482[] = {
    {"a_detune", 7.0f}, {"a_engine", 1.0f}, {"a_level", 0.69f}, {"a_morph", 0.48f}, {"a_unison", 2.0f},
    {"a_width", 0.99f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.33f}, {"b_morph", 0.0f},
    {"env1_a", 0.018f}, {"env1_d", 0.58f}, {"env1_r", 0.16f}, {"env1_s", 0.67f}, {"env1_vel", 0.53f},
    {"env2_a", 0.004f}, {"env2_d", 0.2f}, {"env2_r", 0.17f}, {"env2_s", 0.26f}, {"env2_vel", 0.63f},
    {"f1_cutoff", 3850.0f}, {"f1_env", 0.36f}, {"f1_key", 0.55f}, {"f1_res", 0.14f}, {"f1_type", 0.0f},
    {"fx_comp_amt", 0.35f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 17.0f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 7.0f},
    {"master_gain", -10.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.11f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.16f}, {"mm4_dst", 19.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.333f}, {"mm5_dst", 16.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 483 Harmonica Porch
constexpr Override kList483[] = {
    {"a_detune", 0.0f}, {"a_engine", 12.0f}, {"a_level", 0.61f}, {"a_morph", 0.26f}, {"analog", 0.35f},
    {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_fine", 7.0f}, {"b_level", 0.37f}, {"b_morph", 0.7f},
    {"b_octave", -1.0f}, {"env1_a", 0.04f}, {"env1_d", 0.47f}, {"env1_r", 0.16f}, {"env1_s", 0.81f},
    {"env1_vel", 0.46f}, {"env3_a", 0.002f}, {"env3_d", 0.18f}, {"env3_r", 0.17f}, {"env3_s", 0.0f},
    {"env3_vel", 0.74f}, {"f1_cutoff", 8000.0f}, {"f1_drive", 0.44f}, {"f1_key", 0.6f}, {"f1_res", 0.14f},
    {"f1_type", 2.0f}, {"f2_cutoff", 2600.0f}, {"f2_key", 0.46f}, {"f2_on", 1.0f}, {"f2_type", 0.0f},
    {"fx_eq_high", -3.0f}, {"fx_eq_low", -2.0f}, {"fx_eq_mid", 1.5f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.32f}, {"fx_mod_mix", 0.26f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f},
    {"fx_rev_damp", 0.49f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.45f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.5f}, {"lfo1_rate", 6.2f},
    {"master_gain", -12.5f}, {"mm1_amt", -0.02f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.002f},
    {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 6.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.14f}, {"mm4_dst", 7.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.17f}, {"mm5_dst", 4.0f},
    {"mm5_src", 4.0f}, {"mm6_amt", -0.04f}, {"mm6_dst", 1.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.28f},
    {"mm7_dst", 4.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 484 Reso Siren
constexpr Override kList484[] = {
    {"a_detune", 7.0f}, {"a_engine", 10.0f}, {"a_level", 0.58f}, {"a_morph", 0.17f}, {"a_retrig", 1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.81f}, {"analog", 0.22f}, {"b_detune", 0.0f}, {"b_level", 0.4f},
    {"b_morph", 0.5714286f}, {"b_octave", -1.0f}, {"env1_a", 0.019f}, {"env1_d", 0.53f}, {"env1_r", 0.17f},
    {"env1_s", 0.88f}, {"env1_vel", 0.53f}, {"env2_a", 0.007f}, {"env2_d", 0.45f}, {"env2_r", 0.2f},
    {"env2_s", 0.17f}, {"env2_vel", 0.54f}, {"f1_on", 0.0f}, {"f2_cutoff", 160.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.26f}, {"f2_type", 3.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_mod_mix", 0.34f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.09f}, {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.54f},
    {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.85f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_fade", 0.56f}, {"lfo1_rate", 5.3f}, {"master_gain", -8.5f}, {"mm1_amt", 0.46f}, {"mm1_dst", 4.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.0046f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", -0.1f},
    {"mm3_dst", 4.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.11f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.15f}, {"mm5_dst", 22.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 485 Suitcase Seventy-Three
constexpr Override kList485[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.62f}, {"a_morph", 0.56f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"b_retrig", 1.0f},
    {"env1_a", 0.002f}, {"env1_r", 0.32f}, {"env1_s", 0.15f}, {"env1_vel", 0.75f}, {"env2_a", 0.001f},
    {"env2_d", 0.44f}, {"env2_r", 0.24f}, {"env2_s", 0.04f}, {"env2_vel", 0.9f}, {"env3_a", 0.002f},
    {"env3_d", 0.9f}, {"env3_r", 0.3f}, {"env3_s", 0.0f}, {"env3_vel", 0.67f}, {"f1_cutoff", 3700.0f},
    {"f1_drive", 0.18f}, {"f1_key", 0.46f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.44f},
    {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.12f}, {"fx_rev_mix", 0.14f},
    {"fx_rev_size", 0.46f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.35f}, {"fx_sat_mix", 0.42f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 4.8f},
    {"lfo1_retrig", 0.0f}, {"master_gain", -4.5f}, {"mm1_amt", 0.18f}, {"mm1_dst", 4.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.26f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.55f}, {"mm3_dst", 14.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.17f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.34f},
    {"mm5_dst", 22.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.21f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.28f}, {"mm7_dst", 28.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 486 Crystal Ballad
constexpr Override kList486[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.59f}, {"a_morph", 0.14f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.36f}, {"b_morph", 0.91f},
    {"b_ratio", 7.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 1.2f}, {"env1_r", 0.3f},
    {"env1_s", 0.05f}, {"env1_vel", 0.67f}, {"env2_a", 0.001f}, {"env2_r", 0.22f}, {"env2_s", 0.05f},
    {"env2_vel", 0.92f}, {"f1_key", 0.47f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.42f},
    {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f}, {"fx_rev_damp", 0.46f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.5f}, {"master_gain", -11.0f}, {"mm1_amt", 0.53f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.43f}, {"mm2_dst", 14.0f}, {"mm2_src", 10.0f},
    {"mm3_amt", -0.1f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.06f}, {"mm4_dst", 4.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.25f}, {"mm5_dst", 24.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.19f},
    {"mm6_dst", 28.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 487 Reed Two Hundred
constexpr Override kList487[] = {
    {"a_detune", 0.0f}, {"a_engine", 12.0f}, {"a_level", 0.65f}, {"a_morph", 0.76f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_morph", 0.82f}, {"b_octave", 1.0f},
    {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 1.67f}, {"env1_r", 0.41f}, {"env1_s", 0.13f},
    {"env1_vel", 0.63f}, {"env2_d", 0.11f}, {"env2_r", 0.23f}, {"env2_s", 0.02f}, {"env2_vel", 0.94f},
    {"f1_cutoff", 4500.0f}, {"f1_drive", 0.3f}, {"f1_key", 0.5f}, {"f1_res", 0.13f}, {"f1_type", 0.0f},
    {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.44f}, {"fx_mod_mix", 0.24f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.18f}, {"fx_rev_damp", 0.51f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 15.0f},
    {"fx_rev_size", 0.5f}, {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.2f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 5.6f}, {"lfo1_retrig", 0.0f},
    {"master_gain", -8.5f}, {"mm1_amt", 0.6f}, {"mm1_dst", 7.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.55f},
    {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.16f}, {"mm3_dst", 6.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.1f}, {"mm4_dst", 7.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.19f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.34f}, {"mm6_dst", 22.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.22f},
    {"mm7_dst", 29.0f}, {"mm7_src", 8.0f}, {"mm8_amt", 0.11f}, {"mm8_dst", 5.0f}, {"mm8_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 488 Superstition Wire
constexpr Override kList488[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_morph", 0.76f}, {"a_retrig", 1.0f}, {"analog", 0.22f},
    {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.34f}, {"b_morph", 0.61f}, {"b_retrig", 1.0f},
    {"env1_a", 0.002f}, {"env1_d", 1.88f}, {"env1_r", 0.08f}, {"env1_s", 0.05f}, {"env1_vel", 0.6f},
    {"env2_a", 0.001f}, {"env2_d", 0.32f}, {"env2_r", 0.16f}, {"env2_s", 0.1f}, {"env2_vel", 0.9f},
    {"f1_cutoff", 480.0f}, {"f1_env", 0.5f}, {"f1_key", 0.5f}, {"f1_res", 0.42f}, {"f1_type", 2.0f},
    {"f2_cutoff", 4200.0f}, {"f2_on", 1.0f}, {"f2_res", 0.27f}, {"f2_type", 0.0f}, {"fx_comp_mix", 0.73f},
    {"fx_comp_on", 1.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.47f},
    {"fx_mod_fb", 0.45f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f},
    {"fx_mod_type", 3.0f}, {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 14.0f},
    {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.65f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"master_gain", -1.5f}, {"mm1_amt", 0.35f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.33f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", -0.14f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.13f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.29f}, {"mm5_dst", 6.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 28.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 489 Baroque Motel
constexpr Override kList489[] = {
    {"a_detune", 7.0f}, {"a_engine", 14.0f}, {"a_level", 0.66f}, {"a_morph", 0.11f}, {"a_pan", -0.25f},
    {"a_retrig", 1.0f}, {"a_unison", 2.0f}, {"a_width", 0.8f}, {"analog", 0.33f}, {"b_detune", 0.0f},
    {"b_engine", 14.0f}, {"b_level", 0.39f}, {"b_morph", 0.58f}, {"b_octave", 1.0f}, {"b_pan", 0.25f},
    {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.06f}, {"env1_r", 0.6f}, {"env1_s", 0.05f},
    {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.4f}, {"env2_r", 0.35f}, {"env2_s", 0.04f},
    {"env3_a", 0.001f}, {"env3_d", 0.012f}, {"env3_r", 0.016f}, {"env3_s", 0.0f}, {"env3_vel", 0.67f},
    {"f1_cutoff", 4500.0f}, {"f1_key", 0.5f}, {"f1_type", 0.0f}, {"f2_cutoff", 260.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 1250.0f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.17f}, {"fx_rev_size", 0.5f}, {"master_gain", -5.0f},
    {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 27.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.11f}, {"mm3_dst", 5.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.25f},
    {"mm4_dst", 4.0f}, {"mm4_src", 3.0f}, {"mm5_amt", 0.33f}, {"mm5_dst", 14.0f}, {"mm5_src", 10.0f},
    {"mm6_amt", 0.002f}, {"mm6_dst", 3.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.85f}, {"fx_rev_on", 1.0f},
};

// 490 Felt Upright
constexpr Override kList490[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.67f}, {"a_morph", 0.48f}, {"a_retrig", 1.0f},
    {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.3f}, {"b_morph", 0.56f},
    {"b_retrig", 1.0f}, {"env1_d", 1.19f}, {"env1_r", 0.33f}, {"env1_s", 0.08f}, {"env1_vel", 0.59f},
    {"env2_d", 0.62f}, {"env2_r", 0.22f}, {"env2_s", 0.09f}, {"env2_vel", 0.83f}, {"env3_a", 0.001f},
    {"env3_d", 0.029f}, {"env3_r", 0.026f}, {"env3_s", 0.0f}, {"env3_vel", 0.9f}, {"f1_cutoff", 2950.0f},
    {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_mid", 0.5f},
    {"fx_eq_midf", 1350.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 3.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.39f},
    {"fx_sat_on", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.21f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.22f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", -0.17f}, {"mm4_dst", 7.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.15f},
    {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.32f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.5f}, {"fx_rev_on", 1.0f},
};

// 491 Electric Grand Eighty
constexpr Override kList491[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.65f}, {"a_morph", 0.31f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.31f}, {"b_morph", 0.42f},
    {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.46f}, {"env1_r", 0.52f}, {"env1_s", 0.14f},
    {"env1_vel", 0.59f}, {"env2_a", 0.002f}, {"env2_r", 0.21f}, {"env2_s", 0.03f}, {"env2_vel", 0.9f},
    {"f1_cutoff", 4500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.45f},
    {"fx_comp_mix", 0.74f}, {"fx_comp_on", 1.0f}, {"fx_eq_high", -1.5f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 9.0f}, {"fx_rev_size", 0.5f},
    {"fx_rev_type", 1.0f}, {"master_gain", -8.5f}, {"mm1_amt", 0.59f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.41f}, {"mm2_dst", 14.0f}, {"mm2_src", 10.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.21f}, {"mm4_dst", 4.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.29f},
    {"mm5_dst", 28.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 492 Toy Shop
constexpr Override kList492[] = {
    {"a_detune", 0.0f}, {"a_engine", 3.0f}, {"a_level", 0.63f}, {"a_morph", 0.78f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.55f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_fine", 9.0f},
    {"b_level", 0.55f}, {"b_morph", 0.7f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 3.0f},
    {"env1_r", 0.3f}, {"env1_s", 0.04f}, {"env1_vel", 0.62f}, {"env2_a", 0.002f}, {"env2_d", 0.73f},
    {"env2_r", 0.21f}, {"env2_s", 0.03f}, {"env3_a", 0.001f}, {"env3_d", 0.02f}, {"env3_r", 0.015f},
    {"env3_s", 0.0f}, {"f1_cutoff", 4600.0f}, {"f1_env", 0.18f}, {"f1_key", 0.57f}, {"f1_res", 0.04f},
    {"f1_type", 0.0f}, {"f2_cutoff", 200.0f}, {"f2_on", 1.0f}, {"f2_res", 0.28f}, {"f2_type", 3.0f},
    {"fx_rev_damp", 0.41f}, {"fx_rev_pre", 9.0f}, {"fx_rev_size", 0.57f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.37f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"master_gain", -14.5f},
    {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.43f}, {"mm2_dst", 4.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.003f}, {"mm3_dst", 3.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.34f},
    {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", -0.4f}, {"mm5_dst", 4.0f}, {"mm5_src", 10.0f},
    {"mm6_amt", 0.06f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f}, {"mm7_amt", 0.39f}, {"mm7_dst", 10.0f},
    {"mm7_src", 9.0f}, {"noise_color", 0.42f}, {"fx_rev_on", 1.0f},
};

// 493 Phase Seventy-Three
constexpr Override kList493[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.65f}, {"a_morph", 0.07f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.3f}, {"b_morph", 0.73f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 2.18f}, {"env1_r", 0.21f},
    {"env1_s", 0.05f}, {"env1_vel", 0.57f}, {"env2_a", 0.001f}, {"env2_d", 0.43f}, {"env2_s", 0.05f},
    {"env2_vel", 0.83f}, {"f1_cutoff", 6000.0f}, {"f1_env", 0.2f}, {"f1_key", 0.54f}, {"f1_res", 0.09f},
    {"f1_type", 0.0f}, {"fx_mod_depth", 0.44f}, {"fx_mod_fb", 0.43f}, {"fx_mod_mix", 0.28f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_mod_type", 3.0f}, {"fx_rev_damp", 0.51f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.51f}, {"fx_rev_type", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.12f}, {"lfo1_retrig", 0.0f}, {"master_gain", -8.0f},
    {"mm1_amt", 0.18f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 29.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.33f}, {"mm3_dst", 14.0f}, {"mm3_src", 10.0f}, {"mm4_amt", -0.4f},
    {"mm4_dst", 7.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.16f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 494 Fold Clavier
constexpr Override kList494[] = {
    {"a_detune", 0.0f}, {"a_engine", 11.0f}, {"a_level", 0.65f}, {"a_morph", 0.84f}, {"a_retrig", 1.0f},
    {"analog", 0.23f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"b_octave", -1.0f},
    {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.2f}, {"env1_s", 0.12f}, {"env1_vel", 0.56f},
    {"env2_a", 0.001f}, {"env2_d", 1.5f}, {"env2_r", 0.27f}, {"env2_s", 0.03f}, {"env2_vel", 0.9f},
    {"f1_cutoff", 5700.0f}, {"f1_env", 0.13f}, {"f1_key", 0.54f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_dly_fb", 0.36f}, {"fx_dly_lp", 6400.0f}, {"fx_dly_mix", 0.32f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.1f}, {"fx_rev_size", 0.4f},
    {"fx_rev_type", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.44f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.17f}, {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.22f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.34f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.28f},
    {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 495 Rubber Keys
constexpr Override kList495[] = {
    {"a_detune", 0.0f}, {"a_engine", 10.0f}, {"a_level", 0.62f}, {"a_morph", 0.2f}, {"a_retrig", 1.0f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_level", 0.42f}, {"b_morph", 0.0f}, {"b_retrig", 1.0f},
    {"env1_a", 0.002f}, {"env1_d", 2.03f}, {"env1_r", 0.48f}, {"env1_s", 0.05f}, {"env1_vel", 0.6f},
    {"env2_a", 0.001f}, {"env2_d", 0.4f}, {"env2_r", 0.19f}, {"env2_s", 0.06f}, {"env2_vel", 0.91f},
    {"f1_on", 0.0f}, {"f2_cutoff", 90.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_comp_amt", 0.4f},
    {"fx_comp_mix", 0.71f}, {"fx_comp_on", 1.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 17.0f}, {"fx_rev_size", 0.5f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.38f}, {"fx_sat_mix", 0.34f}, {"fx_sat_on", 1.0f},
    {"master_gain", -9.5f}, {"mm1_amt", 0.4f}, {"mm1_dst", 7.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.35f},
    {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.34f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.11f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.31f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 496 PPG Morning
constexpr Override kList496[] = {
    {"a_detune", 6.0f}, {"a_engine", 15.0f}, {"a_level", 0.68f}, {"a_morph", 0.1f}, {"a_retrig", 1.0f},
    {"a_unison", 2.0f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.6f}, {"env1_r", 0.3f}, {"env1_s", 0.25f},
    {"env1_vel", 0.5f}, {"env2_a", 0.002f}, {"env2_d", 0.9f}, {"env2_r", 0.4f}, {"env2_s", 0.1f},
    {"env2_vel", 0.8f}, {"f1_cutoff", 3200.0f}, {"f1_env", 0.2f}, {"f1_key", 0.45f}, {"f1_res", 0.15f},
    {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.14f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.25f}, {"fx_rev_damp", 0.45f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.5f},
    {"master_gain", -4.5f}, {"mm1_amt", 0.7f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.12f},
    {"mm2_dst", 4.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 4.0f}, {"mm3_src", 9.0f},
    {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 14.0f},
    {"mm5_src", 11.0f}, {"fx_rev_on", 1.0f},
};

// 497 Hard Candy
constexpr Override kList497[] = {
    {"a_detune", 0.0f}, {"a_engine", 9.0f}, {"a_level", 0.65f}, {"a_morph", 0.52f}, {"a_retrig", 1.0f},
    {"analog", 0.39f}, {"b_detune", 0.0f}, {"b_level", 0.31f}, {"b_morph", 0.0f}, {"b_octave", 1.0f},
    {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 0.99f}, {"env1_r", 0.33f}, {"env1_s", 0.05f},
    {"env1_vel", 0.52f}, {"env2_a", 0.001f}, {"env2_d", 0.4f}, {"env2_r", 0.22f}, {"env2_s", 0.02f},
    {"env2_vel", 0.9f}, {"f1_cutoff", 4200.0f}, {"f1_key", 0.5f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.45f},
    {"fx_comp_mix", 0.6f}, {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.36f}, {"fx_dly_hp", 300.0f},
    {"fx_dly_lp", 4500.0f}, {"fx_dly_mix", 0.34f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f},
    {"fx_eq_on", 1.0f}, {"fx_mod_mix", 0.34f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.5f},
    {"fx_sat_drive", 0.33f}, {"fx_sat_mix", 0.51f}, {"fx_sat_on", 1.0f}, {"master_gain", -4.5f},
    {"mm1_amt", 0.3f}, {"mm1_curve", 1.0f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.32f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.17f}, {"mm3_dst", 4.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.29f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.17f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 498 Keys Into Clouds
constexpr Override kList498[] = {
    {"a_detune", 10.0f}, {"a_engine", 13.0f}, {"a_level", 0.0f}, {"a_morph", 0.69f}, {"a_retrig", 1.0f},
    {"a_unison", 2.0f}, {"a_width", 0.9f}, {"analog", 0.05f}, {"b_detune", 10.0f}, {"b_engine", 5.0f},
    {"b_morph", 0.91f}, {"b_unison", 3.0f}, {"b_width", 0.71f}, {"env1_a", 0.002f}, {"env1_d", 1.2f},
    {"env1_r", 0.34f}, {"env1_s", 1.0f}, {"env1_vel", 0.62f}, {"env2_a", 0.001f}, {"env2_d", 0.41f},
    {"env2_r", 0.26f}, {"env2_s", 0.07f}, {"env2_vel", 0.7f}, {"env3_a", 1.4f}, {"env3_d", 1.5f},
    {"env3_r", 0.6f}, {"env3_s", 0.8f}, {"f1_cutoff", 4500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.13f},
    {"f1_type", 0.0f}, {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.27f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.23f}, {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 25.0f},
    {"fx_rev_size", 0.53f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.1f}, {"lfo1_retrig", 0.0f},
    {"master_gain", -8.0f}, {"mm1_amt", 0.42f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.85f},
    {"mm2_dst", 6.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.13f}, {"mm3_dst", 5.0f}, {"mm3_src", 3.0f},
    {"mm4_amt", 0.53f}, {"mm4_dst", 4.0f}, {"mm4_src", 2.0f}, {"mm5_amt", 0.12f}, {"mm5_dst", 5.0f},
    {"mm5_src", 4.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 7.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.35f},
    {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 499 Dusty Tines
constexpr Override kList499[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.67f}, {"a_morph", 0.49f}, {"a_retrig", 1.0f},
    {"analog", 0.27f}, {"b_detune", 0.0f}, {"b_level", 0.4f}, {"b_morph", 0.0f}, {"env1_a", 0.002f},
    {"env1_d", 1.2f}, {"env1_s", 0.13f}, {"env1_vel", 0.63f}, {"env2_a", 0.002f}, {"env2_d", 0.4f},
    {"env2_r", 0.17f}, {"env2_s", 0.04f}, {"env2_vel", 0.9f}, {"f1_cutoff", 4500.0f}, {"f1_key", 0.47f},
    {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"f2_cutoff", 120.0f}, {"f2_on", 1.0f}, {"f2_res", 0.45f},
    {"f2_type", 3.0f}, {"fx_eq_high", 2.0f}, {"fx_eq_low", -1.0f}, {"fx_eq_mid", 0.5f},
    {"fx_eq_midf", 1500.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_size", 0.51f}, {"fx_sat_drive", 0.34f},
    {"fx_sat_mix", 0.35f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 0.7f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_mono", 1.0f},
    {"lfo2_rate", 5.8f}, {"lfo2_retrig", 0.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.1f}, {"mm1_dst", 5.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.005f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.05f},
    {"mm3_dst", 10.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.001f}, {"mm4_dst", 1.0f}, {"mm4_src", 5.0f},
    {"mm5_amt", 0.4f}, {"mm5_dst", 14.0f}, {"mm5_src", 11.0f}, {"mm6_amt", -0.06f}, {"mm6_dst", 4.0f},
    {"mm6_src", 10.0f}, {"mm7_amt", 0.22f}, {"mm7_dst", 21.0f}, {"mm7_src", 9.0f}, {"noise_color", 1.0f},
    {"noise_level", 0.02f}, {"fx_rev_on", 1.0f},
};

// 500 Hammered Wire
constexpr Override kList500[] = {
    {"a_detune", 9.0f}, {"a_engine", 14.0f}, {"a_level", 0.68f}, {"a_morph", 0.66f}, {"a_retrig", 1.0f},
    {"a_unison", 2.0f}, {"a_width", 1.0f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 14.0f},
    {"b_level", 0.25f}, {"b_morph", 0.5f}, {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_d", 1.3f}, {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f},
    {"env2_r", 0.3f}, {"env2_s", 0.0f}, {"env2_vel", 0.85f}, {"f1_cutoff", 6000.0f}, {"f1_env", 0.15f},
    {"f1_key", 0.5f}, {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_hp", 200.0f},
    {"fx_dly_lp", 6500.0f}, {"fx_dly_mix", 0.34f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 0.0f},
    {"fx_dly_time", 0.085f}, {"fx_eq_low", -1.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 15.0f}, {"fx_rev_type", 2.0f}, {"master_gain", -5.0f},
    {"mm1_amt", 0.2f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 10.0f},
    {"mm2_src", 7.0f}, {"mm3_amt", 0.35f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", -0.1f},
    {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 20.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 501 Paris Bellows
constexpr Override kList501[] = {
    {"a_detune", 0.0f}, {"a_engine", 12.0f}, {"a_level", 0.66f}, {"a_morph", 0.41f}, {"analog", 0.43f},
    {"b_detune", 16.0f}, {"b_engine", 12.0f}, {"b_level", 0.3f}, {"b_morph", 0.38f}, {"b_octave", -1.0f},
    {"b_unison", 2.0f}, {"b_width", 0.88f}, {"env1_a", 0.035f}, {"env1_d", 0.3f}, {"env1_r", 0.26f},
    {"env1_s", 0.92f}, {"env1_vel", 0.53f}, {"f1_cutoff", 4750.0f}, {"f1_key", 0.52f}, {"f1_res", 0.1f},
    {"f1_type", 0.0f}, {"f2_cutoff", 150.0f}, {"f2_on", 1.0f}, {"f2_res", 0.35f}, {"f2_type", 3.0f},
    {"fx_eq_high", 0.5f}, {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.48f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 6.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_rate", 1.5f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"master_gain", -7.5f}, {"mm1_amt", 0.12f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.12f},
    {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", -0.09f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.07f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.06f}, {"mm5_dst", 5.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.6f},
    {"noise_level", 0.015f}, {"fx_rev_on", 1.0f},
};

// 502 Ballad Machine
constexpr Override kList502[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.67f}, {"a_morph", 0.91f}, {"a_retrig", 1.0f},
    {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_fine", 4.0f}, {"b_level", 0.3f},
    {"b_morph", 0.21f}, {"b_octave", -1.0f}, {"b_ratio", 3.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_r", 0.49f}, {"env1_s", 0.11f}, {"env1_vel", 0.62f}, {"env2_a", 0.001f}, {"env2_d", 0.4f},
    {"env2_r", 0.26f}, {"env2_s", 0.02f}, {"env2_vel", 0.84f}, {"env3_a", 0.001f}, {"env3_d", 0.2f},
    {"env3_r", 0.1f}, {"env3_s", 0.0f}, {"env3_vel", 0.82f}, {"f1_cutoff", 4500.0f}, {"f1_env", 0.1f},
    {"f1_key", 0.65f}, {"f1_type", 0.0f}, {"fx_mod_mix", 0.31f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f},
    {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 9.0f}, {"fx_rev_size", 0.49f},
    {"fx_rev_type", 2.0f}, {"master_gain", -5.0f}, {"mm1_amt", 0.14f}, {"mm1_dst", 5.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 7.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.48f}, {"mm3_dst", 4.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.34f}, {"mm4_dst", 14.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.14f},
    {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.11f}, {"mm6_dst", 23.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 503 Arcade Ballad
constexpr Override kList503[] = {
    {"a_detune", 0.0f}, {"a_engine", 4.0f}, {"a_level", 0.65f}, {"a_morph", 0.51f}, {"a_retrig", 1.0f},
    {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_engine", 4.0f}, {"b_level", 0.3f}, {"b_morph", 0.55f},
    {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 1.41f}, {"env1_r", 0.43f}, {"env1_s", 0.11f},
    {"env1_vel", 0.58f}, {"env2_a", 0.001f}, {"env2_d", 0.77f}, {"env2_r", 0.3f}, {"env2_s", 0.06f},
    {"env2_vel", 1.0f}, {"f1_cutoff", 8000.0f}, {"f1_env", 0.19f}, {"f1_key", 0.56f}, {"f1_type", 0.0f},
    {"fx_dly_fb", 0.29f}, {"fx_dly_lp", 5450.0f}, {"fx_dly_mix", 0.24f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 6.0f}, {"fx_eq_low", -1.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.49f},
    {"fx_mod_mix", 0.31f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_rev_damp", 0.7f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 7.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.35f}, {"fx_sat_mix", 0.28f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f},
    {"master_gain", -8.0f}, {"mm1_amt", 0.19f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.22f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", -0.15f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.15f}, {"mm4_dst", 29.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.36f}, {"mm5_dst", 7.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 504 Human Keys
constexpr Override kList504[] = {
    {"a_detune", 7.0f}, {"a_engine", 5.0f}, {"a_level", 0.58f}, {"a_morph", 0.12f}, {"a_unison", 3.0f},
    {"a_width", 0.6f}, {"analog", 0.43f}, {"b_detune", 0.0f}, {"b_engine", 2.0f}, {"b_level", 0.38f},
    {"b_morph", 0.25f}, {"env1_a", 0.012f}, {"env1_d", 1.2f}, {"env1_r", 0.3f}, {"env1_s", 0.05f},
    {"env1_vel", 0.61f}, {"env2_a", 0.01f}, {"env2_d", 0.4f}, {"env2_r", 0.08f}, {"env2_s", 0.04f},
    {"env2_vel", 0.78f}, {"f1_cutoff", 5800.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_comp_amt", 0.5f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f}, {"fx_eq_high", -1.5f},
    {"fx_eq_low", -0.5f}, {"fx_eq_mid", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.37f},
    {"fx_mod_mix", 0.31f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_mod_type", 1.0f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 19.0f}, {"fx_rev_size", 0.53f}, {"fx_rev_type", 1.0f},
    {"master_gain", -8.0f}, {"mm1_amt", -0.3f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.19f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", -0.3f}, {"mm3_dst", 7.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.12f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.0067f}, {"mm5_dst", 1.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.22f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 505 Resonator Keys
constexpr Override kList505[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.6f}, {"a_morph", 0.5f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"env1_a", 0.001f},
    {"env1_d", 0.6f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.3f},
    {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env3_a", 0.001f}, {"env3_d", 0.03f}, {"env3_r", 0.02f},
    {"env3_s", 0.0f}, {"f1_cutoff", 5000.0f}, {"f1_key", 0.5f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.7f},
    {"fx_dly_hp", 180.0f}, {"fx_dly_lp", 5200.0f}, {"fx_dly_mix", 0.4f}, {"fx_dly_on", 1.0f},
    {"fx_dly_ping", 0.0f}, {"fx_dly_sync", 0.0f}, {"fx_dly_time", 0.0135f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_pre", 6.0f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f}, {"master_gain", -4.0f},
    {"mm1_amt", 0.5f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 10.0f},
    {"mm2_src", 7.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.25f},
    {"mm4_dst", 20.0f}, {"mm4_src", 9.0f}, {"mm5_amt", -0.15f}, {"mm5_dst", 7.0f}, {"mm5_src", 10.0f},
    {"mm6_amt", 0.2f}, {"mm6_dst", 4.0f}, {"mm6_src", 2.0f}, {"noise_color", 0.3f}, {"fx_rev_on", 1.0f},
};

// 506 Ring Tine
constexpr Override kList506[] = {
    {"a_detune", 8.0f}, {"a_engine", 3.0f}, {"a_level", 0.67f}, {"a_morph", 0.7f}, {"a_retrig", 1.0f},
    {"a_unison", 2.0f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.4f}, {"b_morph", 0.0f},
    {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.18f}, {"env1_r", 0.3f},
    {"env1_s", 0.05f}, {"env1_vel", 0.67f}, {"env2_a", 0.001f}, {"env2_d", 0.47f}, {"env2_r", 0.3f},
    {"env2_s", 0.03f}, {"env2_vel", 0.9f}, {"env3_a", 0.001f}, {"env3_d", 0.12f}, {"env3_r", 0.08f},
    {"env3_s", 0.0f}, {"env3_vel", 0.6f}, {"f1_cutoff", 4500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.11f},
    {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f}, {"fx_dly_lp", 6000.0f}, {"fx_dly_mix", 0.23f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 11.0f},
    {"fx_rev_size", 0.51f}, {"fx_rev_type", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.5f},
    {"mm1_dst", 15.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.32f}, {"mm2_dst", 15.0f}, {"mm2_src", 2.0f},
    {"mm3_amt", 0.33f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.06f}, {"mm4_dst", 4.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.28f}, {"mm5_dst", 15.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.39f},
    {"mm6_dst", 15.0f}, {"mm6_src", 9.0f}, {"ring_level", 0.12f}, {"fx_rev_on", 1.0f},
};

// 507 Glass Upright
constexpr Override kList507[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.72f}, {"a_morph", 0.74f}, {"a_retrig", 1.0f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.37f}, {"b_morph", 0.58f},
    {"b_ratio", 4.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.93f}, {"env1_r", 0.3f},
    {"env1_s", 0.05f}, {"env1_vel", 0.61f}, {"env2_a", 0.002f}, {"env2_d", 0.81f}, {"env2_r", 0.16f},
    {"env2_s", 0.03f}, {"env2_vel", 0.9f}, {"env3_a", 0.001f}, {"env3_d", 0.026f}, {"env3_r", 0.01f},
    {"env3_s", 0.0f}, {"env3_vel", 0.66f}, {"f1_cutoff", 5950.0f}, {"f1_key", 0.4f}, {"f1_res", 0.07f},
    {"f1_type", 0.0f}, {"fx_comp_amt", 0.49f}, {"fx_comp_mix", 0.85f}, {"fx_comp_on", 1.0f},
    {"fx_eq_low", -1.0f}, {"fx_eq_mid", 0.5f}, {"fx_eq_midf", 1250.0f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.47f},
    {"fx_rev_type", 1.0f}, {"master_gain", -7.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.42f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.29f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", -0.17f}, {"mm4_dst", 7.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.15f},
    {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 4.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.57f}, {"fx_rev_on", 1.0f},
};

// 508 Cloud Celesta
constexpr Override kList508[] = {
    {"a_detune", 0.0f}, {"a_engine", 3.0f}, {"a_level", 0.68f}, {"a_morph", 0.81f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.3f}, {"b_morph", 0.86f},
    {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.2f}, {"env1_r", 0.3f},
    {"env1_s", 0.08f}, {"env1_vel", 0.54f}, {"env2_a", 0.001f}, {"env2_r", 0.16f}, {"env2_s", 0.05f},
    {"env2_vel", 0.95f}, {"f1_cutoff", 4500.0f}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_eq_high", 0.5f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_shimmer", 0.25f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 2.0f}, {"master_gain", -7.0f},
    {"mm1_amt", 0.56f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 7.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.1f},
    {"mm4_dst", 5.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.012f}, {"mm5_dst", 3.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 509 Sermon Drawbars
constexpr Override kList509[] = {
    {"a_detune", 0.0f}, {"a_engine", 7.0f}, {"a_level", 0.65f}, {"a_morph", 0.27f}, {"analog", 0.4f},
    {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.5f}, {"b_morph", 0.61f}, {"b_octave", -1.0f},
    {"env1_a", 0.002f}, {"env1_d", 0.1f}, {"env1_r", 0.045f}, {"env1_s", 1.0f}, {"env1_vel", 0.35f},
    {"env3_a", 0.002f}, {"env3_d", 0.04f}, {"env3_r", 0.02f}, {"env3_s", 0.0f}, {"f1_cutoff", 3000.0f},
    {"f1_drive", 0.25f}, {"f1_key", 0.3f}, {"f1_res", 0.04f}, {"f1_type", 0.0f}, {"fx_eq_mid", 0.5f},
    {"fx_eq_midf", 1600.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.28f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.53f}, {"fx_rev_mix", 0.233f},
    {"fx_rev_pre", 5.0f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.64f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -11.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 7.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.55f},
    {"mm3_dst", 29.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 22.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.2f}, {"mm5_dst", 28.0f}, {"mm5_src", 9.0f}, {"noise_color", 0.57f}, {"fx_rev_on", 1.0f},
};

// 510 Percussion Third
constexpr Override kList510[] = {
    {"a_detune", 0.0f}, {"a_engine", 7.0f}, {"a_level", 0.63f}, {"a_morph", 0.05f}, {"analog", 0.25f},
    {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_morph", 0.39f}, {"b_octave", 1.0f}, {"env1_a", 0.002f},
    {"env1_d", 0.1f}, {"env1_r", 0.045f}, {"env1_s", 1.0f}, {"env1_vel", 0.35f}, {"env2_a", 0.001f},
    {"env2_d", 0.22f}, {"env2_r", 0.1f}, {"env2_s", 0.0f}, {"env2_vel", 0.5f}, {"env3_a", 0.002f},
    {"env3_d", 0.04f}, {"env3_r", 0.02f}, {"env3_s", 0.0f}, {"f1_cutoff", 3650.0f}, {"f1_key", 0.3f},
    {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.35f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.2f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.17f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.67f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"master_gain", -13.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 7.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 9.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 7.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 28.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.5f},
    {"mm5_dst", 29.0f}, {"mm5_src", 9.0f}, {"noise_color", 0.61f}, {"fx_rev_on", 1.0f},
};

// 511 Continental Drift
constexpr Override kList511[] = {
    {"a_detune", 0.0f}, {"a_level", 0.6f}, {"a_morph", 0.42857143f}, {"a_pan", -0.5f}, {"analog", 0.24f},
    {"b_detune", 0.0f}, {"b_level", 0.44f}, {"b_morph", 0.71428573f}, {"b_octave", 1.0f}, {"b_pan", 0.5f},
    {"env1_a", 0.002f}, {"env1_d", 0.1f}, {"env1_r", 0.045f}, {"env1_s", 1.0f}, {"env1_vel", 0.35f},
    {"f1_cutoff", 5600.0f}, {"f1_key", 0.3f}, {"f1_res", 0.05f}, {"f1_type", 0.0f}, {"f2_cutoff", 220.0f},
    {"f2_on", 1.0f}, {"f2_res", 0.1f}, {"f2_type", 3.0f}, {"fx_eq_high", 0.5f}, {"fx_eq_low", 0.5f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.53f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 7.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.8f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_rate", 6.6f}, {"lfo1_retrig", 0.0f}, {"master_gain", -13.5f},
    {"mm1_amt", 0.005f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 10.0f},
    {"mm2_src", 8.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 16.0f}, {"mm3_src", 9.0f}, {"mm4_amt", -0.3f},
    {"mm4_dst", 7.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 512 Stone Principal
constexpr Override kList512[] = {
    {"a_detune", 4.0f}, {"a_engine", 15.0f}, {"a_level", 0.55f}, {"a_morph", 0.17f}, {"a_unison", 2.0f},
    {"a_width", 0.86f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.39f},
    {"b_morph", 0.17f}, {"b_octave", -1.0f}, {"env1_a", 0.05f}, {"env1_d", 0.2f}, {"env1_r", 0.173f},
    {"env1_s", 1.0f}, {"env1_vel", 0.35f}, {"env3_a", 0.01f}, {"env3_d", 0.12f}, {"env3_r", 0.05f},
    {"env3_s", 0.0f}, {"f1_cutoff", 3050.0f}, {"f1_key", 0.4f}, {"f1_res", 0.05f}, {"f1_type", 0.0f},
    {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.12f},
    {"fx_rev_pre", 35.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.3f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"master_gain", -13.5f}, {"mm1_amt", 0.2f},
    {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.004f}, {"mm2_dst", 1.0f}, {"mm2_src", 3.0f},
    {"mm3_amt", 0.04f}, {"mm3_dst", 4.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.15f}, {"mm4_dst", 4.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.4f}, {"mm5_dst", 7.0f}, {"mm5_src", 9.0f}, {"noise_color", 0.63f},
    {"fx_rev_on", 1.0f},
};

// 513 Harmonium Dust
constexpr Override kList513[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.62f}, {"a_morph", 0.76f}, {"a_unison", 2.0f},
    {"a_width", 0.89f}, {"analog", 0.1f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_fine", 4.0f},
    {"b_level", 0.3f}, {"b_morph", 0.65f}, {"b_octave", -1.0f}, {"env1_a", 0.12f}, {"env1_r", 0.22f},
    {"env1_s", 0.92f}, {"env1_vel", 0.35f}, {"f1_cutoff", 3950.0f}, {"f1_key", 0.4f}, {"f1_res", 0.05f},
    {"f1_type", 0.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_pre", 6.0f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.6f},
    {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.8f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_mono", 1.0f}, {"lfo2_rate", 0.35f},
    {"lfo2_retrig", 0.0f}, {"master_gain", -16.5f}, {"mm1_amt", 0.03f}, {"mm1_dst", 9.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.1f}, {"mm2_dst", 6.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.08f}, {"mm3_dst", 6.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.06f}, {"mm4_dst", 10.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 6.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.4f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"noise_color", 0.8f}, {"noise_level", 0.03f},
    {"fx_rev_on", 1.0f},
};

// 514 Shout Chorus
constexpr Override kList514[] = {
    {"a_detune", 4.0f}, {"a_engine", 7.0f}, {"a_level", 0.61f}, {"a_morph", 0.17f}, {"a_unison", 2.0f},
    {"a_width", 0.68f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.43f},
    {"b_morph", 0.59f}, {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.1f}, {"env1_r", 0.045f},
    {"env1_s", 1.0f}, {"env1_vel", 0.35f}, {"env3_a", 0.002f}, {"env3_d", 0.04f}, {"env3_r", 0.02f},
    {"env3_s", 0.0f}, {"f1_cutoff", 2400.0f}, {"f1_drive", 0.45f}, {"f1_key", 0.3f}, {"f1_type", 0.0f},
    {"fx_eq_low", 0.5f}, {"fx_eq_mid", 0.5f}, {"fx_eq_midf", 1250.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.6f}, {"fx_mod_mix", 0.55f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.78f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 7.0f},
    {"fx_rev_size", 0.57f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.6f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"master_gain", -13.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.1f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.35f}, {"mm3_dst", 22.0f},
    {"mm3_src", 9.0f}, {"mm4_amt", 0.15f}, {"mm4_dst", 4.0f}, {"mm4_src", 9.0f}, {"mm5_amt", -0.4f},
    {"mm5_dst", 29.0f}, {"mm5_src", 8.0f}, {"noise_color", 0.47f}, {"fx_rev_on", 1.0f},
};

// 515 Saloon Upright
constexpr Override kList515[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_fine", -8.0f}, {"a_level", 0.65f}, {"a_morph", 0.4f},
    {"a_pan", -0.2f}, {"a_retrig", 1.0f}, {"analog", 0.36f}, {"b_detune", 0.0f}, {"b_engine", 14.0f},
    {"b_fine", 9.0f}, {"b_level", 0.37f}, {"b_morph", 0.12f}, {"b_octave", 1.0f}, {"b_pan", 0.2f},
    {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 2.12f}, {"env1_r", 0.18f}, {"env1_s", 0.06f},
    {"env1_vel", 0.6f}, {"env2_a", 0.002f}, {"env2_r", 0.28f}, {"env2_s", 0.05f}, {"env2_vel", 0.79f},
    {"env3_a", 0.001f}, {"env3_d", 0.024f}, {"env3_r", 0.019f}, {"env3_s", 0.0f}, {"f1_cutoff", 4100.0f},
    {"f1_key", 0.52f}, {"f1_res", 0.11f}, {"f1_type", 0.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.51f}, {"fx_mod_mix", 0.27f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.46f},
    {"fx_sat_mix", 0.34f}, {"fx_sat_on", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.36f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.004f},
    {"mm3_dst", 3.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.21f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f},
    {"mm5_amt", 0.13f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 10.0f},
    {"mm6_src", 9.0f}, {"noise_color", 0.75f}, {"fx_rev_on", 1.0f},
};

// 516 Sticky Pad Pianet
constexpr Override kList516[] = {
    {"a_detune", 0.0f}, {"a_engine", 12.0f}, {"a_level", 0.65f}, {"a_morph", 0.31f}, {"a_retrig", 1.0f},
    {"analog", 0.14f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.36f}, {"b_morph", 0.81f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 1.63f}, {"env1_r", 0.49f},
    {"env1_s", 0.08f}, {"env1_vel", 0.68f}, {"env2_a", 0.001f}, {"env2_d", 0.39f}, {"env2_r", 0.19f},
    {"env2_s", 0.04f}, {"env2_vel", 0.89f}, {"env3_a", 0.001f}, {"env3_d", 0.014f}, {"env3_r", 0.019f},
    {"env3_s", 0.0f}, {"f1_cutoff", 4500.0f}, {"f1_env", 0.14f}, {"f1_key", 0.58f}, {"f1_type", 0.0f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.51f}, {"fx_sat_drive", 0.29f},
    {"fx_sat_mix", 0.39f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 5.0f}, {"lfo1_retrig", 0.0f}, {"master_gain", -5.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 9.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.25f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.4f},
    {"mm3_dst", 14.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.16f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.34f}, {"mm5_dst", 22.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.31f}, {"mm6_dst", 4.0f},
    {"mm6_src", 9.0f}, {"noise_color", 0.1f}, {"fx_rev_on", 1.0f},
};

// 517 Nylon Hours
constexpr Override kList517[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.63f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.2857143f}, {"b_retrig", 1.0f},
    {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.44f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f},
    {"env2_a", 0.001f}, {"env2_d", 0.61f}, {"env2_r", 0.32f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f},
    {"env3_a", 0.001f}, {"env3_d", 0.089f}, {"env3_r", 0.19f}, {"env3_s", 0.0f}, {"f1_cutoff", 3050.0f},
    {"f1_key", 0.55f}, {"f1_res", 0.12f}, {"f1_type", 0.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.46f}, {"fx_rev_type", 1.0f},
    {"master_gain", -4.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.18f},
    {"mm2_dst", 5.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.75f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.11f}, {"mm4_dst", 5.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.16f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f}, {"mm7_amt", 0.27f},
    {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"noise_color", 0.8f}, {"fx_rev_on", 1.0f},
};

// 518 Twelve String Sunday
constexpr Override kList518[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.68f}, {"a_morph", 0.16f}, {"a_pan", -0.3f},
    {"a_retrig", 1.0f}, {"analog", 0.42f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_fine", 5.0f},
    {"b_morph", 0.31f}, {"b_octave", 1.0f}, {"b_pan", 0.3f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_d", 0.78f}, {"env1_r", 0.14f}, {"env1_s", 0.0f}, {"env1_vel", 0.59f}, {"env2_a", 0.001f},
    {"env2_d", 0.9f}, {"env2_r", 0.32f}, {"env2_s", 0.0f}, {"env2_vel", 0.82f}, {"env3_a", 0.001f},
    {"env3_d", 1.6f}, {"env3_r", 0.19f}, {"env3_s", 0.0f}, {"f1_cutoff", 3500.0f}, {"f1_key", 0.33f},
    {"f1_res", 0.29f}, {"f2_cutoff", 150.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_mid", -0.5f},
    {"fx_eq_midf", 1750.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.27f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.29f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 15.0f},
    {"fx_rev_size", 0.53f}, {"master_gain", -6.5f}, {"mm1_amt", 0.5f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.71f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", -0.08f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.14f},
    {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 519 Koto Rain
constexpr Override kList519[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.68f}, {"a_morph", 0.77f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.31f}, {"b_morph", 0.15f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.24f}, {"env1_s", 0.0f},
    {"env1_vel", 0.55f}, {"env2_a", 0.001f}, {"env2_d", 0.06f}, {"env2_r", 0.2f}, {"env2_s", 0.0f},
    {"env2_vel", 0.86f}, {"env3_a", 0.002f}, {"env3_d", 0.031f}, {"env3_r", 0.15f}, {"env3_s", 0.0f},
    {"f1_cutoff", 3500.0f}, {"f1_env", 0.19f}, {"f1_key", 0.52f}, {"f1_res", 0.18f}, {"f1_type", 0.0f},
    {"fx_eq_high", 0.5f}, {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.35f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 17.0f}, {"fx_rev_size", 0.54f}, {"master_gain", -6.0f},
    {"mm1_amt", -0.025f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.46f}, {"mm2_dst", 4.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.29f}, {"mm3_dst", 5.0f}, {"mm3_src", 3.0f}, {"mm4_amt", 0.34f},
    {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.18f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.22f}, {"mm6_dst", 1.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 520 Harp Glissade
constexpr Override kList520[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.67f}, {"a_morph", 0.4f}, {"a_retrig", 1.0f},
    {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.3f}, {"b_morph", 0.9f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 2.6f}, {"env1_s", 0.0f}, {"env1_vel", 0.7f},
    {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.18f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f},
    {"f1_cutoff", 3500.0f}, {"f1_key", 0.51f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_eq_high", -1.0f},
    {"fx_eq_mid", -0.5f}, {"fx_eq_midf", 1150.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_mix", 0.14f},
    {"fx_rev_pre", 11.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 2.0f}, {"mm1_amt", 0.42f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.5f}, {"mm2_dst", 5.0f}, {"mm2_src", 2.0f},
    {"mm3_amt", 0.55f}, {"mm3_dst", 14.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.14f}, {"mm4_dst", 10.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.38f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 521 Laser Garden
constexpr Override kList521[] = {
    {"a_detune", 14.0f}, {"a_engine", 9.0f}, {"a_level", 0.68f}, {"a_morph", 0.17f}, {"a_retrig", 1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.8f}, {"analog", 0.43f}, {"b_detune", 0.0f}, {"b_engine", 9.0f},
    {"b_level", 0.3f}, {"b_morph", 0.71f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_d", 1.06f}, {"env1_r", 0.28f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f},
    {"env2_d", 0.19f}, {"env2_r", 0.5f}, {"env2_s", 0.0f}, {"env2_vel", 0.82f}, {"f1_cutoff", 2050.0f},
    {"f1_env", 0.14f}, {"f1_key", 0.45f}, {"f1_res", 0.04f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.64f},
    {"fx_comp_mix", 0.95f}, {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.48f}, {"fx_mod_mix", 0.29f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.36f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.19f},
    {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.17f},
    {"mm1_curve", 1.0f}, {"mm1_dst", 14.0f}, {"mm1_src", 11.0f}, {"mm2_amt", 0.16f}, {"mm2_dst", 4.0f},
    {"mm2_src", 7.0f}, {"mm3_amt", 0.17f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.21f},
    {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.25f}, {"mm5_dst", 28.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 522 Bubblewrap
constexpr Override kList522[] = {
    {"a_detune", 0.0f}, {"a_engine", 10.0f}, {"a_level", 0.63f}, {"a_morph", 0.27f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.39f}, {"b_morph", 0.5714286f}, {"b_retrig", 1.0f},
    {"env1_a", 0.001f}, {"env1_d", 1.32f}, {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f},
    {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f},
    {"f1_on", 0.0f}, {"f2_cutoff", 120.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_dly_fb", 0.44f},
    {"fx_dly_hp", 290.0f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 8.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 3.0f}, {"fx_rev_type", 1.0f},
    {"master_gain", -6.0f}, {"mm1_amt", 0.24f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.21f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", -0.1f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.17f}, {"mm4_dst", 11.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.15f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 523 Bongo Logic
constexpr Override kList523[] = {
    {"a_detune", 0.0f}, {"a_engine", 11.0f}, {"a_level", 0.7f}, {"a_morph", 0.6f}, {"a_retrig", 1.0f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_morph", 0.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_d", 1.19f}, {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.55f}, {"env2_a", 0.001f},
    {"env2_d", 0.24f}, {"env2_r", 0.21f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f}, {"env3_a", 0.001f},
    {"env3_d", 0.079f}, {"env3_r", 0.18f}, {"env3_s", 0.0f}, {"f1_cutoff", 5300.0f}, {"f1_key", 0.46f},
    {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.32f}, {"fx_dly_lp", 4950.0f}, {"fx_dly_mix", 0.17f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_pre", 15.0f}, {"fx_rev_type", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.3f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.2f}, {"mm2_curve", 1.0f}, {"mm2_dst", 1.0f},
    {"mm2_src", 3.0f}, {"mm3_amt", 0.85f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.53f},
    {"mm4_dst", 14.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.21f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.1759f}, {"mm6_dst", 1.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 524 Tokyo Evening
constexpr Override kList524[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.71f}, {"a_morph", 0.49f}, {"a_ratio", 5.0f},
    {"a_retrig", 1.0f}, {"analog", 0.13f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.43f},
    {"b_morph", 0.15f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.07f},
    {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.28f},
    {"env2_r", 0.12f}, {"env2_s", 0.0f}, {"env2_vel", 0.6f}, {"f1_env", 0.1f}, {"f1_key", 0.44f},
    {"f1_res", 0.29f}, {"fx_dly_fb", 0.36f}, {"fx_dly_hp", 310.0f}, {"fx_dly_lp", 5200.0f},
    {"fx_dly_mix", 0.26f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_mod_mix", 0.3f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f}, {"fx_rev_damp", 0.41f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_size", 0.46f}, {"fx_rev_type", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.2f},
    {"mm1_dst", 14.0f}, {"mm1_src", 11.0f}, {"mm2_amt", 0.37f}, {"mm2_dst", 14.0f}, {"mm2_src", 10.0f},
    {"mm3_amt", 0.55f}, {"mm3_dst", 23.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.008f}, {"mm4_dst", 1.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.18f}, {"mm5_dst", 21.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 525 Festival Main
constexpr Override kList525[] = {
    {"a_detune", 18.0f}, {"a_level", 0.7f}, {"a_morph", 0.2857143f}, {"a_unison", 5.0f}, {"a_width", 0.92f},
    {"analog", 0.28f}, {"b_detune", 8.0f}, {"b_level", 0.4f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f},
    {"b_unison", 2.0f}, {"b_width", 0.5f}, {"env1_a", 0.001f}, {"env1_d", 0.8f}, {"env1_s", 0.0f},
    {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.56f}, {"env2_r", 0.33f}, {"env2_s", 0.0f},
    {"env2_vel", 0.8f}, {"f1_cutoff", 420.0f}, {"f1_env", 0.62f}, {"f1_key", 0.33f}, {"f1_res", 0.16f},
    {"f1_type", 0.0f}, {"fx_comp_amt", 0.35f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f},
    {"fx_dly_fb", 0.41f}, {"fx_dly_lp", 3200.0f}, {"fx_dly_mix", 0.23f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.63f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 30.0f},
    {"fx_rev_size", 0.5f}, {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.51f}, {"fx_sat_on", 1.0f},
    {"master_gain", -7.5f}, {"mm1_amt", 0.11f}, {"mm1_dst", 10.0f}, {"mm1_src", 7.0f}, {"mm2_amt", 0.27f},
    {"mm2_dst", 10.0f}, {"mm2_src", 8.0f}, {"mm3_amt", 0.24f}, {"mm3_dst", 6.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.16f}, {"mm4_dst", 4.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 526 Prism Drops
constexpr Override kList526[] = {
    {"a_detune", 0.0f}, {"a_engine", 15.0f}, {"a_level", 0.7f}, {"a_morph", 0.0f}, {"a_retrig", 1.0f},
    {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"b_octave", -1.0f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.9f}, {"env1_r", 0.35f}, {"env1_s", 0.0f},
    {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.34f}, {"env2_r", 0.3f}, {"env2_s", 0.0f},
    {"env2_vel", 0.85f}, {"f1_cutoff", 5200.0f}, {"f1_key", 0.45f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f},
    {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.5f},
    {"fx_rev_type", 2.0f}, {"master_gain", -5.0f}, {"mm1_amt", 0.85f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.12f}, {"mm2_dst", 4.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.6f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", 0.15f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 527 Tin Rain
constexpr Override kList527[] = {
    {"a_detune", 0.0f}, {"a_engine", 3.0f}, {"a_level", 0.67f}, {"a_morph", 0.09f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_level", 0.36f}, {"b_morph", 0.42857143f},
    {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_r", 0.26f}, {"env1_s", 0.0f},
    {"env1_vel", 0.63f}, {"env2_a", 0.001f}, {"env2_d", 0.27f}, {"env2_r", 0.13f}, {"env2_s", 0.0f},
    {"env2_vel", 0.87f}, {"env3_a", 0.001f}, {"env3_d", 0.1f}, {"env3_r", 0.18f}, {"env3_s", 0.0f},
    {"f1_cutoff", 4750.0f}, {"f1_key", 0.48f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"f2_cutoff", 350.0f},
    {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_dly_fb", 0.42f}, {"fx_dly_hp", 150.0f}, {"fx_dly_lp", 5250.0f},
    {"fx_dly_mix", 0.21f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_eq_high", -1.0f},
    {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.58f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"master_gain", -6.0f},
    {"mm1_amt", 0.7f}, {"mm1_dst", 15.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.31f}, {"mm2_dst", 15.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.22f}, {"mm3_dst", 5.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.44f},
    {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.21f}, {"mm5_dst", 11.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.21f}, {"mm6_dst", 15.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 528 Matchstick
constexpr Override kList528[] = {
    {"a_detune", 0.0f}, {"a_level", 0.0f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"analog", 0.28f},
    {"b_detune", 0.0f}, {"b_morph", 0.42857143f}, {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.3f},
    {"env1_s", 0.0f}, {"env1_vel", 0.61f}, {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.2f},
    {"env2_s", 0.0f}, {"env2_vel", 0.87f}, {"env3_a", 0.001f}, {"env3_d", 0.059f}, {"env3_r", 0.15f},
    {"env3_s", 0.0f}, {"f1_cutoff", 1046.0f}, {"f1_drive", 0.6f}, {"f1_key", 1.0f}, {"f1_res", 0.94f},
    {"f1_type", 2.0f}, {"f2_cutoff", 2093.0f}, {"f2_drive", 0.6f}, {"f2_key", 1.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.9f}, {"f2_type", 2.0f}, {"filter_mix", 0.3f}, {"filter_routing", 1.0f},
    {"fx_comp_amt", 0.7f}, {"fx_comp_mix", 0.79f}, {"fx_comp_on", 1.0f}, {"fx_dly_lp", 6000.0f},
    {"fx_dly_mix", 0.24f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.49f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.46f}, {"fx_rev_type", 1.0f},
    {"master_gain", 4.5f}, {"mm1_amt", 1.0f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.35f},
    {"mm2_dst", 6.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.69f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.29f}, {"mm4_dst", 4.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.15f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.34f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.88f},
    {"fx_rev_on", 1.0f},
};

// 529 Cigar Box
constexpr Override kList529[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.67f}, {"a_morph", 0.41f}, {"a_retrig", 1.0f},
    {"analog", 0.19f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.26f}, {"b_morph", 0.93f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.12f}, {"env1_s", 0.0f},
    {"env1_vel", 0.68f}, {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.2f}, {"env2_s", 0.0f},
    {"env2_vel", 0.8f}, {"env3_a", 0.001f}, {"env3_d", 0.075f}, {"env3_r", 0.13f}, {"env3_s", 0.0f},
    {"f1_cutoff", 3500.0f}, {"f1_drive", 0.2f}, {"f1_key", 0.45f}, {"f1_res", 0.1f}, {"fx_dly_fb", 0.62f},
    {"fx_dly_hp", 500.0f}, {"fx_dly_lp", 4500.0f}, {"fx_dly_mix", 0.33f}, {"fx_dly_on", 1.0f},
    {"fx_dly_ping", 0.0f}, {"fx_dly_sync", 0.0f}, {"fx_dly_time", 0.0122f}, {"fx_rev_damp", 0.51f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 11.0f}, {"fx_rev_size", 0.5f}, {"fx_sat_drive", 0.32f},
    {"fx_sat_mix", 0.45f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -8.5f},
    {"mm1_amt", -0.025f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.18f}, {"mm2_dst", 4.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.77f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.11f},
    {"mm4_dst", 4.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.14f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.24f}, {"mm6_dst", 20.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 530 Palm Mute
constexpr Override kList530[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_morph", 0.92f}, {"a_retrig", 1.0f}, {"analog", 0.1f},
    {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.71428573f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f},
    {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f},
    {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.83f},
    {"env3_a", 0.001f}, {"env3_d", 0.057f}, {"env3_r", 0.17f}, {"env3_s", 0.0f}, {"env3_vel", 0.5f},
    {"f1_cutoff", 600.0f}, {"f1_drive", 0.2f}, {"f1_env", 0.45f}, {"f1_key", 0.45f}, {"f1_res", 0.14f},
    {"f1_type", 0.0f}, {"f2_cutoff", 75.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_comp_amt", 0.46f},
    {"fx_comp_mix", 0.87f}, {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.41f}, {"fx_mod_mix", 0.32f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f}, {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.24f},
    {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.48f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -7.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 9.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.19f}, {"mm2_dst", 27.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.39f},
    {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.46f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f},
    {"mm5_amt", 0.18f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.32f}, {"mm6_dst", 10.0f},
    {"mm6_src", 9.0f}, {"noise_color", 1.0f}, {"fx_rev_on", 1.0f},
};

// 531 Chorus Clean
constexpr Override kList531[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.64f}, {"a_morph", 0.86f}, {"a_retrig", 1.0f},
    {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_fine", -4.0f}, {"b_level", 0.5f},
    {"b_morph", 0.17f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.67f}, {"env1_r", 0.7f},
    {"env1_s", 0.08f}, {"env1_vel", 0.59f}, {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.13f},
    {"env2_s", 0.0f}, {"env2_vel", 0.8f}, {"f1_cutoff", 3500.0f}, {"f1_key", 0.44f}, {"f1_res", 0.1f},
    {"f1_type", 0.0f}, {"fx_comp_amt", 0.45f}, {"fx_comp_mix", 0.86f}, {"fx_comp_on", 1.0f},
    {"fx_dly_fb", 0.36f}, {"fx_dly_lp", 5100.0f}, {"fx_dly_mix", 0.21f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.28f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.5f}, {"master_gain", -8.5f}, {"mm1_amt", 0.49f}, {"mm1_dst", 7.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.5f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 10.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", 0.0109f}, {"mm4_dst", 1.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.21f},
    {"mm5_dst", 28.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 532 Porch Roll
constexpr Override kList532[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.94f}, {"a_retrig", 1.0f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.36f}, {"b_morph", 0.87f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.79f}, {"env1_r", 0.3f}, {"env1_s", 0.0f},
    {"env1_vel", 0.64f}, {"env2_a", 0.001f}, {"env2_d", 0.27f}, {"env2_r", 0.15f}, {"env2_s", 0.0f},
    {"env2_vel", 1.0f}, {"env3_a", 0.002f}, {"env3_d", 0.14f}, {"env3_r", 0.02f}, {"env3_s", 0.0f},
    {"env3_vel", 0.69f}, {"f1_cutoff", 3500.0f}, {"f1_env", 0.24f}, {"f1_key", 0.54f}, {"f1_res", 0.15f},
    {"f1_type", 2.0f}, {"f2_cutoff", 4200.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_eq_high", 0.5f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.48f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.5f}, {"master_gain", 2.5f}, {"mm1_amt", 0.5f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.27f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.52f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", -0.08f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.16f}, {"mm6_dst", 27.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.51f}, {"fx_rev_on", 1.0f},
};

// 533 Raga Wire
constexpr Override kList533[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.62f}, {"a_morph", 1.0f}, {"a_retrig", 1.0f},
    {"analog", 0.24f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.3f}, {"b_morph", 0.14f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.23f},
    {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.32f}, {"env2_r", 0.26f},
    {"env2_s", 0.0f}, {"env2_vel", 0.78f}, {"env3_a", 0.001f}, {"env3_d", 0.008f}, {"env3_r", 0.24f},
    {"env3_s", 0.0f}, {"f1_cutoff", 3500.0f}, {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_dly_fb", 0.6f}, {"fx_dly_lp", 4300.0f}, {"fx_dly_mix", 0.42f}, {"fx_dly_on", 1.0f},
    {"fx_dly_ping", 0.0f}, {"fx_dly_sync", 0.0f}, {"fx_dly_time", 0.0153f}, {"fx_mod_depth", 0.14f},
    {"fx_mod_fb", 0.88f}, {"fx_mod_mix", 0.6f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.05f},
    {"fx_mod_type", 2.0f}, {"fx_rev_damp", 0.44f}, {"fx_rev_pre", 11.0f}, {"fx_rev_type", 2.0f},
    {"master_gain", -6.0f}, {"mm1_amt", -0.025f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.57f},
    {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.8f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.0049f}, {"mm4_dst", 1.0f}, {"mm4_src", 11.0f}, {"mm5_amt", -0.1f}, {"mm5_dst", 4.0f},
    {"mm5_src", 10.0f}, {"mm6_amt", 0.38f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 534 Comet Trail
constexpr Override kList534[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.7f}, {"a_morph", 0.82f}, {"a_retrig", 1.0f},
    {"analog", 0.14f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.14285715f}, {"b_retrig", 1.0f},
    {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.34f}, {"env1_s", 0.0f}, {"env1_vel", 0.57f},
    {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.13f}, {"env2_s", 0.0f}, {"env2_vel", 0.82f},
    {"f1_cutoff", 3500.0f}, {"f1_key", 0.47f}, {"f1_res", 0.18f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.44f},
    {"fx_dly_hp", 400.0f}, {"fx_dly_lp", 5150.0f}, {"fx_dly_mix", 0.27f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_eq_high", 0.5f}, {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.51f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 9.0f}, {"fx_rev_shimmer", 0.42f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.54f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.34f}, {"mm2_dst", 14.0f}, {"mm2_src", 11.0f},
    {"mm3_amt", 0.15f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.12f}, {"mm4_dst", 4.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.28f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 535 Echo Octave
constexpr Override kList535[] = {
    {"a_detune", 0.0f}, {"a_level", 0.65f}, {"a_morph", 0.42857143f}, {"a_pan", -0.3f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_morph", 0.14285715f}, {"b_octave", 1.0f}, {"b_pan", 0.4f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.39f}, {"env1_r", 0.04f}, {"env1_s", 0.0f},
    {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.59f}, {"env2_r", 0.31f}, {"env2_s", 0.0f},
    {"env2_vel", 0.87f}, {"env3_a", 0.001f}, {"env3_d", 0.026f}, {"env3_r", 0.19f}, {"env3_s", 0.0f},
    {"f1_cutoff", 900.0f}, {"f1_env", 0.4f}, {"f1_key", 0.43f}, {"f1_res", 0.11f}, {"fx_dly_fb", 0.53f},
    {"fx_dly_lp", 4600.0f}, {"fx_dly_mix", 0.31f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.36f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f},
    {"fx_rev_damp", 0.7f}, {"fx_rev_size", 0.34f}, {"fx_rev_type", 1.0f}, {"master_gain", -7.0f},
    {"mm1_amt", 0.7f}, {"mm1_curve", 1.0f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 10.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.38f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.15f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.11f}, {"mm5_dst", 4.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.24f}, {"mm6_dst", 28.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 536 Vocal Chop
constexpr Override kList536[] = {
    {"a_detune", 10.0f}, {"a_engine", 5.0f}, {"a_level", 0.7f}, {"a_morph", 0.81f}, {"a_unison", 3.0f},
    {"a_width", 0.88f}, {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_engine", 2.0f}, {"b_level", 0.37f},
    {"b_morph", 0.47f}, {"env1_a", 0.006f}, {"env1_r", 0.43f}, {"env1_s", 0.12f}, {"env1_vel", 0.6f},
    {"f1_cutoff", 3500.0f}, {"f1_key", 0.46f}, {"f1_res", 0.24f}, {"f2_cutoff", 200.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_amt", 0.58f}, {"fx_comp_mix", 0.79f}, {"fx_comp_on", 1.0f},
    {"fx_dly_fb", 0.45f}, {"fx_dly_lp", 4000.0f}, {"fx_dly_mix", 0.24f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.54f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 19.0f},
    {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.51f},
    {"mm1_dst", 14.0f}, {"mm1_src", 11.0f}, {"mm2_amt", 0.35f}, {"mm2_dst", 4.0f}, {"mm2_src", 11.0f},
    {"mm3_amt", 0.0061f}, {"mm3_dst", 1.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 4.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.24f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 537 Pixel Pluck
constexpr Override kList537[] = {
    {"a_detune", 0.0f}, {"a_engine", 4.0f}, {"a_level", 0.66f}, {"a_morph", 0.76f}, {"a_retrig", 1.0f},
    {"analog", 0.05f}, {"b_detune", 0.0f}, {"b_engine", 4.0f}, {"b_level", 0.32f}, {"b_morph", 0.25f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.6f}, {"env1_r", 0.47f},
    {"env1_s", 0.08f}, {"env1_vel", 0.5f}, {"env2_a", 0.001f}, {"env2_d", 0.57f}, {"env2_r", 0.2f},
    {"env2_s", 0.0f}, {"env2_vel", 0.8f}, {"f1_cutoff", 3500.0f}, {"f1_env", 0.24f}, {"f1_key", 0.34f},
    {"f1_res", 0.22f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.46f}, {"fx_comp_mix", 0.83f},
    {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.37f}, {"fx_dly_lp", 5100.0f}, {"fx_dly_mix", 0.14f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 17.0f},
    {"fx_rev_size", 0.42f}, {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.6f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 3.0f}, {"lfo1_rate", 22.0f}, {"lfo1_shape", 5.0f}, {"master_gain", -13.0f},
    {"mm1_amt", 0.12f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.18f}, {"mm2_dst", 4.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.59f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.13f},
    {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.15f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.2f}, {"mm6_dst", 21.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 538 Icicle
constexpr Override kList538[] = {
    {"a_detune", 0.0f}, {"a_engine", 3.0f}, {"a_level", 0.62f}, {"a_morph", 0.05f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.3f},
    {"b_morph", 0.71f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.43f}, {"env1_r", 0.23f},
    {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.77f}, {"env2_r", 0.2f},
    {"env2_s", 0.0f}, {"env2_vel", 0.81f}, {"f1_cutoff", 2900.0f}, {"f1_env", 0.18f}, {"f1_key", 0.3f},
    {"f1_res", 0.19f}, {"f1_type", 3.0f}, {"f2_cutoff", 6000.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f},
    {"fx_dly_fb", 0.47f}, {"fx_dly_lp", 4800.0f}, {"fx_dly_mix", 0.1f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.46f}, {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 9.0f},
    {"fx_rev_shimmer", 0.3f}, {"fx_rev_size", 0.39f}, {"fx_rev_type", 2.0f}, {"master_gain", -6.0f},
    {"mm1_amt", 0.49f}, {"mm1_dst", 7.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.49f}, {"mm2_dst", 4.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.67f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.17f},
    {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.29f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 539 Dice Pluck
constexpr Override kList539[] = {
    {"a_detune", 13.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 0.89f},
    {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_level", 0.33f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f},
    {"env1_a", 0.001f}, {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.64f}, {"env2_a", 0.001f},
    {"env2_d", 0.41f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.91f}, {"f1_cutoff", 600.0f},
    {"f1_env", 0.5f}, {"f1_key", 0.45f}, {"f1_res", 0.16f}, {"fx_dly_fb", 0.25f}, {"fx_dly_hp", 320.0f},
    {"fx_dly_lp", 4750.0f}, {"fx_dly_mix", 0.24f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_rev_damp", 0.63f}, {"fx_rev_mix", 0.1f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.45f}, {"fx_sat_mix", 0.46f}, {"fx_sat_on", 1.0f}, {"master_gain", -6.0f},
    {"mm1_amt", 0.38f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.27f}, {"mm2_dst", 14.0f},
    {"mm2_src", 11.0f}, {"mm3_amt", 0.1f}, {"mm3_dst", 5.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.12f},
    {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.17f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 540 Mandolin Tremolo
constexpr Override kList540[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.55f}, {"a_pan", -0.4f},
    {"a_retrig", 1.0f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_fine", 6.0f},
    {"b_level", 0.4f}, {"b_morph", 0.62f}, {"b_octave", 1.0f}, {"b_pan", 0.4f}, {"b_retrig", 1.0f},
    {"env1_a", 0.001f}, {"env1_d", 0.25f}, {"env1_r", 0.15f}, {"env1_s", 0.75f}, {"env1_vel", 0.55f},
    {"f1_cutoff", 5000.0f}, {"f1_key", 0.5f}, {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_eq_low", -2.0f},
    {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 2000.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 18.0f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 13.5f},
    {"lfo1_shape", 3.0f}, {"mm1_amt", 0.55f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.35f},
    {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 4.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.2f}, {"mm4_dst", 16.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.15f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 14.0f}, {"mm6_src", 10.0f}, {"fx_rev_on", 1.0f},
};

// 541 Afterimage
constexpr Override kList541[] = {
    {"a_detune", 9.0f}, {"a_level", 0.0f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_morph", 0.0f}, {"b_octave", 1.0f},
    {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_s", 1.0f}, {"env1_vel", 0.56f}, {"env2_a", 0.001f},
    {"env2_d", 0.32f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.93f}, {"env3_a", 0.002f},
    {"env3_d", 1.0f}, {"env3_r", 0.3f}, {"env3_s", 0.8f}, {"f1_cutoff", 600.0f}, {"f1_env", 0.55f},
    {"f1_key", 0.5f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.48f}, {"fx_dly_hp", 390.0f}, {"fx_dly_lp", 4600.0f},
    {"fx_dly_mix", 0.23f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.41f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 17.0f}, {"fx_rev_size", 0.42f}, {"lfo1_fade", 1.0f},
    {"lfo1_rate", 5.0f}, {"master_gain", -3.5f}, {"mm1_amt", 0.8f}, {"mm1_dst", 6.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.22f}, {"mm2_dst", 7.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.18f}, {"mm3_dst", 4.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.004f}, {"mm4_dst", 3.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.43f},
    {"mm5_dst", 14.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.15f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f},
    {"mm7_amt", 0.25f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 542 Twelfth Fret
constexpr Override kList542[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.78f}, {"a_morph", 0.22f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f},
    {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.45f}, {"env1_r", 0.3f},
    {"env1_s", 0.0f}, {"env1_vel", 0.58f}, {"env2_a", 0.001f}, {"env2_d", 0.38f}, {"env2_r", 0.05f},
    {"env2_s", 0.0f}, {"env2_vel", 0.8f}, {"f1_cutoff", 3500.0f}, {"f1_env", 0.2f}, {"f1_key", 0.45f},
    {"f1_res", 0.13f}, {"f1_type", 3.0f}, {"f2_cutoff", 5000.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f},
    {"fx_dly_fb", 0.42f}, {"fx_dly_hp", 360.0f}, {"fx_dly_lp", 4800.0f}, {"fx_dly_mix", 0.21f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_eq_high", -1.5f}, {"fx_eq_mid", -0.5f},
    {"fx_eq_midf", 400.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.36f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f}, {"fx_rev_damp", 0.54f}, {"fx_rev_pre", 14.0f},
    {"fx_rev_size", 0.51f}, {"fx_rev_type", 2.0f}, {"master_gain", -5.0f}, {"mm1_amt", 0.19f},
    {"mm1_dst", 5.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f},
    {"mm3_amt", 0.15f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.12f}, {"mm4_dst", 10.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.17f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 543 Dusty Nylon
constexpr Override kList543[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.7f}, {"a_retrig", 1.0f},
    {"analog", 0.5f}, {"b_detune", 0.0f}, {"b_level", 0.34f}, {"b_morph", 0.14285715f}, {"b_octave", -1.0f},
    {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.24f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f},
    {"env2_a", 0.001f}, {"env2_d", 0.3f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f},
    {"f1_cutoff", 3500.0f}, {"f1_env", 0.28f}, {"f1_key", 0.42f}, {"f1_res", 0.12f}, {"f1_type", 0.0f},
    {"f2_cutoff", 250.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_high", 0.5f}, {"fx_eq_mid", 1.0f},
    {"fx_eq_midf", 1050.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.44f}, {"fx_mod_mix", 0.33f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.19f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.34f},
    {"fx_sat_mix", 0.56f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.8f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_mono", 1.0f}, {"lfo2_rate", 6.1f},
    {"lfo2_retrig", 0.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.17f}, {"mm1_dst", 27.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.17f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.006f}, {"mm3_dst", 1.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.0012f}, {"mm4_dst", 1.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.5f},
    {"mm5_dst", 14.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.33f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.77f}, {"noise_level", 0.025f}, {"fx_rev_on", 1.0f},
};

// 544 Inhale
constexpr Override kList544[] = {
    {"a_detune", 11.0f}, {"a_engine", 1.0f}, {"a_level", 0.7f}, {"a_morph", 0.42f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.13f}, {"b_detune", 0.0f}, {"b_level", 0.26f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"env1_a", 0.12f}, {"env1_d", 0.03f}, {"env1_s", 0.0f}, {"env1_vel", 0.59f},
    {"env3_a", 0.001f}, {"env3_d", 0.03f}, {"env3_r", 0.11f}, {"env3_s", 0.0f}, {"f1_cutoff", 600.0f},
    {"f1_key", 0.42f}, {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.36f}, {"fx_dly_lp", 4400.0f},
    {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_rev_size", 0.43f},
    {"fx_rev_type", 1.0f}, {"master_gain", -7.0f}, {"mm1_amt", 0.55f}, {"mm1_curve", 1.0f},
    {"mm1_dst", 10.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.4f}, {"mm2_dst", 4.0f}, {"mm2_src", 3.0f},
    {"mm3_amt", 0.77f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.13f}, {"mm4_dst", 10.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.36f},
    {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 545 Pinball Machine
constexpr Override kList545[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.7f}, {"a_morph", 0.76f}, {"a_ratio", 2.0f},
    {"a_retrig", 1.0f}, {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_level", 0.15f}, {"b_morph", 0.71428573f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.37f}, {"env1_r", 0.3f}, {"env1_s", 0.0f},
    {"env1_vel", 0.57f}, {"env2_a", 0.001f}, {"env2_d", 0.25f}, {"env2_r", 0.2f}, {"env2_s", 0.0f},
    {"env2_vel", 0.77f}, {"f1_cutoff", 3500.0f}, {"f1_key", 0.42f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_dly_fb", 0.41f}, {"fx_dly_lp", 4450.0f}, {"fx_dly_mix", 0.3f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 8.0f}, {"fx_rev_damp", 0.42f}, {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 21.0f},
    {"fx_rev_size", 0.51f}, {"mm1_amt", 0.33f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.0112f}, {"mm4_dst", 1.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.4f}, {"mm5_dst", 10.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 546 Bassoon Buttons
constexpr Override kList546[] = {
    {"a_detune", 0.0f}, {"a_engine", 12.0f}, {"a_level", 0.72f}, {"a_morph", 0.75f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.37f},
    {"b_morph", 0.31f}, {"b_retrig", 1.0f}, {"env1_a", 0.008f}, {"env1_d", 0.91f}, {"env1_r", 0.3f},
    {"env1_s", 0.15f}, {"env1_vel", 0.56f}, {"env2_a", 0.008f}, {"env2_d", 0.41f}, {"env2_r", 0.2f},
    {"env2_s", 0.1f}, {"env2_vel", 0.8f}, {"env3_a", 0.002f}, {"env3_d", 0.049f}, {"env3_r", 0.21f},
    {"env3_s", 0.0f}, {"f1_cutoff", 6500.0f}, {"f1_key", 0.51f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 1200.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.49f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 16.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.5f},
    {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", -0.025f}, {"mm2_dst", 1.0f}, {"mm2_src", 3.0f},
    {"mm3_amt", 0.49f}, {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.6f}, {"mm4_dst", 14.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", -0.11f}, {"mm5_dst", 4.0f}, {"mm5_src", 10.0f}, {"mm6_amt", 0.39f},
    {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.2f}, {"fx_rev_on", 1.0f},
};

// 547 Eight Voice Panorama
constexpr Override kList547[] = {
    {"a_detune", 9.0f}, {"a_engine", 6.0f}, {"a_fine", -6.0f}, {"a_level", 0.6f}, {"a_morph", 0.41f},
    {"a_retrig", 1.0f}, {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.3f}, {"b_detune", 0.0f},
    {"b_fine", 6.0f}, {"b_level", 0.53f}, {"b_morph", 0.71428573f}, {"env1_d", 0.41000000000000003f},
    {"env1_r", 0.18f}, {"env1_s", 0.3f}, {"env1_vel", 0.5f}, {"env2_a", 0.035f}, {"env2_d", 0.19f},
    {"env2_r", 0.17f}, {"env2_s", 0.09f}, {"env2_vel", 0.78f}, {"f1_cutoff", 2200.0f}, {"f1_key", 0.36f},
    {"f1_res", 0.11f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.29f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.24f}, {"fx_rev_damp", 0.59f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.46f}, {"fx_sat_mix", 0.85f}, {"fx_sat_on", 1.0f}, {"master_gain", -7.5f},
    {"mm1_amt", 0.95f}, {"mm1_dst", 14.0f}, {"mm1_src", 11.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 4.0f},
    {"mm2_src", 11.0f}, {"mm3_amt", 0.31f}, {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.06f},
    {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f},
    {"mm6_amt", 0.55f}, {"mm6_dst", 29.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 548 Spinner Skyline
constexpr Override kList548[] = {
    {"a_detune", 9.0f}, {"a_fine", -6.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f},
    {"a_width", 0.92f}, {"analog", 0.29f}, {"b_detune", 0.0f}, {"b_engine", 9.0f}, {"b_fine", 6.0f},
    {"b_level", 0.49f}, {"b_morph", 0.34f}, {"env1_a", 0.009f}, {"env1_d", 0.7f}, {"env1_r", 0.57f},
    {"env1_s", 0.93f}, {"env1_vel", 0.61f}, {"env2_d", 0.37f}, {"env2_r", 0.32f}, {"env2_s", 0.11f},
    {"env2_vel", 0.82f}, {"f1_cutoff", 3050.0f}, {"f1_env", 0.4f}, {"f1_key", 0.31f}, {"f1_res", 0.21f},
    {"f2_cutoff", 900.0f}, {"f2_on", 1.0f}, {"filter_routing", 2.0f}, {"fx_mod_depth", 0.4f},
    {"fx_mod_mix", 0.18f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.4f}, {"fx_rev_damp", 0.7f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"lfo1_fade", 1.0f},
    {"lfo1_rate", 5.4f}, {"master_gain", -7.5f}, {"mm1_amt", 0.33f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.25f}, {"mm2_dst", 15.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.003f}, {"mm3_dst", 1.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.13f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.24f},
    {"mm5_dst", 15.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.24f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.15f}, {"mm7_dst", 27.0f}, {"mm7_src", 9.0f}, {"mm8_amt", 0.29f}, {"mm8_dst", 15.0f},
    {"mm8_src", 9.0f}, {"ring_level", 0.1f}, {"fx_rev_on", 1.0f},
};

// 549 Poly Mod Stab
constexpr Override kList549[] = {
    {"a_detune", 0.0f}, {"a_engine", 9.0f}, {"a_level", 0.56f}, {"a_morph", 0.64f}, {"a_retrig", 1.0f},
    {"analog", 0.35f}, {"b_detune", 0.0f}, {"b_level", 0.43f}, {"b_morph", 0.2857143f}, {"b_retrig", 1.0f},
    {"env1_a", 0.002f}, {"env1_d", 0.41000000000000003f}, {"env1_r", 0.22f}, {"env1_s", 0.3f},
    {"env1_vel", 0.5f}, {"env2_a", 0.004f}, {"env2_d", 0.24f}, {"env2_r", 0.22f}, {"env2_s", 0.05f},
    {"env2_vel", 0.5f}, {"f1_cutoff", 2200.0f}, {"f1_env", 0.32f}, {"f1_key", 0.4f}, {"f1_res", 0.12f},
    {"fx_comp_amt", 0.41f}, {"fx_comp_mix", 0.6f}, {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.46f},
    {"fx_mod_fb", 0.35f}, {"fx_mod_mix", 0.31f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.33f},
    {"fx_mod_type", 3.0f}, {"fx_rev_damp", 0.56f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 7.0f},
    {"fx_rev_type", 1.0f}, {"master_gain", -6.5f}, {"mm1_amt", 0.17f}, {"mm1_dst", 5.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.42f}, {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.18f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 550 Piano House Organ
constexpr Override kList550[] = {
    {"a_detune", 0.0f}, {"a_engine", 7.0f}, {"a_level", 0.6f}, {"a_morph", 0.16f}, {"a_retrig", 1.0f},
    {"analog", 0.48f}, {"b_detune", 0.0f}, {"b_engine", 15.0f}, {"b_level", 0.46f}, {"b_morph", 0.92f},
    {"b_octave", -1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.36f}, {"env1_r", 0.2f}, {"env1_s", 0.3f},
    {"env1_vel", 0.7f}, {"env2_a", 0.014f}, {"env2_d", 0.2f}, {"env2_r", 0.21f}, {"env2_s", 0.05f},
    {"env2_vel", 0.8f}, {"env3_a", 0.004f}, {"env3_d", 0.087f}, {"env3_r", 0.17f}, {"f1_cutoff", 500.0f},
    {"f1_env", 0.5f}, {"f1_key", 0.37f}, {"f1_res", 0.13f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.4f},
    {"fx_comp_mix", 0.8f}, {"fx_comp_on", 1.0f}, {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_pre", 4.0f}, {"fx_rev_size", 0.52f}, {"master_gain", -7.5f}, {"mm1_amt", 0.2f},
    {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.41f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f},
    {"mm3_amt", 0.48f}, {"mm3_dst", 7.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 14.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", 0.13f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.25f},
    {"mm6_dst", 4.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.76f}, {"fx_rev_on", 1.0f},
};

// 551 Warehouse Stab
constexpr Override kList551[] = {
    {"a_detune", 22.0f}, {"a_level", 0.58f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"a_unison", 5.0f},
    {"a_width", 0.93f}, {"analog", 0.21f}, {"b_detune", 16.0f}, {"b_level", 0.5f}, {"b_morph", 0.2857143f},
    {"b_retrig", 1.0f}, {"b_unison", 3.0f}, {"env1_a", 0.004f}, {"env1_d", 0.36f}, {"env1_r", 0.26f},
    {"env1_s", 0.3f}, {"env1_vel", 0.5f}, {"env2_a", 0.006f}, {"env2_d", 0.16f}, {"env2_r", 0.29f},
    {"env2_s", 0.05f}, {"env2_vel", 0.78f}, {"env3_a", 0.004f}, {"env3_d", 0.058f}, {"env3_r", 0.1f},
    {"env3_s", 0.04f}, {"f1_cutoff", 4050.0f}, {"f1_env", 0.28f}, {"f1_key", 0.4f}, {"f1_res", 0.17f},
    {"fx_comp_amt", 0.35f}, {"fx_comp_mix", 0.68f}, {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.38f},
    {"fx_mod_mix", 0.22f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.34f}, {"fx_rev_damp", 0.67f},
    {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 11.0f}, {"fx_rev_size", 0.52f}, {"master_gain", -7.5f},
    {"mm1_amt", 0.09f}, {"mm1_curve", 1.0f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.41f},
    {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.37f}, {"mm3_dst", 4.0f}, {"mm3_src", 3.0f},
    {"mm4_amt", 0.1f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.14f}, {"mm5_dst", 12.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", -0.4f}, {"mm6_dst", 6.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 552 Detroit Transit
constexpr Override kList552[] = {
    {"a_detune", 0.0f}, {"a_engine", 4.0f}, {"a_level", 0.6f}, {"a_morph", 0.3f}, {"analog", 0.3f},
    {"b_detune", 0.0f}, {"b_level", 0.45f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f}, {"env1_d", 0.45f},
    {"env1_s", 0.0f}, {"env1_vel", 0.5f}, {"env2_d", 0.3f}, {"env2_s", 0.0f}, {"env2_vel", 0.7f},
    {"f1_cutoff", 520.0f}, {"f1_drive", 0.2f}, {"f1_env", 0.36f}, {"f1_key", 0.3f}, {"f1_res", 0.4f},
    {"fx_dly_fb", 0.55f}, {"fx_dly_hp", 300.0f}, {"fx_dly_lp", 2400.0f}, {"fx_dly_mix", 0.3f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_eq_high", -2.0f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.12f}, {"fx_rev_pre", 6.0f}, {"fx_rev_size", 0.55f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.35f}, {"fx_sat_mix", 0.6f}, {"fx_sat_on", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.07f}, {"lfo1_retrig", 0.0f}, {"master_gain", -6.0f},
    {"mm1_amt", 0.2f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 10.0f},
    {"mm2_src", 7.0f}, {"mm3_amt", 0.35f}, {"mm3_dst", 10.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.2f},
    {"mm4_dst", 12.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.08f}, {"mm5_dst", 20.0f}, {"mm5_src", 4.0f},
    {"fx_rev_on", 1.0f},
};

// 553 Basic Dub
constexpr Override kList553[] = {
    {"a_detune", 10.0f}, {"a_level", 0.56f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.43f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.35f},
    {"b_morph", 0.26f}, {"b_retrig", 1.0f}, {"env1_d", 0.35f}, {"env1_r", 0.13f}, {"env1_s", 0.3f},
    {"env1_vel", 0.54f}, {"env2_a", 0.006f}, {"env2_d", 0.19f}, {"env2_r", 0.26f}, {"env2_s", 0.04f},
    {"env2_vel", 0.67f}, {"env3_a", 0.004f}, {"env3_d", 0.047f}, {"env3_r", 0.19f}, {"env3_s", 0.05f},
    {"f1_cutoff", 1800.0f}, {"f1_env", 0.25f}, {"f1_key", 0.4f}, {"f1_type", 2.0f}, {"f2_cutoff", 1800.0f},
    {"f2_on", 1.0f}, {"f2_res", 0.44f}, {"f2_type", 0.0f}, {"fx_dly_fb", 0.55f}, {"fx_dly_lp", 1900.0f},
    {"fx_dly_mix", 0.1f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_eq_mid", 1.0f},
    {"fx_eq_midf", 1500.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.41f}, {"fx_mod_mix", 0.27f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f}, {"fx_rev_damp", 0.51f}, {"fx_rev_mix", 0.13f},
    {"fx_rev_pre", 13.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.2f}, {"lfo1_retrig", 0.0f},
    {"master_gain", 2.0f}, {"mm1_amt", 0.4f}, {"mm1_dst", 4.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.12f},
    {"mm2_dst", 30.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.12f}, {"mm3_dst", 5.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.21f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 10.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 20.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 554 Digital Horn Section
constexpr Override kList554[] = {
    {"a_detune", 9.0f}, {"a_engine", 8.0f}, {"a_level", 0.58f}, {"a_morph", 0.41f}, {"a_unison", 2.0f},
    {"a_width", 0.86f}, {"analog", 0.36f}, {"b_detune", 10.0f}, {"b_engine", 12.0f}, {"b_level", 0.49f},
    {"b_morph", 0.47f}, {"b_unison", 4.0f}, {"env1_a", 0.019f}, {"env1_d", 0.7f}, {"env1_r", 0.34f},
    {"env1_s", 0.82f}, {"env1_vel", 0.57f}, {"env3_a", 0.008f}, {"env3_d", 0.064f}, {"env3_r", 0.099f},
    {"env3_s", 0.14f}, {"f1_cutoff", 3350.0f}, {"f1_key", 0.4f}, {"f1_res", 0.18f}, {"fx_dly_fb", 0.25f},
    {"fx_dly_lp", 3350.0f}, {"fx_dly_mix", 0.21f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_mod_depth", 0.39f}, {"fx_mod_mix", 0.26f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.64f}, {"fx_rev_mix", 0.16f}, {"fx_rev_size", 0.48f},
    {"fx_rev_type", 1.0f}, {"master_gain", -7.5f}, {"mm1_amt", -0.015f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.19f}, {"mm2_dst", 5.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.09f}, {"mm3_dst", 4.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.29f}, {"mm4_dst", 12.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.37f},
    {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 555 Origami Poly
constexpr Override kList555[] = {
    {"a_detune", 8.0f}, {"a_engine", 11.0f}, {"a_level", 0.58f}, {"a_morph", 0.45f}, {"a_unison", 2.0f},
    {"a_width", 0.92f}, {"analog", 0.48f}, {"b_detune", 0.0f}, {"b_engine", 11.0f}, {"b_level", 0.6f},
    {"b_morph", 0.31f}, {"b_octave", -1.0f}, {"env1_a", 0.06f}, {"env1_d", 0.78f}, {"env1_r", 0.37f},
    {"env1_s", 0.94f}, {"env1_vel", 0.64f}, {"f1_cutoff", 3600.0f}, {"f1_key", 0.4f}, {"f1_res", 0.13f},
    {"fx_eq_high", -1.0f}, {"fx_eq_low", -2.0f}, {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 1200.0f},
    {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.24f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.29f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.1f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.57f}, {"fx_sat_drive", 0.55f}, {"fx_sat_mix", 0.73f}, {"fx_sat_on", 1.0f},
    {"master_gain", -17.0f}, {"mm1_amt", 0.15f}, {"mm1_dst", 4.0f}, {"mm1_src", 11.0f}, {"mm2_amt", 0.5f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.16f}, {"mm4_dst", 12.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 4.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 556 Stained Glass
constexpr Override kList556[] = {
    {"a_detune", 0.0f}, {"a_engine", 15.0f}, {"a_level", 0.6f}, {"a_morph", 0.24f}, {"analog", 0.42f},
    {"b_detune", 0.0f}, {"b_level", 0.4f}, {"b_morph", 0.5714286f}, {"b_octave", -1.0f}, {"env1_a", 0.037f},
    {"env1_d", 0.72f}, {"env1_r", 0.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.57f}, {"f1_cutoff", 2200.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.15f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.33f}, {"fx_dly_lp", 2300.0f},
    {"fx_dly_mix", 0.17f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_mod_depth", 0.44f},
    {"fx_mod_mix", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.15f}, {"fx_rev_damp", 0.51f},
    {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.48f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.66f}, {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.93f},
    {"lfo1_retrig", 0.0f}, {"master_gain", -0.5f}, {"mm1_amt", 0.13f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.14f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.19f}, {"mm3_dst", 10.0f},
    {"mm3_src", 8.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 20.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 557 Liquid Poly
constexpr Override kList557[] = {
    {"a_detune", 8.0f}, {"a_engine", 10.0f}, {"a_level", 0.6f}, {"a_morph", 0.56f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.36f}, {"b_detune", 0.0f}, {"b_level", 0.52f}, {"b_morph", 0.5714286f},
    {"b_octave", -1.0f}, {"env1_a", 0.042f}, {"env1_d", 0.76f}, {"env1_r", 0.28f}, {"env1_s", 0.72f},
    {"env1_vel", 0.5f}, {"env2_a", 0.018f}, {"env2_d", 0.27f}, {"env2_r", 0.19f}, {"env2_s", 0.13f},
    {"env2_vel", 1.0f}, {"f1_on", 0.0f}, {"f2_cutoff", 5000.0f}, {"f2_key", 0.52f}, {"f2_on", 1.0f},
    {"f2_res", 0.05f}, {"f2_type", 0.0f}, {"fx_comp_amt", 0.45f}, {"fx_comp_mix", 0.69f},
    {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.32f}, {"fx_dly_lp", 2800.0f}, {"fx_dly_mix", 0.27f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_eq_high", -2.5f}, {"fx_eq_low", 1.0f},
    {"fx_eq_on", 1.0f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f},
    {"fx_rev_damp", 0.51f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 9.0f}, {"fx_rev_size", 0.6f},
    {"fx_rev_type", 1.0f}, {"master_gain", -7.5f}, {"mm1_amt", 0.48f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", -0.1f}, {"mm2_dst", 4.0f}, {"mm2_src", 10.0f}, {"mm3_amt", 0.26f}, {"mm3_dst", 5.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 29.0f}, {"mm4_src", 8.0f}, {"mm5_amt", -0.3f},
    {"mm5_dst", 11.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.26f}, {"mm6_dst", 27.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 558 VHS Rental
constexpr Override kList558[] = {
    {"a_detune", 0.0f}, {"a_level", 0.59f}, {"a_morph", 0.42857143f}, {"analog", 0.9f}, {"b_detune", 0.0f},
    {"b_level", 0.48f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f}, {"env1_a", 0.004f}, {"env1_r", 0.4f},
    {"env1_vel", 0.58f}, {"env2_a", 0.007f}, {"env2_d", 0.31f}, {"env2_r", 0.14f}, {"env2_s", 0.16f},
    {"env2_vel", 0.8f}, {"f1_cutoff", 1700.0f}, {"f1_env", 0.33f}, {"f1_key", 0.41f}, {"f1_res", 0.09f},
    {"f1_type", 0.0f}, {"fx_dly_fb", 0.42f}, {"fx_dly_lp", 2600.0f}, {"fx_dly_mix", 0.22f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_mix", 0.26f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_rev_damp", 0.51f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.54f}, {"fx_sat_drive", 0.41f}, {"fx_sat_mix", 0.66f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.13f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.29f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -3.5f}, {"mm1_amt", 0.4f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.08f},
    {"mm2_dst", 5.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.004f}, {"mm3_dst", 1.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.1f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 16.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.27f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 559 Breath Poly
constexpr Override kList559[] = {
    {"a_detune", 8.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 0.98f},
    {"analog", 0.3f}, {"b_detune", 9.0f}, {"b_morph", 0.2857143f}, {"b_unison", 2.0f}, {"b_width", 0.8f},
    {"env1_a", 0.038f}, {"env1_d", 0.72f}, {"env1_r", 0.4f}, {"env1_s", 0.93f}, {"env1_vel", 0.5f},
    {"env3_a", 0.004f}, {"env3_d", 0.097f}, {"env3_r", 0.14f}, {"env3_s", 0.07f}, {"f1_cutoff", 2200.0f},
    {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"f2_cutoff", 1600.0f}, {"f2_key", 1.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.6f}, {"f2_type", 2.0f}, {"filter_routing", 2.0f}, {"fx_mod_depth", 0.31f},
    {"fx_mod_mix", 0.31f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f}, {"fx_rev_damp", 0.67f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 12.0f}, {"fx_rev_type", 1.0f}, {"lfo1_rate", 0.33f},
    {"master_gain", -7.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", -0.3f},
    {"mm2_dst", 27.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.08f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.11f}, {"mm5_dst", 27.0f},
    {"mm5_src", 9.0f}, {"noise_color", 0.71f}, {"noise_level", 0.22f}, {"fx_rev_on", 1.0f},
};

// 560 Tine Poly
constexpr Override kList560[] = {
    {"a_detune", 8.0f}, {"a_engine", 13.0f}, {"a_level", 0.6f}, {"a_morph", 0.86f}, {"a_unison", 2.0f},
    {"a_width", 0.96f}, {"analog", 0.21f}, {"b_detune", 11.0f}, {"b_level", 0.46f}, {"b_morph", 0.0f},
    {"b_unison", 2.0f}, {"b_width", 0.71f}, {"env1_a", 0.015f}, {"env1_d", 0.81f}, {"env1_s", 0.76f},
    {"env1_vel", 0.59f}, {"env2_d", 0.55f}, {"env2_r", 0.24f}, {"env2_s", 0.07f}, {"env2_vel", 0.77f},
    {"f1_cutoff", 2200.0f}, {"f1_drive", 0.2f}, {"f1_env", 0.3f}, {"f1_key", 0.5f}, {"f1_type", 0.0f},
    {"f2_cutoff", 2200.0f}, {"f2_on", 1.0f}, {"f2_res", 0.25f}, {"f2_type", 0.0f}, {"filter_routing", 2.0f},
    {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.54f},
    {"fx_sat_drive", 0.44f}, {"fx_sat_mix", 0.68f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 4.6f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"master_gain", -10.5f},
    {"mm1_amt", 0.5f}, {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 4.0f},
    {"mm2_src", 7.0f}, {"mm3_amt", 0.17f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.41f},
    {"mm4_dst", 22.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.31f}, {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 561 Two Touch
constexpr Override kList561[] = {
    {"a_detune", 9.0f}, {"a_engine", 1.0f}, {"a_level", 0.0f}, {"a_morph", 0.65f}, {"a_retrig", 1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.92f}, {"analog", 0.21f}, {"b_detune", 0.0f}, {"b_engine", 14.0f},
    {"b_morph", 0.53f}, {"b_retrig", 1.0f}, {"env1_a", 0.005f}, {"env1_d", 0.7f}, {"env1_r", 0.4f},
    {"env1_s", 0.87f}, {"env1_vel", 0.5f}, {"env2_a", 0.012f}, {"env2_r", 0.29f}, {"env2_vel", 0.81f},
    {"env3_a", 0.006f}, {"env3_d", 0.081f}, {"env3_r", 0.05f}, {"env3_s", 0.09f}, {"f1_cutoff", 2200.0f},
    {"f1_drive", 0.3f}, {"f1_env", 0.37f}, {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"fx_eq_high", -2.0f},
    {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 1400.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_fb", 0.3f},
    {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.29f}, {"fx_mod_type", 3.0f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.58f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.38f}, {"fx_sat_mix", 0.6f}, {"fx_sat_on", 1.0f},
    {"lfo1_rate", 5.9f}, {"lfo1_retrig", 0.0f}, {"master_gain", -7.5f}, {"mm1_amt", 0.7f}, {"mm1_dst", 6.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.6f}, {"mm2_dst", 7.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.0049f},
    {"mm3_dst", 1.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.24f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f},
    {"mm5_amt", 0.15f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.23f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", -0.3f}, {"mm7_dst", 6.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 562 Split Screen
constexpr Override kList562[] = {
    {"a_detune", 8.0f}, {"a_level", 0.62f}, {"a_morph", 0.2857143f}, {"a_pan", -0.8f}, {"a_unison", 3.0f},
    {"a_width", 0.2f}, {"analog", 0.38f}, {"b_detune", 0.0f}, {"b_engine", 4.0f}, {"b_level", 0.45f},
    {"b_morph", 0.55f}, {"b_octave", -1.0f}, {"b_pan", 0.8f}, {"env1_d", 0.8f}, {"env1_r", 0.35f},
    {"env1_s", 0.84f}, {"env1_vel", 0.44f}, {"env2_a", 0.028f}, {"env2_d", 0.53f}, {"env2_r", 0.31f},
    {"env2_s", 0.06f}, {"env2_vel", 0.69f}, {"f1_cutoff", 3000.0f}, {"f1_env", 0.37f}, {"f1_key", 0.36f},
    {"f1_res", 0.26f}, {"f1_type", 0.0f}, {"f2_cutoff", 1200.0f}, {"f2_key", 0.44f}, {"f2_on", 1.0f},
    {"f2_res", 0.4f}, {"f2_type", 2.0f}, {"filter_routing", 2.0f}, {"fx_eq_mid", 1.5f},
    {"fx_eq_midf", 1300.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.34f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.29f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.63f}, {"fx_rev_mix", 0.16f},
    {"fx_rev_pre", 23.0f}, {"fx_rev_size", 0.48f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.3f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.8f}, {"lfo2_retrig", 0.0f},
    {"lfo2_shape", 1.0f}, {"mm1_amt", 0.12f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.15f},
    {"mm2_dst", 11.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.15f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.21f}, {"mm5_dst", 10.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.29f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 563 Humana
constexpr Override kList563[] = {
    {"a_detune", 8.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.89f}, {"a_unison", 2.0f},
    {"a_width", 0.9f}, {"analog", 0.5f}, {"b_detune", 0.0f}, {"b_engine", 5.0f}, {"b_level", 0.4f},
    {"b_morph", 0.25f}, {"b_octave", -1.0f}, {"env1_a", 0.018f}, {"env1_d", 0.89f}, {"env1_r", 0.57f},
    {"env1_s", 0.78f}, {"env1_vel", 0.46f}, {"f1_cutoff", 2200.0f}, {"f1_key", 0.37f}, {"f1_res", 0.23f},
    {"f2_cutoff", 200.0f}, {"f2_key", 0.46f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_mod_mix", 0.26f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.28f}, {"fx_rev_damp", 0.63f}, {"fx_rev_mix", 0.17f},
    {"fx_rev_pre", 11.0f}, {"fx_rev_size", 0.49f}, {"fx_sat_mix", 0.72f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.3f}, {"lfo1_rate", 4.2f}, {"lfo2_rate", 0.5f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 1.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.008f},
    {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.23f}, {"mm2_dst", 4.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.19f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.07f}, {"mm4_dst", 4.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.22f}, {"mm5_dst", 4.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 16.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 564 Fantasia Drive
constexpr Override kList564[] = {
    {"a_detune", 6.0f}, {"a_engine", 3.0f}, {"a_level", 0.0f}, {"a_morph", 0.23f}, {"a_octave", 1.0f},
    {"a_unison", 2.0f}, {"a_width", 0.98f}, {"analog", 0.54f}, {"b_detune", 9.0f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.64f}, {"env1_a", 0.013f}, {"env1_d", 0.7f},
    {"env1_r", 0.55f}, {"env1_s", 0.97f}, {"env1_vel", 0.49f}, {"env2_r", 0.37f}, {"env2_vel", 0.8f},
    {"env3_a", 0.004f}, {"env3_d", 0.067f}, {"env3_r", 0.14f}, {"env3_s", 0.08f}, {"f1_cutoff", 2200.0f},
    {"f1_env", 0.39f}, {"f1_key", 0.39f}, {"f1_res", 0.24f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.38f},
    {"fx_dly_lp", 4500.0f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f},
    {"fx_rev_damp", 0.58f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 27.0f}, {"fx_rev_size", 0.56f},
    {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.25f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.34f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 1.0f},
    {"master_gain", -12.5f}, {"mm1_amt", 0.75f}, {"mm1_dst", 6.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.55f},
    {"mm2_dst", 7.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.29f}, {"mm3_dst", 14.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.14f}, {"mm4_dst", 10.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.5f}, {"mm5_dst", 14.0f},
    {"mm5_src", 11.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 12.0f}, {"mm6_src", 8.0f}, {"mm7_amt", -0.4f},
    {"mm7_dst", 6.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 565 Wah Stab
constexpr Override kList565[] = {
    {"a_detune", 0.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"analog", 0.1f},
    {"b_detune", 0.0f}, {"b_level", 0.4f}, {"b_morph", 0.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f},
    {"env1_d", 0.42f}, {"env1_r", 0.15f}, {"env1_s", 0.3f}, {"env1_vel", 0.6f}, {"env2_a", 0.017f},
    {"env2_d", 0.19f}, {"env2_r", 0.19f}, {"env2_s", 0.05f}, {"env2_vel", 0.8f}, {"f1_cutoff", 3900.0f},
    {"f1_env", 0.29f}, {"f1_key", 0.4f}, {"f1_res", 0.16f}, {"f1_type", 2.0f}, {"f2_cutoff", 1100.0f},
    {"f2_key", 0.45f}, {"f2_on", 1.0f}, {"f2_res", 0.5f}, {"f2_type", 2.0f}, {"fx_comp_mix", 0.67f},
    {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.31f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.3f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.17f}, {"fx_rev_size", 0.52f},
    {"fx_rev_type", 1.0f}, {"lfo1_rate", 0.32f}, {"lfo1_retrig", 0.0f}, {"master_gain", -11.5f},
    {"mm1_amt", 0.1f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 14.0f},
    {"mm2_src", 11.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.34f},
    {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.14f}, {"mm5_dst", 27.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 566 Cathode Choir
constexpr Override kList566[] = {
    {"a_detune", 8.0f}, {"a_engine", 2.0f}, {"a_level", 0.56f}, {"a_morph", 0.25f}, {"a_unison", 2.0f},
    {"a_width", 0.93f}, {"analog", 0.3f}, {"b_detune", 9.0f}, {"b_level", 0.48f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"b_unison", 3.0f}, {"b_width", 0.79f}, {"env1_a", 0.028f}, {"env1_d", 0.7f},
    {"env1_r", 0.59f}, {"env1_s", 0.9f}, {"env1_vel", 0.52f}, {"env2_a", 0.014f}, {"env2_d", 0.38f},
    {"env2_r", 0.23f}, {"env2_s", 0.12f}, {"env2_vel", 0.8f}, {"f1_cutoff", 2200.0f}, {"f1_env", 0.28f},
    {"f1_key", 0.4f}, {"f1_res", 0.28f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.36f}, {"fx_mod_fb", 0.4f},
    {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.29f}, {"fx_mod_type", 3.0f},
    {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.16f}, {"fx_rev_size", 0.51f}, {"fx_rev_type", 2.0f},
    {"fx_sat_mix", 0.73f}, {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.15f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"master_gain", -2.5f}, {"mm1_amt", 0.19f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.18f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.11f}, {"mm3_dst", 4.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.34f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", -0.3f},
    {"mm5_dst", 7.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 567 Reed Organ Poly
constexpr Override kList567[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.63f}, {"a_unison", 3.0f},
    {"a_width", 0.97f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.4f},
    {"b_morph", 0.2f}, {"env1_a", 0.015f}, {"env1_d", 0.7f}, {"env1_r", 0.36f}, {"env1_s", 0.81f},
    {"env1_vel", 0.43f}, {"env3_a", 0.006f}, {"env3_d", 0.12f}, {"env3_r", 0.13f}, {"env3_s", 0.1f},
    {"f1_cutoff", 2200.0f}, {"f1_drive", 0.15f}, {"f1_key", 0.4f}, {"f1_res", 0.19f}, {"f1_type", 0.0f},
    {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.27f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_rev_damp", 0.56f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 6.0f}, {"fx_rev_size", 0.56f},
    {"fx_rev_type", 1.0f}, {"lfo1_rate", 0.41f}, {"lfo1_retrig", 0.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.18f},
    {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.13f}, {"mm5_dst", 19.0f}, {"mm5_src", 9.0f}, {"noise_color", 0.59f}, {"fx_rev_on", 1.0f},
};

// 568 Glass Motor
constexpr Override kList568[] = {
    {"a_detune", 8.0f}, {"a_engine", 4.0f}, {"a_level", 0.6f}, {"a_morph", 0.86f}, {"a_retrig", 1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.95f}, {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_level", 0.49f},
    {"b_morph", 0.2857143f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.39f},
    {"env1_r", 0.19f}, {"env1_s", 0.3f}, {"env1_vel", 0.4f}, {"env2_a", 0.004f}, {"env2_d", 0.25f},
    {"env2_r", 0.18f}, {"env2_s", 0.06f}, {"env2_vel", 0.78f}, {"f1_cutoff", 5000.0f}, {"f1_env", 0.15f},
    {"f1_key", 0.41f}, {"f1_type", 0.0f}, {"fx_eq_high", -3.5f}, {"fx_eq_low", -0.5f}, {"fx_eq_mid", 1.0f},
    {"fx_eq_midf", 1450.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_size", 0.42f},
    {"fx_sat_drive", 0.42f}, {"fx_sat_mix", 0.78f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"master_gain", -8.0f}, {"mm1_amt", 0.39f}, {"mm1_dst", 14.0f}, {"mm1_src", 11.0f}, {"mm2_amt", 0.14f},
    {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.21f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.39f}, {"mm4_dst", 10.0f}, {"mm4_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 569 Equinox Drive
constexpr Override kList569[] = {
    {"a_detune", 11.0f}, {"a_level", 0.55f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 0.84f},
    {"analog", 0.3f}, {"b_detune", 7.0f}, {"b_engine", 7.0f}, {"b_level", 0.26f}, {"b_morph", 0.74f},
    {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 0.62f}, {"env1_a", 0.089f}, {"env1_r", 0.4f},
    {"env1_s", 0.9f}, {"env1_vel", 0.42f}, {"f1_cutoff", 2150.0f}, {"f1_key", 0.23f}, {"f1_res", 0.13f},
    {"f2_cutoff", 100.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_mod_depth", 0.8f}, {"fx_mod_fb", 0.6f},
    {"fx_mod_mix", 0.6f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.12f}, {"fx_mod_type", 3.0f},
    {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.19f}, {"fx_rev_size", 0.59f}, {"lfo1_mono", 1.0f},
    {"lfo1_rate", 0.12f}, {"lfo1_retrig", 0.0f}, {"mm1_amt", 0.1f}, {"mm1_dst", 29.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.17f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.26f}, {"mm3_dst", 27.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.25f},
    {"mm5_dst", 28.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.36f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 570 First Chair
constexpr Override kList570[] = {
    {"a_detune", 4.0f}, {"a_engine", 14.0f}, {"a_level", 0.54f}, {"a_morph", 0.53f}, {"a_unison", 2.0f},
    {"a_width", 0.88f}, {"analog", 0.36f}, {"b_detune", 0.0f}, {"b_engine", 15.0f}, {"b_level", 0.15f},
    {"b_morph", 0.94f}, {"env1_a", 0.13f}, {"env1_d", 0.6f}, {"env1_r", 0.18f}, {"env1_s", 0.94f},
    {"env1_vel", 0.5f}, {"env3_a", 0.01f}, {"env3_d", 0.1f}, {"env3_r", 0.05f}, {"env3_s", 0.0f},
    {"f1_cutoff", 3800.0f}, {"f1_key", 0.4f}, {"f1_res", 0.17f}, {"f1_type", 2.0f}, {"f2_cutoff", 2400.0f},
    {"f2_key", 0.46f}, {"f2_on", 1.0f}, {"f2_res", 0.3f}, {"f2_type", 2.0f}, {"filter_mix", 0.45f},
    {"filter_routing", 1.0f}, {"fx_eq_high", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"lfo1_fade", 0.5f},
    {"lfo1_rate", 5.4f}, {"lfo2_rate", 2.0f}, {"lfo2_shape", 6.0f}, {"master_gain", -8.0f},
    {"mm1_amt", 0.15f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.0015f}, {"mm3_dst", 1.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.06f},
    {"mm4_dst", 4.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.11f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.11f}, {"mm6_dst", 4.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.25f}, {"mm7_dst", 16.0f},
    {"mm7_src", 9.0f}, {"noise_color", 0.67f}, {"fx_rev_on", 1.0f},
};

// 571 Tremolando
constexpr Override kList571[] = {
    {"a_detune", 9.0f}, {"a_level", 0.55f}, {"a_morph", 0.5714286f}, {"a_unison", 3.0f}, {"a_width", 0.8f},
    {"analog", 0.35f}, {"b_detune", 8.0f}, {"b_engine", 14.0f}, {"b_level", 0.4f}, {"b_morph", 0.5f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.8f}, {"env1_a", 0.076f}, {"env1_d", 1.0f},
    {"env1_r", 0.47f}, {"env1_s", 0.9f}, {"env1_vel", 0.32f}, {"f1_cutoff", 2100.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_rev_damp", 0.41f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 26.0f},
    {"fx_rev_size", 0.61f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 11.0f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 1.0f}, {"lfo2_rate", 9.3f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 1.0f},
    {"lfo3_retrig", 0.0f}, {"lfo3_shape", 6.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.42f},
    {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.34f}, {"mm2_dst", 7.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.1f}, {"mm3_dst", 10.0f}, {"mm3_src", 6.0f}, {"mm4_amt", 0.15f}, {"mm4_dst", 4.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.24f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 16.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.3f}, {"mm7_dst", 17.0f}, {"mm7_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 572 Ostinato Engine
constexpr Override kList572[] = {
    {"a_detune", 7.0f}, {"a_engine", 14.0f}, {"a_level", 0.65f}, {"a_morph", 0.7f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.37f}, {"b_detune", 7.0f}, {"b_engine", 12.0f}, {"b_level", 0.33f},
    {"b_morph", 0.43f}, {"b_unison", 2.0f}, {"env1_a", 0.015f}, {"env1_d", 0.51f}, {"env1_r", 0.1f},
    {"env1_s", 0.2f}, {"env1_vel", 0.54f}, {"env2_a", 0.011f}, {"env2_d", 0.38f}, {"env2_r", 0.26f},
    {"env2_s", 0.15f}, {"env2_vel", 0.77f}, {"env3_a", 0.01f}, {"env3_d", 0.1f}, {"env3_r", 0.05f},
    {"env3_s", 0.0f}, {"f1_cutoff", 1650.0f}, {"f1_env", 0.2f}, {"f1_key", 0.24f}, {"f1_res", 0.06f},
    {"f1_type", 0.0f}, {"fx_comp_amt", 0.41f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f},
    {"fx_eq_low", -3.0f}, {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 1300.0f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.6f},
    {"lfo1_rate", 0.28f}, {"lfo1_retrig", 0.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.15f},
    {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.17f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", -0.17f}, {"mm3_dst", 7.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.17f}, {"mm4_dst", 4.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.33f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.37f},
    {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.62f}, {"fx_rev_on", 1.0f},
};

// 573 Golden Age
constexpr Override kList573[] = {
    {"a_detune", 9.0f}, {"a_level", 0.58f}, {"a_morph", 0.0f}, {"a_unison", 4.0f}, {"a_width", 0.98f},
    {"analog", 0.36f}, {"b_detune", 7.0f}, {"b_morph", 0.14285715f}, {"b_octave", -1.0f}, {"b_unison", 3.0f},
    {"b_width", 0.9f}, {"env1_a", 0.25f}, {"env1_r", 0.34f}, {"env1_s", 0.9f}, {"env1_vel", 0.5f},
    {"env2_a", 0.023f}, {"env2_d", 0.46f}, {"env2_r", 0.32f}, {"env2_s", 0.17f}, {"env2_vel", 0.67f},
    {"env3_a", 1.2f}, {"env3_d", 1.0f}, {"env3_r", 0.6f}, {"env3_s", 0.9f}, {"f1_cutoff", 2350.0f},
    {"f1_env", 0.2f}, {"f1_key", 0.4f}, {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"f2_cutoff", 180.0f},
    {"f2_key", 0.38f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.31f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.18f},
    {"fx_rev_pre", 9.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f}, {"lfo1_fade", 1.0f},
    {"lfo1_rate", 5.4f}, {"mm1_amt", 0.18f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.003f},
    {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.13f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.4f}, {"mm4_dst", 7.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.35f}, {"mm5_dst", 10.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.25f},
    {"mm7_dst", 4.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 574 Tape Violins
constexpr Override kList574[] = {
    {"a_detune", 9.0f}, {"a_engine", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.41f}, {"a_unison", 3.0f},
    {"a_width", 0.5f}, {"analog", 0.7f}, {"b_detune", 0.0f}, {"b_level", 0.22f}, {"b_morph", 0.0f},
    {"env1_a", 0.095f}, {"env1_d", 0.76f}, {"env1_r", 0.18f}, {"env1_s", 0.9f}, {"env1_vel", 0.47f},
    {"f1_cutoff", 2150.0f}, {"f1_key", 0.31f}, {"f1_res", 0.17f}, {"f1_type", 2.0f}, {"f2_cutoff", 2800.0f},
    {"f2_on", 1.0f}, {"f2_res", 0.33f}, {"f2_type", 0.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 24.0f},
    {"fx_rev_size", 0.59f}, {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.43f}, {"fx_sat_mix", 0.34f},
    {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.6f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"lfo2_mono", 1.0f}, {"lfo2_rate", 6.0f}, {"lfo2_retrig", 0.0f},
    {"master_gain", -8.0f}, {"mm1_amt", 0.007f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.14f},
    {"mm2_dst", 11.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.0015f}, {"mm3_dst", 1.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.56f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.14f}, {"mm5_dst", 10.0f},
    {"mm5_src", 11.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 22.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.45f},
    {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"noise_level", 0.02f}, {"fx_rev_on", 1.0f},
};

// 575 Requiem Stack
constexpr Override kList575[] = {
    {"a_detune", 14.0f}, {"a_engine", 5.0f}, {"a_level", 0.55f}, {"a_morph", 0.81f}, {"a_unison", 3.0f},
    {"a_width", 0.78f}, {"analog", 0.35f}, {"b_detune", 9.0f}, {"b_engine", 5.0f}, {"b_level", 0.4f},
    {"b_morph", 0.31f}, {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 0.66f}, {"env1_a", 0.25f},
    {"env1_d", 0.69f}, {"env1_r", 0.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.42f}, {"f1_cutoff", 2350.0f},
    {"f1_key", 0.37f}, {"f1_res", 0.11f}, {"f1_type", 0.0f}, {"f2_cutoff", 240.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.64f}, {"fx_rev_type", 1.0f}, {"lfo2_fade", 1.4f},
    {"lfo2_rate", 5.2f}, {"master_gain", -8.0f}, {"mm1_amt", 0.003f}, {"mm1_dst", 1.0f}, {"mm1_src", 5.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 9.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.11f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.29f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.33f},
    {"mm5_dst", 7.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.39f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.65f}, {"fx_rev_on", 1.0f},
};

// 576 Basses Divisi
constexpr Override kList576[] = {
    {"a_detune", 10.0f}, {"a_level", 0.54f}, {"a_morph", 0.2857143f}, {"a_octave", -1.0f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.35f}, {"b_detune", 11.0f}, {"b_engine", 12.0f}, {"b_level", 0.37f},
    {"b_morph", 0.18f}, {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 0.4f}, {"env1_a", 0.14f},
    {"env1_d", 0.6f}, {"env1_r", 0.38f}, {"env1_s", 0.9f}, {"env1_vel", 0.25f}, {"env2_a", 0.002f},
    {"env2_d", 0.51f}, {"env2_r", 0.26f}, {"env2_s", 0.13f}, {"env2_vel", 0.64f}, {"env3_a", 0.01f},
    {"env3_d", 0.1f}, {"env3_r", 0.05f}, {"env3_s", 0.0f}, {"f1_cutoff", 2950.0f}, {"f1_env", 0.2f},
    {"f1_key", 0.38f}, {"f1_type", 0.0f}, {"fx_eq_high", -4.0f}, {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 1200.0f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.57f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.35f},
    {"fx_sat_on", 1.0f}, {"lfo1_fade", 2.0f}, {"lfo1_rate", 5.4f}, {"master_gain", -10.0f},
    {"mm1_amt", 0.15f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.1f}, {"mm3_dst", 6.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.15f},
    {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.23f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f},
    {"mm6_amt", 0.39f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.5f}, {"fx_rev_on", 1.0f},
};

// 577 Sul Tasto
constexpr Override kList577[] = {
    {"a_detune", 10.0f}, {"a_engine", 15.0f}, {"a_level", 0.55f}, {"a_morph", 0.43f}, {"a_octave", 1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.93f}, {"analog", 0.35f}, {"b_detune", 7.0f}, {"b_engine", 3.0f},
    {"b_level", 0.42f}, {"b_morph", 0.33f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.64f},
    {"env1_a", 0.25f}, {"env1_d", 0.2f}, {"env1_r", 0.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.38f},
    {"f1_cutoff", 380.0f}, {"f1_key", 0.15f}, {"f1_type", 3.0f}, {"f2_cutoff", 3600.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.28f}, {"f2_type", 0.0f}, {"fx_eq_high", -1.5f}, {"fx_eq_low", 1.5f}, {"fx_eq_mid", 1.5f},
    {"fx_eq_midf", 1400.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_mix", 0.29f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.22f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_pre", 29.0f}, {"fx_rev_shimmer", 0.15f}, {"fx_rev_size", 0.62f}, {"fx_rev_type", 2.0f},
    {"lfo1_rate", 0.2f}, {"lfo1_retrig", 0.0f}, {"lfo2_fade", 1.4f}, {"lfo2_rate", 5.2f},
    {"master_gain", -14.5f}, {"mm1_amt", 0.07f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.003f},
    {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.26f}, {"mm3_dst", 5.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.18f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.26f}, {"mm5_dst", 10.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.17f}, {"mm6_dst", 4.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.8f},
    {"noise_level", 0.035f}, {"fx_rev_on", 1.0f},
};

// 578 Long Crescendo
constexpr Override kList578[] = {
    {"a_level", 0.0f}, {"a_morph", 0.71428573f}, {"a_unison", 4.0f}, {"a_width", 0.93f}, {"analog", 0.35f},
    {"b_detune", 7.0f}, {"b_engine", 1.0f}, {"b_morph", 0.27f}, {"b_unison", 2.0f}, {"b_width", 0.66f},
    {"env1_a", 0.095f}, {"env1_d", 0.6f}, {"env1_r", 0.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.36f},
    {"env2_a", 0.004f}, {"env2_d", 0.47f}, {"env2_r", 0.37f}, {"env2_s", 0.05f}, {"env2_vel", 0.74f},
    {"env3_a", 1.6f}, {"env3_d", 2.0f}, {"env3_r", 0.5f}, {"env3_s", 1.0f}, {"f1_cutoff", 1850.0f},
    {"f1_key", 0.37f}, {"f1_res", 0.4f}, {"f1_type", 0.0f}, {"fx_eq_high", -2.0f}, {"fx_eq_low", -1.5f},
    {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 2000.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.35f},
    {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.34f}, {"fx_mod_type", 1.0f},
    {"fx_rev_mix", 0.22f}, {"fx_rev_pre", 26.0f}, {"fx_rev_size", 0.66f}, {"fx_rev_type", 2.0f},
    {"lfo1_fade", 1.0f}, {"lfo1_rate", 5.4f}, {"master_gain", -11.5f}, {"mm1_amt", 0.6f}, {"mm1_curve", 1.0f},
    {"mm1_dst", 6.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.4f}, {"mm2_curve", 1.0f}, {"mm2_dst", 7.0f},
    {"mm2_src", 3.0f}, {"mm3_amt", 0.36f}, {"mm3_dst", 10.0f}, {"mm3_src", 3.0f}, {"mm4_amt", 0.56f},
    {"mm4_dst", 4.0f}, {"mm4_src", 2.0f}, {"mm5_amt", 0.003f}, {"mm5_dst", 1.0f}, {"mm5_src", 4.0f},
    {"mm6_amt", 0.34f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.4f}, {"mm7_dst", 16.0f},
    {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 579 Philly Strings
constexpr Override kList579[] = {
    {"a_detune", 8.0f}, {"a_engine", 14.0f}, {"a_level", 0.55f}, {"a_morph", 0.31f}, {"a_unison", 3.0f},
    {"a_width", 0.96f}, {"analog", 0.36f}, {"b_detune", 9.0f}, {"b_engine", 15.0f}, {"b_level", 0.42f},
    {"b_morph", 0.09f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.75f}, {"env1_a", 0.15f},
    {"env1_d", 0.38f}, {"env1_r", 0.18f}, {"env1_s", 0.87f}, {"env1_vel", 0.6f}, {"env2_a", 0.004f},
    {"env2_d", 0.22f}, {"env2_r", 0.28f}, {"env2_s", 0.27f}, {"env2_vel", 0.74f}, {"f1_cutoff", 2150.0f},
    {"f1_env", 0.2f}, {"f1_key", 0.4f}, {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"f2_cutoff", 150.0f},
    {"f2_on", 1.0f}, {"f2_res", 0.28f}, {"f2_type", 3.0f}, {"fx_mod_depth", 0.43f}, {"fx_mod_mix", 0.25f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 27.0f}, {"fx_rev_size", 0.64f}, {"fx_rev_type", 2.0f},
    {"lfo1_fade", 1.0f}, {"lfo1_rate", 5.4f}, {"master_gain", -3.0f}, {"mm1_amt", 0.003f}, {"mm1_dst", 1.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", -0.1f}, {"mm2_dst", 4.0f}, {"mm2_src", 10.0f}, {"mm3_amt", 0.19f},
    {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.23f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.24f}, {"mm5_dst", 7.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 580 Rhapsody Six Ten
constexpr Override kList580[] = {
    {"a_detune", 13.0f}, {"a_level", 0.56f}, {"a_morph", 0.2857143f}, {"a_octave", -1.0f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.85f}, {"b_detune", 10.0f}, {"b_level", 0.5f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.63f}, {"env1_a", 0.095f}, {"env1_d", 0.6f},
    {"env1_s", 0.9f}, {"env1_vel", 0.48f}, {"f1_cutoff", 2600.0f}, {"f1_key", 0.4f}, {"f1_res", 0.17f},
    {"f1_type", 0.0f}, {"fx_mod_depth", 0.53f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.44f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f}, {"lfo1_rate", 0.3f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.008f}, {"mm1_dst", 3.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.09f}, {"mm2_dst", 4.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 4.0f},
    {"mm3_src", 8.0f}, {"mm4_amt", 0.24f}, {"mm4_dst", 6.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.29f},
    {"mm5_dst", 7.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 581 Nervous Strings
constexpr Override kList581[] = {
    {"a_detune", 9.0f}, {"a_level", 0.64f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 0.75f},
    {"analog", 0.35f}, {"b_detune", 13.0f}, {"b_engine", 12.0f}, {"b_level", 0.4f}, {"b_morph", 0.31f},
    {"b_unison", 2.0f}, {"env1_a", 0.1f}, {"env1_d", 0.6f}, {"env1_r", 0.7f}, {"env1_s", 0.89f},
    {"env1_vel", 0.44f}, {"f1_cutoff", 3100.0f}, {"f1_key", 0.4f}, {"f1_res", 0.29f}, {"f1_type", 0.0f},
    {"fx_comp_amt", 0.44f}, {"fx_comp_mix", 0.74f}, {"fx_comp_on", 1.0f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.59f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 3.0f}, {"lfo1_sync", 9.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.4f}, {"mm1_dst", 6.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.12f},
    {"mm3_dst", 10.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.23f}, {"mm5_dst", 4.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.18f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", 0.333f}, {"mm7_dst", 16.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 582 Quartet In A Room
constexpr Override kList582[] = {
    {"a_detune", 9.0f}, {"a_engine", 14.0f}, {"a_level", 0.55f}, {"a_morph", 0.4f}, {"a_unison", 3.0f},
    {"a_width", 0.99f}, {"analog", 0.35f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.34f},
    {"b_morph", 0.57f}, {"b_octave", -1.0f}, {"env1_a", 0.11f}, {"env1_d", 0.6f}, {"env1_r", 0.4f},
    {"env1_s", 1.0f}, {"env1_vel", 0.45f}, {"env2_a", 0.013f}, {"env2_d", 0.68f}, {"env2_r", 0.17f},
    {"env2_s", 0.17f}, {"env2_vel", 0.76f}, {"env3_a", 0.01f}, {"env3_d", 0.1f}, {"env3_r", 0.05f},
    {"env3_s", 0.0f}, {"f1_cutoff", 2150.0f}, {"f1_env", 0.2f}, {"f1_key", 0.32f}, {"f1_res", 0.06f},
    {"f1_type", 0.0f}, {"f2_cutoff", 120.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_mid", 2.0f},
    {"fx_eq_midf", 700.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_pre", 26.0f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.8f}, {"lfo1_shape", 6.0f},
    {"master_gain", -9.5f}, {"mm1_amt", 0.15f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.002f},
    {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.27f}, {"mm4_dst", 11.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.26f}, {"mm5_dst", 10.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.32f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.61f},
    {"fx_rev_on", 1.0f},
};

// 583 Electric Bows
constexpr Override kList583[] = {
    {"a_detune", 9.0f}, {"a_engine", 9.0f}, {"a_level", 0.66f}, {"a_morph", 0.59f}, {"a_unison", 3.0f},
    {"analog", 0.34f}, {"b_detune", 8.0f}, {"b_engine", 9.0f}, {"b_level", 0.35f}, {"b_morph", 0.13f},
    {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 1.0f}, {"env1_a", 0.12f}, {"env1_d", 0.6f},
    {"env1_r", 0.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.33f}, {"f1_cutoff", 2150.0f}, {"f1_key", 0.5f},
    {"f1_res", 0.2f}, {"f1_type", 0.0f}, {"fx_mod_mix", 0.27f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.32f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.51f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.5f},
    {"fx_rev_type", 1.0f}, {"lfo1_rate", 0.13f}, {"lfo1_retrig", 0.0f}, {"master_gain", -8.0f},
    {"mm1_amt", 0.13f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.06f}, {"mm2_dst", 10.0f},
    {"mm2_src", 11.0f}, {"mm3_amt", 0.1f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.09f},
    {"mm4_dst", 4.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.17f}, {"mm5_dst", 5.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 584 Silk Reactor
constexpr Override kList584[] = {
    {"a_detune", 13.0f}, {"a_engine", 11.0f}, {"a_level", 0.55f}, {"a_morph", 0.09f}, {"a_unison", 3.0f},
    {"a_width", 0.77f}, {"analog", 0.35f}, {"b_detune", 10.0f}, {"b_engine", 11.0f}, {"b_level", 0.18f},
    {"b_morph", 0.19f}, {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 0.63f}, {"env1_a", 0.35f},
    {"env1_d", 0.6f}, {"env1_r", 0.49f}, {"env1_s", 0.9f}, {"env1_vel", 0.32f}, {"f1_cutoff", 2900.0f},
    {"f1_key", 0.34f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.39f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.25f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.48f}, {"fx_rev_mix", 0.21f},
    {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.7f}, {"lfo1_rate", 0.28f}, {"lfo1_retrig", 0.0f},
    {"lfo2_fade", 1.4f}, {"lfo2_rate", 5.2f}, {"mm1_amt", 0.09f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.21f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.28f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.31f},
    {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 585 Coronation
constexpr Override kList585[] = {
    {"a_detune", 10.0f}, {"a_engine", 12.0f}, {"a_level", 0.66f}, {"a_morph", 0.55f}, {"a_unison", 2.0f},
    {"analog", 0.28f}, {"b_detune", 6.0f}, {"b_engine", 12.0f}, {"b_level", 0.31f}, {"b_morph", 0.41f},
    {"b_octave", 1.0f}, {"b_unison", 2.0f}, {"b_width", 0.69f}, {"env1_a", 0.013f}, {"env1_r", 0.41f},
    {"env1_s", 0.87f}, {"env1_vel", 0.54f}, {"env2_a", 0.16f}, {"env2_d", 0.44f}, {"env2_r", 0.47f},
    {"env2_s", 0.29f}, {"env2_vel", 0.9f}, {"f1_cutoff", 1550.0f}, {"f1_drive", 0.15f}, {"f1_env", 0.55f},
    {"f1_key", 0.27f}, {"f1_res", 0.16f}, {"f2_cutoff", 150.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"fx_rev_damp", 0.55f}, {"fx_rev_pre", 24.0f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 2.0f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"master_gain", -11.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 7.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.004f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.21f},
    {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.11f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.05f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.26f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", -0.3f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 586 Horn Hits
constexpr Override kList586[] = {
    {"a_detune", 4.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.55f}, {"a_unison", 2.0f},
    {"a_width", 0.64f}, {"analog", 0.3f}, {"b_detune", 8.0f}, {"b_level", 0.34f}, {"b_morph", 0.2857143f},
    {"b_unison", 2.0f}, {"b_width", 0.87f}, {"env1_a", 0.019f}, {"env1_d", 0.52f}, {"env1_r", 0.31f},
    {"env1_s", 0.69f}, {"env1_vel", 0.63f}, {"env2_a", 0.06f}, {"env2_d", 1.2f}, {"env2_vel", 0.69f},
    {"env3_a", 0.001f}, {"env3_d", 0.092f}, {"env3_r", 0.076f}, {"env3_s", 0.0f}, {"f1_cutoff", 900.0f},
    {"f1_env", 0.55f}, {"f1_key", 0.4f}, {"f1_res", 0.12f}, {"fx_comp_amt", 0.35f}, {"fx_comp_mix", 0.7f},
    {"fx_comp_on", 1.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_pre", 20.0f},
    {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"master_gain", -11.0f}, {"mm1_amt", -0.03f},
    {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.25f}, {"mm2_dst", 14.0f}, {"mm2_src", 11.0f},
    {"mm3_amt", 0.19f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.21f}, {"mm4_dst", 10.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.28f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 587 Harmon Mute
constexpr Override kList587[] = {
    {"a_detune", 6.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.92f}, {"a_unison", 2.0f},
    {"a_width", 0.72f}, {"analog", 0.3f}, {"b_detune", 5.0f}, {"b_engine", 12.0f}, {"b_level", 0.37f},
    {"b_morph", 0.72f}, {"b_unison", 2.0f}, {"b_width", 0.63f}, {"env1_a", 0.021f}, {"env1_r", 0.1f},
    {"env1_s", 0.61f}, {"env1_vel", 0.59f}, {"env3_a", 0.001f}, {"env3_d", 0.065f}, {"env3_r", 0.071f},
    {"env3_s", 0.0f}, {"f1_cutoff", 1750.0f}, {"f1_key", 0.33f}, {"f1_res", 0.5f}, {"f1_type", 2.0f},
    {"f2_cutoff", 3200.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 1350.0f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 24.0f},
    {"fx_rev_size", 0.61f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.56f}, {"fx_sat_on", 1.0f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"master_gain", -9.5f}, {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.004f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.15f},
    {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.3f}, {"mm5_dst", 12.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 588 Horns Of Winter
constexpr Override kList588[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.61f}, {"a_morph", 0.92f}, {"a_unison", 3.0f},
    {"a_width", 0.64f}, {"analog", 0.31f}, {"b_detune", 0.0f}, {"b_level", 0.34f}, {"b_morph", 0.14285715f},
    {"b_octave", -1.0f}, {"env1_a", 0.12f}, {"env1_r", 0.26f}, {"env1_s", 0.85f}, {"env1_vel", 0.55f},
    {"env2_a", 0.099f}, {"env2_d", 0.2f}, {"env2_r", 0.23f}, {"env2_s", 0.48f}, {"env2_vel", 0.84f},
    {"f1_cutoff", 1000.0f}, {"f1_env", 0.38f}, {"f1_key", 0.34f}, {"f1_res", 0.14f}, {"fx_eq_high", -2.0f},
    {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 2200.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.24f}, {"fx_rev_pre", 28.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.54f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"mm1_amt", 0.004f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.23f}, {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.1f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.21f},
    {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.34f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 589 Bone Yard
constexpr Override kList589[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.63f}, {"a_morph", 0.55f}, {"a_octave", -1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.74f}, {"analog", 0.27f}, {"b_detune", 0.0f}, {"b_engine", 12.0f},
    {"b_fine", 5.0f}, {"b_level", 0.35f}, {"b_morph", 0.53f}, {"b_octave", -1.0f}, {"env1_a", 0.026f},
    {"env1_r", 0.29f}, {"env1_s", 0.85f}, {"env1_vel", 0.45f}, {"env2_a", 0.068f}, {"env2_r", 0.1f},
    {"env2_vel", 0.8f}, {"env3_a", 0.001f}, {"env3_d", 0.1f}, {"env3_r", 0.073f}, {"env3_s", 0.0f},
    {"f1_cutoff", 850.0f}, {"f1_drive", 0.26f}, {"f1_env", 0.4f}, {"f1_key", 0.33f}, {"fx_eq_low", 1.5f},
    {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 1150.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.49f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 26.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 1.0f},
    {"fx_sat_mix", 0.55f}, {"fx_sat_on", 1.0f}, {"master_gain", -11.5f}, {"mm1_amt", -0.03f},
    {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.11f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f},
    {"mm3_amt", 0.07f}, {"mm3_dst", 4.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 22.0f},
    {"mm4_src", 8.0f}, {"mm5_amt", 0.24f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.2f},
    {"mm6_dst", 4.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 590 Sforzando
constexpr Override kList590[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.0f}, {"a_morph", 0.97f}, {"a_unison", 2.0f},
    {"a_width", 0.75f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_morph", 0.82f},
    {"env1_a", 0.004f}, {"env1_r", 0.5f}, {"env1_s", 0.4f}, {"env1_vel", 0.72f}, {"env2_a", 0.004f},
    {"env2_d", 0.22f}, {"env2_r", 0.26f}, {"env2_s", 0.0f}, {"env2_vel", 0.67f}, {"env3_a", 2.2f},
    {"env3_d", 0.6f}, {"env3_r", 0.6f}, {"env3_s", 1.0f}, {"f1_cutoff", 2600.0f}, {"f1_key", 0.43f},
    {"f1_res", 0.22f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.52f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.61f}, {"fx_rev_type", 2.0f},
    {"fx_sat_mix", 0.45f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -8.5f},
    {"mm1_amt", 0.7f}, {"mm1_dst", 6.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.4f}, {"mm2_dst", 10.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.45f}, {"mm3_curve", 1.0f}, {"mm3_dst", 6.0f}, {"mm3_src", 3.0f},
    {"mm4_amt", 0.4f}, {"mm4_curve", 1.0f}, {"mm4_dst", 7.0f}, {"mm4_src", 3.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 10.0f}, {"mm5_src", 3.0f}, {"mm6_amt", 0.24f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f},
    {"fx_rev_on", 1.0f},
};

// 591 Origami Horns
constexpr Override kList591[] = {
    {"a_detune", 8.0f}, {"a_engine", 11.0f}, {"a_level", 0.61f}, {"a_morph", 0.04f}, {"a_unison", 2.0f},
    {"a_width", 0.78f}, {"analog", 0.29f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.35f},
    {"b_morph", 0.46f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.82f}, {"env1_a", 0.057f},
    {"env1_d", 1.0f}, {"env1_r", 0.6f}, {"env1_s", 0.85f}, {"env1_vel", 0.5f}, {"env2_a", 0.072f},
    {"env2_d", 0.68f}, {"env2_s", 0.2f}, {"env2_vel", 0.74f}, {"env3_a", 0.001f}, {"env3_d", 0.097f},
    {"env3_r", 0.064f}, {"env3_s", 0.0f}, {"f1_cutoff", 380.0f}, {"f1_env", 0.15f}, {"f1_key", 0.32f},
    {"f1_res", 0.12f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.17f}, {"fx_rev_size", 0.5f},
    {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.53f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"master_gain", -8.5f}, {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.5f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.004f},
    {"mm3_dst", 1.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.13f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.25f}, {"mm5_dst", 4.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", -0.3f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 592 Flugel Noir
constexpr Override kList592[] = {
    {"a_detune", 8.0f}, {"a_engine", 12.0f}, {"a_level", 0.57f}, {"a_morph", 0.55f}, {"a_unison", 3.0f},
    {"a_width", 0.69f}, {"analog", 0.35f}, {"b_detune", 0.0f}, {"b_level", 0.41f}, {"b_morph", 0.14285715f},
    {"b_octave", -1.0f}, {"env1_a", 0.016f}, {"env1_d", 0.71f}, {"env1_r", 0.38f}, {"env1_s", 0.74f},
    {"env1_vel", 0.64f}, {"env2_a", 0.067f}, {"env2_d", 0.45f}, {"env2_r", 0.32f}, {"env2_s", 0.54f},
    {"env2_vel", 0.76f}, {"env3_a", 0.002f}, {"env3_d", 0.11f}, {"env3_r", 0.058f}, {"env3_s", 0.1f},
    {"f1_cutoff", 1000.0f}, {"f1_drive", 0.35f}, {"f1_env", 0.29f}, {"f1_key", 0.2f}, {"f1_res", 0.1f},
    {"f1_type", 0.0f}, {"fx_dly_fb", 0.2f}, {"fx_dly_lp", 4450.0f}, {"fx_dly_mix", 0.07f},
    {"fx_dly_on", 1.0f}, {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.04f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 17.0f},
    {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.54f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"master_gain", -11.0f}, {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 9.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.004f},
    {"mm3_dst", 1.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.17f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f},
    {"mm5_amt", 0.29f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 16.0f},
    {"mm6_src", 9.0f}, {"mm7_amt", 0.27f}, {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"noise_color", 0.6f},
    {"noise_level", 0.025f}, {"fx_rev_on", 1.0f},
};

// 593 Ombrevik Low
constexpr Override kList593[] = {
    {"a_detune", 6.0f}, {"a_engine", 12.0f}, {"a_level", 0.57f}, {"a_morph", 0.96f}, {"a_octave", -1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.77f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_level", 0.34f},
    {"b_morph", 0.14285715f}, {"b_octave", -1.0f}, {"env1_a", 0.024f}, {"env1_d", 0.41f}, {"env1_r", 0.22f},
    {"env1_s", 0.85f}, {"env1_vel", 0.53f}, {"env2_a", 0.11f}, {"env2_d", 0.45f}, {"env2_r", 0.6f},
    {"env2_vel", 0.79f}, {"env3_a", 0.001f}, {"env3_d", 0.06f}, {"env3_r", 0.086f}, {"env3_s", 0.0f},
    {"f1_cutoff", 1100.0f}, {"f1_drive", 0.24f}, {"f1_env", 0.44f}, {"f1_key", 0.42f}, {"fx_comp_amt", 0.45f},
    {"fx_comp_mix", 0.75f}, {"fx_comp_on", 1.0f}, {"fx_rev_damp", 0.51f}, {"fx_rev_mix", 0.14f},
    {"fx_rev_pre", 30.0f}, {"fx_rev_size", 0.62f}, {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.25f},
    {"fx_sat_mix", 0.58f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -11.0f},
    {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.11f}, {"mm2_dst", 10.0f},
    {"mm2_src", 7.0f}, {"mm3_amt", 0.09f}, {"mm3_dst", 4.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.26f},
    {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.29f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f},
    {"sub_level", 0.2f}, {"fx_rev_on", 1.0f},
};

// 594 Main Title
constexpr Override kList594[] = {
    {"a_detune", 7.0f}, {"a_engine", 12.0f}, {"a_level", 0.0f}, {"a_morph", 0.55f}, {"a_unison", 3.0f},
    {"a_width", 0.66f}, {"analog", 0.31f}, {"b_detune", 6.0f}, {"b_morph", 0.2857143f}, {"b_unison", 4.0f},
    {"b_width", 0.72f}, {"env1_a", 0.041f}, {"env1_d", 0.62f}, {"env1_r", 0.35f}, {"env1_s", 0.85f},
    {"env1_vel", 0.55f}, {"env2_a", 0.093f}, {"env2_d", 0.32f}, {"env2_r", 0.26f}, {"env2_s", 0.4f},
    {"env2_vel", 0.68f}, {"env3_a", 0.7f}, {"env3_d", 0.8f}, {"env3_r", 0.5f}, {"env3_s", 0.85f},
    {"f1_cutoff", 1150.0f}, {"f1_key", 0.35f}, {"f1_res", 0.12f}, {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.25f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.12f},
    {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.62f}, {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.31f},
    {"fx_sat_mix", 0.59f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.8f},
    {"lfo1_rate", 5.2f}, {"master_gain", -6.0f}, {"mm1_amt", 0.65f}, {"mm1_dst", 6.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.45f}, {"mm2_dst", 7.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.22f}, {"mm3_dst", 10.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.004f}, {"mm4_dst", 1.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.17f},
    {"mm5_dst", 14.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.28f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.3f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 595 Fanfare For Nobody
constexpr Override kList595[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.96f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.31f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.25f},
    {"b_morph", 0.53f}, {"b_octave", 1.0f}, {"env1_a", 0.029f}, {"env1_d", 0.69f}, {"env1_s", 0.66f},
    {"env1_vel", 0.58f}, {"env2_a", 0.048f}, {"env2_d", 0.91f}, {"env2_r", 0.43f}, {"env2_s", 0.16f},
    {"env2_vel", 0.7f}, {"env3_a", 0.001f}, {"env3_d", 0.1f}, {"env3_r", 0.068f}, {"env3_s", 0.0f},
    {"f1_cutoff", 1450.0f}, {"f1_env", 0.44f}, {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"fx_eq_low", -2.0f},
    {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 700.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.49f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 35.0f}, {"fx_rev_size", 0.65f}, {"fx_sat_drive", 0.31f},
    {"fx_sat_mix", 0.58f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_fade", 0.8f},
    {"lfo1_rate", 5.2f}, {"master_gain", -12.0f}, {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.004f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.19f}, {"mm3_dst", 14.0f},
    {"mm3_src", 11.0f}, {"mm4_amt", 0.13f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.06f},
    {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.21f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", -0.4f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 596 Termite Pipe
constexpr Override kList596[] = {
    {"a_detune", 7.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.91f}, {"a_octave", -1.0f},
    {"a_unison", 3.0f}, {"a_width", 0.5f}, {"analog", 0.29f}, {"b_detune", 0.0f}, {"b_engine", 11.0f},
    {"b_level", 0.4f}, {"b_morph", 0.78f}, {"b_octave", -1.0f}, {"env1_a", 0.012f}, {"env1_d", 0.3f},
    {"env1_r", 0.33f}, {"env1_s", 0.83f}, {"env1_vel", 0.56f}, {"f1_cutoff", 1200.0f}, {"f1_drive", 0.2f},
    {"f1_key", 0.35f}, {"f1_res", 0.5f}, {"f1_type", 2.0f}, {"f2_cutoff", 1150.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.5f}, {"f2_type", 2.0f}, {"filter_routing", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.21f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.57f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.57f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_rate", 0.31f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.47f}, {"lfo2_retrig", 0.0f},
    {"lfo2_shape", 1.0f}, {"master_gain", -11.0f}, {"mm1_amt", 0.15f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 11.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 27.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 5.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.3f},
    {"mm5_dst", 7.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 11.0f}, {"mm6_src", 9.0f},
    {"noise_color", 0.6f}, {"noise_level", 0.025f}, {"fx_rev_on", 1.0f},
};

// 597 High Noon
constexpr Override kList597[] = {
    {"a_detune", 6.0f}, {"a_engine", 12.0f}, {"a_level", 0.58f}, {"a_morph", 1.0f}, {"a_unison", 2.0f},
    {"a_width", 0.61f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.45f},
    {"b_morph", 0.52f}, {"b_octave", -1.0f}, {"env1_a", 0.041f}, {"env1_d", 0.69f}, {"env1_r", 0.26f},
    {"env1_vel", 0.54f}, {"env2_a", 0.06f}, {"env2_d", 0.74f}, {"env2_r", 0.4f}, {"env2_s", 0.4f},
    {"env2_vel", 0.78f}, {"env3_a", 0.001f}, {"env3_d", 0.13f}, {"env3_r", 0.04f}, {"env3_s", 0.0f},
    {"f1_cutoff", 1000.0f}, {"f1_env", 0.37f}, {"f1_key", 0.4f}, {"f1_res", 0.17f}, {"f1_type", 0.0f},
    {"fx_dly_fb", 0.3f}, {"fx_dly_hp", 250.0f}, {"fx_dly_lp", 4650.0f}, {"fx_dly_mix", 0.26f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 0.0f}, {"fx_dly_time", 0.19f}, {"fx_rev_damp", 0.52f},
    {"fx_rev_mix", 0.21f}, {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.59f}, {"fx_rev_type", 2.0f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.2f}, {"master_gain", -14.0f}, {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.004f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.06f},
    {"mm3_dst", 6.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f},
    {"mm5_amt", 0.12f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.26f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", 0.2f}, {"mm7_dst", 16.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 598 Cop Show
constexpr Override kList598[] = {
    {"a_detune", 8.0f}, {"a_engine", 12.0f}, {"a_level", 0.56f}, {"a_morph", 0.89f}, {"a_unison", 3.0f},
    {"a_width", 0.81f}, {"analog", 0.25f}, {"b_detune", 5.0f}, {"b_level", 0.35f}, {"b_morph", 0.2857143f},
    {"b_unison", 2.0f}, {"b_width", 0.5f}, {"env1_d", 0.45f}, {"env1_r", 0.35f}, {"env1_s", 0.78f},
    {"env1_vel", 0.52f}, {"env2_a", 0.06f}, {"env2_d", 0.42f}, {"env2_r", 0.29f}, {"env2_s", 0.6f},
    {"env2_vel", 0.8f}, {"env3_a", 0.001f}, {"env3_d", 0.091f}, {"env3_r", 0.09f}, {"env3_s", 0.0f},
    {"f1_cutoff", 1650.0f}, {"f1_env", 0.4f}, {"f1_key", 0.5f}, {"f1_res", 0.5f}, {"f1_type", 2.0f},
    {"f2_cutoff", 4500.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_comp_amt", 0.39f},
    {"fx_comp_mix", 0.73f}, {"fx_comp_on", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.45f},
    {"fx_mod_fb", 0.3f}, {"fx_mod_mix", 0.32f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f},
    {"fx_mod_type", 3.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 5.0f},
    {"fx_rev_size", 0.54f}, {"fx_rev_type", 2.0f}, {"fx_sat_mix", 0.65f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"master_gain", -9.5f}, {"mm1_amt", -0.03f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f},
    {"mm2_amt", 0.13f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 11.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.21f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.38f},
    {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 599 Reed Choir Swell
constexpr Override kList599[] = {
    {"a_detune", 9.0f}, {"a_engine", 12.0f}, {"a_level", 0.6f}, {"a_morph", 0.87f}, {"a_unison", 3.0f},
    {"a_width", 0.71f}, {"analog", 0.3f}, {"b_engine", 12.0f}, {"b_level", 0.33f}, {"b_morph", 0.19f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.73f}, {"env1_a", 0.3f}, {"env1_d", 0.47f},
    {"env1_r", 0.28f}, {"env1_s", 0.68f}, {"env1_vel", 0.55f}, {"env2_a", 0.079f}, {"env2_d", 0.51f},
    {"env2_r", 0.47f}, {"env2_vel", 0.6f}, {"f1_cutoff", 2050.0f}, {"f1_env", 0.39f}, {"f1_key", 0.41f},
    {"f1_type", 0.0f}, {"f2_cutoff", 1150.0f}, {"f2_on", 1.0f}, {"f2_res", 0.32f}, {"f2_type", 2.0f},
    {"filter_mix", 0.4f}, {"filter_routing", 1.0f}, {"fx_eq_low", 0.5f}, {"fx_eq_mid", 1.2f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 26.0f},
    {"fx_rev_size", 0.64f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.33f}, {"fx_sat_mix", 0.5f},
    {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.1f}, {"lfo1_retrig", 0.0f}, {"lfo2_fade", 1.5f}, {"lfo2_rate", 5.0f},
    {"master_gain", -11.0f}, {"mm1_amt", 0.15f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.003f},
    {"mm2_dst", 1.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.21f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.05f}, {"mm4_dst", 9.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.22f}, {"mm5_dst", 10.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 27.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.6f},
    {"noise_level", 0.025f}, {"fx_rev_on", 1.0f},
};

// 600 Brass Machine
constexpr Override kList600[] = {
    {"a_detune", 9.0f}, {"a_engine", 1.0f}, {"a_level", 0.6f}, {"a_morph", 0.6f}, {"a_unison", 3.0f},
    {"a_width", 0.72f}, {"analog", 0.33f}, {"b_detune", 4.0f}, {"b_level", 0.4f}, {"b_morph", 0.2857143f},
    {"b_unison", 2.0f}, {"b_width", 1.0f}, {"env1_a", 0.021f}, {"env1_d", 0.69f}, {"env1_r", 0.21f},
    {"env1_s", 1.0f}, {"env1_vel", 0.55f}, {"env2_a", 0.096f}, {"env2_d", 0.68f}, {"env2_r", 0.19f},
    {"env2_vel", 0.73f}, {"env3_a", 0.001f}, {"env3_d", 0.099f}, {"env3_r", 0.057f}, {"env3_s", 0.0f},
    {"f1_cutoff", 1250.0f}, {"f1_env", 0.55f}, {"f1_key", 0.33f}, {"f1_res", 0.11f}, {"fx_mod_depth", 0.46f},
    {"fx_mod_mix", 0.22f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.19f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.17f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.37f},
    {"fx_sat_mix", 0.59f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -8.5f},
    {"mm1_amt", 0.02f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 4.0f},
    {"mm2_src", 2.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.23f},
    {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 12.0f}, {"mm5_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 601 Gate Cathedral
constexpr Override kList601[] = {
    {"a_detune", 17.0f}, {"a_level", 0.4f}, {"a_morph", 0.2857143f}, {"a_unison", 5.0f}, {"a_width", 1.0f},
    {"analog", 0.25f}, {"b_detune", 8.0f}, {"b_level", 0.25f}, {"b_morph", 0.5714286f}, {"b_octave", -1.0f},
    {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 0.004f}, {"env1_d", 0.3f}, {"env1_r", 0.2f},
    {"env1_s", 1.0f}, {"env1_vel", 0.4f}, {"f1_cutoff", 3400.0f}, {"f1_key", 0.35f}, {"f1_res", 0.1f},
    {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f}, {"fx_dly_hp", 250.0f}, {"fx_dly_lp", 5000.0f},
    {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.55f}, {"fx_sat_drive", 0.25f},
    {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 9.0f},
    {"lfo2_mono", 1.0f}, {"lfo2_shape", 4.0f}, {"lfo2_sync", 7.0f}, {"lfo3_mono", 1.0f},
    {"lfo3_retrig", 0.0f}, {"lfo3_shape", 1.0f}, {"lfo3_sync", 2.0f}, {"master_gain", -14.5f},
    {"mm1_amt", 0.22f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.16f}, {"mm2_dst", 6.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.12f}, {"mm3_dst", 7.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.12f},
    {"mm4_dst", 7.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 10.0f}, {"mm5_src", 6.0f},
    {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.1f}, {"mm7_dst", 19.0f},
    {"mm7_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 602 Three Against Four
constexpr Override kList602[] = {
    {"a_detune", 10.0f}, {"a_level", 0.3f}, {"a_morph", 0.5714286f}, {"a_pan", -0.35f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.24f},
    {"b_morph", 0.47f}, {"b_octave", -1.0f}, {"b_pan", 0.35f}, {"env1_a", 0.052f}, {"env1_d", 0.95f},
    {"env1_r", 0.49f}, {"env1_s", 1.0f}, {"env1_vel", 0.45f}, {"f1_cutoff", 3300.0f}, {"f1_drive", 0.15f},
    {"f1_key", 0.42f}, {"f1_res", 0.2f}, {"f1_type", 0.0f}, {"f2_cutoff", 5000.0f}, {"f2_key", 0.42f},
    {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"filter_routing", 2.0f}, {"fx_dly_fb", 0.42f}, {"fx_dly_hp", 310.0f},
    {"fx_dly_lp", 4050.0f}, {"fx_dly_mix", 0.12f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_rev_damp", 0.46f}, {"fx_rev_mix", 0.26f}, {"fx_rev_pre", 17.0f}, {"fx_rev_size", 0.7f},
    {"lfo1_mono", 1.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 3.0f},
    {"lfo2_sync", 8.0f}, {"master_gain", -11.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 7.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 5.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.13f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.29f},
    {"mm5_dst", 12.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.37f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 603 Spectral Sequencer
constexpr Override kList603[] = {
    {"a_detune", 4.0f}, {"a_engine", 15.0f}, {"a_level", 0.41f}, {"a_morph", 0.31f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.22f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.42857143f},
    {"b_octave", -1.0f}, {"env1_a", 0.017f}, {"env1_d", 0.32f}, {"env1_s", 0.98f}, {"env1_vel", 0.35f},
    {"f1_cutoff", 2900.0f}, {"f1_key", 0.5f}, {"f1_res", 0.15f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.4f},
    {"fx_comp_mix", 0.64f}, {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_hp", 200.0f},
    {"fx_dly_lp", 3550.0f}, {"fx_dly_mix", 0.27f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.8f}, {"fx_sat_drive", 0.33f},
    {"fx_sat_mix", 0.52f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 5.0f},
    {"lfo1_sync", 7.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 3.0f}, {"lfo2_sync", 7.0f},
    {"master_gain", -12.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 6.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.12f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.24f}, {"mm5_dst", 4.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.35f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 604 Ratchet Wheel
constexpr Override kList604[] = {
    {"a_detune", 0.0f}, {"a_level", 0.56f}, {"a_morph", 0.42857143f}, {"a_retrig", 1.0f}, {"analog", 0.25f},
    {"b_detune", 0.0f}, {"b_level", 0.27f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f}, {"env1_a", 0.002f},
    {"env1_d", 0.18f}, {"env1_r", 0.42f}, {"env1_s", 0.99f}, {"env1_vel", 0.45f}, {"f1_cutoff", 2600.0f},
    {"f1_drive", 0.2f}, {"f1_key", 0.4f}, {"f1_res", 0.17f}, {"f1_type", 0.0f}, {"fx_dly_lp", 4050.0f},
    {"fx_dly_mix", 0.36f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_rev_damp", 0.39f},
    {"fx_rev_mix", 0.22f}, {"lfo1_shape", 3.0f}, {"lfo1_sync", 9.0f}, {"master_gain", -12.0f},
    {"mm1_amt", 0.2f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.25f}, {"mm2_dst", 6.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 7.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.17f},
    {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.13f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.17f}, {"mm6_dst", 4.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.4f}, {"mm7_dst", 16.0f},
    {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 605 Pulse Train
constexpr Override kList605[] = {
    {"a_detune", 10.0f}, {"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.35f}, {"b_morph", 0.3f},
    {"b_octave", -1.0f}, {"env1_a", 0.004f}, {"env1_r", 0.3f}, {"env1_s", 1.0f}, {"env1_vel", 0.45f},
    {"f1_cutoff", 380.0f}, {"f1_key", 0.4f}, {"f1_res", 0.2f}, {"fx_dly_fb", 0.4f}, {"fx_dly_hp", 250.0f},
    {"fx_dly_lp", 4000.0f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.22f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f},
    {"fx_rev_damp", 0.5f}, {"fx_rev_size", 0.5f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_shape", 3.0f}, {"lfo1_sync", 7.0f}, {"lfo2_mono", 1.0f},
    {"lfo2_retrig", 0.0f}, {"lfo2_sync", 1.0f}, {"master_gain", -12.5f}, {"mm1_amt", 0.42f},
    {"mm1_curve", 1.0f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.14f}, {"mm2_dst", 10.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 10.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.2f},
    {"mm4_dst", 12.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.12f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f},
    {"fx_rev_on", 1.0f},
};

// 606 Shuffle Keys
constexpr Override kList606[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.52f}, {"a_morph", 0.59f}, {"analog", 0.21f},
    {"b_detune", 0.0f}, {"b_level", 0.23f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_a", 0.004f},
    {"env1_d", 1.5f}, {"env1_r", 0.45f}, {"env1_s", 0.7f}, {"env1_vel", 0.45f}, {"env2_a", 0.002f},
    {"env2_d", 0.4f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"env2_vel", 0.85f}, {"f1_cutoff", 2600.0f},
    {"f1_drive", 0.18f}, {"f1_key", 0.4f}, {"f1_res", 0.3f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.35f},
    {"fx_comp_mix", 0.64f}, {"fx_comp_on", 1.0f}, {"fx_rev_mix", 0.21f}, {"fx_rev_size", 0.62f},
    {"fx_sat_mix", 0.54f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_shape", 3.0f}, {"lfo1_sync", 8.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 4.0f}, {"lfo2_sync", 5.0f},
    {"master_gain", -12.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.25f},
    {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.5f}, {"mm3_dst", 14.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.25f}, {"mm4_dst", 4.0f}, {"mm4_src", 2.0f}, {"mm5_amt", 0.21f}, {"mm5_dst", 14.0f},
    {"mm5_src", 11.0f}, {"mm6_amt", 0.15f}, {"mm6_dst", 12.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.27f},
    {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 607 Surf Tremolo
constexpr Override kList607[] = {
    {"a_detune", 13.0f}, {"a_engine", 14.0f}, {"a_level", 0.44f}, {"a_morph", 0.85f}, {"a_unison", 3.0f},
    {"a_width", 0.4f}, {"analog", 0.35f}, {"b_detune", 0.0f}, {"b_engine", 14.0f}, {"b_level", 0.24f},
    {"b_morph", 0.94f}, {"b_octave", -1.0f}, {"env1_d", 2.4f}, {"env1_r", 0.54f}, {"env1_s", 0.25f},
    {"env1_vel", 0.45f}, {"env2_a", 0.002f}, {"env2_d", 0.7f}, {"env2_r", 0.3f}, {"env2_s", 0.0f},
    {"env2_vel", 0.9f}, {"f1_cutoff", 5000.0f}, {"f1_env", 0.12f}, {"f1_key", 0.4f}, {"f1_res", 0.14f},
    {"f1_type", 0.0f}, {"fx_eq_high", 1.0f}, {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f},
    {"fx_mod_depth", 0.37f}, {"fx_mod_mix", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.22f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.44f}, {"fx_rev_mix", 0.22f}, {"fx_rev_pre", 12.0f},
    {"fx_rev_size", 0.61f}, {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.56f}, {"fx_sat_on", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_retrig", 0.0f}, {"lfo1_sync", 7.0f}, {"master_gain", -16.0f},
    {"mm1_amt", 0.25f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 7.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.13f},
    {"mm4_dst", 5.0f}, {"mm4_src", 2.0f}, {"mm5_amt", 0.4f}, {"mm5_dst", 14.0f}, {"mm5_src", 11.0f},
    {"mm6_amt", 0.21f}, {"mm6_dst", 10.0f}, {"mm6_src", 7.0f}, {"mm7_amt", 0.26f}, {"mm7_dst", 10.0f},
    {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 608 Ping Pong Poly
constexpr Override kList608[] = {
    {"a_detune", 10.0f}, {"a_level", 0.48f}, {"a_morph", 0.0f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"env1_d", 0.1f},
    {"env1_r", 0.36f}, {"env1_s", 0.93f}, {"env1_vel", 0.45f}, {"f1_cutoff", 2600.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.26f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f}, {"fx_rev_damp", 0.55f},
    {"fx_rev_size", 0.64f}, {"fx_rev_type", 2.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 4.0f},
    {"lfo1_sync", 7.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 5.0f}, {"lfo2_sync", 9.0f},
    {"master_gain", -12.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 14.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.12f}, {"mm3_dst", 12.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.17f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.19f}, {"mm5_dst", 12.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 609 Rotor
constexpr Override kList609[] = {
    {"a_detune", 10.0f}, {"a_engine", 6.0f}, {"a_level", 0.45f}, {"a_morph", 0.89f}, {"a_unison", 2.0f},
    {"a_width", 0.71f}, {"analog", 0.28f}, {"b_detune", 0.0f}, {"b_level", 0.27f}, {"b_morph", 0.14285715f},
    {"b_octave", -1.0f}, {"env1_a", 0.044f}, {"env1_d", 0.21f}, {"env1_r", 0.38f}, {"env1_s", 1.0f},
    {"env1_vel", 0.43f}, {"f1_cutoff", 2050.0f}, {"f1_key", 0.4f}, {"f1_res", 0.09f}, {"fx_rev_damp", 0.41f},
    {"fx_rev_mix", 0.22f}, {"fx_rev_pre", 18.0f}, {"fx_rev_type", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 11.0f}, {"lfo2_mono", 1.0f},
    {"lfo2_retrig", 0.0f}, {"lfo2_sync", 2.0f}, {"master_gain", -15.0f}, {"mm1_amt", 0.25f},
    {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 7.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 29.0f},
    {"mm4_src", 5.0f}, {"mm5_amt", -0.07f}, {"mm5_dst", 5.0f}, {"mm5_src", 10.0f}, {"mm6_amt", 0.35f},
    {"mm6_dst", 10.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 610 Halftime Swell
constexpr Override kList610[] = {
    {"a_detune", 10.0f}, {"a_engine", 1.0f}, {"a_level", 0.58f}, {"a_morph", 0.56f}, {"a_unison", 4.0f},
    {"a_width", 0.63f}, {"analog", 0.24f}, {"b_detune", 7.0f}, {"b_level", 0.4f}, {"b_morph", 0.71428573f},
    {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"env1_a", 0.099f}, {"env1_d", 0.64f}, {"env1_r", 0.51f},
    {"env1_s", 1.0f}, {"env1_vel", 0.4f}, {"f1_cutoff", 1900.0f}, {"f1_key", 0.4f}, {"f1_res", 0.14f},
    {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 18.0f}, {"fx_rev_size", 0.7f},
    {"lfo1_mono", 1.0f}, {"lfo1_shape", 2.0f}, {"lfo1_sync", 4.0f}, {"mm1_amt", 0.25f}, {"mm1_curve", 1.0f},
    {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_curve", 1.0f}, {"mm2_dst", 7.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.25f},
    {"mm4_dst", 4.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.11f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", 0.1f}, {"mm6_dst", 19.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.33f}, {"mm7_dst", 10.0f},
    {"mm7_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 611 Chord Shuffler
constexpr Override kList611[] = {
    {"a_detune", 10.0f}, {"a_level", 0.44f}, {"a_morph", 0.14285715f}, {"a_unison", 2.0f}, {"a_width", 0.67f},
    {"analog", 0.23f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.3f}, {"b_morph", 0.57f},
    {"env1_a", 0.13f}, {"env1_r", 0.06f}, {"env1_s", 0.99f}, {"env1_vel", 0.45f}, {"f1_cutoff", 1800.0f},
    {"f1_key", 0.41f}, {"f1_res", 0.05f}, {"fx_comp_amt", 0.38f}, {"fx_comp_mix", 0.64f},
    {"fx_comp_on", 1.0f}, {"fx_dly_hp", 310.0f}, {"fx_dly_lp", 3750.0f}, {"fx_dly_mix", 0.26f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_fb", 0.4f},
    {"fx_mod_mix", 0.18f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.12f}, {"fx_rev_damp", 0.49f},
    {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 19.0f}, {"fx_rev_size", 0.67f}, {"fx_sat_drive", 0.28f},
    {"fx_sat_mix", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f},
    {"lfo2_sync", 7.0f}, {"master_gain", -9.5f}, {"mm1_amt", 0.25f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 7.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.5f}, {"mm4_dst", 14.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 12.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.4f}, {"mm6_dst", 16.0f}, {"mm6_src", 9.0f},
    {"mm7_amt", 0.31f}, {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 612 Octave Fireflies
constexpr Override kList612[] = {
    {"a_detune", 10.0f}, {"a_level", 0.55f}, {"a_morph", 0.14285715f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_morph", 0.5f}, {"b_octave", 1.0f},
    {"env1_a", 0.25f}, {"env1_d", 0.8f}, {"env1_r", 0.7f}, {"env1_s", 0.95f}, {"env1_vel", 0.5f},
    {"f1_cutoff", 3200.0f}, {"f1_key", 0.4f}, {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f},
    {"fx_dly_hp", 400.0f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 25.0f}, {"fx_rev_size", 0.5f},
    {"fx_rev_type", 2.0f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 7.0f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f}, {"lfo2_sync", 7.0f}, {"master_gain", -10.0f},
    {"mm1_amt", 0.4f}, {"mm1_curve", 1.0f}, {"mm1_dst", 7.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.6f},
    {"mm2_dst", 14.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 5.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.333f}, {"mm5_dst", 16.0f},
    {"mm5_src", 9.0f}, {"mm6_amt", 0.1f}, {"mm6_dst", 10.0f}, {"mm6_src", 7.0f}, {"fx_rev_on", 1.0f},
};

// 613 Metal Sequence
constexpr Override kList613[] = {
    {"a_detune", 6.0f}, {"a_engine", 8.0f}, {"a_level", 0.4f}, {"a_morph", 0.85f}, {"a_ratio", 2.94f},
    {"a_unison", 3.0f}, {"a_width", 0.66f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_engine", 8.0f},
    {"b_level", 0.33f}, {"b_morph", 0.89f}, {"b_octave", -1.0f}, {"env1_a", 0.068f}, {"env1_d", 0.27f},
    {"env1_r", 0.38f}, {"env1_s", 0.97f}, {"env1_vel", 0.45f}, {"f1_cutoff", 2600.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.13f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f}, {"fx_dly_hp", 310.0f}, {"fx_dly_lp", 3350.0f},
    {"fx_dly_mix", 0.19f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.45f},
    {"fx_mod_mix", 0.29f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_mod_type", 1.0f},
    {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.16f}, {"fx_rev_size", 0.65f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.31f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 3.0f},
    {"lfo2_sync", 9.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.15f}, {"mm2_dst", 5.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 6.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.06f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.02f},
    {"mm5_dst", 23.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.35f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 614 Sync Stepper
constexpr Override kList614[] = {
    {"a_detune", 0.0f}, {"a_engine", 9.0f}, {"a_level", 0.42f}, {"a_morph", 0.38f}, {"analog", 0.25f},
    {"b_detune", 0.0f}, {"b_level", 0.36f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_a", 0.065f},
    {"env1_r", 0.36f}, {"env1_s", 0.98f}, {"env1_vel", 0.45f}, {"f1_cutoff", 2050.0f}, {"f1_key", 0.41f},
    {"f1_res", 0.17f}, {"fx_comp_amt", 0.37f}, {"fx_comp_mix", 0.65f}, {"fx_comp_on", 1.0f},
    {"fx_dly_lp", 3700.0f}, {"fx_dly_mix", 0.34f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f},
    {"fx_mod_depth", 0.31f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.38f}, {"fx_rev_mix", 0.14f}, {"fx_rev_size", 0.66f},
    {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.32f}, {"fx_sat_mix", 0.53f}, {"fx_sat_on", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 3.0f},
    {"lfo2_sync", 7.0f}, {"master_gain", -16.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 10.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 4.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.17f}, {"mm4_dst", 21.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.39f},
    {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 615 Gallop
constexpr Override kList615[] = {
    {"a_detune", 10.0f}, {"a_level", 0.46f}, {"a_morph", 0.2857143f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.0f}, {"b_octave", -1.0f},
    {"env1_a", 0.038f}, {"env1_d", 1.19f}, {"env1_r", 0.43f}, {"env1_s", 1.0f}, {"env1_vel", 0.45f},
    {"f1_cutoff", 3550.0f}, {"f1_key", 0.4f}, {"f1_res", 0.24f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.58f},
    {"fx_dly_hp", 370.0f}, {"fx_dly_lp", 3500.0f}, {"fx_dly_mix", 0.19f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.1f}, {"fx_rev_pre", 13.0f},
    {"fx_rev_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 7.0f},
    {"master_gain", -9.5f}, {"mm1_amt", 0.25f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", -0.05f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.19f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.19f}, {"mm6_dst", 4.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 616 Tide Machine
constexpr Override kList616[] = {
    {"a_detune", 13.0f}, {"a_engine", 1.0f}, {"a_level", 0.52f}, {"a_morph", 0.84f}, {"a_unison", 2.0f},
    {"a_width", 0.92f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.2f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"env1_a", 0.004f}, {"env1_d", 0.42f}, {"env1_r", 0.46f}, {"env1_s", 0.96f},
    {"env1_vel", 0.55f}, {"f1_cutoff", 3000.0f}, {"f1_drive", 0.17f}, {"f1_key", 0.41f}, {"f1_res", 0.09f},
    {"f1_type", 0.0f}, {"fx_dly_lp", 3750.0f}, {"fx_dly_mix", 0.29f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 2.0f}, {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.21f}, {"fx_rev_size", 0.55f},
    {"fx_rev_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_retrig", 0.0f}, {"lfo1_sync", 3.0f},
    {"lfo2_mono", 1.0f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f}, {"lfo2_sync", 9.0f},
    {"master_gain", -14.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.25f},
    {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.5f}, {"mm4_dst", 14.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.11f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.24f}, {"mm6_dst", 12.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 617 Stutter Choir
constexpr Override kList617[] = {
    {"a_detune", 10.0f}, {"a_engine", 5.0f}, {"a_level", 0.39f}, {"a_morph", 0.65f}, {"a_unison", 2.0f},
    {"a_width", 0.87f}, {"analog", 0.19f}, {"b_detune", 0.0f}, {"b_engine", 2.0f}, {"b_level", 0.33f},
    {"b_morph", 0.05f}, {"b_octave", -1.0f}, {"env1_r", 0.21f}, {"env1_vel", 0.39f}, {"f1_cutoff", 3800.0f},
    {"f1_key", 0.42f}, {"f1_res", 0.19f}, {"f2_cutoff", 180.0f}, {"f2_key", 0.47f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_dly_fb", 0.49f}, {"fx_dly_lp", 2500.0f}, {"fx_dly_mix", 0.4f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.44f}, {"fx_rev_size", 0.71f},
    {"fx_sat_mix", 0.54f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_shape", 4.0f}, {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 5.0f}, {"lfo2_sync", 9.0f},
    {"master_gain", -5.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 4.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.15f}, {"mm4_dst", 5.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.18f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.14f}, {"mm6_dst", 12.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 618 Skank Organ
constexpr Override kList618[] = {
    {"a_detune", 13.0f}, {"a_engine", 7.0f}, {"a_level", 0.35f}, {"a_morph", 0.09f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.25f},
    {"b_morph", 0.15f}, {"b_octave", -1.0f}, {"env1_a", 0.068f}, {"env1_r", 0.48f}, {"env1_s", 0.99f},
    {"env1_vel", 0.45f}, {"f1_cutoff", 2200.0f}, {"f1_key", 0.3f}, {"f1_res", 0.15f}, {"fx_dly_hp", 210.0f},
    {"fx_dly_lp", 4200.0f}, {"fx_dly_mix", 0.19f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_mod_depth", 0.38f}, {"fx_mod_mix", 0.36f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.26f},
    {"fx_rev_damp", 0.38f}, {"fx_rev_size", 0.63f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.54f},
    {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 5.0f},
    {"master_gain", -12.0f}, {"mm1_amt", -0.35f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", -0.25f},
    {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.5f}, {"mm3_dst", 29.0f}, {"mm3_src", 9.0f},
    {"mm4_amt", 0.3f}, {"mm4_dst", 22.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.21f}, {"mm5_dst", 4.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.27f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.2f},
    {"fx_rev_on", 1.0f},
};

// 619 Acid Rain Steps
constexpr Override kList619[] = {
    {"a_detune", 10.0f}, {"a_engine", 10.0f}, {"a_level", 0.62f}, {"a_morph", 0.77f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.21f}, {"b_detune", 0.0f}, {"b_level", 0.29f}, {"b_morph", 0.14285715f},
    {"b_octave", -1.0f}, {"env1_a", 0.004f}, {"env1_d", 0.28f}, {"env1_s", 0.98f}, {"env1_vel", 0.45f},
    {"f1_on", 0.0f}, {"f2_cutoff", 100.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_dly_lp", 3750.0f},
    {"fx_dly_mix", 0.22f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.67f}, {"fx_rev_type", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f},
    {"lfo2_shape", 3.0f}, {"lfo2_sync", 9.0f}, {"master_gain", -13.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 4.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", 0.25f}, {"mm2_dst", 6.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.25f},
    {"mm3_dst", 4.0f}, {"mm3_src", 5.0f}, {"mm4_amt", -0.07f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f},
    {"mm5_amt", 0.18f}, {"mm5_dst", 4.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 30.0f},
    {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 620 Pad With Hats
constexpr Override kList620[] = {
    {"a_detune", 9.0f}, {"a_level", 0.56f}, {"a_morph", 0.2857143f}, {"a_unison", 2.0f}, {"a_width", 0.55f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.32f}, {"b_morph", 0.42857143f}, {"b_octave", -1.0f},
    {"env1_a", 0.17f}, {"env1_r", 0.32f}, {"env1_s", 0.97f}, {"env1_vel", 0.45f}, {"f1_cutoff", 900.0f},
    {"f1_drive", 0.19f}, {"f1_key", 0.47f}, {"f1_res", 0.16f}, {"f2_cutoff", 7000.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"filter_mix", 0.22f}, {"filter_routing", 1.0f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.69f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.53f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 3.0f}, {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f}, {"lfo2_retrig", 0.0f},
    {"lfo2_shape", 4.0f}, {"lfo2_sync", 7.0f}, {"lfo3_rate", 0.3f}, {"lfo3_retrig", 0.0f},
    {"lfo3_shape", 6.0f}, {"master_gain", -20.0f}, {"mm1_amt", 0.22f}, {"mm1_curve", 1.0f}, {"mm1_dst", 9.0f},
    {"mm1_src", 4.0f}, {"mm2_amt", 0.08f}, {"mm2_curve", 1.0f}, {"mm2_dst", 9.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f}, {"mm3_src", 6.0f}, {"mm4_amt", 0.08f}, {"mm4_dst", 10.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", 0.1f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.15f},
    {"mm6_dst", 9.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.7f}, {"fx_rev_on", 1.0f},
};

// 621 Two Bar Story
constexpr Override kList621[] = {
    {"a_detune", 0.0f}, {"a_engine", 15.0f}, {"a_level", 0.48f}, {"a_morph", 0.36f}, {"analog", 0.25f},
    {"b_detune", 0.0f}, {"b_level", 0.21f}, {"b_morph", 0.5714286f}, {"env1_r", 0.4f}, {"env1_s", 0.99f},
    {"env1_vel", 0.45f}, {"f1_cutoff", 3300.0f}, {"f1_key", 0.43f}, {"f1_res", 0.15f}, {"f1_type", 0.0f},
    {"fx_comp_amt", 0.37f}, {"fx_comp_mix", 0.6f}, {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.45f},
    {"fx_dly_lp", 3450.0f}, {"fx_dly_mix", 0.36f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_mod_depth", 0.36f}, {"fx_mod_mix", 0.34f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.21f},
    {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.17f}, {"fx_rev_size", 0.64f}, {"fx_rev_type", 1.0f},
    {"lfo1_mono", 1.0f}, {"lfo1_shape", 2.0f}, {"lfo1_sync", 2.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 3.0f},
    {"lfo2_sync", 7.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.25f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 6.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.13f}, {"mm4_dst", 4.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.17f},
    {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.31f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f},
    {"fx_rev_on", 1.0f},
};

// 622 Triskaly Garden
constexpr Override kList622[] = {
    {"a_detune", 10.0f}, {"a_level", 0.5f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_level", 0.37f},
    {"b_morph", 0.79f}, {"b_octave", 1.0f}, {"env1_s", 0.98f}, {"env1_vel", 0.4f}, {"f1_cutoff", 2600.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.16f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.42f}, {"fx_dly_lp", 3250.0f},
    {"fx_dly_mix", 0.35f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_mod_depth", 0.37f},
    {"fx_mod_fb", 0.46f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.24f},
    {"fx_mod_type", 2.0f}, {"fx_rev_damp", 0.41000000000000003f}, {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 5.0f},
    {"fx_rev_size", 0.62f}, {"fx_rev_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 4.0f},
    {"lfo1_sync", 9.0f}, {"lfo2_mono", 1.0f}, {"lfo2_shape", 4.0f}, {"lfo2_sync", 10.0f},
    {"master_gain", -10.5f}, {"mm1_amt", 0.25f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 10.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 7.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", 0.5f}, {"mm4_dst", 14.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.18f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.16f}, {"mm6_dst", 12.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 623 Pump Organ House
constexpr Override kList623[] = {
    {"a_detune", 10.0f}, {"a_engine", 7.0f}, {"a_level", 0.52f}, {"a_morph", 0.51f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.25f},
    {"b_morph", 0.22f}, {"env1_a", 0.004f}, {"env1_d", 0.74f}, {"env1_r", 0.45f}, {"env1_s", 1.0f},
    {"env1_vel", 0.45f}, {"f1_cutoff", 2600.0f}, {"f1_key", 0.4f}, {"f1_res", 0.17f}, {"f1_type", 0.0f},
    {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.26f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.12f}, {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f},
    {"fx_sat_mix", 0.53f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 2.0f}, {"lfo1_sync", 5.0f}, {"master_gain", -13.5f},
    {"mm1_amt", 0.25f}, {"mm1_curve", 2.0f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_curve", 2.0f}, {"mm2_dst", 7.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 10.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.5f},
    {"mm5_dst", 29.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 22.0f}, {"mm6_src", 8.0f},
    {"mm7_amt", 0.25f}, {"mm7_dst", 10.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 624 Triplet Lanterns
constexpr Override kList624[] = {
    {"a_detune", 10.0f}, {"a_engine", 3.0f}, {"a_level", 0.5f}, {"a_morph", 0.37f}, {"a_unison", 3.0f},
    {"a_width", 0.55f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.33f},
    {"b_morph", 0.72f}, {"b_octave", -1.0f}, {"env1_d", 1.0f}, {"env1_r", 0.58f}, {"env1_s", 0.0f},
    {"env1_vel", 0.4f}, {"env2_a", 0.002f}, {"env2_d", 0.25f}, {"env2_r", 0.22f}, {"env2_s", 0.0f},
    {"env2_vel", 0.8f}, {"f1_cutoff", 3400.0f}, {"f1_drive", 0.17f}, {"f1_key", 0.4f}, {"fx_dly_fb", 0.43f},
    {"fx_dly_hp", 270.0f}, {"fx_dly_lp", 3100.0f}, {"fx_dly_mix", 0.36f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 7.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.28f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.1f}, {"fx_rev_damp", 0.43f}, {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 19.0f},
    {"fx_rev_size", 0.67f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.51f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 5.0f}, {"lfo1_sync", 8.0f}, {"master_gain", -9.5f}, {"mm1_amt", 0.3f}, {"mm1_dst", 5.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 20.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.5f},
    {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.22f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.31f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 625 Marimba Forest
constexpr Override kList625[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.55f}, {"a_morph", 0.81f}, {"a_ratio", 4.0f},
    {"a_retrig", 1.0f}, {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_level", 0.55f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.11f}, {"env1_s", 0.0f},
    {"env1_vel", 0.6f}, {"env2_a", 0.004f}, {"env2_d", 0.62f}, {"env2_r", 0.36f}, {"env2_s", 0.0f},
    {"env2_vel", 0.85f}, {"env3_a", 0.001f}, {"env3_d", 0.03f}, {"env3_r", 0.022f}, {"env3_s", 0.0f},
    {"env3_vel", 0.6f}, {"f1_cutoff", 3200.0f}, {"f1_key", 0.37f}, {"f1_res", 0.09f}, {"f1_type", 0.0f},
    {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.22f},
    {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.52f}, {"fx_rev_type", 1.0f}, {"master_gain", -6.0f},
    {"mm1_amt", 0.13f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 9.0f},
    {"mm2_src", 3.0f}, {"mm3_amt", 0.16f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", -0.05f},
    {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", 0.5f}, {"mm5_dst", 14.0f}, {"mm5_src", 10.0f},
    {"mm6_amt", 0.06f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f}, {"mm7_amt", -0.3f}, {"mm7_dst", 10.0f},
    {"mm7_src", 9.0f}, {"noise_color", 0.9f}, {"fx_rev_on", 1.0f},
};

// 626 Vibraphone Motor
constexpr Override kList626[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.64f}, {"a_morph", 0.81f}, {"a_retrig", 1.0f},
    {"analog", 0.1f}, {"b_detune", 0.0f}, {"b_level", 0.35f}, {"b_morph", 0.0f}, {"b_retrig", 1.0f},
    {"env1_a", 0.002f}, {"env1_d", 0.35f}, {"env1_r", 0.8f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f},
    {"env2_a", 0.002f}, {"env2_d", 0.3f}, {"env2_r", 0.43f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f},
    {"f1_cutoff", 2300.0f}, {"f1_key", 0.45f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.42f},
    {"fx_mod_mix", 0.12f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.12f}, {"fx_rev_damp", 0.45f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 15.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 5.2f},
    {"lfo1_retrig", 0.0f}, {"master_gain", -5.0f}, {"mm1_amt", 0.1f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.2f}, {"mm2_dst", 6.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.14f}, {"mm3_dst", 7.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.06f}, {"mm4_dst", 4.0f}, {"mm4_src", 4.0f}, {"mm5_amt", 0.5f},
    {"mm5_dst", 14.0f}, {"mm5_src", 10.0f}, {"mm6_amt", 0.04f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f},
    {"mm7_amt", 0.15f}, {"mm7_dst", 4.0f}, {"mm7_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 627 Kalimba Sun
constexpr Override kList627[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.72f}, {"a_morph", 0.43f}, {"a_retrig", 1.0f},
    {"analog", 0.16f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_level", 0.3f}, {"b_morph", 0.36f},
    {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.22f}, {"env1_r", 0.65f},
    {"env1_s", 0.0f}, {"env1_vel", 0.57f}, {"env2_a", 0.002f}, {"env2_d", 0.05f}, {"env2_r", 0.41f},
    {"env2_s", 0.0f}, {"env2_vel", 0.86f}, {"env3_a", 0.001f}, {"env3_d", 0.008f}, {"env3_r", 0.01f},
    {"env3_s", 0.0f}, {"f1_cutoff", 5650.0f}, {"f1_key", 0.35f}, {"f1_res", 0.09f}, {"f1_type", 0.0f},
    {"f2_cutoff", 180.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 5000.0f},
    {"fx_dly_mix", 0.14f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.49f},
    {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 15.0f}, {"fx_rev_size", 0.52f}, {"fx_rev_type", 1.0f},
    {"fx_sat_drive", 0.12f}, {"fx_sat_mix", 0.1f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 3.0f},
    {"master_gain", -2.0f}, {"mm1_amt", 0.14f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f},
    {"mm2_dst", 9.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.29f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f},
    {"mm4_amt", 0.002f}, {"mm4_dst", 1.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.1f}, {"mm5_dst", 4.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.4f}, {"mm6_dst", 22.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.4f},
    {"fx_rev_on", 1.0f},
};

// 628 Steel Pan Alley
constexpr Override kList628[] = {
    {"a_detune", 0.0f}, {"a_engine", 15.0f}, {"a_level", 0.62f}, {"a_morph", 0.571f}, {"a_retrig", 1.0f},
    {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.44f}, {"b_morph", 0.06f},
    {"b_ratio", 2.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.13f}, {"env1_r", 0.73f},
    {"env1_s", 0.08f}, {"env1_vel", 0.6f}, {"env2_a", 0.002f}, {"env2_d", 1.5f}, {"env2_r", 0.38f},
    {"env2_s", 0.0f}, {"env2_vel", 0.95f}, {"env3_a", 0.001f}, {"env3_d", 0.026f}, {"env3_r", 0.031f},
    {"env3_s", 0.0f}, {"f1_cutoff", 2650.0f}, {"f1_key", 0.34f}, {"f1_res", 0.09f}, {"f1_type", 0.0f},
    {"fx_mod_depth", 0.55f}, {"fx_mod_mix", 0.42f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f},
    {"fx_rev_damp", 0.44f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 35.0f}, {"fx_rev_type", 2.0f},
    {"master_gain", -11.0f}, {"mm1_amt", 0.29f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.21f},
    {"mm2_dst", 5.0f}, {"mm2_src", 2.0f}, {"mm3_amt", -0.012f}, {"mm3_dst", 1.0f}, {"mm3_src", 3.0f},
    {"mm4_amt", 0.51f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.05f}, {"mm5_dst", 5.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 28.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 629 Glockenspiel Snow
constexpr Override kList629[] = {
    {"a_detune", 0.0f}, {"a_engine", 3.0f}, {"a_level", 0.59f}, {"a_morph", 0.47f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_level", 0.4f}, {"b_morph", 0.0f},
    {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_r", 1.16f}, {"env1_s", 0.0f},
    {"env1_vel", 0.6f}, {"env2_a", 0.002f}, {"env2_d", 0.16f}, {"env2_r", 0.36f}, {"env2_s", 0.0f},
    {"env2_vel", 0.87f}, {"f1_cutoff", 5600.0f}, {"f1_key", 0.3f}, {"f1_res", 0.1f}, {"f1_type", 0.0f},
    {"fx_eq_low", 1.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.56f},
    {"master_gain", -7.0f}, {"mm1_amt", 0.22f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.26f},
    {"mm2_dst", 14.0f}, {"mm2_src", 11.0f}, {"mm3_amt", 0.5f}, {"mm3_dst", 14.0f}, {"mm3_src", 10.0f},
    {"mm4_amt", 0.09f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.15f}, {"mm5_dst", 21.0f},
    {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 630 Tubular Dawn
constexpr Override kList630[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.61f}, {"a_morph", 0.79f}, {"a_ratio", 3.53f},
    {"a_retrig", 1.0f}, {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_level", 0.33f},
    {"b_morph", 0.88f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.79f},
    {"env1_r", 0.64f}, {"env1_s", 0.0f}, {"env1_vel", 0.61f}, {"env2_a", 0.001f}, {"env2_d", 0.15f},
    {"env2_r", 0.6f}, {"env2_s", 0.0f}, {"env2_vel", 0.86f}, {"f1_cutoff", 1800.0f}, {"f1_key", 0.4f},
    {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"fx_rev_damp", 0.48f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 19.0f},
    {"fx_rev_size", 0.56f}, {"fx_rev_type", 2.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.14f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.38f}, {"mm2_dst", 14.0f}, {"mm2_src", 11.0f},
    {"mm3_amt", -0.05f}, {"mm3_dst", 4.0f}, {"mm3_src", 10.0f}, {"mm4_amt", 0.1f}, {"mm4_dst", 4.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.1f}, {"mm5_dst", 23.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 631 Bronze Ombak
constexpr Override kList631[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_fine", -7.0f}, {"a_level", 0.55f}, {"a_morph", 0.66f},
    {"a_pan", -0.3f}, {"a_ratio", 2.76f}, {"a_retrig", 1.0f}, {"analog", 0.12f}, {"b_detune", 0.0f},
    {"b_engine", 8.0f}, {"b_fine", 7.0f}, {"b_level", 0.38f}, {"b_morph", 0.46f}, {"b_pan", 0.3f},
    {"b_ratio", 2.76f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.78f}, {"env1_r", 0.44f},
    {"env1_s", 0.0f}, {"env1_vel", 0.53f}, {"env2_a", 0.002f}, {"env2_d", 0.24f}, {"env2_r", 0.04f},
    {"env2_s", 0.0f}, {"env2_vel", 0.83f}, {"env3_a", 0.001f}, {"env3_d", 0.02f}, {"env3_r", 0.04f},
    {"env3_s", 0.0f}, {"f1_cutoff", 2950.0f}, {"f1_key", 0.36f}, {"f1_res", 0.04f}, {"f1_type", 0.0f},
    {"fx_rev_damp", 0.41f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 25.0f}, {"fx_rev_size", 0.53f},
    {"fx_rev_type", 2.0f}, {"master_gain", -11.0f}, {"mm1_amt", 0.32f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.09f}, {"mm2_dst", 5.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 15.0f},
    {"mm3_src", 3.0f}, {"mm4_amt", -0.05f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", -0.04f},
    {"mm5_dst", 5.0f}, {"mm5_src", 10.0f}, {"mm6_amt", 0.09f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f},
    {"mm7_amt", 0.3f}, {"mm7_dst", 15.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 632 Clockwork Ballerina
constexpr Override kList632[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.69f}, {"a_morph", 0.15f}, {"a_octave", 1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.17f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_level", 0.39f},
    {"b_morph", 0.31f}, {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.64f},
    {"env1_r", 0.82f}, {"env1_s", 0.0f}, {"env1_vel", 0.4f}, {"env2_a", 0.001f}, {"env2_d", 0.32f},
    {"env2_r", 0.26f}, {"env2_s", 0.0f}, {"env3_a", 0.001f}, {"env3_d", 0.021f}, {"env3_r", 0.019f},
    {"env3_s", 0.0f}, {"f1_cutoff", 2550.0f}, {"f1_key", 0.36f}, {"f1_res", 0.12f}, {"f1_type", 0.0f},
    {"f2_cutoff", 350.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_low", -4.0f}, {"fx_eq_mid", 2.0f},
    {"fx_eq_midf", 2500.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.47f}, {"fx_rev_mix", 0.17f},
    {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.53f}, {"fx_rev_type", 1.0f}, {"master_gain", -10.0f},
    {"mm1_amt", 0.26f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 9.0f},
    {"mm2_src", 3.0f}, {"mm3_amt", 0.44f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", 0.006f},
    {"mm4_dst", 1.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.1f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f},
    {"mm6_amt", -0.03f}, {"mm6_dst", 1.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.1f}, {"fx_rev_on", 1.0f},
};

// 633 Singing Bowl
constexpr Override kList633[] = {
    {"a_detune", 0.0f}, {"a_fine", -3.0f}, {"a_level", 0.54f}, {"a_morph", 0.0f}, {"analog", 0.15f},
    {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_fine", 4.0f}, {"b_level", 0.38f}, {"b_morph", 0.49f},
    {"env1_a", 0.01f}, {"env1_d", 1.12f}, {"env1_r", 0.14f}, {"env1_s", 0.35f}, {"env1_vel", 0.56f},
    {"env2_a", 0.001f}, {"env2_d", 0.18f}, {"env2_r", 0.26f}, {"env2_s", 0.0f}, {"env2_vel", 0.85f},
    {"f1_cutoff", 3600.0f}, {"f1_key", 0.41f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"fx_rev_damp", 0.38f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 28.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f},
    {"lfo1_rate", 0.15f}, {"lfo1_retrig", 0.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.23f},
    {"mm1_dst", 5.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 14.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.1f}, {"mm3_dst", 7.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.1f}, {"mm4_dst", 5.0f},
    {"mm4_src", 7.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 7.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.004f},
    {"mm6_dst", 3.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 634 Hollow Log
constexpr Override kList634[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.55f}, {"a_morph", 0.92f}, {"a_octave", -1.0f},
    {"a_ratio", 1.5f}, {"a_retrig", 1.0f}, {"analog", 0.11f}, {"b_detune", 0.0f}, {"b_level", 0.46f},
    {"b_morph", 0.14285715f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 3.6f},
    {"env1_r", 1.4f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.004f}, {"env2_d", 0.19f},
    {"env2_r", 0.38f}, {"env2_s", 0.0f}, {"env2_vel", 0.85f}, {"env3_a", 0.001f}, {"env3_d", 0.06f},
    {"env3_r", 0.018f}, {"env3_s", 0.0f}, {"f1_cutoff", 2400.0f}, {"f1_env", 0.25f}, {"f1_key", 0.41f},
    {"f1_res", 0.1f}, {"f1_type", 0.0f}, {"f2_cutoff", 38.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"fx_eq_low", 0.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.38f}, {"fx_rev_pre", 3.0f},
    {"fx_rev_size", 0.55f}, {"fx_rev_type", 1.0f}, {"master_gain", -8.5f}, {"mm1_amt", 0.28f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 9.0f}, {"mm2_src", 3.0f},
    {"mm3_amt", 0.06f}, {"mm3_dst", 1.0f}, {"mm3_src", 3.0f}, {"mm4_amt", 0.38f}, {"mm4_dst", 14.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 1.0f}, {"fx_rev_on", 1.0f},
};

// 635 Tower Hours
constexpr Override kList635[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.55f}, {"a_morph", 0.7f}, {"a_octave", -1.0f},
    {"a_ratio", 1.41f}, {"a_retrig", 1.0f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_engine", 8.0f},
    {"b_level", 0.2f}, {"b_morph", 0.58f}, {"b_ratio", 2.4f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_d", 1.73f}, {"env1_r", 0.82f}, {"env1_s", 0.0f}, {"env1_vel", 0.65f}, {"env2_a", 0.001f},
    {"env2_d", 0.18f}, {"env2_r", 0.18f}, {"env2_s", 0.0f}, {"env2_vel", 0.85f}, {"f1_cutoff", 3900.0f},
    {"f1_key", 0.42f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.39f}, {"fx_rev_mix", 0.19f}, {"fx_rev_pre", 13.0f}, {"fx_rev_size", 0.54f},
    {"fx_rev_type", 2.0f}, {"master_gain", -12.5f}, {"mm1_amt", 0.17f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.23f}, {"mm2_dst", 5.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 15.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.09f},
    {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.08f}, {"mm6_dst", 23.0f}, {"mm6_src", 9.0f},
    {"ring_level", 0.12f}, {"fx_rev_on", 1.0f},
};

// 636 Hang Meditation
constexpr Override kList636[] = {
    {"a_detune", 0.0f}, {"a_engine", 13.0f}, {"a_level", 0.6f}, {"a_morph", 0.2f}, {"a_retrig", 1.0f},
    {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.5f}, {"b_morph", 0.03f},
    {"b_ratio", 2.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.3f}, {"env1_r", 0.4f},
    {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.002f}, {"env2_d", 0.3f}, {"env2_r", 0.2f},
    {"env2_s", 0.0f}, {"env2_vel", 0.85f}, {"env3_a", 0.001f}, {"env3_d", 0.02f}, {"env3_r", 0.02f},
    {"env3_s", 0.0f}, {"env3_vel", 0.7f}, {"f1_cutoff", 1900.0f}, {"f1_env", 0.2f}, {"f1_key", 0.5f},
    {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.5f},
    {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 2.0f},
    {"master_gain", -8.5f}, {"mm1_amt", 0.2f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.08f},
    {"mm2_dst", 5.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 9.0f}, {"mm3_src", 3.0f},
    {"mm4_amt", 0.4f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"mm6_amt", -0.01f}, {"mm6_dst", 1.0f}, {"mm6_src", 8.0f}, {"noise_color", 0.7f},
    {"fx_rev_on", 1.0f},
};

// 637 Wine Glass Choir
constexpr Override kList637[] = {
    {"a_detune", 4.0f}, {"a_level", 0.55f}, {"a_morph", 0.0f}, {"a_unison", 2.0f}, {"a_width", 0.8f},
    {"analog", 0.16f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_level", 0.32f}, {"b_morph", 0.85f},
    {"b_octave", 1.0f}, {"env1_a", 0.4f}, {"env1_d", 0.65f}, {"env1_r", 0.91f}, {"env1_s", 0.9f},
    {"env1_vel", 0.6f}, {"f1_cutoff", 7000.0f}, {"f1_key", 0.46f}, {"f1_type", 0.0f}, {"f2_cutoff", 2093.0f},
    {"f2_key", 1.0f}, {"f2_on", 1.0f}, {"f2_res", 0.85f}, {"f2_type", 2.0f}, {"filter_mix", 0.4f},
    {"filter_routing", 2.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_pre", 17.0f}, {"fx_rev_size", 0.55f},
    {"fx_rev_type", 2.0f}, {"lfo1_fade", 1.2f}, {"lfo1_rate", 5.6f}, {"lfo2_rate", 0.8f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f}, {"master_gain", -11.5f}, {"mm1_amt", 0.002f},
    {"mm1_dst", 1.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.06f}, {"mm2_dst", 6.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.03f}, {"mm3_dst", 9.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.39f}, {"mm4_dst", 14.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", 0.06f}, {"mm5_dst", 9.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 27.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.2f}, {"noise_level", 0.04f}, {"fx_rev_on", 1.0f},
};

// 638 Catalog Chimes
constexpr Override kList638[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.5f}, {"a_morph", 0.5f}, {"a_ratio", 7.0f},
    {"a_retrig", 1.0f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.46f},
    {"b_morph", 0.63f}, {"b_octave", 1.0f}, {"b_ratio", 3.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f},
    {"env1_r", 0.63f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.002f}, {"env2_r", 0.35f},
    {"env2_s", 0.0f}, {"env2_vel", 0.84f}, {"f1_key", 0.44f}, {"f1_res", 0.09f}, {"f1_type", 0.0f},
    {"fx_dly_lp", 6000.0f}, {"fx_dly_mix", 0.16f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.25f}, {"fx_mod_mix", 0.27f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.19f}, {"fx_rev_damp", 0.38f}, {"fx_rev_mix", 0.2f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.54f}, {"master_gain", -5.0f}, {"mm1_amt", 0.34f},
    {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 5.0f}, {"mm2_src", 2.0f},
    {"mm3_amt", 0.5f}, {"mm3_dst", 14.0f}, {"mm3_src", 11.0f}, {"mm4_amt", -0.05f}, {"mm4_dst", 4.0f},
    {"mm4_src", 10.0f}, {"mm5_amt", 0.05f}, {"mm5_dst", 4.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 28.0f}, {"mm6_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 639 Eight Oh Glide
constexpr Override kList639[] = {
    {"a_detune", 0.0f}, {"a_level", 0.72f}, {"a_morph", 0.0f}, {"a_octave", -1.0f}, {"a_retrig", 1.0f},
    {"analog", 0.21f}, {"b_detune", 0.0f}, {"b_level", 0.15f}, {"b_morph", 0.14285715f}, {"b_octave", -1.0f},
    {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.64f}, {"env1_s", 0.0f}, {"env1_vel", 0.58f},
    {"env3_a", 0.001f}, {"env3_d", 0.03f}, {"env3_r", 0.02f}, {"env3_s", 0.0f}, {"f1_cutoff", 1450.0f},
    {"f1_key", 0.36f}, {"f1_res", 0.22f}, {"f1_type", 0.0f}, {"f2_cutoff", 28.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_mix", 0.71f}, {"fx_comp_on", 1.0f}, {"fx_eq_low", 1.5f}, {"fx_eq_on", 1.0f},
    {"fx_rev_on", 0.0f}, {"fx_sat_drive", 0.55f}, {"fx_sat_mix", 0.69f}, {"fx_sat_on", 1.0f},
    {"glide", 0.07f}, {"master_gain", -15.5f}, {"mm1_amt", 0.22f}, {"mm1_curve", 1.0f}, {"mm1_dst", 1.0f},
    {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 7.0f}, {"mm2_src", 8.0f}, {"mm3_amt", 0.4f},
    {"mm3_dst", 22.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.4f}, {"mm4_dst", 7.0f}, {"mm4_src", 9.0f},
};

// 640 Zennaway Engine
constexpr Override kList640[] = {
    {"a_detune", 0.0f}, {"a_fine", -12.0f}, {"a_level", 0.63f}, {"a_morph", 0.2857143f}, {"a_octave", -1.0f},
    {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_fine", 13.0f}, {"b_level", 0.6f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"env1_d", 0.88f}, {"env1_r", 0.08f}, {"env1_s", 0.42f}, {"env1_vel", 0.53f},
    {"f1_cutoff", 420.0f}, {"f1_drive", 0.3f}, {"f1_key", 0.3f}, {"f1_res", 0.12f}, {"f2_cutoff", 30.0f},
    {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.4f},
    {"fx_mod_fb", 0.3f}, {"fx_mod_mix", 0.18f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.06f},
    {"fx_mod_type", 3.0f}, {"fx_rev_on", 0.0f}, {"fx_sat_drive", 0.4f}, {"fx_sat_mix", 0.64f},
    {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 0.11f},
    {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.4f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -20.0f}, {"mm1_amt", 0.22f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.003f},
    {"mm2_dst", 3.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f},
    {"mm4_amt", 0.25f}, {"mm4_dst", 12.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.35f}, {"mm5_dst", 10.0f},
    {"mm5_src", 9.0f}, {"sub_level", 0.3f},
};

// 641 Sync Growler
constexpr Override kList641[] = {
    {"a_detune", 0.0f}, {"a_engine", 9.0f}, {"a_level", 0.62f}, {"a_morph", 0.1f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_level", 0.4f}, {"b_morph", 0.42857143f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.5f}, {"env1_r", 0.12f},
    {"env1_s", 0.85f}, {"env1_vel", 0.45f}, {"env2_a", 0.002f}, {"env2_d", 0.32f}, {"env2_r", 0.15f},
    {"env2_s", 0.2f}, {"env2_vel", 0.8f}, {"f1_cutoff", 1500.0f}, {"f1_drive", 0.4f}, {"f1_env", 0.3f},
    {"f1_key", 0.35f}, {"f1_res", 0.2f}, {"f1_type", 0.0f}, {"f2_cutoff", 30.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_amt", 0.4f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f},
    {"fx_rev_on", 0.0f}, {"fx_sat_drive", 0.45f}, {"fx_sat_mix", 0.7f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"master_gain", -19.0f}, {"mm1_amt", 0.45f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.1f}, {"mm2_dst", 4.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.35f}, {"mm3_dst", 4.0f},
    {"mm3_src", 9.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.15f},
    {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"sub_level", 0.25f},
};

// 642 Elastic Floor
constexpr Override kList642[] = {
    {"a_detune", 0.0f}, {"a_engine", 10.0f}, {"a_level", 0.6f}, {"a_morph", 0.38f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.05f}, {"b_detune", 0.0f}, {"b_level", 0.46f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.09f}, {"env1_r", 0.17f},
    {"env1_s", 0.57f}, {"env1_vel", 0.56f}, {"env2_a", 0.001f}, {"env2_d", 0.07f}, {"env2_r", 0.2f},
    {"env2_s", 0.24f}, {"env2_vel", 0.89f}, {"f1_on", 0.0f}, {"f2_cutoff", 32.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_amt", 0.35f}, {"fx_comp_mix", 0.72f}, {"fx_comp_on", 1.0f},
    {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.15f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f},
    {"fx_rev_on", 0.0f}, {"master_gain", -17.5f}, {"mm1_amt", 0.49f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", -0.1f}, {"mm2_dst", 4.0f}, {"mm2_src", 10.0f}, {"mm3_amt", 0.1f}, {"mm3_dst", 4.0f},
    {"mm3_src", 7.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.3f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
};

// 643 Patent Leather
constexpr Override kList643[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.73f}, {"a_morph", 0.87f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.19f}, {"b_detune", 0.0f}, {"b_engine", 8.0f}, {"b_level", 0.41f},
    {"b_morph", 0.24f}, {"b_octave", -1.0f}, {"b_ratio", 3.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f},
    {"env1_d", 0.22f}, {"env1_r", 0.14f}, {"env1_s", 0.51f}, {"env1_vel", 0.4f}, {"env2_a", 0.001f},
    {"env2_d", 0.12f}, {"env2_r", 0.12f}, {"env2_s", 0.11f}, {"env2_vel", 0.81f}, {"f1_cutoff", 1200.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.13f}, {"f1_type", 0.0f}, {"f2_cutoff", 32.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_amt", 0.4f}, {"fx_comp_mix", 0.72f}, {"fx_comp_on", 1.0f},
    {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.15f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f},
    {"fx_rev_on", 0.0f}, {"master_gain", -16.0f}, {"mm1_amt", 0.32f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.25f}, {"mm2_dst", 5.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 7.0f},
    {"mm3_src", 2.0f}, {"mm4_amt", 0.12f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.25f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f},
};

// 644 Origami Sub
constexpr Override kList644[] = {
    {"a_detune", 0.0f}, {"a_engine", 11.0f}, {"a_level", 0.66f}, {"a_morph", 0.33f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.22f}, {"b_detune", 0.0f}, {"b_level", 0.47f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.006f}, {"env1_d", 0.72f}, {"env1_r", 0.14f},
    {"env1_vel", 0.59f}, {"env2_a", 0.002f}, {"env2_d", 0.1f}, {"env2_r", 0.05f}, {"env2_s", 0.14f},
    {"env2_vel", 0.81f}, {"f1_cutoff", 850.0f}, {"f1_key", 0.5f}, {"f1_res", 0.12f}, {"f1_type", 0.0f},
    {"f2_cutoff", 30.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_comp_amt", 0.45f}, {"fx_comp_mix", 0.6f},
    {"fx_comp_on", 1.0f}, {"fx_rev_on", 0.0f}, {"fx_sat_mix", 0.69f}, {"fx_sat_on", 1.0f},
    {"master_gain", -17.0f}, {"mm1_amt", 0.16f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.08f},
    {"mm2_dst", 4.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 4.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.35f}, {"mm4_dst", 4.0f}, {"mm4_src", 9.0f},
};

// 645 Upright Citizen
constexpr Override kList645[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.8f}, {"a_morph", 0.39f}, {"a_octave", -1.0f},
    {"a_retrig", 1.0f}, {"analog", 0.25f}, {"b_detune", 0.0f}, {"b_level", 0.47f}, {"b_morph", 0.0f},
    {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_d", 0.95f}, {"env1_r", 0.17f}, {"env1_s", 0.0f},
    {"env1_vel", 0.55f}, {"env2_a", 0.002f}, {"env2_d", 0.35f}, {"env2_r", 0.15f}, {"env2_s", 0.11f},
    {"env2_vel", 0.82f}, {"env3_a", 0.001f}, {"env3_d", 0.07f}, {"env3_r", 0.05f}, {"env3_s", 0.0f},
    {"env3_vel", 0.6f}, {"f1_cutoff", 650.0f}, {"f1_env", 0.2f}, {"f1_key", 0.42f}, {"f1_type", 0.0f},
    {"f2_cutoff", 32.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_eq_low", 1.5f}, {"fx_eq_mid", 1.5f},
    {"fx_eq_midf", 700.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.08f},
    {"fx_rev_pre", 4.0f}, {"fx_rev_size", 0.4f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.5f},
    {"fx_sat_on", 1.0f}, {"mm1_amt", 0.32f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.25f},
    {"mm2_dst", 9.0f}, {"mm2_src", 3.0f}, {"mm3_amt", -0.015f}, {"mm3_dst", 1.0f}, {"mm3_src", 3.0f},
    {"mm4_amt", 0.12f}, {"mm4_dst", 10.0f}, {"mm4_src", 7.0f}, {"mm5_amt", -0.02f}, {"mm5_dst", 1.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"noise_color", 1.0f},
    {"fx_rev_on", 1.0f},
};

// 646 Fretless Evening
constexpr Override kList646[] = {
    {"a_detune", 0.0f}, {"a_engine", 14.0f}, {"a_level", 0.71f}, {"a_morph", 0.38f}, {"a_octave", -1.0f},
    {"analog", 0.26f}, {"b_detune", 0.0f}, {"b_engine", 12.0f}, {"b_level", 0.34f}, {"b_morph", 0.45f},
    {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.53f}, {"env1_s", 0.9f}, {"env1_vel", 0.7f},
    {"env2_a", 0.09f}, {"env2_r", 0.15f}, {"env2_s", 0.35f}, {"env2_vel", 1.0f}, {"f1_cutoff", 500.0f},
    {"f1_env", 0.36f}, {"f1_key", 0.39f}, {"f1_res", 0.14f}, {"f2_cutoff", 32.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_amt", 0.4f}, {"fx_comp_mix", 0.8f}, {"fx_comp_on", 1.0f},
    {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 800.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.3f},
    {"fx_mod_mix", 0.15f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f}, {"fx_rev_damp", 0.6f},
    {"fx_rev_mix", 0.07f}, {"fx_rev_size", 0.4f}, {"fx_rev_type", 1.0f}, {"glide", 0.06f},
    {"lfo1_fade", 0.7f}, {"lfo1_rate", 5.0f}, {"master_gain", -10.5f}, {"mm1_amt", 0.47f}, {"mm1_dst", 4.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.004f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.2f},
    {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.015f}, {"mm4_dst", 1.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.4f}, {"mm5_dst", 10.0f}, {"mm5_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 647 Donk
constexpr Override kList647[] = {
    {"a_detune", 0.0f}, {"a_engine", 8.0f}, {"a_level", 0.65f}, {"a_morph", 0.31f}, {"a_octave", -1.0f},
    {"a_ratio", 1.5f}, {"a_retrig", 1.0f}, {"analog", 0.24f}, {"b_detune", 0.0f}, {"b_level", 0.39f},
    {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.004f}, {"env1_d", 0.93f},
    {"env1_r", 0.2f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.11f},
    {"env2_r", 0.11f}, {"env2_s", 0.0f}, {"env2_vel", 0.7f}, {"env3_a", 0.001f}, {"env3_d", 0.04f},
    {"env3_r", 0.038f}, {"env3_s", 0.0f}, {"f1_cutoff", 5000.0f}, {"f1_key", 0.4f}, {"f1_res", 0.04f},
    {"f1_type", 0.0f}, {"f2_cutoff", 35.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_comp_amt", 0.4f},
    {"fx_comp_mix", 0.68f}, {"fx_comp_on", 1.0f}, {"fx_rev_on", 0.0f}, {"fx_sat_mix", 0.8f},
    {"fx_sat_on", 1.0f}, {"master_gain", -17.5f}, {"mm1_amt", 0.42f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f},
    {"mm2_amt", 0.12f}, {"mm2_curve", 1.0f}, {"mm2_dst", 1.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.1f},
    {"mm3_dst", 4.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 4.0f}, {"mm4_src", 8.0f},
    {"mm5_amt", 0.2f}, {"mm5_dst", 23.0f}, {"mm5_src", 9.0f},
};

// 648 Dub Siren Floor
constexpr Override kList648[] = {
    {"a_detune", 0.0f}, {"a_morph", 0.0f}, {"a_octave", -1.0f}, {"a_retrig", 1.0f}, {"analog", 0.4f},
    {"b_detune", 0.0f}, {"b_level", 0.33f}, {"b_morph", 0.14285715f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f},
    {"env1_d", 2.2f}, {"env1_r", 0.14f}, {"env1_s", 0.56f}, {"env1_vel", 0.61f}, {"f1_cutoff", 1450.0f},
    {"f1_key", 0.35f}, {"f1_res", 0.12f}, {"f1_type", 0.0f}, {"f2_cutoff", 28.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_comp_mix", 0.67f}, {"fx_comp_on", 1.0f}, {"fx_eq_low", 1.5f}, {"fx_eq_on", 1.0f},
    {"fx_rev_on", 0.0f}, {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.63f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"master_gain", -14.0f}, {"mm1_amt", 0.18f}, {"mm1_dst", 10.0f}, {"mm1_src", 7.0f},
    {"mm2_amt", 0.3f}, {"mm2_dst", 7.0f}, {"mm2_src", 8.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 10.0f},
    {"mm3_src", 9.0f}, {"mm4_amt", 0.6f}, {"mm4_dst", 22.0f}, {"mm4_src", 9.0f},
};

// 649 Oohs In The Dark
constexpr Override kList649[] = {
    {"a_detune", 10.0f}, {"a_engine", 2.0f}, {"a_level", 0.6f}, {"a_morph", 0.7f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.5f}, {"b_detune", 7.0f}, {"b_engine", 2.0f}, {"b_level", 0.35f},
    {"b_morph", 0.86f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"b_width", 0.5f}, {"env1_a", 0.18f},
    {"env1_d", 0.7f}, {"env1_r", 0.5f}, {"env1_s", 0.9f}, {"env1_vel", 0.4f}, {"f1_cutoff", 1500.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.06f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.2f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.55f},
    {"fx_rev_mix", 0.18f}, {"fx_rev_pre", 14.0f}, {"fx_rev_size", 0.55f}, {"lfo1_rate", 0.5f},
    {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_fade", 1.0f}, {"lfo2_rate", 5.0f},
    {"master_gain", -5.0f}, {"mm1_amt", 0.08f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.002f},
    {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.003f}, {"mm3_dst", 1.0f}, {"mm3_src", 5.0f},
    {"mm4_amt", -0.08f}, {"mm4_dst", 4.0f}, {"mm4_src", 10.0f}, {"mm5_amt", -0.3f}, {"mm5_dst", 4.0f},
    {"mm5_src", 8.0f}, {"mm6_amt", 0.35f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.12f},
    {"mm7_dst", 10.0f}, {"mm7_src", 7.0f}, {"noise_color", 0.6f}, {"noise_level", 0.02f}, {"fx_rev_on", 1.0f},
};

// 650 Yoi Yoi
constexpr Override kList650[] = {
    {"a_detune", 6.0f}, {"a_engine", 2.0f}, {"a_level", 0.56f}, {"a_morph", 0.83f}, {"a_unison", 3.0f},
    {"a_width", 0.85f}, {"analog", 0.35f}, {"b_detune", 0.0f}, {"b_level", 0.36f}, {"b_morph", 0.2857143f},
    {"b_octave", -1.0f}, {"env1_a", 0.089f}, {"env1_s", 0.93f}, {"env1_vel", 0.52f}, {"f1_cutoff", 1650.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.07f}, {"f1_type", 0.0f}, {"f2_cutoff", 160.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_lp", 4500.0f}, {"fx_dly_mix", 0.12f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.36f}, {"fx_mod_mix", 0.25f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f}, {"fx_rev_damp", 0.45f}, {"fx_rev_size", 0.5f},
    {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_sync", 5.0f},
    {"master_gain", -2.0f}, {"mm1_amt", 0.36f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.25f},
    {"mm2_dst", 10.0f}, {"mm2_src", 8.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 4.0f}, {"mm3_src", 9.0f},
    {"mm4_amt", 0.12f}, {"mm4_dst", 13.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.12f}, {"mm5_dst", 10.0f},
    {"mm5_src", 7.0f}, {"fx_rev_on", 1.0f},
};

// 651 Monks At Compline
constexpr Override kList651[] = {
    {"a_detune", 8.0f}, {"a_engine", 5.0f}, {"a_level", 0.56f}, {"a_morph", 0.64f}, {"a_octave", -1.0f},
    {"a_unison", 3.0f}, {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_engine", 5.0f}, {"b_fine", -6.0f},
    {"b_level", 0.32f}, {"b_morph", 0.26f}, {"b_octave", -1.0f}, {"env1_a", 0.22f}, {"env1_d", 0.8f},
    {"env1_r", 0.49f}, {"env1_s", 0.93f}, {"env1_vel", 0.47f}, {"f1_cutoff", 3000.0f}, {"f1_key", 0.4f},
    {"f1_type", 0.0f}, {"fx_eq_high", -2.0f}, {"fx_eq_low", -0.5f}, {"fx_eq_on", 1.0f},
    {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.21f}, {"fx_rev_size", 0.59f}, {"fx_rev_type", 2.0f},
    {"lfo1_rate", 0.3f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f}, {"lfo2_fade", 1.5f},
    {"lfo2_rate", 4.6f}, {"master_gain", -2.0f}, {"mm1_amt", 0.1f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.003f}, {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.0025f}, {"mm3_dst", 1.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", -0.3f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.12f}, {"mm6_dst", 10.0f}, {"mm6_src", 7.0f},
    {"fx_rev_on", 1.0f},
};

// 652 Vocoder Hymn
constexpr Override kList652[] = {
    {"a_detune", 11.0f}, {"a_engine", 2.0f}, {"a_level", 0.59f}, {"a_morph", 0.13f}, {"a_unison", 2.0f},
    {"a_width", 0.73f}, {"analog", 0.33f}, {"b_detune", 9.0f}, {"b_level", 0.36f}, {"b_morph", 0.2857143f},
    {"b_unison", 2.0f}, {"b_width", 0.6f}, {"env1_a", 0.01f}, {"env1_s", 0.92f}, {"env1_vel", 0.54f},
    {"f1_cutoff", 600.0f}, {"f1_res", 0.6f}, {"f1_type", 2.0f}, {"f2_cutoff", 1600.0f}, {"f2_on", 1.0f},
    {"f2_res", 0.6f}, {"f2_type", 2.0f}, {"filter_routing", 1.0f}, {"fx_eq_high", -3.0f},
    {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.51f}, {"fx_mod_fb", 0.35f},
    {"fx_mod_mix", 0.21f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.1f}, {"fx_mod_type", 3.0f},
    {"fx_rev_damp", 0.53f}, {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.55f}, {"fx_sat_mix", 0.5f},
    {"fx_sat_on", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 7.0f},
    {"master_gain", -8.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f},
    {"mm2_dst", 27.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 10.0f}, {"mm3_src", 8.0f},
    {"mm4_amt", 0.3f}, {"mm4_dst", 11.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.12f}, {"mm5_dst", 27.0f},
    {"mm5_src", 7.0f}, {"fx_rev_on", 1.0f},
};

// 653 Soprano Air
constexpr Override kList653[] = {
    {"a_detune", 7.0f}, {"a_engine", 5.0f}, {"a_level", 0.56f}, {"a_morph", 0.63f}, {"a_unison", 2.0f},
    {"a_width", 0.5f}, {"analog", 0.15f}, {"b_detune", 0.0f}, {"b_level", 0.36f}, {"b_morph", 0.0f},
    {"env1_a", 0.24f}, {"env1_d", 0.5f}, {"env1_r", 0.42f}, {"env1_s", 0.95f}, {"env1_vel", 0.65f},
    {"env3_a", 0.01f}, {"env3_d", 0.4f}, {"env3_r", 0.3f}, {"env3_s", 0.3f}, {"f1_cutoff", 1600.0f},
    {"f1_key", 0.4f}, {"f1_res", 0.09f}, {"f1_type", 0.0f}, {"f2_cutoff", 400.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_eq_low", 1.5f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.24f},
    {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.56f}, {"fx_rev_type", 2.0f}, {"lfo1_fade", 1.0f},
    {"lfo1_rate", 5.6f}, {"lfo2_rate", 0.4f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f},
    {"master_gain", -12.0f}, {"mm1_amt", 0.1f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.006f},
    {"mm2_dst", 1.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.05f}, {"mm3_dst", 6.0f}, {"mm3_src", 4.0f},
    {"mm4_amt", 0.002f}, {"mm4_dst", 1.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.12f}, {"mm5_dst", 4.0f},
    {"mm5_src", 10.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 4.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.15f},
    {"mm7_dst", 9.0f}, {"mm7_src", 9.0f}, {"noise_color", 0.5f}, {"noise_level", 0.12f}, {"fx_rev_on", 1.0f},
};

// 654 Overtone Steppe
constexpr Override kList654[] = {
    {"a_detune", 6.0f}, {"a_engine", 12.0f}, {"a_level", 0.62f}, {"a_morph", 0.56f}, {"a_octave", -1.0f},
    {"a_unison", 2.0f}, {"a_width", 0.75f}, {"analog", 0.38f}, {"b_detune", 0.0f}, {"b_engine", 6.0f},
    {"b_level", 0.5f}, {"b_morph", 0.93f}, {"b_octave", -1.0f}, {"env1_a", 0.034f}, {"env1_d", 0.65f},
    {"env1_r", 0.2f}, {"env1_s", 0.92f}, {"env1_vel", 0.42f}, {"f1_cutoff", 700.0f}, {"f1_key", 0.3f},
    {"f1_res", 0.2f}, {"f1_type", 0.0f}, {"f2_cutoff", 1400.0f}, {"f2_on", 1.0f}, {"f2_res", 0.9f},
    {"f2_type", 2.0f}, {"filter_mix", 0.55f}, {"filter_routing", 1.0f}, {"fx_eq_low", -2.0f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.52f}, {"fx_rev_mix", 0.17f}, {"fx_rev_pre", 35.0f},
    {"fx_rev_size", 0.7f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.79f}, {"master_gain", -7.0f}, {"mm1_amt", 0.1f},
    {"mm1_dst", 27.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 11.0f}, {"mm2_src", 4.0f},
    {"mm3_amt", 0.2f}, {"mm3_dst", 11.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.3f}, {"mm4_dst", 11.0f},
    {"mm4_src", 9.0f}, {"mm5_amt", 0.12f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"sub_level", 0.25f},
    {"fx_rev_on", 1.0f},
};

// 655 Playground La
constexpr Override kList655[] = {
    {"a_detune", 7.0f}, {"a_engine", 2.0f}, {"a_level", 0.58f}, {"a_morph", 0.13f}, {"a_unison", 3.0f},
    {"a_width", 0.81f}, {"analog", 0.33f}, {"b_detune", 0.0f}, {"b_engine", 5.0f}, {"b_level", 0.18f},
    {"b_morph", 0.9f}, {"b_octave", 1.0f}, {"env1_a", 0.042f}, {"env1_d", 0.58f}, {"env1_vel", 0.55f},
    {"env2_a", 0.01f}, {"env2_d", 0.35f}, {"env2_s", 0.2f}, {"env2_vel", 0.7f}, {"f1_cutoff", 1700.0f},
    {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"f2_cutoff", 250.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f},
    {"fx_mod_depth", 0.39f}, {"fx_mod_mix", 0.23f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.17f},
    {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.21f}, {"fx_rev_pre", 23.0f}, {"fx_rev_size", 0.54f},
    {"lfo1_fade", 0.8f}, {"lfo1_rate", 5.8f}, {"master_gain", 1.5f}, {"mm1_amt", -0.18f}, {"mm1_dst", 4.0f},
    {"mm1_src", 2.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 10.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.003f},
    {"mm3_dst", 1.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.003f}, {"mm4_dst", 1.0f}, {"mm4_src", 11.0f},
    {"mm5_amt", 0.08f}, {"mm5_dst", 4.0f}, {"mm5_src", 10.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 4.0f},
    {"mm6_src", 8.0f}, {"mm7_amt", -0.3f}, {"mm7_dst", 7.0f}, {"mm7_src", 9.0f}, {"fx_rev_on", 1.0f},
};

// 656 Whisper Network
constexpr Override kList656[] = {
    {"a_detune", 0.0f}, {"a_level", 0.0f}, {"a_morph", 0.0f}, {"analog", 0.3f}, {"b_detune", 0.0f},
    {"b_morph", 0.0f}, {"env1_a", 0.076f}, {"env1_d", 0.73f}, {"env1_r", 0.7f}, {"env1_s", 0.92f},
    {"env1_vel", 0.55f}, {"f1_cutoff", 480.0f}, {"f1_drive", 0.4f}, {"f1_key", 0.5f}, {"f1_res", 0.8f},
    {"f1_type", 2.0f}, {"f2_cutoff", 1250.0f}, {"f2_drive", 0.4f}, {"f2_key", 0.5f}, {"f2_on", 1.0f},
    {"f2_res", 0.78f}, {"f2_type", 2.0f}, {"filter_routing", 1.0f}, {"fx_dly_fb", 0.3f},
    {"fx_dly_lp", 3000.0f}, {"fx_dly_mix", 0.12f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"fx_eq_high", -5.0f}, {"fx_eq_low", -1.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.53f},
    {"fx_rev_size", 0.55f}, {"lfo1_rate", 0.21f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.33f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 1.0f}, {"master_gain", -7.0f}, {"mm1_amt", 0.14f},
    {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 27.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.2f}, {"mm3_dst", 11.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.4f}, {"mm4_dst", 14.0f},
    {"mm4_src", 11.0f}, {"mm5_amt", 0.1f}, {"mm5_dst", 9.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.3f},
    {"mm6_dst", 11.0f}, {"mm6_src", 9.0f}, {"noise_color", 0.85f}, {"noise_level", 0.9f}, {"fx_rev_on", 1.0f},
};

// 657 Tape Loop Garden
constexpr Override kList657[] = {
    {"a_detune", 6.0f}, {"a_level", 0.46f}, {"a_morph", 0.0f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.9f}, {"b_detune", 0.0f}, {"b_level", 0.42f}, {"b_morph", 0.0f}, {"b_octave", 1.0f},
    {"env1_a", 1.3f}, {"env1_r", 1.1f}, {"env1_s", 0.94f}, {"env1_vel", 0.35f}, {"f1_cutoff", 1300.0f},
    {"f1_key", 0.29f}, {"f1_res", 0.31f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_hp", 500.0f},
    {"fx_dly_lp", 4650.0f}, {"fx_dly_mix", 0.13f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f},
    {"fx_eq_high", -3.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.46f}, {"fx_mod_mix", 0.35f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.3f}, {"fx_rev_damp", 0.6f}, {"fx_rev_mix", 0.25f},
    {"fx_rev_pre", 23.0f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 2.0f}, {"fx_sat_mix", 0.46f},
    {"fx_sat_on", 1.0f}, {"lfo1_rate", 0.11f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"lfo2_rate", 0.0414f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f}, {"lfo3_rate", 0.07f},
    {"lfo3_retrig", 0.0f}, {"master_gain", -19.0f}, {"mm1_amt", 0.004f}, {"mm1_dst", 1.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.5f}, {"mm2_dst", 14.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 10.0f},
    {"mm3_src", 4.0f}, {"mm4_amt", 0.003f}, {"mm4_dst", 1.0f}, {"mm4_src", 6.0f}, {"mm5_amt", 0.2f},
    {"mm5_dst", 4.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f},
    {"noise_color", 1.0f}, {"noise_level", 0.025f}, {"fx_rev_on", 1.0f},
};

// 658 Wind Chime Porch
constexpr Override kList658[] = {
    {"a_detune", 0.0f}, {"a_engine", 3.0f}, {"a_level", 0.0f}, {"a_morph", 0.32f}, {"a_octave", 1.0f},
    {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_level", 0.12f}, {"b_morph", 0.0f}, {"env1_a", 0.54f},
    {"env1_d", 0.65f}, {"env1_r", 0.94f}, {"env1_s", 0.97f}, {"env1_vel", 0.35f}, {"f1_cutoff", 6000.0f},
    {"f1_key", 0.27f}, {"f1_res", 0.28f}, {"f1_type", 0.0f}, {"f2_cutoff", 300.0f}, {"f2_on", 1.0f},
    {"f2_type", 3.0f}, {"fx_dly_fb", 0.41f}, {"fx_dly_hp", 350.0f}, {"fx_dly_lp", 3900.0f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_rev_mix", 0.22f}, {"fx_rev_pre", 30.0f},
    {"fx_rev_size", 0.55f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 2.7f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 5.0f}, {"lfo2_rate", 1.9f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f},
    {"master_gain", -1.0f}, {"mm1_amt", 0.5f}, {"mm1_curve", 1.0f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.3f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.6f}, {"mm3_dst", 14.0f},
    {"mm3_src", 5.0f}, {"mm4_amt", 0.004f}, {"mm4_dst", 3.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.4f},
    {"mm5_dst", 16.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 7.0f}, {"mm6_src", 8.0f},
    {"fx_rev_on", 1.0f},
};

// 659 Tidal Engine Room
constexpr Override kList659[] = {
    {"a_detune", 10.0f}, {"a_engine", 6.0f}, {"a_level", 0.37f}, {"a_morph", 0.03f}, {"a_octave", -1.0f},
    {"a_unison", 2.0f}, {"a_width", 0.8f}, {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_level", 0.18f},
    {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_d", 1.0f}, {"env1_r", 0.88f}, {"env1_s", 0.9f},
    {"env1_vel", 0.3f}, {"f1_cutoff", 500.0f}, {"f1_drive", 0.2f}, {"f1_key", 0.2f}, {"f1_res", 0.6f},
    {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.47f}, {"fx_mod_mix", 0.26f},
    {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.23f}, {"fx_mod_type", 2.0f}, {"fx_rev_damp", 0.55f},
    {"fx_rev_size", 0.52f}, {"fx_rev_type", 2.0f}, {"fx_sat_mix", 0.68f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 1.0f}, {"lfo1_rate", 0.0618f}, {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.09f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 6.0f}, {"master_gain", -8.5f}, {"mm1_amt", 0.25f},
    {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 9.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.35f}, {"mm3_dst", 14.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 10.0f},
    {"mm4_src", 5.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 10.0f}, {"mm5_src", 8.0f}, {"mm6_amt", 0.25f},
    {"mm6_dst", 9.0f}, {"mm6_src", 9.0f}, {"noise_color", 1.0f}, {"noise_level", 0.12f}, {"fx_rev_on", 1.0f},
};

// 660 Shortwave
constexpr Override kList660[] = {
    {"a_detune", 0.0f}, {"a_engine", 4.0f}, {"a_level", 0.48f}, {"a_morph", 0.45f}, {"analog", 0.58f},
    {"b_detune", 0.0f}, {"b_level", 0.39f}, {"b_morph", 0.0f}, {"b_octave", 1.0f}, {"env1_a", 0.92f},
    {"env1_d", 0.73f}, {"env1_r", 0.83f}, {"env1_s", 0.94f}, {"env1_vel", 0.35f}, {"f1_cutoff", 900.0f},
    {"f1_key", 0.32f}, {"f1_res", 0.24f}, {"f1_type", 2.0f}, {"f2_cutoff", 2600.0f}, {"f2_key", 0.2f},
    {"f2_on", 1.0f}, {"f2_res", 0.6f}, {"f2_type", 2.0f}, {"filter_routing", 1.0f}, {"fx_dly_fb", 0.45f},
    {"fx_dly_hp", 330.0f}, {"fx_dly_lp", 2500.0f}, {"fx_dly_mix", 0.16f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 5.0f}, {"fx_rev_damp", 0.49f}, {"fx_rev_mix", 0.22f}, {"fx_rev_size", 0.48f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.45f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 3.0f}, {"lfo1_rate", 0.2f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 6.0f},
    {"lfo2_rate", 5.0f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f}, {"master_gain", -6.5f},
    {"mm1_amt", 0.25f}, {"mm1_dst", 10.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.45f}, {"mm2_dst", 14.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.2f}, {"mm3_dst", 11.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.2f},
    {"mm4_dst", 9.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 4.0f}, {"mm5_src", 5.0f},
    {"mm6_amt", -0.3f}, {"mm6_dst", 7.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.3f}, {"mm7_dst", 15.0f},
    {"mm7_src", 8.0f}, {"noise_color", 0.1f}, {"noise_level", 0.3f}, {"ring_level", 0.2f},
    {"fx_rev_on", 1.0f},
};

// 661 Bowed Metal
constexpr Override kList661[] = {
    {"a_engine", 6.0f}, {"a_level", 0.37f}, {"a_morph", 0.57f}, {"a_unison", 3.0f}, {"a_width", 1.0f},
    {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_engine", 15.0f}, {"b_level", 0.26f}, {"b_morph", 0.86f},
    {"b_octave", 1.0f}, {"env1_a", 0.42f}, {"env1_d", 0.74f}, {"env1_r", 0.85f}, {"env1_s", 0.97f},
    {"env1_vel", 0.35f}, {"f1_cutoff", 550.0f}, {"f1_key", 0.36f}, {"f1_res", 0.35f}, {"f1_type", 3.0f},
    {"f2_cutoff", 3000.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_eq_high", -2.0f}, {"fx_eq_low", -3.0f},
    {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.54f}, {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 25.0f},
    {"fx_rev_size", 0.42f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.4f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 6.0f}, {"lfo2_rate", 0.2f}, {"lfo2_retrig", 0.0f}, {"master_gain", -9.5f},
    {"mm1_amt", 0.2f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 10.0f},
    {"mm2_src", 5.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 5.0f}, {"mm3_src", 4.0f}, {"mm4_amt", 0.3f},
    {"mm4_dst", 15.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.3f}, {"mm5_dst", 14.0f}, {"mm5_src", 11.0f},
    {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"ring_level", 0.35f}, {"fx_rev_on", 1.0f},
};

// 662 Particle Cloud
constexpr Override kList662[] = {
    {"a_detune", 8.0f}, {"a_engine", 13.0f}, {"a_level", 0.3f}, {"a_morph", 0.4f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.3f}, {"b_detune", 0.0f}, {"b_level", 0.2f}, {"b_morph", 0.0f},
    {"b_octave", 1.0f}, {"env1_a", 0.1f}, {"env1_d", 0.5f}, {"env1_r", 0.6f}, {"env1_s", 1.0f},
    {"env1_vel", 0.35f}, {"f1_cutoff", 5000.0f}, {"f1_key", 0.4f}, {"f1_res", 0.05f}, {"f1_type", 0.0f},
    {"fx_dly_fb", 0.5f}, {"fx_dly_hp", 300.0f}, {"fx_dly_lp", 5500.0f}, {"fx_dly_on", 1.0f},
    {"fx_dly_sync", 8.0f}, {"fx_rev_mix", 0.26f}, {"fx_rev_pre", 20.0f}, {"fx_rev_shimmer", 0.4f},
    {"fx_rev_size", 0.52f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 17.0f}, {"lfo1_retrig", 0.0f},
    {"lfo1_shape", 5.0f}, {"lfo2_rate", 11.0f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f},
    {"master_gain", -8.0f}, {"mm1_amt", 0.4f}, {"mm1_curve", 1.0f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f},
    {"mm2_amt", 0.3f}, {"mm2_curve", 1.0f}, {"mm2_dst", 7.0f}, {"mm2_src", 5.0f}, {"mm3_amt", 0.8f},
    {"mm3_dst", 14.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.2f}, {"mm4_dst", 4.0f}, {"mm4_src", 4.0f},
    {"mm5_amt", 0.4f}, {"mm5_dst", 16.0f}, {"mm5_src", 9.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 10.0f},
    {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 663 Data Center
constexpr Override kList663[] = {
    {"a_detune", 8.0f}, {"a_engine", 4.0f}, {"a_level", 0.55f}, {"a_morph", 0.15f}, {"a_unison", 2.0f},
    {"a_width", 1.0f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.5f}, {"b_morph", 0.71428573f},
    {"b_octave", -1.0f}, {"env1_a", 0.19f}, {"env1_d", 0.65f}, {"env1_r", 1.0f}, {"env1_s", 0.98f},
    {"env1_vel", 0.35f}, {"f1_cutoff", 1650.0f}, {"f1_key", 0.37f}, {"f1_res", 0.13f}, {"f1_type", 2.0f},
    {"f2_cutoff", 700.0f}, {"f2_key", 0.4f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"filter_mix", 0.4f},
    {"filter_routing", 2.0f}, {"fx_dly_fb", 0.44f}, {"fx_dly_lp", 4150.0f}, {"fx_dly_mix", 0.15f},
    {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_rev_damp", 0.53f}, {"fx_rev_size", 0.54f},
    {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.34f}, {"fx_sat_mix", 0.56f}, {"fx_sat_on", 1.0f},
    {"fx_sat_type", 3.0f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 10.0f},
    {"lfo2_retrig", 0.0f}, {"lfo2_shape", 5.0f}, {"lfo2_sync", 7.0f}, {"master_gain", -6.5f},
    {"mm1_amt", 0.45f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.12f}, {"mm2_dst", 10.0f},
    {"mm2_src", 4.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 14.0f}, {"mm3_src", 5.0f}, {"mm4_amt", 0.2f},
    {"mm4_dst", 27.0f}, {"mm4_src", 5.0f}, {"mm5_amt", 0.25f}, {"mm5_dst", 11.0f}, {"mm5_src", 9.0f},
    {"mm6_amt", 0.15f}, {"mm6_dst", 4.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f},
};

// 664 Never The Same River
constexpr Override kList664[] = {
    {"a_detune", 7.0f}, {"a_engine", 15.0f}, {"a_level", 0.31f}, {"a_morph", 0.6f}, {"a_unison", 3.0f},
    {"a_width", 1.0f}, {"analog", 0.4f}, {"b_detune", 0.0f}, {"b_engine", 7.0f}, {"b_level", 0.32f},
    {"b_morph", 0.55f}, {"b_octave", -1.0f}, {"env1_a", 0.05f}, {"env1_d", 0.54f}, {"env1_r", 0.5f},
    {"env1_s", 0.96f}, {"env1_vel", 0.3f}, {"f1_cutoff", 1150.0f}, {"f1_key", 0.32f}, {"f1_res", 0.45f},
    {"f1_type", 0.0f}, {"fx_mod_depth", 0.37f}, {"fx_mod_mix", 0.2f}, {"fx_mod_on", 1.0f},
    {"fx_mod_rate", 0.29f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.21f},
    {"fx_rev_pre", 25.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"lfo1_rate", 0.13f},
    {"lfo1_retrig", 0.0f}, {"lfo2_rate", 0.07f}, {"lfo2_retrig", 0.0f}, {"lfo2_shape", 1.0f},
    {"lfo3_rate", 0.0271f}, {"lfo3_retrig", 0.0f}, {"master_gain", -7.5f}, {"mm1_amt", 0.15f},
    {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 10.0f}, {"mm2_src", 5.0f},
    {"mm3_amt", 0.3f}, {"mm3_dst", 14.0f}, {"mm3_src", 6.0f}, {"mm4_amt", 0.25f}, {"mm4_dst", 15.0f},
    {"mm4_src", 5.0f}, {"mm5_amt", 0.2f}, {"mm5_dst", 15.0f}, {"mm5_src", 6.0f}, {"mm6_amt", 0.2f},
    {"mm6_dst", 10.0f}, {"mm6_src", 8.0f}, {"mm7_amt", 0.2f}, {"mm7_dst", 5.0f}, {"mm7_src", 9.0f},
    {"ring_level", 0.05f}, {"fx_rev_on", 1.0f},
};

constexpr Row kRows[] = {
    {"Glasshouse Morning", "PAD", "ambient pop cinematic",
     "Every voice sweeps its own path through eight contrasting spectra, so a held chord keeps re-voicing itself.",
     kList415, std::size(kList415)},
    {"Tape Halo", "PAD", "synthwave r&b lo-fi",
     "A tight five-saw stack whose detune blooms open over two seconds, then saturates into tape.",
     kList416, std::size(kList416)},
    {"Vowel Garden", "PAD", "cinematic ambient alt-r&b",
     "Two resonant band-passes in parallel act as a mouth; one drifts between vowels while the other holds.",
     kList417, std::size(kList417)},
    {"Shimmer Field", "PAD", "ambient worship pop",
     "A mellow tine body under an octave-up shimmer halo that only the reverb carries.",
     kList418, std::size(kList418)},
    {"Undertow", "PAD", "trap dark-r&b cinematic",
     "A sub-octave resonant body with a wavefolder that breathes underneath it.",
     kList419, std::size(kList419)},
    {"Reso Choir", "PAD", "electronica ambient",
     "No filter at all: two phase-distortion oscillators panned apart sweep their own resonances at unrelated speeds.",
     kList420, std::size(kList420)},
    {"Whistling Ridge", "PAD", "cinematic ambient folk",
     "Pink noise is tuned by a key-tracked resonant band-pass into a playable wind, over a soft triangle bed.",
     kList421, std::size(kList421)},
    {"Octave Cathedral", "PAD", "gospel cinematic ambient",
     "Drawbar stacks cross-fade like a slow organist, and the reverb answers an octave below.",
     kList422, std::size(kList422)},
    {"Sync Horizon", "PAD", "synthwave cinematic",
     "A three-second envelope drags hard-sync upward through the chord while the filter quietly closes behind it.",
     kList423, std::size(kList423)},
    {"Bowed Glass", "PAD", "cinematic neo-classical",
     "Two unrelated bodies trade places: a bell spectrum and an octave stack cross-fade on one slow wave.",
     kList424, std::size(kList424)},
    {"Velvet Static", "PAD", "lo-fi hip-hop bedroom-pop",
     "A stepped digital wave played off a worn cassette: wow, flutter, hiss and a little bit-loss.",
     kList425, std::size(kList425)},
    {"Pressure Sky", "PAD", "cinematic pop",
     "Close and dark at rest. Lean into the keys and it opens, detunes and floods the room.",
     kList426, std::size(kList426)},
    {"Harbor Lights", "PAD", "pop r&b cinematic",
     "A plucked string speaks first, then a wide saw bed rises underneath it from its own envelope.",
     kList427, std::size(kList427)},
    {"Meridian", "PAD", "house ambient pop",
     "Stacked fifths come from the wave itself (harmonics 3, 9, 27), so the chord glows without any transposition.",
     kList428, std::size(kList428)},
    {"Low Sun", "PAD", "soul cinematic trap",
     "A hollow bass-reed section held under slow breath pressure; the filter swells like a player leaning in.",
     kList429, std::size(kList429)},
    {"Fold Bloom", "PAD", "electronica ambient idm",
     "Every chord opens like a west-coast patch: the wavefolder swells with the attack, then relaxes to a warm hum.",
     kList430, std::size(kList430)},
    {"Thermal", "PAD", "ambient r&b soundtrack",
     "Two FM pairs an octave apart whose index creeps upward for two seconds, like metal warming.",
     kList431, std::size(kList431)},
    {"Subaquatic", "PAD", "downtempo dub ambient",
     "A dark saw bed heard through a slow, regenerating flanger: the comb sweeps read as moving water.",
     kList432, std::size(kList432)},
    {"Paper Lanterns", "PAD", "neo-classical folk cinematic",
     "A plucked-string body bowed instead of struck, with a clarinet shadow an octave under it.",
     kList433, std::size(kList433)},
    {"Sidechain Bloom", "PAD", "house edm future-bass",
     "The pump is built in: a tempo-locked falling ramp ducks the whole stack every quarter note.",
     kList434, std::size(kList434)},
    {"Ice Choir", "PAD", "cinematic ambient pop",
     "Breathy vowel tables with the lows carved out, and a reverb that answers a fifth above.",
     kList435, std::size(kList435)},
    {"Felt Horizon", "PAD", "r&b lo-fi soul",
     "Nothing but triangles and a sine, five wide: the softest possible bed, moved only by analog drift.",
     kList436, std::size(kList436)},
    {"Copper Dawn", "PAD", "cinematic trap soul",
     "A muted brass choir that un-mutes as it swells: the wave walks from stopped to open bell while the filter blooms two octaves.",
     kList437, std::size(kList437)},
    {"Granite Drift", "PAD", "dark-ambient soundtrack",
     "A dense grit table ring-modulated against a sine an octave up; the sidebands fade in and out on their own.",
     kList438, std::size(kList438)},
    {"Two Moons", "PAD", "cinematic pop ambient",
     "One pad per hand: low notes are a dark reed bed, high notes turn to glass, and the middle is both.",
     kList439, std::size(kList439)},
    {"Slow Negative", "PAD", "alt-r&b trap cinematic",
     "Plays backwards: each chord swells in over a second, peaks bright, then is cut dead and left to the echo.",
     kList440, std::size(kList440)},
    {"Radio Garden", "PAD", "indie dream-pop",
     "Phasing without a phaser: a notch and a low-pass chase each other on two unrelated clocks.",
     kList441, std::size(kList441)},
    {"Hollow Hours", "PAD", "chillwave ambient r&b",
     "All odd harmonics: square against clarinet, carved into a band and slowly walked across the stereo field.",
     kList442, std::size(kList442)},
    {"Ember Room", "PAD", "soul gospel cinematic",
     "A quick-speaking sync and drawbar stack where the mod wheel literally adds fire: drive, brightness and resonance together.",
     kList443, std::size(kList443)},
    {"Frost Pattern", "PAD", "ambient electronica pop",
     "Each voice re-rolls its bell spectrum twice a second and lands somewhere new in the stereo field: a chord that twinkles.",
     kList444, std::size(kList444)},
    {"Lantern Tide", "PAD", "cinematic pop worship",
     "Two stages: a close warm body now, and a glassy octave that only arrives two and a half seconds into the chord.",
     kList445, std::size(kList445)},
    {"Monsoon Window", "PAD", "lo-fi ambient r&b",
     "Filtered pink rain rises and falls under a resonant saw bed; the weather never quite repeats.",
     kList446, std::size(kList446)},
    {"Cassette Choir", "PAD", "lo-fi bedroom-pop indie",
     "A choir table dubbed to tape too many times: soft saturation, slow wow, a rolled-off top.",
     kList447, std::size(kList447)},
    {"Solar Wind", "PAD", "trance ambient pop",
     "Seven saws with the body filtered away, leaving wide air over a sine that carries the pitch.",
     kList448, std::size(kList448)},
    {"Blue Ember", "PAD", "ambient r&b cinematic",
     "An inharmonic FM bell stretched into a pad: the ratio sits between harmonics, so the chord beats against itself.",
     kList449, std::size(kList449)},
    {"Night Bloom 808", "PAD", "trap dark-r&b",
     "A stepped digital wave under a slow resonant sweep with dotted echoes: a pad that already sounds like a beat.",
     kList450, std::size(kList450)},
    {"Chrome Fog", "PAD", "cyberpunk soundtrack electronica",
     "A cluster of high partials over a weak root, lightly bit-reduced and lost in a hall: metal seen through mist.",
     kList451, std::size(kList451)},
    {"Parhelion", "PAD", "electronica ambient future-garage",
     "Two wavefolders an octave apart fold in opposite directions, so the brightness moves but never adds up.",
     kList452, std::size(kList452)},
    {"Organ Loft Haze", "PAD", "gospel lo-fi soul",
     "Hollow drawbars through a slow ensemble and a little tape: a church organ remembered, not recorded.",
     kList453, std::size(kList453)},
    {"Afterglow Reel", "PAD", "synthwave pop cinematic",
     "A bright sync-saw chord that hits open and settles dark, with the echoes carrying the brightness on.",
     kList454, std::size(kList454)},
    {"Neon Tether", "LEAD", "synthwave pop electro",
     "The classic sync sweep: every note tears upward through the harmonics and lands, with dotted echoes behind it.",
     kList455, std::size(kList455)},
    {"Growl Wire", "LEAD", "electro bass-house dubstep",
     "A parked hard-sync snarl that the mod wheel opens by hand; pressure tightens the filter into a resonant whine.",
     kList456, std::size(kList456)},
    {"Alto After Hours", "WIND", "neo-soul jazz r&b",
     "A sax-bodied reed with breath noise on the attack, late vibrato and a tube mic: plays like a horn line.",
     kList457, std::size(kList457)},
    {"Bazaar Reed", "WIND", "world trap cinematic",
     "A nasal double reed squeezed through a honking band-pass: it bends into each note and bites with velocity.",
     kList458, std::size(kList458)},
    {"Brass Knuckle", "LEAD", "funk trap pop",
     "An open-bell trumpet line with a scooped attack: soft stays mellow, dig in and it blares.",
     kList459, std::size(kList459)},
    {"Quorvel Finch", "LEAD", "idm electronica indie",
     "A west-coast voice: velocity is the fold amount, so each note is hollow or glassy depending on touch.",
     kList460, std::size(kList460)},
    {"Talkbox Avenue", "LEAD", "funk g-funk future-r&b",
     "Says 'wow' on every note: two resonant band-passes slide between vowels under their own envelope.",
     kList461, std::size(kList461)},
    {"Far Whistler", "WIND", "cinematic western lo-fi",
     "A human whistle: a sine with breath riding on it, tuned by a tracking band-pass, shaky with nerves.",
     kList462, std::size(kList462)},
    {"Vacuum Tube Theremin", "LEAD", "sci-fi cinematic psych",
     "Slides between every note with a slow, wide hand vibrato; pressure leans the pitch sharp, like a hand drifting toward the antenna, and the wheel speeds the shake.",
     kList463, std::size(kList463)},
    {"Twin Pulse Alley", "LEAD", "synthpop indie electro",
     "Two pulses hard-panned, each with its own width modulation: a duet that never quite agrees.",
     kList464, std::size(kList464)},
    {"Rave Archive", "LEAD", "rave jungle hardcore techno",
     "The hoover: fast pulse-width churn, a pitch dive on every note and a thick chorus.",
     kList465, std::size(kList465)},
    {"Glass Dialect", "LEAD", "future-r&b pop k-pop",
     "A two-operator bell line: touch decides how much metal each note has, and it rings into a bright plate.",
     kList466, std::size(kList466)},
    {"Operator Brass", "LEAD", "80s pop funk city-pop",
     "FM at ratio one with an index envelope: the rubbery digital horn line from a thousand records.",
     kList467, std::size(kList467)},
    {"Cartridge Hero", "LEAD", "chiptune hyperpop lo-fi",
     "A stepped console wave with a square underneath, a little bit-loss and sixteenth echoes.",
     kList468, std::size(kList468)},
    {"Tine Flute", "LEAD", "new-jack r&b city-pop",
     "The breathy bell-flute lead: a struck tine partial melts into a soft sustaining body within a tenth of a second.",
     kList469, std::size(kList469)},
    {"Prism Tongue", "LEAD", "electronica future-bass pop",
     "A robot vowel: the spectrum jumps to a new shape every sixteenth, locked to the song, through a honking band.",
     kList470, std::size(kList470)},
    {"Velocity Octave", "LEAD", "pop edm trap",
     "Soft, it is a dry narrow pulse. Hit hard and a hard-synced voice an octave up snaps in on top of it.",
     kList471, std::size(kList471)},
    {"Clangor", "LEAD", "industrial trap experimental",
     "Saw ring-modulated against a sine an octave up: metallic sidebands that the wheel pushes from hint to clang.",
     kList472, std::size(kList472)},
    {"Andes Pipe", "WIND", "world lo-fi chill",
     "A pan flute: a triangle tone behind a burst of tuned breath that chiffs on every attack.",
     kList473, std::size(kList473)},
    {"Overdriven Filament", "LEAD", "rock trap alt",
     "A saw pushed hard into the filter and then a tube stage: sustains and sings like a guitar; pressure bends the note sharp like a fretting finger, and the wheel opens the tone and the drive.",
     kList474, std::size(kList474)},
    {"Aah Avenue", "LEAD", "pop future-bass r&b",
     "A sung 'aah' that opens its mouth further the higher you play, with a natural late vibrato.",
     kList475, std::size(kList475)},
    {"Silk Road Strings", "LEAD", "world trap cinematic",
     "A bright plucked-string wave held like a bowed zither, with a quick bend into pitch and dotted echoes.",
     kList476, std::size(kList476)},
    {"Acid Congregation", "LEAD", "acid techno house",
     "A squelching resonant low-pass where velocity is the accent; chords squeal together and drift apart in stereo.",
     kList477, std::size(kList477)},
    {"Quint Organ Lead", "LEAD", "house gospel garage",
     "An organ-like lead whose wave already contains stacked fifths, so single notes sound voiced.",
     kList478, std::size(kList478)},
    {"Struck Then Sung", "LEAD", "pop cinematic edm",
     "A bell is struck and a voice answers: the chime dies in a quarter second while a wide sung vowel swells in behind it.",
     kList479, std::size(kList479)},
    {"G-Funk Sine", "LEAD", "g-funk west-coast trap r&b",
     "The high portamento whine: a sine with a touch of triangle, sliding between notes under slow vibrato.",
     kList480, std::size(kList480)},
    {"Jetstream", "LEAD", "psych-rock synthpop",
     "A square wave under a slow regenerating phaser; the notches sweep across every held note.",
     kList481, std::size(kList481)},
    {"Wobble Council", "LEAD", "dubstep bass-house uk-garage",
     "A resonant-sweep table wobbled in time: eighth notes by default, and the wheel doubles the rate.",
     kList482, std::size(kList482)},
    {"Harmonica Porch", "WIND", "blues folk lo-fi",
     "A blues harp cupped against a bullet microphone: two reeds a few cents apart, honking through a tube amp that breaks up when you blow hard. Pressure bends the note flat.",
     kList483, std::size(kList483)},
    {"Reso Siren", "LEAD", "drill trap uk-garage",
     "A filterless phase-distortion lead: the resonance lives in the wave and follows the keyboard.",
     kList484, std::size(kList484)},
    {"Suitcase Seventy-Three", "KEYS", "neo-soul r&b jazz",
     "A struck tine that barks when you dig in, through a tube preamp with the stereo vibrato panning across the room.",
     kList485, std::size(kList485)},
    {"Crystal Ballad", "KEYS", "80s pop ballad city-pop",
     "The glassy digital electric piano: a tine body with an FM ping on top, drowned in chorus and plate.",
     kList486, std::size(kList486)},
    {"Reed Two Hundred", "KEYS", "soul indie lo-fi",
     "A reed electric piano: hollow and sweet when soft, nasal and overdriven when hit, with its own tremolo.",
     kList487, std::size(kList487)},
    {"Superstition Wire", "KEYS", "funk disco nu-disco",
     "A clavinet: a pickup-bright string wave through a wah that snaps shut on every note, scattered across the stereo field.",
     kList488, std::size(kList488)},
    {"Baroque Motel", "KEYS", "baroque-pop indie cinematic",
     "A harpsichord with two choirs an octave apart and the little release click, in a small bright room.",
     kList489, std::size(kList489)},
    {"Felt Upright", "KEYS", "lo-fi neo-classical bedroom-pop",
     "A close-miked felted piano: a soft hammer thump, a warm string and tine blend, and the damper noise of an old room.",
     kList490, std::size(kList490)},
    {"Electric Grand Eighty", "KEYS", "80s pop rock gospel",
     "The stage electric grand: real steel strings heard through pickups, chorused and compressed until they ring like bells.",
     kList491, std::size(kList491)},
    {"Toy Shop", "KEYS", "indie hyperpop lo-fi",
     "A toy piano: a tiny metal bar, slightly out of tune with itself, clacking in a wooden box.",
     kList492, std::size(kList492)},
    {"Phase Seventy-Three", "KEYS", "70s soul yacht-rock r&b",
     "An electric piano through a slow four-stage phaser: the sweep moves across each chord like light through blinds.",
     kList493, std::size(kList493)},
    {"Fold Clavier", "KEYS", "idm electronica art-pop",
     "A west-coast keyboard: how hard you play is how far the sine folds, and it unfolds again as the note decays.",
     kList494, std::size(kList494)},
    {"Rubber Keys", "KEYS", "funk electro future-funk",
     "No filter: the squelch is inside the oscillator and snaps down on every note like a rubber band.",
     kList495, std::size(kList495)},
    {"PPG Morning", "KEYS", "80s synthpop new-wave",
     "A digital wavetable key: each note scans down through eight unrelated spectra as it decays.",
     kList496, std::size(kList496)},
    {"Hard Candy", "KEYS", "hyperpop k-pop future-bass",
     "A bright, sugary sync key: the slave pitch drops an octave in a tenth of a second, so every note goes 'pyew'.",
     kList497, std::size(kList497)},
    {"Keys Into Clouds", "KEYS", "pop worship cinematic",
     "An electric piano you can hold: the tine decays as normal, but a wide vowel pad rises under any note you keep down.",
     kList498, std::size(kList498)},
    {"Dusty Tines", "KEYS", "lo-fi hip-hop boom-bap jazzhop",
     "The sampled-off-vinyl electric piano: band-limited, a little bit-crushed, warbling, with the hiss left in.",
     kList499, std::size(kList499)},
    {"Hammered Wire", "KEYS", "folk cinematic world",
     "A hammered dulcimer: bright strings struck twice by a bouncing hammer, the second hit coming from a slap echo.",
     kList500, std::size(kList500)},
    {"Paris Bellows", "KEYS", "chanson folk indie",
     "A musette accordion: a nasal reed bank and its octave tuned apart until they shimmer, breathing with the bellows.",
     kList501, std::size(kList501)},
    {"Ballad Machine", "KEYS", "90s r&b pop slow-jam",
     "The digital grand from every nineties slow jam: two FM pairs, one for body and one for hammer, glued with chorus.",
     kList502, std::size(kList502)},
    {"Arcade Ballad", "KEYS", "chiptune synthwave lo-fi",
     "A console's idea of a piano: a stepped wave that decays, doubled by eighth-note echoes.",
     kList503, std::size(kList503)},
    {"Human Keys", "KEYS", "pop alt-r&b gospel",
     "A choir you play like a piano: each note is a sung 'doo' that closes its mouth as it fades.",
     kList504, std::size(kList504)},
    {"Resonator Keys", "KEYS", "experimental cinematic folk",
     "A noise click rings a tuned metal tube: a short regenerating delay does the resonating, the keyboard does the striking.",
     kList505, std::size(kList505)},
    {"Ring Tine", "KEYS", "neo-soul experimental future-r&b",
     "A gamelan-tinged key: a bell bar ring-modulated against a sine an octave up, so every note carries a metallic overtone that the wheel can push to a clang.",
     kList506, std::size(kList506)},
    {"Glass Upright", "KEYS", "pop indie cinematic",
     "A bright pop piano impression: steel strings and a glassy FM hammer, compressed forward in the mix.",
     kList507, std::size(kList507)},
    {"Cloud Celesta", "KEYS", "cinematic lullaby pop",
     "A celesta played with the sustain down: soft bell bars whose octave shimmer hangs above them in the reverb.",
     kList508, std::size(kList508)},
    {"Sermon Drawbars", "ORGAN", "gospel soul blues",
     "Tonewheel drawbars with key click and tube growl; the mod wheel takes the rotary speaker from chorale to tremolo.",
     kList509, std::size(kList509)},
    {"Percussion Third", "ORGAN", "jazz soul-jazz lo-fi",
     "A jazz registration: three low drawbars with the percussion tab on, so a bright third harmonic pings and dies on each touch.",
     kList510, std::size(kList510)},
    {"Continental Drift", "ORGAN", "60s garage ska surf",
     "A transistor combo organ: thin, reedy squares an octave apart with a fast vibrato; the wheel makes it seasick.",
     kList511, std::size(kList511)},
    {"Stone Principal", "ORGAN", "cinematic sacred ambient",
     "A pipe organ principal chorus: octave ranks that speak with a breath of chiff and stand in a long stone room.",
     kList512, std::size(kList512)},
    {"Harmonium Dust", "ORGAN", "folk indie devotional",
     "A pump harmonium: brass reeds that swell with the bellows, wheeze a little, and never hold quite still.",
     kList513, std::size(kList513)},
    {"Shout Chorus", "ORGAN", "gospel funk rock",
     "All drawbars out, overdriven, rotary on fast: the sound of the last chorus. Pressure slows the speaker down.",
     kList514, std::size(kList514)},
    {"Saloon Upright", "KEYS", "ragtime americana lo-fi",
     "A tack piano gone out of tune: every note is two bright strings a few cents apart with a hard tack on the hammer.",
     kList515, std::size(kList515)},
    {"Sticky Pad Pianet", "KEYS", "60s pop indie psych",
     "A plucked-reed electric piano: a sticky pad pulls each reed and lets go, so notes start with a soft 'tock' and sing hollow.",
     kList516, std::size(kList516)},
    {"Nylon Hours", "PLUCK", "bossa r&b lo-fi acoustic",
     "A fingerstyle nylon guitar: the string starts bright and loses its top as it rings, with the wooden body underneath.",
     kList517, std::size(kList517)},
    {"Twelve String Sunday", "PLUCK", "folk jangle-pop indie",
     "A twelve-string: every note is a steel string plus its octave partner, which speaks a hair later and rings on its own.",
     kList518, std::size(kList518)},
    {"Koto Rain", "PLUCK", "cinematic world lo-fi",
     "A koto: plucked near the bridge so it is nasal, with the little upward press into pitch on each note, dry in a wooden room.",
     kList519, std::size(kList519)},
    {"Harp Glissade", "PLUCK", "cinematic pop neo-classical",
     "A concert harp: soft odd-harmonic strings with a long ring, spread across the stage by register.",
     kList520, std::size(kList520)},
    {"Laser Garden", "PLUCK", "edm future-bass k-pop",
     "A hard-sync pluck with the filter wide open: you hear the whole sweep fall two octaves in a fifth of a second, chorused wide, no echo.",
     kList521, std::size(kList521)},
    {"Bubblewrap", "PLUCK", "future-funk pop hyperpop",
     "A filterless pop: the resonance inside the oscillator snaps from wide open to shut, like a bubble bursting on each key.",
     kList522, std::size(kList522)},
    {"Bongo Logic", "PLUCK", "idm electronica afro-house",
     "A west-coast bongo: a folded sine with a fast pitch drop. Tuned percussion that still plays chords.",
     kList523, std::size(kList523)},
    {"Tokyo Evening", "PLUCK", "city-pop future-funk vaporwave",
     "A glassy FM pluck at ratio five, heavily chorused with sixteenth echoes: the sound of a neon intro.",
     kList524, std::size(kList524)},
    {"Festival Main", "PLUCK", "trance progressive-house edm",
     "The big-room pluck: five saws, a filter that slams shut, and a dotted-eighth echo doing half the work.",
     kList525, std::size(kList525)},
    {"Prism Drops", "PLUCK", "electronica ambient-pop downtempo",
     "Each pluck falls through eight unrelated spectra in a third of a second, and no two land in the same place in the stereo field.",
     kList526, std::size(kList526)},
    {"Tin Rain", "PLUCK", "lo-fi ambient trip-hop",
     "Rain on a tin roof: tiny bell strikes with a ring-modulated clank in the first few milliseconds, scattered left and right.",
     kList527, std::size(kList527)},
    {"Matchstick", "PLUCK", "experimental folk cinematic",
     "Almost no oscillator: a burst of noise rings two razor-sharp key-tracked band-passes an octave apart, so every note is a struck matchbox with a pitch.",
     kList528, std::size(kList528)},
    {"Cigar Box", "PLUCK", "blues americana trip-hop",
     "A steel string bolted to a box: a fixed twelve-millisecond comb delay gives every note the same hollow wooden resonance.",
     kList529, std::size(kList529)},
    {"Palm Mute", "PLUCK", "funk pop disco",
     "A muted electric guitar chuck: all thump and pick, gone in a tenth of a second, tight enough for sixteenths.",
     kList530, std::size(kList530)},
    {"Chorus Clean", "PLUCK", "80s pop indie dream-pop",
     "A clean electric guitar into a stereo chorus and compressor: it chimes, sustains and sits wide.",
     kList531, std::size(kList531)},
    {"Porch Roll", "PLUCK", "bluegrass country indie-folk",
     "A banjo: a bright string over a drum-head resonance, dead short, made for rolls.",
     kList532, std::size(kList532)},
    {"Raga Wire", "PLUCK", "world psych trip-hop",
     "A sitar impression: the brightest string wave through a regenerating flanger for the buzz, with a sympathetic drone ringing behind.",
     kList533, std::size(kList533)},
    {"Comet Trail", "PLUCK", "ambient-pop cinematic future-garage",
     "A soft tine pluck that is mostly tail: the note is gone in a moment and an octave-up shimmer carries on without it.",
     kList534, std::size(kList534)},
    {"Echo Octave", "PLUCK", "pop house nu-disco",
     "Two plucks per key: the note, and its octave arriving a sixteenth of a second later as if played by a second hand.",
     kList535, std::size(kList535)},
    {"Vocal Chop", "PLUCK", "future-bass pop uk-garage",
     "A chopped vocal stab: a short sung vowel whose mouth shape is different on every note you play.",
     kList536, std::size(kList536)},
    {"Pixel Pluck", "PLUCK", "chiptune hyperpop lo-fi",
     "An eight-bit pluck that decays in steps rather than smoothly, with sixteenth echoes bouncing between the speakers.",
     kList537, std::size(kList537)},
    {"Icicle", "PLUCK", "ambient cinematic winter-pop",
     "A thin glass pluck with the body filtered out, leaving only the bright partials and an octave halo.",
     kList538, std::size(kList538)},
    {"Dice Pluck", "PLUCK", "house techno minimal",
     "An analog pluck that never repeats itself: each note rolls a different brightness, resonance and position.",
     kList539, std::size(kList539)},
    {"Mandolin Tremolo", "PLUCK", "folk cinematic italo",
     "Hold a note and it tremolos like a plectrum: a falling ramp re-strikes the double string fourteen times a second, faster with the wheel.",
     kList540, std::size(kList540)},
    {"Afterimage", "PLUCK", "ambient-pop r&b downtempo",
     "The pluck is gone in a quarter second, but if you keep the key down a faint sine an octave up slowly appears where it was.",
     kList541, std::size(kList541)},
    {"Twelfth Fret", "PLUCK", "indie post-rock ambient",
     "Guitar harmonics: the string's body is filtered away and only the pure chiming octave rings on.",
     kList542, std::size(kList542)},
    {"Dusty Nylon", "PLUCK", "lo-fi hip-hop boom-bap",
     "A nylon guitar lifted off an old record: band-limited to the midrange, warbling, with crackle-soft hiss under it.",
     kList543, std::size(kList543)},
    {"Inhale", "PLUCK", "trap future-bass alt-r&b",
     "A backwards pluck: each note sucks in for a tenth of a second, snaps off at its brightest, and leaves only the echo.",
     kList544, std::size(kList544)},
    {"Pinball Machine", "PLUCK", "idm glitch-hop electronica",
     "Every note rolls its own FM ratio, so the pitch is what you played but the metal is different each time, bouncing across the field.",
     kList545, std::size(kList545)},
    {"Bassoon Buttons", "PLUCK", "chamber-pop cinematic quirky",
     "Staccato woodwinds: a dark double-reed note that is tongued and gone, dry and slightly comic, for bouncing bass-register patterns.",
     kList546, std::size(kList546)},
    {"Eight Voice Panorama", "POLY", "synthpop funk yacht-rock",
     "Every voice owns a seat in the stereo field, like an old eight-voice: a grainy buzz-and-pulse stab whose notes land from wall to wall.",
     kList547, std::size(kList547)},
    {"Spinner Skyline", "POLY", "cinematic synthwave soundtrack",
     "A touch-sensitive two-layer brass-poly with no chorus and no unison: two single voices tuned apart, a permanent trace of ring modulation, and pressure that opens everything.",
     kList548, std::size(kList548)},
    {"Poly Mod Stab", "POLY", "80s pop funk electro",
     "A tight sync stab where the filter envelope also drags the sync: bright and vocal for a tenth of a second, then closed.",
     kList549, std::size(kList549)},
    {"Piano House Organ", "POLY", "house garage uk-garage",
     "The percussive digital organ stab from every nineties house record: hollow, clicky and dead short.",
     kList550, std::size(kList550)},
    {"Warehouse Stab", "POLY", "rave breakbeat hardcore jungle",
     "A rave chord hit: a detuned stack that drops a semitone into pitch and is gated off hard.",
     kList551, std::size(kList551)},
    {"Detroit Transit", "POLY", "techno detroit deep-house",
     "The techno chord: a dark, resonant stepped-wave stab, almost mono, whose dotted echoes do the travelling.",
     kList552, std::size(kList552)},
    {"Basic Dub", "POLY", "dub-techno ambient-dub",
     "A chord swallowed by its own space: a band-passed stab feeding a long, dark, regenerating echo and a hall.",
     kList553, std::size(kList553)},
    {"Digital Horn Section", "POLY", "80s pop new-jack city-pop",
     "A section, not a solo: an FM horn doubled by a real brass wave, swelling together through an ensemble so chords sound like five players.",
     kList554, std::size(kList554)},
    {"Origami Poly", "POLY", "electronica indie art-pop",
     "A chord instrument made of folded sines: gentle and hollow at rest, and each voice creases a little differently.",
     kList555, std::size(kList555)},
    {"Stained Glass", "POLY", "synthpop dream-pop",
     "A cluster of harmonics five to eight over a clean root: chords sound lit from behind.",
     kList556, std::size(kList556)},
    {"Liquid Poly", "POLY", "future-funk nu-disco french-house",
     "A filterless resonant poly: the squelch is in the oscillator and follows velocity, so loud chords gurgle.",
     kList557, std::size(kList557)},
    {"VHS Rental", "POLY", "vaporwave lo-fi synthwave",
     "A worn-tape polysynth: every voice drifts off pitch on its own, so chords slowly sour and sweeten.",
     kList558, std::size(kList558)},
    {"Breath Poly", "POLY", "indie-electronic chillwave",
     "Chords with air in them: a saw stack doubled by noise that is tuned to each note by a tracking band-pass.",
     kList559, std::size(kList559)},
    {"Tine Poly", "POLY", "neo-soul future-r&b",
     "An electric piano that never decays: a tine attack glued to a warm sustaining stack, for held soul chords.",
     kList560, std::size(kList560)},
    {"Two Touch", "POLY", "pop r&b gospel",
     "Two instruments by touch: play softly for a slow warm pad, strike it and a bright plucked layer cuts through on top.",
     kList561, std::size(kList561)},
    {"Split Screen", "POLY", "indie synthpop electronica",
     "Two synths on one key: a low-passed saw hard left and a band-passed stepped digital wave hard right, breathing at different speeds.",
     kList562, std::size(kList562)},
    {"Humana", "POLY", "70s prog synth-pop ambient",
     "The quavering 'human voice' stop: a hollow reed and a vowel table where every note has its own slow, slightly different vibrato.",
     kList563, std::size(kList563)},
    {"Fantasia Drive", "POLY", "new-age 80s pop cinematic",
     "The famous bell-over-pad patch idea: a bright digital chime on the attack, a slow warm choir-saw underneath.",
     kList564, std::size(kList564)},
    {"Wah Stab", "POLY", "funk disco blaxploitation",
     "A chord stab through an envelope wah: it says 'wacka' on every hit, harder with velocity.",
     kList565, std::size(kList565)},
    {"Cathode Choir", "POLY", "synthwave darkwave soundtrack",
     "A vocoder-ish choir poly: vowel tables through a slow phaser, with a sub-octave saw holding the floor.",
     kList566, std::size(kList566)},
    {"Reed Organ Poly", "POLY", "indie-folk chamber-pop",
     "A soft reed chord instrument with a breathy onset and a band-passed nasal ring: halfway between a melodica and a synth.",
     kList567, std::size(kList567)},
    {"Glass Motor", "POLY", "electro italo new-wave",
     "A bright digital poly: a stepped wave and a hard pulse with a snappy filter, tight enough for stabbed chords and octave basses.",
     kList568, std::size(kList568)},
    {"Equinox Drive", "STRINGS", "70s electronic space-disco synthwave",
     "A divide-down string machine (narrow pulses and a hollow drawbar rank, no saws) run through a slow regenerating phaser.",
     kList569, std::size(kList569)},
    {"First Chair", "STRINGS", "neo-classical cinematic chamber-pop",
     "A solo violin: a bright string wave heard through the two resonances of a wooden body, with rosin on the attack and a wide late vibrato.",
     kList570, std::size(kList570)},
    {"Tremolando", "STRINGS", "cinematic horror neo-classical",
     "A section playing bowed tremolo: two layers shiver at different speeds with every voice out of step, so chords shimmer nervously.",
     kList571, std::size(kList571)},
    {"Ostinato Engine", "STRINGS", "trailer cinematic hybrid-orchestral",
     "Short, dug-in bow strokes for driving eighth-note patterns: a real string wave with a clarinet-dark body underneath, a bite of rosin and a tight room.",
     kList572, std::size(kList572)},
    {"Golden Age", "STRINGS", "cinematic romantic pop-ballad",
     "A lush section where the first violins are held back: lean on the keys and a soaring octave layer rises over the top.",
     kList573, std::size(kList573)},
    {"Tape Violins", "STRINGS", "60s psych lo-fi indie",
     "Three violins on a strip of worn tape: band-limited, slightly flat, wavering, every key a little louder or duller than its neighbour.",
     kList574, std::size(kList574)},
    {"Requiem Stack", "STRINGS", "cinematic trailer gothic",
     "A full choir scored like a string section: women on a bright vowel, men an octave below on a dark one, swelling together in a long hall.",
     kList575, std::size(kList575)},
    {"Basses Divisi", "STRINGS", "cinematic dark trap-orchestral",
     "Low strings only: celli and basses an octave down with a reedy edge to the bow, slow to speak and heavy.",
     kList576, std::size(kList576)},
    {"Sul Tasto", "STRINGS", "ambient neo-classical post-rock",
     "High strings bowed over the fingerboard: no saws, just an octave-stack spectrum and a faint bell rank with the fundamental thinned away, all air and harmonics.",
     kList577, std::size(kList577)},
    {"Long Crescendo", "STRINGS", "cinematic post-rock ambient",
     "A section that only knows how to swell: three seconds from nothing to full, opening the filter as it grows.",
     kList578, std::size(kList578)},
    {"Philly Strings", "STRINGS", "disco soul nu-disco",
     "Bright disco strings that speak instantly and stop on a dime: a bowed steel wave doubled by an octave-stack spectrum.",
     kList579, std::size(kList579)},
    {"Rhapsody Six Ten", "STRINGS", "70s prog krautrock ambient",
     "An old divide-down string ensemble: cello and violin ranks that never quite sit in tune with each other.",
     kList580, std::size(kList580)},
    {"Nervous Strings", "STRINGS", "thriller cinematic idm",
     "Sustained strings with a measured tremolo locked to sixteenths; the wheel pushes it to thirty-seconds.",
     kList581, std::size(kList581)},
    {"Quartet In A Room", "STRINGS", "chamber-pop indie neo-classical",
     "Four players, close microphones, no hall and no vibrato: dark, woody, legato strings with each instrument sitting in its own place by register.",
     kList582, std::size(kList582)},
    {"Electric Bows", "STRINGS", "synthwave cinematic electro-pop",
     "Strings from a synth that has never seen a violin: two hard-synced voices an octave apart bow each chord upward, under an ensemble.",
     kList583, std::size(kList583)},
    {"Silk Reactor", "STRINGS", "electronica ambient art-pop",
     "A bowed wavefolder: a slow string envelope on a folding sine, so the section gets glassier the harder it is bowed.",
     kList584, std::size(kList584)},
    {"Coronation", "BRASS", "cinematic orchestral trailer",
     "A full section that speaks at once and then blooms: the bells open two octaves over a quarter second, trumpets an octave above the horns.",
     kList585, std::size(kList585)},
    {"Horn Hits", "BRASS", "funk soul pop hip-hop",
     "Tight section stabs: a fast blat that is over before the snare, with a scoop into each hit.",
     kList586, std::size(kList586)},
    {"Harmon Mute", "BRASS", "jazz noir lo-fi",
     "A muted trumpet section: pinched, nasal and intimate, buzzing through a narrow band.",
     kList587, std::size(kList587)},
    {"Horns Of Winter", "BRASS", "cinematic fantasy ambient",
     "French horns heard from across a valley: round, dark, slow to speak and wrapped in a long hall.",
     kList588, std::size(kList588)},
    {"Bone Yard", "BRASS", "big-band funk trap",
     "Trombones low in their range: warm when stroked, and a rasping tube-driven growl when you lean on them.",
     kList589, std::size(kList589)},
    {"Sforzando", "BRASS", "cinematic orchestral thriller",
     "Forte-piano-crescendo: a hard accented attack that immediately drops to nothing and then grows back over two seconds.",
     kList590, std::size(kList590)},
    {"Origami Horns", "BRASS", "art-pop electronica indie",
     "Brass from a wavefolder: the fold blooms slowly like a bell opening over a real low-brass wave, giving a hollow, odd-harmonic horn section.",
     kList591, std::size(kList591)},
    {"Flugel Noir", "BRASS", "jazz neo-soul lo-fi",
     "A single flugelhorn, close and soft: mostly breath at low velocity, a rounded tone and a slow late vibrato.",
     kList592, std::size(kList592)},
    {"Ombrevik Low", "BRASS", "marching new-orleans hip-hop",
     "Tuba and ombrevikphone: a fat, short oom-pah two octaves of weight, with the valve thump on the front.",
     kList593, std::size(kList593)},
    {"Main Title", "BRASS", "cinematic orchestral pop",
     "Brass and strings scored in unison: the horns speak first and the strings swell in behind them on every chord.",
     kList594, std::size(kList594)},
    {"Fanfare For Nobody", "BRASS", "cinematic royal pop",
     "Bright, forward trumpets in octaves, sharp at the front and ringing in a big plate.",
     kList595, std::size(kList595)},
    {"Termite Pipe", "BRASS", "world downtempo psych cinematic",
     "A didgeridoo: a low blown drone whose throat formants circle slowly on their own, with a folded growl underneath that pressure brings out.",
     kList596, std::size(kList596)},
    {"High Noon", "BRASS", "western mariachi trip-hop",
     "One lonely trumpet with a fast vibrato and a slap echo off a canyon wall.",
     kList597, std::size(kList597)},
    {"Cop Show", "BRASS", "70s funk blaxploitation library",
     "A brass section through an envelope wah, the way seventies television scored a car chase.",
     kList598, std::size(kList598)},
    {"Reed Choir Swell", "BRASS", "ambient cinematic gospel",
     "Saxophones as a pad: a soft reed section that breathes in over a second and moves its tone with a slow wave.",
     kList599, std::size(kList599)},
    {"Brass Machine", "BRASS", "electro-funk boogie synth-funk",
     "An unapologetically synthetic brass: a resonant table and a pulse with a rubbery filter bloom and a tight slap of chorus.",
     kList600, std::size(kList600)},
    {"Gate Cathedral", "RHYTHMIC", "trance progressive edm",
     "A wide supersaw chord chopped by two square waves at once (eighths and sixteenths), giving a four-level gate pattern instead of a flat stutter.",
     kList601, std::size(kList601)},
    {"Three Against Four", "RHYTHMIC", "electronica idm minimal",
     "Two layers in different meters: one steps its filter in sixteenths while the other pulses in triplets, so the pattern takes a bar to come round.",
     kList602, std::size(kList602)},
    {"Spectral Sequencer", "RHYTHMIC", "synthwave electro pop",
     "Hold a chord and its whole spectrum jumps to a new one of eight shapes on every eighth note, like a wavetable being sequenced.",
     kList603, std::size(kList603)},
    {"Ratchet Wheel", "RHYTHMIC", "techno electro industrial",
     "A falling ramp re-plucks the chord every sixteenth; push the wheel and it ratchets up to thirty-seconds and beyond.",
     kList604, std::size(kList604)},
    {"Pulse Train", "RHYTHMIC", "house deep-house nu-disco",
     "A sustained chord that plays itself as plucks: the filter is re-struck every eighth note while the chord underneath never stops.",
     kList605, std::size(kList605)},
    {"Shuffle Keys", "RHYTHMIC", "neo-soul broken-beat house",
     "An electric piano with a triplet tremolo deep enough to be a rhythm: held chords swing on their own.",
     kList606, std::size(kList606)},
    {"Surf Tremolo", "RHYTHMIC", "surf indie dream-pop",
     "A clean guitar through a throbbing amp tremolo in eighth notes and a splashy room.",
     kList607, std::size(kList607)},
    {"Ping Pong Poly", "RHYTHMIC", "synthpop electro italo",
     "The whole chord is thrown hard left, hard right on every eighth note while a random filter step changes on the sixteenths.",
     kList608, std::size(kList608)},
    {"Rotor", "RHYTHMIC", "techno industrial soundtrack",
     "Helicopter blades: a thirty-second-note chop so fast it blurs into texture, under a filter that opens and closes over two bars.",
     kList609, std::size(kList609)},
    {"Halftime Swell", "RHYTHMIC", "trap future-bass alt-r&b",
     "Every half note the chord is sucked back to nothing and swells in again: a reversed pump locked to the song.",
     kList610, std::size(kList610)},
    {"Chord Shuffler", "RHYTHMIC", "house ambient-house electronica",
     "Hold a chord and it arpeggiates itself at random: every voice rolls its own level on each sixteenth, so different notes step forward each time.",
     kList611, std::size(kList611)},
    {"Octave Fireflies", "RHYTHMIC", "ambient-pop future-garage downtempo",
     "A soft held pad where individual notes randomly light up an octave higher on the eighth notes, each in its own place.",
     kList612, std::size(kList612)},
    {"Metal Sequence", "RHYTHMIC", "electro ebm synthwave",
     "An FM chord whose modulation index is stepped at random every sixteenth: the harmony holds while the metal content changes like a sequence.",
     kList613, std::size(kList613)},
    {"Sync Stepper", "RHYTHMIC", "electro french-house bass-house",
     "Hard sync as a step sequencer: the slave pitch jumps to a new random position on every sixteenth.",
     kList614, std::size(kList614)},
    {"Gallop", "RHYTHMIC", "synthwave italo metal-synth",
     "An eighth-note gate against a dotted-eighth echo: the two interlock into the galloping pattern of a driving bass line, on chords.",
     kList615, std::size(kList615)},
    {"Tide Machine", "RHYTHMIC", "downtempo deep-house ambient",
     "A slow one-bar tide on the filter with small random ripples on the sixteenths riding on top of it.",
     kList616, std::size(kList616)},
    {"Stutter Choir", "RHYTHMIC", "future-bass uk-garage pop",
     "A sung chord cut into sixteenths, with the vowel changing at random on every slice.",
     kList617, std::size(kList617)},
    {"Skank Organ", "RHYTHMIC", "reggae dub ska",
     "Play chords on the beat and hear them on the off-beat: the organ is muted for the first half of every quarter note.",
     kList618, std::size(kList618)},
    {"Acid Rain Steps", "RHYTHMIC", "acid electro breaks",
     "A filterless acid pattern: the resonance inside the oscillator is stepped at random every sixteenth and slides between values.",
     kList619, std::size(kList619)},
    {"Pad With Hats", "RHYTHMIC", "lo-fi house chillhop downtempo",
     "A warm pad that brings its own hi-hats: a high-passed noise tick on every sixteenth, louder on the wheel.",
     kList620, std::size(kList620)},
    {"Two Bar Story", "RHYTHMIC", "cinematic electronica trailer",
     "A rising ramp drags the wave through all eight spectra over two bars, then snaps back, with a gentle eighth-note pulse on top.",
     kList621, std::size(kList621)},
    {"Triskaly Garden", "RHYTHMIC", "minimal techno idm",
     "Sixteenths against sixteenth-triplets: two gates that only line up once a beat, tapping out a code that keeps shifting.",
     kList622, std::size(kList622)},
    {"Pump Organ House", "RHYTHMIC", "house gospel-house garage",
     "A held organ chord ducked on every quarter note as if a kick drum were side-chaining it, with the wheel on the rotary.",
     kList623, std::size(kList623)},
    {"Triplet Lanterns", "RHYTHMIC", "ambient-pop lo-fi chillout",
     "Soft bells whose triplet echoes are panned at random, so a single note becomes a swung, scattering phrase.",
     kList624, std::size(kList624)},
    {"Marimba Forest", "MALLET", "afrobeat minimal lo-fi cinematic",
     "A rosewood marimba: a sine bar with the fourth-harmonic 'knock' of a real bar that dies in a few milliseconds, and a soft mallet thump.",
     kList625, std::size(kList625)},
    {"Vibraphone Motor", "MALLET", "jazz lo-fi trip-hop",
     "A vibraphone with the motor on: long aluminium bars whose level and tone pulse five times a second under a soft mallet.",
     kList626, std::size(kList626)},
    {"Kalimba Sun", "MALLET", "afro-house lo-fi indie-folk",
     "A thumb piano: a short metal tine with the thumbnail click and the faint buzz of the bottle caps on the box.",
     kList627, std::size(kList627)},
    {"Steel Pan Alley", "MALLET", "soca dancehall tropical-house",
     "A steel pan: the note plus its octave and twelfth ringing together, with the little upward bloom a hammered dish makes.",
     kList628, std::size(kList628)},
    {"Glockenspiel Snow", "BELL", "cinematic pop holiday",
     "A glockenspiel: tiny steel bars two octaves up, pure and soft-edged, ringing into a plate.",
     kList629, std::size(kList629)},
    {"Tubular Dawn", "BELL", "cinematic prog orchestral",
     "Tubular bells: a struck brass tube whose overtones sit between the harmonics, so it clangs and then settles to a hum an octave below.",
     kList630, std::size(kList630)},
    {"Bronze Ombak", "BELL", "world ambient idm cinematic",
     "Paired gamelan bronze: two inharmonic bars tuned a few cents apart on purpose, so every note shimmers with a slow beat.",
     kList631, std::size(kList631)},
    {"Clockwork Ballerina", "BELL", "lullaby horror indie",
     "A music box: bright little comb teeth with the mechanism's click on every note and a tuning that is charmingly not quite right.",
     kList632, std::size(kList632)},
    {"Singing Bowl", "BELL", "meditation ambient cinematic",
     "A struck singing bowl: almost a pure tone, with two partials a hair apart that beat slowly for as long as you hold it.",
     kList633, std::size(kList633)},
    {"Hollow Log", "MALLET", "afrobeat tribal-house cinematic",
     "A slit log drum: a deep wooden knock with a definite pitch, short and dry, for low melodic patterns.",
     kList634, std::size(kList634)},
    {"Tower Hours", "BELL", "cinematic gothic trailer",
     "A cast church bell: a heavy clang with a minor-third hum inside it, struck hard and left to ring down.",
     kList635, std::size(kList635)},
    {"Hang Meditation", "MALLET", "meditation chillout organic-house",
     "A handpan: warm, rounded steel played with the fingers, with a soft slap on the front and a gentle octave ring.",
     kList636, std::size(kList636)},
    {"Wine Glass Choir", "BELL", "ambient cinematic art-pop",
     "Rubbed crystal glasses: a pure tone that speaks slowly with the faint hiss of a wet finger on the rim.",
     kList637, std::size(kList637)},
    {"Catalog Chimes", "BELL", "80s pop vaporwave city-pop",
     "The glittering digital chime from a thousand jingles: two FM bells a ratio apart, thick chorus, bright plate.",
     kList638, std::size(kList638)},
    {"Eight Oh Glide", "BASS", "trap drill hip-hop",
     "The long sub: a sine that drops into pitch on every hit, saturates into audible harmonics and slides between notes. The wheel adds grit.",
     kList639, std::size(kList639)},
    {"Zennaway Engine", "BASS", "drum-and-bass jungle uk-garage",
     "Two saws tuned far enough apart to grind against each other, low-passed dark, with the phasing drift that defines the sound.",
     kList640, std::size(kList640)},
    {"Sync Growler", "BASS", "electro bass-house dubstep",
     "A hard-synced bass that snarls open on each note and closes to a round low end.",
     kList641, std::size(kList641)},
    {"Elastic Floor", "BASS", "funk boogie nu-disco",
     "A filterless rubber bass: the resonance inside the wave bounces shut on each note, with a clean sine under it for weight.",
     kList642, std::size(kList642)},
    {"Patent Leather", "BASS", "80s pop new-jack synth-funk",
     "The slapped digital bass of late-eighties pop: a hard FM thwack on the front of a round, short low note.",
     kList643, std::size(kList643)},
    {"Origami Sub", "BASS", "future-bass idm electronica",
     "A sub you can hear on small speakers: a sine that folds into odd harmonics the harder it is hit, and unfolds as it decays.",
     kList644, std::size(kList644)},
    {"Upright Citizen", "BASS", "jazz lo-fi boom-bap neo-soul",
     "A plucked double bass: a gut-string wave an octave down with the finger thump and the woody bloom after it.",
     kList645, std::size(kList645)},
    {"Fretless Evening", "BASS", "fusion yacht-rock r&b",
     "A fretless bass: every note slides in, the filter says 'mwah' as it opens late, and pressure leans the pitch.",
     kList646, std::size(kList646)},
    {"Donk", "BASS", "hardbass bassline uk-bounce",
     "The hollow 'donk': a short FM knock with a pitch snap, tuned and bouncy, for off-beat bass stabs.",
     kList647, std::size(kList647)},
    {"Dub Siren Floor", "BASS", "dub reggae dubstep",
     "A pure low sine with a little triangle for definition; the wheel drives it into a warm tube stage until it growls.",
     kList648, std::size(kList648)},
    {"Oohs In The Dark", "VOCAL", "r&b alt-pop cinematic",
     "A soft closed-mouth choir: rounded 'ooh' vowels with each voice wandering slightly in pitch and vowel, very close and dark.",
     kList649, std::size(kList649)},
    {"Yoi Yoi", "VOCAL", "future-bass house hyperpop",
     "A talking chord: the vowel sweeps from 'ee' to 'oh' and back once every quarter note, locked to the song.",
     kList650, std::size(kList650)},
    {"Monks At Compline", "VOCAL", "cinematic sacred dark-ambient",
     "Low men's voices in a stone chapel: an octave down, dark vowels, a slow unison that never quite locks.",
     kList651, std::size(kList651)},
    {"Vocoder Hymn", "VOCAL", "electro daft-funk synthwave",
     "A robot choir: vowel tables and a saw carrier squeezed through two fixed resonant bands, like a vocoder holding one syllable.",
     kList652, std::size(kList652)},
    {"Soprano Air", "VOCAL", "cinematic ambient pop",
     "A single breathy soprano: more air than tone at low velocity, with a vibrato that takes a second to arrive.",
     kList653, std::size(kList653)},
    {"Overtone Steppe", "VOCAL", "world drone cinematic",
     "Throat singing: a low reedy drone with a whistling overtone above it. The wheel and pressure slide that whistle up through the harmonics.",
     kList654, std::size(kList654)},
    {"Playground La", "VOCAL", "indie-pop k-pop commercial",
     "A bright children's-choir 'la': a quick open vowel on the front of each note that closes as it is held.",
     kList655, std::size(kList655)},
    {"Whisper Network", "VOCAL", "asmr ambient alt-r&b",
     "No pitch source at all: breath noise shaped by two moving formants, so held keys whisper vowels that track the keyboard.",
     kList656, std::size(kList656)},
    {"Tape Loop Garden", "TEXTURE", "ambient lo-fi generative",
     "Looped tape in a quiet room: pure tones that drift in pitch and place, with hiss, and never settle into a pattern.",
     kList657, std::size(kList657)},
    {"Wind Chime Porch", "TEXTURE", "ambient cinematic chillout",
     "Hold a chord and its notes ring out as chimes at random moments, each from a different spot, as if moved by a breeze.",
     kList658, std::size(kList658)},
    {"Tidal Engine Room", "TEXTURE", "dark-ambient soundtrack sci-fi",
     "A low mechanical drone under filtered noise that rises and falls like surf heard from inside a hull.",
     kList659, std::size(kList659)},
    {"Shortwave", "TEXTURE", "experimental lo-fi soundtrack",
     "Tuning across the dial: a bit-crushed carrier and static under two band-passes that wander like a drifting receiver.",
     kList660, std::size(kList660)},
    {"Bowed Metal", "TEXTURE", "horror cinematic experimental",
     "A cymbal played with a bow: dense upper partials that swell slowly, ring-modulated into shimmer with the lows removed.",
     kList661, std::size(kList661)},
    {"Particle Cloud", "TEXTURE", "ambient idm cinematic",
     "A held chord broken into dust: a very fast random gate chops each voice into grains and an octave-up shimmer smears them into a cloud.",
     kList662, std::size(kList662)},
    {"Data Center", "TEXTURE", "cyberpunk techno soundtrack",
     "A warm hum with machines thinking on top of it: a stepped digital wave ticks through random shapes at sixteenth-triplet speed over a steady drone.",
     kList663, std::size(kList663)},
    {"Never The Same River", "TEXTURE", "ambient generative cinematic",
     "Three slow clocks that share no common rhythm steer the spectrum, the filter and the ring modulation, so a held chord never repeats itself.",
     kList664, std::size(kList664)},
};

static_assert(std::size(kRows) == 250, "round four holds 250 recipes");

std::vector<Recipe> build() {
    std::vector<Recipe> table;
    for (const Row& row : kRows) {
        Recipe r;
        r.name = row.name;
        r.sound = row.sound;
        r.genres = row.genres;
        r.description = row.description;
        r.params = overDefaults(row.overrides, row.count);
        for (float& m : r.macros)
            m = 50.0f;
        r.tailMode = 1;
        r.gateMs = 30.0f;
        table.push_back(std::move(r));
    }
    return table;
}

} // namespace

const std::vector<Recipe>& roundFourRecipes() {
    static const std::vector<Recipe> result = build();
    return result;
}

// The listed overrides of one recipe of the round (index 0 to 249), in list order.
std::vector<std::pair<const char*, float>> roundFourOverrides(std::size_t index) {
    std::vector<std::pair<const char*, float>> list;
    if (index >= std::size(kRows))
        return list;
    const Row& row = kRows[index];
    for (std::size_t i = 0; i < row.count; ++i)
        list.emplace_back(row.overrides[i].id, row.overrides[i].value);
    return list;
}

const std::array<float, 250> roundFourTrimsDb{
    1.02f, -0.99f, 0.33f, -0.19f, -0.65f, 0.27f, 0.52f, -0.12f, 0.41f, 1.17f,
    -0.20f, 0.43f, -0.07f, 0.39f, -0.24f, -0.76f, 0.44f, 0.25f, -0.92f, -0.22f,
    0.68f, -0.11f, -0.12f, -0.43f, -1.41f, -0.37f, 0.72f, -1.18f, -0.32f, -1.13f,
    0.17f, -1.29f, -0.46f, 0.17f, -0.84f, -0.30f, 0.26f, -0.40f, -1.14f, -0.17f,
    0.23f, -1.52f, -0.07f, -0.11f, 0.29f, -1.22f, -1.06f, 0.49f, -0.34f, -0.12f,
    -0.33f, 0.04f, 0.44f, 0.18f, -0.56f, 0.58f, -0.19f, -0.37f, 0.40f, 1.06f,
    0.74f, 0.55f, -2.02f, 0.03f, 0.14f, -0.36f, 0.14f, -0.17f, 0.94f, -0.83f,
    -0.14f, 0.53f, 0.02f, 1.47f, 1.94f, -0.97f, 0.62f, 1.71f, 0.73f, 1.08f,
    -0.38f, 1.08f, 0.84f, 0.91f, 1.09f, 1.23f, 0.16f, 0.59f, 1.11f, 0.91f,
    0.80f, 0.81f, 0.57f, 1.53f, -0.43f, -0.23f, -0.51f, 0.34f, -0.26f, -1.10f,
    0.14f, -0.31f, 0.45f, 2.19f, 1.52f, 0.14f, 1.09f, 1.07f, 0.86f, 1.28f,
    0.77f, 0.75f, 0.40f, 0.81f, 0.51f, 0.15f, 0.31f, 1.08f, 1.72f, 0.29f,
    -0.39f, 0.35f, -0.09f, 1.10f, 1.56f, 0.32f, -1.36f, 1.68f, -0.20f, 0.90f,
    1.08f, 1.19f, 0.96f, -1.06f, 0.02f, 1.39f, -0.01f, 1.31f, 1.90f, 0.10f,
    0.22f, 0.66f, -0.54f, -0.81f, -0.03f, -0.33f, 0.58f, 0.05f, 0.79f, -1.36f,
    -0.22f, -1.03f, 0.01f, -0.15f, 0.13f, 0.21f, -0.49f, 1.20f, -0.32f, -1.05f,
    -0.05f, -0.95f, 0.17f, 0.76f, -0.22f, -0.09f, -0.49f, -0.06f, 1.37f, 0.18f,
    -0.31f, -0.70f, -0.59f, -0.11f, -0.31f, -0.44f, -0.28f, -1.09f, -0.58f, 0.11f,
    -0.12f, -0.63f, -0.47f, -0.02f, -0.13f, -0.54f, -0.55f, -0.08f, 0.13f, -0.16f,
    -0.61f, -0.10f, 1.19f, -0.30f, -0.51f, 0.92f, -0.12f, 0.14f, -0.17f, 0.06f,
    -0.32f, -0.02f, 0.06f, -0.27f, -1.18f, -0.44f, -0.27f, 1.09f, -1.47f, 1.69f,
    0.89f, 0.80f, 1.02f, 0.73f, 0.08f, -0.09f, 1.06f, 0.26f, -0.04f, 0.84f,
    1.11f, 0.27f, -0.07f, -0.37f, -0.77f, -0.15f, -0.13f, 1.20f, 1.04f, 0.30f,
    -0.90f, -0.04f, 0.35f, -0.09f, 0.12f, -0.85f, -0.20f, -0.49f, -0.24f, -0.43f,
    1.31f, -0.69f, -0.63f, -0.17f, -0.95f, -0.01f, 0.29f, 0.19f, -0.22f, -0.96f,
};

} // namespace review
} // namespace halvorin
