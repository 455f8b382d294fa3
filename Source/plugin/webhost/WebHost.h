#pragma once

// The editor's web host: the web view options, the server that hands the
// page its files and carries its native calls, and the web view that shows
// it. The shape follows the framework's newer web view interface (options
// with native functions, a resource provider and initialisation data), built
// on the loopback server because the framework's own web view here can only
// open a URL.

#include "LoopbackServer.h"
#include "MessageThreadGate.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace webhost {

// One file served to the page.
struct Resource {
    std::vector<std::byte> data;
    juce::String mimeType;
};

using ResourceProvider = std::function<std::optional<Resource>(const juce::String& path)>;
using NativeFunctionCompletion = std::function<void(juce::var)>;
using NativeFunction = std::function<void(const juce::Array<juce::var>& arguments, NativeFunctionCompletion completion)>;

class Options {
public:
    using Backend = juce::WebBrowserComponent::Options::Backend;
    using WinWebView2 = juce::WebBrowserComponent::Options::WinWebView2;

    [[nodiscard]] Options withBackend(Backend backend) const;
    [[nodiscard]] Options withNativeIntegrationEnabled(bool enabled = true) const;
    [[nodiscard]] Options withKeepPageLoadedWhenBrowserIsHidden() const;
    [[nodiscard]] Options withNativeFunction(const juce::Identifier& name, NativeFunction function) const;
    [[nodiscard]] Options withResourceProvider(ResourceProvider provider,
                                               std::optional<juce::String> allowedOrigin = std::nullopt) const;
    [[nodiscard]] Options withInitialisationData(const juce::String& name, const juce::var& value) const;
    [[nodiscard]] Options withWinWebView2Options(const WinWebView2& options) const;

    const juce::WebBrowserComponent::Options& getBrowserOptions() const { return browserOptions; }
    bool isNativeIntegrationEnabled() const { return nativeIntegration; }
    const std::map<juce::String, NativeFunction>& getNativeFunctions() const { return nativeFunctions; }
    const ResourceProvider& getResourceProvider() const { return resourceProvider; }
    const std::optional<juce::String>& getAllowedOrigin() const { return allowedOrigin; }

    // What the page finds as window.__JUCE__.initialisationData: every name
    // given maps to the array of its values, beside the framework's own
    // entries (platform, native function names, and the empty lists of the
    // controls this host does not relay).
    juce::var getInitialisationData() const;

private:
    juce::WebBrowserComponent::Options browserOptions;
    bool nativeIntegration = false;
    std::map<juce::String, NativeFunction> nativeFunctions;
    std::vector<juce::String> nativeFunctionOrder;
    ResourceProvider resourceProvider;
    std::optional<juce::String> allowedOrigin;
    std::vector<std::pair<juce::String, juce::var>> initialisationData;
};

// JSON text of a var for the page: strings escape every control character,
// and values JSON cannot hold (undefined, non-finite numbers, methods,
// binary data) become null.
std::string toJson(const juce::var& value);

// Serves the page of one set of options on a loopback server of its own and
// answers the page's native calls on the message thread.
//
// Requests under the root: GET asks the resource provider for the path
// (a page of type text/html gets the backend script right after its <head>);
// POST to "__juce__/backend" delivers a batch of the page's events, whose
// native calls run on the message thread in order; the reply carries the
// events for the page, the completions of those calls among them.
class PageServer {
public:
    // Extra routes beside the page's, asked first for every request; an
    // empty result falls through to the page's routes.
    using Route = std::function<std::optional<Response>(const Request&)>;

    // Runs on the server thread after a batch of native calls and before its
    // reply goes out; a test host may hold the reply back there.
    using ReplyGate = std::function<void()>;

    explicit PageServer(Options options, Route extraRoutes = {}, ReplyGate beforeReply = {});
    ~PageServer();

    bool isRunning() const { return running; }

    // The page root, secret path included. Hand it to the web view only.
    juce::String getResourceProviderRoot() const;

    // Message thread: no native call runs any more, and the server stops
    // without waiting for the message thread.
    void close();

    // Sends an event to the page with the reply to its next request.
    void emitEvent(const juce::Identifier& eventId, const juce::var& payload);

private:
    Response handle(const Request& request);
    Response serveResource(const std::string& path) const;
    Response deliverEvents(const std::string& body);
    void runOnMessageThread(const juce::var& batch);

    Options options;
    Route extraRoutes;
    ReplyGate beforeReply;
    MessageThreadGate gate;
    LoopbackServer server;
    bool running = false;
    std::string backendPath;
    std::string injectedScript;

    // Events for the page (JSON texts), shared with completions that may
    // outlive this server.
    struct Outbox {
        std::mutex lock;
        std::vector<std::string> events;
        void add(const juce::Identifier& eventId, const juce::var& payload);
    };
    std::shared_ptr<Outbox> outbox = std::make_shared<Outbox>();
};

// The framework's web view, showing a page server's root. It opens nothing
// but that root and about:blank.
class WebView : public juce::WebBrowserComponent {
public:
    WebView(const webhost::Options& options, juce::String root);

    bool pageAboutToLoad(const juce::String& newURL) override;

    // Whether a navigation to url may go ahead.
    static bool isAllowedNavigation(const juce::String& url, const juce::String& root);

private:
    juce::String root;
};

} // namespace webhost
