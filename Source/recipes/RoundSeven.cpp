/*
 * Two constant tables hold the data: a flat list of parameter overrides and a list of sounds,
 * where each sound claims a slice of the flat list by start index and length. The data leaves by
 * two paths. One resolves each sound into a full parameter map, default values first and its slice
 * on top, and keeps the result for the life of the program. The other hands out light rows that
 * point at the same slices without resolving them. Both walk the sounds in the same order, so an
 * index into one result names the same sound in the other.
 */
#include "Rounds.h"
#include "RecipeTables.h"

// Round seven: 37 sounds written directly over the schema defaults, with no
// template and no route numbering; modulation slots are set key by key.

namespace halvorin {
namespace review {

namespace {

// One sound as it is written by hand in kRows. The initialisers there are positional, so the order
// of these members is part of the data format: swapping two of the same type, such as sound and
// genres, would still compile and silently exchange their contents. The members are plain
// pointers, numbers and a fixed array, which lets the whole table be a compile-time constant. A
// member that allocates, such as a string or vector, would put that at risk.
struct Row {
    // Points to a string literal, which lives for the whole run, so the pointer can be passed on
    // without copying the text or worrying about who owns it. The same holds for the three text
    // members that follow.
    const char* name;
    // Category of the sound in upper case. The rows use POLY, PAD, KEYS, PLUCK, STRINGS, RHYTHMIC,
    // LEAD and MALLET. Nothing here checks the spelling, so a mistyped category would be passed on
    // as it stands.
    const char* sound;
    // Several tags in one string, separated by single spaces. A tag of more than one word is
    // joined with a hyphen, as in "future-bass" or "tropical-house", because a space inside a tag
    // would make it read as two.
    const char* genres;
    // Prose that makes concrete claims about the overrides, so the two have to be edited together.
    // "Halo Saws" promises seven saws and sets a_unison to 7, "Gap Ringer" promises two octaves
    // and sets arp_oct to 2, and "Disco Octaves" is called dry of reverb and sets fx_rev_on to 0.
    const char* description;
    // The slice of kOverrides that belongs to this sound: entries firstOverride up to, but not
    // including, firstOverride + overrideCount. "Exhale" has 67 and 38, so it owns entries 67 to
    // 104 and the next row starts at 105. Both numbers share one type, so exchanging them compiles
    // and selects the wrong entries. An unsigned short reaches 65535, far above the 1354 entries
    // the rows claim, and a larger constant in the braces would be rejected as narrowing.
    unsigned short firstOverride, overrideCount;
    // Start positions of the four macros. The rows stay between 45 and 60, mostly at 50. They are
    // kept apart from the overrides, so changing one here leaves the parameter map untouched. A
    // row that listed fewer than four values would get 0 for the rest, not 50.
    float macros[4];
    // Set to 1 in every row. It travels only into the resolved recipes, because roundSevenTable
    // does not pass it on, so a change here is invisible to code that reads the table rows.
    unsigned char tailMode;
    // Set to 30 in every row, in milliseconds going by the suffix. Like tailMode, it reaches the
    // recipes but not the table rows.
    float gateMs;
};

// All slices lie end to end, one source line per sound, in the order of kRows. Nothing marks where
// a slice ends, so the counts in kRows are the only boundaries. Adding one entry to the first line
// means raising that row's count from 32 to 33 and every later firstOverride by one, 32 to 33, 67
// to 68 and so on. Miss one and that sound takes a neighbour's values. Within a line the ids run
// alphabetically, except for fx_rev_on, which closes each slice.
constexpr Override kOverrides[] = {
    {"a_detune", 9.0f}, {"a_level", 0.7f}, {"a_morph", 0.5714286f}, {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"b_octave", 1.0f}, {"env1_a", 0.004f}, {"env1_r", 1.3f}, {"env1_s", 0.9f}, {"env1_vel", 0.35f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.2f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.92f}, {"f1_type", 5.0f}, {"f2_cutoff", 3600.0f}, {"f2_key", 0.3f}, {"f2_on", 1.0f}, {"f2_res", 0.05f}, {"f2_type", 0.0f}, {"master_gain", -16.5f}, {"mm1_amt", -0.6f}, {"mm1_dst", 12.0f}, {"mm1_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 8.0f}, {"a_level", 0.7f}, {"a_morph", 0.43f}, {"a_unison", 3.0f}, {"analog", 0.2f}, {"b_engine", 19.0f}, {"b_level", 0.25f}, {"b_morph", 0.5f}, {"env1_a", 0.003f}, {"env1_r", 1.4f}, {"env1_s", 0.9f}, {"env1_vel", 0.4f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.35f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.88f}, {"f1_type", 5.0f}, {"f2_cutoff", 3800.0f}, {"f2_key", 0.35f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_mod_on", 1.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.5f}, {"master_gain", -15.5f}, {"mm1_amt", -0.5f}, {"mm1_dst", 12.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 11.0f}, {"mm2_src", 7.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 6.0f}, {"a_engine", 18.0f}, {"a_level", 0.85f}, {"a_morph", 0.35f}, {"a_ratio", 2.0f}, {"a_unison", 2.0f}, {"analog", 0.15f}, {"b_level", 0.3f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_a", 1.2f}, {"env1_d", 1.5f}, {"env1_r", 2.8f}, {"env1_s", 0.85f}, {"env1_vel", 0.3f}, {"env2_a", 1.5f}, {"env2_d", 2.5f}, {"env2_s", 0.5f}, {"env3_a", 0.001f}, {"env3_d", 0.4f}, {"env3_s", 0.0f}, {"env3_vel", 0.4f}, {"f1_cutoff", 2600.0f}, {"f1_env", 0.3f}, {"f1_type", 0.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.35f}, {"fx_rev_size", 0.8f}, {"fx_rev_type", 2.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.35f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"noise_color", 0.9f}, {"fx_rev_on", 1.0f},
    {"a_detune", 10.0f}, {"a_level", 0.7f}, {"a_morph", 0.3f}, {"a_unison", 3.0f}, {"a_width", 0.8f}, {"analog", 0.18f}, {"b_level", 0.3f}, {"b_morph", 0.55f}, {"b_octave", 1.0f}, {"env1_a", 0.02f}, {"env1_d", 1.0f}, {"env1_r", 2.2f}, {"env1_s", 0.85f}, {"env1_vel", 0.35f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.5f}, {"env3_s", 1.0f}, {"f1_cutoff", 900.0f}, {"f1_key", 0.6f}, {"f1_res", 0.5f}, {"f1_type", 7.0f}, {"f2_cutoff", 523.25f}, {"f2_key", 1.0f}, {"f2_on", 1.0f}, {"f2_res", 0.85f}, {"f2_type", 5.0f}, {"filter_mix", 1.0f}, {"filter_routing", 1.0f}, {"fx_dly_fb", 0.4f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.7f}, {"master_gain", -16.0f}, {"mm1_amt", -0.9f}, {"mm1_dst", 27.0f}, {"mm1_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 4.0f}, {"a_level", 0.7f}, {"a_morph", 0.3f}, {"a_unison", 5.0f}, {"a_width", 0.05f}, {"analog", 0.2f}, {"b_engine", 19.0f}, {"b_level", 0.2f}, {"b_morph", 0.6f}, {"env1_a", 0.01f}, {"env1_r", 0.6f}, {"env1_s", 0.85f}, {"env1_vel", 0.4f}, {"env2_a", 1.5f}, {"env2_d", 1.0f}, {"env2_r", 0.8f}, {"env2_s", 1.0f}, {"f1_cutoff", 5000.0f}, {"f1_type", 0.0f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.6f}, {"master_gain", -10.0f}, {"mm1_amt", 0.9f}, {"mm1_dst", 25.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.18f}, {"mm2_dst", 19.0f}, {"mm2_src", 2.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 19.0f}, {"a_level", 0.8f}, {"a_morph", 0.35f}, {"analog", 0.22f}, {"env1_a", 0.002f}, {"env1_d", 1.6f}, {"env1_r", 1.2f}, {"env1_s", 0.25f}, {"env1_vel", 0.5f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.4f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.85f}, {"f1_type", 5.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_type", 1.0f}, {"fx_tape_age", 0.5f}, {"fx_tape_on", 1.0f}, {"fx_tape_wow", 0.3f}, {"master_gain", -14.0f}, {"mm1_amt", -0.45f}, {"mm1_dst", 12.0f}, {"mm1_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 6.0f}, {"a_engine", 14.0f}, {"a_level", 0.75f}, {"a_morph", 0.4f}, {"a_unison", 2.0f}, {"analog", 0.2f}, {"b_level", 0.2f}, {"b_morph", 0.0f}, {"b_octave", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.2f}, {"env1_r", 0.9f}, {"env1_s", 0.0f}, {"env1_vel", 0.55f}, {"env3_a", 0.001f}, {"env3_d", 0.15f}, {"env3_s", 0.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.8f}, {"f1_type", 5.0f}, {"f2_cutoff", 5000.0f}, {"f2_on", 1.0f}, {"f2_res", 0.1f}, {"f2_type", 0.0f}, {"fx_mod_depth", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_rev_damp", 0.5f}, {"fx_rev_mix", 0.22f}, {"fx_rev_size", 0.5f}, {"master_gain", -8.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 4.0f}, {"mm2_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 8.0f}, {"a_level", 0.75f}, {"a_morph", 0.08f}, {"a_ratio", 1.0f}, {"analog", 0.15f}, {"b_level", 0.25f}, {"b_morph", 0.43f}, {"env1_a", 0.002f}, {"env1_d", 1.8f}, {"env1_r", 1.2f}, {"env1_s", 0.2f}, {"env1_vel", 0.55f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.3f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.86f}, {"f1_type", 5.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_rev_mix", 0.18f}, {"fx_rev_size", 0.5f}, {"master_gain", -13.5f}, {"mm1_amt", 0.25f}, {"mm1_dst", 4.0f}, {"mm1_src", 7.0f}, {"mm2_amt", -0.5f}, {"mm2_dst", 12.0f}, {"mm2_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 5.0f}, {"a_engine", 16.0f}, {"a_level", 0.85f}, {"a_morph", 0.35f}, {"a_ratio", 1.0f}, {"a_unison", 2.0f}, {"a_width", 0.6f}, {"analog", 0.18f}, {"b_level", 0.05f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.6f}, {"env1_r", 0.35f}, {"env1_s", 0.0f}, {"env1_vel", 0.5f}, {"env2_d", 0.3f}, {"env2_s", 0.0f}, {"env3_a", 0.12f}, {"env3_d", 0.3f}, {"env3_s", 0.0f}, {"env3_vel", 0.4f}, {"f1_cutoff", 2400.0f}, {"f1_env", 0.3f}, {"f1_key", 0.5f}, {"f1_res", 0.15f}, {"f1_type", 1.0f}, {"f2_cutoff", 140.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.25f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"master_gain", -2.0f}, {"mm1_amt", 0.4f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 7.0f}, {"a_engine", 14.0f}, {"a_level", 0.8f}, {"a_morph", 0.55f}, {"a_unison", 2.0f}, {"analog", 0.15f}, {"arp_gate", 0.5f}, {"arp_mode", 2.0f}, {"arp_on", 1.0f}, {"arp_rate", 4.0f}, {"b_level", 0.2f}, {"b_morph", 0.14f}, {"b_octave", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.35f}, {"env1_r", 0.2f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_d", 0.25f}, {"env2_s", 0.0f}, {"f1_cutoff", 1800.0f}, {"f1_env", 0.4f}, {"f1_key", 0.5f}, {"f1_res", 0.2f}, {"f1_type", 1.0f}, {"fx_dly_fb", 0.45f}, {"fx_dly_mix", 0.25f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_mod_mix", 0.2f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 2.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.45f}, {"master_gain", -3.0f}, {"mm1_amt", 0.35f}, {"mm1_dst", 10.0f}, {"mm1_src", 7.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 19.0f}, {"a_level", 0.75f}, {"a_morph", 0.55f}, {"analog", 0.12f}, {"arp_gate", 0.3f}, {"arp_oct", 2.0f}, {"arp_on", 1.0f}, {"arp_rate", 4.0f}, {"env1_a", 0.001f}, {"env1_d", 0.25f}, {"env1_r", 0.25f}, {"env1_s", 0.0f}, {"env1_vel", 0.5f}, {"env2_d", 0.2f}, {"env2_s", 0.0f}, {"f1_cutoff", 2200.0f}, {"f1_env", 0.35f}, {"f1_key", 0.4f}, {"f1_res", 0.35f}, {"f1_type", 1.0f}, {"fx_dly_fb", 0.5f}, {"fx_dly_mix", 0.22f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_ott_depth", 0.35f}, {"fx_ott_on", 1.0f}, {"fx_ott_time", 0.3f}, {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.25f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"master_gain", -5.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 14.0f}, {"mm1_src", 11.0f}, {"fx_rev_on", 1.0f},
    {"a_level", 0.7f}, {"a_morph", 0.5f}, {"analog", 0.2f}, {"b_engine", 8.0f}, {"b_level", 0.1f}, {"b_morph", 0.1f}, {"b_ratio", 2.0f}, {"env1_a", 0.002f}, {"env1_d", 0.9f}, {"env1_s", 0.4f}, {"env1_vel", 0.5f}, {"env2_d", 0.5f}, {"env2_s", 0.1f}, {"f1_cutoff", 1600.0f}, {"f1_env", 0.4f}, {"f1_type", 1.0f}, {"fx_comp_on", 1.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_rev_mix", 0.15f}, {"master_gain", -14.0f}, {"mm1_amt", 0.6f}, {"mm1_curve", 1.0f}, {"mm1_dst", 7.0f}, {"mm1_src", 8.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 10.0f}, {"mm2_src", 9.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.3f}, {"a_unison", 4.0f}, {"a_width", 0.0f}, {"analog", 0.2f}, {"b_level", 0.25f}, {"env1_a", 0.01f}, {"env1_d", 1.2f}, {"env1_r", 0.8f}, {"env1_s", 0.85f}, {"env1_vel", 0.7f}, {"f1_cutoff", 3500.0f}, {"f1_env", 0.2f}, {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.25f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"master_gain", -8.0f}, {"mm1_amt", 1.0f}, {"mm1_dst", 25.0f}, {"mm1_src", 7.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 6.0f}, {"a_engine", 14.0f}, {"a_level", 0.75f}, {"a_morph", 0.5f}, {"a_unison", 2.0f}, {"analog", 0.2f}, {"b_level", 0.2f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_a", 0.001f}, {"env1_d", 1.5f}, {"env1_r", 1.0f}, {"env1_s", 0.0f}, {"env1_vel", 0.55f}, {"env2_d", 0.4f}, {"env2_s", 0.0f}, {"env3_a", 0.001f}, {"env3_d", 0.25f}, {"env3_s", 0.0f}, {"f1_cutoff", 130.81f}, {"f1_key", 1.0f}, {"f1_res", 0.8f}, {"f1_type", 5.0f}, {"f2_cutoff", 4500.0f}, {"f2_env", 0.2f}, {"f2_key", 0.3f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_mod_on", 1.0f}, {"fx_ott_depth", 0.3f}, {"fx_ott_on", 1.0f}, {"fx_ott_time", 0.4f}, {"fx_rev_mix", 0.22f}, {"fx_rev_size", 0.55f}, {"master_gain", -6.0f}, {"mm1_amt", 0.08f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.06f}, {"mm2_dst", 10.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.15f}, {"mm3_dst", 9.0f}, {"mm3_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 19.0f}, {"a_level", 0.8f}, {"a_morph", 0.3f}, {"analog", 0.2f}, {"b_level", 0.2f}, {"b_morph", 0.14f}, {"env1_a", 0.002f}, {"env1_d", 1.4f}, {"env1_r", 1.3f}, {"env1_s", 0.3f}, {"env1_vel", 0.5f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.25f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.85f}, {"f1_type", 5.0f}, {"f2_cutoff", 2200.0f}, {"f2_key", 0.4f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"filter_mix", 0.0f}, {"filter_routing", 1.0f}, {"fx_rev_mix", 0.18f}, {"fx_rev_type", 1.0f}, {"fx_tape_age", 0.45f}, {"fx_tape_on", 1.0f}, {"master_gain", -17.5f}, {"mm1_amt", 0.8f}, {"mm1_dst", 27.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.35f}, {"mm2_dst", 4.0f}, {"mm2_src", 7.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 4.0f}, {"a_engine", 7.0f}, {"a_level", 0.75f}, {"a_morph", 0.3f}, {"a_unison", 2.0f}, {"analog", 0.12f}, {"b_level", 0.2f}, {"b_morph", 0.0f}, {"b_octave", 1.0f}, {"env1_a", 0.01f}, {"env1_r", 0.6f}, {"env1_s", 1.0f}, {"env1_vel", 0.2f}, {"env2_a", 1.2f}, {"env2_d", 1.0f}, {"env2_r", 1.0f}, {"env2_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.6f}, {"f1_type", 5.0f}, {"f2_cutoff", 6000.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_mod_depth", 0.5f}, {"fx_mod_mix", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.7f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.3f}, {"fx_rev_pre", 25.0f}, {"fx_rev_size", 0.75f}, {"fx_rev_type", 2.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 10.0f}, {"a_level", 0.7f}, {"a_morph", 0.2f}, {"a_unison", 3.0f}, {"a_width", 0.8f}, {"analog", 0.2f}, {"b_engine", 18.0f}, {"b_level", 0.3f}, {"b_morph", 0.5f}, {"b_ratio", 1.5f}, {"env1_a", 0.6f}, {"env1_d", 1.0f}, {"env1_r", 2.0f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.5f}, {"env3_s", 1.0f}, {"env3_vel", 0.3f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.8f}, {"f1_type", 5.0f}, {"f2_cutoff", 1800.0f}, {"f2_on", 1.0f}, {"f2_res", 0.2f}, {"f2_type", 0.0f}, {"filter_mix", 0.2f}, {"filter_routing", 1.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.3f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.8f}, {"fx_rev_type", 2.0f}, {"master_gain", -9.0f}, {"mm1_amt", 0.7f}, {"mm1_dst", 27.0f}, {"mm1_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 4.0f}, {"a_engine", 16.0f}, {"a_level", 0.85f}, {"a_morph", 0.5f}, {"a_ratio", 1.5f}, {"a_unison", 2.0f}, {"analog", 0.15f}, {"env1_a", 0.001f}, {"env1_d", 2.0f}, {"env1_r", 1.2f}, {"env1_s", 0.0f}, {"env1_vel", 0.5f}, {"env3_a", 0.0005f}, {"env3_d", 0.05f}, {"env3_s", 0.0f}, {"env3_vel", 0.6f}, {"f1_cutoff", 523.25f}, {"f1_key", 1.0f}, {"f1_res", 0.55f}, {"f1_type", 6.0f}, {"f2_cutoff", 5500.0f}, {"f2_on", 1.0f}, {"f2_res", 0.1f}, {"f2_type", 0.0f}, {"fx_mod_mix", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.25f}, {"fx_rev_size", 0.65f}, {"fx_rev_type", 2.0f}, {"master_gain", -1.0f}, {"mm1_amt", 0.15f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.4f}, {"mm2_dst", 4.0f}, {"mm2_src", 9.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 5.0f}, {"a_engine", 19.0f}, {"a_level", 0.8f}, {"a_morph", 0.25f}, {"a_unison", 2.0f}, {"analog", 0.2f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.2f}, {"env1_r", 0.9f}, {"env1_s", 0.5f}, {"env1_vel", 0.6f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.2f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.75f}, {"f1_type", 5.0f}, {"f2_cutoff", 2500.0f}, {"f2_key", 0.4f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_mod_depth", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_rev_mix", 0.18f}, {"master_gain", -12.5f}, {"mm1_amt", 0.4f}, {"mm1_dst", 4.0f}, {"mm1_src", 7.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 7.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 11.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.1f}, {"mm4_dst", 4.0f}, {"mm4_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_blend", 0.9f}, {"a_detune", 25.0f}, {"a_level", 0.8f}, {"a_morph", 0.29f}, {"a_unison", 7.0f}, {"a_width", 1.0f}, {"analog", 0.25f}, {"b_level", 0.3f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"env1_a", 0.01f}, {"env1_r", 0.7f}, {"env1_s", 0.85f}, {"env1_vel", 0.3f}, {"env2_a", 0.05f}, {"env2_d", 0.6f}, {"env2_s", 0.3f}, {"f1_cutoff", 6000.0f}, {"f1_env", 0.2f}, {"f1_type", 0.0f}, {"fx_ott_depth", 0.3f}, {"fx_ott_on", 1.0f}, {"fx_ott_time", 0.5f}, {"fx_rev_mix", 0.25f}, {"fx_rev_shimmer", 0.15f}, {"fx_rev_size", 0.7f}, {"lfo1_fade", 1.0f}, {"lfo1_rate", 0.3f}, {"lfo1_shape", 6.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.1f}, {"mm1_dst", 19.0f}, {"mm1_src", 4.0f}, {"fx_rev_on", 1.0f},
    {"a_level", 0.6f}, {"a_morph", 0.15f}, {"analog", 0.12f}, {"b_engine", 19.0f}, {"b_level", 0.35f}, {"b_morph", 0.2f}, {"b_octave", 1.0f}, {"env1_a", 0.04f}, {"env1_r", 0.25f}, {"env1_s", 1.0f}, {"env1_vel", 0.1f}, {"env3_a", 0.001f}, {"env3_d", 0.08f}, {"env3_s", 0.0f}, {"env3_vel", 0.4f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.7f}, {"f1_type", 5.0f}, {"f2_cutoff", 5000.0f}, {"f2_on", 1.0f}, {"f2_res", 0.1f}, {"f2_type", 0.0f}, {"fx_mod_depth", 0.6f}, {"fx_mod_mix", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.8f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.28f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_type", 2.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"noise_level", 0.01f}, {"fx_rev_on", 1.0f},
    {"a_detune", 8.0f}, {"a_engine", 18.0f}, {"a_level", 0.8f}, {"a_morph", 0.25f}, {"a_ratio", 2.0f}, {"a_unison", 3.0f}, {"a_width", 0.8f}, {"analog", 0.2f}, {"b_level", 0.15f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"env1_a", 0.35f}, {"env1_d", 1.0f}, {"env1_r", 1.2f}, {"env1_s", 0.9f}, {"env1_vel", 0.4f}, {"env3_a", 0.3f}, {"env3_d", 0.8f}, {"env3_s", 0.7f}, {"f1_on", 0.0f}, {"f2_cutoff", 180.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.75f}, {"fx_rev_type", 2.0f}, {"lfo1_fade", 1.2f}, {"lfo1_rate", 5.5f}, {"master_gain", -3.0f}, {"mm1_amt", 0.08f}, {"mm1_dst", 4.0f}, {"mm1_src", 4.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 6.0f}, {"mm2_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 4.0f}, {"a_engine", 17.0f}, {"a_level", 0.8f}, {"a_morph", 0.85f}, {"a_ratio", 1.2f}, {"a_unison", 2.0f}, {"a_width", 0.6f}, {"analog", 0.12f}, {"b_level", 0.15f}, {"b_morph", 0.0f}, {"b_octave", 1.0f}, {"env1_a", 0.001f}, {"env1_r", 1.5f}, {"env1_s", 1.0f}, {"env1_vel", 0.5f}, {"f1_on", 0.0f}, {"f2_cutoff", 300.0f}, {"f2_key", 0.3f}, {"f2_on", 1.0f}, {"f2_res", 0.2f}, {"f2_type", 3.0f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 3.0f}, {"fx_mod_depth", 0.25f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 0.0f}, {"fx_rev_damp", 0.3f}, {"fx_rev_mix", 0.3f}, {"fx_rev_pre", 15.0f}, {"fx_rev_shimmer", 0.1f}, {"fx_rev_size", 0.6f}, {"master_gain", -5.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 23.0f}, {"mm1_src", 7.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 6.0f}, {"a_engine", 16.0f}, {"a_level", 0.7f}, {"a_morph", 0.45f}, {"a_ratio", 2.0f}, {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.15f}, {"b_level", 0.15f}, {"b_morph", 0.43f}, {"env1_a", 0.002f}, {"env1_d", 2.0f}, {"env1_r", 0.3f}, {"env1_s", 0.6f}, {"env1_vel", 0.5f}, {"f1_cutoff", 3500.0f}, {"f1_key", 0.4f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 8.0f}, {"fx_ott_on", 1.0f}, {"fx_rev_mix", 0.15f}, {"fx_rev_size", 0.4f}, {"fx_rev_type", 1.0f}, {"lfo1_mono", 1.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 9.0f}, {"master_gain", -4.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 8.0f}, {"a_level", 0.75f}, {"a_morph", 0.1f}, {"a_ratio", 1.0f}, {"analog", 0.15f}, {"b_level", 0.1f}, {"b_morph", 0.5f}, {"b_octave", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.5f}, {"env1_r", 0.8f}, {"env1_s", 0.3f}, {"env1_vel", 0.55f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.15f}, {"env3_s", 1.0f}, {"f1_cutoff", 523.25f}, {"f1_key", 1.0f}, {"f1_res", 0.5f}, {"f1_type", 6.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.4f}, {"fx_mod_type", 0.0f}, {"fx_rev_mix", 0.18f}, {"fx_rev_type", 1.0f}, {"master_gain", -11.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 5.0f}, {"mm1_src", 7.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 7.0f}, {"mm2_src", 3.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 7.0f}, {"a_engine", 16.0f}, {"a_level", 0.85f}, {"a_morph", 0.4f}, {"a_ratio", 3.0f}, {"a_unison", 3.0f}, {"a_width", 0.85f}, {"analog", 0.2f}, {"b_level", 0.1f}, {"b_morph", 0.29f}, {"b_octave", -1.0f}, {"env1_a", 0.001f}, {"env1_d", 3.0f}, {"env1_r", 1.5f}, {"env1_s", 0.4f}, {"env1_vel", 0.5f}, {"env3_a", 0.002f}, {"env3_d", 0.3f}, {"env3_s", 0.2f}, {"env3_vel", 0.5f}, {"f1_on", 0.0f}, {"f2_cutoff", 523.25f}, {"f2_key", 1.0f}, {"f2_on", 1.0f}, {"f2_res", 0.7f}, {"f2_type", 5.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.25f}, {"fx_rev_size", 0.65f}, {"fx_rev_type", 2.0f}, {"lfo1_fade", 0.8f}, {"lfo1_rate", 4.5f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 1.0f}, {"master_gain", 0.0f}, {"mm1_amt", 0.02f}, {"mm1_dst", 11.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 6.0f}, {"mm2_src", 4.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 12.0f}, {"a_engine", 19.0f}, {"a_level", 0.85f}, {"a_morph", 0.6f}, {"a_unison", 3.0f}, {"a_width", 0.6f}, {"analog", 0.2f}, {"b_level", 0.3f}, {"b_morph", 0.7f}, {"b_octave", -1.0f}, {"env1_a", 0.005f}, {"env1_d", 0.6f}, {"env1_r", 0.25f}, {"env1_s", 0.8f}, {"env1_vel", 0.4f}, {"env2_a", 0.08f}, {"env2_d", 0.35f}, {"env2_r", 0.3f}, {"env2_s", 0.2f}, {"f1_cutoff", 700.0f}, {"f1_drive", 0.3f}, {"f1_env", 0.3f}, {"f1_key", 0.3f}, {"f1_res", 0.45f}, {"f1_type", 1.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 2.0f}, {"fx_ott_depth", 0.35f}, {"fx_ott_on", 1.0f}, {"fx_ott_time", 0.3f}, {"fx_rev_mix", 0.15f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"master_gain", -7.0f}, {"mm1_amt", 0.5f}, {"mm1_dst", 10.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.4f}, {"mm2_dst", 10.0f}, {"mm2_src", 9.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 17.0f}, {"a_level", 0.8f}, {"a_morph", 0.55f}, {"a_ratio", 1.5f}, {"analog", 0.12f}, {"env1_a", 0.001f}, {"env1_r", 1.0f}, {"env1_s", 1.0f}, {"env1_vel", 0.5f}, {"f1_on", 0.0f}, {"f2_cutoff", 900.0f}, {"f2_key", 0.5f}, {"f2_on", 1.0f}, {"f2_res", 0.4f}, {"f2_type", 7.0f}, {"fx_dly_mix", 0.12f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"fx_rev_damp", 0.4f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.5f}, {"lfo1_mono", 1.0f}, {"lfo1_rate", 5.5f}, {"lfo1_retrig", 0.0f}, {"lfo1_shape", 0.0f}, {"master_gain", 2.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 6.0f}, {"mm1_src", 4.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 9.0f}, {"a_level", 0.7f}, {"a_morph", 0.2f}, {"a_unison", 3.0f}, {"a_width", 0.85f}, {"analog", 0.3f}, {"b_engine", 19.0f}, {"b_level", 0.25f}, {"b_morph", 0.3f}, {"env1_a", 0.8f}, {"env1_d", 1.0f}, {"env1_r", 2.5f}, {"env1_s", 0.9f}, {"env1_vel", 0.3f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.45f}, {"env3_s", 1.0f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.7f}, {"f1_type", 5.0f}, {"f2_cutoff", 2500.0f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.8f}, {"lfo1_fade", 2.0f}, {"lfo1_rate", 0.07f}, {"lfo1_shape", 6.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 5.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.1f}, {"mm2_dst", 11.0f}, {"mm2_src", 4.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 15.0f}, {"a_engine", 19.0f}, {"a_level", 0.85f}, {"a_morph", 0.8f}, {"a_unison", 3.0f}, {"analog", 0.2f}, {"b_level", 0.3f}, {"b_morph", 0.6f}, {"b_octave", -1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.3f}, {"env1_r", 0.15f}, {"env1_s", 0.0f}, {"env1_vel", 0.6f}, {"env2_a", 0.001f}, {"env2_d", 0.2f}, {"env2_s", 0.0f}, {"f1_cutoff", 1500.0f}, {"f1_env", 0.5f}, {"f1_res", 0.3f}, {"f1_type", 1.0f}, {"fx_ott_depth", 0.4f}, {"fx_ott_on", 1.0f}, {"fx_ott_time", 0.3f}, {"fx_rev_mix", 0.12f}, {"fx_sat_drive", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -8.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 8.0f}, {"a_engine", 19.0f}, {"a_level", 0.8f}, {"a_morph", 0.5f}, {"a_unison", 2.0f}, {"analog", 0.15f}, {"arp_gate", 0.55f}, {"arp_mode", 2.0f}, {"arp_oct", 2.0f}, {"arp_on", 1.0f}, {"arp_rate", 4.0f}, {"env1_a", 0.001f}, {"env1_d", 0.3f}, {"env1_r", 0.15f}, {"env1_s", 0.3f}, {"env1_vel", 0.5f}, {"env2_d", 0.2f}, {"env2_s", 0.0f}, {"env3_a", 0.001f}, {"env3_d", 0.12f}, {"env3_s", 0.0f}, {"f1_cutoff", 1400.0f}, {"f1_env", 0.3f}, {"f1_key", 0.6f}, {"f1_res", 0.3f}, {"f1_type", 1.0f}, {"f2_cutoff", 200.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_dly_fb", 0.35f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"master_gain", -1.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 10.0f}, {"mm1_src", 3.0f}, {"fx_rev_on", 0.0f},
    {"a_engine", 14.0f}, {"a_level", 0.7f}, {"a_morph", 0.75f}, {"a_octave", 1.0f}, {"analog", 0.12f}, {"arp_mode", 0.0f}, {"arp_oct", 2.0f}, {"arp_on", 1.0f}, {"arp_rate", 4.0f}, {"b_level", 0.2f}, {"b_morph", 0.0f}, {"b_octave", 2.0f}, {"env1_a", 0.001f}, {"env1_d", 1.2f}, {"env1_r", 0.6f}, {"env1_s", 0.0f}, {"env1_vel", 0.45f}, {"f1_on", 0.0f}, {"f2_cutoff", 6000.0f}, {"f2_on", 1.0f}, {"f2_res", 0.1f}, {"f2_type", 0.0f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.6f}, {"fx_rev_type", 2.0f}, {"master_gain", -2.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 7.0f}, {"a_engine", 16.0f}, {"a_level", 1.0f}, {"a_morph", 0.5f}, {"a_ratio", 10.0f}, {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.2f}, {"env1_a", 0.004f}, {"env1_d", 0.5f}, {"env1_r", 0.3f}, {"env1_s", 1.0f}, {"env1_vel", 0.5f}, {"f1_cutoff", 2400.0f}, {"f1_drive", 0.8f}, {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"fx_comp_amt", 0.4f}, {"fx_comp_on", 1.0f}, {"fx_ott_depth", 0.3f}, {"fx_ott_on", 1.0f}, {"fx_ott_time", 0.4f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.65f}, {"fx_sat_mix", 0.9f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -12.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 6.0f}, {"a_engine", 14.0f}, {"a_level", 0.5f}, {"a_morph", 0.6f}, {"a_unison", 2.0f}, {"analog", 0.15f}, {"env1_a", 0.001f}, {"env1_d", 0.35f}, {"env1_r", 0.2f}, {"env1_s", 0.0f}, {"env1_vel", 0.55f}, {"env2_d", 0.2f}, {"env2_r", 0.2f}, {"env2_s", 0.0f}, {"f1_cutoff", 2500.0f}, {"f1_drive", 0.15f}, {"f1_env", 0.35f}, {"f1_key", 0.5f}, {"f1_res", 0.2f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_mix", 0.18f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.15f}, {"fx_rev_size", 0.4f}, {"fx_rev_type", 1.0f}, {"master_gain", 6.0f}, {"fx_rev_on", 1.0f},
    {"a_detune", 5.0f}, {"a_engine", 17.0f}, {"a_level", 0.75f}, {"a_morph", 0.45f}, {"a_ratio", 2.0f}, {"a_unison", 2.0f}, {"analog", 0.2f}, {"b_level", 0.1f}, {"b_morph", 0.29f}, {"env1_a", 0.002f}, {"env1_d", 2.0f}, {"env1_r", 2.5f}, {"env1_s", 0.8f}, {"env1_vel", 0.45f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.5f}, {"env3_s", 1.0f}, {"f1_cutoff", 2000.0f}, {"f1_type", 0.0f}, {"f2_cutoff", 523.25f}, {"f2_key", 1.0f}, {"f2_on", 1.0f}, {"f2_res", 0.75f}, {"f2_type", 5.0f}, {"filter_routing", 1.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_damp", 0.35f}, {"fx_rev_mix", 0.35f}, {"fx_rev_size", 0.8f}, {"master_gain", -12.0f}, {"mm1_amt", 0.3f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.5f}, {"mm2_dst", 27.0f}, {"mm2_src", 9.0f}, {"fx_rev_on", 1.0f},
    {"a_engine", 19.0f}, {"a_level", 0.7f}, {"a_morph", 0.45f}, {"a_pan", -0.5f}, {"analog", 0.2f}, {"b_engine", 8.0f}, {"b_level", 0.45f}, {"b_morph", 0.12f}, {"b_octave", 1.0f}, {"b_pan", 0.5f}, {"b_ratio", 3.0f}, {"env1_a", 0.003f}, {"env1_d", 1.0f}, {"env1_r", 0.6f}, {"env1_s", 0.7f}, {"env1_vel", 0.45f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.3f}, {"env3_s", 1.0f}, {"f1_cutoff", 3200.0f}, {"f1_type", 0.0f}, {"f2_cutoff", 250.0f}, {"f2_key", 0.3f}, {"f2_on", 1.0f}, {"f2_res", 0.15f}, {"f2_type", 3.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 2.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.55f}, {"master_gain", -12.0f}, {"mm1_amt", 0.4f}, {"mm1_dst", 15.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.2f}, {"mm2_dst", 5.0f}, {"mm2_src", 3.0f}, {"ring_level", 0.05f}, {"fx_rev_on", 1.0f},
    {"a_engine", 8.0f}, {"a_level", 0.6f}, {"a_morph", 0.07f}, {"a_ratio", 1.0f}, {"analog", 0.2f}, {"b_engine", 19.0f}, {"b_level", 0.35f}, {"b_morph", 0.3f}, {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.5f}, {"env1_r", 1.0f}, {"env1_s", 0.35f}, {"env1_vel", 0.5f}, {"env3_a", 0.001f}, {"env3_d", 0.01f}, {"env3_r", 0.2f}, {"env3_s", 1.0f}, {"env3_vel", 0.4f}, {"f1_cutoff", 261.63f}, {"f1_key", 1.0f}, {"f1_res", 0.7f}, {"f1_type", 5.0f}, {"fx_mod_depth", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_rev_mix", 0.18f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"master_gain", -12.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 4.0f}, {"mm1_src", 1.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 6.0f}, {"mm2_src", 3.0f}, {"fx_rev_on", 1.0f},
};

// The slices must stay contiguous: each firstOverride equals the previous firstOverride plus the
// previous overrideCount. The first rows give 0 + 32 = 32, 32 + 35 = 67 and 67 + 38 = 105, and the
// last row, 1318 + 36, ends at 1354, one past its final entry at index 1353. The order of the rows
// becomes the order of both public results. Adding or removing a row also calls for a new length
// in roundSevenTrimsDb, which is written out as a number.
constexpr Row kRows[] = {
    {"Let Go", "POLY", "ambient pop cinematic",
     "A chord in a tuned tube that is held shut while you play. Release the keys and the tube opens: the chord you just left rings on by itself.",
     0, 32, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"So Long", "POLY", "pop house r&b",
     "A house chord played through a tuned tube with a feedback undertone. The tube stays muted while you hold; let go and the chord says goodbye as a ringing echo.",
     32, 35, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Exhale", "PAD", "ambient r&b cinematic",
     "A breathing pad of filtered air over a soft sine. Every note starts with a breath of noise, then the air swells slowly and lingers in a wide hall.",
     67, 38, {55.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Echo Of Voices", "POLY", "cinematic pop r&b",
     "A vowel chord that sings while you hold it. When you let go, the voices pass into a tuned comb an octave up and echo away.",
     105, 40, {50.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Narrow Then Wide", "POLY", "edm pop future-bass",
     "A saw stack that starts narrow and in tune, then spreads wide and detunes as the filter envelope rises. Made for future-bass chords.",
     145, 32, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Ember Tail", "KEYS", "lo-fi r&b indie",
     "Warm feedback keys on worn tape. While you play the tube is damped; release a chord and its embers keep glowing.",
     177, 27, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Tube Sigh", "PLUCK", "lo-fi cinematic pop",
     "A plucked tone blown into a tuned tube: a soft breath on the attack, a bright edge that closes quickly, and a tube that hums on.",
     204, 39, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Chrome Tail", "KEYS", "pop r&b synthwave",
     "A bright FM electric piano in a tuned tube. Velocity sets the shine of the tine; release the keys and a metallic tail rings out.",
     243, 33, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Pizz With Shadow", "STRINGS", "cinematic trap pop",
     "Plucked strings with a darker bowed shadow that follows each note a moment later, an octave down.",
     276, 40, {50.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Step Ghosts", "RHYTHMIC", "pop future-bass r&b",
     "An up-and-down arpeggio of short plucks; the echo leaves ghost notes between the steps. Play harder for brighter steps.",
     316, 39, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Gap Ringer", "RHYTHMIC", "house techno edm",
     "A gated feedback arpeggio over two octaves; each short step lands somewhere new in the stereo field and the echo fills the gaps.",
     355, 36, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Touch Sustain", "KEYS", "funk r&b pop",
     "Phased funk keys that fade like a piano. Press into the keys and an FM tone swells in and sustains for as long as you lean on them.",
     391, 30, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Loud Is Wide", "POLY", "cinematic pop ambient",
     "Soft notes stay narrow in the middle; the harder you play, the wider the chord spreads across the speakers.",
     421, 26, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Falling Tube", "PLUCK", "future-bass trap pop",
     "A pluck dropped into a tube an octave below. Its pitch falls into place on every note with a puff of air, and the tube rings on.",
     447, 45, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Wooden Ending", "KEYS", "r&b neo-soul lo-fi",
     "Mellow feedback keys on old tape. While you hold a chord you hear the keys; when you let go the sound turns into a ringing wooden tube.",
     492, 37, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Glass Organ Bloom", "KEYS", "gospel ambient r&b",
     "An additive organ through a tuned pipe whose harmonics bloom slowly as you hold, with a rotating ensemble and a large hall.",
     529, 38, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Two Rooms", "PAD", "ambient r&b cinematic",
     "A pad heard in two rooms: a warm, breathy room while you hold, and a resonant tube room the chord moves into when you let go.",
     567, 42, {55.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Reed Harp", "PLUCK", "cinematic r&b pop",
     "A harp string through a hollow reed resonance, with a breath of air on each pluck; the wheel brightens the string.",
     609, 38, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Dynamic Tubes", "KEYS", "r&b neo-soul pop",
     "Feedback keys in a tuned tube that respond to touch: velocity adds bite, a sub octave holds the body while you play, and pressure opens the top.",
     647, 42, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Halo Saws", "POLY", "edm future-bass pop",
     "Seven wide saws under a slowly drifting detune, with a shimmering reverb. Big, bright future-bass chords.",
     689, 34, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Wind Chest", "KEYS", "cinematic gospel lo-fi",
     "A small pipe organ: a soft flute and a reedy feedback rank through a tuned pipe, with a little chiff of air at the start of each note.",
     723, 37, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Friction Strings", "STRINGS", "cinematic post-rock ambient",
     "Bowed strings made of resonant air: the bow swells in, wavers gently, and the section breathes in a large hall.",
     760, 39, {55.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Glass Doorbell", "MALLET", "pop lo-fi r&b",
     "A struck glass bell with a clear doorbell ring; harder notes ring longer, echo once and shimmer away.",
     799, 38, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Sixteenth Strummer", "RHYTHMIC", "indie edm pop",
     "Three strings strummed in sixteenths: hold a chord and it chops into a bright rhythm that echoes lightly.",
     837, 34, {50.0f, 50.0f, 50.0f, 45.0f}, 1, 30.0f},
    {"Hollow DX", "KEYS", "city-pop r&b lo-fi",
     "A hollow FM piano through a reed-like resonance; velocity shapes the pulse underneath, which fades out as you release.",
     871, 35, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Wooden Strings", "STRINGS", "cinematic lo-fi folk",
     "Plucked strings on a wooden body that resonates an octave up; a gentle tremolo and a soft ensemble keep the tail alive.",
     906, 45, {55.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Yow Lead", "LEAD", "dubstep trap pop",
     "A snarling feedback lead whose filter sweeps open with a yowl on every note; the wheel adds more bite.",
     951, 42, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Talking Vibes", "MALLET", "jazz hip-hop lo-fi",
     "A struck vibraphone with its motor on, sung through a vowel filter and a soft phaser.",
     993, 33, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Settling Dust", "PAD", "ambient r&b cinematic",
     "A slow pad through a tuned tube. Its upper voice changes colour while you hold and settles when you let go, as a faint drift moves the haze above.",
     1026, 40, {55.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Bark Stab", "POLY", "rave techno trap",
     "A short barking feedback stab, driven through a tube saturator and squeezed by multiband compression.",
     1066, 30, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Disco Octaves", "RHYTHMIC", "disco house funk",
     "A bouncing octave arpeggio with a phaser and an eighth-note echo, dry of reverb, each step with a quick filter blip.",
     1096, 41, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Carousel", "RHYTHMIC", "lo-fi cinematic pop",
     "A music-box arpeggio of tiny plucks turning slowly, with a gentle chorus, a soft echo and a wide hall.",
     1137, 33, {50.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Fuzz Chord Wall", "POLY", "rock shoegaze trap-metal",
     "Power chords that do not die: three real strings a note, held open for ten seconds, into a fuzz and a cranked amp.",
     1170, 32, {50.0f, 60.0f, 50.0f, 45.0f}, 1, 30.0f},
    {"Tropical Stab", "PLUCK", "tropical-house pop dancehall",
     "A bright plucked stab for tropical rhythms, with a dotted echo and a small chorused room.",
     1202, 34, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Struck Pad", "POLY", "ambient r&b cinematic",
     "A struck resonant bar over a soft saw pad that holds while you play; the wheel blends in a tuned comb an octave up.",
     1236, 39, {55.0f, 50.0f, 50.0f, 55.0f}, 1, 30.0f},
    {"Split Personality", "POLY", "experimental pop electronica",
     "Two voices in one: a feedback tone on the left and an FM tone on the right. While you hold, they ring-modulate each other; release and they part.",
     1275, 43, {55.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
    {"Left Hand Right Hand", "KEYS", "indie r&b lo-fi",
     "An FM piano and a feedback undertone an octave down through a tuned tube; the attack brightens the tine, and the piano voice falls away when you release.",
     1318, 36, {50.0f, 50.0f, 50.0f, 50.0f}, 1, 30.0f},
};

// Resolves every row into a complete recipe by laying its overrides over a fresh set of defaults.
// This is the costly path, since it makes one full parameter map per sound, so roundSevenRecipes
// runs it once and keeps the result. It does not check the slices: a start and count that reach
// past the end of kOverrides would read outside the array, which is undefined behaviour.
std::vector<Recipe> build() {
    std::vector<Recipe> out;
    // The final size is known at compile time, 37 rows, so one allocation is enough. Without this
    // the vector would grow in steps and relocate recipes already built. The size follows kRows by
    // itself when rows are added.
    out.reserve(std::size(kRows));
    // Rows are taken by reference and in table order, and one recipe is appended per row with no
    // filtering, so recipe number i always comes from kRows[i].
    for (const Row& row : kRows) {
        // The defaults must be fetched inside the loop, so that no sound inherits from the one
        // before. "Gap Ringer" turns arp_on to 1 and the next row, "Touch Sustain", does not
        // mention arp_on at all. With one shared map the arpeggiator would still be on there. The
        // map is also moved away further down, so it could not be used again in the next round
        // anyway.
        tarnwick::ParamMap map = tarnwick::headless::defaults();
        // The index counts within the slice, from 0 to overrideCount - 1. A row with a count of 0
        // would skip the loop and come out as the pure defaults.
        for (unsigned i = 0; i < row.overrideCount; ++i) {
            // Turns the position in the slice into a position in the shared array. For "So Long",
            // with start 32 and count 35, the loop reads entries 32 to 66: the first is a_detune
            // at 8 and the last is fx_rev_on at 1.
            const Override& o = kOverrides[row.firstOverride + i];
            // Assigning matters here, because the map already holds the defaults and a plain
            // insert would leave an existing key at its old value. An id that the defaults do not
            // contain is added as a new key without complaint, so a spelling mistake in kOverrides
            // shows up as an override with no effect on the intended parameter, not as an error.
            // If an id occurs twice in one slice, the later entry wins.
            map.insert_or_assign(o.id, o.value);
        }
        // Built only after the overrides are finished, so the map can be handed over in its final
        // state. A new object for each row means that no field carries over from the previous
        // sound.
        Recipe r;
        r.name = row.name;
        r.sound = row.sound;
        r.genres = row.genres;
        r.description = row.description;
        // The map is handed over instead of copied, which avoids duplicating every parameter for
        // every sound. After this line the local map holds no dependable contents, so any further
        // override has to be written before it.
        r.params = std::move(map);
        // Built-in arrays cannot be assigned as a whole, so the values are copied one at a time.
        // The bound 4 is tied to the size of Row::macros: if that array grows, this loop has to
        // grow with it or the extra values are dropped without a warning.
        for (int i = 0; i < 4; ++i) r.macros[i] = row.macros[i];
        // Copied straight from the row and not through the parameter map, so it does not appear
        // among the params. The same goes for gateMs on the next line.
        r.tailMode = row.tailMode;
        r.gateMs = row.gateMs;
        // Moving passes the filled map on to the vector without another copy. The space was
        // reserved beforehand, so appending does not shift the recipes already stored. The local
        // recipe goes out of scope right after this, so its emptied state is never read.
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

// Gives the same sounds in unresolved form: the texts, the raw override slice and the macros,
// without touching the defaults. It suits a reader who wants to see what a row writes, not the
// full parameter set. Unlike roundSevenRecipes it builds a new vector on every call and the caller
// owns it, so a caller that needs the rows repeatedly should keep them. The tail mode and the gate
// time are left out.
std::vector<TableRow> roundSevenTable() {
    // Starts empty and without a reservation, so it may reallocate while it grows to 37 rows. That
    // costs little compared with the recipes, since no parameter map is built for these rows.
    std::vector<TableRow> rows;
    // The braces fill a TableRow by position, so the order has to follow the declaration of that
    // type. The override pointer is the start of the array plus the row's offset: "Exhale" gets
    // the address of entry 67 and a count of 38, and a reader must not go beyond that count,
    // because the next sound's entries follow directly. The addresses stay valid after the return,
    // as both source tables live for the whole program. Every row is marked Kind::Classic, and the
    // null pointer with its 0 passes nothing, since the modulation slots are already ordinary
    // overrides such as mm1_src, mm1_dst and mm1_amt.
    for (const Row& r : kRows)
        rows.push_back({r.name, r.sound, r.genres, r.description, Kind::Classic, kOverrides + r.firstOverride,
                        r.overrideCount, nullptr, 0, r.macros});
    return rows;
}

// Returns a reference to one shared, read-only list, so repeated calls cost next to nothing and
// yield the same addresses. Callers may hold on to the reference or to single recipes until static
// objects are destroyed at program exit. Binding the result to a plain vector value would copy
// every parameter map.
const std::vector<Recipe>& roundSevenRecipes() {
    // Filled on the first call and not at program start, so the work is skipped if nobody asks for
    // these recipes. The language guarantees that simultaneous first calls build it once, with the
    // others waiting. If build throws, the variable counts as not initialised and the next call
    // tries again. The defaults are read at that moment and then frozen into the recipes, so a
    // later change in what defaults() returns would not show here.
    static const std::vector<Recipe> table = build();
    return table;
}

// One value per sound, 37 to match the rows of kRows, and the empty braces set each of them to 0.
// Nothing in this code applies them, so the gain heard in a recipe is the master_gain from its
// overrides. The length is a literal that the compiler does not compare with kRows, so it has to
// be changed by hand together with the table. A const at namespace scope is private to its source
// file unless an extern declaration came before it, so other files can reach it only through such
// a declaration.
const std::array<float, 37> roundSevenTrimsDb{};

} // namespace review
} // namespace halvorin
