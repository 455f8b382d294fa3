// Restoring a saved state, ordinary and hostile: the time a state load can
// take is bounded by what a state can hold, whatever the blob is. Every blob
// stays under the 1 MB of a preset file.
#include <benchmark/benchmark.h>

#include <string>

#include "plugin/Processor.h"

namespace {

struct Fixture {
    juce::ScopedJuceInitialiser_GUI juce;
    PrototypeProcessor processor;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

juce::MemoryBlock blobOf(const std::string& xml) {
    juce::MemoryOutputStream out;
    out.writeInt(0x21324356);
    out.writeInt(static_cast<int>(xml.size()));
    out.write(xml.data(), xml.size());
    out.writeByte(0);
    return out.getMemoryBlock();
}

std::string root(const std::string& children, const std::string& attributes = "version=\"6\"") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><HalvorinPrototype " + attributes + ">" + children +
           "</HalvorinPrototype>";
}

void restore(benchmark::State& state, const juce::MemoryBlock& blob) {
    auto& p = fixture().processor;
    for (auto _ : state)
        p.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    state.counters["bytes"] = static_cast<double>(blob.getSize());
}

// A state as the instrument writes it: 76 PARAM children.
void RestoreSavedState(benchmark::State& state) {
    PrototypeProcessor source;
    source.setCurrentProgram(19);
    source.setUserPresetName("Night Drive");
    juce::MemoryBlock blob;
    source.getStateInformation(blob);
    restore(state, blob);
}
BENCHMARK(RestoreSavedState)->Unit(benchmark::kMicrosecond);

// The root followed by n nested elements (7 bytes a level).
void RestoreNested(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string chain;
    for (std::size_t i = 0; i < n; ++i)
        chain += "<a>";
    for (std::size_t i = 0; i < n; ++i)
        chain += "</a>";
    restore(state, blobOf(root("<PARAM id=\"motion\" value=\"64\"/>" + chain)));
}
BENCHMARK(RestoreNested)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One attribute value of n character references.
void RestoreReferences(benchmark::State& state) {
    std::string name;
    for (int i = 0; i < state.range(0); ++i)
        name += "&#65;";
    restore(state, blobOf(root("<PARAM id=\"motion\" value=\"64\"/>", "version=\"6\" userPresetName=\"" + name + "\"")));
}
BENCHMARK(RestoreReferences)->Arg(1000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Just under 1 MB of PARAM children.
void RestoreManyChildren(benchmark::State& state) {
    std::string children;
    while (children.size() < 1000000)
        children += "<PARAM id=\"motion\" value=\"64\"/>";
    restore(state, blobOf(root(children)));
}
BENCHMARK(RestoreManyChildren)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
