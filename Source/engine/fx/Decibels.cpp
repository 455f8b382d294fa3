#include "Decibels.h"

namespace tarnwick::fx::decibels {

namespace {

// The library's results for arguments the compiler cannot see (it would
// fold a constant's logarithm or power correctly rounded, which the library
// is not always).
float libraryLog10(float x) noexcept {
    volatile float v = x;
    return std::log10(static_cast<float>(v));
}
float libraryPowerOfTen(float y) noexcept {
    volatile float v = y;
    return std::pow(10.0f, static_cast<float>(v));
}

bool same(float a, float b) noexcept { return std::memcmp(&a, &b, sizeof a) == 0; }

bool check() noexcept {
    // Arguments from 2^-80 to 2^48 for the logarithm and from -38 to 38 for
    // the power, in 8192 steps each, against the library.
    for (int i = 0; i < 8192; ++i) {
        const float x = std::exp2(-80.0f + 0.015625f * static_cast<float>(i)) * 1.0137f;
        if (logHandled(x) && !same(log10Form(x), libraryLog10(x))) return false;
        const float y = -37.99f + 0.00927f * static_cast<float>(i);
        if (powerHandled(y) && !same(powerOfTenForm(y), libraryPowerOfTen(y))) return false;
    }
    return true;
}

} // namespace

bool agrees = check();

} // namespace tarnwick::fx::decibels
