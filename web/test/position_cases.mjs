// "Ma position": the phone's position typed into the location screen as a person would
// type it, and the one line said when there is none.
import { recordAudio, tones } from './audio_recorder.mjs';
import { launch, phone } from './browser.mjs';
import { check, same } from './check.mjs';
import { key, onTheProgram, toLocation, type } from './flows.mjs';
import { tapKeys } from './phone_cases.mjs';
import { screenRows, waitForText } from './screen.mjs';

const handset = phone(390, 844, 3);
const fieldRows = async page => (await screenRows(page)).filter((_, i) => i === 10 || i === 13).map(row => row.slice(59));

// Positions and the field parts they must leave, as a person types them: two decimals,
// rounded, the sign on the integer part.
const fixes = [
  { longitude: -1.5549, latitude: 47.2184, fields: ['-1  ,55  degrés', '47  ,22  degrés'] },
  { longitude: 6.1844, latitude: 48.6921, fields: ['6   ,18  degrés', '48  ,69  degrés'] },
];

// Some typing first, left mid-way in the longitude's decimal part; the button then fills
// both fields and leaves the action bar waiting. A second position overwrites the first
// after Correction, longer texts with shorter ones.
async function positionTyped(page, context) {
  await toLocation(page);
  await type(page, '123');
  await key(page, 'Enter');
  await type(page, '5');
  for (const [n, fix] of fixes.entries()) {
    await context.setGeolocation(fix);
    await page.locator('#position').tap();
    await waitForText(page, '[V]alidation');
    same(await fieldRows(page), fix.fields, `the fields after position ${n + 1}`);
    check(await page.isHidden('#position-line'), 'a line stays under the keys after a position');
    if (n + 1 < fixes.length) {
      await type(page, 'C');
      await waitForText(page, '-1..,..');
    }
  }
  await tapKeys(page, 'V');
  await waitForText(page, 'Votre choix :');
  await tapKeys(page, '3', 'Entrée');
  const rows = await waitForText(page, 'Orientation de l\'Antenne');
  same([rows[11].slice(-5), rows[12].slice(-5)], [' 6.18', '48.69'], 'the site on the results screen');
  same(await tones(page), [], 'tones (no key may be refused)');
}

// No position: one line, and the fields as they were.
async function noPosition(page, line, timeout) {
  await toLocation(page);
  await type(page, '12');
  const before = await screenRows(page);
  await page.locator('#position').tap();
  await page.waitForFunction(text => document.getElementById('position-line').textContent === text, line, { timeout });
  same(await screenRows(page), before, 'the screen after no position');
  same(await tones(page), [], 'tones');
}

// A position that never comes.
function neverAnswers() {
  navigator.geolocation.getCurrentPosition = () => {};
}

// Served from a name that is not this machine's own: the page is not a secure context.
async function insecure(url) {
  const browser = await launch(1, ['--host-resolver-rules=MAP orbical.test 127.0.0.1']);
  try {
    const context = await browser.newContext({ ...handset, permissions: ['geolocation'], geolocation: fixes[0] });
    await context.addInitScript(recordAudio);
    await context.addInitScript(onTheProgram);
    const page = await context.newPage();
    await page.goto(url.replace('127.0.0.1', 'orbical.test'));
    check(!await page.evaluate(() => window.isSecureContext), 'the page is a secure context');
    await noPosition(page, 'La position du téléphone demande une page servie en HTTPS.');
  } finally {
    await browser.close();
  }
}

export const positionCases = [
  {
    name: 'Ma position: typed as by hand from mid-edit, then overwritten after Correction',
    ratio: 3,
    options: { ...handset, permissions: ['geolocation'] },
    run: positionTyped,
  },
  {
    name: 'Ma position refused: one line, the fields unchanged',
    ratio: 3,
    options: handset,
    run: page => noPosition(page, 'Position refusée : autorisez la localisation de cette page pour vous en servir.'),
  },
  {
    name: 'Ma position without a fix in 15 s: one line, the fields unchanged',
    ratio: 3,
    options: { ...handset, permissions: ['geolocation'] },
    init: neverAnswers,
    run: page => noPosition(page, 'Pas de position après 15 s : tapez la longitude et la latitude.', 20000),
  },
  { name: 'Ma position on a page not served over HTTPS: one line', own: true, run: insecure },
];
