#include "PluginHost.h"

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <optional>

#include <pluginterfaces/base/ipluginbase.h>

namespace sorvane::host {

namespace {

// The module's library, its entry and exit functions, and how to open it: on
// Linux Contents/<arch>-linux/<name>.so with ModuleEntry and ModuleExit, on
// Windows Contents/<arch>-win/<name>.vst3 (a DLL) with InitDll and ExitDll.
#if JUCE_WINDOWS
constexpr const char* binaryFolders = "*-win";
constexpr const char* libraryFiles = "*.vst3";

void* openModule(const juce::File& file) {
    return LoadLibraryW(file.getFullPathName().toWideCharPointer());
}
void* moduleSymbol(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}
void closeModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }
bool enterModule(void* module) {
    auto entry = reinterpret_cast<bool (*)()>(moduleSymbol(module, "InitDll"));
    return entry != nullptr && entry();
}
void leaveModule(void* module) {
    if (auto exit = reinterpret_cast<bool (*)()>(moduleSymbol(module, "ExitDll")))
        exit();
}
#else
constexpr const char* binaryFolders = "*-linux";
constexpr const char* libraryFiles = "*.so";

void* openModule(const juce::File& file) { return dlopen(file.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL); }
void* moduleSymbol(void* module, const char* name) { return dlsym(module, name); }
void closeModule(void* module) { dlclose(module); }
bool enterModule(void* module) {
    auto entry = reinterpret_cast<bool (*)(void*)>(moduleSymbol(module, "ModuleEntry"));
    return entry != nullptr && entry(module);
}
void leaveModule(void* module) {
    if (auto exit = reinterpret_cast<bool (*)()>(moduleSymbol(module, "ModuleExit")))
        exit();
}
#endif

// The module's library inside a bundle.
juce::File moduleFile(const juce::File& bundle) {
    if (!bundle.isDirectory())
        return bundle;
    const auto binaries = bundle.getChildFile("Contents").findChildFiles(juce::File::findDirectories, false, binaryFolders);
    for (const auto& folder : binaries) {
        const auto libraries = folder.findChildFiles(juce::File::findFiles, false, libraryFiles);
        if (!libraries.isEmpty())
            return libraries.getFirst();
    }
    return {};
}

// The MIDI message of a script event; nothing for events that are not MIDI.
std::optional<juce::MidiMessage> toMidi(const render::Event& e) {
    auto byte = [](float v) { return juce::jlimit(0, 127, static_cast<int>(std::lround(v))); };
    switch (e.kind) {
    case render::Event::NoteOn:
        return juce::MidiMessage::noteOn(1, e.a, static_cast<juce::uint8>(std::max(1, byte(e.b))));
    case render::Event::NoteOff:
        return juce::MidiMessage::noteOff(1, e.a);
    case render::Event::Controller:
        return juce::MidiMessage::controllerEvent(1, e.a, byte(e.b));
    case render::Event::Bend: {
        const int position = juce::jlimit(0, 16383, 8192 + static_cast<int>(std::lround(e.b * 8192.0f)));
        return juce::MidiMessage::pitchWheel(1, position);
    }
    case render::Event::Pressure:
        return juce::MidiMessage::channelPressureChange(1, byte(e.b));
    case render::Event::PolyPressure:
        return juce::MidiMessage::aftertouchChange(1, e.a, byte(e.b));
    case render::Event::Panic:
        return juce::MidiMessage::allSoundOff(1);
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<FactoryClass> factoryClasses(const juce::File& bundle) {
    std::vector<FactoryClass> classes;
    const juce::File module = moduleFile(bundle);
    void* handle = openModule(module);
    if (handle == nullptr)
        return classes;
    using GetFactory = Steinberg::IPluginFactory* (*)();
    auto getFactory = reinterpret_cast<GetFactory>(moduleSymbol(handle, "GetPluginFactory"));
    if (getFactory != nullptr && enterModule(handle)) {
        if (Steinberg::IPluginFactory* factory = getFactory()) {
            Steinberg::IPluginFactory2* factory2 = nullptr;
            factory->queryInterface(Steinberg::IPluginFactory2::iid, reinterpret_cast<void**>(&factory2));
            for (Steinberg::int32 i = 0; i < factory->countClasses(); ++i) {
                FactoryClass c;
                Steinberg::PClassInfo2 info2;
                Steinberg::PClassInfo info;
                if (factory2 != nullptr && factory2->getClassInfo2(i, &info2) == Steinberg::kResultOk) {
                    c = {info2.name, info2.category, info2.subCategories, info2.version};
                } else if (factory->getClassInfo(i, &info) == Steinberg::kResultOk) {
                    c = {info.name, info.category, {}, {}};
                }
                classes.push_back(c);
            }
            if (factory2 != nullptr)
                factory2->release();
            factory->release();
        }
        leaveModule(handle);
    }
    closeModule(handle);
    return classes;
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin(const juce::File& bundle, double sampleRate, int blockSize,
                                                      juce::String& error) {
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
#if JUCE_WINDOWS
    // The framework's Windows host opens the module's library, not the bundle.
    format.findAllTypesForFile(found, moduleFile(bundle).getFullPathName());
#else
    format.findAllTypesForFile(found, bundle.getFullPathName());
#endif
    if (found.isEmpty()) {
        error = "no VST3 plug-in in " + bundle.getFullPathName();
        return nullptr;
    }
    return format.createInstanceFromDescription(*found.getFirst(), sampleRate, blockSize, error);
}

std::vector<juce::AudioProcessorParameter*> ownParameters(juce::AudioPluginInstance& plugin) {
    std::vector<juce::AudioProcessorParameter*> own;
    const auto* bypass = plugin.getBypassParameter();
    for (auto* p : plugin.getParameters()) {
        const juce::String name = p->getName(1024);
        if (p == bypass || name == "Program" || name.startsWith("MIDI CC "))
            continue;
        own.push_back(p);
    }
    return own;
}

juce::AudioProcessorParameter* findParameter(juce::AudioPluginInstance& plugin, const juce::String& name) {
    for (auto* p : ownParameters(plugin))
        if (p->getName(1024) == name)
            return p;
    return nullptr;
}

juce::AudioBuffer<float> renderEvents(juce::AudioPluginInstance& plugin, const std::vector<render::Event>& events,
                                      double sampleRate, int blockSize, double tailSeconds) {
    std::vector<render::Event> ordered = events;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : a.order < b.order;
    });
    const double endSeconds = std::min(render::scriptEnd(ordered, tailSeconds), render::kMaxSeconds);
    const auto total = static_cast<int>(std::ceil(endSeconds * sampleRate));
    juce::AudioBuffer<float> out(2, std::max(total, 0));
    out.clear();
    const int channels = std::max(2, plugin.getTotalNumOutputChannels());
    juce::AudioBuffer<float> block(channels, blockSize);
    juce::MidiBuffer midi;

    std::size_t next = 0;
    int position = 0;
    while (position < total) {
        midi.clear();
        // Everything due by now goes at the start of this block.
        while (next < ordered.size() &&
               static_cast<int>(std::lround(ordered[next].seconds * sampleRate)) <= position) {
            if (const auto message = toMidi(ordered[next]))
                midi.addEvent(*message, 0);
            ++next;
        }
        int length = std::min(blockSize, total - position);
        if (next < ordered.size()) {
            const auto due = static_cast<int>(std::lround(ordered[next].seconds * sampleRate));
            length = std::clamp(due - position, 1, length);
        }
        block.setSize(channels, length, false, false, true);
        block.clear();
        plugin.processBlock(block, midi);
        out.copyFrom(0, position, block, 0, 0, length);
        out.copyFrom(1, position, block, 1, 0, length);
        position += length;
    }
    return out;
}

} // namespace sorvane::host
