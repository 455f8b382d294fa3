// The loudness of a phrase at another gain, worked out from the phrase's
// gating blocks, against the loudness measured on the phrase played at that
// gain (both phrases of a sound, the category's and the chord-then-melody
// one). The loudness table's tool trims sounds by it and must find what the
// quality tests then measure; the gates make the two differ from a plain
// shift by the gain wherever blocks sit near the absolute gate.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bank/Bank.h"
#include "common/Driver.h"
#include "SoundQuality.h"

namespace {

using sorvane::quality::kRate;
using sorvane::quality::loudnessAt;
using sorvane::quality::Measurement;
using sorvane::quality::measureLoudness;

// 2.4 s of interleaved stereo: a 1 kHz tone that starts at `startDb` dBFS
// and falls `fallDb` dB per second, with a second tone a third of the level
// on the right, scaled by gainDb.
std::vector<float> fallingTone(double startDb, double fallDb, double gainDb) {
    const int frames = static_cast<int>(2.4 * kRate);
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (int i = 0; i < frames; ++i) {
        const double t = i / kRate;
        const double a = std::pow(10.0, (startDb - fallDb * t) / 20.0);
        out[2 * static_cast<std::size_t>(i)] = static_cast<float>(a * std::sin(2.0 * 3.141592653589793 * 1000.0 * t)) * gain;
        out[2 * static_cast<std::size_t>(i) + 1] =
            static_cast<float>(a / 3.0 * std::sin(2.0 * 3.141592653589793 * 440.0 * t)) * gain;
    }
    return out;
}

Measurement loudnessOf(const std::vector<float>& interleaved) {
    Measurement m;
    measureLoudness(interleaved.data(), interleaved.size() / 2, m);
    return m;
}

TEST(PhraseLoudness, GatingBlocksGiveTheMeasuredLoudnessAtNoGain) {
    for (double fall : {0.0, 12.0, 30.0}) {
        const Measurement m = loudnessOf(fallingTone(-30.0, fall, 0.0));
        ASSERT_EQ(m.blocks.size(), 21u) << fall;  // one block per 100 ms from 400 ms on
        EXPECT_NEAR(loudnessAt(m.blocks, 0.0), m.loudness, 1e-9) << fall;
    }
    // Silence passes no gate.
    const Measurement quiet = loudnessOf(std::vector<float>(2 * static_cast<std::size_t>(2.4 * kRate), 0.0f));
    EXPECT_EQ(loudnessAt(quiet.blocks, 0.0), -200.0);
    EXPECT_EQ(loudnessAt(quiet.blocks, 9.0), -200.0);
}

TEST(PhraseLoudness, LeavingOutTheTruePeakLeavesTheLoudness) {
    const std::vector<float> tone = fallingTone(-12.0, 20.0, 0.0);
    Measurement with, without;
    measureLoudness(tone.data(), tone.size() / 2, with, true);
    measureLoudness(tone.data(), tone.size() / 2, without, false);
    EXPECT_EQ(without.loudness, with.loudness);
    EXPECT_EQ(without.blocks, with.blocks);
    EXPECT_NEAR(with.truePeak, -12.0, 0.1);
    EXPECT_EQ(without.truePeak, -200.0);
}

TEST(PhraseLoudness, AtAnotherGainMatchesThePhrasePlayedAtThatGain) {
    // Falling from -50 dBFS at 30 dB a second, the tail's blocks cross the
    // absolute gate as the gain moves, and with them the relative gate.
    struct Case {
        double start, fall;
    };
    const Case cases[] = {{-50.0, 30.0}, {-58.0, 8.0}, {-20.0, 0.0}};
    for (const Case& c : cases) {
        const Measurement base = loudnessOf(fallingTone(c.start, c.fall, 0.0));
        double furthestFromShift = 0.0;
        for (double gain = -12.0; gain <= 12.0; gain += 1.5) {
            const Measurement played = loudnessOf(fallingTone(c.start, c.fall, gain));
            EXPECT_NEAR(loudnessAt(base.blocks, gain), played.loudness, 1e-4) << c.start << " " << c.fall << " at " << gain;
            furthestFromShift = std::max(furthestFromShift, std::fabs(played.loudness - (base.loudness + gain)));
        }
        // The falling phrases are the ones where a plain shift goes wrong.
        if (c.fall > 0.0)
            EXPECT_GT(furthestFromShift, 0.3) << c.start;
        else
            EXPECT_LT(furthestFromShift, 1e-4);
    }
}

TEST(PhraseLoudness, ASoundTrimmedThroughItsOutputGainMeasuresAsWorkedOut) {
    tarnwick::headless::DenormalGuard noDenormals;
    // A short stab with a long quiet tail, a plucked sound and a held pad,
    // each at its own gain and trimmed down and up.
    const int programs[] = {965, 19, 54};
    const double trims[] = {-7.5, 4.25};
    std::vector<halvorin::Patch> sounds = halvorin::bank();
    std::vector<float> scratch;
    auto plain = std::make_unique<halvorin::Instrument>(sounds);
    for (int p : programs) {
        const Measurement base = sorvane::quality::measure(*plain, p, {.phrase = true, .chord = false, .dc = false, .truePeak = false}, scratch);
        ASSERT_GT(base.loudness, -60.0) << p;
        for (double trim : trims) {
            std::vector<halvorin::Patch> trimmed = sounds;
            trimmed[static_cast<std::size_t>(p)].outputGain *= std::pow(10.0f, static_cast<float>(trim) / 20.0f);
            auto inst = std::make_unique<halvorin::Instrument>(trimmed);
            const Measurement m = sorvane::quality::measure(*inst, p, {.phrase = true, .chord = false, .dc = false, .truePeak = false}, scratch);
            EXPECT_NEAR(loudnessAt(base.blocks, trim), m.loudness, 0.005) << p << " trimmed by " << trim;
            EXPECT_NEAR(loudnessAt(base.melodyBlocks, trim), m.melodyLoudness, 0.005) << p << " trimmed by " << trim;
        }
    }
}

// The energy below 20 Hz of interleaved stereo: tones above the band read
// far under the -40 dB bound, one below it reads at its share of the power,
// a tone switched on at once reads its switching,
// and a note's DC step as the output's 4 Hz DC blocker leaves it (a decay
// under the note) reads above the bound.
TEST(SubSonicEnergy, ReadsTheShareOfThePowerBelowTwentyHertz) {
    const int frames = static_cast<int>(2.9 * kRate);
    const auto stereo = [frames](auto sample) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            out[2 * static_cast<std::size_t>(i)] = out[2 * static_cast<std::size_t>(i) + 1] = static_cast<float>(sample(i / kRate));
        return out;
    };
    const double twoPi = 2.0 * 3.141592653589793;
    // Tones faded in and out over 50 ms: a tone switched on at once carries
    // the spread of its switching under 20 Hz, as a note with a hard attack
    // does.
    const double length = frames / kRate;
    const auto tone = [twoPi, length](double f, double a) {
        return [=](double t) {
            const double edge = std::min({1.0, t / 0.05, (length - t) / 0.05});
            return a * (0.5 - 0.5 * std::cos(3.141592653589793 * edge)) * std::sin(twoPi * f * t);
        };
    };
    const auto energy = [](const std::vector<float>& x) { return sorvane::quality::subSonicEnergy(x.data(), x.size() / 2); };

    EXPECT_LT(energy(stereo(tone(130.81, 0.3))), -80.0);
    EXPECT_LT(energy(stereo(tone(65.41, 0.3))), -70.0);
    // Equal power at 10 Hz and at 130 Hz: half the whole.
    EXPECT_NEAR(energy(stereo([&](double t) { return tone(10.0, 0.3)(t) + tone(130.81, 0.3)(t); })), -3.0, 0.3);
    EXPECT_GT(energy(stereo([&](double t) { return 0.3 * std::sin(twoPi * 65.41 * t); })), -45.0);
    // A note whose offset is 15 % of its amplitude, through the DC blocker:
    // the offset falls away with the blocker's 40 ms time constant; a tenth
    // of that offset stays under the bound.
    const double tau = 1.0 / (twoPi * 4.0);
    EXPECT_GT(energy(stereo([&](double t) { return tone(130.81, 0.3)(t) + 0.045 * std::exp(-t / tau); })), -40.0);
    EXPECT_LT(energy(stereo([&](double t) { return tone(130.81, 0.3)(t) + 0.0045 * std::exp(-t / tau); })), -40.0);
    EXPECT_EQ(energy(std::vector<float>(2 * static_cast<std::size_t>(frames), 0.0f)), -200.0);
}

} // namespace
