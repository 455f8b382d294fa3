#pragma once
#include "engine/fx/FxCommon.h"

#include <limits>

namespace tarnwick {

// Modulation effect: chorus, ensemble, flanger or phaser, with a type change
// by fade and a smoothed mix. It runs at every mix (no idle skip).
class ModFX {
public:
    void prepare(double sr);
    void reset() noexcept;
    void set(bool on, int type, float rate, float depth, float feedback, float mix) noexcept;
    void process(float* left, float* right, int count) noexcept;
    // One stereo sample of the running type; outputs untouched for an unknown type.
    void tickType(float left, float right, float& outLeft, float& outRight) noexcept;

    // Rate law: 0.05 * 160^x Hz for a setting x in 0..1.
    static float rateHz(float setting) noexcept { return 0.05f * std::pow(160.0f, setting); }

    double sampleRate = 48000.0;
    int type = 0;
    int requestedType = 0;
    float rate = 0.0f;
    // The setting rate was worked out from (NaN: none yet).
    float rateSetting = std::numeric_limits<float>::quiet_NaN();
    float depth = 0.0f;
    float feedback = 0.0f;
    float mixTarget = 0.0f;
    float phase = 0.0f;
    float fastPhase = 0.0f;
    float mix = 0.0f;
    float mixGoal = 0.0f;
    float mixSmoothing = 0.0f;
    fx::RingBuffer leftLine;
    fx::RingBuffer rightLine;
    // Chorus low-pass L/R, last output L/R, phaser allpass states 1..4 (L, R each).
    float state[12] = {};

private:
    static constexpr int kRun = 32;
    static constexpr int kLfoCount = 6;
    // How many sines a type reads per sample, and their arguments.
    static int lfoCount(int type) noexcept;
    static void lfoArguments(int type, float slow, float fast, float* args) noexcept;
    // tickType() with the sample's sines already worked out.
    void tickWith(float left, float right, const float* lfo, float& outLeft, float& outRight) noexcept;
    void processSample(float& left, float& right, float step, float fastStep) noexcept;
    bool ensembleRun(float* left, float* right, const float (*lfo)[kRun], const float* mixes, int n) noexcept;
    bool chorusRun(float* left, float* right, const float (*lfo)[kRun], const float* mixes, int n) noexcept;
    bool flangerRun(float* left, float* right, const float (*lfo)[kRun], const float* mixes, int n) noexcept;
    void clearSignal() noexcept;
    float chorusLowPass = 1.0f;
};

} // namespace tarnwick
