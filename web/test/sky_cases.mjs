// The sky view in headless Chromium with a fake camera (a still scene written here as a
// .y4m file) and the orientation set through DevTools' sensor override: the marks against
// an independent pinhole camera and independent figures (vector geometry for the
// satellites, astronomy-engine for the sun), the sun's calibration, the plain sky without a
// camera or a sensor, and the camera's life.
import { Body, Equator, Horizon, Observer } from 'astronomy-engine';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, phone } from './browser.mjs';
import { check, same } from './check.mjs';
import { expectedPoint, phoneQuaternion, satelliteDirection } from './sky_reference.mjs';

// Today's table as published (position east, then the satellites' names; a name's remarks in
// brackets or parentheses are the sources', not the name).
const table = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'data', 'broadcast-slots.csv'), 'utf8')
  .split('\n').slice(1).filter(Boolean).map(line => {
    const [, position, quoted, plain] = /^([-\d.]+),(?:"([^"]*)"|([^,]*))/.exec(line);
    return { position: Number(position), name: (quoted ?? plain).replace(/\s*[[(].*$/, '') };
  });

const ratio = 2.625;
const sensors = ['accelerometer', 'gyroscope', 'magnetometer'];
export const portrait = { width: 412, height: 915 };
export const landscape = { width: 915, height: 412 };
export const handset = (size, permissions = ['camera', ...sensors]) => ({ ...phone(size.width, size.height, ratio), timezoneId: 'UTC', permissions });
export const paris = { lat: 48.85, lon: 2.35, position: 13 };
const defaultFov = 67;

// A still scene for the fake camera: a sky over a dark roofline with a tree, in 4:3.
export function writeScene(dir) {
  const [w, h] = [640, 480];
  const y = Buffer.alloc(w * h);
  const u = Buffer.alloc(w * h / 4, 128);
  const v = Buffer.alloc(w * h / 4, 128);
  for (let row = 0; row < h; row++) {
    for (let col = 0; col < w; col++) {
      const roof = row > 360 - 40 * Math.abs(Math.sin(col / 90));
      const tree = Math.hypot(col - 470, row - 250) < 70 || (Math.abs(col - 470) < 10 && row > 250);
      y[row * w + col] = roof || tree ? 40 : 200 - row / 4;
      if (row % 2 === 0 && col % 2 === 0) {
        const i = (row / 2) * (w / 2) + col / 2;
        u[i] = roof || tree ? 120 : 160;  // blue above, grey-green below
        v[i] = roof || tree ? 120 : 110;
      }
    }
  }
  const file = join(dir, 'scene.y4m');
  writeFileSync(file, Buffer.concat([Buffer.from(`YUV4MPEG2 W${w} H${h} F30:1 Ip A1:1 C420jpeg\nFRAME\n`), y, u, v]));
  return file;
}

const scene = writeScene(mkdtempSync(join(tmpdir(), 'orbical-sky-')));
export const withCamera = ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${scene}`];

// A browser of its own for each case, its page at a phone's size.
export async function inBrowser(url, args, options, run, init) {
  const browser = await launch(ratio, args);
  try {
    const context = await browser.newContext(options);
    await context.addInitScript(() => localStorage.setItem('orbical.view', 'pointing'));
    if (init) await context.addInitScript(init);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', error => problems.push(`page error: ${error.message}`));
    page.on('console', message => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
    await page.goto(url);
    await run(page);
    if (problems.length) throw new Error(problems.join('\n'));
  } finally {
    await browser.close();
  }
}

// The sensor override, enabled before the page loads (it holds from the next load on).
export async function sensorOverride(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'absolute-orientation' });
  // shown: the reading in the screen's frame, as the page gets it (the same in portrait).
  const send = q => session.send('Emulation.setSensorOverrideReadings',
    { type: 'absolute-orientation', reading: { quaternion: { x: q[0], y: q[1], z: q[2], w: q[3] } } });
  const set = async (q, shown = q) => {
    await send(q);
    // The frame that shows this reading: the browser rounds the sensor's figures a little,
    // and either sign of a quaternion is the same turn.
    if (await page.$('#sky')) {
      await page.waitForFunction(sent => {
        const shown = (document.querySelector('#sky').dataset.reading ?? '').split(' ').map(Number);
        return shown.length === 4 && [1, -1].some(sign => shown.every((x, i) => Math.abs(x - sign * sent[i]) < 0.002));
      }, shown, { timeout: 5000 }).catch(async () => {
        throw new Error(`the reading ${shown.map(x => x.toFixed(4))} never shown: ${await page.evaluate(() => document.querySelector('#sky').dataset.reading)}`);
      });
    }
  };
  await set(phoneQuaternion(0, 0));
  await page.reload();
  set.send = send;  // without waiting for the frame
  return set;
}

// The pointing view on the site and satellite, then its "Vue du ciel".
export async function openView(page, site = paris) {
  await page.fill('#pointing-latitude', String(site.lat));
  await page.fill('#pointing-longitude', String(site.lon));
  await page.fill('#pointing-satellite', String(site.position));
  await page.waitForSelector('#pointing .to-sky:not([disabled])');
  await page.getByRole('button', { name: 'Vue du ciel' }).click();
  await page.waitForSelector('#sky .arc', { state: 'attached' });
}

// Every mark of the overlay by its accessible name: where it is drawn, and its figures.
function marks(page) {
  return page.evaluate(() => {
    const view = document.querySelector('#sky');
    const found = {};
    // Marks behind the camera are hidden, from sight and from readers.
    for (const g of view.querySelectorAll('.sky-overlay [aria-label]:not([display=none])')) {
      const at = /translate\(([-\d.]+) ([-\d.]+)\)/.exec(g.getAttribute('transform') ?? '');
      found[g.getAttribute('aria-label')] = {
        x: at ? Number(at[1]) : null, y: at ? Number(at[2]) : null, d: g.getAttribute('d'),
        azimuth: Number(g.dataset.azimuth), elevation: Number(g.dataset.elevation), kind: g.getAttribute('class'),
      };
    }
    const ring = view.querySelector('.chosen-ring:not([display=none])');
    return { found, ring: ring && found[ring.getAttribute('aria-label')], width: view.clientWidth, height: view.clientHeight };
  });
}

const near = (actual, expected, tolerance, what) =>
  check(Math.abs(actual - expected) <= tolerance, `${what}: ${actual}, expected ${expected} ± ${tolerance}`);

const ringName = 'satellite choisi';
const hotbird = 'Hotbird 13F/13G 13,0° E';

// The chosen satellite in the middle, then turned and tilted, portrait or landscape.
function pointing(size, landscapeToo) {
  return async page => {
    const set = await sensorOverride(page);
    await openView(page);
    const { azimuth, elevation } = satelliteDirection(paris.lat, paris.lon, paris.position);
    const view = { ...size, fov: defaultFov };
    const steps = [
      { heading: azimuth, tilt: elevation, what: 'pointed at the satellite' },
      { heading: azimuth + 10, tilt: elevation, what: 'turned 10° right', left: true },
      { heading: azimuth - 4, tilt: elevation - 5, what: 'tilted 5° down and turned left' },
      { heading: azimuth, tilt: elevation + 6, what: 'tilted 6° up', down: true },
    ];
    for (const step of steps) {
      await set(phoneQuaternion(step.heading, step.tilt, landscapeToo), phoneQuaternion(step.heading, step.tilt));
      const m = await marks(page);
      same([m.width, m.height], [size.width, size.height], 'the view\'s size');
      const expected = expectedPoint(step.heading, step.tilt, azimuth, elevation, view);
      for (const name of [ringName, hotbird]) {
        near(m.found[name].x, expected.x, 0.02 * size.width, `${name}'s x, ${step.what}`);
        near(m.found[name].y, expected.y, 0.02 * size.width, `${name}'s y, ${step.what}`);
      }
      if (step.left) check(m.ring.x < size.width / 2 - 0.05 * size.width, `turning right moves the mark left: ${m.ring.x}`);
      if (step.down) check(m.ring.y > size.height / 2 + 0.05 * size.width, `tilting up moves the mark down: ${m.ring.y}`);
    }
    // The beam's circle for the default 60 cm dish (2.99° at 11.7 GHz), the obstacles' heights
    // d tan El beside it.
    const radius = await page.evaluate(() => Number(document.querySelector('#sky .beam circle').getAttribute('r')));
    near(radius, expectedPoint(0, 0, 0, 0, view).f * Math.tan(2.99 / 2 * Math.PI / 180), 0.5, 'the beam\'s radius');
    const beam = await page.textContent('#sky .sky-beam');
    const heights = [5, 10, 20].map(d => `${(d * Math.tan(elevation * Math.PI / 180)).toFixed(1).replace('.', ',')} m à ${d} m`);
    check(beam.startsWith('faisceau 3,0° (antenne 60 cm)') && heights.every(h => beam.includes(h)), `the beam's line: "${beam}"`);
    const fov = await page.textContent('#sky .sky-fov');
    check(fov.startsWith(`champ de vision : ${defaultFov}°`), `the field of view stated: "${fov}"`);
  };
}

// Points of a path's "M x y L x y" text, in runs.
function runs(d) {
  return d.split('M').filter(Boolean).map(run => run.split('L').map(p => p.trim().split(' ').map(Number)));
}
function distanceToPath(d, x, y) {
  let best = Infinity;
  for (const run of runs(d)) {
    for (let i = 1; i < run.length; i++) {
      const [[ax, ay], [bx, by]] = [run[i - 1], run[i]];
      const t = Math.max(0, Math.min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2 || 1)));
      best = Math.min(best, Math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)));
    }
  }
  return best;
}

// Level toward the south with a wide field: every satellite of the table Paris sees is
// marked with its name and position, at its look angles, on the arc; the horizon crosses
// the middle of the view.
async function arcAndHorizon(page) {
  const set = await sensorOverride(page);
  await openView(page);
  await page.click('#sky summary');
  await page.fill('#sky-fov', '110');
  await set(phoneQuaternion(180, 0, true), phoneQuaternion(180, 0));
  const m = await marks(page);
  const view = { ...landscape, fov: 110 };
  const seen = table.filter(s => satelliteDirection(paris.lat, paris.lon, s.position).elevation > 0);
  check(seen.length > 10, 'Paris sees most of the table');
  const named = Object.values(m.found).filter(f => f.kind?.startsWith('satellite')).length;
  same(named, seen.length, 'the satellites marked');
  for (const s of seen) {
    const name = `${s.name} ${Math.abs(s.position).toFixed(1).replace('.', ',')}° ${s.position >= 0 ? 'E' : 'O'}`;
    const f = m.found[name];
    check(f, `no mark named "${name}"`);
    const truth = satelliteDirection(paris.lat, paris.lon, s.position);
    near(f.azimuth, truth.azimuth, 0.1, `${name}'s azimuth`);
    near(f.elevation, truth.elevation, 0.1, `${name}'s elevation`);
    const expected = expectedPoint(180, 0, truth.azimuth, truth.elevation, view);
    near(f.x, expected.x, 0.02 * view.width, `${name}'s x`);
    near(distanceToPath(m.found['arc des satellites géostationnaires'].d, f.x, f.y), 0, 1.5, `the arc's distance to ${name}`);
  }
  near(distanceToPath(m.found.horizon.d, view.width / 2, view.height / 2), 0, 1, 'the horizon from the middle, level');
  near(m.found.sud.x, view.width / 2, 1, 'the south mark, facing south');
}

// The sun at a moment (now unless given) at a site where it stands high, from astronomy-engine.
export function sunNow(latitude, longitude, when = new Date()) {
  const observer = new Observer(latitude, longitude, 0);
  const sun = Equator(Body.Sun, when, observer, true, true);
  const h = Horizon(when, observer, sun.ra, sun.dec, 'normal');
  return { azimuth: h.azimuth, elevation: h.altitude };
}

// A site where the sun is near its highest now, some 50° up whatever the season: the
// longitude of noon, 40° north of the sun's declination (nearer the zenith, a heading taken
// from the sensor's reading is too uncertain to check the correction against).
export function sunnySite(now) {
  const hours = now.getUTCHours() + now.getUTCMinutes() / 60;
  const longitude = Math.round(((12 - hours) * 15 + 540) % 360 - 180);
  const sunDeclination = Equator(Body.Sun, now, new Observer(0, 0, 0), true, true).dec;
  return { lat: Math.round(sunDeclination + 40), lon: longitude, position: longitude };
}

// The compass off by 8°: the sun put at the cross and tapped; the next readings' marks fall
// where the true orientation puts them, the correction is stated and reaches the panel's
// compass; cleared, the marks go back. At a moment given, the phone's clock is held there.
async function sunCalibration(page, moment) {
  if (moment) await page.context().clock.setFixedTime(moment);
  const now = () => moment ?? new Date();
  const set = await sensorOverride(page);
  const site = sunnySite(now());
  await openView(page, site);
  const sun = sunNow(site.lat, site.lon, now());
  check(sun.elevation > 20, `the sun at ${sun.elevation}°`);
  const off = 8;
  const view = { ...portrait, fov: defaultFov };
  const sensed = (heading, tilt) => set(phoneQuaternion(heading - off, tilt));
  // The browser rounds the sensor's reading to about a tenth of a degree.
  const correctionShown = async () => {
    await page.waitForFunction(() => document.querySelector('#sky .sky-correction').textContent !== '');
    const text = await page.textContent('#sky .sky-correction');
    const shown = /^boussole corrigée de (\d+,\d)°/.exec(text);
    check(shown, `the correction: "${text}"`);
    near(Number(shown[1].replace(',', '.')), off, 0.15, 'the correction shown');
  };
  // The sun moves a quarter of a degree a minute: the phone is put on it as it is tapped.
  const tapOnSun = async () => {
    const { azimuth, elevation } = sunNow(site.lat, site.lon, now());
    await sensed(azimuth, elevation);
    await page.mouse.click(view.width / 2, view.height / 2);
  };
  await sensed(sun.azimuth, sun.elevation);
  const before = await marks(page);
  const sunMark = Object.entries(before.found).find(([, f]) => f.kind === 'sun');
  check(sunMark, 'no mark of the sun now');
  check(/^soleil \d\d:\d\d$/.test(sunMark[0]), `the sun's name: "${sunMark[0]}"`);
  near(sunMark[1].azimuth, sun.azimuth, 0.1, 'the sun\'s azimuth');
  near(sunMark[1].elevation, sun.elevation, 0.1, 'the sun\'s elevation');
  await page.getByRole('button', { name: 'Caler sur le soleil' }).click();
  check(await page.isVisible('#sky .sky-warning'), 'no warning about the sun');
  // The sun's figures taken afresh, the marks stay where they were.
  const during = Object.values((await marks(page)).found).find(f => f.kind === 'sun');
  near(during.x, sunMark[1].x, 1, 'the sun\'s mark while calibrating');
  near(during.y, sunMark[1].y, 1, 'the sun\'s mark while calibrating');
  await tapOnSun();
  await correctionShown();
  const { azimuth, elevation } = satelliteDirection(site.lat, site.lon, site.position);
  const tolerance = 0.5 * Math.PI / 180 * expectedPoint(0, 0, 0, 0, view).f;
  for (const [heading, tilt] of [[sun.azimuth + 5, sun.elevation + 10], [azimuth, elevation], [azimuth - 12, elevation - 8]]) {
    await sensed(heading, tilt);
    const m = await marks(page);
    const truth = expectedPoint(heading, tilt, azimuth, elevation, view);
    near(m.ring.x, truth.x, tolerance, `the ring's x, corrected, toward ${heading}`);
    near(m.ring.y, truth.y, tolerance, `the ring's y, corrected, toward ${heading}`);
  }
  await page.getByRole('button', { name: 'Effacer la correction' }).click();
  await sensed(azimuth, elevation);
  const m = await marks(page);
  const uncorrected = expectedPoint(azimuth - off, elevation, azimuth, elevation, view);
  near(m.ring.x, uncorrected.x, tolerance, 'the ring\'s x once cleared');
  same(await page.textContent('#sky .sky-correction'), '', 'the correction once cleared');
  // Set again, it reaches the pointing view's compass.
  await page.getByRole('button', { name: 'Caler sur le soleil' }).click();
  await tapOnSun();
  await correctionShown();
  await page.getByRole('button', { name: 'Fermer' }).click();
  const declination = await page.evaluate(() => {
    const note = document.querySelector('#pointing [data-figure=magnetic] small').textContent;
    const m = /déclinaison ([\d,]+)° (Est|Ouest)/.exec(note);
    return Number(m[1].replace(',', '.')) * (m[2] === 'Est' ? 1 : -1);
  });
  // The sensor reads magnetic headings. The sun's reading may already lie within the axis
  // (the site is where the sun stands south): the phone is turned away first, so that the
  // needle read is the one for the next reading.
  const inAxis = wanted => page.waitForFunction(wanted => document.querySelector('#pointing .compass .words')
    .textContent.startsWith('dans l\u2019axe') === wanted, wanted);
  await sensed(azimuth - declination + 30, 10);
  await inAxis(false);
  // The truth toward the satellite, 8° off.
  await sensed(azimuth - declination, 10);
  await inAxis(true);
  near(await page.evaluate(() => Number(document.querySelector('#pointing .compass').dataset.angle)), 0, 0.15, 'the pointing view\'s needle, corrected');
}

// No camera and no sensor: the plain sky, the line saying so, and the sky dragged.
async function plainSky(page) {
  await openView(page);
  // Where the browser asks leave for the sensor, the person taps first.
  const ask = page.getByRole('button', { name: 'Activer la boussole' });
  if (await page.isVisible('#sky .sky-ask')) await ask.click();
  await page.waitForFunction(() => document.querySelector('#sky .sky-line').textContent !== '');
  same(await page.textContent('#sky .sky-line'), 'Pas de capteur d\u2019orientation : faites glisser le ciel du doigt.', 'the line');
  check(await page.evaluate(() => document.querySelector('#sky').classList.contains('plain')), 'the sky is not plain');
  const before = (await marks(page)).ring;
  near(before.x, portrait.width / 2, 1, 'the chosen satellite in the middle at first');
  await page.mouse.move(200, 500);
  await page.mouse.down();
  await page.mouse.move(240, 470, { steps: 4 });
  await page.mouse.up();
  await page.waitForFunction(x => {
    const ring = document.querySelector('#sky [aria-label="satellite choisi"]');
    return ring && !ring.getAttribute('transform').startsWith(`translate(${x}`);
  }, before.x.toFixed(1));
  const after = (await marks(page)).ring;
  near(after.x - before.x, 40, 1.5, 'the sky dragged right');
  near(after.y - before.y, -30, 1.5, 'the sky dragged up');
}

// Under the satellite on the equator: overhead, the obstacles have no limit.
async function overhead(page) {
  await openView(page, { lat: 0, lon: 13, position: 13 });
  await page.waitForFunction(() => document.querySelector('#sky .sky-beam').textContent !== '');
  const beam = await page.textContent('#sky .sky-beam');
  check(/sans limite à 5 m, sans limite à 10 m, sans limite à 20 m/.test(beam), `the beam's line overhead: "${beam}"`);
  check(await page.$('#sky [aria-label="satellite choisi"]'), 'no ring overhead');
}

// Each stream the page opens, kept to see its tracks end.
function keepStreams() {
  window.streams = [];
  const open = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
  navigator.mediaDevices.getUserMedia = async constraints => {
    const stream = await open(constraints);
    window.streams.push(stream);
    return stream;
  };
}
const tracks = page => page.evaluate(() => window.streams.flatMap(s => s.getTracks().map(t => t.readyState)));

async function cameraLife(page) {
  await openView(page);
  // The picture has its size before the view, which waits for it to play, shows it.
  await page.waitForFunction(() => document.querySelector('#sky video').videoWidth > 0);
  const shown = await page.waitForFunction(() => !document.querySelector('#sky').classList.contains('plain'), null, { timeout: 5000 })
    .then(() => true, () => false);
  check(shown, 'the camera\'s picture is not shown');
  same(await tracks(page), ['live'], 'the camera while the view is open');
  await page.getByRole('button', { name: 'Fermer' }).click();
  same(await page.$('#sky'), null, 'the view once closed');
  same(await tracks(page), ['ended'], 'the camera once the view is closed');
  // Hidden, then seen again: stopped, then started afresh.
  await page.getByRole('button', { name: 'Vue du ciel' }).click();
  await page.waitForFunction(() => window.streams.length === 2 && window.streams[1].getTracks()[0].readyState === 'live');
  await page.evaluate(hidden => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    document.dispatchEvent(new Event('visibilitychange'));
  }, true);
  same(await tracks(page), ['ended', 'ended'], 'the camera once the page is hidden');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => window.streams.length === 3 && window.streams[2].getTracks()[0].readyState === 'live');
}

export const skyCases = [
  { name: 'the sky view in portrait: the chosen satellite in the middle, turned and tilted', own: true,
    run: url => inBrowser(url, withCamera, handset(portrait), pointing(portrait, false)) },
  { name: 'the sky view in landscape: the chosen satellite in the middle, turned and tilted', own: true,
    run: url => inBrowser(url, withCamera, handset(landscape), pointing(landscape, true)) },
  { name: 'the sky view: today\'s satellites on the arc, the horizon level', own: true,
    run: url => inBrowser(url, withCamera, handset(landscape), arcAndHorizon) },
  { name: 'the sky view: the compass set true by the sun, cleared, and the pointing view\'s compass corrected', own: true,
    run: url => inBrowser(url, withCamera, handset(portrait), sunCalibration) },
  { name: 'the sky view: the compass set true by the sun at the June solstice, far in the north', own: true,
    run: url => inBrowser(url, withCamera, handset(portrait), page => sunCalibration(page, new Date('2027-06-21T12:00:00Z'))) },
  { name: 'the sky view without a camera or a sensor: a plain sky dragged, and the line saying so', own: true,
    run: url => inBrowser(url, [], handset(portrait, []), plainSky) },
  { name: 'the sky view overhead: the obstacles without a limit', own: true,
    run: url => inBrowser(url, [], handset(portrait, []), overhead) },
  { name: 'the sky view: the camera only while the view is open and the page seen', own: true,
    run: url => inBrowser(url, withCamera, handset(portrait), cameraLife, keepStreams) },
];
