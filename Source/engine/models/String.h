#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/Rng.h"
#include "engine/ZeroedFloats.h"

namespace tarnwick::model {

// Plucked string: a pick-shaped noise burst excites a tuned delay loop with a
// one-pole low-pass in it. The loop is damped so that the fundamental falls
// by 60 dB in a time that follows pitch and the oscillator's ratio setting;
// morph sets the brightness of both the loop and the excitation.
//
// prepare() is the only call that allocates. set() runs once per control
// block (it does all exponential and trigonometric maths), tick() once per
// sample.
class String {
public:
    void prepare(double sampleRate);
    void set(float frequencyHz, float morph, float ratio, Rng& rng, bool noteOn) noexcept;
    void pluck(Rng& rng, float morph, float frequencyHz) noexcept;

    // set() of `count` strings (1 to 3) that draw from one generator: the
    // same as calling set() on each in order, but the strings that pluck run
    // their noise and filters side by side instead of one after another.
    static void setGroup(String* strings, int count, const float* frequencyHz, float morph, float ratio, Rng& rng,
                         bool noteOn) noexcept;

    // The next output sample: the loop's output before the low-pass.
    float tick() noexcept {
        float d = delay;
        float lp = lpState;
        int w = writeIndex;
        const float y = step(line.data(), mask, targetDelay, lpCoef, loopGain, d, lp, w);
        delay = d;
        lpState = lp;
        writeIndex = w;
        return y;
    }

    // n samples into out, the same as n calls of tick(), with the loop state
    // kept in registers between samples.
    void tickBlock(float* out, int n) noexcept {
        float* buf = line.data();
        const int m = mask;
        const float target = targetDelay, coef = lpCoef, gain = loopGain;
        float d = delay;
        float lp = lpState;
        int w = writeIndex;
        for (int i = 0; i < n; ++i) out[i] = step(buf, m, target, coef, gain, d, lp, w);
        delay = d;
        lpState = lp;
        writeIndex = w;
    }

    // tickBlock of `count` strings (1 to 3) at once, string k into out[k]:
    // each string's steps are its own, interleaved sample by sample so that
    // their loops overlap instead of waiting on one another.
    static void tickBlocks(String* strings, int count, float (*out)[32], int n) noexcept {
        switch (count) {
        case 1: strings[0].tickBlock(out[0], n); return;
        case 2: tickTogether<2>(strings, out, n); return;
        default: tickTogether<3>(strings, out, n); return;
        }
    }

    double sampleRate = 48000.0;
    ZeroedFloats line;           // power-of-two delay line
    int mask = 0;                // line length - 1
    int writeIndex = 0;
    float lpState = 0.0f;
    float lpCoef = 1.0f;
    float loopGain = 0.0f;       // at most 0.99985
    float delay = 0.0f;          // smoothed loop delay in samples
    float targetDelay = 2.0f;
    bool plucked = false;
    bool dirty = false;

    static constexpr float kMaxLoopGain = 0.99985f;
    static constexpr float kMinFrequency = 17.0f;

private:
    // Loop filter, gain and delay for a note; returns the frequency the
    // string plays (the given one inside the playable range).
    float tune(float frequencyHz, float morph, float ratio) noexcept;
    // Plucks of `count` strings (1 to 3) sharing one generator, as `count`
    // calls of pluck() in order.
    static void pluckGroup(String* const* strings, int count, Rng& rng, float morph, const float* frequencyHz) noexcept;
    int excitationLength() const noexcept;
    void shapeExcitation(int length) noexcept;

    // One string's loop values, kept in registers while a block runs.
    struct Loop {
        float* buf;
        int mask, w;
        float target, coef, gain, d, lp;
    };
    Loop loop() noexcept { return {line.data(), mask, writeIndex, targetDelay, lpCoef, loopGain, delay, lpState}; }
    void keep(const Loop& l) noexcept {
        delay = l.d;
        lpState = l.lp;
        writeIndex = l.w;
    }
    static float step(Loop& l) noexcept {
        return step(l.buf, l.mask, l.target, l.coef, l.gain, l.d, l.lp, l.w);
    }

    template <int Count>
    static void tickTogether(String* s, float (*out)[32], int n) noexcept {
        Loop a = s[0].loop(), b = s[1].loop(), c = Count == 3 ? s[2].loop() : a;
        for (int i = 0; i < n; ++i) {
            out[0][i] = step(a);
            out[1][i] = step(b);
            if constexpr (Count == 3) out[2][i] = step(c);
        }
        s[0].keep(a);
        s[1].keep(b);
        if constexpr (Count == 3) s[2].keep(c);
    }

    // One sample of the loop: glide the delay, read the line at the delay
    // with linear interpolation, low-pass, write back with the loop gain.
    static float step(float* buf, int mask, float targetDelay, float lpCoef, float loopGain, float& d, float& lp,
                      int& w) noexcept {
        d += (targetDelay - d) * 0.002f;
        const float q = static_cast<float>(w) - d;
        const float jf = std::floor(q);
        const float r = q - jf;
        const int j = static_cast<int>(jf);
        const float a = buf[static_cast<std::size_t>(j & mask)];
        const float b = buf[static_cast<std::size_t>((j + 1) & mask)];
        const float y = a + (b - a) * r;
        lp += (y - lp) * lpCoef;
        buf[static_cast<std::size_t>(w)] = lp * loopGain;
        // Kept masked: reads mask negative indices the same way, and the
        // position never overflows however long a note rings.
        w = (w + 1) & mask;
        return y;
    }
};

} // namespace tarnwick::model
