#include "Delay.h"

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
    highPass = freqCoeff(highPassHz, sampleRate);
    lowPass = freqCoeff(lowPassHz, sampleRate);
    mixTarget = on ? newMix : 0.0f;
}

void Delay::process(float* left, float* right, int count) noexcept {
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

} // namespace tarnwick
