/*
 * Streams stereo audio into a WAV file whose length is fixed before the first sample arrives. open
 * checks the size and writes a finished header, write turns frames into bytes and hands them on in
 * large pieces, and close flushes the rest and compares the frames received with those announced.
 * The header is not patched afterwards, so a shortfall can be reported but not mended. A failed
 * disk write is kept in a flag, which stops the conversion and surfaces from close.
 */
#include "Wav.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace sorvane::render {

namespace {

// The RIFF size field is 32 bits; the header around the data is under 256 bytes.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFF00ull;

// Low byte first, as RIFF needs whatever the host's byte order: 0x1234 is stored as 34 12.
void put16(std::vector<unsigned char>& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void tag(std::vector<unsigned char>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

// A frame is two samples of 4 or 3 bytes. The 64-bit product cannot wrap before it meets the size
// limit, but a negative count would turn huge in the cast, so wavSizeProblem rejects it first.
std::uint64_t dataBytes(long frames, bool float32) {
    return static_cast<std::uint64_t>(frames) * (float32 ? 8u : 6u);
}

} // namespace

std::string wavSizeProblem(long frames, int sampleRate, bool float32) {
    if (frames < 0) return "a negative length";
    const std::uint64_t bytes = dataBytes(frames, float32);
    if (bytes <= kMaxDataBytes) return {};
    const double seconds = static_cast<double>(frames) / sampleRate;
    const double longest = static_cast<double>(kMaxDataBytes / (float32 ? 8u : 6u)) / sampleRate;
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "%.0f s at %d Hz makes %.2f GB of %s samples, more than the 4 GB a WAV file holds "
                  "(at most %.0f s at this rate and format)",
                  seconds, sampleRate, static_cast<double>(bytes) / 1e9, float32 ? "f32" : "s24", std::floor(longest));
    return buf;
}

WavWriter::~WavWriter() {
    if (file != nullptr) std::fclose(file);
}

std::string WavWriter::open(const std::string& filePath, long frames, int sampleRate, bool f32) {
    if (std::string problem = wavSizeProblem(frames, sampleRate, f32); !problem.empty()) return problem;
    path = filePath;
    announced = frames;
    written = 0;
    float32 = f32;
    ok = true;

    const std::uint32_t bytesPerSample = float32 ? 4 : 3;
    const std::uint32_t blockAlign = 2 * bytesPerSample;
    const std::uint64_t data = dataBytes(frames, float32);
    std::vector<unsigned char> h;
    const std::uint32_t fmtSize = float32 ? 18 : 16;
    const std::uint32_t factSize = float32 ? 12 : 0;
    tag(h, "RIFF");
    // Counts what follows this field: 36 bytes of headers plus the data for s24, 50 plus the data
    // for f32. Frames of 6 or 8 bytes keep the data even, so no pad byte is due.
    put32(h, static_cast<std::uint32_t>(4 + 8 + fmtSize + factSize + 8 + data));
    tag(h, "WAVE");
    tag(h, "fmt ");
    put32(h, fmtSize);
    put16(h, float32 ? 3 : 1);  // IEEE float or PCM
    put16(h, 2);
    put32(h, static_cast<std::uint32_t>(sampleRate));
    put32(h, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(h, blockAlign);
    put16(h, bytesPerSample * 8);
    if (float32) {
        put16(h, 0);  // no extension
        tag(h, "fact");
        put32(h, 4);
        put32(h, static_cast<std::uint32_t>(frames));
    }
    tag(h, "data");
    put32(h, static_cast<std::uint32_t>(data));

    file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return "cannot open '" + path + "' for writing";
    // A failed header write is not returned here; close reports it.
    ok = std::fwrite(h.data(), 1, h.size(), file) == h.size();
    buffer.clear();
    buffer.reserve(65536);
    return {};
}

void WavWriter::write(const float* left, const float* right, long n) {
    if (file == nullptr) return;
    for (long i = 0; i < n && ok; ++i) {
        for (const float* ch : {left, right}) {
            const float v = ch[i];
            if (float32) {
                std::uint32_t bits;
                static_assert(sizeof(bits) == sizeof(v));
                std::memcpy(&bits, &v, 4);
                put32(buffer, bits);
            } else {
                // NaN and infinities become silence, since lround has no defined result for them.
                float c = std::isfinite(v) ? v : 0.0f;
                c = c > 1.0f ? 1.0f : (c < -1.0f ? -1.0f : c);
                // Scaling is symmetric: 1.0 gives 8388607 and -1.0 gives -8388607. The unsigned
                // copy keeps the two's complement bits, whose low three bytes are the 24-bit
                // sample.
                const auto s = static_cast<std::int32_t>(std::lround(static_cast<double>(c) * 8388607.0));
                const auto u = static_cast<std::uint32_t>(s);
                buffer.push_back(static_cast<unsigned char>(u & 0xFF));
                buffer.push_back(static_cast<unsigned char>((u >> 8) & 0xFF));
                buffer.push_back(static_cast<unsigned char>((u >> 16) & 0xFF));
            }
        }
        // Checked once a frame, so the buffer stays under the 65536 bytes reserved in open.
        if (buffer.size() >= 60000) {
            ok = std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
            buffer.clear();
        }
    }
    written += n;
}

std::string WavWriter::close() {
    if (file == nullptr) return "'" + path + "' was never opened";
    if (ok && !buffer.empty()) ok = std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
    buffer.clear();
    // fclose flushes what stdio still holds, so a full disk may show up no earlier than here.
    if (std::fclose(file) != 0) ok = false;
    file = nullptr;
    if (!ok) return "error writing '" + path + "'";
    if (written != announced) return "'" + path + "' got " + std::to_string(written) + " of " +
                                      std::to_string(announced) + " frames";
    return {};
}

std::string writeWav(const std::string& path, const float* left, const float* right, long frames,
                     int sampleRate, bool float32) {
    WavWriter w;
    if (std::string err = w.open(path, frames, sampleRate, float32); !err.empty()) return err;
    w.write(left, right, frames);
    return w.close();
}

} // namespace sorvane::render
