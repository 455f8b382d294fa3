/*
 * Checks the bank as it ships, from its tables to the sound it makes. bank() hands out one object
 * that the tests share and read without changing. Expected names, positions, gains and loudness
 * values are literals here, so a change to those data has to be made in both places. Lookup,
 * fallback and the two orderings are tested against the same entries, the browser script is
 * compared with the committed copy, and at the end the offered sounds are rendered and measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bank/Bank.h"
#include "AllocCounter.h"
#include "Playback.h"
#include "recipes/Rounds.h"

using namespace halvorin;

TEST(Bank, HoldsEveryEntryOnceInItsPlace) {
    const auto& b = bank();
    // The 87 preset entries and 886 recipes make 973. A wrong size stops the test here, since the
    // lines below index up to 972.
    ASSERT_EQ(b.size(), 973u);
    EXPECT_EQ(&b, &bank());
    EXPECT_EQ(b[0].name, "Midnight Reverie");
    EXPECT_EQ(b[36].name, "Burnished Skyline");
    EXPECT_EQ(b[36].id, "Brass Section");
    EXPECT_EQ(b[87].id, "Sorvane Review 1");
    EXPECT_EQ(b[87].name, "Ferryman");
    EXPECT_EQ(b[972].id, "Sorvane Review 886");
    EXPECT_EQ(b[972].name, "Left Hand Right Hand");
    // First and last sounds of every recipe round.
    const struct { int index; const char* name; int round; } edges[] = {
        {87, "Ferryman", 1},           {186, "Concrete Step", 1},     {187, "Velvet Turnstile", 2},
        {250, "Honeycomb Metro", 2},   {251, "Neon Loom", 3},         {500, "Graphite Roller", 3},
        {501, "Glasshouse Morning", 4}, {750, "Never The Same River", 4}, {751, "Wah Wah Hut", 5},
        {825, "Weather Balloon", 5},   {826, "Nylon Postcard", 6},    {935, "Vowel Anthem", 6},
        {936, "Let Go", 7},            {972, "Left Hand Right Hand", 7},
    };
    for (const auto& e : edges) {
        EXPECT_EQ(b[e.index].name, e.name) << e.index;
        EXPECT_EQ(b[e.index].reviewRound, e.round) << e.index;
    }
    std::set<std::string> ids;
    for (const Patch& p : b) EXPECT_TRUE(ids.insert(p.id).second) << p.id;
}

TEST(Bank, RecipeNamesAreUniqueAndOnlyThreeEqualAnIdentity) {
    const auto& b = bank();
    std::set<std::string> names;
    for (int i = kPresetEntries; i < kBankSize; ++i) EXPECT_TRUE(names.insert(b[i].name).second) << b[i].name;
    std::vector<int> clashes;
    // Looks for a name that is another entry's identity, since such a text can mean two entries
    // when it is looked up. Identities are unique, so an entry is listed at most once. The three
    // found are all recipes, which begin at 87.
    for (int i = 0; i < kBankSize; ++i)
        for (int j = 0; j < kBankSize; ++j)
            if (i != j && b[i].name == b[j].id) clashes.push_back(i);
    EXPECT_EQ(clashes, (std::vector<int>{89, 472, 829}));
}

TEST(Bank, RecipeGainsFollowTrimsAndLoudnessRows) {
    const auto& b = bank();
    EXPECT_FLOAT_EQ(b[5].outputGain, std::pow(10.0f, -1.49f / 20.0f));
    EXPECT_FLOAT_EQ(b[87].outputGain, std::pow(10.0f, review::outputTrimsDb[0] / 20.0f));
    EXPECT_FLOAT_EQ(b[187].outputGain, std::pow(10.0f, -1.38f / 20.0f));
    // The trims of entries 763 and 942 are those of their loudness rows: -10.42 dB is a factor of
    // about 0.301, and 9.44 dB one of about 2.965.
    EXPECT_FLOAT_EQ(b[763].outputGain, std::pow(10.0f, -10.42f / 20.0f));
    EXPECT_FLOAT_EQ(b[942].outputGain, std::pow(10.0f, 9.44f / 20.0f));
    EXPECT_EQ(b[942].loudnessProfile[8], -23.47f);
    // A sound of the last rounds (trim 0) without a loudness row plays at
    // unit gain with an all-zero profile.
    int plain = 751;
    // Starts at entry 751, the first of round five, and passes over entries that have a row. The
    // table is finite, so the search ends; the assertion after it keeps the index inside the bank.
    while (std::any_of(loudness::entries, loudness::entries + loudness::entryCount,
                       [plain](const loudness::LoudnessEntry& e) { return e.bankIndex == plain; }))
        ++plain;
    ASSERT_LT(plain, kBankSize);
    EXPECT_EQ(b[static_cast<std::size_t>(plain)].outputGain, 1.0f);
    for (float v : b[static_cast<std::size_t>(plain)].loudnessProfile) EXPECT_EQ(v, 0.0f);
}

namespace {
// Turns decibels into whole hundredths. Rounding matters: 9.44 as a float lies just below 9.44, so
// cutting off the product would give 943, where lround gives 944.
int hundredths(float db) { return static_cast<int>(std::lround(static_cast<double>(db) * 100.0)); }
} // namespace

TEST(LoudnessTable, KeepsItsSizeOrderRangesAndTargetCount) {
    ASSERT_EQ(loudness::entryCount, 265u);
    int older = 0, onTarget = 0;
    int trimLow = 100000, trimHigh = -100000, levelLow = 100000, levelHigh = -100000;
    std::set<int> rows;
    for (std::size_t i = 0; i < loudness::entryCount; ++i) {
        const auto& e = loudness::entries[i];
        if (i > 0) {
            // Strictly ascending, so no entry has two rows.
            EXPECT_LT(loudness::entries[i - 1].bankIndex, e.bankIndex);
        }
        rows.insert(e.bankIndex);
        older += e.bankIndex < kPresetEntries ? 1 : 0;
        // Every value is a whole number of hundredths of a dB.
        EXPECT_EQ(static_cast<float>(hundredths(e.trimDb) / 100.0), e.trimDb) << e.bankIndex;
        // Dividing in double and then narrowing gives the same float as the decimal literal, so a
        // value with two decimals passes an exact comparison.
        for (float v : e.profile) EXPECT_EQ(static_cast<float>(hundredths(v) / 100.0), v) << e.bankIndex;
        // Counts the rows whose trim brings the profile's third value to -18.42 dB. Entry 36 is
        // one: -64 + -1778 = -1842. Adding whole hundredths keeps the comparison exact. Of the 265
        // rows, 111 meet it; the others are not required to.
        onTarget += hundredths(e.trimDb) + hundredths(e.profile[2]) == -1842 ? 1 : 0;
        trimLow = std::min(trimLow, hundredths(e.trimDb));
        trimHigh = std::max(trimHigh, hundredths(e.trimDb));
        for (float v : e.profile) {
            levelLow = std::min(levelLow, hundredths(v));
            levelHigh = std::max(levelHigh, hundredths(v));
        }
    }
    EXPECT_EQ(loudness::entries[0].bankIndex, 5);
    EXPECT_EQ(loudness::entries[loudness::entryCount - 1].bankIndex, 972);
    EXPECT_EQ(older, 48);
    EXPECT_EQ(onTarget, 111);
    EXPECT_EQ(trimLow, -1042);
    EXPECT_EQ(trimHigh, 944);
    EXPECT_EQ(levelLow, -3150);
    EXPECT_EQ(levelHigh, -666);
    // Each offered program must have a row of its own; other bank entries may lack one.
    for (int p : litePrograms) EXPECT_TRUE(rows.count(p)) << p;
}

TEST(LoudnessTable, HoldsTheReferenceRowsAsTheyStand) {
    const struct {
        int index;
        float trim;
        float profile[20];
    } reference[] = {
        {5, -1.49f, {-11.72f, -14.32f, -16.93f, -17.34f, -16.78f, -17.03f, -17.43f, -16.93f, -18.53f, -19.04f,
                     -19.12f, -17.64f, -16.93f, -16.50f, -16.25f, -17.98f, -17.63f, -16.93f, -16.01f, -15.02f}},
        {36, -0.64f, {-17.78f, -17.78f, -17.78f, -17.74f, -17.64f, -20.31f, -19.24f, -17.78f, -19.88f, -20.47f,
                      -19.54f, -18.35f, -17.78f, -17.43f, -17.22f, -18.36f, -18.12f, -17.78f, -17.35f, -16.82f}},
        {763, -10.42f, {-8.81f, -8.60f, -8.00f, -7.31f, -6.66f, -9.14f, -9.08f, -8.00f, -9.81f, -9.43f,
                        -8.47f, -8.18f, -8.00f, -7.91f, -7.89f, -8.32f, -8.19f, -7.94f, -7.60f, -7.19f}},
        {942, 9.44f, {-27.86f, -27.86f, -27.86f, -27.83f, -27.71f, -26.58f, -27.18f, -27.86f, -23.47f, -21.80f,
                      -30.69f, -28.72f, -27.86f, -27.56f, -27.44f, -28.12f, -28.05f, -27.86f, -27.55f, -27.15f}},
        {972, -0.22f, {-17.84f, -18.03f, -18.20f, -18.16f, -18.02f, -18.29f, -18.26f, -18.20f, -18.17f, -18.10f,
                       -18.20f, -18.20f, -18.20f, -18.20f, -18.20f, -18.47f, -18.37f, -18.20f, -17.97f, -17.68f}},
    };
    for (const auto& r : reference) {
        const auto* e = std::find_if(loudness::entries, loudness::entries + loudness::entryCount,
                                     [&r](const loudness::LoudnessEntry& x) { return x.bankIndex == r.index; });
        ASSERT_NE(e, loudness::entries + loudness::entryCount) << r.index;
        EXPECT_EQ(e->trimDb, r.trim) << r.index;
        for (int k = 0; k < 20; ++k) EXPECT_EQ(e->profile[k], r.profile[k]) << r.index << " " << k;
    }
}

TEST(IndexOf, FindsNamesThenIdentitiesLowestFirst) {
    // Entry 36 is found by its name and by its identity. Matching is exact, so the lower-case
    // spelling further down is refused.
    const struct { const char* text; int index; } cases[] = {
        {"Burnished Skyline", 36}, {"Brass Section", 36}, {"Blue Hour", 51}, {"Paper Halo", 59},
        {"Koto Garden", 16},       {"Midnight Reverie", 0}, {"Sorvane Review 886", 972}, {"Vowel Anthem", 935},
    };
    for (const auto& c : cases) EXPECT_EQ(indexOf(c.text), c.index) << c.text;
    for (const std::string missing : {"burnished skyline", "", "No Such Sound"}) {
        try {
            indexOf(missing);
            ADD_FAILURE() << missing;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Missing bank entry: " + missing);
        }
    }
}

TEST(ReachableProgram, OfferedProgramsStayOthersFallBack) {
    // Entry 36 is the fallback, and not just for bad numbers: 0, 88 and 972 are real entries that
    // are not offered, while 973 is the first index past the end.
    const struct { int asked, played; } cases[] = {
        {36, 36}, {19, 19}, {970, 970}, {0, 36}, {-1, 36}, {972, 36}, {973, 36}, {100000, 36}, {88, 36}, {-2147483647, 36},
    };
    for (const auto& c : cases) EXPECT_EQ(reachableProgram(c.asked), c.played) << c.asked;
    for (int p : litePrograms) EXPECT_EQ(reachableProgram(p), p);
}

TEST(ReachableProgram, NeverAllocatesOnceBuilt) {
    // The first call lets the lookup build what it keeps, so it has to come before the guard
    // starts counting. The loop then runs from -5 to 999, past both ends of the bank.
    reachableProgram(0);
    sorvane::test::AllocGuard guard;
    int sum = 0;
    for (int p = -5; p < 1000; ++p) sum += reachableProgram(p);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(guard.count(), 0u);
}

TEST(Curation, NativeOrderAndContents) {
    const std::vector<int> order = curationOrder();
    ASSERT_EQ(order.size(), 64u);
    const std::vector<int> head = {32, 33, 30, 34, 35, 36, 12, 37, 38, 8, 39, 9, 40, 41, 5, 6, 42, 26, 43, 22, 19, 44};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), order.begin()));
    // From here the order follows the index: position 22 holds 45, and position 63 holds 86, the
    // last entry before the recipes.
    for (int i = 22; i < 64; ++i) EXPECT_EQ(order[i], 45 + (i - 22));

    const std::vector<int>& c = curated();
    ASSERT_EQ(c.size(), 90u);
    EXPECT_EQ(&c, &curated());
    const std::vector<int> first = {36, 38, 40, 26, 19, 54, 59, 60, 65, 68};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), c.begin()));
    // Ten entries lead in an order of their own; the rest ascend.
    EXPECT_TRUE(std::is_sorted(c.begin() + 10, c.end()));
    EXPECT_EQ(std::set<int>(c.begin(), c.end()), std::set<int>(std::begin(litePrograms), std::end(litePrograms)));
    // With 90 elements in the vector and 90 in the set, no program is listed twice.
    EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), 90u);
    EXPECT_EQ(std::count(c.begin(), c.end(), 69), 0);
    for (int p : c) EXPECT_EQ(reachableProgram(p), p);
}

namespace {
std::string script() {
    std::ostringstream out;
    writePresetsScript(out, bank());
    return out.str();
}
// getline drops the line breaks, and a break at the very end adds no empty line, so the size is
// the number of lines written.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}
} // namespace

TEST(PresetsScript, CommittedCopyMatchesTheBank) {
    std::ifstream in(std::string(SORVANE_SOURCE_DIR) + "/web/presets.js", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compared inside EXPECT_TRUE, so a mismatch prints the hint and not both texts in full.
    EXPECT_TRUE(committed == script()) << "web/presets.js is out of date: regenerate it with sorvane_presetsjs";
}

TEST(PresetsScript, FollowsItsFormat) {
    const std::string s = script();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), '\n');
    const auto l = lines(s);
    // Two opening lines, 973 entries and two closing lines. Entry i is therefore at l[2 + i], and
    // the last line is l[976].
    ASSERT_EQ(l.size(), 2u + 973u + 2u);
    EXPECT_EQ(l[0], "// Generated from Source/Bank.h. Keep native and browser indices identical.");
    EXPECT_EQ(l[1], "const InstrumentPresets = [");
    EXPECT_EQ(l[2], "  {name:\"Midnight Reverie\",sound:\"Pad\",description:\"\",group:\"Earlier bank\",candidate:false,"
                    "reviewKey:\"Velvet Dreams@1\",reviewRound:0,values:[50,50,50,50],form:0},");
    // The form values checked in this test are the index times 0.77: l[12] is entry 10 with 7.7,
    // l[15] is entry 13 with 10.01, and entry 972 has 748.44. Trailing zeros are not written.
    EXPECT_NE(l[12].find(",form:7.7},"), std::string::npos);
    EXPECT_NE(l[15].find(",form:10.01},"), std::string::npos);
    EXPECT_NE(l[2 + 52].find("description:\"\""), std::string::npos);
    EXPECT_EQ(l[2 + 53].find("description:\"\""), std::string::npos);
    EXPECT_NE(l[2 + 87].find("reviewKey:\"Sorvane Review 1@1\",reviewRound:1"), std::string::npos);
    EXPECT_NE(l[2 + 87].find("candidate:true"), std::string::npos);
    EXPECT_NE(l[2 + 87].find("group:\"Factory\""), std::string::npos);
    EXPECT_NE(l[2 + 87].find(" CS-style touch-responsive analog.\""), std::string::npos);
    EXPECT_NE(l[2 + 972].find("reviewKey:\"Sorvane Review 886@1\",reviewRound:7"), std::string::npos);
    EXPECT_NE(l[2 + 972].find(",form:748.44},"), std::string::npos);
    for (int i = 0; i < 973; ++i) {
        const std::string& r = l[2 + i];
        EXPECT_EQ(r.rfind("  {name:", 0), 0u) << i;
        EXPECT_EQ(r.substr(r.size() - 2), "},") << i;
    }
    EXPECT_EQ(l[975], "];");
    EXPECT_EQ(l[976].rfind("const CuratedPresets = [36,", 0), 0u);
    // The last number is followed by a comma too, which JavaScript allows in an array.
    EXPECT_EQ(l[976].substr(l[976].size() - 3), ",];");
    std::set<int> page(std::begin(pageBrowsingOrder), std::end(pageBrowsingOrder));
    EXPECT_EQ(page, std::set<int>(std::begin(litePrograms), std::end(litePrograms)));
    // Rounds ascend through the page's browsing order.
    int lastRound = 0;
    for (int p : pageBrowsingOrder) {
        EXPECT_GE(bank()[p].reviewRound, lastRound) << p;
        lastRound = bank()[p].reviewRound;
    }
    std::set<std::string> sounds;
    for (int p : pageBrowsingOrder) {
        std::string t = bank()[p].sound;
        std::transform(t.begin() + 1, t.end(), t.begin() + 1, [](char ch) { return static_cast<char>(std::tolower(ch)); });
        sounds.insert(t);
    }
    EXPECT_EQ(sounds, (std::set<std::string>{"Bass", "Bell", "Brass", "Keys", "Lead", "Mallet", "Pad", "Pluck", "Poly",
                                             "Rhythmic", "Strings", "Texture"}));
}

TEST(PresetsScript, EscapesQuotesAndBackslashes) {
    std::vector<Patch> one(1);
    one[0].name = "Say \"hi\" \\ bye";
    one[0].sound = "PAD";
    std::ostringstream out;
    writePresetsScript(out, one);
    EXPECT_NE(out.str().find("{name:\"Say \\\"hi\\\" \\\\ bye\",sound:\"Pad\""), std::string::npos);
}

TEST(PresetsScript, TextsAreEscapedAsJavaScriptStringLiteralsRequire) {
    struct Case { const char* text; const char* literal; };
    // Control characters without a short form become \x and two hex digits, as \a gives \x07.
    // U+2028 and U+2029 are escaped because JavaScript counts them as line terminators. The dash
    // in the last case shares its first two UTF-8 bytes, E2 80, with them and has to pass
    // unchanged, so the third byte decides.
    const Case cases[] = {
        {"Say \"hi\" \\ bye", "\"Say \\\"hi\\\" \\\\ bye\""},
        {"two\nlines", "\"two\\nlines\""},
        {"cr\rlf\r\n", "\"cr\\rlf\\r\\n\""},
        {"tab\there", "\"tab\\there\""},
        {"bell\a nul", "\"bell\\x07 nul\""},
        {"esc\x1b[0m\x1f", "\"esc\\x1b[0m\\x1f\""},
        {"line\xE2\x80\xA8para\xE2\x80\xA9", "\"line\\u2028para\\u2029\""},
        {"caf\xC3\xA9 \xE2\x80\x94 ok", "\"caf\xC3\xA9 \xE2\x80\x94 ok\""},
    };
    for (const Case& c : cases) {
        std::vector<Patch> one(1);
        one[0].sound = "PAD";
        one[0].description = c.text;
        std::ostringstream out;
        writePresetsScript(out, one);
        const std::string script = out.str();
        // Searching with the neighbouring fields around the literal makes the whole value match,
        // with nothing before or after it.
        EXPECT_NE(script.find(std::string(",description:") + c.literal + ",group:"), std::string::npos)
            << c.literal << "\n" << script;
        // One entry per line: no raw line break inside the entry.
        EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 5) << c.literal;
    }
}

// Every offered sound, as the bank holds it, played as a held chord and as
// its category's phrase with the rack's limiter off: finite out of the
// engine, no effect reset, audible, and with headroom before the limiter
// (the bank's output gain comes after it). Set SORVANE_PRINT_LEVELS to list
// each sound's levels.
TEST(OfferedSounds, PlayFiniteAudibleWithHeadroom) {
    auto player = sorvane::test::Player::withoutLimiter();
    const bool print = std::getenv("SORVANE_PRINT_LEVELS") != nullptr;
    for (int p : litePrograms) {
        const Patch& patch = bank()[p];
        SCOPED_TRACE(patch.name);
        const auto chord = player.play(patch, sorvane::test::heldChord(400), 600);
        const auto phrase = player.play(patch, sorvane::test::phraseFor(patch.sound), 400);
        for (const auto& res : {chord, phrase}) {
            EXPECT_TRUE(res.engineFinite);
            EXPECT_TRUE(res.finite);
            EXPECT_FALSE(res.reset);
            // A peak of 0.001 is -60 dB, the level a sound has to exceed to count as audible.
            // rackPeak on the next line is taken before the bank's output gain, so the entry's
            // trim has no part in the headroom check.
            EXPECT_GT(res.peak, 1e-3f);
            EXPECT_LE(res.rackPeak, sorvane::test::kHeadroomPeak);
        }
        // The expectations above do not stop the loop, so the list is complete even when a sound
        // fails. Levels are amplitudes: 20 times log10 gives decibels, and a peak of 1 prints as
        // 0.0.
        if (print)
            std::printf("%4d  %-24s %-9s chord peak %6.1f dB (%6.1f dB before the gain) rms %6.1f dB   "
                        "phrase peak %6.1f dB rms %6.1f dB\n", p,
                        patch.name.c_str(), patch.sound.c_str(), 20 * std::log10(chord.peak),
                        20 * std::log10(chord.rackPeak), 20 * std::log10(chord.rms()),
                        20 * std::log10(phrase.peak), 20 * std::log10(phrase.rms()));
    }
}
