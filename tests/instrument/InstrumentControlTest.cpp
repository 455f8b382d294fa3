// Configuration, loudness compensation, program requests, the release
// behaviour and the intake of advanced values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "InstrumentTestUtil.h"

namespace {

using sorvane::test::Rig;
// Sets knobs, advanced values, programs and release behaviour on an instrument, renders a stretch
// and reads the internal state back through InstrumentTestAccess. The order of calls matters:
// until the first frames are rendered, knobs and program requests are taken at once, while
// afterwards knobs glide and programs change through a fade. Several tests therefore render a few
// frames first. Others change the rig's sounds in place, which works because the instrument reads
// the sound again when it configures itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The first 16 frames start the instrument; without them the new knob position would be taken at
// once and there would be no glide to measure.
TEST(InstrumentConfigure, KnobsGlideWithA25MsTimeConstant) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.render(rig.left.data(), rig.right.data(), 16);
    inst.setControls({100, 50, 50, 50, 50, 50}, false, 120.0);
    rig.render(1200, 16);
    // 1200 frames at 48 kHz are 25 ms, one time constant, so 1 - 1/e of the way from 50 to 100 is
    // done: 50 + 50 * 0.632 = 81.6.
    EXPECT_NEAR(InstrumentTestAccess::controls(inst)[0], 81.6f, 0.05f);
    rig.render(4800, 16);
    // Four more time constants leave 50 * exp(-5), about 0.34, still to go.
    EXPECT_NEAR(InstrumentTestAccess::controls(inst)[0], 99.7f, 0.05f);
    EXPECT_EQ(InstrumentTestAccess::controls(inst)[5], 50.0f);  // the output is smoothed per sample instead
}

// A configure of length 0 lets no time pass, so gliding values stay where they are, while choices
// and everything derived from them are still brought up to date.
TEST(InstrumentConfigure, ZeroLengthRebuildsWithoutMoving) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.render(rig.left.data(), rig.right.data(), 16);
    inst.setControls({50, 50, 0, 50, 50, 50}, false, 120.0);
    halvorin::advanced::Values v = halvorin::advanced::defaults();
    v[1] = 0.5f;                            // relative: glides
    v[halvorin::advanced::kLfoSync] = 3.0f; // choice: jumps
    inst.setAdvanced(v);
    inst.configure(0);
    EXPECT_EQ(InstrumentTestAccess::controls(inst)[2], 50.0f);
    EXPECT_EQ(InstrumentTestAccess::currentAdvanced(inst)[1], 0.0f);
    EXPECT_EQ(InstrumentTestAccess::currentAdvanced(inst)[halvorin::advanced::kLfoSync], 3.0f);
    // Four beats of 0.5 s make a cycle of 2 s, hence 0.5 Hz.
    EXPECT_FLOAT_EQ(InstrumentTestAccess::synth(inst).globals.lfo1.rate, 0.5f);  // 1 bar at 120 bpm
}

// Each chunk writes the engine's globals anew from the sound, which would wipe out live
// controllers if they were not put back. The 64 frames are four such rewrites, and the values must
// come through them exactly.
TEST(InstrumentConfigure, LiveControllersSurviveTheRewrite) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.render(rig.left.data(), rig.right.data(), 16);
    inst.setModWheel(0.4f);
    inst.setChannelPressure(0.3f);
    inst.setPitchBend(-2.0f);
    inst.sustain(true);
    rig.render(64, 16);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.modWheel, 0.4f);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.pressure, 0.3f);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.pitchBend, -2.0f);
    EXPECT_TRUE(InstrumentTestAccess::synth(inst).globals.sustain);
}

TEST(InstrumentConfigure, SyncAndArpeggiatorChoicesFromAdvancedValues) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    // The sound's own values matter here: the delay time must return once sync is off, and the
    // gate of 3 and the 9 octaves lie beyond the limits of 1 and 4 expected below.
    rig.sounds[0].fx.dlyTime = 0.3f;
    rig.sounds[0].arpGate = 3.0f;
    rig.sounds[0].arpOct = 9;
    inst.setControls({50, 50, 50, 50, 50, 50}, false, 20.0);
    halvorin::advanced::Values v = halvorin::advanced::defaults();
    v[halvorin::advanced::kDelaySync] = 1.0f;  // 1/2: two beats
    v[halvorin::advanced::kArpRate] = 0.0f;    // one step per beat
    v[halvorin::advanced::kArpOn] = kNaN;      // the patch's switch
    inst.setAdvanced(v);
    inst.configure(0);
    EXPECT_FLOAT_EQ(InstrumentTestAccess::fxParams(inst).dlyTime, 6.0f);  // 2 beats at 20 bpm
    // 20 beats per minute are a third of a beat per second, and choice 0 plays one step per beat.
    EXPECT_NEAR(InstrumentTestAccess::arp(inst).stepRate, 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(InstrumentTestAccess::arp(inst).gateLength, 1.0f);
    EXPECT_EQ(InstrumentTestAccess::arp(inst).octaves, 4);
    EXPECT_FALSE(InstrumentTestAccess::arp(inst).enabled);
    // With sync off, the delay time comes from the sound again, so the 6 s computed before must
    // not have been written into the sound.
    v[halvorin::advanced::kDelaySync] = 0.0f;
    inst.setAdvanced(v);
    inst.configure(0);
    EXPECT_EQ(InstrumentTestAccess::fxParams(inst).dlyTime, 0.3f);
}

// The profile holds loudness in dB for four knobs with five breakpoints each, at 0, 25, 50, 75 and
// 100. Entry 11, for example, is the third knob at 25, and entry 19 the fourth knob at 100. The
// home positions are the reference at which no correction applies.
struct CompensationCase {
    const char* what;
    float profile[20];
    float home[4];
    std::array<float, 6> knobs;
    float gain;
};

// The gain in dB is -0.8 times the profile's change from home to the knob position, held within 9
// dB either way. A rise of 5.21 dB gives -4.168 dB, a gain of 0.61887. A rise of 20 dB would give
// -16 dB and stops at -9. At 37.5 the profile reads 5 dB, halfway between 10 and 0, which gives -4
// dB, a gain of 0.63096.
TEST(InstrumentLoudness, CompensationCancelsEightyPercentWithinNineDb) {
    const CompensationCase cases[] = {
        {"home positions", {5, 1, 9, 3, 7, 2, 8, 4, 6, 0, 1, 2, 3, 4, 5, 9, 8, 7, 6, 5}, {30, 60, 10, 90},
         {30, 60, 10, 90, 50, 50}, 1.0f},
        {"motion to 0 raises by 5.21 dB", {5.21f, 3, 0, 0, 0}, {50, 50, 50, 50}, {0, 50, 50, 50, 50, 50},
         0.61887f},
        {"20 dB up is held at -9 dB", {20, 0, 0, 0, 0}, {50, 50, 50, 50}, {0, 50, 50, 50, 50, 50}, 0.35481f},
        {"20 dB down is held at +9 dB", {0, 0, 0, 0, 0, -20, 0, 0, 0, 0}, {50, 50, 50, 50}, {50, 0, 50, 50, 50, 50},
         2.81838f},
        {"37.5 lies halfway between 25 and 50", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0}, {50, 50, 50, 50},
         {50, 50, 37.5f, 50, 50, 50}, 0.63096f},
        {"100 takes the last breakpoint", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5},
         {50, 50, 50, 50}, {50, 50, 50, 100, 50, 50}, 1.58489f},
    };
    for (const CompensationCase& c : cases) {
        Rig rig(1);
        std::copy(std::begin(c.profile), std::end(c.profile), rig.sounds[0].loudnessProfile);
        std::copy(std::begin(c.home), std::end(c.home), rig.sounds[0].macros);
        // Nothing has been rendered yet, so the knobs stand at their new positions at once and the
        // gain can be read without waiting for a glide.
        rig.inst->setControls(c.knobs, false, 120.0);
        EXPECT_NEAR(rig.inst->macroCompensation(), c.gain, c.gain * 1e-4f) << c.what;
    }
    // Preparing the instrument again leaves it without a program, so neither the profile entry nor
    // the moved knob may change the gain.
    Rig unloaded(1);
    unloaded.inst->prepare(48000.0);
    unloaded.sounds[0].loudnessProfile[0] = 20.0f;
    InstrumentTestAccess::controls(*unloaded.inst)[0] = 0.0f;
    EXPECT_EQ(unloaded.inst->macroCompensation(), 1.0f);  // nothing requested yet
}

TEST(InstrumentPrograms, RequestsAreLimitedToTheBank) {
    Rig rig(3);
    const int cases[][2] = {{-5, 0}, {5000, 2}, {1, 1}, {std::numeric_limits<int>::min(), 0}};
    for (const auto& c : cases) {
        // Preparing again puts the instrument back before its start, where a request is carried
        // out at once and can be checked without rendering a fade.
        rig.prepare(48000.0);
        rig.inst->request(c[0]);
        EXPECT_EQ(InstrumentTestAccess::program(*rig.inst), c[1]) << c[0];
        EXPECT_EQ(InstrumentTestAccess::requestedProgram(*rig.inst), c[1]) << c[0];
    }
}

TEST(InstrumentPrograms, BeforeStartRequestsSwitchAtOnce) {
    Rig rig(3);
    halvorin::Instrument& inst = *rig.inst;
    inst.request(1);
    EXPECT_EQ(InstrumentTestAccess::program(inst), 1);
    inst.request(2);
    EXPECT_EQ(InstrumentTestAccess::program(inst), 2);
    EXPECT_FALSE(InstrumentTestAccess::switchPending(inst));
    EXPECT_EQ(InstrumentTestAccess::fade(inst), 1.0f);
    // The sounds of the rig are told apart by this oscillator setting, which is 2 for program 2;
    // it shows that the engine was configured too, not just the program number changed.
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.oscA.coarse, 2.0f);
}

TEST(InstrumentPrograms, RequestsDuringTheFade) {
    struct Case {
        const char* what;
        int second;           // request made 200 samples into the fade-out
        int expectedProgram;  // after the fade has run out
        bool switched;
    };
    const Case cases[] = {
        {"asking for the sounding program cancels", 0, 0, false},
        {"the last request wins", 2, 2, true},
    };
    for (const Case& c : cases) {
        Rig rig(3);
        halvorin::Instrument& inst = *rig.inst;
        inst.noteOn(60, 0.8f, 1);
        rig.render(480);
        inst.request(1);
        // The fade-out lasts 384 samples at 48 kHz, so after 200 the old program is still sounding
        // and the request can still be replaced or withdrawn.
        rig.render(200, 1);
        const float low = InstrumentTestAccess::fade(inst);
        EXPECT_LT(low, 1.0f);
        inst.request(c.second);
        EXPECT_EQ(InstrumentTestAccess::switchPending(inst), c.switched) << c.what;
        // 4800 samples cover the rest of the fade-out and the whole rise of about 1200 samples.
        rig.render(4800);
        EXPECT_EQ(InstrumentTestAccess::program(inst), c.expectedProgram) << c.what;
        EXPECT_EQ(InstrumentTestAccess::fade(inst), 1.0f) << c.what;
    }

    // While fading in, another request turns the fade around at once.
    Rig rig(3);
    halvorin::Instrument& inst = *rig.inst;
    rig.render(480);
    inst.request(1);
    // The fade-out is over after 384 samples and the switch follows, which leaves the fade a
    // little over a quarter of the way into its rise in time.
    rig.render(400 + 16 + 300, 1);
    ASSERT_EQ(InstrumentTestAccess::program(inst), 1);
    const float rising = InstrumentTestAccess::fade(inst);
    ASSERT_GT(rising, 0.0f);
    ASSERT_LT(rising, 1.0f);
    inst.request(2);
    // A single sample must already show the fade falling, without waiting for the rise to finish.
    rig.render(1, 1);
    EXPECT_LT(InstrumentTestAccess::fade(inst), rising);
}

// Entries of the held list are struck again after the switch: keys still down come back with an
// open gate, the pedal-held one with its gate closed and marked as sustained. The exact counts
// also show that no note comes back twice.
TEST(InstrumentPrograms, HeldChordSoundsAgainOnTheNewSound) {
    Rig rig(2);
    halvorin::Instrument& inst = *rig.inst;
    inst.sustain(true);
    inst.noteOn(48, 0.5f, 2);  // released, held by the pedal
    inst.noteOff(48, 2, true);
    for (int n : {60, 64, 67}) inst.noteOn(n, 0.8f, 1);
    inst.polyPressure(64, 0.6f);
    rig.render(480);
    inst.request(1);
    // 2000 samples outlast the fade-out of 384 and the rise of about 1200.
    rig.render(2000);
    ASSERT_EQ(InstrumentTestAccess::program(inst), 1);
    int gated = 0, pedal = 0;
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool) {
        if (!v.active) continue;
        if (v.gate) ++gated;
        if (v.sustained && !v.gate && v.note == 48) ++pedal;
        if (v.note == 64) {
            EXPECT_EQ(v.keyPressure, 0.6f);
        }
    }
    EXPECT_EQ(gated, 3);
    EXPECT_EQ(pedal, 1);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.oscA.coarse, 1.0f);
    EXPECT_GT(rig.peak(2000), 0.01f);
}

// Finite times are limited to 20 to 2000 ms. Non-finite ones become 30 ms, so infinity does not
// end up at the upper limit.
TEST(InstrumentRelease, GateTimeIsCleaned) {
    Rig rig;
    const float cases[][2] = {{5, 20}, {10000, 2000}, {kNaN, 30}, {std::numeric_limits<float>::infinity(), 30},
                              {45.5f, 45.5f}};
    for (const auto& c : cases) {
        rig.inst->setReleaseBehavior(false, c[0]);
        EXPECT_EQ(InstrumentTestAccess::gateMs(*rig.inst), c[1]) << c[0];
    }
}

TEST(InstrumentRelease, NaturalToQuickWithNothingHeldStartsClosing) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    rig.render(480);
    EXPECT_EQ(InstrumentTestAccess::gate(inst), 1.0f);
    inst.setReleaseBehavior(false, 30.0f);
    // Under the natural ending the gate stays open with no key down; choosing the quick one must
    // start the closing ramp itself, since no release will come to do it. 30 ms at 48 kHz are 1440
    // samples.
    EXPECT_EQ(InstrumentTestAccess::gateTo(inst), 0.0f);
    EXPECT_EQ(InstrumentTestAccess::gateLength(inst), 1440);
    rig.render(300, 1);
    inst.setReleaseBehavior(false, 60.0f);  // a longer time mid-ramp
    EXPECT_EQ(InstrumentTestAccess::gateLength(inst), 2880);
}

TEST(InstrumentAdvanced, StructuralChoiceWaitsForTheSwitchWhileAKeyIsHeld) {
    Rig rig(1, 48000.0, false);
    halvorin::Instrument& inst = *rig.inst;
    inst.noteOn(60, 0.8f, 1);
    rig.render(480);
    halvorin::advanced::Values v = halvorin::advanced::defaults();
    v[halvorin::advanced::kOsc1Engine] = 3.0f;
    v[1] = 0.5f;
    inst.setAdvanced(v);
    // A new oscillator engine cannot be taken under a sounding note, so it waits and starts a
    // fade. The relative value at index 1 needs no switch and goes to its target immediately.
    EXPECT_TRUE(InstrumentTestAccess::structuralPending(inst));
    EXPECT_TRUE(InstrumentTestAccess::switchPending(inst));
    EXPECT_EQ(InstrumentTestAccess::targetAdvanced(inst)[halvorin::advanced::kOsc1Engine], -1.0f);
    EXPECT_EQ(InstrumentTestAccess::targetAdvanced(inst)[1], 0.5f);
    // 200 samples lie within the fade-out of 384, so the old engine must still be in place.
    rig.render(200);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.oscA.engine, 0);
    rig.render(400);  // the fade reaches its bottom and the switch takes the choice
    EXPECT_FALSE(InstrumentTestAccess::structuralPending(inst));
    EXPECT_FALSE(InstrumentTestAccess::switchPending(inst));
    EXPECT_EQ(InstrumentTestAccess::currentAdvanced(inst)[halvorin::advanced::kOsc1Engine], 3.0f);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.oscA.engine, 3);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 1);

    // Setting it back while nothing differs cancels a fade that only the
    // deferred change had started.
    inst.setAdvanced(v);
    EXPECT_FALSE(InstrumentTestAccess::switchPending(inst));
    // Engine 5 differs from the current 3 and starts a fade; going back to 3 leaves nothing to
    // change, so that fade is withdrawn.
    v[halvorin::advanced::kOsc1Engine] = 5.0f;
    inst.setAdvanced(v);
    EXPECT_TRUE(InstrumentTestAccess::switchPending(inst));
    v[halvorin::advanced::kOsc1Engine] = 3.0f;
    inst.setAdvanced(v);
    EXPECT_FALSE(InstrumentTestAccess::switchPending(inst));
}

TEST(InstrumentAdvanced, QuietInstrumentTakesValuesAtOnce) {
    Rig rig(1, 48000.0, false);
    halvorin::Instrument& inst = *rig.inst;
    rig.render(480);  // quick ending, nothing held: the gate is shut
    ASSERT_TRUE(InstrumentTestAccess::gateIdle(inst));
    halvorin::advanced::Values v = halvorin::advanced::defaults();
    v[halvorin::advanced::kOsc1Engine] = 3.0f;
    // A NaN in a relative value is taken as 0 and a 7 is limited to 1.
    v[1] = kNaN;
    v[2] = 7.0f;
    inst.setAdvanced(v);
    EXPECT_FALSE(InstrumentTestAccess::structuralPending(inst));
    EXPECT_FALSE(InstrumentTestAccess::switchPending(inst));
    EXPECT_EQ(InstrumentTestAccess::currentAdvanced(inst)[halvorin::advanced::kOsc1Engine], 3.0f);
    EXPECT_EQ(InstrumentTestAccess::currentAdvanced(inst)[1], 0.0f);
    EXPECT_EQ(InstrumentTestAccess::currentAdvanced(inst)[2], 1.0f);
    // The pending values keep what was passed in, NaN included; cleaning happens on the way to the
    // current values.
    EXPECT_TRUE(std::isnan(InstrumentTestAccess::pendingAdvanced(inst)[1]));
    rig.render(16);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.oscA.engine, 3);
}

// The same instrument takes one bad value after another with a note held, so each round also
// starts from whatever the round before left behind.
TEST(InstrumentAdvanced, NonFiniteAndOutOfListValuesNeverIndexOutside) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.noteOn(60, 0.8f, 1);
    halvorin::advanced::Values v;
    for (float bad : {kNaN, 1e30f, -1e30f, std::numeric_limits<float>::infinity()}) {
        v.fill(bad);
        inst.setAdvanced(v);
        inst.setReleaseBehavior(true, bad);
        inst.setControls({bad, bad, bad, bad, bad, 50}, true, bad);
        rig.render(4800);
        for (int i = 0; i < 4800; ++i) ASSERT_TRUE(std::isfinite(rig.left[static_cast<std::size_t>(i)])) << bad;
        // The tempo has a floor of 20 bpm. The comparison also fails for NaN, so a NaN tempo
        // cannot slip through.
        EXPECT_GE(InstrumentTestAccess::bpm(inst), 20.0);
    }
}

} // namespace
