// Keeps every file of the page on the first visit, so that it loads and runs offline.
// The build puts in the list of files and a version that changes with their contents.
'use strict';

const files = FILES;
const cacheName = 'orbical-' + VERSION;
// The page is kept once, under the address it is opened at.
const page = new URL('./', self.location).href;
const pageByName = page + 'index.html';

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  const kept = event.request.url.split(/[?#]/)[0] === pageByName ? page : event.request;
  event.respondWith(caches.open(cacheName)
    .then(cache => cache.match(kept, { ignoreSearch: true }))
    .then(found => found || fetch(event.request)));
});
