// A headless VST3 host: loads a bundle as any host does, lists what the
// plug-in shows a host, and renders an event script to a WAV file.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "PluginHost.h"
#include "Wav.h"

namespace {

// The limits and defaults quoted here are plain text and are not derived from the code:
// parseOptions holds the ranges and Options the defaults, so a change to one of them must be
// repeated here.
const char* const kHelp = R"(usage: sorvane_vst3host BUNDLE [info] [--rate HZ] [--block N]
       sorvane_vst3host BUNDLE render --events FILE --out FILE [options]
       sorvane_vst3host BUNDLE state [--load FILE] [--program N] [--set NAME=VALUE] [--save FILE] ...

info     the factory's classes, the plug-in's identity, buses, latency, tail,
         its own parameters (name, text at the default, automatable) and
         its programs.
render   plays a timed event script (the renderer's format: notes,
         controllers, bend, pressure; engine settings are skipped) into the
         plug-in and streams a 32-bit float stereo WAV file as it renders.
  --program N        select host program N first (0 to the last program)
  --set NAME=VALUE   set a host parameter by its name to a plain value: a
                     number within the parameter's range, or one of its
                     texts (On, Off, a source's name); repeatable
  --rate HZ          sample rate, 8000..384000 (48000)
  --block N          largest block, 1..65536 (256)
  --tail SECONDS     time rendered after the last event, 0..3600 (2)
state    applies its options in the order given, then lists the current
         program and every own parameter (normalised value, exact, and text).
  --load FILE        restore the plug-in's state from FILE
  --program N        select host program N (0 to the last program)
  --set NAME=VALUE   set a host parameter, as for render
  --save FILE        write the plug-in's state to FILE
A render longer than an hour, or whose WAV file would pass the format's
4 GB, is refused before it starts. Every error exits with status 2 (a bad
option or script) or 1 (a file or the bundle failed).
)";

// Writes to stderr, which keeps error text out of the JSON line or listing on stdout, and hands
// the status back so that a caller can report and leave in one return statement. The default 2 is
// for bad options; callers pass 1 when a file or the bundle failed.
int fail(const std::string& message, int status = 2) {
    std::fprintf(stderr, "sorvane_vst3host: %s\n", message.c_str());
    return status;
}

// The result is UTF-8, the same encoding that fromUTF8 reads when the arguments come in, so names
// outside ASCII survive the trip both ways.
std::string text(const juce::String& s) {
    return s.toStdString();
}

// Filled by parseOptions and only read afterwards. Render uses program and settings, which have a
// fixed order of application, while state uses steps, where the user's order counts. An empty
// program means the option was not given, which differs from asking for program 0.
struct Options {
    juce::String command = "info";
    double rate = 48000.0;
    int block = 256;
    double tail = 2.0;
    juce::String events, out;
    std::optional<double> program;
    juce::StringArray settings;
    std::vector<std::pair<std::string, juce::String>> steps; // state's options, in order
};

// Reads and range-checks every option; the program number and the settings
// are checked against the plug-in once it is loaded. Returns an error
// message or an empty string.
std::string parseOptions(const juce::StringArray& args, Options& o) {
    // Argument 0 is the bundle, so reading starts at 1. A command is recognised only directly
    // after the bundle; without one the default info stays. It has to be known before the loop,
    // because most options are accepted or refused by command.
    int i = 1;
    if (i < args.size() && !args[i].startsWith("--"))
        o.command = args[i++];
    if (o.command != "info" && o.command != "render" && o.command != "state")
        return "unknown command '" + text(o.command) + "' (see --help)";
    for (; i < args.size(); ++i) {
        const std::string a = text(args[i]);
        // Every option takes a value, so a last argument standing alone is an error either way: a
        // trailing "--rate" lacks its value, while a trailing "foo" is a stray word.
        if (i + 1 >= args.size())
            return a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected argument '" + a + "'";
        // Advancing i here consumes the value whatever it looks like, so a value that itself
        // begins with "--" is not taken for an option.
        const std::string v = text(args[++i]);
        double number = 0.0;
        // The rate and block options have no command condition, since main loads and prepares the
        // plug-in with them for all three commands.
        if (a == "--rate") {
            if (auto e = sorvane::render::parseNumberField(v, "--rate", 8000, 384000, true, o.rate); !e.empty())
                return e;
        } else if (a == "--block") {
            // Parsed into a scratch double because the block is stored as an int; the range 1 to
            // 65536 makes the later cast exact.
            if (auto e = sorvane::render::parseNumberField(v, "--block", 1, 65536, true, number); !e.empty())
                return e;
            o.block = static_cast<int>(number);
        } else if (a == "--tail" && o.command == "render") {
            if (auto e = sorvane::render::parseNumberField(v, "--tail", 0, sorvane::render::kMaxSeconds, false,
                                                           o.tail);
                !e.empty())
                return e;
        } else if (a == "--program" && o.command == "render") {
            // The upper bound only keeps the number within what an int can hold. Whether the
            // program exists is known only once the plug-in is loaded, so render() compares it
            // with the program count.
            if (auto e = sorvane::render::parseNumberField(v, "--program", 0, 1e6, true, number); !e.empty())
                return e;
            o.program = number;
        } else if (a == "--set" && o.command == "render") {
            // Only the presence of "=" can be checked at this point; applySetting later splits the
            // text and looks up the name.
            if (v.find('=') == std::string::npos)
                return "--set: expected NAME=VALUE, got '" + v + "'";
            o.settings.add(juce::String::fromUTF8(v.c_str()));
        } else if (o.command == "state" && (a == "--load" || a == "--save" || a == "--set")) {
            if (a == "--set" && v.find('=') == std::string::npos)
                return "--set: expected NAME=VALUE, got '" + v + "'";
            // The option's name is kept beside its value because state() decides by it what to do
            // with each step.
            o.steps.emplace_back(a, juce::String::fromUTF8(v.c_str()));
        } else if (o.command == "state" && a == "--program") {
            if (auto e = sorvane::render::parseNumberField(v, "--program", 0, 1e6, true, number); !e.empty())
                return e;
            o.steps.emplace_back(a, juce::String::fromUTF8(v.c_str()));
        } else if (a == "--events" && o.command == "render") {
            o.events = juce::String::fromUTF8(v.c_str());
        } else if (a == "--out" && o.command == "render") {
            o.out = juce::String::fromUTF8(v.c_str());
        } else {
            // Known options given to the wrong command also end here, such as --tail with info or
            // --load with render, hence the command in the message.
            return "unknown option '" + a + "' for " + text(o.command) + " (see --help)";
        }
    }
    // Checked after the loop because the two options may come in either order and anywhere among
    // the others.
    if (o.command == "render" && (o.events.isEmpty() || o.out.isEmpty()))
        return "render needs --events FILE and --out FILE";
    return {};
}

// A whole text read as a number (decimal or exponent form, nan and inf
// included, so that they can be refused by name).
std::optional<double> asNumber(const juce::String& s) {
    const std::string t = text(s.trim());
    // Without this test an empty text would pass as 0: strtod would convert nothing and leave end
    // at the start, which is also the end of an empty text.
    if (t.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The conversion must use up the whole text: "3.5" is a number, "3.5 dB" is not. Parameter
    // readings go through the same test, so one that shows a unit counts as words in applySetting.
    if (end != t.c_str() + t.size())
        return std::nullopt;
    return v;
}

// Sets NAME=VALUE on the plug-in after checking the value: a finite number
// within the numbers the parameter shows at its ends, or for a parameter
// that shows words, one of its words or (where it reads numbers) one of its
// steps by number.
std::string applySetting(juce::AudioPluginInstance& plugin, const juce::String& setting) {
    // The split is at the first "=", so "A=b=c" sets A to "b=c". Only the value is trimmed; spaces
    // around the name remain part of it.
    const auto name = setting.upToFirstOccurrenceOf("=", false, false);
    const auto value = setting.fromFirstOccurrenceOf("=", false, false).trim();
    auto* p = sorvane::host::findParameter(plugin, name);
    if (p == nullptr)
        return "--set: no parameter named '" + text(name) + "'";
    const auto number = asNumber(value);
    // Infinities and NaN are refused before the range tests, so the user is told the actual
    // reason.
    if (number && !std::isfinite(*number))
        return "--set " + text(name) + ": '" + text(value) + "' is not a finite number";
    // The plug-in's own text reader does the conversion, and this one result is both checked below
    // and finally set.
    const float normalised = p->getValueForText(value);
    // The readings at both ends choose the branch: two numbers mean a numeric range, anything else
    // a parameter that shows words.
    const auto low = asNumber(p->getText(0.0f, 1024)), high = asNumber(p->getText(1.0f, 1024));
    bool accepted = std::isfinite(normalised) && normalised >= 0.0f && normalised <= 1.0f;
    std::string range;
    if (number && low && high) {
        // The typed number is compared as well as the normalised value, because a text reader may
        // clamp: with ends -24 and 24, an input of 30 could come back as a valid 1.0. Taking min
        // and max covers parameters whose reading falls as the value rises.
        accepted = accepted && *number >= std::min(*low, *high) && *number <= std::max(*low, *high);
        range = "a number from " + text(p->getText(0.0f, 1024)) + " to " + text(p->getText(1.0f, 1024));
    } else if (number) {
        // A parameter that shows words at its ends (a switch, a list) takes a
        // number only where it reads numbers in a straight line, as its
        // readings of 0 and 1 show; the number must then be one of its steps.
        const double at0 = p->getValueForText("0"), at1 = p->getValueForText("1");
        const double step = at1 - at0;
        if (step > 0.0) {
            // Solves at0 + n * step for the n that give 0 and 1. If "0" reads as 0.0 and "1" as
            // 0.25, the step is 0.25 and the numbers run from 0 to 4.
            const double lowest = -at0 / step, highest = (1.0 - at0) / step;
            // The value read must lie within a quarter step of the straight line. With a step of
            // 0.25, the number 2 has to read as 0.5, give or take 0.0625; a reader that treats it
            // otherwise is refused. The 1e-9 absorbs rounding at the ends.
            accepted = accepted && *number >= lowest - 1e-9 && *number <= highest + 1e-9 &&
                       std::abs(normalised - (at0 + *number * step)) < 0.25 * step;
            range = "a number from " + std::to_string(std::lround(lowest)) + " to " +
                    std::to_string(std::lround(highest)) + " or one of its texts";
        } else {
            // Here "1" reads no higher than "0", so numbers tell this parameter nothing and only
            // its words are accepted.
            accepted = false;
            range = "one of its texts";
        }
    } else {
        // A word is proved by reading it back: the text at the value found must equal the input,
        // ignoring case. An unknown word that the reader maps to some fallback value shows a
        // different text there and is refused.
        accepted = accepted && p->getText(normalised, 1024).equalsIgnoreCase(value);
        range = "one of its texts";
    }
    if (!accepted)
        return "--set " + text(name) + ": '" + text(value) + "' is not " + range;
    // Reached only when every check has passed, so a refused setting leaves the parameter as it
    // was.
    p->setValueNotifyingHost(normalised);
    return {};
}

void printInfo(const juce::File& bundle, juce::AudioPluginInstance& plugin) {
    // The class list is read from the bundle rather than from the loaded instance; when it comes
    // back empty, no class lines are printed.
    for (const auto& c : sorvane::host::factoryClasses(bundle))
        std::printf("class: %s | %s | %s | %s\n", c.name.c_str(), c.category.c_str(), c.subCategories.c_str(),
                    c.version.c_str());
    const auto d = plugin.getPluginDescription();
    std::printf("name: %s\nmanufacturer: %s\nversion: %s\ncategory: %s\ninstrument: %s\n", d.name.toRawUTF8(),
                d.manufacturerName.toRawUTF8(), d.version.toRawUTF8(), d.category.toRawUTF8(),
                d.isInstrument ? "yes" : "no");
    std::printf("inputs: %d buses\n", plugin.getBusCount(true));
    for (int i = 0; i < plugin.getBusCount(false); ++i)
        std::printf("output bus %d: %s, %s\n", i, plugin.getBus(false, i)->getName().toRawUTF8(),
                    plugin.getBus(false, i)->getCurrentLayout().getDescription().toRawUTF8());
    std::printf("latency: %d samples\ntail: %g s\n", plugin.getLatencySamples(), plugin.getTailLengthSeconds());
    const auto parameters = sorvane::host::ownParameters(plugin);
    std::printf("parameters: %zu\n", parameters.size());
    // The strings returned inside the call are temporaries that live until printf returns, which
    // is what keeps their raw pointers valid.
    for (auto* p : parameters)
        std::printf("  %s = %s%s\n", p->getName(1024).toRawUTF8(), p->getText(p->getValue(), 1024).toRawUTF8(),
                    p->isAutomatable() ? "" : " (not automatable)");
    std::printf("programs: %d (current %d)\n", plugin.getNumPrograms(), plugin.getCurrentProgram());
    for (int i = 0; i < plugin.getNumPrograms(); ++i)
        std::printf("  %d %s\n", i, plugin.getProgramName(i).toRawUTF8());
}

// The script of --events, parsed, or an error message.
std::string readScript(const juce::String& path, std::vector<sorvane::render::Event>& events) {
    std::error_code ec;
    const std::filesystem::path file(text(path));
    // Opening a directory as a stream can succeed on some systems, so the kind of file is tested
    // first. The error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec))
        return "--events: '" + text(path) + "' is not a file";
    std::ifstream in(file);
    std::stringstream script;
    // Inserting no characters sets the stream's fail state, so an empty file takes this exit too.
    if (!in || !(script << in.rdbuf()) || in.bad())
        return "--events: cannot read '" + text(path) + "'";
    if (auto error = sorvane::render::parseEvents(script.str(), 120.0, events); !error.empty())
        return text(path) + ": " + error;
    return {};
}

int render(juce::AudioPluginInstance& plugin, const Options& o, const std::vector<sorvane::render::Event>& events,
           long frames) {
    // The program is selected before the settings are applied, so that individual settings
    // override what the program brings.
    if (o.program) {
        if (*o.program >= plugin.getNumPrograms())
            return fail("--program: " + std::to_string(static_cast<long>(*o.program)) + " is not a program from 0 to " +
                        std::to_string(plugin.getNumPrograms() - 1));
        plugin.setCurrentProgram(static_cast<int>(*o.program));
    }
    // Settings are applied in the order given, so the last of several for one parameter wins. The
    // first bad one ends the run.
    for (const auto& setting : o.settings)
        if (auto error = applySetting(plugin, setting); !error.empty())
            return fail(error);

    sorvane::render::WavWriter wav;
    // The file is opened only after the program and settings have been accepted, so a mistyped
    // option does not touch an existing output file. The length is passed before any audio exists;
    // it must match what renderEvents delivers, so both have to be worked out from the same
    // script, rate and tail.
    if (auto error = wav.open(text(o.out), frames, static_cast<int>(o.rate), true); !error.empty())
        return fail(error, 1);
    long nonFinite = 0;
    double peak[2] = {0.0, 0.0}, sumSquares[2] = {0.0, 0.0};
    const auto started = juce::Time::getMillisecondCounterHiRes();
    // The sink runs inside this call and captures the writer and totals by reference. Each block
    // is written and measured at once, so memory use does not grow with the length of the render.
    sorvane::host::renderEvents(plugin, events, o.rate, o.block, o.tail,
                                [&](const float* left, const float* right, int n) {
                                    wav.write(left, right, n);
                                    const float* channels[2] = {left, right};
                                    for (int c = 0; c < 2; ++c)
                                        for (int i = 0; i < n; ++i) {
                                            const double v = channels[c][i];
                                            // One NaN would turn the sum of squares, and with it
                                            // the RMS, into NaN. Such samples are counted and left
                                            // out of the statistics, though they have already been
                                            // passed to the writer.
                                            if (!std::isfinite(v)) {
                                                ++nonFinite;
                                                continue;
                                            }
                                            peak[c] = std::max(peak[c], std::abs(v));
                                            sumSquares[c] += v * v;
                                        }
                                });
    // The measured time includes the sink, so writing the file and gathering the statistics count
    // towards the speed reported.
    const double seconds = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
    // Closed before the summary is printed, so a failed file yields an error and no JSON line.
    if (auto error = wav.close(); !error.empty())
        return fail(error, 1);
    // The RMS divides by the full frame count, which main has checked to be above zero. realTime
    // is seconds of audio per second of work: 480000 frames at 48000 Hz are 10 s, and if they took
    // 0.5 s the figure is 20.0.
    std::printf("{\"frames\": %ld, \"peak\": [%.4f, %.4f], \"rms\": [%.4f, %.4f], \"nonFinite\": %ld, "
                "\"realTime\": %.1f}\n",
                frames, peak[0], peak[1], std::sqrt(sumSquares[0] / frames), std::sqrt(sumSquares[1] / frames),
                nonFinite, seconds > 0.0 ? frames / o.rate / seconds : 0.0);
    return 0;
}

int state(juce::AudioPluginInstance& plugin, const Options& o) {
    // A host hands program and parameter changes to the plug-in with its next
    // audio block: one silent block after each change, before anything is saved.
    auto settle = [&plugin, &o] {
        juce::AudioBuffer<float> audio(std::max(2, plugin.getTotalNumOutputChannels()), o.block);
        audio.clear();
        juce::MidiBuffer midi;
        plugin.processBlock(audio, midi);
    };
    const juce::File here = juce::File::getCurrentWorkingDirectory();
    // The order matters because a save captures the state at that moment: with --set A=1 --save f
    // --set A=0, the file holds A at 1. A failing step ends the run, but files saved by earlier
    // steps stay.
    for (const auto& [option, value] : o.steps) {
        if (option == "--load") {
            juce::MemoryBlock data;
            if (!here.getChildFile(value).loadFileAsData(data))
                return fail("--load: cannot read '" + text(value) + "'", 1);
            plugin.setStateInformation(data.getData(), static_cast<int>(data.getSize()));
        } else if (option == "--save") {
            juce::MemoryBlock data;
            plugin.getStateInformation(data);
            if (!here.getChildFile(value).replaceWithData(data.getData(), data.getSize()))
                return fail("--save: cannot write '" + text(value) + "'", 1);
        } else if (option == "--program") {
            const int program = value.getIntValue();
            if (program >= plugin.getNumPrograms())
                return fail("--program: " + text(value) + " is not a program from 0 to " +
                            std::to_string(plugin.getNumPrograms() - 1));
            plugin.setCurrentProgram(program);
            settle();
        } else {
            if (auto error = applySetting(plugin, value); !error.empty())
                return fail(error);
            settle();
        }
    }
    // The host's copy of the parameter values follows changes the plug-in makes
    // itself (a program sets the macros and the source) only through the
    // plug-in's message thread, which does not run here: reading the plug-in's
    // own state back in makes the copy current, so the listing is the state's.
    juce::MemoryBlock current;
    // Done after the last step, so this round trip has no effect on the files written by --save.
    plugin.getStateInformation(current);
    plugin.setStateInformation(current.getData(), static_cast<int>(current.getSize()));
    std::printf("program: %d\n", plugin.getCurrentProgram());
    // Nine significant digits are enough to restore a float exactly, so two listings can be
    // compared for equal values.
    for (auto* p : sorvane::host::ownParameters(plugin))
        std::printf("%s = %.9g %s\n", p->getName(1024).toRawUTF8(), static_cast<double>(p->getValue()),
                    p->getText(p->getValue(), 1024).toRawUTF8());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add(juce::String::fromUTF8(argv[i]));
    // Asking for help is a success, but running without arguments prints the same text and returns
    // the status of a usage error.
    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h") {
        std::printf("%s", kHelp);
        return args.isEmpty() ? 2 : 0;
    }
    Options o;
    if (auto error = parseOptions(args, o); !error.empty())
        return fail(error);

    // The script and the render's size are checked before the plug-in loads.
    std::vector<sorvane::render::Event> events;
    long frames = 0;
    if (o.command == "render") {
        if (auto error = readScript(o.events, events); !error.empty())
            return fail(error, 1);
        // renderFrames caps its result at the same limit, so without this test an overlong script
        // would be cut short instead of refused.
        if (sorvane::render::scriptEnd(events, o.tail) > sorvane::render::kMaxSeconds)
            return fail("the render would be longer than an hour");
        frames = sorvane::host::renderFrames(events, o.rate, o.tail);
        // The length can be zero when the tail is 0 and nothing in the script lasts; render()
        // later divides by this count.
        if (frames <= 0)
            return fail("nothing to render (length 0)");
        if (auto error = sorvane::render::wavSizeProblem(frames, static_cast<int>(o.rate), true); !error.empty())
            return fail("cannot write the render: " + error);
    }

    // Makes this thread JUCE's message thread, which loadPlugin requires. It is declared before
    // the plug-in so that it is destroyed after it.
    const juce::ScopedJuceInitialiser_GUI juce;
    // A relative path is resolved against the working directory; getChildFile returns an absolute
    // path unchanged.
    const juce::File bundle = juce::File::getCurrentWorkingDirectory().getChildFile(args[0]);
    juce::String error;
    auto plugin = sorvane::host::loadPlugin(bundle, o.rate, o.block, error);
    if (plugin == nullptr)
        return fail("cannot load " + text(bundle.getFullPathName()) + ": " + text(error), 1);
    // Uses the same rate and block size as the load. Both state() and render() process audio, so
    // this has to come before either.
    plugin->prepareToPlay(o.rate, o.block);
    int result = 0;
    if (o.command == "info")
        printInfo(bundle, *plugin);
    else if (o.command == "state")
        result = state(*plugin, o);
    else
        result = render(*plugin, o, events, frames);
    // The commands report failure through result rather than leaving main, so the plug-in is
    // released on those paths as well.
    plugin->releaseResources();
    return result;
}
