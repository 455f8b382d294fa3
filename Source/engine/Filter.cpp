#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tarnwick {

void Filter::prepare(double rate) {
    sampleRate = rate;
    pitchScale = static_cast<float>(440.0 / rate);
    invRate = static_cast<float>(1.0 / rate);
    smoothCoef = static_cast<float>(1.0 - std::exp(-1.0 / (0.003 * rate)));
    for (int k = 0; k < 4; ++k)
        smoothPowers[k] = static_cast<float>(std::pow(1.0 - static_cast<double>(smoothCoef), k + 1));
    pitch = targetPitch = static_cast<float>(std::log2(1000.0 / 440.0));
    for (auto& s : svfState) s[0] = s[1] = 0.0f;

    const std::size_t need = static_cast<std::size_t>(std::floor(rate / 16.0)) + 8;
    std::size_t n = 1;
    while (n < need) n <<= 1;
    if (combLeft.size() != n || combRight.size() != n) {
        combLeft.assign(n, 0.0f);
        combRight.assign(n, 0.0f);
    } else if (dirty) {
        std::fill(combLeft.begin(), combLeft.end(), 0.0f);
        std::fill(combRight.begin(), combRight.end(), 0.0f);
    }
    dirty = false;
    mask = static_cast<int>(n) - 1;
    loopLeft = loopRight = 0.0f;
    dcLeft = dcRight = 0.0f;
    writeIndex = 0;
}

void Filter::clearState() noexcept {
    for (auto& s : svfState) s[0] = s[1] = 0.0f;
    if (dirty) {
        std::fill(combLeft.begin(), combLeft.end(), 0.0f);
        std::fill(combRight.begin(), combRight.end(), 0.0f);
        dirty = false;
    }
    loopLeft = loopRight = 0.0f;
    dcLeft = dcRight = 0.0f;
    writeIndex = 0;
}

void Filter::set(int t, float cutoffHz, float resonance, float drive) noexcept {
    type = t;
    const double rate = sampleRate;
    const float fc = clampf(cutoffHz, 20.0f, static_cast<float>(0.245 * rate));
    targetPitch = std::log2(fc / 440.0f);

    const float r = clampf(resonance, 0.0f, 1.0f);
    damping = std::max(0.06f, 2.0f * (1.0f - 0.985f * r));

    // The drive setting runs from 0 to 1; anything else is held there.
    const float dr = clampf(drive, 0.0f, 1.0f);
    driveGain = 1.0f + 11.0f * dr;
    driveComp = 1.0f / std::sqrt(1.0f + 11.0f * dr);

    if (t == kCombPlus || t == kCombMinus) {
        const float c = 0.3f + 0.68f * r;
        combFeedback = t == kCombPlus ? c : -c;
        combGain = std::pow(1.0f - c, 0.7f);
        const double f = fc;
        const double loopCut = 16.0 * f < 2000.0 ? 2000.0 : std::min({16.0 * f, 0.45 * rate, 18000.0});
        const double p = std::exp(-2.0 * kPi * loopCut / rate);
        loopCoef = static_cast<float>(1.0 - p);
        const double w = 2.0 * kPi * f / rate;
        phaseDelay = static_cast<float>(std::atan2(p * std::sin(w), 1.0 - p * std::cos(w)) / std::max(w, 1e-6));
        dcCoef = static_cast<float>(1.0 - std::exp(-2.0 * kPi * 28.0 / rate));
    } else if (t == kFormant) {
        formantDamping = 1.0f / (3.0f + 17.0f * r);
    }
}

} // namespace tarnwick

namespace tarnwick {
namespace {

constexpr int kChunk = 64;

} // namespace

// The state-variable types over one chunk. The stage is run in its
// state-space form, s1' = (2h - 1) s1 + q (x - s2) and
// s2' = (1 - r) s2 + q s1 + r x with q = 2 h g and r = g q, which is the same
// filter as bp = (g (x - s2) + s1) h, s1' = 2 bp - s1, s2' = 2 lp - s2 with a
// shorter dependency from one sample's states to the next; bp and lp follow
// from the old and new states. Four lanes: stage 1 left and right on sample j
// and, for "LP 24", stage 2 left and right on sample j - 2, whose stage-1
// output is then ready.
void Filter::svfBlock(float* L, float* R, int m, const float* pbuf) noexcept {
    using namespace fastmath;
    constexpr int kMax = 64;
    // q, r, 2h - 1, 1 - r per sample, each stored twice.
    alignas(16) float cp[4][2 * kMax];
    const float k = damping, ps = pitchScale;
    {
        int i = 0;
        for (; i + 4 <= m; i += 4) {
            const F4 g = warp(exp2(load4(pbuf + i)) * splat(ps));
            const F4 h = splat(1.0f) / (splat(1.0f) + g * (g + splat(k)));
            const F4 hg = h * g;
            const F4 q = hg + hg;
            const F4 r = g * q;
            const F4 c[4] = {q, r, (h + h) - splat(1.0f), splat(1.0f) - r};
            for (int n = 0; n < 4; ++n) {
                store4(cp[n] + 2 * i, doubleLow(c[n]));
                store4(cp[n] + 2 * i + 4, doubleHigh(c[n]));
            }
        }
        for (; i < m; ++i) {
            const Stage st = stageCoefs(warp(fastmath::exp2(pbuf[i]) * ps), k);
            const float c[4] = {st.q, st.r, st.a1, st.a2};
            for (int n = 0; n < 4; ++n) cp[n][2 * i] = cp[n][2 * i + 1] = c[n];
        }
    }

    // The input as (left, right) pairs, and one output vector per step.
    alignas(16) float xin[2 * kMax];
    alignas(16) float yout[kMax][4];
    for (int j = 0; j < m; ++j) {
        xin[2 * j] = L[j];
        xin[2 * j + 1] = R[j];
    }

    F4 s1 = make4(svfState[0][0], svfState[1][0], svfState[2][0], svfState[3][0]);
    F4 s2 = make4(svfState[0][1], svfState[1][1], svfState[2][1], svfState[3][1]);
    const F4 eight = splat(8.0f), half = splat(0.5f);
    // One step of all four lanes; lanes 0-1 use sample a's coefficients,
    // lanes 2-3 sample b's.
    auto step = [&](F4 x, int a, int b, F4& bp, F4& lp) {
        const F4 q = pairs(cp[0] + 2 * a, cp[0] + 2 * b);
        const F4 r = pairs(cp[1] + 2 * a, cp[1] + 2 * b);
        const F4 a1 = pairs(cp[2] + 2 * a, cp[2] + 2 * b);
        const F4 a2 = pairs(cp[3] + 2 * a, cp[3] + 2 * b);
        F4 n1 = a1 * s1 + q * (x - s2);
        F4 n2 = (a2 * s2 + q * s1) + r * x;
        bp = (n1 + s1) * half;
        lp = (n2 + s2) * half;
        const F4 big = max4(abs4(n1), abs4(n2));
        const F4 over = greater(big, eight);
        if (anyLane(over)) {
            const F4 scale = select(over, eight / big, splat(1.0f));
            n1 = n1 * scale;
            n2 = n2 * scale;
        }
        s1 = n1;
        s2 = n2;
    };
    const F4 ones = greater(splat(1.0f), splat(0.0f));
    const F4 zero = splat(0.0f);

    if (type == kLp24) {
        // Stage 2 runs two samples behind stage 1, so that a stage-1 output
        // has two steps to become the stage-2 input and the steps follow
        // each other at the pace of the state recursion alone.
        F4 lpBack[2] = {zero, zero};  // stage-1 outputs of steps j - 2 and j - 1
        for (int j = 0; j < m + 2; ++j) {
            const bool first = j < m, second = j >= 2;
            if (!first && !second) {  // a one-sample block: nothing to do at step 1
                lpBack[0] = lpBack[1];
                lpBack[1] = zero;
                continue;
            }
            const F4 x = lowHalves(first ? loadPair(xin + 2 * j) : zero, lpBack[0]);
            const F4 o1 = s1, o2 = s2;
            F4 bp, lp;
            step(x, first ? j : m - 1, second ? j - 2 : 0, bp, lp);
            if (!first || !second) {
                const F4 keep = !first ? lowHalves(ones, zero) : lowHalves(zero, ones);
                s1 = select(keep, o1, s1);
                s2 = select(keep, o2, s2);
            }
            if (second) store4(yout[j - 2], lp);
            lpBack[0] = lpBack[1];
            lpBack[1] = lp;
        }
        for (int j = 0; j < m; ++j) {
            L[j] = yout[j][2];
            R[j] = yout[j][3];
        }
    } else {
        // Lanes 2-3 carry stage 2 untouched.
        const F4 o1 = s1, o2 = s2;
        const F4 kv = splat(k);
        for (int j = 0; j < m; ++j) {
            const F4 x = loadPair(xin + 2 * j);
            F4 bp, lp, y;
            step(x, j, j, bp, lp);
            switch (type) {
            case kLp12: y = lp; break;
            case kBp: y = kv * bp; break;
            case kHp: y = x - kv * bp - lp; break;
            default: y = lp + (x - kv * bp - lp); break;  // kNotch
            }
            store4(yout[j], y);
        }
        for (int j = 0; j < m; ++j) {
            L[j] = yout[j][0];
            R[j] = yout[j][1];
        }
        const F4 keep = lowHalves(zero, ones);
        s1 = select(keep, o1, s1);
        s2 = select(keep, o2, s2);
    }
    svfState[0][0] = lane(s1, 0);
    svfState[1][0] = lane(s1, 1);
    svfState[2][0] = lane(s1, 2);
    svfState[3][0] = lane(s1, 3);
    svfState[0][1] = lane(s2, 0);
    svfState[1][1] = lane(s2, 1);
    svfState[2][1] = lane(s2, 2);
    svfState[3][1] = lane(s2, 3);
}

// "FORMANT" over one chunk: the two band-passes of both channels as four
// lanes (A left, A right, B left, B right) in the state-space form of
// svfBlock, their coefficients computed four samples at a time.
void Filter::formantBlock(float* L, float* R, int m, const float* pbuf) noexcept {
    using namespace fastmath;
    constexpr int kMax = 64;
    // q, r, 2h - 1, 1 - r of band-pass A and B per sample, each stored twice.
    alignas(16) float ca[4][2 * kMax];
    alignas(16) float cb[4][2 * kMax];
    const float k = formantDamping, ir = invRate;
    auto put4 = [&](float (*cp)[2 * kMax], int i, F4 g) {
        const F4 h = splat(1.0f) / (splat(1.0f) + g * (g + splat(k)));
        const F4 hg = h * g;
        const F4 q = hg + hg;
        const F4 r = g * q;
        const F4 c[4] = {q, r, (h + h) - splat(1.0f), splat(1.0f) - r};
        for (int n = 0; n < 4; ++n) {
            store4(cp[n] + 2 * i, doubleLow(c[n]));
            store4(cp[n] + 2 * i + 4, doubleHigh(c[n]));
        }
    };
    auto put1 = [&](float (*cp)[2 * kMax], int i, const Stage& st) {
        const float c[4] = {st.q, st.r, st.a1, st.a2};
        for (int n = 0; n < 4; ++n) cp[n][2 * i] = cp[n][2 * i + 1] = c[n];
    };
    int i = 0;
    for (; i + 4 <= m; i += 4) {
        const F4 v = clamp4((load4(pbuf + i) + splat(1.1375f)) / splat(4.3219f), 0.0f, 1.0f) * splat(4.0f);
        alignas(16) std::int32_t hi[4];
        F4 frac;
        split(v, hi, frac);
        for (int c = 0; c < 4; ++c) {
            if (hi[c] > 3) hi[c] = 3;
        }
        const F4 w = v - make4(static_cast<float>(hi[0]), static_cast<float>(hi[1]), static_cast<float>(hi[2]),
                               static_cast<float>(hi[3]));
        const F4 a1 = make4(kFormant1[hi[0]], kFormant1[hi[1]], kFormant1[hi[2]], kFormant1[hi[3]]);
        const F4 b1 = make4(kFormant1[hi[0] + 1], kFormant1[hi[1] + 1], kFormant1[hi[2] + 1], kFormant1[hi[3] + 1]);
        const F4 a2 = make4(kFormant2[hi[0]], kFormant2[hi[1]], kFormant2[hi[2]], kFormant2[hi[3]]);
        const F4 b2 = make4(kFormant2[hi[0] + 1], kFormant2[hi[1] + 1], kFormant2[hi[2] + 1], kFormant2[hi[3] + 1]);
        put4(ca, i, warp(exp2(a1 + (b1 - a1) * w) * splat(ir)));
        put4(cb, i, warp(exp2(a2 + (b2 - a2) * w) * splat(ir)));
    }
    for (; i < m; ++i) {
        Stage sa, sb;
        formantCoefs(pbuf[i], sa, sb);
        put1(ca, i, sa);
        put1(cb, i, sb);
    }

    F4 s1 = make4(svfState[0][0], svfState[1][0], svfState[2][0], svfState[3][0]);
    F4 s2 = make4(svfState[0][1], svfState[1][1], svfState[2][1], svfState[3][1]);
    const F4 eight = splat(8.0f), half = splat(0.5f);
    const F4 lpGain = make4(0.22f, 0.22f, 0.0f, 0.0f);
    const F4 bpGain = make4(1.4f * k, 1.4f * k, k, k);
    for (int j = 0; j < m; ++j) {
        const F4 q = pairs(ca[0] + 2 * j, cb[0] + 2 * j);
        const F4 r = pairs(ca[1] + 2 * j, cb[1] + 2 * j);
        const F4 a1 = pairs(ca[2] + 2 * j, cb[2] + 2 * j);
        const F4 a2 = pairs(ca[3] + 2 * j, cb[3] + 2 * j);
        const F4 x = make4(L[j], R[j], L[j], R[j]);
        F4 n1 = a1 * s1 + q * (x - s2);
        F4 n2 = (a2 * s2 + q * s1) + r * x;
        const F4 bp = (n1 + s1) * half;
        const F4 lp = (n2 + s2) * half;
        const F4 big = max4(abs4(n1), abs4(n2));
        const F4 over = greater(big, eight);
        if (anyLane(over)) {
            const F4 scale = select(over, eight / big, splat(1.0f));
            n1 = n1 * scale;
            n2 = n2 * scale;
        }
        s1 = n1;
        s2 = n2;
        const F4 o = lpGain * lp + bpGain * bp;
        L[j] = lane(o, 0) + lane(o, 2);
        R[j] = lane(o, 1) + lane(o, 3);
    }
    svfState[0][0] = lane(s1, 0);
    svfState[1][0] = lane(s1, 1);
    svfState[2][0] = lane(s1, 2);
    svfState[3][0] = lane(s1, 3);
    svfState[0][1] = lane(s2, 0);
    svfState[1][1] = lane(s2, 1);
    svfState[2][1] = lane(s2, 2);
    svfState[3][1] = lane(s2, 3);
}

// Per chunk of up to 64 samples: the cutoff smoothing, then the coefficient
// maths four samples at a time, then the filter states sample by sample. The
// samples are those of tickStereo called once per sample.
void Filter::processBlock(float* left, float* right, int n) noexcept {
    using namespace fastmath;
    alignas(16) float pbuf[kChunk];
    alignas(16) float dbuf[kChunk];

    for (int done = 0; done < n; done += kChunk) {
        const int m = n - done < kChunk ? n - done : kChunk;
        float* L = left + done;
        float* R = right + done;

        // The cutoff smoothing in closed form: the distance to the target
        // shrinks by (1 - smoothCoef) per sample, four samples per step.
        const float target = targetPitch;
        float e = pitch - target;
        if (e > -1e-6f && e < 1e-6f) e = 0.0f;  // arrived: no denormal tail
        {
            const F4 pw = load4(smoothPowers);
            const float step4 = smoothPowers[3];
            int i = 0;
            for (; i + 4 <= m; i += 4) {
                store4(pbuf + i, splat(target) + splat(e) * pw);
                e *= step4;
            }
            for (; i < m; ++i) {
                e *= smoothPowers[0];
                pbuf[i] = target + e;
            }
        }
        pitch = pbuf[m - 1];
        if (static_cast<unsigned>(type) >= static_cast<unsigned>(kTypeCount)) continue;  // pass through

        if (driveGain > 1.001f) {
            const float dg = driveGain, dc = driveComp;
            int i = 0;
            for (; i + 4 <= m; i += 4) {
                for (float* ch : {L, R}) {
                    const F4 z = clamp4(splat(dg) * loadu4(ch + i), -4.97f, 4.97f);
                    const F4 z2 = z * z;
                    storeu4(ch + i, z * (splat(27.0f) + z2) / (splat(27.0f) + splat(9.0f) * z2) * splat(dc));
                }
            }
            for (; i < m; ++i) {
                L[i] = driveShape(L[i], dg, dc);
                R[i] = driveShape(R[i], dg, dc);
            }
        }

        if (type <= kNotch) {
            svfBlock(L, R, m, pbuf);
        } else if (type == kFormant) {
            formantBlock(L, R, m, pbuf);
        } else if (!combLeft.empty()) {  // a comb before prepare passes through
            const float rate = static_cast<float>(sampleRate), pd = phaseDelay;
            float* d = dbuf;
            int i = 0;
            for (; i + 4 <= m; i += 4) {
                const F4 dv = splat(rate) / (exp2(load4(pbuf + i)) * splat(440.0f)) - splat(pd);
                store4(d + i, select(lessEq(splat(2.0f), dv), dv, splat(2.0f)));
            }
            for (; i < m; ++i) d[i] = combDelay(pbuf[i]);
            for (int j = 0; j < m; ++j) combStep(d[j], L[j], R[j]);
            dirty = true;
        }
    }
}

} // namespace tarnwick
