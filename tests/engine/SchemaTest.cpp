/*
 * Pins down the parameter schema, the maps built from it and the reading of values from text. The
 * specs() tests fix the order, ids and per-kind rules of the table, and the choice lists are held
 * to their sizes and positions because a choice is stored as its index. The defaults tests then
 * check the map of ids to values and how a preset's pairs are laid over it. The last tests go from
 * text back to a stored value, through parseValue() and the word matching of matchChoice().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/Schema.h"

using namespace tarnwick;

TEST(Schema, HasTwoHundredFourEntriesInOrder) {
    const auto& s = schema::specs();
    ASSERT_EQ(s.size(), 204u);
    EXPECT_EQ(s.front().id, "master_gain");
    EXPECT_EQ(s.back().id, "fx_ott_time");
    // Both calls must return the same object, not equal copies.
    EXPECT_EQ(&s, &schema::specs());
    // The set drops duplicates, so a size of 204 again means that no id is used twice.
    std::set<std::string> ids;
    for (const auto& e : s) ids.insert(e.id);
    EXPECT_EQ(ids.size(), 204u);
}

TEST(Schema, FamilyBoundariesSitAtTheirPositions) {
    // 1-based positions of each section's first entry.
    const struct { int pos; const char* id; } cases[] = {
        {9, "a_engine"},  {22, "b_engine"}, {34, "b_retrig"}, {35, "sub_level"}, {43, "f1_on"},
        {50, "f2_on"},    {57, "env1_a"},   {72, "lfo1_shape"}, {90, "mm1_src"}, {153, "mm16_curve"},
        {154, "macro_1"}, {158, "arp_on"},  {164, "fx_sat_on"},
    };
    // Positions count from 1 and the table from 0, so {9, "a_engine"} reads specs()[8]. An entry
    // inserted ahead of a boundary shifts it and fails here.
    for (const auto& c : cases) EXPECT_EQ(schema::specs()[c.pos - 1].id, c.id) << c.pos;
}

TEST(Schema, EntryKindsFollowTheirRules) {
    for (const auto& e : schema::specs()) {
        switch (e.kind) {
        // A choice leaves min and max at 0 because its bounds come from the word list: with 8
        // words, the default may be 0 to 7.
        case schema::kChoice:
            EXPECT_EQ(e.min, 0.0f) << e.id;
            EXPECT_EQ(e.max, 0.0f) << e.id;
            // This one is an ASSERT because the list is passed to choiceCount() just below; a null
            // stops the test first.
            ASSERT_NE(e.choices, nullptr) << e.id;
            EXPECT_GE(e.def, 0.0f) << e.id;
            EXPECT_LT(e.def, static_cast<float>(schema::choiceCount(e.choices))) << e.id;
            break;
        case schema::kBool:
            EXPECT_EQ(e.min, 0.0f);
            EXPECT_EQ(e.max, 1.0f);
            EXPECT_TRUE(e.def == 0.0f || e.def == 1.0f) << e.id;
            break;
        // Float and integer entries land here: no word list, and a default inside the closed range
        // from min to max.
        default:
            EXPECT_EQ(e.choices, nullptr) << e.id;
            EXPECT_LE(e.min, e.def) << e.id;
            EXPECT_LE(e.def, e.max) << e.id;
        }
        if (e.kind != schema::kFloat) { EXPECT_EQ(e.skew, 1.0f) << e.id; }
        // Truncation leaves a whole number unchanged, so a default of 16 passes and 16.5 would
        // fail.
        if (e.kind == schema::kInt) { EXPECT_EQ(e.def, std::trunc(e.def)) << e.id; }
    }
}

TEST(Schema, ChoiceListsHaveTheirSizesAndFixedPositions) {
    EXPECT_EQ(schema::choiceCount(schema::kEngines), 20);
    EXPECT_EQ(schema::choiceCount(schema::kFltTypes), 8);
    EXPECT_EQ(schema::choiceCount(schema::kLfoShapes), 7);
    EXPECT_EQ(schema::choiceCount(schema::kLfoSyncs), 12);
    EXPECT_EQ(schema::choiceCount(schema::kMMSrcs), 17);
    EXPECT_EQ(schema::choiceCount(schema::kMMDsts), 31);
    EXPECT_EQ(schema::choiceCount(schema::kArpRates), 7);
    EXPECT_EQ(schema::choiceCount(schema::kDlySyncs), 10);
    // Indexes count from 0, so REVERB SIZE at 30 is the last of the 31 destinations. Reordering a
    // list would change what a stored index means even with its size unchanged.
    EXPECT_EQ(schema::choiceIndex(schema::kMMDsts, "DELAY MIX"), 20);
    EXPECT_EQ(schema::choiceIndex(schema::kMMDsts, "REVERB SIZE"), 30);
    EXPECT_EQ(schema::choiceIndex(schema::kEngines, "FM 2-OP"), 8);
    EXPECT_EQ(schema::choiceIndex(schema::kEngines, "STRING"), 16);
    EXPECT_EQ(schema::choiceWords(schema::kSubOcts), (std::vector<std::string>{"-1 OCT", "-2 OCT"}));
}

TEST(Defaults, NamedEntriesHoldTheirDefaults) {
    const ParamMap m = headless::defaults();
    ASSERT_EQ(m.size(), 204u);
    const struct { const char* id; float v; } cases[] = {
        {"mm16_curve", 0}, {"f1_cutoff", 9000}, {"f2_cutoff", 18000}, {"a_level", 0.75f}, {"b_level", 0},
        {"arp_rate", 4},   {"fx_dly_sync", 3},  {"fx_rev_on", 1},     {"lfo2_retrig", 1}, {"master_gain", -9},
        {"voices", 16},    {"analog", 0.32f},   {"f1_on", 1},         {"f2_on", 0},       {"f1_type", 1},
        {"f1_res", 0.08f}, {"env1_d", 0.4f},    {"env3_d", 0.5f},     {"env2_s", 0.5f},   {"env1_a", 0.003f},
        {"fx_rev_size", 0.45f}, {"fx_rev_mix", 0.15f}, {"a_morph", 2.0f / 7.0f}, {"fx_dly_time", 0.375f},
    };
    // at() throws on a missing id, so an absent entry fails the test and is not quietly added as
    // 0. The comparison is exact, with no tolerance.
    for (const auto& c : cases) EXPECT_EQ(m.at(c.id), c.v) << c.id;
}

TEST(Defaults, PresetValuesLayOverTheDefaultsInListOrder) {
    const ParamMap defaults = headless::defaults();
    const struct {
        const char* what;
        Preset preset;
        std::size_t size;
        const char* id;
        float value;
    } cases[] = {
        {"empty list", Preset{"Init", "INIT", {}}, 204, "master_gain", -9.0f},
        {"later pair wins", Preset{"Twice", "PAD", {{"f1_cutoff", 500.0f}, {"f1_cutoff", 1200.0f}}}, 204, "f1_cutoff", 1200.0f},
        {"unknown key kept", Preset{"Extra", "PAD", {{"not_a_param", 3.0f}}}, 205, "not_a_param", 3.0f},
        {"value equal to default", Preset{"Same", "BASS", {{"sub_oct", 0.0f}}}, 204, "sub_oct", 0.0f},
    };
    // The size tells overwriting from adding: a repeated or known key leaves 204 entries, while an
    // unknown one makes 205.
    for (const auto& c : cases) {
        const ParamMap m = headless::presetValues(c.preset);
        EXPECT_EQ(m.size(), c.size) << c.what;
        EXPECT_EQ(m.at(c.id), c.value) << c.what;
    }
    EXPECT_EQ(headless::presetValues(Preset{"Init", "INIT", {}}), defaults);
}

TEST(SchemaText, ValuesWrittenAsTextReadAsTheSchemaStoresThem) {
    // For a choice, the words are tried before the number. "+7" is the word at index 1 and so
    // gives 1, and the bare "1" matches no word and is read as the number 1, giving the same
    // value. In rows with ok false the value column is only a filler.
    const struct {
        const char* id;
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"f1_cutoff", "950", true, 950.0f},
        {"f1_cutoff", "-0.25", true, -0.25f},          // ranges are not checked here
        {"f1_type", "LP 24", true, 1.0f},
        {"f1_type", "lp_24", true, 1.0f},
        {"a_engine", "fm_2-op", true, 8.0f},
        {"mm4_dst", "CUTOFF 1", true, 10.0f},
        {"lfo1_sync", "1/4t", true, 6.0f},
        {"fx_rev_on", "off", true, 0.0f},
        {"fx_rev_on", "Yes", true, 1.0f},
        {"f2_on", "true", true, 1.0f},
        {"f1_type", "LP 36", false, 0.0f},
        {"f1_cutoff", "bright", false, 0.0f},          // words only for choices
        {"f1_cutoff", "950Hz", false, 0.0f},
        {"f1_cutoff", " 950", false, 0.0f},
        {"f1_cutoff", "1e39", true, std::numeric_limits<float>::infinity()},   // beyond float: no range takes it
        {"f1_type", "", false, 0.0f},
        {"fx_rev_shim_pitch", "+12", true, 0.0f},      // words that read as numbers are words first
        {"fx_rev_shim_pitch", "+7", true, 1.0f},
        {"fx_rev_shim_pitch", "-12", true, 2.0f},
        {"fx_rev_shim_pitch", "1", true, 1.0f},        // a list index written as a number still reads
        {"fx_rev_shim_pitch", "+5", true, 5.0f},       // no such word: a number, which no range takes
    };
    for (const auto& c : cases) {
        // No row expects -99, so a parse that reports success without writing its result is caught
        // below.
        float v = -99.0f;
        // The pointer from find() is dereferenced directly, so each id in the table must exist in
        // the schema.
        EXPECT_EQ(schema::parseValue(*schema::find(c.id), c.text, v), c.ok) << c.id << "=" << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.id << "=" << c.text;
        }
    }
}

// Loose matching ignores case and lets an underscore stand for a space, but it does not collapse
// repeated spaces, so the doubled space finds nothing. No match is reported as -1, which cannot be
// confused with index 0.
TEST(SchemaText, ChoiceWordsMatchAsSpeltOrLoosely) {
    const schema::Spec& dst = *schema::find("mm1_dst");
    EXPECT_EQ(schema::matchChoice(dst, "REVERB SIZE"), 30);
    EXPECT_EQ(schema::matchChoice(dst, "reverb_size"), 30);
    EXPECT_EQ(schema::matchChoice(dst, "REVERB  SIZE"), -1);
    EXPECT_EQ(schema::matchChoice(*schema::find("f1_cutoff"), "OFF"), -1);   // not a choice
}
