// The saved state: the parameter tree as the framework's binary XML, with the
// format version and the user preset name. Reading cleans the values, fills
// what older versions did not write and converts the travel of the controls
// whose scale changed in version 6.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "bank/Bank.h"
#include "plugin/Processor.h"
#include "plugin/StateText.h"

namespace adv = halvorin::advanced;

namespace {

const juce::Identifier kParam("PARAM");
const juce::Identifier kId("id");
const juce::Identifier kValue("value");
const juce::Identifier kVersion("version");
const juce::Identifier kUserPresetName("userPresetName");

// Controls whose positive travel reached a lower ceiling before version 6.
struct FormerTravel {
    const char* id;
    float ceiling;  // K: what a full positive travel reached, in the old base unit
    float scale;    // J: old base unit to the current one
};

constexpr FormerTravel former[] = {
    {"adv_mod_mix", 85.0f, 1.0f},        {"adv_filter1_res", 95.0f, 1.0f},
    {"adv_filter2_res", 95.0f, 1.0f},    {"adv_delay_feedback", 85.0f, 1.0526316f},
    {"adv_delay_mix", 55.0f, 1.0f},      {"adv_reverb_mix", 65.0f, 1.0f},
};

template <typename Visit>
void forEachParam(juce::ValueTree& state, const juce::String& id, Visit&& visit) {
    for (auto child : state)
        if (child.hasType(kParam) && child[kId].toString() == id)
            visit(child);
}

bool hasParam(juce::ValueTree& state, const juce::String& id) {
    bool found = false;
    forEachParam(state, id, [&](juce::ValueTree&) { found = true; });
    return found;
}

void appendParam(juce::ValueTree& state, const juce::String& id, float value) {
    juce::ValueTree child(kParam);
    child.setProperty(kId, id, nullptr);
    child.setProperty(kValue, value, nullptr);
    state.appendChild(child, nullptr);
}

// The "value" of the first PARAM child with the id, or the fallback.
float paramValue(juce::ValueTree& state, const juce::String& id, float fallback) {
    const auto child = state.getChildWithProperty(kId, id);
    return child.isValid() && child.hasProperty(kValue) ? static_cast<float>(child[kValue]) : fallback;
}

int roundedProgram(float value) {
    return static_cast<int>(std::lround(value));
}

// Non-finite main values take their parameter's default.
void cleanMainValues(juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters) {
    for (const char* id : PrototypeProcessor::ids) {
        const auto* parameter = parameters.getParameter(id);
        if (parameter == nullptr)
            continue;
        const float home = parameter->convertFrom0to1(parameter->getDefaultValue());
        forEachParam(state, id, [&](juce::ValueTree& child) {
            if (child.hasProperty(kValue) && !std::isfinite(static_cast<float>(child[kValue])))
                child.setProperty(kValue, home, nullptr);
        });
    }
}

// Cleans every advanced value present; fills the missing ones (a PARAM
// without a value counts as missing).
void cleanAdvancedValues(juce::ValueTree& state, int version) {
    for (std::size_t i = 0; i < adv::kCount; ++i) {
        const adv::AdvancedSpec& control = adv::specs[i];
        const float fill = i == adv::kTailMode && version < 5 ? 0.0f : control.defaultValue;
        bool found = false;
        forEachParam(state, control.id, [&](juce::ValueTree& child) {
            found = true;
            const float value = child.hasProperty(kValue) ? adv::sanitize(i, static_cast<float>(child[kValue])) : fill;
            child.setProperty(kValue, value, nullptr);
        });
        if (!found)
            appendParam(state, control.id, fill);
    }
}

std::size_t controlIndex(const char* id) {
    for (std::size_t i = 0; i < adv::kCount; ++i)
        if (juce::String(adv::specs[i].id) == id)
            return i;
    return adv::kCount;
}

// Converts the positive travel of the controls in `former` from the scale
// that states up to version 5 used.
void migrateAdvancedTravel(juce::ValueTree& state) {
    const int last = static_cast<int>(halvorin::bank().size()) - 1;
    int program = 0;
    if (const float source = paramValue(state, "source", 0.0f); source > 0.0f)
        program = roundedProgram(source) - 1;
    else if (const float sourceV2 = paramValue(state, "sourceV2", 0.0f); sourceV2 > 0.0f)
        program = roundedProgram(sourceV2) - 1;
    else
        program = roundedProgram(paramValue(state, "preset", 0.0f));
    program = std::clamp(program, 0, last);

    const std::array<float, 6> macros{paramValue(state, "motion", 50.0f), paramValue(state, "texture", 50.0f),
                                      paramValue(state, "color", 50.0f),  paramValue(state, "space", 50.0f),
                                      50.0f,                              50.0f};
    tarnwick::Globals globals;
    tarnwick::FXRack::Params params;
    adv::recipe(halvorin::bank()[static_cast<std::size_t>(program)], macros, false, 120.0, globals, params);

    for (const FormerTravel& row : former) {
        const std::size_t index = controlIndex(row.id);
        forEachParam(state, row.id, [&](juce::ValueTree& child) {
            if (!child.hasProperty(kValue))
                return;
            const float travel = static_cast<float>(child[kValue]);
            if (!(travel > 0.0f))
                return;
            const float base = std::clamp(adv::read(index, globals, params, nullptr), 0.0f, 100.0f);
            float converted = 0.0f;
            if (base < 100.0f) {
                const float old = std::clamp(base / row.scale, 0.0f, row.ceiling);
                const float reached = (old + travel * (row.ceiling - old)) * row.scale;
                converted = std::clamp((reached - base) / (100.0f - base), 0.0f, 1.0f);
            }
            child.setProperty(kValue, converted, nullptr);
        });
    }
}

juce::RangedAudioParameter* ranged(juce::AudioProcessorParameter* parameter) {
    return dynamic_cast<juce::RangedAudioParameter*>(parameter);
}

// What the document says, as a tree the steps above work on: the root's
// version and user preset name, and one PARAM child for each parameter that
// a PARAM child of the root names. Of several children with one id the last
// decides, as it did when the framework read the whole document. Everything
// else in the document is left behind.
juce::ValueTree namedValues(const juce::XmlElement& xml, const juce::Identifier& type,
                            const juce::Array<juce::AudioProcessorParameter*>& all) {
    std::map<juce::String, const juce::XmlElement*> last;
    for (auto* parameter : all)
        if (auto* p = ranged(parameter))
            last[p->paramID] = nullptr;
    for (const auto* child : xml.getChildIterator()) {
        if (child->getTagName() != kParam.toString())
            continue;
        const auto it = last.find(child->getStringAttribute(kId));
        if (it != last.end())
            it->second = child;
    }

    juce::ValueTree state(type);
    for (const auto& property : {kVersion, kUserPresetName})
        if (xml.hasAttribute(property.toString()))
            state.setProperty(property, xml.getStringAttribute(property.toString()), nullptr);
    for (auto* parameter : all) {
        auto* p = ranged(parameter);
        if (p == nullptr || last[p->paramID] == nullptr)
            continue;
        const auto& child = *last[p->paramID];
        juce::ValueTree param(kParam);
        param.setProperty(kId, p->paramID, nullptr);
        if (child.hasAttribute(kValue.toString()))
            param.setProperty(kValue, child.getStringAttribute(kValue.toString()), nullptr);
        state.appendChild(param, nullptr);
    }
    return state;
}

// A parameter's plain value as the parameter itself holds it: within its
// range and on its steps. Repeated until it no longer moves, so that the
// value the next save writes reads back as itself.
float heldValue(const juce::RangedAudioParameter& parameter, float value) {
    for (int i = 0; i < 8; ++i) {
        const float held = parameter.convertFrom0to1(parameter.convertTo0to1(value));
        if (held == value)
            break;
        value = held;
    }
    return value;
}

// The tree to install: exactly one PARAM per parameter, in the order of the
// tree installed now (the order a new instance writes), each with a value
// the parameter can hold (its default where the cleaned tree has none), and
// the root's version and user preset name. A save after a damaged load then
// writes the values the instrument has, and a reload of that save gives the
// same blob again.
juce::ValueTree installedTree(juce::ValueTree& cleaned, juce::AudioProcessorValueTreeState& parameters) {
    std::vector<juce::RangedAudioParameter*> order;
    std::set<juce::RangedAudioParameter*> placed;
    const auto place = [&](juce::RangedAudioParameter* p) {
        if (p != nullptr && placed.insert(p).second)
            order.push_back(p);
    };
    for (const auto& child : parameters.state)
        place(parameters.getParameter(child[kId].toString()));
    for (auto* parameter : parameters.processor.getParameters())
        place(ranged(parameter));

    std::map<juce::String, float> values;  // the cleaned tree has one child per id
    for (const auto& child : cleaned)
        if (child.hasProperty(kValue))
            values.emplace(child[kId].toString(), static_cast<float>(child[kValue]));

    juce::ValueTree state(cleaned.getType());
    for (const auto& property : {kVersion, kUserPresetName})
        if (cleaned.hasProperty(property))
            state.setProperty(property, cleaned[property], nullptr);
    for (auto* p : order) {
        const float home = p->convertFrom0to1(p->getDefaultValue());
        const auto it = values.find(p->paramID);
        const float value = it != values.end() && std::isfinite(it->second) ? it->second : home;
        appendParam(state, p->paramID, heldValue(*p, value));
    }
    return state;
}

} // namespace

std::unique_ptr<juce::XmlElement> PrototypeProcessor::stateXml(const void* data, int sizeInBytes) {
    if (sizeInBytes <= 0 || !sorvane::state::plausibleBlob(data, static_cast<std::size_t>(sizeInBytes)))
        return nullptr;
    return getXmlFromBinary(data, sizeInBytes);
}

void PrototypeProcessor::getStateInformation(juce::MemoryBlock& destData) {
    juce::ValueTree state = parameters.copyState();
    state.setProperty(kVersion, kStateVersion, nullptr);
    state.setProperty(kUserPresetName, userPresetName(), nullptr);
    if (const auto xml = state.createXml())
        copyXmlToBinary(*xml, destData);
}

void PrototypeProcessor::setStateInformation(const void* data, int sizeInBytes) {
    // Refused before any parsing unless the text has the shape of a state.
    const auto xml = stateXml(data, sizeInBytes);
    if (xml == nullptr)
        return;
    const juce::Identifier rootType = parameters.state.getType();
    if (!xml->getTagName().equalsIgnoreCase(rootType.toString()))  // a tag in another letter case is accepted
        return;

    juce::ValueTree read = namedValues(*xml, rootType, getParameters());
    for (const char* id : {"sourceV2", "source"})
        if (!hasParam(read, id))
            appendParam(read, id, 0.0f);
    cleanMainValues(read, parameters);
    const int version = static_cast<int>(read.getProperty(kVersion, 0));
    cleanAdvancedValues(read, version);
    if (version <= 5)
        migrateAdvancedTravel(read);
    juce::ValueTree state = installedTree(read, parameters);

    parameters.replaceState(state);
    setUserPresetName(state.getProperty(kUserPresetName, juce::String()).toString());
    releaseGeneration.fetch_add(1);
    resetPending.store(true);

    for (int i = 0; i < kMainParameters; ++i)
        writeNotified(ids[i], rawParameters[static_cast<std::size_t>(i)]->load(), false);
    for (std::size_t i = 0; i < adv::kCount; ++i)
        advancedValue(i, rawAdvanced[i]->load(), false);
    stateGeneration.fetch_add(1);
    // The program may have changed under the host's eyes.
    updateHostDisplay(ChangeDetails().withProgramChanged(true));
}
