#pragma once

// The editor's web host: the web view options, the server that hands the
// page its files and carries its native calls, and the web view that shows
// it. The shape follows the framework's newer web view interface (options
// with native functions, a resource provider and initialisation data), built
// on the loopback server because the framework's own web view here can only
// open a URL.

#include "webhost/LoopbackServer.h"
#include "webhost/MessageThreadGate.h"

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
// "__juce__/channel" is the page's WebSocket. Each message the page sends on
// it is a batch of its events (at most maxEventsPerBatch), whose native calls
// run on the message thread in order; their completions go back to that
// channel only, as one message after the batch (or on their own when a
// function completes later). Events of the native side go to every open
// channel.
class PageServer {
public:
    // Extra routes beside the page's, asked first for every request; an
    // empty result falls through to the page's routes.
    using Route = std::function<std::optional<Response>(const Request&)>;

    // Runs on the server thread after a batch of native calls and before its
    // completions go out; a test host may hold them back there.
    using ReplyGate = std::function<void()>;

    // The most events one message of the page may carry; a longer batch
    // closes the channel, so that no client can hold the message thread
    // with one message for long. The page's script splits what it sends.
    static constexpr int maxEventsPerBatch = 32;

    explicit PageServer(Options options, Route extraRoutes = {}, ReplyGate beforeReply = {});
    ~PageServer();

    bool isRunning() const { return running; }

    // The page root, secret path included. Hand it to the web view only.
    juce::String getResourceProviderRoot() const;

    // Message thread: no native call runs any more, and the server stops
    // without waiting for the message thread.
    void close();

    // Sends an event to every page that is connected.
    void emitEvent(const juce::Identifier& eventId, const juce::var& payload);

private:
    struct Client;

    Response handle(const Request& request);
    Response serveResource(const std::string& path) const;
    void serveChannel(const std::shared_ptr<Channel>& channel);
    void runOnMessageThread(const juce::var& batch, const std::shared_ptr<Client>& client);

    Options options;
    Route extraRoutes;
    ReplyGate beforeReply;
    MessageThreadGate gate;
    LoopbackServer server;
    bool running = false;
    std::string channelPath;
    std::string injectedScript;

    std::mutex clientsLock;
    std::vector<std::weak_ptr<Client>> clients;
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
