// The game's requests to its host. A host that cannot do one simply does nothing; the game never
// learns the outcome. Without a director (a screen built outside a running engine) nothing is
// asked.
#include "shared/demo_class.h"

#include "engine/base/file_utils.h"
#include "engine/host/host_services.h"
#include "engine/stage/director.h"

namespace {
engine::HostServices* host() {
    return engine::Director::current() ? &engine::hostServices() : nullptr;
}
}  // namespace

void DemoClass::Show_Admob_Intertitial() {
    if (auto* h = host()) h->showInterstitial();
}
void DemoClass::Show_Intertitial_Ad() {
    if (auto* h = host()) h->showInterstitial();
}
void DemoClass::show_charstboost() {
    if (auto* h = host()) h->showInterstitial();
}
void DemoClass::Show_MoreApps() {
    if (auto* h = host()) h->openMakerPage();
}
bool DemoClass::hasMoreApps() {
    const engine::HostServices* h = host();
    return !h || h->hasMakerPage();
}
void DemoClass::share() {
    if (auto* h = host()) h->sharePicture(engine::fileUtils().writablePath() + kSharePicture);
}
void DemoClass::showAd() {
    if (auto* h = host()) h->showBanner();
}
void DemoClass::hideAd() {
    if (auto* h = host()) h->hideBanner();
}
