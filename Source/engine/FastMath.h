#pragma once
// Small numeric helpers for the engine's per-sample paths: a four-lane float
// vector (SSE2 where available, plain arrays elsewhere), a sine of a phase in
// cycles and a base-2 exponential. Both approximations stay within 1e-6 of
// the exact value (sine: absolute; exponential: relative) over their ranges.
#include <cstdint>
#include <cstring>

#include "engine/Numeric.h"

#if !defined(TARNWICK_NO_SIMD) && (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define TARNWICK_SSE2 1
#include <emmintrin.h>
// GCC and Clang on x86-64 also build AVX2 forms of the block kernels,
// chosen at run time (Simd.h).
#if defined(__GNUC__) && defined(__x86_64__)
#define TARNWICK_AVX2 1
#endif
#endif

#if defined(_MSC_VER)
#define TARNWICK_INLINE __forceinline
#else
#define TARNWICK_INLINE inline __attribute__((always_inline))
#endif

namespace tarnwick {
namespace fastmath {

// Minimax coefficients of sin(2 pi u) / u as a polynomial in u^2 for
// u in [-0.25, 0.25] (error of the polynomial itself about 1.2e-8).
constexpr float kSin1 = 6.2831853019e+00f;
constexpr float kSin3 = -4.1341691864e+01f;
constexpr float kSin5 = 8.1603265729e+01f;
constexpr float kSin7 = -7.6598207921e+01f;
constexpr float kSin9 = 3.9873231781e+01f;

// Minimax coefficients of 2^f for f in [0, 1] (relative error about 2e-9).
constexpr float kExp0 = 1.0000000019e+00f;
constexpr float kExp1 = 6.9314698384e-01f;
constexpr float kExp2 = 2.4022983627e-01f;
constexpr float kExp3 = 5.5483341985e-02f;
constexpr float kExp4 = 9.6788409961e-03f;
constexpr float kExp5 = 1.2439687827e-03f;
constexpr float kExp6 = 2.1702255460e-04f;

// sin(2 pi t) for a phase t in cycles, |t| below 2^22.
inline float sin2pi(float t) noexcept {
    // Nearest whole cycle, leaving t in [-0.5, 0.5].
    const float n = static_cast<float>(static_cast<int>(t + (t >= 0.0f ? 0.5f : -0.5f)));
    t -= n;
    const float a = t < 0.0f ? -t : t;
    const float d = 0.25f - a;
    const float u = 0.25f - (d < 0.0f ? -d : d);  // fold [0.25, 0.5] onto [0.25, 0]
    const float u2 = u * u;
    const float p = u * (kSin1 + u2 * (kSin3 + u2 * (kSin5 + u2 * (kSin7 + u2 * kSin9))));
    return t < 0.0f ? -p : p;
}

// 2^x for x in [-126, 126] (clamped to that range).
inline float exp2(float x) noexcept {
    x = clampf(x, -126.0f, 126.0f);
    int i = static_cast<int>(x);
    if (static_cast<float>(i) > x) --i;  // floor
    const float f = x - static_cast<float>(i);
    const float p = kExp0 + f * (kExp1 + f * (kExp2 + f * (kExp3 + f * (kExp4 + f * (kExp5 + f * kExp6)))));
    const std::uint32_t bits = static_cast<std::uint32_t>(i + 127) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}

// ---------------------------------------------------------------------------
// Four float lanes.
#if TARNWICK_SSE2
struct F4 {
    __m128 v;
};
inline F4 load4(const float* p) noexcept { return {_mm_load_ps(p)}; }
inline void store4(float* p, F4 a) noexcept { _mm_store_ps(p, a.v); }
inline F4 loadu4(const float* p) noexcept { return {_mm_loadu_ps(p)}; }
inline void storeu4(float* p, F4 a) noexcept { _mm_storeu_ps(p, a.v); }
inline F4 splat(float x) noexcept { return {_mm_set1_ps(x)}; }
inline F4 make4(float a, float b, float c, float d) noexcept { return {_mm_setr_ps(a, b, c, d)}; }
inline F4 operator+(F4 a, F4 b) noexcept { return {_mm_add_ps(a.v, b.v)}; }
inline F4 operator-(F4 a, F4 b) noexcept { return {_mm_sub_ps(a.v, b.v)}; }
inline F4 operator*(F4 a, F4 b) noexcept { return {_mm_mul_ps(a.v, b.v)}; }
inline F4 operator/(F4 a, F4 b) noexcept { return {_mm_div_ps(a.v, b.v)}; }
// Lane masks and selection (a mask lane is all ones or all zeros).
inline F4 lessEq(F4 a, F4 b) noexcept { return {_mm_cmple_ps(a.v, b.v)}; }
inline F4 greater(F4 a, F4 b) noexcept { return {_mm_cmpgt_ps(a.v, b.v)}; }
inline F4 select(F4 mask, F4 a, F4 b) noexcept {
    return {_mm_or_ps(_mm_and_ps(mask.v, a.v), _mm_andnot_ps(mask.v, b.v))};
}
inline F4 abs4(F4 a) noexcept { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
inline F4 max4(F4 a, F4 b) noexcept { return {_mm_max_ps(a.v, b.v)}; }
inline bool anyLane(F4 mask) noexcept { return _mm_movemask_ps(mask.v) != 0; }
// Same results as the scalar clampf, not-a-number included.
inline F4 clamp4(F4 x, float lo, float hi) noexcept {
    return {_mm_min_ps(_mm_max_ps(x.v, _mm_set1_ps(lo)), _mm_set1_ps(hi))};
}
// Lane-wise: the same operations, in the same order, as the scalar exp2.
inline F4 exp2(F4 x) noexcept {
    x = clamp4(x, -126.0f, 126.0f);
    __m128i i = _mm_cvttps_epi32(x.v);
    __m128 fi = _mm_cvtepi32_ps(i);
    const __m128 above = _mm_cmpgt_ps(fi, x.v);  // truncation went up: floor is one lower
    i = _mm_add_epi32(i, _mm_castps_si128(above));
    fi = _mm_cvtepi32_ps(i);
    const F4 f = {_mm_sub_ps(x.v, fi)};
    const F4 p = splat(kExp0) + f * (splat(kExp1) + f * (splat(kExp2) + f * (splat(kExp3) +
                 f * (splat(kExp4) + f * (splat(kExp5) + f * splat(kExp6))))));
    const __m128i bits = _mm_slli_epi32(_mm_add_epi32(i, _mm_set1_epi32(127)), 23);
    return {_mm_mul_ps(p.v, _mm_castsi128_ps(bits))};
}
// a - 1 where a >= 1, else a.
inline F4 wrapOnce(F4 a) noexcept {
    const __m128 one = _mm_set1_ps(1.0f);
    return {_mm_sub_ps(a.v, _mm_and_ps(_mm_cmpge_ps(a.v, one), one))};
}
// Removes the integer part where a >= 1 (a non-negative, below 2^31).
inline F4 dropWhole(F4 a) noexcept {
    const __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(a.v));
    const __m128 ge = _mm_cmpge_ps(a.v, _mm_set1_ps(1.0f));
    return {_mm_sub_ps(a.v, _mm_and_ps(ge, whole))};
}
// Integer part and fraction of a non-negative a.
inline void split(F4 a, std::int32_t* whole, F4& frac) noexcept {
    const __m128i i = _mm_cvttps_epi32(a.v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(whole), i);
    frac = {_mm_sub_ps(a.v, _mm_cvtepi32_ps(i))};
}
// Lanes (lo[0], lo[1], hi[0], hi[1]): two adjacent pairs.
inline F4 pairs(const float* lo, const float* hi) noexcept {
    const __m128 v = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(lo));
    return {_mm_loadh_pi(v, reinterpret_cast<const __m64*>(hi))};
}
// (p[0], p[1], 0, 0).
inline F4 loadPair(const float* p) noexcept {
    return {_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(p)))};
}
// (a0, a1, b0, b1) and (a2, a3, b2, b3).
inline F4 lowHalves(F4 a, F4 b) noexcept { return {_mm_movelh_ps(a.v, b.v)}; }
inline F4 highHalves(F4 a, F4 b) noexcept { return {_mm_movehl_ps(b.v, a.v)}; }
// (a0, a0, a1, a1) and (a2, a2, a3, a3).
inline F4 doubleLow(F4 a) noexcept { return {_mm_unpacklo_ps(a.v, a.v)}; }
inline F4 doubleHigh(F4 a) noexcept { return {_mm_unpackhi_ps(a.v, a.v)}; }
inline float lane(F4 a, int k) noexcept {
    alignas(16) float t[4];
    _mm_store_ps(t, a.v);
    return t[k];
}
// From (a0, b0, a1, b1) and (a2, b2, a3, b3): (a0, a1, a2, a3) and (b0, b1, b2, b3).
inline void deinterleave(F4 x, F4 y, F4& a, F4& b) noexcept {
    a = {_mm_shuffle_ps(x.v, y.v, _MM_SHUFFLE(2, 0, 2, 0))};
    b = {_mm_shuffle_ps(x.v, y.v, _MM_SHUFFLE(3, 1, 3, 1))};
}
inline void transpose(F4& a, F4& b, F4& c, F4& d) noexcept { _MM_TRANSPOSE4_PS(a.v, b.v, c.v, d.v); }
inline float sum(F4 a) noexcept {
    __m128 s = _mm_add_ps(a.v, _mm_movehl_ps(a.v, a.v));
    s = _mm_add_ss(s, _mm_shuffle_ps(s, s, 1));
    return _mm_cvtss_f32(s);
}
inline F4 sin2pi(F4 t) noexcept {
    const __m128 signMask = _mm_set1_ps(-0.0f);
    const __m128 quarter = _mm_set1_ps(0.25f);
    // Nearest whole cycle (round to nearest even), leaving t in [-0.5, 0.5].
    __m128 x = _mm_sub_ps(t.v, _mm_cvtepi32_ps(_mm_cvtps_epi32(t.v)));
    const __m128 sign = _mm_and_ps(x, signMask);
    const __m128 a = _mm_andnot_ps(signMask, x);
    const __m128 u = _mm_sub_ps(quarter, _mm_andnot_ps(signMask, _mm_sub_ps(quarter, a)));
    const __m128 u2 = _mm_mul_ps(u, u);
    __m128 p = _mm_add_ps(_mm_set1_ps(kSin7), _mm_mul_ps(u2, _mm_set1_ps(kSin9)));
    p = _mm_add_ps(_mm_set1_ps(kSin5), _mm_mul_ps(u2, p));
    p = _mm_add_ps(_mm_set1_ps(kSin3), _mm_mul_ps(u2, p));
    p = _mm_add_ps(_mm_set1_ps(kSin1), _mm_mul_ps(u2, p));
    p = _mm_mul_ps(u, p);
    return {_mm_xor_ps(p, sign)};
}
#else
struct F4 {
    float v[4];
};
inline F4 load4(const float* p) noexcept { return {{p[0], p[1], p[2], p[3]}}; }
inline void store4(float* p, F4 a) noexcept { for (int k = 0; k < 4; ++k) p[k] = a.v[k]; }
inline F4 loadu4(const float* p) noexcept { return load4(p); }
inline void storeu4(float* p, F4 a) noexcept { store4(p, a); }
inline F4 splat(float x) noexcept { return {{x, x, x, x}}; }
inline F4 make4(float a, float b, float c, float d) noexcept { return {{a, b, c, d}}; }
inline F4 operator+(F4 a, F4 b) noexcept { for (int k = 0; k < 4; ++k) a.v[k] += b.v[k]; return a; }
inline F4 operator-(F4 a, F4 b) noexcept { for (int k = 0; k < 4; ++k) a.v[k] -= b.v[k]; return a; }
inline F4 operator*(F4 a, F4 b) noexcept { for (int k = 0; k < 4; ++k) a.v[k] *= b.v[k]; return a; }
inline F4 operator/(F4 a, F4 b) noexcept { for (int k = 0; k < 4; ++k) a.v[k] /= b.v[k]; return a; }
inline F4 lessEq(F4 a, F4 b) noexcept {
    for (int k = 0; k < 4; ++k) a.v[k] = a.v[k] <= b.v[k] ? 1.0f : 0.0f;
    return a;
}
inline F4 greater(F4 a, F4 b) noexcept {
    for (int k = 0; k < 4; ++k) a.v[k] = a.v[k] > b.v[k] ? 1.0f : 0.0f;
    return a;
}
inline F4 select(F4 mask, F4 a, F4 b) noexcept {
    for (int k = 0; k < 4; ++k) a.v[k] = mask.v[k] != 0.0f ? a.v[k] : b.v[k];
    return a;
}
inline F4 abs4(F4 a) noexcept {
    for (int k = 0; k < 4; ++k) a.v[k] = a.v[k] < 0.0f ? -a.v[k] : a.v[k];
    return a;
}
inline F4 max4(F4 a, F4 b) noexcept {
    for (int k = 0; k < 4; ++k) a.v[k] = a.v[k] > b.v[k] ? a.v[k] : b.v[k];
    return a;
}
inline bool anyLane(F4 mask) noexcept {
    return mask.v[0] != 0.0f || mask.v[1] != 0.0f || mask.v[2] != 0.0f || mask.v[3] != 0.0f;
}
inline F4 clamp4(F4 x, float lo, float hi) noexcept {
    for (int k = 0; k < 4; ++k) x.v[k] = clampf(x.v[k], lo, hi);
    return x;
}
inline F4 exp2(F4 x) noexcept {
    for (int k = 0; k < 4; ++k) x.v[k] = exp2(x.v[k]);
    return x;
}
inline F4 wrapOnce(F4 a) noexcept {
    for (int k = 0; k < 4; ++k) if (a.v[k] >= 1.0f) a.v[k] -= 1.0f;
    return a;
}
inline F4 dropWhole(F4 a) noexcept {
    for (int k = 0; k < 4; ++k)
        if (a.v[k] >= 1.0f) a.v[k] -= static_cast<float>(static_cast<std::int32_t>(a.v[k]));
    return a;
}
inline void split(F4 a, std::int32_t* whole, F4& frac) noexcept {
    for (int k = 0; k < 4; ++k) {
        whole[k] = static_cast<std::int32_t>(a.v[k]);
        frac.v[k] = a.v[k] - static_cast<float>(whole[k]);
    }
}
inline F4 pairs(const float* lo, const float* hi) noexcept { return {{lo[0], lo[1], hi[0], hi[1]}}; }
inline F4 loadPair(const float* p) noexcept { return {{p[0], p[1], 0.0f, 0.0f}}; }
inline F4 lowHalves(F4 a, F4 b) noexcept { return {{a.v[0], a.v[1], b.v[0], b.v[1]}}; }
inline F4 highHalves(F4 a, F4 b) noexcept { return {{a.v[2], a.v[3], b.v[2], b.v[3]}}; }
inline F4 doubleLow(F4 a) noexcept { return {{a.v[0], a.v[0], a.v[1], a.v[1]}}; }
inline F4 doubleHigh(F4 a) noexcept { return {{a.v[2], a.v[2], a.v[3], a.v[3]}}; }
inline float lane(F4 a, int k) noexcept { return a.v[k]; }
inline void deinterleave(F4 x, F4 y, F4& a, F4& b) noexcept {
    a = {{x.v[0], x.v[2], y.v[0], y.v[2]}};
    b = {{x.v[1], x.v[3], y.v[1], y.v[3]}};
}
inline void transpose(F4& a, F4& b, F4& c, F4& d) noexcept {
    F4 r[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        a.v[i] = r[i].v[0];
        b.v[i] = r[i].v[1];
        c.v[i] = r[i].v[2];
        d.v[i] = r[i].v[3];
    }
}
inline float sum(F4 a) noexcept { return (a.v[0] + a.v[2]) + (a.v[1] + a.v[3]); }
inline F4 sin2pi(F4 t) noexcept {
    for (int k = 0; k < 4; ++k) t.v[k] = sin2pi(t.v[k]);
    return t;
}
#endif

} // namespace fastmath
} // namespace tarnwick
