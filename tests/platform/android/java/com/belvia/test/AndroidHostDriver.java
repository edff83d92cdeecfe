// Drives the Android host on a desktop JVM as GLSurfaceView and the activity would on a device:
// surface, frame and lifecycle-drain calls on a "GLThread" of their own, touches, keys, pause and
// resume from the main thread standing in for the UI thread. The frame is 640 x 960 pixels, so
// start-up takes its phone path. Each step throws AssertionError (with what was wrong) on a fault.
//
// Arguments: the test library (loaded as the activity loads libbelvia.so), the assets folder, a
// writable folder.
package com.belvia.test;

import com.belvia.game.AppActivity;
import com.belvia.game.BelviaAudio;
import com.belvia.game.BelviaNative;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

public final class AndroidHostDriver {
    private static final int WIDTH = 640, HEIGHT = 960;
    private static final float FRAME_SECONDS = 1f / 60f;
    private static final ExecutorService GL_THREAD =
        Executors.newSingleThreadExecutor(work -> new Thread(work, "GLThread"));

    private static String assetDir, writableDir;

    private AndroidHostDriver() {}

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            throw new IllegalArgumentException(
                "usage: AndroidHostDriver LIBRARY ASSET_DIR WRITABLE_DIR (got " + args.length
                + " arguments)");
        }
        if (!new java.io.File(args[1], "Play_button.png").isFile()) {
            throw new IllegalArgumentException(
                "the assets are not built: " + args[1] + "/Play_button.png is missing");
        }
        System.load(args[0]);
        assetDir = args[1];
        writableDir = args[2];
        try {
            loadingRunsTheEntryHookOnce();
            contextAttributesAndKeyCodes();
            nothingStartsBeforeAUsableSurface();
            startUpOnThePhoneSurface();
            touchesWaitForTheNextFrameInDesignUnits();
            playButtonLeadsToTheChooserAndOneInterstitial();
            malformedInputIsDroppedWithAMessage();
            backgroundStopsTheGameUntilForeground();
            lostContextGetsANewRendererWithoutARestart();
            backKeyTwiceEndsTheGame();
        } finally {
            GL_THREAD.submit(SurfaceProbe::dropSurface).get();
            GL_THREAD.shutdown();
        }
        System.out.println("android host: every step passed");
    }

    private static void loadingRunsTheEntryHookOnce() {
        expect(1, SurfaceProbe.logCount("main: belvia_app_init"), "entry hook lines");
        expect("", SurfaceProbe.screenName(), "screen before any surface");
    }

    private static void contextAttributesAndKeyCodes() throws Exception {
        int[] wanted = onGl(BelviaNative::nativeContextAttributes);
        expect("[8, 8, 8, 8, 24, 8]", Arrays.toString(wanted), "context attributes");
        int[][] lists = BelviaNative.configAttributeLists(wanted);
        expect("[12352, 4, 12324, 8, 12323, 8, 12322, 8, 12321, 8, 12325, 24, 12326, 8, 12344]",
            Arrays.toString(lists[0]),
            "first EGL config list (ES2, RGBA 8888, depth 24, stencil 8)");
        expect(
            "[12352, 4, 12344]", Arrays.toString(lists[lists.length - 1]), "last EGL config list");
        expect(
            0, BelviaNative.configDistance(wanted, new int[] {8, 8, 8, 8, 24, 8}), "exact config");
        expect(8, BelviaNative.configDistance(wanted, new int[] {8, 8, 8, 8, 24, 0}), "no stencil");
        try {
            BelviaNative.configAttributeLists(new int[] {8, 8, 8});
            throw new AssertionError("three sizes were taken for six");
        } catch (IllegalArgumentException expected) {
            check(expected.getMessage().contains("6 sizes expected"), expected.getMessage());
        }
        expect(BelviaNative.GAME_KEY_BACK, BelviaNative.gameKeyCode(4), "KEYCODE_BACK");
        expect(66, BelviaNative.gameKeyCode(66), "KEYCODE_ENTER passes unchanged");
    }

    private static void nothingStartsBeforeAUsableSurface() throws Exception {
        // Input before start-up has nothing to reach and is dropped.
        BelviaNative.nativeTouchBegan(0, 320f, 480f);
        BelviaNative.nativeTouchEnded(0, 320f, 480f);
        check(!frames(2), "a frame before the surface asked to end");
        expect(1,
            SurfaceProbe.logCount(
                "android: A frame was asked for before the surface was created; skipped"),
            "frame-before-surface lines (logged once)");
        check(!onGl(() -> BelviaNative.nativeInit(0, HEIGHT, null, assetDir, writableDir)),
            "a surface without width started the game");
        expect(1,
            SurfaceProbe.logCount(
                "android: A surface of 0x960 pixels cannot be drawn on; waiting for a "
                + "usable one"),
            "unusable-surface lines");
        expect(-1.0, SurfaceProbe.gameTime(), "game time without a director");
    }

    private static void startUpOnThePhoneSurface() throws Exception {
        check(onGl(() -> SurfaceProbe.makeSurface(WIDTH, HEIGHT)), "no offscreen GLES2 context");
        check(onGl(() -> BelviaNative.nativeInit(WIDTH, HEIGHT, null, assetDir, writableDir)),
            "nativeInit refused a 640x960 surface");
        // The 3:4 game is letterboxed on the 2:3 phone: it is told the fitted 640 x 853 frame, so
        // no device flag corrects a stretch that is not there.
        expect(
            1, SurfaceProbe.logCount("Width : 640.000000 , Height : 853.000000"), "start-up lines");
        check(!SurfaceProbe.isIPhone(), "a letterboxed frame set isIPhone");
        check(!frames(30), "the title asked to end");
        expect("MainScreen", SurfaceProbe.screenName(), "first screen");
        expect("[preloadMusic mainbg.mp3, playMusic mainbg.mp3 loop, "
                + "preloadEffect Button_Click.mp3]",
            BelviaAudio.calls().toString(), "sound calls of the start-up");
        expect(0,
            SurfaceProbe.logCount("320.000000*POSX 480.000000*POSY")
                + SurfaceProbe.logCount("384.000000*POSX 512.000000*POSY"),
            "touch ends from before start-up that reached the game");
        double lit = onGl(SurfaceProbe::litShare);
        check(lit > 0.5, "the title covers only " + lit + " of the surface");
    }

    private static void touchesWaitForTheNextFrameInDesignUnits() throws Exception {
        // The frame's centre (pixels, y down; the frame is 640 x 853, 53 pixels above the
        // surface's foot) is the design area's centre (y up).
        BelviaNative.nativeTouchBegan(3, 320f, 480.5f);
        BelviaNative.nativeTouchEnded(3, 320f, 480.5f);
        expect(0, SurfaceProbe.logCount("384.000000*POSX 512.000000*POSY"),
            "touch ends heard before the GL thread's next frame");
        frames(1);
        expect(1, SurfaceProbe.logCount("384.000000*POSX 512.000000*POSY"),
            "touch ends at the centre");

        // After a resize the frame is fitted to the new size (1280 x 1707, 106 above the foot).
        GL_THREAD.submit(() -> BelviaNative.nativeResize(2 * WIDTH, 2 * HEIGHT)).get();
        BelviaNative.nativeTouchBegan(3, 640f, 960.5f);
        BelviaNative.nativeTouchEnded(3, 640f, 960.5f);
        frames(1);
        expect(2, SurfaceProbe.logCount("384.000000*POSX 512.000000*POSY"),
            "touch ends at the centre of the resized surface");
        GL_THREAD.submit(() -> BelviaNative.nativeResize(WIDTH, HEIGHT)).get();
    }

    private static void playButtonLeadsToTheChooserAndOneInterstitial() throws Exception {
        // The play button stands at design (180, 250): pixel (150, 698.76) of 640 x 960.
        BelviaNative.nativeTouchBegan(0, 150f, 698.76f);
        BelviaNative.nativeTouchEnded(0, 150f, 698.76f);
        check(!frames(90), "the play button asked to end");
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after the play button");
        expect(1, AppActivity.displayInterstitial, "interstitials asked for by the chooser");
        expect("GLThread", AppActivity.lastCallThread, "thread of the host call");
        check(BelviaAudio.calls().contains("playEffect 1 Button_Click.mp3 once 1.0 0.0 1.0"),
            "the play button's click was not played: " + BelviaAudio.calls());
    }

    private static void malformedInputIsDroppedWithAMessage() throws Exception {
        BelviaNative.nativeTouchesMoved(new int[] {0, 1}, new float[] {1f}, new float[] {1f, 2f});
        expect(1,
            SurfaceProbe.logCount("android: nativeTouchesMoved: 2 pointer ids but 1 x and "
                + "2 y positions; the touches are dropped"),
            "mismatched-array lines");
        BelviaNative.nativeTouchesCancelled(null, new float[0], null);
        expect(1,
            SurfaceProbe.logCount("android: nativeTouchesCancelled: the pointer ids or "
                + "positions are missing; the touches are dropped"),
            "missing-array lines");
        GL_THREAD.submit(() -> BelviaNative.nativeResize(-1, HEIGHT)).get();
        expect(1,
            SurfaceProbe.logCount(
                "android: A surface of -1x960 pixels cannot be drawn on; the size is kept"),
            "unusable-resize lines");
        check(!frames(2), "malformed input asked to end");
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after malformed input");
        double lit = onGl(SurfaceProbe::litShare);
        check(lit > 0.5, "after a refused resize the chooser covers only " + lit);
    }

    private static void backgroundStopsTheGameUntilForeground() throws Exception {
        BelviaNative.nativePause();
        GL_THREAD.submit(BelviaNative::nativeDrainInput).get();
        double paused = SurfaceProbe.gameTime();
        List<String> sounds = BelviaAudio.calls();
        expect("pauseMusic", sounds.get(sounds.size() - 1), "last sound call in the background");
        frames(10);
        expect(paused, SurfaceProbe.gameTime(), "game time while in the background");
        BelviaNative.nativeResume();
        frames(10);
        check(SurfaceProbe.gameTime() > paused, "the game did not go on after the foreground");
        sounds = BelviaAudio.calls();
        check(sounds.indexOf("resumeMusic") > sounds.indexOf("pauseMusic"),
            "the music did not resume after the foreground: " + sounds);
    }

    private static void lostContextGetsANewRendererWithoutARestart() throws Exception {
        GL_THREAD.submit(SurfaceProbe::dropSurface).get();
        check(onGl(() -> SurfaceProbe.makeSurface(WIDTH, HEIGHT)), "no second GLES2 context");
        check(onGl(() -> BelviaNative.nativeInit(WIDTH, HEIGHT, null, assetDir, writableDir)),
            "nativeInit refused the new context");
        expect(1, SurfaceProbe.logCount("Width : 640.000000 , Height : 853.000000"),
            "start-up lines after the context came back");
        expect(1,
            SurfaceProbe.logCount(
                "android: GL context created again (640x960): pictures are uploaded again"),
            "context lines");
        check(!frames(3), "the new context asked to end");
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after the context came back");
        double lit = onGl(SurfaceProbe::litShare);
        check(lit > 0.5, "in the new context the chooser covers only " + lit);
    }

    private static void backKeyTwiceEndsTheGame() throws Exception {
        BelviaNative.nativeKeyReleased(BelviaNative.gameKeyCode(4));
        check(!frames(90), "the chooser's back key ended the game");
        expect("MainScreen", SurfaceProbe.screenName(), "screen after the chooser's back key");
        BelviaNative.nativeKeyReleased(BelviaNative.gameKeyCode(4));
        check(frames(30), "the title's back key did not end the game");
        expect(2, SurfaceProbe.logCount("Key with keycode 6 released"), "back key lines");
        expect(1, SurfaceProbe.logCount("android: The game asked to end; the activity finishes"),
            "end lines");
    }

    // --- helpers ---

    private static <T> T onGl(Callable<T> work) throws Exception {
        return GL_THREAD.submit(work).get();
    }

    // n frames of 1/60 s on the GL thread; true when any of them asked to end.
    private static boolean frames(int n) throws Exception {
        return onGl(() -> {
            boolean ended = false;
            for (int i = 0; i < n; i++) ended |= BelviaNative.nativeRender(FRAME_SECONDS);
            return ended;
        });
    }

    private static void check(boolean ok, String what) {
        if (!ok)
            throw new AssertionError(what);
    }

    private static void expect(Object wanted, Object got, String what) {
        if (!wanted.equals(got)) {
            throw new AssertionError(what + ": wanted " + wanted + ", got " + got);
        }
    }
}
