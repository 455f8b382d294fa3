// A small monoline alphabet for the logotype and the wordmark: each capital
// is a set of polylines in a box one unit high.
const arc = (cx, cy, rx, ry, from, to, steps = 24) => {
  const points = [];
  for (let i = 0; i <= steps; i += 1) {
    const a = from + ((to - from) * i) / steps;
    points.push([cx + rx * Math.cos(a), cy + ry * Math.sin(a)]);
  }
  return points;
};

const PI = Math.PI;

// Each glyph: its width and its polylines.
const GLYPHS = {
  A: [0.78, [[[0, 1], [0.39, 0], [0.78, 1]], [[0.16, 0.62], [0.62, 0.62]]]],
  E: [0.6, [[[0.6, 0], [0, 0], [0, 1], [0.6, 1]], [[0, 0.5], [0.5, 0.5]]]],
  H: [0.7, [[[0, 0], [0, 1]], [[0.7, 0], [0.7, 1]], [[0, 0.5], [0.7, 0.5]]]],
  I: [0, [[[0, 0], [0, 1]]]],
  L: [0.56, [[[0, 0], [0, 1], [0.56, 1]]]],
  N: [0.7, [[[0, 1], [0, 0], [0.7, 1], [0.7, 0]]]],
  O: [0.86, [arc(0.43, 0.5, 0.43, 0.5, 0, 2 * PI, 64)]],
  R: [0.66, [[[0, 1], [0, 0], [0.38, 0], ...arc(0.38, 0.26, 0.26, 0.26, -PI / 2, PI / 2, 20), [0, 0.52]],
    [[0.34, 0.52], [0.66, 1]]]],
  S: [0.62, [[...arc(0.31, 0.25, 0.29, 0.25, -0.15 * PI, -PI, 16).slice(0, -1),
    ...arc(0.31, 0.25, 0.29, 0.25, PI, 0.5 * PI, 10),
    ...arc(0.31, 0.75, 0.31, 0.25, -0.5 * PI, 0.5 * PI, 20),
    ...arc(0.31, 0.75, 0.31, 0.25, 0.5 * PI, 0.85 * PI, 6)]]],
  V: [0.76, [[[0, 0], [0.38, 1], [0.76, 0]]]],
};

// Line segments of a text set in capitals capHeight high, letters `tracking`
// cap heights apart; returns them with the total advance.
export function glyphStrokes(text, capHeight, tracking) {
  const segments = [];
  let x = 0;
  [...text].forEach((letter, index) => {
    const [width, lines] = GLYPHS[letter];
    if (index > 0) x += tracking * capHeight;
    for (const line of lines) {
      for (let i = 1; i < line.length; i += 1) {
        segments.push([x + line[i - 1][0] * capHeight, line[i - 1][1] * capHeight,
          x + line[i][0] * capHeight, line[i][1] * capHeight]);
      }
    }
    x += width * capHeight;
  });
  return { segments, advance: x };
}

// The product wordmark as an SVG of stroked paths.
export function svgWordmark(text) {
  const cap = 100;
  const stroke = 7;
  const { advance } = glyphStrokes(text, cap, 0.42);
  const width = Math.ceil(advance + 2 * stroke + 8);
  const height = cap + 2 * stroke + 8;
  const paths = [];
  let x = 0;
  [...text].forEach((letter, index) => {
    const [glyphWidth, lines] = GLYPHS[letter];
    if (index > 0) x += 0.42 * cap;
    for (const line of lines) {
      const d = line.map(([u, v], i) => `${i ? 'L' : 'M'}${(x + u * cap).toFixed(2)} ${(v * cap).toFixed(2)}`).join('');
      paths.push(`<path d="${d}"/>`);
    }
    x += glyphWidth * cap;
  });
  const shift = stroke + 4;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" role="img" aria-label="${text}">\n` +
    `<g transform="translate(${shift} ${shift})" fill="none" stroke="#e9e2d2" stroke-width="${stroke}" stroke-linecap="round" stroke-linejoin="round">\n` +
    paths.join('\n') + '\n</g>\n</svg>\n';
}
