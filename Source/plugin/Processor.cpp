/*
 * Runs the instrument inside the JUCE callbacks. Each audio block first reads the parameters
 * through cached atomics, then applies a pending reset and the page's queued notes, and then
 * renders in slices between MIDI events. Program changes arrive as parameter writes from other
 * threads; the audio callback picks them up by requesting the current program on every block. The
 * scope and the meter are fed from the finished block. Preparing must come before the first block,
 * since it gives the instrument and the capture their sample rate.
 */
#include "plugin/Processor.h"

#include <algorithm>
#include <cmath>

#include "bank/Bank.h"
#include "engine/Headless.h"

namespace {

constexpr double kDefaultTempo = 120.0;

// Falls back to 120 whenever the host gives no play head, no position or no tempo. A tempo outside
// 20 to 400 is pulled to the nearer end, so 600 becomes 400.
double hostTempo(juce::AudioPlayHead* playHead) noexcept {
    if (playHead == nullptr)
        return kDefaultTempo;
    const auto position = playHead->getPosition();
    if (!position.hasValue())
        return kDefaultTempo;
    const auto tempo = position->getBpm();
    // The finite test has to come before the clamp, because NaN compares false with both limits
    // and std::clamp would return it unchanged.
    if (!tempo.hasValue() || !std::isfinite(*tempo))
        return kDefaultTempo;
    return std::clamp(*tempo, 20.0, 400.0);
}

// Both the capture's push and its snapshot take their time from here, so the two can be compared.
std::uint64_t nowMicros() noexcept {
    return static_cast<std::uint64_t>(juce::Time::getMillisecondCounterHiRes() * 1000.0);
}

} // namespace

PrototypeProcessor::PrototypeProcessor()
    : juce::AudioProcessor(BusesProperties().withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      parameters(*this, nullptr, "HalvorinPrototype", layout()) {
    setLatencySamples(halvorin::Instrument::kLatency);
    // Builds the bank and the reachable-program table here, never on the audio thread.
    halvorin::reachableProgram(0);
    // The pointers are looked up once so that the audio thread loads values without searching by
    // identifier.
    for (int i = 0; i < kMainParameters; ++i)
        rawParameters[static_cast<std::size_t>(i)] = parameters.getRawParameterValue(ids[i]);
    for (std::size_t i = 0; i < halvorin::advanced::kCount; ++i)
        rawAdvanced[i] = parameters.getRawParameterValue(halvorin::advanced::specs[i].id);
    undoStack.reserve(20);
}

PrototypeProcessor::~PrototypeProcessor() = default;

const juce::String PrototypeProcessor::getName() const {
    return "Halvorin Sorvane";
}

void PrototypeProcessor::prepareToPlay(double sampleRate, int) {
    preparedRate = sampleRate;
    capture.prepare(sampleRate);
    instrument.prepare(sampleRate);
    instrument.request(getCurrentProgram());
    releaseGeneration.fetch_add(1);
    clearNoteTracking();
    setLatencySamples(halvorin::Instrument::kLatency);
    meter.exchange(0.0f);
}

void PrototypeProcessor::releaseResources() {
    // Must run before the stop, because reset prepares the capture again.
    reset();
    capture.stop();
}

void PrototypeProcessor::reset() {
    // Wrappers hold this lock around processBlock, so the instrument is not reset in the middle of
    // a block.
    const juce::ScopedLock lock(getCallbackLock());
    releaseGeneration.fetch_add(1);
    instrument.hardReset();
    clearNoteTracking();
    // The hard reset has just been done, so a request still waiting for the next block is dropped.
    resetPending.store(false);
    capture.prepare(preparedRate);
    meter.exchange(0.0f);
}

void PrototypeProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) {
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();
    // Without two channels nothing is rendered: the buffer stays silent and the block's MIDI is
    // discarded.
    if (buffer.getNumChannels() < 2) {
        midi.clear();
        return;
    }

    bpm = hostTempo(getPlayHead());

    const halvorin::advanced::Values advanced = advancedValues();
    instrument.setAdvanced(advanced);
    instrument.setReleaseBehavior(advanced[halvorin::advanced::kTailMode] > 0.5f,
                                  advanced[halvorin::advanced::kGateMs]);

    // Takes six consecutive parameters, kMotion to kOutput, so the order of MainIndex must match
    // the order setControls expects.
    std::array<float, 6> knobs{};
    for (std::size_t i = 0; i < knobs.size(); ++i)
        knobs[i] = rawParameters[kMotion + i]->load();
    instrument.setControls(knobs, rawParameters[kGlide]->load() > 0.5f, bpm);
    instrument.request(getCurrentProgram());

    // A state restore only raises this flag, and the exchange consumes it once on the audio
    // thread. It comes before the page's notes so that the reset does not cut notes started in
    // this same block.
    if (resetPending.exchange(false)) {
        instrument.hardReset();
        clearNoteTracking();
    }
    processEditorNotes();

    float* left = buffer.getWritePointer(0);
    float* right = buffer.getWritePointer(1);
    const int numSamples = buffer.getNumSamples();
    int start = 0;
    for (const auto event : midi) {
        // Keeps every slice length at zero or more and inside the buffer. In a block of 512,
        // events at 100 and 300 give slices of 100, 200 and 212 samples; an event stamped 600 is
        // handled at 512.
        const int end = std::clamp(event.samplePosition, start, numSamples);
        instrument.render(left + start, right + start, end - start);
        handleMidi(event.data, event.numBytes);
        start = end;
    }
    instrument.render(left + start, right + start, numSamples - start);

    capture.push(left, right, static_cast<std::uint64_t>(numSamples), nowMicros());
    meter.exchange(std::max(buffer.getMagnitude(0, 0, numSamples), buffer.getMagnitude(1, 0, numSamples)));
    midi.clear();
}

void PrototypeProcessor::handleMidi(const juce::uint8* data, int numBytes) noexcept {
    if (data == nullptr || numBytes < 2)
        return;
    const int status = data[0];
    // Refuses data that does not begin with a status byte, and system messages from 0xf0 up.
    if (status < 0x80 || status >= 0xf0)
        return;
    const int kind = status & 0xf0;
    const int channel = status & 0x0f;
    const int first = data[1] & 0x7f;
    // Channel pressure has a single data byte, so it is handled before the three-byte check below.
    if (kind == 0xd0) {
        if (numBytes == 2)
            instrument.setChannelPressure(static_cast<float>(first) / 127.0f);
        return;
    }
    if (numBytes < 3)
        return;
    const int second = data[2] & 0x7f;
    switch (kind) {
    case 0x80:
        routeNote(channel, first, 0);
        break;
    case 0x90:
        // A note-on with velocity 0 reaches routeNote exactly as a note-off does.
        routeNote(channel, first, second);
        break;
    case 0xa0:
        instrument.polyPressure(first, std::min(1.0f, static_cast<float>(second) / 127.0f));
        break;
    case 0xb0:
        switch (first) {
        case 1:
            instrument.setModWheel(static_cast<float>(second) / 127.0f);
            break;
        case 64:
            instrument.sustain(second >= 64);
            break;
        case 120:
            instrument.hardReset();
            clearNoteTracking();
            break;
        case 121:
            instrument.resetControllers();
            break;
        case 123:
            instrument.allNotesOff();
            clearNoteTracking();
            break;
        default:
            break;
        }
        break;
    case 0xe0: {
        const float range = instrument.currentPatch().pbRange;
        // The two 7-bit halves form 0 to 16383 with the centre at 8192. Bytes 0 and 64 give no
        // bend, 0 and 0 give the full range down, and 127 and 127 give 8191/8192 of the range up.
        instrument.setPitchBend(static_cast<float>((second * 128 + first) - 8192) * (1.0f / 8192.0f) * range);
        break;
    }
    default:  // program change and anything else: programs come only from the host's program interface
        break;
    }
}

double PrototypeProcessor::getTailLengthSeconds() const {
    return 30.0;
}

bool PrototypeProcessor::acceptsMidi() const {
    return true;
}

bool PrototypeProcessor::producesMidi() const {
    return false;
}

bool PrototypeProcessor::isMidiEffect() const {
    return false;
}

juce::AudioProcessorEditor* PrototypeProcessor::createEditor() {
    return createPrototypeEditor(*this);
}

bool PrototypeProcessor::hasEditor() const {
    return true;
}

bool PrototypeProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const {
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

// ---------------------------------------------------------------------------
// Programs and the user preset name

int PrototypeProcessor::getNumPrograms() {
    return static_cast<int>(halvorin::bank().size());
}

// Three parameters can name the program, and the first one above zero wins: source, then sourceV2,
// both counting from 1, then preset, counting from 0. A source of 5 gives candidate 4, and one of
// 0.3, which rounds to 0, gives candidate 0. The result always passes through reachableProgram.
int PrototypeProcessor::currentProgram() const noexcept {
    const int last = static_cast<int>(halvorin::bank().size()) - 1;
    const float source = rawParameters[kSource]->load();
    const float sourceV2 = rawParameters[kSourceV2]->load();
    int candidate = 0;
    if (source > 0.0f) {
        const long n = std::lround(source);
        candidate = n <= 0 ? 0 : static_cast<int>(std::clamp<long>(n - 1, 0, last));
    } else if (sourceV2 > 0.0f) {
        candidate = static_cast<int>(std::lround(sourceV2)) - 1;
    } else {
        candidate = static_cast<int>(std::lround(rawParameters[kPreset]->load()));
    }
    return halvorin::reachableProgram(candidate);
}

int PrototypeProcessor::getCurrentProgram() {
    return currentProgram();
}

// A program change is no edit of the user's: its values are written without
// gestures and announced once, when all of them are in place.
void PrototypeProcessor::setCurrentProgram(int index) {
    const int program = halvorin::reachableProgram(std::clamp(index, 0, getNumPrograms() - 1));
    // Source counts from 1, since 0 would let the older parameters decide.
    writeNotified(ids[kSource], static_cast<float>(program + 1), false);
    // Clearing the name matters even though a change of program hides it: otherwise returning to
    // the earlier program would show it again.
    setUserPresetName({});
    resetAdvanced(false);

    const halvorin::Patch& patch = halvorin::bank()[static_cast<std::size_t>(program)];
    for (int m = 0; m < 4; ++m)
        writeNotified(ids[kMotion + m], patch.macros[m], false);
    const float glide = patch.globals.glide;
    // A glide of 0.001 or less counts as off, and the amount knob then rests at 50.
    const bool glideOn = glide > 0.001f;
    writeNotified(ids[kGlide], glideOn ? 1.0f : 0.0f, false);
    const float amount = glideOn ? tarnwick::schema::glideAmount(glide) : 50.0f;
    writeNotified(ids[kGlideAmount], amount, false);
    // Makes synchroniseUndo drop the records taken before this program change.
    stateGeneration.fetch_add(1);
    announceValues();
}

void PrototypeProcessor::announceValues() {
    announcements.fetch_add(1);
    updateHostDisplay(ChangeDetails().withProgramChanged(true));
}

const juce::String PrototypeProcessor::getProgramName(int index) {
    const auto& bank = halvorin::bank();
    const int last = static_cast<int>(bank.size()) - 1;
    return juce::String::fromUTF8(bank[static_cast<std::size_t>(std::clamp(index, 0, last))].name.c_str());
}

void PrototypeProcessor::changeProgramName(int, const juce::String&) {}

void PrototypeProcessor::setUserPresetName(const juce::String& name) {
    const juce::ScopedLock lock(nameLock);
    presetName = name.removeCharacters("\r\n\t").trim().substring(0, 64);
    // Binds the name to the program selected now, so a caller that changes both must write the
    // program first.
    userPresetProgram = getCurrentProgram();
}

juce::String PrototypeProcessor::userPresetName() {
    const juce::ScopedLock lock(nameLock);
    // If the source parameter moves by automation, the name is hidden but kept, and it returns
    // with its program.
    return userPresetProgram == getCurrentProgram() ? presetName : juce::String();
}

// ---------------------------------------------------------------------------
// Waveform

juce::var PrototypeProcessor::waveformSnapshot() {
    const halvorin::WaveformFrame frame = capture.snapshot(nowMicros());
    auto points = [](const float* values) {
        juce::Array<juce::var> list;
        list.ensureStorageAllocated(halvorin::WaveformFrame::kPoints);
        for (int i = 0; i < halvorin::WaveformFrame::kPoints; ++i)
            list.add(values[i]);
        return juce::var(list);
    };
    // The object is reference-counted, and the returned var keeps it alive, so nothing here
    // deletes it.
    auto* object = new juce::DynamicObject();
    object->setProperty("sequence", static_cast<double>(frame.sequence));
    object->setProperty("time", frame.time);
    object->setProperty("playing", frame.playing);
    object->setProperty("sampleRate", frame.sampleRate);
    object->setProperty("peak", frame.peak);
    object->setProperty("level", frame.level);
    object->setProperty("triggered", frame.triggered);
    object->setProperty("left", points(frame.left));
    object->setProperty("right", points(frame.right));
    return juce::var(object);
}

// The JUCE wrappers call this to make each instance, and the caller owns the result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() {
    return new PrototypeProcessor();
}
