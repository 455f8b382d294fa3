/*
 * Builds the shared set of band-limited wavetables on first use and publishes it through an atomic
 * pointer. tables() runs build() under a once flag, and build() has fillSet walk every table and
 * frame. A generator leaves one frame's spectrum in the Builder, either partial by partial with
 * addPartial or by drawing samples that specFromTime transforms. fillSet then cuts that spectrum
 * down for each level and turns it back into samples with the inverse fft. Frame numbers must be 0
 * to 7, because generators index rows of eight with them unchecked.
 */
#include "engine/Wavetables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/FastMath.h"  // TARNWICK_SSE2: the vector path, or none in a scalar build
#include "engine/Numeric.h"
#include "engine/Rng.h"

namespace tarnwick {
namespace wt {
namespace detail {

namespace {

int nearest(double x) { return static_cast<int>(std::lround(x)); } // halves away from zero
} // namespace

namespace {

// Bit-reversal pairs and the twiddle factors of every stage, in both
// directions. The twiddles are the values the running product reaches
// (step rounded to float, advanced by complex multiplication in float), so
// the transform gives the same bits as advancing the twiddle in the loop.
struct FftPlan {
    // Of the 2048 indices of 11 bits, 64 read the same in both directions and need no swap, so 992
    // pairs are stored and 1024 entries suffice.
    std::uint16_t swapA[1024], swapB[1024];
    int swaps = 0;
    // Stage of length len uses entries len/2 ... len-1.
    float twr[2][kSize], twi[2][kSize];

    FftPlan() {
        // j is kept as the bit reversal of i by adding one at the top bit and carrying downwards:
        // i = 1, 2, 3 gives j = 1024, 512, 1536. Recording a pair only when i < j keeps it from
        // being listed twice, which would undo the swap.
        for (int i = 1, j = 0; i < kSize; ++i) {
            int bit = kSize >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) {
                swapA[swaps] = static_cast<std::uint16_t>(i);
                swapB[swaps] = static_cast<std::uint16_t>(j);
                ++swaps;
            }
        }
        for (int dir = 0; dir < 2; ++dir)
            for (int len = 2; len <= kSize; len <<= 1) {
                const double ang = (dir == 1 ? kTwoPi : -kTwoPi) / len;
                const float wr = static_cast<float>(std::cos(ang));
                const float wi = static_cast<float>(std::sin(ang));
                const int half = len >> 1;
                float cr = 1.0f, ci = 0.0f;
                for (int j = 0; j < half; ++j) {
                    twr[dir][half + j] = cr;
                    twi[dir][half + j] = ci;
                    const float nr = cr * wr - ci * wi;
                    ci = cr * wi + ci * wr;
                    cr = nr;
                }
            }
    }
};

// The plan is made at the first transform and then shared; a function-local static is initialised
// by one thread while others wait.
const FftPlan& plan() {
    static const FftPlan p;
    return p;
}

} // namespace

// Reorders the input by the swap list, then combines blocks of 2, 4, ... 2048 points in place.
// Forward turns by negative angles and is unscaled; the inverse carries the whole 1/2048, so
// forward followed by inverse returns the input up to rounding.
void fft(float* re, float* im, bool inverse) noexcept {
    const FftPlan& pl = plan();
    for (int k = 0; k < pl.swaps; ++k) {
        std::swap(re[pl.swapA[k]], re[pl.swapB[k]]);
        std::swap(im[pl.swapA[k]], im[pl.swapB[k]]);
    }
    const int dir = inverse ? 1 : 0;
    for (int len = 2; len <= kSize; len <<= 1) {
        const int half = len >> 1;
        const float* wr = pl.twr[dir] + half;
        const float* wi = pl.twi[dir] + half;
        for (int i = 0; i < kSize; i += len) {
            float* ar = re + i;
            float* ai = im + i;
            float* br = re + i + half;
            float* bi = im + i + half;
            int j = 0;
#if TARNWICK_SSE2
            // Stages with half = 1 or 2 are too short for four lanes and fall through to the
            // scalar loop; from half = 4 on, this loop handles the whole stage.
            for (; j + 4 <= half; j += 4) {
                const __m128 cr = _mm_loadu_ps(wr + j), ci = _mm_loadu_ps(wi + j);
                const __m128 xr = _mm_loadu_ps(br + j), xi = _mm_loadu_ps(bi + j);
                const __m128 vr = _mm_sub_ps(_mm_mul_ps(xr, cr), _mm_mul_ps(xi, ci));
                const __m128 vi = _mm_add_ps(_mm_mul_ps(xr, ci), _mm_mul_ps(xi, cr));
                const __m128 ur = _mm_loadu_ps(ar + j), ui = _mm_loadu_ps(ai + j);
                _mm_storeu_ps(br + j, _mm_sub_ps(ur, vr));
                _mm_storeu_ps(bi + j, _mm_sub_ps(ui, vi));
                _mm_storeu_ps(ar + j, _mm_add_ps(ur, vr));
                _mm_storeu_ps(ai + j, _mm_add_ps(ui, vi));
            }
#endif
            for (; j < half; ++j) {
                const float vr = br[j] * wr[j] - bi[j] * wi[j];
                const float vi = br[j] * wi[j] + bi[j] * wr[j];
                // The differences must be written first, since they need ar and ai before the sums
                // overwrite them.
                br[j] = ar[j] - vr;
                bi[j] = ai[j] - vi;
                ar[j] += vr;
                ai[j] += vi;
            }
        }
    }
    if (inverse) {
        const float scale = 1.0f / 2048.0f;
        for (int i = 0; i < kSize; ++i) {
            re[i] *= scale;
            im[i] *= scale;
        }
    }
}

void Builder::clear() noexcept {
    std::memset(re, 0, sizeof(re));
    std::memset(im, 0, sizeof(im));
}

// Reads exactly 2048 samples and replaces the whole spectrum, so no clear() is needed before it.
void Builder::specFromTime(const float* samples) noexcept {
    std::memcpy(re, samples, sizeof(re));
    std::memset(im, 0, sizeof(im));
    fft(re, im, false);
}

// Adds amp * sin(2 pi k n / 2048 + phase) to the frame. Each of the two mirrored bins carries 1024
// * amp, and the inverse's 1/2048 brings their sum back to amp; the opposite signs in im keep the
// signal real. Repeated calls for one k accumulate. Harmonics outside 1 to 1023 are dropped, which
// also makes zero-filled recipe entries harmless.
void Builder::addPartial(int k, double amp, double phase) noexcept {
    if (k < 1 || k > 1023) return;
    const float s = static_cast<float>(1024.0 * amp * std::sin(phase));
    const float c = static_cast<float>(1024.0 * amp * std::cos(phase));
    re[k] += s;
    re[kSize - k] += s;
    im[k] -= c;
    im[kSize - k] += c;
}

// ---- generators -----------------------------------------------------------

void genClassic(Builder& b, int a, float* x) {
    // Frames 3 to 7 are pulses that are high for 1 - width of the cycle: frame 3 for half of it,
    // frame 7 for about 7 percent. Their constant offset goes when fillSet clears bin 0.
    static const double widths[5] = {0.5, 0.62, 0.74, 0.84, 0.93};
    for (int n = 0; n < kSize; ++n) {
        const double t = n / 2048.0;
        double v;
        if (a == 0) v = std::sin(kTwoPi * t);
        else if (a == 1) v = t < 0.25 ? 4.0 * t : (t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0);
        else if (a == 2) v = 2.0 * t - 1.0;
        else v = t < 1.0 - widths[a - 3] ? 1.0 : -1.0;
        x[n] = static_cast<float>(v);
    }
    b.specFromTime(x);
}

// A 1/k spectrum through a steep low-pass with a bump at its corner, k = 2c. c grows geometrically
// from 1 to 160, so the corner moves from harmonic 2 in frame 0 to harmonic 320 in frame 7.
void genEvolve(Builder& b, int a, float*) {
    b.clear();
    const double c = std::pow(160.0, a / 7.0);
    for (int k = 1; k <= 700; ++k) {
        const double xx = k / (2.0 * c);
        const double g = 1.0 / std::sqrt(std::pow(xx, 8.0) + 1.0);
        const double amp = (2.2 * g * std::exp(-8.0 * (xx - 1.0) * (xx - 1.0)) + g) / k;
        b.addPartial(k, amp, 0.0);
    }
}

// Two bell-shaped peaks over a sloping floor. Dividing by 110 turns the listed values into
// harmonic numbers: 800 becomes about 7.27, so harmonic 7 is the strongest near that peak.
void genFormant(Builder& b, int a, float*) {
    static const double f1[8] = {800, 660, 400, 270, 450, 325, 300, 325};
    static const double f2[8] = {1150, 1700, 2000, 2300, 1100, 700, 870, 700};
    b.clear();
    const double F1 = f1[a] / 110.0, F2 = f2[a] / 110.0;
    for (int k = 1; k <= 64; ++k) {
        const double d1 = (k - F1) / 1.6, d2 = (k - F2) / 2.2;
        const double amp = (std::exp(-0.5 * d1 * d1) + 0.6 * std::exp(-0.5 * d2 * d2) + 0.06) / (1.0 + 0.06 * k);
        b.addPartial(k, amp, 0.0);
    }
}

// Stretched partials are rounded to whole harmonics, because a frame must repeat after one cycle:
// in frame 0, i = 2 gives 2^1.06 * 1.5 = 3.13, hence harmonic 3. Harmonic 1 receives two partials
// of different phase, which add up.
void genBells(Builder& b, int a, float*) {
    b.clear();
    const double e = 1.06 + 0.1 * a / 7.0;
    const double p = 0.55 + 0.05 * a;
    for (int i = 1; i <= 12; ++i) {
        const double m = (i == 1) ? 1.0 : 1.5;
        const int k = nearest(std::pow(static_cast<double>(i), e) * m);
        b.addPartial(k, std::pow(1.0 / i, p), 0.7 * i);
    }
    b.addPartial(1, 1.0, 0.0);
}

// Even frames quantise a sine into steps; odd frames hold random values over 2 * steps equal
// segments, from 4 segments of 512 samples in frame 1 to 32 of 64 in frame 7. The seed depends on
// the frame alone, so rebuilding gives the same shape.
void genDigital(Builder& b, int a, float* x) {
    const int steps = 2 << (a / 2);
    if ((a & 1) == 0) {
        for (int n = 0; n < kSize; ++n) {
            const double s = std::sin(kTwoPi * n / 2048.0);
            x[n] = static_cast<float>(std::floor(steps * s) / steps + 0.5 / steps);
        }
    } else {
        Rng r;
        r.seed(static_cast<unsigned>(1234 + 77 * a));
        x[0] = r.bipolar();
        for (int n = 1; n < kSize; ++n) {
            const int cur = (2 * steps * n) / 2048;
            const int prev = (2 * steps * (n - 1)) / 2048;
            x[n] = (cur != prev) ? r.bipolar() : x[n - 1];
        }
    }
    b.specFromTime(x);
}

// Two peaks, with even harmonics weakened and a ripple over k. The phase is proportional to k,
// which only shifts the waveform by about 98 samples and leaves its shape alone.
void genVox(Builder& b, int a, float*) {
    static const double f1[8] = {300, 350, 430, 500, 600, 680, 750, 800};
    static const double f2[8] = {2200, 2000, 1800, 1600, 1400, 1250, 1100, 1000};
    b.clear();
    const double F1 = f1[a] / 110.0, F2 = f2[a] / 110.0;
    for (int k = 1; k <= 96; ++k) {
        const double d1 = (k - F1) / 2.0, d2 = (k - F2) / 3.0;
        const double g1 = std::exp(-0.5 * d1 * d1), g2 = std::exp(-0.5 * d2 * d2);
        const double w = (k & 1) ? 1.0 : 0.62;
        const double s = std::sin((0.5 + 0.15 * a) * k);
        const double amp = (1.0 + 0.3 * s) * (g1 + 0.5 * g2 + 0.05) * w / (1.0 + 0.05 * k);
        b.addPartial(k, amp, 0.3 * k);
    }
}

// Random phases under a falling spectrum. The partial count doubles from 48 to 768 by frame 4 and
// then stays there, while the slope keeps flattening from k^-1.4 to k^-0.63. One random number is
// drawn per partial, so changing the loop order changes the sound.
void genGrit(Builder& b, int a, float*) {
    b.clear();
    Rng r;
    r.seed(static_cast<unsigned>(99 + a));
    const int count = std::min(48 * (1 << std::min(a, 4)), 1023);
    for (int k = 1; k <= count; ++k) {
        const double phi = kTwoPi * r.uniform();
        b.addPartial(k, std::pow(static_cast<double>(k), -(1.4 - 0.11 * a)), phi);
    }
}

// Short recipes are padded with zero entries, which addPartial ignores.
void genHarmonix(Builder& b, int a, float*) {
    struct P { int k; double amp; };
    static const P recipes[8][6] = {
        {{1, 1}},
        {{1, 1}, {2, 0.7}},
        {{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.35}},
        {{1, 1}, {2, 0.8}, {4, 0.6}, {8, 0.4}},
        {{1, 1}, {3, 0.7}, {5, 0.5}},
        {{1, 1}, {2, 0.5}, {3, 0.6}, {5, 0.45}, {8, 0.35}},
        {{1, 0.8}, {4, 1}, {6, 0.55}, {10, 0.4}, {12, 0.3}},
        {{1, 0.6}, {7, 0.8}, {11, 0.7}, {13, 0.55}, {16, 0.45}, {19, 0.35}},
    };
    b.clear();
    for (const P& p : recipes[a]) b.addPartial(p.k, p.amp, 0.0);
}

// A sawtooth that runs r cycles and restarts at the frame's end: frame 3 has 2.24 cycles, so the
// third is cut off after about a quarter.
void genSync(Builder& b, int a, float* x) {
    const double r = 1.12 * std::pow(2.0, a / 3.0);
    for (int n = 0; n < kSize; ++n) {
        const double tr = (n / 2048.0) * r;
        x[n] = static_cast<float>(2.0 * (tr - std::floor(tr)) - 1.0);
    }
    b.specFromTime(x);
}

// r is generally not whole, so the sine would jump at the wrap; the (1 - t)^1.2 fade brings it to
// zero there. The quarter-strength sine keeps the fundamental present.
void genReso(Builder& b, int a, float* x) {
    const double r = 1.5 * std::pow(1.366, a);
    for (int n = 0; n < kSize; ++n) {
        const double t = n / 2048.0;
        x[n] = static_cast<float>(std::sin(kTwoPi * r * t) * std::pow(1.0 - t, 1.2) + 0.25 * std::sin(kTwoPi * t));
    }
    b.specFromTime(x);
}

// Feeding a sine into another sine folds it over more often as drive grows. The 0.12 offset makes
// the two half-cycles differ, which brings in even harmonics.
void genFold(Builder& b, int a, float* x) {
    static const double drive[8] = {1.0, 1.7, 2.5, 3.4, 4.5, 5.8, 7.3, 9.0};
    for (int n = 0; n < kSize; ++n) {
        const double t = n / 2048.0;
        x[n] = static_cast<float>(std::sin(1.5708 * drive[a] * (std::sin(kTwoPi * t) + 0.12)));
    }
    b.specFromTime(x);
}

// A power-law spectrum with one boosted region and separately scaled even harmonics. Rows without
// a boost still need a nonzero width, as d divides by it. The phase grows with k squared so that
// the partials do not all line up at one point.
void genReed(Builder& b, int a, float*) {
    struct Row { double exponent, evenGain, centre, width, boost; };
    static const Row P[8] = {
        {1.9, 0.06, 0, 1, 0},     {1.35, 0.12, 0, 1, 0},     {1.5, 0.3, 5, 1.6, 1.2},   {1.25, 0.75, 4, 2.0, 1.4},
        {1.15, 0.85, 5.5, 1.8, 2.4}, {1.3, 0.9, 3.0, 1.4, 2.0}, {1.1, 1.0, 8.0, 2.6, 2.6}, {0.95, 1.0, 6.0, 3.5, 1.6},
    };
    b.clear();
    const Row& r = P[a];
    for (int k = 1; k <= 96; ++k) {
        const double d = (k - r.centre) / r.width;
        const double amp = (1.0 + r.boost * std::exp(-0.5 * d * d)) * std::pow(static_cast<double>(k), -r.exponent) *
                           ((k & 1) ? 1.0 : r.evenGain);
        b.addPartial(k, amp, 0.21 * k * k);
    }
}

// Five low partials plus, from frame 1 on, a cluster around h that climbs from harmonic 7 to 22.
// Its lowest member is h - 1 = 6, so it does not overlap the fixed ones. In frame 0, T is zero and
// the cluster is absent.
void genTine(Builder& b, int a, float*) {
    b.clear();
    const double s = a / 7.0;
    auto add = [&b](int k, double amp) { b.addPartial(k, amp, 0.23 * k * k); };
    add(1, 1.0);
    add(2, 0.32 + 0.18 * s);
    add(3, 0.12 + 0.22 * s);
    add(4, 0.05 + 0.15 * s);
    add(5, 0.1 * s);
    const double T = 0.75 * std::pow(s, 0.8);
    if (T > 0.0) {
        const int h = nearest(17.0 * s + 5.0);
        add(h - 1, 0.4 * T);
        add(h, T);
        add(h + 2, 0.5 * T);
        add(2 * h + 1, 0.22 * T);
    }
}

// The sine factor weakens harmonics with a node near the position: at 0.5 the even ones
// practically vanish. It can be negative, which simply inverts that partial.
void genPluck(Builder& b, int a, float*) {
    struct Row { double position, exponent, boost; int count; };
    static const Row P[8] = {
        {0.5, 2.0, 0, 24},     {0.31, 1.7, 0.3, 32}, {0.24, 1.5, 0.5, 48}, {0.19, 1.35, 0.6, 64},
        {0.15, 1.2, 0.8, 80}, {0.115, 1.1, 0.7, 96}, {0.09, 1.0, 0.6, 110}, {0.07, 0.92, 0.5, 128},
    };
    b.clear();
    const Row& r = P[a];
    for (int k = 1; k <= r.count; ++k) {
        const double d = (k - 3.2) / 1.5;
        const double amp = std::sin(kPi * k * r.position) * std::pow(static_cast<double>(k), -r.exponent) *
                           (1.0 + r.boost * std::exp(-0.5 * d * d));
        b.addPartial(k, amp, 0.12 * k * k);
    }
}

void genSpectra(Builder& b, int a, float*) {
    struct P { int k; double amp; };
    static const P recipes[8][11] = {
        {{1, 1}, {2, 0.5}},
        {{1, 1}, {3, 0.6}, {5, 0.4}, {7, 0.28}, {9, 0.18}},
        {{1, 1}, {5, 0.5}, {6, 0.65}, {7, 0.5}, {8, 0.3}},
        {{1, 1}, {2, 0.7}, {4, 0.55}, {8, 0.45}, {16, 0.35}, {32, 0.22}},
        {{1, 1}, {2, 0.3}, {3, 0.8}, {6, 0.3}, {9, 0.55}, {18, 0.2}, {27, 0.3}},
        {{1, 0.5}, {9, 0.6}, {10, 0.8}, {11, 1}, {12, 0.8}, {13, 0.55}, {14, 0.3}},
        {{1, 1}, {2, 0.9}, {3, 0.8}, {5, 0.7}, {7, 0.6}, {11, 0.5}, {13, 0.42}, {17, 0.34}, {19, 0.28}, {23, 0.22}, {29, 0.16}},
        {{1, 0.7}},
    };
    b.clear();
    for (const P& p : recipes[a]) b.addPartial(p.k, p.amp, 0.19 * p.k * p.k);
    // Frame 7 adds a dense band to its single recipe entry, starting at 0.9 for harmonic 16 and
    // falling by a factor of e every 9 harmonics.
    if (a == 7)
        for (int k = 16; k <= 40; ++k) b.addPartial(k, 0.9 * std::exp(-(k - 16) / 9.0), 0.19 * k * k);
}

// The order of gens fixes the table numbers used in the set's layout, so moving an entry changes
// which table a number selects.
void fillSet(float* set) {
    static const Generator gens[kTables] = {genClassic, genEvolve, genFormant, genBells, genDigital,
                                            genVox,     genGrit,   genHarmonix, genSync,  genReso,
                                            genFold,    genReed,   genTine,     genPluck, genSpectra};
    auto builder = std::make_unique<Builder>();
    auto work = std::make_unique<Builder>();
    std::unique_ptr<float[]> scratch(new float[kSize]);

    for (int i = 0; i < kTables; ++i) {
        for (int f = 0; f < kFrames; ++f) {
            gens[i](*builder, f, scratch.get());
            // The small starting value keeps the division below defined for a silent frame. The
            // peak is measured at level 0 and reused for the other levels, so they keep their
            // loudness relative to it.
            float peak = 1e-9f;
            for (int d = 0; d < kLevels; ++d) {
                // The inverse works in place and destroys its input, so each level starts from a
                // fresh copy of the frame's full spectrum.
                std::memcpy(work->re, builder->re, sizeof(work->re));
                std::memcpy(work->im, builder->im, sizeof(work->im));
                work->re[0] = work->im[0] = 0.0f;
                work->re[1024] = work->im[1024] = 0.0f;
                if (d > 0) {
                    // Harmonics above e are cleared together with their mirror bins; clearing one
                    // side alone would leave a complex signal. Level 1 keeps 512 harmonics, level
                    // 10 only the first.
                    const int e = 1024 >> d;
                    for (int j = e + 1; j <= 1023; ++j) {
                        work->re[j] = work->im[j] = 0.0f;
                        work->re[kSize - j] = work->im[kSize - j] = 0.0f;
                    }
                }
                fft(work->re, work->im, true);
                if (d == 0)
                    for (int n = 0; n < kSize; ++n) peak = std::max(peak, std::fabs(work->re[n]));
                // Dividing by the peak (rather than multiplying by its
                // reciprocal) makes level 0 peak at exactly 1.0.
                float* out = set + ((i * kFrames + f) * kLevels + d) * kLevelStride;
                for (int n = 0; n < kSize; ++n) out[n] = work->re[n] / peak;
                // The wrap sample lets a reader interpolate from sample 2047 to the next one
                // without wrapping the index.
                out[kSize] = out[0];
            }
        }
    }
}

namespace {
std::atomic<int> g_builds{0};
std::atomic<const float*> g_ready{nullptr};
std::once_flag g_flag;
float* g_set = nullptr;

// The set stays owned by the local pointer until it is filled, so an exception frees it. The
// release store comes last: a thread that sees the pointer also sees the finished samples and the
// raised count.
void build() {
    std::unique_ptr<float[]> set(new float[kTotal]);
    fillSet(set.get());
    g_set = set.release();
    g_builds.fetch_add(1, std::memory_order_relaxed);
    g_ready.store(g_set, std::memory_order_release);
}
} // namespace

int buildCount() noexcept { return g_builds.load(std::memory_order_relaxed); }

} // namespace detail

// After the first build this costs one atomic load. Early callers wait in call_once until the set
// is ready. If an allocation throws, the exception reaches the caller and the flag stays unset, so
// a later call tries again.
const float* tables() {
    if (const float* p = detail::g_ready.load(std::memory_order_acquire)) return p;
    std::call_once(detail::g_flag, detail::build);
    return detail::g_ready.load(std::memory_order_acquire);
}

} // namespace wt
} // namespace tarnwick
