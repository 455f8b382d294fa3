#include "Comp.h"

#include "Decibels.h"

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
    makeUp = -0.55f * threshold * (1.0f - 1.0f / ratio);
    mixTarget = on ? newMix : 0.0f;
}

void Comp::process(float* left, float* right, int count) noexcept {
    const float slope = 1.0f - 1.0f / ratio;
    for (int i = 0; i < count; ++i) {
        mix += (mixTarget - mix) * mixSmoothing;
        if (mix < 0.0001f && std::fabs(mixTarget - mix) < 0.000001f) continue;
        const float xl = left[i];
        const float xr = right[i];
        const float p = fx::fmax(xl * xl, xr * xr);
        power += (p - power) * detectorSmoothing;
        const float level = 10.0f * fx::log10(fx::fmax(power, 1e-10f));
        const float over = level - threshold;
        const float goal = over > 0.0f ? -over * slope : 0.0f;
        const float k = gainReduction <= goal ? release : attack;
        gainReduction += (goal - gainReduction) * k;
        const float gain = fx::powerOfTen((gainReduction + makeUp) / 20.0f);
        left[i] = xl + (xl * gain - xl) * mix;
        right[i] = xr + (xr * gain - xr) * mix;
    }
}

} // namespace tarnwick
