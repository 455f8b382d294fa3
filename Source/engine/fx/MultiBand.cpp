#include "MultiBand.h"

namespace tarnwick {

using namespace fx;

void MultiBand::clearSignal() noexcept {
    for (auto& group : crossover)
        for (Biquad& b : group) b.clearState();
    envelopeLow = envelopeMid = envelopeHigh = 0.0f;
    reductionLow = reductionMid = reductionHigh = 0.0f;
}

void MultiBand::prepare(double sr) noexcept {
    sampleRate = sr;
    amountSmoothing = timeCoeff(0.015, sr);
    amount = amountTarget = 0.0f;
    const float q = 0.70710678f;
    for (int m = 0; m < 4; ++m) {
        crossover[kLow120][m].lowPass(120.0f, q, sr);
        crossover[kHigh120][m].highPass(120.0f, q, sr);
        crossover[kUpperLow2500][m].lowPass(2500.0f, q, sr);
        crossover[kUpperHigh2500][m].highPass(2500.0f, q, sr);
        crossover[kCompLow2500][m].lowPass(2500.0f, q, sr);
        crossover[kCompHigh2500][m].highPass(2500.0f, q, sr);
    }
    clearSignal();
}

void MultiBand::reset() noexcept { clearSignal(); }

void MultiBand::set(bool on, float newDepth, float time) noexcept {
    depth = newDepth;
    attack = timeCoeff(0.002 + 0.028 * static_cast<double>(time), sampleRate);
    release = timeCoeff(0.04 + 0.36 * static_cast<double>(time), sampleRate);
    detectorSmoothing = timeCoeff(0.008, sampleRate);
    amountTarget = on ? 1.0f : 0.0f;
}

namespace {

struct BandRule {
    float down;  // downward threshold, dB
    float up;    // upward threshold, dB
};
constexpr BandRule kRules[3] = {{-20.0f, -34.0f}, {-22.0f, -36.0f}, {-26.0f, -40.0f}};

inline float twoStages(Biquad& a, Biquad& b, float x) noexcept { return b.process(a.process(x)); }

} // namespace

void MultiBand::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    const float down = 1.0f - 1.0f / (1.0f + 9.0f * depth);
    const float up = 1.0f - 1.0f / (1.0f + 2.5f * depth);
    const float maxLift = 20.0f * depth;
    float* envelopes[3] = {&envelopeLow, &envelopeMid, &envelopeHigh};
    float* reductions[3] = {&reductionLow, &reductionMid, &reductionHigh};

    for (int i = 0; i < count; ++i) {
        amount += (amountTarget - amount) * amountSmoothing;
        if (amount < 0.0001f && std::fabs(amountTarget - amount) < 0.000001f) continue;

        float bands[2][3];
        const float xs[2] = {left[i], right[i]};
        for (int ch = 0; ch < 2; ++ch) {
            const int s1 = 2 * ch, s2 = 2 * ch + 1;
            const float x = xs[ch];
            const float low = twoStages(crossover[kLow120][s1], crossover[kLow120][s2], x);
            const float rest = twoStages(crossover[kHigh120][s1], crossover[kHigh120][s2], x);
            bands[ch][0] = twoStages(crossover[kCompLow2500][s1], crossover[kCompLow2500][s2], low)
                         + twoStages(crossover[kCompHigh2500][s1], crossover[kCompHigh2500][s2], low);
            bands[ch][1] = twoStages(crossover[kUpperLow2500][s1], crossover[kUpperLow2500][s2], rest);
            bands[ch][2] = twoStages(crossover[kUpperHigh2500][s1], crossover[kUpperHigh2500][s2], rest);
        }

        float gains[3];
        for (int b = 0; b < 3; ++b) {
            float& env = *envelopes[b];
            float& red = *reductions[b];
            const float p = std::fmax(bands[0][b] * bands[0][b], bands[1][b] * bands[1][b]);
            env += (p - env) * detectorSmoothing;
            const float level = 10.0f * std::log10(std::fmax(env, 1e-12f));
            float goal = 0.0f;
            if (level > kRules[b].down)
                goal = -(level - kRules[b].down) * down;
            else if (level > -60.0f && level < kRules[b].up)
                goal = std::fmin((kRules[b].up - level) * up, maxLift);
            const float k = red <= goal ? release : attack;
            red += (goal - red) * k;
            gains[b] = std::pow(10.0f, red / 20.0f);
        }
        gains[2] *= 1.12f;

        for (int ch = 0; ch < 2; ++ch) {
            const float x = xs[ch];
            const float out = bands[ch][0] * gains[0] + bands[ch][1] * gains[1] + bands[ch][2] * gains[2];
            const float y = x + (out - x) * amount;
            if (ch == 0) left[i] = y; else right[i] = y;
        }
    }
}

} // namespace tarnwick
