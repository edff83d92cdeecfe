// The names the host services go by.
#include "engine/host/host_services.h"

namespace engine {

// Turns a service value into the fixed text hosts know it by, through a switch over the
// enumerators; a value outside them gives an empty string, not null.
const char* hostServiceName(HostService service) {
    switch (service) {
        case HostService::Interstitial:
            return "displayInterstitial";
        case HostService::MakerPage:
            return "Show_MoreApps";
        case HostService::SharePicture:
            return "shareImage";
        case HostService::ShowBanner:
            return "showAd";
        case HostService::HideBanner:
            return "hideAd";
    }
    return "";
}

}  // namespace engine
