#pragma once
#include <juce_audio_processors/juce_audio_processors.h>

class PrototypeProcessor;

// Plain editor until the page arrives: the instrument's name on a dark face.
class PrototypeEditor : public juce::AudioProcessorEditor {
public:
    explicit PrototypeEditor(PrototypeProcessor& processor);
    void paint(juce::Graphics& g) override;
};
