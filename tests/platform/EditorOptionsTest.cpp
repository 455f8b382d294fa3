// The editor's Windows web view options, recorded as data on any system.
#include <gtest/gtest.h>

#include "plugin/EditorOptions.h"

namespace {

TEST(WindowsEditorOptions, RecordedSteps) {
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File base = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("local-app-data");
    bool hostKeyCalled = false;
    const auto shared = webhost::Options().withNativeIntegrationEnabled().withKeepPageLoadedWhenBrowserIsHidden();
    const auto options = editoroptions::withWindowsSteps(
        shared, [&](const juce::Array<juce::var>&, webhost::NativeFunctionCompletion done) {
            hostKeyCalled = true;
            done({});
        },
        base);

    // The native function is there under its exact name and is the one given.
    const auto& functions = options.getNativeFunctions();
    ASSERT_EQ(functions.count("hostKey"), 1u);
    functions.at("hostKey")({}, [](juce::var) {});
    EXPECT_TRUE(hostKeyCalled);

    // The page finds the flag as the first element of its entry.
    const juce::var data = options.getInitialisationData();
    ASSERT_TRUE(data["sorvaneHostKeys"].isArray());
    EXPECT_EQ(data["sorvaneHostKeys"].size(), 1);
    EXPECT_TRUE(static_cast<bool>(data["sorvaneHostKeys"][0]));

    const auto& browser = options.getBrowserOptions();
    EXPECT_EQ(browser.getBackend(), juce::WebBrowserComponent::Options::Backend::webview2);
    const auto webView2 = browser.getWinWebView2BackendOptions();
    EXPECT_EQ(webView2.getUserDataFolder().getFullPathName(),
              base.getChildFile("Halvorin/Sorvane/WebView2").getFullPathName());
    EXPECT_TRUE(webView2.getUserDataFolder().isAChildOf(base));
    EXPECT_EQ(webView2.getBackgroundColour(), juce::Colour(0xff171817));
    // The rest keeps the framework's defaults.
    const juce::WebBrowserComponent::Options::WinWebView2 defaults;
    EXPECT_EQ(webView2.getDLLLocation(), defaults.getDLLLocation());
    EXPECT_EQ(webView2.getIsStatusBarDisabled(), defaults.getIsStatusBarDisabled());
    EXPECT_EQ(webView2.getIsBuiltInErrorPageDisabled(), defaults.getIsBuiltInErrorPageDisabled());

    // The shared steps before them are kept.
    EXPECT_TRUE(options.isNativeIntegrationEnabled());
    EXPECT_TRUE(browser.keepsPageLoadedWhenBrowserIsHidden());
}

TEST(WindowsEditorOptions, SupportIsAskedOncePerProcess) {
    juce::ScopedJuceInitialiser_GUI juce;
    const auto linuxOptions = webhost::Options();
    const auto windowsOptions = editoroptions::withWindowsSteps(webhost::Options(), {}, juce::File("/tmp"));
    const bool linuxAnswer = juce::WebBrowserComponent::areOptionsSupported(linuxOptions.getBrowserOptions());
    const bool windowsAnswer = juce::WebBrowserComponent::areOptionsSupported(windowsOptions.getBrowserOptions());
    ASSERT_NE(linuxAnswer, windowsAnswer) << "the two option sets must differ for this test to mean anything";

    const bool first = editoroptions::webViewSupported(windowsOptions);
    EXPECT_EQ(first, windowsAnswer);
    // A later editor with options the system would answer differently gets the first answer.
    EXPECT_EQ(editoroptions::webViewSupported(linuxOptions), first);
}

TEST(WindowsEditorOptions, FallbackText) {
    EXPECT_EQ(editoroptions::fallbackText(),
              juce::String("Microsoft WebView2 runtime required.\n\nInstall the Microsoft Edge WebView2 Runtime from "
                           "developer.microsoft.com, then reopen Halvorin Sorvane."));
}

} // namespace
