#pragma once
// Measurements of one bank sound played through the instrument at its home
// macro positions (output knob at 50, glide off), with both peak limiters
// out of the path:
//  - the integrated loudness (ITU-R BS.1770, gated) of two short phrases:
//    one chosen by the sound's category, and the same chord-then-melody
//    phrase for every sound; the category phrase's true peak;
//  - the energy below 20 Hz relative to the whole, on both phrases after the
//    output's DC blocker, as a listener hears it: what is left of the notes'
//    DC once the blocker has turned it into a low wobble under them;
//  - the sample peak of an 8-note chord at velocity 100;
//  - the DC of single notes, each relative to its own RMS, with the output
//    DC blocker out of the path (the blocker turns a DC step into a low
//    thump rather than removing it).
#include <string>
#include <vector>

#include "instrument/Instrument.h"

namespace sorvane::quality {

constexpr double kRate = 48000.0;
constexpr float kVelocity = 100.0f / 127.0f;
// The notes whose DC is measured, one at a time.
constexpr int kDcNotes[] = {48, 52, 55, 60, 64, 72};
constexpr int kDcNoteCount = static_cast<int>(sizeof(kDcNotes) / sizeof(kDcNotes[0]));

struct Measurement {
    double loudness = -200.0;    // LUFS of the phrase
    // The phrase's gating blocks (400 ms every 100 ms): the mean square of
    // the weighted signal summed over both channels, before any gate. The
    // loudness of the same phrase at another gain follows from them
    // (loudnessAt); the gates make it differ from a plain shift by the gain
    // wherever blocks sit near the absolute gate.
    std::vector<double> blocks;
    double truePeak = -200.0;    // dBTP of the phrase
    // The chord-then-melody phrase: its loudness and gating blocks, as above.
    double melodyLoudness = -200.0;
    std::vector<double> melodyBlocks;
    // dB of the energy below 20 Hz relative to the whole, on the category
    // phrase and on the chord-then-melody phrase. The bound holds on the
    // second, which every sound plays alike: on the bass phrase's short C2
    // notes an octave-down oscillator's own spread reaches under 20 Hz.
    double sub20[2] = {-200.0, -200.0};
    double chordPeak = -200.0;   // dBFS, sample peak of the 8-note chord
    double dc[kDcNoteCount] = {};  // dB of |mean| relative to RMS per note
    double worstDc = -200.0;     // the largest of dc[]
    bool finite = true;
};

// Which parts to measure: the phrase costs the most, so tests that only
// hold the DC and headroom bounds skip it; the phrase's true peak (a fourfold
// oversampled scan, about a sixth of the phrase's cost) is left out where
// only the loudness counts.
struct Parts {
    // Both phrases (loudness and sub-20 Hz energy).
    bool phrase = true;
    bool chord = true;
    bool dc = true;
    // Which start phases the single notes draw: draw 0 takes the first
    // numbers the voices' generators give after preparation; draw d > 0
    // first strikes and silences d times as many notes as are measured, so
    // that each draw plays its notes from fresh numbers.
    int draw = 0;
    bool truePeak = true;
};

// Renders and measures program `program` of inst's sounds. `inst` is
// prepared anew for each part. `scratch` holds the audio.
Measurement measure(halvorin::Instrument& inst, int program, const Parts& parts, std::vector<float>& scratch);

// Loudness (into out.loudness, out.blocks) and, when asked, the true peak
// (out.truePeak) of `frames` frames of interleaved stereo at kRate.
void measureLoudness(const float* interleaved, std::size_t frames, Measurement& out, bool truePeak = true);

// Integrated loudness (LUFS) of a phrase whose gating blocks are `blocks`,
// played `gainDb` louder: the blocks at or above the absolute gate (-70
// LUFS), then those at or above 10 dB under their mean. -200 when no block
// passes.
double loudnessAt(const std::vector<double>& blocks, double gainDb);

// dB of the energy below 20 Hz relative to the whole of `frames` frames of
// interleaved stereo at kRate: both channels through a sixteenth-order
// Butterworth low-pass at 20 Hz. -200 for silence.
double subSonicEnergy(const float* interleaved, std::size_t frames);

// The bounds the measurements are judged by.
constexpr double kOfferedLoudnessBound = 3.0;  // dB from the offered median, on each phrase
constexpr double kBankLoudnessBound = 6.0;     // dB from the bank median, category phrase
constexpr double kDcBound = -40.0;             // dB, note DC before the blocker
constexpr double kSub20Bound = -40.0;          // dB, energy below 20 Hz after the blocker

// Median of the values (copies them).
double median(std::vector<double> values);

// One measured sound outside a bound.
enum class Bound { CategoryLoudness, MelodyLoudness, BankLoudness, SubSonic, NoteDc, ChordPeak, Finite };
struct Finding {
    int program;
    Bound bound;
    std::string what;  // the bound in words
    double value;      // the measured figure against it (dB)
};

// Judges measured sounds (programs[k] measured as m[k], offered[k] whether
// it is an offered sound) by the bounds above: every offered sound within
// kOfferedLoudnessBound of the offered median on each phrase (the medians
// taken over the offered sounds among them), with `wholeBank` every sound
// within kBankLoudnessBound of the median of all of them on the category
// phrase, the offered sounds' energy below 20 Hz, and every sound's note
// DC, chord peak under full scale and finiteness. Loudness is judged only
// where the phrases were measured, DC only where the notes were.
struct Medians {
    double offered[2] = {0.0, 0.0};  // category phrase, chord-then-melody phrase
    double bank = 0.0;
};
Medians medians(const std::vector<Measurement>& m, const std::vector<bool>& offered);
std::vector<Finding> judge(const std::vector<int>& programs, const std::vector<Measurement>& m,
                           const std::vector<bool>& offered, bool wholeBank, const Parts& parts);

} // namespace sorvane::quality
