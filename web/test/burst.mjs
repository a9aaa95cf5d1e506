// Keys that reach the page together (a paste: one piece of many bytes) all arrive: at the
// satellite prompt the line shows them as if typed one by one, and nothing is refused.
import { tones } from './audio_recorder.mjs';
import { same } from './check.mjs';
import { toLocation } from './flows.mjs';
import { screenRows, waitForText } from './screen.mjs';

// The prompt stands in row 23 from column 50, "? " in columns 65-66: the typed line starts in
// column 67, so 14 characters fit in row 23 and the rest wraps, scrolling at the bottom.
const prompt = ' '.repeat(49) + 'Votre choix :  ? ';

// The rows the prompt and the line fill, the last one row 24, and the cursor (1-based).
function typedLine(line) {
  const rows = [prompt + line.slice(0, 14)];
  for (let at = 14; at < line.length; at += 80) rows.push(line.slice(at, at + 80));
  return { rows, cursor: [24, rows[rows.length - 1].length + 1] };
}

async function toSatellitePrompt(page) {
  await toLocation(page);
  for (const value of ['6', '48']) {
    await page.keyboard.type(value);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
  }
  await page.keyboard.type('V');
  await waitForText(page, 'Votre choix :  ?');
}

export async function burstsAtSatellitePrompt(page) {
  const long = Array.from({ length: 255 }, (_, i) => '0123456789abcdefghijklmnopqrstuvwxyz'[i % 36]).join('');
  // Letters beyond ASCII come as UTF-8, two bytes each, and show as typed.
  for (const burst of ['3' + 'x'.repeat(19), long, '3' + '°éà'.repeat(7)]) {
    const expected = typedLine(burst);
    await page.reload();
    await toSatellitePrompt(page);
    await page.evaluate(text => window.orbical.terminal.paste(text), burst);
    await waitForText(page, expected.rows[expected.rows.length - 1]);
    await page.waitForTimeout(100);
    const rows = (await screenRows(page)).slice(24 - expected.rows.length, 24);
    const cursor = await page.evaluate(() => {
      const buffer = window.orbical.terminal.buffer.active;
      return [buffer.cursorY + 1, buffer.cursorX + 1];
    });
    same({ rows, cursor }, expected, `a burst of ${burst.length}`);
    const heard = await tones(page);
    if (heard.length) throw new Error(`a burst of ${burst.length} was refused: ${JSON.stringify(heard)}`);
  }
}
