/*
 * Filters stereo audio in place, splitting each block into chunks of at most kChunk samples. set
 * turns the controls into coefficients and a target pitch, and needs the sample rate that prepare
 * stores. For each chunk, beginChunk writes a smoothed pitch per sample and applies the drive,
 * then restChunk hands both to the state-variable, formant or comb code. Filter states, comb lines
 * and the current pitch carry over between chunks, so chunks must run in time order. processPair
 * interleaves two filters chunk by chunk so that matching types can share one AVX2 kernel.
 */
#include "engine/Filter.h"

#include "engine/FilterLanes.h"
#include "engine/Lanes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace tarnwick {

void Filter::prepare(double rate) {
    sampleRate = rate;
    level = simd::active();
    pitchScale = static_cast<float>(440.0 / rate);
    invRate = static_cast<float>(1.0 / rate);
    // One-pole smoothing with a 3 ms time constant: at 48 kHz that is 144 samples, so the
    // coefficient is about 0.0069.
    smoothCoef = static_cast<float>(1.0 - std::exp(-1.0 / (0.003 * rate)));
    // Entry k is the share of the distance left after k + 1 samples, which lets beginChunk fill
    // four samples from one distance.
    for (int k = 0; k < 4; ++k)
        smoothPowers[k] = static_cast<float>(std::pow(1.0 - static_cast<double>(smoothCoef), k + 1));
    // Pitch is held in octaves from 440 Hz, so 1000 Hz is about 1.18. Equal values mean no glide
    // is pending.
    pitch = targetPitch = static_cast<float>(std::log2(1000.0 / 440.0));
    for (auto& s : svfState) s[0] = s[1] = 0.0f;

    // Room for one period of 16 Hz, below the 20 Hz floor in set, plus 8 samples. The size is
    // rounded up to a power of two so that size - 1 works as an index mask: 48 kHz needs 3008 and
    // gets 4096.
    const std::size_t need = static_cast<std::size_t>(std::floor(rate / 16.0)) + 8;
    std::size_t n = 1;
    while (n < need) n <<= 1;
    // A new size allocates and zeroes the lines; at an unchanged size they are zeroed only if a
    // comb has written to them.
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

// Silences the filter without allocating. Pitch, target and coefficients stay, so a glide in
// progress continues.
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

// Only the target pitch is set here; beginChunk glides towards it. The other coefficients take
// effect at once.
void Filter::set(int t, float cutoffHz, float resonance, float drive) noexcept {
    type = t;
    const double rate = sampleRate;
    const float fc = clampf(cutoffHz, 20.0f, static_cast<float>(0.245 * rate));
    targetPitch = std::log2(fc / 440.0f);

    const float r = clampf(resonance, 0.0f, 1.0f);
    // Damping and drive follow resonance and drive alone: kept while both
    // repeat bit for bit.
    if (!settingsKept || std::memcmp(&resonance, &keptResonance, sizeof resonance) != 0 ||
        std::memcmp(&drive, &keptDrive, sizeof drive) != 0) {
        // Falls from 2 at no resonance to 0.03 at full, but is held at 0.06, which takes over from
        // a resonance of about 0.985.
        damping = std::max(0.06f, 2.0f * (1.0f - 0.985f * r));

        // The drive setting runs from 0 to 1; anything else is held there.
        const float dr = clampf(drive, 0.0f, 1.0f);
        // Gain runs from 1 to 12, and the make-up factor is one over its square root, so full
        // drive is scaled back by about 0.29.
        driveGain = 1.0f + 11.0f * dr;
        driveComp = 1.0f / std::sqrt(1.0f + 11.0f * dr);
        keptResonance = resonance;
        keptDrive = drive;
        settingsKept = true;
    }

    if (t == kCombPlus || t == kCombMinus) {
        // The feedback magnitude runs from 0.3 to 0.98, staying below 1, and the gain drops from
        // about 0.78 to 0.065 as it rises.
        const float c = 0.3f + 0.68f * r;
        combFeedback = t == kCombPlus ? c : -c;
        combGain = std::pow(1.0f - c, 0.7f);
        const double f = fc;
        // Sixteen times the cutoff, held between 2000 Hz and the upper limits: at 48 kHz, 100 Hz
        // gives 2000, 1000 Hz gives 16000 and 5000 Hz gives 18000.
        const double loopCut = 16.0 * f < 2000.0 ? 2000.0 : std::min({16.0 * f, 0.45 * rate, 18000.0});
        const double p = std::exp(-2.0 * kPi * loopCut / rate);
        loopCoef = static_cast<float>(1.0 - p);
        const double w = 2.0 * kPi * f / rate;
        // Phase lag of a one-pole low-pass with pole p at the cutoff, divided by w to give
        // samples. otherChunk subtracts it from the period so the comb stays in tune. It follows
        // the target cutoff, not the gliding pitch.
        phaseDelay = static_cast<float>(std::atan2(p * std::sin(w), 1.0 - p * std::cos(w)) / std::max(w, 1e-6));
        dcCoef = static_cast<float>(1.0 - std::exp(-2.0 * kPi * 28.0 / rate));
    } else if (t == kFormant) {
        formantDamping = 1.0f / (3.0f + 17.0f * r);
    }
}

} // namespace tarnwick

namespace tarnwick {

void Filter::processPair(Filter& a, float* aLeft, float* aRight, Filter& b, float* bLeft, float* bRight,
                         int n) noexcept {
#if TARNWICK_AVX2
    // The level is read per filter, so both must have been prepared with AVX2 active to take this
    // path.
    if (a.level == simd::Level::Avx2 && b.level == simd::Level::Avx2) {
        alignas(16) float pa[kChunk], pb[kChunk];
        for (int done = 0; done < n; done += kChunk) {
            const int m = n - done < kChunk ? n - done : kChunk;
            float* aL = aLeft + done;
            float* aR = aRight + done;
            float* bL = bLeft + done;
            float* bR = bRight + done;
            // Both filters must finish smoothing and drive before the shared kernel, which takes
            // their pitch buffers and driven audio.
            const bool aOn = a.beginChunk(aL, aR, m, pa);
            const bool bOn = b.beginChunk(bL, bR, m, pb);
            if (aOn && bOn && a.type == b.type && a.type <= kNotch) {
                SvfLanes sa, sb;
                SvfLanes::beginTwo(sa, a, aL, aR, pa, sb, b, bL, bR, pb, m);
                // On false, control falls through to the separate paths below, which expect audio
                // that is driven but not yet filtered.
                if (lanes::avx2::svfPair(sa, sb)) continue;
            }
            if (aOn) a.restChunk(aL, aR, m, pa);
            if (bOn) b.restChunk(bL, bR, m, pb);
        }
        return;
    }
#endif
    a.processBlock(aLeft, aRight, n);
    b.processBlock(bLeft, bRight, n);
}

// Relies on the state-variable types being numbered up to kNotch. Call it only after beginChunk
// returned true, since a negative type would also pass this test.
void Filter::restChunk(float* L, float* R, int m, const float* pbuf) noexcept {
    if (type <= kNotch) svfChunk(L, R, m, pbuf);
    else otherChunk(L, R, m, pbuf);
}

void Filter::svfChunk(float* L, float* R, int m, const float* pbuf) noexcept {
    SvfLanes s;
    s.begin(*this, L, R, m, pbuf);
    // The type becomes a template argument, so it is chosen once per chunk instead of once per
    // sample.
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
    // Must be no smaller than kChunk, because m indexes these arrays unchecked.
    constexpr int kMax = 64;
    // q, r, 2h - 1, 1 - r of band-pass A and B per sample, each stored twice.
    alignas(16) float ca[4][2 * kMax];
    alignas(16) float cb[4][2 * kMax];
    const float k = formantDamping, ir = invRate;
    // With g = 1 and k = 0.25, h is 1 / 2.25 = 0.444, so q and r are 0.889, 2h - 1 is -0.111 and 1
    // - r is 0.111.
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
        // Maps pitch to a table position from 0 to 4. Pitch 0 (440 Hz) gives 1.1375 / 4.3219 * 4 =
        // 1.05: segment 1, about 5 percent of the way to entry 2.
        const F4 v = clamp4((load4(pbuf + i) + splat(1.1375f)) / splat(4.3219f), 0.0f, 1.0f) * splat(4.0f);
        alignas(16) std::int32_t hi[4];
        F4 frac;
        split(v, hi, frac);
        for (int c = 0; c < 4; ++c) {
            // Position 4 would read entry 5. Held at segment 3, its weight becomes 1 and it lands
            // on entry 4, which is why w is recomputed instead of using frac.
            if (hi[c] > 3) hi[c] = 3;
        }
        const F4 w = v - make4(static_cast<float>(hi[0]), static_cast<float>(hi[1]), static_cast<float>(hi[2]),
                               static_cast<float>(hi[3]));
        const F4 a1 = make4(kFormant1[hi[0]], kFormant1[hi[1]], kFormant1[hi[2]], kFormant1[hi[3]]);
        const F4 b1 = make4(kFormant1[hi[0] + 1], kFormant1[hi[1] + 1], kFormant1[hi[2] + 1], kFormant1[hi[3] + 1]);
        const F4 a2 = make4(kFormant2[hi[0]], kFormant2[hi[1]], kFormant2[hi[2]], kFormant2[hi[3]]);
        const F4 b2 = make4(kFormant2[hi[0] + 1], kFormant2[hi[1] + 1], kFormant2[hi[2] + 1], kFormant2[hi[3] + 1]);
        // Interpolating before the exponential makes the frequency move evenly in octaves between
        // table entries.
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
    // Only band-pass A adds some low-pass output; both band-pass outputs are weighted by the
    // damping k.
    const F4 lpGain = make4(0.22f, 0.22f, 0.0f, 0.0f);
    const F4 bpGain = make4(1.4f * k, 1.4f * k, k, k);
    for (int j = 0; j < m; ++j) {
        const F4 q = pairs(ca[0] + 2 * j, cb[0] + 2 * j);
        const F4 r = pairs(ca[1] + 2 * j, cb[1] + 2 * j);
        const F4 a1 = pairs(ca[2] + 2 * j, cb[2] + 2 * j);
        const F4 a2 = pairs(ca[3] + 2 * j, cb[3] + 2 * j);
        const F4 x = make4(L[j], R[j], L[j], R[j]);
        F4 bp, lp;
        stage4(x, q, r, a1, a2, s1, s2, bp, lp);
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
        // The distance shrinks before it is stored, matching the vector loop, whose first lane
        // already holds one step.
        for (; i < m; ++i) {
            e *= smoothPowers[0];
            pbuf[i] = target + e;
        }
    }
    // Needs m of at least 1, which the callers' loops ensure. It runs before the type check, so
    // the pitch keeps gliding while the signal passes through.
    pitch = pbuf[m - 1];
    // The unsigned cast turns a negative type into a huge value, so one comparison rejects both
    // ends.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kTypeCount)) return false;  // pass through

    if (driveGain > 1.001f) {
        const float dg = driveGain, dc = driveComp;
        int i = 0;
#if TARNWICK_AVX2
        // The kernel's return value is the index where the loops below take over.
        if (level == simd::Level::Avx2) i = lanes::avx2::drive(L, R, m, dg, dc);
#endif
        for (; i + 4 <= m; i += 4) {
            for (float* ch : {L, R}) {
                // The curve z(27 + z²) / (27 + 9z²) reaches 1 at z = 3 but keeps rising, so the
                // clamp caps it at about 1.03 before make-up gain.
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
            // Period in samples less the loop filter's lag: pitch 0 at 48 kHz gives 109.09 - pd.
            // Results under 2 samples are raised to 2.
            const F4 dv = splat(rate) / (exp2(load4(pbuf + i)) * splat(440.0f)) - splat(pd);
            store4(d + i, select(lessEq(splat(2.0f), dv), dv, splat(2.0f)));
        }
        for (; i < m; ++i) d[i] = combDelay(pbuf[i]);
        // Runs one sample at a time because a delay can be as short as 2 samples, so a group of
        // four could need its own output.
        for (int j = 0; j < m; ++j) combStep(d[j], L[j], R[j]);
        // Tells prepare and clearState that the lines hold audio and must be zeroed.
        dirty = true;
    }
}

// Per chunk of up to 64 samples: the cutoff smoothing, then the coefficient
// maths four samples at a time, then the filter states sample by sample. The
// samples are those of tickStereo called once per sample.
void Filter::processBlock(float* left, float* right, int n) noexcept {
    // Aligned because load4 and store4 need 16-byte addresses; the audio pointers carry no such
    // requirement.
    alignas(16) float pbuf[kChunk];
    for (int done = 0; done < n; done += kChunk) {
        const int m = n - done < kChunk ? n - done : kChunk;
        float* L = left + done;
        float* R = right + done;
        if (beginChunk(L, R, m, pbuf)) restChunk(L, R, m, pbuf);
    }
}

} // namespace tarnwick
