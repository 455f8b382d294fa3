/*
 * Builds the table of parameter entries and answers questions about it: lookup by identifier,
 * range checks, and turning text into a value. A choice is one string of words split by '|', and
 * its value is the word's position counted from 0, held as a float like any other value. The table
 * is made at the first call of specs() and never changes afterwards, so pointers into it stay
 * good; find() and defaults() both read it. parseValue() does not look at the range, so a caller
 * that takes outside text follows it with accepts().
 */
#include "engine/Schema.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/Arp.h"
#include "engine/Filter.h"
#include "engine/Modulation.h"
#include "engine/OscEngine.h"
#include "engine/Synth.h"

namespace tarnwick {
namespace schema {

// In this and the lists below a word's position is its value, and the choice defaults in build()
// are such positions. Inserting or moving a word renumbers those after it; adding at the end
// leaves the earlier numbers alone.
constexpr const char* kVoiceModes = "POLY|MONO|LEGATO";
// CLASSIC is 0, FM 2-OP 8 and SPECTRA 15. The other wavetable words have no constant in OscEngine,
// so their order rests on this list alone.
constexpr const char* kEngines = "CLASSIC|EVOLVE|FORMANT|BELLS|DIGITAL|VOX|GRIT|HARMONIX|FM 2-OP|SYNC|RESO|FOLD|REED|TINE|PLUCK|SPECTRA|STRING|MODAL|AIR|FEEDBACK";
// No static_assert below covers this list, nor the routings, LFO shapes and syncs, matrix curves,
// arp rates, effect types or oversampling. Code that reads their numbers has to be changed
// together with the words.
constexpr const char* kSubWaves = "SINE|TRIANGLE|SQUARE";
constexpr const char* kSubOcts = "-1 OCT|-2 OCT";
constexpr const char* kRoutings = "SERIAL|PARALLEL|SPLIT";
constexpr const char* kFltTypes = "LP 12|LP 24|BP|HP|NOTCH|COMB+|COMB-|FORMANT";
constexpr const char* kLfoShapes = "SINE|TRI|SAW UP|SAW DN|SQUARE|S&H|DRIFT";
constexpr const char* kLfoSyncs = "HZ|4 BAR|2 BAR|1 BAR|1/2|1/4|1/4T|1/8|1/8T|1/16|1/16T|1/32";
// OFF stands first here and in the destinations, so the default 0 leaves a matrix slot
// unconnected.
constexpr const char* kMMSrcs = "OFF|ENV 1|ENV 2|ENV 3|LFO 1|LFO 2|LFO 3|VELOCITY|AFTERTOUCH|MOD WHEEL|KEYTRACK|RANDOM|GATE|MACRO 1|MACRO 2|MACRO 3|MACRO 4";
constexpr const char* kMMDsts = "OFF|PITCH|PITCH A|PITCH B|MORPH A|MORPH B|LEVEL A|LEVEL B|SUB LEVEL|NOISE LEVEL|CUTOFF 1|CUTOFF 2|RES 1|RES 2|PAN|RING|LFO 1 RATE|LFO 2 RATE|LFO 3 RATE|UNI DETUNE|DELAY MIX|REVERB MIX|DRIVE|RATIO A|RATIO B|WIDTH A|WIDTH B|FILTER MIX|MODFX DEPTH|MODFX RATE|REVERB SIZE";
constexpr const char* kMMCurves = "LIN|EXP|LOG|S";
constexpr const char* kArpModes = "UP|DOWN|UP-DOWN|RANDOM|AS PLAYED";
constexpr const char* kArpRates = "1/4|1/4T|1/8|1/8T|1/16|1/16T|1/32";
constexpr const char* kSatTypes = "TAPE|TUBE|FOLD|CRUSH";
constexpr const char* kModTypes = "CHORUS|ENSEMBLE|FLANGER|PHASER";
constexpr const char* kDlySyncs = "FREE|1/2|1/4D|1/4|1/4T|1/8D|1/8|1/8T|1/16|1/32";
constexpr const char* kRevTypes = "PLATE|ROOM|HALL";
// These words look like numbers but stand for positions: the text "-12" yields 2, not -12, because
// parseValue() tries words before numbers.
constexpr const char* kShimPitch = "+12|+7|-12";
constexpr const char* kOversampling = "1X|2X";

// The engine's own numbering of the choices, tied to the words here: a word
// moved, added or dropped without the engine following fails the build.
static_assert(wordIndex(kVoiceModes, "POLY") == Synth::kPoly && wordIndex(kVoiceModes, "MONO") == Synth::kMono &&
              wordIndex(kVoiceModes, "LEGATO") == Synth::kLegato && choiceCount(kVoiceModes) == 3);

// The count must be one more than the highest engine number, 19 + 1 = 20, so a word added after
// FEEDBACK fails here until the engine constants follow.
static_assert(wordIndex(kEngines, "CLASSIC") == OscEngine::kClassic &&
              wordIndex(kEngines, "FM 2-OP") == OscEngine::kFm2Op &&
              wordIndex(kEngines, "SPECTRA") == OscEngine::kSpectra &&
              wordIndex(kEngines, "STRING") == OscEngine::kString &&
              wordIndex(kEngines, "MODAL") == OscEngine::kModal && wordIndex(kEngines, "AIR") == OscEngine::kAir &&
              wordIndex(kEngines, "FEEDBACK") == OscEngine::kFeedback &&
              choiceCount(kEngines) == OscEngine::kFeedback + 1);

static_assert(wordIndex(kFltTypes, "LP 12") == Filter::kLp12 && wordIndex(kFltTypes, "LP 24") == Filter::kLp24 &&
              wordIndex(kFltTypes, "BP") == Filter::kBp && wordIndex(kFltTypes, "HP") == Filter::kHp &&
              wordIndex(kFltTypes, "NOTCH") == Filter::kNotch && wordIndex(kFltTypes, "COMB+") == Filter::kCombPlus &&
              wordIndex(kFltTypes, "COMB-") == Filter::kCombMinus &&
              wordIndex(kFltTypes, "FORMANT") == Filter::kFormant && choiceCount(kFltTypes) == Filter::kTypeCount);

// Every source word is tied to its constant, and the count catches a new word that has no term
// here yet.
static_assert(wordIndex(kMMSrcs, "OFF") == mod::kSrcOff && wordIndex(kMMSrcs, "ENV 1") == mod::kSrcEnv1 &&
              wordIndex(kMMSrcs, "ENV 2") == mod::kSrcEnv2 && wordIndex(kMMSrcs, "ENV 3") == mod::kSrcEnv3 &&
              wordIndex(kMMSrcs, "LFO 1") == mod::kSrcLfo1 && wordIndex(kMMSrcs, "LFO 2") == mod::kSrcLfo2 &&
              wordIndex(kMMSrcs, "LFO 3") == mod::kSrcLfo3 && wordIndex(kMMSrcs, "VELOCITY") == mod::kSrcVelocity &&
              wordIndex(kMMSrcs, "AFTERTOUCH") == mod::kSrcAftertouch &&
              wordIndex(kMMSrcs, "MOD WHEEL") == mod::kSrcModWheel &&
              wordIndex(kMMSrcs, "KEYTRACK") == mod::kSrcKeytrack && wordIndex(kMMSrcs, "RANDOM") == mod::kSrcRandom &&
              wordIndex(kMMSrcs, "GATE") == mod::kSrcGate && wordIndex(kMMSrcs, "MACRO 1") == mod::kSrcMacro1 &&
              wordIndex(kMMSrcs, "MACRO 2") == mod::kSrcMacro2 && wordIndex(kMMSrcs, "MACRO 3") == mod::kSrcMacro3 &&
              wordIndex(kMMSrcs, "MACRO 4") == mod::kSrcMacro4 && choiceCount(kMMSrcs) == mod::kNumSources);

// A new destination needs its word, its constant and a term here, with mod::kNumDestinations
// raised to match.
static_assert(wordIndex(kMMDsts, "OFF") == mod::kDstOff && wordIndex(kMMDsts, "PITCH") == mod::kDstPitch &&
              wordIndex(kMMDsts, "PITCH A") == mod::kDstPitchA && wordIndex(kMMDsts, "PITCH B") == mod::kDstPitchB &&
              wordIndex(kMMDsts, "MORPH A") == mod::kDstMorphA && wordIndex(kMMDsts, "MORPH B") == mod::kDstMorphB &&
              wordIndex(kMMDsts, "LEVEL A") == mod::kDstLevelA && wordIndex(kMMDsts, "LEVEL B") == mod::kDstLevelB &&
              wordIndex(kMMDsts, "SUB LEVEL") == mod::kDstSubLevel &&
              wordIndex(kMMDsts, "NOISE LEVEL") == mod::kDstNoiseLevel &&
              wordIndex(kMMDsts, "CUTOFF 1") == mod::kDstCutoff1 && wordIndex(kMMDsts, "CUTOFF 2") == mod::kDstCutoff2 &&
              wordIndex(kMMDsts, "RES 1") == mod::kDstRes1 && wordIndex(kMMDsts, "RES 2") == mod::kDstRes2 &&
              wordIndex(kMMDsts, "PAN") == mod::kDstPan && wordIndex(kMMDsts, "RING") == mod::kDstRing &&
              wordIndex(kMMDsts, "LFO 1 RATE") == mod::kDstLfo1Rate &&
              wordIndex(kMMDsts, "LFO 2 RATE") == mod::kDstLfo2Rate &&
              wordIndex(kMMDsts, "LFO 3 RATE") == mod::kDstLfo3Rate &&
              wordIndex(kMMDsts, "UNI DETUNE") == mod::kDstUniDetune &&
              wordIndex(kMMDsts, "DELAY MIX") == mod::kDstDelayMix &&
              wordIndex(kMMDsts, "REVERB MIX") == mod::kDstReverbMix && wordIndex(kMMDsts, "DRIVE") == mod::kDstDrive &&
              wordIndex(kMMDsts, "RATIO A") == mod::kDstRatioA && wordIndex(kMMDsts, "RATIO B") == mod::kDstRatioB &&
              wordIndex(kMMDsts, "WIDTH A") == mod::kDstWidthA && wordIndex(kMMDsts, "WIDTH B") == mod::kDstWidthB &&
              wordIndex(kMMDsts, "FILTER MIX") == mod::kDstFilterMix &&
              wordIndex(kMMDsts, "MODFX DEPTH") == mod::kDstModFxDepth &&
              wordIndex(kMMDsts, "MODFX RATE") == mod::kDstModFxRate &&
              wordIndex(kMMDsts, "REVERB SIZE") == mod::kDstReverbSize &&
              choiceCount(kMMDsts) == mod::kNumDestinations);

// AsPlayed has to remain the last mode, since the count is checked against it.
static_assert(wordIndex(kArpModes, "UP") == Arp::Up && wordIndex(kArpModes, "DOWN") == Arp::Down &&
              wordIndex(kArpModes, "UP-DOWN") == Arp::UpDown && wordIndex(kArpModes, "RANDOM") == Arp::Random &&
              wordIndex(kArpModes, "AS PLAYED") == Arp::AsPlayed && choiceCount(kArpModes) == Arp::AsPlayed + 1);

namespace {

// The skew is only stored; nothing in this file applies it, and accepts() ignores it.
Spec fl(std::string id, float lo, float hi, float def, float skew = 1.0f) {
    return Spec{std::move(id), kFloat, lo, hi, def, skew, nullptr};
}
// A switch is kept as 0 or 1 with that same range, so it passes through the numeric checks like a
// whole number.
Spec bo(std::string id, bool def) {
    return Spec{std::move(id), kBool, 0.0f, 1.0f, def ? 1.0f : 0.0f, 1.0f, nullptr};
}
// Minimum and maximum are both stored as 0, so the maximum of a choice entry must not be read as
// its top value; accepts() works that out from the word count. The entry keeps only the pointer to
// the list, which must therefore outlive the table, as the string literals above do.
Spec ch(std::string id, const char* list, int def) {
    return Spec{std::move(id), kChoice, 0.0f, 0.0f, static_cast<float>(def), 1.0f, list};
}
// Whole numbers are held as floats, which is exact for the small ranges used here; accepts() is
// what turns fractions away.
Spec in(std::string id, int lo, int hi, int def) {
    return Spec{std::move(id), kInt, static_cast<float>(lo), static_cast<float>(hi), static_cast<float>(def), 1.0f, nullptr};
}

// The order of the push_back calls is the schema order that specs() hands out. Identifiers should
// stay unique: find() returns the first entry of a name, while defaults() keeps the last.
std::vector<Spec> build() {
    std::vector<Spec> s;
    // 8 global, 26 oscillator, 8 mixer and routing, 14 filter, 15 envelope, 18 LFO, 64 matrix, 4
    // macro, 6 arp and 41 effect entries make 204. A stale number costs at most a reallocation or
    // some spare room.
    s.reserve(204);
    s.push_back(fl("master_gain", -24.0f, 12.0f, -9.0f));
    s.push_back(in("voices", 1, 16, 16));
    s.push_back(ch("voice_mode", kVoiceModes, 0));
    s.push_back(fl("glide", 0.0f, 2.0f, 0.0f, 0.4f));
    s.push_back(fl("pb_range", 0.0f, 24.0f, 2.0f));
    s.push_back(fl("analog", 0.0f, 1.0f, 0.32f));
    s.push_back(ch("oversampling", kOversampling, 0));
    s.push_back(bo("mpe_on", false));

    // Both oscillators get the same thirteen entries under their own prefix; only the level
    // default differs.
    for (const char* p : {"a_", "b_"}) {
        const std::string o = p;
        const bool a = (o == "a_");
        s.push_back(ch(o + "engine", kEngines, 0));
        s.push_back(fl(o + "morph", 0.0f, 1.0f, 2.0f / 7.0f));
        s.push_back(fl(o + "ratio", 0.25f, 16.0f, 1.0f, 0.4f));
        s.push_back(in(o + "octave", -3, 3, 0));
        s.push_back(in(o + "coarse", -12, 12, 0));
        s.push_back(fl(o + "fine", -100.0f, 100.0f, 0.0f));
        // Oscillator b starts at level 0, so by default only a is heard.
        s.push_back(fl(o + "level", 0.0f, 1.0f, a ? 0.75f : 0.0f));
        s.push_back(fl(o + "pan", -1.0f, 1.0f, 0.0f));
        // The top of 7 equals OscEngine::kMaxUnison, which sizes that class's per-sub-voice
        // arrays. Nothing ties the two at build time, so raise them together.
        s.push_back(in(o + "unison", 1, 7, 1));
        s.push_back(fl(o + "detune", 0.0f, 100.0f, 12.0f, 0.6f));
        s.push_back(fl(o + "width", 0.0f, 1.0f, 0.7f));
        s.push_back(fl(o + "blend", 0.0f, 1.0f, 0.8f));
        s.push_back(bo(o + "retrig", false));
    }

    s.push_back(fl("sub_level", 0.0f, 1.0f, 0.0f));
    s.push_back(ch("sub_wave", kSubWaves, 0));
    s.push_back(ch("sub_oct", kSubOcts, 0));
    s.push_back(fl("noise_level", 0.0f, 1.0f, 0.0f));
    s.push_back(fl("noise_color", 0.0f, 1.0f, 0.0f));
    s.push_back(fl("ring_level", 0.0f, 1.0f, 0.0f));
    s.push_back(ch("filter_routing", kRoutings, 0));
    s.push_back(fl("filter_mix", 0.0f, 1.0f, 0.5f));

    // The two filters share ranges but not defaults: the first is on at 9000, the second off at
    // 18000.
    for (const char* p : {"f1_", "f2_"}) {
        const std::string f = p;
        const bool first = (f == "f1_");
        s.push_back(bo(f + "on", first));
        // Default 1 is LP 24, the second word of the list.
        s.push_back(ch(f + "type", kFltTypes, 1));
        s.push_back(fl(f + "cutoff", 20.0f, 20000.0f, first ? 9000.0f : 18000.0f, 0.25f));
        s.push_back(fl(f + "res", 0.0f, 1.0f, first ? 0.08f : 0.0f));
        s.push_back(fl(f + "drive", 0.0f, 1.0f, 0.0f));
        s.push_back(fl(f + "env", -1.0f, 1.0f, 0.0f));
        s.push_back(fl(f + "key", 0.0f, 1.0f, 0.0f));
    }

    // Envelope 1 has its own decay and sustain defaults, 0.4 and 0.8; envelopes 2 and 3 take 0.5
    // for both.
    for (int n = 1; n <= 3; ++n) {
        const std::string e = "env" + std::to_string(n) + "_";
        // The lower bounds of attack, decay and release lie above 0, so an accepted time is never
        // zero.
        s.push_back(fl(e + "a", 0.0005f, 10.0f, 0.003f, 0.3f));
        s.push_back(fl(e + "d", 0.001f, 10.0f, n == 1 ? 0.4f : 0.5f, 0.3f));
        s.push_back(fl(e + "s", 0.0f, 1.0f, n == 1 ? 0.8f : 0.5f));
        s.push_back(fl(e + "r", 0.001f, 10.0f, 0.25f, 0.3f));
        s.push_back(fl(e + "vel", 0.0f, 1.0f, 0.0f));
    }

    for (int n = 1; n <= 3; ++n) {
        const std::string l = "lfo" + std::to_string(n) + "_";
        s.push_back(ch(l + "shape", kLfoShapes, 0));
        s.push_back(fl(l + "rate", 0.02f, 30.0f, 1.0f, 0.3f));
        // Default 0 is HZ, the one word in the list that is not a note or bar length.
        s.push_back(ch(l + "sync", kLfoSyncs, 0));
        s.push_back(fl(l + "fade", 0.0f, 5.0f, 0.0f));
        s.push_back(bo(l + "mono", false));
        s.push_back(bo(l + "retrig", true));
    }

    // Sixteen slots, mm1_ to mm16_, each starting with source and destination OFF and amount 0.
    for (int n = 1; n <= 16; ++n) {
        const std::string m = "mm" + std::to_string(n) + "_";
        s.push_back(ch(m + "src", kMMSrcs, 0));
        s.push_back(ch(m + "dst", kMMDsts, 0));
        s.push_back(fl(m + "amt", -1.0f, 1.0f, 0.0f));
        s.push_back(ch(m + "curve", kMMCurves, 0));
    }

    for (int n = 1; n <= 4; ++n)
        s.push_back(fl("macro_" + std::to_string(n), 0.0f, 1.0f, 0.0f));

    s.push_back(bo("arp_on", false));
    s.push_back(ch("arp_mode", kArpModes, 0));
    // Default 4 is 1/16, counting 1/4, 1/4T, 1/8, 1/8T from 0.
    s.push_back(ch("arp_rate", kArpRates, 4));
    s.push_back(in("arp_oct", 1, 4, 1));
    s.push_back(fl("arp_gate", 0.05f, 1.0f, 0.7f));
    s.push_back(bo("arp_hold", false));

    s.push_back(bo("fx_sat_on", false));
    s.push_back(ch("fx_sat_type", kSatTypes, 0));
    s.push_back(fl("fx_sat_drive", 0.0f, 1.0f, 0.3f));
    s.push_back(fl("fx_sat_mix", 0.0f, 1.0f, 1.0f));
    s.push_back(bo("fx_mod_on", false));
    s.push_back(ch("fx_mod_type", kModTypes, 0));
    s.push_back(fl("fx_mod_rate", 0.0f, 1.0f, 0.35f));
    s.push_back(fl("fx_mod_depth", 0.0f, 1.0f, 0.5f));
    s.push_back(fl("fx_mod_fb", 0.0f, 1.0f, 0.0f));
    s.push_back(fl("fx_mod_mix", 0.0f, 1.0f, 0.5f));
    s.push_back(bo("fx_eq_on", false));
    s.push_back(fl("fx_eq_low", -12.0f, 12.0f, 0.0f));
    s.push_back(fl("fx_eq_mid", -12.0f, 12.0f, 0.0f));
    s.push_back(fl("fx_eq_midf", 200.0f, 5000.0f, 1000.0f, 0.4f));
    s.push_back(fl("fx_eq_high", -12.0f, 12.0f, 0.0f));
    s.push_back(bo("fx_comp_on", false));
    s.push_back(fl("fx_comp_amt", 0.0f, 1.0f, 0.3f));
    s.push_back(fl("fx_comp_mix", 0.0f, 1.0f, 1.0f));
    s.push_back(bo("fx_dly_on", false));
    // Default 3 is 1/4, after FREE, 1/2 and 1/4D.
    s.push_back(ch("fx_dly_sync", kDlySyncs, 3));
    s.push_back(fl("fx_dly_time", 0.01f, 2.0f, 0.375f, 0.4f));
    // The range stops at 0.95, so an accepted feedback setting stays below 1.
    s.push_back(fl("fx_dly_fb", 0.0f, 0.95f, 0.35f));
    s.push_back(bo("fx_dly_ping", true));
    s.push_back(fl("fx_dly_hp", 20.0f, 2000.0f, 120.0f, 0.4f));
    s.push_back(fl("fx_dly_lp", 500.0f, 20000.0f, 8000.0f, 0.4f));
    s.push_back(fl("fx_dly_mix", 0.0f, 1.0f, 0.25f));
    // The reverb is the one effect section whose on switch defaults to true.
    s.push_back(bo("fx_rev_on", true));
    s.push_back(ch("fx_rev_type", kRevTypes, 0));
    s.push_back(fl("fx_rev_size", 0.0f, 1.0f, 0.45f));
    s.push_back(fl("fx_rev_damp", 0.0f, 1.0f, 0.4f));
    s.push_back(fl("fx_rev_pre", 0.0f, 200.0f, 10.0f));
    s.push_back(fl("fx_rev_mix", 0.0f, 1.0f, 0.15f));
    s.push_back(fl("fx_rev_shimmer", 0.0f, 1.0f, 0.0f));
    s.push_back(ch("fx_rev_shim_pitch", kShimPitch, 0));
    s.push_back(bo("fx_tape_on", false));
    s.push_back(fl("fx_tape_wow", 0.0f, 1.0f, 0.3f));
    s.push_back(fl("fx_tape_age", 0.0f, 1.0f, 0.4f));
    s.push_back(fl("fx_tape_mix", 0.0f, 1.0f, 1.0f));
    s.push_back(bo("fx_ott_on", false));
    s.push_back(fl("fx_ott_depth", 0.0f, 1.0f, 0.5f));
    s.push_back(fl("fx_ott_time", 0.0f, 1.0f, 0.5f));
    return s;
}

} // namespace

// The first call builds the table and allocates; later calls only return it. Initialisation of a
// local static is thread-safe, so concurrent first callers wait for a single build.
const std::vector<Spec>& specs() {
    // Allocated once, never destroyed: callers may outlive static destruction.
    static const std::vector<Spec>* const table = new std::vector<Spec>(build());
    return *table;
}

// A linear search with exact, case-sensitive comparison; an unknown identifier gives null. The
// pointer goes into the permanent table, so callers may keep it and must not delete it.
const Spec* find(const std::string& id) {
    for (const Spec& s : specs())
        if (s.id == id) return &s;
    return nullptr;
}

bool accepts(const Spec& s, float v) noexcept {
    // The top of a choice is its last position: the eight filter types give 7.
    const float hi = s.kind == kChoice ? static_cast<float>(choiceCount(s.choices) - 1) : s.max;
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused; "v
    // < min || v > hi" would let it through.
    if (!(v >= s.min && v <= hi)) return false;
    // Kinds other than float must be whole: 2.5 truncates to 2 and is refused. The range test has
    // to come first, because converting a float beyond the int range is undefined.
    return s.kind == kFloat || v == static_cast<float>(static_cast<int>(v));
}

// A list with n bars gives n + 1 words, so an empty string gives one empty word, while a null list
// gives none.
std::vector<std::string> choiceWords(const char* list) {
    std::vector<std::string> words;
    if (list == nullptr) return words;
    std::string cur;
    for (const char* p = list; *p != '\0'; ++p) {
        if (*p == '|') { words.push_back(cur); cur.clear(); }
        else cur.push_back(*p);
    }
    // The last word has no bar after it: for "1X|2X" the loop stores 1X, and 2X is added here.
    words.push_back(cur);
    return words;
}

// Entries that are not choices carry a null list, which is answered here with -1 and not passed
// on.
int choiceIndex(const char* list, const std::string& word) {
    return list == nullptr ? -1 : wordIndex(list, word);
}

namespace {
std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// Tries the word as given, then in capitals, then in capitals with underscores as spaces. "lp_24"
// fails as it stands and as LP_24, then matches LP 24 and gives 1. Entries without a list give -1.
int matchChoice(const Spec& entry, const std::string& word) {
    if (entry.choices == nullptr) return -1;
    if (const int i = choiceIndex(entry.choices, word); i >= 0) return i;
    std::string spaced = word;
    for (char& c : spaced)
        if (c == '_') c = ' ';
    for (const std::string& w : {word, spaced})
        if (const int i = choiceIndex(entry.choices, upper(w)); i >= 0) return i;
    return -1;
}

// Returns whether the text could be read, and leaves value untouched when it could not. True does
// not mean the value is in range: "99" for an entry ending at 16 still yields 99.
bool parseValue(const Spec& entry, const std::string& text, float& value) {
    // The entry's own words come first: some lists spell numbers ("+12", "-12").
    if (const int i = matchChoice(entry, text); i >= 0) {
        value = static_cast<float>(i);
        return true;
    }
    // Both tests make up for strtod: it skips leading white space, and for an empty text it would
    // stop at the terminator and pass as 0.
    if (!text.empty() && !std::isspace(static_cast<unsigned char>(text[0]))) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // The number must use up the whole text, so "0.5x" is not taken as 0.5.
        if (end != nullptr && *end == '\0') {
            // Beyond the float range a number becomes an infinity, which no range accepts.
            value = v > FLT_MAX ? std::numeric_limits<float>::infinity()
                  : v < -FLT_MAX ? -std::numeric_limits<float>::infinity()
                                 : static_cast<float>(v);
            return true;
        }
    }
    // Switch words come last, so a list with its own OFF has already answered by position. The
    // entry's kind is not looked at: "on" gives 1 for a float entry as well.
    const std::string t = upper(text);
    if (t == "ON" || t == "TRUE" || t == "YES") { value = 1.0f; return true; }
    if (t == "OFF" || t == "FALSE" || t == "NO") { value = 0.0f; return true; }
    return false;
}

} // namespace schema

namespace headless {

ParamMap defaults() {
    // The schema's entries in identifier order, worked out once (allocated
    // once, never destroyed: callers may outlive static destruction), so
    // that each goes in at the map's end without a search. The bank builds
    // this map for every recipe. Of entries with one identifier the last
    // counts, as assignment in schema order gives.
    static const std::vector<const schema::Spec*>* const ordered = [] {
        // The pointers refer to entries of the specs() table, which is never resized or freed, so
        // they stay valid as long as this list.
        auto* list = new std::vector<const schema::Spec*>;
        for (const auto& s : schema::specs()) list->push_back(&s);
        // The sort must be stable: entries with equal identifiers then stay in schema order, and
        // the last of each run is the one that counts.
        std::stable_sort(list->begin(), list->end(),
                         [](const schema::Spec* a, const schema::Spec* b) { return a->id < b->id; });
        std::vector<const schema::Spec*> unique;
        // An entry is kept when the next one has another identifier, that is, at the end of its
        // run. The size test comes first so that the final entry does not look past the end.
        for (std::size_t i = 0; i < list->size(); ++i)
            if (i + 1 == list->size() || (*list)[i + 1]->id != (*list)[i]->id) unique.push_back((*list)[i]);
        list->swap(unique);
        return list;
    }();
    ParamMap m;
    // The hint only saves time: an entry out of order would still land in its right place, after a
    // search.
    for (const schema::Spec* s : *ordered) m.emplace_hint(m.end(), s->id, s->def);
    return m;
}

// Starts from the full set of defaults, so a preset needs to name only what differs and the result
// still holds every schema identifier.
ParamMap presetValues(const Preset& preset) {
    ParamMap m = defaults();
    // Values go in as they are, without find() or accepts(); an identifier the schema does not
    // know becomes an additional map entry.
    for (const auto& [id, value] : preset.values)
        m[id] = value;
    return m;
}

} // namespace headless
} // namespace tarnwick
