// The wait for a screen's download, its progress bar and, while the download cannot go on, a
// cloud with a cross in the bar's place (drawn in code: they have to show before any picture of
// the next screen exists, and with no network none may come).
#include "app/download_wait.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/asset_delivery.h"
#include "engine/node/sprite.h"
#include "engine/pictures/texture.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"

namespace {
constexpr int kBarWidth = 200, kBarHeight = 24, kInset = 4;
constexpr const char* kTrack = "download-bar-track";
constexpr const char* kFill = "download-bar-fill";
constexpr const char* kCloud = "download-cloud";
constexpr int kCloudWidth = 120, kCloudHeight = 84;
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

float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float segment(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// "Cannot download": a white cloud with a slate outline and a pink cross, in a picture with the
// first row at the top; no words, a child reads it at a glance. Distances are in pixels.
std::vector<std::uint8_t> cloudWithCross() {
    constexpr int w = kCloudWidth, h = kCloudHeight;
    constexpr float kOutline = 5, kStroke = 4.5f;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const float x = col + 0.5f, y = row + 0.5f;
            // Three puffs over a flat, rounded base.
            const float base = std::hypot(x - std::clamp(x, 30.0f, 90.0f), y - 62) - 16;
            const float cloud = std::min({circle(x, y, 38, 48, 17), circle(x, y, 62, 36, 24),
                                          circle(x, y, 85, 48, 16), base});
            const float cross =
                std::min(segment(x, y, 50, 44, 70, 64), segment(x, y, 70, 44, 50, 64));
            const float outer = coverage(cloud), inner = coverage(cloud + kOutline);
            const float mark = coverage(cross - kStroke) * inner;
            const float r = 143 + (255 - 143) * inner, g = 163 + (255 - 163) * inner,
                        b = 191 + (255 - 191) * inner;
            std::uint8_t* p = &px[(static_cast<std::size_t>(row) * w + col) * 4];
            p[0] = static_cast<std::uint8_t>(std::lround(r + (255 - r) * mark));
            p[1] = static_cast<std::uint8_t>(std::lround(g + (93 - g) * mark));
            p[2] = static_cast<std::uint8_t>(std::lround(b + (143 - b) * mark));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * outer));
        }
    }
    return px;
}

// Made afresh for each wait (a rare moment, and small pictures): the cache may have been cleared.
void makeWaitPictures() {
    auto& cache = engine::textureCache();
    cache.add(kTrack, kBarWidth, kBarHeight, roundedBar(kBarWidth, kBarHeight, 255, 255, 255, 230));
    const int fw = kBarWidth - 2 * kInset, fh = kBarHeight - 2 * kInset;
    cache.add(kFill, fw, fh, roundedBar(fw, fh, 255, 126, 182, 255));
    cache.add(kCloud, kCloudWidth, kCloudHeight, cloudWithCross());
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
    makeWaitPictures();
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
    // Its foot where the bar's is, so it stays on the pressed frame.
    auto cloud = engine::Sprite::create(kCloud);
    cloud->setPosition(0, (kCloudHeight - kBarHeight) / 2.0f);
    cloud->setVisible(false);
    wait->track_ = track.get();
    wait->fill_ = fill.get();
    wait->cloud_ = cloud.get();
    wait->addChild(std::move(track));
    wait->addChild(std::move(fill), 1);
    wait->addChild(std::move(cloud), 2);
    DownloadWait* raw = layer->addChild(std::move(wait), kOnTop);
    raw->check();
    engine::log("Waiting for the %s download.", screenIdName(screen));
}

void DownloadWait::check() {
    if (!go_) return;
    const float progress = engine::screenAssetsProgress(screenIdName(screen_));
    fill_->setScale(std::fmax(progress, 0.04f), 1.0f);
    const bool stalled = engine::screenAssetsStalled(screenIdName(screen_));
    if (stalled != cloud_->isVisible()) {
        engine::log(stalled ? "The %s download cannot go on for now." : "The %s download goes on.",
                    screenIdName(screen_));
    }
    track_->setVisible(!stalled);
    fill_->setVisible(!stalled);
    cloud_->setVisible(stalled);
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
