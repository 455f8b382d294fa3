/*
 * Applies a chorus, ensemble, flanger or phaser to a stereo buffer in place, crossfaded with the
 * dry signal. prepare() sizes the two delay lines and must come before any audio; set() then
 * stores settings, and process() does the work. process() cuts the buffer into runs, works out the
 * smoothed mix and both oscillator phases for a run, takes all its sines together, and hands it to
 * a block routine or, failing that, to tickWith() one sample at a time. The types share the lines
 * and the state array, so a type change waits until the mix has faded out, and then clears both.
 */
#include "engine/fx/ModFX.h"

#include "engine/fx/Sines.h"

namespace tarnwick {

using namespace fx;

namespace {
// Slots of the shared state array. The phaser has four stages of two channels from kAp on, stage
// st of channel ch at kAp + 2 * st + ch, so it reaches index 11. The flanger and the phaser both
// keep their feedback sample in kLastL and kLastR.
enum : int { kLpL = 0, kLpR = 1, kLastL = 2, kLastR = 3, kAp = 4 };
}

// Emptying a line only resets its position and fill count; the old samples stay in memory but read
// as 0 until overwritten. The lines then count as not full, which keeps the block routines out
// until a whole capacity has been written again.
void ModFX::clearSignal() noexcept {
    leftLine.empty();
    rightLine.empty();
    for (float& s : state) s = 0.0f;
}

void ModFX::prepare(double sr) {
    sampleRate = sr;
    // 0.06 s is far more than the taps need: at depth 1 the ensemble reaches furthest, 0.008 +
    // 0.003 + 0.001 = 0.012 s. The rest is room for the block routines, which write a whole run
    // before reading.
    const int cap = RingBuffer::capacityFor(0.06, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.010, sr);
    chorusLowPass = freqCoeff(6000.0f, sr);
    type = requestedType = 0;
    phase = fastPhase = 0.0f;
    mix = mixGoal = 0.0f;
    clearSignal();
}

void ModFX::reset() noexcept {
    type = requestedType = 0;
    phase = fastPhase = 0.0f;
    mix = mixGoal = 0.0f;
    clearSignal();
}

// Leaves the running type alone and only records the wanted one. While the two differ the mix
// heads for 0, and processSample() makes the switch once it is there. Asking for the running type
// again before that simply fades the mix back up, with nothing cleared.
void ModFX::set(bool on, int newType, float newRate, float newDepth, float newFeedback,
                float newMix) noexcept {
    requestedType = newType;
    // rateHz() runs only when the setting moves; written as a negated equality, the test also lets
    // a NaN through to be converted.
    if (!(newRate == rateSetting)) {
        rateSetting = newRate;
        rate = rateHz(newRate);
    }
    depth = newDepth;
    // For a setting within [-1, 1] the factor holds the feedback gain to 0.85 at most, so the
    // flanger and phaser loops die away.
    feedback = 0.85f * newFeedback;
    mixTarget = on ? newMix : 0.0f;
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

int ModFX::lfoCount(int t) noexcept {
    switch (t) {
    case 0: return 2;  // CHORUS: phase and phase + 0.5
    case 1: return 6;  // ENSEMBLE: slow and fast phase at three offsets
    case 2: return 2;  // FLANGER: as the chorus
    case 3: return 1;  // PHASER
    default: return 0;
    }
}

// The order of the arguments is a contract with tickWith(), which picks its sines by index, and
// with the switch in process(), which builds the same rows for a run. A change here has to be made
// in all three. Offsets may carry a phase past 1; the sine is periodic, so no wrap is needed.
void ModFX::lfoArguments(int t, float slow, float fast, float* args) noexcept {
    switch (t) {
    case 0:
    case 2:
        args[0] = kTwoPiF * slow;
        args[1] = kTwoPiF * (slow + 0.5f);
        break;
    case 1:
        args[0] = kTwoPiF * (slow + 0.0f);
        args[1] = kTwoPiF * (slow + 0.333f);
        args[2] = kTwoPiF * (slow + 0.667f);
        args[3] = kTwoPiF * (fast + 0.0f);
        args[4] = kTwoPiF * (fast + 0.333f);
        args[5] = kTwoPiF * (fast + 0.667f);
        break;
    case 3:
        args[0] = kTwoPiF * slow;
        break;
    default:
        break;
    }
}

void ModFX::tickType(float x0, float x1, float& outLeft, float& outRight) noexcept {
    float lfo[kLfoCount];
    lfoArguments(type, phase, fastPhase, lfo);
    for (int k = 0; k < lfoCount(type); ++k) lfo[k] = std::sin(lfo[k]);
    tickWith(x0, x1, lfo, outLeft, outRight);
}

// One sample of the current type, given its sines. An unknown type leaves the outputs untouched,
// so callers preset them to the dry input and the sample passes unchanged.
void ModFX::tickWith(float x0, float x1, const float* lfo, float& outLeft, float& outRight) noexcept {
    const float sr = static_cast<float>(sampleRate);
    switch (type) {
    case 0: {  // CHORUS
        leftLine.write(x0);
        rightLine.write(x1);
        // At 48 kHz and depth 1 this is 336 samples plus or minus 192, so 144 to 528. The two
        // sides use sines half a cycle apart, so one delay lengthens while the other shortens.
        const float dl = 0.007f * sr + 0.004f * sr * depth * lfo[0];
        const float dr = 0.007f * sr + 0.004f * sr * depth * lfo[1];
        const float tl = leftLine.tap(dl);
        const float tr = rightLine.tap(dr);
        state[kLpL] += (tl - state[kLpL]) * chorusLowPass;
        state[kLpR] += (tr - state[kLpR]) * chorusLowPass;
        outLeft = 0.7071f * (x0 + state[kLpL]);
        outRight = 0.7071f * (x1 + state[kLpR]);
        break;
    }
    case 1: {  // ENSEMBLE
        leftLine.write(x0);
        rightLine.write(x1);
        const float base = 0.008f * sr;
        const float slow = 0.003f * sr * depth;
        const float fast = 0.001f * sr * depth;
        const float t1 = leftLine.tap(base + slow * lfo[0] + fast * lfo[3]);
        const float t2 = rightLine.tap(base + slow * lfo[1] + fast * lfo[4]);
        const float t3 = leftLine.tap(base + slow * lfo[2] + fast * lfo[5]);
        // The right line's tap goes to both sides at 0.6, while each side has a left-line tap of
        // its own. No dry signal is added here, unlike the other types; it comes only from the
        // mix.
        outLeft = t1 + 0.6f * t2;
        outRight = 0.6f * t2 + t3;
        break;
    }
    case 2: {  // FLANGER
        // The feedback is the tap of the sample before, as this sample's tap can be read only
        // after the write.
        leftLine.write(x0 + feedback * state[kLastL]);
        rightLine.write(x1 + feedback * state[kLastR]);
        // The sine is shifted to 0..1 so that the sweep only lengthens the delay: at 48 kHz and
        // depth 1, from 57.6 to 297.6 samples.
        const float dl = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * lfo[0]);
        const float dr = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * lfo[1]);
        const float yl = leftLine.tap(dl);
        const float yr = rightLine.tap(dr);
        state[kLastL] = yl;
        state[kLastR] = yr;
        outLeft = 0.7071f * (x0 + yl);
        outRight = 0.7071f * (x1 + yr);
        break;
    }
    case 3: {  // PHASER
        // An exponential sweep, even in pitch: at depth 1 it runs from 200 Hz to 2000 Hz, with 632
        // Hz at the sine's zero.
        const float f = 200.0f * std::pow(10.0f, depth * (0.5f + 0.5f * lfo[0]));
        const float a = std::tan(kPiF * f / sr);
        const float g = (a - 1.0f) / (a + 1.0f);
        const float xs[2] = {x0, x1};
        float ys[2];
        for (int ch = 0; ch < 2; ++ch) {
            float in = xs[ch] + feedback * state[kLastL + ch];
            for (int st = 0; st < 4; ++st) {
                float& s = state[kAp + 2 * st + ch];
                // A first-order all-pass with a single stored value: it shifts phase and leaves
                // the level alone, and the notches appear when the chain is added to the dry input
                // below. s must be updated from this stage's input before in is passed on as y.
                const float y = g * in + s;
                s = in - g * y;
                in = y;
            }
            state[kLastL + ch] = in;
            ys[ch] = 0.7071f * (xs[ch] + in);
        }
        outLeft = ys[0];
        outRight = ys[1];
        break;
    }
    default:
        break;
    }
}

// ENSEMBLE over a run with the writes first: sample j's taps read what they
// would have read n - 1 - j writes ago, the same values and operations as
// tickWith() sample by sample. Only for full lines whose taps stay clear of
// the run's own writes; false, with nothing done, otherwise. (A run of one
// sample gains nothing and takes tickWith().)
bool ModFX::ensembleRun(float* left, float* right, const float (*lfo)[kRun], const float* mixes, int n) noexcept {
    if (!leftLine.full() || !rightLine.full()) return false;
    const float sr = static_cast<float>(sampleRate);
    const float base = 0.008f * sr;
    const float slow = 0.003f * sr * depth;
    const float fast = 0.001f * sr * depth;
    // The sines stay within [-1, 1] (to a rounding), so no delay reaches
    // past base + |slow| + |fast|; a whole sample more is margin enough.
    const float reach = base + std::fabs(slow) + std::fabs(fast) + 2.0f;
    const int room = leftLine.capacity() < rightLine.capacity() ? leftLine.capacity() : rightLine.capacity();
    // The run's writes replace the n oldest samples, so the longest delay plus n has to fit in the
    // shorter line. At 48 kHz and depth 1 the reach is 578 samples of about 2880. The negated
    // comparison also turns away a NaN depth.
    if (!(reach + static_cast<float>(n) < static_cast<float>(room)) || room < 4) return false;
    using namespace fastmath;
    alignas(16) float d[3][kRun] = {};
    {
        const F4 b = splat(base), sl = splat(slow), fa = splat(fast);
        int j = 0;
        for (; j + 4 <= n; j += 4)
            for (int k = 0; k < 3; ++k)
                store4(d[k] + j, b + sl * loadu4(lfo[k] + j) + fa * loadu4(lfo[k + 3] + j));
        for (; j < n; ++j)
            for (int k = 0; k < 3; ++k) d[k][j] = base + slow * lfo[k][j] + fast * lfo[k + 3][j];
    }
    leftLine.writeBlock(left, n);
    rightLine.writeBlock(right, n);
    alignas(16) float t1[kRun], t2[kRun], t3[kRun];
    // With all n samples written, sample j sits n - 1 - j writes back. For n = 8 the offset is -7:
    // sample 0 reads as of 7 writes ago, sample 7 as of now.
    leftLine.tapsAlong(d[0], t1, n, -(n - 1));
    rightLine.tapsAlong(d[1], t2, n, -(n - 1));
    leftLine.tapsAlong(d[2], t3, n, -(n - 1));
    const F4 six = splat(0.6f);
    int j = 0;
    for (; j + 4 <= n; j += 4) {
        const F4 a = load4(t1 + j), b = load4(t2 + j), c = load4(t3 + j), m = loadu4(mixes + j);
        const F4 ol = a + six * b;
        const F4 orr = six * b + c;
        const F4 xl = loadu4(left + j), xr = loadu4(right + j);
        storeu4(left + j, xl + (ol - xl) * m);
        storeu4(right + j, xr + (orr - xr) * m);
    }
    for (; j < n; ++j) {
        const float ol = t1[j] + 0.6f * t2[j];
        const float orr = 0.6f * t2[j] + t3[j];
        const float xl = left[j];
        const float xr = right[j];
        left[j] = xl + (ol - xl) * mixes[j];
        right[j] = xr + (orr - xr) * mixes[j];
    }
    return true;
}

// CHORUS over a run with the writes first, as ensembleRun(); the taps'
// low-passes are the only chain from sample to sample.
bool ModFX::chorusRun(float* left, float* right, const float (*lfo)[kRun], const float* mixes, int n) noexcept {
    if (!leftLine.full() || !rightLine.full()) return false;
    const float sr = static_cast<float>(sampleRate);
    const float centre = 0.007f * sr;
    const float swing = 0.004f * sr * depth;
    const float reach = centre + std::fabs(swing) + 2.0f;
    const int room = leftLine.capacity() < rightLine.capacity() ? leftLine.capacity() : rightLine.capacity();
    if (!(reach + static_cast<float>(n) < static_cast<float>(room)) || room < 4) return false;
    using namespace fastmath;
    alignas(16) float dl[kRun], dr[kRun], tl[kRun], tr[kRun];
    {
        const F4 c = splat(centre), sw = splat(swing);
        int j = 0;
        for (; j + 4 <= n; j += 4) {
            store4(dl + j, c + sw * loadu4(lfo[0] + j));
            store4(dr + j, c + sw * loadu4(lfo[1] + j));
        }
        for (; j < n; ++j) {
            dl[j] = centre + swing * lfo[0][j];
            dr[j] = centre + swing * lfo[1][j];
        }
    }
    leftLine.writeBlock(left, n);
    rightLine.writeBlock(right, n);
    leftLine.tapsAlong(dl, tl, n, -(n - 1));
    rightLine.tapsAlong(dr, tr, n, -(n - 1));
    // Each low-pass output needs the one before, so this loop stays scalar. It overwrites the taps
    // with their filtered values, which the mixing loop then reads.
    float lpL = state[kLpL], lpR = state[kLpR];
    for (int j = 0; j < n; ++j) {
        lpL += (tl[j] - lpL) * chorusLowPass;
        lpR += (tr[j] - lpR) * chorusLowPass;
        tl[j] = lpL;
        tr[j] = lpR;
    }
    state[kLpL] = lpL;
    state[kLpR] = lpR;
    for (int j = 0; j < n; ++j) {
        const float xl = left[j];
        const float xr = right[j];
        const float ol = 0.7071f * (xl + tl[j]);
        const float orr = 0.7071f * (xr + tr[j]);
        left[j] = xl + (ol - xl) * mixes[j];
        right[j] = xr + (orr - xr) * mixes[j];
    }
    return true;
}

// FLANGER over a run with the taps first: sample j writes before it reads,
// so its taps read what was written before the run when each reaches at
// least j + 1 samples back; the writes then follow from the taps.
bool ModFX::flangerRun(float* left, float* right, const float (*lfo)[kRun], const float* mixes, int n) noexcept {
    if (!leftLine.full() || !rightLine.full()) return false;
    const float sr = static_cast<float>(sampleRate);
    float dl[kRun], dr[kRun];
    for (int j = 0; j < n; ++j) {
        dl[j] = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * lfo[0][j]);
        dr[j] = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * lfo[1][j]);
        // Giving up partway is harmless, since only local arrays have been filled. At 48 kHz and
        // depth 0 the whole delay is 57, which allows runs of up to 57 samples. A line too short
        // to tap gives -1 and fails at once.
        if (leftLine.tapWhole(dl[j]) < j + 1 || rightLine.tapWhole(dr[j]) < j + 1) return false;
    }
    float yl[kRun], yr[kRun], wl[kRun] = {}, wr[kRun] = {};
    float lastL = state[kLastL], lastR = state[kLastR];
    for (int j = 0; j < n; ++j) {
        wl[j] = left[j] + feedback * lastL;
        wr[j] = right[j] + feedback * lastR;
        // Sample j's tap follows its own write, hence j + 1 writes ahead of the line as it stands.
        // The lines must not be written until this loop is over, or every position would shift.
        yl[j] = lastL = leftLine.tapAhead(dl[j], j + 1);
        yr[j] = lastR = rightLine.tapAhead(dr[j], j + 1);
    }
    state[kLastL] = lastL;
    state[kLastR] = lastR;
    leftLine.writeBlock(wl, n);
    rightLine.writeBlock(wr, n);
    for (int j = 0; j < n; ++j) {
        const float xl = left[j];
        const float xr = right[j];
        const float ol = 0.7071f * (xl + yl[j]);
        const float orr = 0.7071f * (xr + yr[j]);
        left[j] = xl + (ol - xl) * mixes[j];
        right[j] = xr + (orr - xr) * mixes[j];
    }
    return true;
}

void ModFX::processSample(float& left, float& right, float step, float fastStep) noexcept {
    mix += (mixGoal - mix) * mixSmoothing;
    // The switch happens only when the old type is all but inaudible, so clearing the lines makes
    // no click. The new type already renders this sample and fades in from the leftover mix; the
    // phases run on.
    if (requestedType != type && std::fabs(mix) < 0.001f) {
        type = requestedType;
        clearSignal();
        mixGoal = mixTarget;
    }
    phase += step;
    // One subtraction is enough while a step is below 1, which for the fast phase means a rate
    // under a tenth of the sample rate.
    if (phase >= 1.0f) phase -= 1.0f;
    fastPhase += fastStep;
    if (fastPhase >= 1.0f) fastPhase -= 1.0f;

    const float xl = left;
    const float xr = right;
    float ol = xl;
    float orr = xr;
    tickType(xl, xr, ol, orr);
    left = xl + (ol - xl) * mix;
    right = xr + (orr - xr) * mix;
}

void ModFX::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    const float sr = static_cast<float>(sampleRate);
    const float step = rate / sr;
    const float fastStep = 10.0f * rate / sr;
    const int rows = lfoCount(type);
    int i = 0;
    while (i < count) {
        // A run of one type: its smoothing and phases first (a type change
        // is left to processSample), then every sine of the run at once.
        const int room = count - i < kRun ? count - i : kRun;
        float mixes[kRun];
        float slows[kRun];
        float fasts[kRun];
        float mixNow = mix, slow = phase, fast = fastPhase;
        int n = 0;
        if (requestedType == type && fx::settled(mix, mixGoal, mixSmoothing)) {
            // The mix holds: only the phases move.
            for (; n < room; ++n) {
                slow += step;
                if (slow >= 1.0f) slow -= 1.0f;
                fast += fastStep;
                if (fast >= 1.0f) fast -= 1.0f;
                mixes[n] = mixNow;
                slows[n] = slow;
                fasts[n] = fast;
            }
        }
        for (; n < room; ++n) {
            const float next = mixNow + (mixGoal - mixNow) * mixSmoothing;
            // The step is tried in next before anything is kept, so on a break the mix and phases
            // still belong to the last accepted sample, and processSample() can repeat the step
            // and make the switch.
            if (requestedType != type && std::fabs(next) < 0.001f) break;
            mixNow = next;
            slow += step;
            if (slow >= 1.0f) slow -= 1.0f;
            fast += fastStep;
            if (fast >= 1.0f) fast -= 1.0f;
            mixes[n] = mixNow;
            slows[n] = slow;
            fasts[n] = fast;
        }
        if (n == 0) {
            processSample(left[i], right[i], step, fastStep);
            // A fresh call is needed because rows was taken from the old type. The types now
            // agree, so the nested call cannot get here again and the recursion goes one level
            // deep.
            ++i;
            // The type may have changed: the rest starts a fresh call.
            process(left + i, right + i, count - i);
            return;
        }
        mix = mixNow;
        phase = slow;
        fastPhase = fast;
        float lfo[kLfoCount][kRun];
        switch (type) {
        case 0:
        case 2:
            for (int j = 0; j < n; ++j) {
                lfo[0][j] = kTwoPiF * slows[j];
                lfo[1][j] = kTwoPiF * (slows[j] + 0.5f);
            }
            break;
        case 1:
            for (int j = 0; j < n; ++j) {
                lfo[0][j] = kTwoPiF * (slows[j] + 0.0f);
                lfo[1][j] = kTwoPiF * (slows[j] + 0.333f);
                lfo[2][j] = kTwoPiF * (slows[j] + 0.667f);
                lfo[3][j] = kTwoPiF * (fasts[j] + 0.0f);
                lfo[4][j] = kTwoPiF * (fasts[j] + 0.333f);
                lfo[5][j] = kTwoPiF * (fasts[j] + 0.667f);
            }
            break;
        case 3:
            for (int j = 0; j < n; ++j) lfo[0][j] = kTwoPiF * slows[j];
            break;
        default:
            break;
        }
        for (int r = 0; r < rows; ++r) fx::sines(lfo[r], lfo[r], n);
        if (n > 1) {
            // At most one routine matches the type, and one that returns false has changed neither
            // audio nor state, so the loop below can redo the same run from the same sines. The
            // phaser always takes that loop.
            const bool done = (type == 0 && chorusRun(left + i, right + i, lfo, mixes, n))
                              || (type == 1 && ensembleRun(left + i, right + i, lfo, mixes, n))
                              || (type == 2 && flangerRun(left + i, right + i, lfo, mixes, n));
            if (done) {
                i += n;
                continue;
            }
        }
        for (int j = 0; j < n; ++j) {
            float values[kLfoCount];
            for (int r = 0; r < rows; ++r) values[r] = lfo[r][j];
            const float xl = left[i + j];
            const float xr = right[i + j];
            float ol = xl;
            float orr = xr;
            tickWith(xl, xr, values, ol, orr);
            left[i + j] = xl + (ol - xl) * mixes[j];
            right[i + j] = xr + (orr - xr) * mixes[j];
        }
        i += n;
    }
}

} // namespace tarnwick
