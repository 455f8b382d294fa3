/*
 * Checks the waveform capture by pushing generated stereo blocks with time stamps into it and
 * examining the frames that snapshots return. Feeder keeps the clock: it counts the samples
 * pushed, turns the count into microseconds for each block's stamp, and supplies the time most
 * snapshots are asked for, so results don't depend on real time. A capture has to be prepared
 * before its blocks count. The cases cover triggering, silence, stale or lost audio, slot cutting,
 * bad input and the start of a new history.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "instrument/WaveformCapture.h"

using halvorin::WaveformCapture;
using halvorin::WaveformFrame;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Feeds blocks of a signal with time stamps that follow the samples.
struct Feeder {
    WaveformCapture& capture;
    double rate;
    std::uint64_t sample = 0;
    std::uint64_t startMicros = 1000000;

    template <typename Signal>
    void push(int blockSize, int blocks, Signal signal) {
        std::vector<float> left(static_cast<std::size_t>(blockSize)), right(left.size());
        for (int b = 0; b < blocks; ++b) {
            for (int i = 0; i < blockSize; ++i) {
                const auto [l, r] = signal(sample + static_cast<std::uint64_t>(i));
                left[static_cast<std::size_t>(i)] = l;
                right[static_cast<std::size_t>(i)] = r;
            }
            // The count moves on before the push, so a block carries the time of its end: the
            // first 256 samples at 48 kHz are stamped 1000000 + 5333.
            sample += static_cast<std::uint64_t>(blockSize);
            capture.push(left.data(), right.data(), static_cast<std::uint64_t>(blockSize), now());
        }
    }
    // Worked out from the total count, so cutting off to whole microseconds does not add up over
    // the blocks.
    std::uint64_t now() const { return startMicros + static_cast<std::uint64_t>(sample / rate * 1e6); }
};

// Ready to take blocks. Without the prepare call a push is ignored, as the unprepared capture in
// NonFiniteSamplesAreZeroAndBadRatesAre48k shows.
std::unique_ptr<WaveformCapture> preparedCapture(double rate) {
    auto capture = std::make_unique<WaveformCapture>();
    capture->prepare(rate);
    return capture;
}

auto sine(double rate, double hz, float amplitude) {
    // Captures by copy because the lambda outlives the arguments. The phase comes from the
    // absolute sample number, so the wave runs on across blocks and separate push calls without a
    // jump.
    return [=](std::uint64_t n) {
        const float v = amplitude * static_cast<float>(std::sin(2.0 * kPi * hz * static_cast<double>(n) / rate));
        return std::pair<float, float>{v, v};
    };
}

} // namespace

TEST(WaveformCapture, SineTriggersAtItsLevelAndStandsStill) {
    const struct {
        double rate;
        double hz;
    } cases[] = {{48000.0, 1000.0}, {44100.0, 1000.0}, {48000.0, 220.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        auto capture = preparedCapture(c.rate);
        Feeder feed{*capture, c.rate};
        feed.push(256, 20, sine(c.rate, c.hz, 0.5f));
        const WaveformFrame first = capture->snapshot(feed.now());
        EXPECT_TRUE(first.playing);
        EXPECT_TRUE(first.triggered);
        EXPECT_NEAR(first.peak, 0.5, 0.002);
        EXPECT_NEAR(first.level, 0.5 / std::sqrt(2.0), 0.003);
        EXPECT_NEAR(first.left[0], 0.0f, 0.05f);
        EXPECT_GT(first.left[3], first.left[0]);  // rising
        EXPECT_EQ(first.sampleRate, c.rate);

        // Seven blocks are 1792 samples, or 37.33 periods of 1 kHz at 48 kHz. Unaligned, the
        // second frame would sit a third of a period away, so the match below needs both frames to
        // start at the same point of the wave.
        feed.push(256, 7, sine(c.rate, c.hz, 0.5f));
        const WaveformFrame second = capture->snapshot(feed.now());
        ASSERT_TRUE(second.triggered);
        for (int i = 0; i < WaveformFrame::kPoints; i += 37)
            EXPECT_NEAR(second.left[i], first.left[i], 0.02f) << i;
    }
}

TEST(WaveformCapture, RightOnlySignalTriggersOnTheRight) {
    auto capture = preparedCapture(48000.0);
    Feeder feed{*capture, 48000.0};
    feed.push(256, 20, [](std::uint64_t n) {
        return std::pair<float, float>{0.0f, 0.4f * static_cast<float>(std::sin(2.0 * kPi * 500.0 * n / 48000.0))};
    });
    const WaveformFrame frame = capture->snapshot(feed.now());
    EXPECT_TRUE(frame.triggered);
    EXPECT_NEAR(frame.right[0], 0.0f, 0.05f);
    EXPECT_EQ(frame.left[100], 0.0f);
}

TEST(WaveformCapture, SilenceStalenessAndGapsReportNoSignal) {
    const struct {
        const char* name;
        int pushGapMicros;   // time without blocks before the snapshot
        bool fillRingFirst;  // a burst the consumer never drained in time
        bool silent;
    } cases[] = {
        {"silence", 0, false, true},
        {"no audio for 150 ms", 150000, false, false},
        {"samples lost while the ring was full", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto capture = preparedCapture(48000.0);
        Feeder feed{*capture, 48000.0};
        if (c.fillRingFirst) {
            feed.push(256, 80, sine(48000.0, 1000.0, 0.5f));  // 64 slots fill, 16 blocks are dropped
        } else {
            std::function<std::pair<float, float>(std::uint64_t)> signal = sine(48000.0, 1000.0, 0.5f);
            if (c.silent)
                signal = [](std::uint64_t) { return std::pair<float, float>{0.0f, 0.0f}; };
            feed.push(256, 20, signal);
        }
        // The gap is added to the snapshot's time only. The other two cases ask at the very stamp
        // of the last block pushed, so age can't be what silences them.
        const WaveformFrame frame = capture->snapshot(feed.now() + static_cast<std::uint64_t>(c.pushGapMicros));
        EXPECT_FALSE(frame.playing);
        EXPECT_FALSE(frame.triggered);
        for (int i = 0; i < WaveformFrame::kPoints; i += 50)
            EXPECT_EQ(frame.left[i], 0.0f);
        // Audio that follows starts a new history and plays again.
        feed.push(256, 20, sine(48000.0, 1000.0, 0.5f));
        EXPECT_TRUE(capture->snapshot(feed.now()).playing);
    }
}

TEST(WaveformCapture, BlocksAreCutIntoSlotsOf256) {
    const struct {
        int samples;
        std::uint64_t sequence;
    } cases[] = {{1024, 4}, {100, 1}, {0, 0}, {300, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        auto capture = preparedCapture(48000.0);
        // Holds at least one sample so that data() points at real storage for the empty push too.
        // The expected counts round up: 300 samples take two slots, 256 and 44.
        std::vector<float> data(static_cast<std::size_t>(std::max(c.samples, 1)), 0.25f);
        capture->push(data.data(), data.data(), static_cast<std::uint64_t>(c.samples), 5000000);
        EXPECT_EQ(capture->snapshot(5000000).sequence, c.sequence);
    }
}

TEST(WaveformCapture, NonFiniteSamplesAreZeroAndBadRatesAre48k) {
    auto capture = preparedCapture(0.0);
    Feeder feed{*capture, 48000.0};
    feed.push(256, 20, [](std::uint64_t n) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float v = 0.3f * static_cast<float>(std::sin(2.0 * kPi * 700.0 * n / 48000.0));
        // Every third left sample is NaN while the right stays finite. A single NaN let through
        // would turn any sum over the samples, and so the level, into NaN.
        return std::pair<float, float>{n % 3 == 0 ? nan : v, v};
    });
    const WaveformFrame frame = capture->snapshot(feed.now());
    EXPECT_EQ(frame.sampleRate, 48000.0);
    EXPECT_TRUE(frame.playing);
    EXPECT_TRUE(std::isfinite(frame.level));
    for (float v : frame.left)
        EXPECT_TRUE(std::isfinite(v));

    WaveformCapture unprepared;
    std::vector<float> data(256, 0.5f);
    unprepared.push(data.data(), data.data(), 256, 1000);
    EXPECT_EQ(unprepared.snapshot(1000).sequence, 0u);
}

TEST(WaveformCapture, PrepareStartsANewHistory) {
    auto capture = preparedCapture(48000.0);
    Feeder feed{*capture, 48000.0};
    feed.push(256, 20, sine(48000.0, 1000.0, 0.5f));
    capture->prepare(44100.0);
    // Asked at the time of the last block, so the audio is not stale and only the prepare call
    // explains why nothing plays.
    const WaveformFrame frame = capture->snapshot(feed.now());
    EXPECT_FALSE(frame.playing);  // the older generation's blocks are ignored
    EXPECT_EQ(frame.sampleRate, 44100.0);
    capture->stop();
    // Carries the clock on from 1106666 at the new rate, so the stamps don't run backwards and
    // stop() alone keeps these blocks from playing.
    Feeder after{*capture, 44100.0, 0, feed.now()};
    after.push(256, 20, sine(44100.0, 1000.0, 0.5f));
    EXPECT_FALSE(capture->snapshot(after.now()).playing);
}
