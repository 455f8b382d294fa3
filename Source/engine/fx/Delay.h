#pragma once
#include "engine/fx/FxCommon.h"

namespace tarnwick {

// Stereo or ping-pong delay with filtered feedback; the wet part is added to
// the dry signal.
class Delay {
public:
    void prepare(double sr);
    void reset() noexcept;
    void set(bool on, float seconds, float feedback, bool pingPong, float highPassHz,
             float lowPassHz, float mix) noexcept;
    void process(float* left, float* right, int count) noexcept;

    double sampleRate = 48000.0;
    fx::RingBuffer leftLine;
    fx::RingBuffer rightLine;
    float mix = 0.0f;
    float mixTarget = 0.0f;
    float mixSmoothing = 0.0f;
    float delayTime = 0.0f;
    float delayTimeTarget = 0.0f;
    float delayTimeSmoothing = 0.0f;
    float feedback = 0.0f;
    float highPass = 0.0f;
    float lowPass = 1.0f;
    float highPassLeft = 0.0f;
    float highPassRight = 0.0f;
    float lowPassLeft = 0.0f;
    float lowPassRight = 0.0f;
    bool pingPong = false;
    fx::FreqCoeffCache highPassCoeff;
    fx::FreqCoeffCache lowPassCoeff;

private:
    // Longest run processed stage by stage.
    static constexpr int kRun = 64;
    // One sample at a time, for runs whose taps would read what the run
    // itself writes, or lines not yet filled that far.
    void processSamples(float* left, float* right, int count) noexcept;
    // Up to count samples stage by stage; returns how many (0: none could be).
    int processRun(float* left, float* right, int count) noexcept;
};

} // namespace tarnwick
