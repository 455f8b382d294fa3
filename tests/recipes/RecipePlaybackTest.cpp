// Every recipe of rounds one, two and seven, driven through the engine and
// the effects rack the way the renderer drives them, plays a short phrase of
// its category: finite, audible, and within the limiter's ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../Source/engine/Arp.h"
#include "../../Source/engine/Driver.h"
#include "../../Source/engine/FXRack.h"
#include "../../Source/engine/Headless.h"
#include "../../Source/engine/Patch.h"
#include "Rounds.h"

using namespace halvorin::review;

namespace {

constexpr double kHostRate = 48000.0;
constexpr int kChunk = tarnwick::headless::Driver::kChunk;
constexpr float kCeiling = 0.95f;

struct Note {
    int startMs, lengthMs, key, velocity;
};

// A short phrase per sound category: held chords for sustained sounds,
// staggered notes for struck ones, a low or high line for bass and lead.
std::vector<Note> phraseFor(const std::string& sound) {
    if (sound == "BASS") return {{0, 110, 36, 100}, {120, 110, 43, 90}};
    if (sound == "LEAD") return {{0, 110, 67, 100}, {120, 110, 72, 90}};
    if (sound == "PLUCK" || sound == "BELL" || sound == "MALLET")
        return {{0, 80, 60, 100}, {60, 80, 64, 90}, {120, 80, 67, 110}};
    return {{0, 180, 48, 100}, {0, 180, 55, 90}, {0, 180, 64, 110}};
}

struct Result {
    float peak = 0.0f;
    bool finite = true;
    bool reset = false;
};

class Player {
public:
    Player() : synth(std::make_unique<tarnwick::Synth>()), driver(*synth), rack(std::make_unique<tarnwick::FXRack>()) {
        driver.prepare(kHostRate);
        rack->prepare(driver.engineRate());
        arp.prepare(kHostRate);
        events.reserve(64);
    }

    Result play(const Recipe& r, int totalMs) {
        tarnwick::Globals g;
        tarnwick::FXRack::Params fx;
        tarnwick::headless::apply(r.params, g, fx, 120.0);
        driver.changeSound(g, fx, r.params.at("pb_range"));
        rack->reset();
        halvorin::Patch arpSettings;
        halvorin::readArp(arpSettings, r.params);
        arp.clearKeys();
        arp.restart();
        arp.enabled = arpSettings.arpOn;
        arp.mode = arpSettings.arpMode;
        arp.octaves = std::clamp(arpSettings.arpOct, 1, 4);
        arp.gateLength = std::clamp(arpSettings.arpGate, 0.05f, 1.0f);
        arp.stepRate = 2.0f / tarnwick::schema::kArpRateBeats[std::clamp(arpSettings.arpRate, 0, 6)];

        const std::vector<Note> phrase = phraseFor(r.sound);
        const long total = static_cast<long>(totalMs * kHostRate / 1000.0);
        float left[2 * kChunk], right[2 * kChunk];
        Result out;
        for (long pos = 0; pos < total; pos += kChunk) {
            for (const Note& n : phrase) {
                const long on = static_cast<long>(n.startMs * kHostRate / 1000.0);
                const long off = static_cast<long>((n.startMs + n.lengthMs) * kHostRate / 1000.0);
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
            rack->set(driver.effectParams());
            rack->process(left, right, 2 * kChunk);
            out.reset = out.reset || rack->wasReset;
            for (int i = 0; i < 2 * kChunk; ++i) {
                out.finite = out.finite && std::isfinite(left[i]) && std::isfinite(right[i]);
                out.peak = std::max({out.peak, std::fabs(left[i]), std::fabs(right[i])});
            }
        }
        driver.panic();
        return out;
    }

private:
    void keyOn(int key, int velocity, bool toArp) {
        if (toArp) arp.keyOn(key, velocity / 127.0f);
        else driver.noteOn(key, velocity);
    }
    void keyOff(int key, bool toArp) {
        if (toArp) arp.keyOff(key);
        else driver.noteOff(key);
    }

    std::unique_ptr<tarnwick::Synth> synth;
    tarnwick::headless::Driver driver;
    std::unique_ptr<tarnwick::FXRack> rack;
    tarnwick::Arp arp;
    std::vector<tarnwick::Arp::Event> events;
};

void playRound(const std::vector<Recipe>& round) {
    Player player;
    tarnwick::headless::DenormalGuard noDenormals;
    for (const Recipe& r : round) {
        SCOPED_TRACE(r.name);
        const Result res = player.play(r, 260);
        EXPECT_TRUE(res.finite);
        EXPECT_FALSE(res.reset);
        EXPECT_GT(res.peak, 1e-3f);
        EXPECT_LE(res.peak, kCeiling + 1e-5f);
    }
}

} // namespace

TEST(RecipePlayback, RoundOnePhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundOneRecipes()); }
TEST(RecipePlayback, RoundTwoPhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundTwoRecipes()); }
TEST(RecipePlayback, RoundSevenPhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundSevenRecipes()); }
