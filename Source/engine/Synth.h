#pragma once
#include "engine/Modulation.h"
#include "engine/Settings.h"
#include "engine/Voice.h"

namespace tarnwick {

// The sixteen-voice engine: allocation and stealing, the POLY, MONO and
// LEGATO modes, the sustain pedal, the engine-wide LFOs and the global
// modulation pass. render adds into the caller's buffers and then scales
// them by the master gain.
class Synth {
public:
    static constexpr int kVoices = 16;
    static constexpr int kHeldMax = 64;
    static constexpr int kControlBlock = 32;

    struct HeldNote {
        int note = 0;
        float velocity = 0.0f;
    };

    Synth();
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void resetVoices();
    void noteOn(int note, float velocity, int channel) noexcept;
    void noteOff(int note, int channel, bool allowSustain) noexcept;
    void polyAftertouch(int note, float value) noexcept;
    void sustain(bool down) noexcept;
    void allNotesOff() noexcept;
    void hardKill() noexcept;
    void render(float* left, float* right, int n) noexcept;

    void startVoice(Voice& v, int note, float velocity, int channel) noexcept;
    Voice* findFree() noexcept;
    Voice& steal() noexcept;
    void controlUpdate(int n) noexcept;
    // One control block of the active voices, at most Voice::kMaxBlock samples.
    void renderVoices(float* left, float* right, int n) noexcept;

    Globals globals;
    double sampleRate = 48000.0;
    Voice voicePool[kVoices];
    LFO lfos[3];
    HeldNote heldNotes[kHeldMax];
    float notePressure[128] = {};
    int heldCount = 0;
    float globalMod[mod::kNumDestinations] = {};
    float lastNote = -1.0f;
    bool pedalDown = false;
    int lastVoiceMode = 0;

    // The voice modes, numbered as the settings number them.
    enum Mode : int { kPoly = 0, kMono = 1, kLegato = 2 };

private:
    // The settings and engine-wide modulation of the last control block and
    // their generation, which changes whenever either does (Voice::update).
    Globals generationGlobals;
    float generationMod[mod::kNumDestinations] = {};
    unsigned generation = 0;
    // The matrix routes of generationGlobals: the engine-wide and the voices'.
    ModRoutes globalRoutes;
    ModRoutes voiceRoutes;

    // The voice mode of the settings; a value outside the list acts as POLY.
    int voiceMode() const noexcept;
    void noteOffVoice(Voice& v, bool allowSustain) noexcept;
    void armPending(Voice& v, int note, float velocity, int channel) noexcept;
    float glideFrom() const noexcept;
};

} // namespace tarnwick
