#pragma once
// Sines of a run of arguments with the same results, bit for bit, as the C
// library's std::sin(float) on this machine, several at a time.
//
// The library computes a float sine in double precision: a reduction by
// pi/2 with one multiply-subtract, then a short odd or even polynomial, and
// one rounding to float at the end. The run form does the same double
// operations on two or four lanes. Whether the library fuses its
// multiply-adds depends on the processor, so at start-up both forms are
// checked against std::sin on arguments that tell them apart, and the one
// that agrees is used; if neither does, the run form calls std::sin.
//
// The reduction and polynomial constants are the library's own, from Arm
// Optimized Routines; its notice is in THIRD-PARTY-NOTICES.md.
namespace tarnwick::fx {

// out[k] = std::sin(in[k]) for k < count (in and out may be the same array).
void sines(const float* in, float* out, int count) noexcept;

// Which form sines() uses: 0 std::sin, 1 plain double lanes, 2 fused
// multiply-add lanes (tests and benchmarks).
int sineForm() noexcept;

} // namespace tarnwick::fx
