// The built bundle loaded, given a program, played and unloaded over and
// over: in one process (the framework started and shut down around each
// round, so that the module is closed each time), in many short processes
// of the host tool, and in many short processes that end while the plug-in
// is still loaded and busy, as a host that quits without closing it does
// (this program run again with --end-while-loaded). Meant for the
// AddressSanitizer build, where a read of the plug-in's data after it was
// freed (a framework thread still calling in while the module or the
// process ends) fails the run; the release build runs it too.
#include <cmath>
#include <cstdlib>
#include <cstring>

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

HostRun runProgram(const juce::StringArray& command) {
    juce::ChildProcess process;
    HostRun run;
    if (!process.start(command))
        return run;
    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish(-1);
    run.status = static_cast<int>(process.getExitCode());
    return run;
}

HostRun runHost(const juce::StringArray& arguments) {
    juce::StringArray command{SORVANE_VST3HOST, SORVANE_VST3_BUNDLE};
    command.addArray(arguments);
    return runProgram(command);
}

// What a process run with --end-while-loaded keeps until it ends: reachable,
// so that the leak check does not count it.
juce::ScopedJuceInitialiser_GUI* keptFramework = nullptr;
juce::AudioPluginInstance* keptPlugin = nullptr;

// Loads the bundle, changes its program (which the plug-in announces to the
// host later, from its own thread) and plays a little, then ends the process
// with the plug-in still loaded and its threads running.
[[noreturn]] void endWhileLoaded(int program) {
    keptFramework = new juce::ScopedJuceInitialiser_GUI();
    juce::String error;
    keptPlugin = sorvane::host::loadPlugin(juce::File(SORVANE_VST3_BUNDLE), kRate, kBlock, error).release();
    if (keptPlugin == nullptr) {
        std::fprintf(stderr, "cannot load the bundle: %s\n", error.toRawUTF8());
        std::exit(3);
    }
    keptPlugin->prepareToPlay(kRate, kBlock);
    keptPlugin->setCurrentProgram(program);
    sorvane::host::renderEvents(*keptPlugin, {}, kRate, kBlock, 0.01);
    keptPlugin->setCurrentProgram((program + 1) % keptPlugin->getNumPrograms());
    std::printf("ending with program %d loaded\n", keptPlugin->getCurrentProgram());
    std::fflush(stdout);
    std::exit(0);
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
        EXPECT_TRUE(sorvane::host::dispatchUntil([&] { return plugin->getCurrentProgram() == program; }));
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

TEST(Vst3LoadUnload, ProcessesEndingWithThePlugInLoaded) {
    const auto self = juce::File::getSpecialLocation(juce::File::currentExecutableFile).getFullPathName();
    for (int run = 0; run < 16; ++run) {
        SCOPED_TRACE(run);
        const HostRun result = runProgram({self, "--end-while-loaded", juce::String((run * 61 + 3) % 972)});
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(result.output.contains("ending with program")) << result.output;
    }
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--end-while-loaded") == 0)
        endWhileLoaded(std::atoi(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
