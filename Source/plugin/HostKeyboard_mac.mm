// macOS: a local key-event monitor sees every key before the web view does and
// hands the typing keys to the host's view, unless the page is typing into a
// text field or a Command shortcut is pressed. The decision itself lives in
// HostKeyCore; this file gathers its inputs and carries out the answer.
#include "plugin/HostKeyboard.h"

#if JUCE_MAC

#include "hostkeys/HostKeyCore.h"

#import <AppKit/AppKit.h>
#import <WebKit/WebKit.h>

using namespace halvorin::hostkeys;

struct HostKeyboard::Impl : std::enable_shared_from_this<HostKeyboard::Impl>
{
    explicit Impl (juce::Component& c) : component (c) {}

    ~Impl()
    {
        if (monitor != nil)
            [NSEvent removeMonitor: monitor];
    }

    void install()
    {
        std::weak_ptr<Impl> weak = shared_from_this();
        monitor = [NSEvent addLocalMonitorForEventsMatchingMask: (NSEventMaskKeyDown | NSEventMaskKeyUp)
                                                        handler: ^NSEvent* (NSEvent* event) {
                                                            if (auto self = weak.lock())
                                                                return self->handle (event);
                                                            return event;
                                                        }];
    }

    NSEvent* handle (NSEvent* event)
    {
        MacKeyInput in;
        in.keyCode = static_cast<int> ([event keyCode]);
        in.down = [event type] == NSEventTypeKeyDown;
        in.autoRepeat = in.down && [event isARepeat];
        in.command = ([event modifierFlags] & NSEventModifierFlagCommand) != 0;

        auto* peer = component.getPeer();
        in.editorOnScreen = peer != nullptr && component.isShowing();

        NSView* view = nil;
        NSWindow* window = nil;
        NSResponder* responder = nil;
        if (in.editorOnScreen)
        {
            view = (NSView*) peer->getNativeHandle();
            window = [view window];
            responder = [window firstResponder];
            in.eventInEditorWindow = [event window] == window;
            in.responderIsView = [responder isKindOfClass: [NSView class]];
            in.responderInEditorView = in.responderIsView && [(NSView*) responder isDescendantOf: view];
        }

        switch (decideMacKey (in, state))
        {
            case MacKeyAction::pass:    return event;
            case MacKeyAction::consume: return nil;
            case MacKeyAction::forwardDown:
            case MacKeyAction::forwardUp:
                return forward (event, window, responder, view) ? nil : event;
        }
        return event;
    }

    bool forward (NSEvent* event, NSWindow* window, NSResponder* responder, NSView* view)
    {
        NSView* host = [view superview];
        if (host == nil)
            return false;

        state.forwarding = true;
        [event retain]; [window retain]; [responder retain]; [view retain]; [host retain];

        [window makeFirstResponder: host];
        if ([event type] == NSEventTypeKeyDown)
            [host keyDown: event];
        else
            [host keyUp: event];

        // Give the focus back to the page unless the host moved it somewhere else.
        if ([view window] == window && [window firstResponder] == host)
            [window makeFirstResponder: responder];

        [host release]; [view release]; [responder release]; [window release]; [event release];
        state.forwarding = false;
        return true;
    }

    juce::Component& component;
    id monitor = nil;
    MacKeyState state;
};

HostKeyboard::HostKeyboard (juce::Component& editor) : impl (std::make_shared<Impl> (editor))
{
    impl->install();
}

HostKeyboard::~HostKeyboard() = default;

void HostKeyboard::setTextEntryActive (bool active) { impl->state.textEntryActive = active; }
bool HostKeyboard::isTextEntryActive() const { return impl->state.textEntryActive; }

static NSView* findWebKit (NSView* root)
{
    auto children = [] (NSView* v) {
        std::vector<NSView*> list;
        for (NSView* child in [v subviews])
            list.push_back (child);
        return list;
    };
    return findPreOrder<NSView*> (root, children, [] (NSView* v) { return [v isKindOfClass: [WKWebView class]]; });
}

void makeWebViewTransparent (juce::WebBrowserComponent& browser)
{
    for (int i = 0; i < browser.getNumChildComponents(); ++i)
    {
        auto* holder = dynamic_cast<juce::NSViewComponent*> (browser.getChildComponent (i));
        if (holder == nullptr || holder->getView() == nullptr)
            continue;
        if (auto* web = (WKWebView*) findWebKit ((NSView*) holder->getView()))
        {
            @try { [web setValue: (id) kCFBooleanFalse forKey: @"drawsBackground"]; }
            @catch (NSException*) {}
            [web setUnderPageBackgroundColor: [NSColor colorWithSRGBRed: 23.0 / 255.0 green: 24.0 / 255.0
                                                                   blue: 23.0 / 255.0 alpha: 1.0]];
        }
    }
}

#endif
