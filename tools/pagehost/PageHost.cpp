// A host for the page tests: the real processor, rendered in real time on a
// thread of its own (no sound card), and the real editor, serving the page
// without a web view (the test's browser comes to its root URL, which is
// printed on the first line of output). Test-only routes under the same root
// let a test read the native-call log, hold replies back, inject MIDI, change
// the host program, pause the audio, read the state, script the file dialogs
// and start afresh. Presets go to a fresh temporary configuration folder.
//
// With --web-view the editor shows the page in the framework's web view, in a
// window (run it under a virtual display). With --test-pages FOLDER the files
// of that folder are served by name under test/ as well (test pages of the
// display components, beside the page's own files).
#include "plugin/Editor.h"
#include "plugin/PageFiles.h"
#include "plugin/Processor.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <type_traits>
#include <mutex>
#include <thread>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace {

std::atomic<bool> quitRequested { false };

void requestQuit(int) { quitRequested = true; }

// Runs fn on the message thread and waits for its result, at most a few
// seconds, so that a route never hangs the server once the loop has stopped.
// Empty when the wait timed out. fn must own everything it touches besides
// the host (capture by value): after a timeout it may still run later, when
// the route that asked has long returned.
template <typename Function>
auto onMessageThread(Function fn) -> std::optional<std::invoke_result_t<Function&>>
{
    using Result = std::invoke_result_t<Function&>;
    struct Outcome {
        std::mutex lock;
        std::condition_variable ready;
        std::optional<Result> value;
    };
    auto outcome = std::make_shared<Outcome>();
    juce::MessageManager::callAsync([outcome, fn = std::move(fn)]() mutable {
        auto value = fn();
        std::lock_guard<std::mutex> guard(outcome->lock);
        outcome->value = std::move(value);
        outcome->ready.notify_all();
    });
    std::unique_lock<std::mutex> guard(outcome->lock);
    outcome->ready.wait_for(guard, std::chrono::seconds(5), [&] { return outcome->value.has_value(); });
    return outcome->value;
}

// Renders the processor in real time, 256 samples at 48 kHz per block, with
// MIDI that the routes inject.
class Renderer {
public:
    explicit Renderer(PrototypeProcessor& p) : processor(p), thread([this] { run(); }) {}
    ~Renderer()
    {
        stopping = true;
        thread.join();
    }

    void setRunning(bool on) { running = on; }

    // Waits (at most two seconds) until two more blocks have been rendered,
    // so that what the message thread changed before, such as a restored
    // state whose reset the audio thread applies, has taken effect. On a busy
    // machine the thread may lag behind real time.
    void settle()
    {
        const auto target = blocks.load() + 2;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (running && blocks.load() < target && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void add(const juce::MidiMessage& message)
    {
        std::lock_guard<std::mutex> guard(lock);
        pending.addEvent(message, 0);
    }

private:
    void run()
    {
        constexpr int blockSize = 256;
        juce::AudioBuffer<float> buffer(2, blockSize);
        juce::MidiBuffer midi;
        auto next = std::chrono::steady_clock::now();
        const auto period = std::chrono::microseconds(blockSize * 1000000 / 48000);
        while (!stopping) {
            next += period;
            if (running) {
                midi.clear();
                {
                    std::lock_guard<std::mutex> guard(lock);
                    midi.swapWith(pending);
                }
                buffer.clear();
                processor.processBlock(buffer, midi);
                ++blocks;
            }
            std::this_thread::sleep_until(next);
        }
    }

    PrototypeProcessor& processor;
    std::atomic<bool> stopping { false }, running { true };
    std::atomic<std::uint64_t> blocks { 0 };
    std::mutex lock;
    juce::MidiBuffer pending;
    std::thread thread;
};

// Dialogs answered from a script the test posts: one answer per dialog, a
// file path or null for cancel; without an answer a dialog is cancelled.
struct ScriptedDialogs : EditorDialogs {
    std::mutex lock;
    std::deque<juce::var> answers;
    juce::Array<juce::var> shown;

    void choose(juce::FileChooser&, const juce::String& title, const juce::File& initial, int flags,
                std::function<void(const juce::File&)> done) override
    {
        juce::var answer;
        {
            std::lock_guard<std::mutex> guard(lock);
            auto* record = new juce::DynamicObject();
            record->setProperty("title", title);
            record->setProperty("initial", initial.getFullPathName());
            record->setProperty("flags", flags);
            shown.add(juce::var(record));
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
        }
        const auto file = answer.isString() ? juce::File(answer.toString()) : juce::File();
        juce::MessageManager::callAsync([done = std::move(done), file] { done(file); });
    }
    void alert(const juce::String& title, const juce::String& message) override
    {
        std::lock_guard<std::mutex> guard(lock);
        auto* record = new juce::DynamicObject();
        record->setProperty("alert", title);
        record->setProperty("message", message);
        shown.add(juce::var(record));
    }
    void confirm(const juce::String& title, const juce::String& message, const juce::String&,
                 std::function<void(bool)> done) override
    {
        bool yes = false;
        {
            std::lock_guard<std::mutex> guard(lock);
            auto* record = new juce::DynamicObject();
            record->setProperty("confirm", title);
            record->setProperty("message", message);
            shown.add(juce::var(record));
            if (!answers.empty()) {
                yes = static_cast<bool>(answers.front());
                answers.pop_front();
            }
        }
        juce::MessageManager::callAsync([done = std::move(done), yes] { done(yes); });
    }
};

class PageHost {
public:
    PageHost(bool webView, juce::File testPageFolder)
        : plugin(createPluginFilter()), processor(dynamic_cast<PrototypeProcessor&>(*plugin)), testPages(std::move(testPageFolder))
    {
        configFolder = juce::File::createTempFile("sorvane-host");
        fresh();
        processor.setPlayConfigDetails(0, 2, 48000.0, 256);
        processor.prepareToPlay(48000.0, 256);
        processor.getStateInformation(initialState);
        renderer = std::make_unique<Renderer>(processor);

        PrototypeEditor::TestHooks hooks;
        hooks.serveOnly = !webView;
        hooks.dialogs = &dialogs;
        hooks.routes = [this](const webhost::Request& r) { return route(r); };
        hooks.onNativeCall = [this](const juce::String& name, const juce::Array<juce::var>& args) { noteCall(name, args); };
        hooks.beforeReply = [this] { holdIfAsked(); };
        editor = std::make_unique<PrototypeEditor>(processor, hooks);
        if (webView) {
            window = std::make_unique<juce::DocumentWindow>("Halvorin Sorvane", juce::Colours::black,
                                                             juce::DocumentWindow::closeButton);
            window->setUsingNativeTitleBar(true);
            window->setContentNonOwned(editor.get(), true);
            window->setVisible(true);
        }
    }

    ~PageHost()
    {
        releaseHeld();
        window = nullptr;
        editor = nullptr;
        renderer = nullptr;
        processor.releaseResources();
        configFolder.deleteRecursively();
    }

    juce::String root() const { return editor->pageRoot(); }

private:
    static webhost::Response json(const juce::var& value)
    {
        webhost::Response r;
        r.contentType = "application/json";
        r.body = webhost::toJson(value);
        return r;
    }

    // The answer of a route whose work the message thread did not take up
    // in time.
    static webhost::Response busy()
    {
        webhost::Response r;
        r.status = 503;
        r.contentType = "text/plain; charset=utf-8";
        r.body = "The message thread did not answer in time.";
        return r;
    }

    static juce::var object(std::initializer_list<std::pair<const char*, juce::var>> properties)
    {
        auto* o = new juce::DynamicObject();
        for (const auto& [name, value] : properties)
            o->setProperty(name, value);
        return juce::var(o);
    }

    void fresh()
    {
        configFolder.deleteRecursively();
        configFolder.createDirectory();
        ::setenv("HOME", configFolder.getFullPathName().toRawUTF8(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        if (!initialState.isEmpty())
            processor.setStateInformation(initialState.getData(), static_cast<int>(initialState.getSize()));
        std::lock_guard<std::mutex> guard(lock);
        log = juce::Array<juce::var>();
        holds.clear();
        if (renderer)
            renderer->setRunning(true);
    }

    void noteCall(const juce::String& name, const juce::Array<juce::var>& args)
    {
        std::lock_guard<std::mutex> guard(lock);
        const double at = std::round((juce::Time::getMillisecondCounterHiRes() - started) * 10.0) / 10.0;
        log.add(object({ { "at", at }, { "name", name }, { "args", args } }));
        if (name == "instrument" && !args.isEmpty() && (args[0] == "load" || args[0] == "save"))
            dialogWords.add(args[0]);
        for (auto it = holds.begin(); it != holds.end(); ++it) {
            if (it->first == name && (it->second.isVoid() || it->second == argument(args, 0))) {
                holds.erase(it);
                holdNextReply = true;
                break;
            }
        }
    }

    static juce::var argument(const juce::Array<juce::var>& args, int i) { return i < args.size() ? args[i] : juce::var(); }

    void holdIfAsked()
    {
        std::unique_lock<std::mutex> guard(lock);
        if (!holdNextReply)
            return;
        holdNextReply = false;
        const auto ticket = ++heldCount;
        released.wait(guard, [&] { return releasedUpTo >= ticket; });
    }

    void releaseHeld()
    {
        std::lock_guard<std::mutex> guard(lock);
        releasedUpTo = heldCount;
        released.notify_all();
    }

    std::optional<webhost::Response> route(const webhost::Request& request)
    {
        const auto path = juce::String(request.path).upToFirstOccurrenceOf("?", false, false);
        if (!path.startsWith("/test/"))
            return std::nullopt;
        const auto name = path.fromFirstOccurrenceOf("/test/", false, false);
        const auto body = request.body.empty() ? juce::var(new juce::DynamicObject())
                                               : juce::JSON::parse(juce::String::fromUTF8(request.body.data(), static_cast<int>(request.body.size())));
        const juce::var none(new juce::DynamicObject());

        if (name == "log") {
            std::lock_guard<std::mutex> guard(lock);
            return json(log);
        }
        if (name == "log/clear") {
            std::lock_guard<std::mutex> guard(lock);
            log = juce::Array<juce::var>();
            return json(none);
        }
        if (name == "hold") {
            std::lock_guard<std::mutex> guard(lock);
            holds.emplace_back(body["name"].toString(), body["word"]);
            return json(none);
        }
        if (name == "held") {
            std::lock_guard<std::mutex> guard(lock);
            return json(object({ { "count", static_cast<int>(heldCount - releasedUpTo) } }));
        }
        if (name == "release") {
            releaseHeld();
            return json(none);
        }
        if (name == "midi") {
            const int channel = body.hasProperty("channel") ? static_cast<int>(body["channel"]) : 1;
            if (body.hasProperty("controller"))
                renderer->add(juce::MidiMessage::controllerEvent(channel, body["controller"], 0));
            else if (static_cast<int>(body["velocity"]) > 0)
                renderer->add(juce::MidiMessage::noteOn(channel, body["note"], static_cast<juce::uint8>(static_cast<int>(body["velocity"]))));
            else
                renderer->add(juce::MidiMessage::noteOff(channel, body["note"]));
            return json(none);
        }
        if (name == "program") {
            if (!onMessageThread([this, program = static_cast<int>(body["program"])] {
                    processor.setCurrentProgram(program);
                    return true;
                }))
                return busy();
            renderer->settle();
            return json(none);
        }
        if (name == "audio") {
            renderer->setRunning(static_cast<bool>(body["running"]));
            return json(none);
        }
        if (name == "state") {
            const auto snapshot = onMessageThread([this] { return processor.snapshot(); });
            return snapshot ? json(*snapshot) : busy();
        }
        if (name == "saved") {
            if (request.method == "POST") {
                juce::MemoryBlock blob;
                blob.fromBase64Encoding(body["state"].toString());
                const auto done = onMessageThread([this, blob] {
                    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
                    return true;
                });
                return done ? json(none) : busy();
            }
            const auto blob = onMessageThread([this] {
                juce::MemoryBlock saved;
                processor.getStateInformation(saved);
                return saved;
            });
            return blob ? json(object({ { "state", blob->toBase64Encoding() } })) : busy();
        }
        if (name == "editor") {
            const auto reply = onMessageThread([this] {
                juce::Array<juce::var> gestures;
                for (const auto& id : processor.openGestureIds())
                    gestures.add(id);
                std::lock_guard<std::mutex> guard(lock);
                juce::Array<juce::var> shown;
                {
                    std::lock_guard<std::mutex> dialogGuard(dialogs.lock);
                    shown = dialogs.shown;
                }
                return object({ { "dialogs", dialogWords }, { "size", juce::Array<juce::var> { editor->getWidth(), editor->getHeight() } },
                                { "textEntry", editor->hostKeysSeeTextEntry() }, { "gestures", gestures }, { "shown", shown } });
            });
            return reply ? json(*reply) : busy();
        }
        if (name == "dialog-answers") {
            std::lock_guard<std::mutex> guard(dialogs.lock);
            if (auto* list = body["answers"].getArray())
                for (const auto& answer : *list)
                    dialogs.answers.push_back(answer);
            return json(none);
        }
        if (name == "config") {
            return json(object({ { "presetFolder", presetFolder() } }));
        }
        if (name == "fresh") {
            releaseHeld();
            if (!onMessageThread([this] {
                    fresh();
                    return true;
                }))
                return busy();
            renderer->settle();
            std::lock_guard<std::mutex> guard(dialogs.lock);
            dialogs.answers.clear();
            dialogs.shown = juce::Array<juce::var>();
            dialogWords = juce::Array<juce::var>();
            return json(none);
        }
        if (request.method == "GET")
            if (auto page = testPage(name))
                return *page;
        webhost::Response missing;
        missing.status = 404;
        return missing;
    }

    // A file of the test page folder, by its plain name only: nothing outside
    // the folder, no hidden files.
    std::optional<webhost::Response> testPage(const juce::String& name) const
    {
        if (testPages == juce::File() || name.isEmpty() || name.startsWithChar('.') || name.containsAnyOf("/\\"))
            return std::nullopt;
        const auto file = testPages.getChildFile(name);
        juce::MemoryBlock data;
        if (!file.existsAsFile() || !file.loadFileAsData(data))
            return std::nullopt;
        webhost::Response r;
        r.contentType = pageFileMimeType(name).toStdString();
        r.body.assign(static_cast<const char*>(data.getData()), data.getSize());
        return r;
    }

    juce::String presetFolder() const
    {
        return configFolder.getChildFile(".config/Halvorin/Sorvane/Presets").getFullPathName();
    }

    std::unique_ptr<juce::AudioProcessor> plugin;
    PrototypeProcessor& processor;
    const juce::File testPages;
    juce::File configFolder;
    juce::MemoryBlock initialState;
    std::unique_ptr<Renderer> renderer;
    ScriptedDialogs dialogs;
    std::unique_ptr<PrototypeEditor> editor;
    std::unique_ptr<juce::DocumentWindow> window;

    std::mutex lock;
    std::condition_variable released;
    juce::Array<juce::var> log;
    juce::Array<juce::var> dialogWords;
    std::vector<std::pair<juce::String, juce::var>> holds;
    bool holdNextReply = false;
    std::uint64_t heldCount = 0, releasedUpTo = 0;
    const double started = juce::Time::getMillisecondCounterHiRes();
};

struct QuitWatch : juce::Timer {
    void timerCallback() override
    {
        if (quitRequested)
            juce::MessageManager::getInstance()->stopDispatchLoop();
    }
};

} // namespace

int main(int argc, char** argv)
{
    bool webView = false;
    juce::File testPages;
    for (int i = 1; i < argc; ++i) {
        const juce::String argument(argv[i]);
        if (argument == "--web-view")
            webView = true;
        else if (argument == "--test-pages" && i + 1 < argc)
            testPages = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(argv[++i]));
    }
    std::signal(SIGTERM, requestQuit);
    std::signal(SIGINT, requestQuit);

    // Serving only, the host shows nothing: keep the framework off every X
    // display. It falls back to :0 when DISPLAY is unset, and a virtual
    // display that another program opens there and closes again would end
    // this process with it. A name without a colon fails at once.
    if (!webView)
        ::setenv("DISPLAY", "none", 1);

    juce::ScopedJuceInitialiser_GUI framework;
    {
        PageHost host(webView, testPages);
        std::printf("%s\n", host.root().toRawUTF8());
        std::fflush(stdout);

        QuitWatch watch;
        watch.startTimer(50);
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
    return 0;
}
