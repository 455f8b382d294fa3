// sorvane_render: the headless renderer. Plays a setting through the
// instrument (engine and effects at twice the host rate, decimated, with the
// instrument's level, pan, limiter and note-ending gate) from a script of
// timed events, writes a WAV file at the host rate and prints a one-line
// JSON summary.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "bank/Bank.h"
#include "common/Driver.h"
#include "instrument/Instrument.h"
#include "Events.h"
#include "bank/FactoryPresets.h"
#include "engine/Headless.h"
#include "bank/Patch.h"
#include "bank/Presets.h"
#include "recipes/Rounds.h"
#include "engine/Schema.h"
#include "engine/Synth.h"
#include "Wav.h"

namespace {

using sorvane::render::Event;

// The defaults and ranges quoted here are repeated by hand in run, such as 8000..384000 for
// --rate, so the two must change together.
const char* const kHelp = R"(usage: sorvane_render [options] [id=value ...]

Plays the instrument headless. The setting is the schema defaults, or a
bank sound chosen with --sound, with the given id=value overrides (a number,
a choice word such as a_engine=FM_2-OP or f1_type="LP 24", or on/off for
switches; master_gain in dB as in the schema).

Options:
  -e, --events FILE     read events from FILE ('-' for standard input)
  -x, --event TEXT      one or more events (';' separates them); repeatable
  -s, --sound SOUND     start from a bank sound: its index (0..972), shown
                        name or identity, with its output gain, macro home
                        positions, glide and note ending
  -o, --out FILE        output WAV file (default: render.wav)
  -r, --rate HZ         host sample rate of the WAV, 8000..384000 (default
                        48000); the engine and the effects run at twice it
  -f, --format FMT      f32 (32-bit float, default) or s24 (24-bit integer)
  -l, --length TIME     total length (default: last event plus the tail)
      --tail TIME       time rendered after the last event (default 2)
      --bpm BPM         host tempo, 20..400: beat times, tempo-synced
                        settings and the arpeggiator's step rate (default 120)
      --block N         host block size, 1..65536, split at events and into
                        chunks of at most 16 host samples (default 512)
  -h, --help            this text

Events, one per line or separated by ';', '#' starts a comment:
  <time> on <key> [velocity]      note on (velocity 1..127, default 100)
  <time> off <key>                note off
  <time> note <key> <vel> <len>   note on, and note off after len
  <time> cc <number> <value>      controller (1 mod wheel, 64 sustain,
                                  120 all sound off, 121 reset controllers,
                                  123 all notes off), value 0..127
  <time> bend <position>          pitch bend, -1..1 (times pb_range)
  <time> pressure <value>         channel pressure, 0..127
  <time> poly <key> <value>       polyphonic key pressure, 0..127
  <time> set <id>=<value>         change a setting from then on
  <time> panic                    silence every voice at once
  <time> end                      end of the render
Times are seconds ("1.5" or "1.5s") or beats at --bpm ("6b"), within the
first hour, and so are note ends; keys, velocities, controller numbers and
values are whole numbers. A line with a field out of its range is an error
naming the line and the field, and nothing is rendered; so is a setting
outside its range. A render whose WAV file would pass the format's 4 GB
is refused before it starts.

With arp_on set (from the start or by a 'set' event) keys go to the
arpeggiator (arp_mode, arp_rate, arp_oct, arp_gate), which runs once per
chunk and starts its notes at the chunk start; switching it off ends its
sounding note and starts the held keys as voices; cc 120, cc 123 and
panic also forget its held keys. Notes come from MIDI channel 1, so the
sustain pedal holds them.

Output: a one-line JSON summary with per-channel peak and RMS, the number
of non-finite samples, the real-time factor (audio time / render time) and
the slowest chunk in microseconds.
)";

// Gets the whole input in one piece, in binary for files so that the bytes reach the parser as
// they are. Empty input counts as read.
bool readFile(const std::string& path, std::string& text) {
    if (path == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        text = s.str();
        return true;
    }
    // A directory opens as a stream that reads as empty: no events, and two
    // seconds of silence would pass for a render of the script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    text = s.str();
    return true;
}

// Borrows the event parser so that durations take the same forms and limits as event times: "6b"
// is parsed as the event "6b end", and at 120 bpm its time is 3 seconds. A text starting with '#'
// makes the line a comment and leaves no event, hence the test for an empty list.
bool parseDuration(const std::string& s, double bpm, double& seconds) {
    std::vector<Event> tmp;
    if (!sorvane::render::parseEvents(s + " end", bpm, tmp).empty() || tmp.empty()) return false;
    seconds = tmp.front().seconds;
    return true;
}

// The parameter map a bank entry was built from: its preset laid over the
// defaults (entries below 87, with the older leads played polyphonically, as
// the bank does) or its recipe's map.
bool soundMap(int index, tarnwick::ParamMap& map) {
    const auto& bank = halvorin::bank();
    if (index < 0 || index >= static_cast<int>(bank.size())) return false;
    const halvorin::Patch& p = bank[static_cast<std::size_t>(index)];
    // Recipe entries follow the preset entries in the bank in the order of recipes(), so index
    // kPresetEntries is recipe 0.
    if (index >= halvorin::kPresetEntries) {
        map = halvorin::review::recipes()[static_cast<std::size_t>(index - halvorin::kPresetEntries)].params;
        return true;
    }
    // A preset belongs to the entry when its name equals the entry's id. The three lists below are
    // searched in turn and the first match ends the search; an id found in none of them makes the
    // whole lookup fail.
    const auto fromPreset = [&](const tarnwick::Preset& preset) {
        if (p.id != preset.name) return false;
        map = tarnwick::headless::presetValues(preset);
        if (p.sound == "LEAD") map["voice_mode"] = 0.0f;
        return true;
    };
    for (const auto& preset : halvorin::newPresets())
        if (fromPreset(preset)) return true;
    for (const auto& entry : halvorin::expansionPresets())
        if (fromPreset(entry.preset)) return true;
    for (const auto& preset : tarnwick::factoryPresets())
        if (fromPreset(preset)) return true;
    return false;
}

// The message on one line, whole: control bytes of the script it quotes (a
// zero byte would end the text early) are shown as \xNN.
int fail(const std::string& message) {
    std::string shown;
    for (const char c : message) {
        // Unsigned, because where char is signed the bytes of UTF-8 text are negative and would
        // pass the test for control bytes. A newline in a quoted script comes out as \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    std::fprintf(stderr, "sorvane_render: %s\n", shown.c_str());
    return 2;
}

// JSON has no form for NaN or infinity, so those become null. Six significant digits are kept:
// 1234567 prints as 1.23457e+06.
std::string jsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Quotes and backslashes are escaped. Control characters below 0x20, which JSON does not allow raw
// in a string, are dropped rather than escaped, so the output can differ from the real path.
std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

} // namespace

// Works in stages: arguments, setting map, sorted events, total length, instrument, render loop,
// summary. The checks on arguments, setting, script and size come before the output file is
// opened, so a run they refuse leaves an existing file as it was. Returns 0, or the status from
// fail.
int run(int argc, char** argv) {
    std::string outPath = "render.wav";
    std::string eventText;
    double hostRate = 48000.0;
    bool float32 = true;
    double bpm = 120.0;
    double tail = 2.0;
    double length = -1.0;
    int block = 512;
    std::string sound;
    std::vector<std::string> overrides;
    std::vector<std::string> timeArgs[2];  // length, tail (parsed after --bpm)

    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value, so the loop does not read it as an option. The value may start
        // with '-', which is what lets "-e -" name standard input.
        const auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "-h" || a == "--help") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (a == "-e" || a == "--events") {
            std::string text;
            if (!value(v) || !readFile(v, text)) return fail("cannot read events file '" + v + "'");
            // The newline keeps the last event of one source apart from the first of the next; -e
            // and -x add to one script in command-line order.
            eventText += text + "\n";
        } else if (a == "-x" || a == "--event") {
            if (!value(v)) return fail("--event needs a text");
            eventText += v + "\n";
        } else if (a == "-s" || a == "--sound") {
            if (!value(sound)) return fail("--sound needs an index or a name");
        } else if (a == "-o" || a == "--out") {
            if (!value(outPath)) return fail("--out needs a file name");
        } else if (a == "-r" || a == "--rate") {
            if (!value(v)) return fail("--rate needs a rate");
            if (auto err = sorvane::render::parseNumberField(v, "--rate", 8000, 384000, true, hostRate); !err.empty())
                return fail(err);
        } else if (a == "-f" || a == "--format") {
            if (!value(v) || (v != "f32" && v != "s24")) return fail("--format is f32 or s24");
            float32 = v == "f32";
        } else if (a == "-l" || a == "--length") {
            if (!value(v)) return fail("--length needs a time");
            timeArgs[0].push_back(v);
        } else if (a == "--tail") {
            if (!value(v)) return fail("--tail needs a time");
            timeArgs[1].push_back(v);
        } else if (a == "--bpm") {
            if (!value(v)) return fail("--bpm needs a tempo");
            if (auto err = sorvane::render::parseNumberField(v, "--bpm", 20, 400, false, bpm); !err.empty())
                return fail(err);
        } else if (a == "--block") {
            double size = 0.0;
            if (!value(v)) return fail("--block needs a size");
            if (auto err = sorvane::render::parseNumberField(v, "--block", 1, 65536, true, size); !err.empty())
                return fail(err);
            block = static_cast<int>(size);
        } else if (a.find('=') != std::string::npos && a[0] != '-') {
            // An override has '=' and no leading '-', so a mistyped "--rat=8000" is reported as
            // unknown instead of being taken for a setting.
            overrides.push_back(a);
        } else {
            return fail("unknown argument '" + a + "' (see --help)");
        }
    }
    // Beat times need the final tempo, and --bpm may come after --length: "--length 8b --bpm 60"
    // is 8 seconds, not the 4 that the default tempo would give. Repeated values are all checked
    // and the last one counts.
    for (const std::string& t : timeArgs[0])
        if (!parseDuration(t, bpm, length) || length < 0.0) return fail("bad --length '" + t + "'");
    for (const std::string& t : timeArgs[1])
        if (!parseDuration(t, bpm, tail) || tail < 0.0) return fail("bad --tail '" + t + "'");

    // Setting: schema defaults or a bank sound, plus overrides.
    tarnwick::ParamMap map = tarnwick::headless::defaults();
    int soundIndex = -1;
    std::string soundName;
    if (!sound.empty()) {
        int index = -1;
        try {
            const bool digits = sound.find_first_not_of("0123456789") == std::string::npos;
            // Up to five digits are an index, which atoi holds without overflow; longer runs of
            // digits and other texts are looked up as a name or identity.
            index = digits && sound.size() < 6 ? std::atoi(sound.c_str()) : halvorin::indexOf(sound);
        } catch (const std::exception&) {
            return fail("no bank sound named '" + sound + "'");
        }
        if (!soundMap(index, map)) return fail("no bank sound " + sound);
        soundIndex = index;
        soundName = halvorin::bank()[static_cast<std::size_t>(index)].name;
    }
    // Laid over the sound's own values, so an override wins over the bank, and the last one wins
    // when an id is repeated.
    for (const std::string& o : overrides) {
        std::string id;
        float val = 0.0f;
        if (const std::string err = sorvane::render::parseSetting(o, id, val); !err.empty()) return fail(err);
        map[id] = val;
    }

    std::vector<Event> events;
    if (const std::string err = sorvane::render::parseEvents(eventText, bpm, events); !err.empty())
        return fail(err);
    // The render loop walks the events once with a rising index, so they must be in time order; a
    // note's off event, for example, can fall after events of later lines. Script order settles
    // equal times, which decides whether a setting is applied before or after a note.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return x.seconds < y.seconds || (x.seconds == y.seconds && x.order < y.order);
    });

    double endSeconds = sorvane::render::scriptEnd(events, tail);
    // An explicit length overrides both "end" events and the tail.
    if (length >= 0.0) endSeconds = length;
    const long total = std::lround(endSeconds * hostRate);
    if (total <= 0) return fail("nothing to render (length 0)");
    // Needed although event times are limited already: a last event at 3599 s with a tail of 2 s
    // ends at 3601 s.
    if (endSeconds > sorvane::render::kMaxSeconds) return fail("render longer than an hour");
    const int wavRate = static_cast<int>(hostRate);
    if (const std::string err = sorvane::render::wavSizeProblem(total, wavRate, float32); !err.empty())
        return fail("cannot write the render: " + err);

    // The instrument plays one sound: the chosen bank entry (or a plain
    // patch) with its engine settings converted from the map, so overrides
    // and 'set' events reach it; its output gain, loudness profile, macro
    // home positions and note ending stay those of the bank entry.
    std::vector<halvorin::Patch> sounds(1);
    if (soundIndex >= 0) sounds[0] = halvorin::bank()[static_cast<std::size_t>(soundIndex)];
    halvorin::fillFromMap(sounds[0], map);
    // Used by the block setup and by apply during the render, so the vector must not be resized
    // from here on.
    halvorin::Patch& patch = sounds[0];

    auto instrument = std::make_unique<halvorin::Instrument>(sounds);
    instrument->prepare(hostRate);
    instrument->request(0);
    // The knobs as a program selection sets them: the sound's macro home
    // positions, its glide, the output at 50.
    const float glideTime = patch.globals.glide;
    // A glide of 0.001 or less counts as off, and its knob then rests at 50. The knobs are worked
    // out once, so 'set' events do not move them.
    const bool glide = glideTime > 0.001f;
    const float glideAmount = glide ? tarnwick::schema::glideAmount(glideTime) : 50.0f;
    const std::array<float, 6> knobs{patch.macros[0], patch.macros[1], patch.macros[2], patch.macros[3],
                                     glideAmount, 50.0f};
    const auto startBlock = [&] {
        instrument->setReleaseBehavior(patch.tailMode != 0, patch.gateMs);
        instrument->setControls(knobs, glide, bpm);
        instrument->request(0);
    };

    // Rendered a host block at a time and streamed to the file.
    std::vector<float> left(static_cast<std::size_t>(block)), right(left.size());
    sorvane::render::WavWriter wav;
    if (const std::string err = wav.open(outPath, total, wavRate, float32); !err.empty()) return fail(err);
    long nonFinite = 0;
    double peak[2] = {0.0, 0.0}, sumSq[2] = {0.0, 0.0};
    // Writes and measures the first n frames of the block buffers. Non-finite samples are passed
    // to the writer but left out of the peak and the sum, where one NaN would spoil the RMS; a
    // frame that is bad in both channels counts twice.
    const auto take = [&](long n) {
        wav.write(left.data(), right.data(), n);
        const std::vector<float>* chans[2] = {&left, &right};
        for (int c = 0; c < 2; ++c) {
            for (long i = 0; i < n; ++i) {
                const float v = (*chans[c])[static_cast<std::size_t>(i)];
                if (!std::isfinite(v)) {
                    ++nonFinite;
                    continue;
                }
                peak[c] = std::max(peak[c], static_cast<double>(std::fabs(v)));
                sumSq[c] += static_cast<double>(v) * v;
            }
        }
    };

    double slowestUs = 0.0;
    double renderSeconds = 0.0;
    std::size_t next = 0;
    // The same rounding as for total: 0.5 s at 48000 Hz is frame 24000. An event whose frame is
    // total or later is not applied.
    const auto sampleOf = [&](const Event& e) { return std::lround(e.seconds * hostRate); };
    const int channel = 1;
    const auto apply = [&](const Event& e) {
        // Maps 0..127 to 0..1, so velocity 100 becomes about 0.787. Bends and the pedal read e.b
        // themselves instead.
        const float value = static_cast<float>(std::clamp(std::lround(e.b), 0L, 127L)) / 127.0f;
        switch (e.kind) {
        case Event::NoteOn:
            instrument->noteOn(e.a, value, channel);
            break;
        case Event::NoteOff: instrument->noteOff(e.a, channel, true); break;
        case Event::Controller:
            // Controller numbers not listed here are accepted and ignored. The pedal is down from
            // 64: 63 releases it and 64 presses it.
            if (e.a == 1) instrument->setModWheel(value);
            else if (e.a == 64) instrument->sustain(std::lround(e.b) >= 64);
            else if (e.a == 120) instrument->hardReset();
            else if (e.a == 121) instrument->resetControllers();
            else if (e.a == 123) instrument->allNotesOff();
            break;
        // The position is scaled by the patch's range at the moment of the event: 0.5 with a range
        // of 2 gives 1.
        case Event::Bend: instrument->setPitchBend(std::clamp(e.b, -1.0f, 1.0f) * patch.pbRange); break;
        case Event::Pressure: instrument->setChannelPressure(value); break;
        case Event::PolyPressure: instrument->polyPressure(e.a, value); break;
        case Event::Param:
            // Reaches the engine with the next chunk's settings.
            map[e.id] = e.value;
            halvorin::fillFromMap(patch, map);
            break;
        case Event::Panic: instrument->hardReset(); break;
        // Has done its work in scriptEnd; with --length the render may run on past it.
        case Event::End: break;
        }
    };

    {
        tarnwick::headless::DenormalGuard noDenormals;
        using Clock = std::chrono::steady_clock;
        long pos = 0;
        while (pos < total) {
            const long blockStart = pos;
            const long blockEnd = std::min(total, pos + block);
            startBlock();
            // Events at or before pos are applied first, then audio is made up to the next event
            // or the block end, so events land on their exact frame. With blocks of 512 and an
            // event at frame 100, the pieces are 0..100 and 100..512. The next event lies beyond
            // pos by then, so a piece holds at least one frame and the loop moves on.
            while (pos < blockEnd) {
                while (next < events.size() && sampleOf(events[next]) <= pos) apply(events[next++]);
                long pieceEnd = blockEnd;
                if (next < events.size()) pieceEnd = std::min(pieceEnd, sampleOf(events[next]));
                while (pos < pieceEnd) {
                    const int h = static_cast<int>(std::min<long>(halvorin::Instrument::kChunk, pieceEnd - pos));
                    // The clock covers the instrument alone; event handling, measuring and file
                    // writing stay out of the real-time factor.
                    const auto t0 = Clock::now();
                    instrument->render(left.data() + (pos - blockStart), right.data() + (pos - blockStart), h);
                    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
                    slowestUs = std::max(slowestUs, us);
                    renderSeconds += us * 1e-6;
                    pos += h;
                }
            }
            take(blockEnd - blockStart);
        }
    }
    // Comes before the summary, so a summary on standard output means the file was completed.
    if (const std::string err = wav.close(); !err.empty()) return fail(err);

    // Summary.
    const double rms[2] = {std::sqrt(sumSq[0] / total), std::sqrt(sumSq[1] / total)};
    const double audioSeconds = static_cast<double>(total) / hostRate;
    // 10 s of audio made in 0.5 s gives 20. total is above 0 by now, so the divisions above hold;
    // a clock that measured nothing yields 0 here.
    const double rtf = renderSeconds > 0.0 ? audioSeconds / renderSeconds : 0.0;

    std::printf("{\"out\":%s,\"sound\":%s,\"hostRate\":%s,\"frames\":%ld,\"seconds\":%s,"
                "\"peak\":[%s,%s],\"rms\":[%s,%s],\"nonFinite\":%ld,\"realTimeFactor\":%s,"
                "\"slowestChunkUs\":%s}\n",
                jsonString(outPath).c_str(), soundName.empty() ? "null" : jsonString(soundName).c_str(),
                jsonNumber(hostRate).c_str(), total,
                jsonNumber(audioSeconds).c_str(), jsonNumber(peak[0]).c_str(), jsonNumber(peak[1]).c_str(),
                jsonNumber(rms[0]).c_str(), jsonNumber(rms[1]).c_str(), nonFinite, jsonNumber(rtf).c_str(),
                jsonNumber(slowestUs).c_str());
    return 0;
}

// Turns standard exceptions from anywhere in run into the same one-line message and status 2 as
// other errors. bad_alloc is caught first because it is itself a std::exception and would
// otherwise give the library's own text.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
