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

void wavetableLanes(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    if (osc.voices > 4) wavetableLanesKernel<V8, 1>(osc, left, right, mono, n);
    else wavetableLanesKernel<V4, 1>(osc, left, right, mono, n);
}

} // namespace avx2
} // namespace lanes
} // namespace tarnwick

#pragma GCC pop_options
#endif
