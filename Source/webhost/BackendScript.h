#pragma once

#include <string>

namespace webhost {

// The script that gives the page the framework's `window.__JUCE__` object
// before any script of the page runs: the initialisation data, the event hub
// (`backend`) that the framework's front-end module uses, and a
// `postMessage` that carries the page's events to the native side over one
// WebSocket to the loopback server, opened at the first event. Events posted
// in one task go out together, in the order they were posted, in messages of
// at most maxBatch events, so native calls keep the order the page made them
// in. The events the native side sends (call completions among them) arrive
// on the same channel. When the channel closes or cannot be opened, every
// call it carried that has no answer yet completes with undefined, so no
// promise of the page is left waiting; the next event opens a new channel.
//
// initialisationDataJson is a JSON object; channelPath is the absolute path
// of the channel.
std::string backendScript(const std::string& initialisationDataJson, const std::string& channelPath, int maxBatch);

// The page with a <script> element holding `script` placed right after its
// opening <head> tag (matched without regard to letter case, attributes
// allowed), or at the very start when the page has no <head> tag.
std::string injectAfterHead(const std::string& html, const std::string& script);

// JSON text made safe to stand inside a <script> element: every "<" becomes
// the escape "\u003c", and the line separators U+2028 and U+2029 are escaped.
// Outside strings JSON holds none of them, so the meaning is unchanged.
std::string scriptSafeJson(const std::string& json);

} // namespace webhost
