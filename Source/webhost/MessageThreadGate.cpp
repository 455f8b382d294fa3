/*
 * Blocks a calling thread until a posted function has run or the gate has closed, using a lock, a
 * flag and a condition variable that posted tasks co-own.
 */
#include "webhost/MessageThreadGate.h"

namespace webhost {

MessageThreadGate::MessageThreadGate(Post p)
    : post(std::move(p))
{
}

MessageThreadGate::~MessageThreadGate()
{
    close();
}

bool MessageThreadGate::call(std::function<void()> work)
{
    struct Call {
        bool done = false;
    };
    auto call = std::make_shared<Call>();
    auto state = shared;
    {
        std::lock_guard<std::mutex> guard(state->lock);
        if (state->closed)
            return false;
    }

    post([state, call, work = std::move(work)] {
        {
            std::lock_guard<std::mutex> guard(state->lock);
            if (state->closed)
                return;
        }
        // Runs with the lock released, so work that itself calls close() does not deadlock on the
        // mutex.
        work();
        std::lock_guard<std::mutex> guard(state->lock);
        call->done = true;
        state->changed.notify_all();
    });

    std::unique_lock<std::mutex> guard(state->lock);
    state->changed.wait(guard, [&] { return call->done || state->closed; });
    // Work that finished before close() still counts as run.
    return call->done;
}

void MessageThreadGate::close()
{
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->closed = true;
    shared->changed.notify_all();
}

} // namespace webhost
