#pragma once
#include <vector>

#include "engine/Rng.h"

namespace tarnwick {

// Arpeggiator: turns the held keys into timed note events, one note per step,
// in one of five orders over one to four octaves, with a gate length per
// step. It counts host samples. The owner writes the settings fields once per
// control chunk, calls processBlock for the chunk and applies the events at
// the chunk start.
class Arp {
public:
    struct Key {
        int note = 0;
        float velocity = 0.0f;
    };
    struct Event {
        int offset = 0;        // sample index within the processed block
        int note = 0;
        float velocity = 0.0f; // 0 for note-offs
        bool on = false;
    };

    enum Mode { Up = 0, Down = 1, UpDown = 2, Random = 3, AsPlayed = 4 };
    static constexpr int kMaxKeys = 128;

    // Reserves the key lists (the only allocation), forgets every key and
    // sets the pattern to start over.
    void prepare(double sampleRate);
    // Keys outside 0..127 are ignored.
    void keyOn(int note, float velocity) noexcept;
    void keyOff(int note) noexcept;
    // Advances n samples and appends the events that fall in them; the caller
    // owns the event list and reserves room for it.
    void processBlock(int n, std::vector<Event>& events) noexcept;
    // Ends the sounding note at once.
    void flush(std::vector<Event>& events) noexcept;
    // Forgets all keys; a sounding note is ended by the next processBlock.
    void clearKeys() noexcept;
    // The pattern starts over, its first note at the next sample.
    void restart() noexcept;

    double sampleRate = 48000.0;
    Rng rng;
    bool enabled = false;
    int mode = Up;
    float stepRate = 8.0f;    // steps per second
    float gateLength = 0.7f;  // fraction of a step
    float clock = 1e9f;       // samples since the current step began
    int octaves = 1;          // 1..4; other values are taken as the nearest
    int step = 0;
    int sounding = -1;        // key of the note started and not yet ended
    std::vector<Key> held;    // in the order the keys went down
    std::vector<Key> sorted;  // held, by ascending note

private:
    Key nextKey() noexcept;
    void resort() noexcept;
};

} // namespace tarnwick
