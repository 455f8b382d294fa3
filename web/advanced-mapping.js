// Value mapping of the advanced controls: the effective setting a travel
// produces from the sound's base (the same rule as the native side), its
// inverse, and the conversion between values and fader positions.
(function (root) {
  'use strict';

  const TUNE_IDS = new Set(['adv_osc1_tune', 'adv_osc2_tune']);
  const TUNE_REACH = 48;

  const clamp = (x, a, b) => Math.max(a, Math.min(b, x));
  const isTune = (d) => TUNE_IDS.has(d.id);
  const isWhole = (d) => d.unit === 'voices';
  const isRelative = (d) => d.kind === 'relative';
  const curved = (d, x) => (d.logarithmic ? Math.log(Math.max(d.min, x)) : x);

  function semitone(x) {
    const s = Math.sign(x) * Math.floor(Math.abs(x) + 0.5);
    return s === 0 ? 0 : s;
  }

  function resolve(d, base, value) {
    if (d.kind === 'choice') return value < 0 ? base : value;
    if (d.kind === 'absolute') return value;
    if (isTune(d)) {
      const edge = value < 0 ? -TUNE_REACH : TUNE_REACH;
      return semitone(clamp(base + (edge - base) * Math.abs(value), -12, 12));
    }
    if (value === 0) return base;
    const b = clamp(base, d.min, d.max);
    const edge = value < 0 ? d.min : d.max;
    const t = Math.abs(value);
    const x = d.logarithmic
      ? Math.exp(Math.log(b) + (Math.log(edge) - Math.log(b)) * t)
      : b + (edge - b) * t;
    return isWhole(d) ? Math.floor(x + 0.5) : x;
  }

  function inverse(d, base, effective) {
    const tune = isTune(d);
    const b = tune ? base : clamp(base, d.min, d.max);
    const x = tune ? semitone(clamp(effective, -12, 12)) : clamp(effective, d.min, d.max);
    if (Math.abs(x - b) < 1e-10) return 0;
    const edge = tune ? (x < b ? -TUNE_REACH : TUNE_REACH) : (x < b ? d.min : d.max);
    const cd = tune ? { logarithmic: false } : d;
    const share = (curved(cd, x) - curved(cd, b)) / (curved(cd, edge) - curved(cd, b));
    return (x < b ? -1 : 1) * clamp(share, 0, 1);
  }

  function position(d, value, base) {
    if (isRelative(d) && !Number.isFinite(base)) return (value + 1) / 2;
    const x = clamp(resolve(d, base, value), d.min, d.max);
    return (curved(d, x) - curved(d, d.min)) / (curved(d, d.max) - curved(d, d.min));
  }

  function fromPosition(d, t, base) {
    t = clamp(t, 0, 1);
    if (isRelative(d) && !Number.isFinite(base)) return 2 * t - 1;
    const x = d.logarithmic ? d.min * Math.pow(d.max / d.min, t) : d.min + (d.max - d.min) * t;
    return isRelative(d) ? inverse(d, base, x) : x;
  }

  const mapping = Object.freeze({ resolve, inverse, position, fromPosition });
  root.SorvaneAdvancedMapping = mapping;
  if (typeof module === 'object' && module && module.exports) module.exports = mapping;
})(typeof window !== 'undefined' ? window : globalThis);
