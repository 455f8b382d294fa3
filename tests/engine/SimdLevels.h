#pragma once
// The kernel widths this build and this machine run (Simd.h), for tests that
// compare them, and a guard that caps the width while it lives. Objects take
// the width when they are prepared, so prepare them inside the guard.
#include <vector>

#include "engine/Simd.h"

namespace sorvane::test {

inline std::vector<tarnwick::simd::Level> simdLevels() {
    using tarnwick::simd::Level;
    const Level top = tarnwick::simd::supported();
    // A scalar build runs only the scalar kernels; a vector build never does.
    if (top == Level::Scalar) return {Level::Scalar};
    std::vector<Level> out = {Level::Sse2};
    if (top == Level::Avx2) out.push_back(Level::Avx2);
    return out;
}

class SimdCap {
public:
    explicit SimdCap(tarnwick::simd::Level level) noexcept { tarnwick::simd::limit(level); }
    ~SimdCap() { tarnwick::simd::limit(tarnwick::simd::Level::Avx2); }
    SimdCap(const SimdCap&) = delete;
    SimdCap& operator=(const SimdCap&) = delete;
};

} // namespace sorvane::test
