#pragma once
#include "engine/Envelope.h"
#include "engine/Filter.h"
#include "engine/Modulation.h"
#include "engine/OscEngine.h"
#include "engine/Rng.h"
#include "engine/Settings.h"

namespace tarnwick {

// One voice: two oscillator engines, sub oscillator, noise and ring sources,
// two filters in one of three routings, three envelopes, three LFOs, analog
// drift, glide and an equal-power pan, plus the note-start bookkeeping (fade
// before a restart, age stamps) that the voice engine allocates with.
class Voice {
public:
    // Longest run renderAdd processes in one pass; longer calls are split.
    static constexpr int kMaxBlock = 32;

    Voice() = default;
    ~Voice() = default;

    void prepare(double rate, int index);
    void noteOn(const Globals& g, int newNote, float newVelocity, float glideFrom, int newChannel) noexcept;
    void changeNote(const Globals& g, int newNote) noexcept;
    // Control rate, before each block. routes are the per-voice matrix
    // pass's routes for g (ModMatrix::routes), made once for all voices;
    // LFO outputs no route reads may go uncomputed. Without them the voice
    // makes its own and computes every output. generation names g and
    // globalMod as they stand: the caller gives the same number only while
    // both stay the same bit for bit, and a new one otherwise (0: unknown).
    // Values that follow from them alone are then kept from the last update.
    void update(const Globals& g, const float* globalMod, int n, const ModRoutes* routes = nullptr,
                unsigned generation = 0) noexcept;
    // update() in four steps, so that the engine can take the control
    // passes of all its voices step by step and their long chains of
    // dependent operations overlap: beginUpdate (envelope settings, glide,
    // LFOs and drift), modulate (the matrix, up to the block's exponents),
    // exponentials, then finishUpdate. Each voice's results are those of its
    // own update().
    void beginUpdate(const Globals& g, const float* globalMod, int n, const ModRoutes& routes,
                     unsigned generation) noexcept;
    void modulate(const Globals& g, const float* globalMod, const ModRoutes& routes) noexcept;
    // modulate() of count voices (each past beginUpdate), the matrix of
    // several voices at once.
    static void modulateAll(Voice* const* voices, int count, const Globals& g, const float* globalMod,
                            const ModRoutes& routes) noexcept;
    void exponentials(const Globals& g) noexcept;
    // exponentials() of count voices, several at a time.
    static void exponentialsAll(Voice* const* voices, int count, const Globals& g) noexcept;
    void finishUpdate(const Globals& g) noexcept;
    void renderAdd(float* left, float* right, int n) noexcept;

    // renderAdd of one block of at most kMaxBlock samples in three steps,
    // so that the engine can run the filters of two voices at once:
    // renderSources fills the filter inputs, the filters of stage 0 and then
    // stage 1 process stageLeft/stageRight (stageFilter is null for a filter
    // that is off), and renderFinish adds the result into left and right.
    // settle() then ends a voice whose envelope has finished.
    void renderSources(int n) noexcept;
    Filter* stageFilter(int stage) noexcept {
        return stage == 0 ? (filter1On ? &filter1 : nullptr) : (filter2On ? &filter2 : nullptr);
    }
    float* stageLeft(int stage) noexcept { return filterIn[stage == 1 && routing != 0 ? 2 : 0]; }
    float* stageRight(int stage) noexcept { return filterIn[stage == 1 && routing != 0 ? 3 : 1]; }
    void renderFinish(float* left, float* right, int n) noexcept;
    void settle() noexcept {
        if (envs[0].stage == 0 && !pending) active = false;
    }
    // Enters release on every envelope that is not idle.
    void release() noexcept;
    // Current glide position in key units.
    float glidePosition() const noexcept;

    static unsigned nextAge() noexcept;

    double sampleRate = 48000.0;
    simd::Level level = simd::Level::Scalar;  // width of the wider steps, chosen in prepare()
    Rng rng;
    OscEngine oscA;
    OscEngine oscB;
    // Sub oscillator (reads the CLASSIC table of the shared wavetable set).
    double subRate = 48000.0;
    const float* subTable = nullptr;
    float subPhase = 0.0f;
    float subIncrement = 0.0f;
    float subFrame = 0.0f;
    float subLevel = 0.0f;
    int subMip = 0;
    // Noise.
    Rng noiseRng;
    float pink[3] = {};
    float noiseLevel = 0.0f;
    float noiseColor = 0.0f;

    Envelope envs[3];
    LFO lfos[3];
    Filter filter1;
    Filter filter2;
    Analog drift;

    int note = 60;
    int channel = 0;
    bool pending = false;
    bool pendingReleased = false;
    bool pendingSustain = true;
    float fadeGain = 1.0f;
    float fadeStep = 1.0f / (0.003f * 48000.0f);
    int pendingNote = 60;
    int pendingChannel = 0;
    float pendingVelocity = 1.0f;
    float pendingGlideFrom = -1.0f;
    float pendingPressure = 0.0f;
    float glideTarget = 60.0f;
    float glideStart = 60.0f;
    float glideElapsed = 0.0f;
    float glideTime = 0.0f;
    float velocity = 1.0f;
    float keyPressure = 0.0f;
    float randomValue = 0.0f;
    bool gate = false;
    bool sustained = false;
    bool active = false;
    unsigned age = 0;
    unsigned pendingAge = 0;
    int routing = 0;
    bool filter1On = false;
    bool filter2On = false;
    float filterMix = 0.5f;
    float ringLevel = 0.0f;
    float ampGain = 1.0f;
    float panLeft = 1.0f;
    float panRight = 1.0f;

private:
    // Filter inputs of the block: left and right of filter 1 and, in the
    // parallel routings, of filter 2; filter 2 of the serial routing works
    // on the first pair after filter 1.
    alignas(32) float filterIn[4][kMaxBlock] = {};
    // Caches of control-rate results whose inputs rarely change.
    float cutoffSetting[2] = {-1.0f, -1.0f};
    float cutoffLog[2] = {0.0f, 0.0f};
    float panPosition = 0.0f;
    // The modulation of the last update, and what it was made from: the
    // generation of the settings and engine-wide modulation, and the
    // velocity (0: nothing kept).
    alignas(16) float modValues[32] = {};
    ShapeMemo shapeMemo;
    unsigned keptGeneration = 0;
    float keptVelocity = 0.0f;
    // Envelope step factors 1 - (1 - coef)^j, j = 1..4, for the coefficient
    // each was made for (renderFinish).
    alignas(16) float aheadSteps[3][4] = {};
    float aheadCoef[3] = {-1.0f, -1.0f, -1.0f};
    // What passes from step to step of the update: the LFOs' outputs, the
    // block's exponents (then exponentials), whether the last update's
    // values are kept, and the generation to keep them under.
    float blockLfo[3] = {};
    alignas(32) double blockExp[5] = {};
    bool blockKept = false;
    unsigned blockGeneration = 0;

    void renderBlock(float* left, float* right, int n) noexcept;
    // Parts of modulate(): the matrix's sources (20 floats), the matrix sums
    // with the engine-wide modulation into modValues, and the block's
    // exponents from them.
    void matrixSources(const Globals& g, float* src) const noexcept;
    void foldModulation(const float* sums, const float* globalMod, const ModRoutes& routes) noexcept;
    void exponents(const Globals& g) noexcept;
};

} // namespace tarnwick
