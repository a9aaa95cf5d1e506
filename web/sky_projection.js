// Where a direction of the sky (azimuth from true north, clockwise; elevation above the
// horizon) falls on the view of the phone's back camera, for the phone's orientation as a
// quaternion and a stated field of view: a pinhole camera. Pure: no page, no sensor.
//
// The earth's frame is east, north, up. The phone's (the screen's) frame has x to the
// right of the screen, y to its top and z out of it toward the person; the back camera looks
// along -z. A quaternion [x, y, z, w] turns the phone's frame into the earth's, as the
// orientation sensors give it.

const radians = Math.PI / 180;

function multiply([ax, ay, az, aw], [bx, by, bz, bw]) {
  return [
    aw * bx + ax * bw + ay * bz - az * by,
    aw * by - ax * bz + ay * bw + az * bx,
    aw * bz + ax * by - ay * bx + az * bw,
    aw * bw - ax * bx - ay * by - az * bz,
  ];
}

// A turn by angle degrees about the axis x, y or z.
export function turn(axis, angle) {
  const half = angle * radians / 2;
  const q = [0, 0, 0, Math.cos(half)];
  q['xyz'.indexOf(axis)] = Math.sin(half);
  return q;
}

// The quaternion of the W3C device orientation angles (alpha about z, then beta about x,
// then gamma about y).
export function fromAngles(alpha, beta, gamma) {
  return multiply(multiply(turn('z', alpha), turn('x', beta)), turn('y', gamma));
}

// A phone held upright in portrait, its back camera toward that heading and elevation.
export function pointedAt(heading, elevation) {
  return fromAngles(360 - heading, 90 + elevation, 0);
}

// The screen's frame for a phone whose screen is turned by angle degrees (the screen's
// orientation angle: 90 when the phone lies on its right side, its top edge to the left).
export function screenFrame(q, angle) {
  return angle ? multiply(q, turn('z', -angle)) : q;
}

// The rotation's rows: the earth's vector = M · the phone's vector.
function matrix([x, y, z, w]) {
  return [
    [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
    [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
    [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
  ];
}

export function direction(azimuth, elevation) {
  const a = azimuth * radians;
  const e = elevation * radians;
  return [Math.sin(a) * Math.cos(e), Math.cos(a) * Math.cos(e), Math.sin(e)];
}

// Where the camera looks: the azimuth and elevation of the phone's -z.
export function viewDirection(q) {
  const m = matrix(q);
  const [east, north, up] = [-m[0][2], -m[1][2], -m[2][2]];
  const azimuth = (Math.atan2(east, north) / radians + 360) % 360;
  return { azimuth, elevation: Math.asin(Math.max(-1, Math.min(1, up))) / radians };
}

// The focal length in pixels of a view whose longer side spans fov degrees.
export function focalLength({ width, height, fov }) {
  return Math.max(width, height) / 2 / Math.tan(fov * radians / 2);
}

// The point of the view (pixels from its top left corner) where the direction falls; ahead
// is false for a direction behind the camera, whose point means nothing.
export function project(q, azimuth, elevation, view) {
  const m = matrix(q);
  const d = direction(azimuth, elevation);
  // The phone's vector is the transpose's product: M is a rotation.
  const [x, y, z] = [0, 1, 2].map(i => m[0][i] * d[0] + m[1][i] * d[1] + m[2][i] * d[2]);
  const f = focalLength(view);
  const ahead = z < -1e-6;
  return { x: view.width / 2 + f * x / -z, y: view.height / 2 - f * y / -z, ahead };
}

// The orientation set true by a correction of the heading (degrees clockwise) and of the
// elevation (degrees up), both as the camera sees them.
export function corrected(q, { azimuth = 0, elevation = 0 } = {}) {
  return multiply(multiply(turn('z', -azimuth), q), turn('x', elevation));
}

// The correction that brings the camera's sensed direction onto a known one (the sun's).
export function correctionFor(q, known) {
  const sensed = viewDirection(q);
  const d = ((known.azimuth - sensed.azimuth) % 360 + 540) % 360 - 180;
  return { azimuth: d, elevation: known.elevation - sensed.elevation };
}
