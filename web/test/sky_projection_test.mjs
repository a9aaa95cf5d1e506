// The sky view's projection under Node, against the independent camera of sky_reference.mjs:
// node --test web/test/sky_projection_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { correctionFor, corrected, pointedAt, project, screenFrame, viewDirection } from '../sky_projection.js';
import { expectedPoint, phoneQuaternion } from './sky_reference.mjs';

const near = (actual, expected, tolerance, what) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${what}: ${actual}, expected ${expected} ± ${tolerance}`);
const angleNear = (actual, expected, tolerance, what) =>
  near(((actual - expected) % 360 + 540) % 360 - 180, 0, tolerance, what);

const portrait = { width: 412, height: 915, fov: 67 };
const landscape = { width: 915, height: 412, fov: 67 };
// Phones (heading, elevation) and directions of the sky seen from them.
const phones = [[0, 0], [162.9, 48], [200, 30], [359, 5], [90, -10], [250, 70]];
const offsets = [[0, 0], [10, 0], [-10, 0], [0, 8], [12, -6], [-25, 15]];

test('the camera looks where the phone points', () => {
  for (const [heading, elevation] of phones) {
    for (const landscapeToo of [false, true]) {
      const q = screenFrame(phoneQuaternion(heading, elevation, landscapeToo), landscapeToo ? 90 : 0);
      const seen = viewDirection(q);
      angleNear(seen.azimuth, heading, 1e-9, `the heading of ${heading}, ${elevation}`);
      near(seen.elevation, elevation, 1e-9, `the elevation of ${heading}, ${elevation}`);
    }
  }
});

test('directions fall where a pinhole camera puts them, in portrait and in landscape', () => {
  for (const [heading, elevation] of phones) {
    for (const [landscapeToo, view] of [[false, portrait], [true, landscape]]) {
      const q = screenFrame(phoneQuaternion(heading, elevation, landscapeToo), landscapeToo ? 90 : 0);
      for (const [da, de] of offsets) {
        const p = project(q, heading + da, elevation + de, view);
        const e = expectedPoint(heading, elevation, heading + da, elevation + de, view);
        assert.ok(p.ahead);
        near(p.x, e.x, 1e-6, `x of ${da}, ${de} from ${heading}, ${elevation}`);
        near(p.y, e.y, 1e-6, `y of ${da}, ${de} from ${heading}, ${elevation}`);
      }
    }
  }
  // Turned 10 degrees right at the horizon, a mark moves left by f tan 10.
  const f = portrait.height / 2 / Math.tan(67 / 2 * Math.PI / 180);
  near(project(pointedAt(190, 0), 180, 0, portrait).x, portrait.width / 2 - f * Math.tan(10 * Math.PI / 180), 1e-6, 'turned 10°');
  // What stands behind the camera is not drawn.
  assert.equal(project(pointedAt(0, 0), 180, 0, portrait).ahead, false);
  assert.equal(project(pointedAt(0, 80), 0, -20, portrait).ahead, false);
});

test('a correction brings the sensed direction onto the known one, and nothing else moves', () => {
  for (const [heading, elevation] of phones.filter(([, e]) => Math.abs(e) < 60)) {
    for (const [dh, de] of [[8, 0], [-7.5, 1.2], [25, -3]]) {
      const sensed = pointedAt(heading, elevation);
      const truth = { azimuth: heading + dh, elevation: elevation + de };
      const c = correctionFor(sensed, truth);
      const q = corrected(sensed, c);
      const seen = viewDirection(q);
      angleNear(seen.azimuth, truth.azimuth, 1e-9, 'the corrected heading');
      near(seen.elevation, truth.elevation, 1e-9, 'the corrected elevation');
      // The phone stays upright: a mark beside the one looked at falls as from the truth.
      const p = project(q, truth.azimuth + 10, truth.elevation + 5, portrait);
      const e = expectedPoint(truth.azimuth, truth.elevation, truth.azimuth + 10, truth.elevation + 5, portrait);
      near(p.x, e.x, 1e-6, 'x after the correction');
      near(p.y, e.y, 1e-6, 'y after the correction');
    }
  }
});

test('orientation events: Android\'s absolute angles and iOS\'s compass heading, a relative event refused', async () => {
  const { eventQuaternion } = await import('../sky_orientation.js');
  const events = [
    { event: { absolute: true, alpha: 360 - 162.9, beta: 90 + 48, gamma: 0 }, heading: 162.9, elevation: 48 },
    { event: { absolute: false, alpha: 10, beta: 90 + 20, gamma: 0, webkitCompassHeading: 250 }, heading: 250, elevation: 20 },
    // Turned from flat by gamma -90 about its length, its right edge up and its camera east,
    // then by alpha 90 about the vertical: the camera toward the north, the top edge to the
    // west, on the person's left: landscape.
    { event: { absolute: true, alpha: 90, beta: 0, gamma: -90 }, angle: 90, heading: 0, elevation: 0 },
  ];
  for (const { event, angle = 0, heading, elevation } of events) {
    const q = eventQuaternion(event, angle);
    const seen = viewDirection(q);
    angleNear(seen.azimuth, heading, 1e-9, `the heading of ${JSON.stringify(event)}`);
    near(seen.elevation, elevation, 1e-9, `the elevation of ${JSON.stringify(event)}`);
    // The screen stands upright: what is higher in the sky is higher on it, straight above.
    const view = angle ? landscape : portrait;
    const above = project(q, heading, elevation + 10, view);
    near(above.x, view.width / 2, 1e-6, `above the middle of ${JSON.stringify(event)}`);
    assert.ok(above.y < view.height / 2);
  }
  assert.equal(eventQuaternion({ absolute: false, alpha: 10, beta: 90, gamma: 0 }, 0), null);
  assert.equal(eventQuaternion({ absolute: true, alpha: null, beta: null, gamma: null }, 0), null);
});
