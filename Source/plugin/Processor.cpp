#include "Processor.h"
#include "Editor.h"

PrototypeProcessor::PrototypeProcessor()
    : juce::AudioProcessor(BusesProperties().withOutput("Output", juce::AudioChannelSet::stereo(), true)) {
    setLatencySamples(11);
}

PrototypeProcessor::~PrototypeProcessor() = default;

const juce::String PrototypeProcessor::getName() const { return "Halvorin Sorvane"; }
void PrototypeProcessor::prepareToPlay(double, int) {}
void PrototypeProcessor::releaseResources() {}
void PrototypeProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) {
    buffer.clear();
    midi.clear();
}
double PrototypeProcessor::getTailLengthSeconds() const { return 30.0; }
bool PrototypeProcessor::acceptsMidi() const { return true; }
bool PrototypeProcessor::producesMidi() const { return false; }
bool PrototypeProcessor::isMidiEffect() const { return false; }
void PrototypeProcessor::reset() {}
juce::AudioProcessorEditor* PrototypeProcessor::createEditor() { return new PrototypeEditor(*this); }
bool PrototypeProcessor::hasEditor() const { return true; }
int PrototypeProcessor::getNumPrograms() { return 1; }
int PrototypeProcessor::getCurrentProgram() { return 0; }
void PrototypeProcessor::setCurrentProgram(int) {}
const juce::String PrototypeProcessor::getProgramName(int) { return {}; }
void PrototypeProcessor::changeProgramName(int, const juce::String&) {}
void PrototypeProcessor::getStateInformation(juce::MemoryBlock&) {}
void PrototypeProcessor::setStateInformation(const void*, int) {}
bool PrototypeProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const {
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new PrototypeProcessor(); }
