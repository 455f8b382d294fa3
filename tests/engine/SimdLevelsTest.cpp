// The vector widths of the block kernels: every width renders the same
// samples, and sounds of every engine render as they did before the kernels
// were widened (within -100 dB of their own level).
//
// The reference snapshots in data/EngineReference.txt were written by this
// test with SORVANE_WRITE_ENGINE_REFERENCE=<file> set; rewrite them only
// after checking a change against the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/Driver.h"
#include "engine/FXRack.h"
#include "engine/Headless.h"
#include "SimdLevels.h"
#include "engine/Synth.h"

using namespace tarnwick;
using sorvane::test::SimdCap;
using sorvane::test::simdLevels;

namespace {

// One setting per engine on oscillator A, with the other settings turned
// through the unison counts, B's engines, the filter types and routings,
// sub, noise, ring, drift and the effects.
ParamMap settingFor(int engine) {
    ParamMap map = headless::defaults();
    map["a_engine"] = static_cast<float>(engine);
    map["b_engine"] = static_cast<float>((engine * 7 + 3) % 20);
    map["a_unison"] = static_cast<float>(1 + engine % 7);
    map["b_unison"] = static_cast<float>(1 + (engine + 3) % 7);
    map["a_detune"] = 18.0f;
    map["a_morph"] = 0.05f * static_cast<float>(engine);
    map["b_level"] = 0.6f;
    map["f1_on"] = 1.0f;
    map["f1_type"] = static_cast<float>(engine % 8);
    map["f1_drive"] = engine % 3 == 0 ? 0.5f : 0.0f;
    map["f1_res"] = 0.6f;
    map["f2_on"] = engine % 2 == 0 ? 1.0f : 0.0f;
    map["f2_type"] = static_cast<float>((engine + 5) % 8);
    map["filter_routing"] = static_cast<float>(engine % 3);
    map["sub_level"] = engine % 4 == 1 ? 0.4f : 0.0f;
    map["noise_level"] = engine % 5 == 2 ? 0.2f : 0.0f;
    map["ring_level"] = engine % 6 == 4 ? 0.3f : 0.0f;
    map["analog"] = 0.5f;
    if (engine % 4 == 3) {
        map["fx_rev_on"] = 1.0f;
        map["fx_mod_on"] = 1.0f;
        map["fx_ott_on"] = 1.0f;
        map["fx_sat_on"] = 1.0f;
    }
    return map;
}

constexpr int kEngines = 20;
constexpr int kChunks = 1000;                       // 16 host samples each: a third of a second
constexpr int kSnapAt[] = {400, 9000, 17000, 31000}; // engine samples
constexpr int kSnap = 32;

// The whole render (left, then right) through the driver and the rack.
std::vector<float> render(int engine) {
    Globals g;
    FXRack::Params fx;
    headless::apply(settingFor(engine), g, fx, 120.0);
    auto synth = std::make_unique<Synth>();
    auto rack = std::make_unique<FXRack>();
    headless::Driver driver(*synth);
    driver.setSound(g, fx, 2.0f);
    driver.prepare(48000.0);
    rack->prepare(driver.engineRate());
    headless::DenormalGuard noDenormals;
    const int n = 2 * headless::Driver::kChunk;
    std::vector<float> out(2 * static_cast<size_t>(kChunks * n));
    float* left = out.data();
    float* right = out.data() + kChunks * n;
    for (int c = 0; c < kChunks; ++c) {
        if (c == 0)
            for (int key : {45, 52, 60, 64}) driver.noteOn(key, 100);
        if (c == 500) driver.noteOff(52);
        if (c == 700)
            for (int key : {45, 60, 64}) driver.noteOff(key);
        driver.renderChunk(left + c * n, right + c * n, headless::Driver::kChunk);
        rack->set(driver.effectParams());
        rack->process(left + c * n, right + c * n, n);
    }
    return out;
}

std::vector<float> snapshot(const std::vector<float>& r) {
    std::vector<float> s;
    const size_t half = r.size() / 2;
    for (size_t ch = 0; ch < 2; ++ch)
        for (int at : kSnapAt)
            for (int i = 0; i < kSnap; ++i) s.push_back(r[ch * half + static_cast<size_t>(at + i)]);
    return s;
}

} // namespace

TEST(SimdLevels, LimitCapsTheActiveLevelAtWhatTheMachineHas) {
    using simd::Level;
    {
        SimdCap cap(Level::Scalar);
        EXPECT_EQ(simd::active(), Level::Scalar);
    }
    EXPECT_EQ(simd::active(), simd::supported());
    {
        SimdCap cap(Level::Sse2);
        EXPECT_EQ(simd::active(), std::min(Level::Sse2, simd::supported()));
    }
}

TEST(SimdLevels, EveryLevelRendersTheSameSamples) {
    const auto levels = simdLevels();
    if (levels.size() < 2) GTEST_SKIP() << "one kernel width in this build on this machine";
    for (int engine = 0; engine < kEngines; ++engine) {
        std::vector<float> first;
        for (simd::Level level : levels) {
            SimdCap cap(level);
            const std::vector<float> r = render(engine);
            if (first.empty()) {
                first = r;
                continue;
            }
            size_t differ = 0;
            for (size_t i = 0; i < r.size(); ++i)
                if (!(r[i] == first[i])) ++differ;
            EXPECT_EQ(differ, 0u) << "engine " << engine << " at " << simd::name(level);
        }
    }
}

// The snapshots come from the vector kernels. A build without them (the
// scalar fallback, SORVANE_SCALAR) rounds differently in its sine and
// exponential and in the filters' feedback and lands within about -82 dB of
// them; it is held to -70 dB here, its own bits to the golden test's column.
#if TARNWICK_SSE2
constexpr float kReferenceTolerance = 1e-5f;
#else
constexpr float kReferenceTolerance = 3e-4f;
#endif

TEST(EngineReference, SoundsOfEveryEngineRenderWithinMinus100DbOfTheReference) {
    const char* write = std::getenv("SORVANE_WRITE_ENGINE_REFERENCE");
    if (write != nullptr) {
        std::ofstream out(write);
        out.precision(9);
        for (int engine = 0; engine < kEngines; ++engine) {
            out << engine;
            for (float v : snapshot(render(engine))) out << ' ' << v;
            out << '\n';
        }
        GTEST_SKIP() << "reference written to " << write;
    }
    std::ifstream in(std::string(SORVANE_SOURCE_DIR) + "/tests/engine/data/EngineReference.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        int engine = -1;
        s >> engine;
        std::vector<float> ref;
        for (float v; s >> v;) ref.push_back(v);
        const std::vector<float> r = render(engine);
        const std::vector<float> snap = snapshot(r);
        ASSERT_EQ(snap.size(), ref.size()) << "engine " << engine;
        float peak = 0.0f, worst = 0.0f;
        for (float v : r) peak = std::max(peak, std::fabs(v));
        for (size_t i = 0; i < snap.size(); ++i) worst = std::max(worst, std::fabs(snap[i] - ref[i]));
        EXPECT_GT(peak, 1e-3f) << "engine " << engine << " is silent";
        EXPECT_LE(worst, kReferenceTolerance * peak) << "engine " << engine;
        ++rows;
    }
    EXPECT_EQ(rows, kEngines);
}
