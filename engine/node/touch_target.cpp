// Touch routing's hooks: whether a touch reaches a node through the nodes above it.
#include "engine/node/touch_target.h"

#include "engine/node/node.h"

namespace engine {

bool takesInput(const Node& node) { return node.isRunning() && !node.isFrozen(); }

bool touchReaches(const Node& node, Vec2 worldPoint, bool includingNode) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
        if ((n != &node || includingNode) && !n->letsTouchesThrough(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
