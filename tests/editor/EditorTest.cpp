// The editor's native functions as the page calls them: over the loopback
// server, answered on the message thread, with file dialogs answered by the
// test.
#include "plugin/Editor.h"
#include "MessageThread.h"
#include "PageClient.h"
#include "plugin/PresetLibrary.h"
#include "plugin/Processor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

using sorvane::test::callNative;
using sorvane::test::MessageThread;

namespace {

// Drives a PrototypeEditor from the test's own thread and checks its replies, its size, the preset
// files it writes and the state of the processor behind it. The fixture redirects HOME to a
// scratch folder, builds the processor and then the editor, and keeps the page root that every
// native call goes through. A call blocks until its reply arrives, while a file dialog is only
// recorded, so a test makes the call first and answers the dialog afterwards by its index. Editor
// access goes through MessageThread::run, which waits, so results captured by reference are ready
// on return.
juce::String utf8(const char* text)
{
    return juce::String(juce::CharPointer_UTF8(text));
}

// Dialogs that record what they were asked and wait for the test's answer.
struct ScriptedDialogs : EditorDialogs {
    // One recorded dialog. Keeping its callback lets a test answer late, out of order, or after
    // the editor has been deleted.
    struct Shown {
        juce::String title;
        juce::File initial;
        int flags = 0;
        std::function<void(const juce::File&)> done;
    };
    std::vector<Shown> choosers;
    std::vector<std::pair<juce::String, juce::String>> alerts;
    std::vector<juce::String> questions;
    // Taken from the front, one per question; a question that finds the queue empty is answered
    // no.
    std::deque<bool> answers;

    // Returns without calling done, so the native call that opened the dialog gets its reply
    // before any file is chosen.
    void choose(juce::FileChooser&, const juce::String& title, const juce::File& initial, int flags,
                std::function<void(const juce::File&)> done) override
    {
        choosers.push_back({ title, initial, flags, std::move(done) });
    }
    void alert(const juce::String& title, const juce::String& message) override { alerts.emplace_back(title, message); }
    // Unlike choose, this answers before it returns. The answer is popped before done runs, so a
    // further question asked from inside done would get the next one.
    void confirm(const juce::String&, const juce::String& message, const juce::String&, std::function<void(bool)> done) override
    {
        questions.push_back(message);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        done(yes);
    }

};

class EditorCalls : public ::testing::Test {
protected:
    // Supplies a unique path, which SetUp turns into a folder. It must be declared before home,
    // whose initialiser reads it.
    juce::TemporaryFile scratch;
    juce::File home = scratch.getFile();
    // getenv returns null for an unset variable, and a std::string must not be built from null,
    // hence the empty fallback.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::unique_ptr<PrototypeProcessor> processor;
    ScriptedDialogs dialogs;
    // Names of the native calls in arrival order, appended by the hook and read by tests once the
    // reply is back.
    std::vector<juce::String> calls;
    PrototypeEditor* editor = nullptr;
    juce::String root;

    void SetUp() override
    {
        // The first use starts the loop's thread and waits until it has become the message thread,
        // so this comes before the processor and editor are made.
        MessageThread::instance();
        ASSERT_TRUE(home.createDirectory().wasOk());
        ::setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
        processor = std::make_unique<PrototypeProcessor>();
        processor->prepareToPlay(48000.0, 256);
        // run returns only after the lambda has finished, so editor and root are set before the
        // test body starts.
        MessageThread::instance().run([this] {
            PrototypeEditor::TestHooks hooks;
            hooks.serveOnly = true;
            hooks.dialogs = &dialogs;
            hooks.onNativeCall = [this](const juce::String& name, const juce::Array<juce::var>&) { calls.push_back(name); };
            editor = new PrototypeEditor(*processor, hooks);
            root = editor->pageRoot();
        });
    }

    void TearDown() override
    {
        // The editor goes first because it was built on a reference to the processor.
        closeEditor();
        processor.reset();
        ::setenv("HOME", savedHome.c_str(), 1);
        home.deleteRecursively();
    }

    // May be called twice: a test can close the editor itself, and TearDown then deletes a null
    // pointer, which does nothing.
    void closeEditor()
    {
        MessageThread::instance().run([this] {
            delete editor;
            editor = nullptr;
        });
    }

    // Call this from the test's thread only. It waits for a reply produced on the message thread,
    // so calling it inside run would block the thread it waits for.
    juce::var call(const std::string& name, const std::string& params) { return callNative(root, name, params); }

    std::pair<int, int> size()
    {
        std::pair<int, int> wh;
        MessageThread::instance().run([&] { wh = { editor->getWidth(), editor->getHeight() }; });
        return wh;
    }

    juce::File presets() const { return home.getChildFile(".config/Halvorin/Sorvane/Presets"); }

    void render()
    {
        // Two channels of 256 samples, the block size given to prepareToPlay. Tests render one
        // block between a key change and reading activeNotes.
        juce::AudioBuffer<float> buffer(2, 256);
        juce::MidiBuffer midi;
        processor->processBlock(buffer, midi);
    }

    juce::var activeNotes() { return processor->keyboardSnapshot().getProperty("activeNotes", {}); }

    // A preset file of the current state without a user preset name.
    juce::File unnamedPresetFile(const juce::String& fileName)
    {
        // The processor keeps the empty name afterwards, so a name that shows up later must have
        // come from an import.
        processor->setUserPresetName({});
        juce::MemoryBlock state;
        processor->getStateInformation(state);
        const auto file = home.getChildFile(fileName);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a File.
        EXPECT_TRUE(file.replaceWithData(state.getData(), state.getSize()));
        return file;
    }

    // The user's answer to the i-th file dialog, on the message thread.
    void answer(std::size_t i, const juce::File& file)
    {
        MessageThread::instance().run([&] { dialogs.choosers.at(i).done(file); });
    }
};

} // namespace

TEST(EditorArguments, ResizeWidthFallsBackLikeTheFrameworkConversion)
{
    // Fractions are cut toward zero (-1000.9 gives -1000), text yields its leading number ("
    // 950px" gives 950) or 0, and values beyond int stop at its limits, so 2^40 gives INT_MAX.
    // NaN, void and arrays give 0.
    const std::pair<juce::var, int> cases[] = {
        { 1000, 1000 },           { 1000.9, 1000 },        { -1000.9, -1000 },      { juce::var("1200"), 1200 },
        { juce::var(" 950px"), 950 }, { juce::var("abc"), 0 }, { juce::var(""), 0 }, { juce::var("-7"), -7 },
        { juce::var("99999999999999999999"), INT_MAX },       { 1e300, INT_MAX },      { -1e300, INT_MIN },
        { std::numeric_limits<double>::quiet_NaN(), 0 },      { true, 1 },             { juce::var(), 0 },
        { juce::var(static_cast<juce::int64>(1) << 40), INT_MAX },                    { juce::Array<juce::var> { 1200 }, 0 },
    };
    for (const auto& [value, width] : cases)
        EXPECT_EQ(resizeWidthArgument(value), width) << juce::JSON::toString(value, true);
}

TEST_F(EditorCalls, StartsAtItsSizeWithItsLimits)
{
    EXPECT_EQ(size(), std::make_pair(1200, 440));
    MessageThread::instance().run([this] {
        auto* constrainer = editor->getConstrainer();
        // A failure here leaves only the lambda. That avoids the null dereferences below and still
        // lets run finish its wait.
        ASSERT_NE(constrainer, nullptr);
        EXPECT_EQ(constrainer->getMinimumWidth(), 900);
        EXPECT_EQ(constrainer->getMinimumHeight(), 330);
        EXPECT_EQ(constrainer->getMaximumWidth(), 1800);
        EXPECT_EQ(constrainer->getMaximumHeight(), 660);
        // Both limits share this ratio: 900/330 and 1800/660 equal 1200/440, about 2.727.
        EXPECT_DOUBLE_EQ(constrainer->getFixedAspectRatio(), 1200.0 / 440.0);
        EXPECT_TRUE(editor->isResizable());
    });
}

TEST_F(EditorCalls, ResizeLimitsAndRoundsHalvesToEven)
{
    // The width is limited to 900..1800 and the height is width * 440 / 1200. 1000 gives 366.67,
    // so 367. The exact halves go to the even neighbour: 915 gives 335.5 and becomes 336, 945
    // gives 346.5 and becomes 346. "wide", null and the object convert to 0 and end at the
    // minimum.
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        { R"(["resize",500])", { 900, 330 } },     { R"(["resize",5000])", { 1800, 660 } },
        { R"(["resize",1000])", { 1000, 367 } },   { R"(["resize",915])", { 915, 336 } },
        { R"(["resize",945])", { 945, 346 } },     { R"(["resize","1650"])", { 1650, 605 } },
        { R"(["resize",1200.99])", { 1200, 440 } }, { R"(["resize","wide"])", { 900, 330 } },
        { R"(["resize",1e300])", { 1800, 660 } },  { R"(["resize",null])", { 900, 330 } },
        { R"(["resize",{"w":1500}])", { 900, 330 } }, { R"(["resize",1300,"extra"])", { 1300, 477 } },
    };
    for (const auto& [params, expected] : cases) {
        const auto reply = call("instrument", params);
        // Read straight after the reply, so the resize has to be complete before the call is
        // answered.
        EXPECT_EQ(size(), expected) << params;
        EXPECT_TRUE(reply.hasProperty("preset")) << params; // answered with the state
    }
}

TEST_F(EditorCalls, InstrumentPassesEverythingElseToTheProcessor)
{
    // Moves away from the starting size, so the size check below would notice if a command without
    // a width reset it.
    call("instrument", R"(["resize",1000])");
    // "resize" without a width is an ordinary command, and so is nothing at all.
    EXPECT_EQ(call("instrument", R"(["resize"])")["preset"], juce::var(36));
    EXPECT_EQ(call("instrument", "[]")["preset"], juce::var(36));
    EXPECT_EQ(size(), std::make_pair(1000, 367));

    EXPECT_EQ(static_cast<double>(call("instrument", R"(["set","motion",70])")["motion"]), 70.0);
    EXPECT_EQ(call("instrument", R"(["preset",19])")["preset"], juce::var(19));
    // Command names are case-sensitive: "Preset" is not "preset", so 19 stays selected.
    EXPECT_EQ(call("instrument", R"(["Preset",12])")["preset"], juce::var(19));
    EXPECT_TRUE(call("instrument", R"([42])").hasProperty("preset"));
    // Each call above reports to the hook once, including the resize and the commands that change
    // nothing.
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(EditorCalls, TextEntryKeyboardAndWaveformReplies)
{
    EXPECT_TRUE(call("textEntry", "[]").isVoid());
    EXPECT_TRUE(call("textEntry", "[true]").isVoid());
    EXPECT_TRUE(call("textEntry", R"([{"x":1}])").isVoid());

    const auto keys = call("keyboard", R"(["on",60,0.8])");
    EXPECT_TRUE(keys.hasProperty("activeNotes"));
    const auto frame = call("waveform", R"(["ignored",1])");
    EXPECT_TRUE(frame.isObject());
    // callNative also returns void when a call fails, so the void checks above prove little alone.
    // The recorded names show that the calls reached the editor.
    EXPECT_EQ(calls, (std::vector<juce::String> { "textEntry", "textEntry", "textEntry", "keyboard", "waveform" }));
}

TEST_F(EditorCalls, TextEntryReachesTheHostKeyboard)
{
    const auto seen = [this] {
        bool active = false;
        MessageThread::instance().run([&] { active = editor->hostKeysSeeTextEntry(); });
        return active;
    };
    EXPECT_FALSE(seen());
    // The expected values alternate, starting from false, so a report that was ignored would leave
    // the old value and fail. Numbers count by truth, and a missing argument counts as false.
    const std::vector<std::pair<std::string, bool>> reports {
        { "[true]", true }, { "[false]", false }, { "[1]", true }, { "[]", false }, { "[true]", true }, { "[0]", false },
    };
    for (const auto& [params, expected] : reports) {
        call("textEntry", params);
        EXPECT_EQ(seen(), expected) << params;
    }
}

TEST_F(EditorCalls, ClosingTheEditorReleasesHeldPageKeysAndOpenGestures)
{
    // No matching "off" is ever sent, so the note can end only through closing the editor.
    call("keyboard", R"(["on",60,0.8])");
    render();
    ASSERT_EQ(activeNotes().size(), 1);

    // Counts gesture ends only; the two empty overrides are there because the listener interface
    // requires them.
    struct Gestures : juce::AudioProcessorListener {
        int ended = 0;
        void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int) override { ++ended; }
    } host;
    processor->addListener(&host);
    // Opened without an "end" from the page, so the single end counted below has to come from
    // closing the editor.
    call("instrument", R"(["begin","motion"])");

    closeEditor();
    render();
    EXPECT_EQ(activeNotes().size(), 0);
    EXPECT_EQ(host.ended, 1);
    // The listener lives on this stack frame while the processor lasts until TearDown, so it must
    // be removed before the test returns.
    processor->removeListener(&host);
}

TEST_F(EditorCalls, PresetLibraryFallsBackOnMissingArguments)
{
    auto reply = call("presetLibrary", R"(["list"])");
    EXPECT_EQ(reply["entries"].size(), 0); // no folder yet
    EXPECT_EQ(reply["error"], juce::var(""));
    EXPECT_EQ(reply["state"]["preset"], juce::var(36));

    // A save without a name is no error and writes nothing; even the presets folder stays
    // uncreated.
    reply = call("presetLibrary", R"(["save"])");
    EXPECT_EQ(reply["entries"].size(), 0);
    EXPECT_EQ(reply["error"], juce::var(""));
    EXPECT_FALSE(presets().exists());

    // The name is trimmed before it is stored: " Night Pad " is listed as "Night Pad".
    reply = call("presetLibrary", R"(["save"," Night Pad ",false])");
    EXPECT_EQ(reply["error"], juce::var(""));
    EXPECT_EQ(reply["entries"].size(), 1);
    EXPECT_EQ(reply["entries"][0], juce::var("Night Pad"));
    EXPECT_EQ(reply["state"]["userPresetName"], juce::var("Night Pad"));

    // A missing replace flag counts as false, so the existing preset is kept; the 1 in the next
    // call counts as true.
    reply = call("presetLibrary", R"(["save","Night Pad"])");
    EXPECT_EQ(reply["error"], juce::var("A preset with this name already exists. Choose Replace to overwrite it."));
    reply = call("presetLibrary", R"(["save","Night Pad",1])");
    EXPECT_EQ(reply["error"], juce::var(""));

    reply = call("presetLibrary", R"(["save","a,b",true])");
    // The literal is split after \x93 because a hex escape takes in all hex digits that follow,
    // and would otherwise swallow the 6 and 4 of "64".
    EXPECT_EQ(reply["error"], juce::var(utf8("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation.")));
    // A lone surrogate half, as JSON.stringify writes one: stored, it could
    // never be loaded again.
    reply = call("presetLibrary", R"(["save","Pad \ud800",false])");
    EXPECT_EQ(reply["error"], juce::var(utf8("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation.")));
    EXPECT_EQ(reply["entries"].size(), 1);
    // A number is taken as its text, and "12345" is listed ahead of "Night Pad".
    reply = call("presetLibrary", R"(["save",12345])");
    ASSERT_EQ(reply["entries"].size(), 2);
    EXPECT_EQ(reply["entries"][0], juce::var("12345"));
    EXPECT_EQ(reply["entries"][1], juce::var("Night Pad"));

    reply = call("presetLibrary", R"(["load","Missing"])");
    EXPECT_EQ(reply["error"], juce::var("No preset with this name exists."));
    // Loading does not trim as saving does, so the leading space makes the name invalid rather
    // than merely missing.
    reply = call("presetLibrary", R"(["load"," Night Pad"])");
    EXPECT_EQ(reply["error"], juce::var("Invalid preset name."));
    reply = call("presetLibrary", R"(["load"])");
    EXPECT_EQ(reply["error"], juce::var(""));
    // Actions are case-sensitive too; an unknown one gives no error.
    reply = call("presetLibrary", R"(["LOAD","Night Pad"])");
    EXPECT_EQ(reply["error"], juce::var(""));
    reply = call("presetLibrary", "[]");
    EXPECT_EQ(reply["entries"].size(), 2);

}

TEST_F(EditorCalls, ImportDialogAnswersAtOnceAndAlertsOnFailure)
{
    const auto reply = call("instrument", R"(["load"])");
    EXPECT_EQ(reply["preset"], juce::var(36)); // the state before the dialog closes
    ASSERT_EQ(dialogs.choosers.size(), 1u);
    EXPECT_EQ(dialogs.choosers[0].title, "Load instrument preset");
    EXPECT_EQ(dialogs.choosers[0].initial, presets());
    EXPECT_EQ(dialogs.choosers[0].flags, 5);

    // Cancelled: nothing happens.
    answer(0, juce::File());
    EXPECT_TRUE(dialogs.alerts.empty());

    // A file of 2 MB.
    call("instrument", R"(["load"])");
    const auto big = home.getChildFile("big.preset");
    juce::MemoryBlock twoMegabytes(2 * 1024 * 1024, true);
    ASSERT_TRUE(big.replaceWithData(twoMegabytes.getData(), twoMegabytes.getSize()));
    // Index 1, since the cancelled dialog keeps its place in the list.
    answer(1, big);
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0], std::make_pair(juce::String("Preset import"), juce::String("Not a valid Sorvane preset (maximum 1 MB).")));

    // A good file from anywhere, of any name.
    const auto good = unnamedPresetFile("my, odd name.preset");
    call("instrument", R"(["load"])");
    answer(2, good);
    // Still the one alert from the oversized file, so this import raised none.
    EXPECT_EQ(dialogs.alerts.size(), 1u);
    // The name comes from the file name without its extension. Its comma is accepted here,
    // although saving under a name with a comma is refused.
    EXPECT_EQ(call("instrument", R"(["state"])")["userPresetName"], juce::var("my, odd name"));
}

TEST_F(EditorCalls, ALaterDialogOrAClosedEditorDropsTheEarlierAnswer)
{
    const auto good = unnamedPresetFile("Good.preset");

    call("instrument", R"(["load"])");
    call("instrument", R"(["load"])");
    // Answers the first dialog after the second has replaced it. Had the import gone ahead, the
    // name would now be "Good".
    answer(0, good);
    EXPECT_EQ(call("instrument", R"(["state"])")["userPresetName"], juce::var(""));

    // Copied so that the second dialog, which is still current, can be answered after its editor
    // has been deleted.
    auto last = dialogs.choosers[1].done;
    closeEditor();
    MessageThread::instance().run([&] { last(good); });
    EXPECT_EQ(processor->userPresetName(), "");
}

TEST_F(EditorCalls, ExportWritesThePresetExtensionAndAsksBeforeReplacingAnotherFile)
{
    call("instrument", R"(["save"])");
    ASSERT_EQ(dialogs.choosers.size(), 1u);
    EXPECT_EQ(dialogs.choosers[0].title, "Save instrument preset");
    EXPECT_EQ(dialogs.choosers[0].initial, presets().getChildFile("Halvorin.preset"));
    EXPECT_EQ(dialogs.choosers[0].flags, 134);

    const auto folder = home.getChildFile("Exports");
    ASSERT_TRUE(folder.createDirectory().wasOk());
    // The chosen extension is replaced, so Bass.txt is written as Bass.preset, and the preset
    // takes the name "Bass".
    answer(0, folder.getChildFile("Bass.txt"));
    EXPECT_TRUE(folder.getChildFile("Bass.preset").existsAsFile());
    EXPECT_FALSE(folder.getChildFile("Bass.txt").exists());
    EXPECT_EQ(processor->userPresetName(), "Bass");
    EXPECT_TRUE(dialogs.questions.empty());

    // Bass.txt again: Bass.preset exists and is not what the dialog confirmed.
    juce::MemoryBlock before;
    folder.getChildFile("Bass.preset").loadFileAsData(before);
    // Changes the state so that a rewritten file differs from before; the byte comparisons below
    // depend on it.
    processor->command({ "set", "motion", 80 });
    auto bytes = [&] {
        juce::MemoryBlock now;
        folder.getChildFile("Bass.preset").loadFileAsData(now);
        return now;
    };
    dialogs.answers = { false };
    call("instrument", R"(["save"])");
    answer(1, folder.getChildFile("Bass.txt"));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    // The answer was no, so the file keeps its old contents.
    EXPECT_EQ(bytes(), before);

    dialogs.answers = { true };
    call("instrument", R"(["save"])");
    answer(2, folder.getChildFile("Bass.txt"));
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_NE(bytes(), before);
    EXPECT_EQ(processor->userPresetName(), "Bass");

    // Bass.preset chosen by name: the dialog has asked already.
    call("instrument", R"(["save"])");
    answer(3, folder.getChildFile("Bass.preset"));
    // Still two questions: the chosen path is the very file that gets written, so no further one
    // is asked.
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(dialogs.alerts.empty());

    // A name the rule refuses writes nothing and says why.
    call("instrument", R"(["save"])");
    answer(4, folder.getChildFile("a,b.preset"));
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].first, "Preset export");
    EXPECT_EQ(dialogs.alerts[0].second, utf8("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation."));
    EXPECT_FALSE(folder.getChildFile("a,b.preset").exists());
    EXPECT_FALSE(presets().exists()); // neither dialog creates the presets folder
}
