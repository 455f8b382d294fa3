#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/FastMath.h"
#include "engine/Numeric.h"
#include "engine/Rng.h"
#include "engine/Settings.h"

namespace tarnwick {

// Control-rate approximations of sine and 2^x, several times cheaper than
// the library calls and within 1e-6 of them (relative for 2^x) over their
// whole range.
namespace approx {

// sin(2 pi t) for any finite t (t in turns).
inline double sinTurns(double t) noexcept {
    if (!(t < 4.0e15 && t > -4.0e15)) return 0.0;  // beyond float phases; NaN
    double r = t - static_cast<double>(static_cast<std::int64_t>(t));  // (-1, 1)
    if (r > 0.5) r -= 1.0;
    else if (r < -0.5) r += 1.0;
    if (r > 0.25) r = 0.5 - r;  // sin(pi - x) = sin(x)
    else if (r < -0.25) r = -0.5 - r;
    const double x = kTwoPi * r;  // |x| <= pi / 2
    const double x2 = x * x;
    // Taylor series to x^15: truncation error below 1e-11 on |x| <= pi / 2.
    double p = -1.0 / 1307674368000.0;
    p = p * x2 + 1.0 / 6227020800.0;
    p = p * x2 - 1.0 / 39916800.0;
    p = p * x2 + 1.0 / 362880.0;
    p = p * x2 - 1.0 / 5040.0;
    p = p * x2 + 1.0 / 120.0;
    p = p * x2 - 1.0 / 6.0;
    return x + x * x2 * p;
}

// cos(2 pi t).
inline double cosTurns(double t) noexcept { return sinTurns(t + 0.25); }

// Taylor series of e^y to y^12, highest power first (1/12! .. 1/0!), taken
// in Horner's order by every width of exp2: relative error below 1e-12 on
// [0, ln 2).
inline constexpr double kExpSeries[13] = {1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0,
                                          1.0 / 40320.0,     1.0 / 5040.0,     1.0 / 720.0,     1.0 / 120.0,
                                          1.0 / 24.0,        1.0 / 6.0,        0.5,             1.0,
                                          1.0};

// 2^x; arguments are limited to -1000..1000 (NaN counts as -1000).
inline double exp2(double x) noexcept {
    if (!(x > -1000.0)) x = -1000.0;
    if (x > 1000.0) x = 1000.0;
    const double fl = static_cast<double>(static_cast<std::int64_t>(x + 1024.0)) - 1024.0;  // floor
    const double y = (x - fl) * 0.6931471805599453;  // [0, ln 2)
    double p = kExpSeries[0];
#pragma GCC unroll 13
    for (int k = 1; k < 13; ++k) p = p * y + kExpSeries[k];
    // Scale by 2^fl through the exponent bits (fl in -1000..1000).
    const std::int64_t e = static_cast<std::int64_t>(fl) + 1023;
    double scale;
    if (e > 0) {
        const std::uint64_t bits = static_cast<std::uint64_t>(e) << 52;
        std::memcpy(&scale, &bits, sizeof scale);
        return p * scale;
    }
    // Below the normal range: two steps keep the intermediate normal.
    const std::uint64_t bits = static_cast<std::uint64_t>(e + 200) << 52;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale * 6.223015277861142e-61;  // 2^-200
}

#if TARNWICK_SSE2
// exp2 of two lanes at once: the same operations lane by lane, so each lane
// is exactly exp2 of its argument.
inline __m128d exp2Lanes(__m128d x) noexcept {
    const __m128d lo = _mm_set1_pd(-1000.0), hi = _mm_set1_pd(1000.0);
    const __m128d above = _mm_cmpgt_pd(x, lo);  // false for NaN
    x = _mm_or_pd(_mm_and_pd(above, x), _mm_andnot_pd(above, lo));
    const __m128d over = _mm_cmpgt_pd(x, hi);
    x = _mm_or_pd(_mm_and_pd(over, hi), _mm_andnot_pd(over, x));
    const __m128i t = _mm_cvttpd_epi32(_mm_add_pd(x, _mm_set1_pd(1024.0)));  // 24..2024
    const __m128d fl = _mm_sub_pd(_mm_cvtepi32_pd(t), _mm_set1_pd(1024.0));
    const __m128d y = _mm_mul_pd(_mm_sub_pd(x, fl), _mm_set1_pd(0.6931471805599453));
    const auto step = [y](__m128d p, double c) { return _mm_add_pd(_mm_mul_pd(p, y), _mm_set1_pd(c)); };
    __m128d p = _mm_set1_pd(kExpSeries[0]);
#pragma GCC unroll 13
    for (int k = 1; k < 13; ++k) p = step(p, kExpSeries[k]);
    // fl + 1023 is at least 23 here: always the normal range.
    const __m128i e = _mm_sub_epi32(t, _mm_set1_epi32(1));
    const __m128i bits = _mm_slli_epi64(_mm_unpacklo_epi32(e, _mm_setzero_si128()), 52);
    return _mm_mul_pd(p, _mm_castsi128_pd(bits));
}
#endif

// x[i] = exp2(x[i]) for i < n, two at a time where the build has SSE2: the
// control pass's exponentials run side by side instead of one after the
// other.
inline void exp2Each(double* x, int n) noexcept {
    int i = 0;
#if TARNWICK_SSE2
    for (; i + 2 <= n; i += 2) _mm_storeu_pd(x + i, exp2Lanes(_mm_loadu_pd(x + i)));
#endif
    for (; i < n; ++i) x[i] = exp2(x[i]);
}

} // namespace approx

// Modulation source and destination indices (the choice lists of the
// matrix source and destination parameters).
namespace mod {
enum Source : int {
    kSrcOff = 0, kSrcEnv1, kSrcEnv2, kSrcEnv3, kSrcLfo1, kSrcLfo2, kSrcLfo3, kSrcVelocity,
    kSrcAftertouch, kSrcModWheel, kSrcKeytrack, kSrcRandom, kSrcGate,
    kSrcMacro1, kSrcMacro2, kSrcMacro3, kSrcMacro4,
    kNumSources
};
enum Destination : int {
    kDstOff = 0, kDstPitch, kDstPitchA, kDstPitchB, kDstMorphA, kDstMorphB, kDstLevelA, kDstLevelB,
    kDstSubLevel, kDstNoiseLevel, kDstCutoff1, kDstCutoff2, kDstRes1, kDstRes2, kDstPan, kDstRing,
    kDstLfo1Rate, kDstLfo2Rate, kDstLfo3Rate, kDstUniDetune, kDstDelayMix, kDstReverbMix, kDstDrive,
    kDstRatioA, kDstRatioB, kDstWidthA, kDstWidthB, kDstFilterMix, kDstModFxDepth, kDstModFxRate,
    kDstReverbSize,
    kNumDestinations
};
// True for the six destinations that only the engine-wide pass reaches.
constexpr bool isEffectDestination(int d) noexcept {
    return d == kDstDelayMix || d == kDstReverbMix || d == kDstDrive || d == kDstModFxDepth ||
           d == kDstModFxRate || d == kDstReverbSize;
}
} // namespace mod

// Low-frequency oscillator with seven shapes and a linear fade-in. Ticked
// once per control block; its output is held for the block.
class LFO {
public:
    // One block of n samples: advances the state and returns the output.
    // With wanted false the output is not computed (0 is returned) and the
    // state advances exactly as it would otherwise.
    inline float tick(int n, bool wanted = true) noexcept;
    void prepare(double rate, unsigned seed) noexcept;
    void retrigger() noexcept;

    double sampleRate = 48000.0;
    int shape = 0;
    float rateHz = 1.0f;
    float fadeSeconds = 0.0f;
    float phase = 0.0f;
    float fadeElapsed = 1e9f;
    float held = 0.0f;
    float driftValue = 0.0f;
    float driftTarget = 0.0f;
    float value = 0.0f;
    Rng rng;

private:
    // n / sampleRate for the last block length (blocks repeat).
    int dtBlock = -1;
    double dtRate = 0.0;
    double dt = 0.0;
    // The phase step of a block for the rate, block length and sample rate
    // it was made for (bit for bit: rates repeat from block to block).
    float stepIncrement = 0.0f;
    float stepRate = 0.0f;
    int stepBlock = -1;
    double stepSampleRate = 0.0;

    void refreshStep(int n) noexcept;
    void wrapPhase() noexcept;
    float shapeOutput(float increment) noexcept;
};

inline float LFO::tick(int n, bool wanted) noexcept {
    if (n != stepBlock || stepSampleRate != sampleRate || std::memcmp(&rateHz, &stepRate, sizeof rateHz) != 0)
        refreshStep(n);
    const float increment = stepIncrement;
    phase += increment;
    if (phase >= 1.0f) wrapPhase();
    if (!wanted && shape != 6) {  // the drift shape keeps state of its own
        if (fadeSeconds > 0.001f) fadeElapsed = std::min(fadeSeconds, fadeElapsed + static_cast<float>(dt));
        return 0.0f;
    }
    return shapeOutput(increment);
}

// The slots of one matrix pass that route a real source to a destination
// the pass feeds, in slot order, with the sources they read: made once per
// control block for every voice's pass.
struct ModRoutes {
    int count = 0;
    unsigned sourcesRead = 0;
    // Entries 0 .. count - 1 (ModMatrix::routes writes them).
    int src[16];
    int dst[16];
    int curve[16];
    float amount[16];
    // The destinations the routes lead to, each once, in the order of
    // their first route.
    int targetCount = 0;
    int targets[16];
};

// The curved values of a pass's routes that cost more than the curve's
// input (square root and sine), each with the source value and the curve it
// was made from: a route whose source repeats bit for bit reuses its value.
// Kept by whoever runs the pass block after block (a voice).
struct ShapeMemo {
    std::uint32_t input[16] = {};
    int curve[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    float value[16] = {};
};

// The sixteen-slot modulation matrix; stateless.
class ModMatrix {
public:
    // Destination scales, indexed by destination.
    static const float kScale[mod::kNumDestinations];
    // Applies a slot curve to a source value.
    static float shape(int curve, float x) noexcept {
        switch (curve) {
        case 1: return x * std::fabs(x);
        case 2: {
            const float r = std::sqrt(std::fabs(x));
            return x < 0.0f ? -r : r;
        }
        case 3: return static_cast<float>(approx::sinTurns(static_cast<double>(x) * 0.25));
        default: return x;
        }
    }
    // Adds the contributions of the slots of g into out (31 floats). The
    // per-voice pass (global false) skips the effect destinations. Slots
    // whose source or destination lies outside its list are skipped.
    static void accumulate(const Globals& g, const float* sources, float* out, bool global) noexcept;
    // Bit s set for each source s that accumulate reads with these settings.
    static unsigned sourcesRead(const Globals& g, bool global) noexcept;
    // The routes of the slots accumulate(g, ..., global) would apply, and
    // their sum: the same contributions in the same order.
    static void routes(const Globals& g, bool global, ModRoutes& out) noexcept;
    static void accumulate(const ModRoutes& r, const float* sources, float* out) noexcept {
        for (int k = 0; k < r.count; ++k) {
            const int d = r.dst[k];
            const float x = shape(r.curve[k], sources[r.src[k]]);
            out[d] += x * r.amount[k] * kScale[d];
        }
    }
    // The same sums, with the curved values of memo where a route's source
    // and curve repeat those it holds (memo is then brought up to date).
    static void accumulate(const ModRoutes& r, const float* sources, float* out, ShapeMemo& memo) noexcept {
        for (int k = 0; k < r.count; ++k) {
            const int d = r.dst[k];
            out[d] += curved(r, k, sources[r.src[k]], memo) * r.amount[k] * kScale[d];
        }
    }
    // Route k's curve of its source value in, from memo where the value and
    // curve repeat (memo is then brought up to date).
    static float curved(const ModRoutes& r, int k, float in, ShapeMemo& memo) noexcept {
        const int c = r.curve[k];
        if (c != 2 && c != 3) return shape(c, in);
        std::uint32_t bits;
        std::memcpy(&bits, &in, sizeof bits);
        if (memo.curve[k] == c && memo.input[k] == bits) return memo.value[k];
        const float x = shape(c, in);
        memo.curve[k] = c;
        memo.input[k] = bits;
        memo.value[k] = x;
        return x;
    }
};

// Per-voice analog drift of pitch (cents) and cutoff (octaves).
class Analog {
public:
    void prepare(double rate, int index) noexcept;
    void update(int n, float amount) noexcept;

    double sampleRate = 48000.0;
    Rng rng;
    float pitchOffset = 0.0f;
    float cutoffOffset = 0.0f;
    float pitchDrift = 0.0f;
    float cutoffDrift = 0.0f;
    float pitchTarget = 0.0f;
    float cutoffTarget = 0.0f;
    float retargetIn = 1.0f;
    float pitchCents = 0.0f;
    float cutoffOctaves = 0.0f;
    float jitter = 0.0f;
    float wobblePhase = 0.0f;
    float wobbleRate = 5.0f;

private:
    // Block duration and smoothing coefficient for the last block length
    // (blocks repeat).
    int coefBlock = -1;
    double coefRate = 0.0;
    double blockSeconds = 0.0;
    float coef = 0.0f;
};

} // namespace tarnwick
