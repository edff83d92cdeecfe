// DesktopHostBridge: the host calls answered natively on the desktop, as a table of methods of
// one class (the class name the game looks methods up in).
//
// "shareImage" copies <writable>/Image_Save.png into the user's pictures folder under a
// timestamped name; "Show_MoreApps" opens the configured web page with xdg-open when there is
// one; "displayInterstitial", "showAd" and "hideAd" only log (the desktop build has no ads).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/host/host_bridge.h"

namespace desktop {

struct DesktopServicesConfig {
    std::string writableDir;  // where the game saves Image_Save.png (ends with '/')
    std::string picturesDir;  // where shared pictures go
    std::string moreAppsUrl;  // empty: more apps has nothing to open
    std::string openerPath;   // empty: no opener on this desktop
};

class DesktopHostBridge : public engine::HostBridge {
  public:
    using Method = std::function<void()>;

    // A bridge that answers to `className` with the desktop's methods.
    DesktopHostBridge(std::string className, DesktopServicesConfig config);

    bool getStaticMethodInfo(engine::StaticMethodInfo& info, const char* className,
                             const char* methodName, const char* signature) override;
    void callStaticVoidMethod(const engine::StaticMethodInfo& info) override;
    void deleteLocalRef(engine::StaticMethodInfo& info) override;

    // The services themselves (each logs what it did).
    void shareImage() const;
    void showMoreApps() const;

  private:
    std::string className_;
    DesktopServicesConfig config_;
    std::map<std::string, Method> methods_;
};

}  // namespace desktop
