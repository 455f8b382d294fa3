// sorvane_vst3host's options: every number and file is checked, with a clear
// message and a non-zero exit, and a good render streams a WAV file of the
// announced length.
#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

namespace {

struct HostRun {
    // Stays -1 when the program could not be started, which matches none of the exit codes 0, 1
    // and 2 that the tests expect.
    int status = -1;
    juce::String output;
};

// Runs the host program to its end and returns its exit code with everything it printed. The
// bundle's path goes first, so callers pass only the command word and its options.
HostRun runHost(const juce::StringArray& arguments) {
    juce::StringArray command{SORVANE_VST3HOST, SORVANE_VST3_BUNDLE};
    command.addArray(arguments);
    juce::ChildProcess process;
    HostRun run;
    if (!process.start(command)) {
        run.output = "could not start " + command.joinIntoString(" ");
        return run;
    }
    // Reading comes before waiting: it drains the pipe until the program closes it, so a long
    // output cannot fill the pipe and stall the program. JUCE captures both standard output and
    // standard error by default, so messages on either are seen.
    run.output = process.readAllProcessOutput();
    // A timeout of -1 waits as long as it takes; the exit code read next is meaningful only once
    // the process has ended.
    process.waitForProcessToFinish(-1);
    run.status = static_cast<int>(process.getExitCode());
    return run;
}

// Gives each test its own temporary folder with a valid script in it, so that a refusal comes from
// the option under test and not from the events file.
class HostOptions : public ::testing::Test {
protected:
    void SetUp() override {
        // createTempFile only picks an unused name; the folder exists once createDirectory has
        // run.
        folder = juce::File::createTempFile("vst3host-options");
        ASSERT_TRUE(folder.createDirectory());
        script = folder.getChildFile("script.txt");
        // One note at time 0 lasting 0.1 s. The length checks below depend on that figure.
        ASSERT_TRUE(script.replaceWithText("0 note 60 100 0.1\n"));
    }
    void TearDown() override { folder.deleteRecursively(); }

    juce::File folder, script;
};

} // namespace

TEST_F(HostOptions, BadOptionsAreRefusedWithAMessage) {
    const juce::String events = script.getFullPathName(), out = folder.getChildFile("out.wav").getFullPathName();
    const juce::String dir = folder.getFullPathName(), missing = folder.getChildFile("none.txt").getFullPathName();
    // Status 2 marks a bad command, option or value, and status 1 a file that cannot be used. Two
    // rows pass the single-option range checks and fail on the total: a tail of 3599.95 s plus the
    // 0.1 s note is 3600.05 s, over an hour, and 3000.1 s at 384000 Hz is 1,152,038,400 frames,
    // about 9.2 GB at 8 bytes a frame.
    const struct {
        juce::StringArray arguments;
        int status;
        // A part of the expected output, not the whole of it, so the program may print more around
        // it.
        const char* message;
    } cases[] = {
        {{"render", "--events", events, "--out", out, "--rate", "0"}, 2, "--rate: '0' is not a whole number from 8000 to 384000"},
        {{"render", "--events", events, "--out", out, "--rate", "nan"}, 2, "--rate: 'nan'"},
        {{"render", "--events", events, "--out", out, "--rate", "1e12"}, 2, "--rate: '1e12'"},
        {{"render", "--events", events, "--out", out, "--rate", "44100.5"}, 2, "--rate: '44100.5'"},
        {{"render", "--events", events, "--out", out, "--block", "0"}, 2, "--block: '0'"},
        {{"render", "--events", events, "--out", out, "--block", "1e6"}, 2, "--block: '1e6'"},
        {{"render", "--events", events, "--out", out, "--tail", "-1"}, 2, "--tail: '-1' is not a number from 0 to 3600"},
        {{"render", "--events", events, "--out", out, "--tail", "1e9"}, 2, "--tail: '1e9'"},
        {{"render", "--events", events, "--out", out, "--tail", "inf"}, 2, "--tail: 'inf'"},
        {{"render", "--events", events, "--out", out, "--tail", "3599.95"}, 2, "longer than an hour"},
        {{"render", "--events", events, "--out", out, "--rate", "384000", "--tail", "3000"}, 2, "more than the 4 GB"},
        {{"render", "--events", dir, "--out", out}, 1, "is not a file"},
        {{"render", "--events", missing, "--out", out}, 1, "is not a file"},
        {{"render", "--events", events}, 2, "render needs --events FILE and --out FILE"},
        {{"render", "--events", events, "--out", out, "--rate"}, 2, "--rate needs a value"},
        {{"info", "--tail", "2"}, 2, "unknown option '--tail' for info"},
        {{"play"}, 2, "unknown command 'play'"},
        {{"render", "--events", events, "--out", out, "--program", "99999"}, 2, "--program: 99999 is not a program from 0 to 972"},
        {{"render", "--events", events, "--out", out, "--program", "973"}, 2, "--program: 973 is not a program"},
        {{"render", "--events", events, "--out", out, "--program", "-1"}, 2, "--program: '-1'"},
        {{"render", "--events", events, "--out", out, "--program", "2.5"}, 2, "--program: '2.5'"},
        {{"render", "--events", events, "--out", out, "--set", "Motion=nan"}, 2, "--set Motion: 'nan' is not a finite number"},
        {{"render", "--events", events, "--out", out, "--set", "Motion=-inf"}, 2, "--set Motion: '-inf' is not a finite number"},
        {{"render", "--events", events, "--out", out, "--set", "Motion=150"}, 2, "--set Motion: '150' is not a number from 0.00 to 100.00"},
        {{"render", "--events", events, "--out", out, "--set", "Glide=maybe"}, 2, "--set Glide: 'maybe' is not one of its texts"},
        {{"render", "--events", events, "--out", out, "--set", "Glide=2"}, 2, "--set Glide: '2' is not a number from 0 to 1 or one of its texts"},
        {{"render", "--events", events, "--out", out, "--set", "Source preset=20.5"}, 2, "--set Source preset: '20.5' is not a number from 0 to 1024"},
        {{"render", "--events", events, "--out", out, "--set", "Legacy source=3"}, 2, "--set Legacy source: '3' is not one of its texts"},
        {{"render", "--events", events, "--out", out, "--set", "Source preset=99999"}, 2, "--set Source preset: '99999' is not a number from 0 to 1024 or one of its texts"},
        {{"render", "--events", events, "--out", out, "--set", "Legacy source=Nowhere"}, 2, "--set Legacy source: 'Nowhere'"},
        {{"render", "--events", events, "--out", out, "--set", "Volume=1"}, 2, "--set: no parameter named 'Volume'"},
        {{"render", "--events", events, "--out", out, "--set", "Motion"}, 2, "--set: expected NAME=VALUE"},
        {{"render", "--events", events, "--out", folder.getChildFile("no/such/dir/out.wav").getFullPathName()}, 1, "out.wav"},
    };
    // The checks are EXPECTs, so one failing row does not hide the rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_TRUE(run.output.contains(c.message)) << run.output;
        // A refused run must leave no output behind. The rows share this one path, so a leftover
        // file would also fail the rows that follow.
        EXPECT_FALSE(folder.getChildFile("out.wav").exists());
    }
}

TEST_F(HostOptions, GoodSettingsRenderAWavOfTheAnnouncedLength) {
    const auto out = folder.getChildFile("out.wav");
    // Values may be given as a number or as one of the parameter's texts (Glide=1, Glide=On), and
    // exponent notation such as 1e1 is accepted. Program 972 is the last one in range.
    const struct {
        juce::StringArray settings;
    } cases[] = {
        {{"--program", "19", "--set", "Motion=80", "--set", "Glide=On"}},
        {{"--program", "972", "--set", "Glide=1", "--set", "Output=0"}},
        {{"--set", "Source preset=20", "--set", "Legacy source=Midnight Reverie"}},
        {{"--set", "Source preset=Use saved bank", "--set", "Motion=1e1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.joinIntoString(" "));
        // The 22050 frames are not a multiple of the 100-frame block: 220 full blocks leave 50
        // frames. A render rounded up to whole blocks would give 22100 and fail.
        juce::StringArray arguments{"render", "--events", script.getFullPathName(), "--out", out.getFullPathName(),
                                    "--rate", "44100", "--block", "100", "--tail", "0.4"};
        arguments.addArray(c.settings);
        const HostRun run = runHost(arguments);
        // The remaining checks mean nothing without a finished render, so a failure here ends the
        // test.
        ASSERT_EQ(run.status, 0) << run.output;
        // 0.1 s of note and 0.4 s of tail at 44.1 kHz: 8 bytes a frame after
        // the float format's 58-byte header.
        EXPECT_TRUE(run.output.contains("\"frames\": 22050,")) << run.output;
        EXPECT_TRUE(run.output.contains("\"nonFinite\": 0,")) << run.output;
        // 58 + 176400 = 176458 bytes, which ties the file on disk to the announced frame count.
        EXPECT_EQ(out.getSize(), 58 + 8 * 22050);
        // Removed so that the next row cannot pass on this row's file.
        EXPECT_TRUE(out.deleteFile());
    }
}
