// The page's only door to the native side. It binds the editor's native
// functions and owns the timing of all traffic: instrument commands run one
// after another, the state is polled every 80 ms, the keyboard every 33 ms on
// a route of its own, the waveform at most once per display frame. In a
// Windows editor it also hands the host the typing keys the web view keeps
// from it.
//
// Outside the native editor there is no backend and nothing here runs. The
// framework module is loaded only after that check: importing it in a plain
// browser would install a stand-in backend whose promises never settle.

const STATE_POLL_MS = 80;
const KEYBOARD_POLL_MS = 33;
const WAVEFORM_INTERVAL_MS = 1000 / 60 - 1;

const call = (name, ...args) => (typeof window[name] === 'function' ? window[name](...args) : undefined);

function wantsText(element) {
  if (!element) return false;
  const tag = element.tagName;
  if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT') return true;
  const editable = element.getAttribute && element.getAttribute('contenteditable');
  return editable === '' || editable === 'true';
}

// Keys that belong to the host when the page forwards them: letters, digits,
// punctuation and Space by their position, and the keypad only while it
// types digits or operators (not with Num Lock off, not Enter or =).
const HOST_KEY_CODE = /^(?:Key[A-Z]|Digit[0-9]|Backquote|Minus|Equal|BracketLeft|BracketRight|Backslash|Semicolon|Quote|Comma|Period|Slash|IntlBackslash|IntlRo|IntlYen|Space)$/;
const KEYPAD_HOST_KEYS = new Set(['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', ',', '*', '+', '-', '/']);

function isHostKey(event) {
  const code = event.code || '';
  return HOST_KEY_CODE.test(code) || (code.startsWith('Numpad') && KEYPAD_HOST_KEYS.has(event.key));
}

// On Windows the web view keeps every key typed into the page from the
// host's window, so the page hands the host its typing keys itself, ahead of
// every other listener. A text field keeps its presses; every release still
// goes out, so that no key sticks in the host. Space is the transport key:
// one press per hold, however long the key repeats.
function forwardHostKeys(hostKey) {
  let spaceDown = false;

  async function send(type, event) {
    try {
      await hostKey(type, event.keyCode, !!event.repeat);
    } catch (error) {
      console.error('Host key:', error);
    }
  }

  function stop(event) {
    event.preventDefault();
    event.stopImmediatePropagation();
  }

  window.addEventListener('keydown', (event) => {
    if (event.isComposing || !isHostKey(event)) return;
    const typing = wantsText(document.activeElement);
    if (event.code === 'Space') {
      if (typing && !spaceDown) return;
      stop(event);
      if (event.repeat && spaceDown) return;
      spaceDown = true;
      send('down', event);
      return;
    }
    if (typing || event.ctrlKey || event.altKey || event.metaKey) return;
    stop(event);
    send('down', event);
  }, true);

  window.addEventListener('keyup', (event) => {
    if (event.isComposing || !isHostKey(event)) return;
    if (event.code === 'Space') {
      if (!spaceDown) return;
      spaceDown = false;
    }
    stop(event);
    send('up', event);
  }, true);
}

function start(getNativeFunction) {
  let chain = Promise.resolve();
  let busy = 0;
  let keyboardEpoch = 0;
  let readingKeys = false;
  let readingWaveform = false;
  let waveformLoop = 0;
  let lastWaveformRead = -Infinity;

  // 1. Instrument and preset library (and the review route, only on a page
  // that carries the review script).
  const instrument = getNativeFunction('instrument');
  const presetLibrary = getNativeFunction('presetLibrary');
  if (window.presetReview) {
    window.presetReviewCommand = getNativeFunction('presetReview');
    call('refreshPresetReviews');
  }

  // 2.
  window.presetLibraryCommand = async (...args) => {
    const reply = await presetLibrary(...args);
    if (reply && reply.state) window.applyInstrumentState(reply.state);
    return reply;
  };
  const textEntry = getNativeFunction('textEntry');
  const keyboard = getNativeFunction('keyboard');
  const waveform = getNativeFunction('waveform');

  // 3. Waveform: one read per display frame at most, never two in flight,
  // and only while something would show it.
  function readWaveform() {
    readingWaveform = true;
    waveform()
      .then((frame) => call('applyWaveformState', frame))
      .catch((error) => {
        call('clearWaveform');
        console.error('Waveform:', error);
      })
      .finally(() => {
        readingWaveform = false;
      });
  }

  function waveformFrame(now) {
    waveformLoop = requestAnimationFrame(waveformFrame);
    if (readingWaveform || now - lastWaveformRead < WAVEFORM_INTERVAL_MS) return;
    if (typeof window.waveformVisible !== 'function' || !window.waveformVisible()) return;
    lastWaveformRead = now;
    readWaveform();
  }

  function startWaveformLoop() {
    if (!waveformLoop) waveformLoop = requestAnimationFrame(waveformFrame);
  }

  function stopWaveformLoop() {
    cancelAnimationFrame(waveformLoop);
    waveformLoop = 0;
  }

  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      stopWaveformLoop();
      call('clearWaveform');
    } else {
      startWaveformLoop();
    }
  });
  window.addEventListener('pageshow', startWaveformLoop);
  window.addEventListener('pagehide', stopWaveformLoop);
  startWaveformLoop();

  // 4. Keyboard route, beside the instrument chain. A "release" starts a new
  // epoch; replies to anything sent before it are not applied, so a key
  // picture older than the release never comes back.
  window.instrumentKeyboard = (...args) => {
    const word = args[0];
    if (word === 'release') keyboardEpoch += 1;
    const epoch = keyboardEpoch;
    return keyboard(...args).then((reply) => {
      if (epoch === keyboardEpoch && word !== 'release') call('applyKeyboardState', reply);
      return reply;
    });
  };

  function pollKeyboard() {
    if (document.hidden || readingKeys) return;
    readingKeys = true;
    window.instrumentKeyboard('state')
      .catch((error) => console.error('MIDI state:', error))
      .finally(() => {
        readingKeys = false;
      });
  }
  pollKeyboard();
  setInterval(pollKeyboard, KEYBOARD_POLL_MS);

  // 5. Tell the native side whether typing belongs to a text field.
  function reportFocus() {
    textEntry(wantsText(document.activeElement)).catch((error) => console.error('Keyboard focus:', error));
  }
  document.addEventListener('focusin', reportFocus);
  document.addEventListener('focusout', () => queueMicrotask(reportFocus));
  reportFocus();

  // 6. Windows: the host's typing keys, when the editor asks for them.
  if (window.__JUCE__.initialisationData?.sorvaneHostKeys?.[0] === true) forwardHostKeys(getNativeFunction('hostKey'));

  // 7. The serial instrument route: each command goes out only after the
  // previous reply has been applied, so a late reply never overwrites what
  // the user is dragging.
  window.instrumentCommand = (...args) => {
    if (args[0] === 'reset') call('resetKeyboardVisuals');
    busy += 1;
    chain = chain
      .then(() => instrument(...args))
      .then((snapshot) => window.applyInstrumentState(snapshot))
      .catch((error) => console.error('Instrument bridge:', error))
      .finally(() => {
        busy -= 1;
      });
    return chain;
  };

  window.instrumentCommand('state').then(() => {
    call('sorvaneFirstStateArrived');
    setInterval(() => {
      if (!document.hidden && busy === 0) window.instrumentCommand('state');
    }, STATE_POLL_MS);
  });
}

if (window.__JUCE__ && window.__JUCE__.backend) {
  const { getNativeFunction } = await import('./js/juce/index.js');
  start(getNativeFunction);
}
