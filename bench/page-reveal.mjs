// Time from navigation to the reveal of the faceplate in headless Chromium:
//   node bench/page-reveal.mjs [runs]
// Each run opens a fresh browser context at the host's root (our test host,
// or the one named by SORVANE_PAGE_HOST) and reads, in the page's own clock
// (zero at navigation start), when the curtain went away.
import { openHost, launchBrowser } from '../tests/web/harness.mjs';

const runs = Number(process.argv[2]) || 20;

const watchReveal = () => {
  // Watching the document itself: the root element may not exist yet.
  new MutationObserver((changes, observer) => {
    if (document.documentElement?.classList.contains('is-revealed')) {
      window.revealedAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['class'] });
};

const host = await openHost();
const browser = await launchBrowser();
const times = [];
const reasons = new Set();
try {
  for (let i = 0; i < runs + 2; i += 1) {
    await host.fresh();
    const context = await browser.newContext({ viewport: { width: 1200, height: 440 } });
    const page = await context.newPage();
    await page.addInitScript(watchReveal);
    await page.goto(host.root);
    await page.waitForFunction(() => window.revealedAt !== undefined, null, { timeout: 10000 });
    const [at, reason] = await page.evaluate(() => [window.revealedAt, window.sorvaneRevealReason]);
    // The first two runs warm the browser's caches and are not counted.
    if (i >= 2) {
      times.push(at);
      reasons.add(reason);
    }
    await context.close();
  }
} finally {
  await browser.close();
  await host.close();
}

times.sort((a, b) => a - b);
const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
console.log(`navigation to reveal over ${times.length} runs (reason: ${[...reasons].join(', ')}):`);
console.log(`  min ${at(0).toFixed(1)} ms  median ${at(0.5).toFixed(1)} ms  p90 ${at(0.9).toFixed(1)} ms  max ${times[times.length - 1].toFixed(1)} ms`);
