// Every sound of the bank played through the instrument with both peak
// limiters out of the path: no note may start with a DC offset above -40 dB
// relative to its RMS before the output's DC blocker, and an 8-note chord at
// velocity 100 stays below full scale. The offered sounds' phrase loudness
// stays within 3 dB of their median. Sounds held out of a bound by a value
// the bank fixes are listed with the bound they miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Bank.h"
#include "Driver.h"
#include "SoundQuality.h"

namespace {

using sorvane::quality::Measurement;

// Sounds whose note DC a fixed value keeps above -40 dB.
const std::set<int> kFixedDc = {};
// Sounds whose chord a fixed value takes to full scale or over.
const std::set<int> kFixedPeak = {};
// Offered sounds whose loudness a fixed value keeps more than 3 dB from
// the offered median.
const std::set<int> kFixedLoudness = {};

bool offered(int program) {
    return std::find(std::begin(halvorin::litePrograms), std::end(halvorin::litePrograms), program) !=
           std::end(halvorin::litePrograms);
}

class EverySound : public ::testing::TestWithParam<int> {
protected:
    static Measurement measure(int program, const sorvane::quality::Parts& parts) {
        tarnwick::headless::DenormalGuard noDenormals;
        static auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
        static std::vector<float> scratch;
        return sorvane::quality::measure(*inst, program, parts, scratch);
    }
};

TEST_P(EverySound, NotesStartWithoutDcAndTheChordStaysUnderFullScale) {
    const int program = GetParam();
    const Measurement m = measure(program, {false, true, true});
    ASSERT_TRUE(m.finite);
    if (!kFixedDc.count(program)) {
        for (int k = 0; k < sorvane::quality::kDcNoteCount; ++k)
            EXPECT_LE(m.dc[k], -40.0) << "note " << sorvane::quality::kDcNotes[k];
    }
    if (!kFixedPeak.count(program)) EXPECT_LT(m.chordPeak, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Bank, EverySound, ::testing::Range(0, halvorin::kBankSize));

TEST(OfferedSounds, PhraseLoudnessWithinThreeDbOfTheirMedian) {
    tarnwick::headless::DenormalGuard noDenormals;
    auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
    std::vector<float> scratch;
    std::vector<double> loudness;
    for (int p : halvorin::litePrograms)
        loudness.push_back(sorvane::quality::measure(*inst, p, {true, false, false}, scratch).loudness);
    const double median = sorvane::quality::median(loudness);
    for (std::size_t k = 0; k < loudness.size(); ++k) {
        if (kFixedLoudness.count(halvorin::litePrograms[k])) continue;
        EXPECT_NEAR(loudness[k], median, 3.0) << halvorin::litePrograms[k];
    }
}

} // namespace
