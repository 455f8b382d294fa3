#pragma once
#include "engine/FastMath.h"
#include "engine/Rng.h"
#include "engine/Settings.h"
#include "engine/Simd.h"
#include "engine/models/Modal.h"
#include "engine/models/String.h"

#include <cstdint>

namespace tarnwick {

// One oscillator of a voice: up to seven unison sub-voices of one of twenty
// engines (fifteen wavetables, a two-operator FM pair, a plucked string, a
// modal bank, filtered noise and a self-modulating sine).
//
// Sub-voices and samples are laid across vector lanes as Lanes.h describes.
//
// Calling pattern: prepare() once (the only call that allocates), noteOn()
// at each note start, update() once per control block (all exponential and
// trigonometric maths happens there), then render() once per sample or
// renderBlock() once per block.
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
    // Control rate, before each block of at most 32 samples. repeated: the
    // caller vouches that every input but the frequency is bit for bit that
    // of the last update (it then goes uncompared).
    void update(const OscParams& p, float frequencyHz, float morphMod, float levelMod,
                float panMod, float detuneModCents, float widthMod, float ratioMod, bool repeated = false) noexcept;
    // One sample: adds the stereo output to left and right and returns the
    // mono sum of the sub-voices.
    TARNWICK_INLINE float render(float& left, float& right) noexcept;

    double sampleRate = 48000.0;
    simd::Level level = simd::Level::Scalar;  // kernel width, chosen in prepare()
    Rng rng;
    int engine = 0;
    int table = 0;
    int voices = 1;
    float morph = 0.0f;
    float fmRatio = 1.0f;
    float fmIndex = 0.0f;
    alignas(32) float phase[kLanes] = {};
    alignas(16) float modPhase[kLanes] = {};
    alignas(16) float increment[kLanes] = {};
    int mipLevel[kLanes] = {};
    alignas(32) float gainLeft[kLanes] = {};
    alignas(32) float gainRight[kLanes] = {};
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
    alignas(32) float laneIncrement[kLanes] = {};   // increment, 0 for silent lanes
    alignas(16) float laneModIncrement[kLanes] = {};// modulator increment (FM)
    alignas(32) float gainMono[kLanes] = {};        // (gainLeft + gainRight) / 2
    const float* frameLow[kLanes] = {};             // table level, lower frame
    const float* frameHigh[kLanes] = {};            // table level, upper frame
    float frameMix = 0.0f;                          // weight of the upper frame
    // The same frames as offsets into the set: lane i's lower frame starts
    // frameOffset[i] floats after frameBase, its upper frame frameStep
    // floats after that (the same frame pair at every lane's level).
    const float* frameBase = nullptr;
    alignas(32) std::int32_t frameOffset[kLanes] = {};
    std::int32_t frameStep = 0;
    float fmIndexCycles = 0.0f;                     // fmIndex / 2 pi
    float feedbackCycles[kMaxUnison] = {};          // amount / 2 pi / 2 per sub-voice
    // Control-rate caches: spread factors 2^(D o / 1200) for (voices, D) and
    // pan angle cosines and sines for (voices, P, W).
    // Lanes at or above the sub-voice count keep values that are never
    // heard (their gains and increments are set to zero).
    int cacheSpreadVoices = 0;
    float cacheDetune = 0.0f;
    alignas(16) float cacheSpread[kLanes] = {};
    int cachePanVoices = 0;
    float cachePan = 0.0f;
    float cacheWidth = 0.0f;
    alignas(16) float cacheCos[kLanes] = {};
    alignas(16) float cacheSin[kLanes] = {};
    // 1 / level divisor sqrt((voices - 1) blend^2 + 1) for (voices, blend).
    int cacheNormVoices = 0;
    float cacheBlend = 0.0f;
    float cacheNorm = 1.0f;
    // The inputs of the last update other than the frequency, bit for bit:
    // the modulation offsets and the first twelve words of the settings.
    // While a wavetable oscillator's inputs repeat, update() refreshes the
    // increments and table levels alone, and the frames when a level moves:
    // the rest would come out the same.
    // What the frame pointers were made for (wavetableFrames; 0 sub-voices:
    // nothing yet).
    int framesVoices = 0;
    int framesTable = 0;
    int framesFirst = 0;
    int framesLevel[kLanes] = {};
    alignas(16) float lastMods[8] = {};
    alignas(16) std::uint32_t lastSettings[12] = {};
    bool steadyInputs = false;

    // n samples at once: writes left, right and the mono sum; the same
    // samples as n calls of render() with left and right starting at 0
    // (for FEEDBACK the same to float rounding: its sub-voices are summed
    // in another order). mono may be null when the mono sum is not needed.
    void renderBlock(float* left, float* right, float* mono, int n) noexcept;

private:
    // increment, mipLevel and laneIncrement of lanes base .. base + 3 at a
    // frequency (lanes at or above `voices` get no lane increment).
    TARNWICK_INLINE void laneSteps(int base, float frequencyHz) noexcept;
    inline bool sameInputs(const float* mods, const OscParams& p) const noexcept;
    // Whether the table levels of lanes 0 .. voices - 1 are those the frame
    // pointers were made for.
    inline bool sameLevels() const noexcept;
    // Frame pointers of the sounding sub-voices for morph, table and
    // mipLevel, and frameMix.
    void wavetableFrames() noexcept;
    TARNWICK_INLINE fastmath::F4 wavetableLanes(int base, fastmath::F4 ph) const noexcept;
    TARNWICK_INLINE fastmath::F4 fmLanes(fastmath::F4 ph, fastmath::F4 mp) const noexcept {
        return fastmath::sin2pi(fastmath::splat(fmIndexCycles) * fastmath::sin2pi(mp) + ph);
    }
    template <int Groups, Path Mode>
    void blockLanes(float* left, float* right, float* mono, int n) noexcept;
    TARNWICK_INLINE float renderWavetable(float& left, float& right) noexcept;
    TARNWICK_INLINE float renderFm(float& left, float& right) noexcept;
    // One sample of every active physical model (strings or modal banks).
    template <typename Model>
    inline float renderModels(Model* models, float& left, float& right) noexcept;
    inline float renderAir(float& left, float& right) noexcept;
    inline float renderFeedback(float& left, float& right) noexcept;
};

TARNWICK_INLINE float OscEngine::render(float& left, float& right) noexcept {
    switch (path) {
    case Path::Wavetable: return renderWavetable(left, right);
    case Path::Fm: return renderFm(left, right);
    case Path::Air: return renderAir(left, right);
    case Path::Feedback: return renderFeedback(left, right);
    case Path::String: return renderModels(strings, left, right);
    case Path::Modal: return renderModels(modals, left, right);
    default: return 0.0f;
    }
}

// Sub-voices run in groups of four lanes; lanes at or above `voices` have
// zero increment and zero gain, so they neither move nor sound.
TARNWICK_INLINE fastmath::F4 OscEngine::wavetableLanes(int base, fastmath::F4 ph) const noexcept {
    using namespace fastmath;
    alignas(16) std::int32_t j[4];
    F4 r;
    split(ph * splat(2048.0f), j, r);
    F4 la, la1, lb, lb1;
    deinterleave(pairs(frameLow[base] + j[0], frameLow[base + 1] + j[1]),
                 pairs(frameLow[base + 2] + j[2], frameLow[base + 3] + j[3]), la, la1);
    deinterleave(pairs(frameHigh[base] + j[0], frameHigh[base + 1] + j[1]),
                 pairs(frameHigh[base + 2] + j[2], frameHigh[base + 3] + j[3]), lb, lb1);
    const F4 lower = la + (la1 - la) * r;
    const F4 upper = lb + (lb1 - lb) * r;
    return lower + (upper - lower) * splat(frameMix);
}

TARNWICK_INLINE float OscEngine::renderWavetable(float& left, float& right) noexcept {
    using namespace fastmath;
    F4 accL = splat(0.0f), accR = splat(0.0f), accM = splat(0.0f);
    for (int g = 0; g < groups; ++g) {
        const int base = g * 4;
        const F4 ph = load4(phase + base);
        const F4 y = wavetableLanes(base, ph);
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
    for (int g = 0; g < groups; ++g) {
        const int base = g * 4;
        const F4 ph = load4(phase + base);
        const F4 mp = load4(modPhase + base);
        const F4 y = fmLanes(ph, mp);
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

template <typename Model>
inline float OscEngine::renderModels(Model* models, float& left, float& right) noexcept {
    float sumL = 0.0f, sumR = 0.0f, sumM = 0.0f;
    for (int i = 0; i < voices; ++i) {
        const float y = models[i].tick();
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
