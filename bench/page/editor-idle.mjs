// The whole editor at rest, as a user meets it: the standalone program on a
// virtual display of its own, showing the page in WebKitGTK.
//  - time to the first shown page: from starting the program until its
//    window shows the revealed faceplate (screenshots of the window, taken
//    as fast as xwd allows, compared with the settled picture);
//  - CPU at rest: the program and every process it started (the web view's
//    processes among them), summed from /proc over a quiet stretch with the
//    page shown, nothing played and nothing touched, in % of one core.
//
// Usage: node bench/page/editor-idle.mjs [--runs N] [--seconds S] <standalone> [<standalone> ...]
// Several programs (say the build before a change and after it) are
// measured in turn, run by run, and reported side by side.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import { startDisplay } from './webkit.mjs';

const args = process.argv.slice(2);
let runs = 3;
let seconds = 10;
const programs = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else if (args[i] === '--seconds') seconds = Number(args[++i]);
  else programs.push(args[i]);
}
if (!programs.length) throw new Error('usage: editor-idle.mjs [--runs N] [--seconds S] <standalone> ...');

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const CLOCK_TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString()) || 100;

function processTable() {
  const table = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const text = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const close = text.lastIndexOf(')');
      const fields = text.slice(close + 2).split(' ');
      table.set(Number(name), {
        command: text.slice(text.indexOf('(') + 1, close),
        parent: Number(fields[1]),
        group: Number(fields[2]),
        ticks: Number(fields[11]) + Number(fields[12]),
      });
    } catch {}
  }
  return table;
}

// The program and everything it started: its process group and its
// descendants (a sandboxed web process may leave the group).
function family(root) {
  const table = processTable();
  const members = new Map();
  for (const [pid, info] of table) if (pid === root || info.group === root) members.set(pid, info);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, info] of table)
      if (!members.has(pid) && members.has(info.parent)) {
        members.set(pid, info);
        grew = true;
      }
  }
  return members;
}

// The editor's own window: the innermost window of the program's title
// with an editor's size (not the first 10x10 frame).
function windowId(display) {
  try {
    const tree = execFileSync('xwininfo', ['-root', '-tree'], {
      env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'pipe', 'ignore'],
    }).toString();
    const lines = tree.split('\n').filter((l) => l.includes('"Halvorin Sorvane"') && / \d{3,}x\d{3,}\+/.test(l));
    return lines.length ? lines[lines.length - 1].trim().split(' ')[0] : null;
  } catch {
    return null;
  }
}

// Mean brightness (0–255) of the window's picture, from an xwd dump.
function brightness(display, id) {
  let dump;
  try {
    dump = execFileSync('xwd', ['-id', id, '-silent'], {
      env: { ...process.env, DISPLAY: display }, maxBuffer: 64 << 20, stdio: ['ignore', 'pipe', 'ignore'],
    });
  } catch {
    return null;
  }
  const word = (i) => dump.readUInt32BE(i * 4);
  const headerSize = word(0);
  const width = word(4);
  const height = word(5);
  const bytesPerLine = word(12);
  const colours = word(19);
  if (!width || bytesPerLine / width !== 4) return null;
  const start = headerSize + colours * 12;
  let sum = 0;
  let n = 0;
  for (let y = 0; y < height; y += 2)
    for (let x = 0; x < width; x += 2) {
      const at = start + y * bytesPerLine + x * 4;
      if (at + 3 > dump.length) continue;
      sum += (dump[at] + dump[at + 1] + dump[at + 2]) / 3;
      n += 1;
    }
  return n ? sum / n : null;
}

async function measureOnce(program) {
  const screen = await startDisplay();
  const started = performance.now();
  const child = spawn(program, [], { stdio: 'ignore', detached: true, env: { ...process.env, DISPLAY: screen.display } });
  try {
    // Pictures of the window until it has stayed the same for two seconds.
    const samples = [];
    let id = null;
    while (performance.now() - started < 60000) {
      id = id || windowId(screen.display);
      if (id) {
        const value = brightness(screen.display, id);
        if (value !== null) samples.push([performance.now() - started, value]);
      }
      const last = samples[samples.length - 1];
      const settled = last && samples.filter(([t]) => t > last[0] - 2000).every(([, v]) => Math.abs(v - last[1]) < 0.5);
      if (settled && last[0] > 2500 && samples[0][0] < last[0] - 2000) break;
      await pause(10);
    }
    if (samples.length < 2) throw new Error(`${program}: no window on the virtual display within a minute`);
    const final = samples[samples.length - 1][1];
    const first = samples[0][1];
    // Shown: the first picture within 5 % of the way from the empty window to the settled page.
    const shownAt = samples.find(([, v]) => Math.abs(v - final) <= 0.05 * Math.abs(final - first))?.[0] ?? NaN;

    await pause(2000);
    const before = family(child.pid);
    const from = performance.now();
    await pause(seconds * 1000);
    const after = family(child.pid);
    const elapsed = (performance.now() - from) / 1000;
    const perProcess = new Map();
    for (const [pid, info] of after) {
      const used = (info.ticks - (before.get(pid)?.ticks ?? 0)) / CLOCK_TICKS / elapsed;
      perProcess.set(info.command, (perProcess.get(info.command) ?? 0) + used);
    }
    const total = [...perProcess.values()].reduce((a, b) => a + b, 0);
    return { shownAt, total, perProcess };
  } finally {
    try { process.kill(-child.pid, 'SIGKILL'); } catch {}
    for (const pid of family(child.pid).keys()) try { process.kill(pid, 'SIGKILL'); } catch {}
    screen.stop();
    await pause(500);
  }
}

const results = new Map(programs.map((p) => [p, []]));
for (let run = 0; run < runs; ++run)
  for (const program of programs) results.get(program).push(await measureOnce(program));

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
console.log(`the editor at rest over ${seconds} s, ${runs} runs each (medians)`);
for (const [program, list] of results) {
  console.log(`\n${program}`);
  console.log(`  first shown page ${median(list.map((r) => r.shownAt)).toFixed(0)} ms after start`
    + ` (runs: ${list.map((r) => r.shownAt.toFixed(0)).join(', ')})`);
  console.log(`  CPU at rest, all processes: ${(median(list.map((r) => r.total)) * 100).toFixed(1)} % of one core`
    + ` (runs: ${list.map((r) => (r.total * 100).toFixed(1)).join(', ')})`);
  const names = new Set(list.flatMap((r) => [...r.perProcess.keys()]));
  for (const name of names)
    console.log(`    ${name.padEnd(22)} ${(median(list.map((r) => r.perProcess.get(name) ?? 0)) * 100).toFixed(1)} %`);
}
