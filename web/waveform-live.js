// Live scope designs for the round sound field. Every design draws one
// captured stereo frame into a 300 x 300 unit space (the caller scales the
// context to its canvas) under a pre-rendered glass. The plug-in shows design
// "03", the stereo duet: left channel in coral above, right in cyan below.
(function () {
  'use strict';

  const CORAL = '#f58b73';
  const CYAN = '#79e8f3';
  const GREEN = '#a6ec75';
  const LEMON = '#ece68a';
  const AMBER = '#efb965';
  const WHITE = '#eafff7';

  const DESIGNS = {
    '01': { main: CYAN, second: CYAN, grid: 0.12, axis: true },
    '02': { main: GREEN, second: '#59a975', grid: 0.12, axis: true },
    '03': { main: CORAL, second: CYAN, grid: 0.035 },
    '04': { main: CORAL, second: CYAN, grid: 0.035 },
    '05': { main: CYAN, second: LEMON, grid: 0.035 },
    '06': { main: CYAN, second: '#65a88e', grid: 0.035 },
    '07': { main: CYAN, second: '#cff3c1', grid: 0.035 },
    '08': { main: CYAN, second: CORAL, grid: 0.035 },
    '09': { main: CYAN, second: CORAL, grid: 0.085, axis: true },
    '10': { main: LEMON, second: AMBER, grid: 0.035 },
  };

  const POINTS = 512;
  const UPPER_Y = 119;
  const LOWER_Y = 179;
  const SCALE = 54;
  const HISTORY_SPACING = 0.022;
  const HISTORY_AGE = 0.2;
  const HISTORY_MAX = 7;

  const clamp = (x, a, b) => Math.max(a, Math.min(b, x));
  const states = new WeakMap();
  // The state whose not-playing picture a context shows right now. A silent
  // scope gets a new frame every display frame; its picture is the same, so
  // it is drawn once and left alone until something else is drawn.
  const idleShown = new WeakMap();

  // ---- shared drawing helpers (also used by the macro optics) ----------------

  function resample(source, n) {
    const out = new Float32Array(n);
    const length = source ? source.length : 0;
    if (length < 1) return out;
    const sample = (i) => {
      const v = Number(source[i]);
      return Number.isFinite(v) ? clamp(v, -1, 1) : 0;
    };
    for (let i = 0; i < n; i += 1) {
      const x = n > 1 ? (i * (length - 1)) / (n - 1) : 0;
      const j = Math.floor(x);
      const f = x - j;
      const a = sample(j);
      out[i] = f > 0 && j + 1 < length ? a + (sample(j + 1) - a) * f : a;
    }
    return out;
  }

  function hexToRgb(hex) {
    const v = parseInt(hex.slice(1), 16);
    return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
  }

  function rgba(colour, alpha) {
    const [r, g, b] = Array.isArray(colour) ? colour : hexToRgb(colour);
    return `rgba(${Math.round(r)},${Math.round(g)},${Math.round(b)},${clamp(alpha, 0, 1)})`;
  }

  function resetContext(ctx) {
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.shadowBlur = 0;
    ctx.shadowColor = 'rgba(0,0,0,0)';
    ctx.setLineDash([]);
  }

  // Starts a frame: saves the context, lays the pre-rendered glass (or a
  // plain fill when there is none) and clips to the lens. The caller restores.
  function underGlass(ctx, glass, fallback) {
    idleShown.delete(ctx);
    ctx.save();
    resetContext(ctx);
    if (glass) ctx.drawImage(glass, 0, 0, 300, 300);
    else {
      ctx.fillStyle = fallback;
      ctx.fillRect(0, 0, 300, 300);
    }
    ctx.beginPath();
    ctx.arc(150, 150, 138, 0, Math.PI * 2);
    ctx.clip();
  }

  const GLOW_LAYERS = [[10, 0.018], [5.5, 0.048], [2.4, 0.15], [0.75, 0.65]];

  function polyline(xs, ys, count) {
    const path = new Path2D();
    path.moveTo(xs[0], ys[0]);
    for (let i = 1; i < count; i += 1) path.lineTo(xs[i], ys[i]);
    return path;
  }

  // One glowing line: four widening halos and a bright core, each added to
  // the picture along the whole path.
  function glowStroke(ctx, path, paint, core, width, opacity, energy) {
    const b = clamp(0.26 + energy * 0.92, 0.26, 1);
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';
    ctx.strokeStyle = paint;
    for (const [extra, alpha] of GLOW_LAYERS) {
      ctx.lineWidth = width + extra;
      ctx.globalAlpha = clamp(alpha * b * opacity, 0, 1);
      ctx.stroke(path);
    }
    ctx.strokeStyle = core || '#f1fff7';
    ctx.lineWidth = Math.max(0.38, 0.65 * width);
    ctx.globalAlpha = clamp(0.9 * b * opacity, 0, 1);
    ctx.stroke(path);
    ctx.restore();
  }

  // ---- the design renderer ---------------------------------------------------

  function tracePoints(values, centre, scale) {
    const n = values.length;
    const xs = new Float32Array(n);
    const ys = new Float32Array(n);
    for (let i = 0; i < n; i += 1) {
      xs[i] = 13 + (274 * i) / (n - 1);
      ys[i] = centre - values[i] * scale;
    }
    return { xs, ys };
  }

  const tracePath = (values, centre, scale) => {
    const { xs, ys } = tracePoints(values, centre, scale);
    return polyline(xs, ys, values.length);
  };

  function makeSurface(size) {
    try {
      if (typeof document !== 'undefined') {
        const canvas = document.createElement('canvas');
        canvas.width = size;
        canvas.height = size;
        return canvas;
      }
      return new OffscreenCanvas(size, size);
    } catch (_) {
      return null;
    }
  }

  function drawGlass(g, design) {
    g.save();
    g.beginPath();
    g.arc(150, 150, 149, 0, Math.PI * 2);
    g.clip();
    const shade = g.createRadialGradient(140, 103, 6, 150, 150, 154);
    [[0, '#081313'], [0.66, '#030808'], [0.86, '#071112'], [0.925, '#15272a'],
      [0.967, '#080e0e'], [0.988, '#526767'], [1, '#020504']].forEach(([at, c]) => shade.addColorStop(at, c));
    g.fillStyle = shade;
    g.fillRect(0, 0, 300, 300);

    g.save();
    g.beginPath();
    g.arc(150, 150, 136, 0, Math.PI * 2);
    g.clip();
    g.setLineDash([0.5, 2.6]);
    g.lineWidth = 0.35;
    g.strokeStyle = rgba(design.main, design.grid);
    g.beginPath();
    for (let v = 30; v <= 290; v += 20) {
      g.moveTo(v, 10);
      g.lineTo(v, 290);
      g.moveTo(10, v);
      g.lineTo(290, v);
    }
    g.stroke();
    g.setLineDash([]);
    if (design.axis) {
      g.strokeStyle = rgba(design.main, 0.19);
      g.lineWidth = 0.35;
      g.beginPath();
      g.moveTo(13, 150);
      g.lineTo(287, 150);
      for (let x = 15; x <= 285; x += 5) {
        const reach = (x - 30) % 20 === 0 ? 2.2 : 0.95;
        g.moveTo(x, 150 - reach);
        g.lineTo(x, 150 + reach);
      }
      g.stroke();
    }
    g.restore();

    const reflection = new Path2D();
    reflection.moveTo(45, 58);
    reflection.bezierCurveTo(65, 14, 224, -4, 265, 76);
    reflection.bezierCurveTo(205, 39, 104, 35, 45, 58);
    const sheen = g.createLinearGradient(0, 0, 0, 110);
    sheen.addColorStop(0, 'rgba(202,236,237,.30)');
    sheen.addColorStop(0.34, 'rgba(180,213,214,.12)');
    sheen.addColorStop(1, 'rgba(153,196,197,0)');
    g.fillStyle = sheen;
    g.fill(reflection);

    const bevel = g.createLinearGradient(0, 0, 300, 300);
    [[0, 'rgba(205,236,234,.48)'], [0.24, 'rgba(98,172,178,.2)'], [0.57, 'rgba(110,151,150,.06)'],
      [0.87, 'rgba(155,218,218,.30)'], [1, 'rgba(51,80,81,.3)']].forEach(([at, c]) => bevel.addColorStop(at, c));
    g.strokeStyle = bevel;
    g.lineWidth = 0.85;
    g.beginPath();
    g.arc(150, 150, 147, 0, Math.PI * 2);
    g.stroke();
    g.strokeStyle = rgba(design.main, 0.075);
    g.lineWidth = 1.4;
    g.beginPath();
    g.arc(150, 150, 143, 0, Math.PI * 2);
    g.stroke();
    g.strokeStyle = 'rgba(218,241,235,.2)';
    g.lineWidth = 0.5;
    g.beginPath();
    g.arc(150, 150, 142, 3.82, 5.1);
    g.stroke();
    g.restore();
  }

  function renderGlass(design, density) {
    const surface = makeSurface(density);
    const g = surface && surface.getContext('2d');
    if (!g) return null;
    g.scale(density / 300, density / 300);
    drawGlass(g, design);
    return surface;
  }

  function stateFor(ctx, id) {
    const density = clamp(ctx.canvas ? ctx.canvas.width : 300, 300, 1200);
    let state = states.get(ctx);
    if (!state || state.id !== id || state.density !== density) {
      state = { id, density, glass: renderGlass(DESIGNS[id], density), history: [],
        lastSequence: undefined, clock: 0, lastCapture: -Infinity, gain: undefined };
      states.set(ctx, state);
    }
    return state;
  }

  function idleLine(ctx, y, colour) {
    const line = ctx.createLinearGradient(16, 0, 284, 0);
    line.addColorStop(0, rgba(colour, 0));
    line.addColorStop(0.16, rgba(colour, 0.17));
    line.addColorStop(0.84, rgba(colour, 0.17));
    line.addColorStop(1, rgba(colour, 0));
    ctx.strokeStyle = line;
    ctx.lineWidth = 0.7;
    ctx.beginPath();
    ctx.moveTo(16, y);
    ctx.lineTo(284, y);
    ctx.stroke();
  }

  function measure(left, right) {
    let peak = 0;
    let sum = 0;
    for (let i = 0; i < left.length; i += 1) {
      peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
      sum += (left[i] * left[i] + right[i] * right[i]) / 2;
    }
    return { peak, level: Math.sqrt(sum / left.length) };
  }

  function horizontal(ctx, stops) {
    const paint = ctx.createLinearGradient(20, 0, 280, 0);
    stops.forEach((c, i) => paint.addColorStop(i / (stops.length - 1), c));
    return paint;
  }

  function fillBetween(ctx, upper, lower, paint, alpha) {
    const path = new Path2D();
    const n = upper.xs.length;
    path.moveTo(upper.xs[0], upper.ys[0]);
    for (let i = 1; i < n; i += 1) path.lineTo(upper.xs[i], upper.ys[i]);
    for (let i = n - 1; i >= 0; i -= 1) path.lineTo(lower.xs[i], lower.ys[i]);
    path.closePath();
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    ctx.globalAlpha = clamp(alpha, 0, 1);
    ctx.fillStyle = paint;
    ctx.fill(path);
    ctx.restore();
  }

  function strokeFaint(ctx, path, colour, width, alpha) {
    ctx.save();
    ctx.globalCompositeOperation = 'lighter';
    ctx.globalAlpha = clamp(alpha, 0, 1);
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.lineJoin = 'round';
    ctx.stroke(path);
    ctx.restore();
  }

  function remember(state, left, right) {
    const now = (typeof performance !== 'undefined' ? performance.now() : Date.now()) / 1000;
    state.history = state.history.filter((h) => now - h.time <= HISTORY_AGE);
    if (now - state.lastCapture >= HISTORY_SPACING) {
      state.history.unshift({ left, right, time: now });
      state.lastCapture = now;
      if (state.history.length > HISTORY_MAX) state.history.length = HISTORY_MAX;
    }
    return now;
  }

  function drawPersistence(ctx, state, now, colour, centreOf, shrink) {
    for (let i = state.history.length - 1; i >= 1; i -= 1) {
      const h = state.history[i];
      const fade = 1 - (now - h.time) / HISTORY_AGE;
      const mid = h.left.map((v, k) => (v + h.right[k]) / 2);
      const depth = shrink ? 1 - 0.05 * i : 1;
      const { xs, ys } = tracePoints(mid, centreOf, SCALE * depth);
      for (let k = 0; k < xs.length; k += 1) {
        xs[k] = 150 + (xs[k] - 150) * depth;
        ys[k] = ys[k] - (shrink ? 4 * i : 0);
      }
      strokeFaint(ctx, polyline(xs, ys, xs.length), colour, 0.7, 0.22 * fade);
    }
  }

  const mix = (a, b) => a.map((v, i) => (v + b[i]) / 2);

  // Designs other than the stereo duet, for browser comparisons.
  const PICTURES = {
    '01'(ctx, s) {
      drawPersistence(ctx, s.state, s.now, CYAN, 150, false);
      glowStroke(ctx, tracePath(mix(s.left, s.right), 150, SCALE), CYAN, '#f1fff7', 1.05, 1, s.energy);
    },
    '02'(ctx, s) {
      drawPersistence(ctx, s.state, s.now, GREEN, 150, false);
      const mid = tracePoints(mix(s.left, s.right), 150, SCALE);
      const zero = { xs: mid.xs, ys: mid.ys.map(() => 150) };
      fillBetween(ctx, mid, zero, GREEN, 0.05 + s.energy * 0.05);
      glowStroke(ctx, polyline(mid.xs, mid.ys, mid.xs.length), GREEN, '#effde4', 1.05, 1, s.energy);
    },
    '04'(ctx, s) {
      const loud = measure(s.left, s.left).level >= measure(s.right, s.right).level ? s.left : s.right;
      const top = tracePoints(loud.map(Math.abs), 150, SCALE);
      const bottom = tracePoints(loud.map((v) => -Math.abs(v)), 150, SCALE);
      fillBetween(ctx, top, bottom, CORAL, 0.06 + s.energy * 0.06);
      strokeFaint(ctx, tracePath(s.right, 150, SCALE), CYAN, 0.6, 0.3);
      glowStroke(ctx, tracePath(s.left, 150, SCALE), horizontal(ctx, [CORAL, CYAN]), '#fff3ec', 1.05, 1, s.energy);
    },
    '05'(ctx, s) {
      const upper = tracePoints(s.left, 132, SCALE * 0.8);
      const lower = tracePoints(s.right, 168, SCALE * 0.8);
      const reflection = tracePoints(s.left.map((v) => -v * 0.4), 236, SCALE * 0.8);
      strokeFaint(ctx, polyline(reflection.xs, reflection.ys, reflection.xs.length), CYAN, 0.6, 0.14);
      fillBetween(ctx, upper, lower, horizontal(ctx, [CYAN, LEMON, CYAN]), 0.06 + s.energy * 0.06);
      for (const t of [0.2, 0.4, 0.6, 0.8]) {
        const ys = upper.ys.map((y, i) => y + (lower.ys[i] - y) * t);
        strokeFaint(ctx, polyline(upper.xs, ys, ys.length), LEMON, 0.45, 0.18);
      }
      glowStroke(ctx, polyline(upper.xs, upper.ys, upper.xs.length), CYAN, WHITE, 0.9, 1, s.energy);
      glowStroke(ctx, polyline(lower.xs, lower.ys, lower.xs.length), LEMON, '#fffbe0', 0.9, 0.9, s.energy);
    },
    '06'(ctx, s) {
      drawPersistence(ctx, s.state, s.now, '#65a88e', 140, true);
      const mid = mix(s.left, s.right);
      strokeFaint(ctx, tracePath(mid.map((v) => -v * 0.35), 232, SCALE), CYAN, 0.6, 0.12);
      glowStroke(ctx, tracePath(mid, 140, SCALE), CYAN, '#f1fff7', 1.05, 1, s.energy);
    },
    '07'(ctx, s) {
      const mid = tracePath(mix(s.left, s.right), 150, SCALE);
      strokeFaint(ctx, tracePath(s.right, 150, SCALE * 0.9), '#cff3c1', 3, 0.08);
      glowStroke(ctx, mid, CYAN, '#ffffff', 1.3, 1, s.energy);
      strokeFaint(ctx, mid, '#ffffff', 0.35, 0.9);
    },
    '08'(ctx, s) {
      const bins = 64;
      const hi = new Float32Array(bins);
      const lo = new Float32Array(bins);
      const size = s.left.length / bins;
      for (let b = 0; b < bins; b += 1) {
        let top = -Infinity;
        let bottom = Infinity;
        for (let k = Math.floor(b * size); k < Math.floor((b + 1) * size); k += 1) {
          top = Math.max(top, s.left[k], s.right[k]);
          bottom = Math.min(bottom, s.left[k], s.right[k]);
        }
        hi[b] = top;
        lo[b] = bottom;
      }
      const upper = tracePoints(hi, 150, SCALE);
      const lower = tracePoints(lo, 150, SCALE);
      fillBetween(ctx, upper, lower, CYAN, 0.1 + s.energy * 0.08);
      const hatch = new Path2D();
      for (let b = 0; b < bins; b += 1) {
        hatch.moveTo(upper.xs[b], upper.ys[b]);
        hatch.lineTo(lower.xs[b], lower.ys[b]);
      }
      strokeFaint(ctx, hatch, CORAL, 0.4, 0.25);
      glowStroke(ctx, polyline(upper.xs, upper.ys, bins), CYAN, WHITE, 0.8, 1, s.energy);
      glowStroke(ctx, polyline(lower.xs, lower.ys, bins), CYAN, WHITE, 0.8, 0.7, s.energy);
    },
    '09'(ctx, s) {
      ctx.save();
      ctx.transform(1, -0.12, 0.18, 1, -22, 18);
      ctx.fillStyle = rgba(CYAN, 0.035);
      ctx.fillRect(40, 80, 220, 140);
      ctx.strokeStyle = rgba(CYAN, 0.16);
      ctx.lineWidth = 0.5;
      ctx.strokeRect(40, 80, 220, 140);
      glowStroke(ctx, tracePath(s.left, 128, SCALE * 0.8), CYAN, WHITE, 0.95, 1, s.energy);
      glowStroke(ctx, tracePath(s.right, 172, SCALE * 0.8), CORAL, '#fff0e7', 0.95, 0.9, s.energy);
      ctx.restore();
    },
    '10'(ctx, s) {
      drawPersistence(ctx, s.state, s.now, AMBER, 150, false);
      const upper = tracePoints(s.left, UPPER_Y, SCALE);
      const lower = tracePoints(s.right, LOWER_Y, SCALE);
      fillBetween(ctx, upper, lower, AMBER, s.energy * 0.05);
      glowStroke(ctx, polyline(lower.xs, lower.ys, lower.xs.length), AMBER, '#fff4df', 0.95, 0.9, s.energy);
      glowStroke(ctx, polyline(upper.xs, upper.ys, upper.xs.length), LEMON, '#fffce6', 1.05, 1, s.energy);
    },
    '03'(ctx, s) {
      const bloom = ctx.createRadialGradient(150, 155, 5, 150, 155, 118);
      bloom.addColorStop(0, rgba(CORAL, s.energy * 0.065));
      bloom.addColorStop(1, rgba(CORAL, 0));
      ctx.fillStyle = bloom;
      ctx.fillRect(0, 0, 300, 300);
      const upper = tracePoints(s.left, UPPER_Y, SCALE);
      const lower = tracePoints(s.right, LOWER_Y, SCALE);
      const between = ctx.createLinearGradient(0, 60, 0, 240);
      between.addColorStop(0, CORAL);
      between.addColorStop(1, CYAN);
      fillBetween(ctx, upper, lower, between, s.energy * 0.035);
      const upperPaint = horizontal(ctx, [CORAL, '#f5b58b', CORAL]);
      glowStroke(ctx, polyline(lower.xs, lower.ys, POINTS), CYAN, '#e4faff', 0.95, 0.9, s.energy);
      glowStroke(ctx, polyline(upper.xs, upper.ys, POINTS), upperPaint, '#fff0e7', 1.05, 1, s.energy);
    },
  };

  function draw(ctx, designId, frame) {
    const id = DESIGNS[designId] ? designId : '01';
    const design = DESIGNS[id];
    const state = stateFor(ctx, id);
    const gain = clamp(Number.isFinite(frame && frame.displayGain) ? frame.displayGain : 1, 1, 4);
    if (gain !== state.gain) {
      state.history = [];
      state.gain = gain;
    }

    const left = resample(frame && frame.left, POINTS);
    const right = frame && frame.right && frame.right.length >= 2 ? resample(frame.right, POINTS) : left;
    const { peak, level } = measure(left, right);
    const playing = Boolean(frame && frame.playing === true) && peak > 0.00002;
    if (!playing) {
      state.history = [];
      if (idleShown.get(ctx) === state) return;
      underGlass(ctx, state.glass, '#030908');
      idleLine(ctx, UPPER_Y, design.main === CORAL ? CORAL : design.main);
      idleLine(ctx, LOWER_Y, design.second);
      ctx.restore();
      idleShown.set(ctx, state);
      return;
    }
    underGlass(ctx, state.glass, '#030908');
    for (let i = 0; i < POINTS; i += 1) {
      left[i] *= gain;
      right[i] *= gain;
    }
    const energy = clamp(Math.sqrt(level) * 1.3 + peak * 0.3, 0, 1);
    const now = remember(state, left, right);
    PICTURES[id](ctx, { state, left, right, energy, now });
    ctx.restore();
  }

  function reset(ctx) {
    states.delete(ctx);
    idleShown.delete(ctx);
  }

  const root = typeof window !== 'undefined' ? window : globalThis;
  root.ScopeInk = Object.freeze({ resample, glowStroke, polyline, rgba, hexToRgb, underGlass });
  root.LiveWaveform = Object.freeze({ draw, reset });
})();
