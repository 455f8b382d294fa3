// The page's command words, the undo stack and the state snapshot, driven as
// the editor drives them: argument lists of framework values on the message
// thread, answered by snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include "instrument/Advanced.h"
#include "bank/Bank.h"
#include "plugin/Processor.h"
#include "ProcessorTestAccess.h"

namespace adv = halvorin::advanced;

namespace {

juce::Array<juce::var> args(std::initializer_list<juce::var> list) {
    juce::Array<juce::var> a;
    for (const auto& v : list)
        a.add(v);
    return a;
}

// Records the host's view of gestures and value changes.
struct HostRecorder final : juce::AudioProcessorListener {
    // One entry per callback in the order received, such as "begin 3", "change 3", "end 3", where
    // the number is the parameter's index in the processor's list. Tests clear it just before the
    // step they examine.
    std::vector<std::string> events;
    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override {
        events.push_back("change " + std::to_string(index));
    }
    // Has to be overridden because the base declares it pure virtual. Program and other general
    // changes are left out of the events on purpose of comparison: the expected lists hold only
    // gestures and values.
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override {
        events.push_back("begin " + std::to_string(index));
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override {
        events.push_back("end " + std::to_string(index));
    }
};

// Each test gets a fresh processor, prepared at 48 kHz with blocks of 256. The listener is added
// after the preparation, so nothing reported during it reaches the events.
class Commands : public ::testing::Test {
protected:
    // Declared first so that JUCE's message manager exists before the processor is built and
    // outlives it on the way down.
    juce::ScopedJuceInitialiser_GUI juce;
    PrototypeProcessor processor;
    HostRecorder host;

    void SetUp() override {
        processor.prepareToPlay(48000.0, 256);
        processor.addListener(&host);
    }
    // Members are destroyed in reverse order, host before processor, so without this the processor
    // would still hold a pointer to a dead listener.
    void TearDown() override { processor.removeListener(&host); }

    // Reads the stored value in the parameter's own units, such as 0 to 100 for motion, not the
    // host's 0 to 1. The id must exist: an unknown one yields a null pointer, which is
    // dereferenced here.
    float raw(const char* id) { return ProcessorTestAccess::parameters(processor).getRawParameterValue(id)->load(); }
    // Finds the index that the host callbacks report for an id, or -1 if no parameter carries it.
    // The cast skips entries without a paramID.
    int parameterIndex(const char* id) {
        const auto& list = processor.getParameters();
        for (int i = 0; i < list.size(); ++i)
            if (auto* p = dynamic_cast<juce::RangedAudioParameter*>(list[i]); p && p->paramID == id)
                return i;
        return -1;
    }
    juce::var state() { return processor.snapshot(); }
    void run(std::initializer_list<juce::var> list) { processor.command(args(list)); }
    // Stands in for a program change made by the host, outside any command.
    void hostProgramChange(int program) { processor.setCurrentProgram(program); }
};

TEST_F(Commands, SetWritesTheTenMainParametersOnly) {
    const int motion = parameterIndex("motion");
    // Case has to stay an aggregate. Aggregate initialisation keeps the array behind each
    // initializer_list alive as long as the table; passed through a constructor, the list would
    // point at a dead array by the time the loop reads it.
    struct Case {
        std::initializer_list<juce::var> command;
        float expectedMotion;
        std::vector<std::string> hostEvents;
    };
    const std::string m = std::to_string(motion);
    // The rows build on each other, since all run on one processor. Motion goes to 70, then 30,
    // and the refused commands must leave that 30 in place. A fourth argument of false drops the
    // begin and end around the change, for a caller that manages its own gesture.
    const Case cases[] = {
        {{"set", "motion", 70}, 70.0f, {"begin " + m, "change " + m, "end " + m}},
        {{"set", "motion", 30, false}, 30.0f, {"change " + m}},
        {{"set", "motion"}, 30.0f, {}},                    // no value
        {{"set", "adv_osc1_morph", 1}, 30.0f, {}},          // advanced ids are not for "set"
        {{"set", "Motion", 90}, 30.0f, {}},                 // identifiers are case-sensitive
        {{"set", "motion", 250}, 100.0f, {"begin " + m, "change " + m, "end " + m}}, // limited by the range
        {{"set", "motion", std::numeric_limits<double>::quiet_NaN()}, -1.0f, {}},    // see below
    };
    for (const auto& c : cases) {
        host.events.clear();
        run(c.command);
        // A negative expectation marks the NaN row, where only the range is checked and the host
        // events are left open.
        if (c.expectedMotion >= 0.0f) {
            EXPECT_FLOAT_EQ(raw("motion"), c.expectedMotion);
            EXPECT_EQ(host.events, c.hostEvents);
        } else {
            // Whatever a NaN does, it leaves a value inside the range.
            EXPECT_TRUE(std::isfinite(raw("motion")));
            EXPECT_GE(raw("motion"), 0.0f);
            EXPECT_LE(raw("motion"), 100.0f);
        }
    }
}

TEST_F(Commands, NumbersBeyondTheRangeAreLimitedAndOnlyNaNIsIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* id;
        double sent;
        float expected; // after the value 40 (or 0.6 s of glide, off) was set first
    } cases[] = {
        {"motion", inf, 100.0f},   {"motion", -inf, 0.0f},  {"motion", 1e300, 100.0f},
        {"motion", -1e300, 0.0f},  {"motion", 1e6, 100.0f}, {"motion", nan, 40.0f},
        {"output", inf, 100.0f},   {"output", -inf, 0.0f},  {"glide", inf, 1.0f},
        {"glide", nan, 0.0f},
    };
    for (const auto& c : cases) {
        // Puts all three parameters back before each row, so a row's result doesn't depend on the
        // one before. For NaN the expected value is just this starting point: 40 for motion, 0 for
        // glide.
        run({"set", "motion", 40});
        run({"set", "output", 40});
        run({"set", "glide", 0});
        run({"set", c.id, c.sent});
        EXPECT_FLOAT_EQ(raw(c.id), c.expected) << c.id << " " << c.sent;
    }
}

TEST_F(Commands, APresetThatIsNoFiniteNumberChangesNothing) {
    for (const double sent : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()}) {
        run({"preset", 19});
        // The program number alone could not show a reload of sound 19, because it would still
        // read 19. Motion was moved to 77 after loading, so a reload would give itself away there.
        run({"set", "motion", 77});
        run({"preset", sent});
        EXPECT_EQ(static_cast<int>(state()["preset"]), 19) << sent;
        EXPECT_FLOAT_EQ(raw("motion"), 77.0f) << sent;
    }
}

TEST_F(Commands, SetPresetAgainstPreset) {
    run({"set", "preset", 19});
    processor.setUserPresetName("Mine");
    run({"random"});
    // The parameter and the snapshot part ways here: the parameter keeps the number asked for,
    // stored one higher as 6, while the snapshot names the sound that is really selected.
    run({"set", "preset", 5}); // "source" = 6, unreachable, so the sound falls back to 36
    EXPECT_FLOAT_EQ(raw("source"), 6.0f);
    EXPECT_EQ(static_cast<int>(state()["preset"]), 36);
    EXPECT_TRUE(static_cast<bool>(state()["undo"])); // "set" keeps the undo stack

    const struct {
        int requested;
        int selected;
    } presets[] = {{5, 36}, {5000, 36}, {19, 19}, {-3, 36}};
    for (const auto& p : presets) {
        // Fills the undo stack first, so the empty stack seen below is the work of "preset".
        // Requests outside the bank, 5000 and -3, land on 36 just like the unreachable 5.
        run({"random"});
        run({"preset", p.requested});
        const auto s = state();
        EXPECT_EQ(static_cast<int>(s["preset"]), p.selected) << p.requested;
        EXPECT_FALSE(static_cast<bool>(s["undo"])) << p.requested;
        EXPECT_EQ(s["userPresetName"].toString(), juce::String()) << p.requested;
    }
}

// Unlike "set", these two words accept the advanced ids. The rows run in order on one processor
// and every begin is followed by its end, so no gesture is still open when the unknown, missing
// and wrongly spelled ones are tried.
TEST_F(Commands, BeginAndEndOpenAndCloseGestures) {
    const std::string morph = std::to_string(parameterIndex("adv_osc1_morph"));
    const std::string motion = std::to_string(parameterIndex("motion"));
    const struct {
        std::initializer_list<juce::var> command;
        std::vector<std::string> hostEvents;
    } cases[] = {
        {{"begin", "adv_osc1_morph"}, {"begin " + morph}},
        {{"end", "adv_osc1_morph"}, {"end " + morph}},
        {{"begin", "motion"}, {"begin " + motion}},
        {{"end", "motion"}, {"end " + motion}},
        {{"begin", "nothing"}, {}},
        {{"begin"}, {}},
        {{"end"}, {}},
        {{"Begin", "motion"}, {}},
    };
    for (const auto& c : cases) {
        host.events.clear();
        run(c.command);
        EXPECT_EQ(host.events, c.hostEvents);
    }
}

TEST_F(Commands, GesturesLeftOpenByThePageAreClosed) {
    const std::string motion = std::to_string(parameterIndex("motion"));
    const std::string morph = std::to_string(parameterIndex("adv_osc1_morph"));
    const std::string space = std::to_string(parameterIndex("space"));
    run({"begin", "motion"});
    run({"begin", "adv_osc1_morph"});
    run({"begin", "space"});
    // Space is closed in the ordinary way, so it must not be ended a second time. That leaves
    // exactly motion and morph for the cleanup.
    run({"end", "space"});
    host.events.clear();
    processor.endOpenGestures(); // the editor goes away mid-drag
    std::vector<std::string> ended = host.events;
    // Both lists are sorted because the order in which the open gestures are ended is not part of
    // the rule. The indices sort as text, which is fine as long as both sides do the same.
    std::sort(ended.begin(), ended.end());
    std::vector<std::string> expected{"end " + motion, "end " + morph};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ended, expected);
    host.events.clear();
    processor.endOpenGestures(); // nothing left open
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Commands, WordsThatDoNothing) {
    // Loading a sound empties the undo stack and "set" adds nothing to it, which is what makes the
    // "undo" row below a word without effect.
    run({"preset", 19});
    run({"set", "motion", 61});
    // The whole snapshot as one string covers the advanced entries, the name and the undo flag at
    // once, so a stray write to any of them shows up without naming it.
    const juce::String before = juce::JSON::toString(state(), true);
    const std::initializer_list<juce::var> words[] = {
        {"advanced", "adv_osc1_morph", 0.5}, {"advancedReset"}, {"state"}, {"Random"}, {"UNDO"},
        {"Reset"}, {"unknown", 1, 2}, {""}, {42}, {juce::var()}, {"undo"}, // empty stack
    };
    for (const auto& w : words) {
        host.events.clear();
        run(w);
        EXPECT_TRUE(host.events.empty());
        EXPECT_EQ(juce::JSON::toString(state(), true), before);
    }
    processor.command({}); // an empty list
    EXPECT_EQ(juce::JSON::toString(state(), true), before);
}

TEST_F(Commands, RandomPicksAnotherCuratedSoundAndKeepsGlideAndOutput) {
    run({"set", "glide", 1});
    run({"set", "glideAmount", 12});
    run({"set", "output", 73});
    processor.setUserPresetName("Named");
    const auto& curated = halvorin::curated();
    const std::set<int> curatedSet(curated.begin(), curated.end());
    // Forty rolls on one processor, so the bounds and the change of sound are tested on many draws
    // and from many starting sounds. Glide, glide amount and output are set once before the loop
    // and must survive all of them.
    for (int i = 0; i < 40; ++i) {
        const int before = static_cast<int>(state()["preset"]);
        run({"random"});
        const auto s = state();
        const int after = static_cast<int>(s["preset"]);
        EXPECT_NE(after, before);
        EXPECT_TRUE(curatedSet.count(after)) << after;
        for (const char* macro : {"motion", "texture", "color", "space"}) {
            const double v = s[macro];
            EXPECT_GE(v, 15.0) << macro;
            // Rounding to the grid can lift a draw onto the bound: 84.996 is stored as 85.00,
            // which a strict limit of 85 would refuse.
            EXPECT_LT(v, 85.0 + 0.01) << macro; // stored on the parameter's 0.01 grid
        }
        EXPECT_EQ(static_cast<double>(s["glide"]), 1.0);
        EXPECT_FLOAT_EQ(static_cast<float>(static_cast<double>(s["glideAmount"])), 12.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(static_cast<double>(s["output"])), 73.0f);
        EXPECT_EQ(s["userPresetName"].toString(), juce::String());
        EXPECT_TRUE(static_cast<bool>(s["undo"]));
    }
}

TEST_F(Commands, TwentyOneRandomsThenTwentyOneUndos) {
    run({"preset", 19});
    processor.setUserPresetName("Start");
    struct Seen {
        int preset;
        float motion;
        juce::String name;
    };
    std::vector<Seen> history;
    // Entry i holds the state just before random number i, which is also what that random pushes
    // for undo. The stack keeps 20 records, so pushing the 21st drops entry 0.
    for (int i = 0; i < 21; ++i) {
        const auto s = state();
        history.push_back({static_cast<int>(s["preset"]), raw("motion"), s["userPresetName"].toString()});
        run({"random"});
        // The name is given after random 4 and is therefore recorded in entry 5. It has to come
        // back with the undo at i = 5 and be gone again at i = 4.
        if (i == 4)
            processor.setUserPresetName("Fifth"); // named on a random sound
    }
    // The first record pushed (program 19, "Start") is the one dropped.
    for (int i = 20; i >= 1; --i) {
        run({"undo"});
        const auto s = state();
        EXPECT_EQ(static_cast<int>(s["preset"]), history[static_cast<std::size_t>(i)].preset) << i;
        EXPECT_FLOAT_EQ(raw("motion"), history[static_cast<std::size_t>(i)].motion) << i;
        EXPECT_EQ(s["userPresetName"].toString(), history[static_cast<std::size_t>(i)].name) << i;
        // Undo i takes back entry i and leaves i - 1 records, so the flag turns false at i = 1, on
        // the twentieth undo.
        EXPECT_EQ(static_cast<bool>(s["undo"]), i > 1) << i;
    }
    const juce::String after = juce::JSON::toString(state(), true);
    run({"undo"}); // the 21st does nothing
    EXPECT_EQ(juce::JSON::toString(state(), true), after);
    // The sound left is entry 1, the result of the first random. Since random never picks the
    // current sound, it can't be 19, which proves that the first record was really lost.
    EXPECT_NE(static_cast<int>(state()["preset"]), 19);
}

TEST_F(Commands, UndoRestoresTheAdvancedValuesOfThePreviousSound) {
    run({"preset", 36});
    const adv::Values before = processor.advancedValues();
    run({"random"});
    run({"undo"});
    // Compares each stored parameter with the sanitised form of the value read before the random,
    // so a value that sanitize limits or rounds still counts as restored.
    for (std::size_t i = 0; i < adv::kCount; ++i)
        EXPECT_FLOAT_EQ(ProcessorTestAccess::parameters(processor).getRawParameterValue(adv::specs[i].id)->load(),
                        adv::sanitize(i, before[i]))
            << adv::specs[i].id;
}

TEST_F(Commands, UndoGoesStaleOnProgramChangeOrStateRestore) {
    juce::MemoryBlock saved;
    processor.getStateInformation(saved);

    run({"random"});
    EXPECT_TRUE(static_cast<bool>(state()["undo"]));
    hostProgramChange(19); // no command sent
    // Reading a snapshot is enough to notice the host's change; no command has to run first.
    EXPECT_FALSE(static_cast<bool>(state()["undo"]));

    // Pushes a new record, because the program change has just made the old one void. Without it
    // the flag would be false before the restore and the check would show nothing.
    run({"random"});
    processor.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    processor.command({}); // an empty command still synchronises
    EXPECT_FALSE(static_cast<bool>(state()["undo"]));

    // A stale stack is gone: undo after the restore changes nothing.
    const int program = state()["preset"];
    run({"undo"});
    EXPECT_EQ(static_cast<int>(state()["preset"]), program);
}

TEST_F(Commands, ResetReloadsTheSoundAndSilences) {
    run({"preset", 19});
    const float home = raw("motion");
    // Moves motion at least 40 away from the sound's own value, whichever side of the middle that
    // is.
    run({"set", "motion", home > 50 ? 10 : 90});
    processor.setUserPresetName("Named");
    // Random, undo, random leaves one record on the stack, so the cleared undo flag further down
    // is the reset's doing.
    run({"random"});
    run({"undo"});
    run({"random"});
    const int program = state()["preset"];
    const float randomMotion = raw("motion");
    const int releases = ProcessorTestAccess::releaseGeneration(processor).load();
    // Cleared by hand so that a true value after the command can only come from the reset itself.
    // The release count is compared with its earlier value for the same reason.
    ProcessorTestAccess::resetPending(processor).store(false);

    run({"reset"});
    const auto s = state();
    EXPECT_EQ(static_cast<int>(s["preset"]), program);
    // Reset goes back to the bank's own macros for the sound selected now, not to the earlier
    // sound 19 or to what random drew. Motion is the first macro.
    EXPECT_FLOAT_EQ(raw("motion"), halvorin::bank()[static_cast<std::size_t>(program)].macros[0]);
    EXPECT_NE(raw("motion"), randomMotion);
    EXPECT_EQ(s["userPresetName"].toString(), juce::String());
    EXPECT_FALSE(static_cast<bool>(s["undo"]));
    EXPECT_EQ(ProcessorTestAccess::releaseGeneration(processor).load(), releases + 1);
    EXPECT_TRUE(ProcessorTestAccess::resetPending(processor).load());
}

TEST_F(Commands, ArgumentsOfTheWrongTypeNeverThrow) {
    juce::var object(new juce::DynamicObject());
    juce::Array<juce::var> array;
    array.add(1);
    // What counts is that nothing throws and the state stays usable, not which value results. The
    // numbers 1e300, -1e300 and NaN have no int equivalent, and casting them straight to int is
    // undefined in C++, so they need handling before the program is chosen.
    const std::initializer_list<juce::var> odd[] = {
        {"set", object, object}, {"set", "motion", object}, {"set", "motion", juce::var(array)},
        {"set", "motion", "sixty"}, {"preset", "abc"}, {"preset", object}, {"preset", 1e300},
        {"preset", -1e300}, {"preset", std::numeric_limits<double>::quiet_NaN()}, {"begin", object},
        {"end", juce::var()}, {"set", "glide", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : odd) {
        EXPECT_NO_THROW(run(c));
        const auto s = state();
        EXPECT_GE(static_cast<int>(s["preset"]), 0);
        EXPECT_LT(static_cast<int>(s["preset"]), static_cast<int>(halvorin::bank().size()));
        for (const char* id : {"motion", "glide"}) {
            EXPECT_TRUE(std::isfinite(raw(id))) << id;
        }
    }
}

TEST_F(Commands, FreshSnapshot) {
    const auto s = state();
    auto* object = s.getDynamicObject();
    ASSERT_NE(object, nullptr);
    const char* order[] = {"preset", "motion",  "texture", "color",          "space",    "glideAmount", "output",
                           "glide",  "sourceV2", "source", "userPresetName", "advanced", "meter",       "undo"};
    const auto& props = object->getProperties();
    // Must be an assertion that ends the test: with more properties than names, the loop below
    // would read past the end of order. The names are compared by position because the property
    // set keeps the order of insertion.
    ASSERT_EQ(props.size(), static_cast<int>(std::size(order)));
    for (int i = 0; i < props.size(); ++i)
        EXPECT_EQ(props.getName(i).toString(), juce::String(order[i])) << i;

    EXPECT_EQ(static_cast<int>(s["preset"]), 36);
    EXPECT_EQ(static_cast<double>(s["source"]), 0.0);
    // One above the program shown as 36, the same offset with which "set" stored 5 as source 6.
    EXPECT_EQ(static_cast<double>(s["sourceV2"]), 37.0);
    EXPECT_EQ(s["userPresetName"].toString(), juce::String());
    EXPECT_TRUE(s["undo"].isBool());
    EXPECT_FALSE(static_cast<bool>(s["undo"]));
    EXPECT_EQ(static_cast<double>(s["meter"]), 0.0);
    EXPECT_TRUE(s["glide"].isDouble()); // a number, never a boolean
    for (const char* id : {"motion", "texture", "color", "space", "glideAmount", "output"})
        EXPECT_EQ(static_cast<double>(s[id]), 50.0) << id;

    auto* advanced = s["advanced"].getDynamicObject();
    ASSERT_NE(advanced, nullptr);
    ASSERT_EQ(advanced->getProperties().size(), static_cast<int>(adv::kCount));
    for (std::size_t i = 0; i < adv::kCount; ++i)
        EXPECT_EQ(advanced->getProperties().getName(static_cast<int>(i)).toString(),
                  juce::String(adv::specs[i].id));
}

TEST_F(Commands, SnapshotGlideReadsOneOrZero) {
    for (int on : {1, 0}) {
        run({"set", "glide", on});
        const auto g = state()["glide"];
        // The type is checked as well as the value, since an int or bool of 1 would convert to the
        // same double and pass the comparison below.
        EXPECT_TRUE(g.isDouble());
        EXPECT_EQ(static_cast<double>(g), static_cast<double>(on));
    }
}

// The name is kept together with the program it was given on. Leaving 19 with "set" only hides it,
// so coming back the same way shows it again.
TEST_F(Commands, UserPresetNameFollowsItsProgram) {
    run({"preset", 19});
    processor.setUserPresetName("Bound to nineteen");
    EXPECT_EQ(state()["userPresetName"].toString(), juce::String("Bound to nineteen"));
    run({"set", "preset", 36}); // "set" keeps the stored name, the snapshot hides it
    EXPECT_EQ(state()["userPresetName"].toString(), juce::String());
    run({"set", "preset", 19});
    EXPECT_EQ(state()["userPresetName"].toString(), juce::String("Bound to nineteen"));
}

// Every curated sound: value equals home, choices follow the sound, relative
// controls resolve to their base (the tune controls limited and rounded), and
// the quick gate's limit appears exactly in quick mode.
TEST_F(Commands, AdvancedEntriesOfEveryCuratedSound) {
    int quick = 0, natural = 0, roundedTunes = 0;
    for (const int program : halvorin::curated()) {
        run({"preset", program});
        const auto s = state();
        ASSERT_EQ(static_cast<int>(s["preset"]), program);
        const halvorin::Patch& patch = halvorin::bank()[static_cast<std::size_t>(program)];
        for (std::size_t i = 0; i < adv::kCount; ++i) {
            const auto entry = s["advanced"][adv::specs[i].id];
            const double home = entry["home"], value = entry["value"], base = entry["base"],
                         effective = entry["effective"];
            // Loading a sound puts every control at its home, so any difference here means a value
            // left over from the sound before.
            EXPECT_EQ(value, home) << program << " " << adv::specs[i].id;
            if (i == adv::kTailMode) {
                EXPECT_EQ(home, static_cast<double>(patch.tailMode));
                EXPECT_EQ(base, home);
            } else if (i == adv::kGateMs) {
                EXPECT_FLOAT_EQ(static_cast<float>(home), patch.gateMs);
                EXPECT_EQ(base, home);
            } else if (i == adv::kOsc1Tune || i == adv::kOsc2Tune) {
                // Limits first, then rounds halves away from zero: a base of 13.4 gives 12, 6.6
                // gives 7 and -2.5 gives -3.
                const double expected = std::round(std::clamp(base, -12.0, 12.0));
                EXPECT_EQ(effective, expected) << program << " " << adv::specs[i].id << " base " << base;
                // Counts the tunes that limiting or rounding changed, adding 1 for each true
                // comparison. No expectation rests on the total, as it depends on the sounds in
                // the bank.
                roundedTunes += effective != base;
            } else if (adv::specs[i].kind != adv::Absolute) {
                EXPECT_EQ(effective, base) << program << " " << adv::specs[i].id;
            }
        }
        // The limit must be absent in natural mode, not merely zero, so the test asks for the key
        // itself.
        const auto release = s["advanced"]["adv_amp_release"];
        const bool quickMode = patch.tailMode == 0;
        EXPECT_EQ(release.getDynamicObject()->hasProperty("quickLimitMs"), quickMode) << program;
        if (quickMode) {
            EXPECT_FLOAT_EQ(static_cast<float>(static_cast<double>(release["quickLimitMs"])), patch.gateMs);
            ++quick;
        } else {
            ++natural;
        }
    }
    // Every sound this edition offers ends its notes naturally; the quick gate's
    // limit is checked on the snapshot's building block below.
    EXPECT_EQ(quick, 0);
    EXPECT_EQ(natural, static_cast<int>(halvorin::curated().size()));
    (void)roundedTunes;
}

TEST_F(Commands, QuickLimitOnlyInQuickMode) {
    const auto& bank = halvorin::bank();
    // The bank's size stands for "not found" and also keeps the loop running, so the search stops
    // at the first quick sound. It goes through the whole bank, because the curated list has none.
    std::size_t quickSound = bank.size();
    for (std::size_t i = 0; i < bank.size() && quickSound == bank.size(); ++i)
        if (bank[i].tailMode == 0)
            quickSound = i;
    ASSERT_LT(quickSound, bank.size());
    const halvorin::Patch& patch = bank[quickSound];
    const std::array<float, 6> macros{50, 50, 50, 50, 50, 50};

    const struct {
        float tailMode;
        bool hasLimit;
    } cases[] = {{0.0f, true}, {0.49f, true}, {0.5f, false}, {1.0f, false}};
    // The stored mode is a float that switches at one half: 0.49 still counts as quick and 0.5
    // already as natural. The patch is a quick one in every row, so the limit disappears by the
    // control's value and not by the sound.
    for (const auto& c : cases) {
        adv::Values values = adv::defaults();
        values[adv::kTailMode] = c.tailMode;
        // Differs from the default on purpose of telling sources apart: the limit has to follow
        // the control's 42, while home below stays at the sound's own gate time.
        values[adv::kGateMs] = 42.0f;
        const auto state = PrototypeProcessor::advancedState(patch, values, macros, false, 120.0);
        const auto release = state["adv_amp_release"];
        ASSERT_EQ(release.getDynamicObject()->hasProperty("quickLimitMs"), c.hasLimit) << c.tailMode;
        if (c.hasLimit) {
            EXPECT_EQ(static_cast<double>(release["quickLimitMs"]), 42.0);
        }
        // Only that one control carries the key.
        for (std::size_t i = 0; i < adv::kCount; ++i) {
            // Index 11 is the position of adv_amp_release in specs. If the table is reordered,
            // this number has to move with it.
            if (i != 11) {
                EXPECT_FALSE(state[adv::specs[i].id].getDynamicObject()->hasProperty("quickLimitMs"));
            }
        }
        // Home follows the sound for the two absolute controls.
        EXPECT_EQ(static_cast<double>(state["adv_tail_mode"]["home"]), 0.0);
        EXPECT_FLOAT_EQ(static_cast<float>(static_cast<double>(state["adv_gate_ms"]["home"])), patch.gateMs);
    }
}

TEST_F(Commands, TempoSyncChoicesReachTheBase) {
    const halvorin::Patch& patch = halvorin::bank()[36];
    const std::array<float, 6> macros{50, 50, 50, 50, 50, 50};
    const double bpm = 90.0;
    // Builds the advanced state for one pair of sync choices and returns the two bases they
    // affect, the LFO rate first and the delay time second. Everything else stays at its default,
    // so differences come from the choices alone.
    auto bases = [&](float lfoSync, float delaySync) {
        adv::Values values = adv::defaults();
        values[adv::kLfoSync] = lfoSync;
        values[adv::kDelaySync] = delaySync;
        const auto state = PrototypeProcessor::advancedState(patch, values, macros, false, bpm);
        return std::pair<double, double>{state["adv_lfo_rate"]["base"], state["adv_delay_time"]["base"]};
    };
    // The reference for "follows the sound" is taken with the plain choice -1; the first two rows
    // must give the same pair.
    const auto follow = bases(-1.0f, -1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using tarnwick::schema::kDlySyncBeats;
    using tarnwick::schema::kLfoSyncBeats;
    // At 90 beats per minute a beat lasts 0.667 s. A choice of one beat would give a rate of 90 /
    // 60 = 1.5 and a delay of 0.667; one of four beats would give 2.667, which the clamp cuts to
    // 2.
    const struct {
        float lfo, delay;
        double lfoBase, delayBase;
    } cases[] = {
        {nan, inf, follow.first, follow.second},             // not finite: follows the sound
        {-7.0f, -1.4f, follow.first, follow.second},         // limited to -1
        {0.0f, 0.0f, patch.globals.lfo1.rate, std::clamp(patch.fx.dlyTime, 0.01f, 2.0f)}, // "Free": the sound's own
        {3.0f, 2.0f, static_cast<float>(bpm / (60.0 * kLfoSyncBeats[3])),
         std::clamp(static_cast<float>(kDlySyncBeats[2] * 60.0 / bpm), 0.01f, 2.0f)},
        {2.5f, 1.5f, static_cast<float>(bpm / (60.0 * kLfoSyncBeats[3])),               // halves away from zero
         std::clamp(static_cast<float>(kDlySyncBeats[2] * 60.0 / bpm), 0.01f, 2.0f)},
        {50.0f, 50.0f, static_cast<float>(bpm / (60.0 * kLfoSyncBeats[11])),            // limited to the last choice
         std::clamp(static_cast<float>(kDlySyncBeats[9] * 60.0 / bpm), 0.01f, 2.0f)},
    };
    for (const auto& c : cases) {
        const auto b = bases(c.lfo, c.delay);
        EXPECT_FLOAT_EQ(static_cast<float>(b.first), static_cast<float>(c.lfoBase)) << c.lfo;
        EXPECT_FLOAT_EQ(static_cast<float>(b.second), static_cast<float>(c.delayBase)) << c.delay;
    }
}

TEST_F(Commands, CommandsAndSnapshotsWhileAudioRuns) {
    std::atomic<bool> stop{false};
    // Plays blocks of the prepared size while the test thread sends commands and reads snapshots.
    // Nothing between here and the join may leave the test early: destroying a thread that is
    // still joinable ends the whole program.
    std::thread audio([&] {
        juce::AudioBuffer<float> buffer(2, 256);
        juce::MidiBuffer midi;
        int block = 0;
        while (!stop.load()) {
            // The buffer is reused, so without this the events of earlier blocks would be sent
            // again.
            midi.clear();
            // A note starts in every eighth block and is released four blocks later, about 21 ms
            // at 48 kHz. Only multiples of 8 get here, so the notes go round 60, 68 and 64.
            if (block % 8 == 0)
                midi.addEvent(juce::MidiMessage::noteOn(1, 60 + block % 12, 0.8f), 10);
            if (block % 8 == 4)
                midi.addEvent(juce::MidiMessage::allNotesOff(1), 0);
            processor.processBlock(buffer, midi);
            ++block;
        }
    });
    // Random, set and snapshot run in each of the 60 rounds, the rarer words only at intervals.
    // The divisors share round 0, where undo, reset and preset follow one another directly.
    for (int i = 0; i < 60; ++i) {
        run({"random"});
        run({"set", "motion", (i * 7) % 100});
        (void)state();
        if (i % 10 == 0)
            run({"undo"});
        if (i % 20 == 0)
            run({"reset"});
        if (i % 15 == 0)
            run({"preset", 19});
    }
    // The flag must be set before the join, or the audio loop would never end and the join would
    // wait forever.
    stop.store(true);
    audio.join();
    SUCCEED();
}

} // namespace
