// Touch routing's view of the nodes: the hooks (Node::touchTarget, Node::touchesHandler,
// Node::letsTouchesThrough) through which the stage's event dispatcher finds who takes a touch,
// knowing nothing of the kinds of node that do.
//
// Walking the running scene topmost first, the dispatcher gives a touch that begins to the node
// whose TouchTarget takes it there, every Press target (a button) before any Drag target (a
// scroll view's content), and that target keeps the touch until it ends. The touches no target
// takes go, as one list, to every enabled TouchesHandler of the scene (a screen's layer), topmost
// first. Locations are in design units, world space.
#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;  // design units, world space
};
using Touches = std::vector<Touch>;

// Takes single touches for itself.
class TouchTarget {
  public:
    enum class Kind { Press, Drag };
    virtual Kind touchKind() const = 0;
    // Whether a touch at this world point would be taken now.
    virtual bool takesTouchAt(Vec2 worldPoint) const = 0;
    // The touch it took began, moved.
    virtual void touchBegan(Vec2 worldPoint) = 0;
    virtual void touchMoved(Vec2 worldPoint) = 0;
    // The touch it took ended or was cancelled at this point. True when, had it ended, it would
    // act (touchLifted), which comes once every touch of the event has been let go.
    virtual bool touchReleased(Vec2 worldPoint) = 0;
    virtual void touchLifted() {}

  protected:
    ~TouchTarget() = default;
};

// Takes, all at once, the touches no target took.
class TouchesHandler {
  public:
    virtual bool isTouchEnabled() const = 0;
    virtual void onTouchesBegan(const Touches& touches) = 0;
    virtual void onTouchesMoved(const Touches& touches) = 0;
    virtual void onTouchesEnded(const Touches& touches) = 0;
    virtual void onTouchesCancelled(const Touches& touches) = 0;

  protected:
    ~TouchesHandler() = default;
};

// On the stage, not frozen: a node that may take input now.
bool takesInput(const Node& node);
// Whether a touch at this world point reaches `node`: it and every node above it are shown, and
// every node above it lets the point through (from `node` itself too when `includingNode`).
bool touchReaches(const Node& node, Vec2 worldPoint, bool includingNode);

}  // namespace engine
