#include "plugin/PresetLibrary.h"

#include "plugin/Processor.h"

#include <algorithm>
#include <string>

namespace {

const char* const extension = ".preset";

// Writes the whole blob to file and checks that it all arrived: the
// framework's replaceWithData does not notice a failed or short write.
bool writeCompletely(const juce::File& file, const juce::MemoryBlock& blob)
{
    {
        juce::FileOutputStream out(file);
        if (!out.openedOk() || !out.setPosition(0) || out.truncate().failed())
            return false;
        if (!out.write(blob.getData(), blob.getSize()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return file.getSize() == static_cast<juce::int64>(blob.getSize());
}

juce::String text(const char* utf8)
{
    return juce::String(juce::CharPointer_UTF8(utf8));
}

// 1 to 64 characters, trimmed, a legal file name without path punctuation.
bool plainName(const juce::String& name)
{
    return name.isNotEmpty()
        && name.length() <= 64
        && name != "." && name != ".."
        && name == name.trim()
        && name == juce::File::createLegalFileName(name)
        && !name.containsAnyOf("/\\:\r\n\t");
}

// The text's bytes are UTF-8 as the standard has it: no surrogate half
// (a page can send a lone one in a JSON escape), no overlong form, nothing
// past U+10FFFF. The framework's strings can hold other bytes (a file name
// read from a folder is copied byte for byte) and then decode them into a
// name that no file has.
bool wellFormed(const char* text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const unsigned char b = *p;
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (b < 0x80) {
            ++p;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += extra + 1;
    }
    return true;
}

bool encodable(const juce::String& name)
{
    return wellFormed(name.toRawUTF8());
}

// The bytes of the file's name, as the folder listing gave them, are UTF-8.
// (The folder's own path is not looked at.)
bool nameIsUtf8(const juce::File& file, const juce::File& folder)
{
    const std::string path = file.getFullPathName().toRawUTF8();
    const std::string prefix = juce::File::addTrailingSeparator(folder.getFullPathName()).toRawUTF8();
    return path.compare(0, prefix.size(), prefix) == 0 && wellFormed(path.c_str() + prefix.size());
}

bool fitsFileName(const juce::String& name)
{
    return static_cast<int>(name.getNumBytesAsUTF8()) <= PresetLibrary::maxNameBytes;
}

// A sibling of target that the list never shows (hidden, and not ending in
// ".preset"), not there yet.
juce::File temporarySibling(const juce::File& folder, const juce::String& name)
{
    for (;;) {
        const auto candidate = juce::File(juce::File::addTrailingSeparator(folder.getFullPathName()) + "." + name
                                          + extension + "." + juce::String::toHexString(juce::Random::getSystemRandom().nextInt()).paddedLeft('0', 8));
        if (!candidate.exists())
            return candidate;
    }
}

} // namespace

PresetLibrary::PresetLibrary(juce::File folderToUse)
    : folder(std::move(folderToUse))
{
}

juce::File PresetLibrary::userFolder()
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory).getChildFile("Halvorin/Sorvane/Presets");
}

bool PresetLibrary::validName(const juce::String& name)
{
    return plainName(name) && encodable(name) && fitsFileName(name);
}

juce::File PresetLibrary::presetFile(const juce::String& name) const
{
    // Joined as text: getChildFile would take a name starting with "~" for
    // a path from the home folder.
    return juce::File(juce::File::addTrailingSeparator(folder.getFullPathName()) + name + extension);
}

namespace {

// The file is the folder's child of exactly that name.
bool inFolder(const juce::File& file, const juce::File& folder, const juce::String& fileName)
{
    return file.getParentDirectory() == folder && file.getFileName() == fileName;
}

} // namespace

juce::Result PresetLibrary::save(PrototypeProcessor& processor, juce::String name, bool replace)
{
    name = name.trim();
    if (!plainName(name) || !encodable(name))
        return juce::Result::fail(text("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation."));
    if (!fitsFileName(name))
        return juce::Result::fail("This name is too long for a file. Use fewer characters.");

    const auto target = presetFile(name);
    const auto temporaryFile = temporarySibling(folder, name);
    if (!inFolder(target, folder, name + extension) || temporaryFile.getParentDirectory() != folder)
        return juce::Result::fail(text("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation."));
    if (!replace && target.exists())
        return juce::Result::fail("A preset with this name already exists. Choose Replace to overwrite it.");

    const auto created = folder.createDirectory();
    if (created.failed())
        return created;

    const auto old = processor.userPresetName();
    processor.setUserPresetName(name);

    juce::MemoryBlock blob;
    processor.getStateInformation(blob);

    juce::TemporaryFile temporary(target, temporaryFile);
    if (writeCompletely(temporary.getFile(), blob) && temporary.overwriteTargetFileWithTemporary())
        return juce::Result::ok();

    processor.setUserPresetName(old);
    return juce::Result::fail("Could not save the preset. The previous file was preserved.");
}

juce::Result PresetLibrary::load(PrototypeProcessor& processor, const juce::String& name) const
{
    const auto file = presetFile(name);
    if (!validName(name) || !inFolder(file, folder, name + extension))
        return juce::Result::fail("Invalid preset name.");
    if (!file.exists())
        return juce::Result::fail("No preset with this name exists.");
    return importFile(processor, file);
}

juce::var PresetLibrary::list() const
{
    auto files = folder.findChildFiles(juce::File::findFiles, false, juce::String("*") + extension,
                                       juce::File::FollowSymlinks::yes);
    // The framework orders files by their letter case on this system; the
    // list is ordered without regard to it, as on the others.
    std::sort(files.begin(), files.end(), [](const juce::File& a, const juce::File& b) {
        const int folded = a.getFullPathName().compareIgnoreCase(b.getFullPathName());
        return folded != 0 ? folded < 0 : a.getFullPathName().compare(b.getFullPathName()) < 0;
    });

    // A file whose name is not valid UTF-8 comes back from the framework
    // under a name it does not have: it could never be loaded by that name,
    // so it is left out (the import dialog still reads it).
    juce::Array<juce::var> names;
    for (const auto& file : files)
        if (nameIsUtf8(file, folder) && file.existsAsFile())
            names.add(file.getFileNameWithoutExtension());
    return names;
}

juce::Result PresetLibrary::importFile(PrototypeProcessor& processor, const juce::File& file)
{
    const auto sizeMessage = juce::Result::fail("Not a valid Sorvane preset (maximum 1 MB).");
    const auto size = file.getSize();
    if (size <= 0 || size >= sizeLimit)
        return sizeMessage;

    // Read no more than the limit, whatever the file has grown to meanwhile.
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return juce::Result::fail("Could not read this preset.");
    juce::MemoryBlock data;
    const auto read = in.readIntoMemoryBlock(data, sizeLimit);
    if (in.getStatus().failed() || read <= 0)
        return juce::Result::fail("Could not read this preset.");
    if (!in.isExhausted() || static_cast<juce::int64>(data.getSize()) >= sizeLimit)
        return sizeMessage;

    const auto xml = PrototypeProcessor::stateXml(data.getData(), static_cast<int>(data.getSize()));
    if (xml == nullptr || !xml->hasTagName("HalvorinPrototype"))
        return juce::Result::fail("This file is not a Sorvane preset.");

    processor.setStateInformation(data.getData(), static_cast<int>(data.getSize()));
    if (processor.userPresetName().isEmpty())
        processor.setUserPresetName(file.getFileNameWithoutExtension());
    return juce::Result::ok();
}
