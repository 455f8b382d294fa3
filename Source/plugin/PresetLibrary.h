#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class PrototypeProcessor;

// One folder of the user's preset files. A preset file is the instrument's
// saved state, byte for byte, named after the preset with ".preset" added.
// The library keeps nothing between calls: the editor makes one per call.
class PresetLibrary {
public:
    explicit PresetLibrary(juce::File folderToUse);

    // Saves the current state under name (trimmed first). An existing file of
    // that name is replaced only when replace is true, and never damaged: the
    // state goes to a temporary file that is then moved over it. The saved
    // name becomes the instrument's user preset name.
    juce::Result save(PrototypeProcessor& processor, juce::String name, bool replace);

    // Restores the preset of that name from the folder.
    juce::Result load(PrototypeProcessor& processor, const juce::String& name) const;

    // The names of the presets in the folder, sorted by their file names
    // without regard to letter case.
    juce::var list() const;

    // A name of 1 to 64 characters that is a plain file name: no blank at
    // either end, not "." or "..", none of the characters a file name must
    // not hold, only characters that UTF-8 can encode (no lone surrogate
    // half), and few enough bytes that the file and its temporary sibling
    // fit the file systems' 255-byte limit.
    static bool validName(const juce::String& name);

    // The file of the preset of that name: always a child of the folder,
    // even for a name that the framework would read as a path of its own
    // (one starting with "~" means the home folder to it).
    juce::File presetFile(const juce::String& name) const;

    // The most UTF-8 bytes a name may take: 255 less what the temporary file
    // adds to it ("." before, ".preset." and eight hex digits after).
    static constexpr int maxNameBytes = 255 - 17;

    // Restores a preset file from anywhere. Files of 1 MB or more are refused.
    static juce::Result importFile(PrototypeProcessor& processor, const juce::File& file);

    // The user's preset folder: Halvorin/Sorvane/Presets in the user's
    // application-data folder (~/.config on Linux).
    static juce::File userFolder();

    // Files of this many bytes or more are not read.
    static constexpr juce::int64 sizeLimit = 1024 * 1024;

    const juce::File folder;
};
