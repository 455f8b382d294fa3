// sorvane_quality: measures the sounds of the bank through the instrument
// at their home macro positions, both peak limiters out of the path.
//
//   sorvane_quality [offered|all|INDEX...] [--no-phrase] [--draws N] [-j N]
//
// Prints one row per sound: bank index, name, category, the integrated
// loudness of the category's phrase (LUFS), its true peak (dBTP), the sample
// peak of an 8-note chord at velocity 100 (dBFS) and the largest DC of a
// single note relative to its RMS before the DC blocker (dB), the largest
// over N draws of start phases with --draws (default 1; the draw that gave
// it is printed after it). Then the
// medians and every sound outside the bounds: offered sounds within 3 dB of
// the offered median, every sound within 6 dB of the bank median (with
// `all`), note DC at most -40 dB, chord peak below full scale.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Bank.h"
#include "Driver.h"
#include "SoundQuality.h"

namespace {

using sorvane::quality::Measurement;

struct Result {
    Measurement m;
    int worstDraw = 0;
};

std::vector<Result> measureAll(const std::vector<int>& programs, const sorvane::quality::Parts& parts, int draws,
                               int threads) {
    std::vector<Result> out(programs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            tarnwick::headless::DenormalGuard noDenormals;
            auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
            std::vector<float> scratch;
            for (std::size_t k = next++; k < programs.size(); k = next++) {
                Result& r = out[k];
                r.m = sorvane::quality::measure(*inst, programs[k], parts, scratch);
                for (int d = 1; d < draws && parts.dc; ++d) {
                    sorvane::quality::Parts again{false, false, true, d};
                    const Measurement m = sorvane::quality::measure(*inst, programs[k], again, scratch);
                    r.m.finite = r.m.finite && m.finite;
                    for (int n = 0; n < sorvane::quality::kDcNoteCount; ++n) r.m.dc[n] = std::max(r.m.dc[n], m.dc[n]);
                    if (m.worstDc > r.m.worstDc) {
                        r.m.worstDc = m.worstDc;
                        r.worstDraw = d;
                    }
                }
            }
        });
    }
    for (std::thread& t : pool) t.join();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string scope = "offered";
    int threads = 4;
    int draws = 1;
    sorvane::quality::Parts parts;
    std::vector<int> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-j" || a == "--jobs") && i + 1 < argc) {
            threads = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if (a == "--draws" && i + 1 < argc) {
            draws = std::clamp(std::atoi(argv[++i]), 1, 1000);
        } else if (a == "--no-phrase") {
            parts.phrase = false;
        } else if (a == "offered" || a == "all") {
            scope = a;
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos && std::atoi(a.c_str()) < halvorin::kBankSize) {
            scope = "list";
            chosen.push_back(std::atoi(a.c_str()));
        } else {
            std::fputs("usage: sorvane_quality [offered|all|INDEX...] [--no-phrase] [--draws N] [-j N]\n", stderr);
            return 2;
        }
    }
    const auto& bank = halvorin::bank();
    std::vector<int> programs;
    if (scope == "list") {
        programs = chosen;
    } else if (scope == "all") {
        for (int i = 0; i < static_cast<int>(bank.size()); ++i) programs.push_back(i);
    } else {
        programs.assign(std::begin(halvorin::litePrograms), std::end(halvorin::litePrograms));
        std::sort(programs.begin(), programs.end());
    }
    const std::vector<Result> results = measureAll(programs, parts, draws, threads);
    std::vector<Measurement> m;
    for (const Result& r : results) m.push_back(r.m);

    std::vector<bool> offered(bank.size(), false);
    for (int p : halvorin::litePrograms) offered[static_cast<std::size_t>(p)] = true;
    std::vector<double> all, lite;
    for (std::size_t k = 0; k < programs.size(); ++k) {
        all.push_back(m[k].loudness);
        if (offered[static_cast<std::size_t>(programs[k])]) lite.push_back(m[k].loudness);
    }
    const double allMedian = sorvane::quality::median(all);
    const double liteMedian = sorvane::quality::median(lite);

    std::printf("%4s  %-26s %-9s %7s %7s %7s %7s\n", "#", "name", "category", "LUFS", "dBTP", "chord", "DC");
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const halvorin::Patch& p = bank[static_cast<std::size_t>(programs[k])];
        char drawText[16] = "";
        if (draws > 1) std::snprintf(drawText, sizeof drawText, " @%d", results[k].worstDraw);
        std::printf("%4d  %-26.26s %-9.9s %7.1f %7.1f %7.1f %7.1f%s%s%s\n", programs[k], p.name.c_str(), p.sound.c_str(),
                    m[k].loudness, m[k].truePeak, m[k].chordPeak, m[k].worstDc, drawText,
                    offered[static_cast<std::size_t>(programs[k])] ? "  offered" : "", m[k].finite ? "" : "  NOT FINITE");
    }
    std::printf("\nmedian loudness: offered %.2f LUFS", liteMedian);
    if (scope == "all") std::printf(", bank %.2f LUFS", allMedian);
    std::printf("\n");

    int outside = 0;
    const auto flag = [&outside, &bank](int program, const char* what, double value) {
        std::printf("outside: %4d %-26s %s %.1f\n", program, bank[static_cast<std::size_t>(program)].name.c_str(), what, value);
        ++outside;
    };
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const int p = programs[k];
        if (parts.phrase && offered[static_cast<std::size_t>(p)] && std::fabs(m[k].loudness - liteMedian) > 3.0)
            flag(p, "loudness from the offered median", m[k].loudness - liteMedian);
        if (parts.phrase && scope == "all" && std::fabs(m[k].loudness - allMedian) > 6.0)
            flag(p, "loudness from the bank median", m[k].loudness - allMedian);
        if (m[k].worstDc > -40.0) flag(p, "note DC", m[k].worstDc);
        if (m[k].chordPeak >= 0.0) flag(p, "chord peak", m[k].chordPeak);
        if (!m[k].finite) flag(p, "not finite", 0.0);
    }
    std::printf("%d findings\n", outside);
    return 0;
}
