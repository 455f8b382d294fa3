// Held notes, the sustain pedal and arpeggiator routing.
#include <gtest/gtest.h>

#include <limits>

#include "InstrumentTestUtil.h"

namespace {

using sorvane::test::Rig;

// Strikes and releases notes from several sources and compares two records of them: the
// instrument's held list, with an entry per note and source, and the engine's voice pool. In the
// pool an open gate means the key is down, a closed gate with the sustained flag means the pedal
// holds the note, and neither means it is releasing. The helpers turn these flags into questions
// about one note. A source is a channel number or kPageSource, and the last argument of noteOff
// says whether the pedal may hold the note.
int voicesWithKeyDown(const halvorin::Instrument& inst, int note) {
    int n = 0;
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool)
        if (v.active && v.gate && v.note == note) ++n;
    return n;
}

// A voice held by the pedal does not count as releasing, although its gate is closed. One
// releasing voice is enough, even if another voice of the same note still has its key down.
bool releasing(const halvorin::Instrument& inst, int note) {
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool)
        if (v.active && v.note == note && !v.gate && !v.sustained) return true;
    return false;
}

TEST(InstrumentNotes, PedalKeepsMidiNotesUntilItGoesUp) {
    Rig rig(1, 48000.0, false);
    halvorin::Instrument& inst = *rig.inst;
    inst.sustain(true);
    inst.noteOn(60, 0.8f, 1);
    // The pedal is down, so the release keeps the entry and only marks its key as up; the entry
    // goes when the pedal does.
    inst.noteOff(60, 1, true);
    ASSERT_EQ(InstrumentTestAccess::heldCount(inst), 1);
    EXPECT_FALSE(InstrumentTestAccess::held(inst)[0].down);
    rig.render(480);
    EXPECT_EQ(InstrumentTestAccess::gateTo(inst), 1.0f);  // a pedal-held entry keeps the quick gate open
    EXPECT_FALSE(releasing(inst, 60));
    inst.sustain(false);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
    EXPECT_TRUE(releasing(inst, 60));
    EXPECT_EQ(InstrumentTestAccess::gateTo(inst), 0.0f);
}

TEST(InstrumentNotes, PageNotesIgnoreThePedal) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.sustain(true);
    inst.noteOn(60, 0.8f, halvorin::Instrument::kPageSource);
    rig.render(480);
    // The false makes the release final even with the pedal down, so the entry leaves the list and
    // the voice starts to release.
    inst.noteOff(60, halvorin::Instrument::kPageSource, false);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
    EXPECT_TRUE(releasing(inst, 60));
}

TEST(InstrumentNotes, RestrikeUnderThePedalLeavesOneKeyDownEntry) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.sustain(true);
    inst.noteOn(60, 0.8f, 1);
    rig.render(480);
    inst.noteOff(60, 1, true);
    // Striking the same note from the same source again takes over the pedal-held entry instead of
    // adding a second one, which a single release could not clear.
    inst.noteOn(60, 0.6f, 1);
    ASSERT_EQ(InstrumentTestAccess::heldCount(inst), 1);
    EXPECT_TRUE(InstrumentTestAccess::held(inst)[0].down);
    EXPECT_EQ(InstrumentTestAccess::held(inst)[0].velocity, 0.6f);
}

// The mode is the value written to the sound's voiceMode: 1 for mono, 2 for legato.
struct MonoCase {
    const char* what;
    int mode;
};

TEST(InstrumentNotes, MonoAndLegatoKeepANoteHeldFromTwoSources) {
    for (const MonoCase c : {MonoCase{"mono", 1}, MonoCase{"legato", 2}}) {
        Rig rig(1);
        rig.sounds[0].globals.voiceMode = c.mode;
        halvorin::Instrument& inst = *rig.inst;
        inst.noteOn(60, 0.8f, 1);
        inst.noteOn(60, 0.8f, halvorin::Instrument::kPageSource);
        rig.render(480);
        // One voice serves both sources here, so the first release may not close it while the
        // other source still holds the note; only the last one ends it.
        inst.noteOff(60, halvorin::Instrument::kPageSource, false);
        rig.render(480);
        EXPECT_EQ(voicesWithKeyDown(inst, 60), 1) << c.what;
        inst.noteOff(60, 1, true);
        EXPECT_EQ(voicesWithKeyDown(inst, 60), 0) << c.what;
        EXPECT_TRUE(releasing(inst, 60)) << c.what;
    }
}

TEST(InstrumentNotes, PolyNoteFromTwoSourcesEndsPerSource) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.noteOn(60, 0.8f, 1);
    inst.noteOn(60, 0.8f, 2);
    rig.render(480);
    // In poly mode each source has a voice of its own, and a release must find the one with its
    // channel. Closing by note number alone would end both.
    EXPECT_EQ(voicesWithKeyDown(inst, 60), 2);
    inst.noteOff(60, 2, true);
    EXPECT_EQ(voicesWithKeyDown(inst, 60), 1);
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool)
        if (v.active && v.gate) {
            EXPECT_EQ(v.channel, 1);
        }
}

// Returns the default values with just the arpeggiator switch changed, so that no other setting
// disturbs the test.
halvorin::advanced::Values arpSwitch(float on) {
    halvorin::advanced::Values v = halvorin::advanced::defaults();
    v[halvorin::advanced::kArpOn] = on;
    return v;
}

TEST(InstrumentNotes, ArpeggiatorTakesAndGivesBackThreeHeldKeys) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    const int keys[] = {64, 60, 67};
    const float velocities[] = {0.5f, 0.7f, 0.9f};
    // Each key gets its own channel and velocity, so the test can tell later whether a voice came
    // back with the right ones.
    for (int k = 0; k < 3; ++k) inst.noteOn(keys[k], velocities[k], k + 1);
    rig.render(480);
    for (int k : keys) EXPECT_EQ(voicesWithKeyDown(inst, k), 1);

    inst.setAdvanced(arpSwitch(1.0f));
    // The switch is carried out when the next chunk is configured, so one chunk of 16 frames is
    // enough.
    rig.render(16);
    ASSERT_TRUE(InstrumentTestAccess::arpEnabled(inst));
    ASSERT_EQ(InstrumentTestAccess::arp(inst).held.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(InstrumentTestAccess::arp(inst).held[static_cast<std::size_t>(k)].note, keys[k]);  // in the order struck
        // The directly played voices must let go, or the chord would sound on beneath the
        // arpeggio; a voice that has already ended is fine too.
        EXPECT_TRUE(releasing(inst, keys[k]) || voicesWithKeyDown(inst, keys[k]) == 0);
    }
    rig.render(2400);  // within the first step's gate
    int arpVoices = 0;
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool)
        if (v.active && v.gate) {
            ++arpVoices;
            EXPECT_EQ(v.channel, 0);  // the arpeggiator's notes
        }
    EXPECT_EQ(arpVoices, 1);

    inst.setAdvanced(arpSwitch(0.0f));
    rig.render(16);
    EXPECT_FALSE(InstrumentTestAccess::arpEnabled(inst));
    EXPECT_TRUE(InstrumentTestAccess::arp(inst).held.empty());
    for (int k = 0; k < 3; ++k) {
        int found = 0;
        for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool)
            if (v.active && v.gate && v.note == keys[k]) {
                ++found;
                // Channel and velocity must be those of the original strike. Without the channel,
                // the later release of the key would not find its voice.
                EXPECT_EQ(v.channel, k + 1);
                EXPECT_EQ(v.velocity, velocities[k]);
            }
        EXPECT_EQ(found, 1) << keys[k];
    }
    // A step still sounding when the arpeggiator goes off has to be closed, as no key release
    // belongs to channel 0.
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool)
        if (v.active && v.gate) {
            EXPECT_NE(v.channel, 0);
        }
}

TEST(InstrumentNotes, ArpeggiatorKeyHeldFromTwoSourcesLeavesAfterBoth) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.setAdvanced(arpSwitch(1.0f));
    rig.render(16);
    ASSERT_TRUE(InstrumentTestAccess::arpEnabled(inst));
    inst.sustain(true);
    inst.noteOn(60, 0.8f, 1);
    inst.noteOn(60, 0.8f, halvorin::Instrument::kPageSource);
    // The arpeggiator lists a note once however many sources hold it, and drops it when the last
    // key is up.
    EXPECT_EQ(InstrumentTestAccess::arp(inst).held.size(), 1u);
    inst.noteOff(60, halvorin::Instrument::kPageSource, false);
    EXPECT_EQ(InstrumentTestAccess::arp(inst).held.size(), 1u);
    inst.noteOff(60, 1, true);  // the pedal does not hold arpeggiator keys
    EXPECT_TRUE(InstrumentTestAccess::arp(inst).held.empty());
    // The held list still has the entry from channel 1 because the pedal is down, although the
    // arpeggiator has let the key go.
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 1);
}

TEST(InstrumentNotes, FullListIgnoresFurtherNotes) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    // The 256 entries are 128 notes from source 1 followed by the same 128 from source 2, all
    // different pairs, so none replaces another. The last one, i = 255, has source 1 + 255 / 128 =
    // 2.
    for (int i = 0; i < halvorin::Instrument::kHeldMax; ++i) inst.noteOn(i % 128, 0.5f, 1 + i / 128);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 256);
    // With the list full the note is dropped and no older entry gives way, so its release must not
    // remove note 60 of another source.
    inst.noteOn(60, 0.5f, 5);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 256);
    EXPECT_EQ(InstrumentTestAccess::held(inst)[255].source, 2);
    inst.noteOff(60, 5, true);  // finds nothing
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 256);
    inst.noteOff(60, 1, true);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 255);
}

TEST(InstrumentNotes, OutOfRangeAndZeroVelocityNotes) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.noteOn(-1, 0.5f, 1);
    inst.noteOn(128, 0.5f, 1);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
    // A velocity above 1 is limited to 1, while 0 ends the note and NaN starts none.
    inst.noteOn(60, 1.7f, 1);
    EXPECT_EQ(InstrumentTestAccess::held(inst)[0].velocity, 1.0f);
    inst.noteOn(60, 0.0f, 1);  // a release
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
    inst.noteOn(62, std::numeric_limits<float>::quiet_NaN(), 1);
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
}

TEST(InstrumentNotes, AllNotesOffReleasesAndHardResetSilences) {
    Rig rig(1, 48000.0, true);
    halvorin::Instrument& inst = *rig.inst;
    // A release of 2 s keeps the tail audible in the window measured after allNotesOff.
    rig.sounds[0].globals.env1.r = 2.0f;
    inst.sustain(true);
    for (int n : {60, 64}) inst.noteOn(n, 0.8f, 1);
    // One note is now held by its key and the other by the pedal, so both kinds of entry have to
    // be released.
    inst.noteOff(64, 1, true);
    rig.render(480);
    inst.allNotesOff();
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
    EXPECT_FALSE(InstrumentTestAccess::sustainDown(inst));
    EXPECT_TRUE(releasing(inst, 60));
    EXPECT_TRUE(releasing(inst, 64));
    rig.render(4800);
    EXPECT_GT(rig.peak(4800), 1e-3f);  // release tails ring on

    inst.noteOn(67, 0.8f, 1);
    rig.render(4800);
    inst.hardReset();
    EXPECT_EQ(InstrumentTestAccess::heldCount(inst), 0);
    for (const tarnwick::Voice& v : InstrumentTestAccess::synth(inst).voicePool) EXPECT_FALSE(v.active);
    // The peak must be exactly 0, so nothing of the notes may ring on, neither from the voices nor
    // further down the chain.
    rig.render(4800);
    EXPECT_EQ(rig.peak(4800), 0.0f);
}

TEST(InstrumentNotes, ResetControllersClearsPressuresAndPedal) {
    Rig rig;
    halvorin::Instrument& inst = *rig.inst;
    inst.sustain(true);
    inst.noteOn(60, 0.8f, 1);
    inst.polyPressure(60, 2.0f);
    EXPECT_EQ(InstrumentTestAccess::held(inst)[0].pressure, 1.0f);
    inst.setModWheel(0.5f);
    inst.setPitchBend(1.0f);
    // Pressures, wheel, bend and pedal go back to rest, but a key that is still down keeps its
    // entry and its voice.
    inst.resetControllers();
    EXPECT_FALSE(InstrumentTestAccess::sustainDown(inst));
    EXPECT_EQ(InstrumentTestAccess::held(inst)[0].pressure, 0.0f);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.modWheel, 0.0f);
    EXPECT_EQ(InstrumentTestAccess::synth(inst).globals.pitchBend, 0.0f);
    EXPECT_EQ(voicesWithKeyDown(inst, 60), 1);  // notes sound on
}

} // namespace
