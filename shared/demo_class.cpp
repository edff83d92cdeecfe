// Host calls through the engine's HostBridge. A host that lacks a class or method simply does
// nothing for that call; the game never learns the outcome.
#include "shared/demo_class.h"

#include "engine/host/host_bridge.h"
#include "engine/stage/director.h"

const char* AppActivityClassName = "com/belvia/game/AppActivity";

namespace {
void callHostVoidMethod(const char* methodName) {
    if (!engine::Director::current() || !AppActivityClassName) return;
    engine::HostBridge& bridge = engine::hostBridge();
    engine::StaticMethodInfo info;
    if (!bridge.getStaticMethodInfo(info, AppActivityClassName, methodName, "()V")) return;
    bridge.callStaticVoidMethod(info);
    bridge.deleteLocalRef(info);
}
}  // namespace

void DemoClass::Show_Admob_Intertitial() { callHostVoidMethod("displayInterstitial"); }
void DemoClass::Show_Intertitial_Ad() { callHostVoidMethod("displayInterstitial"); }
void DemoClass::show_charstboost() { callHostVoidMethod("displayInterstitial"); }
void DemoClass::Show_MoreApps() { callHostVoidMethod("Show_MoreApps"); }
void DemoClass::share() { callHostVoidMethod("shareImage"); }
void DemoClass::showAd() { callHostVoidMethod("showAd"); }
void DemoClass::hideAd() { callHostVoidMethod("hideAd"); }
