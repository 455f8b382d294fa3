/*
 * Defines the parameters the host sees and the ways plain values are written to them. The layout
 * takes its names, ranges and display texts from the bank and the advanced specs. Main and
 * advanced writes both end in writeNotified, which converts to the host's 0 to 1 scale and tells
 * the host. Advanced values are sanitized on the way, and a reset sends its values along the same
 * path.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "bank/Bank.h"
#include "plugin/Processor.h"

namespace adv = halvorin::advanced;

// The order must match the index constants: layout() reaches the six knobs as kMotion + i, and
// value() indexes this table directly. Saved states refer to parameters by these texts, so
// changing one cuts it off from its stored value.
const char* const PrototypeProcessor::ids[kMainParameters] = {
    "preset", "motion", "texture", "color", "space", "glideAmount", "output", "glide", "sourceV2", "source"};

namespace {

constexpr int kLegacyChoices = 32;   // "preset": bank entries 0..31
constexpr int kFavoriteChoices = 53; // "sourceV2": bank entries 0..52 after "Use legacy source"
constexpr int kSourceMaximum = 1024;

juce::String displayName(std::size_t index) {
    return juce::String::fromUTF8(halvorin::bank()[index].name.c_str());
}

juce::StringArray bankNames(int count) {
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add(displayName(static_cast<std::size_t>(i)));
    return names;
}

juce::String sourceText(int value, int) {
    // Zero is taken by the saved bank, so bank entry n stands at n + 1: value 1 shows entry 0.
    // Values past the end of the bank show the last name.
    if (value <= 0)
        return "Use saved bank";
    const auto last = halvorin::bank().size() - 1;
    return displayName(std::min(static_cast<std::size_t>(value - 1), last));
}

std::unique_ptr<juce::RangedAudioParameter> advancedParameter(const adv::AdvancedSpec& control) {
    const juce::ParameterID id{control.id, 1};
    const juce::String name = juce::String("Advanced ") + juce::String::fromUTF8(control.label);
    const juce::String choiceList = juce::String::fromUTF8(control.choices);

    // A choice list makes a control an integer whatever its kind, but only the kind Choice gets
    // the extra value -1, shown as "Preset".
    if (control.kind == adv::Choice || choiceList.isNotEmpty()) {
        const juce::StringArray choices = juce::StringArray::fromTokens(choiceList, "|", "");
        auto text = [choices](int v, int) -> juce::String {
            if (v < 0)
                return "Preset";
            // The index is limited to the last choice: with three choices, value 5 shows the
            // third.
            return choices.isEmpty() ? juce::String() : choices[std::min(v, choices.size() - 1)];
        };
        const int minimum = control.kind == adv::Choice ? -1 : static_cast<int>(control.min);
        return std::make_unique<juce::AudioParameterInt>(
            id, name, minimum, static_cast<int>(control.max), static_cast<int>(control.defaultValue),
            juce::AudioParameterIntAttributes().withAutomatable(false).withStringFromValueFunction(text));
    }

    const bool relative = control.kind == adv::Relative;
    const juce::NormalisableRange<float> range =
        relative ? juce::NormalisableRange<float>(-1.0f, 1.0f, 0.00001f)
                 : juce::NormalisableRange<float>(control.min, control.max, 0.1f);
    return std::make_unique<juce::AudioParameterFloat>(id, name, range, control.defaultValue,
                                                       juce::AudioParameterFloatAttributes().withAutomatable(false));
}

} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout PrototypeProcessor::layout() {
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add(std::make_unique<juce::AudioParameterChoice>(juce::ParameterID{ids[kPreset], 1}, "Legacy source",
                                                            bankNames(kLegacyChoices), 0));

    static const char* const knobNames[] = {"Motion", "Texture", "Color", "Space", "Glide time", "Output"};
    for (int i = 0; i < 6; ++i)
        layout.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID{ids[kMotion + i], 1}, knobNames[i],
                                                               juce::NormalisableRange<float>(0.0f, 100.0f, 0.01f),
                                                               50.0f));

    layout.add(std::make_unique<juce::AudioParameterBool>(juce::ParameterID{ids[kGlide], 1}, "Glide", false));

    juce::StringArray favorites("Use legacy source");
    favorites.addArray(bankNames(kFavoriteChoices));
    // The first choice is "Use legacy source", which moves each bank entry up by one; the default
    // needs the same step, so entry 4 would be choice 5.
    layout.add(std::make_unique<juce::AudioParameterChoice>(juce::ParameterID{ids[kSourceV2], 1},
                                                            "Favorites edition source", favorites,
                                                            1 + halvorin::indexOf("Burnished Skyline")));

    layout.add(std::make_unique<juce::AudioParameterInt>(
        juce::ParameterID{ids[kSource], 1}, "Source preset", 0, kSourceMaximum, 0,
        juce::AudioParameterIntAttributes().withStringFromValueFunction(sourceText)));

    for (const adv::AdvancedSpec& control : adv::specs)
        layout.add(advancedParameter(control));
    return layout;
}

void PrototypeProcessor::writeNotified(const char* id, float plainValue, bool gesture) {
    auto* parameter = parameters.getParameter(id);
    // A value that is not a number has no place in any range: it changes nothing.
    if (parameter == nullptr || !std::isfinite(plainValue))
        return;
    if (gesture)
        parameter->beginChangeGesture();
    // Hosts work on a 0 to 1 scale: a knob at 25 of 0 to 100 is sent as 0.25. The gesture calls
    // around it mark the start and end of one user change.
    parameter->setValueNotifyingHost(parameter->convertTo0to1(plainValue));
    if (gesture)
        parameter->endChangeGesture();
}

void PrototypeProcessor::value(int index, float plainValue, bool gesture) {
    if (index < 0 || index >= kMainParameters)
        return;
    // The old preset index is written to the newer source parameter, one higher because 0 there
    // means the saved bank: preset 3 becomes source 4. The "preset" parameter itself is not
    // touched.
    if (index == kPreset)
        writeNotified(ids[kSource], plainValue + 1.0f, gesture);
    else
        writeNotified(ids[index], plainValue, gesture);
}

// The home values of the advanced controls: the general defaults, except for tail mode and gate
// time, which come from the current program's patch.
adv::Values PrototypeProcessor::advancedValues() const {
    adv::Values values = adv::defaults();
    const halvorin::Patch& patch = halvorin::bank()[static_cast<std::size_t>(currentProgram())];
    values[adv::kTailMode] = static_cast<float>(patch.tailMode);
    values[adv::kGateMs] = patch.gateMs;
    return values;
}

void PrototypeProcessor::advancedValue(std::size_t index, float plainValue, bool gesture) {
    if (index >= adv::kCount)
        return;
    writeNotified(adv::specs[index].id, adv::sanitize(index, plainValue), gesture);
}

void PrototypeProcessor::resetAdvanced(bool gesture) {
    // Taken once before the first write, so that whatever the host or a listener does on a
    // notification cannot change the values still to be written.
    const adv::Values home = advancedValues();
    for (std::size_t i = 0; i < adv::kCount; ++i)
        advancedValue(i, home[i], gesture);
}
