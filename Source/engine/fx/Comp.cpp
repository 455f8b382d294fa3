/*
 * Compresses a stereo block in place with one gain for both channels. The squared louder channel
 * is smoothed into power, turned into a level in decibels, compared with the threshold to move
 * gainReduction, then converted to a linear gain and blended by mix. prepare supplies the sample
 * rate behind the smoothing coefficients, so it comes before process; set changes the curve and
 * the mix target, and process glides mix towards it.
 */
#include "engine/fx/Comp.h"

#include "engine/fx/Decibels.h"

namespace tarnwick {

using namespace fx;

void Comp::computeCoefficients() noexcept {
    mixSmoothing = timeCoeff(0.010, sampleRate);
    detectorSmoothing = timeCoeff(0.010, sampleRate);
    attack = timeCoeff(0.005, sampleRate);
    release = timeCoeff(0.12, sampleRate);
}

void Comp::prepare(double sr) noexcept {
    sampleRate = sr;
    computeCoefficients();
    mix = mixTarget = 0.0f;
    power = gainReduction = 0.0f;
}

void Comp::reset() noexcept {
    mix = mixTarget = 0.0f;
    power = gainReduction = 0.0f;
    computeCoefficients();
}

void Comp::set(bool on, float newAmount, float newMix) noexcept {
    amount = newAmount;
    threshold = -6.0f - 24.0f * amount;
    ratio = 3.0f + 3.0f * amount;
    // Gives back 55 percent of the reduction a 0 dB level would get. With amount 0.5 the threshold
    // is -18 and the ratio 4.5, so make-up is about 7.7 dB.
    makeUp = -0.55f * threshold * (1.0f - 1.0f / ratio);
    mixTarget = on ? newMix : 0.0f;
}

void Comp::process(float* left, float* right, int count) noexcept {
    if (fx::idleHeld(mix, mixTarget, mixSmoothing)) return;
    const float slope = 1.0f - 1.0f / ratio;
    // A run at a time, stage by stage (detector, levels, gain smoothing,
    // gains, output), each state seeing the same operations in the same order.
    for (int start = 0; start < count; start += kRun) {
        const int n = count - start < kRun ? count - start : kRun;
        int at[kRun];
        float mixes[kRun];
        float values[kRun];
        int m = 0;
        for (int k = 0; k < n; ++k) {
            mix += (mixTarget - mix) * mixSmoothing;
            // Faded-out samples pass through unchanged and freeze the detector. The rest are
            // packed together, with at keeping their positions, so m can be below n.
            if (mix < 0.0001f && std::fabs(mixTarget - mix) < 0.000001f) continue;
            const int i = start + k;
            const float xl = left[i];
            const float xr = right[i];
            const float p = fx::fmax(xl * xl, xr * xr);
            power += (p - power) * detectorSmoothing;
            // The floor keeps silence from reaching the logarithm as zero; it reads as -100 dB.
            values[m] = fx::fmax(power, 1e-10f);
            mixes[m] = mix;
            at[m] = i;
            ++m;
        }
        fx::log10s(values, m);
        for (int j = 0; j < m; ++j) values[j] = 10.0f * values[j];
        for (int j = 0; j < m; ++j) {
            const float over = values[j] - threshold;
            const float goal = over > 0.0f ? -over * slope : 0.0f;
            // A goal below the current reduction means more compression, so attack applies;
            // otherwise release does.
            const float k = gainReduction <= goal ? release : attack;
            gainReduction += (goal - gainReduction) * k;
            values[j] = (gainReduction + makeUp) / 20.0f;
        }
        fx::powersOfTen(values, m);
        for (int j = 0; j < m; ++j) {
            const int i = at[j];
            const float xl = left[i];
            const float xr = right[i];
            const float gain = values[j];
            left[i] = xl + (xl * gain - xl) * mixes[j];
            right[i] = xr + (xr * gain - xr) * mixes[j];
        }
    }
}

} // namespace tarnwick
