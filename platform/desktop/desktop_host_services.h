// DesktopHostServices: the host services answered natively on the desktop.
//
// Sharing copies the picture into the user's pictures folder under a timestamped name; the maker's
// page opens in the web browser (xdg-open) when an address is configured; the advertisements only
// log (the desktop build has none).
#pragma once

#include <functional>
#include <string>

#include "engine/host/host_services.h"
#include "platform/desktop/desktop_services.h"

namespace desktop {

struct DesktopServicesConfig {
    std::string picturesDir;  // where shared pictures go
    std::string moreAppsUrl;  // empty: more apps has nothing to open
    std::string openerPath;   // empty: no opener on this desktop
    // Starts the opener on an address (launchOpener; a test may watch instead).
    std::function<bool(const std::string& opener, const std::string& url, std::string& error)>
        launch = launchOpener;
};

class DesktopHostServices : public engine::HostServices {
  public:
    explicit DesktopHostServices(DesktopServicesConfig config);

    void showInterstitial() override;
    void openMakerPage() override;
    // An http(s) address is configured.
    bool hasMakerPage() const override;
    void sharePicture(const std::string& path) override;
    void showBanner() override;
    void hideBanner() override;

  private:
    DesktopServicesConfig config_;
};

}  // namespace desktop
