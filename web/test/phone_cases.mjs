// Phones held either way, at their own device pixel ratios: the layout read back from the
// page, and the worked example typed on the keypad alone.
import { tones } from './audio_recorder.mjs';
import { phone } from './browser.mjs';
import { check, same } from './check.mjs';
import { screenRows, waitForScreen, waitForText } from './screen.mjs';

export const phoneSizes = [
  { width: 360, height: 740, ratio: 1 },
  { width: 390, height: 844, ratio: 3 },
  { width: 412, height: 915, ratio: 2.625 },
];
// Each size standing and lying.
export const phoneViews = phoneSizes.flatMap(({ width, height, ratio }) => [
  { name: `${width}x${height}`, width, height, ratio },
  { name: `${height}x${width}`, width: height, height: width, ratio },
]);

// The layout as the page has it: the viewport, what scrolls, the grid, the keypad, the font
// in device pixels and every button shown.
export function measureLayout(page) {
  return page.evaluate(() => {
    const box = element => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const root = document.documentElement;
    return {
      view: { width: innerWidth, height: innerHeight },
      scroll: { width: root.scrollWidth, height: root.scrollHeight, x: scrollX, y: scrollY },
      grid: box(document.querySelector('.xterm-screen')),
      keypad: box(document.getElementById('keypad')),
      panel: box(document.getElementById('panel')),
      font: window.orbical.terminal.options.fontSize * devicePixelRatio,
      buttons: [...document.querySelectorAll('button, input')].filter(b => b.checkVisibility())
        .map(b => ({ name: b.textContent || b.id, inPanel: b.closest('#panel') !== null, cut: b.scrollWidth > b.clientWidth + 1, ...box(b) })),
    };
  });
}

// The font the renderer itself fits: the largest whole number of device pixels at which the
// live terminal's grid stands in the layout's room, each size tried on the terminal. The page
// computes its font from the character's metrics instead; the two must agree.
function probedFont(page) {
  return page.evaluate(async () => {
    const { room } = await import('./source/layout.js');
    const { width, height } = room();
    const terminal = window.orbical.terminal;
    const kept = terminal.options.fontSize;
    const fits = devicePixels => {
      terminal.options.fontSize = devicePixels / devicePixelRatio;
      const grid = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
      return grid.width <= width && grid.height <= height;
    };
    let low = 4;
    let high = 256;
    while (high - low > 1) {
      const middle = Math.floor((low + high) / 2);
      if (fits(middle)) low = middle;
      else high = middle;
    }
    terminal.options.fontSize = kept;
    return low;
  });
}

async function checkFont(page, what) {
  const font = await page.evaluate(() => window.orbical.terminal.options.fontSize * devicePixelRatio);
  same(Math.round(font), await probedFont(page), `${what}: the font in device pixels`);
}

const inside = (b, view) => b.left >= 0 && b.top >= 0 && b.right <= view.width + 0.01 && b.bottom <= view.height + 0.01;

// Nothing scrolls, the grid and every button are inside the viewport, the buttons are big
// enough for a finger and show their words whole, the font is whole device pixels, and the grid fills the width
// standing or the height lying, with the keypad below it or beside it. The panel may be
// taller than its room, and then scrolls within it: it must be in view, its buttons reachable
// in it.
export async function checkLayout(page, what) {
  const m = await measureLayout(page);
  const landscape = m.view.width > m.view.height;
  check(m.scroll.width <= m.view.width && m.scroll.height <= m.view.height && m.scroll.x === 0 && m.scroll.y === 0,
    `${what}: the page scrolls: ${JSON.stringify(m.scroll)} in ${JSON.stringify(m.view)}`);
  check(inside(m.grid, m.view), `${what}: the grid is not all in view: ${JSON.stringify(m.grid)}`);
  check(Math.abs(m.font - Math.round(m.font)) < 1e-6, `${what}: the font is ${m.font} device pixels`);
  const filled = landscape ? m.grid.height / m.view.height : m.grid.width / m.view.width;
  check(filled >= 0.85, `${what}: the grid fills ${(filled * 100).toFixed(0)} % of the ${landscape ? 'height' : 'width'}`);
  check(landscape ? m.keypad.left >= m.grid.right : m.keypad.top >= m.grid.bottom,
    `${what}: the keypad is not ${landscape ? 'beside' : 'below'} the grid: ${JSON.stringify(m.keypad)}`);
  if (m.panel.height > 0) check(inside(m.panel, m.view), `${what}: the panel is not all in view: ${JSON.stringify(m.panel)}`);
  const wrong = m.buttons.filter(b => b.width < 44 - 0.01 || b.height < 44 - 0.01 || !(b.inPanel || inside(b, m.view)));
  check(wrong.length === 0, `${what}: buttons too small or out of view: ${JSON.stringify(wrong)}`);
  const cut = m.buttons.filter(b => b.cut);
  check(cut.length === 0, `${what}: buttons whose words are cut: ${JSON.stringify(cut.map(b => b.name))}`);
  return m;
}

// A point of the page where nothing is drawn, the black around the grid and the keys, far
// enough from them that the browser's touch adjustment takes a tap there for none of them.
async function blackPoint(page) {
  const point = await page.evaluate(() => {
    const black = (x, y) => {
      const e = document.elementFromPoint(x, y);
      return !e || e.matches('body, main, #side');
    };
    const reach = [-30, -15, 0, 15, 30];  // px around the point
    const clear = (x, y) => reach.every(dx => reach.every(dy => black(x + dx, y + dy)));
    for (let y = innerHeight - 2; y > 0; y -= 7) {
      for (let x = 2; x < innerWidth; x += 7) if (clear(x, y)) return { x, y };
    }
    return null;
  });
  check(point !== null, 'no black area on the page');
  return point;
}

export async function tapBlack(page) {
  const { x, y } = await blackPoint(page);
  await page.touchscreen.tap(x, y);
}

// The keypad's keys by what they show or name.
const keyNames = { Entrée: 'enter', Échap: 'esc', Tab: 'tab', 'Maj+Tab': 'backtab', '←': 'left', '→': 'right', '⌫': 'backspace', Suppr: 'delete', ',': 'decimal' };
export async function tapKeys(page, ...labels) {
  for (const label of labels) {
    const selector = keyNames[label] ? `[data-key="${keyNames[label]}"]` : `[data-send="${label}"]`;
    await page.locator(`#keypad button${selector}`).tap();
  }
}

// From the title to the results of the worked example, keys tapped on the keypad only, with
// a tap on the black area before some of them; the decimal key ends an integer part, so that
// 2, decimal, 35 gives 2,35 as typed.
async function keypadOnly(page, view) {
  await waitForScreen(page, 'title.txt');
  await checkLayout(page, `${view.name}, title`);
  await tapBlack(page);
  await tapKeys(page, 'Entrée');
  await waitForScreen(page, 'main_menu.txt');
  await checkLayout(page, `${view.name}, menu after Entrée`);
  await tapKeys(page, 'C');
  await waitForScreen(page, 'procedure.txt');
  await tapKeys(page, 'V');
  await waitForScreen(page, 'location_first_visit.txt');
  await checkLayout(page, `${view.name}, location`);
  await tapKeys(page, '2', ',', '3', '5');
  await waitForText(page, '2   ,35  degrés');
  await tapBlack(page);
  await tapKeys(page, 'Échap', 'Maj+Tab', '6', ',', '0', '0', 'Entrée', '4', '8', ',', 'Entrée');
  await waitForText(page, '[V]alidation');
  const rows = await screenRows(page);
  same(rows[10].slice(55), '--- 6   ,00  degrés', 'the longitude as typed');
  same(rows[13].slice(55), '--- 48  ,    degrés', 'the latitude as typed');
  await tapKeys(page, 'V');
  await waitForText(page, 'Votre choix :');
  await tapKeys(page, '3', 'Entrée');
  await waitForScreen(page, 'results_east_of_south.txt');
  same(await tones(page), [], 'tones (no key may be refused)');
  await checkLayout(page, `${view.name}, results`);
  await tapKeys(page, 'Entrée');
  await waitForScreen(page, 'main_menu.txt');
  await page.waitForSelector('#panel', { state: 'hidden' });
  // A key of the phone's own keyboard, or a desktop's, after a tap on the black area.
  await tapBlack(page);
  await page.keyboard.press('E');
  await waitForScreen(page, 'explanations.txt');
  // The phone's own keyboard opens only when asked for, and closes again.
  const keyboard = () => page.evaluate(() => ({
    mode: window.orbical.terminal.textarea.inputMode,
    focused: document.activeElement === window.orbical.terminal.textarea,
    pressed: document.getElementById('phone-keyboard').getAttribute('aria-pressed'),
  }));
  same(await keyboard(), { mode: 'none', focused: true, pressed: 'false' }, 'the phone\'s keyboard before it is asked for');
  await page.locator('#phone-keyboard').tap();
  same(await keyboard(), { mode: 'text', focused: true, pressed: 'true' }, 'the phone\'s keyboard asked for');
  await page.locator('#phone-keyboard').tap();
  same(await keyboard(), { mode: 'none', focused: true, pressed: 'false' }, 'the phone\'s keyboard put away');
  // The font at this size, then with the phone turned.
  await checkFont(page, view.name);
  await page.setViewportSize({ width: view.height, height: view.width });
  await page.waitForFunction(width => innerWidth === width, view.height);
  await checkFont(page, `${view.name} turned`);
  await checkLayout(page, `${view.name} turned`);
}

export const phoneCases = phoneViews.map(view => ({
  name: `a ${view.name} phone at ratio ${view.ratio}: fits, nothing scrolls, the worked example on the keypad alone, the font the largest that fits, turned too`,
  ratio: view.ratio,
  options: phone(view.width, view.height, view.ratio),
  run: page => keypadOnly(page, view),
}));
