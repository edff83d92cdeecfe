// New versions of the site: registers the offline copy (belvia_sw.js), looks for a newer version
// now and then, and moves the page to it at a safe moment: before the game has started, or on the
// title with nothing under way (no slide, no tap just made, no screen waiting for a download that
// may still come), so the child loses nothing. A new version's offline copy installs in the
// background first, so the move is a quick restart. A page whose own files have gone from the
// server (a version deployed while it played) moves the same way instead of asking for them again.
(function() {
'use strict';

var settings = window.BELVIA_SETTINGS || {};
var VERSION = (window.BELVIA_SITE || {}).version;
// How often an open page asks the server for a newer version (settings.updateCheckSeconds).
var CHECK_MS = 1000 * (settings.updateCheckSeconds > 0 ? settings.updateCheckSeconds : 900);
var workers =
    'serviceWorker' in navigator && window.isSecureContext ? navigator.serviceWorker : null;
var registration = null;
var move = null;     // how to move to the newer version, once there is one
var moving = false;  // the move has begun: the next change of worker reloads the page
var lastCheck = -1e9;

function log(text) {
    console.log('belvia: ' + text);
}

// The version the server's page carries now, or null when the server cannot be asked.
function serverVersion() {
    return fetch('./', {cache: 'no-store'})
        .then(function(r) {
            return r.ok ? r.text() : null;
        })
        .then(function(text) {
            var found = text && /"version":"([0-9a-f]+)"/.exec(text);
            return found ? found[1] : null;
        })
        .catch(function() {
            return null;
        });
}

// A worker's version (null when it does not answer).
function workerVersion(worker) {
    return BelviaCommon.ask(worker, 'version?').then(function(answer) {
        return answer && answer.version;
    });
}

// Whether moving now loses nothing: the game has not shown its first frame yet, or it rests on
// the title.
function safeNow() {
    if (!document.getElementById('loading').classList.contains('hidden')) return true;
    return Module._belvia_web_settled() === 1 && !BelviaPacks.waiting();
}

// Moves at most twice a minute: a server that keeps answering with an old page cannot make the
// page start over and over.
var reloading = false;
function reload() {
    if (reloading) return;
    reloading = true;
    var recent = [];
    try {
        recent = JSON.parse(sessionStorage.getItem('belvia-moves') || '[]').filter(function(t) {
            return Date.now() - t < 60000;
        });
        sessionStorage.setItem('belvia-moves', JSON.stringify(recent.concat([Date.now()])));
    } catch (e) {
    }
    if (recent.length >= 2) {
        console.warn(
            'belvia: moved to a new version twice this minute; staying until the next launch');
        return;
    }
    log('moving to the new version');
    location.reload();
}

// There is a newer version: the page moves to it at the next safe moment (`waiting`, its worker
// when its offline copy is installed, takes over first).
function prepareMove(waiting) {
    move = waiting ? function() {
        waiting.postMessage({type: 'take-over'});
        setTimeout(reload, 3000);  // in case the worker never says it took over
    } : reload;
}
setInterval(function() {
    if (!move || moving || !safeNow()) return;
    moving = true;
    move();
}, 250);

// A worker that has installed while another one serves this page: a newer version, or the one
// this page already runs (a page the network served while the old copy was still in charge).
function consider(worker) {
    if (!worker) return;
    var installed = function() {
        if (worker.state !== 'installed' || !workers.controller) return;
        workerVersion(worker).then(function(version) {
            if (!version) return;
            if (version === VERSION) {
                worker.postMessage({type: 'take-over'});
            } else {
                log('version ' + version + ' is ready; it takes over at the next safe moment');
                prepareMove(worker);
            }
        });
    };
    if (worker.state === 'installed') {
        installed();
    } else {
        worker.addEventListener('statechange', installed);
    }
}

function check() {
    lastCheck = performance.now();
    if (registration) {
        registration.update().catch(function() {});
        return;
    }
    serverVersion().then(function(version) {
        if (version && version !== VERSION && !move) {
            log('the server has version ' + version);
            prepareMove(null);
        }
    });
}
setInterval(check, CHECK_MS);
document.addEventListener('visibilitychange', function() {
    if (!document.hidden && performance.now() - lastCheck > 60000) check();
});

// A file of this version is gone from the server: whether a newer version replaced it.
BelviaPacks.versionGone = function() {
    return serverVersion().then(function(version) {
        if (!version || version === VERSION) return false;
        if (!move) {
            log('version ' + VERSION + ' is gone from the server, which has ' + version);
            prepareMove(null);
            if (registration) registration.update().catch(function() {});
        }
        return true;
    });
};

function register() {
    if (!workers || registration) return;
    workers.register('belvia_sw.js')
        .then(function(r) {
            registration = r;
            console.log('belvia: offline copy registered');
            consider(r.waiting);
            consider(r.installing);
            r.addEventListener('updatefound', function() {
                consider(r.installing);
            });
        })
        .catch(function(e) {
            console.warn('belvia: no offline copy (' + e.message + ')');
        });
}

if (workers) {
    workers.addEventListener('message', function(e) {
        if (e.data && e.data.type === 'version?' && e.ports[0]) {
            e.ports[0].postMessage({version: VERSION});
        }
    });
    workers.addEventListener('controllerchange', function() {
        if (moving) return reload();
        // Another page moved the offline copy on: this one follows at its own safe moment.
        workerVersion(workers.controller).then(function(version) {
            if (version && version !== VERSION && !move) prepareMove(null);
        });
    });
    if (workers.controller) {
        workers.controller.postMessage({type: 'hello'});
        register();  // its files come from the offline copy: no second download
    }
}
// A first visit registers once everything has downloaded, so the copy costs no second download.
BelviaPacks.onComplete = register;
})();
