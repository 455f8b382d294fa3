#pragma once
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Three-band equaliser: low shelf at 120 Hz, peaking mid, high shelf at 6 kHz.
// A band's coefficients are recomputed only when its values change.
class EQ3 {
public:
    void prepare(double sr) noexcept;
    void reset() noexcept;
    void set(bool on, float low, float mid, float midFrequency, float high) noexcept;
    void process(float* left, float* right, int count) noexcept;

    double sampleRate = 48000.0;
    float amount = 0.0f;
    float amountTarget = 0.0f;
    float amountSmoothing = 0.0f;
    // Each band's designs; the filters run in lanes (low, mid, high), whose
    // lanes 0 and 1 hold the left and right signal state.
    fx::Biquad lowLeft, lowRight, midLeft, midRight, highLeft, highRight;
    fx::BiquadLanes lanes[3];
    float lastLow = -1000.0f;
    float lastMid = -1000.0f;
    float lastMidFrequency = -1000.0f;
    float lastHigh = -1000.0f;

private:
    void clearState() noexcept;
};

} // namespace tarnwick
