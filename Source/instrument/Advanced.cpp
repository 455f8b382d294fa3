#include "instrument/Advanced.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/Headless.h"

namespace halvorin {
namespace advanced {

namespace {

constexpr const char* kEngines =
    "Classic|Evolve|Formant|Bells|Digital|Vox|Grit|Harmonix|FM 2-op|Sync|Reso|Fold|Reed|Tine|Pluck|"
    "Spectra|String|Modal|Air|Feedback";
constexpr const char* kOffOn = "Off|On";
constexpr const char* kModTypes = "Chorus|Ensemble|Flanger|Phaser";
constexpr const char* kDriveTypes = "Tape|Tube|Fold|Crush";
constexpr const char* kFilterTypes = "LP 12|LP 24|Band-pass|High-pass|Notch|Comb +|Comb \u2212|Formant";
constexpr const char* kReverbTypes = "Plate|Room|Hall";
constexpr const char* kEndings = "Quick|Natural";
constexpr const char* kLfoShapes = "Sine|Triangle|Saw up|Saw down|Square|S&H|Drift";
constexpr const char* kLfoSyncs =
    "Free|4 bars|2 bars|1 bar|1/2|1/4|1/4 triplet|1/8|1/8 triplet|1/16|1/16 triplet|1/32";
constexpr const char* kDelaySyncs =
    "Free|1/2|1/4 dotted|1/4|1/4 triplet|1/8 dotted|1/8|1/8 triplet|1/16|1/32";
constexpr const char* kArpRates = "1/4|1/4 triplet|1/8|1/8 triplet|1/16|1/16 triplet|1/32";

constexpr AdvancedSpec choice(const char* id, const char* label, const char* group, float last,
                              const char* list) {
    return {id, label, group, Choice, 0.0f, last, "", false, list, -1.0f};
}
constexpr AdvancedSpec travel(const char* id, const char* label, const char* group, float lo, float hi,
                              const char* unit, bool logarithmic = false) {
    return {id, label, group, Relative, lo, hi, unit, logarithmic, "", 0.0f};
}

} // namespace

const std::array<AdvancedSpec, kCount> specs = {{
    choice("adv_osc1_engine", "Osc 1 engine", "synthesis", 19, kEngines),
    travel("adv_osc1_morph", "Osc 1 morph", "synthesis", 0, 100, "%"),
    travel("adv_osc1_tune", "Osc 1 tune", "synthesis", -12, 12, "st"),
    travel("adv_osc1_level", "Osc 1 level", "synthesis", 0, 100, "%"),
    choice("adv_osc2_engine", "Osc 2 engine", "synthesis", 19, kEngines),
    travel("adv_osc2_morph", "Osc 2 morph", "synthesis", 0, 100, "%"),
    travel("adv_osc2_tune", "Osc 2 tune", "synthesis", -12, 12, "st"),
    travel("adv_osc2_level", "Osc 2 level", "synthesis", 0, 100, "%"),
    travel("adv_amp_attack", "Amp attack", "envelopes", 0.0005f, 10, "s", true),
    travel("adv_amp_decay", "Amp decay", "envelopes", 0.0005f, 10, "s", true),
    travel("adv_amp_sustain", "Amp sustain", "envelopes", 0, 100, "%"),
    travel("adv_amp_release", "Amp release", "envelopes", 0.0005f, 10, "s", true),
    travel("adv_lfo_rate", "LFO 1 rate", "motion", 0.01f, 64, "Hz", true),
    travel("adv_lfo_depth", "LFO depth", "motion", 0, 2, "x"),
    choice("adv_mod_on", "Modulation", "motion", 1, kOffOn),
    choice("adv_mod_type", "Mod type", "motion", 3, kModTypes),
    travel("adv_mod_rate", "Mod rate", "motion", 0, 100, "%"),
    travel("adv_mod_depth", "Mod depth", "motion", 0, 100, "%"),
    travel("adv_mod_mix", "Mod mix", "motion", 0, 100, "%"),
    choice("adv_drive_on", "Saturation", "texture", 1, kOffOn),
    choice("adv_drive_type", "Drive type", "texture", 3, kDriveTypes),
    travel("adv_drive_amount", "Drive", "texture", 0, 100, "%"),
    travel("adv_drive_mix", "Drive mix", "texture", 0, 100, "%"),
    choice("adv_filter1_on", "Filter 1", "color", 1, kOffOn),
    choice("adv_filter1_type", "Filter 1 type", "color", 7, kFilterTypes),
    travel("adv_filter1_cutoff", "Filter 1 cutoff", "color", 20, 20000, "Hz", true),
    travel("adv_filter1_res", "Filter 1 resonance", "color", 0, 100, "%"),
    choice("adv_filter2_on", "Filter 2", "color", 1, kOffOn),
    choice("adv_filter2_type", "Filter 2 type", "color", 7, kFilterTypes),
    travel("adv_filter2_cutoff", "Filter 2 cutoff", "color", 20, 20000, "Hz", true),
    travel("adv_filter2_res", "Filter 2 resonance", "color", 0, 100, "%"),
    choice("adv_delay_on", "Delay", "space", 1, kOffOn),
    travel("adv_delay_time", "Delay time", "space", 0.01f, 2, "s", true),
    travel("adv_delay_feedback", "Feedback", "space", 0, 100, "%"),
    travel("adv_delay_mix", "Delay mix", "space", 0, 100, "%"),
    choice("adv_reverb_on", "Reverb", "space", 1, kOffOn),
    choice("adv_reverb_type", "Reverb type", "space", 2, kReverbTypes),
    travel("adv_reverb_size", "Reverb size", "space", 0, 100, "%"),
    travel("adv_reverb_damp", "Damping", "space", 0, 100, "%"),
    travel("adv_reverb_mix", "Reverb mix", "space", 0, 100, "%"),
    {"adv_tail_mode", "Note ending", "performance", Absolute, 0, 1, "", false, kEndings, 1.0f},
    {"adv_gate_ms", "Quick release", "performance", Absolute, 20, 2000, "ms", true, "", 30.0f},
    travel("adv_amp_velocity", "Amp velocity", "envelopes", 0, 100, "%"),
    travel("adv_fenv_attack", "Filter attack", "envelopes", 0.0005f, 10, "s", true),
    travel("adv_fenv_decay", "Filter decay", "envelopes", 0.0005f, 10, "s", true),
    travel("adv_fenv_sustain", "Filter sustain", "envelopes", 0, 100, "%"),
    travel("adv_fenv_release", "Filter release", "envelopes", 0.0005f, 10, "s", true),
    travel("adv_fenv_velocity", "Filter velocity", "envelopes", 0, 100, "%"),
    travel("adv_filter1_env", "Filter 1 env amount", "envelopes", -100, 100, "%"),
    travel("adv_filter2_env", "Filter 2 env amount", "envelopes", -100, 100, "%"),
    travel("adv_osc1_unison", "Osc 1 unison", "synthesis", 1, 7, "voices"),
    travel("adv_osc1_detune", "Osc 1 detune", "synthesis", 0, 100, "cents"),
    travel("adv_osc1_width", "Osc 1 width", "synthesis", 0, 100, "%"),
    travel("adv_osc2_unison", "Osc 2 unison", "synthesis", 1, 7, "voices"),
    travel("adv_osc2_detune", "Osc 2 detune", "synthesis", 0, 100, "cents"),
    travel("adv_osc2_width", "Osc 2 width", "synthesis", 0, 100, "%"),
    travel("adv_sub_level", "Sub level", "texture", 0, 100, "%"),
    travel("adv_noise_level", "Noise level", "texture", 0, 100, "%"),
    travel("adv_noise_color", "Noise color", "texture", 0, 100, "%"),
    travel("adv_analog_drift", "Analog drift", "texture", 0, 100, "%"),
    choice("adv_lfo_shape", "LFO 1 shape", "motion", 6, kLfoShapes),
    choice("adv_lfo_sync", "LFO 1 sync", "motion", 11, kLfoSyncs),
    travel("adv_lfo2_rate", "LFO 2 rate", "motion", 0.01f, 64, "Hz", true),
    choice("adv_delay_sync", "Delay sync", "space", 9, kDelaySyncs),
    choice("adv_arp_on", "Arpeggiator", "motion", 1, kOffOn),
    choice("adv_arp_rate", "Arp rate", "motion", 6, kArpRates),
}};

Values defaults() noexcept {
    Values v{};
    for (std::size_t i = 0; i < kCount; ++i) v[i] = specs[i].defaultValue;
    return v;
}

float roundChoice(float x) noexcept {
    return std::trunc(x + std::copysign(0.49999997f, x));
}

float sanitize(std::size_t index, float value) noexcept {
    const AdvancedSpec& s = specs[index];
    if (!std::isfinite(value)) return s.defaultValue;
    switch (s.kind) {
    case Choice:
        return roundChoice(std::clamp(value, -1.0f, s.max));
    case Absolute: {
        const float v = std::clamp(value, s.min, s.max);
        return s.choices[0] != '\0' ? roundChoice(v) : v;
    }
    case Relative:
    default:
        if (std::fabs(value) < 0.000005f) return 0.0f;
        return std::clamp(value, -1.0f, 1.0f);
    }
}

namespace {

bool isLfo(int source) noexcept { return source >= 4 && source <= 6; }

// Sync and arpeggiator choices of a patch as stored in it; 0 (or the
// arpeggiator's default rate) without one.
float patchChoice(std::size_t index, const Patch* patch) noexcept {
    if (patch == nullptr) return index == kArpRate ? 4.0f : 0.0f;
    switch (index) {
    case kLfoSync: return static_cast<float>(patch->lfoSync[0]);
    case kDelaySync: return static_cast<float>(patch->delaySync);
    case kArpOn: return patch->arpOn ? 1.0f : 0.0f;
    default: return static_cast<float>(patch->arpRate);
    }
}

float flag(bool b) noexcept { return b ? 1.0f : 0.0f; }

} // namespace

float read(std::size_t index, const tarnwick::Globals& g, const tarnwick::FXRack::Params& p,
           const Patch* patch) noexcept {
    switch (index) {
    case 0: return static_cast<float>(g.oscA.engine);
    case 1: return g.oscA.morph * 100.0f;
    case 2: return 12.0f * static_cast<float>(g.oscA.octave) + g.oscA.coarse;
    case 3: return g.oscA.level * 100.0f;
    case 4: return static_cast<float>(g.oscB.engine);
    case 5: return g.oscB.morph * 100.0f;
    case 6: return 12.0f * static_cast<float>(g.oscB.octave) + g.oscB.coarse;
    case 7: return g.oscB.level * 100.0f;
    case 8: return g.env1.a;
    case 9: return g.env1.d;
    case 10: return g.env1.s * 100.0f;
    case 11: return g.env1.r;
    case 12: return g.lfo1.rate;
    case 13: return 1.0f;
    case 14: return flag(p.modOn);
    case 15: return static_cast<float>(p.modType);
    case 16: return p.modRate * 100.0f;
    case 17: return p.modDepth * 100.0f;
    case 18: return p.modMix * 100.0f;
    case 19: return flag(p.satOn);
    case 20: return static_cast<float>(p.satType);
    case 21: return p.satDrive * 100.0f;
    case 22: return p.satMix * 100.0f;
    case 23: return flag(g.filt1.on);
    case 24: return static_cast<float>(g.filt1.type);
    case 25: return g.filt1.cutoff;
    case 26: return g.filt1.res * 100.0f;
    case 27: return flag(g.filt2.on);
    case 28: return static_cast<float>(g.filt2.type);
    case 29: return g.filt2.cutoff;
    case 30: return g.filt2.res * 100.0f;
    case 31: return flag(p.dlyOn);
    case 32: return std::clamp(p.dlyTime, 0.01f, 2.0f);
    case 33: return std::clamp(p.dlyFb / 0.95f, 0.0f, 1.0f) * 100.0f;
    case 34: return p.dlyMix * 100.0f;
    case 35: return flag(p.revOn);
    case 36: return static_cast<float>(p.revType);
    case 37: return p.revSize * 100.0f;
    case 38: return p.revDamp * 100.0f;
    case 39: return p.revMix * 100.0f;
    case 40:
    case 41: return 0.0f;
    case 42: return g.env1.vel * 100.0f;
    case 43: return g.env2.a;
    case 44: return g.env2.d;
    case 45: return g.env2.s * 100.0f;
    case 46: return g.env2.r;
    case 47: return g.env2.vel * 100.0f;
    case 48: return g.filt1.env * 100.0f;
    case 49: return g.filt2.env * 100.0f;
    case 50: return static_cast<float>(g.oscA.unison);
    case 51: return g.oscA.detune;
    case 52: return g.oscA.width * 100.0f;
    case 53: return static_cast<float>(g.oscB.unison);
    case 54: return g.oscB.detune;
    case 55: return g.oscB.width * 100.0f;
    case 56: return g.subLevel * 100.0f;
    case 57: return g.noiseLevel * 100.0f;
    case 58: return g.noiseColor * 100.0f;
    case 59: return g.analog * 100.0f;
    case 60: return static_cast<float>(g.lfo1.shape);
    case 62: return g.lfo2.rate;
    case 61:
    case 63:
    case 64:
    case 65: return patchChoice(index, patch);
    default: return 0.0f;
    }
}

float resolve(std::size_t index, float base, float value) noexcept {
    const AdvancedSpec& s = specs[index];
    const float v = sanitize(index, value);
    if (s.kind == Choice) return v < 0.0f ? base : v;
    if (s.kind == Absolute) return v;

    const float t = std::fabs(v);
    if (index == kOsc1Tune || index == kOsc2Tune) {
        const float edge = v < 0.0f ? -48.0f : 48.0f;
        return roundChoice(std::clamp(base + t * (edge - base), -12.0f, 12.0f));
    }
    if (v == 0.0f) return base;
    const float b = std::clamp(base, s.min, s.max);
    const float edge = v < 0.0f ? s.min : s.max;
    float x = b;
    if (edge != b) {
        x = s.logarithmic ? std::exp(std::log(b) + t * (std::log(edge) - std::log(b))) : b + t * (edge - b);
    }
    if (index == kOsc1Unison || index == kOsc2Unison) x = roundChoice(x);
    return x;
}

namespace {

int whole(float e) noexcept { return static_cast<int>(e); }

void store(std::size_t index, float e, tarnwick::Globals& g, tarnwick::FXRack::Params& p) noexcept {
    switch (index) {
    case 0: g.oscA.engine = whole(e); break;
    case 1: g.oscA.morph = e * 0.01f; break;
    case 2: g.oscA.octave = 0; g.oscA.coarse = e; g.oscA.fine = 0.0f; break;
    case 3: g.oscA.level = e * 0.01f; break;
    case 4: g.oscB.engine = whole(e); break;
    case 5: g.oscB.morph = e * 0.01f; break;
    case 6: g.oscB.octave = 0; g.oscB.coarse = e; g.oscB.fine = 0.0f; break;
    case 7: g.oscB.level = e * 0.01f; break;
    case 8: g.env1.a = e; break;
    case 9: g.env1.d = e; break;
    case 10: g.env1.s = e * 0.01f; break;
    case 11: g.env1.r = e; break;
    case 12: g.lfo1.rate = e; break;
    case 13:
        for (int k = 0; k < 16; ++k)
            if (isLfo(g.mmSrc[k])) g.mmAmt[k] *= e;
        break;
    case 14: p.modOn = e > 0.5f; break;
    case 15: p.modType = whole(e); break;
    case 16: p.modRate = e * 0.01f; break;
    case 17: p.modDepth = e * 0.01f; break;
    case 18: p.modMix = e * 0.01f; break;
    case 19: p.satOn = e > 0.5f; break;
    case 20: p.satType = whole(e); break;
    case 21: p.satDrive = e * 0.01f; break;
    case 22: p.satMix = e * 0.01f; break;
    case 23: g.filt1.on = e > 0.5f; break;
    case 24: g.filt1.type = whole(e); break;
    case 25: g.filt1.cutoff = e; break;
    case 26: g.filt1.res = e * 0.01f; break;
    case 27: g.filt2.on = e > 0.5f; break;
    case 28: g.filt2.type = whole(e); break;
    case 29: g.filt2.cutoff = e; break;
    case 30: g.filt2.res = e * 0.01f; break;
    case 31: p.dlyOn = e > 0.5f; break;
    case 32: p.dlyTime = e; break;
    case 33: p.dlyFb = e * 0.01f * 0.95f; break;
    case 34: p.dlyMix = e * 0.01f; break;
    case 35: p.revOn = e > 0.5f; break;
    case 36: p.revType = whole(e); break;
    case 37: p.revSize = e * 0.01f; break;
    case 38: p.revDamp = e * 0.01f; break;
    case 39: p.revMix = e * 0.01f; break;
    case 42: g.env1.vel = e * 0.01f; break;
    case 43: g.env2.a = e; break;
    case 44: g.env2.d = e; break;
    case 45: g.env2.s = e * 0.01f; break;
    case 46: g.env2.r = e; break;
    case 47: g.env2.vel = e * 0.01f; break;
    case 48: g.filt1.env = e * 0.01f; break;
    case 49: g.filt2.env = e * 0.01f; break;
    case 50: g.oscA.unison = whole(e); break;
    case 51: g.oscA.detune = e; break;
    case 52: g.oscA.width = e * 0.01f; break;
    case 53: g.oscB.unison = whole(e); break;
    case 54: g.oscB.detune = e; break;
    case 55: g.oscB.width = e * 0.01f; break;
    case 56: g.subLevel = e * 0.01f; break;
    case 57: g.noiseLevel = e * 0.01f; break;
    case 58: g.noiseColor = e * 0.01f; break;
    case 59: g.analog = e * 0.01f; break;
    case 60: g.lfo1.shape = whole(e); break;
    case 62: g.lfo2.rate = e; break;
    default: break;  // note ending, sync and arpeggiator: handled by the instrument
    }
}

} // namespace

void apply(tarnwick::Globals& globals, tarnwick::FXRack::Params& params, const Values& values) noexcept {
    for (std::size_t i = 0; i < kCount; ++i) {
        const AdvancedSpec& s = specs[i];
        // The note-ending controls store nothing; the sync and arpeggiator
        // choices are the instrument's. A default value changes nothing.
        if (s.kind == Absolute || i == kLfoSync || i == kDelaySync || i == kArpOn || i == kArpRate) continue;
        if (values[i] == s.defaultValue) continue;
        const float e = sanitize(i, values[i]);
        if ((s.kind == Relative && e == 0.0f) || (s.kind == Choice && e < 0.0f)) continue;
        store(i, resolve(i, read(i, globals, params, nullptr), e), globals, params);
    }
}

namespace {

float cutoffUnderColor(const tarnwick::FilterParams& f, float factor) noexcept {
    if (f.type == 5 || f.type == 6) return f.cutoff;  // comb filters keep their tuning
    return std::clamp(f.cutoff * factor, 20.0f, 20000.0f);
}

float driveUnderTexture(float drive, float t) noexcept {
    const float k = t > 0.0f ? 0.22f : drive;
    return std::clamp(drive + k * t, 0.0f, 1.0f);
}

float morphUnderTexture(const tarnwick::OscParams& o, float t) noexcept {
    const float k = o.engine == 8 ? 0.16f : 0.09f;
    return std::clamp(o.morph + k * t, 0.0f, 1.0f);
}

} // namespace

void recipe(const Patch& patch, const std::array<float, 6>& macros, bool glide, double bpm,
            tarnwick::Globals& g, tarnwick::FXRack::Params& p) noexcept {
    g = patch.globals;
    p = patch.fx;

    g.glide = glide ? tarnwick::schema::glideTime(macros[4]) : 0.0f;

    for (int k = 0; k < 3; ++k) {
        const int s = std::clamp(patch.lfoSync[k], 0, 11);
        if (s != 0) g.lfo(k).rate = tarnwick::schema::lfoSyncRate(s, bpm);
    }

    const float m = macros[0] / 50.0f;
    for (int k = 0; k < 16; ++k)
        if (isLfo(g.mmSrc[k])) g.mmAmt[k] *= m;

    const float c = std::exp2(2.0f * (macros[2] - 50.0f) / 50.0f);
    const float t = (macros[1] - 50.0f) / 50.0f;
    g.filt1.cutoff = cutoffUnderColor(g.filt1, c);
    g.filt1.drive = driveUnderTexture(g.filt1.drive, t);
    g.filt2.cutoff = cutoffUnderColor(g.filt2, c);
    g.filt2.drive = driveUnderTexture(g.filt2.drive, t);
    g.oscA.morph = morphUnderTexture(g.oscA, t);
    g.oscB.morph = morphUnderTexture(g.oscB, t);

    p.modMix = std::clamp(patch.fx.modMix * m, 0.0f, 0.85f);

    const float s = macros[3] / 50.0f;
    p.dlyMix = std::clamp(patch.fx.dlyMix * s, 0.0f, 0.55f);
    p.revMix = std::clamp(patch.fx.revMix * s, 0.0f, 0.65f);
    if (!patch.fx.revOn && s > 1.0f) {
        p.revOn = true;
        p.revMix = (s - 1.0f) * 0.3f;
    }

    const int d = std::clamp(patch.delaySync, 0, 9);
    if (d != 0) p.dlyTime = tarnwick::schema::delaySyncTime(d, bpm);
}

namespace {

void writeNumber(std::ostream& out, float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    out.write(buf, r.ptr - buf);
}

void writeText(std::ostream& out, std::string_view s) {
    out << '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out << '\\';
        out << c;
    }
    out << '"';
}

constexpr const char* kKindNames[3] = {"relative", "choice", "absolute"};

} // namespace

void writeControlsScript(std::ostream& out) {
    out << "// Generated from the advanced control table in Source/Advanced.cpp; do not edit by hand.\n";
    out << "window.AdvancedDefinition = [\n";
    for (std::size_t i = 0; i < kCount; ++i) {
        const AdvancedSpec& s = specs[i];
        out << "  {\"id\":";
        writeText(out, s.id);
        out << ",\"label\":";
        writeText(out, s.label);
        out << ",\"group\":";
        writeText(out, s.group);
        out << ",\"kind\":";
        writeText(out, kKindNames[s.kind]);
        out << ",\"min\":";
        writeNumber(out, s.min);
        out << ",\"max\":";
        writeNumber(out, s.max);
        out << ",\"unit\":";
        writeText(out, s.unit);
        out << ",\"logarithmic\":" << (s.logarithmic ? "true" : "false");
        out << ",\"defaultValue\":";
        writeNumber(out, s.defaultValue);
        out << ",\"choices\":[";
        std::string_view rest = s.choices;
        bool first = true;
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            if (!first) out << ',';
            writeText(out, rest.substr(0, bar));
            first = false;
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        }
        out << "]}" << (i + 1 < kCount ? ",\n" : "\n");
    }
    out << "];\n";
}

} // namespace advanced
} // namespace halvorin
