// AssetDelivery over the page's pack loader: a screen is ready once every pack it needs has been
// downloaded, checked and written into the file system; it is stalled while one of them cannot be
// downloaded.
#pragma once

#include <string>

#include "engine/host/asset_delivery.h"

class WebAssetDelivery : public engine::AssetDelivery {
  public:
    bool screenReady(const std::string& screen) override;
    float screenProgress(const std::string& screen) override;
    bool screenStalled(const std::string& screen) override;
};
