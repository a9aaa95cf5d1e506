// geomagnetism's WMM2025 declination on the figures bench's points (decimal year, latitude,
// longitude a line), each at its own date, height 0: prints the nanoseconds a point, the
// best of three runs.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../tests/reference/', import.meta.url));
const geomagnetism = require('geomagnetism');

const points = readFileSync(process.argv[2], 'utf8').trim().split('\n').map((line) => {
  const [year, latitude, longitude] = line.split(',').map(Number);
  const whole = Math.floor(year);
  const date = new Date(Date.UTC(whole, 0, 1) + (year - whole) * 365 * 86400e3);
  return { date, latitude, longitude };
});

let best = Infinity;
let sum = 0;
for (let run = 0; run < 3; run++) {
  const start = process.hrtime.bigint();
  for (const p of points) sum += geomagnetism.model(p.date).point([p.latitude, p.longitude, 0]).decl;
  best = Math.min(best, Number(process.hrtime.bigint() - start));
}
if (sum === 12345.678) console.error('');
console.log((best / points.length).toFixed(1));
