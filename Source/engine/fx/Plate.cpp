/*
 * Adds a reverb tail to stereo audio: the mono sum passes a pre-delay, a band limit and four
 * diffusers into two tank halves that feed each other, and fourteen taps on the tank lines form
 * the wet signal. A pitch-shifted copy of the tank output can be blended back into the loop as
 * shimmer. process() tries processBlock() first and falls back to step() for one sample when that
 * returns 0; both advance the same state and must stay equal in arithmetic. prepare() allocates
 * and must come before set(), which needs the sample rate. A type change is carried out in step(),
 * once the wet mix has faded out.
 */
#include "engine/fx/Plate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/fx/Sines.h"

namespace tarnwick {

using namespace fx;

namespace {

// Output taps: line, base length at 29761 Hz. The first seven sum to the left
// output, the last seven to the right; signs below.
struct TapSpec {
    int line;
    // Scaled by geometryScale into outputTaps, so the taps move along with the line lengths when
    // the type changes.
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
// Shared by both outputs. Each output takes four taps from the opposite tank half and three from
// its own, and the three from its own half (the last three signs) are all subtracted.
constexpr float kTapSigns[7] = {1.0f, 1.0f, -1.0f, 1.0f, -1.0f, -1.0f, -1.0f};

inline int roundHalfAway(double v) noexcept { return static_cast<int>(std::round(v)); }

// Allpass step on a line of length n: the value written n samples before is
// read before the write.
inline float allpass(RingBuffer& line, int n, float gain, float input) noexcept {
    // back(0) is the newest value, so before the write back(n - 1) is n samples old. Using the
    // same gain on the way in and out, with opposite signs, keeps the magnitude flat and smears
    // only the phase.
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

// At 48 kHz a grain is about 2880 samples. The longest read, a full grain stretched by 2 % plus 2
// samples, is about 2940 and fits well within the 0.15 s buffer.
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
    // The phase step makes the read delay change by 1 - ratio samples per sample: at ratio 2 the
    // delay shrinks by one each sample, so the reader runs at double speed. The drift turns at 0.3
    // Hz.
    return tick(x, grain, (1.0f - ratio) / grain, 0.3f / static_cast<float>(sampleRate));
}

void GrainShifter::advance(float& phase, float& driftPhase, float phaseStep, float driftStep) noexcept {
    phase += phaseStep;
    driftPhase += driftStep;
    // The phase runs backwards for ratios above 1 and forwards below 1, so both ends wrap. One
    // correction is enough because a step is far smaller than 1.
    if (phase >= 1.0f) phase -= 1.0f;
    if (phase < 0.0f) phase += 1.0f;
    if (driftPhase >= 1.0f) driftPhase -= 1.0f;
}

float GrainShifter::tick(float x, float grain, float phaseStep, float driftStep) noexcept {
    // The sines have to belong to the phases after the move, so copies are advanced here; the
    // members are moved once, in the overload called below.
    float p = phase, q = driftPhase;
    advance(p, q, phaseStep, driftStep);
    return tick(x, grain, phaseStep, driftStep, std::sin(kTwoPiF * q), std::sin(kPiF * p));
}

float GrainShifter::tick(float x, float grain, float phaseStep, float driftStep, float driftSine,
                         float halfSine) noexcept {
    buffer.write(x);
    advance(phase, driftPhase, phaseStep, driftStep);
    // Two readers half a grain apart cover for each other: while one jumps at its wrap, the other
    // is heard alone.
    const float second = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
    const float w = 1.0f + 0.02f * driftSine;
    // The extra 2 samples keep the reader behind the newest input even at phase 0.
    const float y1 = buffer.tap(phase * grain * w + 2.0f);
    const float y2 = buffer.tap(second * grain * w + 2.0f);
    const float s = halfSine;
    // The weights are sin² and 1 - sin² and sum to 1. At phase 0 the first reader jumps with
    // weight 0; at phase 0.5 the second one jumps, and then a is 1. At phase 0.25 both count half.
    const float a = s * s;
    return y1 * a + y2 * (1.0f - a);
}

// Leaves the pre-delay line, the shifter and the shimmer filters alone; callers that need those
// emptied do it themselves.
void Plate::clearTank() noexcept {
    for (RingBuffer& line : lines) line.empty();
    bandLimitState = 0.0f;
    dampingLeft = dampingRight = 0.0f;
    tankOutLeft = tankOutRight = 0.0f;
}

void Plate::prepare(double sr) {
    sampleRate = sr;
    // Room for 0.25 s, above the 200 ms that set() allows, so the tap and the writes of a block
    // fit behind it.
    preDelayLine.allocate(RingBuffer::capacityFor(0.25, sr));
    for (int i = 0; i < kLineCount; ++i) {
        // Lines are sized once for a scale of 1.45, about 2.34 times the base length at 48 kHz, so
        // that a type change while audio runs can pick new lengths without allocating. The 28
        // spare samples cover the 24 that computeGeometry() adds to the modulated allpasses.
        int r = roundHalfAway(kBaseLengths[i] * (sr / 29761.0) * 1.45);
        if (r < 9) r = 8;
        lines[i].allocate(r + 28);
    }
    mixSmoothing = timeCoeff(0.010, sr);
    // The wet signal starts from silence, and mixGoal stays 0 until set() is called.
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

// Goes back to type 0 with the wet mix at 0; the mix goal is raised again by the next set().
// Decay, damping and the other settings are kept.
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

// Works out line lengths, taps and the block limit from type and sampleRate, so it must be called
// again whenever either changes. It does not touch line contents.
void Plate::computeGeometry() noexcept {
    const int t = (type == 1 || type == 2) ? type : 0;
    geometryScale = static_cast<float>(sampleRate / 29761.0) * kSizeFactors[t];
    const double g = geometryScale;
    for (int i = 0; i < kLineCount; ++i) {
        int n = roundHalfAway(kBaseLengths[i] * g);
        if (n < 4) n = 4;
        // The longer line gives the moving read room around its centre, which lies 16 samples
        // short of the line length.
        if (i == kModAllpassLeft || i == kModAllpassRight) n += 24;
        lineLengths[i] = n;
    }
    for (int i = 0; i < 14; ++i) {
        int n = roundHalfAway(kTaps[i].base * g);
        outputTaps[i] = n < 2 ? 2 : n;
    }
    blockLimit = kBlock;
    // A delay of length n is read from back(n - 2) towards the newest value before the block is
    // written, so a block can hold at most n - 1 samples: length 4 allows 3, read at back(2),
    // back(1) and back(0).
    for (int k = 0; k < kLineCount; ++k) blockLimit = std::min(blockLimit, lineLengths[k] - 1);
    // Taps are read after the block's writes, when the first sample's tap lies outputTaps + count
    // - 1 back; this keeps that within the line's capacity.
    for (int k = 0; k < 14; ++k) blockLimit = std::min(blockLimit, lines[kTaps[k].line].capacity() - outputTaps[k]);
}

void Plate::set(bool on, int newType, float size, float damp, float preDelayMs, float newMix,
                float newShimmer, int pitch) noexcept {
    const int p = clampi(pitch, 0, 2);
    shifter.ratio = std::fmin(4.0f, kShimmerRatios[p]);
    // Smaller ratios are fed back more softly: ratio 2 gives 0.98, ratio 1.5 gives 0.98 *
    // sqrt(0.75), about 0.85.
    shimmerGain = 0.98f * std::sqrt(std::fmin(1.0f, shifter.ratio / 2.0f));
    // The ceiling of 0.85 limits the share of shimmer in the tank loop to 0.85 / 1.85, about 46 %.
    shimmerTarget = on ? 0.85f * clampf(newShimmer, 0.0f, 1.0f) : 0.0f;
    requestedType = clampi(newType, 0, 2);

    const float s = clampf(size, 0.0f, 1.0f);
    const float d = clampf(damp, 0.0f, 1.0f);
    // These values follow the requested type at once, while the line lengths keep the running type
    // until step() switches. Decay stays below 1 in every case (at most 0.75, 0.97 and 0.92) so
    // that the tank dies away.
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
    damping = dampingCoeff(dampingHz, sampleRate);
    // From milliseconds to samples: 20 ms at 48 kHz is 960. The floor of 1 matches the value that
    // prepare() and reset() start from.
    preDelayTarget = std::fmax(1.0f, clampf(preDelayMs, 0.0f, 200.0f) * 0.001f
                                         * static_cast<float>(sampleRate));
    mixTarget = on ? clampf(newMix, 0.0f, 1.0f) : 0.0f;
    // With a type change pending, the wet signal first fades to 0; step() puts mixTarget back once
    // the new type is in place.
    mixGoal = (type == requestedType) ? mixTarget : 0.0f;
}

void Plate::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    Rates rates;
    // Worked out once per call, since the sample rate and bandwidth cannot change within it.
    rates.bandLimit = bandLimitCoeff(bandwidthHz, sampleRate);
    rates.shimmerLow = shimmerLowCoeff(5500.0f, sampleRate);
    rates.shimmerHigh = shimmerHighCoeff(120.0f, sampleRate);
    rates.phaseStep = 1.0f / static_cast<float>(sampleRate);

    int i = 0;
    while (i < count) {
        // May do fewer samples than asked, for instance when it stops short of a type change, so i
        // moves by what was really done.
        const int done = processBlock(left + i, right + i, count - i < kBlock ? count - i : kBlock, rates);
        if (done > 0) {
            i += done;
        } else {
            // Covers whatever the block path refuses: lines not yet full, a block over the limit,
            // a pending type switch or a modulated read too close to the write. The block path is
            // tried again on the next sample.
            step(left[i], right[i], rates);
            ++i;
        }
    }
}

void Plate::step(float& left, float& right, const Rates& rates) noexcept {
    mix += (mixGoal - mix) * mixSmoothing;
    // The switch waits until the wet gain is below 0.0006, so the cut tail is hardly heard. New
    // lengths would make old line contents meaningless, so the tank and shifter are emptied before
    // the mix is sent back up.
    if (requestedType != type && std::fabs(mix) < 0.001f) {
        type = requestedType;
        computeGeometry();
        clearTank();
        shifter.clear();
        mixGoal = mixTarget;
    }

    // Pre-delay (write first) and input band limit.
    preDelayLine.write(0.5f * (left + right));
    // The delay glides to its target, so a changed setting slides the tap instead of making it
    // jump.
    preDelay += (preDelayTarget - preDelay) * preDelaySmoothing;
    const float p = preDelayLine.tap(preDelay);
    bandLimitState += (p - bandLimitState) * rates.bandLimit;
    float x = bandLimitState;

    // Shimmer: the tank output pitch-shifted and band-passed.
    shimmer += (shimmerTarget - shimmer) * shimmerSmoothing;
    float s = 0.0f;
    // Below this level the shifter and its filters stand still and keep their state;
    // processBlock() skips the same samples.
    const bool shimmering = shimmer > 0.0001f;
    if (shimmering) {
        // The tank outputs still hold the previous sample here, which is what allows the feedback
        // loop to be computed.
        const float q = shifter.tick(0.5f * (tankOutLeft + tankOutRight));
        shimmerLowPassState += (q - shimmerLowPassState) * rates.shimmerLow;
        // This state follows the low end of the low-passed signal, and subtracting it on the next
        // line makes the high-pass, leaving roughly 120 to 5500 Hz.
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
    // Turns the shimmer level into a share between 0 and 1, so the loop crossfades from tank to
    // shimmer rather than adding to it: 0.85 gives about 0.46.
    const float b = shimmering ? shimmer / (shimmer + 1.0f) : 0.0f;

    // Kept because the left half overwrites tankOutLeft before the right half needs the older
    // value.
    const float previousLeft = tankOutLeft;

    // Left half.
    {
        RingBuffer& line = lines[kModAllpassLeft];
        const int n = lineLengths[kModAllpassLeft];
        // Read before the write, as in allpass(), but at a moving, fractional position, which
        // stops the tail from ringing at fixed pitches.
        const float t = line.tap(static_cast<float>(n - 16) + m);
        // The left half is fed by the right half's last output, pulled towards the shimmer by b.
        const float in = d + decay * (tankOutRight + (s - tankOutRight) * b);
        const float v = in - 0.7f * t;
        line.write(v);
        float y = 0.7f * v + t;
        y = tankDelay(lines[kTankDelay1Left], lineLengths[kTankDelay1Left], y);
        dampingLeft += (y - dampingLeft) * damping;
        // Decay is applied a second time in each half, so a full turn through both halves is
        // scaled by it four times.
        y = allpass(lines[kDecayAllpassLeft], lineLengths[kDecayAllpassLeft], 0.5f,
                    decay * dampingLeft);
        tankOutLeft = tankDelay(lines[kTankDelay2Left], lineLengths[kTankDelay2Left], y);
    }
    // Right half.
    {
        RingBuffer& line = lines[kModAllpassRight];
        const int n = lineLengths[kModAllpassRight];
        // The modulation runs against the left half's, so the two sides drift apart.
        const float t = line.tap(static_cast<float>(n - 16) - m);
        // Without shimmer the right half takes the left output just computed; with shimmer it
        // takes the one from the sample before. processBlock() has to make the same distinction.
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
        // Taken after both halves have written, so the taps count back from this sample's values.
        yl += kTapSigns[k] * lines[kTaps[k].line].back(outputTaps[k]);
        yr += kTapSigns[k] * lines[kTaps[k + 7].line].back(outputTaps[k + 7]);
    }

    // The dry signal stays at full level and the wet one is added on top; a mix of 1 gives a wet
    // gain of 0.6.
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
    // runAt() gives a direct pointer when the stretch lies in one piece, and null otherwise, in
    // which case it is copied out. The pointer may lead into the line itself, so v is collected
    // apart and written back after the loop.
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
    // The last one to three samples use the same arithmetic one at a time.
    for (; k < count; ++k) {
        v[k] = in[k] - gain * old[k];
        out[k] = gain * v[k] + old[k];
    }
    line.writeBlock(v, count);
}

// The four input diffusers in series over a block, four samples through all
// four at a time: each allpass reads only what was written before the block
// (every line is at least as long as the block), so each is a map from its
// input sample to its output sample, as in allpassBlock.
void diffuseBlock(RingBuffer* const* line, const int* length, const float* gain, const float* in, float* out,
                  int count) noexcept {
    using namespace fastmath;
    alignas(16) float copies[4][Plate::kBlock];
    alignas(16) float v[4][Plate::kBlock];
    const float* old[4];
    // The old values of all four lines are fetched before anything is written, each stage with its
    // own copy space because they are in use together.
    for (int st = 0; st < 4; ++st) {
        old[st] = line[st]->runAt(length[st] - 1, count);
        if (old[st] == nullptr) {
            line[st]->readForward(length[st] - 1, copies[st], count);
            old[st] = copies[st];
        }
    }
    const F4 g[4] = {splat(gain[0]), splat(gain[1]), splat(gain[2]), splat(gain[3])};
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        F4 x = loadu4(in + k);
        // x leaves one diffuser and enters the next; v[st] keeps what that diffuser's line has to
        // store.
        for (int st = 0; st < 4; ++st) {
            const F4 o = loadu4(old[st] + k);
            const F4 w = x - g[st] * o;
            store4(v[st] + k, w);
            x = g[st] * w + o;
        }
        storeu4(out + k, x);
    }
    for (; k < count; ++k) {
        float x = in[k];
        for (int st = 0; st < 4; ++st) {
            v[st][k] = x - gain[st] * old[st][k];
            x = gain[st] * v[st][k] + old[st][k];
        }
        out[k] = x;
    }
    // Written back last, since old[] may point into these lines.
    for (int st = 0; st < 4; ++st) line[st]->writeBlock(v[st], count);
}

// The modulated allpass of one tank half over a block: taps at the given
// positions (read before the block's writes), the input `in`, output y.
void modulatedAllpassBlock(RingBuffer& line, const float* positions, const float* in, float* y, int count) noexcept {
    using namespace fastmath;
    alignas(16) float t[Plate::kBlock];
    alignas(16) float v[Plate::kBlock];
    // In step() sample i would find i newer values already in the line, so here its read lies i
    // samples nearer than its position says. That is why the caller checks the positions against
    // the block length.
    line.tapsAlong(positions, t, count, 0);
    const F4 g = splat(0.7f);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const F4 ti = load4(t + i);
        const F4 vi = loadu4(in + i) - g * ti;
        store4(v + i, vi);
        storeu4(y + i, g * vi + ti);
    }
    for (; i < count; ++i) {
        v[i] = in[i] - 0.7f * t[i];
        y[i] = 0.7f * v[i] + t[i];
    }
    line.writeBlock(v, count);
}

} // namespace

// Returns how many samples were done, possibly fewer than count, or 0 with no member changed so
// that step() can take the next sample from the same state.
int Plate::processBlock(float* left, float* right, int count, const Rates& rates) noexcept {
    using namespace fastmath;
    // The tank runs stage by stage over the block when every line is full and
    // longer than the block, so no stage reads what the block itself writes;
    // each sample sees the same operations in the same order as step().
    if (count > blockLimit) return 0;
    for (const RingBuffer& line : lines)
        if (!line.full()) return 0;

    // Smoothed values and modulation, up to a type change (left to step()).
    alignas(16) float mixes[kBlock], preDelays[kBlock], shimmers[kBlock], mods[kBlock], blends[kBlock];
    bool shimmerings[kBlock];
    const float modScale = modulationDepth * geometryScale;
    const float centreLeft = static_cast<float>(lineLengths[kModAllpassLeft] - 16);
    const float centreRight = static_cast<float>(lineLengths[kModAllpassRight] - 16);
    alignas(16) float phases[kBlock];
    alignas(16) float sines[kBlock] = {};
    // The modulated allpasses must read only what was written before the
    // block: a read's position never falls below the centre less the depth
    // (and the position's whole part grows with it), so one test covers the
    // block; otherwise each sample is tested.
    const float reach = std::fabs(modScale);
    // The left half reads at centre + m and the right at centre - m, so centre - reach is the
    // nearest either can come to the write.
    const bool clear = lines[kModAllpassLeft].tapWhole(centreLeft - reach) >= count
                       && lines[kModAllpassRight].tapWhole(centreRight - reach) >= count;
    // Nothing moves but the modulation: the smoothed values hold, and the
    // modulation's phases are stepped beside the block's other chains below.
    const bool steady = clear && requestedType == type && settled(mix, mixGoal, mixSmoothing)
                        && settled(preDelay, preDelayTarget, preDelaySmoothing)
                        && settled(shimmer, shimmerTarget, shimmerSmoothing);
    int n = 0;
    if (steady) {
        // A steady block is always done whole: with no type change pending and every read clear,
        // nothing can stop it early.
        n = count;
        const bool on = shimmer > 0.0001f;
        const float blend = on ? shimmer / (shimmer + 1.0f) : 0.0f;
        for (int i = 0; i < n; ++i) {
            mixes[i] = mix;
            preDelays[i] = preDelay;
            shimmers[i] = shimmer;
            shimmerings[i] = on;
            blends[i] = blend;
        }
    } else {
        // Phases are stepped for the whole block in a local, because the loop below may stop
        // early; the member then takes the phase of the last sample really done.
        float phaseNow = modulationPhase;
        for (int i = 0; i < count; ++i) {
            phaseNow += rates.phaseStep;
            if (phaseNow >= 1.0f) phaseNow -= 1.0f;
            phases[i] = phaseNow;
            sines[i] = kTwoPiF * phaseNow;
        }
        fx::sines(sines, sines, count);
        float mixNow = mix, preDelayNow = preDelay, shimmerNow = shimmer;
        for (; n < count; ++n) {
            const float nextMix = mixNow + (mixGoal - mixNow) * mixSmoothing;
            // Tested before the new mix is kept. On a stop the sample is left untouched, and
            // step() makes the same move, meets the same condition and switches the type.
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
        // Has to come before the members are updated, so that a refused block leaves no trace.
        if (n == 0) return 0;
        mix = mixNow;
        preDelay = preDelayNow;
        shimmer = shimmerNow;
        modulationPhase = phases[n - 1];
    }

    // Pre-delay: the block's inputs written first, then each sample's tap
    // read as far behind as the writes after it. Until the line is full (or
    // where a tap would reach past it) one sample at a time.
    alignas(16) float p[kBlock];
    {
        // The longest delay decides whether the block fits; in a steady block all of them are
        // equal.
        float furthest = preDelays[0];
        if (!steady)
            for (int i = 1; i < n; ++i) furthest = fx::fmax(furthest, preDelays[i]);
        const int reachBack = preDelayLine.tapWhole(furthest);
        // The first sample's tap moves n - 1 further back once the block is written, and
        // interpolation needs a neighbour. With a delay of 960 and n = 8 the line must hold more
        // than 969.
        if (preDelayLine.full() && reachBack >= 0 && reachBack + n + 1 < preDelayLine.capacity()) {
            alignas(16) float h[kBlock];
            const F4 half = splat(0.5f);
            int i = 0;
            for (; i + 4 <= n; i += 4) store4(h + i, half * (loadu4(left + i) + loadu4(right + i)));
            for (; i < n; ++i) h[i] = 0.5f * (left[i] + right[i]);
            preDelayLine.writeBlock(h, n);
            // With all n inputs written, sample i has n - 1 - i newer ones in front of it, which
            // the last argument makes up for.
            preDelayLine.tapsAlong(preDelays, p, n, -(n - 1));
        } else {
            for (int i = 0; i < n; ++i) {
                preDelayLine.write(0.5f * (left[i] + right[i]));
                p[i] = preDelayLine.tap(preDelays[i]);
            }
        }
    }

    // Tank outputs at the end of each sample, already in the final delays;
    // the first delays' outputs, read before the block writes them.
    alignas(16) float outLeft[kBlock], outRight[kBlock];
    // tankDelay() writes and then reads back(length - 1); before the write the same value is at
    // back(length - 2). For length 100 that is 98. Knowing the outputs in advance is what lets the
    // two halves, which feed each other, run one after the other.
    lines[kTankDelay2Left].readForward(lineLengths[kTankDelay2Left] - 2, outLeft, n);
    lines[kTankDelay2Right].readForward(lineLengths[kTankDelay2Right] - 2, outRight, n);
    alignas(16) float zLeft[kBlock], zRight[kBlock];
    lines[kTankDelay1Left].readForward(lineLengths[kTankDelay1Left] - 2, zLeft, n);
    lines[kTankDelay1Right].readForward(lineLengths[kTankDelay1Right] - 2, zRight, n);

    // The block's three chains from sample to sample side by side: the
    // input band limit and both damping low-passes (which take the first
    // delays' outputs, and feed the decay allpasses).
    alignas(16) float x[kBlock], dampedLeft[kBlock], dampedRight[kBlock];
    {
        // The states live in locals during the loop and are stored afterwards. The damped values
        // already carry the decay factor, ready to enter the decay allpasses.
        float band = bandLimitState, dl = dampingLeft, dr = dampingRight;
        const float bandRate = rates.bandLimit, damp = damping, dec = decay;
        if (steady) {
            // The modulation's phase is one more chain.
            float phaseNow = modulationPhase;
            const float phaseStep = rates.phaseStep;
            for (int i = 0; i < n; ++i) {
                band += (p[i] - band) * bandRate;
                dl += (zLeft[i] - dl) * damp;
                dr += (zRight[i] - dr) * damp;
                phaseNow += phaseStep;
                if (phaseNow >= 1.0f) phaseNow -= 1.0f;
                x[i] = band;
                dampedLeft[i] = dec * dl;
                dampedRight[i] = dec * dr;
                sines[i] = kTwoPiF * phaseNow;
            }
            modulationPhase = phaseNow;
            fx::sines(sines, sines, n);
            const F4 scale = splat(modScale);
            int i = 0;
            // mods is filled here for a steady block; otherwise the smoothing loop above has done
            // it, since it needed each value for its test.
            for (; i + 4 <= n; i += 4) store4(mods + i, scale * load4(sines + i));
            for (; i < n; ++i) mods[i] = modScale * sines[i];
        } else {
            for (int i = 0; i < n; ++i) {
                band += (p[i] - band) * bandRate;
                dl += (zLeft[i] - dl) * damp;
                dr += (zRight[i] - dr) * damp;
                x[i] = band;
                dampedLeft[i] = dec * dl;
                dampedRight[i] = dec * dr;
            }
        }
        bandLimitState = band;
        dampingLeft = dl;
        dampingRight = dr;
    }

    alignas(16) float prevLeft[kBlock], prevRight[kBlock];
    // The tank outputs shifted by one sample, with the first taken from before the block. The
    // shifter and the left half need the previous sample's outputs, as in step().
    prevLeft[0] = tankOutLeft;
    prevRight[0] = tankOutRight;
    for (int i = 1; i < n; ++i) {
        prevLeft[i] = outLeft[i - 1];
        prevRight[i] = outRight[i - 1];
    }

    alignas(16) float s[kBlock];
    bool anyShimmer = false;
    for (int i = 0; i < n; ++i) anyShimmer = anyShimmer || shimmerings[i];
    if (anyShimmer) {
        const float grain = static_cast<float>(shifter.grainLength);
        const float grainStep = (1.0f - shifter.ratio) / grain;
        const float driftStep = 0.3f / static_cast<float>(shifter.sampleRate);
        // The shifter's sines of the run first, from its phases as tick() moves them.
        float driftSines[kBlock], halfSines[kBlock];
        int shifted = 0;
        {
            float ph = shifter.phase, q = shifter.driftPhase;
            for (int i = 0; i < n; ++i) {
                // A sample without shimmer does not move the shifter, so the sines are packed:
                // with flags 0, 1, 1 the samples 1 and 2 use entries 0 and 1.
                if (!shimmerings[i]) continue;
                GrainShifter::advance(ph, q, grainStep, driftStep);
                driftSines[shifted] = kTwoPiF * q;
                halfSines[shifted] = kPiF * ph;
                ++shifted;
            }
            fx::sines(driftSines, driftSines, shifted);
            fx::sines(halfSines, halfSines, shifted);
        }
        for (int i = 0, k = 0; i < n; ++i) {
            s[i] = 0.0f;
            if (shimmerings[i]) {
                // This call moves the shifter's real phases by the same steps as the copies above,
                // which keeps each sine matched to its sample.
                const float q = shifter.tick(0.5f * (prevLeft[i] + prevRight[i]), grain, grainStep, driftStep,
                                             driftSines[k], halfSines[k]);
                ++k;
                shimmerLowPassState += (q - shimmerLowPassState) * rates.shimmerLow;
                shimmerHighPassState += (shimmerLowPassState - shimmerHighPassState) * rates.shimmerHigh;
                s[i] = (shimmerLowPassState - shimmerHighPassState) * shimmerGain;
            }
        }
    } else {
        for (int i = 0; i < n; ++i) s[i] = 0.0f;
    }

    alignas(16) float diffused[kBlock];
    {
        RingBuffer* const diffusers[4] = {&lines[kDiffuser1], &lines[kDiffuser2], &lines[kDiffuser3],
                                          &lines[kDiffuser4]};
        const float gains[4] = {0.75f, 0.75f, 0.625f, 0.625f};
        // Lengths are passed from kDiffuser1 on, so the four diffusers must stay next to each
        // other and in this order in the line numbering. The gains have to match those in step().
        diffuseBlock(diffusers, lineLengths + kDiffuser1, gains, x, diffused, n);
    }

    alignas(16) float in[kBlock], positions[kBlock], y[kBlock], z[kBlock];
    // Left half.
    {
        const F4 centre = splat(centreLeft), dec = splat(decay);
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            store4(positions + i, centre + load4(mods + i));
            const F4 o = load4(prevRight + i);
            store4(in + i, load4(diffused + i) + dec * (o + (load4(s + i) - o) * load4(blends + i)));
        }
        for (; i < n; ++i) {
            positions[i] = centreLeft + mods[i];
            in[i] = diffused[i] + decay * (prevRight[i] + (s[i] - prevRight[i]) * blends[i]);
        }
        // Writing the delays is safe in this order because their outputs for the block were
        // already taken into zLeft and outLeft; the first delay's output reaches the decay allpass
        // through dampedLeft.
        modulatedAllpassBlock(lines[kModAllpassLeft], positions, in, y, n);
        lines[kTankDelay1Left].writeBlock(y, n);
        allpassBlock(lines[kDecayAllpassLeft], lineLengths[kDecayAllpassLeft], 0.5f, dampedLeft, z, n);
        lines[kTankDelay2Left].writeBlock(z, n);
    }
    // Right half.
    {
        const F4 centre = splat(centreRight), dec = splat(decay), zero = splat(0.0f);
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            store4(positions + i, centre - load4(mods + i));
            const F4 o = load4(prevLeft + i), b = load4(blends + i);
            // Picks per sample as step() does: the blend with the previous left output when
            // shimmer is on, otherwise the left output of the same sample.
            const F4 w = select(greater(b, zero), o + (load4(s + i) - o) * b, load4(outLeft + i));
            store4(in + i, load4(diffused + i) + dec * w);
        }
        for (; i < n; ++i) {
            positions[i] = centreRight - mods[i];
            const float w = blends[i] > 0.0f ? prevLeft[i] + (s[i] - prevLeft[i]) * blends[i] : outLeft[i];
            in[i] = diffused[i] + decay * w;
        }
        modulatedAllpassBlock(lines[kModAllpassRight], positions, in, y, n);
        lines[kTankDelay1Right].writeBlock(y, n);
        allpassBlock(lines[kDecayAllpassRight], lineLengths[kDecayAllpassRight], 0.5f, dampedRight, z, n);
        lines[kTankDelay2Right].writeBlock(z, n);
    }
    // Hands the last outputs to the next block or step, where they serve as the previous sample.
    tankOutLeft = outLeft[n - 1];
    tankOutRight = outRight[n - 1];

    // Output taps, read after the whole block was written: tap k of sample i
    // is outputTaps[k] + (n - 1 - i) back.
    alignas(16) float yl[kBlock];
    alignas(16) float yr[kBlock];
    alignas(16) float copyL[kBlock];
    alignas(16) float copyR[kBlock];
    for (int i = 0; i < n; ++i) yl[i] = yr[i] = 0.0f;
    for (int k = 0; k < 7; ++k) {
        const RingBuffer& lineL = lines[kTaps[k].line];
        const RingBuffer& lineR = lines[kTaps[k + 7].line];
        // With a tap of 100 and n = 8, sample 0 is read 107 back and sample 7 is read 100 back, so
        // one forward run covers the block.
        const float* tl = lineL.runAt(outputTaps[k] + n - 1, n);
        const float* tr = lineR.runAt(outputTaps[k + 7] + n - 1, n);
        if (tl == nullptr) {
            lineL.readForward(outputTaps[k] + n - 1, copyL, n);
            tl = copyL;
        }
        if (tr == nullptr) {
            lineR.readForward(outputTaps[k + 7] + n - 1, copyR, n);
            tr = copyR;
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
    {
        // Same sum as at the end of step(), with each sample's own smoothed mix and shimmer; left
        // and right still hold the dry input until here.
        const F4 wetScale = splat(0.6f);
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            const F4 wet = load4(mixes + i) * wetScale;
            const F4 shimmered = load4(shimmers + i) * load4(s + i);
            storeu4(left + i, loadu4(left + i) + wet * (load4(yl + i) + shimmered));
            storeu4(right + i, loadu4(right + i) + wet * (load4(yr + i) + shimmered));
        }
        for (; i < n; ++i) {
            const float wet = mixes[i] * 0.6f;
            left[i] += wet * (yl[i] + shimmers[i] * s[i]);
            right[i] += wet * (yr[i] + shimmers[i] * s[i]);
        }
    }
    return n;
}

} // namespace tarnwick
