// Voice behaviour measured on rendered audio: envelope timing, pitch of the
// oscillators and the sub, noise level, routing gains, pan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "SimdLevels.h"
#include "engine/Synth.h"

using namespace tarnwick;

namespace {

constexpr double kRate = 96000.0;

struct Stereo {
    std::vector<float> l, r;
};

// A synth at 96 kHz with analog drift off and the given sound.
std::unique_ptr<Synth> synthWith(const Globals& g) {
    auto s = std::make_unique<Synth>();
    s->sampleRate = kRate;
    s->globals = g;
    s->resetVoices();
    return s;
}

// Renders n samples of each channel (left, then right, in one vector) in
// blocks whose lengths cycle through the given list.
template <std::size_t N>
std::vector<float> renderInBlocks(Synth& s, int n, const int (&lengths)[N]) {
    std::vector<float> out(2 * static_cast<std::size_t>(n), 0.0f);
    int pos = 0;
    for (std::size_t k = 0; pos < n; ++k) {
        const int m = std::min(lengths[k % N], n - pos);
        s.render(out.data() + pos, out.data() + n + pos, m);
        pos += m;
    }
    return out;
}

// Plain sound: both oscillators silent, no drift.
Globals quiet() {
    Globals g;
    g.analog = 0.0f;
    g.oscA.level = 0.0f;
    g.oscB.level = 0.0f;
    g.env1 = EnvParams{0.001f, 0.3f, 1.0f, 0.2f, 0.0f};
    return g;
}

// Renders total samples; the note starts at 0 and is released at offAt
// (never when negative).
Stereo play(Synth& s, int key, int total, int offAt = -1) {
    Stereo out{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
    s.noteOn(key, 1.0f, 0);
    int pos = 0;
    while (pos < total) {
        int end = std::min(total, pos + 32);
        if (offAt > pos && offAt < end) end = offAt;
        if (pos == offAt) s.noteOff(key, 0, true);
        s.render(out.l.data() + pos, out.r.data() + pos, end - pos);
        pos = end;
    }
    return out;
}

// Frequency from interpolated rising zero crossings after skip samples.
double measureHz(const std::vector<float>& x, int skip) {
    double first = -1.0, last = -1.0;
    int count = 0;
    for (std::size_t i = static_cast<std::size_t>(skip) + 1; i < x.size(); ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
            const double t = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0.0) first = t;
            last = t;
            ++count;
        }
    }
    if (count < 2) return 0.0;
    return (count - 1) * kRate / (last - first);
}

double keyHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

TEST(VoiceEnvelope, AttackReachesFullLevelNearPoint977OfTheAttackTime) {
    for (float a : {0.05f, 0.2f}) {
        Globals g = quiet();
        g.subLevel = 1.0f;  // 1760 Hz sine from key 105
        g.env1 = EnvParams{a, 0.4f, 0.5f, 0.2f, 0.0f};
        auto s = synthWith(g);
        const Stereo out = play(*s, 105, static_cast<int>(1.5 * a * kRate));
        std::size_t peakAt = 0;
        for (std::size_t i = 0; i < out.l.size(); ++i)
            if (std::fabs(out.l[i]) > std::fabs(out.l[peakAt])) peakAt = i;
        const double t = static_cast<double>(peakAt) / kRate;
        EXPECT_NEAR(t / a, 0.977, 0.01) << "attack " << a;
    }
}

TEST(VoiceEnvelope, VoiceGoesIdleAboutTwoPointThreeReleaseTimesAfterRelease) {
    for (float r : {0.1f, 0.4f}) {
        Globals g = quiet();
        g.subLevel = 1.0f;
        g.env1 = EnvParams{0.001f, 0.1f, 1.0f, r, 0.0f};
        auto s = synthWith(g);
        const int offAt = static_cast<int>(0.05 * kRate);
        const Stereo out = play(*s, 105, offAt + static_cast<int>(3.0 * r * kRate), offAt);
        int lastSound = 0;
        for (int i = 0; i < static_cast<int>(out.l.size()); ++i)
            if (out.l[i] != 0.0f) lastSound = i;
        const double t = (lastSound - offAt) / kRate;
        EXPECT_NEAR(t / r, 2.303, 0.02) << "release " << r;
        EXPECT_FALSE(s->voicePool[0].active);
    }
}

TEST(VoiceEnvelope, SustainIsClampedToZeroToOne) {
    struct Row { float s; float expected; };
    for (const Row row : {Row{1.2f, 1.0f}, Row{-0.1f, 0.0f}, Row{0.5f, 0.5f}}) {
        Envelope e;
        e.prepare(kRate);
        e.refresh(EnvParams{0.001f, 0.01f, row.s, 0.1f, 0.0f});
        e.stage = 1;
        for (int i = 0; i < static_cast<int>(kRate); ++i) e.step();
        EXPECT_NEAR(e.level, row.expected, 1e-4) << row.s;
        EXPECT_EQ(e.stage, 2);
    }
}

// The voice steps its envelopes several samples at a time; their levels and
// stages follow the one-sample step through attack, decay and release (to
// within the rounding that a long run of one-sample steps collects).
TEST(VoiceEnvelope, BlockSteppingFollowsTheSampleStep) {
    struct Row { EnvParams e1, e2, e3; int releaseBlock; int blockSize; };
    const Row rows[] = {
        {{0.005f, 0.05f, 0.5f, 0.03f, 0.0f}, {0.0f, 0.01f, 0.0f, 0.01f, 0.0f}, {0.2f, 1.0f, 1.0f, 2.0f, 0.0f}, 120, 32},
        {{0.0f, 0.0f, 0.3f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.7f, 0.5f, 0.0f}, {0.02f, 0.2f, -0.5f, 0.05f, 0.0f}, 40, 27},
        {{2.0f, 8.0f, 0.1f, 30.0f, 0.0f}, {0.001f, 0.3f, 1.5f, 0.001f, 0.0f}, {0.01f, 0.02f, 0.02f, 0.3f, 0.0f}, 300, 13},
    };
    for (const Row& row : rows) {
        Globals g = quiet();
        g.env1 = row.e1;
        g.env2 = row.e2;
        g.env3 = row.e3;
        Voice v;
        v.prepare(kRate, 0);
        v.noteOn(g, 60, 1.0f, -1.0f, 0);
        Envelope ref[3];
        for (int k = 0; k < 3; ++k) {
            ref[k].prepare(kRate);
            ref[k].refresh(g.env(k));
            ref[k].stage = 1;
        }
        const float zeros[31] = {};
        std::vector<float> l(32), r(32);
        for (int b = 0; b < 600; ++b) {
            if (b == row.releaseBlock) {
                v.release();
                for (Envelope& e : ref) e.release();
            }
            if (!v.active) {  // envelope 1 has finished; the others stop with the voice
                EXPECT_EQ(ref[0].stage, 0);
                break;
            }
            v.update(g, zeros, row.blockSize);
            v.renderAdd(l.data(), r.data(), row.blockSize);
            for (int k = 0; k < 3; ++k) {
                for (int i = 0; i < row.blockSize; ++i) ref[k].step();
                ASSERT_EQ(v.envs[k].stage, ref[k].stage) << "envelope " << k << " block " << b;
                ASSERT_NEAR(v.envs[k].level, ref[k].level, 1e-6f + 1e-4f * ref[k].level)
                    << "envelope " << k << " block " << b;
            }
        }
    }
}

TEST(VoiceEnvelope, OnlyEnvelopeOneKeepsTheVoiceAlive) {
    Globals g = quiet();
    g.subLevel = 1.0f;
    g.env1 = EnvParams{0.001f, 0.1f, 1.0f, 0.01f, 0.0f};
    g.env2 = EnvParams{0.001f, 0.1f, 1.0f, 5.0f, 0.0f};
    auto s = synthWith(g);
    play(*s, 60, static_cast<int>(0.2 * kRate), static_cast<int>(0.01 * kRate));
    EXPECT_FALSE(s->voicePool[0].active);
    EXPECT_GT(s->voicePool[0].envs[1].level, 0.5f);
}

// Pitch through the whole voice (octave, coarse, fine and key) for the
// engines that give a pure sine at morph 0.
TEST(VoicePitch, SineEnginesWithinATenthOfAPercent) {
    for (int engine : {0, 8, 19}) {
        for (int key : {21, 69, 108}) {
            Globals g = quiet();
            g.oscA.engine = engine;
            g.oscA.level = 0.8f;
            g.oscA.morph = 0.0f;
            auto s = synthWith(g);
            const int seconds = key < 40 ? 1 : 0;
            const Stereo out = play(*s, key, static_cast<int>((0.2 + seconds) * kRate));
            const double hz = measureHz(out.l, 960);
            EXPECT_NEAR(hz / keyHz(key), 1.0, 0.001) << "engine " << engine << " key " << key;
        }
    }
}

TEST(VoicePitch, OctaveCoarseFineAndBendMoveOscillatorA) {
    Globals g = quiet();
    g.oscA.level = 0.8f;
    g.oscA.octave = -1;
    g.oscA.coarse = 7.0f;
    g.oscA.fine = 50.0f;
    g.pitchBend = 2.0f;
    auto s = synthWith(g);
    s->globals.pitchBend = 2.0f;  // reset cleared the live field
    const Stereo out = play(*s, 69, static_cast<int>(0.3 * kRate));
    const double expected = 440.0 * std::pow(2.0, (-12.0 + 7.0 + 0.5 + 2.0) / 12.0);
    EXPECT_NEAR(measureHz(out.l, 960) / expected, 1.0, 0.001);
}

TEST(VoiceSub, MinusTwoOctaveSquareAtKey69Is110Hz) {
    Globals g = quiet();
    g.subLevel = 1.0f;
    g.subWave = 2;
    g.subOct = 2;
    auto s = synthWith(g);
    const Stereo out = play(*s, 69, static_cast<int>(0.3 * kRate));
    EXPECT_NEAR(measureHz(out.l, 960) / 110.0, 1.0, 0.001);
    // Band-limited: the level's top harmonic stays below 0.45 of the rate.
    const Voice& v = s->voicePool[0];
    EXPECT_LE((1024 >> v.subMip) * v.subIncrement, 0.45f);
    EXPECT_GT((1024 >> (v.subMip - 1)) * v.subIncrement, 0.45f);
}

TEST(VoiceNoise, WhiteAtColourZeroHasHalfAmplitude) {
    Globals g = quiet();
    g.noiseLevel = 1.0f;
    g.noiseColor = 0.0f;
    auto s = synthWith(g);
    const Stereo out = play(*s, 60, static_cast<int>(0.5 * kRate));
    double sum = 0.0, peak = 0.0;
    const int skip = 960;
    for (std::size_t i = skip; i < out.l.size(); ++i) {
        sum += static_cast<double>(out.l[i]) * out.l[i];
        peak = std::max(peak, static_cast<double>(std::fabs(out.l[i])));
    }
    const double rms = std::sqrt(sum / static_cast<double>(out.l.size() - skip));
    // 0.5 x uniform(-1, 1), times the serial mono gain and the centre pan.
    const double gain = 0.7071 * 0.5;
    EXPECT_NEAR(rms / gain, 0.5 / std::sqrt(3.0), 0.01);
    EXPECT_LE(peak / gain, 0.5 + 1e-4);
}

// The sources after the oscillators (ring, sub, pink-tinted noise) and the
// filters' inputs of every routing come out bit for bit alike at every
// kernel width, over blocks of lengths around the vector widths.
TEST(VoiceSources, EveryKernelWidthMixesTheSourcesAlike) {
    struct Row { int routing; float ring, sub, noise, colour; int unisonA, unisonB; };
    // The last four have both oscillators on three to seven sub-voices:
    // there the sub and noise are stepped with the oscillators in AVX2.
    const Row rows[] = {{0, 0.3f, 0.4f, 0.3f, 0.6f, 2, 2}, {1, 0.0f, 0.4f, 0.2f, 0.9f, 1, 2},
                        {2, 0.5f, 0.0f, 0.3f, 0.4f, 5, 2}, {9, 0.2f, 0.5f, 0.0f, 0.0f, 2, 2},
                        {0, 0.3f, 0.4f, 0.3f, 0.6f, 7, 7}, {1, 0.0f, 0.4f, 0.0f, 0.0f, 3, 6},
                        {2, 0.5f, 0.0f, 0.3f, 0.8f, 5, 4}, {1, 0.2f, 0.5f, 0.2f, 1.0f, 6, 3}};
    const int lengths[] = {32, 8, 7, 24, 13, 1, 32, 16, 31, 32, 5, 32};
    for (const Row& row : rows) {
        Globals g = quiet();
        g.oscA = OscParams{0, 0.3f, 0.7f, 0, 0.0f, 0.0f, 0.7f, 0.0f, row.unisonA, 12.0f, 0.7f, 0.8f, false};
        g.oscB = OscParams{3, 0.6f, 0.6f, 0, 7.0f, 0.0f, 0.5f, 0.0f, row.unisonB, 9.0f, 0.6f, 0.8f, false};
        g.filterRouting = row.routing;
        g.filterMix = 0.3f;
        g.ringLevel = row.ring;
        g.subLevel = row.sub;
        g.subWave = 2;
        g.noiseLevel = row.noise;
        g.noiseColor = row.colour;
        std::vector<float> first;
        for (simd::Level level : sorvane::test::simdLevels()) {
            sorvane::test::SimdCap cap(level);
            auto s = synthWith(g);
            s->noteOn(57, 0.9f, 0);
            const std::vector<float> out = renderInBlocks(*s, 3000, lengths);
            if (first.empty()) {
                first = out;
                continue;
            }
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(std::memcmp(&out[i], &first[i], sizeof(float)), 0)
                    << out[i] << " vs " << first[i] << " routing " << row.routing << " sample " << i << " at "
                    << simd::name(level);
        }
    }
}

// With the oscillators silent and the filters off, a voice playing the sub
// and the pink-tinted noise together gives the sum of the same voice playing
// each alone (the sub's phases and the noise's poles are stepped in one loop
// when both play, in their own loops otherwise, or beside the oscillators'
// phases), over block lengths that leave partial vectors, at every kernel
// width.
TEST(VoiceSources, SubAndNoiseTogetherAreTheSumOfEachAlone) {
    struct Row { float sub, noise, colour; int subWave, key, unisonA, unisonB; };
    // Oscillators of one or two sub-voices, then of three to seven (where
    // the sub and noise are stepped with the oscillators in AVX2).
    const Row rows[] = {{0.5f, 0.3f, 0.9f, 2, 57, 1, 1}, {0.4f, 0.6f, 0.5f, 0, 81, 2, 1},
                        {0.7f, 0.2f, 1.0f, 1, 33, 1, 2}, {0.5f, 0.3f, 0.9f, 2, 57, 7, 7},
                        {0.4f, 0.6f, 0.5f, 0, 81, 3, 5}};
    const int lengths[] = {32, 7, 1, 24, 13, 32, 5, 31};
    for (simd::Level level : sorvane::test::simdLevels())
    for (const Row& row : rows) {
        sorvane::test::SimdCap cap(level);
        const auto render = [&](float sub, float noise) {
            Globals g = quiet();
            g.oscA.unison = row.unisonA;
            g.oscB.unison = row.unisonB;
            g.filterRouting = 0;
            g.subLevel = sub;
            g.subWave = row.subWave;
            g.noiseLevel = noise;
            g.noiseColor = row.colour;
            auto s = synthWith(g);
            s->noteOn(row.key, 0.9f, 0);
            return renderInBlocks(*s, 2400, lengths);
        };
        const std::vector<float> both = render(row.sub, row.noise);
        const std::vector<float> sub = render(row.sub, 0.0f);
        const std::vector<float> noise = render(0.0f, row.noise);
        double peakSub = 0.0, peakNoise = 0.0;
        for (std::size_t i = 0; i < both.size(); ++i) {
            peakSub = std::max(peakSub, static_cast<double>(std::fabs(sub[i])));
            peakNoise = std::max(peakNoise, static_cast<double>(std::fabs(noise[i])));
            ASSERT_NEAR(both[i], sub[i] + noise[i], 1e-5f)
                << "sample " << i << " sub wave " << row.subWave << " at " << simd::name(level);
        }
        // Both parts are really there.
        EXPECT_GT(peakSub, 0.05);
        EXPECT_GT(peakNoise, 0.01);
    }
}

TEST(VoiceRouting, GainOfEachRoutingWithFiltersOff) {
    struct Row { int routing; float mix; double ratio; };
    const Row rows[] = {
        {0, 0.5f, 1.0}, {1, 0.0f, 2.0}, {1, 0.8f, 2.0}, {2, 0.5f, 1.0 / 0.7071}, {9, 0.3f, 1.0}, {-1, 0.3f, 1.0},
    };
    Globals g = quiet();
    g.subLevel = 1.0f;
    auto ref = synthWith(g);
    const Stereo base = play(*ref, 72, 4800);
    for (const Row& row : rows) {
        Globals h = g;
        h.filterRouting = row.routing;
        h.filterMix = row.mix;
        auto s = synthWith(h);
        const Stereo out = play(*s, 72, 4800);
        for (int i = 100; i < 4800; i += 97) {
            if (std::fabs(base.l[i]) < 1e-3f) continue;
            EXPECT_NEAR(out.l[i] / base.l[i], row.ratio, 1e-4) << "routing " << row.routing << " at " << i;
        }
    }
}

TEST(VoicePan, FullLeftGivesRootTwoLeftAndSilenceRight) {
    Globals g = quiet();
    g.subLevel = 1.0f;
    auto ref = synthWith(g);
    const Stereo centre = play(*ref, 72, 4800);
    g.mmSrc[0] = 12;  // GATE
    g.mmDst[0] = 14;  // PAN
    g.mmAmt[0] = -1.0f;
    auto s = synthWith(g);
    const Stereo left = play(*s, 72, 4800);
    for (int i = 100; i < 4800; i += 53) {
        EXPECT_NEAR(left.l[i], std::sqrt(2.0f) * centre.l[i], 1e-5f);
        EXPECT_NEAR(left.r[i], 0.0f, 1e-6f);
    }
}

TEST(VoiceGlide, MovesTwentyFourSemitonesPerSecondInBlockSteps) {
    Globals g = quiet();
    g.subLevel = 0.1f;
    g.glide = 0.5f;
    auto s = synthWith(g);
    s->noteOn(48, 1.0f, 0);
    s->noteOff(48, 0, false);
    s->globals.glide = 0.5f;
    float l[32] = {}, r[32] = {};
    s->render(l, r, 32);
    s->noteOn(60, 1.0f, 0);
    const Voice* v = nullptr;
    for (const Voice& x : s->voicePool)
        if (x.active && x.note == 60) v = &x;
    ASSERT_NE(v, nullptr);
    for (int b = 0; b < 300; ++b) s->render(l, r, 32);  // 0.1 s
    EXPECT_NEAR(v->glidePosition(), 48.0f + 24.0f * (300 * 32 / kRate), 1e-3);
}

TEST(VoiceDeterminism, SameIndexSameSequenceDifferentIndexDiffers) {
    Voice a, b, c;
    a.prepare(kRate, 3);
    b.prepare(kRate, 3);
    c.prepare(kRate, 4);
    Globals g = quiet();
    for (Voice* v : {&a, &b, &c}) v->noteOn(g, 60, 1.0f, -1.0f, 0);
    EXPECT_EQ(a.randomValue, b.randomValue);
    EXPECT_NE(a.randomValue, c.randomValue);
    EXPECT_EQ(a.lfos[0].held, b.lfos[0].held);
    EXPECT_NE(a.lfos[0].held, c.lfos[0].held);
}

} // namespace
