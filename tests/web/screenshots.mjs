// Screenshots of the page for looking at its layout: node tests/web/screenshots.mjs [folder]
// Two window sizes, each plain, with the sound menu open and with the preset
// dialog open.
import fs from 'node:fs';
import path from 'node:path';
import { openHost, launchBrowser, openPage } from './harness.mjs';

const folder = path.resolve(process.argv[2] || 'build/shots');
fs.mkdirSync(folder, { recursive: true });
const host = await openHost();
const browser = await launchBrowser();
try {
  for (const [width, height] of [[1200, 440], [1800, 660]]) {
    await host.fresh();
    const { page, context } = await openPage(browser, host.root, { width, height });
    const shot = async (name) => {
      await page.waitForTimeout(250);
      const file = path.join(folder, `page-${width}x${height}-${name}.png`);
      await page.screenshot({ path: file });
      console.log(file);
    };
    await page.evaluate(() => window.instrumentCommand('set', 'texture', 72, true));
    await shot('plain');
    await page.click('#preset-toggle');
    await page.fill('.preset-search', 'a');
    await shot('sound-menu');
    await page.keyboard.press('Escape');
    await page.evaluate(() => window.presetLibraryCommand('save', 'Evening Brass', false));
    await page.evaluate(() => window.presetLibraryCommand('save', 'Glass Morning', false));
    await page.click('#export');
    await page.waitForSelector('.user-presets-modal:not([hidden])');
    await shot('dialog');
    await context.close();
  }
} finally {
  await browser.close();
  await host.close();
}
