#include "engine/OscEngine.h"

#include "engine/Lanes.h"
#include "engine/Wavetables.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace tarnwick {
namespace {

// Unison spread: offsets[v][i] is the position of sub-voice i among v
// sub-voices, from -1 to 0.98; sub-voice 0 sits at the centre, odd ones above
// it at 98 % of the distance of their even partners below.
struct SpreadTable {
    float offsets[OscEngine::kMaxUnison + 1][OscEngine::kMaxUnison] = {};
    SpreadTable() {
        for (int v = 1; v <= OscEngine::kMaxUnison; ++v) {
            const int half = v >> 1;
            for (int i = 1; i < v; ++i) {
                const int m = (i + 1) >> 1;
                const double x = std::pow(static_cast<double>(m) / half, 1.55);
                offsets[v][i] = static_cast<float>((i & 1) ? 0.98 * x : -x);
            }
        }
    }
};
const SpreadTable kSpread;

} // namespace

void OscEngine::prepare(double rate, unsigned seed) {
    rate = clampSampleRate(rate);
    sampleRate = rate;
    level = simd::active();
    rng.seed(seed);
    for (int i = 0; i < kMaxUnison; ++i) {
        const float u = rng.uniform();
        phase[i] = u;
        modPhase[i] = u;
    }
    for (model::String& s : strings) s.prepare(rate);
    for (model::Modal& m : modals) m.prepare(rate);
    for (AirVoice& a : air) {
        a.sampleRate = rate;
        a.s1a = a.s2a = a.s1b = a.s2b = 0.0f;
    }
    for (FeedbackVoice& f : feedback) {
        f.y1 = f.y2 = 0.0f;
        f.dcState = 0.0f;
    }
    noteOnPending = false;

    // The shared wavetable set is built here at the latest, so that the
    // audio thread never pays for it; the pointers below keep render() safe
    // even before the first update.
    const float* set = wt::tables();
    for (int i = 0; i < kLanes; ++i) {
        frameLow[i] = frameHigh[i] = wt::level(set, 0, 0, 0);
        frameOffset[i] = static_cast<std::int32_t>(frameLow[i] - set);
        laneIncrement[i] = laneModIncrement[i] = 0.0f;
        gainMono[i] = 0.0f;
        gainLeft[i] = gainRight[i] = 0.0f;
    }
    frameBase = set;
    frameStep = 0;
    path = Path::Wavetable;
    groups = 1;
    cacheSpreadVoices = cachePanVoices = 0;
    steadyInputs = false;
    framesVoices = 0;
}

void OscEngine::noteOn(bool retrig) noexcept {
    noteOnPending = true;
    if (retrig) {
        for (int i = 0; i < kMaxUnison; ++i) phase[i] = modPhase[i] = 0.0f;
    } else {
        for (int i = 0; i < kMaxUnison; ++i) {
            phase[i] = rng.uniform();
            modPhase[i] = rng.uniform();
        }
    }
}

TARNWICK_INLINE void OscEngine::laneSteps(int base, float frequencyHz) noexcept {
    const double rate = sampleRate;
#if TARNWICK_SSE2
    const __m128 zero = _mm_setzero_ps();
    const __m128d rateV = _mm_set1_pd(rate);
    const __m128i lane = _mm_add_epi32(_mm_set1_epi32(base), _mm_setr_epi32(0, 1, 2, 3));
    const __m128 on = _mm_castsi128_ps(_mm_cmplt_epi32(lane, _mm_set1_epi32(voices)));
    const __m128 hz = _mm_mul_ps(_mm_set1_ps(frequencyHz), _mm_load_ps(cacheSpread + base));
    const __m128 lo = _mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(hz), rateV));
    const __m128 hi = _mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(_mm_movehl_ps(hz, hz)), rateV));
    __m128 inc = _mm_movelh_ps(lo, hi);
    inc = _mm_and_ps(_mm_cmpgt_ps(inc, zero), _mm_min_ps(inc, _mm_set1_ps(0.45f)));  // clampf
    _mm_store_ps(increment + base, inc);
    // wt::levelFor
    const __m128 floor = _mm_set1_ps(1e-6f);
    const __m128 above = _mm_cmpgt_ps(inc, floor);
    const __m128 q = _mm_div_ps(_mm_set1_ps(0.45f), _mm_or_ps(_mm_and_ps(above, inc), _mm_andnot_ps(above, floor)));
    const __m128i e = _mm_sub_epi32(_mm_and_si128(_mm_srli_epi32(_mm_castps_si128(q), 23), _mm_set1_epi32(0xFF)),
                                    _mm_set1_epi32(127));
    __m128i d = _mm_sub_epi32(_mm_set1_epi32(10), e);
    d = _mm_andnot_si128(_mm_cmplt_epi32(d, _mm_setzero_si128()), d);
    const __m128i big = _mm_cmpgt_epi32(d, _mm_set1_epi32(10));
    d = _mm_or_si128(_mm_and_si128(big, _mm_set1_epi32(10)), _mm_andnot_si128(big, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mipLevel + base), d);
    _mm_store_ps(laneIncrement + base, _mm_and_ps(on, inc));
#else
    for (int i = base; i < base + 4; ++i) {
        if (i >= voices) {
            laneIncrement[i] = 0.0f;
            continue;
        }
        increment[i] = clampf(static_cast<float>(frequencyHz * cacheSpread[i] / rate), 0.0f, 0.45f);
        mipLevel[i] = wt::levelFor(increment[i]);
        laneIncrement[i] = increment[i];
    }
#endif
}

// The words of the settings up to `unison` and beyond: every one update()
// reads (and a few it does not).
static_assert(sizeof(OscParams::engine) == 4 && sizeof(OscParams::unison) == 4 && offsetof(OscParams, retrig) == 48,
              "the settings update() reads lie in the first twelve words");

inline bool OscEngine::sameInputs(const float* mods, const OscParams& p) const noexcept {
#if TARNWICK_SSE2
    const auto at = [](const void* q, int k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(static_cast<const char*>(q) + 16 * k));
    };
    // The offsets were just stored one by one: gathered into vectors in
    // registers rather than loaded back as vectors, which would wait for the
    // stores to complete.
    const __m128i m0 = _mm_castps_si128(_mm_setr_ps(mods[0], mods[1], mods[2], mods[3]));
    const __m128i m1 = _mm_castps_si128(_mm_setr_ps(mods[4], mods[5], mods[6], mods[7]));
    const __m128i m = _mm_and_si128(_mm_cmpeq_epi32(m0, at(lastMods, 0)), _mm_cmpeq_epi32(m1, at(lastMods, 1)));
    const __m128i s = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(at(&p, 0), at(lastSettings, 0)),
                                                  _mm_cmpeq_epi32(at(&p, 1), at(lastSettings, 1))),
                                    _mm_cmpeq_epi32(at(&p, 2), at(lastSettings, 2)));
    return _mm_movemask_epi8(_mm_and_si128(m, s)) == 0xFFFF;
#else
    return std::memcmp(mods, lastMods, sizeof lastMods) == 0 && std::memcmp(&p, lastSettings, sizeof lastSettings) == 0;
#endif
}

inline bool OscEngine::sameLevels() const noexcept {
#if TARNWICK_SSE2
    // Read a vector at a time, as laneSteps stored them (a read across two
    // recent stores would wait for both to complete).
    const auto at = [](const int* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(at(mipLevel), at(framesLevel)))) |
                      _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(at(mipLevel + 4), at(framesLevel + 4)))) << 4;
    const int want = (1 << voices) - 1;
    return (equal & want) == want;
#else
    return std::memcmp(framesLevel, mipLevel, sizeof(int) * static_cast<std::size_t>(voices)) == 0;
#endif
}

void OscEngine::wavetableFrames() noexcept {
    const float* set = wt::tables();
    const float m = morph * 7.0f;
    const int f0 = clampi(static_cast<int>(m), 0, wt::kFrames - 1);
    const int f1 = std::min(f0 + 1, wt::kFrames - 1);
    frameMix = m - static_cast<float>(f0);
    // The pointers follow the table, the frame pair and the lanes' levels
    // alone: kept while they repeat.
    if (framesVoices == voices && framesTable == table && framesFirst == f0 && sameLevels()) return;
    framesVoices = voices;
    framesTable = table;
    framesFirst = f0;
    std::memcpy(framesLevel, mipLevel, sizeof framesLevel);
    // wt::level of each lane's table level in frames f0 and f1. Lanes above
    // `voices` keep the frames they had: any frame reads finite values, and
    // their gain is zero.
    const std::int32_t low = static_cast<std::int32_t>(wt::level(set, table, f0, 0) - set);
    const std::int32_t step = (f1 - f0) * wt::kFrameStride;
    for (int i = 0; i < voices; ++i) {
        const std::int32_t offset = low + mipLevel[i] * wt::kLevelStride;
        frameOffset[i] = offset;
        frameLow[i] = set + offset;
        frameHigh[i] = set + (offset + step);
    }
    frameBase = set;
    frameStep = step;
}

void OscEngine::update(const OscParams& p, float frequencyHz, float morphMod, float levelMod,
                       float panMod, float detuneModCents, float widthMod, float ratioMod, bool repeated) noexcept {
    // A wavetable oscillator whose settings and modulation offsets repeat
    // those of the last update keeps its gains, frames and caches: only the
    // increments and table levels move, and the frames when a level does.
    // The ratio offset is left out: only the wavetable path takes the steady
    // update, and it never reads the ratio.
    alignas(16) const float mods[8] = {morphMod, levelMod, panMod, detuneModCents, widthMod, 0.0f, 0.0f, 0.0f};
    if (steadyInputs && (repeated || sameInputs(mods, p))) {
        int before[kLanes];
        std::memcpy(before, mipLevel, sizeof before);
        laneSteps(0, frequencyHz);
        if (voices > 4) laneSteps(4, frequencyHz);
        for (int i = 0; i < voices; ++i) {
            if (mipLevel[i] != before[i]) {
                wavetableFrames();
                break;
            }
        }
        noteOnPending = false;
        return;
    }

    engine = p.engine;
    table = clampi(engine - (engine >= kFm2Op ? 1 : 0), 0, wt::kTables - 1);

    voices = clampi(p.unison, 1, kMaxUnison);
    if (engine == kString && voices > kStringUnison) voices = kStringUnison;
    if (engine == kModal && voices > kModalUnison) voices = kModalUnison;

    morph = clampf(p.morph + morphMod, 0.0f, 1.0f);
    const float blend = voices >= 2 ? clampf(p.blend, 0.0f, 1.0f) : 0.0f;
    if (voices != cacheNormVoices || !(blend == cacheBlend)) {
        cacheNorm = std::sqrt(static_cast<float>(voices - 1) * blend * blend + 1.0f);
        cacheNormVoices = voices;
        cacheBlend = blend;
    }
    const float level = clampf(p.level + levelMod, 0.0f, 1.5f) / cacheNorm;
    const float detune = clampf(p.detune + detuneModCents, 0.0f, FLT_MAX);
    const float width = clampf(p.width + widthMod, 0.0f, 1.0f);
    const float pan = p.pan + panMod;

    // The spread factors and pan angles need exp2, cos and sin; they are
    // recomputed only when what they depend on changes.
    const float* offsets = kSpread.offsets[voices];
    if (voices != cacheSpreadVoices || !(detune == cacheDetune)) {
        for (int i = 0; i < voices; ++i) {
            const float o = offsets[i];
            cacheSpread[i] = o != 0.0f ? std::exp2(detune * o / 1200.0f) : 1.0f;
        }
        cacheSpreadVoices = voices;
        cacheDetune = detune;
    }
    const bool panMoved = voices != cachePanVoices || !(pan == cachePan) || !(width == cacheWidth);
    if (panMoved) {
        for (int i = 0; i < voices; ++i) {
            const float s = clampf(pan + offsets[i] * width, -1.0f, 1.0f);
            const float theta = (s + 1.0f) * static_cast<float>(kPi / 4.0);
            cacheCos[i] = std::cos(theta);
            cacheSin[i] = std::sin(theta);
        }
        cachePanVoices = voices;
        cachePan = pan;
        cacheWidth = width;
    }
    const double rate = sampleRate;
#if TARNWICK_SSE2
    // Four sub-voices at a time, each lane with the operations of the
    // scalar form below; lanes of the sample loop are silent and still
    // above `voices`.
    {
        const __m128 zero = _mm_setzero_ps();
        const __m128 shared = _mm_set1_ps(level * blend);
        for (int base = 0; base < kLanes; base += 4) {
            const __m128i lane = _mm_add_epi32(_mm_set1_epi32(base), _mm_setr_epi32(0, 1, 2, 3));
            const __m128 on = _mm_castsi128_ps(_mm_cmplt_epi32(lane, _mm_set1_epi32(voices)));
            if (base >= voices) {
                _mm_store_ps(gainLeft + base, zero);
                _mm_store_ps(gainRight + base, zero);
                _mm_store_ps(laneIncrement + base, zero);
                _mm_store_ps(gainMono + base, zero);
                _mm_store_ps(laneModIncrement + base, zero);
                continue;
            }
            laneSteps(base, frequencyHz);
            const __m128 a = base == 0 ? _mm_move_ss(shared, _mm_set1_ps(level)) : shared;
            const __m128 root2 = _mm_set1_ps(1.41421f);
            // Angles just made were stored one by one: gathered lane by lane
            // (a vector read across their stores would wait for them).
            const auto angles = [panMoved](const float* c) {
                if (!panMoved) return _mm_load_ps(c);
                return _mm_unpacklo_ps(_mm_unpacklo_ps(_mm_load_ss(c), _mm_load_ss(c + 2)),
                                       _mm_unpacklo_ps(_mm_load_ss(c + 1), _mm_load_ss(c + 3)));
            };
            const __m128 gl = _mm_and_ps(on, _mm_mul_ps(_mm_mul_ps(angles(cacheCos + base), a), root2));
            const __m128 gr = _mm_and_ps(on, _mm_mul_ps(_mm_mul_ps(angles(cacheSin + base), a), root2));
            _mm_store_ps(gainLeft + base, gl);
            _mm_store_ps(gainRight + base, gr);
            _mm_store_ps(gainMono + base, _mm_mul_ps(_mm_add_ps(gl, gr), _mm_set1_ps(0.5f)));
            _mm_store_ps(laneModIncrement + base, zero);
        }
    }
#else
    for (int base = 0; base < voices; base += 4) laneSteps(base, frequencyHz);
    for (int i = 0; i < voices; ++i) {
        const float a = i == 0 ? level : level * blend;
        gainLeft[i] = cacheCos[i] * a * 1.41421f;
        gainRight[i] = cacheSin[i] * a * 1.41421f;
    }

    // Lanes of the sample loop: silent and still above `voices`.
    for (int i = 0; i < kLanes; ++i) {
        if (i >= voices) {
            gainLeft[i] = gainRight[i] = 0.0f;
            laneIncrement[i] = 0.0f;
        }
        gainMono[i] = (gainLeft[i] + gainRight[i]) * 0.5f;
        laneModIncrement[i] = 0.0f;
    }
#endif
    groups = voices > 4 ? 2 : 1;

    if (engine == kFm2Op) {
        path = Path::Fm;
        fmRatio = clampf(p.ratio + ratioMod, 0.1f, 20.0f);
        const float f = frequencyHz > 1.0f ? frequencyHz : 1.0f;
        const float limit = (0.45f * static_cast<float>(rate) / f - 1.0f) / fmRatio - 1.5f;
        fmIndex = std::min(8.0f * morph, std::max(0.0f, limit));
        fmIndexCycles = fmIndex * static_cast<float>(1.0 / (2.0 * kPi));
        for (int i = 0; i < voices; ++i) laneModIncrement[i] = increment[i] * fmRatio;
    } else if (engine < kString) {
        path = Path::Wavetable;
        wavetableFrames();
    } else {
        const float ratio = clampf(p.ratio + ratioMod, 0.1f, 20.0f);
        if (engine == kString) {
            path = Path::String;
            float hz[kStringUnison];
            for (int j = 0; j < voices; ++j) hz[j] = static_cast<float>(static_cast<double>(increment[j]) * rate);
            model::String::setGroup(strings, voices, hz, morph, ratio, rng, noteOnPending);
        } else if (engine == kModal) {
            path = Path::Modal;
            for (int j = 0; j < voices; ++j)
                modals[j].set(static_cast<float>(static_cast<double>(increment[j]) * rate), morph, ratio,
                              noteOnPending);
        } else if (engine == kAir) {
            path = Path::Air;
            const double q = 250.0 * std::pow(0.0064, static_cast<double>(morph));
            const float k = static_cast<float>(1.0 / q);
            const double fmax = 0.44 * rate;
            for (int j = 0; j < voices; ++j) {
                AirVoice& a = air[j];
                const double f = static_cast<double>(increment[j]) * rate;
                const double f1 = std::min(std::max(f, 20.0), fmax);
                a.damping = k;
                a.g1 = static_cast<float>(std::tan(kPi * f1 / rate));
                const double f2 = f * ratio;
                a.dual = std::fabs(ratio - 1.0f) > 0.01f && f2 > 20.0 && f2 < fmax;
                a.g2 = a.dual ? static_cast<float>(std::tan(kPi * f2 / rate)) : a.g1;
                a.gain = static_cast<float>(
                    std::min(60.0, 0.3 / std::sqrt(std::max(1e-7, kPi * f1 / (q * rate)))));
            }
        } else {
            path = Path::Feedback;
            const float dcCoef = static_cast<float>(1.0 - std::exp(-2.0 * kPi * 18.0 / rate));
            for (int j = 0; j < voices; ++j) {
                FeedbackVoice& fb = feedback[j];
                const float f = increment[j] * static_cast<float>(rate);
                fb.amount = clampf(1.35f - f / 2600.0f, 0.2f, 1.0f) * 1.9f * morph;
                fb.dcCoef = dcCoef;
                // sin(2 pi phase + amount (y1 + y2) / 2) in cycles.
                feedbackCycles[j] = fb.amount * static_cast<float>(0.5 / (2.0 * kPi));
            }
        }
    }

    noteOnPending = false;
    for (int k = 0; k < 8; ++k) lastMods[k] = mods[k];
    std::memcpy(lastSettings, &p, sizeof lastSettings);
    steadyInputs = path == Path::Wavetable;
}

} // namespace tarnwick

namespace tarnwick {


// Wavetables with three or more sub-voices, FM and FEEDBACK: sub-voice lanes
// kept in registers for a whole block; each sample's lane outputs go to a
// small buffer and are summed four samples at a time after a transpose.
// Wavetable and FM lanes sum in the same order as render(), so their samples
// are identical; the feedback lanes run the same per-lane
// steps as render() with the sub-voice sum done as a tree.
template <int Groups, OscEngine::Path Mode>
void OscEngine::blockLanes(float* left, float* right, float* mono, int n) noexcept {
    using namespace fastmath;
    constexpr bool Fm = Mode == Path::Fm;
    constexpr bool Fb = Mode == Path::Feedback;
    constexpr int kChunk = 32;
    alignas(16) float ybuf[Groups][kChunk][4];
    F4 ph[Groups], mp[Groups], inc[Groups], minc[Groups];
    F4 y1[Groups], y2[Groups], dc[Groups], fc[Groups], dcc[Groups];
    for (int g = 0; g < Groups; ++g) {
        ph[g] = load4(phase + 4 * g);
        inc[g] = load4(laneIncrement + 4 * g);
        if (Fm) {
            mp[g] = load4(modPhase + 4 * g);
            minc[g] = load4(laneModIncrement + 4 * g);
        }
        if (Fb) {
            alignas(16) float t[5][4] = {};
            for (int k = 0; k < 4; ++k) {
                const int i = 4 * g + k;
                if (i >= voices) break;
                t[0][k] = feedback[i].y1;
                t[1][k] = feedback[i].y2;
                t[2][k] = feedback[i].dcState;
                t[3][k] = feedbackCycles[i];
                t[4][k] = feedback[i].dcCoef;
            }
            y1[g] = load4(t[0]);
            y2[g] = load4(t[1]);
            dc[g] = load4(t[2]);
            fc[g] = load4(t[3]);
            dcc[g] = load4(t[4]);
        }
    }
    for (int done = 0; done < n; done += kChunk) {
        const int m = n - done < kChunk ? n - done : kChunk;
        for (int i = 0; i < m; ++i) {
            for (int g = 0; g < Groups; ++g) {
                if (Fb) {
                    const F4 y = sin2pi(ph[g] + fc[g] * (y1[g] + y2[g]));
                    y2[g] = y1[g];
                    y1[g] = y;
                    dc[g] = dc[g] + (y - dc[g]) * dcc[g];
                    store4(ybuf[g][i], y - dc[g]);
                } else {
                    const F4 y = Fm ? fmLanes(ph[g], mp[g]) : wavetableLanes(4 * g, ph[g]);
                    store4(ybuf[g][i], y);
                }
                ph[g] = wrapOnce(ph[g] + inc[g]);
                if (Fm) mp[g] = dropWhole(mp[g] + minc[g]);
            }
        }
        float* outs[3] = {left + done, right + done, mono != nullptr ? mono + done : nullptr};
        const float* gains[3] = {gainLeft, gainRight, gainMono};
        const int channels = mono != nullptr ? 3 : 2;
        int i = 0;
        for (; i + 4 <= m; i += 4) {
            for (int o = 0; o < channels; ++o) {
                F4 a[4];
                for (int t = 0; t < 4; ++t) {
                    a[t] = load4(gains[o]) * load4(ybuf[0][i + t]);
                    if (Groups == 2) a[t] = a[t] + load4(gains[o] + 4) * load4(ybuf[1][i + t]);
                }
                transpose(a[0], a[1], a[2], a[3]);
                storeu4(outs[o] + i, (a[0] + a[2]) + (a[1] + a[3]));
            }
        }
        for (; i < m; ++i) {
            for (int o = 0; o < channels; ++o) {
                F4 a = load4(gains[o]) * load4(ybuf[0][i]);
                if (Groups == 2) a = a + load4(gains[o] + 4) * load4(ybuf[1][i]);
                outs[o][i] = sum(a);
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        store4(phase + 4 * g, ph[g]);
        if (Fm) store4(modPhase + 4 * g, mp[g]);
        if (Fb) {
            alignas(16) float t[3][4];
            store4(t[0], y1[g]);
            store4(t[1], y2[g]);
            store4(t[2], dc[g]);
            for (int k = 0; k < 4; ++k) {
                const int i = 4 * g + k;
                if (i >= voices) break;  // silent sub-voices keep their state
                feedback[i].y1 = t[0][k];
                feedback[i].y2 = t[1][k];
                feedback[i].dcState = t[2][k];
            }
        }
    }
}

void OscEngine::renderBlock(float* left, float* right, float* mono, int n) noexcept {
    switch (path) {
    case Path::Wavetable:
        // One or two sub-voices: samples across the lanes; more: the
        // sub-voices themselves fill the lanes.
#if TARNWICK_AVX2
        if (level == simd::Level::Avx2) {
            if (voices > 2) lanes::avx2::wavetableLanes(*this, left, right, mono, n);
            else lanes::avx2::wavetable(*this, left, right, mono, n);
            return;
        }
#endif
        if (voices > 2) lanes::wavetableLanesBase(*this, left, right, mono, n);
        else lanes::wavetableBase(*this, left, right, mono, n);
        return;
    case Path::Fm:
        if (groups == 1) blockLanes<1, Path::Fm>(left, right, mono, n);
        else blockLanes<2, Path::Fm>(left, right, mono, n);
        return;
    case Path::Feedback:
        if (groups == 1) blockLanes<1, Path::Feedback>(left, right, mono, n);
        else blockLanes<2, Path::Feedback>(left, right, mono, n);
        return;
    case Path::String:
        // Each string renders its stretch at once, keeping its loop state in
        // registers; the sums run in sub-voice order, as in render().
        for (int done = 0; done < n; done += 32) {
            const int m = std::min(32, n - done);
            float* l = left + done;
            float* r = right + done;
            float* c = mono != nullptr ? mono + done : nullptr;
            std::fill(l, l + m, 0.0f);
            std::fill(r, r + m, 0.0f);
            if (c != nullptr) std::fill(c, c + m, 0.0f);
            float y[kStringUnison][32];
            model::String::tickBlocks(strings, voices, y, m);
            for (int v = 0; v < voices; ++v) {
                const float gl = gainLeft[v], gr = gainRight[v], gm = gainMono[v];
                for (int i = 0; i < m; ++i) {
                    l[i] += gl * y[v][i];
                    r[i] += gr * y[v][i];
                }
                if (c != nullptr)
                    for (int i = 0; i < m; ++i) c[i] += gm * y[v][i];
            }
        }
        return;
    default:
        for (int i = 0; i < n; ++i) {
            float l = 0.0f, r = 0.0f;
            const float c = render(l, r);
            if (mono != nullptr) mono[i] = c;
            left[i] = l;
            right[i] = r;
        }
        return;
    }
}

} // namespace tarnwick
