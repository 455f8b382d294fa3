// The baseline forms of the block kernels: four lanes (SSE2, or plain
// arrays in a scalar build).
#include "engine/Lanes.h"

#include "engine/OscEngine.h"
#include "engine/Wavetables.h"

namespace tarnwick {
namespace lanes {
namespace {
#include "engine/LaneKernels.inc"
} // namespace

// The kernels sit in an unnamed namespace, so other translation units can reach them only through
// named functions like this one.
void wavetableBase(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    wavetableKernel<V4>(osc, left, right, mono, n);
}

int svfCoefsBase(const float* pitches, int n, float damping, float pitchScale, float* const* coefs) noexcept {
    // The kernel takes arrays with one entry per filter; for a single filter, the addresses of the
    // arguments serve as arrays of one.
    return svfCoefsKernel<V4, 1>(&pitches, n, &damping, &pitchScale, &coefs);
}

void wavetablePairBase(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) noexcept {
    wavetablePairKernel<V4>(a, b, outA, outB, n);
}

void wavetableLanesBase(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept {
    // Five sub-voices need two vectors of four, leaving three lanes unused; four or fewer fit in
    // one.
    if (osc.voices > 4) wavetableLanesKernel<V4, 2>(osc, left, right, mono, n);
    else wavetableLanesKernel<V4, 1>(osc, left, right, mono, n);
}

void wavetableLanesPairBase(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) noexcept {
    // Each oscillator's vector count is a template argument, hence four branches: 6 and 3
    // sub-voices select two vectors for a and one for b.
    if (a.voices > 4) {
        if (b.voices > 4) wavetableLanesPairKernel<V4, 2, V4, 2>(a, b, outA, outB, n);
        else wavetableLanesPairKernel<V4, 2, V4, 1>(a, b, outA, outB, n);
    } else {
        if (b.voices > 4) wavetableLanesPairKernel<V4, 1, V4, 2>(a, b, outA, outB, n);
        else wavetableLanesPairKernel<V4, 1, V4, 1>(a, b, outA, outB, n);
    }
}
} // namespace lanes

} // namespace tarnwick
