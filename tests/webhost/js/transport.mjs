// Drives the page's backend script with the framework's own front-end module
// and a fetch of our own whose replies the test releases one by one.
// Usage: node transport.mjs <backend script> <folder holding index.js>
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [scriptFile, frontEndFolder] = process.argv.slice(2);
const failures = [];
const expect = (condition, what) => { if (!condition) failures.push(what); };
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

globalThis.window = globalThis;
const requests = [];
globalThis.fetch = (url, init) => new Promise((resolve, reject) => {
  requests.push({ url, init, batch: JSON.parse(init.body), resolve, reject });
});
const reply = (request, events) => request.resolve({ ok: true, status: 200, json: async () => events });
const complete = (message, result) => ({ eventId: "__juce__complete", payload: { promiseId: message.payload.resultId, result } });

(0, eval)(fs.readFileSync(scriptFile, "utf8"));
expect(window.__JUCE__.initialisationData.__juce__functions[0] === "f", "initialisation data is in place");
expect(typeof window.__JUCE__.backend.emitEvent === "function", "the event hub is there before any page script");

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

// Three calls in a row: one request goes out, the other two wait for it.
const results = [];
const p1 = f(1).then((r) => results.push(["p1", r]));
const p2 = f("two", 2).then((r) => results.push(["p2", r]));
const p3 = f(3).then((r) => results.push(["p3", r]));
await settle();
expect(requests.length === 1, "one request in flight");
expect(requests[0].url === "/secret/__juce__/backend", "posted to the backend path");
expect(requests[0].init.method === "POST", "sent as POST");
expect(requests[0].init.headers["Content-Type"] === "application/json", "sent as JSON");
expect(JSON.stringify(requests[0].batch.map((m) => m.payload.params)) === "[[1]]", "first request carries the first call");

// Its reply completes the first call; the next request carries both others, in order.
reply(requests[0], [complete(requests[0].batch[0], { value: 1 })]);
await settle(); await settle();
expect(requests.length === 2, "second request sent after the first reply");
expect(JSON.stringify(requests[1].batch.map((m) => m.payload.params)) === '[["two",2],[3]]', "waiting calls batched in order");
expect(JSON.stringify(results) === '[["p1",{"value":1}]]', "first call completed with its result");

// The transport fails: both calls complete with undefined.
requests[1].reject(new TypeError("connection refused"));
await settle(); await settle();
expect(results.length === 3 && results[1][1] === undefined && results[2][1] === undefined, "failed calls complete with undefined");

// A refused request (status 403) fails its call the same way, and the route goes on.
const p4 = f(4).then((r) => results.push(["p4", r]));
await settle();
requests[2].resolve({ ok: false, status: 403, json: async () => [] });
await settle(); await settle();
expect(results.length === 4 && results[3][0] === "p4" && results[3][1] === undefined, "refused call completes with undefined");

// A listener that throws does not keep the other events of a reply from being delivered.
const seen = [];
window.__JUCE__.backend.addEventListener("a", () => { throw new Error("listener failed"); });
window.__JUCE__.backend.addEventListener("b", (payload) => seen.push(payload));
const originalError = console.error;
console.error = () => {};
const p5 = f(5);
await settle();
reply(requests[3], [{ eventId: "a", payload: {} }, { eventId: "b", payload: { n: 7 } }, complete(requests[3].batch[0], 5)]);
expect(await p5 === 5, "completion after a failing listener");
console.error = originalError;
expect(seen.length === 1 && seen[0].n === 7, "later event delivered");

await Promise.all([p1, p2, p3, p4]);
if (failures.length) {
  console.log("FAILED: " + failures.join("; "));
  process.exit(1);
}
console.log("transport ok");
