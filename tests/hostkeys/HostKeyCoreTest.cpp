/*
 * Checks which Mac key events stay in the page, go to the host or are swallowed, and how page
 * arguments become Windows key messages. The Mac cases build events with small helpers and feed
 * them in order to decideMacKey, with one MacKeyState per scenario, so a later answer can depend
 * on an earlier step. The Windows cases run sendHostKey against a poster that records messages
 * instead of sending them. Argument parsing, the tree search and the once-only flag are tested
 * separately and share no state with these.
 */
#include "hostkeys/HostKeyCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace halvorin::hostkeys;

namespace
{
// macOS virtual key codes name a key position, not a character. A has code 0, so zero is a valid
// key here and cannot mean that no key was given.
constexpr int keyA = 0, keyC = 8, keyReturn = 36, keyTab = 48, keyDelete = 51, keyEscape = 53,
              keypadEnter = 76, keyLeft = 123, keyF1 = 122;

// Sets the code alone and leaves the rest to the defaults of MacKeyInput. The scenarios need those
// defaults to describe a first press without Command in a visible, focused editor.
MacKeyInput press (int code) { MacKeyInput e; e.keyCode = code; return e; }
MacKeyInput release (int code) { auto e = press (code); e.down = false; return e; }
MacKeyInput repeat (int code) { auto e = press (code); e.autoRepeat = true; return e; }
// The wrappers take the event by value and return the changed copy, so they nest: withCommand
// (release (keyC)) is a key-up with Command set.
MacKeyInput withCommand (MacKeyInput e) { e.command = true; return e; }
MacKeyInput otherWindow (MacKeyInput e) { e.eventInEditorWindow = false; return e; }
MacKeyInput focusElsewhere (MacKeyInput e) { e.responderInEditorView = false; return e; }
MacKeyInput hidden (MacKeyInput e) { e.editorOnScreen = false; return e; }

// One step of a scenario: optionally change the text-entry flag, then an event and the answer.
struct Step
{
    MacKeyInput event;
    MacKeyAction expected;
    int textEntry = -1; // -1 keeps the flag, 0 or 1 sets it before the event
};

struct Scenario
{
    const char* name;
    std::vector<Step> steps;
};

using A = MacKeyAction;
} // namespace

TEST (MacKeyDecision, Scenarios)
{
    // The release of an ordinary typing key is forwarded even if its press stayed in the page
    // because of a text field or Command. Space is stricter: its release is forwarded only while a
    // forwarded press is pending, and its repeats are consumed during that time.
    const std::vector<Scenario> scenarios = {
        { "letter press and release go to the host", { { press (keyA), A::forwardDown }, { release (keyA), A::forwardUp } } },
        { "in a text field the press stays, the release goes",
          { { press (keyA), A::pass, 1 }, { release (keyA), A::forwardUp } } },
        { "Command+C: press stays in the page, release goes",
          { { withCommand (press (keyC)), A::pass }, { withCommand (release (keyC)), A::forwardUp } } },
        { "held Space: one press, repeats swallowed, one release",
          { { press (macSpaceKey), A::forwardDown }, { repeat (macSpaceKey), A::consume },
            { repeat (macSpaceKey), A::consume }, { release (macSpaceKey), A::forwardUp } } },
        { "Space types into a text field when none is pending",
          { { press (macSpaceKey), A::pass, 1 }, { release (macSpaceKey), A::pass } } },
        { "Space released after focus moved into a text field still goes to the host",
          { { press (macSpaceKey), A::forwardDown }, { release (macSpaceKey), A::forwardUp, 1 } } },
        { "a Space release without a forwarded press stays in the page", { { release (macSpaceKey), A::pass } } },
        { "an auto-repeat of Space with nothing pending is a fresh press", { { repeat (macSpaceKey), A::forwardDown } } },
        { "keys that never leave the page",
          { { press (keyReturn), A::pass }, { press (keyTab), A::pass }, { press (keyEscape), A::pass },
            { press (keypadEnter), A::pass }, { press (keyLeft), A::pass }, { press (keyDelete), A::pass },
            { press (keyF1), A::pass }, { release (keyReturn), A::pass } } },
        { "another window of the host", { { otherWindow (press (keyA)), A::pass }, { otherWindow (release (keyA)), A::pass } } },
        { "another view of the host window has the focus", { { focusElsewhere (press (keyA)), A::pass } } },
        { "a Space seen without focus forgets the pending press",
          { { press (macSpaceKey), A::forwardDown }, { focusElsewhere (release (macSpaceKey)), A::pass },
            { release (macSpaceKey), A::pass } } },
        { "hidden editor", { { hidden (press (keyA)), A::pass } } },
        { "keypad digits and operators forward",
          { { press (65), A::forwardDown }, { press (67), A::forwardDown }, { press (69), A::forwardDown },
            { press (71), A::forwardDown }, { press (75), A::forwardDown }, { press (78), A::forwardDown },
            { press (81), A::forwardDown }, { press (82), A::forwardDown }, { press (89), A::forwardDown },
            { press (91), A::forwardDown }, { press (92), A::forwardDown } } },
        { "keypad gaps and JIS keys stay",
          { { press (66), A::pass }, { press (68), A::pass }, { press (70), A::pass }, { press (72), A::pass },
            { press (90), A::pass }, { press (93), A::pass }, { press (-1), A::pass } } },
    };

    for (const auto& scenario : scenarios)
    {
        // One state lives through all steps of a scenario, carrying the pending Space and the
        // text-entry flag forward. A new one per scenario keeps them from leaking into the next.
        MacKeyState state;
        for (size_t i = 0; i < scenario.steps.size(); ++i)
        {
            const auto& step = scenario.steps[i];
            // The flag is set before the event is judged. A step with -1 inherits it, so in the
            // text-field scenario the release of A is still decided with text entry on.
            if (step.textEntry >= 0)
                state.textEntryActive = step.textEntry == 1;
            // decideMacKey also updates the state, so it runs once per step. After a mismatch the
            // later steps still run and may fail as a consequence; look at the lowest step number
            // first.
            EXPECT_EQ (decideMacKey (step.event, state), step.expected) << scenario.name << ", step " << i;
        }
    }
}

TEST (MacKeyDecision, ReentrantEventPasses)
{
    MacKeyState state;
    // Stands for an event that arrives while another is being handed to the host. Both presses
    // below would give forwardDown on a default state, so the pass comes from this flag.
    state.forwarding = true;
    EXPECT_EQ (decideMacKey (press (keyA), state), MacKeyAction::pass);
    EXPECT_EQ (decideMacKey (press (macSpaceKey), state), MacKeyAction::pass);
    // The passed Space must not count as pending, or its release would later reach the host
    // without a matching press.
    EXPECT_FALSE (state.spaceHeld);
}

TEST (MacKeyDecision, ForwardableCodesMatchTheKeyList)
{
    // Every code 0..127 against the list of typing keys written out one by one.
    std::vector<int> typing;
    for (int c = 0; c <= 35; ++c) typing.push_back (c);
    // Starts after 36, Return, and stops before 48, Tab, because both stay in the page.
    for (int c = 37; c <= 47; ++c) typing.push_back (c);
    for (int c : { 49, 50, 65, 67, 69, 71, 75, 78, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92 }) typing.push_back (c);
    // Begins below zero so that negative codes are covered too; the list holds none, so they must
    // be refused.
    for (int code = -2; code < 128; ++code)
    {
        const bool listed = std::find (typing.begin(), typing.end(), code) != typing.end();
        EXPECT_EQ (isForwardableMacKey (code), listed) << code;
    }
}

namespace
{
// Children are plain pointers without ownership, so the nodes must outlive the search, as the
// locals of the test do.
struct TreeNode
{
    std::string name;
    std::vector<TreeNode*> children;
};
} // namespace

TEST (PreOrderSearch, FindsFirstMatchDepthFirst)
{
    // Both web nodes carry the same name, so only the address tells which one was found.
    TreeNode web1 { "web", {} }, web2 { "web", {} }, leaf { "leaf", {} };
    TreeNode inner { "inner", { &leaf, &web1 } };
    // Pre-order visits root, inner, leaf, web1, web2. A breadth-first search would meet web2
    // before web1 and fail the first check.
    TreeNode root { "root", { &inner, &web2 } };
    // Returns the child list as a temporary, so findPreOrder has to keep it alive while walking
    // it.
    auto children = [] (TreeNode* n) { return n->children; };
    auto isWeb = [] (TreeNode* n) { return n->name == "web"; };

    EXPECT_EQ (findPreOrder<TreeNode*> (&root, children, isWeb), &web1); // deeper but earlier in pre-order
    EXPECT_EQ (findPreOrder<TreeNode*> (&web2, children, isWeb), &web2);  // the root itself
    EXPECT_EQ (findPreOrder<TreeNode*> (&leaf, children, isWeb), nullptr);
    // A null root must be answered before either callback runs, since both dereference the node.
    EXPECT_EQ (findPreOrder<TreeNode*> (nullptr, children, isWeb), nullptr);
}

namespace
{
struct RecordingPoster final : KeyPoster
{
    bool window = true;
    std::vector<KeyMessage> posted;
    bool hasHostWindow() const override { return window; }
    // Key 111 gives 0x16f, of which the message may carry just 0x6f; an unmasked ninth bit would
    // land on bit 24, the extended-key flag.
    int scanCodeFor (int vk) const override { return vk == 65 ? 0x1e : (vk + 0x100); } // high bits must be masked
    void post (const KeyMessage& m) override { posted.push_back (m); }
};

// A value of the page's argument list, converted as the framework converts its values.
struct Arg
{
    std::string text;
    int number = 0;
    bool flag = false;
    // The result owns a copy of the text, so the pointer from toRawUTF8 is valid only while this
    // object lives. A caller must finish the comparison before the temporary goes away.
    struct Utf8 { std::string s; const char* toRawUTF8() const { return s.c_str(); } };
    Utf8 toString() const { return { text }; }
    explicit operator int() const { return number; }
    explicit operator bool() const { return flag; }
};
} // namespace

TEST (WindowsHostKey, KeyMessages)
{
    struct Case { const char* name; bool down; int key; bool repeat; bool posted; unsigned message; std::intptr_t lParam; };
    // lParam holds the repeat count 1 in its low bits, the scan code from bit 16, the extended
    // flag in bit 24, the previous key state in bit 30 and the release mark in bit 31. A first
    // press of A is 0x001E0001, its repeat 0x401E0001 and its release 0xC01E0001. The releases use
    // unsigned arithmetic so that bit 31 is not sign-extended in a 64-bit value. Key codes 1 and
    // 254 are the outermost ones accepted.
    const Case cases[] = {
        { "first press of A", true, 65, false, true, keyDownMessage, (0x1e << 16) | 1 },
        { "auto-repeat of A", true, 65, true, true, keyDownMessage, (0x1e << 16) | 1 | (1 << 30) },
        { "release of A", false, 65, false, true, keyUpMessage, std::intptr_t ((0x1eu << 16) | 1u | (1u << 30) | (1u << 31)) },
        { "keypad / is extended", true, 111, false, true, keyDownMessage, ((111 + 0x100) & 0xff) << 16 | 1 | (1 << 24) },
        { "keypad * is not", true, 106, false, true, keyDownMessage, ((106 + 0x100) & 0xff) << 16 | 1 },
        { "key code 0", true, 0, false, false, 0, 0 },
        { "key code 255", true, 255, false, false, 0, 0 },
        { "key code 1", true, 1, false, true, keyDownMessage, (0x01 << 16) | 1 },
        { "key code 254", false, 254, false, true, keyUpMessage, std::intptr_t (((254u + 0x100u) & 0xffu) << 16 | 1u | (1u << 30) | (1u << 31)) },
    };
    for (const auto& c : cases)
    {
        RecordingPoster poster;
        EXPECT_EQ (sendHostKey (poster, c.down, c.key, c.repeat), c.posted) << c.name;
        // ASSERT rather than EXPECT, because posted[0] is read next and would not exist after a
        // missing message.
        ASSERT_EQ (poster.posted.size(), c.posted ? 1u : 0u) << c.name;
        if (c.posted)
        {
            EXPECT_EQ (poster.posted[0], (KeyMessage { c.message, std::uintptr_t (c.key), c.lParam })) << c.name;
        }
    }
}

TEST (WindowsHostKey, NothingPostedWithoutAHostWindow)
{
    RecordingPoster poster;
    // Key 65 is posted when a window exists, so the refusal can come only from this flag.
    poster.window = false;
    EXPECT_FALSE (sendHostKey (poster, true, 65, false));
    EXPECT_TRUE (poster.posted.empty());
}

TEST (WindowsHostKey, ArgumentParsing)
{
    struct Case { const char* name; std::vector<Arg> args; bool call; bool down; int key; bool repeat; };
    // The order is word, key code, repeat flag, and each Arg fills the member that its position
    // reads. Only the exact word down means a press, so Down with a capital is a release. Fewer
    // than three arguments give no call at all.
    const Case cases[] = {
        { "down", { { "down" }, { "", 65 }, { "", 0, false } }, true, true, 65, false },
        { "up with repeat", { { "up" }, { "", 65 }, { "", 0, true } }, true, false, 65, true },
        { "any other word is a release", { { "Down" }, { "", 65 }, {} }, true, false, 65, false },
        { "empty type is a release", { {}, { "", 32 }, {} }, true, false, 32, false },
        { "two arguments", { { "down" }, { "", 65 } }, false, false, 0, false },
        { "none", {}, false, false, 0, false },
        { "extra arguments are ignored", { { "down" }, { "", 66 }, { "", 0, true }, { "x" } }, true, true, 66, true },
    };
    for (const auto& c : cases)
    {
        const auto call = parseHostKeyArguments (c.args);
        ASSERT_EQ (call.has_value(), c.call) << c.name;
        // Without a call there is nothing to compare, and reading through the empty result would
        // be undefined.
        if (! call)
            continue;
        EXPECT_EQ (call->down, c.down) << c.name;
        EXPECT_EQ (call->keyCode, c.key) << c.name;
        EXPECT_EQ (call->repeat, c.repeat) << c.name;
    }
}

TEST (WindowsHostKey, FallbackMessage)
{
    EXPECT_EQ (webViewFallbackMessage(),
               "Microsoft WebView2 runtime required.\n\nInstall the Microsoft Edge WebView2 Runtime from "
               "developer.microsoft.com, then reopen Halvorin Sorvane.");
}

TEST (WindowsHostKey, SupportFlagIsComputedOnce)
{
    OnceFlag flag;
    int calls = 0;
    // False must be cached just like true. If false meant not yet computed, the second call would
    // run its callable, return true and raise calls to 2.
    EXPECT_FALSE (flag.get ([&] { ++calls; return false; }));
    EXPECT_FALSE (flag.get ([&] { ++calls; return true; })); // a later editor keeps the first answer
    EXPECT_EQ (calls, 1);

    // A second object has its own answer, so the false stored in the first must not show up here.
    OnceFlag other;
    EXPECT_TRUE (other.get ([] { return true; }));
}
