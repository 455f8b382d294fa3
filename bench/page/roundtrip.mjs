// Round trip of one native call from the page in headless Chromium to the
// real editor and back, while the page's own traffic runs beside it (state
// polls every 80 ms, keyboard polls every 33 ms, a waveform read per frame),
// and the page host's CPU use with the page open and idle.
//
// Usage: node bench/page/roundtrip.mjs <page host program> [calls]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { chromium } from 'playwright-core';

const [program, countText] = process.argv.slice(2);
const count = Number(countText) || 500;
const host = spawn(program, [], { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
const root = await new Promise((resolve, reject) => {
  let text = '';
  host.stdout.on('data', (data) => {
    text += data;
    if (text.includes('\n')) resolve(text.slice(0, text.indexOf('\n')).trim());
  });
  host.on('exit', (code) => reject(new Error(`page host ended (${code})`)));
});
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

const ticks = (pid) => {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);
};
const cpuShare = async (seconds) => {
  const before = ticks(host.pid);
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return (ticks(host.pid) - before) / 100 / ((performance.now() - start) / 1000);
};

try {
  const audioOnly = await cpuShare(5);
  const page = await browser.newPage({ viewport: { width: 1200, height: 440 } });
  await page.goto(root);
  await page.waitForFunction(() => document.documentElement.classList.contains('is-revealed'), null, { timeout: 15000 })
    .catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const withPage = await cpuShare(10);

  const times = await page.evaluate(async (n) => {
    const { getNativeFunction } = await import('./js/juce/index.js');
    const instrument = getNativeFunction('instrument');
    const out = [];
    for (let i = 0; i < n; ++i) {
      const start = performance.now();
      await instrument('state');
      out.push(performance.now() - start);
      await new Promise((resolve) => setTimeout(resolve, 2)); // the page's rhythm, not a tight loop
    }
    return out;
  }, count);
  // For comparison: a small page file fetched the same way, which never
  // reaches the message thread.
  const fileTimes = await page.evaluate(async (n) => {
    const out = [];
    for (let i = 0; i < n; ++i) {
      const start = performance.now();
      await (await fetch('edition.js', { cache: 'no-store' })).text();
      out.push(performance.now() - start);
      await new Promise((resolve) => setTimeout(resolve, 2));
    }
    return out;
  }, count);
  const report = (what, list) => {
    list.sort((a, b) => a - b);
    const at = (q) => list[Math.min(list.length - 1, Math.floor(q * list.length))];
    console.log(`${what} over ${count} calls: median ${at(0.5).toFixed(2)} ms, `
      + `90th ${at(0.9).toFixed(2)} ms, 99th ${at(0.99).toFixed(2)} ms, max ${list[list.length - 1].toFixed(2)} ms`);
  };
  report('native call round trip', times);
  report('page file fetch', fileTimes);
  console.log(`page host CPU: audio only ${(audioOnly * 100).toFixed(1)} % of a core, `
    + `with the page open and polling ${(withPage * 100).toFixed(1)} %`);
} finally {
  await browser.close();
  process.kill(-host.pid, 'SIGTERM');
}
