/*
 * Holds the constant tables that tie bank indices to texts and list the offered sounds in order.
 * They refer to sounds in two ways: favorites and companions repeat identity strings from the
 * first column of presetIdentities, while litePrograms and pageBrowsingOrder hold bare bank
 * indices, so inserting or moving a sound in the bank changes what those numbers mean. The extern
 * declarations in Bank.h give these const arrays external linkage; without that include they would
 * be private to this file. All are constant-initialized, so other static initializers can read
 * them.
 */
#include "bank/Bank.h"

namespace halvorin {

// Identity (the preset it is built from) and shown name of entries 0 to 86.
const PresetIdentity presetIdentities[kPresetEntries] = {
    {"Velvet Dreams", "Midnight Reverie"},
    {"Analog Sunset", "Apricot Hours"},
    {"Midnight Haze", "Smoke Signals"},
    {"Celestial Drift", "Orbiting Home"},
    {"Warm Blanket", "Slow Sunday"},
    {"PWM Horizon", "Open Water"},
    {"Tape Memory", "Yesterday Again"},
    {"Glass Cathedral", "Palace of Air"},
    {"Prophet Memory", "Velour Voltage"},
    {"PWM Classic", "Electric Silhouette"},
    {"Soft Sine Song", "Tender Circuit"},
    {"Drift King", "Night Rider"},
    {"Neon Nights", "Boulevard Heat"},
    {"Glass Whistle", "Silver Tongue"},
    {"FM Kalimba", "Pocket Constellation"},
    {"Nylon Dream", "Tangled Sunlight"},
    {"Koto Garden", "Bamboo Letters"},
    {"Harp of Gold", "Golden Hourglass"},
    {"Music Box Waltz", "Little Keepsake"},
    {"Raindrop Etude", "Window Weather"},
    {"Velmaine Mk1", "Sunday Suit"},
    {"DX Bell EP", "Bellwether"},
    {"Velvet EP", "Last Light Lounge"},
    {"Glass Keys", "Prism Hotel"},
    {"Dusty Tamsel", "Dust on the Dial"},
    {"Celesta Night", "Starlit Carousel"},
    {"Solina Dream", "Widescreen Romance"},
    {"Cinema Legato", "The Long Goodbye"},
    {"Solina Sunrise", "Daybreak Cinema"},
    {"Chamber Dusk", "Empty Ballroom"},
    {"Tape Strings", "Ribbon Archive"},
    {"String Machine 78", "Seventy Eight"},
    {"Digital Rain", "Raincheck"},
    {"Lo-Fi Nostalgia", "Postcard Summer"},
    {"Monolith", "A Place Above"},
    {"Lo-Fi Nostalgia Pad", "Almost Remembered"},
    {"Brass Section", "Burnished Skyline"},
    {"Last Encore", "Curtain Call"},
    {"Harmonix Flute", "Woodwind Satellite"},
    {"Crushed Velvet", "Violet Crush"},
    {"Supersaw Anthem", "All Night Forever"},
    {"Saturn V", "Leaving Gravity"},
    {"First Light", "Morning Elsewhere"},
    {"DX Heaven", "Pearlescent"},
    {"Soft Flugel", "Brass Afterglow"},
    {"After Hours", "Night Swimming"},
    {"Slow Bloom", "Petal Static"},
    {"Porcelain", "Ivory Postcard"},
    {"Amber Current", "Saffron Signal"},
    {"Velvet Cinema", "Soft Aperture"},
    {"Glass Orchard", "Orchard Chimes"},
    {"Blue Hour", "Between Blue"},
    {"Second Sun", "Twin Solstice"},
    {"Silk Atlas", "Silken Cartography"},
    {"Choir of Light", "Choir Invisible"},
    {"Pearl Tide", "Mother of Pearl"},
    {"Burnished Air", "Airborne Gold"},
    {"Distant Lanterns", "Distant Windows"},
    {"Ocean Glass", "Tidal Refraction"},
    {"Paper Halo", "Halo Study"},
    {"Stillwater", "Lakehouse"},
    {"Orchid Room", "Orchid Afterdark"},
    {"Golden Thread", "Aurum"},
    {"Violet Cinema", "Indigo Theatre"},
    {"Moonlit Brass", "Lunar Procession"},
    {"Linen Sky", "Cloud Linen"},
    {"Mercury Veil", "Quicksilver"},
    {"Satin Solo", "Silk Electric"},
    {"Honeycomb", "Amber Cells"},
    {"Opal Voice", "Opaline"},
    {"Northern Lights", "Polar Bloom"},
    {"Felt Ribbon", "Cashmere Current"},
    {"Prism Runner", "Prism Interstate"},
    {"Worn Ivory", "Faded Polaroid"},
    {"Copper Tines", "Copper Letters"},
    {"Glass Chapel", "Cathedral Bells"},
    {"Soft Focus", "Quiet Exposure"},
    {"Reed Letters", "Reed Reverie"},
    {"Quiet Tines", "Whisper Tines"},
    {"Rain on Glass", "Rain Mosaic"},
    {"Marble Steps", "Marble Waltz"},
    {"Cedar Spark", "Cedar Firefly"},
    {"Lantern Harp", "Lantern Garden"},
    {"Plum Blossom", "Plum Reverie"},
    {"Silver Ensemble", "Silver Overture"},
    {"Chamber Glow", "Chamber Nocturne"},
    {"Golden Bow", "Gilded Ensemble"},
};

// Each string matches an identity in presetIdentities letter for letter, not a shown name:
// "Digital Rain" is entry 32, shown as "Raincheck". A shown name can therefore change without
// touching this list, but a changed identity must be changed here too. A fifteenth string would
// not compile, while a dropped one would leave a null pointer at the end.
const char* const favorites[14] = {"Digital Rain",    "Lo-Fi Nostalgia", "Tape Strings",  "Monolith",       "Lo-Fi Nostalgia Pad",
                                   "Brass Section",   "Neon Nights",     "Last Encore",   "Harmonix Flute", "Prophet Memory",
                                   "Crushed Velvet",  "PWM Classic",     "Supersaw Anthem", "Saturn V"};

// These are identities as well, and none of them is also in favorites, so the two lists joined
// hold no repeats. The order is not bank order: "PWM Horizon" is entry 5, "First Light" 42 and
// "Solina Dream" 26.
const char* const companions[8] = {"PWM Horizon", "Tape Memory", "First Light", "Solina Dream",
                                   "DX Heaven",   "Velvet EP",   "Raindrop Etude", "Soft Flugel"};

// Strictly ascending bank indices without repeats, the highest being 970, below kBankSize. The
// first ten, 19 to 68, fall inside presetIdentities, so 36 is "Brass Section"; the other eighty
// lie past that table. Being a favorite does not put a sound here: "Digital Rain", 32, is absent.
// A dropped number would still compile and leave a 0 at the end, which is itself a valid bank
// index.
const int litePrograms[90] = {19,  26,  36,  38,  40,  54,  59,  60,  65,  68,  97,  111, 124, 126, 130, 143, 147, 156,
                              158, 160, 162, 172, 184, 188, 192, 218, 228, 230, 239, 240, 255, 308, 313, 318, 329, 331,
                              346, 362, 375, 391, 405, 411, 445, 449, 467, 498, 507, 551, 556, 563, 582, 586, 591, 612,
                              626, 638, 687, 691, 698, 748, 778, 787, 796, 810, 817, 821, 833, 836, 837, 839, 853, 854,
                              861, 874, 875, 882, 885, 887, 908, 913, 918, 925, 929, 934, 937, 943, 956, 957, 967, 970};

// The same ninety indices as litePrograms in another order, so a sound added to or removed from
// one table must change in the other. Each row takes up the same positions in both tables and is
// only shuffled within itself: the second row fills positions 10 to 22 and holds 97 to 184 in
// either. The numbers must be bank indices, not positions in litePrograms, because
// writePresetsScript writes them out unchanged.
const int pageBrowsingOrder[90] = {
    36,  68,  65,  38,  54,  40,  19,  60,  59,  26,                                     // older and expansion sounds
    158, 97,  160, 156, 126, 147, 143, 162, 124, 172, 130, 111, 184,                     // round one
    228, 218, 188, 239, 230, 240, 192,                                                   // round two
    449, 411, 467, 375, 329, 498, 308, 362, 391, 313, 255, 405, 346, 331, 318, 445,      // round three
    556, 691, 638, 698, 612, 748, 687, 582, 551, 563, 626, 586, 591, 507,                // round four
    821, 817, 787, 796, 810, 778,                                                        // round five
    833, 882, 839, 836, 837, 925, 854, 929, 887, 918, 934, 875, 853, 861, 913, 908, 874, 885,  // round six
    957, 970, 967, 956, 943, 937,                                                        // round seven
};

} // namespace halvorin
