// Instance time and memory of the plug-in, one measurement per process:
//
//   sorvane_instance_bench bank              first bank() call, and the
//                                            resident memory after it
//   sorvane_instance_bench bare [N]          N processor instances made and
//                                            prepared in this process
//   sorvane_instance_bench bundle PATH [N]   N instances loaded from the VST3
//                                            bundle at PATH and prepared, as a
//                                            host does
//
// Prints one line of JSON: milliseconds for each instance (the first in the
// process builds the bank and the wavetables) and the process's resident
// memory in MiB after each. The bundle is measured by a program of its own,
// sorvane_bundle_instance_bench, built on the host's framework modules (the
// plug-in's shared code carries no hosting, and one program cannot hold both).
// Run it in fresh processes, pinned to one core,
// several times; bench/instance/compare.sh does that for two builds side by
// side and prints medians.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#if SORVANE_INSTANCE_BUNDLE
#include "PluginHost.h"
#else
#include "bank/Bank.h"
#include "plugin/Processor.h"
#endif

namespace {

constexpr double kRate = 48000.0;
constexpr int kBlock = 256;

// Resident set of this process in MiB, from /proc (0 where there is none).
double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void print(const char* mode, const std::vector<double>& ms, const std::vector<double>& mib, double before) {
    std::printf("{\"mode\": \"%s\", \"residentBeforeMiB\": %.2f, \"ms\": [", mode, before);
    for (std::size_t i = 0; i < ms.size(); ++i) std::printf("%s%.3f", i ? ", " : "", ms[i]);
    std::printf("], \"residentMiB\": [");
    for (std::size_t i = 0; i < mib.size(); ++i) std::printf("%s%.2f", i ? ", " : "", mib[i]);
    std::printf("]}\n");
}

// A processor event in the host's audio thread is not needed here: a host
// creates and prepares on its message thread, which this is.
template <typename Make>
int measure(const char* mode, int count, Make make) {
    std::vector<std::unique_ptr<juce::AudioProcessor>> held;
    std::vector<double> ms, mib;
    const double before = residentMiB();
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<juce::AudioProcessor> p = make();
        if (p == nullptr) return 1;
        p->setRateAndBufferSizeDetails(kRate, kBlock);
        p->prepareToPlay(kRate, kBlock);
        ms.push_back(millisecondsSince(start));
        mib.push_back(residentMiB());
        held.push_back(std::move(p));
    }
    print(mode, ms, mib, before);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
#if !SORVANE_INSTANCE_BUNDLE
    if (mode == "bank") {
        const double before = residentMiB();
        const auto start = std::chrono::steady_clock::now();
        const auto& bank = halvorin::bank();
        const double ms = millisecondsSince(start);
        if (bank.size() != static_cast<std::size_t>(halvorin::kBankSize)) return 1;
        print("bank", {ms}, {residentMiB()}, before);
        return 0;
    }
    const juce::ScopedJuceInitialiser_GUI framework;
    if (mode == "bare") {
        const int n = argc > 2 ? std::atoi(argv[2]) : 4;
        return measure("bare", n, [] { return std::make_unique<PrototypeProcessor>(); });
    }
    std::fprintf(stderr, "usage: sorvane_instance_bench bank | bare [N]\n");
#else
    const juce::ScopedJuceInitialiser_GUI framework;
    if (mode == "bundle" && argc > 2) {
        const juce::File bundle(juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]));
        const int n = argc > 3 ? std::atoi(argv[3]) : 4;
        return measure("bundle", n, [&bundle]() -> std::unique_ptr<juce::AudioProcessor> {
            juce::String error;
            auto p = sorvane::host::loadPlugin(bundle, kRate, kBlock, error);
            if (p == nullptr) std::fprintf(stderr, "%s\n", error.toRawUTF8());
            return p;
        });
    }
    std::fprintf(stderr, "usage: sorvane_bundle_instance_bench bundle PATH [N]\n");
#endif
    return 2;
}
