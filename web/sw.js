// Keeps the page for offline play. The build writes its own name into BUILD below (a hash of
// its files, see scripts/web.sh), so a new build is a new worker: the browser installs it beside
// the old one, it fetches the whole new build into a cache of its own, and once it takes over
// the old build's cache is dropped. The page is answered from the cache, and from the network
// only for what the cache does not hold.
"use strict";
const BUILD = "@HALBROOK_BUILD@";
const CACHE = "halbrook-" + BUILD;
const FILES = ["./", "index.html", "halbrook.js", "halbrook.wasm", "halbrook.data",
               "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // A fresh copy of each, never one from the browser's HTTP cache.
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: "reload" }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith("halbrook-") && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page with a query (a seed, a replay) is the same page.
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: request.mode === "navigate" }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
