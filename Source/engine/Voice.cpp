#include "engine/Voice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/FastMath.h"
#include "engine/Lanes.h"
#include "engine/VoiceLanes.h"
#include "engine/Wavetables.h"

namespace tarnwick {

namespace {

using fastmath::F4;
using fastmath::load4;
using fastmath::loadu4;
using fastmath::splat;
using fastmath::store4;
using fastmath::storeu4;

constexpr double kRoot2 = 1.4142135623730951;

inline float keyToHz(double key) noexcept {
    return static_cast<float>(440.0 * approx::exp2((key - 69.0) / 12.0));
}

std::atomic<unsigned> g_ageCounter{0};

constexpr float kNoLimit = 3.0e38f;

// An envelope's stage as one step towards a target,
// level += (target - level) * coef, with the stage changes of Envelope::step.
// Idle envelopes stay where they are.
struct EnvStep {
    float level, target, coef;
    int stage;

    static EnvStep of(const Envelope& e) noexcept {
        switch (e.stage) {
        case 1: return {e.level, 1.32f, e.attackCoef, 1};
        case 2: return {e.level, e.sustainLevel, e.decayCoef, 2};
        case 3: return {e.level, 0.0f, e.releaseCoef, 3};
        default: return {e.level, e.level, 0.0f, e.stage};
        }
    }
    // Levels at which the stage ends: attack at 1 or above, release below
    // 0.0001; other stages never end by level.
    float upperLimit() const noexcept { return stage == 1 ? 1.0f : kNoLimit; }
    float lowerLimit() const noexcept { return stage == 3 ? 0.0001f : -kNoLimit; }

    inline void step(const Envelope& e) noexcept { settle(level + (target - level) * coef, e); }

    // Takes the stepped level l, applying a stage change it causes.
    inline void settle(float l, const Envelope& e) noexcept {
        if (stage == 1 && l >= 1.0f) {
            l = 1.0f;
            stage = 2;
            target = e.sustainLevel;
            coef = e.decayCoef;
        } else if (stage == 3 && l < 0.0001f) {
            l = 0.0f;
            stage = 0;
            target = 0.0f;
            coef = 0.0f;
        }
        level = l;
    }
    void store(Envelope& e) const noexcept {
        e.level = level;
        e.stage = stage;
    }
};

} // namespace

unsigned Voice::nextAge() noexcept {
    return g_ageCounter.fetch_add(1u, std::memory_order_relaxed) + 1u;
}

void Voice::prepare(double rate, int index) {
    rate = clampSampleRate(rate);
    sampleRate = rate;
    level = simd::active();
    rng.seed(static_cast<unsigned>(index) * 7919u + 0xC0FFEEu);

    oscA.prepare(rate, static_cast<unsigned>(index + 100));
    oscB.prepare(rate, static_cast<unsigned>(index + 200));

    subRate = rate;
    subPhase = 0.0f;
    subTable = wt::tables();
    pink[0] = pink[1] = pink[2] = 0.0f;

    for (Envelope& e : envs) e.prepare(rate);
    for (int k = 0; k < 3; ++k) lfos[k].prepare(rate, static_cast<unsigned>(3 * index + 400 + k));

    noiseRng.seed(static_cast<unsigned>(index + 300));

    filter1.prepare(rate);
    filter2.prepare(rate);
    drift.prepare(rate, index);

    fadeStep = static_cast<float>(1.0 / (0.003 * rate));
    keptGeneration = 0;
    panPosition = 0.0f;
    panLeft = 1.0f;
    panRight = 1.0f;
    active = false;
    pending = false;
    gate = false;
    sustained = false;
    fadeGain = 1.0f;
}

void Voice::noteOn(const Globals& g, int newNote, float newVelocity, float glideFrom, int newChannel) noexcept {
    pending = false;
    keptGeneration = 0;
    channel = newChannel;
    note = newNote;
    glideTarget = static_cast<float>(newNote);
    velocity = newVelocity;
    randomValue = rng.bipolar();
    gate = true;
    sustained = false;
    keyPressure = 0.0f;
    age = nextAge();

    if (!(g.glide > 0.001f) || !(glideFrom > 0.0f)) {
        glideStart = static_cast<float>(newNote);
        glideTime = 0.0f;
    } else {
        glideStart = glideFrom;
        glideTime = g.glide;
    }
    glideElapsed = 0.0f;

    oscA.noteOn(g.oscA.retrig);
    oscB.noteOn(g.oscB.retrig);
    subPhase = 0.0f;

    for (int k = 0; k < 3; ++k) {
        envs[k].refresh(g.env(k));
        envs[k].stage = 1;
    }
    for (int k = 0; k < 3; ++k) {
        const LfoParams& l = g.lfo(k);
        if (l.retrig && !l.mono) lfos[k].retrigger();
    }
    if (!active) {
        filter1.clearState();
        filter2.clearState();
    }
    active = true;
}

float Voice::glidePosition() const noexcept {
    if (glideTime > 0.0f && glideElapsed < glideTime)
        return glideStart + (glideTarget - glideStart) * glideElapsed / glideTime;
    return glideTarget;
}

void Voice::changeNote(const Globals& g, int newNote) noexcept {
    glideStart = glidePosition();
    note = newNote;
    glideTarget = static_cast<float>(newNote);
    glideElapsed = 0.0f;
    glideTime = std::max(0.001f, g.glide);
    age = nextAge();
}

void Voice::release() noexcept {
    for (Envelope& e : envs) e.release();
}

void Voice::update(const Globals& g, const float* globalMod, int n, const ModRoutes* routes,
                   unsigned generation) noexcept {
    if (!active) return;
    using namespace mod;
    if (routes == nullptr) {
        ModRoutes own;
        ModMatrix::routes(g, false, own);
        own.sourcesRead = ~0u;
        update(g, globalMod, n, &own, 0);
        return;
    }
    beginUpdate(g, globalMod, n, *routes, generation);
    modulate(g, globalMod, *routes);
    exponentials(g);
    finishUpdate(g);
}

void Voice::beginUpdate(const Globals& g, const float* globalMod, int n, const ModRoutes& routeList,
                        unsigned generation) noexcept {
    using namespace mod;
    const ModRoutes* const routes = &routeList;
    const unsigned sourcesRead = routes->sourcesRead;

    // What follows from the settings, the engine-wide modulation and the
    // velocity alone is kept from the last update while none of them has
    // changed (the same generation, and the velocity bit for bit) and no
    // matrix route reads the voice's own sources (the modulation is then
    // the engine-wide one).
    const bool kept = generation != 0 && generation == keptGeneration && routes->count == 0 &&
                      std::memcmp(&velocity, &keptVelocity, sizeof velocity) == 0;

    if (!kept) envs[0].refresh(g.env1);

    if (glideTime > 0.0f && glideTime > glideElapsed)
        glideElapsed = std::min(glideTime, glideElapsed + static_cast<float>(n / sampleRate));

    // Per-voice LFOs; only the engine-wide pass reaches their rate. An
    // output no matrix slot reads is not computed.
    float* const lfoOut = blockLfo;
    lfoOut[0] = lfoOut[1] = lfoOut[2] = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const LfoParams& l = g.lfo(k);
        LFO& lfo = lfos[k];
        if (!kept) {
            lfo.shape = std::clamp(l.shape, 0, 6);
            const float c = clampf(globalMod[kDstLfo1Rate + k], -4.0f, 4.0f);
            lfo.rateHz = c == 0.0f ? l.rate : l.rate * static_cast<float>(approx::exp2(c));
            lfo.fadeSeconds = l.fade;
        }
        if (!l.mono) lfoOut[k] = lfo.tick(n, (sourcesRead >> (kSrcLfo1 + k) & 1u) != 0);
    }

    drift.update(n, g.analog);
    blockKept = kept;
    blockGeneration = generation;
}

namespace {
// Zeros stored a vector at a time, written out: as a loop the compiler may
// turn them into a string store, slow to start.
inline void zero20(float* p) noexcept {
    const F4 zero = splat(0.0f);
    store4(p, zero);
    store4(p + 4, zero);
    store4(p + 8, zero);
    store4(p + 12, zero);
    store4(p + 16, zero);
}
inline void zero32(float* p) noexcept {
    zero20(p);
    const F4 zero = splat(0.0f);
    store4(p + 20, zero);
    store4(p + 24, zero);
    store4(p + 28, zero);
}
} // namespace

void Voice::matrixSources(const Globals& g, float* src) const noexcept {
    using namespace mod;
    static_assert(kNumSources <= 20, "the sources fit the vector stores");
    zero20(src);
    src[kSrcEnv1] = envs[0].level;
    src[kSrcEnv2] = envs[1].level * (1.0f - g.env2.vel + g.env2.vel * velocity);
    src[kSrcEnv3] = envs[2].level * (1.0f - g.env3.vel + g.env3.vel * velocity);
    src[kSrcLfo1] = blockLfo[0];
    src[kSrcLfo2] = blockLfo[1];
    src[kSrcLfo3] = blockLfo[2];
    src[kSrcVelocity] = velocity;
    src[kSrcAftertouch] = keyPressure;
    src[kSrcKeytrack] = clampf(static_cast<float>(note - 60) / 24.0f, -1.5f, 1.5f);
    src[kSrcRandom] = randomValue;
    src[kSrcGate] = gate ? 1.0f : 0.0f;
}

// The routes' sums, then the engine-wide modulation added to them: 0 +
// globalMod where no route leads, a vector at a time, then the sums of the
// destinations routes lead to (read one by one, as the routes stored them).
void Voice::foldModulation(const float* sums, const float* globalMod, const ModRoutes& routes) noexcept {
    using namespace mod;
    static_assert(kNumDestinations <= 32, "the destinations fit the vector stores");
    float* const m = modValues;
    for (int i = 0; i < 28; i += 4) store4(m + i, splat(0.0f) + loadu4(globalMod + i));
    for (int i = 28; i < kNumDestinations; ++i) m[i] = 0.0f + globalMod[i];
    for (int t = 0; t < routes.targetCount; ++t) {
        const int d = routes.targets[t];
        m[d] = sums[d] + globalMod[d];
    }
}

void Voice::modulate(const Globals& g, const float* globalMod, const ModRoutes& routes) noexcept {
    if (!blockKept) {
        alignas(16) float src[20];
        alignas(16) float sums[32];
        matrixSources(g, src);
        zero32(sums);
        ModMatrix::accumulate(routes, src, sums, shapeMemo);
        foldModulation(sums, globalMod, routes);
    }
    exponents(g);
}

void Voice::modulateAll(Voice* const* voices, int count, const Globals& g, const float* globalMod,
                        const ModRoutes& routes) noexcept {
    // The matrix of up to four voices at once, route by route across the
    // voices: each voice's sums take the same values in the same order as
    // in its own pass, and the voices' chains (a sine curve, say) overlap.
    constexpr int kGroup = 4;
    alignas(16) float src[kGroup][20];
    alignas(16) float sums[kGroup][32];
    Voice* group[kGroup];
    int n = 0;
    const auto run = [&]() {
        for (int j = 0; j < n; ++j) {
            group[j]->matrixSources(g, src[j]);
            zero32(sums[j]);
        }
        for (int k = 0; k < routes.count; ++k) {
            const int d = routes.dst[k];
            const int s = routes.src[k];
            const float amount = routes.amount[k];
            const float scale = ModMatrix::kScale[d];
            for (int j = 0; j < n; ++j)
                sums[j][d] += ModMatrix::curved(routes, k, src[j][s], group[j]->shapeMemo) * amount * scale;
        }
        for (int j = 0; j < n; ++j) group[j]->foldModulation(sums[j], globalMod, routes);
        n = 0;
    };
    for (int i = 0; i < count; ++i) {
        if (voices[i]->blockKept) continue;
        group[n++] = voices[i];
        if (n == kGroup) run();
    }
    if (n > 0) run();
    for (int i = 0; i < count; ++i) voices[i]->exponents(g);
}

void Voice::exponents(const Globals& g) noexcept {
    using namespace mod;
    const float* const m = modValues;
    const float env2 = envs[1].level * (1.0f - g.env2.vel + g.env2.vel * velocity);
    const double base = static_cast<double>(glidePosition()) + g.pitchBend + m[kDstPitch] +
                        0.01 * static_cast<double>(drift.pitchCents);
    const double pitchA = base + 12.0 * g.oscA.octave + g.oscA.coarse + 0.01 * g.oscA.fine + m[kDstPitchA];
    const double pitchB = base + 12.0 * g.oscB.octave + g.oscB.coarse + 0.01 * g.oscB.fine + m[kDstPitchB];

    // The exponentials of the block side by side: the three pitches in
    // hertz (keyToHz) and the filters' cutoffs.
    const float keyOffset = static_cast<float>(note - 60) / 12.0f;
    const int cutoffIndex[2] = {kDstCutoff1, kDstCutoff2};
    double* const ex = blockExp;
    ex[0] = (pitchA - 69.0) / 12.0;
    ex[1] = (pitchB - 69.0) / 12.0;
    ex[2] = (base - 69.0) / 12.0;
    ex[3] = 0.0;
    ex[4] = 0.0;
    for (int k = 0; k < 2; ++k) {
        const FilterParams& f = g.filter(k);
        if (!f.on) continue;
        if (!(f.cutoff == cutoffSetting[k])) {
            cutoffSetting[k] = f.cutoff;
            cutoffLog[k] = std::log2(clampf(f.cutoff, 20.0f, 20000.0f) / 440.0f);
        }
        float c = cutoffLog[k];
        c += 5.0f * f.env * env2 + keyOffset * f.key + m[cutoffIndex[k]] + drift.cutoffOctaves;
        ex[3 + k] = clampf(c, -4.5f, 5.5f);
    }
}

void Voice::exponentialsAll(Voice* const* voices, int count, const Globals& g) noexcept {
    int i = 0;
#if TARNWICK_AVX2
    // Where four voices in a row are on AVX2 steps: each one's first four
    // exponentials as a vector, then filter 2's of the four as one more.
    for (; i + 4 <= count; i += 4) {
        Voice* const* four = voices + i;
        bool wide = true;
        for (int j = 0; j < 4; ++j) wide = wide && four[j]->level == simd::Level::Avx2;
        if (!wide) break;
        for (int j = 0; j < 4; ++j) voicelanes::avx2::exp2Four(four[j]->blockExp);
        if (!g.filt2.on) continue;
        alignas(32) double second[4];
        voicelanes::avx2::exp2FourOf(four[0]->blockExp[4], four[1]->blockExp[4], four[2]->blockExp[4],
                                     four[3]->blockExp[4], second);
        for (int j = 0; j < 4; ++j) four[j]->blockExp[4] = second[j];
    }
#endif
    for (; i < count; ++i) voices[i]->exponentials(g);
}

void Voice::exponentials(const Globals& g) noexcept {
    double* const ex = blockExp;
#if TARNWICK_AVX2
    if (level == simd::Level::Avx2) {
        voicelanes::avx2::exp2Four(ex);
        if (g.filt2.on) ex[4] = approx::exp2(ex[4]);
    } else {
        approx::exp2Each(ex, g.filt2.on ? 5 : 4);
    }
#else
    approx::exp2Each(ex, g.filt2.on ? 5 : 4);
#endif
}

void Voice::finishUpdate(const Globals& g) noexcept {
    using namespace mod;
    const double* const ex = blockExp;
    const bool kept = blockKept;
    const float* const m = modValues;

    // Kept settings and modulation give the oscillators the inputs of their
    // last update.
    oscA.update(g.oscA, static_cast<float>(440.0 * ex[0]), m[kDstMorphA], m[kDstLevelA], 0.0f, m[kDstUniDetune],
                m[kDstWidthA], m[kDstRatioA], kept);
    oscB.update(g.oscB, static_cast<float>(440.0 * ex[1]), m[kDstMorphB], m[kDstLevelB], 0.0f, m[kDstUniDetune],
                m[kDstWidthB], m[kDstRatioB], kept);

    // Sub oscillator follows the base pitch.
    const float subHz = static_cast<float>(440.0 * ex[2]) * (g.subOct == 2 ? 0.25f : 0.5f);
    subIncrement = clampf(static_cast<float>(subHz / subRate), 0.0f, 0.45f);
    subMip = wt::levelFor(subIncrement);
    if (!kept) {
        subFrame = g.subWave == 0 ? 0.0f : (g.subWave == 1 ? 1.0f / 7.0f : 3.0f / 7.0f);
        subLevel = clampf(g.subLevel + m[kDstSubLevel], 0.0f, 1.0f);

        noiseLevel = clampf(g.noiseLevel + m[kDstNoiseLevel], 0.0f, 1.0f);
        noiseColor = clampf(g.noiseColor, 0.0f, 1.0f);

        routing = g.filterRouting;
        filterMix = clampf(g.filterMix + m[kDstFilterMix], 0.0f, 1.0f);
        ringLevel = clampf(g.ringLevel + m[kDstRing], 0.0f, 1.0f);
    }

    const int resIndex[2] = {kDstRes1, kDstRes2};
    Filter* filters[2] = {&filter1, &filter2};
    for (int k = 0; k < 2; ++k) {
        const FilterParams& f = g.filter(k);
        if (k == 0) filter1On = f.on; else filter2On = f.on;
        if (!f.on) continue;
        const float cutoff = static_cast<float>(440.0 * ex[3 + k]);
        const float res = clampf(f.res + m[resIndex[k]], 0.0f, 1.0f);
        filters[k]->set(f.type, cutoff, res, f.drive);
    }

    if (kept) return;
    ampGain = 1.0f - g.env1.vel + g.env1.vel * velocity;

    const float p = clampf(m[kDstPan], -1.0f, 1.0f);
    if (p != panPosition) {
        panPosition = p;
        const double turns = (static_cast<double>(p) + 1.0) / 8.0;  // theta = (p + 1) pi / 4
        panLeft = static_cast<float>(kRoot2 * approx::cosTurns(turns));
        panRight = static_cast<float>(kRoot2 * approx::sinTurns(turns));
    }
    keptGeneration = blockGeneration;
    keptVelocity = velocity;
}

void Voice::renderAdd(float* left, float* right, int n) noexcept {
    if (!active) return;
    for (int offset = 0; offset < n; offset += kMaxBlock)
        renderBlock(left + offset, right + offset, std::min(kMaxBlock, n - offset));
    settle();
}

// Every part of the voice keeps its own state, so the block is rendered part
// by part (oscillators, sources, filters, then envelopes and gain); the
// result is that of stepping all parts sample by sample (the envelopes, which
// advance four samples per step, to within float rounding).
void Voice::renderBlock(float* left, float* right, int n) noexcept {
    renderSources(n);
    for (int stage = 0; stage < 2; ++stage)
        if (Filter* f = stageFilter(stage)) f->processBlock(stageLeft(stage), stageRight(stage), n);
    renderFinish(left, right, n);
}

void Voice::renderSources(int n) noexcept {
    alignas(32) float aL[kMaxBlock], aR[kMaxBlock], bL[kMaxBlock], bR[kMaxBlock];
    alignas(32) float aMono[kMaxBlock], bMono[kMaxBlock], mono[kMaxBlock];

    const int n4 = n & ~3;  // four lanes at a time, then the rest one by one

    // What runs sample by sample comes first: the sub's phases and the
    // noise's generator and pink poles. The per-sample mixes follow, all
    // sources of a sample in the same order: ring (or zero), sub, noise,
    // then the filters' inputs; in AVX2 eight samples at a time in one pass,
    // then four lanes, then one by one, each the same operations per sample.

    // Sub oscillator: the phase runs on even while the sub is silent. The
    // phases are stepped one by one, then the table reads run a vector of
    // samples at a time.
    alignas(32) float subPh[kMaxBlock];
    const bool sub = subLevel >= 0.00001f;
    float subMix = 0.0f;
    const float* subLo = nullptr;
    const float* subHi = nullptr;
    if (sub) {
        const float pos = subFrame * 7.0f;
        const int f0 = std::clamp(static_cast<int>(pos), 0, 7);
        const int f1 = std::min(f0 + 1, 7);
        subMix = pos - static_cast<float>(f0);
        subLo = wt::level(subTable, 0, f0, subMip);
        subHi = wt::level(subTable, 0, f1, subMip);
    } else {
        subPhase += subIncrement * static_cast<float>(n);
        subPhase -= std::floor(subPhase);
    }

    // Noise: the generator's values drawn in one run and turned into white
    // samples (Rng::bipolar) a vector at a time, then the three pink poles
    // as lanes of one vector, sample by sample.
    const bool noise = noiseLevel >= 0.00001f;
    alignas(32) float white[kMaxBlock];
    alignas(32) float poles[kMaxBlock][4];
    // Whether the sub's phases and the noise were stepped with the
    // oscillators.
    bool chained = false;

    // Block forms of the oscillators and filters: the same samples as one
    // call per sample.
    // The mono sums feed the ring modulator alone.
    const bool ring = ringLevel != 0.0f;
    using Path = OscEngine::Path;
    if (oscA.path == Path::Wavetable && oscB.path == Path::Wavetable && oscA.voices <= 2 && oscB.voices <= 2 &&
        oscA.level == oscB.level) {
        // Both at once: their phases share one vector.
        float* const outA[3] = {aL, aR, ring ? aMono : nullptr};
        float* const outB[3] = {bL, bR, ring ? bMono : nullptr};
#if TARNWICK_AVX2
        if (oscA.level == simd::Level::Avx2) lanes::avx2::wavetablePair(oscA, oscB, outA, outB, n);
        else lanes::wavetablePairBase(oscA, oscB, outA, outB, n);
#else
        lanes::wavetablePairBase(oscA, oscB, outA, outB, n);
#endif
    } else if (oscA.path == Path::Wavetable && oscB.path == Path::Wavetable && oscA.voices > 2 && oscB.voices > 2 &&
               oscA.level == oscB.level) {
        // Both with three to seven sub-voices: their phase chains overlap,
        // in AVX2 with the sub's phases, the noise generator and the pink
        // poles stepped beside them.
        float* const outA[3] = {aL, aR, ring ? aMono : nullptr};
        float* const outB[3] = {bL, bR, ring ? bMono : nullptr};
#if TARNWICK_AVX2
        if (oscA.level == simd::Level::Avx2) {
            lanes::SideChains side;
            if (sub) {
                side.subPhases = subPh;
                side.subPhase = subPhase;
                side.subIncrement = subIncrement;
            }
            if (noise) {
                side.noise = &noiseRng;
                side.white = white;
                side.poles = poles;
                for (int k = 0; k < 3; ++k) side.pink[k] = pink[k];
            }
            lanes::avx2::wavetableLanesPair(oscA, oscB, outA, outB, n, &side);
            if (sub) subPhase = side.subPhase;
            if (noise)
                for (int k = 0; k < 3; ++k) pink[k] = side.pink[k];
            chained = true;
        } else {
            lanes::wavetableLanesPairBase(oscA, oscB, outA, outB, n);
        }
#else
        lanes::wavetableLanesPairBase(oscA, oscB, outA, outB, n);
#endif
    } else {
        oscA.renderBlock(aL, aR, ring ? aMono : nullptr, n);
        oscB.renderBlock(bL, bR, ring ? bMono : nullptr, n);
    }
    if (noise && !chained) {
        alignas(32) std::uint32_t raw[kMaxBlock];
        noiseRng.next(raw, n);
        int w = 0;
#if TARNWICK_AVX2
        if (oscA.level == simd::Level::Avx2) w = lanes::avx2::bipolar(raw, white, n);
#endif
#if TARNWICK_SSE2
        for (; w + 4 <= n; w += 4) {
            const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(raw + w));
            const __m128 u = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(x, 8)), _mm_set1_ps(1.0f / 16777216.0f));
            _mm_store_ps(white + w, _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(2.0f), u), _mm_set1_ps(1.0f)));
        }
#endif
        for (; w < n; ++w) white[w] = 2.0f * (static_cast<float>(raw[w] >> 8) * (1.0f / 16777216.0f)) - 1.0f;
    }
    // The sub's phases and the pink poles, each a chain of dependent steps:
    // in one loop when both run, so that the two chains overlap.
    if (!chained) {
        const F4 keep = fastmath::make4(0.99765f, 0.963f, 0.57f, 0.0f);
        const F4 feed = fastmath::make4(0.099046f, 0.2965164f, 1.0526913f, 0.0f);
        F4 pk = fastmath::make4(pink[0], pink[1], pink[2], 0.0f);
        float ph = subPhase;
        const float inc = subIncrement;
        const auto subStep = [&](int i) {
            subPh[i] = ph;
            ph += inc;
            if (ph >= 1.0f) ph -= 1.0f;
        };
        const auto pinkStep = [&](int i) {
            pk = keep * pk + feed * splat(white[i]);
            store4(poles[i], pk);
        };
        if (sub && noise) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC unroll 4
#endif
            for (int i = 0; i < n; ++i) {
                subStep(i);
                pinkStep(i);
            }
        } else if (sub) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC unroll 4
#endif
            for (int i = 0; i < n; ++i) subStep(i);
        } else if (noise) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC unroll 4
#endif
            for (int i = 0; i < n; ++i) pinkStep(i);
        }
        if (sub) subPhase = ph;
        if (noise) {
            pink[0] = fastmath::lane(pk, 0);
            pink[1] = fastmath::lane(pk, 1);
            pink[2] = fastmath::lane(pk, 2);
        }
    }

    // (The oscillators alone add up as quickly four lanes at a time.)
    int done = 0;
#if TARNWICK_AVX2
    if (oscA.level == simd::Level::Avx2 && (ring || sub || noise)) {
        lanes::SourceLanes src;
        src.routing = routing;
        src.aL = aL;
        src.aR = aR;
        src.bL = bL;
        src.bR = bR;
        for (int k = 0; k < 4; ++k) src.out[k] = filterIn[k];
        if (ring) {
            src.aMono = aMono;
            src.bMono = bMono;
            src.ringLevel = ringLevel;
        }
        if (sub) {
            src.subPhases = subPh;
            src.subLow = subLo;
            src.subHigh = subHi;
            src.subMix = subMix;
            src.subLevel = subLevel;
        }
        if (noise) {
            src.white = white;
            src.poles = poles;
            src.noiseLevel = noiseLevel;
            src.noiseColor = noiseColor;
        }
        done = lanes::avx2::sources(src, n);
    }
#endif

    // Without ring, sub and noise the mono sum is silence: read as such,
    // not written.
    alignas(16) static const float kSilence[kMaxBlock] = {};
    const bool silent = !ring && !sub && !noise;
    const float* monoSum = silent ? kSilence : mono;
    if (ring) {
        const F4 two = splat(2.0f), level = splat(ringLevel);
        for (int i = done; i < n4; i += 4) store4(mono + i, two * load4(aMono + i) * load4(bMono + i) * level);
        for (int i = n4; i < n; ++i) mono[i] = 2.0f * aMono[i] * bMono[i] * ringLevel;
    } else if (!silent) {
        for (int i = done; i < n4; i += 4) store4(mono + i, splat(0.0f));
        for (int i = n4; i < n; ++i) mono[i] = 0.0f;
    }

    if (sub) {
        const float* lo = subLo;
        const float* hi = subHi;
        const float w = subMix;
        const F4 size = splat(static_cast<float>(wt::kSize)), mix = splat(w), level = splat(subLevel);
        for (int i = done; i < n4; i += 4) {
            alignas(16) std::int32_t j[4];
            F4 fr, a, a1, b, b1;
            fastmath::split(load4(subPh + i) * size, j, fr);
            const auto* u = reinterpret_cast<const std::uint32_t*>(j);  // never negative
            fastmath::deinterleave(fastmath::pairs(lo + u[0], lo + u[1]), fastmath::pairs(lo + u[2], lo + u[3]), a, a1);
            fastmath::deinterleave(fastmath::pairs(hi + u[0], hi + u[1]), fastmath::pairs(hi + u[2], hi + u[3]), b, b1);
            const F4 s0 = a + (a1 - a) * fr;
            const F4 s1 = b + (b1 - b) * fr;
            store4(mono + i, load4(mono + i) + (s0 + (s1 - s0) * mix) * level);
        }
        for (int i = n4; i < n; ++i) {
            const float x = subPh[i] * static_cast<float>(wt::kSize);
            const int j = static_cast<int>(x);
            const float fr = x - static_cast<float>(j);
            const float s0 = lo[j] + (lo[j + 1] - lo[j]) * fr;
            const float s1 = hi[j] + (hi[j + 1] - hi[j]) * fr;
            mono[i] += (s0 + (s1 - s0) * w) * subLevel;
        }
    }

    if (noise) {
        const F4 tilt = splat(0.1848f), scale = splat(0.18f), half = splat(0.5f);
        const F4 level = splat(noiseLevel), color = splat(noiseColor);
        for (int i = done; i < n4; i += 4) {
            F4 p0 = load4(poles[i]), p1 = load4(poles[i + 1]), p2 = load4(poles[i + 2]), p3 = load4(poles[i + 3]);
            fastmath::transpose(p0, p1, p2, p3);  // p0..p2: each pole over the four samples
            const F4 w = load4(white + i);
            const F4 p = (p0 + p1 + p2 + tilt * w) * scale;
            const F4 hw = half * w;
            store4(mono + i, load4(mono + i) + level * (hw + (p - hw) * color));
        }
        for (int i = n4; i < n; ++i) {
            const float w = white[i];
            const float p = (poles[i][0] + poles[i][1] + poles[i][2] + 0.1848f * w) * 0.18f;
            mono[i] += noiseLevel * (0.5f * w + (p - 0.5f * w) * noiseColor);
        }
    }

    if (routing == 1 || routing == 2) {
        float* uL = filterIn[0];
        float* uR = filterIn[1];
        float* vL = filterIn[2];
        float* vR = filterIn[3];
        if (routing == 1) {
            const F4 k = splat(0.7071f);
            for (int i = done; i < n4; i += 4) {
                const F4 sm = k * load4(monoSum + i);
                const F4 l = load4(aL + i) + load4(bL + i) + sm;
                const F4 r = load4(aR + i) + load4(bR + i) + sm;
                store4(uL + i, l);
                store4(vL + i, l);
                store4(uR + i, r);
                store4(vR + i, r);
            }
            for (int i = n4; i < n; ++i) {
                const float sm = 0.7071f * monoSum[i];
                uL[i] = vL[i] = aL[i] + bL[i] + sm;
                uR[i] = vR[i] = aR[i] + bR[i] + sm;
            }
        } else {
            const F4 k = splat(0.5f);
            for (int i = done; i < n4; i += 4) {
                const F4 sm = k * load4(monoSum + i);
                store4(uL + i, load4(aL + i) + sm);
                store4(uR + i, load4(aR + i) + sm);
                store4(vL + i, load4(bL + i) + sm);
                store4(vR + i, load4(bR + i) + sm);
            }
            for (int i = n4; i < n; ++i) {
                const float sm = 0.5f * monoSum[i];
                uL[i] = aL[i] + sm;
                uR[i] = aR[i] + sm;
                vL[i] = bL[i] + sm;
                vR[i] = bR[i] + sm;
            }
        }
    } else {
        float* outL = filterIn[0];
        float* outR = filterIn[1];
        const F4 k = splat(0.7071f);
        for (int i = done; i < n4; i += 4) {
            const F4 sm = k * load4(monoSum + i);
            store4(outL + i, load4(aL + i) + load4(bL + i) + sm);
            store4(outR + i, load4(aR + i) + load4(bR + i) + sm);
        }
        for (int i = n4; i < n; ++i) {
            const float sm = 0.7071f * monoSum[i];
            outL[i] = aL[i] + bL[i] + sm;
            outR[i] = aR[i] + bR[i] + sm;
        }
    }
}

void Voice::renderFinish(float* left, float* right, int n) noexcept {
    const int n4 = n & ~3;
    alignas(32) float mixL[kMaxBlock], mixR[kMaxBlock];
    const float* outL = filterIn[0];
    const float* outR = filterIn[1];
    if (routing == 1 || routing == 2) {
        const float* uL = filterIn[0];
        const float* uR = filterIn[1];
        const float* vL = filterIn[2];
        const float* vR = filterIn[3];
        const float mix = filterMix;
        const F4 two = splat(2.0f), dry = splat(1.0f - mix), wet = splat(mix);
        for (int i = 0; i < n4; i += 4) {
            store4(mixL + i, two * (dry * load4(uL + i) + wet * load4(vL + i)));
            store4(mixR + i, two * (dry * load4(uR + i) + wet * load4(vR + i)));
        }
        for (int i = n4; i < n; ++i) {
            mixL[i] = 2.0f * ((1.0f - mix) * uL[i] + mix * vL[i]);
            mixR[i] = 2.0f * ((1.0f - mix) * uR[i] + mix * vR[i]);
        }
        outL = mixL;
        outR = mixR;
    }

    // The three envelopes, stepped together: every stage is the same step
    // towards a target, so their recursions run side by side.
    alignas(32) float gain[kMaxBlock];
    {
        EnvStep e[3] = {EnvStep::of(envs[0]), EnvStep::of(envs[1]), EnvStep::of(envs[2])};
#if TARNWICK_SSE2
        // Four samples per step: level + (target - level) * (1 - (1 - coef)^j)
        // for j = 1..4 is the per-sample step taken j times, so the
        // recursion advances four samples per multiply-add. A group in which
        // a stage ends is stepped sample by sample instead.
        // The step factors depend on the coefficient alone and are kept
        // while it stays.
        __m128 ahead[3];
        const auto setUp = [&](int k) {
            if (!(e[k].coef == aheadCoef[k])) {
                const double a = 1.0 - static_cast<double>(e[k].coef);
                const double a2 = a * a;
                _mm_store_ps(aheadSteps[k], _mm_setr_ps(static_cast<float>(1.0 - a), static_cast<float>(1.0 - a2),
                                                         static_cast<float>(1.0 - a2 * a),
                                                         static_cast<float>(1.0 - a2 * a2)));
                aheadCoef[k] = e[k].coef;
            }
            ahead[k] = _mm_load_ps(aheadSteps[k]);
        };
        for (int k = 0; k < 3; ++k) setUp(k);
        // Envelope 1 needs the four lanes of a group; envelopes 2 and 3 only
        // the last, and, to see a stage end, the first: the factors grow
        // with j, so a group's levels move one way, towards the target, and
        // cross a limit within the group exactly when the first or the last
        // does. Envelopes 2 and 3 run as the lanes of one vector: (2 first,
        // 2 last, 3 first, 3 last), each lane with the operations of the
        // four-lane group.
        __m128 level0, target0, lower0, upper0;
        __m128 level23, target23, ahead23, lower23, upper23;
        const auto load = [&]() {
            level0 = _mm_set1_ps(e[0].level);
            target0 = _mm_set1_ps(e[0].target);
            lower0 = _mm_set1_ps(e[0].lowerLimit());
            upper0 = _mm_set1_ps(e[0].upperLimit());
            level23 = _mm_setr_ps(e[1].level, e[1].level, e[2].level, e[2].level);
            target23 = _mm_setr_ps(e[1].target, e[1].target, e[2].target, e[2].target);
            ahead23 = _mm_shuffle_ps(ahead[1], ahead[2], _MM_SHUFFLE(3, 0, 3, 0));
            lower23 = _mm_setr_ps(e[1].lowerLimit(), e[1].lowerLimit(), e[2].lowerLimit(), e[2].lowerLimit());
            upper23 = _mm_setr_ps(e[1].upperLimit(), e[1].upperLimit(), e[2].upperLimit(), e[2].upperLimit());
        };
        const auto keep = [&]() {  // the vectors' levels back into e
            e[0].level = _mm_cvtss_f32(level0);
            e[1].level = _mm_cvtss_f32(level23);
            e[2].level = _mm_cvtss_f32(_mm_movehl_ps(level23, level23));
        };
        const auto group = [](__m128 level, __m128 target, __m128 ahead) {
            return _mm_add_ps(level, _mm_mul_ps(_mm_sub_ps(target, level), ahead));
        };
        const auto crosses = [](__m128 v, __m128 lower, __m128 upper) {
            return _mm_movemask_ps(_mm_or_ps(_mm_cmpge_ps(v, upper), _mm_cmplt_ps(v, lower))) != 0;
        };
        // The last lane of a group everywhere (envelope 1), the last of each
        // envelope's pair (envelopes 2 and 3).
        const auto last0 = [](__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)); };
        const auto last23 = [](__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 1, 1)); };
        load();
        int i = 0;
        // Idle and decay-sustain stages never end by level, so no group
        // crosses a limit. A group of envelope 1 that equals its level has
        // stopped moving: so do all that follow.
        const auto endless = [&](int k) { return e[k].stage == 0 || e[k].stage == 2; };
        if (endless(0) && endless(1) && endless(2)) {
            bool still = false;
            for (; i + 4 <= n; i += 4) {
                if (still) {
                    _mm_store_ps(gain + i, level0);
                } else {
                    const __m128 g0 = group(level0, target0, ahead[0]);
                    _mm_store_ps(gain + i, g0);
                    still = _mm_movemask_ps(_mm_cmpneq_ps(g0, level0)) == 0;
                    level0 = last0(g0);
                }
                level23 = last23(group(level23, target23, ahead23));
            }
        }
        for (; i + 4 <= n; i += 4) {
            const __m128 g0 = group(level0, target0, ahead[0]);
            const __m128 g23 = group(level23, target23, ahead23);
            if (crosses(g0, lower0, upper0) || crosses(g23, lower23, upper23)) {
                keep();
                for (int j = i; j < i + 4; ++j) {
                    for (int k = 0; k < 3; ++k) e[k].step(envs[k]);
                    gain[j] = e[0].level;
                }
                for (int k = 0; k < 3; ++k) setUp(k);
                load();
                continue;
            }
            _mm_store_ps(gain + i, g0);
            level0 = last0(g0);
            level23 = last23(g23);
        }
        keep();
        for (; i < n; ++i) {
            for (int k = 0; k < 3; ++k) e[k].step(envs[k]);
            gain[i] = e[0].level;
        }
#else
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < 3; ++k) e[k].step(envs[k]);
            gain[i] = e[0].level;
        }
#endif
        for (int k = 0; k < 3; ++k) e[k].store(envs[k]);
    }

    // Restart fade, amplitude and pan.
    const float target = pending ? 0.0f : 1.0f;
    if (fadeGain != target) {
        for (int i = 0; i < n; ++i) {
            if (fadeGain < target)
                fadeGain = std::min(target, fadeGain + fadeStep);
            else if (fadeGain > target)
                fadeGain = std::max(target, fadeGain - fadeStep);
            gain[i] = gain[i] * ampGain * fadeGain;
        }
        for (int i = 0; i < n; ++i) {
            left[i] += outL[i] * gain[i] * panLeft * 0.5f;
            right[i] += outR[i] * gain[i] * panRight * 0.5f;
        }
        return;
    }
    int i = 0;
#if TARNWICK_AVX2
    if (level == simd::Level::Avx2)
        i = voicelanes::avx2::addGained(gain, outL, outR, left, right, n, ampGain, fadeGain, panLeft, panRight);
#endif
    const F4 amp = splat(ampGain), fade = splat(fadeGain);
    const F4 pl = splat(panLeft), pr = splat(panRight), half = splat(0.5f);
    for (; i < n4; i += 4) {
        const F4 g = load4(gain + i) * amp * fade;
        storeu4(left + i, loadu4(left + i) + load4(outL + i) * g * pl * half);
        storeu4(right + i, loadu4(right + i) + load4(outR + i) * g * pr * half);
    }
    for (; i < n; ++i) {
        const float g = gain[i] * ampGain * fadeGain;
        left[i] += outL[i] * g * panLeft * 0.5f;
        right[i] += outR[i] * g * panRight * 0.5f;
    }
}

} // namespace tarnwick
