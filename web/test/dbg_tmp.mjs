import { launch, serve, phone } from './browser.mjs';
const server = await serve('/work/wt/pointing/build-web/site');
const perms = ['geolocation', 'accelerometer', 'gyroscope', 'magnetometer'];
function quaternion(heading, tilt) {
  const a = (360 - heading) * Math.PI / 360, b = tilt * Math.PI / 360;
  const [z, w] = [Math.sin(a), Math.cos(a)], [x, v] = [Math.sin(b), Math.cos(b)];
  return { x: w * x, y: z * x, z: z * v, w: w * v };
}
const shots = [
  { name: 'upright_sensor', w: 390, h: 844, r: 3, sensor: true, site: ['-33.87', '151.21', '156'] },
  { name: 'upright_nosensor', w: 390, h: 844, r: 3, sensor: false, site: ['48.8566', '2.3522', '13'] },
  { name: 'sideways_sensor', w: 844, h: 390, r: 3, sensor: true, site: ['-21.11', '55.53', '16'] },
  { name: 'sideways_nosensor', w: 844, h: 390, r: 3, sensor: false, site: ['48.8566', '2.3522', '13'] },
  { name: 'small_sensor', w: 360, h: 740, r: 2, sensor: true, site: ['39.74', '-104.99', '-119'] },
  { name: 'below', w: 390, h: 844, r: 3, sensor: false, site: ['40.71', '-74.01', '19.2'] },
];
for (const s of shots) {
  const b = await launch(s.r);
  const c = await b.newContext({ ...phone(s.w, s.h, s.r), permissions: s.sensor ? perms : [] });
  const p = await c.newPage();
  p.on('pageerror', m => console.log('err:', m.message));
  await p.goto(server.url);
  if (s.sensor) {
    const session = await c.newCDPSession(p);
    await session.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'absolute-orientation' });
    await session.send('Emulation.setSensorOverrideReadings', { type: 'absolute-orientation', reading: { quaternion: quaternion(340, 40) } });
    await p.reload();
  }
  await p.waitForSelector('#to-pointing:not([hidden])');
  if (await p.isHidden('#pointing')) await p.tap('#to-pointing');
  await p.fill('#pointing-latitude', s.site[0]);
  await p.fill('#pointing-longitude', s.site[1]);
  await p.fill('#pointing-satellite', s.site[2]);
  await p.waitForTimeout(2000);
  await p.screenshot({ path: `/tmp/shot_${s.name}.png` });
  const fonts = await p.evaluate(() => {
    const px = sel => { const e = document.querySelector(sel); return e ? getComputedStyle(e).fontSize : null; };
    return { figure: px('#pointing dd'), label: px('#pointing dt'), input: px('#pointing input'), compass: px('#pointing .compass .words'), level: px('#pointing .level-words'), note: px('#pointing dd small'), hold: px('#pointing .hold') };
  });
  console.log(s.name, JSON.stringify(fonts));
  await b.close();
}
server.close();
