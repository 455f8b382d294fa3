// Compares two renders of the same script by the VST3 host, one by each
// build: both finite and audible, the same length, and equal sample by sample
// within a tolerance. Usage: node compare_renders.mjs A.wav B.wav TOLERANCE
// Prints the largest difference and the level; exits with 1 on a failed check.
import { readFileSync } from 'node:fs';

function readFloatWav(path) {
  const b = readFileSync(path);
  if (b.toString('latin1', 0, 4) !== 'RIFF' || b.toString('latin1', 8, 12) !== 'WAVE')
    throw new Error(`${path}: not a WAV file`);
  let channels = 0, format = 0, bits = 0, data = null;
  for (let at = 12; at + 8 <= b.length;) {
    const id = b.toString('latin1', at, at + 4), size = b.readUInt32LE(at + 4);
    if (id === 'fmt ') {
      format = b.readUInt16LE(at + 8);
      channels = b.readUInt16LE(at + 10);
      bits = b.readUInt16LE(at + 22);
    } else if (id === 'data') {
      data = b.subarray(at + 8, at + 8 + size);
    }
    at += 8 + size + (size & 1);
  }
  if (format !== 3 || bits !== 32 || data === null) throw new Error(`${path}: not 32-bit float`);
  const samples = new Float32Array(data.length / 4);
  for (let i = 0; i < samples.length; ++i) samples[i] = data.readFloatLE(i * 4);
  return { channels, samples };
}

const [pathA, pathB, toleranceText] = process.argv.slice(2);
const tolerance = Number(toleranceText);
const a = readFloatWav(pathA), b = readFloatWav(pathB);
const failures = [];
if (a.channels !== 2 || b.channels !== 2) failures.push('not stereo');
if (a.samples.length !== b.samples.length) failures.push(`lengths differ: ${a.samples.length} and ${b.samples.length}`);

let maxDiff = 0, at = -1, sumSquares = 0, peak = 0, nonFinite = 0;
const n = Math.min(a.samples.length, b.samples.length);
for (let i = 0; i < n; ++i) {
  const x = a.samples[i], y = b.samples[i];
  if (!Number.isFinite(x) || !Number.isFinite(y)) { ++nonFinite; continue; }
  const d = Math.abs(x - y);
  if (d > maxDiff) { maxDiff = d; at = i; }
  sumSquares += x * x;
  peak = Math.max(peak, Math.abs(x));
}
const rms = Math.sqrt(sumSquares / Math.max(n, 1));
if (nonFinite > 0) failures.push(`${nonFinite} samples not finite`);
if (!(rms > 0.01 && peak > 0.05)) failures.push(`not audible (rms ${rms}, peak ${peak})`);
if (!(maxDiff <= tolerance)) failures.push(`largest difference ${maxDiff} above ${tolerance}`);
console.log(`frames ${n / 2}, rms ${rms.toFixed(4)}, peak ${peak.toFixed(4)}, ` +
            `largest difference ${maxDiff.toExponential(2)} at frame ${Math.floor(at / 2)}`);
for (const f of failures) console.log(`FAIL: ${f}`);
process.exit(failures.length ? 1 : 0);
