// Animated design studies for the sound field, compared in the design
// gallery. Each direction draws into a 300 x 300 context from a time and the
// four macro values; nothing here runs unless a study page asks for it.
(function () {
  'use strict';

  const TAU = Math.PI * 2;
  const clamp = (x, a, b) => Math.max(a, Math.min(b, x));

  const PALETTES = [
    ['#79e8f3', '#eafff7', '#3b8e97', '#f3ead2', '#163336'],
    ['#ece68a', '#a6ec75', '#8a8f3c', '#f8f4d8', '#2c3317'],
    ['#a6ec75', '#79e8f3', '#4f9a62', '#e6fbe9', '#183326'],
    ['#f58b73', '#f3ead2', '#b9573f', '#fff2e6', '#3b1d17'],
    ['#79e8f3', '#f58b73', '#3f7f9a', '#fde9e1', '#1b2733'],
  ];

  const directions = Object.freeze([
    ['silk', 'Chromatic silk', 'Broad satin ribbons fold through a softly lit diagonal composition.'],
    ['phosphor', 'Phosphor orbit', 'A fine luminous XY trace slowly changes its interlocking geometry.'],
    ['nodal', 'Nodal dust', 'A stylized standing-wave field gathers tiny grains into shifting nodes.'],
    ['mobile', 'Orbital mobile', 'Balanced rods and enamel shapes turn like a suspended kinetic sculpture.'],
    ['caustics', 'Opal caustics', 'Three translucent lens patterns overlap into quiet pools of light.'],
    ['contours', 'Contour drift', 'Nested cartographic lines breathe across an abstract moving landscape.'],
    ['diffraction', 'Diffraction wheel', 'Slender spectral wedges rotate around a small illuminated aperture.'],
    ['marbling', 'Ink marbling', 'High-contrast colored and cream ink curls through densely layered swirls.'],
    ['moire', 'Woven interference', 'Two bowed line grids slide across one another to form changing moiré.'],
    ['vortex', 'Particle vortex', 'A field of fine points and short trails circulates around a calm center.'],
    ['prisms', 'Glass prisms', 'Faceted transparent triangles rock gently through a sheet of light.'],
    ['waves', 'Resonant landscape', 'A receding stack of luminous wave ridges travels across a dark horizon.'],
  ].map(([id, name, description]) => Object.freeze({ id, name, description })));

  const hex = (c) => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));
  const css = ([r, g, b], a = 1) => `rgba(${Math.round(r)},${Math.round(g)},${Math.round(b)},${clamp(a, 0, 1)})`;

  // Colour picks a place among the five palettes and mixes the two neighbours.
  function palette(color) {
    const p = clamp(color, 0, 1) * (PALETTES.length - 1);
    const i = Math.min(PALETTES.length - 2, Math.floor(p));
    const f = p - i;
    return PALETTES[i].map((c, k) => hex(c).map((v, j) => v + (hex(PALETTES[i + 1][k])[j] - v) * f));
  }

  function fnv1a(text) {
    let h = 2166136261;
    for (let i = 0; i < text.length; i += 1) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
    return h >>> 0;
  }

  function mulberry32(state) {
    return () => {
      state = (state + 0x6d2b79f5) >>> 0;
      let t = state;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }

  const compositions = new Map();
  function composition(seed) {
    const key = String(seed);
    if (compositions.has(key)) return compositions.get(key);
    const random = mulberry32(fnv1a(key));
    const made = { angle: random() * TAU, phase: random() * TAU, values: Array.from({ length: 256 }, random) };
    compositions.set(key, made);
    if (compositions.size > 64) compositions.delete(compositions.keys().next().value);
    return made;
  }

  function ground(ctx, id, colours) {
    ctx.fillStyle = id === 'marbling' ? css(colours[4]) : id === 'mobile' || id === 'contours' ? '#20211a' : '#111b1d';
    ctx.fillRect(0, 0, 300, 300);
    if (id === 'marbling') return;
    const light = ctx.createRadialGradient(150, 120, 10, 150, 150, 190);
    light.addColorStop(0, css(colours[0], 0.085));
    light.addColorStop(1, css(colours[0], 0));
    ctx.fillStyle = light;
    ctx.fillRect(0, 0, 300, 300);
  }

  const DRAW = {
    silk(ctx, p) {
      for (let i = 0; i < 8; i += 1) {
        const y = 40 + i * (18 + 10 * p.space);
        const bend = 40 * p.motion * Math.sin(p.t + i * 0.7 + p.c.phase);
        ctx.strokeStyle = css(p.colours[i % 5], 0.35);
        ctx.lineWidth = 4 + 14 * p.texture;
        ctx.beginPath();
        ctx.moveTo(-20, y + 40);
        ctx.bezierCurveTo(80, y - bend, 220, y + bend + 60, 320, y - 20);
        ctx.stroke();
      }
    },
    phosphor(ctx, p) {
      ctx.strokeStyle = css(p.colours[0], 0.08);
      for (let g = 0; g <= 300; g += 30) {
        ctx.beginPath(); ctx.moveTo(g, 0); ctx.lineTo(g, 300); ctx.moveTo(0, g); ctx.lineTo(300, g); ctx.stroke();
      }
      const ratio = 2 + Math.floor(p.c.values[0] * 3);
      const radius = 60 + 70 * p.space;
      ctx.strokeStyle = css(p.colours[0], 0.8);
      ctx.lineWidth = 0.6 + 1.5 * p.texture;
      ctx.beginPath();
      for (let i = 0; i <= 720; i += 1) {
        const a = (i / 720) * TAU;
        const x = 150 + radius * Math.sin(a + p.t * 0.3 * (0.3 + p.motion));
        const y = 150 + radius * Math.sin(ratio * a + p.c.phase);
        if (i) ctx.lineTo(x, y); else ctx.moveTo(x, y);
      }
      ctx.stroke();
    },
    nodal(ctx, p) {
      for (let i = 0; i < 21; i += 1) {
        for (let j = 0; j < 21; j += 1) {
          const x = 20 + i * 13;
          const y = 20 + j * 13;
          if (Math.hypot(x - 150, y - 150) > 140) continue;
          const w = Math.sin((i / 20) * 3 * Math.PI + p.t * p.motion) * Math.sin((j / 20) * 2 * Math.PI) +
            Math.sin((i / 20) * 2 * Math.PI) * Math.sin((j / 20) * 3 * Math.PI - p.t * p.motion);
          ctx.fillStyle = css(p.colours[(i + j) % 3], 0.7);
          ctx.beginPath();
          ctx.arc(x, y, 0.5 + Math.abs(w) * (1.5 + 3 * p.space), 0, TAU);
          ctx.fill();
        }
      }
    },
    mobile(ctx, p) {
      for (let k = 0; k < 3; k += 1) {
        const a = (k % 2 ? -1 : 1) * p.t * (0.2 + 0.6 * p.motion) + p.c.angle + k;
        const r = 40 + k * 30 * (0.6 + p.space);
        ctx.strokeStyle = css(p.colours[3], 0.7);
        ctx.lineWidth = 1 + 2 * p.texture;
        ctx.beginPath(); ctx.moveTo(150 - r * Math.cos(a), 150 - r * Math.sin(a) * 0.4);
        ctx.lineTo(150 + r * Math.cos(a), 150 + r * Math.sin(a) * 0.4); ctx.stroke();
        ctx.fillStyle = css(p.colours[k]);
        ctx.beginPath(); ctx.arc(150 + r * Math.cos(a), 150 + r * Math.sin(a) * 0.4, 8 + 6 * p.texture, 0, TAU); ctx.fill();
      }
    },
    caustics(ctx, p) {
      ctx.globalCompositeOperation = 'screen';
      for (let g = 0; g < 3; g += 1) {
        for (let e = 0; e < 13; e += 1) {
          const a = (e / 13) * TAU + p.t * 0.2 * (g + 1) * p.motion;
          ctx.strokeStyle = css(p.colours[g], 0.18);
          ctx.lineWidth = 1 + 4 * p.texture;
          ctx.beginPath();
          ctx.ellipse(150 + 30 * Math.cos(a + g), 150 + 30 * Math.sin(a - g), 30 + 50 * p.space, 14 + 20 * p.space, a, 0, TAU);
          ctx.stroke();
        }
      }
    },
    contours(ctx, p) {
      for (let k = 0; k < 20; k += 1) {
        ctx.strokeStyle = css(p.colours[k % 5], 0.45);
        ctx.lineWidth = 0.5 + p.texture * 1.5;
        ctx.beginPath();
        for (let i = 0; i <= 64; i += 1) {
          const a = (i / 64) * TAU;
          const r = 8 + k * (5 + 2 * p.space) * (1 + 0.12 * Math.sin(3 * a + p.t * p.motion + k * 0.3 + p.c.phase));
          const x = 150 + r * Math.cos(a);
          const y = 150 + r * Math.sin(a);
          if (i) ctx.lineTo(x, y); else ctx.moveTo(x, y);
        }
        ctx.stroke();
      }
    },
    diffraction(ctx, p) {
      for (let w = 0; w < 48; w += 1) {
        const a = (w / 48) * TAU + p.t * 0.15 * (0.3 + p.motion);
        const wedge = ctx.createLinearGradient(150, 150, 150 + 140 * Math.cos(a), 150 + 140 * Math.sin(a));
        wedge.addColorStop(0, css(p.colours[w % 5], 0.5));
        wedge.addColorStop(1, css(p.colours[w % 5], 0));
        ctx.fillStyle = wedge;
        ctx.beginPath(); ctx.moveTo(150, 150);
        ctx.arc(150, 150, 80 + 60 * p.space, a, a + 0.02 + 0.06 * p.texture); ctx.fill();
      }
      ctx.fillStyle = css(p.colours[1]);
      ctx.beginPath(); ctx.arc(150, 150, 6, 0, TAU); ctx.fill();
    },
    marbling(ctx, p) {
      for (let k = 26; k > 0; k -= 1) {
        ctx.fillStyle = css(p.colours[k % 4], 0.9);
        ctx.beginPath();
        for (let i = 0; i <= 48; i += 1) {
          const a = (i / 48) * TAU;
          const r = k * (5 + 1.5 * p.space) + 6 * Math.sin(a * 3 + k * 0.5 + p.t * p.motion) * p.texture;
          const x = 150 + r * Math.cos(a + k * 0.12);
          const y = 150 + r * Math.sin(a + k * 0.12);
          if (i) ctx.lineTo(x, y); else ctx.moveTo(x, y);
        }
        ctx.fill();
      }
    },
    moire(ctx, p) {
      for (const [sign, colour] of [[1, p.colours[0]], [-1, p.colours[1]]]) {
        ctx.strokeStyle = css(colour, 0.5);
        ctx.lineWidth = 0.5 + p.texture;
        for (let i = 0; i < 49; i += 1) {
          const x = i * 6.25 + sign * 10 * Math.sin(p.t * 0.4 * p.motion);
          ctx.beginPath(); ctx.moveTo(x, 0);
          ctx.quadraticCurveTo(x + sign * 40 * p.space, 150, x, 300); ctx.stroke();
        }
      }
    },
    vortex(ctx, p) {
      for (let i = 0; i < 210; i += 1) {
        const r = 6 * Math.sqrt(i) * (0.7 + 0.6 * p.space);
        const a = i * 2.39996 + p.t * (0.3 + p.motion) * (40 / (r + 20));
        ctx.strokeStyle = css(p.colours[i % 5], 0.7);
        ctx.lineWidth = 0.6 + 1.4 * p.texture;
        ctx.beginPath();
        ctx.arc(150, 150, r, a, a + 0.15);
        ctx.stroke();
      }
    },
    prisms(ctx, p) {
      for (let k = 0; k < 5; k += 1) {
        const a = Math.sin(p.t * 0.5 + k) * 0.4 * p.motion + k * 1.3;
        const r = 50 + 40 * p.space;
        const cx = 60 + k * 45;
        const fill = ctx.createLinearGradient(cx - r, 0, cx + r, 0);
        fill.addColorStop(0, css(p.colours[k], 0.1));
        fill.addColorStop(1, css(p.colours[(k + 2) % 5], 0.45));
        ctx.fillStyle = fill;
        ctx.beginPath();
        for (let v = 0; v < 3; v += 1) {
          const b = a + (v * TAU) / 3;
          ctx.lineTo(cx + r * Math.cos(b), 150 + r * Math.sin(b) * (0.6 + 0.4 * p.texture));
        }
        ctx.fill();
      }
    },
    waves(ctx, p) {
      for (let k = 16; k >= 0; k -= 1) {
        const y0 = 80 + k * (10 + 3 * p.space);
        ctx.beginPath();
        for (let x = 0; x <= 300; x += 5) {
          const y = y0 - 20 * Math.exp(-((x - 150) ** 2) / 4000) * Math.sin(x * 0.05 + p.t * (0.5 + p.motion) + k * 0.6);
          if (x) ctx.lineTo(x, y); else ctx.moveTo(x, y);
        }
        ctx.lineTo(300, 300); ctx.lineTo(0, 300); ctx.closePath();
        ctx.fillStyle = '#0c1416';
        ctx.fill();
        ctx.strokeStyle = css(p.colours[k % 5], 0.6);
        ctx.lineWidth = 0.6 + p.texture;
        ctx.stroke();
      }
    },
  };

  const unit = (x) => (Number.isFinite(x) ? clamp(x, 0, 1) : 0.5);

  function draw(ctx, directionId, timeSeconds, params) {
    const id = DRAW[directionId] ? directionId : 'silk';
    params = params || {};
    const colours = palette(unit(params.color));
    const p = {
      motion: unit(params.motion), texture: unit(params.texture), color: unit(params.color), space: unit(params.space),
      energy: Number.isFinite(params.energy) ? clamp(params.energy, 0, 1) : 0,
      t: (Number.isFinite(timeSeconds) ? timeSeconds : 0) * 0.6,
      c: composition(params.seed === undefined ? 1 : params.seed),
      colours,
    };
    ctx.save();
    ground(ctx, id, colours);
    DRAW[id](ctx, p);
    ctx.restore();
  }

  window.PrototypeAnimations = Object.freeze({ directions, draw });
})();
