/*
 * Builds the sound bank from tables held in memory and checks the order, groups, voice modes,
 * texts, gains and review rounds that come out. Each test makes its own fixture, edits its tables
 * where needed and then asks for the sources that buildBank reads. Those sources are pointers and
 * sizes into the fixture's vectors, so edits come first and the fixture has to outlive the build.
 * With three recipes the bank has 90 entries, the recipes at 87 to 89.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bank/Bank.h"
#include "bank/FactoryPresets.h"

using namespace halvorin;

namespace {

// The shipped preset tables with a small recipe list and only the loudness
// rows of entries 5 and 36, so the construction can be driven in isolation.
struct Fixture {
    std::vector<review::Recipe> recipes;
    std::vector<PresetIdentity> identities{presetIdentities, presetIdentities + kPresetEntries};
    std::vector<ExpansionEntry> expansion = expansionPresets();
    std::vector<tarnwick::Preset> factory = tarnwick::factoryPresets();
    std::vector<float> trims[7];
    std::vector<loudness::LoudnessEntry> rows;

    Fixture() {
        for (std::size_t i = 0; i < loudness::entryCount; ++i)
            if (loudness::entries[i].bankIndex == 5 || loudness::entries[i].bankIndex == 36)
                rows.push_back(loudness::entries[i]);
        for (int i = 0; i < 3; ++i) {
            review::Recipe r;
            r.name = i == 0 ? "First Test Recipe" : (i == 1 ? "Second Test Recipe" : "Third Test Recipe");
            r.sound = "PAD";
            r.genres = "test genre";
            r.description = "A recipe for the test.";
            // The map has to be complete: the build throws when a key such as pb_range is absent.
            r.params = tarnwick::headless::defaults();
            r.macros[0] = 40.0f;
            recipes.push_back(r);
        }
        // One length for each review round. They add up to 886, the number of recipes the build
        // accepts, and their running totals set where a round begins.
        const std::size_t sizes[7] = {100, 64, 250, 250, 75, 110, 37};
        for (int t = 0; t < 7; ++t) trims[t].assign(sizes[t], 0.0f);
        trims[0][0] = 6.0f;
        trims[0][1] = -6.0f;
    }

    // Starts from the shipped sources, so a field not replaced here keeps its shipped value. The
    // result borrows the fixture's storage: resizing a vector afterwards can leave a stale pointer
    // or size in it.
    BankSources sources() const {
        BankSources s = shippedSources();
        s.factory = &factory;
        s.expansion = &expansion;
        s.recipes = &recipes;
        s.identities = identities.data();
        s.identityCount = identities.size();
        for (int t = 0; t < 7; ++t) s.trims[t] = FloatTable{trims[t].data(), trims[t].size()};
        s.loudness = rows.data();
        s.loudnessCount = rows.size();
        return s;
    }
};

// Turns a build into its exception text. An empty result means that the build succeeded, so a
// comparison with an expected message fails in that case too.
std::string errorOf(const BankSources& s) {
    try {
        buildBank(s);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(BankConstruction, OlderNewerAndExpansionSoundsTakeTheirPlaces) {
    Fixture f;
    const auto b = buildBank(f.sources());
    ASSERT_EQ(b.size(), 90u);
    EXPECT_EQ(b[0].name, "Midnight Reverie");
    EXPECT_EQ(b[0].id, "Velvet Dreams");
    EXPECT_EQ(b[0].group, "Earlier bank");
    EXPECT_EQ(b[0].sound, "PAD");
    EXPECT_TRUE(b[0].description.empty());
    EXPECT_FALSE(b[0].candidate);
    EXPECT_EQ(b[30].id, "Tape Strings");
    EXPECT_EQ(b[30].group, "Your favorites");
    EXPECT_EQ(b[36].name, "Burnished Skyline");
    EXPECT_EQ(b[36].id, "Brass Section");
    int tapeStrings = 0;
    for (const Patch& p : b) tapeStrings += p.id == "Tape Strings";
    EXPECT_EQ(tapeStrings, 1);
    // Groups by index range, after the regrouping of the nine repeated identities.
    const struct { int index; const char* group; } groups[] = {
        {5, "Companions"}, {6, "Companions"}, {8, "Your favorites"}, {9, "Your favorites"}, {12, "Your favorites"},
        {19, "Companions"}, {22, "Companions"}, {26, "Companions"}, {31, "Earlier bank"}, {32, "Your favorites"},
        {41, "Your favorites"}, {42, "Companions"}, {44, "Companions"}, {45, "New sounds"}, {52, "New sounds"},
        {53, "More pads"}, {66, "More pads"}, {67, "More leads"}, {73, "More keys"}, {79, "More plucks"}, {86, "More strings"},
    };
    for (const auto& g : groups) EXPECT_EQ(b[g.index].group, g.group) << g.index;
    for (int i = 0; i < kPresetEntries; ++i) EXPECT_EQ(b[i].name, presetIdentities[i].displayName) << i;
    EXPECT_TRUE(b[52].description.empty());
    EXPECT_FALSE(b[53].description.empty());
}

TEST(BankConstruction, OlderLeadsPlayPolyphonically) {
    Fixture f;
    const auto b = buildBank(f.sources());
    std::vector<int> switched;
    for (int i = 0; i < kPresetEntries; ++i) {
        // Looks the source preset up again by identity, in the older, newer and expansion tables
        // in turn, to read the mode it states. An identity found in none of them gives an empty
        // preset.
        const auto map = tarnwick::headless::presetValues([&] {
            for (const auto& p : f.factory)
                if (b[i].id == p.name) return p;
            for (const auto& p : newPresets())
                if (b[i].id == p.name) return p;
            for (const auto& e : f.expansion)
                if (b[i].id == e.preset.name) return e.preset;
            return tarnwick::Preset{};
        }());
        const int stated = static_cast<int>(map.at("voice_mode"));
        if (b[i].sound == "LEAD") EXPECT_EQ(b[i].globals.voiceMode, 0) << i;
        else EXPECT_EQ(b[i].globals.voiceMode, stated) << i;
        if (stated != b[i].globals.voiceMode) switched.push_back(i);
    }
    // Leads play in mode 0 whatever their presets state, and these six are the ones that differ.
    // The list also notices a preset whose stated mode changes, which the comparisons above would
    // let pass.
    EXPECT_EQ(switched, (std::vector<int>{10, 13, 38, 48, 67, 71}));
}

TEST(BankConstruction, RecipeEntriesCarryTheirRecipe) {
    Fixture f;
    const auto b = buildBank(f.sources());
    const Patch& r = b[87];
    EXPECT_EQ(r.name, "First Test Recipe");
    EXPECT_EQ(r.id, "Sorvane Review 1");
    EXPECT_EQ(r.group, "Factory");
    EXPECT_TRUE(r.candidate);
    EXPECT_EQ(r.reviewRound, 1);
    EXPECT_EQ(r.sound, "PAD");
    EXPECT_EQ(r.macros[0], 40.0f);
    // The text is put together from the recipe's description, its genres, a sentence on velocity
    // and a closing sentence that depends on the entry's position.
    EXPECT_EQ(r.description, "A recipe for the test. Genres: test genre. Velocity shapes dynamics; wheel and pressure "
                             "add expression. CS-style touch-responsive analog.");
    // Trims are in decibels: 6 dB gives 10^(6/20), about 1.995, and -6 dB about 0.501. The third
    // recipe's 0 dB gives exactly 1, hence the plain comparison there.
    EXPECT_FLOAT_EQ(r.outputGain, std::pow(10.0f, 6.0f / 20.0f));
    EXPECT_FLOAT_EQ(b[88].outputGain, std::pow(10.0f, -6.0f / 20.0f));
    EXPECT_EQ(b[89].outputGain, 1.0f);
    EXPECT_EQ(b[89].id, "Sorvane Review 3");
    for (float v : b[89].loudnessProfile) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(r.delaySync, 3);
    EXPECT_FLOAT_EQ(r.fx.dlyTime, 0.5f);
}

TEST(BankConstruction, LoudnessRowsSetGainAndProfile) {
    Fixture f;
    const auto b = buildBank(f.sources());
    // Here the gain comes from the loudness row's own trim: -1.49 dB is a factor of about 0.842.
    // Entry 6 has no row in the fixture and stays at 1.
    EXPECT_FLOAT_EQ(b[5].outputGain, std::pow(10.0f, -1.49f / 20.0f));
    EXPECT_EQ(b[5].loudnessProfile[0], -11.72f);
    EXPECT_EQ(b[5].loudnessProfile[19], -15.02f);
    EXPECT_FLOAT_EQ(b[36].outputGain, std::pow(10.0f, -0.64f / 20.0f));
    EXPECT_EQ(b[36].loudnessProfile[2], -17.78f);
    EXPECT_EQ(b[6].outputGain, 1.0f);
}

TEST(BankConstruction, InconsistentTablesFailWithTheirMessages) {
    {
        Fixture f;
        // The swap keeps the table's length, so the order check has to find it, not the size
        // check.
        std::swap(f.identities[3], f.identities[4]);
        EXPECT_EQ(errorOf(f.sources()), "Preset identity order changed");
    }
    {
        Fixture f;
        f.expansion.pop_back();
        EXPECT_EQ(errorOf(f.sources()), "Preset identity table size mismatch");
    }
    {
        Fixture f;
        f.identities.pop_back();
        EXPECT_EQ(errorOf(f.sources()), "Preset identity table size mismatch");
    }
    {
        Fixture f;
        f.factory.erase(std::remove_if(f.factory.begin(), f.factory.end(),
                                       [](const tarnwick::Preset& p) { return std::string(p.name) == "Soft Flugel"; }),
                        f.factory.end());
        EXPECT_EQ(errorOf(f.sources()), "Missing Tarnwick patch");
    }
    {
        Fixture f;
        // One recipe more than the seven trim tables hold together.
        f.recipes.resize(887, f.recipes[0]);
        EXPECT_THROW(buildBank(f.sources()), std::out_of_range);
    }
    {
        Fixture f;
        f.recipes[1].params.erase("pb_range");
        EXPECT_THROW(buildBank(f.sources()), std::out_of_range);
    }
    {
        Fixture f;
        BankSources s = f.sources();
        // 973 is far past this bank of 90, and also one past the last entry of a full bank.
        const loudness::LoudnessEntry outside[] = {{973, 0.0f, {}}};
        s.loudness = outside;
        s.loudnessCount = 1;
        EXPECT_THROW(buildBank(s), std::out_of_range);
        const loudness::LoudnessEntry negative[] = {{-1, 0.0f, {}}};
        s.loudness = negative;
        EXPECT_THROW(buildBank(s), std::out_of_range);
    }
}

TEST(BankConstruction, RoundsFollowFromPositions) {
    Fixture f;
    // Copies of the third recipe fill the list to 886, so each round has its full length and 87 +
    // 886 gives 973 entries.
    f.recipes.resize(886, f.recipes[2]);
    BankSources s = f.sources();
    const auto b = buildBank(s);
    ASSERT_EQ(b.size(), 973u);
    // First and last entry of each round: 87 + 100 = 187 opens round two, 187 + 64 = 251 opens
    // round three, and so on to 936, where the last 37 begin.
    const struct { int index, round; } edges[] = {{87, 1}, {186, 1}, {187, 2}, {250, 2}, {251, 3}, {500, 3}, {501, 4},
                                                 {750, 4}, {751, 5}, {825, 5}, {826, 6}, {935, 6}, {936, 7}, {972, 7}};
    for (const auto& e : edges) EXPECT_EQ(b[e.index].reviewRound, e.round) << e.index;
    EXPECT_EQ(b[972].id, "Sorvane Review 886");
    // The closing sentence goes by position: entry 98 has it and entry 99 does not, though both
    // are copies of the same recipe.
    EXPECT_TRUE(b[98].description.ends_with(" CS-style touch-responsive analog."));
    EXPECT_TRUE(b[99].description.ends_with(". Velocity shapes dynamics; wheel and pressure add expression."));
}
