// One-time recipe construction: template maps and whole rounds built from
// their tables, as the first bank construction does.
#include <benchmark/benchmark.h>

#include "recipes/RecipeTables.h"

using namespace halvorin::review;

namespace {

void BM_TemplateStart(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(start(Kind::Fm));
}
BENCHMARK(BM_TemplateStart);

// Builds every map of a round from its table rows.
void buildRound(benchmark::State& state, SoundTable (*table)(), bool templated) {
    const auto rows = table();
    for (auto _ : state) {
        for (const SoundRow& r : rows) {
            if (templated) {
                benchmark::DoNotOptimize(fromTemplate(static_cast<Kind>(r.kind), r.pairs, r.count, r.routes, r.routeCount));
            } else {
                tarnwick::ParamMap m = tarnwick::headless::defaults();
                for (std::size_t i = 0; i < r.count; ++i) m.insert_or_assign(r.pairs[i].id, r.pairs[i].value);
                benchmark::DoNotOptimize(m);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rows.size()));
}

void BM_RoundOneMaps(benchmark::State& state) { buildRound(state, roundOneTable, true); }
void BM_RoundTwoMaps(benchmark::State& state) { buildRound(state, roundTwoTable, true); }
void BM_RoundSevenMaps(benchmark::State& state) { buildRound(state, roundSevenTable, false); }
BENCHMARK(BM_RoundOneMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTwoMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundSevenMaps)->Unit(benchmark::kMillisecond);

} // namespace
