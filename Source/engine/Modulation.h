#pragma once
#include "Rng.h"
#include "Settings.h"

namespace tarnwick {

// Modulation source and destination indices (the choice lists of the
// matrix source and destination parameters).
namespace mod {
enum Source : int {
    kSrcOff = 0, kSrcEnv1, kSrcEnv2, kSrcEnv3, kSrcLfo1, kSrcLfo2, kSrcLfo3, kSrcVelocity,
    kSrcAftertouch, kSrcModWheel, kSrcKeytrack, kSrcRandom, kSrcGate,
    kSrcMacro1, kSrcMacro2, kSrcMacro3, kSrcMacro4,
    kNumSources
};
enum Destination : int {
    kDstOff = 0, kDstPitch, kDstPitchA, kDstPitchB, kDstMorphA, kDstMorphB, kDstLevelA, kDstLevelB,
    kDstSubLevel, kDstNoiseLevel, kDstCutoff1, kDstCutoff2, kDstRes1, kDstRes2, kDstPan, kDstRing,
    kDstLfo1Rate, kDstLfo2Rate, kDstLfo3Rate, kDstUniDetune, kDstDelayMix, kDstReverbMix, kDstDrive,
    kDstRatioA, kDstRatioB, kDstWidthA, kDstWidthB, kDstFilterMix, kDstModFxDepth, kDstModFxRate,
    kDstReverbSize,
    kNumDestinations
};
// True for the six destinations that only the engine-wide pass reaches.
constexpr bool isEffectDestination(int d) noexcept {
    return d == kDstDelayMix || d == kDstReverbMix || d == kDstDrive || d == kDstModFxDepth ||
           d == kDstModFxRate || d == kDstReverbSize;
}
} // namespace mod

// Low-frequency oscillator with seven shapes and a linear fade-in. Ticked
// once per control block; its output is held for the block.
class LFO {
public:
    float tick(int n) noexcept;
    void prepare(double rate, unsigned seed) noexcept;
    void retrigger() noexcept;

    double sampleRate = 48000.0;
    int shape = 0;
    float rateHz = 1.0f;
    float fadeSeconds = 0.0f;
    float phase = 0.0f;
    float fadeElapsed = 1e9f;
    float held = 0.0f;
    float driftValue = 0.0f;
    float driftTarget = 0.0f;
    float value = 0.0f;
    Rng rng;
};

// The sixteen-slot modulation matrix; stateless.
class ModMatrix {
public:
    // Destination scales, indexed by destination.
    static const float kScale[mod::kNumDestinations];
    // Applies a slot curve to a source value.
    static float shape(int curve, float x) noexcept;
    // Adds the contributions of the slots of g into out (31 floats). The
    // per-voice pass (global false) skips the effect destinations. Slots
    // whose source or destination lies outside its list are skipped.
    static void accumulate(const Globals& g, const float* sources, float* out, bool global) noexcept;
};

// Per-voice analog drift of pitch (cents) and cutoff (octaves).
class Analog {
public:
    void prepare(double rate, int index) noexcept;
    void update(int n, float amount) noexcept;

    double sampleRate = 48000.0;
    Rng rng;
    float pitchOffset = 0.0f;
    float cutoffOffset = 0.0f;
    float pitchDrift = 0.0f;
    float cutoffDrift = 0.0f;
    float pitchTarget = 0.0f;
    float cutoffTarget = 0.0f;
    float retargetIn = 1.0f;
    float pitchCents = 0.0f;
    float cutoffOctaves = 0.0f;
    float jitter = 0.0f;
    float wobblePhase = 0.0f;
    float wobbleRate = 5.0f;
};

} // namespace tarnwick
