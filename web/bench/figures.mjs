// Figures of the page beside a bare xterm.js page that only echoes keys, measured in one run
// of headless Chromium: node figures.mjs SITE_DIR OUT_DIR
//  - the bytes a first visit loads, gzipped;
//  - navigation to the first screen drawn, and a key to the frame that answers it (medians);
//  - screenshots of the title, the location screen mid-edit and the results, desktop and phone.
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { desktop, launch, phone, serve } from '../test/browser.mjs';
import { waitForText } from '../test/screen.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node figures.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const runs = 9;

function gzippedKB(dir) {
  let total = 0;
  for (const name of readdirSync(dir)) total += gzipSync(readFileSync(join(dir, name)), { level: 9 }).length;
  return total / 1024;
}

// The bare page beside copies of the same xterm.js files.
const bare = mkdtempSync(join(tmpdir(), 'orbical-echo-'));
copyFileSync(join(here, 'echo.html'), join(bare, 'index.html'));
for (const name of ['xterm.js', 'xterm.css', 'addon-webgl.js']) copyFileSync(join(site, name), join(bare, name));

// Called in the page before its scripts: notes when the terminal first draws the title's
// last line, and when it draws after each key.
function timeDrawing() {
  const times = { keys: [], frames: [] };
  window.drawTimes = times;
  window.addEventListener('keydown', () => times.keys.push(performance.now()), true);
  let terminal = null;
  Object.defineProperty(window, 'orbical', {
    configurable: true,
    get: () => terminal && { terminal },
    set(value) {
      terminal = value.terminal;
      terminal.onRender(() => {
        const now = performance.now();
        const buffer = terminal.buffer.active;
        let shown = false;
        for (let y = 0; y < 25 && !shown; y++) shown = buffer.getLine(y).translateToString().includes('appuyer sur une touche');
        if (shown && times.title === undefined) times.title = now;
        times.frames.push(now);
      });
    },
  });
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The time from the latest key to the first frame drawn after it.
async function answerTime(page) {
  await page.waitForFunction(() => window.drawTimes.frames.some(t => t > window.drawTimes.keys.at(-1)));
  return page.evaluate(() => {
    const key = window.drawTimes.keys.at(-1);
    return window.drawTimes.frames.find(t => t > key) - key;
  });
}

// One first visit: when the title is drawn, how long the first key takes to be answered (on
// the page, a whole new screen), and a character typed in a field (one cell; the bare page
// echoes it). toField: the keys and texts that lead from the menu to the site's first field.
async function visit(browser, url, toField) {
  const context = await browser.newContext(desktop);
  await context.addInitScript(timeDrawing);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.drawTimes.title !== undefined);
  const title = await page.evaluate(() => window.drawTimes.title);
  await page.waitForTimeout(200);
  await page.keyboard.press('x');  // any key leaves the title; the bare page echoes it
  const answer = await answerTime(page);
  for (const [key, text] of toField) {
    await page.keyboard.type(key);
    await waitForText(page, text);
  }
  await page.waitForTimeout(100);
  await page.keyboard.type('6');
  const typed = await answerTime(page);
  await context.close();
  return { title, answer, typed };
}

// The two pages in turn, so that the machine's load weighs on both alike.
async function measure(browser, urls) {
  const toField = [[[' ', 'Votre choix .'], ['C', 'deux temps'], ['V', 'Situation']], []];
  const seen = urls.map(() => ({ title: [], answer: [], typed: [] }));
  for (let i = 0; i < runs; i++) {
    for (const [n, url] of urls.entries()) {
      const { title, answer, typed } = await visit(browser, url, toField[n]);
      seen[n].title.push(title);
      seen[n].answer.push(answer);
      seen[n].typed.push(typed);
    }
  }
  return seen.map(s => ({ title: median(s.title), answer: median(s.answer), typed: median(s.typed) }));
}

async function screenshots(browser, url) {
  for (const [name, options] of [['desktop', desktop], ['phone', phone]]) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.goto(url);
    await waitForText(page, 'appuyer sur une touche');
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(out, `${name}-title.png`) });
    await page.keyboard.press('Space');
    await waitForText(page, 'Votre choix .');
    await page.keyboard.type('C');
    await waitForText(page, 'deux temps');
    await page.keyboard.type('V');
    await waitForText(page, 'Situation');
    await page.keyboard.type('6');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.keyboard.type('4');
    await waitForText(page, '4...,..');
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(out, `${name}-location-mid-edit.png`) });
    await page.keyboard.type('8');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.keyboard.type('V');
    await waitForText(page, 'Votre choix :');
    await page.keyboard.type('3');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Orientation');
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(out, `${name}-results.png`) });
    await context.close();
  }
}

mkdirSync(out, { recursive: true });
const servers = [await serve(site), await serve(bare)];
const browser = await launch();
const [page, floor] = await measure(browser, servers.map(server => server.url));
await screenshots(browser, servers[0].url);
await browser.close();
for (const server of servers) server.close();
const sizes = { page: gzippedKB(site), floor: gzippedKB(bare) };
rmSync(bare, { recursive: true, force: true });

const row = (what, a, b, unit) => `${what.padEnd(34)} ${a.toFixed(1).padStart(8)} ${unit}  bare xterm.js ${b.toFixed(1).padStart(8)} ${unit}  ratio ${(a / b).toFixed(2)}`;
console.log(row('first visit, gzipped', sizes.page, sizes.floor, 'KB'));
console.log(row('navigation to the title drawn', page.title, floor.title, 'ms'));
console.log(row('key to the answering frame', page.answer, floor.answer, 'ms'));
console.log(row('character typed in a field', page.typed, floor.typed, 'ms'));
console.log(`(medians of ${runs} runs each; screenshots in ${out})`);
