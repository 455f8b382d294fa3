// Mutated saved states, as a hostile tester would make them: whatever the
// blob, a restore leaves every value finite and within its range, and a save
// after it is a fixed point.
//
// Each blob is written to state-fuzz/current.blob in the build folder before
// it is used, so a blob that crashes the process or makes it hang (and the
// test time out) is still there afterwards; the next run keeps it as
// interrupted-*.blob. A blob that breaks an invariant is kept as
// failed-*.blob. Set SORVANE_STATE_BLOB to a kept file to replay just it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ProcessorTestUtil.h"

namespace {

const juce::File& fuzzFolder() {
    static const juce::File folder = juce::File(SORVANE_BINARY_DIR).getChildFile("state-fuzz");
    return folder;
}

juce::MemoryBlock saved(PrototypeProcessor& p) {
    juce::MemoryBlock blob;
    p.getStateInformation(blob);
    return blob;
}

void load(PrototypeProcessor& p, const juce::MemoryBlock& blob) {
    p.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
}

// What is wrong after restoring the blob, or nothing. Counts the blobs that
// were restored rather than refused.
std::string brokenInvariant(const juce::MemoryBlock& blob, int& restored) {
    PrototypeProcessor p;
    load(p, blob);
    for (auto* parameter : p.getParameters()) {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(parameter);
        const float value = ranged->convertFrom0to1(ranged->getValue());
        const auto range = ranged->getNormalisableRange();
        if (!std::isfinite(value) || value < range.start || value > range.end)
            return ranged->paramID.toStdString() + " is " + std::to_string(value) + " after the restore";
    }
    if (ProcessorTestAccess::stateGeneration(p).load() == 0)
        return {};  // refused: nothing changed, nothing to save
    ++restored;
    const auto once = saved(p);
    PrototypeProcessor again;
    load(again, once);
    const auto twice = saved(again);
    if (twice != once)
        return "restore, save, restore, save gives another blob";
    return {};
}

// One mutation of the good blob's text, chosen by the generator.
juce::MemoryBlock mutated(const juce::MemoryBlock& good, std::mt19937& random) {
    static const char* const fragments[] = {
        "<a>", "</a>", "<PARAM id=\"motion\" value=\"", "\"/>", "&#", "&amp;", "&#x10FFFF;", "&unknown;", "<!--",
        "-->", "<!DOCTYPE x [<!ENTITY e \"&e;&e;\">]>", "<![CDATA[", "<?", "?>", "'", "\"", "=", "\xc0\xbc",
        "\xed\xa0\x80", "nan", "inf", "-1e40", "base64:", "\0",
    };
    std::string text(static_cast<const char*>(good.getData()) + 8, good.getSize() - 9);
    const auto at = [&] { return std::uniform_int_distribution<std::size_t>(0, text.size())(random); };
    const int edits = std::uniform_int_distribution<int>(1, 3)(random);
    for (int e = 0; e < edits; ++e) {
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0:  // flip a byte
            if (!text.empty())
                text[at() % text.size()] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            break;
        case 1: {  // insert a fragment, sometimes many times
            const auto& f = fragments[std::uniform_int_distribution<std::size_t>(0, std::size(fragments) - 1)(random)];
            const std::string piece(f, f[0] == '\0' ? 1 : std::char_traits<char>::length(f));
            const int times = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 2000 : 1;
            std::string repeated;
            for (int i = 0; i < times; ++i)
                repeated += piece;
            text.insert(at(), repeated);
            break;
        }
        case 2: {  // cut a piece out
            const std::size_t from = at();
            text.erase(from, std::uniform_int_distribution<std::size_t>(0, 64)(random));
            break;
        }
        case 3: {  // repeat a piece
            const std::size_t from = at();
            const std::string piece = text.substr(from, std::uniform_int_distribution<std::size_t>(1, 200)(random));
            text.insert(at(), piece);
            break;
        }
        case 4:  // cut the end off
            text.resize(at());
            break;
        case 5:
        case 6: {  // a whole element between two others
            static const char* const elements[] = {
                "<PARAM id=\"motion\" value=\"7\"/>", "<PARAM id=\"adv_gate_ms\" value=\"0\"/>",
                "<PARAM id=\"unknown\" value=\"1\"/>", "<param id=\"output\" value=\"0\"/>",
                "<PARAM id=\"texture\"/>", "<PARAM id=\"source\" value=\"400\"/>", "<a><b/></a>",
                "<PARAM id=\"adv_filter1_type\" value=\"2.5\"><x/></PARAM>", "<!-- note -->",
                "<PARAM id=\"color\" value=\"&#x31;&#50;\"/>",
            };
            const auto gap = text.find("/>", at());
            if (gap != std::string::npos)
                text.insert(gap + 2, elements[std::uniform_int_distribution<std::size_t>(0, std::size(elements) - 1)(random)]);
            break;
        }
        default: {  // change a value
            const auto value = text.find("value=\"", at());
            if (value != std::string::npos) {
                static const char* const values[] = {"0", "-0", "1e30", "-5", "nan", "100.5", "3.3333333", "", "x"};
                const auto end = text.find('"', value + 7);
                text.replace(value + 7, end == std::string::npos ? 0 : end - value - 7,
                             values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)]);
            }
            break;
        }
        }
    }
    juce::MemoryOutputStream out;
    out.writeInt(0x21324356);
    const bool lie = std::uniform_int_distribution<int>(0, 15)(random) == 0;
    out.writeInt(lie ? std::uniform_int_distribution<int>(-10, 1 << 30)(random) : static_cast<int>(text.size()));
    out.write(text.data(), text.size());
    out.writeByte(0);
    return out.getMemoryBlock();
}

// Writes the blob where a crash or a hang leaves it, checks it, and keeps it
// when it breaks an invariant.
void check(const juce::MemoryBlock& blob, const juce::String& label, int& restored) {
    const auto current = fuzzFolder().getChildFile("current.blob");
    ASSERT_TRUE(current.replaceWithData(blob.getData(), blob.getSize()));
    const std::string problem = brokenInvariant(blob, restored);
    if (!problem.empty()) {
        const auto kept = fuzzFolder().getChildFile("failed-" + label + ".blob");
        current.copyFileTo(kept);
        ADD_FAILURE() << problem << "; the blob is kept as " << kept.getFullPathName();
    }
}

} // namespace

TEST(StateFuzz, EveryMutatedBlobRestoresCleanlyOrChangesNothing) {
    ASSERT_TRUE(fuzzFolder().createDirectory().wasOk());
    const auto current = fuzzFolder().getChildFile("current.blob");

    if (const char* replay = std::getenv("SORVANE_STATE_BLOB")) {
        juce::MemoryBlock blob;
        ASSERT_TRUE(juce::File(replay).loadFileAsData(blob)) << replay;
        int restored = 0;
        check(blob, "replay", restored);
        current.deleteFile();
        return;
    }

    // A blob left by a run that crashed or hung on it.
    if (current.existsAsFile()) {
        const auto kept = fuzzFolder().getNonexistentChildFile("interrupted", ".blob", false);
        current.moveFileTo(kept);
        ADD_FAILURE() << "a previous run ended while it used the blob now kept as " << kept.getFullPathName();
    }

    PrototypeProcessor source;
    source.setCurrentProgram(19);
    source.setUserPresetName("Night & Day");
    sorvane::test::setPlain(source, "adv_osc1_morph", 0.5f);
    const auto good = saved(source);

    const unsigned seed = 20261218;
    std::mt19937 random(seed);
    int restored = 0;
    for (int i = 0; i < 3000; ++i) {
        check(mutated(good, random), juce::String(seed) + "-" + juce::String(i), restored);
        if (HasFailure())
            break;
    }
    current.deleteFile();
    // Enough of the blobs get through the first look for the restores to be
    // what is tested.
    EXPECT_GT(restored, 750);
    std::printf("%d of 3000 mutated blobs restored, the others refused\n", restored);
}
