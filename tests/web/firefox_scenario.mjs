// The game in a second browser engine: Debian's Firefox ESR, driven over WebDriver BiDi
// (puppeteer-core), in a window on the X display (xvfb-run gives one: Firefox's headless mode has
// no WebGL). One walk with the mouse: the title, the chooser, one spa step, the makeup table, the
// dress-up room, and a reload with no network, served by the offline copy.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

import {designToCss, offlineCopyActive, settle} from './browser_kit.mjs';
import {backToTitle, drewEverything, enter} from './failure_scenario.mjs';

const SCREEN = {
    name: 'firefox',
    width: 768,
    height: 1024,
    ratio: 1,
    touch: false
};
const SOAP = [170, 70];  // the spa tray's first tool

function findFirefox() {
    if (process.env.BELVIA_FIREFOX) return process.env.BELVIA_FIREFOX;
    for (const name of ['firefox-esr', 'firefox']) {
        try {
            return execFileSync('which', [name]).toString().trim();
        } catch { /* next */
        }
    }
    throw new Error('no firefox-esr on PATH (scripts/deps.sh web-test installs it)');
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// The same game object the other scenarios use, over a puppeteer page.
function gameOn(page, url) {
    const lines = [];
    const errors = [];
    page.on('console', (m) => lines.push(m.text()));
    page.on('pageerror', (e) => errors.push(String(e)));
    const at = (x, y) => designToCss(SCREEN, x, y);
    const game = {
        page: {
            keyboard: page.keyboard,
            waitForTimeout: pause,
            evaluate: (f, arg) => page.evaluate(f, arg),
            reload: () => page.reload(),
        },
        lines,
        errors,
        sent: 0,  // inputs given to the game since the page loaded
        settle: (screen = null, ms = 15000) => settle(game, screen, ms),
        async backKey() {
            game.sent++;
            await page.keyboard.press('Escape');
        },
        seen: (text) => lines.some((l) => l.includes(text)),
        async waitFor(text, ms, after = 0) {
            for (const end = Date.now() + ms; Date.now() < end; await pause(25))
                if (lines.slice(after).some((l) => l.includes(text))) return true;
            return false;
        },
        goto: () => page.goto(url),
        async tap(x, y) {
            const p = at(x, y);
            game.sent++;
            await page.mouse.click(p.x, p.y);
        },
        async drag(points, stepMs = 16) {
            const css = points.map(([x, y]) => at(x, y));
            game.sent++;
            await page.mouse.move(css[0].x, css[0].y);
            await page.mouse.down();
            for (const p of css.slice(1)) {
                await page.mouse.move(p.x, p.y);
                await pause(stepMs);
            }
            await page.mouse.up();
        },
        shot: () => page.screenshot(),
    };
    page.on('load', () => {
        game.sent = 0;
    });
    return game;
}

// Notes which sounds start, by file: the spa plays its change sound when a step is done.
function listenToSounds() {
    window.belviaPlayed = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(...args) {
        for (const [file, buffer] of Object.entries(BelviaAudio.buffers))
            if (buffer === this.buffer) window.belviaPlayed.push(file);
        return start.apply(this, args);
    };
}

// How often the change sound has started: once per spa step and per wardrobe choice.
const changes = (page) =>
    page.evaluate(() => window.belviaPlayed.filter((f) => f === 'Change_Sound.mp3').length);

// A wardrobe category, then one of its items.
async function choose(game, category, item) {
    await game.tap(...category);
    await game.settle();
    await game.tap(...item);
    await game.settle();
}

// From an activity back to the title: the back key twice.
async function home(game) {
    await game.backKey();
    await game.settle('chooser');
    return backToTitle(game);
}

export async function firefoxWalk(t, url, server, shots) {
    if (!process.env.DISPLAY) {
        t.check(
            false, 'Firefox needs a display: run the test under xvfb-run (scripts/web.sh test)');
        return null;
    }
    const launched = Date.now();
    const profile = mkdtempSync(join(tmpdir(), 'belvia-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: findFirefox(),
        headless: false,
        userDataDir: profile,
        args: [`--width=${SCREEN.width}`, `--height=${SCREEN.height}`],
        // The effects play without a first tap, as the other engine's test has them.
        extraPrefsFirefox: {'media.autoplay.default': 0},
    });
    const figures = {};
    try {
        const page = await browser.newPage();
        await page.setViewport({width: SCREEN.width, height: SCREEN.height});
        const game = gameOn(page, url);
        figures.launch = Date.now() - launched;
        await game.goto();
        t.check(await game.waitFor('belvia: first frame', 30000), 'Firefox: the title draws');
        figures.firstFrame = Date.now() - launched;
        await game.waitFor('belvia: every pack ready', 30000);
        await game.settle('title');
        if (shots) writeFileSync(join(shots, 'web-firefox-title.png'), await game.shot());
        await page.evaluate(listenToSounds);

        t.check(await enter(game, 'spa'), 'Firefox: the chooser leads to the spa');
        await game.settle('spa');
        const rub = Array.from({length: 60}, (_, i) => [360 + 60 * Math.sin(i / 4), 520]);
        await game.drag([SOAP, ...rub], 16);
        await game.settle('spa');
        t.check(await changes(page) === 1, 'Firefox: the soap over the face is a spa step');
        if (shots) writeFileSync(join(shots, 'web-firefox-spa.png'), await game.shot());
        t.check(await home(game), 'Firefox: the back key leads home');
        t.check(await enter(game, 'makeup'), 'Firefox: the makeup table opens');
        await game.settle('makeup');
        await choose(game, [164, 80], [703, 553]);  // the third hair
        t.check(await changes(page) === 2, 'Firefox: a choice at the makeup table');
        if (shots) writeFileSync(join(shots, 'web-firefox-makeup.png'), await game.shot());
        await home(game);
        t.check(await enter(game, 'dressup'), 'Firefox: the dress-up room opens');
        await game.settle('dressup');
        await choose(game, [70, 343], [703, 487]);  // the second dress
        t.check(await changes(page) === 3, 'Firefox: a choice in the dress-up room');
        if (shots) writeFileSync(join(shots, 'web-firefox-dressup.png'), await game.shot());

        t.check(await game.waitFor('belvia: offline copy registered', 20000), 'Firefox: the copy');
        await offlineCopyActive(game.page);
        server.offline = true;
        const before = game.lines.length;
        await page.reload();
        t.check(
            await game.waitFor('belvia: first frame', 20000, before),
            'Firefox: with no network a reload shows the title');
        await game.settle('title');
        t.check(await enter(game, 'spa', 8000), 'Firefox: offline, the spa opens');
        drewEverything(t, game, 'Firefox');
    } finally {
        server.offline = false;
        await browser.close();
        rmSync(profile, {recursive: true, force: true});
    }
    figures.walk = Date.now() - launched;
    return figures;
}
