// The joined recipe list and the seven trim tables.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "RecipeTestUtil.h"

using namespace halvorin::review;

namespace {

// Compares the list returned by recipes() with the per-round lists it is joined from, then checks
// the rules that hold across its records and the trim tables. The kRounds table below gives the
// expected shape of each round and drives both the join test and the category count. A round whose
// list is empty counts as unwritten: the join test passes over it, the category test skips itself,
// and the trims of rounds three and four go unchecked. The tests change nothing they share, so
// they can run in any order.
struct RoundInfo {
    const std::vector<Recipe>& (*list)();
    std::size_t size;
    const char* first;
    const char* last;
};

// The rows must stand in join order, because the join test walks the list with one running index.
// The size and the two end names catch a row that was dropped, added or moved to an edge.
// Cumulative ends are 100, 164, 414, 664, 739, 849 and 886.
const RoundInfo kRounds[] = {
    {roundOneRecipes, 100, "Ferryman", "Concrete Step"},
    {roundTwoRecipes, 64, "Velvet Turnstile", "Honeycomb Metro"},
    {roundThreeRecipes, 250, "Neon Loom", "Graphite Roller"},
    {roundFourRecipes, 250, "Glasshouse Morning", "Never The Same River"},
    {roundFiveRecipes, 75, "Wah Wah Hut", "Weather Balloon"},
    {roundSixRecipes, 110, "Nylon Postcard", "Vowel Anthem"},
    {roundSevenRecipes, 37, "Let Go", "Left Hand Right Hand"},
};

} // namespace

// The index advances only for records of written rounds, so after an empty round the next one is
// expected to follow without a gap.
TEST(RecipeList, JoinsTheRoundsInRoundOrder) {
    const auto& all = recipes();
    std::size_t at = 0;
    bool complete = true;
    for (const RoundInfo& info : kRounds) {
        const auto& round = info.list();
        // A round still being written contributes nothing; a written one is whole.
        if (round.empty()) {
            complete = false;
            continue;
        }
        ASSERT_EQ(round.size(), info.size) << info.first;
        EXPECT_STREQ(round.front().name, info.first);
        EXPECT_STREQ(round.back().name, info.last);
        for (const Recipe& r : round) {
            // Stops before the unchecked indexing below could run past a joined list that is too
            // short.
            ASSERT_LT(at, all.size());
            EXPECT_EQ(all[at].name, r.name);  // the same literal
            EXPECT_EQ(all[at].params, r.params);
            EXPECT_EQ(all[at].tailMode, r.tailMode);
            EXPECT_EQ(all[at].gateMs, r.gateMs);
            for (int m = 0; m < 4; ++m) EXPECT_EQ(all[at].macros[m], r.macros[m]);
            ++at;
        }
    }
    // Catches surplus records at the end, which the walk itself never visits.
    EXPECT_EQ(at, all.size());
    if (complete) {
        // The sum of the seven sizes: 100 + 64 + 250 + 250 + 75 + 110 + 37.
        EXPECT_EQ(all.size(), 886u);
    }
    EXPECT_STREQ(all.at(0).name, "Ferryman");
    EXPECT_STREQ(all.at(99).name, "Concrete Step");
    EXPECT_STREQ(all.at(100).name, "Velvet Turnstile");
    EXPECT_STREQ(all.back().name, "Left Hand Right Hand");
    // Counting 37 back from the end finds the start of round seven, index 849 in the full list,
    // even while an earlier round is empty.
    EXPECT_STREQ(all[all.size() - 37].name, "Let Go");
}

TEST(RecipeList, IsBuiltOnceAndHoldsCopies) {
    const auto& a = recipes();
    const auto& b = recipes();
    // Equal addresses show that both calls return the same object, not two equal lists.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a.front(), &roundOneRecipes().front());  // a copy, not the round's own record
}

TEST(RecipeList, EveryMapHoldsExactlyTheSchemaAndNamesAreUnique) {
    std::set<std::string> names;
    for (const Recipe& r : recipes()) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        // A map with 204 keys that also holds every schema id has no room for a stray key,
        // provided the schema lists 204 distinct ids.
        ASSERT_EQ(r.params.size(), 204u) << r.name;
        for (const auto& s : tarnwick::schema::specs()) ASSERT_TRUE(r.params.count(s.id)) << r.name << " " << s.id;
        // The 64 keys from mm1_src to mm16_curve are spelled out here, so renaming one in both the
        // schema and the recipes still fails.
        for (int n = 1; n <= 16; ++n)
            for (const char* part : {"_src", "_dst", "_amt", "_curve"})
                EXPECT_TRUE(r.params.count("mm" + std::to_string(n) + part));
    }
}

TEST(RecipeList, TrimTablesHaveTheRoundSizesAndBoundsTestedAccess) {
    EXPECT_EQ(outputTrimsDb.size(), 100u);
    EXPECT_EQ(roundTwoTrimsDb.size(), 64u);
    EXPECT_EQ(roundThreeTrimsDb.size(), 250u);
    EXPECT_EQ(roundFourTrimsDb.size(), 250u);
    EXPECT_EQ(roundFiveTrimsDb.size(), 75u);
    EXPECT_EQ(roundSixTrimsDb.size(), 110u);
    EXPECT_EQ(roundSevenTrimsDb.size(), 37u);
    // The index equal to the size is the first invalid one, so each call tests the exact edge of
    // its table.
    EXPECT_THROW((void)outputTrimsDb.at(100), std::out_of_range);
    EXPECT_THROW((void)roundTwoTrimsDb.at(64), std::out_of_range);
    EXPECT_THROW((void)roundThreeTrimsDb.at(250), std::out_of_range);
    EXPECT_THROW((void)roundFourTrimsDb.at(250), std::out_of_range);
    EXPECT_THROW((void)roundFiveTrimsDb.at(75), std::out_of_range);
    EXPECT_THROW((void)roundSixTrimsDb.at(110), std::out_of_range);
    EXPECT_THROW((void)roundSevenTrimsDb.at(37), std::out_of_range);
    // Position 101 is the first entry of round two, not a 101st entry of round one.
    EXPECT_FLOAT_EQ(roundTwoTrimsDb.at(101 - 101), -1.38f);
    // The last entry has index 63, which is position 164 in the joined list.
    EXPECT_FLOAT_EQ(roundTwoTrimsDb.back(), 9.09f);
}

TEST(RecipeList, RoundsFiveToSevenGiveAGainOfExactlyOne) {
    // Exact comparison works because a power with exponent zero is exactly 1, whereas a trim of
    // 0.01 dB would already give about 1.001.
    for (float t : roundFiveTrimsDb) EXPECT_EQ(std::pow(10.0f, t / 20.0f), 1.0f);
    for (float t : roundSixTrimsDb) EXPECT_EQ(std::pow(10.0f, t / 20.0f), 1.0f);
    for (float t : roundSevenTrimsDb) EXPECT_EQ(std::pow(10.0f, t / 20.0f), 1.0f);
}

TEST(RecipeList, TrimsOfWrittenRoundsOneToFourAreNonZeroWithTwoDecimals) {
    const auto check = [](const auto& table, bool written) {
        if (!written) return;
        for (float t : table) {
            // A sound of these rounds that needs no trim therefore cannot be entered as 0.
            EXPECT_NE(t, 0.0f);
            EXPECT_TRUE(recipetest::twoDecimals(t)) << t;
        }
    };
    check(outputTrimsDb, true);
    check(roundTwoTrimsDb, true);
    // The table is held to the rule as soon as its round has any recipe, so trims must arrive
    // together with the recipes.
    check(roundThreeTrimsDb, !roundThreeRecipes().empty());
    check(roundFourTrimsDb, !roundFourRecipes().empty());
}

TEST(RecipeList, SoundCategoriesOfTheWholeList) {
    // The counts below describe the complete list, so one empty round ends the test before
    // anything is counted.
    for (const RoundInfo& info : kRounds)
        if (info.list().empty()) GTEST_SKIP() << "a round is still being written";
    std::map<std::string, int> sounds;
    for (const Recipe& r : recipes()) ++sounds[r.sound];
    // Comparing whole maps also fails on a misspelled or new category, not just on a wrong count.
    // The counts add up to 886, so moving a recipe to another category changes two of them.
    EXPECT_EQ(sounds, (std::map<std::string, int>{{"RHYTHMIC", 140}, {"KEYS", 132}, {"PAD", 117}, {"PLUCK", 107},
                                                  {"POLY", 91}, {"LEAD", 69}, {"STRINGS", 61}, {"BRASS", 44},
                                                  {"TEXTURE", 35}, {"BELL", 22}, {"MALLET", 21}, {"BASS", 21},
                                                  {"VOCAL", 15}, {"ORGAN", 6}, {"WIND", 5}}));
}

TEST(RecipeList, DescriptionsEndInASingleFullStop) {
    const auto& all = recipes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The length check comes first because subtracting 2 from a shorter unsigned size would
        // wrap around. This loop rejects only a doubled stop; a text with no stop at all passes
        // it.
        const std::string d = all[i].description;
        EXPECT_FALSE(d.size() >= 2 && d.compare(d.size() - 2, 2, "..") == 0) << "position " << i + 1 << ": " << d;
    }
    // The rows that once ended in a doubled stop (positions in the list).
    for (int position : {750, 757, 765, 778, 795, 813, 826, 833, 843}) {
        // Positions count from 1, so 750 reads index 749. All nine fall in round six, positions
        // 740 to 849, and shift if an earlier round changes size.
        const std::string d = all[static_cast<std::size_t>(position - 1)].description;
        ASSERT_GE(d.size(), 2u) << position;
        EXPECT_EQ(d.back(), '.') << position;
        EXPECT_NE(d[d.size() - 2], '.') << position;
    }
}
