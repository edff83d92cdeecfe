// New versions of the site reaching open pages: a version deployed while a page is still
// downloading (its packs now answer 404) and one deployed while a child plays with the offline
// copy in place. Neither page moves while the child is in the game; each moves to the new version
// once back on the title, and a reload always gives the version the server has. The figures are
// the times (ms, the test's clock) from the deploy.
import {offlineCopyActive, openGame} from './browser_kit.mjs';
import {backToTitle, drewEverything, enter, onTitle, tapInto} from './failure_scenario.mjs';

const version = (page) => page.evaluate(() => BELVIA_SITE.version);

// True when the page did not start over (toward a new version) within `ms`.
async function stays(game, ms) {
    const before = game.lines.length;
    return !await game.waitFor('moving to the new version', ms, before);
}

// The page has the title's and the chooser's packs when the new version replaces the old one; the
// spa's pack it waits for is gone.
async function deployMidDownload(t, browser, url, screen, server, nextSite) {
    server.fail(/^\/packs\/(?!title|chooser)/, 'status', Infinity);
    const game = await onTitle(browser, url, screen);
    const {page} = game;
    const old = await version(page);
    await tapInto(game, 'spa');
    await game.waitFor('The spa download cannot go on for now.', 8000);
    await server.switchTo(nextSite);
    server.heal();
    const deployed = Date.now();
    t.check(
        await game.waitFor(`version ${old} is gone from the server`, 15000),
        'a page whose packs are gone finds the new version instead of asking again and again');
    t.check(await stays(game, 1500), 'it does not move while the child is on the chooser');
    const before = game.lines.length;
    await backToTitle(game);
    t.check(
        await game.waitFor('belvia: first frame', 15000, before),
        'back on the title it moves to the new version');
    const moved = Date.now() - deployed;
    t.check((await version(page)) !== old, 'the page runs the new version');
    t.check(await enter(game, 'spa'), 'the new version\'s spa opens');
    t.check(
        game.lines.slice(before).some((l) => /pack next-spa ready/.test(l)),
        'with the new version\'s packs');
    drewEverything(t, game, 'after a deploy mid-download');
    await game.context.close();
    return moved;
}

// A child plays with the offline copy in place when the new version is deployed: it installs in
// the background and takes over on the title; the old copy goes; a reload gives the server's.
async function updateWhilePlaying(t, browser, url, screen, server, site, nextSite) {
    const figures = {};
    await server.switchTo(site);
    const game = await openGame(browser, url, screen, {settings: {updateCheckSeconds: 1}});
    const {page} = game;
    await game.goto();
    await game.waitFor('belvia: offline copy registered', 30000);
    await offlineCopyActive(page);
    const old = await version(page);
    t.check(await enter(game, 'spa'), 'the spa opens');
    await server.switchTo(nextSite);
    const deployed = Date.now();
    t.check(
        await game.waitFor('takes over at the next safe moment', 20000),
        'the new version installs in the background while the child plays');
    figures.installed = Date.now() - deployed;
    t.check(await stays(game, 1500), 'it does not take over in the spa');
    await game.backKey();  // to the chooser
    await game.settle('chooser');
    const before = game.lines.length;
    await backToTitle(game);
    t.check(
        await game.waitFor('belvia: first frame', 15000, before),
        'back on the title the new version takes over');
    figures.tookOver = Date.now() - deployed;
    const now = await version(page);
    t.check(now !== old, 'the page runs the new version');
    let kept = [];
    for (const end = Date.now() + 8000; Date.now() < end; await page.waitForTimeout(200)) {
        kept = await page.evaluate(() => caches.keys());
        if (kept.length === 1) break;
    }
    t.check(
        kept.length === 1 && kept[0] === 'belvia-' + now,
        `the old version's copy is removed once no page uses it (${kept.join(', ')})`);

    // The old version comes back on the server: a reload gives it at once.
    await server.switchTo(site);
    const again = game.lines.length;
    await page.reload();
    await game.waitFor('belvia: first frame', 15000, again);
    t.check((await version(page)) === old, 'a reload gives the version the server has now');
    drewEverything(t, game, 'after an update while playing');
    await game.context.close();
    return figures;
}

export async function newVersions(t, browser, url, screen, server, site, nextSite) {
    try {
        return {
            deployMidDownload: await deployMidDownload(t, browser, url, screen, server, nextSite),
            whilePlaying: await updateWhilePlaying(t, browser, url, screen, server, site, nextSite),
        };
    } finally {
        server.heal();
        await server.switchTo(site);
    }
}
