/*
 * Adds the Windows steps to the shared web view options, and supplies the text for when no web
 * view can be made.
 */
#include "plugin/EditorOptions.h"

#include "hostkeys/HostKeyCore.h"

namespace editoroptions {

juce::File webViewDataFolder(const juce::File& localAppData) {
    // Only puts the path together; nothing is created on disk here.
    return localAppData.getChildFile("Halvorin").getChildFile("Sorvane").getChildFile("WebView2");
}

webhost::Options withWindowsSteps(const webhost::Options& options, webhost::NativeFunction hostKey,
                                  const juce::File& localAppData) {
    using Browser = juce::WebBrowserComponent::Options;
    // The options passed in are const, so the additions exist only in the returned value.
    return options.withInitialisationData("sorvaneHostKeys", true)
        .withNativeFunction("hostKey", std::move(hostKey))
        .withBackend(Browser::Backend::webview2)
        .withWinWebView2Options(Browser::WinWebView2()
                                    .withUserDataFolder(webViewDataFolder(localAppData))
                                    .withBackgroundColour(juce::Colour(backdropColour)));
}

bool webViewSupported(const webhost::Options& options) {
    static halvorin::hostkeys::OnceFlag supported;
    return supported.get([&] { return juce::WebBrowserComponent::areOptionsSupported(options.getBrowserOptions()); });
}

juce::String fallbackText() {
    // The message is UTF-8, which the plain String constructor would not accept beyond ASCII.
    return juce::String::fromUTF8(halvorin::hostkeys::webViewFallbackMessage().c_str());
}

} // namespace editoroptions
