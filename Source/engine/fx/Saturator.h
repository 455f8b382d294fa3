#pragma once
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Saturation stage: four curves (TAPE, TUBE, FOLD, CRUSH) blended in by a
// smoothed mix; a type change fades out, switches, and fades in again.
class Saturator {
public:
    void prepare(double sr) noexcept;
    void reset() noexcept;
    void set(int type, float drive, float mix, bool on) noexcept;
    // The curve of the running type for one sample; channel 0 left, 1 right.
    float shape(float x, int channel) noexcept;
    // The stage: smoothing, type switch, idle skip and blend, in place.
    void process(float* left, float* right, int count) noexcept;

    double sampleRate = 48000.0;
    int type = 0;
    int requestedType = 0;
    float drive = 0.0f;
    float mixTarget = 0.0f;
    float mix = 0.0f;
    float mixGoal = 0.0f;
    float mixSmoothing = 0.0f;
    float dcLeft[3] = {0.0f, 0.0f, 1.0f};   // previous input, previous output, pole R
    float dcRight[3] = {0.0f, 0.0f, 1.0f};
    float heldLeft = 0.0f;
    float heldRight = 0.0f;
    int holdCounter = 0;

private:
    // The parts of a curve that depend only on the type and the drive,
    // worked out once per block rather than per sample.
    struct Curve {
        int type = 0;
        float k = 1.0f;          // gain into the clip (TAPE, TUBE)
        float rootK = 1.0f;      // sqrt(k)
        float bias = 0.0f;       // TUBE bias
        float clippedBias = 0.0f;
        float foldGain = 0.0f;   // FOLD
        int holdLength = 0;      // CRUSH
        float steps = 1.0f;
    };
    static Curve curveFor(int type, float drive) noexcept;
    static constexpr int kRun = 32;
    bool curveRun(const Curve& c, float* left, float* right, int n) noexcept;
    void processSamples(Curve& curve, float* left, float* right, int count) noexcept;
    float shapeWith(const Curve& c, float x, int channel) noexcept;
    void computeCoefficients() noexcept;
};

} // namespace tarnwick
