#pragma once

// The framework's message loop on a thread of its own for the whole test
// program, so that tests can talk to the native side from their own thread
// the way a page does.

#include <juce_events/juce_events.h>

#include <future>
#include <thread>

namespace sorvane::test {

class MessageThread {
public:
    static MessageThread& instance()
    {
        static MessageThread* shared = new MessageThread(); // lives until the process ends
        return *shared;
    }

    // Runs fn on the message thread and waits for it.
    template <typename Function>
    void run(Function&& fn)
    {
        std::promise<void> done;
        juce::MessageManager::callAsync([&] {
            fn();
            done.set_value();
        });
        done.get_future().wait();
    }

private:
    MessageThread()
    {
        std::promise<void> ready;
        thread = std::thread([&ready] {
            juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
            ready.set_value();
            juce::MessageManager::getInstance()->runDispatchLoop();
        });
        ready.get_future().wait();
        thread.detach();
    }

    std::thread thread;
};

} // namespace sorvane::test
