// DemoClass: the game's calls into the host activity (advertisement, other apps, share).
#pragma once

// The host activity class in JNI form ("package/parts/Class"); every call looks its method up here.
extern const char* AppActivityClassName;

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
    // "shareImage": share "Image_Save.png" from the writable folder.
    static void share();
    // "showAd" / "hideAd": banner calls no screen makes.
    static void showAd();
    static void hideAd();
};
