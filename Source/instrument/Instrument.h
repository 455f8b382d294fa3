#pragma once
#include <array>
#include <vector>

#include "instrument/Advanced.h"
#include "engine/Arp.h"
#include "engine/FXRack.h"
#include "bank/Patch.h"
#include "engine/Synth.h"

namespace halvorin {

// One held or pedal-held key, in arrival order.
struct HeldNote {
    int note = 0;
    float velocity = 0.0f;  // 0..1
    bool down = false;      // the key is still down; false: only the pedal holds it
    float pressure = 0.0f;  // polyphonic aftertouch 0..1
    int source = 0;         // 1..16 MIDI channel, 17 the page keyboard
};

// The playing instrument: the voice engine and the effects rack at twice the
// host rate, decimated to the host rate, with the sound switch fade, the
// smoothed output level, a DC blocker, the tempo auto-pan, the sound's gain,
// a peak limiter and the note-ending gate. It drives the engine from the
// sounding bank entry, six knob values and the advanced controls, and keeps
// its own list of held keys for the pedal, the arpeggiator and re-striking
// notes after a sound change.
//
// Everything but prepare runs on the audio thread and allocates nothing.
class Instrument {
public:
    friend struct InstrumentTestAccess;  // the test programs' and benchmarks' view of the state

    static constexpr int kChunk = 16;        // host samples per control chunk
    static constexpr int kTaps = 47;         // half-band decimator length
    static constexpr int kLatency = 11;      // host samples of delay through the decimator
    static constexpr int kHeldMax = 256;
    static constexpr int kPageSource = 17;   // the page keyboard's source number (sources count from 1)

    struct DcBlocker {
        float x1 = 0.0f;
        float y1 = 0.0f;
        float r = 0.9995f;
    };

    Instrument();
    // Plays from the given sounds instead of the bank (which must not be
    // empty and must outlive the instrument); used by the renderer and tests.
    explicit Instrument(const std::vector<Patch>& sounds);
    ~Instrument();
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;

    // Set-up for a host sample rate; restarts every state. May allocate. A
    // rate the engine cannot run at twice of (not finite, not positive, out
    // of range) is taken as the nearest one it can.
    void prepare(double sampleRate);
    // Overwrites numSamples samples of both channels with the output.
    void render(float* left, float* right, int numSamples) noexcept;

    // The six knobs (motion, texture, color, space, glideAmount, output, each
    // 0..100), the glide switch and the host tempo; once per audio block.
    void setControls(const std::array<float, 6>& values, bool glide, double tempo) noexcept;
    void ensureStarted() noexcept;
    // Output knob law: 0 is silence, 25 is -30 dB, 50 unity, 100 +6 dB.
    static float outputLevel(float output) noexcept;
    // Notes, pedal, arpeggiator keys, voices, signal path and gate to rest.
    void hardReset() noexcept;
    // Restarts the rack, the decimator history, the DC blockers and the limiter.
    void clearSignalPath() noexcept;

    // Program switching and loudness compensation.
    void request(int program) noexcept;
    void switchSource() noexcept;
    float macroCompensation() const noexcept;

    // Per-chunk settings and the note-ending gate.
    void configure(int numSamples) noexcept;
    void setReleaseBehavior(bool natural, float ms) noexcept;
    void updateGate() noexcept;

    // Intake of the 66 advanced values.
    void setAdvanced(const advanced::Values& values) noexcept;

    // Held notes, sustain and arpeggiator routing. Sources 1..16 are MIDI
    // channels, 17 the page keyboard.
    void noteOn(int note, float velocity, int source) noexcept;
    void noteOff(int note, int source, bool sustainable) noexcept;
    void sustain(bool down) noexcept;
    void allNotesOff() noexcept;
    void rerouteHeld(bool on) noexcept;

    // Live controllers from MIDI: polyphonic pressure (every held entry of the
    // key and the voices), and reset-all-controllers.
    void polyPressure(int note, float pressure) noexcept;
    void resetControllers() noexcept;
    // Channel-wide live controllers: the modulation wheel and channel pressure
    // 0..1, the pitch bend in semitones. Kept across sound changes.
    void setModWheel(float value) noexcept;
    void setChannelPressure(float value) noexcept;
    void setPitchBend(float semitones) noexcept;
    // Measurements only: the peak limiters (the instrument's and the rack's)
    // and the DC blocker can be switched off to look at the level and the DC
    // a sound itself produces. Both are on after construction.
    void setLimitersOn(bool on) noexcept;
    void setDcBlockerOn(bool on) noexcept;
    // The bank entry that sounds (entry 0 before the first request).
    const Patch& currentPatch() const noexcept;
    const std::vector<Patch>& sounds() const noexcept;

    // Two stages of the render chain, public so that they can be measured
    // alone. decimate turns 2 * hostSamples samples of the engine's buffers
    // into hostSamples output samples; limit applies the peak limiter
    // (instant attack, 50 ms release, ceiling 0.95, clip at 1.2) to one
    // output sample.
    void decimate(int hostSamples, float* left, float* right) noexcept;
    void limit(float& left, float& right) noexcept;

private:
    tarnwick::Synth synth;
    tarnwick::FXRack fx;
    double hostRate = 48000.0;
    double bpm = 120.0;
    std::array<float, 6> controls{50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
    std::array<float, 6> targets{50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
    float engineLeft[2 * kChunk] = {};
    float engineRight[2 * kChunk] = {};
    tarnwick::FXRack::Params fxParams;
    float taps[kTaps] = {};
    // Last 47 engine-rate samples, each written twice (at p and p + 47) so
    // that the newest 47 always lie in one run.
    float historyLeft[2 * kTaps] = {};
    float historyRight[2 * kTaps] = {};
    int historyPos = 0;
    tarnwick::Arp arp;
    std::vector<tarnwick::Arp::Event> arpEvents;
    bool arpEnabled = false;
    float limiterRelease = 0.001f;
    float limiterEnvelope = 0.0f;
    DcBlocker dcLeft;
    DcBlocker dcRight;
    bool glideOn = false;
    bool switchPending = false;
    bool started = false;
    HeldNote held[kHeldMax] = {};
    int heldCount = 0;
    bool sustainDown = false;
    int program = -1;
    int requestedProgram = 0;
    float panPhase = 0.0f;
    float levelGain = 0.0f;
    float fade = 1.0f;
    float levelCoefficient = 0.0f;
    advanced::Values currentAdvanced = advanced::defaults();
    advanced::Values targetAdvanced = advanced::defaults();
    advanced::Values pendingAdvanced = advanced::defaults();
    bool structuralPending = false;
    bool naturalTail = false;
    bool gateIdle = true;
    float gateMs = 30.0f;
    float gate = 0.0f;
    float gateFrom = 0.0f;
    float gateTo = 0.0f;
    double gateProgress = 1.0;
    int gateLength = 0;
    // Off only in measurements that look at the level before the limiter.
    bool limiterOn = true;
    // Off only in measurements of the DC a sound itself produces.
    bool dcBlockerOn = true;

    const std::vector<Patch>* patches = nullptr;  // null: the bank

    void snapControls() noexcept;
    void removeHeld(int index) noexcept;
    bool heldDown(int note) const noexcept;
    void gateAtRest() noexcept;
    void dcAndLimiterAtRest() noexcept;
};

inline void Instrument::setModWheel(float value) noexcept { synth.globals.modWheel = value; }
inline void Instrument::setChannelPressure(float value) noexcept { synth.globals.pressure = value; }
inline void Instrument::setPitchBend(float semitones) noexcept { synth.globals.pitchBend = semitones; }
inline void Instrument::setLimitersOn(bool on) noexcept {
    limiterOn = on;
    fx.limiterOn = on;
}
inline void Instrument::setDcBlockerOn(bool on) noexcept { dcBlockerOn = on; }

} // namespace halvorin
