/*
 * Plays held keys one at a time as timed note events. keyOn and keyOff keep held in press order
 * and resort rebuilds sorted from it; processBlock counts samples in clock and takes a note from
 * nextKey at each step boundary. The open note is kept in sounding so that it can be ended later,
 * even after its key is gone. Call prepare before any key arrives.
 */
#include "engine/Arp.h"

#include <algorithm>

#include "engine/Numeric.h"

namespace tarnwick {

void Arp::prepare(double rate) {
    sampleRate = clampSampleRate(rate);
    // A fixed seed makes Random repeat the same draws after each prepare.
    rng.state = 0xBD59A604u;
    held.clear();
    sorted.clear();
    held.reserve(kMaxKeys);
    sorted.reserve(kMaxKeys);
    clock = 1e9f;
    step = 0;
    sounding = -1;
}

void Arp::keyOn(int note, float velocity) noexcept {
    if (note < 0 || note > 127 || static_cast<int>(held.size()) >= kMaxKeys) return;
    // A repeated key keeps its first velocity and its place in the order.
    for (const Key& k : held)
        if (k.note == note) return;
    held.push_back({note, velocity});
    resort();
    // The first key starts a step at the next sample; the step count runs on.
    if (held.size() == 1) clock = 1e9f;
}

void Arp::keyOff(int note) noexcept {
    held.erase(std::remove_if(held.begin(), held.end(), [note](const Key& k) { return k.note == note; }),
               held.end());
    resort();
}

void Arp::resort() noexcept {
    // Both lists hold at most kMaxKeys, reserved in prepare: no allocation.
    sorted.assign(held.begin(), held.end());
    std::sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.note < b.note; });
}

void Arp::clearKeys() noexcept {
    held.clear();
    sorted.clear();
}

void Arp::restart() noexcept {
    clock = 1e9f;
    step = 0;
}

Arp::Key Arp::nextKey() noexcept {
    const std::vector<Key>& list = mode == AsPlayed ? held : sorted;
    const int count = static_cast<int>(list.size());
    const int total = clampi(octaves, 1, 4) * count;
    if (total < 1 || mode < Up || mode > AsPlayed) return {60, 1.0f};

    int i = 0;
    switch (mode) {
    case Up:
    case AsPlayed:
        i = step % total;
        break;
    case Down:
        i = total - 1 - (step % total);
        break;
    case UpDown: {
        if (total == 1) return list[0];
        const int period = 2 * total - 2;
        // The end notes are not doubled: with total 4 the period is 6 and i runs 0, 1, 2, 3, 2, 1.
        // A total of 1 returned above, as its period would be 0.
        const int r = step % period;
        i = r < total ? r : period - r;
        break;
    }
    case Random:
        i = static_cast<int>(rng.next() % static_cast<unsigned>(total));
        break;
    default:
        break;
    }

    const Key& k = list[static_cast<std::size_t>(i % count)];
    if (mode != Random) ++step;
    // With keys 60 and 64 over two octaves, i = 3 picks 64 and adds 12, giving 76.
    return {k.note + 12 * (i / count), k.velocity};
}

void Arp::processBlock(int n, std::vector<Event>& events) noexcept {
    // A note still sounding when the arpeggiator is disabled is not ended here; flush does that.
    if (!enabled) return;
    if (held.empty()) {
        if (sounding >= 0) {
            events.push_back({0, sounding, 0.0f, false});
            sounding = -1;
        }
        return;
    }
    const float stepLength = static_cast<float>(sampleRate / stepRate);
    const float gateSamples = gateLength * stepLength;
    for (int i = 0; i < n; ++i) {
        clock += 1.0f;
        // At 48000 Hz and 8 steps per second a step is 6000 samples, so a gate of 0.7 ends the
        // note after about 4200. From 0.99 up the note holds until the next step ends it, just
        // before the new note starts.
        if (sounding >= 0 && clock >= gateSamples && gateLength < 0.99f) {
            events.push_back({i, sounding, 0.0f, false});
            sounding = -1;
        }
        if (clock >= stepLength) {
            clock = 0.0f;
            if (sounding >= 0) events.push_back({i, sounding, 0.0f, false});
            const Key k = nextKey();
            events.push_back({i, k.note, k.velocity, true});
            sounding = k.note;
        }
    }
}

void Arp::flush(std::vector<Event>& events) noexcept {
    if (sounding >= 0) {
        events.push_back({0, sounding, 0.0f, false});
        sounding = -1;
    }
}

} // namespace tarnwick
