/*
 * Builds a recipe's parameter map in layers, where a later write to the same id replaces an
 * earlier one. The engine defaults come first, then the common settings, the chosen kind's
 * settings, the recipe's own overrides and finally its modulation routes. The finished map then
 * decides whether two of the recipe's four macros are kept or set to zero, so that check has to
 * come last.
 */
#include "recipes/Templates.h"

#include <string>

#include "engine/Schema.h"

namespace halvorin {
namespace review {

namespace {
void set(tarnwick::ParamMap& m, const char* id, float v) { m.insert_or_assign(id, v); }

// Motion acts on the modulation effect and on LFO-driven slots only.
bool hasMotion(const tarnwick::ParamMap& m) {
    // Lookups go through at(), which adds no missing key, so the map must already hold this switch
    // and the src, dst and amt keys of slots 1 to 16.
    if (m.at("fx_mod_on") != 0.0f) return true;
    for (int n = 1; n <= 16; ++n) {
        const std::string p = "mm" + std::to_string(n) + "_";
        const float src = m.at(p + "src");
        // A slot counts only when it has a destination and a non-zero amount; a negative amount
        // counts too.
        if (src >= 4.0f && src <= 6.0f && m.at(p + "dst") != 0.0f && m.at(p + "amt") != 0.0f) return true;
    }
    return false;
}
} // namespace

tarnwick::ParamMap start(Kind kind) {
    tarnwick::ParamMap m = tarnwick::headless::defaults();

    static const Override common[] = {
        {"master_gain", -12.0f}, {"analog", 0.18f},     {"env1_vel", 0.4f},      {"env1_r", 0.22f},
        {"env2_vel", 0.65f},     {"env2_s", 0.15f},     {"env2_r", 0.18f},       {"f1_type", 0.0f},
        {"f1_cutoff", 3800.0f},  {"f1_key", 0.4f},      {"fx_rev_on", 0.0f},     {"fx_rev_mix", 0.1f},
        {"fx_rev_size", 0.28f},  {"fx_rev_damp", 0.62f}, {"fx_mod_mix", 0.18f},  {"fx_dly_mix", 0.12f},
        {"fx_dly_fb", 0.25f},    {"fx_dly_hp", 220.0f}, {"fx_dly_lp", 4200.0f},  {"fx_sat_mix", 0.18f},
        {"fx_sat_drive", 0.18f},
    };
    for (const auto& o : common) set(m, o.id, o.value);
    // High slots are used here because recipe routes fill from slot 1 upwards; a thirteenth recipe
    // route would replace this one.
    route(m, 13, 9, 10, 0.18f); // mod wheel opens filter 1
    route(m, 14, 8, 10, 0.1f);  // pressure opens filter 1

    switch (static_cast<int>(kind)) {
    case 1: {
        static const Override dual[] = {
            {"b_level", 0.42f}, {"b_morph", 0.55f}, {"b_fine", -5.0f},   {"f1_cutoff", 1500.0f}, {"f1_env", 0.32f},
            {"f2_on", 1.0f},    {"f2_type", 3.0f},  {"f2_cutoff", 85.0f}, {"f2_key", 0.25f},     {"analog", 0.26f},
            {"env1_a", 0.025f}, {"env1_d", 0.6f},   {"env1_s", 0.72f},   {"env2_a", 0.035f},    {"env2_d", 0.4f},
        };
        // Runs after the common table, so f1_cutoff ends at 1500 here, not 3800.
        for (const auto& o : dual) set(m, o.id, o.value);
        break;
    }
    case 2: {
        static const Override fm[] = {
            {"a_engine", 8.0f}, {"a_morph", 0.055f}, {"a_ratio", 2.0f},   {"b_morph", 0.0f}, {"b_level", 0.22f},
            {"f1_cutoff", 10000.0f}, {"analog", 0.035f}, {"env1_vel", 0.65f}, {"env2_d", 0.14f}, {"env2_s", 0.0f},
        };
        for (const auto& o : fm) set(m, o.id, o.value);
        route(m, 12, 2, 4, 0.22f);  // envelope 2 brightens the operator
        // Reusing slots 13 and 14 replaces the filter 1 routes set above, so for this kind neither
        // wheel nor pressure opens the filter.
        route(m, 13, 9, 4, 0.08f);  // wheel and pressure move the index
        route(m, 14, 8, 4, 0.025f);
        break;
    }
    case 3: set(m, "a_engine", 7.0f); break;
    case 4: set(m, "a_engine", 3.0f); break;
    case 5: set(m, "a_engine", 2.0f); break;
    case 6: set(m, "a_engine", 4.0f); break;
    case 7: set(m, "a_engine", 1.0f); break;
    case 8: set(m, "a_engine", 6.0f); break;
    // Any other kind keeps the default engine with the common settings.
    default: break;
    }
    return m;
}

void route(tarnwick::ParamMap& map, int slot, int source, int destination, float amount) {
    const std::string prefix = "mm" + std::to_string(slot) + "_";
    map.insert_or_assign(prefix + "src", static_cast<float>(source));
    map.insert_or_assign(prefix + "dst", static_cast<float>(destination));
    map.insert_or_assign(prefix + "amt", amount);
}

tarnwick::ParamMap fromTemplate(Kind kind, const Override* overrides, std::size_t overrideCount,
                                const float (*routes)[3], std::size_t routeCount) {
    tarnwick::ParamMap m = start(kind);
    for (std::size_t i = 0; i < overrideCount; ++i) m.insert_or_assign(overrides[i].id, overrides[i].value);
    // Row 0 goes to slot 1, so {4, 10, 0.2} sets mm1_src to 4, mm1_dst to 10 and mm1_amt to 0.2.
    // Routes also win over an override that names the same slot key.
    for (std::size_t i = 0; i < routeCount; ++i)
        route(m, static_cast<int>(i) + 1, static_cast<int>(routes[i][0]), static_cast<int>(routes[i][1]), routes[i][2]);
    return m;
}

Recipe makeRoundTwoRecipe(const char* name, const char* sound, const char* genres, const char* description,
                          Kind kind, const float (&macros)[4], const Override* overrides, std::size_t overrideCount,
                          const float (*routes)[3], std::size_t routeCount) {
    Recipe r;
    r.name = name;
    r.sound = sound;
    r.genres = genres;
    r.description = description;
    r.params = fromTemplate(kind, overrides, overrideCount, routes, routeCount);
    for (int i = 0; i < 4; ++i) r.macros[i] = macros[i];
    // Without motion, a first macro of 50 becomes 0 while 51 stays as given.
    if (!hasMotion(r.params) && r.macros[0] <= 50.0f) r.macros[0] = 0.0f;
    // The common settings turn reverb off, so a recipe keeps a low fourth macro only if its final
    // map has reverb or delay on.
    if (r.params.at("fx_rev_on") == 0.0f && r.params.at("fx_dly_on") == 0.0f && r.macros[3] <= 50.0f) r.macros[3] = 0.0f;
    r.tailMode = 1;
    r.gateMs = 30.0f;
    return r;
}

} // namespace review
} // namespace halvorin
