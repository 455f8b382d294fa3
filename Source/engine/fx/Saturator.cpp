/*
 * Shapes stereo audio in place with one of four nonlinear curves and blends the result with the
 * dry signal by a smoothed mix. set() only records targets; process() does the work in runs of up
 * to 32 samples, trying the vectorised curveRun() first and falling back to processSamples(). A
 * newly requested type takes over in processSamples(), once the old curve has faded out. prepare()
 * and reset() leave the mix goal at zero, so set() must follow them before the effect is heard.
 */
#include "engine/fx/Saturator.h"

namespace tarnwick {

using namespace fx;

void Saturator::computeCoefficients() noexcept {
    mixSmoothing = timeCoeff(0.010, sampleRate);
    // At 48 kHz the pole is 1 - 25.13 / 48000, about 0.99948, which puts the DC blocker's corner
    // near 4 Hz.
    const float r = 1.0f - kTwoPiF * 4.0f / static_cast<float>(sampleRate);
    dcLeft[2] = r;
    dcRight[2] = r;
}

void Saturator::prepare(double sr) noexcept {
    sampleRate = sr;
    mix = 0.0f;
    mixGoal = 0.0f;
    dcLeft[0] = dcLeft[1] = dcRight[0] = dcRight[1] = 0.0f;
    type = 0;
    requestedType = 0;
    heldLeft = heldRight = 0.0f;
    holdCounter = 0;
    computeCoefficients();
}

void Saturator::reset() noexcept {
    mix = 0.0f;
    mixGoal = 0.0f;
    dcLeft[0] = dcLeft[1] = dcRight[0] = dcRight[1] = 0.0f;
    heldLeft = heldRight = 0.0f;
    holdCounter = 0;
    type = 0;
    requestedType = 0;
    computeCoefficients();
}

void Saturator::set(int newType, float newDrive, float newMix, bool on) noexcept {
    requestedType = newType;
    drive = newDrive;
    mixTarget = on ? newMix : 0.0f;
    // While another type is pending the goal is zero, so the old curve fades out; mixTarget keeps
    // the wanted mix for after the switch.
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

Saturator::Curve Saturator::curveFor(int type, float d) noexcept {
    Curve c;
    c.type = type;
    switch (type) {
    case 0:
        c.k = 1.0f + 15.0f * d;
        // Dividing by the root shares out the gain: at drive 1, k is 16 and rootK is 4, so quiet
        // signals rise 4 times and not 16.
        c.rootK = std::sqrt(c.k);
        break;
    case 1:
        c.k = 1.0f + 10.0f * d;
        c.bias = 0.18f * d;
        // The curve's output for zero input; subtracting it later makes silence map to zero
        // despite the bias.
        c.clippedBias = softClip(c.k * c.bias);
        c.rootK = std::sqrt(c.k);
        break;
    case 2:
        // At drive 0 a full-scale input lands on pi/2, the top of the sine, without folding; at
        // drive 1 it reaches 3.5 pi and folds back repeatedly.
        c.foldGain = 1.5708f * (1.0f + 6.0f * d);
        break;
    case 3:
        c.holdLength = truncToInt(14.0f * d);
        // Drive 0 gives no hold and 4096 steps per unit; drive 1 gives a hold of 14 and 8 steps.
        c.steps = std::exp2(12.0f - 9.0f * d);
        break;
    default:
        break;
    }
    return c;
}

// Each call also advances the DC blocker or the hold state, so an extra call changes later output.
float Saturator::shape(float x, int channel) noexcept { return shapeWith(curveFor(type, drive), x, channel); }

float Saturator::shapeWith(const Curve& c, float x, int channel) noexcept {
    switch (c.type) {
    case 0:
        return softClip(c.k * x) / c.rootK;
    case 1: {
        const float y = (softClip(c.k * (x + c.bias)) - c.clippedBias) / c.rootK;
        float* dc = channel == 0 ? dcLeft : dcRight;
        const float out = y - dc[0] + dc[2] * dc[1];
        dc[0] = y;
        dc[1] = out;
        return out;
    }
    case 2:
        return 0.9f * std::sin(c.foldGain * x);
    case 3: {
        float held;
        if (channel == 0) {
            const int h = holdCounter;
            holdCounter = h + 1;
            // A new value is taken every holdLength + 1 calls: 14 gives one in 15 samples, 0 takes
            // every sample.
            if (h >= c.holdLength) {
                holdCounter = 0;
                heldLeft = x;
            }
            held = heldLeft;
        } else {
            // Zero here means the left channel has just taken a new value, so left must be shaped
            // before right for both to hold the same instant.
            if (holdCounter == 0) heldRight = x;
            held = heldRight;
        }
        // With 8 steps an input of 0.3 becomes round(2.4) / 8 = 0.25.
        return std::round(held * c.steps) / c.steps;
    }
    default:
        return x;
    }
}

// TAPE and TUBE over a run in which the type stays and no sample is idle:
// the mix smoothing sample by sample, the curve four samples at a time, the
// tube's DC blocker sample by sample, then the blend four at a time; each
// sample sees the operations of shapeWith() and the blend of process().
// False, with nothing done, for any other run (and for a run of one sample,
// which gains nothing).
bool Saturator::curveRun(const Curve& c, float* left, float* right, int n) noexcept {
    if ((c.type != 0 && c.type != 1) || n < 2 || n > kRun || requestedType != type) return false;
    float mixes[kRun];
    // Smoothed in a local, so returning false leaves the member untouched and processSamples() can
    // smooth the same samples from the start.
    float m = mix;
    for (int k = 0; k < n; ++k) {
        m += (mixGoal - m) * mixSmoothing;
        if (m < 0.0001f && std::fabs(mixGoal - m) < 0.000001f) return false;
        mixes[k] = m;
    }
    mix = m;
    using namespace fastmath;
    alignas(16) float y[2][kRun];
    float* const io[2] = {left, right};
    const F4 k4 = splat(c.k), bias = splat(c.bias), clipped = splat(c.clippedBias), root = splat(c.rootK);
    const F4 k27 = splat(27.0f), k9 = splat(9.0f);
    // Must match softClip(), which handles the leftover samples of the same run. The curve reaches
    // 1 at u = 3 and about 1.031 at the clamp.
    const auto clip = [&](F4 u) {  // softClip
        u = clamp4(u, -4.97f, 4.97f);
        const F4 u2 = u * u;
        return u * (u2 + k27) / (k9 * u2 + k27);
    };
    const int n4 = n & ~3;
    for (int ch = 0; ch < 2; ++ch) {
        const float* x = io[ch];
        int k = 0;
        if (c.type == 0) {
            for (; k < n4; k += 4) store4(y[ch] + k, clip(k4 * loadu4(x + k)) / root);
            for (; k < n; ++k) y[ch][k] = softClip(c.k * x[k]) / c.rootK;
        } else {
            for (; k < n4; k += 4) store4(y[ch] + k, (clip(k4 * (loadu4(x + k) + bias)) - clipped) / root);
            for (; k < n; ++k) y[ch][k] = (softClip(c.k * (x[k] + c.bias)) - c.clippedBias) / c.rootK;
            float* dc = ch == 0 ? dcLeft : dcRight;
            float d0 = dc[0], d1 = dc[1];
            const float r = dc[2];
            // Each output feeds the next, so this loop cannot be split into lanes like the curve
            // above.
            for (k = 0; k < n; ++k) {
                const float v = y[ch][k];
                const float out = v - d0 + r * d1;
                d0 = v;
                d1 = out;
                y[ch][k] = out;
            }
            dc[0] = d0;
            dc[1] = d1;
        }
    }
    for (int ch = 0; ch < 2; ++ch) {
        float* x = io[ch];
        int k = 0;
        for (; k < n4; k += 4) {
            const F4 v = loadu4(x + k);
            storeu4(x + k, v + (load4(y[ch] + k) - v) * loadu4(mixes + k));
        }
        for (; k < n; ++k) x[k] = x[k] + (y[ch][k] - x[k]) * mixes[k];
    }
    return true;
}

void Saturator::process(float* left, float* right, int count) noexcept {
    // A pending type change has to get past this test even at zero mix, because the switch happens
    // further down.
    if (requestedType == type && fx::idleHeld(mix, mixGoal, mixSmoothing)) return;
    Curve curve = curveFor(type, drive);
    for (int start = 0; start < count; start += kRun) {
        const int n = count - start < kRun ? count - start : kRun;
        if (curveRun(curve, left + start, right + start, n)) continue;
        processSamples(curve, left + start, right + start, n);
    }
}

void Saturator::processSamples(Curve& curve, float* left, float* right, int count) noexcept {
    for (int i = 0; i < count; ++i) {
        mix += (mixGoal - mix) * mixSmoothing;
        // Switching only below 0.001 keeps the jump between curves inaudible; the goal then
        // returns to mixTarget and the rest of the block uses the new curve.
        if (requestedType != type && std::fabs(mix) < 0.001f) {
            type = requestedType;
            heldLeft = heldRight = 0.0f;
            holdCounter = 0;
            mixGoal = mixTarget;
            curve = curveFor(type, drive);
        }
        // Both tests are needed: a mix just starting to rise is small too, but its goal is still
        // far away. Skipped samples stay dry and do not advance the curve's state.
        if (mix < 0.0001f && std::fabs(mixGoal - mix) < 0.000001f) continue;
        const float l = left[i];
        left[i] = l + (shapeWith(curve, l, 0) - l) * mix;
        const float r = right[i];
        right[i] = r + (shapeWith(curve, r, 1) - r) * mix;
    }
}

} // namespace tarnwick
