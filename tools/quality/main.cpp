// sorvane_quality: measures the sounds of the bank through the instrument
// at their home macro positions, both peak limiters out of the path.
//
//   sorvane_quality [offered|all|INDEX...] [--no-phrase] [--draws N] [-j N]
//
// Prints one row per sound: bank index, name, category, the integrated
// loudness of the category's phrase (LUFS) and its distance from the offered
// median, the same for the chord-then-melody phrase, the energy below 20 Hz
// relative to the whole after the DC blocker on each of the two phrases
// (dB), the category phrase's true peak (dBTP), the sample peak of an
// 8-note chord at velocity 100 (dBFS) and the largest DC of a single note
// relative to its RMS before the DC blocker (dB), the largest over N draws
// of start phases with --draws (default 1; the draw that gave it is printed
// after it). Then the medians and every sound outside the bounds: offered
// sounds within 3 dB of the offered median on each phrase and at most -40 dB
// below 20 Hz on the chord-then-melody phrase, every sound within 6 dB of the bank median (with `all`), note
// DC at most -40 dB, chord peak below full scale.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bank/Bank.h"
#include "common/Driver.h"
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

    std::vector<bool> isOffered(bank.size(), false);
    for (int p : halvorin::litePrograms) isOffered[static_cast<std::size_t>(p)] = true;
    std::vector<bool> offered;
    for (int p : programs) offered.push_back(isOffered[static_cast<std::size_t>(p)]);
    const sorvane::quality::Medians mid = sorvane::quality::medians(m, offered);

    std::printf("%4s  %-26s %-9s %7s %7s %7s %7s %7s %7s %7s %7s %7s\n", "#", "name", "category", "LUFS", "off", "melody",
                "off", "<20 Hz", "<20 Hz", "dBTP", "chord", "DC");
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const halvorin::Patch& p = bank[static_cast<std::size_t>(programs[k])];
        char drawText[16] = "";
        if (draws > 1) std::snprintf(drawText, sizeof drawText, " @%d", results[k].worstDraw);
        std::printf("%4d  %-26.26s %-9.9s %7.1f %+7.1f %7.1f %+7.1f %7.1f %7.1f %7.1f %7.1f %7.1f%s%s%s\n", programs[k],
                    p.name.c_str(), p.sound.c_str(), m[k].loudness, m[k].loudness - mid.offered[0], m[k].melodyLoudness,
                    m[k].melodyLoudness - mid.offered[1], m[k].sub20[0], m[k].sub20[1], m[k].truePeak, m[k].chordPeak, m[k].worstDc,
                    drawText, offered[k] ? "  offered" : "", m[k].finite ? "" : "  NOT FINITE");
    }
    std::printf("\nmedian loudness of the offered sounds: category phrase %.2f LUFS, chord-then-melody phrase %.2f LUFS",
                mid.offered[0], mid.offered[1]);
    if (scope == "all") std::printf("; bank, category phrase %.2f LUFS", mid.bank);
    std::printf("\n");

    const auto findings = sorvane::quality::judge(programs, m, offered, scope == "all", parts);
    for (const auto& f : findings)
        std::printf("outside: %4d %-26s %s %.1f\n", f.program, bank[static_cast<std::size_t>(f.program)].name.c_str(),
                    f.what.c_str(), f.value);
    std::printf("%zu findings\n", findings.size());
    return 0;
}
