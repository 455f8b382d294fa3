/*
 * Checks the saturator's four curves and the way it fades between them. Curve tests call shape
 * directly, which returns the bare curve without the mix; the others go through process or the
 * whole rack. A new type is requested by set and taken over by process, which first lets the
 * smoothed mix fall near zero and then lets it rise again, so many tests depend on that order. The
 * last test compares block processing with single samples bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::FXRack;
using tarnwick::Saturator;
using namespace fxtest;

namespace {

// Gives a saturator whose running type is already the wanted one. Calling shape straight after a
// plain set would still use the old curve, because the switch happens in process.
Saturator preparedSaturator(int type, float drive) {
    Saturator s;
    s.prepare(48000.0);
    // Switch the running type while the stage is idle (no curve runs then).
    s.set(type, drive, 0.0f, false);
    // This one sample carries out the switch; the mix is 0, so there is no fade to wait for.
    float l = 0.0f, r = 0.0f;
    s.process(&l, &r, 1);
    s.set(type, drive, 1.0f, true);
    return s;
}

// One input and expected output of a curve. A tolerance of 0 demands the exact value.
struct CurvePoint {
    int type;
    float drive;
    float in;
    float out;
    float tol;
};

class SaturatorCurve : public ::testing::TestWithParam<CurvePoint> {};

} // namespace

TEST_P(SaturatorCurve, MapsPoint) {
    const CurvePoint c = GetParam();
    Saturator s = preparedSaturator(c.type, c.drive);
    EXPECT_NEAR(s.shape(c.in, 0), c.out, c.tol);
}

// The type 0 points at drive 0 fit x(27 + x^2) / (27 + 9x^2): 0.5 gives 0.5 * 27.25 / 29.25 =
// 0.4658, and 3 gives 3 * 36 / 108 = 1. Type 2 is 0.9 sin(kx), with k going from pi / 2 at drive 0
// to 3.5 pi at drive 1.
INSTANTIATE_TEST_SUITE_P(
    Points, SaturatorCurve,
    ::testing::Values(CurvePoint{0, 0.0f, 3.0f, 1.0f, 1e-6f},
                      CurvePoint{0, 0.0f, 0.5f, 0.4658f, 1e-4f},
                      CurvePoint{0, 0.0f, -0.5f, -0.4658f, 1e-4f},
                      CurvePoint{0, 1.0f, 100.0f, 1.0307f / 4.0f, 1e-4f},  // clamp, k = 16
                      CurvePoint{2, 1.0f, 0.1f, 0.9f * std::sin(10.9956f * 0.1f), 1e-5f},
                      CurvePoint{2, 1.0f, -0.37f, 0.9f * std::sin(10.9956f * -0.37f), 1e-5f},
                      CurvePoint{2, 0.0f, 1.0f, 0.9f * std::sin(1.5708f), 1e-5f},
                      CurvePoint{3, 1.0f, 0.0f, 0.0f, 0.0f},
                      CurvePoint{7, 1.0f, 0.3f, 0.3f, 0.0f},     // unknown type passes
                      CurvePoint{-1, 1.0f, 0.3f, 0.3f, 0.0f}));

// This curve is biased, so its resting value must cancel exactly, or the stage would put a
// constant offset on silence. The repeats would expose state that drifts on either channel.
TEST(Saturator, TubeMapsSilenceToSilence) {
    for (float drive : {0.0f, 0.4f, 1.0f}) {
        Saturator s = preparedSaturator(1, drive);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(s.shape(0.0f, 0), 0.0f);
            EXPECT_EQ(s.shape(0.0f, 1), 0.0f);
        }
    }
}

TEST(Saturator, CrushAtDriveZeroRenewsEverySampleOnFineSteps) {
    Saturator s = preparedSaturator(3, 0.0f);
    const float xs[] = {0.1f, -0.2f, 0.30001f, 0.7f};
    for (float x : xs) {
        const float y = s.shape(x, 0);
        // At drive 0 the step is 1/4096: 0.1 * 4096 = 409.6 rounds to 410, giving 0.1001.
        EXPECT_NEAR(y, std::round(x * 4096.0f) / 4096.0f, 1e-7f);
        // The mirrored input on the other channel checks that rounding is symmetric about zero and
        // that the channels do not share a held value.
        EXPECT_EQ(s.shape(-x, 1), -y);
    }
}

TEST(Saturator, CrushAtDriveOneHoldsFifteenSamplesOnEighthSteps) {
    Saturator s = preparedSaturator(3, 1.0f);
    std::vector<float> outL, outR;
    for (int i = 0; i < 60; ++i) {
        // A rising ramp makes the held value tell which sample was taken.
        const float x = 0.01f * static_cast<float>(i + 1);
        outL.push_back(s.shape(x, 0));
        outR.push_back(s.shape(-x, 1));
    }
    // The first renewal comes on the 15th sample; then every 15 samples.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(outL[i], 0.0f) << i;
    // Blocks start at samples 14, 29 and 44 with inputs 0.15, 0.30 and 0.45. Times 8 these are
    // 1.2, 2.4 and 3.6, so the held outputs are 0.125, 0.25 and 0.5.
    for (int block = 0; block < 3; ++block) {
        const int start = 14 + 15 * block;
        const float x = 0.01f * static_cast<float>(start + 1);
        const float expect = std::round(x * 8.0f) / 8.0f;
        for (int i = start; i < start + 15 && i < 60; ++i) {
            EXPECT_EQ(outL[i], expect) << i;
            EXPECT_EQ(outR[i], -expect) << i;
        }
    }
    Saturator t = preparedSaturator(3, 1.0f);
    // Fourteen calls bring the hold counter to the point where the next call renews. Then 0.0625 *
    // 8 = 0.5 must round to 1; rounding to even would give 0.
    for (int i = 0; i < 14; ++i) t.shape(0.0f, 0);
    EXPECT_EQ(t.shape(0.0625f, 0), 0.125f);  // half away from zero
}

TEST(Saturator, HarmonicsOfTheCurves) {
    // TAPE is odd: third harmonic, no second. TUBE is biased: a second harmonic.
    const double sr = 48000.0, f = 1000.0;
    struct Case { int type; bool expectEven; };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        FXRack rack;
        rack.prepare(sr);
        FXRack::Params p;
        p.satOn = true; p.satType = c.type; p.satDrive = 1.0f; p.satMix = 1.0f;
        Stereo s = sine(24000, f, sr, 0.4f);
        run(rack, p, s);
        // Skips 0.25 s while the mix settles. The 9600 samples hold exactly 200 cycles of 1 kHz,
        // so the fundamental does not leak into the harmonic readings.
        const std::size_t from = 12000, len = 9600;
        const double h1 = amplitudeAt(s.left, from, len, f, sr);
        const double h2 = amplitudeAt(s.left, from, len, 2 * f, sr);
        const double h3 = amplitudeAt(s.left, from, len, 3 * f, sr);
        EXPECT_GT(h3 / h1, 0.03) << c.type;
        if (c.expectEven) EXPECT_GT(h2 / h1, 0.01) << c.type;
        else EXPECT_LT(h2 / h1, 1e-4) << c.type;
    }
}

// 0.8 + 0.5 is held at 1 and 0.8 - 2 at 0. The drive takes its new value in set itself, without
// smoothing.
TEST(Saturator, DriveOffsetAddsBeforeTheClamp) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.satOn = true; p.satDrive = 0.8f; p.driveOffset = 0.5f;
    rack.set(p);
    EXPECT_EQ(rack.saturator.drive, 1.0f);
    p.driveOffset = -2.0f;
    rack.set(p);
    EXPECT_EQ(rack.saturator.drive, 0.0f);
    p.satMix = 3.0f;
    rack.set(p);
    EXPECT_EQ(rack.saturator.mixTarget, 1.0f);
}

TEST(Saturator, TypeChangeAtFullMixFadesOutSwitchesAndFadesIn) {
    const double sr = 48000.0;
    Saturator s;
    s.prepare(sr);
    s.set(0, 0.8f, 1.0f, true);
    // A 50 Hz tone at 0.6 moves by at most 0.004 per sample, so a jump caused by the switch would
    // stand out.
    Stereo in = sine(20000, 50.0, sr, 0.6f);
    Stereo out = in;
    // 4800 samples are ten time constants of the mix smoother, enough to bring it to about 1.
    s.process(out.left.data(), out.right.data(), 4800);
    EXPECT_NEAR(s.mix, 1.0f, 1e-3f);

    s.set(2, 0.8f, 1.0f, true);  // TAPE -> FOLD
    int switchAt = -1;
    float maxStep = 0.0f;
    float prevWet = out.left[4799] - in.left[4799];
    for (int i = 4800; i < 20000; ++i) {
        const int before = s.type;
        s.process(&out.left[i], &out.right[i], 1);
        if (before != s.type) {
            switchAt = i;
            EXPECT_LT(std::fabs(s.mix), 0.001f);
            // On the switching sample the goal is already back at 1, so the fade in follows
            // without a pause.
            EXPECT_EQ(s.mixGoal, 1.0f);
            EXPECT_LT(std::fabs(out.left[i] - in.left[i]), 0.002f);
        }
        const float wet = out.left[i] - in.left[i];
        // Tracks the largest step of output minus input; subtracting the input leaves just what
        // the stage adds.
        maxStep = std::max(maxStep, std::fabs(wet - prevWet));
        prevWet = wet;
    }
    // The 10 ms smoother falls below 0.001 after about 6.9 time constants.
    ASSERT_GT(switchAt, 0);
    EXPECT_NEAR((switchAt - 4800) / sr, 6.9 * 0.010, 0.004);
    EXPECT_EQ(s.type, 2);
    EXPECT_NEAR(s.mix, 1.0f, 1e-3f);
    // The processed-minus-dry part changes smoothly throughout: no click.
    EXPECT_LT(maxStep, 0.05f);
}

TEST(Saturator, TypeChangeAtMixZeroSwitchesAtTheNextSample) {
    Saturator s;
    s.prepare(48000.0);
    s.set(3, 0.5f, 0.0f, true);
    float l = 0.2f, r = 0.2f;
    s.process(&l, &r, 1);
    EXPECT_EQ(s.type, 3);
    EXPECT_EQ(l, 0.2f);
}

// The 24000 samples after switching off are 50 time constants of the fade. After them the output
// must equal the input exactly, so what is left of the mix may not alter a single bit.
TEST(Saturator, SwitchedOffIsTransparentAfterItsFade) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.satOn = true; p.satType = 1; p.satDrive = 1.0f;
    Stereo warm = noise(4800, 0.5f);
    run(rack, p, warm);
    p.satOn = false;
    Stereo fade = noise(24000, 0.5f, 7);
    run(rack, p, fade);
    Stereo in = noise(4800, 0.5f, 99);
    Stereo out = in;
    run(rack, p, out);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
}

// The stage over runs of samples (the curve a vector at a time) gives what
// it gives one sample at a time, bit for bit: every type, runs of many
// lengths, the fade in from silence, a type change half way, input loud
// enough to clip, switched off at the end.
TEST(Saturator, RunsMatchOneSampleAtATime) {
    // The ten lengths add up to 283, so run edges keep falling at new places. They mix multiples
    // of 32 with short and odd runs, which leave remainders for the vector loop.
    const int lengths[] = {32, 17, 1, 64, 5, 32, 31, 3, 96, 2};
    for (int type = 0; type < 4; ++type) {
        for (float drive : {0.2f, 0.9f}) {
            tarnwick::Saturator runs, single;
            for (tarnwick::Saturator* s : {&runs, &single}) {
                s->prepare(96000.0);
                s->set(type, drive, 0.8f, true);
            }
            Stereo a = noise(12000, 1.5f, 31u + static_cast<std::uint32_t>(type));
            Stereo b = a;
            std::size_t pos = 0;
            for (int k = 0; pos < a.size(); ++k) {
                // The longest run is 96 samples, so at least one run starts inside this window of
                // 100. Repeating the request on a later run changes nothing for the comparison,
                // since both instances get the same calls.
                if (pos >= 5000 && pos < 5100) {  // a change of type, then off
                    for (tarnwick::Saturator* s : {&runs, &single}) s->set((type + 1) % 4, drive, 0.8f, true);
                }
                if (pos >= 9000) {
                    // Keeps the type requested before, so that switching off does not ask for a
                    // further type change.
                    for (tarnwick::Saturator* s : {&runs, &single}) s->set((type + 1) % 4, drive, 0.8f, false);
                }
                const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(lengths[k % 10]), a.size() - pos);
                runs.process(&a.left[pos], &a.right[pos], static_cast<int>(n));
                // The same samples in calls of one, with set called at the same positions as for
                // the runs.
                for (std::size_t i = pos; i < pos + n; ++i) single.process(&b.left[i], &b.right[i], 1);
                pos += n;
            }
            for (std::size_t i = 0; i < a.size(); ++i) {
                // Comparing bytes also tells -0 from +0, which == would accept as equal.
                ASSERT_EQ(std::memcmp(&a.left[i], &b.left[i], sizeof(float)), 0)
                    << "type " << type << " drive " << drive << " sample " << i;
                ASSERT_EQ(std::memcmp(&a.right[i], &b.right[i], sizeof(float)), 0)
                    << "type " << type << " drive " << drive << " sample " << i;
            }
        }
    }
}
