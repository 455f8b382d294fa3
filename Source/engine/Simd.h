#pragma once
// Run-time choice of the vector width for the engine's block kernels.
//
// The engine is compiled for the baseline of its target (SSE2 on x86-64, or
// plain scalar code when TARNWICK_NO_SIMD is defined); the wider AVX2 forms
// of the block kernels are compiled into the same binary and chosen at run
// time when the processor has them. Every level gives the same samples bit
// for bit: the wide kernels do the same operations in the same order on
// more lanes at once (no fused multiply-add, which would round differently).
//
// Objects read the active level when they are prepared.
namespace tarnwick {
namespace simd {

enum class Level : int { Scalar = 0, Sse2 = 1, Avx2 = 2 };

// Widest level this build and this processor support.
Level supported() noexcept;
// The level the kernels use: supported(), unless limit() lowered it.
Level active() noexcept;
// Caps active() at `level` (tests and benchmarks compare the paths); a
// level above supported() gives supported(). Returns the new active level.
// Takes effect for objects prepared afterwards.
Level limit(Level level) noexcept;
const char* name(Level level) noexcept;

} // namespace simd
} // namespace tarnwick
