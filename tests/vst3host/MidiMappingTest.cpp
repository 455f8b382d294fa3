// The bundle's edit controller answers a host's MIDI mapping questions for
// the 16 channels and 130 controllers it maps, and "no mapping" for any other
// channel or controller number (a validator asks for controller 130).
#include <vector>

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

// The 2080 MIDI controller parameters as a host lists them after the
// plug-in's own: one per channel and controller, channel by channel, with
// consecutive IDs, each a plain 0-to-1 value the host cannot automate, shown
// and read back with four decimals.
TEST(Vst3MidiMapping, ControllerParametersAsTheHostListsThem) {
    const juce::File bundle(SORVANE_VST3_BUNDLE);
    juce::String error;
    auto plugin = sorvane::host::loadPlugin(bundle, 48000.0, 256, error);
    ASSERT_NE(plugin, nullptr) << error;
    std::vector<juce::HostedAudioProcessorParameter*> controllers;
    int firstController = -1;
    const auto& all = plugin->getParameters();
    for (int k = 0; k < all.size(); ++k) {
        if (!all[k]->getName(1024).startsWith("MIDI CC ")) continue;
        if (firstController < 0) firstController = k;
        auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*>(all[k]);
        ASSERT_NE(hosted, nullptr);
        controllers.push_back(hosted);
    }
    ASSERT_EQ(controllers.size(), 16u * 130u);
    // They close the list.
    EXPECT_EQ(firstController + static_cast<int>(controllers.size()), all.size());
    const auto firstId = controllers[0]->getParameterID().getLargeIntValue();
    for (std::size_t k = 0; k < controllers.size(); ++k) {
        auto* p = controllers[k];
        SCOPED_TRACE(testing::Message() << "parameter " << k);
        const int channel = static_cast<int>(k / 130), controller = static_cast<int>(k % 130);
        EXPECT_EQ(p->getName(1024), "MIDI CC " + juce::String(channel) + "|" + juce::String(controller));
        EXPECT_EQ(p->getParameterID().getLargeIntValue(), firstId + static_cast<juce::int64>(k));
        EXPECT_EQ(p->getLabel(), "");
        EXPECT_EQ(p->getDefaultValue(), 0.0f);
        EXPECT_EQ(p->getValue(), 0.0f);
        EXPECT_FALSE(p->isAutomatable());
        EXPECT_FALSE(p->isDiscrete());
    }
    const struct {
        float value;
        const char* text;
    } texts[] = {{0.0f, "0.0000"}, {0.5f, "0.5000"}, {0.25f, "0.2500"}, {1.0f, "1.0000"}};
    for (auto* p : {controllers.front(), controllers[131], controllers.back()}) {
        for (const auto& t : texts) {
            SCOPED_TRACE(testing::Message() << p->getName(1024) << " at " << t.value);
            EXPECT_EQ(p->getText(t.value, 1024), t.text);
            EXPECT_EQ(p->getValueForText(t.text), t.value);
        }
    }
}
