// Every sound of the bank plays a held chord through the instrument at its
// macro home positions: finite, audible, and with its own peak (both
// limiters out of the path) within the clip ceiling the limiter allows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bank/Bank.h"
#include "ChordLevel.h"
#include "common/Driver.h"

namespace {

class EverySound : public ::testing::TestWithParam<int> {};

TEST_P(EverySound, PlaysAHeldChord) {
    static const auto inst = std::make_unique<halvorin::Instrument>();
    static std::vector<float> scratch;
    tarnwick::headless::DenormalGuard noDenormals;
    const int index = GetParam();
    const halvorin::Patch& p = halvorin::bank()[static_cast<std::size_t>(index)];
    const auto level = sorvane::loudness::heldChordLevel(*inst, index, {p.macros[0], p.macros[1], p.macros[2], p.macros[3]},
                                                         0.5, scratch);
    EXPECT_TRUE(level.finite) << p.name;
    EXPECT_GT(level.db, -45.0) << p.name;
    EXPECT_LE(level.peak, 1.2f) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Bank, EverySound, ::testing::Range(0, halvorin::kBankSize));

} // namespace
