#pragma once
#include <memory>
#include <string>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "Events.h"

namespace sorvane::host {

// One class that a VST3 module's factory registers.
struct FactoryClass {
    std::string name;
    std::string category;
    std::string subCategories;
    std::string version;
};

// The classes a VST3 bundle's factory lists, in order; empty when the module
// cannot be opened.
std::vector<FactoryClass> factoryClasses(const juce::File& bundle);

// Loads the first plug-in of a VST3 bundle at a sample rate and block size.
// Call on the message thread. Returns null and sets error on failure.
std::unique_ptr<juce::AudioPluginInstance> loadPlugin(const juce::File& bundle, double sampleRate,
                                                      int blockSize, juce::String& error);

// The plug-in's own parameters: the wrapper's Bypass, Program and MIDI
// controller emulations left out.
std::vector<juce::AudioProcessorParameter*> ownParameters(juce::AudioPluginInstance& plugin);

// The parameter with this name among the plug-in's own, or null.
juce::AudioProcessorParameter* findParameter(juce::AudioPluginInstance& plugin, const juce::String& name);

// Plays a timed event script into a prepared plug-in and returns the stereo
// output. Blocks are cut at event times, so every event (controllers
// included) arrives at the start of a block of its own. Engine settings in
// the script are not host parameters and are skipped.
juce::AudioBuffer<float> renderEvents(juce::AudioPluginInstance& plugin,
                                      const std::vector<render::Event>& events, double sampleRate,
                                      int blockSize, double tailSeconds);

} // namespace sorvane::host
