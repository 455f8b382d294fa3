// Runs page scripts as the browser's classic scripts would, in a fresh
// context whose `window` is the context itself, and returns that context.
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

export const webDir = fileURLToPath(new URL('../../web/', import.meta.url));
export const fixtureDir = fileURLToPath(new URL('./fixtures/', import.meta.url));

export function loadScripts(paths, extra = {}) {
  const context = vm.createContext({ console, module: { exports: {} }, ...extra });
  context.window = context;
  for (const path of paths) vm.runInContext(readFileSync(path, 'utf8'), context, { filename: path });
  return context;
}
