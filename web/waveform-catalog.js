// Records of the scope designs compared in the design gallery. The live scope
// looks its design up here; the pictures they name are not part of the plug-in.
(function () {
  'use strict';
  const record = (id, file, name, description) =>
    Object.freeze({ id, file, name, description, src: 'assets/waveform-studies/' + file });
  window.WaveformMockups = Object.freeze([
    record('01', '01-cyan-precision.png', 'Cyan precision', 'A sharp cyan trace, a white phosphor core and a fine grid beneath smoked glass.'),
    record('02', '02-green-phosphor.png', 'Green phosphor', 'A luminous green oscilloscope with fine harmonic detail and fading persistence.'),
    record('03', '03-stereo-duet.png', 'Stereo duet', 'Warm coral for the left channel above, cool cyan for the right below. Two luminous traces beneath smoked glass.'),
    record('04', '04-coral-transient.png', 'Coral transient', 'A coral transient settling into a finely resolved, cool-colored waveform.'),
    record('05', '05-radiant-ribbon.png', 'Radiant ribbon', 'A sculptural waveform with translucent thickness and illuminated edges.'),
    record('06', '06-time-cascade.png', 'Time cascade', 'A crisp foreground waveform with dimmer histories receding behind it.'),
    record('07', '07-neon-filament.png', 'Neon filament', 'A fine luminous waveform suspended inside the display like a glass filament.'),
    record('08', '08-pulse-bed.png', 'Pulse bed', 'A dense waveform envelope with fine internal detail and a bright outer contour.'),
    record('09', '09-glass-etching.png', 'Glass etching', 'Cyan and coral traces read through thin, layered glass planes.'),
    record('10', '10-amber-memory.png', 'Amber memory', 'A lemon and amber waveform with gentle persistence and cooler echoes.'),
  ]);
})();
