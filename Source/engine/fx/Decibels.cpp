/*
 * Converts arrays to base-10 logarithms or powers of ten in place, four floats at a time under
 * SSE2. A start-up check compares the scalar forms with the library and stores the verdict in
 * agrees, which gates the vector paths here. The lane functions repeat the scalar forms'
 * operations, so that check stands for them too, and a group with an argument outside the forms'
 * range goes through the scalar functions instead.
 */
#include "engine/fx/Decibels.h"

#include "engine/FastMath.h"

#if TARNWICK_SSE2
#include <emmintrin.h>
#endif

namespace tarnwick::fx::decibels {

namespace {

// The library's results for arguments the compiler cannot see (it would
// fold a constant's logarithm or power correctly rounded, which the library
// is not always).
float libraryLog10(float x) noexcept {
    volatile float v = x;
    return std::log10(static_cast<float>(v));
}
float libraryPowerOfTen(float y) noexcept {
    volatile float v = y;
    return std::pow(10.0f, static_cast<float>(v));
}

// Compares bits rather than values, so 0.0f and -0.0f count as different.
bool same(float a, float b) noexcept { return std::memcmp(&a, &b, sizeof a) == 0; }

bool check() noexcept {
    // Arguments from 2^-80 to 2^48 for the logarithm and from -38 to 38 for
    // the power, in 8192 steps each, against the library.
    for (int i = 0; i < 8192; ++i) {
        // Steps of 1/64 octave; the factor 1.0137 keeps the arguments off exact powers of two, so
        // the mantissas vary.
        const float x = std::exp2(-80.0f + 0.015625f * static_cast<float>(i)) * 1.0137f;
        if (logHandled(x) && !same(log10Form(x), libraryLog10(x))) return false;
        const float y = -37.99f + 0.00927f * static_cast<float>(i);
        if (powerHandled(y) && !same(powerOfTenForm(y), libraryPowerOfTen(y))) return false;
    }
    return true;
}

} // namespace

// Zero-initialised to false before check runs, so a conversion made earlier during start-up falls
// back to the library.
bool agrees = check();

#if TARNWICK_SSE2
namespace {

// Four lanes of log10Form: the same operations, lane by lane (the table
// entries are fetched one lane at a time).
inline __m128 log10Lanes(__m128 x) noexcept {
    const __m128i u = _mm_castps_si128(x);
    const __m128i k = _mm_sub_epi32(_mm_srli_epi32(u, 23), _mm_set1_epi32(127));
    // 1 where the exponent is negative, which puts the mantissa in [0.5, 1) instead of [1, 2). For
    // x = 0.25, k is -2, so the mantissa becomes 0.5 and y is -1; for 0.75, y is 0 and nothing has
    // to cancel near 1.
    const __m128i below = _mm_srli_epi32(k, 31);
    const __m128i mantissa = _mm_or_si128(_mm_and_si128(u, _mm_set1_epi32(0x007fffff)),
                                          _mm_slli_epi32(_mm_sub_epi32(_mm_set1_epi32(0x7f), below), 23));
    const __m128 y = _mm_cvtepi32_ps(_mm_add_epi32(k, below));
    // log of the mantissa, in double precision.
    const __m128i tmp = _mm_sub_epi32(mantissa, _mm_set1_epi32(0x3f330000));
    const __m128i index = _mm_and_si128(_mm_srli_epi32(tmp, 19), _mm_set1_epi32(15));
    // The shift must be arithmetic, because tmp is negative for mantissas below 0x3f330000. For
    // 0.5 it gives kk = -1, index 9 and z = 1.0, so r is 0 and the result is -kLn2.
    const __m128i kk = _mm_srai_epi32(tmp, 23);
    const __m128 z = _mm_castsi128_ps(_mm_sub_epi32(mantissa, _mm_and_si128(tmp, _mm_set1_epi32(static_cast<int>(0xff800000u)))));
    alignas(16) std::int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
    __m128 logs[2];
    // A register holds two doubles, so lanes 0 and 1 go first, then 2 and 3.
    for (int h = 0; h < 2; ++h) {
        const __m128d zd = _mm_cvtps_pd(h == 0 ? z : _mm_movehl_ps(z, z));
        const __m128d kd = _mm_cvtepi32_pd(h == 0 ? kk : _mm_shuffle_epi32(kk, _MM_SHUFFLE(3, 2, 3, 2)));
        const Interval& a = kLog[at[2 * h]];
        const Interval& b = kLog[at[2 * h + 1]];
        const __m128d invc = _mm_set_pd(b.invc, a.invc);
        const __m128d logc = _mm_set_pd(b.logc, a.logc);
        const __m128d r = _mm_sub_pd(_mm_mul_pd(zd, invc), _mm_set1_pd(1.0));
        const __m128d y0 = _mm_add_pd(logc, _mm_mul_pd(kd, _mm_set1_pd(kLn2)));
        const __m128d r2 = _mm_mul_pd(r, r);
        __m128d v = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(kLogPoly[1]), r), _mm_set1_pd(kLogPoly[2]));
        // Keep this grouping of sums in step with naturalLog; regrouping changes the rounding and
        // can break bit equality.
        v = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(kLogPoly[0]), r2), v);
        v = _mm_add_pd(_mm_mul_pd(v, r2), _mm_add_pd(y0, r));
        logs[h] = _mm_cvtpd_ps(v);
    }
    const __m128 l = _mm_movelh_ps(logs[0], logs[1]);
    // log10(2) is split into a small and a large part; the large one is added last, as in
    // log10Form.
    const __m128 zf = _mm_add_ps(_mm_mul_ps(y, _mm_set1_ps(7.9034151668e-07f)),
                                 _mm_mul_ps(_mm_set1_ps(4.3429449201e-01f), l));
    return _mm_add_ps(zf, _mm_mul_ps(y, _mm_set1_ps(3.0102920532e-01f)));
}

// Four lanes of powerOfTenForm.
inline __m128 powerOfTenLanes(__m128 y) noexcept {
    __m128 out[2];
    for (int h = 0; h < 2; ++h) {
        const __m128d xd = _mm_mul_pd(_mm_cvtps_pd(h == 0 ? y : _mm_movehl_ps(y, y)), _mm_set1_pd(kLog2Of10));
        // At the size of kExp2Shift a double's last bit is worth 1/32, so this sum rounds xd to
        // the nearest 1/32 and leaves the step count in the low bits of ki.
        __m128d kd = _mm_add_pd(xd, _mm_set1_pd(kExp2Shift));
        const __m128i ki = _mm_castpd_si128(kd);
        kd = _mm_sub_pd(kd, _mm_set1_pd(kExp2Shift));
        const __m128d r = _mm_sub_pd(xd, kd);
        alignas(16) std::uint64_t bits[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(bits), ki);
        const __m128i table = _mm_set_epi64x(static_cast<long long>(kExp2[bits[1] % 32]),
                                             static_cast<long long>(kExp2[bits[0] % 32]));
        // Table entries already have i << 47 taken off, so adding ki << 47 leaves whole octaves in
        // the exponent. For y = 0.5, ki ends in 53 steps: entry 21, and the remaining 32 steps
        // raise the exponent by one.
        const __m128d s = _mm_castsi128_pd(_mm_add_epi64(table, _mm_slli_epi64(ki, 47)));
        const __m128d z = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(kExp2Poly[0]), r), _mm_set1_pd(kExp2Poly[1]));
        const __m128d r2 = _mm_mul_pd(r, r);
        __m128d v = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(kExp2Poly[2]), r), _mm_set1_pd(1.0));
        v = _mm_add_pd(_mm_mul_pd(z, r2), v);
        v = _mm_mul_pd(v, s);
        out[h] = _mm_cvtpd_ps(v);
    }
    return _mm_movelh_ps(out[0], out[1]);
}

// Reads four floats, so callers must have that many left.
inline bool allLogHandled(const float* v) noexcept {
    return logHandled(v[0]) && logHandled(v[1]) && logHandled(v[2]) && logHandled(v[3]);
}
inline bool allPowerHandled(const float* v) noexcept {
    return powerHandled(v[0]) && powerHandled(v[1]) && powerHandled(v[2]) && powerHandled(v[3]);
}

} // namespace
#endif

} // namespace tarnwick::fx::decibels

namespace tarnwick::fx {

void log10s(float* v, int count) noexcept {
    int k = 0;
#if TARNWICK_SSE2
    if (decibels::agrees) {
        for (; k + 4 <= count; k += 4) {
            if (decibels::allLogHandled(v + k)) {
                _mm_storeu_ps(v + k, decibels::log10Lanes(_mm_loadu_ps(v + k)));
            } else {
                // log10 tests each value again, so only those out of range reach the library.
                for (int j = k; j < k + 4; ++j) v[j] = fx::log10(v[j]);
            }
        }
    }
#endif
    // Takes the last one to three values, or the whole array when the lanes aren't used.
    for (; k < count; ++k) v[k] = fx::log10(v[k]);
}

void powersOfTen(float* v, int count) noexcept {
    int k = 0;
#if TARNWICK_SSE2
    if (decibels::agrees) {
        for (; k + 4 <= count; k += 4) {
            // An exponent of exactly zero is outside the handled range and sends its group to the
            // scalar loop.
            if (decibels::allPowerHandled(v + k)) {
                _mm_storeu_ps(v + k, decibels::powerOfTenLanes(_mm_loadu_ps(v + k)));
            } else {
                for (int j = k; j < k + 4; ++j) v[j] = fx::powerOfTen(v[j]);
            }
        }
    }
#endif
    for (; k < count; ++k) v[k] = fx::powerOfTen(v[k]);
}

} // namespace tarnwick::fx
