// The figures the command line prints, judged by independent implementations: the sun's
// hours by astronomy-engine (at each printed minute the sun crosses the dish's azimuth, above
// the horizon at the printed elevation, and a minute-by-minute scan of the site's day finds
// the same number of such moments, near the printed ones; on a day without one, the nearest
// dates printed are the scan's), the declination, the magnetic azimuth and the horizontal
// field by geomagnetism's WMM2025 at the site, height 0, on the date.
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
  // On the equator, due east: only the equinox's moment puts the sun there. Its minute
  // hangs on the sun's declination to a thousandth of a degree, so the scan's moment is not
  // matched; the sun's place at the printed one is.
  ['on the equator due east, the equinox', -7.39091, 0, 32.58352, '2025-03-20', 'equator'],
  ['Noumea, satellite at 140 E: the nearest dates', 166.45, -22.27, 140, '2027-01-02'],
  ['near the south magnetic pole: a weak field', 135.5, -64, 140, '2026-01-01'],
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

// The scan's moments on one day: the sun crossing the bearing, above the horizon.
function scanDay(date, longitude, latitude, azimuth, highest = 90) {
  const dayStart = Date.parse(date + 'T00:00:00Z') - longitude / 15 * 3600e3;
  const found = [];
  let before = null;
  for (let minute = 0; minute <= 1440; minute++) {
    const moment = new Date(dayStart + minute * 60e3);
    const sun = sunAzimuthAltitude(moment, latitude, longitude);
    const difference = turn(sun.azimuth - azimuth);
    if (before && sun.altitude > 0 && before.altitude > 0 && sun.altitude <= highest &&
        Math.sign(difference) !== Math.sign(before.difference) &&
        Math.abs(difference - before.difference) < 90)
      found.push(moment);
    before = { difference, altitude: sun.altitude };
  }
  return found;
}
const dayAfter = (date, days) => new Date(Date.parse(date + 'T00:00:00Z') + days * 86400e3)
  .toISOString().slice(0, 10);

for (const [name, longitude, latitude, satellite, date, kind] of cases) {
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
  check(Math.abs(figures.horizontal_field_nt - field.h) <= 0.01 * field.h + 5,
    `horizontal field ${figures.horizontal_field_nt} nT, geomagnetism ${field.h.toFixed(0)}`);
  check(figures.compass_unreliable === (field.h < 2000), `compass unreliable ${figures.compass_unreliable}`);
  figures.sun_times.forEach((time, i) => {
    // A printed minute within half a minute of the crossing.
    const at = (offset) => turn(sunAzimuthAltitude(new Date(Date.parse(time) + offset), latitude,
      longitude).azimuth - figures.azimuth);
    const crosses = Math.abs(at(0)) <= 0.1 || Math.sign(at(-60e3)) !== Math.sign(at(60e3));
    check(crosses, `${time}: the sun does not cross ${figures.azimuth} within a minute`);
    const sun = sunAzimuthAltitude(new Date(time), latitude, longitude);
    check(sun.altitude > 0, `${time}: sun below the horizon (${sun.altitude.toFixed(2)})`);
    check(Math.abs(sun.altitude - figures.sun_elevations[i]) <= 0.3,
      `${time}: sun at ${sun.altitude.toFixed(2)} high, printed ${figures.sun_elevations[i]}`);
    check(figures.sun_shadow_usable[i] === (figures.sun_elevations[i] <= 75), `${time}: shadow`);
  });
  const found = scanDay(date, longitude, latitude, figures.azimuth);
  check(found.length === figures.sun_times.length,
    `the scan finds ${found.length} moment(s), the program ${figures.sun_times.length}`);
  for (let i = 0; kind !== 'equator' && i < Math.min(found.length, figures.sun_times.length); i++)
    check(Math.abs(found[i] - Date.parse(figures.sun_times[i])) <= 120e3,
      `${figures.sun_times[i]} against the scan's ${found[i].toISOString()}`);
  // No moment that day: the nearest dates have one a shadow can use, the day next to each
  // toward the date none (a tolerance on the height for the two models' difference).
  if (figures.sun_times.length === 0 && !figures.below_horizon) {
    const dates = figures.sun_nearest_dates;
    check(dates.length >= 1, `nearest dates ${dates}`);
    for (const near of dates) {
      const toward = near < date ? 1 : -1;
      check(scanDay(near, longitude, latitude, figures.azimuth, 75.3).length > 0, `${near}: none`);
      if (dayAfter(near, toward) !== date)
        check(scanDay(dayAfter(near, toward), longitude, latitude, figures.azimuth, 74.7).length === 0,
          `the day next to ${near} has one`);
    }
  }
  console.log('  ' + JSON.stringify(figures.sun_times) + ' ' + JSON.stringify(figures.sun_nearest_dates));
}
if (failures) {
  console.log(`${failures} failure(s)`);
  process.exit(1);
}
