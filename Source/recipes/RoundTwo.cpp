/*
 * Turns constant tables into playable recipes and also hands the same tables out in raw form. A
 * row of kRows names a slice of the shared kOverrides pool and a slice of the shared kRoutes pool;
 * build() passes both slices to makeRoundTwoRecipe, which has fromTemplate expand them into a full
 * parameter map and then adjusts two macro homes to fit that map. roundTwoRecipes keeps the built
 * list for the life of the program, while roundTwoTable returns fresh rows that point into the
 * pools with the macro homes as written. The pools and the offsets in kRows depend on each other,
 * so an edit to one needs a matching edit to the other.
 */
#include "Rounds.h"
#include "RecipeTables.h"

#include <string>

// Round two: 64 sounds written as a template plus overrides and routes, each
// with its own macro homes. The builder drops the Motion and Space homes to 0
// when the finished sound gives those knobs nothing to act on.

namespace halvorin {
namespace review {

namespace {

// One sound as stored: its texts, its template kind, its four macro homes and two slices given as
// start and count. Slices let rows of different length share flat arrays, so the whole table can
// be constexpr. The members are filled by position in kRows, so changing their order here means
// changing all rows there.
struct Row {
    // The text members point at string literals, which live as long as the program. That is why
    // rows can be copied around as bare pointers without anyone owning or freeing them.
    const char* name;
    // A plain label repeated by the rows of one group, such as "KEYS" or "PAD". It is passed on as
    // text and nothing here compares it with a list, so a misspelt label would still compile and
    // would simply form a group of its own.
    const char* sound;
    // Where a sound has two genres they stay in one string, as in "deep house / neo soul". The
    // code here passes that string on whole and does not split it at the slash.
    const char* genres;
    const char* description;
    // Picks the template that fromTemplate starts from. The overrides and routes of a row are
    // written against that template, so changing the kind alone changes whatever the row leaves
    // unsaid.
    Kind kind;
    // The macro homes before adjustment. Index 0 is the Motion home and index 3 the Space home,
    // which makeRoundTwoRecipe may set to 0; indexes 1 and 2 go through unchanged. The values are
    // written on a scale where 50 is the cut-off for that adjustment, so 0.5 would not mean the
    // middle.
    float macros[4];
    // The half-open slice of kOverrides from firstOverride up to, but not including, firstOverride
    // + overrideCount. The second row has 18 and 19, so it owns entries 18 to 36 and the third row
    // starts at 37. The last row has 1012 and 13, which ends at 1025, well inside the range of
    // unsigned short. A constant too big for the type would be rejected by the compiler, because
    // braces forbid narrowing.
    unsigned short firstOverride, overrideCount;
    // The same scheme for kRoutes, counted in routes and not in floats. The first row has 0 and 4
    // and the second 4 and 3, so the third begins at 7. The last row has 158 and 2, which ends at
    // 160.
    unsigned short firstRoute, routeCount;
};

// All parameter overrides in one pool, one source line per sound, in the order of kRows. Adding an
// entry to a line means raising that row's overrideCount by one and every later firstOverride by
// one: a nineteenth entry on the first line turns 0, 18 into 0, 19 and moves the next start from
// 18 to 19. A missed shift still compiles, but gives a sound its neighbour's entries. An entry
// with value 0 is not the same as no entry, since it is still handed to fromTemplate. No entry
// sets a key ending in _src.
constexpr Override kOverrides[] = {
    {"a_morph", 0.44f}, {"a_level", 0.48f}, {"b_engine", 7.0f}, {"b_morph", 0.17f}, {"b_level", 0.24f}, {"env1_a", 0.018f}, {"env1_s", 0.88f}, {"env1_r", 0.16f}, {"f1_cutoff", 2100.0f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 5.0f}, {"lfo1_mono", 1.0f}, {"lfo2_shape", 3.0f}, {"lfo2_sync", 7.0f}, {"lfo2_mono", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_dly_mix", 0.12f},
    {"a_ratio", 1.0f}, {"a_morph", 0.05f}, {"mm12_amt", 0.16f}, {"b_morph", 0.43f}, {"b_level", 0.18f}, {"env1_a", 0.002f}, {"env1_s", 0.5f}, {"env1_r", 0.14f}, {"f1_cutoff", 7200.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_dly_mix", 0.14f}, {"fx_dly_fb", 0.35f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.3f}, {"b_fine", -4.0f},
    {"a_morph", 0.57f}, {"b_morph", 0.29f}, {"b_level", 0.2f}, {"env1_r", 0.12f}, {"f1_cutoff", 3600.0f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"lfo2_shape", 4.0f}, {"lfo2_sync", 10.0f}, {"f1_res", 0.18f}, {"b_fine", 5.0f}, {"fx_sat_on", 1.0f},
    {"a_morph", 0.36f}, {"a_level", 0.85f}, {"b_morph", 0.43f}, {"b_level", 0.45f}, {"env1_d", 0.28f}, {"env1_s", 0.15f}, {"env1_r", 0.35f}, {"f1_cutoff", 1250.0f}, {"f1_res", 0.3f}, {"f1_env", 0.35f}, {"env2_d", 0.22f}, {"lfo1_shape", 0.0f}, {"lfo1_sync", 3.0f}, {"lfo1_mono", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_dly_fb", 0.55f}, {"fx_dly_mix", 0.3f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.2f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 150.0f},
    {"a_morph", 0.5f}, {"b_morph", 0.43f}, {"b_level", 0.22f}, {"b_coarse", 7.0f}, {"env1_r", 0.1f}, {"f1_cutoff", 2800.0f}, {"f1_res", 0.22f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 7.0f}, {"lfo1_mono", 1.0f}, {"f1_key", 0.5f}, {"b_engine", 9.0f}, {"f1_drive", 0.2f},
    {"a_ratio", 2.0f}, {"a_morph", 0.04f}, {"mm12_amt", 0.1f}, {"b_morph", 0.14f}, {"b_level", 0.2f}, {"b_octave", 1.0f}, {"env1_a", 0.01f}, {"env1_r", 0.4f}, {"f1_cutoff", 6000.0f}, {"lfo1_shape", 0.0f}, {"lfo1_sync", 5.0f}, {"lfo1_mono", 1.0f}, {"lfo2_rate", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 3.0f}, {"fx_dly_mix", 0.12f}, {"fx_dly_fb", 0.3f}, {"env1_vel", 0.5f},
    {"a_morph", 0.57f}, {"a_level", 0.65f}, {"b_morph", 0.29f}, {"b_level", 0.18f}, {"env1_a", 0.001f}, {"env1_d", 0.25f}, {"env1_s", 0.3f}, {"env1_r", 0.1f}, {"f1_cutoff", 3200.0f}, {"env2_d", 0.18f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"mm13_dst", 28.0f}, {"mm13_amt", 0.3f}, {"fx_mod_on", 1.0f}, {"f1_env", 0.3f},
    {"a_morph", 0.43f}, {"b_engine", 12.0f}, {"b_morph", 0.3f}, {"b_level", 0.16f}, {"env1_r", 0.2f}, {"f1_cutoff", 3400.0f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 6.0f}, {"lfo1_mono", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.14f}, {"fx_rev_type", 1.0f}, {"env1_vel", 0.45f}, {"f1_key", 0.4f}, {"fx_rev_pre", 20.0f}, {"fx_rev_damp", 0.5f},
    {"a_morph", 0.43f}, {"a_level", 0.6f}, {"b_morph", 0.0f}, {"b_level", 0.28f}, {"b_octave", -1.0f}, {"env1_s", 0.6f}, {"env1_r", 0.12f}, {"f1_cutoff", 1500.0f}, {"f1_res", 0.32f}, {"env2_d", 0.15f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 9.0f}, {"lfo1_mono", 1.0f}, {"f1_key", 0.5f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 90.0f},
    {"a_morph", 0.3f}, {"b_engine", 5.0f}, {"b_morph", 0.5f}, {"b_level", 0.22f}, {"env1_r", 0.18f}, {"f1_cutoff", 3000.0f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 6.0f}, {"lfo1_mono", 1.0f}, {"lfo2_shape", 4.0f}, {"lfo2_sync", 8.0f}, {"lfo2_mono", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.1f}, {"fx_dly_fb", 0.3f}, {"b_fine", -6.0f}, {"fx_comp_on", 1.0f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.57f}, {"b_level", 0.2f}, {"env1_r", 0.14f}, {"f1_cutoff", 1900.0f}, {"f1_res", 0.28f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 8.0f}, {"lfo1_mono", 1.0f}, {"f1_key", 0.4f}, {"b_engine", 10.0f}, {"f1_drive", 0.2f}, {"b_fine", 5.0f},
    {"a_morph", 0.43f}, {"a_level", 0.55f}, {"b_morph", 0.29f}, {"b_level", 0.25f}, {"b_fine", 6.0f}, {"env1_s", 0.55f}, {"env1_r", 0.15f}, {"f1_cutoff", 2300.0f}, {"f1_res", 0.18f}, {"env2_d", 0.25f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 5.0f}, {"lfo1_mono", 1.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.25f}, {"fx_comp_on", 1.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 120.0f},
    {"a_morph", 0.4f}, {"b_morph", 0.29f}, {"b_level", 0.18f}, {"b_octave", 1.0f}, {"env1_r", 0.2f}, {"f1_cutoff", 5200.0f}, {"lfo1_shape", 2.0f}, {"lfo1_sync", 4.0f}, {"lfo1_mono", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_dly_mix", 0.15f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 120.0f}, {"f1_res", 0.25f}, {"env1_vel", 0.4f},
    {"a_ratio", 1.0f}, {"a_morph", 0.06f}, {"mm12_amt", 0.12f}, {"b_morph", 0.0f}, {"b_level", 0.25f}, {"env1_a", 0.012f}, {"env1_s", 0.6f}, {"env1_r", 0.6f}, {"f1_cutoff", 5200.0f}, {"lfo1_shape", 0.0f}, {"lfo1_sync", 4.0f}, {"lfo1_mono", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.26f}, {"fx_rev_size", 0.7f}, {"fx_tape_on", 1.0f}, {"fx_tape_wow", 0.4f}, {"fx_tape_age", 0.4f},
    {"a_morph", 0.52f}, {"a_level", 0.5f}, {"b_morph", 0.43f}, {"b_level", 0.28f}, {"env1_r", 0.15f}, {"f1_cutoff", 2700.0f}, {"lfo1_shape", 4.0f}, {"lfo1_sync", 7.0f}, {"lfo2_shape", 1.0f}, {"lfo2_sync", 6.0f}, {"lfo2_mono", 1.0f}, {"b_engine", 5.0f}, {"f1_res", 0.15f}, {"b_fine", 4.0f},
    {"a_morph", 0.35f}, {"b_morph", 0.29f}, {"b_level", 0.15f}, {"env1_r", 0.2f}, {"f1_cutoff", 1800.0f}, {"f1_res", 0.25f}, {"lfo1_shape", 5.0f}, {"lfo1_sync", 7.0f}, {"lfo1_mono", 1.0f}, {"noise_level", 0.03f}, {"fx_tape_on", 1.0f}, {"fx_tape_wow", 0.5f}, {"fx_sat_on", 1.0f}, {"b_engine", 6.0f}, {"noise_color", 0.4f}, {"fx_tape_age", 0.6f},
    {"a_ratio", 2.0f}, {"a_morph", 0.025f}, {"mm12_amt", 0.135f}, {"env2_d", 0.075f}, {"env2_s", 0.025f}, {"b_morph", 0.143f}, {"b_level", 0.34f}, {"env1_a", 0.003f}, {"env1_d", 1.7f}, {"env1_s", 0.18f}, {"env1_r", 0.19f}, {"f1_cutoff", 5300.0f}, {"f1_key", 0.62f}, {"mm14_dst", 7.0f}, {"mm14_amt", 0.08f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.12f}, {"fx_mod_mix", 0.1f},
    {"a_morph", 0.22f}, {"a_level", 0.62f}, {"b_engine", 13.0f}, {"b_morph", 0.2f}, {"b_level", 0.2f}, {"env1_d", 1.4f}, {"env1_s", 0.2f}, {"env1_r", 0.32f}, {"f1_cutoff", 2600.0f}, {"env3_d", 0.25f}, {"env3_s", 0.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.16f}, {"fx_rev_type", 1.0f}, {"fx_tape_on", 1.0f}, {"b_fine", 3.0f},
    {"a_morph", 0.14f}, {"a_level", 0.42f}, {"b_morph", 0.43f}, {"b_level", 0.18f}, {"b_octave", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.2f}, {"env1_s", 0.3f}, {"env1_r", 0.3f}, {"f1_cutoff", 2800.0f}, {"env3_d", 0.35f}, {"env3_s", 0.0f}, {"env1_vel", 0.5f}, {"f1_key", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_drive", 0.12f}, {"f1_res", 0.12f}, {"fx_comp_on", 1.0f},
    {"a_ratio", 1.0f}, {"a_morph", 0.05f}, {"mm12_amt", 0.14f}, {"b_morph", 0.0f}, {"b_level", 0.24f}, {"env1_d", 2.0f}, {"env1_s", 0.12f}, {"env1_r", 0.35f}, {"f1_cutoff", 7500.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.3f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.2f}, {"env1_vel", 0.5f}, {"fx_rev_pre", 15.0f},
    {"a_morph", 0.3f}, {"a_level", 0.45f}, {"b_engine", 12.0f}, {"b_morph", 0.35f}, {"b_level", 0.18f}, {"env1_a", 0.004f}, {"env1_d", 1.6f}, {"env1_s", 0.22f}, {"env1_r", 0.35f}, {"f1_cutoff", 2400.0f}, {"env3_d", 0.4f}, {"env3_s", 0.0f}, {"env1_vel", 0.55f}, {"f1_key", 0.45f}, {"sub_level", 0.1f}, {"b_fine", 4.0f},
    {"a_ratio", 3.0f}, {"a_morph", 0.07f}, {"mm12_amt", 0.19f}, {"env2_d", 0.09f}, {"b_morph", 0.29f}, {"b_level", 0.15f}, {"env1_a", 0.001f}, {"env1_d", 0.5f}, {"env1_s", 0.25f}, {"env1_r", 0.1f}, {"f1_cutoff", 6500.0f}, {"env1_vel", 0.6f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_sat_drive", 0.25f}, {"fx_comp_on", 1.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 140.0f},
    {"a_ratio", 1.0f}, {"a_morph", 0.03f}, {"mm12_amt", 0.0f}, {"b_morph", 0.0f}, {"b_level", 0.2f}, {"b_octave", -1.0f}, {"env1_a", 0.004f}, {"env1_d", 2.4f}, {"env1_s", 0.15f}, {"env1_r", 0.6f}, {"f1_cutoff", 6200.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.22f}, {"fx_rev_size", 0.55f}, {"env1_vel", 0.5f}, {"fx_rev_pre", 25.0f}, {"fx_rev_type", 2.0f},
    {"a_morph", 0.35f}, {"a_level", 0.7f}, {"b_engine", 12.0f}, {"b_morph", 0.5f}, {"b_level", 0.18f}, {"env1_a", 0.002f}, {"env1_d", 0.7f}, {"env1_s", 0.15f}, {"env1_r", 0.16f}, {"f1_cutoff", 3100.0f}, {"env3_d", 0.08f}, {"env3_s", 0.0f}, {"env1_vel", 0.6f}, {"f1_key", 0.4f},
    {"a_ratio", 1.0f}, {"a_morph", 0.045f}, {"mm12_amt", 0.0f}, {"b_morph", 0.0f}, {"b_level", 0.2f}, {"env1_a", 0.002f}, {"env1_d", 1.5f}, {"env1_s", 0.1f}, {"env1_r", 0.25f}, {"f1_cutoff", 8000.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.12f}, {"env1_vel", 0.55f}, {"fx_rev_pre", 12.0f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.14f}, {"b_level", 0.25f}, {"env1_d", 1.6f}, {"env1_s", 0.35f}, {"env1_r", 0.45f}, {"f1_cutoff", 1500.0f}, {"f1_env", 0.35f}, {"fx_mod_on", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.16f}, {"f1_key", 0.4f}, {"env1_vel", 0.45f}, {"fx_mod_depth", 0.35f},
    {"a_morph", 0.5f}, {"a_level", 0.6f}, {"b_morph", 0.29f}, {"b_level", 0.2f}, {"b_octave", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 0.6f}, {"env1_s", 0.3f}, {"env1_r", 0.2f}, {"f1_cutoff", 1800.0f}, {"f1_env", 0.45f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.4f}, {"b_engine", 13.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 130.0f},
    {"a_morph", 0.15f}, {"a_level", 0.62f}, {"b_engine", 13.0f}, {"b_morph", 0.1f}, {"b_level", 0.15f}, {"env1_a", 0.006f}, {"env1_d", 2.0f}, {"env1_s", 0.15f}, {"env1_r", 0.6f}, {"f1_cutoff", 2000.0f}, {"env1_vel", 0.5f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.24f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.6f}, {"fx_rev_pre", 18.0f},
    {"a_morph", 0.2f}, {"a_level", 0.6f}, {"b_engine", 14.0f}, {"b_morph", 0.4f}, {"b_level", 0.25f}, {"env1_a", 0.001f}, {"env1_d", 0.5f}, {"env1_s", 0.0f}, {"env1_r", 0.2f}, {"f1_cutoff", 1600.0f}, {"f1_env", 0.5f}, {"env2_d", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f},
    {"a_morph", 0.6f}, {"a_level", 0.65f}, {"b_morph", 0.14f}, {"b_level", 0.15f}, {"b_octave", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.35f}, {"env1_s", 0.0f}, {"env1_r", 0.12f}, {"f1_cutoff", 4200.0f}, {"env3_d", 0.15f}, {"env3_s", 0.0f}, {"env1_vel", 0.5f}, {"b_fine", 6.0f},
    {"a_level", 0.5f}, {"b_level", 0.06f}, {"b_morph", 0.43f}, {"env3_a", 0.018f}, {"env3_d", 0.16f}, {"env3_s", 0.0f}, {"f1_cutoff", 1250.0f}, {"f1_env", 0.36f}, {"env2_a", 0.001f}, {"env2_d", 0.08f}, {"env2_s", 0.0f}, {"env1_a", 0.002f}, {"env1_d", 0.48f}, {"env1_s", 0.0f}, {"env1_r", 0.08f},
    {"a_ratio", 3.0f}, {"a_morph", 0.06f}, {"mm12_amt", 0.18f}, {"env2_d", 0.07f}, {"b_morph", 0.0f}, {"b_level", 0.3f}, {"env1_a", 0.001f}, {"env1_d", 0.55f}, {"env1_s", 0.0f}, {"env1_r", 0.18f}, {"f1_cutoff", 7500.0f},
    {"a_morph", 0.29f}, {"a_level", 0.65f}, {"b_morph", 0.14f}, {"b_level", 0.18f}, {"b_octave", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.3f}, {"env1_s", 0.0f}, {"env1_r", 0.14f}, {"f1_cutoff", 3600.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_dly_mix", 0.05f}, {"mm13_dst", 20.0f}, {"mm13_amt", 0.3f},
    {"a_morph", 0.45f}, {"b_morph", 0.43f}, {"b_level", 0.22f}, {"env1_a", 0.001f}, {"env1_d", 0.4f}, {"env1_s", 0.0f}, {"env1_r", 0.15f}, {"f1_cutoff", 2600.0f}, {"f1_env", 0.4f}, {"env2_d", 0.18f}, {"env3_d", 0.2f}, {"env3_s", 0.0f}, {"f1_res", 0.15f}, {"b_engine", 14.0f}, {"f1_key", 0.4f}, {"env1_vel", 0.5f},
    {"a_ratio", 1.0f}, {"a_morph", 0.07f}, {"mm12_amt", 0.14f}, {"b_morph", 0.0f}, {"b_level", 0.22f}, {"env1_a", 0.001f}, {"env1_d", 0.7f}, {"env1_s", 0.0f}, {"env1_r", 0.22f}, {"f1_cutoff", 6800.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.14f}, {"env1_vel", 0.55f}, {"fx_rev_pre", 20.0f},
    {"a_morph", 0.57f}, {"b_morph", 0.29f}, {"b_level", 0.2f}, {"env1_a", 0.001f}, {"env1_d", 0.32f}, {"env1_s", 0.0f}, {"env1_r", 0.12f}, {"f1_cutoff", 1400.0f}, {"f1_env", 0.55f}, {"f1_res", 0.3f}, {"env2_d", 0.14f}, {"env1_vel", 0.45f}, {"f1_key", 0.5f}, {"b_engine", 11.0f}, {"f1_drive", 0.15f},
    {"a_ratio", 2.0f}, {"a_morph", 0.04f}, {"mm12_amt", 0.0f}, {"env2_d", 1.5f}, {"b_morph", 0.0f}, {"b_level", 0.3f}, {"env1_a", 0.9f}, {"env1_r", 2.2f}, {"f1_cutoff", 7000.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.75f}, {"lfo3_rate", 0.12f}, {"fx_rev_pre", 40.0f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.43f}, {"b_level", 0.3f}, {"a_unison", 3.0f}, {"env1_a", 0.8f}, {"env1_r", 1.8f}, {"f1_cutoff", 1700.0f}, {"env2_a", 1.2f}, {"env2_d", 2.0f}, {"fx_mod_on", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.24f}, {"fx_rev_size", 0.65f}, {"f2_on", 1.0f}, {"f2_type", 0.0f}, {"f2_cutoff", 6000.0f}, {"a_width", 0.9f},
    {"a_morph", 0.35f}, {"b_engine", 5.0f}, {"b_morph", 0.4f}, {"b_level", 0.2f}, {"env1_a", 0.6f}, {"env1_r", 1.5f}, {"f1_cutoff", 3000.0f}, {"lfo1_rate", 0.25f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.22f}, {"fx_rev_type", 2.0f}, {"env1_vel", 0.3f}, {"fx_rev_pre", 30.0f}, {"fx_rev_size", 0.7f},
    {"a_morph", 0.35f}, {"b_morph", 0.29f}, {"b_level", 0.2f}, {"env1_a", 1.2f}, {"env1_r", 2.0f}, {"f1_cutoff", 4200.0f}, {"lfo1_shape", 6.0f}, {"lfo1_rate", 0.15f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.25f}, {"fx_rev_size", 0.7f}, {"fx_rev_damp", 0.5f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 90.0f}, {"fx_rev_pre", 30.0f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.6f}, {"b_level", 0.35f}, {"a_unison", 3.0f}, {"a_detune", 16.0f}, {"env1_a", 0.9f}, {"env1_r", 2.4f}, {"f1_cutoff", 1100.0f}, {"f1_env", 0.18f}, {"env2_a", 1.0f}, {"env2_d", 2.5f}, {"f2_cutoff", 120.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.28f}, {"fx_rev_size", 0.8f}, {"fx_rev_type", 2.0f}, {"fx_rev_pre", 35.0f},
    {"a_ratio", 1.0f}, {"a_morph", 0.035f}, {"mm12_amt", 0.0f}, {"env2_d", 1.2f}, {"b_morph", 0.14f}, {"b_level", 0.25f}, {"env1_a", 0.7f}, {"env1_r", 2.0f}, {"f1_cutoff", 6000.0f}, {"lfo1_rate", 0.18f}, {"lfo2_rate", 0.11f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.28f}, {"fx_rev_size", 0.65f},
    {"a_morph", 0.25f}, {"b_engine", 15.0f}, {"b_morph", 0.14f}, {"b_level", 0.15f}, {"b_octave", 1.0f}, {"env1_a", 1.2f}, {"env1_r", 2.5f}, {"f1_cutoff", 3800.0f}, {"lfo3_rate", 0.1f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.3f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 150.0f},
    {"a_morph", 0.29f}, {"a_level", 0.5f}, {"b_engine", 2.0f}, {"b_morph", 0.45f}, {"b_level", 0.3f}, {"env1_a", 0.7f}, {"env1_r", 1.6f}, {"f1_cutoff", 2400.0f}, {"lfo2_rate", 0.22f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.22f}, {"fx_rev_size", 0.6f}, {"fx_mod_depth", 0.4f},
    {"a_morph", 0.36f}, {"a_level", 0.55f}, {"b_morph", 0.57f}, {"b_level", 0.28f}, {"b_fine", -7.0f}, {"env1_a", 0.25f}, {"env1_s", 0.6f}, {"env1_r", 1.4f}, {"f1_cutoff", 1300.0f}, {"f1_res", 0.25f}, {"env2_d", 0.8f}, {"lfo1_rate", 0.12f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_fb", 0.6f}, {"mm13_dst", 20.0f}, {"mm13_amt", 0.3f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.18f}, {"fx_rev_size", 0.6f},
    {"a_ratio", 2.0f}, {"a_morph", 0.05f}, {"mm12_amt", 0.0f}, {"env2_a", 0.8f}, {"env2_d", 1.8f}, {"b_morph", 0.14f}, {"b_level", 0.3f}, {"b_octave", -1.0f}, {"env1_a", 1.0f}, {"env1_r", 2.0f}, {"f1_cutoff", 5200.0f}, {"lfo2_rate", 0.09f}, {"lfo2_shape", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.3f}, {"fx_rev_size", 0.75f}, {"fx_rev_pre", 25.0f}, {"env2_s", 0.3f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.29f}, {"b_level", 0.35f}, {"b_octave", 1.0f}, {"env1_a", 0.35f}, {"env1_r", 1.1f}, {"f1_cutoff", 2600.0f}, {"f2_cutoff", 160.0f}, {"lfo1_rate", 5.0f}, {"lfo1_fade", 0.9f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.22f}, {"f2_res", 0.2f}, {"fx_rev_size", 0.6f},
    {"a_morph", 0.29f}, {"a_level", 0.6f}, {"b_morph", 0.29f}, {"b_level", 0.3f}, {"a_unison", 3.0f}, {"env1_a", 0.004f}, {"env1_d", 0.28f}, {"env1_s", 0.0f}, {"env1_r", 0.14f}, {"f1_cutoff", 1700.0f}, {"f1_env", 0.45f}, {"env2_d", 0.16f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 180.0f}, {"env3_d", 0.05f}, {"env3_s", 0.0f},
    {"a_level", 0.55f}, {"b_morph", 0.29f}, {"b_level", 0.35f}, {"b_octave", 1.0f}, {"a_unison", 3.0f}, {"a_detune", 15.0f}, {"env1_a", 0.06f}, {"env1_r", 0.35f}, {"f1_cutoff", 3000.0f}, {"fx_mod_on", 1.0f}, {"fx_mod_type", 3.0f}, {"mm14_dst", 28.0f}, {"mm14_amt", 0.3f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 140.0f},
    {"a_morph", 0.45f}, {"b_engine", 12.0f}, {"b_morph", 0.4f}, {"b_level", 0.2f}, {"b_octave", -1.0f}, {"env1_a", 0.18f}, {"env1_r", 0.5f}, {"f1_cutoff", 2100.0f}, {"lfo1_rate", 5.2f}, {"lfo1_fade", 0.6f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 60.0f}, {"env1_vel", 0.4f}, {"f1_res", 0.15f}, {"f1_key", 0.4f}, {"fx_sat_on", 1.0f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.43f}, {"b_level", 0.25f}, {"env1_a", 0.4f}, {"env1_r", 1.2f}, {"f1_cutoff", 1500.0f}, {"env2_a", 0.6f}, {"env2_d", 1.4f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.2f}, {"fx_rev_type", 2.0f}, {"env3_d", 0.15f}, {"env3_s", 0.0f}, {"fx_rev_size", 0.65f},
    {"a_morph", 0.4f}, {"b_engine", 15.0f}, {"b_morph", 0.2f}, {"b_level", 0.2f}, {"b_octave", 1.0f}, {"env1_a", 0.6f}, {"env1_r", 1.6f}, {"f1_cutoff", 3200.0f}, {"lfo3_rate", 0.14f}, {"lfo3_mono", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.26f}, {"fx_rev_size", 0.7f}, {"fx_rev_pre", 30.0f}, {"env1_vel", 0.3f}, {"f1_key", 0.3f}, {"fx_rev_damp", 0.5f},
    {"a_level", 0.6f}, {"b_morph", 0.29f}, {"b_level", 0.45f}, {"env1_a", 0.015f}, {"env1_d", 0.45f}, {"env1_s", 0.6f}, {"env1_r", 0.12f}, {"f1_cutoff", 900.0f}, {"f1_env", 0.6f}, {"f1_res", 0.15f}, {"env2_a", 0.02f}, {"env2_d", 0.25f}, {"mm14_amt", 0.2f}, {"f2_cutoff", 110.0f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.29f}, {"b_level", 0.45f}, {"b_octave", -1.0f}, {"a_unison", 3.0f}, {"a_detune", 10.0f}, {"env1_a", 0.18f}, {"env1_s", 0.85f}, {"env1_r", 0.7f}, {"f1_cutoff", 850.0f}, {"f1_env", 0.48f}, {"f1_res", 0.12f}, {"env2_a", 0.3f}, {"env2_d", 1.1f}, {"f2_cutoff", 70.0f}, {"lfo1_rate", 5.0f}, {"lfo1_fade", 1.2f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.24f}, {"fx_rev_type", 2.0f}, {"fx_rev_size", 0.7f}, {"fx_rev_pre", 30.0f}, {"f1_key", 0.3f},
    {"a_morph", 0.43f}, {"a_level", 0.6f}, {"b_morph", 0.29f}, {"b_level", 0.45f}, {"env1_a", 0.01f}, {"env1_d", 0.35f}, {"env1_s", 0.55f}, {"env1_r", 0.12f}, {"f1_cutoff", 1100.0f}, {"f1_env", 0.55f}, {"env2_d", 0.28f}, {"f2_cutoff", 150.0f}, {"f1_key", 0.35f},
    {"a_level", 0.6f}, {"b_morph", 0.3f}, {"b_level", 0.38f}, {"env1_a", 0.06f}, {"env1_r", 0.3f}, {"f1_cutoff", 800.0f}, {"f1_env", 0.42f}, {"env2_a", 0.08f}, {"env2_d", 0.6f}, {"fx_rev_on", 1.0f}, {"fx_rev_mix", 0.16f}, {"fx_rev_type", 1.0f}, {"f2_cutoff", 95.0f}, {"f1_key", 0.3f},
    {"a_morph", 0.29f}, {"a_level", 0.55f}, {"b_morph", 0.5f}, {"b_level", 0.3f}, {"env1_a", 0.01f}, {"env1_s", 0.6f}, {"env1_r", 0.4f}, {"f1_cutoff", 2100.0f}, {"f1_env", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.4f}, {"fx_mod_mix", 0.25f}, {"f1_key", 0.45f}, {"fx_mod_rate", 0.3f}, {"fx_comp_on", 1.0f}, {"fx_comp_amt", 0.3f},
    {"a_morph", 0.57f}, {"a_level", 0.6f}, {"b_morph", 0.43f}, {"b_level", 0.25f}, {"env1_a", 0.002f}, {"env1_d", 0.5f}, {"env1_s", 0.35f}, {"env1_r", 0.18f}, {"f1_cutoff", 2000.0f}, {"f1_env", 0.45f}, {"f1_res", 0.2f}, {"env2_d", 0.25f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.35f}, {"fx_mod_mix", 0.3f}, {"b_engine", 13.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"f2_cutoff", 150.0f},
    {"a_ratio", 1.0f}, {"a_morph", 0.05f}, {"mm12_amt", 0.0f}, {"b_morph", 0.0f}, {"b_level", 0.28f}, {"env1_a", 0.02f}, {"env1_r", 0.6f}, {"f1_cutoff", 4800.0f}, {"mm14_dst", 10.0f}, {"mm14_amt", 0.12f}, {"fx_mod_on", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 2.0f}, {"fx_dly_mix", 0.1f},
    {"a_morph", 0.45f}, {"a_level", 0.6f}, {"b_morph", 0.29f}, {"b_level", 0.3f}, {"env1_a", 0.004f}, {"env1_d", 0.5f}, {"env1_s", 0.45f}, {"env1_r", 0.2f}, {"f1_cutoff", 1300.0f}, {"f1_env", 0.5f}, {"f1_res", 0.2f}, {"sub_level", 0.2f}, {"f2_cutoff", 110.0f}, {"f1_key", 0.4f}, {"f2_res", 0.15f},
    {"a_morph", 0.5f}, {"a_level", 0.6f}, {"b_morph", 0.14f}, {"b_level", 0.2f}, {"env1_a", 0.01f}, {"env1_d", 0.8f}, {"env1_s", 0.5f}, {"env1_r", 0.5f}, {"f1_cutoff", 3800.0f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 2.0f}, {"fx_sat_drive", 0.2f}, {"fx_sat_mix", 0.25f}, {"mm13_dst", 22.0f}, {"mm13_amt", 0.3f}, {"b_engine", 11.0f},
    {"a_ratio", 1.5f}, {"a_morph", 0.08f}, {"mm12_amt", 0.0f}, {"env2_d", 0.8f}, {"b_morph", 0.0f}, {"b_level", 0.15f}, {"env1_a", 0.3f}, {"env1_r", 1.2f}, {"f1_cutoff", 5000.0f}, {"lfo1_rate", 0.3f}, {"mm14_dst", 7.0f}, {"mm14_amt", 0.2f}, {"fx_mod_on", 1.0f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 1.0f},
    {"a_ratio", 1.0f}, {"a_morph", 0.05f}, {"mm12_amt", 0.12f}, {"b_morph", 0.0f}, {"b_level", 0.4f}, {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_r", 0.1f}, {"f1_cutoff", 2200.0f}, {"voice_mode", 1.0f}, {"glide", 0.04f}, {"f1_key", 0.3f},
    {"a_morph", 0.29f}, {"b_morph", 0.0f}, {"b_level", 0.35f}, {"b_octave", -1.0f}, {"env1_a", 0.002f}, {"env1_s", 0.7f}, {"env1_r", 0.08f}, {"f1_cutoff", 600.0f}, {"f1_env", 0.45f}, {"f1_res", 0.22f}, {"voice_mode", 1.0f}, {"glide", 0.03f}, {"f1_drive", 0.2f},
};

// All routes in one pool, three floats each, again one source line per sound in the order of
// kRows. The first two columns hold whole numbers stored as floats and the third a small signed
// number, from -0.16 to 0.36. The triples reach fromTemplate as they stand, so the column order
// must be the one that function expects. Lines hold between one and four routes; inserting one
// shifts firstRoute for all later rows, just as an insertion in kOverrides shifts firstOverride.
// The inner size of 3 is part of the type and lets pointer arithmetic step by whole routes.
constexpr float kRoutes[][3] = {
    {4.0f, 6.0f, 0.18f}, {5.0f, 7.0f, 0.11f}, {5.0f, 5.0f, 0.035f}, {7.0f, 10.0f, 0.08f},
    {4.0f, 6.0f, 0.22f}, {7.0f, 4.0f, 0.05f}, {10.0f, 10.0f, -0.08f},
    {4.0f, 4.0f, 0.16f}, {5.0f, 7.0f, 0.14f}, {3.0f, 4.0f, 0.1f}, {11.0f, 5.0f, 0.06f},
    {4.0f, 10.0f, 0.12f}, {2.0f, 12.0f, 0.1f}, {9.0f, 20.0f, 0.25f},
    {4.0f, 4.0f, 0.2f}, {4.0f, 7.0f, -0.12f}, {2.0f, 10.0f, 0.1f}, {7.0f, 5.0f, 0.06f},
    {4.0f, 6.0f, 0.2f}, {5.0f, 14.0f, 0.3f}, {11.0f, 14.0f, 0.15f},
    {4.0f, 5.0f, 0.2f}, {11.0f, 10.0f, 0.06f},
    {4.0f, 4.0f, 0.12f}, {7.0f, 4.0f, 0.06f}, {8.0f, 4.0f, 0.05f},
    {4.0f, 10.0f, 0.14f}, {2.0f, 4.0f, 0.08f}, {11.0f, 4.0f, 0.05f},
    {4.0f, 6.0f, 0.16f}, {5.0f, 7.0f, 0.14f}, {4.0f, 4.0f, 0.06f}, {8.0f, 5.0f, 0.08f},
    {4.0f, 10.0f, 0.13f}, {11.0f, 5.0f, 0.08f}, {8.0f, 7.0f, 0.1f},
    {4.0f, 10.0f, 0.1f}, {8.0f, 7.0f, 0.12f},
    {4.0f, 4.0f, 0.18f}, {10.0f, 4.0f, 0.08f},
    {4.0f, 4.0f, 0.05f}, {4.0f, 6.0f, 0.12f}, {9.0f, 7.0f, 0.1f},
    {4.0f, 6.0f, 0.2f}, {5.0f, 7.0f, -0.16f}, {5.0f, 4.0f, 0.09f}, {11.0f, 5.0f, 0.06f},
    {4.0f, 10.0f, 0.12f}, {8.0f, 9.0f, 0.1f}, {11.0f, 1.0f, 0.002f},
    {7.0f, 4.0f, 0.045f}, {10.0f, 10.0f, -0.12f},
    {3.0f, 7.0f, 0.18f}, {7.0f, 5.0f, 0.05f}, {11.0f, 10.0f, 0.04f},
    {3.0f, 7.0f, 0.15f}, {7.0f, 7.0f, 0.12f},
    {7.0f, 4.0f, 0.06f}, {10.0f, 10.0f, -0.1f},
    {3.0f, 4.0f, 0.12f}, {10.0f, 7.0f, -0.08f},
    {7.0f, 4.0f, 0.09f}, {7.0f, 10.0f, 0.12f},
    {7.0f, 4.0f, 0.07f}, {10.0f, 10.0f, -0.06f},
    {3.0f, 7.0f, 0.2f}, {11.0f, 4.0f, 0.04f},
    {7.0f, 4.0f, 0.08f}, {10.0f, 10.0f, -0.08f},
    {7.0f, 10.0f, 0.1f}, {2.0f, 7.0f, 0.08f}, {8.0f, 10.0f, 0.08f},
    {2.0f, 4.0f, 0.1f}, {8.0f, 7.0f, 0.08f},
    {7.0f, 4.0f, 0.05f}, {11.0f, 10.0f, 0.04f}, {7.0f, 7.0f, 0.06f},
    {2.0f, 7.0f, 0.12f}, {10.0f, 10.0f, 0.06f},
    {3.0f, 4.0f, 0.2f}, {7.0f, 4.0f, 0.06f},
    {3.0f, 7.0f, 0.27f}, {7.0f, 10.0f, 0.13f},
    {7.0f, 4.0f, 0.06f}, {11.0f, 4.0f, 0.02f}, {10.0f, 10.0f, -0.05f},
    {11.0f, 14.0f, 0.2f}, {7.0f, 5.0f, 0.08f},
    {3.0f, 7.0f, 0.15f}, {2.0f, 10.0f, 0.1f},
    {7.0f, 4.0f, 0.06f}, {10.0f, 10.0f, -0.06f},
    {2.0f, 4.0f, 0.15f}, {7.0f, 7.0f, 0.1f}, {11.0f, 10.0f, 0.05f},
    {6.0f, 4.0f, 0.02f}, {8.0f, 7.0f, 0.15f},
    {4.0f, 10.0f, 0.05f}, {2.0f, 7.0f, 0.1f}, {8.0f, 10.0f, 0.1f},
    {4.0f, 4.0f, 0.08f}, {8.0f, 7.0f, 0.1f}, {9.0f, 5.0f, 0.15f},
    {4.0f, 4.0f, 0.14f}, {9.0f, 4.0f, 0.36f},
    {8.0f, 11.0f, 0.12f}, {2.0f, 7.0f, 0.1f},
    {4.0f, 4.0f, 0.03f}, {5.0f, 7.0f, 0.08f}, {4.0f, 14.0f, 0.12f}, {8.0f, 4.0f, 0.03f},
    {6.0f, 5.0f, 0.1f}, {9.0f, 7.0f, 0.15f},
    {5.0f, 5.0f, 0.1f}, {8.0f, 7.0f, 0.1f}, {10.0f, 10.0f, 0.05f},
    {4.0f, 10.0f, 0.08f}, {8.0f, 20.0f, 0.2f},
    {5.0f, 4.0f, 0.04f}, {8.0f, 7.0f, 0.1f},
    {4.0f, 1.0f, 0.0018f}, {8.0f, 7.0f, 0.1f},
    {7.0f, 10.0f, 0.14f}, {3.0f, 9.0f, 0.06f},
    {7.0f, 10.0f, 0.08f},
    {4.0f, 1.0f, 0.002f}, {8.0f, 10.0f, 0.08f}, {10.0f, 10.0f, 0.05f},
    {2.0f, 7.0f, 0.12f}, {3.0f, 9.0f, 0.08f}, {8.0f, 10.0f, 0.06f},
    {6.0f, 7.0f, 0.1f}, {9.0f, 5.0f, 0.1f}, {8.0f, 10.0f, 0.08f},
    {7.0f, 10.0f, 0.12f}, {7.0f, 7.0f, 0.1f},
    {4.0f, 1.0f, 0.0025f}, {8.0f, 10.0f, 0.1f}, {2.0f, 7.0f, 0.1f},
    {7.0f, 10.0f, 0.14f}, {2.0f, 4.0f, 0.1f}, {2.0f, 11.0f, 0.1f},
    {7.0f, 10.0f, 0.1f}, {8.0f, 10.0f, 0.08f},
    {7.0f, 10.0f, 0.1f}, {10.0f, 4.0f, 0.05f},
    {7.0f, 10.0f, 0.12f}, {8.0f, 7.0f, 0.1f},
    {7.0f, 4.0f, 0.05f}, {10.0f, 10.0f, -0.05f},
    {7.0f, 10.0f, 0.12f}, {7.0f, 4.0f, 0.05f},
    {7.0f, 4.0f, 0.1f}, {2.0f, 4.0f, 0.08f},
    {4.0f, 4.0f, 0.04f}, {10.0f, 4.0f, 0.04f},
    {7.0f, 4.0f, 0.06f}, {10.0f, 10.0f, 0.05f},
    {10.0f, 4.0f, 0.06f}, {2.0f, 4.0f, 0.12f},
};

// The 64 sounds, grouped by their sound label, in the order in which both roundTwoRecipes and
// roundTwoTable deliver them. The four numbers at the end are firstOverride, overrideCount,
// firstRoute and routeCount. The slices are contiguous: a row's start plus its count equals the
// next row's start, as in 269 + 18 = 287 for overrides and 50 + 2 = 52 for routes. That sum is the
// quickest check after an edit. Moving a row means either moving its pool lines and renumbering,
// or leaving the pools alone and carrying its four numbers along.
constexpr Row kRows[] = {
    {"Velvet Turnstile", "RHYTHMIC", "deep house / neo soul",
     "Rounded pulse chords breathe against a twice-as-fast harmonic flicker; wheel opens the body.",
     Kind::Classic, {62.0f, 43.0f, 44.0f, 28.0f}, 0, 18, 0, 4},
    {"Afterimage Club", "RHYTHMIC", "garage / electronica",
     "A clipped FM garage stab gated on sixteenths, with a pulse shadow and a dotted echo.",
     Kind::Fm, {68.0f, 51.0f, 42.0f, 34.0f}, 18, 19, 4, 3},
    {"Paper Satellites", "RHYTHMIC", "IDM / leftfield pop",
     "Additive partials skip between sixteenth-note steps while a saw shadow answers in triplets.",
     Kind::Harmonix, {73.0f, 46.0f, 55.0f, 22.0f}, 37, 12, 7, 4},
    {"Undercurrent 909", "RHYTHMIC", "dub techno",
     "A dub chord stab sinks into a long filtered echo and a dark plate; the filter breathes on a slow bar cycle.",
     Kind::Classic, {58.0f, 57.0f, 39.0f, 61.0f}, 49, 23, 11, 3},
    {"Apricot Circuit", "RHYTHMIC", "electro / synthpop",
     "Bright electro pulses flip between two waveshapes on eighths, with a sync shadow a fifth above.",
     Kind::Classic, {66.0f, 48.0f, 57.0f, 18.0f}, 72, 13, 14, 4},
    {"Little Halos", "RHYTHMIC", "R&B / downtempo",
     "Soft FM halos pulse in quarter-note waves, drift across the speakers and repeat in a quiet echo.",
     Kind::Fm, {56.0f, 49.0f, 47.0f, 45.0f}, 85, 18, 18, 3},
    {"Switchblade Silk", "RHYTHMIC", "UK bass / future garage",
     "A jittery digital stab with a random-step timbre; the wheel pushes it into a chorused smear.",
     Kind::Digital, {76.0f, 42.0f, 43.0f, 32.0f}, 103, 16, 21, 2},
    {"Sundial Steps", "RHYTHMIC", "organic house",
     "Warm additive chords step through a triplet harmonic pattern into a soft wooden room.",
     Kind::Harmonix, {64.0f, 50.0f, 48.0f, 38.0f}, 119, 16, 23, 3},
    {"Parallel Lines", "RHYTHMIC", "minimal / broken beat",
     "A minimal pulse figure whose filter steps on a random sixteenth pattern over a steady sub octave.",
     Kind::Classic, {70.0f, 44.0f, 52.0f, 24.0f}, 135, 17, 26, 3},
    {"Porchlight Shuffle", "RHYTHMIC", "soulful house / garage",
     "Vowel chords shuffle in swung triplets while the upper voice answers; a soulful garage organ.",
     Kind::Formant, {63.0f, 50.0f, 46.0f, 41.0f}, 152, 18, 29, 4},
    {"Amber Triskaly", "RHYTHMIC", "cinematic / IDM",
     "A tense saw figure ticks through a triplet filter pattern and random harmonic accents.",
     Kind::Classic, {60.0f, 54.0f, 41.0f, 29.0f}, 170, 14, 33, 3},
    {"Rooftop Current", "RHYTHMIC", "disco / nu jazz",
     "Disco chords with a chorused pulse strut on a quarter-note filter swing; pressure adds shine.",
     Kind::Classic, {61.0f, 47.0f, 56.0f, 36.0f}, 184, 20, 36, 2},
    {"Prism Postal", "RHYTHMIC", "electronica / synthwave",
     "An evolving resonant saw sequence sweeps its formant peak on half notes into an eighth-note echo.",
     Kind::Evolve, {67.0f, 46.0f, 49.0f, 43.0f}, 204, 17, 38, 2},
    {"Melted Metronome", "RHYTHMIC", "ambient / halftime",
     "A slowed FM pulse melts into a wide plate while a lazy half-note wobble bends its tone.",
     Kind::Fm, {57.0f, 48.0f, 45.0f, 55.0f}, 221, 18, 40, 3},
    {"Dovetail Engine", "RHYTHMIC", "experimental pop / jazztronica",
     "Interlocking vowel and pulse figures trade places on dotted rhythms, nudged by random accents.",
     Kind::Formant, {72.0f, 45.0f, 51.0f, 31.0f}, 239, 14, 43, 4},
    {"Low Orbit Radio", "RHYTHMIC", "trip hop / downtempo",
     "A dusty gritty loop chord flutters through a sample-and-hold filter like a distant radio.",
     Kind::Grit, {59.0f, 38.0f, 47.0f, 35.0f}, 253, 16, 47, 3},
    {"Satin Ledger", "KEYS", "neo soul / R&B",
     "A soft fundamental remains after a brief harmonic tine strike; pressure reveals body rather than extra reverb.",
     Kind::Fm, {39.0f, 49.0f, 47.0f, 27.0f}, 269, 18, 50, 2},
    {"Cocoa Marquetry", "KEYS", "lofi / jazz",
     "Warm additive keys with a woody inlay; each note leans a little differently in a small dark room.",
     Kind::Harmonix, {33.0f, 46.0f, 44.0f, 32.0f}, 287, 16, 52, 3},
    {"Balcony Breakfast", "KEYS", "indie pop / soul",
     "Friendly breakfast keys: a rounded triangle with a bright pulse attack that fades as the note settles.",
     Kind::Classic, {42.0f, 43.0f, 56.0f, 26.0f}, 303, 18, 55, 2},
    {"Pearl District", "KEYS", "R&B / dream pop",
     "A glassy FM piano drifts in a chorus haze and a soft plate; velocity brightens the tine.",
     Kind::Fm, {46.0f, 50.0f, 42.0f, 39.0f}, 321, 15, 57, 2},
    {"Apron Strings", "KEYS", "folk pop / soundtrack",
     "Hand-stitched additive keys with a folky reed shadow that blooms on the attack and settles.",
     Kind::Harmonix, {37.0f, 48.0f, 53.0f, 23.0f}, 336, 16, 59, 2},
    {"Chrome Honey", "KEYS", "funk / disco",
     "A funky FM clav bite whose index jumps with every hard hit; pressure adds body, not vibrato.",
     Kind::Fm, {44.0f, 53.0f, 46.0f, 17.0f}, 352, 19, 61, 2},
    {"Daydream Index", "KEYS", "ambient pop / neo soul",
     "A dreamy FM piano with a quiet sine floor; velocity opens the tone and the plate lingers.",
     Kind::Fm, {31.0f, 48.0f, 51.0f, 37.0f}, 371, 17, 63, 2},
    {"Wicker Voltage", "KEYS", "afro soul / broken beat",
     "Dry vowel-toned keys with a percussive reed click for broken-beat comping.",
     Kind::Formant, {36.0f, 45.0f, 49.0f, 20.0f}, 388, 14, 65, 2},
    {"Lucent Receipt", "KEYS", "garage / future soul",
     "A clean FM electric piano with a dry tine snap and a soft plate behind it.",
     Kind::Fm, {41.0f, 49.0f, 43.0f, 29.0f}, 402, 14, 67, 2},
    {"Four AM Linen", "KEYS", "jazz / chillout",
     "Late-night saw keys in a slow chorus; the tone softens as the chord sustains.",
     Kind::Classic, {48.0f, 47.0f, 45.0f, 34.0f}, 416, 15, 69, 3},
    {"Lacquer Letters", "KEYS", "synthpop / house",
     "A glossy pulse key stab with a chorus lacquer and a quick filter snap.",
     Kind::Classic, {38.0f, 55.0f, 48.0f, 25.0f}, 431, 17, 72, 2},
    {"Museum Felt", "KEYS", "cinematic / modern classical",
     "Felted additive piano tones that sound a touch different each time; a soft hall gathers them.",
     Kind::Harmonix, {32.0f, 44.0f, 46.0f, 42.0f}, 448, 16, 74, 3},
    {"Saffron String", "PLUCK", "organic house / afrobeat",
     "A nylon-like saw pluck with a soft pluck-table attack, dry but for a dotted echo.",
     Kind::Classic, {35.0f, 46.0f, 57.0f, 28.0f}, 464, 14, 77, 2},
    {"Pollen Geometry", "PLUCK", "IDM / pop",
     "A geometric additive pluck whose harmonics snap shut, tuned for tight pop patterns.",
     Kind::Harmonix, {43.0f, 47.0f, 53.0f, 21.0f}, 478, 14, 79, 2},
    {"Suede Pizzicato", "PLUCK", "chamber pop / R&B",
     "A warm saw string closes quickly while a delayed pulse shoulder gives the pluck some elastic body.",
     Kind::DualAnalog, {34.0f, 45.0f, 48.0f, 31.0f}, 492, 15, 81, 2},
    {"Teak Harmonics", "PLUCK", "neo soul / acoustic electronica",
     "A woody FM pluck over a soft sine floor; velocity adds the tine and each note varies slightly.",
     Kind::Fm, {29.0f, 50.0f, 42.0f, 24.0f}, 507, 11, 83, 3},
    {"Pixel Orchard", "PLUCK", "future bass / melodic trap",
     "A bitcrushed digital pluck with a stepped shimmer; the wheel throws it into a triplet echo.",
     Kind::Digital, {41.0f, 38.0f, 45.0f, 36.0f}, 518, 15, 86, 2},
    {"Velour Compass", "PLUCK", "house / indie dance",
     "A plush additive house pluck with a pulse shadow that fades as it decays.",
     Kind::Harmonix, {36.0f, 51.0f, 48.0f, 26.0f}, 533, 16, 88, 2},
    {"Silver Acorn", "PLUCK", "jazz / downtempo",
     "A rounded FM pluck like a felt mallet on wood, in a soft plate.",
     Kind::Fm, {31.0f, 48.0f, 52.0f, 33.0f}, 549, 14, 90, 2},
    {"Origami Spring", "PLUCK", "experimental pop / UK garage",
     "A springy folded pluck: a narrow pulse that opens and bounces shut with a random shade per note.",
     Kind::Classic, {39.0f, 52.0f, 44.0f, 29.0f}, 563, 15, 92, 3},
    {"Morrow Glass", "PAD", "ambient / R&B",
     "A slow FM glass pad that lingers in a wide plate; aftertouch thickens the halo.",
     Kind::Fm, {43.0f, 47.0f, 48.0f, 48.0f}, 578, 14, 95, 2},
    {"Opal Causeway", "PAD", "cinematic / dream pop",
     "An opal saw pad whose upper voice swells in slowly, shimmering in a gentle chorus.",
     Kind::Classic, {48.0f, 45.0f, 53.0f, 44.0f}, 592, 18, 97, 3},
    {"Mercy Architecture", "PAD", "gospel / soul",
     "A gospel choir of additive partials that swells in a warm hall; a slow drift keeps it alive.",
     Kind::Harmonix, {37.0f, 46.0f, 49.0f, 39.0f}, 610, 14, 100, 3},
    {"Cobalt Hourglass", "PAD", "downtempo / soundtrack",
     "An evolving resonant pad whose peak wanders like sand through an hourglass.",
     Kind::Evolve, {52.0f, 42.0f, 46.0f, 47.0f}, 624, 16, 103, 2},
    {"Cinema of Rain", "PAD", "cinematic / synthwave",
     "A dark synthwave pad falling like rain; the high-pass opens with pressure and the hall stays long.",
     Kind::DualAnalog, {45.0f, 48.0f, 54.0f, 42.0f}, 640, 18, 105, 2},
    {"Terrace Aurora", "PAD", "ambient jazz / future soul",
     "A soft FM pad for jazz chords, breathing with slow LFO currents under a wide plate.",
     Kind::Fm, {40.0f, 49.0f, 45.0f, 51.0f}, 658, 14, 107, 4},
    {"Quiet Observatory", "PAD", "ambient / modern classical",
     "A still additive pad with a faint slow shimmer, like starlight through an observatory dome.",
     Kind::Harmonix, {35.0f, 44.0f, 51.0f, 46.0f}, 672, 14, 111, 2},
    {"Sunroom Choir", "PAD", "indie / cinematic soul",
     "A sunny choir pad with a soft vowel layer that sways in a slow chorus.",
     Kind::Classic, {46.0f, 43.0f, 48.0f, 37.0f}, 686, 15, 113, 3},
    {"Midnight Espalier", "PAD", "dub / deep house",
     "A dub-soaked deep pad whose chord echoes in long dotted repeats; the wheel pushes more into the echo.",
     Kind::Classic, {54.0f, 47.0f, 42.0f, 54.0f}, 701, 20, 116, 2},
    {"Velvet Parallax", "PAD", "post rock / electronica",
     "A post-rock FM swell with a bowed sine floor; a slow current moves the upper harmonics.",
     Kind::Fm, {49.0f, 48.0f, 52.0f, 41.0f}, 721, 18, 118, 2},
    {"Gilded Chamber", "STRINGS", "cinematic / soul",
     "A gilded analog string section with a slow ensemble and a singing upper octave.",
     Kind::DualAnalog, {42.0f, 45.0f, 55.0f, 33.0f}, 739, 17, 120, 2},
    {"Velour Spiccato", "STRINGS", "cinematic / chamber pop",
     "Short bowed strings that spit a quick spiccato bite and fall silent.",
     Kind::Classic, {30.0f, 46.0f, 52.0f, 27.0f}, 756, 17, 122, 2},
    {"Arcade Orchestra", "STRINGS", "disco / synthpop",
     "Disco arcade strings in a phaser glow; pressure thickens the phasing.",
     Kind::Classic, {55.0f, 47.0f, 57.0f, 22.0f}, 773, 16, 124, 1},
    {"Cello Postscript", "STRINGS", "modern classical / R&B",
     "A solo additive cello with a slow bowed vibrato and a dark reed undertone.",
     Kind::Harmonix, {36.0f, 45.0f, 44.0f, 31.0f}, 789, 17, 125, 3},
    {"Rosin Bloom", "STRINGS", "cinematic / dream pop",
     "Strings bloom out of a rosin scrape while a hall opens behind; pressure opens the filter.",
     Kind::Classic, {43.0f, 49.0f, 49.0f, 38.0f}, 806, 15, 128, 3},
    {"Silkwood Cinema", "STRINGS", "soundtrack / ambient pop",
     "A soft additive string wash with a slow upper shimmer in a long plate.",
     Kind::Harmonix, {47.0f, 46.0f, 53.0f, 44.0f}, 821, 17, 131, 3},
    {"Aurum Avenue", "BRASS", "funk / soul",
     "Tight funk horns that bark on the attack; pressure opens the filter harder.",
     Kind::DualAnalog, {34.0f, 52.0f, 52.0f, 23.0f}, 838, 14, 134, 2},
    {"Copper Reverence", "BRASS", "cinematic / gospel",
     "A cinematic gospel brass choir: slow swell, rich low octave, late vibrato and a long hall.",
     Kind::DualAnalog, {41.0f, 46.0f, 43.0f, 34.0f}, 852, 26, 136, 3},
    {"Marigold Parade", "BRASS", "disco / house",
     "Bright party horns with a bouncy filter and a crisp attack for house stabs.",
     Kind::DualAnalog, {32.0f, 51.0f, 56.0f, 26.0f}, 878, 13, 139, 3},
    {"Blue Velvet Horns", "BRASS", "jazz / soundtrack",
     "Smoky jazz horns that swell softly into a small plate; velocity brightens the blow.",
     Kind::DualAnalog, {38.0f, 47.0f, 46.0f, 31.0f}, 891, 14, 142, 2},
    {"Sunday Circuitry", "POLY", "R&B / synthpop",
     "Smooth saw-and-pulse chords with a chorus sheen and a gentle velocity filter.",
     Kind::Classic, {39.0f, 47.0f, 51.0f, 30.0f}, 905, 16, 144, 2},
    {"Porcelain Disco", "POLY", "disco / indie dance",
     "Porcelain disco chords: a bright pulse stab through a chorus and a snappy filter.",
     Kind::Classic, {44.0f, 48.0f, 54.0f, 24.0f}, 921, 19, 146, 2},
    {"Moonstone Assembly", "POLY", "cinematic pop / electronica",
     "A cinematic FM chord with a chorused glow; pressure lifts the filter instead of the index.",
     Kind::Fm, {46.0f, 49.0f, 48.0f, 35.0f}, 940, 14, 148, 2},
    {"Tangerine Terrace", "POLY", "soul / nu disco",
     "Juicy analog chords for nu-disco: a pulse stab with a bouncy filter and a sub sine.",
     Kind::DualAnalog, {35.0f, 53.0f, 48.0f, 19.0f}, 954, 15, 150, 2},
    {"Folded Sunlight", "TEXTURE", "experimental soul / electronica",
     "Folded additive light that brightens as you dig in; the wheel pushes the saturator harder.",
     Kind::Harmonix, {44.0f, 51.0f, 47.0f, 33.0f}, 969, 16, 152, 2},
    {"Vowel Atelier", "TEXTURE", "future soul / ambient pop",
     "A vowel-like FM texture with a slow shimmer; pressure fades in the sine floor.",
     Kind::Fm, {51.0f, 48.0f, 49.0f, 37.0f}, 985, 15, 154, 2},
    {"Molasses Pocket", "BASS", "neo soul / funk",
     "A round FM bass with a sine floor and a soft thumb; velocity adds a bit of growl.",
     Kind::Fm, {28.0f, 50.0f, 41.0f, 12.0f}, 1000, 12, 156, 2},
    {"Honeycomb Metro", "BASS", "garage / house",
     "A garage saw bass that bounces off the filter, tight and clean.",
     Kind::Classic, {33.0f, 48.0f, 45.0f, 15.0f}, 1012, 13, 158, 2},
};

// Motion acts on the modulation effect and on LFO-driven slots only.
bool hasMotion(const tarnwick::ParamMap& m) {
    // The modulation effect alone is enough, so the slots need no look once it is on. The test
    // reads the switch and not the depth or mix, so an effect that is switched on with a small
    // depth still counts. Other effects, such as the one switched by fx_tape_on, play no part in
    // this decision.
    if (m.at("fx_mod_on") != 0.0f) return true;
    // Slots are numbered from 1 to 16 in the parameter names, so the loop starts at 1 and includes
    // 16. The map must hold the src key of all sixteen slots, used or not, because the lookup
    // supplies no default.
    for (int n = 1; n <= 16; ++n) {
        // Builds the shared front part of the slot's three keys: for n = 12 it is "mm12_", which
        // then gives mm12_src, mm12_dst and mm12_amt.
        const std::string p = "mm" + std::to_string(n) + "_";
        // Read once because the range test below needs it twice. The source number is kept as a
        // float in the map, like the other parameters.
        const float src = m.at(p + "src");
        // Sources 4, 5 and 6 are the LFOs; the range includes both ends, so 3 and 7 fail. A slot
        // must also have a destination and an amount other than 0, since a slot with either at 0
        // moves nothing: source 4, destination 6 and amount 0.18 counts, while the same slot with
        // amount 0 does not. The amount is compared with 0 and not tested for being positive,
        // because a negative amount such as -0.12 modulates just as well. LFO settings like
        // lfo1_rate are not consulted: an LFO that feeds no slot is not motion.
        if (src >= 4.0f && src <= 6.0f && m.at(p + "dst") != 0.0f && m.at(p + "amt") != 0.0f) return true;
    }
    // Reached when the effect is off and none of the sixteen slots passed, which lets the caller
    // drop the Motion home.
    return false;
}

} // namespace

// Builds one complete recipe from loose parts, so it does not depend on the tables above and works
// for any slices a caller supplies. It sits outside the unnamed namespace, unlike hasMotion and
// build, and so has external linkage. The macros parameter is a reference to an array of exactly
// four floats, which makes the compiler reject any other length. Overrides and routes arrive as
// pointers that carry no length, so each count must match what its pointer really has behind it.
Recipe makeRoundTwoRecipe(const char* name, const char* sound, const char* genres, const char* description,
                          Kind kind, const float (&macros)[4], const Override* overrides, std::size_t overrideCount,
                          const float (*routes)[3], std::size_t routeCount) {
    // Filled member by member below. The order matters in two places: params must exist before the
    // homes are judged, and the homes must be copied before they are judged.
    Recipe r;
    r.name = name;
    r.sound = sound;
    r.genres = genres;
    r.description = description;
    // Expands the template with the overrides and routes into the full map. The two checks below
    // read this map and not the override list, because an effect or a slot can come from the
    // template without being mentioned in the row. Looking for fx_rev_on among the overrides, for
    // example, would miss a template that switches it on. The map therefore has to contain
    // fx_mod_on, fx_rev_on and fx_dly_on besides the slot keys.
    r.params = fromTemplate(kind, overrides, overrideCount, routes, routeCount);
    // Copies the values one by one, since a built-in array cannot be assigned as a whole. The
    // recipe gets its own four numbers, so setting one to 0 below leaves the constant table
    // untouched. Running this loop after the two checks would write the original homes back over
    // the zeros.
    for (int i = 0; i < 4; ++i) r.macros[i] = macros[i];
    // Without anything for Motion to act on, a home of 50 or less becomes 0, so that the knob does
    // not rest at a position that does nothing. The limit is inclusive: 50 becomes 0, whereas 51
    // stays 51 even when hasMotion returns false. With motion present the home is kept whatever
    // its value, for example 39. A table value above 50 is thus kept in both cases, and changing
    // one from 51 to 49 can make it vanish from the recipe.
    if (!hasMotion(r.params) && r.macros[0] <= 50.0f) r.macros[0] = 0.0f;
    // The same rule for Space, which needs reverb or delay. Both switches must be 0 before the
    // home is dropped, so one of them being on is enough to keep it. With both off, a home of 22
    // becomes 0 and one of 61 stays 61; with the delay on, 22 stays 22. As with the modulation
    // effect, the switches decide and not the mix, so a delay at a mix of 0.05 still keeps the
    // home. This check and the previous one touch different macros, so their order does not
    // matter.
    if (r.params.at("fx_rev_on") == 0.0f && r.params.at("fx_dly_on") == 0.0f && r.macros[3] <= 50.0f) r.macros[3] = 0.0f;
    // This and the next value are the same for all recipes made here, which is why a row has no
    // column for them. A caller that wants something else has to change the returned recipe.
    r.tailMode = 1;
    r.gateMs = 30.0f;
    return r;
}

namespace {
// Runs the builder over the whole table, in table order, so index i of the result belongs to
// kRows[i]. Each call expands a template and scans the resulting map, which is why the result is
// kept by roundTwoRecipes and not rebuilt on each request.
std::vector<Recipe> build() {
    std::vector<Recipe> out;
    // The final size is known, 64 here, so one allocation is enough and no recipe with its
    // parameter map has to be moved while the vector grows. std::size follows the table when rows
    // are added or removed.
    out.reserve(std::size(kRows));
    // The start offsets become pointers into the pools and the counts go along unchanged. For the
    // second row this passes kOverrides + 18 with 19 entries and kRoutes + 4 with 3 routes; adding
    // 4 to kRoutes skips four whole triples, that is twelve floats. The loop takes rows by
    // reference because the row's macros must be passed as a real array of four, and because a
    // copy would serve no purpose.
    for (const Row& row : kRows)
        out.push_back(makeRoundTwoRecipe(row.name, row.sound, row.genres, row.description, row.kind, row.macros,
                                         kOverrides + row.firstOverride, row.overrideCount,
                                         kRoutes + row.firstRoute, row.routeCount));
    // Returning the local by name lets the vector be moved or built in place, so the recipes are
    // not copied on the way out.
    return out;
}
} // namespace

// Gives the table in the form in which it was written, before any template is applied. It differs
// from roundTwoRecipes in two ways: there is no parameter map, and the macro homes are the stored
// ones. A row with a Space home of 18 shows 18 here even if the recipe built from it has 0.
// Callers comparing the two must allow for that at indexes 0 and 3.
std::vector<TableRow> roundTwoTable() {
    // A new vector on each call, owned by the caller, who can sort or trim it without affecting
    // the constants or later calls.
    std::vector<TableRow> rows;
    // Iterating by reference matters here: r stands for the element of kRows itself and not for a
    // temporary copy, so r.macros names storage that lasts for the whole program. The slices are
    // turned into pointers the same way as in build, with the count placed right behind its
    // pointer. The braces fill TableRow by position, so this list has to follow the order of its
    // members.
    for (const Row& r : kRows)
        rows.push_back({r.name, r.sound, r.genres, r.description, r.kind, kOverrides + r.firstOverride, r.overrideCount,
                        kRoutes + r.firstRoute, r.routeCount, r.macros});
    // The override and route pointers in the rows lead into the constexpr pools, so they stay
    // valid after this vector is gone.
    return rows;
}

// Hands out the built recipes by reference, so callers share one list and pay nothing for repeated
// calls. The list is const and does not change after it is built, which keeps references to its
// elements valid until the program shuts down. A caller that needs to alter a recipe must take a
// copy.
const std::vector<Recipe>& roundTwoRecipes() {
    // Built on the first call and not at program start, so the cost falls on the first caller, and
    // the order in which source files initialise their globals does not matter to this table
    // itself. The language guarantees that concurrent first calls wait for one build to finish. If
    // build() throws, the static counts as not initialised and the next call tries again.
    static const std::vector<Recipe> table = build();
    // Safe to keep as a reference, because the static outlives the call; binding it to a plain
    // vector variable would copy all 64 recipes.
    return table;
}

// Sixty-four values, as many as kRows has rows, running from -4.63 to 11.5. They are kept apart
// from the recipes: makeRoundTwoRecipe neither reads them nor stores them in params. The size is
// written out and does not follow kRows, so it has to be changed by hand with the table. Too many
// values would not compile, but too few would be filled up with 0 without a message. The double
// braces are for std::array and for the plain array inside it.
const std::array<float, 64> roundTwoTrimsDb{{
    -1.38f, 0.46f, 2.94f, 0.95f, 5.33f, -1.84f, 1.7f, 3.73f, 3.61f, 7.85f,
    1.8f, 4.86f, 7.08f, 0.14f, 5.5f, 3.39f, 4.47f, 9.72f, 3.81f, 4.02f,
    11.5f, 4.21f, 5.17f, 10.74f, 4.68f, 8.21f, 9.46f, 8.38f, 9.45f, 9.85f,
    9.53f, 5.35f, 8.59f, 4.08f, 5.46f, 8.77f, -1.89f, 4.3f, 2.5f, 3.55f,
    -1.44f, -2.37f, 0.54f, 5.68f, -4.63f, 0.17f, 5.05f, 11.29f, 5.29f, 4.21f,
    0.76f, 1.61f, 3.84f, 3.2f, 8.09f, 4.8f, 3.06f, 11.3f, -0.03f, 6.41f,
    3.24f, -0.05f, 6.82f, 9.09f,
}};

} // namespace review
} // namespace halvorin
