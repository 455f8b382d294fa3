// Shared set-up of the page tests: a host, Debian's Chromium through
// playwright-core, and a page opened at the host's root with its console
// watched. The host is the page host program (the real processor and
// editor, tools/pagehost) from the release build, or the one named by
// SORVANE_PAGEHOST; SORVANE_PAGE_HOST points the tests at a host already
// running at that root URL, and SORVANE_PAGE_MODEL=1 puts the processor
// model of server.mjs in its place (for debugging the page alone).
import { before, after, afterEach } from 'node:test';
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from './server.mjs';

export const WEB = fileURLToPath(new URL('../../web/', import.meta.url));
export const LIMIT_MS = 120000;
const PAGE_HOST = fileURLToPath(new URL('../../build/release/tools/pagehost/sorvane_pagehost', import.meta.url));

// Starts the page host program in a process group of its own and reads the
// root URL from its first line of output.
// args: more arguments for the program (--test-pages FOLDER).
export async function startPageHost(args = []) {
  const program = process.env.SORVANE_PAGEHOST || PAGE_HOST;
  if (!fs.existsSync(program)) throw new Error(`no page host at ${program}: build the release build first`);
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
  const root = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (data) => {
      text += data;
      const end = text.indexOf('\n');
      if (end >= 0) resolve(text.slice(0, end).trim());
    });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`page host ended (${code})`)));
  });
  child.stdout.resume();
  const close = async () => {
    if (child.exitCode !== null || child.signalCode !== null) return;
    const ended = new Promise((resolve) => child.on('exit', resolve));
    process.kill(-child.pid, 'SIGTERM');
    const timer = setTimeout(() => { try { process.kill(-child.pid, 'SIGKILL'); } catch {} }, 5000);
    await ended;
    clearTimeout(timer);
  };
  return { root, close };
}

// The test-only routes every host offers under its root URL.
class Host {
  constructor(root, close = async () => {}) {
    this.root = root;
    this.close = close;
  }

  async open({ native = true, model = false } = {}) {
    if (native && !model && process.env.SORVANE_PAGE_HOST) {
      this.root = process.env.SORVANE_PAGE_HOST.replace(/\/?$/, '/');
      return;
    }
    const server = native && !model && process.env.SORVANE_PAGE_MODEL !== '1' ? await startPageHost() : await startServer({ native });
    this.root = server.root;
    this.close = () => server.close();
  }

  async route(name, body) {
    const response = await fetch(`${this.root}test/${name}`, body === undefined ? {} : {
      method: 'POST', headers: { 'Content-Type': 'application/json', Origin: new URL(this.root).origin },
      body: JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`host route ${name}: ${response.status}`);
    return response.json();
  }

  fresh() { return this.route('fresh', {}); }
  // Pages opened from now on (until the next fresh start) are served as a
  // Windows editor serves them: with "hostKey" and the host-key flag.
  hostKeys(enabled) { return this.route('host-keys', { enabled }); }
  log() { return this.route('log'); }
  clearLog() { return this.route('log/clear', {}); }
  hold(name, word) { return this.route('hold', { name, word }); }
  held() { return this.route('held'); }
  release() { return this.route('release', {}); }
  midi(note, velocity, channel = 1) { return this.route('midi', { channel, note, velocity }); }
  controller(number, channel = 1) { return this.route('midi', { channel, controller: number }); }
  program(program) { return this.route('program', { program }); }
  audio(running) { return this.route('audio', { running }); }
  state() { return this.route('state'); }
  editor() { return this.route('editor'); }
  async presetFolder() { return (await this.route('config')).presetFolder; }
  // Answers for the next native file dialogs, in order: a file path, or
  // null to cancel.
  dialogAnswers(answers) { return this.route('dialog-answers', { answers }); }

  // Native calls of the log, optionally only one function's, as
  // [word, ...arguments] with their arrival times.
  async calls(name) {
    const log = await this.log();
    return log.filter((entry) => !name || entry.name === name);
  }
}

export async function openHost() {
  const host = new Host();
  await host.open();
  return host;
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // The machine has no network beyond loopback: keep Chromium's own
    // background traffic from trying.
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Page files written by other parts of the project that may not be there
// yet; a request for one of them that fails is not a fault of the page.
const PENDING = ['animation-directions.js', 'visualizer-preview.js', 'waveform-catalog.js', 'waveform-live.js',
  'macro-scope-renderer.js', 'sorvane-scope.js', 'waveform-preview.js', 'advanced-controls.js',
  'advanced-mapping.js', 'advanced.js', 'heritage-knob.js', 'heritage-knob.css', 'manifest.json',
  'body-filmstrip.png', 'fixed-light.png', 'fixed-shadow.png', 'halvorin-logotype.png', '01-monument.svg',
  'key-ivory.png', 'knob.png', 'switch-off.png', 'switch-on.png', 'walnut.png']
  .filter((name) => !fs.existsSync(path.join(WEB, name)));

const openContexts = new Set();

// Closes every page a test opened, also when the test failed half-way, so
// that no page of an earlier test keeps polling the host.
export async function closePages() {
  await Promise.all([...openContexts].map((context) => context.close().catch(() => {})));
  openContexts.clear();
}

// clock: the page runs on a fake clock, installed before it loads: true lets
// it run until the test pauses it, 'paused' holds it still from the start
// (then the test steps it and waits for the reveal itself).
export async function openPage(browser, root, { width = 1200, height = 440, init, reveal = true, touch = false, clock = false } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch });
  // Generous limits for every wait and action: they only keep a broken test
  // from hanging, and a busy two-core machine can be slow.
  context.setDefaultTimeout(LIMIT_MS);
  openContexts.add(context);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    const url = message.location().url || '';
    if (/Failed to load resource/.test(message.text()) && PENDING.includes(path.posix.basename(new URL(url || 'http://x/').pathname))) return;
    errors.push(`${message.text()} ${url}`);
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('requestfailed', (request) => {
    if (!PENDING.includes(path.posix.basename(new URL(request.url()).pathname))) errors.push(`request failed ${request.url()}`);
  });
  if (init) await page.addInitScript(init);
  if (clock) {
    const start = new Date('2026-01-01T00:00:00Z');
    await page.clock.install({ time: start });
    // The blank page runs on the fake clock already: the pause lies well
    // ahead of the install, however slow the machine.
    if (clock === 'paused') await page.clock.pauseAt(new Date(start.getTime() + 3600e3));
  }
  await page.goto(root);
  if (reveal) await page.waitForFunction(() => document.documentElement.classList.contains('is-revealed'));
  return { page, context, errors };
}

// One host and one browser for a test file, each test's pages closed after
// it. With native false the host is a plain static server of the page; with
// model true it is always our model server, whatever the environment names.
export function pageSuite({ native = true, model = false } = {}) {
  const host = new Host();
  let chromiumBrowser;
  const browser = { newContext: (options) => chromiumBrowser.newContext(options) };
  before(async () => {
    await host.open({ native, model });
    chromiumBrowser = await launchBrowser();
  });
  afterEach(closePages);
  after(async () => {
    await chromiumBrowser?.close();
    await host.close();
  });
  return { host, browser };
}

// Hides or shows the document as the page's own visibility logic sees it.
export function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Resolves once every instrument reply the page has queued so far has been
// applied: the instrument route is serial, so a command queued now settles
// after all before it. A poll answered just before a command's own reply can
// show an older value for a moment; after this it cannot.
export function settled(page) {
  return page.evaluate(() => window.instrumentCommand('state'));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until a condition on the host holds, polling briefly. The limit is
// generous: it only keeps a broken test from hanging.
export async function until(check, { timeout = 90000, interval = 20 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error('condition not met in time');
    await sleep(interval);
  }
}

// Counts the page's native calls in flight at the framework's message
// protocol (a call goes out as "__juce__invoke" and ends with its
// "__juce__complete"), whatever carries the messages.
export function watchCalls(page) {
  return page.evaluate(() => {
    if (window.callsInFlight) return;
    const backend = window.__JUCE__.backend;
    const pending = new Set();
    const emit = backend.emitEvent.bind(backend);
    backend.emitEvent = (eventId, payload) => {
      if (eventId === '__juce__invoke' && payload) pending.add(payload.resultId);
      return emit(eventId, payload);
    };
    backend.addEventListener('__juce__complete', (payload) => pending.delete(payload && payload.promiseId));
    window.callsInFlight = () => pending.size;
  });
}

// Waits until every native call the page has started is answered.
export function callsSettled(page) {
  return until(() => page.evaluate(() => window.callsInFlight() === 0));
}

// Pauses a page opened with { clock: true }, then runs its clock forward by
// ms in steps, letting every native call a step starts be answered before
// the next step: the page sees each reply at the fake time it asked, however
// slow the machine. Call watchCalls first.
export async function pauseClock(page) {
  // The page's clock runs on meanwhile: a pause that a slow machine has
  // already passed is tried again further ahead.
  for (let ahead = 1000; ; ahead *= 4) {
    const now = await page.evaluate(() => Date.now());
    try {
      await page.clock.pauseAt(now + ahead);
      break;
    } catch (error) {
      if (!/past/.test(String(error)) || ahead > 60000) throw error;
    }
  }
  await callsSettled(page);
}

export async function advance(page, ms, step = 4) {
  for (let done = 0; done < ms; done += step) {
    await page.clock.runFor(Math.min(step, ms - done));
    await callsSettled(page);
  }
}

// Waits, in real time, for everything the reveal curtain waits for except
// the first state: the knob images, the fonts, the page's images and the
// textures it preloads. With the page clock held, the curtain's cap cannot
// come first however slowly the machine serves them.
export function assetsLoaded(page) {
  return page.evaluate(() => {
    const settle = (promise) => Promise.resolve(promise).catch(() => undefined);
    const textures = ['key-ivory', 'walnut', 'switch-off', 'switch-on', 'knob'].map((name) => new Promise((resolve) => {
      const image = new Image();
      image.onload = resolve;
      image.onerror = resolve;
      image.src = `assets/hardware/${name}.png`;
    }));
    return Promise.all([settle(window.HeritageKnob && window.HeritageKnob.ready), settle(document.fonts.ready),
      ...Array.from(document.images, (image) => settle(image.decode())), ...textures]).then(() => true);
  });
}

export const revealed = (page) => page.evaluate(() => document.documentElement.classList.contains('is-revealed'));

// Steps a held page clock a display frame at a time until the page is
// revealed (at most `frames` frames).
export async function revealOnHeldClock(page, frames = 60) {
  for (let frame = 0; frame < frames && !(await revealed(page)); frame += 1) await page.clock.runFor(16);
}
