// The scope's fixed choice of macro optics, and the wrapper that routes the
// stereo duet design through them while every other design keeps its own
// renderer. Installs itself inside the native editor, or in a browser preview
// opened with the query key "sorvane-scope".
(function () {
  'use strict';

  if (!window.BaseLiveWaveform && window.LiveWaveform) window.BaseLiveWaveform = window.LiveWaveform;

  const MACROS = ['motion', 'texture', 'color', 'space'];
  const modes = Object.freeze({ motion: 'phase', texture: 'filament', color: 'prism', space: 'diffusion' });
  const names = Object.freeze({
    motion: 'Phase travel', texture: 'Tungsten filament', color: 'Dichroic edge', space: 'Halation',
  });

  let installed = false;
  let previous = null;
  let wrapper = null;
  const contexts = new Set();

  function readValues() {
    const values = {};
    for (const key of MACROS) {
      const knob = document.querySelector(`.knob[data-key="${key}"]`);
      const text = knob ? knob.getAttribute('aria-valuenow') : null;
      const n = text === null || text.trim() === '' ? NaN : Number(text);
      values[key] = Number.isFinite(n) ? Math.max(0, Math.min(100, n)) : 50;
    }
    return values;
  }

  const config = () => ({ values: readValues(), modes: { ...modes } });

  function install() {
    if (installed) return false;
    const base = window.LiveWaveform;
    const optics = window.MacroScope;
    if (!base || !optics) throw new Error('SorvaneScope needs waveform-live.js and macro-scope-renderer.js loaded first.');
    for (const key of MACROS) {
      const known = optics.catalog[key] && optics.catalog[key].some((o) => o.id === modes[key]);
      if (!known) throw new Error('Unknown selected Sorvane scope mapping: ' + key + '/' + modes[key]);
    }
    previous = base;
    wrapper = Object.freeze({
      draw(ctx, designId, frame) {
        if (designId !== '03') return previous.draw(ctx, designId, frame);
        contexts.add(ctx);
        return optics.draw(ctx, frame, config());
      },
      reset(ctx) {
        contexts.delete(ctx);
        optics.reset(ctx);
        previous.reset(ctx);
      },
    });
    window.LiveWaveform = wrapper;
    installed = true;
    return true;
  }

  function uninstall() {
    if (!installed) return;
    for (const ctx of contexts) window.MacroScope.reset(ctx);
    contexts.clear();
    if (window.LiveWaveform === wrapper) window.LiveWaveform = previous;
    installed = false;
  }

  window.SorvaneScope = Object.freeze({
    install, uninstall, readValues, config, modes, names,
    get installed() { return installed; },
  });

  const native = Boolean(window.__JUCE__ && window.__JUCE__.backend);
  if (native || new URLSearchParams(window.location.search).has('sorvane-scope')) install();
})();
