// Memory after a full tour on a phone: every screen visited and used, then back on the title.
// Reports the module's heap, the page's JavaScript heap and the bytes of the live WebGL textures
// (counted by wrapping the context's texture calls); figures only, no limits.
import {openGame} from './browser_kit.mjs';

// Counts the bytes of every texture that is alive, as the WebGL calls create and delete them.
function countTextures() {
    const proto = WebGLRenderingContext.prototype;
    const live = new Map();
    const bytesPer = (ctx, format) => format === ctx.RGBA ? 4 :
        format === ctx.RGB                                ? 3 :
        format === ctx.LUMINANCE_ALPHA                    ? 2 :
                                                            1;
    const texImage2D = proto.texImage2D;
    proto.texImage2D = function(...args) {
        const texture = this.getParameter(this.TEXTURE_BINDING_2D);
        if (args.length >= 9 && args[1] === 0) {
            live.set(texture, args[3] * args[4] * bytesPer(this, args[6]));
        } else if (args.length === 6 && args[1] === 0 && args[5]) {
            live.set(texture, args[5].width * args[5].height * bytesPer(this, args[3]));
        }
        return texImage2D.apply(this, args);
    };
    const deleteTexture = proto.deleteTexture;
    proto.deleteTexture = function(texture) {
        live.delete(texture);
        return deleteTexture.call(this, texture);
    };
    window.belviaTextureBytes = () => [...live.values()].reduce((a, b) => a + b, 0);
    window.belviaTextureCount = () => live.size;
}

const STEPS = [
    // [x, y] in design units, each played once the game has come to rest after the one before
    [180, 250],                                    // title: play
    [294, 700],                                    // the spa
    ['drag'],                                      // the soap over the face
    ['back'],                                      // to the chooser
    [512, 480],                                    // the makeup table
    [164, 80], [703, 553], [298, 80], [703, 663],  // hair 3, lenses 2
    ['back'], [280, 265],                          // the dress-up room
    [70, 343], [703, 487], [70, 125], [703, 267],  // dress 2, shoes 5
    ['back'], [60, 60],                            // the chooser's home button: the title
];

export async function tourMemory(t, browser, url, screen) {
    const game = await openGame(browser, url, screen);
    const {page} = game;
    await page.addInitScript(countTextures);
    await game.goto();
    await game.waitFor('belvia: every pack ready', 30000);
    let rested = await game.settle('title');
    for (const step of STEPS) {
        if (step[0] === 'drag') {
            const rub = Array.from({length: 60}, (_, i) => [360 + 60 * Math.sin(i / 4), 520]);
            await game.drag([[170, 70], ...rub], 16);
        } else if (step[0] === 'back') {
            await game.backKey();
        } else {
            await game.tap(step[0], step[1]);
        }
        rested = (await game.settle()) && rested;
    }
    const memory = await page.evaluate(
        () => ({
            wasmHeap: HEAP8.length,
            jsHeapUsed: performance.memory ? performance.memory.usedJSHeapSize : null,
            textureBytes: window.belviaTextureBytes(),
            textures: window.belviaTextureCount(),
        }));
    t.check(
        rested && game.seen('belvia: scene dressup') && game.count('belvia: scene title') >= 2,
        'the tour went through every screen and back to the title, each step coming to rest');
    t.check(game.errors.length === 0, `no page errors ${game.errors.join(' | ')}`);
    await game.context.close();
    return memory;
}
