// A model of the instrument's native side as the page sees it: the state
// snapshot, the command words with undo, the page keyboard with its release
// and tracking generations, the waveform frame and the user preset library
// over real files. It stands in for the processor until the test host that
// serves the real one can take its place (the tests only speak to a URL).
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const WEB = new URL('../../web/', import.meta.url).pathname;

function loadScript(file, names) {
  const source = fs.readFileSync(path.join(WEB, file), 'utf8');
  const window = {};
  const context = vm.createContext({ window, document: { documentElement: { classList: { add() {} } } } });
  vm.runInContext(`${source}\n;this.__out = {${names.map((n) => `${n}: typeof ${n} !== 'undefined' ? ${n} : window.${n}`).join(',')}};`, context);
  return context.__out;
}

// Plain copies, so that they compare equal to values made here.
export const { InstrumentPresets: bank, CuratedPresets: curated } = JSON.parse(JSON.stringify(loadScript('presets.js', ['InstrumentPresets', 'CuratedPresets'])));

function advancedCatalogue() {
  if (!fs.existsSync(path.join(WEB, 'advanced-controls.js'))) return [];
  const { AdvancedDefinition } = loadScript('advanced-controls.js', ['AdvancedDefinition']);
  return Array.isArray(AdvancedDefinition) ? AdvancedDefinition : [];
}

const IDS = ['preset', 'motion', 'texture', 'color', 'space', 'glideAmount', 'output', 'glide', 'sourceV2', 'source'];
const DEFAULT_PROGRAM = bank.findIndex((entry) => entry.name === 'Burnished Skyline');
const reachable = new Set(curated);
const reachableProgram = (p) => (Number.isInteger(p) && reachable.has(p) ? p : DEFAULT_PROGRAM);

// Parameter ranges: plain values are limited and snapped as the host
// parameters do it.
const RANGES = {
  preset: [0, 31, 1], motion: [0, 100, 0.01], texture: [0, 100, 0.01], color: [0, 100, 0.01],
  space: [0, 100, 0.01], glideAmount: [0, 100, 0.01], output: [0, 100, 0.01], glide: [0, 1, 1],
  sourceV2: [0, 53, 1], source: [0, 1024, 1],
};

function snap(id, value) {
  const [low, high, step] = RANGES[id];
  const v = Number(value);
  if (!Number.isFinite(v)) return low;
  const limited = Math.min(high, Math.max(low, v));
  return Math.round(limited / step) * step;
}

const toFloat = (value) => {
  const n = typeof value === 'boolean' ? Number(value) : Number.parseFloat(value);
  return Number.isFinite(n) ? n : 0;
};
const toInt = (value) => Math.trunc(toFloat(value));
const toBool = (value) => (typeof value === 'string' ? value !== '' && value !== 'false' && value !== '0' : Boolean(value));
const float32 = (value) => Math.fround(value);

// ---------------------------------------------------------------- names

export const MESSAGES = {
  invalidSave: 'Use 1–64 characters, without path or filename punctuation.',
  exists: 'A preset with this name already exists. Choose Replace to overwrite it.',
  writeFailed: 'Could not save the preset. The previous file was preserved.',
  invalidLoad: 'Invalid preset name.',
  size: 'Not a valid Sorvane preset (maximum 1 MB).',
  read: 'Could not read this preset.',
  notPreset: 'This file is not a Sorvane preset.',
  tooLong: 'This name is too long for a file. Use fewer characters.',
  missing: 'No preset with this name exists.',
};

const ILLEGAL = /["@#,;:<>*^|?\\/\r\n\t]/;
// 1 to 64 characters, trimmed, no path or file name punctuation and no lone
// surrogate half.
function plainName(name) {
  const length = [...name].length;
  return length > 0 && length <= 64 && name !== '.' && name !== '..' && name === name.trim() && !ILLEGAL.test(name) &&
    !/[\ud800-\udfff]/u.test(name);
}
// The file and its temporary sibling fit 255 bytes.
const fitsFileName = (name) => Buffer.byteLength(name, 'utf8') <= 255 - 17;
export function validName(name) {
  return plainName(name) && fitsFileName(name);
}

const escapeXml = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const unescapeXml = (text) => text.replace(/&quot;/g, '"').replace(/&gt;/g, '>').replace(/&lt;/g, '<').replace(/&amp;/g, '&');

// The framework's binary XML: a four-byte magic, the text length and the
// zero-terminated text.
const MAGIC = 0x21324356;
function toBinaryXml(xml) {
  const text = Buffer.from(`${xml}\0`, 'utf8');
  const head = Buffer.alloc(8);
  head.writeUInt32LE(MAGIC, 0);
  head.writeUInt32LE(text.length, 4);
  return Buffer.concat([head, text]);
}
function fromBinaryXml(bytes) {
  if (bytes.length < 8 || bytes.readUInt32LE(0) !== MAGIC) return null;
  const size = bytes.readUInt32LE(4);
  if (size > bytes.length - 8) return null;
  return bytes.subarray(8, 8 + size).toString('utf8').replace(/\0$/, '');
}

// ------------------------------------------------------------ processor

export class Processor {
  constructor({ presetFolder }) {
    this.presetFolder = presetFolder;
    this.catalogue = advancedCatalogue();
    this.params = {
      preset: 0, motion: 50, texture: 50, color: 50, space: 50, glideAmount: 50, output: 50, glide: 0,
      sourceV2: DEFAULT_PROGRAM + 1, source: 0,
    };
    this.presetName = '';
    this.userPresetProgram = -1;
    this.undoStack = [];
    this.stateGeneration = 0;
    this.undoGeneration = 0;
    this.gestures = new Set();
    this.dialogs = [];
    this.size = [1200, 440];
    this.textEntry = false;

    // Page keyboard and note tracking.
    this.noteHolds = Array.from({ length: 17 }, () => new Array(128).fill(0));
    this.noteVelocities = Array.from({ length: 17 }, () => new Array(128).fill(0));
    this.externalVelocity = new Array(128).fill(0);
    this.editorVelocity = new Array(128).fill(0);
    this.editorKeyDown = new Array(128).fill(false);
    this.externalAttack = new Array(128).fill(0);
    this.reportedAttack = new Array(128).fill(0);
    this.releaseGeneration = 0;
    this.handledReleaseGeneration = 0;
    this.visibleReleaseGeneration = 0;
    this.trackingGeneration = 0;
    this.totalHolds = 0;
    this.queue = [];
    this.midi = [];
    this.blocks = 0;
  }

  // -------------------------------------------------------- programs

  currentProgram() {
    const { source, sourceV2, preset } = this.params;
    let candidate;
    if (source > 0) candidate = Math.min(bank.length - 1, Math.max(0, Math.round(source) - 1));
    else if (sourceV2 > 0) candidate = Math.round(sourceV2) - 1;
    else candidate = Math.round(preset);
    return reachableProgram(candidate);
  }

  setCurrentProgram(index) {
    const p = reachableProgram(Math.min(bank.length - 1, Math.max(0, index)));
    this.params.source = p + 1;
    this.setUserPresetName('');
    const home = bank[p].values;
    ['motion', 'texture', 'color', 'space'].forEach((id, i) => {
      this.params[id] = snap(id, home[i]);
    });
    // The page's copy of the bank carries no glide times: sounds load with
    // glide off and the neutral glide time.
    this.params.glide = 0;
    this.params.glideAmount = 50;
    this.stateGeneration += 1;
  }

  setUserPresetName(name) {
    const cleaned = [...String(name).replace(/[\r\n\t]/g, '').trim()].slice(0, 64).join('');
    this.presetName = cleaned;
    this.userPresetProgram = this.currentProgram();
  }

  userPresetName() {
    return this.userPresetProgram === this.currentProgram() ? this.presetName : '';
  }

  write(id, value) {
    this.params[id] = snap(id, value);
  }

  // -------------------------------------------------------- commands

  synchroniseUndo() {
    if (this.undoGeneration !== this.stateGeneration) {
      this.undoStack = [];
      this.undoGeneration = this.stateGeneration;
    }
  }

  command(args) {
    this.synchroniseUndo();
    if (!args.length) return;
    const word = String(args[0]);
    switch (word) {
      case 'set': {
        if (args.length < 3) return;
        const id = String(args[1]);
        const index = IDS.indexOf(id);
        if (index < 0) return;
        if (index === 0) this.write('source', toFloat(args[2]) + 1);
        else this.write(id, toFloat(args[2]));
        return;
      }
      case 'begin':
      case 'end':
        if (args.length >= 2) {
          const id = String(args[1]);
          if (IDS.includes(id) || this.catalogue.some((d) => d.id === id)) {
            if (word === 'begin') this.gestures.add(id);
            else this.gestures.delete(id);
          }
        }
        return;
      case 'preset':
        if (args.length < 2) return;
        this.setCurrentProgram(toInt(args[1]));
        this.undoStack = [];
        return;
      case 'random': {
        this.undoStack.push({ values: { ...this.params }, userPresetName: this.userPresetName() });
        if (this.undoStack.length > 20) this.undoStack.shift();
        let candidate = this.currentProgram();
        while (candidate === this.currentProgram()) candidate = curated[Math.floor(Math.random() * curated.length)];
        this.write('source', candidate + 1);
        this.setUserPresetName('');
        ['motion', 'texture', 'color', 'space'].forEach((id) => this.write(id, 15 + 70 * Math.random()));
        return;
      }
      case 'undo': {
        const record = this.undoStack.pop();
        if (!record) return;
        ['preset', 'motion', 'texture', 'color', 'space', 'sourceV2', 'source'].forEach((id) => this.write(id, record.values[id]));
        this.setUserPresetName(record.userPresetName);
        return;
      }
      case 'reset':
        this.setCurrentProgram(this.currentProgram());
        this.undoStack = [];
        this.releaseGeneration += 1;
        return;
      default:
    }
  }

  snapshot() {
    this.synchroniseUndo();
    const program = this.currentProgram();
    const out = { preset: program };
    IDS.slice(1).forEach((id) => {
      out[id] = float32(this.params[id]);
    });
    out.userPresetName = this.userPresetName();
    const advanced = {};
    this.catalogue.forEach((d) => {
      const home = Number(d.defaultValue);
      advanced[d.id] = { home, value: home, base: home, effective: home };
    });
    if (advanced.adv_amp_release && advanced.adv_tail_mode && advanced.adv_tail_mode.value < 0.5 && advanced.adv_gate_ms) {
      advanced.adv_amp_release.quickLimitMs = advanced.adv_gate_ms.value;
    }
    out.advanced = advanced;
    out.meter = 0;
    out.undo = this.undoStack.length > 0;
    return out;
  }

  // -------------------------------------------------- notes and keys

  routeNote(source, note, velocity) {
    if (velocity > 0) {
      if (this.totalHolds > 255) return;
      if (source === 16 && this.noteHolds[16][note] !== 0) return;
      this.noteHolds[source][note] += 1;
      this.totalHolds += 1;
      this.noteVelocities[source][note] = velocity;
      if (source < 16) this.externalAttack[note] = ((this.externalAttack[note] & ~255) + 256 + velocity) >>> 0;
    } else if (this.noteHolds[source][note] !== 0) {
      this.noteHolds[source][note] -= 1;
      this.totalHolds -= 1;
      if (this.noteHolds[source][note] === 0) this.noteVelocities[source][note] = 0;
    }
    this.updateVisibleNote(note);
  }

  updateVisibleNote(note) {
    let external = 0;
    for (let s = 0; s < 16; s += 1) {
      if (this.noteHolds[s][note] !== 0) external = Math.max(external, this.noteVelocities[s][note]);
    }
    this.externalVelocity[note] = external;
    this.editorVelocity[note] = this.noteHolds[16][note] !== 0 ? this.noteVelocities[16][note] : 0;
  }

  processEditorNotes() {
    const g = this.releaseGeneration;
    if (g !== this.handledReleaseGeneration) {
      for (let note = 0; note < 128; note += 1) {
        while (this.noteHolds[16][note] !== 0) this.routeNote(16, note, 0);
      }
      this.handledReleaseGeneration = g;
    }
    const ready = this.queue.splice(0);
    ready.forEach((event) => {
      if (event.releaseGeneration === g) this.routeNote(16, event.note, event.velocity);
    });
    this.visibleReleaseGeneration = g;
  }

  clearNoteTracking() {
    this.noteHolds.forEach((row) => row.fill(0));
    this.noteVelocities.forEach((row) => row.fill(0));
    this.externalVelocity.fill(0);
    this.editorVelocity.fill(0);
    this.externalAttack = this.externalAttack.map((word) => (word & ~255) >>> 0);
    this.totalHolds = 0;
    this.trackingGeneration += 1;
  }

  // One audio block: queued page notes first, then the block's MIDI.
  processBlock() {
    this.blocks += 1;
    this.processEditorNotes();
    this.midi.splice(0).forEach(({ channel, note, velocity, controller }) => {
      if (controller === 123 || controller === 120) this.clearNoteTracking();
      else this.routeNote(channel - 1, note, velocity);
    });
  }

  keyboardCommand(args) {
    if (!args.length) return;
    const word = String(args[0]);
    if (word === 'release') {
      this.releaseGeneration += 1;
      return;
    }
    if ((word !== 'on' && word !== 'off') || args.length < 2) return;
    const note = toInt(args[1]);
    if (note < 0 || note > 127) return;
    let velocity = 0;
    if (word === 'on') {
      const v = args.length > 2 ? toFloat(args[2]) : 0.8;
      velocity = Math.min(127, Math.max(1, Math.round(float32(v * 127))));
    }
    this.editorKeyDown[note] = velocity !== 0;
    if (this.queue.length >= 511) {
      this.releaseGeneration += 1;
      return;
    }
    this.queue.push({ note, velocity, releaseGeneration: this.releaseGeneration });
  }

  keyboardSnapshot() {
    const t0 = this.trackingGeneration;
    const reported = this.reportedAttack.slice();
    const r = this.releaseGeneration;
    const v = this.visibleReleaseGeneration;
    let activeNotes = [];
    let externalNotes = [];
    let attacks = [];
    for (let n = 0; n < 128; n += 1) {
      const a = this.externalAttack[n];
      if (a !== reported[n]) {
        reported[n] = a;
        if ((a & 255) !== 0) attacks.push({ note: n, velocity: float32((a & 255) / 127), sequence: a >>> 8 });
      }
      const e = this.externalVelocity[n];
      if (e !== 0) externalNotes.push({ note: n, velocity: float32(e / 127) });
      const p = v === r && this.editorKeyDown[n] ? this.editorVelocity[n] : 0;
      if (Math.max(e, p) !== 0) activeNotes.push({ note: n, velocity: float32(Math.max(e, p) / 127) });
    }
    const t1 = this.trackingGeneration;
    if (t1 === t0) this.reportedAttack = reported;
    else [activeNotes, externalNotes, attacks] = [[], [], []];
    return { activeNotes, externalNotes, attacks, generation: t1 };
  }

  waveformSnapshot() {
    const held = this.externalVelocity.some((v) => v) || this.editorVelocity.some((v) => v);
    const left = new Array(512);
    const right = new Array(512);
    for (let i = 0; i < 512; i += 1) {
      const s = held ? 0.3 * Math.sin((i / 512) * Math.PI * 2 * 4) : 0;
      left[i] = s;
      right[i] = s * 0.8;
    }
    return {
      sequence: this.blocks, time: this.blocks * 256 / 48000, playing: held, sampleRate: 48000,
      peak: held ? 0.3 : 0, level: held ? 0.2 : 0, triggered: held, left, right,
    };
  }

  // ------------------------------------------------------ saved state

  getStateInformation() {
    const params = Object.entries(this.params).map(([id, value]) => `<PARAM id="${id}" value="${value}"/>`).join('');
    const xml = `<?xml version="1.0" encoding="UTF-8"?>\n<HalvorinPrototype version="6" userPresetName="${escapeXml(this.userPresetName())}">${params}</HalvorinPrototype>`;
    return toBinaryXml(xml);
  }

  setStateInformation(bytes) {
    const xml = fromBinaryXml(bytes) || '';
    for (const [, id, value] of xml.matchAll(/<PARAM id="([^"]+)" value="([^"]*)"\/>/g)) {
      if (id in this.params) this.write(id, Number(value));
    }
    const name = /userPresetName="([^"]*)"/.exec(xml);
    this.stateGeneration += 1;
    this.releaseGeneration += 1;
    this.setUserPresetName(name ? unescapeXml(name[1]) : '');
  }

  // ------------------------------------------------- preset library

  listPresets(folder = this.presetFolder) {
    let names = [];
    try {
      names = fs.readdirSync(folder, { withFileTypes: true })
        .filter((item) => item.name.endsWith('.preset') && fs.statSync(path.join(folder, item.name)).isFile())
        .map((item) => item.name);
    } catch {
      return [];
    }
    const key = (name) => path.join(folder, name).toUpperCase();
    return names.sort((a, b) => (key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0)).map((name) => name.slice(0, -'.preset'.length));
  }

  savePreset(rawName, replace, folder = this.presetFolder) {
    const name = String(rawName).trim();
    if (!plainName(name)) return MESSAGES.invalidSave;
    if (!fitsFileName(name)) return MESSAGES.tooLong;
    const target = path.join(folder, `${name}.preset`);
    if (!replace && fs.existsSync(target)) return MESSAGES.exists;
    try {
      fs.mkdirSync(folder, { recursive: true });
    } catch (error) {
      return error.message;
    }
    const old = this.userPresetName();
    this.setUserPresetName(name);
    const temporary = path.join(folder, `.${name}.${process.pid}.tmp`);
    try {
      fs.writeFileSync(temporary, this.getStateInformation());
      fs.renameSync(temporary, target);
      return '';
    } catch {
      fs.rmSync(temporary, { force: true });
      this.setUserPresetName(old);
      return MESSAGES.writeFailed;
    }
  }

  loadPreset(name) {
    if (!validName(String(name))) return MESSAGES.invalidLoad;
    const file = path.join(this.presetFolder, `${name}.preset`);
    if (!fs.existsSync(file)) return MESSAGES.missing;
    return this.importFile(file);
  }

  importFile(file) {
    let size = 0;
    try {
      size = fs.statSync(file).size;
    } catch {
      size = 0;
    }
    if (size <= 0 || size >= 1048576) return MESSAGES.size;
    let bytes;
    try {
      bytes = fs.readFileSync(file);
    } catch {
      return MESSAGES.read;
    }
    const xml = fromBinaryXml(bytes);
    const root = xml && /<([A-Za-z_][\w.-]*)/.exec(xml.replace(/^<\?xml[^>]*\?>\s*/, ''));
    if (!root || root[1].toLowerCase() !== 'halvorinprototype') return MESSAGES.notPreset;
    this.setStateInformation(bytes);
    if (this.userPresetName() === '') this.setUserPresetName(path.basename(file).replace(/\.[^.]*$/, ''));
    return '';
  }

  // ---------------------------------------------- native functions

  native(name, args) {
    switch (name) {
      case 'textEntry':
        this.textEntry = args.length ? toBool(args[0]) : false;
        return undefined;
      case 'keyboard':
        this.keyboardCommand(args);
        return this.keyboardSnapshot();
      case 'waveform':
        return this.waveformSnapshot();
      case 'presetLibrary': {
        const action = args.length ? String(args[0]) : '';
        let error = '';
        if (action === 'save' && args.length >= 2) error = this.savePreset(String(args[1]), args.length > 2 ? toBool(args[2]) : false);
        else if (action === 'load' && args.length >= 2) error = this.loadPreset(String(args[1]));
        return { entries: this.listPresets(), error, state: this.snapshot() };
      }
      case 'instrument': {
        const word = args.length ? String(args[0]) : '';
        if (args.length >= 2 && word === 'resize') {
          const w = Math.min(1800, Math.max(900, toInt(args[1])));
          this.size = [w, Math.round(w * 440 / 1200)];
        } else if (word === 'load' || word === 'save') {
          this.dialogs.push(word);
        } else {
          this.command(args);
        }
        return this.snapshot();
      }
      default:
        return undefined;
    }
  }
}
