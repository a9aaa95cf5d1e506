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

// Serves dir on a free port; resolves to { url, close }.
export function serve(dir) {
  if (!existsSync(dir)) throw new Error(`${dir} is missing: make web builds it`);
  const server = spawn(process.execPath,
    [join(dirname(fileURLToPath(import.meta.url)), '..', 'serve.mjs'), dir, '0'],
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

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // WebGL without a GPU, as on a build machine.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

export const desktop = { viewport: { width: 1280, height: 800 } };
// Chromium's emulated device pixel ratio is not seen by the ResizeObserver that sizes the WebGL
// canvas, which then draws at the wrong scale; a real phone's ratio is. The layout, in CSS
// pixels, is the phone's either way.
export const phone = {
  viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
};
