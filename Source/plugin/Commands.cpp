// The page's command words, the undo stack of "random", and the state snapshot
// the page reads after every call and on its polls. Message thread only: the
// audio thread is reached through parameter writes and atomic flags, never
// through data of its own.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "bank/Bank.h"
#include "engine/Headless.h"
#include "plugin/Processor.h"

namespace adv = halvorin::advanced;

namespace {

constexpr std::size_t kUndoDepth = 20;
constexpr std::size_t kAmpRelease = 11; // the control that shows the quick gate's limit

// The four macros "random" draws, in drawing order.
constexpr PrototypeProcessor::MainIndex kRandomMacros[] = {PrototypeProcessor::kMotion, PrototypeProcessor::kTexture,
                                                           PrototypeProcessor::kColor, PrototypeProcessor::kSpace};

// The parameters an undo writes back, in order; glide, glide time and output keep
// whatever the user has set since.
constexpr PrototypeProcessor::MainIndex kRestored[] = {
    PrototypeProcessor::kPreset, PrototypeProcessor::kMotion,   PrototypeProcessor::kTexture,
    PrototypeProcessor::kColor,  PrototypeProcessor::kSpace,    PrototypeProcessor::kSourceV2,
    PrototypeProcessor::kSource};

int mainIndexOf(const juce::String& id) {
    for (int i = 0; i < PrototypeProcessor::kMainParameters; ++i)
        if (id == PrototypeProcessor::ids[i])
            return i;
    return -1;
}

// A number the page sent, or nothing for a NaN or a value that is no number.
std::optional<double> pageNumber(const juce::var& v) {
    if (!(v.isInt() || v.isInt64() || v.isDouble() || v.isBool() || v.isString()))
        return std::nullopt;
    const double d = static_cast<double>(v);
    if (std::isnan(d))
        return std::nullopt;
    return d;
}

// Infinities and values beyond the float range become the largest float of
// their sign, which the parameter's range then limits as any large value.
float withinFloatRange(double d) {
    return static_cast<float>(std::clamp(d, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// A tempo-sync choice of the advanced table as a list index; -1 (follow the
// sound) and anything not finite leave the sound's own setting alone.
int syncChoice(float value, int last) {
    if (!std::isfinite(value))
        return -1;
    return static_cast<int>(adv::roundChoice(std::clamp(value, -1.0f, static_cast<float>(last))));
}

} // namespace

void PrototypeProcessor::synchroniseUndo() {
    const auto generation = stateGeneration.load();
    if (generation != undoGeneration) {
        undoStack.clear();
        undoGeneration = generation;
    }
}

void PrototypeProcessor::command(const juce::Array<juce::var>& args) {
    synchroniseUndo();
    if (args.isEmpty())
        return;
    const int programBefore = getCurrentProgram();
    const auto announcedBefore = announcements.load();
    announcePending = false;
    runCommand(args[0].toString(), args);
    // What the page changed without an edit gesture (a program, a value set
    // outside a drag) is announced once, so that the host reads it back;
    // edits inside a gesture reached the host as edits.
    if (announcements.load() == announcedBefore && (announcePending || getCurrentProgram() != programBefore))
        announceValues();
}

void PrototypeProcessor::runCommand(const juce::String& word, const juce::Array<juce::var>& args) {
    if (word == "set") {
        if (args.size() < 3)
            return;
        const int index = mainIndexOf(args[1].toString());
        if (index < 0)
            return;
        const auto number = pageNumber(args[2]);
        if (!number)
            return;
        const bool gesture = args.size() > 3 ? static_cast<bool>(args[3]) : true;
        value(index, withinFloatRange(*number), gesture);
        const char* written = ids[index == kPreset ? kSource : index];
        if (!gesture && openGestures.count(parameters.getParameter(written)) == 0)
            announcePending = true;
    } else if (word == "begin" || word == "end") {
        if (args.size() < 2)
            return;
        if (auto* parameter = parameters.getParameter(args[1].toString())) {
            if (word == "begin") {
                parameter->beginChangeGesture();
                openGestures.insert(parameter);
            } else {
                parameter->endChangeGesture();
                openGestures.erase(parameter);
            }
        }
    } else if (word == "preset") {
        if (args.size() < 2)
            return;
        // Only a finite number names a program; the clamp keeps the cast defined.
        const auto number = pageNumber(args[1]);
        if (!number || !std::isfinite(*number))
            return;
        setCurrentProgram(static_cast<int>(std::clamp(*number, -1.0, static_cast<double>(getNumPrograms()))));
        undoStack.clear();
    } else if (word == "random") {
        randomSound();
    } else if (word == "undo") {
        if (!undoStack.empty())
            restoreUndo();
    } else if (word == "reset") {
        setCurrentProgram(getCurrentProgram());
        undoStack.clear();
        releaseGeneration.fetch_add(1);
        resetPending.store(true);
    }
    // "advanced", "advancedReset", "state" and every other word do nothing here.
}

juce::StringArray PrototypeProcessor::openGestureIds() const {
    juce::StringArray result;
    for (const auto* parameter : openGestures)
        result.add(parameter->paramID);
    return result;
}

void PrototypeProcessor::endOpenGestures() {
    for (auto* parameter : openGestures)
        parameter->endChangeGesture();
    openGestures.clear();
}

void PrototypeProcessor::randomSound() {
    UndoState record;
    for (int i = 0; i < kMainParameters; ++i)
        record.values[static_cast<std::size_t>(i)] = rawParameters[static_cast<std::size_t>(i)]->load();
    record.advanced = advancedValues();
    record.userPresetName = userPresetName();
    if (undoStack.size() >= kUndoDepth)
        undoStack.erase(undoStack.begin());
    undoStack.push_back(std::move(record));

    const auto& curated = halvorin::curated();
    const int n = static_cast<int>(curated.size());
    int candidate = 0;
    do
        candidate = curated[static_cast<std::size_t>(random.nextInt(n))];
    while (candidate == getCurrentProgram());

    value(kPreset, static_cast<float>(candidate), true);
    setUserPresetName({});
    resetAdvanced();
    for (const MainIndex macro : kRandomMacros) {
        writeNotified(ids[macro], 15.0f + 70.0f * random.nextFloat(), true);
    }
}

void PrototypeProcessor::restoreUndo() {
    const UndoState record = undoStack.back();
    undoStack.pop_back();
    for (const MainIndex index : kRestored)
        writeNotified(ids[index], record.values[static_cast<std::size_t>(index)], true);
    for (std::size_t i = 0; i < adv::kCount; ++i)
        advancedValue(i, record.advanced[i], true);
    setUserPresetName(record.userPresetName);
}

juce::var PrototypeProcessor::advancedState(const halvorin::Patch& patch, const adv::Values& values,
                                             const std::array<float, 6>& macros, bool glide, double tempo) {
    // The sound under the current macros, on scratch settings of our own.
    tarnwick::Globals globals;
    tarnwick::FXRack::Params params;
    adv::recipe(patch, macros, glide, tempo, globals, params);

    if (const int n = syncChoice(values[adv::kLfoSync], 11); n == 0)
        globals.lfo1.rate = patch.globals.lfo1.rate;
    else if (n >= 1)
        globals.lfo1.rate = tarnwick::schema::lfoSyncRate(n, tempo);
    if (const int n = syncChoice(values[adv::kDelaySync], 9); n == 0)
        params.dlyTime = patch.fx.dlyTime;
    else if (n >= 1)
        params.dlyTime = tarnwick::schema::delaySyncTime(n, tempo);

    auto* advanced = new juce::DynamicObject();
    juce::var result(advanced);
    for (std::size_t i = 0; i < adv::kCount; ++i) {
        float home = adv::specs[i].defaultValue;
        if (i == adv::kGateMs)
            home = patch.gateMs;
        else if (i == adv::kTailMode)
            home = static_cast<float>(patch.tailMode);
        const bool absolute = i == adv::kGateMs || i == adv::kTailMode;
        const float base = absolute ? home : adv::read(i, globals, params, &patch);
        const float effective = adv::resolve(i, base, values[i]);

        auto* control = new juce::DynamicObject();
        control->setProperty("home", static_cast<double>(home));
        control->setProperty("value", static_cast<double>(values[i]));
        control->setProperty("base", static_cast<double>(base));
        control->setProperty("effective", static_cast<double>(effective));
        if (i == kAmpRelease && values[adv::kTailMode] < 0.5f)
            control->setProperty("quickLimitMs", static_cast<double>(values[adv::kGateMs]));
        advanced->setProperty(adv::specs[i].id, juce::var(control));
    }
    return result;
}

juce::var PrototypeProcessor::snapshot() {
    synchroniseUndo();

    auto* state = new juce::DynamicObject();
    juce::var result(state);
    const int program = getCurrentProgram();
    state->setProperty("preset", program);

    std::array<float, kMainParameters> raw{};
    for (int i = 1; i < kMainParameters; ++i) {
        raw[static_cast<std::size_t>(i)] = rawParameters[static_cast<std::size_t>(i)]->load();
        state->setProperty(ids[i], static_cast<double>(raw[static_cast<std::size_t>(i)]));
    }
    {
        const juce::ScopedLock lock(nameLock);
        state->setProperty("userPresetName", userPresetProgram == program ? presetName : juce::String());
    }

    const std::array<float, 6> macros{raw[kMotion], raw[kTexture], raw[kColor],
                                      raw[kSpace],  raw[kGlideAmount], raw[kOutput]};
    state->setProperty("advanced", advancedState(halvorin::bank()[static_cast<std::size_t>(program)],
                                                 advancedValues(), macros, raw[kGlide] > 0.5f, bpm.load()));
    state->setProperty("meter", static_cast<double>(meter.load()));
    state->setProperty("undo", !undoStack.empty());
    return result;
}
