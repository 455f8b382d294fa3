#include "OscEngine.h"

namespace tarnwick {

void OscEngine::prepare(double rate, unsigned seed) {
    sampleRate = rate;
    rng.seed(seed);
}

void OscEngine::noteOn(bool) noexcept { noteOnPending = true; }

void OscEngine::update(const OscParams&, float, float, float, float, float, float, float) noexcept {
    noteOnPending = false;
}

float OscEngine::renderWavetable(float&, float&) noexcept { return 0.0f; }
float OscEngine::renderFm(float&, float&) noexcept { return 0.0f; }
float OscEngine::renderAir(float&, float&) noexcept { return 0.0f; }
float OscEngine::renderFeedback(float&, float&) noexcept { return 0.0f; }

} // namespace tarnwick
