#pragma once
// Engine settings shared by the benchmarks.
#include "engine/Settings.h"

namespace sorvane::bench {

// The realistic worst case: both oscillators on `engine` (B on BELLS unless
// both are FM 2-OP) at seven-voice unison with detune, sub, noise and ring
// on, both filters in parallel with drive, analog drift at 1 and all sixteen
// matrix slots in use.
inline tarnwick::Globals worstSound(int engine) {
    using namespace tarnwick;
    Globals g;
    g.oscA = OscParams{engine, 0.4f, 1.5f, 0, 0.0f, 0.0f, 0.7f, -0.2f, 7, 30.0f, 0.9f, 0.9f, false};
    g.oscB = OscParams{engine == 8 ? 8 : 3, 0.6f, 2.0f, -1, 0.0f, 7.0f, 0.6f, 0.2f, 7, 25.0f, 0.9f, 0.9f, false};
    g.subLevel = 0.4f;
    g.subWave = 2;
    g.noiseLevel = 0.2f;
    g.noiseColor = 0.6f;
    g.ringLevel = 0.3f;
    g.filterRouting = 1;
    g.filterMix = 0.4f;
    g.filt1 = FilterParams{true, 1, 2500.0f, 0.5f, 0.6f, 0.4f, 0.3f};
    g.filt2 = FilterParams{true, 2, 900.0f, 0.4f, 0.5f, 0.2f, 0.0f};
    g.env1 = EnvParams{0.01f, 0.5f, 0.8f, 0.5f, 0.3f};
    g.env2 = EnvParams{0.02f, 0.8f, 0.4f, 0.5f, 0.5f};
    g.env3 = EnvParams{0.3f, 1.0f, 0.6f, 0.8f, 0.0f};
    g.lfo1 = LfoParams{0, 5.0f, 0.5f, false, true};
    g.lfo2 = LfoParams{6, 0.7f, 0.0f, false, false};
    g.lfo3 = LfoParams{1, 0.3f, 0.0f, true, false};
    g.analog = 1.0f;
    g.voices = 16;
    const int src[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 4, 6};
    const int dst[16] = {10, 11, 4, 5, 1, 14, 6, 12, 10, 19, 15, 27, 20, 25, 26, 23};
    for (int k = 0; k < 16; ++k) {
        g.mmSrc[k] = src[k];
        g.mmDst[k] = dst[k];
        g.mmAmt[k] = (k % 2 ? -0.15f : 0.2f);
        g.mmCurve[k] = k % 4;
    }
    g.macros[0] = 0.5f;
    return g;
}

// A typical sound: two oscillators at two-voice unison into one low-pass.
inline tarnwick::Globals typicalSound() {
    using namespace tarnwick;
    Globals g;
    g.oscA = OscParams{0, 0.3f, 1.0f, 0, 0.0f, 0.0f, 0.7f, 0.0f, 2, 12.0f, 0.7f, 0.8f, false};
    g.oscB = OscParams{1, 0.5f, 1.0f, 0, 7.0f, 0.0f, 0.5f, 0.0f, 2, 12.0f, 0.7f, 0.8f, false};
    g.filt1 = FilterParams{true, 1, 3000.0f, 0.3f, 0.0f, 0.3f, 0.3f};
    g.env1 = EnvParams{0.01f, 0.5f, 0.8f, 0.5f, 0.3f};
    g.env2 = EnvParams{0.01f, 0.8f, 0.4f, 0.5f, 0.0f};
    g.analog = 0.25f;
    g.voices = 16;
    return g;
}

// Every effect of the rack on, at busy settings.
inline tarnwick::FXParams allEight() {
    using namespace tarnwick;
    FXParams p;
    p.satOn = true; p.satType = 1; p.satDrive = 0.7f; p.satMix = 1.0f;
    p.tapeOn = true; p.tapeWow = 0.6f; p.tapeAge = 0.6f; p.tapeMix = 1.0f;
    p.modOn = true; p.modType = 1; p.modRate = 0.5f; p.modDepth = 0.8f; p.modFb = 0.5f; p.modMix = 0.6f;
    p.eqOn = true; p.eqLow = 3.0f; p.eqMid = -2.0f; p.eqMidF = 1200.0f; p.eqHigh = 2.0f;
    p.compOn = true; p.compAmt = 0.6f; p.compMix = 1.0f;
    p.ottOn = true; p.ottDepth = 1.0f; p.ottTime = 0.4f;
    p.dlyOn = true; p.dlyTime = 0.375f; p.dlyFb = 0.6f; p.dlyPing = true; p.dlyMix = 0.4f;
    p.revOn = true; p.revType = 2; p.revSize = 0.8f; p.revMix = 0.4f; p.revShimmer = 0.7f;
    p.revShimPitch = 0;
    return p;
}

} // namespace sorvane::bench
