// Macro optics: draws the stereo scope through four optical effects whose
// strength follows the four macro knobs (Motion, Texture, Color, Space). The
// optics change how the captured samples are shown, never the samples. Each
// drawing context keeps its own smoothed macro strengths, signal measures and
// a short capture history; reset() drops them so the optics rise from zero.
(function () {
  'use strict';

  const root = typeof window !== 'undefined' ? window : globalThis;
  const base = root.BaseLiveWaveform || root.LiveWaveform;
  const ink = root.ScopeInk;

  const N = 256;
  const UPPER_Y = 119;
  const LOWER_Y = 179;
  const UPPER = '#f58b73';
  const LOWER = '#79e8f3';
  const MACROS = ['motion', 'texture', 'color', 'space'];
  const SILENCE = Object.freeze({ sequence: 0, time: 0, playing: false, left: [0, 0], right: [0, 0] });

  const entry = (id, name, description) => Object.freeze({ id, name, description });
  const catalog = Object.freeze({
    motion: Object.freeze([
      entry('ghosts', 'Whisper trails', 'Two faint copies of the traces drift on a slow, smooth path.'),
      entry('orbit', 'Suspended carriage', 'The traces ride a small orbit and tilt with the signal.'),
      entry('phase', 'Phase travel', 'The two channel windows travel in opposite directions.'),
      entry('breathe', 'Stereo bellows', 'The channels move apart with the energy and the stereo balance.'),
      entry('window', 'Event lens', 'The window narrows onto the centre of change.'),
    ]),
    texture: Object.freeze([
      entry('filament', 'Tungsten filament', 'A thicker lit wire with its own shadow and highlight.'),
      entry('phosphor', 'Phosphor points', 'The trace breaks into glowing sample points.'),
      entry('ribbon', 'Satin conductor', 'A translucent band follows each trace.'),
      entry('held', 'Clocked glass', 'A visual sample-and-hold turns the lines into stairs.'),
    ]),
    color: Object.freeze([
      entry('heritage', 'Panel pigments', 'The traces take the colours of the panel modules.'),
      entry('ember', 'Ember & ice', 'Warm and cold tints trade places.'),
      entry('mineral', 'Mineral enamel', 'Muted enamel tints.'),
      entry('prism', 'Dichroic edge', 'Each trace turns toward the other colour at its middle.'),
    ]),
    space: Object.freeze([
      entry('fisheye', 'Spherical glass', 'The picture bulges as behind a thick lens.'),
      entry('depth', 'Recursion chamber', 'Earlier captures recede into the glass.'),
      entry('reflection', 'Inner reflection', 'A dim mirror image lies under the traces.'),
      entry('diffusion', 'Halation', 'A soft halo spreads around the traces.'),
      entry('bridge', 'Stereo lattice', 'Curved rungs join the channels.'),
    ]),
  });

  const ROUTES = {
    prism: [['#efa383', '#bfd67d'], ['#e9c36e', '#91d6df'], ['#e7dfb1', '#eea18a'], ['#f49a83', '#a7e8e4']],
    heritage: [['#efb965', '#8ecddd'], ['#d9dc83', '#ed977e'], ['#a6d381', '#eeae73'], ['#93d6bf', '#efc06b']],
    ember: [['#f5ac90', '#a4edf0'], ['#f0c077', '#7bcec9'], ['#f2dfab', '#db9d85'], ['#f29c73', '#edcc91']],
    mineral: [['#d5b69a', '#a7d7e1'], ['#c8d69a', '#80c6cc'], ['#99cbbb', '#e2c28d'], ['#dbe2c5', '#9bc6cc']],
  };

  const clamp = (x, a, b) => Math.max(a, Math.min(b, x));
  const finite = (x, fallback) => (Number.isFinite(x) ? x : fallback);
  const states = new WeakMap();

  // ---- colour ---------------------------------------------------------------

  const toLinear = (c) => {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
  };
  const fromLinear = (c) => 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * Math.pow(c, 1 / 2.4) - 0.055);

  function toOklab([r, g, b]) {
    const [lr, lg, lb] = [toLinear(r), toLinear(g), toLinear(b)];
    const l = Math.cbrt(0.4122214708 * lr + 0.5363325363 * lg + 0.0514459929 * lb);
    const m = Math.cbrt(0.2119034982 * lr + 0.6806995451 * lg + 0.1073969566 * lb);
    const s = Math.cbrt(0.0883024619 * lr + 0.2817188376 * lg + 0.6299787005 * lb);
    return [0.2104542553 * l + 0.793617785 * m - 0.0040720468 * s,
      1.9779984951 * l - 2.428592205 * m + 0.4505937099 * s,
      0.0259040371 * l + 0.7827717662 * m - 0.808675766 * s];
  }

  function fromOklab([L, a, b]) {
    const l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3;
    const m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3;
    const s = (L - 0.0894841775 * a - 1.291485548 * b) ** 3;
    return [4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
      -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
      -0.0041960863 * l - 0.7034186147 * m + 1.707614701 * s].map((c) => clamp(Math.round(fromLinear(c)), 0, 255));
  }

  function mixOklab(a, b, t) {
    const p = toOklab(a);
    const q = toOklab(b);
    return fromOklab(p.map((v, i) => v + (q[i] - v) * t));
  }

  const mixRgb = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);

  function routeColours(route, strength) {
    const pairs = [[UPPER, LOWER], ...(ROUTES[route] || [])].map((p) => p.map(ink.hexToRgb));
    if (!ROUTES[route] || strength < 0.00001) return pairs[0];
    const position = clamp(strength, 0, 1) * 4;
    const k = Math.min(3, Math.floor(position));
    const f = position - k;
    return [0, 1].map((c) => mixOklab(pairs[k][c], pairs[k + 1][c], f));
  }

  // ---- state ----------------------------------------------------------------

  function renderGlass(density) {
    try {
      const surface = document.createElement('canvas');
      surface.width = density;
      surface.height = density;
      const g = surface.getContext('2d');
      if (!g) return null;
      g.scale(density / 300, density / 300);
      base.draw(g, '03', SILENCE);
      base.reset(g);
      return surface;
    } catch (_) {
      return null;
    }
  }

  function stateFor(ctx) {
    const density = clamp(ctx.canvas ? ctx.canvas.width : 300, 300, 1200);
    let state = states.get(ctx);
    if (!state || state.density !== density) {
      state = {
        density, glass: renderGlass(density),
        smooth: { motion: 0, texture: 0, color: 0, space: 0 },
        history: [], lastSequence: undefined, lastCaptureTime: -Infinity,
        lastFrameTime: undefined, lastWall: undefined,
        energy: 0, balance: 0, correlation: 0, event: 0.5, phase: 0, ghost: 0,
      };
      states.set(ctx, state);
    }
    return state;
  }

  function measure(l, r) {
    let peak = 0;
    let sl = 0;
    let sr = 0;
    let slr = 0;
    let change = 0;
    let weighted = 0;
    for (let i = 0; i < N; i += 1) {
      peak = Math.max(peak, Math.abs(l[i]), Math.abs(r[i]));
      sl += l[i] * l[i];
      sr += r[i] * r[i];
      slr += l[i] * r[i];
      if (i > 0) {
        const d = Math.abs(l[i] - l[i - 1]) + Math.abs(r[i] - r[i - 1]);
        change += d;
        weighted += d * (i / 255);
      }
    }
    const rl = Math.sqrt(sl);
    const rr = Math.sqrt(sr);
    return {
      peak,
      level: Math.sqrt((sl + sr) / 512),
      balance: (rr - rl) / (rr + rl + 1e-8),
      correlation: sl * sr > 1e-12 ? clamp(slr / Math.sqrt(sl * sr), -1, 1) : 0,
      event: change > 1e-6 ? clamp(weighted / change, 0.25, 0.75) : 0.5,
    };
  }

  // ---- traces ---------------------------------------------------------------

  function sampleAt(values, position, wrap) {
    if (wrap) {
      const p = ((position % N) + N) % N;
      const j = Math.floor(p);
      const f = p - j;
      return values[j] + (values[(j + 1) % N] - values[j]) * f;
    }
    const p = clamp(position, 0, N - 1);
    const j = Math.floor(p);
    const f = p - j;
    return j + 1 < N ? values[j] + (values[j + 1] - values[j]) * f : values[j];
  }

  function trace(values, upper, look, options = {}) {
    const { m, E, modes, strengths, gain, state } = look;
    let centre = upper ? UPPER_Y : LOWER_Y;
    let span = 255;
    let start = 0;
    let shift = 0;
    let dx = 0;
    let tilt = 0;
    if (modes.motion === 'phase') shift = (upper ? 40 : -40) * m;
    else if (modes.motion === 'orbit') {
      dx = 10 * m * E * Math.cos(state.phase);
      centre += 5 * m * E * Math.sin(state.phase);
      tilt = 13 * m * E * Math.sin(0.7 * state.phase);
    } else if (modes.motion === 'breathe') {
      centre += (upper ? -1 : 1) * m * (7 + 18 * E) + 5 * m * state.balance;
    } else if (modes.motion === 'window') {
      span = 255 / (1 + 3 * m);
      start = clamp(state.event * 255 - span / 2, 0, 255 - span);
    }
    if (options.unshifted) shift = 0;
    const h = modes.texture === 'held' ? strengths.texture : 0;
    const g = 1 + Math.round(7 * h);
    const wrap = modes.motion === 'phase';
    const fisheye = modes.space === 'fisheye' ? strengths.space : 0;
    const xs = new Float32Array(N);
    const ys = new Float32Array(N);
    for (let i = 0; i < N; i += 1) {
      const p = i / 255;
      const raw = sampleAt(values, start + p * span + shift, wrap);
      const held = h > 0 ? sampleAt(values, start + (Math.floor(i / g) * g / 255) * span + shift, wrap) : raw;
      const value = raw + (held - raw) * h;
      let x = 150 + (p - 0.5) * 274 + dx;
      let y = centre - value * 54 * gain + tilt * (p - 0.5);
      if (options.depth !== undefined) {
        const d = options.depth;
        x = 150 + (x - 150) * (1 - 0.32 * d);
        y = 150 + (y - 150) * (1 - 0.35 * d) - 20 * d;
      }
      if (options.reflection) {
        x = 150 + (x - 150) * 0.82;
        y = 224 - (y - 150) * 0.4;
      }
      if (fisheye > 0) {
        const ox = x - 150;
        const oy = y - 150;
        const r = Math.hypot(ox, oy);
        if (r > 0) {
          const u = (1.55 * r) / 132;
          const k = (132 * u) / Math.sqrt(1 + u * u) / r;
          x = 150 + ox * (1 + (k - 1) * fisheye);
          y = 150 + oy * (1 + (k - 1) * fisheye);
        }
      }
      xs[i] = x;
      ys[i] = y;
    }
    return { xs, ys, values };
  }

  function pathOf(t, hold) {
    if (!hold) return ink.polyline(t.xs, t.ys, N);
    const path = new Path2D();
    path.moveTo(t.xs[0], t.ys[0]);
    for (let i = 1; i < N; i += 1) {
      path.lineTo(t.xs[i], t.ys[i - 1] + (t.ys[i] - t.ys[i - 1]) * (1 - hold));
      path.lineTo(t.xs[i], t.ys[i]);
    }
    return path;
  }

  function shifted(t, dx, dy) {
    return { xs: t.xs.map((x) => x + dx), ys: t.ys.map((y) => y + dy), values: t.values };
  }

  function stroke(ctx, path, paint, width, alpha, additive) {
    ctx.globalCompositeOperation = additive === false ? 'source-over' : 'lighter';
    ctx.globalAlpha = clamp(alpha, 0, 1);
    ctx.strokeStyle = paint;
    ctx.lineWidth = width;
    ctx.stroke(path);
  }

  // ---- optics drawn behind the traces -----------------------------------------

  function drawBehind(ctx, look, traces, colours, paints) {
    const { modes, strengths, E, state } = look;
    const s = strengths.space;
    if (s <= 0.001) return;
    if (modes.space === 'depth') {
      const items = state.history.slice(1);
      for (let i = items.length - 1; i >= 0; i -= 1) {
        const capture = items[i];
        const age = look.now - capture.time;
        const alpha = s * (1 - age / 0.65) * (0.35 + 0.65 * E) * 0.34;
        const d = (0.12 + 0.105 * (i + 1)) * s;
        [[capture.right, false, 1], [capture.left, true, 0]].forEach(([values, upper, c]) => {
          stroke(ctx, pathOf(trace(values, upper, look, { depth: d })), paints[c], 0.65, alpha);
        });
      }
    } else if (modes.space === 'reflection') {
      [[traces.lower, 1], [traces.upper, 0]].forEach(([t, c]) => {
        const mirror = trace(t.values, c === 0, look, { reflection: true });
        const paint = ctx.createLinearGradient(0, 196, 0, 276);
        paint.addColorStop(0, ink.rgba(colours[c], 0.2));
        paint.addColorStop(0.35, ink.rgba(colours[c], 0.7));
        paint.addColorStop(1, ink.rgba(colours[c], 0));
        ink.glowStroke(ctx, pathOf(mirror), paint, ink.rgba(colours[c], 1), 0.7, 0.45 * s, E);
      });
    } else if (modes.space === 'bridge') {
      const area = new Path2D();
      area.moveTo(traces.upper.xs[0], traces.upper.ys[0]);
      for (let i = 1; i < N; i += 1) area.lineTo(traces.upper.xs[i], traces.upper.ys[i]);
      for (let i = N - 1; i >= 0; i -= 1) area.lineTo(traces.lower.xs[i], traces.lower.ys[i]);
      area.closePath();
      const fill = ctx.createLinearGradient(0, 100, 0, 200);
      fill.addColorStop(0, ink.rgba(colours[0], 1));
      fill.addColorStop(1, ink.rgba(colours[1], 1));
      ctx.globalCompositeOperation = 'lighter';
      ctx.globalAlpha = clamp(s * E * 0.035, 0, 1);
      ctx.fillStyle = fill;
      ctx.fill(area);
      const rungs = new Path2D();
      const bow = 2 * state.correlation;
      for (let i = 4; i < N; i += 8) {
        const [x1, y1, x2, y2] = [traces.upper.xs[i], traces.upper.ys[i], traces.lower.xs[i], traces.lower.ys[i]];
        rungs.moveTo(x1, y1);
        rungs.bezierCurveTo(x1 - bow, y1 + (y2 - y1) / 3, x2 + bow, y1 + (2 * (y2 - y1)) / 3, x2, y2);
      }
      stroke(ctx, rungs, fill, 0.45, s * (0.35 + 0.65 * E) * (0.13 + 0.23 * Math.abs(state.correlation)));
    }
  }

  function drawGhosts(ctx, look, traces, colours) {
    const { m, E, state } = look;
    const t = state.ghost;
    let dx = 0.72 * Math.sin(t) + 0.28 * Math.sin(1.61 * t + 0.7);
    let dy = 0.68 * Math.cos(0.83 * t + 0.4) + 0.32 * Math.sin(1.37 * t);
    const length = Math.hypot(dx, dy);
    if (length > 1) {
      dx /= length;
      dy /= length;
    }
    const reach = 3.5 * m * (0.45 + 0.55 * E);
    const brightness = m * (0.55 + 0.45 * E);
    const tints = colours.map((c) => ink.rgba(mixRgb(c, [154, 170, 163], 0.18), 1));
    for (const [factor, opacity] of [[1, 0.15], [-0.74, 0.085]]) {
      [[traces.lower, 1], [traces.upper, 0]].forEach(([tr, c]) => {
        const path = pathOf(shifted(tr, dx * reach * factor, dy * reach * factor));
        stroke(ctx, path, tints[c], 3, (0.012 * brightness * opacity) / 0.15);
        stroke(ctx, path, tints[c], 0.75, opacity * brightness);
      });
    }
  }

  function drawRibbon(ctx, t, paint, a, E) {
    const top = new Float32Array(N);
    const bottom = new Float32Array(N);
    for (let i = 0; i < N; i += 1) {
      const h = a * (2.2 + 11 * Math.min(0.8, Math.abs(t.values[i])));
      top[i] = t.ys[i] - h;
      bottom[i] = t.ys[i] + h;
    }
    const band = new Path2D();
    band.moveTo(t.xs[0], top[0]);
    for (let i = 1; i < N; i += 1) band.lineTo(t.xs[i], top[i]);
    for (let i = N - 1; i >= 0; i -= 1) band.lineTo(t.xs[i], bottom[i]);
    band.closePath();
    ctx.globalCompositeOperation = 'lighter';
    ctx.globalAlpha = clamp(a * (0.12 + 0.19 * E), 0, 1);
    ctx.fillStyle = paint;
    ctx.fill(band);
    stroke(ctx, ink.polyline(t.xs, top, N), '#eef4dc', 0.45, a * (0.14 + 0.22 * E));
    stroke(ctx, ink.polyline(t.xs, bottom, N), paint, 0.65, 0.23 * a);
  }

  function drawDots(ctx, t, paint, core, a, E) {
    const every = 3 + Math.round(2 * a);
    const radius = 0.45 + 0.65 * a;
    const dots = new Path2D();
    const cores = new Path2D();
    for (let i = 0; i < N; i += every) {
      dots.moveTo(t.xs[i] + radius, t.ys[i]);
      dots.arc(t.xs[i], t.ys[i], radius, 0, Math.PI * 2);
      cores.moveTo(t.xs[i] + 0.3, t.ys[i]);
      cores.arc(t.xs[i], t.ys[i], 0.3, 0, Math.PI * 2);
    }
    stroke(ctx, dots, paint, 2.7, a * (0.06 + 0.08 * E));
    ctx.globalAlpha = clamp(a * (0.45 + 0.5 * E), 0, 1);
    ctx.fillStyle = paint;
    ctx.fill(dots);
    ctx.globalAlpha = clamp(a * (0.3 + 0.6 * E), 0, 1);
    ctx.fillStyle = core;
    ctx.fill(cores);
  }

  // Halation: a soft halo in three widths around a channel's trace.
  function drawHalation(ctx, path, paint, s, E) {
    const lift = s * (0.35 + 0.65 * E);
    for (const [w, k] of [[34, 0.026], [23, 0.05], [13, 0.08]]) stroke(ctx, path, paint, w, k * lift);
  }

  // ---- one frame ------------------------------------------------------------

  function draw(ctx, frame, config) {
    frame = frame || SILENCE;
    const state = stateFor(ctx);
    const now = finite(frame.time, 0);
    const wall = (typeof performance !== 'undefined' ? performance.now() : Date.now()) / 1000;
    const rewind = state.lastFrameTime !== undefined && now < state.lastFrameTime;
    const dt = clamp(state.lastWall === undefined ? 1 / 60 : wall - state.lastWall, 1 / 240, 0.1);
    const alpha = 1 - Math.exp(-dt / 0.1);
    state.lastWall = wall;
    state.lastFrameTime = now;

    const values = (config && config.values) || {};
    const wanted = (config && config.modes) || {};
    const modes = {};
    const strengths = {};
    for (const key of MACROS) {
      const valid = catalog[key].some((o) => o.id === wanted[key]);
      modes[key] = valid ? wanted[key] : 'off';
      const target = clamp(finite(values[key] / 100, 0), 0, 1);
      state.smooth[key] += (target - state.smooth[key]) * alpha;
      strengths[key] = modes[key] === 'off' ? 0 : state.smooth[key];
    }

    const l = ink.resample(frame.left, N);
    const r = frame.right && frame.right.length >= 2 ? ink.resample(frame.right, N) : l;
    const measured = measure(l, r);
    const playing = frame.playing === true && measured.peak > 0.00002;
    if (rewind) {
      state.history = [];
      state.lastSequence = undefined;
      state.lastCaptureTime = -Infinity;
      state.phase = 0;
      state.ghost = 0;
    }
    if (!playing) {
      state.history = [];
      Object.assign(state, { energy: 0, balance: 0, correlation: 0, phase: 0, ghost: 0, event: 0.5 });
      base.draw(ctx, '03', frame.playing === true ? { ...frame, playing: false } : frame);
      return;
    }

    const energyTarget = clamp(Math.sqrt(measured.level) * 1.3 + measured.peak * 0.3, 0, 1);
    state.energy += (energyTarget - state.energy) * alpha;
    state.balance += (measured.balance - state.balance) * alpha;
    state.correlation += (measured.correlation - state.correlation) * alpha;
    state.event += (measured.event - state.event) * alpha;
    if (frame.frozen !== true) {
      state.phase = (state.phase + dt * state.energy * 0.8) % (Math.PI * 2);
      state.ghost += dt * (1.35 + 0.35 * state.energy);
    }

    state.history = state.history.filter((h) => now - h.time <= 0.65);
    const sequence = frame.sequence;
    const fresh = sequence !== undefined && sequence !== null
      ? sequence !== state.lastSequence
      : now > state.lastCaptureTime;
    if (fresh && now - state.lastCaptureTime >= 0.038) {
      state.history.unshift({ left: l, right: r, time: now });
      state.lastSequence = sequence;
      state.lastCaptureTime = now;
      if (state.history.length > 8) state.history.length = 8;
    }

    if (MACROS.every((key) => strengths[key] < 0.0003)) {
      base.draw(ctx, '03', frame);
      return;
    }

    const gain = clamp(finite(frame.displayGain, 1), 1, 4);
    const E = state.energy;
    const colours = routeColours(modes.color, strengths.color);
    const cores = colours.map((c) => ink.rgba(mixRgb(c, [255, 255, 242], 0.78), 1));
    const paints = colours.map((c, i) => {
      if (modes.color !== 'prism' || strengths.color <= 0.001) return ink.rgba(c, 1);
      const paint = ctx.createLinearGradient(20, 0, 280, 0);
      paint.addColorStop(0, ink.rgba(c, 1));
      paint.addColorStop(0.5, ink.rgba(mixRgb(c, colours[1 - i], 0.48 * strengths.color), 1));
      paint.addColorStop(1, ink.rgba(c, 1));
      return paint;
    });

    ink.underGlass(ctx, state.glass, '#040b0b');
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';

    const m = strengths.motion;
    const look = { m, E, modes, strengths, gain, state, now };
    const traces = { upper: trace(l, true, look), lower: trace(r, false, look) };
    const hold = modes.texture === 'held' ? strengths.texture : 0;
    const paths = { upper: pathOf(traces.upper, hold), lower: pathOf(traces.lower, hold) };

    const bed = ctx.createRadialGradient(150, 150, 5, 150, 150, 118);
    bed.addColorStop(0, ink.rgba(mixRgb(colours[0], colours[1], 0.5), E * 0.05));
    bed.addColorStop(1, ink.rgba(colours[1], 0));
    ctx.fillStyle = bed;
    ctx.fillRect(32, 32, 236, 236);

    drawBehind(ctx, look, traces, colours, paints);

    if (modes.motion === 'phase' && m > 0.001) {
      stroke(ctx, pathOf(trace(l, true, look, { unshifted: true })), paints[0], 0.6, m * E * 0.14);
      stroke(ctx, pathOf(trace(r, false, look, { unshifted: true })), paints[1], 0.6, m * E * 0.14);
    }
    if (modes.motion === 'ghosts' && m > 0.001) drawGhosts(ctx, look, traces, colours);

    const a = strengths.texture;
    const s = strengths.space;
    const channels = [['lower', 1, 0.95, 0.9], ['upper', 0, 1.05, 1]];
    const widthOf = (w) => w + (modes.texture === 'filament' ? 1.35 * a : 0);
    const opacityOf = (o) => o * (modes.texture === 'phosphor' ? 1 - 0.86 * a : 1);

    // Each channel in turn, the lower first: its halo, ribbon, the wire's
    // shadow, the glow and the wire's highlight or sample dots.
    for (const [key, c, width, opacity] of channels) {
      const path = paths[key];
      const t = traces[key];
      if (modes.space === 'diffusion' && s > 0.001) drawHalation(ctx, path, paints[c], s, E);
      if (modes.texture === 'ribbon' && a > 0.001) drawRibbon(ctx, t, paints[c], a, E);
      if (modes.texture === 'filament' && a > 0.001) {
        ctx.save();
        ctx.translate(0, 1.15 * a);
        stroke(ctx, path, '#010807', 1.4 + 2.1 * a, 0.6 * a, false);
        ctx.restore();
      }
      ink.glowStroke(ctx, path, paints[c], cores[c], widthOf(width), opacityOf(opacity), E);
      if (modes.texture === 'filament' && a > 0.001) {
        ctx.save();
        ctx.translate(0, -0.7 * a);
        stroke(ctx, path, '#fff9e8', 0.42, a * (0.16 + 0.35 * E));
        ctx.restore();
      } else if (modes.texture === 'phosphor' && a > 0.001) {
        drawDots(ctx, t, paints[c], cores[c], a, E);
      }
    }
    ctx.restore();
  }

  function reset(ctx) {
    states.delete(ctx);
    if (base && typeof base.reset === 'function') base.reset(ctx);
  }

  root.MacroScope = Object.freeze({ draw, reset, catalog });
})();
