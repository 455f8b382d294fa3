#pragma once

// A raw HTTP client over real sockets for the web host tests: it sends bytes
// exactly as given and reads what the server answers.

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace webhost::test {

// How long a read waits for the server before the test counts it as silent:
// only a failing run ever waits this long, so it is generous for a busy
// machine.
constexpr int kReadLimitMs = 30000;

struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
    bool complete = false;
};

// Connects to address:port over IPv4; -1 with errno set when refused.
inline int connectTo(const char* address, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, address, &a.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

inline bool sendText(int fd, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        const auto n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads one response (head and Content-Length body), waiting at most
// timeoutMs for each piece.
inline Reply readReply(int fd, int timeoutMs = kReadLimitMs)
{
    Reply reply;
    std::string data;
    char buffer[65536];
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = std::string::npos;
    for (;;) {
        if (headEnd == std::string::npos) {
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const auto head = data.substr(0, headEnd);
                reply.status = std::atoi(head.substr(9, 3).c_str());
                std::size_t at = head.find("\r\n");
                while (at != std::string::npos) {
                    const auto next = head.find("\r\n", at + 2);
                    const auto line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
                    const auto colon = line.find(':');
                    std::string name = line.substr(0, colon);
                    for (auto& c : name)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    reply.headers[name] = line.substr(colon + 2);
                    at = next;
                }
                wanted = reply.headers.count("content-length") ? std::stoul(reply.headers["content-length"]) : 0;
            }
        }
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) {
            reply.body = data.substr(headEnd + 4, wanted);
            reply.complete = true;
            return reply;
        }
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, timeoutMs) <= 0)
            return reply;
        const auto n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return reply;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// One request on a fresh connection.
inline Reply exchange(int port, const std::string& request)
{
    const int fd = connectTo("127.0.0.1", port);
    if (fd < 0)
        return {};
    sendText(fd, request);
    auto reply = readReply(fd);
    ::close(fd);
    return reply;
}

} // namespace webhost::test
