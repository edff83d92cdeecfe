// HostServices: what the game asks of its host by name. Every host implements it in its own way
// (the Android activity's static methods, the desktop's pictures folder and web browser, the web
// page, the headless host's record). Each call runs on the game's thread and returns when the host
// is done; the game learns no outcome, and a host that cannot do something does nothing.
#pragma once

#include <string>

namespace engine {

class HostServices {
  public:
    virtual ~HostServices() = default;
    // A full-screen interstitial advertisement.
    virtual void showInterstitial() = 0;
    // The maker's other apps: its page in a store, or on the web.
    virtual void openMakerPage() = 0;
    // Whether openMakerPage leads anywhere: a host whose page address is a setting (the desktop,
    // the web page) may have none, and the game then shows the button dimmed.
    virtual bool hasMakerPage() const { return true; }
    // Offers the picture at `path` (a PNG the game has just written) to the platform's sharing.
    virtual void sharePicture(const std::string& path) = 0;
    // A banner advertisement, shown and hidden.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
};

// The services one by one, for hosts that answer them all the same way.
enum class HostService { Interstitial, MakerPage, SharePicture, ShowBanner, HideBanner };

// The name a service goes by on the hosts: the Android activity's static method, the line in a
// headless trace ("displayInterstitial", "Show_MoreApps", "shareImage", "showAd", "hideAd").
const char* hostServiceName(HostService service);

// A host that answers every service by its name (a JNI static method, a record): each call comes
// to serve(), with the picture's path for SharePicture and an empty one otherwise.
class HostServicesByName : public HostServices {
  public:
    void showInterstitial() override { serve(HostService::Interstitial, {}); }
    void openMakerPage() override { serve(HostService::MakerPage, {}); }
    void sharePicture(const std::string& path) override { serve(HostService::SharePicture, path); }
    void showBanner() override { serve(HostService::ShowBanner, {}); }
    void hideBanner() override { serve(HostService::HideBanner, {}); }

  protected:
    virtual void serve(HostService service, const std::string& path) = 0;
};

// No host at all: every service does nothing (the stage's stand-in until a host sets its own).
class NoHostServices final : public HostServices {
  public:
    void showInterstitial() override {}
    void openMakerPage() override {}
    void sharePicture(const std::string&) override {}
    void showBanner() override {}
    void hideBanner() override {}
};

}  // namespace engine
