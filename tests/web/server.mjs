// A model host for the page: the page tests run against the page host
// (the real processor and editor, see harness.mjs); this one stands in for
// it with SORVANE_PAGE_MODEL=1, to look at the page alone. It serves web/ by
// base name under a random path token, the way the editor's file server
// does, injects the
// framework's backend object right after <head>, and answers the native
// functions from the processor model. Test-only routes under the same token
// let a test inspect the native-call log, withhold replies, inject MIDI,
// change the host program, pause the audio blocks and start afresh, and
// serve the page as a Windows editor does, with its "hostKey" function and
// the flag that switches the page's host-key block on.
//
// Run alone (node tests/web/server.mjs) it prints its root URL, so the tests
// can also be pointed at it, or at any host with the same routes, through
// SORVANE_PAGE_HOST.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import crypto from 'node:crypto';
import { fileURLToPath } from 'node:url';
import { Processor } from './model.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
const WEB = path.join(ROOT, 'web');
const FRAMEWORK = path.join(ROOT, 'node_modules', 'juce-framework-frontend-mirror');
const FUNCTIONS = ['textEntry', 'keyboard', 'waveform', 'presetLibrary', 'instrument'];
const BLOCK_MS = 5;

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

function pageFiles() {
  const files = new Map();
  const walk = (folder) => {
    for (const item of fs.readdirSync(folder, { withFileTypes: true })) {
      const full = path.join(folder, item.name);
      if (item.isDirectory()) walk(full);
      else if (!files.has(item.name)) files.set(item.name, full);
    }
  };
  walk(WEB);
  for (const name of ['index.js', 'check_native_interop.js']) files.set(name, path.join(FRAMEWORK, name));
  return files;
}

// The backend object the framework module expects, with a transport that
// keeps call order: one request in flight, the calls queued meanwhile sent
// together next. A failed transport completes its calls with undefined so
// that no page promise hangs.
const backendScript = (hostKeys) => `<script>
(() => {
  const queue = [];
  let sending = false;
  const listeners = new Map();
  const backend = {
    addEventListener(id, fn) {
      if (!listeners.has(id)) listeners.set(id, new Set());
      listeners.get(id).add(fn);
      return [id, fn];
    },
    removeEventListener([id, fn]) { listeners.get(id)?.delete(fn); },
    emitEvent(id, payload) { window.__JUCE__.postMessage(JSON.stringify({ eventId: id, payload })); },
    emitByBackend(id, json) { listeners.get(id)?.forEach((fn) => fn(JSON.parse(json))); },
  };
  const complete = (promiseId, result) => backend.emitByBackend('__juce__complete', JSON.stringify({ promiseId, result }));
  async function flush() {
    if (sending || !queue.length) return;
    sending = true;
    const batch = queue.splice(0);
    let replies = null;
    try {
      const response = await fetch('native', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(batch) });
      if (response.ok) replies = await response.json();
    } catch {}
    batch.forEach((call, i) => complete(call.resultId, replies ? replies[i] : undefined));
    sending = false;
    flush();
  }
  window.__JUCE__ = {
    initialisationData: { __juce__platform: ['linux'], __juce__functions: ${JSON.stringify(hostKeys ? [...FUNCTIONS, 'hostKey'] : FUNCTIONS)},
      __juce__registeredGlobalEventIds: [], __juce__sliders: [], __juce__toggles: [], __juce__comboBoxes: []${hostKeys ? ', sorvaneHostKeys: [true]' : ''} },
    postMessage(message) {
      const { eventId, payload } = JSON.parse(message);
      if (eventId !== '__juce__invoke') return;
      queue.push(payload);
      flush();
    },
    backend,
  };
})();
</script>`;

export async function startServer({ native = true, port = 0 } = {}) {
  const files = pageFiles();
  const token = native ? crypto.randomBytes(16).toString('hex') : '';
  const prefix = token ? `/${token}/` : '/';
  const started = performance.now();
  let configFolder;
  let processor;
  let log = [];
  let holds = [];
  let held = [];
  let audio = null;
  let hostKeys = false;

  function fresh() {
    if (configFolder) fs.rmSync(configFolder, { recursive: true, force: true });
    configFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'sorvane-page-'));
    processor = new Processor({ presetFolder: path.join(configFolder, 'Halvorin', 'Sorvane', 'Presets') });
    log = [];
    holds = [];
    held.forEach((release) => release());
    held = [];
    hostKeys = false;
    setAudio(true);
  }

  function setAudio(running) {
    clearInterval(audio);
    audio = running ? setInterval(() => processor.processBlock(), BLOCK_MS) : null;
  }

  const now = () => Math.round((performance.now() - started) * 10) / 10;

  async function answer(batch) {
    let hold = false;
    const replies = batch.map(({ name, params }) => {
      const args = Array.isArray(params) ? params : [];
      log.push({ at: now(), name, args });
      const index = holds.findIndex((h) => h.name === name && (h.word === undefined || h.word === args[0]));
      if (index >= 0) {
        holds.splice(index, 1);
        hold = true;
      }
      return processor.native(name, args);
    });
    // A withheld call is answered with what was true when it arrived.
    if (hold) await new Promise((resolve) => held.push(resolve));
    return replies;
  }

  const body = (request) => new Promise((resolve, reject) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      try {
        resolve(chunks.length ? JSON.parse(Buffer.concat(chunks).toString('utf8')) : {});
      } catch (error) {
        reject(error);
      }
    });
  });

  const TEST_ROUTES = {
    'test/log': () => log,
    'test/log/clear': () => { log = []; },
    'test/hold': ({ name, word }) => { holds.push({ name, word }); },
    'test/held': () => ({ count: held.length }),
    'test/release': () => { held.splice(0).forEach((release) => release()); },
    'test/midi': ({ channel = 1, note, velocity = 0, controller }) => { processor.midi.push({ channel, note, velocity, controller }); },
    'test/program': ({ program }) => { processor.setCurrentProgram(program); },
    'test/audio': ({ running }) => { setAudio(Boolean(running)); },
    'test/state': () => processor.snapshot(),
    'test/editor': () => ({ dialogs: processor.dialogs, size: processor.size, textEntry: processor.textEntry, gestures: [...processor.gestures] }),
    'test/config': () => ({ presetFolder: processor.presetFolder }),
    'test/fresh': () => { fresh(); },
    'test/host-keys': ({ enabled }) => { hostKeys = Boolean(enabled); },
  };

  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const send = (status, type, data) => {
      response.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
      response.end(data);
    };
    if (!url.pathname.startsWith(prefix)) {
      send(404, 'text/plain', 'not found');
      return;
    }
    const rest = decodeURIComponent(url.pathname.slice(prefix.length));
    try {
      if (native && request.method === 'POST' && rest === 'native') {
        send(200, 'application/json', JSON.stringify(await answer(await body(request))));
        return;
      }
      if (native && TEST_ROUTES[rest]) {
        const result = TEST_ROUTES[rest](request.method === 'POST' ? await body(request) : {});
        send(200, 'application/json', JSON.stringify(result === undefined ? {} : result));
        return;
      }
      const name = rest === '' ? 'index.html' : path.posix.basename(rest);
      const file = files.get(name);
      if (request.method !== 'GET' || !file || !fs.existsSync(file)) {
        send(404, 'text/plain', 'not found');
        return;
      }
      let data = fs.readFileSync(file);
      if (native && name === 'index.html') data = data.toString('utf8').replace('<head>', `<head>\n${backendScript(hostKeys)}`);
      send(200, TYPES[path.extname(name)] || 'application/octet-stream', data);
    } catch (error) {
      send(500, 'text/plain', String(error));
    }
  });

  if (native) fresh();
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const root = `http://127.0.0.1:${server.address().port}${prefix}`;
  return {
    root,
    async close() {
      setAudio(false);
      held.forEach((release) => release());
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
      if (configFolder) fs.rmSync(configFolder, { recursive: true, force: true });
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const plain = process.argv.includes('--static');
  const port = Number(process.argv[process.argv.indexOf('--port') + 1]) || 0;
  const host = await startServer({ native: !plain, port });
  console.log(host.root);
}
