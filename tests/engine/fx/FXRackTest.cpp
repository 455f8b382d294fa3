/*
 * Drives the complete effects rack through set and process and checks what holds for the chain as
 * a whole: the limiter's 0.95 ceiling, recovery from non-finite samples, reset, silence of
 * switched-off effects, freedom from allocation, repeatability and independence of block size.
 * Signals are processed in place, so tests that compare keep a copy of the input. A table of
 * extreme settings then runs at several rates, and a second table reads the effects' fields
 * directly after set to check each clamp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "AllocCounter.h"
#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::FXRack;
using namespace fxtest;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
} // namespace

TEST(FXRack, ConstructedRackDefaults) {
    FXRack rack;
    EXPECT_TRUE(rack.limiterOn);
    EXPECT_FALSE(rack.wasReset);
    EXPECT_EQ(rack.sampleRate, 48000.0);
    FXRack::Params p;
    EXPECT_FALSE(p.satOn || p.modOn || p.eqOn || p.compOn || p.dlyOn || p.revOn || p.tapeOn || p.ottOn);
    EXPECT_TRUE(p.dlyPing);
    EXPECT_EQ(p.dlyTime, 0.375f);
}

// Every effect is requested and the limiter is on by default, so exact equality shows that nothing
// in the chain runs until prepare has been called. A reset must not change that.
TEST(FXRack, ProcessBeforePreparePassesTheSignalThrough) {
    FXRack rack;
    rack.set(everythingOn());
    Stereo in = noise(512, 2.0f);
    Stereo out = in;
    rack.process(out.left.data(), out.right.data(), 512);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
    EXPECT_FALSE(rack.wasReset);
    rack.reset();
    rack.process(out.left.data(), out.right.data(), 512);
    EXPECT_EQ(out.left, in.left);
}

TEST(FXRack, NonPositiveCountOnlyClearsTheResetFlag) {
    FXRack rack;
    rack.prepare(48000.0);
    rack.set(FXRack::Params{});
    // One NaN is the quickest way to raise the flag. The ASSERT below matters: if the flag had
    // never been set, finding it clear afterwards would prove nothing.
    float l[4] = {kNaN, 0, 0, 0}, r[4] = {0, 0, 0, 0};
    rack.process(l, r, 4);
    ASSERT_TRUE(rack.wasReset);
    // The flag speaks for the latest call only, so even an empty block takes it down.
    rack.process(l, r, 0);
    EXPECT_FALSE(rack.wasReset);
}

TEST(FXRack, LimiterHoldsTheCeilingAndReleases) {
    const double sr = 48000.0;
    FXRack rack;
    rack.prepare(sr);
    FXRack::Params p;   // every effect off
    Stereo s(4800);
    // Only the left channel is loud; the right stays at zero.
    std::fill(s.left.begin(), s.left.end(), 2.0f);
    run(rack, p, s);
    EXPECT_EQ(rack.limiterEnvelope, 2.0f);
    // Holds from the very first sample, so the envelope has to jump to the peak without an attack
    // ramp. The gain is then 0.95 / 2 = 0.475.
    for (float v : s.left) ASSERT_NEAR(v, 0.95f, 1e-6f);
    for (float v : s.right) ASSERT_EQ(v, 0.0f);

    Stereo t(9600);
    std::fill(t.left.begin(), t.left.end(), 0.5f);
    run(rack, p, t);
    // Starts at zero, so the first sample passes and each later one is held against its
    // predecessor.
    float prev = 0.0f;
    for (std::size_t i = 0; i < t.size(); ++i) {
        ASSERT_LE(t.left[i], 0.95f);
        ASSERT_GE(t.left[i], prev);   // gain recovers monotonically
        prev = t.left[i];
    }
    // Envelope falls with the 50 ms release: 0.5 + 1.5 * exp(-t / 0.05).
    for (double at : {0.01, 0.03, 0.05}) {
        // After 10 ms the envelope is about 1.73 and the output 0.275; after 50 ms they are about
        // 1.05 and 0.45.
        const double env = 0.5 + 1.5 * std::exp(-at / 0.05);
        // Sample i has had i + 1 envelope updates, hence the minus one.
        const std::size_t i = static_cast<std::size_t>(at * sr) - 1;
        EXPECT_NEAR(t.left[i], 0.5 * 0.95 / env, 2e-3) << at;
    }
    // Once the envelope is below 0.95 (about 60 ms) the gain is one.
    EXPECT_EQ(t.left[static_cast<std::size_t>(0.08 * sr)], 0.5f);
}

// Exact equality requires a gain of exactly one up to and including the ceiling, not merely
// something close to it.
TEST(FXRack, PeaksAtOrBelowTheCeilingPassUnchanged) {
    FXRack rack;
    rack.prepare(48000.0);
    Stereo in = sine(9600, 440.0, 48000.0, 0.95f);
    Stereo out = in;
    run(rack, FXRack::Params{}, out);
    EXPECT_EQ(out.left, in.left);
    // The limiter switch belongs to the rack, not to Params, so a later set leaves it alone. Peaks
    // of 3.0 then have to come through untouched.
    rack.limiterOn = false;
    Stereo hot = sine(960, 440.0, 48000.0, 3.0f);
    Stereo hotOut = hot;
    run(rack, FXRack::Params{}, hotOut);
    EXPECT_EQ(hotOut.left, hot.left);
}

TEST(FXRack, LimiterCeilingHoldsWithEveryEffectOn) {
    FXRack rack;
    rack.prepare(96000.0);
    Stereo s = noise(96000, 4.0f);
    run(rack, everythingOn(), s);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The margin allows for rounding: a sample times 0.95 divided by its own peak can land
        // slightly above 0.95.
        ASSERT_LE(std::fabs(s.left[i]), 0.95f + 1e-6f) << i;
        ASSERT_LE(std::fabs(s.right[i]), 0.95f + 1e-6f) << i;
    }
}

TEST(FXRack, NonFiniteSampleResetsTheRackAndSilencesTheBlock) {
    struct Case { float bad; bool right; int at; };
    // Covers NaN and both infinities, either channel, and the first, a middle and the last sample
    // of the block.
    for (Case c : {Case{kNaN, false, 0}, Case{kInf, true, 17}, Case{-kInf, false, 31}}) {
        FXRack rack;
        rack.prepare(48000.0);
        const FXRack::Params p = everythingOn();
        // Fills the delay lines and raises the mixes, so that the reset has something to clear.
        Stereo warm = noise(9600, 0.5f);
        run(rack, p, warm);

        Stereo bad = noise(32, 0.5f, 77);
        (c.right ? bad.right : bad.left)[c.at] = c.bad;
        rack.set(p);
        rack.process(bad.left.data(), bad.right.data(), 32);
        EXPECT_TRUE(rack.wasReset);
        // The whole block must be silent, including good samples ahead of the bad one; in the last
        // case there are 31 of them.
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(bad.left[i], 0.0f);
            EXPECT_EQ(bad.right[i], 0.0f);
        }
        EXPECT_EQ(rack.limiterEnvelope, 0.0f);
        // The mixes restart from zero, so the effects fade in again afterwards.
        EXPECT_EQ(rack.delay.mix, 0.0f);
        EXPECT_EQ(rack.plate.mix, 0.0f);

        // The next block is normal, and so is everything after it.
        Stereo next = noise(48000, 0.5f, 78);
        run(rack, p, next);
        EXPECT_FALSE(rack.wasReset);
        EXPECT_TRUE(allFinite(next));
        // Finite output alone could also be silence. This asks for real signal within the first 32
        // samples after the reset.
        EXPECT_GT(rms(next.left, 0, 32), 0.1);
    }
}

// The input here is finite, so checking the incoming samples would not be enough; the result of
// the chain has to be checked too.
TEST(FXRack, NaNMadeInsideTheChainAlsoResets) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p;
    p.eqOn = true;
    p.eqMid = kNaN;   // equaliser gains are not clamped
    Stereo s = noise(64, 0.5f);
    rack.set(p);
    rack.process(s.left.data(), s.right.data(), 32);
    EXPECT_TRUE(rack.wasReset);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(s.left[i], 0.0f);
    p.eqMid = 0.0f;
    rack.set(p);
    rack.process(s.left.data() + 32, s.right.data() + 32, 32);
    EXPECT_FALSE(rack.wasReset);
    // Covers both halves: the silenced one and the one after the reset. A NaN left in the
    // equaliser's memory would show up in the second.
    EXPECT_TRUE(allFinite(s));
}

TEST(FXRack, ResetLeavesNoTraceOfEarlierSignal) {
    // After a reset the rack behaves exactly like a freshly prepared one
    // (the tape's noise generator and the multiband's on-amount are kept by
    // design, so those two stay off here).
    for (bool viaNaN : {false, true}) {
        FXRack::Params p = everythingOn();
        p.tapeOn = false;
        p.ottOn = false;
        FXRack used, fresh;
        used.prepare(48000.0);
        fresh.prepare(48000.0);
        Stereo warm = noise(24000, 0.9f);
        run(used, p, warm);
        if (viaNaN) {
            float l[8] = {0, 0, 0, kNaN, 0, 0, 0, 0}, r[8] = {};
            used.set(p);
            used.process(l, r, 8);
            // Without this, a missed reset would only appear as an unexplained difference in the
            // long comparison below.
            ASSERT_TRUE(used.wasReset);
        } else {
            used.reset();
        }
        Stereo a = noise(24000, 0.5f, 4);
        Stereo b = a;
        run(used, p, a);
        run(fresh, p, b);
        // Exact equality also covers things that are easy to forget in a reset, such as oscillator
        // phases and half-finished fades.
        EXPECT_EQ(a.left, b.left) << viaNaN;
        EXPECT_EQ(a.right, b.right) << viaNaN;
    }
}

// Reset has to drop the mix targets along with the mixes. If the targets survived, the effects
// would fade back in within these 4800 samples, which last 100 ms.
TEST(FXRack, DirectlyAfterResetTheInputPassesApartFromMultiband) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p = everythingOn();
    p.ottOn = false;
    Stereo warm = noise(24000, 0.5f);
    run(rack, p, warm);
    rack.reset();
    Stereo in = noise(4800, 0.5f, 9);
    Stereo out = in;
    // A set would hand the targets back, so the helper that calls set is not used here.
    rack.process(out.left.data(), out.right.data(), 4800);   // no set in between
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
}

TEST(FXRack, EverythingSwitchedOffIsTransparentOnceFadesSettle) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p = everythingOn();
    Stereo warm = noise(24000, 0.5f);
    run(rack, p, warm);
    p.satOn = p.tapeOn = p.modOn = p.eqOn = p.compOn = p.ottOn = p.dlyOn = p.revOn = false;
    // Two seconds of silence let the fades finish and the tails run out before anything is
    // measured.
    Stereo fade(96000);
    run(rack, p, fade);
    Stereo in = noise(9600, 0.5f, 11);
    Stereo out = in;
    run(rack, p, out);
    // Delay and reverb keep their lines running under a mix that has decayed
    // to a few ulps, so allow a hair of difference there.
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_NEAR(out.left[i], in.left[i], 1e-6f) << i;
        ASSERT_NEAR(out.right[i], in.right[i], 1e-6f) << i;
    }
}

TEST(FXRack, SetAndProcessAndResetNeverAllocate) {
    FXRack rack;
    rack.prepare(96000.0);
    FXRack::Params p = everythingOn();
    // Everything that may allocate, prepare and the test signal included, is done before the guard
    // exists, and the signal is then reused in place.
    Stereo s = noise(9600, 0.7f);
    {
        sorvane::test::AllocGuard g;
        for (int round = 0; round < 3; ++round) {
            // Each round changes types, so the switch-over and its clearing of lines are covered
            // as well as steady running.
            p.satType = round; p.modType = round + 1; p.revType = round; p.revShimPitch = round;
            p.dlyPing = round != 1;
            run(rack, p, s);
            rack.reset();
        }
        // The reset caused by a bad sample is a separate path inside process and must not allocate
        // either.
        float l[4] = {kNaN, 0, 0, 0}, r[4] = {};
        rack.set(p);
        rack.process(l, r, 4);
        EXPECT_EQ(g.count(), 0u);
    }
}

TEST(FXRack, IsDeterministicAcrossInstancesAndPreparations) {
    FXRack::Params p = everythingOn();
    p.satType = 3;
    p.modType = 1;
    // Builds the same noise from a fixed seed each time, so differences can come only from the
    // rack.
    auto render = [&](FXRack& rack) {
        Stereo s = noise(24000, 0.6f, 31);
        run(rack, p, s);
        return s;
    };
    FXRack a, b;
    a.prepare(96000.0);
    b.prepare(96000.0);
    const Stereo ra = render(a);
    // The second instance must not be influenced by the first, which would show if the effects
    // shared any static state.
    const Stereo rb = render(b);
    EXPECT_EQ(ra.left, rb.left);
    EXPECT_EQ(ra.right, rb.right);
    // Preparing again clears every signal state (the reverb keeps its running
    // type across preparations, so compare two re-preparations).
    a.prepare(96000.0);
    const Stereo again = render(a);
    a.prepare(96000.0);
    const Stereo third = render(a);
    EXPECT_EQ(third.left, again.left);
    EXPECT_EQ(third.right, again.right);
}

// The reverb, the modulation effect and the tape work through runs of
// samples once their delay lines are full; any block size gives the same
// samples bit for bit, across type changes (which empty the reverb's lines
// and fade through silence) and at low rates, where some reverb lines are
// shorter than a block.
TEST(FXRack, SameSamplesWhateverTheBlockSize) {
    struct Case {
        double rate;
        int modType;
        int reverbType;
        float shimmer;
    };
    const Case cases[] = {
        {96000.0, 1, 2, 0.7f}, {96000.0, 0, 0, 0.0f}, {88200.0, 2, 1, 0.4f},
        {96000.0, 3, 2, 0.0f}, {8000.0, 1, 1, 0.6f},
    };
    // Includes single samples, odd sizes that leave a short last block, and sizes above the 32
    // used for the reference.
    const int blocks[] = {1, 7, 45, 100};
    for (const Case& c : cases) {
        FXRack::Params p = everythingOn();
        p.modType = c.modType;
        p.revType = c.reverbType;
        p.revShimmer = c.shimmer;
        // Three milliseconds are only 24 samples at 8 kHz, so a block of 45 or 100 reads pre-delay
        // that was written within the same block.
        p.revPre = 3.0f;
        FXRack::Params later = p;
        // Moves to the next type with wrap-around, so 3 goes to 0, and the second half begins with
        // a type change in both effects.
        later.modType = (c.modType + 1) % 4;
        later.revType = (c.reverbType + 1) % 3;
        later.tapeMix = 0.0f;  // the tape fades out and idles
        const std::size_t half = static_cast<std::size_t>(c.rate * 0.4);
        // Builds a new rack for each block size; a reused one would carry state from the previous
        // rendering into the comparison.
        auto render = [&](int block) {
            FXRack rack;
            rack.prepare(c.rate);
            Stereo a = noise(half, 0.5f, 7);
            Stereo b = noise(half, 0.5f, 8);
            run(rack, p, a, block);
            run(rack, later, b, block);
            a.left.insert(a.left.end(), b.left.begin(), b.left.end());
            a.right.insert(a.right.end(), b.right.begin(), b.right.end());
            return a;
        };
        const Stereo reference = render(32);
        for (int block : blocks) {
            const Stereo other = render(block);
            ASSERT_EQ(other.size(), reference.size());
            // The full length stands for no difference. Keeping only the first index gives one
            // useful number where a check per sample could print thousands.
            std::size_t firstDiff = reference.size();
            for (std::size_t i = 0; i < reference.size(); ++i) {
                if (std::memcmp(&other.left[i], &reference.left[i], sizeof(float)) != 0
                    || std::memcmp(&other.right[i], &reference.right[i], sizeof(float)) != 0) {
                    firstDiff = i;
                    break;
                }
            }
            EXPECT_EQ(firstDiff, reference.size()) << "rate " << c.rate << " block " << block;
        }
    }
}

TEST(FXRack, ReprepareAtAnotherRateResizes) {
    FXRack rack;
    rack.prepare(44100.0);
    // The capacity is checked through the same expression, truncation included: about 92610
    // samples at 44.1 kHz and 403200 at 192 kHz.
    EXPECT_EQ(rack.delay.leftLine.capacity(), static_cast<int>(2.1 * 44100.0));
    rack.prepare(192000.0);
    EXPECT_EQ(rack.delay.leftLine.capacity(), static_cast<int>(2.1 * 192000.0));
    EXPECT_EQ(rack.sampleRate, 192000.0);
    // Coefficients depend on the rate as well. A release kept from 44.1 kHz would run more than
    // four times too fast at 192 kHz.
    EXPECT_FLOAT_EQ(rack.limiterRelease, tarnwick::fx::timeCoeff(0.05, 192000.0));
    Stereo s = noise(19200, 0.5f);
    run(rack, everythingOn(), s);
    EXPECT_TRUE(allFinite(s));
}

// ---- Extreme settings: every type, everything at maximum, wild offsets ----

namespace {
struct Extreme {
    // Also becomes the test's name suffix, so it has to be unique and consist of letters, digits
    // and underscores.
    const char* name;
    double sr;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*apply)(FXRack::Params&);
};

// The common starting point; each table entry then changes only what it is about. The assignment
// comes first because it overwrites the whole struct.
void maxAll(FXRack::Params& p) {
    p = everythingOn();
    p.satDrive = 1.0f; p.modRate = 1.0f; p.dlyTime = 0.01f; p.revPre = 200.0f;
    p.eqLow = 12.0f; p.eqMid = 12.0f; p.eqHigh = 12.0f; p.eqMidF = 5000.0f;
    p.ottTime = 0.0f;
}
} // namespace

class FXRackExtreme : public ::testing::TestWithParam<Extreme> {};

TEST_P(FXRackExtreme, OutputStaysFiniteWithoutResets) {
    const Extreme e = GetParam();
    FXRack::Params p;
    maxAll(p);
    e.apply(p);
    FXRack rack;
    rack.prepare(e.sr);
    Stereo s = noise(static_cast<std::size_t>(e.sr * 0.25), 1.0f, 5);
    // Add a loud low tone on top of the noise.
    for (std::size_t i = 0; i < s.size(); ++i) {
        // With the noise on top, peaks reach about four, well above the limiter's ceiling. The
        // tone has opposite signs in the two channels.
        const float t = 3.0f * static_cast<float>(std::sin(2.0 * M_PI * 55.0 * i / e.sr));
        s.left[i] += t;
        s.right[i] -= t;
    }
    // Collected after each block because the next call overwrites the flag. Checking the output
    // alone would miss a reset, as a silenced block is finite too.
    bool anyReset = false;
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; i += 32) {
        rack.set(p);
        // The last block may be short: at 44.1 kHz the 11025 samples leave 17 over.
        rack.process(s.left.data() + i, s.right.data() + i, std::min(32, n - i));
        anyReset = anyReset || rack.wasReset;
    }
    EXPECT_TRUE(allFinite(s)) << e.name;
    EXPECT_FALSE(anyReset) << e.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FXRackExtreme,
    ::testing::Values(
        Extreme{"max", 96000.0, [](FXRack::Params&) {}},
        Extreme{"sat_tube", 96000.0, [](FXRack::Params& p) { p.satType = 1; }},
        Extreme{"sat_fold", 96000.0, [](FXRack::Params& p) { p.satType = 2; }},
        Extreme{"sat_crush", 96000.0, [](FXRack::Params& p) { p.satType = 3; }},
        Extreme{"sat_bogus", 96000.0, [](FXRack::Params& p) { p.satType = 99; p.modType = -4; }},
        Extreme{"ensemble", 96000.0, [](FXRack::Params& p) { p.modType = 1; }},
        Extreme{"flanger", 96000.0, [](FXRack::Params& p) { p.modType = 2; }},
        Extreme{"phaser", 96000.0, [](FXRack::Params& p) { p.modType = 3; }},
        Extreme{"room_fifth", 96000.0, [](FXRack::Params& p) { p.revType = 1; p.revShimPitch = 1; }},
        Extreme{"plate_down", 96000.0, [](FXRack::Params& p) { p.revType = 0; p.revShimPitch = 2; }},
        Extreme{"stereo_delay_long", 96000.0, [](FXRack::Params& p) { p.dlyPing = false; p.dlyTime = 2.0f; }},
        Extreme{"eq_cut", 96000.0, [](FXRack::Params& p) { p.eqLow = -12.0f; p.eqMid = -12.0f; p.eqHigh = -12.0f; p.eqMidF = 200.0f; }},
        Extreme{"offsets_up", 96000.0, [](FXRack::Params& p) {
            // Infinite offsets have to end at the limit of the setting instead of reaching the
            // signal as a non-finite value.
            p.driveOffset = 1e6f; p.modRateOffset = kInf; p.modDepthOffset = 10.0f;
            p.delayMixOffset = 5.0f; p.reverbMixOffset = kInf; p.reverbSizeOffset = 1e30f; }},
        Extreme{"offsets_down", 96000.0, [](FXRack::Params& p) {
            p.driveOffset = -1e6f; p.modRateOffset = -kInf; p.modDepthOffset = -10.0f;
            p.delayMixOffset = -5.0f; p.reverbMixOffset = -kInf; p.reverbSizeOffset = -1e30f; }},
        Extreme{"out_of_range", 96000.0, [](FXRack::Params& p) {
            // Mixes impossible amounts with unknown type and pitch numbers and a negative
            // pre-delay, so limits on indices are exercised together with those on levels.
            p.satMix = 9.0f; p.modFb = 9.0f; p.dlyFb = 9.0f; p.dlyHp = -5.0f; p.dlyLp = 1e9f;
            p.revDamp = -3.0f; p.revShimmer = 9.0f; p.revPre = -50.0f; p.revType = 40;
            p.revShimPitch = -7; p.compAmt = 9.0f; p.tapeWow = 9.0f; p.tapeAge = 9.0f;
            p.ottDepth = 9.0f; p.ottTime = -9.0f; }},
        Extreme{"rate_88k2", 88200.0, [](FXRack::Params&) {}},
        Extreme{"rate_192k", 192000.0, [](FXRack::Params&) {}},
        Extreme{"rate_44k1", 44100.0, [](FXRack::Params& p) { p.modType = 2; }}),
    [](const ::testing::TestParamInfo<Extreme>& info) { return std::string(info.param.name); });

// ---- The clamps of set, one row per setting ----

TEST(FXRack, SetClampsEverySetting) {
    using tarnwick::fx::freqCoeff;
    using tarnwick::fx::timeCoeff;
    // The expected values below are written out for 48000, so another rate here would need new
    // numbers there.
    const double sr = 48000.0;
    struct Row {
        const char* what;
        void (*apply)(FXRack::Params&);
        // Reads a target or coefficient straight after set. Nothing has been processed, so
        // smoothed values such as the current mix would not have moved yet.
        float (*read)(const FXRack&);
        float expect;
    };
    // Offsets are added before clamping: drive 0.8 + 0.5 becomes 1, and reverb size 0.9 + 0.9
    // becomes 1, which for type 1 gives a decay of 0.30 + 0.45 = 0.75. Times are checked in
    // samples, so 5 s is held to 2 s, or 96000. The last row adds three targets that cannot be
    // negative, so a zero sum means each is zero.
    const Row rows[] = {
        {"drive+offset high", [](FXRack::Params& p) { p.satDrive = 0.8f; p.driveOffset = 0.5f; },
         [](const FXRack& r) { return r.saturator.drive; }, 1.0f},
        {"sat mix low", [](FXRack::Params& p) { p.satMix = -2.0f; },
         [](const FXRack& r) { return r.saturator.mixTarget; }, 0.0f},
        {"mod rate+offset", [](FXRack::Params& p) { p.modRate = 0.9f; p.modRateOffset = 0.9f; },
         [](const FXRack& r) { return r.modFx.rate; }, 8.0f},
        {"mod depth+offset", [](FXRack::Params& p) { p.modDepth = 0.1f; p.modDepthOffset = -0.5f; },
         [](const FXRack& r) { return r.modFx.depth; }, 0.0f},
        {"mod feedback", [](FXRack::Params& p) { p.modFb = 4.0f; },
         [](const FXRack& r) { return r.modFx.feedback; }, 0.85f},
        {"mod mix", [](FXRack::Params& p) { p.modMix = 4.0f; },
         [](const FXRack& r) { return r.modFx.mixTarget; }, 1.0f},
        {"comp amount", [](FXRack::Params& p) { p.compAmt = 4.0f; },
         [](const FXRack& r) { return r.comp.ratio; }, 6.0f},
        {"comp mix", [](FXRack::Params& p) { p.compMix = -4.0f; },
         [](const FXRack& r) { return r.comp.mixTarget; }, 0.0f},
        {"tape wow", [](FXRack::Params& p) { p.tapeWow = 4.0f; },
         [](const FXRack& r) { return r.tape.wow; }, 1.0f},
        {"tape age", [](FXRack::Params& p) { p.tapeAge = -4.0f; },
         [](const FXRack& r) { return r.tape.drive; }, 1.0f},
        {"tape mix", [](FXRack::Params& p) { p.tapeMix = 4.0f; },
         [](const FXRack& r) { return r.tape.mixTarget; }, 1.0f},
        {"ott depth", [](FXRack::Params& p) { p.ottDepth = 4.0f; },
         [](const FXRack& r) { return r.multiBand.depth; }, 1.0f},
        {"ott time", [](FXRack::Params& p) { p.ottTime = 4.0f; },
         [](const FXRack& r) { return r.multiBand.release; }, timeCoeff(0.40, 48000.0)},
        {"delay time high", [](FXRack::Params& p) { p.dlyTime = 5.0f; },
         [](const FXRack& r) { return r.delay.delayTimeTarget; }, 2.0f * 48000.0f},
        {"delay time low", [](FXRack::Params& p) { p.dlyTime = 0.001f; },
         [](const FXRack& r) { return r.delay.delayTimeTarget; }, 0.01f * 48000.0f},
        {"delay feedback", [](FXRack::Params& p) { p.dlyFb = 1.0f; },
         [](const FXRack& r) { return r.delay.feedback; }, 0.95f},
        {"delay high-pass", [](FXRack::Params& p) { p.dlyHp = 1.0f; },
         [](const FXRack& r) { return r.delay.highPass; }, freqCoeff(10.0f, 48000.0)},
        {"delay low-pass", [](FXRack::Params& p) { p.dlyLp = 100.0f; },
         [](const FXRack& r) { return r.delay.lowPass; }, freqCoeff(500.0f, 48000.0)},
        {"delay mix offset", [](FXRack::Params& p) { p.dlyMix = 1.0f; p.delayMixOffset = -1.0f; },
         [](const FXRack& r) { return r.delay.mixTarget; }, 0.0f},
        {"reverb size offset", [](FXRack::Params& p) { p.revType = 1; p.revSize = 0.9f; p.reverbSizeOffset = 0.9f; },
         [](const FXRack& r) { return r.plate.decay; }, 0.75f},
        {"reverb mix offset", [](FXRack::Params& p) { p.revMix = 0.2f; p.reverbMixOffset = -0.9f; },
         [](const FXRack& r) { return r.plate.mixTarget; }, 0.0f},
        {"reverb damping", [](FXRack::Params& p) { p.revDamp = 3.0f; },
         [](const FXRack& r) { return r.plate.dampingHz; }, 1200.0f},  // HALL: 10000 - 8800
        {"reverb shimmer", [](FXRack::Params& p) { p.revShimmer = 3.0f; },
         [](const FXRack& r) { return r.plate.shimmerTarget; }, 0.85f},
        {"reverb pre-delay", [](FXRack::Params& p) { p.revPre = 1000.0f; },
         [](const FXRack& r) { return r.plate.preDelayTarget; }, 0.2f * 48000.0f},
        {"reverb type", [](FXRack::Params& p) { p.revType = -5; },
         [](const FXRack& r) { return static_cast<float>(r.plate.requestedType); }, 0.0f},
        {"shimmer pitch", [](FXRack::Params& p) { p.revShimPitch = 5; },
         [](const FXRack& r) { return r.plate.shifter.ratio; }, 0.5f},
        {"switched off", [](FXRack::Params& p) { p.revOn = false; p.dlyOn = false; },
         [](const FXRack& r) { return r.plate.mixTarget + r.delay.mixTarget + r.plate.shimmerTarget; }, 0.0f},
    };
    for (const Row& row : rows) {
        // A fresh rack for each row keeps one row's settings out of the next.
        FXRack rack;
        rack.prepare(sr);
        FXRack::Params p = everythingOn();
        row.apply(p);
        rack.set(p);
        // Allows a few units of float rounding, since the expected products may be formed in
        // another order than inside the effects.
        EXPECT_FLOAT_EQ(row.read(rack), row.expect) << row.what;
    }
}
