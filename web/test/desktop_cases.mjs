// The cases of a desktop browser (and of a phone at the ratio 1): every screen golden, the
// tones, the editing keys, the replies, the restart and the offline reload.
import { contexts, tones } from './audio_recorder.mjs';
import { desktop, phone } from './browser.mjs';
import { burstsAtSatellitePrompt } from './burst.mjs';
import { check, same } from './check.mjs';
import { key, toLocation, type, workedExampleResults } from './flows.mjs';
import { rowColours, screenRows, waitForScreen, waitForText } from './screen.mjs';

// The VGA colours the program uses, as the terminal must show them.
const lightGreyOnBlue = 'aaaaaa/0000aa';
const yellowOnBlue = 'ffff55/0000aa';
const greenOnBlack = '00aa00/000000';
const lightGreenOnBlack = '55ff55/000000';

const ticks = n => n / 18.2;  // clock ticks in seconds

// Checks a row's colours against runs of [foreground/background, count] that cover its 80
// cells; blanks are checked for their background only.
async function expectColours(page, row, expectedRuns) {
  const expected = expectedRuns.flatMap(([colours, count]) => Array(count).fill(colours));
  const shown = await rowColours(page, row);
  const wrong = shown.flatMap((c, i) => {
    const [fg, bg] = c.split('/');
    const [efg, ebg] = expected[i].split('/');
    return bg === ebg && (fg === '*' || fg === efg) ? [] : [`column ${i + 1}: ${c}, expected ${expected[i]}`];
  });
  check(wrong.length === 0, `colours of row ${row}:\n  ${wrong.slice(0, 8).join('\n  ')}`);
}

// Field editing keys on the location screen, and what they leave in its two rows. Each step
// is typed text or a key, which the on-screen variant sends by its button.
const editingSteps = [
  ['type', '123'], ['key', 'ArrowLeft'], ['key', 'Backspace'], ['key', 'Delete'],  // 1
  ['key', 'ArrowLeft'], ['key', 'ArrowRight'], ['type', '9'], ['key', 'Enter'],    // longitude 19
  ['type', '5'], ['key', 'ArrowLeft'], ['key', 'Tab'],             // decimals 5, ended on cell 1
  ['key', 'Shift+Tab'],                                            // back to the decimals
  ['type', '7'], ['key', 'Escape'], ['key', 'Enter'],              // 7 undone: 5 again
  ['type', '48'], ['key', 'Enter'], ['key', 'Enter'],              // latitude 48
];
const editedRows = {
  11: '     Longitude de la position de réception --------------- 19  ,5   degrés',
  14: '     Latitude de la position de réception ---------------- 48  ,    degrés',
};
const buttons = {
  Escape: 'esc', Tab: 'tab', 'Shift+Tab': 'backtab', ArrowLeft: 'left', ArrowRight: 'right',
  Backspace: 'backspace', Delete: 'delete', Enter: 'enter',
};

async function editLocation(page, onScreenKeys) {
  await toLocation(page);
  for (const [kind, what] of editingSteps) {
    if (kind === 'type') await type(page, what);
    else if (!onScreenKeys) await key(page, what);
    else await page.locator(`#keypad button[data-key="${buttons[what]}"]`).tap();
  }
  await waitForText(page, '[V]alidation');
  const rows = await screenRows(page);
  for (const [row, text] of Object.entries(editedRows)) same(rows[row - 1], text, `row ${row}`);
  same(await tones(page), [], 'tones (no key may be refused)');
}

// The refusals of the field editor on the empty longitude field, and the menu's.
const refusals = [
  { what: 'Left on the first cell', keys: ['ArrowLeft'], hz: 131, ticks: 1.6 },
  { what: 'Right at the end', keys: ['ArrowRight'], hz: 220, ticks: 1.5 },
  { what: 'Delete at the end', keys: ['Delete'], hz: 220, ticks: 1.5 },
  { what: 'Backspace on the first cell', keys: ['Backspace'], hz: 220, ticks: 1.5 },
  { what: 'Home', keys: ['Home'], hz: 220, ticks: 1.2 },
  { what: 'a control character', keys: ['Control+A'], hz: 433, ticks: 1.2 },
  { what: 'a character in the full field', keys: ['1', '2', '3', '4', '5'], hz: 262, ticks: 1.2 },
  { what: 'Tab off the first cell', keys: ['Tab'], hz: 160, ticks: 1.6 },
];

async function refusalTones(page) {
  await waitForScreen(page, 'title.txt');
  // The page's own warm-up key, once the frame after it is drawn, has neither made a sound
  // possible nor typed anything.
  await page.waitForFunction(() => window.audioRecord.pageKeys === 1);
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve, 50))));
  same(await contexts(page), [], 'audio contexts before any key');
  await waitForScreen(page, 'title.txt');
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
  await type(page, 'Z');  // no menu item: the bell
  await page.waitForFunction(() => window.audioRecord.tones.length === 1);
  await type(page, 'C');
  await waitForScreen(page, 'procedure.txt');
  await type(page, 'V');
  await waitForScreen(page, 'location_first_visit.txt');
  for (const refusal of refusals) for (const name of refusal.keys) await key(page, name);
  await page.waitForFunction(n => window.audioRecord.tones.length === n, refusals.length + 1);

  const heard = await tones(page);
  const near = (a, b) => Math.abs(a - b) < 1e-3;
  const bell = { hz: 800, seconds: 0.25 };
  const expected = [{ what: 'the menu\'s bell', ...bell },
    ...refusals.map(r => ({ what: r.what, hz: r.hz, seconds: ticks(r.ticks) }))];
  expected.forEach((e, i) => {
    const t = heard[i];
    check(t.type === 'square' && t.frequency === e.hz && near(t.seconds, e.seconds),
      `${e.what}: heard ${JSON.stringify(t)}, expected a square wave of ${e.hz} Hz for ${e.seconds.toFixed(4)} s`);
    check(t.state !== 'closed', `${e.what}: sounded on a closed context`);
  });
  // Keys typed in a burst: each tone starts once the one before has ended.
  for (let i = 2; i < heard.length; i++)
    check(heard[i].wall >= heard[i - 1].wall + heard[i - 1].seconds * 1000 - 2,
      `${expected[i].what} started ${(heard[i].wall - heard[i - 1].wall).toFixed(1)} ms after the tone before, ` +
      `which lasts ${(heard[i - 1].seconds * 1000).toFixed(1)} ms`);
  const made = await contexts(page);
  check(made.length === 1, `one audio context, made by the first key: ${JSON.stringify(made)}`);
}

// Escape gives back the field's text at once: the answering frame comes without another key.
async function escapeAtOnce(page) {
  await toLocation(page);
  await type(page, '12');
  await waitForText(page, '12..,..');
  await page.evaluate(() => {
    window.escapeTimes = {};
    window.addEventListener('keydown', () => { window.escapeTimes.key = performance.now(); }, true);
    window.orbical.terminal.onWriteParsed(() => { window.escapeTimes.frame ??= performance.now(); });
  });
  await key(page, 'Escape');
  await waitForText(page, '....,..', 2000);
  const { key: at, frame } = await page.evaluate(() => window.escapeTimes);
  check(frame - at < 100, `Escape answered after ${(frame - at).toFixed(1)} ms`);
}

// The title is on the page before the program has loaded (its code is held back a second
// here), in its colours; a key pressed then is the program's once it runs: the menu, golden.
function slowProgram() {
  const compile = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = (...args) =>
    compile.apply(WebAssembly, args).then(code => new Promise(resolve => setTimeout(() => resolve(code), 1000)));
}
async function keyBeforeProgram(page) {
  await waitForScreen(page, 'title.txt');
  for (const row of [1, 12, 24]) await expectColours(page, row, [[lightGreyOnBlue, 80]]);
  await key(page, 'Space');
  const loaded = await page.evaluate(() => Promise.race([window.orbical.module.then(() => true), false]));
  same(loaded, false, 'the program loaded when the key was pressed');
  await waitForScreen(page, 'main_menu.txt');
  for (const row of [1, 2, 3]) await expectColours(page, row, [[lightGreyOnBlue, 80]]);
  same(await tones(page), [], 'tones');
}

// The warm-up runs' frames go to a second terminal, never opened, that reads what every screen
// of the run shows and is let go once the runs are over; the page's own stays golden.
function recordTerminals() {
  const made = window.terminalsMade = [];
  const decoder = new TextDecoder();
  let Made;
  Object.defineProperty(window, 'Terminal', {
    configurable: true,
    get: () => Made,
    set(Terminal) {
      Made = class extends Terminal {
        constructor(options) {
          super(options);
          made.push(this.record = { text: '', opened: false, disposed: false });
        }
        open(parent) { this.record.opened = true; return super.open(parent); }
        write(data, callback) {
          this.record.text += typeof data === 'string' ? data : decoder.decode(data);
          return super.write(data, callback);
        }
        dispose() { this.record.disposed = true; return super.dispose(); }
      };
    },
  });
}
async function warmUpTerminal(page) {
  await page.waitForFunction(() => window.terminalsMade.some(t => t.disposed), null, { timeout: 10000 });
  const [own, practice, ...more] = await page.evaluate(() => window.terminalsMade);
  same(more.length, 0, 'terminals beyond the page\'s and the warm-up\'s');
  check(own.opened && !own.disposed, 'the page\'s terminal is open and kept');
  check(!practice.opened && practice.disposed, 'the warm-up\'s terminal was never opened and is let go');
  for (const text of ['appuyer sur une touche', 'Votre choix', 'Situation', 'Orientation', 'Fin du Programme'])
    check(practice.text.includes(text), `the warm-up's terminal read "${text}"`);
  await waitForScreen(page, 'title.txt');
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
}

// The end: the closing screen stays, the button starts a new run from the title screen.
async function workedExampleAndRestart(page) {
  await waitForScreen(page, 'title.txt');
  for (let row = 1; row <= 24; row++) await expectColours(page, row, [[lightGreyOnBlue, 80]]);
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
  for (const [item, screen] of [['E', 'explanations.txt'], ['L', 'satellite_list_page.txt'], ['A', 'notice.txt']]) {
    await type(page, item);
    await waitForScreen(page, screen);
    await key(page, 'Space');
    await waitForScreen(page, 'main_menu.txt');
  }
  await type(page, 'C');
  await waitForScreen(page, 'procedure.txt');
  await expectColours(page, 23, [[lightGreyOnBlue, 1], [greenOnBlack, 12], [lightGreyOnBlue, 2],
    [greenOnBlack, 12], [lightGreyOnBlue, 2], [greenOnBlack, 23], [lightGreyOnBlue, 2],
    [greenOnBlack, 15], [lightGreyOnBlue, 5], [lightGreenOnBlack, 3], [lightGreyOnBlue, 3]]);
  await type(page, 'V');
  await waitForScreen(page, 'location_first_visit.txt');
  await expectColours(page, 11, [[lightGreyOnBlue, 59], [yellowOnBlue, 4], [lightGreyOnBlue, 17]]);
  await workedExampleResults(page);
  await key(page, 'Enter');
  await waitForScreen(page, 'main_menu.txt');
  await type(page, 'Q');
  await waitForScreen(page, 'closing.txt');
  await page.waitForSelector('#restart:not([hidden])');
  await page.waitForTimeout(300);
  await waitForScreen(page, 'closing.txt', 0);
  // xterm.js keeps whether the cursor shows to itself.
  check(await page.evaluate(() => window.orbical.terminal._core.coreService.isCursorHidden),
    'a cursor is left under the closing screen');
  await page.click('#restart');
  await waitForScreen(page, 'title.txt');
  check(await page.isHidden('#restart'), 'the restart button stays while the program runs');
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
}

// What xterm.js answers to a terminal's queries (device attributes, a mode's state, the
// status) comes in like keys; the program must take none of it for a key.
async function repliesSwallowed(page) {
  await waitForScreen(page, 'title.txt');
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
  const replies = await page.evaluate(() => new Promise(resolve => {
    const terminal = window.orbical.terminal;
    const seen = [];
    const listener = terminal.onData(data => seen.push(data));
    terminal.write('\x1b[c\x1b[?2026$p\x1b[5n', () => setTimeout(() => { listener.dispose(); resolve(seen); }, 200));
  }));
  check(replies.length >= 3, `xterm.js gave ${JSON.stringify(replies)} to three queries`);
  same(await tones(page), [], 'bells after the replies (the menu rings for any key it refuses)');
  await type(page, 'E');
  await waitForScreen(page, 'explanations.txt');
}

// The phone: the grid within the width, nothing to scroll sideways; a tap on the screen
// gives the terminal the focus, and the touch keyboard stays closed.
async function phoneLayout(page) {
  await waitForScreen(page, 'title.txt');
  await page.evaluate(() => document.activeElement.blur());
  await page.locator('#screen').tap();
  check(await page.evaluate(() => document.activeElement.classList.contains('xterm-helper-textarea')),
    'a tap on the screen leaves the terminal without the focus');
  same(await page.evaluate(() => document.activeElement.inputMode), 'none', 'the touch keyboard\'s mode');
  const sizes = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    view: document.documentElement.clientWidth,
    grid: document.querySelector('.xterm-screen').getBoundingClientRect().right,
    keys: document.querySelector('#keypad').getBoundingClientRect().right,
  }));
  check(sizes.page <= sizes.view && sizes.grid <= sizes.view && sizes.keys <= sizes.view,
    `wider than the phone: ${JSON.stringify(sizes)}`);
  await editLocation(page, true);
}

// Offline: once the first visit is cached, a reload without network runs the worked example;
// the page opens by its file's name too.
async function offline(page, context) {
  await waitForScreen(page, 'title.txt');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await toLocation(page);
  await workedExampleResults(page);
  await page.goto(new URL('index.html', page.url()).href);
  await waitForScreen(page, 'title.txt');
}

export const desktopCases = [
  { name: 'the worked example, every screen golden, and the restart', options: desktop, run: workedExampleAndRestart },
  { name: 'refusal tones: each kind, one after another, the menu\'s bell', options: desktop, run: refusalTones },
  { name: 'editing keys from the keyboard', options: desktop, run: page => editLocation(page, false) },
  { name: 'a 360x740 phone: fits the width, on-screen keys edit', options: phone(360, 740), run: phoneLayout },
  { name: 'Escape answers at once', options: desktop, run: escapeAtOnce },
  { name: 'the title before the program has loaded, and a key pressed then', options: desktop, init: slowProgram, run: keyBeforeProgram },
  { name: 'the warm-up\'s frames read by a terminal nobody sees, let go after the runs', options: desktop, init: recordTerminals, run: warmUpTerminal },
  { name: 'the terminal\'s replies to queries are no keys', options: desktop, run: repliesSwallowed },
  { name: 'offline reload runs the worked example', options: desktop, run: offline },
  { name: 'bursts of 20 and 255 keys, and of letters beyond ASCII, at the satellite prompt arrive whole', options: desktop, run: burstsAtSatellitePrompt },
];

