// Round seven: the table's census, the printed rows and the trims.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "RecipeTestUtil.h"

using namespace halvorin::review;
using namespace recipetest;

namespace {

// One expected row, matched by its place in the array. The overrides field is the length of the
// row's override list, and slots names the modulation slots those overrides touch. The slots must
// be ascending and without repeats, because they are compared with the contents of a sorted set.
struct Expected {
    int pos;
    const char* name;
    const char* sound;
    const char* genres;
    std::size_t overrides;
    std::vector<int> slots;
    float macros[4];
};

// The override counts in these 37 rows add up to 1354, the total the census pins further down. A
// changed count therefore has to be changed in both places.
const Expected kRows[] = {
    {850, "Let Go", "POLY", "ambient pop cinematic", 32, {1}, {50, 50, 50, 50}},
    {851, "So Long", "POLY", "pop house r&b", 35, {1, 2}, {50, 50, 50, 50}},
    {852, "Exhale", "PAD", "ambient r&b cinematic", 38, {1}, {55, 50, 50, 55}},
    {853, "Echo Of Voices", "POLY", "cinematic pop r&b", 40, {1}, {50, 50, 50, 55}},
    {854, "Narrow Then Wide", "POLY", "edm pop future-bass", 32, {1, 2}, {50, 50, 50, 50}},
    {855, "Ember Tail", "KEYS", "lo-fi r&b indie", 27, {1}, {50, 50, 50, 50}},
    {856, "Tube Sigh", "PLUCK", "lo-fi cinematic pop", 39, {1, 2}, {50, 50, 50, 50}},
    {857, "Chrome Tail", "KEYS", "pop r&b synthwave", 33, {1, 2}, {50, 50, 50, 50}},
    {858, "Pizz With Shadow", "STRINGS", "cinematic trap pop", 40, {1}, {50, 50, 50, 55}},
    {859, "Step Ghosts", "RHYTHMIC", "pop future-bass r&b", 39, {1}, {50, 50, 50, 50}},
    {860, "Gap Ringer", "RHYTHMIC", "house techno edm", 36, {1}, {50, 50, 50, 50}},
    {861, "Touch Sustain", "KEYS", "funk r&b pop", 30, {1, 2}, {50, 50, 50, 50}},
    {862, "Loud Is Wide", "POLY", "cinematic pop ambient", 26, {1}, {50, 50, 50, 50}},
    {863, "Falling Tube", "PLUCK", "future-bass trap pop", 45, {1, 2, 3}, {50, 50, 50, 50}},
    {864, "Wooden Ending", "KEYS", "r&b neo-soul lo-fi", 37, {1, 2}, {50, 50, 50, 50}},
    {865, "Glass Organ Bloom", "KEYS", "gospel ambient r&b", 38, {1}, {50, 50, 50, 50}},
    {866, "Two Rooms", "PAD", "ambient r&b cinematic", 42, {1}, {55, 50, 50, 55}},
    {867, "Reed Harp", "PLUCK", "cinematic r&b pop", 38, {1, 2}, {50, 50, 50, 50}},
    {868, "Dynamic Tubes", "KEYS", "r&b neo-soul pop", 42, {1, 2, 3, 4}, {50, 50, 50, 50}},
    {869, "Halo Saws", "POLY", "edm future-bass pop", 34, {1}, {50, 50, 50, 50}},
    {870, "Wind Chest", "KEYS", "cinematic gospel lo-fi", 37, {1}, {50, 50, 50, 50}},
    {871, "Friction Strings", "STRINGS", "cinematic post-rock ambient", 39, {1, 2}, {55, 50, 50, 50}},
    {872, "Glass Doorbell", "MALLET", "pop lo-fi r&b", 38, {1}, {50, 50, 50, 50}},
    {873, "Sixteenth Strummer", "RHYTHMIC", "indie edm pop", 34, {1}, {50, 50, 50, 45}},
    {874, "Hollow DX", "KEYS", "city-pop r&b lo-fi", 35, {1, 2}, {50, 50, 50, 50}},
    {875, "Wooden Strings", "STRINGS", "cinematic lo-fi folk", 45, {1, 2}, {55, 50, 50, 50}},
    {876, "Yow Lead", "LEAD", "dubstep trap pop", 42, {1, 2}, {50, 50, 50, 50}},
    {877, "Talking Vibes", "MALLET", "jazz hip-hop lo-fi", 33, {1}, {50, 50, 50, 50}},
    {878, "Settling Dust", "PAD", "ambient r&b cinematic", 40, {1, 2}, {55, 50, 50, 55}},
    {879, "Bark Stab", "POLY", "rave techno trap", 30, {}, {50, 50, 50, 50}},
    {880, "Disco Octaves", "RHYTHMIC", "disco house funk", 41, {1}, {50, 50, 50, 50}},
    {881, "Carousel", "RHYTHMIC", "lo-fi cinematic pop", 33, {}, {50, 50, 50, 55}},
    {882, "Fuzz Chord Wall", "POLY", "rock shoegaze trap-metal", 32, {}, {50, 60, 50, 45}},
    {883, "Tropical Stab", "PLUCK", "tropical-house pop dancehall", 34, {}, {50, 50, 50, 50}},
    {884, "Struck Pad", "POLY", "ambient r&b cinematic", 39, {1, 2}, {55, 50, 50, 55}},
    {885, "Split Personality", "POLY", "experimental pop electronica", 43, {1, 2}, {55, 50, 50, 50}},
    {886, "Left Hand Right Hand", "KEYS", "indie r&b lo-fi", 36, {1, 2}, {50, 50, 50, 50}},
};

// Gives lookup by id, for checks that ask whether a row sets something and to what. The order of
// the pairs is lost and a repeated id would keep its last value, so checks on order or number use
// listOf.
std::map<std::string, float> overridesOf(const SoundRow& r) {
    std::map<std::string, float> out;
    for (std::size_t i = 0; i < r.count; ++i) out[r.pairs[i].id] = r.pairs[i].value;
    return out;
}

// Keeps table order and any repeats, which the printed rows and the family census depend on.
std::vector<std::pair<std::string, float>> listOf(const SoundRow& r) {
    std::vector<std::pair<std::string, float>> out;
    for (std::size_t i = 0; i < r.count; ++i) out.emplace_back(r.pairs[i].id, r.pairs[i].value);
    return out;
}

// The family an override key belongs to, as the round's census counts them.
std::string family(const std::string& id) {
    // The list is built once and searched from the top. The underscore at the end of each prefix
    // matters: "a_" does not catch analog or arp_on, and "mm1_" does not catch a key of slot 12.
    static const std::vector<std::pair<std::string, std::string>> prefixes = {
        {"a_", "oscillator A"}, {"b_", "oscillator B"}, {"env1_", "envelope 1"}, {"env2_", "envelope 2"},
        {"env3_", "envelope 3"}, {"fx_rev_", "reverb"}, {"f1_", "filter 1"}, {"f2_", "filter 2"},
        {"mm1_", "slot 1"}, {"mm2_", "slot 2"}, {"mm3_", "slot 3"}, {"mm4_", "slot 4"},
        {"fx_mod_", "modulation effect"}, {"fx_dly_", "delay"}, {"fx_ott_", "multiband"}, {"lfo1_", "LFO 1"},
        {"arp_", "arpeggiator"}, {"filter_", "filter routing and mix"}, {"fx_sat_", "saturator"}, {"fx_tape_", "tape"},
        {"fx_comp_", "compressor"}, {"noise_", "noise"}, {"ring_", "ring"}};
    // rfind with position 0 can match only at the start of the string, so this tests for a prefix
    // without searching the rest of the id.
    for (const auto& [p, f] : prefixes)
        if (id.rfind(p, 0) == 0) return f;
    return id;  // analog, master_gain and anything unexpected
}

} // namespace

// Compares the expected rows with both the raw table and the built recipes by position. The texts,
// macros, tail mode and gate are read from the recipe; the override count and slots come from the
// table row.
TEST(RoundSeven, RowsInOrderWithSoundsGenresCountsSlotsAndMacros) {
    const auto& round = roundSevenRecipes();
    const auto table = roundSevenTable();
    // Asserted because the loop below indexes both lists up to 36 without a bounds check.
    ASSERT_EQ(round.size(), 37u);
    ASSERT_EQ(table.size(), 37u);
    for (std::size_t i = 0; i < 37; ++i) {
        const Expected& e = kRows[i];
        EXPECT_STREQ(round[i].name, e.name);
        EXPECT_STREQ(round[i].sound, e.sound) << e.name;
        EXPECT_STREQ(round[i].genres, e.genres) << e.name;
        EXPECT_EQ(table[i].count, e.overrides) << e.name;
        // Collects the slot number of each key that starts with "mm". stoi stops at the first
        // character that is not a digit, so "mm2_src" loses its first two letters and gives 2.
        // Several keys of one slot leave a single entry in the set.
        std::set<int> slots;
        for (const auto& [id, v] : overridesOf(table[i]))
            if (id.rfind("mm", 0) == 0) slots.insert(std::stoi(id.substr(2)));
        // The set iterates in ascending order, so the copy can be compared directly with the
        // expected list. A row without slot keys gives an empty list, as for Bark Stab.
        EXPECT_EQ(std::vector<int>(slots.begin(), slots.end()), e.slots) << e.name;
        for (int m = 0; m < 4; ++m) EXPECT_EQ(round[i].macros[m], e.macros[m]) << e.name;
        EXPECT_EQ(round[i].tailMode, 1) << e.name;
        EXPECT_EQ(round[i].gateMs, 30.0f) << e.name;
        EXPECT_EQ(mapProblems(round[i].params), std::vector<std::string>{}) << e.name;
        EXPECT_EQ(overrideProblems(table[i]), std::vector<std::string>{});
    }
}

// Shows that a recipe of this round is the defaults with its own overrides on top. A value from
// any other layer would match neither side of the comparison and be reported with its row and id.
TEST(RoundSeven, MapsAreTheDefaultsWithTheOverridesAndNothingOfTheTemplates) {
    const auto table = roundSevenTable();
    const tarnwick::ParamMap d = tarnwick::headless::defaults();
    for (std::size_t i = 0; i < 37; ++i) {
        const auto ov = overridesOf(table[i]);
        for (const auto& [id, v] : roundSevenRecipes()[i].params) {
            const auto it = ov.find(id);
            // The default is looked up only when the row has no override for the id. at() throws
            // if the map holds an id the defaults do not know, so an invented parameter cannot
            // slip past.
            EXPECT_EQ(v, it == ov.end() ? d.at(id) : it->second) << table[i].name << " " << id;
        }
        // In round one, slots 12 to 14 carry the template routes. Here these sources and
        // destinations must stay at zero.
        for (const char* k : {"mm13_src", "mm13_dst", "mm14_src", "mm14_dst", "mm12_src"})
            EXPECT_EQ(roundSevenRecipes()[i].params.at(k), 0.0f) << table[i].name;
    }
    // Wind Chest is the one row that leaves master_gain alone, so it is where the default of -9
    // can be seen in a finished recipe.
    const Recipe& windChest = roundSevenRecipes()[20];
    EXPECT_STREQ(windChest.name, "Wind Chest");
    EXPECT_EQ(windChest.params.at("master_gain"), -9.0f);
}

// Pins the size and make-up of the override lists. One added key raises the total, its family's
// count and perhaps the number of distinct ids, so these have to be updated together.
TEST(RoundSeven, OverrideCensus) {
    const auto table = roundSevenTable();
    std::size_t total = 0;
    std::map<std::string, int> families;
    for (const auto& r : table) {
        total += r.count;
        EXPECT_GE(r.count, 26u);
        EXPECT_LE(r.count, 45u);
        // Uses the list and not the map, so each pair is counted. That is why the family counts
        // can add up to exactly the total.
        for (const auto& [id, v] : listOf(r)) ++families[family(id)];
        // These five ids must appear in each row. The checks on envelope three rely on it when
        // they read analog without first asking whether it is there.
        for (const char* id : {"a_morph", "analog", "env1_a", "env1_vel", "fx_rev_on"}) EXPECT_TRUE(hasOverride(r, id)) << r.name;
        // Works both ways: each other row must set the release, and Touch Sustain must not. The
        // next line does the same for master_gain and Wind Chest.
        EXPECT_EQ(hasOverride(r, "env1_r"), std::string(r.name) != "Touch Sustain") << r.name;
        EXPECT_EQ(hasOverride(r, "master_gain"), std::string(r.name) != "Wind Chest") << r.name;
        // Reverb switch last: on everywhere but Disco Octaves.
        EXPECT_STREQ(r.pairs[r.count - 1].id, "fx_rev_on") << r.name;
        EXPECT_EQ(r.pairs[r.count - 1].value, std::string(r.name) == "Disco Octaves" ? 0.0f : 1.0f);
    }
    EXPECT_EQ(total, 1354u);
    EXPECT_EQ(idFrequency(table).size(), 103u);
    // The families add up to 1354. Slot 1 has 100 keys because 33 rows use it with source,
    // destination and amount, which makes 99, and one row adds a curve. Slot 2 has 51, three keys
    // in each of 17 rows.
    EXPECT_EQ(families, (std::map<std::string, int>{
                            {"oscillator A", 183}, {"envelope 1", 176}, {"reverb", 134}, {"filter 1", 131},
                            {"slot 1", 100}, {"oscillator B", 91}, {"filter 2", 87}, {"envelope 3", 86},
                            {"modulation effect", 81}, {"slot 2", 51}, {"analog", 37}, {"master_gain", 36},
                            {"envelope 2", 36}, {"delay", 36}, {"multiband", 19}, {"LFO 1", 19}, {"arpeggiator", 17},
                            {"filter routing and mix", 7}, {"saturator", 7}, {"slot 3", 6}, {"tape", 5},
                            {"compressor", 3}, {"slot 4", 3}, {"noise", 2}, {"ring", 1}}));
}

// Reads slots 1 to 4 from each row's overrides, then looks at the curves in the built recipes,
// where all 16 slots can be checked.
TEST(RoundSeven, ModulationSlots) {
    std::map<int, int> sources, destinations;
    float lo = 1.0f, hi = -1.0f;
    int curves = 0;
    for (const auto& r : roundSevenTable()) {
        const auto ov = overridesOf(r);
        for (int n = 1; n <= 4; ++n) {
            const std::string p = "mm" + std::to_string(n) + "_";
            // A source key marks the slot as used. Slots without one are skipped, so they do not
            // enter the counts or the range of amounts.
            if (!ov.count(p + "src")) continue;
            // A source has to come with a destination and an amount. Asserting this first stops
            // the test with the row's name, before the at() calls below would throw.
            ASSERT_TRUE(ov.count(p + "dst") && ov.count(p + "amt")) << r.name;
            ++sources[static_cast<int>(ov.at(p + "src"))];
            ++destinations[static_cast<int>(ov.at(p + "dst"))];
            lo = std::min(lo, ov.at(p + "amt"));
            hi = std::max(hi, ov.at(p + "amt"));
        }
        // The curve is asked for only on slot 1, and the counter makes sure that the one expected
        // row was really met.
        if (ov.count("mm1_curve")) {
            ++curves;
            EXPECT_STREQ(r.name, "Touch Sustain");
            EXPECT_EQ(ov.at("mm1_curve"), 1.0f);
        }
    }
    EXPECT_EQ(curves, 1);
    // The sources add up to 53, as do the destinations below. That is the number of slots listed
    // in the expected rows: 33 times slot 1, 17 times slot 2, twice slot 3 and once slot 4.
    EXPECT_EQ(sources, (std::map<int, int>{{src("ENV 3"), 27}, {src("VELOCITY"), 8}, {src("LFO 1"), 6},
                                           {src("MOD WHEEL"), 4}, {src("ENV 2"), 4}, {src("AFTERTOUCH"), 2},
                                           {src("ENV 1"), 1}, {src("RANDOM"), 1}}));
    EXPECT_EQ(destinations,
              (std::map<int, int>{{dst("MORPH A"), 9}, {dst("CUTOFF 1"), 6}, {dst("LEVEL A"), 5}, {dst("LEVEL B"), 5},
                                  {dst("NOISE LEVEL"), 5}, {dst("RES 1"), 4}, {dst("FILTER MIX"), 4},
                                  {dst("CUTOFF 2"), 4}, {dst("MORPH B"), 3}, {dst("WIDTH A"), 2},
                                  {dst("UNI DETUNE"), 2}, {dst("RING"), 1}, {dst("RATIO A"), 1}, {dst("PITCH"), 1},
                                  {dst("PAN"), 1}}));
    EXPECT_FLOAT_EQ(lo, -0.9f);
    EXPECT_FLOAT_EQ(hi, 1.0f);
    // Every other slot curve of the round stays LIN.
    for (const Recipe& r : roundSevenRecipes())
        for (int n = 1; n <= 16; ++n)
            if (!(std::string(r.name) == "Touch Sustain" && n == 1)) {
                // Only slot 1 of Touch Sustain is left out. The other fifteen slots of that row
                // are still held to zero.
                EXPECT_EQ(slot(r.params, n, "curve"), 0.0f);
            }
}

// Makes one pass over the rows and sorts each by how it uses envelope 3, the filters, the engines
// and the arpeggiator. The tallies are compared only after the loop, so a wrong one says how many
// rows differ and not which.
TEST(RoundSeven, EnvelopeThreeCombsEnginesAndArpeggios) {
    int gate = 0, noSustain = 0, other = 0, combPlus = 0, combMinus = 0, filterTwoComb = 0, filterOneOff = 0;
    std::map<int, int> engines, bEngines;
    std::set<std::string> arps;
    // Each pair starts the wrong way round, the low one high and the high one low, so that the
    // first value read replaces both.
    float gainLo = 100, gainHi = -100, analogLo = 1, analogHi = 0;
    for (const auto& r : roundSevenTable()) {
        const auto ov = overridesOf(r);
        const std::string name = r.name;
        if (ov.count("env3_a") || ov.count("env3_s")) {
            // Either key is enough to get here, but all three are then read with at(). A row that
            // sets only part of the envelope therefore ends the test with an exception.
            const float a = ov.at("env3_a"), d = ov.at("env3_d"), s = ov.at("env3_s");
            // A near-instant rise to full sustain is counted as a gate. Let Go is one, with 0.001,
            // 0.01 and 1, and its release of 0.2 lies within the 0.08 to 0.5 allowed. The exact
            // comparison works because both sides come from the same literals.
            if (a == 0.001f && d == 0.01f && s == 1.0f) {
                ++gate;
                if (ov.count("env3_r")) {
                    EXPECT_GE(ov.at("env3_r"), 0.08f) << name;
                    EXPECT_LE(ov.at("env3_r"), 0.5f) << name;
                }
            } else if ((a == 0.0005f || a == 0.001f) && s == 0.0f && d >= 0.02f && d <= 0.4f) {
                // Here the sustain is zero and the decay lies between 0.02 and 0.4, so the
                // envelope falls away by itself while the key is held.
                ++noSustain;
            } else {
                // Whatever fits neither shape is still counted, so the three tallies cover each
                // row that sets the envelope: 13 + 6 + 3 makes 22.
                ++other;
            }
        }
        // Types 5 and 6 are tallied as the two combs. Both need f1_key at 1 and one of a few fixed
        // cutoffs, each about twice the one before: 130.81, 261.63 and 523.25.
        if (ov.count("f1_type") && (ov.at("f1_type") == 5.0f || ov.at("f1_type") == 6.0f)) {
            EXPECT_EQ(ov.at("f1_key"), 1.0f) << name;
            if (ov.at("f1_type") == 5.0f) {
                ++combPlus;
                EXPECT_FLOAT_EQ(ov.at("f1_cutoff"), name == "Falling Tube" ? 130.81f : 261.63f) << name;
            } else {
                ++combMinus;
                EXPECT_FLOAT_EQ(ov.at("f1_cutoff"), 523.25f) << name;
            }
        }
        // Both comb types share one counter on filter 2, and a single cutoff is allowed for
        // either.
        if (ov.count("f2_type") && (ov.at("f2_type") == 5.0f || ov.at("f2_type") == 6.0f)) {
            ++filterTwoComb;
            EXPECT_FLOAT_EQ(ov.at("f2_cutoff"), 523.25f);
            EXPECT_EQ(ov.at("f2_key"), 1.0f);
        }
        // Counts only rows that switch the filter off themselves. A row that does not mention
        // f1_on is left out.
        if (ov.count("f1_on") && ov.at("f1_on") == 0.0f) ++filterOneOff;
        // Rows that keep the default engine are filed under -1, so the tally covers all 37 rows:
        // 10 under -1 and 27 with an override. For oscillator B only overrides are counted, which
        // gives 8.
        ++engines[ov.count("a_engine") ? static_cast<int>(ov.at("a_engine")) : -1];
        if (ov.count("b_engine")) ++bEngines[static_cast<int>(ov.at("b_engine"))];
        if (ov.count("arp_on") && ov.at("arp_on") == 1.0f) arps.insert(name);
        // Guarded because Wind Chest has no such key. The limits below therefore describe the
        // gains written in the rows and not its default.
        if (ov.count("master_gain")) {
            gainLo = std::min(gainLo, ov.at("master_gain"));
            gainHi = std::max(gainHi, ov.at("master_gain"));
        }
        analogLo = std::min(analogLo, ov.at("analog"));
        analogHi = std::max(analogHi, ov.at("analog"));
        // No row may touch these parameters. Each entry is compared as a prefix, so "lfo2_" bars
        // the whole group while "voices" bars that id and anything that begins with it.
        for (const auto& [id, v] : ov)
            for (const char* banned : {"lfo2_", "lfo3_", "sub_", "fx_eq_", "voices", "voice_mode", "glide", "pb_range",
                                       "mpe_on", "oversampling", "macro_"})
                EXPECT_NE(id.rfind(banned, 0), 0u) << name << " " << id;
    }
    EXPECT_EQ(gate, 13);
    EXPECT_EQ(noSustain, 6);
    EXPECT_EQ(other, 3);
    EXPECT_EQ(combPlus, 13);
    EXPECT_EQ(combMinus, 2);
    EXPECT_EQ(filterTwoComb, 3);
    EXPECT_EQ(filterOneOff, 5);
    EXPECT_EQ(engines, (std::map<int, int>{{-1, 10}, {19, 8}, {16, 5}, {14, 5}, {8, 3}, {17, 3}, {18, 2}, {7, 1}}));
    EXPECT_EQ(bEngines, (std::map<int, int>{{19, 5}, {8, 2}, {18, 1}}));
    // A set of names and not a number, so the failure shows which row gained or lost its arpeggio.
    EXPECT_EQ(arps, (std::set<std::string>{"Step Ghosts", "Gap Ringer", "Disco Octaves", "Carousel"}));
    EXPECT_FLOAT_EQ(gainLo, -17.5f);
    EXPECT_FLOAT_EQ(gainHi, 6.0f);
    EXPECT_FLOAT_EQ(analogLo, 0.12f);
    EXPECT_FLOAT_EQ(analogHi, 0.3f);
}

// Holds two rows to their full text, one that uses a modulation slot and one that uses none.
TEST(RoundSeven, TheTwoPrintedRowsStandAsWritten) {
    const auto table = roundSevenTable();
    using OV = std::vector<std::pair<std::string, float>>;
    // The pairs run in alphabetical order except for fx_rev_on, which closes the list. The
    // comparison is by order, so a new key has to go into the same place here as in the table.
    const OV letGo = {{"a_detune", 9}, {"a_level", 0.7f}, {"a_morph", 0.5714286f}, {"a_unison", 3}, {"a_width", 0.9f},
                      {"analog", 0.2f}, {"b_detune", 0}, {"b_level", 0.3f}, {"b_morph", 0}, {"b_octave", 1},
                      {"env1_a", 0.004f}, {"env1_r", 1.3f}, {"env1_s", 0.9f}, {"env1_vel", 0.35f}, {"env3_a", 0.001f},
                      {"env3_d", 0.01f}, {"env3_r", 0.2f}, {"env3_s", 1}, {"f1_cutoff", 261.63f}, {"f1_key", 1},
                      {"f1_res", 0.92f}, {"f1_type", 5}, {"f2_cutoff", 3600}, {"f2_key", 0.3f}, {"f2_on", 1},
                      {"f2_res", 0.05f}, {"f2_type", 0}, {"master_gain", -16.5f}, {"mm1_amt", -0.6f}, {"mm1_dst", 12},
                      {"mm1_src", 3}, {"fx_rev_on", 1}};
    const OV fuzz = {{"a_detune", 7}, {"a_engine", 16}, {"a_level", 1}, {"a_morph", 0.5f}, {"a_ratio", 10},
                     {"a_unison", 3}, {"a_width", 0.9f}, {"analog", 0.2f}, {"env1_a", 0.004f}, {"env1_d", 0.5f},
                     {"env1_r", 0.3f}, {"env1_s", 1}, {"env1_vel", 0.5f}, {"f1_cutoff", 2400}, {"f1_drive", 0.8f},
                     {"f1_key", 0.4f}, {"f1_res", 0.1f}, {"fx_comp_amt", 0.4f}, {"fx_comp_on", 1},
                     {"fx_ott_depth", 0.3f}, {"fx_ott_on", 1}, {"fx_ott_time", 0.4f}, {"fx_rev_damp", 0.45f},
                     {"fx_rev_mix", 0.2f}, {"fx_rev_size", 0.5f}, {"fx_rev_type", 1}, {"fx_sat_drive", 0.65f},
                     {"fx_sat_mix", 0.9f}, {"fx_sat_on", 1}, {"fx_sat_type", 1}, {"master_gain", -12},
                     {"fx_rev_on", 1}};
    EXPECT_EQ(listOf(table[0]), letGo);
    EXPECT_STREQ(table[0].description,
                 "A chord in a tuned tube that is held shut while you play. Release the keys and the tube opens: the "
                 "chord you just left rings on by itself.");
    // Index 32 is the row listed at position 882, counting from 850 at index 0.
    EXPECT_EQ(listOf(table[32]), fuzz);
    EXPECT_STREQ(table[32].name, "Fuzz Chord Wall");
    EXPECT_STREQ(table[32].description,
                 "Power chords that do not die: three real strings a note, held open for ten seconds, into a fuzz "
                 "and a cranked amp.");
    // Two of this row's macros leave the usual 50, and the override list does not show them, so
    // they are read from the built recipe.
    const Recipe& f = roundSevenRecipes()[32];
    EXPECT_EQ(f.macros[1], 60.0f);
    EXPECT_EQ(f.macros[3], 45.0f);
    // The row has no slot overrides, so each of the 16 sources has to be zero in the finished map
    // too.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(slot(f.params, n, "src"), 0.0f);
    EXPECT_EQ(roundSevenRecipes()[23].macros[3], 45.0f);  // Sixteenth Strummer
}

// The list must still have one entry for each of the 37 recipes, even though each trim is zero,
// and at() has to refuse the index just past the end.
TEST(RoundSeven, TrimsAreAllZero) {
    ASSERT_EQ(roundSevenTrimsDb.size(), 37u);
    for (float t : roundSevenTrimsDb) EXPECT_EQ(t, 0.0f);
    EXPECT_THROW((void)roundSevenTrimsDb.at(37), std::out_of_range);
}
