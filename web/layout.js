// The grid's size: the largest font, in whole pixels of the device, at which the 80x25 grid
// fits the page with room left for the keypad: below the grid when the phone stands (the
// grid fills the width), beside it when it lies (the grid fills the height).

const sideWidth = 4 * 44 + 3 * 4 + 8;  // px: four keys of 44 px, their gaps and the margins
const sideHeight = 4 * 44 + 3 * 4 + 44 + 14 + 24;  // four rows of keys, the tools, the turn line
const margin = 8;  // px around the grid

export function startLayout(terminal) {
  const grid = () => terminal.element.querySelector('.xterm-screen').getBoundingClientRect();

  function fits(devicePixels, width, height) {
    terminal.options.fontSize = devicePixels / devicePixelRatio;
    const { width: w, height: h } = grid();
    return w <= width && h <= height;
  }

  function fit() {
    const landscape = innerWidth > innerHeight;
    const width = innerWidth - (landscape ? sideWidth + margin : margin);
    const height = innerHeight - (landscape ? margin : sideHeight + margin);
    // The grid grows with the font: the largest size that fits, by halving.
    let low = 4;
    let high = 256;
    while (high - low > 1) {
      const middle = Math.floor((low + high) / 2);
      if (fits(middle, width, height)) low = middle;
      else high = middle;
    }
    fits(low, width, height);
  }

  fit();
  window.addEventListener('resize', fit);
  // A phone turned changes the ratio's room but not always the window's size at once.
  screen.orientation?.addEventListener('change', fit);
}
