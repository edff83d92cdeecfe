// The spa at phone pixel density: frames per second with a tool held and dragged, against the
// title's in the same run (the machine's speed cancels out). Below half the title's rate the
// game's clock would visibly slow and taps be lost in slides.
import {framesPerSecond, openGame} from './browser_kit.mjs';

const SOAP = [170, 70];  // the tray's first tool

// Back and forth across the girl's robe, below the face, so the soap never finishes its step.
function path(n) {
    return Array.from({length: n}, (_, i) => {
        const phase = (i % 60) / 60;
        return [150 + 470 * (phase < 0.5 ? 2 * phase : 2 - 2 * phase), 200 + 20 * Math.sin(i / 5)];
    });
}

export async function spaSpeed(t, browser, url, screen, {settings = null, label = ''} = {}) {
    const game = await openGame(browser, url, screen, {settings});
    const {page} = game;
    await game.goto();
    await game.waitFor('belvia: first frame', 30000);
    await game.settle('title');
    const title = await framesPerSecond(page, 2000);
    await game.tap(180, 250);
    await game.settle('chooser');
    await game.tap(294, 700);
    await game.settle('spa');
    const buffer = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return [c.width, c.height];
    });
    const spa = await framesPerSecond(page, 2500, () => game.drag([SOAP, ...path(150)], 16));
    const held = !game.seen('missing picture');
    t.check(held, `${label}the spa drew every picture during the drag`);
    t.check(
        spa >= title / 2,
        `${label}the spa with a tool dragged at pixel ratio ${
            screen.ratio} keeps at least half the title's frame rate (${spa.toFixed(1)} vs ${
            title.toFixed(1)} fps, drawing buffer ${buffer[0]} x ${buffer[1]})`);
    await game.context.close();
    return {title, spa, buffer};
}
