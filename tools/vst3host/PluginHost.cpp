/*
 * Opens VST3 bundles in two ways and plays scripts of events through a loaded plug-in. The factory
 * queries load the module directly through OpenModule, which must outlive every interface obtained
 * from it, while loadPlugin goes through the framework's VST3 format. A loaded instance then goes
 * to renderEvents, which turns script events into MIDI and hands stereo blocks to a sink. The
 * dispatch functions run the message loop by hand for callers that wait on a condition.
 */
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
#include <cstring>
#include <optional>

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

// The framework's own step of its event loop: delivers the next message on
// this thread's queue and returns false when none was waiting
// (returnIfNoPendingMessages). Its plug-in message thread runs on it too.
namespace juce {
// Declared by hand, so its name and parameters must match the framework's definition or the link
// fails.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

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
    // A library without InitDll counts as not entered, just like one whose InitDll returns false.
    return entry != nullptr && entry();
}
void leaveModule(void* module) {
    if (auto exit = reinterpret_cast<bool (*)()>(moduleSymbol(module, "ExitDll")))
        exit();
}
#else
constexpr const char* binaryFolders = "*-linux";
constexpr const char* libraryFiles = "*.so";

// RTLD_NOW resolves every function at once, so a missing symbol fails the open instead of a later
// call. RTLD_LOCAL keeps the plug-in's symbols from serving libraries loaded afterwards.
void* openModule(const juce::File& file) { return dlopen(file.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL); }
void* moduleSymbol(void* module, const char* name) { return dlsym(module, name); }
void closeModule(void* module) { dlclose(module); }
bool enterModule(void* module) {
    auto entry = reinterpret_cast<bool (*)(void*)>(moduleSymbol(module, "ModuleEntry"));
    // ModuleEntry is handed the dlopen handle itself, unlike InitDll, which takes no argument.
    return entry != nullptr && entry(module);
}
void leaveModule(void* module) {
    if (auto exit = reinterpret_cast<bool (*)()>(moduleSymbol(module, "ModuleExit")))
        exit();
}
#endif

// The module's library inside a bundle.
juce::File moduleFile(const juce::File& bundle) {
    // Any path that is not a directory is taken to be the library itself and returned unchecked,
    // so a wrong path shows up only when it is opened.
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
    // Rounds to the nearest whole number, then clamps to the MIDI data range: 63.5 gives 64 and
    // 130 gives 127.
    auto byte = [](float v) { return juce::jlimit(0, 127, static_cast<int>(std::lround(v))); };
    switch (e.kind) {
    case render::Event::NoteOn:
        // A note-on with velocity 0 means note-off in MIDI, so a quiet note such as 0.3, which
        // rounds to 0, is raised to 1.
        return juce::MidiMessage::noteOn(1, e.a, static_cast<juce::uint8>(std::max(1, byte(e.b))));
    case render::Event::NoteOff:
        return juce::MidiMessage::noteOff(1, e.a);
    case render::Event::Controller:
        return juce::MidiMessage::controllerEvent(1, e.a, byte(e.b));
    case render::Event::Bend: {
        // Maps a bend of -1 to 1 onto 14 bits around the centre 8192: -1 gives 0 and 0.5 gives
        // 12288. A full 1 would give 16384, one past the top, and is clamped to 16383.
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

// A VST3 module opened as a host opens it (dlopen, ModuleEntry), closed
// again (ModuleExit, dlclose) when this goes.
class OpenModule {
public:
    explicit OpenModule(const juce::File& bundle) {
        handle = openModule(moduleFile(bundle));
        if (handle == nullptr)
            return;
        getFactory = reinterpret_cast<GetFactory>(moduleSymbol(handle, "GetPluginFactory"));
        // The entry function runs only once the factory symbol is found, and entered records its
        // success. Everything else relies on that flag: factory() returns null without it, and the
        // destructor skips the exit function.
        entered = getFactory != nullptr && enterModule(handle);
    }
    // The exit function is code inside the library, so it has to run before the library is closed.
    // A module that opened but was not entered is only closed.
    ~OpenModule() {
        if (entered)
            leaveModule(handle);
        if (handle != nullptr)
            closeModule(handle);
    }
    // A copy would run the exit function and close the same handle a second time.
    OpenModule(const OpenModule&) = delete;
    OpenModule& operator=(const OpenModule&) = delete;

    // The module's factory (the caller releases it), or null.
    Steinberg::IPluginFactory* factory() const { return entered ? getFactory() : nullptr; }

private:
    using GetFactory = Steinberg::IPluginFactory* (*)();
    void* handle = nullptr;
    GetFactory getFactory = nullptr;
    bool entered = false;
};

// The interface ids asked for here, as the SDK's headers give them.
const Steinberg::TUID kEditControllerId = INLINE_UID(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);
const Steinberg::TUID kMidiMappingId = INLINE_UID(0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5);

} // namespace

// Gives an empty list when the module cannot be opened or entered. The strings are taken while the
// module is loaded, and both factory references are released before the local module closes on
// return.
std::vector<FactoryClass> factoryClasses(const juce::File& bundle) {
    std::vector<FactoryClass> classes;
    OpenModule module(bundle);
    Steinberg::IPluginFactory* factory = module.factory();
    if (factory == nullptr)
        return classes;
    Steinberg::IPluginFactory2* factory2 = nullptr;
    // The result is not looked at; a factory2 that is still null selects the older class info
    // below.
    factory->queryInterface(Steinberg::IPluginFactory2::iid, reinterpret_cast<void**>(&factory2));
    for (Steinberg::int32 i = 0; i < factory->countClasses(); ++i) {
        FactoryClass c;
        Steinberg::PClassInfo2 info2;
        Steinberg::PClassInfo info;
        if (factory2 != nullptr && factory2->getClassInfo2(i, &info2) == Steinberg::kResultOk) {
            c = {info2.name, info2.category, info2.subCategories, info2.version};
        } else if (factory->getClassInfo(i, &info) == Steinberg::kResultOk) {
            // The older class info has no subcategories or version, so these stay empty.
            c = {info.name, info.category, {}, {}};
        }
        // Pushed even when neither call succeeded, so entry i of the list is always class i of the
        // factory.
        classes.push_back(c);
    }
    if (factory2 != nullptr)
        factory2->release();
    factory->release();
    return classes;
}

// Asks the first edit controller class of the factory which parameter a MIDI controller drives. An
// empty result with an error text means the question could not be put; an empty result with an
// empty error means the plug-in answered that nothing is assigned.
std::optional<unsigned> midiControllerAssignment(const juce::File& bundle, int channel, int controller,
                                                 juce::String& error) {
    OpenModule module(bundle);
    Steinberg::IPluginFactory* factory = module.factory();
    if (factory == nullptr) {
        error = "cannot open the module of " + bundle.getFullPathName();
        return std::nullopt;
    }
    std::optional<unsigned> answer;
    // Stands only if the loop finds no controller class; each later stage replaces or clears it.
    error = "no edit controller in the factory";
    for (Steinberg::int32 i = 0; i < factory->countClasses(); ++i) {
        Steinberg::PClassInfo info;
        if (factory->getClassInfo(i, &info) != Steinberg::kResultOk ||
            std::strcmp(info.category, kVstComponentControllerClass) != 0)
            continue;
        Steinberg::FUnknown* object = nullptr;
        if (factory->createInstance(info.cid, Steinberg::FUnknown::iid, reinterpret_cast<void**>(&object)) !=
                Steinberg::kResultOk ||
            object == nullptr) {
            error = "the factory made no edit controller";
            break;
        }
        Steinberg::Vst::IEditController* edit = nullptr;
        Steinberg::Vst::IMidiMapping* mapping = nullptr;
        object->queryInterface(kEditControllerId, reinterpret_cast<void**>(&edit));
        // Initialized without a host context. Only a successful initialize is paired with the
        // terminate below, and the mapping is released before that.
        if (edit != nullptr && edit->initialize(nullptr) == Steinberg::kResultOk) {
            object->queryInterface(kMidiMappingId, reinterpret_cast<void**>(&mapping));
            if (mapping != nullptr) {
                Steinberg::Vst::ParamID id = 0;
                // From here on the question reaches the plug-in, so a refusal is an answer and not
                // an error.
                error = {};
                if (mapping->getMidiControllerAssignment(0, static_cast<Steinberg::int16>(channel),
                                                         static_cast<Steinberg::Vst::CtrlNumber>(controller), id) ==
                    Steinberg::kResultTrue)
                    answer = id;
                mapping->release();
            } else {
                error = "the edit controller has no MIDI mapping";
            }
            edit->terminate();
        } else {
            // Covers both an object without the edit controller interface and a failed initialize.
            error = "the edit controller did not start";
        }
        if (edit != nullptr)
            edit->release();
        object->release();
        // Only the first controller class is tried, whatever came of it.
        break;
    }
    factory->release();
    return answer;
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
    // When a module holds several plug-ins, the first one described is loaded. On failure the
    // framework fills error.
    return format.createInstanceFromDescription(*found.getFirst(), sampleRate, blockSize, error);
}

std::vector<juce::AudioProcessorParameter*> ownParameters(juce::AudioPluginInstance& plugin) {
    std::vector<juce::AudioProcessorParameter*> own;
    const auto* bypass = plugin.getBypassParameter();
    for (auto* p : plugin.getParameters()) {
        const juce::String name = p->getName(1024);
        // Leaves out the bypass, program and MIDI controller parameters, the last two told by name
        // alone, so a plug-in's own parameter called "Program" is dropped as well.
        if (p == bypass || name == "Program" || name.startsWith("MIDI CC "))
            continue;
        own.push_back(p);
    }
    return own;
}

// Exact, case-sensitive match among ownParameters; the first of equal names wins, and null means
// none matched.
juce::AudioProcessorParameter* findParameter(juce::AudioPluginInstance& plugin, const juce::String& name) {
    for (auto* p : ownParameters(plugin))
        if (p->getName(1024) == name)
            return p;
    return nullptr;
}

long renderFrames(const std::vector<render::Event>& events, double sampleRate, double tailSeconds) {
    const double endSeconds = std::min(render::scriptEnd(events, tailSeconds), render::kMaxSeconds);
    // Rounds up so that a started frame is kept: 0.00001 s at 48000 Hz is 0.48 frames and gives 1.
    // A negative end gives 0.
    return std::max(0L, static_cast<long>(std::ceil(endSeconds * sampleRate)));
}

// Cuts blocks at event times, so each message sits at offset 0 of its block. With 48000 Hz, 512
// frames and an event at 0.01 s, the first block has 480 frames and the event opens the second.
// Nothing here prepares the plug-in, so the caller must have done that for blockSize, which must
// be at least 1.
void renderEvents(juce::AudioPluginInstance& plugin, const std::vector<render::Event>& events, double sampleRate,
                  int blockSize, double tailSeconds, const BlockSink& sink) {
    std::vector<render::Event> ordered = events;
    // Events at the same time go by their order field, and the stable sort keeps script order
    // where that is equal too.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : a.order < b.order;
    });
    const long total = renderFrames(ordered, sampleRate, tailSeconds);
    // The sink is handed channels 0 and 1, so both must exist even for a plug-in with one output.
    const int channels = std::max(2, plugin.getTotalNumOutputChannels());
    juce::AudioBuffer<float> block(channels, blockSize);
    juce::MidiBuffer midi;

    std::size_t next = 0;
    long position = 0;
    while (position < total) {
        midi.clear();
        // Everything due by now goes at the start of this block.
        while (next < ordered.size() && std::lround(ordered[next].seconds * sampleRate) <= position) {
            if (const auto message = toMidi(ordered[next]))
                midi.addEvent(*message, 0);
            ++next;
        }
        long length = std::min<long>(blockSize, total - position);
        if (next < ordered.size()) {
            const long due = std::lround(ordered[next].seconds * sampleRate);
            // The loop above left only events later than position, so the block ends where the
            // next one is due, or earlier at blockSize or the end of the render.
            length = std::clamp(due - position, 1L, length);
        }
        // The last argument keeps the memory already allocated when the block gets shorter.
        block.setSize(channels, static_cast<int>(length), false, false, true);
        // The buffer is also the plug-in's input, which would otherwise hear the previous block's
        // output.
        block.clear();
        plugin.processBlock(block, midi);
        // The pointers refer to the reused block, so the sink must copy what it wants to keep.
        sink(block.getReadPointer(0), block.getReadPointer(1), static_cast<int>(length));
        position += length;
    }
}

juce::AudioBuffer<float> renderEvents(juce::AudioPluginInstance& plugin, const std::vector<render::Event>& events,
                                      double sampleRate, int blockSize, double tailSeconds) {
    juce::AudioBuffer<float> out(2, static_cast<int>(renderFrames(events, sampleRate, tailSeconds)));
    int position = 0;
    renderEvents(plugin, events, sampleRate, blockSize, tailSeconds, [&](const float* left, const float* right, int n) {
        out.copyFrom(0, position, left, n);
        out.copyFrom(1, position, right, n);
        // Counts the frames received so far, so that blocks of varying length join without gaps.
        position += n;
    });
    return out;
}

void dispatchPendingMessages() {
    while (juce::dispatchNextMessageOnSystemQueue(true)) {
    }
}

// The condition is tested after each emptying of the queue and before the clock, so it is tested
// at least once even with a limit of 0. The limit does not interrupt a running message or
// condition, so the call can last longer.
bool dispatchUntil(const std::function<bool()>& condition, double limitSeconds) {
    const auto limit = juce::Time::getMillisecondCounterHiRes() + limitSeconds * 1000.0;
    for (;;) {
        dispatchPendingMessages();
        if (condition())
            return true;
        if (juce::Time::getMillisecondCounterHiRes() > limit)
            return false;
        // Gives other threads time to work instead of spinning on an empty queue.
        juce::Thread::sleep(1);
    }
}

} // namespace sorvane::host
