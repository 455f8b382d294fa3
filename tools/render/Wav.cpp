#include "Wav.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace sorvane::render {

namespace {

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

} // namespace

std::string writeWav(const std::string& path, const float* left, const float* right, long frames,
                     int sampleRate, bool float32) {
    const std::uint32_t bytesPerSample = float32 ? 4 : 3;
    const std::uint32_t blockAlign = 2 * bytesPerSample;
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(frames) * blockAlign;
    if (dataBytes > 0xFFFFFF00ull) return "render too long for a WAV file";

    std::vector<unsigned char> h;
    const std::uint32_t fmtSize = float32 ? 18 : 16;
    const std::uint32_t factSize = float32 ? 12 : 0;
    tag(h, "RIFF");
    put32(h, static_cast<std::uint32_t>(4 + 8 + fmtSize + factSize + 8 + dataBytes));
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
    put32(h, static_cast<std::uint32_t>(dataBytes));

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return "cannot open '" + path + "' for writing";
    bool ok = std::fwrite(h.data(), 1, h.size(), f) == h.size();

    std::vector<unsigned char> buf;
    buf.reserve(65536);
    for (long i = 0; i < frames && ok; ++i) {
        for (const float* ch : {left, right}) {
            const float v = ch[i];
            if (float32) {
                std::uint32_t bits;
                static_assert(sizeof(bits) == sizeof(v));
                __builtin_memcpy(&bits, &v, 4);
                put32(buf, bits);
            } else {
                float c = std::isfinite(v) ? v : 0.0f;
                c = c > 1.0f ? 1.0f : (c < -1.0f ? -1.0f : c);
                const auto s = static_cast<std::int32_t>(std::lround(static_cast<double>(c) * 8388607.0));
                const auto u = static_cast<std::uint32_t>(s);
                buf.push_back(static_cast<unsigned char>(u & 0xFF));
                buf.push_back(static_cast<unsigned char>((u >> 8) & 0xFF));
                buf.push_back(static_cast<unsigned char>((u >> 16) & 0xFF));
            }
        }
        if (buf.size() >= 60000) {
            ok = std::fwrite(buf.data(), 1, buf.size(), f) == buf.size();
            buf.clear();
        }
    }
    if (ok && !buf.empty()) ok = std::fwrite(buf.data(), 1, buf.size(), f) == buf.size();
    if (std::fclose(f) != 0) ok = false;
    return ok ? std::string() : "error writing '" + path + "'";
}

} // namespace sorvane::render
