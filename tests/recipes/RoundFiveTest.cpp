/*
 * Checks the round-five sound table, and the recipes built from it, against literal expectations
 * kept in constant arrays. Rows are reached through row, recipeRow and listOf; built recipes come
 * from roundFiveRecipes and are compared with the engine's default map overlaid with the matching
 * row's list. Position p runs from 1 to 75 and recipe numbers are 664 + p, so the table, the
 * recipes and kHeaders must keep the same order. The expectations overlap: adding one override to
 * a row shifts that row's count in kHeaders, its key in kKeyRows, its family in kFamilies and the
 * grand total of 5343. The tests share only constants and the two read-only tables, so none relies
 * on another having run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Driver.h"
#include "engine/FXRack.h"
#include "engine/Headless.h"
#include "recipes/RecipeTables.h"
#include "recipes/Rounds.h"
#include "engine/Schema.h"
#include "engine/Synth.h"

using namespace halvorin::review;

namespace {

// Also the bound of kHeaders: an extra header fails to compile, while a forgotten one leaves a
// zero-filled entry with a null name that the header test then trips over.
constexpr int kSoundRows = 75;

// The length of a row's list, as a signed count.
int size(const SoundRow& r) { return static_cast<int>(r.count); }

// Takes a one-based position, so row(1) is element 0 and row(75) is element 74. The index is not
// checked here; callers must stay within 1 to kSoundRows. The result refers into the table rather
// than to a copy.
const SoundRow& row(int p) { return roundFiveTable()[p - 1]; }
// Maps a recipe number to its row: 665 becomes position 1 and element 0, 739 becomes position 75
// and element 74. Numbers outside 665 to 739 index beyond the table.
const SoundRow& recipeRow(int recipe) { return row(recipe - 664); }

// Turns a row's pairs into a map sorted by identifier, for lookups and per-key counting. A
// repeated identifier would collapse to its last value here, so duplicates have to be looked for
// in the raw pairs, as the byte order test does.
std::map<std::string, float> listOf(const SoundRow& r) {
    std::map<std::string, float> m;
    for (int i = 0; i < size(r); ++i) m[r.pairs[i].id] = r.pairs[i].value;
    return m;
}

// Expected header of one row. The description is left out, so the header test compares that text
// between recipe and table row instead.
struct Header {
    int recipe;
    const char* name;
    const char* sound;
    const char* genres;
    // Whole numbers, which a float holds exactly, so the tests can compare them with plain
    // equality.
    float macros[4];
    float gateMs;
    // Length of the row's override list including the closing fx_rev_on pair. Over all 75 headers
    // these add up to 5343.
    int count;
};

// The round in table order: names as the table's index gives them, the rest
// from each row's header line.
const Header kHeaders[kSoundRows] = {
    {665, "Wah Wah Hut", "KEYS", "funk hip-hop g-funk neo-soul",
     {50.0f, 55.0f, 50.0f, 40.0f}, 60.0f, 76},
    {666, "Hacienda", "KEYS", "house piano-house garage rave",
     {45.0f, 50.0f, 50.0f, 55.0f}, 90.0f, 68},
    {667, "Conant Gardens", "KEYS", "hip-hop lo-fi boom-bap soul",
     {55.0f, 45.0f, 45.0f, 45.0f}, 120.0f, 74},
    {668, "Kindergarten Radio", "KEYS", "lo-fi indie bedroom-pop chiptune",
     {50.0f, 50.0f, 55.0f, 45.0f}, 70.0f, 76},
    {669, "Marin Headlands", "KEYS", "electronica downtempo idm ambient-pop",
     {50.0f, 45.0f, 50.0f, 50.0f}, 90.0f, 63},
    {670, "Neon Bodega", "KEYS", "synthwave city-pop future-funk",
     {50.0f, 50.0f, 50.0f, 50.0f}, 80.0f, 62},
    {671, "Bowery Ballroom", "KEYS", "soul r&b indie blues",
     {55.0f, 50.0f, 50.0f, 45.0f}, 90.0f, 64},
    {672, "Felt Strip", "KEYS", "lo-fi neo-classical ambient-pop cinematic",
     {50.0f, 45.0f, 50.0f, 55.0f}, 100.0f, 68},
    {673, "Parlour Trick", "KEYS", "future-funk hyperpop electro",
     {50.0f, 50.0f, 50.0f, 45.0f}, 80.0f, 58},
    {674, "Votive", "KEYS", "worship ambient-pop cinematic r&b",
     {50.0f, 45.0f, 50.0f, 55.0f}, 110.0f, 58},
    {675, "Purple Tape", "KEYS", "hip-hop trap dark-r&b trip-hop",
     {45.0f, 45.0f, 45.0f, 45.0f}, 140.0f, 76},
    {676, "Sunday Best", "KEYS", "gospel soul neo-soul r&b",
     {55.0f, 50.0f, 50.0f, 45.0f}, 80.0f, 71},
    {677, "Hummingbird Split", "RHYTHMIC", "future-bass k-pop edm pop",
     {50.0f, 50.0f, 50.0f, 45.0f}, 60.0f, 65},
    {678, "Wind-Up Key", "RHYTHMIC", "idm electronica breaks experimental",
     {50.0f, 50.0f, 50.0f, 45.0f}, 50.0f, 66},
    {679, "Strobe Aisle", "RHYTHMIC", "trance progressive-house edm",
     {55.0f, 50.0f, 50.0f, 55.0f}, 55.0f, 70},
    {680, "Shaker District", "RHYTHMIC", "afro-house amapiano house pop",
     {55.0f, 50.0f, 50.0f, 50.0f}, 70.0f, 75},
    {681, "Bathysphere", "RHYTHMIC", "acid techno electro idm",
     {55.0f, 50.0f, 45.0f, 50.0f}, 60.0f, 70},
    {682, "Backspin Sunday", "RHYTHMIC", "house disco nu-disco garage",
     {60.0f, 50.0f, 45.0f, 50.0f}, 80.0f, 73},
    {683, "Carnival Tape", "RHYTHMIC", "dancehall reggaeton afrobeats pop",
     {55.0f, 50.0f, 50.0f, 50.0f}, 60.0f, 80},
    {684, "Two Clocks", "RHYTHMIC", "idm minimal-techno electronica experimental",
     {55.0f, 50.0f, 50.0f, 50.0f}, 55.0f, 79},
    {685, "Siren Tower", "RHYTHMIC", "dub dub-techno jungle dancehall",
     {55.0f, 50.0f, 45.0f, 55.0f}, 90.0f, 64},
    {686, "Buffer Jam", "RHYTHMIC", "glitch breakcore hyperpop idm",
     {55.0f, 50.0f, 50.0f, 45.0f}, 40.0f, 70},
    {687, "Pump Room", "RHYTHMIC", "edm future-house progressive pop",
     {60.0f, 50.0f, 50.0f, 50.0f}, 60.0f, 74},
    {688, "Answer Phone", "RHYTHMIC", "electronica downtempo trip-hop garage",
     {55.0f, 50.0f, 50.0f, 50.0f}, 70.0f, 76},
    {689, "Zapp Avenue", "LEAD", "g-funk hip-hop r&b funk",
     {50.0f, 50.0f, 50.0f, 45.0f}, 70.0f, 70},
    {690, "Wolf Call", "LEAD", "cinematic electronica folk experimental",
     {55.0f, 50.0f, 50.0f, 55.0f}, 120.0f, 70},
    {691, "Sheet Metal Sunrise", "LEAD", "rave hard-techno trance edm",
     {50.0f, 50.0f, 50.0f, 50.0f}, 60.0f, 69},
    {692, "West Coast Turnpike", "LEAD", "electronica idm downtempo experimental",
     {50.0f, 45.0f, 50.0f, 50.0f}, 80.0f, 66},
    {693, "Glide Path", "LEAD", "r&b pop synthwave future-soul",
     {50.0f, 50.0f, 50.0f, 50.0f}, 90.0f, 70},
    {694, "Atlanta Frost", "LEAD", "trap hip-hop drill r&b",
     {50.0f, 50.0f, 50.0f, 50.0f}, 80.0f, 76},
    {695, "Stack Sunset", "LEAD", "rock synthwave metal-synth cinematic",
     {50.0f, 50.0f, 50.0f, 50.0f}, 110.0f, 76},
    {696, "Power Line", "LEAD", "edm big-room rock hyperpop",
     {50.0f, 50.0f, 50.0f, 50.0f}, 70.0f, 66},
    {697, "Festival Ribbon", "LEAD", "future-bass edm k-pop pop",
     {50.0f, 50.0f, 50.0f, 55.0f}, 90.0f, 71},
    {698, "Coin Slot", "LEAD", "chiptune hyperpop electro edm",
     {50.0f, 50.0f, 50.0f, 45.0f}, 50.0f, 70},
    {699, "Smoke Break", "LEAD", "jazz neo-soul lo-fi downtempo",
     {50.0f, 50.0f, 50.0f, 50.0f}, 110.0f, 71},
    {700, "Ring Road", "LEAD", "industrial electro experimental darkwave",
     {50.0f, 50.0f, 50.0f, 50.0f}, 80.0f, 74},
    {701, "Rewind Room", "PLUCK", "pop cinematic future-bass trip-hop",
     {50.0f, 50.0f, 50.0f, 55.0f}, 90.0f, 65},
    {702, "Rattle Church", "PLUCK", "afrobeats world lo-fi downtempo",
     {50.0f, 50.0f, 50.0f, 50.0f}, 90.0f, 77},
    {703, "Second Wind", "PLUCK", "r&b pop ambient-pop future-soul",
     {50.0f, 50.0f, 50.0f, 50.0f}, 100.0f, 67},
    {704, "Emery Board", "PLUCK", "idm glitch experimental electronica",
     {50.0f, 50.0f, 50.0f, 45.0f}, 60.0f, 72},
    {705, "Panyard", "PLUCK", "afrobeats dancehall soca pop",
     {50.0f, 50.0f, 50.0f, 50.0f}, 90.0f, 75},
    {706, "Monsoon Wire", "PLUCK", "world psych cinematic hip-hop",
     {50.0f, 50.0f, 50.0f, 50.0f}, 100.0f, 78},
    {707, "Cut Glass Sunday", "PLUCK", "worship ambient-pop cinematic r&b",
     {50.0f, 45.0f, 50.0f, 60.0f}, 120.0f, 64},
    {708, "Paper Boat", "PLUCK", "electronica downtempo ambient idm",
     {50.0f, 45.0f, 50.0f, 50.0f}, 70.0f, 57},
    {709, "Haskerell Night", "PLUCK", "lo-fi trip-hop experimental hip-hop",
     {50.0f, 50.0f, 50.0f, 45.0f}, 50.0f, 80},
    {710, "Dead Battery", "PLUCK", "lo-fi vaporwave trip-hop bedroom-pop",
     {50.0f, 45.0f, 45.0f, 50.0f}, 110.0f, 73},
    {711, "Split Level", "POLY", "neo-soul r&b future-soul jazztronica",
     {50.0f, 50.0f, 50.0f, 50.0f}, 100.0f, 68},
    {712, "Loose Change", "POLY", "lo-fi indie downtempo bedroom-pop",
     {50.0f, 50.0f, 50.0f, 50.0f}, 110.0f, 73},
    {713, "Boiler Room", "POLY", "hip-hop trap r&b dark-pop",
     {50.0f, 50.0f, 50.0f, 45.0f}, 90.0f, 73},
    {714, "Two Radios", "POLY", "synthwave city-pop dream-pop indie",
     {50.0f, 50.0f, 50.0f, 50.0f}, 120.0f, 69},
    {715, "Close Talker", "POLY", "r&b neo-soul pop downtempo",
     {50.0f, 50.0f, 50.0f, 50.0f}, 100.0f, 75},
    {716, "Bermondsey", "POLY", "uk-garage 2-step house grime",
     {50.0f, 50.0f, 50.0f, 50.0f}, 60.0f, 69},
    {717, "Echo Park", "POLY", "dream-pop shoegaze indie ambient-pop",
     {55.0f, 50.0f, 50.0f, 55.0f}, 110.0f, 67},
    {718, "Hand Brake", "POLY", "trip-hop lo-fi dark-r&b cinematic",
     {50.0f, 45.0f, 45.0f, 50.0f}, 120.0f, 69},
    {719, "Riverboat Rip", "BRASS", "funk soul hip-hop big-band",
     {50.0f, 50.0f, 50.0f, 50.0f}, 70.0f, 76},
    {720, "Cotton Club", "BRASS", "jazz swing hip-hop soul",
     {50.0f, 50.0f, 50.0f, 50.0f}, 90.0f, 69},
    {721, "Eight Players", "BRASS", "cinematic soul pop orchestral",
     {50.0f, 50.0f, 50.0f, 55.0f}, 110.0f, 78},
    {722, "Baritone Alley", "BRASS", "funk soul hip-hop garage",
     {50.0f, 55.0f, 50.0f, 45.0f}, 90.0f, 77},
    {723, "Last Call Horn", "BRASS", "jazz cinematic lo-fi soul",
     {55.0f, 50.0f, 50.0f, 55.0f}, 130.0f, 68},
    {724, "Rehearsal Stalls", "STRINGS", "cinematic neo-classical hip-hop trailer",
     {50.0f, 50.0f, 50.0f, 55.0f}, 70.0f, 77},
    {725, "At The Bridge", "STRINGS", "cinematic horror experimental trailer",
     {50.0f, 50.0f, 55.0f, 60.0f}, 140.0f, 76},
    {726, "Rosin Weather", "STRINGS", "cinematic neo-classical ambient trailer",
     {50.0f, 50.0f, 50.0f, 55.0f}, 150.0f, 74},
    {727, "Ninth Floor", "STRINGS", "ambient cinematic neo-classical dream-pop",
     {50.0f, 45.0f, 55.0f, 60.0f}, 160.0f, 74},
    {728, "Divider Board", "STRINGS", "synthwave lo-fi vaporwave dream-pop",
     {55.0f, 50.0f, 45.0f, 50.0f}, 140.0f, 77},
    {729, "Lean In", "PAD", "cinematic r&b ambient-pop trailer",
     {50.0f, 50.0f, 50.0f, 55.0f}, 200.0f, 72},
    {730, "Cellar Light", "PAD", "cinematic dark-r&b trip-hop ambient",
     {50.0f, 45.0f, 45.0f, 55.0f}, 200.0f, 71},
    {731, "The Long Way Down", "PAD", "ambient cinematic downtempo neo-classical",
     {50.0f, 50.0f, 50.0f, 55.0f}, 180.0f, 68},
    {732, "Tide Table", "PAD", "ambient dream-pop downtempo cinematic",
     {60.0f, 50.0f, 50.0f, 55.0f}, 200.0f, 71},
    {733, "Rung Out", "PAD", "ambient cinematic worship trip-hop",
     {55.0f, 50.0f, 50.0f, 60.0f}, 200.0f, 67},
    {734, "Fan Blade", "MALLET", "jazz lo-fi neo-soul downtempo",
     {55.0f, 50.0f, 50.0f, 50.0f}, 120.0f, 70},
    {735, "Timber Line", "MALLET", "amapiano afro-house afrobeats house",
     {50.0f, 50.0f, 50.0f, 45.0f}, 70.0f, 78},
    {736, "Chime Cabinet", "MALLET", "cinematic ambient lo-fi neo-classical",
     {55.0f, 50.0f, 50.0f, 60.0f}, 130.0f, 72},
    {737, "Air Shaft", "TEXTURE", "cinematic ambient horror trailer",
     {55.0f, 50.0f, 50.0f, 60.0f}, 250.0f, 76},
    {738, "Turbine Hall", "TEXTURE", "industrial cinematic dark-ambient experimental",
     {55.0f, 50.0f, 45.0f, 60.0f}, 250.0f, 83},
    {739, "Weather Balloon", "TEXTURE", "ambient cinematic worship downtempo",
     {55.0f, 50.0f, 50.0f, 65.0f}, 250.0f, 73},
};

// A run of neighbouring rows that share one sound word.
struct Block {
    // One-based and inclusive at both ends: 1 to 12 covers recipes 665 to 676.
    int first, last;
    const char* sound;
};

// The ranges follow on without a gap or overlap from 1 to 75, so a row moved across a boundary
// shows up here even if its kHeaders entry was moved along with it.
const Block kBlocks[] = {
    {1, 12, "KEYS"},
    {13, 24, "RHYTHMIC"},
    {25, 36, "LEAD"},
    {37, 46, "PLUCK"},
    {47, 54, "POLY"},
    {55, 59, "BRASS"},
    {60, 64, "STRINGS"},
    {65, 69, "PAD"},
    {70, 72, "MALLET"},
    {73, 75, "TEXTURE"},
};

// How many rows set each identifier (route slots 1 to 8 added below).
const std::map<std::string, int> kKeyRows = {
    {"master_gain", 62},
    {"analog", 74},
    {"a_engine", 47},
    {"a_morph", 75},
    {"a_ratio", 1},
    {"a_octave", 5},
    {"a_fine", 1},
    {"a_level", 74},
    {"a_pan", 2},
    {"a_unison", 43},
    {"a_detune", 67},
    {"a_width", 37},
    {"a_retrig", 28},
    {"b_engine", 25},
    {"b_morph", 75},
    {"b_ratio", 1},
    {"b_octave", 59},
    {"b_fine", 5},
    {"b_level", 70},
    {"b_pan", 3},
    {"b_unison", 20},
    {"b_detune", 75},
    {"b_width", 13},
    {"b_retrig", 27},
    {"noise_level", 10},
    {"noise_color", 15},
    {"ring_level", 3},
    {"filter_routing", 5},
    {"filter_mix", 3},
    {"f1_on", 4},
    {"f1_type", 56},
    {"f1_cutoff", 71},
    {"f1_res", 68},
    {"f1_drive", 38},
    {"f1_env", 69},
    {"f1_key", 71},
    {"f2_on", 36},
    {"f2_type", 35},
    {"f2_cutoff", 36},
    {"f2_res", 16},
    {"f2_drive", 2},
    {"f2_env", 2},
    {"f2_key", 5},
    {"env1_a", 71},
    {"env1_d", 74},
    {"env1_s", 62},
    {"env1_r", 65},
    {"env1_vel", 75},
    {"env2_a", 65},
    {"env2_d", 63},
    {"env2_s", 71},
    {"env2_r", 57},
    {"env2_vel", 75},
    {"env3_a", 23},
    {"env3_d", 23},
    {"env3_s", 23},
    {"env3_r", 23},
    {"env3_vel", 11},
    {"lfo1_shape", 26},
    {"lfo1_rate", 35},
    {"lfo1_sync", 12},
    {"lfo1_fade", 13},
    {"lfo1_mono", 19},
    {"lfo2_shape", 17},
    {"lfo2_rate", 14},
    {"lfo2_sync", 11},
    {"lfo2_fade", 1},
    {"lfo2_mono", 18},
    {"lfo3_shape", 2},
    {"lfo3_rate", 1},
    {"lfo3_sync", 1},
    {"lfo3_mono", 2},
    {"mm1_curve", 13},
    {"mm2_curve", 1},
    {"fx_sat_on", 53},
    {"fx_sat_type", 31},
    {"fx_sat_drive", 39},
    {"fx_sat_mix", 53},
    {"fx_mod_on", 16},
    {"fx_mod_type", 6},
    {"fx_mod_rate", 16},
    {"fx_mod_depth", 11},
    {"fx_mod_fb", 4},
    {"fx_mod_mix", 16},
    {"fx_eq_on", 57},
    {"fx_eq_low", 57},
    {"fx_eq_mid", 50},
    {"fx_eq_midf", 48},
    {"fx_eq_high", 57},
    {"fx_comp_on", 32},
    {"fx_comp_amt", 32},
    {"fx_comp_mix", 32},
    {"fx_dly_on", 68},
    {"fx_dly_sync", 52},
    {"fx_dly_fb", 57},
    {"fx_dly_hp", 60},
    {"fx_dly_lp", 67},
    {"fx_dly_mix", 68},
    {"fx_rev_on", 75},
    {"fx_rev_type", 53},
    {"fx_rev_size", 68},
    {"fx_rev_damp", 60},
    {"fx_rev_pre", 65},
    {"fx_rev_mix", 69},
    {"fx_rev_shimmer", 4},
    {"fx_rev_shim_pitch", 3},
};

// Completes kKeyRows with the source, destination and amount keys of the route slots: 8 slots
// times 3 keys adds 24 to the 106 entries listed above, giving 130. Works on a copy, so kKeyRows
// itself stays unchanged.
std::map<std::string, int> expectedKeyRows() {
    auto m = kKeyRows;
    // Slots fill from 1 upwards, so a slot is counted by the rows that reach it. Each row uses at
    // least 6; 43 rows stop at 7 and 14 go on to 8, which gives 43 + 14 = 57 for slot 7 and 14 for
    // slot 8.
    for (int s = 1; s <= 8; ++s)
        for (const char* f : {"_src", "_dst", "_amt"}) m["mm" + std::to_string(s) + f] = s <= 6 ? 75 : (s == 7 ? 57 : 14);
    return m;
}

// One combination of the four macro positions and the number of recipes that carry it.
struct MacroSet {
    // A std::array rather than a plain array because it has an ordering and can serve as a map key
    // when the combinations are tallied.
    std::array<float, 4> macros;
    int rows;
};

// The 27 combinations must be distinct and their row counts must add up to 75: the first eleven
// cover 59 rows, the sixteen single ones the rest.
const MacroSet kMacroSets[] = {
    {{50, 50, 50, 50}, 19},
    {{50, 50, 50, 45}, 9},
    {{50, 50, 50, 55}, 7},
    {{55, 50, 50, 50}, 5},
    {{55, 50, 50, 55}, 4},
    {{50, 45, 50, 50}, 3},
    {{55, 50, 50, 45}, 3},
    {{55, 50, 50, 60}, 3},
    {{50, 45, 50, 55}, 2},
    {{55, 50, 45, 50}, 2},
    {{50, 45, 45, 50}, 2},
    {{50, 55, 50, 40}, 1},
    {{45, 50, 50, 55}, 1},
    {{55, 45, 45, 45}, 1},
    {{50, 50, 55, 45}, 1},
    {{45, 45, 45, 45}, 1},
    {{60, 50, 45, 50}, 1},
    {{55, 50, 45, 55}, 1},
    {{60, 50, 50, 50}, 1},
    {{50, 45, 50, 60}, 1},
    {{50, 55, 50, 45}, 1},
    {{50, 50, 55, 60}, 1},
    {{50, 45, 55, 60}, 1},
    {{50, 45, 45, 55}, 1},
    {{60, 50, 50, 55}, 1},
    {{55, 50, 45, 60}, 1},
    {{55, 50, 50, 65}, 1},
};

// Gate length in milliseconds, then the number of recipes using it. The counts add up to 75, and a
// length may appear only once because the list is turned into a map.
const std::pair<int, int> kGates[] = {
    {40, 1},
    {50, 3},
    {55, 2},
    {60, 8},
    {70, 9},
    {80, 7},
    {90, 12},
    {100, 5},
    {110, 7},
    {120, 6},
    {130, 2},
    {140, 3},
    {150, 1},
    {160, 1},
    {180, 1},
    {200, 4},
    {250, 3},
};

// A full copy of one row's override list.
struct Printed {
    int recipe;
    // Order is part of the expectation: the pairs are compared position by position, with
    // fx_rev_on last, out of its sorted place. Adding an override to one of these rows means
    // inserting it here at the same index.
    std::vector<std::pair<const char*, float>> pairs;
};

// The six rows whose lists are given pair by pair.
const Printed kPrinted[] = {
    {692, {{"a_detune", 7.0f}, {"a_engine", 11.0f}, {"a_level", 0.68f}, {"a_morph", 0.15f}, {"a_unison", 2.0f}, {"a_width", 0.75f}, {"analog", 0.18f}, {"b_detune", 0.0f}, {"b_level", 0.26f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"env1_a", 0.006f}, {"env1_d", 0.7f}, {"env1_s", 0.85f}, {"env1_vel", 0.55f}, {"env2_a", 0.004f}, {"env2_d", 0.45f}, {"env2_s", 0.35f}, {"env2_vel", 0.7f}, {"f1_on", 0.0f}, {"f2_cutoff", 95.0f}, {"f2_on", 1.0f}, {"f2_res", 0.05f}, {"f2_type", 3.0f}, {"fx_dly_lp", 5500.0f}, {"fx_dly_mix", 0.16f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 7.0f}, {"fx_eq_high", 1.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.25f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.16f}, {"fx_rev_pre", 12.0f}, {"fx_rev_size", 0.5f}, {"lfo1_rate", 0.35f}, {"lfo1_shape", 1.0f}, {"lfo2_fade", 0.7f}, {"lfo2_rate", 5.6f}, {"master_gain", -7.0f}, {"mm1_amt", 0.35f}, {"mm1_dst", 4.0f}, {"mm1_src", 2.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 4.0f}, {"mm2_src", 4.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 4.0f}, {"mm3_src", 8.0f}, {"mm4_amt", 0.35f}, {"mm4_dst", 4.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.006f}, {"mm5_dst", 1.0f}, {"mm5_src", 5.0f}, {"mm6_amt", 0.2f}, {"mm6_dst", 4.0f}, {"mm6_src", 7.0f}, {"mm7_amt", 0.35f}, {"mm7_dst", 14.0f}, {"mm7_src", 11.0f}, {"fx_rev_on", 1.0f}}},
    {701, {{"a_level", 0.6f}, {"a_morph", 0.2857143f}, {"a_retrig", 1.0f}, {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_engine", 3.0f}, {"b_level", 0.22f}, {"b_morph", 0.4f}, {"b_octave", 1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.34f}, {"env1_d", 0.06f}, {"env1_r", 0.12f}, {"env1_s", 0.0f}, {"env1_vel", 0.5f}, {"env2_a", 0.3f}, {"env2_d", 0.08f}, {"env2_r", 0.1f}, {"env2_s", 0.0f}, {"env2_vel", 0.6f}, {"env3_a", 0.32f}, {"env3_d", 0.05f}, {"env3_r", 0.05f}, {"env3_s", 0.0f}, {"f1_cutoff", 1400.0f}, {"f1_env", 0.55f}, {"f1_key", 0.4f}, {"f1_res", 0.25f}, {"f1_type", 0.0f}, {"fx_dly_fb", 0.4f}, {"fx_dly_hp", 300.0f}, {"fx_dly_lp", 6000.0f}, {"fx_dly_mix", 0.2f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 5.0f}, {"fx_mod_fb", 0.4f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.18f}, {"fx_mod_type", 2.0f}, {"fx_rev_mix", 0.24f}, {"fx_rev_pre", 20.0f}, {"fx_rev_size", 0.6f}, {"master_gain", -6.0f}, {"mm1_amt", 0.4f}, {"mm1_dst", 7.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.15f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.35f}, {"mm4_dst", 10.0f}, {"mm4_src", 9.0f}, {"mm5_amt", 0.45f}, {"mm5_dst", 14.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.25f}, {"mm6_dst", 10.0f}, {"mm6_src", 8.0f}, {"fx_rev_on", 1.0f}}},
    {710, {{"a_detune", 0.0f}, {"a_engine", 7.0f}, {"a_level", 0.62f}, {"a_morph", 0.32f}, {"a_retrig", 1.0f}, {"analog", 0.45f}, {"b_detune", 0.0f}, {"b_engine", 13.0f}, {"b_level", 0.28f}, {"b_morph", 0.28f}, {"b_retrig", 1.0f}, {"env1_a", 0.002f}, {"env1_d", 1.3f}, {"env1_r", 0.3f}, {"env1_s", 0.0f}, {"env1_vel", 0.62f}, {"env2_a", 0.002f}, {"env2_d", 0.35f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f}, {"env3_a", 0.02f}, {"env3_d", 1.2f}, {"env3_r", 0.4f}, {"env3_s", 0.0f}, {"f1_cutoff", 2600.0f}, {"f1_drive", 0.25f}, {"f1_env", 0.35f}, {"f1_key", 0.45f}, {"f1_res", 0.16f}, {"f1_type", 0.0f}, {"f2_cutoff", 130.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_dly_hp", 250.0f}, {"fx_dly_lp", 3600.0f}, {"fx_dly_mix", 0.16f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_eq_high", -4.0f}, {"fx_eq_low", 2.0f}, {"fx_eq_mid", -1.0f}, {"fx_eq_midf", 1800.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.65f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1.0f}, {"fx_sat_drive", 0.45f}, {"fx_sat_mix", 0.7f}, {"fx_sat_on", 1.0f}, {"master_gain", -6.5f}, {"mm1_amt", -0.02f}, {"mm1_curve", 2.0f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.16f}, {"mm2_dst", 4.0f}, {"mm2_src", 2.0f}, {"mm3_amt", 0.25f}, {"mm3_dst", 10.0f}, {"mm3_src", 7.0f}, {"mm4_amt", 0.35f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.004f}, {"mm5_dst", 1.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.2f}, {"mm7_dst", 22.0f}, {"mm7_src", 8.0f}, {"fx_rev_on", 1.0f}}},
    {724, {{"a_detune", 13.0f}, {"a_level", 0.55f}, {"a_morph", 0.2857143f}, {"a_unison", 4.0f}, {"a_width", 0.95f}, {"analog", 0.3f}, {"b_detune", 9.0f}, {"b_level", 0.3f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"env1_a", 0.014f}, {"env1_d", 0.3f}, {"env1_r", 0.18f}, {"env1_s", 0.0f}, {"env1_vel", 0.65f}, {"env2_a", 0.008f}, {"env2_d", 0.18f}, {"env2_r", 0.14f}, {"env2_s", 0.0f}, {"env2_vel", 0.8f}, {"env3_a", 0.006f}, {"env3_d", 0.05f}, {"env3_r", 0.04f}, {"env3_s", 0.0f}, {"env3_vel", 0.7f}, {"f1_cutoff", 2400.0f}, {"f1_env", 0.4f}, {"f1_key", 0.45f}, {"f1_res", 0.18f}, {"f1_type", 0.0f}, {"fx_comp_amt", 0.4f}, {"fx_comp_mix", 0.7f}, {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.28f}, {"fx_dly_hp", 250.0f}, {"fx_dly_lp", 5500.0f}, {"fx_dly_mix", 0.12f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_eq_high", 1.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_mid", 1.5f}, {"fx_eq_midf", 1200.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_mix", 0.24f}, {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.65f}, {"fx_rev_type", 2.0f}, {"fx_sat_drive", 0.28f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"master_gain", -8.0f}, {"mm1_amt", 0.2f}, {"mm1_dst", 9.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.35f}, {"mm2_dst", 10.0f}, {"mm2_src", 7.0f}, {"mm3_amt", 0.1f}, {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.4f}, {"mm4_dst", 14.0f}, {"mm4_src", 11.0f}, {"mm5_amt", 0.004f}, {"mm5_dst", 1.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 10.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.25f}, {"mm7_dst", 10.0f}, {"mm7_src", 8.0f}, {"noise_color", 0.3f}, {"noise_level", 0.008f}, {"fx_rev_on", 1.0f}}},
    {731, {{"a_detune", 10.0f}, {"a_engine", 7.0f}, {"a_level", 0.5f}, {"a_morph", 0.55f}, {"a_unison", 3.0f}, {"a_width", 0.9f}, {"analog", 0.28f}, {"b_detune", 8.0f}, {"b_level", 0.26f}, {"b_morph", 0.2857143f}, {"b_octave", -1.0f}, {"b_unison", 2.0f}, {"env1_a", 0.06f}, {"env1_d", 1.1f}, {"env1_r", 0.55f}, {"env1_s", 0.85f}, {"env1_vel", 0.45f}, {"env2_a", 0.03f}, {"env2_d", 0.7f}, {"env2_r", 0.4f}, {"env2_s", 0.55f}, {"env2_vel", 0.55f}, {"env3_a", 0.02f}, {"env3_d", 1.6f}, {"env3_r", 0.6f}, {"env3_s", 0.05f}, {"f1_cutoff", 5200.0f}, {"f1_env", 0.2f}, {"f1_key", 0.4f}, {"f1_res", 0.2f}, {"fx_dly_fb", 0.34f}, {"fx_dly_hp", 220.0f}, {"fx_dly_lp", 5000.0f}, {"fx_dly_mix", 0.15f}, {"fx_dly_on", 1.0f}, {"fx_eq_high", 1.0f}, {"fx_eq_low", 1.0f}, {"fx_eq_on", 1.0f}, {"fx_mod_depth", 0.45f}, {"fx_mod_mix", 0.3f}, {"fx_mod_on", 1.0f}, {"fx_mod_rate", 0.2f}, {"fx_rev_damp", 0.45f}, {"fx_rev_mix", 0.22f}, {"fx_rev_pre", 22.0f}, {"fx_rev_size", 0.6f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"mm1_amt", -0.55f}, {"mm1_curve", 2.0f}, {"mm1_dst", 10.0f}, {"mm1_src", 3.0f}, {"mm2_amt", -0.2f}, {"mm2_dst", 4.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.4f}, {"mm3_dst", 10.0f}, {"mm3_src", 9.0f}, {"mm4_amt", 0.35f}, {"mm4_dst", 10.0f}, {"mm4_src", 8.0f}, {"mm5_amt", 0.25f}, {"mm5_dst", 10.0f}, {"mm5_src", 7.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 14.0f}, {"mm6_src", 11.0f}, {"fx_rev_on", 1.0f}}},
    {735, {{"a_detune", 0.0f}, {"a_engine", 11.0f}, {"a_morph", 0.06f}, {"a_retrig", 1.0f}, {"analog", 0.2f}, {"b_detune", 0.0f}, {"b_level", 0.22f}, {"b_morph", 0.0f}, {"b_octave", -1.0f}, {"b_retrig", 1.0f}, {"env1_a", 0.001f}, {"env1_d", 0.55f}, {"env1_r", 0.18f}, {"env1_s", 0.0f}, {"env1_vel", 0.72f}, {"env2_a", 0.001f}, {"env2_d", 0.1f}, {"env2_r", 0.08f}, {"env2_s", 0.0f}, {"env2_vel", 0.9f}, {"env3_a", 0.0008f}, {"env3_d", 0.028f}, {"env3_r", 0.02f}, {"env3_s", 0.0f}, {"env3_vel", 0.9f}, {"f1_cutoff", 2600.0f}, {"f1_env", 0.3f}, {"f1_key", 0.45f}, {"f1_res", 0.15f}, {"f1_type", 0.0f}, {"f2_cutoff", 70.0f}, {"f2_on", 1.0f}, {"f2_type", 3.0f}, {"fx_comp_amt", 0.5f}, {"fx_comp_mix", 0.8f}, {"fx_comp_on", 1.0f}, {"fx_dly_fb", 0.3f}, {"fx_dly_hp", 200.0f}, {"fx_dly_lp", 4500.0f}, {"fx_dly_mix", 0.13f}, {"fx_dly_on", 1.0f}, {"fx_dly_sync", 6.0f}, {"fx_eq_high", -1.0f}, {"fx_eq_low", 3.0f}, {"fx_eq_mid", 1.0f}, {"fx_eq_midf", 900.0f}, {"fx_eq_on", 1.0f}, {"fx_rev_damp", 0.55f}, {"fx_rev_mix", 0.14f}, {"fx_rev_pre", 6.0f}, {"fx_rev_type", 1.0f}, {"fx_sat_mix", 0.5f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 1.0f}, {"master_gain", -6.0f}, {"mm1_amt", 0.17f}, {"mm1_curve", 1.0f}, {"mm1_dst", 1.0f}, {"mm1_src", 3.0f}, {"mm2_amt", 0.3f}, {"mm2_dst", 9.0f}, {"mm2_src", 3.0f}, {"mm3_amt", 0.3f}, {"mm3_dst", 4.0f}, {"mm3_src", 2.0f}, {"mm4_amt", 0.18f}, {"mm4_dst", 4.0f}, {"mm4_src", 7.0f}, {"mm5_amt", 0.4f}, {"mm5_dst", 14.0f}, {"mm5_src", 11.0f}, {"mm6_amt", 0.3f}, {"mm6_dst", 4.0f}, {"mm6_src", 9.0f}, {"mm7_amt", 0.22f}, {"mm7_dst", 4.0f}, {"mm7_src", 8.0f}, {"fx_rev_on", 1.0f}}},
};

// Expected totals for one group of identifiers, as sorted by familyOf.
struct Family {
    const char* name;
    // Four different counts: identifiers the schema has, those set by at least one row, rows that
    // set at least one of them, and pairs over all rows. For "sources" the pairs are noise_level
    // 10, noise_color 15, ring_level 3, filter_routing 5 and filter_mix 3, so 5 identifiers and 36
    // pairs.
    int idsInSchema, idsSet, rows, pairs;
};

// Names must match the strings familyOf returns. The columns add up to 204 schema identifiers, 130
// set ones and 5343 pairs. The routes figure follows from the slot counts: 3 × (6 × 75 + 57 + 14)
// = 1563, plus 13 mm1_curve and 1 mm2_curve, makes 1577.
const Family kFamilies[] = {
    {"global", 8, 2, 75, 136},  {"osc a", 13, 11, 75, 380},   {"osc b", 13, 11, 75, 373},
    {"sources", 8, 5, 19, 36},  {"filter 1", 7, 7, 75, 377},  {"filter 2", 7, 7, 36, 132},
    {"envelopes", 15, 15, 75, 781}, {"lfos", 18, 14, 47, 172}, {"routes", 64, 26, 75, 1577},
    {"macros", 4, 0, 0, 0},     {"arp", 6, 0, 0, 0},          {"effects", 41, 32, 75, 1379},
};

// Puts an identifier into exactly one family: first by whole name, then by prefix, and otherwise
// into "sources". A new schema identifier therefore always lands somewhere, and the change appears
// as a wrong count in the family test.
std::string familyOf(const std::string& id) {
    // These names match none of the prefixes below; even "analog" does not begin with "a_".
    // Without this set they would be counted as sources.
    static const std::set<std::string> global = {"master_gain", "voices", "voice_mode", "glide", "pb_range", "analog", "oversampling", "mpe_on"};
    if (global.count(id)) return "global";
    // No prefix here is the start of another, so the order of the entries does not affect the
    // result.
    const std::pair<const char*, const char*> prefixes[] = {
        {"a_", "osc a"}, {"b_", "osc b"}, {"f1_", "filter 1"}, {"f2_", "filter 2"}, {"env", "envelopes"}, {"lfo", "lfos"},
        {"mm", "routes"}, {"macro_", "macros"}, {"arp_", "arp"}, {"fx_", "effects"}};
    // Searching backwards from position 0 can match only at the very start, so "lfo1_rate" is
    // found by "lfo" while a prefix occurring later in a name is ignored.
    for (const auto& [p, f] : prefixes)
        if (id.rfind(p, 0) == 0) return f;
    // Reached by the noise, ring and sub identifiers, and also by filter_routing and filter_mix,
    // which begin with neither "f1_" nor "f2_".
    return "sources";
}

// Returns the highest route slot number named in a list, or 0 when it has no route keys. It is not
// a count of distinct slots: a list naming only slots 1 and 7 would also give 7, so the route test
// separately checks that the slots below are filled.
int slotsUsed(const std::map<std::string, float>& list) {
    int n = 0;
    // The number is read from just after "mm" and parsing stops at the underscore: "mm7_amt" gives
    // "7_amt" and then 7. An identifier starting with "mm" but without a digit next would make
    // stoi throw.
    for (const auto& [id, v] : list)
        if (id.rfind("mm", 0) == 0) n = std::max(n, std::stoi(id.substr(2)));
    return n;
}

} // namespace

// Walks the recipes, the table and kHeaders side by side and compares them field by field, then
// checks the sound words again by block.
TEST(RoundFive, BuildsOnceWithItsHeadersInOrder) {
    const auto& recipes = roundFiveRecipes();
    // Both sizes are asserted, not just expected, since the loop indexes both containers up to
    // element 74 and must not run on a shorter one.
    ASSERT_EQ(recipes.size(), 75u);
    ASSERT_EQ(roundFiveTable().size(), 75u);
    // Comparing addresses shows that a second call hands back the same object, not a freshly built
    // list with equal contents.
    EXPECT_EQ(&recipes, &roundFiveRecipes());
    for (int p = 1; p <= kSoundRows; ++p) {
        const Header& h = kHeaders[p - 1];
        const Recipe& r = recipes[p - 1];
        SCOPED_TRACE(h.name);
        // Checks kHeaders itself: its numbers must be consecutive from 665, otherwise a skipped or
        // swapped entry would shift the comparisons after it.
        EXPECT_EQ(h.recipe, 664 + p);
        EXPECT_STREQ(r.name, h.name);
        EXPECT_STREQ(r.sound, h.sound);
        EXPECT_STREQ(r.genres, h.genres);
        // The only text compared with the table, as kHeaders has no description; it shows that the
        // builder carried the text over, not what the text says.
        EXPECT_STREQ(r.description, row(p).description);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(r.macros[m], h.macros[m]);
        // The same tail mode holds for the whole round, so it is fixed here instead of being
        // repeated in kHeaders.
        EXPECT_EQ(r.tailMode, 1);
        EXPECT_EQ(r.gateMs, h.gateMs);
        EXPECT_EQ(row(p).count, h.count);
    }
    // Prints the position on failure because the row name traced in the loop above is no longer in
    // scope.
    for (const Block& b : kBlocks)
        for (int p = b.first; p <= b.last; ++p) EXPECT_STREQ(recipes[p - 1].sound, b.sound) << p;
    // Spells out both ends of the list, independently of kHeaders.
    EXPECT_STREQ(recipes.front().name, "Wah Wah Hut");
    EXPECT_STREQ(recipes.back().name, "Weather Balloon");
}

// Checks the form of names, descriptions and genre strings, and gathers the genre vocabulary of
// the whole round while doing so.
TEST(RoundFive, HeaderTextsKeepTheirShape) {
    std::set<std::string> words;
    int twoSentences = 0;
    for (int p = 1; p <= kSoundRows; ++p) {
        const SoundRow& r = row(p);
        SCOPED_TRACE(r.name);
        // Both limits are reached: "Votive" has 6 characters and "Sheet Metal Sunrise" has 19. A
        // shorter or longer new name needs the limits moved.
        EXPECT_GE(std::strlen(r.name), 6u);
        EXPECT_LE(std::strlen(r.name), 19u);
        EXPECT_GE(std::strlen(r.description), 114u);
        EXPECT_LE(std::strlen(r.description), 180u);
        const std::string d = r.description;
        int ends = 0;
        // A full stop ends a sentence only before a space or at the end of the text, so the one
        // inside a number such as 0.5 is not counted.
        for (std::size_t i = 0; i < d.size(); ++i)
            if (d[i] == '.' && (i + 1 == d.size() || d[i + 1] == ' ')) ++ends;
        EXPECT_TRUE(ends == 1 || ends == 2);
        // Adds 1 when the comparison holds and 0 otherwise.
        twoSentences += ends == 2;
        std::string g = r.genres;
        int n = 0;
        // Splits the genres at single spaces. For "funk soul" the first pass takes 0 to 4, the
        // second starts at 5 and ends at the length, 9, and s then becomes 10 and stops the loop.
        // Letting s equal the length is deliberate in effect: a trailing space or an empty string
        // yields an empty word and fails the assertion below.
        for (std::size_t s = 0, e; s <= g.size(); s = e + 1) {
            e = g.find(' ', s);
            // The last word has no space after it. Without this clamp, e + 1 would wrap round to 0
            // and the loop would start again at the first word.
            if (e == std::string::npos) e = g.size();
            const std::string w = g.substr(s, e - s);
            ASSERT_FALSE(w.empty());
            // Allows words such as "r&b" and "2-step". The cast is needed because the character
            // functions have undefined behaviour for negative values, which a plain char can hold.
            for (char c : w) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '&') << w;
            words.insert(w);
            ++n;
        }
        const int recipe = 664 + p;
        // Three rows have three genres, for instance 679 with "trance progressive-house edm"; the
        // others have four.
        EXPECT_EQ(n, (recipe == 670 || recipe == 673 || recipe == 679) ? 3 : 4);
    }
    EXPECT_EQ(twoSentences, 6);
    // Counts distinct words over the round, so a misspelt genre usually shows up here as an
    // additional one.
    EXPECT_EQ(words.size(), 85u);
}

// Shows that a recipe's map is the engine defaults with the row's list laid over them, and nothing
// else. It does so key by key first, then by rebuilding the whole map in two other ways.
TEST(RoundFive, MapsAreTheDefaultsUnderTheirListsAndTrimsAreZero) {
    const auto defaults = tarnwick::headless::defaults();
    ASSERT_EQ(defaults.size(), 204u);
    for (int p = 1; p <= kSoundRows; ++p) {
        const Recipe& r = roundFiveRecipes()[p - 1];
        SCOPED_TRACE(r.name);
        // Together with the lookup of each default key below, the equal size rules out extra keys:
        // 204 entries containing all 204 defaults can hold no other.
        ASSERT_EQ(r.params.size(), 204u);
        const auto list = listOf(row(p));
        for (const auto& [id, def] : defaults) {
            ASSERT_EQ(r.params.count(id), 1u) << id;
            const auto it = list.find(id);
            // Exact float equality is intended, since the values should be copied through without
            // any arithmetic.
            EXPECT_EQ(r.params.at(id), it == list.end() ? def : it->second) << id;
        }
        // No row lists these three identifiers, so the values must come from the defaults. Slot 9
        // lies just past the highest route slot in use.
        EXPECT_EQ(r.params.at("voices"), 16.0f);
        EXPECT_EQ(r.params.at("arp_on"), 0.0f);
        EXPECT_EQ(r.params.at("mm9_src"), 0.0f);
        // The closing reverb switch gives the same map in its sorted place or left out.
        auto sorted = defaults, dropped = defaults;
        // Keeps the table order, which both rebuilds need: one sorts a copy of it, the other
        // relies on the reverb switch being last.
        std::vector<std::pair<std::string, float>> pairs;
        for (int i = 0; i < size(row(p)); ++i) pairs.emplace_back(row(p).pairs[i].id, row(p).pairs[i].value);
        auto inPlace = pairs;
        std::sort(inPlace.begin(), inPlace.end());
        for (const auto& [id, v] : inPlace) sorted[id] = v;
        // Stops one short of the end and so leaves out fx_rev_on. The map still comes out equal
        // because that switch already defaults to 1.
        for (std::size_t i = 0; i + 1 < pairs.size(); ++i) dropped[pairs[i].first] = pairs[i].second;
        EXPECT_EQ(sorted, r.params);
        EXPECT_EQ(dropped, r.params);
        // A row's unused route slots keep their defaults.
        for (int s = slotsUsed(list) + 1; s <= 16; ++s)
            for (const char* f : {"_src", "_dst", "_amt", "_curve"}) EXPECT_EQ(r.params.at("mm" + std::to_string(s) + f), 0.0f);
    }
    // Trims are decibels, turned into a linear factor by 10^(t/20). A trim of 0 gives 10^0 = 1, so
    // the level is left as it is.
    for (float t : roundFiveTrimsDb) {
        EXPECT_EQ(t, 0.0f);
        EXPECT_EQ(std::pow(10.0f, t / 20.0f), 1.0f);
    }
}

// Checks the raw pairs, where duplicates and order are still visible, as opposed to the maps built
// from them.
TEST(RoundFive, ListsKeepByteOrderAndCloseWithTheReverbSwitch) {
    // The shortest length starts above any row and the longest below any, so the first row
    // replaces both.
    int total = 0, shortest = 1000, longest = 0;
    for (int p = 1; p <= kSoundRows; ++p) {
        const SoundRow& r = row(p);
        SCOPED_TRACE(r.name);
        total += size(r);
        shortest = std::min(shortest, size(r));
        longest = std::max(longest, size(r));
        EXPECT_GE(size(r), 57);
        EXPECT_LE(size(r), 83);
        std::set<std::string> seen;
        // insert reports false for an identifier already seen. The order check below skips the
        // last pair, so this is what would catch fx_rev_on appearing a second time inside the
        // sorted part.
        for (int i = 0; i < size(r); ++i) EXPECT_TRUE(seen.insert(r.pairs[i].id).second) << r.pairs[i].id;
        // Strictly ascending by byte value over all pairs except the last. An underscore sorts
        // before lower-case letters, so "a_width" comes before "analog"; inserting a key by
        // dictionary order could break this.
        for (int i = 1; i + 1 < size(r); ++i) EXPECT_LT(std::strcmp(r.pairs[i - 1].id, r.pairs[i].id), 0) << r.pairs[i].id;
        EXPECT_STREQ(r.pairs[size(r) - 1].id, "fx_rev_on");
        EXPECT_EQ(r.pairs[size(r) - 1].value, 1.0f);
        // Counts the identifiers that would follow fx_rev_on if it were sorted in, which shows
        // that its last place is an exception to the order. Recipe 692 has 28: two reverb keys,
        // four lfo keys, master_gain and 21 route keys.
        int after = 0;
        for (int i = 0; i + 1 < size(r); ++i) after += std::strcmp(r.pairs[i].id, "fx_rev_on") > 0;
        EXPECT_GE(after, 21);
        EXPECT_LE(after, 38);
    }
    // The same total is reached from the family table, so the two expectations have to be changed
    // together.
    EXPECT_EQ(total, 5343);
    EXPECT_EQ(shortest, 57);
    EXPECT_EQ(longest, 83);
    // Names the rows that hold the two extremes, which the minimum and maximum alone would not
    // tell.
    EXPECT_EQ(recipeRow(708).count, 57);
    EXPECT_EQ(recipeRow(738).count, 83);
}

// Checks each listed value against the range and kind in its schema entry, and tallies the values
// that merely repeat the default.
TEST(RoundFive, ValuesAreSchemaValuesAndOnlyTheStatedPairsRestateDefaults) {
    const auto defaults = tarnwick::headless::defaults();
    std::map<std::string, int> restated;
    for (int p = 1; p <= kSoundRows; ++p) {
        const SoundRow& r = row(p);
        for (int i = 0; i < size(r); ++i) {
            const auto* entry = tarnwick::schema::find(r.pairs[i].id);
            // Asserted because the pointer is dereferenced right after; a misspelt identifier ends
            // the test here with its row named.
            ASSERT_NE(entry, nullptr) << r.name << " " << r.pairs[i].id;
            const float v = r.pairs[i].value;
            // Choices are bounded by the number of their words instead of min and max. With 4
            // words the valid indices are 0 to 3, hence the strict upper comparison.
            if (entry->kind == tarnwick::schema::kChoice) {
                EXPECT_GE(v, 0.0f);
                EXPECT_LT(v, static_cast<float>(tarnwick::schema::choiceCount(entry->choices))) << r.name << " " << entry->id;
            } else {
                EXPECT_GE(v, entry->min) << r.name << " " << entry->id;
                EXPECT_LE(v, entry->max) << r.name << " " << entry->id;
            }
            // Only the float kind may hold fractions; choices, ints and switches are stored as
            // floats but must be whole.
            if (entry->kind != tarnwick::schema::kFloat) {
                EXPECT_EQ(v, std::trunc(v)) << r.name << " " << entry->id;
            }
            // Exact comparison, so only a value identical to the default as a float counts as
            // restated.
            if (v == defaults.at(entry->id)) ++restated[entry->id];
        }
    }
    // An override equal to its default has no effect on the map, so new ones are kept out. The
    // exceptions are identifiers listed in all 75 rows, which at times coincide with the default,
    // as a_morph does in recipe 724.
    const std::map<std::string, int> expected = {{"fx_rev_on", 75}, {"a_morph", 17}, {"b_morph", 13}};
    EXPECT_EQ(restated, expected);
    EXPECT_EQ(defaults.at("a_morph"), 0.2857143f);
}

// Tallies in how many rows each identifier occurs and compares the whole tally with the expected
// one.
TEST(RoundFive, EveryKeyIsSetInItsStatedNumberOfRows) {
    std::map<std::string, int> rows;
    for (int p = 1; p <= kSoundRows; ++p)
        for (const auto& [id, v] : listOf(row(p))) ++rows[id];
    const auto expected = expectedKeyRows();
    EXPECT_EQ(expected.size(), 130u);
    // Comparing complete maps catches both directions: an identifier no longer set anywhere and
    // one newly set.
    EXPECT_EQ(rows, expected);
    // The ids no row sets.
    int never = 0;
    // Uses count rather than the index operator, which would insert the missing identifiers into
    // the tally. The result, 74, is the 204 of the schema less the 130 in use.
    for (const auto& s : tarnwick::schema::specs()) never += rows.count(s.id) == 0;
    EXPECT_EQ(never, 74);
    // Spot checks by name, because the total alone would not notice one unused identifier being
    // exchanged for another.
    for (const char* id : {"voices", "voice_mode", "glide", "pb_range", "oversampling", "mpe_on", "a_coarse", "a_blend", "b_coarse",
                           "b_blend", "sub_level", "sub_wave", "sub_oct", "lfo1_retrig", "lfo2_retrig", "lfo3_retrig", "lfo3_fade",
                           "mm3_curve", "mm8_curve", "mm9_src", "mm16_curve", "macro_1", "macro_4", "arp_on", "arp_hold",
                           "fx_dly_time", "fx_dly_ping", "fx_tape_on", "fx_tape_mix", "fx_ott_on", "fx_ott_time"})
        EXPECT_EQ(rows.count(id), 0u) << id;
}

// Sorts the schema and then every override into families and compares the four totals of each with
// kFamilies.
TEST(RoundFive, FamiliesHoldTheirStatedPairs) {
    std::map<std::string, Family> got;
    // Seeds an entry for each known family, so those without overrides, such as "arp", are present
    // with zeros. A name outside the table would add a thirteenth entry, which the size check at
    // the end detects.
    for (const Family& f : kFamilies) got[f.name] = {f.name, 0, 0, 0, 0};
    std::map<std::string, std::set<std::string>> ids;
    for (const auto& s : tarnwick::schema::specs()) ++got[familyOf(s.id)].idsInSchema;
    for (int p = 1; p <= kSoundRows; ++p) {
        // A set per row, so a row with several keys of one family adds only 1 to that family's row
        // count while each key still adds to its pairs.
        std::set<std::string> families;
        for (const auto& [id, v] : listOf(row(p))) {
            const std::string f = familyOf(id);
            ++got[f].pairs;
            ids[f].insert(id);
            families.insert(f);
        }
        for (const auto& f : families) ++got[f].rows;
    }
    // These sum the expected columns, not the measured ones, and so confirm that kFamilies agrees
    // with the overall totals.
    int pairs = 0, set = 0, schemaIds = 0;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(got[f.name].idsInSchema, f.idsInSchema);
        EXPECT_EQ(static_cast<int>(ids[f.name].size()), f.idsSet);
        EXPECT_EQ(got[f.name].rows, f.rows);
        EXPECT_EQ(got[f.name].pairs, f.pairs);
        pairs += f.pairs;
        set += f.idsSet;
        schemaIds += f.idsInSchema;
    }
    EXPECT_EQ(got.size(), 12u);
    EXPECT_EQ(pairs, 5343);
    EXPECT_EQ(set, 130);
    EXPECT_EQ(schemaIds, 204);
}

// Tallies macro combinations and gate lengths over the built recipes.
TEST(RoundFive, MacroSetsAndGatesHaveTheirStatedCounts) {
    std::map<std::array<float, 4>, int> sets;
    std::map<int, int> gates;
    for (const Recipe& r : roundFiveRecipes()) {
        ++sets[{r.macros[0], r.macros[1], r.macros[2], r.macros[3]}];
        // The cast drops any fraction, and the check on the next line makes sure there was none to
        // lose; otherwise 60.5 would be counted as 60.
        ++gates[static_cast<int>(r.gateMs)];
        EXPECT_EQ(r.gateMs, std::trunc(r.gateMs));
        // Limits the positions to steps of 5 between 40 and 65, so a slip such as 54 is reported
        // with the recipe's name and not only as a differing tally.
        for (float m : r.macros) EXPECT_TRUE(m == 40 || m == 45 || m == 50 || m == 55 || m == 60 || m == 65) << r.name;
    }
    std::map<std::array<float, 4>, int> expectedSets;
    for (const MacroSet& s : kMacroSets) expectedSets[s.macros] = s.rows;
    // A combination entered twice in kMacroSets would overwrite its earlier count and leave fewer
    // than 27 entries.
    EXPECT_EQ(expectedSets.size(), 27u);
    EXPECT_EQ(sets, expectedSets);
    const std::map<int, int> expectedGates(std::begin(kGates), std::end(kGates));
    // Likewise for gates: a repeated length would be dropped when the map is built, giving fewer
    // than 17.
    EXPECT_EQ(expectedGates.size(), 17u);
    EXPECT_EQ(gates, expectedGates);
}

// Checks rules that tie keys together within a row: which must be present, how route slots fill
// up, and which values switches may be listed with.
TEST(RoundFive, RoutesAndSwitchesFollowTheTableRules) {
    // Identifiers that a row must list even where the value equals the default.
    const char* const always[] = {"a_morph", "b_morph", "b_detune", "env1_vel", "env2_vel", "fx_rev_on"};
    // Number of rows for each highest slot number.
    std::map<int, int> slotRows;
    int curve1 = 0, curve2 = 0, f1Off = 0;
    for (int p = 1; p <= kSoundRows; ++p) {
        const auto list = listOf(row(p));
        SCOPED_TRACE(row(p).name);
        for (const char* id : always) EXPECT_EQ(list.count(id), 1u) << id;
        const int slots = slotsUsed(list);
        ++slotRows[slots];
        // Slots must be complete and without gaps up to the highest one in use. This is what makes
        // the result of slotsUsed equal to the number of routes in the row.
        for (int s = 1; s <= slots; ++s)
            for (const char* f : {"_src", "_dst", "_amt"}) EXPECT_EQ(list.count("mm" + std::to_string(s) + f), 1u) << s << f;
        // A curve is set only on the first two slots, so any later one fails here.
        for (int s = 3; s <= 16; ++s) EXPECT_EQ(list.count("mm" + std::to_string(s) + "_curve"), 0u);
        curve1 += static_cast<int>(list.count("mm1_curve"));
        curve2 += static_cast<int>(list.count("mm2_curve"));
        for (const auto& [id, v] : list) {
            // The first filter is listed only to turn it off; rows that keep it on leave the key
            // out.
            if (id == "f1_on") {
                EXPECT_EQ(v, 0.0f);
                ++f1Off;
            }
            // For these switches the rule is the reverse: a row lists one only to turn it on, and
            // leaves it out when the default is to stay.
            for (const char* sw : {"f2_on", "a_retrig", "b_retrig", "lfo1_mono", "lfo2_mono", "lfo3_mono", "fx_sat_on", "fx_mod_on", "fx_eq_on",
                                   "fx_comp_on", "fx_dly_on", "fx_rev_on"})
                if (id == sw) {
                    EXPECT_EQ(v, 1.0f) << id;
                }
        }
        // The limits apply to listed values only. Recipe 685 has 3 in its built map, which lies
        // below them and therefore comes from the default and not from its list.
        if (list.count("fx_dly_sync")) {
            EXPECT_GE(list.at("fx_dly_sync"), 4.0f);
            EXPECT_LE(list.at("fx_dly_sync"), 8.0f);
        }
    }
    // 18 + 43 + 14 makes all 75 rows. These figures are also the source of the 57 and 14 used in
    // expectedKeyRows.
    EXPECT_EQ(slotRows, (std::map<int, int>{{6, 18}, {7, 43}, {8, 14}}));
    EXPECT_EQ(curve1, 13);
    EXPECT_EQ(curve2, 1);
    // The four are recipes 669, 673, 692 and 708, whose zero is also checked in the built maps
    // further down.
    EXPECT_EQ(f1Off, 4);
}

// Compares six rows with complete copies of their lists, pinning the individual values that the
// counting tests leave open.
TEST(RoundFive, PrintedListsEqualTheRowsConvertedFromTheirBuilds) {
    ASSERT_EQ(std::size(kPrinted), 6u);
    for (const Printed& pr : kPrinted) {
        const SoundRow& r = recipeRow(pr.recipe);
        SCOPED_TRACE(r.name);
        // Asserted so that the loop, which indexes both lists, cannot run past the shorter one.
        ASSERT_EQ(size(r), static_cast<int>(pr.pairs.size()));
        for (int i = 0; i < size(r); ++i) {
            // Compares by position and by text, so an exchange of two neighbouring pairs fails
            // even though the resulting map would be the same.
            EXPECT_STREQ(r.pairs[i].id, pr.pairs[i].first) << i;
            EXPECT_EQ(r.pairs[i].value, pr.pairs[i].second) << pr.pairs[i].first;
        }
    }
}

// Values the group texts single out, read from the built maps.
TEST(RoundFive, SingledOutValuesReachTheMaps) {
    // One expected value in the built map of a recipe.
    struct Case {
        int recipe;
        const char* id;
        float value;
    };
    // Holds overrides as well as values left at their default. For recipe 692, f2_cutoff 95 is in
    // the row's list while f1_cutoff 9000 is not, so the latter checks that the default came
    // through.
    const Case cases[] = {
        {665, "b_morph", 0.42857143f}, {666, "a_morph", 0.2857143f}, {667, "mm1_amt", 0.012f}, {667, "mm2_amt", 0.008f},
        {668, "mm5_amt", 0.004f},      {669, "f1_on", 0.0f},         {669, "f2_cutoff", 90.0f}, {669, "env3_vel", 1.0f},
        {672, "env3_a", 0.0008f},      {673, "f1_on", 0.0f},         {673, "f2_cutoff", 110.0f}, {675, "mm1_amt", -0.035f},
        {675, "mm7_amt", 0.003f},      {676, "master_gain", -9.0f},  {676, "a_retrig", 0.0f},  {676, "b_retrig", 0.0f},
        {676, "fx_rev_mix", 0.15f},    {676, "env1_s", 0.82f},       {678, "lfo1_sync", 0.0f}, {678, "lfo1_mono", 0.0f},
        {678, "lfo1_rate", 5.0f},      {680, "noise_level", 0.0f},   {680, "noise_color", 0.1f}, {681, "lfo1_mono", 0.0f},
        {683, "a_unison", 3.0f},       {683, "a_detune", 12.0f},     {684, "a_morph", 0.28f},  {684, "a_pan", -0.35f},
        {684, "b_pan", 0.35f},         {685, "fx_dly_sync", 3.0f},   {685, "lfo1_shape", 0.0f}, {685, "lfo1_sync", 2.0f},
        {685, "env1_a", 0.003f},       {685, "env1_d", 0.4f},        {685, "env1_s", 0.0f},    {685, "fx_dly_fb", 0.68f},
        {686, "lfo2_mono", 0.0f},      {687, "mm2_curve", 1.0f},     {690, "a_level", 0.0f},   {690, "b_level", 0.0f},
        {690, "master_gain", 1.5f},    {690, "f1_key", 1.0f},        {690, "noise_level", 0.16f}, {692, "f1_on", 0.0f},
        {692, "f1_cutoff", 9000.0f},   {692, "f2_cutoff", 95.0f},    {693, "master_gain", -9.0f}, {693, "env3_d", 0.085f},
        {696, "a_morph", 0.571429f},   {697, "a_unison", 7.0f},      {700, "master_gain", -9.0f}, {701, "a_engine", 0.0f},
        {701, "a_detune", 12.0f},      {701, "env1_a", 0.34f},       {703, "b_level", 0.0f},   {708, "f1_on", 0.0f},
        {708, "mm1_curve", 1.0f},      {709, "a_engine", 0.0f},      {709, "filter_routing", 1.0f}, {709, "f2_type", 0.0f},
        {710, "mm1_curve", 2.0f},      {707, "fx_rev_shimmer", 0.5f}, {707, "fx_rev_shim_pitch", 0.0f}, {713, "sub_level", 0.0f},
        {714, "a_fine", -7.0f},        {714, "b_fine", 7.0f},        {717, "b_level", 0.0f},   {717, "env3_a", 0.085f},
        {719, "master_gain", -9.0f},   {721, "b_level", 0.0f},       {723, "fx_sat_type", 0.0f}, {724, "fx_sat_type", 0.0f},
        {724, "env1_s", 0.0f},         {725, "f1_type", 3.0f},       {725, "filter_routing", 1.0f}, {726, "analog", 0.32f},
        {727, "a_octave", 1.0f},       {727, "b_octave", 1.0f},      {728, "fx_rev_type", 0.0f}, {728, "master_gain", -9.0f},
        {730, "fx_rev_shim_pitch", 2.0f}, {732, "lfo1_sync", 1.0f},  {732, "lfo2_sync", 2.0f}, {735, "a_level", 0.75f},
        {735, "env3_a", 0.0008f},      {736, "mm2_amt", 0.006f},     {737, "a_level", 0.0f},   {737, "b_level", 0.0f},
        {737, "master_gain", 0.5f},    {739, "fx_rev_shimmer", 0.55f}, {739, "fx_rev_shim_pitch", 1.0f}, {739, "mm6_amt", 0.005f},
    };
    // Subtracts 665 because the recipes are indexed from 0, unlike the one-based row function. An
    // unknown identifier makes at throw, which fails the test instead of comparing with an
    // inserted zero.
    for (const Case& c : cases) EXPECT_EQ(roundFiveRecipes()[c.recipe - 665].params.at(c.id), c.value) << c.recipe << " " << c.id;
}
