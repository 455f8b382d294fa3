// The loudness of a phrase at another gain, worked out from the phrase's
// gating blocks, against the loudness measured on the phrase played at that
// gain. The loudness table's tool trims sounds by it and must find what the
// quality tests then measure; the gates make the two differ from a plain
// shift by the gain wherever blocks sit near the absolute gate.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Bank.h"
#include "Driver.h"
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
        }
    }
}

} // namespace
