/*
 * Checks what a host sees of the processor: its parameter list and value texts, its program
 * numbers and names, and the notifications that follow a change. Each test builds its own
 * PrototypeProcessor, drives it through the host interface or the page's calls, and reads the
 * result back as plain values with plain(). Where a sound's own settings are expected, they are
 * looked up in the bank instead of being written into the test. Case tables that change state
 * build a new processor for each row, so no row depends on the one before it.
 */
#include <cmath>
#include <cstring>

#include "instrument/Advanced.h"
#include "bank/Bank.h"
#include "ProcessorTestUtil.h"

using namespace sorvane::test;
namespace adv = halvorin::advanced;

namespace {

// The index is a zero-based program number and is not checked, so callers must stay within 0 to
// 972. The name is decoded as UTF-8 because a plain char pointer would be read as ASCII.
juce::String bankName(int index) {
    return juce::String::fromUTF8(halvorin::bank()[static_cast<std::size_t>(index)].name.c_str());
}

// Begins and ends are counted apart so that an unbalanced gesture shows up. The processor keeps
// only a pointer to a listener, so a counter must be removed before it goes out of scope.
struct GestureCounter : juce::AudioProcessorListener {
    int begins = 0;
    int ends = 0;
    int changes = 0;
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int) override { ++begins; }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int) override { ++ends; }
};

} // namespace

TEST(HostParameters, SeventySixInOrderWithNamesAndTexts) {
    PrototypeProcessor p;
    const auto& list = p.getParameters();
    // Asserted, not just expected: the loops below index this list and dereference what they get
    // without a check.
    ASSERT_EQ(list.size(), 76);
    const char* mainNames[] = {"Legacy source", "Motion", "Texture", "Color", "Space", "Glide time",
                               "Output", "Glide", "Favorites edition source", "Source preset"};
    for (int i = 0; i < 10; ++i) {
        // The cast gives access to paramID and to the conversion between plain and normalised
        // values, which the base parameter class lacks.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*>(list[i]);
        EXPECT_EQ(parameter->paramID, PrototypeProcessor::ids[i]);
        EXPECT_EQ(parameter->getName(100), mainNames[i]);
        EXPECT_TRUE(parameter->isAutomatable());
    }
    // The advanced controls follow the ten main parameters in the order of adv::specs, so control
    // i is host parameter 10 + i. Reordering either list would break that mapping.
    for (std::size_t i = 0; i < adv::kCount; ++i) {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*>(list[10 + static_cast<int>(i)]);
        EXPECT_EQ(parameter->paramID, adv::specs[i].id);
        EXPECT_EQ(parameter->getName(100), juce::String("Advanced ") + adv::specs[i].label);
        EXPECT_FALSE(parameter->isAutomatable());
        // getDefaultValue() is normalised to 0..1, so it is converted back before it is compared
        // with the plain default in the spec.
        EXPECT_FLOAT_EQ(parameter->convertFrom0to1(parameter->getDefaultValue()), adv::specs[i].defaultValue);
    }
    EXPECT_EQ(dynamic_cast<juce::AudioParameterChoice*>(list[0])->choices.size(), 32);
    EXPECT_EQ(dynamic_cast<juce::AudioParameterChoice*>(list[8])->choices.size(), 54);
    EXPECT_EQ(dynamic_cast<juce::AudioParameterChoice*>(list[8])->choices[0], "Use legacy source");
}

TEST(HostParameters, ValueTexts) {
    PrototypeProcessor p;
    // getText() expects a normalised value, so the plain one is converted first; 100 is the
    // longest text allowed.
    const auto textAt = [&](const char* id, float plainValue) {
        auto* parameter = ProcessorTestAccess::parameters(p).getParameter(id);
        return parameter->getText(parameter->convertTo0to1(plainValue), 100);
    };
    // Source values are offset by one because 0 means the saved bank: 37 names program 36, 973
    // names the last program, 972, and 1024 lies past the bank but still shows the last name.
    // Preset values have no offset, so 5 names program 5. For an advanced choice, -1 stands for
    // the preset's own setting.
    const struct {
        const char* id;
        float value;
        juce::String text;
    } cases[] = {
        {"source", 0.0f, "Use saved bank"},
        {"source", 1.0f, bankName(0)},
        {"source", 37.0f, "Burnished Skyline"},
        {"source", 973.0f, bankName(972)},
        {"source", 1024.0f, bankName(972)},
        {"preset", 5.0f, bankName(5)},
        {"sourceV2", 0.0f, "Use legacy source"},
        {"sourceV2", 37.0f, "Burnished Skyline"},
        {"adv_osc1_engine", -1.0f, "Preset"},
        {"adv_osc1_engine", 19.0f, "Feedback"},
        {"adv_tail_mode", 0.0f, "Quick"},
        {"adv_tail_mode", 1.0f, "Natural"},
        {"adv_filter1_type", 6.0f, juce::String::fromUTF8("Comb \xe2\x88\x92")},
        {"glide", 1.0f, "On"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juce::String(c.id) + " " + juce::String(c.value));
        EXPECT_EQ(textAt(c.id, c.value), c.text);
    }
}

TEST(HostParameters, SetterWritesThroughSourceAndSnapsToSteps) {
    PrototypeProcessor p;
    GestureCounter gestures;
    p.addListener(&gestures);
    // Index 0 takes a zero-based program and stores it with the source offset, so 12 becomes 13.
    // The last argument wraps the change in a gesture; the call with false below must leave the
    // count at 1.
    p.value(0, 12.0f, true);
    EXPECT_FLOAT_EQ(plain(p, "source"), 13.0f);
    EXPECT_EQ(gestures.begins, 1);
    EXPECT_EQ(gestures.ends, 1);
    p.value(6, 75.0f, false);
    EXPECT_FLOAT_EQ(plain(p, "output"), 75.0f);
    EXPECT_EQ(gestures.begins, 1);
    // The value lands on the parameter's step, so 33.337 is stored as 33.34.
    p.value(1, 33.337f, false);
    EXPECT_NEAR(plain(p, "motion"), 33.34f, 1e-4f);
    p.removeListener(&gestures);
}

TEST(Programs, CountNamesAndTheDefaultProgram) {
    PrototypeProcessor p;
    EXPECT_EQ(p.getNumPrograms(), 973);
    EXPECT_EQ(p.getCurrentProgram(), 36);
    EXPECT_EQ(p.getProgramName(36), "Burnished Skyline");
    // Names are looked up with the index limited to the bank: -5 gives program 0 and 5000 gives
    // program 972. Renaming is accepted as a call but has no effect.
    EXPECT_EQ(p.getProgramName(-5), bankName(0));
    EXPECT_EQ(p.getProgramName(5000), bankName(972));
    p.changeProgramName(36, "Renamed");
    EXPECT_EQ(p.getProgramName(36), "Burnished Skyline");
}

TEST(Programs, SelectionLoadsTheSoundsHomeSettings) {
    // A number outside the bank falls back to the default program 36, and so does 5, which is
    // inside the bank but cannot be selected.
    const struct {
        int requested;
        int selected;
    } cases[] = {{19, 19}, {5, 36}, {5000, 36}, {-3, 36}, {970, 970}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        PrototypeProcessor p;
        // Both values are moved off their home first, to tell apart what a selection keeps (output
        // stays at 62) and what it clears (the advanced travel returns to 0).
        setPlain(p, "output", 62.0f);
        setPlain(p, "adv_osc1_morph", 0.75f);
        p.setUserPresetName("Before");
        const auto generation = ProcessorTestAccess::stateGeneration(p).load();
        p.setCurrentProgram(c.requested);

        const halvorin::Patch& patch = halvorin::bank()[static_cast<std::size_t>(c.selected)];
        EXPECT_EQ(p.getCurrentProgram(), c.selected);
        EXPECT_FLOAT_EQ(plain(p, "source"), static_cast<float>(c.selected + 1));
        const char* macros[] = {"motion", "texture", "color", "space"};
        // The tolerance is half a step of 0.01, since the bank's macro values are rounded to the
        // parameter's steps.
        for (int m = 0; m < 4; ++m)
            EXPECT_NEAR(plain(p, macros[m]), patch.macros[m], 0.005f) << macros[m];
        const bool glide = patch.globals.glide > 0.001f;
        EXPECT_FLOAT_EQ(plain(p, "glide"), glide ? 1.0f : 0.0f);
        // A sound without glide puts the amount at its middle, 50, instead of deriving it from a
        // time of zero.
        if (!glide) {
            EXPECT_FLOAT_EQ(plain(p, "glideAmount"), 50.0f);
        }
        EXPECT_FLOAT_EQ(plain(p, "output"), 62.0f);
        EXPECT_FLOAT_EQ(plain(p, "adv_osc1_morph"), 0.0f);
        EXPECT_FLOAT_EQ(plain(p, "adv_tail_mode"), static_cast<float>(patch.tailMode));
        EXPECT_NEAR(plain(p, "adv_gate_ms"), patch.gateMs, 0.05f);
        EXPECT_EQ(p.userPresetName(), "");
        // A selection writes many parameters but counts as a single new state, so the generation
        // rises by exactly one.
        EXPECT_EQ(ProcessorTestAccess::stateGeneration(p).load(), generation + 1);
    }
}

TEST(Programs, GlideAmountFromTheSoundsGlideTime) {
    // Glide times are read from the bank: find sounds whose glide maps onto
    // the ends of the knob and one in between.
    PrototypeProcessor p;
    // Counts the sounds that were really compared, so that a bank without gliding sounds reports a
    // skip and not an empty pass.
    int checked = 0;
    for (int program : halvorin::curated()) {
        const float g = halvorin::bank()[static_cast<std::size_t>(program)].globals.glide;
        if (g <= 0.001f)
            continue;
        p.setCurrentProgram(program);
        const float expected = tarnwick::schema::glideAmount(g);
        EXPECT_NEAR(plain(p, "glideAmount"), expected, 0.006f) << program;
        EXPECT_FLOAT_EQ(plain(p, "glide"), 1.0f);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no offered sound glides";
}

TEST(Programs, CurrentProgramFollowsTheProgramParameters) {
    // Source wins over sourceV2, which wins over preset, and the first two give way when they are
    // 0. With 19/27/0 sourceV2 decides and 27 - 1 gives 26; with 19/27/20 source decides and gives
    // 19. A result that cannot be selected falls back to 36, as with sourceV2 at 6, which means
    // program 5.
    const struct {
        float preset, sourceV2, source;
        int program;
    } cases[] = {
        {0, 37, 0, 36},   {19, 0, 0, 19},    {19, 27, 0, 26},   {19, 27, 20, 19},
        {0, 0, 1000, 36}, {0, 0, 971, 970},  {0, 6, 0, 36},     {26, 0, 0, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juce::String(c.preset) + "/" + juce::String(c.sourceV2) + "/" + juce::String(c.source));
        PrototypeProcessor p;
        setPlain(p, "preset", c.preset);
        setPlain(p, "sourceV2", c.sourceV2);
        setPlain(p, "source", c.source);
        EXPECT_EQ(p.getCurrentProgram(), c.program);
    }
}

TEST(UserPresetName, CleanedAndBoundToItsProgram) {
    // Outer blanks and control characters go first, then the name is cut to 64 characters. A cut
    // may therefore leave a blank at the end, as the row with 63 x's shows. The limit counts
    // characters, not bytes: an accented letter plus 63 plain ones is kept whole although it takes
    // 65 bytes.
    const struct {
        juce::String given;
        juce::String stored;
    } cases[] = {
        {"  Warm\tPad\r\n", "WarmPad"},
        {"Plain", "Plain"},
        {juce::String::repeatedString("x", 70), juce::String::repeatedString("x", 64)},
        {juce::String::repeatedString("ab ", 21) + "c", juce::String::repeatedString("ab ", 21) + "c"},
        {juce::String::repeatedString("x", 63) + " yz", juce::String::repeatedString("x", 63) + " "},
        {juce::String::fromUTF8("\xc3\xa9") + juce::String::repeatedString("e", 70),
         juce::String::fromUTF8("\xc3\xa9") + juce::String::repeatedString("e", 63)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        PrototypeProcessor p;
        p.setUserPresetName(c.given);
        EXPECT_EQ(p.userPresetName(), c.stored);
    }

    PrototypeProcessor p;
    p.setCurrentProgram(19);
    p.setUserPresetName("Mine");
    setPlain(p, "source", 27.0f);  // automation moves to 26
    EXPECT_EQ(p.userPresetName(), "");
    // Source 20 is program 19 again. The name returns, so leaving the program by automation only
    // hides it and does not erase it.
    setPlain(p, "source", 20.0f);
    EXPECT_EQ(p.userPresetName(), "Mine");
}

TEST(AdvancedValues, DefaultsWithTheSoundsNoteEnding) {
    PrototypeProcessor p;
    setPlain(p, "adv_osc1_morph", 0.9f);  // not read in this edition
    for (int program : {19, 36, 970}) {
        p.setCurrentProgram(program);
        const auto values = p.advancedValues();
        const halvorin::Patch& patch = halvorin::bank()[static_cast<std::size_t>(program)];
        // Every control must read its spec default except the two that describe the note ending,
        // which come from the patch. They match the patch exactly here, while the gate parameter
        // is only compared within 0.05.
        for (std::size_t i = 0; i < adv::kCount; ++i) {
            if (i == adv::kTailMode)
                EXPECT_EQ(values[i], static_cast<float>(patch.tailMode));
            else if (i == adv::kGateMs)
                EXPECT_EQ(values[i], patch.gateMs);
            else
                EXPECT_EQ(values[i], adv::specs[i].defaultValue) << adv::specs[i].id;
        }
    }
    // These indices count advanced controls, not host parameters. Values are limited to the
    // control's range: 7 becomes 1 for the travel, and 5 ms becomes the shortest gate, 20 ms.
    p.advancedValue(1, 7.0f, false);
    EXPECT_FLOAT_EQ(plain(p, "adv_osc1_morph"), 1.0f);
    p.advancedValue(41, 5.0f, false);
    EXPECT_FLOAT_EQ(plain(p, "adv_gate_ms"), 20.0f);
}

// The host hears of a program that the page changed, so it does not show a
// stale one; a command that leaves the program alone says nothing.
TEST(Programs, PageProgramChangesAreShownToTheHost) {
    struct Listener : juce::AudioProcessorListener {
        int programChanges = 0;
        void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
        // One callback serves several kinds of change, so only those flagged as a program change
        // are counted.
        void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override {
            programChanges += details.programChanged ? 1 : 0;
        }
    };
    // The expected counts are exact: a command that rewrites many parameters must still notify
    // only once.
    const struct {
        const char* name;
        juce::Array<juce::var> command;
        int notifications;
    } cases[] = {
        {"preset", args("preset", 19), 1},
        // The current program again: its home values come back, and the host
        // has to read them, as after any program change.
        {"preset of the current program", args("preset", 36), 1},
        {"random", args("random"), 1},
        {"set of the preset parameter", args("set", "preset", 26), 1},
        {"a macro", args("set", "motion", 70), 0},
        {"reset", args("reset"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeProcessor p;
        Listener listener;
        p.addListener(&listener);
        p.command(c.command);
        p.removeListener(&listener);
        EXPECT_EQ(listener.programChanges, c.notifications);
    }
}
