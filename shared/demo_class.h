// DemoClass: the game's requests to its host (advertisements, the maker's other apps, sharing),
// each made by name through the host's services.
#pragma once

// The picture the settings panel captures into the writable folder and DemoClass::share offers.
inline constexpr const char* kSharePicture = "Image_Save.png";

class DemoClass {
  public:
    DemoClass() = delete;

    // "displayInterstitial": show a full-screen advertisement (the chooser, once per visit).
    static void Show_Admob_Intertitial();
    // "displayInterstitial" too; no screen calls it.
    static void Show_Intertitial_Ad();
    // "displayInterstitial" too; no screen calls it.
    static void show_charstboost();
    // "Show_MoreApps": show the maker's other apps.
    static void Show_MoreApps();
    // Whether the host has a page for "more apps" to show (yes without a director).
    static bool hasMoreApps();
    // "shareImage": share "Image_Save.png" from the writable folder.
    static void share();
    // "showAd" / "hideAd": banner calls no screen makes.
    static void showAd();
    static void hideAd();
};
