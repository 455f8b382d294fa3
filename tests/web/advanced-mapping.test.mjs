// Advanced panel value mapping and value text, checked as tables of cases.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, webDir, fixtureDir } from './load-script.mjs';

const page = loadScripts([fixtureDir + 'advanced-controls.js', webDir + 'advanced-mapping.js']);
const mapping = page.SorvaneAdvancedMapping;
const byId = Object.fromEntries(page.AdvancedDefinition.map((d) => [d.id, d]));
const { format, shownValue } = loadScripts([webDir + 'advanced.js']).module.exports;

const close = (actual, expected, tolerance, label) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${label}: ${actual} is not ${expected}`);

test('the mapping is published on the window and as a module object', () => {
  const moduleCopy = loadScripts([webDir + 'advanced-mapping.js']);
  assert.deepEqual(Object.keys(moduleCopy.module.exports).sort(), ['fromPosition', 'inverse', 'position', 'resolve']);
  assert.equal(moduleCopy.module.exports, moduleCopy.SorvaneAdvancedMapping);
});

test('resolve: effective setting from base and travel', () => {
  const cases = [
    // id, base, travel, effective
    ['adv_filter1_cutoff', 1000, 0, 1000],
    ['adv_filter1_cutoff', 1000, 1, 20000],
    ['adv_filter1_cutoff', 1000, -1, 20],
    ['adv_filter1_cutoff', 1000, 0.5, Math.sqrt(1000 * 20000)],
    ['adv_filter1_cutoff', 50000, 0.5, 20000], // base beyond range is clamped first
    ['adv_osc1_morph', 40, 0.5, 70],
    ['adv_osc1_morph', 40, -0.25, 30],
    ['adv_osc1_tune', 0, 0.125, 6],
    ['adv_osc1_tune', 0, -0.125, -6],
    ['adv_osc1_tune', 0, 1, 12], // reach of 48 semitones, limited to the fader's 12
    ['adv_osc1_tune', 3, 0, 3],
    ['adv_osc1_tune', 0, 1 / 96, 1], // half a semitone rounds away from zero
    ['adv_osc1_tune', 0, -1 / 96, -1],
    ['adv_osc1_unison', 1, 0.5, 4],
    ['adv_osc1_unison', 2, 0.25, 3], // 3.25 rounds to a whole voice
    ['adv_osc1_engine', 4, -1, 4], // follow the sound's own choice
    ['adv_osc1_engine', 4, 7, 7],
    ['adv_gate_ms', 30, 250, 250], // absolute: the value is the setting
  ];
  for (const [id, base, travel, expected] of cases) {
    close(mapping.resolve(byId[id], base, travel), expected, 1e-6, `${id} ${base} ${travel}`);
  }
  assert.ok(Object.is(mapping.resolve(byId.adv_osc1_tune, 0, 0.001), 0), 'no negative zero');
});

test('inverse: the travel that reaches a setting', () => {
  const cases = [
    ['adv_osc1_tune', 0, 6, 0.125],
    ['adv_osc1_tune', 0, -12, -0.25],
    ['adv_osc1_tune', 0, 40, 0.25], // beyond the fader's range
    ['adv_osc1_tune', 2, 2.3, 0],
    ['adv_filter1_cutoff', 1000, 20000, 1],
    ['adv_filter1_cutoff', 1000, Math.sqrt(1000 * 20000), 0.5],
    ['adv_filter1_cutoff', 1000, 20, -1],
    ['adv_osc1_morph', 40, 70, 0.5],
    ['adv_osc1_morph', 40, 40 + 1e-12, 0],
    ['adv_osc1_morph', 100, 100, 0],
  ];
  for (const [id, base, effective, expected] of cases) {
    close(mapping.inverse(byId[id], base, effective), expected, 1e-9, `${id} ${base} ${effective}`);
  }
});

test('position and fromPosition', () => {
  const cutoff = byId.adv_filter1_cutoff;
  const expectedCap = (Math.log(1000) - Math.log(20)) / (Math.log(20000) - Math.log(20));
  close(mapping.position(cutoff, 0, 1000), expectedCap, 1e-12, 'cutoff cap at travel 0');
  close(expectedCap, 0.566, 0.001, 'about 0.566');
  assert.equal(format(cutoff, mapping.resolve(cutoff, 1000, 0)), '1.00 kHz');

  const cases = [
    // id, base, position, value
    ['adv_osc1_morph', NaN, 0, -1], // without a base the fader spans the travel linearly
    ['adv_osc1_morph', NaN, 0.75, 0.5],
    ['adv_osc1_morph', undefined, 1.4, 1],
    ['adv_osc1_tune', 0, 0.75, 0.125],
    ['adv_osc1_tune', 0, 0.5 + 1 / 24, 1 / 48], // one key step is one semitone
    ['adv_filter1_cutoff', 1000, 1, 1],
    ['adv_filter1_cutoff', 1000, -3, -1],
    ['adv_gate_ms', 30, 0, 20],
    ['adv_gate_ms', 30, 1, 2000],
    ['adv_gate_ms', 30, 0.5, Math.sqrt(20 * 2000)],
  ];
  for (const [id, base, t, expected] of cases) {
    close(mapping.fromPosition(byId[id], t, base), expected, 1e-9, `${id} at ${t}`);
  }
  close(mapping.position(byId.adv_osc1_morph, 0.5, NaN), 0.75, 1e-12, 'linear without base');
  close(mapping.position(byId.adv_osc1_tune, 0.125, 0), 0.75, 1e-12, 'tune +6 st');
});

test('a quarter-width drag on a tune fader from base 0 stores 6/48 and plays +6 semitones', () => {
  const tune = byId.adv_osc1_tune;
  const start = mapping.position(tune, 0, 0);
  const raw = mapping.fromPosition(tune, start + 0.25, 0);
  const stored = Math.round(raw / 0.00001) * 0.00001;
  close(stored, 0.125, 1e-12, 'stored travel');
  assert.equal(mapping.resolve(tune, 0, stored), 6);
  assert.equal(format(tune, mapping.resolve(tune, 0, stored)), '+6 st');
});

test('value text', () => {
  const unit = (u, extra = {}) => ({ unit: u, choices: [], ...extra });
  const cases = [
    [unit('s'), 0.0042, '4.2 ms'],
    [unit('s'), 0.004, '4 ms'],
    [unit('s'), 0.25, '250 ms'],
    [unit('s'), 0.0125, '13 ms'],
    [unit('s'), 1.5, '1.50 s'],
    [unit('s'), 12.34, '12.3 s'],
    [unit('Hz'), 12500, '12.5 kHz'],
    [unit('Hz'), 1000, '1.00 kHz'],
    [unit('Hz'), 9999, '10.00 kHz'],
    [unit('Hz'), 440, '440 Hz'],
    [unit('Hz'), 55.55, '55.5 Hz'],
    [unit('Hz'), 0.5, '0.50 Hz'],
    [unit('ms'), 29.6, '30 ms'],
    [unit('%'), 42, '42%'],
    [unit('%'), 42.25, '42.3%'],
    [unit('st'), 6, '+6 st'],
    [unit('st'), -2.5, '-2.5 st'],
    [unit('st'), 0, '0 st'],
    [unit('x'), 1.5, '1.50×'],
    [unit('voices'), 1, '1 voice'],
    [unit('voices'), 3, '3 voices'],
    [unit('cents'), 12.4, '12 ¢'],
    [unit(''), 0.5, '0.5'],
    [unit('dB'), 12.25, '12.3 dB'],
    [unit('dB'), 3, '3 dB'],
    [unit('s'), NaN, '—'],
    [unit('Hz'), Infinity, '—'],
    [byId.adv_tail_mode, 0, 'Quick'],
    [byId.adv_tail_mode, 0.6, 'Natural'],
    [byId.adv_osc1_engine, 25, '25'],
  ];
  for (const [d, n, expected] of cases) assert.equal(format(d, n), expected, `${d.unit} ${n}`);
});

test('shown value of a control', () => {
  const cases = [
    // descriptor, entry, text
    [byId.adv_osc1_morph, { value: 0.333 }, '+33% offset'],
    [byId.adv_osc1_morph, { value: -0.5 }, '-50% offset'],
    [byId.adv_osc1_morph, { value: 0.00005 }, 'Preset'],
    [byId.adv_osc1_morph, { value: 0.333, effective: 60 }, '60%'],
    [byId.adv_osc1_unison, { value: 0, effective: 1 }, '1 voice'],
    [byId.adv_osc1_engine, { value: -1 }, 'Preset'],
    [byId.adv_osc1_engine, { value: 3 }, 'Bells'],
    [byId.adv_osc1_engine, { value: -1, effective: 2 }, 'Formant'],
    [byId.adv_gate_ms, { value: 30 }, '30 ms'],
    [byId.adv_amp_attack, { value: 0, effective: 0.0042 }, '4.2 ms'],
  ];
  for (const [d, entry, expected] of cases) assert.equal(shownValue(d, entry), expected, `${d.id} ${JSON.stringify(entry)}`);
});
