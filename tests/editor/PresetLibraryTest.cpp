/*
 * Checks how PresetLibrary saves, lists, loads and imports the state of a processor as .preset
 * files. The PresetFiles fixture gives each test a scratch folder and a processor of its own. Its
 * state() is the processor's present state, so comparing it with a file's bytes tells whether that
 * file is up to date, and a command after a save makes the two differ. Tests of refusals first set
 * a known name such as "Before", because a failed step has to leave the name and the files alone.
 */
#include "plugin/PresetLibrary.h"
#include "plugin/Processor.h"
#include "ProcessorTestAccess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The plain constructor of juce::String is meant for ASCII, so literals with bytes above 127 have
// to be marked as UTF-8.
juce::String utf8(const char* text)
{
    return juce::String(juce::CharPointer_UTF8(text));
}

// The literal is split because a hex escape takes in all hex digits that follow it: without the
// break, the 6 and the 4 would become part of the last escape.
const juce::String badName = utf8("Use 1\xe2\x80\x93" "64 characters, without path or filename punctuation.");
const juce::String exists = "A preset with this name already exists. Choose Replace to overwrite it.";
const juce::String notSaved = "Could not save the preset. The previous file was preserved.";
const juce::String tooBig = "Not a valid Sorvane preset (maximum 1 MB).";
const juce::String notPreset = "This file is not a Sorvane preset.";
const juce::String notThere = "No preset with this name exists.";
const juce::String tooLong = "This name is too long for a file. Use fewer characters.";

// The members are set up in the order of their declaration and each file is derived from the one
// before, so the order must stay.
class PresetFiles : public ::testing::Test {
protected:
    // Supplies only an unused path. SetUp makes a folder there and TearDown removes it with all
    // that the test left in it.
    juce::TemporaryFile scratch;
    juce::File root = scratch.getFile();
    // Not created here: saving has to make it, and a refused save is recognised by its absence.
    juce::File folder = root.getChildFile("Presets");
    PrototypeProcessor processor;

    void SetUp() override { ASSERT_TRUE(root.createDirectory().wasOk()); }
    void TearDown() override { root.deleteRecursively(); }

    // The state includes the user preset name, so two states can differ by the name alone.
    juce::MemoryBlock state()
    {
        juce::MemoryBlock blob;
        processor.getStateInformation(blob);
        return blob;
    }

    // A file that cannot be read gives an empty block, which never equals a state.
    juce::MemoryBlock bytesOf(const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData(data);
        return data;
    }

    juce::StringArray listed(const PresetLibrary& library)
    {
        juce::StringArray names;
        // Held in a local because getArray only points into it; the list has to live as long as
        // the loop.
        const auto list = library.list();
        for (const auto& name : *list.getArray())
            names.add(name.toString());
        return names;
    }
};

} // namespace

TEST(PresetNames, RuleTable)
{
    // Two limits apply. The first counts characters, so 64 of two bytes each pass. The second
    // counts bytes and is met only by wide characters: 59 of four bytes make 236 and pass, 60 make
    // 240 and do not. White space is refused at either end but a space is allowed inside, and of
    // the names made of dots only "." and ".." are refused.
    const std::pair<juce::String, bool> cases[] = {
        { "Bass", true },
        { "a b", true },
        { "x.y", true },
        { "...", true },
        { "-dash_under(1)", true },
        { utf8("\xc3\x9cml\xc3\xa4ut"), true },
        { juce::String::repeatedString("n", 64), true },
        { juce::String::repeatedString(utf8("\xc3\xa9"), 64), true }, // 64 characters, 128 bytes
        { juce::String::repeatedString("n", 65), false },
        { juce::String::repeatedString(utf8("\xc3\xa9"), 65), false },
        { "", false },
        { ".", false },
        { "..", false },
        { " lead", false },
        { "trail ", false },
        { "\tTab", false },
        { " ", false },
        { "a\"b", false },
        { "a@b", false },
        { "a#b", false },
        { "a,b", false },
        { "a;b", false },
        { "a:b", false },
        { "a<b", false },
        { "a>b", false },
        { "a*b", false },
        { "a^b", false },
        { "a|b", false },
        { "a?b", false },
        { "a\\b", false },
        { "a/b", false },
        { "../up", false },
        { "a\tb", false },
        { "a\nb", false },
        { "a\rb", false },
        { "~x", true },
        { juce::String::repeatedString(utf8("\xf0\x9f\x8e\xb9"), 59), true }, // 236 bytes
        { juce::String::repeatedString(utf8("\xf0\x9f\x8e\xb9"), 60), false }, // 240 bytes: no room for the temporary file
        { "a" + juce::String::charToString(0xD800) + "b", false }, // a lone surrogate half, as a page can send it
        { juce::String::charToString(0xDFFF), false },
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(PresetLibrary::validName(name), valid) << name;
}

TEST(PresetNames, UserFolderIsUnderTheConfigurationFolder)
{
    const auto folder = PresetLibrary::userFolder();
    // Only the end is compared, since the path begins with the home folder of whoever runs the
    // test.
    EXPECT_TRUE(folder.getFullPathName().endsWith("/.config/Halvorin/Sorvane/Presets")) << folder.getFullPathName();
}

TEST_F(PresetFiles, SaveRefusesADuplicateUnlessAskedToReplace)
{
    PresetLibrary library(folder);
    ASSERT_TRUE(library.save(processor, "Warm", false).wasOk());
    const auto file = folder.getChildFile("Warm.preset");
    // Because the state carries the name, this also shows that the file was written with "Warm"
    // already in it.
    EXPECT_EQ(bytesOf(file), state());
    EXPECT_EQ(processor.userPresetName(), "Warm");

    // Changes the state, so that the old and the new content can be told apart below.
    processor.command({ "set", "motion", 80 });
    const auto result = library.save(processor, "Warm", false);
    EXPECT_EQ(result.getErrorMessage(), exists);
    EXPECT_NE(bytesOf(file), state()); // the first save is still there

    ASSERT_TRUE(library.save(processor, "Warm", true).wasOk());
    EXPECT_EQ(bytesOf(file), state());
    // Replacing left one entry, not a second beside the first.
    EXPECT_EQ(listed(library), juce::StringArray { "Warm" });
}

TEST_F(PresetFiles, SaveTrimsTheNameButLoadDoesNot)
{
    PresetLibrary library(folder);
    // Spaces and tabs at both ends are removed before the name is checked and used. Loading takes
    // the name as given, so the same spaces make it invalid there.
    ASSERT_TRUE(library.save(processor, "  Warm Pad \t", false).wasOk());
    EXPECT_TRUE(folder.getChildFile("Warm Pad.preset").existsAsFile());
    EXPECT_EQ(processor.userPresetName(), "Warm Pad");
    EXPECT_EQ(library.load(processor, " Warm Pad ").getErrorMessage(), "Invalid preset name.");
    EXPECT_TRUE(library.load(processor, "Warm Pad").wasOk());
}

TEST_F(PresetFiles, InvalidNamesChangeNothing)
{
    PresetLibrary library(folder);
    processor.setUserPresetName("Before");
    for (const juce::String& name : { juce::String(), juce::String("a/b"), juce::String(".."),
                                     juce::String::repeatedString("n", 65), juce::String("a,b") }) {
        // Replacing is allowed here, so the refusal can only come from the name.
        EXPECT_EQ(library.save(processor, name, true).getErrorMessage(), badName) << name;
        EXPECT_EQ(library.load(processor, name).getErrorMessage(), "Invalid preset name.") << name;
    }
    // The name is checked before the folder is made.
    EXPECT_FALSE(folder.exists());
    EXPECT_EQ(processor.userPresetName(), "Before");
}

TEST_F(PresetFiles, SaveReportsAFolderThatCannotBeMade)
{
    // A plain file in the place of the parent folder makes creating the folder fail whatever
    // rights the user has.
    const auto blocker = root.getChildFile("file");
    ASSERT_TRUE(blocker.replaceWithText("x"));
    PresetLibrary library(blocker.getChildFile("Presets"));
    processor.setUserPresetName("Before");
    const auto result = library.save(processor, "Warm", false);
    EXPECT_TRUE(result.failed());
    // The caller is told why the folder could not be made and does not get the message for a
    // failed write.
    EXPECT_NE(result.getErrorMessage(), notSaved);
    EXPECT_EQ(processor.userPresetName(), "Before");
}

TEST_F(PresetFiles, AFailedWriteKeepsTheOldFileAndName)
{
    PresetLibrary library(folder);
    ASSERT_TRUE(library.save(processor, "Warm", false).wasOk());
    const auto file = folder.getChildFile("Warm.preset");
    const auto before = bytesOf(file);

    // Name and state both move away from what was saved, so a partial write or a changed name
    // would show.
    processor.setUserPresetName("Other");
    processor.command({ "set", "motion", 80 });

    // The system refuses to let this process write more than 64 bytes to a file.
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // A write beyond the limit raises this signal, which ends the process by default. When it is
    // ignored, the write fails with an error that the library can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole process, so it covers just this call and is lifted before the
    // checks below, which may write files themselves.
    const auto result = library.save(processor, "Warm", true);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result.getErrorMessage(), notSaved);
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(processor.userPresetName(), "Other");
    EXPECT_EQ(folder.findChildFiles(juce::File::findFiles, false).size(), 1); // no temporary file left
}

TEST_F(PresetFiles, AFailedMoveKeepsWhatIsThereAndTheName)
{
    PresetLibrary library(folder);
    const auto inTheWay = folder.getChildFile("Warm.preset");
    // Creating the inner file also makes its parent, so Warm.preset is now a folder. A file cannot
    // be moved over it, and the save fails at its last step even though replacing is allowed.
    ASSERT_TRUE(inTheWay.getChildFile("keep").create().wasOk()); // a folder, not empty
    processor.setUserPresetName("Other");
    EXPECT_EQ(library.save(processor, "Warm", true).getErrorMessage(), notSaved);
    EXPECT_TRUE(inTheWay.getChildFile("keep").existsAsFile());
    EXPECT_EQ(processor.userPresetName(), "Other");
    // Without replacing, the folder counts as an existing preset, and the save ends before
    // anything is written.
    EXPECT_EQ(library.save(processor, "Warm", false).getErrorMessage(), exists);
}

TEST_F(PresetFiles, ListsPresetFilesInCaseInsensitiveOrder)
{
    PresetLibrary library(folder);
    EXPECT_TRUE(listed(library).isEmpty()); // no folder yet

    ASSERT_TRUE(folder.createDirectory().wasOk());
    for (const char* name : { "b.preset", "A.preset", "a b.preset", "_x.preset", "Alpha.preset", ".hidden.preset",
                              "notes.txt", "upper.PRESET", "two.dots.preset" })
        ASSERT_TRUE(folder.getChildFile(name).replaceWithText("x"));
    ASSERT_TRUE(folder.getChildFile("folder.preset").createDirectory().wasOk());
    // Files in subfolders must not appear, so this one is missing from the expected list, as is
    // the folder with the right ending.
    ASSERT_TRUE(folder.getChildFile("sub").getChildFile("deep.preset").create().wasOk());
    // A link to a preset file is listed like a file, under the name of the link.
    ASSERT_TRUE(folder.getChildFile("b.preset").createSymbolicLink(folder.getChildFile("link.preset"), false));

    // The framework matches the pattern without regard to letter case here too.
    EXPECT_EQ(listed(library), (juce::StringArray { ".hidden", "a b", "A", "Alpha", "b", "link", "two.dots", "upper", "_x" }));
}

TEST_F(PresetFiles, HandPlacedFilesWithBadNamesAreListedButNotLoadedByName)
{
    PresetLibrary library(folder);
    ASSERT_TRUE(folder.createDirectory().wasOk());
    juce::MemoryBlock blob = state();
    // One name starts with a space and the other has 70 characters, so both break the name rule
    // while their content is a valid state.
    for (const auto& name : { juce::String(" lead"), juce::String::repeatedString("n", 70) })
        ASSERT_TRUE(folder.getChildFile(name + ".preset").replaceWithData(blob.getData(), blob.getSize()));
    EXPECT_EQ(listed(library).size(), 2);
    EXPECT_EQ(library.load(processor, " lead").getErrorMessage(), "Invalid preset name.");
    // Importing takes a file and not a name, so the name rule does not apply to it.
    EXPECT_TRUE(PresetLibrary::importFile(processor, folder.getChildFile(" lead.preset")).wasOk());
}

TEST_F(PresetFiles, LoadingADeletedPresetSaysItIsNotThere)
{
    PresetLibrary library(folder);
    ASSERT_TRUE(library.save(processor, "Gone", false).wasOk());
    ASSERT_TRUE(folder.getChildFile("Gone.preset").deleteFile());
    // A preset that was deleted and one that never existed get the same message, and both names
    // are valid.
    EXPECT_EQ(library.load(processor, "Gone").getErrorMessage(), notThere);
    EXPECT_EQ(library.load(processor, "Never").getErrorMessage(), notThere);
}

TEST_F(PresetFiles, ImportChecksSizeAndKind)
{
    const auto valid = state();
    auto padded = [&](std::size_t size) {
        juce::MemoryBlock block(valid);
        // Grows the block to the given size and fills the new part with zeros.
        block.ensureSize(size, true); // the reader stops at the end of the text
        return block;
    };
    auto xml = [](const char* tag) {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary(juce::XmlElement(tag), block);
        return block;
    };
    juce::MemoryBlock garbage;
    garbage.setSize(1000, true);

    // The size must be below 1048576 bytes: that number is refused and one byte less is accepted.
    // The root tag is compared without regard to letter case. Plain XML text without the binary
    // frame is refused, even with the right tag. A row with an empty message expects success.
    const std::pair<juce::MemoryBlock, juce::String> cases[] = {
        { juce::MemoryBlock(), tooBig },
        { padded(1048576), tooBig },
        { padded(1048575), {} },
        { valid, {} },
        { xml("halvorinprototype"), {} },
        { xml("OtherRoot"), notPreset },
        { garbage, notPreset },
        { juce::MemoryBlock("<HalvorinPrototype/>", 20), notPreset },
    };
    int n = 0;
    for (const auto& [content, message] : cases) {
        const auto file = root.getChildFile("case" + juce::String(n++) + ".preset");
        // replaceWithData deletes the file when it gets no bytes, so an empty file has to be made
        // in another way.
        if (content.isEmpty()) {
            ASSERT_TRUE(file.create().wasOk());
        } else {
            ASSERT_TRUE(file.replaceWithData(content.getData(), content.getSize()));
        }
        EXPECT_EQ(PresetLibrary::importFile(processor, file).getErrorMessage(), message) << file.getFileName();
    }
    // A missing file has size zero and gets the message about the size.
    EXPECT_EQ(PresetLibrary::importFile(processor, root.getChildFile("missing.preset")).getErrorMessage(), tooBig);

    const auto folderAsFile = root.getChildFile("folder.preset");
    ASSERT_TRUE(folderAsFile.createDirectory().wasOk());
    // A folder passes the size check but cannot be read as a file, which gives a third message.
    EXPECT_EQ(PresetLibrary::importFile(processor, folderAsFile).getErrorMessage(), "Could not read this preset.");
}

TEST_F(PresetFiles, ImportNamesAnUnnamedStateAfterItsFile)
{
    // The name is part of the state, so clearing it first gives a state without one.
    processor.setUserPresetName({});
    const auto unnamed = state();
    processor.setUserPresetName("Alpha");
    const auto named = state();

    const auto a = root.getChildFile("From The File.preset");
    const auto b = root.getChildFile("Ignored.preset");
    ASSERT_TRUE(a.replaceWithData(unnamed.getData(), unnamed.getSize()));
    ASSERT_TRUE(b.replaceWithData(named.getData(), named.getSize()));

    processor.setUserPresetName("Before");
    ASSERT_TRUE(PresetLibrary::importFile(processor, a).wasOk());
    // The name comes from the file, without its ending, because the state brought none.
    EXPECT_EQ(processor.userPresetName(), "From The File");
    ASSERT_TRUE(PresetLibrary::importFile(processor, b).wasOk());
    // A name inside the state wins over the name of the file.
    EXPECT_EQ(processor.userPresetName(), "Alpha");
}

// The framework reads a path starting with "~" as one from a home folder, so
// getChildFile("~x.preset") is no child at all (it landed in the working
// folder): every such name stays in the preset folder.
TEST_F(PresetFiles, NamesStartingWithATildeStayInTheFolder)
{
    // The working folder belongs to the whole process. The destructor puts it back even when an
    // assertion leaves the test early, and does so before TearDown deletes the folder it was set
    // to.
    struct WorkingFolder {
        juce::File previous = juce::File::getCurrentWorkingDirectory();
        ~WorkingFolder() { previous.setAsCurrentWorkingDirectory(); }
    } restore;
    // A file that strays into the working folder now lands in the scratch folder, where the count
    // at the end finds it.
    ASSERT_TRUE(root.setAsCurrentWorkingDirectory());
    PresetLibrary library(folder);
    const juce::String names[] = { "~x", "~root", "~pagetest", "~", "~~", "~.preset" };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        processor.setUserPresetName("Before");
        ASSERT_TRUE(library.save(processor, name, false).wasOk());
        // Joined as text, because getChildFile would treat the "~" in the very way this test
        // guards against.
        const juce::File file(folder.getFullPathName() + "/" + name + ".preset");
        EXPECT_TRUE(file.existsAsFile());
        EXPECT_EQ(bytesOf(file), state());
        EXPECT_EQ(library.save(processor, name, false).getErrorMessage(), exists);
        // The value 12 goes into the file and 80 replaces it in the processor, so reading 12 after
        // the load proves that it came from the file.
        processor.command({ "set", "motion", 12 });
        ASSERT_TRUE(library.save(processor, name, true).wasOk());
        EXPECT_EQ(bytesOf(file), state());
        processor.command({ "set", "motion", 80 });
        ASSERT_TRUE(library.load(processor, name).wasOk());
        EXPECT_EQ(ProcessorTestAccess::parameters(processor).getRawParameterValue("motion")->load(), 12.0f);
        EXPECT_TRUE(listed(library).contains(name));
    }
    // Nothing but the preset folder was written.
    EXPECT_EQ(root.findChildFiles(juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no).size(), 1);
    // One entry for each of the six names: no two shared a file, and no temporary file was left.
    EXPECT_EQ(folder.findChildFiles(juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no).size(),
              static_cast<int>(std::size(names)));
}

// Each refusal says what is wrong, and nothing is written.
TEST_F(PresetFiles, MessagesSayWhatHappened)
{
    PresetLibrary library(folder);
    processor.setUserPresetName("Before");
    // Sixty characters are within the character limit, but their 240 bytes are not within the byte
    // limit. Saving explains this with a message of its own, while loading only calls the name
    // invalid.
    const auto fourBytes = juce::String::repeatedString(utf8("\xf0\x9f\x8e\xb9"), 60);
    const auto surrogate = "a" + juce::String::charToString(0xD800);
    // The calls run in the order of the rows while the table is being built, so the check for the
    // folder further down covers all of them.
    const struct {
        const char* what;
        juce::Result result;
        juce::String message;
    } cases[] = {
        { "sixty four-byte characters", library.save(processor, fourBytes, false), tooLong },
        { "a lone surrogate half", library.save(processor, surrogate, false), badName },
        { "loading a lone surrogate half", library.load(processor, surrogate), "Invalid preset name." },
        { "loading sixty four-byte characters", library.load(processor, fourBytes), "Invalid preset name." },
        { "loading a name that has no file", library.load(processor, "Nothing"), notThere },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result.getErrorMessage(), c.message) << c.what;
    EXPECT_FALSE(folder.exists());
    EXPECT_EQ(processor.userPresetName(), "Before");

    // Fifty-nine of them fit, with the temporary file beside them.
    const auto fits = juce::String::repeatedString(utf8("\xf0\x9f\x8e\xb9"), 59);
    ASSERT_TRUE(library.save(processor, fits, false).wasOk());
    EXPECT_EQ(listed(library), juce::StringArray { fits });
    EXPECT_TRUE(library.load(processor, fits).wasOk());
}

// A file whose name is not valid UTF-8 reads back from the framework under a
// name that it does not have (the bytes after the bad one run into it), so
// it could never be loaded by the name listed: it is not listed.
TEST_F(PresetFiles, FilesNamedInBytesThatAreNotUtf8AreNotListed)
{
    PresetLibrary library(folder);
    ASSERT_TRUE(library.save(processor, "Good", false).wasOk());
    const auto blob = state();
    // A Latin-1 letter, a byte that UTF-8 never uses, an encoded surrogate half, and a three-byte
    // character without its last byte.
    for (const char* name : { "caf\xe9.preset", "bad\xff.preset", "half\xed\xa0\x80.preset", "cut\xe2\x82.preset" }) {
        // The path is built as bytes and opened through the system, because a juce::String could
        // not carry these names unchanged.
        const auto path = folder.getFullPathName().toStdString() + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << path;
        // The content is a valid state, so only the name can keep the file off the list.
        ASSERT_EQ(::write(fd, blob.getData(), blob.getSize()), static_cast<ssize_t>(blob.getSize()));
        ::close(fd);
    }
    juce::String shown; // the listed names with their characters as numbers
    for (const auto& name : listed(library)) {
        for (auto p = name.getCharPointer(); !p.isEmpty();)
            shown << juce::String::toHexString(static_cast<int>(p.getAndAdvance())) << " ";
        shown << "| ";
    }
    EXPECT_EQ(listed(library), juce::StringArray { "Good" }) << shown;
    EXPECT_TRUE(library.load(processor, "Good").wasOk());
}

// A preset file nested deeper than a state can be is refused before it is
// parsed (100,000 levels overflowed the stack) and changes nothing.
TEST_F(PresetFiles, ImportRefusesADeeplyNestedFile)
{
    processor.setUserPresetName("Before");
    const auto before = state();
    // Four extra levels are already too many, so the limit follows the shape of a state and not
    // what the stack can bear.
    for (const int depth : { 4, 100000 }) {
        // The parameter is there to be noticed: if any of the file were applied, motion would be
        // set and the state could change.
        std::string text = "<HalvorinPrototype version=\"6\"><PARAM id=\"motion\" value=\"64\"/>";
        for (int i = 0; i < depth; ++i)
            text += "<a>";
        for (int i = 0; i < depth; ++i)
            text += "</a>";
        text += "</HalvorinPrototype>";
        juce::MemoryOutputStream out;
        // Writes by hand the frame that copyXmlToBinary puts around XML: a leading number, the
        // length of the text, the text and a closing zero. Without it the file would be refused
        // for its form, with the same message, and the nesting would not be tested.
        out.writeInt(0x21324356);
        out.writeInt(static_cast<int>(text.size()));
        out.write(text.data(), text.size());
        out.writeByte(0);
        const auto file = root.getChildFile("deep" + juce::String(depth) + ".preset");
        ASSERT_TRUE(file.replaceWithData(out.getData(), out.getDataSize()));
        EXPECT_EQ(PresetLibrary::importFile(processor, file).getErrorMessage(), notPreset) << depth;
        EXPECT_EQ(state(), before) << depth;
    }
}
