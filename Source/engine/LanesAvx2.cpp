// The AVX2 forms of the block kernels: eight lanes, chosen at run time
// (Simd.h). Every header is included before the target switch, so that only
// the kernels below are compiled for AVX2; they have internal linkage
// except for the entry points, which run only where simd::active() says so.
#include "Lanes.h"
#include "OscEngine.h"

#include <cstdint>

#if TARNWICK_AVX2
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

namespace tarnwick {
namespace lanes {
namespace avx2 {
namespace {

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
    static TARNWICK_INLINE fastmath::F4 fold(T a) noexcept {
        return {_mm_add_ps(_mm256_castps256_ps128(a.v), _mm256_extractf128_ps(a.v, 1))};
    }
    static TARNWICK_INLINE void pairsAt(const float* base, const Idx& i, T& a, T& a1) noexcept {
        // Two adjacent floats per lane (gathers are slower on many
        // processors): lanes 0, 1, 4, 5 in x and 2, 3, 6, 7 in y.
        const auto pair2 = [base](int p, int q) {
            const __m128 v = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(base + p));
            return _mm_loadh_pi(v, reinterpret_cast<const __m64*>(base + q));
        };
        const __m256 x = _mm256_insertf128_ps(_mm256_castps128_ps256(pair2(i.j[0], i.j[1])), pair2(i.j[4], i.j[5]), 1);
        const __m256 y = _mm256_insertf128_ps(_mm256_castps128_ps256(pair2(i.j[2], i.j[3])), pair2(i.j[6], i.j[7]), 1);
        a = {_mm256_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0))};
        a1 = {_mm256_shuffle_ps(x, y, _MM_SHUFFLE(3, 1, 3, 1))};
    }
};

#include "LaneKernels.inc"

} // namespace

void wavetable(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    wavetableKernel<V8>(osc, left, right, mono, n);
}

int svfCoefs(const float* pitches, int n, float damping, float pitchScale, float* const* coefs) noexcept {
    return svfCoefsKernel<V8>(pitches, n, damping, pitchScale, coefs);
}

void wavetableLanes(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    if (osc.voices > 4) wavetableLanesKernel<V8, 1>(osc, left, right, mono, n);
    else wavetableLanesKernel<V4, 1>(osc, left, right, mono, n);
}

} // namespace avx2
} // namespace lanes
} // namespace tarnwick

#pragma GCC pop_options
#endif
