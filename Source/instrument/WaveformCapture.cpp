/*
 * Passes stereo audio from push to snapshot through a lock-free ring of blocks. snapshot drains
 * the ring into a circular history, measures its newest 45 ms and resamples a stretch of that
 * length, starting at a rising zero crossing if one is found. prepare raises a generation number
 * by which the reader recognises and skips blocks from before a restart. prepare and push share
 * plain producer fields and must not overlap; the history belongs to a single reader.
 */
#include "instrument/WaveformCapture.h"

#include <algorithm>
#include <cmath>

namespace halvorin {

namespace {

constexpr double kWindowSeconds = 0.045;
// Twice the window, so that findTrigger can look back a further window for a start.
constexpr double kHistorySeconds = 0.09;
constexpr double kHoldOffSeconds = 0.0007;
constexpr std::uint64_t kStaleMicros = 120000;

double effectiveRate(double rate) noexcept {
    return std::isfinite(rate) && rate > 0.0 ? rate : 48000.0;
}

} // namespace

WaveformCapture::WaveformCapture() { history.assign(2 * kHistory, 0.0f); }

void WaveformCapture::prepare(double sampleRate) noexcept {
    enabled.store(false);
    const double rate = effectiveRate(sampleRate);
    producerRate = rate;
    publishedRate.store(rate, std::memory_order_relaxed);
    producerSamples = 0;
    publishedSamples.store(0);
    // fetch_add returns the old value, hence the + 1. The ring indices stay as they are, because
    // the reader owns readIndex and will drain the old blocks.
    producerGeneration = generation.fetch_add(1) + 1;
    enabled.store(true);
}

void WaveformCapture::push(const float* left, const float* right, std::uint64_t numSamples,
                           std::uint64_t timeMicros) noexcept {
    if (numSamples == 0 || left == nullptr || right == nullptr || !enabled.load())
        return;
    const std::uint64_t s0 = producerSamples;
    // Dropped samples count too, so the next stored block shows a gap that snapshot detects.
    producerSamples += numSamples;

    for (std::uint64_t offset = 0; offset < numSamples; offset += CaptureBlock::kFrames) {
        if (producerWriteIndex - readIndex.load(std::memory_order_acquire) == kBlocks)
            break;  // ring full: the rest of the block is dropped
        CaptureBlock& block = blocks[producerWriteIndex % kBlocks];
        const std::uint64_t count = std::min<std::uint64_t>(CaptureBlock::kFrames, numSamples - offset);
        block.count = count;
        block.startSample = s0 + offset;
        block.generation = producerGeneration;
        block.sequence = ++producerSequence;
        block.sampleRate = producerRate;
        // timeMicros marks the end of the call, so earlier blocks are dated back: 480 samples
        // still to come at 48 kHz make 10000 microseconds.
        const auto rest = static_cast<std::uint64_t>(
            static_cast<double>(numSamples - offset - count) / producerRate * 1000000.0);
        block.timeMicros = rest < timeMicros ? timeMicros - rest : 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            const float l = left[offset + i];
            const float r = right[offset + i];
            block.frames[2 * i] = std::isfinite(l) ? l : 0.0f;
            block.frames[2 * i + 1] = std::isfinite(r) ? r : 0.0f;
        }
        ++producerWriteIndex;
        // Released after the block is filled, so the reader does not see half-written frames.
        writeIndex.store(producerWriteIndex, std::memory_order_release);
    }
    publishedSamples.store(producerSamples);
}

std::uint64_t WaveformCapture::windowLength(double rate) noexcept {
    return static_cast<std::uint64_t>(std::clamp(std::round(rate * kWindowSeconds), 2.0, 65535.0));
}

float WaveformCapture::sampleAt(std::uint64_t relative, int channel) const noexcept {
    // Index 0 is the oldest kept sample: with head 10 and fill 4 it is slot 6. Adding kHistory
    // first keeps the unsigned subtraction from wrapping.
    return history[2 * ((historyHead + kHistory - historyFill + relative) % kHistory) + (channel == 0 ? 0 : 1)];
}

void WaveformCapture::discardHistory() noexcept {
    historyFill = 0;
    triggerChannel = 0;
}

WaveformFrame WaveformCapture::snapshot(std::uint64_t now) noexcept {
    const std::uint64_t g = generation.load();
    const std::uint64_t w = writeIndex.load(std::memory_order_acquire);

    while (consumerReadIndex != w) {
        const CaptureBlock& block = blocks[consumerReadIndex % kBlocks];
        if (block.generation == g) {
            // A gap, a new rate or a restart empties the history, so a window does not join
            // unrelated stretches.
            if (historyGeneration != g || block.sampleRate != historyRate || block.startSample != historyEnd)
                discardHistory();
            historyGeneration = g;
            historyRate = block.sampleRate;
            const std::uint64_t count = std::min<std::uint64_t>(block.count, CaptureBlock::kFrames);
            for (std::uint64_t i = 0; i < count; ++i) {
                history[2 * historyHead] = block.frames[2 * i];
                history[2 * historyHead + 1] = block.frames[2 * i + 1];
                historyHead = (historyHead + 1) % kHistory;
            }
            const auto cap = static_cast<std::uint64_t>(
                std::clamp(std::ceil(historyRate * kHistorySeconds) + 2.0, 2.0, static_cast<double>(kHistory)));
            historyFill = std::min(historyFill + count, cap);
            historyEnd = block.startSample + count;
            lastSequence = block.sequence;
            lastTimeMicros = block.timeMicros;
        }
        ++consumerReadIndex;
        readIndex.store(consumerReadIndex, std::memory_order_release);
    }

    WaveformFrame frame;
    frame.sequence = lastSequence;
    frame.time = static_cast<double>(lastTimeMicros) / 1000000.0;
    frame.sampleRate = historyGeneration == g ? historyRate : publishedRate.load(std::memory_order_relaxed);

    const std::uint64_t window = windowLength(frame.sampleRate);
    const std::uint64_t published = publishedSamples.load();
    // The producer is more than a window ahead of the history, 2160 samples at 48 kHz, as happens
    // after drops.
    const bool lagging = published > historyEnd && published - historyEnd > std::max<std::uint64_t>(window, 256);
    const bool stale = now > lastTimeMicros && now - lastTimeMicros > kStaleMicros;
    // The generation is read again because prepare may have run during the drain.
    if (!enabled.load() || generation.load() != g || historyGeneration != g || lagging || stale || historyFill < 2) {
        discardHistory();
        return frame;
    }

    frame.playing = true;
    // Leaves one sample before the measured stretch, so the start below cannot fall under 0.
    const std::uint64_t n = std::min(window, historyFill - 1);
    double sumLeft = 0.0;
    double sumRight = 0.0;
    for (std::uint64_t k = historyFill - n; k < historyFill; ++k) {
        const double l = sampleAt(k, 0);
        const double r = sampleAt(k, 1);
        frame.peak = std::max({frame.peak, std::abs(l), std::abs(r)});
        sumLeft += l * l;
        sumRight += r * r;
    }
    frame.level = std::sqrt((sumLeft + sumRight) / (2.0 * static_cast<double>(n)));
    if (frame.peak <= 0.000001) {
        frame.playing = false;
        return frame;
    }

    // The trigger moves to the other channel when that has over 1.8 times the energy. In between
    // the earlier choice stands, which stops the picture from flipping.
    if (sumRight > 1.8 * sumLeft)
        triggerChannel = 1;
    else if (sumLeft > 1.8 * sumRight)
        triggerChannel = 0;

    double start = static_cast<double>(historyFill - n - 1);
    if (frame.peak > 0.001) {
        // The latest start allowed still leaves n samples after it to draw.
        const double t = findTrigger(historyFill - n - 1, frame.peak);
        if (t >= 0.0) {
            frame.triggered = true;
            start = t;
        }
    }

    const double span = static_cast<double>(n - 1);
    for (int i = 0; i < WaveformFrame::kPoints; ++i) {
        // The fractional start is kept and samples are interpolated linearly, so the crossing
        // stays put between frames.
        const double x = start + static_cast<double>(i) * span / (WaveformFrame::kPoints - 1);
        const auto j = static_cast<std::uint64_t>(std::floor(x));
        const double f = x - static_cast<double>(j);
        const std::uint64_t next = std::min(j + 1, historyFill - 1);
        frame.left[i] = static_cast<float>(sampleAt(j, 0) * (1.0 - f) + sampleAt(next, 0) * f);
        frame.right[i] = static_cast<float>(sampleAt(j, 1) * (1.0 - f) + sampleAt(next, 1) * f);
    }
    return frame;
}

double WaveformCapture::findTrigger(std::uint64_t latest, double peak) const noexcept {
    const std::uint64_t window = windowLength(historyRate);
    // Starts at 1 or later because the loop reads the sample before i.
    const std::uint64_t first = latest > window ? std::max<std::uint64_t>(latest - window, 1) : 1;
    if (first > latest)
        return -1.0;
    const auto holdOff = static_cast<std::int64_t>(std::round(historyRate * kHoldOffSeconds));
    // The signal must first dip below this level, -0.0225 for a peak of 0.5, so small ripples
    // around zero do not trigger.
    const double arming = -std::max(0.045 * peak, 0.0005);

    std::int64_t lastTrigger = -65536;
    bool armed = false;
    double result = -1.0;
    for (std::uint64_t i = first; i <= latest; ++i) {
        const double x = sampleAt(i, triggerChannel);
        if (x < arming && static_cast<std::int64_t>(i) - lastTrigger > holdOff)
            armed = true;
        const double p = sampleAt(i - 1, triggerChannel);
        if (x > 0.0 && armed && p <= 0.0) {
            // Interpolates the crossing: from -0.1 to 0.3 it lies a quarter of a sample after i -
            // 1. Later crossings overwrite it, so the newest wins.
            result = static_cast<double>(i - 1) + (-p) / (x - p);
            lastTrigger = static_cast<std::int64_t>(i);
            armed = false;
        }
    }
    return result;
}

} // namespace halvorin
