/*
 * Gives test code direct references into a processor's internal state, so that a test can read or
 * arrange it without going through the public interface. The accessors are static templates over
 * the processor's type, and each returns a plain reference with no copy, lock or check. A test
 * passes in the processor it holds and then works on the member itself. The reference is good only
 * while that processor lives, and access to state shared between threads needs the same care as
 * inside the processor.
 */
#pragma once

#include "plugin/Processor.h"

// The test programs' view of a processor's state: each accessor gives the
// named member of the processor it is handed, const when the processor is.
struct ProcessorTestAccess {
    // The processor's type is a template parameter so that one body serves const and non-const
    // processors, with auto& keeping the constness it finds. Where a member is private, the
    // processor's class must name this struct as a friend for the accessor to compile.
    template <class P> static auto& parameters(P& p) noexcept { return p.parameters; }
    template <class P> static auto& meter(P& p) noexcept { return p.meter; }
    template <class P> static auto& rawParameters(P& p) noexcept { return p.rawParameters; }
    template <class P> static auto& instrument(P& p) noexcept { return p.instrument; }
    template <class P> static auto& capture(P& p) noexcept { return p.capture; }
    template <class P> static auto& preparedRate(P& p) noexcept { return p.preparedRate; }
    template <class P> static auto& rawAdvanced(P& p) noexcept { return p.rawAdvanced; }
    template <class P> static auto& bpm(P& p) noexcept { return p.bpm; }
    template <class P> static auto& undoStack(P& p) noexcept { return p.undoStack; }
    template <class P> static auto& openGestures(P& p) noexcept { return p.openGestures; }
    template <class P> static auto& stateGeneration(P& p) noexcept { return p.stateGeneration; }
    template <class P> static auto& undoGeneration(P& p) noexcept { return p.undoGeneration; }
    template <class P> static auto& resetPending(P& p) noexcept { return p.resetPending; }
    template <class P> static auto& editorNoteFifo(P& p) noexcept { return p.editorNoteFifo; }
    template <class P> static auto& editorNoteBuffer(P& p) noexcept { return p.editorNoteBuffer; }
    template <class P> static auto& releaseGeneration(P& p) noexcept { return p.releaseGeneration; }
    template <class P> static auto& handledReleaseGeneration(P& p) noexcept { return p.handledReleaseGeneration; }
    template <class P> static auto& noteHolds(P& p) noexcept { return p.noteHolds; }
    template <class P> static auto& noteVelocities(P& p) noexcept { return p.noteVelocities; }
    template <class P> static auto& externalVelocity(P& p) noexcept { return p.externalVelocity; }
    template <class P> static auto& editorVelocity(P& p) noexcept { return p.editorVelocity; }
    template <class P> static auto& editorKeyDown(P& p) noexcept { return p.editorKeyDown; }
    template <class P> static auto& visibleReleaseGeneration(P& p) noexcept { return p.visibleReleaseGeneration; }
    template <class P> static auto& externalAttack(P& p) noexcept { return p.externalAttack; }
    template <class P> static auto& reportedAttack(P& p) noexcept { return p.reportedAttack; }
    template <class P> static auto& trackingGeneration(P& p) noexcept { return p.trackingGeneration; }
    template <class P> static auto& totalHolds(P& p) noexcept { return p.totalHolds; }
    template <class P> static auto& random(P& p) noexcept { return p.random; }
};
