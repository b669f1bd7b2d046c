// Keeps the page's own files, so that after one visit it opens and plays with no
// network. Nothing else is stored. The build writes the version and each file
// with the SHA-256 of its content.
'use strict';

const VERSION = '@VERSION@';
const FILES = {
  /* @FILES@ */
};

// Every file straight from the server, past the browser's HTTP cache: behind a
// host that lets files be cached for a while, the new version's cache would
// otherwise be filled with the old version's files. Each file must be the one
// this version was built with, or the server is halfway through a publish: then
// nothing is installed, the child keeps the version they have, and a later visit
// tries again.
async function install() {
  const fetched = await Promise.all(
    Object.entries(FILES).map(async ([file, hash]) => {
      const response = await fetch(new Request(file, {cache: 'reload'}));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      if ((await sha256(response.clone())) !== hash) throw new Error(`${file} is not of this version`);
      return [file, file === 'index.html' ? await asNavigation(response) : response];
    }),
  );
  const cache = await caches.open(VERSION);
  for (const [file, response] of fetched) {
    if (file === 'index.html') await cache.put('./', response.clone());
    await cache.put(file, response);
  }
}

async function sha256(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.arrayBuffer());
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// A page that reached us through a redirect may not answer a navigation.
async function asNavigation(response) {
  if (!response.redirected) return response;
  return new Response(await response.blob(), {status: response.status, headers: response.headers});
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

// The version before stays one more version: a page it served may still ask for
// its own program (whose name is not in this version) while this one takes over.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => keys.filter((k) => k !== VERSION).slice(0, -1))
      .then((old) => Promise.all(old.map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

// A page that is up asks whether the server holds a new version. The worker's
// script is fetched whole first, past the browser's HTTP cache: where a host's
// files keep their time and size from version to version (as reproducible
// deployments leave them), the browser's own question "changed?" would be
// answered no, for good. A new version found is installed whole and serves the
// next visit; without a network, or halfway through a publish, the child keeps
// the version they have, and the next visit asks again.
self.addEventListener('message', (event) => {
  if (event.data !== 'look-for-new-version') return;
  event.waitUntil(
    fetch('sw.js', {cache: 'reload'})
      .then(() => self.registration.update())
      .catch(() => undefined)
      .then(() => event.ports[0]?.postMessage('looked')),
  );
});

// This version's files first; every file of this version is there, so another
// cache can only answer for a file of the version before.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(
    caches
      .open(VERSION)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((hit) => hit || caches.match(event.request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(event.request)),
  );
});
