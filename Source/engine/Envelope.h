#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Numeric.h"
#include "engine/Settings.h"

namespace tarnwick {

// One-pole ADSR. Stages: 0 idle, 1 attack, 2 decay-and-sustain, 3 release.
// The attack heads for 1.32 so that it reaches full level after about the
// attack time; decay and release use a quarter of their time as the
// time constant.
struct Envelope {
    double sampleRate = 48000.0;
    float attackTime = 0.01f;
    float decayTime = 0.2f;
    float releaseTime = 0.1f;
    float sustainLevel = 1.0f;
    float attackCoef = 0.01f;
    float decayCoef = 0.001f;
    float releaseCoef = 0.001f;
    float level = 0.0f;
    int stage = 0;

    void computeCoefficients() noexcept {
        const double a = std::max(0.0005, static_cast<double>(attackTime));
        const double d = std::max(0.0005, static_cast<double>(decayTime) / 4.0);
        const double r = std::max(0.0005, static_cast<double>(releaseTime) / 4.0);
        attackCoef = static_cast<float>(1.0 - std::exp(-1.45 / (a * sampleRate)));
        decayCoef = static_cast<float>(1.0 - std::exp(-1.0 / (d * sampleRate)));
        releaseCoef = static_cast<float>(1.0 - std::exp(-1.0 / (r * sampleRate)));
    }

    // Recomputes the coefficients only when a setting differs from the one
    // last used.
    void refresh(const EnvParams& p) noexcept {
        const float s = clampf(p.s, 0.0f, 1.0f);
        if (p.a != attackTime || p.d != decayTime || s != sustainLevel || p.r != releaseTime) {
            attackTime = p.a;
            decayTime = p.d;
            sustainLevel = s;
            releaseTime = p.r;
            computeCoefficients();
        }
    }

    void prepare(double rate) noexcept {
        sampleRate = rate;
        computeCoefficients();
        level = 0.0f;
        stage = 0;
    }

    void release() noexcept {
        if (stage != 0) stage = 3;
    }

    float step() noexcept {
        switch (stage) {
        case 1:
            level += (1.32f - level) * attackCoef;
            if (level >= 1.0f) {
                level = 1.0f;
                stage = 2;
            }
            break;
        case 2:
            level += (sustainLevel - level) * decayCoef;
            break;
        case 3:
            level += (0.0f - level) * releaseCoef;
            if (level < 0.0001f) {
                level = 0.0f;
                stage = 0;
            }
            break;
        default:
            break;
        }
        return level;
    }
};

} // namespace tarnwick
