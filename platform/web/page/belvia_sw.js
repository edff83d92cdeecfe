// The offline copy: keeps every file of one version of the game and serves them without asking
// the network, so the game starts and plays with no connection. A new version (a changed file)
// installs beside the old one and takes over at the next launch.
'use strict';

var VERSION = '@VERSION@';
var FILES = JSON.parse('@FILES@');
var CACHE = 'belvia-' + VERSION;

self.addEventListener('install', function(event) {
    // The page registers the worker after it has every file, so these come from the HTTP cache.
    event.waitUntil(caches.open(CACHE).then(function(cache) {
        return cache.addAll(FILES);
    }));
});

self.addEventListener('activate', function(event) {
    event.waitUntil(caches.keys().then(function(names) {
        return Promise.all(names.map(function(name) {
            if (name.indexOf('belvia-') === 0 && name !== CACHE) return caches.delete(name);
        }));
    }));
});

self.addEventListener('fetch', function(event) {
    var request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(caches.open(CACHE).then(function(cache) {
        var lookup = request.mode === 'navigate' ? './' : request;
        return cache.match(lookup, {ignoreSearch: true}).then(function(hit) {
            return hit || fetch(request);
        });
    }));
});
