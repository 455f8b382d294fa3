/*
 * Checks the engine's tempo-sync conversions and its glide knob law against worked-out tables. The
 * sync tests call one function for LFO rate in Hz and one for delay time in seconds, then
 * cross-check the two, since each numbers its divisions differently. The glide tests run knob to
 * seconds and back, then the limits of the inverse.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Headless.h"

namespace schema = tarnwick::schema;

TEST(TempoSync, DivisionsAtOneHundredTwentyBpm) {
    // Every LFO choice: beats per cycle 16, 8, 4, 2, 1, 2/3, 1/2, 1/3, 1/4, 1/6, 1/8.
    const float lfoHz[12] = {0, 0.125f, 0.25f, 0.5f, 1, 2, 3, 4, 6, 8, 12, 16};
    // Starts at 1 because entry 0 only pads the table so that its index equals the sync choice.
    for (int s = 1; s < 12; ++s) EXPECT_FLOAT_EQ(schema::lfoSyncRate(s, 120.0), lfoHz[s]) << s;
    // Every delay choice: 1/2, 1/4D, 1/4, 1/4T, 1/8D, 1/8, 1/8T, 1/16, 1/32.
    const float delaySeconds[10] = {0, 1, 0.75f, 0.5f, 1.0f / 3.0f, 0.375f, 0.25f, 1.0f / 6.0f, 0.125f, 0.0625f};
    for (int d = 1; d < 10; ++d) EXPECT_FLOAT_EQ(schema::delaySyncTime(d, 120.0), delaySeconds[d]) << d;
}

TEST(TempoSync, FollowsTheTempoAndClampsTheChoice) {
    // Index 5 is one beat for the LFO but three quarters of a beat for the delay, hence 1 Hz and
    // 0.75 s at 60 BPM. Choice -4 acts as 1; 40 acts as 11 for the LFO and 9 for the delay.
    const struct { int sync; double bpm; float hz, seconds; } cases[] = {
        {5, 60.0, 1.0f, 0.75f}, {5, 20.0, 1.0f / 3.0f, 2.25f}, {5, 400.0, 20.0f / 3.0f, 0.1125f},
        {3, 90.0, 0.375f, 2.0f / 3.0f}, {-4, 120.0, 0.125f, 1.0f}, {40, 120.0, 16.0f, 0.0625f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(schema::lfoSyncRate(c.sync, c.bpm), c.hz) << c.sync << " at " << c.bpm;
        EXPECT_FLOAT_EQ(schema::delaySyncTime(c.sync, c.bpm), c.seconds) << c.sync << " at " << c.bpm;
    }
}

TEST(TempoSync, AnLfoCycleLastsAsLongAsTheDelayOfTheSameDivision) {
    // LFO and delay choices of equal length: 1/2, 1/4, 1/4T, 1/8, 1/8T, 1/16, 1/32.
    const struct { int lfo, delay; } pairs[] = {{4, 1}, {5, 3}, {6, 4}, {7, 6}, {8, 7}, {9, 8}, {11, 9}};
    for (const double bpm : {20.0, 73.3, 120.0, 137.5, 400.0})
        for (const auto& p : pairs) {
            // Rate times period is one cycle: at 120 BPM, pair {6, 4} gives 3 Hz * 1/3 s.
            EXPECT_NEAR(schema::lfoSyncRate(p.lfo, bpm) * schema::delaySyncTime(p.delay, bpm), 1.0, 2e-7)
                << p.lfo << " at " << bpm;
            EXPECT_NEAR(schema::lfoSyncRate(p.lfo, bpm) * 60.0 * schema::kLfoSyncBeats[p.lfo] / bpm, 1.0, 2e-7)
                << p.lfo << " at " << bpm;
        }
}

TEST(GlideLaw, KnobToTimeAndBack) {
    // The law is exponential, 0.005 * 400^(amount / 100), so 50 gives 0.005 * 20 = 0.1 s.
    const struct { float amount, seconds; } cases[] = {
        {0, 0.005f}, {0.01f, 0.0050030f}, {25, 0.0223607f}, {50, 0.1f}, {75, 0.4472136f}, {99.99f, 1.9988020f}, {100, 2.0f},
    };
    for (const auto& c : cases) {
        const float seconds = schema::glideTime(c.amount);
        // The tolerance scales with the time because the range spans 400 to 1.
        EXPECT_NEAR(seconds, c.seconds, c.seconds * 1e-6f) << c.amount;
        EXPECT_NEAR(schema::glideAmount(seconds), c.amount, 1e-4f) << c.amount;
    }
}

TEST(GlideLaw, TimesOutsideTheKnobsRangeLandOnItsEnds) {
    const struct { float seconds, amount; } cases[] = {{0.0011f, 0}, {0.004f, 0}, {0.005f, 0}, {2.0f, 100}, {7.5f, 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(schema::glideAmount(c.seconds), c.amount) << c.seconds;
}

TEST(GlideLaw, TheSpanConstantIsItsLogarithm) {
    // Exact equality means a new span needs its logarithm updated too.
    EXPECT_EQ(schema::kLogGlideSpan, static_cast<float>(std::log(schema::kGlideSpan)));
}
