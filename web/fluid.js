// A seeded layout of five soft shapes in the 300 x 300 sound field: the same
// seed always gives the same composition.
const FluidComposition = (() => {
  function hash(text) {
    let h = 2166136261;
    for (let i = 0; i < text.length; i += 1) {
      h ^= text.charCodeAt(i);
      h = Math.imul(h, 16777619) >>> 0;
    }
    return h >>> 0;
  }

  function mulberry32(seed) {
    let state = seed >>> 0;
    return () => {
      state = (state + 0x6d2b79f5) >>> 0;
      let t = state;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }

  function create(seed) {
    const r = mulberry32(hash(String(seed)));
    const roles = [1, 2, 3, 4];
    for (let i = roles.length - 1; i > 0; i -= 1) {
      const j = Math.floor(r() * (i + 1));
      [roles[i], roles[j]] = [roles[j], roles[i]];
    }
    const baseAngle = r() * Math.PI * 2;
    const shapes = [{ x: 150, y: 150, rx: 238, ry: 238, phase: r() * 6.28, rotation: 0, color: 0 }];
    for (let i = 0; i < 4; i += 1) {
      const angle = baseAngle + i * Math.PI / 2 + (r() - 0.5) * 0.65;
      const distance = 94 + r() * 57;
      const radius = i === 3 ? 91 + r() * 26 : 124 + r() * 32;
      const ry = radius * (0.8 + r() * 0.35);
      const phase = r() * 6.28;
      const rotation = (r() - 0.5) * 1.4;
      shapes.push({
        x: 150 + Math.cos(angle) * distance,
        y: 150 + Math.sin(angle) * distance,
        rx: radius,
        ry,
        phase,
        rotation,
        color: roles[i],
      });
    }
    return shapes;
  }

  return Object.freeze({ create });
})();
