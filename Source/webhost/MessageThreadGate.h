#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace webhost {

// Lets server threads run work on the message thread and wait for it,
// without ever leaving the message thread waiting for them: close() (called
// on the message thread, before the server is stopped) wakes every waiter at
// once, and work posted but not yet run is then dropped unrun, so it never
// touches an owner that is going away.
class MessageThreadGate {
public:
    // Hands a function to the message thread, to be run there later.
    using Post = std::function<void(std::function<void()>)>;

    explicit MessageThreadGate(Post post);
    ~MessageThreadGate();

    MessageThreadGate(const MessageThreadGate&) = delete;
    MessageThreadGate& operator=(const MessageThreadGate&) = delete;

    // From any thread but the message thread: runs work there and waits until
    // it has run. False when the gate closed before the work ran.
    bool call(std::function<void()> work);

    // On the message thread: no further work runs; every waiter returns.
    void close();

private:
    struct Shared {
        std::mutex lock;
        std::condition_variable changed;
        bool closed = false;
    };

    Post post;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

} // namespace webhost
