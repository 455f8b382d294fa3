/*
 * Runs a block of stereo audio through eight effects in series and then a peak limiter, all in
 * place on the caller's two buffers. The rate is fixed first by prepare, then set hands over the
 * settings and process does the work for each block. The limiter's envelope and release
 * coefficient live in the rack itself, while each effect holds its own signal state. If the chain
 * ever yields a NaN or an infinity, process calls reset, outputs silence for that block and raises
 * wasReset until the next call.
 */
#include "engine/FXRack.h"

#include <cmath>

namespace tarnwick {

// Must run before process does anything. It can be called again when the rate changes, and it
// starts the limiter from an envelope of zero.
void FXRack::prepare(double rate) {
    // The clamped rate replaces the argument, so the effects, the limiter and the stored
    // sampleRate all work from the same value even when the caller's rate was out of range.
    rate = clampSampleRate(rate);
    sampleRate = rate;
    saturator.prepare(rate);
    tape.prepare(rate);
    modFx.prepare(rate);
    eq.prepare(rate);
    comp.prepare(rate);
    multiBand.prepare(rate);
    delay.prepare(rate);
    plate.prepare(rate);
    limiterRelease = fx::timeCoeff(0.05, rate);
    limiterEnvelope = 0.0f;
    wasReset = false;
    // Set last, so a first prepare that is cut short by an exception leaves process passing the
    // signal through untouched.
    prepared = true;
}

// Used by process after a bad block as well as by outside callers, so it must stay free of
// allocation and exceptions. It leaves wasReset alone, because process sets that flag itself after
// calling here.
void FXRack::reset() noexcept {
    saturator.reset();
    modFx.reset();
    eq.reset();
    comp.reset();
    tape.reset();
    multiBand.reset();
    delay.reset();
    plate.reset();
    limiterEnvelope = 0.0f;
    // Worked out again from the stored rate, which gives the same coefficient that prepare
    // computed.
    limiterRelease = fx::timeCoeff(0.05, sampleRate);
}

// Settings that have a modulation offset are added to it first and clamped afterwards, so
// modulation can never push an effect outside its range. For example, a satDrive of 0.8 with a
// driveOffset of 0.5 gives 1.3 and reaches the saturator as 1.0.
void FXRack::set(const Params& p) noexcept {
    saturator.set(p.satType, clampf(p.satDrive + p.driveOffset, 0.0f, 1.0f),
                  clampf(p.satMix, 0.0f, 1.0f), p.satOn);
    modFx.set(p.modOn, p.modType, clampf(p.modRate + p.modRateOffset, 0.0f, 1.0f),
              clampf(p.modDepth + p.modDepthOffset, 0.0f, 1.0f), clampf(p.modFb, 0.0f, 1.0f),
              clampf(p.modMix, 0.0f, 1.0f));
    // The equaliser's values are passed on as they are, without a clamp at this level.
    eq.set(p.eqOn, p.eqLow, p.eqMid, p.eqMidF, p.eqHigh);
    comp.set(p.compOn, clampf(p.compAmt, 0.0f, 1.0f), clampf(p.compMix, 0.0f, 1.0f));
    tape.set(p.tapeOn, clampf(p.tapeWow, 0.0f, 1.0f), clampf(p.tapeAge, 0.0f, 1.0f),
             clampf(p.tapeMix, 0.0f, 1.0f));
    multiBand.set(p.ottOn, clampf(p.ottDepth, 0.0f, 1.0f), clampf(p.ottTime, 0.0f, 1.0f));
    // Feedback stops at 0.95, below unity, while time, both filter frequencies and the mix each
    // have their own limits. Only the mix takes a modulation offset here.
    delay.set(p.dlyOn, clampf(p.dlyTime, 0.01f, 2.0f), clampf(p.dlyFb, 0.0f, 0.95f), p.dlyPing,
              clampf(p.dlyHp, 10.0f, 2000.0f), clampf(p.dlyLp, 500.0f, 20000.0f),
              clampf(p.dlyMix + p.delayMixOffset, 0.0f, 1.0f));
    // The type and the shimmer pitch are selectors, so they are clamped as integers to 0, 1 or 2.
    plate.set(p.revOn, clampi(p.revType, 0, 2),
              clampf(p.revSize + p.reverbSizeOffset, 0.0f, 1.0f), clampf(p.revDamp, 0.0f, 1.0f),
              clampf(p.revPre, 0.0f, 200.0f), clampf(p.revMix + p.reverbMixOffset, 0.0f, 1.0f),
              clampf(p.revShimmer, 0.0f, 1.0f), clampi(p.revShimPitch, 0, 2));
}

void FXRack::process(float* left, float* right, int count) noexcept {
    // Cleared before the early return, so even an empty block drops the flag. A caller that wants
    // to know about a reset has to read it before the next call.
    wasReset = false;
    if (count <= 0 || !prepared) return;

    // The order of these calls is part of the sound, since each effect works on the output of the
    // one before it.
    saturator.process(left, right, count);
    tape.process(left, right, count);
    modFx.process(left, right, count);
    eq.process(left, right, count);
    comp.process(left, right, count);
    multiBand.process(left, right, count);
    delay.process(left, right, count);
    plate.process(left, right, count);

    // The whole block is checked before the limiter touches it. A NaN reaching the envelope
    // follower would stay there, because each later value is computed from the previous one, and
    // an infinite peak would give a gain of zero and then infinity times zero, which is NaN again.
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(left[i]) || !std::isfinite(right[i])) {
            // Silencing the buffers is not enough, as the bad value may still sit in a delay line
            // or a filter and would come back in the next block.
            reset();
            wasReset = true;
            // Every sample is zeroed, including finite ones before the bad sample, so no part of
            // the failed block is heard.
            for (int j = 0; j < count; ++j) left[j] = right[j] = 0.0f;
            return;
        }
    }

    // With the limiter off the envelope is not updated, so it keeps its last value until the
    // limiter is switched on again or the rack is reset.
    if (!limiterOn) return;
    for (int i = 0; i < count; ++i) {
        // One peak is taken from both channels and one gain is applied to both, which keeps the
        // stereo balance unchanged while limiting.
        const float p = fx::fmax(std::fabs(left[i]), std::fabs(right[i]));
        // The envelope jumps straight up to a new peak and falls back gradually. With a release
        // coefficient between 0 and 1 it therefore never drops below the current peak, which is
        // what makes the ceiling hold.
        if (p > limiterEnvelope)
            limiterEnvelope = p;
        else
            limiterEnvelope += (p - limiterEnvelope) * limiterRelease;
        // Above 0.95 the gain brings a sample at the envelope's level down to exactly 0.95. A peak
        // of 1.9 gives a gain of 0.5 and an output of 0.95. If the next peak is 0.5, the envelope
        // is still close to 1.9, so that sample is also turned down by nearly half and the gain
        // recovers over the following samples. At or below 0.95 the signal passes at unity gain,
        // which also avoids dividing by an envelope of zero.
        const float g = limiterEnvelope > 0.95f ? 0.95f / limiterEnvelope : 1.0f;
        left[i] *= g;
        right[i] *= g;
    }
}

} // namespace tarnwick
