/*
 * Answers the engine's questions about a screen's assets by handing the screen name to C functions
 * of the page; a nonzero int from them counts as true.
 */
#include "platform/web/web_asset_delivery.h"

extern "C" {
int belvia_screen_ready(const char* screen);
float belvia_screen_progress(const char* screen);
int belvia_screen_stalled(const char* screen);
}

bool WebAssetDelivery::screenReady(const std::string& screen) {
    return belvia_screen_ready(screen.c_str()) != 0;
}

float WebAssetDelivery::screenProgress(const std::string& screen) {
    return belvia_screen_progress(screen.c_str());
}

bool WebAssetDelivery::screenStalled(const std::string& screen) {
    return belvia_screen_stalled(screen.c_str()) != 0;
}
