// Stands in for the device's sound class on a desktop JVM: the same static methods, each call
// written down ("playMusic mainbg.mp3 loop", "playEffect 3 Button_Click.mp3 once 1.0 0.0 1.0").
package com.belvia.game;

import java.util.ArrayList;
import java.util.List;

public final class BelviaAudio {
    private BelviaAudio() {}

    private static final List<String> calls = new ArrayList<>();

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    public static synchronized void preloadMusic(String file) {
        calls.add("preloadMusic " + file);
    }
    public static synchronized void playMusic(String file, boolean loop) {
        calls.add("playMusic " + file + (loop ? " loop" : " once"));
    }
    public static synchronized void pauseMusic() {
        calls.add("pauseMusic");
    }
    public static synchronized void resumeMusic() {
        calls.add("resumeMusic");
    }
    public static synchronized void preloadEffect(String file) {
        calls.add("preloadEffect " + file);
    }
    public static synchronized void playEffect(
        int id, String file, boolean loop, float pitch, float pan, float gain) {
        calls.add("playEffect " + id + " " + file + (loop ? " loop " : " once ") + pitch + " " + pan
            + " " + gain);
    }
    public static synchronized void stopEffect(int id) {
        calls.add("stopEffect " + id);
    }
}
