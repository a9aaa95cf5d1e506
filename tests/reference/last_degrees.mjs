// The last degrees' figures by vectors, on their own, for the figures' tests: the neighbours
// of a satellite as seen from a site, the separation of two satellites for a second LNB, and
// the motor's angle and command on a polar mount, north and south. The sight from the site
// to each satellite in earth-centred axes; the neighbours' offsets from its bearing and
// elevation in the site's horizon; the separation from the two sights alone; the motor's
// angle from the sight's hour angle about the earth's axis, and its sense from the turn
// about the motor's own axis, which points at the pole of the site's hemisphere.
//
// Usage: node last_degrees.mjs check|write FIXTURE_DIR BROADCAST_SLOTS_CSV
//        node last_degrees.mjs program PATH_TO_ORBICAL BROADCAST_SLOTS_CSV
//   write: the fixtures (neighbours.csv, second_lnb.csv, motor.csv) from the vectors;
//   check: the fixtures against the vectors again, to 1e-6 degree;
//   program: the command line's JSON for the same cases against the vectors, to its
//   rounding (the second LNB's also from a batch).
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [mode, fixtures, slots] = process.argv.slice(2);
if (!['check', 'write', 'program'].includes(mode) || !fixtures || !slots) {
  console.error('usage: node last_degrees.mjs check|write FIXTURE_DIR BROADCAST_SLOTS_CSV\n' +
    '       node last_degrees.mjs program PATH_TO_ORBICAL BROADCAST_SLOTS_CSV');
  process.exit(2);
}

const rad = Math.PI / 180;
const deg = 180 / Math.PI;
const add = (a, b) => a.map((v, i) => v + b[i]);
const scale = (k, a) => a.map((v) => k * v);
const dot = (a, b) => a.reduce((s, v, i) => s + v * b[i], 0);
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
  a[0] * b[1] - a[1] * b[0]];
const norm = (a) => scale(1 / Math.sqrt(dot(a, a)), a);
const turn = (a) => ((a % 360) + 540) % 360 - 180;

// The look angles' model: the program's earth and orbit radii.
const EARTH = 6371, ORBIT = 42164;
// The motors' published tables' radii.
const MOTOR_EARTH = 6378.14, MOTOR_ORBIT = 42164.57;

function sight(lat, lon, sat, earth, orbit) {
  const p = lat * rad, l = lon * rad, s = sat * rad;
  const site = [earth * Math.cos(p) * Math.cos(l), earth * Math.cos(p) * Math.sin(l),
    earth * Math.sin(p)];
  return add([orbit * Math.cos(s), orbit * Math.sin(s), 0], scale(-1, site));
}

function horizon(lat, lon, sat) {
  const p = lat * rad, l = lon * rad;
  const east = [-Math.sin(l), Math.cos(l), 0];
  const north = [-Math.sin(p) * Math.cos(l), -Math.sin(p) * Math.sin(l), Math.cos(p)];
  const up = [Math.cos(p) * Math.cos(l), Math.cos(p) * Math.sin(l), Math.sin(p)];
  const v = sight(lat, lon, sat, EARTH, ORBIT);
  const e = dot(v, east), n = dot(v, north), u = dot(v, up);
  return { azimuth: ((Math.atan2(e, n) * deg) + 360) % 360,
    elevation: Math.atan2(u, Math.hypot(e, n)) * deg };
}

function separation(lat, lon, a, b) {
  const c = dot(norm(sight(lat, lon, a, EARTH, ORBIT)), norm(sight(lat, lon, b, EARTH, ORBIT)));
  return Math.acos(Math.min(1, Math.max(-1, c))) * deg;
}

const positions = readFileSync(slots, 'utf8').split(/\r?\n/).slice(1).filter((l) => l)
  .map((l) => Number(l.slice(0, l.indexOf(','))));

const rows = { 'neighbours.csv': [], 'second_lnb.csv': [], 'motor.csv': [] };

// Neighbours: every position of the table above the horizon within 15 degrees of the
// target as seen from the site, the target's own left out.
const neighbourSites = [
  ['Paris toward Astra 19.2 E', 48.85, 2.35, 19.2],
  ['Saint-Denis de la Réunion toward 16 E', -20.88, 55.45, 16.0],
  ['Montréal toward 91 W', 45.5, -73.57, -91.0],
];
rows['neighbours.csv'].push('site,latitude,longitude,target,neighbour,azimuth_offset,' +
  'elevation_offset,separation');
const expected = { neighbours: [], second: [], motor: [] };
for (const [name, lat, lon, target] of neighbourSites) {
  const aim = horizon(lat, lon, target);
  const found = [];
  expected.neighbours.push({ name, lat, lon, target, found });
  for (const p of positions) {
    if (Math.abs(turn(p - target)) < 0.05) continue;
    const h = horizon(lat, lon, p);
    const sep = separation(lat, lon, target, p);
    if (h.elevation <= 0 || sep > 15) continue;
    found.push({ position: p, azimuth_offset: turn(h.azimuth - aim.azimuth),
      elevation_offset: h.elevation - aim.elevation, separation: sep });
    rows['neighbours.csv'].push([name, lat, lon, target, p, turn(h.azimuth - aim.azimuth),
      h.elevation - aim.elevation, sep].join(','));
  }
}

// A second LNB: the separation from the two sights, the difference in elevation.
const pairs = [
  ['Paris: 19.2 E and 13 E', 48.85, 2.35, 19.2, 13.0],
  ['Paris: 19.2 E and 23.5 E', 48.85, 2.35, 19.2, 23.5],
  ['Paris: 19.2 E and 28.2 E', 48.85, 2.35, 19.2, 28.2],
  ['Saint-Denis de la Réunion: 16 E and 9 E', -20.88, 55.45, 16.0, 9.0],
  ['Quito: 61 W and 70 W', -0.2, -78.5, -61.0, -70.0],
];
rows['second_lnb.csv'].push('site,latitude,longitude,first,second,separation,elevation_difference');
for (const [name, lat, lon, first, second] of pairs) {
  const sep = separation(lat, lon, first, second);
  const rise = horizon(lat, lon, second).elevation - horizon(lat, lon, first).elevation;
  expected.second.push({ name, lat, lon, first, second, separation: sep, rise });
  rows['second_lnb.csv'].push([name, lat, lon, first, second, sep, rise].join(','));
}

// The motor: the hour angle of the sight, and the motor's own sense from the turn about its
// axis (the pole of the site's hemisphere) that brings the dish from the meridian to it. In
// the north that turn's positive sense is the one that brings the dish east: the motor's
// "east", whatever hemisphere it is mounted in.
const tenthsNibble = [0x00, 0x02, 0x03, 0x05, 0x06, 0x08, 0x0A, 0x0B, 0x0D, 0x0E];
function motor(lat, lon, sat) {
  const v = sight(lat, lon, sat, MOTOR_EARTH, MOTOR_ORBIT);
  const projected = [v[0], v[1], 0];
  const meridian = [Math.cos(lon * rad), Math.sin(lon * rad), 0];
  const angle = Math.acos(dot(norm(projected), meridian)) * deg;
  const axis = [0, 0, lat >= 0 ? 1 : -1];
  const motorEast = dot(axis, cross(meridian, projected)) >= 0;
  const tenths = Math.round(angle * 10);
  const word = (motorEast ? 0xE000 : 0xD000) | (Math.floor(tenths / 10) << 4) |
    tenthsNibble[tenths % 10];
  const hex = (b) => b.toString(16).toUpperCase().padStart(2, '0');
  return { angle, motorEast, bytes: ['E0', '31', '6E', hex(word >> 8), hex(word & 0xFF)].join(' ') };
}
const motorCases = [
  ['Paris toward 19.2 E', 48.85, 2.35, 19.2],
  ['Paris toward 13 E', 48.85, 2.35, 13.0],
  ['Paris toward 5 W', 48.85, 2.35, -5.0],
  ['Sydney toward 156 E (east of the site)', -33.87, 151.21, 156.0],
  ['Sydney toward 124 E (west of the site)', -33.87, 151.21, 124.0],
  ['Cape Town toward 36 E (east of the site)', -33.92, 18.42, 36.0],
  ['Cape Town toward 5 W (west of the site)', -33.92, 18.42, -5.0],
  ['Quito toward 61 W', -0.2, -78.5, -61.0],
];
rows['motor.csv'].push('site,latitude,longitude,satellite,angle,motor_sense,command');
for (const [name, lat, lon, sat] of motorCases) {
  const m = motor(lat, lon, sat);
  expected.motor.push({ name, lat, lon, sat, ...m });
  rows['motor.csv'].push([name, lat, lon, sat, m.angle, m.motorEast ? 'east' : 'west',
    m.bytes].join(','));
}

let failures = 0;
function fail(what) {
  console.log('  FAIL ' + what);
  failures++;
}

// The command line's figures for the same cases, to their two decimals.
if (mode === 'program') {
  const figures = (lon, lat, sat, more = []) => JSON.parse(execFileSync(fixtures,
    ['--site', `${lon},${lat}`, '--satellite', String(sat), '--date', '2026-06-21',
      '--format', 'json', ...more], { encoding: 'utf8' }));
  const near = (a, b) => Math.abs(a - b) <= 0.0051;
  for (const c of expected.neighbours) {
    console.log(c.name);
    const listed = figures(c.lon, c.lat, c.target).neighbours;
    const positions = (list) => list.map((n) => n.position).sort((a, b) => a - b).join(' ');
    if (positions(listed) !== positions(c.found))
      fail(`neighbours ${positions(listed)}, the vectors ${positions(c.found)}`);
    for (const n of c.found) {
      const got = listed.find((l) => l.position === n.position);
      if (!got) continue;
      for (const key of ['azimuth_offset', 'elevation_offset', 'separation'])
        if (!near(got[key], n[key])) fail(`${n.position} ${key} ${got[key]}, the vectors ${n[key]}`);
    }
  }
  for (const c of expected.second) {
    console.log(c.name);
    const got = figures(c.lon, c.lat, c.first, ['--second', String(c.second)]);
    if (!near(got.second_separation, c.separation))
      fail(`separation ${got.second_separation}, the vectors ${c.separation}`);
    if (!near(got.second_elevation_offset, c.rise))
      fail(`elevation offset ${got.second_elevation_offset}, the vectors ${c.rise}`);
  }
  // The same pairs in one batch, each line's second satellite in a column the header names.
  console.log('the second LNB in a batch');
  const input = 'lon,lat,pos,second\n' +
    expected.second.map((c) => `${c.lon},${c.lat},${c.first},${c.second}\n`).join('');
  const records = execFileSync(fixtures, ['--batch', '--date', '2026-06-21', '--no-sun'],
    { encoding: 'utf8', input }).trim().split('\n').map((line) => JSON.parse(line));
  if (records.length !== expected.second.length) fail(`${records.length} batch records`);
  expected.second.forEach((c, i) => {
    const got = records[i] ?? {};
    if (!near(got.second_separation, c.separation))
      fail(`batch: ${c.name}: separation ${got.second_separation}, the vectors ${c.separation}`);
    if (!near(got.second_elevation_offset, c.rise))
      fail(`batch: ${c.name}: elevation offset ${got.second_elevation_offset}, the vectors ${c.rise}`);
  });
  for (const c of expected.motor) {
    console.log(c.name);
    const got = figures(c.lon, c.lat, c.sat, ['--motor']);
    if (!near(got.motor_angle, c.angle)) fail(`motor angle ${got.motor_angle}, the vectors ${c.angle}`);
    if (got.motor_sense !== (c.motorEast ? 'east' : 'west'))
      fail(`motor sense ${got.motor_sense}, the vectors ${c.motorEast ? 'east' : 'west'}`);
    if (got.motor_command !== c.bytes) fail(`command ${got.motor_command}, the vectors ${c.bytes}`);
  }
  if (failures) {
    console.log(`${failures} failure(s)`);
    process.exit(1);
  }
  console.log('the command line agrees with the vectors');
  process.exit(0);
}

for (const [file, lines] of Object.entries(rows)) {
  const path = join(fixtures, file);
  const text = lines.join('\n') + '\n';
  if (mode === 'write') {
    writeFileSync(path, text);
    continue;
  }
  const kept = readFileSync(path, 'utf8').split('\n').filter((l) => l);
  if (kept.length !== lines.length) {
    console.log(`${file}: ${kept.length} lines, the vectors give ${lines.length}`);
    failures++;
    continue;
  }
  lines.forEach((line, i) => {
    const a = line.split(','), b = kept[i].split(',');
    const same = a.length === b.length && a.every((v, j) => v === b[j] ||
      (Number.isFinite(Number(v)) && Math.abs(Number(v) - Number(b[j])) <= 1e-6));
    if (!same) {
      console.log(`${file}:${i + 1}: kept ${kept[i]}\n  the vectors give ${line}`);
      failures++;
    }
  });
}
if (failures) {
  console.log(`${failures} failure(s)`);
  process.exit(1);
}
console.log(mode === 'write' ? 'fixtures written' : 'fixtures agree with the vectors');
