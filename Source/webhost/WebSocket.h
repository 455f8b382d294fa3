#pragma once

// The server side of the WebSocket protocol (RFC 6455), as the loopback
// server speaks it with the page: the opening handshake's accept value,
// frames from the client (always masked) read one at a time with
// fragmentation, control frames and size bounds, and unmasked frames to the
// client. No extensions and no subprotocols are offered.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace webhost::websocket {

enum class Opcode : std::uint8_t {
    continuation = 0x0,
    text = 0x1,
    binary = 0x2,
    close = 0x8,
    ping = 0x9,
    pong = 0xA,
};

// Close codes this side sends.
enum CloseCode : int {
    normalClosure = 1000,
    goingAway = 1001,
    protocolError = 1002,
    unsupportedData = 1003,
    invalidPayload = 1007,
    policyViolation = 1008,
    messageTooBig = 1009,
    internalError = 1011,
};

std::array<unsigned char, 20> sha1(std::string_view data);
std::string base64(const unsigned char* data, std::size_t size);

// Whether a Sec-WebSocket-Key header holds what the protocol asks for: the
// base64 form of 16 bytes (24 characters, two of them the closing "==").
bool isValidKey(std::string_view key);

// The Sec-WebSocket-Accept value for a key.
std::string acceptValue(std::string_view key);

bool isValidUtf8(std::string_view text);

// One unmasked frame from the server, final, carrying payload.
std::string serverFrame(Opcode opcode, std::string_view payload);

// A close frame with a code (and no reason).
std::string closeFrame(int code);

// Reads the client's frames from the bytes fed to it and hands out whole
// messages and control frames. Every violation of the protocol ends the
// reading with a close code: unmasked frames, reserved bits or opcodes, a
// continuation without a start or a new message inside one, fragmented or
// oversized control frames (1002); binary messages (1003); text that is not
// UTF-8 (1007); a message longer than the bound (1009).
class FrameReader {
public:
    explicit FrameReader(std::size_t maxMessageBytes);

    struct Event {
        enum class Kind { none, text, ping, pong, close, fail };
        Kind kind = Kind::none;
        std::string data; // the message, or the ping's or pong's payload
        int code = 0;     // close: the code the client sent (1005 when none); fail: the code to close with
    };

    void feed(const char* bytes, std::size_t size);

    // The next message or control frame; Kind::none when more bytes are
    // needed. After a close or a failure nothing more is read.
    Event next();

    // Bytes fed and not yet read.
    std::size_t buffered() const { return buffer.size() - offset; }

private:
    Event fail(int code);

    std::size_t maxMessageBytes;
    std::string buffer;
    std::size_t offset = 0;
    std::string message;
    bool inMessage = false;
    bool ended = false;
};

} // namespace webhost::websocket
