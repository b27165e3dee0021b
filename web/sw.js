'use strict';
// Keeps one build of the game for offline play: the page, its code and the asset package, under a
// cache named after the build. A new build installs its own cache and removes the old one.
const VERSION = '@VERSION@';
const CACHE = 'tiny-atelier-' + VERSION;
const FILES = [@FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE)
    .then(function (cache) { return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'reload' }); })); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (n) { return n.startsWith('tiny-atelier-') && n !== CACHE; })
        .map(function (n) { return caches.delete(n); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The page itself comes from the network when it can (so a new build is seen on the next visit)
// and from the cache when it cannot; everything else has the build's version in its address and
// comes from the cache first.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(function () {
      return caches.open(CACHE).then(function (cache) { return cache.match('./', { ignoreSearch: true }); });
    }));
    return;
  }
  // What was not cached at install (a language's package) is kept once it has been fetched.
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request).then(function (hit) {
      return hit || fetch(request).then(function (response) {
        if (response.ok) cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
