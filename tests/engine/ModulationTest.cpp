// LFO shapes, wrap and fade; matrix curves, scales and skipping; analog drift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/Modulation.h"

using namespace tarnwick;

namespace {

// Every LFO gets the same second argument in prepare, so two built alike start in the same state
// and draw the same values, which the comparison of skipped and computed ticks relies on.
LFO lfoAt(double rate, int shape, float hz) {
    LFO l;
    l.prepare(rate, 7);
    l.shape = shape;
    l.rateHz = hz;
    return l;
}

// At 1000 samples per second and 1 Hz, 250 samples are a quarter cycle and 500 more reach three
// quarters. The value belongs to the phase after the advance: shape 2 is 2p - 1, so -0.5 and then
// 0.5, and shape 3 is its negative. A shape outside the list gives 0.
TEST(Lfo, ShapesAtQuarterAndThreeQuarterPhase) {
    struct Row { int shape; float atQuarter; float atThreeQuarters; };
    const Row rows[] = {
        {0, 1.0f, -1.0f}, {1, 0.0f, 0.0f}, {2, -0.5f, 0.5f}, {3, 0.5f, -0.5f}, {4, 1.0f, -1.0f}, {9, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        LFO l = lfoAt(1000.0, row.shape, 1.0f);
        EXPECT_NEAR(l.tick(250), row.atQuarter, 1e-5) << row.shape;
        EXPECT_NEAR(l.tick(500), row.atThreeQuarters, 1e-5) << row.shape;
        // A tick of zero samples leaves the phase where it is and so returns the stored value
        // again.
        EXPECT_EQ(l.value, l.tick(0)) << row.shape;
    }
}

// One block moves the phase by 32 / 96000 = 1/3000 of a cycle. Shape 5 holds its value until the
// phase wraps and then draws another, so each change of output marks a wrap. Rounding in the
// accumulated phase may shift it by one block.
TEST(Lfo, OneHertzInBlocksOf32At96kHzWrapsOncePer3000Blocks) {
    LFO l = lfoAt(96000.0, 5, 1.0f);
    const float first = l.tick(32);
    std::vector<int> changes;
    float last = first;
    for (int b = 2; b <= 6100; ++b) {
        const float v = l.tick(32);
        if (v != last) changes.push_back(b);
        last = v;
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0], 3000, 1);
    EXPECT_NEAR(changes[1], 6000, 1);
}

// The output is scaled by elapsed time over fade time, capped at 1: 0.5 s of 2 s gives 0.25, 1.5 s
// gives 0.75 and 2.5 s gives 1. The half cycle lasts 5 s at 0.1 Hz, so the square stays at +1 and
// the result is the fade gain itself.
TEST(Lfo, FadeGrowsLinearlyAfterRetrigger) {
    LFO l = lfoAt(1000.0, 4, 0.1f);  // square: +1 for the first half cycle
    l.fadeSeconds = 2.0f;
    l.retrigger();
    EXPECT_NEAR(l.tick(500), 0.25f, 1e-5);
    EXPECT_NEAR(l.tick(1000), 0.75f, 1e-5);
    EXPECT_NEAR(l.tick(1000), 1.0f, 1e-5);
    l.fadeSeconds = 0.001f;  // 1 ms or less: no fade
    l.retrigger();
    EXPECT_NEAR(l.tick(10), 1.0f, 1e-6);
}

// Negative and NaN rates both count as zero, so neither runs the phase backwards nor turns it into
// NaN.
TEST(Lfo, NegativeOrUndefinedRateStandsStill) {
    for (float hz : {-3.0f, std::nanf("")}) {
        LFO l = lfoAt(1000.0, 2, hz);
        const float before = l.tick(100);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(l.tick(100), before);
        EXPECT_EQ(l.phase, 0.0f);
    }
    // An unbounded rate would make the phase infinite, and taking its fraction would give NaN. The
    // phase must still end in [0, 1).
    LFO fast = lfoAt(1000.0, 0, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isfinite(fast.tick(32)));
    EXPECT_GE(fast.phase, 0.0f);
    EXPECT_LT(fast.phase, 1.0f);
}

// Target and value are set by hand to take the random draw out of the measurement. After 99 ticks
// of 10 ms the phase is at 0.99, where less than 3 percent of the distance may remain and the
// value must not have overshot.
TEST(Lfo, DriftCoversMostOfTheWayWithinOneCycle) {
    LFO l = lfoAt(1000.0, 6, 1.0f);
    l.driftTarget = 1.0f;
    l.driftValue = 0.0f;
    float v = 0.0f;
    for (int i = 0; i < 99; ++i) v = l.tick(10);  // just before the wrap
    EXPECT_GT(v, 0.97f);
    EXPECT_LE(v, 1.0f);
}

// The 300 samples make 0.6 of a cycle, so the phase is away from zero and has not wrapped when
// retrigger is called. Only the held value is drawn again; the drift target carries on, so a new
// note does not redirect the drift.
TEST(Lfo, RetriggerRestartsPhaseAndDrawsANewHeldValue) {
    LFO l = lfoAt(1000.0, 5, 2.0f);
    l.tick(300);
    const float held = l.held;
    const float target = l.driftTarget;
    l.retrigger();
    EXPECT_EQ(l.phase, 0.0f);
    EXPECT_NE(l.held, held);
    EXPECT_EQ(l.driftTarget, target);
}

// The phase moves by rate x block duration every block, however the rate,
// the block length and the sample rate change from block to block (the step
// of a block is kept while all three repeat).
TEST(Lfo, PhaseStepFollowsEveryChangeOfRateBlockAndSampleRate) {
    struct Step {
        float hz;
        int n;
        double rate;
        int blocks;
    };
    // Each row but the last changes just one of the three inputs from the row before, so a kept
    // step that failed to watch that input would be caught. The last changes the rate and the
    // sample rate together.
    const Step steps[] = {{1.0f, 32, 96000.0, 5}, {3.0f, 32, 96000.0, 4}, {1.0f, 32, 96000.0, 3},
                          {1.0f, 17, 96000.0, 3}, {1.0f, 17, 44100.0, 3}, {1.0f, 32, 44100.0, 2},
                          {0.0f, 32, 44100.0, 2}, {250.0f, 32, 44100.0, 3}, {1.0f, 32, 96000.0, 2}};
    // One LFO runs through all the rows, since a step kept from an earlier row is what could go
    // wrong.
    LFO l = lfoAt(96000.0, 2, 1.0f);
    for (const Step& st : steps) {
        l.rateHz = st.hz;
        l.sampleRate = st.rate;
        for (int b = 0; b < st.blocks; ++b) {
            const double before = l.phase;
            l.tick(st.n);
            double moved = static_cast<double>(l.phase) - before;
            // A negative difference means the phase wrapped. Adding one cycle is enough because
            // the largest step, 250 x 32 / 44100, is about 0.18 of a cycle.
            if (moved < 0.0) moved += 1.0;
            EXPECT_NEAR(moved, st.hz * st.n / st.rate, 1e-6) << st.hz << " Hz, " << st.n << " at " << st.rate;
        }
    }
}

// An output nobody reads is skipped, but the LFO moves on exactly as if it
// had been computed: phase, held and drift values, fade.
TEST(Lfo, UnwantedTicksAdvanceTheStateExactly) {
    for (int shape = 0; shape <= 6; ++shape) {
        for (float fade : {0.0f, 0.4f}) {
            LFO a = lfoAt(96000.0, shape, 7.3f), b = lfoAt(96000.0, shape, 7.3f);
            a.fadeSeconds = b.fadeSeconds = fade;
            for (int block = 0; block < 4000; ++block) {
                // A shorter block now and then makes the step change and change back. The cycles
                // of 7 and 3 blocks share no factor, so computed and skipped ticks both meet both
                // block lengths.
                const int n = block % 7 == 3 ? 19 : 32;
                const float out = a.tick(n);
                // Comparing outputs on the computed ticks as well shows state that a skipped tick
                // left stale. The run covers about 1.26 s, roughly nine cycles at 7.3 Hz, so held
                // values are redrawn several times and the 0.4 s fade runs to its end.
                if (block % 3 == 0) {
                    ASSERT_EQ(b.tick(n, true), out) << shape << " block " << block;
                } else {
                    b.tick(n, false);
                }
                ASSERT_EQ(a.phase, b.phase) << shape;
                ASSERT_EQ(a.held, b.held) << shape;
                ASSERT_EQ(a.driftValue, b.driftValue) << shape;
                ASSERT_EQ(a.fadeElapsed, b.fadeElapsed) << shape;
            }
        }
    }
}

TEST(ModMatrixCurves, Values) {
    struct Row { int curve; float x; float y; };
    // Curves keep the sign of the input: 1 squares it, 2 takes the square root and 3 is sin(x
    // pi/2), so -0.5 gives -0.7071. A curve number outside the list passes the value through
    // unchanged.
    const Row rows[] = {
        {0, -0.5f, -0.5f}, {1, -0.5f, -0.25f}, {2, -0.25f, -0.5f}, {2, 0.25f, 0.5f},
        {3, 1.0f, 1.0f}, {3, -0.5f, -0.7071068f}, {7, 0.3f, 0.3f}, {-1, 0.3f, 0.3f},
    };
    for (const Row& r : rows) EXPECT_NEAR(ModMatrix::shape(r.curve, r.x), r.y, 1e-6) << r.curve << " " << r.x;
}

// A slot adds source x amount x the destination's scale. For cutoff 1, with scale 5, slot 1 gives
// 1 x 0.5 x 5 and slot 2 gives 0.5 x 1 x 5, 5 in all.
TEST(ModMatrixAccumulate, ScalesAddsAndSkips) {
    Globals g;
    float src[mod::kNumSources] = {};
    src[mod::kSrcEnv1] = 1.0f;
    src[mod::kSrcModWheel] = 1.0f;
    src[mod::kSrcMacro1] = 0.5f;
    g.mmSrc[0] = mod::kSrcEnv1; g.mmDst[0] = mod::kDstPitch; g.mmAmt[0] = 1.0f;
    g.mmSrc[1] = mod::kSrcModWheel; g.mmDst[1] = mod::kDstCutoff1; g.mmAmt[1] = 0.5f;
    g.mmSrc[2] = mod::kSrcMacro1; g.mmDst[2] = mod::kDstCutoff1; g.mmAmt[2] = 1.0f;
    g.mmSrc[3] = mod::kSrcMacro1; g.mmDst[3] = mod::kDstDelayMix; g.mmAmt[3] = 1.0f;
    g.mmSrc[4] = mod::kSrcEnv1; g.mmDst[4] = mod::kDstUniDetune; g.mmAmt[4] = -0.25f;
    g.mmSrc[5] = mod::kSrcEnv1; g.mmDst[5] = mod::kDstRatioB; g.mmAmt[5] = 0.5f;
    g.mmSrc[6] = 0; g.mmDst[6] = mod::kDstPan; g.mmAmt[6] = 1.0f;   // source OFF
    g.mmSrc[7] = 1; g.mmDst[7] = 0; g.mmAmt[7] = 1.0f;              // destination OFF
    g.mmSrc[8] = 40; g.mmDst[8] = mod::kDstPan; g.mmAmt[8] = 1.0f;  // outside the lists
    g.mmSrc[9] = 1; g.mmDst[9] = 31; g.mmAmt[9] = 1.0f;

    // The array starts at zero, so a destination still at zero afterwards received nothing.
    float voice[mod::kNumDestinations] = {};
    ModMatrix::accumulate(g, src, voice, false);
    EXPECT_FLOAT_EQ(voice[mod::kDstPitch], 12.0f);
    EXPECT_FLOAT_EQ(voice[mod::kDstCutoff1], 2.5f + 2.5f);
    EXPECT_FLOAT_EQ(voice[mod::kDstDelayMix], 0.0f);  // effect destinations: engine-wide pass only
    EXPECT_FLOAT_EQ(voice[mod::kDstUniDetune], -25.0f);
    EXPECT_FLOAT_EQ(voice[mod::kDstRatioB], 2.0f);
    EXPECT_FLOAT_EQ(voice[mod::kDstPan], 0.0f);
    EXPECT_FLOAT_EQ(voice[0], 0.0f);

    // With the last argument true the effect destinations are included: 0.5 x 1 x 1 for the delay
    // mix.
    float global[mod::kNumDestinations] = {};
    ModMatrix::accumulate(g, src, global, true);
    EXPECT_FLOAT_EQ(global[mod::kDstDelayMix], 0.5f);
}

TEST(ModMatrixAccumulate, SourcesReadAreThoseOfUsableSlots) {
    using namespace mod;
    struct Row { int src, dst; bool global; bool read; };
    // A source counts as read only if its slot has a valid source and a valid destination that the
    // chosen pass serves. The rows include the first index past the end of each list, which must
    // be rejected like OFF.
    const Row rows[] = {
        {kSrcLfo1, kDstCutoff1, false, true},
        {kSrcLfo2, kDstReverbMix, false, false},  // effect destinations: engine-wide pass only
        {kSrcLfo2, kDstReverbMix, true, true},
        {kSrcLfo3, kDstOff, false, false},
        {kSrcLfo3, kNumDestinations, false, false},
        {kSrcOff, kDstPitch, false, false},
        {kNumSources, kDstPitch, false, false},
        {kSrcMacro4, kDstPan, false, true},
    };
    for (const Row& row : rows) {
        Globals g;
        g.mmSrc[5] = row.src;
        g.mmDst[5] = row.dst;
        g.mmAmt[5] = 0.5f;
        // The mask has one bit per source index. The shift happens only for rows that are read, so
        // OFF and the index past the end expect an empty mask.
        const unsigned want = row.read ? 1u << row.src : 0u;
        EXPECT_EQ(ModMatrix::sourcesRead(g, row.global), want) << row.src << " -> " << row.dst;
    }
}

// The routes made once per control block give the sums of the slot pass
// bit for bit, order of addition included, and read the same sources.
TEST(ModMatrixAccumulate, RoutesSumLikeTheSlots) {
    using namespace mod;
    Globals g;
    float src[kNumSources];
    // The sources run from -1.9 upwards through zero, so the curves meet both signs.
    for (int s = 0; s < kNumSources; ++s) src[s] = 0.37f * static_cast<float>(s) - 1.9f;
    src[kSrcMacro1] = 1.0e8f;
    src[kSrcMacro2] = 1.0f;
    src[kSrcMacro3] = -1.0e8f;
    // Three slots into one destination whose sum depends on their order,
    // each curve, skipped slots between, an effect destination and slots
    // outside the lists.
    const int rows[16][3] = {{kSrcMacro1, kDstPitch, 0}, {kSrcOff, kDstPitch, 0},   {kSrcMacro3, kDstPitch, 0},
                             {kSrcLfo1, 0, 0},            {kSrcMacro2, kDstPitch, 0}, {kSrcEnv2, kDstCutoff1, 1},
                             {kSrcLfo2, kDstCutoff1, 2},   {kSrcRandom, kDstCutoff1, 3}, {kSrcGate, kDstReverbMix, 0},
                             {40, kDstPan, 0},             {kSrcEnv3, 31, 1},            {kSrcKeytrack, kDstPan, 2},
                             {kSrcVelocity, kDstModFxRate, 3}, {kSrcLfo3, kDstUniDetune, 1}, {kSrcEnv1, kDstRatioB, 0},
                             {kSrcMacro4, kDstPan, 3}};
    // The amounts fall from 0.9 to -1.05 and turn negative at slot 7, so inverted routes are
    // covered too.
    for (int k = 0; k < 16; ++k) {
        g.mmSrc[k] = rows[k][0];
        g.mmDst[k] = rows[k][1];
        g.mmCurve[k] = rows[k][2];
        g.mmAmt[k] = 0.9f - 0.13f * static_cast<float>(k);
    }
    // The pitch scale is 12, so 1e8 x 0.5 x 12 = 6e8. In slot order the two large terms cancel and
    // 6 remains. Floats near 6e8 are 64 apart, so adding the 6 to a large term first would lose it
    // and the sum would be 0.
    g.mmAmt[0] = g.mmAmt[2] = g.mmAmt[4] = 0.5f;  // 6e8, then -6e8, then 6
    for (bool global : {false, true}) {
        float slots[kNumDestinations] = {}, routed[kNumDestinations] = {};
        ModMatrix::accumulate(g, src, slots, global);
        ModRoutes r;
        ModMatrix::routes(g, global, r);
        ModMatrix::accumulate(r, src, routed);
        // Comparing the bytes also tells -0 from +0, which an ordinary float comparison treats as
        // equal.
        for (int d = 0; d < kNumDestinations; ++d)
            EXPECT_EQ(std::memcmp(&slots[d], &routed[d], sizeof(float)), 0) << d << " global " << global;
        EXPECT_EQ(r.sourcesRead, ModMatrix::sourcesRead(g, global)) << global;
    }
}

// A pass that keeps its curved values between blocks sums like one that
// curves every value afresh, bit for bit: over blocks whose sources repeat,
// change or repeat a value another source had, while routes change their
// curve (square root to sine on the same input), their source or their
// destination; the destinations list each routed destination once.
TEST(ModMatrixAccumulate, KeptCurvedValuesSumLikeValuesCurvedEveryBlock) {
    using namespace mod;
    struct Block {
        int curveOf3;      // slot 3's curve
        int sourceOf5;     // slot 5's source
        float env2, lfo1;  // the sources that move
    };
    // Blocks 0 and 1 are alike, then only slot 3's curve changes: for the input 0.25 the square
    // root gives 0.5 and the sine 0.383, so a kept value must be tied to its curve as well as its
    // input. Block 4 moves slot 5 to a source with the same value as its old one. Blocks 5 and 6
    // swap the signs of two zeros, which compare equal but have different bits.
    const Block blocks[] = {{3, kSrcLfo1, 0.25f, -0.5f}, {3, kSrcLfo1, 0.25f, -0.5f}, {2, kSrcLfo1, 0.25f, -0.5f},
                            {2, kSrcLfo1, 0.3f, -0.5f},  {3, kSrcEnv2, 0.3f, 0.3f},   {3, kSrcEnv2, -0.0f, 0.0f},
                            {2, kSrcEnv2, 0.0f, -0.0f},  {3, kSrcLfo1, 0.7f, 0.7f},   {3, kSrcLfo1, 0.7f, 0.7f}};
    Globals g;
    const int slots[6][3] = {{kSrcEnv2, kDstCutoff1, 2}, {kSrcLfo1, kDstPan, 3},       {kSrcVelocity, kDstCutoff1, 3},
                             {kSrcEnv2, kDstMorphA, 3},  {kSrcRandom, kDstPitch, 1},   {kSrcLfo1, kDstPan, 2}};
    for (int k = 0; k < 6; ++k) {
        g.mmSrc[k] = slots[k][0];
        g.mmDst[k] = slots[k][1];
        g.mmCurve[k] = slots[k][2];
        g.mmAmt[k] = 0.8f - 0.3f * static_cast<float>(k);
    }
    // The memo lives outside the loop because it must carry values from block to block, while the
    // routes are made anew each time.
    ShapeMemo memo;
    int b = 0;
    for (const Block& block : blocks) {
        g.mmCurve[3] = block.curveOf3;
        g.mmSrc[5] = block.sourceOf5;
        // In block 6 slot 4 leaves pitch for morph A, which slot 3 already feeds. The destination
        // list shrinks from four entries to three, and the shared destination must still appear
        // once.
        g.mmDst[4] = b == 6 ? kDstMorphA : kDstPitch;
        float src[kNumSources] = {};
        src[kSrcEnv2] = block.env2;
        src[kSrcLfo1] = block.lfo1;
        src[kSrcVelocity] = 0.6f;
        src[kSrcRandom] = -0.4f;
        ModRoutes r;
        ModMatrix::routes(g, false, r);
        float fresh[kNumDestinations] = {}, kept[kNumDestinations] = {};
        ModMatrix::accumulate(r, src, fresh);
        ModMatrix::accumulate(r, src, kept, memo);
        for (int d = 0; d < kNumDestinations; ++d)
            EXPECT_EQ(std::memcmp(&fresh[d], &kept[d], sizeof(float)), 0) << "block " << b << " destination " << d;
        // The expected list takes the destinations in the order they first appear among the
        // routes, so the order of targets is checked as well as its content.
        std::vector<int> want;
        for (int k = 0; k < r.count; ++k)
            if (std::find(want.begin(), want.end(), r.dst[k]) == want.end()) want.push_back(r.dst[k]);
        EXPECT_EQ(std::vector<int>(r.targets, r.targets + r.targetCount), want) << "block " << b;
        ++b;
    }
}

TEST(ModMatrixAccumulate, ScaleTable) {
    // Indexed by destination number: for example, 1 to 3 scale by 12, 10 and 11 by 5, and 19 by
    // 100. Adding or moving a destination means changing this table.
    const float expected[31] = {0, 12, 12, 12, 1, 1, 1, 1, 1, 1, 5, 5, 1, 1, 1, 1,
                                3, 3, 3, 100, 1, 1, 1, 4, 4, 1, 1, 1, 1, 1, 1};
    Globals g;
    float src[mod::kNumSources] = {};
    src[mod::kSrcGate] = 1.0f;
    // With source and amount at 1 and the linear curve, the sum is the scale itself. Destination 0
    // is left out because it means OFF, and the engine-wide pass is used because the voice pass
    // would leave the effect destinations at zero.
    for (int d = 1; d < 31; ++d) {
        g.mmSrc[0] = mod::kSrcGate;
        g.mmDst[0] = d;
        g.mmAmt[0] = 1.0f;
        float out[31] = {};
        ModMatrix::accumulate(g, src, out, true);
        EXPECT_FLOAT_EQ(out[d], expected[d]) << d;
    }
}

TEST(AnalogDrift, RepeatsPerIndexDiffersBetweenIndicesAndStaysInRange) {
    // The limits of 10.5 cents and 0.16 octaves hold at the full amount of 1; the small extra
    // allowance covers rounding.
    const auto run = [](int index) {
        Analog a;
        a.prepare(96000.0, index);
        std::vector<float> out;
        for (int b = 0; b < 30000; ++b) {  // 10 s
            a.update(32, 1.0f);
            out.push_back(a.pitchCents);
            EXPECT_LE(std::fabs(a.pitchCents), 10.5f + 1e-3f);
            EXPECT_LE(std::fabs(a.cutoffOctaves), 0.16f + 1e-5f);
        }
        return out;
    };
    const auto a = run(3);
    // The index alone decides the course of the drift: equal indices repeat every value exactly,
    // while another index gives a different course.
    EXPECT_EQ(a, run(3));
    EXPECT_NE(a, run(4));

    // With an amount of 0 the outputs must be exactly zero, not merely small, so a sound without
    // drift stays in tune.
    Analog off;
    off.prepare(96000.0, 2);
    off.update(32, 0.0f);
    EXPECT_EQ(off.pitchCents, 0.0f);
    EXPECT_EQ(off.cutoffOctaves, 0.0f);
}

// Drift begins on its target, so the first blocks do not glide in from zero. The upper limits of
// the drawn ranges are exclusive, as the less-than checks show.
TEST(AnalogDrift, StartsSettledAtItsFirstTarget) {
    Analog a;
    a.prepare(48000.0, 5);
    EXPECT_EQ(a.pitchDrift, a.pitchTarget);
    EXPECT_EQ(a.cutoffDrift, a.cutoffTarget);
    EXPECT_GE(a.retargetIn, 2.0f);
    EXPECT_LT(a.retargetIn, 5.0f);
    EXPECT_GE(a.wobbleRate, 4.5f);
    EXPECT_LT(a.wobbleRate, 7.5f);
}

} // namespace

namespace {

TEST(ControlApprox, SineWithinOneMillionthOverItsRange) {
    double worst = 0.0;
    for (int i = -400000; i <= 400000; ++i) {
        // The range spans several turns on both sides of zero, so folding negative arguments and
        // arguments above one turn is tested too.
        const double t = i * 0.0000137;  // about -5.5 .. 5.5 turns
        worst = std::max(worst, std::fabs(approx::sinTurns(t) - std::sin(6.283185307179586 * t)));
        worst = std::max(worst, std::fabs(approx::cosTurns(t) - std::cos(6.283185307179586 * t)));
    }
    EXPECT_LT(worst, 1e-6);
    // NaN gives 0 rather than spreading into the sound. A double as large as 1e300 is a whole
    // number with no fraction of a turn left, so its sine is 0 as well.
    EXPECT_EQ(approx::sinTurns(std::nan("")), 0.0);
    EXPECT_EQ(approx::sinTurns(1e300), 0.0);
}

// The side-by-side form gives exactly the one-at-a-time values, for any
// count (odd counts take one value alone) and at the clamps and NaN.
TEST(ControlApprox, Exp2EachIsExp2BitForBit) {
    // The list straddles the clamps at -1000 and 1000 closely and includes both infinities.
    std::vector<double> args = {0.0, 1.0, -1.0, 0.5, -0.5, 3.0, 1e-300, -1e-300, 999.9999, 1000.0, 1000.5,
                                -999.9999, -1000.0, -1000.5, 1e9, -1e9, std::nan(""),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < 2000; ++i) args.push_back(-7.3 + i * 0.00731);  // keyToHz and cutoff ranges
    for (int i = 0; i < 2000; ++i) args.push_back(-999.0 + i * 0.9997);
    // Counts 1 to 5 cover a lone value, whole pairs and pairs with one left over. A tail shorter
    // than the count is passed over, but count 1 still reaches each argument.
    for (int count : {1, 2, 3, 4, 5}) {
        for (std::size_t start = 0; start + count <= args.size(); start += count) {
            // The results replace the arguments in x, so the expected value is computed from args
            // afterwards. The array size must be at least the largest count.
            double x[5];
            for (int k = 0; k < count; ++k) x[k] = args[start + k];
            approx::exp2Each(x, count);
            for (int k = 0; k < count; ++k) {
                const double want = approx::exp2(args[start + k]);
                ASSERT_EQ(std::memcmp(&x[k], &want, sizeof want), 0) << args[start + k] << " count " << count;
            }
        }
    }
}

TEST(ControlApprox, Exp2WithinOneMillionthRelativeOverItsRange) {
    double worst = 0.0;
    for (int i = -200000; i <= 200000; ++i) {
        const double x = i * 0.004999;  // -999.8 .. 999.8
        const double exact = std::exp2(x);
        // The error is divided by the exact value because results range from about 2^-1000 to
        // 2^1000, where one absolute limit would be meaningless.
        worst = std::max(worst, std::fabs(approx::exp2(x) - exact) / exact);
    }
    EXPECT_LT(worst, 1e-6);
    // Whole exponents must give exact powers of two, so that octave shifts add no error of their
    // own.
    EXPECT_EQ(approx::exp2(0.0), 1.0);
    EXPECT_EQ(approx::exp2(3.0), 8.0);
    EXPECT_EQ(approx::exp2(-2.0), 0.25);
    EXPECT_GT(approx::exp2(std::nan("")), 0.0);  // NaN counts as -1000
    // The argument is clamped to 1000, and 2^1000 is about 1.07e301, still within the range of a
    // double.
    EXPECT_TRUE(std::isfinite(approx::exp2(1e9)));
}

} // namespace
