// Draws the page's artwork: the knob filmstrip with its light and shadow
// overlays and its manifest, the plain knob face, the glide switch, the key
// and wood textures, the maker's logotype and symbol, and the product
// wordmark. Everything is computed from formulas and a fixed-seed hash, so
// every run writes the same bytes.
//
//   node tools/artwork/generate.mjs           writes the files into web/
//   node tools/artwork/generate.mjs --check   compares them with web/, exit 1 on a difference
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { encodePng } from './png.mjs';
import { glyphStrokes, svgWordmark } from './letters.mjs';

const webDir = fileURLToPath(new URL('../../web/', import.meta.url));

// ---- helpers ----------------------------------------------------------------

const clamp = (x, a, b) => Math.max(a, Math.min(b, x));
const smooth = (e0, e1, x) => {
  const t = clamp((x - e0) / (e1 - e0), 0, 1);
  return t * t * (3 - 2 * t);
};
const mix = (a, b, t) => a + (b - a) * t;

function hash2(x, y, seed) {
  let h = (Math.imul(x | 0, 374761393) + Math.imul(y | 0, 668265263) + Math.imul(seed, 1274126177)) | 0;
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967296;
}

// Smooth value noise in 0..1.
function noise(x, y, seed) {
  const xi = Math.floor(x);
  const yi = Math.floor(y);
  const fx = x - xi;
  const fy = y - yi;
  const sx = fx * fx * (3 - 2 * fx);
  const sy = fy * fy * (3 - 2 * fy);
  const a = hash2(xi, yi, seed);
  const b = hash2(xi + 1, yi, seed);
  const c = hash2(xi, yi + 1, seed);
  const d = hash2(xi + 1, yi + 1, seed);
  return mix(mix(a, b, sx), mix(c, d, sx), sy);
}

const fbm = (x, y, seed, octaves) => {
  let sum = 0;
  let weight = 0.5;
  for (let o = 0; o < octaves; o += 1) {
    sum += weight * noise(x, y, seed + o * 17);
    x *= 2.03;
    y *= 2.03;
    weight *= 0.5;
  }
  return sum;
};

class Picture {
  constructor(width, height, channels) {
    Object.assign(this, { width, height, channels });
    this.pixels = Buffer.alloc(width * height * channels);
  }

  // Sets a pixel from 0..1 floats (alpha is ignored for RGB pictures).
  set(x, y, r, g, b, a = 1) {
    const i = (y * this.width + x) * this.channels;
    this.pixels[i] = Math.round(clamp(r, 0, 1) * 255);
    this.pixels[i + 1] = Math.round(clamp(g, 0, 1) * 255);
    this.pixels[i + 2] = Math.round(clamp(b, 0, 1) * 255);
    if (this.channels === 4) this.pixels[i + 3] = Math.round(clamp(a, 0, 1) * 255);
  }

  png() {
    return encodePng(this.pixels, this.width, this.height, this.channels);
  }
}

// A picture whose every pixel comes from shade(x, y): [r, g, b, a] in 0..1,
// or null for a transparent (or black) pixel.
function paint(width, height, channels, shade) {
  const picture = new Picture(width, height, channels);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const px = shade(x, y);
      if (px) picture.set(x, y, px[0], px[1], px[2], px[3]);
    }
  }
  return picture;
}

// ---- the knob -----------------------------------------------------------------

const FRAME = 384;
const FRAMES = 101;
const COLUMNS = 11;
const ROWS = 10;
const MIN_ANGLE = -135;
const MAX_ANGLE = 135;
const CENTER = [0.5, 0.492];
const DIAMETER = 0.911;
const LOBES = 12;

// Radius of the knob's grip outline, as a fraction of the frame, at an angle
// measured from the knob's own pointer direction: twelve raised lobes with
// notches between them.
function gripRadius(psi) {
  const lobe = smooth(-0.35, 0.35, Math.cos(LOBES * psi));
  return 0.4385 + (0.4525 - 0.4385) * lobe;
}

// One pixel of the unlit knob body. (u, v) is the offset from the knob centre
// in frame units (1 = frame size), turn the pointer angle in radians.
function knobBody(u, v, turn, pixel) {
  const r = Math.hypot(u, v);
  const psi = Math.atan2(u, -v) - turn;
  const edge = gripRadius(psi);
  const coverage = clamp((edge - r) / pixel + 0.5, 0, 1);
  if (coverage <= 0) return null;

  let shade;
  if (r > 0.352) {
    // Knurled skirt: dark graphite with a soft fall-off into each notch.
    const groove = 0.5 + 0.5 * Math.cos(LOBES * psi);
    const rim = smooth(0.0, 0.02, edge - r);
    shade = 0.1 + 0.05 * groove * rim + 0.03 * smooth(0.352, 0.37, r) * (1 - smooth(0.40, 0.44, r));
    const ridges = 0.012 * Math.cos(psi * 96);
    return [shade + ridges, shade + ridges + 0.004, shade + ridges + 0.01, coverage];
  }
  if (r > 0.333) {
    // Groove between skirt and cap.
    shade = 0.06 + 0.05 * smooth(0.333, 0.352, r);
    return [shade, shade, shade + 0.005, coverage];
  }
  // Cap: satin metal with fine concentric turning marks.
  const turning = 0.018 * Math.sin(r * 1900) + 0.012 * (fbm(r * 260, 3.5, 11, 2) - 0.5);
  shade = 0.34 - 0.12 * smooth(0.18, 0.333, r) + turning;
  let [red, green, blue] = [shade, shade + 0.006, shade + 0.016];
  // Position marker: a cream bar towards the rim, part of the body.
  const along = u * Math.sin(turn) - v * Math.cos(turn);
  const across = u * Math.cos(turn) + v * Math.sin(turn);
  const bar = clamp((0.011 - Math.abs(across)) / pixel + 0.5, 0, 1) *
    clamp((along - 0.125) / pixel + 0.5, 0, 1) * clamp((0.312 - along) / pixel + 0.5, 0, 1);
  red = mix(red, 0.94, bar);
  green = mix(green, 0.9, bar);
  blue = mix(blue, 0.82, bar);
  return [red, green, blue, coverage];
}

// Fixed studio light on the body: highlights from the upper left, shade to the
// lower right. Returns a signed amount (white above 0, black below).
function lightAmount(u, v) {
  const r = Math.hypot(u, v);
  const towards = -(u + v) / Math.SQRT2 / 0.46;
  const spot = 0.42 * Math.pow(clamp(1 - Math.hypot(u + 0.12, v + 0.16) / 0.3, 0, 1), 2);
  const rim = 0.5 * Math.exp(-(((r - 0.447) / 0.008) ** 2)) * clamp(towards, 0, 1);
  const capEdge = 0.3 * Math.exp(-(((r - 0.334) / 0.005) ** 2)) * clamp(towards, 0, 1);
  const shadeSide = 0.38 * smooth(0.0, 1.0, -towards);
  return spot + rim + capEdge - shadeSide;
}

function shadowAlpha(u, v) {
  const d = Math.hypot(u - 0.025, v - 0.035);
  return 0.62 * (1 - smooth(0.40, 0.5, d));
}

const centreOf = (x, y, size) => [(x + 0.5) / size - CENTER[0], (y + 0.5) / size - CENTER[1]];

function drawFrame(picture, ox, oy, size, turn) {
  for (let y = 0; y < size; y += 1) {
    for (let x = 0; x < size; x += 1) {
      const [u, v] = centreOf(x, y, size);
      const px = knobBody(u, v, turn, 1 / size);
      if (px) picture.set(ox + x, oy + y, px[0], px[1], px[2], px[3]);
    }
  }
}

function filmstrip() {
  const atlas = new Picture(FRAME * COLUMNS, FRAME * ROWS, 4);
  for (let k = 0; k < FRAMES; k += 1) {
    const angle = MIN_ANGLE + (k * (MAX_ANGLE - MIN_ANGLE)) / (FRAMES - 1);
    drawFrame(atlas, (k % COLUMNS) * FRAME, Math.floor(k / COLUMNS) * FRAME, FRAME, (angle * Math.PI) / 180);
  }
  return atlas;
}

const overlay = (size, shade) => paint(size, size, 4, (x, y) => shade(...centreOf(x, y, size)));

const lightOverlay = (size) => overlay(size, (u, v) => {
  const l = lightAmount(u, v);
  const tone = l > 0 ? 1 : 0;
  return [tone, tone, l > 0 ? 0.97 : 0, Math.abs(l)];
});

const shadowOverlay = (size) => overlay(size, (u, v) => [0, 0, 0, shadowAlpha(u, v)]);

// The knob at rest, lit and with its shadow: the face the page shows until the
// filmstrip is ready (and, unlit, the neutral reference of the manifest).
function knobFace(size, lit) {
  return overlay(size, (u, v) => {
    const body = knobBody(u, v, 0, 1 / size);
    let [r, g, b, a] = body || [0, 0, 0, 0];
    if (lit && body) {
      const l = lightAmount(u, v);
      const t = Math.abs(l);
      const tone = l > 0 ? 1 : 0;
      [r, g, b] = [mix(r, tone, t), mix(g, tone, t), mix(b, tone * (l > 0 ? 0.97 : 1), t)];
    }
    if (lit) {
      const alpha = a + shadowAlpha(u, v) * (1 - a);
      const k = alpha > 0 ? a / alpha : 0;
      return [r * k, g * k, b * k, alpha];
    }
    return [r, g, b, a];
  });
}

function baseHit() {
  const points = [];
  for (let i = 0; i < 180; i += 1) {
    const beta = (i * 2 * Math.PI) / 180;
    const radius = gripRadius(beta + Math.PI / 2) * 100;
    const x = CENTER[0] * 100 + radius * Math.cos(beta);
    const y = CENTER[1] * 100 + radius * Math.sin(beta);
    points.push(`${x.toFixed(3)}% ${y.toFixed(3)}%`);
  }
  return `polygon(${points.join(', ')})`;
}

// ---- switch, textures ---------------------------------------------------------

function roundedBox(x, y, cx, cy, hw, hh, radius) {
  const qx = Math.abs(x - cx) - hw + radius;
  const qy = Math.abs(y - cy) - hh + radius;
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - radius;
}

const TEXTURE = 1254;

const ivory = () => paint(TEXTURE, TEXTURE, 3, (x, y) => {
  const u = x / TEXTURE;
  const v = y / TEXTURE;
  const grain = fbm(u * 9, v * 70, 21, 3) - 0.5;
  const light = 0.02 * (1 - v) + 0.012 * grain;
  return [0.925 + light, 0.895 + light, 0.83 + light * 0.8];
});

const walnut = () => paint(TEXTURE, TEXTURE, 3, (x, y) => {
  const u = x / TEXTURE;
  const v = y / TEXTURE;
  const warp = fbm(u * 3, v * 0.8, 31, 4) * 2.2;
  const rings = 0.5 + 0.5 * Math.sin((u * 26 + warp * 6) * Math.PI);
  const pores = fbm(u * 220, v * 14, 37, 2);
  const t = 0.55 * Math.pow(rings, 1.6) + 0.3 * pores;
  return [mix(0.16, 0.36, t), mix(0.09, 0.21, t), mix(0.05, 0.12, t)];
});

function glideSwitch(on) {
  const px = 1 / TEXTURE;
  return paint(TEXTURE, TEXTURE, 4, (x, y) => {
    const u = (x + 0.5) / TEXTURE;
    const v = (y + 0.5) / TEXTURE;
    const plate = roundedBox(u, v, 0.5, 0.5, 0.27, 0.42, 0.08);
    if (plate > px) return null;
    const cover = clamp(-plate / px + 0.5, 0, 1);
    // Plate: black powder coat with a lighter upper bevel.
    const bevel = smooth(-0.03, 0, plate);
    let tone = 0.085 + 0.05 * bevel * mix(1, 0.3, smooth(0.25, 0.75, v)) + 0.01 * (noise(u * 300, v * 300, 5) - 0.5);
    let [r, g, b] = [tone, tone + 0.004, tone + 0.008];
    // Slot.
    const slot = roundedBox(u, v, 0.5, 0.5, 0.085, 0.29, 0.085);
    if (slot < 0) {
      const depth = smooth(-0.03, 0, slot);
      tone = 0.025 + 0.035 * depth;
      [r, g, b] = [tone, tone, tone + 0.004];
    }
    // Lever: a turned-metal bat from the pivot towards the top (on) or bottom (off).
    const end = on ? 0.27 : 0.73;
    const along = clamp((v - 0.5) / (end - 0.5), 0, 1);
    const stemWidth = 0.05 - 0.012 * along;
    const stem = Math.abs(u - 0.5) - stemWidth;
    const onStem = (on ? v <= 0.5 && v >= end : v >= 0.5 && v <= end) && stem < 0;
    const ball = Math.hypot(u - 0.5, v - end) - 0.085;
    if (onStem || ball < 0) {
      const across = (u - 0.5) / (ball < 0 ? 0.085 : stemWidth);
      const metal = 0.45 + 0.4 * Math.cos(across * 1.4 + 0.5) - 0.1 * along;
      const shine = ball < 0 ? 0.45 * Math.exp(-((Math.hypot(u - 0.475, v - end + 0.03) / 0.03) ** 2)) : 0;
      tone = clamp(metal + shine, 0, 1);
      [r, g, b] = [tone, tone, tone * 1.02];
    }
    // Pivot nut.
    const nut = Math.hypot(u - 0.5, v - 0.5) - 0.075;
    if (!onStem && ball >= 0 && nut < 0) {
      tone = 0.3 + 0.25 * smooth(0.075, 0, Math.hypot(u - 0.47, v - 0.47));
      [r, g, b] = [tone, tone, tone];
    }
    // Indicator lamp at the top of the plate, lit when on.
    const lamp = Math.hypot(u - 0.5, v - 0.14);
    if (lamp < 0.03) {
      const glow = on ? 1 - lamp / 0.03 : 0.2;
      [r, g, b] = on ? [0.98 * glow + 0.3, 0.66 * glow + 0.12, 0.25 * glow + 0.05] : [0.16, 0.1, 0.06];
    }
    return [r, g, b, cover];
  });
}

// ---- lettering ----------------------------------------------------------------

// Strokes line segments into a picture: a distance field over each segment's
// bounding box, then coverage from the stroke half-width.
function strokeSegments(picture, segments, halfWidth, colour) {
  const { width, height } = picture;
  const distance = new Float32Array(width * height).fill(Infinity);
  for (const [x1, y1, x2, y2] of segments) {
    const dx = x2 - x1;
    const dy = y2 - y1;
    const length2 = dx * dx + dy * dy || 1e-9;
    const x0 = Math.max(0, Math.floor(Math.min(x1, x2) - halfWidth - 2));
    const xe = Math.min(width - 1, Math.ceil(Math.max(x1, x2) + halfWidth + 2));
    const y0 = Math.max(0, Math.floor(Math.min(y1, y2) - halfWidth - 2));
    const ye = Math.min(height - 1, Math.ceil(Math.max(y1, y2) + halfWidth + 2));
    for (let y = y0; y <= ye; y += 1) {
      for (let x = x0; x <= xe; x += 1) {
        const px = x + 0.5;
        const py = y + 0.5;
        const t = clamp(((px - x1) * dx + (py - y1) * dy) / length2, 0, 1);
        const d = Math.hypot(px - x1 - t * dx, py - y1 - t * dy);
        const i = y * width + x;
        if (d < distance[i]) distance[i] = d;
      }
    }
  }
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const d = distance[y * width + x];
      if (d === Infinity) continue;
      const cover = clamp(halfWidth - d + 0.5, 0, 1);
      if (cover > 0) picture.set(x, y, colour[0], colour[1], colour[2], cover);
    }
  }
}

function lettering(text, width, height, capHeight, tracking, weight, colour) {
  const picture = new Picture(width, height, 4);
  const { segments, advance } = glyphStrokes(text, capHeight, tracking);
  const ox = (width - advance) / 2;
  const oy = (height - capHeight) / 2;
  const placed = segments.map(([x1, y1, x2, y2]) => [x1 + ox, y1 + oy, x2 + ox, y2 + oy]);
  strokeSegments(picture, placed, weight * capHeight, colour);
  return picture;
}

function symbol() {
  const picture = new Picture(633, 331, 4);
  const segments = [];
  const ring = (cx, cy, rx, ry, steps) => {
    for (let i = 0; i < steps; i += 1) {
      const a1 = (i / steps) * Math.PI * 2;
      const a2 = ((i + 1) / steps) * Math.PI * 2;
      segments.push([cx + rx * Math.cos(a1), cy + ry * Math.sin(a1), cx + rx * Math.cos(a2), cy + ry * Math.sin(a2)]);
    }
  };
  ring(246, 165.5, 120, 120, 96);
  ring(387, 165.5, 120, 120, 96);
  segments.push([246, 105, 246, 226], [387, 105, 387, 226], [246, 165.5, 387, 165.5]);
  strokeSegments(picture, segments, 13, [0.9, 0.87, 0.8]);
  return picture;
}

// ---- output -------------------------------------------------------------------

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

export function generate() {
  const files = {};
  const png = (name, picture) => { files[name] = picture.png(); };

  png('body-filmstrip.png', filmstrip());
  png('fixed-light.png', lightOverlay(FRAME));
  png('fixed-shadow.png', shadowOverlay(FRAME));
  const neutral = knobFace(FRAME, false).png();
  png('knob.png', knobFace(1254, true));
  png('switch-off.png', glideSwitch(false));
  png('switch-on.png', glideSwitch(true));
  png('key-ivory.png', ivory());
  png('walnut.png', walnut());
  // Dark artwork: the header shows the logotype inverted.
  png('halvorin-logotype.png', lettering('HALVORIN', 4524, 662, 470, 0.34, 0.055, [0.09, 0.1, 0.11]));
  png('halvorin-symbol.png', symbol());
  files['01-monument.svg'] = Buffer.from(svgWordmark('SORVANE'));

  const bookkeeping = {};
  for (const [name, bytes] of [['neutral-knob.png', neutral], ...['body-filmstrip.png', 'fixed-light.png', 'fixed-shadow.png'].map((n) => [n, files[n]])]) {
    bookkeeping[name] = { bytes: bytes.length, sha256: sha256(bytes) };
  }
  const manifest = {
    version: 2,
    frameSize: FRAME,
    frames: FRAMES,
    columns: COLUMNS,
    rows: ROWS,
    minAngle: MIN_ANGLE,
    maxAngle: MAX_ANGLE,
    step: (MAX_ANGLE - MIN_ANGLE) / (FRAMES - 1),
    center: CENTER,
    diameter: DIAMETER,
    baseHit: baseHit(),
    pointerBakedIntoBody: true,
    lightingRotates: false,
    shadowRotates: false,
    files: bookkeeping,
  };
  files['manifest.json'] = Buffer.from(JSON.stringify(manifest, null, 2) + '\n');
  return files;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const check = process.argv.includes('--check');
  const files = generate();
  let stale = 0;
  for (const [name, bytes] of Object.entries(files)) {
    const path = webDir + name;
    if (check) {
      let current = null;
      try { current = readFileSync(path); } catch (_) { /* missing */ }
      if (!current || !current.equals(bytes)) {
        console.error(`artwork: ${name} differs from the generator's output`);
        stale += 1;
      }
    } else {
      writeFileSync(path, bytes);
      console.log(`${name} ${bytes.length} bytes`);
    }
  }
  process.exit(stale ? 1 : 0);
}
