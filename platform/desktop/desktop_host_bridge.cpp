// The desktop's native table of host methods.
#include "platform/desktop/desktop_host_bridge.h"

#include <cstring>
#include <ctime>
#include <utility>

#include "platform/desktop/desktop_log.h"
#include "platform/desktop/desktop_services.h"

namespace desktop {

// Answers the engine's JNI-shaped host calls from a table of functions filled once, here, and
// keyed by method name. A lookup checks class, signature and name, then stores pointers to this
// bridge and to the table entry in the info; the call follows those pointers back to the function.
// The picture and web page services read their folders and addresses from config_ and report
// failures to the log, since a host method returns nothing to the game.
DesktopHostBridge::DesktopHostBridge(std::string className, DesktopServicesConfig config)
    : className_(std::move(className)), config_(std::move(config)) {
    methods_["shareImage"] = [this] { shareImage(); };
    methods_["Show_MoreApps"] = [this] { showMoreApps(); };
    methods_["displayInterstitial"] = [] {
        DESKTOP_LOG("displayInterstitial: asked; the desktop build shows no advertisements");
    };
    methods_["showAd"] = [] { DESKTOP_LOG("showAd: asked; the desktop build shows no banner"); };
    methods_["hideAd"] = [] { DESKTOP_LOG("hideAd: asked; the desktop build shows no banner"); };
}

bool DesktopHostBridge::getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                                            const char* methodName, const char* signature) {
    info = engine::StaticMethodInfo{};
    info.className = className != nullptr ? className : "";
    info.methodName = methodName != nullptr ? methodName : "";
    // Every host method takes nothing and returns nothing, as on the device.
    if (info.className != className_ || signature == nullptr ||
        std::strcmp(signature, "()V") != 0) {
        return false;
    }
    // Names must match exactly, capitals included: "Show_MoreApps" is found, "show_moreapps" is
    // not.
    auto method = methods_.find(info.methodName);
    if (method == methods_.end()) return false;
    info.classId = this;  // stands for the class reference a JNI lookup hands out
    // A std::map leaves its entries in place, so this pointer holds for as long as the bridge
    // lives and the entry is not erased.
    info.methodId = &method->second;
    return true;
}

void DesktopHostBridge::callStaticVoidMethod(const engine::StaticMethodInfo& info) {
    // Turns away failed or released lookups and those of another bridge, whose methodId could not
    // be read as a Method.
    if (info.classId != this || info.methodId == nullptr) return;
    const auto& method = *static_cast<const Method*>(info.methodId);
    if (method) method();
}

void DesktopHostBridge::deleteLocalRef(engine::StaticMethodInfo& info) {
    // With both cleared, calling through this info again does nothing.
    info.classId = nullptr;
    info.methodId = nullptr;
}

void DesktopHostBridge::shareImage() const {
    // Joined without a separator, so writableDir must end with '/': "/tmp/game/" gives
    // "/tmp/game/Image_Save.png".
    const std::string source = config_.writableDir + "Image_Save.png";
    std::string error;
    const std::string saved =
        copyIntoFolder(source, config_.picturesDir, std::time(nullptr), error);
    // An empty path is the sign of failure; only then is the error text used.
    if (saved.empty()) {
        DESKTOP_LOG("shareImage: the picture was not shared: %s", error.c_str());
    } else {
        DESKTOP_LOG("shareImage: picture saved to %s", saved.c_str());
    }
}

void DesktopHostBridge::showMoreApps() const {
    if (config_.moreAppsUrl.empty()) {
        DESKTOP_LOG("Show_MoreApps: no page to open (set BELVIA_MORE_APPS_URL or --more-apps)");
        return;
    }
    // Checked before the opener is looked at, so text that is not an http(s) address never reaches
    // launchOpener().
    if (!isWebAddress(config_.moreAppsUrl)) {
        DESKTOP_LOG("Show_MoreApps: '%s' is not an http(s) address; nothing opened",
                    config_.moreAppsUrl.c_str());
        return;
    }
    if (config_.openerPath.empty()) {
        DESKTOP_LOG("Show_MoreApps: no xdg-open on this desktop; the page is %s",
                    config_.moreAppsUrl.c_str());
        return;
    }
    std::string error;
    if (launchOpener(config_.openerPath, config_.moreAppsUrl, error)) {
        DESKTOP_LOG("Show_MoreApps: opening %s", config_.moreAppsUrl.c_str());
    } else {
        DESKTOP_LOG("Show_MoreApps: %s could not open %s: %s", config_.openerPath.c_str(),
                    config_.moreAppsUrl.c_str(), error.c_str());
    }
}

}  // namespace desktop
