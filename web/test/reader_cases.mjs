// What a screen reader gets, read from the browser's own accessibility tree: the current
// screen's rows as text once the switch is on, the results and a refusal announced, the
// input named in French.
import { desktop } from './browser.mjs';
import { check, same } from './check.mjs';
import { key, type, workedExampleResults } from './flows.mjs';
import { waitForScreen } from './screen.mjs';

// The names of the tree's text nodes and of its text box.
async function accessibleNames(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const named = role => nodes.filter(n => !n.ignored && n.role?.value === role).map(n => n.name?.value ?? '');
  return { texts: named('StaticText'), boxes: named('textbox') };
}

async function holds(page, texts, what) {
  for (const text of texts) {
    await page.waitForFunction(t => document.getElementById('mirror').textContent.includes(t), text);
    const { texts: shown } = await accessibleNames(page);
    check(shown.some(s => s.includes(text)), `${what}: "${text}" is not in the accessibility tree`);
  }
}

async function announced(page, text) {
  await page.waitForFunction(t => document.getElementById('announce').textContent.trim() === t, text);
  const { texts } = await accessibleNames(page);
  check(texts.some(s => s.trim() === text), `"${text}" was announced but is not in the accessibility tree`);
}

// Every text the live region is given, from now on.
function recordAnnouncements(page) {
  return page.evaluate(() => {
    window.announced = [];
    const region = document.getElementById('announce');
    new MutationObserver(() => window.announced.push(region.textContent.trim()))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}
const announcements = page => page.evaluate(() => window.announced.splice(0));

async function screenReader(page) {
  await waitForScreen(page, 'title.txt');
  same((await accessibleNames(page)).boxes, ['Saisie au clavier d\u2019ORBICAL'], 'the input\'s name');
  const before = await accessibleNames(page);
  check(!before.texts.some(t => t.includes('appuyer sur une touche')), 'the screen is mirrored with the switch off');
  await page.click('#reader');
  same(await page.getAttribute('#reader', 'aria-checked'), 'true', 'the switch');
  await holds(page, ['appuyer sur une touche'], 'the title');
  await key(page, 'Space');
  await waitForScreen(page, 'main_menu.txt');
  await holds(page, ['M E N U P R I N C I P A L', '( E ) xplications des calculs', 'Votre choix .'], 'the menu');
  await recordAnnouncements(page);
  await type(page, 'Z');
  await announced(page, 'Touche refusée');
  await page.waitForTimeout(700);
  same(await announcements(page), ['Touche refusée'], 'a refusal announced once');
  // A burst of refusals is said no more than every half second.
  await type(page, 'ZZZZZZ');
  await page.waitForTimeout(1200);
  const burst = await announcements(page);
  check(burst.length >= 1 && burst.length <= 2 && burst.every(t => t === 'Touche refusée'),
    `six refusals in a burst announced as ${JSON.stringify(burst)}`);
  await type(page, 'C');
  await waitForScreen(page, 'procedure.txt');
  await type(page, 'V');
  await waitForScreen(page, 'location_first_visit.txt');
  await workedExampleResults(page);
  await holds(page, ['Coordonnées Géographiqyes de l\'Antenne', 'Azimut = 162 degrés soit 18 degrés à l\'est du sud.'], 'the results');
  const sentence = 'Azimut = 162 degrés soit 18 degrés à l\'est du sud. ' +
    'Site = 33 degrés (pour antenne parabolique à focale primaire).';
  await announced(page, sentence);
  // Once, though the panel and its figures come after the results' frame.
  await page.waitForTimeout(1000);
  same((await announcements(page)).filter(t => t !== ''), [sentence], 'the results announced once');
}

export const readerCases = [
  { name: 'a screen reader: the screen\'s rows in the tree with the switch on, results and refusals announced', options: desktop, run: screenReader },
];
