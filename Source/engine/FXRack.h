#pragma once
#include "engine/Settings.h"
#include "engine/fx/Comp.h"
#include "engine/fx/Delay.h"
#include "engine/fx/EQ3.h"
#include "engine/fx/ModFX.h"
#include "engine/fx/MultiBand.h"
#include "engine/fx/Plate.h"
#include "engine/fx/Saturator.h"
#include "engine/fx/Tape.h"

namespace tarnwick {

// The fixed stereo effects chain that follows the voice engine. Processing
// order: saturator, tape, modulation effect, equaliser, compressor,
// multiband, delay, reverb, then the output limiter. A non-finite sample
// after the reverb resets the whole rack and silences that block.
//
// Speed notes for the next engineer. Every effect gives the samples it gave
// when it ran one sample at a time, bit for bit; what changed is the order of
// independent work:
// - Runs of up to 32 samples, stage by stage: the reverb's tank (once its
//   lines are full and longer than the run), the tape, the multiband and the
//   compressor work out smoothing and modulation first, then each stage over
//   the whole run, so long conversions no longer wait on one another.
// - Lanes: the multiband's crossover is four-lane biquads over both channels
//   (MultiBand.h); the equaliser runs left and right as lanes 0 and 1.
// - Sines, logarithms and powers of ten are the C library's own algorithms in
//   double-precision lanes (fx/Sines.h, fx/Decibels.h), checked against the
//   library at start-up; any other approximation would change the sound.
class FXRack {
public:
    using Params = FXParams;

    FXRack() = default;
    FXRack(const FXRack&) = delete;
    FXRack& operator=(const FXRack&) = delete;

    // Allocates every buffer for the rate and clears all signal state.
    void prepare(double sampleRate);
    // Clears all signal state at the current rate; never allocates.
    void reset() noexcept;
    // Hands every effect its (clamped) settings; call before every process.
    void set(const Params& params) noexcept;
    // Processes both buffers in place. Before prepare the signal passes unchanged.
    void process(float* left, float* right, int count) noexcept;

    Saturator saturator;
    ModFX modFx;
    EQ3 eq;
    Comp comp;
    Tape tape;
    MultiBand multiBand;
    Delay delay;
    Plate plate;
    float limiterRelease = 0.0f;
    float limiterEnvelope = 0.0f;
    bool limiterOn = true;
    bool wasReset = false;
    double sampleRate = 48000.0;

private:
    bool prepared = false;
};

} // namespace tarnwick
