// The wait for a screen's download, and its progress bar (drawn in code: the bar has to show
// before any picture of the next screen exists).
#include "app/download_wait.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/asset_delivery.h"
#include "engine/node/scene.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"

namespace {
constexpr int kBarWidth = 200, kBarHeight = 24, kInset = 4;
constexpr const char* kTrack = "download-bar-track";
constexpr const char* kFill = "download-bar-fill";
constexpr const char* kCheckKey = "downloadCheck";
constexpr int kOnTop = 1000;

// A rounded bar of one colour, with a soft edge one pixel wide.
std::vector<std::uint8_t> roundedBar(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    const float radius = h / 2.0f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cx = std::fmin(std::fmax(x + 0.5f, radius), w - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - radius);
            const float cover = std::fmin(1.0f, std::fmax(0.0f, radius - d + 0.5f));
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = static_cast<std::uint8_t>(std::lround(a * cover));
        }
    }
    return px;
}

// Made afresh for each wait (a rare moment, and small pictures): the cache may have been cleared.
void makeBarPictures() {
    auto& cache = engine::textureCache();
    cache.add(kTrack, kBarWidth, kBarHeight, roundedBar(kBarWidth, kBarHeight, 255, 255, 255, 230));
    const int fw = kBarWidth - 2 * kInset, fh = kBarHeight - 2 * kInset;
    cache.add(kFill, fw, fh, roundedBar(fw, fh, 255, 126, 182, 255));
}
}  // namespace

DownloadWait::DownloadWait(ScreenId screen, std::function<void()> go)
    : screen_(screen), go_(std::move(go)) {}

void DownloadWait::runWhenReady(ScreenId screen, engine::Node* pressed, std::function<void()> go) {
    engine::Scene* scene = engine::director().runningScene();
    if (engine::screenAssetsReady(screenIdName(screen)) || !scene || scene->children().empty()) {
        go();
        return;
    }
    engine::Node* layer = scene->children().front();
    makeBarPictures();
    std::unique_ptr<DownloadWait> wait(new DownloadWait(screen, std::move(go)));
    // Along the pressed frame's foot, or at the foot of the screen.
    engine::Vec2 at{layer->contentSize().width / 2, 120};
    if (pressed && pressed->parent()) {
        const engine::Rect box = pressed->boundingBox();
        at = layer->convertToNodeSpace(pressed->parent()->convertToWorldSpace(
            {box.midX(), box.minY() + box.size.height * 0.14f}));
    }
    wait->setPosition(at);
    auto track = engine::Sprite::create(kTrack);
    auto fill = engine::Sprite::create(kFill);
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(-(kBarWidth / 2.0f - kInset), 0);
    wait->fill_ = fill.get();
    wait->addChild(std::move(track));
    wait->addChild(std::move(fill), 1);
    DownloadWait* raw = layer->addChild(std::move(wait), kOnTop);
    raw->check();
    engine::log("Waiting for the %s download.", screenIdName(screen));
}

void DownloadWait::check() {
    if (!go_) return;
    const float progress = engine::screenAssetsProgress(screenIdName(screen_));
    fill_->setScale(std::fmax(progress, 0.04f), 1.0f);
    if (!engine::screenAssetsReady(screenIdName(screen_))) {
        // Again on the next tick. A timer armed once at a time, not a repeating one: the wait is
        // work that will end, so the stage does not count as settled while it lasts.
        scheduleOnce([this](float) { check(); }, 0, kCheckKey);
        return;
    }
    std::function<void()> go = std::move(go_);
    go_ = nullptr;
    go();
}
