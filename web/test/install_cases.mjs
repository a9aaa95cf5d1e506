// The page as an installed application: the browser's own installability check, in a
// profile kept on disk as a person's is; and what its first visit fetches to keep it.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktop, launch, launchPersistent } from './browser.mjs';
import { same } from './check.mjs';
import { waitForText } from './screen.mjs';

async function installable(url) {
  const profile = mkdtempSync(join(tmpdir(), 'orbical-profile-'));
  const context = await launchPersistent(profile, { viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(url);
    await waitForText(page, 'appuyer sur une touche');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    same(installabilityErrors, [], 'installability errors');
    const { errors } = await session.send('Page.getAppManifest');
    same(errors, [], 'manifest errors');
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// A first visit, the service worker's fetches included: each file comes whole once (the
// worker's copies of what the page holds already are answered 304), the page under either of
// its addresses.
async function eachFileOnce(url) {
  const browser = await launch();
  try {
    const context = await browser.newContext(desktop);
    const sizes = [];
    context.on('requestfinished', request => sizes.push(request.sizes().then(size =>
      [new URL(request.url()).pathname.replace(/\/index\.html$/, '/'), size.responseBodySize])));
    const page = await context.newPage();
    await page.goto(url);
    await waitForText(page, 'appuyer sur une touche');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForLoadState('networkidle');
    const whole = (await Promise.all(sizes)).filter(([, body]) => body > 0).map(([path]) => path);
    same(whole.filter((path, i) => whole.indexOf(path) !== i), [], 'files fetched whole more than once');
  } finally {
    await browser.close();
  }
}

export const installCases = [
  { name: 'a first visit fetches each file whole once, the service worker\'s copies included', own: true, run: eachFileOnce },
  { name: 'installable: no error from the browser\'s check, in a kept profile', own: true, run: installable },
];
