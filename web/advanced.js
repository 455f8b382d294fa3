// The Advanced panel: the 66 advanced controls on six tabs behind the control
// deck, as horizontal faders and choice boxes. It shows the setting each
// control produces under the current sound and macros and sends the user's
// edits as "advanced" instrument commands. In the Lite edition the switch is
// hidden and the panel never opens, but snapshots still keep its state current.
(function () {
  'use strict';

  // ---- value text ---------------------------------------------------------

  const dropZeroDecimal = (text) => text.replace(/\.0$/, '');
  const dropTrailingZeros = (text) => (text.includes('.') ? text.replace(/\.?0+$/, '') : text);
  const hasChoices = (d) => Array.isArray(d.choices) && d.choices.length > 0;

  function formatSeconds(n) {
    if (n < 1) {
      const ms = n * 1000;
      return (n < 0.01 ? dropZeroDecimal(ms.toFixed(1)) : String(Math.round(ms))) + ' ms';
    }
    return n.toFixed(n < 10 ? 2 : 1) + ' s';
  }

  function formatHertz(n) {
    if (n >= 1000) return (n / 1000).toFixed(n < 10000 ? 2 : 1) + ' kHz';
    return n.toFixed(n < 10 ? 2 : n < 100 ? 1 : 0) + ' Hz';
  }

  function format(d, n) {
    if (!Number.isFinite(n)) return '—';
    if (hasChoices(d)) {
      const label = d.choices[Math.round(n)];
      return label === undefined ? String(n) : label;
    }
    switch (d.unit) {
      case 'Hz': return formatHertz(n);
      case 's': return formatSeconds(n);
      case 'ms': return Math.round(n) + ' ms';
      case '%': return dropZeroDecimal(n.toFixed(1)) + '%';
      case 'st': {
        const text = dropZeroDecimal(n.toFixed(1));
        return (Number(text) > 0 ? '+' : '') + text + ' st';
      }
      case 'x': return n.toFixed(2) + '×';
      case 'voices': {
        const v = Math.round(n);
        return v + (v === 1 ? ' voice' : ' voices');
      }
      case 'cents': return Math.round(n) + ' ¢';
      default: {
        const text = dropTrailingZeros(n.toFixed(Math.abs(n) < 10 ? 2 : 1));
        return d.unit ? text + ' ' + d.unit : text;
      }
    }
  }

  function defaultOf(d, entry) {
    if (entry && Number.isFinite(entry.home)) return entry.home;
    if (Number.isFinite(d.defaultValue)) return d.defaultValue;
    return d.kind === 'choice' ? -1 : 0;
  }

  function shownValue(d, entry) {
    if (Number.isFinite(entry.effective)) return format(d, entry.effective);
    if (d.kind === 'choice') return entry.value < 0 ? 'Preset' : format(d, entry.value);
    if (d.kind === 'absolute') return format(d, entry.value);
    if (Math.abs(entry.value) < 0.0001) return 'Preset';
    return (entry.value > 0 ? '+' : '') + Math.round(entry.value * 100) + '% offset';
  }

  const isEdited = (d, entry) => Math.abs(entry.value - defaultOf(d, entry)) >= 0.0001;

  if (typeof module === 'object' && module && module.exports) {
    module.exports = { format, shownValue, defaultOf, isEdited };
  }
  if (typeof document === 'undefined') return;

  // ---- panel ----------------------------------------------------------------

  const panel = document.getElementById('advanced-panel');
  const grid = document.getElementById('advanced-controls');
  const toggle = document.getElementById('advanced-toggle');
  if (!panel || !grid || !toggle) return;

  const mapping = window.SorvaneAdvancedMapping;
  const toggleText = toggle.querySelector('span') || toggle;
  const presetName = document.getElementById('advanced-preset');
  const emptyNote = document.getElementById('advanced-empty');
  const bay = document.querySelector('.deck-bay');
  const deck = document.querySelector('.control-deck');
  const reducedMotion = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  const lite = Boolean(window.SorvaneEdition && window.SorvaneEdition.lite);

  const TABS = {
    synthesis: [8, ['adv_osc1_engine', 'adv_osc1_morph', 'adv_osc1_tune', 'adv_osc1_level',
      'adv_osc2_engine', 'adv_osc2_morph', 'adv_osc2_tune', 'adv_osc2_level',
      'adv_osc1_unison', 'adv_osc1_detune', 'adv_osc1_width', 'adv_osc2_unison',
      'adv_osc2_detune', 'adv_osc2_width', 'adv_tail_mode', 'adv_gate_ms']],
    envelopes: [6, ['adv_amp_attack', 'adv_amp_decay', 'adv_amp_sustain', 'adv_amp_release',
      'adv_amp_velocity', 'adv_filter1_env', 'adv_fenv_attack', 'adv_fenv_decay',
      'adv_fenv_sustain', 'adv_fenv_release', 'adv_fenv_velocity', 'adv_filter2_env']],
    motion: [6, ['adv_lfo_rate', 'adv_lfo_shape', 'adv_lfo_sync', 'adv_lfo_depth', 'adv_lfo2_rate',
      'adv_arp_on', 'adv_mod_on', 'adv_mod_type', 'adv_mod_rate', 'adv_mod_depth', 'adv_mod_mix',
      'adv_arp_rate']],
    texture: [4, ['adv_drive_on', 'adv_drive_type', 'adv_drive_amount', 'adv_drive_mix',
      'adv_sub_level', 'adv_noise_level', 'adv_noise_color', 'adv_analog_drift']],
    color: [4, ['adv_filter1_on', 'adv_filter1_type', 'adv_filter1_cutoff', 'adv_filter1_res',
      'adv_filter2_on', 'adv_filter2_type', 'adv_filter2_cutoff', 'adv_filter2_res']],
    space: [5, ['adv_delay_on', 'adv_delay_time', 'adv_delay_sync', 'adv_delay_feedback',
      'adv_delay_mix', 'adv_reverb_on', 'adv_reverb_type', 'adv_reverb_size', 'adv_reverb_damp',
      'adv_reverb_mix']],
  };
  const TUNE_IDS = new Set(['adv_osc1_tune', 'adv_osc2_tune']);

  const entries = new Map();
  const views = new Map();
  let tab = 'synthesis';
  let drag = null;
  let menu = null;
  let isOpen = false;
  let transition = 0;
  let transitionTimer = 0;
  let transitionListener = null;
  let focusReturnPending = false;
  let drawnCatalogue = null;
  let indexedCatalogue = null;
  let byId = new Map();

  function catalogue() {
    const list = Array.isArray(window.AdvancedDefinition) ? window.AdvancedDefinition : [];
    if (list !== indexedCatalogue) {
      indexedCatalogue = list;
      byId = new Map(list.map((d) => [d.id, d]));
    }
    return list;
  }

  function entryOf(d) {
    return entries.get(d.id) || { value: defaultOf(d, null), effective: undefined, base: undefined };
  }

  function send(...args) {
    const command = window.instrumentCommand;
    if (typeof command !== 'function') return;
    Promise.resolve()
      .then(() => command(...args))
      .catch((error) => console.error('Advanced controls:', error));
  }

  function quickMode() {
    catalogue();
    const tail = byId.get('adv_tail_mode');
    return !tail || entryOf(tail).value < 0.5;
  }

  function isInactive(d) {
    if (d.id === 'adv_amp_release') return quickMode();
    if (d.id === 'adv_gate_ms') return !quickMode();
    return false;
  }

  function tooltip(d, entry, inactive) {
    if (inactive && d.id === 'adv_amp_release') {
      return 'Natural envelope release is available in Natural note-ending mode. ' +
        'Quick mode uses the Quick release time to end the voice and effects.';
    }
    if (inactive && d.id === 'adv_gate_ms') {
      return 'Quick release is inactive in Natural mode. Natural mode lets the envelope and effects decay.';
    }
    let text = d.label + '.';
    if (Number.isFinite(entry.base)) text += ' Preset: ' + format(d, entry.base) + '.';
    text += ' Range: ' + format(d, d.min) + '–' + format(d, d.max) + '. Double-click to restore.';
    if (d.id === 'adv_lfo_depth') {
      text += ' Scales existing LFO modulation routes; a source with no LFO routes will not change.';
    }
    return text;
  }

  function paint(d) {
    const view = views.get(d.id);
    if (!view) return;
    const entry = entryOf(d);
    const inactive = isInactive(d);
    const signature = [entry.value, entry.effective, entry.base, entry.quickLimitMs, entry.home, inactive].join('|');
    if (signature === view.signature) return;
    view.signature = signature;

    const edited = isEdited(d, entry);
    const shown = shownValue(d, entry);
    view.cell.classList.toggle('is-edited', edited);
    view.cell.classList.toggle('is-inactive', inactive);
    view.value.textContent = shown;
    view.status.textContent = edited ? 'Edited' : d.kind === 'absolute' ? 'Default' : 'Preset';
    view.cell.title = tooltip(d, entry, inactive);

    if (view.fader) {
      const pos = Math.max(0, Math.min(1, mapping.position(d, entry.value, entry.base)));
      view.fader.style.setProperty('--position', (Number.isFinite(pos) ? pos * 100 : 50) + '%');
      view.fader.setAttribute('aria-valuemin', String(d.min));
      view.fader.setAttribute('aria-valuemax', String(d.max));
      view.fader.setAttribute('aria-valuenow', String(Number.isFinite(entry.effective) ? entry.effective : entry.value));
      view.fader.setAttribute('aria-valuetext', shown);
      view.fader.setAttribute('aria-disabled', String(inactive));
      view.fader.tabIndex = inactive ? -1 : 0;
    }
    if (view.button) {
      const note = edited ? '' : d.kind === 'absolute' ? ', default setting' : ', preset setting';
      view.button.setAttribute('aria-label', d.label + ': ' + shown + note);
    }
  }

  const paintAll = () => catalogue().forEach(paint);

  function anyEdited() {
    return catalogue().some((d) => entries.has(d.id) && isEdited(d, entries.get(d.id)));
  }

  // Called after every snapshot: the page is touched only where a text changed.
  function refreshName() {
    if (presetName) {
      const source = document.getElementById('preset');
      const text = (source ? source.textContent.trim() : '') || 'Sorvane';
      if (presetName.textContent !== text) presetName.textContent = text;
    }
    const edited = anyEdited();
    toggle.classList.toggle('has-edits', edited);
    const title = isOpen
      ? 'Back to the main controls'
      : 'Open synthesis and effect controls' + (edited ? ' · edited' : '');
    if (toggle.title !== title) toggle.title = title;
  }

  function set(d, value, gesture) {
    if (d.kind === 'relative') value = Math.max(-1, Math.min(1, value));
    else if (d.kind === 'absolute') value = Math.max(d.min, Math.min(d.max, value));
    const previous = entryOf(d);
    const effective = Number.isFinite(previous.base) ? mapping.resolve(d, previous.base, value) : undefined;
    entries.set(d.id, { ...previous, value, effective });
    if (gesture) send('begin', d.id);
    send('advanced', d.id, value, false);
    if (gesture) send('end', d.id);
    paint(d);
    if (d.id === 'adv_tail_mode') {
      ['adv_amp_release', 'adv_gate_ms'].forEach((id) => byId.has(id) && paint(byId.get(id)));
    }
    refreshName();
  }

  // ---- faders ---------------------------------------------------------------

  function stepOf(d) {
    if (TUNE_IDS.has(d.id)) return 0.00001;
    return d.kind === 'absolute' ? 1 : 0.001;
  }

  function endDrag() {
    if (!drag) return;
    const { d, fader, pointerId } = drag;
    drag = null;
    fader.classList.remove('is-dragging');
    try {
      if (fader.hasPointerCapture(pointerId)) fader.releasePointerCapture(pointerId);
    } catch (_) { /* the pointer is already gone */ }
    send('end', d.id);
  }

  function attachFader(d, fader) {
    fader.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || isInactive(d)) return;
      event.preventDefault();
      closeMenu();
      endDrag();
      try { fader.setPointerCapture(event.pointerId); } catch (_) { /* synthetic pointer */ }
      fader.classList.add('is-dragging');
      drag = { d, fader, pointerId: event.pointerId, startX: event.clientX, startValue: entryOf(d).value };
      send('begin', d.id);
    });
    fader.addEventListener('pointermove', (event) => {
      if (!drag || drag.fader !== fader || drag.pointerId !== event.pointerId) return;
      const width = Math.max(1, fader.getBoundingClientRect().width);
      const delta = (event.clientX - drag.startX) / width * (event.shiftKey ? 0.15 : 1);
      const base = entryOf(d).base;
      const raw = mapping.fromPosition(d, mapping.position(d, drag.startValue, base) + delta, base);
      const step = stepOf(d);
      set(d, Math.round(raw / step) * step, false);
    });
    const release = (event) => {
      if (drag && drag.fader === fader && drag.pointerId === event.pointerId) endDrag();
    };
    fader.addEventListener('pointerup', release);
    fader.addEventListener('pointercancel', release);
    fader.addEventListener('lostpointercapture', release);
    fader.addEventListener('dblclick', () => {
      if (!isInactive(d)) set(d, defaultOf(d, entries.get(d.id)), true);
    });
    fader.addEventListener('keydown', (event) => {
      if (isInactive(d)) return;
      const entry = entryOf(d);
      const current = mapping.position(d, entry.value, entry.base);
      const step = TUNE_IDS.has(d.id) ? 1 / 24 : event.shiftKey ? 0.002 : 0.01;
      let target;
      switch (event.key) {
        case 'ArrowRight': case 'ArrowUp': target = current + step; break;
        case 'ArrowLeft': case 'ArrowDown': target = current - step; break;
        case 'Home': target = 0; break;
        case 'End': target = 1; break;
        default: return;
      }
      event.preventDefault();
      set(d, mapping.fromPosition(d, target, entry.base), true);
    });
  }

  // ---- choice boxes -----------------------------------------------------------

  function closeMenu() {
    if (!menu) return;
    menu.element.remove();
    menu.button.setAttribute('aria-expanded', 'false');
    menu = null;
  }

  function openMenu(d, button) {
    closeMenu();
    const element = document.createElement('div');
    element.className = 'advanced-choice-menu';
    element.setAttribute('role', 'menu');
    element.setAttribute('aria-label', d.label);
    const current = entryOf(d).value;
    const options = [];
    if (defaultOf(d, entries.get(d.id)) < 0) options.push(['Follow preset', -1]);
    d.choices.forEach((label, index) => options.push([label, index]));
    for (const [label, value] of options) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitemradio');
      item.setAttribute('aria-checked', String(Math.round(current) === value));
      item.textContent = label;
      item.addEventListener('click', () => {
        set(d, value, true);
        closeMenu();
      });
      element.appendChild(item);
    }
    panel.appendChild(element);
    menu = { element, button };
    button.setAttribute('aria-expanded', 'true');

    const panelBox = panel.getBoundingClientRect();
    const scale = panelBox.width / Math.max(1, panel.offsetWidth) || 1;
    const box = button.getBoundingClientRect();
    const instrument = document.querySelector('.instrument');
    const bottom = instrument ? instrument.getBoundingClientRect().bottom : panelBox.bottom;
    const width = Math.max(136, button.offsetWidth);
    element.style.position = 'absolute';
    element.style.width = width + 'px';
    element.style.left = Math.min((box.left - panelBox.left) / scale, panel.offsetWidth - width - 14) + 'px';
    element.style.top = (box.bottom - panelBox.top) / scale + 3 + 'px';
    element.style.maxHeight = Math.max(96, (bottom - box.bottom) / scale - 18) + 'px';
  }

  document.addEventListener('pointerdown', (event) => {
    if (menu && !menu.element.contains(event.target) && !menu.button.contains(event.target)) closeMenu();
  }, true);

  // ---- drawing a tab ------------------------------------------------------------

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function buildCell(d) {
    const cell = element('div', 'advanced-control');
    cell.dataset.advancedId = d.id;
    const label = element('span', 'advanced-label', d.label);
    label.id = 'advanced-label-' + d.id;
    const status = element('span', 'advanced-status');
    cell.append(label, status);
    const view = { cell, status, signature: null };
    if (hasChoices(d)) {
      cell.classList.add('is-choice');
      const button = element('button', 'advanced-choice');
      button.type = 'button';
      button.setAttribute('aria-haspopup', 'menu');
      button.setAttribute('aria-expanded', 'false');
      view.value = element('span', 'advanced-value');
      const arrow = element('span', 'advanced-choice-arrow', '⌄');
      arrow.setAttribute('aria-hidden', 'true');
      button.append(view.value, arrow);
      button.addEventListener('click', () => {
        if (menu && menu.button === button) closeMenu();
        else openMenu(d, button);
      });
      button.addEventListener('dblclick', () => {
        closeMenu();
        set(d, defaultOf(d, entries.get(d.id)), true);
      });
      view.button = button;
      cell.appendChild(button);
    } else {
      cell.appendChild(element('span', 'advanced-range', format(d, d.min) + ' – ' + format(d, d.max)));
      view.value = element('span', 'advanced-value');
      const fader = element('div', 'advanced-fader');
      fader.setAttribute('role', 'slider');
      fader.setAttribute('aria-orientation', 'horizontal');
      fader.setAttribute('aria-labelledby', label.id);
      fader.tabIndex = 0;
      fader.append(element('span', 'advanced-fader-track'), element('span', 'advanced-fader-cap'));
      attachFader(d, fader);
      view.fader = fader;
      cell.append(view.value, fader);
    }
    views.set(d.id, view);
    return cell;
  }

  function render() {
    endDrag();
    closeMenu();
    grid.replaceChildren();
    views.clear();
    const list = catalogue();
    const [columns, ids] = TABS[tab];
    let count = 0;
    for (const id of ids) {
      const d = byId.get(id);
      if (!d) continue;
      grid.appendChild(buildCell(d));
      count += 1;
    }
    grid.style.setProperty('--columns', String(columns));
    grid.dataset.rows = count > columns ? '2' : '1';
    grid.dataset.section = tab;
    grid.setAttribute('aria-labelledby', 'advanced-tab-' + tab);
    if (emptyNote) emptyNote.hidden = count > 0;
    drawnCatalogue = list;
    paintAll();
    refreshName();
  }

  const tabButtons = Array.from(document.querySelectorAll('.advanced-tabs [role="tab"]'));

  function selectTab(section, focus) {
    if (!TABS[section]) return;
    tab = section;
    for (const button of tabButtons) {
      const selected = button.dataset.section === section;
      button.setAttribute('aria-selected', String(selected));
      button.tabIndex = selected ? 0 : -1;
      if (selected && focus) button.focus();
    }
    render();
  }

  tabButtons.forEach((button, index) => {
    button.addEventListener('click', () => selectTab(button.dataset.section, false));
    button.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
      event.preventDefault();
      const step = event.key === 'ArrowRight' ? 1 : -1;
      const next = tabButtons[(index + step + tabButtons.length) % tabButtons.length];
      selectTab(next.dataset.section, true);
    });
  });

  // ---- opening and closing ------------------------------------------------------------

  function plates() {
    return isOpen ? { shown: panel, leaving: deck } : { shown: deck, leaving: panel };
  }

  function finishTransition(id) {
    if (id !== transition) return;
    clearTimeout(transitionTimer);
    transitionTimer = 0;
    if (transitionListener && deck) deck.removeEventListener('transitionend', transitionListener);
    transitionListener = null;
    const { shown, leaving } = plates();
    if (leaving) {
      leaving.hidden = true;
      leaving.inert = true;
    }
    if (shown) {
      shown.hidden = false;
      shown.inert = false;
      shown.removeAttribute('aria-hidden');
    }
    if (bay) bay.classList.remove('is-transitioning');
    if (focusReturnPending && (!document.activeElement || document.activeElement === document.body)) {
      toggle.focus();
    }
    focusReturnPending = false;
  }

  const finishAny = () => finishTransition(transition);

  function open(flag) {
    if (flag && lite) return;
    if (flag === isOpen) return;
    endDrag();
    closeMenu();
    if (typeof window.finishMainControlGestures === 'function') window.finishMainControlGestures();

    const leavingPlate = flag ? deck : panel;
    const active = document.activeElement;
    if ((leavingPlate && active && leavingPlate.contains(active)) || focusReturnPending) {
      if (active && typeof active.blur === 'function') active.blur();
      focusReturnPending = true;
    }

    isOpen = flag;
    transition += 1;
    const id = transition;
    toggle.setAttribute('aria-expanded', String(flag));
    toggle.classList.toggle('is-open', flag);
    toggleText.textContent = flag ? 'Main controls' : 'Advanced';
    refreshName();

    if (flag) {
      const presetMenu = document.getElementById('preset-menu');
      if (presetMenu) presetMenu.hidden = true;
      const presetToggle = document.getElementById('preset-toggle');
      if (presetToggle) presetToggle.setAttribute('aria-expanded', 'false');
      render();
    }

    const { shown, leaving } = plates();
    for (const plate of [shown, leaving]) {
      if (!plate) continue;
      plate.hidden = false;
      plate.inert = true;
    }
    if (leaving) leaving.setAttribute('aria-hidden', 'true');
    if (shown) shown.removeAttribute('aria-hidden');

    if (!bay || (reducedMotion && reducedMotion.matches) || document.hidden) {
      if (bay) bay.classList.toggle('is-advanced', flag);
      finishTransition(id);
      return;
    }
    bay.classList.add('is-transitioning');
    void bay.offsetWidth;
    bay.classList.toggle('is-advanced', flag);
    transitionListener = (event) => {
      if (event.target === deck && event.propertyName === 'transform') finishTransition(id);
    };
    if (deck) deck.addEventListener('transitionend', transitionListener);
    transitionTimer = setTimeout(() => finishTransition(id), 280);
  }

  toggle.addEventListener('click', () => open(!isOpen));
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !isOpen) return;
    if (menu) closeMenu();
    else open(false);
  });

  window.addEventListener('blur', () => {
    setTimeout(() => {
      if (!document.hasFocus()) {
        endDrag();
        closeMenu();
      }
    }, 150);
  });
  window.addEventListener('pagehide', () => {
    endDrag();
    finishAny();
  });
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) return;
    endDrag();
    finishAny();
  });
  if (reducedMotion && reducedMotion.addEventListener) {
    reducedMotion.addEventListener('change', () => reducedMotion.matches && finishAny());
  }

  if (lite) {
    toggle.hidden = true;
    toggle.disabled = true;
    toggle.tabIndex = -1;
    panel.hidden = true;
  }

  // ---- snapshots ------------------------------------------------------------------

  const finiteOrNone = (x) => (Number.isFinite(x) ? x : undefined);

  window.applyAdvancedState = function applyAdvancedState(advanced) {
    if (!advanced || typeof advanced !== 'object') return;
    for (const d of catalogue()) {
      const source = advanced[d.id];
      if (!source || typeof source !== 'object' || !Number.isFinite(source.value)) continue;
      // The fader being dragged keeps its own value, and shows what that value
      // gives under the snapshot's base, until the drag ends.
      const dragged = drag && drag.d.id === d.id;
      const base = finiteOrNone(source.base);
      const value = dragged ? entryOf(d).value : source.value;
      const effective = dragged
        ? (base === undefined ? undefined : mapping.resolve(d, base, value))
        : finiteOrNone(source.effective);
      entries.set(d.id, {
        value,
        effective,
        base,
        quickLimitMs: finiteOrNone(source.quickLimitMs),
        home: finiteOrNone(source.home),
      });
    }
    paintAll();
    if (isOpen && catalogue() !== drawnCatalogue) render();
    refreshName();
  };

  window.resetAdvancedPreview = function resetAdvancedPreview() {
    if (window.__JUCE__ && window.__JUCE__.backend) return;
    entries.clear();
    paintAll();
    refreshName();
  };

  refreshName();
})();
