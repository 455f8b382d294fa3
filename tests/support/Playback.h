#pragma once
// Plays a sound through the engine, the arpeggiator and the effects rack the
// way the instrument drives them, and reports what came out. Shared by the
// recipe and bank tests.
//
// The rack zeroes a block that is not finite and its limiter holds the peak
// under its ceiling, so checks of what a sound itself does play it with the
// limiter off (Player::withoutLimiter) and look at the engine's output
// before the rack as well as at the rack's.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Arp.h"
#include "common/Driver.h"
#include "engine/FXRack.h"
#include "engine/Headless.h"
#include "bank/Patch.h"

namespace sorvane::test {

struct Note {
    int startMs, lengthMs, key, velocity;
};

// A short phrase per sound category: held chords for sustained sounds,
// staggered notes for struck ones, a low or high line for bass and lead.
inline std::vector<Note> phraseFor(const std::string& sound) {
    if (sound == "BASS") return {{0, 110, 36, 100}, {120, 110, 43, 90}};
    if (sound == "LEAD") return {{0, 110, 67, 100}, {120, 110, 72, 90}};
    if (sound == "PLUCK" || sound == "BELL" || sound == "MALLET")
        return {{0, 80, 60, 100}, {60, 80, 64, 90}, {120, 80, 67, 110}};
    return {{0, 180, 48, 100}, {0, 180, 55, 90}, {0, 180, 64, 110}};
}

// A held three-note chord.
inline std::vector<Note> heldChord(int lengthMs) { return {{0, lengthMs, 48, 100}, {0, lengthMs, 55, 90}, {0, lengthMs, 64, 110}}; }

struct PlayResult {
    float peak = 0.0f;         // the output, the output gain applied
    float rackPeak = 0.0f;     // the rack's output, before the output gain
    double sumSquares = 0.0;
    long samples = 0;
    bool engineFinite = true;  // the engine's output, before the rack
    bool finite = true;
    bool reset = false;        // the rack found a block that was not finite
    float rms() const { return samples > 0 ? static_cast<float>(std::sqrt(sumSquares / samples)) : 0.0f; }
};

constexpr float kLimiterCeiling = 0.95f;
// The peak a sound may reach before the limiter: 6 dB over its ceiling.
// Louder than that and the limiter is shaping the sound rather than guarding
// the output.
constexpr float kHeadroomPeak = 2.0f * kLimiterCeiling;

class Player {
public:
    static constexpr int kChunk = tarnwick::headless::Driver::kChunk;

    explicit Player(double hostRate = 48000.0)
        : rate(hostRate), synth(std::make_unique<tarnwick::Synth>()), driver(*synth),
          rack(std::make_unique<tarnwick::FXRack>()) {
        driver.prepare(rate);
        rack->prepare(driver.engineRate());
        arp.prepare(rate);
        events.reserve(64);
    }

    // A player whose rack runs without its limiter.
    static Player withoutLimiter(double hostRate = 48000.0) {
        Player p(hostRate);
        p.rack->limiterOn = false;
        return p;
    }

    // A patch as the bank holds it (output gain applied).
    PlayResult play(const halvorin::Patch& p, const std::vector<Note>& phrase, int totalMs) {
        return run(p.globals, p.fx, p.pbRange, p, phrase, totalMs, p.outputGain);
    }

    // A complete parameter map, converted at 120 beats per minute.
    PlayResult play(const tarnwick::ParamMap& params, const std::vector<Note>& phrase, int totalMs) {
        halvorin::Patch p;
        halvorin::fillFromMap(p, params);
        return run(p.globals, p.fx, p.pbRange, p, phrase, totalMs, 1.0f);
    }

private:
    PlayResult run(const tarnwick::Globals& g, const tarnwick::FXRack::Params& fx, float pbRange,
                   const halvorin::Patch& arpSettings, const std::vector<Note>& phrase, int totalMs, float gain) {
        tarnwick::headless::DenormalGuard noDenormals;
        driver.changeSound(g, fx, pbRange);
        rack->reset();
        arp.clearKeys();
        arp.restart();
        arp.enabled = arpSettings.arpOn;
        arp.mode = arpSettings.arpMode;
        arp.octaves = std::clamp(arpSettings.arpOct, 1, 4);
        arp.gateLength = std::clamp(arpSettings.arpGate, 0.05f, 1.0f);
        arp.stepRate = 2.0f / tarnwick::schema::kArpRateBeats[std::clamp(arpSettings.arpRate, 0, 6)];

        const long total = static_cast<long>(totalMs * rate / 1000.0);
        float left[2 * kChunk], right[2 * kChunk];
        PlayResult out;
        for (long pos = 0; pos < total; pos += kChunk) {
            for (const Note& n : phrase) {
                const long on = static_cast<long>(n.startMs * rate / 1000.0);
                const long off = static_cast<long>((n.startMs + n.lengthMs) * rate / 1000.0);
                if (on >= pos && on < pos + kChunk) keyOn(n.key, n.velocity, arpSettings.arpOn);
                if (off >= pos && off < pos + kChunk) keyOff(n.key, arpSettings.arpOn);
            }
            events.clear();
            arp.processBlock(kChunk, events);
            for (const auto& e : events) {
                if (e.on) synth->noteOn(e.note, e.velocity, 0);
                else synth->noteOff(e.note, 0, false);
            }
            driver.renderChunk(left, right, kChunk);
            for (int i = 0; i < 2 * kChunk; ++i)
                out.engineFinite = out.engineFinite && std::isfinite(left[i]) && std::isfinite(right[i]);
            rack->set(driver.effectParams());
            rack->process(left, right, 2 * kChunk);
            out.reset = out.reset || rack->wasReset;
            for (int i = 0; i < 2 * kChunk; ++i) {
                out.rackPeak = std::max({out.rackPeak, std::fabs(left[i]), std::fabs(right[i])});
                const float l = left[i] * gain, r = right[i] * gain;
                out.finite = out.finite && std::isfinite(l) && std::isfinite(r);
                out.peak = std::max({out.peak, std::fabs(l), std::fabs(r)});
                out.sumSquares += 0.5 * (static_cast<double>(l) * l + static_cast<double>(r) * r);
            }
            out.samples += 2 * kChunk;
        }
        driver.panic();
        return out;
    }

    void keyOn(int key, int velocity, bool toArp) {
        if (toArp) arp.keyOn(key, velocity / 127.0f);
        else driver.noteOn(key, velocity);
    }
    void keyOff(int key, bool toArp) {
        if (toArp) arp.keyOff(key);
        else driver.noteOff(key);
    }

    double rate;
    std::unique_ptr<tarnwick::Synth> synth;
    tarnwick::headless::Driver driver;
    std::unique_ptr<tarnwick::FXRack> rack;
    tarnwick::Arp arp;
    std::vector<tarnwick::Arp::Event> events;
};

} // namespace sorvane::test
