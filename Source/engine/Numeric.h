#pragma once
// The engine's numeric basics, one definition each: pi, clamping and the
// float-to-int conversion.
//
// Not-a-number policy: a clamp maps NaN to its lower bound, and truncToInt
// maps NaN to 0. A broken control value therefore always lands inside the
// range its user expects and never reaches a table index, a delay-line
// position or a float-to-int conversion whose result is undefined.
#include <climits>

namespace tarnwick {

inline constexpr double kPi = 3.14159265358979323846264338327950288;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr float kPiF = static_cast<float>(kPi);
inline constexpr float kTwoPiF = static_cast<float>(kTwoPi);

// x limited to [lo, hi]; NaN gives lo.
inline float clampf(float x, float lo, float hi) noexcept {
    return x > lo ? (x < hi ? x : hi) : lo;
}

inline int clampi(int x, int lo, int hi) noexcept {
    return x < lo ? lo : (x > hi ? hi : x);
}

// Truncation toward zero that saturates at the ends of the int range; NaN
// gives 0. Defined for every float, unlike static_cast<int>.
inline int truncToInt(float x) noexcept {
    if (!(x == x)) return 0;
    if (x >= 2147483648.0f) return INT_MAX;
    if (x <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(x);
}

// The sample rates the engine, the effects and the arpeggiator run at. Their
// prepare calls bring any other rate (NaN, infinite, zero, negative or
// absurdly high) into this range, so every coefficient and buffer size
// derived from the rate stays defined.
inline constexpr double kMinSampleRate = 8000.0;
inline constexpr double kMaxSampleRate = 1536000.0;

// rate limited to [kMinSampleRate, kMaxSampleRate]; NaN gives the minimum.
inline double clampSampleRate(double rate) noexcept {
    return rate > kMinSampleRate ? (rate < kMaxSampleRate ? rate : kMaxSampleRate) : kMinSampleRate;
}

} // namespace tarnwick
