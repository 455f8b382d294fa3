// WebKitGTK, the engine of the Linux editor, driven through Debian's
// WebKitWebDriver on a virtual display of its own, with just what the
// benchmarks need: open a URL, run a script and wait for its result.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const MINIBROWSER = ['4.0', '4.1']
  .map((version) => `/usr/lib/x86_64-linux-gnu/webkit2gtk-${version}/MiniBrowser`)
  .find((file) => fs.existsSync(file));

// Starts Xvfb on a display number it picks itself; resolves with the
// display name and a function that stops it.
export async function startDisplay() {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'sorvane-display-')), 'number');
  const fd = fs.openSync(file, 'w');
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x900x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', fd] });
  fs.closeSync(fd);
  for (let i = 0; i < 100; ++i) {
    const text = fs.readFileSync(file, 'utf8').trim();
    if (text) return { display: `:${text}`, stop: () => server.kill() };
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  server.kill();
  throw new Error('the virtual display did not start');
}

const freePort = () => new Promise((resolve) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

export async function launchWebKit() {
  if (!MINIBROWSER) throw new Error('no WebKitGTK MiniBrowser (install webkit2gtk-driver)');
  const screen = await startDisplay();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore', detached: true, env: { ...process.env, DISPLAY: screen.display },
  });
  const base = `http://127.0.0.1:${port}`;
  const request = async (method, url, body) => {
    const response = await fetch(base + url, {
      method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${url}: ${JSON.stringify(reply.value)}`);
    return reply.value;
  };
  let session;
  for (let attempt = 0; attempt < 100 && !session; ++attempt) {
    try {
      session = await request('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
      });
    } catch (error) {
      if (attempt === 99) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const id = session.sessionId;
  await request('POST', `/session/${id}/timeouts`, { script: 600000, pageLoad: 60000 });
  return {
    goto: (url) => request('POST', `/session/${id}/url`, { url }),
    // Runs an async function's source in the page with one argument and
    // resolves with its result.
    run: (source, argument) => request('POST', `/session/${id}/execute/async`, {
      script: `const done = arguments[1]; (${source})(arguments[0]).then(done, (e) => done({ error: String(e) }));`,
      args: [argument],
    }),
    async close() {
      await request('DELETE', `/session/${id}`).catch(() => {});
      try { process.kill(-driver.pid, 'SIGTERM'); } catch {}
      screen.stop();
    },
  };
}
