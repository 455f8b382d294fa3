#include "Editor.h"
#include "Processor.h"

PrototypeEditor::PrototypeEditor(PrototypeProcessor& processor) : juce::AudioProcessorEditor(processor) {
    setResizable(true, true);
    setResizeLimits(900, 330, 1800, 660);
    getConstrainer()->setFixedAspectRatio(1200.0 / 440.0);
    setSize(1200, 440);
}

void PrototypeEditor::paint(juce::Graphics& g) {
    g.fillAll(juce::Colour(0xff15171c));
    g.setColour(juce::Colours::white);
    g.setFont(28.0f);
    g.drawFittedText("Halvorin Sorvane", getLocalBounds(), juce::Justification::centred, 1);
}
