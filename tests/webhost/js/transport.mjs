// Drives the page's backend script with the framework's own front-end module
// and a WebSocket of our own whose openings, messages and closes the test
// makes happen one by one.
// Usage: node transport.mjs <backend script (maxBatch 3)> <folder holding index.js>
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [scriptFile, frontEndFolder] = process.argv.slice(2);
const failures = [];
const expect = (condition, what) => { if (!condition) failures.push(what); };
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

globalThis.window = globalThis;
globalThis.location = { href: "http://127.0.0.1:5000/secret/index.html" };
const sockets = [];
class FakeSocket {
  static CONNECTING = 0;
  static OPEN = 1;
  static CLOSED = 3;
  constructor(url) {
    this.url = url;
    this.readyState = FakeSocket.CONNECTING;
    this.sent = [];
    sockets.push(this);
  }
  send(text) { this.sent.push(JSON.parse(text)); }
  open() { this.readyState = FakeSocket.OPEN; this.onopen?.({}); }
  receive(events) { this.onmessage?.({ data: JSON.stringify(events) }); }
  close() { this.readyState = FakeSocket.CLOSED; this.onclose?.({ code: 1006 }); }
}
globalThis.WebSocket = FakeSocket;
const complete = (message, result) => ({ eventId: "__juce__complete", payload: { promiseId: message.payload.resultId, result } });
const params = (batch) => JSON.stringify(batch.map((m) => m.payload.params));

(0, eval)(fs.readFileSync(scriptFile, "utf8"));
expect(window.__JUCE__.initialisationData.__juce__functions[0] === "f", "initialisation data is in place");
expect(typeof window.__JUCE__.backend.emitEvent === "function", "the event hub is there before any page script");
expect(sockets.length === 0, "no channel before the first event");

// Listeners come and go by the handle addEventListener gave.
{
  const got = [];
  const handle = window.__JUCE__.backend.addEventListener("x", (p) => got.push(p.n));
  window.__JUCE__.backend.emitByBackend("x", JSON.stringify({ n: 1 }));
  window.__JUCE__.backend.removeEventListener(handle);
  window.__JUCE__.backend.emitByBackend("x", JSON.stringify({ n: 2 }));
  expect(JSON.stringify(got) === "[1]", "a removed listener hears nothing more");
}

const { getNativeFunction } = await import(pathToFileURL(path.join(frontEndFolder, "index.js")).href);
const f = getNativeFunction("f");

// Calls of one task open one channel and wait for it; once it is open they
// go out together, in order.
const results = [];
const p1 = f(1).then((r) => results.push(["p1", r]));
const p2 = f("two", 2).then((r) => results.push(["p2", r]));
await settle();
expect(sockets.length === 1, "one channel opened");
expect(sockets[0].url === "ws://127.0.0.1:5000/secret/__juce__/channel", "the channel of the page's own server");
expect(sockets[0].sent.length === 0, "nothing sent before the channel is open");
const p3 = f(3).then((r) => results.push(["p3", r]));
sockets[0].open();
await settle();
expect(sockets[0].sent.length === 1 && params(sockets[0].sent[0]) === '[[1],["two",2],[3]]', "waiting calls sent together in order");

// Later calls go out at once, without waiting for earlier answers; a task's
// calls are split into messages of at most maxBatch.
const more = [4, 5, 6, 7, 8, 9, 10].map((n) => f(n).then((r) => results.push([`p${n}`, r])));
await settle();
expect(sockets[0].sent.length === 4, "a burst split into messages");
expect(params(sockets[0].sent[1]) === "[[4],[5],[6]]" && params(sockets[0].sent[3]) === "[[10]]", "split in order");

// Completions resolve their own calls, in whatever order they come; other
// events reach their listeners, and a listener that throws keeps no later
// event from being delivered.
const seen = [];
window.__JUCE__.backend.addEventListener("a", () => { throw new Error("listener failed"); });
window.__JUCE__.backend.addEventListener("b", (payload) => seen.push(payload));
const originalError = console.error;
console.error = () => {};
const first = sockets[0].sent[0];
sockets[0].receive([complete(first[2], "three"), { eventId: "a", payload: {} }, { eventId: "b", payload: { n: 7 } }, complete(first[0], { value: 1 })]);
console.error = originalError;
await settle();
expect(JSON.stringify(results) === '[["p3","three"],["p1",{"value":1}]]', "completions resolve their calls");
expect(seen.length === 1 && seen[0].n === 7, "later event delivered");

// The channel closes: every call it carried without an answer completes
// with undefined; the next call opens a new channel.
sockets[0].close();
await Promise.all([p2, ...more]);
expect(results.length === 10 && results.slice(2).every(([, r]) => r === undefined), "unanswered calls complete with undefined");
const p11 = f(11);
await settle();
expect(sockets.length === 2, "a new channel for the next call");
sockets[1].open();
await settle();
sockets[1].receive([complete(sockets[1].sent[0][0], 11)]);
expect(await p11 === 11, "the new channel answers");

// A channel that never opens fails the calls that waited for it.
sockets[1].close();
const p12 = f(12);
await settle();
sockets[2].close();
expect(await p12 === undefined, "calls waiting for a channel that failed complete with undefined");

await Promise.all([p1, p3]);
if (failures.length) {
  console.log("FAILED: " + failures.join("; "));
  process.exit(1);
}
console.log("transport ok");
