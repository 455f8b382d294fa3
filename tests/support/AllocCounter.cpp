#include "AllocCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int g_depth = 0;
thread_local std::size_t g_count = 0;

void* countedAlloc(std::size_t n) {
    if (g_depth > 0) ++g_count;
    if (n == 0) n = 1;
    if (void* p = std::malloc(n)) return p;
    throw std::bad_alloc();
}
void* countedAlignedAlloc(std::size_t n, std::align_val_t al) {
    if (g_depth > 0) ++g_count;
    const std::size_t a = static_cast<std::size_t>(al);
    std::size_t size = (n + a - 1) / a * a;
    if (size == 0) size = a;
    if (void* p = std::aligned_alloc(a, size)) return p;
    throw std::bad_alloc();
}
} // namespace

namespace sorvane::test {
AllocGuard::AllocGuard() { if (g_depth++ == 0) g_count = 0; }
AllocGuard::~AllocGuard() { --g_depth; }
std::size_t AllocGuard::count() const { return g_count; }
} // namespace sorvane::test

void* operator new(std::size_t n) { return countedAlloc(n); }
void* operator new[](std::size_t n) { return countedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try { return countedAlloc(n); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try { return countedAlloc(n); } catch (...) { return nullptr; }
}
void* operator new(std::size_t n, std::align_val_t a) { return countedAlignedAlloc(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return countedAlignedAlloc(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
