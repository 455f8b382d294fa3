// How the processor tells the host about values it changes itself. A user's
// edit from the page (a drag between "begin" and "end", a knob set in one
// step) is an edit gesture the host may record; a program change, a restored
// state and a value the page sets outside a gesture are not edits: they are
// written without gestures and then announced once, as a program change,
// after the last value is in place, so that the host reads every value back.
#include <string>
#include <vector>

#include "bank/Bank.h"
#include "ProcessorTestUtil.h"

using namespace sorvane::test;

namespace {

// The host's side, in the order the processor speaks to it.
struct HostLog final : juce::AudioProcessorListener {
    std::vector<std::string> events;
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {
        if (events.empty() || events.back() != "change")
            events.push_back("change"); // a run of value changes counts once
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override {
        if (details.programChanged)
            events.push_back("announce");
    }
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int) override {
        events.push_back("begin");
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int) override { events.push_back("end"); }
};

using Steps = std::vector<juce::Array<juce::var>>;

juce::MemoryBlock savedAt(int program, float motion) {
    PrototypeProcessor source;
    source.setCurrentProgram(program);
    setPlain(source, "motion", motion);
    juce::MemoryBlock blob;
    source.getStateInformation(blob);
    return blob;
}

} // namespace

TEST(HostAnnouncements, ProgramChangesStatesAndBareSetsAreAnnouncedNotEdited) {
    const std::vector<std::string> announced{"change", "announce"};
    const std::vector<std::string> edit{"begin", "change", "end"};
    const struct {
        const char* what;
        Steps page;      // page commands, in order
        int hostProgram; // a program the host selects instead, or -1
        bool loadState;  // a state the host restores instead
        std::vector<std::string> expected;
    } cases[] = {
        {"host program change", {}, 68, false, announced},
        {"host program change to the current program", {}, 36, false, announced},
        {"state restore", {}, -1, true, announced},
        {"page preset", {args("preset", 68)}, -1, false, announced},
        {"page reset", {args("reset")}, -1, false, announced},
        {"page set outside a gesture", {args("set", "motion", 30, false)}, -1, false, announced},
        {"page set of the program outside a gesture", {args("set", "preset", 19, false)}, -1, false, announced},
        {"page knob set in one step", {args("set", "motion", 70)}, -1, false, edit},
        {"page drag",
         {args("begin", "motion"), args("set", "motion", 40, false), args("set", "motion", 45, false),
          args("end", "motion")},
         -1,
         false,
         {"begin", "change", "end"}},
        {"page glide switch", {args("set", "glide", 1)}, -1, false, edit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = preparedProcessor();
        const juce::MemoryBlock blob = savedAt(19, 80.0f);
        HostLog host;
        p->addListener(&host);
        if (c.hostProgram >= 0)
            p->setCurrentProgram(c.hostProgram);
        if (c.loadState)
            p->setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
        for (const auto& step : c.page)
            p->command(step);
        p->removeListener(&host);
        EXPECT_EQ(host.events, c.expected);
    }
}

TEST(HostAnnouncements, AnnouncedValuesAreInPlaceWhenTheHostLooks) {
    // At the announcement the host reads every value back; each must already
    // be the new one.
    struct Reader final : juce::AudioProcessorListener {
        PrototypeProcessor* p = nullptr;
        std::vector<float> motionSeen, sourceSeen, glideSeen;
        void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override {
            if (!details.programChanged)
                return;
            motionSeen.push_back(plain(*p, "motion"));
            sourceSeen.push_back(plain(*p, "source"));
            glideSeen.push_back(plain(*p, "glide"));
        }
    };
    auto p = preparedProcessor();
    Reader reader;
    reader.p = p.get();
    p->addListener(&reader);
    p->setCurrentProgram(68);
    const juce::MemoryBlock blob = savedAt(19, 80.0f);
    p->setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    p->command(args("preset", 188));
    p->removeListener(&reader);

    const auto& bank = halvorin::bank();
    ASSERT_EQ(reader.motionSeen.size(), 3u);
    EXPECT_FLOAT_EQ(reader.sourceSeen[0], 69.0f);
    EXPECT_NEAR(reader.motionSeen[0], bank[68].macros[0], 0.005f);
    EXPECT_FLOAT_EQ(reader.sourceSeen[1], 20.0f);
    EXPECT_FLOAT_EQ(reader.motionSeen[1], 80.0f);
    EXPECT_FLOAT_EQ(reader.sourceSeen[2], 189.0f);
    EXPECT_NEAR(reader.motionSeen[2], bank[188].macros[0], 0.005f);
    EXPECT_FLOAT_EQ(reader.glideSeen[2], bank[188].globals.glide > 0.001f ? 1.0f : 0.0f);
}
