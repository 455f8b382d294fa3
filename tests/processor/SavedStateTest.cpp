/*
 * Tests saving and restoring the processor's state, from intact round trips to damaged or
 * oversized input. Blobs are assembled as text with param() and state(), framed by blobOf() and
 * handed over by load(); the outcome is read with plain(), observe() or saved(). An accepted blob
 * raises the state generation and leaves a reset pending until the next audio block, while a
 * refused one must leave everything observe() records untouched. Further tests cover how values
 * are cleaned, how older versions are converted, and that a repaired state saves to the same bytes
 * each time.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "instrument/Advanced.h"
#include "bank/Bank.h"
#include "ProcessorTestUtil.h"

using namespace sorvane::test;
namespace adv = halvorin::advanced;

namespace {

// Plain values in host order, so two results can be compared element by element. The cast is not
// checked, which requires each parameter to be a RangedAudioParameter.
std::vector<float> allValues(PrototypeProcessor& p) {
    std::vector<float> values;
    for (auto* parameter : p.getParameters())
        values.push_back(dynamic_cast<juce::RangedAudioParameter*>(parameter)->convertFrom0to1(parameter->getValue()));
    return values;
}

juce::MemoryBlock saved(PrototypeProcessor& p) {
    juce::MemoryBlock blob;
    p.getStateInformation(blob);
    return blob;
}

// A blob in the framework's binary XML layout around the given text.
juce::MemoryBlock blobOf(const std::string& xml, std::uint32_t magic = 0x21324356,
                         std::int64_t length = -1) {
    // The frame is a 4-byte magic, a 4-byte text length, the text and a closing zero byte, 9 bytes
    // more than the text. writeInt() is little-endian, so the default magic comes out as the
    // characters "VC2!".
    juce::MemoryOutputStream out;
    out.writeInt(static_cast<int>(magic));
    // A negative length argument means the true size of the text. Other values are written as
    // given, so a test can make the header disagree with the text; 0x80000000 passes this check as
    // a positive 64-bit number and turns negative once narrowed to 32 bits.
    out.writeInt(static_cast<int>(length < 0 ? static_cast<std::int64_t>(xml.size()) : length));
    out.write(xml.data(), xml.size());
    out.writeByte(0);
    return out.getMemoryBlock();
}

// The value is pasted in as text without escaping, so tests can write "nan", "inf" or several
// entries for one id.
std::string param(const std::string& id, const std::string& value) {
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

// Attributes are pasted in unescaped as well. An empty string gives a root without a version,
// which loading treats as an old state.
std::string state(const std::string& children, const std::string& rootAttributes = "version=\"6\"",
                  const std::string& tag = "HalvorinPrototype") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + tag + " " + rootAttributes + ">" + children + "</" +
           tag + ">";
}

void load(PrototypeProcessor& p, const juce::MemoryBlock& blob) {
    p.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
}

// A snapshot of what a refused blob must not touch. The generations are copied as plain numbers,
// so an earlier snapshot keeps its values while the processor moves on.
struct Observed {
    std::vector<float> values;
    juce::String name;
    std::uint64_t stateGeneration;
    int releaseGeneration;
    bool resetPending;
};

Observed observe(PrototypeProcessor& p) {
    return {allValues(p), p.userPresetName(), ProcessorTestAccess::stateGeneration(p).load(), ProcessorTestAccess::releaseGeneration(p).load(),
            ProcessorTestAccess::resetPending(p).load()};
}

// An unknown id gives adv::kCount, one past the last control, so callers must pass an id that
// exists.
std::size_t indexOfControl(const char* id) {
    for (std::size_t i = 0; i < adv::kCount; ++i)
        if (std::strcmp(adv::specs[i].id, id) == 0)
            return i;
    return adv::kCount;
}

} // namespace

TEST(SavedState, RoundTripIntoFreshInstanceGivesSameValuesAndName) {
    PrototypeProcessor a;
    a.setCurrentProgram(19);
    setPlain(a, "motion", 71.25f);
    setPlain(a, "output", 40.0f);
    setPlain(a, "glide", 1.0f);
    setPlain(a, "adv_osc1_morph", 0.5f);
    setPlain(a, "adv_filter1_type", 3.0f);
    // The name is set last because selecting a program clears it.
    a.setUserPresetName("Night Drive");
    const auto blob = saved(a);

    PrototypeProcessor b;
    load(b, blob);
    // Compared without tolerance: the saved text has to carry enough digits to bring back the same
    // floats.
    EXPECT_EQ(allValues(b), allValues(a));
    EXPECT_EQ(b.getCurrentProgram(), 19);
    EXPECT_EQ(b.userPresetName(), "Night Drive");
    EXPECT_TRUE(ProcessorTestAccess::resetPending(b).load());
    // The whole restore counts as one new state, however many parameters it writes.
    EXPECT_EQ(ProcessorTestAccess::stateGeneration(b).load(), 1u);
}

TEST(SavedState, BlobIsBinaryXmlWithVersionNameAndEveryParameter) {
    PrototypeProcessor p;
    p.setUserPresetName("Keys");
    const auto blob = saved(p);
    // An empty text would already take 9 bytes, 8 for the header and 1 for the closing zero, so a
    // real state must be longer.
    ASSERT_GT(blob.getSize(), 9u);
    EXPECT_EQ(std::memcmp(blob.getData(), "VC2!", 4), 0);
    const auto xml = juce::AudioProcessor::getXmlFromBinary(blob.getData(), static_cast<int>(blob.getSize()));
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getTagName(), "HalvorinPrototype");
    EXPECT_EQ(xml->getIntAttribute("version"), 6);
    EXPECT_EQ(xml->getStringAttribute("userPresetName"), "Keys");
    EXPECT_EQ(xml->getNumChildElements(), 76);
}

// Blobs that cannot be used change nothing: no value, no name, no panic, no
// new generation.
TEST(SavedState, UnusableBlobsChangeNothing) {
    // The donor's motion differs from the default of 50, so a blob that was applied even in part
    // would show up in the values.
    PrototypeProcessor donor;
    setPlain(donor, "motion", 12.0f);
    const auto good = saved(donor);
    // Takes the bare XML out of the frame by skipping the 8 header bytes and leaving off the
    // closing zero, which together make the 9.
    const std::string goodText(static_cast<const char*>(good.getData()) + 8, good.getSize() - 9);

    juce::MemoryBlock foreignMagic = good;
    static_cast<char*>(foreignMagic.getData())[0] = 'X';
    // The header is kept and still announces the full length, so the text ends before the length
    // says it does.
    juce::MemoryBlock truncated(good.getData(), good.getSize() / 2);
    juce::MemoryBlock eightBytes(good.getData(), 8);
    // Starts with the donor's genuine header, so the magic alone cannot rule it out; the rest is
    // filled with opening brackets that never form an element.
    juce::MemoryBlock huge(8 * 1024 * 1024, true);
    std::memcpy(huge.getData(), good.getData(), 8);
    std::memset(static_cast<char*>(huge.getData()) + 8, '<', huge.getSize() - 8);

    // The rows with a wrong length of zero or below carry the donor's complete text, so the header
    // field is the only thing wrong with them.
    const struct {
        const char* name;
        juce::MemoryBlock blob;
    } cases[] = {
        {"foreign magic", foreignMagic},
        {"truncated", truncated},
        {"eight bytes", eightBytes},
        {"empty", juce::MemoryBlock()},
        {"length zero", blobOf(goodText, 0x21324356, 0)},
        {"negative length", blobOf(goodText, 0x21324356, 0x80000000LL)},
        {"length beyond the data, text cut", blobOf(goodText.substr(0, goodText.size() / 3), 0x21324356, 1 << 30)},
        {"not xml", blobOf("this is not xml at all")},
        {"another product's root", blobOf(state(param("motion", "90"), "version=\"6\"", "OtherSynth"))},
        {"eight megabytes of angle brackets", huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeProcessor p;
        // A fresh processor has no name, so one is set to make an unwanted clearing visible.
        p.setUserPresetName("Kept");
        const Observed before = observe(p);
        load(p, c.blob);
        const Observed after = observe(p);
        EXPECT_EQ(after.values, before.values);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.stateGeneration, before.stateGeneration);
        EXPECT_EQ(after.releaseGeneration, before.releaseGeneration);
        EXPECT_FALSE(after.resetPending);
    }
    PrototypeProcessor p;
    const Observed before = observe(p);
    // A host may hand over no data at all; the null pointer must not be read.
    p.setStateInformation(nullptr, 0);
    EXPECT_EQ(observe(p).values, before.values);
}

TEST(SavedState, RootTagInAnotherLetterCaseIsAcceptedAndSavedCanonically) {
    PrototypeProcessor p;
    load(p, blobOf(state(param("motion", "64"), "version=\"6\"", "halvorinPROTOTYPE")));
    EXPECT_FLOAT_EQ(plain(p, "motion"), 64.0f);
    // Saving writes the root tag in its own spelling and does not repeat the one that was loaded.
    const auto blob = saved(p);
    const auto xml = juce::AudioProcessor::getXmlFromBinary(blob.getData(), static_cast<int>(blob.getSize()));
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getTagName(), "HalvorinPrototype");
}

TEST(SavedState, ValuesAreCleanedAsLoaded) {
    // Values that are not finite take the parameter's default, while finite ones are limited to
    // the range. Choices are rounded first, so 2.6 becomes 3. With duplicates the later entry
    // decides after cleaning: space at 30 followed by nan ends at the default of 50, not at 30.
    const struct {
        const char* name;
        std::string children;
        const char* id;
        float expected;
    } cases[] = {
        {"NaN macro takes its default", param("motion", "nan"), "motion", 50.0f},
        {"infinite output takes its default", param("output", "inf"), "output", 50.0f},
        {"infinite source takes its default", param("source", "-inf") + param("sourceV2", "20"), "source", 0.0f},
        {"macro beyond the range is limited", param("color", "250"), "color", 100.0f},
        {"relative travel 3 becomes 1", param("adv_osc1_morph", "3"), "adv_osc1_morph", 1.0f},
        {"tiny relative travel becomes 0", param("adv_osc1_morph", "0.000004"), "adv_osc1_morph", 0.0f},
        {"choice 2.6 becomes 3", param("adv_filter1_type", "2.6"), "adv_filter1_type", 3.0f},
        {"choice -4 becomes -1", param("adv_filter1_type", "-4"), "adv_filter1_type", -1.0f},
        {"NaN advanced takes its default", param("adv_gate_ms", "nan"), "adv_gate_ms", 30.0f},
        {"advanced without a value counts as missing", "<PARAM id=\"adv_gate_ms\"/>", "adv_gate_ms", 30.0f},
        {"every duplicate is cleaned", param("adv_osc2_level", "7") + param("adv_osc2_level", "nan"),
         "adv_osc2_level", 0.0f},
        {"every duplicate main value is cleaned", param("space", "30") + param("space", "nan"), "space", 50.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeProcessor p;
        load(p, blobOf(state(c.children)));
        EXPECT_FLOAT_EQ(plain(p, c.id), c.expected);
        // Checks all parameters and not just the one named in the row, because a value that is not
        // finite must not reach any of them.
        for (auto* parameter : p.getParameters())
            EXPECT_TRUE(std::isfinite(parameter->getValue())) << parameter->getName(64);
    }
}

TEST(SavedState, ProgramComesFromTheParametersThatExist) {
    // A state that lacks some program parameters is resolved in the same order as live ones:
    // source, then sourceV2, then preset. Both sources are offset by one, so 41 means program 40,
    // and source 6 means program 5, which cannot be selected and gives 36.
    const struct {
        const char* name;
        std::string children;
        int program;
    } cases[] = {
        {"no source parameters: preset decides", param("preset", "19"), 19},
        {"sourceV2 decides while source is 0", param("preset", "19") + param("sourceV2", "27"), 26},
        {"source decides", param("preset", "19") + param("sourceV2", "27") + param("source", "41"), 40},
        {"unreachable source falls back", param("source", "6"), 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeProcessor p;
        load(p, blobOf(state(c.children)));
        EXPECT_EQ(p.getCurrentProgram(), c.program);
    }
}

TEST(SavedState, OlderVersionsFillTheNoteEndingByVersion) {
    // None of these states contains adv_tail_mode, so its value depends on the version alone: 0
    // (Quick) without a version or below 5, and 1 (Natural) from 5 on. Motion is checked too, to
    // show that the rest of the state still loads.
    const struct {
        const char* attributes;
        float tailMode;
    } cases[] = {{"", 0.0f}, {"version=\"4\"", 0.0f}, {"version=\"5\"", 1.0f}, {"version=\"6\"", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        PrototypeProcessor p;
        load(p, blobOf(state(param("motion", "40"), c.attributes)));
        EXPECT_FLOAT_EQ(plain(p, "adv_tail_mode"), c.tailMode);
        EXPECT_FLOAT_EQ(plain(p, "motion"), 40.0f);
    }
}

// Up to version 5 a full positive travel of six controls reached a lower
// ceiling; loading converts it so the control lands where it used to.
TEST(SavedState, TravelOfOlderVersionsIsConverted) {
    const int program = 19;
    // The loaded states leave out the macros, which then sit at their default of 50. The recipe
    // has to use the same values, or its home position would not match the processor's.
    const std::array<float, 6> macros{50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
    tarnwick::Globals globals;
    tarnwick::FXRack::Params params;
    adv::recipe(halvorin::bank()[program], macros, false, 120.0, globals, params);
    // Gives the control's home position for this sound, from 0 to 100, before any travel is
    // applied.
    const auto base = [&](const char* id) {
        return std::clamp(adv::read(indexOfControl(id), globals, params, nullptr), 0.0f, 100.0f);
    };
    const std::string program19 = param("source", std::to_string(program + 1));

    // The ceiling is the highest value a full travel used to reach, in the old units; the scale
    // turns old units into today's. Only the delay feedback changed units, so its ceiling of 85
    // corresponds to about 89.5 now.
    const struct {
        const char* id;
        float ceiling;
        float scale;
    } rows[] = {{"adv_mod_mix", 85.0f, 1.0f},     {"adv_filter1_res", 95.0f, 1.0f},
                {"adv_filter2_res", 95.0f, 1.0f}, {"adv_delay_feedback", 85.0f, 1.0526316f},
                {"adv_delay_mix", 55.0f, 1.0f},   {"adv_reverb_mix", 65.0f, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const float h = base(row.id);
        // The expected travel is divided by 100 - h, so a home position at the very top would
        // leave nothing to test.
        ASSERT_LT(h, 100.0f);
        // The home position in old units, limited by the old ceiling. A home above the ceiling
        // leaves no room for travel, and the expected result below is then limited to 0.
        const float old = std::clamp(h / row.scale, 0.0f, row.ceiling);
        // Half the travel covers half the way from home to the old ceiling. For example, with a
        // home of 40, a ceiling of 95 and a scale of 1, it reached 40 + 0.5 * 55 = 67.5.
        const float reached = (old + 0.5f * (row.ceiling - old)) * row.scale;
        // The same point as a share of today's way up to 100: (67.5 - 40) / 60 is about 0.458, so
        // the stored 0.5 must shrink to that.
        const float expected = std::clamp((reached - h) / (100.0f - h), 0.0f, 1.0f);

        // A state without a version is converted just like one of version 5.
        for (const char* version : {"version=\"5\"", ""}) {
            PrototypeProcessor p;
            load(p, blobOf(state(program19 + param(row.id, "0.5"), version)));
            EXPECT_NEAR(plain(p, row.id), expected, 1e-4f) << version;
        }
        // A version 6 state is already in today's terms; converting it as well would make the
        // control sink with each save and load.
        PrototypeProcessor current;
        load(current, blobOf(state(program19 + param(row.id, "0.5"), "version=\"6\"")));
        EXPECT_NEAR(plain(current, row.id), 0.5f, 1e-5f);
        // Only upward travel had the lower ceiling, so zero and negative travel are loaded as
        // written.
        for (const char* travel : {"0", "-0.5"}) {
            PrototypeProcessor p;
            load(p, blobOf(state(program19 + param(row.id, travel), "version=\"5\"")));
            EXPECT_NEAR(plain(p, row.id), std::stof(travel), 1e-5f) << travel;
        }
    }
}

TEST(SavedState, RestoreSilencesReleasesPageNotesAndTellsTheHost) {
    struct Listener : juce::AudioProcessorListener {
        int parameterChanges = 0;
        int programChanges = 0;
        void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override { ++parameterChanges; }
        void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override {
            programChanges += details.programChanged ? 1 : 0;
        }
    } listener;
    auto p = preparedProcessor();
    // Two notes are held by different routes, one by MIDI and one by the page's keyboard, because
    // the restore must release both.
    runBlock(*p, 256, midiOf({{juce::MidiMessage::noteOn(1, 60, juce::uint8(110)), 0}}));
    p->keyboardCommand(args("on", 67));
    // Lets both notes sound for 38 blocks of 256 samples, so that the silence checked later is a
    // real change.
    runFor(*p, 0.2);
    juce::MemoryBlock blob = blobOf(state(param("source", "20") + param("motion", "80")));
    // Attached only now, so that nothing from the setup is counted.
    p->addListener(&listener);
    const int releaseBefore = ProcessorTestAccess::releaseGeneration(*p).load();
    load(*p, blob);
    p->removeListener(&listener);
    EXPECT_EQ(ProcessorTestAccess::releaseGeneration(*p).load(), releaseBefore + 1);
    EXPECT_TRUE(ProcessorTestAccess::resetPending(*p).load());
    // The host must hear of at least as many changes as there are parameters, but of the program
    // just once.
    EXPECT_GE(listener.parameterChanges, 76);
    EXPECT_EQ(listener.programChanges, 1);
    EXPECT_EQ(p->getCurrentProgram(), 19);

    // Loading only marks the reset; the next audio block carries it out and clears the mark. That
    // same block must already be silent, without a fading tail.
    const auto after = runBlock(*p, 256);
    EXPECT_FALSE(ProcessorTestAccess::resetPending(*p).load());
    EXPECT_EQ(after.getMagnitude(0, 0, 256) + after.getMagnitude(1, 0, 256), 0.0f);  // silent at once
    // Silence alone would not prove a release, so both the processor's holds and the instrument's
    // held notes must be gone. A leftover hold could otherwise keep a later note from ending.
    EXPECT_EQ(ProcessorTestAccess::totalHolds(*p), 0);
    EXPECT_EQ(InstrumentTestAccess::heldCount(ProcessorTestAccess::instrument(*p)), 0);
}

TEST(SavedState, LoadedNameIsCleanedAndBoundToTheLoadedProgram) {
    PrototypeProcessor p;
    // The reference &#9; decodes to a tab, so cleaning has to happen after decoding: the tab and
    // the outer blanks go, and "LowTide" remains.
    load(p, blobOf(state(param("source", "20"), "version=\"6\" userPresetName=\"  Low&#9;Tide  \"")));
    EXPECT_EQ(p.userPresetName(), "LowTide");
    p.setCurrentProgram(26);
    EXPECT_EQ(p.userPresetName(), "");
}

namespace {

// n nested elements: <a><a>...</a></a>.
std::string chain(int n) {
    std::string text;
    // Each level takes 7 characters, 3 to open and 4 to close, so 100,000 levels come to 700 KB.
    text.reserve(static_cast<std::size_t>(n) * 7);
    for (int i = 0; i < n; ++i)
        text += "<a>";
    for (int i = 0; i < n; ++i)
        text += "</a>";
    return text;
}

// The blob leaves the processor exactly as it was.
void expectRefused(const juce::MemoryBlock& blob) {
    PrototypeProcessor p;
    p.setUserPresetName("Kept");
    const Observed before = observe(p);
    load(p, blob);
    const Observed after = observe(p);
    EXPECT_EQ(after.values, before.values);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(ProcessorTestAccess::stateGeneration(after), ProcessorTestAccess::stateGeneration(before));
    EXPECT_EQ(ProcessorTestAccess::releaseGeneration(after), ProcessorTestAccess::releaseGeneration(before));
    EXPECT_FALSE(ProcessorTestAccess::resetPending(after));
}

// Every PARAM child of a saved blob: id and value.
std::vector<std::pair<juce::String, double>> savedParams(const juce::MemoryBlock& blob) {
    std::vector<std::pair<juce::String, double>> params;
    const auto xml = juce::AudioProcessor::getXmlFromBinary(blob.getData(), static_cast<int>(blob.getSize()));
    if (xml == nullptr)
        return params;
    // A child that is not a PARAM is listed under its tag in angle brackets. That can never equal
    // a parameter id, so a stray element makes the caller's checks fail instead of going
    // unnoticed.
    for (const auto* child : xml->getChildIterator())
        params.emplace_back(child->getTagName() == "PARAM" ? child->getStringAttribute("id") : "<" + child->getTagName() + ">",
                            child->getDoubleAttribute("value"));
    return params;
}

} // namespace

// The format nests a root and its PARAM children; a document nested deeper
// than two levels beyond that is refused before it is parsed. (The parser
// recurses once per level and the tree conversion takes time that grows
// with the square of the depth: 10,000 levels took a minute, 100,000
// overflowed the stack.)
TEST(SavedState, NestingDeeperThanTheFormatIsRefusedBeforeParsing) {
    const std::string motion = param("motion", "64");
    // The root is level 1 and a PARAM level 2, and level 4 is the deepest accepted. Three elements
    // nested in the root end at level 4 and pass, four end at level 5 and fail. An element that
    // closes itself counts as a level too, which is why <c/> inside <b> is refused.
    const struct {
        const char* name;
        std::string children;
        bool accepted;
    } cases[] = {
        {"root and PARAM children", motion, true},
        {"two levels to spare inside a PARAM", "<PARAM id=\"motion\" value=\"64\"><a><b/></a></PARAM>", true},
        {"three elements nested in the root", motion + chain(3), true},
        {"an empty element one level too deep", "<PARAM id=\"motion\" value=\"64\"><a><b><c/></b></a></PARAM>", false},
        {"four elements nested in the root", motion + chain(4), false},
        {"1,000 levels", motion + chain(1000), false},
        {"10,000 levels", motion + chain(10000), false},
        {"100,000 levels (700 KB)", motion + chain(100000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blob = blobOf(state(c.children));
        if (c.accepted) {
            PrototypeProcessor p;
            load(p, blob);
            EXPECT_FLOAT_EQ(plain(p, "motion"), 64.0f);
            // A generation of 1 shows that the blob was taken as a new state, beyond the one value
            // that happens to be checked.
            EXPECT_EQ(ProcessorTestAccess::stateGeneration(p).load(), 1u);
        } else {
            expectRefused(blob);
        }
    }
}

// What the parser would spend unbounded work on is refused: entities that a
// document type declares, unknown entities, more character references,
// longer attribute values, more elements or more text than a state holds,
// and bytes that are not UTF-8 (an overlong '<' would open an element).
TEST(SavedState, ShapesBeyondWhatAStateHoldsAreRefused) {
    const std::string motion = param("motion", "64");
    std::string manyReferences;
    // The 1,200 references are spread over three attributes. Each value is then only 400 * 5 =
    // 2,000 bytes long, well under the refused 4,097, so the number of references is what gets
    // this row refused.
    for (int i = 0; i < 3; ++i) {
        manyReferences += " x" + std::to_string(i) + "=\"";
        for (int j = 0; j < 400; ++j)
            manyReferences += "&amp;";
        manyReferences += "\"";
    }
    std::string manyElements = motion;
    // The root, the first PARAM and these 4,096 make 4,098 elements. At 31 bytes each they stay
    // far below 1 MB, so the size of the text plays no part.
    for (int i = 0; i < 4096; ++i)
        manyElements += param("motion", "64");
    // The rows carry a motion of 64, which differs from the default of 50, so a parser that kept
    // what it read before the fault would be noticed. In the overlong row the string literal is
    // split because a letter a straight after \xbc would be read as another hex digit.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"declared entities",
         "<!DOCTYPE HalvorinPrototype [<!ENTITY n \"Nine\">]><HalvorinPrototype version=\"6\" userPresetName=\"&n;\">" +
             motion + "</HalvorinPrototype>"},
        {"an unknown entity", state(motion, "version=\"6\" userPresetName=\"&nine;\"")},
        {"a reference to character 0", state(motion, "version=\"6\" userPresetName=\"a&#0;b\"")},
        {"a reference past the last character", state(motion, "version=\"6\" userPresetName=\"&#x110000;\"")},
        {"an unterminated reference", state(motion, "version=\"6\" userPresetName=\"&#65\"")},
        {"1,200 character references", state(motion, "version=\"6\"" + manyReferences)},
        {"an attribute value of 4,097 bytes",
         state(motion, "version=\"6\" userPresetName=\"" + std::string(4097, 'n') + "\"")},
        {"4,098 elements", state(manyElements)},
        {"more than 1 MB of text", state(motion + std::string(1024 * 1024, ' '))},
        {"an overlong '<'", state(motion + "\xc0\xbc" "a>")},
        {"a stray continuation byte", state(motion + "\x80")},
        {"a CDATA section", state(motion + "<![CDATA[x]]>")},
        {"an instruction inside the root", state(motion + "<?pi x?>")},
        {"an unclosed comment", state(motion + "<!-- no end")},
        {"an unquoted attribute", state(motion, "version=6")},
        {"a gap after '<'", state("< PARAM id=\"motion\" value=\"64\"/>")},
        {"an unclosed root", "<HalvorinPrototype version=\"6\">" + motion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(blobOf(c.text));
    }
}

// What a state can look like when another writer or a person made it.
TEST(SavedState, StatesOfEveryWrittenShapeStillLoad) {
    // A null name means the name is not compared, only that the state loads. Entity names are
    // matched in any letter case, so &QUOT; gives a quote, and whatever follows the closed root is
    // ignored, even loose brackets.
    const struct {
        const char* name;
        std::string text;
        const char* userPresetName;
    } cases[] = {
        {"lines, indents and comments",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- saved -->\n<HalvorinPrototype version=\"6\" "
         "userPresetName=\"Tide\">\n\t<PARAM id=\"motion\" value=\"64\"/>\n\t<!-- a comment -->\n</HalvorinPrototype >\n",
         "Tide"},
        {"single quotes, references and an end tag with content",
         "<HalvorinPrototype version='6' userPresetName='A&amp;B &lt;&#x43;&#68;&gt; &QUOT;'><PARAM id='motion' "
         "value='64'></PARAM></HalvorinPrototype>",
         "A&B <CD> \""},
        {"a name with a surrogate half an older version wrote",
         state(param("motion", "64"), "version=\"6\" userPresetName=\"x\xed\xa0\x80y\""), nullptr},
        {"text after the root", state(param("motion", "64")) + "<<<&&&", ""},
        {"an empty root element", "<HalvorinPrototype version=\"6\"/>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrototypeProcessor p;
        load(p, blobOf(c.text));
        EXPECT_EQ(ProcessorTestAccess::stateGeneration(p).load(), 1u);
        // An empty root holds no motion, so there is no loaded value to look for, but it still
        // counts as an accepted state.
        if (std::string(c.name) != "an empty root element") {
            EXPECT_FLOAT_EQ(plain(p, "motion"), 64.0f);
        }
        if (c.userPresetName != nullptr) {
            EXPECT_EQ(p.userPresetName(), juce::String(juce::CharPointer_UTF8(c.userPresetName)));
        }
    }
}

// A damaged state is read into a fresh tree of one PARAM per parameter, each
// value one its parameter can hold: saving that and loading it again gives
// the same blob, with nothing of the damage left in it.
TEST(SavedState, SaveAfterADamagedLoadIsAFixedPoint) {
    // The rows mix damage that cleaning has to remove with legal values that rounding or
    // conversion changes, since both could make a second save differ from the first.
    const struct {
        const char* name;
        std::string children;
    } cases[] = {
        {"an unknown PARAM", param("nonsense", "3") + param("motion", "64")},
        {"duplicates", param("motion", "30") + param("motion", "70") + param("adv_osc2_level", "0.5") +
                           param("adv_osc2_level", "nan")},
        {"an id in another letter case", param("Motion", "20")},
        {"another element naming a parameter", "<param id=\"adv_gate_ms\" value=\"0\"/><Other id=\"output\" value=\"0\"/>"},
        {"a quick release of 0 ms", param("adv_gate_ms", "0")},
        {"values beyond their ranges", param("output", "250") + param("glide", "7") + param("adv_filter1_type", "40") +
                                           param("preset", "-3") + param("source", "99999")},
        {"a PARAM without an id or a value", "<PARAM value=\"4\"/><PARAM id=\"space\"/><PARAM id=\"adv_gate_ms\"/>"},
        {"a value written in base64", "<PARAM id=\"motion\" base64:value=\"AAAA\"/>"},
        {"children inside a PARAM", "<PARAM id=\"texture\" value=\"12\"><PARAM id=\"color\" value=\"1\"/></PARAM>"},
        {"travel of an older version", param("adv_reverb_mix", "0.5") + param("source", "20")},
        {"steps between a parameter's values", param("motion", "33.333333") + param("adv_osc1_morph", "0.1234567")},
    };
    // The ids come from an untouched processor, so the expected set cannot be affected by anything
    // a damaged load does.
    std::vector<juce::String> ids;
    {
        PrototypeProcessor reference;
        for (auto* parameter : reference.getParameters())
            ids.push_back(dynamic_cast<juce::RangedAudioParameter*>(parameter)->paramID);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Version 5 also runs the travel conversion on the first load. The save is then marked as
        // version 6, so the second load must not convert again; if it did, the two blobs would
        // differ.
        for (const char* version : {"version=\"6\"", "version=\"5\""}) {
            SCOPED_TRACE(version);
            PrototypeProcessor first;
            load(first, blobOf(state(c.children, version)));
            ASSERT_EQ(ProcessorTestAccess::stateGeneration(first).load(), 1u);
            const auto once = saved(first);

            const auto params = savedParams(once);
            // The total together with exactly one match per id rules out missing, doubled and
            // foreign entries.
            ASSERT_EQ(params.size(), ids.size());
            for (const auto& id : ids)
                EXPECT_EQ(std::count_if(params.begin(), params.end(), [&](const auto& p) { return p.first == id; }), 1)
                    << id;
            for (const auto& [id, value] : params) {
                auto* parameter = dynamic_cast<juce::RangedAudioParameter*>(ProcessorTestAccess::parameters(first).getParameter(id));
                ASSERT_NE(parameter, nullptr) << id;
                // A saved value must lie within the range and equal the live parameter, so the
                // file never holds a number that the next load would have to change.
                const auto range = parameter->getNormalisableRange();
                EXPECT_GE(value, range.start) << id;
                EXPECT_LE(value, range.end) << id;
                // The text is read as a double while the parameter holds a float, so it is
                // narrowed before the comparison.
                EXPECT_FLOAT_EQ(static_cast<float>(value), plain(first, id.toRawUTF8())) << id;
            }

            PrototypeProcessor second;
            load(second, once);
            const auto twice = saved(second);
            EXPECT_EQ(twice, once);
            // Loads into a processor that already holds this state, to show that the result does
            // not depend on starting from a fresh one.
            load(second, twice);
            EXPECT_EQ(saved(second), once);
        }
    }
}
