// Reading the page's terminal back: its rows as text, its cells' colours, and the golden
// screens that the C++ tests use too.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const goldenDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tests', 'golden');

// The golden file: one line per row, trailing blanks removed, padded to 25 rows.
export function golden(name) {
  const rows = readFileSync(join(goldenDir, name), 'utf8').split('\n');
  if (rows[rows.length - 1] === '') rows.pop();
  while (rows.length < 25) rows.push('');
  return rows.map(row => row.replace(/ +$/, ''));
}

// The terminal's 25 rows, trailing blanks removed (erased and written blanks alike).
export function screenRows(page) {
  return page.evaluate(() => {
    const buffer = window.orbical.terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < 25; y++)
      rows.push(buffer.getLine(buffer.viewportY + y).translateToString().replace(/ +$/, ''));
    return rows;
  });
}

// The colours of a row's 80 cells as "foreground/background" in hex RGB (a colour that is not
// RGB shows as p and its palette number). A blank cell's foreground cannot be seen, and an
// erased cell has none: blanks show "*" for it.
export function rowColours(page, row) {
  return page.evaluate(row => {
    const buffer = window.orbical.terminal.buffer.active;
    const line = buffer.getLine(buffer.viewportY + row - 1);
    const hex = (rgb, value) => rgb ? value.toString(16).padStart(6, '0') : `p${value}`;
    const out = [];
    for (let x = 0; x < 80; x++) {
      const cell = line.getCell(x);
      const blank = cell.getChars() === '' || cell.getChars() === ' ';
      out.push(`${blank ? '*' : hex(cell.isFgRGB(), cell.getFgColor())}/${hex(cell.isBgRGB(), cell.getBgColor())}`);
    }
    return out;
  }, row);
}

const poll = 20;  // ms

// Waits until a row holds the text; gives the rows.
export async function waitForText(page, text, timeout = 10000) {
  for (const end = Date.now() + timeout; ;) {
    const rows = await screenRows(page);
    if (rows.some(row => row.includes(text))) return rows;
    if (Date.now() > end) throw new Error(`"${text}" never showed; the screen was:\n${rows.join('\n')}`);
    await page.waitForTimeout(poll);
  }
}

// Waits until the screen is the golden one; the error shows every row that differs.
export async function waitForScreen(page, name, timeout = 10000) {
  const expected = golden(name);
  for (const end = Date.now() + timeout; ;) {
    const rows = await screenRows(page);
    if (rows.every((row, i) => row === expected[i])) return rows;
    if (Date.now() > end) {
      const diff = rows.flatMap((row, i) => row === expected[i] ? [] :
        [`row ${i + 1}:`, `  shown    |${row}|`, `  expected |${expected[i]}|`]);
      throw new Error(`the screen is not ${name}:\n${diff.join('\n')}`);
    }
    await page.waitForTimeout(poll);
  }
}
