// The six knobs: the drag law, keys, wheel and double-click, and how
// snapshots move them (never the one being dragged) and mark the sound.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage, until, settled } from './harness.mjs';
import { bank, curated } from './model.mjs';

const { host, browser } = pageSuite();

const knob = (key) => `.knob[data-key="${key}"]`;
const value = (page, key) => page.getAttribute(knob(key), 'aria-valuenow').then(Number);

// The instrument commands the page sent since the log was last cleared,
// without the polls.
async function sent() {
  return (await host.calls('instrument')).map((e) => e.args).filter((args) => args[0] !== 'state');
}

async function hitCentre(page, key) {
  const box = await page.locator(`${knob(key)} .knob-hit`).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function drag(page, key, pixels, { shift = false } = {}) {
  const { x, y } = await hitCentre(page, key);
  await page.mouse.move(x, y);
  await page.mouse.down();
  if (shift) await page.keyboard.down('Shift');
  await page.mouse.move(x, y - pixels);
  if (shift) await page.keyboard.up('Shift');
  await page.mouse.up();
}

const dragLaw = [
  // window, screen pixels up, Shift, shown value
  { width: 1200, height: 440, pixels: 10, shift: false, expected: 57 },
  { width: 1200, height: 440, pixels: 10, shift: true, expected: 51 },
  { width: 600, height: 220, pixels: 10, shift: false, expected: 63 },
  { width: 1800, height: 660, pixels: 15, shift: false, expected: 57 },
  { width: 1200, height: 440, pixels: -200, shift: false, expected: 0 },
];
for (const { width, height, pixels, shift, expected } of dragLaw) {
  test(`dragging ${pixels} px ${shift ? 'with Shift ' : ''}at ${width} px wide from 50 gives ${expected}`, async () => {
    await host.fresh();
    const { page, errors } = await openPage(browser, host.root, { width, height });
    await host.clearLog();
    await drag(page, 'motion', pixels, { shift });
    await until(async () => (await sent()).some((args) => args[0] === 'end'));
    assert.deepEqual(await sent(), [['begin', 'motion'], ['set', 'motion', expected, false], ['end', 'motion']]);
    assert.equal(await value(page, 'motion'), expected);
    assert.equal(await page.getAttribute(knob('motion'), 'aria-valuetext'), `${expected} percent`);
    await until(async () => (await host.state()).motion === expected);
    assert.deepEqual(errors, []);
  });
}

test('a drag that keeps the whole number sends begin and end and no set', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await host.clearLog();
  await drag(page, 'texture', 0.6);
  await until(async () => (await sent()).length >= 2);
  assert.deepEqual(await sent(), [['begin', 'texture'], ['end', 'texture']]);
});

test('a right-button press on a knob starts no drag', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const { x, y } = await hitCentre(page, 'motion');
  await host.clearLog();
  await page.mouse.move(x, y);
  await page.mouse.down({ button: 'right' });
  await page.mouse.move(x, y - 20);
  await page.mouse.up({ button: 'right' });
  // Every command the press queued is answered before this one.
  await settled(page);
  assert.deepEqual(await sent(), []);
});

test('a state reply during a drag leaves the dragged knob alone and moves the others', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const { x, y } = await hitCentre(page, 'motion');
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y - 10);
  await page.evaluate(async () => {
    await window.instrumentCommand('set', 'motion', 10, true);
    await window.instrumentCommand('set', 'texture', 30, true);
  });
  assert.equal(await value(page, 'motion'), 57);
  assert.equal(await value(page, 'texture'), 30);
  // The drag goes on from where the hand is, not from the native value.
  await page.mouse.move(x, y - 20);
  assert.equal(await value(page, 'motion'), 63);
  await page.mouse.up();
  await until(async () => (await host.state()).motion === 63);
});

const keys = [
  { press: 'End', from: 50, expected: 100 },
  { press: 'Home', from: 50, expected: 0 },
  { press: 'ArrowUp', from: 50, expected: 55 },
  { press: 'ArrowRight', from: 50, expected: 55 },
  { press: 'Shift+ArrowUp', from: 50, expected: 51 },
  { press: 'ArrowDown', from: 50, expected: 45 },
  { press: 'Shift+ArrowLeft', from: 50, expected: 49 },
  { press: 'PageUp', from: 50, expected: 60 },
  { press: 'PageDown', from: 50, expected: 40 },
  { press: 'ArrowUp', from: 98, expected: 100 },
];
test('keys move a focused knob and send one set each', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  for (const { press, from, expected } of keys) {
    await page.evaluate((v) => window.instrumentCommand('set', 'color', v, true), from);
    await page.focus(knob('color'));
    await host.clearLog();
    await page.keyboard.press(press);
    await until(async () => (await sent()).length > 0);
    assert.deepEqual(await sent(), [['set', 'color', expected, true]], press);
    await until(async () => (await value(page, 'color')) === expected);
  }
  // Home at 0 changes nothing and sends nothing.
  await page.keyboard.press('Home');
  await until(async () => (await host.state()).color === 0);
  await settled(page);
  assert.equal(await value(page, 'color'), 0);
  await host.clearLog();
  await page.keyboard.press('Home');
  await settled(page);
  assert.deepEqual(await sent(), []);
});

test('the wheel moves only a focused knob, and only for vertical movement', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const { x, y } = await hitCentre(page, 'space');
  await page.mouse.move(x, y);
  await page.mouse.wheel(0, -100);
  await settled(page);
  assert.equal(await value(page, 'space'), 50, 'not focused');
  assert.equal((await host.state()).space, 50, 'not focused');

  await page.focus(knob('space'));
  const steps = [[0, -100, 51], [0, -3, 52], [0, 120, 51], [80, 0, 51], [-80, 0, 51]];
  for (const [dx, dy, expected] of steps) {
    await page.mouse.wheel(dx, dy);
    // Each step starts from a settled knob: a poll answered before the
    // step's own command may show the older value for a moment.
    await until(async () => (await host.state()).space === expected && (await value(page, 'space')) === expected);
  }
  assert.equal(await page.evaluate(() => window.scrollY), 0);
});

test('double-click returns a macro to the current sound\'s home and glide time to 50', async () => {
  await host.fresh();
  const sound = curated.find((index) => bank[index].values[0] !== 50);
  const home = bank[sound].values[0];
  const { page } = await openPage(browser, host.root);
  await page.evaluate(async (index) => {
    await window.instrumentCommand('preset', index);
    await window.instrumentCommand('set', 'motion', 90, true);
    await window.instrumentCommand('set', 'glideAmount', 20, true);
  }, sound);
  assert.equal(await page.getAttribute(knob('motion'), 'data-default'), String(home));
  await page.dblclick(`${knob('motion')} .knob-hit`);
  await page.dblclick(`${knob('glideAmount')} .knob-hit`);
  await until(async () => (await host.state()).motion === home && (await host.state()).glideAmount === 50);
  assert.equal(await value(page, 'motion'), home);
  assert.equal(await value(page, 'glideAmount'), 50);
});

const marks = [
  { set: ['texture', 50.05], modified: false },
  { set: ['texture', 50.5], modified: true },
  { set: ['texture', 49.85], modified: true },
  { set: ['output', 10], modified: false },
  { set: ['glideAmount', 90], modified: false },
];
test('the modified mark follows the four macros only, with a 0.1 margin', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  for (const { set: [key, v], modified } of marks) {
    await page.evaluate(async ([k, n]) => {
      await window.instrumentCommand('preset', 36);
      await window.instrumentCommand('set', k, n, true);
    }, [key, v]);
    assert.equal(await page.textContent('#preset'), modified ? 'Burnished Skyline *' : 'Burnished Skyline', `${key} ${v}`);
  }
});

test('the Output knob shows its percentage and each knob its tooltip', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.evaluate(() => window.instrumentCommand('set', 'output', 72.4, true));
  assert.equal(await page.textContent('#output-value'), '72%');
  assert.equal(await page.getAttribute(knob('output'), 'title'), 'Output amount: 72%');
  assert.equal(await page.getAttribute(knob('color'), 'title'), 'Color: 50% · Solar');
  const style = await page.getAttribute(knob('output'), 'style');
  assert.match(style, /--position: 72%/);
  assert.match(style, /--angle: 59\.4\d*deg/);
});

// A pen's press, one move up and its release through the browser's input
// protocol, at a pressure.
async function penDrag(page, context, from, to, force) {
  const cdp = await context.newCDPSession(page);
  const pen = (type, { x, y }) => cdp.send('Input.dispatchMouseEvent', {
    type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1, pointerType: 'pen', force,
  });
  await pen('mousePressed', from);
  await pen('mouseMoved', to);
  await pen('mouseReleased', to);
  await cdp.detach();
}

test('a pen drags a knob by the mouse\'s law, whatever its pressure', async () => {
  for (const force of [0.05, 0.5, 1]) {
    await host.fresh();
    const { page, context } = await openPage(browser, host.root);
    const centre = await hitCentre(page, 'motion');
    await host.clearLog();
    await penDrag(page, context, centre, { x: centre.x, y: centre.y - 10 }, force);
    await until(async () => (await sent()).some((args) => args[0] === 'end'));
    assert.deepEqual(await sent(), [['begin', 'motion'], ['set', 'motion', 57, false], ['end', 'motion']], `pressure ${force}`);
    assert.equal(await value(page, 'motion'), 57);
    await context.close();
  }
});
