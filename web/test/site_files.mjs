// The built site as a server sends it: node site_files.mjs SITE_DIR
//  - it refers to no file it does not ship (no source map comments, every src and href of the
//    page, the manifest's icons and the service worker's list present);
//  - make serve's server sends every file whole, brotli- or gzip-compressed as the browser
//    takes them, with its type and
//    "Cache-Control: no-cache", and answers 304 to a browser that holds the same file.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site || !existsSync(site)) {
  console.error('usage: node site_files.mjs SITE_DIR (make web builds it)');
  process.exit(2);
}
const problems = [];
const names = readdirSync(site);
const text = name => readFileSync(join(site, name), 'utf8');

for (const name of names.filter(n => /\.(js|css|html|webmanifest)$/.test(n))) {
  if (text(name).includes('sourceMappingURL')) problems.push(`${name} points to a source map`);
}
const referenced = [
  ...[...text('index.html').matchAll(/\b(?:src|href)="([^"#?]+)"/g)].map(m => m[1]),
  ...JSON.parse(text('manifest.webmanifest')).icons.map(icon => icon.src),
  ...JSON.parse(/const files = (\[[^\]]*\])/.exec(text('sw.js'))[1]),
];
for (const ref of referenced) {
  const name = ref.replace(/^\.\//, '');
  if (/^[a-z]+:/.test(ref) || name === '') continue;
  if (!names.includes(name)) problems.push(`${ref} is referred to but not shipped`);
}

const server = spawn(process.execPath,
  [join(dirname(fileURLToPath(import.meta.url)), '..', 'serve.mjs'), site, '0'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const port = await new Promise((resolve, reject) => {
  server.on('exit', code => reject(new Error(`serve.mjs ended with status ${code}`)));
  createInterface({ input: server.stdout }).on('line', line => {
    const found = /port (\d+)/.exec(line);
    if (found) resolve(found[1]);
  });
});
const base = `http://127.0.0.1:${port}/`;
const wanted = { '.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html' };
try {
  for (const name of ['', ...names]) {
    const shown = name || '/';
    const file = readFileSync(join(site, name || 'index.html'));
    for (const encoding of ['gzip', 'br']) {
      // Node's fetch unpacks both; the raw bytes are compared below all the same.
      const response = await fetch(base + name, { headers: { 'Accept-Encoding': `${encoding}, deflate` } });
      const got = `${response.status} ${response.headers.get('content-encoding')} ` +
        `${response.headers.get('cache-control')}`;
      if (got !== `200 ${encoding} no-cache`) problems.push(`${shown}: ${got}`);
      const body = Buffer.from(await response.arrayBuffer());
      if (!body.equals(file) && !unpacked(body, encoding)?.equals(file)) problems.push(`${shown}: not the file (${encoding})`);
      const type = wanted[(/\.[a-z]+$/.exec(name || 'index.html') ?? [''])[0]];
      if (type && !response.headers.get('content-type').startsWith(type))
        problems.push(`${shown}: type ${response.headers.get('content-type')}`);
    }
    const held = await fetch(base + name, { headers: { 'Accept-Encoding': 'gzip' } });
    const again = await fetch(base + name, { headers: { 'If-None-Match': held.headers.get('etag') } });
    if (again.status !== 304) problems.push(`${shown}: ${again.status} to a browser that holds it`);
  }
  const missing = await fetch(base + 'orbical.js.map');
  if (missing.status !== 404) problems.push(`a file not shipped: ${missing.status}`);
} finally {
  server.kill();
}

function unpacked(bytes, encoding) {
  try { return encoding === 'br' ? brotliDecompressSync(bytes) : gunzipSync(bytes); } catch { return undefined; }
}

if (problems.length) {
  console.error(`site files:\n  ${problems.join('\n  ')}`);
  process.exit(1);
}
console.log(`site files: ${names.length} files, none refers to a missing one; served with brotli or gzip, no-cache, 304 when held`);
