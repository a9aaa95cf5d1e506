import { launch, serve, phone } from './browser.mjs';
const server = await serve('/work/wt/pointing/build-web/site');
const b = await launch(3);
for (const [name, geo, pick] of [['Paris→Hot Bird', { latitude: 48.8566, longitude: 2.3522, accuracy: 20 }, '13'], ['Nouméa', { latitude: -22.2711, longitude: 166.4416, accuracy: 20 }, null]]) {
  const c = await b.newContext({ ...phone(390, 844, 3), permissions: ['geolocation'], geolocation: geo });
  const p = await c.newPage();
  await p.goto(server.url);
  let taps = 0, keys = 0;
  await p.waitForSelector('#pointing', { state: 'visible' });
  await p.tap('#pointing .here'); taps++;
  await p.waitForFunction(() => document.querySelector('#pointing .fix').textContent.includes('près'));
  if (pick && await p.$(`#pointing .choice[data-position="${pick}"]`)) { await p.tap(`#pointing .choice[data-position="${pick}"]`); taps++; }
  else { await p.tap('#pointing-satellite'); taps++; const t = pick ?? '156'; await p.keyboard.type(t); keys += t.length; }
  await p.waitForSelector('#pointing [data-figure=azimuth]');
  console.log(name, 'taps', taps, 'keys', keys, await p.textContent('#pointing .summary'), '|', await p.textContent('#pointing .satellite-words'), '|', await p.evaluate(() => [...document.querySelectorAll('#pointing .choice')].map(b => b.textContent.slice(0, 30)).join(' / ')));
  await c.close();
}
await b.close(); server.close();
