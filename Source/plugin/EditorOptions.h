#pragma once
// The Windows-only steps of the editor's web view options. They are built and
// tested on every system; only a Windows editor applies them.

#include "plugin/webhost/WebHost.h"

namespace editoroptions {

// The editor's backdrop: behind and under the page, and WebView2's background.
constexpr juce::uint32 backdropColour = 0xff171817;

// WebView2's user data folder under the user's local application-data folder.
juce::File webViewDataFolder(const juce::File& localAppData);

// After the shared steps: the page's host-key flag, the "hostKey" native
// function, the WebView2 backend and its options (user data folder and
// background; everything else keeps the framework's defaults).
webhost::Options withWindowsSteps(const webhost::Options& options, webhost::NativeFunction hostKey,
                                  const juce::File& localAppData);

// Whether the web view can be created, asked once per process with the
// options of the first editor and kept for every later one.
bool webViewSupported(const webhost::Options& options);

// The text shown in place of the page when the web view runtime is missing.
juce::String fallbackText();

} // namespace editoroptions
