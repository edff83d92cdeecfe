// Plays the web build in headless Chromium as phone, tablet and desktop users would, with real
// touch events: proportions and aim on every screen, no flat band around the game on any shape, a
// phone held sideways asked to turn upright, a browser without WebGL told so, the whole round on a
// phone (share behind the
// grown-ups' gate, back keys, the quiet end screen, again), the gate against a child's taps and
// holds, the spa's frame rate at pixel ratio 3, memory after a tour, a slow mobile link and an
// offline reload; bytes that fail their hash, new versions deployed while pages play (NEXT_SITE_DIR
// is the second build), a failing server and network; and one walk in Firefox ESR (it needs an X
// display). Fails on any page error. Prints the sizes and the measured figures.
// Usage: node web_test.mjs SITE_DIR NEXT_SITE_DIR
//   BELVIA_WEB_SHOTS=DIR  also writes screenshots there
//   BELVIA_WEB_COMPARE=1  also measures the spa at the full pixel ratio (no cap), for comparison
//   BELVIA_WEB_ONLY=screens,shapes,round,gate,speed,memory,network,trust,updates,failures,firefox
//                         runs only the parts named
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, gzipSync} from 'node:zlib';

import {Checks, DESKTOP, launchBrowser, PHONE, TABLET, TABLET_LANDSCAPE} from './browser_kit.mjs';
import {failingServer} from './failure_scenario.mjs';
import {firefoxWalk} from './firefox_scenario.mjs';
import {gateHolds} from './gate_scenario.mjs';
import {tourMemory} from './memory_scenario.mjs';
import {slowLinkAndOffline} from './network_scenario.mjs';
import {fullRound, playOn} from './play_scenario.mjs';
import {noFlatBands, sidewaysPhone, withoutWebGL} from './screen_scenario.mjs';
import {serve} from './serve.mjs';
import {spaSpeed} from './speed_scenario.mjs';
import {corruptedBytes} from './trust_scenario.mjs';
import {newVersions} from './update_scenario.mjs';

const site = process.argv[2];
const nextSite = process.argv[3];
if (!site || !nextSite) {
    console.error('usage: node web_test.mjs SITE_DIR NEXT_SITE_DIR');
    process.exit(2);
}
const shots = process.env.BELVIA_WEB_SHOTS || null;

function sizes() {
    const out = {};
    const add = (rel) => {
        const bytes = readFileSync(join(site, rel));
        out[rel] = {
            raw: bytes.length,
            gzip: gzipSync(bytes, {level: 9}).length,
            br: brotliCompressSync(bytes).length
        };
    };
    for (const f of readdirSync(site))
        if (statSync(join(site, f)).isFile()) add(f);
    for (const folder of ['code', 'packs'])
        for (const f of readdirSync(join(site, folder))) add(join(folder, f));
    return out;
}

const t = new Checks();
const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const {browser, close} = await launchBrowser();
const figures = {};
// BELVIA_WEB_ONLY=name,name runs only those parts (while working on one).
const only = (process.env.BELVIA_WEB_ONLY || '').split(',').filter(Boolean);
const wanted = (name) => only.length === 0 || only.includes(name);
try {
    if (wanted('screens')) {
        for (const screen of [PHONE, TABLET_LANDSCAPE, TABLET, DESKTOP]) {
            await playOn(t, browser, url, screen, shots);
        }
    }
    if (wanted('shapes')) {
        figures.flatBands = await noFlatBands(t, browser, url, shots);
        await sidewaysPhone(t, browser, url, shots);
        await withoutWebGL(t, browser, url, shots);
    }
    if (wanted('round')) await fullRound(t, browser, url, PHONE, shots);
    if (wanted('gate')) await gateHolds(t, browser, url, PHONE, shots);
    if (wanted('speed')) {
        figures.spa = await spaSpeed(t, browser, url, PHONE);
        if (process.env.BELVIA_WEB_COMPARE) {
            figures.spaUncapped = await spaSpeed(
                t, browser, url, PHONE, {settings: {maxPixelRatio: 3}, label: '(no cap) '});
        }
    }
    if (wanted('memory')) figures.afterTour = await tourMemory(t, browser, url, PHONE);
    if (wanted('network')) {
        figures.slowLink = await slowLinkAndOffline(t, browser, url, PHONE, server, shots);
    }
    if (wanted('trust')) figures.trustMs = await corruptedBytes(t, browser, url, PHONE, server);
    if (wanted('updates')) {
        figures.updateMs = await newVersions(t, browser, url, PHONE, server, site, nextSite);
    }
    if (wanted('failures')) {
        figures.recoveryMs = await failingServer(t, browser, url, PHONE, server, shots);
    }
    if (wanted('firefox')) figures.firefoxMs = await firefoxWalk(t, url, server, shots);
} catch (e) {
    t.check(false, `the run went through: ${e.stack || e}`);
} finally {
    await close();
    server.close();
}
console.log('sizes:', JSON.stringify(sizes()));
console.log('figures:', JSON.stringify(figures));
console.log(t.failures === 0 ? 'web test passed' : `web test FAILED (${t.failures})`);
process.exit(t.failures === 0 ? 0 : 1);
