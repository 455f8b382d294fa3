#include "SoundQuality.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ebur128.h>
#include <memory>

namespace sorvane::quality {
namespace {

struct Event {
    double on, off;  // seconds
    int note;
};

// A phrase of about two seconds that plays a sound the way its category is
// played: bass lines low, leads as a line, struck sounds as a chord and a
// few notes, held sounds as a held chord.
std::vector<Event> phraseFor(const std::string& sound) {
    static const char* const lines[] = {"LEAD", "WIND", "VOCAL", "VOX", "SEQ"};
    static const char* const struck[] = {"PLUCK", "MALLET", "BELL", "BELLS", "DRUMS", "RHYTHMIC", "KEYS"};
    const auto in = [&sound](const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&sound](const char* s) { return sound == s; });
    };
    if (sound == "BASS") return {{0.0, 0.35, 36}, {0.4, 0.75, 36}, {0.8, 1.15, 43}, {1.2, 1.9, 41}};
    if (in(lines)) return {{0.0, 0.38, 60}, {0.4, 0.78, 64}, {0.8, 1.18, 67}, {1.2, 1.9, 72}};
    if (in(struck))
        return {{0.0, 0.9, 48}, {0.0, 0.9, 55}, {0.0, 0.9, 60}, {0.0, 0.9, 64}, {1.0, 1.4, 67}, {1.4, 1.9, 72}};
    return {{0.0, 1.9, 48}, {0.0, 1.9, 55}, {0.0, 1.9, 60}, {0.0, 1.9, 64}};
}

// The second phrase, the same for every sound: a four-note chord for a
// second, then a line of four notes above it, the last one held.
std::vector<Event> chordThenMelody() {
    return {{0.0, 1.0, 48}, {0.0, 1.0, 55}, {0.0, 1.0, 60}, {0.0, 1.0, 64},
            {1.0, 1.3, 67}, {1.3, 1.6, 72}, {1.6, 1.9, 71}, {1.9, 2.5, 67}};
}

constexpr double kPhraseSeconds = 2.4;
constexpr double kMelodySeconds = 2.9;
// Loudness gating: the weighting's offset (dB), the absolute gate (LUFS) and
// the relative gate (dB under the mean of the blocks that pass the first).
constexpr double kWeightingOffset = 0.691;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kChordSeconds = 0.8;
constexpr double kNoteSeconds = 0.35;
constexpr double kNoteSkip = 0.05;  // the attack's first moments are left out of the DC reading
constexpr int kChordNotes[8] = {48, 52, 55, 60, 64, 67, 72, 76};

// One rendered take: `frames` samples of each channel in the scratch buffer.
struct Take {
    int frames;
    float* left;
    float* right;
};

// Sizes scratch for `seconds` of stereo audio (`planes` channel lengths in
// all, so that a part can keep working space after the two channels) and
// prepares inst to play program at its home macros with both limiters off.
Take begin(halvorin::Instrument& inst, int program, double seconds, bool dcBlocker, std::vector<float>& scratch,
           int planes = 2) {
    const int frames = static_cast<int>(seconds * kRate);
    scratch.assign(static_cast<std::size_t>(planes) * static_cast<std::size_t>(frames), 0.0f);
    inst.prepare(kRate);
    inst.setLimitersOn(false);
    inst.setDcBlockerOn(dcBlocker);
    const halvorin::Patch& patch = inst.sounds()[static_cast<std::size_t>(program)];
    inst.setReleaseBehavior(patch.tailMode != 0, patch.gateMs);
    inst.setControls({patch.macros[0], patch.macros[1], patch.macros[2], patch.macros[3], 50.0f, 50.0f}, false, 120.0);
    inst.request(program);
    return {frames, scratch.data(), scratch.data() + frames};
}

// Renders frames into left/right from `from`, in blocks of 512.
void run(halvorin::Instrument& inst, float* left, float* right, int from, int to) {
    for (int done = from; done < to; done += 512) inst.render(left + done, right + done, std::min(512, to - done));
}

// Plays the events into left/right (frames long), each event at its own
// frame, in time order.
void play(halvorin::Instrument& inst, const std::vector<Event>& events, float* left, float* right, int frames) {
    std::vector<std::pair<int, int>> marks;  // frame, event index (+1 on, -1 off)
    for (std::size_t k = 0; k < events.size(); ++k) {
        marks.push_back({static_cast<int>(events[k].on * kRate), static_cast<int>(k) + 1});
        marks.push_back({static_cast<int>(events[k].off * kRate), -static_cast<int>(k) - 1});
    }
    std::stable_sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int done = 0;
    for (const auto& [frame, e] : marks) {
        run(inst, left, right, done, frame);
        done = std::max(done, frame);
        const Event& ev = events[static_cast<std::size_t>(std::abs(e) - 1)];
        if (e > 0)
            inst.noteOn(ev.note, kVelocity, 1);
        else
            inst.noteOff(ev.note, 1, true);
    }
    run(inst, left, right, done, frames);
}

bool allFinite(const float* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(data[i])) return false;
    return true;
}

struct Ebur128Deleter {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

} // namespace

void measureLoudness(const float* interleaved, std::size_t frames, Measurement& out, bool truePeak) {
    out.blocks.clear();
    std::unique_ptr<ebur128_state, Ebur128Deleter> state(
        ebur128_init(2, static_cast<unsigned long>(kRate), truePeak ? EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK : EBUR128_MODE_I));
    if (!state) return;
    // Fed 100 ms at a time: from the fourth step on each step closes a
    // gating block, whose energy is the momentary loudness there.
    const std::size_t step = static_cast<std::size_t>(kRate / 10.0);
    std::size_t fed = 0;
    for (; fed + step <= frames; fed += step) {
        ebur128_add_frames_float(state.get(), interleaved + 2 * fed, step);
        double momentary = 0.0;
        if (fed >= 3 * step && ebur128_loudness_momentary(state.get(), &momentary) == EBUR128_SUCCESS)
            out.blocks.push_back(std::isfinite(momentary) ? std::pow(10.0, (momentary + kWeightingOffset) / 10.0) : 0.0);
    }
    ebur128_add_frames_float(state.get(), interleaved + 2 * fed, frames - fed);
    double lufs = 0.0, peakL = 0.0, peakR = 0.0;
    if (ebur128_loudness_global(state.get(), &lufs) == EBUR128_SUCCESS && std::isfinite(lufs)) out.loudness = lufs;
    if (truePeak && ebur128_true_peak(state.get(), 0, &peakL) == EBUR128_SUCCESS &&
        ebur128_true_peak(state.get(), 1, &peakR) == EBUR128_SUCCESS)
        out.truePeak = 20.0 * std::log10(std::max({peakL, peakR, 1e-10}));
}

double loudnessAt(const std::vector<double>& blocks, double gainDb) {
    const double gain = std::pow(10.0, gainDb / 10.0);
    const double absolute = std::pow(10.0, (kAbsoluteGate + kWeightingOffset) / 10.0);
    double sum = 0.0;
    std::size_t n = 0;
    for (double z : blocks) {
        if (z * gain >= absolute) {
            sum += z * gain;
            ++n;
        }
    }
    if (n == 0) return -200.0;
    const double relative = sum / static_cast<double>(n) * std::pow(10.0, kRelativeGate / 10.0);
    sum = 0.0;
    n = 0;
    for (double z : blocks) {
        if (z * gain >= relative && z * gain >= absolute) {
            sum += z * gain;
            ++n;
        }
    }
    return n == 0 ? -200.0 : 10.0 * std::log10(sum / static_cast<double>(n)) - kWeightingOffset;
}

double subSonicEnergy(const float* interleaved, std::size_t frames) {
    // Eight biquad sections of the cookbook's low-pass, at the Q of a
    // sixteenth-order Butterworth's pole pairs, in double precision (the
    // poles sit close to 1 at 20 Hz). The steep slope keeps the notes
    // themselves out: a tone at 65 Hz, the chord-then-melody phrase's lowest
    // note an octave down, reads under -80 dB.
    constexpr double kPi = 3.141592653589793;
    constexpr double kCutoff = 20.0;
    struct Section {
        double b0, b1, b2, a1, a2;
    };
    constexpr int kSections = 8;
    Section sections[kSections];
    for (int k = 0; k < kSections; ++k) {
        const double q = 1.0 / (2.0 * std::cos((2.0 * k + 1.0) * kPi / (4.0 * kSections)));
        const double w = 2.0 * kPi * kCutoff / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double c = std::cos(w);
        sections[k] = {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
    }
    double low = 0.0, whole = 0.0;
    for (int ch = 0; ch < 2; ++ch) {
        double state[kSections][4] = {};  // x1, x2, y1, y2 per section
        for (std::size_t i = 0; i < frames; ++i) {
            double x = interleaved[2 * i + static_cast<std::size_t>(ch)];
            whole += x * x;
            for (int k = 0; k < kSections; ++k) {
                const Section& f = sections[k];
                double* z = state[k];
                const double y = f.b0 * x + f.b1 * z[0] + f.b2 * z[1] - f.a1 * z[2] - f.a2 * z[3];
                z[1] = z[0];
                z[0] = x;
                z[3] = z[2];
                z[2] = y;
                x = y;
            }
            low += x * x;
        }
    }
    if (!(whole > 1e-20)) return -200.0;
    return 10.0 * std::log10(std::max(low / whole, 1e-20));
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

Measurement measure(halvorin::Instrument& inst, int program, const Parts& parts, std::vector<float>& scratch) {
    Measurement out;
    const std::string& sound = inst.sounds()[static_cast<std::size_t>(program)].sound;

    if (parts.phrase) {
        struct Phrase {
            std::vector<Event> events;
            double seconds;
        };
        const Phrase phrases[2] = {{phraseFor(sound), kPhraseSeconds}, {chordThenMelody(), kMelodySeconds}};
        for (int k = 0; k < 2; ++k) {
            const auto [frames, left, right] = begin(inst, program, phrases[k].seconds, true, scratch, 4);
            play(inst, phrases[k].events, left, right, frames);
            const bool finite = allFinite(left, 2 * static_cast<std::size_t>(frames));
            out.finite = out.finite && finite;
            float* interleaved = right + frames;
            for (int i = 0; i < frames; ++i) {
                interleaved[2 * i] = left[i];
                interleaved[2 * i + 1] = right[i];
            }
            if (!finite) continue;
            out.sub20[k] = subSonicEnergy(interleaved, static_cast<std::size_t>(frames));
            if (k == 0) {
                measureLoudness(interleaved, static_cast<std::size_t>(frames), out, parts.truePeak);
            } else {
                Measurement melody;
                measureLoudness(interleaved, static_cast<std::size_t>(frames), melody, false);
                out.melodyLoudness = melody.loudness;
                out.melodyBlocks = std::move(melody.blocks);
            }
        }
    }

    if (parts.chord) {
        const auto [frames, left, right] = begin(inst, program, kChordSeconds, true, scratch);
        for (int note : kChordNotes) inst.noteOn(note, kVelocity, 1);
        run(inst, left, right, 0, frames);
        out.finite = out.finite && allFinite(left, 2 * static_cast<std::size_t>(frames));
        float peak = 0.0f;
        for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(frames); ++i) peak = std::max(peak, std::fabs(left[i]));
        out.chordPeak = 20.0 * std::log10(std::max(static_cast<double>(peak), 1e-10));
    }

    if (parts.dc) {
        // One preparation, then each note alone after a hard reset, so that
        // every note draws its own start phases.
        const auto [frames, left, right] = begin(inst, program, kNoteSeconds, false, scratch);
        for (int s = 0; s < std::max(parts.draw, 0) * kDcNoteCount; ++s) {
            inst.hardReset();
            inst.noteOn(kDcNotes[s % kDcNoteCount], kVelocity, 1);
            run(inst, left, right, 0, 64);
        }
        for (int k = 0; k < kDcNoteCount; ++k) {
            inst.hardReset();
            inst.noteOn(kDcNotes[k], kVelocity, 1);
            run(inst, left, right, 0, frames);
            out.finite = out.finite && allFinite(left, 2 * static_cast<std::size_t>(frames));
            // Hann-weighted mean and power after the first moments of the
            // attack: the window keeps the tone's own periods and the
            // envelope's edge from reading as DC.
            double sum = 0.0, power = 0.0, weight = 0.0;
            const int skip = static_cast<int>(kNoteSkip * kRate);
            for (int i = skip; i < frames; ++i) {
                const double w = 0.5 - 0.5 * std::cos(2.0 * 3.141592653589793 * (i - skip + 0.5) / (frames - skip));
                const double m = 0.5 * (static_cast<double>(left[i]) + right[i]);
                sum += w * m;
                power += w * 0.5 * (static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i]);
                weight += w;
            }
            const double mean = std::fabs(sum / weight);
            const double rms = std::sqrt(power / weight);
            out.dc[k] = rms > 1e-9 ? 20.0 * std::log10(std::max(mean / rms, 1e-10)) : -200.0;
            out.worstDc = std::max(out.worstDc, out.dc[k]);
        }
    }
    return out;
}

Medians medians(const std::vector<Measurement>& m, const std::vector<bool>& offered) {
    std::vector<double> category, melody, all;
    for (std::size_t k = 0; k < m.size(); ++k) {
        all.push_back(m[k].loudness);
        if (!offered[k]) continue;
        category.push_back(m[k].loudness);
        melody.push_back(m[k].melodyLoudness);
    }
    Medians out;
    out.offered[0] = median(category);
    out.offered[1] = median(melody);
    out.bank = median(all);
    return out;
}

std::vector<Finding> judge(const std::vector<int>& programs, const std::vector<Measurement>& m,
                           const std::vector<bool>& offered, bool wholeBank, const Parts& parts) {
    std::vector<Finding> out;
    const Medians mid = medians(m, offered);
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const int p = programs[k];
        const Measurement& s = m[k];
        if (parts.phrase && offered[k]) {
            const double off[2] = {s.loudness - mid.offered[0], s.melodyLoudness - mid.offered[1]};
            if (std::fabs(off[0]) > kOfferedLoudnessBound)
                out.push_back({p, Bound::CategoryLoudness, "category phrase loudness from the offered median", off[0]});
            if (std::fabs(off[1]) > kOfferedLoudnessBound)
                out.push_back({p, Bound::MelodyLoudness, "chord-then-melody loudness from the offered median", off[1]});
            if (s.sub20[1] > kSub20Bound) out.push_back({p, Bound::SubSonic, "energy below 20 Hz", s.sub20[1]});
        }
        if (parts.phrase && wholeBank && std::fabs(s.loudness - mid.bank) > kBankLoudnessBound)
            out.push_back({p, Bound::BankLoudness, "category phrase loudness from the bank median", s.loudness - mid.bank});
        if (parts.dc && s.worstDc > kDcBound) out.push_back({p, Bound::NoteDc, "note DC", s.worstDc});
        if (parts.chord && s.chordPeak >= 0.0) out.push_back({p, Bound::ChordPeak, "chord peak", s.chordPeak});
        if (!s.finite) out.push_back({p, Bound::Finite, "not finite", 0.0});
    }
    return out;
}

} // namespace sorvane::quality
