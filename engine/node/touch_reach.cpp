// Touch reach: which small control a touch beside every control's own area reaches.
#include "engine/node/touch_reach.h"

#include <limits>

#include "engine/node/node.h"
#include "engine/node/touch_target.h"

namespace engine {
namespace {

Vec2 centreOf(const Rect& box) { return {box.midX(), box.midY()}; }

Rect reachSquare(const Node& node) {
    const float side = node.touchReach();
    const Vec2 c = centreOf(worldBoxOf(node));
    return Rect(c.x - side / 2, c.y - side / 2, side, side);
}

// Whether the point gets through every node above this one (shown, letting it through).
bool throughParents(const Node& node, Vec2 p) {
    for (const Node* n = node.parent(); n; n = n->parent()) {
        if (!n->isVisible() || !n->letsTouchesThrough(p)) return false;
    }
    return true;
}

// A control with a reach that may take touches now, at this point through its parents.
bool liveControl(Node& node, Vec2 p) {
    if (node.touchReach() <= 0 || !takesInput(node) || !throughParents(node, p)) return false;
    if (TouchTarget* target = node.touchTarget())
        return target->touchKind() == TouchTarget::Kind::Press &&
               target->takesTouchAt(centreOf(worldBoxOf(node)));
    return true;
}

// Whether the point is on a control's own area: a press target taking it, or a picture's box.
bool onOwnArea(Node& node, Vec2 p) {
    if (TouchTarget* target = node.touchTarget())
        return target->touchKind() == TouchTarget::Kind::Press && target->takesTouchAt(p);
    return node.touchReach() > 0 && takesInput(node) && throughParents(node, p) &&
           worldBoxOf(node).containsPoint(p);
}

struct Search {
    Vec2 p;
    bool onOwn = false;
    Node* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();

    void visit(Node& node) {
        if (onOwn) return;
        if (onOwnArea(node, p)) {
            onOwn = true;
            return;
        }
        if (liveControl(node, p) && reachSquare(node).containsPoint(p)) {
            const Vec2 d = p - centreOf(worldBoxOf(node));
            const float distance = d.x * d.x + d.y * d.y;
            // Equally near: the first found (drawn lower) keeps it, as ties go nowhere else.
            if (distance < nearestDistance) {
                nearest = &node;
                nearestDistance = distance;
            }
        }
        for (Node* child : node.children()) visit(*child);
    }
};

}  // namespace

Rect worldBoxOf(const Node& node) {
    return node.nodeToWorldTransform().apply(Rect(Vec2(), node.contentSize()));
}

bool withinTouchReach(const Node& node, Vec2 worldPoint) {
    if (worldBoxOf(node).containsPoint(worldPoint)) return true;
    return node.touchReach() > 0 && reachSquare(node).containsPoint(worldPoint);
}

Node* reachedControlAt(Node& root, Vec2 worldPoint) {
    Search search{worldPoint};
    search.visit(root);
    return search.onOwn ? nullptr : search.nearest;
}

}  // namespace engine
