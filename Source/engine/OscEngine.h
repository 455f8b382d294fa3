#pragma once
#include "Rng.h"
#include "Settings.h"

namespace tarnwick {

// One oscillator of a voice: up to seven unison sub-voices of one of twenty
// engines (fifteen wavetables, a two-operator FM pair, a plucked string, a
// modal bank, filtered noise and a self-modulating sine).
//
// Calling pattern: prepare() once (the only call that allocates), noteOn()
// at each note start, update() once per control block (all exponential and
// trigonometric maths happens there), render() once per sample.
class OscEngine {
public:
    static constexpr int kMaxUnison = 7;
    static constexpr int kStringUnison = 3;
    static constexpr int kModalUnison = 2;
    // Per sub-voice arrays hold one padding lane so that the sub-voices run
    // as two groups of four; the padding lane never sounds.
    static constexpr int kLanes = 8;

    // Engine numbers (the schema's engine choice list).
    static constexpr int kClassic = 0;
    static constexpr int kFm2Op = 8;
    static constexpr int kSpectra = 15;
    static constexpr int kString = 16;
    static constexpr int kModal = 17;
    static constexpr int kAir = 18;
    static constexpr int kFeedback = 19;

    struct AirVoice {
        double sampleRate = 48000.0;
        float s1a = 0.0f, s2a = 0.0f;  // band-pass 1 states
        float s1b = 0.0f, s2b = 0.0f;  // band-pass 2 states
        float damping = 1.0f;          // k = 1/Q
        float g1 = 0.0f;
        float g2 = 0.0f;
        float gain = 0.0f;
        bool dual = false;
    };

    struct FeedbackVoice {
        float y1 = 0.0f;
        float y2 = 0.0f;
        float amount = 0.0f;
        float dcState = 0.0f;
        float dcCoef = 0.0f;
    };

    // Resets everything for a sample rate and seeds the generator.
    void prepare(double sampleRate, unsigned seed);
    // A note starts: fresh random phases, or phase 0 for every sub-voice
    // when retrig is set; the models are triggered at the next update.
    void noteOn(bool retrig) noexcept;
    // Control rate, before each block of at most 32 samples.
    void update(const OscParams& p, float frequencyHz, float morphMod, float levelMod,
                float panMod, float detuneModCents, float widthMod, float ratioMod) noexcept;
    // One sample: adds the stereo output to left and right and returns the
    // mono sum of the sub-voices.
    inline float render(float& left, float& right) noexcept;

    double sampleRate = 48000.0;
    Rng rng;
    int engine = 0;
    int table = 0;
    int voices = 1;
    float morph = 0.0f;
    float fmRatio = 1.0f;
    float fmIndex = 0.0f;
    alignas(16) float phase[kLanes] = {};
    alignas(16) float modPhase[kLanes] = {};
    alignas(16) float increment[kLanes] = {};
    int mipLevel[kLanes] = {};
    alignas(16) float gainLeft[kLanes] = {};
    alignas(16) float gainRight[kLanes] = {};
    // STRING and MODAL: the physical models (three strings, two modal banks)
    // join here together with their branches in update() and render().
    AirVoice air[kMaxUnison];
    FeedbackVoice feedback[kMaxUnison];
    bool noteOnPending = false;

    // Per-block values derived by update() for the sample loop.
    enum class Path : int { Wavetable, Fm, String, Modal, Air, Feedback };
    Path path = Path::Wavetable;
    int groups = 1;                                 // lane groups of four in use
    alignas(16) float laneIncrement[kLanes] = {};   // increment, 0 for silent lanes
    alignas(16) float laneModIncrement[kLanes] = {};// modulator increment (FM)
    alignas(16) float gainMono[kLanes] = {};        // (gainLeft + gainRight) / 2
    const float* frameLow[kLanes] = {};             // table level, lower frame
    const float* frameHigh[kLanes] = {};            // table level, upper frame
    float frameMix = 0.0f;                          // weight of the upper frame
    float fmIndexCycles = 0.0f;                     // fmIndex / 2 pi
    alignas(16) float feedbackCycles[kLanes] = {};  // amount / 2 pi / 2 per lane

private:
    float renderWavetable(float& left, float& right) noexcept;
    float renderFm(float& left, float& right) noexcept;
    float renderAir(float& left, float& right) noexcept;
    float renderFeedback(float& left, float& right) noexcept;
};

inline float OscEngine::render(float& left, float& right) noexcept {
    switch (path) {
    case Path::Wavetable: return renderWavetable(left, right);
    case Path::Fm: return renderFm(left, right);
    case Path::Air: return renderAir(left, right);
    case Path::Feedback: return renderFeedback(left, right);
    case Path::String:   // physical model, wired in with the string model
    case Path::Modal:    // physical model, wired in with the modal model
    default: return 0.0f;
    }
}

} // namespace tarnwick
