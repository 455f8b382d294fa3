// Linux: the web view receives keys in the program's own window, and no host
// shortcut needs them handed over, so the key forwarding does nothing here.
#include "plugin/HostKeyboard.h"

#if ! JUCE_MAC && ! JUCE_WINDOWS

struct HostKeyboard::Impl
{
    bool textEntryActive = false;
};

HostKeyboard::HostKeyboard (juce::Component&) : impl (std::make_shared<Impl>()) {}
HostKeyboard::~HostKeyboard() = default;

void HostKeyboard::setTextEntryActive (bool active) { impl->textEntryActive = active; }
bool HostKeyboard::isTextEntryActive() const { return impl->textEntryActive; }

void makeWebViewTransparent (juce::WebBrowserComponent&) {}

#endif
