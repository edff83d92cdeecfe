// A host activity class that lacks "displayInterstitial"; the other calls are counted.
package com.belvia.test;

public final class HostWithoutAds {
    public static int moreApps, shareImage, anyOther;

    public static void reset() {
        moreApps = shareImage = anyOther = 0;
    }

    // Same name, wrong signature: the game's "()V" lookup must still fail.
    public static void displayInterstitial(int placement) {
        anyOther++;
    }
    public static void Show_MoreApps() {
        moreApps++;
    }
    public static void shareImage() {
        shareImage++;
    }
}
