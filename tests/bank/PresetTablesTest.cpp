// Tests of the three preset tables: the engine's factory presets, the newer
// sounds and the expansion sounds. Structure and figures are checked against
// what the tables promise; every preset is also played through the engine and
// the effects rack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bank/FactoryPresets.h"
#include "bank/Patch.h"
#include "bank/Presets.h"
#include "engine/Schema.h"
#include "Playback.h"

namespace {

using tarnwick::Preset;
namespace schema = tarnwick::schema;

// Figures of the three preset tables, as the data promises them.
const std::vector<std::pair<std::string, int>> kFactoryCounts = {
    {"master_gain", 192}, {"env1_r", 187}, {"f1_cutoff", 183}, {"a_morph", 180}, {"env1_s", 167},
    {"fx_rev_mix", 156}, {"analog", 112}, {"b_level", 112}, {"b_morph", 110}, {"fx_sat_on", 107},
    {"fx_sat_drive", 107}, {"mm1_src", 106}, {"mm1_dst", 106}, {"mm1_amt", 106}, {"fx_rev_size", 104},
    {"env1_a", 102}, {"env1_d", 101}, {"a_engine", 98}, {"a_unison", 96}, {"a_detune", 95},
    {"fx_rev_type", 93}, {"fx_sat_type", 91}, {"fx_sat_mix", 78}, {"a_width", 74}, {"a_retrig", 74},
    {"env1_vel", 70}, {"fx_dly_on", 62}, {"fx_dly_sync", 62}, {"fx_dly_mix", 62}, {"a_octave", 56},
    {"mm13_src", 56}, {"mm13_dst", 56}, {"mm13_amt", 56}, {"b_unison", 51}, {"b_detune", 51},
    {"fx_mod_on", 49}, {"fx_mod_mix", 49}, {"fx_eq_on", 46}, {"b_octave", 43}, {"lfo1_shape", 40},
    {"env2_d", 39}, {"env2_s", 39}, {"b_width", 38}, {"f1_res", 38}, {"fx_mod_type", 38}, {"voice_mode", 37},
    {"f1_env", 37}, {"lfo3_shape", 37}, {"lfo3_rate", 37}, {"a_ratio", 36}, {"lfo1_rate", 36},
    {"fx_comp_on", 35}, {"mm2_src", 33}, {"mm2_dst", 33}, {"mm2_amt", 33}, {"fx_eq_low", 32},
    {"sub_level", 31}, {"f1_type", 31}, {"fx_rev_on", 31}, {"b_engine", 29}, {"fx_comp_amt", 29},
    {"fx_mod_rate", 27}, {"fx_mod_depth", 26}, {"env3_s", 24}, {"a_level", 23}, {"noise_level", 23},
    {"env3_d", 23}, {"mm7_src", 23}, {"mm7_dst", 23}, {"mm7_amt", 23}, {"f1_key", 22}, {"lfo2_rate", 21},
    {"mm1_curve", 20}, {"lfo1_sync", 19}, {"fx_eq_high", 19}, {"env2_a", 18}, {"noise_color", 17},
    {"lfo1_mono", 16}, {"lfo2_fade", 16}, {"glide", 14}, {"env2_vel", 14}, {"mm8_src", 14}, {"mm8_dst", 14},
    {"mm8_amt", 14}, {"fx_dly_fb", 14}, {"lfo3_mono", 13}, {"b_fine", 12}, {"f1_drive", 12}, {"b_ratio", 11},
    {"arp_on", 11}, {"arp_mode", 11}, {"arp_rate", 11}, {"arp_oct", 11}, {"arp_gate", 11}, {"a_fine", 10},
    {"fx_rev_damp", 10}, {"f1_on", 9}, {"mm14_src", 9}, {"mm14_dst", 9}, {"mm14_amt", 9}, {"fx_eq_midf", 9},
    {"b_coarse", 8}, {"fx_eq_mid", 8}, {"b_retrig", 7}, {"mm3_src", 7}, {"mm3_dst", 7}, {"mm3_amt", 7},
    {"ring_level", 6}, {"lfo2_shape", 6}, {"mm2_curve", 6}, {"sub_oct", 5}, {"env3_a", 5}, {"a_blend", 4},
    {"fx_dly_lp", 4}, {"filter_routing", 3}, {"f2_on", 3}, {"f2_type", 3}, {"f2_cutoff", 3}, {"fx_mod_fb", 3},
    {"fx_rev_shimmer", 3}, {"a_coarse", 2}, {"sub_wave", 2}, {"lfo1_fade", 2}, {"mm9_src", 2}, {"mm9_dst", 2},
    {"mm9_amt", 2}, {"a_pan", 1}, {"b_pan", 1}, {"filter_mix", 1}, {"f2_res", 1}, {"f2_key", 1},
    {"mm4_src", 1}, {"mm4_dst", 1}, {"mm4_amt", 1}, {"fx_rev_pre", 1}, {"fx_rev_shim_pitch", 1},
};
// Identifiers that some, but not all, of the eight new presets set, with the number of presets
// setting each. The 33 identifiers that every new preset sets are listed in the test itself. Both
// groups must add up to the table total: 33 times 8 is 264, the counts here sum to 176, and
// together they give 440 entries. Adding or removing an entry in a new preset therefore means
// changing its count here and the total there.
const std::vector<std::pair<std::string, int>> kNewFurtherCounts = {
    {"f1_env", 7}, {"fx_rev_pre", 7}, {"a_unison", 6}, {"a_detune", 6}, {"a_width", 6}, {"b_octave", 6},
    {"lfo2_rate", 6}, {"mm3_src", 6}, {"mm3_dst", 6}, {"mm3_amt", 6}, {"fx_sat_on", 6}, {"fx_sat_drive", 6},
    {"fx_sat_mix", 6}, {"b_engine", 5}, {"f2_on", 5}, {"f2_type", 5}, {"f2_cutoff", 5}, {"a_engine", 4},
    {"b_unison", 4}, {"b_detune", 4}, {"lfo1_retrig", 4}, {"fx_dly_on", 4}, {"fx_dly_sync", 4},
    {"fx_dly_fb", 4}, {"fx_dly_lp", 4}, {"fx_dly_mix", 4}, {"a_ratio", 3}, {"fx_mod_type", 3},
    {"fx_eq_on", 3}, {"a_level", 2}, {"a_retrig", 2}, {"b_ratio", 2}, {"b_fine", 2}, {"b_width", 2},
    {"b_retrig", 2}, {"lfo1_shape", 2}, {"lfo2_shape", 2}, {"lfo2_fade", 2}, {"fx_eq_high", 2},
    {"voice_mode", 1}, {"glide", 1}, {"a_blend", 1}, {"filter_routing", 1}, {"filter_mix", 1}, {"f2_res", 1},
    {"f2_env", 1}, {"f2_key", 1}, {"lfo2_retrig", 1}, {"fx_eq_low", 1}, {"fx_dly_hp", 1},
};
// The same split for the 34 expansion presets. 46 identifiers are set by every one of them, which
// makes 1564 entries; the counts here sum to 398, and together they give the 1962 entries that the
// table test expects.
const std::vector<std::pair<std::string, int>> kExpansionFurtherCounts = {
    {"lfo1_rate", 31}, {"mm2_src", 29}, {"mm2_dst", 29}, {"mm2_amt", 29}, {"env2_d", 23}, {"env2_s", 23},
    {"f1_env", 18}, {"fx_dly_on", 15}, {"fx_dly_sync", 15}, {"fx_dly_fb", 15}, {"fx_dly_mix", 15},
    {"env2_a", 14}, {"lfo2_rate", 12}, {"fx_mod_type", 11}, {"fx_sat_on", 10}, {"fx_sat_drive", 10},
    {"fx_sat_mix", 10}, {"a_retrig", 8}, {"lfo1_shape", 6}, {"mm3_src", 6}, {"mm3_dst", 6}, {"mm3_amt", 6},
    {"fx_dly_lp", 6}, {"lfo1_retrig", 5}, {"filter_routing", 4}, {"filter_mix", 4}, {"f2_key", 4},
    {"lfo1_fade", 4}, {"b_retrig", 3}, {"lfo2_shape", 3}, {"fx_eq_on", 3}, {"fx_eq_high", 3},
    {"voice_mode", 2}, {"glide", 2}, {"noise_color", 2}, {"lfo1_sync", 2}, {"lfo2_fade", 2},
    {"fx_sat_type", 2}, {"f2_res", 1}, {"lfo1_mono", 1}, {"fx_comp_on", 1}, {"fx_comp_amt", 1},
    {"fx_comp_mix", 1}, {"fx_rev_shimmer", 1},
};


using Row = std::vector<std::pair<std::string, float>>;

// Copies the entries in table order, turning each C string identifier into a std::string.
// Comparing two rows then compares the text of the identifiers and not their addresses, and a
// changed order counts as a difference.
Row rowOf(const Preset& p) {
    Row r;
    for (const auto& [id, v] : p.values) r.emplace_back(id, v);
    return r;
}

// Turns the null that schema::find gives for an unknown identifier into an exception naming it, so
// callers can use the reference without a check and a misspelt identifier fails the running test.
const schema::Spec& specOf(const std::string& id) {
    const schema::Spec* s = schema::find(id);
    if (s == nullptr) throw std::runtime_error("not in schema: " + id);
    return *s;
}

// Returns the first entry with this identifier, or the fallback when there is none. The default
// fallback NAN compares unequal to everything, so an absent identifier fails an EXPECT_EQ and adds
// 0 in counters such as "n += value(p, id) == 1.0f". A caller that wants absence to mean a certain
// value passes that value instead.
float value(const Preset& p, const std::string& id, float fallback = NAN) {
    for (const auto& [k, v] : p.values)
        if (k == id) return v;
    return fallback;
}

// Relies on listed values being finite, which EveryListKeepsTheSchemaRules asserts; a stored NaN
// would look the same as an absent entry.
bool sets(const Preset& p, const std::string& id) { return !std::isnan(value(p, id)); }

// Counts the entries that merely repeat the schema default. The comparison is exact, so a value
// that differs from the default in its last bit is not counted, and an identifier unknown to the
// schema throws through specOf.
int defaultEqual(const Preset& p) {
    int n = 0;
    for (const auto& [id, v] : p.values)
        if (v == specOf(id).def) ++n;
    return n;
}

// Gathers pointers to the presets of all three tables: 192 factory, 8 new and 34 expansion, 234 in
// that order. The loops bind references, so the pointers lead into the tables themselves and not
// to loop copies. They stay valid because each table is built once and kept, which
// EachTableIsBuiltOnceAndKept checks. Expansion entries wrap their preset together with a
// description, hence e.preset.
std::vector<const Preset*> everyList() {
    std::vector<const Preset*> all;
    for (const Preset& p : tarnwick::factoryPresets()) all.push_back(&p);
    for (const Preset& p : halvorin::newPresets()) all.push_back(&p);
    for (const auto& e : halvorin::expansionPresets()) all.push_back(&e.preset);
    return all;
}

// Looks a factory preset up by its exact, case-sensitive name. A missing name throws, so a renamed
// preset fails the test that asks for it. The first match is enough because names are checked to
// be distinct.
const Preset& factory(const std::string& name) {
    for (const Preset& p : tarnwick::factoryPresets())
        if (name == p.name) return p;
    throw std::runtime_error("no factory preset " + name);
}

// Counts how often each identifier occurs in the given presets. As no preset may list an
// identifier twice, the count is also the number of presets that set it. Identifiers that nobody
// sets get no key, so the size of the map is the number of distinct identifiers in use.
std::map<std::string, int> census(const std::vector<const Preset*>& lists) {
    std::map<std::string, int> c;
    for (const Preset* p : lists)
        for (const auto& [id, v] : p->values) ++c[id];
    return c;
}

// ---------------------------------------------------------------- rules ---

// One validation over every list of all three tables.
TEST(PresetTables, EveryListKeepsTheSchemaRules) {
    for (const Preset* p : everyList()) {
        SCOPED_TRACE(p->name);
        // Fatal on purpose: front() on the next line needs at least one entry.
        ASSERT_FALSE(p->values.empty());
        // GainExtremes reads the gain straight from the front entry without looking at its
        // identifier, so this order has to hold.
        EXPECT_STREQ(p->values.front().first, "master_gain");
        std::set<std::string> seen;
        for (const auto& [id, v] : p->values) {
            const schema::Spec* s = schema::find(id);
            // Stops the test before s is dereferenced below.
            ASSERT_NE(s, nullptr) << id;
            // insert reports false when the identifier is already in the set. A duplicate would
            // also mislead value(), which sees only the first of two entries, and would raise the
            // census by two for one preset.
            EXPECT_TRUE(seen.insert(id).second) << "twice: " << id;
            ASSERT_TRUE(std::isfinite(v)) << id;
            // A choice is an index into its list, so the upper bound is exclusive: with three
            // choices 0, 1 and 2 pass and 3 fails. The other kinds accept both ends of their
            // range.
            if (s->kind == schema::kChoice) {
                EXPECT_GE(v, 0.0f) << id;
                EXPECT_LT(v, static_cast<float>(schema::choiceCount(s->choices))) << id;
            } else {
                EXPECT_GE(v, s->min) << id;
                EXPECT_LE(v, s->max) << id;
            }
            // Whatever is not a float kind, choices included, has to hold a whole number, although
            // the table stores it as a float.
            if (s->kind != schema::kFloat) { EXPECT_EQ(v, std::trunc(v)) << id; }
        }
        // Modulation slots: source, destination and amount always together;
        // no curve without a source.
        for (int n = 1; n <= 16; ++n) {
            const std::string m = "mm" + std::to_string(n) + "_";
            const bool s = sets(*p, m + "src"), d = sets(*p, m + "dst"), a = sets(*p, m + "amt");
            // True only when all three are present or all three are absent. Later tests lean on
            // this: they look at the source alone and then read the destination and amount of that
            // slot.
            EXPECT_TRUE(s == d && d == a) << m;
            if (sets(*p, m + "curve")) { EXPECT_TRUE(s) << m; }
        }
    }
}

TEST(PresetTables, NamesAreDistinctAcrossAllTablesIgnoringCase) {
    std::set<std::string> names;
    int n = 0;
    for (const Preset* p : everyList()) {
        std::string s = p->name;
        // The cast to unsigned char is needed because std::tolower has undefined behaviour for
        // negative values, which a plain char can hold for bytes beyond ASCII.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.insert(s);
        ++n;
    }
    EXPECT_EQ(n, 234);
    // The set drops repeats, so its size matches the number of presets, 192 + 8 + 34 = 234, only
    // when no two names are equal after lowering the case.
    EXPECT_EQ(names.size(), 234u);
}

// Compares addresses, not contents. The helpers above hand out pointers and references into the
// tables after the accessor has returned, and a table rebuilt on each call would leave them
// dangling.
TEST(PresetTables, EachTableIsBuiltOnceAndKept) {
    EXPECT_EQ(&tarnwick::factoryPresets(), &tarnwick::factoryPresets());
    EXPECT_EQ(&halvorin::newPresets(), &halvorin::newPresets());
    EXPECT_EQ(&halvorin::expansionPresets(), &halvorin::expansionPresets());
}

// ------------------------------------------------------------- factory ---

struct Block {
    // Both ends of the index range are inclusive, so a block holds last - first + 1 presets; 1 to
    // 23 is 23 of them.
    int first, last;
    const char* category;
    // The smallest and largest number of entries found in a preset of the block. They are exact
    // figures that some preset must reach, not loose limits.
    int minEntries, maxEntries;
};
// The blocks follow one another without gap or overlap from index 0 to 191, so a walk over them
// visits each factory preset once. STRINGS and BRASS each come as two separate blocks, so a
// category is not one contiguous range.
const Block kBlocks[] = {
    {0, 0, "INIT", 1, 1},         {1, 23, "BASS", 16, 34},      {24, 47, "LEAD", 17, 29},
    {48, 76, "PAD", 20, 61},      {77, 94, "PLUCK", 15, 23},    {95, 113, "KEYS", 19, 51},
    {114, 125, "BELLS", 20, 29},  {126, 141, "SEQ", 17, 31},    {142, 155, "ATMOS", 26, 41},
    {156, 158, "STRINGS", 39, 63}, {159, 161, "BRASS", 45, 65}, {162, 167, "STRINGS", 24, 33},
    {168, 173, "BRASS", 22, 34},  {174, 181, "VOX", 23, 31},    {182, 191, "DRUMS", 11, 29},
};

TEST(FactoryPresets, BlocksSizesAndEntryCounts) {
    const auto& t = tarnwick::factoryPresets();
    // Fatal because the block loop indexes the table up to 191.
    ASSERT_EQ(t.size(), 192u);
    EXPECT_STREQ(t.front().name, "Init");
    EXPECT_STREQ(t.back().name, "Crash Wash");
    EXPECT_STREQ(t.back().category, "DRUMS");
    std::size_t total = 0;
    for (const Block& b : kBlocks) {
        // The starting values lie outside the expected sizes, so the first preset of a block
        // replaces both.
        std::size_t lo = 1000, hi = 0;
        for (int i = b.first; i <= b.last; ++i) {
            EXPECT_STREQ(t[i].category, b.category) << i;
            lo = std::min(lo, t[i].values.size());
            hi = std::max(hi, t[i].values.size());
            total += t[i].values.size();
        }
        EXPECT_EQ(lo, static_cast<std::size_t>(b.minEntries)) << b.first;
        EXPECT_EQ(hi, static_cast<std::size_t>(b.maxEntries)) << b.first;
    }
    // Summed inside the block loop, so the total also depends on the blocks covering the whole
    // table.
    EXPECT_EQ(total, 5230u);
    // This is the maximum of the block from 159 to 161; the check ties that figure to a named
    // preset.
    EXPECT_EQ(factory("Brass Mk2").values.size(), 65u);
    int defaults = 0;
    for (const Preset& p : t) defaults += defaultEqual(p);
    // 240 of the 5230 entries repeat the schema default. They have no effect on the sound but
    // belong to the table, so dropping one changes this figure as well as the entry counts.
    EXPECT_EQ(defaults, 240);
}

TEST(FactoryPresets, NamesInTableOrder) {
    const auto& t = tarnwick::factoryPresets();
    // Pins the first and last preset of each block from BASS onwards, plus two inside, at 27 and
    // 55. The two ends of the table, "Init" and "Crash Wash", are checked in
    // BlocksSizesAndEntryCounts. A preset inserted or removed shifts the names behind it and shows
    // up here by its index.
    const std::vector<std::pair<int, const char*>> spots = {
        {1, "Sub Zero"}, {23, "Click Machine"}, {24, "Supersaw Anthem"}, {27, "PWM Classic"}, {47, "Last Encore"},
        {48, "Supersaw Cathedral"}, {55, "Warm Blanket"}, {76, "Ghost Harmonics"}, {77, "FM Kalimba"},
        {94, "Raindrop Etude"}, {95, "Velmaine Mk1"}, {113, "Accordion Street"}, {114, "Tubular Gold"},
        {125, "Carillon Run"}, {126, "Trance Engine"}, {141, "Slow Pan Galaxy"}, {142, "Deep Space Drone"},
        {155, "Sub Rumbler"}, {156, "Solina Dream"}, {158, "Marcato Attack"}, {159, "Brass Mk2"},
        {161, "FM Blare"}, {162, "Solina Sunrise"}, {167, "String Machine 78"}, {168, "Brass Section"},
        {173, "Marcato Power"}, {174, "Choir Of One"}, {181, "Halo Voices"}, {182, "Kick Solid"}};
    for (const auto& [i, name] : spots) EXPECT_STREQ(t[i].name, name) << i;
    // 45 names that must each occur once, wherever they stand in the table. The comparison takes
    // the whole name, so "Lo-Fi Nostalgia" does not match "Lo-Fi Nostalgia Pad".
    const char* bank45[] = {
        "Supersaw Anthem", "PWM Classic", "Glass Whistle", "Soft Sine Song", "Drift King", "Crushed Velvet",
        "Prophet Memory", "Neon Nights", "Harmonix Flute", "Saturn V", "Last Encore", "Velvet Dreams",
        "Midnight Haze", "Celestial Drift", "Lo-Fi Nostalgia Pad", "First Light", "Warm Blanket",
        "Glass Cathedral", "PWM Horizon", "Digital Rain", "Tape Memory", "Monolith", "Analog Sunset",
        "FM Kalimba", "Koto Garden", "Nylon Dream", "Music Box Waltz", "Harp of Gold", "Raindrop Etude",
        "Velmaine Mk1", "DX Bell EP", "Dusty Tamsel", "DX Heaven", "Velvet EP", "Glass Keys", "Lo-Fi Nostalgia",
        "Celesta Night", "Solina Dream", "Cinema Legato", "Solina Sunrise", "Chamber Dusk", "Tape Strings",
        "String Machine 78", "Brass Section", "Soft Flugel"};
    for (const char* name : bank45) {
        int found = 0;
        // Wrapping the name in a std::string makes this a comparison of text; two char pointers
        // would be compared by address. The bool adds 0 or 1.
        for (const Preset& p : t) found += (std::string(p.name) == name);
        EXPECT_EQ(found, 1) << name;
    }
}

TEST(FactoryPresets, PrintedRowsComeOutExactly) {
    // Whole rows, in order and with exact floats. Exact comparison works because a literal such as
    // -14.1f gives the same float here as in the table, and small whole numbers convert to float
    // without loss.
    const std::vector<std::pair<const char*, Row>> rows = {
        {"Init", {{"master_gain", -12.4f}}},
        {"Sub Zero",
         {{"master_gain", -14.1f}, {"a_morph", 0}, {"a_octave", -1}, {"sub_level", 0.8f}, {"sub_oct", 0},
          {"voice_mode", 2}, {"glide", 0.06f}, {"f1_cutoff", 320}, {"f1_type", 0}, {"env1_d", 0.6f},
          {"env1_s", 0.85f}, {"env1_r", 0.1f}, {"env1_vel", 0.3f}, {"fx_rev_on", 0}, {"fx_comp_on", 1},
          {"fx_comp_amt", 0.35f}, {"mm13_src", 13}, {"mm13_dst", 10}, {"mm13_amt", 0.4f}, {"fx_eq_on", 1},
          {"fx_eq_low", 2.5f}}},
        {"PWM Classic",
         {{"master_gain", -13.7f}, {"a_morph", 0.55f}, {"lfo1_rate", 0.6f}, {"mm1_src", 4}, {"mm1_dst", 4},
          {"mm1_amt", 0.3f}, {"mm2_src", 5}, {"mm2_dst", 1}, {"mm2_amt", 0.02f}, {"lfo2_rate", 5.2f},
          {"lfo2_fade", 0.5f}, {"f1_cutoff", 5500}, {"env1_s", 0.95f}, {"env1_r", 0.25f}, {"fx_mod_on", 1},
          {"fx_mod_mix", 0.35f}, {"fx_rev_mix", 0.18f}, {"mm13_src", 13}, {"mm13_dst", 10}, {"mm13_amt", 0.4f},
          {"analog", 0.38f}}},
        {"Warm Blanket",
         {{"master_gain", -11}, {"a_morph", 0.2f}, {"a_unison", 7}, {"a_detune", 16}, {"a_width", 0.9f},
          {"b_fine", -9}, {"f1_cutoff", 1500}, {"f1_type", 0}, {"env1_a", 0.6f}, {"env1_r", 1.4f},
          {"fx_mod_on", 1}, {"fx_mod_mix", 0.3f}, {"fx_rev_size", 0.6f}, {"fx_rev_mix", 0.3f}, {"mm13_src", 13},
          {"mm13_dst", 10}, {"mm13_amt", 0.5f}, {"mm7_src", 6}, {"mm7_dst", 25}, {"mm7_amt", 0.3f},
          {"lfo3_shape", 1}, {"lfo3_rate", 0.07f}, {"fx_sat_on", 1}, {"fx_sat_type", 0}, {"fx_sat_drive", 0.25f},
          {"fx_sat_mix", 0.55f}, {"b_morph", 0.286f}, {"b_level", 0.45f}, {"b_unison", 3}, {"b_detune", 14},
          {"b_width", 0.9f}, {"analog", 0.45f}}},
    };
    for (const auto& [name, row] : rows) EXPECT_EQ(rowOf(factory(name)), row) << name;
    EXPECT_STREQ(tarnwick::factoryPresets()[27].name, "PWM Classic");
    EXPECT_STREQ(tarnwick::factoryPresets()[55].name, "Warm Blanket");
}

// Checks both directions. Each listed identifier must have its count, and the number of distinct
// identifiers must equal the 136 rows of kFactoryCounts, so an identifier that is used but not
// listed is noticed too.
TEST(FactoryPresets, IdentifierCensus) {
    std::vector<const Preset*> lists;
    for (const Preset& p : tarnwick::factoryPresets()) lists.push_back(&p);
    const auto c = census(lists);
    EXPECT_EQ(c.size(), 136u);
    for (const auto& [id, n] : kFactoryCounts) {
        const auto it = c.find(id);
        // A missing identifier is treated as 0, which gives an ordinary failure with its name
        // where at() would throw and end the loop.
        EXPECT_EQ(it == c.end() ? 0 : it->second, n) << id;
    }
}

TEST(FactoryPresets, GainExtremes) {
    // Both start beyond the gains in the table, so the first preset sets them.
    float lo = 100, hi = -100;
    std::set<std::string> atHi, atLo;
    for (const Preset& p : tarnwick::factoryPresets()) {
        const float g = p.values.front().second;
        lo = std::min(lo, g);
        hi = std::max(hi, g);
        // Exact equality is sound here since 4 and -24 have exact float representations.
        // Collecting names in sets makes the expected lists independent of table order.
        if (g == 4.0f) atHi.insert(p.name);
        if (g == -24.0f) atLo.insert(p.name);
    }
    EXPECT_EQ(lo, -24.0f);
    EXPECT_EQ(hi, 4.0f);
    EXPECT_EQ(atLo, (std::set<std::string>{"Cinema Legato"}));
    EXPECT_EQ(atHi, (std::set<std::string>{"Hat Tight", "Night Market", "Resonance Ping", "Static Bed"}));
}

// Holds the factory table to its use of modulation slots and tallies the destinations of slots 8,
// 13 and 14. The tallies have to agree with the census: slot 13 gives 40 + 11 + 3 + 1 + 1 = 56,
// slot 14 gives 3 + 3 + 2 + 1 = 9 and slot 8 gives 12 + 2 = 14, the same as mm13_src, mm14_src and
// mm8_src in kFactoryCounts.
TEST(FactoryPresets, ModulationSlotConventions) {
    std::map<int, int> dst13, dst14, dst8;
    int slot7 = 0, slot9 = 0, curves = 0;
    for (const Preset& p : tarnwick::factoryPresets()) {
        SCOPED_TRACE(p.name);
        for (int n = 1; n <= 16; ++n) {
            const std::string m = "mm" + std::to_string(n) + "_";
            // Everything below assumes a used slot. Without this check the casts would meet NAN,
            // whose conversion to int is undefined. The destination needs no check of its own
            // because source, destination and amount come together.
            if (!sets(p, m + "src")) continue;
            const int src = static_cast<int>(value(p, m + "src"));
            const int dst = static_cast<int>(value(p, m + "dst"));
            if (n <= 4) { EXPECT_LT(src, 13) << "macro source in slot " << n; }
            if (n == 13) { EXPECT_EQ(src, 13); ++dst13[dst]; }
            if (n == 14) { EXPECT_EQ(src, 14); ++dst14[dst]; }
            if (n == 7) { EXPECT_EQ(src, 6); EXPECT_EQ(dst, 25); EXPECT_EQ(value(p, m + "amt"), 0.3f);
                          EXPECT_STREQ(p.category, "PAD"); ++slot7; }
            if (n == 8) { EXPECT_EQ(src, 6); ++dst8[dst]; }
            if (n == 9) { EXPECT_EQ(src, 5); EXPECT_EQ(dst, 6); ++slot9; }
            // Reached only for slots in use, so this says that slots 5, 6, 10 to 12, 15 and 16
            // stay empty in the factory table.
            EXPECT_TRUE(n <= 4 || (n >= 7 && n <= 9) || n == 13 || n == 14) << n;
            if (sets(p, m + "curve")) {
                // Curves are limited to the first two slots and to the value 1. The 26 expected
                // below are the 20 of mm1_curve and the 6 of mm2_curve in the census.
                EXPECT_TRUE(n == 1 || n == 2);
                EXPECT_EQ(value(p, m + "curve"), 1.0f);
                ++curves;
            }
        }
        for (const char* e : {"a_engine", "b_engine"})
            if (sets(p, e)) {
                // An engine entry of 0 is refused here, unlike in the new and expansion tables,
                // where Silk Atlas for instance writes a_engine 0.
                EXPECT_GE(value(p, e), 1.0f);
                EXPECT_LE(value(p, e), 8.0f);
            }
    }
    EXPECT_EQ(dst13, (std::map<int, int>{{10, 40}, {4, 11}, {16, 3}, {22, 1}, {15, 1}}));
    EXPECT_EQ(dst14, (std::map<int, int>{{12, 3}, {21, 3}, {30, 2}, {20, 1}}));
    EXPECT_EQ(dst8, (std::map<int, int>{{30, 12}, {10, 2}}));
    EXPECT_EQ(slot7, 23);
    EXPECT_EQ(slot9, 2);
    EXPECT_EQ(curves, 26);
}

TEST(FactoryPresets, CategoryProfiles) {
    // One fixed value for each category named. Presets in the remaining categories must not set
    // "analog" at all, which the else branch below checks, so a new category needs a decision
    // here.
    const std::map<std::string, float> analog = {{"LEAD", 0.38f}, {"KEYS", 0.4f}, {"BRASS", 0.4f}, {"PAD", 0.45f},
                                                 {"ATMOS", 0.45f}, {"VOX", 0.45f}, {"STRINGS", 0.5f}};
    // The counters are for traits that not every preset of a category shares, or that split it
    // into groups. Each adds a bool, and an absent identifier adds 0 because NAN equals nothing.
    int bassMono = 0, bassLegato = 0, bassRevOn = 0, padTape = 0, padUnison = 0, padUnison7 = 0;
    int strings7 = 0, atmosDrift = 0, voxFormant = 0, voxVox = 0, bellsExp = 0;
    for (const Preset& p : tarnwick::factoryPresets()) {
        SCOPED_TRACE(p.name);
        const std::string c = p.category;
        const auto a = analog.find(c);
        if (a != analog.end()) EXPECT_EQ(value(p, "analog"), a->second);
        else EXPECT_FALSE(sets(p, "analog"));
        if (c == "PAD" || c == "KEYS" || c == "BRASS" || c == "VOX" || c == "STRINGS") {
            EXPECT_EQ(value(p, "fx_sat_on"), 1.0f);
        }
        if (c == "BASS") {
            EXPECT_EQ(value(p, "a_octave"), -1.0f);
            EXPECT_EQ(value(p, "fx_comp_on"), 1.0f);
            EXPECT_EQ(value(p, "fx_eq_on"), 1.0f);
            const float low = value(p, "fx_eq_low");
            EXPECT_TRUE(low == 2.0f || low == 2.5f || low == 3.0f) << low;
            // The expected 20 mono and 3 legato presets make up all 23 of the BASS block, so no
            // bass is left without one of these modes.
            bassMono += value(p, "voice_mode") == 1.0f;
            bassLegato += value(p, "voice_mode") == 2.0f;
            bassRevOn += value(p, "fx_rev_on") == 1.0f;
            // The count expected below is 1, and this names the preset it must be.
            if (value(p, "fx_rev_on") == 1.0f) { EXPECT_STREQ(p.name, "Cinema Sub"); }
        }
        if (c == "PAD") {
            // The PAD block has 29 presets. 27 use saturation type 0, 28 set a unison count, and
            // 25 of those set it to 7.
            padTape += value(p, "fx_sat_type") == 0.0f;
            padUnison += sets(p, "a_unison");
            padUnison7 += value(p, "a_unison") == 7.0f;
        }
        if (c == "STRINGS") {
            EXPECT_EQ(value(p, "fx_mod_on"), 1.0f);
            EXPECT_EQ(value(p, "fx_mod_type"), 1.0f);
            EXPECT_TRUE(sets(p, "a_unison"));
            // Over both STRINGS blocks, nine presets in all, eight use a unison of 7; the ninth
            // must still set some unison value.
            strings7 += value(p, "a_unison") == 7.0f;
        }
        if (c == "PLUCK") {
            EXPECT_EQ(value(p, "a_retrig"), 1.0f);
            EXPECT_EQ(value(p, "env1_s"), 0.0f);
            EXPECT_EQ(value(p, "fx_rev_type"), 1.0f);
        }
        if (c == "BELLS") {
            EXPECT_EQ(value(p, "a_engine"), 8.0f);
            EXPECT_EQ(value(p, "a_retrig"), 1.0f);
            EXPECT_EQ(value(p, "env1_s"), 0.0f);
            EXPECT_EQ(value(p, "env3_s"), 0.0f);
            EXPECT_EQ(value(p, "mm1_src"), 3.0f);
            EXPECT_EQ(value(p, "mm1_dst"), 4.0f);
            // Eleven of the twelve bells have the curve; the slot 1 source and destination are
            // required of all twelve.
            bellsExp += value(p, "mm1_curve") == 1.0f;
        }
        if (c == "ATMOS") {
            EXPECT_EQ(value(p, "env1_s"), 1.0f);
            // These values are required only when the preset sets lfo3_shape. 13 of the 14 ATMOS
            // presets do, and the count keeps the condition from passing by never being met.
            if (sets(p, "lfo3_shape")) {
                EXPECT_EQ(value(p, "lfo3_shape"), 6.0f);
                EXPECT_EQ(value(p, "lfo3_mono"), 1.0f);
                EXPECT_EQ(value(p, "mm8_src"), 6.0f);
                ++atmosDrift;
            }
        }
        if (c == "VOX") {
            // Engines 2 and 5 account for 4 + 3 = 7 of the eight VOX presets, so one uses neither.
            voxFormant += value(p, "a_engine") == 2.0f;
            voxVox += value(p, "a_engine") == 5.0f;
        }
        if (c == "DRUMS") {
            EXPECT_EQ(value(p, "env1_a"), 0.0005f);
            EXPECT_EQ(value(p, "env1_s"), 0.0f);
        }
        // Tested for each category, so it also says that no preset outside SEQ switches the
        // arpeggiator on.
        if (value(p, "arp_on") == 1.0f) { EXPECT_STREQ(p.category, "SEQ"); }
    }
    EXPECT_EQ(bassMono, 20);
    EXPECT_EQ(bassLegato, 3);
    EXPECT_EQ(bassRevOn, 1);
    EXPECT_EQ(padTape, 27);
    EXPECT_EQ(padUnison, 28);
    EXPECT_EQ(padUnison7, 25);
    EXPECT_EQ(strings7, 8);
    EXPECT_EQ(atmosDrift, 13);
    EXPECT_EQ(voxFormant, 4);
    EXPECT_EQ(voxVox, 3);
    EXPECT_EQ(bellsExp, 11);
}

// The 26 mono and 11 legato presets add up to 37, the census count of voice_mode, so a preset that
// sets the identifier uses one of these two modes.
TEST(FactoryPresets, VoiceModesAndArpeggiator) {
    int mono = 0, legato = 0;
    std::set<std::string> arp, seqDelay;
    for (const Preset& p : tarnwick::factoryPresets()) {
        mono += value(p, "voice_mode") == 1.0f;
        legato += value(p, "voice_mode") == 2.0f;
        if (sets(p, "voice_mode")) { EXPECT_NE(value(p, "voice_mode"), 0.0f) << p.name; }
        if (value(p, "arp_on") == 1.0f) arp.insert(p.name);
        // The SEQ block holds 16 presets, of which 13 are expected to have the delay on.
        if (std::string(p.category) == "SEQ" && value(p, "fx_dly_on") == 1.0f) seqDelay.insert(p.name);
    }
    EXPECT_EQ(mono, 26);
    EXPECT_EQ(legato, 11);
    // Eleven names, as many as the census has arp_on entries. Each of those entries therefore has
    // to be 1.
    EXPECT_EQ(arp, (std::set<std::string>{"Trance Engine", "Acid Conveyor", "Chip Cascade", "Dream Sequence",
                                          "Wobble Walk", "Ratchet Works", "Random Access", "Night Drive",
                                          "Pulse Width Runner", "Vox Looper", "Bell Carousel"}));
    EXPECT_EQ(seqDelay.size(), 13u);
    // The bank's leads: three play legato, the others poly.
    for (const char* n : {"Soft Sine Song", "Glass Whistle", "Harmonix Flute"})
        EXPECT_EQ(value(factory(n), "voice_mode"), 2.0f) << n;
    // The explicit fallback 0 makes an absent voice_mode count as poly. With the default NAN the
    // comparison would fail for each preset that leaves the identifier out.
    for (const char* n : {"Supersaw Anthem", "PWM Classic", "Drift King", "Crushed Velvet", "Prophet Memory",
                          "Neon Nights", "Saturn V", "Last Encore"})
        EXPECT_EQ(value(factory(n), "voice_mode", 0.0f), 0.0f) << n;
}

TEST(FactoryPresets, AnEntryEqualToTheDefaultChangesNothing) {
    // A copy, so the erasure below does not reach the shared table that other tests read.
    Preset without = factory("Sub Zero");
    std::erase_if(without.values, [](const auto& kv) { return std::string(kv.first) == "sub_oct"; });
    // "Sub Zero" writes sub_oct as 0. With the entry removed, the value must come from the
    // defaults, and the two complete maps can only be equal if that default is 0 as well.
    EXPECT_EQ(tarnwick::headless::presetValues(factory("Sub Zero")), tarnwick::headless::presetValues(without));
    auto init = tarnwick::headless::presetValues(factory("Init"));
    auto defaults = tarnwick::headless::defaults();
    // "Init" has this one entry, so its values must be the defaults with a single number replaced.
    defaults["master_gain"] = -12.4f;
    EXPECT_EQ(init, defaults);
}

// ----------------------------------------------------------------- new ---

TEST(NewPresets, TableAndFigures) {
    const auto& t = halvorin::newPresets();
    // Fatal because the expected rows are read by the same index and t[3] is used further down.
    ASSERT_EQ(t.size(), 8u);
    // Name, category and number of entries in table order. The sizes sum to the 440 expected
    // below, so a change to one preset touches both figures.
    const std::vector<std::tuple<const char*, const char*, std::size_t>> rows = {
        {"After Hours", "PAD", 51},     {"Slow Bloom", "PAD", 59},    {"Porcelain", "KEYS", 54},
        {"Amber Current", "LEAD", 54},  {"Velvet Cinema", "STRINGS", 56}, {"Glass Orchard", "PLUCK", 51},
        {"Blue Hour", "PAD", 56},       {"Second Sun", "LEAD", 59}};
    int total = 0, defaults = 0, lp12 = 0;
    std::vector<const Preset*> lists;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Preset& p = t[i];
        SCOPED_TRACE(p.name);
        EXPECT_STREQ(p.name, std::get<0>(rows[i]));
        EXPECT_STREQ(p.category, std::get<1>(rows[i]));
        EXPECT_EQ(p.values.size(), std::get<2>(rows[i]));
        // The position matters too: "analog" comes second, directly after "master_gain".
        EXPECT_STREQ(p.values[1].first, "analog");
        total += static_cast<int>(p.values.size());
        defaults += defaultEqual(p);
        lp12 += value(p, "f1_type") == 0.0f;
        const float g = value(p, "master_gain");
        EXPECT_GE(g, -16.0f);
        EXPECT_LE(g, -11.0f);
        EXPECT_EQ(value(p, "fx_mod_on"), 1.0f);
        lists.push_back(&p);
    }
    EXPECT_EQ(total, 440);
    EXPECT_EQ(defaults, 15);
    EXPECT_EQ(lp12, 7);
    const auto c = census(lists);
    const char* always[] = {"master_gain", "analog", "a_morph", "b_morph", "b_level", "f1_type", "f1_cutoff", "f1_res",
                            "f1_key", "env1_a", "env1_d", "env1_s", "env1_r", "env1_vel", "env2_a", "env2_d",
                            "env2_s", "env2_r", "lfo1_rate", "mm1_src", "mm1_dst", "mm1_amt", "mm2_src", "mm2_dst",
                            "mm2_amt", "fx_mod_on", "fx_mod_rate", "fx_mod_depth", "fx_mod_mix", "fx_rev_type",
                            "fx_rev_size", "fx_rev_damp", "fx_rev_mix"};
    // The count 8 means every new preset sets the identifier. at() throws for one that none of
    // them sets, which fails the test as well.
    for (const char* id : always) EXPECT_EQ(c.at(id), 8) << id;
    for (const auto& [id, n] : kNewFurtherCounts) EXPECT_EQ(c.count(id) ? c.at(id) : 0, n) << id;
    // Closes the census. 33 fixed identifiers plus the further ones must be all there are, so an
    // identifier in neither list is caught here.
    EXPECT_EQ(c.size(), 33u + kNewFurtherCounts.size());
    // Index 3 is "Amber Current". The census allows voice_mode and glide only once in this table,
    // so it is the only new preset with either.
    EXPECT_EQ(value(t[3], "voice_mode"), 2.0f);
    EXPECT_EQ(value(t[3], "glide"), 0.085f);
}

TEST(NewPresets, AfterHoursComesOutExactly) {
    // All 51 entries in table order, beginning with the gain and "analog". Reordering them without
    // changing a value would fail too.
    const Row want = {
        {"master_gain", -16}, {"analog", 0.36f}, {"a_morph", 0.48f}, {"a_unison", 5}, {"a_detune", 11},
        {"a_width", 0.72f}, {"b_engine", 8}, {"b_morph", 0.11f}, {"b_ratio", 1}, {"b_level", 0.32f},
        {"b_fine", -4}, {"f1_type", 0}, {"f1_cutoff", 1800}, {"f1_key", 0.45f}, {"f1_res", 0.13f},
        {"f1_env", 0.18f}, {"f2_on", 1}, {"f2_type", 3}, {"f2_cutoff", 95}, {"env1_a", 0.65f}, {"env1_d", 1.6f},
        {"env1_s", 0.83f}, {"env1_r", 2.2f}, {"env1_vel", 0.2f}, {"env2_a", 1.8f}, {"env2_d", 2.4f},
        {"env2_s", 0.5f}, {"env2_r", 2}, {"lfo1_rate", 0.19f}, {"lfo1_retrig", 0}, {"mm1_src", 4},
        {"mm1_dst", 4}, {"mm1_amt", 0.09f}, {"lfo2_shape", 6}, {"lfo2_rate", 0.8f}, {"mm2_src", 5},
        {"mm2_dst", 1}, {"mm2_amt", 0.006f}, {"fx_sat_on", 1}, {"fx_sat_drive", 0.18f}, {"fx_sat_mix", 0.32f},
        {"fx_mod_on", 1}, {"fx_mod_type", 1}, {"fx_mod_rate", 0.23f}, {"fx_mod_depth", 0.38f},
        {"fx_mod_mix", 0.28f}, {"fx_rev_type", 2}, {"fx_rev_size", 0.68f}, {"fx_rev_damp", 0.68f},
        {"fx_rev_pre", 24}, {"fx_rev_mix", 0.26f}};
    EXPECT_EQ(rowOf(halvorin::newPresets()[0]), want);
}

// Slots 1 to 3 only, sources from the small set, engines 0 to 8: both the new
// and the expansion tables.
TEST(NewAndExpansionPresets, ModulationAndEngineRules) {
    // Joins the 8 new and 34 expansion presets, because the same rules bind both tables. They are
    // stricter on slots than the factory table, which also uses slots such as 7 and 13.
    std::vector<const Preset*> lists;
    for (const Preset& p : halvorin::newPresets()) lists.push_back(&p);
    for (const auto& e : halvorin::expansionPresets()) lists.push_back(&e.preset);
    const std::set<int> sources = {4, 5, 2, 7, 9, 8};
    for (const Preset* p : lists) {
        SCOPED_TRACE(p->name);
        EXPECT_STREQ(p->values[1].first, "analog");
        for (int n = 1; n <= 16; ++n) {
            const std::string m = "mm" + std::to_string(n) + "_";
            // Stands before the skip for higher slots, so curves are ruled out in all 16.
            EXPECT_FALSE(sets(*p, m + "curve"));
            if (n > 3) {
                // Looking at the source is enough: the schema rules test already demands that
                // destination and amount are absent with it.
                EXPECT_FALSE(sets(*p, m + "src"));
                continue;
            }
            // The check for presence keeps NAN out of the cast to int. Slots 2 and 3 may be empty,
            // as not every preset here uses them.
            if (sets(*p, m + "src")) { EXPECT_TRUE(sources.count(static_cast<int>(value(*p, m + "src")))); }
        }
        // Only the upper bound is tested, since the schema rules already keep a choice from going
        // below 0.
        for (const char* e : {"a_engine", "b_engine"})
            if (sets(*p, e)) { EXPECT_LE(value(*p, e), 8.0f); }
    }
}

// ----------------------------------------------------------- expansion ---

TEST(ExpansionPresets, TableAndFigures) {
    const auto& t = halvorin::expansionPresets();
    // Fatal because counts and the fixed indices 8, 14 and 18 rely on this size.
    ASSERT_EQ(t.size(), 34u);
    EXPECT_STREQ(t.front().preset.name, "Silk Atlas");
    EXPECT_STREQ(t.back().preset.name, "Golden Bow");
    EXPECT_STREQ(t[8].preset.name, "Orchid Room");
    EXPECT_STREQ(t[8].description,
                 "Dark vowel resonance with a pulse body; the envelope gently opens the 24 dB filter.");
    // Entries per preset in table order. They add up to the total of 1962 checked after the loop.
    const std::size_t counts[] = {60, 56, 57, 58, 56, 56, 55, 54, 52, 56, 53, 55, 57, 58, 61, 60, 59,
                                  58, 60, 56, 63, 56, 59, 57, 54, 59, 63, 58, 61, 59, 62, 60, 56, 58};
    // Each expansion preset begins with these 43 identifiers in this order, and its own further
    // entries follow. The order is part of the check, so an entry inserted among them fails from
    // that position onwards.
    const char* first43[] = {
        "master_gain", "analog", "sub_level", "noise_level", "f1_type", "f1_cutoff", "f1_key", "f1_res", "f2_on",
        "f2_type", "f2_cutoff", "env1_a", "env1_d", "env1_s", "env1_r", "env1_vel", "fx_rev_type", "fx_rev_size",
        "fx_rev_mix", "fx_rev_damp", "fx_rev_pre", "fx_mod_on", "fx_mod_rate", "fx_mod_depth", "fx_mod_mix",
        "a_engine", "a_morph", "a_level", "a_unison", "a_detune", "a_width", "a_octave", "a_ratio", "a_fine",
        "b_engine", "b_morph", "b_level", "b_unison", "b_detune", "b_width", "b_octave", "b_ratio", "b_fine"};
    int total = 0, defaults = 0, highPass = 0, legato = 0;
    float gmin = 100, gmax = -100;
    std::vector<const Preset*> lists;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Preset& p = t[i].preset;
        SCOPED_TRACE(p.name);
        const std::string c = p.category;
        // The table is grouped by category, and the index alone decides which is expected: 0 to 13
        // PAD, 14 to 19 LEAD, 20 to 25 KEYS, 26 to 30 PLUCK and 31 to 33 STRINGS. Index 20, for
        // example, fails the first two tests and passes the third, giving KEYS. A preset added in
        // the middle moves these limits.
        const char* want = i <= 13 ? "PAD" : i <= 19 ? "LEAD" : i <= 25 ? "KEYS" : i <= 30 ? "PLUCK" : "STRINGS";
        EXPECT_EQ(c, want);
        EXPECT_EQ(p.values.size(), counts[i]);
        // The shortest preset expected has 52 entries, so the indices 0 to 42 lie within each
        // list.
        for (std::size_t k = 0; k < 43; ++k) EXPECT_STREQ(p.values[k].first, first43[k]) << k;
        // The length is counted in bytes and must lie between 71 and 96 inclusive; the last byte
        // has to be a full stop.
        const std::size_t len = std::string(t[i].description).size();
        EXPECT_GE(len, 71u);
        EXPECT_LE(len, 96u);
        EXPECT_EQ(t[i].description[len - 1], '.');
        EXPECT_EQ(value(p, "analog"), 0.28f);
        EXPECT_EQ(value(p, "a_octave"), 0.0f);
        EXPECT_EQ(value(p, "a_fine"), 0.0f);
        EXPECT_EQ(value(p, "sub_level"), 0.0f);
        EXPECT_EQ(value(p, "f1_key"), 0.5f);
        EXPECT_EQ(value(p, "f2_on"), 1.0f);
        EXPECT_EQ(value(p, "fx_mod_on"), 1.0f);
        EXPECT_EQ(value(p, "fx_rev_pre"), 23.0f);
        EXPECT_TRUE(sets(p, "mm1_src"));
        // The three categories hold 6 + 5 + 3 = 14 presets with this second filter setting. Since
        // 30 presets in all must have type 3, another 16 of the 20 pads and leads use it as well.
        if (c == "KEYS" || c == "PLUCK" || c == "STRINGS") {
            EXPECT_EQ(value(p, "f2_type"), 3.0f);
            EXPECT_EQ(value(p, "f2_cutoff"), 65.0f);
        }
        highPass += value(p, "f2_type") == 3.0f;
        legato += value(p, "voice_mode") == 2.0f;
        gmin = std::min(gmin, value(p, "master_gain"));
        gmax = std::max(gmax, value(p, "master_gain"));
        total += static_cast<int>(p.values.size());
        defaults += defaultEqual(p);
        lists.push_back(&p);
    }
    EXPECT_EQ(total, 1962);
    // Repeated defaults are common here: 336 of 1962 entries, against 15 of 440 in the new table.
    // Each preset writes out the 43 leading identifiers, and values such as a_octave are the same
    // throughout.
    EXPECT_EQ(defaults, 336);
    EXPECT_EQ(highPass, 30);
    EXPECT_EQ(legato, 2);
    EXPECT_EQ(gmin, -16.0f);
    EXPECT_EQ(gmax, -3.7f);
    // Indices 14 and 18 are both in the LEAD range. The census allows two glide entries in this
    // table, so these are the only two.
    EXPECT_EQ(value(t[14].preset, "glide"), 0.09f);
    EXPECT_EQ(value(t[18].preset, "glide"), 0.13f);
    const auto c = census(lists);
    for (const char* id : first43) EXPECT_EQ(c.at(id), 34) << id;
    // Slot 1 is in use in every expansion preset, but it stands after the shared beginning. These
    // three make the 43 into the 46 used in the size check below.
    for (const char* id : {"mm1_src", "mm1_dst", "mm1_amt"}) EXPECT_EQ(c.at(id), 34) << id;
    for (const auto& [id, n] : kExpansionFurtherCounts) EXPECT_EQ(c.count(id) ? c.at(id) : 0, n) << id;
    EXPECT_EQ(c.size(), 46u + kExpansionFurtherCounts.size());
}

TEST(ExpansionPresets, SilkAtlasComesOutExactly) {
    // 60 entries, matching the first figure in counts: the 43 shared identifiers up to "b_fine",
    // then 17 of its own starting with "f1_env". Values such as a_octave 0 are written out and
    // must be present in the row.
    const Row want = {
        {"master_gain", -16}, {"analog", 0.28f}, {"sub_level", 0}, {"noise_level", 0}, {"f1_type", 0},
        {"f1_cutoff", 1900}, {"f1_key", 0.5f}, {"f1_res", 0.1f}, {"f2_on", 1}, {"f2_type", 3}, {"f2_cutoff", 65},
        {"env1_a", 0.9f}, {"env1_d", 1.8f}, {"env1_s", 0.84f}, {"env1_r", 2.6f}, {"env1_vel", 0.25f},
        {"fx_rev_type", 2}, {"fx_rev_size", 0.64f}, {"fx_rev_mix", 0.24f}, {"fx_rev_damp", 0.58f},
        {"fx_rev_pre", 23}, {"fx_mod_on", 1}, {"fx_mod_rate", 0.22f}, {"fx_mod_depth", 0.34f},
        {"fx_mod_mix", 0.23f}, {"a_engine", 0}, {"a_morph", 0.36f}, {"a_level", 0.7f}, {"a_unison", 5},
        {"a_detune", 13}, {"a_width", 0.76f}, {"a_octave", 0}, {"a_ratio", 1}, {"a_fine", 0}, {"b_engine", 7},
        {"b_morph", 0.04f}, {"b_level", 0.23f}, {"b_unison", 3}, {"b_detune", 6}, {"b_width", 0.5f},
        {"b_octave", 0}, {"b_ratio", 1}, {"b_fine", 0}, {"f1_env", 0.16f}, {"env2_a", 2.1f}, {"env2_d", 2.8f},
        {"env2_s", 0.6f}, {"lfo1_rate", 0.13f}, {"lfo1_retrig", 0}, {"mm1_src", 4}, {"mm1_dst", 4},
        {"mm1_amt", 0.055f}, {"lfo2_shape", 6}, {"lfo2_rate", 0.6f}, {"mm2_src", 5}, {"mm2_dst", 1},
        {"mm2_amt", 0.005f}, {"fx_sat_on", 1}, {"fx_sat_drive", 0.16f}, {"fx_sat_mix", 0.3f}};
    const auto& e = halvorin::expansionPresets()[0];
    EXPECT_EQ(rowOf(e.preset), want);
    EXPECT_STREQ(e.description, "Warm saw/pulse silk over a steady harmonic center; slow filter opening.");
}

// ------------------------------------------------------------- render ---

// Every preset of the three tables made into a patch and played through the
// engine and the effects rack as the instrument drives them, the rack's
// limiter off: one held note. The sound must be finite out of the engine,
// leave the effects unreset, be audible and keep headroom before the limiter.
TEST(PresetTables, EveryPresetRendersFiniteAudibleWithHeadroom) {
    // One player is created before the loop and plays all the presets in turn, so this is not a
    // fresh instance for each sound.
    auto player = sorvane::test::Player::withoutLimiter(24000.0);
    for (const Preset* p : everyList()) {
        // Matches only the first factory preset, as no other block or table uses this category;
        // the remaining 233 are played.
        if (std::string(p->category) == "INIT") continue;  // the plain default sound
        SCOPED_TRACE(p->name);
        // Goes through makePatch, so an entry that cannot be turned into a patch fails here too.
        // The note list holds a single note, the same for each preset, which makes the peaks
        // comparable.
        const auto res = player.play(halvorin::makePatch(*p), {{0, 400, 60, 100}}, 200);
        // Checked apart from the final output, so a failure shows whether the sound was already
        // non-finite when it left the engine.
        EXPECT_TRUE(res.engineFinite);
        EXPECT_TRUE(res.finite);
        EXPECT_FALSE(res.reset);
        // The lower limit is 0.001, or -60 dB relative to 1, and catches presets that come out
        // silent. The upper limit is inclusive and is taken at the rack output, where no limiter
        // hides an excessive peak.
        EXPECT_GT(res.rackPeak, 1e-3f);
        EXPECT_LE(res.rackPeak, sorvane::test::kHeadroomPeak);
    }
}

} // namespace
