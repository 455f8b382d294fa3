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

// A stroke of width 2r along one segment as a filled outline: a capsule,
// always traced the same way round, so that overlapping capsules of one path
// fill as their union.
function capsule(x1, y1, x2, y2, r) {
  const length = Math.hypot(x2 - x1, y2 - y1) || 1e-9;
  const nx = (-(y2 - y1) / length) * r;
  const ny = ((x2 - x1) / length) * r;
  const f = (v) => v.toFixed(3);
  return `M${f(x1 + nx)} ${f(y1 + ny)}L${f(x2 + nx)} ${f(y2 + ny)}` +
    `A${f(r)} ${f(r)} 0 0 0 ${f(x2 - nx)} ${f(y2 - ny)}L${f(x1 - nx)} ${f(y1 - ny)}` +
    `A${f(r)} ${f(r)} 0 0 0 ${f(x1 + nx)} ${f(y1 + ny)}Z`;
}

// The product wordmark: the name in extended capitals, drawn as filled
// outlines with a vertical nickel gradient, fitted to its view box.
export function svgWordmark(text) {
  const [width, height] = [809.939, 107.495];
  const stroke = 9;
  const cap = height - stroke - 2;
  const { segments, advance } = glyphStrokes(text, cap, 0.42);
  const extend = (width - stroke - 2) / advance;
  const ox = 1 + stroke / 2;
  const oy = 1 + stroke / 2;
  const outline = segments
    .map(([x1, y1, x2, y2]) => capsule(ox + x1 * extend, oy + y1, ox + x2 * extend, oy + y2, stroke / 2))
    .join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" role="img" aria-labelledby="wordmark-title wordmark-desc">\n` +
    `<title id="wordmark-title">${text[0]}${text.slice(1).toLowerCase()}</title>\n` +
    `<desc id="wordmark-desc">The product name in extended monoline capitals with a nickel finish.</desc>\n` +
    '<defs><linearGradient id="nickel" x1="0" y1="0" x2="0" y2="1">' +
    '<stop offset="0" stop-color="#f1eee3"/><stop offset=".48" stop-color="#d3d8d3"/><stop offset="1" stop-color="#aeb7b3"/>' +
    '</linearGradient></defs>\n' +
    `<path fill="url(#nickel)" fill-rule="nonzero" d="${outline}"/>\n</svg>\n`;
}
