/*
 * Runs a stereo delay, a modulation effect and a reverb one sample at a time, overwriting the
 * input buffers. In each effect prepare sizes the lines and fixes the smoothing, set turns
 * settings into targets and coefficients for the prepared rate, and process glides towards those
 * targets as it runs the signal. In the modulation effect and the reverb a new type waits until
 * the wet mix has faded almost to zero, then starts with emptied lines. Results are compared bit
 * for bit, so the order of additions and multiplications matters as much as the formulas.
 */
#include "EffectReference.h"

namespace fxref {

using namespace tarnwick;
using namespace tarnwick::fx;

// ---- Delay ----

void Delay::prepare(double sr) {
    sampleRate = sr;
    // The tests ask for delays of up to 2.0 s, so 2.1 s leaves a little room above the longest.
    const int cap = RingBuffer::capacityFor(2.1, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.010, sr);
    delayTimeSmoothing = timeCoeff(0.120, sr);
    // The glide starts at a quarter of a second, 12000 samples at 48 kHz; the first set moves away
    // from there gradually.
    delayTime = delayTimeTarget = static_cast<float>(0.25 * sr);
    mix = mixTarget = 0.0f;
    highPassLeft = highPassRight = lowPassLeft = lowPassRight = 0.0f;
}

void Delay::set(bool on, float seconds, float newFeedback, bool newPingPong, float highPassHz, float lowPassHz,
                float newMix) noexcept {
    // Uses the rate stored by prepare, so set has to be called after it, and again after a change
    // of rate.
    delayTimeTarget = seconds * static_cast<float>(sampleRate);
    feedback = newFeedback;
    pingPong = newPingPong;
    highPass = freqCoeff(highPassHz, sampleRate);
    lowPass = freqCoeff(lowPassHz, sampleRate);
    mixTarget = on ? newMix : 0.0f;
}

// Both taps are read before either line is written, so feedback comes from earlier samples. The
// filters act on what is fed back, while the output takes the unfiltered taps.
void Delay::process(float* left, float* right, int count) noexcept {
    for (int i = 0; i < count; ++i) {
        mix += (mixTarget - mix) * mixSmoothing;
        delayTime += (delayTimeTarget - delayTime) * delayTimeSmoothing;
        const float yl = leftLine.tap(delayTime);
        const float yr = rightLine.tap(delayTime);
        // The state is a one-pole low-pass; subtracting it from the tap leaves the high-passed
        // part, which the next line low-passes. It must be updated before the subtraction.
        highPassLeft += (yl - highPassLeft) * highPass;
        lowPassLeft += ((yl - highPassLeft) - lowPassLeft) * lowPass;
        highPassRight += (yr - highPassRight) * highPass;
        lowPassRight += ((yr - highPassRight) - lowPassRight) * lowPass;
        const float fl = lowPassLeft;
        const float fr = lowPassRight;
        const float xl = left[i];
        const float xr = right[i];
        // Ping-pong feeds the mono sum to the left line only and hands left to right at full
        // level, so a round trip is scaled by feedback once. Filters aside, feedback 0.5 gives
        // echoes of 1 left, 1 right, 0.5 left, 0.5 right.
        if (pingPong) {
            leftLine.write(0.5f * (xl + xr) + feedback * fr);
            rightLine.write(fl);
        } else {
            leftLine.write(xl + feedback * fl);
            rightLine.write(xr + feedback * fr);
        }
        left[i] = xl + yl * mix;
        right[i] = xr + yr * mix;
    }
}

// ---- ModFX ----

namespace {
// Slots in state. The allpass memories start at 4 and use 4 + 2 * stage + channel, so stage 3 of
// channel 1 lands on 11, the last of the twelve.
enum : int { kLpL = 0, kLpR = 1, kLastL = 2, kLastR = 3, kAp = 4 };
}

void ModFX::prepare(double sr) {
    sampleRate = sr;
    const int cap = RingBuffer::capacityFor(0.06, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.010, sr);
    chorusLowPass = freqCoeff(6000.0f, sr);
    type = requestedType = 0;
    phase = fastPhase = 0.0f;
    mix = mixGoal = 0.0f;
    leftLine.empty();
    rightLine.empty();
    for (float& s : state) s = 0.0f;
}

void ModFX::set(bool on, int newType, float newRate, float newDepth, float newFeedback, float newMix) noexcept {
    requestedType = newType;
    // The rate curve is the real class's own, so a change to it moves both forms together and the
    // comparison cannot show it.
    rate = tarnwick::ModFX::rateHz(newRate);
    depth = newDepth;
    feedback = 0.85f * newFeedback;
    mixTarget = on ? newMix : 0.0f;
    // While another type is pending the mix heads for zero, and process restores the target after
    // the switch. Asking for the running type again in mid-fade simply turns the fade round.
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

void ModFX::tickType(float x0, float x1, float& outLeft, float& outRight) noexcept {
    const float sr = static_cast<float>(sampleRate);
    switch (type) {
    case 0: {
        leftLine.write(x0);
        rightLine.write(x1);
        // At 48 kHz this is 336 samples, swinging by up to 192 either way. The right channel runs
        // half a cycle apart, so one delay grows as the other shrinks.
        const float dl = 0.007f * sr + 0.004f * sr * depth * std::sin(kTwoPiF * phase);
        const float dr = 0.007f * sr + 0.004f * sr * depth * std::sin(kTwoPiF * (phase + 0.5f));
        const float tl = leftLine.tap(dl);
        const float tr = rightLine.tap(dr);
        state[kLpL] += (tl - state[kLpL]) * chorusLowPass;
        state[kLpR] += (tr - state[kLpR]) * chorusLowPass;
        outLeft = 0.7071f * (x0 + state[kLpL]);
        outRight = 0.7071f * (x1 + state[kLpR]);
        break;
    }
    case 1: {
        leftLine.write(x0);
        rightLine.write(x1);
        const float base = 0.008f * sr;
        const float slow = 0.003f * sr * depth;
        const float fast = 0.001f * sr * depth;
        // Three taps a third of a cycle apart, each with a slow and a fast swing. The outer two
        // read the left line and go to one side each; the middle one reads the right line and goes
        // to both. No dry signal is added here.
        const float t1 = leftLine.tap(base + slow * std::sin(kTwoPiF * (phase + 0.0f))
                                      + fast * std::sin(kTwoPiF * (fastPhase + 0.0f)));
        const float t2 = rightLine.tap(base + slow * std::sin(kTwoPiF * (phase + 0.333f))
                                       + fast * std::sin(kTwoPiF * (fastPhase + 0.333f)));
        const float t3 = leftLine.tap(base + slow * std::sin(kTwoPiF * (phase + 0.667f))
                                      + fast * std::sin(kTwoPiF * (fastPhase + 0.667f)));
        outLeft = t1 + 0.6f * t2;
        outRight = 0.6f * t2 + t3;
        break;
    }
    case 2: {
        // The feedback is the tap from the previous sample, because this sample's tap is read only
        // after the write.
        leftLine.write(x0 + feedback * state[kLastL]);
        rightLine.write(x1 + feedback * state[kLastR]);
        // The sine is shifted into 0 to 1, so the delay never drops below 1.2 ms and reaches 6.2
        // ms at full depth.
        const float dl = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * std::sin(kTwoPiF * phase));
        const float dr = 0.0012f * sr + 0.005f * sr * depth * (0.5f + 0.5f * std::sin(kTwoPiF * (phase + 0.5f)));
        const float yl = leftLine.tap(dl);
        const float yr = rightLine.tap(dr);
        state[kLastL] = yl;
        state[kLastR] = yr;
        outLeft = 0.7071f * (x0 + yl);
        outRight = 0.7071f * (x1 + yr);
        break;
    }
    case 3: {
        // Sweeps exponentially from 200 Hz up to 2000 Hz at full depth. Both channels share the
        // one coefficient.
        const float f = 200.0f * std::pow(10.0f, depth * (0.5f + 0.5f * std::sin(kTwoPiF * phase)));
        const float a = std::tan(kPiF * f / sr);
        const float g = (a - 1.0f) / (a + 1.0f);
        const float xs[2] = {x0, x1};
        float ys[2];
        for (int ch = 0; ch < 2; ++ch) {
            float in = xs[ch] + feedback * state[kLastL + ch];
            for (int st = 0; st < 4; ++st) {
                // First-order allpass with a single memory per stage and channel. The new memory
                // needs this stage's input and output, so it is stored before in is replaced.
                float& s = state[kAp + 2 * st + ch];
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
    // An unknown type leaves the outputs as the caller filled them, which is why process loads
    // them with the dry input first.
    default:
        break;
    }
}

void ModFX::process(float* left, float* right, int count) noexcept {
    const float sr = static_cast<float>(sampleRate);
    for (int i = 0; i < count; ++i) {
        mix += (mixGoal - mix) * mixSmoothing;
        // With the 10 ms smoothing a full mix needs about 69 ms to fall below 0.001. After prepare
        // the mix is already zero, so a pending type takes over on the first sample.
        if (requestedType != type && std::fabs(mix) < 0.001f) {
            type = requestedType;
            leftLine.empty();
            rightLine.empty();
            for (float& s : state) s = 0.0f;
            mixGoal = mixTarget;
        }
        phase += rate / sr;
        if (phase >= 1.0f) phase -= 1.0f;
        fastPhase += 10.0f * rate / sr;
        // A single subtraction is enough only while ten times the rate stays below the sample
        // rate.
        if (fastPhase >= 1.0f) fastPhase -= 1.0f;
        const float xl = left[i];
        const float xr = right[i];
        float ol = xl;
        float orr = xr;
        tickType(xl, xr, ol, orr);
        left[i] = xl + (ol - xl) * mix;
        right[i] = xr + (orr - xr) * mix;
    }
}

// ---- Plate ----

namespace {
struct TapSpec {
    int line;
    int base;
};
// Rows 0 to 6 make the left output and 7 to 13 the right. Each output takes four taps from the
// opposite half of the tank, then three from its own. Positions are in samples at 29761 Hz and are
// scaled by computeGeometry.
constexpr TapSpec kTaps[14] = {
    {Plate::Real::kTankDelay1Right, 266}, {Plate::Real::kTankDelay1Right, 2974}, {Plate::Real::kDecayAllpassRight, 1913},
    {Plate::Real::kTankDelay2Right, 1996}, {Plate::Real::kTankDelay1Left, 1990}, {Plate::Real::kDecayAllpassLeft, 187},
    {Plate::Real::kTankDelay2Left, 1066},
    {Plate::Real::kTankDelay1Left, 353}, {Plate::Real::kTankDelay1Left, 3627}, {Plate::Real::kDecayAllpassLeft, 1228},
    {Plate::Real::kTankDelay2Left, 2673}, {Plate::Real::kTankDelay1Right, 2111}, {Plate::Real::kDecayAllpassRight, 335},
    {Plate::Real::kTankDelay2Right, 121},
};
constexpr float kTapSigns[7] = {1.0f, 1.0f, -1.0f, 1.0f, -1.0f, -1.0f, -1.0f};

int roundHalfAway(double v) noexcept { return static_cast<int>(std::round(v)); }

// Reads the old value before writing, whereas tankDelay writes first; the same n therefore reaches
// entries one write apart, and the two orders cannot be exchanged.
float allpass(RingBuffer& line, int n, float gain, float input) noexcept {
    const float old = line.back(n - 1);
    const float v = input - gain * old;
    line.write(v);
    return gain * v + old;
}

float tankDelay(RingBuffer& line, int n, float input) noexcept {
    line.write(input);
    return line.back(n - 1);
}
} // namespace

void Shifter::prepare(double sr) {
    sampleRate = sr;
    grainLength = static_cast<int>(0.06 * sr);
    buffer.allocate(RingBuffer::capacityFor(0.15, sr));
    clear();
}

void Shifter::clear() noexcept {
    buffer.empty();
    phase = 0.0f;
    driftPhase = 0.0f;
}

// Two read positions half a grain apart move through the buffer at a speed set by ratio. With
// ratio 2 the delay shrinks by one sample per sample, which reads at double speed and sounds an
// octave up; with 0.5 it grows by half a sample.
float Shifter::tick(float x) noexcept {
    const float grain = static_cast<float>(grainLength);
    buffer.write(x);
    phase += (1.0f - ratio) / grain;
    driftPhase += 0.3f / static_cast<float>(sampleRate);
    // The phase falls for ratios above one and rises for ratios below, so both ends need a wrap.
    if (phase >= 1.0f) phase -= 1.0f;
    if (phase < 0.0f) phase += 1.0f;
    if (driftPhase >= 1.0f) driftPhase -= 1.0f;
    const float second = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
    const float w = 1.0f + 0.02f * std::sin(kTwoPiF * driftPhase);
    const float y1 = buffer.tap(phase * grain * w + 2.0f);
    const float y2 = buffer.tap(second * grain * w + 2.0f);
    const float s = std::sin(kPiF * phase);
    // The weights add up to one, and each tap has weight zero at the moment its position jumps by
    // a whole grain, which hides the jump.
    const float a = s * s;
    return y1 * a + y2 * (1.0f - a);
}

// Leaves the pre-delay line, the shifter, the shimmer filters and the modulation phase as they
// are.
void Plate::clearTank() noexcept {
    for (RingBuffer& line : lines) line.empty();
    bandLimitState = 0.0f;
    dampingLeft = dampingRight = 0.0f;
    tankOutLeft = tankOutRight = 0.0f;
}

void Plate::prepare(double sr) {
    sampleRate = sr;
    preDelayLine.allocate(RingBuffer::capacityFor(0.25, sr));
    for (int i = 0; i < Real::kLineCount; ++i) {
        // Allocates for a size factor of up to about 1.45, so that process can change type by
        // recomputing lengths alone. A larger factor in the real class would need more room here.
        int r = roundHalfAway(Real::kBaseLengths[i] * (sr / 29761.0) * 1.45);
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
    // Comes last because it needs the new rate. The type is not reset, so the geometry is that of
    // the type already running.
    computeGeometry();
}

void Plate::computeGeometry() noexcept {
    const int t = (type == 1 || type == 2) ? type : 0;
    geometryScale = static_cast<float>(sampleRate / 29761.0) * Real::kSizeFactors[t];
    // The scale has been rounded to float before it is widened again, and that can decide which
    // way a length rounds.
    const double g = geometryScale;
    for (int i = 0; i < Real::kLineCount; ++i) {
        int n = roundHalfAway(Real::kBaseLengths[i] * g);
        if (n < 4) n = 4;
        // The extra 24 samples make room for the moving tap, which process reads around n - 16.
        if (i == Real::kModAllpassLeft || i == Real::kModAllpassRight) n += 24;
        lineLengths[i] = n;
    }
    for (int i = 0; i < 14; ++i) {
        // For example, base 266 at 48 kHz with a size factor of one gives 429.02, so 429.
        int n = roundHalfAway(kTaps[i].base * g);
        outputTaps[i] = n < 2 ? 2 : n;
    }
}

void Plate::set(bool on, int newType, float size, float damp, float preDelayMs, float newMix, float newShimmer,
                int pitch) noexcept {
    const int p = clampi(pitch, 0, 2);
    shifter.ratio = std::fmin(4.0f, Real::kShimmerRatios[p]);
    // Ratios below 2 are turned down: 0.5 gives 0.98 * sqrt(0.25) = 0.49, while 2 and above give
    // 0.98.
    shimmerGain = 0.98f * std::sqrt(std::fmin(1.0f, shifter.ratio / 2.0f));
    shimmerTarget = on ? 0.85f * clampf(newShimmer, 0.0f, 1.0f) : 0.0f;
    requestedType = clampi(newType, 0, 2);
    const float s = clampf(size, 0.0f, 1.0f);
    const float d = clampf(damp, 0.0f, 1.0f);
    // These values take effect at once, even while the old type is fading out; only the geometry
    // waits for the switch. Decay tops out at 0.75, 0.97 and 0.92, below one, so the tank dies
    // away.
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
    preDelayTarget = std::fmax(1.0f, clampf(preDelayMs, 0.0f, 200.0f) * 0.001f * static_cast<float>(sampleRate));
    mixTarget = on ? clampf(newMix, 0.0f, 1.0f) : 0.0f;
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

void Plate::process(float* left, float* right, int count) noexcept {
    const float bandLimit = freqCoeff(bandwidthHz, sampleRate);
    const float shimmerLow = freqCoeff(5500.0f, sampleRate);
    const float shimmerHigh = freqCoeff(120.0f, sampleRate);
    const float phaseStep = 1.0f / static_cast<float>(sampleRate);
    for (int i = 0; i < count; ++i) {
        mix += (mixGoal - mix) * mixSmoothing;
        // New lengths over old contents would replay stale sound from the wrong places, so the
        // tank and shifter are emptied in the same step.
        if (requestedType != type && std::fabs(mix) < 0.001f) {
            type = requestedType;
            computeGeometry();
            clearTank();
            shifter.clear();
            mixGoal = mixTarget;
        }
        preDelayLine.write(0.5f * (left[i] + right[i]));
        preDelay += (preDelayTarget - preDelay) * preDelaySmoothing;
        const float p = preDelayLine.tap(preDelay);
        bandLimitState += (p - bandLimitState) * bandLimit;
        float x = bandLimitState;

        shimmer += (shimmerTarget - shimmer) * shimmerSmoothing;
        float s = 0.0f;
        // Below this level the shifter is not ticked at all, so its buffer and phases stand still
        // until shimmer returns.
        const bool shimmering = shimmer > 0.0001f;
        if (shimmering) {
            const float q = shifter.tick(0.5f * (tankOutLeft + tankOutRight));
            shimmerLowPassState += (q - shimmerLowPassState) * shimmerLow;
            shimmerHighPassState += (shimmerLowPassState - shimmerHighPassState) * shimmerHigh;
            s = (shimmerLowPassState - shimmerHighPassState) * shimmerGain;
        }

        x = allpass(lines[Real::kDiffuser1], lineLengths[Real::kDiffuser1], 0.75f, x);
        x = allpass(lines[Real::kDiffuser2], lineLengths[Real::kDiffuser2], 0.75f, x);
        x = allpass(lines[Real::kDiffuser3], lineLengths[Real::kDiffuser3], 0.625f, x);
        const float d = allpass(lines[Real::kDiffuser4], lineLengths[Real::kDiffuser4], 0.625f, x);

        modulationPhase += phaseStep;
        if (modulationPhase >= 1.0f) modulationPhase -= 1.0f;
        const float m = modulationDepth * geometryScale * std::sin(kTwoPiF * modulationPhase);
        // The shimmer replaces part of the recirculating signal instead of adding to it: at 0.85
        // the share is 0.85 / 1.85, about 0.46.
        const float b = shimmering ? shimmer / (shimmer + 1.0f) : 0.0f;
        // Kept because the left half overwrites tankOutLeft before the right half runs.
        const float previousLeft = tankOutLeft;
        {
            RingBuffer& line = lines[Real::kModAllpassLeft];
            const int n = lineLengths[Real::kModAllpassLeft];
            const float t = line.tap(static_cast<float>(n - 16) + m);
            const float in = d + decay * (tankOutRight + (s - tankOutRight) * b);
            const float v = in - 0.7f * t;
            line.write(v);
            float y = 0.7f * v + t;
            y = tankDelay(lines[Real::kTankDelay1Left], lineLengths[Real::kTankDelay1Left], y);
            dampingLeft += (y - dampingLeft) * damping;
            y = allpass(lines[Real::kDecayAllpassLeft], lineLengths[Real::kDecayAllpassLeft], 0.5f, decay * dampingLeft);
            tankOutLeft = tankDelay(lines[Real::kTankDelay2Left], lineLengths[Real::kTankDelay2Left], y);
        }
        {
            RingBuffer& line = lines[Real::kModAllpassRight];
            const int n = lineLengths[Real::kModAllpassRight];
            const float t = line.tap(static_cast<float>(n - 16) - m);
            // With shimmer the right half takes the left output of the previous sample; without
            // it, the one just computed.
            const float w = b > 0.0f ? previousLeft + (s - previousLeft) * b : tankOutLeft;
            const float in = d + decay * w;
            const float v = in - 0.7f * t;
            line.write(v);
            float y = 0.7f * v + t;
            y = tankDelay(lines[Real::kTankDelay1Right], lineLengths[Real::kTankDelay1Right], y);
            dampingRight += (y - dampingRight) * damping;
            y = allpass(lines[Real::kDecayAllpassRight], lineLengths[Real::kDecayAllpassRight], 0.5f,
                        decay * dampingRight);
            tankOutRight = tankDelay(lines[Real::kTankDelay2Right], lineLengths[Real::kTankDelay2Right], y);
        }
        float yl = 0.0f;
        float yr = 0.0f;
        for (int k = 0; k < 7; ++k) {
            yl += kTapSigns[k] * lines[kTaps[k].line].back(outputTaps[k]);
            yr += kTapSigns[k] * lines[kTaps[k + 7].line].back(outputTaps[k + 7]);
        }
        const float wet = mix * 0.6f;
        // The dry signal stays at full level. Besides feeding the loop, the shimmer also goes
        // straight to the output.
        left[i] += wet * (yl + shimmer * s);
        right[i] += wet * (yr + shimmer * s);
    }
}

} // namespace fxref
