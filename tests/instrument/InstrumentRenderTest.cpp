// The render chain: chunking, decimator, level law, limiter, auto-pan,
// switch fade, note-ending gate and the non-finite guard, on rendered audio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bank/Bank.h"
#include "InstrumentTestUtil.h"

namespace {

using sorvane::test::Rig;

// Renders audio through the whole chain and compares it with values worked out by hand, or calls
// single stages such as decimate, limit and outputLevel directly. The engine runs at twice the
// host rate; its samples pass the decimator, and level, pan, fade and gate shape the result.
// Configuration happens once per chunk of at most 16 frames, while fades and gate ramps count
// single samples. Tests that need exact counts therefore render one sample per call.
TEST(InstrumentChain, RenderSplitsIntoChunksOfSixteen) {
    // Knobs moving: every chunk configures the engine anew, so the output
    // depends on where the chunks fall.
    const auto play = [](std::initializer_list<int> calls) {
        Rig rig;
        rig.inst->noteOn(57, 0.8f, 1);
        rig.render(480);
        rig.inst->setControls({100, 100, 0, 50, 50, 50}, false, 120.0);
        std::vector<float> out;
        for (int n : calls) {
            rig.inst->render(rig.left.data(), rig.right.data(), n);
            out.insert(out.end(), rig.left.begin(), rig.left.begin() + n);
        }
        return std::make_pair(out, InstrumentTestAccess::controls(*rig.inst));
    };
    // A call of 37 frames is cut into 16, 16 and 5, so the split calls must give the same samples
    // bit for bit. Calls of 8 put the chunk borders elsewhere and must differ, which proves that
    // the knobs really were moving.
    const auto whole = play({37});
    const auto split = play({16, 16, 5});
    const auto other = play({8, 8, 8, 8, 5});
    EXPECT_EQ(whole.first, split.first);
    EXPECT_EQ(whole.second, split.second);
    EXPECT_NE(whole.first, other.first);
    // One smoothing step per chunk.
    float expected = 50.0f;
    // Each chunk covers 1 - exp(-n / 1200) of the remaining distance. Over 37 frames that takes
    // the knob from 50 to about 51.5.
    for (int n : {16, 16, 5}) expected += (100.0f - expected) * static_cast<float>(-std::expm1(-n / (0.025 * 48000.0)));
    EXPECT_NEAR(whole.second[0], expected, 1e-4f);

    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.render(rig.left.data(), rig.right.data(), 16);
    const auto before = InstrumentTestAccess::controls(inst);
    const float fade = InstrumentTestAccess::fade(inst);
    // A marker value shows whether a call with no or a negative length writes to the buffer.
    rig.left[0] = 123.0f;
    inst.setControls({100, 50, 50, 50, 50, 50}, false, 120.0);
    inst.render(rig.left.data(), rig.right.data(), 0);
    inst.render(rig.left.data(), rig.right.data(), -4);
    EXPECT_EQ(InstrumentTestAccess::controls(inst), before);
    EXPECT_EQ(InstrumentTestAccess::fade(inst), fade);
    EXPECT_EQ(rig.left[0], 123.0f);
}

// Being started decides whether later changes jump or glide, so an empty call must not set it.
TEST(InstrumentChain, RenderZeroBeforeStartLeavesItUnstarted) {
    Rig rig;
    rig.inst->render(rig.left.data(), rig.right.data(), 0);
    EXPECT_FALSE(InstrumentTestAccess::started(*rig.inst));
    rig.inst->render(rig.left.data(), rig.right.data(), 1);
    EXPECT_TRUE(InstrumentTestAccess::started(*rig.inst));
}

// The filter is defined relative to the engine rate, so the same 47 taps are expected at both host
// rates.
TEST(InstrumentChain, DecimatorTapsAreTheWindowedHalfBand) {
    for (double rate : {48000.0, 44100.0}) {
        Rig rig(1, rate);
        const float* t = InstrumentTestAccess::taps(*rig.inst);
        const float odd[] = {0.315884f, -0.099017f, 0.052466f, -0.030992f, 0.018582f, -0.010848f,
                             0.005996f, -0.003052f, 0.001372f, -0.000496f, 0.000105f};
        EXPECT_NEAR(t[23], 0.500001f, 1e-6f);
        // The taps mirror around the centre at index 23; k = 0 checks indices 24 and 22, k = 10
        // checks 44 and 2.
        for (int k = 0; k < 11; ++k) {
            EXPECT_NEAR(t[23 + 2 * k + 1], odd[k], 1e-6f) << k;
            EXPECT_NEAR(t[23 - 2 * k - 1], odd[k], 1e-6f) << k;
        }
        double sum = 0.0;
        for (int i = 0; i < 47; ++i) {
            sum += t[i];
            // In a half-band filter the taps an even distance from the centre are zero, apart from
            // the centre itself. The remainder is also 0 for negative even distances, so both
            // sides are covered.
            if ((i - 23) % 2 == 0 && i != 23) {
                EXPECT_LT(std::fabs(t[i]), 1e-12f) << i;
            }
        }
        // The taps add up to 1, so a constant signal keeps its level.
        EXPECT_NEAR(sum, 1.0, 1e-6);
    }
}

TEST(InstrumentChain, DecimatorDelaysAnImpulseByElevenSamplesAndPassesDc) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    std::vector<float> l(64), r(64);
    std::fill(std::begin(InstrumentTestAccess::engineLeft(inst)), std::end(InstrumentTestAccess::engineLeft(inst)), 0.0f);
    std::fill(std::begin(InstrumentTestAccess::engineRight(inst)), std::end(InstrumentTestAccess::engineRight(inst)), 0.0f);
    InstrumentTestAccess::engineLeft(inst)[0] = 1.0f;
    InstrumentTestAccess::engineRight(inst)[0] = -1.0f;
    inst.decimate(16, l.data(), r.data());
    std::fill(std::begin(InstrumentTestAccess::engineLeft(inst)), std::end(InstrumentTestAccess::engineLeft(inst)), 0.0f);
    std::fill(std::begin(InstrumentTestAccess::engineRight(inst)), std::end(InstrumentTestAccess::engineRight(inst)), 0.0f);
    // The filter keeps its history between calls, so a second block of silence brings out the rest
    // of the response.
    inst.decimate(16, l.data() + 16, r.data() + 16);
    // An impulse on an even engine sample meets only the centre tap.
    for (int i = 0; i < 32; ++i) {
        // Output i is computed from engine samples up to 2i + 1. The centre tap lies 23 samples
        // back, so an impulse at sample 0 meets it when 2i + 1 = 23, at i = 11.
        EXPECT_NEAR(l[static_cast<std::size_t>(i)], i == halvorin::Instrument::kLatency ? 0.500001f : 0.0f, 1e-6f) << i;
        EXPECT_EQ(r[static_cast<std::size_t>(i)], -l[static_cast<std::size_t>(i)]) << i;
    }
    // One on an odd engine sample spreads over the odd offsets around it.
    std::fill(std::begin(InstrumentTestAccess::engineLeft(inst)), std::end(InstrumentTestAccess::engineLeft(inst)), 0.0f);
    InstrumentTestAccess::engineLeft(inst)[1] = 1.0f;
    inst.decimate(16, l.data(), r.data());
    std::fill(std::begin(InstrumentTestAccess::engineLeft(inst)), std::end(InstrumentTestAccess::engineLeft(inst)), 0.0f);
    inst.decimate(16, l.data() + 16, r.data() + 16);
    // From engine sample 1 the impulse falls one tap beside the centre at outputs 11 and 12, and
    // three taps beside it at output 10.
    EXPECT_NEAR(l[11], 0.315884f, 1e-6f);
    EXPECT_NEAR(l[12], 0.315884f, 1e-6f);
    EXPECT_NEAR(l[10], -0.099017f, 1e-6f);

    std::fill(std::begin(InstrumentTestAccess::engineLeft(inst)), std::end(InstrumentTestAccess::engineLeft(inst)), 1.0f);
    std::fill(std::begin(InstrumentTestAccess::engineRight(inst)), std::end(InstrumentTestAccess::engineRight(inst)), 1.0f);
    // Four blocks feed 128 engine samples, more than the 47 taps, so the last block no longer sees
    // the earlier impulse or zeros.
    for (int c = 0; c < 4; ++c) inst.decimate(16, l.data(), r.data());
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(l[i], 1.0f, 1e-6f);
        EXPECT_NEAR(r[i], 1.0f, 1e-6f);
    }
}

TEST(InstrumentChain, OutputLawTable) {
    const float cases[][2] = {{0.0f, 0.0f},       {-5.0f, 0.0f},         {25.0f, 0.031622777f},
                              {50.0f, 1.0f},      {100.0f, 1.9952623f},  {75.0f, 1.4125375f},
                              {1e-4f, 0.0010000f}};
    // Up to 50 the level rises evenly in dB from -60 to 0, so 25 gives -30 dB, or 0.0316. From
    // there to 100 it gains 6 dB, so 75 gives 3 dB, or 1.4125. At 0 and below it is a true zero
    // instead of -60 dB, and NaN counts as 0.
    for (const auto& c : cases)
        EXPECT_NEAR(halvorin::Instrument::outputLevel(c[0]), c[1], c[1] * 1e-3f + 1e-9f) << c[0];
    EXPECT_EQ(halvorin::Instrument::outputLevel(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(InstrumentChain, SmoothedLevelSettlesOnTheOutputLaw) {
    struct Case {
        float output, ratio;
    };
    // Rendered level of a held note relative to the output at 50.
    Rig ref;
    ref.inst->noteOn(57, 0.8f, 1);
    ref.render(24000);
    // The first 24000 frames let the note settle; the peak is taken from the next 24000, the same
    // window as in the cases below, so that only the output knob differs.
    const float refPeak = ref.peak(24000);
    ASSERT_GT(refPeak, 0.01f);
    for (const Case c : {Case{25.0f, 0.031622777f}, Case{100.0f, 1.9952623f}, Case{75.0f, 1.4125375f}}) {
        Rig rig;
        rig.inst->setControls({50, 50, 50, 50, 50, c.output}, false, 120.0);
        rig.inst->noteOn(57, 0.8f, 1);
        rig.render(24000);
        EXPECT_NEAR(rig.peak(24000) / refPeak, c.ratio, c.ratio * 2e-3f) << c.output;
    }
    // Turned to 0 after start: the smoother decays toward silence; it is
    // below -120 dB after 250 ms (exact zero only once it underflows).
    Rig rig;
    rig.inst->noteOn(57, 0.8f, 1);
    rig.render(4800);
    rig.inst->setControls({50, 50, 50, 50, 50, 0}, false, 120.0);
    rig.render(12000);
    // 12000 frames are 250 ms, almost 17 time constants of 15 ms, which leaves about 6e-8 of the
    // level.
    EXPECT_LT(InstrumentTestAccess::levelGain(*rig.inst), 1e-6f);
    EXPECT_GT(InstrumentTestAccess::levelGain(*rig.inst), 0.0f);
    EXPECT_LT(std::fabs(rig.left[11999]), 1e-6f);
}

TEST(InstrumentChain, LimiterHoldsPeaksAtTheCeilingAndReleasesIn50Ms) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    float l = 2.0f, r = -2.0f;
    for (int i = 0; i < 1000; ++i) {
        // limit overwrites its arguments, so the input has to be set again before each call.
        l = 2.0f;
        r = -2.0f;
        inst.limit(l, r);
    }
    EXPECT_FLOAT_EQ(l, 0.95f);
    EXPECT_FLOAT_EQ(r, -0.95f);

    rig.prepare(48000.0);
    l = 0.0f, r = 0.0f;
    inst.limit(l, r);
    l = 2.0f, r = 0.5f;
    // The envelope jumps to 2, the louder side, and one gain of 0.95 / 2 = 0.475 applies to both
    // sides. The right one becomes 0.5 * 0.475 = 0.2375, which keeps the stereo balance.
    inst.limit(l, r);  // instant attack
    EXPECT_FLOAT_EQ(l, 0.95f);
    EXPECT_FLOAT_EQ(r, 0.2375f);
    for (int i = 0; i < 2400; ++i) {
        l = r = 0.5f;
        inst.limit(l, r);
    }
    // After one release time the envelope has fallen by 1/e toward 0.5.
    const float envelope = 0.5f + 1.5f * std::exp(-1.0f);
    // 2400 samples are 50 ms. The envelope is then about 1.052, still above the ceiling, so 0.5
    // comes out as roughly 0.452.
    EXPECT_NEAR(l, 0.5f * 0.95f / envelope, 2e-3f);
    for (int i = 0; i < 48000; ++i) {
        l = r = 0.5f;
        inst.limit(l, r);
    }
    // After another second the envelope is down at 0.5, below the ceiling, and the signal passes
    // unchanged.
    EXPECT_FLOAT_EQ(l, 0.5f);
}

TEST(InstrumentChain, LimiterAndFadeCoefficientsFollowTheRate) {
    struct Case {
        double rate;
        float pole;
    };
    for (const Case c : {Case{48000.0, 0.99947637f}, Case{44100.0, 0.99943012f}}) {
        Rig rig(1, 48000.0);
        // The rig was built at 48 kHz, so preparing it at another rate shows that the coefficients
        // are computed again and not kept.
        rig.prepare(c.rate);
        EXPECT_FLOAT_EQ(InstrumentTestAccess::dcLeft(*rig.inst).r, c.pole) << c.rate;
        EXPECT_FLOAT_EQ(InstrumentTestAccess::limiterRelease(*rig.inst), 1.0f - std::exp(-1.0f / static_cast<float>(0.05 * c.rate)));
        EXPECT_FLOAT_EQ(InstrumentTestAccess::levelCoefficient(*rig.inst), static_cast<float>(1.0 - std::exp(-1.0 / (0.015 * c.rate))));
    }
}

TEST(InstrumentChain, AutoPanSwingsWithMotionAboveFifty) {
    for (float motion : {50.0f, 30.0f, 100.0f}) {
        Rig rig;
        rig.inst->setControls({motion, 50, 50, 50, 50, 50}, false, 120.0);
        rig.inst->noteOn(57, 0.8f, 1);
        rig.render(48000);
        // A quarter of the 2 s cycle (sample 24000) is the widest swing.
        for (int i : {6000, 24000, 36000}) {
            // A quarter cycle per beat at 120 bpm is 0.5 Hz, or 2 s per cycle. The phase moves on
            // before it is used, hence i + 1.
            const float phase = static_cast<float>(i + 1) * static_cast<float>(2.0 * 0.25 * 6.2831854820251465 / 48000.0);
            // The depth grows from 0 at 50 to 0.3 at 100; positions at or below 50 do not pan at
            // all.
            const float a = motion > 50.0f ? std::sin(phase) * (motion - 50.0f) * 0.006f : 0.0f;
            const float l = rig.left[static_cast<std::size_t>(i)], r = rig.right[static_cast<std::size_t>(i)];
            // The ratio of the sides cancels the note's own waveform, but only away from a zero
            // crossing, where the division would blow up small errors.
            ASSERT_GT(std::fabs(r), 1e-3f);
            EXPECT_NEAR(l / r, (1.0f - a) / (1.0f + a), 2e-3f) << motion << " at " << i;
        }
    }
}

// Sample on which the fade first reaches `value` when rendered one sample at a time.
int samplesUntilFade(halvorin::Instrument& inst, float value, float* l, float* r) {
    // Counting starts at 1, so the result is the number of samples rendered, and -1 means the
    // value was not reached. The exact comparison relies on the fade landing precisely on its end
    // values.
    for (int n = 1; n < 100000; ++n) {
        inst.render(l, r, 1);
        if (InstrumentTestAccess::fade(inst) == value) return n;
    }
    return -1;
}

TEST(InstrumentChain, SwitchFadeCountsAtBothRates) {
    struct Case {
        double rate;
        int down, up;
    };
    // The fade-out takes 8 ms: 384 samples at 48 kHz, and 352.8 taken as 353 at 44.1 kHz. The rise
    // takes 25 ms, 1200 samples at 48 kHz, and the count is one higher.
    for (const Case c : {Case{48000.0, 384, 1201}, Case{44100.0, 353, 1103}}) {
        Rig rig(3, c.rate);
        halvorin::Instrument& inst = *rig.inst;
        inst.render(rig.left.data(), rig.right.data(), 16);
        inst.request(2);
        EXPECT_TRUE(InstrumentTestAccess::switchPending(inst));
        EXPECT_EQ(samplesUntilFade(inst, 0.0f, rig.left.data(), rig.right.data()), c.down) << c.rate;
        // Reaching the bottom does not change the program yet; that happens when the next chunk
        // begins, so the old sound is never swapped while audible.
        EXPECT_EQ(InstrumentTestAccess::program(inst), 0);
        // The switch comes at the next chunk boundary; the fade-in starts there.
        EXPECT_EQ(samplesUntilFade(inst, 1.0f, rig.left.data(), rig.right.data()), c.up) << c.rate;
        EXPECT_EQ(InstrumentTestAccess::program(inst), 2);
    }
}

TEST(InstrumentChain, QuickGateClosesOverGateTimeThenCleansUp) {
    struct Case {
        double rate;
        int closing, reopening;
    };
    // Closing takes the 30 ms gate time, 1440 or 1323 samples. Reopening takes 3 ms, 144 samples
    // at 48 kHz, and 132.3 taken as 133 at 44.1 kHz.
    for (const Case c : {Case{48000.0, 1440, 144}, Case{44100.0, 1323, 133}}) {
        Rig rig(1, c.rate, false);
        halvorin::Instrument& inst = *rig.inst;
        // A release of 2 s shows the cap at work: quick mode brings it down to 0.030 / ln 10,
        // about 13 ms.
        rig.sounds[0].globals.env1.r = 2.0f;
        inst.noteOn(60, 0.8f, 1);
        EXPECT_EQ(InstrumentTestAccess::gate(inst), 1.0f);  // opens at once from idle
        rig.render(4800);
        // In quick mode the release is capped.
        EXPECT_NEAR(InstrumentTestAccess::synth(inst).globals.env1.r, 0.030f / 2.3025851f, 1e-6f);
        inst.noteOff(60, 1, true);
        EXPECT_EQ(InstrumentTestAccess::gateLength(inst), c.closing);
        int n = 0;
        // The limit on n ends the loop even if the gate should never close.
        while (InstrumentTestAccess::gate(inst) > 0.0f && n < 10000) {
            inst.render(rig.left.data(), rig.right.data(), 1);
            ++n;
        }
        EXPECT_GE(n, c.closing);
        EXPECT_LE(n, c.closing + 1);
        EXPECT_TRUE(InstrumentTestAccess::gateIdle(inst));
        // Once the gate is shut the voices are stopped outright. Otherwise they would run on
        // unheard and could be heard when the next note opens the gate.
        for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool) EXPECT_FALSE(v.active);
        rig.render(4800);
        EXPECT_EQ(rig.peak(4800), 0.0f);

        inst.noteOn(62, 0.8f, 1);
        EXPECT_EQ(InstrumentTestAccess::gate(inst), 1.0f);
        inst.noteOff(62, 1, true);
        // 100 of the closing samples bring the gate only part of the way down, so the new note
        // must continue from that value; a jump back to 1 would click.
        rig.render(100, 1);
        inst.noteOn(64, 0.8f, 1);  // while closing: reopens from where it stands
        EXPECT_EQ(InstrumentTestAccess::gateLength(inst), c.reopening);
        EXPECT_LT(InstrumentTestAccess::gateFrom(inst), 1.0f);
        EXPECT_GT(InstrumentTestAccess::gateFrom(inst), 0.0f);
    }
}

TEST(InstrumentChain, QuickGateCutsEffectTails) {
    Rig rig(1, 48000.0, false);
    // Long reverb and delay tails would easily outlast the gate, so silence afterwards can only
    // come from the quick ending.
    rig.sounds[0].fx.revOn = true;
    rig.sounds[0].fx.revMix = 0.6f;
    rig.sounds[0].fx.revSize = 0.9f;
    rig.sounds[0].fx.dlyOn = true;
    rig.sounds[0].fx.dlyMix = 0.5f;
    rig.sounds[0].fx.dlyFb = 0.8f;
    halvorin::Instrument& inst = *rig.inst;
    inst.noteOn(60, 1.0f, 1);
    rig.render(9600);
    inst.noteOff(60, 1, true);
    // The 1440 samples of the closing ramp plus one more chunk, in which the cleaning up takes
    // place.
    rig.render(1440 + 16);
    EXPECT_TRUE(InstrumentTestAccess::gateIdle(inst));
    rig.render(24000);
    EXPECT_EQ(rig.peak(24000), 0.0f);

    // The same with the natural ending rings on.
    rig.inst->setReleaseBehavior(true, 30.0f);
    inst.noteOn(60, 1.0f, 1);
    rig.render(9600);
    inst.noteOff(60, 1, true);
    // The same lengths as above, so the ending mode alone accounts for the tail that is still
    // there.
    rig.render(1456);
    rig.render(24000);
    EXPECT_GT(rig.peak(24000), 1e-3f);
}

TEST(InstrumentChain, NonFiniteSampleSilencesOneChunkThenNewNotesPlay) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.noteOn(60, 0.8f, 1);
    inst.noteOn(64, 0.8f, 1);
    rig.render(4800);
    ASSERT_GT(rig.peak(4800), 0.01f);

    // The sound is read again for every chunk, so the NaN gain reaches the engine with the next 16
    // frames.
    rig.sounds[0].globals.masterGain = std::numeric_limits<float>::quiet_NaN();
    inst.render(rig.left.data(), rig.right.data(), 16);
    EXPECT_TRUE(InstrumentTestAccess::fx(inst).wasReset);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rig.left[static_cast<std::size_t>(i)], 0.0f);
    // The held notes are dropped together with the engine state, so repairing the gain below does
    // not bring them back; a new strike is needed.
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);

    rig.sounds[0].globals.masterGain = 1.0f;
    rig.render(4800);
    EXPECT_EQ(rig.peak(4800), 0.0f);  // held notes do not resume
    inst.noteOn(67, 0.8f, 1);
    rig.render(4800);
    EXPECT_GT(rig.peak(4800), 0.01f);
    for (int i = 0; i < 4800; ++i) ASSERT_TRUE(std::isfinite(rig.left[static_cast<std::size_t>(i)]));
}

TEST(InstrumentChain, UnusableRatesAreTakenAsTheNearestUsableOne) {
    // Rates are limited to 8000 to 768000 Hz. NaN goes to the lower end, infinity to the upper
    // one.
    const double cases[][2] = {{0.0, 8000.0},   {-44100.0, 8000.0}, {std::numeric_limits<double>::quiet_NaN(), 8000.0},
                               {1e9, 768000.0}, {std::numeric_limits<double>::infinity(), 768000.0}};
    for (const auto& c : cases) {
        Rig rig(1);
        rig.prepare(c[0]);
        EXPECT_EQ(InstrumentTestAccess::hostRate(*rig.inst), c[1]) << c[0];
        // Accepting the rate is not enough: a note must also come out finite and audible with the
        // coefficients derived from it.
        rig.inst->noteOn(60, 0.8f, 1);
        rig.render(2000);
        for (int i = 0; i < 2000; ++i) ASSERT_TRUE(std::isfinite(rig.left[static_cast<std::size_t>(i)])) << c[0];
        EXPECT_GT(rig.peak(2000), 1e-3f) << c[0];
    }
}

TEST(InstrumentChain, ChordOnTheDefaultBankSoundIsFiniteAndAudible) {
    auto inst = std::make_unique<halvorin::Instrument>();
    inst->prepare(48000.0);
    inst->request(36);
    for (int note : {60, 64, 67}) inst->noteOn(note, 0.8f, 1);
    std::vector<float> l(24000), r(24000);
    // A single call asks for all 24000 frames, far more than one chunk, so the instrument does the
    // splitting itself.
    inst->render(l.data(), r.data(), 24000);
    float peak = 0.0f;
    for (std::size_t i = 0; i < l.size(); ++i) {
        ASSERT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i])) << i;
        peak = std::max({peak, std::fabs(l[i]), std::fabs(r[i])});
    }
    EXPECT_GT(peak, 0.01f);
    // Comparing addresses shows that the instrument refers to the bank's own entry and not to a
    // copy of it.
    EXPECT_EQ(&inst->currentPatch(), &halvorin::bank()[36]);
}

} // namespace
