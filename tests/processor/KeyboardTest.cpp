/*
 * Checks the way of a page key to the audio side and back. A keyboardCommand queues a note or
 * raises the release generation, the next processed block turns that into holds, and
 * keyboardSnapshot reports the keys for the page to draw. The tests therefore look at the queue
 * before a block runs and at the holds after it. MIDI keys enter through the block itself and are
 * counted in the same total of holds.
 */
#include <vector>

#include "ProcessorTestUtil.h"

using namespace sorvane::test;

namespace {

using Message = juce::MidiMessage;

struct Key {
    int note;
    float velocity;
};

// Copies one named list out of a snapshot. A property that is absent or not an array gives an
// empty vector, the same as an empty list.
std::vector<Key> keys(const juce::var& snapshot, const char* list) {
    std::vector<Key> out;
    if (const auto* array = snapshot[list].getArray())
        for (const auto& item : *array)
            out.push_back({static_cast<int>(item["note"]), static_cast<float>(item["velocity"])});
    return out;
}

// The velocity the page's "on" queues, read back from the queue.
int queuedVelocity(const juce::Array<juce::var>& command) {
    // No block is run on this processor, so nothing drains the queue and the note stays in the
    // first slot of the buffer.
    PrototypeProcessor p;
    p.keyboardCommand(command);
    // No case expects -1, so a command that queues nothing, or more than one note, fails the
    // comparison.
    if (ProcessorTestAccess::editorNoteFifo(p).getNumReady() != 1)
        return -1;
    return ProcessorTestAccess::editorNoteBuffer(p)[0].velocity;
}

} // namespace

// The page sends velocity as a fraction of 127: 0.5 gives 63.5, queued as 64, and 3.0 is capped at
// 127. The floor is 1 because 0 is what an "off" queues; a very soft "on" must not turn into a
// release. An "off" ignores the velocity it is given, here 0.9.
TEST(PageKeyboard, VelocityOfTheOnCommand) {
    const struct {
        const char* name;
        juce::Array<juce::var> command;
        int velocity;
    } cases[] = {
        {"half", args("on", 60, 0.5), 64},
        {"zero", args("on", 60, 0.0), 1},
        {"tiny", args("on", 60, 0.001), 1},
        {"full", args("on", 60, 1.0), 127},
        {"above full", args("on", 60, 3.0), 127},
        {"absent", args("on", 60), 102},
        {"note as text", args("on", "61", 0.5), 64},
        {"off", args("off", 60, 0.9), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(queuedVelocity(c.command), c.velocity);
    }
}

// The notes -1 and 128 lie just outside the MIDI range of 0 to 127. Words are matched exactly, so
// "On" is as unknown as "press".
TEST(PageKeyboard, CommandsThatDoNothing) {
    const struct {
        const char* name;
        juce::Array<juce::var> command;
    } cases[] = {
        {"no arguments", args()},     {"note 128", args("on", 128)},  {"note -1", args("on", -1)},
        {"off without a note", args("off")}, {"unknown word", args("press", 60)}, {"letter case", args("On", 60)},
        {"the page's poll", args("state")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeProcessor p;
        // A command can act through the queue or through this generation, so both are compared
        // with their values from before it.
        const int release = ProcessorTestAccess::releaseGeneration(p).load();
        p.keyboardCommand(c.command);
        EXPECT_EQ(ProcessorTestAccess::editorNoteFifo(p).getNumReady(), 0);
        EXPECT_EQ(ProcessorTestAccess::releaseGeneration(p).load(), release);
        EXPECT_TRUE(p.keyboardSnapshot().hasProperty("activeNotes"));
    }
}

TEST(PageKeyboard, PageKeysDoNotStackMidiKeysDo) {
    auto p = preparedProcessor();
    p->keyboardCommand(args("on", 60));
    p->keyboardCommand(args("on", 60));
    runBlock(*p, 64);
    // The second "on" for a page key that is already down adds nothing.
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 1);
    EXPECT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 1);

    // The same MIDI key struck twice counts twice: one page hold plus two makes three.
    runBlock(*p, 64, midiOf({{Message::noteOn(1, 62, juce::uint8(90)), 0}, {Message::noteOn(1, 62, juce::uint8(90)), 5}}));
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 3);
    // The first note-off takes away one of the two holds, so key 62 is still listed. It disappears
    // with the second.
    runBlock(*p, 64, midiOf({{Message::noteOff(1, 62), 0}}));
    EXPECT_EQ(keys(p->keyboardSnapshot(), "externalNotes").size(), 1u);
    runBlock(*p, 64, midiOf({{Message::noteOff(1, 62), 0}}));
    EXPECT_TRUE(keys(p->keyboardSnapshot(), "externalNotes").empty());
}

TEST(PageKeyboard, FullQueueReleasesEveryPageNote) {
    auto p = preparedProcessor();
    p->keyboardCommand(args("on", 40));
    runBlock(*p, 64);
    ASSERT_EQ(ProcessorTestAccess::totalHolds(*p), 1);

    const int release = ProcessorTestAccess::releaseGeneration(*p).load();
    // No block runs in this loop, so every command stays queued. Even i sends "on" and odd i
    // "off", which makes 511 entries, all for key 60.
    for (int i = 0; i < 511; ++i)
        p->keyboardCommand(args(i % 2 ? "off" : "on", 60));
    EXPECT_EQ(ProcessorTestAccess::editorNoteFifo(*p).getNumReady(), 511);
    EXPECT_EQ(ProcessorTestAccess::releaseGeneration(*p).load(), release);
    p->keyboardCommand(args("on", 72));  // the 512th finds the queue full
    EXPECT_EQ(ProcessorTestAccess::editorNoteFifo(*p).getNumReady(), 511);
    // The note that found no room is not queued. The generation rises by one instead, so a lost
    // "off" cannot leave a key hanging.
    EXPECT_EQ(ProcessorTestAccess::releaseGeneration(*p).load(), release + 1);

    runBlock(*p, 64);
    // Note 40, held since before the queue filled up, is released too.
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);  // everything queued before the release is dropped
    EXPECT_EQ(ProcessorTestAccess::editorNoteFifo(*p).getNumReady(), 0);
}

TEST(PageKeyboard, ReleaseThenOnPlaysOnlyTheNewNote) {
    auto p = preparedProcessor();
    p->keyboardCommand(args("on", 60));
    runBlock(*p, 64);
    // Release and the new "on" are both waiting when the block starts. The block has to end note
    // 60 and still play 62, so it must tell notes queued after the release from those before it.
    p->keyboardCommand(args("release"));
    p->keyboardCommand(args("on", 62));
    runBlock(*p, 64);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 1);
    const auto active = keys(p->keyboardSnapshot(), "activeNotes");
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].note, 62);
}

TEST(PageKeyboard, SnapshotShowsPageKeysOnlyOnceTheAudioThreadPlayedThem) {
    auto p = preparedProcessor();
    p->keyboardCommand(args("on", 64, 1.0));
    // The note is queued but no block has run, so the page does not show it yet.
    EXPECT_TRUE(keys(p->keyboardSnapshot(), "activeNotes").empty());
    runBlock(*p, 64);
    auto active = keys(p->keyboardSnapshot(), "activeNotes");
    ASSERT_EQ(active.size(), 1u);
    // Full velocity comes back as 127 / 127 = 1.
    EXPECT_FLOAT_EQ(active[0].velocity, 1.0f);
    p->keyboardCommand(args("off", 64));  // gone at once, without a block
    EXPECT_TRUE(keys(p->keyboardSnapshot(), "activeNotes").empty());
}

TEST(PageKeyboard, AttacksAreReportedOncePerSnapshot) {
    auto p = preparedProcessor();
    // Takes whatever is pending, so that the next snapshot reports only the attacks below.
    p->keyboardSnapshot();
    // Key 50 is struck twice within one block, on two channels. The snapshot merges both into one
    // entry for the key, whose sequence counts 2 attacks and whose velocity is that of the later
    // one, 127 / 127 = 1.
    runBlock(*p, 64, midiOf({{Message::noteOn(1, 50, juce::uint8(64)), 0},
                             {Message::noteOff(1, 50), 10},
                             {Message::noteOn(2, 50, juce::uint8(127)), 20}}));
    const auto first = p->keyboardSnapshot();
    const auto* attacks = first["attacks"].getArray();
    ASSERT_NE(attacks, nullptr);
    ASSERT_EQ(attacks->size(), 1);
    EXPECT_EQ(static_cast<int>((*attacks)[0]["note"]), 50);
    EXPECT_EQ(static_cast<int>((*attacks)[0]["sequence"]), 2);
    EXPECT_FLOAT_EQ(static_cast<float>((*attacks)[0]["velocity"]), 1.0f);
    EXPECT_EQ(p->keyboardSnapshot()["attacks"].getArray()->size(), 0);

    const int generation = first["generation"];
    // Controller 123 is all notes off. Besides emptying the list it moves the generation on by
    // one.
    runBlock(*p, 64, midiOf({{Message::controllerEvent(1, 123, 0), 0}}));
    const auto cleared = p->keyboardSnapshot();
    EXPECT_TRUE(keys(cleared, "activeNotes").empty());
    EXPECT_EQ(static_cast<int>(cleared["generation"]), generation + 1);
}

TEST(PageKeyboard, HoldLimitRefusesThe257thNote) {
    auto p = preparedProcessor();
    juce::MidiBuffer midi;
    // Every note differs in channel or key, so none is a repeat: i = 0 to 127 fill channel 1, 128
    // to 255 fill channel 2, and i = 256 is channel 3, key 0.
    for (int i = 0; i < 257; ++i)
        midi.addEvent(Message::noteOn(1 + i / 128, i % 128, juce::uint8(80)), 0);
    runBlock(*p, 64, midi);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 256);
    // The refused note (channel 3, key 0) is neither held nor shown.
    runBlock(*p, 64, midiOf({{Message::noteOff(3, 0), 0}}));
    // The note-off for the refused note finds no hold of its own and must not take away another
    // one.
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 256);
}

TEST(PageKeyboard, ClosingTheEditorReleasesPageNotes) {
    auto p = preparedProcessor();
    p->keyboardCommand(args("on", 60));
    runBlock(*p, 64);
    // The release only takes effect in the next block, hence the block before the check.
    p->releaseEditorNotes();
    runBlock(*p, 64);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
}
