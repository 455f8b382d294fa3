#pragma once
// Decibel conversions of the dynamics effects with the same results, bit for
// bit, as the C library's std::log10(float) and std::pow(10.0f, float) on
// this machine, without the library call.
//
// The library computes both in double precision from small tables (a
// logarithm over sixteen intervals of the mantissa, a power of two over
// thirty-two steps) and rounds once to float; the forms below do the same
// operations in the same order, with no fused multiply-add (the library's
// fused and plain builds agree on every argument these forms take). At
// start-up they are checked against the library; where they differ, or for
// arguments outside their range, the library itself is called.
//
// The tables and constants are the library's own, from Arm Optimized
// Routines and fdlibm; their notices are in THIRD-PARTY-NOTICES.md.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tarnwick::fx {
namespace decibels {

struct Interval {
    double invc;  // 1 / c for the interval's centre c
    double logc;  // log(c), or log2(c) for the power's table
};

// log(x): intervals of [0x3f330000, 2 * 0x3f330000) and a cubic in r = z / c - 1.
inline constexpr Interval kLog[16] = {
    {0x1.661ec79f8f3bep+0, -0x1.57bf7808caadep-2}, {0x1.571ed4aaf883dp+0, -0x1.2bef0a7c06ddbp-2},
    {0x1.49539f0f010bp+0, -0x1.01eae7f513a67p-2},  {0x1.3c995b0b80385p+0, -0x1.b31d8a68224e9p-3},
    {0x1.30d190c8864a5p+0, -0x1.6574f0ac07758p-3}, {0x1.25e227b0b8eap+0, -0x1.1aa2bc79c81p-3},
    {0x1.1bb4a4a1a343fp+0, -0x1.a4e76ce8c0e5ep-4}, {0x1.12358f08ae5bap+0, -0x1.1973c5a611cccp-4},
    {0x1.0953f419900a7p+0, -0x1.252f438e10c1ep-5}, {0x1p+0, 0x0p+0},
    {0x1.e608cfd9a47acp-1, 0x1.aa5aa5df25984p-5},  {0x1.ca4b31f026aap-1, 0x1.c5e53aa362eb4p-4},
    {0x1.b2036576afce6p-1, 0x1.526e57720db08p-3}, {0x1.9c2d163a1aa2dp-1, 0x1.bc2860d22477p-3},
    {0x1.886e6037841edp-1, 0x1.1058bc8a07ee1p-2}, {0x1.767dcf5534862p-1, 0x1.4043057b6ee09p-2},
};
inline constexpr double kLn2 = 0x1.62e42fefa39efp-1;
inline constexpr double kLogPoly[3] = {-0x1.00ea348b88334p-2, 0x1.5575b0be00b6ap-2, -0x1.ffffef20a4123p-2};

// 2^(i/32) as bits, less i << 47, and a cubic for 2^r on [-1/64, 1/64].
inline constexpr std::uint64_t kExp2[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
    0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
    0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
    0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
    0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
    0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
    0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};
inline constexpr double kExp2Shift = 0x1.8p+52 / 32;
inline constexpr double kExp2Poly[3] = {0x1.c6af84b912394p-5, 0x1.ebfce50fac4f3p-3, 0x1.62e42ff0c52d6p-1};
// log2(10) as the library's power works it out for a base of 10.
inline constexpr double kLog2Of10 = 0x1.a934f0979b22dp+1;

// Set at start-up when both forms give the library's results.
extern bool agrees;

inline float bitsToFloat(std::uint32_t u) noexcept {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// log(x) for x in [0.5, 2).
inline float naturalLog(std::uint32_t ix) noexcept {
    const std::uint32_t tmp = ix - 0x3f330000u;
    const int i = static_cast<int>((tmp >> 19) % 16);
    const int k = static_cast<std::int32_t>(tmp) >> 23;
    const double z = bitsToFloat(ix - (tmp & 0xff800000u));
    const double r = z * kLog[i].invc - 1.0;
    const double y0 = kLog[i].logc + static_cast<double>(k) * kLn2;
    const double r2 = r * r;
    double y = kLogPoly[1] * r + kLogPoly[2];
    y = kLogPoly[0] * r2 + y;
    y = y * r2 + (y0 + r);
    return static_cast<float>(y);
}

// log10 of a positive normal finite x: exponent and mantissa split as the
// library does, the mantissa's log scaled to base 10 in float.
inline float log10Form(float x) noexcept {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    const std::int32_t k = static_cast<std::int32_t>(u >> 23) - 127;
    const std::int32_t below = static_cast<std::int32_t>(static_cast<std::uint32_t>(k) >> 31);
    const std::uint32_t mantissa = (u & 0x007fffffu) | (static_cast<std::uint32_t>(0x7f - below) << 23);
    const float y = static_cast<float>(k + below);
    const float z = y * 7.9034151668e-07f + 4.3429449201e-01f * naturalLog(mantissa);
    return z + y * 3.0102920532e-01f;
}

// 10^y for |y| in [2^-126, 38).
inline float powerOfTenForm(float y) noexcept {
    const double xd = static_cast<double>(y) * kLog2Of10;
    double kd = xd + kExp2Shift;
    std::uint64_t ki;
    std::memcpy(&ki, &kd, sizeof ki);
    kd -= kExp2Shift;
    const double r = xd - kd;
    const std::uint64_t t = kExp2[ki % 32] + (ki << 47);
    double s;
    std::memcpy(&s, &t, sizeof s);
    const double z = kExp2Poly[0] * r + kExp2Poly[1];
    const double r2 = r * r;
    double v = kExp2Poly[2] * r + 1.0;
    v = z * r2 + v;
    v = v * s;
    return static_cast<float>(v);
}

inline bool logHandled(float x) noexcept {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return u - 0x00800000u < 0x7f800000u - 0x00800000u;  // positive, normal, finite
}

inline bool powerHandled(float y) noexcept {
    std::uint32_t u;
    std::memcpy(&u, &y, sizeof u);
    u &= 0x7fffffffu;
    return u >= 0x00800000u && u < 0x42180000u;  // 2^-126 <= |y| < 38
}

} // namespace decibels

// v[k] = std::log10(v[k]) and v[k] = std::pow(10.0f, v[k]) for k < count,
// bit for bit, four at a time where the processor has SSE2.
void log10s(float* v, int count) noexcept;
void powersOfTen(float* v, int count) noexcept;

// std::log10(x), bit for bit.
inline float log10(float x) noexcept {
    return decibels::agrees && decibels::logHandled(x) ? decibels::log10Form(x) : std::log10(x);
}

// std::pow(10.0f, y), bit for bit.
inline float powerOfTen(float y) noexcept {
    return decibels::agrees && decibels::powerHandled(y) ? decibels::powerOfTenForm(y) : std::pow(10.0f, y);
}

} // namespace tarnwick::fx
