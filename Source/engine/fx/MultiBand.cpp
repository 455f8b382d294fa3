/*
 * Splits stereo into three bands, turns down what is loud in each and lifts what is quiet, then
 * blends the recombined signal with the input by a smoothed amount. prepare() has to run before
 * set(), because set() turns times into coefficients with the stored sample rate. process() works
 * in runs of up to 32 samples; filter, envelope and gain states carry over between runs, and left
 * and right keep the input until the last stage mixes it in.
 */
#include "engine/fx/MultiBand.h"

#include "engine/fx/Decibels.h"

namespace tarnwick {

using namespace fx;

void MultiBand::clearSignal() noexcept {
    for (int st = 0; st < 2; ++st) {
        split[st].clearState();
        bandsLeft[st].clearState();
        bandsRight[st].clearState();
    }
    envelopeLow = envelopeMid = envelopeHigh = 0.0f;
    reductionLow = reductionMid = reductionHigh = 0.0f;
}

void MultiBand::prepare(double sr) noexcept {
    sampleRate = sr;
    amountSmoothing = timeCoeff(0.015, sr);
    amount = amountTarget = 0.0f;
    const float q = 0.70710678f;
    Biquad design[6];
    design[kLow120].lowPass(120.0f, q, sr);
    design[kHigh120].highPass(120.0f, q, sr);
    design[kUpperLow2500].lowPass(2500.0f, q, sr);
    design[kUpperHigh2500].highPass(2500.0f, q, sr);
    design[kCompLow2500].lowPass(2500.0f, q, sr);
    design[kCompHigh2500].highPass(2500.0f, q, sr);
    for (int st = 0; st < 2; ++st) {
        // Two equal Butterworth stages in series let the low-pass and high-pass outputs sum to a
        // flat magnitude; changing q or just one of the stages would break that.
        split[st].setCoefficients(design[kLow120], design[kHigh120], design[kLow120], design[kHigh120]);
        bandsLeft[st].setCoefficients(design[kCompLow2500], design[kCompHigh2500],
                                      design[kUpperLow2500], design[kUpperHigh2500]);
        bandsRight[st] = bandsLeft[st];
    }
    clearSignal();
}

// Leaves amount, its target and the coefficients alone, so a running effect goes on at the same
// blend from empty filters.
void MultiBand::reset() noexcept { clearSignal(); }

void MultiBand::set(bool on, float newDepth, float time) noexcept {
    depth = newDepth;
    // A time from 0 to 1 stretches the attack from 2 to 30 ms and the release from 40 to 400 ms.
    attack = timeCoeff(0.002 + 0.028 * static_cast<double>(time), sampleRate);
    release = timeCoeff(0.04 + 0.36 * static_cast<double>(time), sampleRate);
    detectorSmoothing = timeCoeff(0.008, sampleRate);
    amountTarget = on ? 1.0f : 0.0f;
}

namespace {

struct BandRule {
    float down;  // downward threshold, dB
    float up;    // upward threshold, dB
};
constexpr BandRule kRules[3] = {{-20.0f, -34.0f}, {-22.0f, -36.0f}, {-26.0f, -40.0f}};

} // namespace

void MultiBand::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    if (fx::idleHeld(amount, amountTarget, amountSmoothing)) return;
    // Fractions of the distance to a threshold that are corrected: depth 0 gives 0 for both, depth
    // 1 gives 0.9 down (a 10:1 ratio) and about 0.71 up.
    const float down = 1.0f - 1.0f / (1.0f + 9.0f * depth);
    const float up = 1.0f - 1.0f / (1.0f + 2.5f * depth);
    const float maxLift = 20.0f * depth;
    float* envelopes[3] = {&envelopeLow, &envelopeMid, &envelopeHigh};
    float* reductions[3] = {&reductionLow, &reductionMid, &reductionHigh};

    // A run at a time, stage by stage: crossover and detectors, then every
    // level, the gain smoothing, every gain, the sum. Each band's states see
    // the same operations in the same order as sample by sample; the long
    // conversions no longer wait on one another.
    for (int start = 0; start < count; start += kRun) {
        const int n = count - start < kRun ? count - start : kRun;
        int at[kRun];
        float amounts[kRun];
        float bands[kRun][2][3];
        float values[3][kRun];
        int m = 0;
        for (int k = 0; k < n; ++k) {
            amount += (amountTarget - amount) * amountSmoothing;
            // A fully faded-out sample stays dry and does not enter the filters, so m can end
            // below n; at[] remembers which sample each packed entry belongs to.
            if (amount < 0.0001f && std::fabs(amountTarget - amount) < 0.000001f) continue;
            using namespace fastmath;
            const int i = start + k;
            // (low L, rest L, low R, rest R)
            const F4 lr = split[1].process(split[0].process(make4(left[i], left[i], right[i], right[i])));
            const F4 l = bandsLeft[1].process(bandsLeft[0].process(doubleLow(lr)));
            const F4 r = bandsRight[1].process(bandsRight[0].process(doubleHigh(lr)));
            alignas(16) float lb[4];
            alignas(16) float rb[4];
            store4(lb, l);
            store4(rb, r);
            float(&b)[2][3] = bands[m];
            // The low band's own 2500 Hz low-pass and high-pass are added back together, which
            // leaves its level alone but gives it the phase shift the upper bands get from their
            // split.
            b[0][0] = lb[0] + lb[1];
            b[0][1] = lb[2];
            b[0][2] = lb[3];
            b[1][0] = rb[0] + rb[1];
            b[1][1] = rb[2];
            b[1][2] = rb[3];
            for (int band = 0; band < 3; ++band) {
                float& env = *envelopes[band];
                const float p = fx::fmax(b[0][band] * b[0][band], b[1][band] * b[1][band]);
                env += (p - env) * detectorSmoothing;
                // The floor keeps the logarithm finite: silence reads as -120 dB, below the -60 dB
                // limit, and so is not lifted.
                values[band][m] = fx::fmax(env, 1e-12f);
            }
            at[m] = i;
            amounts[m] = amount;
            ++m;
        }
        for (int band = 0; band < 3; ++band) {
            fx::log10s(values[band], m);
            for (int j = 0; j < m; ++j) values[band][j] = 10.0f * values[band][j];
        }
        for (int band = 0; band < 3; ++band) {
            float& red = *reductions[band];
            const BandRule rule = kRules[band];
            for (int j = 0; j < m; ++j) {
                const float level = values[band][j];
                float goal = 0.0f;
                // At depth 1 a low band at -10 dB aims for -9 dB, and one at -50 dB for 16 *
                // 0.714, about +11.4 dB. At depth 0.1 the lift is capped at 2 dB.
                if (level > rule.down)
                    goal = -(level - rule.down) * down;
                else if (level > -60.0f && level < rule.up)
                    goal = fx::fmin((rule.up - level) * up, maxLift);
                // A gain that is rising or holding moves at the release rate, a falling one at the
                // attack rate, whichever threshold caused it.
                const float k = red <= goal ? release : attack;
                red += (goal - red) * k;
                values[band][j] = red / 20.0f;
            }
        }
        for (int band = 0; band < 3; ++band) fx::powersOfTen(values[band], m);
        for (int j = 0; j < m; ++j) {
            const float gains[3] = {values[0][j], values[1][j], values[2][j] * 1.12f};
            const int i = at[j];
            const float xs[2] = {left[i], right[i]};
            for (int ch = 0; ch < 2; ++ch) {
                const float x = xs[ch];
                const float* b = bands[j][ch];
                const float out = b[0] * gains[0] + b[1] * gains[1] + b[2] * gains[2];
                const float y = x + (out - x) * amounts[j];
                if (ch == 0) left[i] = y; else right[i] = y;
            }
        }
    }
}

} // namespace tarnwick
