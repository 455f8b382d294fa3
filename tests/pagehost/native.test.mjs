// The page in Debian's Chromium against the real processor: the framework's
// front-end module, loaded from the page, reaches the editor's native
// functions over the loopback server.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hostSuite, route } from './host.mjs';

const suite = hostSuite();

async function openRoot() {
  const context = await suite.browser.newContext({ viewport: { width: 1200, height: 440 } });
  context.setDefaultTimeout(120000);
  const page = await context.newPage();
  const response = await page.goto(suite.root);
  return { page, context, response };
}

const callNative = (page, name, ...args) => page.evaluate(async ([fn, list]) => {
  const { getNativeFunction } = await import('./js/juce/index.js');
  return getNativeFunction(fn)(...list);
}, [name, args]);

test('getNativeFunction answers with a snapshot of the default sound', async () => {
  await route(suite.root, 'fresh', {});
  const { page, context, response } = await openRoot();
  assert.equal(response.status(), 200);
  assert.equal(response.headers()['cache-control'], 'no-store');
  assert.equal(response.headers()['content-security-policy'], "frame-ancestors 'none'");
  const state = await callNative(page, 'instrument', 'state');
  assert.equal(state.preset, 36);
  assert.equal(state.sourceV2, 37);
  assert.equal(typeof state.advanced, 'object');
  await context.close();
});

test('calls keep their order and each gets its own reply', async () => {
  await route(suite.root, 'fresh', {});
  const { page, context } = await openRoot();
  const replies = await page.evaluate(async () => {
    const { getNativeFunction } = await import('./js/juce/index.js');
    const instrument = getNativeFunction('instrument');
    return Promise.all([
      instrument('set', 'motion', 70),
      instrument('preset', 19),
      instrument('set', 'motion', 20),
      getNativeFunction('keyboard')('state'),
      getNativeFunction('textEntry')(true),
    ]);
  });
  assert.equal(replies[0].motion, 70);
  assert.equal(replies[1].preset, 19);
  assert.equal(replies[2].motion, 20);
  assert.ok(Array.isArray(replies[3].activeNotes));
  assert.equal(replies[4], null);
  const log = await route(suite.root, 'log');
  const words = log.filter((entry) => entry.name === 'instrument').map((entry) => entry.args[0]).filter((w) => w !== 'state');
  assert.deepEqual(words.slice(-3), ['set', 'preset', 'set']);
  assert.equal((await route(suite.root, 'editor')).textEntry, true);
  await context.close();
});

test('user presets saved from the page land in the host configuration folder', async () => {
  await route(suite.root, 'fresh', {});
  const { page, context } = await openRoot();
  const reply = await callNative(page, 'presetLibrary', 'save', ' Night Pad ', false);
  assert.equal(reply.error, '');
  assert.deepEqual(reply.entries, ['Night Pad']);
  assert.equal(reply.state.userPresetName, 'Night Pad');
  const again = await callNative(page, 'presetLibrary', 'save', 'Night Pad', false);
  assert.equal(again.error, 'A preset with this name already exists. Choose Replace to overwrite it.');
  await context.close();
});

test('a call whose channel fails completes with undefined, and the next call opens a new one', async () => {
  await route(suite.root, 'fresh', {});
  const { page, context } = await openRoot();
  const result = await page.evaluate(async () => {
    const { getNativeFunction } = await import('./js/juce/index.js');
    // An event nested deeper than the host takes, sent in the same task and
    // so in the same message: the host closes the channel.
    const reply = getNativeFunction('instrument')('state');
    let deep = 0;
    for (let i = 0; i < 100; ++i) deep = [deep];
    window.__JUCE__.backend.emitEvent('deep', deep);
    const failed = (await reply) === undefined;
    const after = await getNativeFunction('instrument')('state');
    return { failed, after: after.preset };
  });
  assert.deepEqual(result, { failed: true, after: 36 });
  await context.close();
});
