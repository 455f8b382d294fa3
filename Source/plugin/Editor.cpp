/*
 * Runs the plugin's window: a web page in a browser component, or a plain label where no web view
 * can be had, plus the native functions the page calls. The constructor wraps the member functions
 * with native(), gives the options to the page server and then builds the browser on that server's
 * address, so those steps depend on their order. A call from the page acts on the processor or
 * opens a dialog, and is answered through done, mostly with a fresh snapshot. File dialogs finish
 * after the call has returned, so their callbacks first check that the editor still exists. The
 * destructor closes the server before it touches the processor.
 */
#include "plugin/Editor.h"

#include "plugin/EditorOptions.h"
#include "hostkeys/HostKeyCore.h"
#include "plugin/PageFiles.h"
#include "plugin/PresetLibrary.h"
#include "plugin/Processor.h"

#include <climits>
#include <cmath>

namespace {

constexpr int defaultWidth = 1200;
constexpr int defaultHeight = 440;

// An index past the end gives a void var instead of an out-of-range read, so callers can compare
// the action word before checking the count. The index must not be negative.
juce::var argument(const juce::Array<juce::var>& args, int index)
{
    return index < args.size() ? args.getReference(index) : juce::var();
}

} // namespace

//==============================================================================
void EditorDialogs::choose(juce::FileChooser& chooser, const juce::String&, const juce::File&, int flags,
                           std::function<void(const juce::File&)> done)
{
    // The title and folder are already inside the chooser; the unused parameters serve
    // implementations that replace this one. launchAsync returns at once, so the caller has to
    // keep the chooser alive until done runs. A cancelled dialog yields an empty File.
    chooser.launchAsync(flags, [done = std::move(done)](const juce::FileChooser& fc) { done(fc.getResult()); });
}

void EditorDialogs::alert(const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, title, message);
}

void EditorDialogs::confirm(const juce::String& title, const juce::String& message, const juce::String& agree,
                            std::function<void(bool)> done)
{
    juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::WarningIcon, title, message, agree, "Cancel", nullptr,
                                       juce::ModalCallbackFunction::create([done = std::move(done)](int button) {
                                           // The cancel button reports 0, so any other result
                                           // counts as agreement.
                                           done(button != 0);
                                       }));
}

//==============================================================================
int resizeWidthArgument(const juce::var& value)
{
    // Turns whatever the page sent into an int without an undefined cast: NaN becomes 0, and
    // values beyond the int range, infinities included, stop at its ends. For example 1e12 gives
    // INT_MAX, which the resize command then limits to 1800.
    if (value.isDouble()) {
        const double d = value;
        if (std::isnan(d))
            return 0;
        return static_cast<int>(std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    if (value.isInt64())
        return static_cast<int>(std::clamp(static_cast<juce::int64>(value), static_cast<juce::int64>(INT_MIN),
                                           static_cast<juce::int64>(INT_MAX)));
    if (value.isString()) {
        // The pointer outlives the temporary String because copies of a juce::String share one
        // reference-counted buffer, which value still holds.
        auto p = value.toString().getCharPointer();
        while (juce::CharacterFunctions::isWhitespace(*p))
            ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        juce::int64 n = 0;
        // Reading ends at the first character that is no digit, so " 1200px" gives 1200 and "abc"
        // gives 0. It also ends once n passes INT_MAX: the last step starts from at most
        // 2147483647, so n stays far inside 64 bits however long the text is, and the clamp below
        // brings it back to int.
        while (juce::CharacterFunctions::isDigit(*p) && n <= INT_MAX)
            n = n * 10 + (p.getAndAdvance() - '0');
        n = negative ? -n : n;
        return static_cast<int>(std::clamp(n, static_cast<juce::int64>(INT_MIN), static_cast<juce::int64>(INT_MAX)));
    }
    if (value.isInt() || value.isBool())
        return static_cast<int>(value);
    // Void, arrays and objects have no width; the caller's clamp turns this 0 into the smallest
    // width.
    return 0;
}

//==============================================================================
juce::AudioProcessorEditor* createPrototypeEditor(PrototypeProcessor& processor)
{
    return new PrototypeEditor(processor);
}

#if SORVANE_EDITOR_TEST_HOOKS
PrototypeEditor::PrototypeEditor(PrototypeProcessor& p)
    : PrototypeEditor(p, TestHooks {})
{
}

// With the test hooks compiled in, the one-argument constructor delegates here with empty hooks,
// so both share the body below.
PrototypeEditor::PrototypeEditor(PrototypeProcessor& p, TestHooks testHooks)
    : juce::AudioProcessorEditor(p), processor(p), hooks(std::move(testHooks))
#else
PrototypeEditor::PrototypeEditor(PrototypeProcessor& p)
    : juce::AudioProcessorEditor(p), processor(p)
#endif
{
    // Made before the options because the Windows host key function keeps a reference to it.
    hostKeyboard = std::make_unique<HostKeyboard>(*this);

    auto options = webhost::Options {}
                             .withNativeIntegrationEnabled()
                             .withKeepPageLoadedWhenBrowserIsHidden()
                             .withNativeFunction("textEntry", native("textEntry", &PrototypeEditor::textEntry))
                             .withResourceProvider([](const juce::String& path) { return resource(path); }, std::nullopt)
                             .withNativeFunction("keyboard", native("keyboard", &PrototypeEditor::keyboard))
                             .withNativeFunction("waveform", native("waveform", &PrototypeEditor::waveform))
                             .withNativeFunction("presetLibrary", native("presetLibrary", &PrototypeEditor::presetLibrary))
                             .withNativeFunction("instrument", native("instrument", &PrototypeEditor::instrument));

#if JUCE_WINDOWS
    // WebView2 keeps the keys typed into the page from the host's window, so
    // the page hands the host's keys over itself; and its runtime may be
    // missing, which is asked once per process.
    options = editoroptions::withWindowsSteps(options, hostKeyFunction(*hostKeyboard),
                                              juce::File::getSpecialLocation(juce::File::windowsLocalAppData));
    bool webViewSupported = editoroptions::webViewSupported(options);
#else
    bool webViewSupported = true;
#endif

#if SORVANE_PAGE_SERVER
#if SORVANE_EDITOR_TEST_HOOKS
    pages = std::make_unique<webhost::PageServer>(options, hooks.routes, hooks.beforeReply);
    // A serve-only test runs the page server with neither browser nor fallback, so both pointers
    // can stay null.
    const bool withWebView = !hooks.serveOnly;
#else
    pages = std::make_unique<webhost::PageServer>(options);
    const bool withWebView = true;
#endif
#else
    // This build has no page server (see Source/webhost), so there is
    // no page to show: the fallback takes its place.
    webViewSupported = false;
#endif

    if (!webViewSupported) {
        auto label = std::make_unique<juce::Label>("webview2", editoroptions::fallbackText());
        label->setJustificationType(juce::Justification::centred);
        label->setColour(juce::Label::textColourId, juce::Colour(0xffe9e1cc));
        addAndMakeVisible(*label);
        fallback = std::move(label);
    }
#if SORVANE_PAGE_SERVER
    else if (withWebView) {
        browser = std::make_unique<webhost::WebView>(options, pages->getResourceProviderRoot());
        makeWebViewTransparent(*browser);
        addAndMakeVisible(*browser);
    }
#endif

    // setSize calls resized() straight away, so the browser or the label has to exist by now to
    // receive its bounds.
    setSize(defaultWidth, defaultHeight);
    setResizable(true, true);
    // Both limits have the default shape: 900/330, 1800/660 and 1200/440 are all 2.727, the fixed
    // ratio set below.
    setResizeLimits(900, 330, 1800, 660);
    if (auto* constrainer = getConstrainer())
        constrainer->setFixedAspectRatio(2.727272727272727);

#if SORVANE_PAGE_SERVER
    // Loading starts last, when the functions the page may call are registered and the view has
    // its size.
    if (browser != nullptr)
        browser->goToURL(pages->getResourceProviderRoot());
#endif
}

PrototypeEditor::~PrototypeEditor()
{
#if SORVANE_PAGE_SERVER
    pages->close(); // no native call runs from here on
#endif
    processor.releaseEditorNotes();
    // Closing the window in mid-drag leaves a "begin" without its "end". This ends such gestures
    // for the host, and it follows the close above so that no late call can open another.
    processor.endOpenGestures();
}

void PrototypeEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backdrop));
}

void PrototypeEditor::resized()
{
    if (browser != nullptr)
        browser->setBounds(getLocalBounds());
    if (fallback != nullptr)
        fallback->setBounds(getLocalBounds());
}

std::optional<webhost::Resource> PrototypeEditor::resource(const juce::String& path)
{
    return embeddedPageFile(path);
}

juce::String PrototypeEditor::pageRoot() const
{
#if SORVANE_PAGE_SERVER
    return pages->getResourceProviderRoot();
#else
    return {};
#endif
}

#if JUCE_WINDOWS
// The returned function holds the keyboard by reference, so the keyboard must outlive it.
// Arguments that do not parse send no key, but done still runs so that the page's call completes.
webhost::NativeFunction PrototypeEditor::hostKeyFunction(HostKeyboard& keyboard)
{
    return [&keyboard](const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done) {
        if (const auto call = halvorin::hostkeys::parseHostKeyArguments(args))
            keyboard.sendKey(call->down, call->keyCode, call->repeat);
        done(juce::var());
    };
}
#endif

// Binds a member function to this editor as a page function. The lambda keeps a raw this, which is
// why the destructor closes the server first, and it keeps the name as a bare pointer, so pass a
// string literal.
webhost::NativeFunction PrototypeEditor::native(
    const char* name, void (PrototypeEditor::*function)(const juce::Array<juce::var>&, webhost::NativeFunctionCompletion))
{
    return [this, name, function](const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done) {
#if SORVANE_EDITOR_TEST_HOOKS
        if (hooks.onNativeCall)
            hooks.onNativeCall(name, args);
#else
        juce::ignoreUnused(name);
#endif
        (this->*function)(args, std::move(done));
    };
}

EditorDialogs& PrototypeEditor::dialogs()
{
    // One object shared by every editor in the process; a test's own dialogs take its place when
    // given.
    static EditorDialogs system;
#if SORVANE_EDITOR_TEST_HOOKS
    if (hooks.dialogs != nullptr)
        return *hooks.dialogs;
#endif
    return system;
}

//==============================================================================
bool PrototypeEditor::hostKeysSeeTextEntry() const
{
    return hostKeyboard != nullptr && hostKeyboard->isTextEntryActive();
}

void PrototypeEditor::textEntry(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done)
{
    // A call without arguments counts as false and ends text entry.
    hostKeyboard->setTextEntryActive(!args.isEmpty() && static_cast<bool>(args.getReference(0)));
    done(juce::var());
}

void PrototypeEditor::keyboard(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done)
{
    // The command runs first so that the snapshot in the reply already shows its effect.
    processor.keyboardCommand(args);
    done(processor.keyboardSnapshot());
}

void PrototypeEditor::waveform(const juce::Array<juce::var>&, webhost::NativeFunctionCompletion done)
{
    done(processor.waveformSnapshot());
}

void PrototypeEditor::presetLibrary(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done)
{
    PresetLibrary library(PresetLibrary::userFolder());
    auto result = juce::Result::ok();
    const auto action = argument(args, 0).toString();

    // The third argument is false when missing; the export below passes true in its place once
    // replacing a file has been agreed. Any other action, or one without its name, changes nothing
    // and still gets the full reply.
    if (action == "save" && args.size() >= 2)
        result = library.save(processor, argument(args, 1).toString(), args.size() >= 3 && static_cast<bool>(args[2]));
    else if (action == "load" && args.size() >= 2)
        result = library.load(processor, argument(args, 1).toString());

    auto* reply = new juce::DynamicObject();
    // The var takes shared ownership of the new object, so it is freed with the last reference.
    juce::var holder(reply);
    // Listed after the action, so a preset just saved can appear in the same reply.
    reply->setProperty("entries", library.list());
    reply->setProperty("error", result.getErrorMessage());
    reply->setProperty("state", processor.snapshot());
    done(holder);
}

void PrototypeEditor::instrument(const juce::Array<juce::var>& args, webhost::NativeFunctionCompletion done)
{
    const auto word = argument(args, 0).toString();
    // Handles the three words that need the window and passes the rest to the processor, where an
    // empty call does nothing and so serves as a plain poll. A "resize" without a width also goes
    // there and is ignored.
    if (args.size() >= 2 && word == "resize") {
        const int width = std::clamp(resizeWidthArgument(args[1]), 900, 1800);
        // The height follows from the limited width: 1500 gives 550, and an unreadable width
        // becomes 900 and gives 330.
        setSize(width, juce::roundToInt(width * 440.0 / 1200.0));
    } else if (!args.isEmpty() && word == "load") {
        openImportDialog();
    } else if (!args.isEmpty() && word == "save") {
        openExportDialog();
    } else {
        processor.command(args);
    }
    // For "load" and "save" the dialog is still open here, so this state predates the user's
    // choice; a later poll shows an imported preset.
    done(processor.snapshot());
}

//==============================================================================
void PrototypeEditor::launch(const juce::String& title, const juce::File& initial, int flags,
                             std::function<void(PrototypeEditor&, const juce::File&)> onChosen)
{
    // Replacing the member destroys any earlier chooser. The raw pointer below is only compared,
    // never followed, to tell whether this dialog is still the current one.
    chooser = std::make_unique<juce::FileChooser>(title, initial, "*.preset");
    const auto* launched = chooser.get();
    juce::Component::SafePointer<PrototypeEditor> editor(this);
    dialogs().choose(*chooser, title, initial, flags, [editor, launched, onChosen = std::move(onChosen)](const juce::File& file) {
        // Nothing when the editor has gone, a later dialog replaced this one,
        // or the user cancelled.
        if (editor == nullptr || editor->chooser.get() != launched || file == juce::File())
            return;
        onChosen(*editor, file);
    });
}

void PrototypeEditor::openImportDialog()
{
    launch("Load instrument preset", PresetLibrary::userFolder(), juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
           [](PrototypeEditor& editor, const juce::File& file) {
               const auto result = PresetLibrary::importFile(editor.processor, file);
               if (result.failed())
                   editor.dialogs().alert("Preset import", result.getErrorMessage());
           });
}

void PrototypeEditor::openExportDialog()
{
    launch("Save instrument preset", PresetLibrary::userFolder().getChildFile("Halvorin.preset"),
           juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
               | juce::FileBrowserComponent::warnAboutOverwriting,
           [](PrototypeEditor& editor, const juce::File& file) {
               const auto folder = file.getParentDirectory();
               const auto name = file.getFileNameWithoutExtension();
               // The overwrite question may be answered after the editor has closed, so write
               // holds a safe pointer and its own copies of the folder and name.
               juce::Component::SafePointer<PrototypeEditor> safe(&editor);
               auto write = [safe, folder, name] {
                   if (safe == nullptr)
                       return;
                   // Overwriting is allowed here because either the file dialog or the question
                   // below has already asked.
                   const auto result = PresetLibrary(folder).save(safe->processor, name, true);
                   if (result.failed())
                       safe->dialogs().alert("Preset export", result.getErrorMessage());
               };

               // The preset is always written as <name>.preset. When the user
               // typed another extension, the dialog confirmed a different
               // file, so an existing <name>.preset is not replaced unasked.
               const auto target = PresetLibrary(folder).presetFile(name);
               // Typing "Bass.txt" makes the target "Bass.preset": if that exists the user is
               // asked, and declining writes nothing. If it does not exist, or is the very file
               // chosen, it is written at once.
               if (target != file && target.exists())
                   editor.dialogs().confirm("Preset export",
                                            target.getFileName() + " already exists. Do you want to replace it?",
                                            "Replace", [write](bool agreed) {
                                                if (agreed)
                                                    write();
                                            });
               else
                   write();
           });
}
