// Census of the round-three recipe table: every count, rule and printed row
// that the table is written against, checked over the built recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/Driver.h"
#include "engine/FXRack.h"
#include "engine/Headless.h"
#include "recipes/Rounds.h"
#include "engine/Schema.h"
#include "engine/Synth.h"

namespace {

using halvorin::review::Recipe;

// Gives the helpers and tests one short way to the shared recipe list. It returns a reference, so
// calling it inside loops copies nothing.
const std::vector<Recipe>& table() { return halvorin::review::roundThreeRecipes(); }

// Reads one parameter of a recipe by its id. The recipe is const, so a mistyped id cannot slip a
// new zero entry into the map and pass as a real value.
float at(const Recipe& r, const std::string& id) { return r.params.at(id); }

// Expected names by zero-based position, the same index that kBlocks, the printed rows and the
// trims use. The fixed size of 250 rejects a surplus name at compile time, while a missing one
// leaves a null pointer at the end, which fails the string comparison. Inserting a name moves all
// later positions.
const char* const kNames[250] = {
    "Neon Loom", "Liquid Marquee", "Canopy Relay", "Prismatic Escalator",
    "Sunday Dynamo", "Coral Telegraph", "Aerial Tram", "Doppler Velvet",
    "Mint Condition", "Cathedral Circuit", "Copper Pendulum", "Halftone District",
    "Polaris Arcade", "Lemon Current", "Ghost Carousel", "Metro Alloy",
    "Satin Ratchet", "Golden Conveyor", "Porcelain Motor", "Pomegranate Clock",
    "Mirrored Boulevard", "Amber Ticker", "Tidal Engine", "Celadon Runner",
    "Velvet Trafficlight", "Moonlit Switchboard", "Quartz Borough", "Electric Topiary",
    "Basement Ribbon", "Sunset Turntable", "Split Second Bloom", "Violet Conveyor",
    "Marble Semaphore", "Sepia Semaphore", "Vector Reverie", "Brass Antenna",
    "Folding Frequencies", "Ivory Overpass", "Chroma Junction", "Platinum Lullaby",
    "Scarlet Pattern", "Wisteria Motion", "Midtown Echo", "Garnet Spiral",
    "Silver Lattice", "Tangerine Rotor", "Indigo Keyline", "Opulent Circuit",
    "Coral Labyrinth", "Honey Relay", "Cinema Sapphire", "Brisquent Moon",
    "Aubergine Atelier", "Marseille Ivory", "Lapis Cabinet", "Silhouette Hotel",
    "Mahogany Dial", "Alabaster Current", "Jade Hammers", "Pastel Receiver",
    "Saffron Clavichord", "Mercury Felt", "Taffeta Console", "Olive Lantern",
    "Soda Fountain", "Rosette Study", "Graphite Harpsichord", "Pearlescent Hour",
    "Velour Piano Bar", "Marzipan Organ", "Carmine Ledger", "Aquamarine Desk",
    "Walnut Terrace", "Velvet Bungalow", "Champagne Keybed", "Polaroid Parlour",
    "Porcelain Cabaret", "Aegean Celadon", "Cashmere Solenoid", "Vermilion Chalet",
    "Lunar Bookshop", "Citrine Radio", "Inkstone Tines", "Seabrook Mica",
    "Amber Keyhole", "Pearl Mechanics", "Chiffon Dynamo", "Cobalt Biscuit",
    "Snowdrop Circuit", "Petrol Harmonium", "Aster Observatory", "Nacre Horizon",
    "Midnight Arboretum", "Ultramarine Weather", "Sable Constellation", "Aureate Hourglass",
    "Juniper Vault", "Amethyst Tideline", "Tobacco Moonrise", "Avalon Tessera",
    "Blush Meridian", "Obsidian Garden", "Pearl Migration", "Cypress Satellite",
    "Lavender Sundial", "Orchid Eclipse", "Celestial Opus", "Amber Cathedral",
    "Lacquer Lagoon", "Ivory Nimbus", "Emerald Atrium", "Royal Velour",
    "Hologram Orchard", "Blue Hour Pavilion", "Garnet Tapestry", "Mirrorlake Atlas",
    "Winter Saffron", "Zinc Aurora", "Velvet Tundra", "Mauve Observatory",
    "Gilded Estuary", "Sapphire Cloister", "Ecru Dreamhouse", "Rouge Aerial",
    "Mosslight Theatre", "Pearl Equinox", "Topaz Nightfall", "Cobalt Silkroad",
    "Violet Alhambra", "Opal Cartography", "Scarlet Penthouse", "Frosted Chrome",
    "Pistachio Court", "Marmalade Motor", "Platinum Terrace", "Rosewood Elevator",
    "Blue Velvet Arcade", "Emerald Social", "Sunburst Grammar", "Carmine Comet",
    "Onyx Lounge", "Topaz Embassy", "Ultraviolet Letter", "Tangerine District",
    "Moonstone Geometry", "Jade Aperture", "Ivory Broadcast", "Cerulean Moped",
    "Copper Atrium", "Vanilla Skyline", "Graphite Promenade", "Garnet Staircase",
    "Aurum Sidecar", "Hibiscus Transit", "Ink Blue Riviera", "Chartreuse Lift",
    "Rose Quartz Signal", "Lacquer Avenue", "Saffron Parallax", "Alpine Porcelain",
    "Papaya Plectrum", "Jade Raindial", "Bronze Quill", "Velvet Needle",
    "Quartz Zither", "Clementine Harp", "Vesper Thumb", "Obsidian Pizzicato",
    "Coral Marimba", "Silver Plectra", "Lotus Koto", "Honeydew Harps",
    "Mauve Matchstick", "Cinder Rosary", "Teal Mandolin", "Ivory Pebble",
    "Persimmon Wire", "Nightjar Strings", "Citrine Hammer", "Pomegranate Harps",
    "Pearl Switchblade", "Willow Musicbox", "Malachite Spring", "Ceramic Petal",
    "Violet Plectrum", "Vellum Quartet", "Carmine Spiccato", "Silver Violas",
    "Walnut Celli", "Satin Tremolando", "Frostline Chamber", "Ochre Rosin",
    "Midnight Cellophane", "Pearl Divisi", "Rouge Marcato", "Ivory Col Legno",
    "Arctic Ribbon", "Copper Harmonics", "Emerald Ensemble", "Linen Pizzicati",
    "Garnet Bowglass", "Blue Hour Octet", "Saffron Sul Pont", "Violet Velluto",
    "Onyx Orchestra", "Aurum Fanfare", "Scarlet Flugel", "Copper Anthems",
    "Jade Muted Horns", "Saffron Trombone", "Bronze Cinema", "Coral Mutes",
    "Golden Balcony", "Crimson Valve", "Velvet Euphonium", "Electric Cornet",
    "Marigold Section", "Indigo Bellmouth", "Tobacco Trumpets", "Ivory Overture",
    "Glasshouse Mechanism", "Paper Halo", "Black Pearl Engine", "Iridescent Loom",
    "Copper Dustfall", "Porcelain Insects", "Velvet Telegraph", "Moonlit Turbine",
    "Amber Holograph", "Quiet Machinery", "Carmine Racer", "Ivory Skylark",
    "Chrome Nightingale", "Jade Messenger", "Violet Jetstream", "Saffron Sparrow",
    "Onyx Whistle", "Coral Slipstream", "Gilded Comet", "Bluebird Afterhours",
    "Silk Soprano", "Amber Tenors", "Pearl Vocoder", "Mosswood Choir",
    "Garnet Chant", "Obsidian Pocket", "Velvet Lowline", "Copper Rubber",
    "Jade Subtext", "Graphite Roller",
};

// A run of neighbouring rows that share one sound category. Both ends are zero-based and
// inclusive, so {50, 89} covers 40 rows.
struct Block {
    int first;
    int last;
    const char* sound;
};
// The blocks join without gaps or overlaps from 0 to 249, so each row is checked against exactly
// one category. When a block grows, the bounds of all blocks behind it have to move too.
const Block kBlocks[] = {
    {0, 49, "RHYTHMIC"},
    {50, 89, "KEYS"},
    {90, 129, "PAD"},
    {130, 159, "POLY"},
    {160, 184, "PLUCK"},
    {185, 204, "STRINGS"},
    {205, 219, "BRASS"},
    {220, 229, "TEXTURE"},
    {230, 239, "LEAD"},
    {240, 244, "VOCAL"},
    {245, 249, "BASS"},
};

// Rows with tail mode 0 and a 70 ms gate. The 17 names here must agree with the total for that
// pair in NoteEndingAndGatePerRow.
const char* const kQuick70[] = {
    "Coral Telegraph", "Cathedral Circuit", "Metro Alloy",
    "Porcelain Motor", "Amber Ticker", "Quartz Borough",
    "Marble Semaphore", "Folding Frequencies", "Chroma Junction",
    "Scarlet Pattern", "Garnet Spiral", "Indigo Keyline",
    "Coral Labyrinth", "Graphite Promenade", "Black Pearl Engine",
    "Quiet Machinery", "Garnet Chant",
};
// Rows with tail mode 0 and a 140 ms gate, four in all.
const char* const kQuick140[] = {
    "Liquid Marquee", "Polaris Arcade", "Velvet Trafficlight",
    "Split Second Bloom",
};
// Rows with tail mode 1 and a 140 ms gate. Rows named in none of the three lists are expected to
// have tail mode 1 and 70 ms, which leaves 250 - 17 - 4 - 30 = 199 of them.
const char* const kNatural140[] = {
    "Brass Antenna", "Platinum Lullaby", "Cinema Sapphire",
    "Pearlescent Hour", "Aegean Celadon", "Aster Observatory",
    "Nacre Horizon", "Sable Constellation", "Juniper Vault",
    "Cypress Satellite", "Orchid Eclipse", "Ivory Nimbus",
    "Royal Velour", "Garnet Tapestry", "Mauve Observatory",
    "Sapphire Cloister", "Pearl Equinox", "Sunburst Grammar",
    "Ink Blue Riviera", "Alpine Porcelain", "Nightjar Strings",
    "Silver Violas", "Frostline Chamber", "Arctic Ribbon",
    "Violet Velluto", "Copper Anthems", "Bronze Cinema",
    "Indigo Bellmouth", "Ivory Skylark", "Silk Soprano",
};

// The 97 keys every row sets, in ascending byte order.
const char* const kFixedKeys[97] = {
    "a_blend", "a_coarse", "a_detune", "a_engine", "a_fine", "a_level",
    "a_morph", "a_octave", "a_ratio", "a_unison", "a_width", "analog",
    "arp_on", "b_blend", "b_coarse", "b_detune", "b_engine", "b_fine",
    "b_level", "b_morph", "b_octave", "b_ratio", "b_unison", "b_width",
    "env1_a", "env1_d", "env1_r", "env1_s", "env1_vel", "env2_a",
    "env2_d", "env2_r", "env2_s", "env2_vel", "env3_a", "env3_d",
    "env3_r", "env3_s", "env3_vel", "f1_cutoff", "f1_env", "f1_key",
    "f1_on", "f1_res", "f1_type", "f2_cutoff", "f2_env", "f2_key",
    "f2_on", "f2_res", "f2_type", "filter_mix", "filter_routing", "fx_dly_fb",
    "fx_dly_hp", "fx_dly_lp", "fx_dly_mix", "fx_dly_on", "fx_dly_ping", "fx_dly_sync",
    "fx_dly_time", "fx_mod_depth", "fx_mod_fb", "fx_mod_mix", "fx_mod_on", "fx_mod_rate",
    "fx_mod_type", "fx_rev_damp", "fx_rev_mix", "fx_rev_on", "fx_rev_pre", "fx_rev_size",
    "fx_rev_type", "fx_sat_drive", "fx_sat_mix", "fx_sat_on", "fx_sat_type", "lfo1_mono",
    "lfo1_rate", "lfo1_retrig", "lfo1_shape", "lfo1_sync", "lfo2_mono", "lfo2_rate",
    "lfo2_retrig", "lfo2_shape", "lfo2_sync", "lfo3_mono", "lfo3_rate", "lfo3_retrig",
    "lfo3_shape", "lfo3_sync", "master_gain", "noise_color", "noise_level", "ring_level",
    "voice_mode",
};

// One modulation slot reduced to source index, destination index and amount. The slot's curve is
// not part of it, so two slots that differ only in curve count as the same route.
struct Route {
    int src;
    int dst;
    float amt;
    // Orders by source, then destination, then amount, which lets routes serve as keys in std::set
    // and std::map. It uses the same three fields as operator==, so both agree on what counts as a
    // duplicate; a field added to one must be added to the other.
    bool operator<(const Route& o) const { return std::tie(src, dst, amt) < std::tie(o.src, o.dst, o.amt); }
    // The amount is compared exactly. A route with the same ends and a slightly different amount
    // is another route, which the popularity census depends on.
    bool operator==(const Route& o) const { return src == o.src && dst == o.dst && amt == o.amt; }
};

// Builds the parameter id of one part of a slot: slotKey(4, "src") gives "mm4_src". Slots are
// numbered from 1 to 16.
std::string slotKey(int n, const char* part) { return "mm" + std::to_string(n) + "_" + part; }

// Slots in use: the highest slot whose source, destination or amount was set.
// A row may leave an inner slot empty, never the last one.
int routeCount(const Recipe& r) {
    // Stays 0 when all sixteen slots are empty. Otherwise each filled slot overwrites it, so the
    // last one wins: with slots 1 to 3 and 5 to 8 filled the result is 8, not 7.
    int count = 0;
    for (int n = 1; n <= 16; ++n)
        if (at(r, slotKey(n, "src")) != 0.0f || at(r, slotKey(n, "dst")) != 0.0f || at(r, slotKey(n, "amt")) != 0.0f)
            count = n;
    return count;
}

// Lists the slots from 1 up to routeCount, so element k always belongs to slot k + 1. An empty
// inner slot is kept as {0, 0, 0}; dropping it would shift the later routes and break the
// comparison with the printed rows.
std::vector<Route> routes(const Recipe& r) {
    std::vector<Route> out;
    const int count = routeCount(r);
    for (int n = 1; n <= count; ++n)
        out.push_back({static_cast<int>(at(r, slotKey(n, "src"))), static_cast<int>(at(r, slotKey(n, "dst"))),
                       at(r, slotKey(n, "amt"))});
    return out;
}

// Tells whether an id belongs to the 97 keys that every row sets. Comparing a std::string with a C
// string looks at the characters, not at the pointers.
bool isFixedKey(const std::string& id) {
    for (const char* k : kFixedKeys)
        if (id == k) return true;
    return false;
}

// Searches a list of C strings given as a half-open range, with last pointing one past the end.
// The lambda compares by content through std::string, as equal names in different arrays need not
// share an address.
bool listed(const char* const* first, const char* const* last, const std::string& name) {
    return std::find_if(first, last, [&](const char* s) { return name == s; }) != last;
}

// The three envelope patterns a row may follow, told apart by the sustain of the second envelope
// alone. kShapeNone is no pattern but the sign that a row matches none.
enum Shape { kShapeA, kShapeB, kShapeC, kShapeNone };

// Classifies by exact float equality with 0.05, 0.4 and 0. A sustain of 0.06 matches nothing and
// yields kShapeNone, which VelocityAmountsAndEnvelopeShapes reports as a failure. A new sustain
// value therefore needs a shape of its own here.
Shape shapeOf(const Recipe& r) {
    const float s2 = at(r, "env2_s");
    if (s2 == 0.05f) return kShapeA;
    if (s2 == 0.4f) return kShapeB;
    if (s2 == 0.0f) return kShapeC;
    return kShapeNone;
}

// Source indices as they are stored in the "src" parameter of a slot.
constexpr int kLfo1 = 4, kLfo2 = 5, kLfo3 = 6, kModWheel = 9;
// This route and the next three recur near the end of the route lists. They are full triples, so a
// row that uses the same source and destination with another amount does not match them.
const Route kKeyMorph{10, 4, 0.035f};
const Route kRandomPan{11, 14, 0.025f};
const Route kWheelCutoff1{9, 10, 0.2f};
const Route kPressureCutoff2{8, 11, 0.1f};

// True when at least one slot has one of the three LFO indices as its source. Empty inner slots
// have source 0 and never match. MacroHomePositions relies on this to decide whether the first
// macro may rest above zero.
bool hasLfoRoute(const Recipe& r) {
    for (const Route& x : routes(r))
        if (x.src == kLfo1 || x.src == kLfo2 || x.src == kLfo3) return true;
    return false;
}

// Counts how many rows hold each value of one parameter. The counts add up to the number of rows,
// and since std::map sorts its keys, the first and last entries are the lowest and highest value,
// which RangeAndNumberOfDistinctValues uses.
std::map<float, int> countsOf(const char* id) {
    std::map<float, int> c;
    for (const Recipe& r : table()) ++c[at(r, id)];
    return c;
}

} // namespace

TEST(RoundThree, HoldsTheRowsInTableOrder) {
    const auto& t = table();
    // Fatal, because the loops below index the table up to 249.
    ASSERT_EQ(t.size(), 250u);
    EXPECT_EQ(&t, &halvorin::review::roundThreeRecipes());
    EXPECT_STREQ(t.front().name, "Neon Loom");
    EXPECT_STREQ(t.back().name, "Graphite Roller");
    for (int i = 0; i < 250; ++i) EXPECT_STREQ(t[i].name, kNames[i]) << i;
    for (const Block& b : kBlocks)
        for (int i = b.first; i <= b.last; ++i) EXPECT_STREQ(t[i].sound, b.sound) << kNames[i];
}

TEST(RoundThree, JoinedBehindRoundsOneAndTwo) {
    const auto& all = halvorin::review::recipes();
    // 414 is 164 rows of the first two rounds plus the 250 of this one. A lower bound rather than
    // equality leaves room for recipes that follow.
    ASSERT_GE(all.size(), 414u);
    ASSERT_EQ(halvorin::review::roundOneRecipes().size() + halvorin::review::roundTwoRecipes().size(), 164u);
    for (int p = 0; p < 250; ++p) {
        // Position p of this round sits at 164 + p in the joined list, so Honeydew Harps at 171 is
        // found at 335. If the earlier rounds change in length, the 164 here, in the assert above
        // and in the last loop must change with them.
        const Recipe& joined = all[164 + p];
        EXPECT_STREQ(joined.name, table()[p].name) << p;
        EXPECT_EQ(joined.params, table()[p].params) << p;
    }
    // no other recipe carries one of these names
    std::set<std::string> own;
    for (const Recipe& r : table()) own.insert(r.name);
    // The indices 164 to 413 are this round's own rows and are left out, as they would match their
    // own names.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i < 164 || i >= 414) {
            EXPECT_EQ(own.count(all[i].name), 0u) << all[i].name;
        }
}

TEST(RoundThree, TextsFollowTheirForm) {
    std::set<std::string> names, descriptions;
    for (const Recipe& r : table()) {
        const std::string name = r.name, d = r.description;
        EXPECT_GE(name.size(), 9u) << name;
        EXPECT_LE(name.size(), 20u) << name;
        EXPECT_STREQ(r.genres, "multi-genre") << name;
        EXPECT_GE(d.size(), 63u) << name;
        EXPECT_LE(d.size(), 121u) << name;
        EXPECT_EQ(d.back(), '.') << name;
        // A full stop followed by a space would mean a second sentence; together with the check on
        // the last character this holds each description to one sentence.
        EXPECT_EQ(d.find(". "), std::string::npos) << name;
        names.insert(name);
        descriptions.insert(d);
    }
    // Sets drop duplicates, so a size of 250 proves that no name and no description occurs twice.
    EXPECT_EQ(names.size(), 250u);
    EXPECT_EQ(descriptions.size(), 250u);
}

TEST(RoundThree, EveryMapIsCompleteAndKeepsDefaultsOutsideItsOverrides) {
    const tarnwick::ParamMap defaults = tarnwick::headless::defaults();
    for (const Recipe& r : table()) {
        ASSERT_EQ(r.params.size(), 204u) << r.name;
        // The number of slots counted as overridden differs from row to row, so it is worked out
        // once for each recipe before the keys are gone through.
        const int count = routeCount(r);
        for (const auto& [id, def] : defaults) {
            ASSERT_EQ(r.params.count(id), 1u) << r.name << " " << id;
            // A key counts as overridden if it is one of the 97 fixed keys or the source,
            // destination or amount of a slot up to the last used one. Everything else must still
            // have its default: in a row with 8 slots that includes mm9_src as well as the curves
            // of all slots.
            bool set = isFixedKey(id);
            for (int n = 1; n <= count; ++n)
                set = set || id == slotKey(n, "src") || id == slotKey(n, "dst") || id == slotKey(n, "amt");
            if (!set) {
                EXPECT_EQ(r.params.at(id), def) << r.name << " " << id;
            }
        }
        // Names some keys outright that no row overrides. Asking for them in the defaults also
        // proves that they still exist under these ids, which the loop above would not notice if
        // one of them disappeared.
        for (const char* id : {"voices", "glide", "macro_1", "fx_eq_on", "mm1_curve", "mm16_curve", "sub_level"})
            EXPECT_EQ(r.params.at(id), defaults.at(id)) << r.name << " " << id;
    }
}

TEST(RoundThree, ValuesAreWholeWhereTheKindAsksAndInsideTheSchemaRange) {
    for (const Recipe& r : table()) {
        for (const auto& [id, v] : r.params) {
            const tarnwick::schema::Spec* entry = tarnwick::schema::find(id);
            // Fatal, since the pointer is dereferenced right below.
            ASSERT_NE(entry, nullptr) << id;
            // Infinity equals its own truncation, so the test for whole numbers alone would not
            // catch it.
            ASSERT_TRUE(std::isfinite(v)) << r.name << " " << id;
            if (entry->kind == tarnwick::schema::kChoice) {
                EXPECT_EQ(v, std::trunc(v)) << r.name << " " << id;
                EXPECT_GE(v, 0.0f) << r.name << " " << id;
                // The upper bound is exclusive because a choice is an index: with five choices the
                // valid values are 0 to 4. The other kinds use the schema's minimum and maximum,
                // both inclusive.
                EXPECT_LT(v, static_cast<float>(tarnwick::schema::choiceCount(entry->choices))) << r.name << " " << id;
            } else {
                if (entry->kind != tarnwick::schema::kFloat) {
                    EXPECT_EQ(v, std::trunc(v)) << r.name << " " << id;
                }
                EXPECT_GE(v, entry->min) << r.name << " " << id;
                EXPECT_LE(v, entry->max) << r.name << " " << id;
            }
            // written with at most four decimals
            EXPECT_NEAR(v, std::round(static_cast<double>(v) * 1e4) / 1e4, 1e-5 * std::max(1.0f, std::fabs(v)))
                << r.name << " " << id;
        }
    }
}

TEST(RoundThree, RouteSlotsAndPairCounts) {
    std::map<int, int> rows;
    for (const Recipe& r : table()) {
        const int routesInRow = routeCount(r);
        // Each row sets the 97 fixed keys and three more for each slot up to the last used one.
        // Five slots give 97 + 15 = 112 pairs and ten give 97 + 30 = 127, which are the two bounds
        // below.
        const int pairs = 97 + 3 * routesInRow;
        EXPECT_GE(pairs, 112) << r.name;
        EXPECT_LE(pairs, 127) << r.name;
        ++rows[routesInRow];
        for (int n = routesInRow + 1; n <= 16; ++n) {
            EXPECT_EQ(at(r, slotKey(n, "src")), 0.0f) << r.name;
            EXPECT_EQ(at(r, slotKey(n, "dst")), 0.0f) << r.name;
            EXPECT_EQ(at(r, slotKey(n, "amt")), 0.0f) << r.name;
        }
        // Only one row reaches ten slots, in line with the single entry for 10 in the totals
        // below.
        if (routesInRow == 10) {
            EXPECT_STREQ(r.name, "Mosslight Theatre");
        }
    }
    // Rows by number of slots; the counts add up to 250. Adding a route to a row takes one from
    // its old entry and adds one to the next.
    EXPECT_EQ(rows, (std::map<int, int>{{5, 7}, {6, 25}, {7, 64}, {8, 129}, {9, 24}, {10, 1}}));
}

TEST(RoundThree, NoteEndingAndGatePerRow) {
    std::map<std::pair<int, float>, int> counts;
    for (const Recipe& r : table()) {
        // Tallied apart from the name lists, so that the totals at the end would also show a name
        // that was added to a list by mistake or misspelt there.
        ++counts[{r.tailMode, r.gateMs}];
        const std::string n = r.name;
        if (listed(std::begin(kQuick70), std::end(kQuick70), n)) {
            EXPECT_EQ(r.tailMode, 0) << n;
            EXPECT_EQ(r.gateMs, 70.0f) << n;
        } else if (listed(std::begin(kQuick140), std::end(kQuick140), n)) {
            EXPECT_EQ(r.tailMode, 0) << n;
            EXPECT_EQ(r.gateMs, 140.0f) << n;
        } else if (listed(std::begin(kNatural140), std::end(kNatural140), n)) {
            EXPECT_EQ(r.tailMode, 1) << n;
            EXPECT_EQ(r.gateMs, 140.0f) << n;
        } else {
            EXPECT_EQ(r.tailMode, 1) << n;
            EXPECT_EQ(r.gateMs, 70.0f) << n;
        }
    }
    // make_pair puts the comma inside parentheses. A braced key would be split into two macro
    // arguments by the preprocessor.
    EXPECT_EQ(counts[std::make_pair(1, 70.0f)], 199);
    EXPECT_EQ(counts[std::make_pair(1, 140.0f)], 30);
    EXPECT_EQ(counts[std::make_pair(0, 70.0f)], 17);
    EXPECT_EQ(counts[std::make_pair(0, 140.0f)], 4);
}

TEST(RoundThree, ConstantKeysHoldOneValueInEveryRow) {
    // These 29 keys, the 36 in RowCountsPerValue and the 32 in RangeAndNumberOfDistinctValues do
    // not overlap and together make up the 97 fixed keys. When a constant key starts to vary, its
    // entry has to move to one of the other two tests.
    const std::pair<const char*, float> constants[] = {
    {"master_gain", -15.0f},
    {"voice_mode", 0.0f},
    {"analog", 0.12f},
    {"a_coarse", 0.0f},
    {"a_fine", 0.0f},
    {"a_width", 0.62f},
    {"a_blend", 0.42f},
    {"b_coarse", 0.0f},
    {"b_fine", 0.0f},
    {"b_width", 0.62f},
    {"b_blend", 0.42f},
    {"noise_level", 0.0f},
    {"noise_color", 0.7f},
    {"f1_key", 0.45f},
    {"f2_key", 0.35f},
    {"env2_r", 0.19f},
    {"env3_r", 0.3f},
    {"lfo1_mono", 1.0f},
    {"lfo1_retrig", 0.0f},
    {"lfo2_shape", 1.0f},
    {"lfo2_rate", 0.113f},
    {"lfo2_mono", 1.0f},
    {"lfo2_retrig", 0.0f},
    {"lfo3_shape", 0.0f},
    {"lfo3_rate", 0.079f},
    {"lfo3_mono", 1.0f},
    {"lfo3_retrig", 0.0f},
    {"arp_on", 0.0f},
    {"fx_dly_sync", 0.0f}
    };
    for (const Recipe& r : table())
        for (const auto& [id, v] : constants) EXPECT_EQ(at(r, id), v) << r.name << " " << id;
}

TEST(RoundThree, RowCountsPerValue) {
    // The full distribution of keys with few distinct values; each map adds up to 250. Related
    // maps have to stay consistent: a_detune has 17 rows at 5 and 19 at 7, which makes 36, the
    // same as the 33 rows with two unison voices plus the 3 with three.
    const std::vector<std::pair<const char*, std::map<float, int>>> cases = {
        {"a_detune", {{0, 214}, {5, 17}, {7, 19}}},
        {"a_octave", {{-1, 5}, {0, 244}, {1, 1}}},
        {"a_unison", {{1, 214}, {2, 33}, {3, 3}}},
        {"b_detune", {{0, 220}, {5, 17}, {7, 13}}},
        {"b_octave", {{-1, 21}, {0, 223}, {1, 6}}},
        {"b_ratio", {{1, 217}, {2, 18}, {3, 11}, {4, 2}, {5, 2}}},
        {"b_unison", {{1, 220}, {2, 29}, {3, 1}}},
        {"env1_vel", {{0.62f, 247}, {1, 3}}},
        {"env2_s", {{0, 53}, {0.05f, 139}, {0.4f, 58}}},
        {"env2_vel", {{0, 3}, {0.7f, 247}}},
        {"env3_d", {{0.045f, 53}, {0.75f, 197}}},
        {"env3_s", {{0, 53}, {0.7f, 197}}},
        {"env3_vel", {{0, 3}, {0.45f, 247}}},
        {"f1_on", {{0, 26}, {1, 224}}},
        {"f1_type", {{0, 94}, {1, 58}, {2, 48}, {3, 29}, {4, 21}}},
        {"f2_on", {{0, 41}, {1, 209}}},
        {"f2_type", {{0, 114}, {1, 10}, {2, 38}, {3, 58}, {4, 30}}},
        {"filter_routing", {{0, 144}, {1, 59}, {2, 47}}},
        {"fx_dly_hp", {{150, 244}, {280, 6}}},
        {"fx_dly_lp", {{2200, 27}, {7800, 223}}},
        {"fx_dly_on", {{0, 125}, {1, 125}}},
        {"fx_dly_ping", {{0, 27}, {1, 223}}},
        {"fx_mod_fb", {{0.12f, 205}, {0.28f, 45}}},
        {"fx_mod_on", {{0, 80}, {1, 170}}},
        {"fx_mod_type", {{0, 125}, {1, 34}, {2, 45}, {3, 46}}},
        {"fx_rev_on", {{0, 54}, {1, 196}}},
        {"fx_rev_type", {{0, 117}, {1, 87}, {2, 46}}},
        {"fx_sat_on", {{0, 72}, {1, 178}}},
        {"fx_sat_type", {{0, 142}, {1, 54}, {2, 30}, {3, 24}}},
        {"lfo1_shape", {{0, 183}, {1, 45}, {3, 16}, {5, 6}}},
        {"lfo1_sync", {{0, 183}, {7, 48}, {9, 19}}},
        {"lfo2_sync", {{0, 183}, {5, 57}, {6, 10}}},
        {"lfo3_sync", {{0, 183}, {3, 67}}},
        {"ring_level", {{0, 202}, {0.015f, 8}, {0.025f, 19}, {0.07f, 14}, {0.12f, 7}}},
        {"a_engine", {{0, 60}, {1, 23}, {2, 18}, {3, 10}, {4, 23}, {5, 23}, {6, 14}, {7, 36}, {8, 43}}},
        {"b_engine", {{0, 84}, {1, 17}, {2, 21}, {3, 1}, {4, 10}, {5, 16}, {6, 10}, {7, 47}, {8, 44}}},
    };
    for (const auto& [id, want] : cases) EXPECT_EQ(countsOf(id), want) << id;
}

TEST(RoundThree, RangeAndNumberOfDistinctValues) {
    // Bounds and number of distinct values for keys that vary too much for a full distribution. A
    // changed value inside the bounds can still alter the distinct count.
    struct Case {
        const char* id;
        float lo, hi;
        std::size_t distinct;
    };
    const Case cases[] = {
        {"a_level", 0.35f, 0.92f, 52},      {"a_morph", 0.0f, 0.96f, 80},        {"a_ratio", 1.0f, 8.0f, 8},
        {"b_level", 0.08f, 0.65f, 52},      {"b_morph", 0.0f, 0.92f, 64},        {"env1_a", 0.001f, 1.35f, 21},
        {"env1_d", 0.1f, 3.5f, 34},         {"env1_r", 0.06f, 0.9f, 24},         {"env1_s", 0.0f, 0.98f, 30},
        {"env2_a", 0.001f, 0.8775f, 8},     {"env2_d", 0.0323f, 0.7f, 14},       {"env3_a", 0.001f, 2.295f, 8},
        {"f1_cutoff", 100.0f, 16000.0f, 27}, {"f1_env", -0.08f, 0.62f, 19},      {"f1_res", 0.0f, 0.52f, 19},
        {"f2_cutoff", 65.0f, 14000.0f, 24}, {"f2_env", -0.1674f, 0.0216f, 19},   {"f2_res", 0.0f, 0.41f, 17},
        {"filter_mix", 0.29f, 0.53f, 6},    {"fx_dly_fb", 0.0f, 0.58f, 14},      {"fx_dly_mix", 0.0f, 0.26f, 11},
        {"fx_dly_time", 0.021f, 0.6f, 17},  {"fx_mod_depth", 0.0f, 0.66f, 19},   {"fx_mod_mix", 0.0f, 0.37f, 17},
        {"fx_mod_rate", 0.0f, 0.75f, 19},   {"fx_rev_damp", 0.19f, 0.82f, 15},   {"fx_rev_mix", 0.0f, 0.23f, 14},
        {"fx_rev_pre", 0.0f, 42.0f, 15},    {"fx_rev_size", 0.0f, 0.51f, 17},    {"fx_sat_drive", 0.0f, 0.63f, 12},
        {"fx_sat_mix", 0.0f, 0.62f, 14},    {"lfo1_rate", 0.048f, 5.1f, 18},
    };
    for (const Case& c : cases) {
        const auto counts = countsOf(c.id);
        // The map is sorted, so begin and rbegin give the extremes. They are compared exactly,
        // which works because both sides come from float values of the same decimal number.
        EXPECT_EQ(counts.begin()->first, c.lo) << c.id;
        EXPECT_EQ(counts.rbegin()->first, c.hi) << c.id;
        EXPECT_EQ(counts.size(), c.distinct) << c.id;
    }
}

TEST(RoundThree, OscillatorRules) {
    for (const Recipe& r : table()) {
        // The two levels share a total of 1, such as 0.66 and 0.34 in Neon Loom. That is why the
        // ranges mirror each other: a_level ends at 0.92 where b_level starts at 0.08. A small
        // tolerance absorbs the rounding of the float sum.
        EXPECT_NEAR(at(r, "a_level") + at(r, "b_level"), 1.0f, 1e-6f) << r.name;
        for (const char* o : {"a_", "b_"}) {
            // The prefix has to be a std::string, as two C strings cannot be joined with +.
            const std::string p = o;
            const float u = at(r, p + "unison"), d = at(r, p + "detune");
            // One voice has no detune, two voices use 5 or 7, three use 7 only. Any other pairing
            // fails, even if each value on its own appears in the distributions.
            const bool ok = (u == 1 && d == 0) || (u == 2 && (d == 5 || d == 7)) || (u == 3 && d == 7);
            EXPECT_TRUE(ok) << r.name << " " << p << " unison " << u << " detune " << d;
            const float e = at(r, p + "engine");
            EXPECT_GE(e, 0.0f) << r.name;
            EXPECT_LE(e, 8.0f) << r.name;
            // Only engine 8 may have a ratio other than 1. Switching an oscillator to another
            // engine therefore means setting its ratio back to 1.
            if (e != 8.0f) {
                EXPECT_EQ(at(r, p + "ratio"), 1.0f) << r.name << " " << p;
            }
        }
        EXPECT_LE(at(r, "a_ratio"), 8.0f) << r.name;
        EXPECT_LE(at(r, "b_ratio"), 5.0f) << r.name;
    }
}

TEST(RoundThree, FilterRules) {
    std::vector<std::string> bothOff;
    for (const Recipe& r : table()) {
        const float f1 = at(r, "f1_env");
        // The second filter's envelope amount follows from the first: -0.27 times f1_env, rounded
        // to four decimals in double and then narrowed to float. An f1_env of 0.09 gives -0.0243,
        // and the highest value, 0.62, gives -0.1674. Whoever changes f1_env has to recompute
        // f2_env.
        EXPECT_EQ(at(r, "f2_env"), static_cast<float>(std::round(-0.27 * f1 * 1e4) / 1e4)) << r.name;
        for (const char* f : {"f1_", "f2_"}) {
            const std::string p = f;
            // Ties the switch to the resonance in both directions: a filter that is on has a
            // resonance above zero, and one that is off has none.
            EXPECT_EQ(at(r, p + "on") == 1.0f, at(r, p + "res") > 0.0f) << r.name << " " << p;
            EXPECT_LE(at(r, p + "type"), 4.0f) << r.name;
        }
        const float mix = at(r, "filter_mix");
        // Only routing 1 uses a mix of its own, picked from five values. Under the other routings
        // the mix stays at 0.5, which makes six distinct values overall, as the range test
        // expects.
        if (at(r, "filter_routing") == 1.0f) {
            EXPECT_TRUE(mix == 0.29f || mix == 0.36f || mix == 0.42f || mix == 0.47f || mix == 0.53f) << r.name;
        } else {
            EXPECT_EQ(mix, 0.5f) << r.name;
        }
        if (at(r, "f1_on") == 0.0f && at(r, "f2_on") == 0.0f) {
            // Names are collected in table order, and the comparison at the end depends on that
            // order.
            bothOff.push_back(r.name);
            EXPECT_EQ(at(r, "filter_routing"), 0.0f) << r.name;
        }
    }
    EXPECT_EQ(bothOff, (std::vector<std::string>{"Mint Condition", "Folding Frequencies", "Alabaster Current",
                                                 "Ivory Nimbus", "Chartreuse Lift", "Ivory Pebble"}));
}

TEST(RoundThree, EffectsSwitchedOffCarryZeros) {
    int reverbWithoutPreDelay = 0;
    for (const Recipe& r : table()) {
        // Shortens the lookups for the current recipe; it captures by reference and is used only
        // within this pass of the loop.
        const auto v = [&](const char* id) { return at(r, id); };
        // The type is checked only while the effect is off, because 0 is also a regular type: 72
        // rows have saturation off, yet 142 rows hold type 0. The same goes for modulation and
        // reverb below.
        if (v("fx_sat_on") == 0) {
            EXPECT_EQ(v("fx_sat_drive"), 0) << r.name;
            EXPECT_EQ(v("fx_sat_mix"), 0) << r.name;
            EXPECT_EQ(v("fx_sat_type"), 0) << r.name;
        } else {
            EXPECT_GT(v("fx_sat_drive"), 0) << r.name;
            EXPECT_GT(v("fx_sat_mix"), 0) << r.name;
        }
        if (v("fx_mod_on") == 0) {
            EXPECT_EQ(v("fx_mod_rate"), 0) << r.name;
            EXPECT_EQ(v("fx_mod_depth"), 0) << r.name;
            EXPECT_EQ(v("fx_mod_mix"), 0) << r.name;
            EXPECT_EQ(v("fx_mod_type"), 0) << r.name;
            // Not every parameter of an unused effect goes to zero. The modulation feedback rests
            // at 0.12, the delay keeps ping at 1 and its filter limits at 150 and 7800, and the
            // reverb damping stays at 0.5.
            EXPECT_EQ(v("fx_mod_fb"), 0.12f) << r.name;
        } else {
            EXPECT_GT(v("fx_mod_rate"), 0) << r.name;
            EXPECT_GT(v("fx_mod_depth"), 0) << r.name;
            EXPECT_GT(v("fx_mod_mix"), 0) << r.name;
        }
        // The delay time is left out on purpose of this block's rule: it is never zero in any row,
        // as its lowest value in the range test is 0.021.
        if (v("fx_dly_on") == 0) {
            EXPECT_EQ(v("fx_dly_fb"), 0) << r.name;
            EXPECT_EQ(v("fx_dly_mix"), 0) << r.name;
            EXPECT_EQ(v("fx_dly_ping"), 1) << r.name;
            EXPECT_EQ(v("fx_dly_hp"), 150) << r.name;
            EXPECT_EQ(v("fx_dly_lp"), 7800) << r.name;
        } else {
            EXPECT_GT(v("fx_dly_fb"), 0) << r.name;
            EXPECT_GT(v("fx_dly_mix"), 0) << r.name;
        }
        if (v("fx_rev_on") == 0) {
            EXPECT_EQ(v("fx_rev_size"), 0) << r.name;
            EXPECT_EQ(v("fx_rev_mix"), 0) << r.name;
            EXPECT_EQ(v("fx_rev_pre"), 0) << r.name;
            EXPECT_EQ(v("fx_rev_type"), 0) << r.name;
            EXPECT_EQ(v("fx_rev_damp"), 0.5f) << r.name;
        } else {
            EXPECT_GT(v("fx_rev_size"), 0) << r.name;
            EXPECT_GT(v("fx_rev_mix"), 0) << r.name;
            // A reverb that is on may have no pre-delay, so zero is counted here instead of
            // rejected. Rows with the reverb off do not enter this count.
            if (v("fx_rev_pre") == 0) ++reverbWithoutPreDelay;
        }
    }
    EXPECT_EQ(reverbWithoutPreDelay, 47);
}

TEST(RoundThree, LfosSyncTogetherOrNotAtAll) {
    std::map<std::tuple<float, float, float>, int> groups;
    for (const Recipe& r : table()) {
        // The three sync values are treated as one key, since only four combinations are allowed.
        // Checking each LFO by itself would let mixtures through, such as one synced LFO beside
        // two free ones.
        const auto key = std::make_tuple(at(r, "lfo1_sync"), at(r, "lfo2_sync"), at(r, "lfo3_sync"));
        ++groups[key];
        if (key == std::make_tuple(0.0f, 0.0f, 0.0f)) {
            EXPECT_EQ(at(r, "lfo1_shape"), 0) << r.name;
        } else {
            // In synced rows the free-running rate rests at 0.17, and the shape is never 0. Shape
            // 0 thus belongs to the 183 unsynced rows alone.
            EXPECT_EQ(at(r, "lfo1_rate"), 0.17f) << r.name;
            const float s = at(r, "lfo1_shape");
            EXPECT_TRUE(s == 1 || s == 3 || s == 5) << r.name;
        }
    }
    // The three synced groups make 38 + 19 + 10 = 67 rows, the number that holds lfo3_sync 3 in
    // RowCountsPerValue.
    EXPECT_EQ(groups, (std::map<std::tuple<float, float, float>, int>{
                          {{0, 0, 0}, 183}, {{7, 5, 3}, 38}, {{9, 5, 3}, 19}, {{7, 6, 3}, 10}}));
}

TEST(RoundThree, VelocityAmountsAndEnvelopeShapes) {
    std::map<Shape, int> shapes;
    std::map<float, int> shapeAFilterDecay;
    std::set<std::pair<float, float>> slowPairs;
    for (const Recipe& r : table()) {
        const std::string n = r.name;
        // In these three rows velocity acts fully on the first envelope and not at all on the
        // other two. All other rows share one set of amounts.
        const bool direct = n == "Halftone District" || n == "Cerulean Moped" || n == "Honeydew Harps";
        EXPECT_EQ(at(r, "env1_vel"), direct ? 1.0f : 0.62f) << n;
        EXPECT_EQ(at(r, "env2_vel"), direct ? 0.0f : 0.7f) << n;
        EXPECT_EQ(at(r, "env3_vel"), direct ? 0.0f : 0.45f) << n;
        const Shape s = shapeOf(r);
        ++shapes[s];
        switch (s) {
        case kShapeA:
            EXPECT_EQ(at(r, "env2_a"), 0.008f) << n;
            // The decay is the one part of this pattern that may differ, so it is tallied instead
            // of compared; 137 of the 139 rows hold 0.23.
            ++shapeAFilterDecay[at(r, "env2_d")];
            EXPECT_EQ(at(r, "env3_a"), 0.37f) << n;
            EXPECT_EQ(at(r, "env3_d"), 0.75f) << n;
            EXPECT_EQ(at(r, "env3_s"), 0.7f) << n;
            break;
        case kShapeB:
            EXPECT_EQ(at(r, "env2_d"), 0.7f) << n;
            EXPECT_EQ(at(r, "env3_d"), 0.75f) << n;
            EXPECT_EQ(at(r, "env3_s"), 0.7f) << n;
            // Both attacks are collected as a pair because they rise together: the second is about
            // 2.615 times the first, as in 0.204 / 0.078 and 2.295 / 0.8775. In Mosslight Theatre
            // they are 0.65 and 1.7 times env1_a, so 0.7 leads to 0.455 and 1.19.
            slowPairs.insert({at(r, "env2_a"), at(r, "env3_a")});
            break;
        case kShapeC:
            EXPECT_EQ(at(r, "env2_a"), 0.001f) << n;
            EXPECT_EQ(at(r, "env3_a"), 0.001f) << n;
            EXPECT_EQ(at(r, "env3_s"), 0.0f) << n;
            EXPECT_EQ(at(r, "env3_d"), 0.045f) << n;
            // This pattern has a decay that varies from row to row, so only its bounds are tested.
            EXPECT_GE(at(r, "env2_d"), 0.0323f) << n;
            EXPECT_LE(at(r, "env2_d"), 0.45f) << n;
            break;
        default:
            // Records a failure with the row's name and goes on, so one run lists all rows without
            // a shape.
            ADD_FAILURE() << n << " has no envelope shape";
        }
    }
    EXPECT_EQ(shapes[kShapeA], 139);
    EXPECT_EQ(shapes[kShapeB], 58);
    EXPECT_EQ(shapes[kShapeC], 53);
    EXPECT_EQ(shapeAFilterDecay, (std::map<float, int>{{0.22f, 1}, {0.23f, 137}, {0.26f, 1}}));
    EXPECT_EQ(slowPairs, (std::set<std::pair<float, float>>{{0.078f, 0.204f}, {0.156f, 0.408f}, {0.247f, 0.646f},
                                                             {0.325f, 0.85f}, {0.455f, 1.19f}, {0.8775f, 2.295f}}));
}

TEST(RoundThree, RoutesCloseAlikeAndFollowTheirPopularity) {
    std::map<Route, int> rowsWith;
    // Start values beyond the amounts in use, so that the first route replaces both.
    float lowest = 1, highest = -1;
    for (const Recipe& r : table()) {
        const auto rs = routes(r);
        const int n = static_cast<int>(rs.size());
        // Fatal, because the checks below reach back from the end of the list to index n - 4.
        ASSERT_GE(n, 5) << r.name;
        // Every row closes with the same two routes, so a new route has to be inserted before them
        // rather than added at the end.
        EXPECT_EQ(rs[n - 2], kKeyMorph) << r.name;
        EXPECT_EQ(rs[n - 1], kRandomPan) << r.name;
        int wheel = 0;
        for (int k = 0; k < n; ++k) {
            if (rs[k].src == kModWheel) ++wheel;
            if (rs[k] == kWheelCutoff1) {
                // The slot at n - 3 belongs to kPressureCutoff2 if the row has it, and the wheel
                // route then stands one earlier. Neon Loom has nine routes, with the wheel at
                // index 5 and the pressure at index 6.
                EXPECT_TRUE(k == n - 4 || k == n - 3) << r.name;
            }
            if (rs[k] == kPressureCutoff2) {
                EXPECT_EQ(k, n - 3) << r.name;
            }
            // An empty slot between used ones is accepted in a single row only, and all three of
            // its parts must be zero.
            if (rs[k].src == 0) {
                EXPECT_STREQ(r.name, "Honeydew Harps");
                EXPECT_EQ(rs[k], (Route{0, 0, 0.0f}));
            }
            lowest = std::min(lowest, rs[k].amt);
            highest = std::max(highest, rs[k].amt);
        }
        EXPECT_GE(wheel, 1) << r.name;
        EXPECT_LE(wheel, 2) << r.name;
        // The set removes repeats within a row, so rowsWith counts rows and not slots.
        const std::set<Route> distinct(rs.begin(), rs.end());
        for (const Route& x : distinct) ++rowsWith[x];
    }
    EXPECT_EQ(lowest, -0.27f);
    EXPECT_EQ(highest, 0.33f);
    // The empty slot of Honeydew Harps is one of these 76 entries, as routes() returns it like any
    // other.
    EXPECT_EQ(rowsWith.size(), 76u);
    const std::pair<Route, int> popular[] = {
        {kKeyMorph, 250},        {kRandomPan, 250},           {kWheelCutoff1, 223},   {kPressureCutoff2, 209},
        {{8, 4, 0.065f}, 139},   {{7, 10, 0.13f}, 122},       {{8, 7, 0.075f}, 58},   {{3, 5, 0.13f}, 58},
        {{7, 5, 0.09f}, 52},
    };
    for (const auto& [route, rows] : popular) {
        EXPECT_EQ(rowsWith[route], rows) << route.src << "->" << route.dst;
        // Removing the popular routes leaves the rest for the loop below, which shows that none of
        // them reaches the 52 rows of the least popular one listed.
        rowsWith.erase(route);
    }
    for (const auto& [route, rows] : rowsWith) EXPECT_LT(rows, 52) << route.src << "->" << route.dst;
}

TEST(RoundThree, MacroHomePositions) {
    std::map<std::vector<float>, int> sets;
    int noMotion = 0, noSpace = 0;
    float lowest = 100, highest = 0;
    for (const Recipe& r : table()) {
        // Copied into a vector because a plain array can neither be compared by value nor serve as
        // a map key.
        std::vector<float> m(r.macros, r.macros + 4);
        for (float x : m) {
            EXPECT_EQ(x, std::trunc(x)) << r.name;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        // The first macro rests above zero exactly when an LFO drives something. Removing the last
        // LFO route from a row means setting this macro to 0.
        if (hasLfoRoute(r)) {
            EXPECT_GE(m[0], 36) << r.name;
            EXPECT_LE(m[0], 67) << r.name;
        } else {
            EXPECT_EQ(m[0], 0) << r.name;
            ++noMotion;
        }
        // The last macro follows the same idea for delay and reverb: it is 0 only if both are off,
        // and one of them is enough to require 31 to 56.
        if (at(r, "fx_dly_on") == 0 && at(r, "fx_rev_on") == 0) {
            EXPECT_EQ(m[3], 0) << r.name;
            ++noSpace;
        } else {
            EXPECT_GE(m[3], 31) << r.name;
            EXPECT_LE(m[3], 56) << r.name;
        }
        EXPECT_GE(m[1], 39) << r.name;
        EXPECT_LE(m[1], 61) << r.name;
        EXPECT_GE(m[2], 42) << r.name;
        EXPECT_LE(m[2], 61) << r.name;
        EXPECT_NE(m, (std::vector<float>{50, 50, 50, 50})) << r.name;
        ++sets[m];
    }
    EXPECT_EQ(noMotion, 43);
    EXPECT_EQ(noSpace, 33);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 67);
    // 247 distinct sets over 250 rows with no set used more than twice means that exactly three
    // are shared: 244 + 3 * 2 = 250. The names of the rows do not matter here, only the values.
    EXPECT_EQ(sets.size(), 247u);
    std::set<std::vector<float>> twice;
    for (const auto& [m, n] : sets) {
        EXPECT_LE(n, 2);
        if (n == 2) twice.insert(m);
    }
    EXPECT_EQ(twice, (std::set<std::vector<float>>{{47, 48, 48, 0}, {57, 50, 48, 51}, {0, 52, 54, 31}}));
}

namespace {
// One fully written-out row, used to compare a built recipe value by value. The initialisers are
// positional, so the order of the fields must stay as it is.
struct PrintedRow {
    int position;
    const char* name;
    const char* sound;
    const char* description;
    float macros[4];
    int tailMode;
    int gate;
    float gateMs;
    float trim;
    // Entry k belongs to kFixedKeys[k]: the first number is a_blend, the sixth a_level. A new
    // fixed key must be inserted at the same place in each row, as a number left out shifts the
    // later ones and fills the end with zero.
    float values[97];
    // Holds inner empty slots as {0, 0, 0.0f}, matching what routes() returns.
    std::vector<Route> routes;
};
} // namespace

TEST(RoundThree, PrintedRowsComeOutExactly) {
    const PrintedRow rows[] = {
    {0, "Neon Loom", "RHYTHMIC", "Pulse chords and harmonic accents weave at competing clock divisions.",
     {48.0f, 52.0f, 43.0f, 55.0f},
     1, 70, 70.0f, -2.42f,
     {0.42f, 0.0f, 0.0f, 0.0f, 0.0f, 0.66f, 0.43f, 0.0f, 1.0f, 1.0f, 0.62f, 0.12f, 0.0f, 0.42f, 0.0f, 0.0f, 7.0f, 0.0f, 0.34f, 0.24f, 0.0f, 1.0f, 1.0f, 0.62f, 0.01f, 0.1f, 0.12f, 0.95f, 0.62f, 0.008f, 0.23f, 0.19f, 0.05f, 0.7f, 0.37f, 0.75f, 0.3f, 0.7f, 0.45f, 800.0f, 0.09f, 0.45f, 1.0f, 0.14f, 0.0f, 2600.0f, -0.0243f, 0.35f, 1.0f, 0.32f, 2.0f, 0.36f, 1.0f, 0.39f, 150.0f, 7800.0f, 0.22f, 1.0f, 1.0f, 0.0f, 0.45f, 0.2f, 0.12f, 0.15f, 1.0f, 0.11f, 3.0f, 0.64f, 0.11f, 1.0f, 14.0f, 0.24f, 0.0f, 0.4f, 0.32f, 1.0f, 1.0f, 1.0f, 0.17f, 0.0f, 1.0f, 7.0f, 1.0f, 0.113f, 0.0f, 1.0f, 6.0f, 1.0f, 0.079f, 0.0f, 0.0f, 3.0f, -15.0f, 0.7f, 0.0f, 0.0f, 0.0f},
     {{4, 6, 0.19f}, {5, 7, 0.22f}, {6, 5, 0.07f}, {7, 10, 0.13f}, {8, 4, 0.065f}, {9, 10, 0.2f}, {8, 11, 0.1f}, {10, 4, 0.035f}, {11, 14, 0.025f}}},
    {124, "Mosslight Theatre", "PAD", "A low reed octave under a slow pulse ensemble, with a tactile breath onset and wooden reflection.",
     {48.0f, 53.0f, 45.0f, 38.0f},
     1, 70, 70.0f, 5.08f,
     {0.42f, 0.0f, 7.0f, 0.0f, 0.0f, 0.74f, 0.62f, 0.0f, 1.0f, 2.0f, 0.62f, 0.12f, 0.0f, 0.42f, 0.0f, 0.0f, 2.0f, 0.0f, 0.26f, 0.21f, -1.0f, 1.0f, 1.0f, 0.62f, 0.7f, 1.4f, 0.75f, 0.86f, 0.62f, 0.455f, 0.7f, 0.19f, 0.4f, 0.7f, 1.19f, 0.75f, 0.3f, 0.7f, 0.45f, 920.0f, 0.15f, 0.45f, 1.0f, 0.17f, 3.0f, 1900.0f, -0.0405f, 0.35f, 1.0f, 0.14f, 0.0f, 0.42f, 1.0f, 0.12f, 150.0f, 7800.0f, 0.085f, 1.0f, 1.0f, 0.0f, 0.12f, 0.36f, 0.12f, 0.27f, 1.0f, 0.67f, 1.0f, 0.8f, 0.11f, 1.0f, 2.0f, 0.15f, 1.0f, 0.22f, 0.24f, 1.0f, 1.0f, 1.0f, 4.3f, 0.0f, 0.0f, 0.0f, 1.0f, 0.113f, 0.0f, 1.0f, 0.0f, 1.0f, 0.079f, 0.0f, 0.0f, 0.0f, -15.0f, 0.7f, 0.0f, 0.0f, 0.0f},
     {{4, 6, 0.11f}, {4, 7, 0.09f}, {5, 14, 0.08f}, {3, 5, 0.13f}, {8, 7, 0.075f}, {2, 9, 0.012f}, {9, 10, 0.2f}, {8, 11, 0.1f}, {10, 4, 0.035f}, {11, 14, 0.025f}}},
    {171, "Honeydew Harps", "PLUCK", "A bright harmonic harp decays into a dark triangle cushion within complementary parallel filters.",
     {61.0f, 50.0f, 43.0f, 51.0f},
     1, 70, 70.0f, 12.74f,
     {0.42f, 0.0f, 5.0f, 7.0f, 0.0f, 0.61f, 0.83f, 0.0f, 1.0f, 2.0f, 0.62f, 0.12f, 0.0f, 0.42f, 0.0f, 5.0f, 0.0f, 0.0f, 0.39f, 0.14f, 0.0f, 1.0f, 2.0f, 0.62f, 0.003f, 2.9f, 0.4f, 0.0f, 1.0f, 0.001f, 0.45f, 0.19f, 0.0f, 0.0f, 0.001f, 0.045f, 0.3f, 0.0f, 0.0f, 800.0f, 0.09f, 0.45f, 1.0f, 0.14f, 0.0f, 2600.0f, -0.0243f, 0.35f, 1.0f, 0.32f, 2.0f, 0.36f, 1.0f, 0.16f, 150.0f, 7800.0f, 0.09f, 1.0f, 1.0f, 0.0f, 0.12f, 0.66f, 0.12f, 0.32f, 1.0f, 0.1f, 0.0f, 0.77f, 0.15f, 1.0f, 12.0f, 0.22f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.065f, 0.0f, 0.0f, 0.0f, 1.0f, 0.113f, 0.0f, 1.0f, 0.0f, 1.0f, 0.079f, 0.0f, 0.0f, 0.0f, -15.0f, 0.7f, 0.0f, 0.0f, 0.0f},
     {{4, 25, 0.18f}, {5, 26, -0.13f}, {2, 4, 0.12f}, {0, 0, 0.0f}, {9, 10, 0.2f}, {8, 11, 0.1f}, {10, 4, 0.035f}, {11, 14, 0.025f}}}
    };
    for (const PrintedRow& p : rows) {
        const Recipe& r = table().at(p.position);
        EXPECT_STREQ(r.name, p.name);
        EXPECT_STREQ(r.sound, p.sound) << p.name;
        EXPECT_STREQ(r.description, p.description);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(r.macros[m], p.macros[m]) << p.name;
        EXPECT_EQ(r.tailMode, p.tailMode) << p.name;
        EXPECT_EQ(r.gateMs, p.gateMs) << p.name;
        // The trims live in a list of their own beside the recipes and are linked to them by
        // position only. Moving a recipe means moving its trim as well.
        EXPECT_EQ(halvorin::review::roundThreeTrimsDb.at(p.position), p.trim) << p.name;
        for (int k = 0; k < 97; ++k) EXPECT_EQ(at(r, kFixedKeys[k]), p.values[k]) << p.name << " " << kFixedKeys[k];
        EXPECT_EQ(routes(r), p.routes) << p.name;
    }
    // Honeydew Harps leaves slot 4 empty between slots that carry routes.
    const Recipe& harps = table().at(171);
    EXPECT_EQ(at(harps, "mm4_src"), 0.0f);
    EXPECT_EQ(at(harps, "mm4_dst"), 0.0f);
    EXPECT_EQ(at(harps, "mm4_amt"), 0.0f);
    // The neighbours hold sources 2 and 9, which proves that the gap lies inside the list and that
    // routeCount has to look past it.
    EXPECT_NE(at(harps, "mm3_src"), 0.0f);
    EXPECT_NE(at(harps, "mm5_src"), 0.0f);
}

TEST(RoundThree, TrimsAsListedAndWithinTheirFigures) {
    const auto& t = halvorin::review::roundThreeTrimsDb;
    // A sample by position: the first five rows, the last one, the three printed rows and both
    // extremes.
    const std::pair<int, float> listedTrims[] = {
    {0, -2.42f},
    {1, 2.10f},
    {2, 1.07f},
    {3, 6.60f},
    {4, 6.37f},
    {36, -7.65f},
    {77, 20.13f},
    {124, 5.08f},
    {171, 12.74f},
    {249, 10.41f}
    };
    for (const auto& [pos, trim] : listedTrims) EXPECT_EQ(t.at(pos), trim) << pos;
    int negative = 0;
    for (float x : t) {
        // No trim may be exactly zero, so every row that is not negative is positive.
        EXPECT_NE(x, 0.0f);
        // Trims carry two decimals. The float nearest to 20.13 is off by less than 0.000001, well
        // within the tolerance, whereas a third decimal such as 6.225 misses by 0.005.
        EXPECT_NEAR(x, std::round(x * 100.0) / 100.0, 1e-5);
        if (x < 0) ++negative;
    }
    EXPECT_EQ(negative, 27);
    // Subtracting begin turns the iterator into a position: 36 is Folding Frequencies, and 77
    // below is Aegean Celadon.
    EXPECT_EQ(std::min_element(t.begin(), t.end()) - t.begin(), 36);
    EXPECT_EQ(*std::min_element(t.begin(), t.end()), -7.65f);
    EXPECT_EQ(std::max_element(t.begin(), t.end()) - t.begin(), 77);
    EXPECT_EQ(*std::max_element(t.begin(), t.end()), 20.13f);
    // min_element returns the first match only, so the count is needed to show that the extreme is
    // not shared.
    EXPECT_EQ(std::count(t.begin(), t.end(), -7.65f), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), 20.13f), 1);
    // Sorting needs a copy, as the order of the list itself ties each trim to its recipe.
    std::vector<float> sorted(t.begin(), t.end());
    std::sort(sorted.begin(), sorted.end());
    // The median of 250 values is the mean of the two middle ones, at the sorted indices 124 and
    // 125.
    EXPECT_NEAR((sorted[124] + sorted[125]) / 2.0f, 6.22f, 1e-5f);
    // the gains the bank derives from the extremes
    EXPECT_NEAR(std::pow(10.0, t[36] / 20.0), 0.4145, 1e-4);
    // Decibels become a linear gain through 10^(dB / 20): 20.13 dB is a factor of about 10.15, and
    // -7.65 dB above is about 0.4145.
    EXPECT_NEAR(std::pow(10.0, t[77] / 20.0), 10.15, 1e-2);
}

