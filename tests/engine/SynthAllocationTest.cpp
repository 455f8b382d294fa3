// Voice allocation, stealing, sustain and the monophonic modes, driven by
// short scripts of note events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Synth.h"

using namespace tarnwick;

namespace {

// Runs a table of note-event scripts, and a few direct call sequences, against a fresh synth at 48
// kHz and then inspects the state the synth is left in, not its sound. Each table row goes through
// one path: makeSynth builds the engine, run turns the script into engine calls, and the row's
// check reads the voice pool, the held-key stack and the globals. Time moves only when a script
// renders, so events with no "ms" between them meet the same voice state. That makes the waits
// part of each case: they decide whether a stolen voice is still fading or has already restarted.
constexpr double kRate = 48000.0;

// A synth with a plain sound: silent oscillators, the sub as the only source
// (cheap), a long release so released voices stay active.
std::unique_ptr<Synth> makeSynth() {
    auto s = std::make_unique<Synth>();
    // The rate and the globals are set before resetVoices, because the reset readies the voices
    // for that rate.
    s->sampleRate = kRate;
    s->globals.subLevel = 0.5f;
    s->globals.analog = 0.0f;
    // The 2 s release is much longer than the waits in the scripts, so a released voice is still
    // active, and can be found by its key, when a check runs.
    s->globals.env1 = EnvParams{0.002f, 0.3f, 0.8f, 2.0f, 0.0f};
    s->resetVoices();
    return s;
}

void renderMs(Synth& s, double ms) {
    // The sample count is cut to a whole number: 3.7 ms is 177.6 samples and renders 177, as five
    // blocks of 32 and one of 17.
    int n = static_cast<int>(ms * kRate / 1000.0);
    float l[32], r[32];
    while (n > 0) {
        const int b = n < 32 ? n : 32;
        // Rendering adds into the buffers, so they are cleared for each block. The audio is then
        // dropped, since the checks look at voice state.
        std::fill(l, l + 32, 0.0f);
        std::fill(r, r + 32, 0.0f);
        s.render(l, r, b);
        n -= b;
    }
}

// Script words, ';'-separated:
//   on K [V]    note on, velocity V (0..1, default 1), channel 0
//   onc K C     note on key K on channel C
//   off K       note off, the pedal may hold it
//   offx K      note off that the pedal may not hold
//   offc K C    note off on channel C
//   pedal 1|0   sustain pedal
//   ms T        render T milliseconds
//   mode M      voice mode setting (any integer)
//   voices N    polyphony setting
//   glide T     glide setting in seconds
//   kill        hardKill
//   alloff      allNotesOff
//   pressure K P  polyphonic pressure
void run(Synth& s, const std::string& script) {
    std::istringstream parts(script);
    std::string part;
    while (std::getline(parts, part, ';')) {
        std::istringstream w(part);
        std::string op;
        // A part with no word in it, such as the one after a trailing semicolon, is skipped and is
        // not an error.
        if (!(w >> op)) continue;
        if (op == "on") {
            int k = 0;
            float v = 1.0f;
            w >> k;
            // A failed read can store 0 in v, so the default is put back; "on 60" plays at
            // velocity 1.
            if (!(w >> v)) v = 1.0f;
            s.noteOn(k, v, 0);
        } else if (op == "onc") {
            int k = 0, c = 0;
            w >> k >> c;
            s.noteOn(k, 1.0f, c);
        } else if (op == "off" || op == "offx") {
            int k = 0;
            w >> k;
            // Both words share this call; the last argument tells the engine whether the pedal may
            // hold the key, true for "off" and false for "offx".
            s.noteOff(k, 0, op == "off");
        } else if (op == "offc") {
            int k = 0, c = 0;
            w >> k >> c;
            s.noteOff(k, c, true);
        } else if (op == "pedal") {
            int d = 0;
            w >> d;
            s.sustain(d != 0);
        } else if (op == "ms") {
            double t = 0;
            w >> t;
            renderMs(s, t);
        } else if (op == "mode") {
            // Mode, polyphony and glide are written straight into the globals with no reset, so
            // the engine meets the change while notes sound, as the mode-change cases need.
            w >> s.globals.voiceMode;
        } else if (op == "voices") {
            w >> s.globals.voices;
        } else if (op == "glide") {
            w >> s.globals.glide;
        } else if (op == "kill") {
            s.hardKill();
        } else if (op == "alloff") {
            s.allNotesOff();
        } else if (op == "pressure") {
            int k = 0;
            float p = 0;
            w >> k >> p;
            s.polyAftertouch(k, p);
        } else {
            // FAIL returns from the enclosing function, which must therefore return void.
            FAIL() << "unknown script word " << op;
        }
    }
}

// A stolen voice that is still fading counts once: it stays active under its old key while the new
// key waits in its pending fields.
int activeCount(const Synth& s) {
    int n = 0;
    for (const Voice& v : s.voicePool) n += v.active ? 1 : 0;
    return n;
}

// Voices sounding a key (active, not counting a pending replacement).
std::vector<const Voice*> playing(const Synth& s, int key) {
    // The pointers lead into the synth's own pool and come in pool order, not in the order the
    // notes began.
    std::vector<const Voice*> out;
    for (const Voice& v : s.voicePool)
        if (v.active && v.note == key) out.push_back(&v);
    return out;
}

// Finds the voice that a waiting key has taken over, or null if no voice has that key pending.
// Until the restart the voice's note is still the old key, which is how the checks see which note
// was stolen.
const Voice* pendingFor(const Synth& s, int key) {
    for (const Voice& v : s.voicePool)
        if (v.pending && v.pendingNote == key) return &v;
    return nullptr;
}

// One row: the name is shown on failure, the script is played by run, and check then gets the
// synth as the script left it.
struct Case {
    const char* name;
    const char* script;
    std::function<void(const Synth&)> check;
};

const std::vector<Case>& cases() {
    // Built once, on the first call. A row's position is its test parameter, so inserting a row
    // renumbers the tests after it.
    static const std::vector<Case> table = {
        {"releasing voices count and the quietest of them is stolen, not the oldest held",
         "voices 4; on 60; ms 5; on 62; ms 5; on 64; ms 5; on 65; ms 5; off 62; ms 300; off 64; ms 100; off 65; "
         "ms 20; on 67",
         [](const Synth& s) {
             // At the new key, 62 has been releasing for 420 ms, 64 for 120 ms and 65 for 20 ms.
             // Key 60 is the oldest but still held, so it must keep its voice.
             const Voice* p = pendingFor(s, 67);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->note, 62);  // released first, so the quietest
             ASSERT_EQ(playing(s, 60).size(), 1u);
             EXPECT_TRUE(playing(s, 60)[0]->gate);
             EXPECT_FALSE(playing(s, 60)[0]->pending);
             EXPECT_EQ(activeCount(s), 4);
         }},
        {"with every voice held a new key steals the oldest note start and restarts after the fade",
         "voices 3; on 60; ms 2; on 62; ms 2; on 64; ms 2; on 67; ms 1",
         [](const Synth& s) {
             // 1 ms is 48 samples, less than the 3 ms fade, so the voice still carries 60 and 67
             // is only pending.
             const Voice* p = pendingFor(s, 67);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->note, 60);
             EXPECT_GT(p->fadeGain, 0.0f);  // still fading out
         }},
        {"a stolen note begins within 3 ms plus one block",
         "voices 3; on 60; ms 2; on 62; ms 2; on 64; ms 2; on 67; ms 3.7",
         [](const Synth& s) {
             // The 3 ms fade is 144 samples and one block is 32, 176 together; the script renders
             // 177, just enough for the restart.
             EXPECT_EQ(pendingFor(s, 67), nullptr);
             ASSERT_EQ(playing(s, 67).size(), 1u);
             EXPECT_TRUE(playing(s, 67)[0]->gate);
             EXPECT_TRUE(playing(s, 60).empty());
             EXPECT_EQ(activeCount(s), 3);
         }},
        {"the same key twice sounds on two voices and the first release ends the older one",
         "on 60; ms 3; on 60; ms 3; off 60",
         [](const Synth& s) {
             const auto v = playing(s, 60);
             ASSERT_EQ(v.size(), 2u);
             // A lower age means an earlier start. It has to be compared because pool order does
             // not tell which voice began first.
             const Voice* older = v[0]->age < v[1]->age ? v[0] : v[1];
             const Voice* newer = older == v[0] ? v[1] : v[0];
             EXPECT_FALSE(older->gate);
             EXPECT_EQ(older->envs[0].stage, 3);
             EXPECT_TRUE(newer->gate);
             EXPECT_NE(newer->envs[0].stage, 3);
         }},
        {"channel-matched release leaves the other channel's note",
         "onc 60 1; ms 1; onc 60 2; ms 1; offc 60 2",
         [](const Synth& s) {
             // One comparison covers both voices: channel 1 must still have its gate and channel 2
             // must have lost it.
             for (const Voice* v : playing(s, 60)) EXPECT_EQ(v->gate, v->channel == 1);
         }},
        {"the pedal holds a released key",
         "pedal 1; on 60; ms 5; off 60; ms 20",
         [](const Synth& s) {
             ASSERT_EQ(playing(s, 60).size(), 1u);
             const Voice& v = *playing(s, 60)[0];
             // A voice held by the pedal has its gate off and sustained set, and its envelope has
             // not entered stage 3, the release.
             EXPECT_FALSE(v.gate);
             EXPECT_TRUE(v.sustained);
             EXPECT_NE(v.envs[0].stage, 3);
         }},
        {"a release that the pedal may not hold ends the note",
         "pedal 1; on 60; ms 5; offx 60",
         [](const Synth& s) {
             ASSERT_EQ(playing(s, 60).size(), 1u);
             EXPECT_FALSE(playing(s, 60)[0]->sustained);
             EXPECT_EQ(playing(s, 60)[0]->envs[0].stage, 3);
         }},
        {"pedal up releases every pedal-held voice but not held keys",
         "pedal 1; on 60; on 64; on 67; ms 5; off 60; off 64; pedal 0",
         [](const Synth& s) {
             EXPECT_EQ(playing(s, 60)[0]->envs[0].stage, 3);
             EXPECT_EQ(playing(s, 64)[0]->envs[0].stage, 3);
             EXPECT_FALSE(playing(s, 60)[0]->sustained);
             EXPECT_NE(playing(s, 67)[0]->envs[0].stage, 3);
             EXPECT_TRUE(playing(s, 67)[0]->gate);
             // The pedal state is kept in two places, the engine's own flag and the globals, and
             // both must follow the pedal.
             EXPECT_FALSE(s.pedalDown);
             EXPECT_FALSE(s.globals.sustain);
         }},
        {"a key struck again while the pedal holds its voice re-uses that voice",
         "pedal 1; on 60; ms 5; off 60; ms 5; on 60",
         [](const Synth& s) {
             // Unlike a key struck twice while held, which takes two voices, this strike fades and
             // restarts the same voice. The sustained mark goes at the strike itself, before the
             // restart.
             EXPECT_EQ(activeCount(s), 1);
             const Voice* p = pendingFor(s, 60);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p, &s.voicePool[0]);
             EXPECT_FALSE(p->sustained);
         }},
        {"a key released while its restart is pending is released when it starts",
         "voices 1; on 60; ms 5; on 62; off 62; ms 5",
         [](const Synth& s) {
             // The key-up arrives while 62 is only pending on the voice of 60. The 5 ms, 240
             // samples, outlast the fade, so the note has started and gone straight into release.
             ASSERT_EQ(playing(s, 62).size(), 1u);
             const Voice& v = *playing(s, 62)[0];
             EXPECT_FALSE(v.pending);
             EXPECT_FALSE(v.gate);
             EXPECT_EQ(v.envs[0].stage, 3);
         }},
        {"with the pedal down a key released while pending is held after its restart",
         "voices 1; pedal 1; on 60; ms 5; on 62; off 62; ms 5",
         [](const Synth& s) {
             ASSERT_EQ(playing(s, 62).size(), 1u);
             EXPECT_TRUE(playing(s, 62)[0]->sustained);
             EXPECT_NE(playing(s, 62)[0]->envs[0].stage, 3);
         }},
        {"key pressure given while a note waits for its restart reaches the note",
         "voices 1; on 60; ms 5; on 62; pressure 62 0.6; pressure 60 0.2; ms 5",
         [](const Synth& s) {
             // Key 60 is still fading on the same voice when its 0.2 arrives. That value is stored
             // for key 60 and must not replace the 0.6 meant for the waiting note.
             ASSERT_EQ(playing(s, 62).size(), 1u);
             EXPECT_FLOAT_EQ(playing(s, 62)[0]->keyPressure, 0.6f);
             EXPECT_FLOAT_EQ(s.notePressure[60], 0.2f);
         }},
        {"MONO returns to a held key with its own velocity after a fade and restart",
         "mode 1; on 60 0.5; ms 5; on 64 0.9; ms 5; off 64",
         [](const Synth& s) {
             // Nothing is rendered after the key-up, so the return is still pending. The velocity
             // is the 0.5 that key 60 was struck with, not the 0.9 of the key just released.
             const Voice& v = s.voicePool[0];
             EXPECT_TRUE(v.pending);
             EXPECT_EQ(v.pendingNote, 60);
             EXPECT_FLOAT_EQ(v.pendingVelocity, 0.5f);
             EXPECT_EQ(activeCount(s), 1);
         }},
        {"MONO: the returning key sounds after the restart",
         "mode 1; on 60 0.5; ms 5; on 64 0.9; ms 5; off 64; ms 4",
         [](const Synth& s) {
             const Voice& v = s.voicePool[0];
             EXPECT_FALSE(v.pending);
             EXPECT_EQ(v.note, 60);
             EXPECT_FLOAT_EQ(v.velocity, 0.5f);
             EXPECT_TRUE(v.gate);
             EXPECT_EQ(activeCount(s), 1);
         }},
        {"MONO: releasing a key that is not on top only removes it",
         "mode 1; on 60; on 64; ms 5; off 60; ms 5",
         [](const Synth& s) {
             // Key 60 leaves the held stack while 64, the newest key, goes on sounding
             // undisturbed.
             EXPECT_EQ(s.heldCount, 1);
             EXPECT_EQ(s.voicePool[0].note, 64);
             EXPECT_TRUE(s.voicePool[0].gate);
         }},
        {"MONO: releasing the last key releases voice 0",
         "mode 1; on 60; ms 5; off 60",
         [](const Synth& s) {
             EXPECT_FALSE(s.voicePool[0].gate);
             EXPECT_EQ(s.voicePool[0].envs[0].stage, 3);
             EXPECT_EQ(s.heldCount, 0);
         }},
        {"LEGATO: a second key glides without re-trigger, even at glide 0",
         "mode 2; glide 0; on 60; ms 20; on 64 0.3",
         [](const Synth& s) {
             const Voice& v = s.voicePool[0];
             EXPECT_FALSE(v.pending);
             EXPECT_EQ(v.note, 64);
             EXPECT_FLOAT_EQ(v.glideStart, 60.0f);
             // A glide setting of 0 becomes 1 ms for a legato step.
             EXPECT_FLOAT_EQ(v.glideTime, 0.001f);
             EXPECT_FLOAT_EQ(v.velocity, 1.0f);   // untouched
             EXPECT_EQ(v.envs[0].stage, 2);       // no new attack
             EXPECT_EQ(activeCount(s), 1);
         }},
        {"LEGATO: releasing the top key glides back to the held one",
         "mode 2; glide 0.1; on 60; ms 20; on 64; ms 200; pressure 60 0.7; off 64",
         [](const Synth& s) {
             // The 200 ms wait lets the 0.1 s glide up to 64 finish, so the way back starts at 64.
             // The pressure was given to key 60 while 64 sounded and is picked up on the return.
             const Voice& v = s.voicePool[0];
             EXPECT_FALSE(v.pending);
             EXPECT_EQ(v.note, 60);
             EXPECT_FLOAT_EQ(v.glideStart, 64.0f);
             EXPECT_FLOAT_EQ(v.glideTime, 0.1f);
             EXPECT_FLOAT_EQ(v.keyPressure, 0.7f);
             EXPECT_EQ(v.envs[0].stage, 2);
             EXPECT_FLOAT_EQ(s.lastNote, 60.0f);
         }},
        {"a voice-mode change waits for the next note, which first releases everything",
         "on 60; on 64; ms 5; mode 1; ms 5",
         [](const Synth& s) {
             EXPECT_TRUE(playing(s, 60)[0]->gate);
             EXPECT_TRUE(playing(s, 64)[0]->gate);
             // Rendering does not act on the new setting; lastVoiceMode still holds the mode in
             // force at the last note.
             EXPECT_EQ(s.lastVoiceMode, 0);
         }},
        {"a voice-mode change takes effect at the next note",
         "on 60; on 64; ms 5; mode 1; ms 5; on 67",
         [](const Synth& s) {
             EXPECT_EQ(s.lastVoiceMode, 1);
             // Voice 0 passes this loop too: it is still the released old note, and 67 exists only
             // in its pending fields.
             for (const Voice& v : s.voicePool) {
                 if (!v.active) continue;
                 EXPECT_FALSE(v.gate);
                 EXPECT_EQ(v.envs[0].stage, 3);
             }
             EXPECT_TRUE(s.voicePool[0].pending);
             EXPECT_EQ(s.voicePool[0].pendingNote, 67);
         }},
        {"POLY keys released after a change to MONO end their voices",
         "on 60; on 64; ms 5; mode 1; ms 5; off 60; off 64; ms 5",
         [](const Synth& s) {
             // No note has come since the change, so the key-ups must still find the voices that
             // POLY started.
             for (int key : {60, 64}) {
                 ASSERT_EQ(playing(s, key).size(), 1u) << key;
                 EXPECT_FALSE(playing(s, key)[0]->gate) << key;
                 EXPECT_EQ(playing(s, key)[0]->envs[0].stage, 3) << key;
             }
         }},
        {"POLY keys released after a change to LEGATO, on their own channel, end their voices",
         "onc 60 3; onc 64 3; ms 5; mode 2; ms 5; offc 60 3; offc 64 3; ms 5",
         [](const Synth& s) {
             for (int key : {60, 64}) {
                 ASSERT_EQ(playing(s, key).size(), 1u) << key;
                 EXPECT_EQ(playing(s, key)[0]->envs[0].stage, 3) << key;
             }
         }},
        {"a MONO key released after a change to POLY, on any channel, ends its voice",
         "mode 1; onc 60 2; ms 5; mode 0; ms 5; offc 60 2; ms 5",
         [](const Synth& s) {
             EXPECT_FALSE(s.voicePool[0].gate);
             EXPECT_EQ(s.voicePool[0].envs[0].stage, 3);
             // The key-up must also clear the key from the held stack, although the setting
             // already says POLY.
             EXPECT_EQ(s.heldCount, 0);
         }},
        {"MONO changed to LEGATO: releasing the top key restarts the held one, as MONO does",
         "mode 1; on 60 0.5; ms 5; on 64 0.9; ms 5; mode 2; off 64",
         [](const Synth& s) {
             // No note has followed the change to mode 2, so the return is a pending restart and
             // not a legato glide.
             EXPECT_TRUE(s.voicePool[0].pending);
             EXPECT_EQ(s.voicePool[0].pendingNote, 60);
         }},
        {"a voice mode outside the list acts as POLY",
         "mode 7; on 60; on 64; ms 5; mode -3; on 67; ms 5",
         [](const Synth& s) {
             // Going from 7 to -3 is no mode change, as both act as POLY: 60 and 64 keep their
             // gates when 67 joins them.
             EXPECT_EQ(activeCount(s), 3);
             for (const Voice& v : s.voicePool) {
                 if (v.active) {
                     EXPECT_TRUE(v.gate);
                 }
             }
             EXPECT_EQ(s.heldCount, 0);
         }},
        {"keys outside 0..127 are ignored",
         "on 60; ms 5; pressure 60 0.4; on 128; on -1; pressure 200 1",
         [](const Synth& s) {
             EXPECT_EQ(activeCount(s), 1);
             // An ignored key must not become the last note, or the next glide would start from
             // it.
             EXPECT_FLOAT_EQ(s.lastNote, 60.0f);
             EXPECT_FLOAT_EQ(s.notePressure[60], 0.4f);
         }},
        {"with glide set, a POLY note glides from the previous note start",
         "glide 0.5; on 48; ms 5; off 48; ms 5; on 60",
         [](const Synth& s) {
             const auto v = playing(s, 60);
             ASSERT_EQ(v.size(), 1u);
             // Key 48 is already released, so the glide starts from the remembered last note, not
             // from a held key.
             EXPECT_FLOAT_EQ(v[0]->glideStart, 48.0f);
             EXPECT_FLOAT_EQ(v[0]->glideTime, 0.5f);
         }},
        {"allNotesOff releases every voice and forgets held keys",
         "mode 1; on 60; on 62; ms 5; alloff",
         [](const Synth& s) {
             EXPECT_EQ(s.heldCount, 0);
             EXPECT_FALSE(s.voicePool[0].gate);
             // The voice goes into its release and is not cut off, unlike after hardKill.
             EXPECT_EQ(s.voicePool[0].envs[0].stage, 3);
         }},
        {"hardKill silences every voice at once",
         "pedal 1; on 60; on 62; on 64; ms 5; on 66; kill",
         [](const Synth& s) {
             EXPECT_EQ(activeCount(s), 0);
             for (const Voice& v : s.voicePool) {
                 EXPECT_FALSE(v.pending);
                 EXPECT_EQ(v.fadeGain, 1.0f);
                 EXPECT_EQ(v.envs[0].level, 0.0f);
             }
             EXPECT_FALSE(s.pedalDown);
             EXPECT_FALSE(s.globals.sustain);
             // The last note outlives a hardKill, whereas resetVoices forgets it.
             EXPECT_FLOAT_EQ(s.lastNote, 66.0f);
         }},
    };
    return table;
}

class Allocation : public ::testing::TestWithParam<int> {};

TEST_P(Allocation, Case) {
    const Case& c = cases()[static_cast<std::size_t>(GetParam())];
    // The test's own name shows only an index, so the row's name is added to failure messages.
    SCOPED_TRACE(c.name);
    auto s = makeSynth();
    run(*s, c.script);
    c.check(*s);
}

// The range excludes its end, so it covers the table exactly and a new row needs no change here.
INSTANTIATE_TEST_SUITE_P(Synth, Allocation,
                         ::testing::Range(0, static_cast<int>(cases().size())));

TEST(SynthAllocation, HardKillThenRenderAddsNothing) {
    auto s = makeSynth();
    run(*s, "on 60; on 64; ms 10; kill");
    float l[64], r[64];
    std::fill(l, l + 64, 0.25f);
    std::fill(r, r + 64, 0.25f);
    // Rendering also scales the buffers by the master gain; at 1 the 0.25 fill must come back bit
    // for bit, which shows both added sound and overwriting.
    s->globals.masterGain = 1.0f;
    s->render(l, r, 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(l[i], 0.25f);
        EXPECT_EQ(r[i], 0.25f);
    }
}

TEST(SynthAllocation, PolyphonyLimitOutsideOneToSixteenIsClamped) {
    for (int limit : {0, -5, 99}) {
        auto s = makeSynth();
        s->globals.voices = limit;
        for (int k = 0; k < 20; ++k) s->noteOn(40 + k, 1.0f, 0);
        renderMs(*s, 5);
        // Limits 0 and -5 act as 1, and 99 acts as 16. The twenty keys exceed both, and the 5 ms
        // let the stolen voices restart.
        EXPECT_EQ(activeCount(*s), limit < 1 ? 1 : 16) << limit;
    }
}

TEST(SynthAllocation, FirstNoteAfterResetDoesNotGlide) {
    auto s = makeSynth();
    run(*s, "glide 0.5; on 48; ms 5");
    s->resetVoices();
    // Glide is on for the new note, so a glide time of 0 can only mean that the reset forgot key
    // 48.
    s->globals.glide = 0.5f;
    s->noteOn(60, 1.0f, 0);
    EXPECT_FLOAT_EQ(s->voicePool[0].glideTime, 0.0f);
    EXPECT_FLOAT_EQ(s->voicePool[0].glideStart, 60.0f);
}

TEST(SynthAllocation, MonoStackKeepsTheNewestSixtyFourKeys) {
    auto s = makeSynth();
    s->globals.voiceMode = 1;
    s->resetVoices();
    for (int k = 0; k < 70; ++k) s->noteOn(k, 1.0f, 0);
    EXPECT_EQ(s->heldCount, 64);
    // The stack runs from oldest to newest: of the keys 0 to 69 the first six, 0 to 5, are
    // dropped, leaving 6 at the bottom and 69 on top.
    EXPECT_EQ(s->heldNotes[0].note, 6);
    EXPECT_EQ(s->heldNotes[63].note, 69);
}

} // namespace
