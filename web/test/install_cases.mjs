// The page as an installed application: the browser's own installability check, in a
// profile kept on disk as a person's is.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchPersistent } from './browser.mjs';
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

export const installCases = [
  { name: 'installable: no error from the browser\'s check, in a kept profile', own: true, run: installable },
];
