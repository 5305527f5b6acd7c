// Keeps every file of this build in a cache of its own, so the game starts
// with no network; a new build (a new version) replaces the old cache. The
// install asks the server again for each file with the browser's copy's
// validators, so what the page has already downloaded comes back as a 304
// and is not downloaded twice.
'use strict';

const VERSION = '@VERSION@';
const FILES = [
  /* @FILES@ */
];
const CACHE = `thirty-skies-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((k) => k.startsWith('thirty-skies-') && k !== CACHE)
            .map((k) => caches.delete(k)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((c) => c.match(event.request, { ignoreSearch: true, ignoreVary: true }))
      .then((hit) => hit || fetch(event.request)),
  );
});
