#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tarnwick {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

void Filter::prepare(double rate) {
    sampleRate = rate;
    pitchScale = static_cast<float>(440.0 / rate);
    invRate = static_cast<float>(1.0 / rate);
    smoothCoef = static_cast<float>(1.0 - std::exp(-1.0 / (0.003 * rate)));
    pitch = targetPitch = static_cast<float>(std::log2(1000.0 / 440.0));
    for (auto& s : svfState) s[0] = s[1] = 0.0f;

    const std::size_t need = static_cast<std::size_t>(std::floor(rate / 16.0)) + 8;
    std::size_t n = 1;
    while (n < need) n <<= 1;
    if (combLeft.size() != n || combRight.size() != n) {
        combLeft.assign(n, 0.0f);
        combRight.assign(n, 0.0f);
    } else if (dirty) {
        std::fill(combLeft.begin(), combLeft.end(), 0.0f);
        std::fill(combRight.begin(), combRight.end(), 0.0f);
    }
    dirty = false;
    mask = static_cast<int>(n) - 1;
    loopLeft = loopRight = 0.0f;
    dcLeft = dcRight = 0.0f;
    writeIndex = 0;
}

void Filter::clearState() noexcept {
    for (auto& s : svfState) s[0] = s[1] = 0.0f;
    if (dirty) {
        std::fill(combLeft.begin(), combLeft.end(), 0.0f);
        std::fill(combRight.begin(), combRight.end(), 0.0f);
        dirty = false;
    }
    loopLeft = loopRight = 0.0f;
    dcLeft = dcRight = 0.0f;
    writeIndex = 0;
}

void Filter::set(int t, float cutoffHz, float resonance, float drive) noexcept {
    using fastmath::clampf;
    type = t;
    const double rate = sampleRate;
    const float fc = clampf(cutoffHz, 20.0f, static_cast<float>(0.245 * rate));
    targetPitch = std::log2(fc / 440.0f);

    const float r = clampf(resonance, 0.0f, 1.0f);
    damping = std::max(0.06f, 2.0f * (1.0f - 0.985f * r));

    // The drive setting runs from 0 to 1; anything else is held there.
    const float dr = clampf(drive, 0.0f, 1.0f);
    driveGain = 1.0f + 11.0f * dr;
    driveComp = 1.0f / std::sqrt(1.0f + 11.0f * dr);

    if (t == kCombPlus || t == kCombMinus) {
        const float c = 0.3f + 0.68f * r;
        combFeedback = t == kCombPlus ? c : -c;
        combGain = std::pow(1.0f - c, 0.7f);
        const double f = fc;
        const double loopCut = 16.0 * f < 2000.0 ? 2000.0 : std::min({16.0 * f, 0.45 * rate, 18000.0});
        const double p = std::exp(-2.0 * kPi * loopCut / rate);
        loopCoef = static_cast<float>(1.0 - p);
        const double w = 2.0 * kPi * f / rate;
        phaseDelay = static_cast<float>(std::atan2(p * std::sin(w), 1.0 - p * std::cos(w)) / std::max(w, 1e-6));
        dcCoef = static_cast<float>(1.0 - std::exp(-2.0 * kPi * 28.0 / rate));
    } else if (t == kFormant) {
        formantDamping = 1.0f / (3.0f + 17.0f * r);
    }
}

} // namespace tarnwick
