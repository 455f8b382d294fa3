/*
 * Compares the arpeggiator's events with expected lists to check note timing, note order, key
 * handling and memory use. A Harness turns tempo and rate into steps per second, feeds the Arp in
 * short chunks and logs each event at an absolute sample time. Tests press keys between chunks,
 * run for a counted number of samples and then compare the log or just its note-ons. Where the
 * offset inside one block matters, a test calls processBlock itself and clears the shared events
 * vector first, so that it holds that block's events alone.
 */
#include "engine/Arp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

#include "AllocCounter.h"
#include "engine/Headless.h"

using tarnwick::Arp;

namespace {

// One event at an absolute host-sample time.
struct Timed {
    long time;
    int note;
    bool on;
    // Compares time, note and direction exactly, so a note that is one sample late fails the test.
    bool operator==(const Timed&) const = default;
};

// gtest uses this when a comparison fails, so a mismatch reads as "on 60 @6000".
std::ostream& operator<<(std::ostream& os, const Timed& t) {
    return os << (t.on ? "on " : "off ") << t.note << " @" << t.time;
}

// Drives the arpeggiator as its owner does: settings per chunk of at most 16
// host samples, events collected with the chunk start added to their offset.
struct Harness {
    Arp arp;
    std::vector<Arp::Event> events;
    std::vector<Timed> log;
    // Start of the next chunk in samples since construction. It moves on in run() alone, so blocks
    // that a test processes directly are not counted.
    long now = 0;

    explicit Harness(int mode, int octaves = 1, float gate = 0.7f, int rate = 4, double bpm = 120.0,
                     double sr = 48000.0) {
        arp.prepare(sr);
        events.reserve(64);
        // Room for 65536 entries up front keeps the push_back in run() from allocating inside the
        // allocation test.
        log.reserve(1 << 16);
        arp.enabled = true;
        arp.mode = mode;
        arp.octaves = std::clamp(octaves, 1, 4);
        arp.gateLength = std::clamp(gate, 0.05f, 1.0f);
        const float beats = tarnwick::schema::kArpRateBeats[std::clamp(rate, 0, 6)];
        // Steps per second are beats per second over beats per step: 120 bpm at 0.25 beats gives 2
        // / 0.25 = 8. The floor of 0.25 limits a step to four seconds.
        arp.stepRate = std::max(0.25f, static_cast<float>(bpm / 60.0) / beats);
    }

    void run(long samples) {
        while (samples > 0) {
            // The last chunk may be shorter: 6001 samples run as 375 chunks of 16 and one of 1.
            const int n = static_cast<int>(std::min<long>(16, samples));
            events.clear();
            arp.processBlock(n, events);
            for (const auto& e : events) {
                log.push_back({now + e.offset, e.note, e.on});
                if (!e.on) {
                    EXPECT_EQ(e.velocity, 0.0f);
                }
            }
            now += n;
            samples -= n;
        }
    }

    std::vector<int> notesOn() const {
        std::vector<int> v;
        for (const auto& t : log)
            if (t.on) v.push_back(t.note);
        return v;
    }
};

TEST(Arp, StepAndGateLengthsAt120BpmAnd48kHz) {
    // "1/16" at 120 bpm: 8 steps a second, a step every 6000 samples; gate
    // 0.7 ends each note 4200 samples after it starts.
    struct Case { int rate; float gate; long step; long gateSamples; };
    const Case cases[] = {
        {4, 0.7f, 6000, 4200},  {0, 0.5f, 24000, 12000}, {2, 0.25f, 12000, 3000},
        {6, 0.5f, 3000, 1500},  {1, 0.5f, 16000, 8000},  {3, 0.05f, 8000, 400},
        {5, 0.7f, 4000, 2800},  {4, 0.0f, 6000, 300},    // gate clamped to 0.05
    };
    for (const Case& c : cases) {
        Harness h(Arp::Up, 1, c.gate, c.rate);
        h.arp.keyOn(60, 0.8f);
        // The extra sample takes in the note-on that falls exactly at 4 * step. Five note-ons and
        // the four note-offs between them make 9 entries.
        h.run(c.step * 4 + 1);
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " gate " << c.gate);
        ASSERT_EQ(h.log.size(), 9u);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(h.log[2 * k], (Timed{k * c.step, 60, true}));
            if (k < 4) {
                EXPECT_EQ(h.log[2 * k + 1], (Timed{k * c.step + c.gateSamples, 60, false}));
            }
        }
    }
}

TEST(Arp, RateFollowsTheTempoWithAFloorOfAQuarterStepPerSecond) {
    struct Case { double bpm; int rate; long step; };
    const Case cases[] = {{60.0, 4, 12000}, {240.0, 4, 3000}, {20.0, 0, 144000}, {10.0, 0, 192000}};
    for (const Case& c : cases) {
        Harness h(Arp::Up, 1, 1.0f, c.rate, c.bpm);
        h.arp.keyOn(50, 1.0f);
        h.run(c.step * 2 + 1);
        ASSERT_EQ(h.notesOn().size(), 3u) << c.bpm;
        // With gate 1.0 the second entry is the first note's end, which coincides with the next
        // step, so its time is the step length. At 10 bpm the rate without a floor would be 1/6
        // step a second, or 288000 samples; the floor gives 48000 / 0.25 = 192000.
        EXPECT_EQ(h.log[1].time, c.step) << c.bpm;
    }
}

TEST(Arp, ModesPlayTheirOrders) {
    struct Case { const char* what; int mode; int octaves; std::vector<int> keys; std::vector<int> want; };
    // Up-down does not repeat its end notes: three notes cycle over 4 steps (60 64 67 64), and two
    // keys over two octaves cycle over 6. One key has no way back, so it just repeats. As-played
    // finishes the press order in one octave before it moves up 12. The unknown mode plays note 60
    // although 40 and 41 are held.
    const Case cases[] = {
        {"up, two octaves", Arp::Up, 2, {60, 64, 67}, {60, 64, 67, 72, 76, 79, 60, 64, 67, 72}},
        {"up, keys pressed out of order", Arp::Up, 1, {67, 60, 64}, {60, 64, 67, 60, 64, 67}},
        {"down", Arp::Down, 1, {60, 64, 67}, {67, 64, 60, 67, 64, 60, 67}},
        {"down, two octaves", Arp::Down, 2, {64, 60}, {76, 72, 64, 60, 76, 72}},
        {"up-down", Arp::UpDown, 1, {60, 64, 67}, {60, 64, 67, 64, 60, 64, 67, 64, 60}},
        {"up-down, two octaves", Arp::UpDown, 2, {60, 67}, {60, 67, 72, 79, 72, 67, 60, 67}},
        {"up-down, one key", Arp::UpDown, 1, {62}, {62, 62, 62, 62}},
        {"as played", Arp::AsPlayed, 1, {67, 60, 64}, {67, 60, 64, 67, 60, 64}},
        {"as played, four octaves", Arp::AsPlayed, 4, {67, 60}, {67, 60, 79, 72, 91, 84, 103, 96, 67}},
        {"mode out of range", 7, 1, {40, 41}, {60, 60, 60}},
    };
    for (const Case& c : cases) {
        Harness h(c.mode, c.octaves);
        for (int k : c.keys) h.arp.keyOn(k, 0.5f);
        h.arp.restart();
        // N notes need N - 1 whole steps plus the sample on which the last one starts, so ten
        // notes take 54001 samples.
        h.run(6000L * (static_cast<long>(c.want.size()) - 1) + 1);
        EXPECT_EQ(h.notesOn(), c.want) << c.what;
    }
}

TEST(Arp, OctaveCountsOutsideOneToFourPlayAsTheNearest) {
    struct Case { int octaves; std::vector<int> want; };
    const Case cases[] = {
        {0, {62, 65, 62}},
        {-2, {62, 65, 62}},
        {9, {62, 65, 74, 77, 86, 89, 98, 101, 62}},
        {INT_MAX, {62, 65, 74, 77, 86, 89, 98, 101, 62}},
    };
    for (const Case& c : cases) {
        Harness h(Arp::Up);
        // Set directly because the Harness constructor clamps its own octaves argument. A count of
        // 9 acts as 4: the pair 62, 65 climbs by 12 to 98, 101 and then wraps.
        h.arp.octaves = c.octaves;
        for (int k : {62, 65}) h.arp.keyOn(k, 0.5f);
        h.arp.restart();
        h.run(6000L * (static_cast<long>(c.want.size()) - 1) + 1);
        EXPECT_EQ(h.notesOn(), c.want) << c.octaves;
    }
}

TEST(Arp, RandomModeDrawsFromTheHeldKeysOverTheOctavesAndRepeatsAfterPrepare) {
    auto play = [] {
        Harness h(Arp::Random, 3);
        for (int k : {60, 63, 67}) h.arp.keyOn(k, 0.5f);
        h.run(6000L * 299 + 1);
        return h.notesOn();
    };
    const auto a = play();
    ASSERT_EQ(a.size(), 300u);
    const std::vector<int> allowed = {60, 63, 67, 72, 75, 79, 84, 87, 91};
    for (int n : a) EXPECT_NE(std::find(allowed.begin(), allowed.end(), n), allowed.end()) << n;
    // 300 draws over 9 notes average about 33 each, so more than 10 apiece shows that the choice
    // spreads over all keys and octaves.
    for (int n : allowed) EXPECT_GT(std::count(a.begin(), a.end(), n), 10) << n;
    // A newly built and prepared arpeggiator must replay the same sequence, so the draw may not
    // depend on time or on earlier instances.
    EXPECT_EQ(play(), a);

    // The random order does not advance the step counter.
    Harness h(Arp::Random, 1);
    h.arp.keyOn(60, 0.5f);
    h.run(6000 * 5);
    EXPECT_EQ(h.arp.step, 0);
}

TEST(Arp, ReleasingTheMiddleKeyContinuesTheCountOverTheOthers) {
    Harness h(Arp::Up);
    for (int k : {60, 64, 67}) h.arp.keyOn(k, 0.5f);
    h.run(6000 + 3000); // 60 at 0, 64 at 6000
    h.arp.keyOff(64);   // mid-step: the sounding 64 still ends at its gate
    h.run(15000);
    // Two steps have played when 64 is released, so the count is 2. Over the remaining 60 and 67
    // it picks 2 mod 2 = 0, note 60, and then 3 mod 2 = 1, note 67.
    EXPECT_EQ(h.notesOn(), (std::vector<int>{60, 64, 60, 67}));
    const std::vector<Timed> want = {{0, 60, true},     {4200, 60, false},  {6000, 64, true},
                                     {10200, 64, false}, {12000, 60, true}, {16200, 60, false},
                                     {18000, 67, true},  {22200, 67, false}};
    EXPECT_EQ(h.log, want);
}

TEST(Arp, FirstKeyStartsANoteAtTheStartOfTheNextBlock) {
    Harness h(Arp::Up);
    h.run(1000); // no keys: nothing happens, the clock stands still
    EXPECT_TRUE(h.log.empty());
    h.arp.keyOn(60, 0.9f);
    // Notes start at 1000 and 7000. The run stops at 12995, five samples before the step due at
    // 13000, which then passes with no key held.
    h.run(6000 * 2 - 5);
    h.arp.keyOff(60);
    h.run(20);
    // A new first key mid-step starts at once and continues the step count.
    h.arp.keyOn(62, 0.3f);
    h.arp.keyOn(65, 0.3f);
    h.events.clear();
    h.arp.processBlock(16, h.events);
    ASSERT_FALSE(h.events.empty());
    EXPECT_EQ(h.events[0].offset, 0);
    EXPECT_TRUE(h.events[0].on);
    EXPECT_EQ(h.events[0].note, 62);
    EXPECT_FLOAT_EQ(h.events[0].velocity, 0.3f);
    // The count stood at 2 while no key was held: 2 mod 2 = 0 chose 62, and starting that note
    // made it 3.
    EXPECT_EQ(h.arp.step, 3);
    // Before: the first note sat at the first sample after the key went down.
    EXPECT_EQ(h.log.front(), (Timed{1000, 60, true}));
}

TEST(Arp, ReleasingAllKeysEndsTheNoteAtTheNextBlock) {
    for (float gate : {0.7f, 1.0f}) {
        Harness h(Arp::Up, 1, gate);
        h.arp.keyOn(60, 0.5f);
        // Sample 2000 lies before the gate end at 4200, so with either gate the note is still
        // sounding when the key goes up.
        h.run(2000);
        h.arp.keyOff(60);
        h.events.clear();
        h.arp.processBlock(16, h.events);
        ASSERT_EQ(h.events.size(), 1u) << gate;
        EXPECT_EQ(h.events[0].offset, 0);
        EXPECT_EQ(h.events[0].note, 60);
        EXPECT_FALSE(h.events[0].on);
        EXPECT_EQ(h.arp.sounding, -1);
        h.events.clear();
        h.arp.processBlock(16, h.events);
        EXPECT_TRUE(h.events.empty());
    }
    // clearKeys leaves the ending to processBlock as well.
    Harness h(Arp::Up);
    h.arp.keyOn(61, 0.5f);
    h.run(100);
    h.arp.clearKeys();
    h.run(16);
    EXPECT_EQ(h.log.back(), (Timed{100, 61, false}));
}

TEST(Arp, FullGateIsLegatoAndShortGateIsStaccato) {
    Harness legato(Arp::Up, 1, 1.0f);
    for (int k : {60, 64}) legato.arp.keyOn(k, 0.5f);
    legato.run(6000 * 2 + 1);
    // On a shared sample the old note's end comes before the new note's start. With a repeated
    // note the reverse order would end the note that had just begun.
    const std::vector<Timed> want = {{0, 60, true}, {6000, 60, false}, {6000, 64, true},
                                     {12000, 64, false}, {12000, 60, true}};
    EXPECT_EQ(legato.log, want);

    Harness almost(Arp::Up, 1, 0.99f); // 0.99 and above count as legato
    almost.arp.keyOn(60, 0.5f);
    almost.run(6000 + 1);
    EXPECT_EQ(almost.log.size(), 3u);
    // Taken as a plain fraction, 0.99 would end the note at 5940.
    EXPECT_EQ(almost.log[1], (Timed{6000, 60, false}));
}

TEST(Arp, FlushEndsTheSoundingNoteAndDisabledDoesNothing) {
    Harness h(Arp::Up);
    h.arp.keyOn(60, 0.5f);
    h.run(100);
    h.events.clear();
    h.arp.flush(h.events);
    ASSERT_EQ(h.events.size(), 1u);
    EXPECT_FALSE(h.events[0].on);
    EXPECT_EQ(h.events[0].offset, 0);
    h.events.clear();
    // The first flush has already ended the note, so the second must not send another end for it.
    h.arp.flush(h.events);
    EXPECT_TRUE(h.events.empty());

    h.arp.enabled = false;
    const auto before = h.log.size();
    // Key 60 is still held here, so the silence comes from the enabled flag and not from an empty
    // key list.
    h.run(6000 * 3);
    EXPECT_EQ(h.log.size(), before);
}

TEST(Arp, KeyListsIgnoreDuplicatesAndKeysOutsideTheKeyboard) {
    Arp arp;
    arp.prepare(48000.0);
    arp.keyOn(60, 0.4f);
    arp.keyOn(60, 0.9f);
    ASSERT_EQ(arp.held.size(), 1u);
    EXPECT_FLOAT_EQ(arp.held[0].velocity, 0.4f);
    // Counting down means that plain appending could not keep the sorted list in order. Of these
    // values 0 to 127 are accepted, and 60 is already held, which leaves 128 keys.
    for (int k = 250; k >= -100; --k) arp.keyOn(k, 0.5f);
    arp.keyOn(INT_MAX, 0.5f);
    arp.keyOn(INT_MIN, 0.5f);
    EXPECT_EQ(arp.held.size(), 128u);
    EXPECT_EQ(arp.sorted.front().note, 0);
    EXPECT_EQ(arp.sorted.back().note, 127);
    EXPECT_TRUE(std::is_sorted(arp.sorted.begin(), arp.sorted.end(),
                               [](const Arp::Key& a, const Arp::Key& b) { return a.note < b.note; }));
    arp.keyOff(60);
    EXPECT_EQ(arp.held.size(), 127u);
    EXPECT_EQ(arp.sorted.size(), 127u);
}

TEST(Arp, NoAllocationAfterPrepare) {
    // Built outside the guarded scope, since setting up the vectors allocates.
    Harness h(Arp::AsPlayed, 4, 0.5f, 6);
    {
        sorvane::test::AllocGuard g;
        for (int k = 0; k < 128; ++k) h.arp.keyOn(k, 0.5f);
        h.run(20000);
        for (int k = 0; k < 128; k += 2) h.arp.keyOff(k);
        h.arp.mode = Arp::Random;
        h.run(20000);
        h.arp.clearKeys();
        h.run(32);
        h.arp.keyOn(60, 1.0f);
        h.arp.restart();
        h.run(3000);
        h.events.clear();
        h.arp.flush(h.events);
        EXPECT_EQ(g.count(), 0u);
    }
    // An arpeggiator that played nothing would also pass the allocation count, so the log has to
    // show notes.
    EXPECT_FALSE(h.log.empty());
}

} // namespace
