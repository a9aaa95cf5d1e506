// Gathers the page's static files into one folder: node build-site.mjs PROGRAM_DIR SITE_DIR
// (PROGRAM_DIR holds the compiled orbical.js and orbical.wasm). The service worker gets the
// list of files and a version made from their contents. The site ships no source maps, so
// the comments that point to them (xterm.js has them) are left out.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [programDir, siteDir] = process.argv.slice(2);
if (!programDir || !siteDir) {
  console.error('usage: node build-site.mjs PROGRAM_DIR SITE_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const modules = join(here, 'node_modules', '@xterm');

// name in the site <- where it comes from
const sources = {
  'index.html': join(here, 'index.html'),
  'page.js': join(here, 'page.js'),
  'page.css': join(here, 'page.css'),
  'manifest.webmanifest': join(here, 'manifest.webmanifest'),
  'icon.svg': join(here, 'icon.svg'),
  'xterm.js': join(modules, 'xterm', 'lib', 'xterm.js'),
  'xterm.css': join(modules, 'xterm', 'css', 'xterm.css'),
  'addon-webgl.js': join(modules, 'addon-webgl', 'lib', 'addon-webgl.js'),
  'orbical.js': join(programDir, 'orbical.js'),
  'orbical.wasm': join(programDir, 'orbical.wasm'),
};

rmSync(siteDir, { recursive: true, force: true });
mkdirSync(siteDir, { recursive: true });
const hash = createHash('sha256');
const sourceMapComment = /\n?(\/\/# sourceMappingURL=[^\n]*|\/\*# sourceMappingURL=[^\n]*?\*\/)[ \t]*(?=\n|$)/g;
for (const [name, source] of Object.entries(sources)) {
  let bytes = readFileSync(source);
  if (/\.(js|css)$/.test(name)) bytes = Buffer.from(bytes.toString('utf8').replace(sourceMapComment, ''));
  hash.update(name).update(bytes);
  writeFileSync(join(siteDir, name), bytes);
}
const files = ['./', ...Object.keys(sources)];
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('FILES', JSON.stringify(files))
  .replace('VERSION', JSON.stringify(hash.digest('hex').slice(0, 16)));
writeFileSync(join(siteDir, 'sw.js'), worker);
console.log(`${siteDir}: ${files.length} files and sw.js`);
