// Nine colour profiles for the sound field, chosen by the Color knob.
// The first colour of each profile is its main colour.
const PaletteBank = (() => {
  const profiles = Object.freeze([
    { name: 'Pearl', colors: ['#d0d7e1', '#edf0f4', '#9aa5b6', '#faf9f5', '#343d50'] },
    { name: 'Glacier', colors: ['#73bde1', '#b8dfed', '#337bb7', '#eef6f5', '#253f69'] },
    { name: 'Lagoon', colors: ['#54c9bc', '#b6e7d2', '#229885', '#f1f0ce', '#1e4d4b'] },
    { name: 'Jade', colors: ['#7fb580', '#d2dfad', '#397b67', '#f4eed7', '#243f37'] },
    { name: 'Solar', colors: ['#efb954', '#ecdcb6', '#ce8d29', '#f7f1e5', '#454137'] },
    { name: 'Ember', colors: ['#ee9562', '#f3cab4', '#cb542e', '#fff0db', '#67322c'] },
    { name: 'Rose', colors: ['#e57aa4', '#f0c3d4', '#b64778', '#fcece6', '#582b4e'] },
    { name: 'Iris', colors: ['#a18bd7', '#d9cdef', '#7754bd', '#f5effd', '#322a59'] },
    { name: 'Midnight', colors: ['#617ddf', '#afbfee', '#2d48ac', '#efd2af', '#171f45'] },
  ].map((profile) => Object.freeze({ ...profile, colors: Object.freeze(profile.colors) })));

  const last = profiles.length - 1;
  const clamp01 = (value) => (Number.isFinite(value) ? Math.min(1, Math.max(0, value)) : 0);
  const rgb = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));

  // Five [r, g, b] triples between the two neighbouring profiles, eased so
  // that the colours rest on each profile and move quickly between them.
  function sample(value) {
    const position = clamp01(value) * last;
    const left = Math.floor(position);
    const right = Math.min(left + 1, last);
    const f = position - left;
    const mix = f * f * (3 - 2 * f);
    return profiles[left].colors.map((hex, i) => {
      const from = rgb(hex);
      const to = rgb(profiles[right].colors[i]);
      return from.map((channel, c) => channel + (to[c] - channel) * mix);
    });
  }

  const name = (value) => profiles[Math.round(clamp01(value) * last)].name;

  return Object.freeze({ profiles, sample, name });
})();
