#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "../Numeric.h"

// Shared building blocks of the effects rack: coefficient laws,
// the soft-clip curve, a ring buffer with an interpolated tap and a biquad.
namespace tarnwick::fx {

// Smoothing coefficient for a time constant of T seconds at rate sr.
// T * sr is formed in double precision, the rest in single precision.
inline float timeCoeff(double seconds, double sampleRate) noexcept {
    const float ts = static_cast<float>(seconds * sampleRate);
    return 1.0f - std::exp(-1.0f / ts);
}

// One-pole coefficient for a corner of f Hz at rate sr.
inline float freqCoeff(float hz, double sampleRate) noexcept {
    return 1.0f - std::exp(-kTwoPiF * hz / static_cast<float>(sampleRate));
}

// The soft-clip curve shared by the saturator and the tape.
inline float softClip(float u) noexcept {
    u = clampf(u, -4.97f, 4.97f);
    const float u2 = u * u;
    return u * (u2 + 27.0f) / (9.0f * u2 + 27.0f);
}

// Fixed-capacity ring buffer: allocated once per preparation, never grows.
class RingBuffer {
public:
    // Capacity for a duration: trunc(seconds * sr), with results below 5 made 4.
    static int capacityFor(double seconds, double sampleRate) noexcept {
        int n = static_cast<int>(seconds * sampleRate);
        return n < 5 ? 4 : n;
    }

    void allocate(int capacity) {
        if (capacity < 0) capacity = 0;
        data.assign(static_cast<std::size_t>(capacity), 0.0f);
        writePos = 0;
        fill = 0;
    }
    void empty() noexcept { writePos = 0; fill = 0; }
    int capacity() const noexcept { return static_cast<int>(data.size()); }
    int fillCount() const noexcept { return fill; }

    void write(float v) noexcept {
        const int n = capacity();
        if (n == 0) return;
        data[static_cast<std::size_t>(writePos)] = v;
        if (++writePos == n) writePos = 0;
        if (fill < n) ++fill;
    }

    // The sample j writes before the newest one; 0 while not yet written.
    float back(int j) const noexcept {
        if (j < 0 || fill <= j) return 0.0f;
        const int n = capacity();
        int idx = writePos - 1 - j;
        if (idx < 0) idx += n;
        return data[static_cast<std::size_t>(idx)];
    }

    // Linear interpolation at a fractional delay, clamped to [1, N - 2]
    // (a NaN delay reads at 1, so a read never leaves the buffer).
    float tap(float d) const noexcept {
        const int n = capacity();
        if (n < 4) return 0.0f;
        const float hi = static_cast<float>(n - 2);
        if (!(d >= 1.0f)) d = 1.0f;
        if (d > hi) d = hi;
        const int i = static_cast<int>(d);
        const float f = d - static_cast<float>(i);
        const float s0 = back(i);
        const float s1 = back(i + 1);
        return s0 + (s1 - s0) * f;
    }

private:
    std::vector<float> data;
    int writePos = 0;
    int fill = 0;
};

// Direct form I biquad; coefficients already divided by a0.
struct Biquad {
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;

    float process(float x) noexcept {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
    void clearState() noexcept { x1 = x2 = y1 = y2 = 0.0f; }
    void setNormalised(float nb0, float nb1, float nb2, float na0, float na1, float na2) noexcept {
        const float inv = 1.0f / na0;
        b0 = nb0 * inv; b1 = nb1 * inv; b2 = nb2 * inv; a1 = na1 * inv; a2 = na2 * inv;
    }

    // Audio EQ Cookbook designs, single precision, w0 = 2 pi f / sr.
    // Corners are held below 0.49 sr, where every design stays stable; a
    // rate of at least 40.9 kHz leaves the whole audible range untouched.
    static float omega(float hz, double sr) noexcept {
        const float rate = static_cast<float>(sr);
        const float limit = 0.49f * rate;
        return kTwoPiF * (hz < limit ? hz : limit) / rate;
    }
    void lowShelf(float hz, float gainDb, double sr) noexcept {
        const float A = std::pow(10.0f, gainDb / 40.0f);
        const float w0 = omega(hz, sr);
        const float cw = std::cos(w0);
        const float alpha = std::sqrt(2.0f) * std::sin(w0) / 2.0f;
        const float sa = 2.0f * std::sqrt(A) * alpha;
        setNormalised(A * ((A + 1.0f) - (A - 1.0f) * cw + sa),
                      2.0f * A * ((A - 1.0f) - (A + 1.0f) * cw),
                      A * ((A + 1.0f) - (A - 1.0f) * cw - sa),
                      (A + 1.0f) + (A - 1.0f) * cw + sa,
                      -2.0f * ((A - 1.0f) + (A + 1.0f) * cw),
                      (A + 1.0f) + (A - 1.0f) * cw - sa);
    }
    void highShelf(float hz, float gainDb, double sr) noexcept {
        const float A = std::pow(10.0f, gainDb / 40.0f);
        const float w0 = omega(hz, sr);
        const float cw = std::cos(w0);
        const float alpha = std::sqrt(2.0f) * std::sin(w0) / 2.0f;
        const float sa = 2.0f * std::sqrt(A) * alpha;
        setNormalised(A * ((A + 1.0f) + (A - 1.0f) * cw + sa),
                      -2.0f * A * ((A - 1.0f) + (A + 1.0f) * cw),
                      A * ((A + 1.0f) + (A - 1.0f) * cw - sa),
                      (A + 1.0f) - (A - 1.0f) * cw + sa,
                      2.0f * ((A - 1.0f) - (A + 1.0f) * cw),
                      (A + 1.0f) - (A - 1.0f) * cw - sa);
    }
    void peaking(float hz, float gainDb, float alphaDivisor, double sr) noexcept {
        const float A = std::pow(10.0f, gainDb / 40.0f);
        const float w0 = omega(hz, sr);
        const float cw = std::cos(w0);
        const float alpha = std::sin(w0) / alphaDivisor;
        setNormalised(1.0f + alpha * A, -2.0f * cw, 1.0f - alpha * A,
                      1.0f + alpha / A, -2.0f * cw, 1.0f - alpha / A);
    }
    void lowPass(float hz, float q, double sr) noexcept {
        const float w0 = omega(hz, sr);
        const float cw = std::cos(w0);
        const float alpha = std::sin(w0) / (2.0f * q);
        setNormalised((1.0f - cw) / 2.0f, 1.0f - cw, (1.0f - cw) / 2.0f,
                      1.0f + alpha, -2.0f * cw, 1.0f - alpha);
    }
    void highPass(float hz, float q, double sr) noexcept {
        const float w0 = omega(hz, sr);
        const float cw = std::cos(w0);
        const float alpha = std::sin(w0) / (2.0f * q);
        setNormalised((1.0f + cw) / 2.0f, -(1.0f + cw), (1.0f + cw) / 2.0f,
                      1.0f + alpha, -2.0f * cw, 1.0f - alpha);
    }
};

// The 32-bit xorshift noise shared by the tape: uniform in [-1, 1).
inline float xorshiftNoise(std::uint32_t& state) noexcept {
    std::uint32_t x = state;
    x ^= x << 13; x ^= x >> 17; x ^= x << 5;
    state = x;
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f) * 2.0f - 1.0f;
}

} // namespace tarnwick::fx
