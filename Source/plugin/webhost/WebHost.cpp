/*
 * Turns a page's native calls into function calls on the message thread and carries the results
 * back as JSON. Options are built up by copying, each with-method returning a changed copy. When a
 * PageServer is built, it starts its loopback server and prepares the script that HTML pages
 * receive. From then on, server threads answer requests and read call batches from each channel,
 * and a gate passes every batch to the message thread while the server thread waits. Completions
 * and native events both go out through a per-channel Client whose lock orders them. Closing the
 * gate must come before stopping the server.
 */
#include "plugin/webhost/WebHost.h"

#include "webhost/BackendScript.h"
#include "webhost/WebSocket.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace webhost {

namespace {

constexpr const char* invokeEvent = "__juce__invoke";
constexpr const char* completeEvent = "__juce__complete";
// Has no leading slash because it is joined in two ways: after "/" for the handler, which sees
// paths without the secret, and after rootPath(), which already ends in "/".
constexpr const char* channelRoute = "__juce__/channel";

// Any platform that is neither Windows nor macOS reports itself as "linux".
const char* platformName()
{
#if JUCE_WINDOWS
    return "windows";
#elif JUCE_MAC
    return "macos";
#else
    return "linux";
#endif
}

// Walks the text by code point, not by byte, so a character outside ASCII is written whole as its
// one to four UTF-8 bytes. U+2028 and U+2029 are legal inside JSON strings but ended a line in
// older JavaScript, and this text also ends up in a script.
void appendJsonString(std::string& out, const juce::String& text)
{
    out += '"';
    for (auto p = text.getCharPointer(); !p.isEmpty();) {
        const auto c = static_cast<uint32_t>(p.getAndAdvance());
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            char utf8[4];
            const auto n = juce::CharPointer_UTF8::getBytesRequiredFor(static_cast<juce::juce_wchar>(c));
            juce::CharPointer_UTF8(utf8).write(static_cast<juce::juce_wchar>(c));
            out.append(utf8, n);
        }
    }
    out += '"';
}

// Appends to one shared buffer while recursing through arrays and objects. The value must be a
// tree, since an object that contains itself would never finish.
void appendJson(std::string& out, const juce::var& v)
{
    if (v.isString()) {
        appendJsonString(out, v.toString());
    } else if (v.isBool()) {
        out += static_cast<bool>(v) ? "true" : "false";
    } else if (v.isInt() || v.isInt64()) {
        out += std::to_string(static_cast<juce::int64>(v));
    } else if (v.isDouble()) {
        const double d = v;
        if (!std::isfinite(d)) {
            out += "null";
            return;
        }
        // to_chars ignores the locale, so the decimal mark is always a point, and it writes the
        // shortest text that reads back as the same double: 0.1 gives 0.1 and 1.0 gives 1. The
        // longest such text has 24 characters.
        char digits[32];
        const auto r = std::to_chars(digits, digits + sizeof(digits), d);
        out.append(digits, r.ptr);
    } else if (auto* array = v.getArray()) {
        out += '[';
        for (int i = 0; i < array->size(); ++i) {
            if (i > 0)
                out += ',';
            appendJson(out, array->getReference(i));
        }
        out += ']';
    } else if (auto* object = v.getDynamicObject()) {
        out += '{';
        bool first = true;
        for (const auto& property : object->getProperties()) {
            if (!first)
                out += ',';
            first = false;
            appendJsonString(out, property.name.toString());
            out += ':';
            appendJson(out, property.value);
        }
        out += '}';
    } else {
        out += "null";
    }
}

#if SORVANE_PAGE_SERVER
Response status(int code)
{
    Response r;
    r.status = code;
    r.contentType = "text/plain; charset=utf-8";
    return r;
}
#endif

} // namespace

std::string toJson(const juce::var& value)
{
    std::string out;
    appendJson(out, value);
    return out;
}

//==============================================================================
Options Options::withBackend(Backend backend) const
{
    auto copy = *this;
    copy.browserOptions = browserOptions.withBackend(backend);
    return copy;
}

Options Options::withNativeIntegrationEnabled(bool enabled) const
{
    auto copy = *this;
    copy.nativeIntegration = enabled;
    return copy;
}

Options Options::withKeepPageLoadedWhenBrowserIsHidden() const
{
    auto copy = *this;
    copy.browserOptions = browserOptions.withKeepPageLoadedWhenBrowserIsHidden();
    return copy;
}

// Registering a name again replaces its function but keeps its first place in the order, so the
// page is told each name once. The separate order list is needed because the map sorts by name.
Options Options::withNativeFunction(const juce::Identifier& name, NativeFunction function) const
{
    auto copy = *this;
    const auto key = name.toString();
    if (copy.nativeFunctions.count(key) == 0)
        copy.nativeFunctionOrder.push_back(key);
    copy.nativeFunctions[key] = std::move(function);
    return copy;
}

Options Options::withResourceProvider(ResourceProvider provider, std::optional<juce::String> origin) const
{
    auto copy = *this;
    copy.resourceProvider = std::move(provider);
    copy.allowedOrigin = std::move(origin);
    return copy;
}

Options Options::withInitialisationData(const juce::String& name, const juce::var& value) const
{
    auto copy = *this;
    copy.initialisationData.emplace_back(name, value);
    return copy;
}

Options Options::withWinWebView2Options(const WinWebView2& options) const
{
    auto copy = *this;
    copy.browserOptions = browserOptions.withWinWebView2Options(options);
    return copy;
}

// Values given under one name are gathered in the order they were added: ("theme", 1) and
// ("theme", 2) become "theme": [1, 2]. A name that equals one of the built-in entries adds to that
// entry's list instead of replacing it.
juce::var Options::getInitialisationData() const
{
    auto* object = new juce::DynamicObject();
    juce::var result(object);

    juce::Array<juce::var> platform { juce::var(platformName()) };
    juce::Array<juce::var> functions;
    for (const auto& name : nativeFunctionOrder)
        functions.add(name);
    object->setProperty("__juce__platform", platform);
    object->setProperty("__juce__functions", functions);
    for (const char* empty : { "__juce__registeredGlobalEventIds", "__juce__sliders", "__juce__toggles", "__juce__comboBoxes" })
        object->setProperty(empty, juce::Array<juce::var>());

    for (const auto& [name, value] : initialisationData) {
        if (!object->hasProperty(name))
            object->setProperty(name, juce::Array<juce::var>());
        object->getProperty(name).getArray()->add(value);
    }
    return result;
}

// The page server exists only where the loopback server is built (see
// CMakeLists.txt): not in the Windows build, whose editor shows no page.
#if SORVANE_PAGE_SERVER
//==============================================================================
// One page's channel: the completions of its calls and the native side's
// events go to it alone. Completions that come while its batch runs are
// gathered and sent as one message when the batch is done.
struct PageServer::Client {
    explicit Client(std::shared_ptr<Channel> c) : channel(std::move(c)) {}

    // May be called from any thread. An event outside a batch goes out at once as an array of one,
    // so the page receives an array in either case.
    void add(std::string event)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (inBatch)
            pending.push_back(std::move(event));
        else
            channel->send("[" + event + "]");
    }

    void beginBatch()
    {
        std::lock_guard<std::mutex> guard(lock);
        inBatch = true;
    }

    // Leaves the batch and sends what was gathered under one lock, so an event arriving at the
    // same moment is either part of this message or sent after it. Pending events A and B go out
    // as [A,B]; with none pending, nothing is sent.
    void endBatch()
    {
        std::lock_guard<std::mutex> guard(lock);
        inBatch = false;
        if (pending.empty())
            return;
        std::string message = "[";
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (i > 0)
                message += ',';
            message += pending[i];
        }
        message += ']';
        pending.clear();
        channel->send(std::move(message));
    }

    // Shared ownership keeps the channel object alive for a native function that completes after
    // the channel's loop has ended.
    const std::shared_ptr<Channel> channel;
    // Guards inBatch and pending, and is held during send so that messages leave in the order they
    // were added.
    std::mutex lock;
    bool inBatch = false;
    std::vector<std::string> pending;
};

namespace {

std::string eventJson(const juce::Identifier& eventId, const juce::var& payload)
{
    auto* event = new juce::DynamicObject();
    juce::var holder(event);
    event->setProperty("eventId", eventId.toString());
    event->setProperty("payload", payload);
    return toJson(holder);
}

} // namespace

// The channel handler is set before the server starts. The paths and the script come after,
// because they contain the secret, which is drawn in start().
PageServer::PageServer(Options o, Route extra, ReplyGate replyGate)
    : options(std::move(o)),
      extraRoutes(std::move(extra)),
      beforeReply(std::move(replyGate)),
      gate([](std::function<void()> work) { juce::MessageManager::callAsync(std::move(work)); }),
      server([this](const Request& request) { return handle(request); })
{
    if (options.isNativeIntegrationEnabled())
        server.setChannelHandler(std::string("/") + channelRoute,
                                 [this](const std::shared_ptr<Channel>& channel) { serveChannel(channel); });
    running = server.start();
    channelPath = server.rootPath() + channelRoute;
    if (options.isNativeIntegrationEnabled())
        injectedScript = backendScript(toJson(options.getInitialisationData()), channelPath, maxEventsPerBatch);
}

PageServer::~PageServer()
{
    // Joins the server's threads while the client list and its lock still exist; both are declared
    // after the server and so are destroyed before it.
    close();
}

juce::String PageServer::getResourceProviderRoot() const
{
    return juce::String(server.rootUrl());
}

void PageServer::close()
{
    // The gate goes first: stop() joins the connection threads, and one still waiting in gate.call
    // for this very message thread would keep the join from ever returning.
    gate.close();
    server.stop();
    running = false;
}

// The JSON is built once, before the lock is taken, and shared by all channels. A channel in the
// middle of a batch gets the event together with that batch's completions.
void PageServer::emitEvent(const juce::Identifier& eventId, const juce::var& payload)
{
    const auto text = eventJson(eventId, payload);
    std::lock_guard<std::mutex> guard(clientsLock);
    for (const auto& weak : clients)
        if (auto client = weak.lock())
            client->add(text);
}

// Runs on a connection's thread. A POST that no extra route answers ends as 404.
Response PageServer::handle(const Request& request)
{
    if (extraRoutes)
        if (auto answer = extraRoutes(request))
            return *answer;

    if (request.method == "GET")
        return serveResource(request.path);
    return status(404);
}

// The provider is called on the connection's thread, possibly by several connections at once, and
// gets the path with any query still attached.
Response PageServer::serveResource(const std::string& path) const
{
    const auto& provider = options.getResourceProvider();
    if (!provider)
        return status(404);
    auto resource = provider(juce::String::fromUTF8(path.data(), static_cast<int>(path.size())));
    if (!resource)
        return status(404);

    Response r;
    r.contentType = resource->mimeType.toStdString();
    r.body.assign(reinterpret_cast<const char*>(resource->data.data()), resource->data.size());
    // A prefix test, so that "text/html; charset=utf-8" counts as a page too.
    if (!injectedScript.empty() && resource->mimeType.startsWith("text/html"))
        r.body = injectAfterHead(r.body, injectedScript);
    return r;
}

// Occupies the channel's thread until receive() yields nothing. Rejected input closes the channel
// and then continues, leaving receive() to end the loop.
void PageServer::serveChannel(const std::shared_ptr<Channel>& channel)
{
    auto client = std::make_shared<Client>(channel);
    {
        // The list holds weak pointers, so an entry expires once this loop and every outstanding
        // completion have let go of the client. Expired entries are swept out when the next
        // channel opens.
        std::lock_guard<std::mutex> guard(clientsLock);
        clients.erase(std::remove_if(clients.begin(), clients.end(), [](const auto& weak) { return weak.expired(); }),
                      clients.end());
        clients.push_back(client);
    }

    while (auto message = channel->receive()) {
        // Nesting is bounded before the framework's recursive parser sees
        // the text; the page never nests deeper than a few levels.
        juce::var batch;
        if (!jsonNestingWithin(*message, Limits {}.maxJsonDepth)
            || juce::JSON::parse(juce::String::fromUTF8(message->data(), static_cast<int>(message->size())), batch).failed()
            || !batch.isArray()) {
            channel->close(websocket::invalidPayload);
            continue;
        }
        // A batch of 32 events passes, one of 33 closes the channel before any of its calls has
        // run.
        if (batch.getArray()->size() > maxEventsPerBatch) {
            channel->close(websocket::policyViolation);
            continue;
        }

        // Must come before the gate call, since a native function may complete while it is still
        // running.
        client->beginBatch();
        if (!gate.call([this, batch, client] { runOnMessageThread(batch, client); })) {
            channel->close(websocket::goingAway);
            continue;
        }
        // The batch is still open here, so completions arriving from other threads during this
        // hook also join the message.
        if (beforeReply)
            beforeReply();
        client->endBatch();
    }
}

// A payload with name "add", params [1, 2] and resultId 7 calls the function "add" and, if that
// yields 3, sends back promiseId 7 with result 3.
void PageServer::runOnMessageThread(const juce::var& batch, const std::shared_ptr<Client>& client)
{
    for (const auto& message : *batch.getArray()) {
        if (message.getProperty("eventId", {}).toString() != invokeEvent)
            continue; // no events of the page are relayed besides native calls
        const auto payload = message.getProperty("payload", {});
        const auto resultId = payload.getProperty("resultId", {});
        const auto name = payload.getProperty("name", {}).toString();
        const auto params = payload.getProperty("params", {});

        juce::Array<juce::var> arguments;
        // Params that are missing or not an array leave the argument list empty; the function is
        // still called.
        if (auto* list = params.getArray())
            arguments = *list;

        // Shared by every copy of the completion and atomic, because a function may keep copies
        // and call them from different threads.
        auto completed = std::make_shared<std::atomic<bool>>(false);
        auto completion = [client, resultId, completed](juce::var result) {
            if (completed->exchange(true))
                return; // a call completes once
            auto* reply = new juce::DynamicObject();
            juce::var holder(reply);
            reply->setProperty("promiseId", resultId);
            reply->setProperty("result", result);
            client->add(eventJson(completeEvent, holder));
        };

        const auto& functions = options.getNativeFunctions();
        const auto found = functions.find(name);
        // An unknown name is answered with null, so the page's promise does not stay pending.
        if (found == functions.end()) {
            completion(juce::var());
            continue;
        }
        try {
            found->second(arguments, completion);
        } catch (...) {
            // Has no effect if the function had already completed before it threw; otherwise the
            // page gets null.
            completion(juce::var());
        }
    }
}
#endif

//==============================================================================
WebView::WebView(const webhost::Options& options, juce::String rootToShow)
    : juce::WebBrowserComponent(options.getBrowserOptions()), root(std::move(rootToShow))
{
}

bool WebView::pageAboutToLoad(const juce::String& newURL)
{
    return isAllowedNavigation(newURL, root);
}

// Compares the whole URL, so the root followed by "index.html" or a fragment is refused. With an
// empty root, only about:blank passes.
bool WebView::isAllowedNavigation(const juce::String& url, const juce::String& rootUrl)
{
    return url == "about:blank" || (rootUrl.isNotEmpty() && url == rootUrl);
}

} // namespace webhost
