// The offline copy: keeps every file of one version of the game and serves them without asking
// the network, so the game starts and plays with no connection.
//
// Every file is checked against its SHA-256 before it is kept and each time it is served; a copy
// that fails is dropped and fetched again past every cache, so the copy heals itself. The page
// itself always comes from the network when it answers (a reload gives the newest version the
// server has); only without a network does the kept one serve. Every file a page loads is named by
// its content hash, so a page of another version never gets this version's bytes.
//
// A new version installs beside the old one and waits; it takes over at the next launch, or when a
// page tells it to (the page picks a moment that loses nothing of the child's game). A version's
// copy is removed once no open page runs that version.
'use strict';

importScripts('@belvia_common.js@');

var VERSION = '@VERSION@';
var FILES = JSON.parse('@FILES@');  // path in the site -> "sha256-..." of its bytes
var CACHE = 'belvia-' + VERSION;
var PREFIX = 'belvia-';
var PAGE_WAIT_MS = 3000;  // how long a navigation waits for the network before the kept page

function log(text) {
    console.log('belvia offline copy ' + VERSION + ': ' + text);
}

// The file's path in the site ('./', 'packs/title.0123.pack', ...), or null outside it.
function sitePath(url) {
    var scope = new URL(self.registration.scope);
    var u = new URL(url);
    if (u.origin !== scope.origin || u.pathname.indexOf(scope.pathname) !== 0) return null;
    return u.pathname.slice(scope.pathname.length) || './';
}

// Resolves with a kept-able response holding the bytes of `response` when they match `hash`, else
// with null.
function checked(response, hash) {
    if (!response || !response.ok) return Promise.resolve(null);
    var type = response.headers.get('Content-Type');
    return response.arrayBuffer().then(function(bytes) {
        return BelviaCommon.integrity(bytes).then(function(sum) {
            if (sum !== hash) return null;
            return new Response(bytes, {headers: type ? {'Content-Type': type} : {}});
        });
    });
}

function fromNetwork(path, mode) {
    return fetch(new Request(path, {cache: mode})).catch(function() {
        return null;
    });
}

// A checked copy of `path`: from any version's copy (an unchanged pack), else the network through
// the HTTP cache, else the network past every cache; null when none matches.
function checkedCopy(path, skipKept) {
    var hash = FILES[path];
    var tries = [
        function() {
            return skipKept ? null : caches.match(path);
        },
        function() {
            return fromNetwork(path, 'default');
        },
        function() {
            return fromNetwork(path, 'reload');
        }
    ];
    var i = 0;
    function step() {
        if (i === tries.length) return Promise.resolve(null);
        return Promise.resolve(tries[i++]())
            .then(function(response) {
                return checked(response, hash);
            })
            .then(function(good) {
                return good || step();
            });
    }
    return step();
}

self.addEventListener('install', function(event) {
    // The page registers the worker after it has every file, so most come from the HTTP cache.
    event.waitUntil(caches.open(CACHE).then(function(cache) {
        return Promise.all(Object.keys(FILES).map(function(path) {
            return checkedCopy(path, false).then(function(good) {
                if (!good) throw new Error(path + ' cannot be had with its hash');
                return cache.put(path, good);
            });
        }));
    }));
});

// Every open page's version, or null for a page that does not say (an older build).
function versionsInUse() {
    return self.clients.matchAll({type: 'window', includeUncontrolled: true}).then(function(pages) {
        return Promise.all(pages.map(function(page) {
            return BelviaCommon.ask(page, 'version?').then(function(answer) {
                return answer && answer.version;
            });
        }));
    });
}

// Removes the copies of versions no open page runs (all of them kept while a page does not say).
function removeUnused() {
    return versionsInUse().then(function(versions) {
        if (versions.indexOf(null) >= 0) return;
        return caches.keys().then(function(names) {
            return Promise.all(names.map(function(name) {
                var version = name.slice(PREFIX.length);
                if (name.indexOf(PREFIX) !== 0 || name === CACHE) return;
                if (versions.indexOf(version) >= 0) return;
                log('removing the copy of ' + version + ', which no page uses');
                return caches.delete(name);
            }));
        });
    });
}

self.addEventListener('activate', function(event) {
    event.waitUntil(self.clients.claim().then(removeUnused));
});

self.addEventListener('message', function(event) {
    var type = event.data && event.data.type;
    if (type === 'version?' && event.ports[0]) {
        event.ports[0].postMessage({version: VERSION});
    } else if (type === 'take-over') {
        self.skipWaiting();
    } else if (type === 'hello') {
        event.waitUntil(removeUnused());
    }
});

// A kept file, checked; a copy that fails its check is dropped and fetched again.
function serveKept(path, request) {
    return caches.open(CACHE).then(function(cache) {
        var refetch = function() {
            return checkedCopy(path, true).then(function(good) {
                if (!good) return fetch(request);  // let the page see what the server has
                return cache.put(path, good.clone()).then(function() {
                    return good;
                });
            });
        };
        // The page asks past every cache when what it had failed its own check.
        if (request.cache === 'reload' || request.cache === 'no-store') return refetch();
        return cache.match(path).then(function(kept) {
            return checked(kept, FILES[path]).then(function(good) {
                if (good) return good;
                if (kept) {
                    log(path + ' failed its check: dropped and fetched again');
                    cache.delete(path);
                }
                return refetch();
            });
        });
    });
}

// The page: the network's when it answers in time, else the kept one.
function servePage(request) {
    var kept = function() {
        return serveKept('./', new Request('./'));
    };
    var network = fetch(request).then(function(response) {
        return response.ok ? response : kept();
    });
    var late = new Promise(function(done) {
                   setTimeout(done, PAGE_WAIT_MS);
               }).then(kept);
    return Promise.race([network.catch(kept), late]);
}

self.addEventListener('fetch', function(event) {
    var request = event.request;
    if (request.method !== 'GET') return;
    var path = sitePath(request.url);
    if (path === null) return;
    if (request.mode === 'navigate') {
        event.respondWith(servePage(request));
    } else if (request.cache === 'no-store' && FILES[path] === FILES['./']) {
        return;  // the page asking the server which version it has now
    } else if (FILES[path]) {
        event.respondWith(serveKept(path, request));
    } else {
        // Another version's file (a page of it is still open): its copy if kept, else the network.
        // That page checks what it gets.
        event.respondWith(caches.match(request).then(function(hit) {
            return hit && request.cache !== 'reload' ? hit : fetch(request);
        }));
    }
});
