// The figures the command line prints, judged by independent implementations: the sun's
// hours by astronomy-engine (at each printed moment the sun stands at the dish's azimuth
// within 0.1 degree and above the horizon, and a minute-by-minute scan of the site's day
// finds the same number of such moments, near the printed ones), the declination and the
// magnetic azimuth by geomagnetism's WMM2025 at the site, height 0, on the date.
// Usage: node figures_check.mjs PATH_TO_ORBICAL
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const Astronomy = require('astronomy-engine');
const geomagnetism = require('geomagnetism');
const program = process.argv[2];

// Sites in every kind of place and season: longitude, latitude, satellite, date.
const cases = [
  ['Paris, satellite at 19.2 E, midwinter', 2.35, 48.85, 19.2, '2026-12-24'],
  ['on the satellite\'s meridian: the sun due south at its noon', 13, 52.5, 13, '2025-01-01'],
  ['35 N 100 W, satellite at 90 W, midsummer', -100, 35, -90, '2026-06-21'],
  ['Cape Town, satellite at 5 W: a bearing west of north', 18.42, -33.92, -5, '2026-12-21'],
  ['Reykjavik, satellite at 1 W, equinox', -21.9, 64.1, -1, '2027-03-20'],
  ['tropics in June: the sun stays north of a south-facing dish', -60, 10, -60, '2026-06-21'],
  ['far north in June: the sun never sets', 20, 70, 5, '2026-06-21'],
  ['Quito, satellite to the east', -78.5, -0.2, -61, '2028-09-01'],
  ['Anchorage, satellite at 129 W, large declination', -149.9, 61.2, -129, '2029-11-12'],
];

function sunAzimuthAltitude(date, latitude, longitude) {
  const observer = new Astronomy.Observer(latitude, longitude, 0);
  const equator = Astronomy.Equator(Astronomy.Body.Sun, date, observer, true, true);
  const horizon = Astronomy.Horizon(date, observer, equator.ra, equator.dec);
  return { azimuth: horizon.azimuth, altitude: horizon.altitude };
}

const turn = (a) => ((a % 360) + 540) % 360 - 180;  // into [-180, 180)

let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures++;
    console.log('  FAIL ' + what);
  }
}

for (const [name, longitude, latitude, satellite, date] of cases) {
  console.log(name);
  const json = execFileSync(program, ['--site', `${longitude},${latitude}`, '--satellite',
    String(satellite), '--date', date, '--format', 'json'], { encoding: 'utf8' });
  const figures = JSON.parse(json);
  // The date at noon UTC, inside the day the program takes at 0 h: the field moves by less
  // than 0.001 degree in half a day.
  const field = geomagnetism.model(new Date(date + 'T12:00:00Z')).point([latitude, longitude, 0]);
  check(Math.abs(figures.declination - field.decl) <= 0.06,
    `declination ${figures.declination}, geomagnetism ${field.decl.toFixed(3)}`);
  check(Math.abs(turn(figures.magnetic_azimuth - (figures.azimuth - field.decl))) <= 0.11,
    `magnetic azimuth ${figures.magnetic_azimuth} for ${figures.azimuth} - ${field.decl.toFixed(3)}`);
  for (const time of figures.sun_times) {
    const sun = sunAzimuthAltitude(new Date(time), latitude, longitude);
    check(Math.abs(turn(sun.azimuth - figures.azimuth)) <= 0.1,
      `${time}: sun at ${sun.azimuth.toFixed(3)}, dish at ${figures.azimuth}`);
    check(sun.altitude > 0, `${time}: sun below the horizon (${sun.altitude.toFixed(2)})`);
  }
  // The site's day by its mean solar time, scanned a minute at a time.
  const dayStart = Date.parse(date + 'T00:00:00Z') - longitude / 15 * 3600e3;
  const found = [];
  let before = null;
  for (let minute = 0; minute <= 1440; minute++) {
    const moment = new Date(dayStart + minute * 60e3);
    const sun = sunAzimuthAltitude(moment, latitude, longitude);
    const difference = turn(sun.azimuth - figures.azimuth);
    if (before && sun.altitude > 0 && before.altitude > 0 &&
        Math.sign(difference) !== Math.sign(before.difference) &&
        Math.abs(difference - before.difference) < 90)
      found.push(moment);
    before = { difference, altitude: sun.altitude };
  }
  check(found.length === figures.sun_times.length,
    `the scan finds ${found.length} moment(s), the program ${figures.sun_times.length}`);
  for (let i = 0; i < Math.min(found.length, figures.sun_times.length); i++)
    check(Math.abs(found[i] - Date.parse(figures.sun_times[i])) <= 120e3,
      `${figures.sun_times[i]} against the scan's ${found[i].toISOString()}`);
  console.log('  ' + JSON.stringify(figures.sun_times));
}
if (failures) {
  console.log(`${failures} failure(s)`);
  process.exit(1);
}
