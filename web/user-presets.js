// The "Your presets" dialog: save the current sound under a name, replace a
// saved preset, load one, or hand over to the native file dialogs. The dialog
// stores nothing; the list and every message come from the native preset
// library, one request at a time.
(() => {
  const instrument = document.querySelector('.instrument');
  if (!instrument) return;

  const MODIFIED_MARK = ' *';

  function element(tag, props = {}, ...children) {
    const node = document.createElement(tag);
    Object.entries(props).forEach(([name, value]) => {
      if (name === 'text') node.textContent = value;
      else node.setAttribute(name, value);
    });
    node.append(...children);
    return node;
  }

  const closeButton = element('button', { type: 'button', class: 'user-presets-close', 'aria-label': 'Close preset library', 'data-action': 'close', text: '×' });
  const heading = element('h2', { text: 'Your presets' });
  const list = element('div', { class: 'user-presets-list' });
  const nameField = element('input', { type: 'text', name: 'name', maxlength: '64', autocomplete: 'off', placeholder: 'Name this sound', required: '' });
  nameField.spellcheck = false;
  const saveButton = element('button', { type: 'submit', text: 'Save new' });
  const replaceButton = element('button', { type: 'button', 'data-action': 'replace', text: 'Replace selected' });
  const form = element('form', { class: 'user-presets-form' }, element('label', {}, 'Name ', nameField), saveButton, replaceButton);
  const status = element('p', { class: 'user-presets-status', role: 'status', 'aria-live': 'polite' });
  const footer = element('footer', { class: 'user-presets-footer' },
    element('button', { type: 'button', 'data-action': 'import', text: 'Import file…' }),
    element('button', { type: 'button', 'data-action': 'export', text: 'Export file…' }));
  const box = element('section', { class: 'user-presets-box', role: 'dialog', 'aria-modal': 'true', 'aria-label': 'Your Sorvane presets' },
    element('header', { class: 'user-presets-header' }, heading, closeButton), list, form, status, footer);
  const modal = element('div', { class: 'user-presets-modal' }, box);
  modal.hidden = true;
  instrument.append(modal);

  let selected = '';
  let returnFocus = null;
  let busy = false;
  let saveMode = false;

  function showEntries(entries) {
    if (!entries.length) {
      list.replaceChildren(element('p', { class: 'user-presets-empty', text: 'Your saved sounds will appear here.' }));
      return;
    }
    list.replaceChildren(...entries.map((name) => element('button', {
      type: 'button',
      class: 'user-preset-entry',
      'aria-pressed': name === selected ? 'true' : 'false',
      text: name,
    })));
  }

  const DONE = { save: 'Saved.', load: 'Loaded.' };

  async function request(...args) {
    if (busy) return;
    busy = true;
    box.setAttribute('aria-busy', 'true');
    try {
      if (typeof window.presetLibraryCommand !== 'function') throw new Error('The preset library is not available.');
      const reply = await window.presetLibraryCommand(...args);
      // A call whose request failed completes without a reply: nothing was
      // listed, saved or loaded.
      if (!reply || typeof reply !== 'object' || !Array.isArray(reply.entries)) throw new Error('The instrument did not answer.');
      const error = typeof reply.error === 'string' ? reply.error : '';
      status.textContent = error || DONE[args[0]] || '';
      showEntries(reply.entries.map(String));
    } catch (error) {
      status.textContent = `Could not access the preset library. ${error && error.message ? error.message : error}`;
    } finally {
      busy = false;
      box.removeAttribute('aria-busy');
    }
  }

  function close() {
    if (busy) return false;
    modal.hidden = true;
    if (returnFocus && typeof returnFocus.focus === 'function') returnFocus.focus({ preventScroll: true });
    return true;
  }

  window.openUserPresets = async (mode) => {
    if (busy) return;
    saveMode = mode === 'save';
    returnFocus = document.activeElement;
    modal.hidden = false;
    selected = '';
    status.textContent = '';
    form.hidden = !saveMode;
    await request('list');
    if (saveMode) {
      const shown = document.getElementById('preset')?.textContent || '';
      nameField.value = shown.endsWith(MODIFIED_MARK) ? shown.slice(0, -MODIFIED_MARK.length) : shown;
      nameField.focus();
      nameField.select();
    } else {
      closeButton.focus();
    }
  };

  list.addEventListener('click', (event) => {
    const entry = event.target.closest('.user-preset-entry');
    if (!entry || busy) return;
    selected = entry.textContent;
    nameField.value = selected;
    if (saveMode) {
      list.querySelectorAll('.user-preset-entry').forEach((item) => {
        item.setAttribute('aria-pressed', item === entry ? 'true' : 'false');
      });
      status.textContent = 'Selected for replacement. Your current sound has not changed.';
    } else {
      request('load', selected);
    }
  });

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    selected = nameField.value.trim();
    request('save', selected, false);
  });

  function handOver(command) {
    if (close() && typeof window.instrumentCommand === 'function') window.instrumentCommand(command);
  }

  box.addEventListener('click', (event) => {
    const action = event.target.closest('[data-action]')?.dataset.action;
    if (action === 'close') close();
    else if (action === 'import') handOver('load');
    else if (action === 'export') handOver('save');
    else if (action === 'replace') {
      if (!selected || nameField.value.trim() !== selected) {
        status.textContent = 'Select a saved preset first, then choose Replace selected.';
      } else {
        request('save', selected, true);
      }
    }
  });

  // Presses on the backdrop never reach the faceplate behind it.
  modal.addEventListener('pointerdown', (event) => {
    event.stopPropagation();
    if (!box.contains(event.target)) close();
  });

  // Visible buttons and inputs of the box, in document order.
  const focusable = () => Array.from(box.querySelectorAll('button, input'))
    .filter((node) => !node.closest('[hidden]'));

  modal.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      close();
    } else if (event.key === 'Tab') {
      const items = focusable();
      if (!items.length) return;
      const first = items[0];
      const last = items[items.length - 1];
      if (event.shiftKey && document.activeElement === first) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && document.activeElement === last) {
        event.preventDefault();
        first.focus();
      } else if (!box.contains(document.activeElement)) {
        event.preventDefault();
        first.focus();
      }
    }
  });

  const sizeSelector = document.getElementById('interface-size');
  sizeSelector?.addEventListener('change', () => {
    if (typeof window.instrumentCommand === 'function') window.instrumentCommand('resize', Number(sizeSelector.value));
  });
})();
