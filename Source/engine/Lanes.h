#pragma once
// The lane vocabulary of the block kernels in LaneKernels.inc: a vector type
// T of N float lanes with +, -, * and the few operations below. V4 is the
// baseline's four lanes (SSE2, or plain arrays in a scalar build); the AVX2
// translation unit (LanesAvx2.cpp) defines V8 with the same members, and
// compiles the same kernels for it. Which width runs is chosen when an
// object is prepared (Simd.h); every width gives the same samples bit for
// bit, so renders do not depend on the machine.
//
// Lane layout, per block of at most 32 engine samples:
// - Wavetable oscillator, one or two sub-voices: samples across the lanes
//   (4 or 8 consecutive samples of one sub-voice per vector). The phases
//   are stepped one sample at a time first, both sub-voices side by side,
//   then the table reads run a vector at a time.
// - Both oscillators on wavetables with one or two sub-voices each: their
//   four phases (A0, A1, B0, B1) are stepped as the lanes of one vector,
//   then turned into rows per sub-voice for the reads above.
// - Wavetable oscillator, three to seven sub-voices: sub-voices across the
//   lanes (lanes 0-7 are sub-voices 0-7, one vector of eight or two of
//   four; unused lanes have no increment and no gain). Each lane reads its
//   frame through frameOffset from one base pointer; the outputs are summed
//   four samples at a time after a transpose, lane k with lane k + 4 first.
//   In AVX2 (five to seven sub-voices in one vector of eight) the sums run
//   eight samples at a time, samples s and s + 4 as the halves of one
//   vector. A block's table indices and fractions are worked out first,
//   sample by sample, and kept in memory; the reads follow. Where both of a
//   voice's oscillators are of this kind, their positions are stepped side
//   by side before either one's reads; in AVX2 the voice's sub phases, noise
//   generator and pink poles (SideChains) are stepped in the same loop.
//   Both frames are read from the one wavetable set (no second copy in
//   another layout: it would double the set's memory for a few loads).
// - FM and FEEDBACK: sub-voices across four-lane groups (OscEngine.cpp).
// - Voice sources after the oscillators (ring, sub, noise, the filters'
//   inputs): samples across the lanes, all sources of a sample in one pass;
//   the sub's phases and the noise's pink poles (lanes 0-2 of one vector per
//   sample) are stepped one sample at a time beforehand (Voice.cpp).
// - Voice filter, state-variable types: lanes 0-1 are stage 1 left and
//   right on sample j, lanes 2-3 stage 2 ("LP 24") on sample j - 2; the
//   coefficients are computed a vector of samples at a time beforehand (for
//   the two filters of a pair side by side, svfCoefsTwo). In
//   AVX2 the engine runs two voices' filters as one vector: lanes 0-3 the
//   first voice, lanes 4-7 the second (Synth::renderVoices pairs them); two
//   one-stage filters (no stage 2) share four lanes: first voice left and
//   right, then the second's. The drive before the stage runs on samples
//   across the lanes.
// - Voice envelopes: four samples per step. Envelope 1 fills a vector with
//   the four samples of a group; envelopes 2 and 3 share one vector, (2 first,
//   2 last, 3 first, 3 last) of the group, since only their last sample is
//   kept and the first and last tell whether a stage ends (Voice.cpp).
// - Voice control pass: the block's four exponentials (both oscillators'
//   pitches, the sub's and filter 1's cutoff) as one AVX2 vector of doubles,
//   two SSE2 vectors otherwise; the gain and pan of the finished block eight
//   samples per AVX2 vector (VoiceAvx2.cpp). An oscillator's sub-voices are
//   stepped four lanes at a time (OscEngine::laneSteps). The engine runs the
//   control pass in steps, each over all its voices (Voice::beginUpdate,
//   modulate, exponentials, finishUpdate), so that one voice's long chains
//   of dependent operations overlap the next voice's; the matrix runs route
//   by route across four voices (Voice::modulateAll), and filter 2's
//   exponentials of four voices share one vector (Voice::exponentialsAll).
#include "engine/FastMath.h"
#include "engine/Filter.h"
#include "engine/Rng.h"

#include <cstdint>

namespace tarnwick {

class OscEngine;

namespace lanes {

struct V4 {
    using T = fastmath::F4;
    static constexpr int N = 4;
    struct Idx {
        alignas(16) std::int32_t j[4];
    };
    static TARNWICK_INLINE T load(const float* p) noexcept { return fastmath::load4(p); }
    static TARNWICK_INLINE T loadu(const float* p) noexcept { return fastmath::loadu4(p); }
    static TARNWICK_INLINE void store(float* p, T a) noexcept { fastmath::store4(p, a); }
    static TARNWICK_INLINE void storeu(float* p, T a) noexcept { fastmath::storeu4(p, a); }
    static TARNWICK_INLINE T splat(float x) noexcept { return fastmath::splat(x); }
    // Truncated integer part and fraction of non-negative lanes.
    static TARNWICK_INLINE void split(T a, Idx& i, T& frac) noexcept { fastmath::split(a, i.j, frac); }
    // Truncated integer part plus offset, and fraction, of non-negative lanes.
    static TARNWICK_INLINE void splitOffset(T a, const std::int32_t* offset, Idx& i, T& frac) noexcept {
#if TARNWICK_SSE2
        const __m128i t = _mm_cvttps_epi32(a.v);
        frac = {_mm_sub_ps(a.v, _mm_cvtepi32_ps(t))};
        _mm_store_si128(reinterpret_cast<__m128i*>(i.j),
                        _mm_add_epi32(t, _mm_load_si128(reinterpret_cast<const __m128i*>(offset))));
#else
        fastmath::split(a, i.j, frac);
        for (int k = 0; k < 4; ++k) i.j[k] += offset[k];
#endif
    }
    // Each lane twice: a0 a0 a1 a1 ... at p (2 N floats, aligned).
    static TARNWICK_INLINE void storeTwice(float* p, T a) noexcept {
        fastmath::store4(p, fastmath::doubleLow(a));
        fastmath::store4(p + 4, fastmath::doubleHigh(a));
    }
    // Four lanes of the sum of the lane halves (V4 has one half).
    static TARNWICK_INLINE fastmath::F4 fold(T a) noexcept { return a; }
    // base[i] and base[i + 1] for each lane's index i.
    static TARNWICK_INLINE void pairsAt(const float* base, const Idx& i, T& a, T& a1) noexcept {
        using namespace fastmath;
        // The indices are never negative: unsigned, they need no sign
        // extension on the way to an address.
        const auto* u = reinterpret_cast<const std::uint32_t*>(i.j);
        deinterleave(pairs(base + u[0], base + u[1]), pairs(base + u[2], base + u[3]), a, a1);
    }
};

// A voice's per-sample source mix after its oscillators (Voice.cpp): ring
// (or zero), sub and noise summed as mono, then the filters' inputs by
// routing. The
// sub's phases and the noise's white samples and pink poles (four lanes per
// sample) are worked out beforehand; a null pointer leaves a source out.
struct SourceLanes {
    int routing = 0;
    const float* aL = nullptr;
    const float* aR = nullptr;
    const float* bL = nullptr;
    const float* bR = nullptr;
    float* out[4] = {};
    const float* aMono = nullptr;  // ring: both oscillators' mono sums
    const float* bMono = nullptr;
    float ringLevel = 0.0f;
    const float* subPhases = nullptr;
    const float* subLow = nullptr;  // the two frames' table levels
    const float* subHigh = nullptr;
    float subMix = 0.0f;
    float subLevel = 0.0f;
    const float* white = nullptr;
    const float (*poles)[4] = nullptr;
    float noiseLevel = 0.0f;
    float noiseColor = 0.0f;
};

// A voice's sample-by-sample chains that may be stepped beside its
// oscillators' phases (Voice.cpp): the sub's phases (when subPhases is
// set) and the noise generator's white samples with the three pink poles
// (when noise is set), each with the operations the voice gives them on its
// own. subPhase and pink carry the states in and out.
struct SideChains {
    float* subPhases = nullptr;
    float subPhase = 0.0f;
    float subIncrement = 0.0f;
    Rng* noise = nullptr;
    float* white = nullptr;
    float (*poles)[4] = nullptr;
    float pink[3] = {};
};

// Kernel entry points of the baseline (in the engine's own sources) and of
// the AVX2 unit.
void wavetableBase(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept;
void wavetableLanesBase(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept;
// Both oscillators of a voice, each on a wavetable with one or two
// sub-voices (OscEngine::renderBlock of each, with the same samples): out
// holds left, right and mono (mono may be null).
void wavetablePairBase(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) noexcept;
// Both oscillators of a voice, each on a wavetable with three to seven
// sub-voices (OscEngine::renderBlock of each, with the same samples); out as
// above.
void wavetableLanesPairBase(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) noexcept;
int svfCoefsBase(const float* pitches, int n, float damping, float pitchScale, float* const* coefs) noexcept;
#if TARNWICK_AVX2
namespace avx2 {
void wavetable(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept;
void wavetableLanes(OscEngine& osc, float* left, float* right, float* mono, int n) noexcept;
void wavetablePair(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n) noexcept;
// The sub and noise chains of side, if given, stepped with the phases.
void wavetableLanesPair(OscEngine& a, OscEngine& b, float* const* outA, float* const* outB, int n,
                        SideChains* side = nullptr) noexcept;
int svfCoefs(const float* pitches, int n, float damping, float pitchScale, float* const* coefs) noexcept;
// svfCoefs of two filters' chunks of the same length at once (entries 0 and
// 1 of each array): the same values.
int svfCoefsTwo(const float* const* pitches, int n, const float* damping, const float* pitchScale,
                float* const* const* coefs) noexcept;
// The voice filter's drive (Filter::driveShape, with the four-lane clamp) on
// both channels, eight samples at a time; returns how many were done.
int drive(float* left, float* right, int n, float gain, float comp) noexcept;
// Rng::bipolar of each generator value, eight at a time; returns how many.
int bipolar(const std::uint32_t* raw, float* white, int n) noexcept;
// The source mix, eight samples at a time; returns how many were done.
int sources(const SourceLanes& s, int n) noexcept;
// Both chunks (begun, of the same length and type) at once; false, with
// nothing done, when they cannot pair.
bool svfPair(Filter::SvfLanes& a, Filter::SvfLanes& b) noexcept;
} // namespace avx2
#endif

} // namespace lanes
} // namespace tarnwick
