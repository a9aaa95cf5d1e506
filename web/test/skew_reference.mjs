// The look angles and the LNB skew worked out apart from the program, by vectors. The look
// angles: the line from the site to the satellite in the site's east, north and up; azimuth
// clockwise from true north. The skew: the satellite's vertical
// polarisation (parallel to the Earth's axis) and the site's vertical, both seen across the
// line of sight; the angle from the second to the first, clockwise for someone behind the dish
// looking at the satellite, within (-90, 90]. Earth radius 6371 km, orbit radius 42164 km.
export function vectorSkew(latitude, longitude, satellite) {
  const rad = Math.PI / 180;
  const [R, G] = [6371, 42164];
  const [φ, λ, s] = [latitude * rad, longitude * rad, satellite * rad];
  const site = [R * Math.cos(φ) * Math.cos(λ), R * Math.cos(φ) * Math.sin(λ), R * Math.sin(φ)];
  const orbit = [G * Math.cos(s), G * Math.sin(s), 0];
  const minus = (a, b) => a.map((x, i) => x - b[i]);
  const dot = (a, b) => a.reduce((t, x, i) => t + x * b[i], 0);
  const times = (a, k) => a.map(x => x * k);
  const unit = a => times(a, 1 / Math.hypot(...a));
  const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  const sight = unit(minus(orbit, site));
  const across = v => minus(v, times(sight, dot(v, sight)));
  const polarisation = across([0, 0, 1]);
  const vertical = across(unit(site));
  let angle = Math.atan2(dot(cross(vertical, polarisation), sight), dot(vertical, polarisation)) / rad;
  if (angle > 90) angle -= 180;
  if (angle <= -90) angle += 180;
  return angle;
}

export function vectorLookAngles(latitude, longitude, satellite) {
  const rad = Math.PI / 180;
  const [R, G] = [6371, 42164];
  const [φ, λ, s] = [latitude * rad, longitude * rad, satellite * rad];
  const site = [R * Math.cos(φ) * Math.cos(λ), R * Math.cos(φ) * Math.sin(λ), R * Math.sin(φ)];
  const line = [G * Math.cos(s) - site[0], G * Math.sin(s) - site[1], -site[2]];
  const dot = (a, b) => a.reduce((t, x, i) => t + x * b[i], 0);
  const east = [-Math.sin(λ), Math.cos(λ), 0];
  const north = [-Math.sin(φ) * Math.cos(λ), -Math.sin(φ) * Math.sin(λ), Math.cos(φ)];
  const up = [Math.cos(φ) * Math.cos(λ), Math.cos(φ) * Math.sin(λ), Math.sin(φ)];
  const [e, n, u] = [dot(line, east), dot(line, north), dot(line, up)];
  return { azimuth: (Math.atan2(e, n) / rad + 360) % 360, elevation: Math.atan2(u, Math.hypot(e, n)) / rad };
}
