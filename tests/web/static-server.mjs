// A static file server for the display components' test page: like the
// editor's resource server it answers any path by its base name from web/
// (queries ignored), with the test pages under /test/ and the test fixtures
// as a fallback.
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { basename, extname } from 'node:path';
import { fileURLToPath } from 'node:url';

const defaultWebDir = fileURLToPath(new URL('../../web/', import.meta.url));
const pageDir = fileURLToPath(new URL('./pages/', import.meta.url));
const fixtureDir = fileURLToPath(new URL('./fixtures/', import.meta.url));

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

function locate(pathname, webDir) {
  const name = basename(decodeURIComponent(pathname));
  if (!name || name.startsWith('.')) return null;
  if (pathname.startsWith('/test/')) return existsSync(pageDir + name) ? pageDir + name : null;
  for (const dir of [webDir, fixtureDir]) if (existsSync(dir + name)) return dir + name;
  return null;
}

// webDir: another copy of the page files to serve (a benchmark compares two).
export function startStaticServer(webDir = defaultWebDir) {
  const server = http.createServer(async (request, response) => {
    const { pathname } = new URL(request.url, 'http://localhost');
    const path = locate(pathname, webDir);
    if (!path) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const body = await readFile(path);
    response.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}`, close: () => new Promise((done) => server.close(done)) });
    });
  });
}
