// The user preset dialog over real files in the host's preset folder: save,
// replace, load, the messages, one request at a time, the focus trap and the
// hand-over to the native file dialogs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pageSuite, openPage, until } from './harness.mjs';

const { host, browser } = pageSuite();

const status = (page) => page.textContent('.user-presets-status');
const entries = (page) => page.$$eval('.user-preset-entry', (items) => items.map((item) => [item.textContent, item.getAttribute('aria-pressed')]));
const open = (page) => page.waitForSelector('.user-presets-modal:not([hidden])');
const closed = (page) => page.waitForSelector('.user-presets-modal', { state: 'hidden' });

async function openSave(page) {
  await page.click('#export');
  await open(page);
  await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
}

async function submit(page, name) {
  await page.fill('.user-presets-form input', name);
  await page.click('.user-presets-form button[type="submit"]');
  await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
}

test('saving: an empty folder, the name field without the modified mark, a new file, its name on the faceplate', async () => {
  await host.fresh();
  const folder = await host.presetFolder();
  const { page, errors } = await openPage(browser, host.root);
  await page.evaluate(() => window.instrumentCommand('set', 'motion', 80, true));
  assert.equal(await page.textContent('#preset'), 'Burnished Skyline *');
  await openSave(page);
  assert.equal(await page.textContent('.user-presets-list'), 'Your saved sounds will appear here.');
  assert.equal(await page.inputValue('.user-presets-form input'), 'Burnished Skyline');
  assert.equal(await page.evaluate(() => document.activeElement.name), 'name');

  await submit(page, '  Night Brass ');
  assert.equal(await status(page), 'Saved.');
  assert.deepEqual(await entries(page), [['Night Brass', 'true']]);
  assert.ok(fs.statSync(path.join(folder, 'Night Brass.preset')).size > 0);
  // The reply's state is applied: the user preset name with the mark, as
  // the motion stays away from the sound's home. (The reply comes outside the
  // instrument chain, so a poll answered just after it may show the older
  // name until the next poll.)
  await page.waitForFunction(() => document.getElementById('preset').textContent === 'Night Brass *');
  assert.deepEqual(errors, []);
});

test('a name that exists is refused, and Replace selected then overwrites it', async () => {
  await host.fresh();
  const folder = await host.presetFolder();
  const { page } = await openPage(browser, host.root);
  await openSave(page);
  await submit(page, 'Keeper');
  // The first file is dated an hour back, so a rewrite shows in its date.
  const keeper = path.join(folder, 'Keeper.preset');
  const hourAgo = new Date(Date.now() - 3600e3);
  fs.utimesSync(keeper, hourAgo, hourAgo);
  const first = fs.statSync(keeper).mtimeMs;
  await submit(page, 'Keeper');
  assert.equal(await status(page), 'A preset with this name already exists. Choose Replace to overwrite it.');
  await page.click('[data-action="replace"]');
  await page.waitForFunction(() => document.querySelector('.user-presets-status').textContent === 'Saved.');
  assert.ok(fs.statSync(path.join(folder, 'Keeper.preset')).mtimeMs > first);
  const saves = (await host.calls('presetLibrary')).map((e) => e.args).filter((args) => args[0] === 'save');
  assert.deepEqual(saves, [['save', 'Keeper', false], ['save', 'Keeper', false], ['save', 'Keeper', true]]);
});

const refusals = [
  { name: '   ', message: 'Use 1–64 characters, without path or filename punctuation.' },
  { name: 'a/b', message: 'Use 1–64 characters, without path or filename punctuation.' },
  { name: '..', message: 'Use 1–64 characters, without path or filename punctuation.' },
];
test('names the library refuses show its message and write nothing', async () => {
  await host.fresh();
  const folder = await host.presetFolder();
  const { page } = await openPage(browser, host.root);
  await openSave(page);
  for (const { name, message } of refusals) {
    await submit(page, name);
    assert.equal(await status(page), message, JSON.stringify(name));
  }
  assert.equal(fs.existsSync(folder) ? fs.readdirSync(folder).length : 0, 0);
  // An empty field is refused by the form itself; nothing is sent.
  await host.clearLog();
  await page.fill('.user-presets-form input', '');
  await page.click('.user-presets-form button[type="submit"]');
  // A call made after it: anything the form had sent would come before.
  await page.evaluate(() => window.presetLibraryCommand('list'));
  assert.deepEqual((await host.calls('presetLibrary')).map((e) => e.args[0]), ['list']);
});

test('choosing an entry in save mode selects it; editing the name makes Replace refuse', async () => {
  await host.fresh();
  const folder = await host.presetFolder();
  fs.mkdirSync(folder, { recursive: true });
  const { page } = await openPage(browser, host.root);
  await openSave(page);
  await submit(page, 'First');
  await submit(page, 'Second');
  await host.clearLog();
  await page.click('.user-preset-entry >> text="First"');
  assert.equal(await status(page), 'Selected for replacement. Your current sound has not changed.');
  assert.deepEqual(await entries(page), [['First', 'true'], ['Second', 'false']]);
  assert.equal(await page.inputValue('.user-presets-form input'), 'First');
  await page.fill('.user-presets-form input', 'First edited');
  await page.click('[data-action="replace"]');
  assert.equal(await status(page), 'Select a saved preset first, then choose Replace selected.');
  await page.evaluate(() => window.presetLibraryCommand('list'));
  assert.deepEqual((await host.calls('presetLibrary')).map((e) => e.args), [['list']]);
});

test('loading: the list in folder order, an entry loads at once and the dialog stays open', async () => {
  await host.fresh();
  const folder = await host.presetFolder();
  const { page } = await openPage(browser, host.root);
  // Save three sounds, then sort them as the library does.
  await openSave(page);
  for (const name of ['b', 'A', 'a b']) {
    await page.evaluate((index) => window.instrumentCommand('preset', index), { b: 19, A: 26, 'a b': 38 }[name]);
    await submit(page, name);
  }
  await page.keyboard.press('Escape');
  await closed(page);

  await page.evaluate(() => window.instrumentCommand('preset', 36));
  await page.click('#import');
  await open(page);
  await page.waitForSelector('.user-preset-entry');
  assert.equal(await page.isHidden('.user-presets-form'), true);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.action), 'close');
  assert.deepEqual((await entries(page)).map(([name]) => name), ['a b', 'A', 'b']);

  await page.click('.user-preset-entry >> text="A"');
  await page.waitForFunction(() => document.querySelector('.user-presets-status').textContent === 'Loaded.');
  assert.deepEqual(await entries(page), [['a b', 'false'], ['A', 'true'], ['b', 'false']]);
  assert.equal(await page.isVisible('.user-presets-modal'), true);
  await page.waitForFunction(() => document.getElementById('preset').textContent === 'A');
  const state = await host.state();
  assert.deepEqual([state.preset, state.userPresetName], [26, 'A']);
  assert.ok(fs.existsSync(path.join(folder, 'a b.preset')));
});

test('a hand-made file with a name the rule refuses is listed, and loading it says why', async () => {
  await host.fresh();
  const folder = await host.presetFolder();
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, ' leading blank.preset'), 'not a preset');
  fs.writeFileSync(path.join(folder, 'Broken.preset'), 'not a preset');
  const { page } = await openPage(browser, host.root);
  await page.click('#import');
  await page.waitForSelector('.user-preset-entry');
  await page.click('.user-preset-entry >> nth=0');
  await page.waitForFunction(() => document.querySelector('.user-presets-status').textContent !== '');
  assert.equal(await status(page), 'Invalid preset name.');
  await page.click('.user-preset-entry >> text="Broken"');
  await page.waitForFunction(() => document.querySelector('.user-presets-status').textContent === 'This file is not a Sorvane preset.');
});

test('one request at a time: Escape and a second request wait while one is in flight', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#export');
  await open(page);
  await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
  await host.hold('presetLibrary', 'save');
  await page.fill('.user-presets-form input', 'Slow');
  await page.click('.user-presets-form button[type="submit"]');
  await until(async () => (await host.held()).count > 0);
  assert.equal(await page.getAttribute('.user-presets-box', 'aria-busy'), 'true');
  await page.keyboard.press('Escape');
  await page.click('[data-action="import"]');
  await page.click('[data-action="close"]');
  assert.equal(await page.isVisible('.user-presets-modal'), true, 'the dialog cannot close while busy');
  await host.release();
  await page.waitForFunction(() => document.querySelector('.user-presets-status').textContent === 'Saved.');
  const saves = (await host.calls('presetLibrary')).filter((e) => e.args[0] === 'save');
  assert.equal(saves.length, 1);
  assert.deepEqual((await host.editor()).dialogs, []);

  await page.keyboard.press('Escape');
  await closed(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'export');
});

test('Tab cycles inside the dialog, and presses on the backdrop stay out of the faceplate', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  await page.click('#preset-toggle');
  await page.evaluate(() => window.openUserPresets('save'));
  await open(page);
  await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
  assert.equal(await page.isVisible('#preset-menu'), true, 'the sound menu is behind the dialog');
  await page.focus('[data-action="export"]');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.action), 'close');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.action), 'export');

  // A press inside the box does not reach the faceplate's outside-click.
  await page.click('.user-presets-header h2');
  assert.equal(await page.isVisible('.user-presets-modal'), true);
  // A press on the backdrop closes the dialog, and only the dialog.
  await page.mouse.click(20, 20);
  await closed(page);
  assert.equal(await page.isVisible('#preset-menu'), true);
});

test('Import and Export close the dialog and open the native file dialogs', async () => {
  await host.fresh();
  const { page } = await openPage(browser, host.root);
  for (const [button, word] of [['import', 'load'], ['export', 'save']]) {
    await page.evaluate(() => window.openUserPresets('load'));
    await open(page);
    await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
    await page.click(`[data-action="${button}"]`);
    await closed(page);
    await until(async () => (await host.editor()).dialogs.includes(word));
  }
  assert.deepEqual((await host.editor()).dialogs, ['load', 'save']);
});

// The native file dialogs answered with real files: the page's Shift+Save
// and Import go through the editor's own export and import.
const model = process.env.SORVANE_PAGE_MODEL === '1';

test('Export writes the sound to the file the dialog chose, and Import brings it back', { skip: model && 'the model has no file dialogs' }, async () => {
  await host.fresh();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sorvane-export-'));
  try {
    const { page, errors } = await openPage(browser, host.root);
    await page.focus('.knob[data-key="motion"]');
    await page.keyboard.press('End');
    await until(async () => (await host.state()).motion === 100);

    const file = path.join(folder, 'Night Drive.preset');
    await host.dialogAnswers([file]);
    await page.click('#export', { modifiers: ['Shift'] });
    await until(() => fs.existsSync(file));
    assert.ok(fs.statSync(file).size > 0);

    await page.focus('.knob[data-key="motion"]');
    await page.keyboard.press('Home');
    await until(async () => (await host.state()).motion === 0);
    await host.dialogAnswers([file]);
    await page.evaluate(() => window.openUserPresets('load'));
    await open(page);
    await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
    await page.click('[data-action="import"]');
    await closed(page);
    await until(async () => (await host.state()).motion === 100);
    await page.waitForFunction(() => document.querySelector('.knob[data-key="motion"]').getAttribute('aria-valuenow') === '100');

    const shown = (await host.editor()).shown;
    assert.deepEqual(shown.map((dialog) => dialog.title), ['Save instrument preset', 'Load instrument preset']);
    assert.deepEqual(errors, []);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('a file that is no preset is refused on import with the reason, and the sound stays', { skip: model && 'the model has no file dialogs' }, async () => {
  await host.fresh();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sorvane-import-'));
  try {
    const file = path.join(folder, 'broken.preset');
    fs.writeFileSync(file, 'not a preset');
    const { page } = await openPage(browser, host.root);
    const before = await host.state();
    await host.dialogAnswers([file]);
    await page.evaluate(() => window.openUserPresets('load'));
    await open(page);
    await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));
    await page.click('[data-action="import"]');
    const alert = await until(async () => (await host.editor()).shown.find((dialog) => dialog.alert));
    assert.equal(alert.alert, 'Preset import');
    assert.notEqual(alert.message, '');
    const after = await host.state();
    assert.equal(after.preset, before.preset);
    assert.equal(after.motion, before.motion);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('a preset library reply with a state moves the faceplate while instrument commands wait in the chain', async () => {
  await host.fresh();
  const { page, errors } = await openPage(browser, host.root);
  await page.evaluate(async () => {
    await window.instrumentCommand('set', 'motion', 80, true);
    await window.presetLibraryCommand('save', 'Held Back', false);
    await window.instrumentCommand('set', 'motion', 20, true);
  });
  assert.equal(await page.getAttribute('.knob[data-key="motion"]', 'aria-valuenow'), '20');
  // The chain stalls on applying its next reply; two commands queue behind.
  const queued = await page.evaluate(() => {
    const apply = window.applyInstrumentState;
    let stalled = false;
    window.gate = new Promise((resolve) => { window.openGate = resolve; });
    window.applyInstrumentState = (snapshot) => {
      apply(snapshot);
      if (stalled) return undefined;
      stalled = true;
      return window.gate;
    };
    window.instrumentCommand('set', 'texture', 10, true);
    window.instrumentCommand('set', 'texture', 11, true).then(() => { window.queueDone = true; });
    return new Promise((resolve) => {
      const check = () => (stalled ? resolve(true) : setTimeout(check, 5));
      check();
    });
  });
  assert.equal(queued, true);
  const shown = await page.evaluate(async () => {
    const reply = await window.presetLibraryCommand('load', 'Held Back');
    return {
      error: reply.error || '', motion: document.querySelector('.knob[data-key="motion"]').getAttribute('aria-valuenow'),
      preset: document.getElementById('preset').textContent, queueDone: Boolean(window.queueDone),
    };
  });
  assert.deepEqual(shown, { error: '', motion: '80', preset: 'Held Back *', queueDone: false });
  assert.ok(!(await host.calls('instrument')).some((e) => e.args[0] === 'set' && e.args[2] === 11), 'the queued command still waits');

  await page.evaluate(() => window.openGate());
  await page.waitForFunction(() => window.queueDone === true);
  await until(async () => (await host.state()).texture === 11);
  assert.deepEqual(errors, []);
});
