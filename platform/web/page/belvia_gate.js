// The grown-ups' gate in front of every way out of the game (other apps, sharing a picture).
//
// It shows three digits as words ("seven, two, five") and a pad of large number buttons: a grown-up
// types the digits, a child who cannot read them yet cannot. The first wrong digit closes the gate,
// so guessing is one try in a thousand; holding a button types it once at most. The way out runs
// from the last correct tap, which the browser counts as the user's own gesture (new windows and
// the share sheet need one).
(function() {
'use strict';

var WORDS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
var LENGTH = 3;

var gate = document.getElementById('gate');
var words = document.getElementById('gate-words');
var typed = document.getElementById('gate-typed');
var keys = document.getElementById('gate-keys');
var action = null;
var answer = [];
var entered = 0;

function randomDigit() {
    var buf = new Uint32Array(1);
    crypto.getRandomValues(buf);
    return buf[0] % 10;
}

function showTyped() {
    var slots = typed.children;
    for (var i = 0; i < slots.length; i++) slots[i].classList.toggle('filled', i < entered);
}

function close() {
    action = null;
    answer = [];
    entered = 0;
    gate.classList.add('hidden');
}

function press(digit) {
    if (!action) return;
    if (digit !== answer[entered]) {
        console.log('belvia gate: wrong answer, closed');
        close();
        return;
    }
    entered++;
    showTyped();
    if (entered < LENGTH) return;
    var passed = action;
    close();
    console.log('belvia gate: passed');
    passed();
}

// The pad: 1 to 9, then 0, like a phone's.
[1, 2, 3, 4, 5, 6, 7, 8, 9, 0].forEach(function(d) {
    var b = document.createElement('button');
    b.className = 'gate-key';
    b.textContent = String(d);
    b.setAttribute('aria-label', WORDS[d]);
    b.addEventListener('click', function() {
        press(d);
    });
    keys.appendChild(b);
});
for (var i = 0; i < LENGTH; i++) typed.appendChild(document.createElement('span'));
// A long press must not open the page's menu or select the words.
gate.addEventListener('contextmenu', function(e) {
    e.preventDefault();
});
document.getElementById('gate-close').addEventListener('click', close);

// While the gate is open the keyboard belongs to it: digits type, Escape closes, and nothing
// reaches the game (whose back key would leave the screen behind the gate).
function onKey(e) {
    if (!action) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    if (e.type !== 'keyup') return;
    if (e.key === 'Escape' || e.key === 'Backspace') {
        close();
    } else if (/^[0-9]$/.test(e.key)) {
        press(Number(e.key));
    }
}
window.addEventListener('keydown', onKey, true);
window.addEventListener('keyup', onKey, true);

window.BelviaGate = {
    // Shows the gate; `onPassed` runs only when a grown-up has typed the digits.
    open: function(onPassed) {
        action = onPassed;
        answer = [];
        for (var i = 0; i < LENGTH; i++) answer.push(randomDigit());
        entered = 0;
        words.textContent = answer
                                .map(function(d) {
                                    return WORDS[d];
                                })
                                .join(', ');
        showTyped();
        gate.classList.remove('hidden');
    },
    close: close,
    isOpen: function() {
        return action !== null;
    }
};
})();
