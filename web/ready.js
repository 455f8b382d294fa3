// The reveal curtain: the faceplate stays covered until the knobs, fonts,
// textures and the first native state are in place, or for 2.5 s at most.
(() => {
  const recordError = (message) => {
    window.sorvaneReadyError = String(message);
  };
  window.addEventListener('error', (event) => recordError(event.message || event.error));
  window.addEventListener('unhandledrejection', (event) => {
    const reason = event.reason;
    recordError(reason && reason.message ? reason.message : reason);
  });

  const curtain = document.getElementById('curtain');
  if (!curtain) return;

  const started = performance.now();
  const capMs = 2500;

  let firstStateArrived;
  window.sorvaneFirstState = new Promise((resolve) => {
    firstStateArrived = resolve;
  });
  window.sorvaneFirstStateArrived = () => firstStateArrived();
  // In a plain browser there is no native state to wait for.
  if (!(window.__JUCE__ && window.__JUCE__.backend)) firstStateArrived();

  const settled = (promise) => Promise.resolve(promise).catch(() => undefined);

  const texture = (src) => new Promise((resolve) => {
    const image = new Image();
    image.onload = resolve;
    image.onerror = resolve;
    image.src = src;
  });

  const textures = [
    'assets/hardware/key-ivory.png',
    'assets/hardware/walnut.png',
    'assets/hardware/switch-off.png',
    'assets/hardware/switch-on.png',
    'assets/hardware/knob.png',
  ];

  let revealed = false;
  function reveal(reason) {
    if (revealed) return;
    revealed = true;
    // Two frames: the knobs draw in a frame of their own, and the first
    // state moves them once more.
    requestAnimationFrame(() => requestAnimationFrame(() => {
      curtain.remove();
      document.documentElement.classList.add('is-revealed');
      window.sorvaneRevealedAfterMs = Math.round(performance.now() - started);
      window.sorvaneRevealReason = reason;
    }));
  }

  const knobs = window.HeritageKnob && window.HeritageKnob.ready;
  Promise.all([
    settled(knobs),
    settled(document.fonts && document.fonts.ready),
    ...Array.from(document.images, (image) => settled(image.decode())),
    ...textures.map(texture),
    window.sorvaneFirstState,
  ]).then(() => reveal('ready'));

  setTimeout(() => reveal('cap'), capMs);
})();
