// The committed page images are exactly what the artwork generator draws, at
// the sizes and channel kinds the page and the resource table rely on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { generate } from '../../tools/artwork/generate.mjs';
import { webDir } from './load-script.mjs';

const IMAGES = [
  // file, width, height, PNG colour type (6 RGBA, 2 RGB)
  ['body-filmstrip.png', 4224, 3840, 6],
  ['fixed-light.png', 384, 384, 6],
  ['fixed-shadow.png', 384, 384, 6],
  ['halvorin-logotype.png', 4524, 662, 6],
  ['halvorin-symbol.png', 633, 331, 6],
  ['key-ivory.png', 1254, 1254, 2],
  ['knob.png', 1254, 1254, 6],
  ['switch-off.png', 1254, 1254, 6],
  ['switch-on.png', 1254, 1254, 6],
  ['walnut.png', 1254, 1254, 2],
];

test('images have the sizes and channel kinds the page relies on', () => {
  for (const [name, width, height, colourType] of IMAGES) {
    const bytes = readFileSync(webDir + name);
    assert.equal(bytes.toString('ascii', 12, 16), 'IHDR', name);
    assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20), bytes[24], bytes[25]],
      [width, height, 8, colourType], name);
  }
});

test('the wordmark is a titled vector image in its view box', () => {
  const svg = readFileSync(webDir + '01-monument.svg', 'utf8');
  assert.match(svg, /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" viewBox="0 0 809\.939 107\.495"/);
  assert.match(svg, /<title[^>]*>Sorvane<\/title>/);
  assert.match(svg, /<desc[^>]*>[^<]+<\/desc>/);
  assert.match(svg, /stop-color="#f1eee3".*stop-color="#d3d8d3".*stop-color="#aeb7b3"/);
});

test('the knob manifest describes the atlas and traces the grip', () => {
  const manifest = JSON.parse(readFileSync(webDir + 'manifest.json', 'utf8'));
  assert.deepEqual(
    [manifest.version, manifest.frameSize, manifest.frames, manifest.columns, manifest.rows,
      manifest.minAngle, manifest.maxAngle, manifest.step, manifest.center, manifest.diameter],
    [2, 384, 101, 11, 10, -135, 135, 2.7, [0.5, 0.492], 0.911]);
  assert.deepEqual([manifest.pointerBakedIntoBody, manifest.lightingRotates, manifest.shadowRotates], [true, false, false]);
  const vertices = manifest.baseHit.replace(/^polygon\(|\)$/g, '').split(', ')
    .map((v) => v.split(' ').map((p) => Number(p.replace('%', ''))));
  assert.equal(vertices.length, 180);
  const radii = vertices.map(([x, y]) => Math.hypot(x - 50, y - 49.2));
  // One lobe and one notch every 30 degrees: 15 vertices per period.
  for (let period = 0; period < 12; period += 1) {
    const slice = radii.slice(period * 15, period * 15 + 15);
    const most = Math.max(...slice);
    const least = Math.min(...slice);
    assert.ok(most >= 45.0 && most <= 45.3, `lobe ${period}: ${most}`);
    assert.ok(least >= 43.6 && least <= 44.1, `notch ${period}: ${least}`);
  }
  const [x0, y0] = vertices[0];
  assert.ok(x0 > 90 && Math.abs(y0 - 49.2) < 0.001, 'first vertex to the right of the centre');
  assert.ok(vertices[45][1] > 90, 'turning clockwise on screen: the 46th vertex lies below the centre');
  for (const name of ['neutral-knob.png', 'body-filmstrip.png', 'fixed-light.png', 'fixed-shadow.png']) {
    assert.match(manifest.files[name].sha256, /^[0-9a-f]{64}$/);
  }
});

test('the committed artwork is the generator\'s current output', () => {
  const files = generate();
  for (const [name, bytes] of Object.entries(files)) {
    assert.ok(readFileSync(webDir + name).equals(bytes), `${name} differs: run node tools/artwork/generate.mjs`);
  }
});
