// Preparing with a rate that is not a usable sample rate (NaN, infinite,
// zero, negative, absurdly high) takes the nearest supported rate, so every
// coefficient and buffer derived from it stays defined and the sound finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Arp.h"
#include "common/Driver.h"
#include "engine/FXRack.h"
#include "fx/FxTestUtil.h"
#include "engine/Synth.h"
#include "engine/models/String.h"

using namespace tarnwick;

namespace {

// One row of the table that every test here walks: the rate handed in, and the rate the object
// must report afterwards.
struct Case {
    double rate;
    double expected;
};

// NaN has no nearest rate, so its row pins it to the minimum. Infinity and 1e300 come down to the
// maximum, while zero and the negatives come up to the minimum. The 96000 row is the control: a
// usable rate has to pass through unchanged.
const Case kCases[] = {
    {std::numeric_limits<double>::quiet_NaN(), kMinSampleRate},
    {std::numeric_limits<double>::infinity(), kMaxSampleRate},
    {-std::numeric_limits<double>::infinity(), kMinSampleRate},
    {0.0, kMinSampleRate},
    {-48000.0, kMinSampleRate},
    {1e300, kMaxSampleRate},
    {96000.0, 96000.0},
};

// The plucked-string engine on oscillator A (its delay line is sized from
// the rate) with the modal engine on B.
Globals strings() {
    Globals g;
    g.oscA.engine = OscEngine::kString;
    g.oscA.level = 0.8f;
    g.oscB.engine = OscEngine::kModal;
    g.oscB.level = 0.5f;
    return g;
}

TEST(SampleRateGuard, EngineTakesTheNearestSupportedRateAndStaysFinite) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rate);
        auto s = std::make_unique<Synth>();
        s->globals = strings();
        s->sampleRate = c.rate;
        // The rate above is a plain field write. After resetVoices() both the synth and its voices
        // must hold the corrected value, so this call comes before the first note.
        s->resetVoices();
        EXPECT_EQ(s->sampleRate, c.expected);
        EXPECT_EQ(s->voicePool[0].sampleRate, c.expected);
        s->noteOn(60, 1.0f, 0);
        float peak = 0.0f;
        // Finiteness needs its own flag because std::max keeps the old peak when a sample is NaN,
        // so the peak alone would hide it.
        bool finite = true;
        for (int b = 0; b < 64; ++b) {
            // Fresh zeroed buffers for each block keep one block's samples out of the next block's
            // measurement.
            float l[32] = {}, r[32] = {};
            s->render(l, r, 32);
            for (int i = 0; i < 32; ++i) {
                finite = finite && std::isfinite(l[i]) && std::isfinite(r[i]);
                peak = std::max({peak, std::fabs(l[i]), std::fabs(r[i])});
            }
        }
        EXPECT_TRUE(finite);
        // Silence is finite too, so the note must also be heard within the 64 * 32 = 2048 frames
        // rendered.
        EXPECT_GT(peak, 1e-3f);
    }
}

TEST(SampleRateGuard, StringModelSizesItsLineFromTheNearestSupportedRate) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rate);
        model::String s;
        s.prepare(c.rate);
        EXPECT_EQ(s.sampleRate, c.expected);
        EXPECT_GE(s.line.size(), static_cast<std::size_t>(c.expected / 16.0));
        // A power of two shares no bits with the number below it: 96000 / 16 asks for at least
        // 6000 samples, and 8192 & 8191 is 0.
        EXPECT_EQ(s.line.size() & (s.line.size() - 1), 0u);
    }
}

TEST(SampleRateGuard, DriverAndArpeggiatorTakeTheNearestSupportedRate) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rate);
        auto s = std::make_unique<Synth>();
        headless::Driver d(*s);
        d.prepare(c.rate);
        EXPECT_EQ(d.hostRate(), c.expected);
        // The synth runs at twice the host rate, up to the maximum. A host already at
        // kMaxSampleRate therefore gives the synth that same rate, not double.
        EXPECT_EQ(s->sampleRate, std::min(2.0 * c.expected, kMaxSampleRate));
        Arp arp;
        arp.prepare(c.rate);
        EXPECT_EQ(arp.sampleRate, c.expected);
    }
}

TEST(SampleRateGuard, RackTakesTheNearestSupportedRateAndStaysFinite) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rate);
        auto rack = std::make_unique<FXRack>();
        rack->prepare(c.rate);
        EXPECT_EQ(rack->sampleRate, c.expected);
        FXRack::Params p = fxtest::everythingOn();
        p.dlyLp = 20000.0f;  // corners above the lowest rate's Nyquist frequency
        p.eqMidF = 8000.0f;
        rack->set(p);
        fxtest::Stereo x = fxtest::noise(4096, 0.5f);
        rack->process(x.left.data(), x.right.data(), static_cast<int>(x.size()));
        // Finite output is not enough by itself: wasReset must still be false after the block.
        EXPECT_FALSE(rack->wasReset);
        bool finite = true;
        for (std::size_t i = 0; i < x.size(); ++i) finite = finite && std::isfinite(x.left[i]) && std::isfinite(x.right[i]);
        EXPECT_TRUE(finite);
    }
}

} // namespace
