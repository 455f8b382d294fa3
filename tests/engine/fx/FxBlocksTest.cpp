/*
 * Checks small signal blocks: smoothing coefficients, a ring-buffer delay line, a soft clipper and
 * biquad filters. Expected values come from closed formulas, from short ramps that can be counted
 * by hand, or from a twin buffer driven one sample at a time. Delays count back from the newest
 * sample, so back(0) is the last write. Each test builds its own objects, so no state passes
 * between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/fx/FxCommon.h"

using namespace tarnwick::fx;

TEST(FxBlocks, TimeCoefficientAt96k) {
    // 10 ms at 96 kHz is 960 samples, hence the exponent.
    EXPECT_FLOAT_EQ(timeCoeff(0.010, 96000.0), 1.0f - std::exp(-1.0f / 960.0f));
}

TEST(FxBlocks, FrequencyCoefficientMatchesOnePoleLaw) {
    EXPECT_NEAR(freqCoeff(1000.0f, 48000.0), 1.0 - std::exp(-2.0 * M_PI * 1000.0 / 48000.0), 1e-6);
}

TEST(FxBlocks, CapacityBelowFiveBecomesFour) {
    // The extra 1e-9 s is about 0.00005 of a sample and keeps rounding from leaving the product
    // just under a whole number. For the 5-sample case it gives 5.00005, and the expected 5 rules
    // out rounding up.
    EXPECT_EQ(RingBuffer::capacityFor(3.0 / 48000.0 + 1e-9, 48000.0), 4);
    EXPECT_EQ(RingBuffer::capacityFor(0.0, 48000.0), 4);
    EXPECT_EQ(RingBuffer::capacityFor(5.0 / 48000.0 + 1e-9, 48000.0), 5);
    EXPECT_EQ(RingBuffer::capacityFor(0.06, 48000.0), 2880);
}

TEST(FxBlocks, PartlyFilledBufferReadsZeroBeyondItsWrites) {
    RingBuffer rb;
    rb.allocate(8);
    rb.write(1.0f); rb.write(2.0f); rb.write(3.0f);
    EXPECT_EQ(rb.back(0), 3.0f);
    EXPECT_EQ(rb.back(2), 1.0f);
    // Three of eight slots are written, so index 3 is the first past the fill, 7 the last within
    // capacity and 100 beyond it.
    EXPECT_EQ(rb.back(3), 0.0f);
    EXPECT_EQ(rb.back(7), 0.0f);
    EXPECT_EQ(rb.back(100), 0.0f);
}

TEST(FxBlocks, WrapsAndEmptyingHidesOldValues) {
    RingBuffer rb;
    rb.allocate(4);
    // Six writes into four slots overwrite 1 and 2 and leave 3 to 6.
    for (int i = 1; i <= 6; ++i) rb.write(static_cast<float>(i));
    EXPECT_EQ(rb.back(0), 6.0f);
    EXPECT_EQ(rb.back(3), 3.0f);
    EXPECT_EQ(rb.back(4), 0.0f);  // beyond capacity
    rb.empty();
    EXPECT_EQ(rb.back(0), 0.0f);
    rb.write(9.0f);
    EXPECT_EQ(rb.back(0), 9.0f);
    EXPECT_EQ(rb.back(1), 0.0f);
}

TEST(FxBlocks, InterpolatedTapClampsItsDelay) {
    RingBuffer rb;
    rb.allocate(8);
    for (int i = 1; i <= 8; ++i) rb.write(static_cast<float>(i));  // back(j) = 8 - j
    EXPECT_FLOAT_EQ(rb.tap(0.2f), 7.0f);       // read at 1
    // Halfway between back(2) = 6 and back(3) = 5.
    EXPECT_FLOAT_EQ(rb.tap(2.5f), 5.5f);
    EXPECT_FLOAT_EQ(rb.tap(100.0f), 2.0f);     // read at capacity - 2 = 6
    // NaN must land on the lower limit of 1, as negative infinity does, so the read index stays
    // inside the buffer.
    EXPECT_FLOAT_EQ(rb.tap(std::numeric_limits<float>::quiet_NaN()), 7.0f);
    EXPECT_FLOAT_EQ(rb.tap(-std::numeric_limits<float>::infinity()), 7.0f);
    EXPECT_FLOAT_EQ(rb.tap(std::numeric_limits<float>::infinity()), 2.0f);
}

TEST(FxBlocks, UnallocatedBufferIsSilentAndSafe) {
    RingBuffer rb;
    rb.write(1.0f);
    EXPECT_EQ(rb.back(0), 0.0f);
    EXPECT_EQ(rb.tap(3.0f), 0.0f);
}

TEST(FxBlocks, SoftClipCurvePoints) {
    EXPECT_FLOAT_EQ(softClip(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(softClip(-3.0f), -1.0f);
    EXPECT_FLOAT_EQ(softClip(0.0f), 0.0f);
    // The points fit x(27 + x²) / (27 + 9x²), which is 1 at x = 3 and about 1.0307 at 4.97. An
    // input of 100 gives that same value, so the output tops out slightly above 1.
    EXPECT_NEAR(softClip(4.97f), 1.0307f, 1e-4);
    EXPECT_FLOAT_EQ(softClip(100.0f), softClip(4.97f));
    EXPECT_FLOAT_EQ(softClip(-100.0f), -softClip(4.97f));
}

TEST(FxBlocks, ButterworthPairSumsFlat) {
    // Two Butterworth stages in series form a Linkwitz-Riley split whose low
    // and high halves sum to an allpass: magnitude one at every frequency.
    const double sr = 48000.0;
    for (double hz : {50.0, 120.0, 1000.0, 8000.0}) {
        Biquad lp1, lp2, hp1, hp2;
        // Each stage needs its own filter state, so the second is copied from the first before any
        // sample runs through it.
        lp1.lowPass(120.0f, 0.70710678f, sr); lp2 = lp1;
        hp1.highPass(120.0f, 0.70710678f, sr); hp2 = hp1;
        double c = 0.0, s = 0.0;
        const int n = 48000;
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(std::sin(2.0 * M_PI * hz * i / sr));
            const float y = lp2.process(lp1.process(x)) + hp2.process(hp1.process(x));
            // The first half second is left out so the filters can settle. The remaining 24000
            // samples hold whole cycles of each test tone, 25 of them at 50 Hz, so the correlation
            // is not skewed by a partial cycle.
            if (i >= n / 2) {
                c += y * std::cos(2.0 * M_PI * hz * i / sr);
                s += y * std::sin(2.0 * M_PI * hz * i / sr);
            }
        }
        EXPECT_NEAR(2.0 * std::sqrt(c * c + s * s) / (n / 2), 1.0, 0.01) << hz;
    }
}

TEST(FxBlocks, BlockAccessMatchesSampleBySampleAccess) {
    // Runs that cross the buffer's end from every starting point; a twin
    // buffer takes the same samples one at a time.
    for (int start = 13; start < 45; start += 3) {
        RingBuffer block, single;
        block.allocate(13);
        single.allocate(13);
        // At least 13 writes are needed for full() to hold. The 0.25 keeps the first sample from
        // being zero, which would look like an unwritten slot.
        for (int i = 0; i < start; ++i) {
            block.write(static_cast<float>(i) + 0.25f);
            single.write(static_cast<float>(i) + 0.25f);
        }
        ASSERT_TRUE(block.full());
        for (int j = 0; j < 13; ++j) {
            EXPECT_EQ(block.backFull(j), single.back(j)) << start << " " << j;
            // readForward starts j samples back and moves toward the newest, so at most j + 1
            // samples exist to read.
            for (int count = 1; count <= j + 1; ++count) {
                float out[16];
                block.readForward(j, out, count);
                for (int k = 0; k < count; ++k) EXPECT_EQ(out[k], single.back(j - k)) << start << " " << j << " " << k;
            }
        }
        // tapAhead(d, ahead) now is tap(d) after `ahead` more writes.
        const float ds[] = {5.25f, 7.0f, 10.5f, 11.0f, 40.0f};
        // Filled before the block buffer takes any of the run. The -1 marks a delay too short to
        // look that far ahead, and cannot be mistaken for a reading because the stored samples are
        // all positive here.
        float ahead[5][6];
        for (int a = 0; a < 6; ++a)
            for (int k = 0; k < 5; ++k) ahead[k][a] = block.tapWhole(ds[k]) >= a ? block.tapAhead(ds[k], a) : -1.0f;
        const float run[7] = {-1.0f, -2.0f, -3.0f, -4.0f, -5.0f, -6.0f, -7.0f};
        // On pass a the twin has taken exactly a samples of the run, which is the state
        // tapAhead(d, a) predicted.
        for (int a = 0; a < 6; ++a) {
            for (int k = 0; k < 5; ++k) {
                if (ahead[k][a] != -1.0f) {
                    EXPECT_EQ(ahead[k][a], single.tap(ds[k])) << start << " " << a << " " << k;
                }
            }
            single.write(run[a]);
        }
        single.write(run[6]);
        block.writeBlock(run, 7);
        EXPECT_EQ(block.fillCount(), single.fillCount());
        for (int j = 0; j < 13; ++j) EXPECT_EQ(block.back(j), single.back(j)) << start << " " << j;
    }
}

TEST(FxBlocks, BlockWritesCountTowardTheFill) {
    RingBuffer rb;
    rb.allocate(10);
    const float v[6] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    rb.writeBlock(v, 6);
    EXPECT_EQ(rb.fillCount(), 6);
    EXPECT_FALSE(rb.full());
    EXPECT_EQ(rb.back(0), 6.0f);
    EXPECT_EQ(rb.back(5), 1.0f);
    EXPECT_EQ(rb.back(6), 0.0f);
    // Twelve samples into ten slots drop the first block's 1 and 2, so the oldest left is 3.
    rb.writeBlock(v, 6);
    EXPECT_EQ(rb.fillCount(), 10);
    EXPECT_TRUE(rb.full());
    EXPECT_EQ(rb.back(9), 3.0f);
}
