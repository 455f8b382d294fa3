#include "engine/fx/Delay.h"

#include <cstdint>
#include <cstring>

namespace tarnwick {

using namespace fx;

void Delay::prepare(double sr) {
    sampleRate = sr;
    const int cap = RingBuffer::capacityFor(2.1, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.010, sr);
    delayTimeSmoothing = timeCoeff(0.120, sr);
    delayTime = delayTimeTarget = static_cast<float>(0.25 * sr);
    mix = mixTarget = 0.0f;
    highPassLeft = highPassRight = lowPassLeft = lowPassRight = 0.0f;
}

void Delay::reset() noexcept {
    leftLine.empty();
    rightLine.empty();
    mix = mixTarget = 0.0f;
    delayTime = delayTimeTarget = static_cast<float>(0.25 * sampleRate);
    highPassLeft = highPassRight = lowPassLeft = lowPassRight = 0.0f;
}

void Delay::set(bool on, float seconds, float newFeedback, bool newPingPong, float highPassHz,
                float lowPassHz, float newMix) noexcept {
    delayTimeTarget = seconds * static_cast<float>(sampleRate);
    feedback = newFeedback;
    pingPong = newPingPong;
    highPass = highPassCoeff(highPassHz, sampleRate);
    lowPass = lowPassCoeff(lowPassHz, sampleRate);
    mixTarget = on ? newMix : 0.0f;
}

void Delay::processSamples(float* left, float* right, int count) noexcept {
    for (int i = 0; i < count; ++i) {
        mix += (mixTarget - mix) * mixSmoothing;
        delayTime += (delayTimeTarget - delayTime) * delayTimeSmoothing;

        // Read before write: 0 steps back is the previous input.
        const float yl = leftLine.tap(delayTime);
        const float yr = rightLine.tap(delayTime);

        highPassLeft += (yl - highPassLeft) * highPass;
        lowPassLeft += ((yl - highPassLeft) - lowPassLeft) * lowPass;
        highPassRight += (yr - highPassRight) * highPass;
        lowPassRight += ((yr - highPassRight) - lowPassRight) * lowPass;
        const float fl = lowPassLeft;
        const float fr = lowPassRight;

        const float xl = left[i];
        const float xr = right[i];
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

// A run in stages: the smoothed values, both lines' taps (every one reads
// what was written before the run), the feedback filters (the only chain
// from sample to sample), the writes, the output. Each sample sees the
// operations of processSamples() in the same order.
int Delay::processRun(float* left, float* right, int count) noexcept {
    using namespace fastmath;
    const int n = count < kRun ? count : kRun;
    alignas(16) float mixes[kRun];
    alignas(16) float yl[kRun];
    alignas(16) float yr[kRun];
    alignas(16) float fl[kRun];
    alignas(16) float fr[kRun];

    // The delay of each sample and where its tap reads. The tap of sample j
    // reads steps i and i + 1 back from the j-th write of the run: written
    // before the run when i >= j, and written at all when i + 1 - j is below
    // the fill. Checked on the extremes of the run.
    const int fill = leftLine.fillCount() < rightLine.fillCount() ? leftLine.fillCount() : rightLine.fillCount();
    if (leftLine.capacity() != rightLine.capacity()) return 0;
    const bool steadyTime = settled(delayTime, delayTimeTarget, delayTimeSmoothing);
    float times[kRun];
    int lowest = 0, highest = 0;
    if (steadyTime) {
        const int whole = leftLine.tapWhole(delayTime);
        lowest = highest = whole;
    } else {
        float t = delayTime;
        lowest = 1 << 30;
        highest = -1;
        for (int j = 0; j < n; ++j) {
            t += (delayTimeTarget - t) * delayTimeSmoothing;
            times[j] = t;
            const int whole = leftLine.tapWhole(t);
            lowest = whole < lowest ? whole : lowest;
            highest = whole > highest ? whole : highest;
        }
    }
    if (lowest < n - 1 || highest + 1 >= fill) return 0;

    if (steadyTime) {
        // One position for the whole run: the taps read two runs of
        // consecutive samples.
        leftLine.tapRun(delayTime, yl, n);
        rightLine.tapRun(delayTime, yr, n);
    } else {
        for (int j = 0; j < n; ++j) {
            yl[j] = leftLine.tapAhead(times[j], j);
            yr[j] = rightLine.tapAhead(times[j], j);
        }
        delayTime = times[n - 1];
    }

    if (settled(mix, mixTarget, mixSmoothing)) {
        for (int j = 0; j < n; ++j) mixes[j] = mix;
    } else {
        float m = mix;
        for (int j = 0; j < n; ++j) {
            m += (mixTarget - m) * mixSmoothing;
            mixes[j] = m;
        }
        mix = m;
    }

    // The feedback filters: both channels side by side in one loop.
    float hl = highPassLeft, ll = lowPassLeft, hr = highPassRight, lr = lowPassRight;
    for (int j = 0; j < n; ++j) {
        hl += (yl[j] - hl) * highPass;
        ll += ((yl[j] - hl) - ll) * lowPass;
        hr += (yr[j] - hr) * highPass;
        lr += ((yr[j] - hr) - lr) * lowPass;
        fl[j] = ll;
        fr[j] = lr;
    }
    highPassLeft = hl;
    lowPassLeft = ll;
    highPassRight = hr;
    lowPassRight = lr;

    // The writes (into fl and fr, no longer needed after), then the output.
    const F4 fb = splat(feedback);
    const F4 half = splat(0.5f);
    int j = 0;
    if (pingPong) {
        for (; j + 4 <= n; j += 4) {
            const F4 l = half * (loadu4(left + j) + loadu4(right + j)) + fb * load4(fr + j);
            store4(fr + j, load4(fl + j));
            store4(fl + j, l);
        }
        for (; j < n; ++j) {
            const float l = 0.5f * (left[j] + right[j]) + feedback * fr[j];
            fr[j] = fl[j];
            fl[j] = l;
        }
    } else {
        for (; j + 4 <= n; j += 4) {
            store4(fl + j, loadu4(left + j) + fb * load4(fl + j));
            store4(fr + j, loadu4(right + j) + fb * load4(fr + j));
        }
        for (; j < n; ++j) {
            fl[j] = left[j] + feedback * fl[j];
            fr[j] = right[j] + feedback * fr[j];
        }
    }
    leftLine.writeBlock(fl, n);
    rightLine.writeBlock(fr, n);
    for (j = 0; j + 4 <= n; j += 4) {
        const F4 m = load4(mixes + j);
        storeu4(left + j, loadu4(left + j) + load4(yl + j) * m);
        storeu4(right + j, loadu4(right + j) + load4(yr + j) * m);
    }
    for (; j < n; ++j) {
        left[j] = left[j] + yl[j] * mixes[j];
        right[j] = right[j] + yr[j] * mixes[j];
    }
    return n;
}

void Delay::process(float* left, float* right, int count) noexcept {
    int i = 0;
    while (i < count) {
        const int done = processRun(left + i, right + i, count - i);
        if (done > 0) {
            i += done;
        } else {
            processSamples(left + i, right + i, 1);
            ++i;
        }
    }
}

} // namespace tarnwick
