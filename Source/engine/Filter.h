#pragma once
#include "engine/FastMath.h"
#include "engine/Simd.h"
#include "engine/ZeroedFloats.h"

#include <vector>

namespace tarnwick {

// Stereo voice filter: a trapezoidal state-variable filter ("LP 12", "LP 24",
// "BP", "HP", "NOTCH"), a tuned feedback comb ("COMB+", "COMB-") and a pair
// of moving formant band-passes ("FORMANT"), each behind an optional
// soft-clipping drive stage. Both channels share the settings and keep their
// own state. A type outside 0 to 7 passes the signal through unchanged.
class Filter {
public:
    enum Type : int {
        kLp12 = 0,
        kLp24 = 1,
        kBp = 2,
        kHp = 3,
        kNotch = 4,
        kCombPlus = 5,
        kCombMinus = 6,
        kFormant = 7,
    };
    static constexpr int kTypeCount = 8;

    // Formant positions as base-2 logarithms of hertz.
    static constexpr float kFormant1[5] = {8.3219f, 8.9658f, 9.6439f, 8.9658f, 8.3219f};
    static constexpr float kFormant2[5] = {9.6439f, 9.9658f, 10.3443f, 10.8918f, 11.2877f};

    // Resets the filter for a sample rate; may (re)allocate the comb lines.
    void prepare(double sampleRate);
    // Clears the signal state, keeping settings, cutoff and smoothing.
    void clearState() noexcept;
    // Control rate: type, modulated cutoff in Hz, resonance 0..1, drive 0..1.
    void set(int type, float cutoffHz, float resonance, float drive) noexcept;
    // Filters one stereo sample in place.
    TARNWICK_INLINE void tickStereo(float& left, float& right) noexcept;
    // Filters n stereo samples in place, as n calls of tickStereo would; the
    // cutoff smoothing runs in closed form and the per-sample coefficient
    // maths four samples at a time, so results match tickStereo to float
    // rounding rather than bit for bit.
    void processBlock(float* left, float* right, int n) noexcept;
    // Two filters' processBlock at once, with the same samples as one after
    // the other; the state-variable types of both run as one set of eight
    // lanes where the kernels are AVX2.
    static void processPair(Filter& a, float* aLeft, float* aRight, Filter& b, float* bLeft, float* bRight,
                            int n) noexcept;
    // The "FORMANT" path of tickStereo at the given smoothed pitch.
    inline void formant(float pitch, float& left, float& right) noexcept;

    // tan(pi x) by the filter's rational approximation, x = frequency / rate
    // limited to 0.0001 .. 0.499.
    static inline float warp(float x) noexcept;
    static inline fastmath::F4 warp(fastmath::F4 x) noexcept;

    double sampleRate = 48000.0;
    simd::Level level = simd::Level::Scalar;  // kernel width, chosen in prepare()
    int type = 0;
    float pitch = 1.18442457f;       // log2(1000 / 440): 1000 Hz
    float targetPitch = 1.18442457f;
    float smoothCoef = 0.00692085f;  // 3 ms at 48 kHz
    float damping = 2.0f;
    float driveGain = 1.0f;
    float driveComp = 1.0f;
    // (s1, s2) pairs: left stage 1, right stage 1, left stage 2, right stage 2.
    float svfState[4][2] = {};
    ZeroedFloats combLeft;
    ZeroedFloats combRight;
    int mask = 0;
    int writeIndex = 0;
    bool dirty = false;
    float dcLeft = 0.0f;
    float dcRight = 0.0f;
    float dcCoef = 0.0f;
    float loopLeft = 0.0f;
    float loopRight = 0.0f;
    float combFeedback = 0.0f;
    float combGain = 1.0f;
    float loopCoef = 1.0f;
    float phaseDelay = 0.0f;
    float formantDamping = 1.0f / 3.0f;
    // The resonance and drive that damping, driveGain and driveComp were
    // made from (set() skips them while both repeat).
    float keptResonance = 0.0f;
    float keptDrive = 0.0f;
    bool settingsKept = false;

    // Derived in prepare: 440 / sampleRate and 1 / sampleRate, to turn
    // pitches into normalised frequencies without a division per sample.
    float pitchScale = 440.0f / 48000.0f;
    float invRate = 1.0f / 48000.0f;
    // (1 - smoothCoef)^k for k = 1..4: the block path's cutoff smoothing.
    alignas(16) float smoothPowers[4] = {0.99307915f, 0.98620620f, 0.97938079f, 0.97260261f};

    // Coefficients of one state-variable stage for one sample, from
    // g and h = 1 / (1 + g (g + k)): q = 2 h g, r = g q, a1 = 2 h - 1, a2 = 1 - r.
    struct Stage {
        float q, r, a1, a2;
    };
    static TARNWICK_INLINE Stage stageCoefs(float g, float k) noexcept {
        const float h = 1.0f / (1.0f + g * (g + k));
        const float hg = h * g;
        const float q = hg + hg;
        const float r = g * q;
        return {q, r, (h + h) - 1.0f, 1.0f - r};
    }
    // One trapezoidal state-variable stage on x with states (s1, s2):
    // bp = (g (x - s2) + s1) h, lp = s2 + g bp, s1 <- 2 bp - s1,
    // s2 <- 2 lp - s2, run in the equivalent state-space form
    // s1' = a1 s1 + q (x - s2), s2' = a2 s2 + q s1 + r x, which leaves fewer
    // operations between one sample's states and the next; bp and lp follow
    // from the old and new states. States larger than 8 in magnitude are
    // scaled back to 8.
    static TARNWICK_INLINE void stage(float x, const Stage& c, float& s1, float& s2, float& bp,
                                      float& lp) noexcept {
        float n1 = c.a1 * s1 + c.q * (x - s2);
        float n2 = (c.a2 * s2 + c.q * s1) + c.r * x;
        bp = (n1 + s1) * 0.5f;
        lp = (n2 + s2) * 0.5f;
        const float a1 = n1 < 0.0f ? -n1 : n1;
        const float a2 = n2 < 0.0f ? -n2 : n2;
        const float big = a1 > a2 ? a1 : a2;
        if (big > 8.0f) {
            const float scale = 8.0f / big;
            n1 *= scale;
            n2 *= scale;
        }
        s1 = n1;
        s2 = n2;
    }
    // The same stage on four lanes at once, each lane with its own
    // coefficients: states (s1, s2) advanced in place, bp and lp returned.
    static TARNWICK_INLINE void stage4(fastmath::F4 x, fastmath::F4 q, fastmath::F4 r, fastmath::F4 a1,
                                       fastmath::F4 a2, fastmath::F4& s1, fastmath::F4& s2, fastmath::F4& bp,
                                       fastmath::F4& lp) noexcept {
        using namespace fastmath;
        const F4 half = splat(0.5f), eight = splat(8.0f);
        F4 n1 = a1 * s1 + q * (x - s2);
        F4 n2 = (a2 * s2 + q * s1) + r * x;
        bp = (n1 + s1) * half;
        lp = (n2 + s2) * half;
        const F4 big = max4(abs4(n1), abs4(n2));
        const F4 over = greater(big, eight);
        if (anyLane(over)) {
            const F4 scale = select(over, eight / big, splat(1.0f));
            n1 = n1 * scale;
            n2 = n2 * scale;
        }
        s1 = n1;
        s2 = n2;
    }
    // Output of the types 0 to 4 from stage 1 (and stage 2 for "LP 24").
    static TARNWICK_INLINE float svfOut(int type, float x, float k, const Stage& c, float& s1, float& s2,
                                        float& t1, float& t2) noexcept {
        float bp, lp;
        stage(x, c, s1, s2, bp, lp);
        switch (type) {
        case kLp12: return lp;
        case kLp24: {
            float bp2, lp2;
            stage(lp, c, t1, t2, bp2, lp2);
            return lp2;
        }
        case kBp: return k * bp;
        case kHp: return x - k * bp - lp;
        default: return lp + (x - k * bp - lp);  // kNotch
        }
    }
    static TARNWICK_INLINE float driveShape(float x, float gain, float comp) noexcept {
        const float z = clampf(gain * x, -4.97f, 4.97f);
        const float z2 = z * z;
        return z * (27.0f + z2) / (27.0f + 9.0f * z2) * comp;
    }
    // One filter's state-variable lanes over a chunk (Filter.cpp).
    struct SvfLanes;
    // Chunks of at most kChunk samples: the cutoff smoothing into pitches
    // and the drive (false when the type passes the signal through), then
    // "FORMANT" and the combs.
    static constexpr int kChunk = 64;
    bool beginChunk(float* left, float* right, int n, float* pitches) noexcept;
    void svfChunk(float* left, float* right, int n, const float* pitches) noexcept;
    // After beginChunk: the type's own part of the chunk.
    void restChunk(float* left, float* right, int n, const float* pitches) noexcept;
    void otherChunk(float* left, float* right, int n, const float* pitches) noexcept;
    void formantBlock(float* left, float* right, int n, const float* pitches) noexcept;
    // The formant pair's coefficients at a smoothed pitch.
    TARNWICK_INLINE void formantCoefs(float p, Stage& a, Stage& b) const noexcept {
        const float v = clampf((p + 1.1375f) / 4.3219f, 0.0f, 1.0f) * 4.0f;
        int h = static_cast<int>(v);
        if (h > 3) h = 3;
        const float w = v - static_cast<float>(h);
        const float f1 = fastmath::exp2(kFormant1[h] + (kFormant1[h + 1] - kFormant1[h]) * w);
        const float f2 = fastmath::exp2(kFormant2[h] + (kFormant2[h + 1] - kFormant2[h]) * w);
        a = stageCoefs(warp(f1 * invRate), formantDamping);
        b = stageCoefs(warp(f2 * invRate), formantDamping);
    }
    // Comb delay in samples at a smoothed pitch.
    TARNWICK_INLINE float combDelay(float p) const noexcept {
        const float f = fastmath::exp2(p) * 440.0f;
        const float d = static_cast<float>(sampleRate) / f - phaseDelay;
        return d >= 2.0f ? d : 2.0f;
    }
    // One comb step on both channels with a given delay.
    TARNWICK_INLINE void combStep(float d, float& left, float& right) noexcept {
        const float q = static_cast<float>(writeIndex) - d;
        int j = static_cast<int>(q);
        if (static_cast<float>(j) > q) --j;  // floor
        const float r = q - static_cast<float>(j);
        const int j0 = j & mask, j1 = (j + 1) & mask, w0 = writeIndex & mask;
        float* lineL = combLeft.data();
        float* lineR = combRight.data();
        const float vl = lineL[j0] + (lineL[j1] - lineL[j0]) * r;
        const float vr = lineR[j0] + (lineR[j1] - lineR[j0]) * r;
        loopLeft += (vl - loopLeft) * loopCoef;
        loopRight += (vr - loopRight) * loopCoef;
        const float wl = clampf(combFeedback * loopLeft + left, -16.0f, 16.0f);
        const float wr = clampf(combFeedback * loopRight + right, -16.0f, 16.0f);
        lineL[w0] = wl;
        lineR[w0] = wr;
        const float ol = wl * combGain, orr = wr * combGain;
        dcLeft += (ol - dcLeft) * dcCoef;
        dcRight += (orr - dcRight) * dcCoef;
        left = ol - dcLeft;
        right = orr - dcRight;
        writeIndex = (writeIndex + 1) & mask;
    }
};

// Lane-wise the same operations as the scalar warp.
inline fastmath::F4 Filter::warp(fastmath::F4 x) noexcept {
    using namespace fastmath;
    x = clamp4(x, 1e-4f, 0.499f);
    const F4 low = lessEq(x, splat(0.25f));
    const F4 u = select(low, splat(kPiF) * x, splat(kPiF) * (splat(0.5f) - x));
    const F4 u2 = u * u;
    const F4 a = u * (splat(15.0f) - u2);
    const F4 b = splat(15.0f) - splat(6.0f) * u2;
    return select(low, a, b) / select(low, b, a);
}

inline float Filter::warp(float x) noexcept {
    x = clampf(x, 1e-4f, 0.499f);
    if (x <= 0.25f) {
        const float u = kPiF * x;
        const float u2 = u * u;
        return u * (15.0f - u2) / (15.0f - 6.0f * u2);
    }
    const float u = kPiF * (0.5f - x);
    const float u2 = u * u;
    return (15.0f - 6.0f * u2) / (u * (15.0f - u2));
}

TARNWICK_INLINE void Filter::tickStereo(float& left, float& right) noexcept {
    pitch += (targetPitch - pitch) * smoothCoef;
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kTypeCount))
        return;  // unknown type: the signal passes through, drive included
    if (driveGain > 1.001f) {
        left = driveShape(left, driveGain, driveComp);
        right = driveShape(right, driveGain, driveComp);
    }
    if (type <= kNotch) {
        const Stage c = stageCoefs(warp(fastmath::exp2(pitch) * pitchScale), damping);
        left = svfOut(type, left, damping, c, svfState[0][0], svfState[0][1], svfState[2][0], svfState[2][1]);
        right = svfOut(type, right, damping, c, svfState[1][0], svfState[1][1], svfState[3][0], svfState[3][1]);
    } else if (type == kFormant) {
        formant(pitch, left, right);
    } else if (!combLeft.empty()) {  // a comb before prepare passes through
        combStep(combDelay(pitch), left, right);
        dirty = true;
    }
}

inline void Filter::formant(float p, float& left, float& right) noexcept {
    Stage a, b;
    formantCoefs(p, a, b);
    const float k = formantDamping;
    float bpA, lpA, bpB, lpB;
    stage(left, a, svfState[0][0], svfState[0][1], bpA, lpA);
    stage(left, b, svfState[2][0], svfState[2][1], bpB, lpB);
    left = 0.22f * lpA + 1.4f * k * bpA + k * bpB;
    stage(right, a, svfState[1][0], svfState[1][1], bpA, lpA);
    stage(right, b, svfState[3][0], svfState[3][1], bpB, lpB);
    right = 0.22f * lpA + 1.4f * k * bpA + k * bpB;
}

} // namespace tarnwick
