// Host of the animated design studies: when the page is opened with the
// query key "animation" naming a direction, the sound field shows that
// direction driven by the macro knobs. Without it (as in the plug-in) this
// script does nothing.
(function () {
  'use strict';

  const query = new URLSearchParams(window.location.search);
  const direction = query.get('animation');
  const studies = window.PrototypeAnimations;
  if (!direction || !studies || !studies.directions.some((d) => d.id === direction)) return;

  const study = query.get('study') || '';
  const embedded = window.parent !== window && (() => {
    try { return window.parent.location.origin === window.location.origin; } catch (_) { return false; }
  })();
  const reducedMotion = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;

  let canvas = null;
  let ctx = null;
  let clock = 8;
  let lastNow = null;
  let values = { motion: 0.5, texture: 0.5, color: 0.5, space: 0.5 };
  let seed = null;
  let gallerySeed = null;
  let paused = false;
  let frameVisible = true;
  let fieldVisible = true;
  let dirty = true;
  let reported = '';

  function fnv1a(text) {
    let h = 2166136261;
    for (let i = 0; i < text.length; i += 1) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
    return h >>> 0;
  }

  function setup() {
    const field = document.getElementById('sound-field');
    if (!field) return false;
    const svg = document.getElementById('field-svg');
    if (svg) svg.style.display = 'none';
    canvas = document.createElement('canvas');
    canvas.className = 'visualizer-preview';
    canvas.setAttribute('aria-hidden', 'true');
    Object.assign(canvas.style, { position: 'absolute', inset: '0', width: '100%', height: '100%', borderRadius: '50%', pointerEvents: 'none' });
    field.appendChild(canvas);
    ctx = canvas.getContext('2d');
    const resize = () => {
      const size = Math.round(clamp(field.clientWidth * Math.min(window.devicePixelRatio || 1, 2), 156, 640));
      if (canvas.width !== size) {
        canvas.width = size;
        canvas.height = size;
        dirty = true;
      }
    };
    new ResizeObserver(resize).observe(field);
    new IntersectionObserver((list) => {
      fieldVisible = list.some((e) => e.isIntersecting);
    }).observe(field);
    resize();
    return true;
  }

  const clamp = (x, a, b) => Math.max(a, Math.min(b, x));

  function report() {
    if (!embedded) return;
    const state = JSON.stringify([direction, study, values]);
    if (state === reported) return;
    reported = state;
    window.parent.postMessage({ type: 'prototype-study-state', direction, study, values: { ...values } }, window.location.origin);
  }

  function running() {
    const still = embedded ? paused : paused || (reducedMotion && reducedMotion.matches);
    return !still;
  }

  function draw(macroValues, dt, signature) {
    if (!ctx || document.hidden || !frameVisible || !fieldVisible) return;
    if (macroValues) controlsChanged(macroValues);
    if (gallerySeed === null && signature !== undefined) {
      const next = fnv1a(String(signature));
      if (next !== seed) {
        seed = next;
        dirty = true;
      }
    }
    const now = performance.now() / 1000;
    const step = lastNow === null ? 0 : Math.min(0.06, now - lastNow);
    lastNow = now;
    if (running()) clock += Number.isFinite(dt) ? Math.min(0.06, dt) : step;
    else if (!dirty) return;
    dirty = false;
    const scale = canvas.width / 300;
    ctx.setTransform(scale, 0, 0, scale, 0, 0);
    studies.draw(ctx, direction, clock, { ...values, seed: gallerySeed !== null ? gallerySeed : seed || 1 });
  }

  function controlsChanged(next) {
    if (!next) return;
    const keys = ['motion', 'texture', 'color', 'space'];
    if (keys.every((k) => values[k] === next[k])) return;
    values = Object.fromEntries(keys.map((k) => [k, Number.isFinite(next[k]) ? clamp(next[k], 0, 1) : 0.5]));
    dirty = true;
    report();
  }

  function ready() {
    if (!embedded) return;
    window.parent.postMessage({ type: 'prototype-study-ready', direction, study }, window.location.origin);
    report();
  }

  window.addEventListener('message', (event) => {
    if (event.origin !== window.location.origin || !event.data || event.data.type !== 'prototype-study-settings') return;
    const settings = event.data;
    if (typeof settings.paused === 'boolean') paused = settings.paused;
    if (typeof settings.visible === 'boolean') frameVisible = settings.visible;
    if (Number.isFinite(settings.seed)) gallerySeed = settings.seed >>> 0;
    if (settings.values && typeof window.applyStudyControls === 'function') {
      window.applyStudyControls(settings.values);
      if (typeof window.getStudyControls === 'function') controlsChanged(window.getStudyControls());
    }
    dirty = true;
  });

  if (setup()) window.VisualizerPreview = Object.freeze({ draw, controlsChanged, ready });
})();
