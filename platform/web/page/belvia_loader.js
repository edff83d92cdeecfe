// Downloads the game's code (belvia.wasm) and asset packs, checks each against the SHA-256 the
// site's table gives it, and writes the packs' files into the module's file system.
//
// The code and the first pack (the title's) start at once, before the game's JavaScript has
// arrived; the other packs follow one at a time in the order of the table once the title is on
// screen. A screen that is wanted before its packs are here puts them first in line (the game
// waits and shows progress), and a sound asked for early plays when its pack lands.
//
// Nothing unchecked is used: bytes that do not match their hash are fetched again past every
// cache. A failed download is tried again after a pause that doubles up to half a minute, at once
// when the browser says the network is back; meanwhile the download counts as stalled (the game's
// waiting bar, and the loading screen's, turn into a cloud with a cross). A file the server no
// longer has is asked about once: when a new version replaced it, the page moves to that version
// at its next safe moment (belvia_update.js) instead of asking for the file again.
(function() {
'use strict';

var site = window.BELVIA_SITE || {packs: [], screens: {}};
var started = performance.now();
// The pauses between tries double from one second to half a minute; after the tenth try in a row
// (about two and a half minutes) a download waits for a sign before it tries again: the network
// coming back, the page shown again, or the child asking for the screen again.
var FIRST_RETRY_MS = 1000, LAST_RETRY_MS = 30000, TRIES = 10;
// Where SubtleCrypto is missing (a page served over plain http to another machine), the browser
// checks the hash itself (fetch's integrity option), at the cost of seeing no partial progress.
var canHash = !!(window.crypto && crypto.subtle && window.isSecureContext);

var packs = {};    // name -> download state (below)
var owner = {};    // asset file -> pack name
var queue = [];    // pack names still to fetch, in order
var inFlight = 0;  // pack downloads running
var backgroundStarted = false;
var urgent = {};        // pack name -> true: something waits for it
var fileSystem = null;  // the module's FS once it may be written
var listeners = [];     // called after each pack is installed
var lastWaitMs = -1e9;  // when the game last waited for a screen's packs

function newState(entry) {
    return {
        info: entry,
        received: 0,
        data: null,        // the whole file once downloaded and checked
        installed: false,  // a pack's files are in the file system
        failures: 0,       // failed tries in a row
        fresh: false,      // the next try goes past every cache
        stalled: false,    // the last try failed, and no byte has arrived since
        gone: false,       // the server no longer has it and has a new version
        retry: null,       // the timer of the next try
        onRetry: null      // runs the next try now
    };
}

site.packs.forEach(function(p) {
    packs[p.name] = newState(p);
    p.files.forEach(function(f) {
        owner[f[0]] = p.name;
    });
    queue.push(p.name);
});
var first = site.packs.length ? site.packs[0].name : null;
var code = site.code ? newState(site.code) : null;

function log(text) {
    console.log('belvia: ' + text);
}

function failure(message, props) {
    var error = new Error(message);
    Object.keys(props || {}).forEach(function(k) {
        error[k] = props[k];
    });
    return error;
}

// Milliseconds to wait after a failed try: none after the first mismatch (fetched again past the
// caches at once), Infinity once the tries are used up.
function pauseAfter(state, error) {
    if (error.bad && state.failures === 1) return 0;
    if (state.failures >= TRIES) return Infinity;
    return Math.min(LAST_RETRY_MS, FIRST_RETRY_MS * Math.pow(2, state.failures - 1));
}

// One try at a state's file: resolves with its bytes once they are whole and match the hash.
function fetchChecked(state) {
    var info = state.info;
    var options = state.fresh ? {cache: 'reload'} : {};
    if (!canHash) options.integrity = info.sha256;
    state.received = 0;
    return fetch(info.url, options).then(function(response) {
        if (!response.ok) {
            throw failure(
                'HTTP ' + response.status,
                {missing: response.status === 404 || response.status === 410});
        }
        var buffer = new Uint8Array(info.bytes);
        var reader = response.body.getReader();
        function pump() {
            return reader.read().then(function(step) {
                if (step.done) return;
                if (state.received + step.value.length > info.bytes) {
                    throw failure('longer than the ' + info.bytes + ' bytes expected');
                }
                buffer.set(step.value, state.received);
                state.received += step.value.length;
                state.stalled = false;
                return pump();
            });
        }
        return pump().then(function() {
            if (state.received !== info.bytes) {
                throw failure('got ' + state.received + ' of ' + info.bytes + ' bytes');
            }
            if (!canHash) return buffer;
            return BelviaCommon.integrity(buffer).then(function(sum) {
                if (sum !== info.sha256)
                    throw failure('its bytes do not match its hash', {bad: true});
                return buffer;
            });
        });
    });
}

// Milliseconds to wait after a failed try: none after the first mismatch (fetched again past the
// caches at once), Infinity once the tries are used up.
function pauseAfter(state, error) {
    if (error.bad && state.failures === 1) return 0;
    if (state.failures >= TRIES) return Infinity;
    return Math.min(LAST_RETRY_MS, FIRST_RETRY_MS * Math.pow(2, state.failures - 1));
}

// One try at a state's file: `done` runs with the bytes once it has them, else `again` with the
// milliseconds to wait before the next try (-1: never, the file is gone with a new version).
function download(state, name, done, again) {
    fetchChecked(state).then(
        function(bytes) {
            state.data = bytes;
            state.failures = 0;
            state.stalled = false;
            state.fresh = false;
            done(bytes);
        },
        function(error) {
            state.received = 0;
            state.failures++;
            // Bytes that failed their check may sit in a cache: the next try skips them all.
            // (Where the browser checks, a mismatch looks like any failed fetch.)
            if (error.bad || !canHash) state.fresh = true;
            var wait = pauseAfter(state, error);
            state.stalled = wait > 0;
            console.warn(
                'belvia: ' + name + ' did not download (' + error.message + '); ' +
                (wait === Infinity ? 'trying again when the network is back' :
                     wait          ? 'trying again in ' + Math.round(wait / 1000) + ' s' :
                                     'fetching it again'));
            if (!error.missing || !window.BelviaPacks.versionGone) return again(wait);
            // Gone from the server: a new version replaced this one, or the server is wrong.
            window.BelviaPacks.versionGone().then(function(replaced) {
                if (!replaced) return again(wait);
                state.gone = true;
                log(name + ' is gone with this version: the page moves to the new one');
                again(-1);
            });
        });
}

// Runs `retry` after `wait` ms (Infinity: only when asked), or at once when asked first.
function later(state, wait, retry) {
    if (wait < 0) return;
    state.onRetry = function() {
        clearTimeout(state.retry);
        state.retry = null;
        state.onRetry = null;
        retry();
    };
    if (wait !== Infinity) state.retry = setTimeout(state.onRetry, wait);
}

// Tries again at once what waits to (the network is back): the given states, else all.
function retryNow(states) {
    if (!Array.isArray(states)) {
        states = Object.keys(packs).map(function(n) {
            return packs[n];
        });
        if (code) states.push(code);
    }
    states.forEach(function(state) {
        if (!state.onRetry) return;
        state.failures = 0;
        state.onRetry();
    });
}
window.addEventListener('online', retryNow);
document.addEventListener('visibilitychange', function() {
    if (!document.hidden) retryNow();
});

function install(state) {
    if (state.installed || !state.data || !fileSystem) return;
    state.info.files.forEach(function(f) {
        // The pack's buffer is owned from here on: no copy per file.
        fileSystem.writeFile(
            '/assets/' + f[0], state.data.subarray(f[1], f[1] + f[2]), {canOwn: true});
    });
    state.installed = true;
    log('pack ' + state.info.name + ' ready at ' + Math.round(performance.now() - started) + ' ms');
    listeners.slice().forEach(function(l) {
        l(state.info.name);
    });
    if (Object.keys(packs).every(function(n) {
            return packs[n].installed;
        })) {
        log('every pack ready at ' + Math.round(performance.now() - started) + ' ms');
        if (window.BelviaPacks.onComplete) window.BelviaPacks.onComplete();
    }
}

// A pack that failed gives up its place while it waits, so the others go on meanwhile.
function fetchPack(name) {
    var state = packs[name];
    inFlight++;
    download(
        state, 'pack ' + name,
        function() {
            inFlight--;
            install(state);
            next();
        },
        function(wait) {
            inFlight--;
            later(state, wait, function() {
                queue.unshift(name);
                next();
            });
            next();
        });
}

// Starts what may start: packs a screen waits for (two at a time at most), the rest one at a time
// once the title is showing.
function next() {
    for (var i = 0; i < queue.length && inFlight < 2;) {
        var name = queue[i];
        if (urgent[name] || (backgroundStarted && inFlight === 0)) {
            queue.splice(i, 1);
            fetchPack(name);
        } else {
            i++;
        }
    }
}

function missingPacks(screen) {
    return (site.screens[screen] || []).filter(function(name) {
        return packs[name] && !packs[name].installed;
    });
}

function showStalled() {
    var stalled = (first && packs[first].stalled) || (code && code.stalled);
    document.documentElement.classList.toggle('belvia-stalled', !!stalled);
}

window.BelviaPacks = {
    firstPack: first,
    // The module's FS is ready (before main): the first pack's files go in as soon as they are
    // here; `done` runs then.
    attach: function(fs, done) {
        fileSystem = fs;
        try {
            fs.mkdir('/assets');
        } catch (e) { /* there already */
        }
        if (!first) {
            done();
            return;
        }
        var waitFor = function(name) {
            if (name !== first) return;
            listeners.splice(listeners.indexOf(waitFor), 1);
            done();
        };
        listeners.push(waitFor);
        Object.keys(packs).forEach(function(n) {
            install(packs[n]);
        });
    },
    // Emscripten's instantiateWasm: the code is compiled once its bytes have passed their check.
    instantiate: function(imports, receive) {
        var compile = function(bytes) {
            WebAssembly.instantiate(bytes, imports)
                .then(function(result) {
                    code.data = null;
                    receive(result.instance, result.module);
                })
                .catch(function(e) {
                    console.error('belvia: the code does not start (' + e.message + ')');
                });
        };
        if (code.data) {
            compile(code.data);
        } else {
            code.whenHere = compile;
        }
        return {};
    },
    // The title is showing: the rest may download now.
    startBackground: function() {
        if (backgroundStarted) return;
        backgroundStarted = true;
        next();
    },
    // Whether the screen may be entered; if not, its packs move to the front of the line.
    screenReady: function(screen) {
        var missing = missingPacks(screen);
        if (!missing.length) return true;
        // Asked every frame while the game waits; a new wait is the child asking again.
        var again = performance.now() - lastWaitMs > 1000;
        lastWaitMs = performance.now();
        if (again) {
            retryNow(missing.map(function(name) {
                return packs[name];
            }));
        }
        missing.forEach(function(name) {
            urgent[name] = true;
        });
        queue = missing
                    .filter(function(name) {
                        return queue.indexOf(name) >= 0;
                    })
                    .concat(queue.filter(function(name) {
                        return missing.indexOf(name) < 0;
                    }));
        next();
        return false;
    },
    // How much of the screen's packs has arrived, 0 to 1.
    screenProgress: function(screen) {
        var total = 0, got = 0;
        (site.screens[screen] || []).forEach(function(name) {
            var s = packs[name];
            if (!s) return;
            total += s.info.bytes;
            got += s.installed ? s.info.bytes : s.received;
        });
        return total ? got / total : 1;
    },
    // Whether a pack the screen needs cannot be had for now (its last try failed).
    screenStalled: function(screen) {
        return missingPacks(screen).some(function(name) {
            return packs[name].stalled || packs[name].gone;
        });
    },
    // Whether the game waits for a download that may still come (not for one that is gone).
    waiting: function() {
        var gone = Object.keys(packs).some(function(n) {
            return packs[n].gone && urgent[n];
        });
        return !gone && performance.now() - lastWaitMs < 500;
    },
    // Whether an asset that is not here yet will come with a pack.
    fileComing: function(file) {
        var name = owner[file];
        return !!name && !packs[name].installed;
    },
    // Resolves once the asset's pack is installed (at once when it is).
    whenFile: function(file) {
        var name = owner[file];
        if (!name || packs[name].installed) return Promise.resolve();
        return new Promise(function(resolve) {
            var l = function(done) {
                if (done !== name) return;
                listeners.splice(listeners.indexOf(l), 1);
                resolve();
            };
            listeners.push(l);
        });
    },
    // Bytes of what the first frame needs (the code and the title's pack), and how many of them
    // have arrived.
    firstProgress: function() {
        showStalled();
        var total = 0, got = 0;
        [code, first && packs[first]].forEach(function(s) {
            if (!s) return;
            total += s.info.bytes;
            got += s.data || s.installed ? s.info.bytes : s.received;
        });
        return total ? got / total : 1;
    },
    onComplete: null,
    // Set by the page: resolves with whether a new version of the site replaced this one.
    versionGone: null
};

// The code and the title's pack go first, before anything else has arrived.
function fetchCode() {
    download(
        code, 'the code',
        function(bytes) {
            if (code.whenHere) code.whenHere(bytes);
        },
        function(wait) {
            later(code, wait, fetchCode);
        });
}
if (code) fetchCode();
if (first) {
    urgent[first] = true;
    next();
}
})();
