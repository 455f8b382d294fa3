// The faceplate controller: knobs, glide, the sound browser and the actions.
// Inside the plug-in the page owns no instrument state: every change goes out
// as an "instrument" command and the faceplate shows what the last snapshot
// said (except a knob the user is dragging). In a plain browser the same code
// runs the faceplate offline on the page's copy of the bank.
(() => {
  const DESIGN_WIDTH = 1200;
  const DRAG_RATE = 0.65;
  const FINE_DRAG_RATE = 0.08;
  const TOAST_MS = 2600;
  const HISTORY_LIMIT = 20;
  const MACROS = ['motion', 'texture', 'color', 'space'];

  const $ = (selector) => document.querySelector(selector);
  const instrument = $('.instrument');
  const frame = $('.frame');
  const presetLabel = $('#preset');
  const fieldIndex = $('#field-index');
  const soundName = $('#sound-name');
  const presetToggle = $('#preset-toggle');
  const presetMenu = $('#preset-menu');
  const presetStrip = $('.preset-strip');
  const undoButton = $('#undo-randomize');
  const glideButton = $('#glide');
  const toast = $('#toast');
  const colorProfile = $('#color-profile');
  const outputValue = $('#output-value');
  const fluidPaths = Array.from(document.querySelectorAll('#fluid .fluid-shape'));

  const bank = typeof InstrumentPresets !== 'undefined' ? InstrumentPresets : [];
  const curated = typeof CuratedPresets !== 'undefined' ? CuratedPresets : [];

  const controls = {};
  const controlState = {};
  const rendered = {};
  const drags = {};
  const gestureEnders = {};
  let presetIndex = curated.length ? curated[0] : 0;
  let connected = false;
  let nativeSync = false;
  let glideOn = false;
  let history = [];
  let toastTimer = 0;
  const activePatch = { name: '', sound: '', seed: null, user: false };
  let shown = null;

  // Plug-in or plain browser: once a snapshot has arrived, or whenever the
  // native backend exists, every action goes to the instrument.
  const native = () => connected || Boolean(window.__JUCE__ && window.__JUCE__.backend);
  const send = (...args) => (typeof window.instrumentCommand === 'function' ? window.instrumentCommand(...args) : undefined);
  const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
  const entry = (index) => bank[index] || { name: '', sound: '', group: '', description: '', values: [50, 50, 50, 50] };
  const frameScale = () => (frame ? frame.getBoundingClientRect().width / DESIGN_WIDTH : 1) || 1;

  function showToast(message) {
    if (!toast) return;
    toast.textContent = message;
    toast.classList.add('visible');
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => toast.classList.remove('visible'), TOAST_MS);
  }

  // ---------------------------------------------------------------- knobs

  function setControl(key, n, sendChange) {
    const knob = controls[key];
    if (!knob) return;
    const v = Math.round(clamp(Number(n), 0, 100));
    if (!Number.isFinite(v) || rendered[key] === v) return;
    rendered[key] = v;
    const previous = Number(knob.getAttribute('aria-valuenow'));
    const label = knob.getAttribute('aria-label');

    knob.setAttribute('aria-valuenow', String(v));
    let valueText = `${v} percent`;
    let tooltip = `${label}: ${v}%`;
    knob.style.setProperty('--position', `${v}%`);
    knob.style.setProperty('--angle', `${(v - 50) * 2.7}deg`);
    const readout = knob.querySelector('.value');
    controlState[key] = v / 100;

    if (key === 'color' && typeof PaletteBank !== 'undefined') {
      const profile = PaletteBank.name(v / 100);
      if (colorProfile) colorProfile.textContent = profile;
      valueText += `, ${profile}`;
      tooltip += ` · ${profile}`;
    }
    if (readout) readout.textContent = key === 'output' ? `${v}%` : String(v);
    if (MACROS.includes(key)) studyHost()?.controlsChanged(studyValues());
    knob.setAttribute('aria-valuetext', valueText);
    knob.title = tooltip;

    if (sendChange && v !== previous && !nativeSync) {
      send('set', key, v, !drags[key]);
      if (!native()) offlineChanged();
    }
  }

  function nudge(key, delta) {
    setControl(key, Math.round(controlState[key] * 100) + delta, true);
  }

  const KEY_STEPS = {
    ArrowUp: [5, 1], ArrowRight: [5, 1], ArrowDown: [-5, -1], ArrowLeft: [-5, -1],
    PageUp: [10, 10], PageDown: [-10, -10],
  };

  function bindKnob(knob) {
    const key = knob.dataset.key;
    controls[key] = knob;
    controlState[key] = Number(knob.dataset.default) / 100;

    function endDrag(event) {
      const drag = drags[key];
      if (event && (!drag || event.pointerId !== drag.pointerId)) return;
      delete drags[key];
      if (drag) send('end', key);
      knob.classList.remove('dragging');
      if (drag && knob.hasPointerCapture(drag.pointerId)) knob.releasePointerCapture(drag.pointerId);
    }
    gestureEnders[key] = () => endDrag();

    knob.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || drags[key] || !event.target.closest('.knob-hit')) return;
      event.preventDefault();
      knob.focus({ preventScroll: true });
      knob.setPointerCapture(event.pointerId);
      send('begin', key);
      knob.classList.add('dragging');
      drags[key] = {
        pointerId: event.pointerId,
        y: event.clientY,
        value: Math.round(controlState[key] * 100),
        scale: frameScale(),
      };
    });

    knob.addEventListener('pointermove', (event) => {
      const drag = drags[key];
      if (!drag || event.pointerId !== drag.pointerId) return;
      const rate = event.shiftKey ? FINE_DRAG_RATE : DRAG_RATE;
      drag.value = clamp(drag.value + (drag.y - event.clientY) / drag.scale * rate, 0, 100);
      drag.y = event.clientY;
      setControl(key, Math.round(drag.value), true);
    });

    knob.addEventListener('pointerup', endDrag);
    knob.addEventListener('pointercancel', endDrag);
    knob.addEventListener('lostpointercapture', endDrag);

    knob.addEventListener('keydown', (event) => {
      let target = null;
      if (KEY_STEPS[event.key]) {
        const [step, fine] = KEY_STEPS[event.key];
        target = Math.round(controlState[key] * 100) + (event.shiftKey ? fine : step);
      } else if (event.key === 'Home') {
        target = 0;
      } else if (event.key === 'End') {
        target = 100;
      }
      if (target === null) return;
      event.preventDefault();
      setControl(key, target, true);
    });

    // The wheel works only on the focused knob. A movement without a
    // vertical part (a sideways swipe) changes nothing.
    knob.addEventListener('wheel', (event) => {
      if (document.activeElement !== knob) return;
      event.preventDefault();
      if (event.deltaY < 0) nudge(key, 1);
      else if (event.deltaY > 0) nudge(key, -1);
    }, { passive: false });

    knob.addEventListener('dblclick', () => setControl(key, Number(knob.dataset.default), true));
  }

  document.querySelectorAll('.knob[data-key]').forEach(bindKnob);

  window.finishMainControlGestures = () => {
    Object.values(gestureEnders).forEach((end) => end());
  };

  // ---------------------------------------------------------------- glide

  function showGlide(on) {
    glideOn = on;
    if (!glideButton) return;
    glideButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    glideButton.title = on ? 'Disable glide' : 'Enable glide';
    const state = glideButton.querySelector('.switch-state');
    if (state) state.textContent = on ? 'On' : 'Off';
  }

  glideButton?.addEventListener('click', () => {
    showGlide(!glideOn);
    send('set', 'glide', glideOn ? 1 : 0);
  });

  // -------------------------------------------------------------- display

  function homeValues(index) {
    return entry(index).values;
  }

  function setHomePositions(index) {
    MACROS.forEach((key, i) => {
      const home = String(homeValues(index)[i]);
      if (controls[key] && controls[key].dataset.default !== home) controls[key].dataset.default = home;
    });
  }

  function positionText(index) {
    const place = curated.indexOf(index);
    return place < 0 ? 'Earlier bank' : String(place + 1).padStart(2, '0');
  }

  function redrawDisplay() {
    const next = { index: presetIndex, name: activePatch.name, sound: activePatch.sound, seed: activePatch.seed };
    if (shown && Object.keys(next).every((k) => shown[k] === next[k])) return;
    const soundChanged = !shown || shown.index !== next.index;
    shown = next;
    presetLabel.textContent = activePatch.name;
    fieldIndex.textContent = positionText(presetIndex);
    soundName.textContent = activePatch.sound;
    markCards();
    if (soundChanged) paintField();
  }

  function modifiedFrom(values, index) {
    const home = homeValues(index);
    return MACROS.some((key, i) => Math.abs(Number(values[key]) - home[i]) > 0.1);
  }

  function showPatch(name, modified) {
    activePatch.name = modified ? `${name} *` : name;
    activePatch.sound = entry(presetIndex).sound;
    activePatch.seed = modified ? 1 : null;
    redrawDisplay();
  }

  // The fluid painting of the sound field; the live scope covers it inside
  // the plug-in, so it is drawn once per sound and only while visible.
  function ellipsePath({ x, y, rx, ry, rotation }) {
    const cos = Math.cos(rotation);
    const sin = Math.sin(rotation);
    const point = (px, py) => `${(x + px * cos - py * sin).toFixed(2)} ${(y + px * sin + py * cos).toFixed(2)}`;
    return `M${point(rx, 0)}A${rx.toFixed(2)} ${ry.toFixed(2)} ${(rotation * 180 / Math.PI).toFixed(2)} 1 1 ${point(-rx, 0)}`
      + `A${rx.toFixed(2)} ${ry.toFixed(2)} ${(rotation * 180 / Math.PI).toFixed(2)} 1 1 ${point(rx, 0)}Z`;
  }

  function paintField() {
    const svg = $('#field-svg');
    if (!svg || svg.hidden || svg.style.display === 'none' || typeof FluidComposition === 'undefined') return;
    const shapes = FluidComposition.create(entry(presetIndex).name);
    const colors = typeof PaletteBank !== 'undefined' ? PaletteBank.sample(controlState.color) : null;
    fluidPaths.forEach((path, i) => {
      const shape = shapes[i];
      path.setAttribute('d', ellipsePath(shape));
      if (colors) {
        const [r, g, b] = colors[shape.color];
        path.setAttribute('fill', `rgb(${Math.round(r)}, ${Math.round(g)}, ${Math.round(b)})`);
      }
    });
  }

  // ---------------------------------------------------------- study host

  // A design study opened by the page address draws the sound field from
  // the macros once per display frame. Inside the plug-in the scope covers
  // the field and the study host is its empty stand-in: no loop runs then.
  const studyHost = () => (window.VisualizerPreview && typeof window.VisualizerPreview.draw === 'function'
    ? window.VisualizerPreview : null);
  const studyValues = () => Object.fromEntries(MACROS.map((key) => [key, controlState[key]]));

  window.getStudyControls = studyValues;
  window.applyStudyControls = (values) => {
    if (!values || typeof values !== 'object') return;
    MACROS.forEach((key) => {
      const v = Number(values[key]);
      if (Number.isFinite(v)) setControl(key, clamp(v, 0, 1) * 100, true);
    });
  };

  function startStudy() {
    const study = studyHost();
    if (!study || document.getElementById('stereo-scope')) return;
    let last = null;
    const frame = (now) => {
      const dt = last === null ? 0 : (now - last) / 1000;
      last = now;
      study.draw(studyValues(), dt, `${presetIndex}:${activePatch.name}`);
      requestAnimationFrame(frame);
    };
    study.ready();
    requestAnimationFrame(frame);
  }

  // ------------------------------------------------------------ snapshots

  window.applyInstrumentState = (snapshot) => {
    if (!snapshot || typeof snapshot !== 'object') return;
    connected = true;
    nativeSync = true;
    try {
      const preset = Math.round(Number(snapshot.preset));
      if (Number.isFinite(preset)) presetIndex = clamp(preset, 0, Math.max(0, bank.length - 1));

      Object.keys(controls).forEach((key) => {
        if (!drags[key] && Number.isFinite(Number(snapshot[key])) && snapshot[key] !== null) setControl(key, Number(snapshot[key]), false);
      });

      const glide = Number(snapshot.glide) > 0.5;
      if (glide !== glideOn) showGlide(glide);

      setHomePositions(presetIndex);
      const userName = typeof snapshot.userPresetName === 'string' ? snapshot.userPresetName : '';
      activePatch.user = userName !== '';
      showPatch(userName || entry(presetIndex).name, modifiedFrom(snapshot, presetIndex));

      if (undoButton && undoButton.hidden !== (snapshot.undo !== true)) undoButton.hidden = snapshot.undo !== true;

      if (typeof window.applyAdvancedState === 'function') window.applyAdvancedState(snapshot.advanced);
    } finally {
      nativeSync = false;
    }
  };

  // -------------------------------------------------------------- offline

  function currentMacros() {
    return Object.fromEntries(MACROS.map((key) => [key, Math.round(controlState[key] * 100)]));
  }

  function offlineChanged() {
    showPatch(entry(presetIndex).name, modifiedFrom(currentMacros(), presetIndex));
  }

  function showMacros(values) {
    nativeSync = true;
    MACROS.forEach((key, i) => setControl(key, Array.isArray(values) ? values[i] : values[key], false));
    nativeSync = false;
  }

  function loadLocal(index, announce) {
    presetIndex = index;
    history = [];
    if (undoButton) undoButton.hidden = true;
    setHomePositions(index);
    showMacros(homeValues(index));
    activePatch.user = false;
    showPatch(entry(index).name, false);
    if (typeof window.resetAdvancedPreview === 'function') window.resetAdvancedPreview();
    if (announce) showToast(entry(index).name);
  }

  function randomLocal() {
    if (curated.length < 2) return;
    history.push({ index: presetIndex, macros: currentMacros() });
    if (history.length > HISTORY_LIMIT) history.shift();
    let next = presetIndex;
    while (next === presetIndex) next = curated[Math.floor(Math.random() * curated.length)];
    presetIndex = next;
    setHomePositions(next);
    showMacros(MACROS.map(() => 15 + 70 * Math.random()));
    showPatch(entry(next).name, true);
    if (undoButton) undoButton.hidden = false;
  }

  function undoLocal() {
    const last = history.pop();
    if (!last) return;
    presetIndex = last.index;
    setHomePositions(last.index);
    showMacros(last.macros);
    offlineChanged();
    if (undoButton) undoButton.hidden = history.length === 0;
  }

  // -------------------------------------------------------- sound browser

  const search = document.createElement('input');
  search.type = 'search';
  search.className = 'preset-search';
  search.placeholder = 'Search sounds';
  search.setAttribute('aria-label', 'Search sounds');
  search.autocomplete = 'off';
  search.spellcheck = false;

  const filter = document.createElement('select');
  filter.className = 'preset-filter';
  filter.setAttribute('aria-label', 'Filter sound type');
  const categories = [...new Set(curated.map((index) => entry(index).sound))].sort();
  ['All sounds', ...categories].forEach((category) => filter.append(new Option(category, category)));

  const searchRow = document.createElement('div');
  searchRow.className = 'preset-search-row';
  searchRow.append(search, filter);
  const list = document.createElement('div');
  list.className = 'preset-list';
  presetMenu.replaceChildren(searchRow, list);

  function matches() {
    const category = filter.value;
    const needle = search.value.trim().toLowerCase();
    return curated.filter((index) => {
      const item = entry(index);
      if (category !== 'All sounds' && item.sound !== category) return false;
      if (!needle) return true;
      return [item.name, item.sound, item.group, item.description].join(' ').toLowerCase().includes(needle);
    });
  }

  function cardPressed(index) {
    return activePatch.seed === null && index === presetIndex;
  }

  function renderList() {
    const found = matches();
    if (!found.length) {
      const empty = document.createElement('p');
      empty.className = 'preset-empty';
      empty.textContent = 'No matching sounds';
      list.replaceChildren(empty);
      return;
    }
    list.replaceChildren(...found.map((index) => {
      const item = entry(index);
      const card = document.createElement('button');
      card.type = 'button';
      card.className = 'preset-card';
      card.dataset.index = String(index);
      card.setAttribute('aria-pressed', cardPressed(index) ? 'true' : 'false');
      if (item.description) card.title = item.description;
      const name = document.createElement('span');
      name.className = 'preset-card-name';
      name.textContent = item.name;
      const sound = document.createElement('span');
      sound.className = 'preset-card-sound';
      sound.textContent = item.sound;
      card.append(name, sound);
      return card;
    }));
  }

  function markCards() {
    list.querySelectorAll('.preset-card').forEach((card) => {
      card.setAttribute('aria-pressed', cardPressed(Number(card.dataset.index)) ? 'true' : 'false');
    });
  }

  const menuOpen = () => !presetMenu.hidden;

  function setMenu(open) {
    presetMenu.hidden = !open;
    presetToggle.setAttribute('aria-expanded', open ? 'true' : 'false');
    if (open) {
      renderList();
      search.focus({ preventScroll: true });
    }
  }

  function closeMenu(returnFocus) {
    const wasOpen = menuOpen();
    setMenu(false);
    if (wasOpen && returnFocus) presetToggle.focus({ preventScroll: true });
  }

  function loadPreset(index) {
    if (native()) send('preset', index);
    else loadLocal(index, true);
  }

  function step(direction) {
    const found = matches();
    if (!found.length) {
      showToast('No matching presets. Adjust the browser filters.');
      return;
    }
    const place = found.indexOf(presetIndex);
    if (place >= 0) {
      loadPreset(found[(place + direction + found.length) % found.length]);
      return;
    }
    const start = curated.indexOf(presetIndex);
    if (start < 0) {
      loadPreset(found[0]);
      return;
    }
    for (let i = 1; i <= curated.length; i += 1) {
      const candidate = curated[(((start + direction * i) % curated.length) + curated.length) % curated.length];
      if (found.includes(candidate)) {
        loadPreset(candidate);
        return;
      }
    }
  }

  presetToggle.addEventListener('click', () => setMenu(!menuOpen()));
  search.addEventListener('input', renderList);
  filter.addEventListener('change', renderList);
  search.addEventListener('keydown', (event) => {
    // A search field clears itself on Escape; here Escape only closes the
    // menu and the search stays as typed.
    if (event.key === 'Escape') event.preventDefault();
    if (event.key === 'ArrowDown') {
      const first = list.querySelector('.preset-card');
      if (first) {
        event.preventDefault();
        first.focus();
      }
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const found = matches();
      if (found.length) {
        loadPreset(found[0]);
        closeMenu(true);
      }
    }
  });
  list.addEventListener('click', (event) => {
    const card = event.target.closest('.preset-card');
    if (!card) return;
    loadPreset(Number(card.dataset.index));
    closeMenu(true);
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && menuOpen()) closeMenu(true);
  });
  document.addEventListener('pointerdown', (event) => {
    if (menuOpen() && !presetStrip.contains(event.target)) closeMenu(false);
  });
  $('#previous')?.addEventListener('click', () => step(-1));
  $('#next')?.addEventListener('click', () => step(1));

  // -------------------------------------------------------------- actions

  $('#sound-field')?.addEventListener('click', () => {
    if (native()) send('random');
    else randomLocal();
  });

  undoButton?.addEventListener('click', () => {
    if (native()) send('undo');
    else undoLocal();
  });

  $('#reset')?.addEventListener('click', () => {
    if (native()) send('reset');
    else loadLocal(presetIndex, false);
    showToast('Original patch restored');
  });

  $('#export')?.addEventListener('click', (event) => {
    if (!native()) showToast('Save is available in the audio plugin');
    else if (event.shiftKey) send('save');
    else if (typeof window.openUserPresets === 'function') window.openUserPresets('save');
  });

  $('#import')?.addEventListener('click', () => {
    if (!native()) showToast('Load is available in the audio plugin');
    else if (typeof window.openUserPresets === 'function') window.openUserPresets('load');
  });

  // --------------------------------------------------------------- layout

  function updateScale() {
    if (frame && instrument) instrument.style.setProperty('--scale', String(frameScale()));
  }
  if (frame && typeof ResizeObserver === 'function') new ResizeObserver(updateScale).observe(frame);
  updateScale();

  // ------------------------------------------------------------- start-up

  Object.entries(controls).forEach(([key, knob]) => setControl(key, Number(knob.dataset.default), false));
  loadLocal(presetIndex, false);
  renderList();
  startStudy();
})();
