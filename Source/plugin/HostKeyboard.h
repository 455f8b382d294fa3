#pragma once
// Hands the typing keys that reach the editor's web view to the host, so that
// the host's own shortcuts (Space for the transport, letters for its tools)
// keep working while the instrument's window has the focus. One interface on
// every system; the work is done by a platform implementation behind a shared
// pointer (macOS watches key events itself, Windows posts the keys the page
// hands over, Linux does nothing).

#include <juce_gui_extra/juce_gui_extra.h>

#include <memory>

class HostKeyboard
{
public:
    explicit HostKeyboard (juce::Component& editor);
    ~HostKeyboard();

    /** The page reports whether one of its text fields has the focus. */
    void setTextEntryActive (bool active);

    /** What the page last reported. */
    bool isTextEntryActive() const;

   #if JUCE_WINDOWS
    /** Posts one key press or release to the host window that contains the editor. */
    void sendKey (bool down, int keyCode, bool repeat);
   #endif

    struct Impl;

private:
    std::shared_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE (HostKeyboard)
};

/** Lets the editor's backdrop colour show behind and under the page where the
    web view supports it (macOS); elsewhere it does nothing. */
void makeWebViewTransparent (juce::WebBrowserComponent& browser);
