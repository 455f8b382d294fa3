#pragma once
#include <cstddef>

namespace sorvane::test {

// Counts heap allocations made by the current thread while a guard is alive.
// Used to prove that audio-thread code never allocates.
class AllocGuard {
public:
    AllocGuard();
    ~AllocGuard();
    AllocGuard(const AllocGuard&) = delete;
    AllocGuard& operator=(const AllocGuard&) = delete;
    std::size_t count() const;
};

} // namespace sorvane::test
