// Figures of the page, measured in headless Chromium: node figures.mjs SITE_DIR OUT_DIR [BEFORE_SITE_DIR...]
//  - beside its floor, a bare page with the same xterm.js and WebGL addon fed the very bytes the
//    program writes for each step (replay.html): the title drawn on a first and a repeat visit,
//    the keys of the worked example to their answers drawn and to their first byte, with the
//    screen reader's mirror off and on, and the longest the main thread is held in the start
//    after the title (what a key typed then waits), at a phone's size and ratio and at a
//    desktop's;
//    interleaved visits (RUNS of them, 17 unless told), medians and their ranges, the goals
//    beside them; with BEFORE_SITE_DIRs, other builds of the page measured in the same rounds
//    (named by their folders); each ratio of medians also with an interval, from the visits
//    drawn again at random; every visit's times in OUT_DIR/visits-phone.json and
//    visits-desktop.json;
//  - the bytes a first visit moves;
//  - the layout on phones held either way, at their own device pixel ratios;
//  - screenshots of the menu, the location screen mid-edit and the results with the panel,
//    on a desktop and on a phone either way.
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { desktop, launch, phone, serve } from '../test/browser.mjs';
import { measureLayout, phoneViews } from '../test/phone_cases.mjs';
import { waitForText } from '../test/screen.mjs';
import { firstVisitBytes, heldAfterTitle, programView, steps, titleText, visit } from './timing.mjs';

const [site, out, ...beforeSites] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node figures.mjs SITE_DIR OUT_DIR [BEFORE_SITE_DIR...]');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const runs = Number(process.env.RUNS ?? 17);
const goals = { step: 1.1, reader: 1.3, firstByteDesktop: 0.5, kilobytes: 300 };

const sizes = [
  { name: 'phone 390x844 at ratio 3', ratio: 3, options: phone(390, 844, 3), desktop: false },
  { name: 'desktop 1280x800 at ratio 1', ratio: 1, options: desktop, desktop: true },
];

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const stepIndex = name => steps.findIndex(step => step[2] === name);

// The reader's switch as a person left it on.
const readerOn = { script: () => localStorage.setItem('orbical.reader', 'on') };

// The page's font at that size, for the floor's terminal.
async function pageFont(browser, options, url) {
  const context = await browser.newContext(options);
  await context.addInitScript(programView);
  const page = await context.newPage();
  await page.goto(url);
  await waitForText(page, titleText);
  const font = await page.evaluate(() => window.orbical.terminal.options.fontSize);
  await context.close();
  return font;
}

// Every build of the page, with the reader off and on, and the floor, in turn, the order
// turning each round so that the machine's load weighs on all alike.
async function measure(size, pages, floorUrl) {
  const browser = await launch(size.ratio);
  const own = pages.find(p => p.name === 'page').url;
  const recorded = await visit(browser, size.options, own, { keepBytes: true });
  const replay = {
    script: ([frames, font]) => { window.replay = frames; window.replayFont = font; },
    arg: [recorded.first.bytes.map(b => b ?? []), await pageFont(browser, size.options, own)],
  };
  const variants = [
    ...pages.flatMap(p => [
      { key: `${p.name}`, url: p.url },
      { key: `${p.name}, reader`, url: p.url, init: readerOn },
    ]),
    { key: 'floor', url: floorUrl, init: replay },
  ];
  const seen = Object.fromEntries(variants.map(v => [v.key, []]));
  for (let round = 0; round < runs; round++) {
    for (let i = 0; i < variants.length; i++) {
      const v = variants[(round + i) % variants.length];
      seen[v.key].push(await visit(browser, size.options, v.url, { init: v.init }));
    }
    process.stderr.write(`${size.name}: round ${round + 1} of ${runs}\n`);
  }
  // The start after the title, in visits of their own, the reader off.
  const holding = variants.filter(v => !v.key.endsWith(', reader'));
  const held = Object.fromEntries(holding.map(v => [v.key, []]));
  for (let round = 0; round < runs; round++) {
    for (let i = 0; i < holding.length; i++) {
      const v = holding[(round + i) % holding.length];
      held[v.key].push(await heldAfterTitle(browser, size.options, v.url, v.init));
    }
  }
  await browser.close();
  return { seen, held };
}

// A measure over the runs: median and range.
function summary(values) {
  const sorted = [...values].filter(Number.isFinite).sort((a, b) => a - b);
  return { median: median(sorted), low: sorted[0], high: sorted[sorted.length - 1] };
}
const ms = x => x.toFixed(x >= 100 ? 0 : x >= 10 ? 1 : 2);
const spread = s => `${ms(s.median)} (${ms(s.low)}–${ms(s.high)})`;

// The table's rows: what is measured, from a list of visits.
const results = stepIndex('satellite to results');
const toResults = v => v.first.frame[results];  // also timed with the reader on
const timedRows = [
  ['title drawn, first visit', v => v.first.title],
  ['title drawn, repeat visit', v => v.repeat.title],
  ['title first written', v => v.first.titleWritten],
  ['Enter: to the results with the panel', toResults],
  ['same, again', v => v.first.frame[stepIndex('satellite to results, again')]],
  ['V: procedure to location', v => v.first.frame[stepIndex('procedure to location')]],
  ['V: to the satellite list, again', v => v.first.frame[stepIndex('location to satellite list, again')]],
  ['Escape: results to menu, again', v => v.first.frame[stepIndex('results to menu, again')]],
];

// Every measured step of both visits, as [name, pick].
const everyStep = ['first', 'repeat'].flatMap(which => [
  [`title drawn, ${which} visit`, v => v[which].title],
  ...steps.flatMap(([, , name], k) => name ? [[`${name}, ${which} visit`, v => v[which].frame[k]]] : []),
]);

// How far a ratio of medians can be trusted: the visits of the page and of the floor each drawn
// again at random (with a fixed seed, so that the same visits print the same), the 5th and 95th
// centiles of the ratios so found.
function ratioInterval(values, floorValues, draws = 2000) {
  let seed = 0x9e3779b9;
  const random = () => {  // mulberry32
    seed = (seed + 0x6d2b79f5) >>> 0;
    let t = Math.imul(seed ^ (seed >>> 15), seed | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  const drawn = list => median(list.map(() => list[Math.floor(random() * list.length)]));
  const [a, b] = [values, floorValues].map(list => list.filter(Number.isFinite));
  const ratios = Array.from({ length: draws }, () => drawn(a) / drawn(b)).sort((x, y) => x - y);
  return [ratios[Math.floor(0.05 * draws)], ratios[Math.floor(0.95 * draws)]];
}

// The worst ratio to the floor among steps, by their medians.
function worst(visits, floor, picks) {
  let found = { ratio: 0, name: '' };
  for (const [name, pick] of picks) {
    const ratio = summary(visits.map(pick)).median / summary(floor.map(pick)).median;
    if (ratio > found.ratio) found = { ratio, name };
  }
  return found;
}

function table(size, seen, held, names, kilobytes) {
  const floor = seen.floor;
  const lines = [`\n${size.name}: ${runs} interleaved visits of each, medians (ranges) in ms`];
  const header = ['step'.padEnd(40), ...names.flatMap(n => [n.padStart(22), 'ratio']), 'floor'.padStart(22), ' goal'];
  lines.push(header.join(' '));
  const row = (what, cells, floorCell, goal) =>
    lines.push([what.padEnd(40), ...cells.flatMap(([text, ratio]) => [text.padStart(22), ratio.padStart(5)]),
      floorCell.padStart(22), ` ${goal}`].join(' '));
  const ratioOf = (a, b) => (a / b).toFixed(2);
  for (const [what, pick] of timedRows) {
    const f = summary(floor.map(pick));
    row(what, names.map(n => {
      const s = summary(seen[n].map(pick));
      return [spread(s), ratioOf(s.median, f.median)];
    }), spread(f), `≤ ${goals.step.toFixed(2)}`);
  }
  // keydown to the first byte: the range of the keys' medians, and the ratio of the medians of
  // all keys.
  const firstBytes = visits => steps.map((_, k) => summary(visits.map(v => v.first.firstByte[k])).median);
  const pooled = visits => summary(visits.flatMap(v => v.first.firstByte)).median;
  const range = values => `${Math.min(...values).toFixed(2)}–${Math.max(...values).toFixed(2)}`;
  row('keydown → first byte written', names.map(n => [range(firstBytes(seen[n])), ratioOf(pooled(seen[n]), pooled(floor))]),
    range(firstBytes(floor)), `≤ ${goals.step.toFixed(2)}${size.desktop ? `, ≤ ${goals.firstByteDesktop} ms` : ''}`);
  row('every step, both visits: the worst', names.map(n => {
    const w = worst(seen[n], floor, everyStep);
    return [w.name.slice(0, 22), w.ratio.toFixed(2)];
  }), '', `≤ ${goals.step.toFixed(2)}`);
  const f = summary(floor.map(toResults));
  row('Enter to the results, screen reader on', names.map(n => {
    const s = summary(seen[`${n}, reader`].map(toResults));
    return [spread(s), ratioOf(s.median, f.median)];
  }), spread(f), `≤ ${goals.reader.toFixed(2)}`);
  row('every step, reader on: the worst', names.map(n => {
    const w = worst(seen[`${n}, reader`], floor, everyStep);
    return [w.name.slice(0, 22), w.ratio.toFixed(2)];
  }), '', `≤ ${goals.reader.toFixed(2)}`);
  const heldFloor = summary(held.floor);
  row('after the title: the main thread held', names.map(n => {
    const h = summary(held[n]);
    return [spread(h), ratioOf(h.median, heldFloor.median)];
  }), spread(heldFloor), '');
  row('first visit, KB over the network', names.map(n => [kilobytes[n].toFixed(1), ratioOf(kilobytes[n], kilobytes.floor)]),
    kilobytes.floor.toFixed(1), `≤ ${goals.kilobytes} KB`);

  // The same ratios with their intervals: a goal missed within its interval may be noise.
  lines.push('', 'ratio to the floor, with the 90 % interval of the visits drawn again at random');
  lines.push(['step'.padEnd(40), ...names.map(n => n.padStart(22))].join(' '));
  const interval = (visits, pick) => {
    const [values, floorValues] = [visits, floor].map(list => list.map(pick));
    const [low, high] = ratioInterval(values, floorValues);
    return `${ratioOf(summary(values).median, summary(floorValues).median)} (${low.toFixed(2)}–${high.toFixed(2)})`;
  };
  const intervalRows = [...timedRows.map(([what, pick]) => [what, '', pick]),
    ['Enter to the results, screen reader on', ', reader', toResults]];
  for (const [what, variant, pick] of intervalRows)
    lines.push([what.padEnd(40), ...names.map(n => interval(seen[n + variant], pick).padStart(22))].join(' '));
  return lines.join('\n');
}

// The layout at each phone size either way, on the location screen (the most keys).
async function layouts(url) {
  const found = [];
  for (const ratio of [...new Set(phoneViews.map(v => v.ratio))]) {
    const browser = await launch(ratio);
    for (const view of phoneViews.filter(v => v.ratio === ratio)) {
      const context = await browser.newContext(phone(view.width, view.height, view.ratio));
      await context.addInitScript(programView);
      const page = await context.newPage();
      await page.goto(url);
      await waitForText(page, titleText);
      for (const [key, text] of steps.slice(0, 3)) {
        await page.keyboard.press(key);
        await waitForText(page, text);
      }
      await page.waitForSelector('#keypad[data-screen=location]');
      await page.waitForTimeout(100);
      found.push({ view, layout: await measureLayout(page) });
      await context.close();
    }
    await browser.close();
  }
  return found;
}

// The menu, the location screen mid-edit and the results with the panel.
async function screenshots(browser, url, name, options) {
  const context = await browser.newContext(options);
  await context.addInitScript(programView);
  const page = await context.newPage();
  await page.goto(url);
  await waitForText(page, titleText);
  // Each once the keys around the grid are those of the screen.
  const shot = async (what, kind) => {
    await page.waitForSelector(`#keypad[data-screen=${kind}]`);
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(out, `${name}-${what}.png`) });
  };
  await page.keyboard.press('Space');
  await waitForText(page, 'Votre choix .');
  await shot('menu', 'menu');
  for (const [key, text] of steps.slice(1, 6)) {
    await page.keyboard.press(key);
    await waitForText(page, text);
  }
  await page.keyboard.press('4');
  await waitForText(page, '4...,..');
  await shot('location-mid-edit', 'location');
  for (const [key, text] of steps.slice(7, 13)) {
    await page.keyboard.press(key);
    await waitForText(page, text);
  }
  await shot('results', 'results');
  await context.close();
}

mkdirSync(out, { recursive: true });
const floorDir = mkdtempSync(join(tmpdir(), 'orbical-replay-'));
copyFileSync(join(here, 'replay.html'), join(floorDir, 'index.html'));
for (const name of ['xterm.js', 'addon-webgl.js']) copyFileSync(join(site, name), join(floorDir, name));
// (the page holds its style sheet; the floor links xterm.js's own)
copyFileSync(join(here, '..', 'node_modules', '@xterm', 'xterm', 'css', 'xterm.css'), join(floorDir, 'xterm.css'));
const builds = [['page', site], ...beforeSites.map(dir => [basename(resolve(dir)), dir])];
// The floor and each build, served cross-origin isolated for the timings (a clock read to a
// few microseconds: most keys take two milliseconds or less), and as in production for the
// bytes a first visit moves.
const serveAll = options => Promise.all([floorDir, ...builds.map(([, dir]) => dir)].map(dir => serve(dir, options)));
const kilobytes = {};
{
  const [floor, ...sites] = await serveAll();
  const browser = await launch();
  kilobytes.floor = await firstVisitBytes(browser, desktop, floor.url);
  for (const [i, [name]] of builds.entries()) kilobytes[name] = await firstVisitBytes(browser, desktop, sites[i].url);
  await browser.close();
  for (const server of [floor, ...sites]) server.close();
}
const servers = await serveAll({ isolated: true });
const floorUrl = servers[0].url;
const pages = builds.map(([name], i) => ({ name, url: servers[i + 1].url })).reverse();
const names = pages.map(p => p.name);
const tables = [];
for (const size of sizes) {
  const { seen, held } = await measure(size, pages, floorUrl);
  // Every visit's times, for a closer look than the table's.
  writeFileSync(join(out, `visits-${size.name.split(' ')[0]}.json`), JSON.stringify(seen));
  tables.push(table(size, seen, held, names, kilobytes));
}

const layoutTable = await layouts(pages.at(-1).url);
{
  const browser = await launch();
  await screenshots(browser, pages.at(-1).url, 'desktop', desktop);
  await browser.close();
}
const phoneBrowser = await launch(3);
for (const view of phoneViews.filter(v => v.ratio === 3)) {
  for (const p of pages) {
    const prefix = p.name === 'page' ? 'phone' : `${p.name}-phone`;
    await screenshots(phoneBrowser, p.url, `${prefix}-${view.name}`, phone(view.width, view.height, view.ratio));
  }
}
await phoneBrowser.close();
for (const server of servers) server.close();
rmSync(floorDir, { recursive: true, force: true });

console.log(tables.join('\n'));
console.log('\nlayout on the location screen (CSS px; font also in device px)');
console.log('view           ratio  font (device)  grid          keypad        page height / viewport');
for (const { view, layout: m } of layoutTable) {
  console.log(`${view.name.padEnd(14)} ${String(view.ratio).padEnd(6)} ${(m.font / view.ratio).toFixed(2).padStart(5)} (${Math.round(m.font)})` +
    `     ${`${m.grid.width.toFixed(0)}x${m.grid.height.toFixed(0)}`.padEnd(13)} ${`${m.keypad.width.toFixed(0)}x${m.keypad.height.toFixed(0)}`.padEnd(13)} ${m.scroll.height} / ${m.view.height}`);
}
console.log(`\nscreenshots in ${out}`);
