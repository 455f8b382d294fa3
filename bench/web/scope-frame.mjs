// Main-thread cost of the live scope with its macro optics in headless
// Chromium: the test page at 1200 x 440, all four optics at full or middle
// strength, fed one frame per display frame as the bridge does. Prints the
// time spent drawing each frame (median, 95th percentile, maximum), the
// renderer's share of all main-thread task time, and the browser's CPU use
// while the page is idle and visible; and the cost of a frame while the
// instrument runs silent (frames keep coming, none playing). The draw call records the canvas
// commands; the browser rasterises them when it paints, which the main
// thread's task time and CPU per frame include.
//
//   node bench/web/scope-frame.mjs [--frames 600] [--knobs 100] [--web DIR ...]
//
// Each --web names a copy of the page files (for instance an earlier
// build's, from git worktree add); all are measured in one run, in turn.
import { readFileSync, readdirSync } from 'node:fs';
import { startStaticServer } from '../../tests/web/static-server.mjs';
import { launchBrowser } from '../../tests/web/harness.mjs';

const argument = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const count = argument('--frames', 600);
const knobs = argument('--knobs', 100);
const detached = process.argv.includes('--no-display'); // draw without showing the canvas

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

// Processes started by this script (the browser and its helpers), found by
// walking parent links in /proc.
function descendants() {
  const parent = new Map();
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      parent.set(pid, readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
    } catch (_) { /* process ended */ }
  }
  const ours = new Set([String(process.pid)]);
  let grown = true;
  while (grown) {
    grown = false;
    for (const [pid, ppid] of parent) {
      if (!ours.has(pid) && ours.has(ppid)) {
        ours.add(pid);
        grown = true;
      }
    }
  }
  ours.delete(String(process.pid));
  return [...ours];
}

const TICK = 100;
const cpuOf = (statPath) => {
  const fields = readFileSync(statPath, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / TICK;
};

// CPU seconds used so far by the browser's processes.
function browserCpuSeconds() {
  let total = 0;
  for (const pid of descendants()) {
    try { total += cpuOf(`/proc/${pid}/stat`); } catch (_) { /* process ended */ }
  }
  return total;
}

// CPU seconds used so far by the renderers' main threads (the thread whose id
// is the process id). CPU time, so the figure holds on a busy machine where
// wall-clock times stretch.
function rendererMainCpuSeconds() {
  let total = 0;
  for (const pid of descendants()) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      total += cpuOf(`/proc/${pid}/task/${pid}/stat`);
    } catch (_) { /* process ended */ }
  }
  return total;
}

const webDirs = process.argv.flatMap((arg, i) => (process.argv[i - 1] === '--web' ? [arg.replace(/\/?$/, '/')] : []));
const browser = await launchBrowser();

async function measure(webDir) {
  const server = await startStaticServer(webDir);
  const page = await browser.newPage({ viewport: { width: 1200, height: 440 } });
  await page.goto(`${server.url}/test/displays.html`);
  await page.evaluate(() => window.HeritageKnob.ready.catch(() => {}));
  await page.evaluate((v) => {
    for (const knob of document.querySelectorAll('.knob')) knob.setAttribute('aria-valuenow', String(v));
  }, knobs);
  if (detached) await page.evaluate(() => { document.getElementById('stereo-scope').style.display = 'none'; });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;

  // Warm up (glass rendering, optics rising to the knob values), then measure.
  // Silent: what a running instrument with nothing sounding sends, a new
  // frame each time that says it is not playing.
  const feed = (frames, start, silent = false) => page.evaluate(([n0, total, quiet]) => new Promise((resolve) => {
    const times = [];
    let n = 0;
    const began = performance.now();
    const step = () => {
      const live = window.scopeFeed.frame(n0 + n / 60);
      const frame = quiet ? { ...live, playing: false, left: live.left.map(() => 0), right: live.right.map(() => 0) } : live;
      const t0 = performance.now();
      window.applyWaveformState(frame);
      times.push(performance.now() - t0);
      n += 1;
      if (n < total) requestAnimationFrame(step);
      else resolve({ times, wall: performance.now() - began });
    };
    requestAnimationFrame(step);
  }), [start, frames, silent]);
  await feed(90, 0);
  const tasksBefore = await taskTime();
  const mainBefore = rendererMainCpuSeconds();
  const result = await feed(count, 1.5);
  const tasksAfter = await taskTime();
  const mainAfter = rendererMainCpuSeconds();

  const sorted = [...result.times].sort((a, b) => a - b);
  const frames = sorted.length;
  console.log(`${webDir || 'web/'}: scope with optics (knobs at ${knobs}), 1200x440, ${frames} frames`);
  console.log(`  draw call per frame: median ${quantile(sorted, 0.5).toFixed(3)} ms, p95 ${quantile(sorted, 0.95).toFixed(3)} ms, max ${sorted.at(-1).toFixed(3)} ms`);
  console.log(`  main-thread task time per animation frame: ${(((tasksAfter - tasksBefore) * 1000) / frames).toFixed(3)} ms`);
  console.log(`  renderer main-thread CPU per animation frame: ${(((mainAfter - mainBefore) * 1000) / frames).toFixed(3)} ms`);
  console.log(`  frame interval: ${(result.wall / frames).toFixed(2)} ms`);

  const quietTasks0 = await taskTime();
  const quietMain0 = rendererMainCpuSeconds();
  const quiet = await feed(count, 30, true);
  const quietTasks1 = await taskTime();
  const quietMain1 = rendererMainCpuSeconds();
  const quietSorted = [...quiet.times].sort((a, b) => a - b);
  console.log(`  silent frames: draw call median ${quantile(quietSorted, 0.5).toFixed(3)} ms, p95 ${quantile(quietSorted, 0.95).toFixed(3)} ms;`
    + ` main-thread task time ${(((quietTasks1 - quietTasks0) * 1000) / quietSorted.length).toFixed(3)} ms`
    + ` and renderer main-thread CPU ${(((quietMain1 - quietMain0) * 1000) / quietSorted.length).toFixed(3)} ms per animation frame`);

  // Idle: frames stop, the watchdog draws silence once, then only its 150 ms check runs.
  await page.waitForTimeout(1000);
  const cpu0 = browserCpuSeconds();
  const idleTasks0 = await taskTime();
  await page.waitForTimeout(10000);
  const cpu1 = browserCpuSeconds();
  const idleTasks1 = await taskTime();
  console.log(`  idle page, visible: browser CPU ${(((cpu1 - cpu0) / 10) * 100).toFixed(2)} % of a core, ` +
    `page main thread ${(((idleTasks1 - idleTasks0) / 10) * 1000).toFixed(2)} ms per second`);
  await page.close();
  await server.close();
}

for (const dir of webDirs.length ? webDirs : [undefined]) await measure(dir);
await browser.close();
