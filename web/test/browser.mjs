// The site served from 127.0.0.1 by make serve's server (gzip, Cache-Control, as in
// production), and Debian's Chromium driven headless by playwright-core: what the web tests
// and the figures share.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');

// Serves dir on a free port; resolves to { url, close }. With sources, the page's own modules
// too, as they are, under source/: the site ships them bundled, and a test that calls a pure
// one in the page imports it from there (import('./source/coordinates.js')). Isolated, the
// page is cross-origin isolated, for a finer clock.
export function serve(dir, { sources = false, isolated = false } = {}) {
  if (!existsSync(dir)) throw new Error(`${dir} is missing: make web builds it`);
  const server = spawn(process.execPath,
    [join(web, 'serve.mjs'), ...(isolated ? ['--isolated'] : []), dir, '0', ...(sources ? [web] : [])],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', code => reject(new Error(`serve.mjs ended with status ${code}`)));
    createInterface({ input: server.stdout }).on('line', line => {
      const port = /port (\d+)/.exec(line);
      if (port) resolve({ url: `http://127.0.0.1:${port[1]}/`, close: () => server.kill() });
    });
  });
}

// WebGL without a GPU, as on a build machine. Chromium's emulated device pixel ratio is not
// seen by the ResizeObserver that sizes the WebGL canvas, which then draws at the wrong scale;
// a ratio the browser is started with is, so each ratio has a browser of its own.
const options = (ratio, args = []) => ({
  executablePath: chromiumPath,
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    `--force-device-scale-factor=${ratio}`, ...args],
});

export function launch(ratio = 1, args = []) {
  return chromium.launch(options(ratio, args));
}

// A browser with a profile kept on disk, as a person's is (some checks refuse a passing one).
export function launchPersistent(profileDir, contextOptions) {
  return chromium.launchPersistentContext(profileDir, { ...options(1), ...contextOptions });
}

export const desktop = { viewport: { width: 1280, height: 800 } };
// A phone of that size in CSS pixels, at the ratio its browser was started with (Playwright
// would otherwise set a ratio of 1 over it).
export function phone(width, height, ratio = 1) {
  return { viewport: { width, height }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true };
}
