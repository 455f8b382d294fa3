// Every recipe of every round, driven through the engine and the effects rack
// the way the renderer drives them, with the rack's limiter off, plays a
// short phrase of its category: finite out of the engine, no effect reset,
// audible, and with headroom before the limiter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Playback.h"
#include "recipes/Rounds.h"

using namespace halvorin::review;

namespace {

void playRound(const std::vector<Recipe>& round) {
    auto player = sorvane::test::Player::withoutLimiter();
    const bool print = std::getenv("SORVANE_PRINT_LEVELS") != nullptr;
    for (const Recipe& r : round) {
        SCOPED_TRACE(r.name);
        const auto res = player.play(r.params, sorvane::test::phraseFor(r.sound), 260);
        EXPECT_TRUE(res.engineFinite);
        EXPECT_TRUE(res.finite);
        EXPECT_FALSE(res.reset);
        EXPECT_GT(res.peak, 1e-3f);
        EXPECT_LE(res.rackPeak, sorvane::test::kHeadroomPeak);
        if (print) std::printf("%-28s peak before the limiter %6.1f dB\n", r.name, 20 * std::log10(res.rackPeak));
    }
}

} // namespace

TEST(RecipePlayback, RoundOnePhrasesAreFiniteAudibleWithHeadroom) { playRound(roundOneRecipes()); }
TEST(RecipePlayback, RoundTwoPhrasesAreFiniteAudibleWithHeadroom) { playRound(roundTwoRecipes()); }
TEST(RecipePlayback, RoundThreePhrasesAreFiniteAudibleWithHeadroom) { playRound(roundThreeRecipes()); }
TEST(RecipePlayback, RoundFivePhrasesAreFiniteAudibleWithHeadroom) { playRound(roundFiveRecipes()); }
TEST(RecipePlayback, RoundSixPhrasesAreFiniteAudibleWithHeadroom) { playRound(roundSixRecipes()); }
TEST(RecipePlayback, RoundSevenPhrasesAreFiniteAudibleWithHeadroom) { playRound(roundSevenRecipes()); }
