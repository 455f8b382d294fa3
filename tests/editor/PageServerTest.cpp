/*
 * Runs a real PageServer and talks to it as a page does, with requests for files and a channel
 * that carries batches of events. The options from pageOptions supply the native functions and the
 * files, and note each call in a Served that the tests compare with the exact JSON replies. Each
 * test with a server gets the message thread first and closes the server on that thread before it
 * goes out of scope. The remaining tests check the initialisation data, the JSON writer and the
 * navigation rule without a server.
 */
#include "MessageThread.h"
#include "PageClient.h"
#include "plugin/webhost/WebHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace webhost;
using webhost::test::exchange;
using sorvane::test::MessageThread;

namespace {

// Gives the server's answer as text. When the server ends the channel the tests expect "close" and
// the code here, and "refused" when no channel can be had.
std::string post(const PageServer& server, const std::string& body)
{
    return sorvane::test::postEvents(server.getResourceProviderRoot(), body);
}

// The path is relative to the server's root and has no leading slash: "plain.js" reaches the
// resource provider as "/plain.js".
webhost::test::Reply get(const PageServer& server, const std::string& path)
{
    return sorvane::test::getFile(server.getResourceProviderRoot(), path);
}

std::string invoke(const char* name, const char* params, int id)
{
    return sorvane::test::invokeEvent(name, params, id);
}

// The native functions write here through a reference, so a Served has to outlive its server. The
// tests declare it first, which makes it the last to be destroyed.
struct Served {
    std::vector<juce::String> calls;
    // Once false it stays false, because each call only combines its own result into it with
    // "and".
    bool allOnMessageThread = true;
};

// The order of registration is part of what is tested: the page must list the functions as add,
// quiet, twice, throws. The resource provider in between does not show in that list.
Options pageOptions(Served& served)
{
    auto note = [&served](const juce::String& what) {
        served.calls.push_back(what);
        served.allOnMessageThread = served.allOnMessageThread && juce::MessageManager::existsAndIsCurrentThread();
    };
    return Options {}
        .withNativeIntegrationEnabled()
        .withKeepPageLoadedWhenBrowserIsHidden()
        .withNativeFunction("add",
                            [note](const juce::Array<juce::var>& args, NativeFunctionCompletion done) {
                                note("add");
                                done(static_cast<int>(args[0]) + static_cast<int>(args[1]));
                            })
        .withResourceProvider([](const juce::String& path) -> std::optional<Resource> {
            // These two paths are all the provider knows. The empty result for any other becomes
            // the 404 of the page test.
            if (path != "/" && path != "/plain.js")
                return std::nullopt;
            const std::string text = path == "/" ? "<!doctype html><html><head><title>x</title></head></html>" : "let a;";
            Resource r;
            for (char c : text)
                r.data.push_back(static_cast<std::byte>(c));
            r.mimeType = path == "/" ? "text/html" : "text/javascript";
            return r;
        })
        .withNativeFunction("quiet",
                            [note](const juce::Array<juce::var>&, NativeFunctionCompletion done) {
                                note("quiet");
                                // An empty var is still an answer and reaches the page as null.
                                done(juce::var());
                            })
        .withNativeFunction("twice",
                            [note](const juce::Array<juce::var>&, NativeFunctionCompletion done) {
                                note("twice");
                                done(1);
                                // The promise was settled by the first completion, so this one
                                // must be dropped: the reply holds 1 and has no second entry for
                                // the id.
                                done(2);
                            })
        .withNativeFunction("throws",
                            [note](const juce::Array<juce::var>&, NativeFunctionCompletion) {
                                note("throws");
                                // The call is noted before the exception leaves, and its
                                // completion was never used. The server still has to answer the
                                // promise, with null, and go on with the next call of the batch.
                                throw std::runtime_error("no");
                            })
        .withInitialisationData("sorvaneHostKeys", true);
}

} // namespace

TEST(PageServer, NativeCallsRunInOrderOnTheMessageThreadAndCompleteInTheReply)
{
    // The message thread has to be there before the server, because the native calls run on it.
    MessageThread::instance();
    Served served;
    PageServer server(pageOptions(served));
    ASSERT_TRUE(server.isRunning());

    // Six calls with the ids 0 to 5 and one unrelated event. Each call gets a completion, also the
    // one to a function that does not exist, while the event gets none.
    const auto batch = "[" + invoke("add", "[2,3]", 0) + "," + invoke("quiet", "[]", 1) + "," + invoke("missing", "[1]", 2)
        + R"(,{"eventId":"somethingElse","payload":{}},)" + invoke("twice", "[]", 3) + "," + invoke("throws", "[]", 4) + ","
        + invoke("add", "[40,2]", 5) + "]";
    EXPECT_EQ(post(server, batch),
              "["
              R"({"eventId":"__juce__complete","payload":{"promiseId":0,"result":5}},)"
              R"({"eventId":"__juce__complete","payload":{"promiseId":1,"result":null}},)"
              R"({"eventId":"__juce__complete","payload":{"promiseId":2,"result":null}},)"
              R"({"eventId":"__juce__complete","payload":{"promiseId":3,"result":1}},)"
              R"({"eventId":"__juce__complete","payload":{"promiseId":4,"result":null}},)"
              R"({"eventId":"__juce__complete","payload":{"promiseId":5,"result":42}}])");
    // Five notes for six calls: "missing" was answered with null without reaching a function.
    EXPECT_EQ(served.calls, (std::vector<juce::String> { "add", "quiet", "twice", "throws", "add" }));
    EXPECT_TRUE(served.allOnMessageThread);

    // Arguments that are not a list reach the function as no arguments.
    EXPECT_EQ(post(server, "[" + invoke("quiet", "7", 6) + "]"),
              R"([{"eventId":"__juce__complete","payload":{"promiseId":6,"result":null}}])");
    // A batch without calls has nothing to answer: the first message back is
    // the next call's.
    {
        const int fd = sorvane::test::openPageChannel(server.getResourceProviderRoot());
        ASSERT_GE(fd, 0);
        // Both batches are sent before anything is read, the empty one first. Had it been
        // answered, that answer would be the first message and the comparison below would fail.
        webhost::test::sendText(fd, webhost::test::clientFrame(1, "[]") + webhost::test::clientFrame(1, "[" + invoke("quiet", "[]", 9) + "]"));
        EXPECT_EQ(webhost::test::readMessage(fd).value_or(""),
                  R"([{"eventId":"__juce__complete","payload":{"promiseId":9,"result":null}}])");
        ::close(fd);
    }
    // What is not a batch ends the channel.
    EXPECT_EQ(post(server, "{\"eventId\":1}"), "close 1007");
    // A list that breaks off is refused with the same code as the object above, which is valid
    // JSON but no list.
    EXPECT_EQ(post(server, "[1,"), "close 1007");
    // On the message thread the closing cannot overlap with a native call, since those run there
    // too.
    MessageThread::instance().run([&] { server.close(); });
}

namespace {

// For example, nested(2, "1") gives "[[1]]".
std::string nested(int depth, const std::string& inner)
{
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

// The ids count up from firstId: calls(2, 5) asks for 1 + 1 twice, under the ids 5 and 6.
std::string calls(int count, int firstId)
{
    std::string batch = "[";
    for (int i = 0; i < count; ++i)
        batch += (i > 0 ? "," : "") + invoke("add", "[1,1]", firstId + i);
    return batch + "]";
}

// The promise ids of the completions in one message of the server.
std::vector<int> completedIds(const std::string& message)
{
    std::vector<int> ids;
    const auto events = juce::JSON::parse(juce::String::fromUTF8(message.data(), static_cast<int>(message.size())));
    // Text that is not a JSON list, such as "close 1008", leaves the result empty. An event
    // without a promise id is kept as -1, so it shows up in a comparison and does not vanish.
    if (auto* list = events.getArray())
        for (const auto& event : *list)
            ids.push_back(static_cast<int>(event.getProperty("payload", {}).getProperty("promiseId", -1)));
    return ids;
}

} // namespace

TEST(PageServer, BatchesAreBoundedInSizeAndNesting)
{
    MessageThread::instance();
    Served served;
    PageServer server(pageOptions(served));
    const auto root = server.getResourceProviderRoot();

    // The limit itself is still allowed, and all the completions come back in one message.
    EXPECT_EQ(completedIds(post(server, calls(PageServer::maxEventsPerBatch, 0))).size(),
              static_cast<std::size_t>(PageServer::maxEventsPerBatch));
    // Emptied after the accepted batch, so that the check below speaks only of the two refused
    // ones: a batch over the limit is refused whole, and not even its first calls run.
    served.calls.clear();
    EXPECT_EQ(post(server, calls(PageServer::maxEventsPerBatch + 1, 0)), "close 1008");
    EXPECT_EQ(post(server, calls(5000, 0)), "close 1008");
    EXPECT_TRUE(served.calls.empty());

    // Nesting is refused before the parser sees it, however deep (the
    // framework's parser recurses once per level).
    const auto call = [](const std::string& params) { return "[" + invoke("quiet", params.c_str(), 1) + "]"; };
    // The 60 lists lie inside the levels that the batch and its event add, so the limit is reached
    // somewhere between 60 and 64 levels of arguments. This post also shows that the server goes
    // on after it has ended other channels.
    EXPECT_EQ(completedIds(post(server, call(nested(60, "1")))), std::vector<int> { 1 });
    EXPECT_EQ(post(server, call(nested(64, "1"))), "close 1007");
    EXPECT_EQ(post(server, call(nested(50000, "1"))), "close 1007");
    // No event at all, only brackets: the nesting is judged for the whole text and not just for
    // the arguments of a call.
    EXPECT_EQ(post(server, nested(200000, "")), "close 1007");
    // Brackets inside strings do not count.
    EXPECT_EQ(completedIds(post(server, call("[\"" + std::string(5000, '[') + "\"]"))), std::vector<int> { 1 });
    // One call with 60 levels and one with brackets in a string; the refused batches added
    // nothing.
    EXPECT_EQ(served.calls, (std::vector<juce::String> { "quiet", "quiet" }));
    MessageThread::instance().run([&] { server.close(); });
}

TEST(PageServer, CompletionsAndEventsGoToTheirOwnChannel)
{
    MessageThread::instance();
    // Keeps completions beyond the calls that brought them. It is filled and used on the message
    // thread only, so it needs no lock.
    std::vector<NativeFunctionCompletion> parked;
    const auto options = Options {}
                             .withNativeIntegrationEnabled()
                             .withNativeFunction("add",
                                                 [](const juce::Array<juce::var>& args, NativeFunctionCompletion done) {
                                                     done(static_cast<int>(args[0]) + static_cast<int>(args[1]));
                                                 })
                             .withNativeFunction("later", [&parked](const juce::Array<juce::var>&, NativeFunctionCompletion done) {
                                 // Nothing is answered here. The promise stays open until the
                                 // parked completion is called.
                                 parked.push_back(std::move(done));
                             });
    PageServer server(options);
    const auto root = server.getResourceProviderRoot();
    const int a = sorvane::test::openPageChannel(root);
    const int b = sorvane::test::openPageChannel(root);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    using webhost::test::clientFrame;
    using webhost::test::readMessage;

    // The same promise ids on both channels, as two pages number their calls.
    for (int round = 0; round < 20; ++round) {
        // Id 0 is in use on both channels at once, and the sums differ (3 and 4 against 30), so a
        // reply sent to the wrong channel cannot look right.
        webhost::test::sendText(a, clientFrame(1, "[" + invoke("add", "[1,2]", 0) + "," + invoke("add", "[1,3]", 1) + "]"));
        webhost::test::sendText(b, clientFrame(1, "[" + invoke("add", "[10,20]", 0) + "]"));
        // Reading starts only after both channels have sent, so that the server can have both
        // batches in hand together.
        const auto fromA = readMessage(a);
        const auto fromB = readMessage(b);
        // Checked before the values are used, because reading an empty optional is undefined.
        ASSERT_TRUE(fromA && fromB);
        EXPECT_EQ(*fromA, R"([{"eventId":"__juce__complete","payload":{"promiseId":0,"result":3}},)"
                          R"({"eventId":"__juce__complete","payload":{"promiseId":1,"result":4}}])");
        EXPECT_EQ(*fromB, R"([{"eventId":"__juce__complete","payload":{"promiseId":0,"result":30}}])");
    }

    // A completion that comes later still finds the channel that asked.
    webhost::test::sendText(b, clientFrame(1, "[" + invoke("later", "[]", 7) + "]"));
    // Sent after the parked call on the same channel. Its answer proves that "later" has already
    // run, so the completion is in the list when the block below looks for it.
    webhost::test::sendText(b, clientFrame(1, "[" + invoke("add", "[0,0]", 8) + "]"));
    EXPECT_EQ(completedIds(readMessage(b).value_or("")), std::vector<int> { 8 });
    // The parked completion and the event are both sent from the message thread, in the order in
    // which channel b must receive them.
    MessageThread::instance().run([&] {
        // A failed assertion leaves only this lambda, not the test, but that is enough to keep the
        // index below within the list.
        ASSERT_EQ(parked.size(), 1u);
        parked[0](juce::var("done"));
        server.emitEvent("news", juce::var(5));
    });
    EXPECT_EQ(readMessage(b).value_or(""), R"([{"eventId":"__juce__complete","payload":{"promiseId":7,"result":"done"}}])");
    EXPECT_EQ(readMessage(b).value_or(""), R"([{"eventId":"news","payload":5}])");
    // The event goes to every open channel, the completion only to b: the first message a reads is
    // the news.
    EXPECT_EQ(readMessage(a).value_or(""), R"([{"eventId":"news","payload":5}])");

    ::close(a);
    ::close(b);
    MessageThread::instance().run([&] { server.close(); });
}

TEST(PageServer, PageGetsTheBackendScriptAndItsInitialisationData)
{
    MessageThread::instance();
    Served served;
    PageServer server(pageOptions(served));

    // The empty path asks for the root itself, which the provider sees as "/".
    const auto page = get(server, "");
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.headers.at("content-type"), "text/html");
    // The script is put directly behind the opening head tag, so it runs before any script the
    // page brings itself.
    EXPECT_EQ(page.body.rfind("<!doctype html><html><head><script>", 0), 0u);
    // The channel's address in the script carries the same path prefix as the root: for a root
    // path of "abc/" the page must contain "/abc/__juce__/channel".
    const auto path = juce::URL(server.getResourceProviderRoot()).getSubPath().toStdString();
    EXPECT_NE(page.body.find("\"/" + path + "__juce__/channel\""), std::string::npos);
    // In order of registration; sorted by name, "throws" would come before "twice".
    EXPECT_NE(page.body.find(R"("__juce__functions":["add","quiet","twice","throws"])"), std::string::npos);
    EXPECT_NE(page.body.find(R"("sorvaneHostKeys":[true])"), std::string::npos);
    // The original head goes on right where the script ends, so nothing of the page was replaced.
    EXPECT_NE(page.body.find("</script><title>x</title>"), std::string::npos);

    const auto script = get(server, "plain.js");
    // Only the page gets the backend script. Other files pass through byte for byte.
    EXPECT_EQ(script.body, "let a;");
    EXPECT_EQ(script.headers.at("content-type"), "text/javascript");
    EXPECT_EQ(get(server, "missing.js").status, 404);
    MessageThread::instance().run([&] { server.close(); });
}

TEST(PageServer, WithoutNativeIntegrationThePageIsServedAsItIs)
{
    MessageThread::instance();
    Served served;
    // Overrides the setting made in pageOptions, while the functions stay registered. They must
    // still be out of reach.
    auto options = pageOptions(served).withNativeIntegrationEnabled(false);
    PageServer server(options);
    // Exactly the provider's text, with no script put into it.
    EXPECT_EQ(get(server, "").body, "<!doctype html><html><head><title>x</title></head></html>");
    EXPECT_EQ(post(server, "[" + invoke("add", "[1,2]", 0) + "]"), "refused");
    EXPECT_TRUE(served.calls.empty());
    MessageThread::instance().run([&] { server.close(); });
}

TEST(PageServer, ClosedServerRunsNoFurtherCalls)
{
    MessageThread::instance();
    Served served;
    PageServer server(pageOptions(served));
    // Taken before the server closes, because its port is still needed afterwards.
    const juce::URL root(server.getResourceProviderRoot());
    MessageThread::instance().run([&] { server.close(); });
    EXPECT_FALSE(server.isRunning());
    // Nothing listens on the port any more, so the connection itself fails and no call can arrive.
    EXPECT_EQ(webhost::test::connectTo("127.0.0.1", root.getPort()), -1);
    EXPECT_TRUE(served.calls.empty());
}

TEST(PageServer, InitialisationDataGroupsValuesByName)
{
    // The functions are empty since they are never called; only their names reach the data.
    const auto data = Options {}
                          .withNativeFunction("b", {})
                          .withNativeFunction("a", {})
                          .withInitialisationData("k", 1)
                          .withInitialisationData("k", "two")
                          .getInitialisationData();
    // The names stay in order of registration, b before a. The second value for "k" joins the
    // first in its list, in order and with its own type. The groups for which nothing was
    // registered are written as empty lists.
    EXPECT_EQ(toJson(data), R"({"__juce__platform":["linux"],"__juce__functions":["b","a"],)"
                            R"("__juce__registeredGlobalEventIds":[],"__juce__sliders":[],"__juce__toggles":[],)"
                            R"("__juce__comboBoxes":[],"k":[1,"two"]})");
}

TEST(PageServer, JsonForThePageIsValidForEveryValue)
{
    auto* object = new juce::DynamicObject();
    // The object is reference counted and the var becomes its owner, so the bare pointer may be
    // used for as long as the holder lives.
    juce::var holder(object);
    object->setProperty("a", juce::Array<juce::var> { 1, 2.5, true, juce::var() });
    const std::pair<juce::var, std::string> cases[] = {
        { juce::var("plain"), R"("plain")" },
        { juce::var("quote \" and \\ back"), R"("quote \" and \\ back")" },
        { juce::var("bell\a tab\t cr\r lf\n nul-free"), R"("bell\u0007 tab\u0009 cr\u000d lf\u000a nul-free")" },
        { juce::var(juce::String::fromUTF8("\xc3\xa9 \xe2\x80\xa8 \xf0\x9f\x8e\xb9")), "\"\xc3\xa9 \\u2028 \xf0\x9f\x8e\xb9\"" },
        { juce::var("</script>"), R"("</script>")" },
        { juce::var(std::numeric_limits<double>::quiet_NaN()), "null" },
        { juce::var(std::numeric_limits<double>::infinity()), "null" },
        { juce::var(0.1), "0.1" },
        { juce::var(-3), "-3" },
        { juce::var(static_cast<juce::int64>(1) << 40), "1099511627776" },
        { juce::var(false), "false" },
        { juce::var(), "null" },
        { juce::var::undefined(), "null" },
        { holder, R"({"a":[1,2.5,true,null]})" },
    };
    for (const auto& [value, expected] : cases) {
        const auto text = toJson(value);
        EXPECT_EQ(text, expected);
        juce::var parsed; // the framework's reader wants a list or an object at the top
        const auto listed = "[" + text + "]";
        EXPECT_TRUE(juce::JSON::parse(juce::String::fromUTF8(listed.data(), static_cast<int>(listed.size())), parsed).wasOk()) << text;
    }
}

TEST(WebView, OpensOnlyItsRootAndTheBlankPage)
{
    const juce::String root = "http://127.0.0.1:4000/0123abcd/";
    // The address must equal the root as a whole. A file below it, a query, a missing last slash,
    // another port or another name for the same host is refused, and "about:blank" is accepted
    // only without an addition.
    const std::pair<const char*, bool> cases[] = {
        { "http://127.0.0.1:4000/0123abcd/", true },
        { "about:blank", true },
        { "http://127.0.0.1:4000/0123abcd/index.html", false },
        { "http://127.0.0.1:4000/0123abcd/?v=1", false },
        { "http://127.0.0.1:4000/0123abcd", false },
        { "http://127.0.0.1:4001/0123abcd/", false },
        { "http://localhost:4000/0123abcd/", false },
        { "https://example.com/", false },
        { "about:blank#x", false },
        { "file:///etc/passwd", false },
        { "", false },
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(WebView::isAllowedNavigation(url, root), allowed) << url;
    EXPECT_FALSE(WebView::isAllowedNavigation("", ""));
}
