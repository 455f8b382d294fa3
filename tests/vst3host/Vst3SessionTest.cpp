// A session through the built VST3 bundle as a DAW keeps it: a program chosen
// in the host, edits on top, a save, and a reopen in the order DAWs restore
// (the program-change parameter, then the stored parameter values, then the
// state chunk). The host's view must equal what the plug-in holds after every
// step, and nothing the plug-in announces may land after the restore and
// overwrite it.
//
// The framework's message loop runs on a thread of its own; every host call
// is made there, and the queue is drained by posting a marker and waiting
// for it, never by sleeping.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../editor/MessageThread.h"
#include "bank/Bank.h"
#include "PluginHost.h"

namespace {

using sorvane::test::MessageThread;

constexpr double kRate = 48000.0;
constexpr int kBlock = 256;
constexpr int kSettleBlocks = 200;  // about a second of audio, each block followed by a drained queue
constexpr float kTolerance = 1e-5f; // well under one step of any parameter (Source preset: 1/1024)

// Before the framework shuts down at the end of the program, the message
// thread is parked inside a last message for good and the main thread takes
// its role back, so that nothing is delivered while the framework's objects
// go away.
class ParkMessageThreadAtExit final : public ::testing::Environment {
public:
    void TearDown() override {
        std::promise<void> parked;
        juce::MessageManager::callAsync([&parked] {
            auto* never = new std::promise<void>(); // outlives the program's own clean-up
            parked.set_value();
            never->get_future().wait();
        });
        parked.get_future().wait();
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    }
};

// The message thread, started on first use. The parking is registered then,
// after the environment that set the framework up, so it is torn down first.
MessageThread& messageThread() {
    static MessageThread& thread = [] () -> MessageThread& {
        auto& started = MessageThread::instance();
        ::testing::AddGlobalTestEnvironment(new ParkMessageThreadAtExit());
        return started;
    }();
    return thread;
}

const juce::File& bundle() {
    static const juce::File file(SORVANE_VST3_BUNDLE);
    return file;
}

// A plug-in instance made, used and destroyed on the message thread.
class Instance {
public:
    Instance() {
        messageThread().run([this] {
            juce::String error;
            plugin = sorvane::host::loadPlugin(bundle(), kRate, kBlock, error);
            if (plugin != nullptr)
                plugin->prepareToPlay(kRate, kBlock);
            else
                loadError = error;
        });
    }
    ~Instance() {
        messageThread().run([this] { plugin.reset(); });
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    bool loaded() const { return plugin != nullptr; }
    const juce::String& error() const { return loadError; }

    template <typename Function>
    void call(Function&& fn) {
        messageThread().run([&] { fn(*plugin); });
    }

    // The host's own view: every parameter of the plug-in, normalised.
    std::vector<float> hostValues() {
        std::vector<float> values;
        call([&](juce::AudioPluginInstance& p) {
            for (auto* parameter : sorvane::host::ownParameters(p))
                values.push_back(parameter->getValue());
        });
        return values;
    }

    int hostProgram() {
        int program = -1;
        call([&](juce::AudioPluginInstance& p) { program = p.getCurrentProgram(); });
        return program;
    }

    juce::MemoryBlock state() {
        juce::MemoryBlock block;
        call([&](juce::AudioPluginInstance& p) { p.getStateInformation(block); });
        return block;
    }

    // The host writes one of the plug-in's parameters, as automation or a
    // control surface would.
    void setHostValue(const juce::String& name, float normalised) {
        call([&](juce::AudioPluginInstance& p) {
            auto* parameter = sorvane::host::findParameter(p, name);
            ASSERT_NE(parameter, nullptr) << name;
            parameter->setValueNotifyingHost(normalised);
        });
    }

    // Audio keeps running and the message thread keeps delivering: whatever
    // the plug-in still has to tell the host arrives now.
    void play(int blocks) {
        for (int i = 0; i < blocks; ++i) {
            call([](juce::AudioPluginInstance& p) {
                juce::AudioBuffer<float> audio(2, kBlock);
                juce::MidiBuffer midi;
                p.processBlock(audio, midi);
            });
            messageThread().run([] {}); // the marker: everything posted before it is delivered
        }
    }

private:
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::String loadError;
};

// What the plug-in itself saved, read out of the host's state: its own
// chunk ("IComponent"), parsed into parameter values and the preset name.
struct SavedChunk {
    std::map<juce::String, juce::String> values;
    juce::String userPresetName;
    juce::MemoryBlock bytes;
};

SavedChunk savedChunk(const juce::MemoryBlock& hostState) {
    SavedChunk chunk;
    const auto host = juce::AudioProcessor::getXmlFromBinary(hostState.getData(), static_cast<int>(hostState.getSize()));
    if (host == nullptr)
        return chunk;
    const auto* component = host->getChildByName("IComponent");
    if (component == nullptr || !chunk.bytes.fromBase64Encoding(component->getAllSubText()))
        return chunk;
    const auto own = juce::AudioProcessor::getXmlFromBinary(chunk.bytes.getData(), static_cast<int>(chunk.bytes.getSize()));
    if (own == nullptr)
        return chunk;
    chunk.userPresetName = own->getStringAttribute("userPresetName");
    for (const auto* param : own->getChildWithTagNameIterator("PARAM"))
        chunk.values[param->getStringAttribute("id")] = param->getStringAttribute("value");
    return chunk;
}

// What a host that has just loaded this state sees: a fresh instance reads
// every value straight from the plug-in when its state is set, so this is
// the plug-in's own truth for the state, in the host's normalised terms.
std::vector<float> hostViewOf(const juce::MemoryBlock& hostState) {
    Instance fresh;
    EXPECT_TRUE(fresh.loaded()) << fresh.error();
    if (!fresh.loaded())
        return {};
    fresh.call([&](juce::AudioPluginInstance& p) {
        p.setStateInformation(hostState.getData(), static_cast<int>(hostState.getSize()));
    });
    return fresh.hostValues();
}

std::vector<juce::String> parameterNames(Instance& instance) {
    std::vector<juce::String> names;
    instance.call([&](juce::AudioPluginInstance& p) {
        for (auto* parameter : sorvane::host::ownParameters(p))
            names.push_back(parameter->getName(1024));
    });
    return names;
}

bool sameValues(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > kTolerance)
            return false;
    return true;
}

// The plug-in asks the host to read its values again through its own message
// thread, so the host's view follows a moment later: audio runs and messages
// are delivered until the host's view equals the expected one, or a generous
// limit passes.
bool hostViewReaches(Instance& instance, const std::vector<float>& expected) {
    const double limit = juce::Time::getMillisecondCounterHiRes() + 30000.0;
    while (!sameValues(instance.hostValues(), expected)) {
        if (juce::Time::getMillisecondCounterHiRes() > limit)
            return false;
        instance.play(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void expectSameValues(const std::vector<float>& actual, const std::vector<float>& expected,
                      const std::vector<juce::String>& names, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << ": " << names[i];
}

struct Edit {
    const char* parameter;
    float normalised;
};

struct SessionCase {
    int program;
    std::vector<Edit> edits;
};

} // namespace

TEST(Vst3Session, ReopenedInTheDawsRestoreOrderComesBackExactly) {
    const SessionCase cases[] = {
        // The main macros and glide on a sound chosen in the host's menu.
        {68, {{"Motion", 0.80f}, {"Texture", 0.30f}, {"Glide", 1.0f}}},
        // Every other main control, and an advanced one, which only the chunk carries.
        {19, {{"Color", 0.12f}, {"Space", 0.91f}, {"Glide time", 0.25f}, {"Output", 0.40f},
              {"Advanced Filter 1 cutoff", 0.75f}}},
        // The sound that is already current when the plug-in loads.
        {36, {{"Motion", 0.05f}, {"Glide", 1.0f}, {"Glide time", 0.66f}}},
        // A sound whose home position the edits move away from, glide switched off.
        {188, {{"Motion", 0.22f}, {"Texture", 0.95f}, {"Glide", 0.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("program " + std::to_string(c.program));
        ASSERT_EQ(halvorin::reachableProgram(c.program), c.program);

        // The session as the user leaves it.
        Instance first;
        ASSERT_TRUE(first.loaded()) << first.error();
        const auto names = parameterNames(first);
        first.call([&](juce::AudioPluginInstance& p) { p.setCurrentProgram(c.program); });
        first.play(4);
        for (const auto& edit : c.edits)
            first.setHostValue(edit.parameter, edit.normalised);
        first.play(kSettleBlocks);
        const juce::MemoryBlock saved = first.state();
        const SavedChunk savedChunkOfFirst = savedChunk(saved);
        ASSERT_EQ(savedChunkOfFirst.values.size(), 76u);
        const std::vector<float> truth = hostViewOf(saved);
        for (const auto& edit : c.edits) {
            const auto at = std::find(names.begin(), names.end(), juce::String(edit.parameter)) - names.begin();
            EXPECT_NEAR(truth[static_cast<std::size_t>(at)], edit.normalised, kTolerance) << edit.parameter;
        }
        // The host saves its own view of the values beside the chunk.
        EXPECT_TRUE(hostViewReaches(first, truth));
        expectSameValues(first.hostValues(), truth, names, "the host's view when saving");
        EXPECT_EQ(first.hostProgram(), c.program);

        // Reopened: program change, stored values, chunk, then a good while of
        // audio and message-thread delivery.
        Instance second;
        ASSERT_TRUE(second.loaded()) << second.error();
        second.call([&](juce::AudioPluginInstance& p) { p.setCurrentProgram(c.program); });
        second.call([&](juce::AudioPluginInstance& p) {
            const auto parameters = sorvane::host::ownParameters(p);
            for (std::size_t i = 0; i < parameters.size(); ++i)
                if (parameters[i]->isAutomatable())
                    parameters[i]->setValueNotifyingHost(truth[i]);
        });
        second.call([&](juce::AudioPluginInstance& p) {
            p.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
        });
        second.play(kSettleBlocks);

        EXPECT_TRUE(hostViewReaches(second, truth));
        expectSameValues(second.hostValues(), truth, names, "the host's view after reopening");
        EXPECT_EQ(second.hostProgram(), c.program);
        const juce::MemoryBlock reopened = second.state();
        expectSameValues(second.hostValues(), hostViewOf(reopened), names, "the host's view against the plug-in's");
        const SavedChunk again = savedChunk(reopened);
        ASSERT_EQ(again.values.size(), savedChunkOfFirst.values.size());
        for (const auto& [id, value] : savedChunkOfFirst.values)
            EXPECT_EQ(again.values.at(id), value) << "saved again: " << id;
        EXPECT_EQ(again.userPresetName, savedChunkOfFirst.userPresetName);
    }
}

TEST(Vst3Session, AfterAHostProgramChangeTheHostReadsWhatThePluginHolds) {
    Instance plugin;
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    const auto names = parameterNames(plugin);
    const auto motionAt = static_cast<std::size_t>(std::find(names.begin(), names.end(), "Motion") - names.begin());
    const int programs[] = {68, 188, 19, 36, 188};
    for (const int program : programs) {
        SCOPED_TRACE("program " + std::to_string(program));
        plugin.call([&](juce::AudioPluginInstance& p) { p.setCurrentProgram(program); });
        plugin.play(2);
        const auto held = hostViewOf(plugin.state());
        EXPECT_TRUE(hostViewReaches(plugin, held));
        expectSameValues(plugin.hostValues(), held, names, "after the program change");
        EXPECT_EQ(plugin.hostProgram(), program);
        const auto home = halvorin::bank()[static_cast<std::size_t>(program)].macros[0] / 100.0f;
        EXPECT_NEAR(plugin.hostValues()[motionAt], home, kTolerance);
        plugin.call([&](juce::AudioPluginInstance& p) {
            auto* source = sorvane::host::findParameter(p, "Source preset");
            EXPECT_EQ(source->getText(source->getValue(), 100), p.getProgramName(program));
        });

        // The user turns Motion right after choosing the sound: the host's
        // value is what the plug-in keeps.
        plugin.setHostValue("Motion", 0.80f);
        plugin.play(kSettleBlocks / 4);
        EXPECT_NEAR(plugin.hostValues()[motionAt], 0.80f, kTolerance);
        EXPECT_FLOAT_EQ(savedChunk(plugin.state()).values["motion"].getFloatValue(), 80.0f);
    }
}
