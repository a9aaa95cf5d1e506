// What the web tests and the figures share: the site served from 127.0.0.1 by
// python3 -m http.server, and Debian's Chromium driven headless by playwright-core.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Serves dir on a free port of 127.0.0.1; resolves to { url, close }.
export function serve(dir) {
  if (!existsSync(dir)) throw new Error(`${dir} is missing: run make web first`);
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'],
    { cwd: dir, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', code => reject(new Error(`http.server ended with ${code}`)));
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
    // WebGL in headless Chromium without a GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

// The terminal's rows as text, trailing blanks removed.
export function screenRows(page) {
  return page.evaluate(() => {
    const buffer = window.orbical.terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < 25; y++) rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
    return rows;
  });
}

// Waits until the screen shows the text somewhere.
export async function waitForText(page, text, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const rows = await screenRows(page);
    if (rows.some(row => row.includes(text))) return rows;
    if (Date.now() > end) throw new Error(`"${text}" never showed; the screen:\n${rows.join('\n')}`);
    await page.waitForTimeout(20);
  }
}
