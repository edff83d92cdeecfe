// Scene: the window-sized root of a screen.
#include "engine/stage/scene.h"

#include "engine/stage/director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (Director* d = Director::current()) setContentSize(d->winSize());
}

std::unique_ptr<Scene> Scene::create() { return std::make_unique<Scene>(); }

}  // namespace engine
