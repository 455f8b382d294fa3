#pragma once
#include <map>
#include "NodePool.h"
#include <string>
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

// Splits a "|"-joined choice list into its words.
std::vector<std::string> choiceWords(const char* list);
// Index of a word in a choice list, or -1.
int choiceIndex(const char* list, const std::string& word);

// Number of words in a choice list (0 for null).
int choiceCount(const char* list);

} // namespace schema

namespace headless {
// Every schema identifier with its default; a fresh map per call.
ParamMap defaults();
// The defaults with the preset's values laid over them, in list order.
ParamMap presetValues(const Preset& preset);
} // namespace headless

} // namespace tarnwick
