// The pointing view, on phones held both ways at real device ratios: sites anywhere on the
// earth toward any satellite, its figures against independent references (the look angles
// and the skew by vectors, the declination by geomagnetism), the compass and the level kept
// in view and driven through the browser's sensor override, the forms a site is typed or
// pasted in, the view kept across a reload and a stray tap, and what a screen reader hears.
import geomagnetism from 'geomagnetism';
import { phone } from './browser.mjs';
import { check, same } from './check.mjs';
import { key, type } from './flows.mjs';
import { waitForText } from './screen.mjs';
import { vectorLookAngles, vectorSkew } from './skew_reference.mjs';
import { quaternion } from './sensor_reading.mjs';

const sensors = ['geolocation', 'accelerometer', 'gyroscope', 'magnetometer'];
const held = (width, height, ratio) => ({ ...phone(width, height, ratio), timezoneId: 'UTC', permissions: sensors });

const number = text => parseFloat(text.replace('\u2212', '-').replace(',', '.'));
const near = (actual, expected, tolerance, what) =>
  check(Math.abs(actual - expected) <= tolerance, `${what}: ${actual}, expected ${expected} ± ${tolerance}`);

// The view, opened by its button when the page opens on the program.
async function openView(page) {
  await page.waitForSelector('#to-pointing:not([hidden])');
  if (await page.isHidden('#pointing')) await page.tap('#to-pointing');
  await page.waitForSelector('#pointing', { state: 'visible' });
}

async function pointAt(page, { latitude, longitude, satellite }) {
  await page.fill('#pointing-latitude', latitude);
  await page.fill('#pointing-longitude', longitude);
  await page.fill('#pointing-satellite', satellite);
}

// The view's figures as it shows them; null while it shows none.
async function viewFigures(page) {
  const texts = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#pointing [data-figure]')]
    .map(e => [e.dataset.figure, { value: e.querySelector('dd').firstChild.textContent, note: e.querySelector('dd small')?.textContent ?? '' }])));
  if (!texts.azimuth) return null;
  const declination = /déclinaison ([\d,]+)° (Est|Ouest)/.exec(texts.magnetic.note);
  return {
    azimuth: number(texts.azimuth.value),
    bearing: texts.azimuth.note,
    magnetic: number(texts.magnetic.value),
    declination: number(declination[1]) * (declination[2] === 'Est' ? 1 : -1),
    elevation: number(texts.elevation.value),
    skew: number(texts.skew.value.replace(/^[↻↺] /, '')) * (texts.skew.value[0] === '↻' ? 1 : -1),
  };
}

async function checkFigures(page, site) {
  await page.waitForSelector('#pointing [data-figure=azimuth]');
  const f = await viewFigures(page);
  const expected = vectorLookAngles(site.lat, site.lon, site.sat);
  near(f.azimuth, expected.azimuth, 0.1, `the azimuth from ${site.name}`);
  near(f.elevation, expected.elevation, 0.1, `the elevation from ${site.name}`);
  near(f.skew, vectorSkew(site.lat, site.lon, site.sat), 0.1, `the skew from ${site.name}`);
  near(f.declination, geomagnetism.model(new Date()).point([site.lat, site.lon]).decl, 0.1, `the declination at ${site.name}`);
  return f;
}

// A phone with an orientation sensor from the page's first load on.
async function withSensor(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'absolute-orientation' });
  const setReading = (heading, tilt) => session.send('Emulation.setSensorOverrideReadings',
    { type: 'absolute-orientation', reading: { quaternion: quaternion(heading, tilt) } });
  await setReading(0, 0);
  await page.reload();
  return setReading;
}

// Whole inside the viewport, not scrolled away.
async function inView(page, selector) {
  const box = await page.evaluate(selector => {
    // Every piece of it, its words too, which could spill out of its box.
    const pieces = [document.querySelector(selector), ...document.querySelectorAll(`${selector} *`)];
    const rects = pieces.map(e => e.getBoundingClientRect()).filter(r => r.width > 0);
    return {
      top: Math.min(...rects.map(r => r.top)), bottom: Math.max(...rects.map(r => r.bottom)),
      left: Math.min(...rects.map(r => r.left)), right: Math.max(...rects.map(r => r.right)),
      width: innerWidth, height: innerHeight, seen: pieces[0].checkVisibility(),
      spilt: pieces.some(e => e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow === 'visible' && e.clientWidth > 0),
    };
  }, selector);
  check(box.seen && !box.spilt && box.top >= 0 && box.left >= 0 && box.bottom <= box.height + 0.5 && box.right <= box.width + 0.5,
    `${selector} is not whole in view: ${JSON.stringify(box)}`);
}

// Headings and tilts around the figures: the words, green within 2° (the compass) and 1° (the
// level), both in view.
async function guideTo(page, f, setReading) {
  const words = () => page.evaluate(() => ({
    compass: document.querySelector('#pointing .compass .words').textContent,
    green: document.querySelector('#pointing .compass').classList.contains('on-target'),
    level: document.querySelector('#pointing .level-words').textContent,
    levelGreen: document.querySelector('#pointing .level').classList.contains('on-target'),
  }));
  const steps = [
    { off: 12, tilt: -3, compass: 'tournez de 12° vers la droite', level: 'relevez de 3°' },
    { off: -1.5, tilt: 2, compass: 'dans l\u2019axe : visez dans cette direction', level: 'baissez de 2°', green: true },
    { off: 0, tilt: 0.5, compass: 'dans l\u2019axe : visez dans cette direction', level: 'bon', green: true, levelGreen: true },
  ];
  for (const step of steps) {
    await setReading((f.azimuth - step.off - f.declination + 360) % 360, f.elevation + step.tilt);
    await page.waitForFunction(([c, l]) => document.querySelector('#pointing .compass .words')?.textContent === c &&
      document.querySelector('#pointing .level-words').textContent === l, [step.compass, step.level]);
    const w = await words();
    same([w.green, w.levelGreen], [Boolean(step.green), Boolean(step.levelGreen)], `green for ${step.off}° and ${step.tilt}°`);
    await inView(page, '#pointing .compass');
    await inView(page, '#pointing .level');
  }
  const needle = await page.getAttribute('#pointing .compass .needle', 'transform');
  check(/^rotate\(-?0\.0\)$/.test(needle), `the needle on the target: ${needle}`);
}

const sydney = { name: 'Sydney', lat: -33.87, lon: 151.21, sat: 156 };
const reunion = { name: 'Réunion', lat: -21.11, lon: 55.53, sat: 16 };
const denver = { name: 'Denver', lat: 39.74, lon: -104.99, sat: -119 };

// An upright phone opens on the view; a southern site's satellite stands to the north.
async function southernUpright(page) {
  const setReading = await withSensor(page);
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '-33,87', longitude: '151.21', satellite: '156' });
  same(await page.textContent('#pointing .site-words'), '33,870° S, 151,210° E', 'the site read back');
  const f = await checkFigures(page, sydney);
  check(f.bearing.includes('à l\u2019est du nord'), `the bearing's words: "${f.bearing}"`);
  await guideTo(page, f, setReading);
}

// Lying, the view opens from its button; Réunion's satellite, typed with a letter.
async function southernSideways(page) {
  const setReading = await withSensor(page);
  await page.waitForSelector('.xterm-screen');
  check(await page.isHidden('#pointing'), 'a phone held sideways opens on the program');
  await openView(page);
  await pointAt(page, { latitude: '21,11 S', longitude: '55,53 E', satellite: '16 E' });
  const f = await checkFigures(page, reunion);
  await guideTo(page, f, setReading);
}

// West of 99° W, which the screens cannot take, at the narrowest phone.
async function westOf99(page) {
  const setReading = await withSensor(page);
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '39.74', longitude: '104.99 W', satellite: '119 O' });
  const words = await page.textContent('#pointing .satellite-words');
  check(words.startsWith('119,0° O'), `the satellite read back: "${words}"`);
  const f = await checkFigures(page, denver);
  await guideTo(page, f, setReading);
}

// Below the horizon: no figures, no guide, one line, and the satellites seen from there.
async function belowHorizon(page) {
  await withSensor(page);
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '40.71', longitude: '-74.01', satellite: '19.2' });
  await page.waitForSelector('#pointing .below');
  check((await page.textContent('#pointing .below')).includes('sous l\u2019horizon'), 'the line below the horizon');
  same(await viewFigures(page), null, 'figures shown for a satellite below the horizon');
  check(await page.isHidden('#pointing .guide'), 'the compass guides toward a satellite below the horizon');
  const proposed = await page.$$eval('#pointing .choice', buttons => buttons.map(b => Number(b.dataset.position)));
  check(proposed.length > 0, 'no visible satellite proposed');
  for (const position of proposed)
    check(vectorLookAngles(40.71, -74.01, position).elevation > 0, `${position} is proposed but below the horizon`);
  // A tap on one points at it.
  await page.tap(`#pointing .choice[data-position="${proposed[0]}"]`);
  await checkFigures(page, { name: 'New York', lat: 40.71, lon: -74.01, sat: proposed[0] });
}

// Coordinates as people write them, read by the view's own reader: text, axis, degrees (or
// the refusal's start).
const written = [
  ['48.8566', 'latitude', 48.8566], ['48,8566', 'latitude', 48.8566], ['+48,5', 'latitude', 48.5],
  ['\u221233,87', 'latitude', -33.87], ['-33.87', 'latitude', -33.87], ['33,87 S', 'latitude', -33.87],
  ['S 33.87', 'latitude', -33.87], ['48°51\'24"N', 'latitude', 48 + 51 / 60 + 24 / 3600], ['48 51 24', 'latitude', 48 + 51 / 60 + 24 / 3600],
  ['48°51,4\'', 'latitude', 48 + 51.4 / 60], ['2.35 W', 'longitude', -2.35], ['2,35O', 'longitude', -2.35],
  ['2°21′07″E', 'longitude', 2 + 21 / 60 + 7 / 3600], ['180', 'longitude', 180], ['-90', 'latitude', -90],
  ['90,01', 'latitude', 'La latitude va de'], ['181 E', 'longitude', 'La longitude va de'], ['48 N', 'longitude', '« 48 N » : E, O ou W'],
  ['-2 W', 'longitude', '« -2 W » : un signe ou une lettre'], ['48°61\'', 'latitude', '« 48°61\' » : des minutes'],
  ['48,5°30\'', 'latitude', '« 48,5°30\' » : des minutes'], ['abc', 'latitude', '« abc » n’est pas une latitude'],
];

async function writtenForms(page) {
  const read = await page.evaluate(async cases => {
    const { parseCoordinate } = await import('./source/coordinates.js');
    return cases.map(([text, axis]) => parseCoordinate(text, axis));
  }, written);
  written.forEach(([text, axis, expected], i) => {
    if (typeof expected === 'number') near(read[i]?.value, expected, 1e-9, `${axis} "${text}"`);
    else check(read[i]?.error?.startsWith(expected), `${axis} "${text}": ${JSON.stringify(read[i])}, expected a refusal "${expected}…"`);
  });
}

// Today's satellites found by name, package or position, with accents, case and blanks
// ignored; several that answer are proposed, only those in view.
const searches = [
  ['Hot Bird', 13], ['astra 19,2', 19.2], ['FRANSAT', -5], ['canal réunion', 16], ['19.2E', 19.2], ['5 O', -5],
];
async function searched(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  await page.fill('#pointing-latitude', '48.85');
  await page.fill('#pointing-longitude', '2.35');
  for (const [text, position] of searches) {
    await page.fill('#pointing-satellite', text);
    await page.waitForSelector('#pointing [data-figure=azimuth]');
    const f = await viewFigures(page);
    near(f.azimuth, vectorLookAngles(48.85, 2.35, position).azimuth, 0.1, `the azimuth for "${text}"`);
  }
  await page.fill('#pointing-satellite', 'astra');
  const proposed = await page.$$eval('#pointing .choice', buttons => buttons.map(b => [Number(b.dataset.position), b.textContent]));
  check(proposed.length > 1 && proposed.every(([, text]) => /astra/i.test(text)), `the Astras proposed: ${JSON.stringify(proposed)}`);
  for (const [position] of proposed) check(vectorLookAngles(48.85, 2.35, position).elevation > 0, `${position} proposed, below the horizon`);
  await page.fill('#pointing-satellite', 'xyz');
  check((await page.textContent('#pointing .satellite-words')).startsWith('Aucun satellite'), 'a name nobody answers to');
}

// The last degrees in their folds, from Paris toward 19.2° E: the neighbours' offsets by
// vectors, the obstacle line d·tan(El), the beam of 60 and 80 cm dishes, the motor's angle and
// command, and a second LNB toward 13° E (published values).
async function lastDegrees(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '48.85', longitude: '2.35', satellite: '19.2' });
  await page.waitForSelector('#pointing [data-fold]');
  const folds = async () => page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#pointing [data-fold]')]
    .map(d => [d.dataset.fold, [...d.querySelectorAll('p')].map(p => p.textContent)])));
  let shown = await folds(page);
  const target = vectorLookAngles(48.85, 2.35, 19.2);
  const astra3c = shown.neighbours.find(line => line.startsWith('Astra 3C, 23,5° E'));
  check(astra3c, `no Astra 3C among the neighbours: ${shown.neighbours}`);
  const offset = vectorLookAngles(48.85, 2.35, 23.5).azimuth - target.azimuth;
  check(astra3c.includes(`${Math.abs(offset).toFixed(1).replace('.', ',')}° à ${offset < 0 ? 'gauche' : 'droite'}`), `Astra 3C's offset: ${astra3c}`);
  const obstacle = 10 * Math.tan(target.elevation * Math.PI / 180);
  check(shown.obstacle.some(line => line === `à 10 m : ${obstacle.toFixed(1).replace('.', ',')} m`), `the obstacle line: ${shown.obstacle}`);
  check(shown.sweep.includes('Largeur du faisceau : 3,0°'), `a 60 cm dish's beam: ${shown.sweep}`);
  check(shown.motor.some(line => line.startsWith('Angle du moteur : 18,7°, satellite à l\u2019est')), `the motor: ${shown.motor}`);
  check(shown.motor.includes('Commande : E0 31 6E E1 2B'), `the motor's command: ${shown.motor}`);
  await page.tap('#pointing [data-fold=sweep] summary');
  await page.fill('#pointing-dish', '80');
  await page.tap('#pointing [data-fold=second] summary');
  await page.fill('#pointing-second', '13');
  shown = await folds(page);
  check(shown.sweep.includes('Largeur du faisceau : 2,2°'), `an 80 cm dish's beam: ${shown.sweep}`);
  check(shown.second[0].includes('13,0° E : écart de 6,8° vu d\u2019ici'), `the second LNB: ${shown.second}`);
  same(await page.evaluate(() => [...document.querySelectorAll('#pointing [data-fold]')].filter(d => d.open).map(d => d.dataset.fold)),
    ['sweep', 'second'], 'the folds left open');
}

// Values outside the earth are refused with one line; no figures.
async function outOfRange(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  const refusals = [
    ['95', '2', 'La latitude va de 90° S à 90° N'],
    ['45', '-181', 'La longitude va de 180° O à 180° E'],
    ['45', '2 N', 'E, O ou W pour la longitude'],
  ];
  for (const [latitude, longitude, line] of refusals) {
    await pointAt(page, { latitude, longitude, satellite: '19.2' });
    check((await page.textContent('#pointing .site-words')).includes(line), `the refusal of ${latitude}, ${longitude}`);
    same(await viewFigures(page), null, `figures for ${latitude}, ${longitude}`);
  }
  await page.fill('#pointing-satellite', '181');
  check((await page.textContent('#pointing .satellite-words')).includes('180° O à 180° E'), 'the refusal of a position');
}

// A pair pasted as a map copies it, latitude first, and one in degrees-minutes-seconds.
async function pastedPairs(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  const pairs = [
    ['48.8566, 2.3522', '48,857° N, 2,352° E'],
    ['48°51\'24"N 2°21\'07"E', '48,857° N, 2,352° E'],
    ['2°21\'07"E, 48°51\'24"N', '48,857° N, 2,352° E'],
    ['-33,87; 151,21', '33,870° S, 151,210° E'],
  ];
  for (const [pasted, words] of pairs) {
    await page.fill('#pointing-latitude', '');
    await page.fill('#pointing-longitude', '');
    await page.focus('#pointing-latitude');
    await page.keyboard.insertText(pasted);
    same(await page.textContent('#pointing .site-words'), words, `the pair "${pasted}"`);
  }
}

// Typed values stay through a stray tap, a way out and back, and a reload.
async function kept(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '-22.27', longitude: '166.45', satellite: '156' });
  await page.fill('#pointing-offset', '22');
  await page.waitForSelector('#pointing [data-figure=azimuth]');
  const before = await viewFigures(page);
  for (const where of ['#pointing [data-figure=elevation]', '#pointing .site-words', '#pointing legend']) await page.tap(where);
  // The program, left on its menu, is found there again.
  await page.tap('#pointing .to-program');
  await page.waitForSelector('#pointing', { state: 'hidden' });
  await waitForText(page, 'appuyer sur une touche');
  await key(page, 'Space');
  await waitForText(page, 'M E N U');
  await page.tap('#to-pointing');
  await page.tap('#pointing .to-program');
  await waitForText(page, 'M E N U');
  await page.tap('#to-pointing');
  await page.reload();
  await page.waitForSelector('#pointing [data-figure=azimuth]');
  same(await viewFigures(page), before, 'the figures after a stray tap and a reload');
  same(await page.inputValue('#pointing-offset'), '22', 'the offset after a reload');
  same(await page.inputValue('#pointing-latitude'), '-22.27', 'the latitude after a reload');
  // The last choice of view is kept: the program, once chosen, opens again.
  await page.tap('#pointing .to-program');
  await page.reload();
  await page.waitForSelector('.xterm-screen');
  await page.waitForSelector('#to-pointing:not([hidden])');
  check(await page.isHidden('#pointing'), 'the program chosen last opens again');
}

// The compass's words reach the accessibility tree through a polite live region.
async function announced(page) {
  const setReading = await withSensor(page);
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '48.85', longitude: '2.35', satellite: '13' });
  await page.waitForSelector('#pointing [data-figure=azimuth]');
  const f = await viewFigures(page);
  await setReading((f.azimuth - 12 - f.declination + 360) % 360, 20);
  const session = await page.context().newCDPSession(page);
  const words = 'tournez de 12° vers la droite';
  for (const end = Date.now() + 5000; ;) {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const live = nodes.filter(n => n.properties?.some(p => p.name === 'live' && p.value.value === 'polite'));
    const texts = nodes.map(n => n.name?.value ?? '').filter(Boolean);
    if (live.length && texts.some(t => t.includes(words))) break;
    if (Date.now() > end) throw new Error(`"${words}" is not in the accessibility tree`);
    await page.waitForTimeout(100);
  }
  same(await page.getAttribute('#pointing-announce', 'aria-live'), 'polite', 'the compass is announced politely');
}

// No sensor: one line saying how to allow them, never beside the button.
async function noSensor(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  await pointAt(page, { latitude: '48.85', longitude: '2.35', satellite: '13' });
  await page.waitForFunction(() => document.querySelector('#pointing .sensor').textContent.includes('autorisez'));
  check(await page.isHidden('#pointing .ask'), '"Activer la boussole" beside the line');
  check(await page.isHidden('#pointing .compass') && await page.isHidden('#pointing .level'), 'the compass without a sensor');
  await inView(page, '#pointing .summary');
}

// Overhead: the screen's 180 and the view's bearing agree, from the same typed values.
async function overhead(page) {
  await page.waitForSelector('.xterm-screen');
  await waitForText(page, 'ORBICAL');
  await page.evaluate(() => window.orbical.terminal.focus());
  await key(page, 'Space');
  await type(page, 'C');
  await type(page, 'V');
  await waitForText(page, 'Situation Géographique');
  for (const step of ['19', 'Enter', '20', 'Enter', '0', 'Enter', 'Enter', 'V', '3', 'Enter'])
    if (/^\d+$/.test(step) || step === 'V') await type(page, step); else await key(page, step);
  const rows = await waitForText(page, 'Orientation de l\'Antenne');
  check(rows[17].includes('180  degrés pile au sud'), `the screen's bearing: "${rows[17]}"`);
  await page.waitForSelector('#panel [data-figure=azimuth]');
  same(await page.textContent('#panel [data-figure=azimuth] dd'), '180,0°depuis le nord, plein sud', 'the panel\'s bearing');
  await page.tap('#panel .to-view');
  await page.waitForSelector('#pointing [data-figure=azimuth]');
  same((await viewFigures(page)).azimuth, 180, 'the view\'s bearing');
  same(await page.inputValue('#pointing-satellite'), '19.2', 'the satellite as listed');
}

// "Ma position": the phone's fix, its accuracy said, and the figures for it in few taps.
const noumea = { name: 'Nouméa', lat: -22.2711, lon: 166.4416, sat: 156 };
async function fromThePhone(page) {
  await page.waitForSelector('#pointing', { state: 'visible' });
  await page.tap('#pointing .here');
  await page.waitForFunction(() => document.querySelector('#pointing .fix').textContent.includes('près'));
  same(await page.textContent('#pointing .fix'), 'Position du téléphone, à 25 m près.', 'the fix\'s accuracy');
  same(await page.textContent('#pointing .site-words'), '22,271° S, 166,442° E', 'the site from the phone');
  await page.tap('#pointing-satellite');
  await type(page, '156');
  await checkFigures(page, noumea);
}

export const pointingCases = [
  { name: 'pointing view, 390x844 upright: Sydney toward 156° E, compass in view and green within 2°', ratio: 3, view: true, options: held(390, 844, 3), run: southernUpright },
  { name: 'pointing view, 844x390 sideways: Réunion toward 16° E, compass in view', ratio: 3, view: true, options: held(844, 390, 3), run: southernSideways },
  { name: 'pointing view, 360x740: Denver toward 119° W', ratio: 2, view: true, options: held(360, 740, 2), run: westOf99 },
  { name: 'pointing view: a satellite below the horizon, the visible ones proposed', ratio: 3, view: true, options: held(390, 844, 3), run: belowHorizon },
  { name: 'pointing view: values outside the earth refused with one line', ratio: 3, view: true, options: held(390, 844, 3), run: outOfRange },
  { name: 'pointing view: today\'s satellites found by name, package or position', ratio: 3, view: true, options: held(390, 844, 3), run: searched },
  { name: 'pointing view: the last degrees in folds (neighbours, obstacle, sweep, motor, second LNB)', ratio: 3, view: true, options: held(390, 844, 3), run: lastDegrees },
  { name: 'pointing view: coordinates as people write them, and their refusals', view: true, options: held(390, 844, 1), run: writtenForms },
  { name: 'pointing view: pasted pairs, latitude first, and in degrees-minutes-seconds', ratio: 3, view: true, options: held(390, 844, 3), run: pastedPairs },
  { name: 'pointing view: kept across stray taps and a reload, and the last view chosen', ratio: 3, view: true, options: held(390, 844, 3), run: kept },
  { name: 'pointing view: the compass\'s words announced politely', ratio: 3, view: true, options: held(390, 844, 3), run: announced },
  { name: 'pointing view: Ma position with its accuracy (Nouméa)', ratio: 3, view: true, options: { ...held(390, 844, 3), geolocation: { latitude: noumea.lat, longitude: noumea.lon, accuracy: 25 } }, run: fromThePhone },
  { name: 'pointing view without a sensor: one line on how to allow them', ratio: 3, view: true, options: { ...phone(390, 844, 3), timezoneId: 'UTC' }, run: noSensor },
  { name: 'overhead: the screen\'s 180 and the view\'s bearing agree', ratio: 2.625, options: { ...phone(412, 915, 2.625), timezoneId: 'UTC' }, run: overhead },
];
