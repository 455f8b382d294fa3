// The AVX2 forms of VoiceLanes.h. Every header is included before the
// target switch, so that only the functions below are compiled for AVX2;
// they run only where simd::active() says so.
#include "engine/Modulation.h"
#include "engine/VoiceLanes.h"

#if TARNWICK_AVX2
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

namespace tarnwick {
namespace voicelanes {
namespace avx2 {

// approx::exp2Lanes on four lanes.
namespace {
inline __m256d exp2Lanes(__m256d x) noexcept {
    const __m256d lo = _mm256_set1_pd(-1000.0), hi = _mm256_set1_pd(1000.0);
    const __m256d above = _mm256_cmp_pd(x, lo, _CMP_GT_OQ);  // false for NaN
    x = _mm256_or_pd(_mm256_and_pd(above, x), _mm256_andnot_pd(above, lo));
    const __m256d over = _mm256_cmp_pd(x, hi, _CMP_GT_OQ);
    x = _mm256_or_pd(_mm256_and_pd(over, hi), _mm256_andnot_pd(over, x));
    const __m128i t = _mm256_cvttpd_epi32(_mm256_add_pd(x, _mm256_set1_pd(1024.0)));  // 24..2024
    const __m256d fl = _mm256_sub_pd(_mm256_cvtepi32_pd(t), _mm256_set1_pd(1024.0));
    const __m256d y = _mm256_mul_pd(_mm256_sub_pd(x, fl), _mm256_set1_pd(0.6931471805599453));
    const auto step = [y](__m256d q, double c) { return _mm256_add_pd(_mm256_mul_pd(q, y), _mm256_set1_pd(c)); };
    __m256d q = _mm256_set1_pd(approx::kExpSeries[0]);
#pragma GCC unroll 13
    for (int k = 1; k < 13; ++k) q = step(q, approx::kExpSeries[k]);
    // fl + 1023 = t - 1 is at least 23: always the normal range.
    const __m128i e = _mm_sub_epi32(t, _mm_set1_epi32(1));
    const __m256i bits = _mm256_slli_epi64(_mm256_cvtepi32_epi64(e), 52);
    return _mm256_mul_pd(q, _mm256_castsi256_pd(bits));
}
} // namespace

void exp2Four(double* p) noexcept { _mm256_storeu_pd(p, exp2Lanes(_mm256_loadu_pd(p))); }

void exp2FourOf(double a, double b, double c, double d, double* out) noexcept {
    _mm256_storeu_pd(out, exp2Lanes(_mm256_setr_pd(a, b, c, d)));
}

int addGained(const float* gain, const float* outL, const float* outR, float* left, float* right, int n, float amp,
              float fade, float panLeft, float panRight) noexcept {
    const __m256 a = _mm256_set1_ps(amp), f = _mm256_set1_ps(fade);
    const __m256 pl = _mm256_set1_ps(panLeft), pr = _mm256_set1_ps(panRight), half = _mm256_set1_ps(0.5f);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 g = _mm256_mul_ps(_mm256_mul_ps(_mm256_load_ps(gain + i), a), f);
        const __m256 l = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_load_ps(outL + i), g), pl), half);
        const __m256 r = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_load_ps(outR + i), g), pr), half);
        _mm256_storeu_ps(left + i, _mm256_add_ps(_mm256_loadu_ps(left + i), l));
        _mm256_storeu_ps(right + i, _mm256_add_ps(_mm256_loadu_ps(right + i), r));
    }
    return i;
}

} // namespace avx2
} // namespace voicelanes
} // namespace tarnwick

#pragma GCC pop_options
#endif
