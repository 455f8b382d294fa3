/*
 * Finds the widest vector level of the build and processor once, on first use, then reports the
 * smaller of that and an adjustable cap, so a request above the hardware has no effect.
 */
#include "engine/Simd.h"

#include "engine/FastMath.h"

#include <atomic>

namespace tarnwick {
namespace simd {
namespace {

Level detect() noexcept {
#if TARNWICK_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return Level::Avx2;
#endif
#if TARNWICK_SSE2
    return Level::Sse2;
#else
    return Level::Scalar;
#endif
}

// Starts at the highest level, so the minimum taken in active() equals supported() until limit()
// lowers it.
std::atomic<int> g_cap{static_cast<int>(Level::Avx2)};

} // namespace

Level supported() noexcept {
    static const Level level = detect();
    return level;
}

Level active() noexcept {
    const int s = static_cast<int>(supported());
    const int c = g_cap.load(std::memory_order_relaxed);
    return static_cast<Level>(c < s ? c : s);
}

Level limit(Level level) noexcept {
    g_cap.store(static_cast<int>(level), std::memory_order_relaxed);
    return active();
}

const char* name(Level level) noexcept {
    switch (level) {
    case Level::Avx2: return "avx2";
    case Level::Sse2: return "sse2";
    default: return "scalar";
    }
}

} // namespace simd
} // namespace tarnwick
