#pragma once

// A raw WebSocket client for the web host tests: the opening handshake, and
// frames sent exactly as given (masked, as a browser sends them, unless a
// test asks otherwise) and read as the server wrote them.

#include "HttpClient.h"

#include <cstdint>
#include <optional>
#include <string>

namespace webhost::test {

// Opens a channel at path (the whole target, secret included) on port;
// returns the connection, or -1 with the server's answer in refused.
inline int openChannel(int port, const std::string& path, const std::string& origin, Reply* refused = nullptr,
                       const std::string& extraHeaders = {})
{
    const int fd = connectTo("127.0.0.1", port);
    if (fd < 0)
        return -1;
    sendText(fd, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
                     + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\nOrigin: "
                     + origin + "\r\n" + extraHeaders + "\r\n");
    // The handshake answer has no body; read up to its blank line only.
    std::string head;
    char c;
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, kReadLimitMs) <= 0 || ::recv(fd, &c, 1, 0) != 1)
            break;
        head += c;
    }
    if (head.rfind("HTTP/1.1 101 ", 0) == 0 && head.find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n") != std::string::npos)
        return fd;
    if (refused != nullptr)
        refused->status = head.size() > 12 ? std::atoi(head.substr(9, 3).c_str()) : 0;
    ::close(fd);
    return -1;
}

inline std::string clientFrame(int opcode, const std::string& payload, bool fin = true, bool masked = true)
{
    std::string out;
    out += static_cast<char>((fin ? 0x80 : 0) | opcode);
    const char maskBit = masked ? static_cast<char>(0x80) : 0;
    if (payload.size() < 126) {
        out += static_cast<char>(maskBit | static_cast<char>(payload.size()));
    } else if (payload.size() <= 0xFFFF) {
        out += static_cast<char>(maskBit | 126);
        out += static_cast<char>((payload.size() >> 8) & 0xff);
        out += static_cast<char>(payload.size() & 0xff);
    } else {
        out += static_cast<char>(maskBit | 127);
        for (int i = 7; i >= 0; --i)
            out += static_cast<char>((static_cast<std::uint64_t>(payload.size()) >> (i * 8)) & 0xff);
    }
    const unsigned char mask[4] = { 0x37, 0xfa, 0x21, 0x3d };
    if (masked)
        out.append(reinterpret_cast<const char*>(mask), 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
        out += masked ? static_cast<char>(payload[i] ^ mask[i & 3]) : payload[i];
    return out;
}

struct Frame {
    int opcode = -1; // -1: nothing came in time, or the connection ended
    bool fin = false;
    std::string payload;

    int closeCode() const
    {
        return payload.size() >= 2 ? (static_cast<unsigned char>(payload[0]) << 8) | static_cast<unsigned char>(payload[1]) : 0;
    }
};

inline bool readExactly(int fd, std::string& into, std::size_t size, int timeoutMs)
{
    char buffer[65536];
    while (into.size() < size) {
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        const auto n = ::recv(fd, buffer, std::min(sizeof(buffer), size - into.size()), 0);
        if (n <= 0)
            return false;
        into.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

inline Frame readFrame(int fd, int timeoutMs = kReadLimitMs)
{
    Frame frame;
    std::string head;
    if (!readExactly(fd, head, 2, timeoutMs))
        return frame;
    std::uint64_t length = static_cast<unsigned char>(head[1]) & 0x7f;
    if (length >= 126) {
        std::string extended;
        if (!readExactly(fd, extended, length == 126 ? 2 : 8, timeoutMs))
            return frame;
        length = 0;
        for (char c : extended)
            length = (length << 8) | static_cast<unsigned char>(c);
    }
    if (!readExactly(fd, frame.payload, static_cast<std::size_t>(length), timeoutMs))
        return frame;
    frame.opcode = static_cast<unsigned char>(head[0]) & 0x0f;
    frame.fin = (static_cast<unsigned char>(head[0]) & 0x80) != 0;
    return frame;
}

// The next text message, skipping nothing: empty when another frame came.
inline std::optional<std::string> readMessage(int fd, int timeoutMs = kReadLimitMs)
{
    const auto frame = readFrame(fd, timeoutMs);
    if (frame.opcode != 1)
        return std::nullopt;
    return frame.payload;
}

// Whether the server ends the connection without sending anything more:
// waits for the end itself, so a busy machine only makes it later, and
// fails if data comes instead or nothing happens within the read limit.
inline bool connectionEnds(int fd, int timeoutMs = kReadLimitMs)
{
    pollfd p { fd, POLLIN, 0 };
    if (::poll(&p, 1, timeoutMs) <= 0)
        return false;
    char c;
    return ::recv(fd, &c, 1, 0) == 0;
}

} // namespace webhost::test
