// Layer: a full-screen node that can take touches all at once (every current touch in one call).
//
// Touch routing: an enabled image button under a touch takes that touch; the others go, as one
// list, to every touch-enabled layer of the running scene (topmost first). Handlers look at the
// list; locations are in design units.
#pragma once

#include <memory>
#include <vector>

#include "engine/node/node.h"
#include "engine/node/touch_target.h"

namespace engine {

class Layer : public Node, public TouchesHandler {
  public:
    static std::unique_ptr<Layer> create();
    Layer();

    // Sizes the layer to the window (design size) and ignores the anchor for positioning.
    // Screens derived from Layer call this first; returns false only if the engine is not running.
    virtual bool init();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const override { return touchEnabled_; }

    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void onTouchesCancelled(const Touches& touches) override;
    TouchesHandler* touchesHandler() override { return this; }

  private:
    bool touchEnabled_ = false;
};

}  // namespace engine
