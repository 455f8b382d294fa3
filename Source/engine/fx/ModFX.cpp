#include "ModFX.h"

namespace tarnwick {

using namespace fx;

namespace {
enum : int { kLpL = 0, kLpR = 1, kLastL = 2, kLastR = 3, kAp = 4 };
}

void ModFX::clearSignal() noexcept {
    leftLine.empty();
    rightLine.empty();
    for (float& s : state) s = 0.0f;
}

void ModFX::prepare(double sr) {
    sampleRate = sr;
    const int cap = RingBuffer::capacityFor(0.06, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.010, sr);
    chorusLowPass = freqCoeff(6000.0f, sr);
    type = requestedType = 0;
    phase = fastPhase = 0.0f;
    mix = mixGoal = 0.0f;
    clearSignal();
}

void ModFX::reset() noexcept {
    type = requestedType = 0;
    phase = fastPhase = 0.0f;
    mix = mixGoal = 0.0f;
    clearSignal();
}

void ModFX::set(bool on, int newType, float newRate, float newDepth, float newFeedback,
                float newMix) noexcept {
    requestedType = newType;
    rate = rateHz(newRate);
    depth = newDepth;
    feedback = 0.85f * newFeedback;
    mixTarget = on ? newMix : 0.0f;
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

void ModFX::tickType(float x0, float x1, float& outLeft, float& outRight) noexcept {
    const float sr = static_cast<float>(sampleRate);
    switch (type) {
    case 0: {  // CHORUS
        leftLine.write(x0);
        rightLine.write(x1);
        const float dl = 0.007f * sr + 0.004f * sr * depth * std::sin(kTwoPiF * phase);
        const float dr = 0.007f * sr + 0.004f * sr * depth * std::sin(kTwoPiF * (phase + 0.5f));
        const float tl = leftLine.tap(dl);
        const float tr = rightLine.tap(dr);
        state[kLpL] += (tl - state[kLpL]) * chorusLowPass;
        state[kLpR] += (tr - state[kLpR]) * chorusLowPass;
        outLeft = 0.7071f * (x0 + state[kLpL]);
        outRight = 0.7071f * (x1 + state[kLpR]);
        break;
    }
    case 1: {  // ENSEMBLE
        leftLine.write(x0);
        rightLine.write(x1);
        auto delayAt = [&](float o) {
            return 0.008f * sr + 0.003f * sr * depth * std::sin(kTwoPiF * (phase + o))
                   + 0.001f * sr * depth * std::sin(kTwoPiF * (fastPhase + o));
        };
        const float t1 = leftLine.tap(delayAt(0.0f));
        const float t2 = rightLine.tap(delayAt(0.333f));
        const float t3 = leftLine.tap(delayAt(0.667f));
        outLeft = t1 + 0.6f * t2;
        outRight = 0.6f * t2 + t3;
        break;
    }
    case 2: {  // FLANGER
        leftLine.write(x0 + feedback * state[kLastL]);
        rightLine.write(x1 + feedback * state[kLastR]);
        const float dl = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * std::sin(kTwoPiF * phase));
        const float dr = 0.0012f * sr
                         + 0.005f * sr * depth * (0.5f + 0.5f * std::sin(kTwoPiF * (phase + 0.5f)));
        const float yl = leftLine.tap(dl);
        const float yr = rightLine.tap(dr);
        state[kLastL] = yl;
        state[kLastR] = yr;
        outLeft = 0.7071f * (x0 + yl);
        outRight = 0.7071f * (x1 + yr);
        break;
    }
    case 3: {  // PHASER
        const float f = 200.0f * std::pow(10.0f, depth * (0.5f + 0.5f * std::sin(kTwoPiF * phase)));
        const float a = std::tan(kPiF * f / sr);
        const float g = (a - 1.0f) / (a + 1.0f);
        const float xs[2] = {x0, x1};
        float ys[2];
        for (int ch = 0; ch < 2; ++ch) {
            float in = xs[ch] + feedback * state[kLastL + ch];
            for (int st = 0; st < 4; ++st) {
                float& s = state[kAp + 2 * st + ch];
                const float y = g * in + s;
                s = in - g * y;
                in = y;
            }
            state[kLastL + ch] = in;
            ys[ch] = 0.7071f * (xs[ch] + in);
        }
        outLeft = ys[0];
        outRight = ys[1];
        break;
    }
    default:
        break;
    }
}

void ModFX::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    const float sr = static_cast<float>(sampleRate);
    const float step = rate / sr;
    const float fastStep = 10.0f * rate / sr;
    for (int i = 0; i < count; ++i) {
        mix += (mixGoal - mix) * mixSmoothing;
        if (requestedType != type && std::fabs(mix) < 0.001f) {
            type = requestedType;
            clearSignal();
            mixGoal = mixTarget;
        }
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        fastPhase += fastStep;
        if (fastPhase >= 1.0f) fastPhase -= 1.0f;

        const float xl = left[i];
        const float xr = right[i];
        float ol = xl;
        float orr = xr;
        tickType(xl, xr, ol, orr);
        left[i] = xl + (ol - xl) * mix;
        right[i] = xr + (orr - xr) * mix;
    }
}

} // namespace tarnwick
