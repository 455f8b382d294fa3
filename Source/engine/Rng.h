#pragma once
#include <cstdint>

namespace tarnwick {

// Small seeded xorshift generator. Every random sequence of the engine comes
// from one of these, seeded from fixed numbers, so renders repeat exactly.
class Rng {
public:
    void seed(unsigned s) noexcept {
        std::uint32_t t = static_cast<std::uint32_t>(s != 0 ? s : 1u) + 0x9E3779B9u;
        if (t == 0) { state = 1; return; }
        t ^= t >> 16; t *= 0x21F0AAADu;
        t ^= t >> 15; t *= 0x735A2D97u;
        t ^= t >> 15;
        state = t;
    }
    std::uint32_t next() noexcept {
        std::uint32_t x = state;
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        state = x;
        return x;
    }
    // The next n values of next(), in order (the state kept in a register
    // meanwhile, not re-read after every store).
    void next(std::uint32_t* out, int n) noexcept {
        std::uint32_t x = state;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC unroll 4
#endif
        for (int i = 0; i < n; ++i) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            out[i] = x;
        }
        state = x;
    }
    float uniform() noexcept { return uniformOf(next()); }
    float bipolar() noexcept { return bipolarOf(next()); }

    // uniform() and bipolar() of a value next() returned.
    static float uniformOf(std::uint32_t x) noexcept { return static_cast<float>(x >> 8) * (1.0f / 16777216.0f); }
    static float bipolarOf(std::uint32_t x) noexcept { return 2.0f * uniformOf(x) - 1.0f; }

    std::uint32_t state = 1;
};

} // namespace tarnwick
