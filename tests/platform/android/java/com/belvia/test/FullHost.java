// A host activity class with every method the game may call; each call is counted.
package com.belvia.test;

public final class FullHost {
    public static int displayInterstitial, moreApps, shareImage, showAd, hideAd;

    public static void reset() {
        displayInterstitial = moreApps = shareImage = showAd = hideAd = 0;
    }

    public static void displayInterstitial() {
        displayInterstitial++;
    }
    public static void Show_MoreApps() {
        moreApps++;
    }
    public static void shareImage() {
        shareImage++;
    }
    public static void showAd() {
        showAd++;
    }
    public static void hideAd() {
        hideAd++;
    }
}
