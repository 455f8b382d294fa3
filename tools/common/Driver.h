#pragma once
#include "engine/FXRack.h"
#include "engine/Settings.h"
#include "engine/Synth.h"

namespace tarnwick {
namespace headless {

// Flushes denormal numbers to zero on the current thread while alive, as
// the instrument's audio callback does; restores the previous mode after.
class DenormalGuard {
public:
    DenormalGuard() noexcept;
    ~DenormalGuard();
    DenormalGuard(const DenormalGuard&) = delete;
    DenormalGuard& operator=(const DenormalGuard&) = delete;

private:
    unsigned saved = 0;
};

// Drives one Synth the way the instrument does: the engine runs at twice the
// host rate; the host signal is rendered in chunks of at most 16 host
// samples, each one control block of at most 32 engine samples; before each
// chunk the whole settings record is rewritten from the current sound,
// keeping the four live controller fields; controller events arrive in MIDI
// units. The output stays at the engine rate.
class Driver {
public:
    static constexpr int kChunk = 16;  // host samples per chunk

    explicit Driver(Synth& s) noexcept : synth(s) {}

    // Engine at twice the host rate; forgets all notes and live controllers.
    // May allocate (voice preparation).
    void prepare(double hostRate);
    // The sound every chunk is rewritten from. pbRange is the pitch-bend
    // range in semitones.
    void setSound(const Globals& g, const FXRack::Params& fxParams, float pbRange) noexcept;
    // Switches to another sound as the instrument does: new settings, then
    // the voices are reset, keeping the live controller fields.
    void changeSound(const Globals& g, const FXRack::Params& fxParams, float pbRange);

    // Events, applied between chunks. Velocities and controller values are
    // 0..127; the bend position is -1..1.
    void noteOn(int note, int velocity) noexcept;
    void noteOff(int note) noexcept;
    void controller(int number, int value) noexcept;
    void pitchBend(float position) noexcept;
    void channelPressure(int value) noexcept;
    void polyPressure(int note, int value) noexcept;
    void panic() noexcept;

    // One chunk of hostSamples (1..16) host samples: fills 2 * hostSamples
    // engine-rate samples of left and right (overwritten, not added).
    void renderChunk(float* left, float* right, int hostSamples) noexcept;
    // Any number of host samples, split into chunks.
    void render(float* left, float* right, int hostSamples) noexcept;

    double hostRate() const noexcept { return host; }
    double engineRate() const noexcept { return 2.0 * host; }
    // Effect settings of the last chunk, offsets filled from the global
    // modulation.
    const FXRack::Params& effectParams() const noexcept { return fx; }

    Synth& synth;

private:
    void rewriteGlobals() noexcept;

    Globals sound;
    FXRack::Params fxSound;
    FXRack::Params fx;
    float bendRange = 2.0f;
    float bendPosition = 0.0f;
    double host = 48000.0;
};

} // namespace headless
} // namespace tarnwick
