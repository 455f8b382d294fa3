// The sound browser (search, category filter, previous and next within the
// matches) and the faceplate's actions: random, undo, reset, glide, save.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage, until, settled, watchCalls, pauseClock } from './harness.mjs';
import { bank, curated } from './model.mjs';

const { host, browser } = pageSuite();

const sent = async () => (await host.calls('instrument')).map((e) => e.args).filter((args) => args[0] !== 'state');
const cardNames = (page) => page.$$eval('.preset-card .preset-card-name', (names) => names.map((n) => n.textContent));
const pads = curated.filter((index) => bank[index].sound === 'Pad');

async function shows(page, index) {
  await page.waitForFunction((name) => document.getElementById('preset').textContent === name, bank[index].name);
}

test('the menu lists the curated sounds with their categories, and a search narrows them', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root);
  await page.click('#preset-toggle');
  assert.equal(await page.getAttribute('#preset-toggle', 'aria-expanded'), 'true');
  assert.equal(await page.evaluate(() => document.activeElement.className), 'preset-search');
  assert.deepEqual(await cardNames(page), curated.map((index) => bank[index].name));
  assert.equal(await page.getAttribute('.preset-card[data-index="36"]', 'aria-pressed'), 'true');
  const options = await page.$$eval('.preset-filter option', (items) => items.map((o) => o.textContent));
  assert.deepEqual(options, ['All sounds', ...[...new Set(curated.map((i) => bank[i].sound))].sort()]);

  const searches = [
    ['skyLINE', curated.filter((i) => /skyline/i.test(bank[i].name))],
    ['  brass ', curated.filter((i) => /brass/i.test(`${bank[i].name} ${bank[i].sound} ${bank[i].group} ${bank[i].description}`))],
    ['Your favorites', curated.filter((i) => bank[i].group === 'Your favorites')],
  ];
  for (const [text, expected] of searches) {
    await page.fill('.preset-search', text);
    assert.deepEqual(await cardNames(page), expected.map((i) => bank[i].name), text);
  }
  await page.fill('.preset-search', 'no sound is called this');
  assert.equal(await page.textContent('.preset-list'), 'No matching sounds');
  assert.deepEqual(errors, []);
});

test('a card, or Enter in the search field, loads the sound and closes the menu', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#preset-toggle');
  await page.click(`.preset-card[data-index="${curated[5]}"]`);
  await shows(page, curated[5]);
  assert.equal(await page.isHidden('#preset-menu'), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'preset-toggle');
  assert.equal(await page.textContent('#field-index'), '06');

  await page.click('#preset-toggle');
  await page.selectOption('.preset-filter', 'Bass');
  await page.keyboard.press('Enter');
  const firstBass = curated.find((i) => bank[i].sound === 'Bass');
  await shows(page, firstBass);
  assert.equal(await page.isHidden('#preset-menu'), true);
  const presets = (await sent()).filter((args) => args[0] === 'preset');
  assert.deepEqual(presets, [['preset', curated[5]], ['preset', firstBass]]);
});

test('Escape and a press outside the strip close the menu; Arrow down reaches the first card', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#preset-toggle');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.index), String(curated[0]));
  await page.keyboard.press('Escape');
  assert.equal(await page.isHidden('#preset-menu'), true);
  assert.equal(await page.getAttribute('#preset-toggle', 'aria-expanded'), 'false');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'preset-toggle');

  await page.click('#preset-toggle');
  await page.mouse.click(1100, 30);
  assert.equal(await page.isHidden('#preset-menu'), true);
});

test('with the category Pad chosen, next and previous step through pads only, wrapping around', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#preset-toggle');
  await page.selectOption('.preset-filter', 'Pad');
  await page.keyboard.press('Escape');

  // The current sound (Brass) is not a pad: the walk goes on from its place.
  const start = curated.indexOf(36);
  const after36 = curated.slice(start + 1).concat(curated.slice(0, start)).find((i) => bank[i].sound === 'Pad');
  await page.click('#next');
  await shows(page, after36);

  await page.evaluate((index) => window.instrumentCommand('preset', index), pads[pads.length - 1]);
  await page.click('#next');
  await shows(page, pads[0]);
  await page.click('#previous');
  await shows(page, pads[pads.length - 1]);
  await page.click('#previous');
  await shows(page, pads[pads.length - 2]);
});

test('previous and next over the whole list wrap from the last to the first sound', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#previous');
  await shows(page, curated[curated.length - 1]);
  assert.equal(await page.textContent('#field-index'), '90');
  await page.click('#next');
  await shows(page, curated[0]);
});

test('with no matches, previous and next show a toast and send nothing', async () => {
  await host.fresh();
  // The page clock is held while the toast is read, so it cannot fade
  // between the click and the reading however slow the machine.
  const { page } = await openPage(browser, host.root, { clock: true });
  await watchCalls(page);
  await pauseClock(page);
  await page.click('#preset-toggle');
  await page.fill('.preset-search', 'nothing matches this');
  await page.keyboard.press('Escape');
  await host.clearLog();
  for (const button of ['#next', '#previous']) {
    await page.click(button);
    assert.equal(await page.textContent('#toast'), 'No matching presets. Adjust the browser filters.');
    assert.equal(await page.evaluate(() => document.getElementById('toast').classList.contains('visible')), true);
  }
  await settled(page);
  assert.deepEqual(await sent(), []);
});

test('the sound field randomises, Undo restores, Reset returns to the home settings', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.evaluate(() => window.instrumentCommand('set', 'output', 30, true));
  await page.click('#sound-field');
  await page.waitForSelector('#undo-randomize:not([hidden])');
  const random = await host.state();
  assert.notEqual(random.preset, 36);
  assert.ok(curated.includes(random.preset));
  for (const key of ['motion', 'texture', 'color', 'space']) assert.ok(random[key] >= 15 && random[key] < 85, key);
  assert.equal(random.output, 30);
  assert.ok((await page.textContent('#preset')).endsWith(' *'));

  await page.click('#sound-field');
  await until(async () => (await host.state()).preset !== random.preset);
  await page.click('#undo-randomize');
  await until(async () => (await host.state()).preset === random.preset);
  assert.equal(await page.isVisible('#undo-randomize'), true);
  await page.click('#undo-randomize');
  await shows(page, 36);
  await page.waitForSelector('#undo-randomize', { state: 'hidden' });

  await page.evaluate(() => window.instrumentCommand('set', 'motion', 80, true));
  await page.click('#reset');
  assert.equal(await page.textContent('#toast'), 'Original patch restored');
  await until(async () => (await host.state()).motion === 50);
  await settled(page);
  assert.equal(await page.textContent('#preset'), 'Burnished Skyline');
  const words = (await sent()).map((args) => args[0]);
  assert.deepEqual(words.filter((w) => ['random', 'undo', 'reset'].includes(w)), ['random', 'random', 'undo', 'undo', 'reset']);
});

test('the glide switch flips at once and sends its value', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  // The switch is read in the same task as the click: it flips before any
  // reply (a poll answered meanwhile may show the older state for a moment).
  const flip = () => page.evaluate(() => {
    document.querySelector('#glide .switch-hit').click();
    const glide = document.getElementById('glide');
    return [glide.getAttribute('aria-pressed'), glide.textContent, glide.title];
  });
  await page.waitForSelector('#glide .switch-hit');
  assert.deepEqual(await flip(), ['true', 'On', 'Disable glide']);
  await until(async () => (await host.state()).glide === 1);
  await settled(page);
  assert.equal(await page.getAttribute('#glide', 'aria-pressed'), 'true');
  assert.deepEqual(await flip(), ['false', 'Off', 'Enable glide']);
  await until(async () => (await host.state()).glide === 0);
  assert.deepEqual((await sent()).filter((args) => args[1] === 'glide'), [['set', 'glide', 1], ['set', 'glide', 0]]);
});

test('Shift+Save opens the native export dialog, not the preset dialog; Load opens the dialog', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#export', { modifiers: ['Shift'] });
  await until(async () => (await host.editor()).dialogs.length === 1);
  assert.deepEqual((await host.editor()).dialogs, ['save']);
  assert.equal(await page.isHidden('.user-presets-modal'), true);
  await page.click('#import');
  await page.waitForSelector('.user-presets-modal:not([hidden])');
  assert.equal(await page.isHidden('.user-presets-form'), true);
});

test('a host program change shows on the next poll, and the card follows', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await host.program(curated[40]);
  await shows(page, curated[40]);
  assert.equal(await page.textContent('#field-index'), '41');
  assert.equal(await page.textContent('#sound-name'), bank[curated[40]].sound);
  await page.click('#preset-toggle');
  assert.deepEqual(await page.$$eval('.preset-card[aria-pressed="true"]', (cards) => cards.map((c) => Number(c.dataset.index))), [curated[40]]);
});
