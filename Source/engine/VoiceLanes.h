#pragma once
// Wider forms of a few of the voice's control-rate and finishing steps,
// compiled for AVX2 in VoiceAvx2.cpp and chosen at run time like the block
// kernels (Simd.h): the same operations in the same order on more lanes, so
// every width gives the same results bit for bit.
#include "engine/FastMath.h"

namespace tarnwick {
namespace voicelanes {
#if TARNWICK_AVX2
namespace avx2 {
// x[k] = approx::exp2(x[k]) for k = 0..3.
void exp2Four(double* x) noexcept;
// out[k] = approx::exp2 of a, b, c and d: values just computed, taken in
// registers rather than read back as a vector across their stores.
void exp2FourOf(double a, double b, double c, double d, double* out) noexcept;
// left[i] += outL[i] * (gain[i] * amp * fade) * panLeft * 0.5 and the same
// for the right, eight samples at a time; returns how many samples it did
// (a multiple of eight). gain, outL and outR are 32-byte aligned.
int addGained(const float* gain, const float* outL, const float* outR, float* left, float* right, int n, float amp,
              float fade, float panLeft, float panRight) noexcept;
} // namespace avx2
#endif
} // namespace voicelanes
} // namespace tarnwick
