// Plays the bridge's part for the scope in tests: builds waveform frames the
// way the native capture shapes them and hands one to applyWaveformState per
// display frame, at most one read per 15.67 ms.
(function () {
  'use strict';
  let running = false;
  let sequence = 0;
  let lastSent = -Infinity;
  let shape = 'tone';

  function frame(time) {
    const left = new Array(512);
    const right = new Array(512);
    for (let i = 0; i < 512; i += 1) {
      const p = i / 511;
      if (shape === 'dc') {
        left[i] = 0.2;
        right[i] = -0.2;
      } else {
        left[i] = 0.45 * Math.sin(2 * Math.PI * 4 * p) + 0.12 * Math.sin(2 * Math.PI * 13 * p + time);
        right[i] = 0.4 * Math.sin(2 * Math.PI * 4 * p + 0.6) * (0.8 + 0.2 * Math.cos(time * 3));
      }
    }
    sequence += 4;
    let peak = 0;
    for (let i = 0; i < 512; i += 1) peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
    return { sequence, time, playing: true, sampleRate: 48000, peak, level: peak * 0.7, triggered: true, left, right };
  }

  function loop(now) {
    if (!running) return;
    requestAnimationFrame(loop);
    if (now - lastSent < 1000 / 60 - 1 || !window.waveformVisible()) return;
    lastSent = now;
    window.lastFedAt = performance.now();
    window.applyWaveformState(frame(now / 1000));
  }

  window.scopeFeed = {
    start(kind) {
      shape = kind || 'tone';
      if (running) return;
      running = true;
      requestAnimationFrame(loop);
    },
    stop() { running = false; },
    frame,
  };
})();
