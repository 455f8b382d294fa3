#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/FXRack.h"
#include "FxTestUtil.h"

using tarnwick::FXRack;
using tarnwick::ModFX;
using namespace fxtest;

namespace {
FXRack::Params modOnly(int type, float mix = 1.0f) {
    FXRack::Params p;
    p.modOn = true; p.modType = type; p.modMix = mix;
    p.modRate = 0.5f; p.modDepth = 1.0f; p.modFb = 0.5f;
    return p;
}

struct RateCase { float setting; float offset; float hz; };
} // namespace

TEST(ModFX, RateLaw) {
    const RateCase cases[] = {
        {0.0f, 0.0f, 0.05f}, {1.0f, 0.0f, 8.0f}, {0.35f, 0.0f, 0.2948f},
        {0.5f, 0.0f, 0.6325f}, {0.8f, 0.5f, 8.0f}, {0.2f, -0.7f, 0.05f}, {0.25f, 0.25f, 0.6325f},
    };
    for (const RateCase& c : cases) {
        FXRack rack;
        rack.prepare(48000.0);
        FXRack::Params p = modOnly(0);
        p.modRate = c.setting;
        p.modRateOffset = c.offset;
        rack.set(p);
        EXPECT_NEAR(rack.modFx.rate, c.hz, 1e-3f) << c.setting << " + " << c.offset;
    }
}

TEST(ModFX, SetClampsAndScales) {
    FXRack rack;
    rack.prepare(48000.0);
    FXRack::Params p = modOnly(2);
    p.modDepth = 0.7f; p.modDepthOffset = 0.6f; p.modFb = 2.0f; p.modMix = -1.0f;
    rack.set(p);
    EXPECT_EQ(rack.modFx.depth, 1.0f);
    EXPECT_FLOAT_EQ(rack.modFx.feedback, 0.85f);
    EXPECT_EQ(rack.modFx.mixTarget, 0.0f);
    p.modOn = false; p.modMix = 1.0f;
    rack.set(p);
    EXPECT_EQ(rack.modFx.mixTarget, 0.0f);
}

TEST(ModFX, AtMixZeroOutputEqualsInputWhileLinesRun) {
    for (int type = 0; type < 4; ++type) {
        FXRack rack;
        rack.prepare(48000.0);
        Stereo in = noise(9600, 0.5f);
        Stereo out = in;
        run(rack, modOnly(type, 0.0f), out);
        EXPECT_EQ(out.left, in.left) << type;
        EXPECT_EQ(out.right, in.right) << type;
        if (type < 3) {
            EXPECT_GT(rack.modFx.leftLine.fillCount(), 0) << type;
        }
    }
}

TEST(ModFX, EnsembleWithOnlyRightInputGivesTheSameSignalOnBothSides) {
    FXRack rack;
    rack.prepare(48000.0);
    Stereo s = noise(9600, 0.5f);
    std::fill(s.left.begin(), s.left.end(), 0.0f);
    run(rack, modOnly(1), s);
    double energy = 0.0;
    for (std::size_t i = 4800; i < s.size(); ++i) {
        ASSERT_NEAR(s.left[i], s.right[i], 1e-4f) << i;   // the mix rests a few ulps below 1
        energy += s.left[i] * s.left[i];
    }
    EXPECT_GT(energy, 1.0);
}

TEST(ModFX, ChorusAndFlangerModulateTheRightHalfACycleLater) {
    // Rate 8 Hz: the right channel's delay sweep trails the left one by half a
    // period (3000 samples at 48 kHz); the phaser sweeps both channels alike.
    const double sr = 48000.0;
    for (int type : {0, 2, 3}) {
        FXRack rack;
        rack.prepare(sr);
        FXRack::Params p = modOnly(type);
        p.modRate = 1.0f;
        p.modFb = 0.0f;
        Stereo s = sine(48000, 200.0, sr, 0.3f);
        run(rack, p, s);
        const std::size_t base = 24000;
        double same = 0.0, shifted = 0.0;
        for (std::size_t i = base; i < base + 12000; ++i) {
            same = std::max(same, double(std::fabs(s.left[i] - s.right[i])));
        }
        if (type == 3) {
            EXPECT_LT(same, 1e-6) << type;
        } else {
            EXPECT_GT(same, 0.01) << type;
            // A second rack whose LFO runs half a period ahead: its left output
            // must equal the first rack's right output.
            FXRack a, b;
            a.prepare(sr); b.prepare(sr);
            Stereo x = sine(48000, 200.0, sr, 0.3f);
            Stereo la = x;
            run(a, p, la);
            // Rack b starts its LFO half a cycle earlier by running 3000 silent samples.
            Stereo pre(3000);
            run(b, p, pre);
            Stereo lb = x;
            run(b, p, lb);
            // Ignore the first 0.1 s (mix fade).
            for (std::size_t i = 4800; i < 48000; ++i)
                shifted = std::max(shifted, double(std::fabs(la.right[i] - lb.left[i])));
            EXPECT_LT(shifted, 2e-3) << type;
        }
    }
}

TEST(ModFX, FlangerFeedbackAndPhaserStayBoundedAtMaximum) {
    for (int type : {2, 3}) {
        FXRack rack;
        rack.prepare(48000.0);
        FXRack::Params p = modOnly(type);
        p.modFb = 1.0f;
        p.modDepth = 1.0f;
        Stereo s = noise(48000, 0.9f);
        run(rack, p, s);
        EXPECT_TRUE(allFinite(s));
        EXPECT_FALSE(rack.wasReset);
    }
}

TEST(ModFX, TypeChangeFadesOutSwitchesAndFadesIn) {
    const double sr = 48000.0;
    ModFX m;
    m.prepare(sr);
    m.set(true, 0, 0.5f, 1.0f, 0.0f, 1.0f);
    Stereo in = sine(24000, 220.0, sr, 0.5f);
    Stereo out = in;
    m.process(out.left.data(), out.right.data(), 4800);
    m.set(true, 2, 0.5f, 1.0f, 0.8f, 1.0f);  // CHORUS -> FLANGER
    int switchAt = -1;
    for (int i = 4800; i < 24000; ++i) {
        const int before = m.type;
        m.process(&out.left[i], &out.right[i], 1);
        if (before != m.type) {
            switchAt = i;
            EXPECT_LT(std::fabs(out.left[i] - in.left[i]), 0.002f);
            EXPECT_EQ(m.leftLine.fillCount(), 1);  // emptied, then this sample written
        }
    }
    ASSERT_GT(switchAt, 0);
    EXPECT_NEAR((switchAt - 4800) / sr, 6.9 * 0.010, 0.004);
    EXPECT_NEAR(m.mix, 1.0f, 1e-3f);
    EXPECT_EQ(m.type, 2);
}

TEST(ModFX, UnknownTypePassesTheInput) {
    ModFX m;
    m.prepare(48000.0);
    m.set(true, 9, 0.5f, 1.0f, 0.0f, 1.0f);
    Stereo in = noise(4800, 0.5f);
    Stereo out = in;
    m.process(out.left.data(), out.right.data(), 4800);
    for (std::size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(out.left[i], in.left[i], 1e-6f);
}

// The ensemble over runs of samples (the writes of a run first once its
// lines are full) gives what it gives one sample at a time, bit for bit:
// runs of many lengths, before and after the lines fill, slow and fast
// modulation at full depth.
TEST(ModFX, EnsembleRunsMatchOneSampleAtATime) {
    const int lengths[] = {32, 17, 1, 32, 5, 32, 31, 8, 32, 2};
    for (float rate : {0.3f, 1.0f}) {
        ModFX runs, single;
        for (ModFX* m : {&runs, &single}) {
            m->prepare(96000.0);
            m->set(true, 1, rate, 1.0f, 0.0f, 0.7f);
        }
        Stereo a = noise(16000, 0.5f, 77u);
        Stereo b = a;
        for (std::size_t i = 0; i < b.size(); ++i) single.process(&b.left[i], &b.right[i], 1);
        std::size_t pos = 0;
        for (int k = 0; pos < a.size(); ++k) {
            const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(lengths[k % 10]), a.size() - pos));
            runs.process(&a.left[pos], &a.right[pos], n);
            pos += static_cast<std::size_t>(n);
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(std::memcmp(&a.left[i], &b.left[i], sizeof(float)), 0) << "rate " << rate << " sample " << i;
            ASSERT_EQ(std::memcmp(&a.right[i], &b.right[i], sizeof(float)), 0) << "rate " << rate << " sample " << i;
        }
    }
}
