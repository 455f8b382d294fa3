// Recipe templates and modulation routes.
#include <gtest/gtest.h>

#include "RecipeTestUtil.h"
#include "recipes/Templates.h"

using namespace halvorin::review;
using recipetest::dst;
using recipetest::slot;
using recipetest::src;

namespace {

// The Classic test expects exactly 27 changed keys, these 21 plus six slot keys, and it counts an
// entry here only when its value is not the default. Setting an entry to its default would
// therefore fail that count even if the template agreed with the table.
const std::vector<std::pair<std::string, float>> kCommon = {
    {"master_gain", -12.0f}, {"analog", 0.18f},     {"env1_vel", 0.4f},     {"env1_r", 0.22f},
    {"env2_vel", 0.65f},     {"env2_s", 0.15f},     {"env2_r", 0.18f},      {"f1_type", 0.0f},
    {"f1_cutoff", 3800.0f},  {"f1_key", 0.4f},      {"fx_rev_on", 0.0f},    {"fx_rev_mix", 0.1f},
    {"fx_rev_size", 0.28f},  {"fx_rev_damp", 0.62f}, {"fx_mod_mix", 0.18f}, {"fx_dly_mix", 0.12f},
    {"fx_dly_fb", 0.25f},    {"fx_dly_hp", 220.0f}, {"fx_dly_lp", 4200.0f}, {"fx_sat_mix", 0.18f},
    {"fx_sat_drive", 0.18f},
};

// Keys whose value differs between two maps of the same key set.
std::set<std::string> differing(const tarnwick::ParamMap& a, const tarnwick::ParamMap& b) {
    std::set<std::string> out;
    // Only the keys of a are walked, so a key found only in b goes unnoticed, while a key missing
    // from b makes at() throw std::out_of_range. Values are compared exactly, with no float
    // tolerance.
    for (const auto& [k, v] : a)
        if (b.at(k) != v) out.insert(k);
    return out;
}

} // namespace

TEST(Templates, ClassicIsTheDefaultsWithTheCommonSettingsAndTwoRoutes) {
    const tarnwick::ParamMap d = tarnwick::headless::defaults();
    const tarnwick::ParamMap m = start(Kind::Classic);
    ASSERT_EQ(m.size(), 204u);
    std::set<std::string> expected;
    for (const auto& [k, v] : kCommon) {
        EXPECT_FLOAT_EQ(m.at(k), v) << k;
        if (d.at(k) != v) expected.insert(k);
    }
    // These six go in without a look at the defaults, so both routes must change source,
    // destination and amount alike. The curve keys are left out, which means Classic has to keep
    // their defaults.
    for (const char* k : {"mm13_src", "mm13_dst", "mm13_amt", "mm14_src", "mm14_dst", "mm14_amt"}) expected.insert(k);
    EXPECT_EQ(differing(m, d), expected);
    // Every one of the 21 common values differs from its default, so the
    // difference is exactly the common keys and the two slots.
    EXPECT_EQ(expected.size(), 27u);
    EXPECT_EQ(slot(m, 13, "src"), src("MOD WHEEL"));
    EXPECT_EQ(slot(m, 13, "dst"), dst("CUTOFF 1"));
    EXPECT_FLOAT_EQ(slot(m, 13, "amt"), 0.18f);
    EXPECT_EQ(slot(m, 14, "src"), src("AFTERTOUCH"));
    EXPECT_EQ(slot(m, 14, "dst"), dst("CUTOFF 1"));
    EXPECT_FLOAT_EQ(slot(m, 14, "amt"), 0.1f);
    // Slot 12 must stay unused here, because the FM template is the one that fills it.
    EXPECT_EQ(slot(m, 12, "src"), 0.0f);
    EXPECT_EQ(slot(m, 12, "amt"), 0.0f);
}

TEST(Templates, FmMovesWheelAndPressureToMorphAndAddsAnEnvelopeSlot) {
    const tarnwick::ParamMap m = start(Kind::Fm);
    EXPECT_EQ(m.at("a_engine"), 8.0f);
    EXPECT_FLOAT_EQ(m.at("a_morph"), 0.055f);
    EXPECT_FLOAT_EQ(m.at("a_ratio"), 2.0f);
    EXPECT_FLOAT_EQ(m.at("b_morph"), 0.0f);
    EXPECT_FLOAT_EQ(m.at("b_level"), 0.22f);
    // The FM values have to win over the common ones: cutoff goes from 3800 to 10000, analog from
    // 0.18 to 0.035, env1_vel from 0.4 to 0.65 and env2_s from 0.15 to 0.
    EXPECT_FLOAT_EQ(m.at("f1_cutoff"), 10000.0f);
    EXPECT_FLOAT_EQ(m.at("analog"), 0.035f);
    EXPECT_FLOAT_EQ(m.at("env1_vel"), 0.65f);
    EXPECT_FLOAT_EQ(m.at("env2_d"), 0.14f);
    EXPECT_FLOAT_EQ(m.at("env2_s"), 0.0f);
    EXPECT_EQ(slot(m, 12, "src"), src("ENV 2"));
    EXPECT_EQ(slot(m, 12, "dst"), dst("MORPH A"));
    EXPECT_FLOAT_EQ(slot(m, 12, "amt"), 0.22f);
    EXPECT_EQ(slot(m, 13, "src"), src("MOD WHEEL"));
    // Compared with the raw index 4 instead of a looked-up name, here and for slot 14, so both
    // checks are tied to the numbering of the destinations.
    EXPECT_EQ(slot(m, 13, "dst"), 4.0f);
    EXPECT_FLOAT_EQ(slot(m, 13, "amt"), 0.08f);
    EXPECT_EQ(slot(m, 14, "src"), src("AFTERTOUCH"));
    EXPECT_EQ(slot(m, 14, "dst"), 4.0f);
    EXPECT_FLOAT_EQ(slot(m, 14, "amt"), 0.025f);
}

TEST(Templates, DualAnalogOverridesTheCommonAnalogAndCutoff) {
    const tarnwick::ParamMap m = start(Kind::DualAnalog);
    const std::vector<std::pair<std::string, float>> own = {
        {"b_level", 0.42f}, {"b_morph", 0.55f}, {"b_fine", -5.0f},   {"f1_cutoff", 1500.0f}, {"f1_env", 0.32f},
        {"f2_on", 1.0f},    {"f2_type", 3.0f},  {"f2_cutoff", 85.0f}, {"f2_key", 0.25f},     {"analog", 0.26f},
        {"env1_a", 0.025f}, {"env1_d", 0.6f},   {"env1_s", 0.72f},   {"env2_a", 0.035f},    {"env2_d", 0.4f},
    };
    for (const auto& [k, v] : own) EXPECT_FLOAT_EQ(m.at(k), v) << k;
    // a_engine is not among the 15 own settings, so the loop below passes only if Classic holds
    // engine 0 as well.
    EXPECT_EQ(m.at("a_engine"), 0.0f);
    // Apart from its own 15 settings it is the Classic map.
    const auto diff = differing(m, start(Kind::Classic));
    // This catches changes outside the list. An own setting that happened to equal Classic's would
    // not fail here, since its value is already checked above.
    for (const auto& k : diff) {
        bool listed = false;
        for (const auto& o : own) listed = listed || o.first == k;
        EXPECT_TRUE(listed) << k;
    }
}

TEST(Templates, WavetableKindsSetOnlyTheEngine) {
    const std::vector<std::pair<Kind, float>> cases = {{Kind::Harmonix, 7}, {Kind::Bells, 3}, {Kind::Formant, 2},
                                                       {Kind::Digital, 4},  {Kind::Evolve, 1}, {Kind::Grit, 6}};
    const tarnwick::ParamMap classic = start(Kind::Classic);
    for (const auto& [kind, engine] : cases) {
        const tarnwick::ParamMap m = start(kind);
        EXPECT_EQ(m.at("a_engine"), engine);
        // Equality with a one-key set fails on a stray change and also when the engine equals
        // Classic's, so each engine number must differ from it.
        EXPECT_EQ(differing(m, classic), std::set<std::string>{"a_engine"});
    }
}

TEST(Templates, KindsOutsideTheListGiveTheClassicMap) {
    const tarnwick::ParamMap classic = start(Kind::Classic);
    // Whole maps are compared, so an unknown kind may not leave even one setting changed.
    for (int k : {9, 12, 255, -1}) EXPECT_EQ(start(static_cast<Kind>(k)), classic) << k;
}

TEST(Templates, StartReturnsAFreshMapEveryCall) {
    tarnwick::ParamMap a = start(Kind::Fm);
    a["f1_cutoff"] = 1.0f;
    EXPECT_FLOAT_EQ(start(Kind::Fm).at("f1_cutoff"), 10000.0f);
}

TEST(Routes, RouteWritesThreeKeysAndLeavesTheCurve) {
    tarnwick::ParamMap m = tarnwick::headless::defaults();
    // Set before the call so that a route which reset the curve to another value would be noticed.
    m["mm3_curve"] = 2.0f;
    route(m, 3, 4, 1, 0.0022f);
    EXPECT_EQ(m.at("mm3_src"), 4.0f);
    EXPECT_EQ(m.at("mm3_dst"), 1.0f);
    EXPECT_FLOAT_EQ(m.at("mm3_amt"), 0.0022f);
    EXPECT_EQ(m.at("mm3_curve"), 2.0f);
    // The size holds only if route overwrites keys that already exist; a misspelt key would be
    // added as a 205th entry.
    EXPECT_EQ(m.size(), 204u);

    route(m, 12, 2, 4, -0.3f);
    EXPECT_EQ(m.at("mm12_src"), 2.0f);
    EXPECT_EQ(m.at("mm12_dst"), 4.0f);
    EXPECT_FLOAT_EQ(m.at("mm12_amt"), -0.3f);
    EXPECT_EQ(m.size(), 204u);  // no "mm012_" or other stray keys
}

TEST(Routes, TemplateMapsTruncateRouteIndicesAndLetRoutesWinOverOverrides) {
    // The first two overrides aim at slots that the routes below also write, and the third at slot
    // 12, which the routes leave alone. This shows which write comes last in each case.
    const Override overrides[] = {{"mm1_amt", 0.9f}, {"mm2_src", 7.0f}, {"mm12_amt", 0.1f}};
    // Each row is source, destination and amount, and rows fill the slots from 1 upwards. Rounding
    // would turn 4.9 into 5, 1.99 into 2 and -0.7 into -1, so these values tell it apart from
    // truncation.
    const float routes[][3] = {{4.9f, 1.99f, 0.5f}, {-0.7f, 10.2f, 0.25f}};
    const tarnwick::ParamMap m = fromTemplate(Kind::Fm, overrides, 3, routes, 2);
    EXPECT_EQ(m.at("mm1_src"), 4.0f);  // truncated, not rounded
    EXPECT_EQ(m.at("mm1_dst"), 1.0f);
    EXPECT_FLOAT_EQ(m.at("mm1_amt"), 0.5f);  // the route wins over the override
    EXPECT_EQ(m.at("mm2_src"), 0.0f);        // -0.7 truncates toward zero
    EXPECT_EQ(m.at("mm2_dst"), 10.0f);
    EXPECT_FLOAT_EQ(m.at("mm12_amt"), 0.1f);  // an override retunes a template slot
    EXPECT_EQ(m.at("mm12_src"), 2.0f);
    EXPECT_EQ(m.size(), 204u);
}

TEST(Routes, OverridesApplyInListOrder) {
    const Override overrides[] = {{"f1_cutoff", 500.0f}, {"f1_cutoff", 700.0f}};
    // The cutoff is 1500 in the plain template, then 500, then 700, and the last write stays. With
    // a route count of 0 the null pointer stands for an empty list.
    const tarnwick::ParamMap m = fromTemplate(Kind::DualAnalog, overrides, 2, nullptr, 0);
    EXPECT_FLOAT_EQ(m.at("f1_cutoff"), 700.0f);
}
