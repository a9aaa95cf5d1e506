// An independent pinhole camera for the sky view's tests: a phone whose screen stands upright
// (either way up), its camera toward heading H and elevation E, built from the camera's own
// axes (forward, right, up) rather than from a quaternion.
const radians = Math.PI / 180;
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const toward = (azimuth, elevation) => [Math.sin(azimuth * radians) * Math.cos(elevation * radians),
  Math.cos(azimuth * radians) * Math.cos(elevation * radians), Math.sin(elevation * radians)];

// Where (azimuth, elevation) falls on a view { width, height, fov (across its longer side) }.
export function expectedPoint(heading, elevation, azimuth, altitude, { width, height, fov }) {
  const forward = toward(heading, elevation);
  const right = [Math.cos(heading * radians), -Math.sin(heading * radians), 0];
  const up = [right[1] * forward[2] - right[2] * forward[1], right[2] * forward[0] - right[0] * forward[2],
    right[0] * forward[1] - right[1] * forward[0]];
  const v = toward(azimuth, altitude);
  const f = Math.max(width, height) / 2 / Math.tan(fov * radians / 2);
  const depth = dot(v, forward);
  return { x: width / 2 + f * dot(v, right) / depth, y: height / 2 - f * dot(v, up) / depth, f };
}

// The sensor's quaternion [x, y, z, w] for a phone upright in portrait toward heading and
// elevation (W3C angles alpha = 360 - heading, beta = 90 + elevation), turned a further
// quarter turn onto its right side for landscape.
export function phoneQuaternion(heading, elevation, landscape = false) {
  const a = (360 - heading) * radians / 2;
  const b = (90 + elevation) * radians / 2;
  const [z, w] = [Math.sin(a), Math.cos(a)];
  const [x, v] = [Math.sin(b), Math.cos(b)];
  const q = [w * x, z * x, z * v, w * v];
  if (!landscape) return q;
  const s = Math.SQRT1_2;  // a quarter turn about the phone's z
  return [q[0] * s + q[1] * s, q[1] * s - q[0] * s, q[2] * s + q[3] * s, q[3] * s - q[2] * s];
}

// A geostationary position's direction from a site (degrees, east and north positive), from
// the site's and the satellite's vectors on a spherical earth.
export function satelliteDirection(latitude, longitude, position) {
  const [phi, lambda, p] = [latitude * radians, longitude * radians, position * radians];
  const site = [6371 * Math.cos(phi) * Math.cos(lambda), 6371 * Math.cos(phi) * Math.sin(lambda), 6371 * Math.sin(phi)];
  const v = [42164 * Math.cos(p) - site[0], 42164 * Math.sin(p) - site[1], -site[2]];
  const east = [-Math.sin(lambda), Math.cos(lambda), 0];
  const north = [-Math.sin(phi) * Math.cos(lambda), -Math.sin(phi) * Math.sin(lambda), Math.cos(phi)];
  const up = [Math.cos(phi) * Math.cos(lambda), Math.cos(phi) * Math.sin(lambda), Math.sin(phi)];
  const azimuth = (Math.atan2(dot(v, east), dot(v, north)) / radians + 360) % 360;
  return { azimuth, elevation: Math.asin(dot(v, up) / Math.hypot(...v)) / radians };
}
