/*
 * Checks the tape stage through the rack: its fixed delay, the gated hiss, the darkening with age,
 * the wow and its transparency when off. A Tape of its own is used just to read the hiss level and
 * drive that set derives. The mix is smoothed from zero, so measurements of the wet sound first
 * let it settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::FXRack;
using tarnwick::Tape;
using namespace fxtest;

namespace {
FXRack::Params tapeOnly(float wow, float age, float mix = 1.0f) {
    FXRack::Params p;
    p.tapeOn = true; p.tapeWow = wow; p.tapeAge = age; p.tapeMix = mix;
    return p;
}
} // namespace

TEST(Tape, WithoutWowIsAConstantTwelveMillisecondDelay) {
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = tapeOnly(0.0f, 0.0f);
    // Let the mix settle on silence, then send one click.
    Stereo settle(9600);
    // 0.2 s lets the mix reach about 1; a click sent during the fade would also come through dry.
    run(rack, p, settle);
    Stereo s(4800);
    s.left[0] = 0.5f;
    s.right[0] = 0.5f;
    run(rack, p, s);
    // The search skips sample 0, where a dry remainder of the click would land. The peak is
    // expected at 0.012 * 48000 = 576.
    std::size_t peak = 1;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (std::fabs(s.left[i]) > std::fabs(s.left[peak])) peak = i;
    EXPECT_NEAR(static_cast<double>(peak), 0.012 * sr, 1.0);
    for (std::size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(s.left[i], s.right[i], 2e-5f) << i;  // hiss differs
    // Before the delay only the level-gated hiss (-68 dB at age 0) is heard.
    for (std::size_t i = 1; i < 570; ++i) EXPECT_LT(std::fabs(s.left[i]), 1e-5f) << i;
}

TEST(Tape, SilenceStaysSilentBecauseTheNoiseIsGated) {
    FXRack rack;
    rack.prepare(48000.0);
    Stereo s(48000);
    // Full age puts the hiss at -46 dB, about 0.005, so without the gate these exact zeros would
    // fail.
    run(rack, tapeOnly(1.0f, 1.0f), s);
    for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(s.left[i], 0.0f) << i;
        ASSERT_EQ(s.right[i], 0.0f) << i;
    }
}

TEST(Tape, AgeDarkensAndAddsHissUnderSignal) {
    const double sr = 48000.0;
    auto gainAt = [&](float age, double hz) {
        FXRack rack;
        rack.prepare(sr);
        Stereo s = sine(24000, hz, sr, 0.1f);
        run(rack, tapeOnly(0.0f, age), s);
        // Divides by the input amplitude to get the gain. The window starts at 0.25 s and holds
        // whole cycles of both test tones.
        return amplitudeAt(s.left, 12000, 9600, hz, sr) / 0.1;
    };
    // Fresh tape: 16 kHz corner; aged tape: 3.2 kHz corner.
    EXPECT_NEAR(toDb(gainAt(0.0f, 1000.0)), 0.0, 0.5);
    EXPECT_LT(toDb(gainAt(1.0f, 10000.0)), toDb(gainAt(0.0f, 10000.0)) - 6.0);
    EXPECT_GT(toDb(gainAt(1.0f, 1000.0)), -1.5);

    // Hiss level and drive are worked out in set, so no audio has to run.
    Tape t;
    t.prepare(sr);
    t.set(true, 0.3f, 1.0f, 1.0f);
    EXPECT_NEAR(toDb(t.noiseLevel), -46.0, 1e-3);
    EXPECT_NEAR(t.drive, 2.6f, 1e-6);
    t.set(true, 0.3f, 0.0f, 1.0f);
    EXPECT_NEAR(toDb(t.noiseLevel), -68.0, 1e-3);
}

TEST(Tape, WowBendsTheDelay) {
    // With wow the left and right delays differ (0.35 rad apart), so the same
    // input no longer comes out identical on both sides.
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    Stereo s = sine(48000, 2000.0, sr, 0.2f);
    run(rack, tapeOnly(1.0f, 0.0f), s);
    double diff = 0.0;
    for (std::size_t i = 24000; i < 48000; ++i) diff = std::max(diff, double(std::fabs(s.left[i] - s.right[i])));
    // At 2 kHz and 0.2 the sine moves up to 0.052 per sample, so the two delays must drift apart
    // by about a fifth of a sample to pass.
    EXPECT_GT(diff, 0.01);
    EXPECT_TRUE(allFinite(s));
}

TEST(Tape, SwitchedOffOrAtMixZeroIsTransparent) {
    for (bool on : {false, true}) {
        FXRack rack;
        rack.prepare(48000.0);
        // Covers two cases: switched off at full mix, and switched on at mix 0. Both must return
        // the input exactly from the first sample, with no fade allowed.
        FXRack::Params p = tapeOnly(1.0f, 1.0f, on ? 0.0f : 1.0f);
        p.tapeOn = on;
        Stereo in = noise(9600, 0.5f);
        Stereo out = in;
        run(rack, p, out);
        EXPECT_EQ(out.left, in.left);
        EXPECT_EQ(out.right, in.right);
    }
}
