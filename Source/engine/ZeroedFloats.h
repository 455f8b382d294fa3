#pragma once
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <new>

// Under AddressSanitizer the buffers come from calloc, where it can see
// every read and write.
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ZEROED_PAGES 1
#include <sys/mman.h>
#endif

namespace tarnwick {

// A float buffer for delay lines that a sound may never use. Its memory
// comes zeroed from the system (fresh pages of their own where there is
// mmap, calloc elsewhere) instead of being written over with zeros, so pages
// nobody writes stay out of the process's resident set and cost no time
// when an instance is prepared. The parts of std::vector the lines use, with
// the same meaning.
class ZeroedFloats {
public:
    ZeroedFloats() = default;
    ~ZeroedFloats() { release(values, length); }
    ZeroedFloats(const ZeroedFloats& other) { copyFrom(other); }
    ZeroedFloats& operator=(const ZeroedFloats& other) {
        if (this != &other) {
            ZeroedFloats copy(other);
            swap(copy);
        }
        return *this;
    }
    ZeroedFloats(ZeroedFloats&& other) noexcept { swap(other); }
    ZeroedFloats& operator=(ZeroedFloats&& other) noexcept {
        swap(other);
        return *this;
    }

    // count copies of value; zeros come from the allocator untouched.
    void assign(std::size_t count, float value) {
        float* fresh = obtain(count);
        if (value != 0.0f || std::signbit(value))
            for (std::size_t i = 0; i < count; ++i) fresh[i] = value;
        release(values, length);
        values = fresh;
        length = count;
    }

    std::size_t size() const noexcept { return length; }
    bool empty() const noexcept { return length == 0; }
    float* data() noexcept { return values; }
    const float* data() const noexcept { return values; }
    float* begin() noexcept { return values; }
    float* end() noexcept { return values + length; }
    const float* begin() const noexcept { return values; }
    const float* end() const noexcept { return values + length; }
    float& operator[](std::size_t i) noexcept { return values[i]; }
    const float& operator[](std::size_t i) const noexcept { return values[i]; }

private:
    void swap(ZeroedFloats& other) noexcept {
        float* v = values;
        values = other.values;
        other.values = v;
        const std::size_t n = length;
        length = other.length;
        other.length = n;
    }
    void copyFrom(const ZeroedFloats& other) {
        if (other.length == 0) return;
        values = obtain(other.length);
        std::memcpy(values, other.values, other.length * sizeof(float));
        length = other.length;
    }

    // Buffers of at least this many bytes get pages of their own.
    static constexpr std::size_t kOwnPages = 16384;

    static float* obtain(std::size_t count) {
        if (count == 0) return nullptr;
#if defined(TARNWICK_ZEROED_PAGES)
        if (count * sizeof(float) >= kOwnPages) {
            void* p = ::mmap(nullptr, count * sizeof(float), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED) throw std::bad_alloc();
            return static_cast<float*>(p);
        }
#endif
        auto* p = static_cast<float*>(std::calloc(count, sizeof(float)));
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }
    static void release(float* p, [[maybe_unused]] std::size_t count) noexcept {
        if (p == nullptr) return;
#if defined(TARNWICK_ZEROED_PAGES)
        if (count * sizeof(float) >= kOwnPages) {
            ::munmap(p, count * sizeof(float));
            return;
        }
#endif
        std::free(p);
    }

    float* values = nullptr;
    std::size_t length = 0;
};

} // namespace tarnwick
