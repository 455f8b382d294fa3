#pragma once
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Three-band upward and downward compressor on fourth-order Linkwitz-Riley
// crossovers at 120 Hz and 2500 Hz; detectors stereo-linked per band.
class MultiBand {
public:
    void prepare(double sr) noexcept;
    void reset() noexcept;
    void set(bool on, float depth, float time) noexcept;
    void process(float* left, float* right, int count) noexcept;

    // Crossover designs: low-pass 120, high-pass 120, low-pass 2500 and
    // high-pass 2500 of the upper split, low-pass 2500 and high-pass 2500 of
    // the low band's phase compensation. Each is two identical stages.
    enum Group : int { kLow120 = 0, kHigh120, kUpperLow2500, kUpperHigh2500, kCompLow2500, kCompHigh2500 };

    // The crossover runs as four-lane biquads, both channels at once:
    // split (stage 1, stage 2) lanes: low 120 L, high 120 L, low 120 R, high 120 R;
    // bands[ch] (stage 1, stage 2) lanes: low-pass 2500 and high-pass 2500 of
    // the low band, low-pass 2500 and high-pass 2500 of the upper split.
    fx::BiquadLanes split[2];
    fx::BiquadLanes bandsLeft[2];
    fx::BiquadLanes bandsRight[2];
    double sampleRate = 48000.0;
    float amount = 0.0f;
    float amountTarget = 0.0f;
    float amountSmoothing = 0.0f;
    float envelopeLow = 0.0f, envelopeMid = 0.0f, envelopeHigh = 0.0f;
    float reductionLow = 0.0f, reductionMid = 0.0f, reductionHigh = 0.0f;
    float depth = 0.0f;
    float attack = 0.0f;
    float release = 0.0f;
    float detectorSmoothing = 0.0f;

private:
    static constexpr int kRun = 32;
    void clearSignal() noexcept;
};

} // namespace tarnwick
