// A server and a network that fail, as a family's would: a pack answered with 500 a few times, a
// connection dropped half-way through a pack, the network gone while the child waits for a
// screen. Each ends with the screen entered and its pictures drawn; the figures are how long each
// took to recover (ms, the test's clock).
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {openGame} from './browser_kit.mjs';

export const PLAY = [180, 250];
export const FRAMES = {
    spa: [294, 700],
    makeup: [512, 480],
    dressup: [280, 265]
};

// A game on the phone, on the title with the chooser's pack in (its opening still playing: the
// scenarios tap on before the later packs' turns).
export async function onTitle(browser, url, screen, settings = {}) {
    const game = await openGame(browser, url, screen, {settings});
    await game.goto();
    if (!await game.waitFor('belvia: first frame', 30000)) throw new Error('no first frame');
    await game.waitFor('belvia: pack chooser ready', 10000);
    return game;
}

// From the title to the chooser and a tap on an activity's frame; false if the chooser did not
// come.
export async function tapInto(game, activity) {
    const before = game.lines.length;
    await game.tap(...PLAY);
    if (!await game.waitFor('belvia: scene chooser', 5000, before)) return false;
    await game.settle('chooser');
    await game.tap(...FRAMES[activity]);
    return true;
}

// From the title into an activity; true once the scene began within `ms`.
export async function enter(game, activity, ms = 10000) {
    const before = game.lines.length;
    return await tapInto(game, activity) && game.waitFor(`belvia: scene ${activity}`, ms, before);
}

// The back key, and the title in again; true when the back key led there.
export async function backToTitle(game) {
    const before = game.lines.length;
    await game.backKey();
    const ok = await game.waitFor('belvia: scene title', 5000, before);
    await game.settle('title');
    return ok;
}

export function drewEverything(t, game, what) {
    const missing =
        game.lines.filter((l) => /missing picture|not drawn|sound .* is missing/.test(l));
    t.check(missing.length === 0, `${what}: every picture drawn ${missing.join(' | ')}`);
    t.check(game.errors.length === 0, `${what}: no page errors ${game.errors.join(' | ')}`);
}

// The spa's pack answers 500 three times: the bar turns into the cloud, the back key still leads
// home, and the download goes on by itself after its pauses.
async function serverFails(t, browser, url, screen, server, shots) {
    server.fail(/^\/packs\/spa\./, 'status', 3);
    const game = await onTitle(browser, url, screen);
    const tapped = Date.now();
    await tapInto(game, 'spa');
    t.check(
        await game.waitFor('The spa download cannot go on for now.', 8000),
        'a pack the server fails on shows the cloud in the bar\'s place');
    if (shots) writeFileSync(join(shots, 'web-cannot-download.png'), await game.shot());
    t.check(await backToTitle(game), 'the back key works while the download cannot go on');
    t.check(await enter(game, 'spa', 20000), 'the spa opens once the server answers again');
    drewEverything(t, game, 'after the server\'s 500s');
    await game.context.close();
    return Date.now() - tapped;
}

// The dress-up room's pack breaks off half-way: it is fetched again, and the room opens.
async function connectionDrops(t, browser, url, screen, server) {
    const earlier = server.faulted.length;
    server.fail(/^\/packs\/dressup\./, 'drop', 1);
    const game = await onTitle(browser, url, screen);
    t.check(
        await game.waitFor('belvia: pack dressup ready', 15000), 'a pack cut off half-way comes');
    const dropped = server.faulted.slice(earlier).find((f) => /dressup/.test(f.path));
    const ready = Date.now();
    t.check(await enter(game, 'dressup'), 'the dress-up room opens after its pack broke off');
    drewEverything(t, game, 'after a dropped connection');
    await game.context.close();
    return dropped ? ready - dropped.at : null;
}

// The network goes while the makeup table's pack is wanted: the cloud shows, and the download
// goes on by itself, at once, when the network comes back.
async function networkGoes(t, browser, url, screen, server) {
    server.fail(/^\/packs\/makeup\./, 'status', Infinity);
    const game = await onTitle(browser, url, screen);
    await game.context.setOffline(true);
    server.offline = true;
    const before = game.lines.length;
    await tapInto(game, 'makeup');
    t.check(
        await game.waitFor('The makeup download cannot go on for now.', 8000),
        'with no network the cloud shows');
    await game.page.waitForTimeout(1500);  // the child waits a while with the network gone
    server.heal();
    server.offline = false;
    const back = Date.now();
    await game.context.setOffline(false);
    t.check(
        await game.waitFor('belvia: scene makeup', 10000, before),
        'the makeup table opens once the network is back, with no tap');
    const recovered = Date.now() - back;
    drewEverything(t, game, 'after the network came back');
    await game.context.close();
    return recovered;
}

// The title's own pack fails twice on a first visit: the loading screen shows the cloud in its
// bar's place, and the title comes by itself.
async function titleFails(t, browser, url, screen, server, shots) {
    server.fail(/^\/packs\/title\./, 'status', 2);
    const game = await openGame(browser, url, screen);
    const start = Date.now();
    await game.goto();
    const cloud =
        await game.page.waitForSelector('#loading .no-network', {state: 'visible', timeout: 5000})
            .then(() => true, () => false);
    t.check(cloud, 'the loading screen shows the cloud while the title\'s pack cannot be had');
    if (shots && cloud)
        writeFileSync(join(shots, 'web-loading-cannot-download.png'), await game.shot());
    t.check(await game.waitFor('belvia: first frame', 15000), 'the title comes once its pack does');
    const recovered = Date.now() - start;
    drewEverything(t, game, 'after the title\'s pack failed');
    await game.context.close();
    return recovered;
}

export async function failingServer(t, browser, url, screen, server, shots) {
    try {
        return {
            titleFails: await titleFails(t, browser, url, screen, server, shots),
            serverFails: await serverFails(t, browser, url, screen, server, shots),
            connectionDrops: await connectionDrops(t, browser, url, screen, server),
            networkBack: await networkGoes(t, browser, url, screen, server),
        };
    } finally {
        server.heal();
        server.offline = false;
    }
}
