/*
 * Builds stereo test signals, drives an effects rack over them in place and measures the result. A
 * test usually makes a sine or noise, passes it through run, then reads amplitude, level or
 * finiteness from the same buffers. Signals depend only on their arguments, so repeated runs get
 * identical input.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/FXRack.h"

namespace fxtest {

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
    // Both channels must keep equal length, since size() looks at the left one only.
    explicit Stereo(std::size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
    std::size_t size() const { return left.size(); }
};

inline Stereo sine(std::size_t n, double hz, double sr, float amp, double phase = 0.0) {
    Stereo s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float v = amp * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / sr + phase));
        s.left[i] = v;
        s.right[i] = v;
    }
    return s;
}

// Deterministic white noise in [-amp, amp).
inline Stereo noise(std::size_t n, float amp, std::uint32_t seed = 12345u) {
    Stereo s(n);
    std::uint32_t x = seed;
    auto next = [&x]() {
        // The seed must not be zero: xorshift would stay at zero and every sample would be -amp.
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        // Dropping 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 gives [0, 1),
        // then scaling gives [-1, 1).
        return static_cast<float>(x >> 8) * (1.0f / 16777216.0f) * 2.0f - 1.0f;
    };
    for (std::size_t i = 0; i < n; ++i) {
        s.left[i] = amp * next();
        s.right[i] = amp * next();
    }
    return s;
}

// Runs the rack over the signal in blocks, calling set before every process.
inline void run(tarnwick::FXRack& rack, const tarnwick::FXRack::Params& p, Stereo& s, int block = 32) {
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; i += block) {
        // The last block may be shorter: 100 samples in blocks of 32 run as 32, 32, 32 and 4.
        const int c = std::min(block, n - i);
        rack.set(p);
        rack.process(s.left.data() + i, s.right.data() + i, c);
    }
}

// Amplitude of the component at hz over [from, from + len), by correlation.
inline double amplitudeAt(const std::vector<float>& x, std::size_t from, std::size_t len, double hz, double sr) {
    // Using both cosine and sine makes the result independent of the tone's phase.
    double c = 0.0, s = 0.0;
    for (std::size_t i = 0; i < len; ++i) {
        const double w = 2.0 * M_PI * hz * static_cast<double>(i) / sr;
        c += x[from + i] * std::cos(w);
        s += x[from + i] * std::sin(w);
    }
    // A tone of amplitude A correlates to A * len / 2, so 2 / len restores A. This is exact only
    // when len spans whole cycles.
    return 2.0 * std::sqrt(c * c + s * s) / static_cast<double>(len);
}

inline double rms(const std::vector<float>& x, std::size_t from, std::size_t len) {
    double acc = 0.0;
    // Widened before multiplying, so the squares are not rounded to float.
    for (std::size_t i = 0; i < len; ++i) acc += static_cast<double>(x[from + i]) * x[from + i];
    return std::sqrt(acc / static_cast<double>(len));
}

inline double toDb(double ratio) { return 20.0 * std::log10(ratio); }

inline bool allFinite(const Stereo& s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!std::isfinite(s.left[i]) || !std::isfinite(s.right[i])) return false;
    return true;
}

// Every effect on at full strength.
inline tarnwick::FXRack::Params everythingOn() {
    // Fields not assigned below keep their Params defaults.
    tarnwick::FXRack::Params p;
    p.satOn = true; p.satType = 0; p.satDrive = 0.6f; p.satMix = 1.0f;
    p.tapeOn = true; p.tapeWow = 1.0f; p.tapeAge = 1.0f; p.tapeMix = 1.0f;
    p.modOn = true; p.modType = 0; p.modRate = 0.6f; p.modDepth = 1.0f; p.modFb = 1.0f; p.modMix = 1.0f;
    p.eqOn = true; p.eqLow = 6.0f; p.eqMid = -4.0f; p.eqMidF = 1500.0f; p.eqHigh = 3.0f;
    p.compOn = true; p.compAmt = 1.0f; p.compMix = 1.0f;
    p.ottOn = true; p.ottDepth = 1.0f; p.ottTime = 0.5f;
    p.dlyOn = true; p.dlyTime = 0.3f; p.dlyFb = 0.95f; p.dlyPing = true; p.dlyMix = 1.0f;
    p.revOn = true; p.revType = 2; p.revSize = 1.0f; p.revMix = 1.0f; p.revShimmer = 1.0f; p.revShimPitch = 0;
    return p;
}

} // namespace fxtest
