// Every sound of the bank played through the instrument with both peak
// limiters out of the path: no note may start with a DC offset above -40 dB
// relative to its RMS before the output's DC blocker, and an 8-note chord at
// velocity 100 stays below full scale. The offered sounds' phrase loudness
// stays within 3 dB of their median. Sounds outside a bound are listed with
// the bound they miss: those a fixed value holds there, and those still to
// be re-voiced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "Bank.h"
#include "Driver.h"
#include "SoundQuality.h"

namespace {

using sorvane::quality::Measurement;

// Sounds whose note DC a fixed value keeps above -40 dB: printed rows (107,
// and 251 and 375, whose texture home above 50 drives both filters), the
// printed texture home 52 of "Origami Spring" (222), which drives its filter
// on the narrow pulse the sound is, the printed trim (+20.13 dB) of "Aegean
// Celadon" (328), whose filter at 100 Hz leaves mostly the notes' low
// residue and cannot open without an 11 dB louder sound,
// oscillator B in FM at ratio 1 where round three states how many rows use
// each oscillator B ratio and no row that could take ratio 1 in exchange
// stays clean with it (307, 336, 497, 498), and FM at ratio 1 where a
// retrigger or ratio key would add a pair to a row whose pair count is
// stated (22, 23, 517, 640, 699).
// Rows whose every value is written down: round five names every pair of
// every row (752 to 824: filter drive and tube saturation on asymmetric
// waves, FM off ratio one), and rows given in full elsewhere: the pink noise
// band of "Whistling Ridge" (507), the driven acid filter of "Acid
// Congregation" (563), "Prepared Bolt" (843), "Laser Harp" (881), "Berlin
// School" (919) and "Fuzz Chord Wall" (968). "Yoi Yoi" (736): its family
// names its tape saturation at mix 0.5 over asymmetric vowel tables. "Pan
// Flute Valley" (897): round six holds noise colour to 0.4 and above and
// noise level to 0.3 and above, and its breath at the lowest of both still
// carries the pink filter's lowest octave. "Suitcase Seventy-Three",
// "Reed Two Hundred", "Sermon Drawbars" and "Shout Chorus" (571, 573, 595,
// 600): their family prints their filter drive (0.18, 0.3, 0.25, 0.45),
// which clips their tine, reed and drawbar sums off-centre. "Cigar Box"
// (615): its family prints its filter drive (0.2), which clips its plucked
// string off-centre. "Brass Machine" (686): its family names its saturation
// TAPE, which bends its synthetic brass a little off-centre on middle C.
// "Bone Yard" (675): its family drives filter 1 in five of its sixteen brass
// rows; four of them band-pass or high-pass the clipped reed afterwards, and
// the fifth clips a reed layer off-centre into a low-pass whichever row takes
// it: each of the eleven undriven rows reads -14 to -35 dB with the lowest
// drive, 0.15, which this one now keeps (-25 dB).
// Rows given in full whose notes pass on some start phases and not on
// others: the offered rhythmic rows "Gate Cathedral" (687) and "Pulse
// Train" (691), whose square gates cut their saw stacks mid-cycle, and
// "Particle Cloud" (748); round five's gated and driven rows 763, 765, 767,
// 773, 775, 781, 786, 789, 803, 816 and 817; "Phase Clav Wire" (836), a
// struck string, and "Scream Sheet" (912), a feedback operator through tube
// saturation. "Skank Organ" (704): its family gives its gate in full (levels
// 0.35 and 0.25 taken to 0 by routes of -0.35 and -0.25 from one square
// LFO at a quarter note, retriggered, on two HARMONIX layers), so every note
// is silent for its first eighth and then switched on at once mid-cycle of
// an organ wave whose fundamental leads every frame. "Far Whistler" (548):
// its family gives its breath noise at level 0.3 and colour 0.4 to 0.6 beside
// a sine at the family's top level 0.72 with B silent; at colour 0.4, with
// saturation and effects off, the breath's sub-audio band still reads -36 dB.
// "Tidal Engine Room" (745): its family gives its noise (level 0.12, colour
// 1) and its filter (the default LP 24 at 500 Hz with drive 0.2); the pink
// band below a few hertz passes the low-pass and reads -30 dB even with both
// oscillators at the family's highest levels.
// "Clangor" (558): its description rings a saw against a sine an octave up,
// and its family has LFO 1 move the ring level; the saw's second harmonic
// times that sine is a DC term as large as the sidebands, and with the ring
// level and the LFO route at the round's lowest values (0.05 and 0.18) and
// no filter drive its notes still read -32 dB (the worst of 8 start
// phases) to -25 dB (the worst of 32).
const std::set<int> kDcHeldByFixedValue = {
    22, 23, 107, 222, 251, 307, 328, 336, 375, 497, 498, 507, 517, 548, 558, 563, 571, 573, 595, 600, 615, 640, 675, 686,
    687, 691, 699, 704, 736, 745, 748, 752, 757, 761, 762, 763, 764, 765, 767, 768, 769, 770, 771, 773, 774, 775, 777,
    779, 781, 782, 786, 789, 796, 797, 798, 801, 803, 804, 805, 807, 809, 812, 814, 816, 817, 818, 821, 824, 836, 843,
    881, 897, 912, 919, 968};
// "Tube Sigh" keeps its fixed loudness row (+9.44 dB), which takes its chord
// over full scale.
const std::set<int> kPeakHeldByFixedValue = {942};
// Offered sounds whose phrase loudness is more than 3 dB from the offered
// median because their 8-note chord reaches the ceiling before their phrase
// is loud enough, and whose every value is written down: the offered rows of
// round four (586, 612, 638), round five (787, 810) and "Phase Clav Wire"
// (836).
const std::set<int> kLoudnessHeldByFixedValue = {586, 612, 638, 787, 810, 836};

// Sounds whose phrase loudness is more than 6 dB from the bank's median, or
// within a hundredth of a dB of that bound, and whose every value is written
// down: "Weather Balloon" (825), a row of round five given in full, tiny
// plucked impulses (oscillators at .3 and .12, amplitude decay .35 s to no
// sustain, master gain -5 dB) whose loudness row stops where their chord
// reaches the ceiling; "Rehearsal Stalls" (810), the offered strings row of
// round five whose 77 overrides are all written down and whose trim is 0 dB,
// about 6 dB under the bank's median because its loudness row stops where
// its chord reaches the ceiling (its offered bound is held above for the
// same reason).
const std::set<int> kBankLoudnessHeldByFixedValue = {810, 825};

class EverySound : public ::testing::TestWithParam<int> {
protected:
    static Measurement measure(int program, const sorvane::quality::Parts& parts) {
        tarnwick::headless::DenormalGuard noDenormals;
        static auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
        static std::vector<float> scratch;
        return sorvane::quality::measure(*inst, program, parts, scratch);
    }
};

TEST_P(EverySound, NotesStartWithoutDcAndTheChordStaysUnderFullScale) {
    const int program = GetParam();
    const Measurement m = measure(program, {false, true, true});
    ASSERT_TRUE(m.finite);
    if (!kDcHeldByFixedValue.count(program)) {
        // A second set of start phases: a sound whose offset depends on the
        // phases its notes happen to draw can pass on one set by luck.
        const Measurement again = measure(program, {false, false, true, 1});
        ASSERT_TRUE(again.finite);
        for (int k = 0; k < sorvane::quality::kDcNoteCount; ++k) {
            EXPECT_LE(m.dc[k], -40.0) << "note " << sorvane::quality::kDcNotes[k];
            EXPECT_LE(again.dc[k], -40.0) << "note " << sorvane::quality::kDcNotes[k] << ", second draw";
        }
    }
    if (!kPeakHeldByFixedValue.count(program)) {
        EXPECT_LT(m.chordPeak, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Bank, EverySound, ::testing::Range(0, halvorin::kBankSize));

// The second set of start phases is only worth measuring if it is another
// set: each draw must repeat exactly (or the bounds above would flicker), and
// two draws of a sound whose offset follows its free-running phases
// ("Mahogany Dial", entry 307: oscillator B in FM at ratio 1) must read
// differently.
TEST(NoteDc, EachDrawRepeatsAndAnotherDrawPlaysOtherPhases) {
    tarnwick::headless::DenormalGuard noDenormals;
    auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
    std::vector<float> scratch;
    const int program = 307;
    const Measurement first = sorvane::quality::measure(*inst, program, {false, false, true, 0}, scratch);
    const Measurement again = sorvane::quality::measure(*inst, program, {false, false, true, 0}, scratch);
    const Measurement other = sorvane::quality::measure(*inst, program, {false, false, true, 1}, scratch);
    double largestChange = 0.0;
    for (int k = 0; k < sorvane::quality::kDcNoteCount; ++k) {
        EXPECT_EQ(first.dc[k], again.dc[k]) << "note " << sorvane::quality::kDcNotes[k];
        largestChange = std::max(largestChange, std::fabs(first.dc[k] - other.dc[k]));
    }
    EXPECT_GT(largestChange, 3.0);
}

TEST(OfferedSounds, PhraseLoudnessWithinThreeDbOfTheirMedian) {
    tarnwick::headless::DenormalGuard noDenormals;
    auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
    std::vector<float> scratch;
    std::vector<double> loudness;
    for (int p : halvorin::litePrograms)
        loudness.push_back(sorvane::quality::measure(*inst, p, {.phrase = true, .chord = false, .dc = false, .truePeak = false}, scratch).loudness);
    const double median = sorvane::quality::median(loudness);
    for (std::size_t k = 0; k < loudness.size(); ++k) {
        if (kLoudnessHeldByFixedValue.count(halvorin::litePrograms[k])) continue;
        EXPECT_NEAR(loudness[k], median, 3.0) << halvorin::litePrograms[k];
    }
}

TEST(AuthoredSounds, PhraseLoudnessWithinSixDbOfTheBankMedian) {
    // Every sound's phrase, on a few threads of their own instruments.
    std::vector<double> loudness(halvorin::kBankSize);
    std::vector<std::thread> pool;
    const int threads = 3;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([t, &loudness] {
            tarnwick::headless::DenormalGuard noDenormals;
            auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
            std::vector<float> scratch;
            for (int p = t; p < halvorin::kBankSize; p += threads)
                loudness[static_cast<std::size_t>(p)] = sorvane::quality::measure(*inst, p, {.phrase = true, .chord = false, .dc = false, .truePeak = false}, scratch).loudness;
        });
    }
    for (std::thread& t : pool) t.join();
    const double median = sorvane::quality::median(loudness);
    for (int p = 0; p < halvorin::kBankSize; ++p) {
        if (kBankLoudnessHeldByFixedValue.count(p)) continue;
        EXPECT_NEAR(loudness[static_cast<std::size_t>(p)], median, 6.0) << p;
    }
}

} // namespace
