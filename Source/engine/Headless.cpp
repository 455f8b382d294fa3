/*
 * Turns a flat map of float parameters, keyed by string identifiers, into the typed settings of
 * the engine and its effects. Data runs one way: a small reader looks each identifier up, reads it
 * as a number, switch, integer or list position, and the result is assigned to its field.
 * Identifiers of numbered groups come from a table built on first use, so their order there must
 * match the positions used when reading. Synced LFO rates and delay times are worked out from the
 * tempo on the way. The tempo and glide formulas are plain functions without state.
 */
#include "engine/Headless.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarnwick {
namespace schema {

const float kLfoSyncBeats[12] = {0.0f, 16.0f, 8.0f, 4.0f, 2.0f, 1.0f, 2.0f / 3.0f, 0.5f, 1.0f / 3.0f, 0.25f, 1.0f / 6.0f, 0.125f};
// Order follows the choice list, not length: 2/3 of a beat (entry 4) comes before 3/4 (entry 5).
// Sorting the values would give stored choices a different time.
const float kDlySyncBeats[10] = {0.0f, 2.0f, 1.5f, 1.0f, 2.0f / 3.0f, 0.75f, 0.5f, 1.0f / 3.0f, 0.25f, 0.125f};
const float kArpRateBeats[7] = {1.0f, 2.0f / 3.0f, 0.5f, 1.0f / 3.0f, 0.25f, 1.0f / 6.0f, 0.125f};

// Truncation comes before the limits: with count 3, 2.9 gives 2, 7 gives 2 and -0.5 gives 0. The
// count must be at least 1, since a count of 0 would give -1.
int choiceIndexOf(float v, int count) noexcept {
    const int i = truncToInt(v);
    if (i < 0) return 0;
    if (i > count - 1) return count - 1;
    return i;
}

// At 120 bpm, sync 4 means 2 beats per cycle: 120 / (60 x 2) = 1 Hz. The lower limit also keeps
// entry 0, a zero, out of the divisor.
float lfoSyncRate(int sync, double bpm) noexcept {
    if (sync < 1) sync = 1;
    if (sync > 11) sync = 11;
    return static_cast<float>(bpm / static_cast<double>(60.0f * kLfoSyncBeats[sync]));
}

// At 120 bpm a beat lasts 0.5 s, so sync 5 (0.75 beats) gives 0.375 s. The tempo must be above
// zero because it is the divisor.
float delaySyncTime(int sync, double bpm) noexcept {
    if (sync < 1) sync = 1;
    if (sync > 9) sync = 9;
    return static_cast<float>(static_cast<double>(kDlySyncBeats[sync]) * (60.0 / bpm));
}

// Equal steps of amount multiply the time by equal factors: 25 gives 0.005 x 400^0.25, about 22
// ms. The amount is not limited here, so values above 100 go past the longest glide.
float glideTime(float amount) noexcept {
    return static_cast<float>(kGlideShortest * std::pow(kGlideSpan, static_cast<double>(amount) / 100.0));
}

float glideAmount(float seconds) noexcept {
    constexpr auto shortest = static_cast<float>(kGlideShortest);
    // For 0.1 s the ratio is 20, and ln 20 / ln 400 is one half, giving 50. The clamp also turns
    // the minus infinity from a time of zero into 0.
    return std::clamp(100.0f * std::log(seconds / shortest) / kLogGlideSpan, 0.0f, 100.0f);
}

} // namespace schema

namespace headless {
namespace {

// Identifiers of the numbered families, formed once.
struct FamilyKeys {
    std::string osc[2][13], flt[2][7], env[3][5], lfo[3][6], mm[16][4], macro[4];
    FamilyKeys() {
        static const char* const oscIds[2] = {"a_", "b_"};
        // The position of each suffix is a contract with apply(), which reads by number: osc[k][3]
        // must stay the octave. Reordering a list without changing apply() would swap settings
        // silently.
        static const char* const oscSuffix[13] = {"engine", "morph", "ratio",  "octave", "coarse", "fine",  "level",
                                                  "pan",    "unison", "detune", "width", "blend", "retrig"};
        static const char* const fltIds[2] = {"f1_", "f2_"};
        static const char* const fltSuffix[7] = {"on", "type", "cutoff", "res", "drive", "env", "key"};
        static const char* const envSuffix[5] = {"a", "d", "s", "r", "vel"};
        static const char* const lfoSuffix[6] = {"shape", "rate", "sync", "fade", "mono", "retrig"};
        static const char* const mmSuffix[4] = {"src", "dst", "amt", "curve"};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 13; ++i) osc[k][i] = std::string(oscIds[k]) + oscSuffix[i];
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 7; ++i) flt[k][i] = std::string(fltIds[k]) + fltSuffix[i];
        for (int k = 0; k < 3; ++k) {
            // Indices count from 0 but identifiers from 1, so env[0][0] is "env1_a".
            for (int i = 0; i < 5; ++i) env[k][i] = "env" + std::to_string(k + 1) + "_" + envSuffix[i];
            for (int i = 0; i < 6; ++i) lfo[k][i] = "lfo" + std::to_string(k + 1) + "_" + lfoSuffix[i];
        }
        for (int k = 0; k < 16; ++k)
            for (int i = 0; i < 4; ++i) mm[k][i] = "mm" + std::to_string(k + 1) + "_" + mmSuffix[i];
        for (int k = 0; k < 4; ++k) macro[k] = "macro_" + std::to_string(k + 1);
    }
};

// The first call builds the strings, later ones only return the reference. Initialisation of a
// local static is thread-safe, so simultaneous first callers share one table.
const FamilyKeys& familyKeys() {
    // Allocated once, never destroyed: callers may outlive static destruction.
    static const FamilyKeys* const keys = new FamilyKeys;
    return *keys;
}

struct Reader {
    const ParamMap& m;
    float f(const std::string& id) const { return m.at(id); }
    // Exactly 0.5 reads as off.
    bool b(const std::string& id) const { return m.at(id) > 0.5f; }
    // Unlike c(), this sets no limits, so the range of an integer setting is whatever the map
    // holds.
    int i(const std::string& id) const { return truncToInt(m.at(id)); }
    // A choice, clamped into its list so it is always a valid index.
    int c(const std::string& id, const char* list) const {
        return schema::choiceIndexOf(m.at(id), schema::choiceCount(list));
    }
};

} // namespace

// Fields are written as they are read, so an exception for a missing identifier leaves the earlier
// ones already changed.
void apply(const ParamMap& map, Globals& g, FXRack::Params& fx, double bpm) {
    using namespace schema;
    const Reader r{map};

    // Decibels to linear gain: 0 dB gives 1, -20 dB gives 0.1.
    g.masterGain = std::pow(10.0f, r.f("master_gain") / 20.0f);
    g.voices = r.i("voices");
    g.voiceMode = r.c("voice_mode", kVoiceModes);
    g.glide = r.f("glide");
    g.analog = r.f("analog");
    g.mpeOn = r.b("mpe_on");

    const FamilyKeys& keys = familyKeys();
    for (int k = 0; k < 2; ++k) {
        const std::string* p = keys.osc[k];
        OscParams& o = g.osc(k);
        o.engine = r.c(p[0], kEngines);
        o.morph = r.f(p[1]);
        o.ratio = r.f(p[2]);
        o.octave = r.i(p[3]);
        o.coarse = r.f(p[4]);
        o.fine = r.f(p[5]);
        o.level = r.f(p[6]);
        o.pan = r.f(p[7]);
        o.unison = r.i(p[8]);
        o.detune = r.f(p[9]);
        o.width = r.f(p[10]);
        o.blend = r.f(p[11]);
        o.retrig = r.b(p[12]);
    }

    g.subLevel = r.f("sub_level");
    g.subWave = r.c("sub_wave", kSubWaves);
    // Stored one above the list position: the first choice becomes 1.
    g.subOct = r.c("sub_oct", kSubOcts) + 1;
    g.noiseLevel = r.f("noise_level");
    g.noiseColor = r.f("noise_color");
    g.ringLevel = r.f("ring_level");
    g.filterRouting = r.c("filter_routing", kRoutings);
    g.filterMix = r.f("filter_mix");

    for (int k = 0; k < 2; ++k) {
        const std::string* p = keys.flt[k];
        FilterParams& f = g.filter(k);
        f.on = r.b(p[0]);
        f.type = r.c(p[1], kFltTypes);
        f.cutoff = r.f(p[2]);
        f.res = r.f(p[3]);
        f.drive = r.f(p[4]);
        f.env = r.f(p[5]);
        f.key = r.f(p[6]);
    }

    for (int k = 0; k < 3; ++k) {
        const std::string* p = keys.env[k];
        EnvParams& e = g.env(k);
        e.a = r.f(p[0]);
        e.d = r.f(p[1]);
        e.s = r.f(p[2]);
        e.r = r.f(p[3]);
        e.vel = r.f(p[4]);
    }

    for (int k = 0; k < 3; ++k) {
        const std::string* p = keys.lfo[k];
        LfoParams& l = g.lfo(k);
        l.shape = r.c(p[0], kLfoShapes);
        // The sync choice is read ahead of the rate because it decides where the rate comes from.
        // Choice 0 takes the free rate; otherwise that parameter is not looked up at all.
        const int s = r.c(p[2], kLfoSyncs);
        l.rate = (s != 0) ? lfoSyncRate(s, bpm) : r.f(p[1]);
        l.fade = r.f(p[3]);
        l.mono = r.b(p[4]);
        l.retrig = r.b(p[5]);
    }

    for (int k = 0; k < 16; ++k) {
        const std::string* p = keys.mm[k];
        g.mmSrc[k] = r.c(p[0], kMMSrcs);
        g.mmDst[k] = r.c(p[1], kMMDsts);
        g.mmAmt[k] = r.f(p[2]);
        g.mmCurve[k] = r.c(p[3], kMMCurves);
    }

    for (int k = 0; k < 4; ++k) g.macros[k] = r.f(keys.macro[k]);

    fx.satOn = r.b("fx_sat_on");
    fx.satType = r.c("fx_sat_type", kSatTypes);
    fx.satDrive = r.f("fx_sat_drive");
    fx.satMix = r.f("fx_sat_mix");

    fx.modOn = r.b("fx_mod_on");
    fx.modType = r.c("fx_mod_type", kModTypes);
    fx.modRate = r.f("fx_mod_rate");
    fx.modDepth = r.f("fx_mod_depth");
    fx.modFb = r.f("fx_mod_fb");
    fx.modMix = r.f("fx_mod_mix");

    fx.eqOn = r.b("fx_eq_on");
    fx.eqLow = r.f("fx_eq_low");
    fx.eqMid = r.f("fx_eq_mid");
    fx.eqMidF = r.f("fx_eq_midf");
    fx.eqHigh = r.f("fx_eq_high");

    fx.compOn = r.b("fx_comp_on");
    fx.compAmt = r.f("fx_comp_amt");
    fx.compMix = r.f("fx_comp_mix");

    fx.dlyOn = r.b("fx_dly_on");
    const int d = r.c("fx_dly_sync", kDlySyncs);
    // Same rule as the LFO rate. The synced time has no upper limit here: 2 beats at 30 bpm give 4
    // s.
    fx.dlyTime = (d != 0) ? delaySyncTime(d, bpm) : r.f("fx_dly_time");
    fx.dlyFb = r.f("fx_dly_fb");
    fx.dlyPing = r.b("fx_dly_ping");
    fx.dlyHp = r.f("fx_dly_hp");
    fx.dlyLp = r.f("fx_dly_lp");
    fx.dlyMix = r.f("fx_dly_mix");

    fx.revOn = r.b("fx_rev_on");
    fx.revType = r.c("fx_rev_type", kRevTypes);
    fx.revSize = r.f("fx_rev_size");
    fx.revDamp = r.f("fx_rev_damp");
    fx.revPre = r.f("fx_rev_pre");
    fx.revMix = r.f("fx_rev_mix");
    fx.revShimmer = r.f("fx_rev_shimmer");
    fx.revShimPitch = r.c("fx_rev_shim_pitch", kShimPitch);

    fx.tapeOn = r.b("fx_tape_on");
    fx.tapeWow = r.f("fx_tape_wow");
    fx.tapeAge = r.f("fx_tape_age");
    fx.tapeMix = r.f("fx_tape_mix");

    fx.ottOn = r.b("fx_ott_on");
    fx.ottDepth = r.f("fx_ott_depth");
    fx.ottTime = r.f("fx_ott_time");
}

} // namespace headless
} // namespace tarnwick
