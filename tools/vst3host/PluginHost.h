#pragma once
#include <functional>
#include <memory>
#include <optional>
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

// The frames a render of this script runs for: to its end (or tail seconds
// after its last event), at most render::kMaxSeconds.
long renderFrames(const std::vector<render::Event>& events, double sampleRate, double tailSeconds);

// Receives a render block by block: left and right, n frames.
using BlockSink = std::function<void(const float* left, const float* right, int n)>;

// Plays a timed event script into a prepared plug-in and hands the stereo
// output to sink as it is made (renderFrames frames in all). Blocks are cut
// at event times, so every event (controllers included) arrives at the start
// of a block of its own. Engine settings in the script are not host
// parameters and are skipped.
void renderEvents(juce::AudioPluginInstance& plugin, const std::vector<render::Event>& events, double sampleRate,
                  int blockSize, double tailSeconds, const BlockSink& sink);

// The same render, returned whole.
juce::AudioBuffer<float> renderEvents(juce::AudioPluginInstance& plugin,
                                      const std::vector<render::Event>& events, double sampleRate,
                                      int blockSize, double tailSeconds);

// What the bundle's edit controller answers a host that asks which parameter
// a MIDI controller of a channel is mapped to (IMidiMapping): the parameter's
// id, or nothing when it answers "no mapping". The controller is made from
// the bundle's factory on its own; error is set when that fails.
std::optional<unsigned> midiControllerAssignment(const juce::File& bundle, int channel, int controller,
                                                 juce::String& error);

// Delivers the messages waiting on the calling thread's message queue (the
// host's message thread), without a modal loop.
void dispatchPendingMessages();

// Delivers messages until condition holds, for at most limitSeconds. Returns
// whether it held.
bool dispatchUntil(const std::function<bool()>& condition, double limitSeconds = 60.0);

} // namespace sorvane::host
