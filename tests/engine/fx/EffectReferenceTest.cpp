// The modulation effect, the delay and the reverb give the samples of their
// one-sample-at-a-time form (EffectReference.h), bit for bit, over every
// type, settings swept and changed while they run (on and off, fades, type
// switches, delay glides), any block size, and several rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EffectReference.h"
#include "engine/fx/Delay.h"
#include "engine/fx/ModFX.h"
#include "engine/fx/Plate.h"

namespace {

// A xorshift generator, so a seed gives the same run on every platform and a reported failure can
// be replayed.
struct Random {
    // Must not start at zero: the shifts and exclusive-ors would then return zero for ever.
    std::uint32_t x;
    std::uint32_t next() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    // Keeps 24 bits, which a float holds exactly, so the result runs from 0 to just below 1 and
    // never rounds up to 1.
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    template <typename T, std::size_t N>
    T pick(const T (&list)[N]) { return list[below(static_cast<int>(N))]; }
};

// Input: noise at several levels, with stretches of exact silence and of
// negative zeros, so that a sign of zero that differs shows.
void fill(Random& r, std::vector<float>& left, std::vector<float>& right) {
    // One kind for the whole segment; 3 and 4 both fall to the default, so two segments in five on
    // average carry noise on both sides.
    const int kind = r.below(5);
    for (std::size_t i = 0; i < left.size(); ++i) {
        switch (kind) {
        case 0: left[i] = right[i] = 0.0f; break;
        case 1: left[i] = -0.0f; right[i] = 0.0f; break;
        case 2: left[i] = 0.9f * (2.0f * r.unit() - 1.0f); right[i] = -0.0f; break;
        default:
            left[i] = 0.5f * (2.0f * r.unit() - 1.0f);
            right[i] = 0.5f * (2.0f * r.unit() - 1.0f);
            break;
        }
    }
}

// Runs both forms over segments of new settings and compares every sample.
// setBoth(r) hands both the same random settings.
template <typename Real, typename Reference, typename SetBoth>
void compare(const char* name, double rate, std::uint32_t seed, int segments, SetBoth setBoth) {
    auto real = std::make_unique<Real>();
    auto reference = std::make_unique<Reference>();
    // Prepared once, so tails, fades and glides run on from one segment into the next.
    real->prepare(rate);
    reference->prepare(rate);
    Random r{seed};
    std::size_t position = 0;
    for (int s = 0; s < segments; ++s) {
        setBoth(r, *real, *reference);
        // From 64 samples to just under 80 ms more. Many segments end before a fade of about 69 ms
        // is over, so new settings also arrive in the middle of a type change.
        const int length = 64 + r.below(static_cast<int>(rate * 0.08));
        std::vector<float> left(static_cast<std::size_t>(length)), right(left.size());
        fill(r, left, right);
        // Copied before processing, because both forms overwrite their input.
        std::vector<float> refLeft = left, refRight = right;
        int done = 0;
        while (done < length) {
            // Sizes on both sides of 32 and up to 257, so runs are cut at uneven places. The last
            // block is shortened to fit the segment.
            const int sizes[] = {1, 2, 3, 5, 16, 31, 32, 33, 64, 100, 257};
            const int block = std::min(r.pick(sizes), length - done);
            real->process(left.data() + done, right.data() + done, block);
            reference->process(refLeft.data() + done, refRight.data() + done, block);
            done += block;
        }
        for (int i = 0; i < length; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Compares bits because == takes 0.0 and -0.0 as equal and finds a NaN different from
            // itself.
            if (std::memcmp(&left[k], &refLeft[k], sizeof(float)) != 0
                || std::memcmp(&right[k], &refRight[k], sizeof(float)) != 0) {
                // Leaves this call at the first difference, as later samples would mostly repeat
                // it; the remaining seeds and rates still run. The position counts from prepare.
                FAIL() << name << " at " << rate << " Hz, seed " << seed << ": sample " << position + k
                       << " (segment " << s << ") gives " << left[k] << ", " << right[k] << " against "
                       << refLeft[k] << ", " << refRight[k];
            }
        }
        position += left.size();
    }
}

const double kRates[] = {96000.0, 88200.0, 44100.0, 16000.0};

} // namespace

TEST(EffectReference, DelayMatchesOneSampleAtATime) {
    for (double rate : kRates)
        for (std::uint32_t seed : {1u, 2u, 3u})
            compare<tarnwick::Delay, fxref::Delay>("delay", rate, seed, 60, [](Random& r, auto& a, auto& b) {
                const bool on = r.below(4) != 0;
                // The shortest, 0.4 ms, is 6.4 samples at 16 kHz, far less than most blocks, so
                // feedback written in a block is read again within it. The longest nearly fills
                // the 2.1 s lines.
                const float times[] = {0.01f, 0.0004f, 0.05f, 0.25f, 1.3f, 2.0f};
                const float feedbacks[] = {0.0f, 0.5f, 0.95f};
                const float highs[] = {10.0f, 200.0f, 2000.0f};
                const float lows[] = {500.0f, 5000.0f, 20000.0f};
                const float mixes[] = {0.0f, 0.3f, 1.0f};
                // Declarators are evaluated from left to right, so the draws have a fixed order.
                // As arguments of a single call they would not.
                const float t = r.pick(times), fb = r.pick(feedbacks), hp = r.pick(highs), lp = r.pick(lows),
                            mix = r.pick(mixes);
                const bool ping = r.below(2) != 0;
                a.set(on, t, fb, ping, hp, lp, mix);
                b.set(on, t, fb, ping, hp, lp, mix);
            });
}

TEST(EffectReference, ModulationEffectMatchesOneSampleAtATime) {
    for (double rate : kRates)
        for (std::uint32_t seed : {4u, 5u, 6u})
            compare<tarnwick::ModFX, fxref::ModFX>("modulation", rate, seed, 60, [](Random& r, auto& a, auto& b) {
                // The last two match no type and have to pass the signal through; the real types
                // appear twice, so they make up eight picks in ten.
                const int types[] = {0, 1, 2, 3, 0, 1, 2, 3, 4, -1};
                const float rates[] = {0.0f, 0.35f, 1.0f};
                const float depths[] = {0.0f, 0.5f, 1.0f};
                const float feedbacks[] = {0.0f, 0.7f, 1.0f};
                const float mixes[] = {0.0f, 0.5f, 1.0f};
                const bool on = r.below(4) != 0;
                const int type = r.pick(types);
                const float rt = r.pick(rates), depth = r.pick(depths), fb = r.pick(feedbacks), mix = r.pick(mixes);
                a.set(on, type, rt, depth, fb, mix);
                b.set(on, type, rt, depth, fb, mix);
            });
}

TEST(EffectReference, ReverbMatchesOneSampleAtATime) {
    for (double rate : kRates)
        for (std::uint32_t seed : {7u, 8u, 9u})
            compare<tarnwick::Plate, fxref::Plate>("reverb", rate, seed, 60, [](Random& r, auto& a, auto& b) {
                const float sizes[] = {0.0f, 0.5f, 1.0f};
                const float damps[] = {0.0f, 0.4f, 1.0f};
                // Zero becomes the minimum of one sample, and 200 ms is the upper limit.
                const float pres[] = {0.0f, 3.0f, 50.0f, 200.0f};
                const float mixes[] = {0.0f, 0.3f, 1.0f};
                // Zero is listed twice so that shimmer is off half the time. From full level it
                // takes about 0.36 s to fade below the cut-off, so several segments may pass
                // before the shifter stops.
                const float shimmers[] = {0.0f, 0.0f, 0.5f, 1.0f};
                const bool on = r.below(4) != 0;
                const int type = r.below(3), pitch = r.below(3);
                const float size = r.pick(sizes), damp = r.pick(damps), pre = r.pick(pres), mix = r.pick(mixes),
                            shimmer = r.pick(shimmers);
                a.set(on, type, size, damp, pre, mix, shimmer, pitch);
                b.set(on, type, size, damp, pre, mix, shimmer, pitch);
            });
}
