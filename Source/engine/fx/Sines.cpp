#include "engine/fx/Sines.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/FastMath.h"

#if TARNWICK_SSE2
#include <emmintrin.h>
#endif
#if TARNWICK_AVX2
#include <immintrin.h>
#endif

namespace tarnwick::fx {

namespace {

// The library's constants: 2/pi scaled by 2^24 (the quadrant lands in bits
// 24..31 of a truncation), pi/2, and the cosine and sine polynomials on
// [-pi/4, pi/4].
constexpr double kHalfPiInverse = 0x1.45F306DC9C883p+23;
constexpr double kHalfPi = 0x1.921FB54442D18p0;
constexpr double kC0 = 0x1p0;
constexpr double kC1 = -0x1.ffffffd0c621cp-2;
constexpr double kC2 = 0x1.55553e1068f19p-5;
constexpr double kC3 = -0x1.6c087e89a359dp-10;
constexpr double kC4 = 0x1.99343027bf8c3p-16;
constexpr double kS1 = -0x1.555545995a603p-3;
constexpr double kS2 = 0x1.1107605230bc4p-7;
constexpr double kS3 = -0x1.994eb3774cf24p-13;

// Bit patterns bounding the lanes the run form handles: below 2^-12 the
// sine is the argument itself; from 120 on (and for inf and NaN) the library
// reduces differently, so those runs go to std::sin.
constexpr std::uint32_t kTinyBits = 0x39800000u;   // 2^-12
constexpr std::uint32_t kLargeBits = 0x42F00000u;  // 120

inline std::uint32_t absBits(float x) noexcept {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return u & 0x7fffffffu;
}

int form = 0;

inline bool handled(float y) noexcept {
    const std::uint32_t a = absBits(y);
    return a >= kTinyBits && a < kLargeBits;
}

// Plain double arithmetic, one lane: each product rounded, then each sum.
// For arguments handled() only.
[[maybe_unused]] float sinePlain(float y) noexcept {
    const double x = y;
    const double r = x * kHalfPiInverse;
    const int n = (static_cast<std::int32_t>(r) + 0x800000) >> 24;
    const double t = x - static_cast<double>(n) * kHalfPi;
    const double t2 = t * t;
    double v;
    if ((n & 1) == 0) {
        const double t3 = t * t2;
        const double s1 = kS2 + t2 * kS3;
        const double t5 = t3 * t2;
        const double s = t + t3 * kS1;
        v = s + t5 * s1;
    } else {
        const double t4 = t2 * t2;
        const double c2 = kC3 + t2 * kC4;
        const double c1 = kC0 + t2 * kC1;
        const double t6 = t4 * t2;
        const double c = c1 + t4 * kC2;
        v = c + t6 * c2;
    }
    return static_cast<float>((n & 2) ? -v : v);
}

#if TARNWICK_SSE2
// Two lanes of sinePlain. Quadrant sign: the library negates the argument
// of the odd polynomial or the coefficients of the even one, which negates
// its result exactly.
void sinesPlain(const float* in, float* out, int count) noexcept {
    const __m128d halfPiInverse = _mm_set1_pd(kHalfPiInverse);
    const __m128d halfPi = _mm_set1_pd(kHalfPi);
    const __m128i bias = _mm_set1_epi32(0x800000);
    int k = 0;
    for (; k + 2 <= count; k += 2) {
        const std::uint32_t a0 = absBits(in[k]), a1 = absBits(in[k + 1]);
        if (a0 >= kLargeBits || a1 >= kLargeBits || a0 < kTinyBits || a1 < kTinyBits) {
            out[k] = std::sin(in[k]);
            out[k + 1] = std::sin(in[k + 1]);
            continue;
        }
        const __m128d x = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + k))));
        const __m128d r = _mm_mul_pd(x, halfPiInverse);
        const __m128i n = _mm_srai_epi32(_mm_add_epi32(_mm_cvttpd_epi32(r), bias), 24);
        const __m128d t = _mm_sub_pd(x, _mm_mul_pd(_mm_cvtepi32_pd(n), halfPi));
        const __m128d t2 = _mm_mul_pd(t, t);
        // Odd polynomial.
        const __m128d t3 = _mm_mul_pd(t, t2);
        const __m128d s1 = _mm_add_pd(_mm_set1_pd(kS2), _mm_mul_pd(t2, _mm_set1_pd(kS3)));
        const __m128d t5 = _mm_mul_pd(t3, t2);
        const __m128d s = _mm_add_pd(t, _mm_mul_pd(t3, _mm_set1_pd(kS1)));
        const __m128d vs = _mm_add_pd(s, _mm_mul_pd(t5, s1));
        // Even polynomial.
        const __m128d t4 = _mm_mul_pd(t2, t2);
        const __m128d c2 = _mm_add_pd(_mm_set1_pd(kC3), _mm_mul_pd(t2, _mm_set1_pd(kC4)));
        const __m128d c1 = _mm_add_pd(_mm_set1_pd(kC0), _mm_mul_pd(t2, _mm_set1_pd(kC1)));
        const __m128d t6 = _mm_mul_pd(t4, t2);
        const __m128d c = _mm_add_pd(c1, _mm_mul_pd(t4, _mm_set1_pd(kC2)));
        const __m128d vc = _mm_add_pd(c, _mm_mul_pd(t6, c2));
        // n in the low two 32-bit lanes; spread to 64-bit lanes.
        const __m128i n64 = _mm_unpacklo_epi32(n, n);
        const __m128d odd = _mm_castsi128_pd(_mm_cmpeq_epi32(_mm_and_si128(n64, _mm_set1_epi32(1)), _mm_set1_epi32(1)));
        __m128d v = _mm_or_pd(_mm_and_pd(odd, vc), _mm_andnot_pd(odd, vs));
        const __m128d flip = _mm_castsi128_pd(_mm_slli_epi64(_mm_and_si128(n64, _mm_set1_epi32(2)), 62));
        v = _mm_xor_pd(v, flip);
        const __m128 f = _mm_cvtpd_ps(v);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_castps_si128(f));
    }
    for (; k < count; ++k) out[k] = handled(in[k]) ? sinePlain(in[k]) : std::sin(in[k]);
}
#endif

#if TARNWICK_AVX2
#pragma GCC push_options
#pragma GCC target("avx2,fma")

// One lane with every multiply-add fused, as the library's build for
// processors with FMA has it.
__attribute__((noinline)) float sineFused(float y) noexcept {
    const __m128d x = _mm_set_sd(static_cast<double>(y));
    const double r = static_cast<double>(y) * kHalfPiInverse;
    const int n = (static_cast<std::int32_t>(r) + 0x800000) >> 24;
    const __m128d nd = _mm_set_sd(static_cast<double>(n));
    const __m128d t = _mm_fnmadd_sd(nd, _mm_set_sd(kHalfPi), x);
    const __m128d t2 = _mm_mul_sd(t, t);
    __m128d v;
    if ((n & 1) == 0) {
        const __m128d t3 = _mm_mul_sd(t, t2);
        const __m128d s1 = _mm_fmadd_sd(t2, _mm_set_sd(kS3), _mm_set_sd(kS2));
        const __m128d t5 = _mm_mul_sd(t3, t2);
        const __m128d s = _mm_fmadd_sd(t3, _mm_set_sd(kS1), t);
        v = _mm_fmadd_sd(t5, s1, s);
    } else {
        const __m128d t4 = _mm_mul_sd(t2, t2);
        const __m128d c2 = _mm_fmadd_sd(t2, _mm_set_sd(kC4), _mm_set_sd(kC3));
        const __m128d c1 = _mm_fmadd_sd(t2, _mm_set_sd(kC1), _mm_set_sd(kC0));
        const __m128d t6 = _mm_mul_sd(t4, t2);
        const __m128d c = _mm_fmadd_sd(t4, _mm_set_sd(kC2), c1);
        v = _mm_fmadd_sd(t6, c2, c);
    }
    const double d = _mm_cvtsd_f64(v);
    return static_cast<float>((n & 2) ? -d : d);
}

__attribute__((noinline)) void sinesFused(const float* in, float* out, int count) noexcept {
    const __m256d halfPiInverse = _mm256_set1_pd(kHalfPiInverse);
    const __m256d halfPi = _mm256_set1_pd(kHalfPi);
    const __m128i bias = _mm_set1_epi32(0x800000);
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m128 y = _mm_loadu_ps(in + k);
        const __m128i a = _mm_and_si128(_mm_castps_si128(y), _mm_set1_epi32(0x7fffffff));
        // Signed compares are fine: the sign bit is cleared.
        const __m128i outside = _mm_or_si128(_mm_cmplt_epi32(a, _mm_set1_epi32(static_cast<int>(kTinyBits))),
                                             _mm_cmpgt_epi32(a, _mm_set1_epi32(static_cast<int>(kLargeBits - 1))));
        if (_mm_movemask_epi8(outside) != 0) {
            for (int j = 0; j < 4; ++j) out[k + j] = std::sin(in[k + j]);
            continue;
        }
        const __m256d x = _mm256_cvtps_pd(y);
        const __m256d r = _mm256_mul_pd(x, halfPiInverse);
        const __m128i n = _mm_srai_epi32(_mm_add_epi32(_mm256_cvttpd_epi32(r), bias), 24);
        const __m256d t = _mm256_fnmadd_pd(_mm256_cvtepi32_pd(n), halfPi, x);
        const __m256d t2 = _mm256_mul_pd(t, t);
        const __m256d t3 = _mm256_mul_pd(t, t2);
        const __m256d s1 = _mm256_fmadd_pd(t2, _mm256_set1_pd(kS3), _mm256_set1_pd(kS2));
        const __m256d t5 = _mm256_mul_pd(t3, t2);
        const __m256d s = _mm256_fmadd_pd(t3, _mm256_set1_pd(kS1), t);
        const __m256d vs = _mm256_fmadd_pd(t5, s1, s);
        const __m256d t4 = _mm256_mul_pd(t2, t2);
        const __m256d c2 = _mm256_fmadd_pd(t2, _mm256_set1_pd(kC4), _mm256_set1_pd(kC3));
        const __m256d c1 = _mm256_fmadd_pd(t2, _mm256_set1_pd(kC1), _mm256_set1_pd(kC0));
        const __m256d t6 = _mm256_mul_pd(t4, t2);
        const __m256d c = _mm256_fmadd_pd(t4, _mm256_set1_pd(kC2), c1);
        const __m256d vc = _mm256_fmadd_pd(t6, c2, c);
        const __m256i n64 = _mm256_cvtepi32_epi64(n);
        const __m256d odd = _mm256_castsi256_pd(
            _mm256_cmpeq_epi64(_mm256_and_si256(n64, _mm256_set1_epi64x(1)), _mm256_set1_epi64x(1)));
        __m256d v = _mm256_blendv_pd(vs, vc, odd);
        const __m256d flip = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_and_si256(n64, _mm256_set1_epi64x(2)), 62));
        v = _mm256_xor_pd(v, flip);
        _mm_storeu_ps(out + k, _mm256_cvtpd_ps(v));
    }
    for (; k < count; ++k) out[k] = handled(in[k]) ? sineFused(in[k]) : std::sin(in[k]);
}

#pragma GCC pop_options
#endif

// The positive arguments below 120 on which the plain and the fused forms
// round to different floats (their negatives are the others).
constexpr float kProbe[] = {
    0x1.ab6152p+5f, 0x1.46b80ep+6f, 0x1.46ba88p+6f, 0x1.52e6cp+6f, 0x1.9eb0a8p+6f, 0x1.d0f4aap+6f,
};

bool same(float a, float b) noexcept { return std::memcmp(&a, &b, sizeof a) == 0; }

// The library's sine of x, never folded at compile time (the compiler's own
// sine of a constant is correctly rounded, the library's not always).
float librarySine(float x) noexcept {
    volatile float v = x;
    return std::sin(static_cast<float>(v));
}

// Whether a form gives the library's float on the telling arguments and on
// a spread of ordinary ones.
[[maybe_unused]] bool agrees(float (*one)(float)) noexcept {
    for (float x : kProbe)
        if (!same(one(x), librarySine(x)) || !same(one(-x), librarySine(-x))) return false;
    for (int i = 1; i < 4096; ++i) {
        const float x = 100.0f * static_cast<float>(i) / 4096.0f;
        if (!same(one(x), librarySine(x)) || !same(one(-x), librarySine(-x))) return false;
    }
    return true;
}

int chooseForm() noexcept {
#if TARNWICK_AVX2
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") && agrees(sineFused)) return 2;
#endif
#if TARNWICK_SSE2
    if (agrees(sinePlain)) return 1;
#endif
    return 0;
}

[[maybe_unused]] const int chosen = [] {
    form = chooseForm();
    return form;
}();

} // namespace

int sineForm() noexcept { return form; }

void sines(const float* in, float* out, int count) noexcept {
#if TARNWICK_AVX2
    if (form == 2) {
        sinesFused(in, out, count);
        return;
    }
#endif
#if TARNWICK_SSE2
    if (form == 1) {
        sinesPlain(in, out, count);
        return;
    }
#endif
    for (int k = 0; k < count; ++k) out[k] = std::sin(in[k]);
}

} // namespace tarnwick::fx
