// The page's two most frequent calls: the state snapshot it polls about every
// 80 ms (and gets after every command), and a knob write during a drag.
#include <benchmark/benchmark.h>

#include "plugin/Processor.h"

namespace {

struct Fixture {
    juce::ScopedJuceInitialiser_GUI juce;
    PrototypeProcessor processor;
    Fixture() { processor.prepareToPlay(48000.0, 256); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void Snapshot(benchmark::State& state) {
    auto& p = fixture().processor;
    for (auto _ : state)
        benchmark::DoNotOptimize(p.snapshot());
}
BENCHMARK(Snapshot)->Unit(benchmark::kMicrosecond);

void SetDuringDrag(benchmark::State& state) {
    auto& p = fixture().processor;
    juce::Array<juce::var> set{juce::var("set"), juce::var("motion"), juce::var(0.0), juce::var(false)};
    double v = 0.0;
    p.command({juce::var("begin"), juce::var("motion")});
    for (auto _ : state) {
        v = v >= 99.0 ? 0.0 : v + 1.0;
        set.set(2, v);
        p.command(set);
    }
    p.command({juce::var("end"), juce::var("motion")});
}
BENCHMARK(SetDuringDrag)->Unit(benchmark::kMicrosecond);

// What the page does per poll: the command and the snapshot it is answered with.
void SetWithItsSnapshot(benchmark::State& state) {
    auto& p = fixture().processor;
    juce::Array<juce::var> set{juce::var("set"), juce::var("texture"), juce::var(0.0)};
    double v = 0.0;
    for (auto _ : state) {
        v = v >= 99.0 ? 0.0 : v + 1.0;
        set.set(2, v);
        p.command(set);
        benchmark::DoNotOptimize(p.snapshot());
    }
}
BENCHMARK(SetWithItsSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace
