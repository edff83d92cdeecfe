// The game's grown-ups' gate before "more apps", in the browser: a child's taps and holds never get
// through, a wrong digit closes it, and a grown-up who works out the multiplication does get
// through, and the page then opens the maker's page from that tap.
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {openGame} from './browser_kit.mjs';

// The dress-up room's panel docks at the right edge and fans out leftwards from its toggle.
const TOGGLE = [713, 869];
const MORE_APPS_BUTTON = [713 - 2 * 95, 869];

// The gate's pad in design units: 1 2 3 on the top row, rows 144 apart downwards, 0 under 8.
export function gateKey(digit) {
    const column = digit === 0 ? 1 : (digit - 1) % 3;
    const row = digit === 0 ? 3 : Math.floor((digit - 1) / 3);
    return [384 + 144 * (column - 1), 596 - 144 * row];
}

// The gate's log lines: each opening names its task, each end says how it ended.
const ASKS = /Grown-ups' gate asks (\d+) x (\d+)/;
export const gateIsOpen = (game) => game.count('Grown-ups\' gate asks') >
    game.count('Grown-ups\' gate closed') + game.count('Grown-ups\' gate passed');

// The answer of the gate that opened last, as its digits.
function lastAnswer(game) {
    for (let i = game.lines.length - 1; i >= 0; --i) {
        const m = ASKS.exec(game.lines[i]);
        if (m) return String(Number(m[1]) * Number(m[2])).split('').map(Number);
    }
    return [];
}

// Types the answer of the standing gate as a grown-up would.
export async function passGate(game) {
    for (const digit of lastAnswer(game)) await game.tap(...gateKey(digit));
}

// A small fixed sequence of pseudo-random numbers, so a failure can be replayed.
function randomTaps(seed, n, width, height) {
    let s = seed;
    const next = () => (s = (s * 1103515245 + 12345) % 2147483648) / 2147483648;
    return Array.from({length: n}, () => ({x: next() * width, y: next() * height}));
}

export async function gateHolds(t, browser, url, screen, shots) {
    const moreApps = url + 'more-apps-page';
    const game = await openGame(browser, url, screen, {settings: {moreAppsUrl: moreApps}});
    const {page, context} = game;
    const popups = [];
    context.on('page', (p) => popups.push(p));
    // Waits (a loaded machine is slow to answer) until the gate is open, or closed; false if not.
    const gateBecomes = async (open, ms = 3000) => {
        for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50))
            if (gateIsOpen(game) === open) return true;
        return false;
    };
    const openGate = async () => {
        for (let attempt = 0; attempt < 3; ++attempt) {
            await game.tap(...MORE_APPS_BUTTON);
            if (await gateBecomes(true, 2000)) return true;
            // A child's taps may have closed the panel once the gate had gone: open it again.
            await game.tap(...TOGGLE);
            await game.settle('dressup');
        }
        return false;
    };

    await game.goto();
    await game.waitFor('belvia: first frame', 30000);
    await game.settle('title');
    await game.tap(180, 250);
    await game.settle('chooser');
    await game.tap(280, 265);  // frame 3: the dress-up room (its panel docks at the right)
    await game.settle('dressup');
    await game.tap(...TOGGLE);
    await game.settle('dressup');

    t.check(await openGate(), 'more apps with an address opens the gate');
    await game.settle('dressup');
    if (shots) writeFileSync(join(shots, 'web-gate.png'), await game.shot());
    // A child holds the answer's first digit, then the veil, longer than any "hold to unlock".
    await game.holdCss(game.toCss(...gateKey(lastAnswer(game)[0])), 4000);
    t.check(gateIsOpen(game), 'holding the right digit types it once and the gate stands');
    await game.holdCss(game.toCss(40, 40), 4000);
    t.check(popups.length === 0, 'holding a digit or the veil does not pass the gate');

    // A child taps all over the gate until it closes.
    if (!gateIsOpen(game)) await openGate();
    for (const p of randomTaps(7, 40, screen.width, screen.height)) {
        if (!gateIsOpen(game)) break;
        await page.touchscreen.tap(p.x, p.y);
    }
    t.check(
        popups.length === 0 && (await gateBecomes(false)),
        'random taps close the gate and pass nothing');

    // A wrong first digit closes it at once.
    await openGate();
    const wrong = (lastAnswer(game)[0] + 1) % 10;
    await game.tap(...gateKey(wrong));
    t.check(
        (await gateBecomes(false)) && popups.length === 0, 'the first wrong digit closes the gate');

    await openGate();
    const popup = context.waitForEvent('page', {timeout: 5000}).catch(() => null);
    await passGate(game);
    const opened = await popup;
    if (opened) await opened.waitForLoadState().catch(() => {});
    t.check(
        opened !== null && popups.length === 1 && opened.url() === moreApps,
        'a grown-up who answers reaches "more apps"');
    t.check(game.errors.length === 0, `no page errors ${game.errors.join(' | ')}`);
    await context.close();
}
