#pragma once
#include <cstddef>
#include <new>
#include <type_traits>

namespace tarnwick {
namespace detail {

// Hands out fixed-size blocks from large, pre-faulted chunks and keeps freed
// blocks on a free list. Parameter maps are built by the hundred thousand
// when the sound bank is made; taking their nodes from here instead of one
// malloc each (and one page fault every few nodes) makes that several times
// cheaper. Thread-safe; never used on the audio thread. Outside a NodeScope
// the chunks live until the process ends.
void* poolAllocate(std::size_t bytes);
void poolFree(void* p, std::size_t bytes) noexcept;

} // namespace detail

// While one lives on a thread, the map nodes that thread allocates come from
// chunks of their own; once the scope has ended and the last of those nodes
// is freed (from any thread), the chunks go back to the system. For work
// that builds many maps and keeps none, such as making the sound bank.
class NodeScope {
public:
    NodeScope();
    ~NodeScope();
    NodeScope(const NodeScope&) = delete;
    NodeScope& operator=(const NodeScope&) = delete;
    // Bytes of chunks the scope holds now (tests and benchmarks).
    std::size_t mappedBytes() const noexcept;

private:
    void* previous;
    void* own;
};

// Allocator for the nodes of parameter maps. Requests for other sizes or for
// more than one object go to the global operator new.
template <typename T>
struct NodeAllocator {
    using value_type = T;
    using is_always_equal = std::true_type;

    NodeAllocator() noexcept = default;
    template <typename U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(detail::poolAllocate(sizeof(T)));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) detail::poolFree(p, sizeof(T));
        else ::operator delete(p);
    }
    template <typename U>
    bool operator==(const NodeAllocator<U>&) const noexcept { return true; }
};

} // namespace tarnwick
