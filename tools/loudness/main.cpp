// sorvane_loudness: measures the sounds of the bank through the instrument.
//
//   sorvane_loudness table [-j N] [-o FILE]
//       Plays a held chord on every sound of the bank built without loudness
//       corrections, at its output gain before correction and with all four
//       macros at 50. Every sound this edition offers gets a row, and so do
//       the sounds farthest from the target level, up to 48 older and 217
//       recipe rows. Each row holds the level with one macro at a time set to
//       0, 25, 50, 75 and 100 (the others at 50) and the trim that brings the
//       level at 50 to the target, or less where the chord's peak would
//       otherwise pass the limiter's ceiling (for this chord and for an
//       8-note chord at the sound's home macros); sounds whose peak passes it
//       at their own gain get a row too. The five reference rows of the table are
//       kept as they stand. Writes the table's source (default
//       Source/LoudnessTable.cpp).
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
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Bank.h"
#include "ChordLevel.h"
#include "Driver.h"
#include "Instrument.h"
#include "SoundQuality.h"

namespace {

constexpr double kTarget = -18.42;
constexpr float kCeiling = 0.95f;  // the output limiter's ceiling
constexpr double kSeconds = 1.5;
constexpr float kBreakpoints[5] = {0.0f, 25.0f, 50.0f, 75.0f, 100.0f};
constexpr int kOlderRows = 48;
constexpr int kRecipeRows = 217;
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

double round2(double v) { return std::round(v * 100.0) / 100.0; }

struct Row {
    int index;
    double trim;
    double profile[20];
};

int table(int threads, const std::string& outPath) {
    halvorin::BankSources sources = halvorin::shippedSources();
    sources.loudness = nullptr;
    sources.loudnessCount = 0;
    const std::vector<halvorin::Patch> raw = halvorin::buildBank(sources);
    const int size = static_cast<int>(raw.size());

    // Level of every sound with the macros at 50.
    std::vector<double> neutral(static_cast<std::size_t>(size));
    std::vector<float> peak(static_cast<std::size_t>(size));
    parallel(raw, size, threads, [&](int i, halvorin::Instrument& inst, std::vector<float>& scratch) {
        const auto level = sorvane::loudness::heldChordLevel(inst, i, {50, 50, 50, 50}, kSeconds, scratch);
        neutral[static_cast<std::size_t>(i)] = level.db;
        // The headroom also covers an 8-note chord at the sound's home
        // macros, the widest chord the sounds are held to.
        const auto wide = sorvane::quality::measure(inst, i, {false, true, false}, scratch);
        peak[static_cast<std::size_t>(i)] = std::max(level.peak, static_cast<float>(std::pow(10.0, wide.chordPeak / 20.0)));
    });

    // Which sounds get a row.
    std::set<int> chosen(std::begin(halvorin::litePrograms), std::end(halvorin::litePrograms));
    std::vector<const halvorin::loudness::LoudnessEntry*> reference;
    for (std::size_t k = 0; k < halvorin::loudness::entryCount; ++k) {
        const auto& e = halvorin::loudness::entries[k];
        if (std::find(std::begin(kReferenceRows), std::end(kReferenceRows), e.bankIndex) != std::end(kReferenceRows)) {
            chosen.insert(e.bankIndex);
            reference.push_back(&e);
        }
    }
    // Sounds that reach the limiter's ceiling at their own gain need a row
    // that takes them back under it.
    for (int i = 0; i < size; ++i)
        if (peak[static_cast<std::size_t>(i)] > kCeiling) chosen.insert(i);
    const auto fill = [&](int from, int to, int wanted) {
        int have = 0;
        for (int i : chosen) have += (i >= from && i < to) ? 1 : 0;
        std::vector<int> rest;
        for (int i = from; i < to; ++i)
            if (!chosen.count(i)) rest.push_back(i);
        std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
            return std::fabs(neutral[static_cast<std::size_t>(a)] - kTarget) > std::fabs(neutral[static_cast<std::size_t>(b)] - kTarget);
        });
        for (int k = 0; k < wanted - have && k < static_cast<int>(rest.size()); ++k) chosen.insert(rest[static_cast<std::size_t>(k)]);
    };
    fill(0, halvorin::kPresetEntries, kOlderRows);
    fill(halvorin::kPresetEntries, size, kRecipeRows);

    const std::vector<int> rows(chosen.begin(), chosen.end());
    std::vector<Row> measured(rows.size());
    parallel(raw, static_cast<int>(rows.size()), threads, [&](int k, halvorin::Instrument& inst, std::vector<float>& scratch) {
        Row& row = measured[static_cast<std::size_t>(k)];
        row.index = rows[static_cast<std::size_t>(k)];
        const double level50 = neutral[static_cast<std::size_t>(row.index)];
        for (int m = 0; m < 4; ++m) {
            for (int b = 0; b < 5; ++b) {
                double db = level50;
                if (b != 2) {
                    std::array<float, 4> macros{50, 50, 50, 50};
                    macros[static_cast<std::size_t>(m)] = kBreakpoints[b];
                    db = sorvane::loudness::heldChordLevel(inst, row.index, macros, kSeconds, scratch).db;
                }
                row.profile[5 * m + b] = round2(std::max(db, -99.99));
            }
        }
        // The trim reaches the target level unless that would take the
        // chord's peak over the limiter's ceiling.
        const double headroom = 20.0 * std::log10(kCeiling / std::max(peak[static_cast<std::size_t>(row.index)], 1e-6f));
        row.trim = round2(std::clamp(std::min(kTarget - row.profile[2], headroom), -40.0, 40.0));
    });
    for (const auto* e : reference) {
        for (Row& row : measured) {
            if (row.index != e->bankIndex) continue;
            row.trim = e->trimDb;
            for (int k = 0; k < 20; ++k) row.profile[k] = e->profile[k];
        }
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
           "#include \"Bank.h\"\n\nnamespace halvorin {\nnamespace loudness {\n\nconst LoudnessEntry entries[] = {\n";
    char buf[64];
    for (const Row& row : measured) {
        std::snprintf(buf, sizeof buf, "    {%d, %.2ff, {", row.index, row.trim);
        out << buf;
        for (int k = 0; k < 20; ++k) {
            std::snprintf(buf, sizeof buf, "%s%.2ff", k == 0 ? "" : (k % 5 == 0 ? ",  " : ", "), row.profile[k]);
            out << buf;
        }
        out << "}},\n";
    }
    out << "};\nconst std::size_t entryCount = sizeof(entries) / sizeof(entries[0]);\n\n"
           "} // namespace loudness\n} // namespace halvorin\n";
    std::printf("%zu rows written to %s\n", measured.size(), outPath.c_str());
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
    std::string outPath = "Source/LoudnessTable.cpp";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-j" || a == "--jobs") && i + 1 < argc) {
            threads = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if ((a == "-o" || a == "--out") && i + 1 < argc) {
            outPath = argv[++i];
        } else {
            mode.clear();
            break;
        }
    }
    try {
        if (mode == "table") return table(threads, outPath);
        if (mode == "spread") return spread(threads);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sorvane_loudness: %s\n", e.what());
        return 1;
    }
    std::fputs("usage: sorvane_loudness table [-j N] [-o FILE] | spread [-j N]\n", stderr);
    return 2;
}
