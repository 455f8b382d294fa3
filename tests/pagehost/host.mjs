// Starts the page host (the real processor and editor, serving the page) and
// Debian's Chromium for a test file; both end with it.
import { before, after } from 'node:test';
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

export function hostSuite() {
  const suite = { root: '', browser: null };
  let host;
  before(async () => {
    const program = process.env.SORVANE_PAGEHOST;
    if (!program) throw new Error('SORVANE_PAGEHOST names no page host program');
    host = spawn(program, [], { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
    suite.root = await new Promise((resolve, reject) => {
      let text = '';
      host.stdout.on('data', (data) => {
        text += data;
        const end = text.indexOf('\n');
        if (end >= 0) resolve(text.slice(0, end).trim());
      });
      host.on('exit', (code) => reject(new Error(`page host ended (${code})`)));
    });
    suite.browser = await chromium.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
  });
  after(async () => {
    await suite.browser?.close();
    if (host && host.exitCode === null) {
      const ended = new Promise((resolve) => host.on('exit', resolve));
      process.kill(-host.pid, 'SIGTERM');
      await ended;
    }
  });
  return suite;
}

// Calls one of the host's test routes from Node, as the page's origin.
export async function route(root, name, body) {
  const origin = new URL(root).origin;
  const response = await fetch(`${root}test/${name}`, body === undefined ? {} : {
    method: 'POST', headers: { 'Content-Type': 'application/json', Origin: origin }, body: JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`host route ${name}: ${response.status}`);
  return response.json();
}
