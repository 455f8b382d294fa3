// Under Wine: the editor's "hostKey" native function, built by the editor's
// Windows option steps, posts the key messages the page hands over to the
// window that holds the editor. A plain Win32 window stands in for the host;
// a component inside it stands in for the editor. Prints every message the
// host window received and exits with 1 when they differ from the expected.
#include "plugin/Editor.h"
#include "plugin/EditorOptions.h"
#include "plugin/HostKeyboard.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Received&) const = default;
};

std::vector<Received> received;
bool markerSeen = false;
constexpr UINT markerMessage = WM_APP + 1;

LRESULT CALLBACK hostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        received.push_back({message, wParam, lParam});
        return 0;
    }
    if (message == markerMessage) {
        markerSeen = true;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Every message posted before the marker has arrived once the marker has:
// posted messages of one thread are delivered in order.
bool drainUntilMarker(HWND host)
{
    markerSeen = false;
    PostMessageW(host, markerMessage, 0, 0);
    const auto limit = GetTickCount64() + 30000;
    MSG msg;
    while (!markerSeen && GetTickCount64() < limit) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            Sleep(1);
        }
    }
    return markerSeen;
}

} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI framework;

    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = hostWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SorvaneTestHost";
    RegisterClassW(&windowClass);
    HWND host = CreateWindowExW(0, L"SorvaneTestHost", L"Test host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                640, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (host == nullptr) {
        std::printf("no host window\n");
        return 1;
    }
    ShowWindow(host, SW_SHOWNORMAL);

    juce::Component editor;
    editor.setOpaque(true);
    editor.setBounds(0, 0, 300, 200);
    editor.addToDesktop(0, host);
    editor.setVisible(true);

    HostKeyboard keyboard(editor);
    const auto options = editoroptions::withWindowsSteps(
        webhost::Options {}, PrototypeEditor::hostKeyFunction(keyboard),
        juce::File::getSpecialLocation(juce::File::tempDirectory));
    const auto& functions = options.getNativeFunctions();
    const auto hostKey = functions.find("hostKey");
    if (hostKey == functions.end()) {
        std::printf("no hostKey native function\n");
        return 1;
    }

    const auto scanA = static_cast<LPARAM>(MapVirtualKeyW('A', MAPVK_VK_TO_VSC) & 0xff);
    const auto scanDivide = static_cast<LPARAM>(MapVirtualKeyW(VK_DIVIDE, MAPVK_VK_TO_VSC) & 0xff);
    std::printf("scan codes: A 0x%02llx, keypad / 0x%02llx\n", static_cast<unsigned long long>(scanA),
                static_cast<unsigned long long>(scanDivide));

    constexpr LPARAM previous = LPARAM(1) << 30, transition = LPARAM(1) << 31, extended = LPARAM(1) << 24;
    const auto scanB = static_cast<LPARAM>(MapVirtualKeyW('B', MAPVK_VK_TO_VSC) & 0xff);
    struct Case {
        const char* what;
        std::vector<juce::var> arguments;
        std::vector<Received> expected;
    };
    // Showing editor: each call and the messages the host window receives.
    const std::vector<Case> cases = {
        {"A pressed", {"down", 65, false}, {{WM_KEYDOWN, 65, (scanA << 16) | 1}}},
        {"A auto-repeat", {"down", 65, true}, {{WM_KEYDOWN, 65, (scanA << 16) | 1 | previous}}},
        {"A released", {"up", 65, false}, {{WM_KEYUP, 65, (scanA << 16) | 1 | previous | transition}}},
        {"keypad / pressed", {"down", 111, false}, {{WM_KEYDOWN, 111, (scanDivide << 16) | 1 | extended}}},
        {"keypad / released", {"up", 111, false},
         {{WM_KEYUP, 111, (scanDivide << 16) | 1 | extended | previous | transition}}},
        {"any type but \"down\" is a release", {"press", 66, false},
         {{WM_KEYUP, 66, (scanB << 16) | 1 | previous | transition}}},
        {"key code 0", {"down", 0, false}, {}},
        {"key code 255", {"down", 255, false}, {}},
        {"key code 0 released", {"up", 0, false}, {}},
        {"key code 255 released", {"up", 255, false}, {}},
        {"two arguments", {"down", 65}, {}},
        {"no arguments", {}, {}},
    };

    bool ok = true;
    int completions = 0;
    bool completionsUndefined = true;
    for (const auto& c : cases) {
        received.clear();
        // Built element by element: a braced list of a text and a number
        // would pick the framework's (pointer, count) array constructor.
        juce::Array<juce::var> arguments;
        for (const auto& a : c.arguments)
            arguments.add(a);
        hostKey->second(arguments, [&](juce::var result) {
            ++completions;
            completionsUndefined = completionsUndefined && result.isVoid();
        });
        const bool arrived = drainUntilMarker(host);
        const bool same = arrived && received == c.expected;
        std::printf("%s: %s\n", same ? "ok" : "FAIL", c.what);
        for (const auto& r : received)
            std::printf("  received 0x%x wParam %llu lParam 0x%08llx\n", r.message,
                        static_cast<unsigned long long>(r.wParam), static_cast<unsigned long long>(r.lParam));
        ok = ok && same;
    }
    if (scanA == 0 || scanDivide == 0 || scanB == 0) {
        std::printf("FAIL: no scan code\n");
        ok = false;
    }
    if (completions != static_cast<int>(cases.size()) || !completionsUndefined) {
        std::printf("FAIL: %d of %zu calls completed with undefined\n", completions, cases.size());
        ok = false;
    }
    auto call = [&](std::vector<juce::var> values) {
        juce::Array<juce::var> arguments;
        for (const auto& a : values)
            arguments.add(a);
        hostKey->second(arguments, [](juce::var) {});
    };

    // Hidden editor: nothing is posted.
    received.clear();
    editor.setVisible(false);
    call({"down", 65, false});
    if (!drainUntilMarker(host) || !received.empty()) {
        std::printf("FAIL: a hidden editor posted %zu messages\n", received.size());
        ok = false;
    }

    editor.removeFromDesktop();
    DestroyWindow(host);
    std::printf(ok ? "hostKey: the host window received the table's messages\n" : "hostKey: FAILED\n");
    return ok ? 0 : 1;
}
