/*
 * Drives a running LoopbackServer through real sockets and checks its replies, connection limits,
 * timeout and listening address, then checks MessageThreadGate alone and together with the server.
 * Tests that need only a plain handler use an echoing server, which also fills its own address and
 * secret into request templates and counts the calls that reach the handler. Handlers run off the
 * test thread, so what they write for it is atomic or goes through a promise. The gate tests bring
 * their own message thread and order the events with promises instead of sleeps.
 */
#include "HttpClient.h"
#include "webhost/LoopbackServer.h"
#include "webhost/MessageThreadGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <ifaddrs.h>
#include <net/if.h>
#include <thread>
#include <vector>

using namespace webhost;
using namespace webhost::test;
using namespace std::string_literals;

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop: "a" to "aa" in "ba" gives "baa", and the next search starts at index 3 and ends.
// The searched text must not be empty.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A server whose handler echoes what it was given and counts its calls.
struct EchoServer {
    // Declared before the server, so that it exists before the handler can run and is destroyed
    // only after the server is.
    std::atomic<int> calls { 0 };
    LoopbackServer server;

    // The handler keeps a pointer to this object, so the object must stay where it was built for
    // as long as the server lives.
    explicit EchoServer(Limits limits = {})
        : server(
              [this](const Request& request) {
                  ++calls;
                  Response r;
                  r.contentType = "text/plain";
                  // The body comes last, so a request without one gives a reply that ends in a
                  // space.
                  r.body = request.method + " " + request.path + " " + request.body;
                  return r;
              },
              limits)
    {
        // A fatal ASSERT cannot be used in a constructor, so a failed start is recorded here and
        // the test goes on.
        EXPECT_TRUE(server.start());
    }

    // Fills in {root}, {secret}, {host}, {origin} and {port}.
    std::string fill(const std::string& text) const
    {
        auto root = server.rootPath();
        auto s = replaceAll(text, "{root}", root);
        // The root path is the secret between two slashes; cutting one character off each end
        // leaves the bare secret. Placeholders that are not known here, such as {half}, stay in
        // the text for the caller to replace.
        s = replaceAll(s, "{secret}", root.substr(1, root.size() - 2));
        s = replaceAll(s, "{host}", "127.0.0.1:" + std::to_string(server.port()));
        s = replaceAll(s, "{origin}", server.origin());
        return replaceAll(s, "{port}", std::to_string(server.port()));
    }
};

// Run on refusals as well as on answers. A missing header makes at() throw, which fails the test
// too, and the loop makes sure that no CORS permission is sent under any name with that prefix.
void expectSafetyHeaders(const Reply& reply)
{
    EXPECT_EQ(reply.headers.at("cache-control"), "no-store");
    EXPECT_EQ(reply.headers.at("x-content-type-options"), "nosniff");
    EXPECT_EQ(reply.headers.at("content-security-policy"), "frame-ancestors 'none'");
    for (const auto& [name, value] : reply.headers)
        EXPECT_EQ(name.rfind("access-control-", 0), std::string::npos) << name;
}

struct RequestCase {
    const char* what;
    std::string request; // with the placeholders of EchoServer::fill
    int status;
};

// An unfinished head: each user adds the remaining headers, the blank line and the body. It must
// stay above the table, because both are built at start-up in the order they are written.
const std::string post = "POST {root}__juce__ HTTP/1.1\r\nHost: {host}\r\n";

// Rows with a NUL carry the s suffix, since a plain literal would be cut at that byte. A
// Content-Length must match the text after the placeholders are filled: {deep64} becomes 64
// opening and 64 closing brackets, so 128, and the bracket string is 2 + 198 + 4 = 204 bytes. The
// body over the bound is announced as 1048577 bytes, one more than 1024 * 1024, but never sent, so
// the server has to refuse it from the head alone.
const std::vector<RequestCase> requestCases = {
    { "the root", "GET {root} HTTP/1.1\r\nHost: {host}\r\n\r\n", 200 },
    { "a file under the root with a query", "GET {root}js/index.js?v=1 HTTP/1.1\r\nHost: {host}\r\n\r\n", 200 },
    { "the secret without a trailing slash", "GET /{secret} HTTP/1.1\r\nHost: {host}\r\n\r\n", 200 },
    { "no secret", "GET / HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "no secret, a file", "GET /index.html HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "the secret with its last digit changed", "GET /{secret}#/ HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "the secret's first half", "GET /{half}/ HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "the secret with one more character", "GET /{secret}0/ HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "the secret in upper case", "GET /{upper}/ HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "the secret in the query only", "GET /?{secret} HTTP/1.1\r\nHost: {host}\r\n\r\n", 404 },
    { "Host localhost", "GET {root} HTTP/1.1\r\nHost: localhost:{port}\r\n\r\n", 421 },
    { "Host without the port", "GET {root} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 421 },
    { "Host of another name that starts alike", "GET {root} HTTP/1.1\r\nHost: 127.0.0.1:{port}.example\r\n\r\n", 421 },
    { "Host of a rebinding name", "GET {root} HTTP/1.1\r\nHost: attacker.example:{port}\r\n\r\n", 421 },
    { "no Host", "GET {root} HTTP/1.1\r\n\r\n", 421 },
    { "two Host headers", "GET {root} HTTP/1.1\r\nHost: {host}\r\nHost: {host}\r\n\r\n", 400 },
    { "PUT", "PUT {root} HTTP/1.1\r\nHost: {host}\r\nContent-Length: 0\r\n\r\n", 405 },
    { "a CORS preflight", "OPTIONS {root}__juce__ HTTP/1.1\r\nHost: {host}\r\nOrigin: http://evil.example\r\n"
                          "Access-Control-Request-Method: POST\r\n\r\n", 405 },
    { "POST from the page", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]", 200 },
    { "POST with a charset", post + "Origin: {origin}\r\nContent-Type: Application/JSON; charset=utf-8\r\nContent-Length: 2\r\n\r\n[]", 200 },
    { "POST from a foreign origin", post + "Origin: http://evil.example\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]", 403 },
    { "POST from the same address on another port", post + "Origin: http://127.0.0.1:1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]", 403 },
    { "POST from localhost", post + "Origin: http://localhost:{port}\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]", 403 },
    { "POST from an opaque origin", post + "Origin: null\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]", 403 },
    { "POST without an origin", post + "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n[]", 403 },
    { "POST of a form", post + "Origin: {origin}\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 2\r\n\r\n[]", 415 },
    { "POST of plain text", post + "Origin: {origin}\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\n[]", 415 },
    { "POST of JSON-like text", post + "Origin: {origin}\r\nContent-Type: application/jsonx\r\nContent-Length: 2\r\n\r\n[]", 415 },
    { "POST without a content type", post + "Origin: {origin}\r\nContent-Length: 2\r\n\r\n[]", 415 },
    { "POST in chunks", post + "Origin: {origin}\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n[]\r\n0\r\n\r\n", 501 },
    { "a body over the bound", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 1048577\r\n\r\n", 413 },
    { "a body length that is not a number", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: -1\r\n\r\n", 400 },
    { "a GET with a body", "GET {root} HTTP/1.1\r\nHost: {host}\r\nContent-Length: 3\r\n\r\nabc", 400 },
    { "a head over the bound", "GET {root} HTTP/1.1\r\nHost: {host}\r\nX-Filler: {filler}\r\n\r\n", 431 },
    { "a malformed request line", "GET  {root} HTTP/1.1\r\nHost: {host}\r\n\r\n", 400 },
    { "an unknown protocol", "GET {root} SPDY/9\r\nHost: {host}\r\n\r\n", 400 },
    { "a folded header", "GET {root} HTTP/1.1\r\nHost: {host}\r\n X-Folded: 1\r\n\r\n", 400 },
    { "a NUL in the target", "GET {root}index.html\0.png HTTP/1.1\r\nHost: {host}\r\n\r\n"s, 400 },
    { "a control byte in the target", "GET {root}a\x01 HTTP/1.1\r\nHost: {host}\r\n\r\n", 400 },
    { "a DEL in the target", "GET {root}a\x7f HTTP/1.1\r\nHost: {host}\r\n\r\n", 400 },
    { "a raw tab in the target", "GET {root}a\tb HTTP/1.1\r\nHost: {host}\r\n\r\n", 400 },
    { "a raw non-ASCII byte in the target", "GET {root}\xc3\xa9 HTTP/1.1\r\nHost: {host}\r\n\r\n", 400 },
    { "a percent-encoded NUL in the target", "GET {root}a%00 HTTP/1.1\r\nHost: {host}\r\n\r\n", 200 },
    { "a NUL in a header", "GET {root} HTTP/1.1\r\nHost: {host}\r\nX-A: b\0c\r\n\r\n"s, 400 },
    { "a tab in a header value", "GET {root} HTTP/1.1\r\nHost: {host}\r\nX-A: b\tc\r\n\r\n", 200 },
    { "a JSON body nested 64 deep", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 128\r\n\r\n{deep64}", 200 },
    { "a JSON body nested 65 deep", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 130\r\n\r\n{deep65}", 400 },
    { "a JSON body nested 50000 deep", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{deep50000}", 400 },
    { "brackets in a JSON string", post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 204\r\n\r\n[\"{brackets}\\\"\"]", 200 },
};

} // namespace

TEST(LoopbackServer, AnswersOnlyRequestsThatPassEveryCheck)
{
    EchoServer echo;
    const auto root = echo.server.rootPath();
    const auto secret = root.substr(1, root.size() - 2);
    std::string changed = secret;
    // Same length and same digits up to the last one, so a comparison that stops early would let
    // it through.
    changed.back() = changed.back() == '0' ? '1' : '0';
    std::string upper = secret;
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A secret made of decimal digits alone has no upper case form; a letter that is not a hex
    // digit then keeps the row's secret wrong.
    if (upper == secret)
        upper[0] = 'x';

    // Each row goes over a connection of its own, so bytes left unread after a refused request
    // cannot spill into the next row.
    for (const auto& c : requestCases) {
        SCOPED_TRACE(c.what);
        auto request = echo.fill(c.request);
        // The # in the row marks the secret that is to be swapped. This has to come after fill,
        // which puts the real secret in front of the mark.
        request = replaceAll(request, "/" + secret + "#/", "/" + changed + "/");
        request = replaceAll(request, "{half}", secret.substr(0, secret.size() / 2));
        request = replaceAll(request, "{upper}", upper);
        // 17408 bytes in a single header, enough to take the head over the bound.
        request = replaceAll(request, "{filler}", std::string(17 * 1024, 'a'));
        for (const int depth : { 64, 65, 50000 })
            request = replaceAll(request, "{deep" + std::to_string(depth) + "}",
                                 std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'));
        // Brackets inside a string are not nesting: 198 of them exceed the depth of 64 and must
        // still be accepted. The escaped quote after them checks that the string is not taken to
        // end there.
        request = replaceAll(request, "{brackets}", std::string(198, '['));

        // The handler counts before it returns its response, so the count is settled once the
        // reply has been read. A refused request must leave it unchanged.
        const int before = echo.calls;
        const auto reply = exchange(echo.server.port(), request);
        // Stops the whole table at the first cut-off reply, since the header checks below would
        // throw on one without headers.
        ASSERT_TRUE(reply.complete);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(echo.calls - before, c.status == 200 ? 1 : 0);
        expectSafetyHeaders(reply);
    }
}

TEST(LoopbackServer, HandlerSeesThePathAfterTheSecretAndTheBody)
{
    EchoServer echo;
    const auto get = exchange(echo.server.port(), echo.fill("GET {root}assets/knob.png?v=3#x HTTP/1.1\r\nHost: {host}\r\n\r\n"));
    // The handler gets the target with the secret removed but the leading slash kept, and with
    // query and fragment untouched. The space at the end stands before the empty body.
    EXPECT_EQ(get.body, "GET /assets/knob.png?v=3#x ");
    const auto postReply = exchange(echo.server.port(),
        echo.fill(post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 7\r\n\r\n[1,2,3]"));
    EXPECT_EQ(postReply.body, "POST /__juce__ [1,2,3]");
}

TEST(LoopbackServer, SecretIsThirtyTwoRandomBytesInHexAndNewForEveryServer)
{
    EchoServer a, b;
    const auto secretOf = [](const LoopbackServer& s) { auto r = s.rootPath(); return r.substr(1, r.size() - 2); };
    // Two hex digits for each byte: 32 bytes give 64 characters. The next check allows lower case
    // only, which the upper case row of the request table relies on.
    EXPECT_EQ(secretOf(a.server).size(), 64u);
    EXPECT_EQ(secretOf(a.server).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(secretOf(a.server), secretOf(b.server));
    EXPECT_EQ(a.server.rootUrl(), a.server.origin() + a.server.rootPath());
}

TEST(LoopbackServer, ConstantTimeCompareNeedsEqualLengthAndBytes)
{
    EXPECT_TRUE(constantTimeEquals("abc", "abc"));
    EXPECT_FALSE(constantTimeEquals("abc", "abd"));
    EXPECT_FALSE(constantTimeEquals("abc", "ab"));
    EXPECT_FALSE(constantTimeEquals("abc", "abcd"));
    EXPECT_FALSE(constantTimeEquals("abc", ""));
    // Compared as C strings these two would be equal, since the first would end at its NUL; the
    // length has to count.
    EXPECT_FALSE(constantTimeEquals(std::string("a\0c", 3), "a"));
}

TEST(LoopbackServer, KeepsAConnectionOpenForFurtherRequestsAndAcceptsSplitWrites)
{
    EchoServer echo;
    const int fd = connectTo("127.0.0.1", echo.server.port());
    ASSERT_GE(fd, 0);
    for (int i = 0; i < 3; ++i) {
        // The body is always three bytes, as announced, because i has one digit; a loop that
        // reached 10 would need another Content-Length.
        const auto request = echo.fill(post + "Origin: {origin}\r\nContent-Type: application/json\r\nContent-Length: 3\r\n\r\n[" + std::to_string(i) + "]");
        // byte by byte for the first request: the server must assemble it
        if (i == 0) {
            for (char ch : request)
                ASSERT_TRUE(sendText(fd, std::string(1, ch)));
        } else {
            ASSERT_TRUE(sendText(fd, request));
        }
        // readReply keeps nothing between calls and drops bytes that follow the reply, so the next
        // request is sent only after this one has been answered.
        const auto reply = readReply(fd);
        ASSERT_TRUE(reply.complete);
        EXPECT_EQ(reply.body, "POST /__juce__ [" + std::to_string(i) + "]");
        EXPECT_EQ(reply.headers.at("connection"), "keep-alive");
    }
    ::close(fd);
}

TEST(LoopbackServer, SurvivesClientsThatLeaveMidReply)
{
    // A reply of 32 MB cannot sit in the socket buffers, so the server is
    // still writing when the client resets the connection. A write that
    // raised SIGPIPE would end this test program.
    const std::string big(32 * 1024 * 1024, 'x');
    // The handler refers to big rather than owning it, so big is declared first and outlives the
    // server.
    LoopbackServer server([&](const Request&) { Response r; r.contentType = "application/octet-stream"; r.body = big; return r; });
    ASSERT_TRUE(server.start());
    const auto request = "GET " + server.rootPath() + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n\r\n";

    for (int i = 0; i < 4; ++i) {
        const int fd = connectTo("127.0.0.1", server.port());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendText(fd, request));
        char some[4096];
        // Data has arrived, so the server has begun its reply when the connection is reset.
        ASSERT_GT(::recv(fd, some, sizeof(some), 0), 0);
        // Lingering for zero seconds makes close drop unsent data and send a reset instead of an
        // orderly end.
        linger reset { 1, 0 };
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        ::close(fd);
    }
    // After four broken replies the same server must still deliver a whole one, all 33554432 bytes
    // of it.
    const auto reply = exchange(server.port(), request);
    ASSERT_TRUE(reply.complete);
    EXPECT_EQ(reply.body.size(), big.size());
}

TEST(LoopbackServer, AFullServerClosesTheConnectionIdleLongestForANewOne)
{
    Limits limits;
    limits.maxConnections = 3;
    EchoServer echo(limits);
    const auto get = echo.fill("GET {root} HTTP/1.1\r\nHost: {host}\r\n\r\n");

    // Two clients that never send a byte, then one that has been answered
    // and keeps its connection.
    std::vector<int> silent { connectTo("127.0.0.1", echo.server.port()), connectTo("127.0.0.1", echo.server.port()) };
    // This takes the third and last slot. Its request is answered after the silent clients
    // connected, so it has been idle for a shorter time than they have.
    const int kept = connectTo("127.0.0.1", echo.server.port());
    ASSERT_TRUE(sendText(kept, get));
    ASSERT_EQ(readReply(kept).status, 200);

    // Each newcomer is answered (and keeps its connection); the silent ones
    // make room first, oldest first.
    std::vector<int> newcomers;
    // The first newcomer must push out silent[0] and the second silent[1]. The newcomers stay
    // open, so the server is full again each time.
    for (int i = 0; i < 2; ++i) {
        newcomers.push_back(connectTo("127.0.0.1", echo.server.port()));
        ASSERT_TRUE(sendText(newcomers.back(), get));
        EXPECT_EQ(readReply(newcomers.back()).status, 200);
        char byte;
        pollfd p { silent[static_cast<std::size_t>(i)], POLLIN, 0 };
        // The socket becomes readable when the server closes it, and recv then returns 0; the
        // silent client was never sent anything.
        ASSERT_EQ(::poll(&p, 1, 5000), 1);
        EXPECT_EQ(::recv(silent[static_cast<std::size_t>(i)], &byte, 1, 0), 0) << "silent client " << i << " closed";
    }
    ::close(silent[0]);
    ::close(silent[1]);
    for (int fd : newcomers)
        ::close(fd);

    // Many silent clients in a row never keep the page out.
    std::vector<int> flood;
    // Far more than the three slots. The request after them can only be answered if idle
    // connections are closed to make room for it.
    for (int i = 0; i < 40; ++i)
        flood.push_back(connectTo("127.0.0.1", echo.server.port()));
    EXPECT_EQ(exchange(echo.server.port(), get).status, 200);
    for (int fd : flood)
        ::close(fd);
    ::close(kept);
}

TEST(LoopbackServer, RequestsInProgressKeepTheirSlots)
{
    Limits limits;
    limits.maxConnections = 2;
    std::promise<void> release;
    // Shared, because two handler calls wait for the same release.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> waiting { 0 };
    std::promise<void> bothWaiting;
    LoopbackServer server(
        [&](const Request&) {
            // Equal to 2 just once, so the promise is not set a second time, which would throw,
            // even if a further call came in.
            if (++waiting == 2)
                bothWaiting.set_value();
            released.wait();
            Response r;
            r.body = "done";
            return r;
        },
        limits);
    ASSERT_TRUE(server.start());
    const auto get = "GET " + server.rootPath() + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n\r\n";

    std::vector<std::future<Reply>> busy;
    for (int i = 0; i < 2; ++i)
        busy.push_back(std::async(std::launch::async, [&] { return exchange(server.port(), get); }));
    // From here on both slots are held by requests inside the handler, so neither can be closed as
    // idle.
    ASSERT_EQ(bothWaiting.get_future().wait_for(std::chrono::milliseconds(kReadLimitMs)), std::future_status::ready);

    // Sends nothing: the server has to answer 503 on its own because it has no slot to give.
    const int refused = connectTo("127.0.0.1", server.port());
    EXPECT_EQ(readReply(refused).status, 503);
    ::close(refused);
    // Released only after the refusal was seen; earlier, a slot could become free and the newcomer
    // be accepted. Both held requests must then finish normally.
    release.set_value();
    for (auto& reply : busy)
        EXPECT_EQ(reply.get().body, "done");
}

TEST(LoopbackServer, ClosesAClientThatNeverFinishesItsHead)
{
    Limits limits;
    // Short, so that the test ends soon; readReply waits far longer, so the server is the one to
    // give up.
    limits.ioTimeoutMs = 200;
    EchoServer echo(limits);
    const int fd = connectTo("127.0.0.1", echo.server.port());
    // Ends after the Host line without the blank line, so the head stays incomplete.
    ASSERT_TRUE(sendText(fd, echo.fill("GET {root} HTTP/1.1\r\nHost: {host}\r\n")));
    const auto reply = readReply(fd);
    EXPECT_EQ(reply.status, 408);
    ::close(fd);
}

TEST(LoopbackServer, ListensOnTheLoopbackAddressOnly)
{
    EchoServer echo;
    const int port = echo.server.port();
    ASSERT_GT(port, 0);

    std::vector<std::string> elsewhere = { "127.0.0.2", "127.1.2.3" };
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) == 0) {
        for (auto* i = list; i != nullptr; i = i->ifa_next) {
            // Keeps the machine's own IPv4 addresses on real networks. An interface may come
            // without an address, so that is tested before its family is read.
            if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK))
                continue;
            char text[INET_ADDRSTRLEN];
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof(text));
            elsewhere.push_back(text);
        }
        ::freeifaddrs(list);
    }
    for (const auto& address : elsewhere) {
        SCOPED_TRACE(address);
        EXPECT_EQ(connectTo(address.c_str(), port), -1);
        // A refusal, not just a failure: the address was reached and nothing listens there.
        // connectTo keeps the errno of connect across its close.
        EXPECT_EQ(errno, ECONNREFUSED);
    }

    const int v6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // No socket means that the system has no IPv6, and there is nothing to check.
    if (v6 >= 0) {
        sockaddr_in6 a {};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(static_cast<uint16_t>(port));
        a.sin6_addr = in6addr_loopback;
        // Any error will do, since the system may know IPv6 without having a loopback address for
        // it.
        EXPECT_NE(::connect(v6, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        ::close(v6);
    }

    // Shows that the server was still listening, so the failures above come from the addresses and
    // not from a stopped server.
    const int fd = connectTo("127.0.0.1", port);
    ASSERT_GE(fd, 0);
    ::close(fd);
}

namespace {

// A message thread of our own: runs posted work in order until stopped.
class FakeMessageThread {
public:
    FakeMessageThread() : thread([this] { run(); }) {}
    ~FakeMessageThread()
    {
        // An empty function is the sign to stop. It queues behind earlier work, so that work still
        // runs before the thread is joined.
        post({});
        thread.join();
    }

    void post(std::function<void()> work)
    {
        std::lock_guard<std::mutex> guard(lock);
        queue.push_back(std::move(work));
        changed.notify_all();
    }

    // Runs fn on the message thread and waits for it.
    void runAndWait(std::function<void()> fn)
    {
        // The posted work refers to fn and done on this stack, which holds because the call does
        // not return before done is set. Called from the message thread itself it would wait for
        // ever.
        std::promise<void> done;
        post([&] { fn(); done.set_value(); });
        done.get_future().wait();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> guard(lock);
                // The condition covers work that was posted before the wait began as well as
                // wake-ups without cause.
                changed.wait(guard, [this] { return !queue.empty(); });
                work = std::move(queue.front());
                queue.erase(queue.begin());
            }
            if (!work)
                return;
            // Runs without the lock, so that other threads can post meanwhile and the work itself
            // may post more.
            work();
        }
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::function<void()>> queue;
    // Declared last: the thread starts in the constructor and uses the lock, the condition and the
    // queue at once, so they must already exist.
    std::thread thread;
};

} // namespace

TEST(MessageThreadGate, RunsWorkOnTheMessageThreadAndWaitsForIt)
{
    FakeMessageThread messageThread;
    MessageThreadGate gate([&](std::function<void()> f) { messageThread.post(std::move(f)); });
    std::thread::id ranOn;
    int value = 0;
    // The plain variables need no lock, because call returns only after the work has run.
    EXPECT_TRUE(gate.call([&] { ranOn = std::this_thread::get_id(); value = 42; }));
    EXPECT_EQ(value, 42);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    messageThread.runAndWait([&] { gate.close(); });
}

TEST(MessageThreadGate, ServerStopsWhileARequestWaitsForTheMessageThread)
{
    // The message thread is busy shutting the editor down: it closes the
    // gate and stops the server while a request waits for it. Nothing may
    // wait for the other, and the waiting work must never run afterwards.
    FakeMessageThread messageThread;
    // A promise can be set once, so this test allows a single post through the gate.
    std::promise<void> workPosted;
    MessageThreadGate gate([&](std::function<void()> f) {
        messageThread.post(std::move(f));
        workPosted.set_value();
    });
    std::atomic<bool> workRan { false };
    std::promise<void> requestArrived;
    LoopbackServer server([&](const Request&) {
        requestArrived.set_value();
        Response r;
        // The handler blocks here until the work has run or the gate is closed, and the status
        // tells which.
        r.status = gate.call([&] { workRan = true; }) ? 200 : 503;
        return r;
    });
    ASSERT_TRUE(server.start());

    std::promise<void> releaseShutdown;
    std::promise<void> shutdownStarted;
    // On a thread of its own, since runAndWait blocks until the shutdown is over and the test
    // still has to send the request.
    auto shutdownDone = std::async(std::launch::async, [&] {
        messageThread.runAndWait([&] {
            shutdownStarted.set_value();
            releaseShutdown.get_future().wait(); // the request is now waiting behind us
            // The gate goes first, to let the waiting handler return. Stopping the server first
            // could wait for a handler that waits for this very thread.
            gate.close();
            server.stop();
        });
    });

    shutdownStarted.get_future().wait(); // the message thread is busy from here on
    auto client = std::async(std::launch::async, [&] {
        return exchange(server.port(), "POST " + server.rootPath() + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port())
                                           + "\r\nOrigin: " + server.origin() + "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]");
    });
    // The waits fix the order: the message thread is held, the request reaches the handler, its
    // work is queued, and only then may the shutdown go on.
    requestArrived.get_future().wait();
    workPosted.get_future().wait(); // the request's work waits behind the shutdown
    releaseShutdown.set_value();

    // The limit turns a deadlock between shutdown and request into a failure here.
    ASSERT_EQ(shutdownDone.wait_for(std::chrono::milliseconds(kReadLimitMs)), std::future_status::ready);
    // Only waited for: the server is being stopped, so the client may or may not get a reply.
    client.wait();
    // Work runs in the order it was posted, so once this empty piece is done the request's work
    // has had its turn. Without it workRan could be read too early.
    messageThread.runAndWait([] {});
    EXPECT_FALSE(workRan);
    // A closed gate must refuse at once, without posting; another post would set workPosted a
    // second time and throw.
    EXPECT_FALSE(gate.call([] {}));
}
