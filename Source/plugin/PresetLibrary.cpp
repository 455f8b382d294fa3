#include "PresetLibrary.h"

#include "Processor.h"

#include <algorithm>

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
    return name.isNotEmpty()
        && name.length() <= 64
        && name != "." && name != ".."
        && name == name.trim()
        && name == juce::File::createLegalFileName(name)
        && !name.containsAnyOf("/\\:\r\n\t");
}

juce::Result PresetLibrary::save(PrototypeProcessor& processor, juce::String name, bool replace)
{
    name = name.trim();
    if (!validName(name))
        return juce::Result::fail(text("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation."));

    const auto target = folder.getChildFile(name + extension);
    if (!replace && target.exists())
        return juce::Result::fail("A preset with this name already exists. Choose Replace to overwrite it.");

    const auto created = folder.createDirectory();
    if (created.failed())
        return created;

    const auto old = processor.userPresetName();
    processor.setUserPresetName(name);

    juce::MemoryBlock blob;
    processor.getStateInformation(blob);

    juce::TemporaryFile temporary(target);
    if (writeCompletely(temporary.getFile(), blob) && temporary.overwriteTargetFileWithTemporary())
        return juce::Result::ok();

    processor.setUserPresetName(old);
    return juce::Result::fail("Could not save the preset. The previous file was preserved.");
}

juce::Result PresetLibrary::load(PrototypeProcessor& processor, const juce::String& name) const
{
    if (!validName(name))
        return juce::Result::fail("Invalid preset name.");
    return importFile(processor, folder.getChildFile(name + extension));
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

    juce::Array<juce::var> names;
    for (const auto& file : files)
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

    const auto xml = juce::AudioProcessor::getXmlFromBinary(data.getData(), static_cast<int>(data.getSize()));
    if (xml == nullptr || !xml->hasTagName("HalvorinPrototype"))
        return juce::Result::fail("This file is not a Sorvane preset.");

    processor.setStateInformation(data.getData(), static_cast<int>(data.getSize()));
    if (processor.userPresetName().isEmpty())
        processor.setUserPresetName(file.getFileNameWithoutExtension());
    return juce::Result::ok();
}
