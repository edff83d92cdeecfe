// Stands in for the device's host activity on a desktop JVM: the game's host calls reach this
// class by the real name; each call is counted with the thread it came on.
package com.belvia.game;

public final class AppActivity {
    private AppActivity() {}

    public static int displayInterstitial, moreApps, shareImage;
    public static String lastCallThread = "";

    private static void called() {
        lastCallThread = Thread.currentThread().getName();
    }

    public static void displayInterstitial() {
        displayInterstitial++;
        called();
    }
    public static void Show_MoreApps() {
        moreApps++;
        called();
    }
    public static void shareImage() {
        shareImage++;
        called();
    }
}
