#pragma once
#include <memory>

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "InstrumentTestAccess.h"
#include "plugin/Processor.h"
#include "ProcessorTestAccess.h"

namespace sorvane::test {

constexpr double kRate = 48000.0;

// A processor prepared at 48 kHz.
inline std::unique_ptr<PrototypeProcessor> preparedProcessor(int blockSize = 256) {
    auto processor = std::make_unique<PrototypeProcessor>();
    processor->prepareToPlay(kRate, blockSize);
    return processor;
}

// Runs one block of n samples with the given MIDI; returns the stereo output.
inline juce::AudioBuffer<float> runBlock(PrototypeProcessor& processor, int n, juce::MidiBuffer midi = {},
                                         int channels = 2) {
    juce::AudioBuffer<float> buffer(channels, n);
    buffer.clear();
    processor.processBlock(buffer, midi);
    return buffer;
}

// Runs blocks of the given size for about the given time.
inline void runFor(PrototypeProcessor& processor, double seconds, int blockSize = 256) {
    const int blocks = static_cast<int>(seconds * kRate / blockSize) + 1;
    for (int i = 0; i < blocks; ++i)
        runBlock(processor, blockSize);
}

inline juce::MidiBuffer midiOf(std::initializer_list<std::pair<juce::MidiMessage, int>> events) {
    juce::MidiBuffer midi;
    for (const auto& [message, position] : events)
        midi.addEvent(message, position);
    return midi;
}

// An argument list as the page's native functions pass it. (A braced pair
// like {"on", 60} would pick the framework's pointer-and-count constructor.)
template <typename... Values>
juce::Array<juce::var> args(Values&&... values) {
    juce::Array<juce::var> list;
    (list.add(juce::var(values)), ...);
    return list;
}

// Plain value of a parameter by identifier.
inline float plain(PrototypeProcessor& processor, const char* id) {
    return ProcessorTestAccess::parameters(processor).getRawParameterValue(id)->load();
}

// Sets a parameter from a plain value, as a host would.
inline void setPlain(PrototypeProcessor& processor, const char* id, float value) {
    auto* p = ProcessorTestAccess::parameters(processor).getParameter(id);
    p->setValueNotifyingHost(p->convertTo0to1(value));
}

} // namespace sorvane::test
