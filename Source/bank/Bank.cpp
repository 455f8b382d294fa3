/*
 * Assembles the list of patches that programs are numbered by, and answers which of them can be
 * chosen and in what order they are shown. buildBank joins the older sounds, the new sounds, the
 * expansion and then the recipes, checks the first part against an identity table and applies
 * loudness corrections last. bank() holds the one shipped result, and the lookups, the reachable
 * table and the curated lists are each derived from it on first use. Indices into that vector are
 * the shared currency, so the order of the joining steps must not change.
 */
#include "bank/Bank.h"

#include <cmath>
#include <stdexcept>

#include "bank/FactoryPresets.h"
#include "engine/NodePool.h"
#include "recipes/Rounds.h"

namespace halvorin {

// The size check makes a trim table shorter than its recipe round stop the build with an exception
// instead of reading past the array.
float FloatTable::at(std::size_t i) const {
    if (i >= size) throw std::out_of_range("trim table index out of range");
    return data[i];
}

namespace {

// The older sounds taken into the bank first, in bank order.
const char* const earlierBank[32] = {
    "Velvet Dreams",  "Analog Sunset", "Midnight Haze",   "Celestial Drift", "Warm Blanket",   "PWM Horizon",
    "Tape Memory",    "Glass Cathedral", "Prophet Memory", "PWM Classic",    "Soft Sine Song", "Drift King",
    "Neon Nights",    "Glass Whistle", "FM Kalimba",      "Nylon Dream",     "Koto Garden",    "Harp of Gold",
    "Music Box Waltz", "Raindrop Etude", "Velmaine Mk1",  "DX Bell EP",      "Velvet EP",      "Glass Keys",
    "Dusty Tamsel",   "Celesta Night", "Solina Dream",    "Cinema Legato",   "Solina Sunrise", "Chamber Dusk",
    "Tape Strings",   "String Machine 78"};

// First positions of the seven recipe rounds in the joined list (1-based).
const int roundStart[7] = {1, 101, 165, 415, 665, 740, 850};

// The view points into the array without copying it, so the array has to outlive the table.
template <std::size_t N>
FloatTable view(const std::array<float, N>& a) { return FloatTable{a.data(), N}; }

// The last return also takes every sound not named above, so STRINGS and an unknown word both end
// up under More strings.
const char* groupForSound(const std::string& sound) {
    if (sound == "PAD") return "More pads";
    if (sound == "LEAD") return "More leads";
    if (sound == "KEYS") return "More keys";
    if (sound == "PLUCK") return "More plucks";
    return "More strings";
}

// An identity already in the bank keeps its slot and only changes group, so a sound listed twice
// is not duplicated and the last list decides its group. The comparison uses the name set by
// makePatch, so this must run before buildBank puts in the display names.
void addOlder(std::vector<Patch>& bank, const std::vector<tarnwick::Preset>& factory, const char* identity,
              const char* group) {
    for (Patch& p : bank)
        if (p.name == identity) {
            p.group = group;
            return;
        }
    for (const tarnwick::Preset& preset : factory)
        if (std::string(preset.name) == identity) {
            Patch p = makePatch(preset);
            p.group = group;
            bank.push_back(std::move(p));
            return;
        }
    throw std::runtime_error("Missing Tarnwick patch");
}

// The position is 1-based and counts recipes only. It fixes the id, the round and the trim, so
// inserting a recipe shifts all three for those after it.
Patch recipeEntry(const review::Recipe& r, int position, const BankSources& s) {
    Patch p;
    p.name = r.name;
    p.id = "Sorvane Review " + std::to_string(position);
    // Searches from the last round down. Position 100 stops at round 0 and reads trim 99; position
    // 101 stops at round 1 and reads trim 0. The stored reviewRound is one higher.
    int round = 6;
    while (round > 0 && position < roundStart[round]) --round;
    const float trim = s.trims[round].at(static_cast<std::size_t>(position - roundStart[round]));
    // Decibels to linear gain: 0 dB gives 1, and -6 dB gives about 0.5.
    p.outputGain = std::pow(10.0f, trim / 20.0f);
    for (int m = 0; m < 4; ++m) p.macros[m] = r.macros[m];
    p.reviewRound = round + 1;
    p.tailMode = r.tailMode;
    p.gateMs = r.gateMs;
    p.sound = r.sound;
    p.group = "Factory";
    p.candidate = true;
    p.description = std::string(r.description) + " Genres: " + r.genres +
                    ". Velocity shapes dynamics; wheel and pressure add expression.";
    if (position <= 12) p.description += " CS-style touch-responsive analog.";
    fillFromMap(p, r.params);
    return p;
}

} // namespace

namespace {
// The values fill BankSources by position, and the seven trim views must follow the order of
// roundStart. Only the address of the recipe list is stored, so the caller keeps the list alive
// while the sources are in use.
BankSources shippedWith(const std::vector<review::Recipe>* recipeList) {
    using namespace review;
    return BankSources{&tarnwick::factoryPresets(),
                       &newPresets(),
                       &expansionPresets(),
                       recipeList,
                       presetIdentities,
                       kPresetEntries,
                       {view(outputTrimsDb), view(roundTwoTrimsDb), view(roundThreeTrimsDb), view(roundFourTrimsDb),
                        view(roundFiveTrimsDb), view(roundSixTrimsDb), view(roundSevenTrimsDb)},
                       loudness::entries,
                       loudness::entryCount};
}
} // namespace

BankSources shippedSources() { return shippedWith(&review::recipes()); }

std::vector<Patch> buildBank(const BankSources& s) {
    std::vector<Patch> bank;
    bank.reserve(kBankSize);

    // These three passes run in this order so that a favorite that is also in earlierBank stays in
    // its early slot but shows under Your favorites.
    for (const char* id : earlierBank) addOlder(bank, *s.factory, id, "Earlier bank");
    for (const char* id : favorites) addOlder(bank, *s.factory, id, "Your favorites");
    for (const char* id : companions) addOlder(bank, *s.factory, id, "Companions");

    for (const tarnwick::Preset& preset : *s.newSounds) {
        Patch p = makePatch(preset);
        p.group = "New sounds";
        bank.push_back(std::move(p));
    }
    for (const ExpansionEntry& e : *s.expansion) {
        Patch p = makePatch(e.preset);
        p.description = e.description;
        p.group = groupForSound(p.sound);
        bank.push_back(std::move(p));
    }

    // Checked before any recipe is added, because the identity table covers only the entries so
    // far. It also guarantees that the first recipe sits at index kPresetEntries, which curated()
    // relies on.
    if (bank.size() != s.identityCount || bank.size() != static_cast<std::size_t>(kPresetEntries))
        throw std::runtime_error("Preset identity table size mismatch");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        Patch& p = bank[i];
        // Compares by position, so a swap of two sounds is caught even when the count is still
        // right.
        if (p.id != s.identities[i].identity) throw std::runtime_error("Preset identity order changed");
        p.name = s.identities[i].displayName;
        // Leads of the older sounds play polyphonically.
        if (p.sound == "LEAD" && p.globals.voiceMode != 0) p.globals.voiceMode = 0;
    }

    int position = 0;
    for (const review::Recipe& r : *s.recipes) bank.push_back(recipeEntry(r, ++position, s));

    // Runs last because a row may address any bank index, recipes included. The gain is multiplied
    // onto the recipe trim, so -3 dB and -2 dB together make -5 dB. Two rows for one index would
    // combine their gains, but the later profile would replace the earlier one.
    for (std::size_t i = 0; i < s.loudnessCount; ++i) {
        const loudness::LoudnessEntry& e = s.loudness[i];
        if (e.bankIndex < 0) throw std::out_of_range("loudness row outside the bank");
        Patch& p = bank.at(static_cast<std::size_t>(e.bankIndex));
        p.outputGain *= std::pow(10.0f, e.trimDb / 20.0f);
        for (int k = 0; k < 20; ++k) p.loudnessProfile[k] = e.profile[k];
    }
    return bank;
}

namespace {
// The shipped bank, built from a recipe list of its own: the parameter maps
// are needed only while the patches are made, and the memory they were
// built in goes back to the system with them.
std::vector<Patch> buildShipped() {
    // Declared before the recipe list so that it is destroyed after it, and the maps are released
    // while the scope is still open.
    tarnwick::NodeScope scope;
    const std::vector<review::Recipe> recipeList = review::buildJoinedRecipes();
    return buildBank(shippedWith(&recipeList));
}
} // namespace

// The factory data below is allocated once and never destroyed: a host may
// still ask for a program name from one of its threads while the process
// exits, after function-local statics would have been torn down. The
// pointers stay reachable, so leak checkers do not count them.
const std::vector<Patch>& bank() {
    static const std::vector<Patch>* const result = new std::vector<Patch>(buildShipped());
    return *result;
}

// Tries the id as well because buildBank may have replaced the name. The lowest matching index
// wins. It calls bank(), so code that runs while the bank is being built must not use it.
int indexOf(const std::string& text) {
    const auto& b = bank();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i].name == text || b[i].id == text) return static_cast<int>(i);
    throw std::runtime_error("Missing bank entry: " + text);
}

namespace {
// One flag per bank index makes the check a single read instead of a search through litePrograms.
struct Reachable {
    std::vector<char> allowed;
    int fallback = 0;
};

Reachable makeReachable() {
    Reachable r;
    r.allowed.assign(bank().size(), 0);
    for (int index : litePrograms) {
        // The negative test comes before the cast, which would turn -1 into a huge unsigned value.
        // Repeated entries just set the same flag again.
        if (index < 0 || static_cast<std::size_t>(index) >= r.allowed.size())
            throw std::out_of_range("offered program outside the bank");
        r.allowed[static_cast<std::size_t>(index)] = 1;
    }
    // Looked up once: the audio thread asks for the fallback on every block.
    r.fallback = indexOf("Burnished Skyline");
    return r;
}
} // namespace

// The first call builds the table, and the bank too if nothing has asked for it yet; later calls
// only compare and read. A program of -1, one past the end or one not offered gives the fallback
// index.
int reachableProgram(int program) {
    static const Reachable* const reach = new Reachable(makeReachable());
    const Reachable& r = *reach;
    if (program >= 0 && static_cast<std::size_t>(program) < r.allowed.size() &&
        r.allowed[static_cast<std::size_t>(program)] != 0)
        return program;
    return r.fallback;
}

// The result follows the source lists, not ascending bank index. Sounds that came in only through
// earlierBank, and the recipes, are not part of it.
const std::vector<int>& curationOrder() {
    static const std::vector<int>* const ids = new std::vector<int>([] {
        std::vector<int> v;
        for (const char* n : favorites) v.push_back(indexOf(n));
        for (const char* n : companions) v.push_back(indexOf(n));
        for (const tarnwick::Preset& p : newPresets()) v.push_back(indexOf(p.name));
        for (const ExpansionEntry& e : expansionPresets()) v.push_back(indexOf(e.preset.name));
        return v;
    }());
    return *ids;
}

const std::vector<int>& curated() {
    static const std::vector<int>* const ids = new std::vector<int>([] {
        auto offered = [](int i) {
            for (int l : litePrograms)
                if (l == i) return true;
            return false;
        };
        std::vector<int> v;
        for (int i : curationOrder())
            if (offered(i)) v.push_back(i);
        // Recipes start at kPresetEntries and follow in bank order, after the offered sounds from
        // curationOrder.
        for (int i = kPresetEntries; i < static_cast<int>(bank().size()); ++i)
            if (offered(i)) v.push_back(i);
        return v;
    }());
    return *ids;
}

} // namespace halvorin
