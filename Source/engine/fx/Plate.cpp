#include "Plate.h"

#include "Sines.h"

namespace tarnwick {

using namespace fx;

namespace {

// Output taps: line, base length at 29761 Hz. The first seven sum to the left
// output, the last seven to the right; signs below.
struct TapSpec {
    int line;
    int base;
};
constexpr TapSpec kTaps[14] = {
    {Plate::kTankDelay1Right, 266}, {Plate::kTankDelay1Right, 2974}, {Plate::kDecayAllpassRight, 1913},
    {Plate::kTankDelay2Right, 1996}, {Plate::kTankDelay1Left, 1990}, {Plate::kDecayAllpassLeft, 187},
    {Plate::kTankDelay2Left, 1066},
    {Plate::kTankDelay1Left, 353}, {Plate::kTankDelay1Left, 3627}, {Plate::kDecayAllpassLeft, 1228},
    {Plate::kTankDelay2Left, 2673}, {Plate::kTankDelay1Right, 2111}, {Plate::kDecayAllpassRight, 335},
    {Plate::kTankDelay2Right, 121},
};
constexpr float kTapSigns[7] = {1.0f, 1.0f, -1.0f, 1.0f, -1.0f, -1.0f, -1.0f};

inline int roundHalfAway(double v) noexcept { return static_cast<int>(std::round(v)); }

// Allpass step on a line of length n: the value written n samples before is
// read before the write.
inline float allpass(RingBuffer& line, int n, float gain, float input) noexcept {
    const float old = line.back(n - 1);
    const float v = input - gain * old;
    line.write(v);
    return gain * v + old;
}

// Tank delay step: write first, then read the value written n - 1 samples before.
inline float tankDelay(RingBuffer& line, int n, float input) noexcept {
    line.write(input);
    return line.back(n - 1);
}

} // namespace

void GrainShifter::prepare(double sr) {
    sampleRate = sr;
    grainLength = static_cast<int>(0.06 * sr);
    buffer.allocate(RingBuffer::capacityFor(0.15, sr));
    clear();
}

void GrainShifter::clear() noexcept {
    buffer.empty();
    phase = 0.0f;
    driftPhase = 0.0f;
}

float GrainShifter::tick(float x) noexcept {
    const float grain = static_cast<float>(grainLength);
    return tick(x, grain, (1.0f - ratio) / grain, 0.3f / static_cast<float>(sampleRate));
}

void GrainShifter::advance(float& phase, float& driftPhase, float phaseStep, float driftStep) noexcept {
    phase += phaseStep;
    driftPhase += driftStep;
    if (phase >= 1.0f) phase -= 1.0f;
    if (phase < 0.0f) phase += 1.0f;
    if (driftPhase >= 1.0f) driftPhase -= 1.0f;
}

float GrainShifter::tick(float x, float grain, float phaseStep, float driftStep) noexcept {
    float p = phase, q = driftPhase;
    advance(p, q, phaseStep, driftStep);
    return tick(x, grain, phaseStep, driftStep, std::sin(kTwoPiF * q), std::sin(kPiF * p));
}

float GrainShifter::tick(float x, float grain, float phaseStep, float driftStep, float driftSine,
                         float halfSine) noexcept {
    buffer.write(x);
    advance(phase, driftPhase, phaseStep, driftStep);
    const float second = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
    const float w = 1.0f + 0.02f * driftSine;
    const float y1 = buffer.tap(phase * grain * w + 2.0f);
    const float y2 = buffer.tap(second * grain * w + 2.0f);
    const float s = halfSine;
    const float a = s * s;
    return y1 * a + y2 * (1.0f - a);
}

void Plate::clearTank() noexcept {
    for (RingBuffer& line : lines) line.empty();
    bandLimitState = 0.0f;
    dampingLeft = dampingRight = 0.0f;
    tankOutLeft = tankOutRight = 0.0f;
}

void Plate::prepare(double sr) {
    sampleRate = sr;
    preDelayLine.allocate(RingBuffer::capacityFor(0.25, sr));
    for (int i = 0; i < kLineCount; ++i) {
        int r = roundHalfAway(kBaseLengths[i] * (sr / 29761.0) * 1.45);
        if (r < 9) r = 8;
        lines[i].allocate(r + 28);
    }
    mixSmoothing = timeCoeff(0.010, sr);
    mix = mixGoal = 0.0f;
    preDelaySmoothing = timeCoeff(0.060, sr);
    preDelay = preDelayTarget = 1.0f;
    clearTank();
    modulationPhase = 0.0f;
    shifter.prepare(sr);
    shimmerSmoothing = timeCoeff(0.040, sr);
    shimmer = shimmerTarget = 0.0f;
    shimmerLowPassState = shimmerHighPassState = 0.0f;
    computeGeometry();
}

void Plate::reset() noexcept {
    preDelayLine.empty();
    clearTank();
    mix = mixGoal = 0.0f;
    shimmer = shimmerTarget = 0.0f;
    preDelay = preDelayTarget = 1.0f;
    modulationPhase = 0.0f;
    type = requestedType = 0;
    computeGeometry();
    shimmerLowPassState = shimmerHighPassState = 0.0f;
    shifter.clear();
}

void Plate::computeGeometry() noexcept {
    const int t = (type == 1 || type == 2) ? type : 0;
    geometryScale = static_cast<float>(sampleRate / 29761.0) * kSizeFactors[t];
    const double g = geometryScale;
    for (int i = 0; i < kLineCount; ++i) {
        int n = roundHalfAway(kBaseLengths[i] * g);
        if (n < 4) n = 4;
        if (i == kModAllpassLeft || i == kModAllpassRight) n += 24;
        lineLengths[i] = n;
    }
    for (int i = 0; i < 14; ++i) {
        int n = roundHalfAway(kTaps[i].base * g);
        outputTaps[i] = n < 2 ? 2 : n;
    }
}

void Plate::set(bool on, int newType, float size, float damp, float preDelayMs, float newMix,
                float newShimmer, int pitch) noexcept {
    const int p = clampi(pitch, 0, 2);
    shifter.ratio = std::fmin(4.0f, kShimmerRatios[p]);
    shimmerGain = 0.98f * std::sqrt(std::fmin(1.0f, shifter.ratio / 2.0f));
    shimmerTarget = on ? 0.85f * clampf(newShimmer, 0.0f, 1.0f) : 0.0f;
    requestedType = clampi(newType, 0, 2);

    const float s = clampf(size, 0.0f, 1.0f);
    const float d = clampf(damp, 0.0f, 1.0f);
    switch (requestedType) {
    case 1:
        decay = 0.30f + 0.45f * s;
        dampingHz = 9000.0f - 7500.0f * d;
        bandwidthHz = 8000.0f;
        modulationDepth = 4.0f;
        break;
    case 2:
        decay = 0.55f + 0.42f * s;
        dampingHz = 10000.0f - 8800.0f * d;
        bandwidthHz = 7500.0f;
        modulationDepth = 16.0f;
        break;
    default:
        decay = 0.45f + 0.47f * s;
        dampingHz = 12000.0f - 10000.0f * d;
        bandwidthHz = 10000.0f;
        modulationDepth = 8.0f;
        break;
    }
    damping = freqCoeff(dampingHz, sampleRate);
    preDelayTarget = std::fmax(1.0f, clampf(preDelayMs, 0.0f, 200.0f) * 0.001f
                                         * static_cast<float>(sampleRate));
    mixTarget = on ? clampf(newMix, 0.0f, 1.0f) : 0.0f;
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

void Plate::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    Rates rates;
    rates.bandLimit = freqCoeff(bandwidthHz, sampleRate);
    rates.shimmerLow = freqCoeff(5500.0f, sampleRate);
    rates.shimmerHigh = freqCoeff(120.0f, sampleRate);
    rates.phaseStep = 1.0f / static_cast<float>(sampleRate);

    int i = 0;
    while (i < count) {
        const int done = processBlock(left + i, right + i, count - i < kBlock ? count - i : kBlock, rates);
        if (done > 0) {
            i += done;
        } else {
            step(left[i], right[i], rates);
            ++i;
        }
    }
}

void Plate::step(float& left, float& right, const Rates& rates) noexcept {
    mix += (mixGoal - mix) * mixSmoothing;
    if (requestedType != type && std::fabs(mix) < 0.001f) {
        type = requestedType;
        computeGeometry();
        clearTank();
        shifter.clear();
        mixGoal = mixTarget;
    }

    // Pre-delay (write first) and input band limit.
    preDelayLine.write(0.5f * (left + right));
    preDelay += (preDelayTarget - preDelay) * preDelaySmoothing;
    const float p = preDelayLine.tap(preDelay);
    bandLimitState += (p - bandLimitState) * rates.bandLimit;
    float x = bandLimitState;

    // Shimmer: the tank output pitch-shifted and band-passed.
    shimmer += (shimmerTarget - shimmer) * shimmerSmoothing;
    float s = 0.0f;
    const bool shimmering = shimmer > 0.0001f;
    if (shimmering) {
        const float q = shifter.tick(0.5f * (tankOutLeft + tankOutRight));
        shimmerLowPassState += (q - shimmerLowPassState) * rates.shimmerLow;
        shimmerHighPassState += (shimmerLowPassState - shimmerHighPassState) * rates.shimmerHigh;
        s = (shimmerLowPassState - shimmerHighPassState) * shimmerGain;
    }

    // Input diffusion.
    x = allpass(lines[kDiffuser1], lineLengths[kDiffuser1], 0.75f, x);
    x = allpass(lines[kDiffuser2], lineLengths[kDiffuser2], 0.75f, x);
    x = allpass(lines[kDiffuser3], lineLengths[kDiffuser3], 0.625f, x);
    const float d = allpass(lines[kDiffuser4], lineLengths[kDiffuser4], 0.625f, x);

    modulationPhase += rates.phaseStep;
    if (modulationPhase >= 1.0f) modulationPhase -= 1.0f;
    const float m = modulationDepth * geometryScale * std::sin(kTwoPiF * modulationPhase);
    const float b = shimmering ? shimmer / (shimmer + 1.0f) : 0.0f;

    const float previousLeft = tankOutLeft;

    // Left half.
    {
        RingBuffer& line = lines[kModAllpassLeft];
        const int n = lineLengths[kModAllpassLeft];
        const float t = line.tap(static_cast<float>(n - 16) + m);
        const float in = d + decay * (tankOutRight + (s - tankOutRight) * b);
        const float v = in - 0.7f * t;
        line.write(v);
        float y = 0.7f * v + t;
        y = tankDelay(lines[kTankDelay1Left], lineLengths[kTankDelay1Left], y);
        dampingLeft += (y - dampingLeft) * damping;
        y = allpass(lines[kDecayAllpassLeft], lineLengths[kDecayAllpassLeft], 0.5f,
                    decay * dampingLeft);
        tankOutLeft = tankDelay(lines[kTankDelay2Left], lineLengths[kTankDelay2Left], y);
    }
    // Right half.
    {
        RingBuffer& line = lines[kModAllpassRight];
        const int n = lineLengths[kModAllpassRight];
        const float t = line.tap(static_cast<float>(n - 16) - m);
        const float w = b > 0.0f ? previousLeft + (s - previousLeft) * b : tankOutLeft;
        const float in = d + decay * w;
        const float v = in - 0.7f * t;
        line.write(v);
        float y = 0.7f * v + t;
        y = tankDelay(lines[kTankDelay1Right], lineLengths[kTankDelay1Right], y);
        dampingRight += (y - dampingRight) * damping;
        y = allpass(lines[kDecayAllpassRight], lineLengths[kDecayAllpassRight], 0.5f,
                    decay * dampingRight);
        tankOutRight = tankDelay(lines[kTankDelay2Right], lineLengths[kTankDelay2Right], y);
    }

    float yl = 0.0f;
    float yr = 0.0f;
    for (int k = 0; k < 7; ++k) {
        yl += kTapSigns[k] * lines[kTaps[k].line].back(outputTaps[k]);
        yr += kTapSigns[k] * lines[kTaps[k + 7].line].back(outputTaps[k + 7]);
    }

    const float wet = mix * 0.6f;
    left += wet * (yl + shimmer * s);
    right += wet * (yr + shimmer * s);
}

namespace {

// Allpass over a block whose line is at least as long as the block: every
// value it reads back was written before the block.
void allpassBlock(RingBuffer& line, int n, float gain, const float* in, float* out, int count) noexcept {
    using namespace fastmath;
    alignas(16) float copy[Plate::kBlock];
    alignas(16) float v[Plate::kBlock];
    const float* old = line.runAt(n - 1, count);
    if (old == nullptr) {
        line.readForward(n - 1, copy, count);
        old = copy;
    }
    int k = 0;
    const F4 g = splat(gain);
    for (; k + 4 <= count; k += 4) {
        const F4 o = loadu4(old + k);
        const F4 w = loadu4(in + k) - g * o;
        store4(v + k, w);
        storeu4(out + k, g * w + o);
    }
    for (; k < count; ++k) {
        v[k] = in[k] - gain * old[k];
        out[k] = gain * v[k] + old[k];
    }
    line.writeBlock(v, count);
}

// Tank delay over a block: the line is longer than the block.
void tankDelayBlock(RingBuffer& line, int n, const float* in, float* out, int count) noexcept {
    line.readForward(n - 2, out, count);
    line.writeBlock(in, count);
}

} // namespace

int Plate::processBlock(float* left, float* right, int count, const Rates& rates) noexcept {
    // The tank runs stage by stage over the block when every line is full and
    // longer than the block, so no stage reads what the block itself writes;
    // each sample sees the same operations in the same order as step().
    for (const RingBuffer& line : lines)
        if (!line.full()) return 0;
    const int needed = count + 1;
    for (int k = 0; k < kLineCount; ++k)
        if (lineLengths[k] < needed) return 0;
    for (int k = 0; k < 14; ++k)
        if (outputTaps[k] + count - 1 >= lines[kTaps[k].line].capacity()) return 0;

    // Smoothed values and modulation, up to a type change (left to step()).
    float mixes[kBlock], preDelays[kBlock], shimmers[kBlock], mods[kBlock], blends[kBlock];
    bool shimmerings[kBlock];
    float mixNow = mix, preDelayNow = preDelay, shimmerNow = shimmer, phaseNow = modulationPhase;
    const float modScale = modulationDepth * geometryScale;
    const float centreLeft = static_cast<float>(lineLengths[kModAllpassLeft] - 16);
    const float centreRight = static_cast<float>(lineLengths[kModAllpassRight] - 16);
    float phases[kBlock] = {};
    float sines[kBlock] = {};
    for (int i = 0; i < count; ++i) {
        phaseNow += rates.phaseStep;
        if (phaseNow >= 1.0f) phaseNow -= 1.0f;
        phases[i] = phaseNow;
        sines[i] = kTwoPiF * phaseNow;
    }
    fx::sines(sines, sines, count);
    // The modulated allpasses must read only what was written before the
    // block: a read's position never falls below the centre less the depth
    // (and the position's whole part grows with it), so one test covers the
    // block; otherwise each sample is tested.
    const float reach = std::fabs(modScale);
    const bool clear = lines[kModAllpassLeft].tapWhole(centreLeft - reach) >= count
                       && lines[kModAllpassRight].tapWhole(centreRight - reach) >= count;
    int n = 0;
    for (; n < count; ++n) {
        const float nextMix = mixNow + (mixGoal - mixNow) * mixSmoothing;
        if (requestedType != type && std::fabs(nextMix) < 0.001f) break;
        const float m = modScale * sines[n];
        if (!clear
            && (lines[kModAllpassLeft].tapWhole(centreLeft + m) < n
                || lines[kModAllpassRight].tapWhole(centreRight - m) < n))
            break;
        mixNow = nextMix;
        mixes[n] = mixNow;
        preDelayNow += (preDelayTarget - preDelayNow) * preDelaySmoothing;
        preDelays[n] = preDelayNow;
        shimmerNow += (shimmerTarget - shimmerNow) * shimmerSmoothing;
        shimmers[n] = shimmerNow;
        shimmerings[n] = shimmerNow > 0.0001f;
        mods[n] = m;
        blends[n] = shimmerings[n] ? shimmerNow / (shimmerNow + 1.0f) : 0.0f;
    }
    if (n == 0) return 0;
    mix = mixNow;
    preDelay = preDelayNow;
    shimmer = shimmerNow;
    modulationPhase = phases[n - 1];

    float x[kBlock];
    for (int i = 0; i < n; ++i) {
        preDelayLine.write(0.5f * (left[i] + right[i]));
        const float p = preDelayLine.tap(preDelays[i]);
        bandLimitState += (p - bandLimitState) * rates.bandLimit;
        x[i] = bandLimitState;
    }

    // Tank outputs at the end of each sample, already in the final delays.
    float outLeft[kBlock], outRight[kBlock];
    lines[kTankDelay2Left].readForward(lineLengths[kTankDelay2Left] - 2, outLeft, n);
    lines[kTankDelay2Right].readForward(lineLengths[kTankDelay2Right] - 2, outRight, n);
    float prevLeft[kBlock], prevRight[kBlock];
    prevLeft[0] = tankOutLeft;
    prevRight[0] = tankOutRight;
    for (int i = 1; i < n; ++i) {
        prevLeft[i] = outLeft[i - 1];
        prevRight[i] = outRight[i - 1];
    }

    float s[kBlock];
    const float grain = static_cast<float>(shifter.grainLength);
    const float grainStep = (1.0f - shifter.ratio) / grain;
    const float driftStep = 0.3f / static_cast<float>(shifter.sampleRate);
    // The shifter's sines of the run first, from its phases as tick() moves them.
    float driftSines[kBlock], halfSines[kBlock];
    int shifted = 0;
    {
        float p = shifter.phase, q = shifter.driftPhase;
        for (int i = 0; i < n; ++i) {
            if (!shimmerings[i]) continue;
            GrainShifter::advance(p, q, grainStep, driftStep);
            driftSines[shifted] = kTwoPiF * q;
            halfSines[shifted] = kPiF * p;
            ++shifted;
        }
        fx::sines(driftSines, driftSines, shifted);
        fx::sines(halfSines, halfSines, shifted);
    }
    for (int i = 0, k = 0; i < n; ++i) {
        s[i] = 0.0f;
        if (shimmerings[i]) {
            const float q = shifter.tick(0.5f * (prevLeft[i] + prevRight[i]), grain, grainStep, driftStep,
                                         driftSines[k], halfSines[k]);
            ++k;
            shimmerLowPassState += (q - shimmerLowPassState) * rates.shimmerLow;
            shimmerHighPassState += (shimmerLowPassState - shimmerHighPassState) * rates.shimmerHigh;
            s[i] = (shimmerLowPassState - shimmerHighPassState) * shimmerGain;
        }
    }

    float d[kBlock];
    allpassBlock(lines[kDiffuser1], lineLengths[kDiffuser1], 0.75f, x, d, n);
    allpassBlock(lines[kDiffuser2], lineLengths[kDiffuser2], 0.75f, d, x, n);
    allpassBlock(lines[kDiffuser3], lineLengths[kDiffuser3], 0.625f, x, d, n);
    allpassBlock(lines[kDiffuser4], lineLengths[kDiffuser4], 0.625f, d, x, n);
    const float* diffused = x;

    alignas(16) float t[kBlock];
    alignas(16) float v[kBlock];
    float y[kBlock], z[kBlock];
    // Left half.
    {
        const RingBuffer& line = lines[kModAllpassLeft];
        for (int i = 0; i < n; ++i) t[i] = line.tapAhead(centreLeft + mods[i], i);
        for (int i = 0; i < n; ++i) {
            const float in = diffused[i] + decay * (prevRight[i] + (s[i] - prevRight[i]) * blends[i]);
            v[i] = in - 0.7f * t[i];
            y[i] = 0.7f * v[i] + t[i];
        }
        lines[kModAllpassLeft].writeBlock(v, n);
        tankDelayBlock(lines[kTankDelay1Left], lineLengths[kTankDelay1Left], y, z, n);
        for (int i = 0; i < n; ++i) {
            dampingLeft += (z[i] - dampingLeft) * damping;
            y[i] = decay * dampingLeft;
        }
        allpassBlock(lines[kDecayAllpassLeft], lineLengths[kDecayAllpassLeft], 0.5f, y, z, n);
        lines[kTankDelay2Left].writeBlock(z, n);
    }
    // Right half.
    {
        const RingBuffer& line = lines[kModAllpassRight];
        for (int i = 0; i < n; ++i) t[i] = line.tapAhead(centreRight - mods[i], i);
        for (int i = 0; i < n; ++i) {
            const float w = blends[i] > 0.0f ? prevLeft[i] + (s[i] - prevLeft[i]) * blends[i] : outLeft[i];
            const float in = diffused[i] + decay * w;
            v[i] = in - 0.7f * t[i];
            y[i] = 0.7f * v[i] + t[i];
        }
        lines[kModAllpassRight].writeBlock(v, n);
        tankDelayBlock(lines[kTankDelay1Right], lineLengths[kTankDelay1Right], y, z, n);
        for (int i = 0; i < n; ++i) {
            dampingRight += (z[i] - dampingRight) * damping;
            y[i] = decay * dampingRight;
        }
        allpassBlock(lines[kDecayAllpassRight], lineLengths[kDecayAllpassRight], 0.5f, y, z, n);
        lines[kTankDelay2Right].writeBlock(z, n);
    }
    tankOutLeft = outLeft[n - 1];
    tankOutRight = outRight[n - 1];

    // Output taps, read after the whole block was written: tap k of sample i
    // is outputTaps[k] + (n - 1 - i) back.
    using namespace fastmath;
    alignas(16) float yl[kBlock];
    alignas(16) float yr[kBlock];
    for (int i = 0; i < n; ++i) yl[i] = yr[i] = 0.0f;
    for (int k = 0; k < 7; ++k) {
        const RingBuffer& lineL = lines[kTaps[k].line];
        const RingBuffer& lineR = lines[kTaps[k + 7].line];
        const float* tl = lineL.runAt(outputTaps[k] + n - 1, n);
        const float* tr = lineR.runAt(outputTaps[k + 7] + n - 1, n);
        if (tl == nullptr) {
            lineL.readForward(outputTaps[k] + n - 1, t, n);
            tl = t;
        }
        if (tr == nullptr) {
            lineR.readForward(outputTaps[k + 7] + n - 1, v, n);
            tr = v;
        }
        const F4 sign = splat(kTapSigns[k]);
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            store4(yl + i, load4(yl + i) + sign * loadu4(tl + i));
            store4(yr + i, load4(yr + i) + sign * loadu4(tr + i));
        }
        for (; i < n; ++i) {
            yl[i] += kTapSigns[k] * tl[i];
            yr[i] += kTapSigns[k] * tr[i];
        }
    }
    for (int i = 0; i < n; ++i) {
        const float wet = mixes[i] * 0.6f;
        left[i] += wet * (yl[i] + shimmers[i] * s[i]);
        right[i] += wet * (yr[i] + shimmers[i] * s[i]);
    }
    return n;
}

} // namespace tarnwick
