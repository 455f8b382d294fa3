#pragma once

namespace tarnwick {

// One oscillator's settings (filled from the a_ or b_ identifiers).
struct OscParams {
    int engine = 0;
    float morph = 0.0f;
    float ratio = 1.0f;
    int octave = 0;
    float coarse = 0.0f;   // float on purpose: fractional map values stay fractional
    float fine = 0.0f;
    float level = 0.0f;
    float pan = 0.0f;
    int unison = 1;
    float detune = 12.0f;
    float width = 0.7f;
    float blend = 0.8f;
    bool retrig = false;

    bool operator==(const OscParams&) const = default;
};

struct FilterParams {
    bool on = false;
    int type = 0;
    float cutoff = 18000.0f;
    float res = 0.0f;
    float drive = 0.0f;
    float env = 0.0f;
    float key = 0.0f;

    bool operator==(const FilterParams&) const = default;
};

struct EnvParams {
    float a = 0.005f;
    float d = 0.3f;
    float s = 0.8f;
    float r = 0.2f;
    float vel = 0.0f;

    bool operator==(const EnvParams&) const = default;
};

struct LfoParams {
    int shape = 0;
    float rate = 1.0f;      // Hz; tempo-synced LFOs hold the rate at the current tempo
    float fade = 0.0f;
    bool mono = false;
    bool retrig = true;

    bool operator==(const LfoParams&) const = default;
};

// Everything the sixteen-voice engine needs from one sound, plus the four
// live controller fields that survive sound changes.
struct Globals {
    OscParams oscA;
    OscParams oscB;
    float subLevel = 0.0f;
    int subWave = 0;
    int subOct = 1;          // octaves below the note: choice index + 1
    float noiseLevel = 0.0f;
    float noiseColor = 0.0f;
    float ringLevel = 0.0f;
    int filterRouting = 0;
    float filterMix = 0.5f;
    FilterParams filt1;
    FilterParams filt2;
    EnvParams env1;
    EnvParams env2;
    EnvParams env3;
    LfoParams lfo1;
    LfoParams lfo2;
    LfoParams lfo3;
    int voiceMode = 0;
    float glide = 0.0f;
    int voices = 8;
    float masterGain = 1.0f; // linear factor
    int mmSrc[16] = {};
    int mmDst[16] = {};
    float mmAmt[16] = {};
    int mmCurve[16] = {};
    float macros[4] = {};
    float analog = 0.25f;
    bool mpeOn = false;
    // Live controller fields: never written by the map conversion.
    float modWheel = 0.0f;
    float pressure = 0.0f;
    float pitchBend = 0.0f;  // semitones
    bool sustain = false;

    OscParams& osc(int i) noexcept { return i == 0 ? oscA : oscB; }
    const OscParams& osc(int i) const noexcept { return i == 0 ? oscA : oscB; }
    FilterParams& filter(int i) noexcept { return i == 0 ? filt1 : filt2; }
    const FilterParams& filter(int i) const noexcept { return i == 0 ? filt1 : filt2; }
    EnvParams& env(int i) noexcept { return i == 0 ? env1 : (i == 1 ? env2 : env3); }
    const EnvParams& env(int i) const noexcept { return i == 0 ? env1 : (i == 1 ? env2 : env3); }
    LfoParams& lfo(int i) noexcept { return i == 0 ? lfo1 : (i == 1 ? lfo2 : lfo3); }
    const LfoParams& lfo(int i) const noexcept { return i == 0 ? lfo1 : (i == 1 ? lfo2 : lfo3); }

    bool operator==(const Globals&) const = default;
};

// Settings of every effect of the rack; FXRack::Params names this type.
struct FXParams {
    bool satOn = false;
    int satType = 0;
    float satDrive = 0.3f;
    float satMix = 1.0f;
    bool modOn = false;
    int modType = 0;
    float modRate = 0.35f;
    float modDepth = 0.5f;
    float modFb = 0.0f;
    float modMix = 0.5f;
    bool eqOn = false;
    float eqLow = 0.0f;
    float eqMid = 0.0f;
    float eqMidF = 1000.0f;
    float eqHigh = 0.0f;
    bool compOn = false;
    float compAmt = 0.3f;
    float compMix = 1.0f;
    bool dlyOn = false;
    float dlyTime = 0.375f;  // seconds
    float dlyFb = 0.35f;
    bool dlyPing = true;
    float dlyHp = 120.0f;
    float dlyLp = 8000.0f;
    float dlyMix = 0.25f;
    bool revOn = false;
    int revType = 0;
    float revSize = 0.5f;
    float revDamp = 0.4f;
    float revPre = 10.0f;
    float revMix = 0.25f;
    float revShimmer = 0.0f;
    int revShimPitch = 0;
    bool tapeOn = false;
    float tapeWow = 0.3f;
    float tapeAge = 0.4f;
    float tapeMix = 1.0f;
    bool ottOn = false;
    float ottDepth = 0.5f;
    float ottTime = 0.5f;
    // Modulation offsets from the voice engine's global modulation.
    float delayMixOffset = 0.0f;
    float reverbMixOffset = 0.0f;
    float driveOffset = 0.0f;
    float modDepthOffset = 0.0f;
    float modRateOffset = 0.0f;
    float reverbSizeOffset = 0.0f;

    bool operator==(const FXParams&) const = default;
};

} // namespace tarnwick
