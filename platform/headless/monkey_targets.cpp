// Finding the monkey's targets: pictures and buttons a finger could land on.
#include "platform/headless/monkey_targets.h"

#include <algorithm>

#include "engine/node/node.h"
#include "engine/node/sprite.h"
#include "engine/ui/image_button.h"
#include "engine/ui/menu.h"
#include "platform/headless/headless_host.h"
#include "shared/layout.h"

namespace headless {
namespace {

constexpr float kSmallest = 2;  // a box thinner than this is no place for a finger

// A hidden ancestor hides everything below it, so the walk climbs from the node itself to the root
// and stops at the first invisible one.
bool shown(const engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// A button directly under a menu also needs that menu enabled; under another kind of parent its
// own flag decides. A node that is no image button fails the cast and gives false.
bool enabledButton(const engine::Node* node) {
    auto* button = dynamic_cast<const engine::ImageButton*>(node);
    if (!button || !button->isEnabled()) return false;
    auto* menu = dynamic_cast<const engine::Menu*>(button->parent());
    return !menu || menu->isEnabled();
}

}  // namespace

std::vector<TouchTarget> touchTargets(const HeadlessHost& host) {
    std::vector<TouchTarget> targets;
    for (engine::Node* node : host.allNodes()) {
        const bool button = enabledButton(node);
        if (!button && !dynamic_cast<engine::Sprite*>(node)) continue;
        if (!shown(node)) continue;
        const engine::Rect box = HeadlessHost::worldBox(node);
        // Clip to the design area: a box at x = 700 that is 100 wide runs from 700 to 768, leaving
        // a width of 68.
        const float left = std::max(box.origin.x, 0.0f);
        const float bottom = std::max(box.origin.y, 0.0f);
        const float right = std::min(box.origin.x + box.size.width, kDesignSize.width);
        const float top = std::min(box.origin.y + box.size.height, kDesignSize.height);
        // A box wholly outside comes out negative (x = 800 gives 768 - 800 = -32), so this one
        // test drops it as well as slivers.
        if (right - left < kSmallest || top - bottom < kSmallest) continue;
        targets.push_back({engine::Rect(left, bottom, right - left, top - bottom), button});
    }
    return targets;
}

}  // namespace headless
