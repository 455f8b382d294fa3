/*
 * Checks how headless::apply turns a map of named float parameters into the two records Globals
 * and FXRack::Params. A map starts as headless::defaults(), takes its overrides through with() and
 * passes through convert(), which applies it to newly constructed records, so the outcome depends
 * on the map and the tempo alone. The tests of surviving live fields and of missing identifiers
 * call apply directly, because they need records that already hold values or that outlive an
 * exception. The last test uses no map and pins what the records hold when just constructed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/Headless.h"

using namespace tarnwick;

namespace {
struct Converted {
    Globals g;
    FXRack::Params fx;
};

// At the default 120 bpm a quarter note lasts 0.5 s, which the synced expectations below build on.
Converted convert(const ParamMap& m, double bpm = 120.0) {
    Converted c;
    headless::apply(m, c.g, c.fx, bpm);
    return c;
}

// The base map has to be complete because apply throws on an identifier it needs and cannot find.
// If a name appears twice in the overrides, the later value wins.
ParamMap with(std::initializer_list<std::pair<const char*, float>> overrides) {
    ParamMap m = headless::defaults();
    for (const auto& [k, v] : overrides) m[k] = v;
    return m;
}
} // namespace

// The gain is 10^(dB/20): -9 dB gives 10^-0.45 = 0.3548.
TEST(Apply, MasterGainDecibelsToLinear) {
    const struct { float db, gain; } cases[] = {{-9, 0.3548134f}, {0, 1.0f}, {12, 3.9810717f}, {-24, 0.0630957f}};
    for (const auto& c : cases) EXPECT_NEAR(convert(with({{"master_gain", c.db}})).g.masterGain, c.gain, 1e-6f) << c.db;
}

TEST(Apply, SyncedRatesAndTimesAtOneHundredTwentyBpm) {
    // At 120 bpm there are two beats per second, so 2 Hz (choice 5) is one cycle per beat, 0.125
    // Hz one cycle in 16 beats and 16 Hz eight cycles per beat.
    const struct { int sync; float hz; } lfo[] = {{1, 0.125f}, {5, 2.0f}, {6, 3.0f}, {11, 16.0f}};
    for (const auto& c : lfo) {
        const auto r = convert(with({{"lfo1_sync", float(c.sync)}, {"lfo3_sync", float(c.sync)}}));
        EXPECT_FLOAT_EQ(r.g.lfo1.rate, c.hz) << c.sync;
        EXPECT_FLOAT_EQ(r.g.lfo3.rate, c.hz) << c.sync;
        EXPECT_FLOAT_EQ(r.g.lfo2.rate, 1.0f);   // free LFO keeps its rate
    }
    // Delay choices have their own numbering: 5 is one cycle per beat for an LFO but three
    // quarters of a beat here, 0.75 x 0.5 s = 0.375 s.
    const struct { int sync; float s; } dly[] = {{3, 0.5f}, {5, 0.375f}, {9, 0.0625f}, {1, 1.0f}};
    for (const auto& c : dly) EXPECT_FLOAT_EQ(convert(with({{"fx_dly_sync", float(c.sync)}})).fx.dlyTime, c.s) << c.sync;
    // Choice 0 means unsynced, so the time parameter is taken as given.
    EXPECT_FLOAT_EQ(convert(with({{"fx_dly_sync", 0}, {"fx_dly_time", 0.9f}})).fx.dlyTime, 0.9f);
    // The same choice at another tempo.
    EXPECT_FLOAT_EQ(convert(with({{"lfo1_sync", 5}}), 90.0).g.lfo1.rate, 1.5f);
    EXPECT_FLOAT_EQ(schema::delaySyncTime(3, 60.0), 1.0f);
}

// The schema's default sync choice decides the time, not the 0.375 s a bare record holds.
TEST(Apply, SchemaDefaultsGiveTheQuarterNoteDelay) {
    EXPECT_FLOAT_EQ(convert(headless::defaults()).fx.dlyTime, 0.5f);
}

TEST(Apply, TruncationAndBooleanRules) {
    // Whole-number fields truncate toward zero, so -0.7 becomes 0 and not -1, while coarse keeps
    // its fraction. A switch is on only strictly above 0.5. The sub octave is a choice index
    // stored one higher, so 1 becomes 2.
    const auto r = convert(with({{"a_coarse", 2.5f}, {"a_octave", 2.5f}, {"b_octave", -0.7f}, {"a_retrig", 0.5f},
                                 {"b_retrig", 0.51f}, {"sub_oct", 1}, {"voices", 2.9f}, {"mpe_on", 0.5f}}));
    EXPECT_EQ(r.g.oscA.coarse, 2.5f);
    EXPECT_EQ(r.g.oscA.octave, 2);
    EXPECT_EQ(r.g.oscB.octave, 0);
    EXPECT_FALSE(r.g.oscA.retrig);
    EXPECT_TRUE(r.g.oscB.retrig);
    EXPECT_EQ(r.g.subOct, 2);
    EXPECT_EQ(r.g.voices, 2);
    EXPECT_FALSE(r.g.mpeOn);
    EXPECT_EQ(convert(headless::defaults()).g.subOct, 1);
    // A comparison with NaN is false, so an undefined switch value reads as off.
    EXPECT_FALSE(convert(with({{"fx_rev_on", std::numeric_limits<float>::quiet_NaN()}})).fx.revOn);
}

TEST(Apply, ChoicesOutsideTheirListAreClampedIntoIt) {
    // Each expected number is the first or last index of its list. Converting NaN to an integer is
    // undefined in C++, so it has to be caught before the cast; here it gives choice 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto hi = convert(with({{"a_engine", 99}, {"f1_type", 12}, {"mm1_src", 40}, {"mm1_dst", 1e9f}, {"lfo1_sync", 30},
                                  {"fx_dly_sync", 77}, {"lfo2_shape", -5}, {"sub_oct", 7}, {"fx_rev_type", nan}}));
    EXPECT_EQ(hi.g.oscA.engine, 19);
    EXPECT_EQ(hi.g.filt1.type, 7);
    EXPECT_EQ(hi.g.mmSrc[0], 16);
    EXPECT_EQ(hi.g.mmDst[0], 30);
    EXPECT_FLOAT_EQ(hi.g.lfo1.rate, 16.0f);   // clamped to "1/32"
    EXPECT_FLOAT_EQ(hi.fx.dlyTime, 0.0625f);  // clamped to "1/32"
    EXPECT_EQ(hi.g.lfo2.shape, 0);
    EXPECT_EQ(hi.g.subOct, 2);
    EXPECT_EQ(hi.fx.revType, 0);
}

// Fields known to differ are put back to the record's own value, then both records are compared
// whole. A schema default that drifts from its record therefore fails at the end unless it is
// added to the list here. Fields restored without a check first may change their schema value
// freely.
TEST(Apply, DefaultsDifferFromRecordDefaultsOnlyWhereListed) {
    const Globals plain;
    const FXRack::Params plainFx;
    const auto r = convert(headless::defaults());
    Globals g = r.g;
    FXRack::Params fx = r.fx;
    // Put back the fields the schema sets differently; the rest must match.
    EXPECT_EQ(g.voices, 16);
    g.voices = plain.voices;
    EXPECT_FLOAT_EQ(g.analog, 0.32f);
    g.analog = plain.analog;
    g.masterGain = plain.masterGain;
    EXPECT_EQ(g.oscA.level, 0.75f);
    g.oscA.level = plain.oscA.level;
    g.oscA.morph = g.oscB.morph = 0.0f;
    EXPECT_TRUE(g.filt1.on);
    g.filt1.on = false;
    g.filt1.type = g.filt2.type = 0;
    EXPECT_EQ(g.filt1.cutoff, 9000.0f);
    g.filt1.cutoff = 18000.0f;
    g.filt1.res = 0.0f;
    for (int i = 0; i < 3; ++i) {
        g.env(i).a = plain.env(i).a;
        g.env(i).d = plain.env(i).d;
        g.env(i).s = plain.env(i).s;
        g.env(i).r = plain.env(i).r;
    }
    EXPECT_TRUE(fx.revOn);
    fx.revOn = false;
    fx.revSize = plainFx.revSize;
    fx.revMix = plainFx.revMix;
    fx.dlyTime = plainFx.dlyTime;   // synced quarter note at 120 bpm
    EXPECT_TRUE(g == plain);
    EXPECT_TRUE(fx == plainFx);
}

// The values set beforehand all differ from the record defaults, so an apply that assigned a whole
// new record would show up here.
TEST(Apply, LiveFieldsAndOffsetsSurvive) {
    Globals g;
    FXRack::Params fx;
    g.modWheel = 0.4f;
    g.pressure = 0.2f;
    g.pitchBend = -1.5f;
    g.sustain = true;
    fx.delayMixOffset = 0.1f;
    fx.reverbSizeOffset = -0.3f;
    headless::apply(headless::defaults(), g, fx, 120.0);
    EXPECT_EQ(g.modWheel, 0.4f);
    EXPECT_EQ(g.pressure, 0.2f);
    EXPECT_EQ(g.pitchBend, -1.5f);
    EXPECT_TRUE(g.sustain);
    EXPECT_EQ(fx.delayMixOffset, 0.1f);
    EXPECT_EQ(fx.reverbSizeOffset, -0.3f);
}

// There is no rollback: what was written before the throw stays. Depth is written before time is
// looked up, so it holds 0.9 while time keeps its record default.
TEST(Apply, MissingIdentifierThrowsAfterEarlierFieldsAreWritten) {
    ParamMap m = with({{"fx_ott_depth", 0.9f}, {"master_gain", 0.0f}});
    m.erase("fx_ott_time");
    Globals g;
    FXRack::Params fx;
    EXPECT_THROW(headless::apply(m, g, fx, 120.0), std::out_of_range);
    EXPECT_EQ(g.masterGain, 1.0f);
    EXPECT_EQ(fx.ottDepth, 0.9f);
    EXPECT_EQ(fx.ottTime, 0.5f);   // untouched

    // With a sync choice active the free rate or time is not looked up, so its absence does no
    // harm. LFO choice 4 is one cycle per two beats, 1 Hz at 120 bpm.
    ParamMap synced = with({{"lfo2_sync", 4}, {"fx_dly_sync", 2}});
    synced.erase("lfo2_rate");
    synced.erase("fx_dly_time");
    EXPECT_NO_THROW(headless::apply(synced, g, fx, 120.0));
    EXPECT_FLOAT_EQ(g.lfo2.rate, 1.0f);
}

// These are the values before any map is applied; several differ from the schema's, such as 8
// voices here against 16 there.
TEST(Records, DefaultConstructedRecords) {
    const Globals g;
    EXPECT_EQ(g.voices, 8);
    EXPECT_EQ(g.masterGain, 1.0f);
    EXPECT_EQ(g.subOct, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(g.filter(i).on);
        EXPECT_EQ(g.filter(i).cutoff, 18000.0f);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.lfo(i).rate, 1.0f);
        EXPECT_TRUE(g.lfo(i).retrig);
    }
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(g.mmSrc[s], 0);
        EXPECT_EQ(g.mmDst[s], 0);
        EXPECT_EQ(g.mmAmt[s], 0.0f);
        EXPECT_EQ(g.mmCurve[s], 0);
    }
    EXPECT_EQ(g.modWheel, 0.0f);
    EXPECT_EQ(g.pressure, 0.0f);
    EXPECT_EQ(g.pitchBend, 0.0f);
    EXPECT_FALSE(g.sustain);

    const FXRack::Params fx;
    EXPECT_FALSE(fx.satOn || fx.modOn || fx.eqOn || fx.compOn || fx.dlyOn || fx.revOn || fx.tapeOn || fx.ottOn);
    EXPECT_TRUE(fx.dlyPing);
    EXPECT_EQ(fx.dlyTime, 0.375f);
    for (float o : {fx.delayMixOffset, fx.reverbMixOffset, fx.driveOffset, fx.modDepthOffset, fx.modRateOffset,
                    fx.reverbSizeOffset})
        EXPECT_EQ(o, 0.0f);
}
