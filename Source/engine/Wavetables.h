#pragma once
#include <cstdint>
#include <cstring>

namespace tarnwick {
namespace wt {

// Layout of the shared wavetable set: 15 tables x 8 frames x 11 levels of
// 2049 samples (2048 plus a wrap sample). Level d holds harmonics up to
// 1023 (d = 0) or 1024 >> d.
constexpr int kTables = 15;
constexpr int kFrames = 8;
constexpr int kLevels = 11;
constexpr int kSize = 2048;
constexpr int kLevelStride = kSize + 1;
constexpr int kFrameStride = kLevels * kLevelStride;
constexpr int kTableStride = kFrames * kFrameStride;
constexpr long kTotal = static_cast<long>(kTables) * kTableStride;

// The set, built once per process on first use; every call returns the
// same pointer. Sample n of level d, frame f, table i is at
// ((i * 8 + f) * 11 + d) * 2049 + n.
const float* tables();

inline const float* level(const float* set, int table, int frame, int lvl) noexcept {
    return set + ((table * kFrames + frame) * kLevels + lvl) * kLevelStride;
}

// The level for a phase increment (cycles per sample, at most 0.45): the
// most harmonics whose highest stays below 0.45 of the sample rate, that is
// the smallest d with 0.45 / increment >= 1024 / 2^d, at most 10.
inline int levelFor(float increment) noexcept {
    const float inc = increment > 1e-6f ? increment : 1e-6f;
    const float q = 0.45f / inc;  // at least 1
    std::uint32_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    const int e = static_cast<int>((bits >> 23) & 0xFFu) - 127;  // floor(log2 q)
    const int d = 10 - e;
    return d < 0 ? 0 : (d > 10 ? 10 : d);
}

namespace detail {
// Spectrum of the frame being built: bin k holds harmonic k, bin 2048 - k
// its mirror image.
struct Builder {
    float re[kSize];
    float im[kSize];
    void clear() noexcept;
    void specFromTime(const float* samples) noexcept;
    void addPartial(int k, double amp, double phase) noexcept;
};

// In-place radix-2 transform of 2048 points; the inverse scales by 1/2048.
void fft(float* re, float* im, bool inverse) noexcept;

// Generates the whole set into kTotal floats at dst.
void fillSet(float* dst);

// Number of times the set has been built in this process (0 or 1).
int buildCount() noexcept;

using Generator = void (*)(Builder&, int frame, float* scratch);
void genClassic(Builder&, int, float*);
void genEvolve(Builder&, int, float*);
void genFormant(Builder&, int, float*);
void genBells(Builder&, int, float*);
void genDigital(Builder&, int, float*);
void genVox(Builder&, int, float*);
void genGrit(Builder&, int, float*);
void genHarmonix(Builder&, int, float*);
void genSync(Builder&, int, float*);
void genReso(Builder&, int, float*);
void genFold(Builder&, int, float*);
void genReed(Builder&, int, float*);
void genTine(Builder&, int, float*);
void genPluck(Builder&, int, float*);
void genSpectra(Builder&, int, float*);
} // namespace detail

} // namespace wt
} // namespace tarnwick
