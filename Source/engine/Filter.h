#pragma once
#include <vector>

namespace tarnwick {

// Stereo voice filter: a trapezoidal state-variable filter ("LP 12", "LP 24",
// "BP", "HP", "NOTCH"), a tuned feedback comb ("COMB+", "COMB-") and a pair
// of moving formant band-passes ("FORMANT"), each behind an optional
// soft-clipping drive stage. Both channels share the settings and keep their
// own state. A type outside 0 to 7 passes the signal through unchanged.
class Filter {
public:
    enum Type : int {
        kLp12 = 0,
        kLp24 = 1,
        kBp = 2,
        kHp = 3,
        kNotch = 4,
        kCombPlus = 5,
        kCombMinus = 6,
        kFormant = 7,
    };
    static constexpr int kTypeCount = 8;

    // Formant positions as base-2 logarithms of hertz.
    static constexpr float kFormant1[5] = {8.3219f, 8.9658f, 9.6439f, 8.9658f, 8.3219f};
    static constexpr float kFormant2[5] = {9.6439f, 9.9658f, 10.3443f, 10.8918f, 11.2877f};

    // Resets the filter for a sample rate; may (re)allocate the comb lines.
    void prepare(double sampleRate);
    // Clears the signal state, keeping settings, cutoff and smoothing.
    void clearState() noexcept;
    // Control rate: type, modulated cutoff in Hz, resonance 0..1, drive 0..1.
    void set(int type, float cutoffHz, float resonance, float drive) noexcept;
    // Filters one stereo sample in place.
    void tickStereo(float& left, float& right) noexcept;
    // The "FORMANT" path of tickStereo at the given smoothed pitch.
    void formant(float pitch, float& left, float& right) noexcept;

    double sampleRate = 48000.0;
    int type = 0;
    float pitch = 1.18442457f;       // log2(1000 / 440): 1000 Hz
    float targetPitch = 1.18442457f;
    float smoothCoef = 0.00692085f;  // 3 ms at 48 kHz
    float damping = 2.0f;
    float driveGain = 1.0f;
    float driveComp = 1.0f;
    // (s1, s2) pairs: left stage 1, right stage 1, left stage 2, right stage 2.
    float svfState[4][2] = {};
    std::vector<float> combLeft;
    std::vector<float> combRight;
    int mask = 0;
    int writeIndex = 0;
    bool dirty = false;
    float dcLeft = 0.0f;
    float dcRight = 0.0f;
    float dcCoef = 0.0f;
    float loopLeft = 0.0f;
    float loopRight = 0.0f;
    float combFeedback = 0.0f;
    float combGain = 1.0f;
    float loopCoef = 1.0f;
    float phaseDelay = 0.0f;
    float formantDamping = 1.0f / 3.0f;

    // Derived in prepare: 440 / sampleRate, to turn the pitch into a
    // normalised frequency without a division per sample.
    float pitchScale = 440.0f / 48000.0f;
};

} // namespace tarnwick
