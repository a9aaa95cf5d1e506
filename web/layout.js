// The grid's size: the largest font, in whole pixels of the device, at which the 80x25 grid
// fits the page with room left for the keypad: below the grid when the phone stands (the
// grid fills the width), beside it when it lies (the grid fills the height). The font is
// computed from the character's metrics as the WebGL renderer sizes its cells, once before
// the terminal opens and again when the phone turns; the live terminal is never tried.

const sideWidth = 4 * 44 + 3 * 4 + 8;  // px: four keys of 44 px, their gaps and the margins
const sideHeight = 4 * 60 + 3 * 4 + 44 + 14 + 24;  // four rows of keys, the tools, the turn line
const margin = 8;  // px around the grid
const columns = 80;
const rows = 25;
export const fontFamily = 'monospace';

// The grid's size in CSS px at a font of so many device pixels, as the WebGL renderer makes
// it: a cell of the character's width floored and its height (ascent and descent) rounded up,
// in device pixels; the grid at the nearest CSS pixel. metrics(size) gives the character's
// width and height in CSS px at a font of size CSS px.
function gridSize(devicePixels, ratio, metrics) {
  const character = metrics(devicePixels / ratio);
  const cellWidth = Math.floor(character.width * ratio);
  const cellHeight = Math.ceil(character.height * ratio);
  return { width: Math.round(columns * cellWidth / ratio), height: Math.round(rows * cellHeight / ratio) };
}

// The largest font in whole device pixels (4 to 255) at which the grid fits width x height
// CSS px, as a size in CSS px. The grid grows with the font: halving finds it.
export function fittedFont(width, height, ratio, metrics) {
  let low = 4;
  let high = 256;
  while (high - low > 1) {
    const middle = Math.floor((low + high) / 2);
    const grid = gridSize(middle, ratio, metrics);
    if (grid.width <= width && grid.height <= height) low = middle;
    else high = middle;
  }
  return low / ratio;
}

// The character's metrics as the terminal measures them: one measureText of a wide letter.
let context = null;
function characterMetrics(size) {
  context ??= document.createElement('canvas').getContext('2d');
  context.font = `${size}px ${fontFamily}`;
  const measured = context.measureText('W');
  return { width: measured.width, height: measured.fontBoundingBoxAscent + measured.fontBoundingBoxDescent };
}

// The room for the grid in the window as it is now, in CSS px.
export function room() {
  const landscape = innerWidth > innerHeight;
  return {
    width: innerWidth - (landscape ? sideWidth + margin : margin),
    height: innerHeight - (landscape ? margin : sideHeight + margin),
  };
}

// The font for the window as it is now, in CSS px.
export function pageFont() {
  const { width, height } = room();
  return fittedFont(width, height, devicePixelRatio, characterMetrics);
}

// The terminal refitted when the window changes.
export function startLayout(terminal) {
  const fit = () => {
    const size = pageFont();
    if (terminal.options.fontSize !== size) terminal.options.fontSize = size;
  };
  window.addEventListener('resize', fit);
  // A phone turned changes the ratio's room but not always the window's size at once.
  screen.orientation?.addEventListener('change', fit);
}
