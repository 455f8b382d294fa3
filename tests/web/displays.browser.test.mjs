// The display components in headless Chromium on a test page of ours: the
// live scope fed with frames shaped like the native capture's, the filmstrip
// knobs and the Advanced panel in both editions. The page host serves the
// test page under test/ beside the page files built into the editor (with
// SORVANE_PAGE_MODEL=1 a static server of web/ does); set PAGE_TEST_BASE to
// run against another server that serves the same test page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from './static-server.mjs';
import { launchBrowser, startPageHost, LIMIT_MS } from './harness.mjs';

const shots = fileURLToPath(new URL('../../build/screens/', import.meta.url));
let server;
let browser;
let base;

before(async () => {
  mkdirSync(shots, { recursive: true });
  if (process.env.PAGE_TEST_BASE) base = process.env.PAGE_TEST_BASE;
  else if (process.env.SORVANE_PAGE_MODEL === '1') {
    server = await startStaticServer();
    base = server.url;
  } else {
    server = await startPageHost(['--test-pages', fileURLToPath(new URL('./pages/', import.meta.url))]);
    base = server.root.replace(/\/$/, '');
  }
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function open(query = '', setup) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 440 }, deviceScaleFactor: 3 });
  page.setDefaultTimeout(LIMIT_MS);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (setup) await setup(page);
  await page.goto(`${base}/test/displays.html${query}`);
  page.errors = errors;
  return page;
}

const setKnobs = (page, value) => page.evaluate((v) => {
  for (const knob of document.querySelectorAll('.knob')) knob.setAttribute('aria-valuenow', String(v));
}, value);

// Reads one canvas pixel at a point of the scope's 300-unit space.
const probe = (page, x, y) => page.evaluate(([ux, uy]) => {
  const canvas = document.getElementById('stereo-scope');
  const [r, g, b] = canvas.getContext('2d').getImageData(Math.round(ux * 2), Math.round(uy * 2), 1, 1).data;
  return { r, g, b };
}, [x, y]);

const frames = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));

// A test page on a held clock, stepped by the test a display frame at a
// time: the scope's watchdog, the feed and the optics' smoothing see exactly
// the frames stepped, however slowly the machine runs them.
async function openHeld() {
  const start = new Date('2026-01-01T00:00:00Z');
  return open('', async (p) => {
    await p.clock.install({ time: start });
    await p.clock.pauseAt(new Date(start.getTime() + 3600e3));
  });
}
const stepFrames = async (page, count) => {
  for (let i = 0; i < count; i += 1) await page.clock.runFor(17);
};
const scopeData = (page) => page.evaluate(() => ({ ...document.getElementById('stereo-scope').dataset }));

test('the scope draws while frames arrive and falls silent when they stop', async () => {
  const page = await openHeld();
  await page.evaluate(() => window.scopeFeed.start());
  await stepFrames(page, 15);
  const live = await scopeData(page);
  assert.equal(live.source, 'native-output');
  assert.ok(Number(live.peak) > 0.1, `peak ${live.peak}`);
  assert.ok(Number(live.sequence) > 40, `sequence ${live.sequence}`);
  await stepFrames(page, 1);
  assert.ok(Number((await scopeData(page)).sequence) > Number(live.sequence));
  await page.screenshot({ path: shots + 'scope-live.png', clip: { x: 0, y: 0, width: 1200, height: 440 } });
  await page.locator('#sound-field').screenshot({ path: shots + 'scope-live-field.png' });

  await page.evaluate(() => window.scopeFeed.stop());
  await stepFrames(page, 30);
  assert.equal((await scopeData(page)).peak, '0');
  await page.locator('#sound-field').screenshot({ path: shots + 'scope-silent-field.png' });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('after the last frame the scope falls to silence within 300 to 450 ms', async () => {
  // The page's clock stands still from the start and is driven by the test,
  // so the watchdog's timing is measured exactly however busy the machine is.
  // (The blank page before the test page runs on the fake clock already,
  // so the pause lies well ahead of the install.)
  const start = new Date('2026-01-01T00:00:00Z');
  const page = await open('', async (p) => {
    await p.clock.install({ time: start });
    await p.clock.pauseAt(new Date(start.getTime() + 3600e3));
  });
  await page.clock.runFor(5000);
  for (let i = 0; i < 12; i += 1) {
    await page.evaluate((n) => window.applyWaveformState(window.scopeFeed.frame(n / 60)), i);
    await page.clock.runFor(16);
  }
  const peak = () => page.evaluate(() => document.getElementById('stereo-scope').dataset.peak);
  assert.notEqual(await peak(), '0');
  let elapsed = 16;
  while ((await peak()) !== '0' && elapsed < 1000) {
    await page.clock.runFor(5);
    elapsed += 5;
  }
  assert.ok(elapsed > 300 && elapsed <= 450, `silence after ${elapsed} ms`);
  await page.close();
});

test('an identical frame is drawn once; frames outside the editor or without samples are ignored', async () => {
  const page = await open();
  const counts = await page.evaluate(() => {
    let draws = 0;
    const renderer = window.LiveWaveform;
    window.LiveWaveform = { draw: (...a) => { draws += 1; return renderer.draw(...a); }, reset: renderer.reset };
    const frame = window.scopeFeed.frame(1.25);
    window.applyWaveformState(frame);
    window.applyWaveformState({ ...frame });
    const once = draws;
    window.applyWaveformState({ ...frame, sequence: frame.sequence + 4 });
    const twice = draws;
    window.applyWaveformState({ ...frame, sequence: frame.sequence + 8, left: [] });
    window.applyWaveformState({ ...frame, sequence: frame.sequence + 12, right: undefined });
    const third = draws;
    delete window.__JUCE__;
    window.applyWaveformState({ ...frame, sequence: frame.sequence + 16 });
    return { once, twice, third, outside: draws };
  });
  assert.deepEqual(counts, { once: 1, twice: 2, third: 2, outside: 2 });
  await page.close();
});

test('a silent scope paints its idle picture once, however many silent frames follow', async () => {
  const page = await openHeld();
  const result = await page.evaluate(() => {
    const canvas = document.getElementById('stereo-scope');
    const ctx = canvas.getContext('2d');
    let calls = 0;
    for (const name of ['drawImage', 'fillRect', 'stroke', 'fill']) {
      const original = ctx[name];
      ctx[name] = function counted(...args) {
        calls += 1;
        return original.apply(this, args);
      };
    }
    // The lens inside its rim (the glass is opaque there), in canvas pixels.
    const pixels = () => Array.from(ctx.getImageData(120, 120, 360, 360).data);
    const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
    const frame = window.scopeFeed.frame(2);
    const silent = (sequence) => ({ ...frame, sequence, time: sequence / 100, playing: false });
    const seen = [];
    const count = (label, action) => {
      const before = calls;
      action();
      seen.push([label, calls - before]);
    };
    window.clearWaveform();
    const idle = pixels();
    count('silent frames after silence', () => [1, 2, 3].forEach((n) => window.applyWaveformState(silent(n))));
    const unchanged = same(pixels(), idle);
    count('a playing frame', () => window.applyWaveformState({ ...frame, sequence: 10 }));
    count('the first silent frame after it', () => window.applyWaveformState(silent(11)));
    const idleAgain = same(pixels(), idle);
    count('further silent frames', () => [12, 13].forEach((n) => window.applyWaveformState(silent(n))));
    count('a silent frame after a reset', () => {
      window.LiveWaveform.reset(ctx);
      window.applyWaveformState(silent(14));
    });
    return { seen, unchanged, idleAgain };
  });
  const drew = Object.fromEntries(result.seen.map(([label, n]) => [label, n > 0]));
  assert.deepEqual(drew, {
    'silent frames after silence': false,
    'a playing frame': true,
    'the first silent frame after it': true,
    'further silent frames': false,
    'a silent frame after a reset': true,
  });
  assert.equal(result.unchanged, true);
  assert.equal(result.idleAgain, true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('pixel probes: idle lines and the two traces in their colours', async () => {
  const page = await openHeld();
  await setKnobs(page, 0);
  const background = await probe(page, 150, 135);
  const idleUpper = await probe(page, 150, 119);
  const idleLower = await probe(page, 150, 179);
  assert.ok(idleUpper.r > background.r + 8 && idleUpper.r > idleUpper.b, `coral idle line ${JSON.stringify(idleUpper)}`);
  assert.ok(idleLower.b > background.b + 8 && idleLower.g > idleLower.r, `cyan idle line ${JSON.stringify(idleLower)}`);

  // A steady offset of +0.2 left and -0.2 right at display gain 2 puts the
  // upper trace at y 119 - 21.6 and the lower at 179 + 21.6.
  await page.evaluate(() => window.scopeFeed.start('dc'));
  await stepFrames(page, 8);
  await page.evaluate(() => window.scopeFeed.stop());
  const upper = await probe(page, 150, 97.4);
  const lower = await probe(page, 150, 200.6);
  const between = await probe(page, 150, 150);
  assert.ok(upper.r > 200 && upper.r > upper.b + 15, `coral trace ${JSON.stringify(upper)}`);
  assert.ok(lower.b > 200 && lower.b > lower.r + 15 && lower.g > lower.r, `cyan trace ${JSON.stringify(lower)}`);
  assert.ok(between.r < 90 && between.b < 90, `dark glass between the traces ${JSON.stringify(between)}`);
  const idleGone = await probe(page, 150, 119);
  assert.ok(idleGone.r < idleUpper.r + 40, 'no bright line at the idle height while playing');
  await page.close();
});

test('the optics follow the macros and start again from zero after silence', async () => {
  const page = await openHeld();
  await setKnobs(page, 0);
  await page.evaluate(() => window.scopeFeed.start('dc'));
  await stepFrames(page, 10);
  const plain = await probe(page, 150, 86);
  await setKnobs(page, 100);
  // The optics rise with a time constant of 100 ms of the page clock; after
  // a second of frames Halation at full Space lights the glass well away
  // from the traces.
  await stepFrames(page, 60);
  const halo = await probe(page, 150, 86);
  assert.ok(halo.r > plain.r + 6, `halo ${JSON.stringify(halo)} over plain ${JSON.stringify(plain)}`);
  await page.evaluate(() => window.scopeFeed.stop());
  await stepFrames(page, 30);
  assert.equal((await scopeData(page)).peak, '0');
  // After silence the optics start from zero: the first frame looks plain.
  await setKnobs(page, 100);
  const restart = await page.evaluate(() => {
    window.clearWaveform();
    window.applyWaveformState(window.scopeFeed.frame(5));
    const [r, g, b] = document.getElementById('stereo-scope').getContext('2d').getImageData(300, 172, 1, 1).data;
    return { r, g, b };
  });
  assert.ok(Math.abs(restart.r - plain.r) <= 3, `restart ${JSON.stringify(restart)} near plain ${JSON.stringify(plain)}`);
  const values = await page.evaluate(() => window.SorvaneScope.readValues());
  assert.deepEqual(values, { motion: 100, texture: 100, color: 100, space: 100 });
  assert.equal(await page.evaluate(() => window.SorvaneScope.installed), true);
  await page.close();
});

test('filmstrip knobs: frame, angle and lighting follow the slider', async () => {
  const page = await open();
  await page.evaluate(() => window.HeritageKnob.ready);
  const cases = [
    ['49.6', 50, 0], ['0', 0, -135], ['100', 100, 135], ['150', 100, 135], ['abc', 50, 0], ['12', 12, -102.6],
  ];
  for (const [value, frame, angle] of cases) {
    await page.evaluate((v) => document.querySelector('.knob[data-key="motion"]').setAttribute('aria-valuenow', v), value);
    await frames(page);
    const data = await page.evaluate(() => ({ ...document.querySelector('.knob[data-key="motion"] .heritage-canvas').dataset }));
    assert.equal(Number(data.frame), frame, `frame for ${value}`);
    assert.ok(Math.abs(Number(data.angle) - angle) < 1e-6, `angle for ${value}: ${data.angle}`);
    assert.equal(data.lighting, 'fixed');
    const transform = await page.evaluate(() => document.querySelector('.knob[data-key="motion"] .knob-hit').style.transform);
    assert.equal(transform, `rotate(${angle}deg)`);
  }
  const knob = await page.evaluate(() => {
    const body = document.querySelector('.knob[data-key="color"] .knob-body');
    const same = window.HeritageKnob.mount(body, body.parentElement) === window.HeritageKnob.mount(body, body.parentElement);
    window.HeritageKnob.setLighting(body, false);
    return { same, canvases: body.querySelectorAll('canvas').length, mounted: body.classList.contains('heritage-knob'),
      clip: body.querySelector('.knob-hit').style.clipPath.startsWith('polygon(') };
  });
  assert.deepEqual(knob, { same: true, canvases: 1, mounted: true, clip: true });
  await frames(page);
  assert.equal(await page.evaluate(() => document.querySelector('.knob[data-key="color"] .heritage-canvas').dataset.lighting), 'off');

  // Frame 12 is the cell in column 1, row 1 of the atlas.
  const sameCell = await page.evaluate(async () => {
    const body = document.querySelector('.knob[data-key="color"] .knob-body');
    body.parentElement.setAttribute('aria-valuenow', '12');
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const atlas = new Image();
    atlas.src = '../body-filmstrip.png';
    await atlas.decode();
    const cell = document.createElement('canvas');
    cell.width = cell.height = 384;
    cell.getContext('2d').drawImage(atlas, 384, 384, 384, 384, 0, 0, 384, 384);
    const a = cell.getContext('2d').getImageData(0, 0, 384, 384).data;
    const b = body.querySelector('canvas').getContext('2d').getImageData(0, 0, 384, 384).data;
    let differing = 0;
    for (let i = 0; i < a.length; i += 1) if (Math.abs(a[i] - b[i]) > 2) differing += 1;
    return differing;
  });
  assert.equal(sameCell, 0, 'unlit knob shows exactly the atlas cell');

  for (const value of [0, 50, 100]) {
    await setKnobs(page, value);
    await frames(page);
    await page.locator('.performance').screenshot({ path: `${shots}knobs-${value}.png` });
  }
  await page.evaluate(() => window.HeritageKnob.unmount(document.querySelector('.knob[data-key="motion"] .knob-body')));
  const disposed = await page.evaluate(() => {
    const body = document.querySelector('.knob[data-key="motion"] .knob-body');
    return { canvas: Boolean(body.querySelector('canvas')), mounted: body.classList.contains('heritage-knob'),
      transform: body.querySelector('.knob-hit').style.transform };
  });
  assert.deepEqual(disposed, { canvas: false, mounted: false, transform: '' });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a manifest that fails to load leaves the style-sheet knobs with the error noted', async () => {
  const page = await open('', (p) => p.route('**/manifest.json*', (route) => route.fulfill({ status: 500, body: 'no' })));
  const outcome = await page.evaluate(() => window.HeritageKnob.ready.then(() => 'resolved', (e) => e.message));
  assert.equal(outcome, 'Cannot load Heritage manifest');
  await frames(page);
  const knobs = await page.evaluate(() => Array.from(document.querySelectorAll('.knob-body'), (body) => ({
    error: body.dataset.heritageError, canvas: Boolean(body.querySelector('canvas')),
    mounted: body.classList.contains('heritage-knob'),
  })));
  assert.equal(knobs.length, 4);
  for (const knob of knobs) assert.deepEqual(knob, { error: 'Cannot load Heritage manifest', canvas: false, mounted: false });
  await page.close();

  const imageFails = await open('', (p) => p.route('**/fixed-shadow.png*', (route) => route.abort()));
  const message = await imageFails.evaluate(() => window.HeritageKnob.ready.then(() => 'resolved', (e) => e.message));
  assert.equal(message, 'Cannot load Heritage fixed-shadow.png');
  await imageFails.close();
});

function snapshot(values) {
  const advanced = {};
  for (const [id, entry] of Object.entries(values)) advanced[id] = entry;
  return advanced;
}

test('Lite edition: the switch is hidden and the panel never opens, while snapshots still count', async () => {
  const page = await open();
  const state = await page.evaluate((advanced) => {
    const toggle = document.getElementById('advanced-toggle');
    toggle.click();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
    window.applyAdvancedState(advanced);
    window.applyAdvancedState(null);
    window.applyAdvancedState({ adv_osc1_tune: { value: 'x' } });
    return {
      hidden: toggle.hidden, disabled: toggle.disabled, tabIndex: toggle.tabIndex,
      display: getComputedStyle(toggle).display,
      panelHidden: document.getElementById('advanced-panel').hidden,
      bayAdvanced: document.querySelector('.deck-bay').classList.contains('is-advanced'),
      cells: document.querySelectorAll('.advanced-control').length,
      edits: toggle.classList.contains('has-edits'), title: toggle.title,
      sent: window.sentCommands.length,
    };
  }, snapshot({ adv_osc1_tune: { home: 0, value: 0.25, base: 0, effective: 12 } }));
  assert.deepEqual(state, {
    hidden: true, disabled: true, tabIndex: -1, display: 'none', panelHidden: true, bayAdvanced: false,
    cells: 0, edits: true, title: 'Open synthesis and effect controls · edited', sent: 0,
  });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('full edition: the panel opens, a tune fader drags a quarter width to +6 semitones', async () => {
  const page = await open('?edition=full');
  await page.evaluate((advanced) => window.applyAdvancedState(advanced), snapshot({
    adv_osc1_tune: { home: 0, value: 0, base: 0, effective: 0 },
    adv_filter1_cutoff: { home: 0, value: 0, base: 1000, effective: 1000 },
    adv_tail_mode: { home: 1, value: 1, base: 1, effective: 1 },
  }));
  await page.click('#advanced-toggle');
  await page.waitForFunction(() => document.querySelector('.control-deck').hidden);
  const opened = await page.evaluate(() => ({
    panelHidden: document.getElementById('advanced-panel').hidden,
    text: document.querySelector('#advanced-toggle span').textContent,
    expanded: document.getElementById('advanced-toggle').getAttribute('aria-expanded'),
    ids: Array.from(document.querySelectorAll('.advanced-control'), (c) => c.dataset.advancedId),
    rows: document.getElementById('advanced-controls').dataset.rows,
    catalogue: window.AdvancedDefinition.map((d) => d.id),
    gestures: window.gesturesFinished,
    waveformVisible: window.waveformVisible(),
  }));
  // The synthesis tab in its order, with whatever the catalogue lacks skipped
  // (the test fixture holds only a few of the controls).
  const synthesis = ['adv_osc1_engine', 'adv_osc1_morph', 'adv_osc1_tune', 'adv_osc1_level', 'adv_osc2_engine',
    'adv_osc2_morph', 'adv_osc2_tune', 'adv_osc2_level', 'adv_osc1_unison', 'adv_osc1_detune', 'adv_osc1_width',
    'adv_osc2_unison', 'adv_osc2_detune', 'adv_osc2_width', 'adv_tail_mode', 'adv_gate_ms']
    .filter((id) => opened.catalogue.includes(id));
  delete opened.catalogue;
  assert.deepEqual(opened, {
    panelHidden: false, text: 'Main controls', expanded: 'true', ids: synthesis,
    rows: synthesis.length > 8 ? '2' : '1', gestures: 1, waveformVisible: false,
  });

  const fader = page.locator('[data-advanced-id="adv_osc1_tune"] .advanced-fader');
  const box = await fader.boundingBox();
  const startX = box.x + box.width / 2;
  await page.evaluate(() => { window.sentCommands.length = 0; });
  await page.mouse.move(startX, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(startX + box.width / 8, box.y + box.height / 2, { steps: 3 });
  await page.mouse.move(startX + box.width / 4, box.y + box.height / 2, { steps: 3 });
  // A snapshot arriving mid-drag does not move the dragged fader back.
  await page.evaluate(() => window.applyAdvancedState({ adv_osc1_tune: { home: 0, value: 0, base: 0, effective: 0 } }));
  await page.mouse.up();
  const dragged = await page.evaluate(() => ({
    sent: window.sentCommands.map((c) => c.join(' ')),
    value: document.querySelector('[data-advanced-id="adv_osc1_tune"] .advanced-value').textContent,
    status: document.querySelector('[data-advanced-id="adv_osc1_tune"] .advanced-status').textContent,
  }));
  assert.equal(dragged.sent[0], 'begin adv_osc1_tune');
  assert.equal(dragged.sent.at(-1), 'end adv_osc1_tune');
  assert.equal(dragged.sent.at(-2), 'advanced adv_osc1_tune 0.125 false');
  assert.ok(dragged.sent.slice(1, -1).every((c) => c.startsWith('advanced adv_osc1_tune ')));
  assert.equal(dragged.value, '+6 st');
  assert.equal(dragged.status, 'Edited');

  // Keyboard: Right moves one semitone; the choice box menu begins with "Follow preset".
  await page.evaluate(() => { window.sentCommands.length = 0; });
  await fader.focus();
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await page.evaluate(() => window.sentCommands.map((c) => c.join(' '))),
    ['begin adv_osc1_tune', 'advanced adv_osc1_tune 0.14583333333333334 false', 'end adv_osc1_tune']);
  await page.click('[data-advanced-id="adv_osc1_engine"] .advanced-choice');
  const items = await page.evaluate(() => Array.from(document.querySelectorAll('.advanced-choice-menu [role="menuitemradio"]'), (i) => i.textContent));
  assert.equal(items[0], 'Follow preset');
  assert.equal(items.length, 21);

  // Note ending Quick greys out the natural release and enables the quick one.
  await page.click('#advanced-tab-envelopes');
  await page.click('#advanced-tab-synthesis');
  await page.click('[data-advanced-id="adv_tail_mode"] .advanced-choice');
  await page.click('.advanced-choice-menu [role="menuitemradio"]:has-text("Quick")');
  const gate = await page.evaluate(() => document.querySelector('[data-advanced-id="adv_gate_ms"]').classList.contains('is-inactive'));
  assert.equal(gate, false);
  await page.click('#advanced-tab-envelopes');
  const release = await page.evaluate(() => document.querySelector('[data-advanced-id="adv_amp_release"]').classList.contains('is-inactive'));
  assert.equal(release, true);
  await page.click('#advanced-tab-color');
  const cutoff = await page.evaluate(() => ({
    position: document.querySelector('[data-advanced-id="adv_filter1_cutoff"] .advanced-fader').style.getPropertyValue('--position'),
    value: document.querySelector('[data-advanced-id="adv_filter1_cutoff"] .advanced-value').textContent,
  }));
  assert.ok(Math.abs(parseFloat(cutoff.position) - 56.6) < 0.1, cutoff.position);
  assert.equal(cutoff.value, '1.00 kHz');

  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.getElementById('advanced-panel').hidden);
  assert.equal(await page.evaluate(() => window.waveformVisible()), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the design-study scripts stay idle without a query and draw with one', async () => {
  const page = await open();
  const idle = await page.evaluate(() => ({
    mockups: window.WaveformMockups.length, three: window.WaveformMockups[2].name,
    directions: window.PrototypeAnimations.directions.length,
    stub: Object.keys(window.VisualizerPreview).sort().join(','),
    previewCanvas: Boolean(document.querySelector('.visualizer-preview')),
  }));
  assert.deepEqual(idle, { mockups: 10, three: 'Stereo duet', directions: 12, stub: 'controlsChanged,draw,ready', previewCanvas: false });
  const drawn = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 300;
    const ctx = canvas.getContext('2d');
    const picture = (id, params) => {
      window.PrototypeAnimations.draw(ctx, id, 3, params);
      return canvas.toDataURL();
    };
    return { unknownIsSilk: picture('nope', {}) === picture('silk', {}),
      defaultsAreMiddle: picture('waves', {}) === picture('waves', { motion: 0.5, texture: 0.5, color: 0.5, space: 0.5, seed: 1 }),
      differs: picture('waves', {}) !== picture('vortex', {}) };
  });
  assert.deepEqual(drawn, { unknownIsSilk: true, defaultsAreMiddle: true, differs: true });
  await page.close();
});
