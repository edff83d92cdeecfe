// DressUp: the dress-up room.
#include "dressup/dress_up.h"

#include "app/conventions.h"

std::unique_ptr<DressUp> DressUp::create() { return engine::createInitialized<DressUp>(); }

std::unique_ptr<engine::Scene> DressUp::createScene() { return sceneWith(create()); }

bool DressUp::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}
