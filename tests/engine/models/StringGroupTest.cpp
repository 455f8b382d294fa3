/*
 * Plays each row of a case table twice, once through String::setGroup and once by calling set on
 * each string in turn, and compares the two bit for bit. Both sets of strings get the same history
 * and equally seeded generators, so a difference can only come from the grouping. The checks go
 * from the generator's final state to the stored lines and then to 512 rendered samples. Ticking
 * comes last because it moves the strings on.
 */
#include "engine/models/String.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>

#include "AllocCounter.h"
#include "engine/Rng.h"

using tarnwick::Rng;
using tarnwick::model::String;

namespace {

// A group of strings set together must play exactly what the same strings
// set one by one from the same generator play: each string's noise starts
// where the previous string's draws ended, however long they were.
struct GroupCase {
    const char* name;
    double rate;
    int count;
    float hz[3];
    float morph;
    bool noteOn;
    bool alreadyPlucked[3]; // plucked once before, so only a note-on plucks it again
};

// In the row with the middle string already plucked, only the outer two draw noise, so the third
// string's draws must follow straight after the first's.
const GroupCase kGroupCases[] = {
    {"one string", 96000.0, 1, {110.0f, 0.0f, 0.0f}, 0.5f, true, {false, false, false}},
    {"two strings, low and high", 96000.0, 2, {17.0f, 3000.0f, 0.0f}, 0.0f, true, {false, false, false}},
    {"three detuned, bright", 96000.0, 3, {32.7f, 32.93f, 32.51f}, 1.0f, true, {false, false, false}},
    {"three at 44.1 kHz", 44100.0, 3, {440.0f, 55.0f, 1234.5f}, 0.3f, true, {false, false, false}},
    {"three at 192 kHz", 192000.0, 3, {20.0f, 21.0f, 19.5f}, 0.7f, true, {false, false, false}},
    {"out-of-range pitches", 48000.0, 3, {1.0f, 1.0e6f, -5.0f}, 0.5f, true, {false, false, false}},
    {"middle string already plucked", 96000.0, 3, {65.0f, 66.0f, 64.0f}, 0.5f, false, {false, true, false}},
    {"first string already plucked", 48000.0, 3, {200.0f, 201.0f, 199.0f}, 0.2f, false, {true, false, false}},
    {"all already plucked, no note-on", 96000.0, 3, {80.0f, 81.0f, 79.0f}, 0.5f, false, {true, true, true}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GroupCase. Without it a failing case is printed as raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class StringGroup : public ::testing::TestWithParam<GroupCase> {};

void prepareGroup(String (&s)[3], const GroupCase& c) {
    Rng earlier;
    earlier.seed(99);
    for (int j = 0; j < 3; ++j) {
        s[j].prepare(c.rate);
        // The earlier pluck uses another pitch and morph, so the line and delay differ from what
        // the case asks for. It draws from a generator of its own, which leaves the two compared
        // generators untouched.
        if (c.alreadyPlucked[j]) s[j].set(c.hz[j] * 1.5f, 0.9f, 1.0f, earlier, true);
    }
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, and unlike == it accepts two NaNs with the
// same bits.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_P(StringGroup, PlaysWhatStringsSetOneByOnePlay) {
    const GroupCase& c = GetParam();
    String together[3], alone[3];
    prepareGroup(together, c);
    prepareGroup(alone, c);
    Rng rngTogether, rngAlone;
    rngTogether.seed(1234);
    rngAlone.seed(1234);

    {
        sorvane::test::AllocGuard guard;
        String::setGroup(together, c.count, c.hz, c.morph, 1.0f, rngTogether, c.noteOn);
        EXPECT_EQ(guard.count(), 0u);
    }
    // The order matters: each call draws from where the one before left the generator.
    for (int j = 0; j < c.count; ++j) alone[j].set(c.hz[j], c.morph, 1.0f, rngAlone, c.noteOn);

    EXPECT_EQ(rngTogether.state, rngAlone.state) << "the generator must end where one-by-one plucks leave it";
    for (int j = 0; j < c.count; ++j) {
        EXPECT_EQ(together[j].plucked, alone[j].plucked);
        EXPECT_EQ(together[j].writeIndex, alone[j].writeIndex);
        // Stops the test on a mismatch, because the loop below indexes both lines by the size of
        // one.
        ASSERT_EQ(together[j].line.size(), alone[j].line.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < alone[j].line.size(); ++i)
            if (!sameBits(together[j].line[i], alone[j].line[i])) ++differing;
        EXPECT_EQ(differing, 0u) << "string " << j;
        for (int i = 0; i < 512; ++i) {
            const float a = together[j].tick(), b = alone[j].tick();
            if (!sameBits(a, b)) {
                ADD_FAILURE() << "string " << j << " differs at sample " << i << ": " << a << " vs " << b;
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StringGroup, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "three
                             // at 44.1 kHz" becomes three_at_44_1_kHz. Two case names that differ
                             // only in punctuation would collide.
                             std::string n;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 n += (std::isalnum(static_cast<unsigned char>(*p)) != 0) ? *p : '_';
                             return n;
                         });

} // namespace
