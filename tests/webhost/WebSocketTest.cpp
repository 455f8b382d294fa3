/*
 * Checks WebSocket support at two levels. The first tests work on bytes in memory: hashes, keys
 * and text go straight into the helper functions, and hand-built client frames go through a
 * FrameReader, which is fed a piece and then asked for events until it reports none. The later
 * tests start a LoopbackServer inside ChannelServer, whose handler echoes messages, and talk to it
 * over real sockets. There the test thread and the handlers share the list of channels, guarded by
 * a mutex, and an atomic count of handlers that have ended.
 */
#include "ChannelClient.h"
#include "webhost/LoopbackServer.h"
#include "webhost/WebSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace webhost;
using namespace webhost::test;
using namespace webhost::websocket;
using namespace std::string_literals;
using Kind = FrameReader::Event::Kind;

namespace {

std::string hex(const std::array<unsigned char, 20>& digest)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (auto b : digest) {
        // The bytes are unsigned, so the shift gives 0 to 15 and stays inside the table: 0xda
        // becomes "da".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Everything the reader hands out for the given bytes, fed in pieces of
// `step` bytes.
std::vector<FrameReader::Event> readAll(const std::string& bytes, std::size_t step = 1, std::size_t maxMessage = 1000)
{
    // The default step of one byte splits headers, masks and multi-byte characters at each
    // possible place. A step of 0 would never advance.
    FrameReader reader(maxMessage);
    std::vector<FrameReader::Event> events;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        reader.feed(bytes.data() + at, std::min(step, bytes.size() - at));
        // One piece may complete several frames, so the reader is drained after each feed. Feeding
        // goes on after a failure too, which lets callers check that a failed reader hands out
        // nothing more.
        for (auto e = reader.next(); e.kind != Kind::none; e = reader.next())
            events.push_back(e);
    }
    return events;
}

// Turns a good set of headers into one that asks for version 8. The text must contain "Version:
// 13", 11 characters long; without it, find gives npos and replace throws. Just the first match
// changes.
std::string replaceAllVersion(const std::string& headers)
{
    auto out = headers;
    out.replace(out.find("Version: 13"), 11, "Version: 8");
    return out;
}

} // namespace

TEST(WebSocket, Sha1AndTheHandshakeAcceptValue)
{
    EXPECT_EQ(hex(sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(hex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes leave no room in a 64-byte block for the padding bit and the 8-byte length,
    // so a second block is needed.
    EXPECT_EQ(hex(sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes are exactly 15625 blocks, so the padding fills a block of its own.
    EXPECT_EQ(hex(sha1(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    // The example of the protocol's own text.
    EXPECT_EQ(acceptValue("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");

    const unsigned char bytes[] = { 'f', 'o', 'o', 'b', 'a', 'r' };
    EXPECT_EQ(base64(bytes, 0), "");
    EXPECT_EQ(base64(bytes, 1), "Zg==");
    EXPECT_EQ(base64(bytes, 2), "Zm8=");
    EXPECT_EQ(base64(bytes, 6), "Zm9vYmFy");

    // A valid key is the base64 of 16 bytes: 24 characters, two of them padding. The other 22
    // carry 132 bits, four more than needed, and those four must be zero. Q stands for 010000 and
    // passes; R stands for 010001 and fails.
    const std::pair<const char*, bool> keys[] = {
        { "dGhlIHNhbXBsZSBub25jZQ==", true },
        { "AAAAAAAAAAAAAAAAAAAAAA==", true },
        { "dGhlIHNhbXBsZSBub25jZR==", false }, // bits beyond the 16 bytes
        { "dGhlIHNhbXBsZSBub25jZQ=", false },
        { "dGhlIHNhbXBsZSBub25jZQ===", false },
        { "dGhlIHNhbXBsZSBub25j*Q==", false },
        { "", false },
    };
    for (const auto& [key, valid] : keys)
        EXPECT_EQ(isValidKey(key), valid) << key;
}

TEST(WebSocket, Utf8ValidationFollowsTheStandard)
{
    // The second valid case holds sequences of two, three and four bytes. Among the bad ones,
    // \xed\xa0\x80 would be U+D800, \xf4\x90\x80\x80 would be U+110000, and \x80 is a continuation
    // byte with no lead.
    const std::pair<std::string, bool> cases[] = {
        { "plain", true },
        { "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb9", true },
        { "\xc0\xaf", false },         // overlong
        { "\xe0\x80\xaf", false },     // overlong
        { "\xed\xa0\x80", false },     // a surrogate
        { "\xf4\x90\x80\x80", false }, // beyond U+10FFFF
        { "\xc3", false },             // cut short
        { "\x80", false },
        { "\xff", false },
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isValidUtf8(text), valid) << text;
}

TEST(WebSocket, ReaderAssemblesMessagesAndControlFramesInAnyPieces)
{
    // Nine frames make seven events, because the three fragments join into one. The pong comes out
    // before that message, which is complete only at "three". Lengths 300 and 70000 need the
    // 16-bit and the 64-bit length field, and \x03\xe8 is close code 1000.
    const std::string stream = clientFrame(1, "hello") + clientFrame(9, "p") + clientFrame(1, "one ", false)
        + clientFrame(10, "x") + clientFrame(0, "two ", false) + clientFrame(0, "three") + clientFrame(1, std::string(300, 'l'))
        + clientFrame(1, std::string(70000, 'm')) + clientFrame(8, "\x03\xe8"s + "bye");
    // The last step hands over the whole stream in one feed, so the events must then come out of
    // repeated next() calls.
    for (std::size_t step : { std::size_t(1), std::size_t(7), stream.size() }) {
        SCOPED_TRACE(step);
        const auto events = readAll(stream, step, 100000);
        ASSERT_EQ(events.size(), 7u);
        EXPECT_EQ(events[0].kind, Kind::text);
        EXPECT_EQ(events[0].data, "hello");
        EXPECT_EQ(events[1].kind, Kind::ping);
        EXPECT_EQ(events[1].data, "p");
        EXPECT_EQ(events[2].kind, Kind::pong); // control frames may come between fragments
        EXPECT_EQ(events[3].data, "one two three");
        EXPECT_EQ(events[4].data, std::string(300, 'l'));
        EXPECT_EQ(events[5].data, std::string(70000, 'm'));
        EXPECT_EQ(events[6].kind, Kind::close);
        EXPECT_EQ(events[6].code, 1000);
    }
    // A close frame without a payload is legal. The reader reports it as 1005, the code that
    // stands for "no status given" and is not sent on the wire.
    const auto bare = readAll(clientFrame(8, ""));
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].code, 1005);
}

TEST(WebSocket, ReaderEndsOnEveryViolation)
{
    std::string reserved = clientFrame(1, "x");
    reserved[0] = static_cast<char>(reserved[0] | 0x40);
    std::string overlong = clientFrame(1, "x");
    // The second byte, \xfe, is the mask bit plus 126, which announces a 16-bit length; 5 would
    // have fitted in the byte itself. The four bytes taken from the first frame are its mask. One
    // payload byte follows instead of five, so the refusal has to come from the header. The s
    // suffix keeps the zero byte in the string.
    overlong = "\x81\xfe\x00\x05"s + overlong.substr(2, 4) + "x";
    // Each entry pairs the bytes with the expected failure code; -1 marks the one valid message.
    // In the last entry neither fragment passes the bound of 1000, but 600 + 401 = 1001 does, so
    // the bound holds for the assembled message.
    const std::pair<std::string, int> cases[] = {
        { clientFrame(1, "x", true, false), protocolError },           // not masked
        { reserved, protocolError },                                    // a reserved bit
        { clientFrame(3, "x"), protocolError },                         // a reserved opcode
        { clientFrame(0, "x"), protocolError },                         // a continuation without a start
        { clientFrame(1, "a", false) + clientFrame(1, "b"), protocolError }, // a new message inside one
        { clientFrame(9, "p", false), protocolError },                  // a fragmented ping
        { clientFrame(9, std::string(126, 'p')), protocolError },       // a long ping
        { clientFrame(8, "\x03"), protocolError },                      // a one-byte close payload
        { clientFrame(8, "\x03\xed"), protocolError },                  // a close code no one may send (1005)
        { overlong, protocolError },                                    // a length in the longer form than needed
        { clientFrame(2, "bin"), unsupportedData },
        { clientFrame(1, "\xc3"), invalidPayload },
        { clientFrame(1, "\xe2\x82", false) + clientFrame(0, "\xac"), -1 }, // a character across fragments is fine
        { clientFrame(1, std::string(1001, 'x')), messageTooBig },
        { clientFrame(1, std::string(600, 'x'), false) + clientFrame(0, std::string(401, 'x')), messageTooBig },
    };
    for (const auto& [bytes, code] : cases) {
        const auto events = readAll(bytes);
        // Exactly one event: no part of an unfinished message comes out before the failure, and
        // nothing follows it.
        ASSERT_EQ(events.size(), 1u) << code;
        if (code < 0) {
            EXPECT_EQ(events[0].kind, Kind::text);
            EXPECT_EQ(events[0].data, "\xe2\x82\xac");
        } else {
            EXPECT_EQ(events[0].kind, Kind::fail);
            EXPECT_EQ(events[0].code, code);
        }
    }

    // A message over the bound is refused from its header, before its bytes come.
    FrameReader reader(1000);
    // Eight bytes are the whole header here: two fixed, two for the length 5000 and four for the
    // mask. No payload is fed.
    const auto header = clientFrame(1, std::string(5000, 'x')).substr(0, 8);
    reader.feed(header.data(), header.size());
    EXPECT_EQ(reader.next().code, messageTooBig);
}

TEST(WebSocket, ServerFramesUseTheShortestLength)
{
    EXPECT_EQ(serverFrame(Opcode::text, "hi"), "\x81\x02hi"s);
    // 126 and 65536 are the first lengths that need the 16-bit and the 64-bit form. The first \x7e
    // is the marker 126, and \x00\x7e is the length itself. The mask bit stays clear, as servers
    // do not mask.
    EXPECT_EQ(serverFrame(Opcode::text, std::string(126, 'a')).substr(0, 4), "\x81\x7e\x00\x7e"s);
    EXPECT_EQ(serverFrame(Opcode::text, std::string(65536, 'a')).substr(0, 10), "\x81\x7f\x00\x00\x00\x00\x00\x01\x00\x00"s);
    // The payload is the code in network byte order: 0x03f1 is 1009.
    EXPECT_EQ(closeFrame(1009), "\x88\x02\x03\xf1"s);
}

namespace {

// A server whose channel handler answers each message with "echo: " and
// the message, and whose channels any thread may write to.
struct ChannelServer {
    // Guards channels, which handlers append to while a test may be reading it.
    std::mutex lock;
    std::vector<std::shared_ptr<Channel>> channels;
    std::atomic<int> ended { 0 };
    // Declared last and so destroyed first, while the members that the handler reaches through
    // this still exist.
    LoopbackServer server;

    explicit ChannelServer(Limits limits = {})
        : server([](const Request&) { return Response {}; }, limits)
    {
        server.setChannelHandler("/ws", [this](const std::shared_ptr<Channel>& channel) {
            {
                // Held just for the append. Kept through the loop below, it would block the
                // handlers of other connections and a test that wants the list.
                std::lock_guard<std::mutex> guard(lock);
                channels.push_back(channel);
            }
            // The handler lives as long as its channel: receive() gives an empty result once the
            // channel has ended, and then the handler is counted.
            while (auto message = channel->receive())
                channel->send("echo: " + *message);
            ++ended;
        });
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(server.start());
    }

    // Gives a descriptor that the caller must close, or -1 when the server refuses, with its
    // answer in refused if given. The path is appended directly to the root path, so it has no
    // leading slash.
    int open(Reply* refused = nullptr, const std::string& path = "ws", const std::string& extra = {})
    {
        return openChannel(server.port(), server.rootPath() + path, server.origin(), refused, extra);
    }
};

} // namespace

TEST(ChannelServer, HandshakeNeedsTheSecretTheOriginAndTheProtocol)
{
    ChannelServer s;
    const int fd = s.open();
    ASSERT_GE(fd, 0);
    ::close(fd);

    const auto port = std::to_string(s.server.port());
    const auto handshake = [&](const std::string& target, const std::string& headers) {
        // Each header line brings its own line end, so the last \r\n is the blank line that ends
        // the request.
        return exchange(s.server.port(), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n" + headers + "\r\n").status;
    };
    // Upgrade is the second item of the Connection list, so the server has to search the list
    // rather than compare the whole value.
    const std::string good = "Upgrade: websocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                             "Sec-WebSocket-Version: 13\r\n";
    const auto origin = "Origin: " + s.server.origin() + "\r\n";
    const auto root = s.server.rootPath();
    const std::tuple<const char*, std::string, std::string, int> cases[] = {
        { "no secret", "/ws", good + origin, 404 },
        { "another path", root + "other", good + origin, 404 },
        { "a foreign origin", root + "ws", good + "Origin: http://evil.example\r\n", 403 },
        { "no origin", root + "ws", good, 403 },
        { "another version", root + "ws", replaceAllVersion(good) + origin, 426 },
        { "no key", root + "ws", "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n" + origin, 400 },
        { "a short key", root + "ws", "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: abc=\r\nSec-WebSocket-Version: 13\r\n" + origin, 400 },
        { "no Connection: Upgrade", root + "ws", "Upgrade: websocket\r\nConnection: keep-alive\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                                 "Sec-WebSocket-Version: 13\r\n" + origin, 400 },
    };
    for (const auto& [what, target, headers, status] : cases)
        EXPECT_EQ(handshake(target, headers), status) << what;

    Reply refused;
    EXPECT_EQ(openChannel(s.server.port(), root + "ws", s.server.origin(), &refused, "Host: 127.0.0.1:1\r\n"), -1);
    EXPECT_EQ(refused.status, 400); // two Host headers
}

TEST(ChannelServer, CarriesMessagesBothWaysAndAnswersPings)
{
    ChannelServer s;
    const int fd = s.open();
    ASSERT_GE(fd, 0);

    // A message may come in the same packet as the handshake's end; here
    // several come at once, one of them in fragments, with a ping between.
    ASSERT_TRUE(sendText(fd, clientFrame(1, "one") + clientFrame(1, "tw", false) + clientFrame(9, "are you there")
                                 + clientFrame(0, "o") + clientFrame(1, std::string(100000, 'z'))));
    // Replies are expected in the order of the frames. The pong carries the ping's payload and
    // precedes "echo: two", since that message is complete only with the fragment after the ping.
    EXPECT_EQ(readMessage(fd).value_or(""), "echo: one");
    const auto pong = readFrame(fd);
    EXPECT_EQ(pong.opcode, 10);
    EXPECT_EQ(pong.payload, "are you there");
    EXPECT_EQ(readMessage(fd).value_or(""), "echo: two");
    EXPECT_EQ(readMessage(fd).value_or(""), "echo: " + std::string(100000, 'z'));

    // Any thread may send; the messages keep their order.
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        // The echoes read above prove that the handler has already stored its channel; right after
        // open() the list might still be empty.
        channel = s.channels.at(0);
    }
    // This thread writes while the handler waits in receive(). It is joined before the client
    // reads, so the sends must finish without a reader.
    std::thread([&] {
        for (int i = 0; i < 100; ++i)
            channel->send(std::to_string(i));
    }).join();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(readMessage(fd).value_or(""), std::to_string(i));

    // The client closes: the server answers with the same code and ends.
    ASSERT_TRUE(sendText(fd, clientFrame(8, "\x0f\xa0"s)));
    const auto close = readFrame(fd);
    EXPECT_EQ(close.opcode, 8);
    EXPECT_EQ(close.closeCode(), 4000);
    EXPECT_TRUE(connectionEnds(fd)); // then the connection ends
    ::close(fd);
    // The shared pointer keeps the channel object alive after its connection is gone, so send()
    // can still be called and reports false.
    EXPECT_FALSE(channel->send("late")); // and later messages go nowhere
}

TEST(ChannelServer, ClosesOnViolationsAndBounds)
{
    Limits limits;
    limits.maxMessageBytes = 1000;
    ChannelServer s(limits);
    const std::pair<std::string, int> cases[] = {
        { clientFrame(1, "x", true, false), 1002 },
        { clientFrame(2, "x"), 1003 },
        { clientFrame(1, "\xff"), 1007 },
        { clientFrame(1, std::string(1001, 'x')), 1009 },
    };
    for (const auto& [bytes, code] : cases) {
        // Each case needs a new connection, because the violation closes the one it was sent on.
        const int fd = s.open();
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendText(fd, bytes));
        const auto frame = readFrame(fd);
        EXPECT_EQ(frame.opcode, 8);
        EXPECT_EQ(frame.closeCode(), code);
        ::close(fd);
    }
}

TEST(ChannelServer, ChannelsKeepTheirSlotsAndEndWhenTheServerStops)
{
    Limits limits;
    limits.maxConnections = 2;
    ChannelServer s(limits);
    const int a = s.open();
    const int b = s.open();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // Both slots hold channels: a newcomer is refused rather than one of them cut.
    Reply refused;
    EXPECT_EQ(s.open(&refused), -1);
    EXPECT_EQ(refused.status, 503);
    ASSERT_TRUE(sendText(a, clientFrame(1, "still here")));
    EXPECT_EQ(readMessage(a).value_or(""), "echo: still here");

    // Both clients are still connected, so it is the stop that ends their handlers. The count is
    // read straight afterwards, which requires stop() to return only when both have finished.
    s.server.stop();
    EXPECT_EQ(s.ended, 2);
    ::close(a);
    ::close(b);
}
