// The page around the game: the loading screen, the host services the game asks for (the game's
// own grown-ups' gate stands before more apps and sharing), sharing the screenshot, the
// history-back key and the end screen. The downloads are belvia_loader.js's, the offline copy and
// new versions belvia_update.js's.
(function() {
'use strict';

// Page settings: a deployment may set window.BELVIA_SETTINGS before this script.
//   moreAppsUrl:  where "more apps" leads (past the game's gate); without it the button does
//   nothing. interstitial: a kid-safe provider function(done) showing one interstitial; none by
//   default. updateCheckSeconds: how often an open page asks the server for a newer version
//   (900).
var settings = window.BELVIA_SETTINGS || {};

var canvas = document.getElementById('canvas');
var loading = document.getElementById('loading');
var progress = document.getElementById('progress');
var ended = document.getElementById('ended');
var turn = document.getElementById('turn');
var nogl = document.getElementById('nogl');

// --- host services ---------------------------------------------------------------------------
var launchedAt = performance.now();
var lastWasInterstitial = false;

function screenshotFile(path) {
    var bytes = Module.FS.readFile(path);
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

var services = {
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
        // The game calls this from the grown-up's last tap on its gate: a user gesture, so the
        // browser lets the page open a window.
        window.open(settings.moreAppsUrl, '_blank', 'noopener');
        console.log('belvia host: more apps opened');
    },
    shareImage: function(path) {
        lastWasInterstitial = false;
        var file;
        try {
            file = screenshotFile(path);
        } catch (e) {
            console.error('belvia host: no screenshot to share');
            return;
        }
        // A frame after the grown-up's last tap on the game's gate, well within the time the
        // browser still counts that tap as the gesture its share sheet needs.
        if (navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
            navigator.share({files: [file]}).catch(function(e) {
                // Cancelling the share sheet is the grown-up's choice, not a failure.
                if (e && e.name !== 'AbortError') download(file);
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
    // What the game asks of the page, by the services' names.
    services: services,
    // Whether "more apps" leads anywhere (the game dims its button where it does not).
    hasMakerPage: function() {
        return !!settings.moreAppsUrl;
    },
    // The game has ended (the back key on the title): a calm screen with a way to play again.
    ended: function() {
        try {
            history.replaceState(null, '');
        } catch (e) {
        }
        ended.classList.remove('hidden');
    },
    // The game could not make a WebGL context: say so with a picture, not an endless loading bar.
    noWebGL: function() {
        clearInterval(progressTimer);
        loading.classList.add('hidden');
        nogl.classList.remove('hidden');
        console.log('belvia: no WebGL');
    }
};

// --- a phone held sideways ---------------------------------------------------------------------
// Where the game's 3:4 frame would cover less than about half of a phone's screen, the game
// waits under a turning phone, as phone games ask, and goes on as it was once the phone is
// upright. Tablets and windows wider than tall play letterboxed with the surround art.
function phoneSideways() {
    var w = window.innerWidth, h = window.innerHeight;
    var phone = window.matchMedia('(pointer: coarse)').matches && Math.min(w, h) < 600;
    var scale = Math.min(w / 768, h / 1024);
    return phone && w > h && (768 * scale) * (1024 * scale) < 0.5 * w * h;
}
var turned = false;
function checkTurn() {
    var sideways = phoneSideways();
    if (sideways === turned) return;
    turned = sideways;
    turn.classList.toggle('hidden', !sideways);
    console.log(sideways ? 'belvia: turn the phone upright' : 'belvia: upright again');
    tellGame();
}
// The game pauses while the phone is sideways (once it runs; its first frame tells it again).
function tellGame() {
    var m = window.Module;
    if (m && m.calledRun && m._belvia_web_turned) m._belvia_web_turned(turned ? 1 : 0);
}
window.addEventListener('resize', checkTurn);
window.addEventListener('orientationchange', checkTurn);
checkTurn();
document.getElementById('again').addEventListener('click', function() {
    ended.classList.add('hidden');
    history.pushState({belvia: true}, '');
    if (Module._belvia_web_again) {
        Module._belvia_web_again();
    } else {
        location.reload();
    }
});

// --- history back = the back key -------------------------------------------------------------
history.pushState({belvia: true}, '');
window.addEventListener('popstate', function() {
    if (Module.calledRun && Module._belvia_web_back) Module._belvia_web_back();
    if (ended.classList.contains('hidden')) history.pushState({belvia: true}, '');
});

// --- the module ------------------------------------------------------------------------------
var progressTimer = setInterval(function() {
    progress.style.width = (100 * BelviaPacks.firstProgress()) + '%';
}, 100);

window.Module = {
    canvas: canvas,
    print: function(t) {
        console.log(t);
    },
    printErr: function(t) {
        console.warn(t);
    },
    // The code is compiled only once its bytes have passed their hash check.
    instantiateWasm: BelviaPacks.instantiate,
    preRun: [function() {
        Module.addRunDependency('title pack');
        BelviaPacks.attach(Module.FS, function() {
            Module.removeRunDependency('title pack');
        });
    }],
    belviaFirstFrame: function() {
        clearInterval(progressTimer);
        try {
            sessionStorage.removeItem('belvia-refetch');  // every page file arrived whole
        } catch (e) {
        }
        loading.classList.add('hidden');
        tellGame();
        console.log('belvia: first frame at ' + Math.round(performance.now()) + ' ms');
        BelviaPacks.startBackground();
    }
};
})();
