// SORVANE_SIMD=scalar|sse2|avx2 caps the engine's kernel width for the run,
// so that the dispatch paths can be compared in the same binary; the active
// level is printed in the benchmark context.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "engine/Simd.h"

namespace {

const bool kApplied = [] {
    using tarnwick::simd::Level;
    if (const char* s = std::getenv("SORVANE_SIMD")) {
        if (std::strcmp(s, "scalar") == 0) tarnwick::simd::limit(Level::Scalar);
        else if (std::strcmp(s, "sse2") == 0) tarnwick::simd::limit(Level::Sse2);
    }
    benchmark::AddCustomContext("simd", tarnwick::simd::name(tarnwick::simd::active()));
    return true;
}();

} // namespace
