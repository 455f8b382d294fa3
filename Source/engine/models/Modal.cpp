/*
 * Turns pitch, morph and decay settings into the per-sample rotation coefficients of a bank of
 * resonators. prepare() silences the bank and arms it, set() blends two neighbouring table rows
 * into coefficients, and tick() only multiplies the stored states by them. All logarithms and
 * trigonometry stay in set(), and the states carry over from one call to the next, so a sounding
 * note can glide.
 */
#include "engine/models/Modal.h"

#include <algorithm>
#include <cmath>

#include "engine/Numeric.h"

namespace tarnwick::model {
namespace {

// Column i of one row glides into column i of the next, so row order and column order both shape
// the morph. Ratios need not ascend but must be positive, because set() takes their logarithms.
constexpr ModalModelRow m[kModalModels] = {
    {{1.0f, 3.98f, 9.95f, 17.6f, 24.2f, 31.0f, 38.5f, 46.0f},
     {1.0f, 0.42f, 0.16f, 0.07f, 0.04f, 0.02f, 0.01f, 0.005f},
     {1.0f, 0.3f, 0.14f, 0.09f, 0.06f, 0.05f, 0.04f, 0.03f},
     1.1f},
    {{1.0f, 4.0f, 10.0f, 17.9f, 27.1f, 35.2f, 44.0f, 53.0f},
     {1.0f, 0.3f, 0.12f, 0.05f, 0.03f, 0.015f, 0.008f, 0.004f},
     {1.0f, 0.62f, 0.34f, 0.2f, 0.13f, 0.1f, 0.08f, 0.06f},
     5.5f},
    {{1.0f, 6.27f, 17.55f, 5.4f, 12.1f, 34.4f, 2.02f, 22.0f},
     {1.0f, 0.34f, 0.1f, 0.16f, 0.06f, 0.03f, 0.08f, 0.02f},
     {1.0f, 0.18f, 0.07f, 0.22f, 0.1f, 0.04f, 0.5f, 0.05f},
     1.6f},
    {{1.0f, 2.32f, 4.25f, 6.63f, 9.38f, 12.5f, 16.0f, 19.8f},
     {1.0f, 0.55f, 0.38f, 0.22f, 0.13f, 0.08f, 0.05f, 0.03f},
     {1.0f, 0.8f, 0.6f, 0.45f, 0.32f, 0.24f, 0.18f, 0.13f},
     4.2f},
    {{1.0f, 2.756f, 5.404f, 8.933f, 13.34f, 18.64f, 24.81f, 31.87f},
     {1.0f, 0.7f, 0.5f, 0.33f, 0.2f, 0.12f, 0.07f, 0.04f},
     {1.0f, 0.78f, 0.58f, 0.42f, 0.3f, 0.22f, 0.16f, 0.12f},
     6.0f},
    {{0.5f, 1.0f, 1.2f, 1.5f, 2.0f, 2.51f, 2.66f, 3.01f},
     {0.55f, 1.0f, 0.62f, 0.3f, 0.8f, 0.34f, 0.26f, 0.22f},
     {1.6f, 1.0f, 0.82f, 0.6f, 0.7f, 0.4f, 0.34f, 0.3f},
     7.5f},
    {{1.0f, 2.0f, 2.99f, 4.03f, 5.1f, 6.21f, 7.4f, 8.62f},
     {1.0f, 0.62f, 0.4f, 0.2f, 0.12f, 0.07f, 0.04f, 0.02f},
     {1.0f, 0.55f, 0.36f, 0.24f, 0.17f, 0.12f, 0.09f, 0.07f},
     1.8f},
    {{1.0f, 1.48f, 2.06f, 2.09f, 2.71f, 3.41f, 3.46f, 4.12f},
     {1.0f, 0.72f, 0.6f, 0.5f, 0.44f, 0.3f, 0.26f, 0.2f},
     {1.0f, 0.9f, 0.8f, 0.78f, 0.62f, 0.5f, 0.48f, 0.38f},
     6.5f},
};

} // namespace

const ModalModelRow& modalModel(int index) noexcept {
    return m[std::clamp(index, 0, kModalModels - 1)];
}

void Modal::prepare(double rate) noexcept {
    sampleRate = clampSampleRate(rate);
    for (int i = 0; i < 8; ++i) {
        re[i] = im[i] = cosR[i] = sinR[i] = decay[i] = 0.0f;
    }
    initialised = false;
}

void Modal::set(float frequencyHz, float morph, float ratio, bool noteOn) noexcept {
    const double sr = sampleRate;
    const double limit = 0.45 * sr;

    // Morph 0.5 gives p = 3.5, halfway between rows 3 and 4. Morph 1 gives p = 7, where the cap at
    // 6 keeps a + 1 inside the table and w = 1 selects row 7 exactly.
    const float p = clampf(morph, 0.0f, 1.0f) * 7.0f;
    const int a = std::min(static_cast<int>(p), 6);
    const ModalModelRow& lower = m[a];
    const ModalModelRow& upper = m[a + 1];
    const double w = static_cast<double>(p) - a;

    const double f = frequencyHz;
    const double d = std::sqrt(330.0 / std::max(20.0, f)) * clampf(ratio, 0.1f, 20.0f) *
                     (lower.scale + (upper.scale - lower.scale) * w);

    double levelSum = 0.0;
    for (int i = 0; i < 8; ++i) {
        const double la = std::log(static_cast<double>(lower.ratio[i]));
        const double lb = std::log(static_cast<double>(upper.ratio[i]));
        // Interpolating logarithms makes the glide geometric: halfway from 2.02 to 16 the ratio is
        // about 5.69, not 9.01.
        const double fi = f * std::exp(la + (lb - la) * w);
        // Resonators at or above 0.45 of the rate fall silent; a frequency
        // that is not finite counts as above, so it never reaches the rotation.
        const bool audible = fi < limit && std::isfinite(fi);
        gain[i] = audible ? static_cast<float>(lower.level[i] + (upper.level[i] - lower.level[i]) * w) : 0.0f;
        levelSum += gain[i];

        const double t = (lower.decay[i] + (upper.decay[i] - lower.decay[i]) * w) * d;
        const double tau = (t < 0.01 ? 0.01 : std::min(t, 40.0)) / 6.91;
        // Per-sample shrink factor: after t seconds the amplitude has fallen to exp(-6.91), about
        // a thousandth.
        const double r = std::exp(-1.0 / (tau * sr));
        decay[i] = static_cast<float>(r);

        // A resonator pushed past the limit while ringing is silenced too, so
        // that it can never sound through the rescaled output.
        if (!audible) re[i] = im[i] = 0.0f;
        const double theta = kTwoPi * (audible ? fi : limit) / sr;
        cosR[i] = static_cast<float>(r * std::cos(theta));
        sinR[i] = static_cast<float>(r * std::sin(theta));
    }
    // Right after a strike the state magnitudes add up to levelSum, so the output stays within
    // about 0.85. The floor avoids dividing by zero when every resonator is silenced.
    outScale = static_cast<float>(0.85 / std::max(0.001, levelSum));

    // Without a strike the ringing states are kept, and a resonator silenced earlier stays silent
    // until the next one.
    if (noteOn || !initialised) {
        for (int i = 0; i < 8; ++i) {
            re[i] = 0.0f;
            // Starting on the im axis makes each output begin as a sine near zero, avoiding a jump
            // from silence.
            im[i] = gain[i];
        }
        initialised = true;
    }
}

} // namespace tarnwick::model
