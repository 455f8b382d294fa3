// The page's only door to the native side. It binds the editor's native
// functions and owns the timing of all traffic: instrument commands run one
// after another, the state is polled every 80 ms, the keyboard every 33 ms on
// a route of its own, the waveform at most once per display frame.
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
