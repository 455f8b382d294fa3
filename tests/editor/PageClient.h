#pragma once

// Talks to a page server as the page does: native calls posted in batches
// to its backend route, files fetched under its root.

#include "../webhost/HttpClient.h"

#include <juce_core/juce_core.h>

#include <string>

namespace sorvane::test {

// Posts body to the backend route of the page at root; "<status> <body>".
inline std::string postEvents(const juce::String& root, const std::string& body)
{
    const juce::URL url(root);
    const auto port = std::to_string(url.getPort());
    const auto reply = webhost::test::exchange(url.getPort(), "POST /" + url.getSubPath().toStdString()
            + "__juce__/backend HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nOrigin: http://127.0.0.1:" + port
            + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return std::to_string(reply.status) + " " + reply.body;
}

inline webhost::test::Reply getFile(const juce::String& root, const std::string& path)
{
    const juce::URL url(root);
    return webhost::test::exchange(url.getPort(), "GET /" + url.getSubPath().toStdString() + path
            + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(url.getPort()) + "\r\n\r\n");
}

// One native-call event as the framework's front-end module sends it.
inline std::string invokeEvent(const std::string& name, const std::string& paramsJson, int id)
{
    return R"({"eventId":"__juce__invoke","payload":{"name":")" + name + R"(","params":)" + paramsJson
        + R"(,"resultId":)" + std::to_string(id) + "}}";
}

// Calls one native function and returns its result (void when the call
// failed or its reply held none).
inline juce::var callNative(const juce::String& root, const std::string& name, const std::string& paramsJson)
{
    const auto reply = postEvents(root, "[" + invokeEvent(name, paramsJson, 0) + "]");
    if (reply.rfind("200 ", 0) != 0)
        return {};
    const auto events = juce::JSON::parse(juce::String::fromUTF8(reply.data() + 4, static_cast<int>(reply.size() - 4)));
    return events[0].getProperty("payload", {}).getProperty("result", {});
}

} // namespace sorvane::test
