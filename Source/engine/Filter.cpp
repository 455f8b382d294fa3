#include "Filter.h"

#include "Lanes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tarnwick {

void Filter::prepare(double rate) {
    sampleRate = rate;
    level = simd::active();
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

// The state-variable types over one chunk. The stage is run in its
// state-space form, s1' = (2h - 1) s1 + q (x - s2) and
// s2' = (1 - r) s2 + q s1 + r x with q = 2 h g and r = g q, which is the same
// filter as bp = (g (x - s2) + s1) h, s1' = 2 bp - s1, s2' = 2 lp - s2 with a
// shorter dependency from one sample's states to the next; bp and lp follow
// from the old and new states. Four lanes: stage 1 left and right on sample j
// and, for "LP 24", stage 2 left and right on sample j - 2, whose stage-1
// output is then ready two steps later, so that the steps follow each other
// at the pace of the state recursion alone.
//
// SvfLanes is one filter's chunk: the coefficients, four samples at a time,
// then the steps, with what passes from step to step kept in registers.
struct Filter::SvfLanes {
    using F4 = fastmath::F4;
    // q, r, 2h - 1, 1 - r per sample, each stored twice.
    alignas(32) float cp[4][2 * kChunk];
    // The input as (left, right) pairs, and one output vector per step.
    alignas(16) float xin[2 * kChunk];
    alignas(16) float yout[kChunk][4];
    Filter* f = nullptr;
    float* L = nullptr;
    float* R = nullptr;
    int m = 0;
    F4 start1, start2, kv;
    // The values carried from step to step, kept by the caller in locals
    // (registers): the states and the stage-1 outputs of steps j - 2 and
    // j - 1 ("LP 24").
    struct Carry {
        F4 s1, s2, lp0, lp1;
    };

    void begin(Filter& filter, float* left, float* right, int n, const float* pbuf) noexcept {
        using namespace fastmath;
        f = &filter;
        L = left;
        R = right;
        m = n;
        const float k = filter.damping, ps = filter.pitchScale;
        float* const coefs[4] = {cp[0], cp[1], cp[2], cp[3]};
#if TARNWICK_AVX2
        int i = filter.level == simd::Level::Avx2 ? lanes::avx2::svfCoefs(pbuf, m, k, ps, coefs)
                                                  : lanes::svfCoefsBase(pbuf, m, k, ps, coefs);
#else
        int i = lanes::svfCoefsBase(pbuf, m, k, ps, coefs);
#endif
        for (; i < m; ++i) {
            const Stage st = stageCoefs(warp(fastmath::exp2(pbuf[i]) * ps), k);
            const float c[4] = {st.q, st.r, st.a1, st.a2};
            for (int n4 = 0; n4 < 4; ++n4) cp[n4][2 * i] = cp[n4][2 * i + 1] = c[n4];
        }
        for (int j = 0; j < m; ++j) {
            xin[2 * j] = L[j];
            xin[2 * j + 1] = R[j];
        }
        const auto& st = filter.svfState;
        start1 = make4(st[0][0], st[1][0], st[2][0], st[3][0]);
        start2 = make4(st[0][1], st[1][1], st[2][1], st[3][1]);
        kv = splat(k);
    }
    Carry carry() const noexcept { return {start1, start2, fastmath::splat(0.0f), fastmath::splat(0.0f)}; }

    // One step of all four lanes; lanes 0-1 use sample a's coefficients,
    // lanes 2-3 sample b's.
    TARNWICK_INLINE void step(Carry& c, F4 x, int a, int b, F4& bp, F4& lp) const noexcept {
        using namespace fastmath;
        const F4 q = pairs(cp[0] + 2 * a, cp[0] + 2 * b);
        const F4 r = pairs(cp[1] + 2 * a, cp[1] + 2 * b);
        const F4 a1 = pairs(cp[2] + 2 * a, cp[2] + 2 * b);
        const F4 a2 = pairs(cp[3] + 2 * a, cp[3] + 2 * b);
        const F4 half = splat(0.5f), eight = splat(8.0f);
        F4 n1 = a1 * c.s1 + q * (x - c.s2);
        F4 n2 = (a2 * c.s2 + q * c.s1) + r * x;
        bp = (n1 + c.s1) * half;
        lp = (n2 + c.s2) * half;
        const F4 big = max4(abs4(n1), abs4(n2));
        const F4 over = greater(big, eight);
        if (anyLane(over)) {
            const F4 scale = select(over, eight / big, splat(1.0f));
            n1 = n1 * scale;
            n2 = n2 * scale;
        }
        c.s1 = n1;
        c.s2 = n2;
    }

    // Step j of "LP 24" where both stages run (2 <= j < m).
    TARNWICK_INLINE void both(Carry& c, int j) noexcept {
        using namespace fastmath;
        F4 bp, lp;
        step(c, lowHalves(loadPair(xin + 2 * j), c.lp0), j, j - 2, bp, lp);
        store4(yout[j - 2], lp);
        c.lp0 = c.lp1;
        c.lp1 = lp;
    }
    // Steps 0, 1, m and m + 1 of "LP 24": one stage alone, or none.
    void edge(Carry& c, int j) noexcept {
        using namespace fastmath;
        const F4 zero = splat(0.0f);
        const bool first = j < m, second = j >= 2;
        F4 bp, lp = zero;
        if (first || second) {
            const F4 x = lowHalves(first ? loadPair(xin + 2 * j) : zero, c.lp0);
            const F4 o1 = c.s1, o2 = c.s2;
            step(c, x, first ? j : m - 1, second ? j - 2 : 0, bp, lp);
            const F4 ones = greater(splat(1.0f), zero);
            const F4 keep = first ? lowHalves(zero, ones) : lowHalves(ones, zero);
            c.s1 = select(keep, o1, c.s1);
            c.s2 = select(keep, o2, c.s2);
            if (second) store4(yout[j - 2], lp);
        }
        c.lp0 = c.lp1;
        c.lp1 = lp;
    }
    // Step j of the one-stage types.
    template <int Type>
    TARNWICK_INLINE void single(Carry& c, int j) noexcept {
        using namespace fastmath;
        const F4 x = loadPair(xin + 2 * j);
        F4 bp, lp, y;
        step(c, x, j, j, bp, lp);
        if constexpr (Type == kLp12) y = lp;
        else if constexpr (Type == kBp) y = kv * bp;
        else if constexpr (Type == kHp) y = x - kv * bp - lp;
        else y = lp + (x - kv * bp - lp);  // kNotch
        store4(yout[j], y);
    }

    template <int Type>
    void run() noexcept {
        Carry c = carry();
        const int n = m;
        if constexpr (Type == kLp24) {
            int j = 0;
            for (; j < 2 && j < n; ++j) edge(c, j);
            {
                Carry r = c;  // a local whose address never leaves: registers
                for (; j < n; ++j) both(r, j);
                c = r;
            }
            for (; j < n + 2; ++j) edge(c, j);
        } else {
            Carry r = c;
            for (int j = 0; j < n; ++j) single<Type>(r, j);
            c = r;
        }
        finish(c);
    }

    void finish(const Carry& c) noexcept {
        using namespace fastmath;
        const int o = f->type == kLp24 ? 2 : 0;
        for (int j = 0; j < m; ++j) {
            L[j] = yout[j][o];
            R[j] = yout[j][o + 1];
        }
        F4 s1 = c.s1, s2 = c.s2;
        if (f->type != kLp24) {  // lanes 2-3 carry stage 2 untouched
            const F4 zero = splat(0.0f);
            const F4 keep = lowHalves(zero, greater(splat(1.0f), zero));
            s1 = select(keep, start1, s1);
            s2 = select(keep, start2, s2);
        }
        auto& st = f->svfState;
        alignas(16) float t1[4], t2[4];
        store4(t1, s1);
        store4(t2, s2);
        for (int c = 0; c < 4; ++c) {
            st[c][0] = t1[c];
            st[c][1] = t2[c];
        }
    }
};

void Filter::svfChunk(float* L, float* R, int m, const float* pbuf) noexcept {
    SvfLanes s;
    s.begin(*this, L, R, m, pbuf);
    switch (type) {
    case kLp12: s.run<kLp12>(); break;
    case kLp24: s.run<kLp24>(); break;
    case kBp: s.run<kBp>(); break;
    case kHp: s.run<kHp>(); break;
    default: s.run<kNotch>(); break;
    }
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

// The cutoff smoothing of one chunk into pbuf, then the drive; false when
// the type passes the signal through.
bool Filter::beginChunk(float* L, float* R, int m, float* pbuf) noexcept {
    using namespace fastmath;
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
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kTypeCount)) return false;  // pass through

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
    return true;
}

// The types other than the state-variable ones, after beginChunk.
void Filter::otherChunk(float* L, float* R, int m, const float* pbuf) noexcept {
    using namespace fastmath;
    if (type == kFormant) {
        formantBlock(L, R, m, pbuf);
    } else if (!combLeft.empty()) {  // a comb before prepare passes through
        alignas(16) float d[kChunk];
        const float rate = static_cast<float>(sampleRate), pd = phaseDelay;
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

// Per chunk of up to 64 samples: the cutoff smoothing, then the coefficient
// maths four samples at a time, then the filter states sample by sample. The
// samples are those of tickStereo called once per sample.
void Filter::processBlock(float* left, float* right, int n) noexcept {
    alignas(16) float pbuf[kChunk];
    for (int done = 0; done < n; done += kChunk) {
        const int m = n - done < kChunk ? n - done : kChunk;
        float* L = left + done;
        float* R = right + done;
        if (!beginChunk(L, R, m, pbuf)) continue;
        if (type <= kNotch) {
            svfChunk(L, R, m, pbuf);
        } else {
            otherChunk(L, R, m, pbuf);
        }
    }
}

} // namespace tarnwick
