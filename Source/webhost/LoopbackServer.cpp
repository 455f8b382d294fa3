#include "webhost/LoopbackServer.h"

#include "webhost/WebSocket.h"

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
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace webhost {

namespace {

// As hexadecimal text this gives a secret of 64 characters, so rootPath is 66 characters long with
// its two slashes.
constexpr std::size_t secretBytes = 32;
// The request line is not counted; a 65th header makes parseHead fail and serve answer 400.
constexpr std::size_t maxHeaderLines = 64;

// The stack of every connection thread. A thread started the ordinary way
// gets the process's default size, which the host program decides (its
// stack limit, or a default it set for new threads), so a handler could run
// out of stack in one host and not in another. What a handler needs is
// bounded: JSON bodies are refused before parsing when they nest deeper than
// the limit.
constexpr std::size_t connectionStackBytes = 1024 * 1024;

using Clock = std::chrono::steady_clock;

// The phrase is also the body of the answers made by plain; a status outside the table gets the
// neutral word.
const char* reasonPhrase(int status)
{
    switch (status) {
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 421: return "Misdirected Request";
    case 426: return "Upgrade Required";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Shifts only A to Z, so the result does not depend on the locale the host process has set, and
// bytes of 0x80 and above pass unchanged.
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
        // poll reports POLLHUP and POLLERR unasked, and they count as readable here; the recv that
        // follows returns at once and tells the cases apart.
        const int r = ::poll(&p, 1, timeoutMs);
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
    // The separate value for a timeout lets serve answer 408 to a slow request but end quietly
    // when the client has closed.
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
    // send may take only part of the data, so the loop moves on by what was taken. A size of 0
    // succeeds without a call, which writeResponse uses for empty bodies.
    while (size > 0) {
        const auto n = ::send(fd, data, size, MSG_NOSIGNAL | flags);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Also reached when the send timeout set in acceptLoop runs out, so a client that
            // reads nothing does not hold the thread for good.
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
    // Written even for an empty body, since on a kept connection the length is what tells the
    // client where the answer ends.
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "Content-Security-Policy: frame-ancestors 'none'\r\n"
            "Referrer-Policy: no-referrer\r\n";
    if (response.status == 405)
        head += "Allow: GET, POST\r\n";
    if (response.status == 426)
        head += "Sec-WebSocket-Version: 13\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // MSG_MORE lets the kernel put head and body into one segment. Without a body the flag must be
    // left out, or the head would be held back waiting for more data.
    return sendAll(fd, head.data(), head.size(), response.body.empty() ? 0 : MSG_MORE)
        && sendAll(fd, response.body.data(), response.body.size());
}

Response plain(int status);

// Closes gently: stop sending, then read and drop what the client still
// sends for a short while, so that unread input does not turn the close into
// a reset that could destroy the last answer before the client has read it.
void lingerClose(int fd)
{
    ::shutdown(fd, SHUT_WR);
    char sink[4096];
    std::size_t dropped = 0;
    // Ends after 100 ms of silence, at the end of the stream or after 256 KiB, which is 64 full
    // reads of the buffer.
    while (dropped < 256 * 1024 && waitReadable(fd, 100)) {
        const auto n = ::recv(fd, sink, sizeof(sink), 0);
        if (n <= 0)
            break;
        dropped += static_cast<std::size_t>(n);
    }
}

// Used where serve gives up on a request. Its body may still be unread, so the next request could
// not be located and the connection cannot be kept; the caller must return afterwards, and the
// connection's thread closes fd.
void reject(int fd, int status)
{
    writeResponse(fd, plain(status), false);
    lingerClose(fd);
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
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case

    // name must be in lower case. duplicated is only ever set, not cleared, so serve can pass one
    // flag through many lookups and test it once. When a header is repeated, the last value is
    // returned.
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

// A request target holds only the visible characters of US-ASCII (browsers
// send everything else percent-encoded).
bool isCleanTarget(const std::string& target)
{
    // The unsigned parameter matters: as signed char, bytes of 0x80 and above would be negative.
    // An empty target passes, so parseHead tests for that itself.
    return std::all_of(target.begin(), target.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

// A header line holds no control byte but the horizontal tab.
bool isCleanHeaderLine(const std::string& line)
{
    // A lone CR or LF, which splitting at CRLF leaves inside a line, is refused here too; bytes of
    // 0x80 and above are let through.
    return std::none_of(line.begin(), line.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
}

// token must be in lower case. For "keep-alive, Upgrade" the pieces are "keep-alive" and "
// Upgrade"; the second, trimmed and lowered, matches "upgrade".
bool hasToken(const std::string& list, const std::string& token)
{
    std::size_t start = 0;
    while (start <= list.size()) {
        auto end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        if (lowerCase(trimmed(list.substr(start, end - start))) == token)
            return true;
        // For the last piece end equals the list's size, so start moves past it and the loop ends.
        start = end + 1;
    }
    return false;
}

// A thread with a stack of the given size.
class SizedThread {
public:
    // std::thread offers no way to set the stack size, hence the direct use of pthreads. A started
    // thread must be joined before start is called again, because id would be overwritten.
    bool start(std::size_t stackBytes, std::function<void()> body)
    {
        pthread_attr_t attributes;
        if (::pthread_attr_init(&attributes) != 0)
            return false;
        // The function lives on the heap because start can return before the new thread has run.
        // On success entry owns and frees it; on failure it is freed here.
        auto* work = new std::function<void()>(std::move(body));
        const bool ok = ::pthread_attr_setstacksize(&attributes, stackBytes) == 0
            && ::pthread_create(&id, &attributes, &SizedThread::entry, work) == 0;
        ::pthread_attr_destroy(&attributes);
        if (!ok)
            delete work;
        started = ok;
        return ok;
    }

    bool joinable() const { return started; }

    // Does nothing for a thread that never started or was already joined. There is no destructor
    // that joins, so the owner must do so: reapFinished and stop do.
    void join()
    {
        if (started)
            ::pthread_join(id, nullptr);
        started = false;
    }

private:
    static void* entry(void* argument)
    {
        std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(argument));
        (*work)();
        return nullptr;
    }

    pthread_t id {};
    bool started = false;
};

// Ticks of a steady clock have no fixed origin; they serve only to compare one moment with
// another.
std::int64_t nowTicks()
{
    return Clock::now().time_since_epoch().count();
}

// Takes the head without its closing blank line. An empty result makes serve answer 400, so the
// checks here decide which requests are readable at all.
std::optional<ParsedHead> parseHead(const std::string& head)
{
    ParsedHead parsed;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < head.size()) {
        auto lineEnd = head.find("\r\n", lineStart);
        // The last line has no CRLF, because serve cuts the head in front of it.
        if (lineEnd == std::string::npos)
            lineEnd = head.size();
        const auto line = head.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (!isCleanHeaderLine(line))
            return std::nullopt;
        if (first) {
            first = false;
            const auto a = line.find(' ');
            // For "GET /x HTTP/1.1" a is 3 and b is 6, which gives the target "/x". When there is
            // no first space, b takes over npos, since npos + 1 would wrap to 0 and search from
            // the start.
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
        // A space before the colon, as in "Host : x", makes the whole head invalid rather than
        // giving a differently named header.
        if (name.find_first_of(" \t") != std::string::npos)
            return std::nullopt;
        if (parsed.headers.size() >= maxHeaderLines)
            return std::nullopt;
        parsed.headers.emplace_back(lowerCase(name), trimmed(line.substr(colon + 1)));
    }
    // The leading slash rules out absolute URLs and "*", and secretMatches relies on the target
    // not being empty.
    if (parsed.method.empty() || parsed.target.empty() || parsed.target[0] != '/' || !isCleanTarget(parsed.target))
        return std::nullopt;
    return parsed;
}

bool isJsonContentType(const std::string& value)
{
    // Parameters are cut off first, so "application/json; charset=utf-8" is accepted; without a
    // semicolon the whole value is used.
    const auto mediaType = lowerCase(trimmed(value.substr(0, value.find(';'))));
    return mediaType == "application/json";
}

} // namespace

// An empty result means that the system gave no random bytes, and start then fails. getrandom may
// return fewer bytes than asked, hence the loop.
std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> raw(bytes);
    std::size_t filled = 0;
    while (filled < bytes) {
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
        // The high half goes first: 0x3f becomes "3f".
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    std::fill(raw.begin(), raw.end(), 0);
    return hex;
}

// Goes through the whole secret and collects differences instead of stopping at the first, so the
// time taken does not show how many leading characters were right. A length difference is recorded
// at the start, so the zeros standing in for missing characters cannot produce a match.
bool constantTimeEquals(const std::string& secret, const std::string& candidate)
{
    unsigned difference = secret.size() == candidate.size() ? 0u : 1u;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        const unsigned char c = i < candidate.size() ? static_cast<unsigned char>(candidate[i]) : 0;
        difference |= static_cast<unsigned>(c ^ static_cast<unsigned char>(secret[i]));
    }
    return difference == 0;
}

// Counts brackets outside strings without recursion, so it needs no more stack for deep input.
// With maxDepth 2, "[[1]]" passes and "[[[1]]]" fails at the third bracket. It does not check that
// the text is valid JSON.
bool jsonNestingWithin(std::string_view json, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

//==============================================================================
struct Channel::State {
    // Borrowed from the Connection, whose thread closes it; the channel closes only wakeFd.
    int fd = -1;
    // An eventfd that receive polls beside the socket, so that other threads can interrupt its
    // wait.
    int wakeFd = -1;
    // Used without the lock, so receive must be called from one thread only.
    websocket::FrameReader reader;
    // Guards outgoing, closeCode and closed.
    std::mutex lock;
    std::deque<std::string> outgoing; // frames
    int closeCode = 0;                // a close asked for and not yet sent
    // Stays true once set; from then on send and close leave the socket alone, even if the handler
    // kept the channel longer than the connection.
    bool closed = false;
    std::vector<char> chunk = std::vector<char>(16 * 1024); // the connection thread's read buffer

    State(int socket, std::size_t maxMessageBytes) : fd(socket), reader(maxMessageBytes) {}

    void wake() const
    {
        // An eventfd takes eight-byte writes and adds them up, so several wakes before one read
        // merge into a single one.
        const std::uint64_t one = 1;
        [[maybe_unused]] auto ignored = ::write(wakeFd, &one, sizeof(one));
    }
};

Channel::Channel(int fd, std::size_t maxMessageBytes, std::string alreadyRead)
    : state(std::make_unique<State>(fd, maxMessageBytes))
{
    state->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without a wake descriptor a queued frame could wait unnoticed, so the channel begins closed
    // and receive returns nothing at once.
    if (state->wakeFd < 0)
        state->closed = true;
    // Frames may arrive in the same read as the upgrade request; they must go in before any bytes
    // received later.
    state->reader.feed(alreadyRead.data(), alreadyRead.size());
}

Channel::~Channel()
{
    if (state->wakeFd >= 0)
        ::close(state->wakeFd);
}

// Only queues the frame; the thread in receive or end writes it, so true does not mean delivered.
// Once a close has been asked for nothing more is taken, which keeps the close frame last.
bool Channel::send(std::string text)
{
    auto frame = websocket::serverFrame(websocket::Opcode::text, text);
    std::lock_guard<std::mutex> guard(state->lock);
    if (state->closed || state->closeCode != 0)
        return false;
    state->outgoing.push_back(std::move(frame));
    state->wake();
    return true;
}

// The first code wins. It must not be 0, which stands for no close asked. The frame itself goes
// out with the next flush.
void Channel::close(int code)
{
    std::lock_guard<std::mutex> guard(state->lock);
    if (state->closed || state->closeCode != 0)
        return;
    state->closeCode = code;
    state->wake();
}

bool Channel::isOpen() const
{
    std::lock_guard<std::mutex> guard(state->lock);
    return !state->closed && state->closeCode == 0;
}

// closed is set under the lock before anything is sent, so only one call gets through. Frames
// still queued are dropped, and code 0 skips the close frame for a socket that has already failed.
void Channel::finish(int code)
{
    {
        std::lock_guard<std::mutex> guard(state->lock);
        if (state->closed)
            return;
        state->closed = true;
        state->outgoing.clear();
    }
    if (code != 0) {
        const auto frame = websocket::closeFrame(code);
        sendAll(state->fd, frame.data(), frame.size());
    }
}

// Takes the whole queue in one swap and sends without the lock, so a slow client does not block
// threads calling send. It must run on the connection's thread, because two writers could mix
// their frames.
bool Channel::flush()
{
    std::deque<std::string> frames;
    int closeCode = 0;
    {
        std::lock_guard<std::mutex> guard(state->lock);
        if (state->closed)
            return false;
        frames.swap(state->outgoing);
        // Read in the same locked step as the queue, so that every frame accepted before the close
        // is sent ahead of it.
        closeCode = state->closeCode;
    }
    for (const auto& frame : frames) {
        if (!sendAll(state->fd, frame.data(), frame.size())) {
            finish(0);
            return false;
        }
    }
    if (closeCode != 0) {
        finish(closeCode);
        return false;
    }
    return true;
}

// If a close is already pending, its code is kept and flush sends that one. Afterwards the channel
// is closed in every case.
void Channel::end()
{
    close(websocket::normalClosure);
    flush();
}

// Each round sends what is queued, then takes an event already buffered, and only then waits.
// Pings are answered on the way; the result is empty once the channel has ended, for whatever
// reason.
std::optional<std::string> Channel::receive()
{
    using Kind = websocket::FrameReader::Event::Kind;
    auto& chunk = state->chunk;
    for (;;) {
        // A frame queued after this flush has raised wakeFd, so the poll below returns at once and
        // the frame is not left waiting.
        if (!flush())
            return std::nullopt;

        // One read can bring several frames, and poll would not report those already taken from
        // the socket.
        auto event = state->reader.next();
        switch (event.kind) {
        case Kind::text:
            return std::move(event.data);
        case Kind::ping: {
            const auto pong = websocket::serverFrame(websocket::Opcode::pong, event.data);
            if (!sendAll(state->fd, pong.data(), pong.size())) {
                finish(0);
                return std::nullopt;
            }
            continue;
        }
        case Kind::pong:
            continue;
        case Kind::close:
            // 1005 means that the client's close frame had no code; the protocol forbids sending
            // it, so a normal closure is answered. Other codes are sent back as they came.
            finish(event.code == 1005 ? websocket::normalClosure : event.code);
            return std::nullopt;
        case Kind::fail:
            finish(event.code);
            return std::nullopt;
        case Kind::none:
            break;
        }

        pollfd fds[2] = { { state->fd, POLLIN, 0 }, { state->wakeFd, POLLIN, 0 } };
        // Waits without a time limit; stop ends it by shutting the socket down.
        const int r = ::poll(fds, 2, -1);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            finish(0);
            return std::nullopt;
        }
        if (fds[1].revents & POLLIN) {
            std::uint64_t count = 0;
            // Sets the counter back to zero; otherwise every later poll would return immediately.
            [[maybe_unused]] auto ignored = ::read(state->wakeFd, &count, sizeof(count));
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const auto n = ::recv(state->fd, chunk.data(), chunk.size(), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                finish(0);
                return std::nullopt;
            }
            state->reader.feed(chunk.data(), static_cast<std::size_t>(n));
        }
    }
}

//==============================================================================
struct LoopbackServer::Connection {
    // Becomes -1 under the lock when closed, so that no other thread shuts down a number the
    // system has since given to a new socket.
    int fd = -1;
    SizedThread thread;
    // Set as the thread's last step; reapFinished then joins it and removes the connection.
    std::atomic<bool> finished { false };
    // When bytes of a request head last came or an answer was last finished; evictIdle picks the
    // smallest.
    std::atomic<std::int64_t> lastHeard { 0 };
    // Guarded by the server's connectionsLock:
    bool busy = false;    // answering a request, or holding a channel
    bool evicted = false; // cut to make room; its thread is ending
};

LoopbackServer::LoopbackServer(Handler h, Limits l)
    : handler(std::move(h)), limits(l)
{
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

// path is compared with what follows the secret in the target, so it must begin with a slash.
void LoopbackServer::setChannelHandler(std::string path, ChannelHandler h)
{
    channelPath = std::move(path);
    channelHandler = std::move(h);
}

bool LoopbackServer::start()
{
    if (running)
        return true;

    // Drawn anew at each start, so URLs from an earlier run no longer match.
    secret = randomHex(secretBytes);
    if (secret.empty())
        return false;

    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0)
        return false;

    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads the choice back.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // The first failure skips the rest. pipe2 comes last, so only the listening socket needs
    // closing on failure.
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listenFd, 32) != 0
        || ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(listenFd);
        listenFd = -1;
        return false;
    }
    boundPort = ntohs(address.sin_port);
    // Must be set before the thread starts, since acceptLoop leaves as soon as it reads false.
    running = true;
    acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

// Can be called repeatedly. It must not be called from a handler, because it joins the thread that
// handler runs on.
void LoopbackServer::stop()
{
    if (!acceptThread.joinable())
        return;
    running = false;
    const char wake = 1;
    [[maybe_unused]] auto ignored = ::write(wakePipe[1], &wake, 1);
    // After this join nobody adds or removes connections, so the list can be walked below without
    // the lock.
    acceptThread.join();

    {
        // Shutting down wakes threads blocked in poll or recv but leaves the descriptors for them
        // to close. The lock has to be released before the joins, because each connection thread
        // takes it on its way out.
        std::lock_guard<std::mutex> lock(connectionsLock);
        for (auto& c : connections)
            if (c->fd >= 0)
                ::shutdown(c->fd, SHUT_RDWR);
    }
    for (auto& c : connections)
        if (c->thread.joinable())
            c->thread.join();
    connections.clear();

    ::close(listenFd);
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    listenFd = wakePipe[0] = wakePipe[1] = -1;
}

// Has the exact form of a browser's Origin header, and serve compares the two as text. The port is
// known only after start.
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

// Only shuts the socket down and does not wait; the connection's own thread notices and ends.
// False means that no connection could be given up.
bool LoopbackServer::evictIdle()
{
    // The connection that has waited longest without a request in progress.
    std::lock_guard<std::mutex> lock(connectionsLock);
    Connection* oldest = nullptr;
    for (auto& c : connections) {
        if (c->busy || c->evicted || c->finished || c->fd < 0)
            continue;
        if (oldest == nullptr || c->lastHeard.load() < oldest->lastHeard.load())
            oldest = c.get();
    }
    if (oldest == nullptr)
        return false;
    // Set under the same lock as busy, so either serve claims the connection first and it is
    // passed over here, or serve finds it evicted and drops the request.
    oldest->evicted = true;
    ::shutdown(oldest->fd, SHUT_RDWR);
    return true;
}

// Runs only on the accept thread, which alone changes the list while the server runs. The join
// must stay outside the lock, since the ending thread may still hold it.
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
        // The pipe lets stop end a poll that would otherwise last until the next client.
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
        // Turns off the delay that collects small writes, so short answers and frames leave at
        // once.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

        reapFinished();
        int open = 0;
        {
            // Evicted connections no longer count, even if their threads are still ending, so one
            // eviction makes room straight away.
            std::lock_guard<std::mutex> lock(connectionsLock);
            for (auto& c : connections)
                if (!c->evicted && !c->finished)
                    ++open;
        }
        // At the limit an idle connection gives way to the new one; only when none is idle is the
        // newcomer turned away.
        if (open >= limits.maxConnections && !evictIdle()) {
            writeResponse(fd, plain(503), false);
            ::close(fd);
            continue;
        }

        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->lastHeard = nowTicks();
        // Stays valid for the thread: the list holds the pointer that owns the object, and the
        // entry is erased only after finished is set and the thread joined.
        auto* raw = connection.get();
        {
            std::lock_guard<std::mutex> lock(connectionsLock);
            connections.push_back(std::move(connection));
        }
        const bool started = raw->thread.start(connectionStackBytes, [this, raw] {
            serve(*raw);
            std::lock_guard<std::mutex> lock(connectionsLock);
            ::close(raw->fd);
            raw->fd = -1;
            raw->finished = true;
        });
        if (!started) {
            writeResponse(fd, plain(503), false);
            std::lock_guard<std::mutex> lock(connectionsLock);
            ::close(raw->fd);
            raw->fd = -1;
            // Lets the next reapFinished remove the entry; joining a thread that never started
            // does nothing.
            raw->finished = true;
        }
    }
}

bool LoopbackServer::hostMatches(const std::string& host) const
{
    // An exact comparison, so "localhost" with the right port is refused as well.
    return host == "127.0.0.1:" + std::to_string(boundPort);
}

bool LoopbackServer::secretMatches(const std::string& target) const
{
    // The target must be "/<secret>" followed by "/" or nothing more; the
    // characters that stand where the secret should are compared in full.
    const std::string candidate = target.substr(1, std::min(target.size() - 1, secret.size()));
    const bool matches = constantTimeEquals(secret, candidate);
    const std::size_t after = 1 + secret.size();
    // With the secret "abc", after is 4: "/abc" and "/abc/x" match, "/abcd" does not. A match
    // means that the target has at least after characters, so the index is in range.
    return matches && (target.size() == after || target[after] == '/');
}

// Answers requests one after another until a return, after which the calling thread closes the
// socket. Bytes read beyond one request stay in pending and begin the next.
void LoopbackServer::serve(Connection& connection)
{
    const int fd = connection.fd;
    std::string pending;
    std::vector<char> chunk(16 * 1024);

    while (running) {
        // Head: read until the blank line, within the size bound and, once the
        // first byte has come, within the I/O timeout.
        std::size_t headEnd = pending.find("\r\n\r\n");
        // Counts for a request whose first bytes are already in pending; otherwise it is set again
        // when the first byte arrives.
        auto deadline = Clock::now() + std::chrono::milliseconds(limits.ioTimeoutMs);
        bool started = !pending.empty();
        while (headEnd == std::string::npos) {
            if (pending.size() > limits.maxHeaderBytes) {
                reject(fd, 431);
                return;
            }
            // Between requests the longer-term idle limit applies; after the first byte, what is
            // left until the deadline.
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
            // A 408 goes out only for a request that has begun; an idle connection just ends.
            if (n < 0 && running && started)
                reject(fd, 408);
            if (n <= 0 || !running)
                return;
            if (!started)
                deadline = Clock::now() + std::chrono::milliseconds(limits.ioTimeoutMs);
            started = true;
            connection.lastHeard = nowTicks();
            pending.append(chunk.data(), static_cast<std::size_t>(n));
            headEnd = pending.find("\r\n\r\n");
        }
        // The last read can bring the blank line and pass the bound together, so the size is
        // tested once more, counting the four closing bytes.
        if (headEnd + 4 > limits.maxHeaderBytes) {
            reject(fd, 431);
            return;
        }

        {
            // From here on the request is in progress and keeps its slot.
            std::lock_guard<std::mutex> lock(connectionsLock);
            if (connection.evicted)
                return;
            connection.busy = true;
        }

        const auto parsed = parseHead(pending.substr(0, headEnd));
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
        const auto upgrade = parsed->single("upgrade", duplicated);
        const auto webSocketKey = parsed->single("sec-websocket-key", duplicated);
        const auto webSocketVersion = parsed->single("sec-websocket-version", duplicated);
        // Transfer-Encoding has its own flag because one occurrence is enough for the 501 below,
        // repeated or not.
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

        if (upgrade) {
            const auto path = parsed->target.substr(1 + secret.size());
            if (!channelHandler || path != channelPath || lowerCase(*upgrade) != "websocket") {
                reject(fd, 404);
                return;
            }
            // An upgrade carries no body, so a Content-Length is refused; what follows the head is
            // taken as frames.
            if (parsed->method != "GET" || !parsed->http11 || lengthText || !hasToken(connectionHeader.value_or(""), "upgrade")
                || !webSocketKey || !websocket::isValidKey(*webSocketKey)) {
                reject(fd, 400);
                return;
            }
            // Only a page loaded from this server's own origin may open the channel.
            if (!origin || *origin != this->origin()) {
                reject(fd, 403);
                return;
            }
            if (webSocketVersion.value_or("") != "13") {
                reject(fd, 426);
                return;
            }
            // Written by hand because writeResponse would add a Content-Length and its own
            // Connection header.
            const std::string accept = "HTTP/1.1 101 Switching Protocols\r\n"
                                       "Upgrade: websocket\r\n"
                                       "Connection: Upgrade\r\n"
                                       "Sec-WebSocket-Accept: "
                + websocket::acceptValue(*webSocketKey) + "\r\n\r\n";
            if (!sendAll(fd, accept.data(), accept.size()))
                return;
            auto channel = std::make_shared<Channel>(fd, limits.maxMessageBytes, std::move(pending));
            try {
                // Runs for the channel's whole life. busy stays true meanwhile, so the connection
                // is not evicted, and returning from the handler ends the channel.
                channelHandler(channel);
            } catch (...) {
                // This code is kept when end asks for a normal closure, since the first one wins.
                channel->close(websocket::internalError);
            }
            channel->end();
            lingerClose(fd);
            return;
        }

        std::size_t bodyLength = 0;
        if (lengthText) {
            // Digits only, so no sign gets through, and at most twelve of them, so stoull cannot
            // overflow.
            if (lengthText->empty() || lengthText->size() > 12
                || lengthText->find_first_not_of("0123456789") != std::string::npos) {
                reject(fd, 400);
                return;
            }
            bodyLength = static_cast<std::size_t>(std::stoull(*lengthText));
        }
        // Tested before the rest of the body is read, so an oversized one is never collected.
        if (bodyLength > limits.maxBodyBytes) {
            reject(fd, 413);
            return;
        }

        if (parsed->method == "POST") {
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

        while (pending.size() < bodyLength) {
            // The deadline is still that of the head: head and body share one I/O timeout.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                reject(fd, 408);
                return;
            }
            // Asks for no more than the body still lacks, so this read does not reach into the
            // next request.
            const auto want = std::min(chunk.size(), bodyLength - pending.size());
            const auto n = receiveSome(fd, chunk.data(), want, static_cast<int>(left));
            if (n < 0 && running)
                reject(fd, 408);
            if (n <= 0 || !running)
                return;
            pending.append(chunk.data(), static_cast<std::size_t>(n));
        }

        // Looks only at the body; pending may already hold the start of the next request.
        if (parsed->method == "POST" && !jsonNestingWithin(std::string_view(pending).substr(0, bodyLength), limits.maxJsonDepth)) {
            reject(fd, 400);
            return;
        }

        Request request;
        request.method = parsed->method;
        // Empty when the target is just the secret without a slash after it.
        request.path = parsed->target.substr(1 + secret.size());
        request.body = pending.substr(0, bodyLength);
        pending.erase(0, bodyLength);

        Response response;
        try {
            // Called without a lock, so requests on different connections can run the handler at
            // the same time.
            response = handler(request);
        } catch (...) {
            response = plain(500);
        }

        const auto wanted = lowerCase(connectionHeader.value_or(""));
        // HTTP/1.1 keeps the connection unless the client says "close"; HTTP/1.0 closes it unless
        // the client says "keep-alive".
        const bool keepAlive = running && (parsed->http11 ? wanted != "close" : wanted == "keep-alive");
        if (!writeResponse(fd, response, keepAlive) || !keepAlive)
            return;
        // From here the connection may be evicted again, and its idle time counts from this
        // answer.
        std::lock_guard<std::mutex> lock(connectionsLock);
        connection.busy = false;
        connection.lastHeard = nowTicks();
    }
}

} // namespace webhost
