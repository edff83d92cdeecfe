// The host's asset delivery, one per process.
#include "engine/host/asset_delivery.h"

namespace engine {
namespace {
AssetDelivery* installed = nullptr;
}  // namespace

AssetDelivery* assetDelivery() { return installed; }
void setAssetDelivery(AssetDelivery* delivery) { installed = delivery; }

bool screenAssetsReady(const std::string& screen) {
    return installed == nullptr || installed->screenReady(screen);
}

float screenAssetsProgress(const std::string& screen) {
    if (installed == nullptr) return 1.0f;
    const float p = installed->screenProgress(screen);
    if (!(p > 0.0f)) return 0.0f;  // a host's NaN counts as nothing yet
    return p < 1.0f ? p : 1.0f;
}

bool screenAssetsStalled(const std::string& screen) {
    return installed != nullptr && installed->screenStalled(screen);
}

}  // namespace engine
