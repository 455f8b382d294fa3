// A small W3C WebDriver client over fetch, enough for the page's smoke tests
// in WebKitGTK: it starts Debian's WebKitWebDriver on a free port, opens a
// session in WebKitGTK's MiniBrowser and sends the few commands the tests use.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import net from 'node:net';

// WebKitGTK's browser for automation. The driver's own build (webkit2gtk-4.1)
// comes first: the same WebKitGTK release as the editor's web view library
// (webkit2gtk-4.0, which differs only in its network library), and the one
// whose MiniBrowser takes the driver's pointer input.
const BROWSERS = [
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.0/MiniBrowser',
];

export const miniBrowser = () => process.env.SORVANE_MINIBROWSER || BROWSERS.find((path) => existsSync(path));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class WebDriverError extends Error {}

// Starts the driver and waits until it answers its status.
export async function startDriver() {
  const port = await freePort();
  const child = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'], detached: true });
  const base = `http://127.0.0.1:${port}`;
  let exited = null;
  child.on('exit', (code) => { exited = code; });
  for (let tries = 0; ; tries += 1) {
    if (exited !== null) throw new Error(`WebKitWebDriver ended (${exited})`);
    try {
      const status = await (await fetch(`${base}/status`)).json();
      if (status.value && status.value.ready !== false) break;
    } catch (_) { /* not listening yet */ }
    if (tries > 400) throw new Error('WebKitWebDriver did not start');
    await sleep(50);
  }
  return {
    base,
    async close() {
      if (exited !== null) return;
      const ended = new Promise((resolve) => child.on('exit', resolve));
      process.kill(-child.pid, 'SIGTERM');
      const timer = setTimeout(() => { try { process.kill(-child.pid, 'SIGKILL'); } catch (_) { /* gone */ } }, 5000);
      await ended;
      clearTimeout(timer);
    },
  };
}

async function send(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json().catch(() => ({}));
  if (!response.ok) {
    const value = reply.value || {};
    throw new WebDriverError(`${method} ${path}: ${value.error || response.status} ${value.message || ''}`.trim());
  }
  return reply.value;
}

export async function newSession(driver, { width = 1200, height = 440 } = {}) {
  const binary = miniBrowser();
  if (!binary) throw new Error('no WebKitGTK MiniBrowser installed');
  const created = await send(driver.base, 'POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary, args: ['--automation'] },
        timeouts: { script: 60000, pageLoad: 120000, implicit: 0 },
      },
    },
  });
  const session = new Session(driver.base, created.sessionId);
  await session.setViewport(width, height);
  return session;
}

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  command(method, path, body) { return send(this.base, method, `/session/${this.id}${path}`, body); }

  goto(url) { return this.command('POST', '/url', { url }); }

  // Runs a function body in the page: arguments arrive as `arguments`.
  run(script, ...args) { return this.command('POST', '/execute/sync', { script, args }); }

  // Runs an async function body; its promise's value is the result.
  runAsync(script, ...args) {
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        Promise.resolve((async (...a) => { ${script} })(...Array.from(arguments).slice(0, -1)))
          .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
      args,
    }).then((result) => {
      if (result && result.error) throw new WebDriverError(result.error);
      return result ? result.value : undefined;
    });
  }

  // Waits (polling, with a generous limit) until a function body returns a
  // truthy value in the page, and returns it.
  async waitFor(script, { timeout = 60000, args = [] } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.run(script, ...args);
      if (value) return value;
      if (Date.now() > end) throw new WebDriverError(`condition not met in time: ${script}`);
      await sleep(50);
    }
  }

  // Sizes the window so that the page's viewport is width x height.
  async setViewport(width, height) {
    await this.command('POST', '/window/rect', { width, height });
    const inner = await this.run('return [window.innerWidth, window.innerHeight];');
    await this.command('POST', '/window/rect', { width: width * 2 - inner[0], height: height * 2 - inner[1] });
  }

  // One mouse pointer's actions: a list of {type, x, y} (pointerMove in page
  // pixels of the viewport), pointerDown, pointerUp, pause.
  async pointer(steps) {
    const actions = steps.map((step) => (step.type === 'pointerMove'
      ? { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(step.x), y: Math.round(step.y) }
      : { button: 0, ...step }));
    await this.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
    await this.command('DELETE', '/actions');
  }

  async screenshot() { return Buffer.from(await this.command('GET', '/screenshot'), 'base64'); }

  close() { return this.command('DELETE', ''); }
}
