#pragma once
#include <atomic>
#include <cstdint>

#include "engine/ZeroedFloats.h"

namespace halvorin {

// One slot of the capture ring: up to 256 stereo frames of the output.
struct CaptureBlock {
    static constexpr int kFrames = 256;
    float frames[kFrames * 2] = {};  // interleaved left, right
    std::uint64_t count = 0;         // valid frames, 1..256
    std::uint64_t startSample = 0;   // first frame in the producer's running sample count
    std::uint64_t generation = 0;    // capture generation when written
    std::uint64_t sequence = 0;      // running block number, first block 1
    std::uint64_t timeMicros = 0;    // estimated time of the last frame
    double sampleRate = 48000.0;
};

// What the page's scope draws: a 45 ms window of the output, started at a
// stable trigger point where there is one, resampled to 512 points per channel.
struct WaveformFrame {
    static constexpr int kPoints = 512;
    std::uint64_t sequence = 0;
    double time = 0.0;  // seconds
    double sampleRate = 48000.0;
    double peak = 0.0;
    double level = 0.0;  // RMS over both channels
    bool playing = false;
    bool triggered = false;
    float left[kPoints] = {};
    float right[kPoints] = {};
};

// Carries the output from the audio thread to the message thread: the audio
// thread copies every block into a ring of 64 fixed slots and never waits;
// the message thread drains the ring into a short history when a frame is
// asked for, and analyses it there.
//
// One producer (push), one consumer (snapshot); prepare and stop run only
// while the audio callback is excluded.
class WaveformCapture {
public:
    static constexpr std::uint64_t kBlocks = 64;
    static constexpr std::uint64_t kHistory = 65536;

    WaveformCapture();
    WaveformCapture(const WaveformCapture&) = delete;
    WaveformCapture& operator=(const WaveformCapture&) = delete;

    // Restarts the capture at a sample rate (48000 when the rate is not
    // finite or not above 0); blocks of the older generation are ignored.
    void prepare(double sampleRate) noexcept;
    // Accepts no data until the next prepare.
    void stop() noexcept { enabled.store(false); }

    // Audio thread: copies a block of output. Drops what does not fit.
    void push(const float* left, const float* right, std::uint64_t numSamples,
              std::uint64_t timeMicros) noexcept;

    // Message thread: drains the ring and builds a frame. now is the current
    // time in microseconds of the same clock that push was given.
    WaveformFrame snapshot(std::uint64_t now) noexcept;

    // The latest armed rising zero crossing of the trigger channel at or
    // before relative history index latest, or -1.
    double findTrigger(std::uint64_t latest, double peak) const noexcept;

private:
    float sampleAt(std::uint64_t relative, int channel) const noexcept;
    static std::uint64_t windowLength(double rate) noexcept;
    void discardHistory() noexcept;

    CaptureBlock blocks[kBlocks];
    alignas(64) std::atomic<std::uint64_t> readIndex{0};
    alignas(64) std::atomic<std::uint64_t> writeIndex{0};
    alignas(64) std::atomic<std::uint64_t> generation{0};
    std::atomic<std::uint64_t> publishedSamples{0};
    std::atomic<double> publishedRate{48000.0};
    std::atomic<bool> enabled{false};

    // Producer only.
    std::uint64_t producerWriteIndex = 0;
    std::uint64_t producerSequence = 0;
    std::uint64_t producerSamples = 0;
    std::uint64_t producerGeneration = 0;
    double producerRate = 48000.0;

    // Consumer only.
    std::uint64_t consumerReadIndex = 0;
    std::uint64_t historyGeneration = 0;
    std::uint64_t historyEnd = 0;
    std::uint64_t lastSequence = 0;
    std::uint64_t lastTimeMicros = 0;
    double historyRate = 48000.0;
    std::uint64_t historyHead = 0;
    std::uint64_t historyFill = 0;
    int triggerChannel = 0;
    // kHistory frames, left and right interleaved. Zeroed pages from the
    // system: an instance whose scope is never drawn never writes them, so
    // making one costs no time for them and they stay out of its memory.
    tarnwick::ZeroedFloats history;
};

} // namespace halvorin
