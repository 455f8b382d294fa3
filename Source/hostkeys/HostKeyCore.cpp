#include "hostkeys/HostKeyCore.h"

namespace halvorin::hostkeys
{
MacKeyAction decideMacKey (const MacKeyInput& in, MacKeyState& state) noexcept
{
    // An event that arrives while another is being handed over is the host's own.
    if (state.forwarding || ! isForwardableMacKey (in.keyCode) || ! in.editorOnScreen)
        return MacKeyAction::pass;

    const bool space = in.keyCode == macSpaceKey;
    const bool focused = in.eventInEditorWindow && in.responderIsView && in.responderInEditorView;
    if (! focused)
    {
        // The web view lost the focus: a Space press it handed over is forgotten.
        if (space)
            state.spaceHeld = false;
        return MacKeyAction::pass;
    }

    if (space)
    {
        if (state.textEntryActive && ! state.spaceHeld)
            return MacKeyAction::pass; // typed into the text field
        if (in.down)
        {
            if (in.autoRepeat && state.spaceHeld)
                return MacKeyAction::consume; // one host action per press
            state.spaceHeld = true;
            return MacKeyAction::forwardDown;
        }
        if (! state.spaceHeld)
            return MacKeyAction::pass;
        state.spaceHeld = false;
        return MacKeyAction::forwardUp;
    }

    // Presses stay in the page while it types or a Command shortcut is pressed;
    // releases always go to the host so that no key sticks there.
    if (in.down)
        return (state.textEntryActive || in.command) ? MacKeyAction::pass : MacKeyAction::forwardDown;
    return MacKeyAction::forwardUp;
}

std::intptr_t keyMessageLParam (bool down, int keyCode, int scanCode, bool repeat) noexcept
{
    std::uint32_t bits = 1u;                                          // repeat count
    bits |= (static_cast<std::uint32_t> (scanCode) & 0xffu) << 16;    // scan code
    if (keyCode == keypadDivideKey)
        bits |= 1u << 24;                                             // extended key
    if (! down || repeat)
        bits |= 1u << 30;                                             // previous key state
    if (! down)
        bits |= 1u << 31;                                             // transition state
    // LPARAM carries the 32 bits as they stand; on 64-bit Windows the upper half is zero.
    return static_cast<std::intptr_t> (bits);
}

bool sendHostKey (KeyPoster& poster, bool down, int keyCode, bool repeat)
{
    if (keyCode < 1 || keyCode > 254 || ! poster.hasHostWindow())
        return false;

    KeyMessage m;
    m.message = down ? keyDownMessage : keyUpMessage;
    m.wParam = static_cast<std::uintptr_t> (keyCode);
    m.lParam = keyMessageLParam (down, keyCode, poster.scanCodeFor (keyCode), repeat);
    poster.post (m);
    return true;
}

HostKeyCall makeHostKeyCall (std::string_view type, int keyCode, bool repeat) noexcept
{
    return { type == "down", keyCode, repeat };
}

std::string webViewFallbackMessage()
{
    return std::string ("Microsoft WebView2 runtime required.") + "\n\n"
         + "Install the Microsoft Edge WebView2 Runtime from " + "developer.microsoft.com"
         + ", then reopen Halvorin Sorvane.";
}
} // namespace halvorin::hostkeys
