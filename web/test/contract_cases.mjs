// The contract between the page and the program: the page's reading of the screens over every
// golden screen, the fields' places against the location and orbital screens' own dots, and
// the command line's replies through the one export, arguments and replies crossing as JSON.
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { desktop } from './browser.mjs';
import { check, same } from './check.mjs';
import { golden } from './screen.mjs';

// What the page must read of each golden screen: its kind, and where the cursor stands on the
// entry screens when they open (the first field's integer part).
const kinds = {
  'closing.txt': { kind: 'end' },
  'explanations.txt': { kind: 'any' },
  'location_first_visit.txt': { kind: 'location', cursor: { row: 11, column: 60 }, field: { index: 0, part: 'integer' } },
  'location_later_visit.txt': { kind: 'bar' },
  'main_menu.txt': { kind: 'menu' },
  'notice.txt': { kind: 'any' },
  'orbit_first_visit.txt': { kind: 'field', cursor: { row: 10, column: 39 }, field: { index: 0, part: 'integer' } },
  'procedure.txt': { kind: 'bar' },
  'read_line_wrapped.txt': { kind: 'any' },
  'results_below_horizon.txt': { kind: 'results' },
  'results_due_south.txt': { kind: 'results' },
  'results_east_of_south.txt': { kind: 'results' },
  'results_paris.txt': { kind: 'results' },
  'results_west_of_south.txt': { kind: 'results' },
  'satellite_list_page.txt': { kind: 'any' },
  'satellite_list_pointing.txt': { kind: 'prompt' },
  'title.txt': { kind: 'any' },
};
const goldenDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tests', 'golden');

// The page's reading of the screens (its own module, from the sources), set up with the
// program's table of screens as the page sets up its own.
async function pageModules(page) {
  await page.evaluate(async () => {
    const [{ fieldsOf, useScreens }, { screens }] =
      await Promise.all([import('./source/screen_state.js'), import('./source/program_calls.js')]);
    useScreens(screens(await window.orbical.module));
    if (fieldsOf('location').length === 0) throw new Error('the program never handed over its table of screens');
  });
}

async function everyGoldenScreen(page) {
  await pageModules(page);
  const names = readdirSync(goldenDir).filter(name => name.endsWith('.txt')).sort();
  same(names, Object.keys(kinds).sort(), 'the golden screens the table names');
  const screens = names.map(name => ({ name, rows: golden(name), cursor: kinds[name].cursor ?? { row: 25, column: 1 } }));
  const read = await page.evaluate(async screens => {
    const { screenKind } = await import('./source/screen_state.js');
    return Object.fromEntries(screens.map(s => [s.name, screenKind({ rows: s.rows, cursor: s.cursor })]));
  }, screens);
  for (const name of names) {
    const { kind, field } = kinds[name];
    same(read[name].kind, kind, `the kind of ${name}`);
    if (field) same(read[name].field, field, `the field under the cursor on ${name}`);
  }
}

// Each field's cells on the screen as it first shows: dots in the integer part up to the comma,
// dots in the decimal part, a blank after it; and the cursor on each part's first and last
// cells is read as in that part.
async function fieldPlaces(page) {
  await pageModules(page);
  const screens = [['location', 'location_first_visit.txt', 2], ['field', 'orbit_first_visit.txt', 1]];
  for (const [kind, name, count] of screens) {
    const fields = await page.evaluate(async kind => (await import('./source/screen_state.js')).fieldsOf(kind), kind);
    same(fields.length, count, `the fields of ${kind}`);
    const rows = golden(name).map(row => row.padEnd(80));
    for (const [index, f] of fields.entries()) {
      const cells = ([first, last]) => rows[f.row - 1].slice(first - 1, last);
      check(/^\.+,$/.test(cells(f.integer)), `${name}, field ${index}: the integer part "${cells(f.integer)}"`);
      check(/^\.+ $/.test(cells(f.decimal)), `${name}, field ${index}: the decimal part "${cells(f.decimal)}"`);
      for (const part of ['integer', 'decimal']) {
        for (const column of f[part]) {
          const read = await page.evaluate(async ([rows, cursor]) =>
            (await import('./source/screen_state.js')).screenKind({ rows, cursor }).field, [golden(name), { row: f.row, column }]);
          same(read, { index, part }, `${name}: the cursor at ${f.row},${column}`);
        }
      }
    }
  }
}

// Arguments and what the command line answers: its exit status, and a test of its reply.
const replies = [
  { args: ['--site', '-100,35', '--satellite', '-90', '--format', 'json'], status: 0,
    check: r => { const f = JSON.parse(r.output); return Math.abs(f.azimuth - 162.9) <= 0.1 && Math.abs(f.elevation - 48.0) <= 0.1; } },
  { args: ['--list', '--format', 'json'], status: 0, check: r => JSON.parse(r.output).length > 0 },
  { args: ['--version'], status: 0, check: r => r.output.startsWith('orbical ') },
  { args: ['--site', '0,95', '--satellite', '0'], status: 1, check: r => r.error.includes('latitude') && r.output === '' },
  // A text with a quote, a backslash, an accent and a character beyond the first plane comes
  // back whole in the refusal.
  { args: ['--site', 'x"\\é😀', '--satellite', '1'], status: 2, check: r => r.error.includes('x"\\é😀') },
  { args: ['--bogus'], status: 2, check: r => r.error.includes('« --bogus »') },
  { args: [], status: 2, check: r => r.error !== '' },
];

async function commandReplies(page) {
  for (const { args, status, check: test } of replies) {
    const reply = await page.evaluate(async args => (await import('./source/program_calls.js')).command(await window.orbical.module, args), args);
    same(reply.status, status, `the status for ${JSON.stringify(args)}`);
    check(test(reply), `the reply for ${JSON.stringify(args)}: ${JSON.stringify(reply)}`);
  }
  // A text that is no list of strings is refused as bad usage.
  for (const text of ['{"a":1}', '["--list",1]', '["--list"', '["\\x"]']) {
    const reply = await page.evaluate(async text =>
      (await import('./source/program_calls.js')).commandReply(await window.orbical.module, text), text);
    same(reply.status, 2, `the status for ${text}`);
  }
}

// The view's words for each figure are the command line's: each term the view shows (before
// any note in brackets) stands in the command line's text for the same site. The page sets
// its apostrophes as type does (’), the command line as a terminal does (').
async function oneWording(page) {
  await page.tap('#to-pointing');
  await page.fill('#pointing-latitude', '48.85');
  await page.fill('#pointing-longitude', '2.35');
  await page.fill('#pointing-satellite', '19.2');
  await page.waitForSelector('#pointing [data-figure=azimuth]');
  const terms = await page.$$eval('#pointing [data-figure]:not([data-figure=bracket]) dt', dts => dts.map(dt => dt.textContent));
  const text = await page.evaluate(async () => (await import('./source/program_calls.js'))
    .command(await window.orbical.module, ['--site', '2.35,48.85', '--satellite', '19.2']).output);
  for (const term of terms) {
    const word = term.split(' (')[0].replace(/\u2019/g, '\'');
    check(text.includes(`${word} `), `"${word}" is not the command line's word:\n${text}`);
  }
}

export const contractCases = [
  { name: 'the page reads the kind of every golden screen from the program\'s table', options: desktop, run: everyGoldenScreen },
  { name: 'the fields\' places stand on the entry screens\' dots', options: desktop, run: fieldPlaces },
  { name: 'the command line\'s replies through the one export, as JSON both ways', options: desktop, run: commandReplies },
  { name: 'the pointing view\'s words for the figures are the command line\'s', options: { ...desktop, hasTouch: true }, run: oneWording },
];
