// The bridge's traffic as the host's native-call log records it: poll
// cadence, the serial instrument route around a drag, the keyboard epoch,
// a hidden document, and the failure paths.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage, setHidden, until, watchCalls, pauseClock, advance, callsSettled } from './harness.mjs';

const { host, browser } = pageSuite();

// Scope hooks as the display scripts define them, so the waveform route runs
// even where those scripts are not there yet.
const scopeHooks = () => {
  window.waveformVisible = window.waveformVisible || (() => !document.hidden);
  window.applyWaveformState = window.applyWaveformState || (() => {});
  // Counts the bridge's calls of clearWaveform, through the scope's own
  // function once waveform-preview.js defines it.
  let scopeClear = null;
  Object.defineProperty(window, 'clearWaveform', {
    configurable: true,
    set(fn) { scopeClear = fn; },
    get() {
      return () => {
        window.clearedWaveform = (window.clearedWaveform || 0) + 1;
        if (scopeClear) scopeClear();
      };
    },
  });
};

// Records, on the page's clock, every state and keyboard poll the bridge
// starts and every waveform frame it hands the scope.
const recordPolls = (page) => page.evaluate(() => {
  window.polls = { state: [], keyboard: [], waveform: [] };
  const wrap = (name, kind, filter) => {
    const original = window[name];
    window[name] = (...args) => {
      if (filter(args)) window.polls[kind].push(performance.now());
      return original(...args);
    };
  };
  wrap('instrumentCommand', 'state', (args) => args[0] === 'state');
  wrap('instrumentKeyboard', 'keyboard', (args) => args[0] === 'state');
  wrap('applyWaveformState', 'waveform', () => true);
});
const polls = (page) => page.evaluate(() => window.polls);
const steps = (times) => times.slice(1).map((t, i) => Math.round((t - times[i]) * 100) / 100);

test('on the page clock the state is polled every 80 ms, the keyboard every 33 ms, the waveform once a display frame at most', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root, { init: scopeHooks, clock: true });
  await watchCalls(page);
  await pauseClock(page);
  await recordPolls(page);
  await advance(page, 800);
  const { state, keyboard, waveform } = await polls(page);
  assert.equal(state.length, 10, `state polls ${JSON.stringify(state)}`);
  assert.ok(steps(state).every((gap) => Math.abs(gap - 80) < 1), `state gaps ${steps(state)}`);
  assert.ok(keyboard.length >= 24 && steps(keyboard).every((gap) => Math.abs(gap - 33) < 1), `keyboard gaps ${steps(keyboard)}`);
  // One read per display frame while none is in flight, never two in one frame.
  assert.ok(waveform.length >= 40, `waveform frames ${waveform.length}`);
  assert.ok(Math.min(...steps(waveform)) >= 15, `waveform gaps ${steps(waveform)}`);
  assert.deepEqual(errors, []);
});

test('a knob drag keeps its commands in order, with no state poll while one of them is unanswered', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root, { clock: true });
  await watchCalls(page);
  await pauseClock(page);
  const box = await page.locator('.knob[data-key="space"] .knob-hit').boundingBox();
  const x = box.x + box.width / 2;
  let y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  for (let i = 0; i < 5; i += 1) {
    y -= 8;
    await page.mouse.move(x, y);
    await callsSettled(page);
  }
  // The next "set" stays unanswered while the page's clock runs on for five
  // poll periods: polls would queue behind it.
  await host.hold('instrument', 'set');
  y -= 8;
  await page.mouse.move(x, y);
  await until(async () => (await host.held()).count > 0);
  await page.clock.runFor(400);
  await page.mouse.up();
  await host.release();
  // Polling resumes once the drag is over.
  await callsSettled(page);
  await advance(page, 200);
  await until(async () => {
    const calls = await host.calls('instrument');
    const last = calls.findIndex((e) => e.args[0] === 'end');
    return last >= 0 && calls.slice(last + 1).some((e) => e.args[0] === 'state');
  });

  const instrument = await host.calls('instrument');
  const begin = instrument.findIndex((e) => e.args[0] === 'begin');
  const end = instrument.findIndex((e) => e.args[0] === 'end');
  const inside = instrument.slice(begin, end + 1).filter((e) => e.args[0] !== 'state');
  assert.deepEqual(inside.map((e) => e.args), [
    ['begin', 'space'],
    ['set', 'space', 55, false], ['set', 'space', 60, false], ['set', 'space', 66, false],
    ['set', 'space', 71, false], ['set', 'space', 76, false], ['set', 'space', 81, false],
    ['end', 'space'],
  ]);
  const held = instrument.findIndex((e) => e.args[0] === 'set' && e.args[2] === 81);
  assert.deepEqual(instrument.slice(held, end + 1).map((e) => e.args[0]), ['set', 'end'], 'no poll queued behind the held command');
  assert.equal((await host.state()).space, 81);
});

test('a keyboard reply older than a release is dropped', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await host.midi(64, 100);
  await page.waitForSelector('.key[data-note="64"].is-pressed');
  const apply = () => page.evaluate(() => {
    const original = window.applyKeyboardState;
    window.applyKeyboardState = (reply) => {
      if (window.appliedReplies) window.appliedReplies.push(reply.externalNotes.map((n) => n.note));
      original(reply);
    };
  });
  await apply();
  await host.hold('keyboard', 'state');
  await until(async () => (await host.held()).count > 0);
  // The held reply still shows note 64; the host lets it go meanwhile. From
  // the release on, every reply the keyboard is given is recorded.
  await host.midi(64, 0);
  await page.evaluate(() => {
    window.appliedReplies = [];
    window.resetKeyboardVisuals();
  });
  await host.release();
  await until(async () => (await page.evaluate(() => window.appliedReplies.length)) > 2);
  const applied = await page.evaluate(() => window.appliedReplies);
  assert.ok(applied.every((notes) => !notes.includes(64)), JSON.stringify(applied));
  assert.equal(await page.getAttribute('.key[data-note="64"]', 'aria-pressed'), 'false');
});

test('a hidden document stops every poll, and they resume when it is shown', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root, { init: scopeHooks, clock: true });
  await watchCalls(page);
  await pauseClock(page);
  const cleared = await page.evaluate(() => window.clearedWaveform || 0);
  await setHidden(page, true);
  assert.ok(await page.evaluate(() => window.clearedWaveform) > cleared, 'the scope falls silent');
  await callsSettled(page);
  await recordPolls(page);
  await advance(page, 400, 10);
  assert.deepEqual(await polls(page), { state: [], keyboard: [], waveform: [] });

  await setHidden(page, false);
  await advance(page, 100, 10);
  const resumed = await polls(page);
  assert.ok(resumed.state.length > 0 && resumed.keyboard.length > 0 && resumed.waveform.length > 0, JSON.stringify(resumed));
});

test('Reset lets go of the on-screen keys before the command goes out', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const key = await page.locator('.key[data-note="65"]').boundingBox();
  await page.mouse.move(key.x + key.width * 0.5, key.y + key.height * 0.8);
  await page.mouse.down();
  await page.waitForSelector('.key[data-note="65"].is-pressed');
  await host.clearLog();
  await page.evaluate(() => window.instrumentCommand('reset'));
  const log = await host.log();
  const release = log.findIndex((e) => e.name === 'keyboard' && e.args[0] === 'release');
  const reset = log.findIndex((e) => e.name === 'instrument' && e.args[0] === 'reset');
  assert.ok(release >= 0 && reset > release, JSON.stringify(log.map((e) => [e.name, ...e.args])));
  assert.equal(await page.getAttribute('.key[data-note="65"]', 'aria-pressed'), 'false');
  await page.mouse.up();
});

test('a failure while applying a reply is logged and the next command still goes out', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root);
  const result = await page.evaluate(async () => {
    const apply = window.applyInstrumentState;
    window.applyInstrumentState = () => {
      window.applyInstrumentState = apply;
      throw new Error('broken reply');
    };
    await window.instrumentCommand('set', 'output', 70, true);
    await window.instrumentCommand('set', 'output', 30, true);
    return document.querySelector('.knob[data-key="output"]').getAttribute('aria-valuenow');
  });
  assert.equal(result, '30');
  assert.ok(errors.some((text) => text.startsWith('Instrument bridge:') && text.includes('broken reply')), errors.join('\n'));
});

test('focus in a text field tells the native side that typing belongs to the page', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#preset-toggle');
  await until(async () => (await host.editor()).textEntry === true);
  await page.keyboard.press('Escape');
  await until(async () => (await host.editor()).textEntry === false);
  // Repeated reports of the same value are harmless; the changes are what count.
  const reports = (await host.calls('textEntry')).map((e) => e.args[0]);
  const changes = reports.filter((value, i) => i === 0 || value !== reports[i - 1]);
  assert.deepEqual(changes.slice(-2), [true, false]);
});
