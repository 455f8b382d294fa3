/*
 * Imitates tape by reading each channel from a delay line whose length wavers, then band-limiting,
 * soft-clipping and adding hiss before blending with the dry input. process() works in runs,
 * packing the samples that are not idle into short arrays that the later stages share, so sines
 * and line writes can be done in batches. prepare() must come first, since set() derives its
 * filter coefficients from the sample rate. Both prepare() and reset() zero the mix target, so
 * set() is needed again afterwards.
 */
#include "engine/fx/Tape.h"

#include "engine/fx/Sines.h"

namespace tarnwick {

using namespace fx;

void Tape::clearState() noexcept {
    leftLine.empty();
    rightLine.empty();
    mix = 0.0f;
    mixTarget = 0.0f;
    wowPhase = flutterPhase = 0.0f;
    drift = driftTarget = 0.0f;
    lowPassLeft = lowPassRight = highPassLeft = highPassRight = 0.0f;
    level = 0.0f;
    // Zero makes the first active sample draw a fresh drift target at once.
    driftCountdown = 0;
}

void Tape::prepare(double sr) {
    sampleRate = sr;
    const int cap = RingBuffer::capacityFor(0.06, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.015, sr);
    // Reseeded here but not in reset(), so after a reset the noise carries on from where it was.
    noiseState = 0x72d9ee59u;
    clearState();
}

void Tape::reset() noexcept { clearState(); }

void Tape::set(bool on, float newWow, float newAge, float newMix) noexcept {
    wow = newWow;
    age = newAge;
    mixTarget = on ? newMix : 0.0f;
    // Age lowers the top end from 16 kHz at 0 through about 7.2 kHz at 0.5 to 3.2 kHz at 1, while
    // the low cut below rises from 25 to 150 Hz.
    lowPass = freqCoeff(16000.0f * std::pow(0.2f, age), sampleRate);
    highPass = freqCoeff(25.0f + 125.0f * age, sampleRate);
    drive = 1.0f + 1.6f * age;
    // Decibels to gain: age 0 is -68 dB, about 0.0004, and age 1 is -46 dB, about 0.005.
    noiseLevel = std::pow(10.0f, (22.0f * age - 68.0f) / 20.0f);
}

void Tape::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    if (fx::idleHeld(mix, mixTarget, mixSmoothing)) return;
    const float sr = static_cast<float>(sampleRate);
    const float wowStep = kTwoPiF * 0.55f / sr;
    const float flutterStep = kTwoPiF * 6.8f / sr;
    // Gives the drift a time constant of half a second, so it glides towards each new target
    // instead of jumping.
    const float driftStep = 2.0f / sr;
    const float outGain = 1.0f + 0.25f * age;
    for (int start = 0; start < count; start += kRun) {
        const int n = count - start < kRun ? count - start : kRun;
        // The run's smoothing, idle skips and wow and flutter phases first,
        // then all their sines at once.
        float mixes[kRun];
        bool idle[kRun];
        float sine[4][kRun];
        int active = 0;
        for (int i = 0; i < n; ++i) {
            mix += (mixTarget - mix) * mixSmoothing;
            mixes[i] = mix;
            idle[i] = mix < 0.0001f && std::fabs(mixTarget - mix) < 0.000001f;
            // Idle samples advance neither the phases nor, further down, the noise, level and
            // delay lines. Both loops skip by this same flag, which keeps the packed sines lined
            // up with their samples.
            if (idle[i]) continue;
            wowPhase += wowStep;
            if (wowPhase > kTwoPiF) wowPhase -= kTwoPiF;
            flutterPhase += flutterStep;
            if (flutterPhase > kTwoPiF) flutterPhase -= kTwoPiF;
            sine[0][active] = wowPhase;
            sine[1][active] = flutterPhase;
            // The fixed phase offsets make the right channel waver slightly apart from the left.
            sine[2][active] = wowPhase + 0.35f;
            sine[3][active] = flutterPhase + 1.05f;
            ++active;
        }
        for (int r = 0; r < 4; ++r) fx::sines(sine[r], sine[r], active);

        // Noise (drift steps and hiss in the order they are drawn), the
        // level gate and the delay times, sample by sample.
        int at[kRun];
        float noiseLeft[kRun], noiseRight[kRun], gates[kRun], delayLeft[kRun], delayRight[kRun];
        float inLeft[kRun], inRight[kRun];
        int m = 0;
        for (int k = 0; k < n; ++k) {
            if (idle[k]) continue;
            const int i = start + k;
            const int c = driftCountdown;
            driftCountdown = c - 1;
            // At 48 kHz the countdown restarts at 16800 and fires when it reads 1, so a new target
            // comes every 16800 active samples. Drift and hiss share one noise state, so changing
            // the order of draws changes the sound.
            if (c < 2) {
                driftCountdown = static_cast<int>(0.35 * sampleRate);
                driftTarget = xorshiftNoise(noiseState);
            }
            drift += (driftTarget - drift) * driftStep;
            noiseLeft[m] = xorshiftNoise(noiseState);
            noiseRight[m] = xorshiftNoise(noiseState);

            const float xl = left[i];
            const float xr = right[i];
            level += (fx::fmax(std::fabs(xl), std::fabs(xr)) - level) * 0.0008f;
            // The gate is fully open from a level of 1/24, about 0.042, and closes as the input
            // dies away, so hiss does not linger over silence.
            gates[m] = fx::fmin(24.0f * level, 1.0f);

            // The centre delay is 12 ms, 576 samples at 48 kHz; at wow 1 the slow sine moves it by
            // about 106 samples either way and the fast one by about 3.
            const float dl = 0.012f + wow * (0.0022f * sine[0][m] + 0.0009f * drift
                                             + 0.00007f * sine[1][m]);
            const float dr = 0.012f + wow * (0.0022f * sine[2][m] + 0.0009f * drift
                                             + 0.00007f * sine[3][m]);
            delayLeft[m] = dl * sr;
            delayRight[m] = dr * sr;
            inLeft[m] = xl;
            inRight[m] = xr;
            at[m] = i;
            ++m;
        }
        if (m == 0) continue;

        // The lines: written first, then each read where it stood then; a
        // line still filling, or a read reaching past the run, goes sample by
        // sample.
        float tapLeft[kRun], tapRight[kRun];
        bool together = leftLine.full() && rightLine.full();
        for (int j = 0; j < m && together; ++j) {
            // Writing the whole run first puts sample j this many places further back: with m =
            // 32, sample 0 is 31 behind, so a 576-sample delay needs a capacity above 608.
            const int behind = m - 1 - j;
            together = leftLine.tapWhole(delayLeft[j]) + behind + 1 < leftLine.capacity()
                       && rightLine.tapWhole(delayRight[j]) + behind + 1 < rightLine.capacity();
        }
        if (together) {
            leftLine.writeBlock(inLeft, m);
            rightLine.writeBlock(inRight, m);
            for (int j = 0; j < m; ++j) {
                tapLeft[j] = leftLine.tapBehind(delayLeft[j], m - 1 - j);
                tapRight[j] = rightLine.tapBehind(delayRight[j], m - 1 - j);
            }
        } else {
            for (int j = 0; j < m; ++j) {
                // Written before it is read, so delays count from the current sample, as in the
                // batched branch.
                leftLine.write(inLeft[j]);
                tapLeft[j] = leftLine.tap(delayLeft[j]);
                rightLine.write(inRight[j]);
                tapRight[j] = rightLine.tap(delayRight[j]);
            }
        }

        // Band limits (running states), then the curve, hiss and blend.
        float bandLeft[kRun], bandRight[kRun];
        for (int j = 0; j < m; ++j) {
            lowPassLeft += (tapLeft[j] - lowPassLeft) * lowPass;
            // Tracks the slow part of the low-passed signal; subtracting it leaves the band
            // between the two cutoffs.
            highPassLeft += (lowPassLeft - highPassLeft) * highPass;
            bandLeft[j] = lowPassLeft - highPassLeft;
            lowPassRight += (tapRight[j] - lowPassRight) * lowPass;
            highPassRight += (lowPassRight - highPassRight) * highPass;
            bandRight[j] = lowPassRight - highPassRight;
        }
        for (int j = 0; j < m; ++j) {
            // Dividing by the drive again keeps quiet signals at their level, so more drive only
            // squashes the loud ones.
            const float sl = softClip(bandLeft[j] * drive) / drive;
            const float outL = outGain * sl + noiseLeft[j] * noiseLevel * gates[j];
            const float sR = softClip(bandRight[j] * drive) / drive;
            const float outR = outGain * sR + noiseRight[j] * noiseLevel * gates[j];
            const int i = at[j];
            // The mix is stored by position in the run, whereas at[] holds positions in the whole
            // block.
            const float mixNow = mixes[i - start];
            // The dry side is the undelayed input, and the hiss is part of the wet side, so it
            // fades with the mix.
            left[i] = inLeft[j] + (outL - inLeft[j]) * mixNow;
            right[i] = inRight[j] + (outR - inRight[j]) * mixNow;
        }
    }
}

} // namespace tarnwick
