#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "instrument/Advanced.h"
#include "instrument/Instrument.h"
#include "instrument/WaveformCapture.h"

// One queued page-keyboard event.
struct EditorNote {
    int note = 0;
    int velocity = 0;  // 1..127 for a note-on, 0 for a note-off
    int releaseGeneration = 0;
};

// The instrument as hosts and the standalone wrapper see it: host parameters,
// the audio callback with MIDI and page-keyboard notes, programs and the user
// preset name, the saved state, and the waveform for the page's scope.
//
// Between the audio thread and the others it shares only atomics: the
// parameters' raw values, the page-note queue, counters and flags, the key
// tracking arrays and the capture ring. The user preset name has its own
// lock, never taken on the audio thread.
class alignas(64) PrototypeProcessor : public juce::AudioProcessor {
public:
    friend struct ProcessorTestAccess;  // the test programs' view of the state

    static constexpr int kMainParameters = 10;
    // Sources count from 0 here (0..15 the MIDI channels 1..16, then the page
    // keyboard) and from 1 in the instrument.
    static constexpr int instrumentSource(int source) noexcept { return source + 1; }
    static constexpr int kPageSource = halvorin::Instrument::kPageSource - 1;
    static constexpr int kSources = kPageSource + 1;
    static constexpr int kKeys = 128;
    static constexpr int kMaxHolds = 256;
    static constexpr int kQueueCapacity = 512;
    static constexpr int kStateVersion = 6;

    // The main parameter identifiers in index order.
    static const char* const ids[kMainParameters];
    enum MainIndex {
        kPreset = 0, kMotion, kTexture, kColor, kSpace, kGlideAmount, kOutput, kGlide, kSourceV2, kSource
    };

    // One undo record of the page's "random" command.
    struct UndoState {
        std::array<float, kMainParameters> values{};
        halvorin::advanced::Values advanced{};
        juce::String userPresetName;
    };

    PrototypeProcessor();
    ~PrototypeProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    void reset() override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;
    void getStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    // The XML document of a state blob, or nothing when the blob does not
    // have the shape of a saved state (see StateText.h) or does not parse.
    static std::unique_ptr<juce::XmlElement> stateXml(const void* data, int sizeInBytes);
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    // Host parameters.
    static juce::AudioProcessorValueTreeState::ParameterLayout layout();
    // Writes main parameter index from a plain value; index 0 selects program
    // number value through "source".
    void value(int index, float value, bool gesture);

    // The user preset name, bound to the program at which it was set.
    void setUserPresetName(const juce::String& name);
    juce::String userPresetName();

    // Advanced values: the ones the instrument gets, one host parameter, all
    // host parameters back to their defaults.
    halvorin::advanced::Values advancedValues() const;
    void advancedValue(std::size_t index, float value, bool gesture);
    void resetAdvanced(bool gesture = true);

    // Page keyboard (message thread).
    void keyboardCommand(const juce::Array<juce::var>& args);
    juce::var keyboardSnapshot() const;
    void releaseEditorNotes();

    // The page's command words and the state it reads back (message thread).
    void command(const juce::Array<juce::var>& args);
    juce::var snapshot();
    // Drops every undo record once a program selection or a state restore has
    // moved the state generation since the stack was last looked at.
    void synchroniseUndo();
    // Closes every change gesture the page opened with "begin" and has not
    // closed yet; the editor calls it when it goes away, so that a drag cut
    // short never leaves the host waiting for its end.
    void endOpenGestures();
    // The snapshot's "advanced" object for a sound, the values the instrument
    // uses, the six knob values, the glide switch and the tempo.
    static juce::var advancedState(const halvorin::Patch& patch, const halvorin::advanced::Values& values,
                                   const std::array<float, 6>& macros, bool glide, double bpm);

    // The scope's frame (message thread).
    juce::var waveformSnapshot();

    // The identifiers of the parameters whose change gesture the page has
    // opened and not closed yet (message thread).
    juce::StringArray openGestureIds() const;

    // Note routing (audio thread).
    void routeNote(int source, int note, int velocity) noexcept;
    void updateVisibleNote(int note) noexcept;
    void processEditorNotes() noexcept;
    void clearNoteTracking() noexcept;

private:
    // Members, in the order the rest of the processor relies on.
    juce::AudioProcessorValueTreeState parameters;
    std::atomic<float> meter{0.0f};

    juce::CriticalSection nameLock;
    juce::String presetName;
    int userPresetProgram = -1;

    std::array<std::atomic<float>*, kMainParameters> rawParameters{};
    halvorin::Instrument instrument;
    halvorin::WaveformCapture capture;
    double preparedRate = 48000.0;
    std::array<std::atomic<float>*, halvorin::advanced::kCount> rawAdvanced{};
    std::atomic<double> bpm{120.0};  // written by the audio thread, read by the snapshot
    std::vector<UndoState> undoStack;
    std::set<juce::RangedAudioParameter*> openGestures; // message thread only
    std::atomic<std::uint64_t> stateGeneration{0};
    std::uint64_t undoGeneration = 0;
    std::atomic<bool> resetPending{false};
    juce::AbstractFifo editorNoteFifo{kQueueCapacity};
    std::array<EditorNote, kQueueCapacity> editorNoteBuffer{};
    std::atomic<int> releaseGeneration{0};

    // Key tracking per source and note (audio thread, read by the snapshot).
    int handledReleaseGeneration = 0;
    std::array<std::atomic<std::uint16_t>, kSources * kKeys> noteHolds{};
    std::array<std::atomic<std::uint8_t>, kSources * kKeys> noteVelocities{};
    std::array<std::atomic<std::uint8_t>, kKeys> externalVelocity{};
    std::array<std::atomic<std::uint8_t>, kKeys> editorVelocity{};
    std::array<bool, kKeys> editorKeyDown{};
    std::atomic<int> visibleReleaseGeneration{0};
    std::array<std::atomic<std::uint32_t>, kKeys> externalAttack{};
    mutable std::array<std::uint32_t, kKeys> reportedAttack{};
    std::atomic<int> trackingGeneration{0};
    int totalHolds = 0;

    juce::Random random;

    int currentProgram() const noexcept;
    void handleMidi(const juce::uint8* data, int numBytes) noexcept;
    void writeNotified(const char* id, float plainValue, bool gesture);
    // Tells the host that values changed without an edit of the user's (a
    // program change, a restored state, a value the page set outside a
    // gesture), so that it reads them all back; announced as a program change.
    void announceValues();
    void runCommand(const juce::String& word, const juce::Array<juce::var>& args);
    void randomSound();
    void restoreUndo();

    std::atomic<std::uint32_t> announcements{0}; // counts announceValues
    bool announcePending = false;                // message thread: a page command wrote outside a gesture

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PrototypeProcessor)
};

// The plug-in's editor on a processor (made in Editor.cpp, which the
// wrappers and the test programs each compile in their own form).
juce::AudioProcessorEditor* createPrototypeEditor(PrototypeProcessor& processor);
