// The processor as a host drives it, on one core: creating and preparing an
// instance (the first in the process builds the bank and the wavetables),
// the audio callback at 48 kHz in blocks of 256 samples with sixteen notes
// held, and saving and loading the state. This program runs on its own so
// that FirstInstance really is the first instance of the process.
#include <benchmark/benchmark.h>

#include <memory>

#include "bank/Bank.h"
#include "plugin/Processor.h"

namespace {

constexpr double kRate = 48000.0;
constexpr int kBlock = 256;

// The framework's singletons exist before any benchmark runs; they are never
// torn down, since static destruction order would put them after the
// framework's own statics.
const auto* const framework = new juce::ScopedJuceInitialiser_GUI();

std::unique_ptr<PrototypeProcessor> preparedInstance() {
    auto p = std::make_unique<PrototypeProcessor>();
    p->prepareToPlay(kRate, kBlock);
    return p;
}

void FirstInstance(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(preparedInstance());
}
BENCHMARK(FirstInstance)->Iterations(1)->Unit(benchmark::kMillisecond);

void SecondInstance(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(preparedInstance());
}
BENCHMARK(SecondInstance)->Unit(benchmark::kMillisecond);

// Sixteen notes held on one offered sound, then blocks of 256 samples.
void ProcessBlock(benchmark::State& state) {
    auto p = preparedInstance();
    p->setCurrentProgram(static_cast<int>(state.range(0)));
    juce::AudioBuffer<float> buffer(2, kBlock);
    juce::MidiBuffer midi;
    p->processBlock(buffer, midi);
    for (int i = 0; i < 16; ++i)
        midi.addEvent(juce::MidiMessage::noteOn(1, 40 + 3 * i, juce::uint8(100)), i);
    p->processBlock(buffer, midi);
    for (int i = 0; i < 40; ++i)  // past the attack
        p->processBlock(buffer, midi);
    for (auto _ : state) {
        midi.clear();
        p->processBlock(buffer, midi);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    state.counters["xRealTime"] = benchmark::Counter(static_cast<double>(kBlock) / kRate,
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
// 36 is the default sound; 970 the heaviest of the 90 offered sounds with
// sixteen notes held (ProcessBlockOffered lists them all).
BENCHMARK(ProcessBlock)->Arg(36)->Arg(970)->Unit(benchmark::kMicrosecond);

void ProcessBlockOffered(benchmark::State& state) {
    ProcessBlock(state);
}
BENCHMARK(ProcessBlockOffered)->Apply([](benchmark::internal::Benchmark* b) {
    for (int program : halvorin::curated())
        b->Arg(program);
})->Unit(benchmark::kMicrosecond)->MinTime(0.05);

void SaveState(benchmark::State& state) {
    auto p = preparedInstance();
    p->setCurrentProgram(19);
    juce::MemoryBlock blob;
    for (auto _ : state) {
        p->getStateInformation(blob);
        benchmark::DoNotOptimize(blob.getData());
    }
}
BENCHMARK(SaveState)->Unit(benchmark::kMicrosecond);

void LoadState(benchmark::State& state) {
    auto p = preparedInstance();
    p->setCurrentProgram(19);
    juce::MemoryBlock blob;
    p->getStateInformation(blob);
    for (auto _ : state)
        p->setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
}
BENCHMARK(LoadState)->Unit(benchmark::kMicrosecond);

} // namespace
