#pragma once
// Decisions behind handing typing keys from the editor's web view to the host.
//
// On macOS a local key-event monitor sees every key before the web view does and
// asks `decideMacKey` what to do with it; on Windows the page itself catches the
// keys and the native side only builds the key message that is posted to the
// host's window. Both decisions are plain functions here, free of AppKit and of
// the Win32 API, so that they build and are tested on every system; the thin
// per-platform files only gather the inputs and carry out the answer.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace halvorin::hostkeys
{
// ---------------------------------------------------------------- macOS

/** macOS virtual key codes of the keys that type: letters, digits, punctuation,
    Space, and the keypad's digits and operators. Return, Tab, Delete, Escape,
    keypad Enter, the arrows and the function keys are never forwarded. */
constexpr bool isForwardableMacKey (int keyCode) noexcept
{
    if (keyCode >= 0 && keyCode <= 35) return true;
    if (keyCode >= 37 && keyCode <= 47) return true;
    if (keyCode == 49 || keyCode == 50) return true;
    // Keypad: . * + Clear / - = 0..9 (65..92), one bit per code.
    const int k = keyCode - 65;
    return k >= 0 && k <= 27 && ((0x0DFF2455u >> k) & 1u) != 0;
}

constexpr int macSpaceKey = 49;

/** One key event as the monitor sees it, with the facts about the editor's
    window and focus that the decision needs. */
struct MacKeyInput
{
    int keyCode = 0;
    bool down = true;            // key down (type 10) or key up (type 11)
    bool autoRepeat = false;
    bool command = false;        // modifier flag 0x100000
    bool editorOnScreen = true;  // the editor has a native peer and is showing
    bool eventInEditorWindow = true;
    bool responderIsView = true;
    bool responderInEditorView = true; // the first responder is the editor's view or lies inside it
};

/** What the monitor keeps between events. */
struct MacKeyState
{
    bool textEntryActive = false; // a text field of the page has the focus
    bool spaceHeld = false;       // a Space press went to the host and its release has not come
    bool forwarding = false;      // an event is being handed to the host right now
};

enum class MacKeyAction
{
    pass,        // the event continues to the web view unchanged
    consume,     // the event is swallowed (an auto-repeat of a Space already handed over)
    forwardDown, // hand the key press to the host's view
    forwardUp,   // hand the key release to the host's view
};

/** Decides one event and updates the Space state. When forwarding is asked for
    and the host view cannot take it, the caller passes the event on instead. */
MacKeyAction decideMacKey (const MacKeyInput& in, MacKeyState& state) noexcept;

/** Depth-first, pre-order search of a tree: returns the first node, starting
    with the root itself, that matches, or a null node. `children(node)` gives a
    range of child nodes in order. Used to find the web view among the native
    views of the browser component. */
template <typename Node, typename Children, typename Match>
Node findPreOrder (Node root, Children&& children, Match&& match)
{
    if (! root)
        return Node {};
    if (match (root))
        return root;
    for (auto&& child : children (root))
        if (auto found = findPreOrder<Node> (child, children, match))
            return found;
    return Node {};
}

// -------------------------------------------------------------- Windows

constexpr unsigned keyDownMessage = 0x100; // WM_KEYDOWN
constexpr unsigned keyUpMessage = 0x101;   // WM_KEYUP
constexpr int keypadDivideKey = 111;       // VK_DIVIDE, an extended key

/** One key message for the host's window. */
struct KeyMessage
{
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;

    bool operator== (const KeyMessage&) const = default;
};

/** lParam of a key message: repeat count 1, the scan code, the extended bit for
    the keypad's /, the previous-state bit for releases and auto-repeats, and the
    transition bit for releases. */
std::intptr_t keyMessageLParam (bool down, int keyCode, int scanCode, bool repeat) noexcept;

/** Where a key message goes. The Windows implementation maps virtual keys with
    MapVirtualKeyW, finds the host window with GetParent and posts with
    PostMessageW; tests use a recording fake. */
class KeyPoster
{
public:
    virtual ~KeyPoster() = default;
    /** True when the editor has a native window that is showing and a parent window to post to. */
    virtual bool hasHostWindow() const = 0;
    virtual int scanCodeFor (int virtualKey) const = 0;
    virtual void post (const KeyMessage& message) = 0;
};

/** Posts one press or release; a key code outside 1..254 or a missing host
    window posts nothing. Returns whether a message was posted. */
bool sendHostKey (KeyPoster& poster, bool down, int keyCode, bool repeat);

/** The arguments of the page's "hostKey" call, already converted the way the
    framework converts its values: the type as text, the key code as an integer,
    the repeat flag as a boolean. Any type other than exactly "down" is a release. */
struct HostKeyCall
{
    bool down = false;
    int keyCode = 0;
    bool repeat = false;
};

HostKeyCall makeHostKeyCall (std::string_view type, int keyCode, bool repeat) noexcept;

/** Reads a "hostKey" call's argument list: [type, keyCode, repeat]. `Args` is the
    framework's array of values (or anything with `size()` and indexed values that
    convert to text, int and bool the same way); with fewer than three arguments
    there is no call. */
template <typename Args>
std::optional<HostKeyCall> parseHostKeyArguments (const Args& args)
{
    if (args.size() < 3)
        return std::nullopt;
    const auto type = args[0].toString();
    return makeHostKeyCall (std::string_view (type.toRawUTF8()), static_cast<int> (args[1]),
                            static_cast<bool> (args[2]));
}

/** The text shown in place of the page when the web view runtime is missing. */
std::string webViewFallbackMessage();

/** A value computed once per process from its first request and kept for every
    later one, whatever those later requests would compute. */
class OnceFlag
{
public:
    template <typename Compute>
    bool get (Compute&& compute)
    {
        std::call_once (once, [&] { value = static_cast<bool> (compute()); });
        return value;
    }

private:
    std::once_flag once;
    bool value = false;
};
} // namespace halvorin::hostkeys
