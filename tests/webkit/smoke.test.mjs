// A smoke set of the page in WebKitGTK, the engine of the Linux editor's web
// view, against the page host (the real processor and editor): the reveal, a
// knob drag, a sound change, the on-screen keyboard, the scope drawing and a
// native call's round trip. Driven through Debian's WebKitWebDriver (W3C
// WebDriver) in WebKitGTK's MiniBrowser; it needs a display (scripts/test.sh
// gives it a virtual one).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openHost, until } from '../web/harness.mjs';
import { startDriver, newSession } from './webdriver.mjs';

let host;
let driver;
let session;

before(async () => {
  host = await openHost();
  driver = await startDriver();
  session = await newSession(driver, { width: 1200, height: 440 });
});

after(async () => {
  await session?.close().catch(() => {});
  await driver?.close();
  await host?.close();
});

// A fresh instrument and the page opened anew, revealed.
async function freshPage() {
  await host.fresh();
  await session.goto(host.root);
  await session.waitFor("return document.documentElement.classList.contains('is-revealed');");
}

// The centre of an element in viewport pixels.
const centre = (selector) => session.run(`
  const box = document.querySelector(arguments[0]).getBoundingClientRect();
  return { x: box.left + box.width / 2, y: box.top + box.height / 2, width: box.width, height: box.height };`, selector);

test('the first state reveals the faceplate, without page errors', async () => {
  await session.goto('about:blank');
  await host.fresh();
  await session.goto(host.root);
  const shown = await session.waitFor(`
    if (!document.documentElement.classList.contains('is-revealed')) return null;
    return { reason: window.sorvaneRevealReason, preset: document.getElementById('preset').textContent,
      error: window.sorvaneReadyError || '', curtain: Boolean(document.getElementById('curtain')) };`);
  assert.deepEqual(shown, { reason: 'ready', preset: 'Burnished Skyline', error: '', curtain: false });
});

test('a native call goes to the editor and its reply comes back', async () => {
  await freshPage();
  const reply = await session.runAsync(`
    const { getNativeFunction } = await import('./js/juce/index.js');
    const instrument = getNativeFunction('instrument');
    const set = await instrument('set', 'texture', 64, true);
    const state = await instrument('state');
    return { set: set.texture, state: state.texture, preset: state.preset };`);
  assert.deepEqual(reply, { set: 64, state: 64, preset: 36 });
  assert.equal((await host.state()).texture, 64);
});

test('dragging a knob up sends the gesture and the instrument follows', async () => {
  await freshPage();
  await host.clearLog();
  const { x, y } = await centre('.knob[data-key="motion"] .knob-hit');
  await session.pointer([
    { type: 'pointerMove', x, y }, { type: 'pointerDown' },
    { type: 'pointerMove', x, y: y - 10 }, { type: 'pointerUp' },
  ]);
  await until(async () => (await host.calls('instrument')).some((e) => e.args[0] === 'end'));
  const words = (await host.calls('instrument')).map((e) => e.args).filter((args) => args[0] !== 'state');
  assert.deepEqual(words, [['begin', 'motion'], ['set', 'motion', 57, false], ['end', 'motion']]);
  await until(async () => (await host.state()).motion === 57);
  assert.equal(await session.run("return document.querySelector('.knob[data-key=\"motion\"]').getAttribute('aria-valuenow');"), '57');
});

test('the next-sound button changes the sound on the instrument and on the faceplate', async () => {
  await freshPage();
  const { x, y } = await centre('#next');
  await session.pointer([{ type: 'pointerMove', x, y }, { type: 'pointerDown' }, { type: 'pointerUp' }]);
  const state = await until(async () => {
    const s = await host.state();
    return s.preset !== 36 && s;
  });
  await session.waitFor("return document.getElementById('preset').textContent !== 'Burnished Skyline';");
  const shown = await session.run("return document.getElementById('preset').textContent;");
  assert.ok(shown.length > 0, shown);
  assert.notEqual(state.preset, 36);
});

test('a key of the on-screen keyboard plays and releases its note', async () => {
  await freshPage();
  await host.clearLog();
  const key = await centre('.key[data-note="60"]');
  await session.pointer([{ type: 'pointerMove', x: key.x, y: key.y + key.height * 0.3 }, { type: 'pointerDown' }]);
  await session.waitFor("return document.querySelector('.key[data-note=\"60\"]').getAttribute('aria-pressed') === 'true';");
  await session.pointer([{ type: 'pointerUp' }]);
  await until(async () => (await host.calls('keyboard')).filter((e) => e.args[0] !== 'state').length >= 2);
  const sent = (await host.calls('keyboard')).map((e) => e.args).filter((args) => args[0] !== 'state');
  assert.deepEqual(sent.map((args) => args.slice(0, 2)), [['on', 60], ['off', 60]]);
  await session.waitFor("return document.querySelector('.key[data-note=\"60\"]').getAttribute('aria-pressed') === 'false';");
});

test('a held note draws the scope, lit where its traces run', async () => {
  await freshPage();
  await host.midi(60, 100);
  const live = await session.waitFor(`
    const canvas = document.getElementById('stereo-scope');
    if (!canvas || !(Number(canvas.dataset.peak) > 0) || canvas.dataset.source !== 'native-output') return null;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 300) lit += 1;
    return lit > 200 && { lit, sequence: Number(canvas.dataset.sequence) };`);
  await session.waitFor("return Number(document.getElementById('stereo-scope').dataset.sequence) > arguments[0];", { args: [live.sequence] });
  await host.midi(60, 0);
  await host.controller(120);
  await session.waitFor("return document.getElementById('stereo-scope').dataset.peak === '0';");
});
