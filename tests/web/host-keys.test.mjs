// The page's host-key block, as a Windows editor switches it on: which keys
// go to the host through "hostKey" and which stay in the page, Space held
// and typed, modifiers, the keypad with and without Num Lock, an input
// method's composition, a failing call, and the block absent without the
// flag. The host records every "hostKey" call in its native-call log.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageSuite, openPage } from './harness.mjs';

// The editor built here is a Linux one and never switches the block on, so
// these pages come from the model server, which can serve them as Windows does.
const { host, browser } = pageSuite({ model: true });

// Every key event that reaches the document, i.e. got past the block.
const recordPageKeys = () => {
  window.pageKeys = [];
  for (const type of ['keydown', 'keyup']) {
    document.addEventListener(type, (event) => {
      window.pageKeys.push([type === 'keydown' ? 'down' : 'up', event.code, event.isComposing]);
    });
  }
};

async function openKeysPage({ enabled = true } = {}) {
  await host.fresh();
  if (enabled) await host.hostKeys(true);
  const opened = await openPage(browser, host.root, { init: recordPageKeys });
  const session = await opened.context.newCDPSession(opened.page);
  // Key events with any code, key and key code, through the browser's input
  // pipeline like a real key.
  const raw = (type, { code, key, keyCode, location = 0, repeat = false }) => session.send('Input.dispatchKeyEvent', {
    type: type === 'down' ? 'rawKeyDown' : 'keyUp', code, key, windowsVirtualKeyCode: keyCode, location, autoRepeat: repeat,
  });
  return { ...opened, session, raw };
}

// The "hostKey" calls as [type, keyCode, repeat], once every call the page
// has made so far has reached the host (one transport keeps them in order).
async function hostKeyCalls(page) {
  await page.evaluate(() => window.instrumentKeyboard('state'));
  return (await host.calls('hostKey')).map((entry) => entry.args);
}

const pageKeys = (page) => page.evaluate(() => window.pageKeys.map(([type, code]) => [type, code]));

async function openSearch(page) {
  await page.click('#preset-toggle');
  await page.waitForFunction(() => document.activeElement?.classList.contains('preset-search'));
  await page.fill('.preset-search', '');
  await page.evaluate(() => { window.pageKeys.length = 0; });
  await host.clearLog();
}

test('a letter goes to the host, press, repeats and release, and never reaches the page', async () => {
  const { page, errors } = await openKeysPage();
  await host.clearLog();
  await page.keyboard.down('KeyA');
  await page.keyboard.down('KeyA');
  await page.keyboard.up('KeyA');
  await page.keyboard.press('Digit7');
  await page.keyboard.press('Slash');
  assert.deepEqual(await hostKeyCalls(page), [
    ['down', 65, false], ['down', 65, true], ['up', 65, false],
    ['down', 55, false], ['up', 55, false],
    ['down', 191, false], ['up', 191, false],
  ]);
  assert.deepEqual(await pageKeys(page), []);
  assert.deepEqual(errors, []);
});

test('letters, digits, punctuation and Space are host keys; other keys stay in the page', async () => {
  const { page, raw } = await openKeysPage();
  const keys = [
    // code, key, keyCode, host key
    ['KeyZ', 'z', 90, true],
    ['Digit0', '0', 48, true],
    ['Backquote', '`', 192, true],
    ['Minus', '-', 189, true],
    ['Equal', '=', 187, true],
    ['BracketLeft', '[', 219, true],
    ['BracketRight', ']', 221, true],
    ['Backslash', '\\', 220, true],
    ['Semicolon', ';', 186, true],
    ['Quote', "'", 222, true],
    ['Comma', ',', 188, true],
    ['Period', '.', 190, true],
    ['IntlBackslash', '<', 226, true],
    ['IntlRo', '\\', 193, true],
    ['IntlYen', '\\', 220, true],
    ['Space', ' ', 32, true],
    ['F5', 'F5', 116, false],
    ['ArrowLeft', 'ArrowLeft', 37, false],
    ['Home', 'Home', 36, false],
    ['Backspace', 'Backspace', 8, false],
    ['Escape', 'Escape', 27, false],
    ['ShiftLeft', 'Shift', 16, false],
    ['ContextMenu', 'ContextMenu', 93, false],
    ['AudioVolumeUp', 'AudioVolumeUp', 175, false],
  ];
  for (const [code, key, keyCode, hostKey] of keys) {
    await host.clearLog();
    await page.evaluate(() => { window.pageKeys.length = 0; });
    await raw('down', { code, key, keyCode });
    await raw('up', { code, key, keyCode });
    const expected = hostKey ? [['down', keyCode, false], ['up', keyCode, false]] : [];
    assert.deepEqual(await hostKeyCalls(page), expected, code);
    assert.deepEqual(await pageKeys(page), hostKey ? [] : [['down', code], ['up', code]], code);
  }
});

test('in a text field letters are typed, and their releases still go to the host', async () => {
  const { page } = await openKeysPage();
  await openSearch(page);
  await page.keyboard.press('KeyS');
  await page.keyboard.press('KeyK');
  await page.keyboard.press('KeyY');
  assert.equal(await page.inputValue('.preset-search'), 'sky');
  assert.deepEqual(await hostKeyCalls(page), [['up', 83, false], ['up', 75, false], ['up', 89, false]]);
  assert.deepEqual(await pageKeys(page), [['down', 'KeyS'], ['down', 'KeyK'], ['down', 'KeyY']]);
});

test('Space held outside text fields sends one press and one release; the repeats are swallowed', async () => {
  const { page } = await openKeysPage();
  await host.clearLog();
  await page.keyboard.down('Space');
  for (let i = 0; i < 4; i += 1) await page.keyboard.down('Space');
  await page.keyboard.up('Space');
  assert.deepEqual(await hostKeyCalls(page), [['down', 32, false], ['up', 32, false]]);
  assert.deepEqual(await pageKeys(page), []);

  // The next hold is a press of its own.
  await host.clearLog();
  await page.keyboard.press('Space');
  assert.deepEqual(await hostKeyCalls(page), [['down', 32, false], ['up', 32, false]]);
});

test('Space in a text field types a space, unless its press already went to the host', async () => {
  const { page } = await openKeysPage();
  await openSearch(page);
  await page.keyboard.type('a b');
  assert.equal(await page.inputValue('.preset-search'), 'a b');
  assert.deepEqual(await hostKeyCalls(page), [['up', 65, false], ['up', 66, false]]);

  // Held on the faceplate, then focus moves into the field: the repeats and
  // the release belong to the press the host has.
  await page.fill('.preset-search', '');
  await page.evaluate(() => document.activeElement.blur());
  await host.clearLog();
  await page.keyboard.down('Space');
  await page.focus('.preset-search');
  await page.keyboard.down('Space');
  await page.keyboard.down('Space');
  await page.keyboard.up('Space');
  assert.equal(await page.inputValue('.preset-search'), '');
  const calls = await hostKeyCalls(page);
  assert.deepEqual(calls, [['down', 32, false], ['up', 32, false]]);
});

test('a letter with Ctrl, Alt or the Windows key stays in the page; its release goes to the host', async () => {
  const { page } = await openKeysPage();
  for (const modifier of ['Control', 'Alt', 'Meta']) {
    await host.clearLog();
    await page.evaluate(() => { window.pageKeys.length = 0; });
    await page.keyboard.down(modifier);
    await page.keyboard.down('KeyS');
    await page.keyboard.up('KeyS');
    await page.keyboard.up(modifier);
    assert.deepEqual(await hostKeyCalls(page), [['up', 83, false]], modifier);
    const seen = await pageKeys(page);
    assert.deepEqual(seen.filter(([, code]) => code === 'KeyS'), [['down', 'KeyS']], modifier);
  }
});

test('keypad keys go to the host only while they type digits or operators', async () => {
  const { page, raw } = await openKeysPage();
  const keypad = [
    // code, key, keyCode, host key
    ['Numpad1', '1', 97, true], // Num Lock on
    ['Numpad1', 'End', 35, false], // Num Lock off
    ['Numpad0', '0', 96, true],
    ['Numpad0', 'Insert', 45, false],
    ['Numpad5', '5', 101, true],
    ['Numpad5', 'Clear', 12, false],
    ['Numpad8', '8', 104, true],
    ['Numpad8', 'ArrowUp', 38, false],
    ['NumpadDecimal', '.', 110, true],
    ['NumpadDecimal', ',', 110, true], // a decimal comma layout
    ['NumpadDecimal', 'Delete', 46, false],
    ['NumpadMultiply', '*', 106, true],
    ['NumpadAdd', '+', 107, true],
    ['NumpadSubtract', '-', 109, true],
    ['NumpadDivide', '/', 111, true],
    ['NumpadEnter', 'Enter', 13, false],
    ['NumpadEqual', '=', 187, false],
  ];
  for (const [code, key, keyCode, hostKey] of keypad) {
    await host.clearLog();
    await page.evaluate(() => { window.pageKeys.length = 0; });
    await raw('down', { code, key, keyCode, location: 3 });
    await raw('up', { code, key, keyCode, location: 3 });
    const expected = hostKey ? [['down', keyCode, false], ['up', keyCode, false]] : [];
    assert.deepEqual(await hostKeyCalls(page), expected, `${code} ${key}`);
    assert.deepEqual(await pageKeys(page), hostKey ? [] : [['down', code], ['up', code]], `${code} ${key}`);
  }
});

test('an input method composition sends nothing', async () => {
  const { page, session, raw } = await openKeysPage();
  await openSearch(page);
  // Keys an input method is composing with, as Windows reports them.
  const composing = async (code) => {
    await raw('down', { code, key: 'Process', keyCode: 229 });
    await raw('up', { code, key: 'Process', keyCode: 229 });
  };
  await session.send('Input.imeSetComposition', { text: 'k', selectionStart: 1, selectionEnd: 1 });
  await composing('KeyK');
  await session.send('Input.imeSetComposition', { text: 'か', selectionStart: 1, selectionEnd: 1 });
  await composing('KeyA');
  await composing('Space');
  await session.send('Input.insertText', { text: '華' });
  assert.equal(await page.inputValue('.preset-search'), '華');
  assert.deepEqual(await hostKeyCalls(page), []);
  const seen = await page.evaluate(() => window.pageKeys);
  assert.deepEqual(seen.map(([type, code, isComposing]) => [type, code, isComposing]), [
    ['down', 'KeyK', true], ['up', 'KeyK', true],
    ['down', 'KeyA', true], ['up', 'KeyA', true],
    ['down', 'Space', true], ['up', 'Space', true],
  ]);

  // With the composition committed, releases go to the host again.
  await page.keyboard.press('KeyB');
  assert.deepEqual(await hostKeyCalls(page), [['up', 66, false]]);
});

test('a failing host-key call is logged, and the key still stays out of the page', async () => {
  const { page, errors } = await openKeysPage();
  await page.evaluate(() => {
    const post = window.__JUCE__.postMessage;
    window.__JUCE__.postMessage = (message) => {
      if (JSON.parse(message).payload?.name === 'hostKey') throw new Error('no host window');
      post(message);
    };
  });
  await host.clearLog();
  await page.keyboard.press('KeyQ');
  assert.deepEqual(await hostKeyCalls(page), []);
  assert.deepEqual(await pageKeys(page), []);
  const logged = errors.filter((text) => text.startsWith('Host key:'));
  assert.equal(logged.length, 2, errors.join('\n'));
  assert.ok(logged.every((text) => text.includes('no host window')), errors.join('\n'));
});

test('without the flag the block does not exist: keys stay in the page and nothing is sent', async () => {
  const { page, errors } = await openKeysPage({ enabled: false });
  await host.clearLog();
  await page.keyboard.press('KeyA');
  await page.keyboard.down('Space');
  await page.keyboard.down('Space');
  await page.keyboard.up('Space');
  await page.keyboard.press('Numpad1');
  assert.deepEqual(await hostKeyCalls(page), []);
  assert.deepEqual(await pageKeys(page), [
    ['down', 'KeyA'], ['up', 'KeyA'], ['down', 'Space'], ['down', 'Space'], ['up', 'Space'], ['down', 'Numpad1'], ['up', 'Numpad1'],
  ]);
  assert.deepEqual(errors, []);
});
