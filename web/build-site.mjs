// Gathers the page's static files into one folder: node build-site.mjs PROGRAM_DIR SITE_DIR
// (PROGRAM_DIR holds the compiled orbical.js and orbical.wasm). The page's own modules are
// bundled and minified by esbuild into three pieces, each loaded when it is needed: the
// script inline in index.html (page.js and what it imports, with the title's bytes),
// phone_page.js (what stands around the grid, with the modules it imports and those it runs
// after the warm-up) and sky_view.js (the sky view, loaded when it is first opened). The
// style sheets the title needs, xterm.js's and the page's, and the tab's icon come in the
// page too; the program's glue is minified alike. The PNG icons are drawn from the SVG one by
// rsvg-convert. The service worker gets the list of files the page runs on (the launcher's
// icons, which the browser fetches itself when the page is installed, are not among them)
// and a version made from the contents of all. The site ships no source maps, so the
// comments that point to them (xterm.js has them) are left out.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, transform } from 'esbuild';
import { titleFrame } from './title_frame.mjs';

const [programDir, siteDir] = process.argv.slice(2);
if (!programDir || !siteDir) {
  console.error('usage: node build-site.mjs PROGRAM_DIR SITE_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const modules = join(here, 'node_modules', '@xterm');
const text = path => readFileSync(path, 'utf8');

// The launcher's icons: the SVG one drawn whole, and for a maskable icon inside the middle
// 80 %, the part a launcher's mask always leaves, on the icon's own background.
const svg = text(join(here, 'icon.svg'));
const drawing = svg.slice(svg.indexOf('>') + 1, svg.lastIndexOf('</svg>'));
const maskable = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="64" height="64" fill="#0000aa"/>` +
  `<g transform="translate(6.4 6.4) scale(0.8)">${drawing}</g></svg>`;
const png = (drawn, size) => execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--format', 'png'], { input: drawn });
const icons = {
  'icon.svg': Buffer.from(svg),
  'icon-192.png': png(svg, 192),
  'icon-512.png': png(svg, 512),
  'icon-maskable-512.png': png(maskable, 512),
  'apple-touch-icon.png': png(svg, 180),
};

// A module of the page and those it imports, as one minified script; the other two pieces
// are left to load on their own. Each module's code runs at the moment it would as a module
// of its own: those it imports first, those it loads with import() when that is called.
async function bundled(entry, options) {
  const result = await build({
    entryPoints: [join(here, entry)], bundle: true, minify: true, write: false, charset: 'utf8',
    external: ['./phone_page.js', './sky_view.js'], logLevel: 'warning', ...options,
  });
  return result.outputFiles[0].text;
}
const minified = async (code, loader) => (await transform(code, { loader, minify: true, charset: 'utf8' })).code;

// What the title needs comes in the page: its style and its script, which writes the
// program's first frame before the program has loaded; a plain script, so that it runs as
// soon as the parser reaches it, before the page is first painted. Its code is in a strict
// function of its own, as a module's is, so that its names are no globals (esbuild's own
// "iife" output would carry helpers for a require() that the page never calls). Its first line
// asks the browser to compile all its functions as it loads it, rather than each when first
// called: those a key runs through were otherwise compiled on the first key, 60 microseconds
// of its answer (the whole script is a few kilobytes).
const script = await bundled('page.js', {
  format: 'esm', banner: { js: '//# allFunctionsCalledOnLoad\n(()=>{"use strict";' }, footer: { js: '})();' },
  define: { TITLE_FRAME: JSON.stringify(await titleFrame(programDir)) },
});
if (/<\/script|<!--/i.test(script)) throw new Error('page.js: a text that would end the script element');
const style = await minified(text(join(modules, 'xterm', 'css', 'xterm.css')) + text(join(here, 'page.css')), 'css');
const page = text(join(here, 'index.html'))
  .replace('href="icon.svg"', () => `href="data:image/svg+xml,${encodeURIComponent(svg)}"`)
  .replace('<link rel="stylesheet" href="xterm.css">\n<link rel="stylesheet" href="page.css">', () => `<style>${style}</style>`)
  .replace('<script type="module" src="page.js"></script>', () => `<script>${script}</script>`);

const sourceMapComment = /\n?(\/\/# sourceMappingURL=[^\n]*|\/\*# sourceMappingURL=[^\n]*?\*\/)[ \t]*(?=\n|$)/g;
const withoutSourceMaps = path => text(path).replace(sourceMapComment, '');
// name in the site <- its text
const files = {
  'index.html': page,
  'phone_page.js': await bundled('phone_page.js', { format: 'esm' }),
  'sky_view.js': await bundled('sky_view.js', { format: 'esm' }),
  'sky_view.css': await minified(text(join(here, 'sky_view.css')), 'css'),
  'manifest.webmanifest': text(join(here, 'manifest.webmanifest')),
  'xterm.js': withoutSourceMaps(join(modules, 'xterm', 'lib', 'xterm.js')),
  'addon-webgl.js': withoutSourceMaps(join(modules, 'addon-webgl', 'lib', 'addon-webgl.js')),
  'orbical.js': await minified(text(join(programDir, 'orbical.js')), 'js'),
};
const contents = [
  ...Object.entries(files).map(([name, code]) => [name, Buffer.from(code)]),
  ['orbical.wasm', readFileSync(join(programDir, 'orbical.wasm'))],
  ...Object.entries(icons),
];

rmSync(siteDir, { recursive: true, force: true });
mkdirSync(siteDir, { recursive: true });
const hash = createHash('sha256');
for (const [name, bytes] of contents) {
  hash.update(name).update(bytes);
  writeFileSync(join(siteDir, name), bytes);
}
// The page is kept as './', the address it is opened at (the worker answers index.html with
// it), so that a first visit fetches it once.
const kept = ['./', ...contents.map(([name]) => name).filter(name => !(name in icons) && name !== 'index.html')];
const worker = text(join(here, 'sw.js'))
  .replace('FILES', JSON.stringify(kept))
  .replace('VERSION', JSON.stringify(hash.digest('hex').slice(0, 16)));
writeFileSync(join(siteDir, 'sw.js'), worker);
console.log(`${siteDir}: ${contents.length} files and sw.js, ${kept.length} kept offline`);
