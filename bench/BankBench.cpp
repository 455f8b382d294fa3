#include <benchmark/benchmark.h>

#include <chrono>

#include "bank/Bank.h"

// The first call of bank() in a process: schema, preset tables, every recipe
// round and the 973 patches. Meaningful when run on its own:
//   sorvane_bench --benchmark_filter=BankFirstCall
static void BM_BankFirstCall(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto& b = halvorin::bank();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(b.data());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_BankFirstCall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Building the 973 patches again from tables that already exist.
static void BM_BankFromBuiltTables(benchmark::State& state) {
    const halvorin::BankSources sources = halvorin::shippedSources();
    for (auto _ : state) {
        auto b = halvorin::buildBank(sources);
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_BankFromBuiltTables)->Unit(benchmark::kMillisecond);
