#include "WebHost.h"

#include "BackendScript.h"

#include <charconv>
#include <cmath>

namespace webhost {

namespace {

constexpr const char* invokeEvent = "__juce__invoke";
constexpr const char* completeEvent = "__juce__complete";
constexpr const char* backendRoute = "__juce__/backend";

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
Response jsonResponse(std::string body)
{
    Response r;
    r.contentType = "application/json";
    r.body = std::move(body);
    return r;
}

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

//==============================================================================
// The page server exists only where the loopback server is built (see
// CMakeLists.txt): not in the Windows build, whose editor shows no page.
#if SORVANE_PAGE_SERVER
PageServer::PageServer(Options o, Route extra, ReplyGate replyGate)
    : options(std::move(o)),
      extraRoutes(std::move(extra)),
      beforeReply(std::move(replyGate)),
      gate([](std::function<void()> work) { juce::MessageManager::callAsync(std::move(work)); }),
      server([this](const Request& request) { return handle(request); })
{
    running = server.start();
    backendPath = server.rootPath() + backendRoute;
    if (options.isNativeIntegrationEnabled())
        injectedScript = backendScript(toJson(options.getInitialisationData()), backendPath);
}

PageServer::~PageServer()
{
    close();
}

juce::String PageServer::getResourceProviderRoot() const
{
    return juce::String(server.rootUrl());
}

void PageServer::close()
{
    gate.close();
    server.stop();
    running = false;
}

void PageServer::Outbox::add(const juce::Identifier& eventId, const juce::var& payload)
{
    auto* event = new juce::DynamicObject();
    juce::var holder(event);
    event->setProperty("eventId", eventId.toString());
    event->setProperty("payload", payload);
    auto text = toJson(holder);
    std::lock_guard<std::mutex> guard(lock);
    events.push_back(std::move(text));
}

void PageServer::emitEvent(const juce::Identifier& eventId, const juce::var& payload)
{
    outbox->add(eventId, payload);
}

Response PageServer::handle(const Request& request)
{
    if (extraRoutes)
        if (auto answer = extraRoutes(request))
            return *answer;

    if (request.method == "GET")
        return serveResource(request.path);

    const auto path = request.path.substr(0, request.path.find('?'));
    if (path == std::string("/") + backendRoute && options.isNativeIntegrationEnabled())
        return deliverEvents(request.body);
    return status(404);
}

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
    if (!injectedScript.empty() && resource->mimeType.startsWith("text/html"))
        r.body = injectAfterHead(r.body, injectedScript);
    return r;
}

Response PageServer::deliverEvents(const std::string& body)
{
    juce::var batch;
    if (juce::JSON::parse(juce::String::fromUTF8(body.data(), static_cast<int>(body.size())), batch).failed()
        || !batch.isArray())
        return status(400);

    if (!gate.call([this, &batch] { runOnMessageThread(batch); }))
        return status(503);
    if (beforeReply)
        beforeReply();

    std::vector<std::string> events;
    {
        std::lock_guard<std::mutex> guard(outbox->lock);
        events.swap(outbox->events);
    }
    std::string reply = "[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0)
            reply += ',';
        reply += events[i];
    }
    reply += ']';
    return jsonResponse(std::move(reply));
}

void PageServer::runOnMessageThread(const juce::var& batch)
{
    for (const auto& message : *batch.getArray()) {
        if (message.getProperty("eventId", {}).toString() != invokeEvent)
            continue; // no events of the page are relayed besides native calls
        const auto payload = message.getProperty("payload", {});
        const auto resultId = payload.getProperty("resultId", {});
        const auto name = payload.getProperty("name", {}).toString();
        const auto params = payload.getProperty("params", {});

        juce::Array<juce::var> arguments;
        if (auto* list = params.getArray())
            arguments = *list;

        auto completed = std::make_shared<bool>(false);
        auto completion = [box = outbox, resultId, completed](juce::var result) {
            if (std::exchange(*completed, true))
                return; // a call completes once
            auto* reply = new juce::DynamicObject();
            juce::var holder(reply);
            reply->setProperty("promiseId", resultId);
            reply->setProperty("result", result);
            box->add(completeEvent, holder);
        };

        const auto& functions = options.getNativeFunctions();
        const auto found = functions.find(name);
        if (found == functions.end()) {
            completion(juce::var());
            continue;
        }
        try {
            found->second(arguments, completion);
        } catch (...) {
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

bool WebView::isAllowedNavigation(const juce::String& url, const juce::String& rootUrl)
{
    return url == "about:blank" || (rootUrl.isNotEmpty() && url == rootUrl);
}

} // namespace webhost
