// The renderer's event script, settings and options: every field against its
// range, with the message a user gets for a bad line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events.h"

using sorvane::render::Event;
using sorvane::render::parseEvents;

namespace {

struct Bad {
    const char* script;
    const char* message;
};

// Each script fails with exactly this message and appends nothing.
const Bad kBadScripts[] = {
    {"0 on 60 1e10", "line 1: '0 on 60 1e10': velocity: '1e10' is not a whole number from 1 to 127"},
    {"0 on 60 0", "line 1: '0 on 60 0': velocity: '0' is not a whole number from 1 to 127"},
    {"0 on 60 64.5", "line 1: '0 on 60 64.5': velocity: '64.5' is not a whole number from 1 to 127"},
    {"0 on 1e10", "line 1: '0 on 1e10': key: '1e10' is not a whole number from 0 to 127"},
    {"0 on nan", "line 1: '0 on nan': key: 'nan' is not a whole number from 0 to 127"},
    {"0 on inf", "line 1: '0 on inf': key: 'inf' is not a whole number from 0 to 127"},
    {"0 on 2147483647", "line 1: '0 on 2147483647': key: '2147483647' is not a whole number from 0 to 127"},
    {"0 on -1", "line 1: '0 on -1': key: '-1' is not a whole number from 0 to 127"},
    {"0 on 60x", "line 1: '0 on 60x': key: '60x' is not a whole number from 0 to 127"},
    {"0 off 128", "line 1: '0 off 128': key: '128' is not a whole number from 0 to 127"},
    {"nan on 60", "line 1: 'nan on 60': time: 'nan' is not a time from 0 to 3600 s"},
    {"inf on 60", "line 1: 'inf on 60': time: 'inf' is not a time from 0 to 3600 s"},
    {"-1 on 60", "line 1: '-1 on 60': time: '-1' is not a time from 0 to 3600 s"},
    {"1e15 on 60", "line 1: '1e15 on 60': time: '1e15' is not a time from 0 to 3600 s"},
    {"1e15b on 60", "line 1: '1e15b on 60': time: '1e15b' is not a time from 0 to 3600 s"},
    {"nans on 60", "line 1: 'nans on 60': time: 'nans' is not a time from 0 to 3600 s"},
    {"soon on 60", "line 1: 'soon on 60': time: 'soon' is not a time (seconds, or beats with a 'b')"},
    {"0 note 60 100 -1", "line 1: '0 note 60 100 -1': length: '-1' is not a time from 0 to 3600 s"},
    {"0 note 60 100 nan", "line 1: '0 note 60 100 nan': length: 'nan' is not a time from 0 to 3600 s"},
    {"3000 note 60 100 700", "line 1: '3000 note 60 100 700': length: '700' ends the note after 3600 s"},
    {"0 note 60 300 1", "line 1: '0 note 60 300 1': velocity: '300' is not a whole number from 1 to 127"},
    {"0 cc 128 1", "line 1: '0 cc 128 1': controller: '128' is not a whole number from 0 to 127"},
    {"0 cc 1 -5", "line 1: '0 cc 1 -5': value: '-5' is not a whole number from 0 to 127"},
    {"0 bend 1.5", "line 1: '0 bend 1.5': position: '1.5' is not a number from -1 to 1"},
    {"0 bend nan", "line 1: '0 bend nan': position: 'nan' is not a number from -1 to 1"},
    {"0 pressure 1e9", "line 1: '0 pressure 1e9': value: '1e9' is not a whole number from 0 to 127"},
    {"0 poly 200 3", "line 1: '0 poly 200 3': key: '200' is not a whole number from 0 to 127"},
    {"0 poly 60 inf", "line 1: '0 poly 60 inf': value: 'inf' is not a whole number from 0 to 127"},
    {"0 set a_level=nan", "line 1: '0 set a_level=nan': a_level: 'nan' is not a number from 0 to 1"},
    {"0 set a_level=1e300", "line 1: '0 set a_level=1e300': a_level: '1e300' is not a number from 0 to 1"},
    {"0 set a_octave=4", "line 1: '0 set a_octave=4': a_octave: '4' is not a whole number from -3 to 3"},
    {"0 set f1_on=2", "line 1: '0 set f1_on=2': f1_on: '2' is not on/off or 1/0"},
    {"0 set f1_type=8", "line 1: '0 set f1_type=8': f1_type: '8' is not a word of its list or a whole number from 0 to 7"},
    {"0 set f1_type=LP_36", "line 1: '0 set f1_type=LP_36': f1_type: 'LP_36' is not a word of its list or a whole number from 0 to 7"},
    {"0 set nope=1", "line 1: '0 set nope=1': unknown setting 'nope'"},
    {"0 set a_level", "line 1: '0 set a_level': expected <id>=<value>, got 'a_level'"},
    {"0 on", "line 1: '0 on': expected '<time> on <key> [velocity]'"},
    {"0 on 60 100 5", "line 1: '0 on 60 100 5': expected '<time> on <key> [velocity]'"},
    {"0 panic now", "line 1: '0 panic now': expected '<time> panic'"},
    {"0 jump 3", "line 1: '0 jump 3': unknown event 'jump'"},
    {"60", "line 1: '60': expected '<time> <event> ...'"},
    // The line and the part of it are named; earlier good events are not kept.
    {"0 on 60\n# comment\n1 off 60; 2 on 61 9999", "line 3: '2 on 61 9999': velocity: '9999' is not a whole number from 1 to 127"},
};

TEST(RenderScript, BadFieldsAndLinesAreNamedAndNothingIsAppended) {
    for (const Bad& c : kBadScripts) {
        // Starting from one element shows both that old events survive and that new ones are held
        // back until the whole script has parsed. In the last script two good events come before
        // the bad one, so a parser that appended as it went would leave three elements here
        // instead of one.
        std::vector<Event> out(1);  // one event from before stays alone
        EXPECT_EQ(parseEvents(c.script, 120.0, out), c.message) << c.script;
        EXPECT_EQ(out.size(), 1u) << c.script;
    }
}

TEST(RenderScript, FieldsAtTheEndsOfTheirRangesAreAccepted) {
    std::vector<Event> out;
    // The script mixes the ways to write a time: a bare number and the suffix s both mean seconds,
    // while b means beats and depends on the tempo of 120 passed below.
    ASSERT_EQ(parseEvents("0 on 0 1; 3600 off 127; 1.5s on 60 127; 8b on 61; 0 note 62 64 3600; "
                          "0 cc 0 0; 0 cc 127 127; 0 bend -1; 0 bend 1; 0 pressure 127; 0 poly 127 0; "
                          "0 set a_octave=-3; 0 set f1_type=LP_24; 0 set f1_on=on; 0 set master_gain=-24; "
                          "0 panic; 3600 end",
                          120.0, out),
              "");
    // The script has 17 statements but gives 18 events, because note yields a note-on and a
    // note-off. Every index after 4 is therefore one higher than the statement's own position. The
    // check is an ASSERT because the lines below index straight into the vector.
    ASSERT_EQ(out.size(), 18u);
    EXPECT_EQ(out[0].a, 0);
    EXPECT_EQ(out[0].b, 1.0f);
    // Events stay in script order and are not sorted by time: this one at 3600 s comes before the
    // one at 1.5 s.
    EXPECT_EQ(out[1].seconds, 3600.0);
    EXPECT_EQ(out[1].a, 127);
    EXPECT_EQ(out[2].seconds, 1.5);
    EXPECT_EQ(out[3].seconds, 4.0);  // 8 beats at 120 per minute
    EXPECT_EQ(out[3].b, 100.0f);     // the default velocity
    EXPECT_EQ(out[5].kind, Event::NoteOff);
    // The note starts at 0 and lasts 3600 s, so its end falls exactly on the limit, which is still
    // allowed.
    EXPECT_EQ(out[5].seconds, 3600.0);
    // The note-off takes the number right after its note-on, with no other event between them.
    EXPECT_EQ(out[5].order, out[4].order + 1);
    EXPECT_EQ(out[8].b, -1.0f);
    EXPECT_EQ(out[13].id, "f1_type");
    // The underscore stands for the space in the word LP 24, and the stored value is the word's
    // number in its list, here 1.
    EXPECT_EQ(out[13].value, 1.0f);
    EXPECT_EQ(out[17].kind, Event::End);
    // Many of these events share the time 0, so order is what tells their sequence apart. It must
    // rise strictly, since two equal numbers would leave a tie.
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_GT(out[i].order, out[i - 1].order) << i;
}

TEST(RenderSetting, ValuesOutsideTheSchemaRangeAreRejectedWithTheIdentifierNamed) {
    // An empty message marks a setting that must be accepted, and only then does value count; the
    // 0.0f in the failing cases is a filler. The texts show that a listed word may be written with
    // a space or an underscore, but that quotation marks are taken as part of the word and make it
    // unknown.
    struct Case { const char* text; const char* message; float value; };
    const Case cases[] = {
        {"a_level=0.5", "", 0.5f},
        {"a_engine=FM_2-OP", "", 8.0f},
        {"f1_type=LP 24", "", 1.0f},
        {"f1_type=\"LP 24\"", "f1_type: '\"LP 24\"' is not a word of its list or a whole number from 0 to 7", 0.0f},
        {"master_gain=-24", "", -24.0f},
        {"master_gain=13", "master_gain: '13' is not a number from -24 to 12", 0.0f},
        {"a_level=nan", "a_level: 'nan' is not a number from 0 to 1", 0.0f},
        {"a_level=-inf", "a_level: '-inf' is not a number from 0 to 1", 0.0f},
        {"voices=0", "voices: '0' is not a whole number from 1 to 16", 0.0f},
        {"voices=16", "", 16.0f},
        {"mpe_on=yes", "", 1.0f},
        {"mpe_on=0.5", "mpe_on: '0.5' is not on/off or 1/0", 0.0f},
        {"voice_mode=-1", "voice_mode: '-1' is not a word of its list or a whole number from 0 to 2", 0.0f},
        {"nothing=1", "unknown setting 'nothing'", 0.0f},
    };
    for (const Case& c : cases) {
        std::string id;
        float value = 0.0f;
        EXPECT_EQ(sorvane::render::parseSetting(c.text, id, value), c.message) << c.text;
        // After a failure the content of value is left unchecked, so callers should go by the
        // message alone.
        if (*c.message == '\0') {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(RenderOption, NumbersAreWholeTextsWithinTheirRange) {
    // whole does two things: it refuses fractions such as 44100.5, and it changes the wording from
    // "a number" to "a whole number". The same limits then apply to both kinds, so 97.5 passes
    // between 20 and 400 when whole is false.
    struct Case { const char* text; double lo, hi; bool whole; const char* message; };
    const Case cases[] = {
        {"48000", 8000, 384000, true, ""},
        {"48000abc", 8000, 384000, true, "--rate: '48000abc' is not a whole number from 8000 to 384000"},
        {"44100.5", 8000, 384000, true, "--rate: '44100.5' is not a whole number from 8000 to 384000"},
        {"nan", 8000, 384000, true, "--rate: 'nan' is not a whole number from 8000 to 384000"},
        {" 48000", 8000, 384000, true, "--rate: ' 48000' is not a whole number from 8000 to 384000"},
        {"", 8000, 384000, true, "--rate: '' is not a whole number from 8000 to 384000"},
        {"1e400", 20, 400, false, "--rate: '1e400' is not a number from 20 to 400"},
        {"97.5", 20, 400, false, ""},
    };
    // The entire text has to be the number, so trailing letters, a leading space and an empty text
    // all fail. 1e400 is too large for a double and must come back as out of range. The label is
    // passed as --rate for every case, so it also heads the message for the 20 to 400 range.
    for (const Case& c : cases) {
        double v = 0.0;
        EXPECT_EQ(sorvane::render::parseNumberField(c.text, "--rate", c.lo, c.hi, c.whole, v), c.message) << c.text;
    }
}

} // namespace
