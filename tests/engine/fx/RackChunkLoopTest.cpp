// The rack driven after the voice engine chunk by chunk, as the instrument
// and the headless renderer run it: offsets from the global modulation, set,
// process, and recovery after a non-finite sample.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "common/Driver.h"
#include "engine/FXRack.h"
#include "FxTestUtil.h"
#include "engine/Synth.h"

using namespace tarnwick;

namespace {

constexpr double kHostRate = 48000.0;
constexpr int kChunk = headless::Driver::kChunk;

struct Chain {
    std::unique_ptr<Synth> synth = std::make_unique<Synth>();
    std::unique_ptr<FXRack> rack = std::make_unique<FXRack>();
    headless::Driver driver{*synth};
    int resets = 0;

    explicit Chain(const FXRack::Params& fx) {
        Globals g;
        g.oscA.level = 0.8f;
        driver.setSound(g, fx, 2.0f);
        driver.prepare(kHostRate);
        rack->prepare(driver.engineRate());
    }
    // One chunk; poison puts a NaN into the engine output before the rack.
    void chunk(float* l, float* r, bool poison = false) {
        driver.renderChunk(l, r, kChunk);
        if (poison) l[5] = std::numeric_limits<float>::quiet_NaN();
        rack->set(driver.effectParams());
        rack->process(l, r, 2 * kChunk);
        if (rack->wasReset) {
            ++resets;
            synth->hardKill();
            synth->resetVoices();
        }
    }
};

double chunkRms(const float* l, int n) {
    double a = 0.0;
    for (int i = 0; i < n; ++i) a += double(l[i]) * l[i];
    return std::sqrt(a / n);
}

} // namespace

TEST(RackChunkLoop, NonFiniteChunkIsSilencedAndTheChainRecovers) {
    FXRack::Params fx = fxtest::everythingOn();
    Chain c(fx);
    c.driver.noteOn(60, 100);
    std::vector<float> l(2 * kChunk), r(2 * kChunk);
    for (int i = 0; i < 300; ++i) c.chunk(l.data(), r.data());
    ASSERT_GT(chunkRms(l.data(), 2 * kChunk), 1e-3);

    c.chunk(l.data(), r.data(), true);
    EXPECT_EQ(c.resets, 1);
    for (int i = 0; i < 2 * kChunk; ++i) {
        ASSERT_EQ(l[i], 0.0f);
        ASSERT_EQ(r[i], 0.0f);
    }
    // The voices were silenced; the next chunk is normal (finite, no reset).
    c.chunk(l.data(), r.data());
    EXPECT_FALSE(c.rack->wasReset);
    for (int i = 0; i < 2 * kChunk; ++i) ASSERT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i]));

    // A new note sounds normally afterwards.
    c.driver.noteOn(64, 100);
    double energy = 0.0;
    for (int i = 0; i < 300; ++i) {
        c.chunk(l.data(), r.data());
        for (int k = 0; k < 2 * kChunk; ++k) {
            ASSERT_TRUE(std::isfinite(l[k]) && std::isfinite(r[k]));
            energy += double(l[k]) * l[k];
        }
    }
    EXPECT_EQ(c.resets, 1);
    EXPECT_GT(energy, 1e-2);
}

TEST(RackChunkLoop, GlobalModulationMovesTheEffectOffsets) {
    // Mod wheel -> DELAY MIX (20) and REVERB SIZE (30) through the matrix.
    FXRack::Params fx;
    fx.dlyOn = true;
    fx.dlyMix = 0.0f;
    fx.revOn = true;
    fx.revSize = 0.0f;
    Chain c(fx);
    Globals g;
    g.oscA.level = 0.8f;
    g.mmSrc[0] = 9; g.mmDst[0] = 20; g.mmAmt[0] = 1.0f;
    g.mmSrc[1] = 9; g.mmDst[1] = 30; g.mmAmt[1] = 1.0f;
    c.driver.setSound(g, fx, 2.0f);
    c.driver.controller(1, 127);
    std::vector<float> l(2 * kChunk), r(2 * kChunk);
    c.chunk(l.data(), r.data());
    EXPECT_NE(c.driver.effectParams().delayMixOffset, 0.0f);
    EXPECT_GT(c.rack->delay.mixTarget, 0.0f);
    EXPECT_GT(c.rack->plate.decay, 0.45f);
}

TEST(RackChunkLoop, ChainNeverAllocates) {
    Chain c(fxtest::everythingOn());
    std::vector<float> l(2 * kChunk), r(2 * kChunk);
    c.driver.noteOn(48, 90);
    c.chunk(l.data(), r.data());
    sorvane::test::AllocGuard guard;
    for (int i = 0; i < 200; ++i) c.chunk(l.data(), r.data(), i == 100);
    EXPECT_EQ(guard.count(), 0u);
    EXPECT_EQ(c.resets, 1);
}
