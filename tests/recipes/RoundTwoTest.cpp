// Round two: the table's census, the macro-lowering rule, the printed rows
// and the trims.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "RecipeTestUtil.h"

using namespace halvorin::review;
using namespace recipetest;

namespace {

// Checks the round-two recipes against expected values written out here by hand. kRows holds one
// row per recipe, and the tests read it by index next to roundTwoTable (the source rows),
// roundTwoRecipes (the finished recipes) and roundTwoTrimsDb, so all four must stay in the same
// order, with index 0 standing for position 101. The small build helper bypasses the table and
// calls makeRoundTwoRecipe directly, to probe the rule that lowers two of the four macros. The
// remaining tests count overrides and routes over the whole table, so changing a single row can
// shift several totals at once.
struct Expected {
    // Equals the row's index plus 101, so the rows run from 101 to 164. It only labels failure
    // messages; the match itself goes by index.
    int pos;
    const char* name;
    const char* sound;
    Kind kind;
    const char* genres;
    // Macros as the table lists them, in the order motion, texture, color, space.
    float given[4];
    // Macros after lowering. Only the first and last can differ from given, and then they are 0:
    // Paper Satellites goes from 73, 46, 55, 22 to 73, 46, 55, 0.
    float kept[4];
    // Length of the row's override list, not the number of parameters in the finished recipe.
    std::size_t overrides;
    // Number of modulation routes, from 1 to 4 in these rows.
    std::size_t routes;
    // Level trim in decibels, held in roundTwoTrimsDb rather than in the recipe or its table row.
    float trim;
};

// The round's table as printed: macros given and kept, list lengths, trims.
const Expected kRows[] = {
    {101, "Velvet Turnstile", "RHYTHMIC", Kind::Classic, "deep house / neo soul", {62, 43, 44, 28}, {62, 43, 44, 28}, 18, 4, -1.38f},
    {102, "Afterimage Club", "RHYTHMIC", Kind::Fm, "garage / electronica", {68, 51, 42, 34}, {68, 51, 42, 34}, 19, 3, 0.46f},
    {103, "Paper Satellites", "RHYTHMIC", Kind::Harmonix, "IDM / leftfield pop", {73, 46, 55, 22}, {73, 46, 55, 0}, 12, 4, 2.94f},
    {104, "Undercurrent 909", "RHYTHMIC", Kind::Classic, "dub techno", {58, 57, 39, 61}, {58, 57, 39, 61}, 23, 3, 0.95f},
    {105, "Apricot Circuit", "RHYTHMIC", Kind::Classic, "electro / synthpop", {66, 48, 57, 18}, {66, 48, 57, 0}, 13, 4, 5.33f},
    {106, "Little Halos", "RHYTHMIC", Kind::Fm, "R&B / downtempo", {56, 49, 47, 45}, {56, 49, 47, 45}, 18, 3, -1.84f},
    {107, "Switchblade Silk", "RHYTHMIC", Kind::Digital, "UK bass / future garage", {76, 42, 43, 32}, {76, 42, 43, 0}, 16, 2, 1.7f},
    {108, "Sundial Steps", "RHYTHMIC", Kind::Harmonix, "organic house", {64, 50, 48, 38}, {64, 50, 48, 38}, 16, 3, 3.73f},
    {109, "Parallel Lines", "RHYTHMIC", Kind::Classic, "minimal / broken beat", {70, 44, 52, 24}, {70, 44, 52, 0}, 17, 3, 3.61f},
    {110, "Porchlight Shuffle", "RHYTHMIC", Kind::Formant, "soulful house / garage", {63, 50, 46, 41}, {63, 50, 46, 41}, 18, 4, 7.85f},
    {111, "Amber Triskaly", "RHYTHMIC", Kind::Classic, "cinematic / IDM", {60, 54, 41, 29}, {60, 54, 41, 0}, 14, 3, 1.8f},
    {112, "Rooftop Current", "RHYTHMIC", Kind::Classic, "disco / nu jazz", {61, 47, 56, 36}, {61, 47, 56, 0}, 20, 2, 4.86f},
    {113, "Prism Postal", "RHYTHMIC", Kind::Evolve, "electronica / synthwave", {67, 46, 49, 43}, {67, 46, 49, 43}, 17, 2, 7.08f},
    {114, "Melted Metronome", "RHYTHMIC", Kind::Fm, "ambient / halftime", {57, 48, 45, 55}, {57, 48, 45, 55}, 18, 3, 0.14f},
    {115, "Dovetail Engine", "RHYTHMIC", Kind::Formant, "experimental pop / jazztronica", {72, 45, 51, 31}, {72, 45, 51, 0}, 14, 4, 5.5f},
    {116, "Low Orbit Radio", "RHYTHMIC", Kind::Grit, "trip hop / downtempo", {59, 38, 47, 35}, {59, 38, 47, 0}, 16, 3, 3.39f},
    {117, "Satin Ledger", "KEYS", Kind::Fm, "neo soul / R&B", {39, 49, 47, 27}, {39, 49, 47, 0}, 18, 2, 4.47f},
    {118, "Cocoa Marquetry", "KEYS", Kind::Harmonix, "lofi / jazz", {33, 46, 44, 32}, {0, 46, 44, 32}, 16, 3, 9.72f},
    {119, "Balcony Breakfast", "KEYS", Kind::Classic, "indie pop / soul", {42, 43, 56, 26}, {0, 43, 56, 0}, 18, 2, 3.81f},
    {120, "Pearl District", "KEYS", Kind::Fm, "R&B / dream pop", {46, 50, 42, 39}, {46, 50, 42, 39}, 15, 2, 4.02f},
    {121, "Apron Strings", "KEYS", Kind::Harmonix, "folk pop / soundtrack", {37, 48, 53, 23}, {0, 48, 53, 0}, 16, 2, 11.5f},
    {122, "Chrome Honey", "KEYS", Kind::Fm, "funk / disco", {44, 53, 46, 17}, {0, 53, 46, 0}, 19, 2, 4.21f},
    {123, "Daydream Index", "KEYS", Kind::Fm, "ambient pop / neo soul", {31, 48, 51, 37}, {0, 48, 51, 37}, 17, 2, 5.17f},
    {124, "Wicker Voltage", "KEYS", Kind::Formant, "afro soul / broken beat", {36, 45, 49, 20}, {0, 45, 49, 0}, 14, 2, 10.74f},
    {125, "Lucent Receipt", "KEYS", Kind::Fm, "garage / future soul", {41, 49, 43, 29}, {0, 49, 43, 29}, 14, 2, 4.68f},
    {126, "Four AM Linen", "KEYS", Kind::Classic, "jazz / chillout", {48, 47, 45, 34}, {48, 47, 45, 34}, 15, 3, 8.21f},
    {127, "Lacquer Letters", "KEYS", Kind::Classic, "synthpop / house", {38, 55, 48, 25}, {38, 55, 48, 0}, 17, 2, 9.46f},
    {128, "Museum Felt", "KEYS", Kind::Harmonix, "cinematic / modern classical", {32, 44, 46, 42}, {0, 44, 46, 42}, 16, 3, 8.38f},
    {129, "Saffron String", "PLUCK", Kind::Classic, "organic house / afrobeat", {35, 46, 57, 28}, {0, 46, 57, 28}, 14, 2, 9.45f},
    {130, "Pollen Geometry", "PLUCK", Kind::Harmonix, "IDM / pop", {43, 47, 53, 21}, {0, 47, 53, 0}, 14, 2, 9.85f},
    {131, "Suede Pizzicato", "PLUCK", Kind::DualAnalog, "chamber pop / R&B", {34, 45, 48, 31}, {0, 45, 48, 0}, 15, 2, 9.53f},
    {132, "Teak Harmonics", "PLUCK", Kind::Fm, "neo soul / acoustic electronica", {29, 50, 42, 24}, {0, 50, 42, 0}, 11, 3, 5.35f},
    {133, "Pixel Orchard", "PLUCK", Kind::Digital, "future bass / melodic trap", {41, 38, 45, 36}, {0, 38, 45, 36}, 15, 2, 8.59f},
    {134, "Velour Compass", "PLUCK", Kind::Harmonix, "house / indie dance", {36, 51, 48, 26}, {0, 51, 48, 0}, 16, 2, 4.08f},
    {135, "Silver Acorn", "PLUCK", Kind::Fm, "jazz / downtempo", {31, 48, 52, 33}, {0, 48, 52, 33}, 14, 2, 5.46f},
    {136, "Origami Spring", "PLUCK", Kind::Classic, "experimental pop / UK garage", {39, 52, 44, 29}, {0, 52, 44, 0}, 15, 3, 8.77f},
    {137, "Morrow Glass", "PAD", Kind::Fm, "ambient / R&B", {43, 47, 48, 48}, {43, 47, 48, 48}, 14, 2, -1.89f},
    {138, "Opal Causeway", "PAD", Kind::Classic, "cinematic / dream pop", {48, 45, 53, 44}, {48, 45, 53, 44}, 18, 3, 4.3f},
    {139, "Mercy Architecture", "PAD", Kind::Harmonix, "gospel / soul", {37, 46, 49, 39}, {37, 46, 49, 39}, 14, 3, 2.5f},
    {140, "Cobalt Hourglass", "PAD", Kind::Evolve, "downtempo / soundtrack", {52, 42, 46, 47}, {52, 42, 46, 47}, 16, 2, 3.55f},
    {141, "Cinema of Rain", "PAD", Kind::DualAnalog, "cinematic / synthwave", {45, 48, 54, 42}, {0, 48, 54, 42}, 18, 2, -1.44f},
    {142, "Terrace Aurora", "PAD", Kind::Fm, "ambient jazz / future soul", {40, 49, 45, 51}, {40, 49, 45, 51}, 14, 4, -2.37f},
    {143, "Quiet Observatory", "PAD", Kind::Harmonix, "ambient / modern classical", {35, 44, 51, 46}, {35, 44, 51, 46}, 14, 2, 0.54f},
    {144, "Sunroom Choir", "PAD", Kind::Classic, "indie / cinematic soul", {46, 43, 48, 37}, {46, 43, 48, 37}, 15, 3, 5.68f},
    {145, "Midnight Espalier", "PAD", Kind::Classic, "dub / deep house", {54, 47, 42, 54}, {54, 47, 42, 54}, 20, 2, -4.63f},
    {146, "Velvet Parallax", "PAD", Kind::Fm, "post rock / electronica", {49, 48, 52, 41}, {49, 48, 52, 41}, 18, 2, 0.17f},
    {147, "Gilded Chamber", "STRINGS", Kind::DualAnalog, "cinematic / soul", {42, 45, 55, 33}, {42, 45, 55, 33}, 17, 2, 5.05f},
    {148, "Velour Spiccato", "STRINGS", Kind::Classic, "cinematic / chamber pop", {30, 46, 52, 27}, {0, 46, 52, 0}, 17, 2, 11.29f},
    {149, "Arcade Orchestra", "STRINGS", Kind::Classic, "disco / synthpop", {55, 47, 57, 22}, {55, 47, 57, 0}, 16, 1, 5.29f},
    {150, "Cello Postscript", "STRINGS", Kind::Harmonix, "modern classical / R&B", {36, 45, 44, 31}, {36, 45, 44, 0}, 17, 3, 4.21f},
    {151, "Rosin Bloom", "STRINGS", Kind::Classic, "cinematic / dream pop", {43, 49, 49, 38}, {0, 49, 49, 38}, 15, 3, 0.76f},
    {152, "Silkwood Cinema", "STRINGS", Kind::Harmonix, "soundtrack / ambient pop", {47, 46, 53, 44}, {47, 46, 53, 44}, 17, 3, 1.61f},
    {153, "Aurum Avenue", "BRASS", Kind::DualAnalog, "funk / soul", {34, 52, 52, 23}, {0, 52, 52, 0}, 14, 2, 3.84f},
    {154, "Copper Reverence", "BRASS", Kind::DualAnalog, "cinematic / gospel", {41, 46, 43, 34}, {41, 46, 43, 34}, 26, 3, 3.2f},
    {155, "Marigold Parade", "BRASS", Kind::DualAnalog, "disco / house", {32, 51, 56, 26}, {0, 51, 56, 0}, 13, 3, 8.09f},
    {156, "Blue Velvet Horns", "BRASS", Kind::DualAnalog, "jazz / soundtrack", {38, 47, 46, 31}, {0, 47, 46, 31}, 14, 2, 4.8f},
    {157, "Sunday Circuitry", "POLY", Kind::Classic, "R&B / synthpop", {39, 47, 51, 30}, {39, 47, 51, 0}, 16, 2, 3.06f},
    {158, "Porcelain Disco", "POLY", Kind::Classic, "disco / indie dance", {44, 48, 54, 24}, {44, 48, 54, 0}, 19, 2, 11.3f},
    {159, "Moonstone Assembly", "POLY", Kind::Fm, "cinematic pop / electronica", {46, 49, 48, 35}, {46, 49, 48, 35}, 14, 2, -0.03f},
    {160, "Tangerine Terrace", "POLY", Kind::DualAnalog, "soul / nu disco", {35, 53, 48, 19}, {0, 53, 48, 0}, 15, 2, 6.41f},
    {161, "Folded Sunlight", "TEXTURE", Kind::Harmonix, "experimental soul / electronica", {44, 51, 47, 33}, {0, 51, 47, 0}, 16, 2, 3.24f},
    {162, "Vowel Atelier", "TEXTURE", Kind::Fm, "future soul / ambient pop", {51, 48, 49, 37}, {51, 48, 49, 37}, 15, 2, -0.05f},
    {163, "Molasses Pocket", "BASS", Kind::Fm, "neo soul / funk", {28, 50, 41, 12}, {0, 50, 41, 0}, 12, 2, 6.82f},
    {164, "Honeycomb Metro", "BASS", Kind::Classic, "garage / house", {33, 48, 45, 15}, {0, 48, 45, 0}, 13, 2, 9.09f},
};

// Turns the ids into std::string so that comparing two lists compares their text and not pointers.
// Order is kept, so a reordered list counts as different.
std::vector<std::pair<std::string, float>> overridesOf(const SoundRow& r) {
    std::vector<std::pair<std::string, float>> out;
    for (std::size_t i = 0; i < r.count; ++i) out.emplace_back(r.pairs[i].id, r.pairs[i].value);
    return out;
}

// Copies only the first routeCount triples, each being source, destination and amount, so unused
// route slots never enter a comparison or a count.
std::vector<std::array<float, 3>> routesOf(const SoundRow& r) {
    std::vector<std::array<float, 3>> out;
    for (std::size_t i = 0; i < r.routeCount; ++i) out.push_back({r.routes[i][0], r.routes[i][1], r.routes[i][2]});
    return out;
}

// Linear search in which the first match wins. A missing id throws with the id as its message, so
// a test that asks for an absent override fails instead of reading a made-up 0.
float overrideValue(const SoundRow& r, const std::string& id) {
    for (std::size_t i = 0; i < r.count; ++i)
        if (id == r.pairs[i].id) return r.pairs[i].value;
    throw std::runtime_error(id);
}

// A builder call with the given overrides and routes on the Classic template.
Recipe build(std::vector<Override> overrides, std::vector<std::array<float, 3>> routes, float motion, float space) {
    // Texture and color are fixed at 45 and 55, one on each side of the limit of 50, so a builder
    // that wrongly lowered them as well would turn the 45 into 0.
    const float macros[4] = {motion, 45.0f, 55.0f, space};
    float triples[4][3] = {};
    // Unused triples stay all zero, and routes past the fourth are dropped here without an error.
    // The count passed below is capped in the same way, so it never exceeds the array.
    for (std::size_t i = 0; i < routes.size() && i < 4; ++i)
        for (int k = 0; k < 3; ++k) triples[i][k] = routes[i][k];
    return makeRoundTwoRecipe("Test", "PAD", "a / b", "Test.", Kind::Classic, macros, overrides.data(), overrides.size(),
                              triples, std::min<std::size_t>(routes.size(), 4));
}

} // namespace

TEST(RoundTwo, RowsInOrderWithSoundsKindsGenresAndListLengths) {
    const auto& round = roundTwoRecipes();
    const auto table = roundTwoTable();
    // The sizes are asserted, not just expected, because the loop indexes both containers and
    // kRows up to 63; a shorter table must end the test before that.
    ASSERT_EQ(round.size(), 64u);
    ASSERT_EQ(table.size(), 64u);
    for (std::size_t i = 0; i < 64; ++i) {
        const Expected& e = kRows[i];
        // STREQ compares characters. A plain EXPECT_EQ on two const char pointers would compare
        // addresses.
        EXPECT_STREQ(round[i].name, e.name) << e.pos;
        EXPECT_STREQ(round[i].sound, e.sound) << e.pos;
        EXPECT_STREQ(round[i].genres, e.genres) << e.pos;
        EXPECT_EQ(static_cast<Kind>(table[i].kind), e.kind) << e.name;
        EXPECT_EQ(table[i].count, e.overrides) << e.name;
        EXPECT_EQ(table[i].routeCount, e.routes) << e.name;
        // The table keeps the macros as given, even where the finished recipe has 0. The lowered
        // values are checked in the next test, against kept.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(table[i].macros[m], e.given[m]) << e.name;
        // Tail mode 1 and a 30 ms gate are common to all 64 recipes, so they are literals here and
        // not columns of kRows.
        EXPECT_EQ(round[i].tailMode, 1);
        EXPECT_EQ(round[i].gateMs, 30.0f);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the problems that were found.
        EXPECT_EQ(mapProblems(round[i].params), std::vector<std::string>{}) << e.name;
    }
    EXPECT_STREQ(round[10].name, "Amber Triskaly");  // position 111
}

TEST(RoundTwo, TheBuilderReproducesTheKeptMacrosOfEveryRow) {
    const auto& round = roundTwoRecipes();
    int motionLowered = 0, spaceLowered = 0, both = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        for (int m = 0; m < 4; ++m) EXPECT_EQ(round[i].macros[m], kRows[i].kept[m]) << kRows[i].name << " macro " << m;
        // A macro counts as lowered when the recipe differs from the given value. No given motion
        // or space value is 0, so a drop to 0 cannot be missed.
        const bool mo = round[i].macros[0] != kRows[i].given[0];
        const bool sp = round[i].macros[3] != kRows[i].given[3];
        motionLowered += mo;
        spaceLowered += sp;
        both += mo && sp;
    }
    // The totals overlap: 26 + 30 - 16 = 40 recipes lose at least one macro, and the other 24 keep
    // all four. Giving a row a reverb or a modulation source can move these numbers.
    EXPECT_EQ(motionLowered, 26);
    EXPECT_EQ(spaceLowered, 30);
    EXPECT_EQ(both, 16);
}

TEST(RoundTwo, MacroLoweringBoundaryAtFifty) {
    // No motion source, reverb and delay off: 50 drops, 51 stays.
    EXPECT_EQ(build({}, {}, 50.0f, 50.0f).macros[0], 0.0f);
    EXPECT_EQ(build({}, {}, 50.0f, 50.0f).macros[3], 0.0f);
    // At 51 the macro survives although nothing in the recipe answers to it: the rule needs both a
    // missing effect or source and a value of 50 or less.
    EXPECT_EQ(build({}, {}, 51.0f, 51.0f).macros[0], 51.0f);
    EXPECT_EQ(build({}, {}, 51.0f, 51.0f).macros[3], 51.0f);
    // Texture and Color are never touched.
    EXPECT_EQ(build({}, {}, 10.0f, 10.0f).macros[1], 45.0f);
    EXPECT_EQ(build({}, {}, 10.0f, 10.0f).macros[2], 55.0f);
}

TEST(RoundTwo, WhatCountsAsMotionAndSpace) {
    // Motion: the modulation effect, or an LFO slot with a destination and an amount.
    EXPECT_EQ(build({{"fx_mod_on", 1}}, {}, 30, 30).macros[0], 30.0f);
    EXPECT_EQ(build({}, {{4, 10, 0.1f}}, 30, 30).macros[0], 30.0f);
    // A negative amount is still motion. The rule has to ask whether the amount differs from zero,
    // not whether it is above zero.
    EXPECT_EQ(build({}, {{6, 1, -0.01f}}, 30, 30).macros[0], 30.0f);
    EXPECT_EQ(build({}, {{4, 0, 0.3f}}, 30, 30).macros[0], 0.0f);  // destination OFF
    EXPECT_EQ(build({}, {{5, 10, 0.0f}}, 30, 30).macros[0], 0.0f); // amount 0
    // Each of the three routes has a real destination and a nonzero amount, so the source alone
    // decides, and 30 falls to 0.
    EXPECT_EQ(build({}, {{7, 10, 0.5f}, {2, 4, 0.5f}, {9, 10, 1.0f}}, 30, 30).macros[0], 0.0f);  // not LFOs
    // Here the LFO arrives through plain overrides on slot 16, outside the route list. The rule
    // therefore cannot look at the routes argument alone.
    EXPECT_EQ(build({{"mm16_src", 6}, {"mm16_dst", 27}, {"mm16_amt", 0.2f}}, {}, 30, 30).macros[0], 30.0f);
    // Space: reverb or delay on.
    EXPECT_EQ(build({{"fx_rev_on", 1}}, {}, 30, 30).macros[3], 30.0f);
    EXPECT_EQ(build({{"fx_dly_on", 1}}, {}, 30, 30).macros[3], 30.0f);
    // Naming an effect in the overrides is not enough; its value must switch it on. With both at
    // 0, space drops from 30 to 0.
    EXPECT_EQ(build({{"fx_rev_on", 0}, {"fx_dly_on", 0}}, {}, 30, 30).macros[3], 0.0f);
}

TEST(RoundTwo, NamedEdgeCases) {
    const auto& round = roundTwoRecipes();
    // Maps a printed position to an index, so 118 reads element 17. The access is unchecked, and
    // positions must stay within 101 to 164.
    const auto at = [&](int pos) -> const Recipe& { return round[pos - 101]; };
    EXPECT_EQ(at(118).macros[0], 0.0f);  // Cocoa Marquetry: no motion
    EXPECT_EQ(at(118).macros[3], 32.0f); // reverb on
    EXPECT_EQ(at(118).params.at("fx_mod_on"), 0.0f);
    std::set<float> sources;
    // The recipe's three routes sit in slots 1 to 3. None of their sources is an LFO and the
    // modulation effect is off, so the given motion of 33 is lowered. The set ignores slot order.
    for (int n = 1; n <= 3; ++n) sources.insert(slot(at(118).params, n, "src"));
    EXPECT_EQ(sources, (std::set<float>{3.0f, 7.0f, 11.0f}));  // ENV 3, VELOCITY, RANDOM
    EXPECT_EQ(at(117).macros[0], 39.0f);  // Satin Ledger: modulation effect on
    // The given space of 27 is under the limit, and this row turns on neither reverb nor delay.
    EXPECT_EQ(at(117).macros[3], 0.0f);
    // Motion 73 is above 50 and would stay with or without a source, while space 22 is low enough
    // to be dropped.
    EXPECT_EQ(at(103).macros[0], 73.0f);  // Paper Satellites
    EXPECT_EQ(at(103).macros[3], 0.0f);
    // Two reasons hold at once: 51 is over the limit, and the reverb is on. Either would be enough
    // to keep it.
    EXPECT_EQ(at(142).macros[3], 51.0f);  // Terrace Aurora: above 50
    EXPECT_EQ(at(142).params.at("fx_rev_on"), 1.0f);
    // Routes fill slots from 1 and number at most four, so slot 5 is the first one they cannot
    // reach. Here its source stays 0.
    EXPECT_EQ(at(120).params.at("mm5_src"), 0.0f);
}

TEST(RoundTwo, OverrideCensus) {
    const auto table = roundTwoTable();
    std::size_t total = 0;
    for (const auto& r : table) {
        EXPECT_GE(r.count, 11u);
        EXPECT_LE(r.count, 26u);
        EXPECT_EQ(overrideProblems(r), std::vector<std::string>{});
        // These four ids appear in every row. They are left out of the frequency list below and
        // skipped in its final loop.
        for (const char* id : {"b_morph", "b_level", "env1_r", "f1_cutoff"}) EXPECT_TRUE(hasOverride(r, id)) << r.name << id;
        total += r.count;
    }
    EXPECT_EQ(total, 1025u);
    const auto f = idFrequency(table);
    // Distinct ids, not uses. Four universal ids and the ten in leading make 14, which leaves 63
    // that must each appear fewer than 20 times.
    EXPECT_EQ(f.size(), 77u);
    const std::map<std::string, int> leading = {{"a_morph", 60}, {"env1_a", 50},    {"env1_s", 37},    {"a_level", 34},
                                                {"env1_d", 28},  {"fx_rev_on", 25}, {"fx_rev_mix", 25}, {"env2_d", 25},
                                                {"b_engine", 22}, {"f2_cutoff", 20}};
    for (const auto& [id, n] : leading) EXPECT_EQ(f.at(id), n) << id;
    for (const auto& [id, n] : f)
        if (!leading.count(id) && id != "b_morph" && id != "b_level" && id != "env1_r" && id != "f1_cutoff") {
            // The limit is strict because the rarest id in leading, f2_cutoff, occurs exactly 20
            // times; another id reaching 20 belongs in that list.
            EXPECT_LT(n, 20) << id;
        }
}

TEST(RoundTwo, TemplateSlotOverrides) {
    const auto table = roundTwoTable();
    int zero = 0;
    std::map<int, float> wheel, pressure;
    for (std::size_t i = 0; i < 64; ++i) {
        const SoundRow& r = table[i];
        const int pos = static_cast<int>(i) + 101;
        // Holds in both directions: each Fm row must set this amount, and a row of another kind
        // must not. If an Fm row lacks it, overrideValue below throws and ends the test.
        EXPECT_EQ(hasOverride(r, "mm12_amt"), static_cast<Kind>(r.kind) == Kind::Fm) << r.name;
        if (static_cast<Kind>(r.kind) == Kind::Fm) {
            const float v = overrideValue(r, "mm12_amt");
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 0.19f);
            // Adds 1 when the amount is exactly 0. Of the 16 Fm rows, 7 silence the slot this way
            // and 9 leave it between 0 and 0.19.
            zero += v == 0.0f;
            const Recipe& built = roundTwoRecipes()[i];
            EXPECT_EQ(slot(built.params, 12, "src"), src("ENV 2"));  // kept even when silenced
            EXPECT_EQ(slot(built.params, 12, "dst"), dst("MORPH A"));
        }
        // Slot 13 is changed as a pair: a new destination comes with its own amount, and an amount
        // never comes alone. Slot 14 is looser, as the checks on row 153 show.
        EXPECT_EQ(hasOverride(r, "mm13_dst"), hasOverride(r, "mm13_amt")) << r.name;
        if (hasOverride(r, "mm13_dst")) wheel[pos] = overrideValue(r, "mm13_dst");
        if (hasOverride(r, "mm14_dst")) pressure[pos] = overrideValue(r, "mm14_dst");
        if (hasOverride(r, "mm14_dst")) {
            EXPECT_TRUE(hasOverride(r, "mm14_amt"));
        }
    }
    EXPECT_EQ(zero, 7);
    // Whole maps are compared, so this also proves that no other position redirects the slot. Keys
    // are positions and values are destination numbers.
    EXPECT_EQ(wheel, (std::map<int, float>{{107, 28}, {133, 20}, {145, 20}, {161, 22}}));
    EXPECT_EQ(pressure, (std::map<int, float>{{117, 7}, {149, 28}, {159, 10}, {162, 7}}));
    EXPECT_TRUE(hasOverride(table[52], "mm14_amt"));  // 153
    EXPECT_FALSE(hasOverride(table[52], "mm14_dst"));
    EXPECT_FLOAT_EQ(overrideValue(table[52], "mm14_amt"), 0.2f);
    // Four rows that redirect slot 14 also set its amount, and position 153 changes only the
    // amount: 4 + 1 = 5.
    EXPECT_EQ(idFrequency(table).at("mm14_amt"), 5);
}

TEST(RoundTwo, RouteCensus) {
    std::map<std::size_t, int> perRecipe;
    std::map<std::pair<int, int>, int> pairs;
    std::set<int> sources;
    int total = 0;
    // The bounds start at opposite ends so that the first route replaces both, as long as amounts
    // lie between -1 and 1.
    float lo = 1.0f, hi = -1.0f;
    for (const auto& r : roundTwoTable()) {
        ++perRecipe[r.routeCount];
        for (const auto& t : routesOf(r)) {
            ++total;
            sources.insert(static_cast<int>(t[0]));
            // Sources and destinations are stored as floats next to the amount; the casts give
            // exact integer keys for counting.
            ++pairs[{static_cast<int>(t[0]), static_cast<int>(t[1])}];
            lo = std::min(lo, t[2]);
            hi = std::max(hi, t[2]);
        }
    }
    EXPECT_EQ(total, 160);
    // Recipes by number of routes. The counts add up to 64 recipes, and 1x1 + 2x36 + 3x21 + 4x6
    // gives the 160 routes above, so the two checks must change together.
    EXPECT_EQ(perRecipe, (std::map<std::size_t, int>{{1, 1}, {2, 36}, {3, 21}, {4, 6}}));
    EXPECT_EQ(sources, (std::set<int>{src("ENV 2"), src("ENV 3"), src("LFO 1"), src("LFO 2"), src("LFO 3"),
                                      src("VELOCITY"), src("AFTERTOUCH"), src("MOD WHEEL"), src("KEYTRACK"),
                                      src("RANDOM")}));
    EXPECT_FLOAT_EQ(lo, -0.16f);
    EXPECT_FLOAT_EQ(hi, 0.36f);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ((pairs[{src("VELOCITY"), dst("MORPH A")}]), 15);
    EXPECT_EQ((pairs[{src("VELOCITY"), dst("CUTOFF 1")}]), 12);
    EXPECT_EQ((pairs[{src("KEYTRACK"), dst("CUTOFF 1")}]), 12);
    for (const auto& [p, n] : pairs)
        if (n != 15 && n != 12) {
            EXPECT_LT(n, 12);
        }
}

TEST(RoundTwo, TheThreePrintedRowsStandAsWritten) {
    const auto table = roundTwoTable();
    using OV = std::vector<std::pair<std::string, float>>;
    using RT = std::vector<std::array<float, 3>>;
    // Full text of a row, where kRows has only list lengths. Three rows are spelled out so that a
    // swapped id, value or order is caught even when the counts still agree.
    struct Printed {
        int pos;
        const char* description;
        OV overrides;
        RT routes;
    };
    const Printed printed[] = {
        {101, "Rounded pulse chords breathe against a twice-as-fast harmonic flicker; wheel opens the body.",
         {{"a_morph", 0.44f}, {"a_level", 0.48f}, {"b_engine", 7}, {"b_morph", 0.17f}, {"b_level", 0.24f},
          {"env1_a", 0.018f}, {"env1_s", 0.88f}, {"env1_r", 0.16f}, {"f1_cutoff", 2100}, {"lfo1_shape", 1},
          {"lfo1_sync", 5}, {"lfo1_mono", 1}, {"lfo2_shape", 3}, {"lfo2_sync", 7}, {"lfo2_mono", 1}, {"fx_dly_on", 1},
          {"fx_dly_sync", 5}, {"fx_dly_mix", 0.12f}},
         {{4, 6, 0.18f}, {5, 7, 0.11f}, {5, 5, 0.035f}, {7, 10, 0.08f}}},
        {117,
         "A soft fundamental remains after a brief harmonic tine strike; pressure reveals body rather than extra "
         "reverb.",
         {{"a_ratio", 2}, {"a_morph", 0.025f}, {"mm12_amt", 0.135f}, {"env2_d", 0.075f}, {"env2_s", 0.025f},
          {"b_morph", 0.143f}, {"b_level", 0.34f}, {"env1_a", 0.003f}, {"env1_d", 1.7f}, {"env1_s", 0.18f},
          {"env1_r", 0.19f}, {"f1_cutoff", 5300}, {"f1_key", 0.62f}, {"mm14_dst", 7}, {"mm14_amt", 0.08f},
          {"fx_mod_on", 1}, {"fx_mod_depth", 0.12f}, {"fx_mod_mix", 0.1f}},
         {{7, 4, 0.045f}, {10, 10, -0.12f}}},
        {131, "A warm saw string closes quickly while a delayed pulse shoulder gives the pluck some elastic body.",
         {{"a_level", 0.5f}, {"b_level", 0.06f}, {"b_morph", 0.43f}, {"env3_a", 0.018f}, {"env3_d", 0.16f},
          {"env3_s", 0}, {"f1_cutoff", 1250}, {"f1_env", 0.36f}, {"env2_a", 0.001f}, {"env2_d", 0.08f}, {"env2_s", 0},
          {"env1_a", 0.002f}, {"env1_d", 0.48f}, {"env1_s", 0}, {"env1_r", 0.08f}},
         {{3, 7, 0.27f}, {7, 10, 0.13f}}},
    };
    for (const auto& p : printed) {
        const SoundRow& r = table[p.pos - 101];
        EXPECT_STREQ(r.description, p.description);
        // Exact float equality works because both sides come from the same decimal literals with
        // no arithmetic between. A mismatch in length, order, id or value fails.
        EXPECT_EQ(overridesOf(r), p.overrides) << r.name;
        EXPECT_EQ(routesOf(r), p.routes) << r.name;
    }
    const Recipe& velvet = roundTwoRecipes()[0];
    // The third route, 5, 5, 0.035, lands in slot 3, so its destination number 5 must read back as
    // MORPH B.
    EXPECT_EQ(slot(velvet.params, 3, "dst"), dst("MORPH B"));
    EXPECT_EQ(slot(velvet.params, 13, "src"), src("MOD WHEEL"));  // template slots kept
    const Recipe& satin = roundTwoRecipes()[16];
    // This row overrides only the destination and amount of slot 14, so the aftertouch source has
    // to come from the template. Destination 7 in the override is LEVEL B.
    EXPECT_EQ(slot(satin.params, 14, "src"), src("AFTERTOUCH"));
    EXPECT_EQ(slot(satin.params, 14, "dst"), dst("LEVEL B"));
    // The second route's amount, negative sign included, is found in slot 2.
    EXPECT_FLOAT_EQ(slot(satin.params, 2, "amt"), -0.12f);
}

TEST(RoundTwo, Trims) {
    ASSERT_EQ(roundTwoTrimsDb.size(), 64u);
    for (std::size_t i = 0; i < 64; ++i) EXPECT_FLOAT_EQ(roundTwoTrimsDb[i], kRows[i].trim) << kRows[i].name;
    // Pins the extremes by index as well as value, which catches trims that have slipped against
    // the recipes. Index 44 is position 145, Midnight Espalier, and index 20 is position 121,
    // Apron Strings.
    const auto [lo, hi] = std::minmax_element(roundTwoTrimsDb.begin(), roundTwoTrimsDb.end());
    EXPECT_EQ(lo - roundTwoTrimsDb.begin(), 44);
    EXPECT_FLOAT_EQ(*lo, -4.63f);
    EXPECT_EQ(hi - roundTwoTrimsDb.begin(), 20);
    EXPECT_FLOAT_EQ(*hi, 11.5f);
    // The last valid index is 63. The checked access must throw at 64, and the cast to void
    // discards the result that is never used.
    EXPECT_THROW((void)roundTwoTrimsDb.at(64), std::out_of_range);
}
