// The on-screen keyboard, C3 (48) to C6 (84). Pointers play keys, sliding
// from key to key; the keys also show what the instrument reports: notes
// held from the host's MIDI and a short flash for every MIDI note-on. The
// computer keyboard plays nothing here: typed keys belong to the host.
(() => {
  const keyboard = document.getElementById('keyboard');
  if (!keyboard) return;

  const FIRST = 48;
  const LAST = 84;
  const WHITE_COUNT = 22;
  const FLASH_MS = 60;
  const BLUR_GRACE_MS = 150;
  const NAMES = ['C', 'C♯', 'D', 'D♯', 'E', 'F', 'F♯', 'G', 'G♯', 'A', 'A♯', 'B'];
  const BLACK = new Set([1, 3, 6, 8, 10]);

  const keys = new Map();
  const pointers = new Map();
  let incoming = new Map();
  const attackLatches = new Map();
  let attackTimer = 0;
  const renderedVelocities = new Map();
  let generation;
  let shownNames = null;

  const noteName = (note) => `${NAMES[note % 12]}${Math.floor(note / 12) - 1}`;

  function send(...args) {
    if (typeof window.instrumentKeyboard !== 'function') return;
    Promise.resolve(window.instrumentKeyboard(...args)).catch((error) => console.error('Keyboard:', error));
  }

  // ------------------------------------------------------------ the keys

  keyboard.style.setProperty('--white-count', String(WHITE_COUNT));
  let whites = 0;
  for (let note = FIRST; note <= LAST; note += 1) {
    const black = BLACK.has(note % 12);
    const key = document.createElement('button');
    key.type = 'button';
    key.className = `key ${black ? 'black-key' : 'white-key'}`;
    key.dataset.note = String(note);
    key.tabIndex = -1;
    key.setAttribute('aria-label', noteName(note));
    key.setAttribute('aria-pressed', 'false');
    key.style.left = `${((black ? whites - 0.3 : whites) / WHITE_COUNT) * 100}%`;
    key.style.width = `${((black ? 0.6 : 1) / WHITE_COUNT) * 100}%`;
    if (!black) whites += 1;
    keyboard.append(key);
    keys.set(note, key);
  }

  // ------------------------------------------------------------ painting

  function heldByPage(note) {
    let velocity = 0;
    pointers.forEach((held) => {
      if (held.note === note) velocity = Math.max(velocity, held.velocity);
    });
    return velocity;
  }

  function paint() {
    const shown = [];
    keys.forEach((key, note) => {
      const flash = attackLatches.get(note);
      const velocity = Math.max(incoming.get(note) || 0, flash ? flash.velocity : 0, heldByPage(note));
      if (velocity > 0) shown.push(note);
      if (renderedVelocities.get(note) === velocity) return;
      renderedVelocities.set(note, velocity);
      key.classList.toggle('is-pressed', velocity > 0);
      key.setAttribute('aria-pressed', velocity > 0 ? 'true' : 'false');
      key.style.setProperty('--velocity', String(velocity));
    });

    const readout = document.getElementById('midi-note');
    if (readout) {
      let text = 'C3 — C6';
      if (shown.length) {
        text = shown.slice(0, 5).map(noteName).join(' · ') + (shown.length > 5 ? ' …' : '');
      }
      if (text !== shownNames) {
        shownNames = text;
        readout.textContent = text;
      }
    }
  }

  function expireFlashes() {
    clearTimeout(attackTimer);
    attackTimer = 0;
    const now = performance.now();
    attackLatches.forEach((latch, note) => {
      if (latch.until <= now) attackLatches.delete(note);
    });
    paint();
    if (attackLatches.size) {
      const earliest = Math.min(...Array.from(attackLatches.values(), (latch) => latch.until));
      attackTimer = setTimeout(expireFlashes, Math.max(1, earliest - now));
    }
  }

  // ------------------------------------------------------------- playing

  function stopPointer(pointerId) {
    const held = pointers.get(pointerId);
    if (held) {
      pointers.delete(pointerId);
      if (!heldByPage(held.note)) send('off', held.note);
    }
    paint();
  }

  function velocityAt(event, key) {
    if (event.pointerType === 'pen' && event.pressure > 0) return Math.max(0.2, event.pressure);
    const box = key.getBoundingClientRect();
    const depth = box.height > 0 ? Math.min(1, Math.max(0, (event.clientY - box.top) / box.height)) : 0;
    return 0.45 + 0.5 * depth;
  }

  function keyAt(event) {
    const hit = document.elementFromPoint(event.clientX, event.clientY);
    const key = hit && hit.closest('.key');
    return key && keyboard.contains(key) ? key : null;
  }

  function moveOnto(event, key) {
    const note = key ? Number(key.dataset.note) : null;
    const held = pointers.get(event.pointerId);
    if (held && held.note === note) return;
    stopPointer(event.pointerId);
    if (note === null) return;
    const velocity = velocityAt(event, key);
    if (!heldByPage(note)) send('on', note, velocity);
    pointers.set(event.pointerId, { note, velocity });
    paint();
  }

  keyboard.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    const key = keyAt(event);
    if (!key) return;
    // No button focus, so Space and the other typed keys stay with the host.
    event.preventDefault();
    keyboard.setPointerCapture(event.pointerId);
    moveOnto(event, key);
  });

  keyboard.addEventListener('pointermove', (event) => {
    if (!keyboard.hasPointerCapture(event.pointerId)) return;
    event.preventDefault();
    moveOnto(event, keyAt(event));
  });

  function endPointer(event) {
    if (event.type !== 'lostpointercapture' && keyboard.hasPointerCapture(event.pointerId)) {
      keyboard.releasePointerCapture(event.pointerId);
    }
    stopPointer(event.pointerId);
  }
  keyboard.addEventListener('pointerup', endPointer);
  keyboard.addEventListener('pointercancel', endPointer);
  keyboard.addEventListener('lostpointercapture', endPointer);

  // ------------------------------------------------------ native replies

  window.applyKeyboardState = (reply) => {
    if (!reply || !Array.isArray(reply.activeNotes)) return;
    // A new generation means the native side cleared its note tracking and
    // silenced the instrument: forget the page's keys without sending.
    if (generation !== undefined && reply.generation !== generation) {
      pointers.clear();
      attackLatches.clear();
    }
    generation = reply.generation;

    const external = Array.isArray(reply.externalNotes) ? reply.externalNotes : reply.activeNotes;
    incoming = new Map();
    external.forEach((item) => {
      if (item) incoming.set(Number(item.note), Number(item.velocity));
    });

    const until = performance.now() + FLASH_MS;
    (Array.isArray(reply.attacks) ? reply.attacks : []).forEach((attack) => {
      if (attack) attackLatches.set(Number(attack.note), { velocity: Number(attack.velocity), until });
    });
    expireFlashes();
  };

  window.releaseKeyboardPointers = () => {
    pointers.clear();
    attackLatches.clear();
    send('release');
    expireFlashes();
  };

  window.resetKeyboardVisuals = () => {
    incoming = new Map();
    window.releaseKeyboardPointers();
  };

  // ---------------------------------------------------------- letting go

  // Handing a typed key to the host takes the focus away for a moment; only
  // a focus that stays away releases the keys.
  window.addEventListener('blur', () => {
    setTimeout(() => {
      if (!document.hasFocus()) window.releaseKeyboardPointers();
    }, BLUR_GRACE_MS);
  });
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) window.releaseKeyboardPointers();
  });
  window.addEventListener('pagehide', () => window.releaseKeyboardPointers());

  paint();
})();
