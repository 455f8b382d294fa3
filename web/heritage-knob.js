// Filmstrip knobs: each rotary control is drawn as one pre-rendered frame of
// a knob atlas (101 positions), lit by a light and a shadow overlay that stay
// put while the body turns. The slider element keeps the value; this script
// only watches its aria-valuenow. Until the images have arrived, or if one
// fails, the style-sheet knob stays visible.
(function () {
  'use strict';

  const script = document.currentScript;
  const scriptUrl = (script && script.src) || window.location.href;
  if (script && script.hasAttribute('data-instrument') &&
      new URLSearchParams(window.location.search).has('knob-study')) return;

  const folder = new URL('assets/knob-studies/heritage-v2/', scriptUrl);
  const assetUrl = (name) => new URL(name + '?v=3', folder).href;

  // An image counts as arrived once it is decoded as well: the browser
  // decodes it away from the page's thread, so the first knob drawn after
  // the reveal does not decode the whole atlas in the middle of a frame. A
  // picture that loaded but cannot be decoded ahead is still used.
  function loadImage(name) {
    return new Promise((resolve, reject) => {
      const image = new Image();
      image.decoding = 'async';
      image.onload = () => image.decode().catch(() => {}).then(() => resolve(image));
      image.onerror = () => reject(new Error('Cannot load Heritage ' + name));
      image.src = assetUrl(name);
    });
  }

  async function loadManifest() {
    let response;
    try {
      response = await fetch(assetUrl('manifest.json'));
    } catch (_) {
      throw new Error('Cannot load Heritage manifest');
    }
    if (!response.ok) throw new Error('Cannot load Heritage manifest');
    return response.json();
  }

  const ready = Promise.all([
    loadManifest(), loadImage('body-filmstrip.png'), loadImage('fixed-light.png'), loadImage('fixed-shadow.png'),
  ]).then(([manifest, body, light, shadow]) => ({ manifest, body, light, shadow }));
  ready.catch(() => {});

  let assets = null;
  ready.then((loaded) => { assets = loaded; }, () => {});

  const knobs = new Map();

  class Knob {
    constructor(target, valueElement) {
      this.target = target;
      this.valueElement = valueElement || null;
      this.fallback = 50;
      this.lighting = true;
      this.disposed = false;
      this.pending = 0;
      this.lastFrame = -1;
      this.lastLighting = null;
      this.canvas = document.createElement('canvas');
      this.canvas.className = 'heritage-canvas';
      this.canvas.setAttribute('aria-hidden', 'true');
      this.body = document.createElement('canvas');
      this.hit = target.querySelector('.knob-hit');
      this.formerClip = null;
      target.appendChild(this.canvas);
      this.observer = null;
      if (this.valueElement) {
        this.observer = new MutationObserver(() => this.request());
        this.observer.observe(this.valueElement, { attributes: true, attributeFilter: ['aria-valuenow'] });
      }
      ready.then(() => this.attach(), (error) => this.fail(error));
    }

    attach() {
      if (this.disposed) return;
      const size = assets.manifest.frameSize;
      for (const canvas of [this.canvas, this.body]) {
        canvas.width = size;
        canvas.height = size;
      }
      this.target.classList.add('heritage-knob');
      if (this.hit) {
        this.formerClip = this.hit.style.clipPath;
        this.hit.style.clipPath = assets.manifest.baseHit;
        this.hit.style.transformOrigin = '50% 49.2%';
      }
      this.request();
    }

    fail(error) {
      if (this.disposed) return;
      this.target.dataset.heritageError = error && error.message ? error.message : String(error);
      this.canvas.remove();
    }

    request() {
      if (this.disposed || !assets || this.pending) return;
      this.pending = requestAnimationFrame(() => {
        this.pending = 0;
        this.draw();
      });
    }

    value() {
      let n = this.fallback;
      if (this.valueElement) {
        const text = this.valueElement.getAttribute('aria-valuenow');
        n = text === null || text.trim() === '' ? NaN : Number(text);
      }
      return Number.isFinite(n) ? Math.max(0, Math.min(100, n)) : 50;
    }

    draw() {
      if (this.disposed || !assets) return;
      const { manifest, body, light, shadow } = assets;
      const frames = manifest.frames;
      const frame = Math.round((this.value() / 100) * (frames - 1));
      if (frame === this.lastFrame && this.lighting === this.lastLighting) return;
      this.lastFrame = frame;
      this.lastLighting = this.lighting;

      const size = manifest.frameSize;
      const column = frame % manifest.columns;
      const row = Math.floor(frame / manifest.columns);
      const b = this.body.getContext('2d');
      b.globalCompositeOperation = 'source-over';
      b.clearRect(0, 0, size, size);
      b.drawImage(body, column * size, row * size, size, size, 0, 0, size, size);
      if (this.lighting) {
        b.globalCompositeOperation = 'source-atop';
        b.drawImage(light, 0, 0, size, size);
        b.globalCompositeOperation = 'source-over';
      }
      const v = this.canvas.getContext('2d');
      v.clearRect(0, 0, size, size);
      if (this.lighting) v.drawImage(shadow, 0, 0, size, size);
      v.drawImage(this.body, 0, 0);

      const angle = manifest.minAngle + (frame * (manifest.maxAngle - manifest.minAngle)) / (frames - 1);
      if (this.hit) this.hit.style.transform = `rotate(${angle}deg)`;
      this.canvas.dataset.frame = String(frame);
      this.canvas.dataset.angle = String(Math.round(angle * 1000) / 1000);
      this.canvas.dataset.lighting = this.lighting ? 'fixed' : 'off';
    }

    dispose() {
      if (this.disposed) return;
      this.disposed = true;
      if (this.pending) cancelAnimationFrame(this.pending);
      this.pending = 0;
      if (this.observer) this.observer.disconnect();
      if (this.hit) {
        this.hit.style.clipPath = this.formerClip || '';
        this.hit.style.transform = '';
        this.hit.style.transformOrigin = '';
      }
      this.target.classList.remove('heritage-knob');
      this.canvas.remove();
      knobs.delete(this.target);
    }
  }

  function mount(target, valueElement) {
    if (!target) return null;
    if (knobs.has(target)) return knobs.get(target);
    const knob = new Knob(target, valueElement);
    knobs.set(target, knob);
    return knob;
  }

  function unmount(target) {
    const knob = knobs.get(target);
    if (knob) knob.dispose();
  }

  function setValue(target, value) {
    const knob = knobs.get(target);
    if (!knob) return;
    knob.fallback = Number(value);
    knob.request();
  }

  function setLighting(target, on) {
    const knob = knobs.get(target);
    if (!knob) return;
    knob.lighting = Boolean(on);
    knob.request();
  }

  window.HeritageKnob = Object.freeze({ ready, mount, unmount, setValue, setLighting });

  if (script && script.hasAttribute('data-instrument')) {
    for (const control of document.querySelectorAll('.knob')) {
      const body = control.querySelector('.knob-body');
      if (body) mount(body, control);
    }
  }
})();
