/*
 * Checks the round-six recipes from two sides: the source rows reached through row(p), which hold
 * short lists of id and value pairs, and the finished parameter maps returned by
 * roundSixRecipes(). Positions run from 1 to kSoundRows, while the built recipes are indexed from
 * 0, so position p is always read at index p - 1. Expected figures come from tables such as
 * kCatalogue, kIdentifiers and kArpeggiated, or stand in the tests as totals over all rows.
 * Editing one row can therefore upset several tests at once.
 */
#include "RoundSixData.inc"

namespace {

int engineIndex(const char* word) { return tarnwick::schema::choiceIndex(tarnwick::schema::kEngines, word); }

} // namespace

TEST(RoundSix, BuildsOnceWithItsCatalogueInOrder) {
    const auto& recipes = roundSixRecipes();
    // Fatal asserts, because the loop below indexes the recipes by position and must not run past
    // a short table.
    ASSERT_EQ(recipes.size(), 110u);
    ASSERT_EQ(roundSixTable().size(), 110u);
    // Comparing addresses shows that a second call hands back the same object instead of building
    // the recipes again.
    EXPECT_EQ(&recipes, &roundSixRecipes());
    for (int p = 1; p <= kSoundRows; ++p) {
        const Recipe& r = recipes[p - 1];
        const CatalogueRow& c = kCatalogue[p - 1];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(r.name, c.name);
        EXPECT_STREQ(r.sound, c.sound);
        EXPECT_STREQ(r.genres, c.genres);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(r.macros[m], c.macros[m]);
        EXPECT_EQ(r.tailMode, 1);
        EXPECT_EQ(r.gateMs, 30.0f);
        EXPECT_EQ(r.params.at("a_engine"), static_cast<float>(engineIndex(c.engineA)));
        const auto list = listOf(row(p));
        // rfind with start 0 can only match at the beginning, so this is a prefix test. A row
        // lists "b_" ids exactly when the catalogue names a second engine, and a null engineB must
        // mean that no such id appears.
        const bool setsB = std::any_of(list.begin(), list.end(), [](const auto& kv) { return kv.first.rfind("b_", 0) == 0; });
        EXPECT_EQ(setsB, c.engineB != nullptr);
        if (c.engineB != nullptr) { EXPECT_EQ(r.params.at("b_engine"), static_cast<float>(engineIndex(c.engineB))); }
    }
    EXPECT_STREQ(recipes.front().name, "Nylon Postcard");
    EXPECT_STREQ(recipes.back().name, "Vowel Anthem");
}

TEST(RoundSix, MapsAreCompleteAndTrimsAreZero) {
    const auto defaults = tarnwick::headless::defaults();
    for (const Recipe& r : roundSixRecipes()) {
        // The size check complements the loop over the defaults: the loop proves that no default
        // id is missing, the size catches ids added on top.
        ASSERT_EQ(r.params.size(), 204u) << r.name;
        for (const auto& [id, v] : defaults) ASSERT_EQ(r.params.count(id), 1u) << r.name << " " << id;
    }
    for (float t : roundSixTrimsDb) EXPECT_EQ(t, 0.0f);
    // The two rows without a master gain pair keep the default.
    EXPECT_EQ(roundSixRecipes()[94].params.at("master_gain"), -9.0f);
    // Index 102 is position 103, and index 94 above is position 95.
    EXPECT_EQ(roundSixRecipes()[102].params.at("master_gain"), -9.0f);
}

TEST(RoundSix, ListsHaveTheirLengthsOrderAndReverbSwitch) {
    int total = 0;
    for (int p = 1; p <= kSoundRows; ++p) {
        const SoundRow& r = row(p);
        SCOPED_TRACE(r.name);
        total += size(r);
        EXPECT_GE(size(r), 22);
        EXPECT_LE(size(r), 44);
        // These three positions are the rows that switch the reverb off. They differ in layout as
        // well as in value, so the flag steers both the order check and the reverb check below.
        const bool dry = (p == 11 || p == 89 || p == 96);
        std::set<std::string> seen;
        // insert reports false for an id seen before, which exposes a pair listed twice. The built
        // map could not show this, since it holds one value for an id.
        for (int i = 0; i < size(r); ++i) EXPECT_TRUE(seen.insert(r.pairs[i].id).second) << r.pairs[i].id;
        // Rows with reverb carry fx_rev_on as an extra last pair outside the alphabetical order,
        // so the order check stops before it. With 22 pairs it covers the first 21; a dry row is
        // checked to its end.
        const int run = dry ? size(r) : size(r) - 1;
        for (int i = 1; i < run; ++i) EXPECT_LT(std::strcmp(r.pairs[i - 1].id, r.pairs[i].id), 0) << r.pairs[i].id;
        if (dry) {
            EXPECT_EQ(listOf(r).at("fx_rev_on"), 0.0f);
        } else {
            EXPECT_STREQ(r.pairs[size(r) - 1].id, "fx_rev_on");
            EXPECT_EQ(r.pairs[size(r) - 1].value, 1.0f);
        }
        EXPECT_EQ(roundSixRecipes()[p - 1].params.at("fx_rev_on"), dry ? 0.0f : 1.0f);
    }
    EXPECT_EQ(total, 3609);
    for (int p : {32, 39}) EXPECT_EQ(row(p).count, 22);
    for (int p : {56, 87, 94}) EXPECT_EQ(row(p).count, 44);
}

TEST(RoundSix, IdentifierCensusHolds) {
    std::map<std::string, int> rows;
    std::map<std::string, std::pair<float, float>> range;
    for (int p = 1; p <= kSoundRows; ++p)
        for (const auto& [id, v] : listOf(row(p))) {
            ++rows[id];
            auto it = range.find(id);
            // The first sighting sets lowest and highest to the same value; later sightings widen
            // the range. Starting from zeros would give a wrong lowest for ids whose values are
            // all positive.
            if (it == range.end()) range[id] = {v, v};
            else it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
        }
    // Compared before the loop, because rows[c.id] inserts an entry for an unknown id and would
    // change the size.
    EXPECT_EQ(rows.size(), std::size(kIdentifiers));
    for (const auto& c : kIdentifiers) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(rows[c.id], c.rows);
        EXPECT_EQ(range[c.id].first, c.lowest);
        EXPECT_EQ(range[c.id].second, c.highest);
    }
}

TEST(RoundSix, ValuesAreWholeWhereTheKindRequires) {
    for (int p = 1; p <= kSoundRows; ++p)
        for (const auto& [id, v] : listOf(row(p))) {
            const auto* entry = tarnwick::schema::find(id);
            ASSERT_NE(entry, nullptr) << id;
            if (entry->kind != tarnwick::schema::kFloat) { EXPECT_EQ(v, std::trunc(v)) << row(p).name << " " << id; }
        }
}

TEST(RoundSix, ArpeggiatedRowsMatchTheirTable) {
    std::set<int> arpRows;
    for (const auto& a : kArpeggiated) {
        const Recipe& r = roundSixRecipes()[a.position - 1];
        SCOPED_TRACE(r.name);
        arpRows.insert(a.position);
        EXPECT_EQ(r.params.at("arp_on"), 1.0f);
        EXPECT_EQ(r.params.at("arp_mode"), a.mode);
        EXPECT_EQ(r.params.at("arp_rate"), a.rate);
        EXPECT_EQ(r.params.at("arp_oct"), a.octaves);
        EXPECT_FLOAT_EQ(r.params.at("arp_gate"), a.gate);
    }
    // The reverse check: a row outside kArpeggiated must have the arpeggiator off, so switching it
    // on in a new row needs an entry in that table.
    for (int p = 1; p <= kSoundRows; ++p)
        if (!arpRows.count(p)) { EXPECT_EQ(roundSixRecipes()[p - 1].params.at("arp_on"), 0.0f) << p; }
}

TEST(RoundSix, PrintedRowsComeOutExactly) {
    for (const auto& printed : printedRows()) {
        const SoundRow& r = row(printed.position);
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(r.description, printed.description);
        // Fatal, since the loop indexes both lists with the same i.
        ASSERT_EQ(size(r), static_cast<int>(printed.pairs.size()));
        for (int i = 0; i < size(r); ++i) {
            EXPECT_STREQ(r.pairs[i].id, printed.pairs[i].first);
            EXPECT_EQ(r.pairs[i].value, printed.pairs[i].second) << r.pairs[i].id;
        }
    }
}

TEST(RoundSix, ChoicesFollowTheRoundsDistribution) {
    std::map<int, int> engineA, unison, f1Type, f2Type, revType, dlySync, slotsUsed;
    int modalExact = 0, modalBetween = 0, negative = 0, parallel = 0, lfo1Rows = 0;
    std::map<std::pair<int, int>, int> routes;
    std::vector<int> expPositions;
    for (int p = 1; p <= kSoundRows; ++p) {
        const auto& m = roundSixRecipes()[p - 1].params;
        const auto list = listOf(row(p));
        ++engineA[static_cast<int>(m.at("a_engine"))];
        ++unison[static_cast<int>(m.at("a_unison"))];
        if (m.at("f1_on") > 0.5f) ++f1Type[static_cast<int>(m.at("f1_type"))];
        if (m.at("f2_on") > 0.5f) ++f2Type[static_cast<int>(m.at("f2_type"))];
        if (m.at("fx_rev_on") > 0.5f) ++revType[static_cast<int>(m.at("fx_rev_type"))];
        if (m.at("fx_dly_on") > 0.5f) ++dlySync[static_cast<int>(m.at("fx_dly_sync"))];
        if (m.at("filter_routing") == 1.0f) ++parallel;
        if (list.count("lfo1_rate")) ++lfo1Rows;
        if (m.at("a_engine") == 17.0f) {
            const float morph = m.at("a_morph");
            bool exact = false;
            // The step is computed in double and then narrowed to float, as an exact match needs
            // the same rounding. For k = 1 that is the float nearest to 1/7; a rounded 0.143
            // counts as in between. The two tallies, 18 and 8, add up to the 26 rows with engine
            // 17.
            for (int k = 0; k <= 7; ++k) exact = exact || morph == static_cast<float>(k / 7.0);
            ++(exact ? modalExact : modalBetween);
        }
        int used = 0;
        for (int s = 1; s <= 16; ++s) {
            const std::string n = "mm" + std::to_string(s) + "_";
            // Source 0 marks an empty slot.
            if (m.at(n + "src") == 0.0f) continue;
            ++used;
            ++routes[{static_cast<int>(m.at(n + "src")), static_cast<int>(m.at(n + "dst"))}];
            if (m.at(n + "amt") < 0.0f) ++negative;
            if (m.at(n + "curve") == 1.0f) expPositions.push_back(p);
            // Holds only without gaps: with slots 1 and 3 filled, used would be 2 when s is 3.
            EXPECT_EQ(used, s) << "slots are contiguous in " << p;
        }
        ++slotsUsed[used];
    }
    EXPECT_EQ(engineA, (std::map<int, int>{{16, 29}, {17, 26}, {0, 16}, {18, 14}, {19, 10}, {13, 5}, {15, 2}, {14, 2},
                                           {7, 1}, {9, 1}, {8, 1}, {4, 1}, {12, 1}, {11, 1}}));
    EXPECT_EQ(modalExact, 18);
    EXPECT_EQ(modalBetween, 8);
    EXPECT_EQ(unison, (std::map<int, int>{{1, 37}, {2, 54}, {3, 12}, {4, 2}, {5, 3}, {7, 2}}));
    EXPECT_EQ(f1Type, (std::map<int, int>{{0, 39}, {5, 10}, {3, 8}, {1, 8}, {7, 6}, {6, 4}, {2, 2}}));
    EXPECT_EQ(f2Type, (std::map<int, int>{{0, 9}, {2, 5}, {5, 2}, {7, 2}, {3, 1}, {6, 1}, {1, 1}}));
    EXPECT_EQ(parallel, 8);
    // The counts add up to 107, which is 110 rows less the three dry ones.
    EXPECT_EQ(revType, (std::map<int, int>{{1, 44}, {0, 34}, {2, 29}}));
    EXPECT_EQ(dlySync, (std::map<int, int>{{5, 21}, {8, 6}, {6, 3}, {2, 2}, {7, 1}}));
    EXPECT_EQ(lfo1Rows, 26);
    EXPECT_EQ(slotsUsed, (std::map<int, int>{{0, 18}, {1, 38}, {2, 41}, {3, 11}, {4, 2}}));
    EXPECT_EQ(negative, 12);
    EXPECT_EQ(expPositions, (std::vector<int>{4, 8, 10, 28, 34, 63}));
    // The most frequent routes, by source and destination index.
    EXPECT_EQ((routes[{7, 4}]), 26);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((routes[{3, 9}]), 13);
    EXPECT_EQ((routes[{11, 14}]), 13);
    EXPECT_EQ((routes[{3, 4}]), 12);
    for (auto r : {std::pair{3, 1}, std::pair{4, 1}, std::pair{4, 4}, std::pair{9, 10}}) EXPECT_EQ(routes[r], 8);
    int atLeastEight = 0;
    for (const auto& [r, n] : routes) atLeastEight += n >= 8;
    // The four routes checked singly and the four in the loop are thereby the only ones used eight
    // times or more.
    EXPECT_EQ(atLeastEight, 8);
}

TEST(RoundSix, TextsFollowTheirForm) {
    for (int p = 1; p <= kSoundRows; ++p) {
        const SoundRow& r = row(p);
        const std::string d = r.description;
        EXPECT_GE(d.size(), 75u) << r.name;
        EXPECT_LE(d.size(), 151u) << r.name;
        EXPECT_EQ(d.back(), '.') << r.name;
        const std::string g = r.genres;
        // Two spaces stand for three genre words.
        EXPECT_EQ(std::count(g.begin(), g.end(), ' '), 2) << r.name;
        for (char ch : g) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << r.name;
    }
}

TEST(RoundSix, SpecialRows) {
    // Only "Pellowin Picker" plays its held notes as played, only "Prepared Bolt" rings.
    for (int p = 1; p <= kSoundRows; ++p) {
        const auto& m = roundSixRecipes()[p - 1].params;
        // Comparing two booleans tests both directions: position 26 must have mode 4, and no other
        // row may have it.
        EXPECT_EQ(m.at("arp_mode") == 4.0f, p == 26) << p;
        EXPECT_EQ(m.at("ring_level") > 0.0f, p == 18) << p;
        EXPECT_EQ(m.at("voice_mode"), 0.0f);
        EXPECT_EQ(m.at("voices"), 16.0f);
        EXPECT_EQ(m.at("glide"), 0.0f);
    }
}
