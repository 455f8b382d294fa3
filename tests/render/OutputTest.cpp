// The renderer's output: the WAV size limit checked before anything is
// rendered or written, the streamed file, the renderer refusing bad input
// with a message and no file, and its output at the host rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Wav.h"

using namespace sorvane::render;

namespace {

std::string tempPath(const std::string& name) {
    return std::string(::testing::TempDir()) + "/sorvane_" + std::to_string(::getpid()) + "_" + name;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(WavSize, CheckedAgainstTheFormatLimitBeforeWriting) {
    struct Case { long frames; int rate; bool float32; bool fits; };
    const Case cases[] = {
        {0, 48000, true, true},
        {536870880, 48000, true, true},     // 8 bytes a frame up to 0xFFFFFF00
        {536870881, 48000, true, false},
        {715827840, 48000, false, true},    // 6 bytes a frame
        {715827841, 48000, false, false},
        {1344000000, 384000, true, false},  // 3500 s at 384 kHz
        {-1, 48000, true, false},
    };
    for (const Case& c : cases) {
        const std::string problem = wavSizeProblem(c.frames, c.rate, c.float32);
        EXPECT_EQ(problem.empty(), c.fits) << c.frames << " " << problem;
    }
    EXPECT_EQ(wavSizeProblem(1344000000, 384000, true),
              "3500 s at 384000 Hz makes 10.75 GB of f32 samples, more than the 4 GB a WAV file holds "
              "(at most 1398 s at this rate and format)");

    const std::string path = tempPath("too_long.wav");
    WavWriter w;
    EXPECT_FALSE(w.open(path, 1344000000, 384000, true).empty());
    EXPECT_FALSE(exists(path));
}

TEST(WavWriter, StreamedInPiecesMatchesTheWholeFile) {
    std::vector<float> left(1000), right(1000);
    for (int i = 0; i < 1000; ++i) {
        left[i] = static_cast<float>(i % 37) / 20.0f - 0.9f;  // some beyond 1 to clip in s24
        right[i] = -left[i] * 0.5f;
    }
    for (bool float32 : {true, false}) {
        const std::string whole = tempPath("whole.wav"), pieces = tempPath("pieces.wav");
        ASSERT_EQ(writeWav(whole, left.data(), right.data(), 1000, 48000, float32), "");
        WavWriter w;
        ASSERT_EQ(w.open(pieces, 1000, 48000, float32), "");
        for (long pos = 0, n = 1; pos < 1000; pos += n, n = std::min(1000 - pos, n * 3)) w.write(left.data() + pos, right.data() + pos, n);
        ASSERT_EQ(w.close(), "");
        const std::string a = slurp(whole), b = slurp(pieces);
        EXPECT_EQ(a.size(), (float32 ? 58u : 44u) + 1000u * (float32 ? 8u : 6u));
        EXPECT_TRUE(a == b) << float32;
        std::remove(whole.c_str());
        std::remove(pieces.c_str());
    }
}

TEST(WavWriter, FewerFramesThanAnnouncedIsAnError) {
    const std::string path = tempPath("short.wav");
    std::vector<float> x(10, 0.1f);
    WavWriter w;
    ASSERT_EQ(w.open(path, 20, 48000, true), "");
    w.write(x.data(), x.data(), 10);
    EXPECT_EQ(w.close(), "'" + path + "' got 10 of 20 frames");
    std::remove(path.c_str());
}

// The renderer itself: bad input ends it with status 2, a message naming what
// is wrong, and no output file; it never aborts.
TEST(RenderTool, RefusesBadInputWithAMessageAndNoFile) {
    struct Case { const char* args; const char* message; };
    const Case cases[] = {
        {"--rate 384000 --length 3500 -x '0 on 60'",
         "sorvane_render: cannot write the render: 3500 s at 384000 Hz makes 10.75 GB of f32 samples"},
        {"-x '0 on 60 1e10'", "sorvane_render: line 1: '0 on 60 1e10': velocity: '1e10' is not a whole number"},
        {"-x '0 on 2147483647' arp_on=on", "sorvane_render: line 1: '0 on 2147483647': key:"},
        {"a_level=nan -x '0 on 60'", "sorvane_render: a_level: 'nan' is not a number from 0 to 1"},
        {"--length 7200 -x '0 on 60'", "sorvane_render: bad --length '7200'"},
        {"--block 0 -x '0 on 60'", "sorvane_render: --block: '0' is not a whole number from 1 to 65536"},
    };
    const std::string tool = std::string(SORVANE_BINARY_DIR) + "/tools/render/sorvane_render";
    for (const Case& c : cases) {
        const std::string out = tempPath("refused.wav"), log = tempPath("refused.log");
        const std::string cmd = tool + " " + c.args + " -o " + out + " >/dev/null 2>" + log;
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
        EXPECT_EQ(slurp(log).rfind(c.message, 0), 0u) << c.args << "\n" << slurp(log);
        EXPECT_FALSE(exists(out)) << c.args;
        std::remove(log.c_str());
    }
}

// A script the renderer cannot use is refused like any other bad input: a
// directory (it opened as an empty script and rendered two seconds of
// silence), and a script with a zero byte, whose message is shown whole.
TEST(RenderTool, RefusesScriptsItCannotUseAndShowsTheirBytes) {
    const std::string folder = tempPath("scripts.d");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string zero = tempPath("zero.txt");
    const char script[] = "0 on 60\n1 o\0ff 60 tail\n";
    std::ofstream(zero, std::ios::binary) << std::string(script, sizeof script - 1);
    struct Case { std::string args; std::string message; };
    const Case cases[] = {
        {"-e " + folder, "sorvane_render: cannot read events file '" + folder + "'\n"},
        {"-e " + zero, "sorvane_render: line 2: '1 o\\x00ff 60 tail': unknown event 'o\\x00ff'\n"},
    };
    const std::string tool = std::string(SORVANE_BINARY_DIR) + "/tools/render/sorvane_render";
    for (const Case& c : cases) {
        const std::string out = tempPath("refused.wav"), log = tempPath("refused.log");
        const std::string cmd = tool + " " + c.args + " -o " + out + " >/dev/null 2>" + log;
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
        EXPECT_EQ(slurp(log), c.message) << c.args;
        EXPECT_FALSE(exists(out)) << c.args;
        std::remove(log.c_str());
    }
    ::rmdir(folder.c_str());
    std::remove(zero.c_str());
}

} // namespace

namespace {

// The renderer plays through the instrument: the file is at the host rate,
// one frame per host sample, and the sound comes out finite and audible.
TEST(RenderTool, WritesTheInstrumentsOutputAtTheHostRate) {
    const std::string tool = std::string(SORVANE_BINARY_DIR) + "/tools/render/sorvane_render";
    for (const int rate : {48000, 44100}) {
        const std::string out = tempPath("instrument.wav"), log = tempPath("instrument.json");
        const std::string cmd = tool + " --sound 36 --rate " + std::to_string(rate) +
                                " -x '0 note 60 100 0.3; 0 note 64 100 0.3' --length 0.5 -o " + out + " >" + log;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const std::string summary = slurp(log);
        EXPECT_NE(summary.find("\"hostRate\":" + std::to_string(rate)), std::string::npos) << summary;
        EXPECT_NE(summary.find("\"frames\":" + std::to_string(rate / 2)), std::string::npos) << summary;
        EXPECT_NE(summary.find("\"nonFinite\":0"), std::string::npos) << summary;

        const std::string wav = slurp(out);
        ASSERT_GT(wav.size(), 44u);
        std::uint32_t fileRate = 0;
        std::memcpy(&fileRate, wav.data() + 24, 4);
        EXPECT_EQ(fileRate, static_cast<std::uint32_t>(rate));
        const std::size_t data = wav.find("data");
        ASSERT_NE(data, std::string::npos);
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, wav.data() + data + 4, 4);
        EXPECT_EQ(bytes, static_cast<std::uint32_t>(rate / 2) * 8u);  // stereo 32-bit float
        float peak = 0.0f;
        for (std::size_t at = data + 8; at + 4 <= wav.size(); at += 4) {
            float v = 0.0f;
            std::memcpy(&v, wav.data() + at, 4);
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.01f);
        EXPECT_LE(peak, 1.2f);
        std::remove(out.c_str());
        std::remove(log.c_str());
    }
}

} // namespace
