// Gathers the page's static files into one folder: node build-site.mjs PROGRAM_DIR SITE_DIR
// (PROGRAM_DIR holds the compiled orbical.js and orbical.wasm). The PNG icons are drawn from
// the SVG one by rsvg-convert. The service worker
// gets the list of files the page runs on (the launcher's PNG icons, which the browser
// fetches itself when the page is installed, are not among them) and a version made from
// the contents of all. The site ships no source maps, so the comments that point to them
// (xterm.js has them) are left out.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inlinedModule } from './inline_module.mjs';
import { titleFrame } from './title_frame.mjs';

const [programDir, siteDir] = process.argv.slice(2);
if (!programDir || !siteDir) {
  console.error('usage: node build-site.mjs PROGRAM_DIR SITE_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const modules = join(here, 'node_modules', '@xterm');

// name in the site <- where it comes from
const sources = {
  'phone_page.js': join(here, 'phone_page.js'),
  'after_frame.js': join(here, 'after_frame.js'),
  'screen_state.js': join(here, 'screen_state.js'),
  'program_calls.js': join(here, 'program_calls.js'),
  'layout.js': join(here, 'layout.js'),
  'keypad.js': join(here, 'keypad.js'),
  'position.js': join(here, 'position.js'),
  'panel.js': join(here, 'panel.js'),
  'pointing_view.js': join(here, 'pointing_view.js'),
  'pointing_figures.js': join(here, 'pointing_figures.js'),
  'coordinates.js': join(here, 'coordinates.js'),
  'compass.js': join(here, 'compass.js'),
  'mirror.js': join(here, 'mirror.js'),
  'sky_view.js': join(here, 'sky_view.js'),
  'sky_view.css': join(here, 'sky_view.css'),
  'sky_projection.js': join(here, 'sky_projection.js'),
  'sky_orientation.js': join(here, 'sky_orientation.js'),
  'camera.js': join(here, 'camera.js'),
  'compass_correction.js': join(here, 'compass_correction.js'),
  'manifest.webmanifest': join(here, 'manifest.webmanifest'),
  'icon.svg': join(here, 'icon.svg'),
  'xterm.js': join(modules, 'xterm', 'lib', 'xterm.js'),
  'xterm.css': join(modules, 'xterm', 'css', 'xterm.css'),
  'addon-webgl.js': join(modules, 'addon-webgl', 'lib', 'addon-webgl.js'),
  'orbical.js': join(programDir, 'orbical.js'),
  'orbical.wasm': join(programDir, 'orbical.wasm'),
};

// The icon drawn whole, and for a maskable icon inside the middle 80 %, the part a launcher's
// mask always leaves, on the icon's own background.
const svg = readFileSync(join(here, 'icon.svg'), 'utf8');
const drawing = svg.slice(svg.indexOf('>') + 1, svg.lastIndexOf('</svg>'));
const maskable = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="64" height="64" fill="#0000aa"/>` +
  `<g transform="translate(6.4 6.4) scale(0.8)">${drawing}</g></svg>`;
const png = (drawn, size) => execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--format', 'png'], { input: drawn });
const icons = {
  'icon-192.png': png(svg, 192),
  'icon-512.png': png(svg, 512),
  'icon-maskable-512.png': png(maskable, 512),
  'apple-touch-icon.png': png(svg, 180),
};

rmSync(siteDir, { recursive: true, force: true });
mkdirSync(siteDir, { recursive: true });
const hash = createHash('sha256');
const sourceMapComment = /\n?(\/\/# sourceMappingURL=[^\n]*|\/\*# sourceMappingURL=[^\n]*?\*\/)[ \t]*(?=\n|$)/g;
const withoutSourceMaps = (name, bytes) =>
  /\.(js|css)$/.test(name) ? Buffer.from(bytes.toString('utf8').replace(sourceMapComment, '')) : bytes;
// What the title needs comes in the page: its style and its script, which writes the
// program's first frame before the program has loaded.
const title = JSON.stringify(await titleFrame(programDir));
const script = inlinedModule(here, 'page.js', name => {
  const code = readFileSync(join(here, name), 'utf8');
  return name === 'page.js' ? code.replace('TITLE_FRAME', () => title) : code;
});
const style = readFileSync(join(here, 'page.css'), 'utf8');
const page = readFileSync(join(here, 'index.html'), 'utf8')
  .replace('<link rel="stylesheet" href="page.css">', () => `<style>\n${style}</style>`)
  .replace('<script type="module" src="page.js"></script>', () => `<script>\n${script}</script>`);
const contents = [
  ['index.html', Buffer.from(page)],
  ...Object.entries(sources).map(([name, source]) => [name, withoutSourceMaps(name, readFileSync(source))]),
  ...Object.entries(icons),
];
for (const [name, bytes] of contents) {
  hash.update(name).update(bytes);
  writeFileSync(join(siteDir, name), bytes);
}
const files = ['./', ...contents.map(([name]) => name).filter(name => !(name in icons))];
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('FILES', JSON.stringify(files))
  .replace('VERSION', JSON.stringify(hash.digest('hex').slice(0, 16)));
writeFileSync(join(siteDir, 'sw.js'), worker);
console.log(`${siteDir}: ${contents.length} files and sw.js, ${files.length} kept offline`);
