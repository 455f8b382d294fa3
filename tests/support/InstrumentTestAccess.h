#pragma once

#include "instrument/Instrument.h"

namespace halvorin {

// The test programs' and benchmarks' view of an instrument's state: each
// accessor gives the named member of the instrument it is handed, const
// when the instrument is.
struct InstrumentTestAccess {
    template <class I> static auto& synth(I& i) noexcept { return i.synth; }
    template <class I> static auto& fx(I& i) noexcept { return i.fx; }
    template <class I> static auto& hostRate(I& i) noexcept { return i.hostRate; }
    template <class I> static auto& bpm(I& i) noexcept { return i.bpm; }
    template <class I> static auto& controls(I& i) noexcept { return i.controls; }
    template <class I> static auto& targets(I& i) noexcept { return i.targets; }
    template <class I> static auto& engineLeft(I& i) noexcept { return i.engineLeft; }
    template <class I> static auto& engineRight(I& i) noexcept { return i.engineRight; }
    template <class I> static auto& fxParams(I& i) noexcept { return i.fxParams; }
    template <class I> static auto& taps(I& i) noexcept { return i.taps; }
    template <class I> static auto& historyLeft(I& i) noexcept { return i.historyLeft; }
    template <class I> static auto& historyRight(I& i) noexcept { return i.historyRight; }
    template <class I> static auto& historyPos(I& i) noexcept { return i.historyPos; }
    template <class I> static auto& arp(I& i) noexcept { return i.arp; }
    template <class I> static auto& arpEvents(I& i) noexcept { return i.arpEvents; }
    template <class I> static auto& arpEnabled(I& i) noexcept { return i.arpEnabled; }
    template <class I> static auto& limiterRelease(I& i) noexcept { return i.limiterRelease; }
    template <class I> static auto& limiterEnvelope(I& i) noexcept { return i.limiterEnvelope; }
    template <class I> static auto& dcLeft(I& i) noexcept { return i.dcLeft; }
    template <class I> static auto& dcRight(I& i) noexcept { return i.dcRight; }
    template <class I> static auto& glideOn(I& i) noexcept { return i.glideOn; }
    template <class I> static auto& switchPending(I& i) noexcept { return i.switchPending; }
    template <class I> static auto& started(I& i) noexcept { return i.started; }
    template <class I> static auto& held(I& i) noexcept { return i.held; }
    template <class I> static auto& heldCount(I& i) noexcept { return i.heldCount; }
    template <class I> static auto& sustainDown(I& i) noexcept { return i.sustainDown; }
    template <class I> static auto& program(I& i) noexcept { return i.program; }
    template <class I> static auto& requestedProgram(I& i) noexcept { return i.requestedProgram; }
    template <class I> static auto& panPhase(I& i) noexcept { return i.panPhase; }
    template <class I> static auto& levelGain(I& i) noexcept { return i.levelGain; }
    template <class I> static auto& fade(I& i) noexcept { return i.fade; }
    template <class I> static auto& levelCoefficient(I& i) noexcept { return i.levelCoefficient; }
    template <class I> static auto& currentAdvanced(I& i) noexcept { return i.currentAdvanced; }
    template <class I> static auto& targetAdvanced(I& i) noexcept { return i.targetAdvanced; }
    template <class I> static auto& pendingAdvanced(I& i) noexcept { return i.pendingAdvanced; }
    template <class I> static auto& structuralPending(I& i) noexcept { return i.structuralPending; }
    template <class I> static auto& naturalTail(I& i) noexcept { return i.naturalTail; }
    template <class I> static auto& gateIdle(I& i) noexcept { return i.gateIdle; }
    template <class I> static auto& gateMs(I& i) noexcept { return i.gateMs; }
    template <class I> static auto& gate(I& i) noexcept { return i.gate; }
    template <class I> static auto& gateFrom(I& i) noexcept { return i.gateFrom; }
    template <class I> static auto& gateTo(I& i) noexcept { return i.gateTo; }
    template <class I> static auto& gateProgress(I& i) noexcept { return i.gateProgress; }
    template <class I> static auto& gateLength(I& i) noexcept { return i.gateLength; }
    template <class I> static auto& limiterOn(I& i) noexcept { return i.limiterOn; }
    template <class I> static auto& dcBlockerOn(I& i) noexcept { return i.dcBlockerOn; }
};

} // namespace halvorin

using halvorin::InstrumentTestAccess;
