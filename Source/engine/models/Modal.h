#pragma once

namespace tarnwick::model {

// One resonator model: eight frequency ratios, eight levels, eight decay
// times relative to the first, and the decay scale in seconds at 330 Hz.
struct ModalModelRow {
    float ratio[8];
    float level[8];
    float decay[8];
    float scale;
};
static_assert(sizeof(ModalModelRow) == 25 * sizeof(float));

inline constexpr int kModalModels = 8;

// Row i of the built-in table (clamped into 0..7); rows are the positions of
// the morph axis.
const ModalModelRow& modalModel(int index) noexcept;

// Bank of eight decaying sinusoidal resonators. Morph glides between the
// eight built-in models; ratio scales every decay time.
class Modal {
public:
    void prepare(double sampleRate) noexcept;
    void set(float frequencyHz, float morph, float ratio, bool noteOn) noexcept;

    float tick() noexcept {
        float sum = 0.0f;
        for (int i = 0; i < 8; ++i) {
            const float r = cosR[i] * re[i] + sinR[i] * im[i];
            const float m = cosR[i] * im[i] - sinR[i] * re[i];
            re[i] = r;
            im[i] = m;
            sum += r;
        }
        return outScale * sum;
    }

    double sampleRate = 48000.0;
    float re[8] = {};
    float im[8] = {};
    float cosR[8] = {};
    float sinR[8] = {};
    float decay[8] = {};
    float gain[8] = {};
    float outScale = 0.0f;
    bool initialised = false;
};

} // namespace tarnwick::model
