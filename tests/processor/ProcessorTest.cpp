/*
 * Runs a whole processor block by block and checks what it tells the host, how it follows tempo
 * and MIDI, and that its audio callback neither allocates nor locks. A test feeds events at sample
 * positions through runBlock, then compares the audio with the processor's own state: holds,
 * generations, the meter and the instrument inside. Page commands and flags set between blocks are
 * picked up by the next block, so the order of commands, blocks and checks matters throughout.
 */
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

#include "AllocCounter.h"
#include "bank/Bank.h"
#include "LockCounter.h"
#include "ProcessorTestUtil.h"

using namespace sorvane::test;

namespace {

using Message = juce::MidiMessage;

// Gives the same answer for every block. Without a tempo it still returns a position, only one
// with no bpm in it, which is a different case from having no play head.
class FixedPlayHead : public juce::AudioPlayHead {
public:
    explicit FixedPlayHead(std::optional<double> tempo) : tempo(tempo) {}
    juce::Optional<PositionInfo> getPosition() const override {
        PositionInfo info;
        if (tempo)
            info.setBpm(*tempo);
        return info;
    }

private:
    std::optional<double> tempo;
};

// The largest absolute sample of one channel over the whole buffer.
float peak(const juce::AudioBuffer<float>& b, int channel) {
    return b.getMagnitude(channel, 0, b.getNumSamples());
}

bool allFinite(const juce::AudioBuffer<float>& b) {
    for (int c = 0; c < b.getNumChannels(); ++c)
        for (int i = 0; i < b.getNumSamples(); ++i)
            if (!std::isfinite(b.getSample(c, i)))
                return false;
    return true;
}

} // namespace

TEST(ProcessorFrame, IdentityBusesLatencyAndTail) {
    PrototypeProcessor p;
    EXPECT_EQ(p.getName(), "Halvorin Sorvane");
    EXPECT_EQ(p.getBusCount(true), 0);
    ASSERT_EQ(p.getBusCount(false), 1);
    EXPECT_EQ(p.getBus(false, 0)->getName(), "Output");
    EXPECT_EQ(p.getBus(false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    // Latency is given in samples at the host's rate. The same 11 is expected again after a
    // preparation at 44100 Hz.
    EXPECT_EQ(p.getLatencySamples(), 11);
    EXPECT_DOUBLE_EQ(p.getTailLengthSeconds(), 30.0);
    EXPECT_TRUE(p.acceptsMidi());
    EXPECT_FALSE(p.producesMidi());
    EXPECT_FALSE(p.isMidiEffect());

    juce::AudioProcessor::BusesLayout layout;
    layout.outputBuses.add(juce::AudioChannelSet::stereo());
    EXPECT_TRUE(p.checkBusesLayoutSupported(layout));
    // The one output bus is changed in place and then removed: mono is refused, and so is a layout
    // with no output.
    layout.outputBuses.getReference(0) = juce::AudioChannelSet::mono();
    EXPECT_FALSE(p.checkBusesLayoutSupported(layout));
    layout.outputBuses.clear();
    EXPECT_FALSE(p.checkBusesLayoutSupported(layout));
}

TEST(ProcessorFrame, ChordGivesFiniteAudibleStereo) {
    auto p = preparedProcessor();
    auto first = runBlock(*p, 256,
                          midiOf({{Message::noteOn(1, 60, juce::uint8(100)), 0},
                                  {Message::noteOn(1, 64, juce::uint8(100)), 0},
                                  {Message::noteOn(1, 67, juce::uint8(100)), 0}}));
    float left = peak(first, 0), right = peak(first, 1);
    // Forty more blocks are 10240 samples, time for the chord to build up. The peaks are kept
    // across blocks, so no single block has to be loud.
    for (int i = 0; i < 40; ++i) {
        const auto b = runBlock(*p, 256);
        // Checked apart from the peaks, because std::max keeps its first value when the second is
        // NaN and would hide it.
        ASSERT_TRUE(allFinite(b));
        left = std::max(left, peak(b, 0));
        right = std::max(right, peak(b, 1));
    }
    EXPECT_GT(left, 0.01f);
    EXPECT_GT(right, 0.01f);
    // A little room above full scale is allowed for three notes at once.
    EXPECT_LE(std::max(left, right), 1.2f);
    EXPECT_GT(ProcessorTestAccess::meter(*p).load(), 0.0f);
}

TEST(ProcessorFrame, OneChannelIsSilentAndKeepsQueuedPageNotes) {
    auto p = preparedProcessor();
    p->keyboardCommand(args("on", 60));
    // The last argument is the channel count. With one channel the block is silent and its MIDI
    // note is dropped, but the page note stays in the queue.
    auto mono = runBlock(*p, 256, midiOf({{Message::noteOn(1, 64, juce::uint8(100)), 0}}), 1);
    EXPECT_EQ(peak(mono, 0), 0.0f);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
    EXPECT_EQ(ProcessorTestAccess::editorNoteFifo(*p).getNumReady(), 1);

    auto wide = runBlock(*p, 256, {}, 4);
    // One hold is the page note alone; the MIDI note 64 from the mono block does not come back.
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 1);
    for (int i = 0; i < 20; ++i)
        wide = runBlock(*p, 256, {}, 4);
    EXPECT_GT(peak(wide, 0), 0.0f);
    // Only the first two channels carry sound; the extra ones are cleared.
    EXPECT_EQ(peak(wide, 2), 0.0f);
    EXPECT_EQ(peak(wide, 3), 0.0f);
}

TEST(ProcessorFrame, TempoFromThePlayHead) {
    // A finite tempo is limited to 20 to 400, so 10 becomes 20 and 1000 becomes 400. One that is
    // not finite is treated as missing: infinity gives 120, not 400.
    const struct {
        const char* name;
        bool hasHead;
        std::optional<double> tempo;
        double expected;
    } cases[] = {
        {"no play head", false, std::nullopt, 120.0},
        {"no tempo in the position", true, std::nullopt, 120.0},
        {"in range", true, 93.5, 93.5},
        {"too slow", true, 10.0, 20.0},
        {"too fast", true, 1000.0, 400.0},
        {"not a number", true, std::numeric_limits<double>::quiet_NaN(), 120.0},
        {"infinite", true, std::numeric_limits<double>::infinity(), 120.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = preparedProcessor();
        FixedPlayHead head(c.tempo);
        p->setPlayHead(c.hasHead ? &head : nullptr);
        runBlock(*p, 64);
        EXPECT_DOUBLE_EQ(ProcessorTestAccess::bpm(*p), c.expected);
        // The tempo must also reach the instrument, not just the processor's own field.
        EXPECT_DOUBLE_EQ(InstrumentTestAccess::bpm(ProcessorTestAccess::instrument(*p)), c.expected);
        // The head is declared after the processor and so destroyed first; the pointer to it is
        // cleared before that.
        p->setPlayHead(nullptr);
    }
}

TEST(ProcessorMidi, PitchBendUsesTheSoundingProgramsRange) {
    auto p = preparedProcessor();
    runBlock(*p, 64);
    const float range = ProcessorTestAccess::instrument(*p).currentPatch().pbRange;
    // The wheel rests at 8192 and the bend is (position - 8192) / 8192 of the range: 12288 gives
    // 4096 / 8192 = 0.5. The top position 16383 gives 8191 / 8192, so it stays just below the full
    // range while 0 reaches it exactly.
    const struct {
        int position;
        float semitones;
    } cases[] = {{8192, 0.0f}, {0, -range}, {16383, range * 8191.0f / 8192.0f}, {12288, range * 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Sent on channel 5, since the bend applies whatever the channel.
        runBlock(*p, 64, midiOf({{Message::pitchWheel(5, c.position), 10}}));
        EXPECT_FLOAT_EQ(InstrumentTestAccess::synth(ProcessorTestAccess::instrument(*p)).globals.pitchBend, c.semitones);
    }
}

TEST(ProcessorMidi, ControllersAndPressure) {
    auto p = preparedProcessor();
    // Held by reference, so each check below reads the values the latest block left.
    auto& live = InstrumentTestAccess::synth(ProcessorTestAccess::instrument(*p)).globals;
    // The controllers come in on channels 1 to 4 and all act on the same instrument. The note
    // comes first, so that the aftertouch at sample 5 finds it held.
    runBlock(*p, 64,
             midiOf({{Message::noteOn(1, 60, juce::uint8(100)), 0},
                     {Message::controllerEvent(1, 1, 127), 1},
                     {Message::channelPressureChange(2, 64), 2},
                     {Message::pitchWheel(3, 0), 3},
                     {Message::controllerEvent(4, 64, 100), 4},
                     {Message::aftertouchChange(1, 60, 127), 5}}));
    EXPECT_FLOAT_EQ(live.modWheel, 1.0f);
    EXPECT_FLOAT_EQ(live.pressure, 64.0f / 127.0f);
    EXPECT_LT(live.pitchBend, 0.0f);
    EXPECT_TRUE(InstrumentTestAccess::sustainDown(ProcessorTestAccess::instrument(*p)));
    ASSERT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 1);
    // Aftertouch for key 60 goes to that note's own pressure, 127 / 127 = 1, and leaves the
    // channel pressure of 64 / 127 alone.
    EXPECT_FLOAT_EQ(InstrumentTestAccess::held(ProcessorTestAccess::instrument(*p))[0].pressure, 1.0f);

    // 121: controllers and pedal back to rest, the note keeps sounding.
    runBlock(*p, 64, midiOf({{Message::controllerEvent(9, 121, 0), 0}}));
    // The reset arrived on channel 9 and still clears what the other channels set.
    EXPECT_EQ(live.modWheel, 0.0f);
    EXPECT_EQ(live.pressure, 0.0f);
    EXPECT_EQ(live.pitchBend, 0.0f);
    EXPECT_FALSE(InstrumentTestAccess::sustainDown(ProcessorTestAccess::instrument(*p)));
    ASSERT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 1);
    EXPECT_EQ(InstrumentTestAccess::held(ProcessorTestAccess::instrument(*p))[0].pressure, 0.0f);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 1);

    // Program changes and other controllers are ignored.
    const int program = p->getCurrentProgram();
    runBlock(*p, 64, midiOf({{Message::programChange(1, 19), 0}, {Message::controllerEvent(1, 122, 0), 0}}));
    EXPECT_EQ(p->getCurrentProgram(), program);
    EXPECT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 1);
}

TEST(ProcessorMidi, AllNotesOffReleasesAndAllSoundOffCuts) {
    // In MIDI, 123 is all notes off and 120 is all sound off. Both end the holds; they differ in
    // whether the notes may fade out.
    const struct {
        int controller;
        bool silentAtOnce;
    } cases[] = {{123, false}, {120, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        auto p = preparedProcessor();
        runBlock(*p, 256, midiOf({{Message::noteOn(1, 60, juce::uint8(110)), 0},
                                  {Message::noteOn(2, 64, juce::uint8(90)), 0}}));
        // Lets the notes sound for a while, so that there is a tail to fade or cut.
        runFor(*p, 0.3);
        const int generation = ProcessorTestAccess::trackingGeneration(*p).load();
        const auto after = runBlock(*p, 256, midiOf({{Message::controllerEvent(1, c.controller, 0), 0}}));
        EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
        EXPECT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 0);
        // One message on channel 1 ends the notes of channels 1 and 2 together and counts as a
        // single step.
        EXPECT_EQ(ProcessorTestAccess::trackingGeneration(*p).load(), generation + 1);
        // A cut is judged on this following block, which must be exactly silent. A release is
        // judged on the block with the message, where the fading notes must still be heard.
        const auto next = runBlock(*p, 256);
        if (c.silentAtOnce)
            EXPECT_EQ(peak(next, 0) + peak(next, 1), 0.0f);
        else
            EXPECT_GT(peak(after, 0), 0.0f);
    }
}

// Events are handled at their sample positions: one before the render point
// acts there, one beyond the block after the whole block.
TEST(ProcessorMidi, EventsBehindAndBeyondTheRenderPoint) {
    // The block has 256 samples, so position 500 lies beyond it. That note must leave this block
    // silent and yet be held when the call returns.
    const struct {
        const char* name;
        int position;
        int firstSoundAtOrAfter;
        bool soundsInBlock;
    } cases[] = {
        {"at the start", 0, 0, true},
        {"in the middle", 100, 100, true},
        {"beyond the block", 500, 256, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = preparedProcessor();
        const auto b = runBlock(*p, 256, midiOf({{Message::noteOn(1, 72, juce::uint8(127)), c.position}}));
        // Stays -1 if both channels are zero throughout; otherwise it is the first sample where
        // either is not.
        int first = -1;
        for (int i = 0; i < 256 && first < 0; ++i)
            if (b.getSample(0, i) != 0.0f || b.getSample(1, i) != 0.0f)
                first = i;
        // The sound may start later than the event, because of latency and attack, but never
        // before it.
        if (c.soundsInBlock)
            EXPECT_GE(first, c.firstSoundAtOrAfter);
        else
            EXPECT_EQ(first, -1);
        EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 1);
    }
    // Two events at one position act in buffer order: on then off leaves no hold.
    auto p = preparedProcessor();
    // The last event is a note-on with velocity 0 for key 62, which was not held. It counts as a
    // note-off and must not create a hold.
    runBlock(*p, 256, midiOf({{Message::noteOn(1, 60, juce::uint8(100)), 50},
                              {Message::noteOff(1, 60), 50},
                              {Message::noteOn(1, 62, juce::uint8(0)), 60}}));
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
}

TEST(ProcessorMidi, NoteOnWithVelocityZeroReleases) {
    auto p = preparedProcessor();
    runBlock(*p, 64, midiOf({{Message::noteOn(3, 60, juce::uint8(100)), 0}}));
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 1);
    // Same channel and key as the note above, so this message releases it.
    runBlock(*p, 64, midiOf({{Message::noteOn(3, 60, juce::uint8(0)), 0}}));
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
}

TEST(ProcessorFrame, ResetAndPreparationClearTheMeterAndTracking) {
    auto p = preparedProcessor();
    runBlock(*p, 256, midiOf({{Message::noteOn(1, 60, juce::uint8(120)), 0}}));
    runFor(*p, 0.1);
    EXPECT_GT(ProcessorTestAccess::meter(*p).load(), 0.0f);
    const int release = ProcessorTestAccess::releaseGeneration(*p).load();
    p->reset();
    EXPECT_EQ(ProcessorTestAccess::meter(*p).load(), 0.0f);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
    // Raising the release generation makes the next block drop page notes queued before the reset.
    EXPECT_EQ(ProcessorTestAccess::releaseGeneration(*p).load(), release + 1);
    EXPECT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 0);

    runBlock(*p, 256, midiOf({{Message::noteOn(1, 60, juce::uint8(120)), 0}}));
    // Prepared again at another rate with a note still held, so the cleared hold and meter come
    // from the preparation and not from a release.
    p->prepareToPlay(44100.0, 512);
    EXPECT_EQ(ProcessorTestAccess::meter(*p).load(), 0.0f);
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
    EXPECT_DOUBLE_EQ(InstrumentTestAccess::hostRate(ProcessorTestAccess::instrument(*p)), 44100.0);
    EXPECT_EQ(p->getLatencySamples(), 11);
}

// The lock count sees the framework's locks and the standard library's.
TEST(ProcessorFrame, LockCountSeesLocks) {
    juce::CriticalSection section;
    std::mutex mutex;
    // The guard starts once both mutexes exist, so only the two locks below are counted.
    LockGuard locks;
    {
        const juce::ScopedLock lock(section);
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
    }
    // One lock from each library; unlocking is not counted. Without this test a count of zero
    // elsewhere could simply mean that the wrappers are not linked in.
    EXPECT_EQ(locks.count(), 2u);
}

// The audio callback allocates nothing and takes no lock, whatever the
// block carries.
TEST(ProcessorFrame, AudioCallbackNeitherAllocatesNorLocks) {
    auto p = preparedProcessor(512);
    juce::AudioBuffer<float> buffer(2, 512);
    juce::MidiBuffer midi;
    midi.ensureSize(4096);
    // One block with a page note runs before the counting starts, so work done only by the first
    // block is left out of the measurement.
    p->keyboardCommand(args("on", 48, 0.7));
    runBlock(*p, 512);

    for (int round = 0; round < 8; ++round) {
        midi.clear();
        // A new channel and key each round, from channel 1, key 60 to channel 8, key 67, so notes
        // pile up until a round ends them.
        midi.addEvent(Message::noteOn(1 + round, 60 + round, juce::uint8(100)), 10);
        midi.addEvent(Message::controllerEvent(1, 1, 64), 20);
        midi.addEvent(Message::pitchWheel(1, 9000), 30);
        midi.addEvent(Message::aftertouchChange(1, 60, 50), 40);
        midi.addEvent(Message::channelPressureChange(1, 30), 50);
        // The pedal goes down in even rounds and up in odd ones.
        midi.addEvent(Message::controllerEvent(1, 64, round % 2 ? 0 : 127), 60);
        if (round == 5)
            midi.addEvent(Message::controllerEvent(1, 123, 0), 70);
        if (round == 6)
            midi.addEvent(Message::controllerEvent(1, 120, 0), 70);
        if (round == 3)
            p->setCurrentProgram(19);  // a sound switch with notes held
        // Sets the flag directly, so that the reset is left for processBlock to carry out under
        // the guards.
        if (round == 4)
            ProcessorTestAccess::resetPending(*p).store(true);
        // A page note waits in the queue in each round, so reading the queue is part of what is
        // measured.
        p->keyboardCommand(args("on", 70 + round));

        // The guards start only after the events and commands are prepared, as those steps may
        // allocate. processBlock is called directly because runBlock returns a buffer of its own.
        AllocGuard allocations;
        LockGuard locks;
        p->processBlock(buffer, midi);
        EXPECT_EQ(allocations.count(), 0u) << "round " << round;
        EXPECT_EQ(locks.count(), 0u) << "round " << round;
    }
}

TEST(ProcessorFrame, AProgramSelectedWhileStoppedSoundsAtTheNextPreparation) {
    PrototypeProcessor p;
    // Selected before any preparation and with no block run, so only prepareToPlay can bring the
    // program to the instrument.
    p.setCurrentProgram(19);
    p.prepareToPlay(kRate, 256);
    EXPECT_EQ(InstrumentTestAccess::program(ProcessorTestAccess::instrument(p)), 19);
}

TEST(ProcessorFrame, WaveformFrameForThePage) {
    auto p = preparedProcessor();
    // No note has been played, so the frame must say so.
    const auto silent = p->waveformSnapshot();
    EXPECT_FALSE(static_cast<bool>(silent["playing"]));

    runBlock(*p, 256, midiOf({{Message::noteOn(1, 69, juce::uint8(120)), 0}}));
    runFor(*p, 0.1);
    const auto frame = p->waveformSnapshot();
    auto* object = frame.getDynamicObject();
    ASSERT_NE(object, nullptr);
    // The loop below compares by index, so the order of the nine names is checked as well as their
    // presence.
    const char* keys[] = {"sequence", "time", "playing", "sampleRate", "peak", "level", "triggered", "left", "right"};
    const auto& properties = object->getProperties();
    ASSERT_EQ(properties.size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(properties.getName(i).toString(), keys[i]);
    EXPECT_TRUE(static_cast<bool>(frame["playing"]));
    EXPECT_DOUBLE_EQ(static_cast<double>(frame["sampleRate"]), kRate);
    EXPECT_GT(static_cast<double>(frame["peak"]), 0.0);
    EXPECT_GT(static_cast<double>(frame["sequence"]), 0.0);
    // Each side has 512 samples while the blocks have 256, so a frame spans more than one block.
    ASSERT_EQ(frame["left"].size(), 512);
    ASSERT_EQ(frame["right"].size(), 512);

    p->releaseResources();  // the capture takes nothing until the next preparation
    // Runs a block after the release to show that the capture stays idle even when audio is still
    // asked for.
    runBlock(*p, 256);
    EXPECT_FALSE(static_cast<bool>(p->waveformSnapshot()["playing"]));
}
