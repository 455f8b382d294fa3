// Every sound of the bank played through the instrument with both peak
// limiters out of the path: no note may start with a DC offset above -40 dB
// relative to its RMS before the output's DC blocker, and an 8-note chord at
// velocity 100 stays below full scale. The offered sounds' loudness stays
// within 3 dB of their median on two phrases (the category's and a
// chord-then-melody phrase), and their energy below 20 Hz after the output's
// DC blocker at most -40 dB. Sounds outside a bound are listed with
// the bound they miss: those a fixed value holds there, and those still to
// be re-voiced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "bank/Bank.h"
#include "common/Driver.h"
#include "SoundQuality.h"

namespace {

using sorvane::quality::Bound;
using sorvane::quality::Finding;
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
// median, on the category phrase or the chord-then-melody phrase, because
// their 8-note chord reaches the ceiling before their phrases are loud
// enough, and whose every value is written down: the offered rows of round
// four (586, 612, 638), round five (787, 810) and "Phase Clav Wire" (836).
const std::set<int> kLoudnessHeldByFixedValue = {586, 612, 638, 787, 810, 836};
// Offered sounds whose energy below 20 Hz on the chord-then-melody phrase,
// after the output's DC blocker, is above -40 dB, and whose every value is
// written down: the DC of their notes (see above) is what the blocker turns
// into the wobble. "Mosslight Theatre" (375: its printed texture home),
// "Copper Rubber" (498: oscillator B in FM at ratio 1, held by round
// three's count of ratios), the round-four rows given in full "Whistling
// Ridge" (507: its pink noise band), "Acid Congregation" (563: its driven
// acid filter), "PPG Morning" (582) and "Resonator Keys" (591), the
// offered round-four rows "Prism Drops" (612), "Detroit
// Transit" (638) and "Gate Cathedral" (687: square gates cutting saw stacks
// mid-cycle), and round five's "Dead Battery" (796) and "Timber Line"
// (821), where filter drive and saturation meet asymmetric waves.
const std::set<int> kSubSonicHeldByFixedValue = {375, 498, 507, 563, 582, 591, 612, 638, 687, 796, 821};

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

// The offered sounds, each measured once on both phrases (loudness and the
// energy below 20 Hz after the output's DC blocker), on a few threads.
class OfferedSounds : public ::testing::Test {
protected:
    static constexpr sorvane::quality::Parts kPhrases{.phrase = true, .chord = false, .dc = false, .truePeak = false};

    static void SetUpTestSuite() {
        programs.assign(std::begin(halvorin::litePrograms), std::end(halvorin::litePrograms));
        measured.assign(programs.size(), {});
        offered.assign(programs.size(), true);
        std::vector<std::thread> pool;
        const std::size_t threads = 3;
        for (std::size_t t = 0; t < threads; ++t) {
            pool.emplace_back([t] {
                tarnwick::headless::DenormalGuard noDenormals;
                auto inst = std::make_unique<halvorin::Instrument>(halvorin::bank());
                std::vector<float> scratch;
                for (std::size_t k = t; k < programs.size(); k += threads)
                    measured[k] = sorvane::quality::measure(*inst, programs[k], kPhrases, scratch);
            });
        }
        for (std::thread& t : pool) t.join();
    }

    // Program p of `sounds` measured on both phrases.
    static Measurement measureOne(const std::vector<halvorin::Patch>& sounds, int p) {
        tarnwick::headless::DenormalGuard noDenormals;
        auto inst = std::make_unique<halvorin::Instrument>(sounds);
        std::vector<float> scratch;
        return sorvane::quality::measure(*inst, p, kPhrases, scratch);
    }

    // The judge's findings once program p measures as m, the other offered
    // sounds as they stand.
    static std::vector<Finding> judgeWith(int p, const Measurement& m) {
        std::vector<Measurement> all = measured;
        all[index(p)] = m;
        return sorvane::quality::judge(programs, all, offered, false, kPhrases);
    }

    static bool finds(const std::vector<Finding>& findings, int p, Bound bound) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& f) { return f.program == p && f.bound == bound; });
    }

    static std::size_t index(int p) {
        return static_cast<std::size_t>(std::find(programs.begin(), programs.end(), p) - programs.begin());
    }

    static std::vector<int> programs;
    static std::vector<Measurement> measured;
    static std::vector<bool> offered;
};

std::vector<int> OfferedSounds::programs;
std::vector<Measurement> OfferedSounds::measured;
std::vector<bool> OfferedSounds::offered;

TEST_F(OfferedSounds, WithinThreeDbOfTheirMedianOnBothPhrasesAndFreeOfSubSonicWobble) {
    for (const Finding& f : sorvane::quality::judge(programs, measured, offered, false, kPhrases)) {
        const bool loudness = f.bound == Bound::CategoryLoudness || f.bound == Bound::MelodyLoudness;
        if (loudness && kLoudnessHeldByFixedValue.count(f.program)) continue;
        if (f.bound == Bound::SubSonic && kSubSonicHeldByFixedValue.count(f.program)) continue;
        ADD_FAILURE() << f.program << " " << halvorin::bank()[static_cast<std::size_t>(f.program)].name << ": " << f.what
                      << " " << f.value;
    }
}

// A sound trimmed to 4 dB under the offered median on one phrase is found
// on that phrase. The sound is the offered one that stands highest on the
// other phrase relative to this one, so that the other phrase stays inside
// its bound and the finding can only come from the phrase under test.
TEST_F(OfferedSounds, ASoundFourDbTooQuietOnEitherPhraseIsFound) {
    const sorvane::quality::Medians mid = sorvane::quality::medians(measured, offered);
    for (int phrase : {0, 1}) {
        const auto loudness = [phrase](const Measurement& m) { return phrase == 0 ? m.loudness : m.melodyLoudness; };
        const auto other = [phrase](const Measurement& m) { return phrase == 0 ? m.melodyLoudness : m.loudness; };
        int chosen = -1;
        double widest = -100.0;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            if (kLoudnessHeldByFixedValue.count(programs[k])) continue;
            const double spread = (other(measured[k]) - mid.offered[1 - phrase]) - (loudness(measured[k]) - mid.offered[phrase]);
            if (spread > widest) {
                widest = spread;
                chosen = programs[k];
            }
        }
        ASSERT_GE(chosen, 0);
        ASSERT_GT(widest, 1.5) << "no offered sound stands apart enough on the two phrases";
        const Measurement& before = measured[index(chosen)];
        const std::vector<Finding> untouched = judgeWith(chosen, before);
        EXPECT_FALSE(finds(untouched, chosen, Bound::CategoryLoudness) || finds(untouched, chosen, Bound::MelodyLoudness))
            << chosen;

        std::vector<halvorin::Patch> sounds = halvorin::bank();
        const double trim = mid.offered[phrase] - 4.0 - loudness(before);
        sounds[static_cast<std::size_t>(chosen)].outputGain *= std::pow(10.0f, static_cast<float>(trim) / 20.0f);
        const Measurement quiet = measureOne(sounds, chosen);
        EXPECT_NEAR(loudness(quiet) - mid.offered[phrase], -4.0, 0.5) << chosen;
        const std::vector<Finding> findings = judgeWith(chosen, quiet);
        EXPECT_TRUE(finds(findings, chosen, phrase == 0 ? Bound::CategoryLoudness : Bound::MelodyLoudness))
            << chosen << " on phrase " << phrase;
        EXPECT_FALSE(finds(findings, chosen, phrase == 0 ? Bound::MelodyLoudness : Bound::CategoryLoudness))
            << chosen << " on phrase " << phrase;
    }
}

// Sounds re-voiced the way that gave them a low wobble under the notes are
// found: "Rosewood Studio" (854) with its mallet's 1 ms attack on the modal
// bars, which start on a sine and so leave each strike's first half-cycle
// unbalanced, and "Ratchet Post" (160) with its operator at ratio 1, where
// the phase modulation bends the carrier's wave off-centre.
TEST_F(OfferedSounds, ASoundRevoicedIntoWobbleIsFound) {
    struct Case {
        int program;
        void (*revoice)(halvorin::Patch&);
    };
    const Case cases[] = {
        {854, [](halvorin::Patch& p) { p.globals.env1.a = 0.001f; }},
        {160, [](halvorin::Patch& p) { p.globals.oscA.ratio = 1.0f; }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(finds(judgeWith(c.program, measured[index(c.program)]), c.program, Bound::SubSonic)) << c.program;
        std::vector<halvorin::Patch> sounds = halvorin::bank();
        c.revoice(sounds[static_cast<std::size_t>(c.program)]);
        const Measurement m = measureOne(sounds, c.program);
        EXPECT_TRUE(finds(judgeWith(c.program, m), c.program, Bound::SubSonic)) << c.program << " at " << m.sub20[1] << " dB";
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
