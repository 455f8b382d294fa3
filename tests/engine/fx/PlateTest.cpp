/*
 * Checks the plate reverb, partly on a bare Plate and partly through the rack that owns it. The
 * bare tests read line lengths after one processed sample, because set records the requested type
 * and process carries out the switch once the mix is near zero. The rack tests send noise through
 * and judge the output, the tail's decay and how full the delay lines are. Others stop after set
 * and read the targets that offsets and clamps produced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::FXRack;
using tarnwick::GrainShifter;
using tarnwick::Plate;
using namespace fxtest;

namespace {
// The mix defaults to fully wet, so once the mix smoother has settled the output is the reverb
// alone. The predelay of 0 is raised to one sample inside the plate.
FXRack::Params reverbOnly(int type, float size, float mix = 1.0f) {
    FXRack::Params p;
    p.revOn = true; p.revType = type; p.revSize = size; p.revMix = mix; p.revDamp = 0.3f;
    p.revPre = 0.0f;
    return p;
}
} // namespace

TEST(Plate, GeometryAt96kHall) {
    Plate plate;
    plate.prepare(96000.0);
    plate.set(true, 2, 0.5f, 0.5f, 10.0f, 1.0f, 0.0f, 0);
    float l = 0.0f, r = 0.0f;
    plate.process(&l, &r, 1);  // switches at once: the mix is 0
    // The lengths below hold for type 2, so the test stops here if the switch has not happened.
    ASSERT_EQ(plate.type, 2);
    // Modulated allpass left: centre about 3151, capacity limit 3169.
    EXPECT_EQ(plate.lineLengths[Plate::kModAllpassLeft] - 16, 3151);
    EXPECT_EQ(plate.lines[Plate::kModAllpassLeft].capacity() - 2, 3169);
    // A line longer than its buffer would read outside it. The left modulated allpass is the tight
    // case here: length 3167 against a capacity of 3171.
    for (int i = 0; i < Plate::kLineCount; ++i) {
        EXPECT_LE(plate.lineLengths[i], plate.lines[i].capacity()) << i;
    }
    for (int t = 0; t < 14; ++t) EXPECT_GE(plate.outputTaps[t], 2);
}

// A length is its base at 29761 Hz times the type's factor (1, 0.45 or 1.45) times sr / 29761,
// rounded. Doubling the rate to 59522 doubles 142 to 284 and 4453 to 8906.
TEST(Plate, LineLengthsScaleWithTypeAndRate) {
    struct Case { double sr; int type; int diffuser1; int tankDelay1Left; };
    const Case cases[] = {
        {29761.0, 0, 142, 4453},
        {29761.0, 1, 64, 2004},     // 0.45: 63.9 and 2003.85
        {29761.0, 2, 206, 6457},    // 1.45: 205.9 and 6456.85
        {59522.0, 0, 284, 8906},
    };
    for (const Case& c : cases) {
        Plate plate;
        plate.prepare(c.sr);
        plate.set(true, c.type, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0);
        float l = 0.0f, r = 0.0f;
        plate.process(&l, &r, 1);
        EXPECT_EQ(plate.lineLengths[Plate::kDiffuser1], c.diffuser1) << c.sr << " " << c.type;
        EXPECT_EQ(plate.lineLengths[Plate::kTankDelay1Left], c.tankDelay1Left) << c.sr << " " << c.type;
        // The modulated allpasses carry 24 samples on top of the scaled base: 908 + 24 = 932 at
        // scale 1.
        EXPECT_EQ(plate.lineLengths[Plate::kModAllpassRight], static_cast<int>(std::lround(908 * plate.geometryScale)) + 24);
    }
}

// No sample is processed here, so ratio, gain and target must be in place when set returns.
TEST(Plate, ShimmerRatiosAndGains) {
    struct Case { int pitch; float ratio; float gain; };
    // Pitch 0 is an octave up, 1 a fifth up (2 to the power 7/12 is 1.49831) and 2 an octave down.
    // Values outside that range go to the nearest end: 7 acts as 2 and -3 as 0.
    const Case cases[] = {{0, 2.0f, 0.98f}, {1, 1.49831f, 0.848f}, {2, 0.5f, 0.49f},
                          {7, 0.5f, 0.49f}, {-3, 2.0f, 0.98f}};
    for (const Case& c : cases) {
        Plate plate;
        plate.prepare(48000.0);
        plate.set(true, 0, 0.5f, 0.5f, 10.0f, 0.5f, 1.0f, c.pitch);
        EXPECT_FLOAT_EQ(plate.shifter.ratio, c.ratio) << c.pitch;
        EXPECT_NEAR(plate.shimmerGain, c.gain, 0.001f) << c.pitch;
        EXPECT_FLOAT_EQ(plate.shimmerTarget, 0.85f);
    }
}

// Type 2 decays by 0.55 + 0.42 * size. Size 1 plus offset 5 is held at 1 and gives 0.97; unclamped
// it would give 3.07, and the tank would grow without end.
TEST(Plate, SizeOffsetIsClampedSoHallDecayStaysBelowOne) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p = reverbOnly(2, 1.0f);
    p.reverbSizeOffset = 5.0f;
    rack.set(p);
    EXPECT_FLOAT_EQ(rack.plate.decay, 0.97f);
    // Size 1 minus 5 is held at 0, which leaves type 0 its smallest decay. The decay follows the
    // requested type even though no sample has run.
    p.revType = 0; p.reverbSizeOffset = -5.0f;
    rack.set(p);
    EXPECT_FLOAT_EQ(rack.plate.decay, 0.45f);
    p.revPre = 0.0f;
    rack.set(p);
    EXPECT_EQ(rack.plate.preDelayTarget, 1.0f);   // at least one sample
    // The predelay is in milliseconds and stops at 200 ms, which is 9600 samples at this rate.
    p.revPre = 900.0f;
    rack.set(p);
    EXPECT_FLOAT_EQ(rack.plate.preDelayTarget, 0.2f * 48000.0f);
    // The offset is added before the clamp: 0.5 + 0.7 = 1.2 becomes 1.
    p.revMix = 0.5f; p.reverbMixOffset = 0.7f;
    rack.set(p);
    EXPECT_EQ(rack.plate.mixTarget, 1.0f);
    p.revType = 9;
    rack.set(p);
    EXPECT_EQ(rack.plate.requestedType, 2);
}

TEST(Plate, ShimmerZeroNeverRunsTheShifter) {
    FXRack rack;
    rack.prepare(48000.0);
    Stereo s = noise(24000, 0.3f);
    run(rack, reverbOnly(0, 0.7f), s);
    // An empty grain buffer proves the shifter was skipped, not merely mixed in at zero.
    EXPECT_EQ(rack.plate.shifter.buffer.fillCount(), 0);
    EXPECT_EQ(rack.plate.shimmerLowPassState, 0.0f);
    FXRack::Params p = reverbOnly(0, 0.7f);
    p.revShimmer = 1.0f;
    Stereo t = noise(4800, 0.3f);
    run(rack, p, t);
    EXPECT_GT(rack.plate.shifter.buffer.fillCount(), 0);
}

TEST(Plate, TailDecaysAndStaysFinite) {
    const double sr = 48000.0;
    for (int type = 0; type < 3; ++type) {
        for (float size : {0.2f, 1.0f}) {
            FXRack rack;
            rack.prepare(sr);
            FXRack::Params p = reverbOnly(type, size);
            // Three seconds, with noise in the first 0.1 s and silence after it, so both windows
            // below measure pure tail.
            Stereo s(static_cast<std::size_t>(3.0 * sr));
            Stereo burst = noise(4800, 0.5f);
            std::copy(burst.left.begin(), burst.left.end(), s.left.begin());
            std::copy(burst.right.begin(), burst.right.end(), s.right.begin());
            run(rack, p, s);
            ASSERT_TRUE(allFinite(s));
            const double early = rms(s.left, 9600, 4800);
            const double late = rms(s.left, s.size() - 4800, 4800);
            // A reverb that gave no sound would make the decay check meaningless, so the early
            // tail must be audible first.
            EXPECT_GT(early, 0.01) << type << " " << size;
            // Decay in dB over the 2.8 s between the windows.
            const double drop = toDb(early / std::max(late, 1e-30));
            // Small plates must lose 40 dB. At full size the decay is close to 1, so 5 dB is
            // enough.
            EXPECT_GT(drop, size < 0.5f ? 40.0 : 5.0) << type << " " << size;
        }
    }
}

TEST(Plate, LongerSizeRingsLonger) {
    const double sr = 48000.0;
    auto tail = [&](float size) {
        FXRack rack;
        rack.prepare(sr);
        Stereo s(48000);
        Stereo burst = noise(2400, 0.5f);
        std::copy(burst.left.begin(), burst.left.end(), s.left.begin());
        run(rack, reverbOnly(0, size), s);
        // Measures 0.1 s of tail from 0.75 s on, long after the 0.05 s burst has ended.
        return rms(s.left, 36000, 4800);
    };
    EXPECT_GT(tail(1.0f), 4.0 * tail(0.0f));
}

TEST(Plate, AtMixZeroOutputEqualsInputWhileLinesRun) {
    FXRack rack;
    rack.prepare(48000.0);
    Stereo in = noise(24000, 0.5f);
    Stereo out = in;
    run(rack, reverbOnly(2, 0.8f, 0.0f), out);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
    // The tank fills even though nothing of it is heard, so the tail is already there when the mix
    // is turned up.
    EXPECT_GT(rack.plate.lines[Plate::kTankDelay2Right].fillCount(), 0);
}

TEST(Plate, TypeChangeFadesOutEmptiesTheTankAndFadesIn) {
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p = reverbOnly(0, 0.8f);
    Stereo in = noise(48000, 0.3f);
    Stereo out = in;
    run(rack, p, out);
    ASSERT_NEAR(rack.plate.mix, 1.0f, 1e-3f);

    p.revType = 2;
    rack.set(p);
    EXPECT_NEAR(rack.plate.decay, 0.55f + 0.42f * 0.8f, 1e-6f);   // new decay applies at once
    Stereo more(24000);   // silence: the wet part is the output
    int switchAt = -1;
    for (int i = 0; i < 24000; ++i) {
        const int before = rack.plate.type;
        rack.set(p);
        // One sample per call, so the exact sample of the type switch can be caught.
        rack.process(&more.left[i], &more.right[i], 1);
        if (before != rack.plate.type) {
            switchAt = i;
            EXPECT_LT(std::fabs(more.left[i]), 0.001f);
            // The call that empties the lines may already have written its own sample, hence one
            // and not zero.
            for (int k = 0; k < Plate::kLineCount; ++k)
                EXPECT_LE(rack.plate.lines[k].fillCount(), 1) << k;
        }
    }
    ASSERT_GT(switchAt, 0);
    // Falling from 1 to 0.001 takes ln(1000) = 6.9 time constants of 10 ms, about 3312 samples.
    EXPECT_NEAR(switchAt / sr, 6.9 * 0.010, 0.006);
    // The old tail is gone: with silent input the emptied tank stays silent.
    for (int i = switchAt + 1; i < 24000; ++i) ASSERT_EQ(more.left[i], 0.0f) << i;
    EXPECT_NEAR(rack.plate.mix, 1.0f, 1e-3f);
}

TEST(Plate, GrainShifterMovesPitchByItsRatio) {
    const double sr = 48000.0;
    struct Case { float ratio; double in; double out; };
    for (Case c : {Case{2.0f, 500.0, 1000.0}, Case{0.5f, 1000.0, 500.0}, Case{1.49831f, 600.0, 898.986}}) {
        GrainShifter g;
        g.prepare(sr);
        g.ratio = c.ratio;
        std::vector<float> y(48000);
        for (std::size_t i = 0; i < y.size(); ++i)
            y[i] = g.tick(static_cast<float>(std::sin(2.0 * M_PI * c.in * i / sr)));
        // Measurement starts 0.25 s in, after the grain buffer has had time to fill.
        const double shifted = amplitudeAt(y, 12000, 36000, c.out, sr);
        const double original = amplitudeAt(y, 12000, 36000, c.in, sr);
        EXPECT_GT(shifted, 0.3) << c.ratio;
        // Input leaking through unshifted would show up at the original frequency.
        EXPECT_GT(shifted, 10.0 * original) << c.ratio;
    }
}

TEST(Plate, HallAtHighRateStaysInBoundsAndFinite) {
    // At 96 kHz the HALL modulated allpass asks for more than its capacity at
    // the top of its swing; the tap clamp keeps the read inside the line.
    FXRack rack;
    rack.prepare(96000.0);
    FXRack::Params p = reverbOnly(2, 1.0f);
    p.revShimmer = 1.0f;
    Stereo s = noise(96000, 0.5f);
    run(rack, p, s);
    EXPECT_TRUE(allFinite(s));
    // The rack silences its output when it resets, so finite output alone could hide a NaN inside
    // the chain.
    EXPECT_FALSE(rack.wasReset);
}
