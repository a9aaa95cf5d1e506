// The phone's own keyboard ("Clavier") in the program's fields: a comma or a point in a
// field's integer part goes on to the decimal part, as the keypad's decimal key does, with no
// refusal; elsewhere it reaches the program as typed.
import { tones } from './audio_recorder.mjs';
import { phone } from './browser.mjs';
import { same } from './check.mjs';
import { key, toLocation, type } from './flows.mjs';
import { waitForText } from './screen.mjs';

async function commaAndPoint(page) {
  await toLocation(page);
  await page.tap('#phone-keyboard');
  same(await page.getAttribute('#phone-keyboard', 'aria-pressed'), 'true', 'the phone\'s keyboard open');
  await type(page, '2,35');
  await key(page, 'Enter');
  await type(page, '48.86');
  await key(page, 'Enter');
  const rows = await waitForText(page, '[C]orrection');
  same(rows[10].slice(59, 67), '2   ,35 ', 'the longitude typed with a comma');
  same(rows[13].slice(59, 67), '48  ,86 ', 'the latitude typed with a point');
  same(await tones(page), [], 'tones (no key may be refused)');
  // On the satellite prompt a comma is the number's point, as the decimal key's.
  await type(page, 'V');
  await waitForText(page, 'Votre choix :');
  await type(page, '3,');
  await waitForText(page, ' 3.');
  same(await tones(page), [], 'tones after "3," on the prompt');
}

export const keyboardCases = [
  { name: 'the phone\'s keyboard: a comma or a point in a field\'s integer part goes to its decimal part', ratio: 2.625, options: phone(412, 915, 2.625), run: commaAndPoint },
];
