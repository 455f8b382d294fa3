// The on-screen keyboard: velocity from the press depth, slides, several
// fingers on one key, keys held from MIDI and their attack flashes, and the
// release when the page loses focus or the native side clears its tracking.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage, setHidden, until, watchCalls, pauseClock, advance } from './harness.mjs';

const { host, browser } = pageSuite();

const key = (note) => `.key[data-note="${note}"]`;
const pressed = (page, note) => page.getAttribute(key(note), 'aria-pressed');
// Keyboard commands other than polls, as [word, note, velocity].
const sent = async () => (await host.calls('keyboard')).map((e) => e.args).filter((args) => args[0] !== 'state');

// A point on a white key clear of its black neighbours, at a depth 0..1.
async function whitePoint(page, note, depth) {
  const box = await page.locator(key(note)).boundingBox();
  return { x: box.x + box.width * 0.5, y: box.y + box.height * depth };
}

test('the keys are laid out from C3 to C6 with names, and none is focusable', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const keys = await page.$$eval('.key', (items) => items.map((k) => [Number(k.dataset.note), k.classList.contains('black-key'), k.getAttribute('aria-label'), k.tabIndex]));
  assert.equal(keys.length, 37);
  assert.deepEqual(keys[0], [48, false, 'C3', -1]);
  assert.deepEqual(keys[1], [49, true, 'C♯3', -1]);
  assert.deepEqual(keys[12], [60, false, 'C4', -1]);
  assert.deepEqual(keys[36], [84, false, 'C6', -1]);
  assert.equal(keys.filter((k) => !k[1]).length, 22);
  const last = await page.locator(key(84)).boundingBox();
  const board = await page.locator('#keyboard').boundingBox();
  assert.ok(Math.abs(last.x + last.width - (board.x + board.width)) < 1, 'the 22 white keys fill the width');
});

const depths = [
  { depth: 0, velocity: 0.45 },
  { depth: 0.5, velocity: 0.7 },
  { depth: 0.999, velocity: 0.95 },
];
test('the press depth sets the velocity: 0.45 at the top edge, 0.95 at the bottom', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root);
  for (const { depth, velocity } of depths) {
    // Measure the key at rest: a released key grows back over 35 ms.
    await page.waitForSelector(`${key(60)}:not(.is-pressed)`);
    await page.waitForFunction((selector) => document.querySelector(selector).getAnimations({ subtree: true }).length === 0, key(60));
    await host.clearLog();
    const point = await whitePoint(page, 60, depth);
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
    assert.equal(await pressed(page, 60), 'true');
    await page.mouse.up();
    await until(async () => (await sent()).length === 2);
    const [[on, note, v], off] = await sent();
    assert.deepEqual([on, note], ['on', 60]);
    assert.ok(Math.abs(v - velocity) < 0.005, `depth ${depth}: ${v}`);
    assert.deepEqual(off, ['off', 60]);
  }
  assert.equal(await pressed(page, 60), 'false');
  assert.deepEqual(errors, []);
});

test('a right-button press plays nothing', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await host.clearLog();
  const point = await whitePoint(page, 60, 0.8);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  // A left press after it: once its on and off have arrived, anything the
  // right press had sent would have arrived before them.
  await page.mouse.down();
  await page.mouse.up();
  await until(async () => (await sent()).length >= 2);
  assert.deepEqual((await sent()).map((args) => args.slice(0, 2)), [['on', 60], ['off', 60]]);
});

test('sliding from C4 to D4 ends one note and starts the next; leaving the keyboard ends it', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await host.clearLog();
  const c4 = await whitePoint(page, 60, 0.8);
  const d4 = await whitePoint(page, 62, 0.8);
  await page.mouse.move(c4.x, c4.y);
  await page.mouse.down();
  await page.mouse.move(d4.x, d4.y);
  assert.equal(await pressed(page, 60), 'false');
  assert.equal(await pressed(page, 62), 'true');
  await page.mouse.move(d4.x, 100);
  await page.mouse.up();
  await until(async () => (await sent()).length === 4);
  const calls = await sent();
  assert.deepEqual(calls.map((args) => args.slice(0, 2)), [['on', 60], ['off', 60], ['on', 62], ['off', 62]]);
  assert.ok(Math.abs(calls[2][2] - 0.85) < 0.01, 'the new key takes the velocity of the new position');
});

test('two fingers on one key give one on and one off', async () => {
  await host.fresh();
  const { page, context } = await openPage(browser, host.root, { touch: true });
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const { x, y } = await whitePoint(page, 60, 0.7);
  await host.clearLog();
  await touch('touchStart', [{ x, y, id: 1 }]);
  await touch('touchStart', [{ x, y, id: 1 }, { x: x + 4, y: y + 10, id: 2 }]);
  await touch('touchEnd', [{ x: x + 4, y: y + 10, id: 2 }]);
  await until(async () => (await sent()).length > 0);
  assert.equal(await pressed(page, 60), 'true');
  await touch('touchEnd', []);
  await until(async () => (await sent()).length === 2);
  assert.deepEqual((await sent()).map((args) => args.slice(0, 2)), [['on', 60], ['off', 60]]);
  assert.equal(await pressed(page, 60), 'false');
});

test('two fingers on two keys play a chord', async () => {
  await host.fresh();
  const { page, context } = await openPage(browser, host.root, { touch: true });
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const a = await whitePoint(page, 60, 0.7);
  const b = await whitePoint(page, 64, 0.7);
  await host.clearLog();
  await touch('touchStart', [{ ...a, id: 1 }, { ...b, id: 2 }]);
  await until(async () => (await sent()).length === 2);
  await until(async () => (await page.evaluate(() => document.querySelectorAll('.key.is-pressed').length)) === 2);
  await touch('touchEnd', []);
  await until(async () => (await sent()).length === 4);
  const notes = (await sent()).map((args) => args.slice(0, 2).join(' ')).sort();
  assert.deepEqual(notes, ['off 60', 'off 64', 'on 60', 'on 64']);
});

test('keys held from MIDI show down, and a note shorter than a poll still flashes', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root, { clock: true });
  await watchCalls(page);
  await pauseClock(page);
  const pollUntil = async (check) => {
    for (let polls = 0; polls < 500 && !(await page.evaluate(check)); polls += 1) await advance(page, 33, 11);
    assert.ok(await page.evaluate(check), `not seen: ${check}`);
  };
  await host.midi(64, 100);
  await pollUntil(() => document.querySelector('.key[data-note="64"]').classList.contains('is-pressed'));
  await host.midi(64, 0);
  await pollUntil(() => !document.querySelector('.key[data-note="64"]').classList.contains('is-pressed'));

  await page.evaluate(() => {
    window.flashes = [];
    const target = document.querySelector('.key[data-note="67"]');
    new MutationObserver(() => window.flashes.push([target.classList.contains('is-pressed'), performance.now()]))
      .observe(target, { attributes: true, attributeFilter: ['class'] });
  });
  // On and off within one audio block: never held, but struck.
  await host.audio(false);
  await host.midi(67, 90);
  await host.midi(67, 0);
  await host.audio(true);
  // On the page's clock the flash lasts its 60 ms, whenever the poll that
  // brings the note arrives.
  await pollUntil(() => window.flashes.length >= 1);
  await advance(page, 120, 2);
  const flashes = await page.evaluate(() => window.flashes);
  assert.deepEqual(flashes.map(([on]) => on), [true, false]);
  const length = flashes[1][1] - flashes[0][1];
  assert.ok(length >= 59 && length <= 62, `flash of ${length} ms on the page clock`);
});

test('a new tracking generation drops the page\'s keys without sending an off', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const point = await whitePoint(page, 60, 0.8);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down();
  await until(async () => (await host.calls('keyboard')).some((e) => e.args[0] === 'on'));
  await host.controller(123);
  await page.waitForSelector(`${key(60)}:not(.is-pressed)`);
  await page.mouse.up();
  // A press of another key after it: once its on and off have arrived, an
  // off for the dropped key would have arrived before them.
  const other = await whitePoint(page, 64, 0.8);
  await page.mouse.move(other.x, other.y);
  await page.mouse.down();
  await page.mouse.up();
  await until(async () => (await sent()).length >= 3);
  assert.deepEqual((await sent()).map((args) => args.slice(0, 2)), [['on', 60], ['on', 64], ['off', 64]]);
});

test('losing the focus for more than 150 ms releases the keys; a shorter blur does not', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root, { clock: true });
  await watchCalls(page);
  await pauseClock(page);
  const point = await whitePoint(page, 62, 0.8);
  const blur = (ms) => page.evaluate((away) => {
    const hasFocus = document.hasFocus;
    document.hasFocus = () => false;
    window.dispatchEvent(new Event('blur'));
    setTimeout(() => { document.hasFocus = hasFocus; }, away);
  }, ms);

  await page.mouse.move(point.x, point.y);
  await page.mouse.down();
  await blur(60);
  await advance(page, 300, 10);
  assert.equal(await pressed(page, 62), 'true');
  assert.ok(!(await sent()).some((args) => args[0] === 'release'));

  await blur(400);
  await advance(page, 300, 10);
  await until(async () => (await sent()).some((args) => args[0] === 'release'));
  assert.equal(await pressed(page, 62), 'false');
  assert.deepEqual((await sent()).map((args) => args[0]), ['on', 'release']);
  await page.mouse.up();
});

test('hiding the page releases the keys at once', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const point = await whitePoint(page, 67, 0.8);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down();
  await until(async () => (await sent()).length === 1);
  await setHidden(page, true);
  await until(async () => (await sent()).length === 2);
  assert.deepEqual((await sent()).map((args) => args[0]), ['on', 'release']);
  assert.equal(await pressed(page, 67), 'false');
  await page.mouse.up();
});

const penPresses = [
  { force: 0.8, velocity: 0.8 },
  { force: 0.1, velocity: 0.2 },
  { force: 1, velocity: 1 },
];
test('a pen plays a key at its pressure, never softer than 0.2, wherever it touches', async () => {
  await host.fresh();
  const { page, context } = await openPage(browser, host.root);
  const cdp = await context.newCDPSession(page);
  for (const { force, velocity } of penPresses) {
    await host.clearLog();
    const { x, y } = await whitePoint(page, 60, 0.5);
    const pen = (type) => cdp.send('Input.dispatchMouseEvent', {
      type, x, y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1, pointerType: 'pen', force,
    });
    await pen('mousePressed');
    await pen('mouseReleased');
    await until(async () => (await sent()).length === 2);
    const [[on, note, v], off] = await sent();
    assert.deepEqual([on, note, off], ['on', 60, ['off', 60]]);
    assert.ok(Math.abs(v - velocity) < 0.005, `pressure ${force}: velocity ${v}`);
  }
});
