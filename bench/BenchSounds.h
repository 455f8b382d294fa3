#pragma once
// Engine settings shared by the benchmarks.
#include "Settings.h"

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

} // namespace sorvane::bench
