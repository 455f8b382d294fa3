/*
 * Builds the JavaScript that gives a page its window.__JUCE__ object, and puts that script into
 * the page's HTML. Messages the page posts wait in a queue, go out as a JSON array in a POST to
 * backendPath, and the events in the reply are handed to the page's listeners. backendScript
 * passes both of its inserted values through scriptSafeJson. injectAfterHead adds the script text
 * as it stands, so that text must not contain a closing script tag.
 */
#include "BackendScript.h"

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
            // E2 80 A8 is U+2028 and E2 80 A9 is U+2029, line terminators that JavaScript before
            // ES2019 does not accept raw in a string literal.
            out += json[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// initialisationDataJson must be one complete JSON value: it is placed as a JavaScript expression,
// and an empty string would make the whole script a syntax error.
std::string backendScript(const std::string& initialisationDataJson, const std::string& backendPath)
{
    // backendPath holds only characters of a URL path; it is still written as
    // a JSON string so that nothing in it can end the script.
    std::string quotedPath = "\"";
    for (char c : backendPath) {
        if (c == '"' || c == '\\')
            quotedPath += '\\';
        quotedPath += c;
    }
    quotedPath += '"';

    // The sending flag keeps one POST in flight, so batches leave in the order posted; later
    // messages wait for the next batch. When a batch fails, each __juce__invoke in it gets a
    // __juce__complete that carries only its promiseId.
    return R"JS((() => {
  "use strict";
  const endpoint = )JS" + scriptSafeJson(quotedPath) + R"JS(;
  const waiting = [];
  let sending = false;

  const deliver = (eventId, payload) => {
    try {
      backend.emitByBackend(eventId, JSON.stringify(payload === undefined ? null : payload));
    } catch (error) {
      console.error("Native event:", error);
    }
  };

  const abandon = (batch) => {
    for (const message of batch)
      if (message && message.eventId === "__juce__invoke" && message.payload)
        deliver("__juce__complete", { promiseId: message.payload.resultId });
  };

  const send = () => {
    if (sending || waiting.length === 0)
      return;
    sending = true;
    const batch = waiting.splice(0, waiting.length);
    fetch(endpoint, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify(batch),
      cache: "no-store",
      credentials: "omit"
    })
      .then((response) => {
        if (!response.ok)
          throw new Error("status " + response.status);
        return response.json();
      })
      .then((events) => {
        if (!Array.isArray(events))
          throw new Error("malformed reply");
        for (const event of events)
          if (event && typeof event.eventId === "string")
            deliver(event.eventId, event.payload);
      })
      .catch(() => abandon(batch))
      .finally(() => {
        sending = false;
        send();
      });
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
      const list = listeners.get(eventId);
      if (!list)
        return;
      const payload = JSON.parse(object);
      for (const fn of [...list.values()])
        fn(payload);
    }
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
      send();
    }
  };
})();
)JS";
}

std::string injectAfterHead(const std::string& html, const std::string& script)
{
    const std::string element = "<script>" + script + "</script>";

    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        // Fewer than four characters follow this '<', and a later one would have fewer still.
        if (at + 5 > html.size())
            break;
        bool isHead = true;
        static constexpr char name[] = "head";
        for (std::size_t k = 0; k < 4; ++k)
            if (std::tolower(static_cast<unsigned char>(html[at + 1 + k])) != name[k])
                isHead = false;
        if (!isHead)
            continue;
        // A tag name cut off by the end of the text yields a zero, which fails the test below.
        const char next = at + 5 < html.size() ? html[at + 5] : '\0';
        if (next != '>' && next != ' ' && next != '\t' && next != '\n' && next != '\r' && next != '/')
            continue; // <header> and the like
        const auto close = html.find('>', at);
        if (close == std::string::npos)
            break;
        // Right after the opening tag, the inline script runs before the scripts that follow in
        // the page, so they find window.__JUCE__ in place.
        return html.substr(0, close + 1) + element + html.substr(close + 1);
    }
    // Without a complete head tag the element goes in front of the whole text.
    return element + html;
}

} // namespace webhost
