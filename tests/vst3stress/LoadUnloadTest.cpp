// The built bundle loaded, given a program, played and unloaded over and
// over: in one process (the framework started and shut down around each
// round, so that the module is closed each time) and in many short
// processes of the host tool. Meant for the AddressSanitizer build, where a
// read of the plug-in's data after it was freed (a framework thread still
// calling in while the module or the process ends) fails the run; the
// release build runs it too.
#include <cmath>

#include <gtest/gtest.h>

#include "PluginHost.h"

namespace {

constexpr double kRate = 48000.0;
constexpr int kBlock = 128;

std::vector<sorvane::render::Event> shortPhrase() {
    std::vector<sorvane::render::Event> events;
    EXPECT_EQ(sorvane::render::parseEvents("0 note 60 100 0.05; 0.02 note 67 90 0.05; 0.01 cc 1 80", 120.0, events), "");
    return events;
}

struct HostRun {
    int status = -1;
    juce::String output;
};

HostRun runHost(const juce::StringArray& arguments) {
    juce::StringArray command{SORVANE_VST3HOST, SORVANE_VST3_BUNDLE};
    command.addArray(arguments);
    juce::ChildProcess process;
    HostRun run;
    if (!process.start(command))
        return run;
    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish(-1);
    run.status = static_cast<int>(process.getExitCode());
    return run;
}

} // namespace

TEST(Vst3LoadUnload, LoadProgramRenderUnloadInOneProcess) {
    const juce::File bundle(SORVANE_VST3_BUNDLE);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // The framework's singletons (the host's module cache among them)
        // live for this round only: its end closes the module.
        const juce::ScopedJuceInitialiser_GUI framework;
        juce::String error;
        auto plugin = sorvane::host::loadPlugin(bundle, kRate, kBlock, error);
        ASSERT_NE(plugin, nullptr) << error;
        plugin->prepareToPlay(kRate, kBlock);
        const int program = (round * 211 + 5) % plugin->getNumPrograms();
        plugin->setCurrentProgram(program);
        sorvane::host::dispatchPendingMessages();
        EXPECT_EQ(plugin->getCurrentProgram(), program);
        EXPECT_TRUE(plugin->getProgramName(program).isNotEmpty());
        const auto audio = sorvane::host::renderEvents(*plugin, shortPhrase(), kRate, kBlock, 0.05);
        for (int c = 0; c < 2; ++c)
            EXPECT_TRUE(std::isfinite(audio.getMagnitude(c, 0, audio.getNumSamples())));
        // Program names asked for again while the instance goes, as hosts
        // refresh their menus.
        for (int i = 0; i < plugin->getNumPrograms(); i += 97)
            plugin->getProgramName(i);
        plugin->releaseResources();
        plugin.reset();
        sorvane::host::dispatchPendingMessages();
    }
}

TEST(Vst3LoadUnload, ManyShortProcesses) {
    const auto folder = juce::File::createTempFile("vst3-stress");
    ASSERT_TRUE(folder.createDirectory());
    const auto script = folder.getChildFile("phrase.txt");
    ASSERT_TRUE(script.replaceWithText("0 note 60 100 0.05\n0.02 note 64 90 0.05\n"));
    const auto out = folder.getChildFile("out.wav");
    for (int run = 0; run < 16; ++run) {
        SCOPED_TRACE(run);
        // Renders with a program change, and listings that read every
        // program's name, each ending the process right after.
        const HostRun result =
            run % 4 == 3 ? runHost({"info", "--block", "64"})
                         : runHost({"render", "--events", script.getFullPathName(), "--out", out.getFullPathName(),
                                    "--program", juce::String((run * 131 + 7) % 973), "--tail", "0.02", "--block",
                                    "64"});
        ASSERT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(result.output.contains(run % 4 == 3 ? "programs: 973" : "\"nonFinite\": 0")) << result.output;
    }
    folder.deleteRecursively();
}
