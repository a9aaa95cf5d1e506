// The ways through the program that several cases take, typed on the keyboard.
import { same } from './check.mjs';
import { waitForScreen, waitForText } from './screen.mjs';

// An init script: the page opens on the program, as for a person who chose "Programme" once.
export function onTheProgram() {
  if (!localStorage.getItem('orbical.view')) localStorage.setItem('orbical.view', 'program');
}

export async function key(page, name) { await page.keyboard.press(name); }
export async function type(page, text) { await page.keyboard.type(text); }

// From the title screen to the location screen of the pointing sequence.
export async function toLocation(page) {
  await waitForScreen(page, 'title.txt');
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
  await type(page, 'C');
  await waitForScreen(page, 'procedure.txt');
  await type(page, 'V');
  await waitForScreen(page, 'location_first_visit.txt');
}

// The worked example from the location screen: 6 degrees east, 48 north, satellite 3.
export async function workedExampleResults(page) {
  await type(page, '6');
  await key(page, 'Enter');
  await key(page, 'Enter');
  await type(page, '48');
  await key(page, 'Enter');
  await key(page, 'Enter');
  await type(page, 'V');
  await waitForText(page, 'Votre choix :');
  await type(page, '3');
  await key(page, 'Enter');
  const rows = await waitForScreen(page, 'results_east_of_south.txt');
  same(rows[17], '      Azimut =  162  degrés soit  18  degrés à l\'est du sud.', 'row 18');
  same(rows[19], '      Site   =  33  degrés (pour antenne parabolique à focale primaire).', 'row 20');
}
