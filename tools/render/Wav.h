#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace sorvane::render {

// An empty string when a stereo WAV file of this many frames fits the
// format's 4 GB limit, otherwise a message saying by how much it does not.
std::string wavSizeProblem(long frames, int sampleRate, bool float32);

// Streams a stereo WAV file of a length known in advance: 32-bit float or
// 24-bit integer (clipped to -1..1), written as the frames arrive.
class WavWriter {
public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    // Checks the size, creates the file and writes the header. Returns an
    // empty string or an error message.
    std::string open(const std::string& path, long frames, int sampleRate, bool float32);
    // Appends n frames.
    void write(const float* left, const float* right, long n);
    // Completes the file. Returns an empty string, or an error message when a
    // write failed or the frames written differ from those announced.
    std::string close();

private:
    std::FILE* file = nullptr;
    std::string path;
    std::vector<unsigned char> buffer;
    long announced = 0;
    long written = 0;
    bool float32 = true;
    bool ok = true;
};

// Writes a whole stereo WAV file at once. Returns an empty string or an
// error message.
std::string writeWav(const std::string& path, const float* left, const float* right, long frames,
                     int sampleRate, bool float32);

} // namespace sorvane::render
