// The sound field's scope canvas: takes the waveform frames the bridge reads,
// draws each new one once, and falls back to silence when frames stop, when
// the page is hidden or when a read fails.
(function () {
  'use strict';

  const POINTS = 512;
  const STALE_MS = 300;
  const WATCH_MS = 150;
  const zeros = () => Object.freeze(new Array(POINTS).fill(0));
  const SILENCE = Object.freeze({
    sequence: 0, time: 0, playing: false, level: 0, peak: 0,
    left: zeros(), right: zeros(), minimum: zeros(), maximum: zeros(),
  });

  const native = () => Boolean(window.__JUCE__ && window.__JUCE__.backend);
  const query = new URLSearchParams(window.location.search);
  const designId = (!native() && query.get('waveform')) || '03';

  let canvas = null;
  let ctx = null;
  let live = false;
  let lastArrival = -Infinity;
  let lastSignature = null;
  let watchdog = 0;

  function drawSilence() {
    lastSignature = null;
    if (!ctx) return;
    window.LiveWaveform.reset(ctx);
    window.LiveWaveform.draw(ctx, designId, SILENCE);
    canvas.dataset.peak = '0';
  }

  window.waveformVisible = function waveformVisible() {
    if (document.hidden) return false;
    const deck = document.querySelector('.control-deck');
    const bay = document.querySelector('.deck-bay');
    return !(deck && deck.hidden) && !(bay && bay.classList.contains('is-advanced'));
  };

  window.applyWaveformState = function applyWaveformState(frame) {
    if (!ctx || !native() || !frame) return;
    if (!frame.left || !frame.left.length || !frame.right || !frame.right.length) return;
    lastArrival = performance.now();
    live = true;
    const signature = [frame.sequence, frame.time, frame.playing].join(':');
    if (signature === lastSignature) return;
    lastSignature = signature;
    window.LiveWaveform.draw(ctx, designId, { ...frame, displayGain: 2 });
    canvas.dataset.peak = String(Number.isFinite(frame.peak) ? frame.peak : 0);
    canvas.dataset.sequence = String(frame.sequence);
    canvas.dataset.source = 'native-output';
  };

  window.clearWaveform = function clearWaveform() {
    live = false;
    drawSilence();
  };

  function watch() {
    if (live && performance.now() - lastArrival > STALE_MS) {
      live = false;
      drawSilence();
    }
  }

  function setup() {
    // A design study named by the page address owns the field in a browser.
    if (!native() && window.VisualizerPreview) return;
    const designs = window.WaveformMockups;
    if (!Array.isArray(designs) || !designs.some((d) => d && d.id === designId)) return;
    const field = document.getElementById('sound-field');
    if (!field || !window.LiveWaveform) return;
    const svg = document.getElementById('field-svg');
    if (svg) svg.style.display = 'none';
    window.VisualizerPreview = Object.freeze({ draw() {}, controlsChanged() {}, ready() {} });

    canvas = document.createElement('canvas');
    canvas.id = 'stereo-scope';
    canvas.width = 600;
    canvas.height = 600;
    canvas.setAttribute('aria-hidden', 'true');
    Object.assign(canvas.style, {
      position: 'absolute', inset: '0', width: '100%', height: '100%',
      borderRadius: '50%', pointerEvents: 'none', display: 'block',
    });
    field.appendChild(canvas);
    ctx = canvas.getContext('2d');
    ctx.setTransform(2, 0, 0, 2, 0, 0);
    drawSilence();

    watchdog = setInterval(watch, WATCH_MS);
    window.addEventListener('pagehide', (event) => {
      if (!event.persisted) clearInterval(watchdog);
    });
  }

  setup();
})();
