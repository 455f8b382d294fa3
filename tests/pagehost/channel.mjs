// Raw clients of the page host for the fault tests: HTTP requests sent
// byte for byte, and the page's WebSocket channel spoken by hand (masked
// frames, as a browser sends them), so that a test can send what no
// browser would.
import net from 'node:net';
import crypto from 'node:crypto';

export function rootParts(root) {
  const url = new URL(root);
  return { port: Number(url.port), path: url.pathname, origin: url.origin, host: url.host };
}

// Opens a TCP connection and resolves once it is connected.
export function connect(root) {
  const { port } = rootParts(root);
  return new Promise((resolve, reject) => {
    const socket = net.connect({ host: '127.0.0.1', port }, () => resolve(socket));
    socket.on('error', reject);
  });
}

// Sends raw bytes on a new connection and resolves with the status of the
// answer (0 when the connection ended without one).
export async function rawStatus(root, bytes) {
  const socket = await connect(root);
  return new Promise((resolve) => {
    let text = '';
    socket.on('data', (data) => {
      text += data.toString('latin1');
      if (text.includes('\r\n')) {
        socket.destroy();
        resolve(Number(text.slice(9, 12)));
      }
    });
    socket.on('error', () => resolve(0));
    socket.on('close', () => resolve(Number(text.slice(9, 12)) || 0));
    socket.write(bytes);
  });
}

export function frame(opcode, payload) {
  const data = Buffer.from(payload);
  const mask = crypto.randomBytes(4);
  let head;
  if (data.length < 126) {
    head = Buffer.from([0x80 | opcode, 0x80 | data.length]);
  } else if (data.length <= 0xffff) {
    head = Buffer.from([0x80 | opcode, 0x80 | 126, data.length >> 8, data.length & 0xff]);
  } else {
    head = Buffer.alloc(10);
    head[0] = 0x80 | opcode;
    head[1] = 0x80 | 127;
    head.writeBigUInt64BE(BigInt(data.length), 2);
  }
  const masked = Buffer.alloc(data.length);
  for (let i = 0; i < data.length; ++i) masked[i] = data[i] ^ mask[i & 3];
  return Buffer.concat([head, mask, masked]);
}

// The page's channel. messages() yields the parsed events of each message;
// closed resolves with the close code the server sent (0 when it sent none).
export async function openChannel(root, { origin } = {}) {
  const parts = rootParts(root);
  const socket = await connect(root);
  const key = crypto.randomBytes(16).toString('base64');
  socket.write(`GET ${parts.path}__juce__/channel HTTP/1.1\r\nHost: ${parts.host}\r\nUpgrade: websocket\r\n`
    + `Connection: Upgrade\r\nSec-WebSocket-Key: ${key}\r\nSec-WebSocket-Version: 13\r\nOrigin: ${origin ?? parts.origin}\r\n\r\n`);

  let buffer = Buffer.alloc(0);
  let status = 0;
  const queue = [];
  const waiters = [];
  let closeCode = null;
  let resolveClosed;
  const closed = new Promise((resolve) => { resolveClosed = resolve; });
  const push = (item) => (waiters.length ? waiters.shift()(item) : queue.push(item));

  let resolveHandshake;
  const handshake = new Promise((resolve) => { resolveHandshake = resolve; });
  const parse = () => {
    if (!status) {
      const end = buffer.indexOf('\r\n\r\n');
      if (end < 0) return;
      status = Number(buffer.subarray(9, 12).toString());
      buffer = buffer.subarray(end + 4);
      resolveHandshake(status);
    }
    if (status !== 101) return;
    for (;;) {
      if (buffer.length < 2) return;
      let length = buffer[1] & 0x7f;
      let at = 2;
      if (length === 126) {
        if (buffer.length < 4) return;
        length = buffer.readUInt16BE(2);
        at = 4;
      } else if (length === 127) {
        if (buffer.length < 10) return;
        length = Number(buffer.readBigUInt64BE(2));
        at = 10;
      }
      if (buffer.length < at + length) return;
      const opcode = buffer[0] & 0x0f;
      const payload = buffer.subarray(at, at + length);
      buffer = buffer.subarray(at + length);
      if (opcode === 1) push(JSON.parse(payload.toString('utf8')));
      if (opcode === 8) closeCode = payload.length >= 2 ? payload.readUInt16BE(0) : 0;
    }
  };
  socket.on('data', (data) => {
    buffer = Buffer.concat([buffer, data]);
    parse();
  });
  socket.on('error', () => {});
  socket.on('close', () => {
    resolveHandshake(status);
    resolveClosed(closeCode ?? 0);
    while (waiters.length) waiters.shift()(null);
  });

  return {
    status: await handshake,
    closed,
    send(events) { socket.write(frame(1, typeof events === 'string' ? events : JSON.stringify(events))); },
    // The next message's events, or null once the channel has ended.
    next() { return queue.length ? Promise.resolve(queue.shift()) : new Promise((resolve) => waiters.push(resolve)); },
    end() { socket.destroy(); },
  };
}

export const invoke = (name, params, resultId) => ({ eventId: '__juce__invoke', payload: { name, params, resultId } });
