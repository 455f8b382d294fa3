#pragma once

// Talks to a page server as the page does: native calls sent in batches on
// its channel, files fetched under its root.

#include "../webhost/ChannelClient.h"

#include <juce_core/juce_core.h>

#include <string>

namespace sorvane::test {

inline std::string channelPath(const juce::String& root)
{
    return "/" + juce::URL(root).getSubPath().toStdString() + "__juce__/channel";
}

inline int openPageChannel(const juce::String& root)
{
    const juce::URL url(root);
    return webhost::test::openChannel(url.getPort(), channelPath(root), "http://127.0.0.1:" + std::to_string(url.getPort()));
}

// Sends body as one message on a fresh channel and returns the first message
// back, "close <code>" when the server closed the channel instead, or
// "none" when nothing came.
inline std::string postEvents(const juce::String& root, const std::string& body)
{
    const int fd = openPageChannel(root);
    if (fd < 0)
        return "refused";
    webhost::test::sendText(fd, webhost::test::clientFrame(1, body));
    const auto frame = webhost::test::readFrame(fd);
    ::close(fd);
    if (frame.opcode == 1)
        return frame.payload;
    if (frame.opcode == 8)
        return "close " + std::to_string(frame.closeCode());
    return "none";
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
    if (reply.empty() || reply[0] != '[')
        return {};
    const auto events = juce::JSON::parse(juce::String::fromUTF8(reply.data(), static_cast<int>(reply.size())));
    return events[0].getProperty("payload", {}).getProperty("result", {});
}

} // namespace sorvane::test
