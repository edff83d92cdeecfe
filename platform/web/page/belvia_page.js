// The page around the game: loading progress, the host methods the game calls, the parental gate
// in front of every link out, sharing the screenshot, the history-back key and the end screen.
(function() {
'use strict';

// Page settings: a deployment may set window.BELVIA_SETTINGS before this script.
//   moreAppsUrl:  where "more apps" leads (behind the parental gate); nothing when unset.
//   interstitial: a kid-safe provider function(done) showing one interstitial; none by default.
var settings = window.BELVIA_SETTINGS || {};

var canvas = document.getElementById('canvas');
var loading = document.getElementById('loading');
var progress = document.getElementById('progress');

// --- parental gate: press and hold the ring for three seconds --------------------------------
var gate = document.getElementById('gate');
var gateFill = document.getElementById('gate-fill');
var HOLD_MS = 3000, RING = 314.16;
var gateAction = null, holdStart = 0, holdTimer = 0;

function drawHold() {
    var f = holdStart ? Math.min(1, (performance.now() - holdStart) / HOLD_MS) : 0;
    gateFill.style.strokeDashoffset = String(RING * (1 - f));
    if (f >= 1) {
        var act = gateAction;
        closeGate();
        if (act) act();
        return;
    }
    if (holdStart) holdTimer = requestAnimationFrame(drawHold);
}
function startHold(e) {
    e.preventDefault();
    holdStart = performance.now();
    drawHold();
}
function stopHold() {
    holdStart = 0;
    cancelAnimationFrame(holdTimer);
    gateFill.style.strokeDashoffset = String(RING);
}
function openGate(action) {
    gateAction = action;
    stopHold();
    gate.classList.remove('hidden');
}
function closeGate() {
    gateAction = null;
    stopHold();
    gate.classList.add('hidden');
}
var ring = document.getElementById('gate-ring');
ring.addEventListener('pointerdown', startHold);
['pointerup', 'pointerleave', 'pointercancel'].forEach(function(t) {
    ring.addEventListener(t, stopHold);
});
document.getElementById('gate-close').addEventListener('click', closeGate);

// --- host methods ----------------------------------------------------------------------------
var launchedAt = performance.now();
var lastWasInterstitial = false;

function screenshotFile() {
    var bytes = Module.FS.readFile('/writable/Image_Save.png');
    var stamp = new Date().toISOString().replace(/[:.]/g, '-');
    return new File([bytes], 'belvia-' + stamp + '.png', {type: 'image/png'});
}

function download(file) {
    var url = URL.createObjectURL(file);
    var a = document.createElement('a');
    a.href = url;
    a.download = file.name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() {
        URL.revokeObjectURL(url);
    }, 10000);
}

var methods = {
    displayInterstitial: function() {
        // No third-party ads. A kid-safe provider may be connected through the settings; never at
        // launch and never two in a row.
        var early = performance.now() - launchedAt < 5000;
        if (!settings.interstitial || early || lastWasInterstitial) {
            console.log('belvia host: interstitial asked, none shown');
            lastWasInterstitial = false;
            return;
        }
        lastWasInterstitial = true;
        settings.interstitial(function() {});
    },
    Show_MoreApps: function() {
        lastWasInterstitial = false;
        if (!settings.moreAppsUrl) {
            console.log('belvia host: more apps asked, no page set');
            return;
        }
        openGate(function() {
            window.open(settings.moreAppsUrl, '_blank', 'noopener');
        });
    },
    shareImage: function() {
        lastWasInterstitial = false;
        var file;
        try {
            file = screenshotFile();
        } catch (e) {
            console.error('belvia host: no screenshot to share');
            return;
        }
        if (navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
            navigator.share({files: [file]}).catch(function() {
                download(file);
            });
        } else {
            download(file);
        }
        console.log('belvia host: shared ' + file.name);
    },
    showAd: function() {},
    hideAd: function() {}
};

window.BelviaHost = {
    classes: {},
    // The game tells the page its host class name at start-up.
    offer: function(className) {
        this.classes[className] = methods;
    },
    ended: function() {
        try {
            history.replaceState(null, '');
        } catch (e) {
        }
        document.getElementById('ended').classList.remove('hidden');
    }
};
document.getElementById('again').addEventListener('click', function() {
    location.reload();
});

// --- history back = the back key -------------------------------------------------------------
history.pushState({belvia: true}, '');
window.addEventListener('popstate', function() {
    if (!gate.classList.contains('hidden')) {
        closeGate();
        history.pushState({belvia: true}, '');
        return;
    }
    if (Module.calledRun && Module._belvia_web_back) Module._belvia_web_back();
    if (document.getElementById('ended').classList.contains('hidden'))
        history.pushState({belvia: true}, '');
});

// --- the module ------------------------------------------------------------------------------
window.Module = {
    canvas: canvas,
    print: function(t) {
        console.log(t);
    },
    printErr: function(t) {
        console.warn(t);
    },
    setStatus: function(text) {
        var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (m) progress.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    onRuntimeInitialized: function() {
        progress.style.width = '100%';
    },
    belviaFirstFrame: function() {
        loading.classList.add('hidden');
        console.log('belvia: first frame');
    }
};
})();
