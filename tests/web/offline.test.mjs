// The page from a plain static server, with no native backend: no route to
// the native side exists and the faceplate runs on the page's copy of the
// bank.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage, assetsLoaded, revealOnHeldClock } from './harness.mjs';
import { bank, curated } from './model.mjs';

const { host: server, browser } = pageSuite({ native: false });

const openOffline = () => openPage(browser, server.root);

test('without a backend the page reveals at once, defines no route and runs no framework module', async () => {
  // The page clock is held while the page loads: the reveal must come from
  // the loaded page, not from the curtain's cap.
  const { page, errors } = await openPage(browser, server.root, { clock: 'paused', reveal: false });
  await assetsLoaded(page);
  await revealOnHeldClock(page);
  const shown = await page.evaluate(() => ({
    routes: ['instrumentCommand', 'instrumentKeyboard', 'presetLibraryCommand'].map((name) => typeof window[name]),
    juce: typeof window.__JUCE__,
    reason: window.sorvaneRevealReason,
    preset: document.getElementById('preset').textContent,
  }));
  assert.deepEqual(shown, { routes: ['undefined', 'undefined', 'undefined'], juce: 'undefined', reason: 'ready', preset: 'Burnished Skyline' });
  // The framework module, had it run, would have put a stand-in backend on
  // window.__JUCE__ (asserted absent above).
  assert.deepEqual(errors, []);
});

test('offline, the browser loads sounds locally with a toast and the knobs follow', async () => {
  const { page, errors } = await openOffline();
  const sound = curated.find((index) => bank[index].values.some((v) => v !== 50));
  await page.click('#preset-toggle');
  await page.click(`.preset-card[data-index="${sound}"]`);
  assert.equal(await page.textContent('#preset'), bank[sound].name);
  assert.equal(await page.textContent('#toast'), bank[sound].name);
  const values = await page.$$eval('.knob', (knobs) => knobs.slice(0, 4).map((k) => Number(k.getAttribute('aria-valuenow'))));
  assert.deepEqual(values, bank[sound].values.map(Math.round));

  await page.click('#next');
  const next = curated[(curated.indexOf(sound) + 1) % curated.length];
  assert.equal(await page.textContent('#preset'), bank[next].name);
  assert.deepEqual(errors, []);
});

test('offline random marks the sound, Undo restores it, Reset restores the home settings', async () => {
  const { page } = await openOffline();
  await page.click('#sound-field');
  const name = await page.textContent('#preset');
  assert.ok(name.endsWith(' *') && name !== 'Burnished Skyline *');
  const macros = await page.$$eval('.knob', (knobs) => knobs.slice(0, 4).map((k) => Number(k.getAttribute('aria-valuenow'))));
  assert.ok(macros.every((v) => v >= 15 && v <= 85), String(macros));
  assert.equal(await page.isVisible('#undo-randomize'), true);
  await page.click('#undo-randomize');
  assert.equal(await page.textContent('#preset'), 'Burnished Skyline');
  assert.equal(await page.isHidden('#undo-randomize'), true);

  await page.focus('.knob[data-key="motion"]');
  await page.keyboard.press('End');
  assert.equal(await page.textContent('#preset'), 'Burnished Skyline *');
  await page.click('#reset');
  assert.equal(await page.textContent('#toast'), 'Original patch restored');
  assert.equal(await page.getAttribute('.knob[data-key="motion"]', 'aria-valuenow'), '50');
  assert.equal(await page.textContent('#preset'), 'Burnished Skyline');
});

test('offline, Save and Load explain themselves, glide flips, and the keys still play', async () => {
  const { page, errors } = await openOffline();
  await page.click('#export');
  assert.equal(await page.textContent('#toast'), 'Save is available in the audio plugin');
  await page.click('#import');
  assert.equal(await page.textContent('#toast'), 'Load is available in the audio plugin');
  assert.equal(await page.isHidden('.user-presets-modal'), true);
  await page.click('#glide .switch-hit');
  assert.equal(await page.getAttribute('#glide', 'aria-pressed'), 'true');

  const box = await page.locator('.key[data-note="60"]').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height * 0.8);
  await page.mouse.down();
  assert.equal(await page.getAttribute('.key[data-note="60"]', 'aria-pressed'), 'true');
  await page.mouse.up();
  assert.equal(await page.getAttribute('.key[data-note="60"]', 'aria-pressed'), 'false');
  assert.deepEqual(errors, []);
});

test('a design study named by the address draws the sound field and follows the Motion knob', async () => {
  const { page, errors } = await openPage(browser, `${server.root}?animation=waves`);
  // The study host drives its own canvas instead of the scope.
  const picture = () => page.evaluate(() => {
    const canvas = document.querySelector('#sound-field canvas.visualizer-preview');
    if (!canvas) return null;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 120) lit += 1;
    return { lit, url: canvas.toDataURL() };
  });
  await page.waitForFunction(() => {
    const canvas = document.querySelector('#sound-field canvas.visualizer-preview');
    return canvas && canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data[3] === 255;
  });
  // With reduced motion the study's clock stands still: the picture changes
  // only when something it draws from changes.
  await page.emulateMedia({ reducedMotion: 'reduce' });
  const frames = (n) => page.evaluate((count) => new Promise((resolve) => {
    const step = () => (count-- > 0 ? requestAnimationFrame(step) : resolve());
    step();
  }), n);
  await frames(3);
  const first = await picture();
  assert.ok(first.lit > 100, `lit pixels ${first.lit}`);
  await frames(5);
  assert.equal((await picture()).url, first.url, 'a still study repaints nothing by itself');
  assert.equal(await page.evaluate(() => Boolean(document.getElementById('stereo-scope'))), false);
  assert.equal(await page.evaluate(() => document.getElementById('field-svg').style.display), 'none');

  // The knob reaches the study: the gallery's read-back shows it, and the
  // picture changes with it.
  await page.focus('.knob[data-key="motion"]');
  await page.keyboard.press('PageUp');
  await page.waitForFunction(() => Math.abs(window.getStudyControls().motion - 0.6) < 1e-9);
  await page.waitForFunction((before) => {
    const canvas = document.querySelector('#sound-field canvas.visualizer-preview');
    return canvas.toDataURL() !== before;
  }, first.url);
  assert.deepEqual(errors, []);
});
