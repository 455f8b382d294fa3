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

float Saturator::shape(float x, int channel) noexcept {
    const float d = drive;
    switch (type) {
    case 0: {
        const float k = 1.0f + 15.0f * d;
        return softClip(k * x) / std::sqrt(k);
    }
    case 1: {
        const float k = 1.0f + 10.0f * d;
        const float b = 0.18f * d;
        const float y = (softClip(k * (x + b)) - softClip(k * b)) / std::sqrt(k);
        float* dc = channel == 0 ? dcLeft : dcRight;
        const float out = y - dc[0] + dc[2] * dc[1];
        dc[0] = y;
        dc[1] = out;
        return out;
    }
    case 2:
        return 0.9f * std::sin(1.5708f * (1.0f + 6.0f * d) * x);
    case 3: {
        float held;
        if (channel == 0) {
            const int n = truncToInt(14.0f * d);
            const int h = holdCounter;
            holdCounter = h + 1;
            if (h >= n) {
                holdCounter = 0;
                heldLeft = x;
            }
            held = heldLeft;
        } else {
            if (holdCounter == 0) heldRight = x;
            held = heldRight;
        }
        const float q = std::exp2(12.0f - 9.0f * d);
        return std::round(held * q) / q;
    }
    default:
        return x;
    }
}

void Saturator::process(float* left, float* right, int count) noexcept {
    for (int i = 0; i < count; ++i) {
        mix += (mixGoal - mix) * mixSmoothing;
        if (requestedType != type && std::fabs(mix) < 0.001f) {
            type = requestedType;
            heldLeft = heldRight = 0.0f;
            holdCounter = 0;
            mixGoal = mixTarget;
        }
        if (mix < 0.0001f && std::fabs(mixGoal - mix) < 0.000001f) continue;
        const float l = left[i];
        left[i] = l + (shape(l, 0) - l) * mix;
        const float r = right[i];
        right[i] = r + (shape(r, 1) - r) * mix;
    }
}

} // namespace tarnwick
