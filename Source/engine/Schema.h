#pragma once
#include <map>
#include "engine/NodePool.h"
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

// A parameter map: engine parameter identifier to value, ordered by byte-wise
// comparison. Bools are 0/1, choices their zero-based index, ints whole
// numbers, all stored as float. Its nodes come from a pool (see NodePool.h);
// sanitizer builds use the plain allocator so every node stays checked.
#if defined(SORVANE_PLAIN_MAP_ALLOCATOR)
using ParamMap = std::map<std::string, float>;
#else
using ParamMap = std::map<std::string, float, std::less<std::string>,
                          NodeAllocator<std::pair<const std::string, float>>>;
#endif

// An engine factory preset: the values it sets on top of the schema defaults.
struct Preset {
    const char* name = "";
    const char* category = "";
    std::vector<std::pair<const char*, float>> values;
};

namespace schema {

enum Kind : int { kFloat = 0, kBool = 1, kChoice = 2, kInt = 3 };

struct Spec {
    std::string id;
    int kind = kFloat;
    float min = 0.0f;
    float max = 0.0f;
    float def = 0.0f;
    float skew = 1.0f;
    const char* choices = nullptr;
};

extern const char* const kVoiceModes;
extern const char* const kEngines;
extern const char* const kSubWaves;
extern const char* const kSubOcts;
extern const char* const kRoutings;
extern const char* const kFltTypes;
extern const char* const kLfoShapes;
extern const char* const kLfoSyncs;
extern const char* const kMMSrcs;
extern const char* const kMMDsts;
extern const char* const kMMCurves;
extern const char* const kArpModes;
extern const char* const kArpRates;
extern const char* const kSatTypes;
extern const char* const kModTypes;
extern const char* const kDlySyncs;
extern const char* const kRevTypes;
extern const char* const kShimPitch;
extern const char* const kOversampling;

// The 204 engine parameters in their fixed order, built on first use.
const std::vector<Spec>& specs();

// Lookup helpers over the schema (nullptr / -1 when absent).
const Spec* find(const std::string& id);

// Whether v is a value of the entry: within its range (a choice: 0 to its
// word count - 1; a switch: 0 or 1) and a whole number unless the entry is a
// float. NaN never is.
bool accepts(const Spec& s, float v) noexcept;

// Splits a "|"-joined choice list into its words.
std::vector<std::string> choiceWords(const char* list);
// Index of a word in a choice list, or -1.
int choiceIndex(const char* list, const std::string& word);

// The same for a list that is not null, at compile time where both are
// constants.
constexpr int wordIndex(std::string_view list, std::string_view word) noexcept {
    int index = 0;
    for (std::size_t start = 0;; ++index) {
        const std::size_t end = std::min(list.find('|', start), list.size());
        if (list.substr(start, end - start) == word) return index;
        if (end == list.size()) return -1;
        start = end + 1;
    }
}

// Number of words in a choice list (0 for null).
constexpr int choiceCount(const char* list) noexcept {
    if (list == nullptr) return 0;
    int n = 1;
    for (const char* p = list; *p != '\0'; ++p)
        if (*p == '|') ++n;
    return n;
}

// Index of a choice word of the entry's list, or -1. The word matches as the
// list spells it, or in any case with '_' standing for a space ("fm_2-op").
int matchChoice(const Spec& entry, const std::string& word);

// A value written as text for the entry: a choice word (as matchChoice takes
// it, before any reading as a number, so "+12" is a word where the list has
// it), a number, or on/off, true/false, yes/no. False when the text is none
// of these.
bool parseValue(const Spec& entry, const std::string& text, float& value);

} // namespace schema

namespace headless {
// Every schema identifier with its default; a fresh map per call.
ParamMap defaults();
// The defaults with the preset's values laid over them, in list order.
ParamMap presetValues(const Preset& preset);
} // namespace headless

} // namespace tarnwick
