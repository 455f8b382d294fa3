#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace webhost {

// One request that passed every check of the server: the method ("GET" or
// "POST"), the target with the secret path segment removed (it begins with
// "/" and keeps any query), and the body.
struct Request {
    std::string method;
    std::string path;
    std::string body;
};

struct Response {
    int status = 200;
    std::string contentType;
    std::string body;
};

// Bounds on what one client may make the server hold.
struct Limits {
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxBodyBytes = 1024 * 1024;
    std::size_t maxMessageBytes = 1024 * 1024; // one message on a channel
    int maxJsonDepth = 64;                     // nesting of a JSON body
    int maxConnections = 16;
    int idleTimeoutMs = 15000;
    int ioTimeoutMs = 5000;
};

// Whether JSON text nests arrays and objects no deeper than maxDepth. Only
// brackets outside strings count; the text need not be valid JSON.
bool jsonNestingWithin(std::string_view json, int maxDepth);

// One WebSocket connection that passed the opening handshake: text messages
// both ways. Messages to the client may be queued from any thread and go out
// from the connection's own thread, in the order they were queued.
class Channel {
public:
    // fd stays the server's; alreadyRead holds bytes that came with the handshake.
    Channel(int fd, std::size_t maxMessageBytes, std::string alreadyRead = {});
    ~Channel();

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Any thread: queues a text message for the client. False once the
    // channel has closed.
    bool send(std::string text);

    // Any thread: ends the channel with a close code; the connection's thread
    // sends the close frame and returns from receive().
    void close(int code);

    bool isOpen() const;

    // The connection's thread only: the next text message from the client,
    // sending queued messages and answering pings while it waits; empty once
    // the channel has closed (by either side, by a fault of the protocol or
    // when the server stops).
    std::optional<std::string> receive();

    // The connection's thread only, once the channel's handler has
    // returned: sends what is queued and the close frame, if not yet sent.
    void end();

private:
    bool flush();
    void finish(int code);

    struct State;
    std::unique_ptr<State> state;
};

// A small HTTP/1.1 server for the editor's page, reachable only from this
// machine and only by whoever knows the secret root:
//  - bound to 127.0.0.1 on a port the system picks;
//  - every URL lies under a path segment of 32 random bytes from the
//    system's random source (hex), compared in constant time;
//  - the Host header must name exactly 127.0.0.1 and that port;
//  - only GET and POST; a POST needs the page's own Origin and a JSON body;
//  - no CORS headers; every response says no-store, nosniff and
//    frame-ancestors 'none';
//  - the request target and the header lines hold no control bytes;
//  - a JSON body nests no deeper than the limit (checked before any parser
//    sees it);
//  - header and body sizes and the number of connections are bounded; when
//    every slot is taken, the connection that has waited longest without a
//    request in progress makes room for the new one;
//  - writes never raise SIGPIPE;
//  - a GET of the channel path that asks for a WebSocket, from the page's
//    own Origin, becomes a channel for as long as the page keeps it.
// The handlers run on the connection's thread (which has a stack of its own
// size, whatever the process's default), for requests that passed every check.
class LoopbackServer {
public:
    using Handler = std::function<Response(const Request&)>;
    using ChannelHandler = std::function<void(const std::shared_ptr<Channel>&)>;

    explicit LoopbackServer(Handler handler, Limits limits = {});

    // Before start(): the path under the root (beginning with "/") that takes
    // WebSocket upgrades, and what runs for each channel until it returns.
    void setChannelHandler(std::string path, ChannelHandler handler);
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds and starts listening. False when no socket could be bound or
    // no secret could be drawn from the system.
    bool start();

    // Stops accepting, cuts every open connection and joins every thread.
    // Handlers still running must return by themselves, so nothing they wait
    // for may be blocked on the thread that calls stop().
    void stop();

    int port() const { return boundPort; }

    // "http://127.0.0.1:<port>": what the page sends as its Origin.
    std::string origin() const;

    // The page root, secret included ("http://127.0.0.1:<port>/<secret>/").
    // Hand it to the web view only; never write it to a log.
    std::string rootUrl() const;

    // The absolute path of the root ("/<secret>/").
    std::string rootPath() const;

private:
    struct Connection;

    void acceptLoop();
    void serve(Connection& connection);
    void reapFinished();
    bool evictIdle();
    bool hostMatches(const std::string& host) const;
    bool secretMatches(const std::string& target) const;

    Handler handler;
    std::string channelPath;
    ChannelHandler channelHandler;
    Limits limits;
    std::string secret;
    int listenFd = -1;
    int wakePipe[2] = { -1, -1 };
    int boundPort = 0;
    std::atomic<bool> running { false };
    std::thread acceptThread;
    std::mutex connectionsLock;
    std::list<std::unique_ptr<Connection>> connections;
};

// A fresh secret: n bytes from the system's random source as lower-case
// hex, or an empty string when the source fails.
std::string randomHex(std::size_t bytes);

// Compares a secret with a candidate in time that depends only on the
// secret's length.
bool constantTimeEquals(const std::string& secret, const std::string& candidate);

} // namespace webhost
