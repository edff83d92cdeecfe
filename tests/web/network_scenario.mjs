// Mobile data: the title's first frame and the way to each activity on a slow link (1.6 Mbit/s,
// 150 ms round trips), then a reload with no network at all, served by the offline copy.
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {offlineCopyActive, openGame} from './browser_kit.mjs';

const SLOW_4G = {
    offline: false,
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 0.75e6 / 8
};

// The time (page clock, ms) a console line "... at N ms" containing `text` reported.
function reportedAt(game, text) {
    const line = game.lines.find((l) => l.includes(text) && / at \d+ ms/.test(l));
    return line ? Number(/ at (\d+) ms/.exec(line)[1]) : null;
}

async function enter(t, game, frame, screen, shot = null) {
    const before = game.lines.length;
    await game.tap(...frame);
    if (shot) {
        // The frame's pulse is over and the download's bar shows on it (if the screen waits).
        await game.waitFor(`Waiting for the ${screen} download`, 3000, before);
        writeFileSync(shot, await game.shot());
    }
    const ok = await game.settle(screen, 30000);
    t.check(ok, `on the slow link frame ${frame} leads to ${screen}`);
    return reportedAt(game, `belvia: scene ${screen}`);
}

export async function slowLinkAndOffline(t, browser, url, screen, server, shots) {
    const game = await openGame(browser, url, screen);
    const {page} = game;
    await game.cdp.send('Network.enable');
    await game.cdp.send('Network.emulateNetworkConditions', SLOW_4G);
    const requests = [];
    page.on('request', (r) => requests.push(r.url().slice(url.length)));

    await game.goto();
    t.check(await game.waitFor('belvia: first frame', 30000), 'the title draws on the slow link');
    const figures = {firstFrame: reportedAt(game, 'belvia: first frame')};
    t.check(
        requests.filter((r) => /^code\/belvia\.\w+\.wasm$/.test(r)).length === 1,
        'the code is downloaded once (the early fetch is the one the game uses)');

    // A quick player: straight to the chooser, then into each activity and back.
    await game.tap(180, 250);
    t.check(await game.settle('chooser', 30000), 'on the slow link play leads to the chooser');
    figures.chooser = reportedAt(game, 'belvia: scene chooser');
    figures.spa = await enter(t, game, [294, 700], 'spa', shots && join(shots, 'web-waiting.png'));
    await game.backKey();
    await game.settle('chooser');
    figures.makeup = await enter(t, game, [512, 480], 'makeup');
    await game.backKey();
    await game.settle('chooser');
    figures.dressup = await enter(t, game, [280, 265], 'dressup');
    figures.packs = Object.fromEntries(game.lines.filter((l) => /pack \S+ ready at/.test(l))
                                           .map((l) => /pack (\S+) ready at (\d+)/.exec(l).slice(1))
                                           .map(([name, ms]) => [name, Number(ms)]));

    const missing =
        game.lines.filter((l) => /missing picture|atlas page|sound .* is missing/.test(l));
    t.check(
        missing.length === 0,
        `on the slow link no screen came up before its pictures ${missing.join(' | ')}`);

    // Offline: the network is gone (the browser's and the server's side), the game still plays.
    t.check(
        await game.waitFor('belvia: offline copy registered', 60000), 'the offline copy registers');
    await offlineCopyActive(page);
    await game.cdp.send('Network.emulateNetworkConditions', {...SLOW_4G, offline: true});
    await game.context.setOffline(true);
    server.offline = true;
    const before = game.lines.length;
    try {
        await game.reload();
        t.check(
            await game.waitFor('belvia: first frame', 20000, before),
            'with no network a reload shows the title');
        await game.settle('title');
        await game.tap(180, 250);
        await game.settle('chooser');
        await game.tap(294, 700);
        t.check(await game.settle('spa'), 'offline, the spa opens');
    } finally {
        server.offline = false;
    }
    t.check(game.errors.length === 0, `no page errors ${game.errors.join(' | ')}`);
    await game.context.close();
    return figures;
}
