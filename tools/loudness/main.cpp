// sorvane_loudness: measures the sounds of the bank through the instrument.
//
//   sorvane_loudness table [-j N] [-o FILE] [--save-sounds FILE] [--sounds FILE]
//       Plays every sound of the bank built without loudness corrections, at
//       its output gain before correction: a held chord with all four macros
//       at 50, the category's phrase and an 8-note chord at its home macros.
//       Rows go to every offered sound, to the five reference rows (kept as
//       they stand), to every sound whose peak comes within 0.1 dB of full scale,
//       then to the sounds outside their loudness window and the sounds
//       farthest from the target level: 48 older and 217 recipe rows, from
//       entry 5 on. A row's trim brings the level at 50 to -18.42 dB unless
//       the trim range (-10.42 to +9.44 dB), the chord's headroom or the
//       window of phrase loudness at the home macros (offered sounds around
//       the offered median on both the category phrase and the
//       chord-then-melody phrase, the others around the bank's on the
//       category phrase) holds it off; the
//       windows narrow step by step, and of the widths at which exactly 111
//       rows land on the target the one is kept that leaves the fewest
//       sounds outside the quality tests' bounds (less a margin), counted on
//       the loudness of the trimmed sounds as those tests measure it. Each row
//       holds the level with one macro at a time set to 0, 25, 50, 75 and 100
//       (the others at 50), within -31.50 to -6.66 dB. The table is checked
//       against these figures and written (default Source/bank/LoudnessTable.cpp)
//       only when it meets them. --save-sounds keeps the measurements of
//       the whole bank; --sounds reads them back instead of playing.
//
//   sorvane_loudness spread [-j N]
//       Plays the same chord on the offered sounds of the shipped bank at
//       their macro home positions and prints their levels and the spread.
//
// Both limiters are out of the path in every measurement.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bank/Bank.h"
#include "ChordLevel.h"
#include "common/Driver.h"
#include "instrument/Instrument.h"
#include "SoundQuality.h"

namespace {

// The level, in dB, that a row's trim brings its sound to with the macros at
// 50, and the bounds the table's values keep.
constexpr int kTarget = -1842;        // hundredths of a dB
constexpr int kTrimLow = -1042;
constexpr int kTrimHigh = 944;
constexpr int kProfileLow = -3150;
constexpr int kProfileHigh = -666;
constexpr int kFirstRow = 5;           // sounds below it keep their own level
constexpr int kOlderRows = 48;
constexpr int kRecipeRows = 217;
constexpr int kRowsOnTarget = 111;
constexpr float kCeiling = 0.95f;      // the output limiter's ceiling
// A sound needs a row to lower it when its peak at its own gain comes
// within this many dB of full scale (a row's trim itself keeps the peak
// under the ceiling).
constexpr double kFullScaleMargin = 0.1;
constexpr double kSeconds = 1.5;
constexpr float kBreakpoints[5] = {0.0f, 25.0f, 50.0f, 75.0f, 100.0f};
// Phrase loudness at the home macros: an offered sound stays within this
// many dB of the offered sounds' median, any other sound within the second
// figure of the bank's median (each bound with some room for the spread of
// a new measurement).
constexpr double kOfferedWindow = 2.5;
constexpr double kBankWindow = 5.0;
// The bounds the quality tests hold the phrase loudness to (offered sounds
// around the offered median, every sound around the bank's), and the margin
// inside them that the table's choice keeps, so that rounding and the shift
// of a median cannot push a sound out.
constexpr double kOfferedBound = 3.0;
constexpr double kBankBound = 6.0;
constexpr double kBoundMargin = 0.15;
// Rows of the table that are reference values rather than measurements of
// ours; they are carried over unchanged.
constexpr int kReferenceRows[] = {5, 36, 763, 942, 972};

// Runs job(index, instrument, scratch) for index 0..count-1 on `threads` threads.
void parallel(const std::vector<halvorin::Patch>& sounds, int count, int threads,
              const std::function<void(int, halvorin::Instrument&, std::vector<float>&)>& job) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            tarnwick::headless::DenormalGuard noDenormals;
            auto inst = std::make_unique<halvorin::Instrument>(sounds);
            std::vector<float> scratch;
            for (int i = next++; i < count; i = next++) job(i, *inst, scratch);
        });
    }
    for (std::thread& t : pool) t.join();
}

int hundredths(double db) { return static_cast<int>(std::lround(db * 100.0)); }

// What one sound measures at its own gain, before any loudness row.
struct Sound {
    int level50 = kProfileLow;   // held chord with every macro at 50, hundredths of a dB (clamped to the profile's bounds)
    double rawLevel50 = -200.0;  // the same, unclamped, in dB
    double headroom = 0.0;       // dB the sound may rise before its peak passes the ceiling
    double loudness = -200.0;    // phrase loudness at the home macros, LUFS
    std::vector<double> blocks;  // the phrase's gating blocks, for its loudness at other gains
    double melody = -200.0;      // loudness of the chord-then-melody phrase at the home macros, LUFS
    std::vector<double> melodyBlocks;
    bool offered = false;

    // The phrase loudness once a trim of `trim` hundredths of a dB applies,
    // as a measurement of the trimmed sound finds it.
    double loudnessAt(int trim) const {
        return trim == 0 ? loudness : sorvane::quality::loudnessAt(blocks, trim / 100.0);
    }
    // The same for the chord-then-melody phrase.
    double melodyAt(int trim) const {
        return trim == 0 ? melody : sorvane::quality::loudnessAt(melodyBlocks, trim / 100.0);
    }
};

// The medians of the phrase loudness: the offered sounds' on each phrase and
// the bank's on the category phrase.
struct Medians {
    double offered = 0.0;
    double melody = 0.0;
    double bank = 0.0;
};

// A sound's loudness window (LUFS): on the category phrase, and for an
// offered sound on the chord-then-melody phrase too.
struct Window {
    double low, high;
    bool melody = false;
    double melodyLow = 0.0, melodyHigh = 0.0;
};

// Why a row's trim is what it is.
enum class Reason { OnTarget, Range, Headroom, Quiet, Loud, Edge, Reference };

const char* reasonName(Reason r) {
    switch (r) {
        case Reason::OnTarget: return "on target";
        case Reason::Range: return "trim range";
        case Reason::Headroom: return "chord headroom";
        case Reason::Quiet: return "raised for its phrase loudness";
        case Reason::Loud: return "lowered for its phrase loudness";
        case Reason::Edge: return "held at the edge of its loudness window";
        case Reason::Reference: return "reference";
    }
    return "";
}

struct Trim {
    int value;  // hundredths of a dB
    Reason reason;
    bool conflict;  // the phrase loudness could not be brought into its window
};

// The trims (hundredths of a dB) that bring sound s's phrase loudness to
// `low` and to `high` (LUFS). The gates keep the loudness from following a
// trim exactly: start from the plain shift and step to the trims whose
// loudness is in the window.
template <typename At>
std::pair<int, int> phraseTrims(At at, double loudness, double low, double high) {
    int windowLow = static_cast<int>(std::ceil((low - loudness) * 100.0));
    int windowHigh = static_cast<int>(std::floor((high - loudness) * 100.0));
    for (int k = 0; k < 2000 && at(windowLow) < low; ++k) ++windowLow;
    for (int k = 0; k < 2000 && at(windowLow - 1) >= low; ++k) --windowLow;
    for (int k = 0; k < 2000 && at(windowHigh) > high; ++k) --windowHigh;
    for (int k = 0; k < 2000 && at(windowHigh + 1) <= high; ++k) ++windowHigh;
    return {windowLow, windowHigh};
}

// The trims that keep sound s inside its window: on the category phrase
// and, where the window has one, on the chord-then-melody phrase as well.
// When the two do not meet (a sound much louder on one phrase than on the
// other), the trim halfway between them, which leaves it as far outside
// the one window as the other.
std::pair<int, int> windowTrims(const Sound& s, const Window& w) {
    const auto category = phraseTrims([&s](int t) { return s.loudnessAt(t); }, s.loudness, w.low, w.high);
    if (!w.melody) return category;
    const auto melody = phraseTrims([&s](int t) { return s.melodyAt(t); }, s.melody, w.melodyLow, w.melodyHigh);
    const std::pair<int, int> both{std::max(category.first, melody.first), std::min(category.second, melody.second)};
    if (both.first <= both.second) return both;
    const int between = (std::min(category.second, melody.second) + std::max(category.first, melody.first)) / 2;
    return {between, between};
}

// The trim of a row for sound s: the one that brings the level at 50 to
// the target, held inside the trim range, under the chord's headroom, and
// inside the phrase loudness window where the target alone would leave the
// sound too quiet or too loud at its home macros.
Trim trimFor(const Sound& s, const Window& w) {
    const int want = kTarget - s.level50;
    const int headroom = static_cast<int>(std::floor(s.headroom * 100.0));
    const auto [windowLow, windowHigh] = windowTrims(s, w);
    Trim t{std::clamp(want, windowLow, std::max(windowLow, windowHigh)), Reason::OnTarget, false};
    t.reason = t.value > want ? Reason::Quiet : (t.value < want ? Reason::Loud : Reason::OnTarget);
    if (t.value > headroom && headroom < kTrimHigh) t = {headroom, Reason::Headroom, false};
    if (t.value > kTrimHigh) t = {kTrimHigh, Reason::Range, false};
    if (t.value < kTrimLow) t = {kTrimLow, Reason::Range, false};
    if (t.value == want) t.reason = Reason::OnTarget;
    t.conflict = t.value < windowLow || t.value > windowHigh;
    return t;
}

// The trim of a row that would land on the target but is held off it
// (the table holds only so many rows on the target): the sound goes only
// as far as the edge of its loudness window on the side it comes from.
Trim edgeTrimFor(const Sound& s, const Window& w, int onTarget) {
    const auto [windowLow, windowHigh] = windowTrims(s, w);
    const bool quiet = s.loudness < 0.5 * (w.low + w.high);
    int value = quiet ? windowLow : windowHigh;
    if (value == onTarget) value += quiet ? 1 : -1;
    return {value, Reason::Edge, false};
}

struct Row {
    int index = 0;
    int trim = 0;      // hundredths of a dB
    int profile[20] = {};
    Reason reason = Reason::OnTarget;
    bool conflict = false;
};

bool isReference(int index) {
    return std::find(std::begin(kReferenceRows), std::end(kReferenceRows), index) != std::end(kReferenceRows);
}

// The shipped row of a reference sound.
const halvorin::loudness::LoudnessEntry* referenceEntry(int index) {
    for (std::size_t k = 0; k < halvorin::loudness::entryCount; ++k)
        if (halvorin::loudness::entries[k].bankIndex == index) return &halvorin::loudness::entries[k];
    return nullptr;
}

// Whether the sound's peak at its own gain comes too near full scale.
bool tooLoud(const Sound& s) {
    return s.headroom < 20.0 * std::log10(static_cast<double>(kCeiling)) + kFullScaleMargin;
}

// Row choice for the given loudness windows: every offered sound, the
// reference rows, every sound whose peak comes near full scale at its own gain
// and every sound outside its loudness window; then, up to the table's
// sizes, the sounds farthest from the target level, taking exactly as many
// that land on the target as the table holds and otherwise ones a bound
// keeps off it. Returns false with a message when the counts cannot be met.
struct Choice {
    std::map<int, Trim> rows;
    std::string error;
};

Choice choose(const std::vector<Sound>& sounds, const Medians& mid, double narrowing) {
    Choice out;
    const int size = static_cast<int>(sounds.size());
    const double offeredMedian = mid.offered, bankMedian = mid.bank;
    const auto window = [&](int i) {
        const bool offered = sounds[static_cast<std::size_t>(i)].offered;
        const double w = narrowing * (offered ? kOfferedWindow : kBankWindow);
        const double m = offered ? offeredMedian : bankMedian;
        return Window{m - w, m + w, offered, mid.melody - w, mid.melody + w};
    };
    // Sounds whose row stops at the edge of their window instead of the
    // target.
    std::set<int> edge;
    const auto trimOf = [&](int i) {
        // A reference row keeps its trim, whatever the window asks.
        if (isReference(i)) {
            const auto* e = referenceEntry(i);
            if (e != nullptr) return Trim{hundredths(e->trimDb), Reason::Reference, false};
        }
        const Window w = window(i);
        const Sound& s = sounds[static_cast<std::size_t>(i)];
        const Trim t = trimFor(s, w);
        return edge.count(i) && t.reason == Reason::OnTarget ? edgeTrimFor(s, w, t.value) : t;
    };
    std::set<int> must;
    for (int i = kFirstRow; i < size; ++i) {
        const Sound& s = sounds[static_cast<std::size_t>(i)];
        if (s.offered || isReference(i) || tooLoud(s)) must.insert(i);
    }
    const auto onTarget = [&](int i) {
        if (isReference(i)) {
            const auto* e = referenceEntry(i);
            if (e != nullptr) return hundredths(e->trimDb) + hundredths(e->profile[2]) == kTarget;
        }
        return trimOf(i).reason == Reason::OnTarget;
    };
    int older = 0, recipes = 0, hits = 0;
    for (int i : must) {
        (i < halvorin::kPresetEntries ? older : recipes) += 1;
        hits += onTarget(i) ? 1 : 0;
    }
    if (older > kOlderRows || recipes > kRecipeRows) {
        out.error = "needed rows: " + std::to_string(older) + " older, " + std::to_string(recipes) + " recipe";
        return out;
    }
    // The other sounds in order of need: first those outside the quality
    // tests' bound (less the margin) that a row brings inside it, then those
    // outside their loudness window, farthest first, then those farthest
    // from the target level.
    std::vector<bool> needed(static_cast<std::size_t>(size), false);
    const auto farthest = [&](int from, int to) {
        std::vector<int> rest;
        std::vector<int> rank(static_cast<std::size_t>(to), 2);
        std::vector<double> outside(static_cast<std::size_t>(to)), away(static_cast<std::size_t>(to));
        for (int i = std::max(from, kFirstRow); i < to; ++i) {
            if (must.count(i)) continue;
            rest.push_back(i);
            const std::size_t k = static_cast<std::size_t>(i);
            const Sound& s = sounds[k];
            // Only sounds that are not offered come here: the bank's window.
            const Window w = window(i);
            const double lo = w.low, hi = w.high;
            const double m = s.offered ? offeredMedian : bankMedian;
            const double bound = (s.offered ? kOfferedBound : kBankBound) - kBoundMargin;
            const double beyond = std::fabs(s.loudness - m) - bound;
            outside[k] = std::max({0.0, lo - s.loudness, s.loudness - hi});
            away[k] = std::abs(s.level50 - kTarget);
            if (beyond > 0.0 && std::fabs(s.loudnessAt(trimOf(i).value) - m) <= bound) {
                rank[k] = 0;
                outside[k] = beyond;
            } else if (outside[k] > 0.0) {
                rank[k] = 1;
            }
            needed[k] = rank[k] < 2;
        }
        std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
            const std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
            if (rank[x] != rank[y]) return rank[x] < rank[y];
            return outside[x] != outside[y] ? outside[x] > outside[y] : away[x] > away[y];
        });
        return rest;
    };
    // Then, in that order, rows that land on the target and rows that a
    // bound keeps off it, in the numbers the table holds: the older sounds
    // first, then the recipes. Once the rows on the target are all given, a
    // sound in need whose row would land there stops at its window's edge.
    int wantHits = kRowsOnTarget - hits;
    int wantOff = (kOlderRows + kRecipeRows - older - recipes) - wantHits;
    const auto fill = [&](const std::vector<int>& order, int& have, int quota, bool strict) {
        for (int i : order) {
            if (have == quota) break;
            if (must.count(i)) continue;
            const bool hit = onTarget(i);
            if (hit && wantHits <= 0 && wantOff > 0 && needed[static_cast<std::size_t>(i)]) {
                edge.insert(i);
                must.insert(i);
                --wantOff;
                ++have;
                continue;
            }
            int& want = hit ? wantHits : wantOff;
            if (strict && want <= 0) continue;
            must.insert(i);
            --want;
            ++have;
        }
    };
    const std::vector<int> olderOrder = farthest(0, halvorin::kPresetEntries);
    fill(olderOrder, older, kOlderRows, true);
    fill(olderOrder, older, kOlderRows, false);
    fill(farthest(halvorin::kPresetEntries, size), recipes, kRecipeRows, true);
    if (older != kOlderRows || recipes != kRecipeRows || wantHits != 0 || wantOff != 0) {
        out.error = "rows on target short by " + std::to_string(wantHits) + ", rows held off it short by " +
                    std::to_string(wantOff) + ", older rows " + std::to_string(older) + ", recipe rows " + std::to_string(recipes);
        return out;
    }
    for (int i : must) out.rows[i] = trimOf(i);
    return out;
}

// Medians of the phrase loudness of the offered sounds (on both phrases)
// and of the whole bank once the rows' trims apply.
Medians medians(const std::vector<Sound>& sounds, const std::map<int, Trim>& rows) {
    std::vector<double> offered, melody, all;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto r = rows.find(static_cast<int>(i));
        const int trim = r == rows.end() ? 0 : r->second.value;
        const double l = sounds[i].loudnessAt(trim);
        all.push_back(l);
        if (!sounds[i].offered) continue;
        offered.push_back(l);
        melody.push_back(sounds[i].melodyAt(trim));
    }
    return {sorvane::quality::median(offered), sorvane::quality::median(melody), sorvane::quality::median(all)};
}

// The statistics the shipped table keeps; a list of what it misses.
std::vector<std::string> check(const std::vector<Row>& rows) {
    std::vector<std::string> faults;
    const auto fault = [&faults](const std::string& s) { faults.push_back(s); };
    int older = 0, hits = 0, trimLow = 100000, trimHigh = -100000, profileLow = 100000, profileHigh = -100000;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& r = rows[k];
        if (k > 0 && rows[k - 1].index >= r.index) fault("bank indices not strictly ascending at " + std::to_string(r.index));
        older += r.index < halvorin::kPresetEntries ? 1 : 0;
        hits += r.trim + r.profile[2] == kTarget ? 1 : 0;
        trimLow = std::min(trimLow, r.trim);
        trimHigh = std::max(trimHigh, r.trim);
        for (int v : r.profile) {
            profileLow = std::min(profileLow, v);
            profileHigh = std::max(profileHigh, v);
        }
    }
    if (rows.size() != static_cast<std::size_t>(kOlderRows + kRecipeRows)) fault("rows: " + std::to_string(rows.size()));
    if (older != kOlderRows) fault("older rows: " + std::to_string(older));
    if (rows.empty() || rows.front().index != kFirstRow || rows.back().index != halvorin::kBankSize - 1)
        fault("first or last bank index");
    if (hits != kRowsOnTarget) fault("rows on target: " + std::to_string(hits));
    if (trimLow != kTrimLow || trimHigh != kTrimHigh)
        fault("trims run from " + std::to_string(trimLow) + " to " + std::to_string(trimHigh) + " hundredths");
    if (profileLow != kProfileLow || profileHigh != kProfileHigh)
        fault("levels run from " + std::to_string(profileLow) + " to " + std::to_string(profileHigh) + " hundredths");
    for (int p : halvorin::litePrograms)
        if (std::none_of(rows.begin(), rows.end(), [p](const Row& r) { return r.index == p; }))
            fault("offered sound without a row: " + std::to_string(p));
    for (int ref : kReferenceRows) {
        const auto r = std::find_if(rows.begin(), rows.end(), [ref](const Row& row) { return row.index == ref; });
        const auto e = std::find_if(halvorin::loudness::entries, halvorin::loudness::entries + halvorin::loudness::entryCount,
                                    [ref](const auto& entry) { return entry.bankIndex == ref; });
        bool same = r != rows.end() && e != halvorin::loudness::entries + halvorin::loudness::entryCount &&
                    r->trim == hundredths(e->trimDb);
        for (int k = 0; same && k < 20; ++k) same = r->profile[k] == hundredths(e->profile[k]);
        if (!same) fault("reference row changed: " + std::to_string(ref));
    }
    return faults;
}

int table(int threads, const std::string& outPath, const std::string& dumpPath, const std::string& loadPath) {
    halvorin::BankSources sources = halvorin::shippedSources();
    sources.loudness = nullptr;
    sources.loudnessCount = 0;
    const std::vector<halvorin::Patch> raw = halvorin::buildBank(sources);
    const int size = static_cast<int>(raw.size());

    // Every sound at its own gain: the level at 50, the phrase loudness and
    // the peaks at its home macros.
    std::vector<Sound> sounds(static_cast<std::size_t>(size));
    for (int p : halvorin::litePrograms) sounds[static_cast<std::size_t>(p)].offered = true;
    if (!loadPath.empty()) {
        // Measurements saved by an earlier run, to try the row choice again
        // without playing every sound.
        std::ifstream in(loadPath);
        std::string header;
        std::getline(in, header);
        for (Sound& s : sounds) {
            int index = 0, offered = 0;
            std::string name;
            std::size_t blocks = 0, melodyBlocks = 0;
            in >> index >> s.rawLevel50 >> s.headroom >> s.loudness >> offered >> blocks;
            s.blocks.resize(std::min<std::size_t>(blocks, 1000));
            for (double& z : s.blocks) in >> z;
            in >> s.melody >> melodyBlocks;
            s.melodyBlocks.resize(std::min<std::size_t>(melodyBlocks, 1000));
            for (double& z : s.melodyBlocks) in >> z;
            std::getline(in, name);
            s.level50 = std::clamp(hundredths(s.rawLevel50), kProfileLow, kProfileHigh);
        }
        if (!in) {
            std::fprintf(stderr, "sorvane_loudness: cannot read %s\n", loadPath.c_str());
            return 1;
        }
    } else {
    parallel(raw, size, threads, [&](int i, halvorin::Instrument& inst, std::vector<float>& scratch) {
            Sound& s = sounds[static_cast<std::size_t>(i)];
            const auto level = sorvane::loudness::heldChordLevel(inst, i, {50, 50, 50, 50}, kSeconds, scratch);
            s.rawLevel50 = level.db;
            s.level50 = std::clamp(hundredths(level.db), kProfileLow, kProfileHigh);
            // The headroom also covers an 8-note chord at the sound's home
            // macros, the widest chord the sounds are held to.
            const auto home = sorvane::quality::measure(inst, i, {true, true, false}, scratch);
            s.loudness = home.loudness;
            s.blocks = home.blocks;
            s.melody = home.melodyLoudness;
            s.melodyBlocks = home.melodyBlocks;
            const double peak = std::max(20.0 * std::log10(std::max(level.peak, 1e-6f)), home.chordPeak);
            s.headroom = 20.0 * std::log10(kCeiling) - peak;
        });
    
    }
    if (!dumpPath.empty()) {
        std::ofstream dump(dumpPath);
        dump.precision(17);
        dump << "index\tlevel50\theadroom\tloudness\toffered\tblocks\tmelody\tmelody blocks\tname\n";
        for (int i = 0; i < size; ++i) {
            const Sound& s = sounds[static_cast<std::size_t>(i)];
            dump << i << '\t' << s.rawLevel50 << '\t' << s.headroom << '\t' << s.loudness << '\t' << s.offered << '\t'
                 << s.blocks.size();
            for (double z : s.blocks) dump << '\t' << z;
            dump << '\t' << s.melody << '\t' << s.melodyBlocks.size();
            for (double z : s.melodyBlocks) dump << '\t' << z;
            dump << '\t' << raw[static_cast<std::size_t>(i)].name << '\n';
        }
    }

    // A trimmed sound's loudness comes from the phrase's gating blocks; at
    // no trim they must give exactly what the measurement gave.
    for (int i = 0; i < size; ++i) {
        const Sound& s = sounds[static_cast<std::size_t>(i)];
        if (std::fabs(sorvane::quality::loudnessAt(s.blocks, 0.0) - s.loudness) > 1e-6 ||
            std::fabs(sorvane::quality::loudnessAt(s.melodyBlocks, 0.0) - s.melody) > 1e-6) {
            std::fprintf(stderr, "sorvane_loudness: the gating blocks of sound %d do not give its phrases' loudness\n", i);
            return 1;
        }
    }

    // Row choice and trims; the loudness windows follow the medians the
    // trims lead to, so both are settled together.
    // The windows narrow step by step from their widest: a narrower window
    // holds more rows off the target level and so frees rows on the target
    // for other sounds. Of the widths at which the table's counts can be
    // met, the one that leaves the fewest sounds outside their bounds (3 dB
    // from the offered median on either phrase, 6 dB from the bank's, each
    // less a margin) is
    // kept, the widest of equals. Sounds are counted as the quality tests
    // measure them: the loudness of the trimmed sound, the medians over the
    // trimmed sounds.
    const auto outsideCount = [&sounds](const std::map<int, Trim>& rows, const Medians& mid) {
        int n = 0;
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            const auto r = rows.find(static_cast<int>(i));
            const int trim = r == rows.end() ? 0 : r->second.value;
            const double l = sounds[i].loudnessAt(trim);
            // Every sound, offered or not, is held to the bank's bound too.
            const bool out = std::fabs(l - mid.bank) > kBankBound - kBoundMargin ||
                             (sounds[i].offered && (std::fabs(l - mid.offered) > kOfferedBound - kBoundMargin ||
                                                    std::fabs(sounds[i].melodyAt(trim) - mid.melody) > kOfferedBound - kBoundMargin));
            n += out ? 1 : 0;
        }
        return n;
    };
    Medians settledMedians;
    double narrowing = 1.0;
    Choice choice;
    int fewest = -1;
    for (double width = 1.0; width > 0.2; width -= 0.01) {
        Medians mid = medians(sounds, {});
        Choice c;
        for (int round = 0; round < 20; ++round) {
            c = choose(sounds, mid, width);
            if (!c.error.empty()) break;
            const Medians next = medians(sounds, c.rows);
            const bool settled = std::fabs(next.offered - mid.offered) < 0.005 && std::fabs(next.melody - mid.melody) < 0.005 &&
                                 std::fabs(next.bank - mid.bank) < 0.005;
            mid = next;
            if (settled) break;
        }
        if (!c.error.empty()) {
            if (fewest < 0) choice = c;
            continue;
        }
        const int outside = outsideCount(c.rows, mid);
        if (fewest < 0 || outside < fewest) {
            fewest = outside;
            choice = c;
            narrowing = width;
            settledMedians = mid;
        }
    }
    std::printf("loudness windows: offered sounds within %.2f dB of their median, others within %.2f dB of the bank's\n",
                narrowing * kOfferedWindow, narrowing * kBankWindow);
    if (!choice.error.empty()) {
        std::fprintf(stderr, "sorvane_loudness: %s\n", choice.error.c_str());
        return 1;
    }

    const std::vector<std::pair<int, Trim>> chosen(choice.rows.begin(), choice.rows.end());
    std::vector<Row> rows(chosen.size());
    parallel(raw, static_cast<int>(chosen.size()), threads, [&](int k, halvorin::Instrument& inst, std::vector<float>& scratch) {
        Row& row = rows[static_cast<std::size_t>(k)];
        row.index = chosen[static_cast<std::size_t>(k)].first;
        row.trim = chosen[static_cast<std::size_t>(k)].second.value;
        row.reason = chosen[static_cast<std::size_t>(k)].second.reason;
        row.conflict = chosen[static_cast<std::size_t>(k)].second.conflict;
        if (isReference(row.index)) return;
        const int level50 = sounds[static_cast<std::size_t>(row.index)].level50;
        for (int m = 0; m < 4; ++m) {
            for (int b = 0; b < 5; ++b) {
                int level = level50;
                if (b != 2) {
                    std::array<float, 4> macros{50, 50, 50, 50};
                    macros[static_cast<std::size_t>(m)] = kBreakpoints[b];
                    level = hundredths(sorvane::loudness::heldChordLevel(inst, row.index, macros, kSeconds, scratch).db);
                }
                row.profile[5 * m + b] = std::clamp(level, kProfileLow, kProfileHigh);
            }
        }
    });
    for (Row& row : rows) {
        if (!isReference(row.index)) continue;
        for (std::size_t k = 0; k < halvorin::loudness::entryCount; ++k) {
            const auto& e = halvorin::loudness::entries[k];
            if (e.bankIndex != row.index) continue;
            row.trim = hundredths(e.trimDb);
            for (int j = 0; j < 20; ++j) row.profile[j] = hundredths(e.profile[j]);
            row.reason = Reason::Reference;
        }
    }

    // What the rows do: each row's reason, and the sounds whose loudness
    // stays outside its window.
    std::map<int, Trim> applied;
    for (const Row& row : rows) applied[row.index] = {row.trim, row.reason, row.conflict};
    settledMedians = medians(sounds, applied);
    std::map<Reason, int> reasons;
    for (const Row& row : rows) ++reasons[row.trim + row.profile[2] == kTarget ? Reason::OnTarget : row.reason];
    std::printf("median phrase loudness with the rows: offered %.2f LUFS (chord-then-melody %.2f LUFS), bank %.2f LUFS\n",
                settledMedians.offered, settledMedians.melody, settledMedians.bank);
    for (const auto& [r, n] : reasons) std::printf("rows %s: %d\n", r == Reason::OnTarget ? "on target" : reasonName(r), n);
    for (int i = 0; i < size; ++i) {
        const Sound& s = sounds[static_cast<std::size_t>(i)];
        const auto a = applied.find(i);
        const int trim = a == applied.end() ? 0 : a->second.value;
        // The offered median on each phrase, then the bank's.
        struct Check {
            bool applies;
            double off, bound;
            const char* what;
        };
        const Check checks[] = {
            {s.offered, s.loudnessAt(trim) - settledMedians.offered, kOfferedBound, "offered median"},
            {s.offered, s.melodyAt(trim) - settledMedians.melody, kOfferedBound, "offered median, chord-then-melody phrase"},
            {true, s.loudnessAt(trim) - settledMedians.bank, kBankBound, "bank median"},
        };
        for (const Check& c : checks) {
            if (c.applies && std::fabs(c.off) > c.bound - kBoundMargin)
                std::printf("%s %4d %-26s %+.2f dB from the %s%s\n", std::fabs(c.off) > c.bound ? "outside:" : "near:   ", i,
                            raw[static_cast<std::size_t>(i)].name.c_str(), c.off, c.what,
                            a == applied.end() ? " (no row)" : (a->second.conflict ? " (held by its headroom or the trim range)" : ""));
        }
    }

    const std::vector<std::string> faults = check(rows);
    if (!faults.empty()) {
        for (const std::string& f : faults) std::fprintf(stderr, "sorvane_loudness: table fault: %s\n", f.c_str());
        std::fprintf(stderr, "sorvane_loudness: %s not written\n", outPath.c_str());
        return 1;
    }

    std::ofstream out(outPath, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "sorvane_loudness: cannot write %s\n", outPath.c_str());
        return 1;
    }
    out << "// Written by sorvane_loudness (tools/loudness); regenerate rather than edit.\n"
           "// Per-sound loudness corrections: the bank index, the output trim in dB,\n"
           "// then the level in dB of a held chord with motion, texture, color and\n"
           "// space in turn at 0, 25, 50, 75 and 100 (the other macros at 50).\n"
           "#include \"bank/Bank.h\"\n\nnamespace halvorin {\nnamespace loudness {\n\nconst LoudnessEntry entries[] = {\n";
    char buf[64];
    for (const Row& row : rows) {
        std::snprintf(buf, sizeof buf, "    {%d, %.2ff, {", row.index, row.trim / 100.0);
        out << buf;
        for (int k = 0; k < 20; ++k) {
            std::snprintf(buf, sizeof buf, "%s%.2ff", k == 0 ? "" : (k % 5 == 0 ? ",  " : ", "), row.profile[k] / 100.0);
            out << buf;
        }
        out << "}},\n";
    }
    out << "};\nconst std::size_t entryCount = sizeof(entries) / sizeof(entries[0]);\n\n"
           "} // namespace loudness\n} // namespace halvorin\n";
    std::printf("%zu rows written to %s\n", rows.size(), outPath.c_str());
    return out ? 0 : 1;
}

int spread(int threads) {
    const std::vector<halvorin::Patch>& patches = halvorin::bank();
    const std::vector<int> offered(std::begin(halvorin::litePrograms), std::end(halvorin::litePrograms));
    std::vector<double> level(offered.size());
    std::vector<float> peak(offered.size());
    parallel(patches, static_cast<int>(offered.size()), threads, [&](int k, halvorin::Instrument& inst, std::vector<float>& scratch) {
        const halvorin::Patch& p = patches[static_cast<std::size_t>(offered[static_cast<std::size_t>(k)])];
        const auto r = sorvane::loudness::heldChordLevel(inst, offered[static_cast<std::size_t>(k)],
                                                         {p.macros[0], p.macros[1], p.macros[2], p.macros[3]}, kSeconds, scratch);
        level[static_cast<std::size_t>(k)] = r.db;
        peak[static_cast<std::size_t>(k)] = r.peak;
    });
    std::vector<std::size_t> order(offered.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return level[a] < level[b]; });
    double mean = 0.0;
    for (double v : level) mean += v / static_cast<double>(level.size());
    double var = 0.0;
    for (double v : level) var += (v - mean) * (v - mean) / static_cast<double>(level.size());
    for (std::size_t k : order)
        std::printf("%4d %-28s %7.2f dB  peak %.3f\n", offered[k], patches[static_cast<std::size_t>(offered[k])].name.c_str(),
                    level[k], peak[k]);
    const std::size_t n = order.size();
    std::printf("offered sounds: %zu; level min %.2f dB, max %.2f dB, spread %.2f dB; mean %.2f dB, "
                "standard deviation %.2f dB; middle 80%% within %.2f dB; loudest peak %.3f\n",
                n, level[order.front()], level[order.back()], level[order.back()] - level[order.front()], mean,
                std::sqrt(var), level[order[n - 1 - n / 10]] - level[order[n / 10]],
                *std::max_element(peak.begin(), peak.end()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    int threads = 4;
    std::string outPath = "Source/bank/LoudnessTable.cpp";
    std::string dumpPath, loadPath;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-j" || a == "--jobs") && i + 1 < argc) {
            threads = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if (a == "--save-sounds" && i + 1 < argc) {
            dumpPath = argv[++i];
        } else if (a == "--sounds" && i + 1 < argc) {
            loadPath = argv[++i];
        } else if ((a == "-o" || a == "--out") && i + 1 < argc) {
            outPath = argv[++i];
        } else {
            mode.clear();
            break;
        }
    }
    try {
        if (mode == "table") return table(threads, outPath, dumpPath, loadPath);
        if (mode == "spread") return spread(threads);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sorvane_loudness: %s\n", e.what());
        return 1;
    }
    std::fputs("usage: sorvane_loudness table [-j N] [-o FILE] | spread [-j N]\n", stderr);
    return 2;
}
