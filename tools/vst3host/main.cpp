// A headless VST3 host: loads a bundle through JUCE's VST3 hosting, lists
// what the plug-in shows a host, and renders an event script to a WAV file.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "PluginHost.h"
#include "Wav.h"

namespace {

const char* const kHelp = R"(usage: sorvane_vst3host BUNDLE [info]
       sorvane_vst3host BUNDLE render --events FILE --out FILE [options]

info     the factory's classes, the plug-in's identity, buses, latency, tail,
         its own parameters (name, text at the default, automatable) and
         its programs.
render   plays a timed event script (the renderer's format: notes,
         controllers, bend, pressure; engine settings are skipped) into the
         plug-in and writes a 32-bit float stereo WAV file.
  --program N        select host program N first
  --set NAME=VALUE   set a host parameter by its name to a plain value
  --rate HZ          sample rate (48000)
  --block N          largest block (256)
  --tail SECONDS     time rendered after the last event (2)
state    applies its options in the order given, then lists the current
         program and every own parameter (normalised value, exact, and text).
  --load FILE        restore the plug-in's state from FILE
  --program N        select host program N
  --set NAME=VALUE   set a host parameter by its name to a plain value
  --save FILE        write the plug-in's state to FILE
)";

void printInfo(const juce::File& bundle, juce::AudioPluginInstance& plugin) {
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
    for (auto* p : parameters)
        std::printf("  %s = %s%s\n", p->getName(1024).toRawUTF8(), p->getText(p->getValue(), 1024).toRawUTF8(),
                    p->isAutomatable() ? "" : " (not automatable)");
    std::printf("programs: %d (current %d)\n", plugin.getNumPrograms(), plugin.getCurrentProgram());
    for (int i = 0; i < plugin.getNumPrograms(); ++i)
        std::printf("  %d %s\n", i, plugin.getProgramName(i).toRawUTF8());
}

int render(juce::AudioPluginInstance& plugin, const juce::StringArray& args, double rate, int block) {
    juce::String eventsPath, outPath;
    double tail = 2.0;
    for (int i = 2; i < args.size(); ++i) {
        const juce::String a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--events" && hasValue) {
            eventsPath = args[++i];
        } else if (a == "--out" && hasValue) {
            outPath = args[++i];
        } else if (a == "--tail" && hasValue) {
            tail = args[++i].getDoubleValue();
        } else if (a == "--program" && hasValue) {
            plugin.setCurrentProgram(args[++i].getIntValue());
        } else if (a == "--set" && hasValue) {
            const juce::String setting = args[++i];
            auto* p = sorvane::host::findParameter(plugin, setting.upToFirstOccurrenceOf("=", false, false));
            if (p == nullptr) {
                std::fprintf(stderr, "no parameter named in '%s'\n", setting.toRawUTF8());
                return 2;
            }
            const juce::String text = setting.fromFirstOccurrenceOf("=", false, false);
            p->setValueNotifyingHost(p->getValueForText(text));
        } else if (a != "--rate" && a != "--block") {
            std::fprintf(stderr, "unknown option %s\n%s", a.toRawUTF8(), kHelp);
            return 2;
        } else {
            ++i;
        }
    }
    if (eventsPath.isEmpty() || outPath.isEmpty()) {
        std::fprintf(stderr, "%s", kHelp);
        return 2;
    }
    std::ifstream in(eventsPath.toStdString());
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", eventsPath.toRawUTF8());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<sorvane::render::Event> events;
    if (const auto error = sorvane::render::parseEvents(text.str(), 120.0, events); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", eventsPath.toRawUTF8(), error.c_str());
        return 1;
    }

    const auto started = juce::Time::getMillisecondCounterHiRes();
    const auto audio = sorvane::host::renderEvents(plugin, events, rate, block, tail);
    const double seconds = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
    const int frames = audio.getNumSamples();
    if (const auto error = sorvane::render::writeWav(outPath.toStdString(), audio.getReadPointer(0),
                                                     audio.getReadPointer(1), frames, static_cast<int>(rate), true);
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    long nonFinite = 0;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < frames; ++i)
            nonFinite += std::isfinite(audio.getSample(c, i)) ? 0 : 1;
    std::printf("{\"frames\": %d, \"peak\": [%.4f, %.4f], \"rms\": [%.4f, %.4f], \"nonFinite\": %ld, "
                "\"realTime\": %.1f}\n",
                frames, audio.getMagnitude(0, 0, frames), audio.getMagnitude(1, 0, frames),
                audio.getRMSLevel(0, 0, frames), audio.getRMSLevel(1, 0, frames), nonFinite,
                seconds > 0.0 ? frames / rate / seconds : 0.0);
    return 0;
}

int state(juce::AudioPluginInstance& plugin, const juce::StringArray& args, int block) {
    // A host hands program and parameter changes to the plug-in with its next
    // audio block: one silent block after each change, before anything is saved.
    auto settle = [&plugin, block] {
        juce::AudioBuffer<float> audio(std::max(2, plugin.getTotalNumOutputChannels()), block);
        audio.clear();
        juce::MidiBuffer midi;
        plugin.processBlock(audio, midi);
    };
    for (int i = 2; i < args.size(); ++i) {
        const juce::String a = args[i];
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "option %s needs a value\n%s", a.toRawUTF8(), kHelp);
            return 2;
        }
        const juce::String value = args[++i];
        if (a == "--load") {
            juce::MemoryBlock data;
            if (!juce::File::getCurrentWorkingDirectory().getChildFile(value).loadFileAsData(data)) {
                std::fprintf(stderr, "cannot read %s\n", value.toRawUTF8());
                return 1;
            }
            plugin.setStateInformation(data.getData(), static_cast<int>(data.getSize()));
        } else if (a == "--save") {
            juce::MemoryBlock data;
            plugin.getStateInformation(data);
            if (!juce::File::getCurrentWorkingDirectory().getChildFile(value).replaceWithData(data.getData(),
                                                                                              data.getSize())) {
                std::fprintf(stderr, "cannot write %s\n", value.toRawUTF8());
                return 1;
            }
        } else if (a == "--program") {
            plugin.setCurrentProgram(value.getIntValue());
            settle();
        } else if (a == "--set") {
            auto* p = sorvane::host::findParameter(plugin, value.upToFirstOccurrenceOf("=", false, false));
            if (p == nullptr) {
                std::fprintf(stderr, "no parameter named in '%s'\n", value.toRawUTF8());
                return 2;
            }
            p->setValueNotifyingHost(p->getValueForText(value.fromFirstOccurrenceOf("=", false, false)));
            settle();
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", a.toRawUTF8(), kHelp);
            return 2;
        }
    }
    // The host's copy of the parameter values follows changes the plug-in makes
    // itself (a program sets the macros and the source) only through the
    // plug-in's message thread, which does not run here: reading the plug-in's
    // own state back in makes the copy current, so the listing is the state's.
    juce::MemoryBlock current;
    plugin.getStateInformation(current);
    plugin.setStateInformation(current.getData(), static_cast<int>(current.getSize()));
    std::printf("program: %d\n", plugin.getCurrentProgram());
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
    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h") {
        std::printf("%s", kHelp);
        return args.isEmpty() ? 2 : 0;
    }
    const juce::ScopedJuceInitialiser_GUI juce;
    double rate = 48000.0;
    int block = 256;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--rate")
            rate = args[i + 1].getDoubleValue();
        if (args[i] == "--block")
            block = std::max(1, args[i + 1].getIntValue());
    }

    const juce::File bundle = juce::File::getCurrentWorkingDirectory().getChildFile(args[0]);
    juce::String error;
    auto plugin = sorvane::host::loadPlugin(bundle, rate, block, error);
    if (plugin == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", bundle.getFullPathName().toRawUTF8(), error.toRawUTF8());
        return 1;
    }
    plugin->prepareToPlay(rate, block);
    const juce::String command = args.size() > 1 ? args[1] : "info";
    int result = 0;
    if (command == "info") {
        printInfo(bundle, *plugin);
    } else if (command == "render") {
        result = render(*plugin, args, rate, block);
    } else if (command == "state") {
        result = state(*plugin, args, block);
    } else {
        std::fprintf(stderr, "unknown command %s\n%s", command.toRawUTF8(), kHelp);
        result = 2;
    }
    plugin->releaseResources();
    return result;
}
