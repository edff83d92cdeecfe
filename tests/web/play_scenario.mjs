// Plays the game on each emulated screen: the picture keeps its proportions (the play button is
// round), taps land where the player aims, the settings panel shares through the grown-ups' gate,
// the back keys lead back to the title and end the game on a quiet screen, and "again" plays on.
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {greenBlob, openGame} from './browser_kit.mjs';
import {gateIsOpen, passGate} from './gate_scenario.mjs';

const SETTINGS_TOGGLE = [55, 869];  // the panel's toggle (90 wide, top edge at 914)
const PANEL_STEP = 95;              // the open panel's buttons are 95 apart

async function audioState(page) {
    return page.evaluate(() => ({
                             music: !!(BelviaAudio.music && BelviaAudio.music.source),
                             effects: Object.keys(BelviaAudio.effects).length,
                         }));
}

async function roundPlayButton(t, game) {
    t.check(await game.settle('title'), `${game.screen.name}: the title's opening comes to rest`);
    const title = await game.shot();
    const blob = await greenBlob(game.page, title);
    const ratio = blob ? blob.width / blob.height : 0;
    t.check(
        blob && Math.abs(ratio - 1) < 0.04,
        `${game.screen.name}: the play button is round (${
            blob ? blob.width + ' x ' + blob.height : 'not found'})`);
    return title;
}

// Title, chooser, spa on one screen: the shape and the aim.
export async function playOn(t, browser, url, screen, shots) {
    const game = await openGame(browser, url, screen);
    await game.goto();
    t.check(await game.waitFor('belvia: first frame', 30000), `${screen.name}: the title draws`);
    const title = await roundPlayButton(t, game);
    await game.tap(180, 250);
    t.check(await game.settle('chooser'), `${screen.name}: play leads to the chooser`);
    await game.tap(294, 700);
    t.check(await game.settle('spa'), `${screen.name}: frame 1 opens the spa`);
    if (shots) {
        writeFileSync(join(shots, `web-${screen.name.replace(/ /g, '-')}-title.png`), title);
        writeFileSync(
            join(shots, `web-${screen.name.replace(/ /g, '-')}-spa.png`), await game.shot());
    }
    t.check(game.errors.length === 0, `${screen.name}: no page errors ${game.errors.join(' | ')}`);
    await game.context.close();
}

// The whole round on the phone: panel, share behind the gate, back keys, the end and again.
export async function fullRound(t, browser, url, screen, shots) {
    const game = await openGame(browser, url, screen);
    const {page} = game;
    await game.goto();
    t.check(await game.waitFor('belvia: first frame', 30000), 'the title draws its first frame');
    await game.settle('title');
    await game.tap(180, 250);
    await game.settle('chooser');
    await game.tap(294, 700);
    t.check(await game.settle('spa'), 'frame 1 opens the spa');

    const [tx, ty] = SETTINGS_TOGGLE;
    await game.tap(tx, ty);
    t.check(await game.settle('spa'), 'the settings panel opens');
    const panel = await game.shot();

    await game.tap(tx + 2 * PANEL_STEP, ty);  // more apps: no address is set, so it is dimmed
    await game.settle('spa');
    t.check(
        !gateIsOpen(game) && game.seen('more apps asked, no page set') &&
            game.context.pages().length === 1,
        'without an address the dimmed "more apps" asks no gate and opens nothing');

    const download = page.waitForEvent('download', {timeout: 8000}).catch(() => null);
    await game.tap(tx + 3 * PANEL_STEP, ty);  // share
    await game.settle('spa');
    t.check(gateIsOpen(game), 'share asks the grown-ups first');
    t.check(!game.seen('belvia host: shared'), 'nothing leaves the game before the gate is passed');
    await passGate(game);
    const file = await download;
    t.check(
        file !== null && /\.png$/.test(file.suggestedFilename()),
        'past the gate the screenshot downloads (no Web Share here)');

    await game.backKey();  // Escape: to the chooser
    t.check(await game.settle('chooser'), 'Escape is the back key');
    await game.historyBack();  // history back is the back key too: to the title
    t.check(await game.settle('title'), 'history back is the back key');
    await game.backKey();  // the back key on the title ends the game
    const ended = await page.waitForSelector('#ended:not(.hidden)', {timeout: 5000})
                      .then(() => true, () => false);
    t.check(ended, 'history back and the title back key end the game with the calm end screen');
    const quiet = await audioState(page);
    t.check(!quiet.music && quiet.effects === 0, 'the end screen is quiet: no music, no effects');
    if (shots) writeFileSync(join(shots, 'web-ended.png'), await game.shot());

    await page.tap('#again');
    t.check(
        await page
            .waitForFunction(
                () => !!(BelviaAudio.music && BelviaAudio.music.source), null, {timeout: 5000})
            .then(() => true, () => false),
        '"again" brings the music back');
    await game.settle('title');
    await game.tap(180, 250);
    t.check(await game.settle('chooser'), '"again" plays on: the title leads to the chooser');
    t.check(
        game.warnings.length === 0,
        `the game's log stays below the console's warnings ${game.warnings.join(' | ')}`);
    if (shots) writeFileSync(join(shots, 'web-panel.png'), panel);
    t.check(game.errors.length === 0, `no page errors ${game.errors.join(' | ')}`);
    await game.context.close();
}
