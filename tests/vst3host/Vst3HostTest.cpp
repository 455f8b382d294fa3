// The built VST3 bundle as a host sees it, through our headless host on
// JUCE's VST3 hosting (a module build of the host's own).
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "bank/Bank.h"
#include "PluginHost.h"

namespace {

constexpr double kRate = 48000.0;
constexpr int kBlock = 256;

const juce::File& bundle() {
    static const juce::File file(SORVANE_VST3_BUNDLE);
    return file;
}

// Returns the plug-in prepared for playback, or null after recording a failure. ASSERT macros
// cannot be used in a function that returns a value, so each caller asserts on the pointer itself.
std::unique_ptr<juce::AudioPluginInstance> load() {
    juce::String error;
    auto plugin = sorvane::host::loadPlugin(bundle(), kRate, kBlock, error);
    EXPECT_NE(plugin, nullptr) << error;
    if (plugin != nullptr)
        plugin->prepareToPlay(kRate, kBlock);
    return plugin;
}

// Four held notes with a controller, a bend and a pressure change on top. The end at 2 s, not the
// release of the notes at 1.5 s, sets the length of a render without a tail.
std::vector<sorvane::render::Event> chordScript() {
    std::vector<sorvane::render::Event> events;
    const auto error = sorvane::render::parseEvents(
        "0 note 48 100 1.5; 0 note 55 90 1.5; 0 note 60 90 1.5; 0 note 64 80 1.5\n"
        "0.5 cc 1 90; 0.7 bend 0.25; 1.0 pressure 60; 2 end",
        120.0, events);
    EXPECT_EQ(error, "");
    return events;
}

// Lets the message thread (this one) deliver what the host and the plug-in
// posted to it.
void settle() {
    sorvane::host::dispatchPendingMessages();
}

// Normalised values from 0 to 1 in the order of the plug-in's own parameters. The state test picks
// values by position, so its indices follow the table in ParametersInOrderWithNamesAndTexts.
std::vector<float> plainValues(juce::AudioPluginInstance& plugin) {
    std::vector<float> values;
    for (auto* p : sorvane::host::ownParameters(plugin))
        values.push_back(p->getValue());
    return values;
}

} // namespace

TEST(Vst3Bundle, FactoryClassesAndIdentity) {
    const auto classes = sorvane::host::factoryClasses(bundle());
    // Asserted before indexing: the audio class must come first and its controller second.
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].category, "Audio Module Class");
    EXPECT_EQ(classes[1].category, "Component Controller Class");
    for (const auto& c : classes) {
        EXPECT_EQ(c.name, "Halvorin Sorvane");
        EXPECT_EQ(c.version, "1.0.0");
        EXPECT_EQ(c.subCategories, "Instrument|Synth");
    }

    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    const auto d = plugin->getPluginDescription();
    EXPECT_EQ(d.name, "Halvorin Sorvane");
    EXPECT_EQ(d.manufacturerName, "Halvorin");
    EXPECT_EQ(d.version, "1.0.0");
    EXPECT_EQ(d.category, "Instrument|Synth");
    EXPECT_TRUE(d.isInstrument);
}

TEST(Vst3Bundle, BusesLatencyAndTail) {
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->getBusCount(true), 0);
    ASSERT_EQ(plugin->getBusCount(false), 1);
    EXPECT_EQ(plugin->getBus(false, 0)->getName(), "Output");
    EXPECT_EQ(plugin->getBus(false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ(plugin->getLatencySamples(), 11);
    EXPECT_DOUBLE_EQ(plugin->getTailLengthSeconds(), 30.0);

    plugin->releaseResources();  // a layout can only be negotiated while the plug-in is inactive
    auto layout = plugin->getBusesLayout();
    EXPECT_TRUE(plugin->checkBusesLayoutSupported(layout));
    // Changes only the local copy of the layout. The plug-in is asked whether it would accept mono
    // and keeps its stereo bus.
    layout.outputBuses.getReference(0) = juce::AudioChannelSet::mono();
    EXPECT_FALSE(plugin->checkBusesLayoutSupported(layout));
}

TEST(Vst3Bundle, ParametersInOrderWithNamesAndTexts) {
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    const auto parameters = sorvane::host::ownParameters(*plugin);
    ASSERT_EQ(parameters.size(), 76u);
    const struct {
        const char* name;
        const char* text;
        bool automatable;
    } main[] = {
        {"Legacy source", "Midnight Reverie", true}, {"Motion", "50.00", true},
        {"Texture", "50.00", true},                  {"Color", "50.00", true},
        {"Space", "50.00", true},                    {"Glide time", "50.00", true},
        {"Output", "50.00", true},                   {"Glide", "Off", true},
        {"Favorites edition source", "Burnished Skyline", true},
        {"Source preset", "Use saved bank", true},
    };
    // The bound of 10 must match the number of rows in the table, which cover positions 0 to 9.
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(main[i].name);
        auto* p = parameters[i];
        EXPECT_EQ(p->getName(100), main[i].name);
        // The text is made from the current value, so on a fresh instance this checks the default
        // as well as its wording.
        EXPECT_EQ(p->getText(p->getValue(), 100), main[i].text);
        EXPECT_EQ(p->isAutomatable(), main[i].automatable);
    }
    // Positions 10, 50 and 75 are spot checks of the advanced block: its first entry, one inside
    // it and the last of the 76. An inserted or moved parameter shifts at least one of them.
    EXPECT_EQ(parameters[10]->getName(100), "Advanced Osc 1 engine");
    EXPECT_EQ(parameters[10]->getText(parameters[10]->getValue(), 100), "Preset");
    EXPECT_EQ(parameters[50]->getName(100), "Advanced Note ending");
    EXPECT_EQ(parameters[50]->getText(parameters[50]->getValue(), 100), "Natural");
    EXPECT_EQ(parameters[75]->getName(100), "Advanced Arp rate");
    // From position 10 on, no parameter may be offered to the host for automation.
    for (std::size_t i = 10; i < parameters.size(); ++i)
        EXPECT_FALSE(parameters[i]->isAutomatable()) << parameters[i]->getName(100);
}

TEST(Vst3Bundle, ProgramNames) {
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    ASSERT_EQ(plugin->getNumPrograms(), 973);
    // The names are decoded as UTF-8 before comparing, so characters outside ASCII match. ASSERT
    // stops at the first mismatch, as one shifted entry could otherwise report hundreds.
    for (int i = 0; i < 973; ++i)
        ASSERT_EQ(plugin->getProgramName(i), juce::String::fromUTF8(halvorin::bank()[i].name.c_str())) << i;
    EXPECT_EQ(plugin->getCurrentProgram(), 36);
}

TEST(Vst3Bundle, ChordGivesFiniteAudibleStereo) {
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    const auto audio = sorvane::host::renderEvents(*plugin, chordScript(), kRate, kBlock, 0.0);
    // The script's 2 s at 48000 Hz with no tail: 96000 samples.
    ASSERT_EQ(audio.getNumSamples(), static_cast<int>(2 * kRate));
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < audio.getNumSamples(); ++i)
            ASSERT_TRUE(std::isfinite(audio.getSample(c, i)));
        // Each channel is measured by itself, so a silent side fails even when the other one
        // sounds.
        EXPECT_GT(audio.getRMSLevel(c, 0, audio.getNumSamples()), 0.01f) << c;
        EXPECT_LE(audio.getMagnitude(c, 0, audio.getNumSamples()), 1.2f);
    }
}

TEST(Vst3Bundle, StateIntoAFreshInstanceGivesSameParametersAndAudio) {
    auto first = load();
    ASSERT_NE(first, nullptr);
    // The program is chosen and settled before the edits, so that its own values cannot arrive
    // late and replace them.
    first->setCurrentProgram(19);
    settle();
    sorvane::host::renderEvents(*first, {}, kRate, kBlock, 0.05);
    auto* motion = sorvane::host::findParameter(*first, "Motion");
    ASSERT_NE(motion, nullptr);
    motion->setValueNotifyingHost(0.8f);
    sorvane::host::findParameter(*first, "Output")->setValueNotifyingHost(0.4f);
    sorvane::host::renderEvents(*first, {}, kRate, kBlock, 0.05);  // the host's changes reach the processor
    settle();
    juce::MemoryBlock state;
    first->getStateInformation(state);

    auto second = load();
    ASSERT_NE(second, nullptr);
    second->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    settle();
    // The second instance saves exactly what it was given, and shows the host
    // the values the first was left with.
    juce::MemoryBlock again;
    second->getStateInformation(again);
    // Compared byte for byte, so even a change in how the state is written would fail, not just a
    // changed value.
    EXPECT_EQ(again, state);
    EXPECT_EQ(second->getCurrentProgram(), 19);
    const auto values = plainValues(*second);
    EXPECT_FLOAT_EQ(values[1], 0.8f);
    EXPECT_FLOAT_EQ(values[6], 0.4f);
    // Program 19 sits at step 20 of 0 to 1024, one above its index, so the normalised value is 20
    // / 1024, about 0.0195.
    EXPECT_FLOAT_EQ(values[9], 20.0f / 1024.0f);
    // The rest of the first ten parameters, which the test did not edit. Positions 1, 6 and 9 were
    // checked against fixed numbers above.
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u, 7u, 8u})
        EXPECT_FLOAT_EQ(values[i], plainValues(*first)[i]) << i;

    // Both from rest: the same script gives the same audio.
    first->releaseResources();
    first->prepareToPlay(kRate, kBlock);
    second->releaseResources();
    second->prepareToPlay(kRate, kBlock);
    const auto a = sorvane::host::renderEvents(*first, chordScript(), kRate, kBlock, 0.0);
    const auto b = sorvane::host::renderEvents(*second, chordScript(), kRate, kBlock, 0.0);
    // The loop below reads both buffers with the first one's length, so unequal lengths must stop
    // the test here.
    ASSERT_EQ(a.getNumSamples(), b.getNumSamples());
    float difference = 0.0f;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            difference = std::max(difference, std::abs(a.getSample(c, i) - b.getSample(c, i)));
    // The largest difference at one sample over both channels; the small tolerance allows rounding
    // but no audible change.
    EXPECT_LT(difference, 1e-6f);
    // Two silent renders would also agree, so the audio must be shown to sound.
    EXPECT_GT(a.getRMSLevel(0, 0, a.getNumSamples()), 0.01f);
}
