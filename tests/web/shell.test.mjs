// The page shell: reveal and its cap, the edition flag, the first state, the
// scaled layout, and native or bank text reaching the document as text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage, until, settled, assetsLoaded, revealed, revealOnHeldClock } from './harness.mjs';

const { host, browser } = pageSuite();

test('the first state reveals the faceplate showing Burnished Skyline, without console errors', async () => {
  await host.fresh();
  // The page's clock stands still while it loads, so its 2.5 s cap cannot
  // come first however slowly the machine serves it.
  const { page, errors } = await openPage(browser, host.root, { clock: 'paused', reveal: false });
  await page.evaluate(() => window.sorvaneFirstState);
  await assetsLoaded(page);
  await revealOnHeldClock(page);
  const shown = await page.evaluate(() => ({
    reason: window.sorvaneRevealReason,
    after: window.sorvaneRevealedAfterMs,
    curtain: Boolean(document.getElementById('curtain')),
    preset: document.getElementById('preset').textContent,
    index: document.getElementById('field-index').textContent,
    category: document.getElementById('sound-name').textContent,
    undoHidden: document.getElementById('undo-randomize').hidden,
  }));
  assert.deepEqual(shown, {
    reason: 'ready', after: shown.after, curtain: false, preset: 'Burnished Skyline', index: '01', category: 'Brass', undoHidden: true,
  });
  assert.ok(shown.after < 2500, `revealed after ${shown.after} ms on the page clock`);
  const [first] = await host.calls('instrument');
  assert.deepEqual(first.args, ['state']);
  await page.clock.resume();
  await settled(page);
  assert.deepEqual(errors, []);
});

test('a withheld first reply keeps the curtain until the 2.5 s cap, and the state applies when it comes', async () => {
  await host.fresh();
  await host.hold('instrument', 'state');
  const { page, errors } = await openPage(browser, host.root, { clock: 'paused', reveal: false });
  await until(async () => (await host.held()).count > 0);
  await assetsLoaded(page);
  const covered = () => page.evaluate(() => Boolean(document.getElementById('curtain')));
  // On the page's clock: still covered a moment before the cap, revealed by
  // the cap two display frames after it.
  await page.clock.runFor(2499);
  assert.equal(await covered(), true, 'covered at 2499 ms');
  for (let frames = 0; frames < 10 && !(await revealed(page)); frames += 1) await page.clock.runFor(16);
  const cap = await page.evaluate(() => [window.sorvaneRevealReason, window.sorvaneRevealedAfterMs]);
  assert.equal(cap[0], 'cap');
  assert.ok(cap[1] >= 2500 && cap[1] <= 2550, `revealed after ${cap[1]} ms on the page clock`);
  // Before the first state the faceplate shows the first curated sound.
  assert.equal(await page.textContent('#preset'), 'Burnished Skyline');

  await page.clock.resume();
  await host.program(19);
  await host.release();
  await page.waitForFunction(() => document.getElementById('preset').textContent !== 'Burnished Skyline');
  assert.equal(await page.evaluate(() => window.sorvaneRevealReason), 'cap', 'the later ready does nothing');
  assert.deepEqual(errors, []);
});

test('the Lite edition hides the Advanced switch', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const edition = await page.evaluate(() => ({
    lite: window.SorvaneEdition.lite,
    frozen: Object.isFrozen(window.SorvaneEdition),
    rootClass: document.documentElement.classList.contains('sorvane-lite'),
    toggle: getComputedStyle(document.getElementById('advanced-toggle')).display,
  }));
  assert.deepEqual(edition, { lite: true, frozen: true, rootClass: true, toggle: 'none' });
});

const layouts = [
  { width: 1200, height: 440, scale: 1, left: 0 },
  { width: 1800, height: 660, scale: 1.5, left: 0 },
  { width: 900, height: 330, scale: 0.75, left: 0 },
  // Wider than the plate: full height, centred, background at the sides.
  { width: 2000, height: 440, scale: 1, left: 400 },
];
for (const layout of layouts) {
  test(`a ${layout.width} x ${layout.height} window shows the faceplate at scale ${layout.scale}`, async () => {
    await host.fresh();
    const { page } = await openPage(browser, host.root, layout);
    const box = await page.evaluate(() => {
      const instrument = document.querySelector('.instrument');
      const rect = instrument.getBoundingClientRect();
      return { scale: Number(instrument.style.getPropertyValue('--scale')), left: rect.left, width: rect.width, height: rect.height };
    });
    assert.ok(Math.abs(box.scale - layout.scale) < 0.002, `scale ${box.scale}`);
    assert.ok(Math.abs(box.width - 1200 * layout.scale) < 1.5);
    assert.ok(Math.abs(box.height - 440 * layout.scale) < 1.5);
    assert.ok(Math.abs(box.left - layout.left) < 1.5, `left ${box.left}`);
  });
}

test('brand, palettes and the field composition', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  const result = await page.evaluate(() => ({
    apply: window.SorvaneBrand.apply(),
    brand: [window.SorvaneBrand.asset, window.SorvaneBrand.layout, Object.isFrozen(window.SorvaneBrand)],
    title: document.title,
    names: [0, 0.06, 0.07, 0.5, 1, NaN].map((v) => PaletteBank.name(v)),
    sample: PaletteBank.sample(0.5)[0],
    sameSeed: JSON.stringify(FluidComposition.create('Blue Hour')) === JSON.stringify(FluidComposition.create('Blue Hour')),
    disc: FluidComposition.create('anything')[0],
    shapes: FluidComposition.create('x').length,
  }));
  assert.equal(result.apply, true);
  assert.deepEqual(result.brand, ['assets/sorvane-identities/01-monument.svg', 'maker', true]);
  assert.equal(result.title, 'Sorvane — Halvorin');
  assert.deepEqual(result.names, ['Pearl', 'Pearl', 'Glacier', 'Solar', 'Midnight', 'Pearl']);
  assert.deepEqual(result.sample, [0xef, 0xb9, 0x54]);
  assert.equal(result.sameSeed, true);
  assert.equal(result.shapes, 5);
  assert.deepEqual([result.disc.x, result.disc.y, result.disc.rx, result.disc.ry, result.disc.color], [150, 150, 238, 238, 0]);

  // The Color knob names its profile: 6 is still Pearl, 7 Glacier.
  await page.evaluate(() => window.instrumentCommand('set', 'color', 6, true));
  assert.equal(await page.textContent('#color-profile'), 'Pearl');
  await page.focus('.knob[data-key="color"]');
  await page.keyboard.press('Shift+ArrowUp');
  await until(async () => (await host.state()).color === 7);
  await page.waitForFunction(() => document.getElementById('color-profile').textContent === 'Glacier'
    && document.querySelector('.knob[data-key="color"]').getAttribute('aria-valuetext') === '7 percent, Glacier');
});

test('a page error before the reveal is kept, and the reveal still happens', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root, {
    init: () => document.addEventListener('DOMContentLoaded', () => setTimeout(() => { throw new Error('early fault'); })),
  });
  assert.match(await page.evaluate(() => window.sorvaneReadyError), /early fault/);
});

test('native and bank texts reach the document as text, never as markup', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await until(async () => (await host.calls('instrument')).length > 1);
  const markup = '<img id="injected" src="x" onerror="window.injected = true">';
  const result = await page.evaluate(async (text) => {
    const state = await new Promise((resolve) => {
      const original = window.applyInstrumentState;
      window.applyInstrumentState = (snapshot) => {
        window.applyInstrumentState = original;
        resolve(snapshot);
        original(snapshot);
      };
    });
    window.applyInstrumentState({ ...state, userPresetName: text });
    window.presetLibraryCommand = async () => ({ entries: [text], error: text, state: null });
    await window.openUserPresets('load');
    return {
      preset: document.getElementById('preset').textContent,
      entry: document.querySelector('.user-preset-entry').textContent,
      status: document.querySelector('.user-presets-status').textContent,
    };
  }, markup);
  assert.deepEqual(result, { preset: markup, entry: markup, status: markup });
  assert.equal(await page.evaluate(() => Boolean(document.getElementById('injected') || window.injected)), false);

  // Bank descriptions carry characters such as "&" that markup would eat.
  await page.keyboard.press('Escape');
  await page.click('#preset-toggle');
  await page.fill('.preset-search', 'r&b');
  const titles = await page.$$eval('.preset-card', (cards) => cards.map((card) => card.title));
  assert.ok(titles.length > 0 && titles.every((title) => title.toLowerCase().includes('r&b')));
});
