// The sky view's figures: node web/bench/sky.mjs SITE_DIR OUT_DIR
// Frames drawn a second while the orientation changes, on a phone at its device ratio; the
// time from the tap on "Vue du ciel" to the first drawn arc; screenshots over the fake
// camera's scene, portrait and landscape, before and after the sun's calibration.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../test/browser.mjs';
import { expectedPoint, phoneQuaternion, satelliteDirection } from '../test/sky_reference.mjs';
import {
  handset, inBrowser, landscape, openView, paris, portrait, sensorOverride, sunNow, sunnySite, withCamera,
} from '../test/sky_cases.mjs';

const [siteDir, out] = process.argv.slice(2);
if (!siteDir || !out) {
  console.error('usage: node web/bench/sky.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const server = await serve(siteDir);
const { azimuth, elevation } = satelliteDirection(paris.lat, paris.lon, paris.position);

// From the tap to the first frame whose arc has a path, twice (the second with the code loaded).
const firstArc = page => page.evaluate(() => new Promise(resolve => {
  const start = performance.now();
  const watch = new MutationObserver(() => {
    if (document.querySelector('#sky .arc')?.getAttribute('d')) {
      watch.disconnect();
      resolve(performance.now() - start);
    }
  });
  watch.observe(document.body, { subtree: true, childList: true, attributes: true });
  document.querySelector('#pointing .to-sky').click();
}));

await inBrowser(server.url, withCamera, handset(portrait), async page => {
  const set = await sensorOverride(page);
  await set(phoneQuaternion(azimuth, elevation));
  await page.fill('#pointing-latitude', String(paris.lat));
  await page.fill('#pointing-longitude', String(paris.lon));
  await page.fill('#pointing-satellite', String(paris.position));
  await page.waitForSelector('#pointing .to-sky:not([disabled])');
  const opens = [];
  for (let i = 0; i < 3; i++) {
    opens.push(await firstArc(page));
    await page.waitForFunction(() => document.querySelector('#sky video').videoWidth > 0);
    if (i < 2) await page.getByRole('button', { name: 'Fermer' }).click();
  }
  console.log(`first arc after the tap: ${opens.map(t => `${t.toFixed(0)} ms`).join(', ')} (first, then loaded)`);
  await page.screenshot({ path: join(out, 'sky-portrait.png') });
  // Two seconds of a phone swept 40 degrees to and fro, a reading every 16 ms.
  const start = await page.evaluate(() => [Number(document.querySelector('#sky').dataset.frames), performance.now()]);
  const began = Date.now();
  let sent = 0;
  while (Date.now() - began < 2000) {
    const t = (Date.now() - began) / 1000;
    const q = phoneQuaternion(azimuth + 20 * Math.sin(t * Math.PI), elevation + 5 * Math.cos(t * Math.PI));
    await set.send(q);
    sent++;
    await new Promise(resolve => setTimeout(resolve, 16));
  }
  console.log(`readings sent: ${(sent / 2).toFixed(0)} a second`);
  const end = await page.evaluate(() => [Number(document.querySelector('#sky').dataset.frames), performance.now()]);
  console.log(`frames while turning (412x915 at 2.625): ${((end[0] - start[0]) / ((end[1] - start[1]) / 1000)).toFixed(1)} a second`);
});

await inBrowser(server.url, withCamera, handset(landscape), async page => {
  const set = await sensorOverride(page);
  await openView(page);
  await set(phoneQuaternion(azimuth + 6, elevation - 3, true), phoneQuaternion(azimuth + 6, elevation - 3));
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(out, 'sky-landscape.png') });
});

// The compass 8 degrees off, before and after the sun's calibration.
await inBrowser(server.url, withCamera, handset(portrait), async page => {
  const set = await sensorOverride(page);
  const site = sunnySite(new Date());
  await openView(page, site);
  const sun = sunNow(site.lat, site.lon);
  await set(phoneQuaternion(sun.azimuth - 8, sun.elevation - 10));
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(out, 'sky-before-calibration.png') });
  await set(phoneQuaternion(sun.azimuth - 8, sun.elevation));
  await page.getByRole('button', { name: 'Caler sur le soleil' }).click();
  await page.screenshot({ path: join(out, 'sky-calibrating.png') });
  await page.mouse.click(portrait.width / 2, portrait.height / 2);
  await page.waitForSelector('#sky .sky-clear', { state: 'visible' });
  await set(phoneQuaternion(sun.azimuth - 8, sun.elevation - 10));
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(out, 'sky-after-calibration.png') });
  console.log(`sun ${sun.azimuth.toFixed(1)}°, ${sun.elevation.toFixed(1)}° at ${site.lat} N ${site.lon} E; ` +
    `one degree is ${(expectedPoint(0, 0, 0, 0, { ...portrait, fov: 67 }).f * Math.PI / 180).toFixed(1)} px`);
});

// Without a camera or a sensor.
await inBrowser(server.url, [], handset(portrait, []), async page => {
  await openView(page);
  if (await page.isVisible('#sky .sky-ask')) await page.click('#sky .sky-ask');
  await page.waitForFunction(() => document.querySelector('#sky .sky-line').textContent !== '');
  await page.screenshot({ path: join(out, 'sky-plain.png') });
});
server.close();
