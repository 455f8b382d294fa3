// Opening and closing the editor with its web view, whose web process is
// slow to leave, never hangs the message thread and leaves no process
// behind.
//
// This program stands in for the web process too: the framework starts the
// web view's process by running the program itself with
// --juce-gtkwebkitfork-child (as it does in a standalone application), and
// main() below answers that with a stand-in process that shows an empty
// window and, when told to quit, behaves as SORVANE_TEST_WEBVIEW_CHILD
// says: "prompt" leaves at once, "slow" stays until it is ended by SIGTERM,
// "stubborn" ignores SIGTERM as well, "crash" is ended by a signal at once.
// Runs under a virtual display (tests/support/with_display.sh).
#include "plugin/Editor.h"
#include "plugin/Processor.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr const char* kModeVariable = "SORVANE_TEST_WEBVIEW_CHILD";
constexpr const char* kPidFileVariable = "SORVANE_TEST_WEBVIEW_PID_FILE";

// The stand-in web process: argv[2] is the pipe it reads commands from,
// argv[3] the pipe it writes its window to.
[[noreturn]] void standInWebProcess(char** argv)
{
    const int commands = std::atoi(argv[2]);
    const int replies = std::atoi(argv[3]);
    const char* modeText = std::getenv(kModeVariable);
    const std::string mode = modeText != nullptr ? modeText : "prompt";
    if (mode == "stubborn")
        ::signal(SIGTERM, SIG_IGN);

    if (const char* pidFile = std::getenv(kPidFileVariable))
        std::ofstream(pidFile) << ::getpid() << "\n";

    unsigned long window = 0;
    if (Display* display = XOpenDisplay(nullptr)) {
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
        XFlush(display);
    }
    if (::write(replies, &window, sizeof window) != static_cast<ssize_t>(sizeof window))
        std::_Exit(3);

    // Commands arrive as a length and a JSON text; the quit command is the
    // only one that matters here.
    std::string received;
    char buffer[4096];
    for (;;) {
        const auto n = ::read(commands, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
        if (received.find("\"quit\"") != std::string::npos)
            break;
    }
    if (mode == "prompt")
        std::_Exit(0);
    if (mode == "crash")
        ::raise(SIGKILL);
    for (;;)
        ::pause();
}

// Runs fn, failing the whole program if it has not returned after a
// generous limit (a hang would otherwise only show as the test's timeout).
template <typename Function>
void withinLimit(const char* what, Function&& fn)
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!done.wait_for(lock, std::chrono::seconds(120), [&] { return finished; })) {
            std::fprintf(stderr, "%s did not return: the message thread hangs\n", what);
            std::_Exit(1);
        }
    });
    fn();
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
}

class WebViewClose : public ::testing::TestWithParam<const char*> {
protected:
    juce::TemporaryFile pidFile;

    void SetUp() override
    {
        ::setenv(kModeVariable, GetParam(), 1);
        ::setenv(kPidFileVariable, pidFile.getFile().getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        ::unsetenv(kModeVariable);
        ::unsetenv(kPidFileVariable);
    }

    pid_t lastChild() const { return static_cast<pid_t>(pidFile.getFile().loadFileAsString().trim().getIntValue()); }
};

} // namespace

TEST_P(WebViewClose, OpenAndCloseCyclesEndAndReapTheWebProcess)
{
    PrototypeProcessor processor;
    processor.prepareToPlay(48000.0, 256);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_TRUE(pidFile.getFile().replaceWithText(""));
        std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditor());
        ASSERT_NE(editor, nullptr);
        const pid_t child = lastChild();
        ASSERT_GT(child, 0) << "the web view started no process of this program";
        if (cycle == 1) {
            // As a host does it: shown on the desktop for a moment.
            editor->addToDesktop(0);
            editor->setVisible(true);
        }
        // Made and destroyed at once on the other cycles, as hosts do to ask
        // whether a plug-in has an editor.
        withinLimit("closing the editor", [&] { editor.reset(); });

        // The process is gone and was reaped by the web view: no zombie is
        // left, and its id is not ours to wait for any more.
        errno = 0;
        EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

INSTANTIATE_TEST_SUITE_P(WebProcess, WebViewClose, ::testing::Values("prompt", "slow", "stubborn", "crash"));

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--juce-gtkwebkitfork-child") == 0)
        standInWebProcess(argv);
    // A standalone program to the framework, so that the web view starts its
    // process by running this program.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
