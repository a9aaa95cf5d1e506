// Serves a built site as a static server in production does:
// node serve.mjs [--isolated] SITE_DIR [PORT [SOURCE_DIR]]
// Every file is sent compressed, with brotli to a browser that takes it (the smallest), with
// gzip to one that takes only that, with its type, an ETag and
// "Cache-Control: no-cache": the files' names carry no version, so a browser keeps them but
// asks at each visit whether they changed (304 when not); the service worker keeps them for
// use offline. Listens on 127.0.0.1 only; PORT 0 (the default 8000 otherwise) takes a free
// one. Prints "port N" once listening. Only the files found at start are served. The page's
// tests give SOURCE_DIR, the page's own modules, served as they are under /source/ as well:
// the built site bundles them, and the tests import the pure ones themselves. The benchmark
// gives --isolated: the pages are then cross-origin isolated (each file says so in its
// headers), where the browser's clock reads to a few microseconds rather than to a tenth of a
// millisecond.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, relative, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const options = process.argv.slice(2);
const isolated = options[0] === '--isolated';
const [site, port = '8000', sourceDir] = isolated ? options.slice(1) : options;
if (!site) {
  console.error('usage: node serve.mjs [--isolated] SITE_DIR [PORT [SOURCE_DIR]]');
  process.exit(2);
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

const brotli = body => brotliCompressSync(body, {
  params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
});

// URL path -> the file's bytes, compressed bytes, type and ETag.
const files = new Map();
function add(url, path) {
  const body = readFileSync(path);
  files.set(url, {
    body,
    compressed: { br: brotli(body), gzip: gzipSync(body, { level: 9 }) },
    type: types[extname(path)] ?? 'application/octet-stream',
    etag: '"' + createHash('sha256').update(body).digest('hex').slice(0, 32) + '"',
  });
}
function gather(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) gather(path);
    else add('/' + relative(site, path).split(sep).join('/'), path);
  }
}
gather(site);
for (const name of sourceDir ? readdirSync(sourceDir).filter(name => name.endsWith('.js')) : [])
  add('/source/' + name, join(sourceDir, name));

const server = createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  const file = files.get(path.endsWith('/') ? path + 'index.html' : path);
  if (!file) {
    response.writeHead(404, { 'Content-Type': types['.txt'] }).end('not found\n');
    return;
  }
  const headers = {
    'Content-Type': file.type,
    'Cache-Control': 'no-cache',
    ETag: file.etag,
    Vary: 'Accept-Encoding',
    ...(isolated && { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' }),
  };
  if (request.headers['if-none-match'] === file.etag) {
    response.writeHead(304, headers).end();
    return;
  }
  const accepted = (request.headers['accept-encoding'] ?? '').split(',').map(part => part.split(';')[0].trim());
  const encoding = ['br', 'gzip'].find(name => accepted.includes(name));
  const body = encoding ? file.compressed[encoding] : file.body;
  if (encoding) headers['Content-Encoding'] = encoding;
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
});
server.listen(Number(port), '127.0.0.1', () => {
  const { port: listening } = server.address();
  console.log(`${site} on http://127.0.0.1:${listening}/ (port ${listening})`);
});
