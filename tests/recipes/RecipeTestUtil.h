#pragma once
// Helpers shared by the recipe table tests: schema lookups and checks of a
// parameter map or an override list against the schema.
#include <cmath>
#include <stdexcept>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "recipes/RecipeTables.h"
#include "recipes/Rounds.h"
#include "engine/Schema.h"

namespace recipetest {

inline const tarnwick::schema::Spec& entry(const std::string& id) {
    const tarnwick::schema::Spec* s = tarnwick::schema::find(id);
    if (!s) throw std::runtime_error("not a schema identifier: " + id);
    return *s;
}

// The problems of one value against its schema entry ("" when none):
// choices, ints and switches hold whole numbers inside their range.
inline std::string valueProblem(const std::string& id, float v) {
    const tarnwick::schema::Spec* s = tarnwick::schema::find(id);
    if (!s) return id + " is not a schema identifier";
    if (!std::isfinite(v)) return id + " is not finite";
    float lo = s->min, hi = s->max;
    if (s->kind == tarnwick::schema::kChoice) {
        lo = 0.0f;
        hi = static_cast<float>(tarnwick::schema::choiceCount(s->choices) - 1);
    }
    if (s->kind != tarnwick::schema::kFloat && v != std::trunc(v))
        return id + " = " + std::to_string(v) + " is not a whole number";
    if (v < lo || v > hi) return id + " = " + std::to_string(v) + " is outside its range";
    return "";
}

// Every problem of a complete map: missing or extra keys, bad values.
inline std::vector<std::string> mapProblems(const tarnwick::ParamMap& m) {
    std::vector<std::string> out;
    const auto& specs = tarnwick::schema::specs();
    if (m.size() != specs.size()) out.push_back("map holds " + std::to_string(m.size()) + " keys");
    for (const auto& s : specs)
        if (!m.count(s.id)) out.push_back("missing " + s.id);
    for (const auto& [id, v] : m)
        if (const std::string p = valueProblem(id, v); !p.empty()) out.push_back(p);
    return out;
}

// Problems of one table row's override list: schema identifiers, values in
// range, each identifier at most once.
inline std::vector<std::string> overrideProblems(const halvorin::review::SoundRow& row) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < row.count; ++i) {
        const auto& o = row.pairs[i];
        if (!seen.insert(o.id).second) out.push_back(std::string(row.name) + ": " + o.id + " twice");
        if (const std::string p = valueProblem(o.id, o.value); !p.empty()) out.push_back(std::string(row.name) + ": " + p);
    }
    return out;
}

inline std::map<std::string, int> idFrequency(const halvorin::review::SoundTable& rows) {
    std::map<std::string, int> f;
    for (const auto& r : rows)
        for (std::size_t i = 0; i < r.count; ++i) ++f[r.pairs[i].id];
    return f;
}

inline bool hasOverride(const halvorin::review::SoundRow& r, const std::string& id) {
    for (std::size_t i = 0; i < r.count; ++i)
        if (id == r.pairs[i].id) return true;
    return false;
}

inline float slot(const tarnwick::ParamMap& m, int n, const char* part) {
    return m.at("mm" + std::to_string(n) + "_" + part);
}

// Source and destination indices by choice word.
inline int src(const char* word) { return tarnwick::schema::choiceIndex(tarnwick::schema::kMMSrcs, word); }
inline int dst(const char* word) { return tarnwick::schema::choiceIndex(tarnwick::schema::kMMDsts, word); }

inline bool twoDecimals(float v) {
    const double x = static_cast<double>(v) * 100.0;
    return std::fabs(x - std::round(x)) < 1e-3;
}

} // namespace recipetest
