// Whole-engine rendering: control-block split, determinism, no allocation on
// the audio thread, finite output under extreme settings, global modulation,
// and the chunk driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "common/Driver.h"
#include "engine/Synth.h"

using namespace tarnwick;

namespace {

constexpr double kRate = 96000.0;

std::unique_ptr<Synth> synthWith(const Globals& g, double rate = kRate) {
    auto s = std::make_unique<Synth>();
    s->sampleRate = rate;
    s->globals = g;
    s->resetVoices();
    return s;
}

// A busy sound: both oscillators, unison, sub, noise, ring, both filters,
// analog drift, random-driven matrix slots and S&H LFOs.
Globals busy() {
    Globals g;
    g.oscA = OscParams{0, 0.4f, 1.0f, 0, 0.0f, 0.0f, 0.7f, 0.0f, 3, 20.0f, 0.8f, 0.8f, false};
    g.oscB = OscParams{8, 0.3f, 2.0f, 0, 7.0f, 3.0f, 0.5f, 0.2f, 2, 12.0f, 0.5f, 0.6f, false};
    g.subLevel = 0.3f;
    g.noiseLevel = 0.1f;
    g.noiseColor = 0.5f;
    g.ringLevel = 0.2f;
    g.filterRouting = 1;
    g.filt1 = FilterParams{true, 1, 2000.0f, 0.4f, 0.2f, 0.3f, 0.5f};
    g.filt2 = FilterParams{true, 2, 800.0f, 0.3f, 0.0f, 0.0f, 0.0f};
    g.analog = 1.0f;
    g.lfo1.shape = 5;
    g.lfo1.rate = 7.0f;
    g.lfo2.shape = 6;
    g.lfo2.rate = 3.0f;
    g.lfo2.mono = true;
    g.mmSrc[0] = 11; g.mmDst[0] = 10; g.mmAmt[0] = 0.3f;              // RANDOM -> CUTOFF 1
    g.mmSrc[1] = 4;  g.mmDst[1] = 4;  g.mmAmt[1] = 0.5f;              // LFO 1 -> MORPH A
    g.mmSrc[2] = 5;  g.mmDst[2] = 1;  g.mmAmt[2] = 0.02f;             // LFO 2 (mono) -> PITCH
    g.mmSrc[3] = 8;  g.mmDst[3] = 11; g.mmAmt[3] = 0.4f; g.mmCurve[3] = 3;  // AFTERTOUCH -> CUTOFF 2
    g.voices = 4;
    return g;
}

// A phrase with stealing, pedal, pressure and wheel; returns left then right.
std::vector<float> phrase(Synth& s) {
    constexpr int kBlocks = 400;
    std::vector<float> out(2 * kBlocks * 32, 0.0f);
    for (int b = 0; b < kBlocks; ++b) {
        if (b % 40 == 0) s.noteOn(48 + (b / 40) * 5 % 24, 0.5f + 0.05f * (b / 40), 0);
        if (b % 40 == 25) s.noteOff(48 + (b / 40) * 5 % 24, 0, true);
        if (b == 100) s.sustain(true);
        if (b == 250) s.sustain(false);
        if (b == 120) s.polyAftertouch(53, 0.8f);
        if (b == 130) s.globals.modWheel = 0.6f;
        float* l = out.data() + b * 32;
        float* r = out.data() + kBlocks * 32 + b * 32;
        s.render(l, r, b % 7 == 3 ? 17 : 32);
        if (b % 7 == 3) s.render(l + 17, r + 17, 15);
    }
    return out;
}

TEST(SynthRender, SeventySamplesRunControlBlocksOf32And32And6) {
    Globals g;
    g.analog = 1.0f;
    g.subLevel = 0.1f;
    auto s = synthWith(g);
    s->noteOn(60, 1.0f, 0);
    std::vector<float> l(70, 0.0f), r(70, 0.0f);
    s->render(l.data(), r.data(), 70);

    // Voice 0's drift has been updated once per control block; its state
    // matches a drift stepped by 32, 32 and 6 samples and no other split.
    const auto drifted = [](std::initializer_list<int> blocks) {
        Analog a;
        a.prepare(kRate, 0);
        for (int n : blocks) a.update(n, 1.0f);
        return a;
    };
    const Analog expected = drifted({32, 32, 6});
    const Voice& v = s->voicePool[0];
    EXPECT_EQ(v.drift.pitchDrift, expected.pitchDrift);
    EXPECT_EQ(v.drift.jitter, expected.jitter);
    EXPECT_EQ(v.drift.pitchCents, expected.pitchCents);
    const Analog other = drifted({32, 38});
    EXPECT_NE(v.drift.jitter, other.jitter);
}

TEST(SynthRender, RenderAddsIntoTheBuffersAndScalesThemByTheMasterGain) {
    Globals g;
    g.masterGain = 0.5f;
    auto s = synthWith(g);
    std::vector<float> l(40, 1.0f), r(40, -2.0f);
    s->render(l.data(), r.data(), 40);  // no voice sounds
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(l[i], 0.5f);
        EXPECT_EQ(r[i], -1.0f);
    }
    s->render(l.data(), r.data(), 0);
    EXPECT_EQ(l[0], 0.5f);
}

TEST(SynthRender, SameRenderTwiceAndAfterResetIsIdentical) {
    auto a = synthWith(busy());
    auto b = synthWith(busy());
    const std::vector<float> first = phrase(*a);
    const std::vector<float> second = phrase(*b);
    ASSERT_EQ(first, second);

    a->globals = busy();
    a->resetVoices();
    const std::vector<float> again = phrase(*a);
    EXPECT_EQ(first, again);

    double energy = 0.0;
    for (float x : first) energy += static_cast<double>(x) * x;
    EXPECT_GT(energy, 1.0);  // the phrase is not silent
}

// While the settings and the engine-wide modulation stay the same, voices
// keep what follows from them alone between blocks. A second engine whose
// settings and engine-wide modulation change every block in a way no voice
// reads (a macro that only moves the reverb mix) recomputes everything every
// block: both render the same samples bit for bit while the settings that
// voices keep change now and then under held, new, released and stolen
// notes.
TEST(SynthRender, SettingsKeptBetweenBlocksRenderLikeSettingsRemadeEveryBlock) {
    Globals g;
    g.oscA = OscParams{0, 0.3f, 1.0f, 0, 0.0f, 0.0f, 0.7f, 0.0f, 2, 12.0f, 0.7f, 0.8f, false};
    g.oscB = OscParams{1, 0.5f, 1.0f, 0, 7.0f, 0.0f, 0.5f, 0.0f, 2, 12.0f, 0.7f, 0.8f, false};
    g.filt1 = FilterParams{true, 1, 3000.0f, 0.3f, 0.0f, 0.3f, 0.3f};
    g.env1 = EnvParams{0.01f, 0.5f, 0.8f, 0.5f, 0.3f};
    g.env2 = EnvParams{0.01f, 0.8f, 0.4f, 0.5f, 0.0f};
    g.lfo1 = LfoParams{0, 3.0f, 0.2f, false, true};
    g.analog = 0.25f;
    g.voices = 4;
    g.mmSrc[0] = mod::kSrcMacro4;
    g.mmDst[0] = mod::kDstReverbMix;
    g.mmAmt[0] = 1.0f;
    auto kept = synthWith(g);
    auto remade = synthWith(g);
    constexpr int kBlocks = 240;
    for (int b = 0; b < kBlocks; ++b) {
        for (Synth* s : {kept.get(), remade.get()}) {
            Globals& h = s->globals;
            if (b % 30 == 0) s->noteOn(48 + (b / 30) * 7 % 24, 0.4f + 0.07f * static_cast<float>(b / 30), 0);
            if (b % 30 == 21) s->noteOff(48 + (b / 30) * 7 % 24, 0, false);
            if (b == 15) { h.subLevel = 0.4f; h.subWave = 2; }
            if (b == 35) { h.noiseLevel = 0.2f; h.noiseColor = 0.7f; }
            if (b == 55) h.ringLevel = 0.3f;
            if (b == 75) { h.filterRouting = 1; h.filt2 = FilterParams{true, 2, 900.0f, 0.4f, 0.5f, 0.2f, 0.0f}; }
            if (b == 95) h.filterMix = 0.8f;
            if (b == 115) h.env1.vel = 0.8f;
            if (b == 135) { h.lfo1.shape = 4; h.lfo1.rate = 9.0f; h.lfo1.fade = 0.0f; }
            if (b == 155) h.oscA.level = 0.4f;
            if (b == 175) h.filt1.res = 0.7f;
            if (b == 195) { h.filterRouting = 2; h.subOct = 2; }
            if (b == 215) h.env1.a = 0.2f;
        }
        remade->globals.macros[3] = static_cast<float>(b % 2);
        std::vector<float> l1(32, 0.0f), r1(32, 0.0f), l2(32, 0.0f), r2(32, 0.0f);
        kept->render(l1.data(), r1.data(), 32);
        remade->render(l2.data(), r2.data(), 32);
        for (int i = 0; i < 32; ++i) {
            ASSERT_EQ(l1[static_cast<size_t>(i)], l2[static_cast<size_t>(i)]) << "block " << b << " sample " << i;
            ASSERT_EQ(r1[static_cast<size_t>(i)], r2[static_cast<size_t>(i)]) << "block " << b << " sample " << i;
        }
    }
}

// The engine takes its voices' control passes step by step, all voices at
// each step, and their matrices several voices at once, route by route; every
// voice ends each block as its own update() would leave it.
// Copies of the voices taken before each control block are updated one by
// one with the same settings and engine-wide modulation, and both render the
// block alone: the same samples bit for bit, for held, new and released
// notes, with both filters, drift, unison and per-voice matrix routes (a
// sine curve among them) in play.
TEST(SynthRender, VoicesUpdatedStepByStepRenderLikeEachVoiceUpdatedAlone) {
    Globals g = busy();
    g.voices = 6;
    g.mmSrc[4] = mod::kSrcEnv2;
    g.mmDst[4] = mod::kDstPan;
    g.mmAmt[4] = -0.6f;
    g.mmCurve[4] = 3;
    g.mmSrc[5] = mod::kSrcLfo1;
    g.mmDst[5] = mod::kDstCutoff2;
    g.mmAmt[5] = 0.3f;
    g.mmCurve[5] = 2;
    auto s = synthWith(g);
    std::vector<Voice> copies(Synth::kVoices);
    int compared = 0;
    for (int b = 0; b < 90; ++b) {
        if (b % 15 == 0) s->noteOn(40 + 7 * (b / 15), 0.3f + 0.1f * static_cast<float>(b / 15), 0);
        if (b % 15 == 11) s->noteOff(40 + 7 * (b / 15), 0, false);
        if (b == 40) s->globals.pitchBend = 1.5f;
        const int n = b % 5 == 2 ? 19 : 32;
        std::copy(std::begin(s->voicePool), std::end(s->voicePool), copies.begin());
        s->controlUpdate(n);
        for (int k = 0; k < Synth::kVoices; ++k) {
            Voice& v = s->voicePool[k];
            Voice& alone = copies[static_cast<size_t>(k)];
            ASSERT_EQ(v.active, alone.active);
            if (!v.active) continue;
            alone.update(s->globals, s->globalMod, n);
            std::vector<float> l1(32, 0.0f), r1(32, 0.0f), l2(32, 0.0f), r2(32, 0.0f);
            v.renderAdd(l1.data(), r1.data(), n);
            alone.renderAdd(l2.data(), r2.data(), n);
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(l1[static_cast<size_t>(i)], l2[static_cast<size_t>(i)])
                    << "block " << b << " voice " << k << " sample " << i;
                ASSERT_EQ(r1[static_cast<size_t>(i)], r2[static_cast<size_t>(i)])
                    << "block " << b << " voice " << k << " sample " << i;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 200);  // several voices sound in most blocks
}

TEST(SynthRender, NoHeapAllocationOnTheAudioThreadAfterPrepare) {
    auto s = synthWith(busy());
    std::vector<float> l(64, 0.0f), r(64, 0.0f);
    // Warm-up so every lazily built table exists.
    s->noteOn(60, 1.0f, 0);
    s->render(l.data(), r.data(), 64);
    s->hardKill();

    sorvane::test::AllocGuard guard;
    for (int k = 0; k < 24; ++k) {
        s->noteOn(40 + k, 0.8f, k % 3);
        s->render(l.data(), r.data(), 64);
    }
    s->polyAftertouch(45, 0.5f);
    s->sustain(true);
    s->noteOff(41, 0, true);
    s->noteOff(42, 2, false);
    s->render(l.data(), r.data(), 64);
    s->sustain(false);
    s->globals.voiceMode = 2;
    s->noteOn(70, 1.0f, 0);
    s->noteOn(72, 1.0f, 0);
    s->noteOff(72, 0, true);
    s->render(l.data(), r.data(), 64);
    s->allNotesOff();
    s->render(l.data(), r.data(), 64);
    s->hardKill();
    s->resetVoices();  // same rate: may only clear
    s->noteOn(60, 1.0f, 0);
    s->render(l.data(), r.data(), 64);
    EXPECT_EQ(guard.count(), 0u);
}

TEST(SynthRender, DriverChunksDoNotAllocate) {
    auto s = std::make_unique<Synth>();
    headless::Driver d(*s);
    d.setSound(busy(), FXRack::Params{}, 2.0f);
    d.prepare(48000.0);
    std::vector<float> l(512, 0.0f), r(512, 0.0f);
    d.noteOn(60, 100);
    d.render(l.data(), r.data(), 256);

    sorvane::test::AllocGuard guard;
    d.noteOn(64, 90);
    d.controller(1, 100);
    d.pitchBend(-0.5f);
    d.channelPressure(64);
    d.polyPressure(64, 30);
    d.controller(64, 127);
    d.noteOff(64);
    d.render(l.data(), r.data(), 256);
    d.controller(121, 0);
    d.controller(123, 0);
    d.controller(120, 0);
    d.panic();
    d.render(l.data(), r.data(), 100);
    EXPECT_EQ(guard.count(), 0u);
}

// Every engine at unison 7 with resonance 1 and drive 1, every filter type
// and routing, all sixteen matrix slots at full amount: the output stays
// finite.
TEST(SynthRender, ExtremeSettingsStayFinite) {
    struct Row { int engine; int type1; int type2; int routing; };
    std::vector<Row> rows;
    for (int e = 0; e < 20; ++e) rows.push_back({e, e % 8, (e + 3) % 8, e % 3});
    for (int t = 0; t < 8; ++t)
        for (int routing = 0; routing < 3; ++routing) rows.push_back({(t * 3 + routing) % 20, t, 7 - t, routing});
    rows.push_back({0, 8, -1, 1});  // types outside the list

    for (const Row& row : rows) {
        Globals g;
        for (int k = 0; k < 2; ++k) {
            OscParams& o = g.osc(k);
            o.engine = row.engine;
            o.unison = 7;
            o.level = 1.0f;
            o.morph = 1.0f;
            o.detune = 100.0f;
            o.width = 1.0f;
            o.blend = 1.0f;
            o.ratio = 16.0f;
        }
        g.subLevel = 1.0f;
        g.subWave = 2;
        g.noiseLevel = 1.0f;
        g.noiseColor = 1.0f;
        g.ringLevel = 1.0f;
        g.filterRouting = row.routing;
        g.filt1 = FilterParams{true, row.type1, 20000.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        g.filt2 = FilterParams{true, row.type2, 20.0f, 1.0f, 1.0f, -1.0f, 1.0f};
        g.env2 = EnvParams{0.0f, 0.01f, 1.0f, 0.01f, 1.0f};
        g.analog = 1.0f;
        g.glide = 0.05f;
        g.voices = 16;
        for (int k = 0; k < 3; ++k) {
            g.lfo(k).shape = 2 * k;
            g.lfo(k).rate = 40.0f;
            g.lfo(k).mono = k == 1;
        }
        for (int k = 0; k < 16; ++k) {
            g.mmSrc[k] = 1 + k;                   // every source
            g.mmDst[k] = 1 + (k * 7 + row.engine) % 30;
            g.mmAmt[k] = (k % 2) ? -1.0f : 1.0f;
            g.mmCurve[k] = k % 4;
        }
        for (float& m : g.macros) m = 1.0f;
        auto s = synthWith(g);
        s->globals.modWheel = 1.0f;
        s->globals.pressure = 1.0f;
        s->globals.pitchBend = 24.0f;
        std::vector<float> l(32), r(32);
        long bad = 0;
        for (int b = 0; b < 150; ++b) {
            if (b % 10 == 0) s->noteOn(b % 20 == 0 ? 127 : 0 + b / 10, 1.0f, 0);
            if (b == 40) s->polyAftertouch(127, 1.0f);
            std::fill(l.begin(), l.end(), 0.0f);
            std::fill(r.begin(), r.end(), 0.0f);
            s->render(l.data(), r.data(), 32);
            for (int i = 0; i < 32; ++i) bad += !std::isfinite(l[i]) + !std::isfinite(r[i]);
        }
        EXPECT_EQ(bad, 0) << "engine " << row.engine << " types " << row.type1 << "/" << row.type2
                          << " routing " << row.routing;
    }
}

TEST(SynthRender, SlotsOutsideTheirListsAreSkipped) {
    Globals plain;
    plain.subLevel = 0.5f;
    plain.analog = 0.0f;
    auto ref = synthWith(plain);
    ref->noteOn(60, 1.0f, 0);
    std::vector<float> l0(320, 0.0f), r0(320, 0.0f);
    ref->render(l0.data(), r0.data(), 320);

    Globals g = plain;
    const int src[] = {17, -1, 99, 1, 1, 1, 0};
    const int dst[] = {1, 1, 8, 31, -2, 1000, 5};
    for (int k = 0; k < 7; ++k) {
        g.mmSrc[k] = src[k];
        g.mmDst[k] = dst[k];
        g.mmAmt[k] = 1.0f;
    }
    auto s = synthWith(g);
    s->globals.modWheel = 1.0f;
    s->noteOn(60, 1.0f, 0);
    std::vector<float> l(320, 0.0f), r(320, 0.0f);
    s->render(l.data(), r.data(), 320);
    EXPECT_EQ(l, l0);
    EXPECT_EQ(r, r0);
}

TEST(SynthRender, GlobalPassReachesEffectDestinationsAndTheVoicePassDoesNot) {
    Globals g;
    g.subLevel = 0.5f;
    g.mmSrc[0] = 13; g.mmDst[0] = 20; g.mmAmt[0] = 0.5f;   // MACRO 1 -> DELAY MIX
    g.mmSrc[1] = 1;  g.mmDst[1] = 21; g.mmAmt[1] = 1.0f;   // ENV 1 -> REVERB MIX: nothing
    g.mmSrc[2] = 9;  g.mmDst[2] = 10; g.mmAmt[2] = 0.5f;   // MOD WHEEL -> CUTOFF 1
    g.mmSrc[3] = 8;  g.mmDst[3] = 22; g.mmAmt[3] = 1.0f;   // AFTERTOUCH -> DRIVE
    g.macros[0] = 0.8f;
    auto s = synthWith(g);
    s->globals.modWheel = 1.0f;
    s->globals.pressure = 0.25f;
    s->noteOn(60, 1.0f, 0);
    float l[32] = {}, r[32] = {};
    s->render(l, r, 32);
    EXPECT_FLOAT_EQ(s->globalMod[20], 0.4f);
    EXPECT_FLOAT_EQ(s->globalMod[21], 0.0f);
    EXPECT_FLOAT_EQ(s->globalMod[10], 2.5f);
    EXPECT_FLOAT_EQ(s->globalMod[22], 0.25f);
}

// The engine-wide pass reads a mono LFO at its current phase, block after
// block; an LFO that is not mono gives it nothing.
TEST(SynthRender, GlobalPassReadsMonoLfosAtTheirPhase) {
    Globals g;
    g.subLevel = 0.5f;
    g.lfo1 = LfoParams{2, 3.0f, 0.0f, true, false};   // mono saw, 2 p - 1
    g.lfo2 = LfoParams{2, 5.0f, 0.0f, false, false};  // per voice
    g.mmSrc[0] = mod::kSrcLfo1; g.mmDst[0] = mod::kDstReverbMix; g.mmAmt[0] = 0.5f;
    g.mmSrc[1] = mod::kSrcLfo2; g.mmDst[1] = mod::kDstDelayMix; g.mmAmt[1] = 0.5f;
    auto s = synthWith(g);
    s->noteOn(60, 1.0f, 0);
    float l[32] = {}, r[32] = {};
    float low = 1.0f, high = -1.0f;
    for (int b = 0; b < 1500; ++b) {  // half a second: one and a half cycles
        s->render(l, r, 32);
        const float want = 0.5f * (2.0f * s->lfos[0].phase - 1.0f);
        ASSERT_NEAR(s->globalMod[mod::kDstReverbMix], want, 1e-6f) << "block " << b;
        ASSERT_EQ(s->globalMod[mod::kDstDelayMix], 0.0f) << "block " << b;
        low = std::min(low, s->globalMod[mod::kDstReverbMix]);
        high = std::max(high, s->globalMod[mod::kDstReverbMix]);
    }
    EXPECT_LT(low, -0.45f);
    EXPECT_GT(high, 0.45f);
}

// A matrix slot changed between blocks acts from the next block on, in the
// engine-wide pass and in the voices' pass, whether it adds a route,
// retargets one or takes it away.
TEST(SynthRender, MatrixChangesActFromTheNextBlock) {
    using namespace mod;
    Globals g;
    g.subLevel = 0.5f;
    g.macros[0] = 0.5f;
    auto s = synthWith(g);
    s->noteOn(60, 1.0f, 0);
    float l[32] = {}, r[32] = {};
    const Voice& v = s->voicePool[0];
    ASSERT_TRUE(v.active);
    struct Step {
        int src, dst;
        float reverb, panLeft, panRight;  // expected after the block
    };
    const float root2 = std::sqrt(2.0f);
    const Step steps[] = {
        {kSrcOff, kDstOff, 0.0f, 1.0f, 1.0f},                // no route: centre
        {kSrcGate, kDstPan, 0.0f, 0.0f, root2},              // the voices' pass: right
        {kSrcMacro1, kDstReverbMix, 0.5f, 1.0f, 1.0f},       // retargeted: engine-wide only
        {kSrcGate, kDstPan, 0.0f, 0.0f, root2},
        {kSrcOff, kDstPan, 0.0f, 1.0f, 1.0f},                // taken away
    };
    for (const Step& st : steps) {
        s->globals.mmSrc[3] = st.src;
        s->globals.mmDst[3] = st.dst;
        s->globals.mmAmt[3] = 1.0f;
        for (int b = 0; b < 3; ++b) {
            s->render(l, r, 32);
            EXPECT_FLOAT_EQ(s->globalMod[kDstReverbMix], st.reverb) << st.src << " -> " << st.dst << " block " << b;
            EXPECT_NEAR(v.panLeft, st.panLeft, 1e-6f) << st.src << " -> " << st.dst << " block " << b;
            EXPECT_NEAR(v.panRight, st.panRight, 1e-6f) << st.src << " -> " << st.dst << " block " << b;
        }
    }
}

TEST(SynthRender, MonoLfoRetriggersOnEveryAcceptedNoteOn) {
    Globals g;
    g.lfo1.mono = true;
    g.lfo1.retrig = true;
    g.lfo1.rate = 5.0f;
    auto s = synthWith(g);
    float l[32] = {}, r[32] = {};
    for (int b = 0; b < 100; ++b) s->render(l, r, 32);
    EXPECT_GT(s->lfos[0].phase, 0.0f);
    s->noteOn(200, 1.0f, 0);  // ignored: no retrigger
    EXPECT_GT(s->lfos[0].phase, 0.0f);
    s->noteOn(60, 1.0f, 0);
    EXPECT_EQ(s->lfos[0].phase, 0.0f);
    EXPECT_NEAR(s->lfos[1].phase, 100 * 32 / kRate, 1e-5);  // LFO 2 is not mono
}

TEST(SynthDriver, ChunksRewriteSettingsButKeepLiveControllers) {
    auto s = std::make_unique<Synth>();
    headless::Driver d(*s);
    Globals g;
    g.subLevel = 0.5f;
    g.masterGain = 0.25f;
    g.modWheel = 0.9f;  // a sound's copy of the live fields is never used
    g.pitchBend = 5.0f;
    d.setSound(g, FXRack::Params{}, 12.0f);
    d.prepare(48000.0);
    EXPECT_EQ(s->sampleRate, 96000.0);
    d.controller(1, 127);
    d.pitchBend(0.5f);
    d.channelPressure(127);
    d.controller(64, 100);
    std::vector<float> l(64), r(64);
    d.render(l.data(), r.data(), 20);
    EXPECT_FLOAT_EQ(s->globals.modWheel, 1.0f);
    EXPECT_FLOAT_EQ(s->globals.pitchBend, 6.0f);
    EXPECT_FLOAT_EQ(s->globals.pressure, 1.0f);
    EXPECT_TRUE(s->globals.sustain);
    EXPECT_TRUE(s->pedalDown);
    EXPECT_FLOAT_EQ(s->globals.masterGain, 0.25f);

    g.masterGain = 0.75f;
    d.setSound(g, FXRack::Params{}, 12.0f);
    d.render(l.data(), r.data(), 1);
    EXPECT_FLOAT_EQ(s->globals.masterGain, 0.75f);
    EXPECT_FLOAT_EQ(s->globals.modWheel, 1.0f);

    d.controller(121, 0);
    EXPECT_FALSE(s->pedalDown);
    EXPECT_FLOAT_EQ(s->globals.pitchBend, 0.0f);
    EXPECT_FLOAT_EQ(s->globals.modWheel, 0.0f);
}

TEST(SynthDriver, ChangingSoundResetsVoicesAndWritesTheLiveControllersBack) {
    auto s = std::make_unique<Synth>();
    headless::Driver d(*s);
    Globals g;
    g.subLevel = 0.5f;
    d.setSound(g, FXRack::Params{}, 2.0f);
    d.prepare(48000.0);
    d.noteOn(60, 100);
    d.controller(1, 127);
    d.channelPressure(127);
    d.pitchBend(-1.0f);
    std::vector<float> l(64), r(64);
    d.render(l.data(), r.data(), 32);
    ASSERT_TRUE(s->voicePool[0].active);

    Globals other = g;
    other.masterGain = 0.5f;
    d.changeSound(other, FXRack::Params{}, 12.0f);
    for (const Voice& v : s->voicePool) EXPECT_FALSE(v.active);
    EXPECT_FLOAT_EQ(s->globals.modWheel, 1.0f);
    EXPECT_FLOAT_EQ(s->globals.pressure, 1.0f);
    EXPECT_FLOAT_EQ(s->globals.pitchBend, -12.0f);  // the bend position in the new range
    EXPECT_FLOAT_EQ(s->globals.masterGain, 0.5f);
    EXPECT_FLOAT_EQ(s->lastNote, -1.0f);
}

TEST(SynthDriver, HostChunksOfSixteenAreEngineBlocksOfThirtyTwo) {
    Globals g;
    g.analog = 1.0f;
    g.subLevel = 0.1f;
    auto s = std::make_unique<Synth>();
    headless::Driver d(*s);
    d.setSound(g, FXRack::Params{}, 2.0f);
    d.prepare(48000.0);
    d.noteOn(60, 127);
    std::vector<float> l(80), r(80);
    d.render(l.data(), r.data(), 40);  // 16 + 16 + 8 host samples
    Analog a;
    a.prepare(96000.0, 0);
    for (int n : {32, 32, 16}) a.update(n, 1.0f);
    EXPECT_EQ(s->voicePool[0].drift.jitter, a.jitter);
    EXPECT_EQ(s->voicePool[0].drift.pitchDrift, a.pitchDrift);
}

TEST(SynthDriver, EffectOffsetsFollowTheGlobalModulation) {
    auto s = std::make_unique<Synth>();
    headless::Driver d(*s);
    Globals g;
    const int dst[6] = {20, 21, 22, 28, 29, 30};
    for (int k = 0; k < 6; ++k) {
        g.mmSrc[k] = 13 + (k % 4);
        g.mmDst[k] = dst[k];
        g.mmAmt[k] = 0.1f * static_cast<float>(k + 1);
    }
    g.macros[0] = g.macros[1] = g.macros[2] = g.macros[3] = 1.0f;
    FXRack::Params fx;
    fx.dlyMix = 0.3f;
    d.setSound(g, fx, 2.0f);
    d.prepare(48000.0);
    std::vector<float> l(32), r(32);
    d.renderChunk(l.data(), r.data(), 16);
    const FXRack::Params& p = d.effectParams();
    EXPECT_FLOAT_EQ(p.dlyMix, 0.3f);
    EXPECT_FLOAT_EQ(p.delayMixOffset, 0.1f);
    EXPECT_FLOAT_EQ(p.reverbMixOffset, 0.2f);
    EXPECT_FLOAT_EQ(p.driveOffset, 0.3f);
    EXPECT_FLOAT_EQ(p.modDepthOffset, 0.4f);
    EXPECT_FLOAT_EQ(p.modRateOffset, 0.5f);
    EXPECT_FLOAT_EQ(p.reverbSizeOffset, 0.6f);
}

} // namespace
