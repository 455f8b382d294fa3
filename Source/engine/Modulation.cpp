/*
 * Advances the block-rate modulation signals and sums them into destination offsets. The inline
 * LFO tick calls refreshStep when its cached step is stale, wrapPhase when a cycle ends, and
 * shapeOutput for the result. The matrix holds no state: source values pass through a slot's
 * curve, amount and destination scale and are added to the caller's array. Analog keeps its own
 * random state and turns it into pitch and cutoff offsets. Both stateful classes need prepare
 * first, since it sets the sample rate and seeds the generator.
 */
#include "engine/Modulation.h"

#include <algorithm>
#include <cmath>

#include "engine/Numeric.h"

namespace tarnwick {

// ---------------------------------------------------------------- LFO

void LFO::refreshStep(int n) noexcept {
    // Cached apart from the step, so a changing rate alone doesn't repeat the division.
    if (n != dtBlock || dtRate != sampleRate) {
        dtBlock = n;
        dtRate = sampleRate;
        dt = static_cast<double>(n) / sampleRate;
    }
    // A negative or undefined rate stands still; a huge one is held to a
    // finite step so the phase stays a number.
    double rate = static_cast<double>(rateHz);
    if (!(rate > 0.0)) rate = 0.0;
    double inc = rate * dt;
    if (!(inc < 1.0e6)) inc = 1.0e6;
    stepIncrement = static_cast<float>(inc);
    // Keeps the raw rate, not the limited one: tick compares its bits, so a negative or NaN rate
    // still matches next block.
    stepRate = rateHz;
    stepBlock = n;
    stepSampleRate = sampleRate;
}

void LFO::wrapPhase() noexcept {
    // The floor removes several cycles at once (2.3 becomes 0.3), yet random values are drawn once
    // per call. They are drawn for every shape.
    phase -= std::floor(phase);
    held = rng.bipolar();
    driftTarget = rng.bipolar();
}

float LFO::shapeOutput(float increment) noexcept {
    float out = 0.0f;
    const float p = phase;
    switch (shape) {
    case 0: out = static_cast<float>(approx::sinTurns(static_cast<double>(p))); break;
    case 1: out = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
    case 2: out = 2.0f * p - 1.0f; break;
    case 3: out = 1.0f - 2.0f * p; break;
    case 4: out = p < 0.5f ? 1.0f : -1.0f; break;
    case 5: out = held; break;
    case 6: {
        // Moves a fraction of the way to the target: a step of 0.005 gives 0.02. The limit of 1
        // prevents overshoot.
        const float k = clampf(4.0f * increment, 0.0f, 1.0f);
        driftValue += (driftTarget - driftValue) * k;
        out = driftValue;
        break;
    }
    default: out = 0.0f; break;
    }

    // The threshold also keeps the division away from zero. Elapsed time stops at the fade length,
    // so gain peaks at 1; 0.5 s into a 2 s fade gives 0.25.
    if (fadeSeconds > 0.001f) {
        fadeElapsed = std::min(fadeSeconds, fadeElapsed + static_cast<float>(dt));
        out *= fadeElapsed / fadeSeconds;
    }
    value = out;
    return out;
}

void LFO::prepare(double rate, unsigned seed) noexcept {
    sampleRate = rate;
    phase = 0.0f;
    fadeElapsed = 0.0f;
    driftValue = 0.0f;
    rng.seed(seed);
    held = rng.bipolar();
    driftTarget = rng.bipolar();
}

// The drift value and target are kept, so that shape continues without a jump.
void LFO::retrigger() noexcept {
    phase = 0.0f;
    fadeElapsed = 0.0f;
    held = rng.bipolar();
}

// ---------------------------------------------------------------- ModMatrix

const float ModMatrix::kScale[mod::kNumDestinations] = {
    0.0f,                                        // OFF
    12.0f, 12.0f, 12.0f,                         // PITCH, PITCH A, PITCH B
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,          // MORPH A/B, LEVEL A/B, SUB, NOISE
    5.0f, 5.0f,                                  // CUTOFF 1/2
    1.0f, 1.0f, 1.0f, 1.0f,                      // RES 1/2, PAN, RING
    3.0f, 3.0f, 3.0f,                            // LFO 1..3 RATE
    100.0f,                                      // UNI DETUNE
    1.0f, 1.0f, 1.0f,                            // DELAY MIX, REVERB MIX, DRIVE
    4.0f, 4.0f,                                  // RATIO A/B
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,          // WIDTH A/B, FILTER MIX, MODFX DEPTH/RATE, REVERB SIZE
};

namespace {

// Whether slot k routes a real source to a destination this matrix feeds
// (a voice's matrix leaves the effect destinations to the global one).
bool slotActive(const Globals& g, int k, bool global) noexcept {
    const int s = g.mmSrc[k];
    const int d = g.mmDst[k];
    // These bounds protect the array lookups and the bit shifts in the callers. A slot with amount
    // zero still counts as active.
    if (s <= mod::kSrcOff || s >= mod::kNumSources) return false;
    if (d <= mod::kDstOff || d >= mod::kNumDestinations) return false;
    return global || !mod::isEffectDestination(d);
}

} // namespace

unsigned ModMatrix::sourcesRead(const Globals& g, bool global) noexcept {
    unsigned used = 0;
    for (int k = 0; k < 16; ++k)
        if (slotActive(g, k, global)) used |= 1u << g.mmSrc[k];
    return used;
}

void ModMatrix::routes(const Globals& g, bool global, ModRoutes& out) noexcept {
    int count = 0;
    int targets = 0;
    unsigned used = 0;
    unsigned long long led = 0;
    for (int k = 0; k < 16; ++k) {
        if (!slotActive(g, k, global)) continue;
        const int d = g.mmDst[k];
        out.src[count] = g.mmSrc[k];
        out.dst[count] = d;
        out.curve[count] = g.mmCurve[k];
        out.amount[count] = g.mmAmt[k];
        used |= 1u << g.mmSrc[k];
        ++count;
        // Two slots leading to destination 10 make two routes but one target.
        if ((led >> d & 1u) == 0) {
            led |= 1ull << d;
            out.targets[targets++] = d;
        }
    }
    out.count = count;
    out.sourcesRead = used;
    out.targetCount = targets;
}

void ModMatrix::accumulate(const Globals& g, const float* sources, float* out, bool global) noexcept {
    for (int k = 0; k < 16; ++k) {
        if (!slotActive(g, k, global)) continue;
        const int s = g.mmSrc[k];
        const int d = g.mmDst[k];
        const float x = shape(g.mmCurve[k], sources[s]);
        // Adds to what out already holds, so the caller sets the starting values. Source 0.5 with
        // a linear curve, amount 0.5 and scale 5 adds 1.25.
        out[d] += x * g.mmAmt[k] * kScale[d];
    }
}

// ---------------------------------------------------------------- Analog

void Analog::prepare(double rate, int index) noexcept {
    sampleRate = rate;
    rng.seed(static_cast<unsigned>(index) * 131u + 0xA11A0Du);
    pitchOffset = 4.5f * rng.bipolar();
    cutoffOffset = 0.1f * rng.bipolar();
    wobblePhase = rng.uniform();
    wobbleRate = 4.5f + 3.0f * rng.uniform();
    pitchTarget = 3.0f * rng.bipolar();
    cutoffTarget = 0.06f * rng.bipolar();
    retargetIn = 2.0f + 3.0f * rng.uniform();
    // Starting on the targets avoids a glide from zero after prepare.
    pitchDrift = pitchTarget;
    cutoffDrift = cutoffTarget;
    pitchCents = 0.0f;
    cutoffOctaves = 0.0f;
    jitter = 0.0f;
}

void Analog::update(int n, float amount) noexcept {
    if (n != coefBlock || coefRate != sampleRate) {
        coefBlock = n;
        coefRate = sampleRate;
        blockSeconds = static_cast<double>(n) / sampleRate;
        // One-pole smoothing with a 0.8 s time constant, whatever the block length; a 1 ms block
        // gives about 0.00125.
        coef = static_cast<float>(1.0 - std::exp(-blockSeconds / 0.8));
    }
    const double dtd = blockSeconds;
    const float dt = static_cast<float>(dtd);
    retargetIn -= dt;
    if (retargetIn <= 0.0f) {
        pitchTarget = 3.0f * rng.bipolar();
        cutoffTarget = 0.06f * rng.bipolar();
        retargetIn = 2.0f + 3.0f * rng.uniform();
    }
    const float a = coef;
    pitchDrift += (pitchTarget - pitchDrift) * a;
    cutoffDrift += (cutoffTarget - cutoffDrift) * a;
    // A bounded random walk that leaks towards zero, by a factor of 0.99975 for a 1 ms block.
    jitter = clampf(jitter + 1.2f * dt * rng.bipolar(), -2.5f, 2.5f) * (1.0f - 0.25f * dt);
    wobblePhase += dt * wobbleRate;
    if (wobblePhase >= 1.0f) wobblePhase -= std::floor(wobblePhase);
    const float wobble = static_cast<float>(approx::sinTurns(static_cast<double>(wobblePhase)));
    // The amount scales only the outputs; the state keeps moving even at zero.
    pitchCents = amount * (pitchOffset + pitchDrift + jitter + 0.5f * wobble);
    cutoffOctaves = amount * (cutoffOffset + cutoffDrift);
}

} // namespace tarnwick
