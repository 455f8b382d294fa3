#include "engine/NodePool.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#elif defined(_WIN32)
#include <malloc.h>
#endif

namespace tarnwick {
namespace detail {
namespace {

constexpr std::size_t kChunk = 4u << 20;    // 4 MiB, and chunks start on a multiple of it
constexpr std::size_t kAlign = 16;
constexpr std::size_t kClasses = 16;        // block sizes 16, 32, ... 256 bytes
constexpr std::size_t kHeader = 64;         // the chunk's owner, then blocks

struct FreeBlock {
    FreeBlock* next;
};

struct Pool;

// The first bytes of every chunk name the pool it belongs to, so that a
// block finds its pool from its own address.
struct ChunkHeader {
    Pool* owner;
};
static_assert(sizeof(ChunkHeader) <= kHeader);

char* mapChunk() {
#if defined(__linux__)
    // Reserve twice the size, keep the aligned middle; faulting the kept
    // part in with one call is far cheaper than one page fault per few nodes.
    void* reserve = ::mmap(nullptr, 2 * kChunk, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserve == MAP_FAILED) throw std::bad_alloc();
    const auto base = reinterpret_cast<std::uintptr_t>(reserve);
    const std::uintptr_t aligned = (base + kChunk - 1) & ~static_cast<std::uintptr_t>(kChunk - 1);
    void* p = ::mmap(reinterpret_cast<void*>(aligned), kChunk, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED) {
        ::munmap(reserve, 2 * kChunk);
        throw std::bad_alloc();
    }
    if (aligned > base) ::munmap(reserve, aligned - base);
    const std::uintptr_t tail = aligned + kChunk;
    const std::uintptr_t end = base + 2 * kChunk;
    if (end > tail) ::munmap(reinterpret_cast<void*>(tail), end - tail);
    return static_cast<char*>(p);
#elif defined(_WIN32)
    void* p = ::_aligned_malloc(kChunk, kChunk);
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<char*>(p);
#else
    void* p = std::aligned_alloc(kChunk, kChunk);
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<char*>(p);
#endif
}

void unmapChunk(char* chunk) noexcept {
#if defined(__linux__)
    ::munmap(chunk, kChunk);
#elif defined(_WIN32)
    ::_aligned_free(chunk);
#else
    std::free(chunk);
#endif
}

struct Pool {
    std::mutex lock;
    FreeBlock* free[kClasses] = {};
    char* cursor = nullptr;
    char* end = nullptr;
    std::vector<char*> chunks;
    std::size_t live = 0;   // blocks handed out and not yet returned
    bool closed = false;    // its scope has ended: released with its last block

    // Caller holds the lock.
    void* take(std::size_t c) {
        if (FreeBlock* b = free[c]) {
            free[c] = b->next;
            ++live;
            return b;
        }
        const std::size_t size = (c + 1) * kAlign;
        if (cursor == nullptr || static_cast<std::size_t>(end - cursor) < size) {
            chunks.reserve(chunks.size() + 1);
            char* chunk = mapChunk();
            chunks.push_back(chunk);
            reinterpret_cast<ChunkHeader*>(chunk)->owner = this;
            cursor = chunk + kHeader;
            end = chunk + kChunk;
        }
        void* out = cursor;
        cursor += size;
        ++live;
        return out;
    }

    // Caller holds the lock; true when the pool is to be released.
    bool give(void* ptr, std::size_t c) noexcept {
        auto* b = static_cast<FreeBlock*>(ptr);
        b->next = free[c];
        free[c] = b;
        --live;
        return closed && live == 0;
    }

    void release() noexcept {
        for (char* chunk : chunks) unmapChunk(chunk);
        chunks.clear();
    }
};

Pool& processPool() {
    // Never destroyed: maps held in statics may be released after any other
    // static has gone.
    static Pool* p = new Pool;
    return *p;
}

thread_local Pool* scoped = nullptr;

std::size_t classOf(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign - 1; }

Pool* ownerOf(void* ptr) noexcept {
    const auto address = reinterpret_cast<std::uintptr_t>(ptr);
    return reinterpret_cast<ChunkHeader*>(address & ~static_cast<std::uintptr_t>(kChunk - 1))->owner;
}

} // namespace

void* poolAllocate(std::size_t bytes) {
    const std::size_t c = classOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    Pool& p = scoped != nullptr ? *scoped : processPool();
    std::lock_guard<std::mutex> guard(p.lock);
    return p.take(c);
}

void poolFree(void* ptr, std::size_t bytes) noexcept {
    if (ptr == nullptr) return;
    const std::size_t c = classOf(bytes);
    if (c >= kClasses) {
        ::operator delete(ptr);
        return;
    }
    Pool* p = ownerOf(ptr);
    bool last = false;
    {
        std::lock_guard<std::mutex> guard(p->lock);
        last = p->give(ptr, c);
    }
    if (last) {
        p->release();
        delete p;
    }
}

} // namespace detail

NodeScope::NodeScope() : previous(detail::scoped) {
    auto* pool = new detail::Pool;
    own = pool;
    detail::scoped = pool;
}

NodeScope::~NodeScope() {
    auto* pool = static_cast<detail::Pool*>(own);
    detail::scoped = static_cast<detail::Pool*>(previous);
    bool last = false;
    {
        std::lock_guard<std::mutex> guard(pool->lock);
        pool->closed = true;
        last = pool->live == 0;
    }
    if (last) {
        pool->release();
        delete pool;
    }
}

std::size_t NodeScope::mappedBytes() const noexcept {
    auto* pool = static_cast<detail::Pool*>(own);
    std::lock_guard<std::mutex> guard(pool->lock);
    return pool->chunks.size() * detail::kChunk;
}

} // namespace tarnwick
