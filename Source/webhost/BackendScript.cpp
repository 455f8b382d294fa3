/*
 * Builds the text that gives an HTML page its link to the native side. backendScript joins pieces
 * of JavaScript with the initialisation data, the channel path and the batch limit, passing both
 * strings through scriptSafeJson, and injectAfterHead can then put the result into a page. Inside
 * the script, postMessage queues events, a microtask runs flush, and flush opens the socket or
 * sends batches, while arriving events go through deliver to dispatch. The C++ functions keep no
 * state; the queue, socket and listeners live in the script's closure.
 */
#include "webhost/BackendScript.h"

#include <cctype>

namespace webhost {

std::string scriptSafeJson(const std::string& json)
{
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '<') {
            out += "\\u003c";
        } else if (c == '\xe2' && i + 2 < json.size() && json[i + 1] == '\x80'
                   && (json[i + 2] == '\xa8' || json[i + 2] == '\xa9')) {
            out += json[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
            // Skips two of the three bytes; the loop's own step takes the last.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// maxBatch must be 1 or more: flush removes that many events in each turn, so with 0 its loop
// would never empty the queue. initialisationDataJson is spliced in as an expression, not as a
// string, so an empty text would break the whole script.
std::string backendScript(const std::string& initialisationDataJson, const std::string& channelPath, int maxBatch)
{
    // channelPath holds only characters of a URL path; it is still written as
    // a JSON string so that nothing in it can end the script.
    std::string quotedPath = "\"";
    for (char c : channelPath) {
        if (c == '"' || c == '\\')
            quotedPath += '\\';
        quotedPath += c;
    }
    quotedPath += '"';

    // With maxBatch 2, five waiting events leave as messages of 2, 2 and 1. While the socket is
    // still connecting, flush leaves the queue alone and onopen calls it again. Each channel keeps
    // its own set of unanswered calls, so a late close of an old channel does not complete calls
    // of a newer one. deliver may name dispatch before its definition because it runs only after
    // the script has been evaluated.
    return R"JS((() => {
  "use strict";
  const channelPath = )JS" + scriptSafeJson(quotedPath) + R"JS(;
  const maxBatch = )JS" + std::to_string(maxBatch) + R"JS(;
  const waiting = [];
  let flushQueued = false;
  let socket = null;
  let outstanding = new Set();

  // Events of the native side arrive parsed already; they go to the
  // listeners as they are, without another round through JSON text.
  const deliver = (eventId, payload) => {
    try {
      dispatch(eventId, payload === undefined ? null : payload);
    } catch (error) {
      console.error("Native event:", error);
    }
  };

  const abandon = (resultIds) => {
    for (const id of resultIds)
      deliver("__juce__complete", { promiseId: id });
  };

  const invokeId = (message) =>
    message && message.eventId === "__juce__invoke" && message.payload ? message.payload.resultId : undefined;

  // A channel that closes takes its unanswered calls with it: they complete
  // with undefined, so no promise of the page is left waiting. The next
  // event opens a new channel.
  const open = () => {
    const url = new URL(channelPath, location.href);
    url.protocol = url.protocol === "https:" ? "wss:" : "ws:";
    const channel = new WebSocket(url.href);
    const mine = new Set();
    channel.onopen = () => flush();
    channel.onmessage = (message) => {
      let events;
      try {
        events = JSON.parse(message.data);
      } catch (error) {
        events = null;
      }
      if (!Array.isArray(events))
        return;
      for (const event of events) {
        if (!event || typeof event.eventId !== "string")
          continue;
        if (event.eventId === "__juce__complete" && event.payload)
          mine.delete(event.payload.promiseId);
        deliver(event.eventId, event.payload);
      }
    };
    channel.onclose = () => {
      if (socket === channel)
        socket = null;
      const unanswered = [...mine];
      mine.clear();
      if (socket === null && waiting.length > 0) {
        // Never opened: what waited for it fails too.
        for (const message of waiting.splice(0, waiting.length)) {
          const id = invokeId(message);
          if (id !== undefined)
            unanswered.push(id);
        }
      }
      abandon(unanswered);
    };
    socket = channel;
    outstanding = mine;
  };

  // Everything posted in one task goes out together, in order, in messages
  // of at most maxBatch events.
  const flush = () => {
    flushQueued = false;
    if (waiting.length === 0)
      return;
    if (socket === null)
      open();
    if (socket.readyState !== WebSocket.OPEN)
      return;
    while (waiting.length > 0) {
      const batch = waiting.splice(0, maxBatch);
      for (const message of batch) {
        const id = invokeId(message);
        if (id !== undefined)
          outstanding.add(id);
      }
      socket.send(JSON.stringify(batch));
    }
  };

  // The framework's event hub: listeners by event id, events to the native
  // side through postMessage, events from it through emitByBackend.
  const listeners = new Map();
  let nextListener = 0;
  const backend = {
    addEventListener(eventId, fn) {
      if (!listeners.has(eventId))
        listeners.set(eventId, new Map());
      const id = nextListener++;
      listeners.get(eventId).set(id, fn);
      return [eventId, id];
    },
    removeEventListener([eventId, id]) {
      listeners.get(eventId)?.delete(id);
    },
    emitEvent(eventId, object) {
      window.__JUCE__.postMessage(JSON.stringify({ eventId, payload: object }));
    },
    emitByBackend(eventId, object) {
      if (listeners.has(eventId))
        dispatch(eventId, JSON.parse(object));
    }
  };
  const dispatch = (eventId, payload) => {
    const list = listeners.get(eventId);
    if (!list)
      return;
    for (const fn of [...list.values()])
      fn(payload);
  };

  window.__JUCE__ = {
    initialisationData: )JS" + scriptSafeJson(initialisationDataJson) + R"JS(,
    backend,
    postMessage(message) {
      let parsed;
      try {
        parsed = JSON.parse(message);
      } catch (error) {
        return;
      }
      waiting.push(parsed);
      if (!flushQueued) {
        flushQueued = true;
        queueMicrotask(flush);
      }
    }
  };
})();
)JS";
}

std::string injectAfterHead(const std::string& html, const std::string& script)
{
    const std::string element = "<script>" + script + "</script>";

    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        // Fewer than four characters follow this "<", and later ones have fewer still, so the
        // search can end.
        if (at + 5 > html.size())
            break;
        bool isHead = true;
        static constexpr char name[] = "head";
        for (std::size_t k = 0; k < 4; ++k)
            if (std::tolower(static_cast<unsigned char>(html[at + 1 + k])) != name[k])
                isHead = false;
        if (!isHead)
            continue;
        // The character after the name decides whether the name is complete; at the end of the
        // text the '\0' matches none of the accepted ones.
        const char next = at + 5 < html.size() ? html[at + 5] : '\0';
        if (next != '>' && next != ' ' && next != '\t' && next != '\n' && next != '\r' && next != '/')
            continue; // <header> and the like
        const auto close = html.find('>', at);
        if (close == std::string::npos)
            break;
        // For "<head><title>" the tag starts at 0 and closes at 5, so the first six characters
        // stay in front of the script.
        return html.substr(0, close + 1) + element + html.substr(close + 1);
    }
    // Also reached when a head tag is never closed.
    return element + html;
}

} // namespace webhost
