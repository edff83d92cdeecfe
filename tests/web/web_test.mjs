// Plays the web build in headless Chromium with real touch events: title -> chooser -> spa, opens
// the settings panel and shares a screenshot; fails on any page error. Prints sizes and timings.
// Usage: node web_test.mjs SITE_DIR
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {chromium} from 'playwright-core';

import {serve} from './serve.mjs';

const site = process.argv[2];
if (!site) {
    console.error('usage: node web_test.mjs SITE_DIR');
    process.exit(2);
}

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

const VIEW = {
    width: 384,
    height: 512
};  // a small 3:4 phone screen, in CSS pixels
const toCss = (x, y) => ({x: (x / 768) * VIEW.width, y: (1 - y / 1024) * VIEW.height});

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

const sizes = {};
for (const f of readdirSync(site)) {
    if (!/\.(wasm|js|data)$/.test(f)) continue;
    const bytes = readFileSync(join(site, f));
    sizes[f] = {bytes: statSync(join(site, f)).size, gzip: gzipSync(bytes).length};
}

const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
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
let exitCode = 1;
try {
    const context = await browser.newContext({
        viewport: VIEW,
        hasTouch: true,
        isMobile: true,
        deviceScaleFactor: 2,
        acceptDownloads: true
    });
    const page = await context.newPage();
    const consoleLines = [];
    const pageErrors = [];
    page.on('console', (m) => consoleLines.push(m.text()));
    page.on('pageerror', (e) => pageErrors.push(String(e)));
    const seen = (text) => consoleLines.some((l) => l.includes(text));
    const waitFor = async (text, ms) => {
        const end = Date.now() + ms;
        while (Date.now() < end) {
            if (seen(text)) return true;
            await page.waitForTimeout(50);
        }
        return false;
    };
    const shot = async () => page.screenshot();
    const tap = async (x, y) => {
        const p = toCss(x, y);
        await page.touchscreen.tap(p.x, p.y);
    };

    const started = Date.now();
    await page.goto(url);
    check(await waitFor('belvia: first frame', 60000), 'the title screen draws its first frame');
    const firstFrameMs = Date.now() - started;

    const frameMs =
        await page.evaluate(() => new Promise((done) => {
                                      const times = [];
                                      const step = (t) => {
                                          times.push(t);
                                          if (times.length < 121)
                                              requestAnimationFrame(step);
                                          else
                                              done(times);
                                      };
                                      requestAnimationFrame(step);
                                  }).then((t) => (t[t.length - 1] - t[0]) / (t.length - 1)));

    await page.waitForTimeout(3000);  // the title's hop is over
    const title = await shot();
    await tap(180, 250);  // the play button
    check(
        await waitFor('interstitial asked', 5000),
        'play leads to the chooser (it asks for an interstitial)');
    await page.waitForTimeout(1500);
    const chooser = await shot();
    check(!title.equals(chooser), 'the chooser looks different from the title');

    await tap(294, 700);  // frame 1: the spa
    await page.waitForTimeout(2000);
    const spa = await shot();
    check(!spa.equals(chooser), 'frame 1 opens the spa');

    const w1 = 90;                         // about the toggle's width; its top edge is at y = 914
    await tap(w1 / 2 + 10, 914 - w1 / 2);  // the settings toggle
    await page.waitForTimeout(1000);
    const open = await shot();
    check(!open.equals(spa), 'the settings panel opens');

    const download = page.waitForEvent('download', {timeout: 5000}).catch(() => null);
    await tap(w1 / 2 + 10 + 3 * (w1 + 5), 914 - w1 / 2);  // share
    check(await waitFor('belvia host: shared', 5000), 'share hands the screenshot to the page');
    const file = await download;
    check(
        file !== null && /\.png$/.test(file.suggestedFilename()),
        'without Web Share the screenshot downloads');

    await page.keyboard.press('Escape');  // back key: to the chooser
    check(await waitFor('Key with keycode 6 released', 3000), 'Escape is the back key');
    await page.waitForTimeout(1200);
    await page.goBack();  // history back is the back key too: to the title
    await page.waitForTimeout(1200);
    await page.keyboard.press('Escape');  // the back key on the title ends the game
    const ended = await page.waitForSelector('#ended:not(.hidden)', {timeout: 5000})
                      .then(() => true, () => false);
    check(ended, 'history back and the title back key end the game with the calm end screen');
    if (process.env.BELVIA_WEB_SHOTS) {
        await page.screenshot({path: join(process.env.BELVIA_WEB_SHOTS, 'web-ended.png')});
        for (const [name, png] of [
                 ['web-title', title], ['web-chooser', chooser], ['web-spa', spa],
                 ['web-panel', open]]) {
            writeFileSync(join(process.env.BELVIA_WEB_SHOTS, `${name}.png`), png);
        }
    }

    check(
        pageErrors.length === 0,
        `no page errors${pageErrors.length ? ': ' + pageErrors.join(' | ') : ''}`);

    console.log('sizes:', JSON.stringify(sizes));
    console.log(
        `page load to first title frame: ${firstFrameMs} ms; frame time: ${frameMs.toFixed(1)} ms`);
    exitCode = failures === 0 ? 0 : 1;
    if (failures) console.log(consoleLines.slice(-40).join('\n'));
} finally {
    await browser.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
}
console.log(`${exitCode === 0 ? 'web test passed' : 'web test FAILED'}`);
process.exit(exitCode);
