#include "Tape.h"

#include "Sines.h"

namespace tarnwick {

using namespace fx;

void Tape::clearState() noexcept {
    leftLine.empty();
    rightLine.empty();
    mix = 0.0f;
    mixTarget = 0.0f;
    wowPhase = flutterPhase = 0.0f;
    drift = driftTarget = 0.0f;
    lowPassLeft = lowPassRight = highPassLeft = highPassRight = 0.0f;
    level = 0.0f;
    driftCountdown = 0;
}

void Tape::prepare(double sr) {
    sampleRate = sr;
    const int cap = RingBuffer::capacityFor(0.06, sr);
    leftLine.allocate(cap);
    rightLine.allocate(cap);
    mixSmoothing = timeCoeff(0.015, sr);
    noiseState = 0x72d9ee59u;
    clearState();
}

void Tape::reset() noexcept { clearState(); }

void Tape::set(bool on, float newWow, float newAge, float newMix) noexcept {
    wow = newWow;
    age = newAge;
    mixTarget = on ? newMix : 0.0f;
    lowPass = freqCoeff(16000.0f * std::pow(0.2f, age), sampleRate);
    highPass = freqCoeff(25.0f + 125.0f * age, sampleRate);
    drive = 1.0f + 1.6f * age;
    noiseLevel = std::pow(10.0f, (22.0f * age - 68.0f) / 20.0f);
}

void Tape::process(float* left, float* right, int count) noexcept {
    if (count <= 0) return;
    const float sr = static_cast<float>(sampleRate);
    const float wowStep = kTwoPiF * 0.55f / sr;
    const float flutterStep = kTwoPiF * 6.8f / sr;
    const float driftStep = 2.0f / sr;
    const float outGain = 1.0f + 0.25f * age;
    for (int start = 0; start < count; start += kRun) {
        const int n = count - start < kRun ? count - start : kRun;
        // The run's smoothing, idle skips and wow and flutter phases first,
        // then all their sines at once.
        float mixes[kRun];
        bool idle[kRun];
        float sine[4][kRun];
        int active = 0;
        for (int i = 0; i < n; ++i) {
            mix += (mixTarget - mix) * mixSmoothing;
            mixes[i] = mix;
            idle[i] = mix < 0.0001f && std::fabs(mixTarget - mix) < 0.000001f;
            if (idle[i]) continue;
            wowPhase += wowStep;
            if (wowPhase > kTwoPiF) wowPhase -= kTwoPiF;
            flutterPhase += flutterStep;
            if (flutterPhase > kTwoPiF) flutterPhase -= kTwoPiF;
            sine[0][active] = wowPhase;
            sine[1][active] = flutterPhase;
            sine[2][active] = wowPhase + 0.35f;
            sine[3][active] = flutterPhase + 1.05f;
            ++active;
        }
        for (int r = 0; r < 4; ++r) fx::sines(sine[r], sine[r], active);

        int a = 0;
        for (int k = 0; k < n; ++k) {
            if (idle[k]) continue;
            const int i = start + k;
            const float mixNow = mixes[k];
            const int c = driftCountdown;
            driftCountdown = c - 1;
            if (c < 2) {
                driftCountdown = static_cast<int>(0.35 * sampleRate);
                driftTarget = xorshiftNoise(noiseState);
            }
            drift += (driftTarget - drift) * driftStep;

            const float xl = left[i];
            const float xr = right[i];
            level += (fx::fmax(std::fabs(xl), std::fabs(xr)) - level) * 0.0008f;
            const float gate = fx::fmin(24.0f * level, 1.0f);

            const float dl = 0.012f + wow * (0.0022f * sine[0][a] + 0.0009f * drift
                                             + 0.00007f * sine[1][a]);
            const float dr = 0.012f + wow * (0.0022f * sine[2][a] + 0.0009f * drift
                                             + 0.00007f * sine[3][a]);
            ++a;

            leftLine.write(xl);
            const float tl = leftLine.tap(dl * sr);
            rightLine.write(xr);
            const float tr = rightLine.tap(dr * sr);

            lowPassLeft += (tl - lowPassLeft) * lowPass;
            highPassLeft += (lowPassLeft - highPassLeft) * highPass;
            const float vl = lowPassLeft - highPassLeft;
            const float sl = softClip(vl * drive) / drive;
            const float outL = outGain * sl + xorshiftNoise(noiseState) * noiseLevel * gate;

            lowPassRight += (tr - lowPassRight) * lowPass;
            highPassRight += (lowPassRight - highPassRight) * highPass;
            const float vr = lowPassRight - highPassRight;
            const float sR = softClip(vr * drive) / drive;
            const float outR = outGain * sR + xorshiftNoise(noiseState) * noiseLevel * gate;

            left[i] = xl + (outL - xl) * mixNow;
            right[i] = xr + (outR - xr) * mixNow;
        }
    }
}

} // namespace tarnwick
