#pragma once
// Level of a held chord played through the instrument, with both peak
// limiters (the rack's and the instrument's) out of the path so that the
// level and the peak are what the sound itself produces. Shared by the
// loudness tool and the tests that play every bank sound.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "instrument/Instrument.h"

namespace sorvane::loudness {

struct ChordLevel {
    double db = -200.0;   // loudest 400 ms of the chord: mean power of both channels, dB
    float peak = 0.0f;    // largest magnitude of either channel
    bool finite = true;
};

constexpr int kChord[] = {48, 55, 60, 64};
constexpr float kVelocity = 100.0f / 127.0f;
constexpr double kRate = 48000.0;

// Prepares inst, loads program at the given knob positions (motion,
// texture, color, space; glide off, output 50) and the program's own note
// ending, holds the chord for `seconds` and measures it. `scratch` holds the
// rendered audio (resized once).
inline ChordLevel heldChordLevel(halvorin::Instrument& inst, int program, const std::array<float, 4>& macros,
                                 double seconds, std::vector<float>& scratch) {
    const int frames = static_cast<int>(seconds * kRate);
    scratch.resize(2 * static_cast<std::size_t>(frames));
    float* left = scratch.data();
    float* right = left + frames;

    inst.prepare(kRate);
    inst.setLimitersOn(false);
    const halvorin::Patch& patch = inst.sounds()[static_cast<std::size_t>(program)];
    inst.setReleaseBehavior(patch.tailMode != 0, patch.gateMs);
    inst.setControls({macros[0], macros[1], macros[2], macros[3], 50.0f, 50.0f}, false, 120.0);
    inst.request(program);
    for (int note : kChord) inst.noteOn(note, kVelocity, 1);
    for (int done = 0; done < frames; done += 512)
        inst.render(left + done, right + done, std::min(512, frames - done));

    ChordLevel out;
    // Power per 100 ms block; the level is the loudest run of four blocks,
    // so struck and held sounds are compared on their loud part.
    const int block = static_cast<int>(0.1 * kRate);
    std::vector<double> blocks;
    double power = 0.0;
    for (int i = 0; i < frames; ++i) {
        const float l = left[i], r = right[i];
        if (!std::isfinite(l) || !std::isfinite(r)) {
            out.finite = false;
        } else {
            out.peak = std::max({out.peak, std::fabs(l), std::fabs(r)});
            power += 0.5 * (static_cast<double>(l) * l + static_cast<double>(r) * r);
        }
        if ((i + 1) % block == 0) {
            blocks.push_back(power / block);
            power = 0.0;
        }
    }
    double loudest = 0.0;
    for (std::size_t b = 0; b + 4 <= blocks.size(); ++b)
        loudest = std::max(loudest, (blocks[b] + blocks[b + 1] + blocks[b + 2] + blocks[b + 3]) / 4.0);
    out.db = loudest > 1e-20 ? 10.0 * std::log10(loudest) : -200.0;
    return out;
}

} // namespace sorvane::loudness
