// The advanced control table, cleaning, base values, effective values, the
// writing into the engine settings, and the macro law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "instrument/Advanced.h"

namespace {

using namespace halvorin::advanced;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Looks controls up by id, so the cases do not depend on table positions. An unknown id records a
// failure and yields 0, which lets the caller go on inside the table while the test still fails.
std::size_t indexOfId(const std::string& id) {
    for (std::size_t i = 0; i < kCount; ++i)
        if (id == specs[i].id) return i;
    ADD_FAILURE() << "no control " << id;
    return 0;
}

TEST(AdvancedTable, RecordsHaveUniqueIdsAndTheirKindsDefaults) {
    std::set<std::string> ids;
    int choices = 0, relatives = 0;
    for (const AdvancedSpec& s : specs) {
        EXPECT_TRUE(ids.insert(s.id).second) << s.id;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(std::string(s.id).rfind("adv_", 0), 0u) << s.id;
        if (s.kind == Choice) {
            ++choices;
            // For a choice, -1 means that the control follows the sound. It lies below min on
            // purpose of the range: 0 is already the first list entry.
            EXPECT_EQ(s.defaultValue, -1.0f) << s.id;
            // The entries sit in one string separated by bars, so the number of bars equals the
            // last index. adv_osc1_engine has max 19, hence 19 bars and 20 entries.
            EXPECT_EQ(s.min, 0.0f) << s.id;
            // max is the last index of the list
            EXPECT_EQ(std::count(s.choices, s.choices + std::strlen(s.choices), '|'), static_cast<long>(s.max)) << s.id;
        } else if (s.kind == Relative) {
            ++relatives;
            EXPECT_EQ(s.defaultValue, 0.0f) << s.id;
        }
    }
    // Adding or removing a choice or relative control must change these totals. Controls of
    // another kind, such as adv_gate_ms, are in neither.
    EXPECT_EQ(choices, 18);
    EXPECT_EQ(relatives, 46);
    // The named constants are positions in specs. A record inserted before one of them shifts the
    // table, and these checks catch a constant that was not moved along.
    EXPECT_STREQ(specs[kTailMode].id, "adv_tail_mode");
    EXPECT_STREQ(specs[kGateMs].id, "adv_gate_ms");
    EXPECT_STREQ(specs[kArpRate].id, "adv_arp_rate");
    EXPECT_EQ(defaults()[kTailMode], 1.0f);
    EXPECT_EQ(defaults()[kGateMs], 30.0f);
}

struct SanitizeCase {
    const char* id;
    float value;
    float expected;
};

TEST(AdvancedTable, SanitizeCleansEveryKind) {
    // Choices are rounded and then limited to -1 up to max: -0.6 becomes -1 and 25 becomes 19. NaN
    // falls back to the control's default, which is -1, 30 or 0 depending on the control. Relative
    // travel is limited to -1 to 1, and a tiny travel such as 0.000004 snaps to exactly 0, the
    // value that resolve treats as untouched.
    const SanitizeCase cases[] = {
        {"adv_osc1_engine", 2.4f, 2.0f},   {"adv_osc1_engine", -0.6f, -1.0f}, {"adv_osc1_engine", 25.0f, 19.0f},
        {"adv_osc1_engine", kNaN, -1.0f},  {"adv_osc1_engine", -kInf, -1.0f}, {"adv_reverb_type", 1.5f, 2.0f},
        {"adv_reverb_type", -0.5f, -1.0f}, {"adv_gate_ms", 5.0f, 20.0f},      {"adv_gate_ms", 3000.0f, 2000.0f},
        {"adv_gate_ms", kNaN, 30.0f},      {"adv_gate_ms", 123.4f, 123.4f},   {"adv_tail_mode", 0.4f, 0.0f},
        {"adv_tail_mode", 0.5f, 1.0f},     {"adv_tail_mode", kInf, 1.0f},     {"adv_osc1_morph", 0.000004f, 0.0f},
        {"adv_osc1_morph", -0.000004f, 0.0f}, {"adv_osc1_morph", 1.5f, 1.0f}, {"adv_osc1_morph", -3.0f, -1.0f},
        {"adv_osc1_morph", 0.25f, 0.25f},  {"adv_filter1_cutoff", kNaN, 0.0f},
    };
    for (const SanitizeCase& c : cases)
        EXPECT_EQ(sanitize(indexOfId(c.id), c.value), c.expected) << c.id << " " << c.value;
}

TEST(AdvancedTable, RoundingTakesHalvesAwayFromZero) {
    // Rounding to even would turn 2.5 into 2 and -0.5 into 0. The second matters for choices,
    // where -1 and 0 mean different things.
    const float cases[][2] = {{0.5f, 1.0f}, {2.5f, 3.0f}, {-0.5f, -1.0f}, {2.4f, 2.0f}, {-2.4f, -2.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_EQ(roundChoice(c[0]), c[1]) << c[0];
}

struct ResolveCase {
    const char* id;
    float base;
    float value;
    float expected;
    // Zero demands an exact result; the other values leave room for float error.
    float tolerance;
};

TEST(AdvancedTable, ResolveMovesFromTheBaseTowardTheRangeEnds) {
    // Positive travel covers that share of the way from the base to the upper end, negative travel
    // the way to the lower end. Tune measures the way to 48 on either side and then clamps to 12:
    // from -24 with 0.5 it is -24 + 0.5 * 72 = 12. Logarithmic controls move by ratio, so attack
    // 0.01 with 0.5 gives 0.01 * sqrt (10 / 0.01), about 0.316. Unison 1 with 0.25 gives 1 + 0.25
    // * 6 = 2.5, rounded to 3.
    const ResolveCase cases[] = {
        {"adv_osc1_tune", 0, 0.1f, 5, 0},          // 4.8 rounded
        {"adv_osc1_tune", 0, 0.25f, 12, 0},
        {"adv_osc1_tune", 0, 1, 12, 0},            // clamped from 48
        {"adv_osc1_tune", -24, 0.5f, 12, 0},
        {"adv_osc2_tune", -24, -0.1f, -12, 0},     // clamped from -26.4
        {"adv_osc1_tune", -24, 0, -12, 0},         // travel 0 clamps too
        {"adv_amp_attack", 0.01f, 0.5f, 0.316228f, 1e-5f},
        {"adv_amp_attack", 0.01f, -1, 0.0005f, 1e-9f},
        {"adv_amp_attack", 20, 1, 10, 0},          // base above the range is clamped first
        {"adv_amp_attack", 20, 0, 20, 0},          // travel 0 keeps the base unclamped
        {"adv_osc1_unison", 1, 0.25f, 3, 0},       // 2.5 rounded up
        {"adv_osc1_unison", 1, 1, 7, 0},
        {"adv_osc1_morph", 40, 0.5f, 70, 1e-5f},
        {"adv_osc1_morph", 40, -0.5f, 20, 1e-5f},
        {"adv_filter1_cutoff", 1000, 1, 20000, 0.01f},
        {"adv_osc1_engine", 7, -1, 7, 0},          // follows the sound
        {"adv_osc1_engine", 7, 3, 3, 0},
        {"adv_osc1_engine", 7, kNaN, 7, 0},
        {"adv_gate_ms", 999, 50, 50, 0},           // absolute ignores the base
    };
    for (const ResolveCase& c : cases)
        EXPECT_NEAR(resolve(indexOfId(c.id), c.base, c.value), c.expected, c.tolerance)
            << c.id << " base " << c.base << " value " << c.value;
}

TEST(AdvancedTable, ReadReportsBaseValuesInTheControlsUnits) {
    tarnwick::Globals g;
    tarnwick::FXRack::Params p;
    g.oscA.octave = -2;
    g.oscA.coarse = 3.0f;
    g.oscA.morph = 0.25f;
    p.dlyTime = 3.0f;
    p.dlyFb = 0.475f;
    halvorin::Patch patch;
    patch.lfoSync[0] = 5;
    patch.arpOn = true;
    // Octave and coarse merge into one number of semitones: -2 * 12 + 3 = -21.
    EXPECT_EQ(read(kOsc1Tune, g, p, nullptr), -21.0f);
    EXPECT_EQ(read(indexOfId("adv_osc1_morph"), g, p, nullptr), 25.0f);
    // The stored 3 lies above the control's range and is reported as its upper limit.
    EXPECT_EQ(read(indexOfId("adv_delay_time"), g, p, nullptr), 2.0f);
    // A stored 0.95 counts as 100 percent feedback, so 0.475 reads as 50. apply converts back by
    // the same factor.
    EXPECT_NEAR(read(indexOfId("adv_delay_feedback"), g, p, nullptr), 50.0f, 1e-4f);
    // Depth reads as the neutral factor 1; apply multiplies the LFO amounts in mmAmt by the
    // resolved factor.
    EXPECT_EQ(read(indexOfId("adv_lfo_depth"), g, p, nullptr), 1.0f);
    EXPECT_EQ(read(kLfoSync, g, p, &patch), 5.0f);
    // Sync and arpeggiator values come from the patch, not from g or p. Without a patch they fall
    // back to fixed values, here 0 and, for the arpeggiator rate below, 4.
    EXPECT_EQ(read(kLfoSync, g, p, nullptr), 0.0f);
    EXPECT_EQ(read(kArpOn, g, p, &patch), 1.0f);
    EXPECT_EQ(read(kArpRate, g, p, nullptr), 4.0f);
    // kCount is one past the last control. Indices beyond the table read as 0 instead of touching
    // memory outside it.
    EXPECT_EQ(read(kCount, g, p, &patch), 0.0f);
    EXPECT_EQ(read(1000, g, p, &patch), 0.0f);
}

TEST(AdvancedTable, ApplyWithDefaultsChangesNothing) {
    tarnwick::Globals g;
    g.oscA.octave = -2;  // two octaves down: travel 0 must leave it alone
    g.oscA.fine = 7.0f;
    tarnwick::FXRack::Params p;
    const tarnwick::Globals g0 = g;
    const tarnwick::FXRack::Params p0 = p;
    apply(g, p, defaults());
    // A control at its default has to be skipped, not resolved and written back. Writing tune at
    // travel 0 would clamp -24 to -12 and clear the fine value of 7.
    EXPECT_TRUE(g == g0);
    EXPECT_TRUE(p == p0);
}

TEST(AdvancedTable, ApplyWritesEffectiveValues) {
    tarnwick::Globals g;
    tarnwick::FXRack::Params p;
    g.mmSrc[0] = 4;  // LFO 1
    g.mmAmt[0] = 0.3f;
    g.mmSrc[1] = 1;  // ENV 1
    g.mmAmt[1] = 0.3f;
    g.oscA.fine = 7.0f;
    Values v = defaults();
    v[indexOfId("adv_delay_feedback")] = 1.0f;
    v[indexOfId("adv_lfo_depth")] = 1.0f;
    v[kOsc1Tune] = 0.1f;
    v[kOsc2Engine] = 8.0f;
    v[indexOfId("adv_reverb_on")] = 1.0f;
    v[kLfoSync] = 3.0f;  // left to the instrument
    // Taken before apply, to show that the sync choice set above leaves the LFO rate alone.
    const float lfoRate = g.lfo1.rate;
    apply(g, p, v);
    EXPECT_NEAR(p.dlyFb, 0.95f, 1e-6f);
    // Travel 1 takes the depth factor from 1 to 2, so 0.3 becomes 0.6. The envelope slot next to
    // it keeps its amount because only LFO sources are scaled.
    EXPECT_NEAR(g.mmAmt[0], 0.6f, 1e-6f);
    EXPECT_EQ(g.mmAmt[1], 0.3f);
    // Travel 0.1 gives 4.8, rounded to 5. The whole pitch goes into coarse, so octave and fine
    // must be cleared or they would be added on top.
    EXPECT_EQ(g.oscA.coarse, 5.0f);
    EXPECT_EQ(g.oscA.octave, 0);
    EXPECT_EQ(g.oscA.fine, 0.0f);
    EXPECT_EQ(g.oscB.engine, 8);
    EXPECT_TRUE(p.revOn);
    EXPECT_EQ(g.lfo1.rate, lfoRate);

    v = defaults();
    v[indexOfId("adv_lfo_depth")] = -1.0f;
    // apply changes its arguments in place, so this call starts from the 0.6 left by the first
    // one. Travel -1 makes the factor 0, which silences the slot from any start.
    apply(g, p, v);
    EXPECT_EQ(g.mmAmt[0], 0.0f);
}

TEST(AdvancedScript, ListsEveryRecordInTableOrder) {
    std::ostringstream out;
    writeControlsScript(out);
    const std::string s = out.str();
    EXPECT_EQ(s.rfind("// ", 0), 0u);
    // The text is matched literally, so the order of the fields and the number format, 0 and 19
    // without decimals, are part of the contract.
    EXPECT_NE(s.find("\nwindow.AdvancedDefinition = [\n  {\"id\":\"adv_osc1_engine\",\"label\":\"Osc 1 engine\","
                     "\"group\":\"synthesis\",\"kind\":\"choice\",\"min\":0,\"max\":19,\"unit\":\"\","
                     "\"logarithmic\":false,\"defaultValue\":-1,\"choices\":[\"Classic\",\"Evolve\","),
              std::string::npos);
    EXPECT_NE(s.find("{\"id\":\"adv_amp_attack\",\"label\":\"Amp attack\",\"group\":\"envelopes\",\"kind\":\"relative\","
                     "\"min\":0.0005,\"max\":10,\"unit\":\"s\",\"logarithmic\":true,\"defaultValue\":0,\"choices\":[]},"),
              std::string::npos);
    // These bytes are the UTF-8 form of the minus sign U+2212; the label must be written as raw
    // UTF-8, not as an escape.
    EXPECT_NE(s.find("\"Comb \xE2\x88\x92\""), std::string::npos);
    // Two lines come before the records, the comment and the opening bracket; then one line per
    // record and the closing line.
    EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 2 + static_cast<long>(kCount) + 1);
    // The last record must end without a comma, unlike the ones matched above.
    EXPECT_EQ(s.substr(s.size() - 6), "]}\n];\n");
    std::size_t last = 0;
    for (const AdvancedSpec& control : specs) {
        const std::size_t at = s.find("{\"id\":\"" + std::string(control.id) + "\"");
        ASSERT_NE(at, std::string::npos) << control.id;
        // Starting from 0 works for the first record too, because the comment and the opening line
        // push it further along.
        EXPECT_GT(at, last) << control.id;
        last = at;
    }
}

// ---------------------------------------------------------------------------
// Macro law

halvorin::Patch lawPatch() {
    halvorin::Patch p;
    // The values sit close to the limits so that the macros run into them: a quarter of filter 2's
    // 50 Hz is 12.5, below the 20 Hz floor, and double the mod mix of 0.6 is 1.2, above the 0.85
    // cap.
    p.globals.filt1.cutoff = 8000.0f;
    p.globals.filt1.drive = 0.5f;
    p.globals.filt2.cutoff = 50.0f;
    p.globals.filt2.drive = 0.1f;
    p.globals.oscA.morph = 0.05f;
    p.globals.oscB.engine = 8;  // FM 2-OP
    p.globals.oscB.morph = 0.5f;
    // Sources 4 and 6 are LFOs, which the motion macro scales. The third slot is there to show
    // that other sources keep their amount.
    p.globals.mmSrc[0] = 4;
    p.globals.mmAmt[0] = 0.8f;
    p.globals.mmSrc[1] = 6;
    p.globals.mmAmt[1] = -0.4f;
    p.globals.mmSrc[2] = 7;  // VELOCITY
    p.globals.mmAmt[2] = 0.5f;
    p.globals.macros[0] = 0.3f;
    p.fx.modOn = true;
    p.fx.modMix = 0.6f;
    p.fx.dlyMix = 0.4f;
    p.fx.revOn = true;
    p.fx.revMix = 0.5f;
    return p;
}

struct Law {
    tarnwick::Globals g;
    tarnwick::FXRack::Params p;
};

// The macros come in the order motion, texture, color, space, glide, output, each from 0 to 100
// with 50 in the middle. recipe writes into fresh settings and gets the patch as const, so one
// patch can serve many calls.
Law law(const halvorin::Patch& patch, std::array<float, 6> macros, bool glide = false, double bpm = 120.0) {
    Law out;
    recipe(patch, macros, glide, bpm, out.g, out.p);
    return out;
}

TEST(MacroLaw, NeutralMacrosKeepThePatchApartFromItsLimits) {
    halvorin::Patch patch = lawPatch();
    patch.globals.glide = 0.3f;
    patch.globals.filt1.cutoff = 30000.0f;
    patch.globals.oscA.morph = 1.4f;
    patch.fx.modMix = 0.9f;
    const Law l = law(patch, {50, 50, 50, 50, 50, 50});
    // The glide switch, off by default in law, decides alone: the patch's own 0.3 is dropped.
    EXPECT_EQ(l.g.glide, 0.0f);
    // Limits apply even with neutral macros: 30000 comes down to 20000 here, and morph and mod mix
    // are capped in the same way below.
    EXPECT_EQ(l.g.filt1.cutoff, 20000.0f);
    EXPECT_EQ(l.g.oscA.morph, 1.0f);
    EXPECT_EQ(l.g.filt2.cutoff, 50.0f);
    EXPECT_EQ(l.p.modMix, 0.85f);
    EXPECT_EQ(l.p.dlyMix, 0.4f);
    EXPECT_EQ(l.p.revMix, 0.5f);
    EXPECT_EQ(l.g.mmAmt[0], 0.8f);
    EXPECT_EQ(l.g.macros[0], 0.3f);  // the engine's own macro sources are the patch's
}

struct LawCase {
    const char* what;
    std::array<float, 6> macros;
    // The lambdas capture nothing, so they convert to a plain function pointer that picks the one
    // result to compare.
    float (*field)(const Law&);
    float expected;
};

TEST(MacroLaw, EachMacroMovesItsFields) {
    const halvorin::Patch patch = lawPatch();
    // Color multiplies the cutoff by 1/4 at 0, by 1 at 50 and by 2 at 75, a doubling every 25
    // steps: 8000 goes to 2000, and 50 goes to 100. Texture adds to the drive instead, 0.5 + 0.22
    // = 0.72 at 100, and its downward morph step on the FM engine takes 0.5 to 0.34.
    const LawCase cases[] = {
        {"motion 0 removes LFO amounts", {0, 50, 50, 50, 50, 50}, [](const Law& l) { return l.g.mmAmt[0]; }, 0.0f},
        {"motion 100 doubles LFO amounts", {100, 50, 50, 50, 50, 50}, [](const Law& l) { return l.g.mmAmt[1]; }, -0.8f},
        {"motion leaves other sources", {100, 50, 50, 50, 50, 50}, [](const Law& l) { return l.g.mmAmt[2]; }, 0.5f},
        {"motion 0 mutes the mod effect", {0, 50, 50, 50, 50, 50}, [](const Law& l) { return l.p.modMix; }, 0.0f},
        {"motion 100 caps the mod mix", {100, 50, 50, 50, 50, 50}, [](const Law& l) { return l.p.modMix; }, 0.85f},
        {"color 0 quarters the cutoff", {50, 50, 0, 50, 50, 50}, [](const Law& l) { return l.g.filt1.cutoff; }, 2000.0f},
        {"color 0 clamps at 20 Hz", {50, 50, 0, 50, 50, 50}, [](const Law& l) { return l.g.filt2.cutoff; }, 20.0f},
        {"color 100 clamps at 20 kHz", {50, 50, 100, 50, 50, 50}, [](const Law& l) { return l.g.filt1.cutoff; }, 20000.0f},
        {"color 75 doubles", {50, 50, 75, 50, 50, 50}, [](const Law& l) { return l.g.filt2.cutoff; }, 100.0f},
        {"texture 0 zeroes drive 1", {50, 0, 50, 50, 50, 50}, [](const Law& l) { return l.g.filt1.drive; }, 0.0f},
        {"texture 0 zeroes drive 2", {50, 0, 50, 50, 50, 50}, [](const Law& l) { return l.g.filt2.drive; }, 0.0f},
        {"texture 100 adds 0.22", {50, 100, 50, 50, 50, 50}, [](const Law& l) { return l.g.filt1.drive; }, 0.72f},
        {"texture 0 lowers morph, not below 0", {50, 0, 50, 50, 50, 50}, [](const Law& l) { return l.g.oscA.morph; }, 0.0f},
        {"texture 0 lowers FM morph by 0.16", {50, 0, 50, 50, 50, 50}, [](const Law& l) { return l.g.oscB.morph; }, 0.34f},
        {"texture 100 raises morph by 0.09", {50, 100, 50, 50, 50, 50}, [](const Law& l) { return l.g.oscA.morph; }, 0.14f},
        {"space 0 mutes the delay", {50, 50, 50, 0, 50, 50}, [](const Law& l) { return l.p.dlyMix; }, 0.0f},
        {"space 0 mutes the reverb", {50, 50, 50, 0, 50, 50}, [](const Law& l) { return l.p.revMix; }, 0.0f},
        {"space 100 caps the delay", {50, 50, 50, 100, 50, 50}, [](const Law& l) { return l.p.dlyMix; }, 0.55f},
        {"space 100 caps the reverb", {50, 50, 50, 100, 50, 50}, [](const Law& l) { return l.p.revMix; }, 0.65f},
        {"output has no effect", {50, 50, 50, 50, 50, 0}, [](const Law& l) { return l.g.filt1.cutoff; }, 8000.0f},
    };
    for (const LawCase& c : cases) EXPECT_NEAR(c.field(law(patch, c.macros)), c.expected, 1e-5f) << c.what;
}

TEST(MacroLaw, CombFiltersKeepTheirCutoff) {
    // Types 5 and 6 are the comb filters. For the patch's original filter type the same two color
    // settings give 2000 and 20000.
    for (int type : {5, 6}) {
        halvorin::Patch patch = lawPatch();
        patch.globals.filt1.type = type;
        EXPECT_EQ(law(patch, {50, 50, 0, 50, 50, 50}).g.filt1.cutoff, 8000.0f) << type;
        EXPECT_EQ(law(patch, {50, 50, 100, 50, 50, 50}).g.filt1.cutoff, 8000.0f) << type;
    }
}

TEST(MacroLaw, SpaceSwitchesAMissingReverbOn) {
    halvorin::Patch patch = lawPatch();
    patch.fx.revOn = false;
    EXPECT_FALSE(law(patch, {50, 50, 50, 50, 50, 50}).p.revOn);
    const Law at60 = law(patch, {50, 50, 50, 60, 50, 50});
    EXPECT_TRUE(at60.p.revOn);
    // Above the middle the mix of a reverb that was off grows by 0.006 per step: 10 steps give
    // 0.06 and 50 steps give 0.3. At exactly 50 the reverb stays off.
    EXPECT_NEAR(at60.p.revMix, 0.06f, 1e-6f);
    EXPECT_NEAR(law(patch, {50, 50, 50, 100, 50, 50}).p.revMix, 0.3f, 1e-6f);
}

TEST(MacroLaw, GlideTimeFollowsTheSwitchAndAmount) {
    const halvorin::Patch patch = lawPatch();
    // The time grows by equal ratios, 0.005 * 400 ^ (amount / 100), so the middle is 0.005 * 20 =
    // 0.1 and not the mean of 0.005 and 2.
    const float cases[][2] = {{0, 0.005f}, {25, 0.02236068f}, {50, 0.1f}, {75, 0.4472136f}, {100, 2.0f}};
    for (const auto& c : cases) {
        // The tolerance scales with the expected time, because one fixed value that suits 2
        // seconds would be too loose for 0.005.
        EXPECT_NEAR(law(patch, {50, 50, 50, 50, c[0], 50}, true).g.glide, c[1], c[1] * 1e-6f) << c[0];
        EXPECT_EQ(law(patch, {50, 50, 50, 50, c[0], 50}, false).g.glide, 0.0f) << c[0];
    }
}

TEST(MacroLaw, TempoSyncedRatesAndDelay) {
    halvorin::Patch patch = lawPatch();
    patch.lfoSync[0] = 9;  // 1/16
    patch.lfoSync[1] = 3;  // 1 bar
    // Sync 0 leaves the LFO free, so its own rate of 3.3 must survive at this tempo.
    patch.lfoSync[2] = 0;
    patch.globals.lfo3.rate = 3.3f;
    patch.delaySync = 5;   // 1/8D
    const Law at120 = law(patch, {50, 50, 50, 50, 50, 50}, false, 120.0);
    // A beat lasts 0.5 s at 120 bpm, so a sixteenth lasts 0.125 s and the LFO runs at 8 Hz. A bar
    // of four beats lasts 2 s, which gives 0.5 Hz.
    EXPECT_FLOAT_EQ(at120.g.lfo1.rate, 8.0f);
    EXPECT_FLOAT_EQ(at120.g.lfo2.rate, 0.5f);
    EXPECT_EQ(at120.g.lfo3.rate, 3.3f);
    // The delay is a time, not a rate: a dotted eighth is 0.75 of a beat, 0.375 s here. Halving
    // the tempo therefore doubles it, while the LFO rate halves.
    EXPECT_FLOAT_EQ(at120.p.dlyTime, 0.375f);
    const Law at60 = law(patch, {50, 50, 50, 50, 50, 50}, false, 60.0);
    EXPECT_FLOAT_EQ(at60.g.lfo1.rate, 4.0f);
    EXPECT_FLOAT_EQ(at60.p.dlyTime, 0.75f);
}

} // namespace
