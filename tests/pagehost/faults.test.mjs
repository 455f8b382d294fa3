// The web host against clients that misbehave, on the real page host: deep
// JSON, idle connections, two pages at once, oversized batches, control
// bytes, and a page whose host has gone while its preset dialog saves.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { hostSuite, route } from './host.mjs';
import { connect, invoke, openChannel, rawStatus, rootParts } from './channel.mjs';

const suite = hostSuite();

const nested = (depth) => '['.repeat(depth) + ']'.repeat(depth);

async function post(root, name, text) {
  const response = await fetch(`${root}test/${name}`, {
    method: 'POST', headers: { 'Content-Type': 'application/json', Origin: new URL(root).origin }, body: text,
  });
  return response.status;
}

// Reads messages until `count` completions have come; their promise ids.
async function completions(channel, count) {
  const ids = [];
  while (ids.length < count) {
    const events = await channel.next();
    if (events === null) break;
    for (const event of events) if (event.eventId === '__juce__complete') ids.push(event.payload.promiseId);
  }
  return ids;
}

test('JSON nested 50,000 deep is refused before parsing, and the host lives on', async () => {
  assert.equal(await post(suite.root, 'hold', nested(50000)), 400);
  assert.equal(await post(suite.root, 'hold', `{"name":${nested(60)}}`), 200);

  const channel = await openChannel(suite.root);
  assert.equal(channel.status, 101);
  channel.send(`[{"eventId":"__juce__invoke","payload":{"name":"instrument","params":${nested(50000)},"resultId":1}}]`);
  assert.equal(await channel.closed, 1007);
  await route(suite.root, 'fresh', {});
  assert.equal((await route(suite.root, 'state')).preset, 36);
});

test('idle connections without a request never lock the page out', async () => {
  const idle = [];
  for (let i = 0; i < 40; ++i) idle.push(await connect(suite.root));
  try {
    // On a connection of its own: fetch could reuse a kept-alive connection
    // of an earlier test, which the idle ones have just had evicted.
    const { path: rootPath, host } = rootParts(suite.root);
    const request = `GET ${rootPath} HTTP/1.1\r\nHost: ${host}\r\nConnection: close\r\n\r\n`;
    assert.equal(await rawStatus(suite.root, Buffer.from(request, 'latin1')), 200);
    const channel = await openChannel(suite.root);
    assert.equal(channel.status, 101);
    channel.send([invoke('keyboard', ['state'], 5)]);
    assert.deepEqual(await completions(channel, 1), [5]);
    // More idle clients come; the open channel keeps its place.
    for (let i = 0; i < 20; ++i) idle.push(await connect(suite.root));
    channel.send([invoke('keyboard', ['state'], 6)]);
    assert.deepEqual(await completions(channel, 1), [6]);
    channel.end();
  } finally {
    for (const socket of idle) socket.destroy();
  }
});

test('two pages at once get only their own completions', async () => {
  const a = await openChannel(suite.root);
  const b = await openChannel(suite.root);
  for (let round = 0; round < 10; ++round) {
    const idsA = [0, 1, 2, 3, 4].map((i) => 100 + i);
    const idsB = [0, 1, 2, 3, 4].map((i) => 200 + i);
    a.send(idsA.map((id) => invoke('instrument', ['state'], id)));
    b.send(idsB.map((id) => invoke('keyboard', ['state'], id)));
    const [gotA, gotB] = await Promise.all([completions(a, 5), completions(b, 5)]);
    assert.deepEqual(gotA, idsA);
    assert.deepEqual(gotB, idsB);
  }
  a.end();
  b.end();
});

test('a batch of thousands of calls is refused whole; a batch within the bound is answered', async () => {
  await route(suite.root, 'log/clear', {});
  const flood = await openChannel(suite.root);
  flood.send(Array.from({ length: 5000 }, (_, i) => invoke('instrument', ['state'], i)));
  assert.equal(await flood.closed, 1008);
  assert.equal((await route(suite.root, 'log')).length, 0);

  const channel = await openChannel(suite.root);
  const ids = Array.from({ length: 32 }, (_, i) => i);
  channel.send(ids.map((id) => invoke('instrument', ['state'], id)));
  assert.deepEqual(await completions(channel, 32), ids);
  channel.end();
});

test('control bytes in the request target or a header are refused with 400', async () => {
  const { path: root, host } = rootParts(suite.root);
  const cases = [
    [`GET ${root}index.html\0.png HTTP/1.1\r\nHost: ${host}\r\n\r\n`, 400],
    [`GET ${root}\0 HTTP/1.1\r\nHost: ${host}\r\n\r\n`, 400],
    [`GET ${root}app.js\x01 HTTP/1.1\r\nHost: ${host}\r\n\r\n`, 400],
    [`GET ${root}app.js\x1b HTTP/1.1\r\nHost: ${host}\r\n\r\n`, 400],
    [`GET ${root}app.js\x7f HTTP/1.1\r\nHost: ${host}\r\n\r\n`, 400],
    [`GET ${root}app.js HTTP/1.1\r\nHost: ${host}\r\nX-Note: a\0b\r\n\r\n`, 400],
    [`GET ${root}app.js HTTP/1.1\r\nHost: ${host}\r\n\r\n`, 200],
  ];
  for (const [request, status] of cases)
    assert.equal(await rawStatus(suite.root, Buffer.from(request, 'latin1')), status, JSON.stringify(request));
});

test('the page channel needs the page origin and the secret root', async () => {
  assert.equal((await openChannel(suite.root, { origin: 'http://evil.example' })).status, 403);
  assert.equal((await openChannel(suite.root, { origin: 'null' })).status, 403);
  const { origin } = rootParts(suite.root);
  assert.equal((await openChannel(`${origin}/0123/`)).status, 404);
});

test('the preset dialog reports a save whose request failed as an error', async () => {
  // A host of its own, ended while the dialog is open.
  const host = spawn(process.env.SORVANE_PAGEHOST, [], { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
  const ended = new Promise((resolve) => host.on('exit', resolve));
  const root = await new Promise((resolve, reject) => {
    let text = '';
    host.stdout.on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve(text.slice(0, text.indexOf('\n')).trim());
    });
    host.on('exit', (code) => reject(new Error(`page host ended (${code})`)));
  });
  const context = await suite.browser.newContext({ viewport: { width: 1200, height: 440 } });
  try {
    const folder = (await route(root, 'config')).presetFolder;
    const page = await context.newPage();
    page.on('console', () => {});
    await page.goto(root);
    await page.waitForFunction(() => document.documentElement.classList.contains('is-revealed'));
    await page.evaluate(() => window.openUserPresets('save'));
    await page.waitForFunction(() => !document.querySelector('.user-presets-box').hasAttribute('aria-busy'));

    process.kill(-host.pid, 'SIGKILL');
    await ended;
    await page.fill('.user-presets-form input', 'Never Written');
    await page.click('.user-presets-form button[type="submit"]');
    await page.waitForFunction(() => document.querySelector('.user-presets-status').textContent !== '');
    const status = await page.textContent('.user-presets-status');
    assert.match(status, /^Could not access the preset library\. /);
    assert.equal(fs.existsSync(path.join(folder, 'Never Written.preset')), false);
  } finally {
    await context.close();
    if (host.exitCode === null && host.signalCode === null) process.kill(-host.pid, 'SIGKILL');
  }
});
