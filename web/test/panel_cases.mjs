// The pointing panel beside the results: its figures against published values and independent
// implementations run here (the magnetic model by geomagnetism, the sun by astronomy-engine),
// the compass and the level driven through the browser's sensor override and an iOS-style
// compass event.
import { Body, Equator, Horizon, Observer } from 'astronomy-engine';
import geomagnetism from 'geomagnetism';
import { phone } from './browser.mjs';
import { vectorSkew } from './skew_reference.mjs';
import { check, same } from './check.mjs';
import { key, toLocation, type } from './flows.mjs';
import { waitForText } from './screen.mjs';
import { quaternion } from './sensor_reading.mjs';

const handset = { ...phone(412, 915, 2.625), timezoneId: 'UTC' };

// Sites typed as a person types them, and what is known of their figures. Roddy's example
// 3.1/3.2: azimuth 162.9, elevation 48.0. Nuuk, in Greenland, lies where the compass strays
// most from true north among sites that see a satellite.
const sites = {
  roddy: { longitude: '-100', latitude: '35', satellite: '-90', azimuth: 162.9, elevation: 48.0 },
  nuuk: { longitude: '-51,72', latitude: '64,18', satellite: '-30' },
};

// A field's text: integer part, Enter, decimal part, Enter.
async function field(page, text) {
  const [integer, decimal = ''] = text.split(',');
  await type(page, integer);
  await key(page, 'Enter');
  await type(page, decimal);
  await key(page, 'Enter');
}

// From the title to the results for an unlisted satellite at the site.
async function results(page, site) {
  await toLocation(page);
  await field(page, site.longitude);
  await field(page, site.latitude);
  await type(page, 'V');
  await waitForText(page, 'Votre choix :');
  await type(page, '13');
  await key(page, 'Enter');
  await waitForText(page, 'Valeur de la position orbitale');
  await field(page, site.satellite);
  await type(page, 'V');
  await waitForText(page, 'Orientation de l\'Antenne');
  await page.waitForSelector('#panel [data-figure=azimuth]');
}

const number = text => parseFloat(text.replace('\u2212', '-').replace(',', '.'));

// The panel's figures as it shows them.
async function shown(page) {
  const texts = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#panel [data-figure]')]
    .map(e => [e.dataset.figure, { value: e.querySelector('dd').firstChild.textContent, note: e.querySelector('dd small')?.textContent ?? '' }])));
  const declination = /déclinaison ([\d,]+)° (Est|Ouest), modèle (\S+), le (\S+)/.exec(texts.magnetic.note);
  check(declination, `no declination in "${texts.magnetic.note}"`);
  return {
    azimuth: number(texts.azimuth.value),
    magnetic: number(texts.magnetic.value),
    declination: number(declination[1]) * (declination[2] === 'Est' ? 1 : -1),
    model: declination[3],
    date: declination[4],
    elevation: number(texts.elevation.value),
    skew: number(texts.skew.value.replace(/^[↻↺] /, '')),
    skewWay: texts.skew.value[0],
    bracket: texts.bracket.note,
    sun: texts.sun.value,
  };
}

const near = (actual, expected, tolerance, what) =>
  check(Math.abs(actual - expected) <= tolerance, `${what}: ${actual}, expected ${expected} ± ${tolerance}`);

// The declination of a day (today unless given), at the site, at sea level.
function declinationOn(latitude, longitude, day = new Date()) {
  return geomagnetism.model(day).point([latitude, longitude]).decl;
}

// Each hour shown for the sun, to the nearest minute: the sun stands at the dish's azimuth
// within half a minute of it. In summer the sun may turn more than a degree a minute, so the
// azimuth (shown to a tenth) must lie between the sun's at either end of that minute.
function checkSunHours(hours, latitude, longitude, azimuth, today) {
  const observer = new Observer(latitude, longitude, 0);
  const sunAzimuth = when => {
    const sun = Equator(Body.Sun, when, observer, true, true);
    return Horizon(when, observer, sun.ra, sun.dec, 'normal').azimuth;
  };
  const off = when => (sunAzimuth(when) - azimuth + 540) % 360 - 180;
  const times = hours.split(', ');
  check(times.length > 0 && times.every(t => /^\d\d:\d\d$/.test(t)), `the sun's hours: "${hours}"`);
  for (const time of times) {
    const [h, m] = time.split(':').map(Number);
    const minute = Date.UTC(today.getUTCFullYear(), today.getUTCMonth(), today.getUTCDate(), h, m);
    const [before, after] = [off(new Date(minute - 30000)), off(new Date(minute + 30000))];
    check(Math.min(before, after) <= 0.1 && Math.max(before, after) >= -0.1,
      `the sun at ${time}: ${before.toFixed(2)}° to ${after.toFixed(2)}° off the azimuth ${azimuth}`);
  }
}

// At a moment given, the phone's clock is held there.
async function roddyFigures(page, moment) {
  if (moment) await page.context().clock.setFixedTime(moment);
  const day = moment ?? new Date();
  const site = sites.roddy;
  await results(page, site);
  const f = await shown(page);
  near(f.azimuth, site.azimuth, 0.1, 'the azimuth');
  near(f.elevation, site.elevation, 0.1, 'the elevation');
  same(f.model, 'WMM2025', 'the magnetic model');
  same(f.date, day.toLocaleDateString('fr-FR'), 'the declination\'s date');
  near(f.declination, declinationOn(35, -100, day), 0.1, 'the declination');
  near(f.magnetic, f.azimuth - f.declination, 0.11, 'the magnetic azimuth');
  check(f.bracket.includes('donnez l\u2019angle d\u2019offset'), `the bracket without an offset: "${f.bracket}"`);
  checkSunHours(f.sun, 35, -100, f.azimuth, day);
  // The skew's reference meets Roddy's example 5.1 (18 N 73 W, satellite 105 W: 58.64), which
  // the screens cannot take (the orbital position has three cells).
  near(vectorSkew(18, -73, -105), 58.64, 0.05, 'the skew\'s reference for Roddy\'s example 5.1');
  checkSkew(f, vectorSkew(35, -100, -90));
  await key(page, 'Enter');
  await waitForText(page, 'Votre choix .');
  await page.waitForSelector('#panel', { state: 'hidden' });
}

// The skew's size and the way to turn: clockwise (↻) for a positive one.
function checkSkew(f, expected) {
  near(f.skew, Math.abs(expected), 0.1, 'the skew');
  same(f.skewWay, expected > 0 ? '↻' : '↺', 'the way to turn the LNB');
}

async function largeDeclination(page) {
  await results(page, sites.nuuk);
  const f = await shown(page);
  const expected = declinationOn(64.18, -51.72);
  check(Math.abs(expected) > 20, `Nuuk's declination is ${expected}`);
  near(f.declination, expected, 0.1, 'the declination at Nuuk');
  near(f.magnetic, (f.azimuth - f.declination + 360) % 360, 0.11, 'the magnetic azimuth at Nuuk');
  checkSkew(f, vectorSkew(64.18, -51.72, -30));
}

async function pointer(page) {
  return page.evaluate(() => {
    const compass = document.querySelector('#panel .compass');
    const level = document.querySelector('#panel .level');
    return {
      angle: Number(compass.dataset.angle),
      needle: compass.querySelector('.needle').getAttribute('transform'),
      words: compass.querySelector('p').textContent,
      green: compass.classList.contains('on-target'),
      level: level.querySelector('p').textContent,
      levelGreen: level.classList.contains('on-target'),
    };
  });
}

// Phone headings around the azimuth, from the declination shown: the needle's angle, the
// words, and green within 2 degrees. The declination is shown to a tenth, so the true turn
// lies up to 0.05° from each off: none is put where the words' rounding turns.
const turns = [
  { off: 12, words: 'tournez de 12° vers la droite', green: false },
  { off: -11, words: 'tournez de 11° vers la gauche', green: false },
  { off: 1.5, words: 'dans l\u2019axe : visez dans cette direction', green: true },
  { off: -2.7, words: 'tournez de 3° vers la gauche', green: false },
];
// Tilts beside the elevation (or the bracket): green within 1 degree.
const tilts = [{ off: -1.5, green: false }, { off: 0.6, green: true }];

async function checkTurns(page, f, setReading) {
  for (const turn of turns) {
    await setReading((f.azimuth - turn.off - f.declination + 360) % 360, 10);
    await page.waitForFunction(words => document.querySelector('#panel .compass p').textContent === words, turn.words);
    const p = await pointer(page);
    check(await page.isVisible('#panel .compass'), 'the compass is not seen');
    near(p.angle, turn.off, 0.11, `the needle for ${turn.off}°`);
    same(p.needle, `rotate(${p.angle.toFixed(1)})`, 'the needle drawn');
    same(p.green, turn.green, `green for ${turn.off}°`);
  }
}

async function checkTilts(page, f, target, what, setReading) {
  for (const tilt of tilts) {
    const value = target + tilt.off;
    await setReading(f.azimuth - f.declination, value);
    await page.waitForFunction(t => document.querySelector('#panel .level p').textContent.startsWith(`téléphone incliné de ${t}`),
      value.toFixed(1).replace('.', ','));
    const p = await pointer(page);
    check(p.level.includes(`${what} ${target.toFixed(1).replace('.', ',')}°`), `the level: "${p.level}"`);
    same(p.levelGreen, tilt.green, `the level green for ${tilt.off}° off`);
  }
}

async function sensorOverride(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'absolute-orientation' });
  const setReading = (heading, tilt) => session.send('Emulation.setSensorOverrideReadings',
    { type: 'absolute-orientation', reading: { quaternion: quaternion(heading, tilt) } });
  await setReading(0, 0);
  // The phone has its sensor from the start.
  await page.reload();
  await results(page, { longitude: '6', latitude: '48', satellite: '19,2' });
  const f = await shown(page);
  await checkTurns(page, f, setReading);
  await checkTilts(page, f, f.elevation, 'élévation', setReading);
  // An offset dish: the level goes by the bracket, and the offset is kept for the next visit.
  await page.locator('#offset').fill('22');
  const bracket = f.elevation - 22;
  await waitForText(page, 'Orientation');
  await page.waitForFunction(b => document.querySelector('#panel [data-figure=bracket] small').textContent === `support incliné de ${b}°`,
    bracket.toFixed(1).replace('.', ','));
  await checkTilts(page, f, bracket, 'support', setReading);
  await page.reload();
  await results(page, { longitude: '6', latitude: '48', satellite: '19,2' });
  same(await page.inputValue('#offset'), '22', 'the offset on the next visit');
  same((await shown(page)).bracket, `support incliné de ${bracket.toFixed(1).replace('.', ',')}°`, 'the bracket on the next visit');
}

// iOS: the compass heading on the relative event, after a permission asked from a tap; iOS
// has no absolute event (Chromium's says it has no sensor here).
function iosCompass() {
  window.addEventListener('deviceorientationabsolute', event => event.stopImmediatePropagation(), true);
  DeviceOrientationEvent.requestPermission = async () => 'granted';
  window.iosHeading = (heading, tilt) => {
    const event = new DeviceOrientationEvent('deviceorientation', { alpha: 0, beta: tilt, gamma: 0, absolute: false });
    Object.defineProperty(event, 'webkitCompassHeading', { value: heading });
    window.dispatchEvent(event);
  };
}

async function iosEvents(page) {
  await results(page, { longitude: '6', latitude: '48', satellite: '19,2' });
  const f = await shown(page);
  await page.getByRole('button', { name: 'Activer la boussole' }).tap();
  const setReading = (heading, tilt) => page.evaluate(([h, t]) => window.iosHeading(h, t), [heading, tilt]);
  await checkTurns(page, f, setReading);
  await checkTilts(page, f, f.elevation, 'élévation', setReading);
}

async function noSensor(page) {
  await results(page, { longitude: '6', latitude: '48', satellite: '19,2' });
  await page.waitForFunction(() => document.querySelector('#panel .sensor').textContent.includes('Pas de capteur'));
  same([await page.isVisible('#panel .compass'), await page.isVisible('#panel .level')], [false, false],
    'the compass and the level seen without a sensor');
  check(await page.isVisible('#panel [data-figure=azimuth]'), 'the figures without a sensor');
}

export const panelCases = [
  { name: 'the panel for Roddy\'s example: azimuth, elevation, today\'s declination, skew, the sun\'s hours', ratio: 2.625, options: handset, run: page => roddyFigures(page) },
  { name: 'the panel for Roddy\'s example at the June solstice, when the sun turns fastest', ratio: 2.625, options: handset,
    run: page => roddyFigures(page, new Date('2027-06-21T03:00:00Z')) },
  { name: 'the panel at a site of large declination (Nuuk)', ratio: 2.625, options: handset, run: largeDeclination },
  { name: 'compass and level through the sensor override, an offset dish kept between visits', ratio: 2.625, options: handset, run: sensorOverride },
  { name: 'compass and level from iOS-style compass events after a tap', ratio: 2.625, options: handset, init: iosCompass, run: iosEvents },
  { name: 'without an orientation sensor, the figures alone', ratio: 2.625, options: handset, run: noSensor },
];
