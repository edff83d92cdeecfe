// The whole app on a phone of today (1080 x 2400 pixels, so the surface is capped at 768 x 1707,
// one pixel per design unit in the game's frame), step by step: start-up, still screens left
// undrawn, touches in the view's pixels, a resized view, the chooser, malformed input, the
// background, the audio focus, a lost context, the ways out past the grown-ups' gate (the maker's
// page and sharing), the provider, back through the game to its end, and a new launch in the same
// process.
package com.belvia.test;

import static com.belvia.test.Phone.check;
import static com.belvia.test.Phone.expect;
import static com.belvia.test.Phone.expectInOrder;
import static com.belvia.test.Phone.expectNone;
import static com.belvia.test.Phone.frames;

import android.media.AudioManager;
import android.net.Uri;
import com.belvia.game.AppActivity;
import com.belvia.game.BelviaAudio;
import com.belvia.game.BelviaNative;
import com.belvia.game.SharedPictureProvider;
import com.belvia.standin.Device;
import java.io.File;
import java.io.FileNotFoundException;
import java.util.Arrays;
import java.util.List;

final class AppSteps {
    private static final String PICTURE_URI =
        "content://com.belvia.game.debug.files/Image_Save.png";

    private AppSteps() {}

    static void run() throws Exception {
        startsOnACappedSurface();
        aStillScreenIsNotRendered();
        touchesAreMappedFromTheViewsPixels();
        aResizedViewKeepsTheCap();
        eglConfigListsFallBack();
        playLeadsToTheChooser();
        malformedInputIsDroppedWithAMessage();
        theBackgroundStopsTheGameAndItsSound();
        theAudioFocusIsHonoured();
        aLostContextIsMadeAgain();
        theWaysOutReachTheStoreAndTheShareSheet();
        theProviderLendsOnlyThePicture();
        backGoesThroughTheGameToItsEnd();
        aNewLaunchStartsOver();
    }

    private static void startsOnACappedSurface() throws Exception {
        int mark = Device.mark();
        Device.launch(AppActivity.class);
        expect(1, SurfaceProbe.logCount("main: belvia_app_init"), "entry hook lines");
        frames(2);
        expect(1,
            SurfaceProbe.logCount(
                "android: A frame was asked for before the surface was created; skipped"),
            "frame-before-surface lines (logged once)");
        check(!Phone.onGl(() -> BelviaNative.nativeInit(0, 960, null, null, "")),
            "a surface without width started the game");
        expect(1,
            SurfaceProbe.logCount(
                "android: A surface of 0x960 pixels cannot be drawn on; waiting for a usable one"),
            "unusable-surface lines");
        Phone.layout(1080, 2400);
        List<String> events = Device.events(mark);
        expectInOrder(
            events, "the view", "setFixedSize 768x1707", "EGL config [8, 8, 8, 8, 24, 8]");
        expect("[768, 1707]", Arrays.toString(Device.surface.surfaceSize()), "surface size");
        // The frame is 768 x 1024 pixels of the 768 x 1707 surface: no stretch, no device flag.
        expect(1, SurfaceProbe.logCount("Width : 768.000000 , Height : 1024.000000"),
            "start-up lines");
        check(!SurfaceProbe.isIPhone(), "a letterboxed frame set isIPhone");
        frames(30);
        expect("MainScreen", SurfaceProbe.screenName(), "first screen");
        expectInOrder(Device.events(mark), "the music", "music open mainbg.mp3",
            "requestAudioFocus: 1", "music start");
        double lit = Phone.lit();
        check(lit > 0.5, "the title covers only " + lit + " of the surface");
    }

    private static void aStillScreenIsNotRendered() throws Exception {
        frames(180); // the title's hop plays out
        int renders = Device.surface.renders();
        double time = SurfaceProbe.gameTime();
        frames(60);
        expect(renders, Device.surface.renders(), "frames rendered in a second of a still title");
        double passed = SurfaceProbe.gameTime() - time;
        check(passed > 0.95 && passed < 1.05, "game time over 60 refreshes: " + passed);
        Phone.tap(235, 686); // the title hops again
        frames(10);
        check(Device.surface.renders() > renders + 5, "the title's hop was not rendered");
    }

    private static void touchesAreMappedFromTheViewsPixels() throws Exception {
        int ends = SurfaceProbe.logCount("384.000000*POSX 512.500000*POSY");
        Phone.tap(384, 512);
        Device.settle();
        expect(ends, SurfaceProbe.logCount("384.000000*POSX 512.500000*POSY"),
            "touch ends heard before the GL thread's next frame");
        frames(1);
        Phone.expectTouchEndNear(384, 512, "the view's centre");
        Phone.tap(20, 1000);
        frames(1);
        Phone.expectTouchEndNear(20, 1000, "near the frame's top-left corner");
    }

    // What the config chooser asks EGL for, best first (the device of the back flows offers
    // only the last lists).
    private static void eglConfigListsFallBack() {
        int[] wanted = BelviaNative.nativeContextAttributes();
        expect("[8, 8, 8, 8, 24, 8]", Arrays.toString(wanted), "context attributes");
        int[][] lists = BelviaNative.configAttributeLists(wanted);
        expect("[12352, 4, 12324, 8, 12323, 8, 12322, 8, 12321, 8, 12325, 24, 12326, 8, 12344]",
            Arrays.toString(lists[0]),
            "first EGL config list (ES2, RGBA 8888, depth 24, stencil 8)");
        expect(
            "[12352, 4, 12344]", Arrays.toString(lists[lists.length - 1]), "last EGL config list");
        expect(8, BelviaNative.configDistance(wanted, new int[] {8, 8, 8, 8, 24, 0}), "no stencil");
        try {
            BelviaNative.configAttributeLists(new int[] {8, 8, 8});
            throw new AssertionError("three sizes were taken for six");
        } catch (IllegalArgumentException expected) {
            check(expected.getMessage().contains("6 sizes expected"), expected.getMessage());
        }
    }

    private static void playLeadsToTheChooser() throws Exception {
        int mark = Device.mark();
        Phone.tap(180, 250);
        frames(90);
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after the play button");
        List<String> events = Device.events(mark);
        expect(1, Phone.count(events, "log D belvia: displayInterstitial"), "interstitials");
        // Played once the pool has loaded it: the mix level on both sides, no loop, pitch 1.
        expectInOrder(events, "the click", "effect play Button_Click.mp3 0.45 0.45 0 1.0");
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
        Phone.onGl(() -> {
            BelviaNative.nativeResize(-1, 960);
            return null;
        });
        expect(1,
            SurfaceProbe.logCount(
                "android: A surface of -1x960 pixels cannot be drawn on; the size is kept"),
            "unusable-resize lines");
        frames(2);
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after malformed input");
    }

    private static void theBackgroundStopsTheGameAndItsSound() throws Exception {
        int mark = Device.mark();
        Device.pause();
        Device.settle();
        double paused = SurfaceProbe.gameTime();
        int renders = Device.surface.renders();
        expectInOrder(Device.events(mark), "the background", "music pause", "effects autoPause",
            "abandonAudioFocusRequest");
        frames(10);
        expect(paused, SurfaceProbe.gameTime(), "game time in the background");
        expect(renders, Device.surface.renders(), "frames rendered in the background");
        mark = Device.mark();
        Device.resume();
        frames(10);
        check(SurfaceProbe.gameTime() > paused, "the game did not go on after the foreground");
        expectInOrder(Device.events(mark), "the foreground", "effects autoResume",
            "requestAudioFocus: 1", "music start");
    }

    private static void theAudioFocusIsHonoured() throws Exception {
        // A call: quiet until it ends; the game goes on meanwhile.
        int mark = Device.mark();
        Device.focusChange(AudioManager.AUDIOFOCUS_LOSS_TRANSIENT);
        double time = SurfaceProbe.gameTime();
        BelviaAudio.playEffect(900, "Button_Click.mp3", false, 1f, 0f, 1f);
        frames(10);
        check(SurfaceProbe.gameTime() > time, "the game stopped with the focus");
        Device.focusChange(AudioManager.AUDIOFOCUS_GAIN);
        List<String> events = Device.events(mark);
        expectInOrder(events, "a call", "music pause", "effects autoPause", "music start",
            "effects autoResume");
        expectNone(events, "effect play", "an effect during the call");

        // A notification over the music: the system ducks it, the game does nothing.
        mark = Device.mark();
        Device.focusChange(AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK);
        expect("[]", Device.events(mark).toString(), "what a duck did");

        // Another app's player takes the focus for good: the music comes back with the game's
        // next return to the foreground, not before.
        mark = Device.mark();
        Device.focusChange(AudioManager.AUDIOFOCUS_LOSS);
        frames(5);
        Device.pause();
        Device.resume();
        frames(5);
        expectInOrder(Device.events(mark), "a loss for good", "music pause",
            "abandonAudioFocusRequest", "requestAudioFocus: 1", "music start");

        // A focus that comes late (delayed) starts the music when it comes.
        Device.pause();
        Device.focusAnswer = 2; // AudioManager.AUDIOFOCUS_REQUEST_DELAYED
        mark = Device.mark();
        Device.resume();
        frames(5);
        expectNone(Device.events(mark), "music start", "music before the delayed focus");
        Device.focusAnswer = AudioManager.AUDIOFOCUS_REQUEST_GRANTED;
        Device.focusChange(AudioManager.AUDIOFOCUS_GAIN);
        expectInOrder(
            Device.events(mark), "a delayed focus", "requestAudioFocus: 2", "music start");
    }

    private static void aLostContextIsMadeAgain() throws Exception {
        Device.keepsContextOnPause = false;
        Device.pause();
        Device.resume();
        frames(3);
        Device.keepsContextOnPause = true;
        expect(1,
            SurfaceProbe.logCount(
                "android: GL context created again (768x1707): pictures are uploaded again"),
            "context lines");
        expect(1, SurfaceProbe.logCount("Width : 768.000000 , Height : 1024.000000"),
            "start-up lines after the context came back");
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after the context came back");
        double lit = Phone.lit();
        check(lit > 0.5, "in the new context the chooser covers only " + lit);
    }

    // On the title, which logs where each touch ends.
    private static void aResizedViewKeepsTheCap() throws Exception {
        int mark = Device.mark();
        Phone.layout(1600, 2560); // a tablet: 2.08 pixels per design unit in its frame
        Phone.tap(384, 512);
        frames(1);
        Phone.expectTouchEndNear(384, 512, "the resized view's centre");
        Phone.layout(1080, 2400);
        expectInOrder(
            Device.events(mark), "the sizes", "setFixedSize 768x1229", "setFixedSize 768x1707");
    }

    private static final String STORE_PAGE =
        "startActivity Intent { act=android.intent.action.VIEW dat=market://search?q=pub:Belvia }";

    // Past the game's grown-ups' gate only: a child's taps open nothing.
    private static void theWaysOutReachTheStoreAndTheShareSheet() throws Exception {
        Phone.tap(512, 480); // frame 2: the makeup table, its panel on the left
        frames(90);
        expect("MakeUp", SurfaceProbe.screenName(), "screen after the makeup frame");
        Phone.tap(55, 869); // the panel's toggle
        frames(40);

        int mark = Device.mark();
        int gates = SurfaceProbe.logCount("Grown-ups' gate closed");
        Phone.tap(245, 869); // more apps: the gate
        frames(30);
        int answer = Phone.gateAnswer();
        Phone.tapKey((answer / 10 + 5) % 10); // a wrong first digit
        frames(30);
        Phone.tap(245, 869);
        frames(30);
        Phone.tap(20, 60); // beside the card
        frames(30);
        Phone.tap(340, 869); // share: the gate
        frames(30);
        for (int i = 0; i < 3; i++) {
            Phone.tap(312 + 144 * (i % 2), 524 - 144 * i); // on the card, between the keys
            frames(5);
        }
        Phone.tap(626, 894); // the close button
        frames(30);
        expect(gates + 3, SurfaceProbe.logCount("Grown-ups' gate closed"), "gates closed");
        expectNone(Device.events(mark), "startActivity", "a child's taps opened");
        check(!new File(Device.filesDir, "Image_Save.png").isFile(), "a child's taps shared");

        mark = Device.mark();
        Phone.tap(245, 869);
        frames(30);
        Phone.answerTheGate();
        frames(30);
        expectInOrder(Device.events(mark), "more apps past the gate", STORE_PAGE);
        // No store on the device: the same page on the web.
        Device.installed = intent -> !intent.toString().contains("market:");
        mark = Device.mark();
        Phone.tap(245, 869);
        frames(30);
        Phone.answerTheGate();
        frames(30);
        Device.installed = intent -> true;
        expectInOrder(Device.events(mark), "more apps without a store",
            "startActivity Intent { act=android.intent.action.VIEW "
                + "dat=https://play.google.com/store/search?q=pub:Belvia&c=apps }");

        mark = Device.mark();
        Phone.tap(340, 869);
        frames(30);
        Phone.answerTheGate();
        frames(40);
        check(new File(Device.filesDir, "Image_Save.png").isFile(), "no screenshot was written");
        expectInOrder(Device.events(mark), "share past the gate",
            "startActivity Intent { act=android.intent.action.CHOOSER extras={"
                + "android.intent.extra.INTENT=Intent { act=android.intent.action.SEND "
                + "typ=image/png flg=0x1 extras={android.intent.extra.STREAM=" + PICTURE_URI
                + "} }, android.intent.extra.TITLE=Share} }");
    }

    private static void theProviderLendsOnlyThePicture() throws Exception {
        SharedPictureProvider provider = new SharedPictureProvider();
        check(provider.onCreate(), "the provider did not start");
        Uri picture = Uri.parse(PICTURE_URI);
        expect("image/png", provider.getType(picture), "the picture's type");
        check(provider.openFile(picture, "r") != null, "the picture was not lent");
        expect(1, provider.query(picture, null, null, null, null).getCount(), "rows about it");
        String[][] refused = {{PICTURE_URI, "w"}, {PICTURE_URI, "rw"},
            {"content://com.belvia.game.debug.files/../Image_Save.png", "r"},
            {"content://com.belvia.game.debug.files/files/Image_Save.png", "r"}};
        for (String[] ask : refused) {
            try {
                provider.openFile(Uri.parse(ask[0]), ask[1]);
                throw new AssertionError("lent " + ask[0] + " for '" + ask[1] + "'");
            } catch (FileNotFoundException expected) {
                // refused, as it must be
            }
        }
        check(provider.getType(Uri.parse(refused[2][0])) == null, "a type for another path");
    }

    private static void backGoesThroughTheGameToItsEnd() throws Exception {
        int mark = Device.mark();
        Phone.backTo("LevelScreen", "the makeup table's back");
        Phone.backTo("MainScreen", "the chooser's back");
        Phone.backOutOfTheTitle();
        List<String> events = Device.events(mark);
        expect(3, Phone.count(events, "back: callback"), "backs by callback");
        expectInOrder(events, "the end", "finish", "music pause", "abandonAudioFocusRequest",
            "activity closed");
        expectNone(events, "back: the system", "back taken from the game");
        expect(1, SurfaceProbe.logCount("android: The game asked to end; the activity finishes"),
            "end lines");
    }

    private static void aNewLaunchStartsOver() throws Exception {
        int mark = Device.mark();
        Device.launch(AppActivity.class);
        Phone.layout(1080, 2400);
        frames(30);
        expect(1, SurfaceProbe.logCount("main: belvia_app_init"), "entry hook lines (one process)");
        expect(1,
            SurfaceProbe.logCount(
                "android: The game had ended: a new launch starts over at the title"),
            "start-over lines");
        expect("MainScreen", SurfaceProbe.screenName(), "screen of the new launch");
        expectInOrder(Device.events(mark), "the new launch", "requestAudioFocus: 1", "music start");
        check(Phone.lit() > 0.5, "the new launch's title is not drawn");
    }
}
