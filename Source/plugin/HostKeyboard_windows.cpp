// Windows: WebView2 handles keys in a process of its own, so the page catches the
// typing keys itself and hands each press and release over through "hostKey";
// here they are posted as key messages to the host's window that holds the editor.
#include "plugin/HostKeyboard.h"

#if JUCE_WINDOWS

#include "hostkeys/HostKeyCore.h"

#include <windows.h>

struct HostKeyboard::Impl final : halvorin::hostkeys::KeyPoster
{
    explicit Impl (juce::Component& c) : component (c) {}

    HWND parentWindow() const
    {
        auto* peer = component.getPeer();
        if (peer == nullptr || ! component.isShowing())
            return nullptr;
        auto hwnd = static_cast<HWND> (peer->getNativeHandle());
        return hwnd != nullptr ? GetParent (hwnd) : nullptr;
    }

    bool hasHostWindow() const override { return parentWindow() != nullptr; }

    int scanCodeFor (int virtualKey) const override
    {
        return static_cast<int> (MapVirtualKeyW (static_cast<UINT> (virtualKey), MAPVK_VK_TO_VSC));
    }

    void post (const halvorin::hostkeys::KeyMessage& m) override
    {
        if (auto parent = parentWindow())
            PostMessageW (parent, m.message, static_cast<WPARAM> (m.wParam), static_cast<LPARAM> (m.lParam));
    }

    juce::Component& component;
    bool textEntryActive = false; // the page applies the text-field rule itself on Windows
};

HostKeyboard::HostKeyboard (juce::Component& editor) : impl (std::make_shared<Impl> (editor)) {}
HostKeyboard::~HostKeyboard() = default;

void HostKeyboard::setTextEntryActive (bool active) { impl->textEntryActive = active; }
bool HostKeyboard::isTextEntryActive() const { return impl->textEntryActive; }

void HostKeyboard::sendKey (bool down, int keyCode, bool repeat)
{
    halvorin::hostkeys::sendHostKey (*impl, down, keyCode, repeat);
}

// WebView2 takes its background colour from the editor's options instead.
void makeWebViewTransparent (juce::WebBrowserComponent&) {}

#endif
