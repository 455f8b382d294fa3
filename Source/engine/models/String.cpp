#include "engine/models/String.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/FastMath.h"
#include "engine/Numeric.h"

namespace tarnwick::model {
namespace {

// Gain of the loop's one-pole low-pass with pole e at an angular frequency
// whose cosine is cosW.
inline double lowpassGain(double e, double cosW) noexcept {
    return (1.0 - e) / std::sqrt(std::max(1e-12, e * e - 2.0 * e * cosW + 1.0));
}

// The generator's step is linear over bits, so n steps at once are a 32 x 32
// bit matrix: kSkip.table[b] holds the matrix of 2^b steps as lookups of the
// state's eight nibbles.
constexpr std::uint32_t xorshiftStep(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

struct SkipTable {
    std::array<std::array<std::array<std::uint32_t, 16>, 8>, 32> table{};
};

constexpr SkipTable makeSkipTable() {
    SkipTable t{};
    std::array<std::uint32_t, 32> column{}; // the image of each single bit
    for (int i = 0; i < 32; ++i) column[static_cast<std::size_t>(i)] = xorshiftStep(1u << i);
    for (std::size_t b = 0; b < 32; ++b) {
        for (std::size_t p = 0; p < 8; ++p)
            for (std::uint32_t v = 0; v < 16; ++v) {
                std::uint32_t acc = 0;
                for (std::size_t q = 0; q < 4; ++q)
                    if ((v >> q) & 1u) acc ^= column[4 * p + q];
                t.table[b][p][v] = acc;
            }
        // Square the matrix: twice as many steps for the next bit.
        std::array<std::uint32_t, 32> squared{};
        for (std::size_t i = 0; i < 32; ++i) {
            std::uint32_t acc = 0;
            for (std::size_t q = 0; q < 32; ++q)
                if ((column[i] >> q) & 1u) acc ^= column[q];
            squared[i] = acc;
        }
        column = squared;
    }
    return t;
}

constexpr SkipTable kSkip = makeSkipTable();

// The generator's state after n more draws from state x.
std::uint32_t skipDraws(std::uint32_t x, std::uint32_t n) noexcept {
    for (std::size_t b = 0; n != 0; ++b, n >>= 1) {
        if ((n & 1u) == 0) continue;
        const auto& m = kSkip.table[b];
        std::uint32_t y = 0;
        for (std::size_t p = 0; p < 8; ++p) y ^= m[p][(x >> (4 * p)) & 15u];
        x = y;
    }
    return x;
}

// One string's excitation noise in progress: its own generator state, its
// two low-passes, and where its draws go. Of its 2 * length draws the first
// half only settles the filters (written where the second half will write).
struct PluckLane {
    std::uint32_t x;
    float s1, s2, a, k;
    float* buf;
    int length;
    int drawn;
};

// One lane's working values, kept in registers while lanes run.
struct PluckChain {
    std::uint32_t x;
    float s1, s2, a, k;
    float* out;

    explicit PluckChain(const PluckLane& l) noexcept
        : x(l.x), s1(l.s1), s2(l.s2), a(l.a), k(l.k),
          out(l.buf + (l.drawn < l.length ? l.drawn : l.drawn - l.length)) {}

    void draw(int i) noexcept {
        x = xorshiftStep(x);
        const float v = Rng::bipolarOf(x);
        s1 = s1 * a + v * k;
        s2 = s2 * a + s1 * k;
        out[i] = s2;
    }

    void keep(PluckLane& l, int n) const noexcept {
        l.x = x;
        l.s1 = s1;
        l.s2 = s2;
        l.drawn += n;
    }
};

// n draws of each of C lanes (1 to 3), interleaved draw by draw: every lane
// keeps the exact operations of one string plucked alone.
template <int C>
void runLanes(PluckLane* const* lanes, int n) noexcept {
#if TARNWICK_SSE2
    if constexpr (C > 1) {
        // The lanes side by side in one vector: the same operations on each.
        alignas(16) std::uint32_t xs[4] = {};
        alignas(16) float v1[4] = {}, v2[4] = {}, va[4] = {}, vk[4] = {};
        float* out[3];
        for (int c = 0; c < C; ++c) {
            const PluckLane& l = *lanes[c];
            xs[c] = l.x;
            v1[c] = l.s1;
            v2[c] = l.s2;
            va[c] = l.a;
            vk[c] = l.k;
            out[c] = l.buf + (l.drawn < l.length ? l.drawn : l.drawn - l.length);
        }
        __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(xs));
        __m128 s1 = _mm_load_ps(v1), s2 = _mm_load_ps(v2);
        const __m128 a = _mm_load_ps(va), k = _mm_load_ps(vk);
        const __m128 scale = _mm_set1_ps(1.0f / 16777216.0f), two = _mm_set1_ps(2.0f), one = _mm_set1_ps(1.0f);
        for (int i = 0; i < n; ++i) {
            x = _mm_xor_si128(x, _mm_slli_epi32(x, 13));
            x = _mm_xor_si128(x, _mm_srli_epi32(x, 17));
            x = _mm_xor_si128(x, _mm_slli_epi32(x, 5));
            const __m128 u = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(x, 8)), scale);
            const __m128 v = _mm_sub_ps(_mm_mul_ps(two, u), one);
            s1 = _mm_add_ps(_mm_mul_ps(s1, a), _mm_mul_ps(v, k));
            s2 = _mm_add_ps(_mm_mul_ps(s2, a), _mm_mul_ps(s1, k));
            _mm_store_ss(out[0] + i, s2);
            _mm_store_ss(out[1] + i, _mm_shuffle_ps(s2, s2, _MM_SHUFFLE(1, 1, 1, 1)));
            if constexpr (C > 2) _mm_store_ss(out[2] + i, _mm_movehl_ps(s2, s2));
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(xs), x);
        _mm_store_ps(v1, s1);
        _mm_store_ps(v2, s2);
        for (int c = 0; c < C; ++c) {
            PluckLane& l = *lanes[c];
            l.x = xs[c];
            l.s1 = v1[c];
            l.s2 = v2[c];
            l.drawn += n;
        }
        return;
    }
#endif
    PluckChain c0(*lanes[0]);
    PluckChain c1(*lanes[C > 1 ? 1 : 0]);
    PluckChain c2(*lanes[C > 2 ? 2 : 0]);
    for (int i = 0; i < n; ++i) {
        c0.draw(i);
        if constexpr (C > 1) c1.draw(i);
        if constexpr (C > 2) c2.draw(i);
    }
    c0.keep(*lanes[0], n);
    if constexpr (C > 1) c1.keep(*lanes[1], n);
    if constexpr (C > 2) c2.keep(*lanes[2], n);
}

} // namespace

void String::prepare(double rate) {
    rate = clampSampleRate(rate);
    sampleRate = rate;
    const auto minimum = static_cast<std::size_t>(std::floor(rate / 16.0)) + 8;
    std::size_t n = 1;
    while (n < minimum) n <<= 1;
    if (line.size() != n) {
        line.assign(n, 0.0f);
    } else if (dirty) {
        std::fill(line.begin(), line.end(), 0.0f);
    }
    dirty = false;
    mask = static_cast<int>(n) - 1;
    writeIndex = 0;
    lpState = 0.0f;
    delay = 0.0f;
    plucked = false;
}

float String::tune(float frequencyHz, float morph, float ratio) noexcept {
    const double sr = sampleRate;
    // Frequency floor and ceiling keep the loop delay inside the line.
    double f;
    if (!(frequencyHz >= kMinFrequency)) f = kMinFrequency;
    else f = std::min(static_cast<double>(frequencyHz), 0.45 * sr);
    const double w = kTwoPi * f / sr;
    const double cosW = std::cos(w);

    // Time to fall by 60 dB, and the loop gain per period that gives it.
    const double rt = clampf(ratio, 0.1f, 20.0f);
    double t = 3.2 * std::sqrt(220.0 / f) * rt * std::sqrt(rt);
    t = t < 0.04 ? 0.04 : std::min(t, 60.0);
    const double g = std::pow(10.0, -3.0 / (t * f));

    // Brightness: the loop low-pass cutoff.
    const double m = clampf(morph, 0.0f, 1.0f);
    const double cutoffMax = 0.49 * sr;
    double c = 1.5 * f * std::exp2(6.2 * m);
    c = c < 120.0 ? 120.0 : std::min(c, cutoffMax);

    // The low-pass may not lose more at the fundamental than the decay allows:
    // raise the cutoff by a geometric bisection until it passes enough.
    //
    // The gain at w grows with the cutoff, so "gain below target" is the same
    // test as "cutoff below the cutoff whose gain is the target", and that
    // cutoff has a closed form: with e = exp(-2 pi cutoff / sr) the gain
    // equals the target T where e^2 - 2 B e + 1 = 0, B = 1 + T^2 (1 - cos w)
    // / (1 - T^2), i.e. at cutoff sr / (2 pi) * acosh(B). The bisection below
    // takes the same steps as one that evaluates the gain at every midpoint,
    // and runs on the logarithms of the cutoffs (a geometric midpoint is the
    // mean of the logarithms), so a step costs an add and a compare: the
    // string's set runs for every sub-voice in every control block.
    const double target = std::min(0.999999, g / 0.99985);
    const double t2 = target * target;
    const double x = t2 * (1.0 - cosW) / (1.0 - t2); // B - 1
    const double cutoffAtTarget = sr / kTwoPi * std::log1p(x + std::sqrt(x * (x + 2.0)));
    if (c < cutoffAtTarget) {
        const double logTarget = std::log(cutoffAtTarget);
        double lo = std::log(c);
        double hi = std::log(cutoffMax);
        for (int i = 0; i < 13; ++i) {
            const double mid = 0.5 * (lo + hi);
            if (mid < logTarget) lo = mid;
            else hi = mid;
        }
        const double mid = 0.5 * (lo + hi);
        c = std::exp(mid < logTarget ? hi : mid);
    }

    const double e = std::exp(-kTwoPi * c / sr);
    const double h = lowpassGain(e, cosW);
    lpCoef = static_cast<float>(1.0 - e);
    loopGain = static_cast<float>(std::min(0.99985, g / std::max(0.001, h)));

    // Loop delay: one period minus the low-pass's phase delay at f.
    const double phi = std::atan2(e * std::sin(w), 1.0 - e * cosW);
    targetDelay = static_cast<float>(std::max(2.0, sr / f - phi / std::max(w, 1e-6)));

    return static_cast<float>(f);
}

void String::set(float frequencyHz, float morph, float ratio, Rng& rng, bool noteOn) noexcept {
    const float f = tune(frequencyHz, morph, ratio);
    if (noteOn || !plucked) pluck(rng, morph, f);
}

void String::setGroup(String* strings, int count, const float* frequencyHz, float morph, float ratio, Rng& rng,
                      bool noteOn) noexcept {
    String* pluckers[3];
    float f[3];
    int n = 0;
    count = std::clamp(count, 0, 3);
    for (int j = 0; j < count; ++j) {
        const float tuned = strings[j].tune(frequencyHz[j], morph, ratio);
        if (noteOn || !strings[j].plucked) {
            pluckers[n] = &strings[j];
            f[n++] = tuned;
        }
    }
    if (n > 0) pluckGroup(pluckers, n, rng, morph, f);
}

void String::pluck(Rng& rng, float morph, float frequencyHz) noexcept {
    String* self = this;
    pluckGroup(&self, 1, rng, morph, &frequencyHz);
}

int String::excitationLength() const noexcept {
    // The delay never exceeds sampleRate / 17, well inside the line; the
    // bound only guards a string that was never prepared for this rate.
    long len = std::lround(targetDelay);
    len = std::clamp(len, 2L, static_cast<long>(mask) + 1L);
    return static_cast<int>(len);
}

void String::pluckGroup(String* const* strings, int count, Rng& rng, float morph, const float* frequencyHz) noexcept {
    // Each string's noise continues the generator where the string before
    // it stopped: its start is found by skipping the earlier strings' draws,
    // so the strings' filter chains, each a serial multiply and add per
    // draw, can run side by side.
    count = std::min(count, 3);
    if (count <= 0) return;
    PluckLane lanes[3]{};
    const double m = clampf(morph, 0.0f, 1.0f);
    std::uint32_t x = rng.state;
    for (int c = 0; c < count; ++c) {
        const String& s = *strings[c];
        const double sr = s.sampleRate;
        // Excitation brightness: two one-pole low-passes over white noise.
        const double fe = (2.5 + 38.0 * m * m) * static_cast<double>(frequencyHz[c]);
        const double feLimited = fe < 150.0 ? 150.0 : std::min(fe, 0.45 * sr);
        const float k = static_cast<float>(1.0 - std::exp(-kTwoPi * feLimited / sr));
        PluckLane& l = lanes[c];
        l.length = s.excitationLength();
        l.x = x;
        // Written as s = s * (1 - k) + x * k, which keeps the filters'
        // serial dependency to one multiply and one add per draw.
        l.a = 1.0f - k;
        l.k = k;
        l.s1 = 0.0f;
        l.s2 = 0.0f;
        l.buf = strings[c]->line.data();
        l.drawn = 0;
        if (c + 1 < count) x = skipDraws(x, 2u * static_cast<std::uint32_t>(l.length));
    }

    // Run the lanes together up to the next point where one of them turns
    // from settling to writing, or ends.
    PluckLane* active[3];
    for (int c = 0; c < count; ++c) active[c] = &lanes[c];
    int live = count;
    while (live > 0) {
        int n = INT_MAX;
        for (int c = 0; c < live; ++c) {
            const PluckLane& l = *active[c];
            n = std::min(n, (l.drawn < l.length ? l.length : 2 * l.length) - l.drawn);
        }
        switch (live) {
        case 1: runLanes<1>(active, n); break;
        case 2: runLanes<2>(active, n); break;
        default: runLanes<3>(active, n); break;
        }
        int kept = 0;
        for (int c = 0; c < live; ++c)
            if (active[c]->drawn < 2 * active[c]->length) active[kept++] = active[c];
        live = kept;
    }
    rng.state = lanes[count - 1].x;

    for (int c = 0; c < count; ++c) strings[c]->shapeExcitation(lanes[c].length);
}

void String::shapeExcitation(int L) noexcept {
    float* buf = line.data();
    // Pick position: a comb that notches the harmonics at multiples of L/P.
    const int P = std::max(1, L / 5);
    int i = L - 1;
#if TARNWICK_SSE2
    // Four at a time from the top down: with P >= 4 the four values read
    // lie below the four written, so every read is still the noise itself.
    if (P >= 4) {
        const __m128 depth = _mm_set1_ps(0.55f);
        for (; i - 3 >= P; i -= 4) {
            const __m128 v = _mm_loadu_ps(buf + i - 3);
            const __m128 back = _mm_loadu_ps(buf + i - 3 - P);
            _mm_storeu_ps(buf + i - 3, _mm_sub_ps(v, _mm_mul_ps(depth, back)));
        }
    }
#endif
    for (; i >= P; --i) buf[i] -= 0.55f * buf[i - P];

    // Zero mean, then scale so neither the peak (0.98) nor the rms (0.3) is
    // exceeded. Sums run in double over four interleaved partial sums.
    double part[4] = {0.0, 0.0, 0.0, 0.0};
    i = 0;
    for (; i + 4 <= L; i += 4)
        for (int p = 0; p < 4; ++p) part[p] += buf[i + p];
    for (; i < L; ++i) part[0] += buf[i];
    const double mean = ((part[0] + part[1]) + (part[2] + part[3])) / L;
    double sq[4] = {0.0, 0.0, 0.0, 0.0};
    float pk[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    auto centre = [&](int at, int p) {
        const float v = static_cast<float>(buf[at] - mean);
        buf[at] = v;
        pk[p] = std::max(pk[p], std::fabs(v));
        sq[p] += static_cast<double>(v) * v;
    };
    for (i = 0; i + 4 <= L; i += 4)
        for (int p = 0; p < 4; ++p) centre(i + p, p);
    for (; i < L; ++i) centre(i, 0);
    const double peak = std::max(1e-6, static_cast<double>(std::max(std::max(pk[0], pk[1]), std::max(pk[2], pk[3]))));
    const double rms = std::sqrt(std::max(1e-12, ((sq[0] + sq[1]) + (sq[2] + sq[3])) / L));
    const float scale = static_cast<float>(std::min(0.98 / peak, 0.3 / rms));
    i = 0;
#if TARNWICK_SSE2
    const __m128 scales = _mm_set1_ps(scale);
    for (; i + 4 <= L; i += 4) _mm_storeu_ps(buf + i, _mm_mul_ps(_mm_loadu_ps(buf + i), scales));
#endif
    for (; i < L; ++i) buf[i] *= scale;

    std::fill(line.begin() + L, line.end(), 0.0f);
    writeIndex = L & mask;
    delay = targetDelay;
    lpState = 0.0f;
    plucked = true;
    dirty = true;
}

} // namespace tarnwick::model
