/*
 * Feeds MIDI-style events and blocks of host samples to one synth, which runs at twice the host
 * rate. Events write straight into the synth or its globals, while the chosen sound waits in the
 * driver and is copied over those globals at the start of each non-empty chunk. A plain sound
 * change therefore reaches the synth with the next chunk or preparation, without a voice reset.
 * The effects are not run here: each chunk only leaves their settings ready to be read.
 */
#include "common/Driver.h"

#include <algorithm>

#if defined(__SSE__) || defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#define TARNWICK_HAS_MXCSR 1
#endif

namespace tarnwick {
namespace headless {

DenormalGuard::DenormalGuard() noexcept {
#ifdef TARNWICK_HAS_MXCSR
    saved = _mm_getcsr();
    // The OR keeps the other control bits, such as rounding mode and exception masks, as they
    // were.
    _mm_setcsr(saved | 0x8040u);  // flush-to-zero and denormals-are-zero
#endif
}

DenormalGuard::~DenormalGuard() {
#ifdef TARNWICK_HAS_MXCSR
    _mm_setcsr(saved);
#endif
}

void Driver::prepare(double hostRate) {
    host = clampSampleRate(hostRate);
    synth.sampleRate = 2.0 * host;
    rewriteGlobals();
    synth.resetVoices();
    bendPosition = 0.0f;
}

void Driver::setSound(const Globals& g, const FXRack::Params& fxParams, float pbRange) noexcept {
    sound = g;
    fxSound = fxParams;
    bendRange = pbRange;
}

void Driver::changeSound(const Globals& g, const FXRack::Params& fxParams, float pbRange) {
    setSound(g, fxParams, pbRange);
    const Globals live = synth.globals;
    rewriteGlobals();
    synth.resetVoices();
    synth.globals.modWheel = live.modWheel;
    synth.globals.pressure = live.pressure;
    // Recomputed from the wheel position because the range may have changed: at position 0.5, a
    // range of 2 gives 1 semitone and a range of 12 gives 6.
    synth.globals.pitchBend = bendPosition * bendRange;
}

// Assigning the whole record would wipe the live fields, so they are saved first; whatever the
// stored sound holds in them is ignored. The bend is kept in semitones, so a new range from
// setSound alone waits for the next bend event.
void Driver::rewriteGlobals() noexcept {
    Globals& g = synth.globals;
    const float wheel = g.modWheel;
    const float pressure = g.pressure;
    const float bend = g.pitchBend;
    const bool pedal = g.sustain;
    g = sound;
    g.modWheel = wheel;
    g.pressure = pressure;
    g.pitchBend = bend;
    g.sustain = pedal;
}

void Driver::noteOn(int note, int velocity) noexcept {
    if (velocity <= 0) {
        noteOff(note);
        return;
    }
    synth.noteOn(note, static_cast<float>(velocity) / 127.0f, 0);
}

void Driver::noteOff(int note) noexcept {
    synth.noteOff(note, 0, true);
}

void Driver::controller(int number, int value) noexcept {
    const float v = static_cast<float>(std::clamp(value, 0, 127)) / 127.0f;
    switch (number) {
    case 1:
        synth.globals.modWheel = v;
        break;
    case 64:
        // Tests the raw value: 63 lifts the pedal, 64 presses it.
        synth.sustain(value >= 64);
        break;
    case 120:
        synth.hardKill();
        break;
    case 121:
        for (int k = 0; k < 128; ++k) synth.polyAftertouch(k, 0.0f);
        synth.sustain(false);
        // Cleared along with the semitone value, or a later changeSound would bring the old bend
        // back.
        bendPosition = 0.0f;
        synth.globals.pitchBend = 0.0f;
        synth.globals.modWheel = 0.0f;
        synth.globals.pressure = 0.0f;
        break;
    case 123:
        synth.allNotesOff();
        break;
    default:
        break;
    }
}

void Driver::pitchBend(float position) noexcept {
    bendPosition = clampf(position, -1.0f, 1.0f);
    synth.globals.pitchBend = bendPosition * bendRange;
}

void Driver::channelPressure(int value) noexcept {
    synth.globals.pressure = static_cast<float>(std::clamp(value, 0, 127)) / 127.0f;
}

void Driver::polyPressure(int note, int value) noexcept {
    synth.polyAftertouch(note, static_cast<float>(std::clamp(value, 0, 127)) / 127.0f);
}

void Driver::panic() noexcept {
    synth.hardKill();
}

void Driver::renderChunk(float* left, float* right, int hostSamples) noexcept {
    // A count of 0 or less returns with buffers and effect settings untouched; one above 16 is cut
    // to 16, giving 32 engine samples.
    const int n = 2 * std::clamp(hostSamples, 0, kChunk);
    if (n == 0) return;

    // 1. The whole settings record from the current sound, live fields kept.
    rewriteGlobals();

    // 2. (Arpeggiator events of the chunk are applied here, at its start.)

    // 3. Voices: exactly one control block.
    std::fill(left, left + n, 0.0f);
    std::fill(right, right + n, 0.0f);
    synth.render(left, right, n);

    // 4. Effect settings with the global modulation offsets; the effects
    //    rack processes the chunk from these.
    fx = fxSound;
    fx.delayMixOffset = synth.globalMod[mod::kDstDelayMix];
    fx.reverbMixOffset = synth.globalMod[mod::kDstReverbMix];
    fx.driveOffset = synth.globalMod[mod::kDstDrive];
    fx.modDepthOffset = synth.globalMod[mod::kDstModFxDepth];
    fx.modRateOffset = synth.globalMod[mod::kDstModFxRate];
    fx.reverbSizeOffset = synth.globalMod[mod::kDstReverbSize];
}

void Driver::render(float* left, float* right, int hostSamples) noexcept {
    // 40 host samples become chunks of 16, 16 and 8, written from offsets 0, 32 and 64, so each
    // buffer needs room for 80 floats.
    for (int done = 0; done < hostSamples; done += kChunk) {
        const int h = std::min(kChunk, hostSamples - done);
        renderChunk(left + 2 * done, right + 2 * done, h);
    }
}

} // namespace headless
} // namespace tarnwick
