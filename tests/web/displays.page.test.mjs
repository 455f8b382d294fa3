// The display components inside the real page, served by the page tests'
// host (the real processor and editor, see harness.mjs): the
// scope while a note plays, paused and released, the filmstrip knobs that
// the faceplate moves, and the Advanced switch of the Lite edition.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { pageSuite, openPage, setHidden, until, watchCalls, pauseClock, advance, assetsLoaded, revealOnHeldClock } from './harness.mjs';

const { host, browser } = pageSuite();
const shots = fileURLToPath(new URL('../../build/screens/', import.meta.url));
mkdirSync(shots, { recursive: true });

const scope = (page) => page.evaluate(() => ({ ...document.getElementById('stereo-scope').dataset }));

// Counts the scope renderer's drawings from now on.
const countDraws = (page) => page.evaluate(() => {
  const renderer = window.LiveWaveform;
  window.scopeDraws = 0;
  window.LiveWaveform = { draw: (...a) => { window.scopeDraws += 1; return renderer.draw(...a); }, reset: renderer.reset };
});

const probe = (page, x, y) => page.evaluate(([ux, uy]) => {
  const canvas = document.getElementById('stereo-scope');
  const [r, g, b] = canvas.getContext('2d').getImageData(Math.round(ux * 2), Math.round(uy * 2), 1, 1).data;
  return { r, g, b };
}, [x, y]);

test('the scope draws while a note plays, holds a repeated frame and shows the idle lines after the release', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root, { clock: true });
  const idle = await scope(page);
  assert.equal(idle.peak, '0');
  assert.equal(await page.evaluate(() => document.getElementById('field-svg').style.display), 'none');

  await host.midi(60, 100);
  await until(async () => Number((await scope(page)).peak) > 0);
  const first = Number((await scope(page)).sequence);
  await until(async () => Number((await scope(page)).sequence) > first);
  const live = await scope(page);
  assert.equal(live.source, 'native-output');
  await until(async () => Number((await scope(page)).sequence) > Number(live.sequence) + 10);
  await page.locator('.lens').screenshot({ path: shots + 'page-scope-live.png' });

  // Audio paused: the frames repeat, the reads go on, nothing is redrawn.
  // The page clock is held and stepped with every read answered in between,
  // so the scope's watchdog never sees a slow machine's gap as lost frames.
  // Every frame the bridge reads is recorded from the pause on; once three
  // reads in a row carry one sequence the last block is in, and five more
  // reads after that draw nothing.
  await watchCalls(page);
  await pauseClock(page);
  await page.evaluate(() => {
    const apply = window.applyWaveformState;
    window.readSequences = [];
    window.applyWaveformState = (frame) => {
      window.readSequences.push(frame && frame.sequence);
      return apply(frame);
    };
  });
  await host.audio(false);
  const readUntil = async (check, arg) => {
    for (let frames = 0; frames < 2000 && !(await page.evaluate(check, arg)); frames += 1) await advance(page, 16, 8);
    assert.ok(await page.evaluate(check, arg), String(check));
  };
  await readUntil(() => {
    const s = window.readSequences;
    return s.length >= 3 && s.at(-1) === s.at(-2) && s.at(-2) === s.at(-3);
  });
  await countDraws(page);
  const counted = await page.evaluate(() => window.readSequences.length);
  await readUntil((n) => window.readSequences.length >= n + 5, counted);
  assert.equal(await page.evaluate(() => window.scopeDraws), 0);
  await page.clock.resume();

  await host.audio(true);
  await host.midi(60, 0);
  // The sound's release and its effects' tail fade for seconds; All Sound
  // Off ends them, and the next frames are exact silence.
  await host.controller(120);
  await until(async () => (await scope(page)).peak === '0');
  const upper = await probe(page, 150, 119);
  const lower = await probe(page, 150, 179);
  assert.ok(upper.r > upper.b && upper.r > 20, `coral idle line ${JSON.stringify(upper)}`);
  assert.ok(lower.b > lower.r && lower.g > lower.r, `cyan idle line ${JSON.stringify(lower)}`);
  await page.locator('.lens').screenshot({ path: shots + 'page-scope-silent.png' });
  assert.deepEqual(errors, []);
});

test('hiding the page silences the scope and showing it brings the frames back', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await host.midi(64, 100);
  await until(async () => Number((await scope(page)).peak) > 0);
  // Silence is drawn at once, in the same task that hides the page.
  const hiddenPeak = await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    return document.getElementById('stereo-scope').dataset.peak;
  });
  assert.equal(hiddenPeak, '0');
  // A read already in flight may still bring one frame, which the watchdog
  // then turns back to silence; no read follows while hidden.
  await until(async () => (await scope(page)).peak === '0');
  await setHidden(page, false);
  await until(async () => Number((await scope(page)).peak) > 0);
  await host.midi(64, 0);
});

test('the filmstrip follows the faceplate knobs', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root, { width: 1200, height: 440 });
  await page.evaluate(() => window.HeritageKnob.ready);
  const knobs = await page.evaluate(() => Array.from(document.querySelectorAll('.knob'), (k) => ({
    key: k.dataset.key, value: k.getAttribute('aria-valuenow'),
    frame: k.querySelector('.heritage-canvas')?.dataset.frame,
  })));
  assert.equal(knobs.length, 6);
  for (const k of knobs) assert.equal(k.frame, String(Math.round(Number(k.value))), k.key);

  for (const [key, expected] of [['End', 100], ['Home', 0]]) {
    await page.focus('.knob[data-key="motion"]');
    await page.keyboard.press(key);
    await until(() => page.evaluate((frame) => document.querySelector('.knob[data-key="motion"] .heritage-canvas').dataset.frame === frame, String(expected)));
  }
  // Screenshots of the faceplate with every knob at 0, 50 and 100, set
  // through the instrument as the host would.
  for (const target of [0, 50, 100]) {
    await page.evaluate(async (v) => {
      for (const key of ['motion', 'texture', 'color', 'space', 'glideAmount', 'output']) {
        await window.instrumentCommand('set', key, v, true);
      }
    }, target);
    await until(() => page.evaluate((frame) => Array.from(document.querySelectorAll('.heritage-canvas'))
      .every((c) => c.dataset.frame === frame), String(target)));
    await page.screenshot({ path: `${shots}page-knobs-${target}.png` });
  }
  assert.deepEqual(errors, []);
});

test('with the knob manifest failing the page still reveals, its knobs in their style-sheet form', async () => {
  await host.fresh();
  const failing = {
    async newContext(options) {
      const context = await browser.newContext(options);
      await context.route('**/manifest.json*', (route) => route.fulfill({ status: 500, body: 'unavailable' }));
      return context;
    },
  };
  // The page clock is held while the page loads: the reveal must come from
  // the loaded page and its first state, not from the curtain's cap.
  const { page } = await openPage(failing, host.root, { clock: 'paused', reveal: false });
  await page.evaluate(() => window.sorvaneFirstState);
  await assetsLoaded(page);
  await revealOnHeldClock(page);
  const state = await page.evaluate(() => ({
    reason: window.sorvaneRevealReason,
    errors: Array.from(document.querySelectorAll('.knob-body'), (b) => b.dataset.heritageError),
    canvases: document.querySelectorAll('.heritage-canvas').length,
    mounted: document.querySelectorAll('.heritage-knob').length,
  }));
  assert.equal(state.reason, 'ready');
  assert.equal(state.errors.length, 6);
  assert.ok(state.errors.every((e) => e === 'Cannot load Heritage manifest'), JSON.stringify(state.errors));
  assert.equal(state.canvases, 0);
  assert.equal(state.mounted, 0);
});

test('Lite edition: the Advanced switch is hidden and snapshots reach the panel', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const state = await page.evaluate(() => {
    const toggle = document.getElementById('advanced-toggle');
    toggle.click();
    return { display: getComputedStyle(toggle).display, disabled: toggle.disabled, tabIndex: toggle.tabIndex,
      panel: document.getElementById('advanced-panel').hidden, lite: window.SorvaneEdition.lite, title: toggle.title };
  });
  assert.deepEqual(state, {
    display: 'none', disabled: true, tabIndex: -1, panel: true, lite: true, title: 'Open synthesis and effect controls',
  });
});
