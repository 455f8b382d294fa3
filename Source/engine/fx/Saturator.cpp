#include "Saturator.h"

namespace tarnwick {

using namespace fx;

void Saturator::computeCoefficients() noexcept {
    mixSmoothing = timeCoeff(0.010, sampleRate);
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
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

Saturator::Curve Saturator::curveFor(int type, float d) noexcept {
    Curve c;
    c.type = type;
    switch (type) {
    case 0:
        c.k = 1.0f + 15.0f * d;
        c.rootK = std::sqrt(c.k);
        break;
    case 1:
        c.k = 1.0f + 10.0f * d;
        c.bias = 0.18f * d;
        c.clippedBias = softClip(c.k * c.bias);
        c.rootK = std::sqrt(c.k);
        break;
    case 2:
        c.foldGain = 1.5708f * (1.0f + 6.0f * d);
        break;
    case 3:
        c.holdLength = truncToInt(14.0f * d);
        c.steps = std::exp2(12.0f - 9.0f * d);
        break;
    default:
        break;
    }
    return c;
}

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
            if (h >= c.holdLength) {
                holdCounter = 0;
                heldLeft = x;
            }
            held = heldLeft;
        } else {
            if (holdCounter == 0) heldRight = x;
            held = heldRight;
        }
        return std::round(held * c.steps) / c.steps;
    }
    default:
        return x;
    }
}

void Saturator::process(float* left, float* right, int count) noexcept {
    Curve curve = curveFor(type, drive);
    for (int i = 0; i < count; ++i) {
        mix += (mixGoal - mix) * mixSmoothing;
        if (requestedType != type && std::fabs(mix) < 0.001f) {
            type = requestedType;
            heldLeft = heldRight = 0.0f;
            holdCounter = 0;
            mixGoal = mixTarget;
            curve = curveFor(type, drive);
        }
        if (mix < 0.0001f && std::fabs(mixGoal - mix) < 0.000001f) continue;
        const float l = left[i];
        left[i] = l + (shapeWith(curve, l, 0) - l) * mix;
        const float r = right[i];
        right[i] = r + (shapeWith(curve, r, 1) - r) * mix;
    }
}

} // namespace tarnwick
