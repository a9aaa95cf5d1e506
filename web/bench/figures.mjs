// Figures of the page, measured in one run of headless Chromium: node figures.mjs SITE_DIR OUT_DIR
//  - the bytes a first visit loads, gzipped;
//  - navigation to the title drawn, and each key of the worked example to the first byte of
//    its answer and to the frame drawn, beside a bare xterm.js page fed the very same bytes
//    (medians);
//  - the layout on phones held either way, at their own device pixel ratios;
//  - screenshots of the menu, the location screen mid-edit and the results with the panel,
//    on a desktop and on a phone either way.
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { desktop, launch, phone, serve } from '../test/browser.mjs';
import { measureLayout, phoneViews } from '../test/phone_cases.mjs';
import { waitForText } from '../test/screen.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node figures.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const runs = 9;

// The worked example, key by key: the key, a text its answer shows, and what the figures
// call it (none: typed but not measured).
const steps = [
  [' ', 'Votre choix .', 'title to menu'],
  ['C', 'deux temps', 'menu to procedure'],
  ['V', 'Situation', 'procedure to location'],
  ['6', '6...,..', 'a character typed in a field'],
  ['Enter', '6   ,..'], ['Enter', '....,..'], ['4', '4...,..'], ['8', '48..,..'], ['Enter', '48  ,..'],
  ['Enter', '[V]alidation'],
  ['V', 'Votre choix :', 'location to satellite list'],
  ['3', '? 3'],
  ['Enter', 'Orientation', 'satellite to results'],
  ['Enter', 'Votre choix .', 'results to menu'],
];

function gzippedKB(dir) {
  let total = 0;
  for (const name of readdirSync(dir)) total += gzipSync(readFileSync(join(dir, name)), { level: 9 }).length;
  return total / 1024;
}

// Called in the page before its scripts: notes each key, each write to the terminal (its
// bytes too when asked) and each frame drawn, and when the title's last line is first drawn.
function timeDrawing(keepBytes) {
  const times = { keys: [], writes: [], frames: [], bytes: [] };
  window.drawTimes = times;
  window.addEventListener('keydown', () => times.keys.push(performance.now()), true);
  let terminal = null;
  Object.defineProperty(window, 'orbical', {
    configurable: true,
    get: () => terminal && { terminal },
    set(value) {
      terminal = value.terminal;
      const write = terminal.write.bind(terminal);
      terminal.write = (data, callback) => {
        if (data.length) {
          times.writes.push(performance.now());
          if (keepBytes) (times.bytes[times.keys.length] ??= []).push(...data);
        }
        return write(data, callback);
      };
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

// One first visit through the worked example: when the title is drawn, and for each key the
// time to the first write after it and to the first frame drawn after it.
async function visit(browser, url, { keepBytes = false, init = null } = {}) {
  const context = await browser.newContext(desktop);
  if (init) await context.addInitScript(init.script, init.arg);
  await context.addInitScript(timeDrawing, keepBytes);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.drawTimes.title !== undefined);
  await page.waitForTimeout(200);
  for (const [key, text] of steps) {
    await page.keyboard.press(key);
    await waitForText(page, text);
    await page.waitForTimeout(60);
  }
  const times = await page.evaluate(() => window.drawTimes);
  await context.close();
  const after = (list, t) => list.find(x => x > t) - t;
  return {
    title: times.title,
    firstByte: times.keys.map(k => after(times.writes, k)),
    frame: times.keys.map(k => after(times.frames, k)),
    bytes: times.bytes,
    font: null,
  };
}

async function pageFont(browser, url) {
  const context = await browser.newContext(desktop);
  const page = await context.newPage();
  await page.goto(url);
  await waitForText(page, 'appuyer sur une touche');
  const font = await page.evaluate(() => window.orbical.terminal.options.fontSize);
  await context.close();
  return font;
}

// The page and the floor in turn, so that the machine's load weighs on both alike.
async function measure(browser, pageUrl, floorUrl) {
  const recorded = await visit(browser, pageUrl, { keepBytes: true });
  const replay = { script: ([frames, font]) => { window.replay = frames; window.replayFont = font; },
    arg: [recorded.bytes.map(b => b ?? []), await pageFont(browser, pageUrl)] };
  const seen = [[], []];
  for (let i = 0; i < runs; i++) {
    seen[0].push(await visit(browser, pageUrl));
    seen[1].push(await visit(browser, floorUrl, { init: replay }));
  }
  return seen.map(visits => ({
    title: median(visits.map(v => v.title)),
    firstByte: steps.map((_, k) => median(visits.map(v => v.firstByte[k]))),
    frame: steps.map((_, k) => median(visits.map(v => v.frame[k]))),
  }));
}

// The layout at each phone size either way, on the location screen (the most keys).
async function layouts(url) {
  const table = [];
  for (const ratio of [...new Set(phoneViews.map(v => v.ratio))]) {
    const browser = await launch(ratio);
    for (const view of phoneViews.filter(v => v.ratio === ratio)) {
      const context = await browser.newContext(phone(view.width, view.height, view.ratio));
      const page = await context.newPage();
      await page.goto(url);
      await waitForText(page, 'appuyer sur une touche');
      for (const [key, text] of steps.slice(0, 3)) {
        await page.keyboard.press(key);
        await waitForText(page, text);
      }
      await page.waitForTimeout(100);
      table.push({ view, layout: await measureLayout(page) });
      await context.close();
    }
    await browser.close();
  }
  return table;
}

// The menu, the location screen mid-edit and the results with the panel.
async function screenshots(browser, url, name, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(url);
  await waitForText(page, 'appuyer sur une touche');
  const shot = async what => {
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(out, `${name}-${what}.png`) });
  };
  await page.keyboard.press('Space');
  await waitForText(page, 'Votre choix .');
  await shot('menu');
  for (const [key, text] of steps.slice(1, 6)) {
    await page.keyboard.press(key);
    await waitForText(page, text);
  }
  await page.keyboard.press('4');
  await waitForText(page, '4...,..');
  await shot('location-mid-edit');
  for (const [key, text] of steps.slice(7, 13)) {
    await page.keyboard.press(key);
    await waitForText(page, text);
  }
  await shot('results');
  await context.close();
}

mkdirSync(out, { recursive: true });
const floorDir = mkdtempSync(join(tmpdir(), 'orbical-replay-'));
copyFileSync(join(here, 'replay.html'), join(floorDir, 'index.html'));
for (const name of ['xterm.js', 'xterm.css', 'addon-webgl.js']) copyFileSync(join(site, name), join(floorDir, name));
const servers = [await serve(site), await serve(floorDir)];
const browser = await launch();
const [page, floor] = await measure(browser, servers[0].url, servers[1].url);
await screenshots(browser, servers[0].url, 'desktop', desktop);
await browser.close();
const table = await layouts(servers[0].url);
const phoneShots = phoneViews.filter(v => v.ratio === 3);
const phoneBrowser = await launch(3);
for (const view of phoneShots) await screenshots(phoneBrowser, servers[0].url, `phone-${view.name}`, phone(view.width, view.height, view.ratio));
await phoneBrowser.close();
for (const server of servers) server.close();
const sizes = { page: gzippedKB(site), floor: gzippedKB(floorDir) };
rmSync(floorDir, { recursive: true, force: true });

const ms = x => `${x.toFixed(2).padStart(7)} ms`;
const row = (what, a, b) => `${what.padEnd(34)} ${a} ${b}  ratio ${(parseFloat(a) / parseFloat(b)).toFixed(2)}`;
console.log(`${'first visit, gzipped'.padEnd(34)} ${sizes.page.toFixed(1).padStart(7)} KB   bare xterm.js ${sizes.floor.toFixed(1)} KB`);
console.log(`${''.padEnd(34)} ${'page'.padStart(10)} ${'floor'.padStart(10)}`);
console.log(row('navigation to the title drawn', ms(page.title), ms(floor.title)));
steps.forEach(([, , name], k) => {
  if (name) console.log(row(`${name}, frame`, ms(page.frame[k]), ms(floor.frame[k])));
});
console.log('key to the first byte of its answer (page): ' +
  steps.flatMap(([, , name], k) => name ? [`${name} ${page.firstByte[k].toFixed(2)} ms`] : []).join(', '));
console.log(`(medians of ${runs} runs each)`);
console.log('\nlayout on the location screen (CSS px; font also in device px)');
console.log('view           ratio  font (device)  grid          keypad        page height / viewport');
for (const { view, layout: m } of table) {
  console.log(`${view.name.padEnd(14)} ${String(view.ratio).padEnd(6)} ${(m.font / view.ratio).toFixed(2).padStart(5)} (${m.font})` +
    `     ${`${m.grid.width.toFixed(0)}x${m.grid.height.toFixed(0)}`.padEnd(13)} ${`${m.keypad.width.toFixed(0)}x${m.keypad.height.toFixed(0)}`.padEnd(13)} ${m.scroll.height} / ${m.view.height}`);
}
console.log(`\nscreenshots in ${out}`);
