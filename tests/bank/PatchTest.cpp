/*
 * Checks how preset values become the fields of a patch, from an empty preset up to single changed
 * values. Most tests send a whole Preset through makePatch and read the result. Two call readArp
 * and fillFromMap directly, because they treat an absent identifier differently: readArp puts in a
 * fallback, while fillFromMap throws std::out_of_range.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bank/Patch.h"

using namespace tarnwick;
using halvorin::Patch;

TEST(Patch, InitPresetGivesTheDefaultSound) {
    const Patch p = halvorin::makePatch(Preset{"Init", "INIT", {}});
    EXPECT_EQ(p.name, "Init");
    EXPECT_EQ(p.id, "Init");
    EXPECT_EQ(p.sound, "INIT");
    EXPECT_EQ(p.group, "Earlier bank");
    EXPECT_TRUE(p.description.empty());
    EXPECT_FALSE(p.candidate);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.lfoSync[i], 0);
    EXPECT_EQ(p.delaySync, 3);
    EXPECT_FALSE(p.arpOn);
    EXPECT_EQ(p.arpRate, 4);
    EXPECT_EQ(p.arpOct, 1);
    EXPECT_FLOAT_EQ(p.arpGate, 0.7f);
    EXPECT_EQ(p.pbRange, 2.0f);
    EXPECT_FLOAT_EQ(p.fx.dlyTime, 0.5f);
    EXPECT_EQ(p.globals.voices, 16);
    // The gain arrives as a linear factor: 0.3548134 is 10 to the power -9/20, which is -9 dB.
    EXPECT_NEAR(p.globals.masterGain, 0.3548134f, 1e-6f);
    for (float m : p.macros) EXPECT_EQ(m, 50.0f);
    EXPECT_EQ(p.reviewRound, 0);
    EXPECT_EQ(p.tailMode, 1);
    EXPECT_EQ(p.gateMs, 30.0f);
    EXPECT_EQ(p.outputGain, 1.0f);
    for (float v : p.loudnessProfile) EXPECT_EQ(v, 0.0f);
}

// Shows the conversions too: arp_on at 0.5 is still off, arp_mode 2.7 is cut to 2, and lfo1_sync 5
// alone gives a rate of 2.
TEST(Patch, PresetValuesReachThePatch) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, float>> values;
        std::function<void(const Patch&)> check;
    } cases[] = {
        {"lfo sync", {{"lfo1_sync", 5}}, [](const Patch& p) { EXPECT_EQ(p.lfoSync[0], 5); EXPECT_FLOAT_EQ(p.globals.lfo1.rate, 2.0f); }},
        {"arp half", {{"arp_on", 0.5f}}, [](const Patch& p) { EXPECT_FALSE(p.arpOn); }},
        {"arp on", {{"arp_on", 1}, {"arp_mode", 2.7f}, {"arp_oct", 3}, {"arp_gate", 0.3f}},
         [](const Patch& p) { EXPECT_TRUE(p.arpOn); EXPECT_EQ(p.arpMode, 2); EXPECT_EQ(p.arpOct, 3); EXPECT_FLOAT_EQ(p.arpGate, 0.3f); }},
        {"bend range", {{"pb_range", 12.5f}}, [](const Patch& p) { EXPECT_EQ(p.pbRange, 12.5f); }},
        {"free delay", {{"fx_dly_sync", 0}, {"fx_dly_time", 0.8f}}, [](const Patch& p) { EXPECT_EQ(p.delaySync, 0); EXPECT_FLOAT_EQ(p.fx.dlyTime, 0.8f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(halvorin::makePatch(Preset{"P", "PAD", c.values}));
    }
}

TEST(Patch, ReadArpFallsBackForAbsentIdentifiers) {
    Patch p;
    // Both fields start away from the fallbacks 4 and 1, so leftover values could not pass.
    p.arpRate = 0;
    p.arpOct = 4;
    halvorin::readArp(p, ParamMap{{"arp_on", 1.0f}});
    EXPECT_TRUE(p.arpOn);
    EXPECT_EQ(p.arpMode, 0);
    EXPECT_EQ(p.arpRate, 4);
    EXPECT_EQ(p.arpOct, 1);
    EXPECT_FLOAT_EQ(p.arpGate, 0.7f);
}

TEST(Patch, CopiesAreIndependentValues) {
    Patch src = halvorin::makePatch(Preset{"Warm", "PAD", {{"f1_cutoff", 700}}});
    src.description = "A long description that certainly does not fit in a small string buffer.";
    Patch copy = src;
    EXPECT_EQ(copy.name, src.name);
    EXPECT_EQ(copy.description, src.description);
    EXPECT_EQ(copy.globals.filt1.cutoff, 700.0f);
    copy.group = "Changed";
    EXPECT_EQ(src.group, "Earlier bank");
}

TEST(Patch, MissingIdentifierFailsTheWholePatch) {
    ParamMap m = headless::defaults();
    // The map is complete but for this one identifier, so the throw can only come from its
    // absence.
    m.erase("pb_range");
    Patch p;
    EXPECT_THROW(halvorin::fillFromMap(p, m), std::out_of_range);
}
