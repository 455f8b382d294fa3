// Round trip of one native call from the page to the real editor and back,
// in headless Chromium and in WebKitGTK (the Linux editor's engine, through
// WebKitWebDriver), while the page's own traffic runs beside it (state polls
// every 80 ms, keyboard polls every 33 ms, a waveform read per frame); and
// the page host's CPU use with the page open and idle in Chromium.
//
// Usage: node bench/page/roundtrip.mjs [--calls N] [--no-webkit] <page host> [<page host> ...]
// Several page hosts (say the build before a change and after it) are
// measured in turn in the same run and reported side by side.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { chromium } from 'playwright-core';
import { launchWebKit } from './webkit.mjs';

const args = process.argv.slice(2);
let count = 500;
let webkit = true;
const programs = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--calls') count = Number(args[++i]);
  else if (args[i] === '--no-webkit') webkit = false;
  else programs.push(args[i]);
}
if (!programs.length) throw new Error('usage: roundtrip.mjs [--calls N] [--no-webkit] <page host> ...');

function startHost(program) {
  const host = spawn(program, [], { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
  const root = new Promise((resolve, reject) => {
    let text = '';
    host.stdout.on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve(text.slice(0, text.indexOf('\n')).trim());
    });
    host.on('exit', (code) => reject(new Error(`page host ended (${code})`)));
  });
  return { host, root };
}

const ticks = (pid) => {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);
};
const cpuShare = async (pid, seconds) => {
  const before = ticks(pid);
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return (ticks(pid) - before) / 100 / ((performance.now() - start) / 1000);
};

// Runs in the page, in either browser: waits for the reveal, lets the page
// settle, then times n calls at the page's rhythm (not a tight loop), and n
// fetches of a small page file for comparison (they never reach the
// message thread).
const measure = async (n) => {
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  while (!document.documentElement.classList.contains('is-revealed')) await pause(20);
  await pause(1000);
  const { getNativeFunction } = await import('./js/juce/index.js');
  const instrument = getNativeFunction('instrument');
  const calls = [];
  for (let i = 0; i < n; ++i) {
    const start = performance.now();
    await instrument('state');
    calls.push(performance.now() - start);
    await pause(2);
  }
  const files = [];
  for (let i = 0; i < n; ++i) {
    const start = performance.now();
    await (await fetch('edition.js', { cache: 'no-store' })).text();
    files.push(performance.now() - start);
    await pause(2);
  }
  // Rounded to the microsecond: WebKit's driver chokes on long results.
  const round = (list) => list.map((t) => Math.round(t * 1000) / 1000);
  return { calls: round(calls), files: round(files) };
};

const quantile = (list, q) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (value) => `${value.toFixed(2)} ms`;

const rows = [];
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  for (const program of programs) {
    const { host, root: rootPromise } = startHost(program);
    try {
      const root = await rootPromise;
      const row = { program };
      row.audioOnly = await cpuShare(host.pid, 5);

      const page = await browser.newPage({ viewport: { width: 1200, height: 440 } });
      await page.goto(root);
      await page.waitForFunction(() => document.documentElement.classList.contains('is-revealed'), null, { timeout: 15000 })
        .catch(() => {});
      await new Promise((resolve) => setTimeout(resolve, 1000));
      row.withPage = await cpuShare(host.pid, 10);
      row.chromium = await page.evaluate(measure, count);
      await page.close();

      if (webkit) {
        const driver = await launchWebKit();
        try {
          await driver.goto(root);
          row.webkit = await driver.run(measure.toString(), count);
          if (row.webkit.error) throw new Error(row.webkit.error);
        } finally {
          await driver.close();
        }
      }
      rows.push(row);
    } finally {
      try { process.kill(-host.pid, 'SIGTERM'); } catch {}
    }
  }
} finally {
  await browser.close();
}

console.log(`native call round trip over ${count} calls (median / 99th percentile), page file fetch (median), page host CPU`);
for (const row of rows) {
  console.log(`\n${row.program}`);
  for (const name of ['chromium', 'webkit']) {
    const result = row[name];
    if (!result) continue;
    console.log(`  ${name.padEnd(9)} call ${ms(quantile(result.calls, 0.5))} / ${ms(quantile(result.calls, 0.99))}`
      + `   file ${ms(quantile(result.files, 0.5))}`);
  }
  console.log(`  host CPU: audio only ${(row.audioOnly * 100).toFixed(1)} % of a core, `
    + `with the page open in Chromium ${(row.withPage * 100).toFixed(1)} %`);
}
