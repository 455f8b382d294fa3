/*
 * Holds a compressor's settings and running state, which process carries from one block to the
 * next.
 */
#pragma once
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Stereo-linked RMS compressor with automatic make-up gain.
class Comp {
public:
    void prepare(double sr) noexcept;
    void reset() noexcept;
    void set(bool on, float amount, float mix) noexcept;
    void process(float* left, float* right, int count) noexcept;

    double sampleRate = 48000.0;
    float mix = 0.0f;
    float mixTarget = 0.0f;
    float mixSmoothing = 0.0f;
    float amount = 0.0f;
    float threshold = -6.0f;
    float ratio = 3.0f;
    // Decibels, added to gainReduction before conversion to linear gain.
    float makeUp = 0.0f;
    float power = 0.0f;
    // Decibels, zero or negative.
    float gainReduction = 0.0f;
    float detectorSmoothing = 0.0f;
    float attack = 0.0f;
    float release = 0.0f;

private:
    // Sizes the stack arrays in process, so a run can't be longer.
    static constexpr int kRun = 32;
    void computeCoefficients() noexcept;
};

} // namespace tarnwick
