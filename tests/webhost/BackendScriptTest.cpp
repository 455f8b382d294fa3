/*
 * Checks the script text that goes into a served page: where its element lands, how data is
 * escaped inside it, and how it behaves when run. The first two tests compare strings in this
 * process. The last one writes the generated script and copies of the front-end module into a
 * temporary folder, runs node on them and takes the exit status as the result, so it needs node
 * and the installed npm packages.
 */
#include "webhost/BackendScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace webhost;

TEST(BackendScript, InjectsRightAfterTheOpeningHeadTag)
{
    struct Case {
        const char* what;
        std::string html;
        std::string expected; // S stands for the script element
    };
    const Case cases[] = {
        { "plain head", "<!doctype html><html><head><title>t</title></head></html>",
          "<!doctype html><html><head>S<title>t</title></head></html>" },
        { "head in capitals", "<HTML><HEAD><meta charset=utf-8></HEAD>", "<HTML><HEAD>S<meta charset=utf-8></HEAD>" },
        { "head with an attribute", "<head data-x=\"1\"><title>", "<head data-x=\"1\">S<title>" },
        { "head on its own line", "<head\n><title>", "<head\n>S<title>" },
        { "a header element first is not the head", "<header>x</header><head><title>", "<header>x</header><head>S<title>" },
        { "only the first head", "<head></head><head></head>", "<head>S</head><head></head>" },
        { "no head at all", "<p>hello</p>", "S<p>hello</p>" },
        { "empty page", "", "S" },
        { "unclosed head tag", "<p><head", "S<p><head" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected = c.expected;
        // Only the first capital S is replaced, so a row may not have one earlier in its markup; a
        // row without any would make replace throw.
        expected.replace(expected.find('S'), 1, "<script>js</script>");
        EXPECT_EQ(injectAfterHead(c.html, "js"), expected);
    }
}

TEST(BackendScript, DataCannotEndTheScriptElement)
{
    EXPECT_EQ(scriptSafeJson(R"({"a":"</script><script>alert(1)</script>"})"),
              R"({"a":"\u003c/script>\u003cscript>alert(1)\u003c/script>"})");
    // The first two characters are U+2028 and U+2029, line separators that older JavaScript does
    // not allow in a string literal. U+2027, one code point below, must pass unchanged.
    EXPECT_EQ(scriptSafeJson("[\"\xe2\x80\xa8\xe2\x80\xa9\xe2\x80\xa7\"]"), "[\"\\u2028\\u2029\xe2\x80\xa7\"]");

    const auto script = backendScript(R"({"k":["</script>"]})", "/x\"</script>/__juce__/channel", 32);
    // An HTML parser ends the element at this text even inside a JavaScript string, so neither the
    // data nor the channel path may bring it in.
    EXPECT_EQ(script.find("</script"), std::string::npos);
    EXPECT_NE(script.find(R"("/x\"\u003c/script>/__juce__/channel")"), std::string::npos);
}

// The transport in a JavaScript engine, with the framework's own front-end
// module on top: one channel, call order, batching by task and by size, and
// calls that complete with undefined when their channel fails.
TEST(BackendScript, TransportKeepsOrderBatchesAndCompletesFailedCalls)
{
    const std::filesystem::path source = SORVANE_SOURCE_DIR;
    const auto frontEnd = source / "node_modules" / "juce-framework-frontend-mirror";
    ASSERT_TRUE(std::filesystem::exists(frontEnd / "index.js")) << "run scripts/setup.sh (npm ci)";

    // The package is not marked as ES modules, so its two files are copied
    // into a folder that is.
    const auto folder = std::filesystem::temp_directory_path() / ("sorvane-transport-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : { "index.js", "check_native_interop.js" })
        std::filesystem::copy_file(frontEnd / name, folder / name, std::filesystem::copy_options::overwrite_existing);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // node reads them.
    std::ofstream(folder / "package.json") << R"({"type":"module"})";
    std::ofstream(folder / "backend.js") << backendScript(
        R"({"__juce__platform":["linux"],"__juce__functions":["f"],"__juce__registeredGlobalEventIds":[],)"
        R"("__juce__sliders":[],"__juce__toggles":[],"__juce__comboBoxes":[]})",
        "/secret/__juce__/channel", 3);

    const auto command = "node " + (source / "tests/webhost/js/transport.mjs").string() + " " + (folder / "backend.js").string()
        + " " + folder.string();
    const int status = std::system(command.c_str());
    // Removed before the check, so that a failing run leaves no folder behind either.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0);
}
