/*
 * Compares the page files embedded in the binary with their sources on disk, and checks the lookup
 * that turns a request path into one of them. The table test walks BinaryData beside tableOrder
 * and compares names, ids and bytes. The lookup test sends request paths through embeddedPageFile
 * and compares what it finds with the same sources, read by sourceBytes. Both read the disk while
 * they run, so the source tree has to hold the files as they were when they were embedded. The
 * last test needs only pageFileMimeType.
 */
#include "plugin/PageFiles.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// Position matters: entry i is compared with entry i of BinaryData, and the id checks at 6, 18 and
// 32 count from zero in this list. A new file also changes the count of 40 in the table test.
const char* const tableOrder[] = {
    "index.html", "styles.css", "app.js", "palettes.js", "fluid.js", "advanced.js", "advanced-mapping.js",
    "user-presets.js", "ready.js", "edition.js", "preset-review.js", "advanced-controls.js", "heritage-knob.js",
    "heritage-knob.css", "sorvane-brand.js", "sorvane-brand.css", "macro-scope-renderer.js", "sorvane-scope.js",
    "01-monument.svg", "manifest.json", "body-filmstrip.png", "fixed-light.png", "fixed-shadow.png",
    "animation-directions.js", "visualizer-preview.js", "waveform-catalog.js", "waveform-live.js",
    "waveform-preview.js", "presets.js", "bridge.js", "keyboard.js", "index.js", "check_native_interop.js",
    "halvorin-logotype.png", "halvorin-symbol.png", "key-ivory.png", "knob.png", "switch-off.png", "switch-on.png",
    "walnut.png",
};

// The bytes the build embedded for a file: the file itself, or nothing for a
// page file that is not written yet.
std::string sourceBytes(const std::string& name)
{
    const std::filesystem::path root = SORVANE_SOURCE_DIR;
    // Two scripts come from the framework's package and the rest from the web folder. The names
    // are compared whole, so index.html is still read from web.
    const auto file = name == "index.js" || name == "check_native_interop.js"
        ? root / "node_modules/juce-framework-frontend-mirror" / name
        : root / "web" / name;
    // A file that cannot be opened gives an empty string here and no error, so a missing source
    // only matches an embedded entry of size zero.
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::string bytesOf(const webhost::Resource& r)
{
    // The length is passed along because image data contains zero bytes, which would end a plain C
    // string early.
    return { reinterpret_cast<const char*>(r.data.data()), r.data.size() };
}

} // namespace

TEST(PageFiles, TableHoldsTheFortyFilesInOrderUnderTheFrameworksIds)
{
    // This has to stop the test, since the loop indexes the tables up to 39 and would read past
    // the end of a shorter one.
    ASSERT_EQ(BinaryData::namedResourceListSize, 40);
    std::set<std::string> ids;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(tableOrder[i]);
        EXPECT_STREQ(BinaryData::originalFilenames[i], tableOrder[i]);
        // The set drops duplicates, so 40 entries at the end prove that no two names fell
        // together. They could: by the rule below, "a-b.js" and "ab.js" would both become "ab_js".
        ids.insert(BinaryData::namedResourceList[i]);
        int size = -1;
        const char* bytes = BinaryData::getNamedResource(BinaryData::namedResourceList[i], size);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(size)), sourceBytes(tableOrder[i]));
    }
    EXPECT_EQ(ids.size(), 40u);

    // The id rule: "." becomes "_", other punctuation goes, a leading digit gets "_".
    EXPECT_STREQ(BinaryData::namedResourceList[6], "advancedmapping_js");
    EXPECT_STREQ(BinaryData::namedResourceList[18], "_01monument_svg");
    EXPECT_STREQ(BinaryData::namedResourceList[32], "check_native_interop_js");
    EXPECT_STREQ(BinaryData::getNamedResourceOriginalFilename("_01monument_svg"), "01-monument.svg");
    EXPECT_EQ(BinaryData::getNamedResourceOriginalFilename("01-monument.svg"), nullptr);

    // The lookup takes ids only: an original file name or an id without its ending finds nothing,
    // and a null pointer is allowed.
    for (const char* notAnId : { static_cast<const char*>(nullptr), "", "index.html", "walnut" }) {
        // Set to -1 so that the 0 expected below must have been written by the failed lookup
        // itself.
        int size = -1;
        EXPECT_EQ(BinaryData::getNamedResource(notAnId, size), nullptr);
        EXPECT_EQ(size, 0);
    }
}

TEST(PageFiles, FindsFilesByBaseNameWithTheirMimeTypes)
{
    struct Case {
        const char* path;
        const char* file; // nullptr: not found
        const char* mime;
    };
    // The path is cut at the first "?" or "#", whichever comes first, and only then at the last
    // slash: "/app.js?x/y.css" gives app.js and not y.css. Folders are ignored, letter case is
    // not. A lone "/" means index.html, but "/assets/" and "//" find nothing.
    const Case cases[] = {
        { "/", "index.html", "text/html" },
        { "/?v=20260909-v051", "index.html", "text/html" },
        { "/#top", "index.html", "text/html" },
        { "/index.html", "index.html", "text/html" },
        { "index.html", "index.html", "text/html" },
        { "/styles.css?v=20260909-v051", "styles.css", "text/css" },
        { "/any/folder/styles.css#part", "styles.css", "text/css" },
        { "/app.js?a#b", "app.js", "text/javascript" },
        { "/app.js#a?b", "app.js", "text/javascript" },
        { "/app.js?x/y.css", "app.js", "text/javascript" },
        { "/js/juce/index.js", "index.js", "text/javascript" },
        { "/js/juce/check_native_interop.js", "check_native_interop.js", "text/javascript" },
        { "/assets/knob-studies/heritage-v2/manifest.json?v=3", "manifest.json", "application/json" },
        { "/assets/knob-studies/heritage-v2/body-filmstrip.png?v=3", "body-filmstrip.png", "image/png" },
        { "/assets/sorvane-identities/01-monument.svg", "01-monument.svg", "image/svg+xml" },
        { "/assets/hardware/walnut.png", "walnut.png", "image/png" },
        { "/presets.js?v=20260909-v050-bank1", "presets.js", "text/javascript" },
        { "/heritage-knob.css?v=20260910-v052", "heritage-knob.css", "text/css" },
        { "/INDEX.HTML", nullptr, nullptr },
        { "/Styles.css", nullptr, nullptr },
        { "/styles.CSS", nullptr, nullptr },
        { "/assets/", nullptr, nullptr },
        { "/index.html/", nullptr, nullptr },
        { "", nullptr, nullptr },
        { "?v=1", nullptr, nullptr },
        { "//", nullptr, nullptr },
        { "/assets/waveform-studies/study.png", nullptr, nullptr },
        { "/neutral-knob.png", nullptr, nullptr },
        { "/index", nullptr, nullptr },
        { "/index.html ", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = embeddedPageFile(c.path);
        // Rows without a file have a null mime as well, so they must leave the loop before the
        // comparisons below.
        if (c.file == nullptr) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->mimeType, c.mime);
        EXPECT_EQ(bytesOf(*found), sourceBytes(c.file));
    }
}

TEST(PageFiles, MimeTypeByFirstMatchingEnding)
{
    // The ending must stand last and in lower case: "a.png.js" is a script and "a.js.png" an
    // image. Whatever matches no ending, such as "a.htm" or "a.HTML", falls back to
    // text/javascript.
    const std::pair<const char*, const char*> cases[] = {
        { "a.html", "text/html" },     { "a.css", "text/css" },         { "a.png", "image/png" },
        { "a.svg", "image/svg+xml" },  { "a.json", "application/json" }, { "a.js", "text/javascript" },
        { "a.HTML", "text/javascript" }, { "a.htm", "text/javascript" },  { "a.png.js", "text/javascript" },
        { "a.js.png", "image/png" },   { "", "text/javascript" },
    };
    for (const auto& [name, mime] : cases)
        EXPECT_EQ(pageFileMimeType(name), mime) << name;
}
