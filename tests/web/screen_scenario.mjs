// Screens of every shape: no flat band of colour around the game (the surround art reaches the
// edges), a phone held sideways asks to be turned upright and the game goes on as it was once it
// is, and a browser without WebGL shows its picture instead of an endless loading bar.
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {inScreenshot, openGame} from './browser_kit.mjs';

export const SHAPES = [
    {name: 'phone 390x844', width: 390, height: 844, ratio: 3, touch: true},
    {name: 'phone 360x640', width: 360, height: 640, ratio: 2, touch: true},
    {name: 'phone sideways 844x390', width: 844, height: 390, ratio: 3, touch: true},
    {name: 'tablet 820x1180', width: 820, height: 1180, ratio: 2, touch: true},
    {name: 'window 1440x900', width: 1440, height: 900, ratio: 1, touch: false},
];

// The share of a screenshot's pixels in flat bands at its edges, as the bars around a
// letterboxed picture are: runs of whole rows (from the top or the bottom edge) or whole columns
// (from the left or the right) that are all one colour, 8 pixels deep or more.
async function flatBandShare(page, png) {
    return inScreenshot(page, png, (px, w, h) => {
        const same = (i, j) => Math.abs(px[i] - px[j]) <= 2 &&
            Math.abs(px[i + 1] - px[j + 1]) <= 2 && Math.abs(px[i + 2] - px[j + 2]) <= 2;
        // How many lines from an edge inwards are all of the first line's first pixel's colour.
        const depth = (lines, length, index) => {
            const colour = index(0, 0);
            let n = 0;
            for (; n < lines; n++) {
                let b = 0;
                while (b < length && same(colour, index(n, b))) b++;
                if (b < length) break;
            }
            return n >= 8 ? n : 0;
        };
        const top = depth(h, w, (y, x) => (y * w + x) * 4);
        const bottom = depth(h, w, (y, x) => ((h - 1 - y) * w + x) * 4);
        const left = depth(w, h, (x, y) => (y * w + x) * 4);
        const right = depth(w, h, (x, y) => (y * w + w - 1 - x) * 4);
        const rows = Math.min(h, top + bottom), columns = Math.min(w, left + right);
        return (rows * w + columns * h - rows * columns) / (w * h);
    });
}

const shotName = (screen, what) => `web-${screen.name.replace(/[ x]+/g, '-')}-${what}.png`;

// Every shape: the title and the chooser, measured for flat bands.
export async function noFlatBands(t, browser, url, shots) {
    const shares = {};
    for (const screen of SHAPES) {
        const game = await openGame(browser, url, screen);
        await game.goto();
        t.check(
            await game.waitFor('belvia: first frame', 30000), `${screen.name}: the title draws`);
        await game.page.waitForTimeout(2500);
        const title = await game.shot();
        const share = await flatBandShare(game.page, title);
        shares[screen.name] = Math.round(share * 1000) / 10;
        t.check(
            share < 0.01,
            `${screen.name}: no flat band around the game (${shares[screen.name]} %)`);
        if (shots) writeFileSync(join(shots, shotName(screen, 'title')), title);
        t.check(
            game.errors.length === 0, `${screen.name}: no page errors ${game.errors.join(' | ')}`);
        await game.context.close();
    }
    return shares;
}

const visible = (page, id) => page.evaluate((i) => {
    const e = document.getElementById(i);
    return !!e && !e.classList.contains('hidden') && getComputedStyle(e).display !== 'none';
}, id);

// Upright on the chooser, then sideways: the turning phone, nothing goes on under it; upright
// again: the chooser as it was, and a tap opens the spa.
export async function sidewaysPhone(t, browser, url, shots) {
    const screen = SHAPES[0];
    const game = await openGame(browser, url, screen);
    const {page} = game;
    await game.goto();
    await game.waitFor('belvia: first frame', 30000);
    t.check(!(await visible(page, 'turn')), 'upright: no turning phone');
    await page.waitForTimeout(1000);
    await game.tap(180, 250);
    await game.waitFor('belvia: scene chooser', 5000);
    await page.waitForTimeout(1200);
    const scenes = game.count('belvia: scene');

    await page.setViewportSize({width: 844, height: 390});
    t.check(
        await game.waitFor('belvia: turn the phone upright', 3000),
        'sideways: the game asks to be turned');
    t.check(await visible(page, 'turn'), 'sideways: the turning phone shows');
    await page.waitForTimeout(600);
    if (shots) writeFileSync(join(shots, 'web-phone-sideways-turn.png'), await game.shot());
    await page.touchscreen.tap(422, 195);  // on the picture: the game under it takes nothing
    await page.waitForTimeout(1500);
    t.check(game.count('belvia: scene') === scenes, 'sideways: nothing happens under the picture');

    await page.setViewportSize({width: screen.width, height: screen.height});
    t.check(await game.waitFor('belvia: upright again', 3000), 'upright again: the picture goes');
    t.check(!(await visible(page, 'turn')), 'upright again: no turning phone');
    await page.waitForTimeout(500);
    await game.tap(294, 700);
    t.check(
        await game.waitFor('belvia: scene spa', 8000),
        'upright again: the chooser goes on, frame 1 opens the spa');
    t.check(game.errors.length === 0, `sideways: no page errors ${game.errors.join(' | ')}`);
    await game.context.close();
}

// A browser that cannot make a WebGL context.
export async function withoutWebGL(t, browser, url, shots) {
    const screen = SHAPES[0];
    const game = await openGame(browser, url, screen);
    await game.context.addInitScript(() => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
            return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
    });
    await game.goto();
    t.check(await game.waitFor('belvia: no WebGL', 30000), 'no WebGL: the game says so');
    await game.page.waitForTimeout(300);
    t.check(
        await visible(game.page, 'nogl') && !(await visible(game.page, 'loading')),
        'no WebGL: the sad browser shows, not the loading bar');
    if (shots) writeFileSync(join(shots, 'web-no-webgl.png'), await game.shot());
    await game.context.close();
}
