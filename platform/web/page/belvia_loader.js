// Downloads the game's asset packs and writes their files into the module's file system.
//
// The first pack (the title's) starts at once, before the game's code has arrived; the others
// follow one at a time in the order of the pack table once the title is on screen. A screen that is
// wanted before its packs are here puts them first in line (the game waits and shows progress), and
// a sound asked for early plays when its pack lands. A failed download is retried; the game goes
// on.
(function() {
'use strict';

var table = window.BELVIA_PACKS || {packs: [], screens: {}};
var started = performance.now();
var packs = {};    // name -> state
var owner = {};    // asset file -> pack name
var queue = [];    // names still to fetch, in order
var inFlight = 0;  // downloads running
var backgroundStarted = false;
var urgent = {};        // pack name -> true: something waits for it
var fileSystem = null;  // the module's FS once it may be written
var listeners = [];     // called after each pack is installed

table.packs.forEach(function(p) {
    packs[p.name] = {
        info: p,
        received: 0,
        data: null,       // the whole pack once downloaded
        installed: false  // its files are in the file system
    };
    p.files.forEach(function(f) {
        owner[f[0]] = p.name;
    });
    queue.push(p.name);
});
var first = table.packs.length ? table.packs[0].name : null;

function log(text) {
    console.log('belvia: ' + text);
}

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

function download(name) {
    var state = packs[name];
    var info = state.info;
    inFlight++;
    var buffer = new Uint8Array(info.bytes);
    state.received = 0;
    fetch(info.url)
        .then(function(response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            var reader = response.body.getReader();
            function pump() {
                return reader.read().then(function(step) {
                    if (step.done) return;
                    if (state.received + step.value.length > info.bytes) {
                        throw new Error('longer than the ' + info.bytes + ' bytes expected');
                    }
                    buffer.set(step.value, state.received);
                    state.received += step.value.length;
                    return pump();
                });
            }
            return pump();
        })
        .then(function() {
            if (state.received !== info.bytes) {
                throw new Error('got ' + state.received + ' of ' + info.bytes + ' bytes');
            }
            state.data = buffer;
            inFlight--;
            install(state);
            next();
        })
        .catch(function(error) {
            inFlight--;
            state.received = 0;
            console.warn(
                'belvia: pack ' + name + ' did not download (' + error.message + '); trying again');
            setTimeout(function() {
                queue.unshift(name);
                next();
            }, 2000);
        });
}

// Starts what may start: packs a screen waits for (two at a time at most), the rest one at a time
// once the title is showing.
function next() {
    for (var i = 0; i < queue.length && inFlight < 2;) {
        var name = queue[i];
        if (urgent[name] || (backgroundStarted && inFlight === 0)) {
            queue.splice(i, 1);
            download(name);
        } else {
            i++;
        }
    }
}

function missingPacks(screen) {
    return (table.screens[screen] || []).filter(function(name) {
        return packs[name] && !packs[name].installed;
    });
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
        (table.screens[screen] || []).forEach(function(name) {
            var s = packs[name];
            if (!s) return;
            total += s.info.bytes;
            got += s.installed ? s.info.bytes : s.received;
        });
        return total ? got / total : 1;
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
    // Bytes of the packs the first frame needs, and how many of them have arrived.
    firstProgress: function() {
        if (!first) return 1;
        var s = packs[first];
        return s.installed ? 1 : s.received / s.info.bytes;
    },
    onComplete: null
};

// The title's pack goes first, before anything else has arrived.
if (first) {
    urgent[first] = true;
    next();
}
})();
