// The grown-ups' gate before "more apps": a child's taps and holds never get through, a wrong digit
// closes it, and a grown-up who reads the words does get through.
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {openGame} from './browser_kit.mjs';
import {passGate} from './play_scenario.mjs';

// The dress-up room's panel docks at the right edge and fans out leftwards from its toggle.
const TOGGLE = [713, 869];
const MORE_APPS_BUTTON = [713 - 2 * 95, 869];

// A small fixed sequence of pseudo-random numbers, so a failure can be replayed.
function randomTaps(seed, n, width, height) {
    let s = seed;
    const next = () => (s = (s * 1103515245 + 12345) % 2147483648) / 2147483648;
    return Array.from({length: n}, () => ({x: next() * width, y: next() * height}));
}

async function keyCentre(page, label) {
    const box = await page.locator(`#gate-keys button[aria-label="${label}"]`).boundingBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

export async function gateHolds(t, browser, url, screen, shots) {
    const moreApps = url + 'more-apps-page';
    const game = await openGame(browser, url, screen, {settings: {moreAppsUrl: moreApps}});
    const {page, context} = game;
    const popups = [];
    context.on('page', (p) => popups.push(p));
    const gateOpen = async () => !(await page.isHidden('#gate'));
    // Waits (a loaded machine is slow to answer) until the gate is open, or closed; false if not.
    const gateBecomes = async (open, ms = 3000) => {
        for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50))
            if ((await gateOpen()) === open) return true;
        return false;
    };
    const openGate = async () => {
        for (let attempt = 0; attempt < 3; ++attempt) {
            await game.tap(...MORE_APPS_BUTTON);
            if (await gateBecomes(true, 2000)) return true;
            // A child's taps may have closed the panel under the gate: open it again.
            await game.tap(...TOGGLE);
            await page.waitForTimeout(900);
        }
        return false;
    };

    await game.goto();
    await game.waitFor('belvia: first frame', 30000);
    await page.waitForTimeout(800);
    await game.tap(180, 250);
    await game.waitFor('belvia: scene chooser', 5000);
    await page.waitForTimeout(1200);
    await game.tap(280, 265);  // frame 3: the dress-up room (its panel docks at the right)
    await game.waitFor('belvia: scene dressup', 8000);
    await page.waitForTimeout(1200);
    await game.tap(...TOGGLE);
    await page.waitForTimeout(900);

    t.check(await openGate(), 'more apps with an address opens the gate');
    if (shots) writeFileSync(join(shots, 'web-gate.png'), await game.shot());
    // A child holds a digit, then the backdrop, for longer than any "hold to unlock" would ask.
    const words = (await page.textContent('#gate-words')).split(/,\s*/);
    await game.holdCss(await keyCentre(page, words[0]), 4000);
    await game.holdCss({x: screen.width / 2, y: 30}, 4000);
    t.check(popups.length === 0, 'holding a digit or the backdrop does not pass the gate');

    // A child taps all over the gate until it closes.
    if (!(await gateOpen())) await openGate();
    for (const p of randomTaps(7, 40, screen.width, screen.height)) {
        if (!(await gateOpen())) break;
        await page.touchscreen.tap(p.x, p.y);
    }
    t.check(
        popups.length === 0 && (await gateBecomes(false)),
        'random taps close the gate and pass nothing');

    // Digits pressed in order from the top of the pad are wrong at once.
    await openGate();
    const answer = (await page.textContent('#gate-words')).split(/,\s*/);
    const wrong = ['one', 'two', 'three'].find((w) => w !== answer[0]);
    await page.tap(`#gate-keys button[aria-label="${wrong}"]`);
    t.check(
        (await gateBecomes(false)) && popups.length === 0, 'the first wrong digit closes the gate');

    await openGate();
    const popup = context.waitForEvent('page', {timeout: 5000}).catch(() => null);
    await passGate(game);
    const opened = await popup;
    if (opened) await opened.waitForLoadState().catch(() => {});
    t.check(
        opened !== null && popups.length === 1 && opened.url() === moreApps,
        'a grown-up who types the digits reaches "more apps"');
    t.check(game.errors.length === 0, `no page errors ${game.errors.join(' | ')}`);
    await context.close();
}
