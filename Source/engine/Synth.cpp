/*
 * Turns note, pedal and pressure events into voice starts and releases, and mixes the sounding
 * voices. render cuts its buffer into control blocks and runs controlUpdate, then renderVoices, on
 * each. A note given to a voice that still sounds is parked in the pending fields; the voice fades
 * out and controlUpdate starts the note afterwards. POLY spreads notes over the pool, while MONO
 * and LEGATO play voice 0 from a stack of held notes. resetVoices has to run before the first
 * note, since it prepares the voices. There is no locking, so calls on one Synth must not overlap.
 */
#include "engine/Synth.h"

#include "engine/FastMath.h"

#include <algorithm>
#include <cstring>

namespace tarnwick {

namespace {

struct LfoStart {
    unsigned state;
    float held;
    float driftTarget;
};
// Fixed starting points of the three engine-wide LFOs.
constexpr LfoStart kLfoStart[3] = {
    {0xFB90347Cu, 0.5238491f, 0.9653382f},
    {0xEB4F23BFu, 0.1064831f, 0.8383526f},
    {0x24483D9Cu, 0.1747788f, -0.7165455f},
};

} // namespace

Synth::Synth() = default;

Synth::~Synth() = default;  // members are destroyed in reverse order: voice 15 first

int Synth::voiceMode() const noexcept {
    const int m = globals.voiceMode;
    return (m == kMono || m == kLegato) ? m : kPoly;
}

// A result of -1 means no glide: Voice::noteOn starts at the target pitch when this is not above
// 0. It also covers the first note after a reset, when lastNote is still -1.
float Synth::glideFrom() const noexcept {
    return globals.glide > 0.001f ? lastNote : -1.0f;
}

void Synth::resetVoices() {
    sampleRate = clampSampleRate(sampleRate);
    pedalDown = false;
    globals.modWheel = 0.0f;
    globals.pressure = 0.0f;
    globals.pitchBend = 0.0f;
    globals.sustain = false;

    for (int i = 0; i < kVoices; ++i) voicePool[i].prepare(sampleRate, i);

    for (int k = 0; k < 3; ++k) {
        LFO& l = lfos[k];
        l.sampleRate = sampleRate;
        l.phase = 0.0f;
        l.fadeElapsed = 0.0f;
        l.driftValue = 0.0f;
        // Fixed states make the LFOs run the same way after each reset, so a render can be
        // repeated.
        l.rng.state = kLfoStart[k].state;
        l.held = kLfoStart[k].held;
        l.driftTarget = kLfoStart[k].driftTarget;
    }

    heldCount = 0;
    std::fill(std::begin(notePressure), std::end(notePressure), 0.0f);
    lastNote = -1.0f;
    lastVoiceMode = voiceMode();
    std::fill(std::begin(globalMod), std::end(globalMod), 0.0f);
}

// Leaves the sounding note alone; the pending flag makes the voice's fade head for 0. The age is
// taken now, at the key press, so release order follows the presses and not the later restarts.
// Calling this on a voice that is already pending replaces its waiting note.
void Synth::armPending(Voice& v, int note, float velocity, int channel) noexcept {
    v.pendingNote = note;
    v.pendingVelocity = velocity;
    v.pendingGlideFrom = glideFrom();
    v.pendingChannel = channel;
    v.pendingAge = Voice::nextAge();
    v.pendingPressure = 0.0f;
    v.pending = true;
    v.pendingReleased = false;
    v.pendingSustain = true;
}

void Synth::startVoice(Voice& v, int note, float velocity, int channel) noexcept {
    if (v.active)
        armPending(v, note, velocity, channel);  // fades out over 3 ms, restarts later
    else
        v.noteOn(globals, note, velocity, glideFrom(), channel);
}

// The limit counts sounding voices, not pool slots: with voices at 8 and 8 active the result is
// null although 8 slots are idle. A setting of 0 acts as 1, and 40 as 16.
Voice* Synth::findFree() noexcept {
    const int limit = globals.voices < 1 ? 1 : std::min(globals.voices, kVoices);
    int activeCount = 0;
    for (const Voice& v : voicePool)
        if (v.active) ++activeCount;
    if (activeCount >= limit) return nullptr;
    for (Voice& v : voicePool)
        if (!v.active) return &v;
    return nullptr;
}

Voice& Synth::steal() noexcept {
    // Quietest released voice first.
    Voice* best = nullptr;
    for (Voice& v : voicePool) {
        // A pending voice is passed over because taking it would discard the note it is waiting to
        // play.
        if (!v.active || v.gate || v.pending) continue;
        if (best == nullptr || v.envs[0].level < best->envs[0].level) best = &v;
    }
    if (best != nullptr) return *best;
    // Then the oldest note start.
    for (Voice& v : voicePool) {
        if (!v.active || v.pending) continue;
        if (best == nullptr || v.age < best->age) best = &v;
    }
    if (best != nullptr) return *best;
    // Reached when the active voices all have a restart waiting. If voice 0 is one of them, the
    // new note takes the place of its waiting one.
    return voicePool[0];
}

void Synth::noteOn(int note, float velocity, int channel) noexcept {
    if (note < 0 || note > 127) return;

    const int mode = voiceMode();
    if (mode != lastVoiceMode) {
        // Clears the old mode's notes first, because noteOff treats the sounding voices as started
        // in lastVoiceMode.
        allNotesOff();
        lastVoiceMode = mode;
    }
    notePressure[note] = 0.0f;

    for (int k = 0; k < 3; ++k) {
        const LfoParams& l = globals.lfo(k);
        // Only the shared LFOs restart here; those that are not mono are restarted per voice in
        // Voice::noteOn.
        if (l.mono && l.retrig) lfos[k].retrigger();
    }

    if (mode == kPoly) {
        Voice* reuse = nullptr;
        for (Voice& v : voicePool) {
            // Striking a note again while the pedal holds it reuses its voice, so repeats do not
            // pile up. Channel 0 matches a voice on any channel.
            if (v.active && v.sustained && v.note == note && (channel == 0 || v.channel == channel)) {
                reuse = &v;
                break;
            }
        }
        if (reuse != nullptr) {
            startVoice(*reuse, note, velocity, channel);
            // The old note is now only fading out. With the flag cleared, lifting the pedal does
            // not release it, and another strike of the note does not pick this voice again.
            if (pedalDown) reuse->sustained = false;
        } else {
            Voice* v = findFree();
            startVoice(v != nullptr ? *v : steal(), note, velocity, channel);
        }
    } else {
        // Read before the list changes, so pressing the only held note again still counts as
        // legato.
        const bool hadHeld = heldCount > 0;
        for (int i = 0; i < heldCount; ++i) {
            if (heldNotes[i].note == note) {
                // Removing the earlier entry keeps a note in the list once and moves it to the
                // top: 60, 64 and then 60 again gives 64, 60.
                std::copy(heldNotes + i + 1, heldNotes + heldCount, heldNotes + i);
                --heldCount;
                break;
            }
        }
        // A full list drops its oldest note, which keeps the write below inside the array.
        if (heldCount >= kHeldMax) {
            std::copy(heldNotes + 1, heldNotes + heldCount, heldNotes);
            --heldCount;
        }
        heldNotes[heldCount++] = HeldNote{note, velocity};

        Voice& v0 = voicePool[0];
        // Legato moves the pitch without restarting the envelopes, which needs a sounding voice.
        // While a restart is pending, changing the pitch would only affect the note being faded
        // out, so startVoice replaces the waiting note instead.
        if (mode == kLegato && hadHeld && v0.active && !v0.pending) {
            v0.changeNote(globals, note);
            v0.keyPressure = 0.0f;
        } else {
            startVoice(v0, note, velocity, 0);
        }
    }
    // Set last, because startVoice reads the previous note as the glide's start.
    lastNote = static_cast<float>(note);
}

void Synth::noteOffVoice(Voice& v, bool allowSustain) noexcept {
    if (allowSustain && pedalDown) {
        v.gate = false;
        v.sustained = true;
    } else {
        v.gate = false;
        // A voice the pedal already holds is left for sustain(false) to release.
        if (!v.sustained) v.release();
    }
}

void Synth::noteOff(int note, int channel, bool allowSustain) noexcept {
    // The sounding voices were all started in the mode of the last note-on
    // (a mode change takes effect at the next one), so a release follows
    // that mode, whatever the settings say now.
    if (lastVoiceMode == kPoly) {
        Voice* best = nullptr;
        bool bestPending = false;
        unsigned bestStamp = 0;
        for (Voice& v : voicePool) {
            if (v.active && v.gate && v.note == note && (channel == 0 || channel == v.channel)) {
                // The smallest stamp wins, so two presses of the same note are released in the
                // order they were made. A pending voice can match twice, by its fading note and by
                // its waiting one.
                if (best == nullptr || v.age < bestStamp) {
                    best = &v;
                    bestPending = false;
                    bestStamp = v.age;
                }
            }
            if (v.pending && !v.pendingReleased && v.pendingNote == note &&
                (channel == 0 || channel == v.pendingChannel)) {
                if (best == nullptr || v.pendingAge < bestStamp) {
                    best = &v;
                    bestPending = true;
                    bestStamp = v.pendingAge;
                }
            }
        }
        if (best == nullptr) return;
        if (bestPending) {
            // The waiting note has not started, so its release is only recorded; controlUpdate
            // applies it right after the start.
            best->pendingReleased = true;
            best->pendingSustain = allowSustain;
        } else {
            noteOffVoice(*best, allowSustain);
        }
        return;
    }

    if (heldCount == 0) return;
    // Taken before the removal, since only releasing the top note changes the sound. With 60 and
    // 64 held, letting go of 60 just shortens the list, while letting go of 64 returns to 60.
    const int top = heldNotes[heldCount - 1].note;
    for (int i = 0; i < heldCount; ++i) {
        if (heldNotes[i].note == note) {
            std::copy(heldNotes + i + 1, heldNotes + heldCount, heldNotes + i);
            --heldCount;
            break;
        }
    }
    Voice& v0 = voicePool[0];
    if (note != top || !v0.active) return;

    if (heldCount == 0) {
        if (v0.pending) {
            v0.pendingReleased = true;
            v0.pendingSustain = allowSustain;
        }
        // Runs for a pending voice too, so the fading note and the waiting one are both released.
        noteOffVoice(v0, allowSustain);
        return;
    }

    const HeldNote back = heldNotes[heldCount - 1];
    const float pressure = notePressure[back.note];
    if (lastVoiceMode == kLegato && !v0.pending) {
        v0.changeNote(globals, back.note);
        v0.keyPressure = pressure;
    } else {
        // MONO fades out and restarts with the velocity the earlier note was played at. In LEGATO
        // with a restart pending, this replaces the waiting note.
        armPending(v0, back.note, back.velocity, 0);
        if (v0.note == back.note) v0.keyPressure = pressure;
    }
    // Has to follow armPending, which sets the waiting pressure to 0.
    if (v0.pending && v0.pendingNote == back.note) v0.pendingPressure = pressure;
    lastNote = static_cast<float>(back.note);
}

void Synth::polyAftertouch(int note, float value) noexcept {
    if (note < 0 || note > 127) return;
    // Written as a negated test so that NaN becomes 0 as well.
    const float p = !(value > 0.0f) ? 0.0f : std::min(value, 1.0f);
    // Kept per note so that noteOff can restore the pressure when it falls back to a held note.
    notePressure[note] = p;
    for (Voice& v : voicePool) {
        if (v.active && v.note == note) v.keyPressure = p;
        if (v.pending && v.pendingNote == note) v.pendingPressure = p;
    }
}

void Synth::sustain(bool down) noexcept {
    pedalDown = down;
    // controlUpdate reads this copy when a waiting note was released before it started.
    globals.sustain = down;
    if (down) return;
    for (Voice& v : voicePool) {
        if (v.active && v.sustained && !v.gate) {
            v.sustained = false;
            v.release();
        }
    }
}

void Synth::allNotesOff() noexcept {
    for (Voice& v : voicePool) {
        if (!v.active) continue;
        v.sustained = false;
        if (v.pending) {
            // The waiting note still starts after the fade and is then released at once, unless
            // the pedal goes down again before that.
            v.pendingReleased = true;
            v.pendingSustain = true;
        }
        v.gate = false;
        v.release();
    }
    pedalDown = false;
    globals.sustain = false;
    heldCount = 0;
    std::fill(std::begin(notePressure), std::end(notePressure), 0.0f);
}

void Synth::hardKill() noexcept {
    for (Voice& v : voicePool) {
        for (Envelope& e : v.envs) {
            e.level = 0.0f;
            e.stage = 0;
        }
        v.active = false;
        v.gate = false;
        v.pending = false;
        // Voice::noteOn does not set the fade, so a voice stopped halfway through one would
        // otherwise begin its next note partly faded.
        v.fadeGain = 1.0f;
    }
    pedalDown = false;
    globals.sustain = false;
    heldCount = 0;
    std::fill(std::begin(notePressure), std::end(notePressure), 0.0f);
}

void Synth::controlUpdate(int n) noexcept {
    using namespace mod;

    // Pending restarts whose fade-out has finished.
    for (Voice& v : voicePool) {
        // The fade takes 3 ms, 144 samples at 48 kHz, so a note parked at full gain starts after
        // five blocks of 32.
        if (!v.pending || v.fadeGain > 0.0f) continue;
        const bool released = v.pendingReleased;
        const bool sustainAllowed = v.pendingSustain;
        const unsigned stamp = v.pendingAge;
        const float pressure = v.pendingPressure;
        v.noteOn(globals, v.pendingNote, v.pendingVelocity, v.pendingGlideFrom, v.pendingChannel);
        // noteOn has just given the voice a new age and zero pressure; the values from the key
        // press and later aftertouch are put back.
        v.age = stamp;
        v.keyPressure = pressure;
        if (released) {
            v.sustained = globals.sustain ? sustainAllowed : false;
            v.gate = false;
            if (!v.sustained) v.release();
        }
    }

    // Engine-wide sources.
    float src[kNumSources] = {};
    src[kSrcAftertouch] = globals.pressure;
    src[kSrcModWheel] = globals.modWheel;
    for (int k = 0; k < 4; ++k) src[kSrcMacro1 + k] = globals.macros[k];
    // The matrix routes follow the settings alone: made again only when the
    // settings differ from the last block's.
    const bool sameSettings = generation != 0 && std::memcmp(&globals, &generationGlobals, sizeof globals) == 0;
    // The comparison is by bytes, so 0.0 and -0.0 count as different, which costs a rebuild but
    // does not change the result.
    if (!sameSettings) {
        ModMatrix::routes(globals, true, globalRoutes);
        ModMatrix::routes(globals, false, voiceRoutes);
    }
    // The engine's LFOs; the output of one that is not mono, or that no
    // engine-wide route reads, is not computed (its state moves on the same).
    for (int k = 0; k < 3; ++k) {
        const LfoParams& l = globals.lfo(k);
        LFO& lfo = lfos[k];
        lfo.shape = std::clamp(l.shape, 0, 6);
        lfo.rateHz = l.rate;
        lfo.fadeSeconds = l.fade;
        const float out = lfo.tick(n, l.mono && (globalRoutes.sourcesRead >> (kSrcLfo1 + k) & 1u) != 0);
        src[kSrcLfo1 + k] = l.mono ? out : 0.0f;
    }

    std::fill(std::begin(globalMod), std::end(globalMod), 0.0f);
    ModMatrix::accumulate(globalRoutes, src, globalMod);

    // A new generation whenever the settings or the engine-wide modulation
    // differ from the last block's.
    if (!sameSettings || std::memcmp(globalMod, generationMod, sizeof globalMod) != 0) {
        // Copies the padding bytes too, which plain assignment need not do; otherwise unchanged
        // settings could compare as different in the next block.
        std::memcpy(static_cast<void*>(&generationGlobals), &globals, sizeof globals);
        std::memcpy(generationMod, globalMod, sizeof globalMod);
        // 0 stands for no generation: voices keep nothing under it and the test above takes it as
        // no earlier block, so the counter wraps to 1.
        if (++generation == 0) generation = 1;
    }

    // The voices' control passes step by step, all voices at each step:
    // one voice's chains of dependent operations overlap the next one's.
    Voice* active[kVoices];
    int count = 0;
    for (Voice& v : voicePool)
        if (v.active) active[count++] = &v;
    // The passes depend on this order: beginUpdate sets the LFO outputs and kept flag that
    // modulateAll reads, that prepares the exponents, and finishUpdate uses their results.
    for (int k = 0; k < count; ++k) active[k]->beginUpdate(globals, globalMod, n, voiceRoutes, generation);
    Voice::modulateAll(active, count, globals, globalMod, voiceRoutes);
    Voice::exponentialsAll(active, count, globals);
    for (int k = 0; k < count; ++k) active[k]->finishUpdate(globals);
}

// Voice::renderAdd of every active voice, with the filters of the voices
// taken two at a time (Filter::processPair), in each stage in voice order;
// each voice's samples are those of its own renderAdd.
static_assert(Synth::kControlBlock <= Voice::kMaxBlock, "a control block is one voice block");

void Synth::renderVoices(float* left, float* right, int n) noexcept {
    Voice* active[kVoices];
    int count = 0;
    for (Voice& v : voicePool) {
        if (!v.active) continue;
        v.renderSources(n);
        active[count++] = &v;
    }
    // Stage 0 is done for all voices before stage 1, matching the order in Voice::renderBlock.
    for (int stage = 0; stage < 2; ++stage) {
        Voice* waiting = nullptr;
        for (int k = 0; k < count; ++k) {
            Voice* v = active[k];
            Filter* f = v->stageFilter(stage);
            if (f == nullptr) continue;
            if (waiting == nullptr) {
                waiting = v;
                continue;
            }
            Filter::processPair(*waiting->stageFilter(stage), waiting->stageLeft(stage), waiting->stageRight(stage),
                                *f, v->stageLeft(stage), v->stageRight(stage), n);
            waiting = nullptr;
        }
        // An odd number of filters leaves one over: of three, the first two run as a pair and the
        // third alone.
        if (waiting != nullptr)
            waiting->stageFilter(stage)->processBlock(waiting->stageLeft(stage), waiting->stageRight(stage), n);
    }
    for (int k = 0; k < count; ++k) {
        active[k]->renderFinish(left, right, n);
        active[k]->settle();
    }
}

void Synth::render(float* left, float* right, int n) noexcept {
    if (n <= 0) return;
    // The last block may be shorter: 70 samples run as 32, 32 and 6.
    for (int offset = 0; offset < n; offset += kControlBlock) {
        const int block = std::min(kControlBlock, n - offset);
        controlUpdate(block);
        renderVoices(left + offset, right + offset, block);
    }
    const float gain = globals.masterGain;
    const fastmath::F4 g = fastmath::splat(gain);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        fastmath::storeu4(left + i, fastmath::loadu4(left + i) * g);
        fastmath::storeu4(right + i, fastmath::loadu4(right + i) * g);
    }
    // Handles what is left after the groups of four, such as the last 2 of 70 samples.
    for (; i < n; ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

} // namespace tarnwick
