// Note routing from the sixteen MIDI channels and the page keyboard, the
// page's lock-free note queue, and the key picture the page reads.
#include <algorithm>
#include <cmath>

#include "plugin/Processor.h"

namespace {

// The note cells are single values, each read and written whole. The generation counters below use
// the default, stronger order instead, because they tie several cells together.
constexpr auto relaxed = std::memory_order_relaxed;

// One row of kKeys cells per source, so note 60 of source 2 is at 2 * kKeys + 60. Nothing is
// checked here; routeNote tests both ranges first.
constexpr std::size_t slot(int source, int note) noexcept {
    return static_cast<std::size_t>(source * PrototypeProcessor::kKeys + note);
}

juce::var noteObject(int note, std::uint8_t velocity) {
    auto* object = new juce::DynamicObject();
    object->setProperty("note", note);
    object->setProperty("velocity", static_cast<float>(velocity) / 127.0f);
    return juce::var(object);
}

// The page's 0..1 velocity on the MIDI scale: rounded to nearest (ties to
// even), limited to 1..127.
int pageVelocity(float v) noexcept {
    float scaled = v * 127.0f;
    // std::clamp lets NaN through and converting it to an integer is undefined, so it becomes 0
    // and ends as 1. A normal 0.8 gives 101.6, hence 102.
    if (std::isnan(scaled))
        scaled = 0.0f;
    return static_cast<int>(std::nearbyint(std::clamp(scaled, 1.0f, 127.0f)));
}

} // namespace

// Counts holds per source and note: a velocity above 0 adds one, anything else takes one away.
// Sources below kPageSource are the outside ones.
void PrototypeProcessor::routeNote(int source, int note, int velocity) noexcept {
    if (source < 0 || source >= kSources || note < 0 || note >= kKeys)
        return;
    auto& holds = noteHolds[slot(source, note)];
    if (velocity > 0) {
        // The total runs over all sources and notes. At the limit a strike is dropped before any
        // state has changed.
        if (totalHolds >= kMaxHolds)
            return;
        if (source == kPageSource && holds.load(relaxed) != 0)
            return;  // a page key already down is not struck again
        holds.store(static_cast<std::uint16_t>(holds.load(relaxed) + 1), relaxed);
        ++totalHolds;
        noteVelocities[slot(source, note)].store(static_cast<std::uint8_t>(velocity), relaxed);
        instrument.noteOn(note, static_cast<float>(velocity) / 127.0f, instrumentSource(source));
        if (source != kPageSource) {
            // The low byte is the last velocity, the bits above it count strikes, so even a repeat
            // at the same velocity changes the word. Count 3 at velocity 100 (0x0364) struck at 90
            // becomes count 4 at 90 (0x045a).
            const std::uint32_t word = externalAttack[static_cast<std::size_t>(note)].load(relaxed);
            externalAttack[static_cast<std::size_t>(note)].store(
                ((word & ~0xffu) + 256u) | static_cast<std::uint32_t>(velocity), relaxed);
        }
    } else if (holds.load(relaxed) != 0) {
        // Reached only with a hold present, so the count cannot wrap below zero. Of two holds the
        // first release leaves one, and the velocity stays until the last is gone.
        const auto remaining = static_cast<std::uint16_t>(holds.load(relaxed) - 1);
        holds.store(remaining, relaxed);
        --totalHolds;
        instrument.noteOff(note, instrumentSource(source), source != kPageSource);
        if (remaining == 0)
            noteVelocities[slot(source, note)].store(0, relaxed);
    }
    updateVisibleNote(note);
}

// Looks at every source again, because a release can uncover a quieter hold: with channels at 100
// and 60, letting go of the first must show 60.
void PrototypeProcessor::updateVisibleNote(int note) noexcept {
    std::uint8_t loudest = 0;
    for (int s = 0; s < kPageSource; ++s)
        if (noteHolds[slot(s, note)].load(relaxed) != 0)
            loudest = std::max(loudest, noteVelocities[slot(s, note)].load(relaxed));
    externalVelocity[static_cast<std::size_t>(note)].store(loudest, relaxed);
    const bool pageHolds = noteHolds[slot(kPageSource, note)].load(relaxed) != 0;
    editorVelocity[static_cast<std::size_t>(note)].store(
        pageHolds ? noteVelocities[slot(kPageSource, note)].load(relaxed) : std::uint8_t{0}, relaxed);
}

void PrototypeProcessor::processEditorNotes() noexcept {
    // Read once, so that the sweep, the queued notes and the number published at the end all refer
    // to the same release request.
    const int generation = releaseGeneration.load();
    if (generation != handledReleaseGeneration) {
        for (int note = 0; note < kKeys; ++note)
            while (noteHolds[slot(kPageSource, note)].load(relaxed) != 0)
                routeNote(kPageSource, note, 0);
        handledReleaseGeneration = generation;
    }

    int start1 = 0, size1 = 0, start2 = 0, size2 = 0;
    editorNoteFifo.prepareToRead(editorNoteFifo.getNumReady(), start1, size1, start2, size2);
    auto play = [&](int start, int size) {
        for (int i = start; i < start + size; ++i) {
            const EditorNote& event = editorNoteBuffer[static_cast<std::size_t>(i)];
            // A note queued before the release request carries an older number and is skipped;
            // otherwise it would sound after everything was let go. Its place in the queue is
            // freed all the same.
            if (event.releaseGeneration == generation)
                routeNote(kPageSource, event.note, event.velocity);
        }
    };
    play(start1, size1);
    play(start2, size2);
    editorNoteFifo.finishedRead(size1 + size2);
    // Published last: a reader that sees this number also sees the velocities left by the sweep
    // and the queued notes.
    visibleReleaseGeneration.store(generation);
}

// Resets the bookkeeping only; the instrument gets no note-offs from here.
void PrototypeProcessor::clearNoteTracking() noexcept {
    for (auto& holds : noteHolds)
        holds.store(0, relaxed);
    for (auto& velocity : noteVelocities)
        velocity.store(0, relaxed);
    for (int note = 0; note < kKeys; ++note) {
        const auto n = static_cast<std::size_t>(note);
        externalVelocity[n].store(0, relaxed);
        editorVelocity[n].store(0, relaxed);
        // The strike count survives and only the velocity goes, so the next strike still gets a
        // number the page has not seen.
        externalAttack[n].store(externalAttack[n].load(relaxed) & ~0xffu, relaxed);
    }
    totalHolds = 0;
    // Raised after the clearing, so that a snapshot which overlapped it can tell.
    trackingGeneration.fetch_add(1);
}

void PrototypeProcessor::releaseEditorNotes() {
    // Only asks; the next processEditorNotes does the releasing.
    releaseGeneration.fetch_add(1);
}

void PrototypeProcessor::keyboardCommand(const juce::Array<juce::var>& args) {
    if (args.isEmpty())
        return;
    const juce::String word = args[0].toString();
    if (word == "release") {
        releaseGeneration.fetch_add(1);
        return;
    }
    const bool on = word == "on";
    if ((!on && word != "off") || args.size() < 2)
        return;
    const int note = static_cast<int>(args[1]);
    if (note < 0 || note >= kKeys)
        return;
    const int velocity = on ? pageVelocity(args.size() > 2 ? static_cast<float>(args[2]) : 0.8f) : 0;
    // Changed at once, ahead of the queue, so the snapshot stops showing a released page key
    // before its release is processed.
    editorKeyDown[static_cast<std::size_t>(note)] = velocity != 0;

    int start1 = 0, size1 = 0, start2 = 0, size2 = 0;
    editorNoteFifo.prepareToWrite(1, start1, size1, start2, size2);
    if (size1 + size2 < 1) {
        releaseGeneration.fetch_add(1);  // queue full: let go of every page note instead
        return;
    }
    // The one free place may lie in either part of the ring buffer. The stamp ties the note to the
    // releases asked for so far.
    editorNoteBuffer[static_cast<std::size_t>(size1 > 0 ? start1 : start2)] = {note, velocity,
                                                                               releaseGeneration.load()};
    editorNoteFifo.finishedWrite(1);
}

juce::var PrototypeProcessor::keyboardSnapshot() const {
    const int generationBefore = trackingGeneration.load();
    // The changes go into a copy, so that attacks in a discarded snapshot are still reported by
    // the next one.
    std::array<std::uint32_t, kKeys> reported = reportedAttack;
    const int requested = releaseGeneration.load();
    const int visible = visibleReleaseGeneration.load();

    juce::Array<juce::var> active, external, attacks;
    for (int note = 0; note < kKeys; ++note) {
        const auto n = static_cast<std::size_t>(note);
        const std::uint32_t attack = externalAttack[n].load(relaxed);
        if (attack != reportedAttack[n]) {
            reported[n] = attack;
            // A changed word without a velocity was cleared meanwhile: it is marked as seen but is
            // no attack. Several strikes since the last snapshot appear as one, with the latest
            // velocity.
            if ((attack & 0xffu) != 0) {
                auto* object = new juce::DynamicObject();
                object->setProperty("note", note);
                object->setProperty("velocity", static_cast<float>(attack & 0xffu) / 127.0f);
                object->setProperty("sequence", static_cast<int>(attack >> 8));
                attacks.add(juce::var(object));
            }
        }
        const std::uint8_t outside = externalVelocity[n].load(relaxed);
        if (outside != 0)
            external.add(noteObject(note, outside));
        // A page key shows only if the latest release request has been processed and the page
        // still holds the key.
        const std::uint8_t page =
            visible == requested && editorKeyDown[n] ? editorVelocity[n].load(relaxed) : std::uint8_t{0};
        if (std::max(outside, page) != 0)
            active.add(noteObject(note, std::max(outside, page)));
    }

    const int generationAfter = trackingGeneration.load();
    // A different number means the tracking was cleared during the reading, so the lists may mix
    // old and new. They go out empty, with the new generation.
    if (generationAfter == generationBefore) {
        reportedAttack = reported;
    } else {
        active.clear();
        external.clear();
        attacks.clear();
    }
    auto* object = new juce::DynamicObject();
    object->setProperty("activeNotes", active);
    object->setProperty("externalNotes", external);
    object->setProperty("attacks", attacks);
    object->setProperty("generation", generationAfter);
    return juce::var(object);
}
