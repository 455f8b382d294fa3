#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/FastMath.h"
#include "engine/Numeric.h"
#include "engine/ZeroedFloats.h"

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

// freqCoeff() of the corner last asked for, worked out again only when the
// corner or the rate changes: the effects' settings arrive once per block,
// mostly unchanged.
struct FreqCoeffCache {
    float hz = 0.0f;
    double rate = 0.0;  // 0: nothing worked out yet
    float coeff = 0.0f;
    float operator()(float newHz, double sampleRate) noexcept {
        if (!(newHz == hz && sampleRate == rate)) {
            hz = newHz;
            rate = sampleRate;
            coeff = freqCoeff(newHz, sampleRate);
        }
        return coeff;
    }
};

// std::fmax and std::fmin without the library call, with the same results:
// a NaN argument gives the other one, and of two equal arguments (+0 and -0)
// the second.
inline float fmax(float a, float b) noexcept {
    if (a != a) return b;
    if (b != b) return a;
    return a > b ? a : b;
}
inline float fmin(float a, float b) noexcept {
    if (a != a) return b;
    if (b != b) return a;
    return a < b ? a : b;
}

// Whether one more smoothing step, value + (target - value) * coefficient,
// leaves value where it is, bit for bit: it then stays there for as long as
// its target does, so a run can take it as a constant.
inline bool settled(float value, float target, float coefficient) noexcept {
    const float next = value + (target - value) * coefficient;
    std::uint32_t a, b;
    std::memcpy(&a, &value, sizeof a);
    std::memcpy(&b, &next, sizeof b);
    return a == b;
}

// Whether a stage whose smoothed amount is `value` skips every sample to
// come while its target holds: the amount has settled below 0.0001 and
// within 0.000001 of its target (the per-sample idle rule). Such a stage
// can skip a whole block.
inline bool idleHeld(float value, float target, float coefficient) noexcept {
    return value < 0.0001f && std::fabs(target - value) < 0.000001f && settled(value, target, coefficient);
}

// The soft-clip curve shared by the saturator and the tape.
inline float softClip(float u) noexcept {
    u = clampf(u, -4.97f, 4.97f);
    const float u2 = u * u;
    return u * (u2 + 27.0f) / (9.0f * u2 + 27.0f);
}

// Fixed-capacity ring buffer: allocated once per preparation, never grows.
// Its memory comes zeroed from the system (ZeroedFloats), so a long line
// costs no time to prepare and joins the resident set as it is written.
class RingBuffer {
public:
    // Capacity for a duration: trunc(seconds * sr), with results below 5 made 4.
    static int capacityFor(double seconds, double sampleRate) noexcept {
        int n = static_cast<int>(seconds * sampleRate);
        return n < 5 ? 4 : n;
    }

    void allocate(int capacity) {
        if (capacity < 0) capacity = 0;
        size = capacity;
        data.assign(static_cast<std::size_t>(capacity), 0.0f);
        writePos = 0;
        fill = 0;
    }
    void empty() noexcept { writePos = 0; fill = 0; }
    int capacity() const noexcept { return size; }
    int fillCount() const noexcept { return fill; }

    void write(float v) noexcept {
        if (size == 0) return;
        data[static_cast<std::size_t>(writePos)] = v;
        if (++writePos == size) writePos = 0;
        if (fill < size) ++fill;
    }

    // The sample j writes before the newest one; 0 while not yet written.
    float back(int j) const noexcept {
        if (static_cast<unsigned>(j) >= static_cast<unsigned>(fill)) return 0.0f;
        return data[static_cast<std::size_t>(wrap(writePos - 1 - j))];
    }

    // Linear interpolation at a fractional delay, clamped to [1, N - 2]
    // (a NaN delay reads at 1, so a read never leaves the buffer).
    float tap(float d) const noexcept {
        int i = 0;
        float f = 0.0f;
        if (!tapPosition(d, i, f)) return 0.0f;
        float s0, s1;
        if (i + 1 < fill) {
            const int idx = wrap(writePos - 1 - i);
            s0 = data[static_cast<std::size_t>(idx)];
            s1 = data[static_cast<std::size_t>(wrap(idx - 1))];
        } else {
            s0 = back(i);
            s1 = back(i + 1);
        }
        return s0 + (s1 - s0) * f;
    }

    // Block access for a full buffer (fillCount() == capacity()), so a caller
    // can run a stage over many samples at once with the same results.

    bool full() const noexcept { return fill == size; }
    // Whole part of the position tap(d) reads at; -1 for a buffer too short to tap.
    int tapWhole(float d) const noexcept {
        int i = 0;
        float f = 0.0f;
        return tapPosition(d, i, f) ? i : -1;
    }
    // What tap(d) gives after `ahead` more writes, read now: needs a full
    // buffer and tapWhole(d) >= ahead.
    float tapAhead(float d, int ahead) const noexcept {
        int i = 0;
        float f = 0.0f;
        if (!tapPosition(d, i, f)) return 0.0f;
        const int idx = wrap(writePos - 1 - i + ahead);
        const float s0 = data[static_cast<std::size_t>(idx)];
        const float s1 = data[static_cast<std::size_t>(wrap(idx - 1))];
        return s0 + (s1 - s0) * f;
    }
    // What tap(d) gave `behind` writes ago, read now: needs a full buffer
    // and tapWhole(d) + behind + 1 < capacity().
    float tapBehind(float d, int behind) const noexcept {
        int i = 0;
        float f = 0.0f;
        if (!tapPosition(d, i, f)) return 0.0f;
        const int idx = wrap(writePos - 1 - i - behind);
        const float s0 = data[static_cast<std::size_t>(idx)];
        const float s1 = data[static_cast<std::size_t>(wrap(idx - 1))];
        return s0 + (s1 - s0) * f;
    }
    // out[k] = tapAhead(d, k) for k < count, one delay for the whole run:
    // needs tapWhole(d) >= count - 1 and every sample read written (a full
    // buffer, or tapWhole(d) + 1 below fillCount()).
    void tapRun(float d, float* out, int count) const noexcept {
        int i = 0;
        float f = 0.0f;
        if (!tapPosition(d, i, f)) {
            for (int k = 0; k < count; ++k) out[k] = 0.0f;
            return;
        }
        const int start = wrap(writePos - 1 - i);
        int k = 0;
        if (start >= 1 && start + count <= size) {
            const float* p = data.data() + start;
            const fastmath::F4 frac = fastmath::splat(f);
            for (; k + 4 <= count; k += 4) {
                const fastmath::F4 s0 = fastmath::loadu4(p + k);
                const fastmath::F4 s1 = fastmath::loadu4(p + k - 1);
                fastmath::storeu4(out + k, s0 + (s1 - s0) * frac);
            }
        }
        for (; k < count; ++k) {
            int idx = start + k;
            if (idx >= size) idx -= size;
            const float s0 = data[static_cast<std::size_t>(idx)];
            const float s1 = data[static_cast<std::size_t>(wrap(idx - 1))];
            out[k] = s0 + (s1 - s0) * f;
        }
    }
    // out[k] = the tap at delay d[k] as read `offset + k` writes from now
    // (tapAhead(d[k], offset + k) for a non-negative offset + k, tapBehind
    // with behind -(offset + k) otherwise), four taps' positions at a time.
    // Every sample read must have been written: a full buffer whose reads
    // stay within it, as tapAhead and tapBehind require.
    void tapsAlong(const float* d, float* out, int count, int offset) const noexcept {
        if (size < 4) {
            for (int k = 0; k < count; ++k) out[k] = 0.0f;
            return;
        }
        const float hi = static_cast<float>(size - 2);
        const int base = writePos - 1 + offset;
        int k = 0;
        for (; k + 4 <= count; k += 4) {
            alignas(16) std::int32_t whole[4];
            fastmath::F4 frac;
            fastmath::split(fastmath::clamp4(fastmath::loadu4(d + k), 1.0f, hi), whole, frac);
            int first = base + k - whole[0];
            first = first < 0 ? first + size : (first >= size ? first - size : first);
            fastmath::F4 a, b;
            if (whole[1] == whole[0] && whole[2] == whole[0] && whole[3] == whole[0] && first >= 1
                && first + 3 < size) {
                // One whole part for the four (a slowly moving or steady
                // delay): two runs of consecutive samples.
                a = fastmath::loadu4(data.data() + first);
                b = fastmath::loadu4(data.data() + first - 1);
            } else {
                alignas(16) float s0[4];
                alignas(16) float s1[4];
                for (int m = 0; m < 4; ++m) {
                    int idx = base + k + m - whole[m];
                    idx = idx < 0 ? idx + size : (idx >= size ? idx - size : idx);
                    s0[m] = data[static_cast<std::size_t>(idx)];
                    s1[m] = data[static_cast<std::size_t>(wrap(idx - 1))];
                }
                a = fastmath::load4(s0);
                b = fastmath::load4(s1);
            }
            fastmath::storeu4(out + k, a + (b - a) * frac);
        }
        for (; k < count; ++k) {
            int i = 0;
            float f = 0.0f;
            tapPosition(d[k], i, f);
            int idx = base + k - i;
            idx = idx < 0 ? idx + size : (idx >= size ? idx - size : idx);
            const float a = data[static_cast<std::size_t>(idx)];
            const float b = data[static_cast<std::size_t>(wrap(idx - 1))];
            out[k] = a + (b - a) * f;
        }
    }
    // out[k] = back(j - k) for k < count, oldest first; needs a full buffer
    // and count - 1 <= j < capacity().
    void readForward(int j, float* out, int count) const noexcept {
        const int start = wrap(writePos - 1 - j);
        const int first = count < size - start ? count : size - start;
        copy(out, data.data() + start, first);
        if (first < count) copy(out + first, data.data(), count - first);
    }
    // The run readForward(j, out, count) would copy, in place, where it does
    // not wrap around the buffer's end; nullptr where it does.
    const float* runAt(int j, int count) const noexcept {
        const int start = wrap(writePos - 1 - j);
        return start + count <= size ? data.data() + start : nullptr;
    }
    // back(j) of a full buffer without the fill test (j < capacity()).
    float backFull(int j) const noexcept { return data[static_cast<std::size_t>(wrap(writePos - 1 - j))]; }
    // write() of count samples in turn (count <= capacity()).
    void writeBlock(const float* v, int count) noexcept {
        if (size == 0 || count <= 0) return;
        const int first = count < size - writePos ? count : size - writePos;
        copy(data.data() + writePos, v, first);
        if (first < count) copy(data.data(), v + first, count - first);
        writePos += count;
        if (writePos >= size) writePos -= size;
        fill = fill + count < size ? fill + count : size;
    }

private:
    // memcpy of count floats, inline: the runs here are short, and a call
    // into the library costs more than the copy.
    static void copy(float* dst, const float* src, int count) noexcept {
        int k = 0;
        for (; k + 4 <= count; k += 4) fastmath::storeu4(dst + k, fastmath::loadu4(src + k));
        for (; k < count; ++k) dst[k] = src[k];
    }
    // A position one buffer length below 0 brought back into it.
    int wrap(int idx) const noexcept { return idx < 0 ? idx + size : idx; }

    bool tapPosition(float d, int& i, float& f) const noexcept {
        const int n = size;
        if (n < 4) return false;
        const float hi = static_cast<float>(n - 2);
        if (!(d >= 1.0f)) d = 1.0f;
        if (d > hi) d = hi;
        i = static_cast<int>(d);
        f = d - static_cast<float>(i);
        return true;
    }

    ZeroedFloats data;
    int size = 0;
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

// Four biquads side by side, one per lane, each with its own coefficients;
// every lane does the same operations in the same order as Biquad::process.
struct BiquadLanes {
    using F4 = fastmath::F4;
    F4 b0 = fastmath::splat(1.0f), b1 = fastmath::splat(0.0f), b2 = fastmath::splat(0.0f);
    F4 a1 = fastmath::splat(0.0f), a2 = fastmath::splat(0.0f);
    F4 x1 = fastmath::splat(0.0f), x2 = fastmath::splat(0.0f);
    F4 y1 = fastmath::splat(0.0f), y2 = fastmath::splat(0.0f);

    F4 process(F4 x) noexcept {
        const F4 y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
    void clearState() noexcept { x1 = x2 = y1 = y2 = fastmath::splat(0.0f); }
    // The coefficients of four designed filters, lane k from f[k].
    void setCoefficients(const Biquad& f0, const Biquad& f1, const Biquad& f2, const Biquad& f3) noexcept {
        b0 = fastmath::make4(f0.b0, f1.b0, f2.b0, f3.b0);
        b1 = fastmath::make4(f0.b1, f1.b1, f2.b1, f3.b1);
        b2 = fastmath::make4(f0.b2, f1.b2, f2.b2, f3.b2);
        a1 = fastmath::make4(f0.a1, f1.a1, f2.a1, f3.a1);
        a2 = fastmath::make4(f0.a2, f1.a2, f2.a2, f3.a2);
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
