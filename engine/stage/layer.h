// Layer: a full-screen node that can take touches all at once (every current touch in one call).
//
// Touch routing: an enabled image button under a touch takes that touch; the others go, as one
// list, to every touch-enabled layer of the running scene (topmost first). Handlers look at the
// list; locations are in design units.
#pragma once

#include <memory>
#include <vector>

#include "engine/node/node.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;  // design units, world space
};
using Touches = std::vector<Touch>;

class Layer : public Node {
  public:
    static std::unique_ptr<Layer> create();
    Layer();

    // Sizes the layer to the window (design size) and ignores the anchor for positioning.
    // Screens derived from Layer call this first; returns false only if the engine is not running.
    virtual bool init();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    virtual void onTouchesBegan(const Touches& touches);
    virtual void onTouchesMoved(const Touches& touches);
    virtual void onTouchesEnded(const Touches& touches);
    virtual void onTouchesCancelled(const Touches& touches);

  private:
    bool touchEnabled_ = false;
};

}  // namespace engine
