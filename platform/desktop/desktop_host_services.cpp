// The desktop's host services; each logs what it did under the name the hosts know it by.
#include "platform/desktop/desktop_host_services.h"

#include <ctime>
#include <utility>

#include "platform/desktop/desktop_log.h"

namespace desktop {

// Answers the game's host calls from a configuration fixed at construction and reports each
// outcome through the desktop log macros. The advertisement calls only write a debug line, sharing
// hands the picture to copyIntoFolder(), and the maker's page passes a chain of checks before the
// configured launcher runs. Sharing and opening return nothing, so their log lines are the only
// sign of a failure.
DesktopHostServices::DesktopHostServices(DesktopServicesConfig config)
    : config_(std::move(config)) {}

void DesktopHostServices::showInterstitial() {
    DESKTOP_DEBUG("displayInterstitial: asked; the desktop build shows no advertisements");
}

void DesktopHostServices::showBanner() {
    DESKTOP_DEBUG("showAd: asked; the desktop build shows no banner");
}

void DesktopHostServices::hideBanner() {
    DESKTOP_DEBUG("hideAd: asked; the desktop build shows no banner");
}

void DesktopHostServices::sharePicture(const std::string& path) {
    std::string error;
    // An empty path means the copy failed and error holds the reason. The clock is read here, so
    // the copy's name carries the moment of sharing.
    const std::string saved = copyIntoFolder(path, config_.picturesDir, std::time(nullptr), error);
    if (saved.empty()) {
        DESKTOP_WARN("shareImage: the picture was not shared: %s", error.c_str());
    } else {
        DESKTOP_LOG("shareImage: picture saved to %s", saved.c_str());
    }
}

// Applies the same address test as openMakerPage(), but does not look at whether an opener was
// found.
bool DesktopHostServices::hasMakerPage() const { return isWebAddress(config_.moreAppsUrl); }

void DesktopHostServices::openMakerPage() {
    if (config_.moreAppsUrl.empty()) {
        DESKTOP_LOG("Show_MoreApps: no page to open (set BELVIA_MORE_APPS_URL or --more-apps)");
        return;
    }
    if (!isWebAddress(config_.moreAppsUrl)) {
        DESKTOP_WARN("Show_MoreApps: '%s' is not an http(s) address; nothing opened",
                     config_.moreAppsUrl.c_str());
        return;
    }
    if (config_.openerPath.empty()) {
        DESKTOP_WARN("Show_MoreApps: no xdg-open on this desktop; the page is %s",
                     config_.moreAppsUrl.c_str());
        return;
    }
    std::string error;
    // Calling an empty std::function throws, so launch is tested before it is used.
    if (config_.launch && config_.launch(config_.openerPath, config_.moreAppsUrl, error)) {
        DESKTOP_DEBUG("Show_MoreApps: opening %s", config_.moreAppsUrl.c_str());
    } else {
        DESKTOP_WARN("Show_MoreApps: %s could not open %s: %s", config_.openerPath.c_str(),
                     config_.moreAppsUrl.c_str(), error.c_str());
    }
}

}  // namespace desktop
