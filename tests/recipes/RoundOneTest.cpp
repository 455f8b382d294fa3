// Round one: the table's census, the rows printed in full, and the trims.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "RecipeTestUtil.h"

using namespace halvorin::review;
using namespace recipetest;

namespace {

// One expected row, matched by position: entry i is held against row i of the table and against
// recipe i built from it. The kind is compared twice, once with the number stored in the row and
// once with what kindOf reads out of the finished map.
struct Expected {
    const char* name;
    const char* sound;
    Kind kind;
};

// Position, name, sound and kind of all 100 rows, in table order.
const Expected kRows[] = {
    {"Ferryman", "BRASS", Kind::DualAnalog},
    {"First Reel", "STRINGS", Kind::DualAnalog},
    {"Blue Hour", "POLY", Kind::DualAnalog},
    {"Glass Elevator", "PAD", Kind::DualAnalog},
    {"Signal Fire", "BRASS", Kind::DualAnalog},
    {"Vernissage", "KEYS", Kind::DualAnalog},
    {"Sable Coat", "LEAD", Kind::DualAnalog},
    {"Hinterland", "PAD", Kind::DualAnalog},
    {"Aerials", "STRINGS", Kind::DualAnalog},
    {"Slow Cinema", "BRASS", Kind::DualAnalog},
    {"Touchstone", "POLY", Kind::DualAnalog},
    {"Night Ferry", "KEYS", Kind::DualAnalog},
    {"Day Pass", "POLY", Kind::Classic},
    {"Contact Sheet", "POLY", Kind::Classic},
    {"Breakwater", "POLY", Kind::Digital},
    {"The Exchange", "POLY", Kind::Harmonix},
    {"Bayside", "POLY", Kind::Classic},
    {"Late Checkout", "POLY", Kind::Classic},
    {"Anglepoise", "POLY", Kind::Classic},
    {"Switchyard", "POLY", Kind::Evolve},
    {"Room Service", "KEYS", Kind::Fm},
    {"Twelve West", "KEYS", Kind::Fm},
    {"Pocket Change", "KEYS", Kind::Classic},
    {"Sunday Paper", "KEYS", Kind::Harmonix},
    {"Lobby Boy", "KEYS", Kind::Fm},
    {"Ribbon Desk", "KEYS", Kind::Classic},
    {"Blue Receipt", "KEYS", Kind::Fm},
    {"Parlour Games", "KEYS", Kind::Harmonix},
    {"Paid In Full", "KEYS", Kind::Classic},
    {"Paper Lantern", "KEYS", Kind::Formant},
    {"Cedar Room", "KEYS", Kind::Harmonix},
    {"Hotel Radio", "KEYS", Kind::Digital},
    {"Thumbprint", "PLUCK", Kind::Fm},
    {"Fishing Line", "PLUCK", Kind::Classic},
    {"Bamboo Ticket", "PLUCK", Kind::Fm},
    {"Safety Pin", "PLUCK", Kind::Digital},
    {"Laurel", "PLUCK", Kind::Harmonix},
    {"Copper Loom", "PLUCK", Kind::Bells},
    {"Corner Store", "PLUCK", Kind::Fm},
    {"Thumbtack", "PLUCK", Kind::Classic},
    {"Porcelain Thread", "PLUCK", Kind::Harmonix},
    {"Turntable Needle", "PLUCK", Kind::Grit},
    {"Coin Fountain", "BELL", Kind::Bells},
    {"Woodblock Avenue", "MALLET", Kind::Fm},
    {"Glass Post", "BELL", Kind::Fm},
    {"Metro Chime", "BELL", Kind::Digital},
    {"Brass Token", "MALLET", Kind::Bells},
    {"Night School", "MALLET", Kind::Harmonix},
    {"Temple Coin", "BELL", Kind::Fm},
    {"Ice Machine", "BELL", Kind::Bells},
    {"Night Tide", "PAD", Kind::Classic},
    {"Night Bus", "PAD", Kind::Classic},
    {"Soft Assembly", "PAD", Kind::Harmonix},
    {"High Windows", "PAD", Kind::Evolve},
    {"Snow Globe", "PAD", Kind::Fm},
    {"Press Flowers", "PAD", Kind::Classic},
    {"Slow Freight", "PAD", Kind::Formant},
    {"Water Tower", "PAD", Kind::Digital},
    {"Long Exposure", "PAD", Kind::Classic},
    {"Tea House", "PAD", Kind::Classic},
    {"Chamber Ticket", "STRINGS", Kind::Classic},
    {"Matinee", "STRINGS", Kind::Classic},
    {"Horsehair", "STRINGS", Kind::Harmonix},
    {"Pit Orchestra", "STRINGS", Kind::Classic},
    {"Thread Count", "STRINGS", Kind::Harmonix},
    {"Cassette Quartet", "STRINGS", Kind::Classic},
    {"Reed Society", "STRINGS", Kind::Formant},
    {"The Balcony", "STRINGS", Kind::Classic},
    {"Night Shift", "RHYTHMIC", Kind::Classic},
    {"Two Step", "RHYTHMIC", Kind::Digital},
    {"Crosswalk", "RHYTHMIC", Kind::Harmonix},
    {"Ticket Machine", "RHYTHMIC", Kind::Classic},
    {"Soft Traffic", "RHYTHMIC", Kind::Harmonix},
    {"Ratchet Post", "RHYTHMIC", Kind::Fm},
    {"Return Journey", "RHYTHMIC", Kind::Classic},
    {"Late Platform", "RHYTHMIC", Kind::Classic},
    {"Carbon Arc", "TEXTURE", Kind::Grit},
    {"Intercom", "VOCAL", Kind::Formant},
    {"Weather Station", "TEXTURE", Kind::Evolve},
    {"Tin Roof", "TEXTURE", Kind::Fm},
    {"Phantom Booth", "VOCAL", Kind::Formant},
    {"Folded Map", "TEXTURE", Kind::Harmonix},
    {"Small Hours", "TEXTURE", Kind::Bells},
    {"Broken Porcelain", "TEXTURE", Kind::Digital},
    {"Red Telephone", "LEAD", Kind::Classic},
    {"Cigarette Case", "LEAD", Kind::Fm},
    {"Pinstripe", "LEAD", Kind::Harmonix},
    {"Lemon Peel", "LEAD", Kind::Classic},
    {"Silver Dial", "LEAD", Kind::Fm},
    {"Side Street", "LEAD", Kind::Formant},
    {"Silver Witness", "LEAD", Kind::Bells},
    {"Hot Desk", "LEAD", Kind::Grit},
    {"Mechanical Garden", "RHYTHMIC", Kind::Formant},
    {"Subway Mirror", "RHYTHMIC", Kind::Digital},
    {"Drawbridge", "TEXTURE", Kind::Classic},
    {"Hush Money", "TEXTURE", Kind::Formant},
    {"Foundation Room", "BASS", Kind::Classic},
    {"Rubber Sole", "BASS", Kind::Classic},
    {"Low Season", "BASS", Kind::Fm},
    {"Concrete Step", "BASS", Kind::Classic},
};

// The template a finished map was built from, read back from the map.
Kind kindOf(const tarnwick::ParamMap& m) {
    // The order of the tests matters. The slot 12 route and the dual analog marks are tried before
    // the engine number, because a row of either kind would otherwise be sorted by its engine
    // alone. The values are small whole numbers, which floats hold exactly, so == is enough.
    if (m.at("mm12_src") == 2.0f && m.at("mm12_dst") == 4.0f) return Kind::Fm;
    // All three marks must hold together. A map with only one or two of them falls through to the
    // engine switch.
    if (m.at("f2_on") == 1.0f && m.at("f2_type") == 3.0f && m.at("b_fine") == -5.0f) return Kind::DualAnalog;
    // An engine number without a case of its own reads as Classic, so Classic is what remains when
    // nothing more specific matched.
    switch (static_cast<int>(m.at("a_engine"))) {
    case 7: return Kind::Harmonix;
    case 3: return Kind::Bells;
    case 2:
    case 5: return Kind::Formant;  // two formant rows switch to the VOX table
    case 4: return Kind::Digital;
    case 1: return Kind::Evolve;
    case 6: return Kind::Grit;
    default: return Kind::Classic;
    }
}

// Copies the first count pairs in table order, repeats included, so comparing two results also
// compares the order of the overrides. Turning each id into a std::string makes that comparison go
// by text and not by pointer.
std::vector<std::pair<std::string, float>> overridesOf(const SoundRow& r) {
    std::vector<std::pair<std::string, float>> out;
    for (std::size_t i = 0; i < r.count; ++i) out.emplace_back(r.pairs[i].id, r.pairs[i].value);
    return out;
}

// Each route becomes source, destination and amount, in that order. std::array has a value ==,
// which a raw float[3] lacks, so whole route lists can be compared with EXPECT_EQ.
std::vector<std::array<float, 3>> routesOf(const SoundRow& r) {
    std::vector<std::array<float, 3>> out;
    for (std::size_t i = 0; i < r.routeCount; ++i) out.push_back({r.routes[i][0], r.routes[i][1], r.routes[i][2]});
    return out;
}

// Walks the recipes in order and returns the first whose name matches exactly. The result is a
// reference into the list from roundOneRecipes, not a copy, so it depends on that list outliving
// the call.
const Recipe& byName(const char* name) {
    for (const Recipe& r : roundOneRecipes())
        if (std::string(r.name) == name) return r;
    // An unknown name throws with the name as its message, so the calling test fails on the spot
    // and says which row was wanted.
    throw std::runtime_error(name);
}

} // namespace

// Walks the expected rows, the raw table and the built recipes with one shared index, so a row
// that is moved, added or dropped shows up at its position.
TEST(RoundOne, HoldsTheHundredRowsInOrderWithTheirSoundsAndKinds) {
    const auto& round = roundOneRecipes();
    const auto table = roundOneTable();
    // Both sizes are asserted, not just expected, because the loop below indexes up to 99 without
    // a bounds check.
    ASSERT_EQ(round.size(), 100u);
    ASSERT_EQ(table.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        // The message is the position counted from one: a mismatch at index 0 prints 1.
        EXPECT_STREQ(round[i].name, kRows[i].name) << i + 1;
        EXPECT_STREQ(round[i].sound, kRows[i].sound) << i + 1;
        EXPECT_EQ(static_cast<Kind>(table[i].kind), kRows[i].kind) << kRows[i].name;
        // The line above trusts the number stored in the row. This one derives the kind from the
        // finished parameters, so a row that was built from another kind's template fails even
        // when its stored kind is right.
        EXPECT_EQ(kindOf(round[i].params), kRows[i].kind) << kRows[i].name;
        // EXPECT_EQ on two C strings compares addresses, so the recipe has to carry the row's own
        // name pointer. The EXPECT_STREQ lines above compare the text.
        EXPECT_EQ(round[i].name, table[i].name);
    }
}

// These record fields hold one value across the whole round, so a row cannot set its own macros,
// tail mode or gate without failing here.
TEST(RoundOne, EveryRecipeKeepsTheRecordDefaultsAndACompleteMap) {
    for (const Recipe& r : roundOneRecipes()) {
        for (float m : r.macros) EXPECT_EQ(m, 50.0f) << r.name;
        EXPECT_EQ(r.tailMode, 1) << r.name;
        EXPECT_EQ(r.gateMs, 30.0f) << r.name;
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the problems that were found.
        EXPECT_EQ(mapProblems(r.params), std::vector<std::string>{}) << r.name;
        // Words are counted as spaces plus one: "cinematic synthwave soul" has two spaces and
        // gives 3. A doubled space would count as an extra word, and a leading one is refused
        // separately below.
        const int words = static_cast<int>(std::count(r.genres, r.genres + std::strlen(r.genres), ' ')) + 1;
        EXPECT_TRUE(words >= 1 && words <= 4 && r.genres[0] != ' ') << r.name;
        EXPECT_GT(std::strlen(r.description), 10u) << r.name;
    }
}

// Kinds are tallied from the expected rows and sounds from the built recipes. The first test ties
// the two lists together, so both tallies describe the same hundred rows.
TEST(RoundOne, KindAndSoundCounts) {
    std::map<Kind, int> kinds;
    std::map<std::string, int> sounds;
    for (const auto& e : kRows) ++kinds[e.kind];
    for (const Recipe& r : roundOneRecipes()) ++sounds[r.sound];
    // The whole map is compared, so a kind that should not appear fails as surely as a wrong
    // number. The counts add up to 100, as do those of the sounds below; moving one row to another
    // kind means changing two of them.
    EXPECT_EQ(kinds, (std::map<Kind, int>{{Kind::Classic, 30}, {Kind::DualAnalog, 12}, {Kind::Fm, 16}, {Kind::Harmonix, 14},
                                          {Kind::Bells, 6}, {Kind::Formant, 8}, {Kind::Digital, 8}, {Kind::Evolve, 3},
                                          {Kind::Grit, 3}}));
    EXPECT_EQ(sounds, (std::map<std::string, int>{{"KEYS", 14}, {"PAD", 12}, {"STRINGS", 10}, {"POLY", 10}, {"PLUCK", 10},
                                                  {"RHYTHMIC", 10}, {"LEAD", 9}, {"TEXTURE", 8}, {"BELL", 5}, {"BASS", 4},
                                                  {"BRASS", 3}, {"MALLET", 3}, {"VOCAL", 2}}));
    // Comparing two booleans works both ways: indices 0 to 11 must be DualAnalog, and no later row
    // may be.
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(kRows[i].kind == Kind::DualAnalog, i < 12) << kRows[i].name;
}

// Pins how much the rows override and which ids they use. Adding or removing a single override
// changes the total and may also shift an id's frequency, so several numbers here can need
// updating together.
TEST(RoundOne, OverrideCensus) {
    const auto table = roundOneTable();
    std::size_t total = 0;
    for (const auto& r : table) {
        EXPECT_GE(r.count, 9u) << r.name;
        EXPECT_LE(r.count, 16u) << r.name;
        EXPECT_EQ(overrideProblems(r), std::vector<std::string>{});
        total += r.count;
    }
    // 1202 overrides over 100 rows is an average of about 12, inside the 9 to 16 allowed for each
    // row.
    EXPECT_EQ(total, 1202u);
    const auto f = idFrequency(table);
    EXPECT_EQ(f.size(), 68u);
    EXPECT_EQ(f.at("f1_cutoff"), 99);
    EXPECT_EQ(f.at("env1_r"), 91);
    EXPECT_EQ(f.at("b_level"), 90);
    EXPECT_EQ(f.at("a_morph"), 89);
    EXPECT_EQ(f.at("env1_s"), 78);
    EXPECT_EQ(f.at("b_morph"), 77);
    // 77 is the lowest of the six frequencies pinned above, so holding each other id strictly
    // below it makes those six the most used, with no tie for the last place.
    for (const auto& [id, n] : f)
        if (id != "f1_cutoff" && id != "env1_r" && id != "b_level" && id != "a_morph" && id != "env1_s" && id != "b_morph") {
            EXPECT_LT(n, 77) << id;
        }
    EXPECT_EQ(f.at("a_engine"), 2);
    EXPECT_EQ(f.at("b_engine"), 19);
    int reverbOn = 0;
    for (const auto& r : table)
        for (std::size_t i = 0; i < r.count; ++i) {
            const std::string id = r.pairs[i].id;
            // Only an override that sets the switch to 1 is counted. A row that names the id with
            // another value, or leaves it out, adds nothing.
            if (id == "fx_rev_on" && r.pairs[i].value == 1.0f) ++reverbOn;
            if (id == "a_engine") {
                // With the frequency of 2 pinned above, this means the engine of oscillator A is
                // overridden twice and to 5 both times, which is the second engine number kindOf
                // accepts as Formant.
                EXPECT_EQ(r.pairs[i].value, 5.0f) << r.name;
            }
        }
    EXPECT_EQ(reverbOn, 29);
}

// Slot 12 marks an Fm row in kindOf, and its amount is what each such row sets for itself. Slot 13
// is different: its destination and amount may be overridden by a single named row.
TEST(RoundOne, FmRowsRetuneTheirEnvelopeSlotAndOnlyFoldedMapRedirectsTheWheel) {
    for (const auto& r : roundOneTable()) {
        if (static_cast<Kind>(r.kind) == Kind::Fm) {
            // Asserted first, because the loop below finds nothing to compare when the id is
            // absent and would pass without having looked at a value.
            ASSERT_TRUE(hasOverride(r, "mm12_amt")) << r.name;
            for (std::size_t i = 0; i < r.count; ++i)
                if (std::string(r.pairs[i].id) == "mm12_amt") {
                    // Both ends are allowed. Room Service, with 0.17, lies well inside 0 to 0.4.
                    EXPECT_GE(r.pairs[i].value, 0.0f);
                    EXPECT_LE(r.pairs[i].value, 0.4f);
                }
        }
        // The flag is used as the expected value, so Folded Map must have both overrides and each
        // other row must have neither.
        const bool folded = std::string(r.name) == "Folded Map";
        EXPECT_EQ(hasOverride(r, "mm13_dst"), folded) << r.name;
        EXPECT_EQ(hasOverride(r, "mm13_amt"), folded) << r.name;
    }
}

// Counts the routes listed in the rows themselves. The template routes in slots 12 to 14 are not
// part of these lists and so do not enter the totals.
TEST(RoundOne, RouteCensus) {
    std::map<std::size_t, int> perRecipe;
    std::map<int, int> sources, destinations;
    int total = 0, negative = 0;
    // The limits start at opposite ends of the range -1 to 1, so the first amount within it
    // replaces both.
    float lo = 1.0f, hi = -1.0f;
    for (const auto& r : roundOneTable()) {
        ++perRecipe[r.routeCount];
        for (const auto& t : routesOf(r)) {
            ++total;
            ++sources[static_cast<int>(t[0])];
            ++destinations[static_cast<int>(t[1])];
            lo = std::min(lo, t[2]);
            hi = std::max(hi, t[2]);
            // The comparison yields 0 or 1, so this adds one for each amount below zero.
            negative += t[2] < 0.0f;
        }
    }
    EXPECT_EQ(total, 74);
    // The two totals support each other: 41 + 45 + 13 + 1 makes 100 rows, and 45 × 1 + 13 × 2 + 1
    // × 3 makes the 74 routes. The one row with three is Mechanical Garden.
    EXPECT_EQ(perRecipe, (std::map<std::size_t, int>{{0, 41}, {1, 45}, {2, 13}, {3, 1}}));
    // The names are turned into numbers by src and dst, so the keys match the numbers held in the
    // routes. Sources and destinations each add up to 74 as well.
    EXPECT_EQ(sources, (std::map<int, int>{{src("LFO 1"), 39}, {src("ENV 2"), 11}, {src("ENV 3"), 10}, {src("LFO 2"), 7},
                                           {src("AFTERTOUCH"), 3}, {src("VELOCITY"), 2}, {src("RANDOM"), 2}}));
    EXPECT_EQ(destinations,
              (std::map<int, int>{{dst("MORPH A"), 11}, {dst("MORPH B"), 11}, {dst("LEVEL B"), 10}, {dst("LEVEL A"), 9},
                                  {dst("PITCH"), 8}, {dst("CUTOFF 1"), 8}, {dst("CUTOFF 2"), 6}, {dst("RING"), 5},
                                  {dst("PAN"), 3}, {dst("NOISE LEVEL"), 3}}));
    EXPECT_FLOAT_EQ(lo, -0.22f);
    EXPECT_FLOAT_EQ(hi, 0.35f);
    EXPECT_EQ(negative, 2);
}

// A row's own routes fill the slots from 1 upward and no row has more than three, while the
// template routes sit in 12 to 14. The slots between must equal the defaults, so a fourth route in
// a row would be caught here.
TEST(RoundOne, NoRecipeWritesASlotBetweenFourAndEleven) {
    const tarnwick::ParamMap d = tarnwick::headless::defaults();
    for (const Recipe& r : roundOneRecipes())
        for (int n = 4; n <= 11; ++n)
            for (const char* part : {"src", "dst", "amt", "curve"})
                EXPECT_EQ(slot(r.params, n, part), slot(d, n, part)) << r.name << " slot " << n;
}

TEST(RoundOne, TheFourPrintedRowsStandAsWritten) {
    const auto table = roundOneTable();
    using OV = std::vector<std::pair<std::string, float>>;
    using RT = std::vector<std::array<float, 3>>;
    // The index counts from zero, so 20 is the twenty-first row, Room Service. Both lists are
    // compared in order, and an empty route list means that the row must have none.
    struct Printed {
        std::size_t index;
        const char* genres;
        const char* description;
        OV overrides;
        RT routes;
    };
    const Printed printed[] = {
        {0, "cinematic synthwave soul", "A rounded horn swell with pressure-driven brilliance.",
         {{"env1_a", 0.11f}, {"env2_a", 0.17f}, {"f1_cutoff", 950.0f}, {"f1_env", 0.42f}, {"f1_res", 0.19f},
          {"env1_r", 0.38f}, {"fx_rev_on", 1.0f}, {"lfo1_rate", 4.8f}, {"lfo1_fade", 0.55f}},
         {{4.0f, 1.0f, 0.0022f}}},
        {20, "R&B neo soul", "A rounded electric piano with velocity-driven tine attack.",
         {{"a_ratio", 1.0f}, {"a_morph", 0.045f}, {"b_level", 0.28f}, {"env1_d", 1.8f}, {"env1_s", 0.14f},
          {"env1_r", 0.25f}, {"env2_d", 0.3f}, {"mm12_amt", 0.17f}, {"fx_mod_on", 1.0f}, {"fx_mod_depth", 0.18f},
          {"fx_mod_mix", 0.12f}, {"fx_rev_on", 1.0f}, {"fx_rev_type", 1.0f}},
         {}},
        {81, "experimental pop", "An additive tone opens into quiet folded detail under wheel control.",
         {{"a_morph", 0.55f}, {"b_morph", 0.0f}, {"b_level", 0.3f}, {"f1_cutoff", 4300.0f}, {"env1_a", 0.02f},
          {"env1_s", 0.62f}, {"env1_r", 0.25f}, {"fx_sat_on", 1.0f}, {"fx_sat_type", 2.0f}, {"fx_sat_drive", 0.2f},
          {"fx_sat_mix", 0.12f}, {"mm13_dst", 22.0f}, {"mm13_amt", 0.22f}},
         {}},
        {92, "IDM electronica", "Independent pulse and vowel rhythms alternate around a stable chord.",
         {{"a_morph", 0.34f}, {"a_level", 0.38f}, {"b_morph", 0.57f}, {"b_level", 0.32f}, {"f1_cutoff", 2900.0f},
          {"env1_s", 0.9f}, {"env1_r", 0.17f}, {"lfo1_shape", 1.0f}, {"lfo1_sync", 7.0f}, {"lfo1_mono", 1.0f},
          {"lfo2_shape", 0.0f}, {"lfo2_sync", 6.0f}, {"lfo2_mono", 1.0f}},
         {{4.0f, 6.0f, 0.17f}, {5.0f, 7.0f, 0.18f}, {5.0f, 4.0f, 0.08f}}},
    };
    for (const auto& p : printed) {
        const SoundRow& r = table[p.index];
        EXPECT_STREQ(r.genres, p.genres);
        EXPECT_STREQ(r.description, p.description);
        // Exact float equality is intended: the same literal gives the same float on both sides,
        // so even a small retuning of a value is reported.
        EXPECT_EQ(overridesOf(r), p.overrides) << r.name;
        EXPECT_EQ(routesOf(r), p.routes) << r.name;
        // The texts are compared a second time on the built recipe, to show that building carries
        // them over from the row.
        const Recipe& built = roundOneRecipes()[p.index];
        EXPECT_STREQ(built.genres, p.genres);
        EXPECT_STREQ(built.description, p.description);
    }
}

// Follows printed rows into their finished maps. It shows which values come from the overrides,
// which lie underneath them, and in which slot each route lands.
TEST(RoundOne, PrintedRowsBuildTheirMaps) {
    const Recipe& ferry = byName("Ferryman");
    EXPECT_FLOAT_EQ(ferry.params.at("f1_cutoff"), 950.0f);
    // Ferryman's nine overrides do not name analog, so 0.26 comes from what the overrides are laid
    // over. The cutoff of 950 above is an override.
    EXPECT_FLOAT_EQ(ferry.params.at("analog"), 0.26f);
    // The row's single route, {4, 1, 0.0022}, becomes slot 1: source 4 is LFO 1 and destination 1
    // is PITCH.
    EXPECT_EQ(slot(ferry.params, 1, "src"), src("LFO 1"));
    EXPECT_EQ(slot(ferry.params, 1, "dst"), dst("PITCH"));
    EXPECT_FLOAT_EQ(slot(ferry.params, 1, "amt"), 0.0022f);
    EXPECT_EQ(slot(ferry.params, 13, "src"), src("MOD WHEEL"));
    EXPECT_EQ(slot(ferry.params, 13, "dst"), dst("CUTOFF 1"));
    EXPECT_EQ(slot(ferry.params, 14, "src"), src("AFTERTOUCH"));
    EXPECT_EQ(slot(ferry.params, 14, "dst"), dst("CUTOFF 1"));

    const Recipe& room = byName("Room Service");
    EXPECT_EQ(slot(room.params, 12, "src"), src("ENV 2"));
    EXPECT_EQ(slot(room.params, 12, "dst"), dst("MORPH A"));
    // The amount is the row's mm12_amt override. Source and destination of this slot are not among
    // its overrides, so they come from the template.
    EXPECT_FLOAT_EQ(slot(room.params, 12, "amt"), 0.17f);
    EXPECT_EQ(slot(room.params, 13, "dst"), dst("MORPH A"));
    EXPECT_EQ(slot(room.params, 14, "dst"), dst("MORPH A"));
    // Room Service does not override f1_cutoff, so this value has to come from beneath its
    // overrides.
    EXPECT_FLOAT_EQ(room.params.at("f1_cutoff"), 10000.0f);

    const Recipe& folded = byName("Folded Map");
    // The row overrides only destination and amount of slot 13. The source therefore stays MOD
    // WHEEL, and slot 14 below keeps its usual route.
    EXPECT_EQ(slot(folded.params, 13, "src"), src("MOD WHEEL"));
    EXPECT_EQ(slot(folded.params, 13, "dst"), dst("DRIVE"));
    EXPECT_FLOAT_EQ(slot(folded.params, 13, "amt"), 0.22f);
    EXPECT_EQ(slot(folded.params, 14, "src"), src("AFTERTOUCH"));
    EXPECT_EQ(slot(folded.params, 14, "dst"), dst("CUTOFF 1"));

    const Recipe& garden = byName("Mechanical Garden");
    // Three routes fill slots 1, 2 and 3 in the order they are written. The third, {5, 4, 0.08},
    // reads as LFO 2 to MORPH A at 0.08.
    EXPECT_EQ(slot(garden.params, 1, "dst"), dst("LEVEL A"));
    EXPECT_EQ(slot(garden.params, 2, "dst"), dst("LEVEL B"));
    EXPECT_EQ(slot(garden.params, 3, "src"), src("LFO 2"));
    EXPECT_EQ(slot(garden.params, 3, "dst"), dst("MORPH A"));
    EXPECT_FLOAT_EQ(slot(garden.params, 3, "amt"), 0.08f);
}

// The trims form a list of their own, linked to the recipes by index alone. The checks below
// therefore tie chosen positions to row names, so that a reordering of one list without the other
// is noticed.
TEST(RoundOne, Trims) {
    ASSERT_EQ(outputTrimsDb.size(), 100u);
    EXPECT_FLOAT_EQ(outputTrimsDb.front(), 0.6f);
    EXPECT_FLOAT_EQ(outputTrimsDb.back(), 3.87f);
    EXPECT_FLOAT_EQ(outputTrimsDb.at(20), 6.06f);   // Room Service
    EXPECT_FLOAT_EQ(outputTrimsDb.at(81), -0.07f);  // Folded Map
    EXPECT_FLOAT_EQ(outputTrimsDb.at(92), 3.18f);   // Mechanical Garden
    // minmax_element returns the first smallest and the last largest element. Subtracting begin()
    // from either iterator gives its index, which must be the position of the named recipe.
    const auto [lo, hi] = std::minmax_element(outputTrimsDb.begin(), outputTrimsDb.end());
    EXPECT_FLOAT_EQ(*lo, -4.85f);
    EXPECT_EQ(lo - outputTrimsDb.begin(), 51);  // Night Bus
    EXPECT_FLOAT_EQ(*hi, 15.79f);
    EXPECT_EQ(hi - outputTrimsDb.begin(), 35);  // Safety Pin
    EXPECT_STREQ(roundOneRecipes()[51].name, "Night Bus");
    EXPECT_STREQ(roundOneRecipes()[35].name, "Safety Pin");
    for (float t : outputTrimsDb) {
        EXPECT_NE(t, 0.0f);
        EXPECT_TRUE(twoDecimals(t)) << t;
    }
    // Exactly one trim may equal each extreme, so the two positions found above do not depend on
    // how ties are resolved.
    EXPECT_EQ(std::count(outputTrimsDb.begin(), outputTrimsDb.end(), -4.85f), 1);
    EXPECT_EQ(std::count(outputTrimsDb.begin(), outputTrimsDb.end(), 15.79f), 1);
    // at() checks its index, and 100 is one past the last trim. The cast to void discards the
    // result, since only the exception matters.
    EXPECT_THROW((void)outputTrimsDb.at(100), std::out_of_range);
}
