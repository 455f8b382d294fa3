#pragma once
#include <cstdint>
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Tape: a short wow-and-flutter delay through a band limit, soft saturation
// and gated hiss, blended in by a smoothed mix.
class Tape {
public:
    void prepare(double sr);
    void reset() noexcept;
    void set(bool on, float wow, float age, float mix) noexcept;
    void process(float* left, float* right, int count) noexcept;

    double sampleRate = 48000.0;
    fx::RingBuffer leftLine;
    fx::RingBuffer rightLine;
    float mix = 0.0f;
    float mixTarget = 0.0f;
    float mixSmoothing = 0.0f;
    std::uint32_t noiseState = 0x72d9ee59u;
    float wow = 0.0f;
    float age = 0.0f;
    float lowPass = 1.0f;
    float highPass = 0.0f;
    float drive = 1.0f;
    float noiseLevel = 0.0f;
    float wowPhase = 0.0f;
    float flutterPhase = 0.0f;
    float drift = 0.0f;
    float driftTarget = 0.0f;
    float lowPassLeft = 0.0f;
    float lowPassRight = 0.0f;
    float highPassLeft = 0.0f;
    float highPassRight = 0.0f;
    float level = 0.0f;
    int driftCountdown = 0;

private:
    static constexpr int kRun = 32;
    void clearState() noexcept;
};

} // namespace tarnwick
