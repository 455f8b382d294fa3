#pragma once
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Two-tap granular pitch shifter used for the reverb's shimmer.
class GrainShifter {
public:
    void prepare(double sr);
    void clear() noexcept;
    float tick(float x) noexcept;
    // tick() with its per-block values worked out by the caller: the grain
    // length, (1 - ratio) / grain and 0.3 / sampleRate.
    float tick(float x, float grain, float phaseStep, float driftStep) noexcept;
    // The same with its two sines given: of 2 pi times the drift phase and of
    // pi times the grain phase, each as advance() leaves them.
    float tick(float x, float grain, float phaseStep, float driftStep, float driftSine, float halfSine) noexcept;
    // One sample's move of the grain and drift phases.
    static void advance(float& phase, float& driftPhase, float phaseStep, float driftStep) noexcept;

    double sampleRate = 48000.0;
    fx::RingBuffer buffer;
    int grainLength = 0;
    float ratio = 2.0f;
    float phase = 0.0f;
    float driftPhase = 0.0f;
};

// Plate-style reverberator (pre-delay, input band limit, four diffusers and a
// figure-of-eight tank) with three geometries and an optional shimmer.
class Plate {
public:
    enum Line : int {
        kDiffuser1 = 0, kDiffuser2, kDiffuser3, kDiffuser4,
        kModAllpassLeft, kModAllpassRight,
        kTankDelay1Left, kTankDelay1Right,
        kDecayAllpassLeft, kDecayAllpassRight,
        kTankDelay2Left, kTankDelay2Right,
        kLineCount
    };
    static constexpr int kBaseLengths[kLineCount] = {142, 107, 379, 277, 672, 908,
                                                     4453, 4217, 1800, 2656, 3720, 3163};
    static constexpr float kSizeFactors[3] = {1.0f, 0.45f, 1.45f};
    static constexpr float kShimmerRatios[3] = {2.0f, 1.49831f, 0.5f};

    void prepare(double sr);
    void reset() noexcept;
    void set(bool on, int type, float size, float damp, float preDelayMs, float mix,
             float shimmer, int pitch) noexcept;
    void computeGeometry() noexcept;
    void process(float* left, float* right, int count) noexcept;

    double sampleRate = 48000.0;
    int type = 0;
    int requestedType = 0;
    float geometryScale = 1.0f;
    float mixTarget = 0.0f;
    fx::RingBuffer preDelayLine;
    fx::RingBuffer lines[kLineCount];
    float mix = 0.0f;
    float mixGoal = 0.0f;
    float mixSmoothing = 0.0f;
    float preDelay = 1.0f;
    float preDelayTarget = 1.0f;
    float preDelaySmoothing = 0.0f;
    float shimmer = 0.0f;
    float shimmerTarget = 0.0f;
    float shimmerSmoothing = 0.0f;
    GrainShifter shifter;
    float shimmerLowPassState = 0.0f;
    float shimmerHighPassState = 0.0f;
    float shimmerGain = 0.98f;
    float decay = 0.0f;
    float damping = 1.0f;
    float dampingHz = 0.0f;
    float bandwidthHz = 0.0f;
    float modulationDepth = 0.0f;
    float bandLimitState = 0.0f;
    float dampingLeft = 0.0f;
    float dampingRight = 0.0f;
    float tankOutLeft = 0.0f;
    float tankOutRight = 0.0f;
    float modulationPhase = 0.0f;
    fx::FreqCoeffCache dampingCoeff;
    fx::FreqCoeffCache bandLimitCoeff;
    fx::FreqCoeffCache shimmerLowCoeff;
    fx::FreqCoeffCache shimmerHighCoeff;
    int outputTaps[14] = {};
    int lineLengths[kLineCount] = {};

    // Longest run the tank processes stage by stage.
    static constexpr int kBlock = 32;

private:
    // Per-block coefficients of process().
    struct Rates {
        float bandLimit;
        float shimmerLow;
        float shimmerHigh;
        float phaseStep;
    };
    // One sample through the whole reverberator.
    void step(float& left, float& right, const Rates& rates) noexcept;
    // Up to count samples stage by stage; returns how many (0: none could be).
    int processBlock(float* left, float* right, int count, const Rates& rates) noexcept;
    void clearTank() noexcept;
    // Longest block whose every line is longer than it and whose output taps
    // stay within their lines (from computeGeometry).
    int blockLimit = 0;
};

} // namespace tarnwick
