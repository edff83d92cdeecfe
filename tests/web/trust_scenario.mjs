// Bytes that are not what the site made never reach the player: the code (its JavaScript and its
// WebAssembly) and a pack served once with some bytes changed are fetched again and never kept; the
// offline copy serves only what passes its hash and heals a copy that went bad; a reload with no
// network plays from it. The figures are how long each took to recover (ms, the test's clock).
import {offlineCopyActive, openGame} from './browser_kit.mjs';
import {drewEverything, enter} from './failure_scenario.mjs';

// Whether the offline copy of the pack `name` matches the hash the site's table gives it; with
// `spoil`, changes one of its bytes first (a disk or a browser that lost some).
function copyMatches(page, name, spoil = false) {
    return page.evaluate(async ([name, spoil]) => {
        const pack = BELVIA_SITE.packs.find((p) => p.name === name);
        const cache = await caches.open('belvia-' + BELVIA_SITE.version);
        const kept = await cache.match(pack.url);
        if (!kept) return null;
        const bytes = new Uint8Array(await kept.arrayBuffer());
        if (spoil) {
            bytes[bytes.length >> 1] ^= 0x5a;
            await cache.put(pack.url, new Response(bytes));
        }
        const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
        return 'sha256-' + btoa(String.fromCharCode(...sum)) === pack.sha256;
    }, [name, spoil]);
}

export async function corruptedBytes(t, browser, url, screen, server) {
    const figures = {};
    const earlier = server.faulted.length;
    server.fail(/^\/code\/belvia\.\w+\.js$/, 'corrupt', 1);
    server.fail(/^\/code\/belvia\.\w+\.wasm$/, 'corrupt', 1);
    server.fail(/^\/packs\/spa\./, 'corrupt', 1);
    const game = await openGame(browser, url, screen);
    const {page} = game;
    try {
        const start = Date.now();
        await game.goto();
        t.check(await game.waitFor('belvia: first frame', 30000), 'the title draws after bad code');
        figures.corruptCode = Date.now() - start;
        t.check(
            game.lines.some(
                (l) => /code\/belvia\.\w+\.js failed its check or did not arrive/.test(l)),
            'JavaScript that does not match its hash is not run but fetched again');
        t.check(
            game.seen('the code did not download (its bytes do not match its hash); fetching'),
            'WebAssembly that does not match its hash is not run but fetched again');
        t.check(await game.waitFor('belvia: pack spa ready', 15000), 'a bad pack is fetched again');
        figures.corruptPack =
            Date.now() - server.faulted.slice(earlier).find((f) => /spa/.test(f.path)).at;
        t.check(
            game.seen('pack spa did not download (its bytes do not match its hash)'),
            'a pack that does not match its hash is not installed');
        t.check(await enter(game, 'spa'), 'the spa opens with the pack fetched again');
        drewEverything(t, game, 'after bad bytes');

        t.check(await game.waitFor('belvia: offline copy registered', 30000), 'the copy registers');
        await offlineCopyActive(page);
        t.check(await copyMatches(page, 'spa'), 'the offline copy kept the good pack, not the bad');

        // A kept copy goes bad: the next launch drops it and fetches it again.
        t.check(await copyMatches(page, 'makeup', true) === false, 'a kept pack is spoilt');
        let before = game.lines.length;
        const reloaded = Date.now();
        await page.reload();
        t.check(
            await game.waitFor('belvia: pack makeup ready', 15000, before),
            'after a reload the spoilt pack comes whole');
        figures.spoiltCopy = Date.now() - reloaded;
        t.check(await copyMatches(page, 'makeup'), 'the offline copy healed itself');

        // No network: the copy alone plays the game, every picture drawn.
        await game.context.setOffline(true);
        server.offline = true;
        before = game.lines.length;
        await page.reload();
        t.check(
            await game.waitFor('belvia: first frame', 20000, before),
            'with no network a reload shows the title');
        await game.settle('title');
        t.check(await enter(game, 'makeup', 8000), 'offline, the makeup table opens');
        drewEverything(t, game, 'offline');
    } finally {
        server.offline = false;
        server.heal();
        await game.context.close();
    }
    return figures;
}
