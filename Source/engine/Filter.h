#pragma once
#include "FastMath.h"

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
    // The "FORMANT" path of tickStereo at the given smoothed pitch.
    inline void formant(float pitch, float& left, float& right) noexcept;

    // tan(pi x) by the filter's rational approximation, x = frequency / rate
    // limited to 0.0001 .. 0.499.
    static inline float warp(float x) noexcept;

    double sampleRate = 48000.0;
    int type = 0;
    float pitch = 1.18442457f;       // log2(1000 / 440): 1000 Hz
    float targetPitch = 1.18442457f;
    float smoothCoef = 0.00692085f;  // 3 ms at 48 kHz
    float damping = 2.0f;
    float driveGain = 1.0f;
    float driveComp = 1.0f;
    // (s1, s2) pairs: left stage 1, right stage 1, left stage 2, right stage 2.
    float svfState[4][2] = {};
    std::vector<float> combLeft;
    std::vector<float> combRight;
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

    // Derived in prepare: 440 / sampleRate and 1 / sampleRate, to turn
    // pitches into normalised frequencies without a division per sample.
    float pitchScale = 440.0f / 48000.0f;
    float invRate = 1.0f / 48000.0f;

private:
    // One trapezoidal state-variable stage with damping k on x with states
    // s[0], s[1]; h = 1 / (1 + g (g + k)).
    static TARNWICK_INLINE void stage(float x, float g, float h, float* s, float& bp, float& lp) noexcept;
    inline void comb(float& left, float& right) noexcept;
};

inline float Filter::warp(float x) noexcept {
    constexpr float kPiF = 3.14159265358979f;
    x = fastmath::clampf(x, 1e-4f, 0.499f);
    if (x <= 0.25f) {
        const float u = kPiF * x;
        const float u2 = u * u;
        return u * (15.0f - u2) / (15.0f - 6.0f * u2);
    }
    const float u = kPiF * (0.5f - x);
    const float u2 = u * u;
    return (15.0f - 6.0f * u2) / (u * (15.0f - u2));
}

TARNWICK_INLINE void Filter::stage(float x, float g, float h, float* s, float& bp, float& lp) noexcept {
    bp = (g * (x - s[1]) + s[0]) * h;
    lp = s[1] + g * bp;
    float s1 = 2.0f * bp - s[0];
    float s2 = 2.0f * lp - s[1];
    const float a1 = s1 < 0.0f ? -s1 : s1;
    const float a2 = s2 < 0.0f ? -s2 : s2;
    const float big = a1 > a2 ? a1 : a2;
    if (big > 8.0f) {
        const float scale = 8.0f / big;
        s1 *= scale;
        s2 *= scale;
    }
    s[0] = s1;
    s[1] = s2;
}

TARNWICK_INLINE void Filter::tickStereo(float& left, float& right) noexcept {
    pitch += (targetPitch - pitch) * smoothCoef;
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kTypeCount))
        return;  // unknown type: the signal passes through, drive included
    if (driveGain > 1.001f) {
        const float zl = fastmath::clampf(driveGain * left, -4.97f, 4.97f);
        const float zr = fastmath::clampf(driveGain * right, -4.97f, 4.97f);
        left = zl * (27.0f + zl * zl) / (27.0f + 9.0f * zl * zl) * driveComp;
        right = zr * (27.0f + zr * zr) / (27.0f + 9.0f * zr * zr) * driveComp;
    }
    if (static_cast<unsigned>(type) <= static_cast<unsigned>(kNotch)) {
        const float g = warp(fastmath::exp2(pitch) * pitchScale);
        const float k = damping;
        const float h = 1.0f / (1.0f + g * (g + k));
        float bpL, lpL, bpR, lpR;
        stage(left, g, h, svfState[0], bpL, lpL);
        stage(right, g, h, svfState[1], bpR, lpR);
        switch (type) {
        case kLp12:
            left = lpL;
            right = lpR;
            break;
        case kLp24: {
            float bp2, lp2;
            stage(lpL, g, h, svfState[2], bp2, lp2);
            left = lp2;
            stage(lpR, g, h, svfState[3], bp2, lp2);
            right = lp2;
            break;
        }
        case kBp:
            left = k * bpL;
            right = k * bpR;
            break;
        case kHp:
            left = left - k * bpL - lpL;
            right = right - k * bpR - lpR;
            break;
        default:  // kNotch: lp + hp
            left = lpL + (left - k * bpL - lpL);
            right = lpR + (right - k * bpR - lpR);
            break;
        }
    } else if (type == kFormant) {
        formant(pitch, left, right);
    } else {
        comb(left, right);
    }
}

inline void Filter::formant(float p, float& left, float& right) noexcept {
    const float v = fastmath::clampf((p + 1.1375f) / 4.3219f, 0.0f, 1.0f) * 4.0f;
    int h = static_cast<int>(v);
    if (h > 3) h = 3;
    const float w = v - static_cast<float>(h);
    const float f1 = fastmath::exp2(kFormant1[h] + (kFormant1[h + 1] - kFormant1[h]) * w);
    const float f2 = fastmath::exp2(kFormant2[h] + (kFormant2[h + 1] - kFormant2[h]) * w);
    const float g1 = warp(f1 * invRate);
    const float g2 = warp(f2 * invRate);
    const float k = formantDamping;
    const float h1 = 1.0f / (1.0f + g1 * (g1 + k));
    const float h2 = 1.0f / (1.0f + g2 * (g2 + k));
    float bpA, lpA, bpB, lpB;
    stage(left, g1, h1, svfState[0], bpA, lpA);
    stage(left, g2, h2, svfState[2], bpB, lpB);
    left = 0.22f * lpA + 1.4f * k * bpA + k * bpB;
    stage(right, g1, h1, svfState[1], bpA, lpA);
    stage(right, g2, h2, svfState[3], bpB, lpB);
    right = 0.22f * lpA + 1.4f * k * bpA + k * bpB;
}

inline void Filter::comb(float& left, float& right) noexcept {
    if (combLeft.empty()) return;  // not prepared: pass through
    const float f = fastmath::exp2(pitch) * 440.0f;
    float d = static_cast<float>(sampleRate) / f - phaseDelay;
    if (!(d >= 2.0f)) d = 2.0f;
    const float q = static_cast<float>(writeIndex) - d;
    int j = static_cast<int>(q);
    if (static_cast<float>(j) > q) --j;  // floor
    const float r = q - static_cast<float>(j);
    const int j0 = j & mask;
    const int j1 = (j + 1) & mask;
    const int wi = writeIndex & mask;
    float* lines[2] = {combLeft.data(), combRight.data()};
    float* loops[2] = {&loopLeft, &loopRight};
    float* dcs[2] = {&dcLeft, &dcRight};
    float* io[2] = {&left, &right};
    for (int c = 0; c < 2; ++c) {
        float* line = lines[c];
        const float v = line[j0] + (line[j1] - line[j0]) * r;
        float& loop = *loops[c];
        loop += (v - loop) * loopCoef;
        const float w = fastmath::clampf(combFeedback * loop + *io[c], -16.0f, 16.0f);
        line[wi] = w;
        const float o = w * combGain;
        float& dc = *dcs[c];
        dc += (o - dc) * dcCoef;
        *io[c] = o - dc;
    }
    writeIndex = (writeIndex + 1) & mask;
    dirty = true;
}

} // namespace tarnwick
