#include "String.h"

#include <algorithm>
#include <cmath>

#include "../Numeric.h"

namespace tarnwick::model {
namespace {

// Gain of the loop's one-pole low-pass with pole e at an angular frequency
// whose cosine is cosW.
inline double lowpassGain(double e, double cosW) noexcept {
    return (1.0 - e) / std::sqrt(std::max(1e-12, e * e - 2.0 * e * cosW + 1.0));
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

void String::set(float frequencyHz, float morph, float ratio, Rng& rng, bool noteOn) noexcept {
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

    if (noteOn || !plucked) pluck(rng, morph, static_cast<float>(f));
}

void String::pluck(Rng& rng, float morph, float frequencyHz) noexcept {
    const double sr = sampleRate;
    // The delay never exceeds sampleRate / 17, well inside the line; the
    // bound only guards a string that was never prepared for this rate.
    long len = std::lround(targetDelay);
    len = std::clamp(len, 2L, static_cast<long>(mask) + 1L);
    const int L = static_cast<int>(len);

    // Excitation brightness: two one-pole low-passes over white noise.
    const double m = clampf(morph, 0.0f, 1.0f);
    const double fe = (2.5 + 38.0 * m * m) * static_cast<double>(frequencyHz);
    const double feLimited = fe < 150.0 ? 150.0 : std::min(fe, 0.45 * sr);
    const float k = static_cast<float>(1.0 - std::exp(-kTwoPi * feLimited / sr));

    // Written as s = s * (1 - k) + x * k, which keeps the filters' serial
    // dependency to one multiply and one add per draw (the burst of a
    // sixteen-note chord plucks a hundred strings in one control block).
    const float a = 1.0f - k;
    float s1 = 0.0f;
    float s2 = 0.0f;
    // The first L draws only settle the filters.
    for (int i = 0; i < L; ++i) {
        const float x = rng.bipolar();
        s1 = s1 * a + x * k;
        s2 = s2 * a + s1 * k;
    }
    float* buf = line.data();
    for (int i = 0; i < L; ++i) {
        const float x = rng.bipolar();
        s1 = s1 * a + x * k;
        s2 = s2 * a + s1 * k;
        buf[i] = s2;
    }

    // Pick position: a comb that notches the harmonics at multiples of L/P.
    const int P = std::max(1, L / 5);
    for (int i = L - 1; i >= P; --i) buf[i] -= 0.55f * buf[i - P];

    // Zero mean, then scale so neither the peak (0.98) nor the rms (0.3) is
    // exceeded. Sums run in double over four interleaved partial sums.
    double part[4] = {0.0, 0.0, 0.0, 0.0};
    int i = 0;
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
    for (i = 0; i < L; ++i) buf[i] *= scale;

    std::fill(line.begin() + L, line.end(), 0.0f);
    writeIndex = L & mask;
    delay = targetDelay;
    lpState = 0.0f;
    plucked = true;
    dirty = true;
}

} // namespace tarnwick::model
