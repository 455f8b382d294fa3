// The AVX2 forms of the block kernels: eight lanes, chosen at run time
// (Simd.h). Every header is included before the target switch, so that only
// the kernels below are compiled for AVX2; they have internal linkage
// except for the entry points, which run only where simd::active() says so.
#include "engine/FilterLanes.h"
#include "engine/Lanes.h"
#include "engine/OscEngine.h"
#include "engine/Rng.h"
#include "engine/Wavetables.h"

#include <cstdint>

#if TARNWICK_AVX2
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

namespace tarnwick {
namespace lanes {
namespace avx2 {
namespace {

// Each 128-bit half of four rows transposed as a 4 x 4 block: lane j of
// column c holds lane c of row j, half by half.
struct Columns {
    __m256 c0, c1, c2, c3;
};
TARNWICK_INLINE Columns transposeHalves(__m256 r0, __m256 r1, __m256 r2, __m256 r3) noexcept {
    const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpacklo_ps(r2, r3);
    const __m256 t2 = _mm256_unpackhi_ps(r0, r1), t3 = _mm256_unpackhi_ps(r2, r3);
    return {_mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0)), _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2)),
            _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0)), _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2))};
}

struct F8 {
    __m256 v;
};
inline F8 operator+(F8 a, F8 b) noexcept { return {_mm256_add_ps(a.v, b.v)}; }
inline F8 operator-(F8 a, F8 b) noexcept { return {_mm256_sub_ps(a.v, b.v)}; }
inline F8 operator*(F8 a, F8 b) noexcept { return {_mm256_mul_ps(a.v, b.v)}; }
inline F8 operator/(F8 a, F8 b) noexcept { return {_mm256_div_ps(a.v, b.v)}; }
// The same operations as the four-lane forms in FastMath.h.
inline F8 lessEq(F8 a, F8 b) noexcept { return {_mm256_cmp_ps(a.v, b.v, _CMP_LE_OS)}; }
inline F8 select(F8 mask, F8 a, F8 b) noexcept {
    return {_mm256_or_ps(_mm256_and_ps(mask.v, a.v), _mm256_andnot_ps(mask.v, b.v))};
}
inline F8 clamp4(F8 x, float lo, float hi) noexcept {
    return {_mm256_min_ps(_mm256_max_ps(x.v, _mm256_set1_ps(lo)), _mm256_set1_ps(hi))};
}
inline F8 exp2(F8 x) noexcept {
    using namespace fastmath;
    x = clamp4(x, -126.0f, 126.0f);
    __m256i i = _mm256_cvttps_epi32(x.v);
    __m256 fi = _mm256_cvtepi32_ps(i);
    const __m256 above = _mm256_cmp_ps(fi, x.v, _CMP_GT_OS);  // truncation went up: floor is one lower
    i = _mm256_add_epi32(i, _mm256_castps_si256(above));
    fi = _mm256_cvtepi32_ps(i);
    const F8 f = {_mm256_sub_ps(x.v, fi)};
    const auto c = [](float v) { return F8{_mm256_set1_ps(v)}; };
    const F8 p = c(kExp0) + f * (c(kExp1) + f * (c(kExp2) + f * (c(kExp3) +
                 f * (c(kExp4) + f * (c(kExp5) + f * c(kExp6))))));
    const __m256i bits = _mm256_slli_epi32(_mm256_add_epi32(i, _mm256_set1_epi32(127)), 23);
    return {_mm256_mul_ps(p.v, _mm256_castsi256_ps(bits))};
}
inline F8 wrapOnce(F8 a) noexcept {
    const __m256 one = _mm256_set1_ps(1.0f);
    return {_mm256_sub_ps(a.v, _mm256_and_ps(_mm256_cmp_ps(a.v, one, _CMP_GE_OQ), one))};
}

struct V8 {
    using T = F8;
    static constexpr int N = 8;
    struct Idx {
        alignas(32) std::int32_t j[8];
    };
    static TARNWICK_INLINE T load(const float* p) noexcept { return {_mm256_load_ps(p)}; }
    static TARNWICK_INLINE T loadu(const float* p) noexcept { return {_mm256_loadu_ps(p)}; }
    static TARNWICK_INLINE void store(float* p, T a) noexcept { _mm256_store_ps(p, a.v); }
    static TARNWICK_INLINE void storeu(float* p, T a) noexcept { _mm256_storeu_ps(p, a.v); }
    static TARNWICK_INLINE T splat(float x) noexcept { return {_mm256_set1_ps(x)}; }
    static TARNWICK_INLINE void split(T a, Idx& i, T& frac) noexcept {
        const __m256i t = _mm256_cvttps_epi32(a.v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(i.j), t);
        frac = {_mm256_sub_ps(a.v, _mm256_cvtepi32_ps(t))};
    }
    static TARNWICK_INLINE void splitOffset(T a, const std::int32_t* offset, Idx& i, T& frac) noexcept {
        const __m256i t = _mm256_cvttps_epi32(a.v);
        frac = {_mm256_sub_ps(a.v, _mm256_cvtepi32_ps(t))};
        _mm256_store_si256(reinterpret_cast<__m256i*>(i.j),
                           _mm256_add_epi32(t, _mm256_load_si256(reinterpret_cast<const __m256i*>(offset))));
    }
    static TARNWICK_INLINE void storeTwice(float* p, T a) noexcept {
        const __m256 lo = _mm256_unpacklo_ps(a.v, a.v), hi = _mm256_unpackhi_ps(a.v, a.v);
        _mm256_store_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
        _mm256_store_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
    }
    // Eight samples' sums of the lanes of g * y[s] (rows of eight, aligned),
    // each as fold() and then sum(): (l0 + l4) + (l2 + l6) added to
    // (l1 + l5) + (l3 + l7). Samples s and s + 4 share a vector: one half
    // each.
    static TARNWICK_INLINE void foldSums8(const float (*y)[8], T g, float* out) noexcept {
        const auto halves = [&](int s) {
            const __m256 p = _mm256_mul_ps(g.v, _mm256_load_ps(y[s]));
            const __m256 q = _mm256_mul_ps(g.v, _mm256_load_ps(y[s + 4]));
            return _mm256_add_ps(_mm256_permute2f128_ps(p, q, 0x20), _mm256_permute2f128_ps(p, q, 0x31));
        };
        const Columns a = transposeHalves(halves(0), halves(1), halves(2), halves(3));
        _mm256_storeu_ps(out, _mm256_add_ps(_mm256_add_ps(a.c0, a.c2), _mm256_add_ps(a.c1, a.c3)));
    }
    static TARNWICK_INLINE fastmath::F4 fold(T a) noexcept {
        return {_mm_add_ps(_mm256_castps256_ps128(a.v), _mm256_extractf128_ps(a.v, 1))};
    }
    static TARNWICK_INLINE void pairsAt(const float* base, const Idx& i, T& a, T& a1) noexcept {
        // Two adjacent floats per lane (gathers are slower on many
        // processors): lanes 0, 1, 4, 5 in x and 2, 3, 6, 7 in y.
        // The indices are never negative: unsigned, they need no sign
        // extension on the way to an address.
        const auto pair2 = [base](std::uint32_t p, std::uint32_t q) {
            const __m128 v = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(base + p));
            return _mm_loadh_pi(v, reinterpret_cast<const __m64*>(base + q));
        };
        const auto* u = reinterpret_cast<const std::uint32_t*>(i.j);
        const __m256 x = _mm256_insertf128_ps(_mm256_castps128_ps256(pair2(u[0], u[1])), pair2(u[4], u[5]), 1);
        const __m256 y = _mm256_insertf128_ps(_mm256_castps128_ps256(pair2(u[2], u[3])), pair2(u[6], u[7]), 1);
        a = {_mm256_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0))};
        a1 = {_mm256_shuffle_ps(x, y, _MM_SHUFFLE(3, 1, 3, 1))};
    }
};

#include "engine/LaneKernels.inc"

// Two state-variable filters' chunks as the halves of eight lanes: lanes
// 0-3 are filter a's four lanes, 4-7 filter b's, each with the operations
// of SvfLanes::step.
using Svf = Filter::SvfLanes;
using fastmath::F4;

struct Carry8 {
    __m256 s1, s2, lp0, lp1;
};

inline __m256 join(F4 lo, F4 hi) noexcept { return _mm256_insertf128_ps(_mm256_castps128_ps256(lo.v), hi.v, 1); }
inline F4 lowHalf(__m256 v) noexcept { return {_mm256_castps256_ps128(v)}; }
inline F4 highHalf(__m256 v) noexcept { return {_mm256_extractf128_ps(v, 1)}; }

TARNWICK_INLINE void step8(const Svf& a, const Svf& b, Carry8& c, __m256 x, int j, int k, __m256& bp,
                           __m256& lp) noexcept {
    using fastmath::pairs;
    const auto coef = [&](int n) { return join(pairs(a.cp[n] + 2 * j, a.cp[n] + 2 * k), pairs(b.cp[n] + 2 * j, b.cp[n] + 2 * k)); };
    const __m256 q = coef(0), r = coef(1), a1 = coef(2), a2 = coef(3);
    const __m256 half = _mm256_set1_ps(0.5f), eight = _mm256_set1_ps(8.0f), sign = _mm256_set1_ps(-0.0f);
    __m256 n1 = _mm256_add_ps(_mm256_mul_ps(a1, c.s1), _mm256_mul_ps(q, _mm256_sub_ps(x, c.s2)));
    __m256 n2 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a2, c.s2), _mm256_mul_ps(q, c.s1)), _mm256_mul_ps(r, x));
    bp = _mm256_mul_ps(_mm256_add_ps(n1, c.s1), half);
    lp = _mm256_mul_ps(_mm256_add_ps(n2, c.s2), half);
    const __m256 big = _mm256_max_ps(_mm256_andnot_ps(sign, n1), _mm256_andnot_ps(sign, n2));
    const __m256 over = _mm256_cmp_ps(big, eight, _CMP_GT_OS);
    if (_mm256_movemask_ps(over) != 0) {
        const __m256 scale = _mm256_or_ps(_mm256_and_ps(over, _mm256_div_ps(eight, big)),
                                          _mm256_andnot_ps(over, _mm256_set1_ps(1.0f)));
        n1 = _mm256_mul_ps(n1, scale);
        n2 = _mm256_mul_ps(n2, scale);
    }
    c.s1 = n1;
    c.s2 = n2;
}

// Input lanes (left, right) of both filters' sample j.
TARNWICK_INLINE __m256 inputs(const Svf& a, const Svf& b, int j) noexcept {
    return join(fastmath::loadPair(a.xin + 2 * j), fastmath::loadPair(b.xin + 2 * j));
}

// Steps 0, 1, m and m + 1 of "LP 24" (SvfLanes::edge) on both filters: one
// stage alone, or none, the other stage's lanes keeping their states.
TARNWICK_INLINE void edge8(Svf& a, Svf& b, Carry8& c, int j) noexcept {
    const int m = a.m;
    const bool first = j < m, second = j >= 2;
    __m256 bp, lp = _mm256_setzero_ps();
    if (first || second) {
        const __m256 in = first ? inputs(a, b, j) : _mm256_setzero_ps();
        const __m256 x = _mm256_shuffle_ps(in, c.lp0, _MM_SHUFFLE(1, 0, 1, 0));
        const __m256 o1 = c.s1, o2 = c.s2;
        step8(a, b, c, x, first ? j : m - 1, second ? j - 2 : 0, bp, lp);
        // Lanes 2-3 of each half are stage 2: kept on a first-stage step,
        // lanes 0-1 kept otherwise.
        const __m256 keep = first ? _mm256_castsi256_ps(_mm256_setr_epi32(0, 0, -1, -1, 0, 0, -1, -1))
                                  : _mm256_castsi256_ps(_mm256_setr_epi32(-1, -1, 0, 0, -1, -1, 0, 0));
        c.s1 = _mm256_blendv_ps(c.s1, o1, keep);
        c.s2 = _mm256_blendv_ps(c.s2, o2, keep);
        if (second) {
            fastmath::store4(a.yout[j - 2], lowHalf(lp));
            fastmath::store4(b.yout[j - 2], highHalf(lp));
        }
    }
    c.lp0 = c.lp1;
    c.lp1 = lp;
}

void pairLp24(Svf& a, Svf& b) noexcept {
    const int m = a.m;
    const Svf::Carry ca0 = a.carry(), cb0 = b.carry();
    Carry8 c = {join(ca0.s1, cb0.s1), join(ca0.s2, cb0.s2), join(ca0.lp0, cb0.lp0), join(ca0.lp1, cb0.lp1)};
    int j = 0;
    for (; j < 2 && j < m; ++j) edge8(a, b, c, j);
    {
        Carry8 r = c;  // a local whose address never leaves: registers
        for (; j < m; ++j) {
            // (left, right, stage-1 output of step j - 2) per filter
            const __m256 x = _mm256_shuffle_ps(inputs(a, b, j), r.lp0, _MM_SHUFFLE(1, 0, 1, 0));
            __m256 bp, lp;
            step8(a, b, r, x, j, j - 2, bp, lp);
            fastmath::store4(a.yout[j - 2], lowHalf(lp));
            fastmath::store4(b.yout[j - 2], highHalf(lp));
            r.lp0 = r.lp1;
            r.lp1 = lp;
        }
        c = r;
    }
    for (; j < m + 2; ++j) edge8(a, b, c, j);
    a.finish({lowHalf(c.s1), lowHalf(c.s2), lowHalf(c.lp0), lowHalf(c.lp1)});
    b.finish({highHalf(c.s1), highHalf(c.s2), highHalf(c.lp0), highHalf(c.lp1)});
}

// The one-stage types leave the stage-2 lanes idle: both filters' stage 1
// fits four lanes, (a left, a right, b left, b right), each lane with the
// operations of SvfLanes::step.
template <int Type>
void pairSingle(Svf& a, Svf& b) noexcept {
    using namespace fastmath;
    const Svf::Carry ca = a.carry(), cb = b.carry();
    F4 s1 = lowHalves(ca.s1, cb.s1), s2 = lowHalves(ca.s2, cb.s2);
    const F4 kv = lowHalves(a.kv, b.kv);
    for (int j = 0; j < a.m; ++j) {
        const int o = 2 * j;
        const F4 x = pairs(a.xin + o, b.xin + o);
        const F4 q = pairs(a.cp[0] + o, b.cp[0] + o), r = pairs(a.cp[1] + o, b.cp[1] + o);
        const F4 a1 = pairs(a.cp[2] + o, b.cp[2] + o), a2 = pairs(a.cp[3] + o, b.cp[3] + o);
        F4 bp, lp, y;
        Filter::stage4(x, q, r, a1, a2, s1, s2, bp, lp);
        if constexpr (Type == Filter::kLp12) y = lp;
        else if constexpr (Type == Filter::kBp) y = kv * bp;
        else if constexpr (Type == Filter::kHp) y = x - kv * bp - lp;
        else y = lp + (x - kv * bp - lp);  // kNotch
        store4(a.yout[j], y);
        store4(b.yout[j], F4{_mm_movehl_ps(y.v, y.v)});
    }
    // finish() keeps the stage-2 lanes of the one-stage types as they were.
    a.finish({s1, s2, ca.lp0, ca.lp1});
    b.finish({F4{_mm_movehl_ps(s1.v, s1.v)}, F4{_mm_movehl_ps(s2.v, s2.v)}, cb.lp0, cb.lp1});
}

} // namespace

bool svfPair(Filter::SvfLanes& a, Filter::SvfLanes& b) noexcept {
    const int type = a.f->type;
    if (b.f->type != type || a.m != b.m) return false;
    switch (type) {
    case Filter::kLp24: pairLp24(a, b); return true;
    case Filter::kLp12: pairSingle<Filter::kLp12>(a, b); return true;
    case Filter::kBp: pairSingle<Filter::kBp>(a, b); return true;
    case Filter::kHp: pairSingle<Filter::kHp>(a, b); return true;
    case Filter::kNotch: pairSingle<Filter::kNotch>(a, b); return true;
    default: return false;
    }
}

void wavetable(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    wavetableKernel<V8>(osc, left, right, mono, n);
}

void wavetablePair(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) noexcept {
    wavetablePairKernel<V8>(a, b, outA, outB, n);
}

int svfCoefs(const float* pitches, int n, float damping, float pitchScale, float* const* coefs) noexcept {
    return svfCoefsKernel<V8, 1>(&pitches, n, &damping, &pitchScale, &coefs);
}

int svfCoefsTwo(const float* const* pitches, int n, const float* damping, const float* pitchScale,
                float* const* const* coefs) noexcept {
    return svfCoefsKernel<V8, 2>(pitches, n, damping, pitchScale, coefs);
}

int drive(float* left, float* right, int n, float gain, float comp) noexcept {
    const __m256 g = _mm256_set1_ps(gain), c = _mm256_set1_ps(comp);
    const __m256 lo = _mm256_set1_ps(-4.97f), hi = _mm256_set1_ps(4.97f);
    const __m256 k27 = _mm256_set1_ps(27.0f), k9 = _mm256_set1_ps(9.0f);
    const auto shape = [&](float* p) {
        const __m256 z = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(g, _mm256_loadu_ps(p)), lo), hi);
        const __m256 z2 = _mm256_mul_ps(z, z);
        const __m256 y = _mm256_div_ps(_mm256_mul_ps(z, _mm256_add_ps(k27, z2)), _mm256_add_ps(k27, _mm256_mul_ps(k9, z2)));
        _mm256_storeu_ps(p, _mm256_mul_ps(y, c));
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        shape(left + i);
        shape(right + i);
    }
    return i;
}

int bipolar(const std::uint32_t* raw, float* white, int n) noexcept {
    const __m256 scale = _mm256_set1_ps(1.0f / 16777216.0f), two = _mm256_set1_ps(2.0f), one = _mm256_set1_ps(1.0f);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + i));
        const __m256 u = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(x, 8)), scale);
        _mm256_storeu_ps(white + i, _mm256_sub_ps(_mm256_mul_ps(two, u), one));
    }
    return i;
}

namespace {

// The source mix for one combination of sources in use (their constants
// and tests out of the loop).
template <bool Ring, bool Sub, bool Noise>
int sourcesWith(const SourceLanes& src, int n) noexcept {
    const SourceLanes s = src;  // a copy: no store below can change a pointer
    const __m256 k = _mm256_set1_ps(s.routing == 2 ? 0.5f : 0.7071f);
    const float* lo = s.subLow;
    const float* hi = s.subHigh;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256 mono = _mm256_setzero_ps();
        if constexpr (Ring)
            mono = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), _mm256_loadu_ps(s.aMono + i)),
                                               _mm256_loadu_ps(s.bMono + i)),
                                 _mm256_set1_ps(s.ringLevel));
        if constexpr (Sub) {
            V8::Idx j;
            F8 fr, a, a1, b, b1;
            V8::split(F8{_mm256_mul_ps(_mm256_loadu_ps(s.subPhases + i), _mm256_set1_ps(static_cast<float>(wt::kSize)))},
                      j, fr);
            V8::pairsAt(lo, j, a, a1);
            V8::pairsAt(hi, j, b, b1);
            const F8 s0 = a + (a1 - a) * fr;
            const F8 s1 = b + (b1 - b) * fr;
            mono = _mm256_add_ps(mono, _mm256_mul_ps((s0 + (s1 - s0) * V8::splat(s.subMix)).v, _mm256_set1_ps(s.subLevel)));
        }
        if constexpr (Noise) {
            // Rows i + r and i + 4 + r as the halves of one vector, then each
            // half transposed: p0..p2 are the poles over the eight samples.
            const auto rows = [&](int r) {
                return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_load_ps(s.poles[i + r])),
                                            _mm_load_ps(s.poles[i + 4 + r]), 1);
            };
            const Columns pole = transposeHalves(rows(0), rows(1), rows(2), rows(3));
            const __m256 p0 = pole.c0, p1 = pole.c1, p2 = pole.c2;
            const __m256 w = _mm256_loadu_ps(s.white + i);
            const __m256 p = _mm256_mul_ps(
                _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(p0, p1), p2), _mm256_mul_ps(_mm256_set1_ps(0.1848f), w)),
                _mm256_set1_ps(0.18f));
            const __m256 hw = _mm256_mul_ps(_mm256_set1_ps(0.5f), w);
            mono = _mm256_add_ps(mono, _mm256_mul_ps(_mm256_set1_ps(s.noiseLevel),
                                                     _mm256_add_ps(hw, _mm256_mul_ps(_mm256_sub_ps(p, hw),
                                                                                     _mm256_set1_ps(s.noiseColor)))));
        }
        const __m256 sm = _mm256_mul_ps(k, mono);
        const __m256 aL = _mm256_loadu_ps(s.aL + i), aR = _mm256_loadu_ps(s.aR + i);
        const __m256 bL = _mm256_loadu_ps(s.bL + i), bR = _mm256_loadu_ps(s.bR + i);
        if (s.routing == 2) {
            _mm256_storeu_ps(s.out[0] + i, _mm256_add_ps(aL, sm));
            _mm256_storeu_ps(s.out[1] + i, _mm256_add_ps(aR, sm));
            _mm256_storeu_ps(s.out[2] + i, _mm256_add_ps(bL, sm));
            _mm256_storeu_ps(s.out[3] + i, _mm256_add_ps(bR, sm));
        } else {
            const __m256 l = _mm256_add_ps(_mm256_add_ps(aL, bL), sm);
            const __m256 r = _mm256_add_ps(_mm256_add_ps(aR, bR), sm);
            _mm256_storeu_ps(s.out[0] + i, l);
            _mm256_storeu_ps(s.out[1] + i, r);
            if (s.routing == 1) {
                _mm256_storeu_ps(s.out[2] + i, l);
                _mm256_storeu_ps(s.out[3] + i, r);
            }
        }
    }
    return i;
}

} // namespace

int sources(const SourceLanes& s, int n) noexcept {
    const int which = (s.aMono != nullptr ? 4 : 0) + (s.subPhases != nullptr ? 2 : 0) + (s.white != nullptr ? 1 : 0);
    switch (which) {
    case 0: return sourcesWith<false, false, false>(s, n);
    case 1: return sourcesWith<false, false, true>(s, n);
    case 2: return sourcesWith<false, true, false>(s, n);
    case 3: return sourcesWith<false, true, true>(s, n);
    case 4: return sourcesWith<true, false, false>(s, n);
    case 5: return sourcesWith<true, false, true>(s, n);
    case 6: return sourcesWith<true, true, false>(s, n);
    default: return sourcesWith<true, true, true>(s, n);
    }
}

void wavetableLanes(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    if (osc.voices > 4) wavetableLanesKernel<V8, 1>(osc, left, right, mono, n);
    else wavetableLanesKernel<V4, 1>(osc, left, right, mono, n);
}

namespace {

// The voice's sub phases and noise (Voice::renderSources) one sample at a
// time, with the same operations: the sub's phase stored then stepped and
// wrapped; the generator's next value, its white sample (Rng::bipolar) and
// the pink poles' step.
template <bool Sub, bool Noise>
struct SideSteps {
    SideChains* c;
    float* subPh;
    float ph, inc;
    std::uint32_t x;
    float* white;
    float (*poles)[4];
    fastmath::F4 pk, keep, feed;

    explicit SideSteps(SideChains* chains) noexcept : c(chains) {
        subPh = c->subPhases;
        ph = c->subPhase;
        inc = c->subIncrement;
        x = Noise ? c->noise->state : 0u;
        white = c->white;
        poles = c->poles;
        pk = fastmath::make4(c->pink[0], c->pink[1], c->pink[2], 0.0f);
        keep = fastmath::make4(0.99765f, 0.963f, 0.57f, 0.0f);
        feed = fastmath::make4(0.099046f, 0.2965164f, 1.0526913f, 0.0f);
    }
    TARNWICK_INLINE void operator()(int s) noexcept {
        if constexpr (Sub) {
            subPh[s] = ph;
            ph += inc;
            if (ph >= 1.0f) ph -= 1.0f;
        }
        if constexpr (Noise) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const float w = 2.0f * (static_cast<float>(x >> 8) * (1.0f / 16777216.0f)) - 1.0f;
            white[s] = w;
            pk = keep * pk + feed * fastmath::splat(w);
            fastmath::store4(poles[s], pk);
        }
    }
    void finish() noexcept {
        if constexpr (Sub) c->subPhase = ph;
        if constexpr (Noise) {
            c->noise->state = x;
            c->pink[0] = fastmath::lane(pk, 0);
            c->pink[1] = fastmath::lane(pk, 1);
            c->pink[2] = fastmath::lane(pk, 2);
        }
    }
};

template <class Side>
void lanesPairWith(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n, Side& side) noexcept {
    // The chains' state lives in the functor, which the kernel takes by value:
    // a reference wrapper keeps it here.
    struct Ref {
        Side* s;
        TARNWICK_INLINE void operator()(int i) const noexcept { (*s)(i); }
    };
    const Ref ref{&side};
    if (a.voices > 4) {
        if (b.voices > 4) wavetableLanesPairKernel<V8, 1, V8, 1>(a, b, outA, outB, n, ref);
        else wavetableLanesPairKernel<V8, 1, V4, 1>(a, b, outA, outB, n, ref);
    } else {
        if (b.voices > 4) wavetableLanesPairKernel<V4, 1, V8, 1>(a, b, outA, outB, n, ref);
        else wavetableLanesPairKernel<V4, 1, V4, 1>(a, b, outA, outB, n, ref);
    }
}

template <bool Sub, bool Noise>
void lanesPairSide(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n,
                   SideChains* chains) noexcept {
    SideSteps<Sub, Noise> side(chains);
    lanesPairWith(a, b, outA, outB, n, side);
    side.finish();
}

} // namespace

void wavetableLanesPair(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n,
                        SideChains* side) noexcept {
    const bool sub = side != nullptr && side->subPhases != nullptr;
    const bool noise = side != nullptr && side->noise != nullptr;
    if (sub && noise) lanesPairSide<true, true>(a, b, outA, outB, n, side);
    else if (sub) lanesPairSide<true, false>(a, b, outA, outB, n, side);
    else if (noise) lanesPairSide<false, true>(a, b, outA, outB, n, side);
    else {
        NoSide none;
        lanesPairWith(a, b, outA, outB, n, none);
    }
}

} // namespace avx2
} // namespace lanes
} // namespace tarnwick

#pragma GCC pop_options
#endif
