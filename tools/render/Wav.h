#pragma once
#include <string>

namespace sorvane::render {

// Writes a stereo WAV file: 32-bit float or 24-bit integer (clipped to
// -1..1). Returns an empty string or an error message.
std::string writeWav(const std::string& path, const float* left, const float* right, long frames,
                     int sampleRate, bool float32);

} // namespace sorvane::render
