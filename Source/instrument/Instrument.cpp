/*
 * Drives the voice engine and effects rack from held keys, knob targets and advanced values.
 * render works in chunks of up to 16 host samples: a due sound switch, configure, arpeggiator
 * events, synthesis and effects at twice the host rate, decimate, then level, pan, DC blocking,
 * limiting and gate per sample. Key and pedal calls edit the held list, from which notes are
 * struck again after a sound change or an arpeggiator toggle, and whose count opens or closes the
 * gate. prepare must come before render, since it computes the decimator taps.
 */
#include "instrument/Instrument.h"

#include <algorithm>
#include <cmath>

#include "bank/Bank.h"
#include "engine/Headless.h"
#include "engine/Numeric.h"
#include "engine/Wavetables.h"

namespace halvorin {

namespace {

constexpr double kTwoPi = 6.2831854820251465;
constexpr float kTwoPiF = 6.2831855f;

// Pole of a DC blocker with its corner near 4 Hz: 1 - 8 * pi / rate, about 0.99948 at 48 kHz.
float dcPole(double hostRate) noexcept {
    return 1.0f + static_cast<float>(-8.0 * static_cast<double>(3.14159265f) / hostRate);
}

// Share of the distance to the peak that the envelope covers per host sample in release; at 48
// kHz, 1 - exp(-1/2400), about 0.00042.
float limiterCoefficient(double hostRate) noexcept {
    return 1.0f - std::exp(-1.0f / static_cast<float>(0.05 * hostRate));
}

bool monophonic(const tarnwick::Globals& g) noexcept {
    return g.voiceMode == 1 || g.voiceMode == 2;
}

// One-pole smoothing coefficient of a 25 ms time constant over n host samples.
float smoothing(int n, double hostRate) noexcept {
    // expm1 keeps precision for the small exponents used here: 16 samples at 48 kHz give about
    // 0.0132. Zero samples give 0, so configure(0) applies settings without moving the smoothed
    // values.
    return static_cast<float>(-std::expm1(-static_cast<double>(n) / (0.025 * hostRate)));
}

} // namespace

Instrument::Instrument() = default;
Instrument::Instrument(const std::vector<Patch>& sounds) : patches(&sounds) {}
Instrument::~Instrument() = default;

const std::vector<Patch>& Instrument::sounds() const noexcept {
    return patches != nullptr ? *patches : bank();
}

const Patch& Instrument::currentPatch() const noexcept {
    return sounds()[static_cast<std::size_t>(std::max(program, 0))];
}

float Instrument::outputLevel(float o) noexcept {
    // Written as a negated test so that NaN also ends in silence. Just above 0 the law starts near
    // -60 dB, so 0 itself is a step down to nothing.
    if (!(o > 0.0f)) return 0.0f;
    const float k = o <= 50.0f ? 1.2f : 0.12f;
    return std::pow(10.0f, (o - 50.0f) * k / 20.0f);
}

void Instrument::prepare(double requestedRate) {
    // A rate the engine cannot run at twice of (not finite, not positive,
    // out of its range) is taken as the nearest one it can.
    const double sampleRate = std::min(tarnwick::clampSampleRate(requestedRate), tarnwick::kMaxSampleRate / 2.0);
    hostRate = sampleRate;
    // The results are not used here; any work these calls do on first use is thereby done before
    // the audio thread needs them.
    tarnwick::wt::tables();
    sounds();

    synth.sampleRate = 2.0 * sampleRate;
    synth.resetVoices();
    fx.prepare(2.0 * sampleRate);

    double c[kTaps];
    double sum = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        const int n = i - 23;
        // Windowed sinc centred on tap 23 with its cutoff at a quarter of the engine rate. Even n
        // other than 0 come out as practically zero, while n = 1 gives 0.318 before the window.
        const double h = n == 0 ? 0.5 : std::sin(n * 1.570796326794895) / (n * 3.14159265358979);
        const double w = 0.42 - 0.5 * std::cos(6.28318530717958 * i / 46.0) + 0.08 * std::cos(12.56637061435916 * i / 46.0);
        c[i] = h * w;
        taps[i] = static_cast<float>(c[i]);
        sum += c[i];
    }
    // Scales the taps to a sum of 1, so that a constant signal passes at unity gain.
    for (int i = 0; i < kTaps; ++i) taps[i] = static_cast<float>(static_cast<double>(taps[i]) / sum);

    std::fill(std::begin(historyLeft), std::end(historyLeft), 0.0f);
    std::fill(std::begin(historyRight), std::end(historyRight), 0.0f);
    historyPos = 0;

    arp.prepare(sampleRate);
    arpEvents.clear();
    // Room for 64 events, so that adding events on the audio thread does not allocate while a
    // batch fits.
    arpEvents.reserve(std::max<std::size_t>(64, 4 * kChunk));

    arpEnabled = false;
    dcLeft = dcRight = DcBlocker{0.0f, 0.0f, dcPole(hostRate)};
    limiterRelease = limiterCoefficient(sampleRate);
    limiterEnvelope = 0.0f;
    panPhase = 0.0f;
    levelGain = 0.0f;
    fade = 1.0f;
    levelCoefficient = static_cast<float>(1.0 - std::exp(-1.0 / (0.015 * hostRate)));

    // -1 means that no sound has been chosen: configure returns at once and macroCompensation
    // gives 1. The next request then takes effect directly, without a fade.
    program = -1;
    requestedProgram = 0;
    switchPending = false;
    controls.fill(50.0f);
    targets.fill(50.0f);
    started = false;
    glideOn = false;
    bpm = 120.0;
    heldCount = 0;
    sustainDown = false;

    currentAdvanced = targetAdvanced = pendingAdvanced = advanced::defaults();
    structuralPending = false;
    gateAtRest();
}

// At rest the gate is open for a natural tail and closed otherwise. A progress of 1 means no ramp
// is running, and gateIdle tells render that there is nothing left to silence.
void Instrument::gateAtRest() noexcept {
    gate = gateFrom = gateTo = naturalTail ? 1.0f : 0.0f;
    gateProgress = 1.0;
    gateLength = 0;
    gateIdle = true;
}

void Instrument::dcAndLimiterAtRest() noexcept {
    dcLeft = dcRight = DcBlocker{0.0f, 0.0f, dcPole(hostRate)};
    limiterRelease = limiterCoefficient(hostRate);
    limiterEnvelope = 0.0f;
}

// Leaves voices, held keys and the gate alone. Callers stop the voices first, as otherwise they
// would feed the cleared path again.
void Instrument::clearSignalPath() noexcept {
    fx.reset();
    std::fill(std::begin(historyLeft), std::end(historyLeft), 0.0f);
    std::fill(std::begin(historyRight), std::end(historyRight), 0.0f);
    historyPos = 0;
    dcAndLimiterAtRest();
}

// The program, knob targets and fade are kept, so rendering goes on with the same sound.
void Instrument::hardReset() noexcept {
    heldCount = 0;
    sustainDown = false;
    arp.clearKeys();
    synth.hardKill();
    clearSignalPath();
    gateAtRest();
}

// Jumps to the targets instead of gliding. levelGain comes last because macroCompensation reads
// the controls just copied.
void Instrument::snapControls() noexcept {
    controls = targets;
    configure(0);
    levelGain = outputLevel(targets[5]) * macroCompensation();
}

// Stores targets for configure to approach. Until the instrument has started, each call snaps to
// them, so the first sound does not glide in from the defaults.
void Instrument::setControls(const std::array<float, 6>& values, bool glide, double tempo) noexcept {
    for (std::size_t i = 0; i < values.size(); ++i)
        targets[i] = std::isfinite(values[i]) ? std::clamp(values[i], 0.0f, 100.0f) : 50.0f;
    glideOn = glide;
    bpm = std::isfinite(tempo) ? std::max(20.0, tempo) : 120.0;
    if (!started) snapControls();
}

void Instrument::ensureStarted() noexcept {
    if (started) return;
    snapControls();
    started = true;
}

// ---------------------------------------------------------------------------
// Render chain

void Instrument::decimate(int hostSamples, float* left, float* right) noexcept {
    int pos = historyPos;
    for (int i = 0; i < hostSamples; ++i) {
        for (int k = 0; k < 2; ++k) {
            historyLeft[pos] = historyLeft[pos + kTaps] = engineLeft[2 * i + k];
            historyRight[pos] = historyRight[pos + kTaps] = engineRight[2 * i + k];
            pos = pos + 1 == kTaps ? 0 : pos + 1;
        }
        // The newest sample sits at pos - 1 (and pos + 46): the 47 newest run
        // from pos to pos + 46, oldest first.
        const float* hl = historyLeft + pos;
        const float* hr = historyRight + pos;
        float yl = 0.0f;
        float yr = 0.0f;
        for (int j = 0; j < kTaps; ++j) {
            // The centre tap meets the sample 23 engine steps before the newest one. As the newest
            // is the second of its pair, that is engine sample 2 * i - 22, exactly 11 host samples
            // back.
            const float t = taps[kTaps - 1 - j];
            yl += t * hl[j];
            yr += t * hr[j];
        }
        left[i] = yl;
        right[i] = yr;
    }
    historyPos = pos;
}

// Both channels share one envelope and one gain, which keeps the stereo balance. The envelope does
// not fall below the current peak, so a peak of 1.9 gets the gain 0.5 and leaves at 0.95.
void Instrument::limit(float& l, float& r) noexcept {
    const float peak = std::max(std::fabs(l), std::fabs(r));
    if (peak > limiterEnvelope)
        limiterEnvelope = peak;
    else
        limiterEnvelope += (peak - limiterEnvelope) * limiterRelease;
    const float g = limiterEnvelope > 0.95f ? 0.95f / limiterEnvelope : 1.0f;
    l = std::clamp(l * g, -1.2f, 1.2f);
    r = std::clamp(r * g, -1.2f, 1.2f);
}

void Instrument::render(float* left, float* right, int numSamples) noexcept {
    if (numSamples < 1) return;
    ensureStarted();
    const float level = outputLevel(targets[5]);

    for (int start = 0; start < numSamples; start += kChunk) {
        const int m = std::min(kChunk, numSamples - start);
        float* outL = left + start;
        float* outR = right + start;

        // The source changes at a chunk start once the fade has reached zero, so the cut is not
        // heard. It precedes configure so that this chunk already uses the new sound.
        if (switchPending && fade <= 0.0f) switchSource();
        configure(m);

        if (arpEnabled) {
            // All events of a chunk are applied at its start, which makes 16 samples the timing
            // grain, a third of a millisecond at 48 kHz. They carry source 0, which no real key
            // uses.
            arpEvents.clear();
            arp.processBlock(m, arpEvents);
            for (const tarnwick::Arp::Event& e : arpEvents) {
                if (e.on)
                    synth.noteOn(e.note, e.velocity, 0);
                else
                    synth.noteOff(e.note, 0, false);
            }
        }

        const float comp = macroCompensation();

        std::fill(std::begin(engineLeft), std::end(engineLeft), 0.0f);
        std::fill(std::begin(engineRight), std::end(engineRight), 0.0f);
        synth.render(engineLeft, engineRight, 2 * m);

        // The offsets go into a copy, so fxParams keeps what configure wrote. They are read after
        // synth.render, which puts the modulation in step with the audio being processed.
        tarnwick::FXRack::Params p = fxParams;
        p.delayMixOffset = synth.globalMod[tarnwick::mod::kDstDelayMix];
        p.reverbMixOffset = synth.globalMod[tarnwick::mod::kDstReverbMix];
        p.driveOffset = synth.globalMod[tarnwick::mod::kDstDrive];
        p.modDepthOffset = synth.globalMod[tarnwick::mod::kDstModFxDepth];
        p.modRateOffset = synth.globalMod[tarnwick::mod::kDstModFxRate];
        p.reverbSizeOffset = synth.globalMod[tarnwick::mod::kDstReverbSize];
        fx.set(p);
        fx.process(engineLeft, engineRight, 2 * m);

        if (fx.wasReset) {
            // A non-finite sample: drop every note and start clean.
            hardReset();
            synth.resetVoices();
            // Without this, decimate would take the bad samples into the history that was just
            // cleared.
            std::fill(std::begin(engineLeft), std::end(engineLeft), 0.0f);
            std::fill(std::begin(engineRight), std::end(engineRight), 0.0f);
        }

        decimate(m, outL, outR);

        const float patchGain = currentPatch().outputGain;
        // Fades out over 8 ms and in over 25 ms, 384 and 1200 samples at 48 kHz. If the switch is
        // called off midway, the fade climbs again from where it stands.
        const float fadeStep = switchPending ? -1.0f / static_cast<float>(0.008 * hostRate)
                                             : 1.0f / static_cast<float>(0.025 * hostRate);
        // A quarter of a cycle per beat: at 120 bpm the pan swings at 0.5 Hz, once in four beats.
        const float panStep = static_cast<float>(bpm / 60.0 * 0.25 * kTwoPi / hostRate);
        const float target = comp * level;
        // Auto-pan begins above the knob's middle: 50 or less gives none, 100 gives a depth of
        // 0.3.
        const float depth = std::max(0.0f, (controls[0] - 50.0f) * 0.006f);

        for (int i = 0; i < m; ++i) {
            fade = std::clamp(fade + fadeStep, 0.0f, 1.0f);
            levelGain += (target - levelGain) * levelCoefficient;
            const float a = depth > 0.0f ? std::sin(panPhase) * depth : 0.0f;
            panPhase += panStep;
            if (panPhase >= kTwoPiF) panPhase -= kTwoPiF;

            // First-order high-pass: input minus previous input plus r times the previous output.
            // It runs even when its result is bypassed below, so its state is current when it is
            // switched back on.
            float yl = outL[i] - dcLeft.x1 + dcLeft.r * dcLeft.y1;
            dcLeft.x1 = outL[i];
            dcLeft.y1 = yl;
            float yr = outR[i] - dcRight.x1 + dcRight.r * dcRight.y1;
            dcRight.x1 = outR[i];
            dcRight.y1 = yr;
            if (!dcBlockerOn) {
                yl = outL[i];
                yr = outR[i];
            }

            const float g = levelGain * fade * patchGain;
            float l = (1.0f - a) * yl * g;
            float r = (1.0f + a) * yr * g;

            // Follows gain and pan so that the limiter sees the real peaks, and precedes the gate
            // so that a closing gate does not disturb the envelope.
            if (limiterOn) limit(l, r);

            if (gateProgress < 1.0) {
                gateProgress = std::min(1.0, gateProgress + 1.0 / gateLength);
                const float t = static_cast<float>(gateProgress);
                // A smoothstep curve, flat at both ends to avoid clicks; at half the progress the
                // gate is exactly halfway.
                gate = gateFrom + (gateTo - gateFrom) * t * t * (3.0f - 2.0f * t);
                // Sets the exact end value, which the comparison with 0 after the loop relies on.
                if (gateProgress == 1.0) gate = gateTo;
            }
            outL[i] = l * gate;
            outR[i] = r * gate;
        }

        if (gateTo == 0.0f && gate == 0.0f && !gateIdle) {
            // The quick gate has just closed: silence the voices and the tails.
            synth.hardKill();
            synth.sustain(sustainDown);
            clearSignalPath();
            // Keeps this clean-up from running again until updateGate starts another ramp or
            // reopens the gate.
            gateIdle = true;
        }
    }
}

// ---------------------------------------------------------------------------
// Configuration and the note-ending gate

void Instrument::configure(int numSamples) noexcept {
    if (program < 0) return;
    const float k = smoothing(numSamples, hostRate);
    // Five knobs are smoothed per chunk. The sixth, output, is left out because render smooths its
    // gain per sample through levelGain.
    for (int i = 0; i < 5; ++i) controls[i] += (targets[i] - controls[i]) * k;

    const Patch& patch = currentPatch();
    tarnwick::Globals& g = synth.globals;
    // The live controllers belong to the player, not the sound, so they are saved around recipe,
    // which is handed the whole globals.
    const float wheel = g.modWheel;
    const float pressure = g.pressure;
    const float bend = g.pitchBend;
    const bool pedal = g.sustain;
    advanced::recipe(patch, controls, glideOn, bpm, g, fxParams);
    g.modWheel = wheel;
    g.pressure = pressure;
    g.pitchBend = bend;
    g.sustain = pedal;

    for (std::size_t i = 0; i < advanced::kCount; ++i) {
        // Relative values glide; the others jump, so a choice does not pass through the settings
        // in between.
        if (advanced::specs[i].kind == advanced::Relative)
            currentAdvanced[i] += (targetAdvanced[i] - currentAdvanced[i]) * k;
        else
            currentAdvanced[i] = targetAdvanced[i];
    }

    using advanced::roundChoice;
    // Returns -1 for a negative choice or one that is not finite, which below means keeping the
    // recipe's or patch's own setting. The upper clamp keeps the result within the option range.
    const auto choiceOf = [this](std::size_t index, float last) {
        const float v = currentAdvanced[index];
        return std::isfinite(v) ? static_cast<int>(roundChoice(std::clamp(v, -1.0f, last))) : -1;
    };
    // -1 leaves the rate from recipe, 0 restores the patch's own rate and higher values derive it
    // from the tempo. The delay below follows the same scheme.
    const int lfoSync = choiceOf(advanced::kLfoSync, 11.0f);
    if (lfoSync == 0)
        g.lfo1.rate = patch.globals.lfo1.rate;
    else if (lfoSync > 0)
        g.lfo1.rate = tarnwick::schema::lfoSyncRate(lfoSync, bpm);
    const int delaySync = choiceOf(advanced::kDelaySync, 9.0f);
    if (delaySync == 0)
        fxParams.dlyTime = patch.fx.dlyTime;
    else if (delaySync > 0)
        fxParams.dlyTime = tarnwick::schema::delaySyncTime(delaySync, bpm);

    advanced::apply(g, fxParams, currentAdvanced);

    const int arpChoice = choiceOf(advanced::kArpOn, 1.0f);
    const bool arpOn = arpChoice >= 0 ? arpChoice > 0 : patch.arpOn;
    const int rateChoice = choiceOf(advanced::kArpRate, 6.0f);
    const int rate = std::clamp(rateChoice >= 0 ? rateChoice : patch.arpRate, 0, 6);
    // Beats per second divided by beats per step: at 120 bpm a half-beat step gives 4 steps per
    // second. The negated tests below also replace NaN with the lower limit.
    float stepRate = static_cast<float>((bpm / 60.0) / static_cast<double>(tarnwick::schema::kArpRateBeats[rate]));
    if (!(stepRate >= 0.25f)) stepRate = 0.25f;
    float arpGate = std::min(patch.arpGate, 1.0f);
    if (!(arpGate >= 0.05f)) arpGate = 0.05f;
    arp.enabled = arpOn;
    arp.mode = patch.arpMode;
    arp.octaves = std::clamp(patch.arpOct, 1, 4);
    arp.stepRate = stepRate;
    arp.gateLength = arpGate;
    // Follows the arpeggiator settings, so that held keys are handed over with these in place.
    if (arpOn != arpEnabled) rerouteHeld(arpOn);

    // Keeps the release short enough to fit the gate: with 30 ms the cap is about 0.013 s, and a
    // shorter release stays. It is applied per chunk because recipe sets the globals anew.
    if (!naturalTail) g.env1.r = std::min(g.env1.r, gateMs * 0.001f / 2.3025851f);
}

void Instrument::setReleaseBehavior(bool natural, float ms) noexcept {
    naturalTail = natural;
    float t = std::isfinite(ms) ? ms : 30.0f;
    t = t < 20.0f ? 20.0f : std::min(t, 2000.0f);
    // Retimes a closing ramp without a jump, since its progress is kept: halfway through, a change
    // to 200 ms leaves 100 ms to go.
    if (t != gateMs && gateTo == 0.0f && gateProgress < 1.0)
        gateLength = std::max(1, static_cast<int>(std::ceil(t * hostRate * 0.001)));
    gateMs = t;
    updateGate();
}

// Aims the gate open while a natural tail is set or any key or pedal-held note remains, else
// closed. If the aim is unchanged it returns, so repeated calls do not restart a ramp.
void Instrument::updateGate() noexcept {
    if (naturalTail || heldCount > 0) {
        if (gateTo == 1.0f) return;
        // From full rest nothing is sounding, so the gate opens at once and leaves the attack
        // untouched. Otherwise it rises over 3 ms from its present value, so a half-closed gate
        // does not click.
        if (gate == 0.0f && gateIdle) {
            gate = gateFrom = gateTo = 1.0f;
            gateProgress = 1.0;
            gateLength = 0;
            gateIdle = false;
            return;
        }
        gateFrom = gate;
        gateTo = 1.0f;
        gateProgress = 0.0;
        gateLength = std::max(1, static_cast<int>(std::ceil(0.003 * hostRate)));
        gateIdle = false;
        return;
    }
    if (gateTo == 0.0f) return;
    gateFrom = gate;
    gateTo = 0.0f;
    gateProgress = 0.0;
    gateLength = std::max(1, static_cast<int>(std::ceil(gateMs * 0.001 * hostRate)));
    gateIdle = false;
}

// ---------------------------------------------------------------------------
// Programs and loudness

void Instrument::request(int requested) noexcept {
    const int last = static_cast<int>(sounds().size()) - 1;
    const int p = std::clamp(requested, 0, last);
    requestedProgram = p;
    if (program >= 0 && started) {
        // Asking for the sounding program again cancels a pending switch, unless a structural
        // change still needs the fade.
        switchPending = p != program ? true : structuralPending;
        return;
    }
    program = p;
    configure(0);
    synth.resetVoices();
}

void Instrument::switchSource() noexcept {
    tarnwick::Globals& g = synth.globals;
    const float wheel = g.modWheel;
    const float pressure = g.pressure;
    const float bend = g.pitchBend;

    program = requestedProgram;
    switchPending = false;
    // The output is silent at this point, so the knobs may jump to their targets.
    controls = targets;

    if (structuralPending) {
        for (std::size_t i = 0; i < advanced::kCount; ++i) {
            targetAdvanced[i] = advanced::sanitize(i, pendingAdvanced[i]);
            if (advanced::specs[i].kind != advanced::Relative) currentAdvanced[i] = targetAdvanced[i];
        }
        structuralPending = false;
    }

    configure(0);
    // configure may have rerouted held keys and struck notes. Resetting the voices after it lets
    // the loops below strike them just once.
    synth.resetVoices();
    g.modWheel = wheel;
    g.pressure = pressure;
    g.pitchBend = bend;
    // The pedal state must be in place before the loops below, whose sustainable note-offs count
    // on it.
    synth.sustain(sustainDown);

    clearSignalPath();
    panPhase = 0.0f;

    arp.clearKeys();
    arp.restart();

    if (arpEnabled) {
        for (int i = 0; i < heldCount; ++i)
            if (held[i].down) arp.keyOn(held[i].note, held[i].velocity);
        return;
    }
    // Pedal-held notes are struck and released into the pedal first. Keys still down follow, which
    // makes them the newest notes.
    for (int i = 0; i < heldCount; ++i) {
        const HeldNote& h = held[i];
        if (h.down) continue;
        synth.noteOn(h.note, h.velocity, h.source);
        synth.polyAftertouch(h.note, h.pressure);
        synth.noteOff(h.note, h.source, true);
    }
    for (int i = 0; i < heldCount; ++i) {
        const HeldNote& h = held[i];
        if (!h.down) continue;
        synth.noteOn(h.note, h.velocity, h.source);
        synth.polyAftertouch(h.note, h.pressure);
    }
}

// Offsets 80 % of the level change caused by moving four knobs away from the patch's own settings,
// within 9 dB either way. A rise of 5 dB gives -4 dB, a gain of 0.63.
float Instrument::macroCompensation() const noexcept {
    if (program < 0) return 1.0f;
    const Patch& patch = currentPatch();
    const float* P = patch.loudnessProfile;
    const auto levelAt = [P](int m, float v) {
        // Each knob has five profile points, at 0, 25, 50, 75 and 100: 30 gives q = 1.2, a fifth
        // of the way from point 1 to 2. Capping i at 3 keeps 100 inside the row.
        const float q = v >= 0.0f ? std::min(v, 100.0f) / 25.0f : 0.0f;
        const int i = std::min(static_cast<int>(q), 3);
        return P[5 * m + i] + (q - static_cast<float>(i)) * (P[5 * m + i + 1] - P[5 * m + i]);
    };
    float d = 0.0f;
    for (int m = 0; m < 4; ++m) d += levelAt(m, controls[static_cast<std::size_t>(m)]) - levelAt(m, patch.macros[m]);
    const float k = std::clamp(-0.8f * d, -9.0f, 9.0f);
    return std::pow(10.0f, k / 20.0f);
}

// ---------------------------------------------------------------------------
// Advanced intake

void Instrument::setAdvanced(const advanced::Values& values) noexcept {
    pendingAdvanced = values;
    // With nothing sounding, all values apply at once. A natural tail holds the gate open, so
    // after the start this path is then not taken.
    const bool quiet = !started || (heldCount == 0 && gate == 0.0f && gateIdle);
    if (quiet) {
        for (std::size_t i = 0; i < advanced::kCount; ++i) targetAdvanced[i] = advanced::sanitize(i, values[i]);
        currentAdvanced = targetAdvanced;
        structuralPending = false;
        return;
    }
    structuralPending = false;
    advanced::Values work = values;
    for (std::size_t i : advanced::kStructural) {
        const float v = std::isfinite(values[i]) ? advanced::sanitize(i, values[i]) : -1.0f;
        // A structural value that differs from the sounding one waits for the faded switch, and
        // work keeps the old one until then. Setting it back in time cancels the switch.
        if (v != currentAdvanced[i]) {
            structuralPending = true;
            work[i] = currentAdvanced[i];
        }
    }
    for (std::size_t i = 0; i < advanced::kCount; ++i) targetAdvanced[i] = advanced::sanitize(i, work[i]);
    switchPending = requestedProgram != program ? true : structuralPending;
}

// ---------------------------------------------------------------------------
// Held notes, sustain and arpeggiator routing

void Instrument::removeHeld(int index) noexcept {
    // Closes the hole by shifting later entries down, which preserves arrival order.
    std::copy(held + index + 1, held + heldCount, held + index);
    --heldCount;
}

bool Instrument::heldDown(int note) const noexcept {
    for (int i = 0; i < heldCount; ++i)
        if (held[i].note == note && held[i].down) return true;
    return false;
}

void Instrument::noteOn(int note, float velocity, int source) noexcept {
    if (note < 0 || note > 127) return;
    // Zero, negative or NaN velocity counts as a release.
    if (!(velocity > 0.0f)) {
        noteOff(note, source, true);
        return;
    }
    ensureStarted();
    // Pressing a pedal-held key again replaces its entry. Counting down keeps removals from
    // skipping entries.
    for (int i = heldCount - 1; i >= 0; --i)
        if (held[i].note == note && held[i].source == source && !held[i].down) removeHeld(i);
    // With a full list the key is not sounded at all, since its note-off would find no entry.
    if (heldCount >= kHeldMax) return;

    const float v = std::min(1.0f, velocity);
    held[heldCount++] = HeldNote{note, v, true, 0.0f, source};
    if (arpEnabled)
        arp.keyOn(note, v);
    else
        synth.noteOn(note, v, source);
    updateGate();
}

void Instrument::noteOff(int note, int source, bool sustainable) noexcept {
    int found = -1;
    // Picks the oldest matching key that is down; source 0 matches any source.
    for (int i = 0; i < heldCount && found < 0; ++i)
        if (held[i].note == note && held[i].down && (source == 0 || held[i].source == source)) found = i;
    if (found < 0) return;

    if (sustainDown && sustainable)
        held[found].down = false;
    else
        removeHeld(found);

    if (arpEnabled) {
        // The arpeggiator knows notes, not sources, so a key stays in while another entry holds it
        // down.
        if (!heldDown(note)) arp.keyOff(note);
    } else {
        // The single voice plays on if the same note is still held down; that entry also keeps the
        // gate open.
        if (monophonic(synth.globals) && heldDown(note)) return;
        synth.noteOff(note, source, sustainable);
    }
    updateGate();
}

void Instrument::sustain(bool down) noexcept {
    sustainDown = down;
    if (!down) {
        for (int i = heldCount - 1; i >= 0; --i)
            if (!held[i].down) removeHeld(i);
    }
    synth.sustain(down);
    updateGate();
}

// Unlike hardReset, leaves the signal path running and lets the gate close over its usual ramp.
void Instrument::allNotesOff() noexcept {
    heldCount = 0;
    sustainDown = false;
    arp.clearKeys();
    synth.allNotesOff();
    updateGate();
}

// Moves keys that are down between the voices and the arpeggiator in arrival order, releasing the
// old side first so that no note is left hanging. Pedal-held entries are not moved.
void Instrument::rerouteHeld(bool on) noexcept {
    if (on) {
        for (int i = 0; i < heldCount; ++i)
            if (held[i].down) synth.noteOff(held[i].note, held[i].source, false);
        arp.clearKeys();
        arp.restart();
        for (int i = 0; i < heldCount; ++i)
            if (held[i].down) arp.keyOn(held[i].note, held[i].velocity);
    } else {
        arpEvents.clear();
        arp.flush(arpEvents);
        for (const tarnwick::Arp::Event& e : arpEvents) synth.noteOff(e.note, 0, false);
        arpEvents.clear();
        arp.clearKeys();
        for (int i = 0; i < heldCount; ++i)
            if (held[i].down) synth.noteOn(held[i].note, held[i].velocity, held[i].source);
    }
    arpEnabled = on;
}

void Instrument::polyPressure(int note, float pressure) noexcept {
    if (note < 0 || note > 127) return;
    const float p = pressure > 0.0f ? std::min(pressure, 1.0f) : 0.0f;
    // Stored with the key so that switchSource can give it back to the newly struck note.
    for (int i = 0; i < heldCount; ++i)
        if (held[i].note == note) held[i].pressure = p;
    synth.polyAftertouch(note, p);
}

void Instrument::resetControllers() noexcept {
    // Lifting the pedal first removes the entries it alone was holding.
    sustain(false);
    synth.globals.pitchBend = 0.0f;
    synth.globals.modWheel = 0.0f;
    synth.globals.pressure = 0.0f;
    for (int i = 0; i < heldCount; ++i) held[i].pressure = 0.0f;
    for (int k = 0; k < 128; ++k) synth.polyAftertouch(k, 0.0f);
}

} // namespace halvorin
