// Golden hashes: the wavetable set and short renders of three sounds of each
// oscillator engine, compared with the values committed in GoldenHashes.txt.
//
// Each entry holds the RMS level of what was hashed and one hash per code
// path: "sse2" (the shipping x86-64 build) and "scalar" (the build without
// the SSE2 paths, SORVANE_SCALAR, as a processor without SSE2 runs it). The
// two paths round differently in places (vector sine and exponential against
// their scalar forms), so their bits differ while the sound does not: a
// build checks its own path's hash bit for bit and the shared level to a
// relative 1e-4, so a change in either path, or a path drifting away from
// the other, fails here.
//
// When a change to what the engine computes is intended, regenerate both
// columns and commit the file with the change:
//
//   SORVANE_UPDATE_GOLDEN=1 build/release/tests/engine_tests --gtest_filter='Golden*'
//   SORVANE_UPDATE_GOLDEN=1 build/scalar/tests/engine_tests --gtest_filter='Golden*'
//
// (build/scalar: cmake -S . -B build/scalar -DSORVANE_SCALAR=ON
// -DSORVANE_PLUGIN=OFF -DSORVANE_BENCHMARKS=OFF, then build engine_tests.)
// Each run rewrites its own column of tests/engine/GoldenHashes.txt in the
// source tree and the level; git diff then shows which hashes moved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Schema.h"
#include "engine/FastMath.h"
#include "engine/Synth.h"
#include "engine/Wavetables.h"

using namespace tarnwick;

namespace {

const std::string kFile = std::string(SORVANE_SOURCE_DIR) + "/tests/engine/GoldenHashes.txt";

std::uint64_t fnv1a(const float* data, std::size_t count, std::uint64_t h = 1469598103934665603ull) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < count * sizeof(float); ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Three sounds of one engine: a plain single voice; unison with detune,
// width and a high morph and ratio; both oscillators with sub, noise, drift,
// a resonant filter and an LFO on morph.
Globals sound(int engine, int variant) {
    Globals g;
    g.analog = 0.0f;
    g.oscA.engine = engine;
    g.oscA.level = 0.8f;
    g.oscA.morph = 0.3f;
    if (variant >= 1) {
        g.oscA.unison = 3;
        g.oscA.detune = 20.0f;
        g.oscA.width = 0.8f;
        g.oscA.morph = 0.75f;
        g.oscA.ratio = 2.0f;
    }
    if (variant == 2) {
        g.oscB = g.oscA;
        g.oscB.unison = 1;
        g.oscB.octave = 1;
        g.oscB.level = 0.4f;
        g.oscB.morph = 0.5f;
        g.subLevel = 0.2f;
        g.noiseLevel = 0.05f;
        g.analog = 0.3f;
        g.filt1 = FilterParams{true, 1, 1500.0f, 0.4f, 0.1f, 0.3f, 0.5f};
        g.lfo1.rate = 5.0f;
        g.mmSrc[0] = mod::kSrcLfo1;
        g.mmDst[0] = mod::kDstMorphA;
        g.mmAmt[0] = 0.3f;
    }
    return g;
}

// Two notes at 96 kHz, one released halfway, in 32-sample blocks: left and
// right of each block in turn.
std::vector<float> render(const Globals& g) {
    auto s = std::make_unique<Synth>();
    s->sampleRate = 96000.0;
    s->globals = g;
    s->resetVoices();
    s->noteOn(48, 0.8f, 0);
    s->noteOn(67, 0.6f, 0);
    std::vector<float> out;
    out.reserve(128 * 64);
    for (int b = 0; b < 128; ++b) {
        if (b == 64) s->noteOff(48, 0, false);
        float l[32] = {}, r[32] = {};
        s->render(l, r, 32);
        out.insert(out.end(), l, l + 32);
        out.insert(out.end(), r, r + 32);
    }
    return out;
}

struct Entry {
    double rms = 0.0;
    std::uint64_t hash = 0;
};

#if TARNWICK_SSE2
constexpr const char* kPath = "sse2";
#else
constexpr const char* kPath = "scalar";
#endif
constexpr const char* kPaths[] = {"sse2", "scalar"};

double rmsOf(const std::vector<float>& x) {
    double sum = 0.0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

Entry entryOf(const std::vector<float>& x) { return {rmsOf(x), fnv1a(x.data(), x.size())}; }

std::map<std::string, Entry> computed() {
    std::map<std::string, Entry> out;
    out["wavetables"] = entryOf(std::vector<float>(wt::tables(), wt::tables() + wt::kTotal));
    const auto engines = schema::choiceWords(schema::kEngines);
    for (int e = 0; e < static_cast<int>(engines.size()); ++e) {
        std::string name = engines[static_cast<std::size_t>(e)];
        for (char& c : name)
            if (c == ' ') c = '_';
        for (int v = 0; v < 3; ++v) out["render_" + name + "_" + std::to_string(v)] = entryOf(render(sound(e, v)));
    }
    return out;
}

std::string hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// name -> (field -> value): "rms", "sse2", "scalar".
using Table = std::map<std::string, std::map<std::string, std::string>>;

Table readTable() {
    Table t;
    std::ifstream in(kFile);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        std::string name, field, value;
        w >> name;
        while (w >> field >> value) t[name][field] = value;
    }
    return t;
}

TEST(Golden, WavetablesAndShortRendersMatchTheCommittedHashes) {
    const auto now = computed();
    Table committed = readTable();
    if (std::getenv("SORVANE_UPDATE_GOLDEN") != nullptr) {
        Table t;
        for (const auto& [name, e] : now) {
            char rms[32];
            std::snprintf(rms, sizeof rms, "%.9g", e.rms);
            t[name] = committed[name];
            t[name]["rms"] = rms;
            t[name][kPath] = hex(e.hash);
        }
        std::ofstream out(kFile);
        out << "# Golden values of tests/engine/GoldenTest.cpp: RMS level and FNV-1a 64 hash of the float\n"
               "# bits per code path. Regenerate both paths as that file describes.\n";
        for (const auto& [name, fields] : t) {
            out << name << " rms " << fields.at("rms");
            for (const char* path : kPaths) {
                const auto it = fields.find(path);
                out << ' ' << path << ' ' << (it == fields.end() ? "-" : it->second);
            }
            out << '\n';
        }
        ASSERT_TRUE(out.good()) << kFile;
        std::printf("rewrote the %s column of %s\n", kPath, kFile.c_str());
        return;
    }
    ASSERT_FALSE(committed.empty()) << kFile;
    int differ = 0;
    for (const auto& [name, e] : now) {
        const auto it = committed.find(name);
        if (it == committed.end()) {
            ++differ;
            ADD_FAILURE() << name << ": nothing committed";
            continue;
        }
        const auto& fields = it->second;
        const std::string hash = fields.count(kPath) ? fields.at(kPath) : "-";
        const double rms = fields.count("rms") ? std::atof(fields.at("rms").c_str()) : -1.0;
        if (hash != hex(e.hash)) {
            ++differ;
            ADD_FAILURE() << name << ": committed " << kPath << " hash " << hash << ", now " << hex(e.hash);
        }
        EXPECT_NEAR(e.rms, rms, 1e-4 * rms) << name << ": level";
        EXPECT_GT(e.rms, 1e-4) << name << ": silent";
    }
    EXPECT_EQ(committed.size(), now.size());
    if (differ > 0)
        std::printf("%d of %zu %s hashes differ. If the change is intended, regenerate them as\n"
                    "tests/engine/GoldenTest.cpp describes.\n",
                    differ, now.size(), kPath);
}

} // namespace
