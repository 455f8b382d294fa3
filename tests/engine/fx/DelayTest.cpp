/*
 * Feeds impulses, tone bursts and noise through an FXRack with the delay switched on, and checks
 * where echoes land, on which side, how loud they are and how the settings reach the delay. The
 * echo tests call prepare, then settle, then run one measured buffer; the rack keeps its smoothers
 * and delay lines between runs, so that order matters. The tests that skip settle study a glide, a
 * mix that stays at zero, or the settings alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::FXRack;
using namespace fxtest;

namespace {
// 0.25 s is the delay's starting time, so it is exact from the first sample.
FXRack::Params delayOnly(bool ping, float fb, float mix = 1.0f) {
    FXRack::Params p;
    p.dlyOn = true; p.dlyTime = 0.25f; p.dlyFb = fb; p.dlyPing = ping; p.dlyMix = mix;
    p.dlyHp = 10.0f; p.dlyLp = 20000.0f;
    return p;
}

// Runs 0.2 s of silence so the delay's mix has settled (its lines hold zeros
// only and its time stays at 0.25 s).
void settle(FXRack& rack, const FXRack::Params& p) {
    Stereo silence(9600);
    run(rack, p, silence);
}
} // namespace

TEST(Delay, PingPongEchoPositions) {
    // The delay reads before it writes, so an echo of D samples lands D + 1
    // samples after its source.
    const double sr = 48000.0;
    const int d = 12000;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = delayOnly(true, 0.5f);
    settle(rack, p);
    Stereo s(3 * (d + 1) + 100);
    s.left[0] = 0.8f;
    run(rack, p, s);
    // Gives the buffer length when no sample is found, so a missing echo fails the position check.
    // Comparing with exactly 0 works because the lines hold true zeros before an echo arrives.
    auto firstNonZero = [](const std::vector<float>& x, std::size_t from) {
        for (std::size_t i = from; i < x.size(); ++i) if (x[i] != 0.0f) return i;
        return x.size();
    };
    // The dry signal passes at full level even with the mix at 1; the mix scales the echo that is
    // added to it.
    EXPECT_EQ(s.left[0], 0.8f);
    EXPECT_EQ(firstNonZero(s.left, 1), std::size_t(d + 1));
    EXPECT_NEAR(s.left[d + 1], 0.4f, 1e-5f);  // the smoothed mix rests a few ulps below 1  // half the (mono-summed) input, unfiltered
    // The left line feeds the right one, so the second echo lands on the right at 2 * 12001 =
    // 24002 and the third returns to the left at 36003.
    EXPECT_EQ(firstNonZero(s.right, 0), std::size_t(2 * (d + 1)));
    EXPECT_EQ(firstNonZero(s.left, d + 2), std::size_t(3 * (d + 1)));
}

TEST(Delay, StereoEchoPositions) {
    const double sr = 48000.0;
    const int d = 12000;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = delayOnly(false, 0.5f);
    settle(rack, p);
    Stereo s(2 * (d + 1) + 100);
    s.left[0] = 0.8f;
    run(rack, p, s);
    EXPECT_NEAR(s.left[d + 1], 0.8f, 2e-5f);
    for (float v : s.right) EXPECT_EQ(v, 0.0f);
    for (int i = 1; i <= d; ++i) ASSERT_EQ(s.left[i], 0.0f) << i;
    EXPECT_NE(s.left[2 * (d + 1)], 0.0f);
}

TEST(Delay, PingPongEchoLevelsAlternate) {
    // A 1 kHz burst on the left only: left at half level, then right at half
    // level, then left scaled by the feedback.
    const double sr = 48000.0;
    // Here d already contains the extra sample: 0.25 s * 48000 + 1.
    const int d = 12001;
    const float fb = 0.6f;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = delayOnly(true, fb);
    settle(rack, p);
    const std::size_t burst = 960;  // 20 cycles
    Stereo s(4 * d);
    for (std::size_t i = 0; i < burst; ++i)
        s.left[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 1000.0 * i / sr));
    run(rack, p, s);
    const double in = rms(s.left, 0, burst);
    // The window covers samples 80 to 879 of each 960-sample echo, clear of its start and end.
    const std::size_t w = 800, off = 80;
    EXPECT_NEAR(rms(s.left, d + off, w) / in, 0.5, 0.01);
    EXPECT_LT(rms(s.right, d + off, w) / in, 1e-6);
    EXPECT_NEAR(rms(s.right, 2 * d + off, w) / in, 0.5, 0.01);
    EXPECT_LT(rms(s.left, 2 * d + off, w) / in, 1e-3);
    // The step from left to right keeps the level and the step back applies the feedback: 0.5,
    // 0.5, then 0.5 * 0.6 = 0.3.
    EXPECT_NEAR(rms(s.left, 3 * d + off, w) / in, 0.5 * fb, 0.01);
    EXPECT_LT(rms(s.right, 3 * d + off, w) / in, 1e-3);
}

TEST(Delay, StereoFeedbackRepeatsOnTheSameSide) {
    const double sr = 48000.0;
    const int d = 12001;
    const float fb = 0.5f;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = delayOnly(false, fb);
    settle(rack, p);
    const std::size_t burst = 960;
    Stereo s(3 * d + 1000);
    for (std::size_t i = 0; i < burst; ++i)
        s.right[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 1000.0 * i / sr));
    run(rack, p, s);
    const double in = rms(s.right, 0, burst);
    EXPECT_NEAR(rms(s.right, d + 80, 800) / in, 1.0, 0.01);
    EXPECT_NEAR(rms(s.right, 2 * d + 80, 800) / in, fb, 0.01);
    EXPECT_NEAR(rms(s.right, 3 * d + 80, 800) / in, fb * fb, 0.01);
    EXPECT_EQ(rms(s.left, 0, s.size()), 0.0);
}

TEST(Delay, FeedbackFiltersShapeOnlyLaterEchoes) {
    // A 150 Hz tone with the feedback high-pass at 2 kHz: the first echo is
    // unfiltered, the second is strongly cut.
    const double sr = 48000.0;
    const int d = 12001;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = delayOnly(false, 0.9f);
    p.dlyHp = 2000.0f;
    settle(rack, p);
    Stereo s(2 * d + 2000);
    // 1600 samples are five cycles of 320. The measuring window starts one cycle in, past the
    // filter's onset, and spans three.
    for (std::size_t i = 0; i < 1600; ++i)
        s.left[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 150.0 * i / sr));
    run(rack, p, s);
    const double in = rms(s.left, 0, 1600);
    EXPECT_NEAR(rms(s.left, d + 320, 960) / in, 1.0, 0.01);
    EXPECT_LT(rms(s.left, 2 * d + 320, 960) / in, 0.9 * 0.15);
}

TEST(Delay, SettingsAreClamped) {
    const double sr = 48000.0;
    struct Case { float time, fb, hp, lp, mix, offset; float expTime, expFb, expHp, expLp, expMix; };
    // Rows one and two push time, feedback and both filters past opposite limits. The mix is
    // clamped after the offset is added: 0.25 + 0.5 stays 0.75, but 0.9 + 0.5 = 1.4 becomes 1.
    const Case cases[] = {
        {5.0f, 2.0f, 1.0f, 1e6f, 1.0f, 0.0f, 2.0f, 0.95f, 10.0f, 20000.0f, 1.0f},
        {0.001f, -1.0f, 5000.0f, 100.0f, 1.0f, -1.0f, 0.01f, 0.0f, 2000.0f, 500.0f, 0.0f},
        {0.5f, 0.5f, 100.0f, 5000.0f, 0.25f, 0.5f, 0.5f, 0.5f, 100.0f, 5000.0f, 0.75f},
        {0.5f, 0.5f, 100.0f, 5000.0f, 0.9f, 0.5f, 0.5f, 0.5f, 100.0f, 5000.0f, 1.0f},
    };
    for (const Case& c : cases) {
        FXRack rack;
        rack.prepare(sr);
        FXRack::Params p;
        p.dlyOn = true; p.dlyTime = c.time; p.dlyFb = c.fb; p.dlyHp = c.hp; p.dlyLp = c.lp;
        p.dlyMix = c.mix; p.delayMixOffset = c.offset;
        rack.set(p);
        EXPECT_FLOAT_EQ(rack.delay.delayTimeTarget, c.expTime * static_cast<float>(sr));
        EXPECT_FLOAT_EQ(rack.delay.feedback, c.expFb);
        EXPECT_FLOAT_EQ(rack.delay.highPass, tarnwick::fx::freqCoeff(c.expHp, sr));
        EXPECT_FLOAT_EQ(rack.delay.lowPass, tarnwick::fx::freqCoeff(c.expLp, sr));
        EXPECT_FLOAT_EQ(rack.delay.mixTarget, c.expMix);
    }
}

TEST(Delay, TimeChangeGlidesOverItsSmoother) {
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = delayOnly(true, 0.3f);
    p.dlyTime = 0.5f;
    // settle would already run 0.2 s of the glide, so it is not called here. The buffer ends after
    // 0.12 s, when the time should be about 0.408 s.
    Stereo s(static_cast<std::size_t>(0.12 * sr));
    run(rack, p, s);
    // One time constant: 63 % of the way from 0.25 s to 0.5 s.
    EXPECT_NEAR(rack.delay.delayTime / sr, 0.5 - 0.25 * std::exp(-1.0), 0.002);
}

TEST(Delay, AtMixZeroOutputEqualsInputWhileLinesRun) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p = delayOnly(true, 0.9f, 0.0f);
    Stereo in = noise(24000, 0.5f);
    Stereo out = in;
    run(rack, p, out);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
    // The lines keep recording at mix 0, so there is sound to echo when the mix is raised.
    EXPECT_EQ(rack.delay.leftLine.fillCount(), 24000);
}

TEST(Delay, MixOffsetOfMinusOneSilencesTheDelay) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p = delayOnly(false, 0.9f, 1.0f);
    p.delayMixOffset = -1.0f;
    // 24000 samples reach past the first echo at 12001, so an echo that got through would show.
    Stereo in = noise(24000, 0.5f);
    Stereo out = in;
    run(rack, p, out);
    EXPECT_EQ(out.left, in.left);
}
