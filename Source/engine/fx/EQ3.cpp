#include "EQ3.h"

namespace tarnwick {

using namespace fx;

void EQ3::clearState() noexcept {
    amount = 0.0f;
    amountTarget = 0.0f;
    for (Biquad* b : {&lowLeft, &lowRight, &midLeft, &midRight, &highLeft, &highRight})
        b->clearState();
    lastLow = lastMid = lastMidFrequency = lastHigh = -1000.0f;
}

void EQ3::prepare(double sr) noexcept {
    sampleRate = sr;
    amountSmoothing = timeCoeff(0.010, sr);
    clearState();
}

void EQ3::reset() noexcept { clearState(); }

void EQ3::set(bool on, float low, float mid, float midFrequency, float high) noexcept {
    amountTarget = on ? 1.0f : 0.0f;
    if (low != lastLow) {
        lowLeft.lowShelf(120.0f, low, sampleRate);
        lowRight.lowShelf(120.0f, low, sampleRate);
        lastLow = low;
    }
    if (mid != lastMid || midFrequency != lastMidFrequency) {
        midLeft.peaking(midFrequency, mid, 1.6f, sampleRate);
        midRight.peaking(midFrequency, mid, 1.6f, sampleRate);
        lastMid = mid;
        lastMidFrequency = midFrequency;
    }
    if (high != lastHigh) {
        highLeft.highShelf(6000.0f, high, sampleRate);
        highRight.highShelf(6000.0f, high, sampleRate);
        lastHigh = high;
    }
}

void EQ3::process(float* left, float* right, int count) noexcept {
    for (int i = 0; i < count; ++i) {
        amount += (amountTarget - amount) * amountSmoothing;
        if (amount < 0.0001f && std::fabs(amountTarget - amount) < 0.000001f) continue;
        const float xl = left[i];
        const float xr = right[i];
        const float el = highLeft.process(midLeft.process(lowLeft.process(xl)));
        const float er = highRight.process(midRight.process(lowRight.process(xr)));
        left[i] = xl + (el - xl) * amount;
        right[i] = xr + (er - xr) * amount;
    }
}

} // namespace tarnwick
