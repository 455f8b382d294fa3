// The audio thread against the message thread, as a host and the page drive
// them at the same time. Meant for the ThreadSanitizer build, where any
// unsynchronised access between the two fails the run; the release build runs
// it too and checks that the output stays sound.
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "ProcessorTestUtil.h"

using namespace sorvane::test;

namespace {

// Spins until `reached` holds. False only when it has not after a minute,
// which no busy machine takes for a few blocks: a thread has stalled.
template <typename Condition>
bool waitUntil(Condition reached) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

TEST(ProcessorThreads, AudioThreadAgainstStateCommandsAndPrograms) {
    auto p = preparedProcessor(256);
    juce::MemoryBlock saved;
    p->getStateInformation(saved);

    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0};
    std::atomic<bool> finite{true};
    std::thread audio([&] {
        juce::AudioBuffer<float> buffer(2, 256);
        juce::MidiBuffer midi;
        int n = 0;
        while (!stop.load()) {
            midi.clear();
            midi.addEvent(juce::MidiMessage::noteOn(1 + n % 3, 48 + n % 24, juce::uint8(90)), n % 200);
            midi.addEvent(juce::MidiMessage::noteOff(1 + (n + 1) % 3, 48 + (n + 7) % 24), 210);
            if (n % 17 == 0)
                midi.addEvent(juce::MidiMessage::controllerEvent(1, 123, 0), 240);
            {
                const juce::ScopedLock lock(p->getCallbackLock());  // as the wrappers call it
                p->processBlock(buffer, midi);
            }
            for (int c = 0; c < 2; ++c)
                if (!std::isfinite(buffer.getMagnitude(c, 0, 256)))
                    finite.store(false);
            ++n;
            blocks.fetch_add(1);
        }
    });

    const int programs[] = {19, 36, 26, 970};
    bool overlapped = true;
    for (int round = 0; round < 24 && overlapped; ++round) {
        p->keyboardCommand(args(round % 2 ? "off" : "on", 60 + round % 12, 0.7));
        p->keyboardSnapshot();
        p->waveformSnapshot();
        p->command(args("set", "motion", 20.0 + round));
        p->command(args("random"));
        p->snapshot();
        if (round % 4 == 0)
            p->setCurrentProgram(programs[(round / 4) % 4]);
        if (round % 5 == 0)
            p->command(args("undo"));
        juce::MemoryBlock state;
        p->getStateInformation(state);
        const juce::MemoryBlock& restored = round % 3 ? state : saved;
        p->setStateInformation(restored.getData(), static_cast<int>(restored.getSize()));
        if (round % 6 == 0)
            p->command(args("reset"));
        if (round % 8 == 0)
            p->keyboardCommand(args("release"));
        const int seen = blocks.load();
        overlapped = waitUntil([&] { return blocks.load() >= seen + 2; });
    }
    stop.store(true);
    audio.join();
    // Every round above waited for two fresh blocks, so the threads did
    // overlap; what is left to check is what the audio made of it.
    EXPECT_TRUE(overlapped) << "the audio thread stalled";
    EXPECT_TRUE(finite.load());
}

// A third thread saves and restores the state (as hosts do from a thread of
// their own when they save a session or undo) while the page's commands run
// on the message thread and the audio thread renders.
TEST(ProcessorThreads, StateThreadAgainstPageCommandsAndAudio) {
    auto p = preparedProcessor(256);
    p->setCurrentProgram(19);
    juce::MemoryBlock saved;
    p->getStateInformation(saved);

    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0}, states{0};
    std::atomic<bool> finite{true}, readable{true};
    std::thread audio([&] {
        juce::AudioBuffer<float> buffer(2, 256);
        juce::MidiBuffer midi;
        int n = 0;
        while (!stop.load()) {
            midi.clear();
            midi.addEvent(juce::MidiMessage::noteOn(1, 48 + n % 24, juce::uint8(90)), n % 200);
            midi.addEvent(juce::MidiMessage::noteOff(1, 48 + (n + 5) % 24), 220);
            {
                const juce::ScopedLock lock(p->getCallbackLock());
                p->processBlock(buffer, midi);
            }
            for (int c = 0; c < 2; ++c)
                if (!std::isfinite(buffer.getMagnitude(c, 0, 256)))
                    finite.store(false);
            ++n;
            blocks.fetch_add(1);
        }
    });
    std::thread host([&] {
        int n = 0;
        while (!stop.load()) {
            juce::MemoryBlock state;
            p->getStateInformation(state);
            if (state.getSize() == 0)
                readable.store(false);
            const juce::MemoryBlock& restored = n % 2 ? state : saved;
            p->setStateInformation(restored.getData(), static_cast<int>(restored.getSize()));
            ++n;
            states.fetch_add(1);
        }
    });

    bool overlapped = true;
    for (int round = 0; round < 24 && overlapped; ++round) {
        p->command(args("set", "motion", 10.0 + 3 * round));
        p->command(args("set", "texture", 80.0 - 2 * round));
        p->keyboardCommand(args(round % 2 ? "off" : "on", 60 + round % 12, 0.7));
        p->snapshot();
        p->waveformSnapshot();
        if (round % 3 == 0)
            p->command(args("random"));
        if (round % 4 == 0)
            p->command(args("undo"));
        if (round % 6 == 0)
            p->command(args("preset", 26 + round));
        const int seenBlocks = blocks.load(), seenStates = states.load();
        overlapped = waitUntil([&] { return blocks.load() >= seenBlocks + 2 && states.load() >= seenStates + 1; });
    }
    stop.store(true);
    audio.join();
    host.join();
    EXPECT_TRUE(overlapped) << "the audio or the state thread stalled";
    EXPECT_TRUE(finite.load());
    EXPECT_TRUE(readable.load());

    // Whatever state the race left, it saves and restores as itself.
    juce::MemoryBlock last, again;
    p->getStateInformation(last);
    auto fresh = preparedProcessor(256);
    fresh->setStateInformation(last.getData(), static_cast<int>(last.getSize()));
    fresh->getStateInformation(again);
    EXPECT_EQ(again, last);
}
