#include "NodePool.h"

#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tarnwick {
namespace detail {
namespace {

constexpr std::size_t kChunk = 4u << 20;    // 4 MiB
constexpr std::size_t kAlign = 16;
constexpr std::size_t kClasses = 16;        // block sizes 16, 32, ... 256 bytes

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    FreeBlock* free[kClasses] = {};
    char* cursor = nullptr;
    char* end = nullptr;

    static char* newChunk() {
#if defined(__linux__)
        // Faulting the chunk in with one call is far cheaper than one page
        // fault per few nodes.
        void* p = ::mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return static_cast<char*>(p);
#else
        void* p = std::malloc(kChunk);
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<char*>(p);
#endif
    }
};

Pool& pool() {
    // Never destroyed: maps held in statics may be released after any other
    // static has gone.
    static Pool* p = new Pool;
    return *p;
}

std::size_t classOf(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign - 1; }

} // namespace

void* poolAllocate(std::size_t bytes) {
    const std::size_t c = classOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    Pool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    if (FreeBlock* b = p.free[c]) {
        p.free[c] = b->next;
        return b;
    }
    const std::size_t size = (c + 1) * kAlign;
    if (p.cursor == nullptr || static_cast<std::size_t>(p.end - p.cursor) < size) {
        p.cursor = Pool::newChunk();
        p.end = p.cursor + kChunk;
    }
    void* out = p.cursor;
    p.cursor += size;
    return out;
}

void poolFree(void* ptr, std::size_t bytes) noexcept {
    if (ptr == nullptr) return;
    const std::size_t c = classOf(bytes);
    if (c >= kClasses) {
        ::operator delete(ptr);
        return;
    }
    Pool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    auto* b = static_cast<FreeBlock*>(ptr);
    b->next = p.free[c];
    p.free[c] = b;
}

} // namespace detail
} // namespace tarnwick
