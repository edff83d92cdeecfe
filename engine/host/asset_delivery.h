// AssetDelivery: for hosts whose assets arrive while the game runs (the web game downloads them in
// packs), whether a screen's assets are all here yet. Hosts with every asset at hand set none, and
// every screen is ready at once.
#pragma once

#include <string>

namespace engine {

class AssetDelivery {
  public:
    virtual ~AssetDelivery() = default;
    // Whether every asset the screen (by its screen id, such as "spa") loads has arrived. Asking
    // for a screen that is not ready also tells the host it is wanted now (its download goes
    // first).
    virtual bool screenReady(const std::string& screen) = 0;
    // How much of the screen's assets has arrived, from 0 to 1.
    virtual float screenProgress(const std::string& screen) = 0;
    // Whether the screen's download cannot go on for now (no network, a failing server); the host
    // keeps trying and the download goes on by itself when it can.
    virtual bool screenStalled(const std::string& /*screen*/) { return false; }
};

// The host's delivery, or nullptr when everything is at hand.
AssetDelivery* assetDelivery();
// Not owned; must outlive its use. nullptr: everything is at hand.
void setAssetDelivery(AssetDelivery* delivery);

// Shortcuts that treat "no delivery" as "ready".
bool screenAssetsReady(const std::string& screen);
float screenAssetsProgress(const std::string& screen);
bool screenAssetsStalled(const std::string& screen);

}  // namespace engine
