#pragma once
#include <cstddef>

namespace sorvane::test {

// Counts mutex locks taken by the current thread while a guard is alive. The
// processor tests link with the pthread lock functions wrapped, so every lock
// of our code and of the framework's static code passes through the count.
class LockGuard {
public:
    LockGuard();
    ~LockGuard();
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
    std::size_t count() const;
};

} // namespace sorvane::test
