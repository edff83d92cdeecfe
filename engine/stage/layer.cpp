// Layer: a window-sized node whose touch handlers take every current touch at once.
#include "engine/stage/layer.h"

#include "engine/stage/director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

std::unique_ptr<Layer> Layer::create() { return createInitialized<Layer>(); }

bool Layer::init() {
    Director* d = Director::current();
    if (!d) return false;
    setContentSize(d->winSize());
    return true;
}

void Layer::onTouchesBegan(const Touches&) {}
void Layer::onTouchesMoved(const Touches&) {}
void Layer::onTouchesEnded(const Touches&) {}
void Layer::onTouchesCancelled(const Touches&) {}

}  // namespace engine
