// Runs the engine's web bunnymark and its PixiJS twin side by side in headless Chromium: for each
// count, each page warms up, then runs batches of frames (each frame ended by a one-pixel read)
// for a few seconds; a page's figure is its median batch. The pages take turns, and the side that
// goes first alternates round by round. Prints milliseconds per frame and PixiJS / engine.
//   node run.mjs SITE_DIR [--rounds N] [--sizes 2,32] [--counts 1000,5000,...] [--seconds S]
// Sizes: 2-pixel bunnies load the draw path (CPU, vertices), 32-pixel ones the fill as well.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser} from '../../tests/web/browser_kit.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const site = args[0];
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i > 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const rounds = Number(option('--rounds', 3));
const sides = option('--sizes', '2,32').split(',').map(Number);
const counts = option('--counts', '1000,5000,10000,20000').split(',').map(Number);
const seconds = Number(option('--seconds', 2));

// Every file the pages ask for, from disk: no server.
const files = {
    '/engine.html': join(here, 'engine.html'),
    '/pixi.html': join(here, 'pixi.html'),
    '/pixi.min.js': join(here, 'node_modules/pixi.js/dist/pixi.min.js'),
    '/bunnymark_web.js': join(site, 'bunnymark_web.js'),
    '/bunnymark_web.wasm': join(site, 'bunnymark_web.wasm'),
};
const types = {
    html: 'text/html',
    js: 'text/javascript',
    wasm: 'application/wasm'
};

async function openPage(browser, who, side) {
    const context =
        await browser.newContext({viewport: {width: 768, height: 1024}, deviceScaleFactor: 1});
    await context.route('http://bunnymark.test/**', (route) => {
        const path = new URL(route.request().url()).pathname;
        if (!files[path]) return route.fulfill({status: 404, body: 'not here'});
        return route.fulfill(
            {body: readFileSync(files[path]), contentType: types[path.split('.').pop()]});
    });
    const page = await context.newPage();
    page.on('pageerror', (e) => console.error(`${who}: ${e.message}`));
    await page.goto(`http://bunnymark.test/${who}.html`);
    await page.evaluate(() => window.bench.ready);
    if (!(await page.evaluate((s) => window.bench.start(s), side))) {
        throw new Error(`${who}: no WebGL`);
    }
    return {page, close: () => context.close()};
}

async function measure(page, count) {
    return page.evaluate(({count, seconds}) => {
        window.bench.resize(count);
        window.bench.run(10);  // warm-up: buffers grown, shaders compiled
        const batches = [];
        const end = performance.now() + seconds * 1000;
        while (batches.length < 3 || (performance.now() < end && batches.length < 50)) {
            batches.push(window.bench.run(10));
        }
        batches.sort((a, b) => a - b);
        return batches[Math.floor(batches.length / 2)];
    }, {count, seconds});
}

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const {browser, close} = await launchBrowser();
const results = {};  // side -> who -> count -> [ms]
try {
    for (let round = 1; round <= rounds; ++round) {
        const order = round % 2 ? ['engine', 'pixi'] : ['pixi', 'engine'];
        for (const side of sides) {
            for (const who of order) {
                const {page, close: closePage} = await openPage(browser, who, side);
                for (const count of counts) {
                    ((results[side] ??= {})[who] ??= {})[count] ??= [];
                    results[side][who][count].push(await measure(page, count));
                }
                await closePage();
            }
        }
        console.error(`round ${round} of ${rounds} done`);
    }
} finally {
    await close();
}
const cell = (v) => `${median(v).toFixed(2).padStart(7)} [${Math.min(...v).toFixed(2)}-` +
    `${Math.max(...v).toFixed(2)}]`;
for (const side of sides) {
    console.log(
        `bunnymark in headless Chromium (WebGL on SwiftShader), ${side}-pixel bunnies, ` +
        `ms per frame, median of ${rounds} rounds [min-max]`);
    console.log('bunnies   engine                   PixiJS                   PixiJS / engine');
    for (const count of counts) {
        const e = results[side].engine[count], p = results[side].pixi[count];
        console.log(
            `${String(count).padEnd(9)} ${cell(e).padEnd(24)} ${cell(p).padEnd(24)} ` +
            `${(median(p) / median(e)).toFixed(2)}`);
    }
}
