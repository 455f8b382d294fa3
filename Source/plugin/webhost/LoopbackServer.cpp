#include "LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace webhost {

namespace {

// Written in hex, this makes a path segment of 64 characters.
constexpr std::size_t secretBytes = 32;
// Counts header lines apart from their size in bytes; one line more makes parseHead fail, and the
// client gets a 400.
constexpr std::size_t maxHeaderLines = 64;

using Clock = std::chrono::steady_clock;

// plain also uses this text as the body. The handler may choose a status not listed here, hence
// the default.
const char* reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 421: return "Misdirected Request";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Changes A to Z only, whatever the locale.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Waits until fd is readable; false on timeout, error or hang-up without data.
bool waitReadable(int fd, int timeoutMs)
{
    pollfd p { fd, POLLIN, 0 };
    for (;;) {
        const int r = ::poll(&p, 1, timeoutMs);
        // A hang-up or socket error also makes poll return above zero; the recv that follows tells
        // it from data.
        if (r > 0)
            return true;
        if (r == 0)
            return false;
        if (errno != EINTR)
            return false;
    }
}

// Reads what is there (at most `room` bytes): the count, 0 at the end of the
// stream or on an error, -1 when nothing came within the timeout.
long receiveSome(int fd, char* into, std::size_t room, int timeoutMs)
{
    // serve relies on the difference: -1 can earn a 408, while 0 closes the connection without an
    // answer.
    if (!waitReadable(fd, timeoutMs))
        return -1;
    for (;;) {
        const auto n = ::recv(fd, into, room, 0);
        if (n > 0)
            return static_cast<long>(n);
        if (n < 0 && errno == EINTR)
            continue;
        return 0;
    }
}

// Writes everything or fails; never raises SIGPIPE when the peer has gone.
bool sendAll(int fd, const char* data, std::size_t size, int flags = 0)
{
    // send may take only part of the data, so the loop moves on by what was taken. A size of zero
    // succeeds at once, which writeResponse uses for empty bodies.
    while (size > 0) {
        const auto n = ::send(fd, data, size, MSG_NOSIGNAL | flags);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // This includes the send timeout set in acceptLoop, so a client that stops reading
            // cannot hold the thread forever.
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeResponse(int fd, const Response& response, bool keepAlive)
{
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.empty())
        head += "Content-Type: " + response.contentType + "\r\n";
    // On a connection kept open, this length is the client's only way to tell where the body ends.
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "Content-Security-Policy: frame-ancestors 'none'\r\n"
            "Referrer-Policy: no-referrer\r\n";
    if (response.status == 405)
        head += "Allow: GET, POST\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // MSG_MORE lets the head wait for the body so that they can share a packet. With an empty body
    // nothing would follow, so the flag is left out.
    return sendAll(fd, head.data(), head.size(), response.body.empty() ? 0 : MSG_MORE)
        && sendAll(fd, response.body.data(), response.body.size());
}

Response plain(int status);

// Answers a request the server refuses and closes gently: stop sending, then
// read and drop what the client still sends for a short while, so that
// unread input does not turn the close into a reset that could destroy the
// answer before the client has read it.
void reject(int fd, int status)
{
    writeResponse(fd, plain(status), false);
    ::shutdown(fd, SHUT_WR);
    char sink[4096];
    std::size_t dropped = 0;
    // Draining ends at the end of the stream, after 100 ms without input, or once 256 KiB have
    // been dropped.
    while (dropped < 256 * 1024 && waitReadable(fd, 100)) {
        const auto n = ::recv(fd, sink, sizeof(sink), 0);
        if (n <= 0)
            break;
        dropped += static_cast<std::size_t>(n);
    }
}

Response plain(int status)
{
    Response r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = reasonPhrase(status);
    return r;
}

struct ParsedHead {
    std::string method;
    std::string target;
    bool http11 = true;
    // Repeated headers are all kept, so that single can notice them.
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case

    // The name must be given in lower case. duplicated is only ever set, not cleared, so one flag
    // can collect the result of several calls. With repeats the last value is returned.
    std::optional<std::string> single(const std::string& name, bool& duplicated) const
    {
        std::optional<std::string> found;
        for (const auto& [n, v] : headers) {
            if (n != name)
                continue;
            if (found)
                duplicated = true;
            found = v;
        }
        return found;
    }
};

// Takes the head without its closing blank line. An empty result means a malformed request, which
// serve answers with 400.
std::optional<ParsedHead> parseHead(const std::string& head)
{
    ParsedHead parsed;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < head.size()) {
        // The last line has no line break of its own, because serve cuts the head off before it.
        auto lineEnd = head.find("\r\n", lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = head.size();
        const auto line = head.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (first) {
            first = false;
            const auto a = line.find(' ');
            // "GET /x HTTP/1.1" gives a = 3 and b = 6, so the target is the two characters from 4.
            // Without a first space b is npos too, and one test covers both; a third space is
            // refused.
            const auto b = a == std::string::npos ? a : line.find(' ', a + 1);
            if (b == std::string::npos || line.find(' ', b + 1) != std::string::npos)
                return std::nullopt;
            parsed.method = line.substr(0, a);
            parsed.target = line.substr(a + 1, b - a - 1);
            const auto version = line.substr(b + 1);
            if (version != "HTTP/1.1" && version != "HTTP/1.0")
                return std::nullopt;
            parsed.http11 = version == "HTTP/1.1";
            continue;
        }
        if (line.empty())
            continue;
        if (line[0] == ' ' || line[0] == '\t') // folded lines are not accepted
            return std::nullopt;
        const auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return std::nullopt;
        auto name = line.substr(0, colon);
        // Refuses "Host : x", where the blank before the colon would otherwise become part of the
        // name.
        if (name.find_first_of(" \t") != std::string::npos)
            return std::nullopt;
        if (parsed.headers.size() >= maxHeaderLines)
            return std::nullopt;
        parsed.headers.emplace_back(lowerCase(name), trimmed(line.substr(colon + 1)));
    }
    // secretMatches relies on this: it takes one from the target's size and skips its first
    // character.
    if (parsed.method.empty() || parsed.target.empty() || parsed.target[0] != '/')
        return std::nullopt;
    return parsed;
}

// Parameters are ignored, so "application/json; charset=utf-8" passes.
bool isJsonContentType(const std::string& value)
{
    const auto mediaType = lowerCase(trimmed(value.substr(0, value.find(';'))));
    return mediaType == "application/json";
}

} // namespace

// Returns two hex digits per byte, or an empty string when the system gives no random bytes; start
// then fails.
std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> raw(bytes);
    std::size_t filled = 0;
    while (filled < bytes) {
        // getrandom may return fewer bytes than asked for, or be interrupted by a signal.
        const auto n = ::getrandom(raw.data() + filled, bytes - filled, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return {};
        }
        filled += static_cast<std::size_t>(n);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes * 2);
    for (auto b : raw) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    std::fill(raw.begin(), raw.end(), 0);
    return hex;
}

// Differences are gathered with OR over the whole secret, so the number of steps does not depend
// on where the first mismatch stands. Unequal lengths set a bit beforehand, so a matching prefix
// is not enough.
bool constantTimeEquals(const std::string& secret, const std::string& candidate)
{
    unsigned difference = secret.size() == candidate.size() ? 0u : 1u;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        const unsigned char c = i < candidate.size() ? static_cast<unsigned char>(candidate[i]) : 0;
        difference |= static_cast<unsigned>(c ^ static_cast<unsigned char>(secret[i]));
    }
    return difference == 0;
}

// The accept thread creates and reaps these. The connection's own thread closes fd under
// connectionsLock and sets it to -1, so that stop does not touch a closed descriptor.
struct LoopbackServer::Connection {
    int fd = -1;
    std::thread thread;
    // Atomic because reapFinished reads it without the lock.
    std::atomic<bool> finished { false };
};

LoopbackServer::LoopbackServer(Handler h, Limits l)
    : handler(std::move(h)), limits(l)
{
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

// Each successful start after a stop makes a new secret and asks for a port again, so earlier URLs
// no longer hold. A call while running changes nothing.
bool LoopbackServer::start()
{
    if (running)
        return true;

    secret = randomHex(secretBytes);
    if (secret.empty())
        return false;

    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0)
        return false;

    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one. pipe2 comes
    // last in the chain, so on failure only the listening socket needs closing.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listenFd, 32) != 0
        || ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(listenFd);
        listenFd = -1;
        return false;
    }
    boundPort = ntohs(address.sin_port);
    // Must be set before the thread starts, since acceptLoop ends as soon as it sees false.
    running = true;
    acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void LoopbackServer::stop()
{
    // Makes a second call, or a call without a successful start, do nothing.
    if (!acceptThread.joinable())
        return;
    running = false;
    const char wake = 1;
    // acceptLoop waits in poll without a timeout; this byte wakes it to see that running is false.
    [[maybe_unused]] auto ignored = ::write(wakePipe[1], &wake, 1);
    acceptThread.join();

    {
        // The lock keeps a connection thread from closing its descriptor between the test and the
        // shutdown. The shutdown wakes threads that wait for input.
        std::lock_guard<std::mutex> lock(connectionsLock);
        for (auto& c : connections)
            if (c->fd >= 0)
                ::shutdown(c->fd, SHUT_RDWR);
    }
    // No lock here: each ending thread takes connectionsLock to close its descriptor, so joining
    // with it held would deadlock. The accept thread has gone, so nothing else changes the list.
    for (auto& c : connections)
        if (c->thread.joinable())
            c->thread.join();
    connections.clear();

    ::close(listenFd);
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    listenFd = wakePipe[0] = wakePipe[1] = -1;
}

// Has no trailing slash, as in the Origin header a browser sends; serve compares the two exactly.
std::string LoopbackServer::origin() const
{
    return "http://127.0.0.1:" + std::to_string(boundPort);
}

std::string LoopbackServer::rootPath() const
{
    return "/" + secret + "/";
}

std::string LoopbackServer::rootUrl() const
{
    return origin() + rootPath();
}

// Runs on the accept thread, the only one that changes the list while the server runs. finished is
// set in a thread's last step, so the join is short.
void LoopbackServer::reapFinished()
{
    for (auto it = connections.begin(); it != connections.end();) {
        if ((*it)->finished) {
            (*it)->thread.join();
            std::lock_guard<std::mutex> lock(connectionsLock);
            it = connections.erase(it);
        } else {
            ++it;
        }
    }
}

void LoopbackServer::acceptLoop()
{
    pollfd fds[2] = { { listenFd, POLLIN, 0 }, { wakePipe[0], POLLIN, 0 } };
    while (running) {
        const int r = ::poll(fds, 2, -1);
        if (r < 0 && errno != EINTR)
            break;
        // The wake pipe is looked at before the listening socket, so no new connection is taken
        // once stop has been called.
        if (!running || (fds[1].revents & POLLIN))
            break;
        if (!(fds[0].revents & POLLIN))
            continue;

        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;

        // Splits milliseconds into seconds and microseconds: 2500 becomes 2 and 500000.
        timeval timeout { limits.ioTimeoutMs / 1000, (limits.ioTimeoutMs % 1000) * 1000 };
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

        // Reaping first keeps ended connections from counting towards the limit.
        reapFinished();
        if (static_cast<int>(connections.size()) >= limits.maxConnections) {
            // Uses writeResponse rather than reject, whose draining would hold up the accept
            // thread and with it other new clients.
            writeResponse(fd, plain(503), false);
            ::close(fd);
            continue;
        }

        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        // The pointer stays valid when the list grows, because the list holds unique_ptrs and the
        // Connection itself does not move.
        auto* raw = connection.get();
        {
            std::lock_guard<std::mutex> lock(connectionsLock);
            connections.push_back(std::move(connection));
        }
        raw->thread = std::thread([this, raw] {
            serve(*raw);
            // Closing and setting -1 happen under one lock; otherwise stop could shut down a
            // descriptor number the system had already given to something else.
            std::lock_guard<std::mutex> lock(connectionsLock);
            ::close(raw->fd);
            raw->fd = -1;
            raw->finished = true;
        });
    }
}

bool LoopbackServer::hostMatches(const std::string& host) const
{
    return host == "127.0.0.1:" + std::to_string(boundPort);
}

bool LoopbackServer::secretMatches(const std::string& target) const
{
    // The target must be "/<secret>" followed by "/" or nothing more; the
    // characters that stand where the secret should are compared in full.
    const std::string candidate = target.substr(1, std::min(target.size() - 1, secret.size()));
    const bool matches = constantTimeEquals(secret, candidate);
    const std::size_t after = 1 + secret.size();
    // With a secret of 64 characters, after is 65. A match means the target has at least that many
    // characters, so target[after] is read only when it exists. "/<secret>?x" is refused.
    return matches && (target.size() == after || target[after] == '/');
}

// Handles the requests of one connection in turn. pending carries bytes that arrived beyond the
// current request over to the next one. Every return ends the connection, as the calling thread
// then closes the descriptor.
void LoopbackServer::serve(Connection& connection)
{
    const int fd = connection.fd;
    std::string pending;
    std::vector<char> chunk(16 * 1024);

    while (running) {
        // Head: read until the blank line, within the size bound and, once the
        // first byte has come, within the I/O timeout.
        std::size_t headEnd = pending.find("\r\n\r\n");
        // One deadline covers head and body together. Bytes left over from the previous request
        // count as a start; otherwise it is set anew at the first byte.
        auto deadline = Clock::now() + std::chrono::milliseconds(limits.ioTimeoutMs);
        bool started = !pending.empty();
        while (headEnd == std::string::npos) {
            if (pending.size() > limits.maxHeaderBytes) {
                reject(fd, 431);
                return;
            }
            // Between requests the client may stay silent for the idle time; once a request has
            // begun, only the time left counts.
            int wait = limits.idleTimeoutMs;
            if (started) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
                if (left <= 0) {
                    reject(fd, 408);
                    return;
                }
                wait = static_cast<int>(left);
            }
            const auto n = receiveSome(fd, chunk.data(), chunk.size(), wait);
            // A connection that was merely idle is closed without an answer.
            if (n < 0 && running && started)
                reject(fd, 408);
            if (n <= 0 || !running)
                return;
            if (!started)
                deadline = Clock::now() + std::chrono::milliseconds(limits.ioTimeoutMs);
            started = true;
            pending.append(chunk.data(), static_cast<std::size_t>(n));
            headEnd = pending.find("\r\n\r\n");
        }
        // The check in the loop sees only unfinished heads; this one also catches a long head that
        // arrived complete in one read.
        if (headEnd + 4 > limits.maxHeaderBytes) {
            reject(fd, 431);
            return;
        }

        const auto parsed = parseHead(pending.substr(0, headEnd));
        // Removes the blank line too, so the body starts at the front of pending.
        pending.erase(0, headEnd + 4);
        if (!parsed) {
            reject(fd, 400);
            return;
        }

        bool duplicated = false;
        const auto host = parsed->single("host", duplicated);
        const auto lengthText = parsed->single("content-length", duplicated);
        const auto origin = parsed->single("origin", duplicated);
        const auto contentType = parsed->single("content-type", duplicated);
        const auto connectionHeader = parsed->single("connection", duplicated);
        // Transfer-Encoding has its own flag because its mere presence leads to 501, repeated or
        // not.
        bool unusedDuplicate = false;
        const bool chunked = parsed->single("transfer-encoding", unusedDuplicate).has_value();
        if (duplicated) {
            reject(fd, 400);
            return;
        }
        if (!host || !hostMatches(*host)) {
            reject(fd, 421);
            return;
        }
        // Comes before the method, length and origin checks, so a client without the secret gets
        // 404 whichever method it uses.
        if (!secretMatches(parsed->target)) {
            reject(fd, 404);
            return;
        }
        if (parsed->method != "GET" && parsed->method != "POST") {
            reject(fd, 405);
            return;
        }
        if (chunked) {
            reject(fd, 501);
            return;
        }

        std::size_t bodyLength = 0;
        if (lengthText) {
            // Twelve digits give at most 999999999999, so stoull cannot overflow, and the digit
            // test keeps it from throwing.
            if (lengthText->empty() || lengthText->size() > 12
                || lengthText->find_first_not_of("0123456789") != std::string::npos) {
                reject(fd, 400);
                return;
            }
            bodyLength = static_cast<std::size_t>(std::stoull(*lengthText));
        }
        // Checked before the body is read, so an oversized one is not collected in memory.
        if (bodyLength > limits.maxBodyBytes) {
            reject(fd, 413);
            return;
        }

        if (parsed->method == "POST") {
            // Browsers add an Origin header to a POST, so a page from another origin gets 403
            // here, as does a client that sends none.
            if (!origin || *origin != this->origin()) {
                reject(fd, 403);
                return;
            }
            if (!contentType || !isJsonContentType(*contentType)) {
                reject(fd, 415);
                return;
            }
        } else if (bodyLength > 0) {
            reject(fd, 400);
            return;
        }

        // Part or all of the body may have arrived with the head; only the rest is read.
        while (pending.size() < bodyLength) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                reject(fd, 408);
                return;
            }
            const auto want = std::min(chunk.size(), bodyLength - pending.size());
            const auto n = receiveSome(fd, chunk.data(), want, static_cast<int>(left));
            if (n < 0 && running)
                reject(fd, 408);
            if (n <= 0 || !running)
                return;
            pending.append(chunk.data(), static_cast<std::size_t>(n));
        }

        Request request;
        request.method = parsed->method;
        // What follows the secret is either empty or begins with '/', and a query stays in it:
        // "/<secret>/a?b" gives "/a?b".
        request.path = parsed->target.substr(1 + secret.size());
        request.body = pending.substr(0, bodyLength);
        pending.erase(0, bodyLength);

        Response response;
        try {
            response = handler(request);
        } catch (...) {
            // An exception that left the thread's function would end the whole process.
            response = plain(500);
        }

        const auto wanted = lowerCase(connectionHeader.value_or(""));
        // HTTP/1.1 stays open unless the client says close; HTTP/1.0 closes unless it asks for
        // keep-alive. Once stop has begun, the answer announces the close.
        const bool keepAlive = running && (parsed->http11 ? wanted != "close" : wanted == "keep-alive");
        if (!writeResponse(fd, response, keepAlive) || !keepAlive)
            return;
    }
}

} // namespace webhost
