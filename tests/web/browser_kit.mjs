// What every browser scenario uses: headless Chromium, a game page with its console, design-unit
// taps, drags and holds through the letterbox rule, the wait for the game to come to rest after
// them, screenshots and a check list.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';

export const DESIGN = {
    width: 768,
    height: 1024
};

// The emulated screens, in CSS pixels.
export const PHONE = {
    name: 'phone',
    width: 390,
    height: 844,
    ratio: 3,
    touch: true
};
// A phone held sideways waits under the turning phone (screen_scenario.mjs); a tablet held
// sideways plays, letterboxed.
export const TABLET_LANDSCAPE = {
    name: 'tablet landscape',
    width: 1180,
    height: 820,
    ratio: 2,
    touch: true
};
export const TABLET = {
    name: 'tablet',
    width: 768,
    height: 1024,
    ratio: 2,
    touch: true
};
export const DESKTOP = {
    name: 'desktop',
    width: 1280,
    height: 800,
    ratio: 1,
    touch: false
};

function findChromium() {
    if (process.env.BELVIA_CHROMIUM) return process.env.BELVIA_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
        try {
            return execFileSync('which', [name]).toString().trim();
        } catch { /* next */
        }
    }
    throw new Error('no chromium on PATH (set BELVIA_CHROMIUM)');
}

// Where a design point lands on the screen: the 3:4 design fitted whole and centred.
export function designToCss(screen, x, y) {
    const scale = Math.min(screen.width / DESIGN.width, screen.height / DESIGN.height);
    const left = (screen.width - DESIGN.width * scale) / 2;
    const top = (screen.height - DESIGN.height * scale) / 2;
    return {x: left + x * scale, y: top + (DESIGN.height - y) * scale};
}

export class Checks {
    constructor() {
        this.failures = 0;
    }
    check(ok, what) {
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
        if (!ok) this.failures++;
        return ok;
    }
}

export async function launchBrowser() {
    const profile = mkdtempSync(join(tmpdir(), 'belvia-chromium-'));
    const browser = await chromium.launch({
        executablePath: findChromium(),
        headless: true,
        args: [
            '--enable-unsafe-swiftshader', '--disable-gpu', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-quic', '--autoplay-policy=no-user-gesture-required'
        ],
    });
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(profile, {recursive: true, force: true});
        }
    };
}

// A fresh browser context (no cache, no offline copy) showing `screen`, with the game's console.
export async function openGame(browser, url, screen, {settings = null, ratio = screen.ratio} = {}) {
    const context = await browser.newContext({
        viewport: {width: screen.width, height: screen.height},
        deviceScaleFactor: ratio,
        hasTouch: screen.touch,
        isMobile: screen.touch,
        acceptDownloads: true,
    });
    if (settings) {
        await context.addInitScript((s) => {
            window.BELVIA_SETTINGS = s;
        }, settings);
    }
    const page = await context.newPage();
    const lines = [];
    const errors = [];
    const warnings = [];  // the console's warnings and errors: the game logs its lines below them
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'warning' || m.type() === 'error') warnings.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    const cdp = await context.newCDPSession(page);
    // A page that loads again (a reload, a new version taking over) starts counting afresh.
    page.on('load', () => {
        game.sent = 0;
    });

    const game = {
        context,
        page,
        cdp,
        screen,
        lines,
        errors,
        warnings,
        sent: 0,  // inputs given to the game since the page loaded (touch ends and key releases)
        seen: (text) => lines.some((l) => l.includes(text)),
        count: (text) => lines.filter((l) => l.includes(text)).length,
        // Waits until the game has taken every input given it and come to rest (no slide, nothing
        // running that will end, nothing pending: a download wait and a screenshot included), on
        // `screen` (a screen id: title, chooser, spa, makeup, dressup) when one is named. True
        // when it did within `ms`.
        settle: (screen = null, ms = 15000) => settle(game, screen, ms),
        // Waits for a console line containing `text` after the first `after` lines.
        async waitFor(text, ms, after = 0) {
            const end = Date.now() + ms;
            while (Date.now() < end) {
                if (lines.slice(after).some((l) => l.includes(text))) return true;
                await page.waitForTimeout(25);
            }
            return false;
        },
        async goto(path = '') {
            game.sent = 0;
            await page.goto(url + path);
        },
        toCss: (x, y) => designToCss(screen, x, y),
        async reload() {
            game.sent = 0;
            await page.reload();
        },
        async tap(x, y) {
            const p = designToCss(screen, x, y);
            game.sent++;
            if (screen.touch) {
                await page.touchscreen.tap(p.x, p.y);
            } else {
                await page.mouse.click(p.x, p.y);
            }
        },
        // A finger (or the mouse) down at the first point, through the others, up at the last;
        // `stepMs` between moves.
        async drag(points, stepMs = 16) {
            const css = points.map(([x, y]) => designToCss(screen, x, y));
            game.sent++;
            await pointer(game, 'down', css[0]);
            for (const p of css.slice(1)) {
                await pointer(game, 'move', p);
                if (stepMs) await page.waitForTimeout(stepMs);
            }
            await pointer(game, 'up', css[css.length - 1]);
        },
        // Presses at a CSS point for `ms` without moving, then lets go.
        async holdCss(p, ms) {
            game.sent++;
            await pointer(game, 'down', p);
            await page.waitForTimeout(ms);
            await pointer(game, 'up', p);
        },
        // The back key: Escape, or the browser's history back (the page turns it into the key).
        async backKey() {
            game.sent++;
            await page.keyboard.press('Escape');
        },
        async historyBack() {
            game.sent++;
            await page.goBack();
        },
        shot: () => page.screenshot(),
    };
    return game;
}

async function pointer(game, phase, p) {
    if (game.screen.touch) {
        const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[phase];
        await game.cdp.send('Input.dispatchTouchEvent', {
            type,
            touchPoints: phase === 'up' ? [] : [{x: p.x, y: p.y}],
        });
    } else if (phase === 'down') {
        await game.page.mouse.move(p.x, p.y);
        await game.page.mouse.down();
    } else if (phase === 'move') {
        await game.page.mouse.move(p.x, p.y);
    } else {
        await game.page.mouse.up();
    }
}

// Waits until the page's offline copy (its service worker) is active.
// The game of `game.page` has taken the `game.sent` inputs given it and is at rest (no slide,
// nothing running that will end, nothing pending: a download wait and a screenshot included), on
// `screen` (a screen id: title, chooser, spa, makeup, dressup) when one is named; polled until
// then, at most `ms`. For either engine's page (anything with `evaluate`).
export async function settle(game, screen, ms) {
    for (const end = Date.now() + ms; Date.now() < end;
         await new Promise((done) => setTimeout(done, 25))) {
        const atRest = await game.page
                           .evaluate(
                               ([inputs, id]) => {
                                   const m = window.Module;
                                   const rest = m && m._belvia_web_rest ? m._belvia_web_rest() : -1;
                                   return rest >= inputs && (id === null || m.belviaScreen === id);
                               },
                               [game.sent, screen])
                           .catch(() => false);  // the page is loading again
        if (atRest) return true;
    }
    return false;
}

export function offlineCopyActive(page) {
    return page.evaluate(
        () => navigator.serviceWorker.ready.then(
            (r) => new Promise((done) => {
                const w = r.active;
                if (w.state === 'activated')
                    done();
                else
                    w.addEventListener('statechange', () => w.state === 'activated' && done());
            })));
}

// Frames the page shows per second over `ms`, while `during` runs (if given).
export async function framesPerSecond(page, ms, during = null) {
    const counting = page.evaluate(
        (span) => new Promise((done) => {
            const times = [];
            const step = (t) => {
                times.push(t);
                if (t - times[0] < span)
                    requestAnimationFrame(step);
                else
                    done((times.length - 1) * 1000 / (t - times[0]));
            };
            requestAnimationFrame(step);
        }),
        ms);
    if (during) await during();
    return counting;
}

// The bounding box of the play button's green in a screenshot, measured in the page: the union of
// the large green patches (its arrow may cut the green in parts; the emblem's small gem is left
// out).
export async function greenBlob(page, png) {
    return inScreenshot(page, png, (px, w, h) => {
        // the button's saturated green, outline to gloss; the rainbow's green band is paler
        const green = new Uint8Array(w * h);
        for (let i = 0; i < w * h; i++) {
            const r = px[i * 4], g = px[i * 4 + 1], b = px[i * 4 + 2];
            green[i] = g > 130 && g - r > 60 && g - b > 50 ? 1 : 0;
        }
        const patches = [];
        const stack = [];
        for (let start = 0; start < w * h; start++) {
            if (green[start] !== 1) continue;
            let n = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
            green[start] = 2;
            stack.push(start);
            while (stack.length) {
                const i = stack.pop();
                const x = i % w, y = (i - x) / w;
                n++;
                x0 = Math.min(x0, x);
                x1 = Math.max(x1, x);
                y0 = Math.min(y0, y);
                y1 = Math.max(y1, y);
                for (const j of [x > 0 ? i - 1 : -1, x < w - 1 ? i + 1 : -1, i - w, i + w]) {
                    if (j >= 0 && j < w * h && green[j] === 1) {
                        green[j] = 2;
                        stack.push(j);
                    }
                }
            }
            patches.push({n, x0, y0, x1, y1});
        }
        const largest = Math.max(0, ...patches.map((p) => p.n));
        const big = patches.filter((p) => p.n >= largest / 10);
        if (!big.length) return null;
        const x0 = Math.min(...big.map((p) => p.x0)), x1 = Math.max(...big.map((p) => p.x1));
        const y0 = Math.min(...big.map((p) => p.y0)), y1 = Math.max(...big.map((p) => p.y1));
        return {width: x1 - x0 + 1, height: y1 - y0 + 1};
    });
}

// Runs `analyse(px, w, h)` in the page on a screenshot's RGBA pixels (top row first) and returns
// what it returns. `analyse` travels as its source: it may use nothing from around it.
export async function inScreenshot(page, png, analyse) {
    return page.evaluate(async ({data, source}) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + data;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const px = g.getImageData(0, 0, c.width, c.height).data;
        return (0, eval)('(' + source + ')')(px, c.width, c.height);
    }, {data: png.toString('base64'), source: analyse.toString()});
}
