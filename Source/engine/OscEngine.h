#pragma once
#include "FastMath.h"
#include "Rng.h"
#include "Settings.h"
#include "models/Modal.h"
#include "models/String.h"

#include <cstdint>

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
    TARNWICK_INLINE float render(float& left, float& right) noexcept;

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
    // STRING and MODAL: one physical model per sub-voice.
    model::String strings[kStringUnison];
    model::Modal modals[kModalUnison];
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
    float feedbackCycles[kMaxUnison] = {};          // amount / 2 pi / 2 per sub-voice

private:
    TARNWICK_INLINE float renderWavetable(float& left, float& right) noexcept;
    TARNWICK_INLINE float renderFm(float& left, float& right) noexcept;
    inline float renderString(float& left, float& right) noexcept;
    inline float renderModal(float& left, float& right) noexcept;
    inline float renderAir(float& left, float& right) noexcept;
    inline float renderFeedback(float& left, float& right) noexcept;
};

TARNWICK_INLINE float OscEngine::render(float& left, float& right) noexcept {
    switch (path) {
    case Path::Wavetable: return renderWavetable(left, right);
    case Path::Fm: return renderFm(left, right);
    case Path::Air: return renderAir(left, right);
    case Path::Feedback: return renderFeedback(left, right);
    case Path::String: return renderString(left, right);
    case Path::Modal: return renderModal(left, right);
    default: return 0.0f;
    }
}

// Sub-voices run in groups of four lanes; lanes at or above `voices` have
// zero increment and zero gain, so they neither move nor sound.
TARNWICK_INLINE float OscEngine::renderWavetable(float& left, float& right) noexcept {
    using namespace fastmath;
    F4 accL = splat(0.0f), accR = splat(0.0f), accM = splat(0.0f);
    const F4 scale = splat(2048.0f);
    const F4 w = splat(frameMix);
    for (int g = 0; g < groups; ++g) {
        const int base = g * 4;
        const F4 ph = load4(phase + base);
        alignas(16) std::int32_t j[4];
        F4 r;
        split(ph * scale, j, r);
        const float* lo0 = frameLow[base] + j[0];
        const float* lo1 = frameLow[base + 1] + j[1];
        const float* lo2 = frameLow[base + 2] + j[2];
        const float* lo3 = frameLow[base + 3] + j[3];
        const float* hi0 = frameHigh[base] + j[0];
        const float* hi1 = frameHigh[base + 1] + j[1];
        const float* hi2 = frameHigh[base + 2] + j[2];
        const float* hi3 = frameHigh[base + 3] + j[3];
        const F4 la = make4(lo0[0], lo1[0], lo2[0], lo3[0]);
        const F4 lb = make4(hi0[0], hi1[0], hi2[0], hi3[0]);
        const F4 lower = la + (make4(lo0[1], lo1[1], lo2[1], lo3[1]) - la) * r;
        const F4 upper = lb + (make4(hi0[1], hi1[1], hi2[1], hi3[1]) - lb) * r;
        const F4 y = lower + (upper - lower) * w;
        store4(phase + base, wrapOnce(ph + load4(laneIncrement + base)));
        accL = accL + load4(gainLeft + base) * y;
        accR = accR + load4(gainRight + base) * y;
        accM = accM + load4(gainMono + base) * y;
    }
    left += sum(accL);
    right += sum(accR);
    return sum(accM);
}

TARNWICK_INLINE float OscEngine::renderFm(float& left, float& right) noexcept {
    using namespace fastmath;
    F4 accL = splat(0.0f), accR = splat(0.0f), accM = splat(0.0f);
    const F4 index = splat(fmIndexCycles);
    for (int g = 0; g < groups; ++g) {
        const int base = g * 4;
        const F4 ph = load4(phase + base);
        const F4 mp = load4(modPhase + base);
        const F4 y = sin2pi(index * sin2pi(mp) + ph);
        store4(phase + base, wrapOnce(ph + load4(laneIncrement + base)));
        store4(modPhase + base, dropWhole(mp + load4(laneModIncrement + base)));
        accL = accL + load4(gainLeft + base) * y;
        accR = accR + load4(gainRight + base) * y;
        accM = accM + load4(gainMono + base) * y;
    }
    left += sum(accL);
    right += sum(accR);
    return sum(accM);
}

inline float OscEngine::renderString(float& left, float& right) noexcept {
    float sumL = 0.0f, sumR = 0.0f, sumM = 0.0f;
    for (int i = 0; i < voices; ++i) {
        const float y = strings[i].tick();
        sumL += gainLeft[i] * y;
        sumR += gainRight[i] * y;
        sumM += gainMono[i] * y;
    }
    left += sumL;
    right += sumR;
    return sumM;
}

inline float OscEngine::renderModal(float& left, float& right) noexcept {
    float sumL = 0.0f, sumR = 0.0f, sumM = 0.0f;
    for (int i = 0; i < voices; ++i) {
        const float y = modals[i].tick();
        sumL += gainLeft[i] * y;
        sumR += gainRight[i] * y;
        sumM += gainMono[i] * y;
    }
    left += sumL;
    right += sumR;
    return sumM;
}

inline float OscEngine::renderAir(float& left, float& right) noexcept {
    float sumL = 0.0f, sumR = 0.0f, sumM = 0.0f;
    for (int i = 0; i < voices; ++i) {
        AirVoice& a = air[i];
        const float x = rng.bipolar();
        const float k = a.damping;
        float bp = (a.g1 * (x - a.s2a) + a.s1a) / (1.0f + a.g1 * (a.g1 + k));
        float lp = a.s2a + a.g1 * bp;
        a.s1a = 2.0f * bp - a.s1a;
        a.s2a = 2.0f * lp - a.s2a;
        float y = k * bp;
        if (a.dual) {
            bp = (a.g2 * (x - a.s2b) + a.s1b) / (1.0f + a.g2 * (a.g2 + k));
            lp = a.s2b + a.g2 * bp;
            a.s1b = 2.0f * bp - a.s1b;
            a.s2b = 2.0f * lp - a.s2b;
            y += 0.6f * k * bp;
        }
        y *= a.gain;
        sumL += gainLeft[i] * y;
        sumR += gainRight[i] * y;
        sumM += gainMono[i] * y;
    }
    left += sumL;
    right += sumR;
    return sumM;
}

inline float OscEngine::renderFeedback(float& left, float& right) noexcept {
    float sumL = 0.0f, sumR = 0.0f, sumM = 0.0f;
    for (int i = 0; i < voices; ++i) {
        FeedbackVoice& f = feedback[i];
        const float y = fastmath::sin2pi(phase[i] + feedbackCycles[i] * (f.y1 + f.y2));
        f.y2 = f.y1;
        f.y1 = y;
        f.dcState += (y - f.dcState) * f.dcCoef;
        float ph = phase[i] + increment[i];
        if (ph >= 1.0f) ph -= 1.0f;
        phase[i] = ph;
        const float out = y - f.dcState;
        sumL += gainLeft[i] * out;
        sumR += gainRight[i] * out;
        sumM += gainMono[i] * out;
    }
    left += sumL;
    right += sumR;
    return sumM;
}

} // namespace tarnwick
