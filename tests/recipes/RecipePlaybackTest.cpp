// Every recipe of every round, driven through the engine and
// the effects rack the way the renderer drives them, plays a short phrase of
// its category: finite, audible, and within the limiter's ceiling.
#include <gtest/gtest.h>

#include "Playback.h"
#include "Rounds.h"

using namespace halvorin::review;

namespace {

void playRound(const std::vector<Recipe>& round) {
    sorvane::test::Player player;
    for (const Recipe& r : round) {
        SCOPED_TRACE(r.name);
        const auto res = player.play(r.params, sorvane::test::phraseFor(r.sound), 260);
        EXPECT_TRUE(res.finite);
        EXPECT_FALSE(res.reset);
        EXPECT_GT(res.peak, 1e-3f);
        EXPECT_LE(res.peak, sorvane::test::kLimiterCeiling + 1e-5f);
    }
}

} // namespace

TEST(RecipePlayback, RoundOnePhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundOneRecipes()); }
TEST(RecipePlayback, RoundTwoPhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundTwoRecipes()); }
TEST(RecipePlayback, RoundThreePhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundThreeRecipes()); }
TEST(RecipePlayback, RoundFivePhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundFiveRecipes()); }
TEST(RecipePlayback, RoundSixPhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundSixRecipes()); }
TEST(RecipePlayback, RoundSevenPhrasesAreFiniteAudibleAndWithinTheCeiling) { playRound(roundSevenRecipes()); }
