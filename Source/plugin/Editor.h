#pragma once

#include "plugin/HostKeyboard.h"
#include "plugin/webhost/WebHost.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <functional>
#include <memory>
#include <optional>

class PrototypeProcessor;

// The editor's file dialogs and alerts. The editor shows the system's own;
// tests answer them through a subclass of their own.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // Shows chooser (made with title and initial), launched with flags, and
    // calls done with the chosen file, or with an empty file when the user
    // cancels.
    virtual void choose(juce::FileChooser& chooser, const juce::String& title, const juce::File& initial, int flags,
                        std::function<void(const juce::File&)> done);

    // A warning with the framework's one default button.
    virtual void alert(const juce::String& title, const juce::String& message);

    // A warning that asks: done(true) when the user agrees.
    virtual void confirm(const juce::String& title, const juce::String& message, const juce::String& agree,
                         std::function<void(bool)> done);
};

// The plug-in's editor: the web view with the page, and the page's native
// functions, answered at once on the message thread.
class PrototypeEditor : public juce::AudioProcessorEditor {
public:
    explicit PrototypeEditor(PrototypeProcessor& processor);
#if SORVANE_EDITOR_TEST_HOOKS
    // Test builds only (the shipped editor has none of this): what a test
    // host changes about the editor: serve the page without a web view of its
    // own (a browser of the test's comes to the root), extra routes under the
    // page root, a look at every native call, a hold on replies, and dialogs
    // that it answers itself.
    struct TestHooks {
        bool serveOnly = false;
        webhost::PageServer::Route routes;
        std::function<void(const juce::String& name, const juce::Array<juce::var>& arguments)> onNativeCall;
        webhost::PageServer::ReplyGate beforeReply;
        EditorDialogs* dialogs = nullptr;
    };

    PrototypeEditor(PrototypeProcessor& processor, TestHooks hooks);
#endif
    ~PrototypeEditor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    // The page's files (embedded), by the requested path.
    static std::optional<webhost::Resource> resource(const juce::String& path);

    // The page root, secret included: for the web view and for test hosts only.
    juce::String pageRoot() const;

    // Whether the host keyboard holds that typing belongs to a text field of
    // the page (the page's last "textEntry" report). Message thread; for test
    // hosts.
    bool hostKeysSeeTextEntry() const;

    static constexpr juce::uint32 backdrop = 0xff171817;

#if JUCE_WINDOWS
    // The page's "hostKey" native function: [type, keyCode, repeat] posts one
    // key press ("down") or release to the host window through keyboard.
    static webhost::NativeFunction hostKeyFunction(HostKeyboard& keyboard);
#endif

private:
    void textEntry(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done);
    void keyboard(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done);
    void waveform(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done);
    void presetLibrary(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done);
    void instrument(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done);

    webhost::NativeFunction native(const char* name,
                                   void (PrototypeEditor::*function)(const juce::Array<juce::var>&,
                                                                     webhost::NativeFunctionCompletion));
    EditorDialogs& dialogs();
    void openImportDialog();
    void openExportDialog();
    void launch(const juce::String& title, const juce::File& initial, int flags,
                std::function<void(PrototypeEditor&, const juce::File&)> onChosen);

    PrototypeProcessor& processor;
#if SORVANE_EDITOR_TEST_HOOKS
    TestHooks hooks;
#endif
#if SORVANE_PAGE_SERVER
    std::unique_ptr<webhost::PageServer> pages;
#endif
    std::unique_ptr<juce::WebBrowserComponent> browser;
    std::unique_ptr<juce::Component> fallback;
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<HostKeyboard> hostKeyboard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PrototypeEditor)
};

// The width the page asks for, as the framework converts a value to an
// integer (a fraction is cut off, text is read up to its first non-digit),
// saturating instead of overflowing.
int resizeWidthArgument(const juce::var& value);
