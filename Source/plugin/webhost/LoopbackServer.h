#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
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
    int maxConnections = 16;
    int idleTimeoutMs = 15000;
    int ioTimeoutMs = 5000;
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
//  - header and body sizes and the number of connections are bounded;
//  - writes never raise SIGPIPE.
// The handler runs on the connection's thread, for requests that passed every check.
class LoopbackServer {
public:
    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackServer(Handler handler, Limits limits = {});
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
    bool hostMatches(const std::string& host) const;
    bool secretMatches(const std::string& target) const;

    Handler handler;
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
