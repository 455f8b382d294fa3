#pragma once
// The state-variable part of the voice filter over one chunk, shared by
// Filter.cpp and the AVX2 unit, which runs two filters' chunks as the two
// halves of eight lanes.
#include "engine/FastMath.h"
#include "engine/Filter.h"
#include "engine/Lanes.h"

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

    inline void begin(Filter& filter, float* left, float* right, int n, const float* pbuf) noexcept {
        setUp(filter, left, right, n);
        const float k = filter.damping, ps = filter.pitchScale;
        float* const coefs[4] = {cp[0], cp[1], cp[2], cp[3]};
#if TARNWICK_AVX2
        const int i = filter.level == simd::Level::Avx2 ? lanes::avx2::svfCoefs(pbuf, m, k, ps, coefs)
                                                        : lanes::svfCoefsBase(pbuf, m, k, ps, coefs);
#else
        const int i = lanes::svfCoefsBase(pbuf, m, k, ps, coefs);
#endif
        coefsFrom(i, pbuf);
        loadInput();
    }
#if TARNWICK_AVX2
    // begin() of two filters' chunks of the same length, both on AVX2
    // kernels: their coefficients side by side (lanes::avx2::svfCoefsTwo).
    static inline void beginTwo(SvfLanes& a, Filter& fa, float* aLeft, float* aRight, const float* pa, SvfLanes& b,
                                Filter& fb, float* bLeft, float* bRight, const float* pb, int n) noexcept {
        a.setUp(fa, aLeft, aRight, n);
        b.setUp(fb, bLeft, bRight, n);
        const float* const pitches[2] = {pa, pb};
        const float damping[2] = {fa.damping, fb.damping};
        const float scale[2] = {fa.pitchScale, fb.pitchScale};
        float* const ca[4] = {a.cp[0], a.cp[1], a.cp[2], a.cp[3]};
        float* const cb[4] = {b.cp[0], b.cp[1], b.cp[2], b.cp[3]};
        float* const* const coefs[2] = {ca, cb};
        const int i = lanes::avx2::svfCoefsTwo(pitches, n, damping, scale, coefs);
        a.coefsFrom(i, pa);
        b.coefsFrom(i, pb);
        a.loadInput();
        b.loadInput();
    }
#endif
    inline void setUp(Filter& filter, float* left, float* right, int n) noexcept {
        f = &filter;
        L = left;
        R = right;
        m = n;
    }
    // The coefficients of samples i .. m - 1 one by one.
    inline void coefsFrom(int i, const float* pbuf) noexcept {
        const float k = f->damping, ps = f->pitchScale;
        for (; i < m; ++i) {
            const Stage st = stageCoefs(warp(fastmath::exp2(pbuf[i]) * ps), k);
            const float c[4] = {st.q, st.r, st.a1, st.a2};
            for (int n4 = 0; n4 < 4; ++n4) cp[n4][2 * i] = cp[n4][2 * i + 1] = c[n4];
        }
    }
    // The input pairs, the states and the damping.
    inline void loadInput() noexcept {
        using namespace fastmath;
        int j = 0;
#if TARNWICK_SSE2
        for (; j + 4 <= m; j += 4) {
            const __m128 l = _mm_loadu_ps(L + j), r = _mm_loadu_ps(R + j);
            _mm_store_ps(xin + 2 * j, _mm_unpacklo_ps(l, r));
            _mm_store_ps(xin + 2 * j + 4, _mm_unpackhi_ps(l, r));
        }
#endif
        for (; j < m; ++j) {
            xin[2 * j] = L[j];
            xin[2 * j + 1] = R[j];
        }
        const auto& st = f->svfState;
        deinterleave(loadu4(st[0]), loadu4(st[2]), start1, start2);  // (s1, s2) pairs to s1 and s2 lanes
        kv = splat(f->damping);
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
        stage4(x, q, r, a1, a2, c.s1, c.s2, bp, lp);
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
    inline void edge(Carry& c, int j) noexcept {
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
    inline void run() noexcept {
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

    inline void finish(const Carry& c) noexcept {
        using namespace fastmath;
        const int o = f->type == kLp24 ? 2 : 0;
        int j = 0;
#if TARNWICK_SSE2
        // Four steps' output pairs to four samples of each channel.
        for (; j + 4 <= m; j += 4) {
            const __m128 y0 = _mm_load_ps(yout[j]), y1 = _mm_load_ps(yout[j + 1]);
            const __m128 y2 = _mm_load_ps(yout[j + 2]), y3 = _mm_load_ps(yout[j + 3]);
            const __m128 a = o == 0 ? _mm_movelh_ps(y0, y1) : _mm_movehl_ps(y1, y0);  // l0 r0 l1 r1
            const __m128 b = o == 0 ? _mm_movelh_ps(y2, y3) : _mm_movehl_ps(y3, y2);  // l2 r2 l3 r3
            _mm_storeu_ps(L + j, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            _mm_storeu_ps(R + j, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        }
#endif
        for (; j < m; ++j) {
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

} // namespace tarnwick
