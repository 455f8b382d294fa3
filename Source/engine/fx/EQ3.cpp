/*
 * Runs a stereo block through three filters in series and crossfades between dry and filtered
 * sound by amount. set designs the bands for the current sample rate and process copies those
 * designs into the lanes, so prepare comes first, then set, then process. Clearing the state also
 * sets the target to zero, so the effect stays dry until set turns it on again.
 */
#include "engine/fx/EQ3.h"

namespace tarnwick {

using namespace fx;

void EQ3::clearState() noexcept {
    amount = 0.0f;
    amountTarget = 0.0f;
    for (BiquadLanes& band : lanes) band.clearState();
    // Values meant to differ from any real setting, so the next set redesigns every band, as a new
    // sample rate requires.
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
    // Gain and frequency share one design, so a change in either rebuilds it.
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
    if (fx::idleHeld(amount, amountTarget, amountSmoothing)) return;
    // Left and right side by side: lanes 0 and 1 of each band's lanes (2 and 3 idle).
    using namespace fastmath;
    lanes[0].setCoefficients(lowLeft, lowRight, lowLeft, lowRight);
    lanes[1].setCoefficients(midLeft, midRight, midLeft, midRight);
    lanes[2].setCoefficients(highLeft, highRight, highLeft, highRight);
    for (int i = 0; i < count; ++i) {
        amount += (amountTarget - amount) * amountSmoothing;
        // While faded out, the sample stays dry and the filter state stands still.
        if (amount < 0.0001f && std::fabs(amountTarget - amount) < 0.000001f) continue;
        const float xl = left[i];
        const float xr = right[i];
        const F4 e = lanes[2].process(lanes[1].process(lanes[0].process(make4(xl, xr, 0.0f, 0.0f))));
        alignas(16) float out[4];
        store4(out, e);
        left[i] = xl + (out[0] - xl) * amount;
        right[i] = xr + (out[1] - xr) * amount;
    }
}

} // namespace tarnwick
