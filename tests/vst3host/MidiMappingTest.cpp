// The bundle's edit controller answers a host's MIDI mapping questions for
// the 16 channels and 130 controllers it maps, and "no mapping" for any other
// channel or controller number (a validator asks for controller 130).
#include <gtest/gtest.h>

#include "PluginHost.h"

TEST(Vst3MidiMapping, AnswersOnlyInsideItsTable) {
    const juce::File bundle(SORVANE_VST3_BUNDLE);
    const struct {
        int channel;
        int controller;
        bool mapped;
    } cases[] = {
        {0, 0, true},     {0, 1, true},      {0, 129, true},   {15, 0, true},     {15, 129, true},
        {0, 130, false},  {15, 130, false},  {0, 1000, false}, {0, -1, false},    {0, 32767, false},
        {16, 0, false},   {16, 129, false},  {-1, 1, false},   {100, 1, false},   {-32768, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << ", controller " << c.controller);
        juce::String error;
        const auto id = sorvane::host::midiControllerAssignment(bundle, c.channel, c.controller, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(id.has_value(), c.mapped);
    }
}
