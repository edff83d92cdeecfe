// Drives the Android app on a desktop JVM as a phone would: the app's own classes (the activity,
// its renderer and frame loop, its sound and host calls) over the platform stand-ins, with the
// game's native library loaded as the activity loads it. Device plays the system: the UI thread,
// the GL view's thread and offscreen surface, the display's refreshes, the back gesture, the audio
// focus and the activities the app starts. Each step throws AssertionError on a fault.
//
//   AndroidAppDriver FLOW ASSET_DIR WRITABLE_DIR MANIFEST
// FLOW "app" plays the whole app on a phone of today (1080 x 2400 pixels); "back" only plays to
// the chooser and backs out (the back path of the device's API level, -Dstandin.sdk).
package com.belvia.test;

import static com.belvia.test.Phone.expect;
import static com.belvia.test.Phone.expectInOrder;
import static com.belvia.test.Phone.expectNone;
import static com.belvia.test.Phone.frames;

import com.belvia.game.AppActivity;
import com.belvia.standin.Device;
import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public final class AndroidAppDriver {
    private AndroidAppDriver() {}

    public static void main(String[] args) throws Exception {
        if (args.length != 4) {
            throw new IllegalArgumentException(
                "usage: AndroidAppDriver app|back ASSET_DIR WRITABLE_DIR MANIFEST (got "
                + args.length + " arguments)");
        }
        if (!new File(args[1], "Play_button.png").isFile()) {
            throw new IllegalArgumentException(
                "the assets are not built: " + args[1] + "/Play_button.png is missing");
        }
        Device.assetDir = new File(args[1]);
        Device.filesDir = new File(args[2]);
        new File(Device.filesDir, "Image_Save.png").delete();
        // A debug build, installed beside the released app: its own provider authority.
        Device.packageName = "com.belvia.game.debug";
        Device.backCallbackInManifest = manifestFlag(args[3], "enableOnBackInvokedCallback");
        Device.gl = new SurfaceProbe();
        switch (args[0]) {
            case "app":
                AppSteps.run();
                break;
            case "back":
                backOutOfTheGame();
                break;
            default:
                throw new IllegalArgumentException("no flow '" + args[0] + "'");
        }
        System.out.println(
            "android app (API " + Device.SDK + ", " + args[0] + "): every step passed");
    }

    // The chooser and back: the back key reaches the game on this API level, never the system.
    private static void backOutOfTheGame() throws Exception {
        // An older device: no config with stencil, the chooser settles for the closest.
        Device.offerEglConfigs(new int[] {5, 6, 5, 0, 16, 0}, new int[] {8, 8, 8, 8, 16, 0});
        int mark = Device.mark();
        Device.launch(AppActivity.class);
        Phone.layout(1080, 2400);
        expectInOrder(Device.events(mark), "the view", "EGL config [8, 8, 8, 8, 16, 0]");
        frames(30);
        expect("MainScreen", SurfaceProbe.screenName(), "first screen");
        Phone.tap(180, 250);
        frames(90);
        expect("LevelScreen", SurfaceProbe.screenName(), "screen after the play button");
        Phone.backTo("MainScreen", "the chooser's back");
        Phone.backOutOfTheTitle();
        List<String> events = Device.events(mark);
        expectInOrder(events, "the title's back", "finish", "activity closed");
        expectNone(events, "back: the system", "back taken from the game");
        expect(2, SurfaceProbe.logCount("Key with keycode 6 released"), "back keys the game heard");
        if (Device.SDK >= 33) {
            expect(2, Phone.count(events, "back: callback"), "backs by callback");
            expect(1, Phone.count(events, "registerOnBackInvokedCallback 0"), "callbacks");
        } else {
            expect(2, Phone.count(events, "back: key"), "backs by key");
            expect(0, Phone.count(events, "registerOnBackInvokedCallback"), "callbacks");
        }
    }

    // android:NAME="true|false" in the manifest's application, or null.
    private static Boolean manifestFlag(String manifest, String name) throws Exception {
        String text =
            new String(Files.readAllBytes(new File(manifest).toPath()), StandardCharsets.UTF_8);
        Matcher m = Pattern.compile("android:" + name + "=\"(true|false)\"").matcher(text);
        return m.find() ? Boolean.valueOf(m.group(1)) : null;
    }
}
