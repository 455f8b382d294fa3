/*
 * Holds the settings and running state of the per-sample effects as plain public fields. An object
 * is used in the order prepare, set, process; prepare allocates, set may be called again between
 * blocks, and process carries its state over, so block boundaries leave no mark on the output. The
 * reverb owns a pitch shifter that it prepares, clears and ticks itself.
 */
#pragma once
// The modulation effect, the delay and the reverb written one sample at a
// time, in the plainest form: the reference the rack's run-at-a-time code
// is held to, bit for bit. Settings and state mirror the real classes; the
// tests hand both the same settings and compare every output sample.
#include <cmath>

#include "engine/fx/FxCommon.h"
#include "engine/fx/ModFX.h"
#include "engine/fx/Plate.h"

namespace fxref {

using tarnwick::fx::RingBuffer;

struct Delay {
    // Replaced by prepare; the later conversions from seconds and hertz rely on it.
    double sampleRate = 48000.0;
    RingBuffer leftLine, rightLine;
    float mix = 0.0f, mixTarget = 0.0f, mixSmoothing = 0.0f;
    float delayTime = 0.0f, delayTimeTarget = 0.0f, delayTimeSmoothing = 0.0f;
    float feedback = 0.0f, highPass = 0.0f, lowPass = 1.0f;
    float highPassLeft = 0.0f, highPassRight = 0.0f, lowPassLeft = 0.0f, lowPassRight = 0.0f;
    bool pingPong = false;

    void prepare(double sr);
    void set(bool on, float seconds, float feedback, bool pingPong, float highPassHz, float lowPassHz,
             float mix) noexcept;
    void process(float* left, float* right, int count) noexcept;
};

struct ModFX {
    double sampleRate = 48000.0;
    int type = 0, requestedType = 0;
    float rate = 0.0f, depth = 0.0f, feedback = 0.0f, mixTarget = 0.0f;
    // mixTarget is what the settings ask for; mixGoal is what mix moves towards, and is zero while
    // a type change is pending.
    float phase = 0.0f, fastPhase = 0.0f, mix = 0.0f, mixGoal = 0.0f, mixSmoothing = 0.0f;
    RingBuffer leftLine, rightLine;
    // Shared by the types under different meanings, so it has to be zeroed whenever the type
    // changes.
    float state[12] = {};
    float chorusLowPass = 1.0f;

    void prepare(double sr);
    void set(bool on, int type, float rate, float depth, float feedback, float mix) noexcept;
    void process(float* left, float* right, int count) noexcept;
    void tickType(float left, float right, float& outLeft, float& outRight) noexcept;
};

struct Shifter {
    double sampleRate = 48000.0;
    RingBuffer buffer;
    int grainLength = 0;
    // The ratio is set by the owning reverb and survives clear; above one raises the pitch, below
    // one lowers it.
    float ratio = 2.0f, phase = 0.0f, driftPhase = 0.0f;

    void prepare(double sr);
    void clear() noexcept;
    float tick(float x) noexcept;
};

struct Plate {
    using Real = tarnwick::Plate;
    double sampleRate = 48000.0;
    int type = 0, requestedType = 0;
    float geometryScale = 1.0f, mixTarget = 0.0f;
    RingBuffer preDelayLine;
    // Count and order come from the real class, so its line indices are valid here too.
    RingBuffer lines[Real::kLineCount];
    float mix = 0.0f, mixGoal = 0.0f, mixSmoothing = 0.0f;
    float preDelay = 1.0f, preDelayTarget = 1.0f, preDelaySmoothing = 0.0f;
    float shimmer = 0.0f, shimmerTarget = 0.0f, shimmerSmoothing = 0.0f;
    Shifter shifter;
    float shimmerLowPassState = 0.0f, shimmerHighPassState = 0.0f, shimmerGain = 0.98f;
    float decay = 0.0f, damping = 1.0f, dampingHz = 0.0f, bandwidthHz = 0.0f, modulationDepth = 0.0f;
    float bandLimitState = 0.0f, dampingLeft = 0.0f, dampingRight = 0.0f;
    float tankOutLeft = 0.0f, tankOutRight = 0.0f, modulationPhase = 0.0f;
    int outputTaps[14] = {};
    // Lengths in use, which are shorter than the allocated lines and change with the type.
    int lineLengths[Real::kLineCount] = {};

    void prepare(double sr);
    void set(bool on, int type, float size, float damp, float preDelayMs, float mix, float shimmer,
             int pitch) noexcept;
    void computeGeometry() noexcept;
    void clearTank() noexcept;
    void process(float* left, float* right, int count) noexcept;
};

} // namespace fxref
