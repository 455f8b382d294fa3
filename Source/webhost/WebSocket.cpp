/*
 * Turns raw client bytes into WebSocket events, and builds the handshake answer and the outgoing
 * frames. Bytes given to feed() collect in one buffer; next() parses from an offset into it,
 * unmasks a payload, and either returns a control frame at once or adds the data to the message
 * being assembled. A caller repeats next() until it yields Kind::none, then feeds more. A close
 * frame or a violation sets a flag, after which feed() ignores its input and next() returns none.
 * The reader does no locking, so calls on one reader must not overlap.
 */
#include "webhost/WebSocket.h"

#include <cstring>

namespace webhost::websocket {

namespace {

// bits must lie between 1 and 31: with 0 the right shift would be by 32, which is undefined for a
// 32-bit value.
std::uint32_t rotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

bool isControl(std::uint8_t opcode)
{
    return (opcode & 0x8) != 0;
}

// 1005 and 1006 are refused because the protocol reserves them for local reporting and forbids
// them inside a frame.
bool isSendableCloseCode(int code)
{
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1011) || (code >= 3000 && code <= 4999);
}

} // namespace

std::array<unsigned char, 20> sha1(std::string_view data)
{
    std::uint32_t h[5] = { 0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u };

    std::string padded(data);
    const std::uint64_t bitLength = static_cast<std::uint64_t>(data.size()) * 8u;
    padded += static_cast<char>(0x80);
    // Stops 8 bytes short of a block boundary to leave room for the bit length. Input of 3 bytes
    // gets 0x80 and 52 zeros to reach 56; input of 56 bytes has to grow to 120, which adds a
    // second block.
    while (padded.size() % 64 != 56)
        padded += '\0';
    for (int i = 7; i >= 0; --i)
        padded += static_cast<char>((bitLength >> (i * 8)) & 0xff);

    for (std::size_t block = 0; block < padded.size(); block += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(padded.data() + block + static_cast<std::size_t>(i) * 4);
            w[i] = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
        }
        for (int i = 16; i < 80; ++i)
            w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999u;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1u;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDCu;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6u;
            }
            const std::uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotateLeft(b, 30);
            b = a;
            a = next;
        }
        // Each block's result is added to the state the next block starts from, so blocks must be
        // processed in order.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }

    std::array<unsigned char, 20> digest {};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            digest[static_cast<std::size_t>(i * 4 + j)] = static_cast<unsigned char>((h[i] >> (24 - j * 8)) & 0xff);
    return digest;
}

std::string base64(const unsigned char* data, std::size_t size)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        // Missing bytes count as zero and their characters become '='. The single byte 0x4D gives
        // "TQ==", and a 20-byte digest gives 28 characters.
        const std::uint32_t n = (std::uint32_t(data[i]) << 16) | (i + 1 < size ? std::uint32_t(data[i + 1]) << 8 : 0u)
            | (i + 2 < size ? std::uint32_t(data[i + 2]) : 0u);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < size ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < size ? alphabet[n & 63] : '=';
    }
    return out;
}

bool isValidKey(std::string_view key)
{
    if (key.size() != 24 || key[22] != '=' || key[23] != '=')
        return false;
    for (std::size_t i = 0; i < 22; ++i) {
        const char c = key[i];
        const bool inAlphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!inAlphabet)
            return false;
    }
    // The last character before the padding carries 4 unused bits, which must be zero.
    static constexpr std::string_view lastChars = "AQgw";
    // The first 21 characters carry 126 of the 128 bits, so this one holds two bits at the top and
    // can only have the value 0, 16, 32 or 48.
    return lastChars.find(key[21]) != std::string_view::npos;
}

std::string acceptValue(std::string_view key)
{
    // The key is hashed as the text received, not as its decoded bytes. The suffix is the constant
    // set by the protocol; the client computes the same value, so any change breaks the handshake.
    std::string text(key);
    text += "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    const auto digest = sha1(text);
    return base64(digest.data(), digest.size());
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t code;
        // 0xC0 and 0xC1 could only begin overlong forms, so they end in the rejecting branch, as
        // do stray continuation bytes and everything from 0xF5 up.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        // Rejects overlong forms, values past U+10FFFF and surrogates. For example, E0 80 AF
        // decodes to 0x2F, which is below 0x800 and so should have taken one byte.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string serverFrame(Opcode opcode, std::string_view payload)
{
    std::string out;
    out.reserve(payload.size() + 10);
    out += static_cast<char>(0x80 | static_cast<std::uint8_t>(opcode));
    const auto size = static_cast<std::uint64_t>(payload.size());
    // The protocol demands the shortest length form. A text payload of 300 bytes starts with 81 7E
    // 01 2C: final text frame, 16-bit length, then 0x012C.
    if (size < 126) {
        out += static_cast<char>(size);
    } else if (size <= 0xFFFF) {
        out += static_cast<char>(126);
        out += static_cast<char>((size >> 8) & 0xff);
        out += static_cast<char>(size & 0xff);
    } else {
        out += static_cast<char>(127);
        for (int i = 7; i >= 0; --i)
            out += static_cast<char>((size >> (i * 8)) & 0xff);
    }
    out.append(payload.data(), payload.size());
    return out;
}

std::string closeFrame(int code)
{
    // High byte first, so 1000 becomes 03 E8.
    const char payload[2] = { static_cast<char>((code >> 8) & 0xff), static_cast<char>(code & 0xff) };
    return serverFrame(Opcode::close, std::string_view(payload, 2));
}

FrameReader::FrameReader(std::size_t maxBytes)
    : maxMessageBytes(maxBytes)
{
}

void FrameReader::feed(const char* bytes, std::size_t size)
{
    if (ended)
        return;
    // Consumed bytes are dropped only when nothing unread remains or more than 64 KiB have piled
    // up, which avoids moving the remainder after every small frame.
    if (offset > 0 && offset == buffer.size()) {
        buffer.clear();
        offset = 0;
    } else if (offset > 64 * 1024) {
        buffer.erase(0, offset);
        offset = 0;
    }
    buffer.append(bytes, size);
}

FrameReader::Event FrameReader::fail(int code)
{
    ended = true;
    Event event;
    event.kind = Event::Kind::fail;
    event.code = code;
    return event;
}

FrameReader::Event FrameReader::next()
{
    while (!ended) {
        const auto* p = reinterpret_cast<const unsigned char*>(buffer.data() + offset);
        const std::size_t available = buffer.size() - offset;
        // An incomplete frame leaves the offset where it was, so the next call parses the same
        // header again from its first byte.
        if (available < 2)
            return {};

        const bool fin = (p[0] & 0x80) != 0;
        const std::uint8_t opcode = p[0] & 0x0F;
        if ((p[0] & 0x70) != 0)
            return fail(protocolError); // no extension was agreed
        if (!(p[1] & 0x80))
            return fail(protocolError); // a client masks every frame
        if ((opcode >= 3 && opcode <= 7) || opcode >= 0xB)
            return fail(protocolError);

        std::uint64_t length = p[1] & 0x7F;
        std::size_t headerSize = 2;
        if (length == 126) {
            if (available < 4)
                return {};
            length = (std::uint64_t(p[2]) << 8) | p[3];
            headerSize = 4;
            // A length that fits a shorter form must use it: 126 followed by 00 05 is refused.
            if (length < 126)
                return fail(protocolError);
        } else if (length == 127) {
            if (available < 10)
                return {};
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | p[2 + i];
            headerSize = 10;
            if ((length >> 63) != 0 || length <= 0xFFFF)
                return fail(protocolError);
        }

        // Control frames may arrive between the fragments of a message, so this branch ignores
        // inMessage and leaves the partial message untouched.
        if (isControl(opcode)) {
            if (!fin || length > 125)
                return fail(protocolError);
        } else {
            if (opcode == static_cast<std::uint8_t>(Opcode::continuation) && !inMessage)
                return fail(protocolError);
            if (opcode != static_cast<std::uint8_t>(Opcode::continuation) && inMessage)
                return fail(protocolError);
            if (opcode == static_cast<std::uint8_t>(Opcode::binary))
                return fail(unsupportedData);
            // Judged from the header alone, before the payload has to be buffered. With a bound of
            // 100 and 60 bytes already assembled, a fragment of 41 fails. Passing also means the
            // length fits the size_t casts below.
            if (length > maxMessageBytes || message.size() + length > maxMessageBytes)
                return fail(messageTooBig);
        }

        const std::size_t total = headerSize + 4 + static_cast<std::size_t>(length);
        if (available < total)
            return {};

        const unsigned char* mask = p + headerSize;
        std::string payload(static_cast<std::size_t>(length), '\0');
        const unsigned char* data = mask + 4;
        // The four mask bytes repeat across the payload, starting afresh with each frame.
        for (std::size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>(data[i] ^ mask[i & 3]);
        offset += total;

        if (isControl(opcode)) {
            Event event;
            if (opcode == static_cast<std::uint8_t>(Opcode::close)) {
                ended = true;
                event.kind = Event::Kind::close;
                event.code = 1005;
                // A close payload is either empty or starts with a two-byte code, so a single byte
                // cannot be valid.
                if (payload.size() == 1)
                    return fail(protocolError);
                if (payload.size() >= 2) {
                    const int code = (static_cast<unsigned char>(payload[0]) << 8) | static_cast<unsigned char>(payload[1]);
                    if (!isSendableCloseCode(code) || !isValidUtf8(std::string_view(payload).substr(2)))
                        return fail(protocolError);
                    event.code = code;
                }
                return event;
            }
            event.kind = opcode == static_cast<std::uint8_t>(Opcode::ping) ? Event::Kind::ping : Event::Kind::pong;
            event.data = std::move(payload);
            return event;
        }

        message += payload;
        inMessage = !fin;
        if (fin) {
            // UTF-8 is checked on the whole message only, because a character may be split between
            // two fragments.
            if (!isValidUtf8(message))
                return fail(invalidPayload);
            Event event;
            event.kind = Event::Kind::text;
            // The swap also leaves message empty, so the next one starts from zero against the
            // size bound.
            event.data.swap(message);
            return event;
        }
    }
    return {};
}

} // namespace webhost::websocket
